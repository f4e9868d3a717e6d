#pragma once
// The symbol table: symbol records, scopes of identifiers, tags and labels,
// the sections of the unit, the master symbol list that the object writer
// walks, generated names and the call lists of functions. Every record
// lives in the compilation's store (unitmem.h) until the compilation ends.
#include <cstdint>
#include <string>

#include "compiler/front/constant.h"
#include "compiler/front/list.h"
#include "compiler/front/pragma.h"  // SECTION_CODE .. SECTION_ROMDATA
#include "compiler/front/type.h"

struct isr_info_t;
struct initializer_t;
struct ocode_t;
struct section_t;

// Entry kinds of sym_t.
enum {
  SYM_LABEL = 0,
  VARIABLE = 1,
  SYM_FUNCTION_BEGIN = 2,
  SYM_FUNCTION_END = 3,
  SYM_FILE = 4,
  SYM_BLOCK_BEGIN = 5,
  SYM_BLOCK_END = 6,
  SYM_SECTION = 7,
};

// Linkages and storage classes (SCLASS_STATIC, SCLASS_OVERLAY and
// SCLASS_AUTO come with the settings).
enum { LINKAGE_NONE = 0, LINKAGE_EXTERNAL = 100, LINKAGE_INTERNAL = 101 };
enum { SCLASS_NONE = 0, SCLASS_EXTERN = 100 };

// Bits of locate_flags.
enum { LOCATE_SECTION = 1, LOCATE_BANK = 2 };

// Bits of a section's attributes.
enum { SECTION_SHARE = 1, SECTION_OVERLAY = 2, SECTION_ACCESS = 4, SECTION_ABSOLUTE = 8 };

enum { CALL_DIRECT = 0, CALL_INDIRECT = 1 };

struct call_t {
  int32_t type;  // CALL_DIRECT or CALL_INDIRECT
  sym_t* callee;  // null for an indirect call
  int32_t count;
  call_t* next;
  call_t* prev;
};

struct sym_t {
  int32_t type;  // entry kind
  char* name;
  int32_t line;
  const char* file;  // not owned; may be ""
  union {
    struct {
      type_t* type;
    } var;
    sym_t* fsym;  // function begin and end entries
    section_t* scn;  // section entries
    uint8_t file_flag;  // file entries: 0 for the first, 1 for later ones
    ocode_t* label_element;  // labels: the object-code element that places them
  } data;
  int32_t linkage;
  int32_t sclass;
  int32_t frame_offset;
  uint8_t is_proto_param : 1;
  uint8_t is_tentative : 1;
  uint8_t is_initialized : 1;
  uint8_t is_defined : 1;
  uint8_t has_asm : 1;
  isr_info_t* isr_info;
  ocode_t* bfunct;
  call_t* calls;  // newest first
  uint8_t has_act_rec;
  sym_t* begin_entry;
  sym_t* end_entry;
  uint8_t is_param_alias : 1;
  sym_t* param_alias;
  uint8_t is_enum_const : 1;
  constant_t enum_value;
  uint32_t refs;
  char* str_text;
  uint32_t str_len;
  uint8_t locate_flags;
  char* locate_section;
  int32_t locate_bank;
  initializer_t* init;
  int32_t level;  // 0 at file scope
};

struct tag_t {
  char* name;
  int32_t kind;  // STRUCT_TAG, UNION_TAG or ENUM_TAG
  sue_def_t* type;  // null while incomplete
};

struct section_t {
  int32_t type;  // SECTION_CODE .. SECTION_ROMDATA
  char* name;
  uint8_t bits;  // SECTION_SHARE ...
  uint32_t address;
  sym_t* entry;  // the master entry that opened it
  ocode_t* ocode_list;
};

// Entries in source order; elements are sym_t*.
extern list_t* master_symbol_list;
// The sections in order of first use; elements are section_t.
extern list_t* section_set;

// Lookup modes of sym_lookup_sym and sym_lookup_tag.
enum { LOOKUP_ALL = 0, LOOKUP_INNERMOST = 1, LOOKUP_INNERMOST_AND_FILE = 2 };

void sym_begin_module();
void sym_begin_function(sym_t* function, int32_t line, const char* file);
void sym_end_function(sym_t* function, int32_t line, const char* file);
void sym_begin_block(int32_t line, const char* file);
void sym_end_block(int32_t line, const char* file);
void sym_begin_prototype();
void sym_end_prototype();
int sym_get_nesting_level();

sym_t* sym_create_symbol(const char* name, type_t* type, int32_t linkage, int32_t sclass);
void sym_declare_symbol(sym_t* symbol, int file_scope, int32_t line, const char* file);
sym_t* sym_lookup_sym(const char* name, int mode);
sym_t* sym_temp_symbol(uint32_t count);
sym_t* sym_string_symbol(uint32_t length);
sym_t* sym_enter_file(const char* path, int32_t line, const char* file, uint8_t flag);

sym_t* sym_create_label(const char* name);
sym_t* sym_lookup_label(const char* name);
sym_t* sym_temp_label(int32_t line, const char* file);

tag_t* sym_declare_tag(const char* name, int32_t kind);
tag_t* sym_lookup_tag(const char* name, int mode);

sym_t* sym_enter_section(int32_t type, const char* name, int share, int overlay, int access,
                         int absolute, uint32_t address);
section_t* sym_get_default_code_section();
std::string sym_get_current_udata_scn_name();
std::string sym_get_current_idata_scn_name();
std::string sym_make_act_rec_scn_name(const char* function);

void sym_add_call(sym_t* caller, sym_t* callee);
void sym_dump_symtbl();

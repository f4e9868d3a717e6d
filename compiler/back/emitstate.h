#pragma once
// The object writer's working state: the growing symbol and string tables,
// the section records with their location counters, data, relocations and
// line records, the maps from the compiler's records to symbol indexes, and
// the references made to symbols before they have an index. One state per
// compilation, made by s_init and released by s_free; s_write turns it into
// the object model and writes the file.
#include <cstdint>
#include <string>
#include <vector>

#include "LanguageToolShared/instset.h"
#include "LanguageToolShared/mgproc.h"
#include "objfile/coff.h"

struct sym_t;
struct tag_t;
struct type_t;

// Section kinds are Coff::ScnType values: 1 code .. 5 activation record.
struct emit_section_t {
  std::string name;
  int kind;
  uint32_t start;  // the address of an absolute section, else 0
  uint32_t location;  // start plus every byte or word written so far
  scnhdr header;  // name, s_paddr and s_flags
  std::vector<reloc> relocs;
  std::vector<coff_lineno> lines;
  std::vector<uint16_t> data;  // a word per cell in code, a byte per cell elsewhere
};

void s_init(const std::string& objectName, InstSet set, ProcessorId processor, bool generic);
void s_free();
// Completes the model and writes the file; every problem is posted as an error.
void s_write();

InstSet s_inst_set();

// Symbol slots: the count is the index the next appended slot gets.
uint32_t s_symbol_count();
syment& s_symbol(uint32_t index);
uint32_t s_append_symbol();  // a zero-filled slot

uint32_t s_add_coff_string(const std::string& text);
void s_set_coff_symbol_name(syment& entry, const char* name);
void s_set_coff_section_name(scnhdr& header, const std::string& name);

// Enters a section by name: 1, or 0 with the number of the message that
// says which attribute differs from the section's first entry.
int s_section(const std::string& name, int kind, bool share, bool overlay, bool access, bool absolute,
              uint32_t address, unsigned* message);
emit_section_t* s_current_section(int kind);
int16_t s_section_number(const emit_section_t* section);
int16_t s_get_section_number(const std::string& name);

// Maps from the compiler's records to symbol-table slots and indexes.
void s_insert_sym(const void* key, uint32_t slot);
bool s_lookup_syment(const void* key, uint32_t* slot);
void s_insert_var_func_label(const sym_t* sym, uint32_t index);
bool s_lookup_var_func_label(const sym_t* sym, uint32_t* index);
void s_insert_sue_def(const tag_t* tag, int32_t index);  // -1 while being written
bool s_lookup_sue_def(const tag_t* tag, int32_t* index);

// Source files: the index of each name's first ".file" entry.
void s_enter_file(const std::string& name, uint32_t index);
bool s_lookup_file(const std::string& name, uint32_t* index);

// A relocation at the section's next data offset. A pending one waits for
// the symbol's index (s_patch_references). A fault in it is reported at the
// given source line when there is one (line 0: at the current position).
void s_generate_relocation(emit_section_t* section, uint32_t symndx, int type, int32_t offset,
                           const sym_t* sym, bool pending, int32_t line = 0, const char* file = nullptr);
void s_add_reference_auxcall(const sym_t* sym, uint32_t slot);
void s_patch_references(const sym_t* sym, uint32_t index);

int8_t s_convert_storage_class(const sym_t* sym);
uint16_t s_convert_type(const type_t* type);

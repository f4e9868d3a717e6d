/*
 * Keeps the compilation's symbol table. Identifiers, tags and labels each live in a chain of
 * hash-table scopes, and each scope links to the one that encloses it. Alongside these sit a
 * master list of entries in recording order (file, section, function and block marks, variables)
 * and the set of named sections. sym_begin_module must run first and only once per compilation: it
 * hooks s_reset to the release of the compilation store, enters the four default sections and
 * opens the file scopes. Functions and blocks then bracket their bodies with the begin/end calls,
 * and most entries pass through s_record, which inserts a file entry whenever the source path
 * changes. All of this state lives in the single module_t that s_module returns.
 */
#include "compiler/front/symtbl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/compiler.h"
#include "compiler/front/hash.h"
#include "compiler/front/pathname.h"
#include "compiler/front/tagname.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"
#include "platform/path.h"

#define SYM_ASSERT(expr) TC_ASSERT_IN("symtbl", expr)

// Entries are stored as sym_t pointers in recording order, while section_set holds section_t
// records by value. sym_begin_module creates both, and s_reset frees them and sets them back to
// null.
list_t* master_symbol_list = nullptr;
list_t* section_set = nullptr;

namespace {

const uint32_t SCOPE_BUCKETS = 128;

// Lookups start at the innermost scope and follow next outward to the file scope.
struct scope_t {
  hash_t* tbl;
  scope_t* next;  // the enclosing scope
};

// The state of one compilation; reset when the compilation's store goes.
struct module_t {
  // sym_begin_module asserts and clears this flag, so a module is begun once per compilation
  // store; s_reset sets it back.
  bool first_time = true;
  bool in_function = false;
  // Set by sym_begin_function so that the function's outermost block reuses the scopes the
  // function opened instead of opening its own.
  bool first_block_in_function = false;
  // Counts open identifier scopes above the file scope: 0 at file scope, 1 for a function's
  // parameters and outermost block.
  int nesting_level = 0;
  scope_t* sym_namespace = nullptr;
  scope_t* sym_file_namespace = nullptr;
  scope_t* tag_namespace = nullptr;
  scope_t* label_namespace = nullptr;
  std::vector<hash_t*> tables;  // every scope's table: exited scopes keep theirs
  section_t* default_section[SECTION_ROMDATA + 1] = {};
  section_t* current_section[SECTION_ROMDATA + 1] = {};
  // The path of the last file entry implied; s_record enters a new file entry when an entry's path
  // differs from it.
  bool has_previous_name = false;
  std::string previous_name;  // full path of the last file on the master list
  // The last file name made a full path, and that path: entries come in
  // long runs from one file.
  std::string last_file;
  std::string last_file_path;
  int tmp_counter = 0;
  int tmplbl_counter = 0;
  int string_counter = 0;
};

module_t& s_module() {
  static auto* module = new module_t;
  return *module;
}

// Runs when the compilation's store is released. It frees every scope table, whether its scope is
// still open or already exited, and both lists. It then reinitializes the module so
// sym_begin_module may run again. Records from unit_new belong to the store and are not freed
// here.
void s_reset() {
  module_t& m = s_module();
  for (hash_t* table : m.tables) hash_free(table, nullptr);
  list_free(master_symbol_list, nullptr);
  list_free(section_set, nullptr);
  master_symbol_list = nullptr;
  section_set = nullptr;
  m = module_t();
  sym_reset_fake_tag_names();
}

// Identifier tables hold sym_t pointers, tag tables tag_t records, label
// tables whole label records; each key has the layout of its elements.
const char* s_ident_name(const void* record) { return (*static_cast<sym_t* const*>(record))->name; }
const char* s_tag_name(const void* record) { return static_cast<const tag_t*>(record)->name; }
const char* s_label_name(const void* record) { return static_cast<const sym_t*>(record)->name; }

// Hash and compare read the name through the table's extractor, so one template serves all three
// kinds of table; the size argument is unused.
template <const char* (*name_of)(const void*)>
uint32_t s_hash(const void* key, uint32_t) {
  return hash_string_pjw(name_of(key));
}

template <const char* (*name_of)(const void*)>
int s_compare(const void* key, const void* element, uint32_t) {
  return std::strcmp(name_of(key), name_of(element));
}

// Each table is kept in tables so s_reset can free it after the scope closes. Closing only unlinks
// the scope, so pointers into its table stay valid.
template <const char* (*name_of)(const void*)>
scope_t* s_open_scope(scope_t* enclosing, uint32_t element_size) {
  auto* nscope = unit_new<scope_t>();
  SYM_ASSERT(nscope);
  nscope->tbl = hash_create(element_size, 0, SCOPE_BUCKETS);
  SYM_ASSERT(nscope->tbl);
  hash_set_hash(nscope->tbl, s_hash<name_of>);
  hash_set_compare(nscope->tbl, s_compare<name_of>);
  s_module().tables.push_back(nscope->tbl);
  nscope->next = enclosing;
  return nscope;
}

void s_open_sym_scope() {
  module_t& m = s_module();
  m.sym_namespace = s_open_scope<s_ident_name>(m.sym_namespace, sizeof(sym_t*));
  ++m.nesting_level;
}

void s_close_sym_scope() {
  module_t& m = s_module();
  SYM_ASSERT(m.sym_namespace);
  m.sym_namespace = m.sym_namespace->next;
  --m.nesting_level;
}

void s_open_tag_scope() {
  module_t& m = s_module();
  m.tag_namespace = s_open_scope<s_tag_name>(m.tag_namespace, sizeof(tag_t));
}

void s_close_tag_scope() {
  module_t& m = s_module();
  SYM_ASSERT(m.tag_namespace);
  m.tag_namespace = m.tag_namespace->next;
}

void s_open_label_scope() {
  module_t& m = s_module();
  m.label_namespace = s_open_scope<s_label_name>(m.label_namespace, sizeof(sym_t));
}

void s_close_label_scope() {
  module_t& m = s_module();
  SYM_ASSERT(m.label_namespace);
  m.label_namespace = m.label_namespace->next;
}

sym_t* s_new_entry(int32_t kind, int32_t line, const char* file) {
  auto* sym = unit_new<sym_t>();
  SYM_ASSERT(sym);
  sym->type = kind;
  sym->line = line;
  sym->file = file;
  return sym;
}

void s_append_to_master_list(sym_t* entry) {
  auto* psym = static_cast<sym_t**>(list_append(master_symbol_list));
  SYM_ASSERT(psym);
  *psym = entry;
}

int s_same_path(const void* element, const void* key) {
  return std::strcmp(*static_cast<char* const*>(element), static_cast<const char*>(key));
}

// A file with an entry of its own needs none from the object writer.
void s_forget_dependent_file(const std::string& path) {
  // The path stays in dependent_file_hash, so s_record_dependent_file will not put it back on the
  // list. The list's copy was made with strdup, hence free.
  if (!dependent_file_list) return;
  void* element = list_find(dependent_file_list, path.c_str(), s_same_path);
  if (!element) return;
  char* text = *static_cast<char**>(element);
  list_delete(dependent_file_list, element);
  std::free(text);
}

// Appends an entry, first recording a file entry when the entry comes from
// another file than the last one recorded.
void s_record(sym_t* sym) {
  // A file entry uses its own name as the path. Any other entry uses its file, and an entry with a
  // null or empty file skips file tracking.
  SYM_ASSERT(sym);
  module_t& m = s_module();
  const char* name = sym->type == SYM_FILE ? sym->name : (sym->file && *sym->file ? sym->file : nullptr);
  if (name) {
    if (m.last_file_path.empty() || m.last_file != name) {
      m.last_file = name;
      m.last_file_path = platform::fullPath(name);
    }
    // The first file seen becomes the previous one without a file entry of its own.
    if (!m.has_previous_name) {
      m.has_previous_name = true;
      m.previous_name = m.last_file_path;
    } else if (m.last_file_path != m.previous_name) {
      // The file's entry is recorded through here too: it works on a copy.
      const std::string path = m.last_file_path;
      // previous_name is set before sym_enter_file, so the file entry's own pass through here
      // finds no change and enters no further file entry.
      m.previous_name = path;
      sym_enter_file(path.c_str(), sym->line, sym->file, 1);
    }
    // Every file that has entries on the master list is dropped from the dependency list.
    s_forget_dependent_file(m.previous_name);
  }
  s_append_to_master_list(sym);
}

const char* s_section_prefix(int32_t type) {
  switch (type) {
    case SECTION_CODE: return ".code_";
    case SECTION_IDATA: return ".idata_";
    case SECTION_UDATA: return ".udata_";
    case SECTION_ROMDATA: return ".romdata_";
  }
  SYM_ASSERT(0);
  return "";
}

std::string s_default_section_name(int32_t type) {
  return s_section_prefix(type) + std::string(pathfile(getObjectFileName().c_str()));
}

bool s_is_section_type(int32_t type) { return type >= SECTION_CODE && type <= SECTION_ROMDATA; }

section_t* s_find_section(const char* name) {
  for (void* e = list_first(section_set); e; e = list_next(e)) {
    auto* section = static_cast<section_t*>(e);
    if (std::strcmp(section->name, name) == 0) return section;
  }
  return nullptr;
}

// Only bit 0 of each flag counts: share=3 sets SECTION_SHARE, while share=2 does not.
uint8_t s_section_bits(int share, int overlay, int access, int absolute) {
  return static_cast<uint8_t>(((share & 1) ? SECTION_SHARE : 0) | ((overlay & 1) ? SECTION_OVERLAY : 0) |
                              ((access & 1) ? SECTION_ACCESS : 0) |
                              ((absolute & 1) ? SECTION_ABSOLUTE : 0));
}

// The absolute bit and the address are left out, so reselecting a known section with a different
// address is not reported.
const uint8_t COMPARED_SECTION_BITS = SECTION_SHARE | SECTION_OVERLAY | SECTION_ACCESS;

}  // namespace

void sym_begin_module() {
  module_t& m = s_module();
  SYM_ASSERT(m.first_time);
  m.first_time = false;
  unit_at_release(s_reset);
  master_symbol_list = list_create(sizeof(sym_t*));
  SYM_ASSERT(master_symbol_list);
  section_set = list_create(sizeof(section_t));
  SYM_ASSERT(section_set);
  // Default data sections get the access flag only when plain RAM objects default to near; the
  // settings' default of FAR_RANGE gives 0.
  const int access = get_default_range(RAM_LOC) == NEAR_RANGE ? 1 : 0;
  const struct {
    int32_t type;
    int access;
  } defaults[] = {{SECTION_UDATA, access}, {SECTION_IDATA, access}, {SECTION_ROMDATA, 0}, {SECTION_CODE, 0}};
  for (const auto& d : defaults) {
    sym_enter_section(d.type, s_default_section_name(d.type).c_str(), 0, 0, d.access, 0, 0);
    m.default_section[d.type] = m.current_section[d.type];
  }
  // Opening the file scope raises nesting_level to 1, so it is set back to 0 below.
  s_open_sym_scope();
  m.sym_file_namespace = m.sym_namespace;
  s_open_tag_scope();
  s_open_label_scope();
  m.nesting_level = 0;
}

// Must not be called inside another function. The begin entry is recorded before any scope opens.
// The label scope lasts until sym_end_function, while the identifier and tag scopes hold the
// parameters and are closed by the outermost block's end.
void sym_begin_function(sym_t* function, int32_t line, const char* file) {
  module_t& m = s_module();
  SYM_ASSERT(!m.in_function);
  sym_t* entry = s_new_entry(SYM_FUNCTION_BEGIN, line, file);
  entry->data.fsym = function;
  s_record(entry);
  function->begin_entry = entry;
  s_open_label_scope();
  s_open_sym_scope();
  s_open_tag_scope();
  m.first_block_in_function = true;
  m.in_function = true;
}

void sym_end_function(sym_t* function, int32_t line, const char* file) {
  module_t& m = s_module();
  SYM_ASSERT(m.in_function);
  sym_t* entry = s_new_entry(SYM_FUNCTION_END, line, file);
  entry->data.fsym = function;
  s_record(entry);
  function->end_entry = entry;
  // A function without a body block (the optimizer's procedures) still
  // holds the symbol and tag scopes its begin opened: a body block would
  // have closed them at its end.
  if (m.first_block_in_function) {
    s_close_sym_scope();
    s_close_tag_scope();
    m.first_block_in_function = false;
  }
  s_close_label_scope();
  m.in_function = false;
}

// The parameters and the function's outermost block share the scopes that
// the function's begin opened; inner blocks open their own.
void sym_begin_block(int32_t line, const char* file) {
  module_t& m = s_module();
  SYM_ASSERT(m.in_function);
  s_record(s_new_entry(SYM_BLOCK_BEGIN, line, file));
  // The outermost block consumes the flag and opens nothing; every later block opens scopes of its
  // own.
  if (m.first_block_in_function) {
    m.first_block_in_function = false;
    return;
  }
  s_open_sym_scope();
  s_open_tag_scope();
}

// Always closes an identifier scope and a tag scope; for the outermost block these are the ones
// sym_begin_function opened.
void sym_end_block(int32_t line, const char* file) {
  s_record(s_new_entry(SYM_BLOCK_END, line, file));
  s_close_sym_scope();
  s_close_tag_scope();
}

// A prototype's parameter names and tags get scopes of their own until sym_end_prototype; nothing
// goes on the master list.
void sym_begin_prototype() {
  s_open_sym_scope();
  s_open_tag_scope();
}

void sym_end_prototype() {
  s_close_sym_scope();
  s_close_tag_scope();
}

int sym_get_nesting_level() { return s_module().nesting_level; }

// The symbol is entered in no scope and no list until sym_declare_symbol. An automatic variable
// whose type is in ROM is reported, and its type record itself is changed to far RAM.
sym_t* sym_create_symbol(const char* name, type_t* type, int32_t linkage, int32_t sclass) {
  sym_t* sym = s_new_entry(VARIABLE, 0, nullptr);
  sym->name = unit_strdup(name);
  sym->data.var.type = type;
  sym->linkage = linkage;
  sym->sclass = sclass;
  if (sclass == SCLASS_AUTO && type && type->location == ROM_LOC) {
    post_error(1174, name);
    type->location = RAM_LOC;
    type->range = FAR_RANGE;
  }
  return sym;
}

// The key is the symbol pointer itself, matching the table's sym_t* elements. Entries of type
// VARIABLE that are not extern, functions included, go on the master list.
void sym_declare_symbol(sym_t* symbol, int file_scope, int32_t line, const char* file) {
  module_t& m = s_module();
  scope_t* scope = file_scope ? m.sym_file_namespace : m.sym_namespace;
  SYM_ASSERT(scope);
  auto* psym = static_cast<sym_t**>(hash_add(scope->tbl, &symbol));
  SYM_ASSERT(psym);
  *psym = symbol;
  symbol->level = file_scope ? 0 : m.nesting_level;
  symbol->line = line;
  symbol->file = file;
  if (symbol->type == VARIABLE && symbol->sclass != SCLASS_EXTERN) s_record(symbol);
}

// LOOKUP_ALL searches every scope outward. LOOKUP_INNERMOST_AND_FILE searches the innermost scope
// and then the file scope, and any other mode searches only the innermost. Worked: at level 2, a
// name declared at level 1 is found only with LOOKUP_ALL.
sym_t* sym_lookup_sym(const char* name, int mode) {
  module_t& m = s_module();
  sym_t key_record{};
  key_record.name = const_cast<char*>(name);
  sym_t* key = &key_record;
  for (scope_t* scope = m.sym_namespace; scope; scope = scope->next) {
    if (auto* found = static_cast<sym_t**>(hash_find(scope->tbl, &key))) return *found;
    if (mode == LOOKUP_INNERMOST_AND_FILE) {
      if (scope == m.sym_file_namespace) return nullptr;
      auto* found = static_cast<sym_t**>(hash_find(m.sym_file_namespace->tbl, &key));
      return found ? *found : nullptr;
    }
    if (mode != LOOKUP_ALL) return nullptr;
  }
  return nullptr;
}

// Makes a static char array of count bytes in near RAM, named __tmp_0, __tmp_1 and so on; it is
// neither declared in a scope nor recorded.
sym_t* sym_temp_symbol(uint32_t count) {
  SYM_ASSERT(char_type);
  type_t* element = type_copy(char_type);
  element->location = RAM_LOC;
  element->range = NEAR_RANGE;
  type_t* array = type_create();
  array->type = ARRAY_TYPE;
  array->location = RAM_LOC;
  array->range = NEAR_RANGE;
  array->data.array.count = count;
  array->next = element;
  const std::string name = "__tmp_" + std::to_string(s_module().tmp_counter++);
  return sym_create_symbol(name.c_str(), array, LINKAGE_INTERNAL, SCLASS_STATIC);
}

sym_t* sym_string_symbol(uint32_t length) {
  SYM_ASSERT(char_type);
  const int range = get_default_range(ROM_LOC);
  type_t* element = type_copy(char_type);
  element->location = ROM_LOC;
  element->range = range;
  element->is_const = 1;
  type_t* array = type_create();
  array->type = ARRAY_TYPE;
  array->location = ROM_LOC;
  array->range = range;
  array->is_const = 1;
  // One more element for the terminating NUL: a length of 3 gives 4 elements.
  array->data.array.count = length + 1;
  array->next = element;
  const std::string name = "__string_" + std::to_string(s_module().string_counter++);
  return sym_create_symbol(name.c_str(), array, LINKAGE_INTERNAL, SCLASS_STATIC);
}

sym_t* sym_enter_file(const char* path, int32_t line, const char* file, uint8_t flag) {
  sym_t* entry = s_new_entry(SYM_FILE, line, file);
  entry->name = unit_strdup(path);
  entry->data.file_flag = flag;
  s_record(entry);
  return entry;
}

// The label is stored by value in the innermost label scope's table, so the returned pointer is
// that table's element. Its name is copied into the compilation store.
sym_t* sym_create_label(const char* name) {
  module_t& m = s_module();
  SYM_ASSERT(m.label_namespace);
  sym_t tmpsym{};
  tmpsym.name = unit_strdup(name);
  SYM_ASSERT(tmpsym.name);
  auto* sym = static_cast<sym_t*>(hash_add(m.label_namespace->tbl, &tmpsym));
  SYM_ASSERT(sym);
  sym->type = SYM_LABEL;
  sym->name = tmpsym.name;
  return sym;
}

sym_t* sym_lookup_label(const char* name) {
  module_t& m = s_module();
  if (!m.label_namespace) return nullptr;
  sym_t key{};
  key.name = const_cast<char*>(name);
  return static_cast<sym_t*>(hash_find(m.label_namespace->tbl, &key));
}

// Named __tmplbl_N and kept in no table or list, so sym_lookup_label never finds it.
sym_t* sym_temp_label(int32_t line, const char* file) {
  sym_t* sym = s_new_entry(SYM_LABEL, line, file);
  sym->name = unit_strdup(("__tmplbl_" + std::to_string(s_module().tmplbl_counter++)).c_str());
  return sym;
}

// The tag goes in the innermost tag scope with a null type, which the caller fills in later.
tag_t* sym_declare_tag(const char* name, int32_t kind) {
  module_t& m = s_module();
  SYM_ASSERT(m.tag_namespace);
  tag_t key{};
  key.name = unit_strdup(name);
  auto* tag = static_cast<tag_t*>(hash_add(m.tag_namespace->tbl, &key));
  SYM_ASSERT(tag);
  tag->name = key.name;
  tag->kind = kind;
  tag->type = nullptr;
  return tag;
}

// Any mode other than LOOKUP_ALL stops after the innermost tag scope.
tag_t* sym_lookup_tag(const char* name, int mode) {
  tag_t key{};
  key.name = const_cast<char*>(name);
  for (scope_t* scope = s_module().tag_namespace; scope; scope = scope->next) {
    if (auto* tag = static_cast<tag_t*>(hash_find(scope->tbl, &key))) return tag;
    if (mode != LOOKUP_ALL) break;
  }
  return nullptr;
}

// A data section gets an entry each time it is selected, so that the object
// writer sees which section the following variables belong to; a code
// section gets one when it is new, since I_SECTION markers switch code.
sym_t* sym_enter_section(int32_t type, const char* name, int share, int overlay, int access,
                         int absolute, uint32_t address) {
  module_t& m = s_module();
  SYM_ASSERT(s_is_section_type(type));
  section_t* section;
  bool is_new = false;
  // A null name reselects the type's default section without any flag check.
  if (!name) {
    section = m.default_section[type];
    SYM_ASSERT(section);
  } else {
    const uint8_t bits = s_section_bits(share, overlay, access, absolute);
    // An existing name must keep its type and its share, overlay and access bits. A mismatch is
    // reported as 1014, but the section is still selected.
    section = s_find_section(name);
    if (!section) {
      auto* sec = static_cast<section_t*>(list_append(section_set));
      SYM_ASSERT(sec);
      sec->type = type;
      sec->name = unit_strdup(name);
      sec->bits = bits;
      sec->address = address;
      section = sec;
      is_new = true;
    } else if (section->type != type ||
               (section->bits & COMPARED_SECTION_BITS) != (bits & COMPARED_SECTION_BITS)) {
      post_error(1014, name);
    }
  }
  m.current_section[type] = section;
  // Reselecting a known code section adds no entry and returns the section's first entry.
  if (type == SECTION_CODE && !is_new) return section->entry;
  // Appended directly rather than through s_record, so a section entry never triggers a file
  // entry; section->entry keeps the first entry made for the section.
  sym_t* entry = s_new_entry(SYM_SECTION, 0, "");
  entry->name = unit_strdup(section->name);
  entry->data.scn = section;
  if (!section->entry) section->entry = entry;
  s_append_to_master_list(entry);
  return entry;
}

section_t* sym_get_default_code_section() { return s_module().default_section[SECTION_CODE]; }

std::string sym_get_current_udata_scn_name() {
  section_t* s_cur_udata = s_module().current_section[SECTION_UDATA];
  SYM_ASSERT(s_cur_udata);
  return s_cur_udata->name;
}

std::string sym_get_current_idata_scn_name() {
  section_t* s_cur_idata = s_module().current_section[SECTION_IDATA];
  SYM_ASSERT(s_cur_idata);
  return s_cur_idata->name;
}

// Worked: object file a.o and function main give a.o:main.
std::string sym_make_act_rec_scn_name(const char* funcName) {
  SYM_ASSERT(funcName);
  const std::string& objFileName = getObjectFileName();
  SYM_ASSERT(!objFileName.empty());
  return objFileName + ":" + funcName;
}

// A null callee stands for an indirect call, and all of a caller's indirect calls share one
// record. Worked: calls to f, g, f and one indirect call leave indirect(1), g(1), f(2) from the
// head, because new records are pushed in front.
void sym_add_call(sym_t* caller, sym_t* callee) {
  SYM_ASSERT(caller->type == VARIABLE);
  SYM_ASSERT(is_type_function(caller->data.var.type));
  SYM_ASSERT(!callee || callee->type == VARIABLE);
  SYM_ASSERT(!callee || is_type_function(callee->data.var.type));
  for (call_t* c = caller->calls; c; c = c->next) {
    SYM_ASSERT(c->type == CALL_DIRECT || c->type == CALL_INDIRECT);
    const bool same = callee ? c->type == CALL_DIRECT && c->callee == callee : c->type == CALL_INDIRECT;
    if (same) {
      ++c->count;
      return;
    }
  }
  auto* c = unit_new<call_t>();
  SYM_ASSERT(c);
  c->type = callee ? CALL_DIRECT : CALL_INDIRECT;
  c->callee = callee;
  c->count = 1;
  c->next = caller->calls;
  if (caller->calls) caller->calls->prev = c;
  caller->calls = c;
}

// Each entry's line prints first, except file and section entries, which print none. Any other
// entry type is reported on standard error and asserts.
void sym_dump_symtbl() {
  for (void* e = list_first(master_symbol_list); e; e = list_next(e)) {
    const sym_t* sym = *static_cast<sym_t**>(e);
    const long line = sym->line;
    switch (sym->type) {
      case SYM_LABEL: std::printf("%ld: label: %s\n", line, sym->name); break;
      case VARIABLE: std::printf("%ld: var: %s\n", line, sym->name); break;
      case SYM_FUNCTION_BEGIN: std::printf("%ld: bf\n", line); break;
      case SYM_FUNCTION_END: std::printf("%ld: ef\n", line); break;
      case SYM_BLOCK_BEGIN: std::printf("%ld: bb\n", line); break;
      case SYM_BLOCK_END: std::printf("%ld: eb\n", line); break;
      case SYM_FILE: std::printf(".file: %s\n", sym->name); break;
      case SYM_SECTION: std::printf(".section: %s\n", sym->name); break;
      default:
        std::fprintf(stderr, "unexpected symbol table entry: %d\n", sym->type);
        SYM_ASSERT(0);
    }
  }
}

// Pragmas that reach the translator, interrupt functions, string literals
// and the checks and placements made once the whole unit is translated.
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnrecords.h"
#include "compiler/front/trnstate.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

// Assertions from this file are tagged "trnpragma".
#define PRAGMA_ASSERT(expr) TC_ASSERT_IN("trnpragma", expr)

namespace {

const char* const STRING_TABLE_SECTION = ".stringtable";

// Records kept through trn_unit_state, so they return to empty when the compilation's store is
// released.
struct unit_records_t {
  std::vector<isr_info_t*> interrupts;  // oldest first
  std::vector<sym_t*> strings;  // oldest first
  // The newest string of each text, for merging without a search.
  std::unordered_map<std::string, sym_t*> newest_by_bytes;
};

unit_records_t& s_records() { return trn_unit_state<unit_records_t>(); }

// The symbol an interrupt routine saves a whole section through: "." and
// the section's name, an extern void object of far data memory.
sym_t* s_section_symbol(const char* section) {
  // An existing symbol of that name is reused, so every save of one section refers to the same
  // symbol.
  const std::string name = std::string(".") + section;
  if (sym_t* found = sym_lookup_sym(name.c_str(), LOOKUP_ALL)) return found;
  type_t* type = type_create();
  type->data.basic.base = BT_VOID;
  type->location = RAM_LOC;
  type->range = FAR_RANGE;
  sym_t* sym = sym_create_symbol(name.c_str(), type, LINKAGE_EXTERNAL, SCLASS_EXTERN);
  sym_declare_symbol(sym, 1, 0, "");
  return sym;
}

void s_mark_function_as_interrupt(sym_t* function, const char* tmp_section,
                                  const save_item_t* saves, int32_t high_priority) {
  auto* info = unit_new<isr_info_t>();
  info->sym = function;
  info->tmp_section = unit_strdup(
      tmp_section ? tmp_section : (std::string(function->name) + "_tmp").c_str());
  info->high_priority = high_priority;
  for (const save_item_t* item = saves; item; item = item->next) {
    auto* save = unit_new<isr_save_t>();
    if (item->kind == SAVE_SECTION) {
      save->kind = ISR_SAVE_SECTION;
      save->sym = s_section_symbol(item->name);
    } else {
      sym_t* sym = sym_lookup_sym(item->name, LOOKUP_ALL);
      if (!sym) {
        post_error(1210, item->name);
        continue;
      }
      save->kind = ISR_SAVE_SYMBOL;
      save->sym = sym;
      // A symbol with no type saves 0 bytes.
      save->size = sym->data.var.type ? ll_sizeof_type(sym->data.var.type) : 0;
    }
    save->next = info->save_list;
    if (info->save_list) info->save_list->prev = save;
    info->save_list = save;
  }
  s_records().interrupts.push_back(info);
}

// Only allowed outside a function (1208). A name not yet declared is declared extern with a copy
// of interrupt_function_type.
void s_interrupt_pragma(const pragma_t& record, int32_t line, const char* file) {
  const auto& pragma = record.data.interrupt;
  if (trnInFunction()) {
    post_error(1208);
    return;
  }
  sym_t* function = sym_lookup_sym(pragma.function, LOOKUP_ALL);
  if (!function) {
    PRAGMA_ASSERT(interrupt_function_type);
    function = sym_create_symbol(pragma.function, type_copy(interrupt_function_type),
                                 LINKAGE_EXTERNAL, SCLASS_EXTERN);
    sym_declare_symbol(function, 1, line, file);
  }
  const type_t* type = function->data.var.type;
  if (function->type != VARIABLE || !type || !is_type_function(type)) {
    post_error(1106, pragma.function);
    return;
  }
  bool ok = true;
  if (!type->next || !is_type_basic(type->next, BT_VOID)) ok = (post_error(1108), false);
  if (type->data.fn.params) ok = (post_error(1107), false);
  if (ok)
    s_mark_function_as_interrupt(function, pragma.tmp_section, pragma.save_list,
                                 pragma.high_priority);
}

// Walks newest first. When one function was marked twice, the oldest record is written last, so
// the oldest ends up on the function. A marked function that was never defined draws 1211.
void s_check_interrupts() {
  const auto& interrupts = s_records().interrupts;
  for (auto it = interrupts.rbegin(); it != interrupts.rend(); ++it) {
    sym_t* function = (*it)->sym;
    if (!function->is_defined)
      post_error(1211, function->name);
    else
      function->isr_info = *it;
  }
}

// An unreferenced static function draws 2065 when defined and 2064 when not. One that is
// referenced but never defined draws 1212.
void s_check_static_functions() {
  const auto& functions = trn_static_functions();
  for (auto it = functions.rbegin(); it != functions.rend(); ++it) {
    const sym_t* function = *it;
    if (function->refs == 0)
      post_error(function->is_defined ? 2065 : 2064, function->name);
    else if (!function->is_defined)
      post_error(1212, function->name);
  }
}

// The unit that defines a function defines its parameter aliases; the
// others only refer to them.
void s_extern_foreign_aliases() {
  const auto& functions = trn_non_static_functions();
  for (auto it = functions.rbegin(); it != functions.rend(); ++it) {
    const sym_t* function = *it;
    if (function->is_defined) continue;
    // Only static and overlay parameters have aliases, and each of them is asserted to have one.
    for (param_t* param = function->data.var.type->data.fn.params; param; param = param->next) {
      if (param->sclass != SCLASS_STATIC && param->sclass != SCLASS_OVERLAY) continue;
      PRAGMA_ASSERT(param->alias);
      param->alias->sclass = SCLASS_EXTERN;
    }
  }
}

// Returns null when the unit made no string literal. Otherwise it returns a ROM data section
// statement for the string table and declares each referenced literal, newest first. Literals
// whose refs stayed 0 are neither initialized nor declared.
stmt_t* s_string_table() {
  const auto& strings = s_records().strings;
  if (strings.empty()) return nullptr;
  pragma_t record{};
  record.kind = PRAGMA_SECTION;
  record.data.section.type = SECTION_ROMDATA;
  record.data.section.name = unit_strdup(STRING_TABLE_SECTION);
  stmt_t* section = stmtCreate(trnPragma(record, 0, ""));
  for (auto it = strings.rbegin(); it != strings.rend(); ++it) {
    if ((*it)->refs == 0) continue;
    ll_initialize_string_literal(*it);
    sym_declare_symbol(*it, 1, 0, "");
  }
  return section;
}

}  // namespace

pcodell_t* trnPragma(pragma_t record, int32_t line, const char* file) {
  if (record.kind == PRAGMA_SECTION) {
    // Code sections switch between functions; a switch in the middle of a
    // body would split the function's code.
    if (!trnInFunction()) return ll_pragma(record, line, file);
    post_error(1051);
    return ll_nop_statement(line, file);
  }
  s_interrupt_pragma(record, line, file);
  return ll_nop_statement(line, file);
}

// The key is built from text and length, so bytes after an embedded NUL still tell literals apart.
// With merging on, a repeated text reuses its newest symbol. Either way refs counts the uses,
// which decides whether s_string_table emits the literal.
pcodell_t* trnStringLiteral(const char* text, uint32_t length, int32_t line, const char* file) {
  PRAGMA_ASSERT(text);
  const std::string bytes(text, length);
  sym_t* sym = nullptr;
  unit_records_t& records = s_records();
  if (merge_duplicate_strings_flag) {
    const auto newest = records.newest_by_bytes.find(bytes);
    if (newest != records.newest_by_bytes.end()) sym = newest->second;
  }
  if (!sym) {
    sym = sym_string_symbol(length);
    PRAGMA_ASSERT(sym);
    sym->str_text = static_cast<char*>(unit_alloc(length + 1));
    std::memcpy(sym->str_text, text, length);
    sym->str_len = length;
    records.strings.push_back(sym);
    records.newest_by_bytes[bytes] = sym;
  }
  ++sym->refs;
  pcodell_t* leaf = ll_ident(sym, line, file);
  leaf->type = type_copy(sym->data.var.type);
  return leaf;
}

// Interrupts, static functions and aliases are settled first, and then the string table is
// appended after the whole list. For an empty list, the table stands alone.
stmt_t* trnPostProcess(stmt_t* list) {
  s_check_interrupts();
  s_check_static_functions();
  s_extern_foreign_aliases();
  stmt_t* strings = s_string_table();
  if (!strings) return list;
  return list ? stmtAppend(list, strings) : strings;
}

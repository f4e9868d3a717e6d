// Statements and the markers of the statement stream: no-ops, labels,
// jumps, conditional jumps, switches, returns, function brackets, inline
// assembly and pragmas.
#include "compiler/front/asm.h"
#include "compiler/front/lllower.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnrecords.h"

namespace {

// The variants for 1- to 4-byte values, chosen by ll_sized from a node's size.
const sized_ops_t SWITCHES = {{I_SWITCH8, I_SWITCH16, I_SWITCH24, I_SWITCH32}};
const sized_ops_t RETURNS = {{I_RET8, I_RET16, I_RET24, I_RET32}};

pcodell_t* s_branch(int32_t opcode, pcodell_t* kid, sym_t* label, int32_t line, const char* file) {
  pcodell_t* node = pcodell_create(opcode, kid, nullptr, line, file);
  // Every branch made here targets a label.
  node->data.branch.type = LABEL_TARGET;
  node->data.branch.label = label;
  return node;
}

pcodell_t* s_function_bracket(int32_t opcode, sym_t* function, uint32_t param_size,
                              uint32_t stack_size, int32_t line, const char* file) {
  pcodell_t* node = pcodell_create(opcode, nullptr, nullptr, line, file);
  node->data.funct.sym = function;
  node->data.funct.stack_size = stack_size;
  node->data.funct.param_size = param_size;
  node->data.funct.ret_size =
      static_cast<int32_t>(ll_sizeof_type(type_function_return_type(function->data.var.type)));
  return node;
}

}  // namespace

pcodell_t* ll_nop_statement(int32_t line, const char* file) {
  return pcodell_create(I_NOP, nullptr, nullptr, line, file);
}

pcodell_t* ll_label(sym_t* label, int32_t line, const char* file) {
  pcodell_t* node = pcodell_create(I_LABEL, nullptr, nullptr, line, file);
  node->data.label.sym = label;
  return node;
}

pcodell_t* ll_jump_statement(sym_t* label, int32_t line, const char* file) {
  return s_branch(I_JMP, nullptr, label, line, file);
}

// Jumps when the test is non-zero.
pcodell_t* ll_if_statement(pcodell_t* test, sym_t* label, int32_t line, const char* file) {
  return s_branch(I_IF, test, label, line, file);
}

pcodell_t* ll_switch_statement(pcodell_t* value, switch_info_t* table, int32_t line,
                               const char* file) {
  // The switch opcode is the one matching the size of the tested value.
  pcodell_t* node =
      pcodell_create(ll_sized(SWITCHES, ll_node_size(value)), value, nullptr, line, file);
  node->data.swtch.table = table;
  return node;
}

pcodell_t* ll_return_statement(pcodell_t* value, sym_t* return_label, int32_t line,
                               const char* file) {
  int32_t opcode = I_RET;
  uint32_t size = 0;
  if (value) {
    size = ll_node_size(value);
    // A value of size 0 keeps plain I_RET. A size not covered by the table falls back to I_RETX.
    if (size != 0) opcode = ll_sized_or(RETURNS, I_RETX, size);
  } else {
    // A return without a value still gets a no-op child, so the node always has one.
    value = ll_nop_statement(line, file);
  }
  pcodell_t* node = s_branch(opcode, value, return_label, line, file);
  // The return node carries its size, which is 0 for a return without a value.
  node->data.ret.size = static_cast<int32_t>(size);
  return node;
}

pcodell_t* ll_function_begin(sym_t* function, uint32_t param_size, uint32_t stack_size,
                             int32_t line, const char* file) {
  return s_function_bracket(I_BFUNCT, function, param_size, stack_size, line, file);
}

pcodell_t* ll_function_end(sym_t* function, uint32_t param_size, uint32_t stack_size, int32_t line,
                           const char* file) {
  return s_function_bracket(I_EFUNCT, function, param_size, stack_size, line, file);
}

// The block stands where its first instruction does; labels carry no
// position of their own.
pcodell_t* ll_assembly(hinst_t* block) {
  const hinst_t* placed = block;
  while (placed && !placed->file) placed = placed->next;
  pcodell_t* node = pcodell_create(I_ASM, nullptr, nullptr, placed ? placed->line : 0,
                                   placed ? placed->file : nullptr);
  node->data.asm_.block = block;
  return node;
}

// A section pragma switches the current section as the statement stream
// reaches it; the section is entered now so that its record exists.
pcodell_t* ll_pragma(pragma_t record, int32_t line, const char* file) {
  if (record.kind != PRAGMA_SECTION) {
    pcodell_t* node = pcodell_create(I_PRAGMA, nullptr, nullptr, line, file);
    node->data.pragma = record;
    return node;
  }
  pcodell_t* node = pcodell_create(I_SECTION, nullptr, nullptr, line, file);
  const auto& section = record.data.section;
  // Entering the section yields its symbol, whose section data the node carries.
  sym_t* entry = sym_enter_section(section.type, section.name, section.share, section.overlay,
                                   section.access, section.has_address, section.address);
  node->data.section = entry->data.scn;
  return node;
}

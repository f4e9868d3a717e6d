// Every register reference of the code sections in its one form, so that
// the passes can compare operands by symbol and offset.
#include <array>

#include "compiler/back/gendurn.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/symtbl.h"

namespace {

// The slot's reference is packed: it is normalized in a copy.
void s_normalize_operand(inst_operand_t& op) {
  if (op.type != SYMBOL_OP) return;
  sym_t* sym = op.data.symbol.sym;
  int32_t offset = op.data.symbol.offset;
  s_normalize_symref(sym, offset);
  op.data.symbol.sym = sym;
  op.data.symbol.offset = offset;
}

constexpr int8_t UNKNOWN_ANSWER = -1;

// Whether the opcode has a first operand, asked of the instruction table
// once per opcode: every instruction of every code section asks.
bool s_has_operand_one(InstType opcode) {
  using answers_t = std::array<int8_t, kLastInstType + 1>;
  static answers_t known = [] {
    answers_t all;
    all.fill(UNKNOWN_ANSWER);
    return all;
  }();
  if (opcode > kLastInstType) return hasOperandOne(opcode, _DURNX);
  if (known[opcode] == UNKNOWN_ANSWER) known[opcode] = hasOperandOne(opcode, _DURNX) ? 1 : 0;
  return known[opcode] == 1;
}

}  // namespace

ocode_t* s_normalize_element(ocode_t* oc) {
  if (oc->type == OC_BTFBS || oc->type == OC_BTFBC) {
    s_normalize_symref(oc->data.branch.file, oc->data.branch.file_offset);
    return oc;
  }
  if (oc->type != OC_INST) return oc;
  inst_t* ins = oc->data.inst.ins;
  if (s_has_operand_one(ins->opcode)) s_normalize_operand(ins->operand[0]);
  ocode_t* word2 = oc->next;
  const bool two_words = word2 && word2->type == OC_INST && word2->data.inst.ins->opcode == WORD2;
  switch (ins->opcode) {
    case MOVFF:
      if (two_words) s_normalize_operand(word2->data.inst.ins->operand[0]);
      break;
    case LFSR:
      s_normalize_operand(ins->operand[1]);
      if (two_words) s_normalize_operand(word2->data.inst.ins->operand[0]);
      break;
    case GOTO:
    case CALL:
      break;
    default:
      return oc;
  }
  return two_words ? word2 : oc;
}

void s_normalize_symref(sym_t*& sym, int32_t& offset) { normalize_symref(sym, offset); }

// Every register reference of the code sections in its one form, so that
// the passes can compare operands by symbol and offset.
#include "compiler/back/gendurn.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/symtbl.h"

namespace {

void s_normalize_operand(inst_operand_t& op) {
  if (op.type == SYMBOL_OP) s_normalize_symref(op.data.symbol.sym, op.data.symbol.offset);
}

}  // namespace

ocode_t* s_normalize_element(ocode_t* oc) {
  if (oc->type == OC_BTFBS || oc->type == OC_BTFBC) {
    s_normalize_symref(oc->data.branch.file, oc->data.branch.file_offset);
    return oc;
  }
  if (oc->type != OC_INST) return oc;
  inst_t* ins = oc->data.inst.ins;
  if (hasOperandOne(ins->opcode, _DURNX)) s_normalize_operand(ins->operand[0]);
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

// Copy propagation inside each block: a byte known to hold a copy of
// another is read from the other instead, so that the copy itself may go.
#include <algorithm>
#include <vector>

#include "compiler/back/gendurn.h"
#include "compiler/back/optdurn-local.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/type.h"
#include "platform/assert.h"

namespace {

// dst holds the same value as src.
struct acp_t {
  opt_byte_t dst;
  opt_byte_t src;
};

// Newest last; the walks go newest first.
using acp_list_t = std::vector<acp_t>;

void s_remove_from_acp(acp_list_t& list, const opt_byte_t& byte) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const acp_t& c) { return c.dst == byte || c.src == byte; }),
             list.end());
}

void s_kill(acp_list_t& list, sym_t* sym, int32_t offset) { s_remove_from_acp(list, {sym, offset}); }

void s_add_to_acp(acp_list_t& list, const opt_byte_t& dst, const opt_byte_t& src) {
  if (dst == src || opt_is_volatile_sym(dst.sym) || opt_is_volatile_sym(src.sym)) return;
  if (opt_indirect_register(dst.sym).kind != IND_NONE || opt_indirect_register(src.sym).kind != IND_NONE) return;
  for (auto c = list.rbegin(); c != list.rend(); ++c)
    if (c->dst == src) {
      list.push_back({dst, c->src});
      return;
    }
  list.push_back({dst, src});
}

using acp_tracker_t = opt_list_tracker_t<acp_list_t, s_kill>;

bool s_is_near(const sym_t* sym) {
  return sym && sym->type == VARIABLE && sym->data.var.type && sym->data.var.type->range == NEAR_RANGE;
}

// The element's own record, before an operand of it changes: records may
// be shared between elements.
inst_t* s_own(ocode_t* oc) {
  oc->data.inst.ins = inst_copy(oc->data.inst.ins);
  return oc->data.inst.ins;
}

// Reads the operand from the byte it is a copy of, where the instruction
// can reach that byte.
bool s_copy_value(ocode_t* oc, int32_t slot, int32_t access_slot, const acp_list_t& list) {
  const inst_operand_t& op = oc->data.inst.ins->operand[slot];
  if (op.type != SYMBOL_OP || oc->immutable) return false;
  const opt_byte_t byte{op.data.symbol.sym, op.data.symbol.offset};
  const bool movff = oc->data.inst.ins->opcode == MOVFF;
  for (auto at = list.rbegin(); at != list.rend(); ++at) {
    const acp_t& c = *at;
    if (!(c.dst == byte)) continue;
    TC_ASSERT(!opt_is_volatile_sym(op.data.symbol.sym));
    const bool near = s_is_near(c.src.sym);
    if (!movff && !near) continue;
    inst_t* ins = s_own(oc);
    ins->operand[slot].data.symbol.sym = c.src.sym;
    ins->operand[slot].data.symbol.offset = c.src.offset;
    if (near && access_slot >= 0 && ins->operand[access_slot].type == LITERAL_OP)
      ins->operand[access_slot].data.literal = 0;
    return true;
  }
  return false;
}

int32_t s_destination(const inst_t* ins) {
  TC_ASSERT(ins->operand[1].type == LITERAL_OP);
  return ins->operand[1].data.literal;
}

opt_byte_t s_byte_of(const inst_operand_t& op) {
  if (op.type != SYMBOL_OP) return {nullptr, 0};
  return {op.data.symbol.sym, op.data.symbol.offset};
}

// The file-register instructions whose destination may be W.
bool s_has_destination(InstType opcode) {
  switch (opcode) {
    case ADDWF:
    case ADDWFC:
    case ANDWF:
    case COMF:
    case DCFSNZ:
    case DECF:
    case DECFSZ:
    case INCF:
    case INCFSZ:
    case INFSNZ:
    case IORWF:
    case RLCF:
    case RLNCF:
    case RRCF:
    case RRNCF:
    case SUBFWB:
    case SUBWF:
    case SUBWFB:
    case SWAPF:
    case XORWF:
      return true;
    default:
      return false;
  }
}

// Per element: reads of copies first take the byte copied from; then what
// the element writes is forgotten; then the copies it makes are recorded.
bool s_local_copy_propagation(block_t* block, acp_list_t& list) {
  bool changed = false;
  list.clear();
  acp_tracker_t tracker(list);
  const opt_byte_t w{WREGsym, 0};
  for (ocode_t* oc = block->bblock; oc; oc = oc == block->eblock ? nullptr : oc->next) {
    if (oc->type != OC_INST) continue;
    const InstType opcode = oc->data.inst.ins->opcode;
    TC_ASSERT(opcode != WORD2);  // met without its first word
    if (opcode == MOVF || (s_has_destination(opcode) && s_destination(oc->data.inst.ins) == 0))
      changed |= s_copy_value(oc, 0, 2, list);
    if (opcode == MOVFF) changed |= s_copy_value(oc, 0, -1, list);
    tracker.forget_what_is_written(oc);
    const inst_t* ins = oc->data.inst.ins;
    const inst_operand_t& f = ins->operand[0];
    switch (opcode) {
      case MOVF:
        if (s_destination(ins) == 0 && f.type == SYMBOL_OP) s_add_to_acp(list, w, s_byte_of(f));
        break;
      case MOVFF: {
        ocode_t* word2 = oc->next;
        TC_ASSERT(word2 && word2->type == OC_INST && word2->data.inst.ins->opcode == WORD2);
        const inst_operand_t& dst = word2->data.inst.ins->operand[0];
        if (f.type == SYMBOL_OP && dst.type == SYMBOL_OP) s_add_to_acp(list, s_byte_of(dst), s_byte_of(f));
        break;
      }
      case MOVWF:
        if (f.type == SYMBOL_OP) s_add_to_acp(list, s_byte_of(f), w);
        break;
      default:
        break;
    }
    if (opt_is_first_word(oc) && oc != block->eblock) oc = oc->next;
  }
  return changed;
}

}  // namespace

bool opt_copy_propagation(block_t* first) {
  bool changed = false;
  acp_list_t list;  // one block's at a time
  for (block_t* b = first; b; b = b->next) changed |= s_local_copy_propagation(b, list);
  return changed;
}

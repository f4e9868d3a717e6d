// Peephole rewrites of fixed instruction pairs: inside each block while a
// function is optimized, and over a whole code section afterwards.
#include "compiler/back/gendurn.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "platform/assert.h"

namespace {

bool s_is_inst(const ocode_t* oc, InstType opcode) {
  return oc && oc->type == OC_INST && oc->data.inst.ins->opcode == opcode;
}

bool s_is_near(const sym_t* sym) {
  return sym && sym->type == VARIABLE && sym->data.var.type && sym->data.var.type->range == NEAR_RANGE;
}

bool s_names(const inst_operand_t& op, const sym_t* sym) {
  return sym && op.type == SYMBOL_OP && op.data.symbol.sym == sym;
}

// The element after the MOVFF's second word, the block's end moving back
// when that word was it.
void s_drop_second_word(block_t* block, ocode_t* first) {
  ocode_t* word2 = first->next;
  TC_ASSERT(s_is_inst(word2, WORD2));
  if (block->eblock == word2) block->eblock = first;
  remove_instruction(word2);
}

void s_become(ocode_t* oc, inst_t* ins) { oc->data.inst.ins = ins; }

// Returns the element the visit goes on with.
ocode_t* s_peephole(block_t* block, ocode_t* oc) {
  ocode_t* word2 = oc->next;
  sym_t* wreg = WREGsym;
  if (s_is_inst(oc, MOVFF) && s_is_inst(word2, WORD2) && oc != block->eblock) {
    const inst_operand_t& src = oc->data.inst.ins->operand[0];
    const inst_operand_t& dst = word2->data.inst.ins->operand[0];
    if (!oc->immutable && s_names(dst, wreg) && src.type == SYMBOL_OP && s_is_near(src.data.symbol.sym) &&
        opt_zn_dead_after(block, word2)) {
      s_become(oc, idurn_opWF(MOVF, src.data.symbol.sym, src.data.symbol.offset, 0, 0));
      s_drop_second_word(block, oc);
      return oc->next;
    }
    if (!oc->immutable && s_names(src, wreg) && dst.type == SYMBOL_OP && s_is_near(dst.data.symbol.sym)) {
      s_become(oc, idurn_MOVWF(dst.data.symbol.sym, dst.data.symbol.offset, 0));
      s_drop_second_word(block, oc);
      return oc->next;
    }
    const bool same = src.type == SYMBOL_OP && dst.type == SYMBOL_OP && src.data.symbol.sym == dst.data.symbol.sym &&
                      src.data.symbol.offset == dst.data.symbol.offset;
    const bool more = block->bblock != oc || block->eblock != word2;
    if (same && more && !oc->immutable && !word2->immutable) {
      ocode_t* after = word2->next;
      if (block->bblock == oc) block->bblock = after;
      if (block->eblock == word2) block->eblock = oc->prev;
      remove_instruction(word2);
      remove_instruction(oc);
      return after;
    }
  }
  if (s_is_inst(oc, MOVLW) && oc->data.inst.ins->operand[0].type == LITERAL_OP && !oc->immutable) {
    ocode_t* ret = oc == block->eblock ? nullptr : s_get_real_instruction(oc->next);
    if (s_is_inst(ret, RETURN) && ret->data.inst.ins->operand[0].data.literal == 0) {
      ret->data.inst.ins = idurn_RETLW(oc->data.inst.ins->operand[0].data.literal);
      ocode_t* after = oc->next;
      if (block->bblock == oc) block->bblock = after;
      remove_instruction(oc);
      return after;
    }
  }
  return oc->next;
}

// Whether one of the flags may matter once the function has returned: the
// rule dead-code removal applies to what reaches the function's end.
bool s_flags_matter_at_end(uint32_t flags) {
  for (int32_t cc = 0; cc < CC_FLAGS; ++cc) {
    if (!(flags & opt_flag_bit(cc))) continue;
    ref_t def{};
    def.type = CC_REF;
    def.cc = cc;
    if (s_is_def_essential(nullptr, &def)) return true;
  }
  return false;
}

bool s_in_asm_function(const ocode_t* bfunct) { return bfunct && bfunct->data.funct.sym && bfunct->data.funct.sym->has_asm; }

}  // namespace

// MOVF sets Z and N where MOVFF sets no flag, so a MOVFF into W becomes a
// MOVF only where nothing can read the Z and N it leaves: in this block an
// element sets both again before any element may read either, or the
// function returns first. A skip makes what follows it uncertain, and
// what lies beyond the block is not looked at.
bool opt_zn_dead_after(const block_t* block, const ocode_t* oc) {
  uint32_t live = opt_flag_bit(CC_Z) | opt_flag_bit(CC_N);
  for (const ocode_t* e = oc == block->eblock ? nullptr : oc->next; e; e = e == block->eblock ? nullptr : e->next) {
    if (opt_flags_used(e) & live) return false;
    if (is_conditional_branch(e) || is_skip_conditional(e)) return false;
    live &= ~opt_flags_defined(e);
    if (!live) return true;
    if (is_return(e)) return !s_flags_matter_at_end(live);
  }
  return false;
}

bool s_peephole_optimizations(block_t* block) {
  ocode_t* oc = block->bblock;
  while (oc) {
    const bool last = oc == block->eblock;
    ocode_t* next = s_peephole(block, oc);
    if (last) break;
    oc = next;
  }
  return false;
}

// CALL f; RETURN becomes GOTO f: f's return goes straight back to our
// caller. Only a plain call before a plain return qualifies: a fast CALL
// saves W, STATUS and BSR for a fast return of the callee, and a fast
// RETURN restores what our own caller saved, which GOTO would lose. The
// user's assembly is left as written.
void s_tail_call_to_goto(ocode_t* oc) {
  if (!s_is_inst(oc, CALL)) return;
  inst_t* call = oc->data.inst.ins;
  ocode_t* word2 = oc->next;
  TC_ASSERT(s_is_inst(word2, WORD2));
  ocode_t* ret = word2->next;
  if (call->from_asm || !s_is_inst(ret, RETURN) || ret->data.inst.ins->from_asm || ret->immutable) return;
  if (call->operand[1].type == LITERAL_OP && call->operand[1].data.literal != 0) return;
  if (ret->data.inst.ins->operand[0].type == LITERAL_OP && ret->data.inst.ins->operand[0].data.literal != 0) return;
  call->opcode = GOTO;
  if (call->operand[0].type == SYMBOL_OP) {
    call->operand[0].reloc_type = RELOCT_GOTO;
    call->operand[1] = {};
    word2->data.inst.ins->operand[0].reloc_type = RELOCT_CALL2;
  }
  remove_instruction(ret);
}

bool s_post_process_peephole_optimizations(ocode_t* list) {
  const ocode_t* function = nullptr;
  for (ocode_t* oc = list; oc; oc = oc->next) {
    if (oc->type == OC_BFUNCT) function = oc;
    if (oc->type == OC_EFUNCT) function = nullptr;
    if (!s_in_asm_function(function)) s_tail_call_to_goto(oc);
  }
  return false;
}

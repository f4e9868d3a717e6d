// What BSR and W hold, followed through each function's blocks: bank
// selections of the bank already selected go, MOVFF to or from W becomes
// a one-word banked access when the other side is in the selected bank,
// and a MOVLW of the value W already holds goes.
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "compiler/back/gendurn.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/list.h"
#include "compiler/front/objectsize.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

bool s_is_inst(const ocode_t* oc, InstType opcode) {
  return oc && oc->type == OC_INST && oc->data.inst.ins->opcode == opcode;
}

bool s_names(const inst_operand_t& op, const sym_t* sym) {
  return sym && op.type == SYMBOL_OP && op.data.symbol.sym == sym;
}

// A name "#f:n" stands for a byte of function f's frame, which shares the
// bank of f's other frame symbols.
bool s_same_frame(const sym_t* selected, const sym_t* sym) {
  const char* name = selected->name;
  if (!name || name[0] != '#') return false;
  const char* colon = std::strchr(name, ':');
  if (!colon) return false;
  const size_t n = static_cast<size_t>(colon - name);
  return sym->name && !std::strncmp(sym->name, name, n);
}

bool s_is_ram_variable(const sym_t* sym) {
  return sym->type == VARIABLE && sym->data.var.type && sym->data.var.type->location == RAM_LOC;
}

constexpr uint32_t kBankBytes = 256;

// The bytes of the unit's data objects in each named section, counted once
// per unit.
struct section_sizes_t {
  bool counted = false;
  std::unordered_map<std::string, uint32_t> bytes;
};

section_sizes_t& s_section_sizes() {
  static section_sizes_t sizes;
  return sizes;
}

void s_forget_section_sizes() { s_section_sizes() = {}; }

// A section no larger than a bank is placed within one bank, so that
// selecting the bank of one of its objects selects the bank of all; a
// larger one spans banks, and its objects are selected one by one.
bool s_section_fits_a_bank(const char* name) {
  section_sizes_t& sizes = s_section_sizes();
  if (!sizes.counted) {
    sizes.counted = true;
    unit_at_release(s_forget_section_sizes);
    std::unordered_set<const sym_t*> seen;
    for (void* e = master_symbol_list ? list_first(master_symbol_list) : nullptr; e; e = list_next(e)) {
      const sym_t* sym = *static_cast<sym_t**>(e);
      if (!(sym->locate_flags & LOCATE_SECTION) || !sym->locate_section || !s_is_ram_variable(sym)) continue;
      if (!seen.insert(sym).second) continue;
      uint32_t& size = sizes.bytes[sym->locate_section];
      size = saturated_size(uint64_t{size} + ll_sizeof_type(sym->data.var.type));
    }
  }
  auto it = sizes.bytes.find(name);
  return it == sizes.bytes.end() || it->second <= kBankBytes;
}

// What selecting the bank of sym tells about BSR.
bank_state_t s_state_of_symbol(sym_t* sym) {
  bank_state_t s{};
  s.valid = BANK_BY_SYMBOL;
  s.sym = sym;
  if ((sym->locate_flags & LOCATE_SECTION) && sym->locate_section && s_section_fits_a_bank(sym->locate_section)) {
    s.valid |= BANK_BY_SECTION;
    s.section = sym->locate_section;
  }
  if (sym->locate_flags & LOCATE_BANK) {
    s.valid |= BANK_BY_NUMBER;
    s.bank = sym->locate_bank;
  }
  return s;
}

bank_state_t s_state_of_number(int32_t bank) {
  bank_state_t s{};
  s.valid = BANK_BY_NUMBER;
  s.bank = bank;
  return s;
}

// The facts of b added to a; where both know a kind, b's value is taken.
void s_add_facts(bank_state_t& a, const bank_state_t& b) {
  if (b.valid & BANK_BY_SYMBOL) a.sym = b.sym;
  if (b.valid & BANK_BY_SECTION) a.section = b.section;
  if (b.valid & BANK_BY_NUMBER) a.bank = b.bank;
  a.valid |= b.valid;
}

// Which element of a two-word MOVFF names W on which side.
struct movff_t {
  bool valid;
  inst_operand_t* src;
  inst_operand_t* dst;
};
movff_t s_movff(ocode_t* oc) {
  if (!s_is_inst(oc, MOVFF) || !s_is_inst(oc->next, WORD2)) return {false, nullptr, nullptr};
  return {true, &oc->data.inst.ins->operand[0], &oc->next->data.inst.ins->operand[0]};
}

// Only the elements of the block itself are removed; its only element stays.
void s_remove(block_t* block, ocode_t* oc) {
  if (oc->immutable || (block->bblock == oc && block->eblock == oc)) return;
  if (block->bblock == oc) block->bblock = oc->next;
  if (block->eblock == oc) block->eblock = oc->prev;
  remove_instruction(oc);
}

void s_drop_second_word(block_t* block, ocode_t* first) {
  ocode_t* word2 = first->next;
  if (block->eblock == word2) block->eblock = first;
  remove_instruction(word2);
}

// Whether the element writes BSR and W by name.
struct bsr_and_w_writes_t final : opt_ref_sink_t {
  bool bsr = false;
  bool w = false;
  void byte(sym_t* sym, int32_t offset) override {
    if (offset != 0) return;
    bsr |= sym == BSRsym;
    w |= sym == WREGsym;
  }
  void flag(int32_t) override {}
  void all_flags() override {}
  void pointer(int32_t) override {}
  void call() override {}
};

// The destination of a MOVFF is its second word: its write is seen there.
bsr_and_w_writes_t s_writes(const ocode_t* oc) {
  bsr_and_w_writes_t writes;
  if (oc->type != OC_INST) return writes;
  const InstType op = oc->data.inst.ins->opcode;
  if (op == MOVFF) return writes;
  if (op == WORD2) {
    if (s_is_inst(oc->prev, MOVFF)) opt_element_defs(oc->prev, writes);
    return writes;
  }
  opt_element_defs(oc, writes);
  return writes;
}

void s_track_w(block_t* block, ocode_t* oc, w_state_t& w) {
  inst_t* ins = oc->data.inst.ins;
  const inst_operand_t& k = ins->operand[0];
  switch (ins->opcode) {
    case MOVLW:
      if (k.type != LITERAL_OP) {
        w.known = 0;
      } else if (w.known && w.value == k.data.literal) {
        s_remove(block, oc);
      } else {
        w.known = 1;
        w.value = k.data.literal;
      }
      return;
    case IORLW:
    case ANDLW:
    case XORLW:
      if (k.type != LITERAL_OP) {
        w.known = 0;
      } else if (w.known) {
        w.value = ins->opcode == IORLW ? w.value | k.data.literal
                  : ins->opcode == ANDLW ? w.value & k.data.literal
                                         : w.value ^ k.data.literal;
      }
      return;
    default:
      // After ADDLW of a literal W is forgotten too: the sum's carry out of
      // the byte would have to be followed for the value to stay exact.
      w.known = 0;
  }
}

void s_optimize_banking_block(block_t* block) {
  block->bank_done = 1;
  bank_state_t s = block->entry_bank;
  w_state_t w = block->entry_w;
  for (ocode_t* oc = block->bblock, *next; oc; oc = next) {
    const bool last = oc == block->eblock;
    next = last ? nullptr : oc->next;
    if (oc->type != OC_INST) continue;
    inst_t* ins = oc->data.inst.ins;
    const movff_t mf = s_movff(oc);
    if (ins->opcode == CALL || ins->opcode == RCALL) {
      s = {};
      w = {};
    } else if (mf.valid && !oc->immutable && s_names(*mf.dst, WREGsym) && mf.src->type == SYMBOL_OP &&
               s_is_sym_in_bank(mf.src->data.symbol.sym, s) && opt_zn_dead_after(block, oc->next)) {
      oc->data.inst.ins = idurn_opWF(MOVF, mf.src->data.symbol.sym, mf.src->data.symbol.offset, 0, 1);
      s_drop_second_word(block, oc);
      next = oc == block->eblock ? nullptr : oc->next;
      w.known = 0;
    } else if (mf.valid && !oc->immutable && s_names(*mf.src, WREGsym) && mf.dst->type == SYMBOL_OP &&
               s_is_sym_in_bank(mf.dst->data.symbol.sym, s)) {
      oc->data.inst.ins = idurn_MOVWF(mf.dst->data.symbol.sym, mf.dst->data.symbol.offset, 1);
      s_drop_second_word(block, oc);
      next = oc == block->eblock ? nullptr : oc->next;
    } else if (ins->opcode == MOVLB) {
      const inst_operand_t& op = ins->operand[0];
      TC_ASSERT(op.type == SYMBOL_OP || op.type == LITERAL_OP);
      const bool symbol = op.type == SYMBOL_OP;
      const bank_state_t told = symbol ? s_state_of_symbol(op.data.symbol.sym) : s_state_of_number(op.data.literal);
      const bool same = symbol ? s_is_sym_in_bank(op.data.symbol.sym, s) : s_is_in_bank(op.data.literal, s);
      if (same) {
        s_add_facts(s, told);
        if (do_banking_optimizations) s_remove(block, oc);
      } else {
        s = told;
      }
    } else if (s.valid || w.known || ins->opcode == MOVLW) {
      // (With nothing known of BSR and W, only a MOVLW can teach anything:
      // what the others write need not be asked.) C code can assign BSR
      // like any register: a later MOVLB must not be taken for a repeat
      // then.
      const bsr_and_w_writes_t writes = s_writes(oc);
      if (writes.bsr) s = {};
      if (do_wreg_tracking && writes.w) {
        s_track_w(block, oc, w);
      } else if (w.known && w.value == 0 && ins->operand[0].type == SYMBOL_OP) {
        inst_operand_t& op = ins->operand[0];
        if (s_names(op, PLUSW2sym)) op.data.symbol.sym = INDF2sym;
        if (s_names(op, PLUSW0sym)) op.data.symbol.sym = INDF0sym;
      }
    }
  }
  block->exit_bank = s;
  block->exit_w = w;
}

bool s_banks_agree(const bank_state_t& a, const bank_state_t& b) {
  if ((a.valid & BANK_BY_NUMBER) && (b.valid & BANK_BY_NUMBER)) return a.bank == b.bank;
  if ((a.valid & BANK_BY_SECTION) && (b.valid & BANK_BY_SECTION))
    return a.section && b.section && !std::strcmp(a.section, b.section);
  if ((a.valid & BANK_BY_SYMBOL) && (b.valid & BANK_BY_SYMBOL)) return a.sym == b.sym;
  return false;
}

// What a block can know at entry: what all its predecessors agree on at
// their exits. Blocks are passed once each in layout order, and a
// predecessor not passed yet (a loop's back edge) knows nothing, so no
// entry is ever taken from an exit that later changes.
void s_set_entry(block_t* s) {
  s->entry_bank = {};
  s->entry_w = {};
  if (!do_banking_optimizations || !s->pred) return;
  const block_t* b = s->pred->node;
  bool banks = true;
  bool ws = b->exit_w.known != 0;
  for (const blockset_t* p = s->pred; p; p = p->next) {
    if (!p->node->bank_done) return;
    if (!s_banks_agree(p->node->exit_bank, b->exit_bank) && p->node != b) banks = false;
    if (!p->node->exit_w.known || p->node->exit_w.value != b->exit_w.value) ws = false;
  }
  if (banks) s->entry_bank = b->exit_bank;
  if (ws) s->entry_w = b->exit_w;
}

}  // namespace

// Only data-memory variables have a bank; anything else is taken as not
// in the selected one, which keeps its bank selection.
bool s_is_sym_in_bank(sym_t* sym, const bank_state_t& state) {
  if (!s_is_ram_variable(sym)) return false;
  if ((state.valid & BANK_BY_SYMBOL) && state.sym && (state.sym == sym || s_same_frame(state.sym, sym))) return true;
  if ((state.valid & BANK_BY_SECTION) && (sym->locate_flags & LOCATE_SECTION) && state.section &&
      sym->locate_section && !std::strcmp(state.section, sym->locate_section))
    return true;
  return (state.valid & BANK_BY_NUMBER) && (sym->locate_flags & LOCATE_BANK) && sym->locate_bank == state.bank;
}

bool s_is_in_bank(int32_t bank, const bank_state_t& state) {
  return (state.valid & BANK_BY_NUMBER) && state.bank == static_cast<int32_t>(static_cast<uint8_t>(bank));
}

bool s_does_clobber_w(const ocode_t* oc) { return s_writes(oc).w; }

void s_optimize_banking(block_t* first) {
  for (block_t* b = first; b; b = b->next) {
    b->entry_bank = b->exit_bank = {};
    b->entry_w = b->exit_w = {};
    b->bank_done = 0;
  }
  for (block_t* b = first; b; b = b->next) {
    s_set_entry(b);
    s_optimize_banking_block(b);
  }
}

#pragma once
// What the local passes over one block (copy propagation, redundant
// stores) share: bytes as operands name them, and a per-block list that
// forgets what each instruction writes.
#include <cstdint>

#include "compiler/back/gendurn.h"
#include "compiler/back/inst.h"
#include "compiler/back/optdurn-passes.h"

// One byte: symbol and offset, in the normalized register form.
struct opt_byte_t {
  sym_t* sym;
  int32_t offset;
  bool operator==(const opt_byte_t& o) const { return sym == o.sym && offset == o.offset; }
};

// The register symbol of an access kind (IND_INDF ..) through FSRn.
sym_t* opt_indirect_symbol(int32_t kind, int32_t n);

// The other names an operand can give a byte of FSRn or TBLPTR besides
// the one the definitions use: FSRnH for FSRnL+1; TBLPTRH for TBLPTRL+1;
// TBLPTRU and TBLPTRH+1 for TBLPTRL+2.
template <typename Each>
void opt_for_each_other_name(const sym_t* sym, int32_t offset, Each each) {
  sym_t* const high[] = {FSR0Hsym, FSR1Hsym, FSR2Hsym};
  for (int32_t n = 0; n < 3; ++n)
    if (offset == 1 && sym == opt_fsr_low(n)) each(high[n], 0);
  if (sym != TBLPTRLsym) return;
  if (offset == 1) each(TBLPTRHsym, 0);
  if (offset == 2) {
    each(TBLPTRUsym, 0);
    each(TBLPTRHsym, 1);
  }
}

// A local pass's per-block list, told what an element writes (its
// definitions): a byte is forgotten under each of its names by the pass's
// own rule (Kill), a flag forgets STATUS, and a call or a write through
// INDF0 and its kin (or to a register given by number), which may reach
// any byte, forgets everything. A write through FSR1 or FSR2 reaches the
// software stack, whose bytes the lists never hold; the step of FSRn
// comes as writes of its bytes.
template <typename List, void (*Kill)(List&, sym_t*, int32_t)>
struct opt_list_tracker_t final : opt_ref_sink_t {
  List& list;
  bool status_gone = false;
  explicit opt_list_tracker_t(List& l) : list(l) {}

  void forget_what_is_written(const ocode_t* oc) {
    if (list.empty()) return;  // nothing to forget
    status_gone = false;
    opt_element_defs(oc, *this);
  }
  void byte(sym_t* sym, int32_t offset) override {
    Kill(list, sym, offset);
    opt_for_each_other_name(sym, offset, [&](sym_t* s, int32_t o) { Kill(list, s, o); });
  }
  void flag(int32_t) override {
    if (!status_gone) Kill(list, STATUSsym, 0);
    status_gone = true;
  }
  void all_flags() override { flag(CC_Z); }
  void pointer(int32_t fsr) override {
    if (fsr <= 0) list.clear();
  }
  void call() override { list.clear(); }
};

// Whether the element is the first word of a two-word instruction, whose
// WORD2 follows it.
inline bool opt_is_first_word(const ocode_t* oc) {
  if (oc->type != OC_INST) return false;
  const InstType op = oc->data.inst.ins->opcode;
  return op == CALL || op == GOTO || op == LFSR || op == MOVFF;
}

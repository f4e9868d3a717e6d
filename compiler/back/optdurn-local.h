#pragma once
// What the local passes over one block (copy propagation, redundant
// stores) share: bytes as operands name them, and the register bytes an
// instruction changes besides its operands.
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

// The FSR that reading the operand steps (POSTINCn, POSTDECn, PREINCn), or -1.
int32_t opt_stepped_fsr(const inst_operand_t& op);

// FSRnL+0, FSRnL+1 and FSRnH+0.
template <typename Each>
void opt_for_each_fsr_byte(int32_t n, Each each) {
  sym_t* const high[] = {FSR0Hsym, FSR1Hsym, FSR2Hsym};
  each(opt_fsr_low(n), 0);
  each(opt_fsr_low(n), 1);
  each(high[n], 0);
}

// Every name of a byte of TBLPTR.
template <typename Each>
void opt_for_each_tblptr_byte(Each each) {
  each(TBLPTRLsym, 0);
  each(TBLPTRHsym, 0);
  each(TBLPTRUsym, 0);
  each(TBLPTRLsym, 1);
  each(TBLPTRLsym, 2);
  each(TBLPTRHsym, 1);
}

// The top of the return stack and its pointer.
template <typename Each>
void opt_for_each_stack_byte(Each each) {
  for (int32_t i = 0; i < 3; ++i) each(TOSsym, i);
  each(STKPTRsym, 0);
}

#include "compiler/select/truthshapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/select/branchshapes.h"

namespace {

// Literal distances, counted in words from the branch itself.
constexpr int32_t kToTheSecondClear = 4;  // past CLRF, BSF and BRA

// Bytes 1 on of the destination cleared.
void clearHighBytes(OcodeSeq& e, const Operand& d, int32_t n) {
  for (int32_t i = 1; i < n; ++i) e.CLRF(d.byte(i));
}

}  // namespace

void shapeLogicValue(Value result, Value cond, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(cond.code());
  e.add(objLabel(cond->LOGIC.false_lbl, p->line, p->file));
  e.MOVLW(0);
  e.add(objBranchLiteral(kOverOneWord, p->line, p->file));
  e.add(objLabel(cond->LOGIC.true_lbl, p->line, p->file));
  e.MOVLW(1);
  const Operand d = result;
  if (!d.inW()) {
    // Both paths reach the bank selection: the branch skips MOVLW 1 only.
    selectBank(e, d);
    e.MOVWF(d.byte(0));
    clearHighBytes(e, d, static_cast<int32_t>(result.width()));
  }
  result.setCode(e.head());
}

void shapeFlagValue(Value result, Value cond, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(cond.code());
  const Operand d = result;
  const int32_t n = static_cast<int32_t>(result.width());
  const FlagTest f = flagTest(cond);
  // Neither BANKSEL nor CLRF touches the carry, and the Z branch comes
  // before any CLRF changes Z.
  selectBank(e, d);
  if (f.bit == kStatusCarry) {
    e.CLRF(d.byte(0));
    clearHighBytes(e, d, n);
    if (!f.holdsWhenSet) e.BTG(STATUSsym, 0, kStatusCarry, ACCESS);
    e.wf(RLCF, d.byte(0), DEST_F);
  } else {
    branchIf(e, f, false, kToTheSecondClear);
    e.CLRF(d.byte(0));
    e.BSF(d.byte(0), 0);
    e.add(objBranchLiteral(kOverOneWord, p->line, p->file));
    e.CLRF(d.byte(0));
    clearHighBytes(e, d, n);
  }
  result.setCode(e.head());
}

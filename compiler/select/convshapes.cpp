/*
 * Builds the widening conversions and the math-library conversions, each appending its
 * instructions after the leaf's code. Widening clears or sets the bytes above the leaf's width at
 * the destination, and for signed widening a test of the sign bit chooses which.
 */
#include "compiler/select/convshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"

namespace {

const int32_t kSignBit = 7;
const int32_t kSignMask = 0x80;

// Bytes from to to-1 of d, each either set to 0xFF or cleared.
void eachNewByte(OcodeSeq& e, const Operand& d, int32_t from, int32_t to, bool set) {
  for (int32_t k = from; k < to; ++k) {
    if (set)
      e.SETF(d.byte(k));
    else
      e.CLRF(d.byte(k));
  }
}

// A literal branch over the SETFs, counted from the branch itself.
int32_t skipNewBytes(int32_t from, int32_t to) { return to - from + 1; }

}  // namespace

void shapeZeroExtend(Value result, Value leaf) {
  const Operand d = result;
  OcodeSeq e = result.sequence();
  selectBank(e, d);
  eachNewByte(e, d, static_cast<int32_t>(leaf.width()), static_cast<int32_t>(result.width()), false);
  result.setCode(objAppend(leaf.code(), e.head()));
}

void shapeSignExtend(Value result, Value leaf, const pcodell_t* p) {
  const Operand d = result;
  const int32_t from = static_cast<int32_t>(leaf.width());
  const int32_t to = static_cast<int32_t>(result.width());
  OcodeSeq e(p->line, p->file);
  selectBank(e, d);
  if (leaf.operand().inW()) {
    e.MOVWF(d.byte(0));
    eachNewByte(e, d, from, to, false);
    e.ANDLW(kSignMask);
    // W keeps only the sign bit; a zero result branches past the SETFs, so the new bytes stay
    // cleared.
    e.add(objBZLiteral(skipNewBytes(from, to), p->line, p->file));
  } else {
    eachNewByte(e, d, from, to, false);
    const FileByte top = d.byte(from - 1);
    // With the sign bit clear the SETFs are skipped: widening 2 bytes to 4 gives a skip of 3, over
    // the two SETFs.
    e.add(objBTFBCLiteral(top.sym, top.off, top.a, kSignBit, skipNewBytes(from, to), p->line, p->file));
  }
  eachNewByte(e, d, from, to, true);
  result.setCode(objAppend(leaf.code(), e.head()));
}

void shapeLibraryCall(Value result, Value leaf, sym_t* routine, const pcodell_t* p) {
  result.setCode(objAppend(leaf.code(), odurnCallCMATHdurn(routine, p->line, p->file)));
}

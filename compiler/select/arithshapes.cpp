/*
 * Maps widths and signedness onto the math library's registers and routines, and provides the
 * byte-staging sequences the arithmetic shapes share. Each lookup asserts its width range before
 * indexing or choosing. The staging helpers emit the code that reaching a byte needs and return
 * the file byte the next instruction should use.
 */
#include "compiler/select/arithshapes.h"

#include "compiler/back/gendurn.h"
#include "platform/assert.h"

namespace {

constexpr int32_t kMaxBytes = 4;

// FXD0808 .. FXD3232 by width, signed and unsigned.
sym_t* const* const kDivisionSigned[] = {&FXD0808Ssym, &FXD1616Ssym, &FXD2424Ssym, &FXD3232Ssym};
// Both tables are indexed by bytes - 1, so widths 1 to 4 select the 0808 to 3232 routines.
sym_t* const* const kDivisionUnsigned[] = {&FXD0808Usym, &FXD1616Usym, &FXD2424Usym, &FXD3232Usym};

bool validWidth(int32_t bytes, int32_t least) { return bytes >= least && bytes <= kMaxBytes; }

}  // namespace

Operand mathRegister(MathBlock block, int32_t bytes) {
  TC_ASSERT_IN("compiler/select/arithshapes", validWidth(bytes, 1));
  return Operand::access(odurnMathRegister(block, bytes)).sized(static_cast<uint32_t>(bytes));
}

Operand mathFloat(MathBlock block) {
  TC_ASSERT_IN("compiler/select/arithshapes", block != MathBlock::Remainder);
  constexpr uint32_t kFloatBytes = 4;
  return Operand::access(block == MathBlock::A ? AARGB2sym : BARGB2sym).sized(kFloatBytes);
}

Operand mathProductLow(int32_t bytes) {
  TC_ASSERT_IN("compiler/select/arithshapes", validWidth(bytes, 2));
  return Operand::access(odurnMathProductLow(bytes)).sized(static_cast<uint32_t>(bytes));
}

sym_t* divisionRoutine(int32_t bytes, bool isSigned) {
  TC_ASSERT_IN("compiler/select/arithshapes", validWidth(bytes, 1));
  // Worked example: bytes = 2 and signed gives index 1, FXD1616Ssym.
  return *(isSigned ? kDivisionSigned : kDivisionUnsigned)[bytes - 1];
}

sym_t* multiplicationRoutine(int32_t bytes, bool isSigned) {
  TC_ASSERT_IN("compiler/select/arithshapes", validWidth(bytes, 2));
  if (bytes == 2) return isSigned ? FXM1616Ssym : FXM1616Usym;
  // The low half of the product is the same for either signedness.
  return bytes == 3 ? FXM2424Usym : FXM3232sym;
}

FileByte frameByteBesideW(OcodeSeq& e, int32_t offset, ocode_t* wCode) {
  // The slot is copied onto the software stack before the W operand's code runs, because that code
  // overwrites the offset held in W.
  e.movff(slotInW(e, offset), {POSTINC1sym});
  e.add(wCode);
  e.wf(MOVF, {POSTDEC1sym}, DEST_F);
  return {INDF1sym};
}

FileByte memoryBesideW(OcodeSeq& e, const Value& m, const Value& w) {
  const Operand x = m.operand();
  e.add(m.code());
  if (x.offsetInW()) return frameByteBesideW(e, x.off(), w.code());
  e.add(w.code());
  selectBank(e, x);
  return reach(e, x);
}

FileByte readInPlace(OcodeSeq& e, const Operand& x) {
  // A value already in W needs no code.
  if (x.inW()) return {WREGsym};
  if (x.is(Operand::Where::Tblptr)) e.TBLRD();
  selectBank(e, x);
  return reach(e, x);
}

void loadByteInto(OcodeSeq& e, const Operand& x, const FileByte& reg) {
  // TBLRD must run first so that TABLAT holds the byte that reach returns.
  if (x.is(Operand::Where::Tblptr)) e.TBLRD();
  e.movff(reach(e, x), reg);
}

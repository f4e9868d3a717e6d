#include "compiler/select/arithshapes.h"

#include "compiler/back/gendurn.h"
#include "platform/assert.h"

namespace {

// Register n-1 of each block, for n = 1 .. 4.
sym_t* const* const kArgumentA[] = {&AARGB0sym, &AARGB1sym, &AARGB2sym, &AARGB3sym};
sym_t* const* const kArgumentB[] = {&BARGB0sym, &BARGB1sym, &BARGB2sym, &BARGB3sym};
sym_t* const* const kRemainder[] = {&REMB0sym, &REMB1sym, &REMB2sym, &REMB3sym};
// The low byte of a 2n-byte product, n = 2 .. 4.
sym_t* const* const kProductLow[] = {&AARGB3sym, &AARGB5sym, &AARGB7sym};
constexpr int32_t kMaxBytes = 4;

// FXD0808 .. FXD3232 by width, signed and unsigned.
sym_t* const* const kDivisionSigned[] = {&FXD0808Ssym, &FXD1616Ssym, &FXD2424Ssym, &FXD3232Ssym};
sym_t* const* const kDivisionUnsigned[] = {&FXD0808Usym, &FXD1616Usym, &FXD2424Usym, &FXD3232Usym};

bool validWidth(int32_t bytes, int32_t least) { return bytes >= least && bytes <= kMaxBytes; }

}  // namespace

Operand mathRegister(MathBlock block, int32_t bytes) {
  TC_ASSERT_IN("compiler/select/arithshapes", validWidth(bytes, 1));
  sym_t* const* const* table = block == MathBlock::A ? kArgumentA : block == MathBlock::B ? kArgumentB : kRemainder;
  return Operand::access(*table[bytes - 1]).sized(static_cast<uint32_t>(bytes));
}

Operand mathProductLow(int32_t bytes) {
  TC_ASSERT_IN("compiler/select/arithshapes", validWidth(bytes, 2));
  return Operand::access(*kProductLow[bytes - 2]).sized(static_cast<uint32_t>(bytes));
}

sym_t* divisionRoutine(int32_t bytes, bool isSigned) {
  TC_ASSERT_IN("compiler/select/arithshapes", validWidth(bytes, 1));
  return *(isSigned ? kDivisionSigned : kDivisionUnsigned)[bytes - 1];
}

sym_t* multiplicationRoutine(int32_t bytes, bool isSigned) {
  TC_ASSERT_IN("compiler/select/arithshapes", validWidth(bytes, 2));
  if (bytes == 2) return isSigned ? FXM1616Ssym : FXM1616Usym;
  // The low half of the product is the same for either signedness.
  return bytes == 3 ? FXM2424Usym : FXM3232sym;
}

FileByte frameByteBesideW(OcodeSeq& e, int32_t offset, ocode_t* wCode) {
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
  if (x.inW()) return {WREGsym};
  if (x.is(Operand::Where::Tblptr)) e.TBLRD();
  selectBank(e, x);
  return reach(e, x);
}

void loadByteInto(OcodeSeq& e, const Operand& x, const FileByte& reg) {
  if (x.is(Operand::Where::Tblptr)) e.TBLRD();
  e.movff(reach(e, x), reg);
}

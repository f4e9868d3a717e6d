/*
 * Builds the 8-bit multiply, divide and remainder sequences. Each shape opens an OcodeSeq, either
 * the node's own or one at the pattern's line and file, adds its leaves' code in the order its
 * operands need, appends instructions or a library call, and stores the sequence's head as the
 * node's code. Constant factors and divisors that are powers of two are handled on W by a mask and
 * rotateW. The other cases use MULWF or MULLW, or the division routine; after that call, the
 * signed remainder shapes may negate the remainder register.
 */
#include "compiler/select/muldiv8shapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arithshapes.h"
#include "compiler/select/guards.h"
#include "platform/assert.h"

namespace {

constexpr int32_t kNibble = 4;

// W rotated by e bits (1 to 7) without carry, left or right, in the fewest
// steps: a nibble swap stands for four, and six or seven one way are two or
// one the other way.
void rotateW(OcodeSeq& e, int32_t bits, bool left) {
  const InstType toward = left ? RLNCF : RRNCF, back = left ? RRNCF : RLNCF;
  const FileByte w{WREGsym};
  // Eight rotations give back the byte, so 8 - bits steps the other way equal bits steps this way.
  // For 6 the loop runs at i = 6 and 7, two steps back; for 7 it runs once.
  if (bits >= kNibble + 2) {
    for (int32_t i = bits; i < 2 * kNibble; ++i) e.wf(back, w, DEST_F);
    return;
  }
  // For 5 this is SWAPF and then one step toward; for 4 the swap alone does it.
  if (bits >= kNibble) {
    e.wf(SWAPF, w, DEST_F);
    bits -= kNibble;
  }
  for (int32_t i = 0; i < bits; ++i) e.wf(toward, w, DEST_F);
}

void negateW(OcodeSeq& e) { e.NEGF(WREGsym, 0, ACCESS); }

void callRoutine(OcodeSeq& e, sym_t* routine) { e.add(odurnCallCMATHdurn(routine, e.line(), e.file())); }

bool isSigned(const pcodell_t* p) { return p->opcode == I_DIV8S || p->opcode == I_MOD8S; }

// The leaf whose code must run last: the one in a library register, or the
// one read through TABLAT, FSR0 or TBLPTR.
bool runsLast(const Value& v) { return v.row().location == NtLocation::REG || v.operand().throughPointer(); }

}  // namespace

void shapeMultiply8(const Value& self, const Value& m, const Value& w) {
  OcodeSeq e = self.sequence();
  const Operand x = m.operand();
  if (x.is(Operand::Where::Constant)) {
    e.add(m.code());
    e.add(w.code());
    // The constant is masked to its low byte, so a negative factor such as -3 is multiplied as
    // 0xFD. PRODL is the same either way.
    e.MULLW(static_cast<int32_t>(static_cast<uint32_t>(x.constant().value) & kByteMask));
  } else {
    e.MULWF(memoryBesideW(e, m, w));
  }
  self.setCode(e.head());
}

void shapeNegatedCopy8(const Value& self, const Value& x) {
  OcodeSeq e = self.sequence();
  const Operand to = self.operand();
  e.add(x.code());
  // MOVFF reaches any file address without a bank, so the bank is selected only for the NEGF on
  // the destination.
  e.movff(x.operand().byte(), to.byte());
  selectBank(e, to);
  e.NEGF(to.byte());
  self.setCode(e.head());
}

void shapeMultiplyWByPowerOfTwo(const Value& self, const Value& w, const pcodell_t* k, bool negate) {
  const int32_t bits = negate ? log2OfNegated(k) : log2Of(k);
  TC_ASSERT_IN("compiler/select/gendurn-arithmetic8", bits > 0 && bits < 8);
  OcodeSeq e = self.sequence();
  e.add(w.code());
  // For e = 3 the mask is 0x1F. With w = 0xB5 this gives 0x15, which rotates left to 0xA8, the low
  // byte of 0xB5 * 8 = 0x5A8.
  e.ANDLW(static_cast<int32_t>(kByteMask >> bits));
  rotateW(e, bits, true);
  if (negate) negateW(e);
  self.setCode(e.head());
}

void shapeMultiplyWBySmall(const Value& self, const Value& w, const pcodell_t* k) {
  OcodeSeq e = self.sequence();
  e.add(w.code());
  const uint32_t factor = constantValue(k);
  if (factor == 0) e.CLRF(WREGsym, 0, ACCESS);
  // f halves on each pass. A factor of 4 adds at f = 4 and at f = 2, doubling W twice. A factor of
  // 1 adds nothing and leaves w in W.
  for (uint32_t f = factor; f > 1; f /= 2) e.wf(ADDWF, {WREGsym}, DEST_W);
  self.setCode(e.head());
}

void shapeDivide8(const Value& self, const Value& dividend, const Value& divisor, const pcodell_t* p) {
  // The operand whose code must run last stays where that code leaves it. The other operand's code
  // runs first, and its byte is loaded after both into the remaining library register: into A when
  // the dividend is the one in memory, else into B.
  const bool dividendInMemory = runsLast(divisor);
  const Value& memory = dividendInMemory ? dividend : divisor;
  const Value& inRegister = dividendInMemory ? divisor : dividend;
  OcodeSeq e(p->line, p->file);
  e.add(memory.code());
  e.add(inRegister.code());
  loadByteInto(e, memory.operand(), mathRegister(dividendInMemory ? MathBlock::A : MathBlock::B, 1).byte());
  callRoutine(e, divisionRoutine(1, isSigned(p)));
  self.setCode(e.head());
}

void shapeSignedRemainder8(const Value& self, const Value& dividend, const Value& divisor, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  const bool divisorFirst = runsLast(dividend);
  e.add((divisorFirst ? divisor : dividend).code());
  e.add((divisorFirst ? dividend : divisor).code());
  const Operand a = mathRegister(MathBlock::A, 1);
  // A dividend already in AARGB0 is not reloaded. The divisor is always loaded.
  if (dividend.operand() != a) loadByteInto(e, dividend.operand(), a.byte());
  const Operand d = divisor.operand();
  loadByteInto(e, d, mathRegister(MathBlock::B, 1).byte());
  callRoutine(e, divisionRoutine(1, true));
  // The divisor's sign where it lies: TABLAT still holds a byte of program
  // memory, so it is not read again.
  FileByte sign = d.is(Operand::Where::Tblptr) ? FileByte{TABLATsym} : FileByte{};
  if (!sign.sym) {
    selectBank(e, d);
    sign = reach(e, d);
  }
  // The bit test jumps over the single NEGF that follows, so the remainder is negated only when
  // the divisor's sign bit is set.
  e.add(objBTFBCLiteral(sign.sym, sign.off, sign.a, kSignBit, kOverOneWord, p->line, p->file));
  e.NEGF(mathRegister(MathBlock::Remainder, 1).byte());
  self.setCode(e.head());
}

void shapeRemainderByConstant8(const Value& self, const Value& dividend, const pcodell_t* k) {
  OcodeSeq e = self.sequence();
  e.add(dividend.code());
  storeConstant(e, mathRegister(MathBlock::B, 1).byte(), constantOf(k).constant(), 0);
  callRoutine(e, divisionRoutine(1, true));
  // The signed routine is called for every k here. The sign correction that shapeSignedRemainder8
  // tests at run time is decided here from the constant.
  if (negative(k)) e.NEGF(mathRegister(MathBlock::Remainder, 1).byte());
  self.setCode(e.head());
}

void shapeDivideWByPowerOfTwo(const Value& self, const Value& w, const pcodell_t* k) {
  const int32_t bits = log2Of(k);
  TC_ASSERT_IN("compiler/select/gendurn-arithmetic8", bits > 0 && bits < 8);
  OcodeSeq e = self.sequence();
  e.add(w.code());
  // For e = 3 the mask is 0xF8. With w = 0xB5 this gives 0xB0, which rotates right to 0x16, that
  // is 181 / 8 = 22.
  e.ANDLW(static_cast<int32_t>((kByteMask << bits) & kByteMask));
  rotateW(e, bits, false);
  self.setCode(e.head());
}

void shapeNegateW(const Value& self, const Value& w) {
  OcodeSeq e = self.sequence();
  e.add(w.code());
  negateW(e);
  self.setCode(e.head());
}

void shapeRemainderWByPowerOfTwo(const Value& self, const Value& w, const pcodell_t* k) {
  OcodeSeq e = self.sequence();
  e.add(w.code());
  // For k = 8 this is ANDLW 7. With w = 0xB5 (181) it leaves 5.
  e.ANDLW(static_cast<int32_t>(constantValue(k) - 1));
  self.setCode(e.head());
}

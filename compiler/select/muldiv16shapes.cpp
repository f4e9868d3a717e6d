#include "compiler/select/muldiv16shapes.h"

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/gendurntmp.h"
#include "compiler/back/olayer.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"
#include "compiler/select/arithshapes.h"
#include "compiler/select/guards.h"

using namespace arith16;

namespace {

using Where = Operand::Where;

// A bit-test branch over the four instructions of the remainder's
// negation.
constexpr int32_t kOverNegation = 5;
constexpr int32_t kLowBitClear = 0xFE, kHighBitClear = 0x7F;

bool isSigned(const pcodell_t* p) {
  switch (p->opcode) {
    case I_MUL16S:
    case I_DIV16S:
    case I_MOD16S: return true;
  }
  return false;
}

int32_t integerOf(const Value& c) { return static_cast<int32_t>(Operand(c).constant().value); }

// The remainder negated.
void negateRemainder(OcodeSeq& e) {
  const Operand r = mathRegister(MathBlock::Remainder, kWordBytes);
  e.NEGF(r.byte(kLow));
  e.wf(COMF, r.byte(kHigh), DEST_F);
  e.MOVLW(0);
  e.wf(ADDWFC, r.byte(kHigh), DEST_F);
}

// The sequence in place on x, then the result moved into the destination
// where x lies elsewhere (a dividend kept out of a pointer register).
void s_inPlace(const Value& self, const Value& x, const Value& c, ocode_t* code, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(code);
  if (!sameLocation(x, self)) copyWord(e, x, self);
  finish(self, kidsCode({&x, &c}), e);
}

}  // namespace

void shapeHandDownDividend(Value kid, Value from) {
  if (!Operand(from).isPointerRegister(Operand::Where::Fsr0)) {
    kid.holds(from);
    return;
  }
  kid.holds(Operand::access(tmp_get_sym(), static_cast<int32_t>(tmp_alloc(kWordBytes))).sized(kWordBytes));
}

// The operand in the A or B registers stays; the other goes into the other
// pair.
void shapeCallOnPair16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Operand a = mathRegister(MathBlock::A, kWordBytes);
  const Operand b = mathRegister(MathBlock::B, kWordBytes);
  const bool xHeld = x.operand() == a || x.operand() == b;
  const Operand held = xHeld ? x : y;
  const bool multiplies = p->opcode == I_MUL16S || p->opcode == I_MUL16U;
  OcodeSeq e(p->line, p->file);
  copyWord(e, xHeld ? y : x, held == a ? b : a);
  e.add(odurnCallCMATHdurn(multiplies ? multiplicationRoutine(kWordBytes, isSigned(p))
                                      : divisionRoutine(kWordBytes, isSigned(p)),
                           p->line, p->file));
  if (self.inDestination()) copyWord(e, a, self);
  finish(self, kidsCode({&x, &y}), e);
}

// FXD1616S leaves the remainder with the quotient's sign; negated when the
// divisor is negative it takes the dividend's, as C's does. A divisor
// loaded from memory is tested where it lies after the call: at offset 0 of
// the frame FSR2 stays on its high byte over the call and steps back with
// the test. A divisor that came in B is tested in TABLAT, which the
// routine keeps.
void shapeSignedRemainder16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Operand a = mathRegister(MathBlock::A, kWordBytes);
  const Operand bArgument = mathRegister(MathBlock::B, kWordBytes);
  sym_t* const routine = divisionRoutine(kWordBytes, true);
  OcodeSeq e(p->line, p->file);
  FileByte sign{TABLATsym};
  if (x.operand() == a) {
    const Operand b = y;
    if (b.is(Where::Frame0)) {
      const Walk walk(b, kWordBytes, WalkEnd::Last);
      for (int32_t i = 0; i < kWordBytes; ++i) e.movff(walk.read(e, i), bArgument.byte(i));
    } else {
      copyWord(e, b, bArgument);
    }
    e.add(odurnCallCMATHdurn(routine, p->line, p->file));
    if (b.is(Where::Frame0)) {
      sign = {POSTDEC2sym};
    } else if (b.is(Where::Frame)) {
      sign = byteInW(e, b, kHigh);
    } else {
      selectBank(e, b);
      sign = b.byte(kHigh);
    }
  } else {
    copyWord(e, x, a);
    e.movff(bArgument.byte(kHigh), sign);
    e.add(odurnCallCMATHdurn(routine, p->line, p->file));
  }
  e.add(objBTFBCLiteral(sign.sym, sign.off, sign.a, kSignBit, kOverNegation, p->line, p->file));
  negateRemainder(e);
  finish(self, kidsCode({&x, &y}), e);
}

// The products read x through its bank, which the sequence selects unless
// x is the destination: then it is selected here.
void shapeMultiply16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  if (sameLocation(self, x)) selectBank(e, x);
  e.add(odurnMul16(self, x, y, p->line, p->file));
  finish(self, kidsCode({&x, &y}), e);
}

void shapeMultiplyConstant16(const Value& self, const Value& x, const Value& c, const pcodell_t* p) {
  ocode_t* code = odurnMUL16A_Iconst(self, integerOf(c), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &c}), code));
}

void shapeDivideConstant16(const Value& self, const Value& x, const Value& c, const pcodell_t* p) {
  s_inPlace(self, x, c, odurnDIV16A_Iconst(isSigned(p), x, integerOf(c), p->line, p->file), p);
}

void shapeRemainderConstant16(const Value& self, const Value& x, const Value& c, const pcodell_t* p) {
  s_inPlace(self, x, c, odurnMOD16A_Iconst(isSigned(p), x, integerOf(c), p->line, p->file), p);
}

// A frame operand is copied into the destination first.
void shapeNegate16(const Value& self, const Value& x, const pcodell_t* p) {
  const Operand d = self;
  OcodeSeq e(p->line, p->file);
  if (!x.inDestination()) {
    copyWord(e, x, d);
  }
  e.add(odurnNegate16(d, p->line, p->file));
  finish(self, x.code(), e);
}

// Each shift clears the carry and rotates it in from the low byte up.
void shapeShiftLeft16(const Value& self, const Value& x, const pcodell_t* k, const pcodell_t* p) {
  const Operand d = self;
  OcodeSeq e(p->line, p->file);
  selectBank(e, d);
  for (int32_t n = odurn_log2(constantValue(k)); n > 0; --n) {
    e.BCF(STATUSsym, 0, kStatusCarry, ACCESS);
    e.wf(RLCF, d.byte(kLow), DEST_F);
    e.wf(RLCF, d.byte(kHigh), DEST_F);
  }
  finish(self, x.code(), e);
}

// RLCF moves the byte's top bit into the carry, which RLCF of the cleared
// high byte takes in; ANDLW clears the bit the old carry brought into the
// low byte. A byte read through FSR0 is read before the high byte is
// cleared, which may be FSR0's own.
void shapeDoubleWidened16(const Value& self, const Value& b, const pcodell_t* p) {
  const Operand s = b;
  const Operand d = self;
  OcodeSeq e(p->line, p->file);
  selectBank(e, d);
  if (s.is(Where::Fsr0)) {
    e.wf(RLCF, s.byte(kLow), DEST_W);
    e.CLRF(d.byte(kHigh));
  } else {
    const FileByte from = s.inW() ? FileByte{WREGsym} : reach(e, s);
    e.CLRF(d.byte(kHigh));
    e.wf(RLCF, from, DEST_W);
  }
  e.ANDLW(kLowBitClear);
  e.wf(RLCF, d.byte(kHigh), DEST_F);
  e.MOVWF(d.byte(kLow));
  finish(self, b.code(), e);
}

void shapeMultiplyLiteral16(const Value& self, const Value& w, const pcodell_t* k, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.MULLW(static_cast<int32_t>(constantValue(k)));
  finish(self, w.code(), e);
}

// The widened byte is never negative: one shift right serves the signed
// and the unsigned operator.
void shapeHalveWidened16(const Value& self, const Value& w, const pcodell_t* p) {
  const Operand d = self;
  OcodeSeq e(p->line, p->file);
  selectBank(e, d);
  e.CLRF(d.byte(kHigh));
  e.wf(RRCF, WREGsym, 0, DEST_W);
  e.ANDLW(kHighBitClear);
  e.MOVWF(d.byte(kLow));
  finish(self, w.code(), e);
}

void shapeHighByte16(const Value& self, const Value& x) {
  const Operand o = x;
  self.setCode(x.code());
  self.holds(o.onByOffset(kHigh));
}

/*
 * Each shape builds the code for one 24- or 32-bit multiplication, division or remainder, appends
 * it after the kids' code and sets the result on self. The general forms hand both leaves to the
 * library helpers, with the register-held leaf deciding the width. The constant forms work on self
 * in place, using the constant's word from whichever kid is the constant. The short forms for -1
 * and 256 move or change bytes with one bank selection, and shapeMathRegister places a kid in an
 * argument block before it is reduced.
 */
#include "compiler/select/muldivlongshapes.h"

#include "compiler/back/gendurn-32-assign.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/opattrs.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"

using namespace arith16;

namespace {

using Where = Operand::Where;

// The short forms and the library-constant shape use this byte count instead of self's width.
constexpr int32_t kLongBytes = 4;


// True only for the four remainder opcodes; it decides whether the library's remainder needs its
// sign corrected.
bool isRemainder(const pcodell_t* p) {
  switch (p->opcode) {
    case I_MOD24S:
    case I_MOD24U:
    case I_MOD32S:
    case I_MOD32U: return true;
  }
  return false;
}

// Any other opcode, division and remainder included, gets the division routine in
// shapeLibraryConstant32.
bool isProduct(const pcodell_t* p) {
  switch (p->opcode) {
    case I_MUL24S:
    case I_MUL24U:
    case I_MUL32S:
    case I_MUL32U: return true;
  }
  return false;
}

// The leaf of the two that lies in the math library's registers.
bool inRegisters(const Value& v) { return v.row().location == NtLocation::REG; }

// This is the width of the register-held leaf; when x is not in the registers, y's width is taken.
int32_t bytesOf(const Value& x, const Value& y) {
  return static_cast<int32_t>((inRegisters(x) ? x : y).width());
}

// This is x's constant when x is a constant, otherwise y's, narrowed to 32 bits; for x *= 5 with y
// the constant, it gives 5.
int32_t integerOf(const Value& x, const Value& y) {
  const Operand a = x;
  return static_cast<int32_t>((a.is(Where::Constant) ? a : Operand(y)).constant().value);
}

}  // namespace

void shapeMultiplyLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const bool leftHeld = inRegisters(x);
  // A product's order does not matter, so the held leaf goes first and is reused; with y held, the
  // call is odurnMULLong(width of y, y, x).
  ocode_t* code = odurnMULLong(bytesOf(x, y), leftHeld ? x : y, leftHeld ? y : x, p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeDivideLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  // A quotient is not commutative, so x and y keep their order and only the width comes from the
  // held leaf.
  ocode_t* code = odurnDIVLong(opcodeSigned(p->opcode), bytesOf(x, y), x, y, p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeRemainderLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  ocode_t* code = odurnMODLong(opcodeSigned(p->opcode), bytesOf(x, y), x, y, p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeMultiplyConstantLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  // The width comes from self, the destination that already holds the computed operand.
  const int32_t n = static_cast<int32_t>(self.width());
  ocode_t* code = odurnMULLongA_Iconst(n, self, integerOf(x, y), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeDivideConstantLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const int32_t n = static_cast<int32_t>(self.width());
  ocode_t* code = odurnDIVLongA_Iconst(opcodeSigned(p->opcode), n, self, integerOf(x, y), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeRemainderConstantLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const int32_t n = static_cast<int32_t>(self.width());
  ocode_t* code =
      odurnMODLongA_Iconst(opcodeSigned(p->opcode), n, Operand::none(), self, integerOf(x, y), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

// The low byte negated, the upper bytes complemented, then the negation's
// carry added through them with W = 0: COMF leaves the carry alone.
void shapeNegate32(const Value& self, const Value& x, const pcodell_t* p) {
  const Operand d = self;
  OcodeSeq e(p->line, p->file);
  e.add(odurnMOVLong(kLongBytes, d, x, p->line, p->file));
  // The one selection serves the NEGF, COMF and ADDWFC that address d, while the MOVFF copy before
  // it needs none. Example: 1 gives NEGF 0xFF with no carry, the upper bytes 0xFF with nothing
  // added, so 0xFFFFFFFF, which is -1.
  selectBank(e, d);
  e.NEGF(d.byte(0));
  for (int32_t i = 1; i < kLongBytes; ++i) e.wf(COMF, d.byte(i), DEST_F);
  e.MOVLW(0);
  for (int32_t i = 1; i < kLongBytes; ++i) e.wf(ADDWFC, d.byte(i), DEST_F);
  finish(self, x.code(), e);
}

// From the top byte down, so that each byte moves before it is written.
void shapeTimes256(const Value& self, const Value& x, const pcodell_t* p) {
  const Operand d = self;
  OcodeSeq e(p->line, p->file);
  // MOVFF needs no bank, so the selection comes only before the CLRF; 0x11223344 becomes
  // 0x22334400.
  for (int32_t i = kLongBytes - 1; i > 0; --i) e.movff(d.byte(i - 1), d.byte(i));
  selectBank(e, d);
  e.CLRF(d.byte(0));
  finish(self, x.code(), e);
}

// From the low byte up, which is right also when the destination is the
// variable itself.
void shapeOver256(const Value& self, const Value& x, const pcodell_t* p) {
  const Operand d = self;
  const Operand v = x;
  OcodeSeq e(p->line, p->file);
  // 0x11223344 becomes 0x00112233, and the selection is made for byte 3, which the CLRF addresses.
  for (int32_t i = 0; i < kLongBytes - 1; ++i) e.movff(v.byte(i + 1), d.byte(i));
  selectBank(e, d, kLongBytes - 1);
  e.CLRF(d.byte(kLongBytes - 1));
  finish(self, x.code(), e);
}

void shapeMathRegister(Value kid, MathBlock block) {
  // A 4-byte kid for block A holds mathRegister(A, 4), so its code writes straight into the
  // argument.
  kid.holds(mathRegister(block, static_cast<int32_t>(kid.width())));
}

void shapeLibraryConstant32(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const bool constantFirst = Operand(x).is(Where::Constant);
  const gcnst_t c = Operand(constantFirst ? x : y).constant();
  // The constant takes block A when it is the first kid and block B otherwise, leaving the other
  // block to the computed kid.
  const Operand into = mathRegister(constantFirst ? MathBlock::A : MathBlock::B, kLongBytes);
  OcodeSeq e(p->line, p->file);
  e.add(odurnLoadLiteral32(into, c, p->line, p->file));
  const bool isSigned = opcodeSigned(p->opcode);
  sym_t* routine = isProduct(p) ? multiplicationRoutine(kLongBytes, isSigned) : divisionRoutine(kLongBytes, isSigned);
  // Example of the correction below: for -7 % -2 the quotient 3 is positive, so the library gives
  // 1; negating it gives C's -1.
  e.add(odurnCallCMATHdurn(routine, p->line, p->file));
  // The library's remainder takes the quotient's sign; C's the dividend's.
  if (isRemainder(p) && isSigned && c.kind == GCNST_INT && c.value < 0)
    e.add(odurnNegateLong(kLongBytes, mathRegister(MathBlock::Remainder, kLongBytes), p->line, p->file));
  finish(self, kidsCode({&x, &y}), e);
}

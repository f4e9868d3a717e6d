/*
 * Builds the 8-bit compound multiply, divide and remainder assignments on the target byte where it
 * lies. Each shape adds or joins its leaves' code and updates the byte through readInPlace,
 * followed by a TBLWT write-back for program memory. A frame slot whose offset is in W is updated
 * through INDF1 instead. Then namesResult makes the node's value name the target. Bit fields are
 * read into W with readField and merged back with writeField. The library cases hand
 * libraryUpdate8 or fieldThroughLibrary a result register (AARGB0 or REMB0) and a RemainderSign.
 */
#include "compiler/select/muldivassign8shapes.h"

#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arithshapes.h"
#include "compiler/select/assign8common.h"
#include "compiler/select/guards.h"
#include "platform/assert.h"

namespace {

bool isSigned(const pcodell_t* p) { return p->opcode == I_DIV8AS || p->opcode == I_MOD8AS; }

sym_t* routineOf(const pcodell_t* p) { return divisionRoutine(1, isSigned(p)); }

// A signed remainder's sign follows the divisor's.
RemainderSign signOf(const pcodell_t* p) {
  // Only the signed remainder takes the divisor's sign. Quotients and unsigned remainders keep the
  // routine's result as it is.
  return p->opcode == I_MOD8AS ? RemainderSign::AsDivisor : RemainderSign::Kept;
}

// A bit field through the library: the field's value (sign-extended for a
// signed field) as the dividend, the divisor into BARGB0, the call, then
// the remainder's sign fixed as `sign` says, and the byte the routine
// leaves in `result` cut to the field's width and merged back.
void fieldThroughLibrary(const Value& self, const Value& field, const Value& divisor, const pcodell_t* p,
                         const Operand& result, RemainderSign sign) {
  const Operand container = field.operand(), d = divisor.operand();
  const FieldBits bits = fieldBits(field);
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, field, divisor);
  readField(e, container, bits);
  // readField leaves the field's value in W, which becomes the dividend.
  e.MOVWF(mathRegister(MathBlock::A, 1).byte());
  loadByteInto(e, d, mathRegister(MathBlock::B, 1).byte());
  callLibrary(e, routineOf(p));
  // The sign is fixed after the call and before writeField, which reads the chosen result
  // register.
  fixRemainderSign(e, d, sign);
  writeField(e, container, bits, result);
  self.setCode(e.head());
}

// A byte in program memory is written back after an update in TABLAT.
void writeBack(OcodeSeq& e, const Operand& x) {
  // Only a byte in program memory needs writing back. Other places were updated directly.
  if (x.is(Operand::Where::Tblptr)) e.TBLWT();
}

// One-operand updates of the byte x where it lies, which may take W: a
// frame slot at an offset is copied into INDF1, updated there and copied
// back; a byte in program memory is read into TABLAT and written back.
template <class Update>
void updateInPlace(OcodeSeq& e, const Operand& x, Update update) {
  // The slot's offset has to pass through W, and the update may also take W. So the byte is moved
  // into INDF1, updated there, and moved back.
  if (x.is(Operand::Where::Frame) && x.offsetInW()) {
    const FileByte scratch{INDF1sym};
    e.movff(slotInW(e, x.off()), scratch);
    update(scratch);
    // slotInW is called again because the update may have changed W, so the offset is loaded
    // afresh for the copy back.
    e.movff(scratch, slotInW(e, x.off()));
    return;
  }
  update(readInPlace(e, x));
  writeBack(e, x);
}

}  // namespace

void shapeMultiply8A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const Operand x = target.operand(), y = operand.operand();
  const FileByte product{PRODLsym};
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  if (x.is(Operand::Where::Frame) && x.offsetInW()) {
    const FileByte scratch{INDF1sym};
    e.movff(slotInW(e, x.off()), scratch);
    loadW(e, y);
    e.MULWF(scratch);
    e.movff(product, slotInW(e, x.off()));
  } else {
    // A y already in W is not loaded again.
    if (!y.inW()) loadW(e, y);
    const FileByte f = readInPlace(e, x);
    e.MULWF(f);
    // PRODL goes back into the same byte MULWF read. For program memory, that byte is TABLAT, and
    // writeBack then stores it.
    e.movff(product, f);
    writeBack(e, x);
  }
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeFieldMultiply8(const Value& self, const Value& field, const Value& operand, const pcodell_t* p) {
  const Operand container = field.operand(), y = operand.operand();
  const FieldBits bits = fieldBits(field);
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, field, operand);
  readField(e, container, bits);
  selectBank(e, y);
  e.MULWF(reach(e, y));
  // The product's low byte is cut to the field's width and merged back from PRODL.
  writeField(e, container, bits, Operand::access(PRODLsym));
  self.setCode(e.head());
}

void shapeMultiplyByPowerOfTwo8A(const Value& self, const Value& target, const pcodell_t* k, bool negate,
                                 const pcodell_t* p) {
  const int32_t bits = negate ? log2OfNegated(k) : log2Of(k);
  // bits may be 0, for k of 1 or -1. The shift then moves nothing, and only the NEGF acts for -1.
  TC_ASSERT_IN("compiler/select/gendurn-arith-assign8", bits >= 0);
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  updateInPlace(e, x, [&](const FileByte& f) {
    // -2^n * x equals (-x) shifted left by n, so the negation comes before the shift.
    if (negate) e.NEGF(f);
    e.add(odurnSHL8InPlaceByConst(f, bits, p->line, p->file));
  });
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeDivide8A(const Value& self, const Value& target, const Value& divisor, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, divisor);
  libraryUpdate8(e, x, divisor.operand(), routineOf(p), mathRegister(MathBlock::A, 1));
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeFieldDivide8(const Value& self, const Value& field, const Value& divisor, const pcodell_t* p) {
  // A quotient's sign needs no correction, so a field's division always keeps it.
  fieldThroughLibrary(self, field, divisor, p, mathRegister(MathBlock::A, 1), RemainderSign::Kept);
}

void shapeRemainder8A(const Value& self, const Value& target, const Value& divisor, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, divisor);
  libraryUpdate8(e, x, divisor.operand(), routineOf(p), mathRegister(MathBlock::Remainder, 1), signOf(p));
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeFieldRemainder8(const Value& self, const Value& field, const Value& divisor, const pcodell_t* p) {
  fieldThroughLibrary(self, field, divisor, p, mathRegister(MathBlock::Remainder, 1), signOf(p));
}

void shapeRemainderByConstant8A(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  libraryUpdate8(e, x, constantOf(k), routineOf(p), mathRegister(MathBlock::Remainder, 1),
                 negative(k) ? RemainderSign::Negated : RemainderSign::Kept);
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeClearRemainder8(const Value& self, const Value& target, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  // ANDing with 0 clears the byte in place.
  e.add(odurncop8A_Iconst(B_AND, x, 0, nullptr, p->line, p->file));
  // The node's value is recorded as the constant 0.
  self->ICNST.value = 0;
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeRemainderByPowerOfTwo8A(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  // k must be at least 2. For k = 8, MOVLW 7 and ANDWF leave x's low three bits.
  TC_ASSERT_IN("compiler/select/gendurn-arith-assign8", log2Of(k) > 0);
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  updateInPlace(e, x, [&](const FileByte& f) {
    e.MOVLW(static_cast<int32_t>(constantValue(k) - 1));
    e.wf(ANDWF, f, DEST_F);
  });
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeDivideBySignedUnit8(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  // k = 1 leaves x as it is and emits only the leaf's code. Any other k here is -1, which negates
  // x in place.
  if (!equals(k, 1)) {
    e.NEGF(readInPlace(e, x));
    writeBack(e, x);
  }
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeShiftRight8A(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const int32_t bits = log2Of(k);
  // bits of 0 (k = 1) asks the emitter for a shift by nothing.
  TC_ASSERT_IN("compiler/select/gendurn-arith-assign8", bits >= 0);
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  updateInPlace(e, x, [&](const FileByte& f) { e.add(odurnSHR8InPlaceByConst(f, bits, p->line, p->file)); });
  self.setCode(e.head());
  namesResult(self, x);
}

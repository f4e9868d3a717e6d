#include "compiler/select/muldivassign8shapes.h"

#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arithshapes.h"
#include "compiler/select/assign8common.h"
#include "compiler/select/guards.h"
#include "platform/assert.h"

namespace {

sym_t* routineOf(const pcodell_t* p) { return divisionRoutine(1, p->opcode == I_DIV8AS); }

// A byte in program memory is written back after an update in TABLAT.
void writeBack(OcodeSeq& e, const Operand& x) {
  if (x.is(Operand::Where::Tblptr)) e.TBLWT();
}

}  // namespace

void shapeDivide8A(const Value& self, const Value& target, const Value& divisor, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, divisor);
  libraryUpdate8(e, x, divisor.operand(), routineOf(p), mathRegister(MathBlock::A, 1));
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeFieldDivide8(const Value& self, const Value& field, const Value& divisor, const pcodell_t* p) {
  const Operand container = field.operand();
  const FieldBits bits = fieldBits(field);
  const Operand a = mathRegister(MathBlock::A, 1);
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, field, divisor);
  readField(e, container, bits);
  e.MOVWF(a.byte());
  loadByteInto(e, divisor.operand(), mathRegister(MathBlock::B, 1).byte());
  callLibrary(e, routineOf(p));
  writeField(e, container, bits, a);
  self.setCode(e.head());
}

void shapeDivideBySignedUnit8(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  if (!equals(k, 1)) {
    e.NEGF(readInPlace(e, x));
    writeBack(e, x);
  }
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeShiftRight8A(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const int32_t bits = log2Of(k);
  TC_ASSERT_IN("compiler/select/gendurn-arith-assign8", bits >= 0);
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  if (x.is(Operand::Where::Frame) && x.offsetInW()) {
    const FileByte scratch{INDF1sym};
    e.movff(slotInW(e, x.off()), scratch);
    e.add(odurnSHR8InPlaceByConst(scratch, bits, p->line, p->file));
    e.movff(scratch, slotInW(e, x.off()));
  } else {
    e.add(odurnSHR8InPlaceByConst(readInPlace(e, x), bits, p->line, p->file));
    writeBack(e, x);
  }
  self.setCode(e.head());
  namesResult(self, x);
}

#include "compiler/select/floatassignshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arithshapes.h"
#include "compiler/select/assign8common.h"

namespace {

constexpr int32_t kFloatBytes = 4;
// TBLPTRL, TBLPTRH and TBLPTRU.
constexpr int32_t kTablePointerBytes = 3;

sym_t* routineOf(const pcodell_t* p) {
  switch (p->opcode) {
    case I_SUBFA: return FPS32sym;
    case I_MULFA: return FPM32sym;
    case I_DIVFA: return FPD32sym;
  }
  return FPA32sym;
}

Operand argumentA() { return mathFloat(MathBlock::A); }
Operand argumentB() { return mathFloat(MathBlock::B); }

// x's bytes into `to`, the pointer left on x's last byte.
void readFloat(OcodeSeq& e, const Operand& x, const Operand& to) {
  const Walk walk(x, kFloatBytes, WalkEnd::Last);
  for (int32_t i = 0; i < kFloatBytes; ++i) e.movff(x.throughPointer() ? walk.read(e, i) : x.byte(i), to.byte(i));
}

// `from` back into x, behind a pointer from the last byte down to byte 0.
void writeFloat(OcodeSeq& e, const Operand& x, const Operand& from) {
  if (!x.throughPointer()) {
    for (int32_t i = 0; i < kFloatBytes; ++i) e.movff(from.byte(i), x.byte(i));
    return;
  }
  const bool table = x.is(Operand::Where::Tblptr);
  const PointerRegs r = table ? PointerRegs{} : pointerRegs(x);
  for (int32_t i = kFloatBytes - 1; i >= 0; --i) {
    if (!table) {
      e.movff(from.byte(i), {i > 0 ? r.postdec : r.indf});
      continue;
    }
    e.movff(from.byte(i), {TABLATsym});
    if (i > 0)
      e.TBLWTPOSTDEC();
    else
      e.TBLWT();
  }
}

// The call, with TBLPTR kept on the software stack around FPD32 when x is
// in program memory. The first MOVF POSTDEC1 only steps FSR1 back onto the
// last byte pushed, so FSR1 ends where it began.
void callFor(OcodeSeq& e, const Operand& x, const pcodell_t* p) {
  sym_t* routine = routineOf(p);
  const bool keepsTablePointer = routine == FPD32sym && x.is(Operand::Where::Tblptr);
  const Operand pointer = Operand::access(TBLPTRLsym);
  if (keepsTablePointer) e.add(odurnPush(pointer, kTablePointerBytes, e.line(), e.file()));
  callLibrary(e, routine);
  if (!keepsTablePointer) return;
  e.wf(MOVF, {POSTDEC1sym}, DEST_F);
  for (int32_t i = kTablePointerBytes - 1; i > 0; --i) e.movff({POSTDEC1sym}, pointer.byte(i));
  e.movff({INDF1sym}, pointer.byte(0));
}

void finish(const Value& self, OcodeSeq& e, const Operand& x, const pcodell_t* p) {
  callFor(e, x, p);
  writeFloat(e, x, argumentA());
  self.setCode(e.head());
  namesResult(self, x);
}

}  // namespace

void shapeFloatUpdate(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const Operand x = target.operand(), y = operand.operand(), a = argumentA(), b = argumentB();
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  readFloat(e, x, a);
  if (y != b)
    for (int32_t i = 0; i < kFloatBytes; ++i) e.movff(y.byte(i), b.byte(i));
  finish(self, e, x, p);
}

void shapeFloatUpdateByConstant(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const Operand x = target.operand(), b = argumentB();
  const gcnst_t c = constantOf(k).constant();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  // W keeps a byte for the next when they are equal.
  uint32_t previous = 0;
  for (int32_t i = 0; i < kFloatBytes; ++i) {
    uint32_t byte = 0;
    knownByte(c, i, byte);
    if (i == 0 || byte != previous) e.MOVLW(static_cast<int32_t>(byte));
    e.MOVWF(b.byte(i));
    previous = byte;
  }
  readFloat(e, x, argumentA());
  finish(self, e, x, p);
}

#include "compiler/select/floatshapes.h"

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-float.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/gendurntmp.h"
#include "compiler/back/olayer.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"
#include "compiler/select/arithshapes.h"
#include "compiler/select/callshapes.h"

using namespace arith16;

namespace {

using Where = Operand::Where;

constexpr int32_t kFloatBytes = 4;
constexpr uint32_t kIeeeOne = 0x3F800000;

Operand floatA() { return mathFloat(MathBlock::A); }
Operand floatB() { return mathFloat(MathBlock::B); }

bool increments(const pcodell_t* p) {
  switch (p->opcode) {
    case I_PREINCFRAM:
    case I_PSTINCFRAM:
    case I_PREINCFROM:
    case I_PSTINCFROM: return true;
  }
  return false;
}

bool isPost(const pcodell_t* p) {
  switch (p->opcode) {
    case I_PSTINCFRAM:
    case I_PSTDECFRAM:
    case I_PSTINCFROM:
    case I_PSTDECFROM: return true;
  }
  return false;
}

// The four bytes of x, at an address or in the frame, into the block at
// `to` (AARGB2 or BARGB2).
void copyIn(OcodeSeq& e, const Operand& x, const Operand& to) {
  for (int32_t i = 0; i < kFloatBytes; ++i) e.movff(reach(e, x, i), to.byte(i));
}

// A's four bytes into x.
void copyOut(OcodeSeq& e, const Operand& x) {
  const Operand a = floatA();
  for (int32_t i = 0; i < kFloatBytes; ++i) e.movff(a.byte(i), reach(e, x, i));
}

void call(OcodeSeq& e, sym_t* routine) { e.add(odurnCallCMATHdurn(routine, e.line(), e.file())); }

void oneIntoB(OcodeSeq& e) { e.add(odurnMovLiteralFloat(floatB(), kIeeeOne, e.line(), e.file())); }

// A destination in the library's registers would be overwritten by the
// call or read as the new value is stored.
bool inLibrary(const Operand& d) { return d.inData() && odurnIsMathByte(d.sym()); }

}  // namespace

void shapeFloatStep(const Value& self, const Value& object, const pcodell_t* p) {
  sym_t* routine = increments(p) ? FPA32sym : FPS32sym;
  const Operand a = floatA();
  Operand x = object;
  OcodeSeq e(p->line, p->file);
  // The object at frame offset 0, as a statement, through FSR0.
  if (x.is(Where::Frame0) && !self.inDestination()) {
    pointFsr0AtFrame(e);
    x = Operand::fsr0();
  }
  if (x.is(Where::Fsr0)) {
    // Read upward to the top byte, written back downward; FSR0 ends a
    // byte below the object.
    const Walk walk(x, kFloatBytes, WalkEnd::Last);
    for (int32_t i = 0; i < kFloatBytes; ++i) e.movff(walk.read(e, i), a.byte(i));
    oneIntoB(e);
    call(e, routine);
    for (int32_t i = kFloatBytes - 1; i >= 0; --i) e.movff(a.byte(i), {POSTDEC0sym});
    finish(self, object.code(), e);
    return;
  }
  copyIn(e, x, a);
  oneIntoB(e);
  call(e, routine);
  if (self.inDestination() && isPost(p)) {
    // The object still holds the old value.
    const Operand d = self;
    const Operand old = inLibrary(d) ? floatB() : d;
    copyIn(e, x, old);
    copyOut(e, x);
    if (old != d) e.add(odurnMOVLong(kFloatBytes, d, old, p->line, p->file));
  } else {
    copyOut(e, x);
  }
  finish(self, object.code(), e);
}

// The back end's sequences refuse a library register for the old value,
// which the call may change: such a destination takes it from a
// temporary.
void shapeFloatStepRom(const Value& self, const Value& object, const pcodell_t* p) {
  const bool up = increments(p);
  OcodeSeq e(p->line, p->file);
  if (!isPost(p)) {
    e.add(up ? odurnPreIncROMFloat(p->line, p->file) : odurnPreDecROMFloat(p->line, p->file));
  } else {
    const Operand d = self;
    const Operand old =
        inLibrary(d) ? Operand::access(tmp_get_sym(), static_cast<int32_t>(tmp_alloc(kFloatBytes))) : d;
    e.add(up ? odurnPstIncROMFloat(old, p->line, p->file) : odurnPstDecROMFloat(old, p->line, p->file));
    if (old != d) e.add(odurnMOVLong(kFloatBytes, d, old, p->line, p->file));
  }
  finish(self, object.code(), e);
}

void shapeFloatOperation(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  sym_t* routine = FPA32sym;  // I_copF adds, whatever its cop says
  switch (p->opcode) {
    case I_SUBF: routine = FPS32sym; break;
    case I_MULF: routine = FPM32sym; break;
    case I_DIVF: routine = FPD32sym; break;
  }
  const Operand a = floatA(), b = floatB();
  const Operand left = x, right = y;
  OcodeSeq e(p->line, p->file);
  if (left != a) copyIn(e, left, a);
  if (right != b) copyIn(e, right, b);
  call(e, routine);
  if (self.inDestination()) e.add(odurnMOVLong(kFloatBytes, self, a, p->line, p->file));
  finish(self, kidsCode({&x, &y}), e);
}

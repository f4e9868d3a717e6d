#include "compiler/select/incdec16shapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"

using namespace arith16;

namespace {

using Where = Operand::Where;


// What an increment or decrement node asks: the direction, whether the
// value wanted is the old one, and the step's bytes.
struct Step {
  bool up;
  bool post;
  uint32_t step;
  int32_t low() const { return static_cast<int32_t>(step & kByteMask); }
  int32_t high() const { return static_cast<int32_t>(step >> 8 & kByteMask); }
  InstType by1() const { return up ? INCF : DECF; }
  InstType first() const { return up ? ADDWF : SUBWF; }
  InstType next() const { return up ? ADDWFC : SUBWFB; }
};

Step stepOf(const pcodell_t* p) {
  Step s{};
  switch (p->opcode) {
    case I_PREINC16RAM:
    case I_PREINC16ROM: s.up = true; break;
    case I_PSTINC16RAM:
    case I_PSTINC16ROM: s.up = s.post = true; break;
    case I_PSTDEC16RAM:
    case I_PSTDEC16ROM: s.post = true; break;
  }
  s.step = static_cast<uint32_t>(p->data.expr.step);
  return s;
}

// The low byte by the step's low byte (INCF or DECF for 1) into lowByte,
// then the high byte by the step's high byte with the carry into
// highByte.
void change(OcodeSeq& e, const Step& s, bool byOne, const FileByte& lowByte, const FileByte& highByte) {
  if (byOne) {
    e.wf(s.by1(), lowByte, DEST_F);
  } else {
    e.MOVLW(s.low());
    e.wf(s.first(), lowByte, DEST_F);
  }
  e.MOVLW(s.high());
  e.wf(s.next(), highByte, DEST_F);
}

}  // namespace

// An object at an address: the old value wanted is copied out first; the
// new value is the object itself.
void shapeStep16(const Value& self, const Value& object, const pcodell_t* p) {
  const Step s = stepOf(p);
  const Operand x = object;
  OcodeSeq e(p->line, p->file);
  selectBank(e, x);
  if (self.inDestination()) copyWord(e, x, self);
  change(e, s, s.low() == 1, x.byte(kLow), x.byte(kHigh));
  if (!self.inDestination()) self.holds(x);
  finish(self, object.code(), e);
}

// Through FSR0, which the object's code points at its low byte. The
// statements leave FSR0 on the high byte; the values bring it back to the
// low byte. A value wanted in FSR0 itself waits in PRODL and PRODH until the
// object is done with.
void shapeStepThroughFsr016(const Value& self, const Value& object, const pcodell_t* p) {
  const Step s = stepOf(p);
  const bool value = self.inDestination();
  const Operand d = self;
  const Parking out(d, value && d.isPointerRegister(Where::Fsr0));
  OcodeSeq e(p->line, p->file);
  auto copyOut = [&] {
    e.movff(FileByte{POSTINC0sym}, out.byte(kLow));
    e.movff(FileByte{POSTDEC0sym}, out.byte(kHigh));
  };
  if (value && s.post) copyOut();
  change(e, s, s.low() == 1, FileByte{POSTINC0sym}, FileByte{value && !s.post ? POSTDEC0sym : INDF0sym});
  if (value && !s.post) copyOut();
  for (int32_t i = 0; i < kWordBytes; ++i) out.land(e, i);
  finish(self, object.code(), e);
}

// A frame slot, by a step of 1: the high byte changes only when the low
// byte carried (or borrowed). One offset load serves every access of the
// low byte.
void shapeStepFrame16(const Value& self, const Value& object, const pcodell_t* p) {
  const Step s = stepOf(p);
  const Operand x = object;
  const Operand d = self;
  const bool value = self.inDestination();
  OcodeSeq e(p->line, p->file);
  const FileByte low = reach(e, x, kLow);
  if (value && s.post) e.movff(low, d.byte(kLow));
  e.wf(s.by1(), low, DEST_F);
  if (value && !s.post) e.movff(low, d.byte(kLow));
  const FileByte high = byteInW(e, x, kHigh);
  if (value && s.post) e.movff(high, d.byte(kHigh));
  e.add(s.up ? objBNCLiteral(kOverOneWord, p->line, p->file) : objBCLiteral(kOverOneWord, p->line, p->file));
  e.wf(s.by1(), high, DEST_F);
  if (value && !s.post) e.movff(high, d.byte(kHigh));
  finish(self, object.code(), e);
}

// Program memory through TBLPTR: each byte read into TABLAT, changed there
// and written back, TBLPTR stepping to the high byte. A value wanted in
// TBLPTR itself waits in PRODL (and PRODH) until the last table access.
void shapeStepRom16(const Value& self, const Value& object, const pcodell_t* p) {
  const Step s = stepOf(p);
  const bool value = self.inDestination();
  const Operand d = self;
  const Parking out(d, value && d.isPointerRegister(Where::Tblptr));
  const FileByte tablat{TABLATsym};
  OcodeSeq e(p->line, p->file);
  e.TBLRD();
  if (value && s.post) e.movff(tablat, out.byte(kLow));
  if (s.step == 1) {
    e.wf(s.by1(), tablat, DEST_F);
  } else {
    e.MOVLW(s.low());
    e.wf(s.first(), tablat, DEST_F);
  }
  e.TBLWTPOSTINC();
  if (value && !s.post) e.movff(tablat, out.byte(kLow));
  e.TBLRD();
  if (value && s.post) e.movff(tablat, out.byte(kHigh));
  e.MOVLW(s.high());
  e.wf(s.next(), tablat, DEST_F);
  e.TBLWT();
  out.land(e, kLow);
  if (s.post) out.land(e, kHigh);
  if (value && !s.post) e.movff(tablat, d.byte(kHigh));
  finish(self, object.code(), e);
}

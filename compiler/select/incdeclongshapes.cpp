#include "compiler/select/incdeclongshapes.h"

#include "compiler/back/gendurn-bytestep.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/copcodes.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"

using namespace arith16;

namespace {

using Where = Operand::Where;

constexpr int32_t kLongBytes = 4;

// What an increment or decrement node asks, and the arithmetic of each
// byte in turn.
class LongStep {
 public:
  explicit LongStep(const pcodell_t* p) {
    switch (p->opcode) {
      case I_PREINC24RAM:
      case I_PREINC24ROM:
      case I_PREINC32RAM:
      case I_PREINC32ROM: up_ = true; break;
      case I_PSTINC24RAM:
      case I_PSTINC24ROM:
      case I_PSTINC32RAM:
      case I_PSTINC32ROM: up_ = post_ = true; break;
      case I_PSTDEC24RAM:
      case I_PSTDEC24ROM:
      case I_PSTDEC32RAM:
      case I_PSTDEC32ROM: post_ = true; break;
    }
    switch (p->opcode) {
      case I_PREINC32RAM:
      case I_PREINC32ROM:
      case I_PSTINC32RAM:
      case I_PSTINC32ROM:
      case I_PREDEC32RAM:
      case I_PREDEC32ROM:
      case I_PSTDEC32RAM:
      case I_PSTDEC32ROM:
        n_ = kLongBytes;
        step_ = 1;
        break;
      default:
        n_ = 3;
        step_ = static_cast<uint32_t>(p->data.expr.step);
    }
  }

  int32_t bytes() const { return n_; }
  bool post() const { return post_; }
  bool last(int32_t i) const { return i == n_ - 1; }
  // A 32-bit step leaves a pointer on the object's last byte.
  bool staysOnLast(int32_t i) const { return n_ == kLongBytes && last(i); }

  // Byte i's arithmetic, in turn from byte 0.
  byte_step_t next(int32_t i) {
    const uint32_t b = step_ >> (8 * i) & kByteMask;
    return up_ ? odurnCopByteStep(B_ADD, b, pending_) : odurnSubByteStep(b, pending_);
  }

  // The arithmetic on f. At 24 bits each literal is loaded before its
  // instruction; at 32 bits the upper bytes' 0 is loaded once.
  void apply(OcodeSeq& e, const byte_step_t& s, const FileByte& f) {
    if (s.form == byte_step_t::THROUGH_W && !(n_ == kLongBytes && wHolds_ == s.value)) {
      e.MOVLW(s.value);
      wHolds_ = s.value;
    }
    e.inst(s.make(f));
  }

 private:
  bool up_ = false, post_ = false;
  int32_t n_ = 0;
  uint32_t step_ = 0;
  bool pending_ = false;
  int32_t wHolds_ = -1;
};

bool skipped(const byte_step_t& s) { return s.form == byte_step_t::SKIP; }

}  // namespace

void shapeStepLong(const Value& self, const Value& object, const pcodell_t* p) {
  LongStep s(p);
  const Operand x = object;
  const Operand d = self;
  const bool value = self.inDestination();
  OcodeSeq e(p->line, p->file);
  selectBank(e, x);
  for (int32_t i = 0; i < s.bytes(); ++i) {
    const byte_step_t b = s.next(i);
    if (value && s.post()) e.movff(x.byte(i), d.byte(i));
    if (!skipped(b)) s.apply(e, b, x.byte(i));
    if (value && !s.post()) e.movff(x.byte(i), d.byte(i));
  }
  if (!value) self.holds(x);
  finish(self, object.code(), e);
}

// Byte i is INDF0 while a copy's MOVFF POSTINC0 is still to step FSR0.
void shapeStepLongThroughFsr0(const Value& self, const Value& object, const pcodell_t* p) {
  LongStep s(p);
  const Operand d = self;
  const bool value = self.inDestination();
  const FileByte indf0{INDF0sym}, postinc0{POSTINC0sym};
  OcodeSeq e(p->line, p->file);
  for (int32_t i = 0; i < s.bytes(); ++i) {
    const byte_step_t b = s.next(i);
    const FileByte stepping = value && s.staysOnLast(i) ? indf0 : postinc0;
    if (!value) {
      if (skipped(b))
        e.wf(MOVF, postinc0, DEST_F);
      else
        s.apply(e, b, postinc0);
    } else if (skipped(b)) {
      e.movff(stepping, d.byte(i));
    } else if (s.post()) {
      e.movff(indf0, d.byte(i));
      s.apply(e, b, stepping);
    } else {
      s.apply(e, b, indf0);
      e.movff(stepping, d.byte(i));
    }
  }
  finish(self, object.code(), e);
}

// A value wanted in TBLPTR itself would move the table pointer under the
// writes still to come: its bytes wait in PRODL, PRODH and INDF1 and go to
// TBLPTR after the last write.
void shapeStepLongRom(const Value& self, const Value& object, const pcodell_t* p) {
  LongStep s(p);
  const Operand d = self;
  const bool value = self.inDestination();
  const bool parked = value && d.isPointerRegister(Operand::Where::Tblptr);
  const FileByte tablat{TABLATsym};
  auto out = [&](int32_t i) -> FileByte {
    if (!parked) return d.byte(i);
    return s.last(i) ? FileByte{INDF1sym} : FileByte{PRODLsym, i};
  };
  OcodeSeq e(p->line, p->file);
  for (int32_t i = 0; i < s.bytes(); ++i) {
    const byte_step_t b = s.next(i);
    if (skipped(b)) {
      e.TBLRDPOSTINC();
      if (value) e.movff(tablat, out(i));
      continue;
    }
    e.TBLRD();
    if (value && s.post()) e.movff(tablat, out(i));
    s.apply(e, b, tablat);
    if (value && !s.post()) e.movff(tablat, out(i));
    if (s.staysOnLast(i))
      e.TBLWT();
    else
      e.TBLWTPOSTINC();
  }
  if (parked)
    for (int32_t i = s.bytes() - 1; i >= 0; --i) e.movff(out(i), d.byte(i));
  finish(self, object.code(), e);
}

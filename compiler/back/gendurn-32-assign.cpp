// 24- and 32-bit compound assignment byte by byte: x op= y, x -= y,
// x op= c, x -= c, each new byte of x also copied to R when asked.
#include "compiler/back/gendurn-32-assign.h"

#include "compiler/back/gendurn-32-place.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn-bytestep.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

using Place = LongLocation;

uint32_t s_byte_of(int32_t c, int32_t i) { return static_cast<uint32_t>(c) >> (8 * i) & 0xFF; }

// x with its copy R, byte by byte from the lowest.
struct InPlace {
  Place x;
  Place r;  // r.sym null: no copy

  InPlace(const Place& target, sym_t* rsym, int32_t roff, int32_t ra)
      : x(target), r{rsym == target.sym && roff == target.off ? nullptr : rsym, roff, ra} {
    TC_ASSERT(x.kind() != LongOperand::FRAME);
  }
  bool copies() const { return r.sym != nullptr; }

  // The new byte i of x into R.
  void copy(OcodeSeq& e, int32_t i) const {
    if (!copies()) return;
    switch (x.kind()) {
      case LongOperand::FSR0: e.movff(POSTINC0sym, 0, r.sym, r.off + i); break;
      case LongOperand::ROM: e.movff(TABLATsym, 0, r.sym, r.off + i); break;
      default: e.movff(x.sym, x.off + i, r.sym, r.off + i); break;
    }
  }

  // Byte i is left as it is: a pointer still steps over it, and R gets it.
  void keep(OcodeSeq& e, int32_t i) const {
    switch (x.kind()) {
      case LongOperand::FSR0:
        if (!copies()) e.wf(MOVF, POSTINC0sym, 0, DEST_F);
        break;
      case LongOperand::ROM: e.TBLRDPOSTINC(); break;
      default: break;
    }
    copy(e, i);
  }

  // The step on byte i, where x lies. Through FSR0 the byte is INDF0 while
  // the copy's MOVFF POSTINC0 is to step FSR0, else POSTINC0. A byte that
  // is set or cleared whole gives R the same SETF or CLRF first.
  void apply(OcodeSeq& e, const byte_step_t& step, int32_t i) const {
    if (step.form == byte_step_t::SKIP) return keep(e, i);
    const bool whole = !step.reads();
    if (whole && copies()) {
      if (r.a == BANKED) e.BANKSEL(r.sym, r.off);
      e.inst(step.make(r.sym, r.off + i, r.a));
    }
    if (step.form == byte_step_t::THROUGH_W) e.MOVLW(step.value);
    switch (x.kind()) {
      case LongOperand::FSR0: e.inst(step.make(copies() && !whole ? INDF0sym : POSTINC0sym, 0, ACCESS)); break;
      case LongOperand::ROM:
        if (step.reads()) e.TBLRD();
        e.inst(step.make(TABLATsym, 0, ACCESS));
        e.TBLWTPOSTINC();
        break;
      default:
        if (x.a == BANKED) e.BANKSEL(x.sym, x.off);
        e.inst(step.make(x.sym, x.off + i, x.a));
        break;
    }
    if (!whole) copy(e, i);
  }

  // Steps over bytes that nothing follows are of no use.
  ocode_t* trimmed(ocode_t* list) const {
    if (x.kind() == LongOperand::FSR0) return odurnRemoveTrailingPOSTINCs(list, nullptr);
    if (x.kind() == LongOperand::ROM) return odurnRemoveTrailingTBLRDPOSTINCs(list, nullptr);
    return list;
  }
};

// W = byte i of y. A static x lets y be read through FSR0 or TBLPTR.
void s_load_y(OcodeSeq& e, const Place& x, const Place& y, int32_t i) {
  if (y.kind() == LongOperand::FSR0 || y.kind() == LongOperand::ROM) {
    TC_ASSERT(x.kind() == LongOperand::STATIC);
    odurnLongToW(e, MOVF, odurnLongByte(e, y, i, LongBank::NONE));
  } else {
    e.add(odurnLoadW(y.sym, y.off + i, y.a, e.line(), e.file()));
  }
}

// x (first, next)= y: the two instructions of a cop or of a subtraction.
ocode_t* s_assign(InstType first, InstType next, int32_t n, const InPlace& target, const Place& y, int32_t line,
                  const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) {
    s_load_y(e, target.x, y, i);
    target.apply(e, {byte_step_t::FILE, i == 0 ? first : next, 0}, i);
  }
  return e.head();
}

template <typename Step>
ocode_t* s_assign_constant(int32_t n, const InPlace& target, int32_t c, Step step_of, int32_t line,
                           const char* file) {
  OcodeSeq e(line, file);
  bool pending = false;
  for (int32_t i = 0; i < n; ++i) target.apply(e, step_of(s_byte_of(c, i), pending), i);
  return target.trimmed(e.head());
}

}  // namespace

ocode_t* odurncopLongA(int32_t cop, int32_t n, sym_t* rsym, int32_t roff, sym_t* xsym, int32_t xoff, int32_t xa,
                       sym_t* ysym, int32_t yoff, int32_t ya, int32_t line, const char* file) {
  const cop_insts_t& insts = cop_insts(cop);
  return s_assign(insts.first, insts.next, n, InPlace({xsym, xoff, xa}, rsym, roff, ACCESS), {ysym, yoff, ya}, line,
                  file);
}

ocode_t* odurnSUBLongA(int32_t n, sym_t* rsym, int32_t roff, sym_t* xsym, int32_t xoff, int32_t xa, sym_t* ysym,
                       int32_t yoff, int32_t ya, int32_t line, const char* file) {
  return s_assign(SUBWF, SUBWFB, n, InPlace({xsym, xoff, xa}, rsym, roff, ACCESS), {ysym, yoff, ya}, line, file);
}

ocode_t* odurncopLongA_Iconst(int32_t cop, int32_t n, sym_t* rsym, int32_t roff, int32_t ra, sym_t* xsym,
                              int32_t xoff, int32_t xa, int32_t c, int32_t line, const char* file) {
  assert_cop(cop);
  return s_assign_constant(n, InPlace({xsym, xoff, xa}, rsym, roff, ra), c,
                           [cop](uint32_t b, bool& pending) { return odurnCopByteStep(cop, b, pending); }, line,
                           file);
}

ocode_t* odurnSUBLongA_Iconst(int32_t n, sym_t* rsym, int32_t roff, sym_t* xsym, int32_t xoff, int32_t xa, int32_t c,
                              int32_t line, const char* file) {
  return s_assign_constant(n, InPlace({xsym, xoff, xa}, rsym, roff, ACCESS), c, odurnSubByteStep, line, file);
}

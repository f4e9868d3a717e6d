// 24- and 32-bit compound assignment byte by byte: x op= y, x -= y,
// x op= c, x -= c, each new byte of x also copied to R when asked.
#include "compiler/back/gendurn-32-assign.h"

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn-bytestep.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

uint32_t s_byte_of(int32_t c, int32_t i) { return static_cast<uint32_t>(c) >> (8 * i) & 0xFF; }

// x of n bytes with its copy R, byte by byte from the lowest. An R that is
// the pointer register x is reached through (TBLPTR for x in program
// memory) takes its bytes after x's last access: the lower ones wait in
// PRODL and PRODH.
struct InPlace {
  Operand x;
  Operand r;  // none: no copy
  int32_t n;
  Parking park;

  InPlace(const Operand& target, const Operand& copy, int32_t bytes)
      : x(target),
        r(copy.inData() && copy.sym() == target.sym() && copy.off() == target.off() ? Operand() : copy),
        n(bytes),
        park(r, r.isPointerOf(target)) {
    TC_ASSERT(x.inData() || x.throughPointer());
    TC_ASSERT(!park.parks() || n <= kTablePointerBytes);
  }
  bool copies() const { return !r.is(Operand::Where::None); }

  // The new byte i of x into R.
  void copy(OcodeSeq& e, int32_t i) const {
    if (!copies()) return;
    if (x.is(Operand::Where::Fsr0))
      e.movff({POSTINC0sym}, park.byteOf(i, n));
    else if (x.is(Operand::Where::Tblptr))
      e.movff({TABLATsym}, park.byteOf(i, n));
    else
      e.movff(x.byte(i), r.byte(i));
    park.landAfter(e, i, n);
  }

  // Byte i is left as it is: a pointer still steps over it, and R gets it.
  void keep(OcodeSeq& e, int32_t i) const {
    if (x.is(Operand::Where::Fsr0) && !copies()) e.wf(MOVF, POSTINC0sym, 0, DEST_F);
    if (x.is(Operand::Where::Tblptr)) e.TBLRDPOSTINC();
    copy(e, i);
  }

  // The step on byte i, where x lies. Through FSR0 the byte is INDF0 while
  // the copy's MOVFF POSTINC0 is to step FSR0, else POSTINC0. A byte that
  // is set or cleared whole gives R the same SETF or CLRF first.
  void apply(OcodeSeq& e, const byte_step_t& step, int32_t i) const {
    if (step.form == byte_step_t::SKIP) return keep(e, i);
    const bool whole = !step.reads();
    if (whole && copies() && !park.parks()) {
      selectBank(e, r);
      e.inst(step.make(r.byte(i)));
    }
    if (step.form == byte_step_t::THROUGH_W) e.MOVLW(step.value);
    if (x.is(Operand::Where::Fsr0)) {
      e.inst(step.make({copies() && !whole ? INDF0sym : POSTINC0sym}));
    } else if (x.is(Operand::Where::Tblptr)) {
      if (step.reads()) e.TBLRD();
      e.inst(step.make({TABLATsym}));
      e.TBLWTPOSTINC();
    } else {
      selectBank(e, x);
      e.inst(step.make(x.byte(i)));
    }
    if (whole && park.parks()) {
      e.inst(step.make(park.byteOf(i, n)));
      park.landAfter(e, i, n);
    }
    if (!whole) copy(e, i);
  }

  // Steps over bytes that nothing follows are of no use.
  ocode_t* trimmed(ocode_t* list) const {
    if (x.is(Operand::Where::Fsr0)) return odurnRemoveTrailingPOSTINCs(list, nullptr);
    if (x.is(Operand::Where::Tblptr)) return odurnRemoveTrailingTBLRDPOSTINCs(list, nullptr);
    return list;
  }
};

// W = byte i of y. A static x lets y be read through FSR0 or TBLPTR.
void s_load_y(OcodeSeq& e, const Operand& x, const Operand& y, int32_t i) {
  if (y.throughPointer()) {
    TC_ASSERT(x.inData());
    e.wf(MOVF, readUp(e, y, i), DEST_W);
  } else {
    e.add(odurnLoadW(y.at(i), e.line(), e.file()));
  }
}

// x (first, next)= y: the two instructions of a cop or of a subtraction.
ocode_t* s_assign(InstType first, InstType next, int32_t n, const InPlace& target, const Operand& y, int32_t line,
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

// R's stores by MOVFF take no bank: its access bit serves only the bytes it
// gets by SETF or CLRF, which the constant forms take from the caller.
Operand s_unbanked(const Operand& r) { return r.inData() ? Operand::access(r.sym(), r.off()) : r; }

}  // namespace

ocode_t* odurncopLongA(int32_t cop, int32_t n, const Operand& r, const Operand& x, const Operand& y, int32_t line,
                       const char* file) {
  const cop_insts_t& insts = cop_insts(cop);
  return s_assign(insts.first, insts.next, n, InPlace(x, s_unbanked(r), n), y, line, file);
}

ocode_t* odurnSUBLongA(int32_t n, const Operand& r, const Operand& x, const Operand& y, int32_t line,
                       const char* file) {
  return s_assign(SUBWF, SUBWFB, n, InPlace(x, s_unbanked(r), n), y, line, file);
}

ocode_t* odurncopLongA_Iconst(int32_t cop, int32_t n, const Operand& r, const Operand& x, int32_t c, int32_t line,
                              const char* file) {
  assert_cop(cop);
  return s_assign_constant(n, InPlace(x, r, n), c,
                           [cop](uint32_t b, bool& pending) { return odurnCopByteStep(cop, b, pending); }, line,
                           file);
}

ocode_t* odurnSUBLongA_Iconst(int32_t n, const Operand& r, const Operand& x, int32_t c, int32_t line,
                              const char* file) {
  return s_assign_constant(n, InPlace(x, s_unbanked(r), n), c, odurnSubByteStep, line, file);
}

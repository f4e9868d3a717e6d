// 16-bit compound assignment in place: x op= y, x -= y, x op= k, x -= k.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-bytestep.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"

namespace {

// x (first, next)= y byte by byte, the two instructions those of a cop or
// of a subtraction. Through FSR0 or TBLPTR x's pointer ends where it
// started; y through a pointer (with a static x) is read upward. A banked
// y's bank is selected before each byte it gives, a banked x's before
// each byte it takes.
ocode_t* s_assign(InstType first, InstType next, const Operand& x, const Operand& y, int32_t line,
                  const char* file) {
  OcodeSeq e(line, file);
  const Walk to(x, 2, WalkEnd::Start), from(y, 2, WalkEnd::Past);
  for (int32_t j = 0; j <= kHighByte; ++j) {
    if (y.throughPointer()) {
      e.wf(MOVF, from.read(e, j), DEST_W);
    } else {
      // Through a pointer x, y's bank is selected once, before its low byte.
      if (j == 0 || !x.throughPointer()) selectBank(e, y);
      e.wf(MOVF, y.byte(j), DEST_W);
    }
    const InstType op = j == 0 ? first : next;
    if (x.is(Operand::Where::Tblptr)) {
      e.TBLRD();
      e.wf(op, {TABLATsym}, DEST_F);
      to.written(e, j);
    } else if (x.is(Operand::Where::Fsr0)) {
      e.wf(op, to.write(j), DEST_F);
    } else {
      selectBank(e, x);
      e.wf(op, x.byte(j), DEST_F);
    }
  }
  return e.head();
}

// Byte j of x gets the step, placed where x lies; a skipped byte still
// steps FSR0 or TBLPTR so that the pointer ends where it started.
void s_place(OcodeSeq& e, const byte_step_t& step, int32_t j, const Operand& x) {
  const Walk walk(x, 2, WalkEnd::Start);
  if (step.form == byte_step_t::SKIP) {
    if (x.is(Operand::Where::Fsr0)) e.wf(MOVF, walk.write(j), DEST_F);
    if (x.is(Operand::Where::Tblptr)) walk.read(e, j);
    return;
  }
  // The literal comes before the bank selection or the table read.
  if (step.form == byte_step_t::THROUGH_W) e.MOVLW(step.value);
  if (x.is(Operand::Where::Fsr0)) {
    e.inst(step.make(walk.write(j)));
  } else if (x.is(Operand::Where::Tblptr)) {
    if (step.reads()) e.TBLRD();
    e.inst(step.make({TABLATsym}));
    walk.written(e, j);
  } else {
    selectBank(e, x);
    e.inst(step.make(x.byte(j)));
  }
}

}  // namespace

ocode_t* odurncop16A(int32_t cop, const Operand& x, const Operand& y, int32_t line, const char* file) {
  const cop_insts_t& insts = cop_insts(cop);
  return s_assign(insts.first, insts.next, x, y, line, file);
}

ocode_t* odurnSUB16A(const Operand& x, const Operand& y, int32_t line, const char* file) {
  return s_assign(SUBWF, SUBWFB, x, y, line, file);
}

ocode_t* odurncop16A_Iconst(int32_t cop, const Operand& x, int32_t k, int32_t line, const char* file) {
  assert_cop(cop);
  const uint32_t word = static_cast<uint32_t>(k) & kWordMask;
  if ((cop != B_AND && word == 0) || (cop == B_AND && word == kWordMask)) return nullptr;
  OcodeSeq e(line, file);
  bool carry = false;
  for (int32_t j = 0; j <= kHighByte; ++j) {
    const byte_step_t step = odurnCopByteStep(cop, (word >> (8 * j)) & kByteMask, carry);
    s_place(e, step, j, x);
  }
  return e.head();
}

ocode_t* odurnSUB16A_Iconst(const Operand& x, int32_t k, int32_t line, const char* file) {
  const uint32_t word = static_cast<uint32_t>(k) & kWordMask;
  if (word == 0) return nullptr;
  OcodeSeq e(line, file);
  bool borrow = false;
  for (int32_t j = 0; j <= kHighByte; ++j) {
    const byte_step_t step = odurnSubByteStep((word >> (8 * j)) & kByteMask, borrow);
    s_place(e, step, j, x);
  }
  return e.head();
}

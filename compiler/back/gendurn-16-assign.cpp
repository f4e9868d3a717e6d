// 16-bit compound assignment in place: x op= y, x -= y, x op= k, x -= k.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-8-place.h"
#include "compiler/back/gendurn-bytestep.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"

namespace {

// MOVF y+yoff+j into W, its bank selected (always for the base offset).
void s_load_y_byte(OcodeSeq& e, sym_t* y, int32_t yoff, uint8_t ybanked, int32_t j, bool select) {
  if (select) banksel_if(e, y, yoff, ybanked);
  e.wf(MOVF, y, yoff + j, DEST_W, access_bit(ybanked));
}

// x (first, next)= y, the two instructions those of a cop or of a
// subtraction.
ocode_t* s_assign(InstType first, InstType next, sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* y, int32_t yoff,
                  uint8_t ybanked, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (x == INDF0sym) {
    s_load_y_byte(e, y, yoff, ybanked, 0, true);
    e.wf(first, POSTINC0sym, 0, DEST_F);
    s_load_y_byte(e, y, yoff, ybanked, kHighByte, false);
    e.wf(next, POSTDEC0sym, 0, DEST_F);
  } else if (x == tblptr_deref()) {
    s_load_y_byte(e, y, yoff, ybanked, 0, true);
    e.TBLRD();
    e.wf(first, TABLATsym, 0, DEST_F);
    e.TBLWTPOSTINC();
    s_load_y_byte(e, y, yoff, ybanked, kHighByte, false);
    e.TBLRD();
    e.wf(next, TABLATsym, 0, DEST_F);
    e.TBLWTPOSTDEC();
  } else {
    for (int32_t j = 0; j <= kHighByte; ++j) {
      if (y == INDF0sym) {
        e.wf(MOVF, POSTINC0sym, 0, DEST_W);
      } else if (y == tblptr_deref()) {
        e.TBLRDPOSTINC();
        e.wf(MOVF, TABLATsym, 0, DEST_W);
      } else {
        s_load_y_byte(e, y, yoff, ybanked, j, true);
      }
      banksel_if(e, x, xoff, xbanked);
      e.wf(j == 0 ? first : next, x, xoff + j, DEST_F, access_bit(xbanked));
    }
  }
  return e.head();
}

// Byte j of x gets the step, placed where x lies; a skipped byte still
// steps FSR0 or TBLPTR so that the pointer ends where it started.
void s_place(OcodeSeq& e, const byte_step_t& step, int32_t j, sym_t* x, int32_t xoff, uint8_t xbanked) {
  const bool low = j == 0;
  if (step.form == byte_step_t::SKIP) {
    if (x == INDF0sym) e.wf(MOVF, low ? POSTINC0sym : POSTDEC0sym, 0, DEST_F);
    if (x == tblptr_deref()) e.inst(low ? idurn_TBLRDPOSTINC() : idurn_TBLRDPOSTDEC());
    return;
  }
  // The literal comes before the bank selection or the table read.
  if (step.form == byte_step_t::THROUGH_W) e.MOVLW(step.value);
  if (x == INDF0sym) {
    e.inst(step.make(low ? POSTINC0sym : POSTDEC0sym, 0, ACCESS));
  } else if (x == tblptr_deref()) {
    if (step.reads()) e.TBLRD();
    e.inst(step.make(TABLATsym, 0, ACCESS));
    e.inst(low ? idurn_TBLWTPOSTINC() : idurn_TBLWTPOSTDEC());
  } else {
    banksel_if(e, x, xoff, xbanked);
    e.inst(step.make(x, xoff + j, access_bit(xbanked)));
  }
}

}  // namespace

ocode_t* odurncop16A(int32_t cop, sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* y, int32_t yoff, uint8_t ybanked,
                     int32_t line, const char* file) {
  const cop_insts_t& insts = cop_insts(cop);
  return s_assign(insts.first, insts.next, x, xoff, xbanked, y, yoff, ybanked, line, file);
}

ocode_t* odurnSUB16A(sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* y, int32_t yoff, uint8_t ybanked, int32_t line,
                     const char* file) {
  return s_assign(SUBWF, SUBWFB, x, xoff, xbanked, y, yoff, ybanked, line, file);
}

ocode_t* odurncop16A_Iconst(int32_t cop, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line,
                            const char* file) {
  assert_cop(cop);
  const uint32_t word = static_cast<uint32_t>(k) & kWordMask;
  if ((cop != B_AND && word == 0) || (cop == B_AND && word == kWordMask)) return nullptr;
  OcodeSeq e(line, file);
  bool carry = false;
  for (int32_t j = 0; j <= kHighByte; ++j) {
    const byte_step_t step = odurnCopByteStep(cop, (word >> (8 * j)) & kByteMask, carry);
    s_place(e, step, j, x, xoff, xbanked);
  }
  return e.head();
}

ocode_t* odurnSUB16A_Iconst(sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line, const char* file) {
  const uint32_t word = static_cast<uint32_t>(k) & kWordMask;
  if (word == 0) return nullptr;
  OcodeSeq e(line, file);
  bool borrow = false;
  for (int32_t j = 0; j <= kHighByte; ++j) {
    const byte_step_t step = odurnSubByteStep((word >> (8 * j)) & kByteMask, borrow);
    s_place(e, step, j, x, xoff, xbanked);
  }
  return e.head();
}

// 16-bit multiplication, division and remainder: open-coded partial
// products on the 8x8 multiplier, the math library's FXM1616U, FXD1616S
// and FXD1616U, and shifts, masks, negation and stores for the constants
// that allow them.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-8-place.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"

namespace {

constexpr int32_t kSignBit = 7;
// The remainder's negation that the sign test skips: COMF, COMF, INCF,
// MOVLW, ADDWFC.
constexpr int32_t kOverNegation = 6;

uint32_t s_word(int32_t k) { return static_cast<uint32_t>(k) & kWordMask; }

// k at 16 bits, sign-extended, as an integer constant.
gcnst_t s_signed_word(int32_t k) { return gcnst_t{GCNST_INT, {static_cast<int16_t>(s_word(k))}, 0}; }

void s_copy(OcodeSeq& e, sym_t* dst, int32_t doff, sym_t* src, int32_t soff) {
  e.add(odurnMOV16(dst, doff, src, soff, e.line(), e.file()));
}

void s_movff(OcodeSeq& e, sym_t* src, int32_t soff, sym_t* dst, int32_t doff) {
  e.add(odurnMovFFX(1, src, soff, dst, doff, e.line(), e.file()));
}

// The two bytes of a 16-bit location as the multiplications reach them.
// Through FSR0 each access names the register that steps FSR0 so that it
// ends where it started.
struct bytes_t {
  sym_t* sym;
  int32_t off;
  int32_t a;
  bool fsr0;
  // The byte's register: x itself, or the FSR0 register that steps.
  sym_t* reg(sym_t* fsr0_reg) const { return fsr0 ? fsr0_reg : sym; }
  int32_t lo_off() const { return fsr0 ? 0 : off; }
  int32_t hi_off() const { return fsr0 ? 0 : off + kHighByte; }
};

}  // namespace

// The caller has x's bank selected when d is x; otherwise the sequence
// selects it: a MULWF on x with d's bank selected would read another
// register when the two lie in different banks.
ocode_t* odurnMul16(sym_t* d, int32_t doff, uint8_t dbanked, sym_t* x, int32_t xoff, sym_t* y, int32_t yoff,
                    int32_t line, const char* file) {
  const int32_t da = access_bit(dbanked);
  OcodeSeq e(line, file);
  auto add_high = [&] {
    e.wf(MOVF, PRODLsym, 0, DEST_W);
    banksel_if(e, d, doff + kHighByte, dbanked);
    e.wf(ADDWF, d, doff + kHighByte, DEST_F, da);
  };
  if (d == y && doff == yoff) {
    e.BANKSEL(x, xoff);
    s_movff(e, d, doff + kHighByte, WREGsym, 0);
    e.MULWF(x, xoff, BANKED);
    s_movff(e, PRODLsym, 0, d, doff + kHighByte);
    s_movff(e, d, doff, WREGsym, 0);
    e.MULWF(x, xoff + kHighByte, BANKED);
    add_high();
    s_movff(e, d, doff, WREGsym, 0);
    banksel_if(e, x, xoff, dbanked);
    e.MULWF(x, xoff, BANKED);
    s_movff(e, PRODLsym, 0, d, doff);
    e.wf(MOVF, PRODHsym, 0, DEST_W);
    banksel_if(e, d, doff + kHighByte, dbanked);
    e.wf(ADDWF, d, doff + kHighByte, DEST_F, da);
  } else if (d == x && doff == xoff) {
    s_movff(e, y, yoff, WREGsym, 0);
    e.MULWF(d, doff + kHighByte, da);
    s_movff(e, PRODLsym, 0, d, doff + kHighByte);
    s_movff(e, y, yoff + kHighByte, WREGsym, 0);
    e.MULWF(d, doff, da);
    e.wf(MOVF, PRODLsym, 0, DEST_W);
    e.wf(ADDWF, d, doff + kHighByte, DEST_F, da);
    s_movff(e, y, yoff, WREGsym, 0);
    e.MULWF(d, doff, da);
    s_movff(e, PRODLsym, 0, d, doff);
    e.wf(MOVF, PRODHsym, 0, DEST_W);
    e.wf(ADDWF, d, doff + kHighByte, DEST_F, da);
  } else {
    // Into the product registers, which the next multiplication
    // overwrites, the partial result waits at the top of the software
    // stack.
    const bool into_prod = d == PRODLsym;
    e.BANKSEL(x, xoff);
    s_movff(e, y, yoff, WREGsym, 0);
    e.MULWF(x, xoff, BANKED);
    if (into_prod) {
      s_movff(e, PRODLsym, 0, POSTINC1sym, 0);
      s_movff(e, PRODHsym, 0, INDF1sym, 0);
    } else {
      s_movff(e, PRODLsym, 0, d, doff);
      s_movff(e, PRODHsym, 0, d, doff + kHighByte);
    }
    auto add_partial = [&] {
      if (into_prod) {
        e.wf(MOVF, PRODLsym, 0, DEST_W);
        e.wf(ADDWF, INDF1sym, 0, DEST_F);
      } else {
        add_high();
      }
    };
    e.MULWF(x, xoff + kHighByte, BANKED);
    add_partial();
    s_movff(e, y, yoff + kHighByte, WREGsym, 0);
    e.BANKSEL(x, xoff);
    e.MULWF(x, xoff, BANKED);
    add_partial();
    if (into_prod) {
      s_movff(e, POSTDEC1sym, 0, d, doff + kHighByte);
      s_movff(e, INDF1sym, 0, d, doff);
    }
  }
  return e.head();
}

ocode_t* odurnMUL16A(sym_t* x, int32_t xoff, sym_t* y, int32_t yoff, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  const bool y_in_a = y == AARGB1sym;
  if (y != BARGB1sym && !y_in_a) s_copy(e, BARGB1sym, 0, y, yoff);
  s_copy(e, y_in_a ? BARGB1sym : AARGB1sym, 0, x, xoff);
  e.add(odurnCallCMATHdurn(FXM1616Usym, line, file));
  s_copy(e, x, xoff, AARGB3sym, 0);
  return e.head();
}

ocode_t* odurnMUL16A_Iconst(sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line, const char* file) {
  const uint32_t word = s_word(k);
  OcodeSeq e(line, file);
  if (word == 0) {
    e.add(odurnMOV16_Gconst(x, xoff, xbanked, s_signed_word(0), line, file));
    return e.head();
  }
  if (odurn_log2(word) >= 0) {
    e.add(odurnSHL16A_Iconst(x, xoff, xbanked, odurn_log2(word), line, file));
    return e.head();
  }
  const int negated = odurn_log2(s_word(-static_cast<int32_t>(word)));
  if (negated >= 0) {
    e.add(odurnNegate16(x, xoff, xbanked, line, file));
    e.add(odurnSHL16A_Iconst(x, xoff, xbanked, negated, line, file));
    return e.head();
  }
  const int32_t lo = static_cast<int32_t>(word & kByteMask);
  const int32_t hi = static_cast<int32_t>(word >> 8);
  // The product registers are overwritten by MULWF: x works in AARGB1.
  sym_t* const home = x;
  const int32_t home_off = xoff;
  const bool moved = x == PRODLsym && !(lo == 1 && hi == 1);
  if (moved) {
    s_copy(e, AARGB1sym, 0, x, xoff);
    x = AARGB1sym;
    xoff = 0;
    xbanked = 0;
  }
  const bool rom = x == tblptr_deref();
  const bytes_t b = {x, xoff, access_bit(xbanked), x == INDF0sym};
  if (lo == 0) {
    if (rom) {
      e.TBLRDPOSTINC();
      e.MOVLW(hi);
      e.MULWF(TABLATsym, 0, ACCESS);
      s_movff(e, PRODLsym, 0, TABLATsym, 0);
      e.TBLWTPOSTDEC();
      e.CLRF(TABLATsym, 0, ACCESS);
      e.TBLWT();
    } else {
      banksel_if(e, x, xoff, xbanked);
      e.MOVLW(hi);
      e.MULWF(b.reg(POSTINC0sym), b.lo_off(), b.a);
      s_movff(e, PRODLsym, 0, b.reg(POSTDEC0sym), b.hi_off());
      e.CLRF(b.reg(INDF0sym), b.lo_off(), b.a);
    }
  } else if (lo == 1) {
    // xH += xL * hi (hi = 1: xH += xL).
    if (rom) {
      e.TBLRDPOSTINC();
      if (hi != 1) {
        e.MOVLW(hi);
        e.MULWF(TABLATsym, 0, ACCESS);
        e.wf(MOVF, PRODLsym, 0, DEST_W);
      } else {
        e.wf(MOVF, TABLATsym, 0, DEST_W);
      }
      e.TBLRD();
      e.wf(ADDWF, TABLATsym, 0, DEST_F);
      e.TBLWTPOSTDEC();
    } else {
      banksel_if(e, x, xoff, xbanked);
      if (hi != 1) {
        e.MOVLW(hi);
        e.MULWF(b.reg(POSTINC0sym), b.lo_off(), b.a);
        e.wf(MOVF, PRODLsym, 0, DEST_W);
      } else {
        e.wf(MOVF, b.reg(POSTINC0sym), b.lo_off(), DEST_W, b.a);
      }
      e.wf(ADDWF, b.reg(POSTDEC0sym), b.hi_off(), DEST_F, b.a);
    }
  } else {
    // xH = xH * lo + xL * hi, then xL * lo with its high byte added.
    if (rom) {
      s_copy(e, AARGB1sym, 0, x, xoff);
      x = AARGB1sym;
      xoff = 0;
    }
    const bytes_t v = {x, xoff, access_bit(xbanked), x == INDF0sym};
    banksel_if(e, x, xoff, xbanked);
    e.MOVLW(lo);
    e.MULWF(v.reg(PREINC0sym), v.hi_off(), v.a);
    s_movff(e, PRODLsym, 0, v.reg(POSTDEC0sym), v.hi_off());
    if (hi >= 2) {
      e.MOVLW(hi);
      e.MULWF(v.reg(POSTINC0sym), v.lo_off(), v.a);
      e.wf(MOVF, PRODLsym, 0, DEST_W);
      e.wf(ADDWF, v.reg(POSTDEC0sym), v.hi_off(), DEST_F, v.a);
    } else if (hi == 1) {
      e.wf(MOVF, v.reg(POSTINC0sym), v.lo_off(), DEST_W, v.a);
      e.wf(ADDWF, v.reg(POSTDEC0sym), v.hi_off(), DEST_F, v.a);
    }
    e.MOVLW(lo);
    e.MULWF(v.reg(INDF0sym), v.lo_off(), v.a);
    s_movff(e, PRODLsym, 0, v.reg(POSTINC0sym), v.lo_off());
    e.wf(MOVF, PRODHsym, 0, DEST_W);
    e.wf(ADDWF, v.reg(POSTDEC0sym), v.hi_off(), DEST_F, v.a);
    if (rom) s_copy(e, tblptr_deref(), 0, AARGB1sym, 0);
  }
  if (moved) s_copy(e, home, home_off, AARGB1sym, 0);
  return e.head();
}

ocode_t* odurnDIV16A(uint8_t is_signed, sym_t* x, int32_t xoff, sym_t* y, int32_t yoff, int32_t line,
                     const char* file) {
  OcodeSeq e(line, file);
  if (y != BARGB1sym) s_copy(e, BARGB1sym, 0, y, yoff);
  s_copy(e, AARGB1sym, 0, x, xoff);
  e.add(odurnCallCMATHdurn(is_signed ? FXD1616Ssym : FXD1616Usym, line, file));
  s_copy(e, x, xoff, AARGB1sym, 0);
  return e.head();
}

ocode_t* odurnDIV16A_Iconst(uint8_t is_signed, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line,
                            const char* file) {
  const uint32_t word = s_word(k);
  if (word == 0) return nullptr;
  if (!is_signed && odurn_log2(word) >= 0)
    return odurnSHR16A_Iconst(0, x, xoff, xbanked, odurn_log2(word), line, file);
  if (is_signed && word == kWordMask) return odurnNegate16(x, xoff, xbanked, line, file);
  OcodeSeq e(line, file);
  e.add(odurnMOV16_Gconst(BARGB1sym, 0, 0, s_signed_word(k), line, file));
  e.add(odurnDIV16A(is_signed, x, xoff, BARGB1sym, 0, line, file));
  return e.head();
}

ocode_t* odurnMOD16A(uint8_t is_signed, int32_t mode, sym_t* x, int32_t xoff, sym_t* y, int32_t yoff, int32_t line,
                     const char* file) {
  OcodeSeq e(line, file);
  if (y != BARGB1sym) s_copy(e, BARGB1sym, 0, y, yoff);
  s_copy(e, AARGB1sym, 0, x, xoff);
  // The divisor's high byte waits in TABLAT, which the routine keeps; a
  // divisor in program memory left it there as the last byte read.
  if (is_signed && mode == MOD_SIGN_TESTED && y != tblptr_deref())
    s_movff(e, BARGB1sym, kHighByte, TABLATsym, 0);
  e.add(odurnCallCMATHdurn(is_signed ? FXD1616Ssym : FXD1616Usym, line, file));
  // The routine's remainder carries the quotient's sign; C's takes the
  // dividend's, so it is negated for a negative divisor.
  if (is_signed && mode != MOD_SIGN_POSITIVE) {
    if (mode == MOD_SIGN_TESTED) e.add(objBTFBCLiteral(TABLATsym, 0, ACCESS, kSignBit, kOverNegation, line, file));
    e.wf(COMF, REMB1sym, 0, DEST_F);
    e.wf(COMF, REMB1sym, kHighByte, DEST_F);
    e.wf(INCF, REMB1sym, 0, DEST_F);
    e.MOVLW(0);
    e.wf(ADDWFC, REMB1sym, kHighByte, DEST_F);
  }
  s_copy(e, x, xoff, REMB1sym, 0);
  return e.head();
}

namespace {

// x &= mask (2^n - 1) byte by byte.
void s_mask(OcodeSeq& e, sym_t* x, int32_t xoff, uint8_t xbanked, uint32_t mask) {
  const int32_t mlo = static_cast<int32_t>(mask & kByteMask);
  const int32_t mhi = static_cast<int32_t>(mask >> 8);
  int32_t words = 0;
  const int32_t line = e.line();
  const char* file = e.file();
  if (x == INDF0sym) {
    e.add(odurncop8A_Iconst(B_AND, POSTINC0sym, 0, 0, mlo, &words, line, file));
    if (words == 0) e.wf(MOVF, POSTINC0sym, 0, DEST_F);
    e.add(odurncop8A_Iconst(B_AND, POSTDEC0sym, 0, 0, mhi, &words, line, file));
    if (words == 0) e.wf(MOVF, POSTDEC0sym, 0, DEST_F);
  } else if (x == tblptr_deref()) {
    ocode_t* low = odurncop8A_Iconst(B_AND, TABLATsym, 0, 0, mlo, &words, line, file);
    if (words == 0) {
      e.TBLRDPOSTINC();
    } else {
      if (mlo != 0) e.TBLRD();
      e.add(low);
      e.TBLWTPOSTINC();
    }
    ocode_t* high = odurncop8A_Iconst(B_AND, TABLATsym, 0, 0, mhi, &words, line, file);
    if (words == 0) {
      e.TBLRDPOSTDEC();
    } else {
      if (mhi != 0) e.TBLRD();
      e.add(high);
      e.TBLWTPOSTDEC();
    }
  } else {
    int32_t high_words = 0;
    ocode_t* high = odurncop8A_Iconst(B_AND, x, xoff + kHighByte, xbanked, mhi, &high_words, line, file);
    ocode_t* low = odurncop8A_Iconst(B_AND, x, xoff, xbanked, mlo, &words, line, file);
    if (high_words == 0 && words == 0) return;
    e.BANKSEL(x, xoff);
    e.add(high);
    e.add(low);
  }
}

}  // namespace

ocode_t* odurnMOD16A_Iconst(uint8_t is_signed, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line,
                            const char* file) {
  const uint32_t word = s_word(k);
  if (word == 0) return nullptr;
  int n = odurn_log2(word);
  if (is_signed && n < 0) n = odurn_log2(s_word(-static_cast<int32_t>(word)));
  OcodeSeq e(line, file);
  if (n == 0) {
    e.add(odurnMOV16_Gconst(x, xoff, xbanked, s_signed_word(0), line, file));
  } else if (n > 0 && !is_signed) {
    s_mask(e, x, xoff, xbanked, (1u << n) - 1);
  } else {
    const bool negative = (word >> 15) != 0;
    e.add(odurnMOV16_Gconst(BARGB1sym, 0, 0, s_signed_word(k), line, file));
    e.add(odurnMOD16A(is_signed, negative ? MOD_SIGN_NEGATIVE : MOD_SIGN_POSITIVE, x, xoff, BARGB1sym, 0, line,
                      file));
  }
  return e.head();
}

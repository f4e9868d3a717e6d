// 16-bit multiplication, division and remainder: open-coded partial
// products on the 8x8 multiplier, the math library's FXM1616U, FXD1616S
// and FXD1616U, and shifts, masks, negation and stores for the constants
// that allow them.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"

namespace {

// The remainder's negation that the sign test skips: COMF, COMF, INCF,
// MOVLW, ADDWFC.
constexpr int32_t kOverNegation = 6;

uint32_t s_word(int32_t k) { return static_cast<uint32_t>(k) & kWordMask; }

// k at 16 bits, sign-extended, as an integer constant.
gcnst_t s_signed_word(int32_t k) { return gcnst_t{GCNST_INT, {static_cast<int16_t>(s_word(k))}, 0}; }

void s_copy(OcodeSeq& e, const Operand& dst, const Operand& src) { e.add(odurnMOV16(dst, src, e.line(), e.file())); }

// The two bytes of x as the multiplications reach them: a static's by
// address; through FSR0 each access names the register that steps FSR0 so
// that it ends where it started.
struct bytes_t {
  Operand x;
  FileByte at(sym_t* fsr0_reg, int32_t i) const {
    return x.is(Operand::Where::Fsr0) ? FileByte{fsr0_reg} : x.byte(i);
  }
};

}  // namespace

// The caller has x's bank selected when d is x; otherwise the sequence
// selects it: a MULWF on x with d's bank selected would read another
// register when the two lie in different banks.
ocode_t* odurnMul16(const Operand& d, const Operand& x, const Operand& y, int32_t line, const char* file) {
  // x is read through its bank, whichever it lies in.
  const Operand xb = Operand::banked(x.sym(), x.off());
  OcodeSeq e(line, file);
  auto add_high = [&] {
    e.wf(MOVF, PRODLsym, 0, DEST_W);
    selectBank(e, d, kHighByte);
    e.wf(ADDWF, d.byte(kHighByte), DEST_F);
  };
  if (d.sym() == y.sym() && d.off() == y.off()) {
    selectBank(e, xb);
    e.movff(d.byte(kHighByte), FileByte{WREGsym});
    e.MULWF(xb.byte(0));
    e.movff({PRODLsym}, d.byte(kHighByte));
    e.movff(d.byte(0), FileByte{WREGsym});
    e.MULWF(xb.byte(kHighByte));
    add_high();
    e.movff(d.byte(0), FileByte{WREGsym});
    if (d.banked()) selectBank(e, xb);
    e.MULWF(xb.byte(0));
    e.movff({PRODLsym}, d.byte(0));
    e.wf(MOVF, PRODHsym, 0, DEST_W);
    selectBank(e, d, kHighByte);
    e.wf(ADDWF, d.byte(kHighByte), DEST_F);
  } else if (d.sym() == x.sym() && d.off() == x.off()) {
    e.movff(y.byte(0), FileByte{WREGsym});
    e.MULWF(d.byte(kHighByte));
    e.movff({PRODLsym}, d.byte(kHighByte));
    e.movff(y.byte(kHighByte), FileByte{WREGsym});
    e.MULWF(d.byte(0));
    e.wf(MOVF, PRODLsym, 0, DEST_W);
    e.wf(ADDWF, d.byte(kHighByte), DEST_F);
    e.movff(y.byte(0), FileByte{WREGsym});
    e.MULWF(d.byte(0));
    e.movff({PRODLsym}, d.byte(0));
    e.wf(MOVF, PRODHsym, 0, DEST_W);
    e.wf(ADDWF, d.byte(kHighByte), DEST_F);
  } else {
    // Into the product registers, which the next multiplication
    // overwrites, the partial result waits at the top of the software
    // stack.
    const bool into_prod = d.inData() && d.sym() == PRODLsym;
    selectBank(e, xb);
    e.movff(y.byte(0), FileByte{WREGsym});
    e.MULWF(xb.byte(0));
    if (into_prod) {
      e.movff({PRODLsym}, {POSTINC1sym});
      e.movff({PRODHsym}, {INDF1sym});
    } else {
      e.movff({PRODLsym}, d.byte(0));
      e.movff({PRODHsym}, d.byte(kHighByte));
    }
    auto add_partial = [&] {
      if (into_prod) {
        e.wf(MOVF, PRODLsym, 0, DEST_W);
        e.wf(ADDWF, INDF1sym, 0, DEST_F);
      } else {
        add_high();
      }
    };
    e.MULWF(xb.byte(kHighByte));
    add_partial();
    e.movff(y.byte(kHighByte), FileByte{WREGsym});
    selectBank(e, xb);
    e.MULWF(xb.byte(0));
    add_partial();
    if (into_prod) {
      e.movff({POSTDEC1sym}, d.byte(kHighByte));
      e.movff({INDF1sym}, d.byte(0));
    }
  }
  return e.head();
}

ocode_t* odurnMUL16A(const Operand& x, const Operand& y, int32_t line, const char* file) {
  const Operand a = Operand::access(AARGB1sym), b = Operand::access(BARGB1sym);
  OcodeSeq e(line, file);
  const bool y_in_a = y.sym() == AARGB1sym;
  if (y.sym() != BARGB1sym && !y_in_a) s_copy(e, b, y);
  s_copy(e, y_in_a ? b : a, x);
  e.add(odurnCallCMATHdurn(FXM1616Usym, line, file));
  s_copy(e, x, Operand::access(AARGB3sym));
  return e.head();
}

ocode_t* odurnMUL16A_Iconst(const Operand& x0, int32_t k, int32_t line, const char* file) {
  const uint32_t word = s_word(k);
  OcodeSeq e(line, file);
  if (word == 0) {
    e.add(odurnMOV16_Gconst(x0, s_signed_word(0), line, file));
    return e.head();
  }
  if (odurn_log2(word) >= 0) {
    e.add(odurnSHL16A_Iconst(x0, odurn_log2(word), line, file));
    return e.head();
  }
  const int negated = odurn_log2(s_word(-static_cast<int32_t>(word)));
  if (negated >= 0) {
    e.add(odurnNegate16(x0, line, file));
    e.add(odurnSHL16A_Iconst(x0, negated, line, file));
    return e.head();
  }
  const int32_t lo = static_cast<int32_t>(word & kByteMask);
  const int32_t hi = static_cast<int32_t>(word >> 8);
  const Operand aarg = Operand::access(AARGB1sym);
  // The product registers are overwritten by MULWF: x works in AARGB1.
  const bool moved = x0.inData() && x0.sym() == PRODLsym && !(lo == 1 && hi == 1);
  Operand x = x0;
  if (moved) {
    s_copy(e, aarg, x);
    x = aarg;
  }
  const bool rom = x.is(Operand::Where::Tblptr);
  const bytes_t b = {x};
  if (lo == 0) {
    if (rom) {
      e.TBLRDPOSTINC();
      e.MOVLW(hi);
      e.MULWF(TABLATsym, 0, ACCESS);
      e.movff({PRODLsym}, {TABLATsym});
      e.TBLWTPOSTDEC();
      e.CLRF(TABLATsym, 0, ACCESS);
      e.TBLWT();
    } else {
      selectBank(e, x);
      e.MOVLW(hi);
      e.MULWF(b.at(POSTINC0sym, 0));
      e.movff({PRODLsym}, b.at(POSTDEC0sym, kHighByte));
      e.CLRF(b.at(INDF0sym, 0));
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
      selectBank(e, x);
      if (hi != 1) {
        e.MOVLW(hi);
        e.MULWF(b.at(POSTINC0sym, 0));
        e.wf(MOVF, PRODLsym, 0, DEST_W);
      } else {
        e.wf(MOVF, b.at(POSTINC0sym, 0), DEST_W);
      }
      e.wf(ADDWF, b.at(POSTDEC0sym, kHighByte), DEST_F);
    }
  } else {
    // xH = xH * lo + xL * hi, then xL * lo with its high byte added.
    if (rom) {
      s_copy(e, aarg, x);
      x = aarg;
    }
    const bytes_t v = {x};
    selectBank(e, x);
    e.MOVLW(lo);
    e.MULWF(v.at(PREINC0sym, kHighByte));
    e.movff({PRODLsym}, v.at(POSTDEC0sym, kHighByte));
    if (hi >= 2) {
      e.MOVLW(hi);
      e.MULWF(v.at(POSTINC0sym, 0));
      e.wf(MOVF, PRODLsym, 0, DEST_W);
      e.wf(ADDWF, v.at(POSTDEC0sym, kHighByte), DEST_F);
    } else if (hi == 1) {
      e.wf(MOVF, v.at(POSTINC0sym, 0), DEST_W);
      e.wf(ADDWF, v.at(POSTDEC0sym, kHighByte), DEST_F);
    }
    e.MOVLW(lo);
    e.MULWF(v.at(INDF0sym, 0));
    e.movff({PRODLsym}, v.at(POSTINC0sym, 0));
    e.wf(MOVF, PRODHsym, 0, DEST_W);
    e.wf(ADDWF, v.at(POSTDEC0sym, kHighByte), DEST_F);
    if (rom) s_copy(e, Operand::tblptr(), aarg);
  }
  if (moved) s_copy(e, x0, aarg);
  return e.head();
}

ocode_t* odurnDIV16A(uint8_t is_signed, const Operand& x, const Operand& y, int32_t line, const char* file) {
  const Operand a = Operand::access(AARGB1sym), b = Operand::access(BARGB1sym);
  OcodeSeq e(line, file);
  if (y.sym() != BARGB1sym) s_copy(e, b, y);
  s_copy(e, a, x);
  e.add(odurnCallCMATHdurn(is_signed ? FXD1616Ssym : FXD1616Usym, line, file));
  s_copy(e, x, a);
  return e.head();
}

ocode_t* odurnDIV16A_Iconst(uint8_t is_signed, const Operand& x, int32_t k, int32_t line, const char* file) {
  const uint32_t word = s_word(k);
  if (word == 0) return nullptr;
  if (!is_signed && odurn_log2(word) >= 0) return odurnSHR16A_Iconst(0, x, odurn_log2(word), line, file);
  if (is_signed && word == kWordMask) return odurnNegate16(x, line, file);
  const Operand b = Operand::access(BARGB1sym);
  OcodeSeq e(line, file);
  e.add(odurnMOV16_Gconst(b, s_signed_word(k), line, file));
  e.add(odurnDIV16A(is_signed, x, b, line, file));
  return e.head();
}

ocode_t* odurnMOD16A(uint8_t is_signed, int32_t mode, const Operand& x, const Operand& y, int32_t line,
                     const char* file) {
  const Operand a = Operand::access(AARGB1sym), b = Operand::access(BARGB1sym);
  OcodeSeq e(line, file);
  if (y.sym() != BARGB1sym) s_copy(e, b, y);
  s_copy(e, a, x);
  // The divisor's high byte waits in TABLAT, which the routine keeps; a
  // divisor in program memory left it there as the last byte read.
  if (is_signed && mode == MOD_SIGN_TESTED && !y.is(Operand::Where::Tblptr)) e.movff(b.byte(kHighByte), {TABLATsym});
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
  s_copy(e, x, Operand::access(REMB1sym));
  return e.head();
}

namespace {

// x &= mask (2^n - 1) byte by byte.
void s_mask(OcodeSeq& e, const Operand& x, uint32_t mask) {
  const int32_t mlo = static_cast<int32_t>(mask & kByteMask);
  const int32_t mhi = static_cast<int32_t>(mask >> 8);
  int32_t words = 0;
  const int32_t line = e.line();
  const char* file = e.file();
  const Operand tablat = Operand::access(TABLATsym);
  if (x.is(Operand::Where::Fsr0)) {
    e.add(odurncop8A_Iconst(B_AND, Operand::access(POSTINC0sym), mlo, &words, line, file));
    if (words == 0) e.wf(MOVF, POSTINC0sym, 0, DEST_F);
    e.add(odurncop8A_Iconst(B_AND, Operand::access(POSTDEC0sym), mhi, &words, line, file));
    if (words == 0) e.wf(MOVF, POSTDEC0sym, 0, DEST_F);
  } else if (x.is(Operand::Where::Tblptr)) {
    ocode_t* low = odurncop8A_Iconst(B_AND, tablat, mlo, &words, line, file);
    if (words == 0) {
      e.TBLRDPOSTINC();
    } else {
      if (mlo != 0) e.TBLRD();
      e.add(low);
      e.TBLWTPOSTINC();
    }
    ocode_t* high = odurncop8A_Iconst(B_AND, tablat, mhi, &words, line, file);
    if (words == 0) {
      e.TBLRDPOSTDEC();
    } else {
      if (mhi != 0) e.TBLRD();
      e.add(high);
      e.TBLWTPOSTDEC();
    }
  } else {
    int32_t high_words = 0;
    ocode_t* high =
        odurncop8A_Iconst(B_AND, x.at(kHighByte), mhi, &high_words, line, file);
    ocode_t* low = odurncop8A_Iconst(B_AND, x, mlo, &words, line, file);
    if (high_words == 0 && words == 0) return;
    e.BANKSEL(x.sym(), x.off());
    e.add(high);
    e.add(low);
  }
}

}  // namespace

ocode_t* odurnMOD16A_Iconst(uint8_t is_signed, const Operand& x, int32_t k, int32_t line, const char* file) {
  const uint32_t word = s_word(k);
  if (word == 0) return nullptr;
  int n = odurn_log2(word);
  if (is_signed && n < 0) n = odurn_log2(s_word(-static_cast<int32_t>(word)));
  OcodeSeq e(line, file);
  if (n == 0) {
    e.add(odurnMOV16_Gconst(x, s_signed_word(0), line, file));
  } else if (n > 0 && !is_signed) {
    s_mask(e, x, (1u << n) - 1);
  } else {
    const bool negative = (word >> 15) != 0;
    const Operand b = Operand::access(BARGB1sym);
    e.add(odurnMOV16_Gconst(b, s_signed_word(k), line, file));
    e.add(odurnMOD16A(is_signed, negative ? MOD_SIGN_NEGATIVE : MOD_SIGN_POSITIVE, x, b, line, file));
  }
  return e.head();
}

// 16-bit shifts in place, by a count in a register or W and by a constant.
// A count loop shifts one bit per pass; counts are never masked, so 16 to
// 255 passes leave 0, or the sign for an arithmetic right shift, as a
// shift that far computes.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-8-place.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"

namespace {

constexpr int32_t kBits = 16;

void s_load_count(OcodeSeq& e, sym_t* c, int32_t coff, uint8_t cbanked) {
  if (c != WREGsym) e.add(odurnLoadW(c, coff, cbanked ? BANKED : ACCESS, e.line(), e.file()));
}

void s_clear_carry(OcodeSeq& e) { e.BCF(STATUSsym, 0, kStatusCarry, ACCESS); }

ocode_t* s_literal_branch(ocode_t* (*make)(int32_t, int32_t, const char*), OcodeSeq& e, int32_t n) {
  return e.add(make(n, e.line(), e.file()));
}

// x = 0.
void s_clear(OcodeSeq& e, sym_t* x, int32_t xoff, uint8_t xbanked) {
  if (x == INDF0sym) {
    e.CLRF(POSTINC0sym, 0, ACCESS);
    e.CLRF(POSTDEC0sym, 0, ACCESS);
  } else if (x == tblptr_deref()) {
    // Written through TABLAT: the marker is no register.
    e.CLRF(TABLATsym, 0, ACCESS);
    e.TBLWTPOSTINC();
    e.TBLWTPOSTDEC();
  } else {
    if (xbanked) e.BANKSEL(x, xoff);
    e.CLRF(x, xoff, access_bit(xbanked));
    e.CLRF(x, xoff + kHighByte, access_bit(xbanked));
  }
}

}  // namespace

ocode_t* odurnSHL16A(sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* c, int32_t coff, uint8_t cbanked,
                     uint8_t nonzero, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_load_count(e, c, coff, cbanked);
  const bool rom = x == tblptr_deref();
  if (!nonzero) {
    e.wf(MOVF, WREGsym, 0, DEST_W);
    const int32_t over = rom ? 10 : x == INDF0sym ? 6 : 6 + (xbanked ? 1 : 0);
    s_literal_branch(objBZLiteral, e, over);
  }
  if (x == INDF0sym) {
    s_clear_carry(e);
    e.wf(RLCF, POSTINC0sym, 0, DEST_F);
    e.wf(RLCF, POSTDEC0sym, 0, DEST_F);
    e.wf(DECF, WREGsym, 0, DEST_F);
    s_literal_branch(objBNZLiteral, e, -4);
  } else if (rom) {
    s_clear_carry(e);
    e.TBLRD();
    e.wf(RLCF, TABLATsym, 0, DEST_F);
    e.TBLWTPOSTINC();
    e.TBLRD();
    e.wf(RLCF, TABLATsym, 0, DEST_F);
    e.TBLWTPOSTDEC();
    e.wf(DECF, WREGsym, 0, DEST_F);
    s_literal_branch(objBNZLiteral, e, -8);
  } else {
    const int32_t a = access_bit(xbanked);
    if (xbanked) e.BANKSEL(x, xoff);
    s_clear_carry(e);
    e.wf(RLCF, x, xoff, DEST_F, a);
    e.wf(RLCF, x, xoff + kHighByte, DEST_F, a);
    e.wf(DECF, WREGsym, 0, DEST_F);
    s_literal_branch(objBNZLiteral, e, -4);
  }
  return e.head();
}

ocode_t* odurnSHL16A_Iconst(sym_t* x, int32_t xoff, uint8_t xbanked, int32_t n, int32_t line, const char* file) {
  n = static_cast<int32_t>(static_cast<uint32_t>(n) & kWordMask);
  if (n == 0) return nullptr;
  OcodeSeq e(line, file);
  if (n >= kBits) {
    s_clear(e, x, xoff, xbanked);
  } else if (n == 8) {
    // The low byte moves up and becomes 0.
    if (x == INDF0sym) {
      e.wf(MOVF, POSTINC0sym, 0, DEST_W);
      e.MOVWF(POSTDEC0sym, 0, ACCESS);
      e.CLRF(INDF0sym, 0, ACCESS);
    } else if (x == tblptr_deref()) {
      e.TBLRDPOSTINC();
      e.TBLWTPOSTDEC();
      e.CLRF(TABLATsym, 0, ACCESS);
      e.TBLWT();
    } else {
      e.add(odurnMovFFX(1, x, xoff, x, xoff + kHighByte, line, file));
      if (xbanked) e.BANKSEL(x, xoff);
      e.CLRF(x, xoff, access_bit(xbanked));
    }
  } else {
    e.MOVLW(n);
    e.add(odurnSHL16A(x, xoff, xbanked, WREGsym, 0, 0, 1, line, file));
  }
  return e.head();
}

ocode_t* odurnSHR16A(uint8_t is_signed, sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* c, int32_t coff,
                     uint8_t cbanked, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_load_count(e, c, coff, cbanked);
  // Sets Z from the count, unmasked.
  e.IORLW(0);
  // The arithmetic shift takes the sign into the carry through W, so it
  // counts down a copy of the count in INDF1, above the software stack.
  auto save_count = [&] { e.MOVWF(INDF1sym, 0, ACCESS); };
  auto count_down = [&](int32_t back) {
    e.wf(DECF, is_signed ? INDF1sym : WREGsym, 0, DEST_F);
    s_literal_branch(objBNZLiteral, e, back);
  };
  if (x == INDF0sym) {
    s_literal_branch(objBZLiteral, e, 7);
    if (is_signed) {
      save_count();
      e.wf(RLCF, PREINC0sym, 0, DEST_W);
    } else {
      e.wf(MOVF, PREINC0sym, 0, DEST_F);
      s_clear_carry(e);
    }
    e.wf(RRCF, POSTDEC0sym, 0, DEST_F);
    e.wf(RRCF, INDF0sym, 0, DEST_F);
    count_down(is_signed ? -4 : -5);
  } else if (x == tblptr_deref()) {
    s_literal_branch(objBZLiteral, e, is_signed ? 11 : 10);
    if (is_signed) {
      save_count();
      e.TBLRDPREINC();
      e.wf(RLCF, TABLATsym, 0, DEST_W);
    } else {
      s_clear_carry(e);
      e.TBLRDPREINC();
    }
    e.wf(RRCF, TABLATsym, 0, DEST_F);
    e.TBLWTPOSTDEC();
    e.TBLRD();
    e.wf(RRCF, TABLATsym, 0, DEST_F);
    e.TBLWT();
    count_down(-8);
  } else {
    const int32_t a = access_bit(xbanked);
    if (xbanked) e.BANKSEL(x, xoff);
    s_literal_branch(objBZLiteral, e, is_signed ? 7 : 6);
    if (is_signed) {
      save_count();
      e.wf(RLCF, x, xoff + kHighByte, DEST_W, a);
    } else {
      s_clear_carry(e);
    }
    e.wf(RRCF, x, xoff + kHighByte, DEST_F, a);
    e.wf(RRCF, x, xoff, DEST_F, a);
    count_down(-4);
  }
  return e.head();
}

ocode_t* odurnSHR16A_Iconst(uint8_t is_signed, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t n, int32_t line,
                            const char* file) {
  n = static_cast<int32_t>(static_cast<uint32_t>(n) & kWordMask);
  OcodeSeq e(line, file);
  if (n >= kBits && !is_signed) {
    s_clear(e, x, xoff, xbanked);
    return e.head();
  }
  // Shifted by 15 a signed value is all sign bits, as it is for any count
  // past the width.
  e.MOVLW(n >= kBits ? kBits - 1 : n);
  e.add(odurnSHR16A(is_signed, x, xoff, xbanked, WREGsym, 0, 0, line, file));
  return e.head();
}

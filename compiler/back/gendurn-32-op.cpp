// 24- and 32-bit arithmetic into a destination: the commutative operations
// and subtraction byte by byte with the carry, multiplication, division and
// remainder through the math library, and the byte-wise 32-bit forms.
#include <initializer_list>

#include "compiler/back/gendurn-32-place.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

constexpr int32_t kSignBit = 7;
constexpr int32_t kLongBytes = 4;  // the byte-wise forms are 32-bit
// A table-pointer result is 3 bytes: the first two wait in PRODL and PRODH.
constexpr int32_t kTablePointerBytes = 3;

void s_check_operands(int32_t n, std::initializer_list<LongLocation> operands) {
  TC_ASSERT(n == 3 || n == 4);
  int32_t fsr0 = 0, rom = 0;
  for (const LongLocation& p : operands) {
    fsr0 += p.kind() == LongOperand::FSR0;
    rom += p.kind() == LongOperand::ROM;
  }
  TC_ASSERT(fsr0 <= 1 && rom <= 1);
}

// W into byte i of d. A destination of TBLPTRL is the table pointer itself,
// which an operand may still be read through: its bytes wait in PRODL and
// PRODH until the last one is known.
void s_store(OcodeSeq& e, const LongLocation& d, int32_t i, int32_t n) {
  if (d.kind() == LongOperand::FSR0) {
    e.MOVWF(POSTINC0sym, 0, ACCESS);
  } else if (d.kind() == LongOperand::ROM) {
    e.MOVWF(TABLATsym, 0, ACCESS);
    e.TBLWTPOSTINC();
  } else if (d.sym == TBLPTRLsym) {
    TC_ASSERT(n == kTablePointerBytes && d.off == 0);
    if (i < n - 1) {
      e.MOVWF(PRODLsym, i, ACCESS);
    } else {
      e.MOVWF(TBLPTRLsym, i, ACCESS);
      for (int32_t k = i - 1; k >= 0; --k) e.movff(PRODLsym, k, TBLPTRLsym, k);
    }
  } else {
    if (d.a == BANKED) e.BANKSEL(d.sym, d.off + i);
    e.MOVWF(d.sym, d.off + i, d.a);
  }
}

void s_call(OcodeSeq& e, sym_t* routine) { e.add(odurnCallCMATHdurn(routine, e.line(), e.file())); }

void s_move(OcodeSeq& e, int32_t n, sym_t* dst, const LongLocation& src) {
  e.add(odurnMOVLong(n, dst, 0, src.sym, src.off, e.line(), e.file()));
}

// The dividend into the first block and the divisor into the second. A
// divisor that already lies in the first block moves out before the
// dividend moves in; when the two lie in each other's block the dividend
// waits in the remainder's block, which the call sets anyway.
void s_division_arguments(OcodeSeq& e, int32_t n, const LongLocation& x, const LongLocation& y) {
  sym_t* const a = odurnMathArgA(n);
  sym_t* const b = odurnMathArgB(n);
  if (y.sym != a) {
    if (x.sym != a) s_move(e, n, a, x);
    if (y.sym != b) s_move(e, n, b, y);
    return;
  }
  if (x.sym == b) {
    sym_t* const spare = odurnMathRemainder(n);
    s_move(e, n, spare, x);
    s_move(e, n, b, y);
    s_move(e, n, a, {spare, 0, ACCESS});
    return;
  }
  s_move(e, n, b, y);
  if (x.sym != a) s_move(e, n, a, x);
}

// One byte of a byte-wise 32-bit form: each access of a banked byte has
// its own bank selection, odurnLoadW adding its own to W's source.
void s_banksel(OcodeSeq& e, const LongLocation& p, int32_t i) {
  if (p.a == BANKED) e.BANKSEL(p.sym, p.off + i);
}

void s_load_w32(OcodeSeq& e, const LongLocation& p, int32_t i) {
  s_banksel(e, p, i);
  e.add(odurnLoadW(p.sym, p.off + i, p.a, e.line(), e.file()));
}

void s_cop_byte(OcodeSeq& e, int32_t cop, const LongLocation& f, int32_t i, int32_t d) {
  s_banksel(e, f, i);
  e.add(i == 0 ? odurncopWF(cop, f.sym, f.off + i, d, f.a, e.line(), e.file())
               : odurncopWFNext(cop, f.sym, f.off + i, d, f.a, e.line(), e.file()));
}

void s_sub_byte(OcodeSeq& e, const LongLocation& f, int32_t i, int32_t d) {
  s_banksel(e, f, i);
  if (i == 0) {
    e.add(odurnSubWF(f.sym, f.off + i, d, f.a, e.line(), e.file()));
  } else {
    e.wf(SUBWFB, f.sym, f.off + i, d, f.a);
  }
}

void s_store32(OcodeSeq& e, const LongLocation& d, int32_t i) {
  s_banksel(e, d, i);
  e.MOVWF(d.sym, d.off + i, d.a);
}

}  // namespace

ocode_t* odurncopLong(int32_t cop, int32_t n, sym_t* dsym, int32_t doff, int32_t da, sym_t* asym, int32_t aoff,
                      int32_t aa, sym_t* bsym, int32_t boff, int32_t ba, int32_t line, const char* file) {
  assert_cop(cop);
  const LongLocation d{dsym, doff, da}, a{asym, aoff, aa}, b{bsym, boff, ba};
  s_check_operands(n, {d, a, b});
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) {
    odurnLongToW(e, MOVF, odurnLongByte(e, a, i, LongBank::BYTE));
    const LongLocation f = odurnLongByte(e, b, i, LongBank::BYTE);
    e.add(i == 0 ? odurncopWF(cop, f.sym, f.off, DEST_W, f.a, line, file)
                 : odurncopWFNext(cop, f.sym, f.off, DEST_W, f.a, line, file));
    s_store(e, d, i, n);
  }
  return e.head();
}

ocode_t* odurnSUBLong(int32_t n, sym_t* dsym, int32_t doff, int32_t da, sym_t* asym, int32_t aoff, int32_t aa,
                      sym_t* bsym, int32_t boff, int32_t ba, int32_t line, const char* file) {
  const LongLocation d{dsym, doff, da}, a{asym, aoff, aa}, b{bsym, boff, ba};
  s_check_operands(n, {d, a, b});
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) {
    odurnLongToW(e, MOVF, odurnLongByte(e, b, i, LongBank::BYTE));
    odurnLongToW(e, i == 0 ? SUBWF : SUBWFB, odurnLongByte(e, a, i, LongBank::BYTE));
    s_store(e, d, i, n);
  }
  return e.head();
}

ocode_t* odurnMULLong(int32_t n, sym_t* asym, int32_t aoff, sym_t* bsym, int32_t boff, int32_t line,
                      const char* file) {
  const LongLocation x{asym, aoff, ACCESS}, y{bsym, boff, ACCESS};
  s_check_operands(n, {x, y});
  sym_t* const a = odurnMathArgA(n);
  sym_t* const b = odurnMathArgB(n);
  const bool x_in_block = x.sym == a || x.sym == b;
  OcodeSeq e(line, file);
  if (!x_in_block) s_move(e, n, y.sym == a ? b : a, x);
  // The square of a value already in one block needs it in the other too.
  if (y.sym == x.sym && x_in_block) {
    s_move(e, n, x.sym == a ? b : a, y);
  } else if (y.sym != a && y.sym != b) {
    s_move(e, n, x.sym == b ? a : b, y);
  }
  s_call(e, n == 3 ? FXM2424Usym : FXM3232sym);
  return e.head();
}

ocode_t* odurnDIVLong(uint8_t is_signed, int32_t n, sym_t* asym, int32_t aoff, sym_t* bsym, int32_t boff,
                      int32_t line, const char* file) {
  const LongLocation x{asym, aoff, ACCESS}, y{bsym, boff, ACCESS};
  s_check_operands(n, {x, y});
  OcodeSeq e(line, file);
  s_division_arguments(e, n, x, y);
  s_call(e, odurnMathDivide(is_signed, n));
  return e.head();
}

// The library's signed remainder takes the quotient's sign; C's takes the
// dividend's, so it is negated when the divisor, whose top byte waits in
// TABLAT across the call, was negative.
ocode_t* odurnMODLong(uint8_t is_signed, int32_t n, sym_t* asym, int32_t aoff, sym_t* bsym, int32_t boff,
                      int32_t line, const char* file) {
  // The unsigned remainder is where the unsigned division leaves it.
  if (!is_signed) return odurnDIVLong(0, n, asym, aoff, bsym, boff, line, file);
  const LongLocation x{asym, aoff, ACCESS}, y{bsym, boff, ACCESS};
  s_check_operands(n, {x, y});
  OcodeSeq e(line, file);
  s_division_arguments(e, n, x, y);
  e.movff(odurnMathArgB(n), n - 1, TABLATsym, 0);
  s_call(e, odurnMathDivide(1, n));
  ocode_t* negation = odurnNegateLong(n, odurnMathRemainder(n), 0, ACCESS, line, file);
  int32_t over = 1;
  for (const ocode_t* oc = negation; oc; oc = oc->next) ++over;
  e.add(ocodeBTFBCLiteral(TABLATsym, 0, ACCESS, kSignBit, over, line, file));
  e.add(negation);
  return e.head();
}

ocode_t* odurncop32(int32_t cop, sym_t* dsym, int32_t doff, int32_t da, sym_t* asym, int32_t aoff, int32_t aa,
                    sym_t* bsym, int32_t boff, int32_t ba, int32_t line, const char* file) {
  assert_cop(cop);
  const LongLocation d{dsym, doff, da}, a{asym, aoff, aa}, b{bsym, boff, ba};
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, a, i);
    s_cop_byte(e, cop, b, i, DEST_W);
    s_store32(e, d, i);
  }
  return e.head();
}

ocode_t* odurnSub32(sym_t* dsym, int32_t doff, int32_t da, sym_t* asym, int32_t aoff, int32_t aa, sym_t* bsym,
                    int32_t boff, int32_t ba, int32_t line, const char* file) {
  const LongLocation d{dsym, doff, da}, a{asym, aoff, aa}, b{bsym, boff, ba};
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, b, i);
    s_sub_byte(e, a, i, DEST_W);
    s_store32(e, d, i);
  }
  return e.head();
}

ocode_t* odurncop32A(int32_t cop, sym_t* xsym, int32_t xoff, int32_t xa, sym_t* ysym, int32_t yoff, int32_t ya,
                     int32_t line, const char* file) {
  assert_cop(cop);
  const LongLocation x{xsym, xoff, xa}, y{ysym, yoff, ya};
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, y, i);
    s_cop_byte(e, cop, x, i, DEST_F);
  }
  return e.head();
}

ocode_t* odurnSub32A(sym_t* xsym, int32_t xoff, int32_t xa, sym_t* ysym, int32_t yoff, int32_t ya, int32_t line,
                     const char* file) {
  const LongLocation x{xsym, xoff, xa}, y{ysym, yoff, ya};
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, y, i);
    s_sub_byte(e, x, i, DEST_F);
  }
  return e.head();
}

ocode_t* odurncop32APtr(int32_t cop, sym_t* dsym, int32_t doff, sym_t* p, sym_t* q, sym_t* ysym, int32_t yoff,
                        int32_t ya, int32_t line, const char* file) {
  assert_cop(cop);
  const LongLocation y{ysym, yoff, ya};
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, y, i);
    // P names every byte in turn: Q, which copies the result out, steps it.
    e.add(i == 0 ? odurncopWF(cop, p, 0, DEST_F, ACCESS, line, file)
                 : odurncopWFNext(cop, p, 0, DEST_F, ACCESS, line, file));
    e.movff(q, 0, dsym, doff + i);
  }
  return e.head();
}

ocode_t* odurnSub32APtr(sym_t* dsym, int32_t doff, sym_t* p, sym_t* q, sym_t* ysym, int32_t yoff, int32_t ya,
                        int32_t line, const char* file) {
  const LongLocation y{ysym, yoff, ya};
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, y, i);
    if (i == 0) {
      e.add(odurnSubWF(p, 0, DEST_F, ACCESS, line, file));
    } else {
      e.wf(SUBWFB, p, 0, DEST_F);
    }
    e.movff(q, 0, dsym, doff + i);
  }
  return e.head();
}

#include "compiler/back/gendurn-24.h"

#include "compiler/back/gendurn-32-place.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/symtbl.h"
#include "platform/assert.h"

namespace {

constexpr int32_t STATUS_C = 0;
constexpr int32_t SIGN_BIT = 7;
// From the sign test over the known answer and its BRA to the chain.
constexpr int32_t OVER_SIGN_ANSWER = 3;

using Operand = LongLocation;

// The file register of byte i; a banked value's bank is selected (by its
// first byte's address) when select_bank.
Operand s_byte(OcodeSeq& e, const Operand& p, int32_t i, bool select_bank = true) {
  return odurnLongByte(e, p, i, select_bank ? LongBank::VALUE : LongBank::NONE);
}

void s_wf(OcodeSeq& e, InstType op, const Operand& f) { odurnLongToW(e, op, f); }

// The top byte of a static operand, after its bank selection; a signed
// comparison reads no operand in program memory.
Operand s_top(OcodeSeq& e, const Operand& p, int32_t n) {
  TC_ASSERT(p.kind() == LongOperand::STATIC);
  if (p.a == BANKED) e.BANKSEL(p.sym, p.off);
  return {p.sym, p.off + n - 1, p.a};
}

// The subtrahend's top byte: through FSR0 it is copied into PRODL without
// moving FSR0; otherwise the static byte itself.
Operand s_subtrahend_top(OcodeSeq& e, const Operand& p, int32_t n) {
  if (p.kind() == LongOperand::FSR0) {
    e.MOVLW(n - 1);
    e.movff(PLUSW0sym, 0, PRODLsym, 0);
    return {PRODLsym, 0, ACCESS};
  }
  return {p.sym, p.off + n - 1, p.a};
}

// W = the top byte of p.
void s_load_top(OcodeSeq& e, const Operand& p, int32_t n) {
  if (p.kind() == LongOperand::FSR0) {
    e.MOVLW(n - 1);
    e.wf(MOVF, PLUSW0sym, 0, DEST_W);
  } else {
    s_wf(e, MOVF, s_top(e, p, n));
  }
}

// W's sign bit is the XOR of the two signs: when they agree the chain
// decides; otherwise answer() sets C and control goes to the label.
template <typename Answer>
void s_sign_prologue(OcodeSeq& e, sym_t* label, Answer answer) {
  e.add(ocodeBTFBCLiteral(WREGsym, 0, ACCESS, SIGN_BIT, OVER_SIGN_ANSWER, e.line(), e.file()));
  answer();
  e.add(ocodeBranchSymbol(label, e.line(), e.file()));
}

// The sign test against the subtrahend p: load_minuend_top puts the other
// value's top byte in W. When the signs differ the minuend is the greater
// or equal exactly when p is negative, so C becomes p's sign bit.
template <typename LoadTop>
void s_sign_test_against(OcodeSeq& e, sym_t* label, const Operand& p, int32_t n, LoadTop load_minuend_top) {
  TC_ASSERT(p.kind() != LongOperand::ROM);
  Operand top = p.kind() == LongOperand::FSR0 ? s_subtrahend_top(e, p, n) : p;
  load_minuend_top();
  if (p.kind() != LongOperand::FSR0) top = s_top(e, p, n);
  s_wf(e, XORWF, top);
  s_sign_prologue(e, label, [&] { s_wf(e, RLCF, top); });
}

uint32_t s_const_byte(uint32_t k, int32_t i) { return k >> (8 * i) & 0xFF; }

ocode_t* s_finish(OcodeSeq& e, sym_t* label) {
  e.add(ocodeLabel(label, e.line(), e.file()));
  return e.head();
}

}  // namespace

ocode_t* odurnCompareLong(uint8_t is_signed, int32_t n, sym_t* asym, int32_t aoff, int32_t aa, sym_t* bsym,
                          int32_t boff, int32_t ba, int32_t line, const char* file) {
  const Operand a{asym, aoff, aa}, b{bsym, boff, ba};
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  if (is_signed) {
    TC_ASSERT(a.kind() != LongOperand::ROM);
    s_sign_test_against(e, label, b, n, [&] { s_load_top(e, a, n); });
  }
  for (int32_t i = 0; i < n; ++i) {
    s_wf(e, MOVF, s_byte(e, b, i));
    s_wf(e, i == 0 ? SUBWF : SUBWFB, s_byte(e, a, i));
  }
  return s_finish(e, label);
}

ocode_t* odurnCompareLong_Iconst1(uint8_t is_signed, int32_t n, sym_t* xsym, int32_t xoff, int32_t xa, uint32_t k,
                                  int32_t line, const char* file) {
  const Operand x{xsym, xoff, xa};
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  if (is_signed) {
    TC_ASSERT(x.kind() != LongOperand::ROM);
    s_load_top(e, x, n);
    e.XORLW(static_cast<int32_t>(s_const_byte(k, n - 1)));
    // Signs differ: X >= K exactly when K, an n-byte value, is negative.
    const bool k_negative = (k >> (8 * n - 1) & 1) != 0;
    s_sign_prologue(e, label, [&] {
      e.inst(k_negative ? idurn_BSF(STATUSsym, 0, STATUS_C, ACCESS) : idurn_BCF(STATUSsym, 0, STATUS_C, ACCESS));
    });
  }
  for (int32_t i = 0; i < n; ++i) {
    e.MOVLW(static_cast<int32_t>(s_const_byte(k, i)));
    s_wf(e, i == 0 ? SUBWF : SUBWFB, s_byte(e, x, i));
  }
  return s_finish(e, label);
}

ocode_t* odurnCompareLong_Iconst2(uint8_t is_signed, int32_t n, sym_t* xsym, int32_t xoff, int32_t xa, uint32_t k,
                                  int32_t line, const char* file) {
  const Operand x{xsym, xoff, xa};
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  if (is_signed) {
    s_sign_test_against(e, label, x, n, [&] { e.MOVLW(static_cast<int32_t>(s_const_byte(k, n - 1))); });
  }
  for (int32_t i = 0; i < n; ++i) {
    e.MOVLW(static_cast<int32_t>(s_const_byte(k, i)));
    if (i == 0) e.BSF(STATUSsym, 0, STATUS_C, ACCESS);
    s_wf(e, SUBFWB, s_byte(e, x, i));
  }
  return s_finish(e, label);
}

ocode_t* odurnEqual(int32_t n, sym_t* asym, int32_t aoff, int32_t aa, sym_t* bsym, int32_t boff, int32_t ba,
                    int32_t line, const char* file) {
  const Operand a{asym, aoff, aa}, b{bsym, boff, ba};
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  for (int32_t i = 0; i < n; ++i) {
    s_wf(e, MOVF, s_byte(e, a, i));
    s_wf(e, XORWF, s_byte(e, b, i));
    e.add(ocodeBNZSymbol(label, line, file));
  }
  return s_finish(e, label);
}

ocode_t* odurnEqual_Gconst(int32_t n, sym_t* xsym, int32_t xoff, int32_t xa, gcnst_t c, int32_t line,
                           const char* file) {
  const Operand x{xsym, xoff, xa};
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  for (int32_t i = 0; i < n; ++i) {
    // A byte known to be 0 is tested by loading it; an address has three.
    const bool zero = (c.kind == GCNST_INT && s_const_byte(static_cast<uint32_t>(c.value), i) == 0) ||
                      (c.kind == GCNST_ADDRESS && i >= GCNST_ADDRESS_BYTES);
    if (!zero) e.add(odurnStoreLiteralF(WREGsym, 0, ACCESS, c, i, line, file));
    // The bank of a banked value is selected once: its bytes share it.
    s_wf(e, zero ? MOVF : XORWF, s_byte(e, x, i, i == 0));
    if (i < n - 1) e.add(ocodeBNZSymbol(label, line, file));
  }
  return s_finish(e, label);
}

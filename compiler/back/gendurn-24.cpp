#include "compiler/back/gendurn-24.h"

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

// Byte i of an operand, read upward; a banked value's bank is selected (by
// its first byte's address) when select_bank.
FileByte s_byte(OcodeSeq& e, const Operand& p, int32_t i, bool select_bank = true) {
  TC_ASSERT(p.inData() || p.throughPointer());
  if (select_bank) selectBank(e, p);
  return readUp(e, p, i);
}

// The top byte of a static operand, after its bank selection; a signed
// comparison reads no operand in program memory.
FileByte s_top(OcodeSeq& e, const Operand& p, int32_t n) {
  TC_ASSERT(p.inData());
  selectBank(e, p);
  return p.byte(n - 1);
}

// W = the top byte of p: through FSR0 copied without moving FSR0.
void s_load_top(OcodeSeq& e, const Operand& p, int32_t n) {
  if (p.is(Operand::Where::Fsr0)) {
    e.wf(MOVF, byteInW(e, p, n - 1), DEST_W);
  } else {
    e.wf(MOVF, s_top(e, p, n), DEST_W);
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
// or equal exactly when p is negative, so C becomes p's sign bit. Through
// FSR0 p's top byte is copied into PRODL first, without moving FSR0.
template <typename LoadTop>
void s_sign_test_against(OcodeSeq& e, sym_t* label, const Operand& p, int32_t n, LoadTop load_minuend_top) {
  TC_ASSERT(!p.is(Operand::Where::Tblptr));
  const bool fsr0 = p.is(Operand::Where::Fsr0);
  FileByte top{PRODLsym};
  if (fsr0) e.movff(byteInW(e, p, n - 1), top);
  load_minuend_top();
  if (!fsr0) top = s_top(e, p, n);
  e.wf(XORWF, top, DEST_W);
  s_sign_prologue(e, label, [&] { e.wf(RLCF, top, DEST_W); });
}

uint32_t s_const_byte(uint32_t k, int32_t i) { return k >> (8 * i) & 0xFF; }

ocode_t* s_finish(OcodeSeq& e, sym_t* label) {
  e.add(ocodeLabel(label, e.line(), e.file()));
  return e.head();
}

}  // namespace

ocode_t* odurnCompareLong(uint8_t is_signed, int32_t n, const Operand& a, const Operand& b, int32_t line,
                          const char* file) {
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  if (is_signed) {
    TC_ASSERT(!a.is(Operand::Where::Tblptr));
    s_sign_test_against(e, label, b, n, [&] { s_load_top(e, a, n); });
  }
  for (int32_t i = 0; i < n; ++i) {
    e.wf(MOVF, s_byte(e, b, i), DEST_W);
    e.wf(i == 0 ? SUBWF : SUBWFB, s_byte(e, a, i), DEST_W);
  }
  return s_finish(e, label);
}

ocode_t* odurnCompareLong_Iconst1(uint8_t is_signed, int32_t n, const Operand& x, uint32_t k, int32_t line,
                                  const char* file) {
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  if (is_signed) {
    TC_ASSERT(!x.is(Operand::Where::Tblptr));
    s_load_top(e, x, n);
    e.XORLW(static_cast<int32_t>(s_const_byte(k, n - 1)));
    // Signs differ: X >= K exactly when K, an n-byte value, is negative.
    const bool k_negative = (k >> (8 * n - 1) & 1) != 0;
    s_sign_prologue(e, label, [&] {
      if (k_negative)
        e.BSF(STATUSsym, 0, STATUS_C, ACCESS);
      else
        e.BCF(STATUSsym, 0, STATUS_C, ACCESS);
    });
  }
  for (int32_t i = 0; i < n; ++i) {
    e.MOVLW(static_cast<int32_t>(s_const_byte(k, i)));
    e.wf(i == 0 ? SUBWF : SUBWFB, s_byte(e, x, i), DEST_W);
  }
  return s_finish(e, label);
}

ocode_t* odurnCompareLong_Iconst2(uint8_t is_signed, int32_t n, const Operand& x, uint32_t k, int32_t line,
                                  const char* file) {
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  if (is_signed) {
    s_sign_test_against(e, label, x, n, [&] { e.MOVLW(static_cast<int32_t>(s_const_byte(k, n - 1))); });
  }
  for (int32_t i = 0; i < n; ++i) {
    e.MOVLW(static_cast<int32_t>(s_const_byte(k, i)));
    if (i == 0) e.BSF(STATUSsym, 0, STATUS_C, ACCESS);
    e.wf(SUBFWB, s_byte(e, x, i), DEST_W);
  }
  return s_finish(e, label);
}

ocode_t* odurnEqual(int32_t n, const Operand& a, const Operand& b, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  for (int32_t i = 0; i < n; ++i) {
    e.wf(MOVF, s_byte(e, a, i), DEST_W);
    e.wf(XORWF, s_byte(e, b, i), DEST_W);
    e.add(ocodeBNZSymbol(label, line, file));
  }
  return s_finish(e, label);
}

ocode_t* odurnEqual_Gconst(int32_t n, const Operand& x, gcnst_t c, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  sym_t* label = sym_temp_label(line, file);
  for (int32_t i = 0; i < n; ++i) {
    // A byte known to be 0 is tested by loading it; an address has three.
    uint32_t b = 0;
    const bool zero = (c.kind == GCNST_INT || c.kind == GCNST_ADDRESS) && knownByte(c, i, b) && b == 0;
    if (!zero) storeConstant(e, {WREGsym}, c, i);
    // The bank of a banked value is selected once: its bytes share it.
    e.wf(zero ? MOVF : XORWF, s_byte(e, x, i, i == 0), DEST_W);
    if (i < n - 1) e.add(ocodeBNZSymbol(label, line, file));
  }
  return s_finish(e, label);
}

#include "compiler/back/gendurn-32shift.h"

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

constexpr int32_t STATUS_C = 0;
constexpr int32_t BYTE_BITS = 8;

using Place = LongLocation;

int32_t s_length(const ocode_t* list) {
  int32_t n = 0;
  for (; list; list = list->next) ++n;
  return n;
}

void s_clear_carry(OcodeSeq& e) { e.BCF(STATUSsym, 0, STATUS_C, ACCESS); }

// The loop's counter: W, or INDF1 loaded from W when the body needs W.
struct Counter {
  bool in_indf1;
  void start(OcodeSeq& e) const {
    if (in_indf1) e.MOVWF(INDF1sym, 0, ACCESS);
  }
  void step(OcodeSeq& e) const { e.wf(DECF, in_indf1 ? INDF1sym : WREGsym, 0, DEST_F); }
};

// One pass of a left shift by one bit, carry in clear.
void s_left_pass(OcodeSeq& e, const Place& x, int32_t n) {
  s_clear_carry(e);
  switch (x.kind()) {
    case LongOperand::FSR0:
      e.wf(RLCF, INDF0sym, 0, DEST_F);
      for (int32_t i = 1; i < n; ++i) {
        e.MOVLW(i);
        e.wf(RLCF, PLUSW0sym, 0, DEST_F);
      }
      break;
    case LongOperand::ROM:
      for (int32_t i = 0; i < n; ++i) {
        e.TBLRD();
        e.wf(RLCF, TABLATsym, 0, DEST_F);
        e.inst(i < n - 1 ? idurn_TBLWTPOSTINC() : idurn_TBLWT());
      }
      for (int32_t i = 1; i < n; ++i) e.TBLRDPOSTDEC();
      break;
    default:
      for (int32_t i = 0; i < n; ++i) e.wf(RLCF, x.sym, x.off + i, DEST_F, x.a);
      break;
  }
}

// One pass of a right shift by one bit: the carry in is 0 or the sign bit.
void s_right_pass(OcodeSeq& e, const Place& x, int32_t n, bool is_signed) {
  switch (x.kind()) {
    case LongOperand::FSR0:
      if (is_signed) {
        e.MOVLW(n - 1);
        e.wf(RLCF, PLUSW0sym, 0, DEST_W);
      } else {
        s_clear_carry(e);
      }
      for (int32_t i = n - 1; i >= 1; --i) {
        e.MOVLW(i);
        e.wf(RRCF, PLUSW0sym, 0, DEST_F);
      }
      e.wf(RRCF, INDF0sym, 0, DEST_F);
      break;
    case LongOperand::ROM:
      for (int32_t i = 1; i < n; ++i) e.TBLRDPREINC();
      if (is_signed) {
        e.wf(RLCF, TABLATsym, 0, DEST_W);
      } else {
        s_clear_carry(e);
      }
      for (int32_t i = n - 1; i >= 0; --i) {
        if (i < n - 1) e.TBLRD();
        e.wf(RRCF, TABLATsym, 0, DEST_F);
        e.inst(i > 0 ? idurn_TBLWTPOSTDEC() : idurn_TBLWT());
      }
      break;
    default:
      if (is_signed) {
        e.wf(RLCF, x.sym, x.off + n - 1, DEST_W, x.a);
      } else {
        s_clear_carry(e);
      }
      for (int32_t i = n - 1; i >= 0; --i) e.wf(RRCF, x.sym, x.off + i, DEST_F, x.a);
      break;
  }
}

// The loop over the count in W: [bank selection], the counter's start,
// the pass, the count down and the branch back to the pass.
ocode_t* s_loop(const Place& x, int32_t n, bool left, bool is_signed, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (x.kind() == LongOperand::STATIC && x.a == BANKED) e.BANKSEL(x.sym, x.off);
  // Through FSR0 the pass loads W with byte indexes; a signed pass reads
  // the sign bit through W.
  const Counter counter{x.kind() == LongOperand::FSR0 || (!left && is_signed)};
  counter.start(e);
  OcodeSeq pass(line, file);
  if (left) {
    s_left_pass(pass, x, n);
  } else {
    s_right_pass(pass, x, n, is_signed);
  }
  const int32_t back = s_length(pass.head()) + 1;
  e.add(pass.head());
  counter.step(e);
  e.add(objBNZLiteral(-back, line, file));
  return e.head();
}

// W = the count; with check, Z tells a zero count, which skips the loop.
// IORLW 0 keeps the whole count: counts of 8n and more run out to 0 or the
// sign, as C asks, where a mask to 0..31 would shift by count % 32.
ocode_t* s_shift_by_w(const Place& x, int32_t n, bool left, bool is_signed, bool check, sym_t* csym, int32_t coff,
                      int32_t ca, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (csym != WREGsym) e.add(odurnLoadW(csym, coff, ca, line, file));
  ocode_t* loop = s_loop(x, n, left, is_signed, line, file);
  if (check) {
    e.IORLW(0);
    e.add(objBZLiteral(s_length(loop) + 1, line, file));
  }
  e.add(loop);
  return e.head();
}

// x <<= 8: every byte one place up, byte 0 cleared. A pointer is stepped
// back to byte 0 over the steps the move made.
ocode_t* s_left_by_byte(const Place& x, int32_t n, int32_t line, const char* file) {
  TC_ASSERT(n == 3 || n == 4);
  OcodeSeq e(line, file);
  switch (x.kind()) {
    case LongOperand::FSR0:
      e.wf(MOVF, INDF0sym, 0, DEST_W);
      e.CLRF(POSTINC0sym, 0, ACCESS);
      e.movff(INDF0sym, 0, PRODHsym, 0);
      e.MOVWF(POSTINC0sym, 0, ACCESS);
      if (n == 4) {
        e.wf(MOVF, INDF0sym, 0, DEST_W);
        e.movff(PRODHsym, 0, POSTINC0sym, 0);
        e.MOVWF(INDF0sym, 0, ACCESS);
      } else {
        e.movff(PRODHsym, 0, POSTINC0sym, 0);
      }
      // Three steps up in both widths: to byte 3, one past a 3-byte value.
      for (int32_t i = 0; i < 3; ++i) e.wf(MOVF, POSTDEC0sym, 0, DEST_F);
      break;
    case LongOperand::ROM:
      e.TBLRD();
      e.wf(MOVF, TABLATsym, 0, DEST_W);
      e.CLRF(TABLATsym, 0, ACCESS);
      e.TBLWTPOSTINC();
      e.TBLRD();
      e.movff(TABLATsym, 0, PRODHsym, 0);
      e.MOVWF(TABLATsym, 0, ACCESS);
      e.TBLWTPOSTINC();
      if (n == 4) {
        e.TBLRD();
        e.wf(MOVF, TABLATsym, 0, DEST_W);
        e.movff(PRODHsym, 0, TABLATsym, 0);
        e.TBLWTPOSTINC();
        e.MOVWF(TABLATsym, 0, ACCESS);
      } else {
        e.movff(PRODHsym, 0, TABLATsym, 0);
      }
      e.TBLWT();
      // TBLPTR stands on byte n-1.
      for (int32_t i = 1; i < n; ++i) e.TBLRDPOSTDEC();
      break;
    default:
      for (int32_t i = n - 1; i >= 1; --i) e.movff(x.sym, x.off + i - 1, x.sym, x.off + i);
      if (x.a == BANKED) e.BANKSEL(x.sym, x.off);
      e.CLRF(x.sym, x.off, x.a);
      break;
  }
  return e.head();
}

// A constant count k of 2 .. 8n-1 through the loop.
ocode_t* s_shift_by_const(const Place& x, int32_t n, bool left, bool is_signed, uint32_t k, int32_t line,
                          const char* file) {
  OcodeSeq e(line, file);
  e.MOVLW(static_cast<int32_t>(k));
  e.add(s_shift_by_w(x, n, left, is_signed, false, WREGsym, 0, ACCESS, line, file));
  return e.head();
}

}  // namespace

ocode_t* odurnSHLLongA(int32_t n, uint8_t check, sym_t* xsym, int32_t xoff, int32_t xa, sym_t* csym, int32_t coff,
                       int32_t ca, int32_t line, const char* file) {
  return s_shift_by_w({xsym, xoff, xa}, n, true, false, check, csym, coff, ca, line, file);
}

ocode_t* odurnSHRLongA(uint8_t is_signed, int32_t n, uint8_t check, sym_t* xsym, int32_t xoff, int32_t xa,
                       sym_t* csym, int32_t coff, int32_t ca, int32_t line, const char* file) {
  return s_shift_by_w({xsym, xoff, xa}, n, false, is_signed, check, csym, coff, ca, line, file);
}

ocode_t* odurnSHLLongA_Iconst(int32_t n, sym_t* xsym, int32_t xoff, int32_t xa, uint32_t k, int32_t line,
                              const char* file) {
  const Place x{xsym, xoff, xa};
  const uint32_t width = static_cast<uint32_t>(BYTE_BITS * n);
  if (k == 0) return nullptr;
  if (k >= width) return odurnClearLong(n, x.sym, x.off, x.a, line, file);
  if (k == 1) {
    OcodeSeq e(line, file);
    if (x.kind() == LongOperand::STATIC && x.a == BANKED) e.BANKSEL(x.sym, x.off);
    s_left_pass(e, x, n);
    return e.head();
  }
  if (k == BYTE_BITS) return s_left_by_byte(x, n, line, file);
  return s_shift_by_const(x, n, true, false, k, line, file);
}

ocode_t* odurnSHRLongA_Iconst(uint8_t is_signed, int32_t n, sym_t* xsym, int32_t xoff, int32_t xa, uint32_t k,
                              int32_t line, const char* file) {
  const Place x{xsym, xoff, xa};
  const uint32_t width = static_cast<uint32_t>(BYTE_BITS * n);
  if (k == 0) return nullptr;
  if (k >= width) {
    // Every bit becomes the sign, as after a shift by width - 1.
    if (!is_signed) return odurnClearLong(n, x.sym, x.off, x.a, line, file);
    k = width - 1;
  }
  if (k == 1) {
    OcodeSeq e(line, file);
    if (x.kind() == LongOperand::STATIC && x.a == BANKED) e.BANKSEL(x.sym, x.off);
    s_right_pass(e, x, n, is_signed);
    return e.head();
  }
  return s_shift_by_const(x, n, false, is_signed, k, line, file);
}

namespace {

ocode_t* s_shift_into(int32_t n, bool left, bool is_signed, const Place& d, sym_t* xsym, int32_t xoff, sym_t* csym,
                      int32_t coff, int32_t ca, int32_t line, const char* file) {
  if (!d.sym) return nullptr;
  TC_ASSERT(d.kind() == LongOperand::STATIC);
  OcodeSeq e(line, file);
  if (csym != WREGsym) e.add(odurnLoadW(csym, coff, ca, line, file));
  e.IORLW(0);
  e.add(odurnMOVLong(n, d.sym, d.off, xsym, xoff, line, file));
  ocode_t* loop = s_loop(d, n, left, is_signed, line, file);
  e.add(objBZLiteral(s_length(loop) + 1, line, file));
  e.add(loop);
  return e.head();
}

}  // namespace

ocode_t* odurnSHLLong(int32_t n, sym_t* dsym, int32_t doff, int32_t da, sym_t* xsym, int32_t xoff, sym_t* csym,
                      int32_t coff, int32_t ca, int32_t line, const char* file) {
  return s_shift_into(n, true, false, {dsym, doff, da}, xsym, xoff, csym, coff, ca, line, file);
}

ocode_t* odurnSHRLong(int32_t n, uint8_t is_signed, sym_t* dsym, int32_t doff, int32_t da, sym_t* xsym,
                      int32_t xoff, sym_t* csym, int32_t coff, int32_t ca, int32_t line, const char* file) {
  return s_shift_into(n, false, is_signed, {dsym, doff, da}, xsym, xoff, csym, coff, ca, line, file);
}

namespace {

// Four bytes that need not lie together, lowest first, shifted as one
// 32-bit value by k; no bank is selected. Counts of 32 and more give 0.
ocode_t* s_shift_bytes(const Place (&bytes)[4], bool left, uint32_t k, int32_t line, const char* file) {
  constexpr uint32_t kWidth = 32;
  if (k == 0) return nullptr;
  OcodeSeq e(line, file);
  if (k >= kWidth) {
    for (const Place& b : bytes) e.CLRF(b.sym, b.off, b.a);
    return e.head();
  }
  if (k > 1) e.MOVLW(static_cast<int32_t>(k));
  OcodeSeq pass(line, file);
  s_clear_carry(pass);
  for (int32_t i = 0; i < 4; ++i) {
    const Place& b = bytes[left ? i : 3 - i];
    pass.wf(left ? RLCF : RRCF, b.sym, b.off, DEST_F, b.a);
  }
  const int32_t back = s_length(pass.head()) + 1;
  e.add(pass.head());
  if (k > 1) {
    e.wf(DECF, WREGsym, 0, DEST_F);
    e.add(objBNZLiteral(-back, line, file));
  }
  return e.head();
}

}  // namespace

ocode_t* odurnSHL32InPlaceByConst(sym_t* s0, int32_t o0, int32_t a0, sym_t* s1, int32_t o1, int32_t a1, sym_t* s2,
                                  int32_t o2, int32_t a2, sym_t* s3, int32_t o3, int32_t a3, uint32_t k,
                                  int32_t line, const char* file) {
  const Place bytes[4] = {{s0, o0, a0}, {s1, o1, a1}, {s2, o2, a2}, {s3, o3, a3}};
  return s_shift_bytes(bytes, true, k, line, file);
}

ocode_t* odurnSHR32InPlaceByConst(sym_t* s0, int32_t o0, int32_t a0, sym_t* s1, int32_t o1, int32_t a1, sym_t* s2,
                                  int32_t o2, int32_t a2, sym_t* s3, int32_t o3, int32_t a3, uint32_t k,
                                  int32_t line, const char* file) {
  const Place bytes[4] = {{s0, o0, a0}, {s1, o1, a1}, {s2, o2, a2}, {s3, o3, a3}};
  return s_shift_bytes(bytes, false, k, line, file);
}

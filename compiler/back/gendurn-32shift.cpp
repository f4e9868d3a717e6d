#include "compiler/back/gendurn-32shift.h"

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

constexpr int32_t STATUS_C = 0;
constexpr int32_t BYTE_BITS = 8;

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
void s_left_pass(OcodeSeq& e, const Operand& x, int32_t n) {
  s_clear_carry(e);
  if (x.is(Operand::Where::Tblptr)) {
    const Walk walk(x, n, WalkEnd::Last);
    for (int32_t i = 0; i < n; ++i) {
      e.TBLRD();
      e.wf(RLCF, TABLATsym, 0, DEST_F);
      walk.written(e, i);
    }
    for (int32_t i = 1; i < n; ++i) e.TBLRDPOSTDEC();
  } else {
    // Through FSR0 each byte by its offset in W, FSR0 left alone.
    for (int32_t i = 0; i < n; ++i) e.wf(RLCF, reach(e, x, i), DEST_F);
  }
}

// One pass of a right shift by one bit: the carry in is 0 or the sign bit.
void s_right_pass(OcodeSeq& e, const Operand& x, int32_t n, bool is_signed) {
  if (x.is(Operand::Where::Tblptr)) {
    for (int32_t i = 1; i < n; ++i) e.TBLRDPREINC();
    if (is_signed) {
      e.wf(RLCF, TABLATsym, 0, DEST_W);
    } else {
      s_clear_carry(e);
    }
    for (int32_t i = n - 1; i >= 0; --i) {
      if (i < n - 1) e.TBLRD();
      e.wf(RRCF, TABLATsym, 0, DEST_F);
      if (i > 0)
        e.TBLWTPOSTDEC();
      else
        e.TBLWT();
    }
    return;
  }
  // Through FSR0 each byte by its offset in W, FSR0 left alone.
  if (is_signed) {
    e.wf(RLCF, reach(e, x, n - 1), DEST_W);
  } else {
    s_clear_carry(e);
  }
  for (int32_t i = n - 1; i >= 0; --i) e.wf(RRCF, reach(e, x, i), DEST_F);
}

// The loop over the count in W: [bank selection], the counter's start,
// the pass, the count down and the branch back to the pass.
ocode_t* s_loop(const Operand& x, int32_t n, bool left, bool is_signed, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  selectBank(e, x);
  // Through FSR0 the pass loads W with byte indexes; a signed pass reads
  // the sign bit through W.
  const Counter counter{x.is(Operand::Where::Fsr0) || (!left && is_signed)};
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
ocode_t* s_shift_by_w(const Operand& x, int32_t n, bool left, bool is_signed, bool check, const Operand& c,
                      int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (!c.inW()) e.add(odurnLoadW(c, line, file));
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
ocode_t* s_left_by_byte(const Operand& x, int32_t n, int32_t line, const char* file) {
  TC_ASSERT(n == 3 || n == 4);
  OcodeSeq e(line, file);
  if (x.is(Operand::Where::Fsr0)) {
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
  } else if (x.is(Operand::Where::Tblptr)) {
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
  } else {
    for (int32_t i = n - 1; i >= 1; --i) e.movff(x.byte(i - 1), x.byte(i));
    selectBank(e, x);
    e.CLRF(x.byte(0));
  }
  return e.head();
}

// A constant count k of 2 .. 8n-1 through the loop.
ocode_t* s_shift_by_const(const Operand& x, int32_t n, bool left, bool is_signed, uint32_t k, int32_t line,
                          const char* file) {
  OcodeSeq e(line, file);
  e.MOVLW(static_cast<int32_t>(k));
  e.add(s_shift_by_w(x, n, left, is_signed, false, Operand::w(), line, file));
  return e.head();
}

}  // namespace

ocode_t* odurnSHLLongA(int32_t n, uint8_t check, const Operand& x, const Operand& c, int32_t line, const char* file) {
  return s_shift_by_w(x, n, true, false, check, c, line, file);
}

ocode_t* odurnSHRLongA(uint8_t is_signed, int32_t n, uint8_t check, const Operand& x, const Operand& c, int32_t line,
                       const char* file) {
  return s_shift_by_w(x, n, false, is_signed, check, c, line, file);
}

ocode_t* odurnSHLLongA_Iconst(int32_t n, const Operand& x, uint32_t k, int32_t line, const char* file) {
  const uint32_t width = static_cast<uint32_t>(BYTE_BITS * n);
  if (k == 0) return nullptr;
  if (k >= width) return odurnClearLong(n, x, line, file);
  if (k == 1) {
    OcodeSeq e(line, file);
    selectBank(e, x);
    s_left_pass(e, x, n);
    return e.head();
  }
  if (k == BYTE_BITS) return s_left_by_byte(x, n, line, file);
  return s_shift_by_const(x, n, true, false, k, line, file);
}

ocode_t* odurnSHRLongA_Iconst(uint8_t is_signed, int32_t n, const Operand& x, uint32_t k, int32_t line,
                              const char* file) {
  const uint32_t width = static_cast<uint32_t>(BYTE_BITS * n);
  if (k == 0) return nullptr;
  if (k >= width) {
    // Every bit becomes the sign, as after a shift by width - 1.
    if (!is_signed) return odurnClearLong(n, x, line, file);
    k = width - 1;
  }
  if (k == 1) {
    OcodeSeq e(line, file);
    selectBank(e, x);
    s_right_pass(e, x, n, is_signed);
    return e.head();
  }
  return s_shift_by_const(x, n, false, is_signed, k, line, file);
}

namespace {

ocode_t* s_shift_into(int32_t n, bool left, bool is_signed, const Operand& d, const Operand& x, const Operand& c,
                      int32_t line, const char* file) {
  if (d.is(Operand::Where::None)) return nullptr;
  TC_ASSERT(d.inData());
  OcodeSeq e(line, file);
  if (!c.inW()) e.add(odurnLoadW(c, line, file));
  e.IORLW(0);
  e.add(odurnMOVLong(n, d, x, line, file));
  ocode_t* loop = s_loop(d, n, left, is_signed, line, file);
  e.add(objBZLiteral(s_length(loop) + 1, line, file));
  e.add(loop);
  return e.head();
}

}  // namespace

ocode_t* odurnSHLLong(int32_t n, const Operand& d, const Operand& x, const Operand& c, int32_t line,
                      const char* file) {
  return s_shift_into(n, true, false, d, x, c, line, file);
}

ocode_t* odurnSHRLong(int32_t n, uint8_t is_signed, const Operand& d, const Operand& x, const Operand& c,
                      int32_t line, const char* file) {
  return s_shift_into(n, false, is_signed, d, x, c, line, file);
}

namespace {

// Four bytes that need not lie together, lowest first, shifted as one
// 32-bit value by k; no bank is selected. Counts of 32 and more give 0.
ocode_t* s_shift_bytes(const FileByte (&bytes)[4], bool left, uint32_t k, int32_t line, const char* file) {
  constexpr uint32_t kWidth = 32;
  if (k == 0) return nullptr;
  OcodeSeq e(line, file);
  if (k >= kWidth) {
    for (const FileByte& b : bytes) e.CLRF(b);
    return e.head();
  }
  if (k > 1) e.MOVLW(static_cast<int32_t>(k));
  OcodeSeq pass(line, file);
  s_clear_carry(pass);
  for (int32_t i = 0; i < 4; ++i) pass.wf(left ? RLCF : RRCF, bytes[left ? i : 3 - i], DEST_F);
  const int32_t back = s_length(pass.head()) + 1;
  e.add(pass.head());
  if (k > 1) {
    e.wf(DECF, WREGsym, 0, DEST_F);
    e.add(objBNZLiteral(-back, line, file));
  }
  return e.head();
}

}  // namespace

ocode_t* odurnSHL32InPlaceByConst(const FileByte& b0, const FileByte& b1, const FileByte& b2, const FileByte& b3,
                                  uint32_t k, int32_t line, const char* file) {
  const FileByte bytes[4] = {b0, b1, b2, b3};
  return s_shift_bytes(bytes, true, k, line, file);
}

ocode_t* odurnSHR32InPlaceByConst(const FileByte& b0, const FileByte& b1, const FileByte& b2, const FileByte& b3,
                                  uint32_t k, int32_t line, const char* file) {
  const FileByte bytes[4] = {b0, b1, b2, b3};
  return s_shift_bytes(bytes, false, k, line, file);
}

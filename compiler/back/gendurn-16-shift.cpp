// 16-bit shifts in place, by a count in a register or W and by a constant.
// A count loop shifts one bit per pass; counts are never masked, so 16 to
// 255 passes leave 0, or the sign for an arithmetic right shift, as a
// shift that far computes.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"

namespace {

constexpr int32_t kBits = 16;

void s_load_count(OcodeSeq& e, const Operand& c) {
  if (!c.inW()) loadW(e, c);
}

void s_clear_carry(OcodeSeq& e) { e.BCF(STATUSsym, 0, kStatusCarry, ACCESS); }

ocode_t* s_literal_branch(ocode_t* (*make)(int32_t, int32_t, const char*), OcodeSeq& e, int32_t n) {
  return e.add(make(n, e.line(), e.file()));
}

// x = 0.
void s_clear(OcodeSeq& e, const Operand& x) {
  if (x.is(Operand::Where::Tblptr)) {
    // Written through TABLAT, one value for both bytes.
    e.CLRF(TABLATsym, 0, ACCESS);
    e.TBLWTPOSTINC();
    e.TBLWTPOSTDEC();
    return;
  }
  const Walk walk(x, 2, WalkEnd::Start);
  selectBank(e, x);
  for (int32_t i = 0; i <= kHighByte; ++i) e.CLRF(x.is(Operand::Where::Fsr0) ? walk.write(i) : x.byte(i));
}

}  // namespace

ocode_t* odurnSHL16A(const Operand& x, const Operand& c, uint8_t nonzero, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_load_count(e, c);
  const bool rom = x.is(Operand::Where::Tblptr);
  // Behind FSR0, or the frame slot FSR2 addresses: the pointer steps up to
  // the high byte and back each pass.
  const bool stepped = x.is(Operand::Where::Fsr0) || x.is(Operand::Where::Frame0);
  if (!nonzero) {
    e.wf(MOVF, WREGsym, 0, DEST_W);
    const int32_t over = rom ? 10 : stepped ? 6 : 6 + (x.banked() ? 1 : 0);
    s_literal_branch(objBZLiteral, e, over);
  }
  if (stepped) {
    const PointerRegs regs = pointerRegs(x);
    s_clear_carry(e);
    e.wf(RLCF, regs.postinc, 0, DEST_F);
    e.wf(RLCF, regs.postdec, 0, DEST_F);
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
    selectBank(e, x);
    s_clear_carry(e);
    e.wf(RLCF, x.byte(0), DEST_F);
    e.wf(RLCF, x.byte(kHighByte), DEST_F);
    e.wf(DECF, WREGsym, 0, DEST_F);
    s_literal_branch(objBNZLiteral, e, -4);
  }
  return e.head();
}

ocode_t* odurnSHL16A_Iconst(const Operand& x, int32_t n, int32_t line, const char* file) {
  n = static_cast<int32_t>(static_cast<uint32_t>(n) & kWordMask);
  if (n == 0) return nullptr;
  OcodeSeq e(line, file);
  if (n >= kBits) {
    s_clear(e, x);
  } else if (n == 8) {
    // The low byte moves up and becomes 0.
    if (x.is(Operand::Where::Fsr0)) {
      e.wf(MOVF, POSTINC0sym, 0, DEST_W);
      e.MOVWF(POSTDEC0sym, 0, ACCESS);
      e.CLRF(INDF0sym, 0, ACCESS);
    } else if (x.is(Operand::Where::Tblptr)) {
      e.TBLRDPOSTINC();
      e.TBLWTPOSTDEC();
      e.CLRF(TABLATsym, 0, ACCESS);
      e.TBLWT();
    } else {
      e.movff(x.byte(0), x.byte(kHighByte));
      selectBank(e, x);
      e.CLRF(x.byte(0));
    }
  } else {
    e.MOVLW(n);
    e.add(odurnSHL16A(x, Operand::w(), 1, line, file));
  }
  return e.head();
}

ocode_t* odurnSHR16A(uint8_t is_signed, const Operand& x, const Operand& c, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_load_count(e, c);
  // Sets Z from the count, unmasked.
  e.IORLW(0);
  // The arithmetic shift takes the sign into the carry through W, so it
  // counts down a copy of the count in INDF1, above the software stack.
  auto save_count = [&] { e.MOVWF(INDF1sym, 0, ACCESS); };
  auto count_down = [&](int32_t back) {
    e.wf(DECF, is_signed ? INDF1sym : WREGsym, 0, DEST_F);
    s_literal_branch(objBNZLiteral, e, back);
  };
  if (x.is(Operand::Where::Fsr0)) {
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
  } else if (x.is(Operand::Where::Tblptr)) {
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
    selectBank(e, x);
    s_literal_branch(objBZLiteral, e, is_signed ? 7 : 6);
    if (is_signed) {
      save_count();
      e.wf(RLCF, x.byte(kHighByte), DEST_W);
    } else {
      s_clear_carry(e);
    }
    e.wf(RRCF, x.byte(kHighByte), DEST_F);
    e.wf(RRCF, x.byte(0), DEST_F);
    count_down(-4);
  }
  return e.head();
}

ocode_t* odurnSHR16A_Iconst(uint8_t is_signed, const Operand& x, int32_t n, int32_t line, const char* file) {
  n = static_cast<int32_t>(static_cast<uint32_t>(n) & kWordMask);
  OcodeSeq e(line, file);
  if (n >= kBits && !is_signed) {
    s_clear(e, x);
    return e.head();
  }
  // Shifted by 15 a signed value is all sign bits, as it is for any count
  // past the width.
  e.MOVLW(n >= kBits ? kBits - 1 : n);
  e.add(odurnSHR16A(is_signed, x, Operand::w(), line, file));
  return e.head();
}

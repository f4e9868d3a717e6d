// 16-bit moves, constant stores, negation, complement, equality with a
// constant and pointer steps.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/symtbl.h"
#include "platform/assert.h"

namespace {

// The two bytes of a value walked through FSR0 or TBLPTR, the pointer back
// on byte 0 afterwards.
Walk s_walk(const Operand& x) { return Walk(x, 2, WalkEnd::Start); }

}  // namespace

ocode_t* odurnMOV16(const Operand& dst, const Operand& src, int32_t line, const char* file) {
  if (dst == src) return nullptr;
  OcodeSeq e(line, file);
  const Walk to = s_walk(dst), from = s_walk(src);
  for (int32_t i = 0; i <= kHighByte; ++i) {
    if (dst.throughPointer()) {
      e.movff(src.byte(i), to.write(i));
      to.written(e, i);
    } else {
      const FileByte s = src.throughPointer() ? from.read(e, i) : src.byte(i);
      e.movff(s, dst.byte(i));
    }
  }
  return e.head();
}

ocode_t* odurnMOV16_Gconst(const Operand& dst, gcnst_t c, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  const Walk to = s_walk(dst);
  selectBank(e, dst);
  for (int32_t i = 0; i <= kHighByte; ++i) {
    storeConstant(e, dst.throughPointer() ? to.write(i) : dst.byte(i), c, i);
    to.written(e, i);
  }
  return e.head();
}

// NEGF of the low byte sets the carry exactly when that byte was 0; the
// high byte becomes its complement plus the carry.
ocode_t* odurnNegate16(const Operand& x, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (x.is(Operand::Where::Fsr0)) {
    e.NEGF(POSTINC0sym, 0, ACCESS);
    e.wf(COMF, INDF0sym, 0, DEST_F);
    e.MOVLW(0);
    e.wf(ADDWFC, POSTDEC0sym, 0, DEST_F);
  } else if (x.is(Operand::Where::Tblptr)) {
    e.TBLRD();
    e.NEGF(TABLATsym, 0, ACCESS);
    e.TBLWTPOSTINC();
    e.TBLRD();
    e.wf(COMF, TABLATsym, 0, DEST_F);
    e.MOVLW(0);
    e.wf(ADDWFC, TABLATsym, 0, DEST_F);
    e.TBLWTPOSTDEC();
  } else {
    selectBank(e, x);
    e.NEGF(x.byte(0));
    e.wf(COMF, x.byte(kHighByte), DEST_F);
    e.MOVLW(0);
    e.wf(ADDWFC, x.byte(kHighByte), DEST_F);
  }
  return e.head();
}

ocode_t* odurnComplementStack16(const Operand& x, const Operand& dst, int32_t line, const char* file) {
  TC_ASSERT(x.is(Operand::Where::Frame) || x.is(Operand::Where::Frame0));
  OcodeSeq e(line, file);
  // At FSR2 itself FSR2 steps to the high byte and back.
  const Walk walk(x, 2, WalkEnd::Start);
  for (int32_t i = 0; i <= kHighByte; ++i) {
    e.wf(COMF, x.is(Operand::Where::Frame0) ? walk.read(e, i) : slotInW(e, x.off() + i), DEST_W);
    e.MOVWF(dst.byte(i));
  }
  return e.head();
}

ocode_t* odurnComplementStack16(int32_t foff, const Operand& dst, int32_t line, const char* file) {
  return odurnComplementStack16(Operand::slot(foff), dst, line, file);
}

ocode_t* odurnEqual16_Gconst(const Operand& x, gcnst_t c, int32_t line, const char* file) {
  sym_t* differ = sym_temp_label(line, file);
  OcodeSeq e(line, file);
  const Walk walk(x, 2, WalkEnd::Past);
  for (int32_t i = 0; i <= kHighByte; ++i) {
    uint32_t b = 0;
    const bool zero = c.kind == GCNST_INT && knownByte(c, i, b) && b == 0;
    if (!zero) storeConstant(e, {WREGsym}, c, i);
    if (i == 0) selectBank(e, x);
    e.wf(zero ? MOVF : XORWF, x.throughPointer() ? walk.read(e, i) : x.byte(i), DEST_W);
    if (i == 0) e.add(objBNZSymbol(differ, line, file));
  }
  e.add(objLabel(differ, line, file));
  return e.head();
}

namespace {

// reg:reg+1 += k. `step_by_read` steps the register by one with a read
// through POSTINC0, which only FSR0 has.
ocode_t* s_bump(sym_t* reg, bool step_by_read, int32_t k, int32_t line, const char* file) {
  const int32_t lo = k & kByteMask;
  const int32_t hi = (k >> 8) & kByteMask;
  OcodeSeq e(line, file);
  if (lo == 0 && hi == 0) return nullptr;
  if (lo == 1 && hi == 0 && step_by_read) {
    e.wf(MOVF, POSTINC0sym, 0, DEST_F);
  } else if (lo == 0 && hi == 1) {
    e.wf(INCF, reg, kHighByte, DEST_F);
  } else if (lo == 0) {
    e.MOVLW(hi);
    e.wf(ADDWF, reg, kHighByte, DEST_F);
  } else {
    if (lo == 1) {
      e.wf(INCF, reg, 0, DEST_F);
    } else {
      e.MOVLW(lo);
      e.wf(ADDWF, reg, 0, DEST_F);
    }
    e.MOVLW(hi);
    e.wf(ADDWFC, reg, kHighByte, DEST_F);
  }
  return e.head();
}

}  // namespace

ocode_t* odurnBumpRamPointer(int32_t k, int32_t line, const char* file) {
  return s_bump(FSR0Lsym, true, k, line, file);
}

ocode_t* odurnBumpNearRomPointer(int32_t k, int32_t line, const char* file) {
  return s_bump(TBLPTRLsym, false, k, line, file);
}

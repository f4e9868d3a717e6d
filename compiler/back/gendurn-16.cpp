// 16-bit moves, constant stores, negation, complement, equality with a
// constant and pointer steps.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-8-place.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/symtbl.h"

ocode_t* odurnMOV16(sym_t* dst, int32_t doff, sym_t* src, int32_t soff, int32_t line, const char* file) {
  if (dst == src && doff == soff) return nullptr;
  OcodeSeq e(line, file);
  if (dst == INDF0sym) {
    e.movff(src, soff, POSTINC0sym, 0);
    e.movff(src, soff + kHighByte, POSTDEC0sym, 0);
  } else if (dst == tblptr_deref()) {
    e.movff(src, soff, TABLATsym, 0);
    e.TBLWTPOSTINC();
    e.movff(src, soff + kHighByte, TABLATsym, 0);
    e.TBLWTPOSTDEC();
  } else if (src == INDF0sym) {
    e.movff(POSTINC0sym, 0, dst, doff);
    e.movff(POSTDEC0sym, 0, dst, doff + kHighByte);
  } else if (src == tblptr_deref()) {
    e.TBLRDPOSTINC();
    e.movff(TABLATsym, 0, dst, doff);
    e.TBLRDPOSTDEC();
    e.movff(TABLATsym, 0, dst, doff + kHighByte);
  } else {
    e.add(odurnMovFFX(2, src, soff, dst, doff, line, file));
  }
  return e.head();
}

ocode_t* odurnMOV16_Gconst(sym_t* dst, int32_t doff, uint8_t dbanked, gcnst_t c, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (dst == INDF0sym) {
    e.add(odurnStoreLiteralF(POSTINC0sym, 0, ACCESS, c, 0, line, file));
    e.add(odurnStoreLiteralF(POSTDEC0sym, 0, ACCESS, c, kHighByte, line, file));
  } else if (dst == tblptr_deref()) {
    e.add(odurnStoreLiteralF(TABLATsym, 0, ACCESS, c, 0, line, file));
    e.TBLWTPOSTINC();
    e.add(odurnStoreLiteralF(TABLATsym, 0, ACCESS, c, kHighByte, line, file));
    e.TBLWTPOSTDEC();
  } else {
    if (dbanked) e.BANKSEL(dst, doff);
    e.add(odurnStoreLiteralF(dst, doff, access_bit(dbanked), c, 0, line, file));
    e.add(odurnStoreLiteralF(dst, doff + kHighByte, access_bit(dbanked), c, kHighByte, line, file));
  }
  return e.head();
}

// NEGF of the low byte sets the carry exactly when that byte was 0; the
// high byte becomes its complement plus the carry.
ocode_t* odurnNegate16(sym_t* x, int32_t xoff, uint8_t xbanked, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (x == INDF0sym) {
    e.NEGF(POSTINC0sym, 0, ACCESS);
    e.wf(COMF, INDF0sym, 0, DEST_F);
    e.MOVLW(0);
    e.wf(ADDWFC, POSTDEC0sym, 0, DEST_F);
  } else if (x == tblptr_deref()) {
    e.TBLRD();
    e.NEGF(TABLATsym, 0, ACCESS);
    e.TBLWTPOSTINC();
    e.TBLRD();
    e.wf(COMF, TABLATsym, 0, DEST_F);
    e.MOVLW(0);
    e.wf(ADDWFC, TABLATsym, 0, DEST_F);
    e.TBLWTPOSTDEC();
  } else {
    const int32_t a = access_bit(xbanked);
    if (xbanked) e.BANKSEL(x, xoff);
    e.NEGF(x, xoff, a);
    e.wf(COMF, x, xoff + kHighByte, DEST_F, a);
    e.MOVLW(0);
    e.wf(ADDWFC, x, xoff + kHighByte, DEST_F, a);
  }
  return e.head();
}

ocode_t* odurnComplementStack16(int32_t foff, sym_t* dst, int32_t doff, int32_t da, int32_t line,
                                const char* file) {
  const int32_t high_off = dst == POSTDEC1sym ? doff : doff + kHighByte;
  OcodeSeq e(line, file);
  if (foff == 0) {
    // FSR2 steps to the high byte and back.
    e.wf(COMF, POSTINC2sym, 0, DEST_W);
    e.MOVWF(dst, doff, da);
    e.wf(COMF, POSTDEC2sym, 0, DEST_W);
    e.MOVWF(dst, high_off, da);
  } else {
    e.MOVLW(foff);
    e.wf(COMF, PLUSW2sym, 0, DEST_W);
    e.MOVWF(dst, doff, da);
    e.MOVLW(foff + kHighByte);
    e.wf(COMF, PLUSW2sym, 0, DEST_W);
    e.MOVWF(dst, high_off, da);
  }
  return e.head();
}

ocode_t* odurnEqual16_Gconst(sym_t* x, int32_t xoff, uint8_t xbanked, gcnst_t c, int32_t line, const char* file) {
  sym_t* differ = sym_temp_label(line, file);
  OcodeSeq e(line, file);
  for (int32_t i = 0; i <= kHighByte; ++i) {
    const bool zero = c.kind == GCNST_INT && ((static_cast<uint32_t>(c.value) >> (8 * i)) & kByteMask) == 0;
    if (!zero) e.add(odurnStoreLiteralF(WREGsym, 0, ACCESS, c, i, line, file));
    const InstType compare = zero ? MOVF : XORWF;
    if (x == INDF0sym) {
      e.wf(compare, POSTINC0sym, 0, DEST_W);
    } else if (x == tblptr_deref()) {
      e.TBLRDPOSTINC();
      e.wf(compare, TABLATsym, 0, DEST_W);
    } else {
      if (i == 0 && xbanked) e.BANKSEL(x, xoff);
      e.wf(compare, x, xoff + i, DEST_W, access_bit(xbanked));
    }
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

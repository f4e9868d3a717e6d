#include "compiler/back/gendurn-32.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

LongOperand odurnLongOperandKind(const sym_t* sym) {
  if (sym == INDF0sym) return LongOperand::FSR0;
  if (sym == tblptr_deref()) return LongOperand::ROM;
  if (sym == INDF2sym) return LongOperand::FRAME;
  return LongOperand::STATIC;
}

namespace {

bool s_is_wide(int32_t n) { return n == 3 || n == 4; }

sym_t* s_block(int32_t n, sym_t* three_bytes, sym_t* four_bytes) {
  TC_ASSERT(s_is_wide(n));
  return n == 3 ? three_bytes : four_bytes;
}

}  // namespace

sym_t* odurnMathArgA(int32_t n) { return s_block(n, AARGB2sym, AARGB3sym); }

sym_t* odurnMathArgB(int32_t n) { return s_block(n, BARGB2sym, BARGB3sym); }

sym_t* odurnMathRemainder(int32_t n) { return s_block(n, REMB2sym, REMB3sym); }

sym_t* odurnMathProduct(int32_t n) { return s_block(n, AARGB5sym, AARGB7sym); }

sym_t* odurnMathDivide(uint8_t is_signed, int32_t n) {
  return is_signed ? s_block(n, FXD2424Ssym, FXD3232Ssym) : s_block(n, FXD2424Usym, FXD3232Usym);
}

bool odurnIsMathByte(const sym_t* sym) {
#define MATH_BYTE(name, global) \
  if (sym == global) return true;
#define REGISTER(name, global, width, is_volatile)
#define STACK(name, global)
#define ROUTINE(name, global)
#include "compiler/back/gendurnsyms.def"
#undef REGISTER
#undef STACK
#undef MATH_BYTE
#undef ROUTINE
  return false;
}

ocode_t* odurnMOVLong(int32_t n, sym_t* dst, int32_t doff, sym_t* src, int32_t soff, int32_t line,
                      const char* file) {
  const LongOperand to = odurnLongOperandKind(dst);
  const LongOperand from = odurnLongOperandKind(src);
  TC_ASSERT(to != LongOperand::FRAME);
  TC_ASSERT(to == LongOperand::STATIC || from == LongOperand::STATIC);
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) {
    if (to == LongOperand::FSR0) {
      e.movff(src, soff + i, POSTINC0sym, 0);
    } else if (to == LongOperand::ROM) {
      e.movff(src, soff + i, TABLATsym, 0);
      e.TBLWTPOSTINC();
    } else if (from == LongOperand::FSR0) {
      e.movff(POSTINC0sym, 0, dst, doff + i);
    } else if (from == LongOperand::ROM) {
      e.TBLRDPOSTINC();
      e.movff(TABLATsym, 0, dst, doff + i);
    } else if (from == LongOperand::FRAME) {
      const int32_t slot = soff + i;
      if (slot == 0) {
        e.movff(INDF2sym, 0, dst, doff + i);
      } else {
        e.MOVLW(slot & 0xFF);
        e.movff(PLUSW2sym, 0, dst, doff + i);
      }
    } else {
      e.movff(src, soff + i, dst, doff + i);
    }
  }
  return e.head();
}

ocode_t* odurnNegateLong(int32_t n, sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file) {
  const LongOperand kind = odurnLongOperandKind(sym);
  TC_ASSERT(kind != LongOperand::FRAME);
  OcodeSeq e(line, file);
  // W = 0: the ADDWFC below add only the carry of the byte beneath.
  e.MOVLW(0);
  for (int32_t i = 0; i < n; ++i) {
    const bool last = i == n - 1;
    if (kind == LongOperand::FSR0) {
      sym_t* step = last ? INDF0sym : POSTINC0sym;
      if (i == 0) {
        e.NEGF(step, 0, ACCESS);
      } else {
        e.wf(COMF, INDF0sym, 0, DEST_F);
        e.wf(ADDWFC, step, 0, DEST_F);
      }
    } else if (kind == LongOperand::ROM) {
      e.TBLRD();
      if (i == 0) {
        e.NEGF(TABLATsym, 0, ACCESS);
      } else {
        e.wf(COMF, TABLATsym, 0, DEST_F);
        e.wf(ADDWFC, TABLATsym, 0, DEST_F);
      }
      e.inst(last ? idurn_TBLWT() : idurn_TBLWTPOSTINC());
    } else {
      if (a == BANKED) e.BANKSEL(sym, off);
      if (i == 0) {
        e.NEGF(sym, off, a);
      } else {
        e.wf(COMF, sym, off + i, DEST_F, a);
        e.wf(ADDWFC, sym, off + i, DEST_F, a);
      }
    }
  }
  for (int32_t i = 1; i < n; ++i) {
    if (kind == LongOperand::FSR0) e.wf(MOVF, POSTDEC0sym, 0, DEST_F);
    if (kind == LongOperand::ROM) e.TBLRDPOSTDEC();
  }
  return e.head();
}

ocode_t* odurnClearLong(int32_t n, sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file) {
  const LongLocation x{sym, off, a};
  OcodeSeq e(line, file);
  switch (x.kind()) {
    case LongOperand::FSR0:
      e.CLRF(INDF0sym, 0, ACCESS);
      for (int32_t i = 1; i < n; ++i) {
        e.MOVLW(i);
        e.CLRF(PLUSW0sym, 0, ACCESS);
      }
      break;
    case LongOperand::ROM:
      e.CLRF(TABLATsym, 0, ACCESS);
      for (int32_t i = 0; i < n; ++i) e.inst(i < n - 1 ? idurn_TBLWTPOSTINC() : idurn_TBLWT());
      for (int32_t i = 1; i < n; ++i) e.TBLRDPOSTDEC();
      break;
    default:
      if (x.a == BANKED) e.BANKSEL(x.sym, x.off);
      for (int32_t i = 0; i < n; ++i) e.CLRF(x.sym, x.off + i, x.a);
      break;
  }
  return e.head();
}

ocode_t* odurnBumpFarRomPointer(uint32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  bool carry = false;
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t b = static_cast<int32_t>(k >> (8 * i) & 0xFF);
    if (carry) {
      e.MOVLW(b);
      e.wf(ADDWFC, TBLPTRLsym, i, DEST_F);
    } else if (b == 1) {
      e.wf(INCF, TBLPTRLsym, i, DEST_F);
      carry = true;
    } else if (b != 0) {
      e.MOVLW(b);
      e.wf(ADDWF, TBLPTRLsym, i, DEST_F);
      carry = true;
    }
  }
  return e.head();
}

ocode_t* odurnCom32(sym_t* dst, int32_t doff, int32_t da, sym_t* src, int32_t soff, int32_t sa, int32_t line,
                    const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < 4; ++i) {
    if (sa == BANKED) e.BANKSEL(src, soff + i);
    e.wf(COMF, src, soff + i, DEST_W, sa);
    if (da == BANKED) e.BANKSEL(dst, doff + i);
    e.MOVWF(dst, doff + i, da);
  }
  return e.head();
}

ocode_t* odurnLoadLiteralInt32(sym_t* dst, int32_t doff, int32_t a, uint32_t value, int32_t line,
                               const char* file) {
  return odurnLoadLiteral32(dst, doff, a, gcnst_t{GCNST_INT, {static_cast<int32_t>(value)}, 0}, line, file);
}

ocode_t* odurnMovLiteralFloat(sym_t* dst, int32_t doff, int32_t a, uint32_t ieee, int32_t line, const char* file) {
  return odurnLoadLiteral32(dst, doff, a, gcnst_t{GCNST_FLOAT, {static_cast<int32_t>(ieee)}, 0}, line, file);
}

ocode_t* odurnLoadLiteral32(sym_t* dst, int32_t doff, int32_t a, gcnst_t c, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < 4; ++i) e.add(odurnStoreLiteralF(dst, doff + i, a, c, i, line, file));
  return e.head();
}

ocode_t* odurnMOVLong_Gconst(int32_t n, sym_t* dst, int32_t doff, int32_t a, gcnst_t c, int32_t line,
                             const char* file) {
  TC_ASSERT(s_is_wide(n));
  const LongOperand to = odurnLongOperandKind(dst);
  TC_ASSERT(to != LongOperand::FRAME);
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) {
    if (to == LongOperand::FSR0) {
      e.add(odurnStoreLiteralF(POSTINC0sym, 0, ACCESS, c, i, line, file));
    } else if (to == LongOperand::ROM) {
      e.add(odurnStoreLiteralF(TABLATsym, 0, ACCESS, c, i, line, file));
      e.TBLWTPOSTINC();
    } else {
      if (a == BANKED) e.BANKSEL(dst, doff);
      e.add(odurnStoreLiteralF(dst, doff + i, a, c, i, line, file));
    }
  }
  return e.head();
}

/*
 * Looks up the math library's register blocks and routines, and builds the 24- and 32-bit moves,
 * negation, clearing, complement, constant stores and table-pointer steps. The lookups read tables
 * that hold the addresses of the register symbols, so a symbol is fetched when the call runs. Each
 * builder gathers its instructions in an OcodeSeq and returns the list's head. Operands through
 * FSR0 or TBLPTR are stepped byte by byte and, where noted, stepped back to byte 0 afterwards.
 */
#include "compiler/back/gendurn-32.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

bool s_is_wide(int32_t n) { return n == 3 || n == 4; }

// Chooses the 3-byte or 4-byte symbol by width, asserting first that n is 3 or 4.
sym_t* s_block(int32_t n, sym_t* three_bytes, sym_t* four_bytes) {
  TC_ASSERT(s_is_wide(n));
  return n == 3 ? three_bytes : four_bytes;
}

// The 24- and 32-bit forms take a block's register for 3 or 4 bytes only.
sym_t* s_block(int32_t n, sym_t* start) {
  // Passes start through unchanged and only checks the width. So odurnMathArgA(2) fails here even
  // though odurnMathRegister accepts n = 2.
  TC_ASSERT(s_is_wide(n));
  return start;
}

// Register n-1 of each block, for n = 1 .. 4.
sym_t* const* const kArgumentA[] = {&AARGB0sym, &AARGB1sym, &AARGB2sym, &AARGB3sym};
sym_t* const* const kArgumentB[] = {&BARGB0sym, &BARGB1sym, &BARGB2sym, &BARGB3sym};
sym_t* const* const kRemainder[] = {&REMB0sym, &REMB1sym, &REMB2sym, &REMB3sym};
// The low byte of a 2n-byte product, n = 2 .. 4.
sym_t* const* const kProductLow[] = {&AARGB3sym, &AARGB5sym, &AARGB7sym};
constexpr int32_t kMathBytes = 4;

}  // namespace

// The block picks the table and n-1 picks the entry: block A with n = 4 gives AARGB3sym.
sym_t* odurnMathRegister(MathBlock block, int32_t n) {
  TC_ASSERT(n >= 1 && n <= kMathBytes);
  sym_t* const* const* table = block == MathBlock::A ? kArgumentA : block == MathBlock::B ? kArgumentB : kRemainder;
  return *table[n - 1];
}

// The table starts at n = 2: n = 2 gives AARGB3sym, n = 4 gives AARGB7sym.
sym_t* odurnMathProductLow(int32_t n) {
  TC_ASSERT(n >= 2 && n <= kMathBytes);
  return *kProductLow[n - 2];
}

sym_t* odurnMathFloat(MathBlock block) {
  TC_ASSERT(block != MathBlock::Remainder);
  return block == MathBlock::A ? AARGB2sym : BARGB2sym;
}

Operand odurnCallResult(int32_t n) {
  switch (n) {
    case 1: return Operand::w();
    case 2: return Operand::access(PRODLsym);
    case 3: return Operand::access(AARGB2sym);
    // Every n other than 1 to 3 lands here, not only 4.
    default: return Operand::access(AARGB3sym);
  }
}

sym_t* odurnMathArgA(int32_t n) { return s_block(n, odurnMathRegister(MathBlock::A, n)); }

sym_t* odurnMathArgB(int32_t n) { return s_block(n, odurnMathRegister(MathBlock::B, n)); }

sym_t* odurnMathRemainder(int32_t n) { return s_block(n, odurnMathRegister(MathBlock::Remainder, n)); }

sym_t* odurnMathProduct(int32_t n) { return s_block(n, odurnMathProductLow(n)); }

sym_t* odurnMathDivide(uint8_t is_signed, int32_t n) {
  return is_signed ? s_block(n, FXD2424Ssym, FXD3232Ssym) : s_block(n, FXD2424Usym, FXD3232Usym);
}

bool odurnIsMathByte(const sym_t* sym) {
// Only MATH_BYTE entries of the list expand to a comparison; the other entry kinds expand to
// nothing.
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

ocode_t* odurnMOVLong(int32_t n, const Operand& dst, const Operand& src, int32_t line, const char* file) {
  // A frame-slot source is reached through reach(); every other source goes through readUp().
  const bool fromFrame = src.is(Operand::Where::Frame) || src.is(Operand::Where::Frame0);
  TC_ASSERT(dst.inData() || dst.throughPointer());
  TC_ASSERT(dst.inData() || src.inData());
  OcodeSeq e(line, file);
  // Both walks are set up here, but only a destination through a pointer is written through one.
  const Walk to(dst, n, WalkEnd::Past), from(src, n, WalkEnd::Past);
  for (int32_t i = 0; i < n; ++i) {
    if (dst.throughPointer()) {
      e.movff(src.byte(i), to.write(i));
      to.written(e, i);
    } else {
      const FileByte s = fromFrame ? reach(e, src, i) : readUp(e, src, i);
      e.movff(s, dst.byte(i));
    }
  }
  return e.head();
}

ocode_t* odurnNegateLong(int32_t n, const Operand& x, int32_t line, const char* file) {
  TC_ASSERT(x.inData() || x.throughPointer());
  OcodeSeq e(line, file);
  // W = 0: the ADDWFC below add only the carry of the byte beneath.
  e.MOVLW(0);
  for (int32_t i = 0; i < n; ++i) {
    const bool last = i == n - 1;
    if (x.is(Operand::Where::Fsr0)) {
      // POSTINC0 moves FSR0 on after every byte but the last. INDF0 leaves FSR0 on byte n-1, so
      // the loop below steps back n-1 times.
      sym_t* step = last ? INDF0sym : POSTINC0sym;
      if (i == 0) {
        e.NEGF(step, 0, ACCESS);
      } else {
        e.wf(COMF, INDF0sym, 0, DEST_F);
        e.wf(ADDWFC, step, 0, DEST_F);
      }
    } else if (x.is(Operand::Where::Tblptr)) {
      // Each byte is read into TABLAT, changed there and written back. Only non-last writes step
      // TBLPTR.
      e.TBLRD();
      if (i == 0) {
        e.NEGF(TABLATsym, 0, ACCESS);
      } else {
        e.wf(COMF, TABLATsym, 0, DEST_F);
        e.wf(ADDWFC, TABLATsym, 0, DEST_F);
      }
      if (last)
        e.TBLWT();
      else
        e.TBLWTPOSTINC();
    } else {
      // The bank is selected once, before all n bytes.
      selectBank(e, x);
      if (i == 0) {
        e.NEGF(x.byte(0));
      } else {
        e.wf(COMF, x.byte(i), DEST_F);
        e.wf(ADDWFC, x.byte(i), DEST_F);
      }
    }
  }
  // Steps a pointer back from byte n-1 to byte 0. A static needs no step.
  for (int32_t i = 1; i < n; ++i) {
    if (x.is(Operand::Where::Fsr0)) e.wf(MOVF, POSTDEC0sym, 0, DEST_F);
    if (x.is(Operand::Where::Tblptr)) e.TBLRDPOSTDEC();
  }
  return e.head();
}

ocode_t* odurnClearLong(int32_t n, const Operand& x, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (x.is(Operand::Where::Fsr0)) {
    e.CLRF(INDF0sym, 0, ACCESS);
    for (int32_t i = 1; i < n; ++i) e.CLRF(byteInW(e, x, i));
  } else if (x.is(Operand::Where::Tblptr)) {
    // TABLAT is cleared once, and the walk writes that same 0 into each of the n bytes.
    e.CLRF(TABLATsym, 0, ACCESS);
    const Walk walk(x, n, WalkEnd::Last);
    for (int32_t i = 0; i < n; ++i) walk.written(e, i);
    for (int32_t i = 1; i < n; ++i) e.TBLRDPOSTDEC();
  } else {
    selectBank(e, x);
    for (int32_t i = 0; i < n; ++i) e.CLRF(x.byte(i));
  }
  return e.head();
}

ocode_t* odurnBumpFarRomPointer(uint32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  bool carry = false;
  // Zero bytes below the first non-zero byte are skipped. For k = 0x000100: byte 0 is skipped,
  // byte 1 gets INCF, and byte 2 then gets MOVLW 0 and ADDWFC.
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

ocode_t* odurnCom32(const Operand& dst, const Operand& src, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < 4; ++i) {
    // Source and destination each select their own bank before every byte, so they may lie in
    // different banks.
    selectBank(e, src, i);
    e.wf(COMF, src.byte(i), DEST_W);
    selectBank(e, dst, i);
    e.MOVWF(dst.byte(i));
  }
  return e.head();
}

ocode_t* odurnLoadLiteralInt32(const Operand& dst, uint32_t value, int32_t line, const char* file) {
  // The cast keeps all 32 bits of value for the constant store.
  return odurnLoadLiteral32(dst, gcnst_t{GCNST_INT, {static_cast<int32_t>(value)}, 0}, line, file);
}

ocode_t* odurnMovLiteralFloat(const Operand& dst, uint32_t ieee, int32_t line, const char* file) {
  return odurnLoadLiteral32(dst, gcnst_t{GCNST_FLOAT, {static_cast<int32_t>(ieee)}, 0}, line, file);
}

ocode_t* odurnLoadLiteral32(const Operand& dst, gcnst_t c, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < 4; ++i) storeConstant(e, dst.byte(i), c, i);
  return e.head();
}

ocode_t* odurnMOVLong_Gconst(int32_t n, const Operand& dst, gcnst_t c, int32_t line, const char* file) {
  TC_ASSERT(s_is_wide(n));
  TC_ASSERT(dst.inData() || dst.throughPointer());
  OcodeSeq e(line, file);
  const Walk to(dst, n, WalkEnd::Past);
  for (int32_t i = 0; i < n; ++i) {
    if (dst.throughPointer()) {
      storeConstant(e, to.write(i), c, i);
      to.written(e, i);
    } else {
      // For a static, the bank is selected again before each byte.
      selectBank(e, dst);
      storeConstant(e, dst.byte(i), c, i);
    }
  }
  return e.head();
}

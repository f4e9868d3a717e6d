// Byte operations: the instructions of a cop, general constants into W and
// into registers, a register combined with a literal, one-bit fields.
#include "compiler/back/gendurn-8.h"

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "platform/assert.h"

namespace {

// Rows in cop order.
const cop_insts_t kCopInsts[] = {
    {ADDWF, ADDLW, ADDWFC},  // B_ADD
    {ANDWF, ANDLW, ANDWF},   // B_AND
    {IORWF, IORLW, IORWF},   // B_OR
    {XORWF, XORLW, XORWF},   // B_XOR
};


// W = byte k of an integer or address constant (an address has bytes 0 to
// 2 only; floats are not accepted).
ocode_t* s_load_literal(const gcnst_t& c, int32_t k, int32_t line, const char* file) {
  TC_ASSERT(c.kind == GCNST_INT || (c.kind == GCNST_ADDRESS && k < GCNST_ADDRESS_BYTES));
  OcodeSeq e(line, file);
  loadConstantW(e, c, k);
  return e.head();
}

// W op= c: an integer's whole value as the literal, an address's low byte
// through its relocation.
ocode_t* s_literal_w(InstType op, inst_t* (*address)(sym_t*, int32_t), const gcnst_t& c, int32_t line,
                     const char* file) {
  OcodeSeq e(line, file);
  if (c.kind == GCNST_INT) {
    e.lw(op, c.value);
  } else {
    TC_ASSERT(c.kind == GCNST_ADDRESS);
    e.inst(address(c.sym, c.offset));
  }
  return e.head();
}

// The one bit a literal sets (for clearing, pass the complement), or -1.
int s_single_bit(uint32_t b) { return odurn_log2(b & kByteMask); }

// f op= b with d = 1; `next` for a following byte of a value, whose add
// must take the carry even when b is 0.
ocode_t* s_cop_literal_f(int32_t cop, const FileByte& f, int32_t k, bool next, int32_t line, const char* file) {
  const cop_insts_t& insts = cop_insts(cop);
  const uint32_t b = static_cast<uint32_t>(k) & kByteMask;
  OcodeSeq e(line, file);
  auto through_w = [&] {
    e.MOVLW(static_cast<int32_t>(b));
    e.wf(next ? insts.next : insts.first, f, DEST_F);
  };
  switch (cop) {
    case B_ADD:
      if (b != 0 || next) through_w();
      break;
    case B_AND:
      if (b == kByteMask) break;
      if (s_single_bit(~b) >= 0) {
        e.BCF(f, s_single_bit(~b));
      } else if (b == 0) {
        e.CLRF(f);
      } else {
        through_w();
      }
      break;
    case B_OR:
      if (b == 0) break;
      if (s_single_bit(b) >= 0) {
        e.BSF(f, s_single_bit(b));
      } else if (b == kByteMask) {
        e.SETF(f);
      } else {
        through_w();
      }
      break;
    case B_XOR:
      if (b == 0) break;
      if (s_single_bit(b) >= 0) {
        e.BTG(f, s_single_bit(b));
      } else if (b == kByteMask) {
        e.wf(COMF, f, DEST_F);
      } else {
        through_w();
      }
      break;
  }
  return e.head();
}

}  // namespace

void assert_cop(int32_t cop) { TC_ASSERT(cop >= B_ADD && cop <= B_XOR); }

const cop_insts_t& cop_insts(int32_t cop) {
  assert_cop(cop);
  return kCopInsts[cop];
}

ocode_t* odurncopLW(int32_t cop, int32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.lw(cop_insts(cop).literal, k);
  return e.head();
}

ocode_t* odurncopWF(int32_t cop, const FileByte& f, int32_t d, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.wf(cop_insts(cop).first, f, d);
  return e.head();
}

ocode_t* odurncopWFNext(int32_t cop, const FileByte& f, int32_t d, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.wf(cop_insts(cop).next, f, d);
  return e.head();
}

ocode_t* odurnSubWF(const FileByte& f, int32_t d, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.wf(SUBWF, f, d);
  return e.head();
}

ocode_t* odurnLoadLW(int32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.MOVLW(k);
  return e.head();
}

ocode_t* odurnComplementStack8(const Operand& x, int32_t line, const char* file) {
  TC_ASSERT(x.is(Operand::Where::Frame) || x.is(Operand::Where::Frame0));
  OcodeSeq e(line, file);
  e.wf(COMF, reach(e, x, 0), DEST_W);
  return e.head();
}

ocode_t* odurnComplementStack8(int32_t off, int32_t line, const char* file) {
  return odurnComplementStack8(Operand::slot(off), line, file);
}

ocode_t* odurnLoadLiteralW(gcnst_t c, int32_t line, const char* file) { return s_load_literal(c, 0, line, file); }
ocode_t* odurnLoadLiteralHighW(gcnst_t c, int32_t line, const char* file) {
  return s_load_literal(c, 1, line, file);
}
ocode_t* odurnLoadLiteralUpperW(gcnst_t c, int32_t line, const char* file) {
  return s_load_literal(c, 2, line, file);
}
ocode_t* odurnLoadLiteralVeryUpperW(gcnst_t c, int32_t line, const char* file) {
  return s_load_literal(c, 3, line, file);
}

ocode_t* odurnSubLiteralW(gcnst_t c, int32_t line, const char* file) {
  return s_literal_w(SUBLW, idurn_SUBADDRL, c, line, file);
}
ocode_t* odurnAddLiteralW(gcnst_t c, int32_t line, const char* file) {
  return s_literal_w(ADDLW, idurn_ADDLWADDRL, c, line, file);
}
ocode_t* odurnAndLiteralW(gcnst_t c, int32_t line, const char* file) {
  return s_literal_w(ANDLW, idurn_ANDLWADDRL, c, line, file);
}
ocode_t* odurnORLiteralW(gcnst_t c, int32_t line, const char* file) {
  return s_literal_w(IORLW, idurn_IORLWADDRL, c, line, file);
}
ocode_t* odurnXORLiteralW(gcnst_t c, int32_t line, const char* file) {
  return s_literal_w(XORLW, idurn_XORLWADDRL, c, line, file);
}

ocode_t* odurnStoreLiteralF(const FileByte& f, gcnst_t c, int32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  storeConstant(e, f, c, k);
  return e.head();
}

ocode_t* odurncopLiteralF(int32_t cop, const FileByte& f, int32_t k, int32_t line, const char* file) {
  return s_cop_literal_f(cop, f, k, false, line, file);
}

ocode_t* odurncopLiteralFNext(int32_t cop, const FileByte& f, int32_t k, int32_t line, const char* file) {
  return s_cop_literal_f(cop, f, k, true, line, file);
}

ocode_t* odurncopBitfieldOneLiteral(int32_t cop, const FileByte& f, int32_t /*w*/, int32_t bit, int32_t /*w2*/,
                                    int32_t k, int32_t line, const char* file) {
  assert_cop(cop);
  const bool one = (k & 1) != 0;
  OcodeSeq e(line, file);
  switch (cop) {
    case B_AND:
      if (!one) e.BCF(f, bit);
      break;
    case B_OR:
      if (one) e.BSF(f, bit);
      break;
    default:  // B_XOR, and B_ADD whose carry out of the field is dropped
      if (one) e.BTG(f, bit);
      break;
  }
  return e.head();
}

// 24- and 32-bit arithmetic into a destination: the commutative operations
// and subtraction byte by byte with the carry, multiplication, division and
// remainder through the math library, and the byte-wise 32-bit forms.
#include <initializer_list>

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

constexpr int32_t kLongBytes = 4;  // the byte-wise forms are 32-bit

void s_check_operands(int32_t n, std::initializer_list<Operand> operands) {
  TC_ASSERT(n == 3 || n == 4);
  int32_t fsr0 = 0, rom = 0;
  for (const Operand& p : operands) {
    fsr0 += p.is(Operand::Where::Fsr0);
    rom += p.is(Operand::Where::Tblptr);
  }
  TC_ASSERT(fsr0 <= 1 && rom <= 1);
}

// Byte i of an operand of the forms into a destination: a banked static's
// own bank selected first.
FileByte s_byte(OcodeSeq& e, const Operand& x, int32_t i) {
  selectBank(e, x, i);
  return readUp(e, x, i);
}

// W into byte i of d. A destination of TBLPTRL is the table pointer itself,
// which an operand may still be read through: its bytes wait in PRODL and
// PRODH until the last one is known.
void s_store(OcodeSeq& e, const Operand& d, int32_t i, int32_t n) {
  if (d.throughPointer()) {
    const Walk walk(d, n, WalkEnd::Past);
    e.MOVWF(walk.write(i));
    walk.written(e, i);
  } else if (d.isPointerRegister(Operand::Where::Tblptr)) {
    TC_ASSERT(n == kTablePointerBytes && d.off() == 0);
    const Parking park(d, true);
    e.MOVWF(park.byteOf(i, n));
    park.landAfter(e, i, n);
  } else {
    selectBank(e, d, i);
    e.MOVWF(d.byte(i));
  }
}

void s_call(OcodeSeq& e, sym_t* routine) { e.add(odurnCallCMATHdurn(routine, e.line(), e.file())); }

void s_move(OcodeSeq& e, int32_t n, sym_t* dst, const Operand& src) {
  e.add(odurnMOVLong(n, Operand::access(dst), src, e.line(), e.file()));
}

// The dividend into the first block and the divisor into the second. A
// divisor that already lies in the first block moves out before the
// dividend moves in; when the two lie in each other's block the dividend
// waits in the remainder's block, which the call sets anyway.
void s_division_arguments(OcodeSeq& e, int32_t n, const Operand& x, const Operand& y) {
  sym_t* const a = odurnMathArgA(n);
  sym_t* const b = odurnMathArgB(n);
  if (y.sym() != a) {
    if (x.sym() != a) s_move(e, n, a, x);
    if (y.sym() != b) s_move(e, n, b, y);
    return;
  }
  if (x.sym() == b) {
    sym_t* const spare = odurnMathRemainder(n);
    s_move(e, n, spare, x);
    s_move(e, n, b, y);
    s_move(e, n, a, Operand::access(spare));
    return;
  }
  s_move(e, n, b, y);
  if (x.sym() != a) s_move(e, n, a, x);
}

// One byte of a byte-wise 32-bit form: each access of a banked byte has
// its own bank selection, odurnLoadW adding its own to W's source.
void s_load_w32(OcodeSeq& e, const Operand& p, int32_t i) {
  const Operand byte = p.at(i);
  selectBank(e, byte);
  e.add(odurnLoadW(byte, e.line(), e.file()));
}

void s_cop_byte(OcodeSeq& e, int32_t cop, const Operand& f, int32_t i, int32_t d) {
  selectBank(e, f, i);
  e.add(i == 0 ? odurncopWF(cop, f.byte(i), d, e.line(), e.file())
               : odurncopWFNext(cop, f.byte(i), d, e.line(), e.file()));
}

void s_sub_byte(OcodeSeq& e, const Operand& f, int32_t i, int32_t d) {
  selectBank(e, f, i);
  if (i == 0) {
    e.add(odurnSubWF(f.byte(i), d, e.line(), e.file()));
  } else {
    e.wf(SUBWFB, f.byte(i), d);
  }
}

void s_store32(OcodeSeq& e, const Operand& d, int32_t i) {
  selectBank(e, d, i);
  e.MOVWF(d.byte(i));
}

}  // namespace

ocode_t* odurncopLong(int32_t cop, int32_t n, const Operand& d, const Operand& a, const Operand& b, int32_t line,
                      const char* file) {
  assert_cop(cop);
  s_check_operands(n, {d, a, b});
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) {
    e.wf(MOVF, s_byte(e, a, i), DEST_W);
    const FileByte f = s_byte(e, b, i);
    e.add(i == 0 ? odurncopWF(cop, f, DEST_W, line, file) : odurncopWFNext(cop, f, DEST_W, line, file));
    s_store(e, d, i, n);
  }
  return e.head();
}

ocode_t* odurnSUBLong(int32_t n, const Operand& d, const Operand& a, const Operand& b, int32_t line,
                      const char* file) {
  s_check_operands(n, {d, a, b});
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) {
    e.wf(MOVF, s_byte(e, b, i), DEST_W);
    e.wf(i == 0 ? SUBWF : SUBWFB, s_byte(e, a, i), DEST_W);
    s_store(e, d, i, n);
  }
  return e.head();
}

ocode_t* odurnMULLong(int32_t n, const Operand& x, const Operand& y, int32_t line, const char* file) {
  s_check_operands(n, {x, y});
  sym_t* const a = odurnMathArgA(n);
  sym_t* const b = odurnMathArgB(n);
  const bool x_in_block = x.sym() == a || x.sym() == b;
  OcodeSeq e(line, file);
  if (!x_in_block) s_move(e, n, y.sym() == a ? b : a, x);
  // The square of a value already in one block needs it in the other too.
  if (y.sym() == x.sym() && x_in_block) {
    s_move(e, n, x.sym() == a ? b : a, y);
  } else if (y.sym() != a && y.sym() != b) {
    s_move(e, n, x.sym() == b ? a : b, y);
  }
  s_call(e, n == 3 ? FXM2424Usym : FXM3232sym);
  return e.head();
}

ocode_t* odurnDIVLong(uint8_t is_signed, int32_t n, const Operand& x, const Operand& y, int32_t line,
                      const char* file) {
  s_check_operands(n, {x, y});
  OcodeSeq e(line, file);
  s_division_arguments(e, n, x, y);
  s_call(e, odurnMathDivide(is_signed, n));
  return e.head();
}

// The library's signed remainder takes the quotient's sign; C's takes the
// dividend's, so it is negated when the divisor, whose top byte waits in
// TABLAT across the call, was negative.
ocode_t* odurnMODLong(uint8_t is_signed, int32_t n, const Operand& x, const Operand& y, int32_t line,
                      const char* file) {
  // The unsigned remainder is where the unsigned division leaves it.
  if (!is_signed) return odurnDIVLong(0, n, x, y, line, file);
  s_check_operands(n, {x, y});
  OcodeSeq e(line, file);
  s_division_arguments(e, n, x, y);
  e.movff(odurnMathArgB(n), n - 1, TABLATsym, 0);
  s_call(e, odurnMathDivide(1, n));
  ocode_t* negation = odurnNegateLong(n, Operand::access(odurnMathRemainder(n)), line, file);
  int32_t over = 1;
  for (const ocode_t* oc = negation; oc; oc = oc->next) ++over;
  e.add(ocodeBTFBCLiteral(TABLATsym, 0, ACCESS, kSignBit, over, line, file));
  e.add(negation);
  return e.head();
}

ocode_t* odurncop32(int32_t cop, const Operand& d, const Operand& a, const Operand& b, int32_t line,
                    const char* file) {
  assert_cop(cop);
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, a, i);
    s_cop_byte(e, cop, b, i, DEST_W);
    s_store32(e, d, i);
  }
  return e.head();
}

ocode_t* odurnSub32(const Operand& d, const Operand& a, const Operand& b, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, b, i);
    s_sub_byte(e, a, i, DEST_W);
    s_store32(e, d, i);
  }
  return e.head();
}

ocode_t* odurncop32A(int32_t cop, const Operand& x, const Operand& y, int32_t line, const char* file) {
  assert_cop(cop);
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, y, i);
    s_cop_byte(e, cop, x, i, DEST_F);
  }
  return e.head();
}

ocode_t* odurnSub32A(const Operand& x, const Operand& y, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, y, i);
    s_sub_byte(e, x, i, DEST_F);
  }
  return e.head();
}

ocode_t* odurncop32APtr(int32_t cop, const Operand& d, const FileByte& p, const FileByte& q, const Operand& y,
                        int32_t line, const char* file) {
  assert_cop(cop);
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, y, i);
    // P names every byte in turn: Q, which copies the result out, steps it.
    e.add(i == 0 ? odurncopWF(cop, p, DEST_F, line, file) : odurncopWFNext(cop, p, DEST_F, line, file));
    e.movff(q, d.byte(i));
  }
  return e.head();
}

ocode_t* odurnSub32APtr(const Operand& d, const FileByte& p, const FileByte& q, const Operand& y, int32_t line,
                        const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    s_load_w32(e, y, i);
    if (i == 0) {
      e.add(odurnSubWF(p, DEST_F, line, file));
    } else {
      e.wf(SUBWFB, p, DEST_F);
    }
    e.movff(q, d.byte(i));
  }
  return e.head();
}

// 24- and 32-bit x *= y, x /= y and x %= y in place through the math
// library's FXM2424U, FXM3232, FXD2424S/U and FXD3232S/U, and their
// constant forms: stores, shifts, negation and masks where the constant
// allows, else the constant into the second argument block.
#include <initializer_list>

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-32-assign.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-32shift.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/copcodes.h"
#include "platform/assert.h"

namespace {


bool s_same(const Operand& p, const Operand& q) { return p.sym() == q.sym() && p.off() == q.off(); }

// n bytes of an integer into a location (odurnMOVLong_Gconst).
ocode_t* s_store_integer(int32_t n, const Operand& d, int32_t value, int32_t line, const char* file) {
  return odurnMOVLong_Gconst(n, d, gcnst_t{GCNST_INT, {value}, 0}, line, file);
}

// x into the library block c. Through a pointer the last byte is read
// without a step, so that the pointer waits on byte n-1 for the write-back.
void s_fetch(OcodeSeq& e, int32_t n, const Operand& x, sym_t* c) {
  const Operand block = Operand::access(c);
  if (!x.throughPointer()) {
    e.add(odurnMOVLong(n, block, x, e.line(), e.file()));
    return;
  }
  const Walk walk(x, n, WalkEnd::Last);
  for (int32_t i = 0; i < n; ++i) e.movff(walk.read(e, i), block.byte(i));
}

// The library block p back into x from the top byte down: a pointer ends
// on byte 0, where it stood before s_fetch.
void s_write_back(OcodeSeq& e, int32_t n, const Operand& x, sym_t* p) {
  const Operand block = Operand::access(p);
  if (x.is(Operand::Where::Fsr0)) {
    for (int32_t i = n - 1; i >= 0; --i) e.movff(block.byte(i), {i > 0 ? POSTDEC0sym : INDF0sym});
  } else if (x.is(Operand::Where::Tblptr)) {
    for (int32_t i = n - 1; i >= 0; --i) {
      e.movff(block.byte(i), {TABLATsym});
      if (i > 0)
        e.TBLWTPOSTDEC();
      else
        e.TBLWT();
    }
  } else {
    e.add(odurnMOVLong(n, x, block, e.line(), e.file()));
  }
}

// x is never a frame slot, and x and y do not share FSR0 or TBLPTR.
void s_check_operands(const Operand& x, const Operand& y) {
  TC_ASSERT(x.inData() || x.throughPointer());
  TC_ASSERT(x.inData() || !x.is(y.where()));
}

// y into the second argument block unless it lies in `keep` already.
void s_second_argument(OcodeSeq& e, int32_t n, const Operand& y, std::initializer_list<sym_t*> keep) {
  for (sym_t* block : keep)
    if (y.sym() == block) return;
  e.add(odurnMOVLong(n, Operand::access(odurnMathArgB(n)), y, e.line(), e.file()));
}

// r = -r in place, 2n+1 elements: the complement of every byte, then 1
// added with its carry through the upper bytes.
void s_negate_remainder(OcodeSeq& e, int32_t n) {
  sym_t* r = odurnMathRemainder(n);
  for (int32_t i = 0; i < n; ++i) e.wf(COMF, r, i, DEST_F);
  e.wf(INCF, r, 0, DEST_F);
  e.MOVLW(0);
  for (int32_t i = 1; i < n; ++i) e.wf(ADDWFC, r, i, DEST_F);
}

// The elements of s_negate_remainder, which a sign test skips.
int32_t s_negation_length(int32_t n) { return 2 * n + 1; }

// c read as an n-byte two's complement value.
int32_t s_at_width(int32_t c, int32_t n) {
  const int32_t shift = 32 - 8 * n;
  return static_cast<int32_t>(static_cast<uint32_t>(c) << shift) >> shift;
}

}  // namespace

ocode_t* odurnMULLongA(int32_t n, const Operand& x, const Operand& y, int32_t line, const char* file) {
  sym_t* a = odurnMathArgA(n);
  s_check_operands(x, y);
  OcodeSeq e(line, file);
  s_second_argument(e, n, y, {a, odurnMathArgB(n)});
  s_fetch(e, n, x, y.sym() == a ? odurnMathArgB(n) : a);
  e.add(odurnCallCMATHdurn(n == 3 ? FXM2424Usym : FXM3232sym, line, file));
  s_write_back(e, n, x, odurnMathProduct(n));
  return e.head();
}

ocode_t* odurnDIVLongA(uint8_t is_signed, int32_t n, const Operand& x, const Operand& y, int32_t line,
                       const char* file) {
  s_check_operands(x, y);
  OcodeSeq e(line, file);
  s_second_argument(e, n, y, {odurnMathArgB(n)});
  s_fetch(e, n, x, odurnMathArgA(n));
  e.add(odurnCallCMATHdurn(odurnMathDivide(is_signed, n), line, file));
  s_write_back(e, n, x, odurnMathArgA(n));
  return e.head();
}

ocode_t* odurnMODLongA(uint8_t is_signed, int32_t n, int32_t kind, const Operand& x, const Operand& y, int32_t line,
                       const char* file) {
  sym_t* b = odurnMathArgB(n);
  s_check_operands(x, y);
  OcodeSeq e(line, file);
  s_second_argument(e, n, y, {b});
  s_fetch(e, n, x, odurnMathArgA(n));
  // The divisor's top byte waits in TABLAT, which the routine keeps; a
  // divisor in program memory left it there as the last byte read.
  const bool tested = is_signed && kind == MOD_SIGN_TESTED;
  if (tested && !y.is(Operand::Where::Tblptr)) e.movff(b, n - 1, TABLATsym, 0);
  e.add(odurnCallCMATHdurn(odurnMathDivide(is_signed, n), line, file));
  // The routine's remainder carries the quotient's sign; C's takes the
  // dividend's, so it is negated for a negative divisor.
  if (is_signed && kind != MOD_SIGN_POSITIVE) {
    if (tested)
      e.add(objBTFBCLiteral(TABLATsym, 0, ACCESS, kSignBit, s_negation_length(n) + 1, line, file));
    s_negate_remainder(e, n);
  }
  s_write_back(e, n, x, odurnMathRemainder(n));
  return e.head();
}

ocode_t* odurnMULLongA_Iconst(int32_t n, const Operand& x, int32_t c, int32_t line, const char* file) {
  const uint32_t k = static_cast<uint32_t>(c);
  const Operand b = Operand::access(odurnMathArgB(n));
  OcodeSeq e(line, file);
  if (k == 0) {
    // Through a pointer the value is read again from byte 0.
    if (x.inData()) {
      e.add(s_store_integer(n, x, 0, line, file));
    } else {
      e.add(odurnClearLong(n, x, line, file));
    }
  } else if (odurn_log2(k) >= 0) {
    e.add(odurnSHLLongA_Iconst(n, x, static_cast<uint32_t>(odurn_log2(k)), line, file));
  } else if (odurn_log2(0u - k) >= 0) {
    e.add(odurnNegateLong(n, x, line, file));
    e.add(odurnSHLLongA_Iconst(n, x, static_cast<uint32_t>(odurn_log2(0u - k)), line, file));
  } else {
    e.add(s_store_integer(n, b, c, line, file));
    e.add(odurnMULLongA(n, x, b, line, file));
  }
  return e.head();
}

ocode_t* odurnDIVLongA_Iconst(uint8_t is_signed, int32_t n, const Operand& x, int32_t c, int32_t line,
                              const char* file) {
  const uint32_t k = static_cast<uint32_t>(c);
  if (k == 0) return nullptr;
  if (!is_signed && odurn_log2(k) >= 0)
    return odurnSHRLongA_Iconst(0, n, x, static_cast<uint32_t>(odurn_log2(k)), line, file);
  const Operand b = Operand::access(odurnMathArgB(n));
  OcodeSeq e(line, file);
  e.add(s_store_integer(n, b, c, line, file));
  e.add(odurnDIVLongA(is_signed, n, x, b, line, file));
  return e.head();
}

namespace {

// x %= 2^k for an unsigned x: x &= 2^k - 1 byte by byte, each new byte
// also into R. An R that is the table pointer x is read through gets its
// bytes after x's last table access.
ocode_t* s_mask(int32_t n, const Operand& x, const Operand& r, uint32_t mask, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  const bool copies = !r.is(Operand::Where::None);
  const Parking park(r, copies && r.isPointerOf(x));
  TC_ASSERT(!park.parks() || n <= kTablePointerBytes);
  bool changed = false;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t m = static_cast<int32_t>(mask >> (8 * i) & 0xFF);
    int32_t words = 0;
    auto clear_copy = [&] {
      selectBank(e, r);
      e.CLRF(park.byteOf(i, n));
    };
    if (x.is(Operand::Where::Fsr0)) {
      if (!copies) {
        e.add(odurncop8A_Iconst(B_AND, Operand::access(POSTINC0sym), m, &words, line, file));
        if (words == 0) e.wf(MOVF, POSTINC0sym, 0, DEST_F);
      } else if (m == 0) {
        e.CLRF(POSTINC0sym, 0, ACCESS);
        clear_copy();
      } else {
        e.add(odurncop8A_Iconst(B_AND, Operand::access(INDF0sym), m, &words, line, file));
        e.movff({POSTINC0sym}, park.byteOf(i, n));
      }
    } else if (x.is(Operand::Where::Tblptr)) {
      ocode_t* masked = odurncop8A_Iconst(B_AND, Operand::access(TABLATsym), m, &words, line, file);
      if (words == 0) {
        e.TBLRDPOSTINC();
        if (copies) e.movff({TABLATsym}, park.byteOf(i, n));
      } else {
        if (m != 0) e.TBLRD();
        e.add(masked);
        e.TBLWTPOSTINC();
        if (copies && m == 0) clear_copy();
        if (copies && m != 0) e.movff({TABLATsym}, park.byteOf(i, n));
      }
    } else {
      e.add(odurncop8A_Iconst(B_AND, x.at(i), m, &words, line, file));
      changed = changed || words != 0;
      if (copies && m == 0) clear_copy();
      if (copies && m != 0) e.movff(x.byte(i), r.byte(i));
    }
    park.landAfter(e, i, n);
  }
  if (x.is(Operand::Where::Fsr0)) return odurnRemoveTrailingPOSTINCs(e.head(), nullptr);
  if (x.is(Operand::Where::Tblptr)) return odurnRemoveTrailingTBLRDPOSTINCs(e.head(), nullptr);
  if (!changed || !x.banked()) return e.head();
  OcodeSeq selected(line, file);
  selectBank(selected, x);
  selected.add(e.head());
  return selected.head();
}

}  // namespace

ocode_t* odurnMODLongA_Iconst(uint8_t is_signed, int32_t n, const Operand& r0, const Operand& x, int32_t c,
                              int32_t line, const char* file) {
  const Operand r = r0.inData() && !s_same(r0, x) ? r0 : Operand();
  // The library sees a signed divisor's n bytes: its sign is bit 8n-1.
  if (is_signed) c = s_at_width(c, n);
  const uint32_t k = static_cast<uint32_t>(c);
  if (k == 0) return nullptr;
  OcodeSeq e(line, file);
  if (k == 1 || (is_signed && c == -1)) {
    e.add(s_store_integer(n, x, 0, line, file));
    if (!r.is(Operand::Where::None)) e.add(s_store_integer(n, r, 0, line, file));
  } else if (!is_signed && odurn_log2(k) >= 1) {
    const int shift = odurn_log2(k);
    e.add(s_mask(n, x, r, (uint32_t{1} << shift) - 1, line, file));
  } else {
    const Operand b = Operand::access(odurnMathArgB(n));
    e.add(s_store_integer(n, b, c, line, file));
    const int32_t kind = is_signed && c < 0 ? MOD_SIGN_NEGATIVE : MOD_SIGN_POSITIVE;
    e.add(odurnMODLongA(is_signed, n, kind, x, b, line, file));
    if (!r.is(Operand::Where::None))
      e.add(odurnMOVLong(n, r, Operand::access(odurnMathRemainder(n)), line, file));
  }
  return e.head();
}

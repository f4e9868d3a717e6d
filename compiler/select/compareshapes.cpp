#include "compiler/select/compareshapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-24.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/back/olayer.h"
#include "compiler/front/pcodell.h"
#include "platform/assert.h"

namespace {

// From the BTFBC of the signs to the subtraction: over the answer for
// differing signs and its BRA.
constexpr int32_t kOverSignAnswer = 3;

// What an ordered operator asks: a > b is b < a; signed or not.
struct Order {
  bool greater;
  bool isSigned;
};

Order orderOf(const pcodell_t* p) {
  switch (p->opcode) {
    case I_LT16U:
    case I_LT24U:
    case I_LT32U: return {false, false};
    case I_GT16U:
    case I_GT24U:
    case I_GT32U: return {true, false};
    case I_LT16S:
    case I_LT24S:
    case I_LT32S: return {false, true};
    case I_GT16S:
    case I_GT24S:
    case I_GT32S: return {true, true};
    default: TC_ASSERT_IN("compiler/select/gendurn-conditional16", !"an ordered compare");
  }
  return {};
}

bool isEquality(const pcodell_t* p) { return p->opcode == I_EQ16 || p->opcode == I_EQ24 || p->opcode == I_EQ32; }

// Instruction words of a list, as literal branches count them: every
// element but a label is one (a MOVFF is two elements).
int32_t words(const ocode_t* list) {
  int32_t n = 0;
  for (; list; list = list->next) n += list->type != OC_LABEL;
  return n;
}

// One side of a two-byte compare. Past its width a value's bytes are 0 (a
// byte widened by I_C8TO16U); W with a zero high byte has its low byte in
// W already.
class Side {
 public:
  Side(const Operand& x, int32_t width) : x_(x), width_(width) {}
  explicit Side(const Value& v) : Side(v.operand(), static_cast<int32_t>(v.width())) {}

  const Operand& operand() const { return x_; }
  bool isConstant() const { return x_.is(Operand::Where::Constant); }
  bool inW() const { return x_.is(Operand::Where::WZero); }
  // Byte i is a number known before the compare runs (or an address byte).
  bool constantByte(int32_t i) const { return isConstant() || i >= width_ || (inW() && i > 0); }
  bool knownByte(int32_t i, uint32_t& b) const {
    if (!isConstant()) {
      b = 0;
      return constantByte(i);
    }
    return ::knownByte(x_.constant(), i, b);
  }

  // W = byte i: MOVLW of a constant byte, MOVF of a byte in memory, nothing
  // for the byte W holds.
  void load(OcodeSeq& e, int32_t i, Banks& banks) const {
    if (isConstant()) {
      loadConstantW(e, x_.constant(), i);
    } else if (constantByte(i)) {
      e.MOVLW(0);
    } else if (!inW()) {
      e.wf(MOVF, reach(e, i, banks), DEST_W);
    }
  }

  // Byte i as a file operand, after what reaching it takes. Through FSR0
  // the low byte steps up and the high byte back. In the frame slot at
  // FSR2 the high byte is reached by a step up just before it is used and
  // a step back as it is read, so that FSR2 is where it started whether
  // or not the code branches between the bytes.
  FileByte reach(OcodeSeq& e, int32_t i, Banks& banks) const {
    switch (x_.where()) {
      case Operand::Where::Fsr0: return Walk(x_, kHighByte + 1, WalkEnd::Start).read(e, i);
      case Operand::Where::Frame0: return loneByte(e, x_, i);
      case Operand::Where::Frame: return slotInW(e, x_.off() + i);
      default: banks.before(e, x_, i); return x_.byte(i);
    }
  }

 private:
  Operand x_;
  int32_t width_;
};

// X - Y over two bytes, low byte first: C = 1 exactly when X >= Y. A
// constant byte of X against a byte of Y in memory takes the subtract-from
// form, the carry set before the low byte.
void subtract(OcodeSeq& e, const Side& x, const Side& y, Banks& banks) {
  for (int32_t i = 0; i < 2; ++i) {
    if (x.constantByte(i)) {
      TC_ASSERT_IN("compiler/select/gendurn-conditional16", !y.constantByte(i));
      x.load(e, i, banks);
      if (i == 0) e.BSF(STATUSsym, 0, kStatusCarry, ACCESS);
      e.wf(SUBFWB, y.reach(e, i, banks), DEST_W);
    } else {
      y.load(e, i, banks);
      e.wf(i == 0 ? SUBWF : SUBWFB, x.reach(e, i, banks), DEST_W);
    }
  }
}

// The signs of X and Y first: when they differ, X < Y exactly when Y is not
// negative, so C becomes Y's sign bit and the code goes past the
// subtraction. Y with a zero high byte is never negative: X's sign bit is
// tested in place and C cleared when it is set.
void compareSigns(OcodeSeq& e, const Side& x, const Side& y, Banks& banks) {
  if (y.inW()) {
    const FileByte top = x.reach(e, kHighByte, banks);
    e.add(objBTFBCLiteral(top.sym, top.off, top.a, kSignBit, kOverSignAnswer, e.line(), e.file()));
    e.BCF(STATUSsym, 0, kStatusCarry, ACCESS);
    return;
  }
  // W = the high bytes' XOR: a variable's loaded, the other's XORed.
  const Side& first = x.isConstant() ? y : x;
  const Side& other = x.isConstant() ? x : y;
  e.wf(MOVF, first.reach(e, kHighByte, banks), DEST_W);
  uint32_t high = 0;
  if (other.knownByte(kHighByte, high))
    e.XORLW(static_cast<int32_t>(high));
  else
    e.wf(XORWF, other.reach(e, kHighByte, banks), DEST_W);
  e.add(objBTFBCLiteral(WREGsym, 0, ACCESS, kSignBit, kOverSignAnswer, e.line(), e.file()));
  uint32_t yHigh = 0;
  if (y.knownByte(kHighByte, yHigh)) {
    if (yHigh & kSignMask)
      e.BSF(STATUSsym, 0, kStatusCarry, ACCESS);
    else
      e.BCF(STATUSsym, 0, kStatusCarry, ACCESS);
  } else {
    e.wf(RLCF, y.reach(e, kHighByte, banks), DEST_W);
  }
}

// An address's high byte is known only when the program is linked: for
// the signs' comparison the address is put in PRODL and PRODH and compared
// as a variable in the access bank.
Side addressInProd(OcodeSeq& e, const Side& s) {
  const gcnst_t& c = s.operand().constant();
  loadConstantW(e, c, 0);
  e.MOVWF(PRODLsym, 0, ACCESS);
  loadConstantW(e, c, kHighByte);
  e.MOVWF(PRODLsym, kHighByte, ACCESS);
  return Side(Operand::access(PRODLsym), 2);
}

bool isAddress(const Side& s) { return s.isConstant() && s.operand().constant().kind == GCNST_ADDRESS; }

void order16(const Value& result, const Side& a, const Side& b, ocode_t* lists, const pcodell_t* p) {
  const Order order = orderOf(p);
  OcodeSeq e(p->line, p->file);
  Side x = order.greater ? b : a;
  Side y = order.greater ? a : b;
  if (order.isSigned) {
    if (isAddress(x)) x = addressInProd(e, x);
    if (isAddress(y)) y = addressInProd(e, y);
  }
  // One banked operand is selected before the first instruction.
  Banks banks(e, {x.operand(), y.operand()}, false);
  if (order.isSigned) {
    compareSigns(e, x, y, banks);
    OcodeSeq chain(p->line, p->file);
    subtract(chain, x, y, banks);
    e.add(objBranchLiteral(words(chain.head()) + 1, p->line, p->file));
    e.add(chain.head());
  } else {
    subtract(e, x, y, banks);
  }
  result.setCode(objAppend(lists, e.head()));
}

// The kids' code in order: a constant's first, W's last (it loads W),
// otherwise the left one's first.
ocode_t* orderedLists(const Value& a, const Value& b) {
  const Operand x = a.operand(), y = b.operand();
  const bool rightFirst = y.is(Operand::Where::Constant) || x.inW();
  return rightFirst ? objAppend(b.code(), a.code()) : objAppend(a.code(), b.code());
}

// How a byte of an equality is tested.
enum class ByteTest {
  Xor,         // W = one operand's byte, XORWF the other's
  ZeroLoaded,  // as Xor, but against a zero byte of the constant the
               // variable's byte is only loaded
  Complement,  // against 0xFF: COMF of the variable's byte into W
};

void testByte(OcodeSeq& e, const Side& w, const Side& f, int32_t i, ByteTest test, Banks& banks) {
  uint32_t b = 0;
  if (test == ByteTest::Complement) {
    e.wf(COMF, f.reach(e, i, banks), DEST_W);
  } else if (test == ByteTest::ZeroLoaded && w.knownByte(i, b) && b == 0) {
    e.wf(MOVF, f.reach(e, i, banks), DEST_W);
  } else {
    w.load(e, i, banks);
    e.wf(XORWF, f.reach(e, i, banks), DEST_W);
  }
}

// Z = 1 exactly when both bytes are equal: a BNZ past the high bytes when
// the low bytes differ. W takes a constant's byte, else b's; the other
// operand's byte is XORed.
void equal16(const Value& result, const Side& a, const Side& b, ByteTest test, ocode_t* lists,
             const pcodell_t* p) {
  const Side& w = a.isConstant() ? a : b;
  const Side& f = a.isConstant() ? b : a;
  // The bank of the byte about to be used, where another may be selected.
  Banks banks(true);
  OcodeSeq e(p->line, p->file), high(p->line, p->file);
  testByte(e, w, f, 0, test, banks);
  testByte(high, w, f, kHighByte, test, banks);
  e.add(objBNZLiteral(words(high.head()) + 1, p->line, p->file));
  e.add(high.head());
  result.setCode(objAppend(lists, e.head()));
}

// A kid whose value waits in a pointer register or a fixed register runs
// last, so that the other kid's code cannot disturb it; a constant's code
// runs first; otherwise the left kid's first.
bool runsLast(const Value& v) { return v.row().prefix == NtPrefix::S || v.operand().throughPointer(); }
bool isConstant(const Value& v) { return v.operand().is(Operand::Where::Constant); }

ocode_t* longLists(const Value& a, const Value& b) {
  const bool rightFirst = isConstant(b) || runsLast(a);
  return rightFirst ? objAppend(b.code(), a.code()) : objAppend(a.code(), b.code());
}

ocode_t* compareLong(const Value& a, const Value& b, const pcodell_t* p) {
  const int32_t n = static_cast<int32_t>((isConstant(a) ? b : a).width());
  if (isEquality(p)) {
    if (isConstant(a) || isConstant(b))
      return odurnEqual_Gconst(n, (isConstant(a) ? b : a).operand(), (isConstant(a) ? a : b)->GCNST, p->line,
                               p->file);
    return odurnEqual(n, a.operand(), b.operand(), p->line, p->file);
  }
  const Order order = orderOf(p);
  const Value& first = order.greater ? b : a;
  const Value& second = order.greater ? a : b;
  const uint8_t s = order.isSigned ? 1 : 0;
  if (isConstant(first))
    return odurnCompareLong_Iconst2(s, n, second.operand(), static_cast<uint32_t>(first->ICNST.value), p->line,
                                    p->file);
  if (isConstant(second))
    return odurnCompareLong_Iconst1(s, n, first.operand(), static_cast<uint32_t>(second->ICNST.value), p->line,
                                    p->file);
  return odurnCompareLong(s, n, first.operand(), second.operand(), p->line, p->file);
}

}  // namespace

void shapeOrder16(const Value& result, const Value& a, const Value& b, const pcodell_t* p) {
  order16(result, Side(a), Side(b), orderedLists(a, b), p);
}

void shapeOrder16(const Value& result, const Value& a, const pcodell_t* k, const pcodell_t* p) {
  order16(result, Side(a), Side(constantOf(k), 2), a.code(), p);
}

void shapeEqual16(const Value& result, const Value& a, const Value& b, const pcodell_t* p, CompareLists lists) {
  // The variable's code runs before a constant's.
  const bool rightFirst = lists == CompareLists::RightFirst || isConstant(a);
  equal16(result, Side(a), Side(b), ByteTest::Xor,
          rightFirst ? objAppend(b.code(), a.code()) : objAppend(a.code(), b.code()), p);
}

void shapeEqual16(const Value& result, const Value& a, const pcodell_t* k, const pcodell_t* p) {
  equal16(result, Side(a), Side(constantOf(k), 2), ByteTest::ZeroLoaded, a.code(), p);
}

void shapeEqualOnes16(const Value& result, const Value& a, const pcodell_t* p) {
  equal16(result, Side(a), Side(Operand::integer(0xFFFF), 2), ByteTest::Complement, a.code(), p);
}

void shapeSignTest(const Value& result, const Value& a) {
  const Operand x = a.operand();
  OcodeSeq e = result.sequence();
  selectBank(e, x);
  e.MOVLW(kSignMask);
  e.wf(ANDWF, x.byte(static_cast<int32_t>(a.width()) - 1), DEST_W);
  result.setCode(objAppend(a.code(), e.head()));
}

void shapeCompareLong(const Value& result, const Value& a, const Value& b, const pcodell_t* p) {
  result.setCode(objAppend(longLists(a, b), compareLong(a, b, p)));
}

// Arithmetic, bitwise and shift operators: pointer scaling, the identities
// that drop an operation, constant negation and the operand checks.
#include "expr_fixture.h"

namespace {

typedef pcodell_t* (*binary_t)(pcodell_t*, pcodell_t*, int32_t, const char*);

Expressions::build_t binary(binary_t action, pcodell_t* (*left)(), pcodell_t* (*right)()) {
  return [=] { return action(left(), right(), 7, "t.c"); };
}

// Adapts trnAdd, whose extra argument is fixed here at 1, to the binary_t shape so it can go
// through binary().
pcodell_t* add(pcodell_t* a, pcodell_t* b, int32_t line, const char* file) {
  return trnAdd(a, b, 1, line, file);
}

TEST_F(Expressions, PointerArithmeticIsScaledByTheElementSize) {
  // p points to 2-byte ints, so 1 is emitted as 2; pl's longs turn 3 into 12 and divide a
  // difference by 4; pb's 300-byte elements divide by 300. A char pointer is not scaled, a char
  // index is widened and multiplied at run time, and mismatched or incomplete pointees keep the
  // left operand and post messages.
  check({
      {"p + 1 adds 2", [] { return add(val("p"), cnst(0, 1), 7, "t.c"); },
       "cop16.ADD:*i(IND16RAM16:*i(IDRAM16 p), CNST16 2:i)", {}},
      {"1 + p: the offset is the left kid", [] { return add(cnst(0, 1), val("p"), 7, "t.c"); },
       "cop16.ADD:*i(CNST16 2:i, IND16RAM16:*i(IDRAM16 p))", {}},
      {"pc + i is not scaled", [] { return add(val("pc"), val("i"), 7, "t.c"); },
       "cop16.ADD:*c(IND16RAM16:*c(IDRAM16 pc), IND16RAM16:i(IDRAM16 i))", {}},
      {"p + c widens and scales the index", [] { return add(val("p"), val("c"), 7, "t.c"); },
       "cop16.ADD:*i(IND16RAM16:*i(IDRAM16 p), MUL16S:i(C8TO16S:i(IND8RAM16:c(IDRAM16 c)), CNST16 2:i))", {}},
      {"pl - ql counts longs", [] { return trnSub(val("pl"), val("ql"), 7, "t.c"); },
       "DIV16S:i(SUB16:i(IND16RAM16:*l(IDRAM16 pl), IND16RAM16:*l(IDRAM16 ql)), CNST16 4:i)", {}},
      {"pb - qb over 300-byte elements divides signed",
       [] { return trnSub(val("pb"), val("qb"), 7, "t.c"); },
       "DIV16S:si(SUB16:si(IND16RAM16:*Big(IDRAM16 pb), IND16RAM16:*Big(IDRAM16 qb)), CNST16 300:si)", {}},
      {"pl - 3", [] { return trnSub(val("pl"), cnst(0, 3), 7, "t.c"); },
       "SUB16:*l(IND16RAM16:*l(IDRAM16 pl), CNST16 12:i)", {}},
      {"p - pl", [] { return trnSub(val("p"), val("pl"), 7, "t.c"); }, "IND16RAM16:*i(IDRAM16 p)", {1143, 1144}},
      {"pt + 1 on an incomplete structure", [] { return add(val("pt"), cnst(0, 1), 7, "t.c"); },
       "IND16RAM16:*T(IDRAM16 pt)", {1207}},
      {"pt - pt", [] { return trnSub(val("pt"), val("pt"), 7, "t.c"); }, "IND16RAM16:*T(IDRAM16 pt)", {1207}},
  });
}

TEST_F(Expressions, OperationsWithAKnownResultAreDropped) {
  // The text of a plain read of i, which every dropped identity must leave.
  const char* const I = "IND16RAM16:i(IDRAM16 i)";
  auto one = [] { return cnst(0, 1); };
  auto zero = [] { return cnst(0, 0); };
  auto i = [] { return val("i"); };
  // 0 - i becomes a multiply by -1. i * 0 folds to 0 only for a plain named object, so a volatile
  // read or a comma keeps the multiply. & 0xFF drops only where 0xFF is all ones at the operand's
  // width. i << 0 drops with message 2060, but vc << 0 stays. Shift counts become unsigned char
  // while the result keeps the left type.
  check({
      {"i + 0", binary(add, i, zero), I, {}},
      {"0 + i", binary(add, zero, i), I, {}},
      {"i - 0", binary(trnSub, i, zero), I, {}},
      {"0 - i is i * -1", binary(trnSub, zero, i), "MUL16S:i(IND16RAM16:i(IDRAM16 i), CNST16 -1:i)", {}},
      {"i * 1", binary(trnMul, i, one), I, {}},
      {"1 * i", binary(trnMul, one, i), I, {}},
      {"i / 1", binary(trnDiv, i, one), I, {}},
      {"f * 1.0", [] { return trnMul(val("f"), ll_new_float_const(1.0f, 7, "t.c"), 7, "t.c"); },
       "IND32RAM16:f(IDRAM16 f)", {}},
      {"i * 0 on a named object", binary(trnMul, i, zero), "CNST16 0:i", {}},
      {"vc * 0 still reads the volatile", [] { return trnMul(val("vc"), cnst(0, 0), 7, "t.c"); },
       "MUL8S:c(IND8RAM16:c(IDRAM16 vc), CNST8 0:c)", {}},
      {"(c, i) * 0 keeps the comma", [] {
         return trnMul(trnCommaExpression(val("c"), val("i"), 7, "t.c"), cnst(0, 0), 7, "t.c"); },
       "MUL16S:i(RIGHT:i(IND8RAM16:c(IDRAM16 c), IND16RAM16:i(IDRAM16 i)), CNST16 0:i)", {}},
      {"uc & 0xFF", [] { return trnBitwiseAnd(val("uc"), cnst(1, 0xFF), 7, "t.c"); }, "IND8RAM16:uc(IDRAM16 uc)", {}},
      {"i & 0xFF is not all ones at 16 bits", [] { return trnBitwiseAnd(val("i"), cnst(1, 0xFF), 7, "t.c"); },
       "cop16.AND:i(IND16RAM16:i(IDRAM16 i), CNST16 255:i)", {}},
      {"i << 0", binary(trnShiftLeft, i, zero), I, {2060}},
      {"vc << 0 is still read", [] { return trnShiftLeft(val("vc"), cnst(0, 0), 7, "t.c"); },
       "SHL8:c(IND8RAM16:c(IDRAM16 vc), CNST8 0:uc)", {}},
      {"i >> l: an 8-bit count, i's type", [] { return trnShiftRight(val("i"), val("l"), 7, "t.c"); },
       "SHR16:i(IND16RAM16:i(IDRAM16 i), C32TO8:uc(IND32RAM16:l(IDRAM16 l)))", {}},
      {"~c", [] { return trnBitwiseNot(val("c"), 7, "t.c"); }, "COM8:c(IND8RAM16:c(IDRAM16 c))", {}},
  });
}

TEST_F(Expressions, NegatedConstantsKeepTheirTypeAndWidth) {
  // Negation folds in the operand's own type: -(unsigned char)1 wraps to 255, -1L << 16 gives
  // -65536, and all-ones unsigned long >> 28 leaves 15. -u becomes u * 65535 with 2059, -f becomes
  // a multiply by -1.0, and unary plus leaves c alone.
  check({
      {"-5", [] { return trnUnaryMinus(cnst(0, 5), 7, "t.c"); }, "CNST8 -5:c", {}},
      {"-(unsigned char)1", [] { return trnUnaryMinus(cnst(1, 1), 7, "t.c"); }, "CNST8 255:uc", {}},
      {"-1.5", [] { return trnUnaryMinus(ll_new_float_const(1.5f, 7, "t.c"), 7, "t.c"); }, "CNSTF -1.5:f", {}},
      {"-1L << 16 as a long variable computes",
       [] { return trnShiftLeft(trnUnaryMinus(cnst(6, 1), 7, "t.c"), cnst(0, 16), 7, "t.c"); },
       "CNST32 -65536:l", {}},
      {"-1UL >> 28 as an unsigned long variable computes",
       [] { return trnShiftRight(trnUnaryMinus(cnst(7, 1), 7, "t.c"), cnst(0, 28), 7, "t.c"); },
       "CNST32 15:ul", {}},
      {"(2 > 1) - 2 < 0 reads the truth value as signed", [] {
         // 2 > 1 folds to 1, and 1 - 2 is -1, which is below 0 only when the truth value is read
         // as signed, giving the constant 1.
         pcodell_t* truth = trnGreaterThan(cnst(0, 2), cnst(0, 1), 7, "t.c");
         return trnLessThan(trnSub(truth, cnst(0, 2), 7, "t.c"), cnst(0, 0), 7, "t.c"); },
       "CNST8 1:c", {}},
      {"-u", [] { return trnUnaryMinus(val("u"), 7, "t.c"); },
       "MUL16U:ui(IND16RAM16:ui(IDRAM16 u), CNST16 65535:ui)", {2059}},
      {"-f", [] { return trnUnaryMinus(val("f"), 7, "t.c"); }, "MULF:f(IND32RAM16:f(IDRAM16 f), CNSTF -1:f)", {}},
      {"+c", [] { return trnUnaryPlus(val("c"), 7, "t.c"); }, "IND8RAM16:c(IDRAM16 c)", {}},
  });
}

TEST_F(Expressions, OperandsOfTheWrongKindAreReportedAndTheLeftKept) {
  const char* const P = "IND16RAM16:*i(IDRAM16 p)";
  const char* const F = "IND32RAM16:f(IDRAM16 f)";
  auto p = [] { return val("p"); };
  auto f = [] { return val("f"); };
  auto i = [] { return val("i"); };
  // Each wrong operand kind posts its operator's own message number, and the result is the left
  // operand unchanged.
  check({
      {"p + p", binary(add, p, p), P, {1141}},
      {"s1 + 1", [] { return add(val("s1"), cnst(0, 1), 7, "t.c"); }, "INDXRAM16:S(IDRAM16 s1)", {1142}},
      {"p - f", binary(trnSub, p, f), P, {1144}},
      {"i - p", binary(trnSub, i, p), "IND16RAM16:i(IDRAM16 i)", {1145}},
      {"p * i", binary(trnMul, p, i), P, {1134}},
      {"p / i", binary(trnDiv, p, i), P, {1134}},
      {"f % i", binary(trnMod, f, i), F, {1135}},
      {"f << i", binary(trnShiftLeft, f, i), F, {1136}},
      {"f & i", binary(trnBitwiseAnd, f, i), F, {1137}},
      {"f | i", binary(trnBitwiseOr, f, i), F, {1138}},
      {"f ^ i", binary(trnBitwiseXor, f, i), F, {1139}},
      {"~f", [] { return trnBitwiseNot(val("f"), 7, "t.c"); }, F, {1140}},
      {"+p", [] { return trnUnaryPlus(val("p"), 7, "t.c"); }, P, {1149}},
      {"-p", [] { return trnUnaryMinus(val("p"), 7, "t.c"); }, P, {1150}},
  });
}

TEST_F(Expressions, DivisionReportsItsOwnWording) {
  testing::internal::CaptureStdout();
  // The trees are not compared, so each one is freed; only the captured text matters, where 1134
  // is worded for each operator.
  pcodellFreeTree(trnDiv(val("p"), val("i"), 7, "t.c"));
  pcodellFreeTree(trnMul(val("p"), val("i"), 7, "t.c"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[1134] arithmetic operands required for division operator"), std::string::npos) << out;
  EXPECT_NE(out.find("[1134] arithmetic operands required for multiplication operator"), std::string::npos)
      << out;
}

}  // namespace

// Comparisons, logical operators and the conditional operator: the nested
// forms the selector reads, constant operands, and the accepted pairs.
#include "expr_fixture.h"

namespace {

// The read of c. It is the expected result of cases that leave only c, and the base of test_of_c.
const char* const C = "IND8RAM16:c(IDRAM16 c)";

// A comparison is wrapped in the nested forms the selector reads. == against 0 becomes
// LNOT(TST8(TST of x)). != becomes LNOT(TST8(EQ)). <= and >= become the negation of GT and LT. In
// c < u, C8TO16S sign-extends c to unsigned, so a c of -1 compares as 0xFFFF and the unsigned
// LT16U is false for every u; that case posts 3002.
TEST_F(Expressions, ComparisonsTakeTheNestedFormsTheSelectorReads) {
  // Constant operands fold to CNST8 1 or 0. Refused pairs, such as p < pl, return the left operand
  // with a message. The comparison of two mixed pointers, p == vp, is built as EQ16.
  check({
      {"c == 0", [] { return trnEqual(val("c"), cnst(0, 0), 7, "t.c"); },
       "LNOT:c(TST8:c(TST8:c(IND8RAM16:c(IDRAM16 c))))", {}},
      {"p == 0", [] { return trnEqual(val("p"), cnst(0, 0), 7, "t.c"); },
       "LNOT:c(TST8:c(TST16:c(IND16RAM16:*i(IDRAM16 p))))", {}},
      {"c != c2", [] { return trnNotEqual(val("c"), val("c2"), 7, "t.c"); },
       "LNOT:c(TST8:c(EQ8:c(IND8RAM16:c(IDRAM16 c), IND8RAM16:c(IDRAM16 c2))))", {}},
      {"i <= i2", [] { return trnLessThanEqual(val("i"), val("i2"), 7, "t.c"); },
       "LNOT:c(TST8:c(GT16S:c(IND16RAM16:i(IDRAM16 i), IND16RAM16:i(IDRAM16 i2))))", {}},
      {"i >= i2", [] { return trnGreaterThanEqual(val("i"), val("i2"), 7, "t.c"); },
       "LNOT:c(TST8:c(LT16S:c(IND16RAM16:i(IDRAM16 i), IND16RAM16:i(IDRAM16 i2))))", {}},
      {"1 < 2 folds", [] { return trnLessThan(cnst(0, 1), cnst(0, 2), 7, "t.c"); }, "CNST8 1:c", {}},
      {"c < u", [] { return trnLessThan(val("c"), val("u"), 7, "t.c"); },
       "LT16U:c(C8TO16S:ui(IND8RAM16:c(IDRAM16 c)), IND16RAM16:ui(IDRAM16 u))", {3002}},
      {"f == 1.0", [] { return trnEqual(val("f"), ll_new_float_const(1.0f, 7, "t.c"), 7, "t.c"); },
       "EQF:c(IND32RAM16:f(IDRAM16 f), CNSTF 1:f)", {3000}},
      {"the test of a far program-memory pointer", [] { return trnTest(val("rom_p"), 7, "t.c"); },
       "TST24:c(IND24RAM16:*c(IDRAM16 rom_p))", {}},
      {"p < pl", [] { return trnLessThan(val("p"), val("pl"), 7, "t.c"); }, "IND16RAM16:*i(IDRAM16 p)", {1128}},
      {"p == 0.0 is no null pointer",
       [] { return trnEqual(val("p"), ll_new_float_const(0.0f, 7, "t.c"), 7, "t.c"); },
       "IND16RAM16:*i(IDRAM16 p)", {1128}},
      {"p == vp", [] { return trnEqual(val("p"), val("vp"), 7, "t.c"); },
       "EQ16:c(IND16RAM16:*i(IDRAM16 p), IND16RAM16:i(IDRAM16 vp))", {}},
  });
}

// flag == 1 reduces to the field's own read, with no EQ node. sflag is signed and one bit wide, so
// it reads as 0 or -1. Its comparison with 1 is therefore built as EQ8 and posts 3002.
TEST_F(Expressions, OnlyAnUnsignedOneBitFieldIsItsOwnTruth) {
  auto field = [](const char* name) {
    // Reads the named member of bits as an rvalue, so each case compares a loaded field value.
    return trnLvalueToRvalue(trnMemberAccess(obj("bits"), name, 1, 7, "t.c"), 7, "t.c");
  };
  check({
      {"flag == 1", [&] { return trnEqual(field("flag"), cnst(1, 1), 7, "t.c"); },
       "IND8RAM16:c(BITFRAM16+0.0:1:*uc(IND8RAM16:B(IDRAM16 bits)))", {}},
      {"sflag == 1 reads 0 or -1", [&] { return trnEqual(field("sflag"), cnst(1, 1), 7, "t.c"); },
       "EQ8:c(IND8RAM16:uc(BITFRAM16+0.1:1:*c(IND8RAM16:B(IDRAM16 bits))), CNST8 1:uc)", {3002}},
  });
}

// A constant that cannot decide the result leaves just the test of c. One that decides it after c
// is evaluated gives RIGHT(c, constant), so c is still read. A deciding constant on the left folds
// to that constant, and c is not read at all. A null char pointer counts as the constant 0.
TEST_F(Expressions, LogicalOperatorsWithAConstantOperand) {
  // constant_left selects which side of the operator receives the constant; c is the other
  // operand.
  auto logical = [](pcodell_t* (*action)(pcodell_t*, pcodell_t*, int32_t, const char*), bool constant_left,
                    uint32_t value) {
    return [=] {
      return constant_left ? action(cnst(0, value), val("c"), 7, "t.c") : action(val("c"), cnst(0, value), 7, "t.c");
    };
  };
  // The expected result whenever the constant operand has no effect: the test of c, alone.
  const std::string test_of_c = std::string("TST8:c(") + C + ")";
  // Two non-constant operands build LOR with a label of its own. An aggregate operand is refused
  // and returned as its read, with 1122, 1123 or 1124 depending on the operator.
  check({
      {"c || 0", logical(trn_logical_or, false, 0), test_of_c, {}},
      {"c || 1", logical(trn_logical_or, false, 1), "RIGHT:c(IND8RAM16:c(IDRAM16 c), CNST8 1:c)", {}},
      {"0 || c", logical(trn_logical_or, true, 0), test_of_c, {}},
      {"1 || c", logical(trn_logical_or, true, 1), "CNST8 1:c", {}},
      {"c && 1", logical(trnLogicalAnd, false, 1), test_of_c, {}},
      {"c && 0", logical(trnLogicalAnd, false, 0), "RIGHT:c(IND8RAM16:c(IDRAM16 c), CNST8 0:c)", {}},
      {"0 && c", logical(trnLogicalAnd, true, 0), "CNST8 0:c", {}},
      {"(char *)0 || c: a null pointer is false",
       [] { return trn_logical_or(null_char_pointer(), val("c"), 7, "t.c"); }, test_of_c, {}},
      {"!NULL", [] { return trnLogicalNot(null_char_pointer(), 7, "t.c"); }, "CNST8 1:c", {}},
      {"if ((char *)0)", [] { return trnTest(null_char_pointer(), 7, "t.c"); }, "CNST8 0:c", {}},
      {"c || i", [] { return trn_logical_or(val("c"), val("i"), 7, "t.c"); },
       "LOR ___||_lbl00000:c(TST8:c(IND8RAM16:c(IDRAM16 c)), TST16:c(IND16RAM16:i(IDRAM16 i)))", {}},
      {"!s1", [] { return trnLogicalNot(val("s1"), 7, "t.c"); }, "INDXRAM16:S(IDRAM16 s1)", {1122}},
      {"s1 || c", [] { return trn_logical_or(val("s1"), val("c"), 7, "t.c"); }, "INDXRAM16:S(IDRAM16 s1)", {1123}},
      {"s1 && c", [] { return trnLogicalAnd(val("s1"), val("c"), 7, "t.c"); }, "INDXRAM16:S(IDRAM16 s1)", {1124}},
  });
}

// Each conditional makes two labels, numbered on from the previous ones. The case texts therefore
// depend on row order: the third row uses _lbl00004 and _lbl00005. The second label made marks the
// else branch. A constant or null condition picks one branch without any labels, and the branch is
// converted to the common type: c becomes C8TO16S to i. Refused rows return the second operand
// with a message.
TEST_F(Expressions, ConditionalTypesAndLabels) {
  // Builds a fresh condition and both branches from their factories on every run.
  auto conditional = [](pcodell_t* (*condition)(), pcodell_t* (*a)(), pcodell_t* (*b)()) {
    return [=] { return trnConditional(condition(), a(), b(), 7, "t.c"); };
  };
  // Factories, so that each operand is a new tree in every case.
  auto c = [] { return val("c"); };
  auto p = [] { return val("p"); };
  auto zero = [] { return cnst(0, 0); };
  check({
      {"c ? p : 0: the second label made is the else label", conditional(c, p, zero),
       "COND16:*i(TST8:c(IND8RAM16:c(IDRAM16 c)), LEFT(CONDSEP(IND16RAM16:*i(IDRAM16 p), "
       "RIGHT(LABEL ___?:_lbl00001, CNST16 0:*i)), LABEL ___?:_lbl00000))", {}},
      {"c ? 0 : p", conditional(c, zero, p),
       "COND16:*i(TST8:c(IND8RAM16:c(IDRAM16 c)), LEFT(CONDSEP(CNST16 0:*i, "
       "RIGHT(LABEL ___?:_lbl00003, IND16RAM16:*i(IDRAM16 p))), LABEL ___?:_lbl00002))", {}},
      {"c ? pk : pc takes the const pointer's type",
       conditional(c, [] { return val("pk"); }, [] { return val("pc"); }),
       "COND16:*const c(TST8:c(IND8RAM16:c(IDRAM16 c)), LEFT(CONDSEP(IND16RAM16:*const c(IDRAM16 pk), "
       "RIGHT(LABEL ___?:_lbl00005, IND16RAM16:*const c(IDRAM16 pc))), LABEL ___?:_lbl00004))", {}},
      {"c ? s1 : s2", conditional(c, [] { return val("s1"); }, [] { return val("s2"); }),
       "CONDX:S(TST8:c(IND8RAM16:c(IDRAM16 c)), LEFT(CONDSEP(INDXRAM16:S(IDRAM16 s1), "
       "RIGHT(LABEL ___?:_lbl00007, INDXRAM16:S(IDRAM16 s2))), LABEL ___?:_lbl00006))", {}},
      {"1 ? i : c is i", conditional([] { return cnst(0, 1); }, [] { return val("i"); }, c),
       "IND16RAM16:i(IDRAM16 i)", {}},
      {"NULL ? i : c is c, converted", conditional(null_char_pointer, [] { return val("i"); }, c),
       "C8TO16S:i(IND8RAM16:c(IDRAM16 c))", {}},
      {"c ? p : 0.0", conditional(c, p, [] { return ll_new_float_const(0.0f, 7, "t.c"); }),
       "IND16RAM16:*i(IDRAM16 p)", {1127}},
      {"c ? p : pl", conditional(c, p, [] { return val("pl"); }), "IND16RAM16:*i(IDRAM16 p)", {1127}},
      {"s1 ? c : c", conditional([] { return val("s1"); }, c, c), C, {1121}},
  });
}

}  // namespace

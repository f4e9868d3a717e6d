// #if expressions: whether the group is taken, and what is reported.
#include <gtest/gtest.h>

#include "tests/preprocessor/preprocess.h"

namespace {

using pptest::preprocess;

// Each expression is tested alone under -dX and -dN=5, so defined X holds and N is 5; the cases
// fix 32-bit arithmetic, where -1 < 0u is false because the comparison is unsigned, and
// short-circuit operators or the untaken arm of ?: report no division by zero while & does.
TEST(IfExpression, Table) {
  struct Case {
    const char* expression;
    // Whether the line between #if and #endif reaches the output.
    bool taken;
    const char* message;  // "" when nothing is reported
  } cases[] = {
      {"1", true, ""},
      {"0", false, ""},
      {"", false, "constant expected"},
      {"(1 ? 2 : 3) == 2", true, ""},
      {"(0 ? 2 : 3) == 3", true, ""},
      {"1 ? 0 : 1", false, ""},
      {"1 ? 2 : 1/0", true, ""},
      {"0 ? 1/0 : 2", true, ""},
      {"0 && (0 ? 1 : 1/0)", false, ""},
      {"-1 < 0u", false, ""},
      {"-1 < 0", true, ""},
      {"0xFFFFFFFF == -1", true, ""},
      {"2147483648 > 0", true, ""},
      {"4294967295 == 2147483647", true, ""},
      {"4294967295u == 0xFFFFFFFF", true, ""},
      {"-1u == 4294967295u", true, ""},
      {"(1 << 32) == 1", true, ""},
      {"(1 << -1) == 0x80000000", true, ""},
      {"(-8 >> 1) == -4", true, ""},
      {"(-8 >> 1u) == 2147483644", true, ""},
      {"-7 / 2 == -3", true, ""},
      {"-7 % 2 == -1", true, ""},
      {"0xFFFFFFFF / 2 == 0x7FFFFFFF", true, ""},
      {"0 && 1/0", false, ""},
      {"1 || 1/0", true, ""},
      {"0 && 1 && 1/0", false, ""},
      {"0 & 1/0", false, "divide by zero"},
      {"7 % 0", true, "divide by zero"},
      {"7 / 0", true, "divide by zero"},
      {"1.5 / 0.0", true, "divide by zero"},
      {"(-2147483647 - 1) / -1", true, "integer overflow in division"},
      {"(-2147483647 - 1) % -1", false, ""},
      {"1.5 > 1", true, ""},
      {"1.5 % 1", false, "'%' requires integer operands"},
      {"1.5 << 1", true, "'<<' requires integer operands"},
      {"1.0 & 1", true, "bitwise and requires integer operands"},
      {"1.0 ^ 1", true, "bitwise exclusive or requires integer operands"},
      {"1.0 | 1", true, "bitwise or requires integer operands"},
      {"~1.0", false, "integer operand required for '~' operator"},
      {"1e5 == 100000", true, ""},
      {".5 + .5 == 1", true, ""},
      {"not_a_macro == 0", true, ""},
      {"'A' == 65", true, ""},
      {"'\\101' == 65", true, ""},
      {"'\\377' == 255", true, ""},
      {"'\\xff' == 255", true, ""},
      {"'\\n' == 10", true, ""},
      {"'\\q'", false, "unknown escape sequence"},
      {"'ab' == 97", true, ""},
      {"010 == 8", true, ""},
      {"09 == 0", true, ""},
      {"0b101 == 5", true, ""},
      {"!0 && ~0 == -1", true, ""},
      {"1, 0", false, ""},
      {"(1", true, "')' expected"},
      {"1 ? 2", true, "missing ':' in conditional operator"},
      {"1 2", true, "malformed expression"},
      {"+", false, "constant expected"},
      {"N * 2 == 10", true, ""},
      {"defined X", true, ""},
      {"defined(X) && defined ( X )", true, ""},
      {"defined Y", false, ""},
      {"defined N", true, ""},
      {"defined", false, "'(' expected in 'defined'"},
      {"defined(X", true, "')' expected in 'defined ()'"},
      {"defined(1)", false, "identifier expected in 'defined'"},
  };
  // A reported error does not by itself decide the group: 7 / 0 is still taken, while 0 & 1/0 is
  // not.
  for (const auto& c : cases) {
    auto run = preprocess(std::string("#if ") + c.expression + "\nyes\n#endif\n", {"-dX", "-dN=5"});
    // The group body yes appears in the output only when the expression is taken.
    bool taken = run.out.find("yes") != std::string::npos;
    EXPECT_EQ(taken, c.taken) << c.expression;
    std::string message = *c.message ? run.dir + "/t.c:1: " + c.message + "\n" : "";
    EXPECT_EQ(run.err, message) << c.expression;
    EXPECT_EQ(run.status, *c.message ? 1 : 0) << c.expression;
  }
}

}  // namespace

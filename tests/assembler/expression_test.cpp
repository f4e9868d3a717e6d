/*
 * Checks EvaluateExpression on text alone. Each case clears the reports, evaluates with the second
 * argument false, and compares both the value and the report numbers. The default radix is hex
 * unless a test sets State.Radix, where 0 means decimal and 2 means octal. Symbols defined in one
 * test are used only by that test's cases.
 */
#include "assembler/expression.h"

#include "tests/assembler/fixture.h"

namespace {

using asmtest::AssemblerTest;
using ostrel::EvaluateExpression;
using ostrel::State;

struct Case {
  const char* text;
  int32_t value;
  std::vector<int> reports;
};

class Expressions : public AssemblerTest {
 protected:
  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      clearReports();
      EXPECT_EQ(EvaluateExpression(c.text, false), c.value) << c.text;
      EXPECT_EQ(numbers, c.reports) << c.text;
    }
  }
};

TEST_F(Expressions, PrecedenceComparesWithTheRootOnly) {
  check({
      {"2 + 3 * 4", 14, {}},
      {"2+3*4", 14, {}},
      {"2 * 3 + 4", 10, {}},
      {"5 - 3 - 1", 1, {}},
      {"(2 + 3) * 4", 20, {}},
      // Three rising levels: 0 | ((1 & 2) == 2), not 0 | (1 & (2 == 2)).
      {"0 | 1 & 2 == 2", 0, {}},
      {"1 && 0 || 1", 1, {}},
      {"3 < 4 == 1", 1, {}},
  });
}

// A sign followed by a space reports 128 and gives 0. Division truncates toward zero, so -7 / 2 is
// -3 and -7 % 2 is -1. The shift count wraps, so 1 << 33 is 2, and a negative count reverses the
// shift. >> fills with zeros, so -1 >> 28 is 15, and overflow wraps to INT32_MIN.
TEST_F(Expressions, SignsAndArithmetic) {
  State.Radix = 0;
  check({
      {"-5", -5, {}},
      {"3 -2", 1, {}},
      {"3 - -2", 5, {}},
      {"- 5", 0, {128}},
      {"3 - - 2", 0, {128}},
      {"-7 / 2", -3, {}},
      {"-7 % 2", -1, {}},
      {"1 / 0", 0, {114}},
      {"5 % 0", 0, {114}},
      {"1 << 33", 2, {}},
      {"8 >> -1", 16, {}},
      {"-1 >> 28", 15, {}},
      {"~0", -1, {}},
      {"!7", 0, {}},
      {"2147483647 + 1", INT32_MIN, {}},
  });
}

// HIGH takes bits 8 to 15, so 0x12345 gives 0x23 and reports 311, and LOW -1 gives 255.
TEST_F(Expressions, OperatorWords) {
  State.Radix = 0;
  check({
      {"HIGH 0x12345", 0x23, {311}},
      {"high 0x1234", 0x12, {}},
      {"UPPER (0x12 << 16)", 0x12, {}},
      {"LOW -1", 255, {}},
      {"PAGE 0x1234", 0x12, {}},
      {"BANK -1", 0xFF, {311}},
  });
}

TEST_F(Expressions, CharacterConstants) {
  check({
      {"'A'", 65, {}},
      {"\"A\"", 65, {}},
      {"A'a'", 97, {}},
      {"'AB'", 65, {124}},
      {"'\\n'", 10, {}},
      {"'\\101'", 65, {}},
      {"'\\x41'", 65, {}},
      {"'\\q'", 0, {107}},
      {"'A", 65, {209}},
  });
}

// With hex as the default, trailing b and d are hex digits, so 101b is 0x101B. An h suffix, a
// letter-and-quote prefix, a leading dot or a backslash chooses the radix instead. ".1F" stops at
// F with 107 and gives 1. "FFh" starts with a letter, so it is read as an undefined symbol (113).
TEST_F(Expressions, NumbersInTheHexadecimalDefault) {
  check({
      {"10", 16, {}},
      {"101b", 0x101B, {}},
      {"12d", 0x12D, {}},
      {"B'101'", 5, {}},
      {"D'10'", 10, {}},
      {"O'17'", 15, {}},
      {".10", 10, {}},
      {"\\17", 15, {}},
      {"5x10", 16, {}},
      {"0FFh", 255, {}},
      {"17o", 15, {}},
      {"0x1F", 31, {}},
      {".1F", 1, {107}},
      {"FFh", 0, {113}},
  });
}

// Under decimal, 101b is binary 5 and 12d is decimal 12, while "1A" stops at A with 107. Under
// octal, "18" stops at 8 and gives 1.
TEST_F(Expressions, NumbersInTheDecimalAndOctalDefaults) {
  State.Radix = 0;
  check({
      {"10", 10, {}},
      {"101b", 5, {}},
      {"12d", 12, {}},
      {"1A", 1, {107}},
      {"0FFh", 255, {}},
      {"H'1F' + 2", 33, {}},
  });
  State.Radix = 2;
  check({{"17", 15, {}}, {"18", 1, {107}}});
}

TEST_F(Expressions, SyntaxErrors) {
  ostrel::DefineSymbol("a", ostrel::kConstant, 1);
  ostrel::DefineSymbol("b", ostrel::kConstant, 2);
  ostrel::DefineSymbol("c", ostrel::kConstant, 3);
  ostrel::DefineSymbol("x", ostrel::kConstant, 0x1234);
  check({
      {"a + b ~c", 0, {128}},
      // After '*' the operand is only the next primary: HIGH without its operand.
      {"1 + 2 * HIGH x", 0, {128, 112}},
      {"1 + 2 * (HIGH x)", 37, {}},
      {"(1 + 2", 0, {109}},
      {"1 + 2)", 0, {110}},
      {"()", 0, {124}},
      {"1 2", 0, {112}},
      {"1 +", 0, {128}},
      {"1 ` 2", 0, {108}},
      {"", 0, {}},
  });
}

// With AddressUnit 1, $ is the byte counter halved, so 0x20 gives 0x10. With AddressUnit 2 it is
// the byte counter itself.
TEST_F(Expressions, LocationCounterByAddressUnit) {
  State.LocationCounter = 0x20;
  State.AddressUnit = 1;
  EXPECT_EQ(EvaluateExpression("$", false), 0x10);
  EXPECT_EQ(EvaluateExpression("$+1", false), 0x11);
  State.AddressUnit = 2;
  EXPECT_EQ(EvaluateExpression("$", false), 0x20);
}

// Symbol names are case-sensitive, so COUNT is undefined (113). A define with empty text evaluates
// to 1 and reports 225.
TEST_F(Expressions, SymbolsAndTheirKinds) {
  ostrel::DefineSymbol("count", ostrel::kVariable, 7);
  ostrel::AddDefine("TEXT", "");
  check({
      {"count * 2", 14, {}},
      {"COUNT", 0, {113}},
      {"TEXT", 1, {225}},
  });
}

// A section operator outside an object reports 147 first and leaves SectionNameMode off.
TEST_F(Expressions, SectionOperatorOutsideAnObject) {
  EvaluateExpression("SCNSZ_LOW mysec", false);
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers[0], 147);
  EXPECT_FALSE(ostrel::SectionNameMode);
}

}  // namespace

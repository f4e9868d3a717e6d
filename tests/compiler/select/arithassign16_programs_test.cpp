// 16-bit compound assignments in C programs run on the simulator: +=, -=,
// &=, |=, ^=, *=, /= and %= on int and unsigned int objects in the access
// bank, in bank 2, at frame offset 0 and 6, behind a pointer and in
// program memory, with the operand in the access bank, in bank 2, at frame
// offset 0 and 4, behind a pointer, in program memory, a product left in
// the library's registers, an unsigned char widened or a constant; each as
// a statement and as a value. The expected values are C's at 16 bits.
#include <gtest/gtest.h>

#include "tests/compiler/select/wideassignprogram.h"

namespace {

using wideassign::At;
using wideassign::Case;
using wideassign::Program;
using wideassign::Type;
using wideassign::kTargets;
using wideassign::kUses;
using wideassign::Use;

const At kOperands[] = {At::Near, At::Banked,  At::Frame0,   At::Frame, At::Pointer,
                        At::Rom,  At::Product, At::WideChar, At::Const};

// Values that take turns: both signs, the extremes, carries and borrows
// across the bytes.
const int64_t kValues[] = {0x1234, 0x00FF, 0xFFFF, 0x8000, 0x7FFF, 0x0000, 0x0100, 0xC3A5, 0x0001, 0xFF01};

// Every target against every operand place in both uses; one program per
// operator and signedness.
TEST(ArithAssign16Programs, AddLogicAndSubtractionEverywhere) {
  for (char op : {'+', '-', '&', '|', '^'})
    for (bool isSigned : {true, false}) {
      SCOPED_TRACE(std::string(1, op) + (isSigned ? " int" : " unsigned int"));
      Program program;
      size_t turn = 0;
      for (At target : kTargets)
        for (At operand : kOperands)
          for (Use use : kUses) {
            const int64_t x = kValues[turn % std::size(kValues)], y = kValues[(turn * 3 + 1) % std::size(kValues)];
            ++turn;
            program.add({op, {2, isSigned}, target, x, operand, y, use});
          }
      program.check();
    }
}

// The constants by their bytes: 0 and 0xFF, one bit set or clear, 1 with
// and without a carry pending, and bytes of no special kind.
TEST(ArithAssign16Programs, ConstantsOfEveryByteForm) {
  const int64_t constants[] = {0,      1,      0xFFFF, 0x00FF, 0xFF00, 0x0100, 0x01FF, 0x0101, 0x8000,
                               0x0080, 0xFF7F, 0x7FFF, 0x0004, 0xFBFF, 0x1234, 0xFFFE, 0x0201};
  for (char op : {'+', '-', '&', '|', '^'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program;
    size_t turn = 0;
    for (int64_t c : constants)
      for (At target : kTargets) {
        const int64_t x = kValues[turn % std::size(kValues)];
        program.add({op, {2, turn % 2 == 0}, target, x, At::Const, c, kUses[turn % std::size(kUses)]});
        ++turn;
      }
    program.check();
  }
}

// Multiplication: every multiplier as a constant on every target, and the
// variable operands in turn.
TEST(ArithAssign16Programs, Multiplication) {
  const int64_t multipliers[] = {0, 1, -1, 2, 4, 0x8000, 256, 257, 769, 0xFF00, 10};
  const int64_t factors[] = {0x1234, -3, 0x00FF, 1, 0x7FFF, -32768};
  for (bool isSigned : {true, false}) {
    SCOPED_TRACE(isSigned ? "int" : "unsigned int");
    Program program;
    size_t turn = 0;
    for (int64_t m : multipliers)
      for (At target : kTargets) {
        program.add({'*', {2, isSigned}, target, factors[turn % std::size(factors)], At::Const, m,
                     kUses[turn % std::size(kUses)]});
        ++turn;
      }
    for (At target : kTargets)
      for (At operand : kOperands) {
        const int64_t m = multipliers[turn % std::size(multipliers)];
        program.add({'*', {2, isSigned}, target, factors[turn % std::size(factors)], operand, m,
                     kUses[turn % std::size(kUses)]});
        ++turn;
      }
    program.check();
  }
}

// Division and remainder: every dividend by every divisor, the divisor in
// bank 2 and as a constant on a target that takes turns, then every target
// against every operand place. Never -32768 / -1, never a divisor of 0.
TEST(ArithAssign16Programs, DivisionAndRemainder) {
  const int64_t dividends[] = {0, 1, -1, 32767, -32768, 65535, 0x1234};
  const int64_t divisors[] = {1, -1, 2, 256, 0x8000, 3, -3, 0xFFFF, 7};
  for (char op : {'/', '%'})
    for (bool isSigned : {true, false}) {
      SCOPED_TRACE(std::string(1, op) + (isSigned ? " int" : " unsigned int"));
      const Type type{2, isSigned};
      auto overflows = [&](int64_t x, int64_t y) {
        return isSigned && wideassign::typed(x, type) == -32768 && wideassign::typed(y, type) == -1;
      };
      Program program;
      size_t turn = 0;
      for (int64_t x : dividends)
        for (int64_t y : divisors) {
          if (overflows(x, y)) continue;
          const Use use = kUses[turn % std::size(kUses)];
          program.add({op, type, At::Banked, x, At::Banked, y, use});
          program.add({op, type, kTargets[turn % std::size(kTargets)], x, At::Const, y, use});
          ++turn;
        }
      for (At target : kTargets)
        for (At operand : kOperands) {
          const int64_t y = divisors[(turn * 5 + 1) % std::size(divisors)];
          int64_t x = dividends[turn % std::size(dividends)];
          // One frame slot holds one value: x / x.
          if (target == operand && wideassign::inFrame(target)) x = y;
          if (overflows(x, y)) x = 0x1234;
          program.add({op, type, target, x, operand, y, kUses[turn++ % std::size(kUses)]});
        }
      program.check();
    }
}

// A factor with a low byte of 1 works on the object through its bank, which
// another object's store has just deselected: 0x0203 * 257 is 0x0503,
// and that times 769 is 0x0E03 at 16 bits.
TEST(ArithAssign16Programs, ConstantFactorsSelectTheirBank) {
  const char* source =
      "#pragma idata bank2 = 0x200\n"
      "int x = 0x0203;\n"
      "unsigned int u = 0x0203;\n"
      "#pragma udata bigdata\n"
      "int o;\n"
      "#pragma udata\n"
      "int a, b;\n"
      "void main(void) {\n"
      "  o = 1; x *= 257; o = 2; a = x;\n"
      "  o = 3; x *= 769; o = 4; u *= 257; o = 5; u *= 769; o = 6; b = u;\n"
      "}\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"banks.c", source}})) << harness.error();
  ASSERT_TRUE(harness.run().reachedStop());
  EXPECT_EQ(harness.check({{"a", 2, 0x0503}, {"x", 2, 0x0E03}, {"b", 2, 0x0E03}, {"u", 2, 0x0E03}}),
            std::vector<std::string>{});
}

// A divisor wider than the object divides at its own width: 70000 and
// 0x10001 as int would be 4464 and 1.
TEST(ArithAssign16Programs, ADivisorWiderThanTheObject) {
  const char* source =
      "int a = 30000, b = -30000, c = 30000;\n"
      "unsigned int d = 65535, e = 65535, f = 65535;\n"
      "long w = 70000;\n"
      "void main(void) {\n"
      "  a /= 70000L; b %= 70000L; c %= 0x10001L; d /= 0x10001L; e %= w; f /= 70000L;\n"
      "}\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"wide.c", source}})) << harness.error();
  ASSERT_TRUE(harness.run().reachedStop());
  EXPECT_EQ(harness.check({{"a", 2, 0}, {"b", 2, -30000}, {"c", 2, 30000}, {"d", 2, 0}, {"e", 2, 65535},
                           {"f", 2, 0}}),
            std::vector<std::string>{});
}

}  // namespace

// 24- and 32-bit *=, /= and %= in C programs run on the simulator: short
// long and long objects, signed and unsigned, in the access bank, in bank
// 2, in the frame, behind a pointer and in program memory, with the
// operand in the access bank, in bank 2, in the frame, behind a pointer, a
// product left in the library's registers, or a constant; each as a
// statement and as a value. The expected values are C's at 24 and 32 bits.
#include <gtest/gtest.h>

#include "tests/compiler/select/wideassignprogram.h"

namespace {

using wideassign::At;
using wideassign::inFrame;
using wideassign::kTargets;
using wideassign::kUses;
using wideassign::Program;
using wideassign::Type;
using wideassign::typed;

const At kOperands[] = {At::Near, At::Banked, At::Frame, At::Pointer, At::Product, At::Const};

// Operands of both signs, the extremes and bytes of no special kind.
const int64_t kValues[] = {0x12345678, -1, 1, 0x7FFFFFFF, -0x80000000LL, 0, 0x00FFFF00, -257, 0x00C3A5E1, 10};

// The constants: 0 only as a factor; powers of two and their negations,
// 256 and 65536 (a byte moved), 65792 (no power of two), the top bits.
const int64_t kConstants[] = {0,          1,          -1,   2,         8,           -8,        10,
                              -10,        256,        65536, 65792,    1LL << 23,   1LL << 31, 0xFFFFFFF0,
                              0xFFFFFFFF, -3,         0xFFFFFD};

bool isMostNegative(int64_t v, const Type& t) { return typed(v, t) == -(int64_t(1) << (8 * t.bytes - 1)); }

// C leaves x / 0 undefined and overflows on the most negative value / -1.
bool defined(char op, const Type& t, int64_t x, int64_t y) {
  if (op == '*') return true;
  if (typed(y, t) == 0) return false;
  return !(t.isSigned && typed(y, t) == -1 && isMostNegative(x, t));
}

// Every constant on every target, as a statement and as a value in turn.
TEST(MulDivAssignLongPrograms, ConstantOperands) {
  for (char op : {'*', '/', '%'})
    for (int bytes : {3, 4}) {
      SCOPED_TRACE(std::string(1, op) + " " + std::to_string(bytes) + " bytes");
      Program program;
      size_t turn = 0;
      for (int64_t c : kConstants)
        for (At target : kTargets) {
          const Type t{bytes, turn % 2 == 0};
          const int64_t x = kValues[turn % std::size(kValues)];
          if (defined(op, t, x, c)) program.add({op, t, target, x, At::Const, c, kUses[turn / 2 % std::size(kUses)]});
          ++turn;
        }
      program.check();
    }
}

// Every target against every operand place, with operands of both signs.
TEST(MulDivAssignLongPrograms, EveryTargetAgainstEveryOperandPlace) {
  for (char op : {'*', '/', '%'})
    for (int bytes : {3, 4}) {
      SCOPED_TRACE(std::string(1, op) + " " + std::to_string(bytes) + " bytes");
      Program program;
      size_t turn = 0;
      for (At target : kTargets)
        for (At operand : kOperands)
          for (bool isSigned : {true, false}) {
            const Type t{bytes, isSigned};
            int64_t x = kValues[turn % std::size(kValues)], y = kValues[(turn * 3 + 2) % std::size(kValues)];
            if (!defined(op, t, x, y)) y = -3;
            // One frame slot holds one value: x op x.
            if (target == operand && inFrame(target) && !defined(op, t, x, x)) x = 7;
            program.add({op, t, target, x, operand, y, kUses[turn % std::size(kUses)]});
            ++turn;
          }
      program.check();
    }
}

// A signed quotient rounds toward zero: -257 / 256 is -1, not -2.
TEST(MulDivAssignLongPrograms, SignedDivisionBy256RoundsTowardZero) {
  Program program;
  for (At target : kTargets)
    for (int bytes : {3, 4}) program.add({'/', Type{bytes, true}, target, -257, At::Const, 256, kUses[bytes % 2]});
  program.check();
}

}  // namespace

namespace {

// The new value as an operand of a further expression: the product, the
// quotient and the remainder read from the object, from the library's
// registers or from a copy, whichever the rules choose.
TEST(MulDivAssignLongPrograms, TheNewValueInAFurtherExpression) {
  const char* source =
      "rom long rl = -1000;\n"
      "short long sx = -5, sz = 3, sy = -10;\n"
      "long lx = 100000, lz = -7;\n"
      "unsigned short long ux = 0xFFFFFD;\n"
      "unsigned long ul = 0x80000000;\n"
      "short long *ps;\n"
      "short long a, c;\n"
      "long b, e, f;\n"
      "unsigned short long d;\n"
      "void main(void) {\n"
      "  ps = &sy;\n"
      "  a = (sx *= sz) + 1;\n"
      "  b = (lx /= lz) + 1;\n"
      "  c = (*ps %= sz) + 1;\n"
      "  d = (ux %= 10) + 1;\n"
      "  e = (ul /= 256) + 1;\n"
      "  f = (rl *= lz) + 1;\n"
      "}\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"further.c", source}})) << harness.error();
  sim::RunResult run = harness.run();
  ASSERT_TRUE(run.reachedStop()) << run.report;
  // -5 * 3 = -15; 100000 / -7 = -14285 (toward zero); -10 % 3 = -1;
  // 16777213 % 10 = 3; 0x80000000 / 256 = 0x800000; -1000 * -7 = 7000.
  EXPECT_EQ(harness.check({{"a", 3, -14},
                           {"sx", 3, -15},
                           {"b", 4, -14284},
                           {"lx", 4, -14285},
                           {"c", 3, 0},
                           {"sy", 3, -1},
                           {"d", 3, 4},
                           {"ux", 3, 3},
                           {"e", 4, 0x800001},
                           {"ul", 4, 0x800000},
                           {"f", 4, 7001}}),
            std::vector<std::string>{});
}

}  // namespace

namespace {

// An unsigned short long in program memory reduced by a power of two and
// read through at once as a far pointer: the remainder's place is TBLPTR,
// which the update itself walks. 0x016004 % 0x10000 and % 0x8000 are both
// 0x6004 (whole bytes kept and cleared; a byte masked with 0x7F).
TEST(MulDivAssignLongPrograms, ARemainderInProgramMemoryReadThroughAsAFarPointer) {
  const char* source =
      "#pragma romdata rtext = 0x6000\n"
      "far rom char rtext[] = \"abcdefghij\";\n"
      "#pragma romdata\n"
      "rom unsigned short long u1 = 0x016004;\n"
      "rom unsigned short long u2 = 0x016005;\n"
      "char a, b;\n"
      "void main(void) {\n"
      "  a = *(far rom char *)(u1 %= 0x10000);\n"
      "  b = *(far rom char *)(u2 %= 0x8000);\n"
      "}\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"farrem.c", source}})) << harness.error();
  sim::RunResult run = harness.run();
  ASSERT_TRUE(run.reachedStop()) << run.report;
  EXPECT_EQ(harness.check({{"a", 1, 'e'}, {"b", 1, 'f'}}), std::vector<std::string>{});
}

}  // namespace

namespace {

// An unsigned short long reduced by 2^24: every value of it is its own
// remainder, so x keeps its bytes and the value read is x. In the object
// and behind a pointer, as a statement and as a value; the values' places
// start out with other bytes, so a missing copy shows.
TEST(MulDivAssignLongPrograms, AnUnsignedShortLongReducedBy2To24IsItself) {
  const char* source =
      "unsigned short long s1 = 0xFEDCBA, s2 = 0xC3A5E1, p1 = 0x800001, p2 = 0x123456;\n"
      "unsigned short long ys = 0x5A5A5A, yp = 0x5A5A5A;\n"
      "unsigned short long *p;\n"
      "void main(void) {\n"
      "  s1 %= 0x1000000UL;\n"
      "  ys = (s2 %= 0x1000000UL);\n"
      "  p = &p1;\n"
      "  *p %= 0x1000000UL;\n"
      "  p = &p2;\n"
      "  yp = (*p %= 0x1000000UL);\n"
      "}\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"mod2to24.c", source}})) << harness.error();
  sim::RunResult run = harness.run();
  ASSERT_TRUE(run.reachedStop()) << run.report;
  EXPECT_EQ(harness.check({{"s1", 3, 0xFEDCBA},
                           {"s2", 3, 0xC3A5E1},
                           {"ys", 3, 0xC3A5E1},
                           {"p1", 3, 0x800001},
                           {"p2", 3, 0x123456},
                           {"yp", 3, 0x123456}}),
            std::vector<std::string>{});
}

}  // namespace

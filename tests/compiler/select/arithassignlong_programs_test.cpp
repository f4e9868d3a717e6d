// 24- and 32-bit compound add, logic and subtraction in C programs run on
// the simulator: +=, -=, &=, |= and ^= on short long and long objects,
// signed and unsigned, in the access bank, in bank 2, at frame offset 0
// and further on, behind a pointer and in program memory, with the
// operand in the access bank, in bank 2, in the frame, behind a pointer,
// in program memory, a product left in the library's registers, an
// unsigned int or char widened, or a constant; each as a statement and as
// a value. The expected values are C's at 24 and 32 bits.
#include <gtest/gtest.h>

#include "tests/compiler/select/wideassignprogram.h"

namespace {

using wideassign::At;
using wideassign::Program;
using wideassign::Type;
using wideassign::kTargets;
using wideassign::kUses;
using wideassign::Use;

const At kOperands[] = {At::Near, At::Banked,  At::Frame0,  At::Frame,    At::Pointer,
                        At::Rom,  At::Product, At::WideInt, At::WideChar, At::Const};

// Values that take turns: both signs, the extremes, carries and borrows
// across every byte.
const int64_t kValues[] = {0x12345678, 0x000000FF, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF,
                           0x00000000, 0x00FFFF00, 0xC3A5E10F, 0x00000001, 0xFF0001FF};

// One program per operator, width and half of the targets, for the data
// memory the results take.
TEST(ArithAssignLongPrograms, EveryTargetAgainstEveryOperandPlace) {
  constexpr size_t kTargetsPerProgram = std::size(kTargets) / 2;
  for (char op : {'+', '-', '&', '|', '^'})
    for (int bytes : {3, 4})
      for (size_t first = 0; first < std::size(kTargets); first += kTargetsPerProgram) {
        SCOPED_TRACE(std::string(1, op) + " " + std::to_string(bytes) + " bytes");
        Program program;
        size_t turn = 0;
        for (size_t t = first; t < first + kTargetsPerProgram; ++t)
          for (At operand : kOperands)
            for (Use use : kUses) {
              const int64_t x = kValues[turn % std::size(kValues)], y = kValues[(turn * 3 + 1) % std::size(kValues)];
              program.add({op, Type{bytes, turn % 2 == 0}, kTargets[t], x, operand, y, use});
              ++turn;
            }
        program.check();
      }
}

// The constants by their bytes: 0 and 0xFF, one bit set or clear, 1 with
// and without a carry pending, and bytes of no special kind, in every
// position.
TEST(ArithAssignLongPrograms, ConstantsOfEveryByteForm) {
  const int64_t constants[] = {0,          1,          0xFFFFFFFF, 0x000000FF, 0x00FF0000, 0x00000100,
                               0x00010000, 0x01000000, 0x00FFFFFF, 0x01010101, 0x80000000, 0x00100000,
                               0xFFEFFFFF, 0x7FFFFFFF, 0x12345678, 0xFFFFFFFE, 0x00000080, 0xFF00FF00};
  for (char op : {'+', '-', '&', '|', '^'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program;
    size_t turn = 0;
    for (int64_t c : constants)
      for (At target : kTargets) {
        const int64_t x = kValues[turn % std::size(kValues)];
        program.add({op, Type{3 + static_cast<int>(turn % 2), turn % 4 < 2}, target, x, At::Const, c,
                     kUses[turn / 2 % std::size(kUses)]});
        ++turn;
      }
    program.check();
  }
}

}  // namespace

namespace {

// A far pointer in program memory moved in place and read through at once:
// its new value becomes TBLPTR after the last table access of the update.
TEST(ArithAssignLongPrograms, AFarPointerInProgramMemoryMovedAndReadThrough) {
  const char* source =
      "#pragma romdata rtext = 0x6000\n"
      "far rom char rtext[] = \"abcdefghij\";\n"
      "#pragma romdata\n"
      "far rom char * rom fp1 = rtext + 4;\n"
      "far rom char * rom fp2 = rtext + 4;\n"
      "far rom char * rom *pp;\n"
      "char a, b;\n"
      "void main(void) {\n"
      "  pp = &fp1; a = *(*pp += 1);\n"
      "  pp = &fp2; b = *(*pp -= 3);\n"
      "}\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"farptr.c", source}})) << harness.error();
  sim::RunResult run = harness.run();
  ASSERT_TRUE(run.reachedStop()) << run.report;
  EXPECT_EQ(harness.check({{"a", 1, 'f'}, {"b", 1, 'b'}}), std::vector<std::string>{});
}

}  // namespace

// Shifts that no C program reaches run on the test simulator, the rules'
// code made from records set by hand: bit fields shifted in place by a
// count in a variable (the field's new value, cut to its width, goes back
// into its byte beside the other bits, and W holds it, widened by its sign
// for a signed field; right shifts are logical), and 1 << n computed
// without the math library, which the costs never choose.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/seqprogram.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

// The loop counts in INDF1, the byte FSR1 addresses: above.
const char kData[] = "vars udata\nbyte res 1\ncount res 1\nabove res 1\n";

// The assembler reads numbers in hexadecimal unless told otherwise.
std::string hex(int v) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%X", v & 0xFF);
  return text;
}

struct Field {
  int32_t pos, width;
  bool isSigned;
};

// What the field holds after `byte`'s field is shifted by n, and W: the
// field read (widened by its sign), shifted at 8 bits, cut to the width.
struct Outcome {
  uint8_t byte, w;
};
Outcome expected(const Field& f, bool left, uint8_t byte, int n) {
  const uint32_t mask = (1u << f.width) - 1;
  uint32_t v = (byte >> f.pos) & mask;
  const bool negative = f.isSigned && (v >> (f.width - 1)) & 1;
  if (negative) v |= ~mask & 0xFF;
  v = n >= 8 ? 0 : (left ? v << n : v >> n) & 0xFF;
  v &= mask;
  const uint8_t inPlace = static_cast<uint8_t>((byte & ~(mask << f.pos)) | (v << f.pos));
  uint32_t w = v;
  if (f.isSigned && (v >> (f.width - 1)) & 1) w |= ~mask & 0xFF;
  return {inPlace, static_cast<uint8_t>(w)};
}

class ShiftRun : public Rules {
 protected:
  std::string code(const ocode_t* list) { return text_.render(list, "l" + std::to_string(++lists_) + "_"); }
  ::testing::AssertionResult runMain(sim::Harness& harness, const std::string& main, const std::string& results) {
    std::string externs;
    for (const char* name : {"WREG", "FSR0L", "FSR0H", "FSR1L", "FSR1H"})
      if (!text_.names().count(name)) externs += std::string("        extern ") + name + "\n";
    const std::string source = sequenceProgram(
        text_, [](const std::string& name) { return std::islower(static_cast<unsigned char>(name[0])); }, externs,
        std::string(kData) + results, main);
    return buildAndRun(harness, source);
  }
  AsmText text_;
  int lists_ = 0;
};

TEST_F(ShiftRun, AFieldBehindFsr0KeepsTheOtherBits) {
  const Field fields[] = {{2, 3, false}, {2, 3, true}, {0, 1, true}, {5, 3, true}, {0, 8, false}, {1, 6, true}};
  const uint8_t bytes[] = {0xB5, 0x4A, 0x18};
  const int counts[] = {0, 1, 2, 7, 8, 200};
  std::string main =
      "        movlw low byte\n        movwf FSR0L, 0\n        movlw high byte\n        movwf FSR0H, 0\n"
      "        movlw low above\n        movwf FSR1L, 0\n        movlw high above\n        movwf FSR1H, 0\n";
  std::string results = "results udata\n";
  std::vector<sim::Expected> want;
  int k = 0;
  for (const Field& f : fields)
    for (bool left : {true, false})
      for (size_t i = 0; i < std::size(counts); ++i) {
        const uint8_t byte = bytes[(k + i) % std::size(bytes)];
        const int n = counts[i];
        attrib_t field{};
        field.bitf.pos = f.pos;
        field.bitf.width = f.width;
        field.bitf.flags = f.isSigned ? 1 : 0;
        const int rule = left ? 3171 : 3194;
        const int32_t opcode = left ? I_SHL8A : I_SHR8A;
        const std::string r = "r" + std::to_string(k++);
        main += "        movlw " + hex(byte) + "\n        movff WREG, byte\n        movlw " + hex(n) +
                "\n        movff WREG, count\n" +
                code(run(rule, tree(node(opcode, node(I_NOP), node(I_NOP))), {}, {field, at(sym("count"))}).ilist) +
                "        movff WREG, " + r + "w\n        movff byte, " + r + "b\n";
        results += r + "w res 1\n" + r + "b res 1\n";
        const Outcome o = expected(f, left, byte, n);
        want.push_back({r + "w", 1, o.w});
        want.push_back({r + "b", 1, o.byte});
      }
  sim::Harness harness;
  ASSERT_TRUE(runMain(harness, main, results));
  for (const sim::Expected& row : want) EXPECT_EQ(harness.check({row}), std::vector<std::string>{}) << row.variable;
}

TEST_F(ShiftRun, OneShiftedByACountInWWithoutTheLibrary) {
  std::string main;
  std::string results = "words udata_acs\n";  // an access-bank result
  std::vector<sim::Expected> want;
  for (int n : {0, 1, 7, 8, 9, 15, 16, 17, 255}) {
    const std::string r = "w" + std::to_string(n);
    pcodell_t* p = tree(node(I_SHL16, constantLeaf(I_CNST16, 1), node(I_NOP)));
    main += "        movlw " + hex(n) + "\n" + code(run(3216, p, at(sym(r.c_str())), {attrib_t{}}).ilist);
    results += r + " res 2\n";
    want.push_back({r, 2, n < 16 ? 1 << n : 0});
  }
  sim::Harness harness;
  ASSERT_TRUE(runMain(harness, main, results));
  EXPECT_EQ(harness.check(want), std::vector<std::string>{});
}

}  // namespace

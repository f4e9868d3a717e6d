// The 8-bit compound assignments on bit fields run on the test simulator,
// the rules' code made from records set by hand (no C program reaches a
// bit field until the bit-field rules are selected): fields of 1, 3 and 8
// bits at bit 0 and above, signed and unsigned, behind FSR0; the container
// byte and the value left in W are checked.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/seqprogram.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

// y in the access bank, yb in a bank, and the containers; the results
// follow, one word per case.
const char kData[] =
    "acs udata_acs\ny res 1\n"
    "vars udata\nyb res 1\ncont res 0x10\n";

class FieldRun : public Rules {
 protected:
  static std::string hex(uint32_t v) { return "0x" + (std::stringstream() << std::hex << v).str(); }
  std::string code(const ocode_t* list) { return text_.render(list, "l" + std::to_string(++lists_) + "_"); }

  AsmText text_;
  int lists_ = 0;
};

TEST_F(FieldRun, TheFieldIsUpdatedInItsByteAndItsValueLeftInW) {
  const struct {
    const char* what;
    int rule;
    int32_t opcode;
    uint32_t cop;
    int32_t width, offset;
    bool isSigned;
    uint32_t container, y;
    uint32_t after, w;  // the container byte and W afterwards
  } cases[] = {
      // Field 1 + 3 = 4 in bits 2-4; the other bits kept.
      {"unsigned 3 bits at 2, += 3", 2181, I_cop8A, B_ADD, 3, 2, false, 0xE7, 3, 0xF3, 4},
      // 1 - 3 = 0xFE, cut to 6.
      {"unsigned 3 bits at 2 holding 1, -= 3", 2313, I_SUB8A, 0, 3, 2, false, 0x04, 3, 0x18, 6},
      // The same stored, W -2.
      {"signed 3 bits at 2 holding 1, -= 3", 2313, I_SUB8A, 0, 3, 2, true, 0xE7, 3, 0xFB, 0xFE},
      // -1 ^ 1 = -2, cut to 0.
      {"signed 1 bit at 0 holding 1, ^= 1 (banked)", 2182, I_cop8A, B_XOR, 1, 0, true, 0x01, 1, 0x00, 0},
      {"unsigned 8 bits, |= 0x0F", 2181, I_cop8A, B_OR, 8, 0, false, 0x50, 0x0F, 0x5F, 0x5F},
      // -128 - 1 = 0x7F.
      {"signed 8 bits, -= 1 (banked)", 2314, I_SUB8A, 0, 8, 0, true, 0x80, 1, 0x7F, 0x7F},
      // 1 + 1 = 2, cut to 0: the bit above the field stays outside.
      {"unsigned 1 bit at 7, += 1", 2181, I_cop8A, B_ADD, 1, 7, false, 0x80, 1, 0x00, 0},
      // 5 & 6 = 4 in bits 5-7.
      {"unsigned 3 bits at 5 holding 5, &= 6", 2181, I_cop8A, B_AND, 3, 5, false, 0xBF, 6, 0x9F, 4},
      // -2 / 2 = -1, cut to 7.
      {"signed 3 bits at 1 holding -2, /= 2", 2457, I_DIV8AS, 0, 3, 1, true, 0x0C, 2, 0x0E, 0xFF},
      {"unsigned 3 bits at 5 holding 5, /= 2", 2481, I_DIV8AU, 0, 3, 5, false, 0xBF, 2, 0x5F, 2},
      {"signed 8 bits, -128 /= -1", 2457, I_DIV8AS, 0, 8, 0, true, 0x80, 0xFF, 0x80, 0x80},
      // -3 * 3 = -9, cut to 7, which reads back as -1.
      {"signed 3 bits at 2 holding -3, *= 3", 2356, I_MUL8AS, 0, 3, 2, true, 0x14, 3, 0x1C, 0xFF},
      // 15 cut to 7.
      {"unsigned 3 bits at 5 holding 5, *= 3 (banked)", 2405, I_MUL8AU, 0, 3, 5, false, 0xBF, 3, 0xFF, 7},
      {"signed 8 bits, -128 *= -1 (banked)", 2357, I_MUL8AS, 0, 8, 0, true, 0x80, 0xFF, 0x80, 0x80},
      {"unsigned 1 bit at 0 holding 1, *= 2", 2404, I_MUL8AU, 0, 1, 0, false, 0x01, 2, 0x00, 0},
      {"signed 1 bit at 7 holding -1, *= 1", 2356, I_MUL8AS, 0, 1, 7, true, 0x80, 1, 0x80, 0xFF},
      // -3 % 2 = -1, cut to 7, read back as -1; the sign follows x's, not
      // the divisor's.
      {"signed 3 bits at 2 holding -3, %= 2", 2516, I_MOD8AS, 0, 3, 2, true, 0x14, 2, 0x1C, 0xFF},
      {"signed 3 bits at 2 holding -3, %= -2 (banked)", 2517, I_MOD8AS, 0, 3, 2, true, 0x14, 0xFE, 0x1C, 0xFF},
      {"signed 3 bits at 2 holding 3, %= -2", 2516, I_MOD8AS, 0, 3, 2, true, 0x0C, 0xFE, 0x04, 1},
      {"signed 1 bit at 0 holding -1, %= 2", 2516, I_MOD8AS, 0, 1, 0, true, 0xFF, 2, 0xFF, 0xFF},
      {"signed 8 bits, -128 %= -1 (banked)", 2517, I_MOD8AS, 0, 8, 0, true, 0x80, 0xFF, 0x00, 0},
      {"unsigned 3 bits at 5 holding 7, %= 4 (banked)", 2573, I_MOD8AU, 0, 3, 5, false, 0xE5, 4, 0x65, 3},
      {"unsigned 8 bits, 200 %= 7 (banked)", 2573, I_MOD8AU, 0, 8, 0, false, 0xC8, 7, 0x04, 4},
  };
  std::string main, results = "results udata\n";
  int i = 0;
  for (const auto& c : cases) {
    pcodell_t* p = tree(node(c.opcode, node(I_NOP), node(I_NOP)));
    p->data.expr.cop = c.cop;
    attrib_t field{};
    field.BITF.bit_offset = c.offset;
    field.BITF.bit_size = c.width;
    field.BITF.is_signed = c.isSigned ? 1 : 0;
    // The rules whose operand lies in the access bank take y, the others yb.
    const bool nearOperand = c.rule == 2181 || c.rule == 2313 || c.rule == 2356 || c.rule == 2404 || c.rule == 2516;
    const std::string y = nearOperand ? "y" : "yb";
    const std::string box = "cont+" + hex(static_cast<uint32_t>(i));
    main += "        movlw " + hex(c.container) + "\n        movff WREG, " + box + "\n        movlw " + hex(c.y) +
            "\n        movff WREG, " + y + "\n        movlw low (" + box + ")\n        movwf FSR0L, 0\n" +
            "        movlw high (" + box + ")\n        movwf FSR0H, 0\n" +
            code(run(c.rule, p, {}, {field, at(sym(y.c_str()))}).ilist) + "        movff WREG, r" +
            std::to_string(i) + "\n        movff " + box + ", r" + std::to_string(i) + "+1\n";
    results += "r" + std::to_string(i) + " res 2\n";
    ++i;
  }
  std::string externs;
  for (const char* name : {"WREG", "FSR0L", "FSR0H"})
    if (!text_.names().count(name)) externs += std::string("        extern ") + name + "\n";
  const std::string source = sequenceProgram(
      text_, [](const std::string& name) { return std::islower(static_cast<unsigned char>(name[0])); }, externs,
      kData + results, main);
  sim::Harness harness;
  ASSERT_TRUE(buildAndRun(harness, source));
  i = 0;
  for (const auto& c : cases) {
    // W in the low byte, the container in the high one.
    EXPECT_EQ(harness.check({{"r" + std::to_string(i++), 2, static_cast<int64_t>(c.w | c.after << 8)}}),
              std::vector<std::string>{})
        << c.what;
  }
}

}  // namespace

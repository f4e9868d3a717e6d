// Compares run on the test simulator where C cannot show the outcome: where
// FSR0 stops after a value read through it (also after an equality gives
// up at the first differing byte), and signed 24-bit compares with a
// constant whose 32-bit word is not the sign extension of its 24 bits.
// Each case sets the operand's bytes, runs one rule's code and keeps STATUS
// and FSR0; the expected flags are worked out by hand.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/seqprogram.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

constexpr uint32_t kCarry = 0x01, kZero = 0x04;

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

struct RunCase {
  const char* what;
  int rule;
  int32_t op;
  uint32_t value;      // the operand's bytes, least significant first
  int bytes;
  int32_t constant;    // the node's own constant, an icnst or an integer gcnst
  int32_t cnst = 0;    // the constant's operator when the pattern has one
  bool holds = false;  // the relation: C clear (ordered) or Z set (equality)
  int fsr0 = -1;       // where FSR0 ends, as bytes past the value; -1: not read through FSR0
};

class CompareRun : public Rules {
 protected:
  void runAll(const std::vector<RunCase>& cases) {
    AsmText text;
    std::string code, data = "results udata\n", globals;
    for (size_t n = 0; n < cases.size(); ++n) {
      const RunCase& c = cases[n];
      const std::string id = std::to_string(n);
      const bool throughFsr0 = c.fsr0 >= 0;
      const std::string place = throughFsr0 ? "obj" : "acc";
      for (int i = 0; i < c.bytes; ++i)
        code += "        movlw " + hex(c.value >> (8 * i) & 0xFF) + "\n        movff WREG, " + place + "+" +
                std::to_string(i) + "\n";
      if (throughFsr0) code += "        lfsr 0, obj\n";
      // The constant is the node's own, or a leaf's record.
      pcodell_t* p = tree(node(c.op, node(I_NOP), c.cnst ? node(c.cnst) : node(I_NOP)));
      if (c.cnst) p->RIGHT_CHILD->data.expr.cnst.value.value.set_int32(c.constant);
      attrib_t variable = throughFsr0 ? attrib_t{} : at(sym("acc"));
      attrib_t constant{};
      constant.ICNST.value = c.constant;
      constant.GCNST = gcnst_t{GCNST_INT, {c.constant}, 0};
      const bool constantFirst = c.op == I_GT24S;
      const attrib_t& first = constantFirst ? constant : variable;
      const attrib_t& second = constantFirst ? variable : constant;
      code += text.render(run(c.rule, p, {}, {first, second}).ilist, "c" + id + "_");
      code += "        movff STATUS, s" + id + "\n        movff FSR0L, g" + id + "\n        movff FSR0H, g" + id +
              "+1\n";
      data += "s" + id + " res 1\ng" + id + " res 2\n";
      globals += "        global s" + id + ", g" + id + "\n";
    }
    std::string externs;
    for (const char* r : {"WREG", "STATUS", "FSR0L", "FSR0H"})
      if (!text.names().count(r)) externs += std::string("        extern ") + r + "\n";
    auto own = [](const std::string& name) { return name == "acc" || name == "obj"; };
    const std::string source = sequenceProgram(text, own, globals + externs,
                                               "acsvars udata_acs\nacc res 4\nbankvars udata\nobj res 4\n" + data,
                                               code);
    sim::Harness harness;
    ASSERT_TRUE(buildAndRun(harness, source));
    sim::SymbolPlace obj;
    std::string error;
    ASSERT_TRUE(harness.program().find("obj", obj, error)) << error;
    for (size_t n = 0; n < cases.size(); ++n) {
      const RunCase& c = cases[n];
      SCOPED_TRACE(std::string(c.what) + " (rule " + std::to_string(c.rule) + ")");
      uint64_t status = 0, fsr0 = 0;
      ASSERT_TRUE(harness.read("s" + std::to_string(n), 1, status));
      ASSERT_TRUE(harness.read("g" + std::to_string(n), 2, fsr0));
      const bool equality = c.op == I_EQ16 || c.op == I_EQ32;
      EXPECT_EQ(equality ? (status & kZero) != 0 : (status & kCarry) == 0, c.holds);
      if (c.fsr0 >= 0) {
        EXPECT_EQ(fsr0, obj.address + static_cast<uint32_t>(c.fsr0));
      }
    }
  }
};

// Through FSR0 a 16-bit value is read up and back, so FSR0 ends where it
// started, unless the low bytes differ and the equality leaves at once; a
// 32-bit equality leaves FSR0 just past the last byte it read.
TEST_F(CompareRun, FsrZeroStopsAfterTheLastByteRead) {
  runAll({
      {"*p == 0x1234", 1777, I_EQ16, 0x1234, 2, 0x1234, I_CNST16, true, 0},
      {"low bytes differ", 1777, I_EQ16, 0x1235, 2, 0x1234, I_CNST16, false, 1},
      {"high bytes differ", 1777, I_EQ16, 0x1334, 2, 0x1234, I_CNST16, false, 0},
      {"*p == 0x0200", 1777, I_EQ16, 0x0200, 2, 0x0200, I_CNST16, true, 0},
      {"*p > 0x1234", 1749, I_GT16U, 0x1235, 2, 0x1234, I_CNST16, true, 0},
      {"*p > 0x1234 when equal", 1749, I_GT16U, 0x1234, 2, 0x1234, I_CNST16, false, 0},
      {"*p > 0x1234 by the high byte", 1749, I_GT16U, 0x1300, 2, 0x1234, I_CNST16, true, 0},
      {"32 bits equal", 2055, I_EQ32, 0x01020304, 4, 0x01020304, 0, true, 4},
      {"byte 0 differs", 2055, I_EQ32, 0x01020305, 4, 0x01020304, 0, false, 1},
      {"byte 2 differs", 2055, I_EQ32, 0x01FF0304, 4, 0x01020304, 0, false, 3},
      {"byte 3 differs", 2055, I_EQ32, 0x81020304, 4, 0x01020304, 0, false, 4},
  });
}

// x < K for a signed 24-bit x: K's sign is bit 23, whatever bits 24-31
// hold. 0x800000 is the least value and 0x7FFFFF the greatest.
TEST_F(CompareRun, SignedTwentyFourBitConstantsNeedNotBeSignExtended) {
  std::vector<RunCase> cases;
  const uint32_t values[] = {0x800000, 0xFFFFFF, 0x000000, 0x7FFFFE, 0x7FFFFF};
  const struct {
    int32_t k;
    uint32_t max;  // the greatest x that is less than K, as a 24-bit pattern; 0: none
  } constants[] = {
      {0x00800000, 0},  // the least value, unextended: nothing is less
      {static_cast<int32_t>(0xFF800000), 0},
      {0x007FFFFF, 0x7FFFFE},
      {static_cast<int32_t>(0xFF7FFFFF), 0x7FFFFE},  // the greatest, with bits 24-31 set
  };
  auto signedOf = [](uint32_t v) { return static_cast<int32_t>(v << 8) >> 8; };
  for (const auto& k : constants)
    for (uint32_t x : values) {
      const bool less = k.max != 0 && signedOf(x) <= signedOf(k.max);
      cases.push_back({"x < K", 1854, I_LT24S, x, 3, k.k, 0, less});
      cases.push_back({"K > x", 1898, I_GT24S, x, 3, k.k, 0, less});
    }
  runAll(cases);
}

}  // namespace

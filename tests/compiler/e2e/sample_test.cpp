// The DURNX sample's C program, built as the README builds it: with the
// sample's own start-up, register symbols and math routines under its
// command file, none of the test ones; and those math routines on their
// own against C arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/cli.h"
#include "tests/support/sim/harness.h"
#include "tests/support/sim/words.h"

namespace {

std::string sampleFile(const std::string& name) {
  return testsupport::readFile(std::string(DURNX_SAMPLE_DIR) + "/" + name);
}

sim::Harness::Options sampleOptions() {
  sim::Harness::Options options;
  options.compilerOptions = {"-p", "DRN104"};
  options.commandFileText = sampleFile("drn104.lkr");
  options.ownSupport = true;
  return options;
}

std::vector<sim::Source> sampleSources() {
  std::vector<sim::Source> sources;
  for (const char* name : {"lights.c", "startup.asm", "drn104regs.asm", "math16.asm"})
    sources.push_back({name, sampleFile(name)});
  return sources;
}

// Nine rounds over the steps 1, 2, 3, 5, 8, 13, 21, 34, 55: the ticks add
// up to 142, the weights (ten times each square) to 10 * 4894 = 48940, and
// 48940 / 142 = 344. RB0 changes nine times from 0 and ends at 1.
TEST(DurnxSample, CProgramRunsToItsFigures) {
  sim::Harness harness(sampleOptions());
  ASSERT_TRUE(harness.build(sampleSources())) << harness.error();
  sim::RunResult result = harness.run();
  ASSERT_TRUE(result.reachedStop()) << result.report;
  EXPECT_EQ(harness.check({{"ticks", 2, 142},
                           {"weight", 2, 48940},
                           {"mean", 2, 344},
                           {"blinks", 1, 9},
                           {"LATB", 1, 1},
                           {"TRISB", 1, 0}}),
            std::vector<std::string>{});
}

// Where the call that the test plants sits, clear of the linked program.
constexpr uint32_t kCallSite = 0x7000;

struct MathCase {
  uint16_t a, b;
};

// Operands at the edges of the 16-bit range, carries across the cross
// products, a quotient that uses every bit, and a divisor of 0 (quotient
// all ones, the dividend as remainder).
const MathCase kMathCases[] = {
    {0, 0},          {1234, 0},      {0xFFFF, 0xFFFF}, {0xFFFF, 1},      {1, 0xFFFF},
    {0x8000, 2},     {48940, 142},   {0x1234, 0x5678}, {0xFFFE, 0x8001}, {0x00FF, 0x00FF},
    {0xFF00, 0x0100}, {0x7FFF, 0x7FFF}, {3, 7},        {65535, 255},     {40000, 3},
};

class SampleMath : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness_.build(sampleSources())) << harness_.error();
  }

  uint16_t place(const std::string& symbol) {
    sim::SymbolPlace where;
    std::string error;
    EXPECT_TRUE(harness_.program().find(symbol, where, error)) << error;
    return static_cast<uint16_t>(where.address);
  }
  void put16(const std::string& low, uint16_t value) {
    harness_.machine().poke(place(low), static_cast<uint8_t>(value));
    harness_.machine().poke(static_cast<uint16_t>(place(low) + 1), static_cast<uint8_t>(value >> 8));
  }
  uint64_t get(const std::string& low, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
      value = value << 8 | harness_.machine().peek(static_cast<uint16_t>(place(low) + i));
    return value;
  }

  // Calls the routine with a in AARGB1 and b in BARGB1 and checks that
  // the pointer and table registers come back unchanged.
  void call(const std::string& routine, const MathCase& c) {
    sim::Machine& m = harness_.machine();
    ASSERT_TRUE(m.loadWords(kCallSite, sim::words::call(place(routine))));
    put16("AARGB1", c.a);
    put16("BARGB1", c.b);
    const uint16_t fsrs[] = {0x123, 0x234, 0x345};
    for (int n = 0; n < 3; ++n) m.setFsr(n, fsrs[n]);
    m.poke(place("TABLAT"), 0x5A);
    for (int i = 0; i < 3; ++i) m.poke(static_cast<uint16_t>(place("TBLPTR") + i), static_cast<uint8_t>(0x11 * (i + 1)));
    m.setPc(kCallSite);
    sim::RunResult result = m.run(kCallSite + 4, 10000);
    ASSERT_TRUE(result.reachedStop()) << result.report;
    for (int n = 0; n < 3; ++n) EXPECT_EQ(m.fsr(n), fsrs[n]) << "FSR" << n;
    EXPECT_EQ(get("TABLAT", 1), 0x5Au);
    EXPECT_EQ(get("TBLPTR", 3), 0x332211u);
  }

  sim::Harness harness_{sampleOptions()};
};

TEST_F(SampleMath, MultiplyGivesTheWholeProduct) {
  for (const MathCase& c : kMathCases) {
    SCOPED_TRACE(std::to_string(c.a) + " * " + std::to_string(c.b));
    call("FXM1616U", c);
    EXPECT_EQ(get("AARGB3", 4), uint64_t{c.a} * c.b);
  }
}

TEST_F(SampleMath, UnsignedDivideGivesQuotientAndRemainder) {
  for (const MathCase& c : kMathCases) {
    SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
    call("FXD1616U", c);
    EXPECT_EQ(get("AARGB1", 2), c.b ? c.a / c.b : 0xFFFFu);
    EXPECT_EQ(get("REMB1", 2), c.b ? c.a % c.b : c.a);
    EXPECT_EQ(get("BARGB1", 2), c.b) << "divisor";
  }
}

}  // namespace

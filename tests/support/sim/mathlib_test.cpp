// The math-library models against values worked out by hand: each case puts
// its operands where the compiled code puts them, calls the routine's label
// and reads the results where the compiled code reads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/sim/floatlayout.h"
#include "tests/support/sim/machine.h"
#include "tests/support/sim/mathlib.h"
#include "tests/support/sim/registers.h"
#include "tests/support/sim/words.h"

namespace {

using namespace sim;
using namespace sim::words;

// The block as mathlib.asm lays it out, from AARGB7 at 0x60 upward.
MathRegisters block() {
  // AARGB0 lies at 0x67 down to AARGB7 at 0x60, AEXP at 0x68, BARGB3 at 0x69 up to BARGB0 at 0x6C,
  // and BEXP at 0x6D; a 16-bit value thus starts at AARGB1 (0x66) and ends at AARGB0 (0x67).
  MathRegisters r{};
  for (int k = 0; k < 8; ++k) r.aargb[k] = static_cast<uint16_t>(0x60 + 7 - k);
  r.aexp = 0x68;
  for (int k = 0; k < 4; ++k) r.bargb[k] = static_cast<uint16_t>(0x69 + 3 - k);
  r.bexp = 0x6D;
  return r;
}

const MathRegisters R = block();
// A program-memory byte address for the routine's label.
constexpr uint32_t kRoutine = 0x200;

void put(Machine& m, uint16_t start, int bytes, uint64_t value) {
  // Stores low byte first, as Call::write does, without marking anything as a result.
  for (int i = 0; i < bytes; ++i) m.poke(static_cast<uint16_t>(start + i), static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t get(const Machine& m, uint16_t start, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | m.peek(static_cast<uint16_t>(start + i));
  return value;
}

// A CALL of the routine's label, whose body is RETURN.
Machine callable(const std::string& routine) {
  Machine m;
  // The CALL sits at address 0, and run stops at the address that follows it, which the RETURN
  // comes back to.
  m.loadWords(0, call(kRoutine));
  m.loadWords(kRoutine, op(RETURN, 0));
  // The hook receives the machine as a parameter, so returning the machine by value keeps it
  // working.
  attachMathLibrary(m, R, {{routine, kRoutine}});
  return m;
}

void run(Machine& m) {
  // The CALL, the hook and the RETURN need two steps; the budget of 10 leaves headroom. The stop
  // address 4 follows the CALL.
  RunResult r = m.run(4, 10);
  // An ASSERT in a helper returns only from the helper, so the calling test goes on to its checks.
  ASSERT_TRUE(r.reachedStop()) << r.report;
}

// Calls the routine with n-byte operands from the given registers.
Machine runWith(const std::string& routine, int n, uint16_t aStart, uint64_t a, uint16_t bStart, uint64_t b) {
  // The operands' registers are passed separately because integer routines start at AARGB(n-1) and
  // BARGB(n-1), float routines at AARGB2 and BARGB2.
  Machine m = callable(routine);
  put(m, aStart, n, a);
  put(m, bStart, n, b);
  run(m);
  return m;
}

TEST(FloatLayout, MovesTheExponentToTheTopByte) {
  struct Row {
    uint32_t ieee, target;
  };
  for (Row row : std::vector<Row>{{0x00000000, 0x00000000}, {0x80000000, 0x00800000}, {0x3F800000, 0x7F000000},
                                  {0xBF800000, 0x7F800000}, {0x40000000, 0x80000000}, {0x3F000000, 0x7E000000},
                                  {0x42C80000, 0x85480000}, {0xC0200000, 0x80A00000}}) {
    // Each pair is checked in both directions: IEEE 1.0 (0x3F800000) becomes 0x7F000000 with its
    // exponent byte on top, and the sign of -1.0 moves to bit 23 (0x7F800000).
    EXPECT_EQ(ieeeToTarget(row.ieee), row.target) << std::hex << row.ieee;
    EXPECT_EQ(targetToIeee(row.target), row.ieee) << std::hex << row.target;
  }
}

TEST(MathLibrary, DivisionsTruncateTowardZeroAndTheRemainderTakesTheQuotientsSign) {
  struct Row {
    const char* routine;
    int n;
    uint64_t a, b, quotient, remainder;
  };
  std::vector<Row> rows = {
      {"FXD0808S", 1, 7, 2, 3, 1},
      {"FXD0808S", 1, 0xF9, 2, 0xFD, 0xFF},         // -7 / 2 = -3, -1
      {"FXD0808S", 1, 7, 0xFE, 0xFD, 0xFF},         // 7 / -2 = -3, -1
      {"FXD0808S", 1, 0xF9, 0xFE, 3, 1},            // -7 / -2 = 3, 1
      {"FXD0808S", 1, 0x80, 0xFF, 0x80, 0},         // -128 / -1 wraps to -128
      {"FXD0808U", 1, 0xF9, 2, 0x7C, 1},            // 249 / 2
      {"FXD1616S", 2, 0xFFF9, 2, 0xFFFD, 0xFFFF},
      {"FXD1616U", 2, 0xFFF9, 2, 0x7FFC, 1},
      {"FXD2424S", 3, 0xFFFFF9, 0xFFFFFE, 3, 1},
      {"FXD3232S", 4, 7, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFF},
      {"FXD3232U", 4, 100000, 7, 14285, 5},
      {"FXD0808S", 1, 5, 0, 0xFF, 5},               // x / 0: all ones and x
      {"FXD1616U", 2, 1234, 0, 0xFFFF, 1234},
      {"FXD3232S", 4, 0xFFFFFFF9, 0, 0xFFFFFFFF, 0xFFFFFFF9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.routine) + " " + std::to_string(row.a) + " / " + std::to_string(row.b));
    // Dividend and divisor both start at register n-1 of their blocks.
    Machine m = runWith(row.routine, row.n, R.aargb[row.n - 1], row.a, R.bargb[row.n - 1], row.b);
    EXPECT_EQ(get(m, R.aargb[row.n - 1], row.n), row.quotient);
    // REMB(n-1) is AARGB(4+n-1), 0x62 for a 16-bit remainder.
    EXPECT_EQ(get(m, R.aargb[4 + row.n - 1], row.n), row.remainder);  // REMB(n-1)
    // Exactly one note, for division by zero, is expected, and none otherwise.
    EXPECT_EQ(m.notes().size(), row.b == 0 ? 1u : 0u);
  }
}

TEST(MathLibrary, ProductsFillTwiceTheOperandWidth) {
  struct Row {
    const char* routine;
    int n;
    uint64_t a, b, product;
  };
  std::vector<Row> rows = {
      {"FXM0808U", 1, 0xFF, 0xFF, 0xFE01},
      {"FXM0808S", 1, 0xFE, 3, 0xFFFA},
      {"FXM1616U", 2, 0xFFFF, 0xFFFF, 0xFFFE0001},
      {"FXM1616S", 2, 0xFFFF, 2, 0xFFFFFFFE},
      {"FXM2424U", 3, 0x123456, 0x10, 0x000001234560},
      {"FXM3232", 4, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFE00000001},
      {"FXM3232S", 4, 0xFFFFFFFD, 5, 0xFFFFFFFFFFFFFFF1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.routine);
    Machine m = runWith(row.routine, row.n, R.aargb[row.n - 1], row.a, R.bargb[row.n - 1], row.b);
    // The product is read from AARGB(2n-1) over 2n bytes, the place multiply writes it.
    EXPECT_EQ(get(m, R.aargb[2 * row.n - 1], 2 * row.n), row.product);
  }
}

// Floats below are target patterns: exponent byte, then sign and fraction.
TEST(MathLibrary, FloatArithmeticIsIeeeSingleRoundedToNearestEven) {
  struct Row {
    const char* routine;
    uint32_t a, b, result;
  };
  std::vector<Row> rows = {
      {"FPA32", 0x7F000000, 0x7F000000, 0x80000000},  // 1 + 1 = 2
      {"FPS32", 0x7E000000, 0x7F000000, 0x7E800000},  // 0.5 - 1 = -0.5
      {"FPM32", 0x80A00000, 0x80000000, 0x81A00000},  // -2.5 * 2 = -5
      {"FPD32", 0x85480000, 0x80A00000, 0x84A00000},  // 100 / -2.5 = -40
      {"FPA32", 0x7F000000, 0x67000000, 0x7F000000},  // 1 + 2^-24: a tie, stays even at 1
      {"FPA32", 0x7F000001, 0x67000000, 0x7F000002},  // (1 + 2^-23) + 2^-24: a tie, up to even
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.routine);
    // Float operands are 4 bytes from AARGB2 and BARGB2.
    Machine m = runWith(row.routine, 4, R.aargb[2], row.a, R.bargb[2], row.b);
    EXPECT_EQ(get(m, R.aargb[2], 4), row.result) << std::hex << get(m, R.aargb[2], 4);
  }
}

TEST(MathLibrary, ConversionsBetweenFloatsAndIntegers) {
  struct Row {
    const char* routine;
    int fromBytes, toBytes;  // the integer side's width
    uint64_t in, out;
  };
  std::vector<Row> rows = {
      {"INT3216", 0, 2, 0x80200000, 0x0002},          // 2.5 toward zero
      {"INT3232", 0, 4, 0x80A00000, 0xFFFFFFFE},      // -2.5 toward zero
      {"INT3208", 0, 1, 0x80A00000, 0xFE},
      {"INT3224", 0, 3, 0x85480000, 100},
      {"FLO3232S", 4, 0, 0x7FFFFFFF, 0x9E000000},     // rounds up to 2^31
      {"FLO3232U", 4, 0, 0xFFFFFFFF, 0x9F000000},     // 2^32
      {"FLO0832S", 1, 0, 0xFF, 0x7F800000},           // -1
      {"FLO0832U", 1, 0, 0xFF, 0x867F0000},           // 255
      {"FLO1632S", 2, 0, 0x8000, 0x8E800000},         // -32768
      {"FLO2432U", 3, 0, 0x000001, 0x7F000000},       // 1
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.routine);
    Machine m = callable(row.routine);
    // fromBytes 0 means the input is a float at AARGB2; otherwise it is an integer at
    // AARGB(fromBytes-1).
    if (row.fromBytes) put(m, R.aargb[row.fromBytes - 1], row.fromBytes, row.in);
    else put(m, R.aargb[2], 4, row.in);
    run(m);
    // toBytes 0 means the result is a float at AARGB2; otherwise it is an integer at
    // AARGB(toBytes-1).
    if (row.toBytes) EXPECT_EQ(get(m, R.aargb[row.toBytes - 1], row.toBytes), row.out);
    else EXPECT_EQ(get(m, R.aargb[2], 4), row.out) << std::hex << get(m, R.aargb[2], 4);
  }

  // 1.0 lies as 00 00 00 7F from AARGB2 up, its exponent in AEXP.
  Machine one = callable("FLO0832U");
  // The integer 1 in AARGB0 is the 8-bit input of FLO0832U.
  one.poke(R.aargb[0], 1);
  run(one);
  EXPECT_EQ(one.peek(R.aargb[2]), 0x00);
  EXPECT_EQ(one.peek(R.aargb[1]), 0x00);
  EXPECT_EQ(one.peek(R.aargb[0]), 0x00);
  // The float runs from AARGB2 (0x65) up through AARGB0 to AEXP (0x68), so its top byte, the
  // exponent, is AEXP.
  EXPECT_EQ(one.peek(R.aexp), 0x7F);
}

TEST(MathLibrary, ComparisonsAnswerInW) {
  struct Row {
    const char* routine;
    uint32_t a, b;
    uint8_t w;
  };
  std::vector<Row> rows = {
      {"TAEQB32", 0x00800000, 0x00000000, 1},  // -0.0 == 0.0
      {"TAEQB32", 0x7F000000, 0x7F800000, 0},  // 1 == -1
      {"TALTB32", 0x7F000000, 0x80000000, 1},  // 1 < 2
      {"TAGTB32", 0x7F000000, 0x80000000, 0},  // 1 > 2
      {"TALEB32", 0x80000000, 0x80000000, 1},  // 2 <= 2
      {"TAGEB32", 0x7F800000, 0x7F000000, 0},  // -1 >= 1
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.routine);
    Machine m = runWith(row.routine, 4, R.aargb[2], row.a, R.bargb[2], row.b);
    // W is kept by compare, so the answer survives finish.
    EXPECT_EQ(m.w(), row.w);
  }
}

TEST(MathLibrary, PowerOfTwoFromWIntoProd) {
  // Counts of 16 and 17 check the zero result past the 16-bit range.
  for (unsigned n = 0; n <= 17; ++n) {
    Machine m = callable("pow2x16");
    m.setW(static_cast<uint8_t>(n));
    run(m);
    unsigned expected = n < 16 ? 1u << n : 0u;
    EXPECT_EQ(m.peek(PRODL) | m.peek(PRODH) << 8, expected) << n;
  }
}

TEST(MathLibrary, RoutinesKeepWhatCallersRelyOnAndScrambleTheRest) {
  auto prepared = [](const std::string& routine) {
    Machine m = callable(routine);
    // FSRs, TABLAT, TBLPTR and W get known values so each check can see whether finish left them
    // alone or scrambled them.
    m.setFsr(0, 0x123);
    m.setFsr(1, 0x234);
    m.setFsr(2, 0x345);
    m.poke(TABLAT, 0x5A);
    m.poke(TBLPTRL, 0x10);
    m.poke(TBLPTRH, 0x20);
    m.poke(TBLPTRU, 0x00);
    m.setW(0x42);
    // 16-bit dividend 100 in AARGB1 and divisor 7 in BARGB1.
    put(m, R.aargb[1], 2, 100);
    put(m, R.bargb[1], 2, 7);
    return m;
  };
  Machine division = prepared("FXD1616U");
  run(division);
  EXPECT_EQ(division.fsr(0), 0x123);
  EXPECT_EQ(division.fsr(1), 0x234);
  EXPECT_EQ(division.fsr(2), 0x345);
  EXPECT_EQ(division.peek(TABLAT), 0x5A);
  EXPECT_EQ(division.peek(TBLPTRL), 0x10);
  // 100 / 7 leaves 14 in AARGB1 and the remainder 2 in REMB1, AARGB5.
  EXPECT_EQ(get(division, R.aargb[1], 2), 14u);
  EXPECT_EQ(get(division, R.aargb[5], 2), 2u);
  // W and the divisor are no results of the division, so both are scrambled.
  EXPECT_NE(division.w(), 0x42);
  EXPECT_NE(get(division, R.bargb[1], 2), 7u);

  // Every integer routine of 16 to 32 bits keeps the pointers and TABLAT.
  for (const char* routine : {"FXD1616S", "FXM1616U", "FXD2424S", "FXD2424U", "FXM2424U", "FXD3232S", "FXD3232U",
                              "FXM3232"}) {
    Machine m = prepared(routine);
    // The 32-bit operands overwrite the 16-bit ones; only the registers that must survive are
    // checked, not the results.
    put(m, R.aargb[3], 4, 0x12345678);
    put(m, R.bargb[3], 4, 0x00000301);
    run(m);
    EXPECT_EQ(m.fsr(0), 0x123) << routine;
    EXPECT_EQ(m.fsr(1), 0x234) << routine;
    EXPECT_EQ(m.fsr(2), 0x345) << routine;
    EXPECT_EQ(m.peek(TABLAT), 0x5A) << routine;
    // TBLPTRU:TBLPTRH:TBLPTRL read together as one 24-bit value, 0x002010 as set up above.
    EXPECT_EQ(m.peek(TBLPTRL) | m.peek(TBLPTRH) << 8 | m.peek(TBLPTRU) << 16, 0x2010) << routine;
  }

  // BARGB0 is an argument register like the others: a caller that needs
  // the divisor after the call keeps it in its own byte or a copy.
  Machine small = prepared("FXD0808U");
  // A one-byte divisor in BARGB0, which the model does not write, so finish scrambles it.
  small.poke(R.bargb[0], 3);
  run(small);
  EXPECT_NE(small.peek(R.bargb[0]), 3);

  // Float routines may change TABLAT; only FPD32 changes TBLPTR.
  Machine multiply = prepared("FPM32");
  // Multiplies the 16-bit pattern left in AARGB2 by the target float 2.0; only the registers
  // around the call are checked.
  put(multiply, R.bargb[2], 4, 0x80000000);
  run(multiply);
  EXPECT_NE(multiply.peek(TABLAT), 0x5A);
  EXPECT_EQ(multiply.peek(TBLPTRL), 0x10);
  EXPECT_EQ(multiply.fsr(0), 0x123);
  Machine divide = prepared("FPD32");
  put(divide, R.bargb[2], 4, 0x80000000);
  run(divide);
  // FPD32 passes true for tablePointer, so TBLPTR is scrambled after the division.
  EXPECT_NE(divide.peek(TBLPTRL) | divide.peek(TBLPTRH) << 8, 0x2010);
}

}  // namespace

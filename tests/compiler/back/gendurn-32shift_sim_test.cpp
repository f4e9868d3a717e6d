// Shifts of 24- and 32-bit values run on the test simulator, by constant
// and run-time counts, on banked statics and through FSR0; the results are
// compared with the C shifts at the value's width, where a count of the
// width or more gives 0, or the sign in every bit for a signed right shift.
#include <gtest/gtest.h>

#include "compiler/back/gendurn-32shift.h"
#include "compiler/back/ocodeseq.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/gen_fixture.h"
#include "tests/compiler/back/seqprogram.h"

namespace {

// The three shifts the simulator results are checked against.
enum Op { LEFT, RIGHT, SIGNED_RIGHT };

// `name` becomes part of the test name; `fsr0` chooses whether the shift reaches the value through
// FSR0 or as a banked static.
struct Place {
  const char* name;
  bool fsr0;
};

// Computes the C result at n bytes. For a signed shift, `v` is first made negative when its top
// bit is set, and the count is capped at bits-1. For n=3, 0x81A5C3F0 becomes 0xA5C3F0, which is
// negative, so a count of 255 shifts by 23 and gives -1, masked to 0xFFFFFF.
uint64_t expected(Op op, int32_t n, uint32_t value, uint32_t count) {
  const int32_t bits = 8 * n;
  const uint64_t mask = (uint64_t{1} << bits) - 1;
  const uint64_t v = value & mask;
  if (op == LEFT) return count >= static_cast<uint32_t>(bits) ? 0 : (v << count) & mask;
  if (op == RIGHT) return count >= static_cast<uint32_t>(bits) ? 0 : v >> count;
  int64_t s = static_cast<int64_t>(v);
  if (v >> (bits - 1)) s -= static_cast<int64_t>(uint64_t{1} << bits);
  return static_cast<uint64_t>(s >> std::min<uint32_t>(count, bits - 1)) & mask;
}

// Gives the `0x`-prefixed hex text used in the `movlw` lines of the generated source.
std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

class ShiftRun : public Gen, public ::testing::WithParamInterface<std::tuple<int32_t, Place>> {};

TEST_P(ShiftRun, ResultsMatchCAtTheWidth) {
  const int32_t n = std::get<0>(GetParam());
  const bool fsr0 = std::get<1>(GetParam()).fsr0;
  // One value with the top bit set and one without, so the signed right shift is tested with both
  // sign fills.
  const uint32_t values[] = {0x81A5C3F0u, 0x7E5A3C0Fu};
  // The counts cover 0, values around each byte boundary, the widths 24 and 32, and 255, the
  // largest count W can hold.
  const uint32_t counts[] = {0, 1, 7, 8, 9, 16, 23, 24, 31, 32, 255};
  struct Case {
    std::string name;
    Op op;
    uint32_t value;
    uint32_t count;
  };
  std::vector<Case> cases;
  AsmText text;
  std::string code, data, globals;
  int section = 0;
  // All cases go into one program. Each op, value and count-source group gets its own `udata`
  // section `sN`, and each case reserves n bytes named `r` plus its case index.
  for (Op op : {LEFT, RIGHT, SIGNED_RIGHT}) {
    for (uint32_t value : values) {
      for (bool by_w : {false, true}) {
        data += "s" + std::to_string(section++) + " udata\n";
        for (uint32_t count : counts) {
          const std::string name = "r" + std::to_string(cases.size());
          cases.push_back({name, op, value, count});
          data += name + " res " + std::to_string(n) + "\n";
          globals += "        global " + name + "\n";
          code += "        banksel " + name + "\n";
          // The value is stored little-endian, one banked `movwf` per byte, after `banksel` has
          // selected the result's bank.
          for (int32_t i = 0; i < n; ++i)
            code += "        movlw " + hex(value >> (8 * i) & 0xFF) + "\n        movwf " + name + "+" +
                    std::to_string(i) + ", 1\n";
          sym_t* r = sym(name.c_str());
          // Gives FSR0 the result's address. The `f` suffix keeps that code's labels apart from
          // the shift's own `_` labels.
          if (fsr0) code += text.render(odurnLoadFSR(0, r, 0, 1, "t.c"), name + "f");
          const Operand x = fsr0 ? Operand::fsr0() : Operand::banked(r);
          ocode_t* list;
          if (by_w) {
            // The run-time count is loaded into W right before the shift, which takes
            // `Operand::w()` as its count.
            code += "        movlw " + hex(count) + "\n";
            list = op == LEFT ? odurnSHLLongA(n, 1, x, Operand::w(), 1, "t.c")
                              : odurnSHRLongA(op == SIGNED_RIGHT, n, 1, x, Operand::w(), 1, "t.c");
          } else {
            list = op == LEFT ? odurnSHLLongA_Iconst(n, x, count, 1, "t.c")
                              : odurnSHRLongA_Iconst(op == SIGNED_RIGHT, n, x, count, 1, "t.c");
          }
          code += text.render(list, name + "_");
        }
      }
    }
  }
  // Matches the names this test reserves: `r` followed only by digits.
  auto own = [](const std::string& name) {
    return name[0] == 'r' && name.find_first_not_of("0123456789", 1) == std::string::npos;
  };
  const std::string source = sequenceProgram(text, own, globals, data, code);
  sim::Harness harness;
  ASSERT_TRUE(buildAndRun(harness, source));
  for (const Case& c : cases) {
    uint64_t got = 0;
    // Reads back n bytes of each result after the whole program has run.
    ASSERT_TRUE(harness.read(c.name, n, got)) << c.name;
    EXPECT_EQ(got, expected(c.op, n, c.value, c.count))
        << c.name << ": op " << c.op << std::hex << " value 0x" << c.value << std::dec << " count " << c.count;
  }
}

INSTANTIATE_TEST_SUITE_P(WidthsAndPlaces, ShiftRun,
                         ::testing::Combine(::testing::Values(3, 4),
                                            ::testing::Values(Place{"Banked", false}, Place{"ThroughFSR0", true})),
                         [](const auto& info) {
                           // Yields names such as `24Banked` and `32ThroughFSR0`.
                           return std::to_string(8 * std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// A 32-bit value kept in four bytes apart, shifted as one by a constant.
using SeparateBytesRun = Gen;

TEST_F(SeparateBytesRun, ShiftsMatchUnsignedCShifts) {
  const uint32_t value = 0x81A5C3F1u;
  AsmText text;
  // `bytes` holds 12 bytes in the access bank, so the four value bytes at offsets 0, 3, 6 and 9
  // can each be written with the access bit 0.
  std::string code, data = "acs udata_acs\nbytes res 12\nout udata\n", globals;
  struct Case {
    std::string name;
    uint32_t expected;
  };
  std::vector<Case> cases;
  sym_t* bytes = sym("bytes");
  // Byte i at bytes+3i: no two of them side by side.
  for (bool left : {true, false}) {
    for (uint32_t k : {0u, 1u, 2u, 7u, 8u, 31u, 32u, 255u}) {
      const std::string name = "r" + std::to_string(cases.size());
      // The expected value is taken as 0 for counts of 32 or more, because a C shift of a
      // `uint32_t` by that much is not defined. Below 32 it is the 32-bit shift.
      cases.push_back({name, k >= 32 ? 0 : left ? value << k : value >> k});
      data += name + " res 4\n";
      globals += "        global " + name + "\n";
      for (int32_t i = 0; i < 4; ++i)
        code += "        movlw " + hex(value >> (8 * i) & 0xFF) + "\n        movwf bytes+" + std::to_string(3 * i) +
                ", 0\n";
      // Both shift functions take the four byte operands, low byte first, then the count.
      auto shift = left ? odurnSHL32InPlaceByConst : odurnSHR32InPlaceByConst;
      code += text.render(shift({bytes, 0}, {bytes, 3}, {bytes, 6}, {bytes, 9}, k, 1, "t.c"),
                          name + "_");
      // Copies the four shifted bytes into `r`, low byte first, so `harness.read` can return them
      // as one 32-bit value.
      for (int32_t i = 0; i < 4; ++i)
        code += "        movff bytes+" + std::to_string(3 * i) + ", " + name + "+" + std::to_string(i) + "\n";
    }
  }
  auto own = [](const std::string& name) {
    return name == "bytes" || (name[0] == 'r' && name.find_first_not_of("0123456789", 1) == std::string::npos);
  };
  sim::Harness harness;
  ASSERT_TRUE(buildAndRun(harness, sequenceProgram(text, own, globals, data, code)));
  for (const Case& c : cases) {
    uint64_t got = 0;
    ASSERT_TRUE(harness.read(c.name, 4, got)) << c.name;
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

}  // namespace

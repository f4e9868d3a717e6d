// Comparisons of 24- and 32-bit values run on the test simulator: the flag
// each sequence leaves is stored and compared with the C comparison at the
// value's width, signed and unsigned, across the sign boundary.
#include <gtest/gtest.h>

#include "compiler/back/gendurn-24.h"
#include "compiler/back/ocodeseq.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/gen_fixture.h"
#include "tests/compiler/back/seqprogram.h"

namespace {

// Bit numbers of the carry and zero flags in STATUS, tested by btfsc after each sequence.
constexpr int STATUS_C = 0, STATUS_Z = 2;

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// Sign-extends the low n bytes: for n = 3 and v = 0x800000, u is 0x800000, its top bit is set, and
// the result is 0x800000 - 0x1000000 = -8388608.
int64_t as_signed(uint32_t v, int32_t n) {
  const int bits = 8 * n;
  const uint64_t u = v & ((uint64_t{1} << bits) - 1);
  return (u >> (bits - 1)) ? static_cast<int64_t>(u) - static_cast<int64_t>(uint64_t{1} << bits)
                           : static_cast<int64_t>(u);
}

// Keeps only the low n bytes, computed in 64 bits so that n = 4 shifts 1 by 32 without overflow.
uint32_t as_unsigned(uint32_t v, int32_t n) { return static_cast<uint32_t>(v & ((uint64_t{1} << (8 * n)) - 1)); }

class CompareRun : public Gen, public ::testing::WithParamInterface<std::tuple<int32_t, bool>> {};

TEST_P(CompareRun, FlagsMatchCAtTheWidth) {
  const int32_t n = std::get<0>(GetParam());
  const bool fsr0 = std::get<1>(GetParam());
  // top is the sign bit at the width, so the pairs straddle the signed and unsigned boundaries.
  const uint32_t top = n == 3 ? 0x800000u : 0x80000000u;
  const std::pair<uint32_t, uint32_t> pairs[] = {
      {top - 1, top}, {top, top - 1}, {0, top * 2 - 1}, {top * 2 - 1, 0}, {5, 5}, {0x123456, 0x123457},
      {top, top},     {0x10000, 0xFFFF}, {top + 1, top * 2 - 1},
  };
  struct Case {
    std::string name;
    bool expected;
  };
  std::vector<Case> cases;
  AsmText text;
  std::string code, data, globals;
  int pair_index = 0;
  for (const auto& [va, vb] : pairs) {
    const std::string an = "a" + std::to_string(pair_index), bn = "b" + std::to_string(pair_index);
    ++pair_index;
    // Each pair gets a section holding a and b of n bytes, then opens a further section in which
    // the following result bytes are reserved.
    data += "o" + an + " udata\n" + an + " res " + std::to_string(n) + "\n" + bn + " res " + std::to_string(n) +
            "\nv" + an + " udata\n";
    for (const auto& [name, value] : {std::pair{an, va}, std::pair{bn, vb}}) {
      // The initial values are stored byte by byte, low byte first, after selecting each
      // variable's bank.
      code += "        banksel " + name + "\n";
      for (int32_t i = 0; i < n; ++i)
        code += "        movlw " + hex(value >> (8 * i) & 0xFF) + "\n        movwf " + name + "+" +
                std::to_string(i) + ", 1\n";
    }
    sym_t* a = sym(an.c_str());
    sym_t* b = sym(bn.c_str());
    // x is either banked a itself or FSR0 pointing at a.
    const Operand x = fsr0 ? Operand::fsr0() : bank(a);
    // Each sequence records its expected flag, reserves and exports one result byte, reloads FSR0
    // with a's address when it is used, and renders with a unique label prefix.
    auto add = [&](ocode_t* list, int flag, bool expected) {
      const std::string name = "r" + std::to_string(cases.size());
      cases.push_back({name, expected});
      data += name + " res 1\n";
      globals += "        global " + name + "\n";
      if (fsr0) code += text.render(odurnLoadFSR(0, a, 0, 1, "t.c"), name + "f");
      code += text.render(list, name + "_");
      // W becomes 1 when the tested flag is set, and is stored into that sequence's result byte.
      code += "        movlw 0\n        btfsc STATUS, " + std::to_string(flag) + ", 0\n        movlw 1\n";
      code += "        banksel " + name + "\n        movwf " + name + ", 1\n";
    };
    for (uint8_t is_signed : {0, 1}) {
      const bool ge = is_signed ? as_signed(va, n) >= as_signed(vb, n) : as_unsigned(va, n) >= as_unsigned(vb, n);
      const bool le = is_signed ? as_signed(va, n) <= as_signed(vb, n) : as_unsigned(va, n) <= as_unsigned(vb, n);
      // Carry set means a >= b for the two-operand compare and for the first constant form, and a
      // <= b for the second constant form.
      add(odurnCompareLong(is_signed, n, x, bank(b), 1, "t.c"), STATUS_C, ge);
      add(odurnCompareLong_Iconst1(is_signed, n, x, vb, 1, "t.c"), STATUS_C, ge);
      add(odurnCompareLong_Iconst2(is_signed, n, x, vb, 1, "t.c"), STATUS_C, le);
    }
    add(odurnEqual(n, x, bank(b), 1, "t.c"), STATUS_Z, as_unsigned(va, n) == as_unsigned(vb, n));
    // vb is passed as a 32-bit integer constant; the equality check compares only the low n bytes.
    const gcnst_t k{GCNST_INT, {static_cast<int32_t>(vb)}, 0};
    add(odurnEqual_Gconst(n, x, k, 1, "t.c"), STATUS_Z, as_unsigned(va, n) == as_unsigned(vb, n));
  }
  // STATUS is named by the test's own lines too, whether or not a sequence
  // names it.
  auto own = [](const std::string& name) {
    // Names made only of a, b, r and digits, such as a0, b0 and r12, and STATUS are treated as the
    // test's own.
    return name == "STATUS" || name.find_first_not_of("abr0123456789") == std::string::npos;
  };
  const std::string source = sequenceProgram(text, own, globals + "        extern STATUS\n", data, code);
  sim::Harness harness;
  ASSERT_TRUE(buildAndRun(harness, source));
  for (const Case& c : cases) {
    uint64_t got = 0;
    // After the run, each result byte is read back and compared with its expected 0 or 1.
    ASSERT_TRUE(harness.read(c.name, 1, got)) << c.name;
    EXPECT_EQ(got, c.expected ? 1u : 0u) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(WidthsAndPlaces, CompareRun, ::testing::Combine(::testing::Values(3, 4), ::testing::Bool()),
                         [](const auto& info) {
                           // Names each instance by bit width and place, for example "24Banked" or
                           // "32ThroughFSR0".
                           return std::to_string(8 * std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "ThroughFSR0" : "Banked");
                         });

}  // namespace

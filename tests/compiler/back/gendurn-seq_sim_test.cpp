// The 8- and 16-bit sequences run on the test simulator: each case sets a
// value, leaves another bank selected, runs one sequence on the value in
// the access bank, in a banked section or through FSR0, and copies the
// result out. Expected values are C's at the target's widths, worked out
// here.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "compiler/back/gendurn-16.h"
#include "compiler/front/copcodes.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/gen_fixture.h"
#include "tests/support/sim/harness.h"

namespace {

// Where the value under test lives: xa in the access bank, xb in a banked section, or xb reached
// through FSR0.
enum Place { ACCESS_BANK, OTHER_BANK, THROUGH_FSR0 };

// The sequence on x.
using Sequence = std::function<ocode_t*(const Operand& x)>;

// One simulated case. The value is written low byte first into the home bytes before the prelude
// and sequence run, and expected is compared with the width bytes copied out afterwards.
struct SimCase {
  std::string name;
  int width;  // bytes: 1 or 2
  uint32_t value;
  std::string prelude;  // right before the sequence, e.g. the count in W
  Sequence sequence;
  uint32_t expected;
};

// Indexed by Place, so its order must match the enum.
const char* const kPlaceNames[] = {"access", "banked", "fsr0"};

class SeqRun : public Gen {
 protected:
  // Literals in hexadecimal, the assembler's default radix.
  static std::string hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
  }

  // Runs every case at every place, in programs whose results fit a bank.
  void run(const std::vector<SimCase>& cases, const std::vector<Place>& places) {
    // Pairs every case with every place, then builds and simulates one program per block of at
    // most kPerProgram runs.
    std::vector<std::pair<const SimCase*, Place>> all;
    for (const SimCase& c : cases)
      for (Place place : places) all.push_back({&c, place});
    constexpr size_t kPerProgram = 100;
    for (size_t first = 0; first < all.size(); first += kPerProgram) {
      const size_t end = std::min(all.size(), first + kPerProgram);
      run_program(std::vector<std::pair<const SimCase*, Place>>(all.begin() + first, all.begin() + end));
    }
  }

  void run_program(const std::vector<std::pair<const SimCase*, Place>>& runs) {
    AsmText text;
    std::string code;
    std::string results;
    std::vector<sim::Expected> expected;
    std::vector<std::string> names;
    int n = 0;
    for (const auto& [c, place] : runs) {
      // Each run gets its own result symbol r0, r1 and so on, reserved at its width.
      const std::string r = "r" + std::to_string(n);
      const std::string home = place == ACCESS_BANK ? "xa" : "xb";
      for (int i = 0; i < c->width; ++i) {
        // Bytes are written with movlw and a movff from WREG, which needs no bank selected.
        code += "        movlw " + hex((c->value >> (8 * i)) & 0xFF) + "\n";
        code += "        movff WREG, " + home + "+" + std::to_string(i) + "\n";
      }
      // The FSR0 case points FSR0 at xb, where the value was written.
      if (place == THROUGH_FSR0) code += "        lfsr 0, xb\n";
      // Selecting bank 0x0F just before the sequence means a banked sequence must select xb's bank
      // itself to reach the value.
      code += "        movlb 0x0F\n" + c->prelude;
      const Operand x = place == THROUGH_FSR0 ? Operand::fsr0()
                        : place == OTHER_BANK ? bank(sym(home.c_str()))
                                              : ram(sym(home.c_str()));
      // The cN_ prefix keeps each run's labels distinct within the one program.
      code += text.render(c->sequence(x), "c" + std::to_string(n) + "_");
      // The copy-out uses movff, so it works whatever bank the sequence left selected.
      for (int i = 0; i < c->width; ++i)
        code += "        movff " + home + "+" + std::to_string(i) + ", " + r + "+" + std::to_string(i) + "\n";
      results += r + " res " + std::to_string(c->width) + "\n";
      expected.push_back({r, c->width, static_cast<int64_t>(c->expected)});
      names.push_back(c->name + " " + kPlaceNames[place]);
      ++n;
    }
    // Every name the rendered code uses is declared extern, plus WREG for the value writes. xa and
    // xb are defined in this source, so they are removed.
    std::set<std::string> externs = text.names();
    externs.insert("WREG");
    externs.erase("xa");
    externs.erase("xb");
    std::string source = "        processor durnx\n";
    for (const std::string& name : externs) source += "        extern " + name + "\n";
    // xa and xb each reserve 2 bytes, the largest width; results get a section of their own.
    source += "        global main\nacsvars udata_acs\nxa res 2\nbankvars udata\nxb res 2\nresults udata\n" +
              results + "progcode code\nmain\n" + code + "        return 0\n        end\n";
    sim::Harness harness;
    ASSERT_TRUE(harness.build({{"seq.asm", source}})) << harness.error();
    sim::RunResult result = harness.run();
    // The run must reach its stop before any result is checked.
    ASSERT_TRUE(result.reachedStop()) << result.report;
    // Each expected value is checked alone, so a failure names its case and place.
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(harness.check({expected[i]}), std::vector<std::string>{}) << names[i];
  }
};

// Counts of the width or more give 0, as the sequences do. For example, shl(0xB5, 1, 8) is 0x16A
// masked to 0x6A.
uint32_t shl(uint32_t x, uint32_t n, int bits) { return n >= static_cast<uint32_t>(bits) ? 0 : (x << n) & ((1u << bits) - 1); }
uint32_t shr(uint32_t x, uint32_t n, int bits) { return n >= static_cast<uint32_t>(bits) ? 0 : x >> n; }
// Counts above 15 clamp to 15, filling every bit with the sign: sar16(0x8001, 255) is 0xFFFF.
uint32_t sar16(uint32_t x, uint32_t n) {
  const int32_t v = static_cast<int16_t>(x);
  return static_cast<uint16_t>(v >> (n > 15 ? 15 : n));
}

// Counts on both sides of the 8- and 16-bit widths, plus 255.
const uint32_t kCounts[] = {0, 1, 7, 8, 9, 15, 16, 17, 255};

TEST_F(SeqRun, EightBitShifts) {
  std::vector<SimCase> cases;
  for (uint32_t n : kCounts) {
    // The by-W cases load the count into W in the prelude. The left shift also needs iorlw 0
    // there, since its sequence starts with bz.
    const std::string w = "        movlw " + hex(n) + "\n";
    cases.push_back({"shr by W " + std::to_string(n), 1, 0xB5, w,
                     [](const Operand& x) { return odurnSHR8InPlaceByW(x.byte(), 1, "t.c"); },
                     shr(0xB5, n, 8)});
    cases.push_back({"shl by W " + std::to_string(n), 1, 0xB5, w + "        iorlw 0\n",
                     [](const Operand& x) { return odurnSHL8InPlaceByW(x.byte(), 1, "t.c"); },
                     shl(0xB5, n, 8)});
    cases.push_back({"shl by " + std::to_string(n), 1, 0xB5, "",
                     [n](const Operand& x) {
                       return odurnSHL8InPlaceByConst(x.byte(), static_cast<int32_t>(n), 1, "t.c");
                     },
                     shl(0xB5, n, 8)});
    cases.push_back({"shr by " + std::to_string(n), 1, 0xB5, "",
                     [n](const Operand& x) {
                       return odurnSHR8InPlaceByConst(x.byte(), static_cast<int32_t>(n), 1, "t.c");
                     },
                     shr(0xB5, n, 8)});
  }
  // With every bit set, a shift that leaves a wrapped bit uncleared shows up at every count.
  for (uint32_t n : {2u, 3u, 4u, 5u, 6u}) {
    cases.push_back({"shl 0xFF by " + std::to_string(n), 1, 0xFF, "",
                     [n](const Operand& x) {
                       return odurnSHL8InPlaceByConst(x.byte(), static_cast<int32_t>(n), 1, "t.c");
                     },
                     shl(0xFF, n, 8)});
    cases.push_back({"shr 0xFF by " + std::to_string(n), 1, 0xFF, "",
                     [n](const Operand& x) {
                       return odurnSHR8InPlaceByConst(x.byte(), static_cast<int32_t>(n), 1, "t.c");
                     },
                     shr(0xFF, n, 8)});
  }
  // The in-place shifts select no bank: the caller does.
  run(cases, {ACCESS_BANK, THROUGH_FSR0});
}

TEST_F(SeqRun, EightBitCompoundAssignmentWithAConstant) {
  const struct {
    int32_t cop;
    const char* name;
    uint32_t (*apply)(uint32_t, uint32_t);
  } ops[] = {
      {B_ADD, "+=", [](uint32_t x, uint32_t k) { return (x + k) & 0xFF; }},
      {B_AND, "&=", [](uint32_t x, uint32_t k) { return x & k; }},
      {B_OR, "|=", [](uint32_t x, uint32_t k) { return x | k; }},
      {B_XOR, "^=", [](uint32_t x, uint32_t k) { return x ^ k; }},
  };
  std::vector<SimCase> cases;
  for (const auto& op : ops) {
    // Constants that change nothing, single bits, all ones and other masks.
    for (uint32_t k : {0x00u, 0x01u, 0x7Fu, 0x80u, 0xFFu, 0x30u, 0xF7u}) {
      const int32_t cop = op.cop;
      cases.push_back({std::string(op.name) + " " + std::to_string(k), 1, 0x5A, "",
                       [cop, k](const Operand& x) {
                         return odurncop8A_Iconst(cop, x, static_cast<int32_t>(k), nullptr, 1, "t.c");
                       },
                       op.apply(0x5A, k)});
    }
  }
  run(cases, {ACCESS_BANK, OTHER_BANK, THROUGH_FSR0});
}

TEST_F(SeqRun, SixteenBitShifts) {
  std::vector<SimCase> cases;
  // 0x8001 and 0x7FFF differ in the sign bit, so signed and unsigned right shifts part ways, and
  // both have bit 0 set.
  for (uint32_t value : {0x8001u, 0x7FFFu}) {
    for (uint32_t n : kCounts) {
      const std::string w = "        movlw " + hex(n) + "\n";
      const std::string tag = hex(value) + " by " + std::to_string(n);
      cases.push_back({"shl by W " + tag, 2, value, w + "        iorlw 0\n",
                       [n](const Operand& x) {
                         return odurnSHL16A(x, Operand::w(), 0, 1, "t.c");
                       },
                       shl(value, n, 16)});
      cases.push_back({"shl " + tag, 2, value, "",
                       [n](const Operand& x) {
                         return odurnSHL16A_Iconst(x, static_cast<int32_t>(n), 1, "t.c");
                       },
                       shl(value, n, 16)});
      for (uint8_t is_signed : {0, 1}) {
        // For example, 0x8001 by 1 is 0x4000 unsigned and 0xC000 signed.
        const uint32_t want = is_signed ? sar16(value, n) : shr(value, n, 16);
        cases.push_back({(is_signed ? "sar by W " : "shr by W ") + tag, 2, value, w,
                         [is_signed](const Operand& x) {
                           return odurnSHR16A(is_signed, x, Operand::w(), 1, "t.c");
                         },
                         want});
        cases.push_back({(is_signed ? "sar " : "shr ") + tag, 2, value, "",
                         [is_signed, n](const Operand& x) {
                           return odurnSHR16A_Iconst(is_signed, x, static_cast<int32_t>(n), 1, "t.c");
                         },
                         want});
      }
    }
  }
  run(cases, {ACCESS_BANK, OTHER_BANK, THROUGH_FSR0});
}

TEST_F(SeqRun, SixteenBitArithmeticWithAConstant) {
  std::vector<SimCase> cases;
  const uint32_t values[] = {0x1234, 0x8000, 0xFFFF, 0x00FF};
  // Negative factors wrap modulo 2^16: 0x1234 times -1 expects 0xEDCC.
  const int32_t factors[] = {0, 1, 2, -1, -4, 3, 10, 257, 0x0300, 0x0301, 0x1234, 0x7FFF, 0x8000};
  for (uint32_t v : values) {
    for (int32_t k : factors) {
      cases.push_back({hex(v) + " *= " + std::to_string(k), 2, v, "",
                       [k](const Operand& x) { return odurnMUL16A_Iconst(x, k, 1, "t.c"); },
                       (v * static_cast<uint32_t>(k)) & 0xFFFF});
    }
    for (int32_t k : {0, 1, 0xFF, 0x0100, 0x00FF, 0x0201, 0x8000}) {
      const uint32_t uk = static_cast<uint32_t>(k);
      cases.push_back({hex(v) + " += " + hex(uk), 2, v, "",
                       [k](const Operand& x) {
                         return odurncop16A_Iconst(B_ADD, x, k, 1, "t.c");
                       },
                       (v + uk) & 0xFFFF});
      cases.push_back({hex(v) + " -= " + hex(uk), 2, v, "",
                       [k](const Operand& x) { return odurnSUB16A_Iconst(x, k, 1, "t.c"); },
                       (v - uk) & 0xFFFF});
      cases.push_back({hex(v) + " ^= " + hex(uk), 2, v, "",
                       [k](const Operand& x) {
                         return odurncop16A_Iconst(B_XOR, x, k, 1, "t.c");
                       },
                       (v ^ uk) & 0xFFFF});
      cases.push_back({hex(v) + " &= ~" + hex(uk), 2, v, "",
                       [k](const Operand& x) {
                         // Passing ~k tests and with a mask that clears exactly the bits of k.
                         return odurncop16A_Iconst(B_AND, x, ~k, 1, "t.c");
                       },
                       v & ~uk & 0xFFFF});
    }
    // 0x8000 negates to itself.
    cases.push_back({"-" + hex(v), 2, v, "",
                     [](const Operand& x) { return odurnNegate16(x, 1, "t.c"); },
                     (0x10000 - v) & 0xFFFF});
  }
  run(cases, {ACCESS_BANK, OTHER_BANK, THROUGH_FSR0});
}

TEST_F(SeqRun, SixteenBitDivisionAndRemainderByAConstant) {
  std::vector<SimCase> cases;
  const uint32_t values[] = {0x1234, 0x8000, 0xFFF9, 0x0007, 0x7FFF};
  const int32_t divisors[] = {1, 2, 16, 7, -1, -7, -16, 0x0100, 257, 0x7FFF};
  for (uint32_t v : values) {
    for (int32_t k : divisors) {
      // uk keeps the low 16 bits of k, so -1 divides unsigned as 0xFFFF; sk reads the same bits as
      // signed.
      const uint32_t uk = static_cast<uint32_t>(k) & 0xFFFF;
      const int32_t sv = static_cast<int16_t>(v);
      const int32_t sk = static_cast<int16_t>(uk);
      const std::string tag = hex(v) + " by " + std::to_string(k);
      cases.push_back({"unsigned / " + tag, 2, v, "",
                       [k](const Operand& x) { return odurnDIV16A_Iconst(0, x, k, 1, "t.c"); },
                       v / uk});
      cases.push_back({"unsigned % " + tag, 2, v, "",
                       [k](const Operand& x) { return odurnMOD16A_Iconst(0, x, k, 1, "t.c"); },
                       v % uk});
      cases.push_back({"signed / " + tag, 2, v, "",
                       [k](const Operand& x) { return odurnDIV16A_Iconst(1, x, k, 1, "t.c"); },
                       static_cast<uint32_t>(sv / sk) & 0xFFFF});
      cases.push_back({"signed % " + tag, 2, v, "",
                       [k](const Operand& x) { return odurnMOD16A_Iconst(1, x, k, 1, "t.c"); },
                       static_cast<uint32_t>(sv % sk) & 0xFFFF});
    }
  }
  run(cases, {ACCESS_BANK, OTHER_BANK, THROUGH_FSR0});
}

}  // namespace

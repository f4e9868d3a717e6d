// 24- and 32-bit compound assignments run on the test simulator: x in the
// access bank, in another bank, through FSR0 and in program memory, y in
// every place the forms take, the copy R checked byte for byte, and the
// pointer checked back on byte 0 where the value is read through it again.
// Expected values are C's at the value's width, worked out here.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-32-assign.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/copcodes.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/gen_fixture.h"
#include "tests/support/sim/harness.h"

namespace {

// The names in kWhereNames follow this enum's order. They are indexed by Where in test names and
// failure messages.
enum Where { ACCESS_BANK, OTHER_BANK, THROUGH_FSR0, PROGRAM_MEMORY };
const char* const kWhereNames[] = {"access", "banked", "fsr0", "rom"};

// Where y lies: a banked or access-bank static, a frame slot, through FSR0
// or in program memory (x static only), or already in the library's first
// or second argument block.
enum YPlace { Y_BANKED, Y_ACCESS, Y_FRAME0, Y_FRAME, Y_FSR0, Y_ROM, Y_ARG_A, Y_ARG_B };
// set_bytes writes a Y_FRAME value at frame+3, so that slot(3) reads it. frame reserves 8 bytes,
// enough for 3 + 4.
constexpr int32_t kFrameOffset = 3;

// The operands one case's sequence builder receives, and the width in bytes.
struct Env {
  Operand x;
  Operand r;  // none: no copy
  Operand y;
  int32_t n;
};

// expected is kept at 32 bits and masked to n bytes only when compared. x and y are the initial
// values written before the sequence runs.
struct SimCase {
  std::string name;
  uint32_t x;
  uint32_t y;
  YPlace yplace;
  bool copy;
  std::function<ocode_t*(const Env&)> sequence;
  uint32_t expected;
  bool pointer_back;  // a pointer x is to stand on byte 0 afterwards
};

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// Only widths 3 and 4 occur; any n other than 3 yields the 32-bit mask.
uint32_t mask_of(int32_t n) { return n == 3 ? 0xFFFFFFu : 0xFFFFFFFFu; }
// Reads the low n bytes as two's complement. For example, n=3 and v=0x800000: the top bit is set,
// so the result is 0x800000 - 0x1000000 = -8388608.
int64_t signed_at(uint32_t v, int32_t n) {
  const uint32_t m = v & mask_of(n);
  return (m >> (8 * n - 1)) ? static_cast<int64_t>(m) - (int64_t{1} << (8 * n)) : static_cast<int64_t>(m);
}
// Back to n unsigned bytes: for example, -1 at n=3 gives 0xFFFFFF.
uint32_t at_width(int64_t v, int32_t n) { return static_cast<uint32_t>(v) & mask_of(n); }

class AssignRun : public Gen {
 protected:
  // Runs the cases with x in one place, as few programs as the results
  // allow: two banks of them.
  void run(int32_t n, Where where, const std::vector<SimCase>& cases) {
    std::vector<SimCase> batch;
    int32_t bytes = 0;
    for (const SimCase& c : cases) {
      bytes += result_bytes(c, n, where);
      if (bytes > 2 * kResultSection) {
        run_program(n, where, batch);
        batch.clear();
        bytes = result_bytes(c, n, where);
      }
      batch.push_back(c);
    }
    if (!batch.empty()) run_program(n, where, batch);
  }

 private:
  static constexpr int32_t kResultSection = 240;

  // The pointer can only be observed when x is reached through FSR0 or TBLPTR. For static x the
  // flag has no effect.
  static bool checks_pointer(const SimCase& c, Where where) {
    return c.pointer_back && (where == THROUGH_FSR0 || where == PROGRAM_MEMORY);
  }
  // x's bytes, the copy's when there is one, the pointer's when it is
  // checked.
  static int32_t result_bytes(const SimCase& c, int32_t n, Where where) {
    return n + (c.copy ? n : 0) + (checks_pointer(c, where) ? 2 : 0);
  }

  // Writes v little-endian, byte i to at+off+i. MOVFF takes full addresses, so the current bank
  // selection does not matter.
  static std::string set_bytes(const std::string& at, uint32_t v, int32_t n, int32_t off = 0) {
    std::string code;
    for (int32_t i = 0; i < n; ++i)
      code += "        movlw " + hex(v >> (8 * i) & 0xFF) + "\n        movff WREG, " + at + "+" +
              std::to_string(off + i) + "\n";
    return code;
  }
  // Loads TBLPTR with the label's address, upper byte first, each through WREG.
  static std::string point_table(const std::string& label) {
    return "        movlw upper (" + label + ")\n        movff WREG, TBLPTRU\n        movlw high (" + label +
           ")\n        movff WREG, TBLPTRH\n        movlw low (" + label + ")\n        movff WREG, TBLPTRL\n";
  }
  // TBLWT *+ advances TBLPTR after each byte, so the n bytes land at consecutive addresses from
  // the label.
  static std::string set_rom(const std::string& label, uint32_t v, int32_t n) {
    std::string code = point_table(label);
    for (int32_t i = 0; i < n; ++i)
      code += "        movlw " + hex(v >> (8 * i) & 0xFF) + "\n        movff WREG, TABLAT\n        tblwt *+\n";
    return code;
  }

  // The operand the generator sees for each place of y. Y_ARG_A and Y_ARG_B name the library
  // argument blocks for width n.
  Operand y_place(YPlace p, int32_t n) {
    switch (p) {
      case Y_BANKED: return Operand::banked(sym("yb"));
      case Y_ACCESS: return Operand::access(sym("ya"));
      case Y_FRAME0: return Operand::slot(0);
      case Y_FRAME: return Operand::slot(kFrameOffset);
      case Y_FSR0: return Operand::fsr0();
      case Y_ROM: return Operand::tblptr();
      case Y_ARG_A: return Operand::access(odurnMathArgA(n));
      default: return Operand::access(odurnMathArgB(n));
    }
  }
  // The label where y's initial bytes are written. Y_FSR0 shares yb, which FSR0 is then pointed
  // at. Y_ROM never reaches this, because run_program writes it with set_rom.
  static std::string y_home(YPlace p, int32_t n) {
    switch (p) {
      case Y_BANKED: case Y_FSR0: return "yb";
      case Y_ACCESS: return "ya";
      case Y_FRAME0: case Y_FRAME: return "frame";
      case Y_ARG_A: return n == 3 ? "AARGB2" : "AARGB3";
      default: return n == 3 ? "BARGB2" : "BARGB3";
    }
  }

  // Builds one assembly program for all the cases. For each case it writes x, y and a 0xA5 pattern
  // into R, and sets FSR2, FSR0, TBLPTR and BSR. It renders the case's sequence, then copies x, R
  // and, where checked, the pointer into that case's own result variables. After one simulator
  // run, every case's results are read back and compared with C's values at width n.
  void run_program(int32_t n, Where where, const std::vector<SimCase>& cases) {
    AsmText text;
    std::string code, results;
    int32_t section = 0;
    const std::string xhome = where == ACCESS_BANK ? "xa" : "xb";
    const std::string rhome = where == ACCESS_BANK ? "ra" : "rb";
    for (size_t k = 0; k < cases.size(); ++k) {
      const SimCase& c = cases[k];
      const std::string tag = std::to_string(k);
      section += result_bytes(c, n, where);
      // Opens a new udata section for the first case, and whenever adding this case would push the
      // current section past 240 bytes.
      if (k == 0 || section > kResultSection) {
        results += "out" + tag + " udata\n";
        section = result_bytes(c, n, where);
      }
      results += "vx" + tag + " res " + std::to_string(n) + "\n";
      if (c.copy) results += "vr" + tag + " res " + std::to_string(n) + "\n";
      if (checks_pointer(c, where)) results += "vp" + tag + " res 2\n";
      code += where == PROGRAM_MEMORY ? set_rom("xr", c.x, n) : set_bytes(xhome, c.x, n);
      code += c.yplace == Y_ROM ? set_rom("yr", c.y, n)
                                : set_bytes(y_home(c.yplace, n), c.y, n, c.yplace == Y_FRAME ? kFrameOffset : 0);
      // R is prefilled with 0xA5 bytes, so a copy that is never written cannot pass by accident.
      if (c.copy) code += set_bytes(rhome, 0xA5A5A5A5u, n);
      // Frame slots are addressed from FSR2, so it is pointed at frame, where y's frame bytes were
      // written.
      code += "        lfsr 2, frame\n";
      // FSR0 and TBLPTR each serve one operand per case. The y places offered for x through FSR0
      // or in program memory include neither Y_FSR0 nor Y_ROM.
      if (where == THROUGH_FSR0) code += "        lfsr 0, xb\n";
      if (c.yplace == Y_FSR0) code += "        lfsr 0, yb\n";
      if (where == PROGRAM_MEMORY) code += point_table("xr");
      if (c.yplace == Y_ROM) code += point_table("yr");
      // Bank 15 is selected before the sequence, so the sequence must select the bank of any
      // banked operand itself.
      code += "        movlb 0x0F\n";
      Env env;
      env.n = n;
      env.x = where == ACCESS_BANK    ? Operand::access(sym("xa"))
              : where == OTHER_BANK   ? Operand::banked(sym("xb"))
              : where == THROUGH_FSR0 ? Operand::fsr0()
                                      : Operand::tblptr();
      env.r = !c.copy                ? Operand()
              : where == ACCESS_BANK ? Operand::access(sym(rhome.c_str()))
                                     : Operand::banked(sym(rhome.c_str()));
      env.y = y_place(c.yplace, n);
      // The per-case prefix keeps labels from different cases distinct within one source.
      code += text.render(c.sequence(env), "c" + tag + "_");
      // The pointer is saved right after the sequence, before the read-back below re-points
      // TBLPTR.
      if (checks_pointer(c, where)) {
        const char* low = where == THROUGH_FSR0 ? "FSR0L" : "TBLPTRL";
        const char* high = where == THROUGH_FSR0 ? "FSR0H" : "TBLPTRH";
        code += "        movff " + std::string(low) + ", vp" + tag + "\n        movff " + high + ", vp" + tag + "+1\n";
      }
      if (where == PROGRAM_MEMORY) {
        code += point_table("xr");
        for (int32_t i = 0; i < n; ++i) code += "        tblrd *+\n        movff TABLAT, vx" + tag + "+" + std::to_string(i) + "\n";
      } else {
        for (int32_t i = 0; i < n; ++i)
          code += "        movff " + xhome + "+" + std::to_string(i) + ", vx" + tag + "+" + std::to_string(i) + "\n";
      }
      for (int32_t i = 0; c.copy && i < n; ++i)
        code += "        movff " + rhome + "+" + std::to_string(i) + ", vr" + tag + "+" + std::to_string(i) + "\n";
    }
    // Externs are every name the rendered code uses, plus the SFRs and argument blocks written
    // directly here, minus the symbols this source defines itself.
    std::set<std::string> externs = text.names();
    for (const char* name : {"WREG", "TABLAT", "TBLPTRL", "TBLPTRH", "TBLPTRU", "FSR0L", "FSR0H"})
      externs.insert(name);
    for (const char* name : {"AARGB2", "AARGB3", "BARGB2", "BARGB3"}) externs.insert(name);
    for (const char* own : {"xa", "xb", "xr", "ya", "yb", "yr", "ra", "rb", "frame"}) externs.erase(own);
    std::string source = "        processor durnx\n";
    for (const std::string& name : externs) source += "        extern " + name + "\n";
    source += "        global main, xb, xr\nacsvars udata_acs\nxa res 4\nya res 4\nra res 4\nhomes udata\nxb res 4\n"
              "yb res 4\nrb res 4\nframe res 8\n" + results + "romvars code\nxr db 0, 0, 0, 0\nyr db 0, 0, 0, 0\n"
              "progcode code\nmain\n" + code + "        return 0\n        end\n";
    std::string globals;
    for (size_t k = 0; k < cases.size(); ++k) {
      const std::string tag = std::to_string(k);
      globals += "        global vx" + tag + "\n";
      if (cases[k].copy) globals += "        global vr" + tag + "\n";
      if (checks_pointer(cases[k], where)) globals += "        global vp" + tag + "\n";
    }
    // The per-case globals go just before the main global line, so they stay among the directives
    // ahead of the sections.
    source.insert(source.find("        global main"), globals);
    sim::Harness::Options options;
    options.maxSteps = 10000000;
    sim::Harness harness(options);
    ASSERT_TRUE(harness.build({{"assign.asm", source}})) << harness.error();
    sim::RunResult result = harness.run();
    ASSERT_TRUE(result.reachedStop()) << result.report;
    sim::SymbolPlace home;
    std::string error;
    // x's home address is the value a pointer left "back on byte 0" must equal. Only its low 16
    // bits are saved and compared.
    ASSERT_TRUE(harness.program().find(where == PROGRAM_MEMORY ? "xr" : "xb", home, error)) << error;
    for (size_t k = 0; k < cases.size(); ++k) {
      const SimCase& c = cases[k];
      const std::string tag = std::to_string(k);
      const std::string name = c.name + " " + kWhereNames[where] + " n=" + std::to_string(n);
      uint64_t got = 0;
      ASSERT_TRUE(harness.read("vx" + tag, n, got)) << name;
      // Masking the expected value makes the 32-bit lambda results C's results at 24 bits as well.
      // For example, 0x00FFFFFF + 1 is compared as 0 when n=3.
      EXPECT_EQ(got, c.expected & mask_of(n)) << name << std::hex << " x 0x" << c.x << " y 0x" << c.y;
      if (c.copy) {
        ASSERT_TRUE(harness.read("vr" + tag, n, got)) << name;
        EXPECT_EQ(got, c.expected & mask_of(n)) << name << " (copy)";
      }
      if (checks_pointer(c, where)) {
        ASSERT_TRUE(harness.read("vp" + tag, 2, got)) << name;
        EXPECT_EQ(got, home.address & 0xFFFF) << name << " (pointer)";
      }
    }
  }
};

// Values with zero, 0xFF and mixed bytes, and with the sign bit of either width set.
const uint32_t kConstants[] = {0,          1,          0xFF,       0x100,      0x10,       0x800000,
                               0xFFFFFFEF, 0xFF00FF00, 0x12345678, 0xFFFFFFFF, 0x00FFFFFF, 0x7F80FE01};

// cop is the front end's opcode. Subtraction has its own generator, hence -1.
struct CopOp {
  int32_t cop;  // -1: subtraction
  const char* name;
  uint32_t (*apply)(uint32_t, uint32_t);
};
const CopOp kOps[] = {
    {B_ADD, "+=", [](uint32_t x, uint32_t y) { return x + y; }},
    {-1, "-=", [](uint32_t x, uint32_t y) { return x - y; }},
    {B_AND, "&=", [](uint32_t x, uint32_t y) { return x & y; }},
    {B_OR, "|=", [](uint32_t x, uint32_t y) { return x | y; }},
    {B_XOR, "^=", [](uint32_t x, uint32_t y) { return x ^ y; }},
};

// x op= k, or x -= k for the cop -1.
std::function<ocode_t*(const Env&)> constant_step(int32_t cop, int32_t k) {
  return [cop, k](const Env& e) {
    if (cop < 0) return odurnSUBLongA_Iconst(e.n, e.r, e.x, k, 1, "t.c");
    return odurncopLongA_Iconst(cop, e.n, e.r, e.x, k, 1, "t.c");
  };
}

// The places y may take for x in the given place, byte-wise forms.
std::vector<YPlace> byte_wise_y(Where where) {
  // FSR0 and TBLPTR are free for y only when x is static. Otherwise y stays static or in the
  // frame.
  if (where == ACCESS_BANK || where == OTHER_BANK) return {Y_BANKED, Y_FSR0, Y_ROM, Y_FRAME};
  return {Y_BANKED, Y_ACCESS, Y_FRAME0, Y_FRAME};
}

std::vector<SimCase> byte_wise_cases(Where where) {
  std::vector<SimCase> cases;
  int index = 0;
  for (const CopOp& op : kOps) {
    for (uint32_t c : kConstants) {
      // Each constant meets one of the two values, with or without a copy:
      // the four pairings take turns.
      {
        // The index alternates x every case and the copy every two cases. Indices 0 to 3 give
        // 0x00FFFFFF without a copy, then 0x5AA5C33C without, then 0x00FFFFFF with, then
        // 0x5AA5C33C with.
        const uint32_t x = index % 2 == 0 ? 0x00FFFFFFu : 0x5AA5C33Cu;
        const bool copy = index++ / 2 % 2 == 1;
        cases.push_back({hex(x) + " " + op.name + " " + hex(c), x, 0, Y_BANKED, copy,
                         constant_step(op.cop, static_cast<int32_t>(c)), op.apply(x, c), false});
      }
    }
    const std::vector<YPlace> places = byte_wise_y(where);
    const std::pair<uint32_t, uint32_t> pairs[] = {{0x00FFFFFF, 1}, {0x80000001, 0xFFFFFFFE}, {0x12345678, 0x9ABCDEF0}};
    for (const auto& [x, y] : pairs) {
      for (YPlace yplace : places) {
        // The copy alternates case by case across every pair and place, continuing the same
        // counter.
        const bool copy = index++ % 2 == 1;
        const int32_t cop = op.cop;
        cases.push_back({hex(x) + " " + op.name + " y=" + hex(y) + " place " + std::to_string(yplace), x, y, yplace,
                         copy,
                         [cop](const Env& e) {
                           if (cop < 0)
                             return odurnSUBLongA(e.n, e.r, e.x, e.y, 1, "t.c");
                           return odurncopLongA(cop, e.n, e.r, e.x, e.y, 1, "t.c");
                         },
                         op.apply(x, y), false});
      }
    }
  }
  // A carry or a borrow through every byte.
  const struct {
    int32_t cop;
    uint32_t x;
    int32_t c;
  } chains[] = {{B_ADD, 0x00FFFFFF, 1}, {-1, 0x01000000, 1}, {B_ADD, 0xFFFFFFFF, 1}, {-1, 0, 1}};
  for (const auto& chain : chains) {
    for (bool copy : {false, true}) {
      cases.push_back({hex(chain.x) + (chain.cop < 0 ? " -= 1" : " += 1"), chain.x, 0, Y_BANKED, copy,
                       constant_step(chain.cop, chain.c), chain.cop < 0 ? chain.x - 1 : chain.x + 1, false});
    }
  }
  return cases;
}

enum LibOp { MUL, DIV, MOD };

// x op y in C at the width; y is not 0.
uint32_t library_result(LibOp op, bool is_signed, int32_t n, uint32_t x, uint32_t y) {
  // The product's low n bytes do not depend on signedness. The signed path uses C++ division,
  // which truncates toward zero. For example, n=3: -1234567 / 321 = -3846, stored as 0xFFF0FA, and
  // -1234567 % 321 = -1, stored as 0xFFFFFF.
  if (op == MUL) return static_cast<uint32_t>(uint64_t{x} * y) & mask_of(n);
  if (is_signed) {
    const int64_t sx = signed_at(x, n), sy = signed_at(y, n);
    return at_width(op == DIV ? sx / sy : sx % sy, n);
  }
  const uint32_t ux = x & mask_of(n), uy = y & mask_of(n);
  return op == DIV ? ux / uy : ux % uy;
}

std::vector<SimCase> library_cases(Where where, int32_t n) {
  // The most negative value at width n.
  const uint32_t top = n == 3 ? 0x800000u : 0x80000000u;
  std::vector<SimCase> cases;
  std::vector<YPlace> places = {Y_BANKED, Y_FRAME0, Y_FRAME, Y_ARG_B};
  if (where == ACCESS_BANK || where == OTHER_BANK) places.insert(places.end(), {Y_FSR0, Y_ROM});
  // Every sign pair, the most negative value among them.
  const std::pair<uint32_t, uint32_t> pairs[] = {
      {1234567, 321}, {0u - 1234567u, 321}, {1234567, 0u - 321u}, {0u - 1234567u, 0u - 321u},
      {top, 0u - 1u}, {top - 1, 7},         {top + 5, 16},         {100, 0u - 100u}};
  int index = 0;
  for (LibOp op : {MUL, DIV, MOD}) {
    for (bool is_signed : {false, true}) {
      // One routine serves both signednesses of multiplication.
      if (op == MUL && is_signed) continue;  // one routine for both
      for (const auto& [x, y] : pairs) {
        // Places rotate through the list as a single counter runs across all operations, so each
        // place meets several operations.
        const YPlace yplace = places[index++ % places.size()];
        cases.push_back(
            {std::string(op == MUL ? "*=" : op == DIV ? "/=" : "%=") + (is_signed ? " signed " : " unsigned ") +
                 hex(x) + " by " + hex(y) + " place " + std::to_string(yplace),
             x, y, yplace, false,
             [op, is_signed](const Env& e) {
               if (op == MUL) return odurnMULLongA(e.n, e.x, e.y, 1, "t.c");
               if (op == DIV) return odurnDIVLongA(is_signed, e.n, e.x, e.y, 1, "t.c");
               return odurnMODLongA(is_signed, e.n, MOD_SIGN_TESTED, e.x, e.y, 1, "t.c");
             },
             library_result(op, is_signed, n, x, y), true});
      }
    }
  }
  // y already in the first argument block: x goes to the second.
  cases.push_back({"*= y in the first block", 0x123456, 0x10203, Y_ARG_A, false,
                   [](const Env& e) { return odurnMULLongA(e.n, e.x, e.y, 1, "t.c"); },
                   library_result(MUL, false, n, 0x123456, 0x10203), true});
  return cases;
}

std::vector<SimCase> constant_cases(int32_t n) {
  std::vector<SimCase> cases;
  // Zero, one, powers of two and their negations, and two other values.
  const int32_t factors[] = {0, 1, -1, 2, 8, 256, 0x10000, -2, -8, -256, 10, -10, 0x7FFF, 3};
  const uint32_t top = n == 3 ? 0x800000u : 0x80000000u;
  const uint32_t values[] = {0x123456, 0u - 0x123457u, top};
  int index = 0;
  for (uint32_t x : values) {
    for (int32_t k : factors) {
      // c is k reinterpreted as 32 bits. For example, -2 becomes 0xFFFFFFFE, whose low n bytes are
      // the multiplier.
      const uint32_t c = static_cast<uint32_t>(k);
      cases.push_back({hex(x) + " *= " + std::to_string(k), x, 0, Y_BANKED, false,
                       [k](const Env& e) { return odurnMULLongA_Iconst(e.n, e.x, k, 1, "t.c"); },
                       library_result(MUL, false, n, x, c), true});
      // The most negative value is multiplied only (its negation among
      // them); the library cases divide it.
      if (k == 0 || x == top) continue;
      for (bool is_signed : {false, true}) {
        // An unsigned divisor is the constant's n bytes.
        const uint32_t divisor = is_signed ? c : c & mask_of(n);
        const int32_t dk = static_cast<int32_t>(divisor);
        const uint8_t s = is_signed;
        const std::string sign = is_signed ? " signed " : " unsigned ";
        // Unsigned shifts leave the pointer in place; the library's
        // write-back ends on byte 0.
        cases.push_back({hex(x) + " /=" + sign + hex(divisor), x, 0, Y_BANKED, false,
                         [s, dk](const Env& e) {
                           return odurnDIVLongA_Iconst(s, e.n, e.x, dk, 1, "t.c");
                         },
                         library_result(DIV, is_signed, n, x, divisor), true});
        // The copy alternates among the remainder cases only; division never takes one.
        const bool copy = index++ % 2 == 1;
        cases.push_back({hex(x) + " %=" + sign + hex(divisor), x, 0, Y_BANKED, copy,
                         [s, dk](const Env& e) {
                           return odurnMODLongA_Iconst(s, e.n, e.r, e.x, dk, 1, "t.c");
                         },
                         library_result(MOD, is_signed, n, x, divisor), false});
      }
    }
  }
  // An unsigned divisor of all ones is no -1.
  cases.push_back({"%= unsigned all ones", 0xFFFFFFFE, 0, Y_BANKED, true,
                   [](const Env& e) {
                     // At n=4 the divisor passed as int32_t is -1 in bits, yet the expected value
                     // treats it as unsigned. 0xFFFFFFFE % 0xFFFFFFFF leaves 0xFFFFFFFE, and at
                     // n=3, 0xFFFFFE % 0xFFFFFF leaves 0xFFFFFE.
                     return odurnMODLongA_Iconst(0, e.n, e.r, e.x, static_cast<int32_t>(mask_of(e.n)), 1, "t.c");
                   },
                   library_result(MOD, false, n, 0xFFFFFFFE, mask_of(n)), false});
  return cases;
}

// Parameters are the width n and x's place.
class AssignPlaces : public AssignRun, public ::testing::WithParamInterface<std::tuple<int32_t, Where>> {};

TEST_P(AssignPlaces, ByteWiseFormsMatchC) {
  const auto [n, where] = GetParam();
  run(n, where, byte_wise_cases(where));
}

TEST_P(AssignPlaces, LibraryFormsMatchC) {
  const auto [n, where] = GetParam();
  run(n, where, library_cases(where, n));
}

TEST_P(AssignPlaces, ConstantMultiplicationDivisionAndRemainderMatchC) {
  const auto [n, where] = GetParam();
  run(n, where, constant_cases(n));
}

INSTANTIATE_TEST_SUITE_P(WidthsAndPlaces, AssignPlaces,
                         ::testing::Combine(::testing::Values(3, 4),
                                            ::testing::Values(ACCESS_BANK, OTHER_BANK, THROUGH_FSR0, PROGRAM_MEMORY)),
                         [](const auto& info) {
                           // Names such as "24access" or "32rom", built from bits and place.
                           return std::to_string(8 * std::get<0>(info.param)) + kWhereNames[std::get<1>(info.param)];
                         });

// x in program memory and its copy R in TBLPTR itself, the 24-bit pointer
// that x is read through: every byte of x must be read and written at x's
// own address, and TBLPTR must end holding the new value. Each case runs
// in a program of its own and reads x back from program memory.
class TablePointerCopy : public Gen {
 protected:
  void check(const char* what, uint32_t x, uint32_t y, const std::function<ocode_t*(const Operand&, const Operand&,
                                                                                    const Operand&)>& sequence,
             uint32_t expected) {
    // Three bytes, the width of TBLPTR itself.
    constexpr int32_t n = 3;
    AsmText text;
    std::string code;
    code += "        movlw upper (xr)\n        movwf TBLPTRU, 0\n        movlw high (xr)\n        movwf TBLPTRH, 0\n"
            "        movlw low (xr)\n        movwf TBLPTRL, 0\n";
    for (int32_t i = 0; i < n; ++i)
      code += "        movlw " + hex(x >> (8 * i) & 0xFF) + "\n        movwf TABLAT, 0\n        tblwt *+\n";
    for (int32_t i = 0; i < n; ++i)
      code += "        movlw " + hex(y >> (8 * i) & 0xFF) + "\n        movff WREG, yb+" + std::to_string(i) + "\n";
    code += "        movlw upper (xr)\n        movwf TBLPTRU, 0\n        movlw high (xr)\n        movwf TBLPTRH, 0\n"
            "        movlw low (xr)\n        movwf TBLPTRL, 0\n        movlb 0x0F\n";
    // R is TBLPTRL in the access bank, so writing the copy changes the very pointer x is being
    // read and written through.
    code += text.render(sequence(Operand::tblptr(), Operand::access(TBLPTRLsym), Operand::banked(sym("yb"))), "c_");
    // TBLPTR is saved before it is re-pointed at xr to read x back.
    code += "        movff TBLPTRL, vr\n        movff TBLPTRH, vr+1\n        movff TBLPTRU, vr+2\n";
    code += "        movlw upper (xr)\n        movwf TBLPTRU, 0\n        movlw high (xr)\n        movwf TBLPTRH, 0\n"
            "        movlw low (xr)\n        movwf TBLPTRL, 0\n";
    for (int32_t i = 0; i < n; ++i) code += "        tblrd *+\n        movff TABLAT, vx+" + std::to_string(i) + "\n";
    std::set<std::string> externs = text.names();
    for (const char* name : {"WREG", "TABLAT", "TBLPTRL", "TBLPTRH", "TBLPTRU"}) externs.insert(name);
    for (const char* own : {"yb", "xr"}) externs.erase(own);
    std::string source = "        processor durnx\n";
    for (const std::string& name : externs) source += "        extern " + name + "\n";
    source += "        global main, vx, vr\nhomes udata\nyb res 4\nvx res 3\nvr res 3\n"
              "romvars code\nxr db 0, 0, 0, 0\nprogcode code\nmain\n" + code + "        return 0\n        end\n";
    sim::Harness::Options options;
    options.maxSteps = 100000;
    sim::Harness harness(options);
    ASSERT_TRUE(harness.build({{"tblptr.asm", source}})) << harness.error();
    sim::RunResult result = harness.run();
    ASSERT_TRUE(result.reachedStop()) << result.report;
    uint64_t got = 0;
    ASSERT_TRUE(harness.read("vx", n, got)) << what;
    EXPECT_EQ(got, expected) << what << " (x)";
    ASSERT_TRUE(harness.read("vr", n, got)) << what;
    EXPECT_EQ(got, expected) << what << " (TBLPTR)";
  }
};

TEST_F(TablePointerCopy, TheCopyReachesTblptrAfterTheLastTableAccess) {
  using Operands = const Operand&;
  constexpr int32_t n = 3;
  // 0x12FFFF + 1 carries out of bytes 0 and 1, giving 0x130000.
  check("x += y, a carry into every byte", 0x12FFFF, 1,
        [](Operands x, Operands r, Operands y) { return odurncopLongA(B_ADD, n, r, x, y, 1, "t.c"); }, 0x130000);
  check("x -= y, a borrow through two bytes", 0x130000, 1,
        [](Operands x, Operands r, Operands y) { return odurnSUBLongA(n, r, x, y, 1, "t.c"); }, 0x12FFFF);
  // Bytes 0 and 2 of the constant leave x's bytes as they are.
  check("x |= 0x00F000", 0x123456, 0,
        [](Operands x, Operands r, Operands) { return odurncopLongA_Iconst(B_OR, n, r, x, 0x00F000, 1, "t.c"); },
        0x12F456);
  // Bytes 0 and 2 are cleared whole, byte 1 kept.
  check("x &= 0x00FF00", 0x123456, 0,
        [](Operands x, Operands r, Operands) { return odurncopLongA_Iconst(B_AND, n, r, x, 0x00FF00, 1, "t.c"); },
        0x003400);
  // 0x123456 - 0x010203 = 0x113253, byte by byte with no borrow.
  check("x -= 0x010203", 0x123456, 0,
        [](Operands x, Operands r, Operands) { return odurnSUBLongA_Iconst(n, r, x, 0x010203, 1, "t.c"); },
        0x113253);
  // The remainder by a power of two masks: the high byte is cleared last.
  check("x %= 0x10000 unsigned", 0x123456, 0,
        [](Operands x, Operands r, Operands) { return odurnMODLongA_Iconst(0, n, r, x, 0x10000, 1, "t.c"); },
        0x003456);
  // Only byte 0, 0x56, survives; bytes 1 and 2 are cleared.
  check("x %= 0x100 unsigned", 0x123456, 0,
        [](Operands x, Operands r, Operands) { return odurnMODLongA_Iconst(0, n, r, x, 0x100, 1, "t.c"); },
        0x000056);
}

}  // namespace

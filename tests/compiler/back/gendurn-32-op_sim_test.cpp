// 24- and 32-bit arithmetic into a destination run on the test simulator:
// + - & | ^ byte by byte, and * / % through the math library, with the
// operands and the destination in the access bank, in another bank, behind
// FSR0, in program memory, in a frame slot, already in the library's
// blocks, and a destination that is the table pointer itself. Expected
// values are C's at the value's width, worked out here.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/copcodes.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/gen_fixture.h"
#include "tests/support/sim/harness.h"

namespace {

enum Place { ACS, BANKED_PLACE, FSR0, ROM, FRAME, ARG_A, ARG_B, TBLPTR, LIBRARY };
const char* const kPlaceNames[] = {"access", "banked", "fsr0", "rom", "frame", "argA", "argB", "tblptr", "library"};

using Sequence = std::function<ocode_t*(const Operand& d, const Operand& a, const Operand& b)>;

struct OpCase {
  std::string name;
  int32_t n;
  uint32_t x, y;
  Place pa, pb, pd;  // pd LIBRARY: the result is read from `result`
  Sequence sequence;
  sym_t* result;  // the library block holding the result
  uint32_t expected;  // with address_of, added to that symbol's address
  bool in_place = false;  // the destination starts with x
  const char* address_of = nullptr;
};

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

uint32_t mask(int32_t n) { return static_cast<uint32_t>((uint64_t{1} << (8 * n)) - 1); }

int64_t as_signed(uint32_t v, int32_t n) {
  const uint32_t u = v & mask(n);
  return (u >> (8 * n - 1)) ? static_cast<int64_t>(u) - (int64_t{1} << (8 * n)) : static_cast<int64_t>(u);
}

class LongOpRun : public Gen {
 protected:
  void run(const std::vector<OpCase>& cases) {
    constexpr size_t kPerProgram = 90;
    for (size_t first = 0; first < cases.size(); first += kPerProgram)
      run_program(std::vector<OpCase>(cases.begin() + first, cases.begin() + std::min(cases.size(), first + kPerProgram)));
  }

 private:
  // The operand's location, after code that puts value v there. Role 'x',
  // 'y' or 'd' names its homes.
  Operand place(const OpCase& c, Place p, char role, uint32_t v, const std::string& tag, std::string& code,
                     std::string& rom) {
    const std::string r(1, role);
    auto store = [&](const std::string& home, int32_t at = 0) {
      for (int32_t i = 0; i < c.n; ++i)
        code += "        movlw " + hex(v >> (8 * i) & 0xFF) + "\n        movff WREG, " + home + "+" +
                std::to_string(at + i) + "\n";
    };
    switch (p) {
      case ACS: store("a_" + r); return Operand::access(sym(("a_" + r).c_str()));
      case BANKED_PLACE: store("b_" + r); return Operand::banked(sym(("b_" + r).c_str()));
      case FSR0:
        store("p_" + r);
        code += "        lfsr 0, p_" + r + "\n";
        return Operand::fsr0();
      case ROM: {
        const std::string name = tag + r;
        rom += name + " data " + hex(v & 0xFFFF) + ", " + hex(v >> 16) + "\n";
        roms_.insert(name);
        code += text_.render(odurnLoadAddressF(3, ram(TBLPTRLsym), sym(name.c_str()), 0, 1, "t.c"), tag + r);
        return Operand::tblptr();
      }
      case FRAME: {
        // x at slot 0, y at slot 4 of a frame at `fr`.
        const int32_t slot = role == 'x' ? 0 : 4;
        store("fr", slot);
        code += "        lfsr 2, fr\n";
        return Operand::slot(slot);
      }
      case ARG_A: store(odurnMathArgA(c.n)->name); return Operand::access(odurnMathArgA(c.n));
      case ARG_B: store(odurnMathArgB(c.n)->name); return Operand::access(odurnMathArgB(c.n));
      case TBLPTR: return Operand::access(TBLPTRLsym);
      case LIBRARY: return Operand();
    }
    return Operand();
  }

  // Where the result is copied from after the sequence; empty when it is
  // read from program memory after the run.
  static std::string result_home(const OpCase& c) {
    switch (c.pd) {
      case ACS: return "a_d";
      case BANKED_PLACE: return "b_d";
      case FSR0: return "p_d";
      case TBLPTR: return "TBLPTRL";
      case LIBRARY: return c.result->name;
      default: return "";
    }
  }

  void run_program(const std::vector<OpCase>& cases) {
    text_ = AsmText();
    roms_.clear();
    std::string code, results, rom;
    std::vector<std::pair<std::string, const OpCase*>> reads;
    int slots = 0;
    for (size_t k = 0; k < cases.size(); ++k) {
      const OpCase& c = cases[k];
      const std::string tag = "q" + std::to_string(k);
      // The destination first: a program-memory operand sets TBLPTR last.
      const Operand d = place(c, c.pd, 'd', c.in_place ? c.x : 0xA5A5A5A5u, tag, code, rom);
      const Operand b = place(c, c.pb, 'y', c.y, tag, code, rom);
      const Operand a = place(c, c.pa, 'x', c.x, tag, code, rom);
      code += "        movlb 0x0F\n";
      code += text_.render(c.sequence(d, a, b), tag + "s");
      const std::string home = result_home(c);
      const std::string r = "r" + std::to_string(k);
      if (home.empty()) {
        reads.push_back({tag + "d", &c});
      } else {
        for (int32_t i = 0; i < c.n; ++i)
          code += "        movff " + home + "+" + std::to_string(i) + ", " + r + "+" + std::to_string(i) + "\n";
        // A bank holds 64 results.
        if (slots % 64 == 0) results += "results" + std::to_string(slots / 64) + " udata\n";
        ++slots;
        results += r + " res 4\n";
        reads.push_back({r, &c});
      }
    }
    std::set<std::string> externs = text_.names();
    for (const char* name : {"WREG", "FSR2L", "FSR2H", "TBLPTRL"}) externs.insert(name);
    for (const OpCase& c : cases) {
      for (sym_t* block : {odurnMathArgA(c.n), odurnMathArgB(c.n)}) externs.insert(block->name);
      if (c.result) externs.insert(c.result->name);
    }
    for (const OpCase& c : cases)
      if (c.address_of) externs.erase(c.address_of);
    for (const char* own : {"a_x", "a_y", "a_d", "b_x", "b_y", "b_d", "p_x", "p_y", "p_d", "fr", "fsave"}) externs.erase(own);
    for (const std::string& name : roms_) externs.erase(name);
    std::string source = "        processor durnx\n";
    for (const std::string& name : externs) source += "        extern " + name + "\n";
    for (const std::string& name : roms_) source += "        global " + name + "\n";
    source += "        global main, fr\nacsvars udata_acs\na_x res 4\na_y res 4\na_d res 4\n"
              "bankvars udata\nb_x res 4\nb_y res 4\nb_d res 4\np_x res 4\np_y res 4\np_d res 4\nfr res 8\n"
              "fsave res 2\n" +
              results + "romvals code\n" + rom + "progcode code\nmain\n"
              "        movff FSR2L, fsave\n        movff FSR2H, fsave+1\n" + code +
              "        movff fsave, FSR2L\n        movff fsave+1, FSR2H\n        return 0\n        end\n";
    sim::Harness harness;
    ASSERT_TRUE(harness.build({{"op.asm", source}})) << harness.error() << source;
    sim::RunResult result = harness.run();
    ASSERT_TRUE(result.reachedStop()) << result.report;
    for (const auto& [name, c] : reads) {
      uint64_t got = 0;
      ASSERT_TRUE(harness.read(name, c->n, got)) << name;
      uint32_t expected = c->expected;
      if (c->address_of) {
        sim::SymbolPlace target;
        std::string error;
        ASSERT_TRUE(harness.program().find(c->address_of, target, error)) << error;
        expected += target.address;
      }
      EXPECT_EQ(got, expected & mask(c->n))
          << c->name << " at " << 8 * c->n << " bits, " << kPlaceNames[c->pd] << " = " << kPlaceNames[c->pa] << " op "
          << kPlaceNames[c->pb] << ": " << hex(c->x) << ", " << hex(c->y);
    }
  }

  AsmText text_;
  std::set<std::string> roms_;
};

struct Binary {
  const char* name;
  int32_t cop;  // -1: subtraction
  uint32_t (*apply)(uint32_t, uint32_t);
};

const Binary kByteWise[] = {
    {"+", B_ADD, [](uint32_t x, uint32_t y) { return x + y; }},
    {"-", -1, [](uint32_t x, uint32_t y) { return x - y; }},
    {"&", B_AND, [](uint32_t x, uint32_t y) { return x & y; }},
    {"|", B_OR, [](uint32_t x, uint32_t y) { return x | y; }},
    {"^", B_XOR, [](uint32_t x, uint32_t y) { return x ^ y; }},
};

// Operand pairs: carries and borrows through every byte, both signs each
// side, the sign boundaries.
const std::pair<uint32_t, uint32_t> kPairs[] = {
    {0x00FFFFFF, 1},          {0xFFFFFFFF, 1},          {0, 1},
    {0x7FFFFF, 0x800000},     {0x80000000, 0x7FFFFFFF}, {0x12345678, 0xFEDCBA98},
    {0xFF00FF00, 0x00FF00FF}, {0x800001, 0xFFFFFFFE},
};

// Destination, first and second operand: every place each may take, no two
// through the same pointer.
const Place kPlaces[][3] = {
    {ACS, ACS, ACS},   {BANKED_PLACE, BANKED_PLACE, BANKED_PLACE}, {ACS, FSR0, BANKED_PLACE},
    {BANKED_PLACE, ACS, FSR0}, {FSR0, ROM, ACS}, {ROM, BANKED_PLACE, FSR0}, {BANKED_PLACE, ROM, ACS},
    {ACS, BANKED_PLACE, ROM},
};

TEST_F(LongOpRun, ByteWiseOperationsIntoADestination) {
  std::vector<OpCase> cases;
  for (int32_t n : {3, 4}) {
    for (const Binary& op : kByteWise) {
      const int32_t cop = op.cop;
      Sequence sequence = [cop, n](const Operand& d, const Operand& a, const Operand& b) {
        return cop < 0 ? odurnSUBLong(n, d, a, b, 1, "t.c")
                       : odurncopLong(cop, n, d, a, b, 1, "t.c");
      };
      for (const auto& places : kPlaces) {
        for (const auto& [x, y] : kPairs) {
          // Every pair in the first places, two elsewhere.
          if (&places != &kPlaces[0] && x != 0x00FFFFFF && x != 0x800001) continue;
          cases.push_back({op.name, n, x, y, places[1], places[2], places[0], sequence, nullptr, op.apply(x, y)});
        }
      }
      // A result that becomes the table pointer, read through it too.
      if (n == 3) {
        for (const auto& [x, y] : kPairs) {
          cases.push_back({op.name, n, x, y, ROM, ACS, TBLPTR, sequence, nullptr, op.apply(x, y)});
          cases.push_back({op.name, n, x, y, BANKED_PLACE, ROM, TBLPTR, sequence, nullptr, op.apply(x, y)});
        }
      }
    }
  }
  run(cases);
}

TEST_F(LongOpRun, MultiplicationDivisionAndRemainder) {
  // All sign pairs, powers of two either way, 1, -1, 10 and the extremes;
  // no division by 0 and no most negative value divided by -1.
  const std::pair<int32_t, int32_t> pairs[] = {
      {7, 2},       {-7, 2},      {7, -2},       {-7, -2},     {1000003, 16}, {-1000003, 16}, {1000003, -16},
      {-1000003, -16}, {123456, 1}, {123456, -1}, {-123456, 10}, {8388607, 10}, {-8388608, 7}, {5, 8388607},
      {-5, -3},     {0, -9},
  };
  struct Library {
    const char* name;
    int kind;  // 0 *, 1 /, 2 %
  };
  const Library ops[] = {{"*", 0}, {"/", 1}, {"%", 2}};
  std::vector<OpCase> cases;
  for (int32_t n : {3, 4}) {
    for (const Library& op : ops) {
      for (uint8_t is_signed : {0, 1}) {
        if (op.kind == 0 && !is_signed) continue;  // the low bytes of a product carry no sign
        const int kind = op.kind;
        Sequence sequence = [kind, is_signed, n](const Operand&, const Operand& a, const Operand& b) {
          if (kind == 0) return odurnMULLong(n, a, b, 1, "t.c");
          if (kind == 1) return odurnDIVLong(is_signed, n, a, b, 1, "t.c");
          return odurnMODLong(is_signed, n, a, b, 1, "t.c");
        };
        sym_t* result = kind == 0 ? odurnMathProduct(n) : kind == 1 ? odurnMathArgA(n) : odurnMathRemainder(n);
        const Place places[][2] = {{BANKED_PLACE, ACS}, {FSR0, ROM},   {ROM, FRAME},  {FRAME, FSR0},
                                   {ARG_A, ACS},        {ARG_B, ARG_A}, {ACS, ARG_A}, {ARG_B, BANKED_PLACE}};
        for (const auto& p : places) {
          for (const auto& [sx, sy] : pairs) {
            // Every pair in the first places; elsewhere a negative divisor
            // and a negative dividend.
            const bool sample = (sx == 7 && sy == -2) || (sx == -1000003 && sy == 16);
            if (&p != &places[0] && !sample) continue;
            const uint32_t x = static_cast<uint32_t>(sx) & mask(n), y = static_cast<uint32_t>(sy) & mask(n);
            uint32_t expected;
            if (kind == 0) {
              expected = x * y;
            } else if (is_signed) {
              const int64_t qx = as_signed(x, n), qy = as_signed(y, n);
              expected = static_cast<uint32_t>(kind == 1 ? qx / qy : qx % qy);
            } else {
              expected = kind == 1 ? x / y : x % y;
            }
            cases.push_back({std::string(is_signed ? "signed " : "unsigned ") + op.name, n, x, y, p[0], p[1], LIBRARY,
                             sequence, result, expected});
          }
        }
      }
    }
  }
  run(cases);
}

// Constants of every kind and negation, on the destination's own place.
TEST_F(LongOpRun, ConstantsAndNegationInPlace) {
  struct Constant {
    gcnst_t c;
    uint32_t expected;
    const char* address_of;
    bool four_bytes_only;
  };
  auto address = [&](const char* name, int32_t offset) {
    gcnst_t c{GCNST_ADDRESS, {0}, offset};
    c.sym = sym(name);
    return Constant{c, static_cast<uint32_t>(offset), name, false};
  };
  // Floats in the target layout: exponent, sign, fraction.
  const Constant constants[] = {
      {{GCNST_INT, {0x12FF0080}, 0}, 0x12FF0080, nullptr, false},
      {{GCNST_INT, {-1}, 0}, 0xFFFFFFFF, nullptr, false},
      {{GCNST_INT, {0}, 0}, 0, nullptr, false},
      {{GCNST_FLOAT, {0x3F800000}, 0}, 0x7F000000, nullptr, true},           // 1.0
      {{GCNST_FLOAT, {static_cast<int32_t>(0xC0200000)}, 0}, 0x80A00000, nullptr, true},  // -2.5
      {{GCNST_FLOAT, {0x3DCCCCCD}, 0}, 0x7B4CCCCD, nullptr, true},           // 0.1
      address("fr", 2),
      address("main", 0),
  };
  std::vector<OpCase> cases;
  for (int32_t n : {3, 4}) {
    for (Place p : {ACS, BANKED_PLACE, FSR0, ROM}) {
      for (const Constant& k : constants) {
        if (k.four_bytes_only && n != 4) continue;
        const gcnst_t c = k.c;
        Sequence store = [n, c](const Operand& d, const Operand&, const Operand&) {
          return odurnMOVLong_Gconst(n, d, c, 1, "t.c");
        };
        cases.push_back({"= constant", n, 0, 0, LIBRARY, LIBRARY, p, store, nullptr, k.expected, false, k.address_of});
        // Four bytes into the access bank, which needs no bank selection.
        if (n == 4 && p == ACS) {
          Sequence load = [c](const Operand& d, const Operand&, const Operand&) {
            return odurnLoadLiteral32(d, c, 1, "t.c");
          };
          cases.push_back({"= 32-bit constant", n, 0, 0, LIBRARY, LIBRARY, p, load, nullptr, k.expected, false,
                           k.address_of});
        }
      }
      Sequence negate = [n](const Operand& d, const Operand&, const Operand&) {
        return odurnNegateLong(n, d, 1, "t.c");
      };
      const uint32_t most_negative = 1u << (8 * n - 1);
      for (uint32_t x : {most_negative, 1u, 0u, 0x00FFFF01u, mask(n)})
        cases.push_back({"negation", n, x, 0, LIBRARY, LIBRARY, p, negate, nullptr, 0u - x, true});
    }
  }
  run(cases);
}

}  // namespace

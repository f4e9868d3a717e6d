// A record seen as its nonterminal: the operand the row makes of it, and
// which words of $$ a place sets.
#include <gtest/gtest.h>

#include "compiler/select/value.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

using Where = Operand::Where;

class Values : public Rules {};

TEST_F(Values, TheRowSaysWhereTheRecordsBytesLie) {
  sym_t* x = sym("x");
  const struct {
    const char* name;
    int nt;
    attrib_t record;
    Where where;
    sym_t* sym;
    int32_t off;
    uint32_t width;
  } cases[] = {
      {"access static", v8ram8_NT, at(x, 2), Where::Access, x, 2, 1},
      {"static in any bank", v16ram16_NT, at(x, 1), Where::Banked, x, 1, 2},
      {"far program memory", v24rom24_NT, at(x), Where::Rom, x, 0, 3},
      {"frame slot", v8stk_NT, at(nullptr, 5), Where::Frame, nullptr, 5, 1},
      // The base slot is the slot at offset 0, whatever the record says.
      {"frame base", v8stk0_NT, at(nullptr, 5), Where::Frame0, nullptr, 0, 1},
      {"aggregate in any bank", vXram16_NT, at(x, 0, 7), Where::Banked, x, 0, 7},
      // A structure at FSR0 carries its member's offset; an aggregate there
      // only its size.
      {"member at FSR0", rvstructfsr0_NT, at(nullptr, 3), Where::Fsr0, nullptr, 3, 0},
      {"aggregate at FSR0", rvXfsr0_NT, at(nullptr, 3, 6), Where::Fsr0, nullptr, 0, 6},
      {"program memory at TBLPTR", rv16tblptr_NT, at(x, 3), Where::Tblptr, nullptr, 0, 2},
      {"math register", aarg16_NT, at(x, 3), Where::Access, AARGB1sym, 0, 2},
      {"W", wreg_NT, at(x), Where::W, nullptr, 0, 1},
      {"W beside a zero byte", wregZE_NT, at(x), Where::WZero, nullptr, 0, 2},
  };
  for (auto c : cases) {
    const Operand op = Value(c.record, c.nt).operand();
    EXPECT_EQ(op.where(), c.where) << c.name;
    EXPECT_EQ(op.sym(), c.sym) << c.name;
    EXPECT_EQ(op.off(), c.off) << c.name;
    EXPECT_EQ(op.size(), c.width) << c.name;
  }
}

TEST_F(Values, ConstantsByTheirWord) {
  attrib_t r{};
  r.ICNST.value = 0x1234;
  r.GCNST = addressConstant(sym("s"), 2);
  const Operand i = Value(r, icnst_NT).operand();
  EXPECT_EQ(i.constant().kind, GCNST_INT);
  EXPECT_EQ(i.constant().value, 0x1234);
  const Operand g = Value(r, gcnst_NT).operand();
  EXPECT_EQ(g.constant().kind, GCNST_ADDRESS);
  EXPECT_EQ(g.constant().offset, 2);
}

// $$ takes the words its row carries from a place it can name, and keeps
// them when it cannot: a frame value names no symbol, an access-bank value
// no slot, a fixed register only itself.
TEST_F(Values, HoldsSetsOnlyTheWordsOfThePlacesItCanName) {
  sym_t* x = sym("x");
  sym_t* old = sym("old");
  const struct {
    const char* name;
    int nt;
    Operand place;
    bool named;
    sym_t* sym;
    int32_t off;
  } cases[] = {
      {"access static", v8ram8_NT, Operand::access(x, 4), true, x, 4},
      {"any bank names an access static", v16ram16_NT, Operand::access(x, 4), true, x, 4},
      {"access bank cannot name a banked one", v8ram8_NT, Operand::banked(x, 4), false, old, 9},
      {"frame slot", v8stk_NT, Operand::frame(6), true, old, 6},
      {"frame slot cannot name a static", v8stk_NT, Operand::access(x), false, old, 9},
      {"the math register itself", aarg16_NT, Operand::access(AARGB1sym), true, AARGB1sym, 0},
      {"another register", aarg16_NT, Operand::access(BARGB1sym), false, old, 9},
  };
  for (const auto& c : cases) {
    attrib_t r = at(old, 9);
    const Value v(r, c.nt);
    EXPECT_EQ(v.canName(c.place), c.named) << c.name;
    v.holds(c.place);
    EXPECT_EQ(r.LOC.sym, c.sym) << c.name;
    EXPECT_EQ(r.LOC.offset, c.off) << c.name;
  }
}

}  // namespace

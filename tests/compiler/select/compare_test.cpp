// 16-, 24- and 32-bit compares: the worked examples' code on records set by
// hand, the order in which the kids' code runs, the labellers' prices where
// the tables make twins differ, and the guarded short forms refusing a
// constant their guard excludes.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class Compare : public Rules {
 protected:
  // A constant leaf of the compare's right side.
  static pcodell_t* constant(int32_t opcode, uint32_t c) {
    pcodell_t* k = node(opcode);
    k->data.expr.cnst.value.value.set_int32(static_cast<int32_t>(c));
    return k;
  }
  // A compare node op(?, constant): only its constant kid is read.
  pcodell_t* compareWith(int32_t op, int32_t cnst, uint32_t c) {
    return tree(node(op, node(I_NOP), constant(cnst, c)));
  }
  static attrib_t general(int32_t value) {
    attrib_t a{};
    a.GCNST.kind = GCNST_INT;
    a.GCNST.value = value;
    return a;
  }
  static attrib_t address(sym_t* s) {
    attrib_t a{};
    a.GCNST.kind = GCNST_ADDRESS;
    a.GCNST.sym = s;
    return a;
  }
  static attrib_t integer(int32_t value) {
    attrib_t a{};
    a.ICNST.value = value;
    return a;
  }
  // A compare node over kids that already carry their derivations,
  // labelled by its own labeller; a constant kid is labelled by the matcher.
  static pcodell_t* labelled(pcodell_t* p, void (*labeller)(pcodell_t*)) {
    if (!RIGHT_CHILD(p)->state) _label(RIGHT_CHILD(p));
    p->state = static_cast<brg_state_t*>(calloc(1, sizeof(brg_state_t)));
    for (int k = 1; k <= brg_nt_count; ++k) p->state->cost[k] = 32767;
    labeller(p);
    return p;
  }
};

// A worked example: the rule, its node and its leaves' records.
struct Example {
  int rule;
  pcodell_t* node;
  attrib_t first, second;
  std::vector<std::string> code;
};

// Signed x < 0 for a banked x: the sign bit of its top byte alone.
TEST_F(Compare, SignTestsReadTheTopByteAlone) {
  sym_t* x = sym("x");
  const Example examples[] = {
      {1742, compareWith(I_LT16S, I_CNST16, 0), at(x), {}, {"movlb high(x)", "movlw 128", "andwf x+1, 0, 1"}},
      {1860, compareWith(I_LT24S, I_CNST24, 0), at(x), {}, {"movlb high(x)", "movlw 128", "andwf x+2, 0, 1"}},
      {1987, compareWith(I_LT32S, I_CNST32, 0), at(x), {}, {"movlb high(x)", "movlw 128", "andwf x+3, 0, 1"}},
  };
  for (const Example& ex : examples)
    EXPECT_EQ(listing(run(ex.rule, ex.node, {}, {ex.first}).ilist), ex.code) << ex.rule;
}

TEST_F(Compare, SixteenBitExamplesLayOutTheirOwnCode) {
  sym_t* x = sym("x");
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* c = sym("c");
  sym_t* u = sym("u");
  const Example examples[] = {
      // x < 5 in the access bank: 5 is not negative, so differing signs
      // mean x is the less.
      {1738, tree(node(I_LT16S)), at(x), general(5),
       {"movf x+1, 0, 0", "xorlw 0", "btfbc WREG, 7, 0, 3", "bcf STATUS, 0, 0", "bra 5", "movlw 5", "subwf x, 0, 0",
        "movlw 0", "subwfb x+1, 0, 0"}},
      // a < b, both in the access bank: RLCF takes b's sign into C.
      {1733, tree(node(I_LT16S)), at(a), at(b),
       {"movf a+1, 0, 0", "xorwf b+1, 0, 0", "btfbc WREG, 7, 0, 3", "rlcf b+1, 0, 0", "bra 5", "movf b, 0, 0",
        "subwf a, 0, 0", "movf b+1, 0, 0", "subwfb a+1, 0, 0"}},
      // Two banked values: a bank selection before each switch counts in
      // the BRA's distance.
      {1737, tree(node(I_LT16S)), at(a), at(b),
       {"movlb high(a)", "movf a+1, 0, 1", "movlb high(b)", "xorwf b+1, 0, 1", "btfbc WREG, 7, 0, 3",
        "rlcf b+1, 0, 1", "bra 8", "movf b, 0, 1", "movlb high(a)", "subwf a, 0, 1", "movlb high(b)",
        "movf b+1, 0, 1", "movlb high(a)", "subwfb a+1, 0, 1"}},
      // A banked x == 0xFFFF, == 0, == 0x1200.
      {1773, compareWith(I_EQ16, I_CNST16, 0xFFFF), at(x), {},
       {"movlb high(x)", "comf x, 0, 1", "bnz 2", "comf x+1, 0, 1"}},
      {1774, compareWith(I_EQ16, I_CNST16, 0), at(x), {}, {"movlb high(x)", "movf x, 0, 1", "bnz 2", "movf x+1, 0, 1"}},
      {1774, compareWith(I_EQ16, I_CNST16, 0x1200), at(x), {},
       {"movlb high(x)", "movf x, 0, 1", "bnz 3", "movlw 18", "xorwf x+1, 0, 1"}},
      // Through FSR0: up to the high byte and back.
      {1777, compareWith(I_EQ16, I_CNST16, 0x1234), {}, {},
       {"movlw 52", "xorwf POSTINC0, 0, 0", "bnz 3", "movlw 18", "xorwf POSTDEC0, 0, 0"}},
      // A banked unsigned char c < an unsigned int u in the access bank.
      {1731, tree(node(I_LT16U, node(I_C8TO16U))), at(c), at(u),
       {"movlb high(c)", "movf u, 0, 0", "subwf c, 0, 1", "movlw 0", "subfwb u+1, 0, 0"}},
      // The frame slot at FSR2 == x in the access bank: FSR2 ends where it
      // started on both ways out.
      {1768, tree(node(I_EQ16)), at(nullptr, 0), at(x),
       {"movf x, 0, 0", "xorwf INDF2, 0, 0", "bnz 4", "movf x+1, 0, 0", "movf POSTINC2, 1, 0",
        "xorwf POSTDEC2, 0, 0"}},
      // Two banked values: the one rule that selects each byte's own bank.
      {1764, tree(node(I_EQ16)), at(a), at(b),
       {"movlb high(b)", "movf b, 0, 1", "movlb high(a)", "xorwf a, 0, 1", "bnz 5", "movlb high(b+1)",
        "movf b+1, 0, 1", "movlb high(a+1)", "xorwf a+1, 0, 1"}},
  };
  for (const Example& ex : examples)
    EXPECT_EQ(listing(run(ex.rule, ex.node, {}, {ex.first, ex.second}).ilist), ex.code) << ex.rule;
}

TEST_F(Compare, WiderExamplesAppendTheBackEndsSequence) {
  sym_t* x = sym("x");
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* p = sym("p");
  sym_t* obj = sym("obj");
  const Lines zeroTest32 = {"movf x, 0, 0", "bnz L", "movf x+1, 0, 0", "bnz L", "movf x+2, 0, 0", "bnz L",
                            "movf x+3, 0, 0", "L:"};
  Lines ones32;
  for (int i = 0; i < 4; ++i) {
    ones32.push_back("setf WREG, 0");
    ones32.push_back(i ? "xorwf x+" + std::to_string(i) + ", 0, 0" : "xorwf x, 0, 0");
    if (i < 3) ones32.push_back("bnz L");
  }
  ones32.push_back("L:");
  const Example examples[] = {
      // Unsigned a < b in the access bank: a label nothing branches to.
      {1817, tree(node(I_LT24U)), at(a), at(b),
       {"movf b, 0, 0", "subwf a, 0, 0", "movf b+1, 0, 0", "subwfb a+1, 0, 0", "movf b+2, 0, 0", "subwfb a+2, 0, 0",
        "L:"}},
      // 0x123456 > x is x < 0x123456.
      {1878, tree(node(I_GT24U)), integer(0x123456), at(x),
       {"movlw 86", "subwf x, 0, 0", "movlw 52", "subwfb x+1, 0, 0", "movlw 18", "subwfb x+2, 0, 0", "L:"}},
      // Signed x < -2: with differing signs x is not negative, so not less.
      {1854, tree(node(I_LT24S)), at(x), integer(-2),
       {"movf x+2, 0, 0", "xorlw 255", "btfbc WREG, 7, 0, 3", "bsf STATUS, 0, 0", "bra L", "movlw 254",
        "subwf x, 0, 0", "movlw 255", "subwfb x+1, 0, 0", "movlw 255", "subwfb x+2, 0, 0", "L:"}},
      // Through FSR0: the top byte by PLUSW0 without moving FSR0.
      {1851, tree(node(I_LT24S)), {}, at(b),
       {"movlw 2", "movf PLUSW0, 0, 0", "xorwf b+2, 0, 0", "btfbc WREG, 7, 0, 3", "rlcf b+2, 0, 0", "bra L",
        "movf b, 0, 0", "subwf POSTINC0, 0, 0", "movf b+1, 0, 0", "subwfb POSTINC0, 0, 0", "movf b+2, 0, 0",
        "subwfb POSTINC0, 0, 0", "L:"}},
      {1925, tree(node(I_EQ24)), at(x), general(0x10000),
       {"movf x, 0, 0", "bnz L", "movf x+1, 0, 0", "bnz L", "movlw 1", "xorwf x+2, 0, 0", "L:"}},
      // A far pointer in banked RAM == the address of obj.
      {1927, tree(node(I_EQ24)), at(p), address(obj),
       {"movlw obj", "movlb high(p)", "xorwf p, 0, 1", "bnz L", "movlw high(obj)", "xorwf p+1, 0, 1", "bnz L",
        "movlw upper(obj)", "xorwf p+2, 0, 1", "L:"}},
      {1907, tree(node(I_EQ24)), at(a), at(b),
       {"movlb high(a)", "movf a, 0, 1", "movlb high(b)", "xorwf b, 0, 1", "bnz L", "movlb high(a)",
        "movf a+1, 0, 1", "movlb high(b)", "xorwf b+1, 0, 1", "bnz L", "movlb high(a)", "movf a+2, 0, 1",
        "movlb high(b)", "xorwf b+2, 0, 1", "bnz L", "L:"}},
      {1944, tree(node(I_LT32U)), at(a), at(b),
       {"movf b, 0, 0", "subwf a, 0, 0", "movf b+1, 0, 0", "subwfb a+1, 0, 0", "movf b+2, 0, 0", "subwfb a+2, 0, 0",
        "movf b+3, 0, 0", "subwfb a+3, 0, 0", "L:"}},
      // 0x12345678 < x: subtract-from, the carry set before the low byte.
      {1966, tree(node(I_LT32U)), integer(0x12345678), at(x),
       {"movlw 120", "bsf STATUS, 0, 0", "subfwb x, 0, 0", "movlw 86", "subfwb x+1, 0, 0", "movlw 52",
        "subfwb x+2, 0, 0", "movlw 18", "subfwb x+3, 0, 0", "L:"}},
      {2052, tree(node(I_EQ32)), at(x), general(0), zeroTest32},
      {2052, tree(node(I_EQ32)), at(x), general(-1), ones32},
      // An address has no fourth byte: that byte of p is tested against 0.
      {2054, tree(node(I_EQ32)), at(p), address(obj),
       {"movlw obj", "movlb high(p)", "xorwf p, 0, 1", "bnz L", "movlw high(obj)", "xorwf p+1, 0, 1", "bnz L",
        "movlw upper(obj)", "xorwf p+2, 0, 1", "bnz L", "movf p+3, 0, 1", "L:"}},
      {2055, tree(node(I_EQ32)), {}, general(0x01020304),
       {"movlw 4", "xorwf POSTINC0, 0, 0", "bnz L", "movlw 3", "xorwf POSTINC0, 0, 0", "bnz L", "movlw 2",
        "xorwf POSTINC0, 0, 0", "bnz L", "movlw 1", "xorwf POSTINC0, 0, 0", "L:"}},
      // Signed a < b, both banked, in full.
      {1973, tree(node(I_LT32S)), at(a), at(b),
       {"movlb high(a)", "movf a+3, 0, 1", "movlb high(b)", "xorwf b+3, 0, 1", "btfbc WREG, 7, 0, 3",
        "rlcf b+3, 0, 1", "bra L", "movlb high(b)", "movf b, 0, 1", "movlb high(a)", "subwf a, 0, 1",
        "movlb high(b)", "movf b+1, 0, 1", "movlb high(a)", "subwfb a+1, 0, 1", "movlb high(b)", "movf b+2, 0, 1",
        "movlb high(a)", "subwfb a+2, 0, 1", "movlb high(b)", "movf b+3, 0, 1", "movlb high(a)", "subwfb a+3, 0, 1",
        "L:"}},
  };
  for (const Example& ex : examples)
    EXPECT_EQ(withOwnLabel(run(ex.rule, ex.node, {}, {ex.first, ex.second}).ilist), ex.code) << ex.rule;
}

// The kids' code runs in the tables' order: a constant's first, a value
// in W, in a fixed register or behind FSR0 last; the 16-bit equalities
// with a general constant and rule 1771 put the other value's first.
TEST_F(Compare, KidsCodeRunsInTheTablesOrder) {
  const struct {
    int rule;
    int32_t op;
    bool rightFirst;
  } cases[] = {
      {1725, I_LT16U, true},  {1727, I_LT16U, false}, {1735, I_LT16S, false}, {1765, I_EQ16, false},
      {1771, I_EQ16, true},   {1772, I_EQ16, false},  {1778, I_EQ16, true},   {1821, I_LT24U, true},
      {1825, I_LT24U, true},  {1833, I_LT24U, true},  {1838, I_LT24U, false}, {1925, I_EQ24, true},
      {1920, I_EQ24, false},  {1952, I_LT32U, true},  {1953, I_LT32U, false}, {2009, I_GT32U, true},
  };
  for (const auto& c : cases) {
    attrib_t left = at(sym("l")), right = at(sym("r"));
    left.ilist = objLabel(sym_temp_label(1, "t.c"), 1, "t.c");
    right.ilist = objLabel(sym_temp_label(2, "t.c"), 2, "t.c");
    const std::string first = render(left.ilist).at(0), second = render(right.ilist).at(0);
    const Lines code = render(run(c.rule, tree(node(c.op)), {}, {left, right}).ilist);
    ASSERT_GE(code.size(), 2u) << c.rule;
    EXPECT_EQ(code[0], c.rightFirst ? second : first) << c.rule;
    EXPECT_EQ(code[1], c.rightFirst ? first : second) << c.rule;
  }
}

// The sign tests and the all-ones test chosen at their penalty for a
// constant their guard excludes emit nothing and end the compilation.
TEST_F(Compare, ShortFormsChosenForAnotherConstantEmitNothingAndFail) {
  const struct {
    int rule;
    int32_t op, cnst;
    uint32_t k;
  } cases[] = {
      {1742, I_LT16S, I_CNST16, 5},
      {1773, I_EQ16, I_CNST16, 0xFFFE},
      {1860, I_LT24S, I_CNST24, 1},
      {1987, I_LT32S, I_CNST32, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    pcodell_t* p = compareWith(c.op, c.cnst, c.k);
    const std::vector<unsigned> numbers = posted([&] { run(c.rule, p, {}, {at(sym("x"))}); });
    EXPECT_THAT(numbers, ::testing::ElementsAre(100u)) << c.rule;
    EXPECT_EQ(s_attrib_stack[0].ilist, nullptr) << c.rule;
  }
}

// Prices that hang on the constant, and twins that the tables price apart.
TEST_F(Compare, LabellersPriceAsTheTablesGive) {
  const struct {
    const char* what;
    int32_t op;
    void (*labeller)(pcodell_t*);
    int leftNt;
    int32_t cnst;  // the right kid: a constant operator, or 0 for a value
    uint32_t k;
    int rightNt;
    int nt, rule, cost;  // what the node derives, leaves at cost 3 each
  } cases[] = {
      {"x < 0", I_LT16S, _label_I_LT16S, v16ram16_NT, I_CNST16, 0, 0, bnzero_NT, 1742, 5},
      {"x < 5 leaves the sign test at its penalty", I_LT16S, _label_I_LT16S, v16ram16_NT, I_CNST16, 5, 0, bnzero_NT,
       1742, 10003},
      {"24-bit x < 0", I_LT24S, _label_I_LT24S, v24ram16_NT, I_CNST24, 0, 0, bnzero_NT, 1860, 5},
      {"32-bit x < 0", I_LT32S, _label_I_LT32S, v32ram16_NT, I_CNST32, 0, 0, bnzero_NT, 1987, 5},
      // 0xFFFF by COMF beats the byte tests' 6.
      {"x == 0xFFFF", I_EQ16, _label_I_EQ16, v16ram16_NT, I_CNST16, 0xFFFF, 0, bzero_NT, 1773, 7},
      {"x == 0", I_EQ16, _label_I_EQ16, v16ram16_NT, I_CNST16, 0, 0, bzero_NT, 1774, 7},
      {"x == 0x1200", I_EQ16, _label_I_EQ16, v16ram16_NT, I_CNST16, 0x1200, 0, bzero_NT, 1774, 8},
      {"x == 0x0012", I_EQ16, _label_I_EQ16, v16ram16_NT, I_CNST16, 0x0012, 0, bzero_NT, 1774, 8},
      {"access x == 0x1200", I_EQ16, _label_I_EQ16, v16ram8_NT, I_CNST16, 0x1200, 0, bzero_NT, 1776, 7},
      {"*p == 0", I_EQ16, _label_I_EQ16, rv16fsr0_NT, I_CNST16, 0, 0, bzero_NT, 1777, 6},
      // An access-bank value against a banked one: < costs 8, > 9; signed
      // < costs 14 one way round and 15 the other.
      {"access < banked", I_LT32U, _label_I_LT32U, v32ram8_NT, 0, 0, v32ram16_NT, bncarry_NT, 1946, 14},
      {"access > banked", I_GT32U, _label_I_GT32U, v32ram8_NT, 0, 0, v32ram16_NT, bncarry_NT, 1990, 15},
      {"signed access < banked", I_LT32S, _label_I_LT32S, v32ram8_NT, 0, 0, v32ram16_NT, bncarry_NT, 1972, 20},
      {"signed banked < access", I_LT32S, _label_I_LT32S, v32ram16_NT, 0, 0, v32ram8_NT, bncarry_NT, 1971, 21},
  };
  for (const auto& c : cases) {
    // An access-bank value is also a value in any bank, at no cost.
    auto leaf = [](int nt) {
      return valueLeaf(nt, 3, nt == v32ram8_NT ? _closure_v32ram8 : nt == v16ram8_NT ? _closure_v16ram8 : nullptr);
    };
    pcodell_t* right = c.cnst ? node(c.cnst) : leaf(c.rightNt);
    if (c.cnst) right->data.expr.cnst.value.value.set_int32(static_cast<int32_t>(c.k));
    pcodell_t* p = labelled(tree(node(c.op, leaf(c.leftNt), right)), c.labeller);
    EXPECT_EQ(p->state->cost[c.nt], c.cost) << c.what;
    EXPECT_EQ(_rule(p->state, c.nt), c.rule) << c.what;
  }
}

}  // namespace

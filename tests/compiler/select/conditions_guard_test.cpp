// The guarded rules of the conditions: the labellers price them at their
// penalty for a constant or an object they exclude, and a rule chosen at
// its penalty anyway (nothing else derived its nonterminal) emits nothing
// and ends the compilation with message 100.
#include <gmock/gmock.h>

#include "compiler/front/settings.h"
#include "compiler/front/type.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

class ConditionGuards : public Rules {
 protected:
  // A node labelled over stand-ins for its value kids, then given the value
  // leaves and labelled again by its own labeller (the matcher would
  // relabel the leaves).
  pcodell_t* labelOver(pcodell_t* p, pcodell_t*& slot, pcodell_t* leaf, void (*labeller)(pcodell_t*)) {
    pcodell_t* standIn = slot;
    _label(p);
    slot = leaf;
    tree(standIn);
    labeller(p);
    return p;
  }
  // The address leaf of a banked char, volatile or not.
  static pcodell_t* banked(const char* name, bool isVolatile) {
    sym_t* s = sym(name);
    s->data.var.type = type_copy(char_type);
    s->data.var.type->is_volatile = isVolatile;
    pcodell_t* leaf = node(I_IDRAM16);
    leaf->data.expr.sym = s;
    return leaf;
  }
};

TEST_F(ConditionGuards, AMaskedTestTakesItsByteOnlyForAnAndThatClearsTheOtherByte) {
  // The value lies at cost 4; the 16-bit AND itself derives nothing here.
  const struct {
    uint32_t cop;
    uint32_t mask;
    int rule;  // 0: both masked rules at their penalty
  } cases[] = {
      {B_AND, 0x00F0, 1783}, {B_AND, 0xF000, 1784}, {B_AND, 0x0000, 1783},
      {B_AND, 0x1234, 0},    {B_OR, 0x00F0, 0},     {B_XOR, 0xF000, 0},
  };
  for (bool left : {false, true}) {
    for (const auto& c : cases) {
      pcodell_t* k = constantLeaf(I_CNST16, c.mask);
      pcodell_t* andNode = left ? node(I_cop16, k, node(I_NOP)) : node(I_cop16, node(I_NOP), k);
      andNode->data.expr.cop = c.cop;
      pcodell_t* p = tree(node(I_TST16, andNode));
      labelOver(p, left ? andNode->RIGHT_CHILD : andNode->LEFT_CHILD, valueLeaf(v16ram8_NT, 4), _label_I_TST16);
      const int want = c.rule ? c.rule + (left ? 12 : 0) : 0;
      if (want) {
        EXPECT_EQ(p->state->cost[bnzero_NT], 4 + 2) << c.mask << (left ? " left" : " right");
        EXPECT_EQ(_rule(p->state, bnzero_NT), want) << c.mask;
      } else {
        EXPECT_GE(p->state->cost[bnzero_NT], 10000) << c.mask << " cop " << c.cop;
      }
    }
  }
}

TEST_F(ConditionGuards, TheOrChainTakesNoVolatileOperand) {
  for (bool isVolatile : {false, true}) {
    pcodell_t* p = tree(node(I_LOR, node(I_NOP), node(I_TST8, node(I_IND8RAM16, banked("b", isVolatile)))));
    labelOver(p, p->LEFT_CHILD, valueLeaf(lor_wreg_NT, 5), _label_I_LOR);
    EXPECT_EQ(p->state->cost[lor_wreg_NT], isVolatile ? 5 + 10000 : 5 + 2) << isVolatile;
  }
}

TEST_F(ConditionGuards, SignTestsServeOnly0AndTheSingleDecfOnly1) {
  const struct {
    int32_t op;
    int leafNt;
    uint32_t value;
    int nt;
    int rule;
    bool holds;
  } cases[] = {
      {I_LT8S, v8ram8_NT, 0, bcarry_NT, 1680, true},    {I_LT8S, v8ram8_NT, 5, bcarry_NT, 1680, false},
      {I_LT8S, v8ram16_NT, 0, bcarry_NT, 1679, true},   {I_LT8S, v8ram16_NT, 0x80, bcarry_NT, 1679, false},
      {I_LT8S, v8ram16_NT, 0, bnzero_NT, 1683, true},   {I_LT8S, v8ram16_NT, 1, bnzero_NT, 1683, false},
      {I_EQ8, rv8fsr0_NT, 1, bzero_NT, 1705, true},     {I_EQ8, rv8fsr0_NT, 2, bzero_NT, 1705, false},
      {I_EQ8, v8stk_NT, 1, bzero_NT, 1701, true},       {I_EQ8, v8stk_NT, 0x101, bzero_NT, 1701, true},
      {I_EQ8, v8stk_NT, 0, bzero_NT, 1701, false},
  };
  for (const auto& c : cases) {
    pcodell_t* p = tree(node(c.op, node(I_NOP), constantLeaf(I_CNST8, c.value)));
    labelOver(p, p->LEFT_CHILD, valueLeaf(c.leafNt, 3), c.op == I_EQ8 ? _label_I_EQ8 : _label_I_LT8S);
    const int cost = p->state->cost[c.nt];
    if (c.holds) {
      EXPECT_EQ(_rule(p->state, c.nt), c.rule) << c.value;
      EXPECT_LE(cost, 3 + 2) << c.value;
    } else {
      // Another rule wins, or the guarded one stands at its penalty.
      EXPECT_TRUE(_rule(p->state, c.nt) != c.rule || cost >= 10000) << c.rule << " for " << c.value;
    }
  }
}

// Each guarded rule, run for an operand its guard excludes: no code, and
// message 100.
TEST_F(ConditionGuards, AGuardedRuleChosenForAnExcludedOperandEmitsNothingAndFails) {
  pcodell_t* volatileChain =
      tree(node(I_LOR, node(I_NOP), node(I_TST8, node(I_IND8RAM16, banked("v", true)))));
  const struct {
    int rule;
    pcodell_t* p;
  } cases[] = {
      {1678, volatileChain},
      {1679, tree(node(I_LT8S, node(I_NOP), constantLeaf(I_CNST8, 1)))},
      {1680, tree(node(I_LT8S, node(I_NOP), constantLeaf(I_CNST8, 0xFF)))},
      {1683, tree(node(I_LT8S, node(I_NOP), constantLeaf(I_CNST8, 2)))},
      {1701, tree(node(I_EQ8, node(I_NOP), constantLeaf(I_CNST8, 0)))},
      {1706, tree(node(I_EQ8, constantLeaf(I_CNST8, 2), node(I_NOP)))},
      {1710, tree(node(I_EQ8, constantLeaf(I_CNST8, 0xFF), node(I_NOP)))},
  };
  for (const auto& c : cases) {
    const std::vector<unsigned> numbers = posted([&] { run(c.rule, c.p, {}, {at(sym("x"))}); });
    EXPECT_THAT(numbers, ::testing::ElementsAre(100u)) << c.rule;
    EXPECT_EQ(s_attrib_stack[0].ilist, nullptr) << c.rule;
  }
  for (int rule = 1783; rule <= 1806; ++rule) {
    const bool left = rule >= 1795;
    // 0x1234 clears neither byte; 0x00FF under an OR passes the AND test's
    // byte condition but not its operator.
    for (const auto& [cop, mask] : {std::pair{B_AND, 0x1234u}, std::pair{B_OR, 0x00FFu}, std::pair{B_OR, 0xFF00u}}) {
      pcodell_t* k = constantLeaf(I_CNST16, mask);
      pcodell_t* andNode = left ? node(I_cop16, k, node(I_NOP)) : node(I_cop16, node(I_NOP), k);
      andNode->data.expr.cop = cop;
      pcodell_t* p = tree(node(I_TST16, andNode));
      const std::vector<unsigned> numbers = posted([&] { run(rule, p, {}, {at(sym("x"))}); });
      EXPECT_THAT(numbers, ::testing::ElementsAre(100u)) << rule << " " << mask;
      EXPECT_EQ(s_attrib_stack[0].ilist, nullptr) << rule;
    }
  }
}

}  // namespace

// Statement sequencing, X: I_RIGHT(stmt, X): the statement's code comes
// first, then the value's, and the result lies where the value lies.
#include <gmock/gmock.h>

#include "compiler/back/olayer.h"
#include "tests/compiler/select/select_fixture.h"

namespace {

class Sequence : public Select {
 protected:
  // I_RIGHT(I_NOP, leaf) labelled by its own labeller. The matcher relabels
  // every kid, so the node is labelled over a stand-in first.
  pcodell_t* sequenceOver(pcodell_t* leaf) {
    pcodell_t* standIn = node(I_NOP);
    pcodell_t* p = tree(node(I_RIGHT, node(I_NOP), standIn));
    _label(p);
    p->RIGHT_CHILD = leaf;
    tree(standIn);
    _label_I_RIGHT(p);
    return p;
  }
  ocode_t* label(int32_t line) { return objLabel(sym_temp_label(line, "t.c"), line, "t.c"); }
};

TEST_F(Sequence, StatementsInSequenceKeepTheirOrder) {
  // (L1:, (;, L2:)) as a statement: the first label, then the second.
  pcodell_t* first = labelStatement(1);
  pcodell_t* second = labelStatement(2);
  pcodell_t* inner = node(I_RIGHT, node(I_NOP), second);
  pcodell_t* root = tree(node(I_RIGHT, first, inner));
  ocode_t* code = select(root);
  EXPECT_EQ(render(code), Lines({std::string(first->data.label.sym->name) + ":",
                                 std::string(second->data.label.sym->name) + ":"}));
  // The labels' trees are owned by the sequence now.
  root->LEFT_CHILD = nullptr;
  inner->RIGHT_CHILD = nullptr;
}

TEST_F(Sequence, TheValueIsDerivedAtTheSumOfTheKidsCosts) {
  const struct {
    int nt;
    int rule;
  } cases[] = {{wreg_NT, 16}, {v8stk0_NT, 41}, {icnst_NT, 60}, {gcnst_NT, 61}, {prom24_NT, 67}};
  for (const auto& c : cases) {
    pcodell_t* p = sequenceOver(valueLeaf(c.nt, 7));
    // The empty statement costs nothing.
    EXPECT_EQ(p->state->cost[c.nt], 7) << c.rule;
    EXPECT_EQ(_rule(p->state, c.nt), c.rule);
  }
}

TEST_F(Sequence, AConditionsJoinIsNeverAStatementOfItsOwn) {
  pcodell_t* p = tree(node(I_LEFT, node(I_NOP), node(I_NOP)));
  _label(p);
  for (int k = 1; k <= brg_nt_count; ++k) EXPECT_EQ(p->state->cost[k], 32767) << k;
}

// The action of each rule on records set by hand: the lists joined, then
// the value's words copied, the rest of $$ left as it was.
TEST_F(Sequence, EachRulePassesOnTheWordsOfItsValue) {
  enum : unsigned { SYM = 1, OFFSET = 2, SIZE = 4, ZERO = 8, ICNST = 16, GCNST = 32 };
  const struct {
    int first, last;
    unsigned words;
  } cases[] = {
      {16, 16, 0},           {17, 24, SYM | OFFSET}, {25, 25, SYM | OFFSET | SIZE}, {26, 29, SYM | OFFSET},
      {30, 30, SYM | OFFSET | SIZE}, {31, 34, SYM | OFFSET}, {35, 35, SYM | OFFSET | SIZE},
      {36, 39, SYM | OFFSET}, {40, 40, SYM | OFFSET | SIZE}, {41, 42, ZERO}, {43, 46, OFFSET},
      {47, 47, OFFSET | SIZE}, {48, 51, 0}, {52, 52, SIZE}, {53, 56, 0}, {57, 57, SIZE}, {58, 59, OFFSET},
      {60, 60, ICNST}, {61, 61, GCNST}, {62, 63, SYM | OFFSET}, {64, 64, ZERO}, {65, 65, OFFSET},
      {66, 67, SYM | OFFSET}, {68, 68, 0},
  };
  sym_t* before = sym("before");
  sym_t* value = sym("value");
  int covered = 16;
  for (const auto& c : cases) {
    ASSERT_EQ(c.first, covered);
    covered = c.last + 1;
    for (int rule = c.first; rule <= c.last; ++rule) {
      attrib_t self{};
      self.LOC = {before, 11, 22};
      self.ICNST.value = 33;
      self.GCNST.kind = GCNST_INT;
      self.GCNST.value = 44;
      self.GCNST.offset = 55;
      attrib_t statement{};
      statement.ilist = label(1);
      attrib_t kid{};
      kid.ilist = label(2);
      kid.LOC = {value, 5, 9};
      kid.ICNST.value = 0xffff;
      kid.GCNST.kind = GCNST_ADDRESS;
      kid.GCNST.sym = value;
      kid.GCNST.offset = 3;
      const Lines joined = {render(statement.ilist)[0], render(kid.ilist)[0]};

      s_attrib_stack[0] = self;
      s_attrib_stack[1] = statement;
      s_attrib_stack[2] = kid;
      s_attrib_stack_tos = s_attrib_stack + 1;
      pcodell_t* p = tree(node(I_RIGHT));
      _action_0(rule, p);
      _action_1(rule, p);
      _action_2(rule, p);
      const attrib_t& got = s_attrib_stack[0];

      EXPECT_EQ(render(got.ilist), joined) << rule;
      EXPECT_EQ(got.LOC.sym, c.words & SYM ? value : before) << rule;
      EXPECT_EQ(got.LOC.offset, c.words & ZERO ? 0 : c.words & OFFSET ? 5 : 11) << rule;
      EXPECT_EQ(got.LOC.size, c.words & SIZE ? 9u : 22u) << rule;
      EXPECT_EQ(got.ICNST.value, c.words & ICNST ? 0xffff : 33) << rule;
      if (c.words & GCNST) {
        EXPECT_EQ(got.GCNST.kind, GCNST_ADDRESS);
        EXPECT_EQ(got.GCNST.sym, value);
        EXPECT_EQ(got.GCNST.offset, 3);
      } else {
        EXPECT_EQ(got.GCNST.kind, GCNST_INT) << rule;
        EXPECT_EQ(got.GCNST.value, 44) << rule;
        EXPECT_EQ(got.GCNST.offset, 55) << rule;
      }
      s_attrib_stack_tos = s_attrib_stack;
    }
  }
  EXPECT_EQ(covered, 69);
}

}  // namespace

// The matcher generated from tiny.brg: labelling, the choice of rules, the
// queries and their faults. Every expected cost and rule is worked out from
// the rule costs in tiny.brg.
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "tiny.h"

namespace {

enum { T_CNST = 10, T_REG = 11, T_NEG = 12, T_ADD = 13, T_MOV = 14, T_LOAD = 15, T_ODD = 16, T_EVEN = 17, T_BAD = 18 };

class TinyMatcher : public ::testing::Test {
 protected:
  ~TinyMatcher() override {
    for (TinyNode& n : nodes_) brg_state_free(n.state);
  }

  TinyNode* node(int op, TinyNode* left = nullptr, TinyNode* right = nullptr, int value = 0) {
    nodes_.push_back(TinyNode{op, left, right, value, nullptr});
    return &nodes_.back();
  }
  TinyNode* cnst(int value) { return node(T_CNST, nullptr, nullptr, value); }

  static int rule(const TinyNode* n, int nt) { return _rule(n->state, nt); }
  static int cost(const TinyNode* n, int nt) { return n->state->cost[nt]; }
  // The derivation recorded for nt at the node: its rule and cost.
  static std::pair<int, int> derivation(const TinyNode* n, int nt) { return {rule(n, nt), cost(n, nt)}; }
  using D = std::pair<int, int>;

 private:
  std::deque<TinyNode> nodes_;
};

TEST_F(TinyMatcher, ChoosesTheCheapestCover) {
  TinyNode* index = node(T_ADD, node(T_REG), cnst(4));
  TinyNode* load = node(T_LOAD, index);
  TinyNode* root = node(T_MOV, node(T_REG), load);
  _label(root);
  // reg at the sum: add immediate 0+0+1 beats add 0+2+3; the indexed load
  // 0+0+3 beats a load of that sum 1+4; the move costs 0+3+1.
  EXPECT_EQ(derivation(index, reg_NT), D(5, 1));
  EXPECT_EQ(derivation(load, reg_NT), D(7, 3));
  EXPECT_EQ(derivation(root, stmt_NT), D(8, 4));

  TinyNode* kids[3] = {};
  _kids(load, 7, kids);
  EXPECT_EQ(kids[0], index->left);
  EXPECT_EQ(kids[1], index->right);
  EXPECT_EQ(rule(kids[0], reg_NT), 1);
  EXPECT_EQ(rule(kids[1], con_NT), 2);
}

struct TieCase {
  const char* what;
  int op;
  bool negate;  // under a T_NEG
  int nt;
  int expectedRule;
  int expectedCost;
};

TEST_F(TinyMatcher, EqualCostsKeepTheFirstRecorded) {
  const TieCase cases[] = {
      // T_NEG(T_CNST): rule 10 gives 2+2, rule 11 gives 0+4.
      {"lower rule of one labeller", T_CNST, true, reg_NT, 10, 4},
      // T_ODD: rule 12 records a, whose closure records b by rule 13 at 1
      // before rule 14 offers b at 1.
      {"chain recorded first", T_ODD, false, b_NT, 13, 1},
      // T_EVEN: rule 15 records b at 1 before rule 16's closure offers it.
      {"operator rule recorded first", T_EVEN, false, b_NT, 15, 1},
  };
  for (const TieCase& c : cases) {
    TinyNode* n = c.op == T_CNST ? cnst(3) : node(c.op);
    if (c.negate) n = node(T_NEG, n);
    _label(n);
    EXPECT_EQ(rule(n, c.nt), c.expectedRule) << c.what;
    EXPECT_EQ(cost(n, c.nt), c.expectedCost) << c.what;
  }
}

TEST_F(TinyMatcher, ClosuresRunInFallingRuleOrderAndDepthFirst) {
  TinyNode* n = node(T_LOAD, cnst(1));
  _label(n);
  // e by rule 22 at 3. Its closure tries rule 18 first: r at 4, whose own
  // closure records q by rule 19 at 4, d by 20 at 9 and deep by 21 at 10,
  // all before rule 17 offers q at 4 too.
  EXPECT_EQ(rule(n, e_NT), 22);
  EXPECT_EQ(derivation(n, r_NT), D(18, 4));
  EXPECT_EQ(derivation(n, q_NT), D(19, 4));
  EXPECT_EQ(derivation(n, d_NT), D(20, 9));
  EXPECT_EQ(derivation(n, deep_NT), D(21, 10));
}

TEST_F(TinyMatcher, ClosuresKeepTheCheapestWayAndWhatIsAlreadyCheaper) {
  // T_EVEN: ca by 61 at 1, whose closure offers cb at 1+5 by 65; cx by 62
  // at 2, whose closure offers ca at 2+5 (no: 1 is cheaper), cb by way of
  // ca at 12 (no) and cb by 63 at 2+2 (yes: 4 beats 6).
  TinyNode* even = node(T_EVEN);
  // T_ODD: cx by 66 at 2 alone; its closure tries 64 first (ca at 7, then
  // cb at 12 by 65), then 63 gives cb at 4.
  TinyNode* odd = node(T_ODD);
  for (TinyNode* n : {even, odd}) _label(n);
  EXPECT_EQ(derivation(even, ca_NT), D(61, 1));
  EXPECT_EQ(derivation(even, cx_NT), D(62, 2));
  EXPECT_EQ(derivation(even, cb_NT), D(63, 4));
  EXPECT_EQ(derivation(odd, cx_NT), D(66, 2));
  EXPECT_EQ(derivation(odd, ca_NT), D(64, 7));
  EXPECT_EQ(derivation(odd, cb_NT), D(63, 4));
}

TEST_F(TinyMatcher, APenalisedRuleIsChosenOnlyWhenAlone) {
  TinyNode* zero = cnst(0);
  TinyNode* five = cnst(5);
  _label(zero);
  _label(five);
  // g: the guarded rule 23 at 1 for zero; for five its 10000 loses to the
  // chain from con at 50.
  EXPECT_EQ(derivation(zero, g_NT), D(23, 1));
  EXPECT_EQ(derivation(five, g_NT), D(24, 50));
  // h has only its guarded rule: chosen at the penalty.
  EXPECT_EQ(derivation(five, h_NT), D(25, 10000));
}

TEST_F(TinyMatcher, AnActionWhoseGuardFailsEmitsNothing) {
  TinyAttr stack[2];
  s_attrib_stack_tos = stack + 1;
  tiny_guard_failures.clear();
  tiny_emitted.clear();
  TinyNode* five = cnst(5);
  _action_0_tbl[25](five);
  _action_2_tbl[25](five);
  EXPECT_TRUE(tiny_emitted.empty());
  ASSERT_EQ(tiny_guard_failures.size(), 2u);
  EXPECT_EQ(tiny_guard_failures[0].rule, 25);
  EXPECT_EQ(tiny_guard_failures[0].condition, "tiny_zero(k)");
  EXPECT_EQ(tiny_guard_failures[0].file, "tiny.brg");

  tiny_guard_failures.clear();
  _action_2_tbl[25](cnst(0));
  EXPECT_TRUE(tiny_guard_failures.empty());
  EXPECT_THAT(tiny_emitted, ::testing::ElementsAre("h"));
}

TEST_F(TinyMatcher, ActionsFindTheirRecordsAroundTheStackTop) {
  // $$ is the record below the top, $1 and $2 the records from the top up.
  TinyAttr stack[3];
  s_attrib_stack_tos = stack + 1;
  TinyNode* n = node(T_MOV, node(T_REG), node(T_REG));
  // Each record comes with the nonterminal its node stands for: $$ the
  // left side (stmt), $1 and $2 their leaves' (reg).
  auto seen = [] {
    std::vector<int> nts = tiny_value_nts;
    std::sort(nts.begin(), nts.end());
    tiny_value_nts.clear();
    return nts;
  };
  tiny_value_nts.clear();
  _action_0_tbl[8](n);
  EXPECT_THAT(seen(), ::testing::ElementsAre(reg_NT));
  _action_1_tbl[8](n);
  EXPECT_THAT(seen(), ::testing::ElementsAre(reg_NT, reg_NT));
  _action_2_tbl[8](n);
  EXPECT_THAT(seen(), ::testing::ElementsAre(stmt_NT, reg_NT, reg_NT));
  EXPECT_EQ(stack[1].value, 7);
  EXPECT_EQ(stack[2].value, 8);
  EXPECT_EQ(stack[0].value, 78);
  EXPECT_EQ(_action_1_tbl[9], nullptr);
}

TEST_F(TinyMatcher, ANamedNodeIsTheFirstOfItsOperatorsInThePattern) {
  // neg is the T_NEG on the right in rule 59 and the outer one in rule 60;
  // the nodes' values are their costs there.
  TinyNode* right = node(T_ADD, node(T_REG), node(T_NEG, node(T_REG), nullptr, 7), 1);
  TinyNode* outer = node(T_NEG, node(T_NEG, node(T_REG), nullptr, 9), nullptr, 5);
  for (TinyNode* n : {right, outer}) _label(n);
  EXPECT_EQ(derivation(right, named_NT), D(59, 7));
  EXPECT_EQ(derivation(outer, named_NT), D(60, 5));

  // The actions see the same nodes, and $$ its own node (the value 1 and 5
  // stand for the nodes' positions).
  TinyAttr stack[3];
  s_attrib_stack_tos = stack + 1;
  tiny_positions.clear();
  _action_2_tbl[59](right);
  EXPECT_EQ(stack[0].value, 7);
  _action_2_tbl[60](outer);
  EXPECT_EQ(stack[0].value, 5);
  EXPECT_THAT(tiny_positions, ::testing::ElementsAre(1, 5));
}

TEST_F(TinyMatcher, OneGuardServesTheConstantOnEitherSide) {
  // k is the pattern's T_CNST node wherever it stands: a zero on either
  // side meets the guard (0 + 1); a five leaves both rules at the penalty,
  // where the lower number stays.
  TinyNode* right = node(T_ADD, node(T_REG), cnst(0));
  TinyNode* left = node(T_ADD, cnst(0), node(T_REG));
  TinyNode* five = node(T_ADD, node(T_REG), cnst(5));
  for (TinyNode* n : {right, left, five}) _label(n);
  EXPECT_EQ(derivation(right, zeroadd_NT), D(56, 1));
  EXPECT_EQ(derivation(left, zeroadd_NT), D(57, 1));
  EXPECT_EQ(derivation(five, zeroadd_NT), D(56, 10000));

  // The actions test the same text on their own constant.
  tiny_guard_failures.clear();
  tiny_emitted.clear();
  _action_2_tbl[57](left);
  _action_2_tbl[56](five);
  EXPECT_THAT(tiny_emitted, ::testing::ElementsAre("zero on the left"));
  ASSERT_EQ(tiny_guard_failures.size(), 1u);
  EXPECT_EQ(tiny_guard_failures[0].rule, 56);
  EXPECT_EQ(tiny_guard_failures[0].condition, "tiny_zero(k)");
}

TEST_F(TinyMatcher, AGuardedCostExpressionIsEvaluatedOnlyWhileTheGuardHolds) {
  // Rule 58 costs 100 / k while k is not zero; for zero the penalty stands
  // and the division never runs (the sanitizers would stop it).
  TinyNode* four = cnst(4);
  TinyNode* zero = cnst(0);
  _label(four);
  _label(zero);
  EXPECT_EQ(derivation(four, scaled_NT), D(58, 25));
  EXPECT_EQ(derivation(zero, scaled_NT), D(58, 10000));

  // The failed guard is named by the rule's own message, not its condition.
  TinyAttr stack[2];
  s_attrib_stack_tos = stack + 1;
  tiny_guard_failures.clear();
  tiny_emitted.clear();
  _action_2_tbl[58](zero);
  EXPECT_TRUE(tiny_emitted.empty());
  ASSERT_EQ(tiny_guard_failures.size(), 1u);
  EXPECT_EQ(tiny_guard_failures[0].rule, 58);
  EXPECT_EQ(tiny_guard_failures[0].condition, "k != 0");
  _action_2_tbl[58](four);
  EXPECT_THAT(tiny_emitted, ::testing::ElementsAre("scaled"));
}

TEST_F(TinyMatcher, LeavesWithoutDerivationOrSumsPast32766AreNeverRecorded) {
  TinyNode* neg = node(T_NEG, node(T_REG));
  TinyNode* add = node(T_ADD, cnst(1), cnst(2));
  _label(neg);
  _label(add);
  // x needs `none`, which nothing derives.
  EXPECT_EQ(derivation(neg, x_NT), D(0, 32767));
  // Rule 28 sums to 40000 and stays out; rule 29 gives 20000.
  EXPECT_EQ(derivation(add, sum_NT), D(29, 20000));
}

TEST_F(TinyMatcher, ARuleFieldHoldsItsLastIndex) {
  // three has 3 rules (rule 32 is its index 3), four has 4 (rule 36 is 4).
  TinyNode* odd = node(T_ODD);
  TinyNode* even = node(T_EVEN);
  _label(odd);
  _label(even);
  EXPECT_EQ(rule(odd, three_NT), 32);
  EXPECT_EQ(odd->state->rule.three, 3u);
  EXPECT_EQ(rule(even, four_NT), 36);
  EXPECT_EQ(even->state->rule.four, 4u);
}

TEST_F(TinyMatcher, LabelsATreeDeeperThanTheHostStackAllows) {
  // Each T_NEG adds 2 to reg (rule 10): 16383 of them reach 32766, and one
  // more would reach 32768, which is never recorded.
  std::vector<TinyNode*> chain = {node(T_REG)};
  for (int i = 0; i < 200000; ++i) chain.push_back(node(T_NEG, chain.back()));
  _label(chain.back());
  EXPECT_EQ(cost(chain[16383], reg_NT), 32766);
  EXPECT_EQ(rule(chain[16383], reg_NT), 10);
  EXPECT_EQ(rule(chain[16384], reg_NT), 0);
  EXPECT_EQ(rule(chain.back(), reg_NT), 0);
}

TEST_F(TinyMatcher, KidsFollowEveryLeafShape) {
  // A full tree five levels deep, walked by the paths each pattern gives.
  std::function<TinyNode*(int)> full = [&](int depth) {
    return depth == 0 ? node(T_REG) : node(T_ADD, full(depth - 1), full(depth - 1));
  };
  TinyNode* root = full(5);
  auto at = [&](const std::string& path) {
    TinyNode* n = root;
    for (char step : path) n = step == 'L' ? n->left : n->right;
    return n;
  };
  const struct {
    int rule;
    std::vector<std::string> paths;
  } shapes[] = {
      {40, {}},           {41, {""}},          {42, {"L"}},         {43, {"R"}},
      {44, {"LL"}},       {45, {"LR"}},        {46, {"LLL"}},       {47, {"LLLL"}},
      {48, {"L", "R"}},   {49, {"LL", "R"}},   {50, {"LLL", "R"}},  {51, {"LLLL", "R"}},
      {52, {"LL", "LR"}}, {53, {"LL", "RL"}},  {54, {"L", "RL"}},   {55, {"L", "RL", "RR"}},
  };
  for (const auto& s : shapes) {
    TinyNode* sentinel = node(T_BAD);
    TinyNode* kids[4] = {sentinel, sentinel, sentinel, sentinel};
    _kids(root, s.rule, kids);
    size_t leaves = 0;
    while (_nts[s.rule][leaves]) ++leaves;
    EXPECT_EQ(leaves, s.paths.size()) << "rule " << s.rule;
    for (size_t k = 0; k < 4; ++k)
      EXPECT_EQ(kids[k], k < s.paths.size() ? at(s.paths[k]) : sentinel) << "rule " << s.rule << " leaf " << k;
  }
}

TEST_F(TinyMatcher, TablesHoldRuleTextsAndDecodeOrder) {
  EXPECT_STREQ(_string[55], "shape: T_ADD(reg,T_ADD(reg,reg))");
  EXPECT_STREQ(_string[41], "shape: reg");
  EXPECT_STREQ(_string[40], "shape: T_CNST");
  EXPECT_EQ(_string[37], nullptr);
  EXPECT_STREQ(dbg_brg_rule_string(7), "reg: T_LOAD(T_ADD(reg,con))");
  const int16_t decodeReg[] = {0, 1, 3, 4, 5, 6, 7, 10, 11};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(_decode_reg[i], decodeReg[i]);
  EXPECT_EQ(_decode_none[0], 0);
  EXPECT_STREQ(_ntname[1], "stmt");
  EXPECT_EQ(_ntname[brg_nt_count + 1], nullptr);
  EXPECT_EQ(_nts[48], _nts[4]);  // one shared list {reg, reg}
}

TEST_F(TinyMatcher, FaultsEndThroughFatal) {
  TinyNode* orphan = node(T_NEG);
  TinyNode* stray = node(99);
  const struct {
    std::function<void()> call;
    const char* function;
    const char* format;
    int number;
  } cases[] = {
      {[] { _label(nullptr); }, "_label", "Null tree\n", 0},
      {[&] { _label(orphan); }, "_label", "Null tree\n", 0},
      {[&] { _label(node(T_BAD)); }, "_label", "Bad terminal %d\n", T_BAD},
      {[&] { _label(stray); }, "_label", "Bad terminal %d\n", 99},
      {[] { _rule(nullptr, 0); }, "_rule", "Bad goal nonterminal %d\n", 0},
      {[] { _rule(nullptr, brg_nt_count + 1); }, "_rule", "Bad goal nonterminal %d\n", brg_nt_count + 1},
      {[] { TinyNode* k[3]; _kids(nullptr, 1, k); }, "_kids", "Null tree\n", 0},
      {[&] { _kids(orphan, 1, nullptr); }, "_kids", "Null kids\n", 0},
      {[&] { TinyNode* k[3]; _kids(orphan, 37, k); }, "_kids", "Bad rule number %d\n", 37},
      {[&] { TinyNode* k[3]; _kids(orphan, 0, k); }, "_kids", "Bad rule number %d\n", 0},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no fault for " << c.format;
    } catch (const TinyFatal& f) {
      EXPECT_EQ(f.function, c.function);
      EXPECT_EQ(f.format, c.format);
      EXPECT_EQ(f.number, c.number);
    }
  }
  EXPECT_EQ(_rule(nullptr, stmt_NT), 0);
}

}  // namespace

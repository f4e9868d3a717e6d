// Labelling and reducing statements of the frame and statement rules: the
// chosen derivations, the trace, the stamping of elements, and the faults.
#include <gmock/gmock.h>

#include "compiler/front/cerror.h"
#include "compiler/front/settings.h"
#include "tests/compiler/select/select_fixture.h"

namespace {

TEST_F(Select, ALabelStatementIsOneLabelElementStampedByItsInnerRule) {
  pcodell_t* p = labelStatement(12);
  _label(p);
  // "label: I_LABEL" at 0, then its closure "stmt: label" at 0.
  EXPECT_EQ(_rule(p->state, label_NT), 15);
  EXPECT_EQ(_rule(p->state, stmt_NT), 14);
  EXPECT_EQ(p->state->cost[stmt_NT], 0);
  // The field holds rule 14's index among stmt's rules (1-12 come first,
  // 13 derives condstmt), which decodes back.
  EXPECT_EQ(p->state->rule.stmt, 13u);
  EXPECT_EQ(_decode_stmt[p->state->rule.stmt], 14);
  EXPECT_EQ(_decode_stmt[p->state->rule.stmt - 1], 12);
  EXPECT_EQ(_rule(p->state, wreg_NT), 0);
  EXPECT_EQ(p->state->cost[wreg_NT], 32767);

  debug_code_gen_flag = 1;
  std::string trace = output([&] { sReduce(p, stmt_NT); });
  EXPECT_EQ(trace,
            "  12: <   14>    stmt: label\n"
            "  12: <   15>        label: I_LABEL\n");
  ocode_t* list = s_attrib_stack[0].ilist;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->next, nullptr);
  EXPECT_EQ(list->type, OC_LABEL);
  EXPECT_EQ(list->data.label.sym, p->data.label.sym);
  EXPECT_EQ(list->rule, 15);
  EXPECT_EQ(list->line, 12);
  EXPECT_EQ(s_attrib_stack_tos, s_attrib_stack);
}

TEST_F(Select, StatementsWithoutKidsReduceByTheirOwnRules) {
  const struct {
    int32_t opcode;
    int rule;
    int32_t element;  // OC_NOP: no code
  } cases[] = {
      {I_NOP, 5, OC_NOP},
      {I_BFUNCT, 1, OC_BFUNCT},
      {I_EFUNCT, 2, OC_EFUNCT},
  };
  sym_t* function = sym("f");
  for (const auto& c : cases) {
    pcodell_t* p = tree(node(c.opcode, nullptr, nullptr, 7));
    p->data.funct.sym = function;
    ocode_t* list = select(p);
    EXPECT_EQ(_rule(p->state, stmt_NT), c.rule);
    if (c.element == OC_NOP) {
      EXPECT_EQ(list, nullptr);
      continue;
    }
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->type, c.element);
    EXPECT_EQ(list->data.funct.sym, function);
    EXPECT_EQ(list->rule, c.rule);
    EXPECT_EQ(list->next, nullptr);
  }
  // The empty statement is also an empty argument list.
  pcodell_t* nop = tree(node(I_NOP));
  _label(nop);
  EXPECT_EQ(nop->state->cost[stmt_NT], 0);
}

TEST_F(Select, AnUnreducibleTreeIsDumpedThenReportedAsMessage100) {
  // No rule has a condition's join at its root.
  pcodell_t* p = tree(node(I_LEFT, node(I_NOP), node(I_NOP)));
  std::string out = output([&] { select(p); });
  EXPECT_THAT(out, ::testing::StartsWith("   1: I_LEFT\n"
                                         "   1:     I_NOP\n"
                                         "   1:     I_NOP\n"));
  EXPECT_THAT(out, ::testing::EndsWith("/t.c:1:Fatal [100] -internal- unable to reduce tree:\n"));
  EXPECT_EQ(s_attrib_stack_tos, s_attrib_stack);
}

TEST_F(Select, AnExpressionNested1100DeepIsLabelledAndReported) {
  // Labelling keeps its own stack; no rule of today covers the tree, so
  // the reducer reports it instead of reducing it.
  pcodell_t* p = node(I_NOP);
  for (int i = 0; i < 1100; ++i) p = node(I_COM8, p);
  tree(p);
  EXPECT_THAT(posted([&] { select(p); }), ::testing::ElementsAre(100u));
  EXPECT_EQ(s_attrib_stack_tos, s_attrib_stack);
}

TEST_F(Select, MoreThan1023AttributeRecordsIsMessage100BeforeTheRecordIsUsed) {
  // A label statement needs two records: it fits when 1021 are in use and
  // not when 1022 are.
  pcodell_t* p = labelStatement(3);
  _label(p);
  s_attrib_stack_tos = s_attrib_stack + 1021;
  sReduce(p, stmt_NT);
  // Below the root, the record stays on the stack for the parent.
  EXPECT_EQ(s_attrib_stack_tos, s_attrib_stack + 1022);
  EXPECT_EQ(s_attrib_stack[1021].ilist->type, OC_LABEL);

  s_attrib_stack_tos = s_attrib_stack + 1022;
  s_attrib_stack[1022].ilist = nullptr;
  std::string out = output([&] { sReduce(p, stmt_NT); });
  EXPECT_THAT(out, ::testing::HasSubstr("[100] -internal- expression too complex"));
  EXPECT_EQ(s_attrib_stack[1022].ilist, nullptr);
}

TEST_F(Select, AFalseGuardInAnActionIsMessage100NamingTheConditionAndFile) {
  pcodell_t* p = tree(node(I_CNST8));
  std::string out = output([&] {
    brg_guard_failed(p, 212, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == 0", "gendurn-assign.binc");
  });
  EXPECT_THAT(out, ::testing::EndsWith(
            "/t.c:1:Fatal [100] -internal- rule 212 chosen with its guard false: "
            "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == 0 (gendurn-assign.binc)\n"));
}

using SelectDeathTest = Select;

TEST_F(SelectDeathTest, MatcherFaultsPrintOnStandardOutputAndExitWith1) {
  EXPECT_STDOUT_EXIT(_label(node(I_GOTO)), 1, "^Bad terminal I_GOTO\n$");
  EXPECT_STDOUT_EXIT(_label(node(I_SECTION)), 1, "^Bad terminal I_SECTION\n$");
  EXPECT_STDOUT_EXIT(_label(node(400)), 1, "^Bad terminal 400\n$");
  EXPECT_STDOUT_EXIT(_label(node(I_COM8)), 1, "^Null tree\n\n$");
  EXPECT_STDOUT_EXIT(_rule(nullptr, 156), 1, "^Bad goal nonterminal 156\n\n$");
  EXPECT_STDOUT_EXIT(_kids(node(I_NOP), 3984, nullptr), 1, "^Null kids\n\n$");
  pcodell_t* kids[3];
  EXPECT_STDOUT_EXIT(_kids(node(I_NOP), 3984, kids), 1, "^Bad rule number 3984\n\n$");
}

}  // namespace

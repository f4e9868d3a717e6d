// Branch and block transformations of one function.
#include "tests/compiler/back/opt_fixture.h"

#include <algorithm>

namespace {

class Flow : public Opt {
 protected:
  sym_t* f = nullptr;
  sym_t* a = nullptr;
  sym_t* b = nullptr;
  int32_t counter = 1;
  void SetUp() override {
    Opt::SetUp();
    f = function("f");
    a = global("a", FAR_RANGE);
    b = global("b", FAR_RANGE);
  }
  // The list after the pass ran on the blocks until it changed nothing.
  template <typename Pass>
  Lines on_blocks(Code& code, Pass pass, bool* changed = nullptr) {
    block_t* first = s_calculate_basic_blocks(code.head, &counter);
    bool any = false;
    while (pass(first)) any = true;
    if (changed) *changed = any;
    s_convert_block_branches(first);
    return render(code.head);
  }
  static int32_t kind_of(const Code& code, int index) {
    const ocode_t* oc = code.head;
    while (index-- > 0) oc = oc->next;
    return oc->type;
  }
};

TEST_F(Flow, BranchRulesOnTheElementList) {
  Code code;
  code.begin(f);
  ocode_t* l1 = nullptr;
  ocode_t* bz1 = code.branch(OC_BZ, nullptr);  // rule 1: BRANCH to the same place follows
  ocode_t* j1 = code.branch(OC_BRANCH, nullptr);
  ocode_t* bz2 = code.branch(OC_BZ, nullptr);  // rule 2: its target tests Z again
  code.inst(idurn_CLRF(a, 0, 1));
  ocode_t* bz3 = code.branch(OC_BZ, nullptr);  // rule 2 does not apply: BNZ at the target
  code.inst(idurn_SETF(a, 0, 1));
  ocode_t* over = code.branch(OC_BRANCH, nullptr);  // rule 3: to the label after it
  over->data.branch.label = code.label();
  ocode_t* self = code.label();
  code.branch(OC_BRANCH, self);  // a branch to itself stays
  bz3->data.branch.label = code.label();
  ocode_t* bnz = code.branch(OC_BNZ, nullptr);
  bz2->data.branch.label = code.label();
  ocode_t* bz4 = code.branch(OC_BZ, nullptr);
  l1 = code.label();
  bz1->data.branch.label = j1->data.branch.label = l1;
  code.inst(idurn_SETF(b, 0, 1));
  ocode_t* ret = code.label();
  code.inst(idurn_RETURN(0));
  bnz->data.branch.label = ret;
  bz4->data.branch.label = ret;
  code.end(f);
  EXPECT_TRUE(s_branch_optimizations(code.head));
  EXPECT_EQ(render(code.head), (Lines{"{f", "BRANCH", "BZ", "clrf a, 1", "BZ", "setf a, 1", "label", "label", "BRANCH",
                                      "label", "BNZ", "label", "BZ", "label", "setf b, 1", "label", "return 0", "}f"}));
  EXPECT_EQ(bz2->data.branch.label, ret);  // took the second BZ's target
  EXPECT_EQ(bz3->data.branch.label->next, bnz);  // left alone
}

TEST_F(Flow, JumpsToJumpsAndReturnsAreShortened) {
  Code code;
  code.begin(f);
  ocode_t* first = code.branch(OC_BZ, nullptr);
  code.inst(idurn_CLRF(a, 0, 1));
  ocode_t* to_ret = code.branch(OC_BRANCH, nullptr);
  ocode_t* hop = code.label();
  ocode_t* hop_jump = code.branch(OC_BRANCH, nullptr);
  ocode_t* end = code.label();
  code.inst(idurn_SETF(a, 0, 1));
  ocode_t* ret = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  first->data.branch.label = hop;
  hop_jump->data.branch.label = end;
  to_ret->data.branch.label = ret;
  EXPECT_TRUE(s_branch_optimizations(code.head));
  EXPECT_EQ(first->data.branch.label, end);
  EXPECT_EQ(first->type, OC_BZ);
  // The hop itself now jumps over nothing, and goes.
  EXPECT_EQ(render(code.head),
            (Lines{"{f", "BZ", "clrf a, 1", "return 0", "label", "label", "setf a, 1", "label", "return 0", "}f"}));
}

// {f, bz L1, bra L2, L1: clrf a, L2: return}: the BZ over a lone jump
// becomes one BNZ to L2.
TEST_F(Flow, AConditionalBranchOverAJumpIsInverted) {
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  ocode_t* jump = code.branch(OC_BRANCH, nullptr);
  bz->data.branch.label = code.label();
  code.inst(idurn_CLRF(a, 0, 1));
  jump->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  bool changed = false;
  EXPECT_EQ(on_blocks(code, s_block_branch_optimizations, &changed),
            (Lines{"{f", "BNZ", "clrf a, 1", "label", "return 0", "}f"}));
  EXPECT_TRUE(changed);
}

TEST_F(Flow, BlocksNothingReachesGo) {
  Code code;
  code.begin(f);
  ocode_t* jump = code.branch(OC_BRANCH, nullptr);
  code.inst(idurn_CLRF(a, 0, 1));
  jump->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(on_blocks(code, s_unreachable_code_removal), (Lines{"{f", "BRANCH", "label", "return 0", "}f"}));
}

// {f, clrf a, bra T, U: setf b, return, T: setf a, bz U, clrf b, return}:
// T, entered only from the first block, is moved up behind it, and a jump
// keeps its fall-through.
TEST_F(Flow, StraighteningAConditionalTargetAddsAJumpToItsFallThrough) {
  Code code;
  code.begin(f);
  code.inst(idurn_CLRF(a, 0, 1));
  ocode_t* jump = code.branch(OC_BRANCH, nullptr);
  ocode_t* u = code.label();
  code.inst(idurn_SETF(b, 0, 1));
  code.inst(idurn_RETURN(0));
  jump->data.branch.label = code.label();
  code.inst(idurn_SETF(a, 0, 1));
  code.branch(OC_BZ, u);
  code.inst(idurn_CLRF(b, 0, 1));
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(on_blocks(code, [&](block_t* first) { return s_straighten(first, &counter); }),
            (Lines{"{f", "clrf a, 1", "setf a, 1", "BZ", "BRANCH", "label", "setf b, 1", "return 0", "label",
                   "clrf b, 1", "return 0", "}f"}));
}

TEST_F(Flow, StraighteningJoinsAJumpToAJumpingBlock) {
  Code code;
  code.begin(f);
  code.inst(idurn_CLRF(a, 0, 1));
  ocode_t* jump = code.branch(OC_BRANCH, nullptr);
  ocode_t* end = code.label();
  code.inst(idurn_RETURN(0));
  jump->data.branch.label = code.label();
  code.inst(idurn_SETF(a, 0, 1));
  code.branch(OC_BRANCH, end);
  code.end(f);
  EXPECT_EQ(on_blocks(code, [&](block_t* first) { return s_straighten(first, &counter); }),
            (Lines{"{f", "clrf a, 1", "setf a, 1", "BRANCH", "label", "return 0", "}f"}));
}

// Two return blocks ending in the same three instructions: the first
// jumps into the second, split before them.
TEST_F(Flow, ReturnBlocksShareTheirCommonTail) {
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.inst(idurn_CLRF(a, 0, 1));
  code.inst(idurn_SETF(b, 0, 1));
  code.inst(idurn_MOVLW(1));
  code.inst(idurn_RETURN(0));
  bz->data.branch.label = code.label();
  code.inst(idurn_CLRF(b, 0, 1));
  code.inst(idurn_SETF(b, 0, 1));
  code.inst(idurn_MOVLW(1));
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(on_blocks(code, [&](block_t* first) { return s_tail_merging(first, &counter); }),
            (Lines{"{f", "BZ", "clrf a, 1", "BRANCH", "label", "clrf b, 1", "label", "setf b, 1", "movlw 1",
                   "return 0", "}f"}));
}

TEST_F(Flow, TailMergingNeverSplitsATwoWordInstruction) {
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.movff(a, 0, b, 0);
  code.inst(idurn_RETURN(0));
  bz->data.branch.label = code.label();
  code.movff(b, 0, b, 0);
  code.inst(idurn_RETURN(0));
  code.end(f);
  // The second words and the returns agree; the first words differ, so
  // only the return would be common.
  bool changed = true;
  EXPECT_EQ(on_blocks(code, [&](block_t* first) { return s_tail_merging(first, &counter); }, &changed),
            (Lines{"{f", "BZ", "movff a", "word2 b", "return 0", "label", "movff b", "word2 b", "return 0", "}f"}));
  EXPECT_FALSE(changed);
}

}  // namespace

namespace {

class Motion : public Flow {
 protected:
  // {f, <first>, bz L, movlw 1, <a>, return, L: movlw 1, <b>, return, }f
  // A bit test reads bit 0 of the tested byte, banked.
  Lines run(inst_t* a, inst_t* b, int32_t kind = OC_BZ, sym_t* tested = nullptr) {
    Code code;
    code.begin(f);
    code.inst(idurn_CLRF(this->a, 0, 1));
    ocode_t* br = code.branch(kind, nullptr);
    if (tested) {
      br->data.branch.file = tested;
      br->data.branch.file_offset = 0;
      br->data.branch.bit = 0;
      br->data.branch.access = 1;
    }
    code.inst(idurn_MOVLW(1));
    code.inst(a);
    code.inst(idurn_RETURN(0));
    br->data.branch.label = code.label();
    code.inst(idurn_MOVLW(1));
    code.inst(b);
    code.inst(idurn_RETURN(0));
    code.end(f);
    return on_blocks(code, s_conditional_invariant_code_motion);
  }
};

TEST_F(Motion, WhatBothArmsBeginWithMovesOnceBeforeTheBranch) {
  EXPECT_EQ(run(idurn_SETF(a, 0, 1), idurn_SETF(b, 0, 1)),
            (Lines{"{f", "clrf a, 1", "movlw 1", "BZ", "setf a, 1", "return 0", "label", "setf b, 1", "return 0", "}f"}));
}

// {..., bz-like branch, movlw 1, <i>, ...}: <i> moves above the branch with
// the MOVLW unless it changes what the branch tests.
TEST_F(Motion, WhatAnInstructionChangesDecidesWhetherItMoves) {
  sym_t* status = STATUSsym;
  const struct {
    const char* what;
    inst_t* i;
    int32_t kind;
    sym_t* tested;
    bool moves;
  } cases[] = {
      {"a rotate through carry, under a carry branch", idurn_opWF(RLCF, b, 0, 1, 1), OC_BC, nullptr, false},
      {"a rotate through carry, under an overflow branch", idurn_opWF(RLCF, b, 0, 1, 1), OC_BOV, nullptr, true},
      {"a negation, under an overflow branch", idurn_NEGF(b, 0, 1), OC_BOV, nullptr, false},
      {"an exclusive or, under a carry branch", idurn_opWF(XORWF, b, 0, 1, 1), OC_BC, nullptr, true},
      {"carry set, under a zero branch", idurn_BSF(status, 0, CC_C, 0), OC_BZ, nullptr, true},
      {"a clear of the tested byte", idurn_CLRF(b, 0, 1), OC_BTFBS, b, false},
      {"a clear of another byte", idurn_CLRF(b, 0, 1), OC_BTFBC, a, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string i = inst_print(c.i);
    const Lines out = run(c.i, inst_copy(c.i), c.kind, c.tested);
    // Moved, one copy is left above the branch; kept, each arm has its own.
    EXPECT_EQ(std::count(out.begin(), out.end(), i), c.moves ? 1 : 2);
  }
}

TEST_F(Motion, NothingThatChangesTheTestedFlagMoves) {
  const Lines kept_add = run(idurn_opWF(ADDWF, a, 0, 1, 1), idurn_opWF(ADDWF, a, 0, 1, 1), OC_BC);
  EXPECT_EQ(kept_add, (Lines{"{f", "clrf a, 1", "movlw 1", "BC", "addwf a, 1, 1", "return 0", "label",
                             "addwf a, 1, 1", "return 0", "}f"}));
  sym_t* status = STATUSsym;
  const Lines kept_status = run(idurn_BSF(status, 0, 2, 0), idurn_BSF(status, 0, 2, 0));
  EXPECT_EQ(kept_status, (Lines{"{f", "clrf a, 1", "movlw 1", "BZ", "bsf STATUS, 2, 0", "return 0", "label",
                                "bsf STATUS, 2, 0", "return 0", "}f"}));
}

}  // namespace

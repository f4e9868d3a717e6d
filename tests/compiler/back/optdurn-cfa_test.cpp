// Structural analysis of hand-made flow graphs: dominators, and the
// regions each graph reduces to.
#include "compiler/back/optdurn-cfa.h"

#include "tests/compiler/back/opt_fixture.h"

namespace {

class Regions : public Opt {
 protected:
  int32_t counter_ = 1;
  // The function's blocks, numbered 1, 2, ... in layout order.
  block_t* blocks(const Code& code) {
    block_t* first = s_calculate_basic_blocks(code.head, &counter_);
    int32_t n = 1;
    for (block_t* b = first; b; b = b->next) b->number = n++;
    return first;
  }
  static std::string image(const cfa_node_t* node) {
    testing::internal::CaptureStdout();
    sDumpProgramGraphNode(node);
    return testing::internal::GetCapturedStdout();
  }
  // The one node a graph reduces to.
  std::string reduced(const Code& code) {
    nodeset_t* left = Structural_Analysis(blocks(code));
    EXPECT_TRUE(left && !left->next);
    return left ? image(left->node) : "";
  }
};

TEST_F(Regions, AStraightFunctionIsOneBlock) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.nops(1);
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(reduced(code), "BLK [BB(1),BB(2),BB(3)]");
}

// {f | bz J | nop | J: return | }f}: the fall-through is the then-part.
TEST_F(Regions, AnIfThenWhoseThenPartFallsThrough) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.nops(1);
  bz->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(reduced(code), "BLK [IFTHEN[BLK [BB(1),BB(2)],BB(3)],BLK [BB(4),BB(5)]]");
}

// {f | bz T | J: return | T: nop; bra J | }f}: the branch's target is the
// then-part, which jumps back to the join.
TEST_F(Regions, AnIfThenWhoseThenPartIsTheBranchTarget) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  ocode_t* join = code.label();
  code.inst(idurn_RETURN(0));
  bz->data.branch.label = code.label();
  code.nops(1);
  code.branch(OC_BRANCH, join);
  code.end(f);
  EXPECT_EQ(reduced(code), "BLK [IFTHEN[BLK [BB(1),BB(2)],BB(4)],BLK [BB(3),BB(5)]]");
}

// {f | bz E | nop; bra J | E: nop | J: return | }f}
TEST_F(Regions, AnIfThenElse) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.nops(1);
  ocode_t* to_join = code.branch(OC_BRANCH, nullptr);
  bz->data.branch.label = code.label();
  code.nops(1);
  to_join->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(reduced(code), "BLK [IFTHENELSE[BLK [BB(1),BB(2)],BB(4),BB(3)],BLK [BB(5),BB(6)]]");
  // The control tree names every region and its members.
  EXPECT_EQ(CTEdges.size(), 2u + 2u + 3u + 2u);
}

// {f | L: nop; bnz L | return | }f}
TEST_F(Regions, ASelfLoopAndItsDominators) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* top = code.label();
  code.nops(1);
  code.branch(OC_BNZ, top);
  code.inst(idurn_RETURN(0));
  code.end(f);
  dump_dominators = 1;
  testing::internal::CaptureStdout();
  nodeset_t* left = Structural_Analysis(blocks(code));
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(left && !left->next);
  EXPECT_EQ(image(left->node), "BLK [BB(1),SELFLOOP{BB(2)},BLK [BB(3),BB(4)]]");
  // Nodes newest first; each dominator set in the order the passes left it:
  // the last block's starts as every node, and keeps that order since the
  // set it is found equal to holds the same nodes.
  EXPECT_EQ(out,
            "\nBlock\t: dominators\n"
            "BB(4)\t: BB(4) BB(3) BB(2) BB(1) \n"
            "BB(3)\t: BB(2) BB(1) BB(3) \n"
            "BB(2)\t: BB(1) BB(2) \n"
            "BB(1)\t: BB(1) \n");
}

TEST(RegionNames, EveryTypeHasItsNameAndOthersAreInvalid) {
  EXPECT_STREQ(RegionTypeImage(BLOCK), "BLOCK");
  EXPECT_STREQ(RegionTypeImage(SELFLOOP), "SELFLOOP");
  EXPECT_STREQ(RegionTypeImage(RT_NIL), "RT_NIL");
  EXPECT_STREQ(RegionTypeImage(11), "INVALID REGION TYPE");
  EXPECT_STREQ(RegionTypeImage(-1), "INVALID REGION TYPE");
}

}  // namespace

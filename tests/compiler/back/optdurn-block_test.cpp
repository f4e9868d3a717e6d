// Basic blocks and the flow graph of one function.
#include <functional>

#include "tests/compiler/back/opt_fixture.h"

#include "compiler/back/optdurn.h"
#include "compiler/front/cerror.h"

namespace {

class Blocks : public Opt {
 protected:
  int32_t counter = 1;
  block_t* build(const Code& code) { return s_calculate_basic_blocks(code.head, &counter); }
  static std::vector<int32_t> numbers(const blockset_t* set) {
    std::vector<int32_t> out;
    for (; set; set = set->next) out.push_back(set->node->number);
    return out;
  }
  static std::vector<block_t*> all(block_t* first) {
    std::vector<block_t*> out;
    for (; first; first = first->next) out.push_back(first);
    return out;
  }
};

TEST_F(Blocks, AnEmptyFunctionIsItsTwoEnds) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.end(f);
  const auto blocks = all(build(code));
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(render(blocks[0]->bblock), Lines{"{f"});
  EXPECT_EQ(render(blocks[1]->bblock), Lines{"}f"});
  EXPECT_EQ(numbers(blocks[0]->succ), std::vector<int32_t>{blocks[1]->number});
  EXPECT_EQ(numbers(blocks[1]->pred), std::vector<int32_t>{blocks[0]->number});
  EXPECT_TRUE(blocks[0]->isImmutable && blocks[1]->isImmutable);
}

// {f, label, label, nop, bz L, nop, return, L: nop, return, }f
TEST_F(Blocks, EdgesFollowBranchesReturnsAndFallThrough) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.label();
  code.label();
  code.nops(1);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.nops(1);
  code.inst(idurn_RETURN(0));
  bz->data.branch.label = code.label();
  code.nops(1);
  code.inst(idurn_RETURN(0));
  code.end(f);
  const auto b = all(build(code));
  ASSERT_EQ(b.size(), 5u);
  // The labels before the first instruction went with the first block.
  EXPECT_EQ(render(b[0]->bblock), Lines{"{f"});
  EXPECT_EQ(render(b[1]->bblock), (Lines{"nop", "BZ"}));
  EXPECT_EQ(render(b[2]->bblock), (Lines{"nop", "return 0"}));
  EXPECT_EQ(render(b[3]->bblock), (Lines{"nop", "return 0"}));
  EXPECT_EQ(bz->data.branch.type, BLOCK_BRANCH);
  EXPECT_EQ(bz->data.branch.block, b[3]);
  // A conditional branch: its target, then the next block (most recent first).
  EXPECT_EQ(numbers(b[1]->succ), (std::vector<int32_t>{b[2]->number, b[3]->number}));
  // A return goes to the end block only, though a block follows it.
  EXPECT_EQ(numbers(b[2]->succ), std::vector<int32_t>{b[4]->number});
  EXPECT_EQ(numbers(b[4]->pred), (std::vector<int32_t>{b[3]->number, b[2]->number}));
}

TEST_F(Blocks, AConditionalBranchToTheNextBlockIsOneEdgeAndNumbersHaveGaps) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  bz->data.branch.label = code.label();
  code.nops(1);
  code.end(f);
  const auto b = all(build(code));
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(numbers(b[1]->succ), std::vector<int32_t>{b[2]->number});
  // Leaders: {f 1, BZ 2, the nop as target 3 and again after the branch 4,
  // }f 5.
  EXPECT_EQ(b[0]->number, 1);
  EXPECT_EQ(b[1]->number, 2);
  EXPECT_EQ(b[2]->number, 3);
  EXPECT_EQ(b[3]->number, 5);
  EXPECT_EQ(counter, 6);
}

// Skipping a build uses up the numbers the build would have: one per leader
// found, again or not. The list stays as it was.
TEST_F(Blocks, SkippingTheBlocksUsesUpTheirNumbersAndLeavesTheList) {
  sym_t* f = function("f");
  struct Case {
    const char* what;
    std::function<void(Code&)> body;
    int32_t leaders;
    Lines list;
  };
  const Case cases[] = {
      // {f, }f as the first instruction, }f.
      {"empty", [](Code&) {}, 3, {"{f", "}f"}},
      // {f, nop, the nop after the return, }f.
      {"return",
       [](Code& c) {
         c.nops(1);
         c.inst(idurn_RETURN(0));
         c.nops(1);
       },
       4,
       {"{f", "nop", "return 0", "nop", "}f"}},
      // {f, BZ, the nop as target and again after the branch, }f.
      {"branch",
       [](Code& c) {
         ocode_t* bz = c.branch(OC_BZ, nullptr);
         bz->data.branch.label = c.label();
         c.nops(1);
       },
       5,
       {"{f", "BZ", "label", "nop", "}f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Code code;
    code.begin(f);
    c.body(code);
    code.end(f);
    counter = 1;
    s_skip_basic_blocks(code.head, &counter);
    EXPECT_EQ(counter, 1 + c.leaders);
    EXPECT_EQ(render(code.head), c.list);
  }
}

TEST_F(Blocks, BranchesToOneBlockComeBackAsOneLabelEach) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* target = code.label();
  code.nops(1);
  code.branch(OC_BZ, target);
  code.branch(OC_BNZ, target);
  code.branch(OC_BRANCH, target);
  code.end(f);
  block_t* first = build(code);
  s_convert_block_branches(first);
  EXPECT_EQ(render(first->bblock), (Lines{"{f", "label", "label", "label", "nop", "BZ", "BNZ", "BRANCH", "}f"}));
  for (const ocode_t* oc = first->bblock; oc; oc = oc->next)
    if (oc->type >= OC_BRANCH && oc->type <= OC_BTFBC) {
      EXPECT_EQ(oc->data.branch.type, LABEL_BRANCH);
    }
}

TEST_F(Blocks, EmptyingABlockRewiresItsPredecessors) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);  // block A: to M, or on to B
  code.nops(1);                               // block B: falls into M
  ocode_t* m = code.label();
  ocode_t* only = code.inst(idurn_MOVLW(1));  // block M
  ocode_t* n = code.label();
  code.nops(1);                               // block N, a loop's head
  code.branch(OC_BRANCH, n);
  code.end(f);
  bz->data.branch.label = m;
  const auto b = all(build(code));
  ASSERT_EQ(b.size(), 6u);
  block_t* emptied = b[3];
  ASSERT_EQ(render(emptied->bblock), Lines{"movlw 1"});
  remove_instruction_from_block(emptied, only);
  const auto after = all(b[0]);
  ASSERT_EQ(after.size(), 5u);
  EXPECT_EQ(bz->data.branch.block, b[4]);
  EXPECT_TRUE(s_is_adjacency(b[1]->succ, b[4]));
  EXPECT_TRUE(s_is_adjacency(b[2]->succ, b[4]));
  EXPECT_FALSE(s_is_adjacency(b[1]->succ, emptied));
  EXPECT_EQ(s_number_of_predecessors(b[4]), 3);  // A, B and its own loop
}

// {f, top:, label, nop, bnz top, return, }f: a loop back to labels that
// stand before the first instruction. They end the first block and go with
// the others; the loop's branch names the block of the nop, and the whole
// round trip through the driver gives a branch back over one word.
TEST_F(Blocks, LabelsBeforeTheFirstInstructionEndTheFirstBlock) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* top = code.add(ocodeLabel(sym_create_label("top"), 1, "t.c"));
  code.label();
  code.nops(1);
  ocode_t* bnz = code.branch(OC_BNZ, top);
  code.inst(idurn_RETURN(0));
  code.end(f);
  const auto b = all(build(code));
  EXPECT_EQ(get_error_count(), 0u);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(render(b[0]->bblock), Lines{"{f"});
  EXPECT_EQ(b[0]->eblock, b[0]->bblock);
  EXPECT_EQ(render(b[1]->bblock), (Lines{"nop", "BNZ"}));
  EXPECT_EQ(bnz->data.branch.block, b[1]);
  EXPECT_EQ(numbers(b[1]->succ), (std::vector<int32_t>{b[2]->number, b[1]->number}));
  EXPECT_EQ(numbers(b[1]->pred), (std::vector<int32_t>{b[1]->number, b[0]->number}));

  TearDown();
  SetUp();
  sym_t* g = function("g");
  Code again;
  again.begin(g);
  top = again.add(ocodeLabel(sym_create_label("top"), 1, "t.c"));
  again.label();
  again.nops(1);
  again.branch(OC_BNZ, top);
  again.inst(idurn_RETURN(0));
  again.end(g);
  place(again);
  do_dead_code_removal = 0;  // the nop stands for work
  optimize_assembly();
  EXPECT_EQ(render(placed()), (Lines{"{g", "nop", "bnz -2", "return 0", "}g"}));
}

TEST_F(Blocks, ALabelLeftInABlockIsFatal) {
  sym_t* f = function("f");
  sym_t* name = sym_create_label("stuck");
  Code code;
  code.begin(f);
  code.nops(1);
  code.add(ocodeLabel(name, 7, "t.c"))->immutable = 1;
  code.end(f);
  EXPECT_EQ(posted([&] { build(code); }), std::vector<unsigned>{100});
}

TEST_F(Blocks, TheDumpListsEdgesAndElements) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.nops(1);
  code.end(f);
  block_t* first = build(code);
  const std::string out = printed([&] { dumpBasicBlocks(first); });
  EXPECT_EQ(out,
            "\nBLOCK #1:\n    predecessors: none\n\n    successors: #2 \n"
            "(   1): OC_BFUNCT: f\n"
            "\nBLOCK #2:\n    predecessors: #1 \n    successors: #3 \n"
            "(   1): nop                      \n"
            "\nBLOCK #3:\n    predecessors: #2 \n    successors: none\n\n"
            "(   1): OC_EFUNCT: f\n");
}

}  // namespace

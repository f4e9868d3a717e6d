// Peephole rewrites inside blocks and over a whole code section.
#include "tests/compiler/back/opt_fixture.h"

#include <functional>

#include "compiler/back/optdurn.h"

namespace {

class Peephole : public Opt {
 protected:
  sym_t* f = nullptr;
  sym_t* wreg = nullptr;
  sym_t* near = nullptr;
  sym_t* far = nullptr;
  void SetUp() override {
    Opt::SetUp();
    f = function("f");
    wreg = WREGsym;
    near = global("n");
    far = global("x", FAR_RANGE);
  }
  // The block peephole over each block of one function.
  static Lines blocks(Code& code) {
    int32_t counter = 1;
    block_t* first = s_calculate_basic_blocks(code.head, &counter);
    for (block_t* b = first; b; b = b->next) s_peephole_optimizations(b);
    s_convert_block_branches(first);
    return render(code.head);
  }
};

TEST_F(Peephole, MovesOfAccessBankBytesThroughWTakeOneWord) {
  Code code;
  code.begin(f);
  code.movff(near, 1, wreg, 0);
  code.movff(wreg, 0, near, 2);
  code.movff(far, 0, wreg, 0);
  code.movff(near, 0, near, 0);
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(blocks(code),
            (Lines{"{f", "movf n + 1, 0, 0", "movwf n + 2, 0", "movff x", "word2 WREG", "return 0", "}f"}));
}

// MOVF would change the Z the branch tests; MOVFF leaves every flag.
TEST_F(Peephole, AMoveIntoWBeforeABranchOnItsFlagsStaysTwoWords) {
  Code code;
  code.begin(f);
  code.inst(idurn_opWF(SUBWF, near, 0, 0, 0));  // the comparison
  code.movff(near, 1, wreg, 0);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.movff(near, 2, wreg, 0);
  code.inst(idurn_ADDLW(1));  // sets Z and N again: the move before it may shrink
  bz->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(blocks(code), (Lines{"{f", "subwf n, 0, 0", "movff n + 1", "word2 WREG", "BZ", "movf n + 2, 0, 0",
                                 "addlw 1", "label", "return 0", "}f"}));
}

// {f, movff n,WREG, <what follows>, return, }f: the move shrinks to a MOVF
// only where nothing can read the Z and N the MOVF would leave.
TEST_F(Peephole, WhatFollowsAMoveIntoWDecidesWhetherItsFlagsMayChange) {
  sym_t* g = function("g", ".other");
  const struct {
    const char* what;
    std::function<void(Code&)> then;
    bool shrinks;
  } cases[] = {
      {"a plain return", [](Code&) {}, true},
      {"an addition, setting every flag", [](Code& c) { c.inst(idurn_ADDLW(1)); }, true},
      {"a write of STATUS", [](Code& c) { c.inst(idurn_MOVWF(STATUSsym, 0, 0)); }, true},
      // A callee may read the flags, and a fast call's return brings back
      // the ones it saved.
      {"a call", [g](Code& c) { c.call(g); }, false},
      {"a fast call", [g](Code& c) {
         c.inst(idurn_CALL(g, 0, 1));
         c.inst(idurn_CALL2(g, 0));
       },
       false},
      // FSR0 may point at STATUS.
      {"a read through FSR0", [](Code& c) { c.inst(idurn_opWF(MOVF, INDF0sym, 0, 0, 0)); }, false},
      {"a bit change of STATUS, which reads it", [](Code& c) { c.inst(idurn_BCF(STATUSsym, 0, 0, 0)); }, false},
      // CLRF sets Z but leaves N, which the rotate through STATUS reads.
      {"a clear, then a read of STATUS", [](Code& c) {
         c.inst(idurn_CLRF(global("k"), 0, 0));
         c.inst(idurn_opWF(RLCF, STATUSsym, 0, 0, 0));
       },
       false},
      {"a clear, then Z and N set", [](Code& c) {
         c.inst(idurn_CLRF(global("k"), 0, 0));
         c.inst(idurn_ANDLW(1));
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Code code;
    code.begin(f);
    code.movff(near, 0, wreg, 0);
    c.then(code);
    code.inst(idurn_RETURN(0));
    code.end(f);
    EXPECT_EQ(blocks(code)[1], c.shrinks ? "movf n, 0, 0" : "movff n");
  }
}

TEST_F(Peephole, ABlockOfOnlyASelfMoveKeepsIt) {
  Code code;
  code.begin(f);
  code.movff(near, 0, near, 0);
  code.inst(idurn_RETURN(0));  // its own block after the return
  code.end(f);
  // Blocks: {f}, [movff, word2, return], }f: the move is not alone.
  EXPECT_EQ(blocks(code), (Lines{"{f", "return 0", "}f"}));
  Code alone;
  sym_t* g = function("g");
  alone.begin(g);
  ocode_t* bz = alone.branch(OC_BZ, nullptr);
  alone.movff(near, 0, near, 0);
  bz->data.branch.label = alone.label();
  alone.inst(idurn_RETURN(0));
  alone.end(g);
  EXPECT_EQ(blocks(alone), (Lines{"{g", "BZ", "movff n", "word2 n", "label", "return 0", "}g"}));
}

TEST_F(Peephole, ALiteralBeforeAPlainReturnIsReturnedWithIt) {
  Code code;
  code.begin(f);
  code.inst(idurn_MOVLW(5));
  code.inst(idurn_RETURN(0));
  code.inst(idurn_MOVLW(6));
  code.inst(idurn_RETURN(1));
  code.end(f);
  EXPECT_EQ(blocks(code), (Lines{"{f", "retlw 5", "movlw 6", "return 1", "}f"}));
}

class PostPass : public Peephole {
 protected:
  sym_t* g = nullptr;
  void SetUp() override {
    Peephole::SetUp();
    g = function("g", ".other");
  }
};

TEST_F(PostPass, APlainCallBeforeAPlainReturnBecomesAJump) {
  sym_t* a = function("a");
  a->has_asm = 1;
  Code code;
  code.begin(f);
  code.call(g);
  code.inst(idurn_RETURN(0));
  code.call(g);  // a branch target lies between
  code.label();
  code.inst(idurn_RETURN(0));
  code.call(g);  // our caller's fast call would lose its restore
  code.inst(idurn_RETURN(1));
  code.inst(idurn_CALL(g, 0, 1));  // the callee's fast return needs it
  code.inst(idurn_CALL2(g, 0));
  code.inst(idurn_RETURN(0));
  code.end(f);
  code.begin(a);  // the user's assembly stays as written
  code.call(g);
  code.inst(idurn_RETURN(0));
  code.end(a);
  s_post_process_peephole_optimizations(code.head);
  EXPECT_EQ(render(code.head),
            (Lines{"{f", "goto g", "word2 g", "call g, 0", "word2 g", "label", "return 0", "call g, 0", "word2 g",
                   "return 1", "call g, 1", "word2 g", "return 0", "}f", "{a", "call g, 0", "word2 g", "return 0",
                   "}a"}));
  const ocode_t* jump = code.head->next;
  EXPECT_EQ(jump->data.inst.ins->operand[0].reloc_type, RELOCT_GOTO);
  EXPECT_EQ(jump->data.inst.ins->operand[1].type, EMPTY_OP);
  EXPECT_EQ(jump->next->data.inst.ins->operand[0].reloc_type, RELOCT_CALL2);
}

// Made in the walk that resolves the branches, the rewrite still comes
// first: a call it turns into a jump is not shortened to RCALL, while a
// near call elsewhere is, the user's assembly included.
TEST_F(PostPass, InTheResolutionWalkAJumpIsMadeBeforeCallsAreShortened) {
  sym_t* h = function("h");
  sym_t* a = function("a");
  a->has_asm = 1;
  Code code;
  code.begin(f);
  code.call(h);
  code.inst(idurn_RETURN(0));
  code.call(h);
  code.inst(idurn_MOVLW(1));
  code.inst(idurn_RETURN(0));
  code.end(f);
  code.begin(a);
  code.call(h);
  code.inst(idurn_RETURN(0));
  code.end(a);
  code.begin(h);
  code.inst(idurn_RETURN(0));
  code.end(h);
  ocode_t* head = s_post_process_and_resolve_branches(code.head);
  EXPECT_EQ(render(head), (Lines{"{f", "goto h", "word2 h", "rcall h", "movlw 1", "return 0", "}f", "{a", "rcall h",
                                 "return 0", "}a", "{h", "return 0", "}h"}));
}

TEST_F(PostPass, APeepholeChangeAloneMakesNoSecondIteration) {
  Code code;
  code.begin(f);
  code.inst(idurn_MOVLW(5));
  code.inst(idurn_RETURN(0));
  code.end(f);
  place(code);
  dump_assembly_level_basic_blocks = 1;
  const std::string out = printed([] { optimize_assembly(); });
  const std::string header = "++++++++++ Dump of assembly level basic blocks";
  const size_t at = out.find(header);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(out.find(header, at + 1), std::string::npos);
  EXPECT_EQ(render(placed()), (Lines{"{f", "retlw 5", "}f"}));
}

}  // namespace

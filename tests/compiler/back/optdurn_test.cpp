// The optimizer's driver: varlocate records, the one name of each register
// byte, and what -O- leaves out.
#include "tests/compiler/back/opt_fixture.h"

#include "compiler/back/optdurn.h"
#include "compiler/front/cerror.h"

namespace {

using Driver = Opt;

// Each operand slot that can name a register, both words of a MOVFF and
// an LFSR, and the register a bit test reads.
TEST_F(Driver, EveryOperandOfTheSectionIsNormalised) {
  sym_t* f = function("f");
  global_optimize_flag = 0;
  Code code;
  code.begin(f);
  code.movff(FSR0Hsym, 0, REMB2sym, 1);
  code.inst(idurn_LFSR(BARGB3sym, 4, 0));
  code.inst(idurn_LFSR2(BARGB3sym, 4));
  code.inst(idurn_opWF(MOVF, FSR0Hsym, 1, 0, 0));  // no second name
  code.add(ocodeBTFBSLiteral(FSR1Hsym, 0, 0, 2, 2, 1, "t.c"));
  code.nops(1);
  code.inst(idurn_RETURN(0));
  code.end(f);
  place(code);
  optimize_assembly();
  EXPECT_EQ(render(placed()), (Lines{"{f", "movff FSR0L + 1", "word2 AARGB5", "lfsr 0, BEXP", "word2 BEXP",
                                     "movf FSR0H + 1, 0, 0", "btfss FSR1L + 1, 2, 0", "nop", "return 0", "}f"}));
}

// A GOTO the selector wrote becomes a pseudo-branch and gives up its second
// word on the same walk that normalises: what follows it is still
// normalised, each word once.
TEST_F(Driver, OperandsAfterAConvertedGotoAreNormalisedOnce) {
  sym_t* f = function("f");
  sym_t* g = function("g");
  global_optimize_flag = 0;
  Code code;
  code.begin(f);
  code.inst(idurn_GOTO(g, 0));
  code.inst(idurn_GOTO2(g, 0));
  code.movff(FSR0Hsym, 0, REMB2sym, 1);
  code.inst(idurn_opWF(MOVF, PRODHsym, 0, 0, 0));
  code.inst(idurn_RETURN(0));
  code.end(f);
  place(code);
  optimize_assembly();
  EXPECT_EQ(render(placed()), (Lines{"{f", "goto g", "word2 g", "movff FSR0L + 1", "word2 AARGB5",
                                     "movf PRODL + 1, 0, 0", "return 0", "}f"}));
}

TEST_F(Driver, VarlocateRecordsApplyWithTheOlderPragmaWinning) {
  sym_t* x = global("x", FAR_RANGE);
  opt_varlocate_bank("x", 3);
  opt_varlocate_section("x", "older");
  opt_varlocate_bank("x", 5);  // newer: applied first, then overwritten
  opt_varlocate_section("x", "newer");
  opt_varlocate_bank("nothing", 1);
  opt_varlocate_bank("nothing", 2);
  testing::internal::CaptureStdout();
  optimize_assembly();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(x->locate_flags, LOCATE_BANK | LOCATE_SECTION);
  EXPECT_EQ(x->locate_bank, 3);
  EXPECT_STREQ(x->locate_section, "older");
  const std::string warning = "symbol 'nothing' unknown in varlocate";
  const size_t first = out.find(warning);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(out.find(warning, first + 1), std::string::npos);
  EXPECT_EQ(out.find(warning, out.find(warning, first + 1) + 1), std::string::npos);
  EXPECT_EQ(get_warning_count(), 2u);
}

TEST_F(Driver, WithoutOptimisationARedundantMoveStaysAndBranchesResolve) {
  sym_t* x = global("x");
  sym_t* f = function("f");
  global_optimize_flag = 0;
  Code code;
  code.begin(f);
  code.movff(x, 0, x, 0);
  code.add(ocodeBranchLiteral(1, 1, "t.c"));
  code.nops(1);
  code.inst(idurn_RETURN(0));
  code.end(f);
  place(code);
  optimize_assembly();
  EXPECT_EQ(render(placed()), (Lines{"{f", "movff x", "word2 x", "bra 0", "nop", "return 0", "}f"}));
}

}  // namespace

namespace {

struct SwitchCase {
  const char* option;
  Lines want;
  std::vector<const char*> also = {};
};

// {f, bz L, L: movlb 3, movlb 3, movlw 7, movlw 7, clrf a, return}: a
// branch over nothing, a repeated bank selection, a repeated literal.
TEST_F(Driver, EachSwitchStopsOnlyItsOwnWork) {
  const SwitchCase cases[] = {
      {nullptr, {"{f", "movlb 3", "movlw 7", "clrf a, 1", "return 0", "}f"}},
      {"-Ob-", {"{f", "bz 0", "movlb 3", "movlw 7", "clrf a, 1", "return 0", "}f"}},
      // Redundant store elimination removes the same repeats, and dead-code
      // removal the first of two loads.
      {"-On-", {"{f", "movlb 3", "movlb 3", "movlw 7", "clrf a, 1", "return 0", "}f"}, {"-Or-", "-Od-"}},
      {"-Ow-", {"{f", "movlb 3", "movlw 7", "movlw 7", "clrf a, 1", "return 0", "}f"}, {"-Or-", "-Od-"}},
      {"-Or-", {"{f", "movlb 3", "movlw 7", "clrf a, 1", "return 0", "}f"}},
      {"-O-", {"{f", "bz 0", "movlb 3", "movlb 3", "movlw 7", "movlw 7", "clrf a, 1", "return 0", "}f"}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.option ? c.option : "defaults");
    TearDown();
    SetUp();
    if (c.option) options({c.option});
    if (!c.also.empty()) options(c.also);
    sym_t* f = function("f");
    sym_t* a = global("a", FAR_RANGE);
    Code code;
    code.begin(f);
    ocode_t* bz = code.branch(OC_BZ, nullptr);
    bz->data.branch.label = code.label();
    code.inst(idurn_MOVLB(3));
    code.inst(idurn_MOVLB(3));
    code.inst(idurn_MOVLW(7));
    code.inst(idurn_MOVLW(7));
    code.inst(idurn_CLRF(a, 0, 1));
    code.inst(idurn_RETURN(0));
    code.end(f);
    place(code);
    optimize_assembly();
    EXPECT_EQ(render(placed()), c.want);
  }
}

// Three functions, each with work for one block pass only:
//   s: {clrf a1, bra L2, L1: clrf c1, return, L2: clrf b1, bra L1}: the
//      jump to L2 is L2's only way in, so straightening joins it on;
//   t: {bz L, clrf a2, clrf b2, return, L: clrf d2, clrf b2, return}: two
//      returns with the same last two instructions, a tail to share;
//   u: {bra L, clrf e3, L: return}: the jump becomes the return, and the
//      clear after it is reached by nothing.
TEST_F(Driver, StraighteningTailMergingAndUnreachableBlocksEachStopAlone) {
  const Lines s_done{"{s", "clrf a1, 0", "clrf b1, 0", "clrf c1, 0", "return 0", "}s"};
  const Lines t_done{"{t", "bz 2", "clrf a2, 0", "bra 1", "clrf d2, 0", "clrf b2, 0", "return 0", "}t"};
  const Lines u_done{"{u", "return 0", "}u"};
  const Lines s_kept{"{s", "clrf a1, 0", "bra 2", "clrf c1, 0", "return 0", "clrf b1, 0", "bra -4", "}s"};
  const Lines t_kept{"{t", "bz 3", "clrf a2, 0", "clrf b2, 0", "return 0", "clrf d2, 0", "clrf b2, 0", "return 0", "}t"};
  const Lines u_kept{"{u", "return 0", "clrf e3, 0", "return 0", "}u"};
  const struct {
    const char* option;
    const Lines& s;
    const Lines& t;
    const Lines& u;
  } cases[] = {
      {nullptr, s_done, t_done, u_done},
      {"-Os-", s_kept, t_done, u_done},
      {"-Ot-", s_done, t_kept, u_done},
      {"-Ou-", s_done, t_done, u_kept},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option ? c.option : "defaults");
    TearDown();
    SetUp();
    if (c.option) options({c.option});
    auto clear = [](Code& code, const char* name) { code.inst(idurn_CLRF(global(name), 0, 0)); };
    Code code;
    sym_t* s = function("s");
    code.begin(s);
    clear(code, "a1");
    ocode_t* to_l2 = code.branch(OC_BRANCH, nullptr);
    ocode_t* l1 = code.label();
    clear(code, "c1");
    code.inst(idurn_RETURN(0));
    to_l2->data.branch.label = code.label();
    clear(code, "b1");
    code.branch(OC_BRANCH, l1);
    code.end(s);
    sym_t* t = function("t");
    code.begin(t);
    ocode_t* bz = code.branch(OC_BZ, nullptr);
    clear(code, "a2");
    clear(code, "b2");
    code.inst(idurn_RETURN(0));
    bz->data.branch.label = code.label();
    clear(code, "d2");
    code.inst(idurn_CLRF(sym_lookup_sym("b2", LOOKUP_ALL), 0, 0));
    code.inst(idurn_RETURN(0));
    code.end(t);
    sym_t* u = function("u");
    code.begin(u);
    ocode_t* over = code.branch(OC_BRANCH, nullptr);
    clear(code, "e3");
    over->data.branch.label = code.label();
    code.inst(idurn_RETURN(0));
    code.end(u);
    place(code);
    optimize_assembly();
    Lines want = c.s;
    want.insert(want.end(), c.t.begin(), c.t.end());
    want.insert(want.end(), c.u.begin(), c.u.end());
    EXPECT_EQ(render(placed()), want);
  }
}

// A change in the first iteration brings a second one, which changes
// nothing; the -tob dump shows each. Block numbers go on counting, through
// the blocks built again for dead-code removal (5 to 7): the return's
// successor and the end name one element, so 4 and 8 are gaps.
TEST_F(Driver, IterationsRunWhileTheyChangeTheFunction) {
  do_dead_code_removal = 1;  // asked for: it rebuilds the blocks
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  bz->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  place(code);
  dump_assembly_level_basic_blocks = 1;
  const std::string out = printed([] { optimize_assembly(); });
  EXPECT_EQ(out,
            "\n\n++++++++++ Dump of assembly level basic blocks\n"
            "\nBLOCK #1:\n    predecessors: none\n\n    successors: #2 \n(   1): OC_BFUNCT: f\n"
            "\nBLOCK #2:\n    predecessors: #1 \n    successors: #3 \n(   1): return 0                 \n"
            "\nBLOCK #3:\n    predecessors: #2 \n    successors: none\n\n(   1): OC_EFUNCT: f\n"
            "\n++++++++++ end of assembly level basic block dump\n"
            "\n\n++++++++++ Dump of assembly level basic blocks\n"
            "\nBLOCK #9:\n    predecessors: none\n\n    successors: #10 \n(   1): OC_BFUNCT: f\n"
            "\nBLOCK #10:\n    predecessors: #9 \n    successors: #11 \n(   1): return 0                 \n"
            "\nBLOCK #11:\n    predecessors: #10 \n    successors: none\n\n(   1): OC_EFUNCT: f\n"
            "\n++++++++++ end of assembly level basic block dump\n");
}

// {f, L: clrf x, movwf t, bnz L, return}: t is a compiler temporary that
// nothing reads, so its store goes in the blocks made again for dead-code
// removal, while the loop's branch keeps its target through them.
TEST_F(Driver, DeadCodeGoesFromALoopWhoseBranchKeepsItsTarget) {
  do_dead_code_removal = 1;
  sym_t* f = function("f");
  sym_t* x = global("x");
  sym_t* t = global("__tmp_t");
  t->sclass = SCLASS_STATIC;
  Code code;
  code.begin(f);
  ocode_t* top = code.label();
  code.inst(idurn_CLRF(x, 0, 0));
  code.inst(idurn_MOVWF(t, 0, 0));
  code.branch(OC_BNZ, top);
  code.inst(idurn_RETURN(0));
  code.end(f);
  place(code);
  optimize_assembly();
  EXPECT_EQ(render(placed()), (Lines{"{f", "clrf x, 0", "bnz -2", "return 0", "}f"}));
}

TEST_F(Driver, FunctionsWithAssemblyAreLeftAsWritten) {
  sym_t* x = global("x");
  sym_t* f = function("f");
  f->has_asm = 1;
  Code code;
  code.begin(f);
  code.movff(x, 0, x, 0);
  code.inst(idurn_MOVLW(5));
  code.inst(idurn_RETURN(0));
  code.end(f);
  place(code);
  optimize_assembly();
  EXPECT_EQ(render(placed()), (Lines{"{f", "movff x", "word2 x", "movlw 5", "return 0", "}f"}));
}

}  // namespace

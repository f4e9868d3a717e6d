// The optimizer's driver: varlocate records, the one name of each register
// byte, and what -O- leaves out.
#include "tests/compiler/back/opt_fixture.h"

#include "compiler/back/optdurn.h"
#include "compiler/front/cerror.h"

namespace {

using Driver = Opt;

struct SymrefCase {
  const char* from;
  int32_t from_offset;
  const char* to;
  int32_t to_offset;
};

TEST_F(Driver, RegisterBytesGetOneName) {
  const char* const names[] = {"FSR0", "FSR0L", "FSR0H", "FSR2", "FSR2L", "FSR2H", "POSTINC0", "POSTDEC0", "INDF0",
                               "PROD", "PRODL", "PRODH", "TBLPTRL", "TBLPTRH", "TBLPTRU", "AEXP", "AARGB0",
                               "AARGB3", "AARGB4", "AARGB5", "AARGB7", "REMB0", "REMB2", "BEXP", "BARGB0",
                               "BARGB2", "BARGB3"};
  for (const char* n : names) global(n);
  const SymrefCase cases[] = {
      {"FSR0H", 0, "FSR0L", 1},     {"FSR0H", 1, "FSR0H", 1},   {"FSR2", 1, "FSR2L", 1},
      {"FSR2H", 0, "FSR2L", 1},     {"POSTINC0", 1, "INDF0", 0}, {"POSTDEC0", 1, "POSTINC0", 0},
      {"POSTDEC0", 2, "INDF0", 0},  {"PROD", 0, "PRODL", 0},    {"PRODH", 0, "PRODL", 1},
      {"TBLPTRU", 0, "TBLPTRL", 2}, {"TBLPTRH", 0, "TBLPTRL", 1}, {"AARGB0", 1, "AEXP", 0},
      {"AARGB7", 3, "AARGB4", 0},   {"AARGB7", 8, "AEXP", 0},   {"AARGB7", 9, "AARGB7", 9},
      {"AARGB3", 0, "AARGB3", 0},   {"REMB2", 1, "AARGB5", 0},  {"REMB0", 0, "AARGB4", 0},
      {"REMB2", 3, "REMB2", 3},     {"BARGB3", 4, "BEXP", 0},   {"BARGB2", 2, "BARGB0", 0},
      {"BARGB0", 0, "BARGB0", 0},
  };
  for (const SymrefCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " + " << c.from_offset);
    sym_t* s = sym_lookup_sym(c.from, LOOKUP_ALL);
    int32_t off = c.from_offset;
    s_normalize_symref(s, off);
    EXPECT_STREQ(s->name, c.to);
    EXPECT_EQ(off, c.to_offset);
  }
}

TEST_F(Driver, EveryOperandOfTheSectionIsNormalised) {
  sym_t* fsr0h = global("FSR0H");
  global("FSR0L");
  sym_t* remb2 = global("REMB2");
  global("AARGB5");
  sym_t* fsr1h = global("FSR1H");
  global("FSR1L");
  sym_t* f = function("f");
  global_optimize_flag = 0;
  Code code;
  code.begin(f);
  code.movff(fsr0h, 0, remb2, 1);
  code.inst(idurn_LFSR(remb2, 1, 0));
  code.inst(idurn_LFSR2(remb2, 1));
  code.inst(idurn_opWF(MOVF, fsr1h, 0, 0, 0));
  ocode_t* bit = code.add(ocodeBTFBSLiteral(fsr1h, 0, 0, 2, 2, 1, "t.c"));
  (void)bit;
  code.nops(1);
  code.inst(idurn_RETURN(0));
  code.end(f);
  place(code);
  optimize_assembly();
  EXPECT_EQ(render(placed()), (Lines{"{f", "movff FSR0L + 1", "word2 AARGB5", "lfsr 0, AARGB5", "word2 AARGB5",
                                     "movf FSR1L + 1, 0, 0", "btfss FSR1L + 1, 2, 0", "nop", "return 0", "}f"}));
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
};

// {f, bz L, L: movlb 3, movlb 3, movlw 7, movlw 7, clrf a, return}: a
// branch over nothing, a repeated bank selection, a repeated literal.
TEST_F(Driver, EachSwitchStopsOnlyItsOwnWork) {
  const SwitchCase cases[] = {
      {nullptr, {"{f", "movlb 3", "movlw 7", "clrf a, 1", "return 0", "}f"}},
      {"-Ob-", {"{f", "bz 0", "movlb 3", "movlw 7", "clrf a, 1", "return 0", "}f"}},
      {"-On-", {"{f", "movlb 3", "movlb 3", "movlw 7", "clrf a, 1", "return 0", "}f"}},
      {"-Ow-", {"{f", "movlb 3", "movlw 7", "movlw 7", "clrf a, 1", "return 0", "}f"}},
      {"-O-", {"{f", "bz 0", "movlb 3", "movlb 3", "movlw 7", "movlw 7", "clrf a, 1", "return 0", "}f"}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.option ? c.option : "defaults");
    TearDown();
    SetUp();
    if (c.option) options({c.option});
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

// A change in the first iteration brings a second one, which changes
// nothing; the -tob dump shows each. Block numbers go on counting: the
// return's successor and the end name one element, so 4 and 8 are gaps.
TEST_F(Driver, IterationsRunWhileTheyChangeTheFunction) {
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
            "\nBLOCK #5:\n    predecessors: none\n\n    successors: #6 \n(   1): OC_BFUNCT: f\n"
            "\nBLOCK #6:\n    predecessors: #5 \n    successors: #7 \n(   1): return 0                 \n"
            "\nBLOCK #7:\n    predecessors: #6 \n    successors: none\n\n(   1): OC_EFUNCT: f\n"
            "\n++++++++++ end of assembly level basic block dump\n");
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

// Literal branches and branch resolution, run through the optimizer with
// -O- so that no other pass changes the lists.
#include "tests/compiler/back/opt_fixture.h"

#include "compiler/back/optdurn.h"

namespace {

class Resolve : public Opt {
 protected:
  void SetUp() override {
    Opt::SetUp();
    global_optimize_flag = 0;
  }
  Lines resolved(const Code& code) {
    place(code);
    optimize_assembly();
    return render(placed());
  }
  // n nops as rendered.
  static Lines nops(int n) { return Lines(n, "nop"); }
  static Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
};

// {f, <kind> to L, n nops, L, return, }f
struct ReachCase {
  int32_t kind;
  int nops;
  Lines branch;  // what the pseudo-branch becomes
  bool goto_label;  // the label stays for a GOTO
};

TEST_F(Resolve, ForwardBranchesTakeTheShortestFormThatReaches) {
  const ReachCase cases[] = {
      {OC_BRANCH, 1018, {"bra 1018"}, false},
      {OC_BRANCH, 1019, {"goto __tmplbl_0", "word2 __tmplbl_0"}, true},
      {OC_BZ, 118, {"bz 118"}, false},
      {OC_BZ, 119, {"bnz 1", "bra 119"}, false},
      {OC_BZ, 1018, {"bnz 1", "bra 1018"}, false},
      {OC_BZ, 1019, {"bnz 2", "goto __tmplbl_0", "word2 __tmplbl_0"}, true},
      {OC_BNC, 5, {"bnc 5"}, false},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " over " << c.nops);
    TearDown();
    SetUp();
    sym_t* f = function("f");
    Code code;
    code.begin(f);
    ocode_t* br = code.branch(c.kind, nullptr);
    code.nops(c.nops);
    br->data.branch.label = code.label();
    code.inst(idurn_RETURN(0));
    code.end(f);
    const Lines want = join({{"{f"}, c.branch, nops(c.nops),
                             c.goto_label ? Lines{"label __tmplbl_0"} : Lines{}, {"return 0", "}f"}});
    EXPECT_EQ(resolved(code), want);
  }
}

TEST_F(Resolve, BitTestsSkipOnlyOverOneWordForward) {
  sym_t* f = function("f");
  sym_t* flags = global("flags");
  sym_t* x = global("x");
  Code code;
  code.begin(f);
  ocode_t* back = code.label();
  code.nops(1);
  // Over one one-word instruction: a skip on the same bit.
  ocode_t* skip = code.add(ocodeBTFBCSymbol(flags, 0, 0, 3, nullptr, 1, "t.c"));
  code.nops(1);
  skip->data.branch.type = LABEL_BRANCH;
  skip->data.branch.label = code.label();
  // Over a two-word instruction: the opposite skip over a BRA.
  ocode_t* over = code.add(ocodeBTFBCSymbol(flags, 0, 0, 4, nullptr, 1, "t.c"));
  code.movff(x, 0, x, 1);
  over->data.branch.type = LABEL_BRANCH;
  over->data.branch.label = code.label();
  // Backward, even by one word: never a skip.
  ocode_t* up = code.add(ocodeBTFBSSymbol(flags, 0, 0, 5, nullptr, 1, "t.c"));
  up->data.branch.type = LABEL_BRANCH;
  up->data.branch.label = back;
  code.inst(idurn_RETURN(0));
  code.end(f);
  // The backward test: nop, btfsc, bra, movff (2), btfsc, bra = 7 words
  // from the target to the test, so the BRA goes -7 - 2.
  EXPECT_EQ(resolved(code), (Lines{"{f", "nop", "btfsc flags, 3, 0", "nop", "btfss flags, 4, 0", "bra 2", "movff x",
                                   "word2 x + 1", "btfsc flags, 5, 0", "bra -9", "return 0", "}f"}));
}

TEST_F(Resolve, ShorteningOneBranchBringsAnotherInRange) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* far = code.branch(OC_BRANCH, nullptr);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.nops(1);
  bz->data.branch.label = code.label();
  code.nops(1016);
  far->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  // First counted as 1 + 3 + 1 + 1016 = 1021 words; with the BZ one word, 1019.
  EXPECT_EQ(resolved(code), join({{"{f", "bra 1018", "bz 1"}, nops(1017), {"return 0", "}f"}}));
}

TEST_F(Resolve, LiteralBranchesCountInstructionsFromTheBranch) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.add(ocodeBranchLiteral(1, 1, "t.c"));  // the element right after it
  code.inst(idurn_BRA(1));  // the selector's own BRA over one word
  code.nops(2);
  code.add(ocodeBZLiteral(-2, 1, "t.c"));  // back to the second nop
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(resolved(code), (Lines{"{f", "bra 0", "bra 1", "nop", "nop", "bz -2", "return 0", "}f"}));
}

TEST_F(Resolve, NearCallsOfTheSameSectionBecomeRcall) {
  sym_t* g = function("g");
  sym_t* f = function("f");
  sym_t* ext = sym_create_symbol("ext", nullptr, LINKAGE_EXTERNAL, SCLASS_EXTERN);
  sym_t* other = function("other", ".other");
  sym_t* elsewhere = function("elsewhere");  // placed here by a varlocate only
  Code code;
  code.begin(g);
  code.inst(idurn_RETURN(0));
  code.end(g);
  code.begin(f);
  code.nops(500);
  code.call(g);
  code.call(ext);
  code.call(other);
  code.call(elsewhere);
  code.call(g);
  code.inst(idurn_CALL(g, 0, 1));  // a fast call keeps what RCALL cannot save
  code.inst(idurn_CALL2(g, 0));
  ocode_t* user = code.inst(idurn_CALL(g, 0, 0));
  user->data.inst.ins->from_asm = 1;
  code.inst(idurn_CALL2(g, 0));
  code.inst(idurn_RETURN(0));
  code.end(f);
  const Lines got = resolved(code);
  EXPECT_EQ(got, join({{"{g", "return 0", "}g", "{f"}, nops(500),
                       {"rcall g", "call ext, 0", "word2 ext", "call other, 0", "word2 other", "call elsewhere, 0",
                        "word2 elsewhere", "rcall g", "call g, 1", "word2 g", "call g, 0", "word2 g", "return 0",
                        "}f"}}));
  const ocode_t* rcall = placed();
  while (!(rcall->type == OC_INST && rcall->data.inst.ins->opcode == RCALL)) rcall = rcall->next;
  EXPECT_EQ(rcall->data.inst.ins->operand[0].reloc_type, RELOCT_BRA);
}

TEST_F(Resolve, OnlyLabelsThatGotoNamesSurviveOutsideAssembly) {
  sym_t* f = function("f");
  sym_t* a = function("a");
  a->has_asm = 1;
  sym_t* named = sym_create_label("done");
  sym_t* kept = sym_create_label("kept");
  Code code;
  code.begin(f);
  code.add(ocodeLabel(named, 1, "t.c"));
  code.nops(1);
  code.add(ocodeBranchSymbol(named, 1, "t.c"));
  code.inst(idurn_RETURN(0));
  code.end(f);
  code.begin(a);
  code.add(ocodeLabel(kept, 1, "t.c"));
  code.label();
  code.inst(idurn_RETURN(0));
  code.end(a);
  EXPECT_EQ(resolved(code), (Lines{"{f", "nop", "bra -2", "return 0", "}f", "{a", "label kept", "return 0", "}a"}));
  EXPECT_EQ(named->data.label_element, nullptr);
  ASSERT_NE(kept->data.label_element, nullptr);
  EXPECT_TRUE(kept->data.label_element->data.label.used_in_relocation);
}

TEST_F(Resolve, GotoTargetsGetOneLabelSymbolMarkedForRelocation) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* a = code.branch(OC_BRANCH, nullptr);
  ocode_t* b = code.branch(OC_BNZ, nullptr);
  code.nops(1100);
  ocode_t* label = code.label();
  a->data.branch.label = b->data.branch.label = label;
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(resolved(code), join({{"{f", "goto __tmplbl_0", "word2 __tmplbl_0", "bz 2", "goto __tmplbl_0",
                                   "word2 __tmplbl_0"},
                                  nops(1100),
                                  {"label __tmplbl_0", "return 0", "}f"}}));
  EXPECT_TRUE(label->data.label.used_in_relocation);
  EXPECT_EQ(label->data.label.sym->data.label_element, label);
}

}  // namespace

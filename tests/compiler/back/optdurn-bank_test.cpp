// Bank selection and W tracking over one function's blocks.
#include "tests/compiler/back/opt_fixture.h"

#include <algorithm>

namespace {

class Banking : public Opt {
 protected:
  sym_t* f = nullptr;
  sym_t* wreg = nullptr;
  sym_t* x = nullptr;  // a banked variable
  sym_t* y = nullptr;
  void SetUp() override {
    Opt::SetUp();
    f = function("f");
    wreg = WREGsym;
    x = global("x", FAR_RANGE);
    y = global("y", FAR_RANGE);
  }
  // A file-scope array of `bytes` chars in the named data section.
  static sym_t* located_array(const char* name, const char* section, uint32_t bytes) {
    type_t* t = type_create();
    t->type = ARRAY_TYPE;
    t->location = RAM_LOC;
    t->range = FAR_RANGE;
    t->data.array.count = bytes;
    t->next = basic_type(BT_CHAR, false, false, false, RAM_LOC, FAR_RANGE);
    sym_t* s = sym_create_symbol(name, t, LINKAGE_EXTERNAL, SCLASS_NONE);
    sym_declare_symbol(s, 1, 0, "");
    s->locate_flags = LOCATE_SECTION;
    s->locate_section = unit_strdup(section);
    return s;
  }
  Lines run(Code& code) {
    int32_t counter = 1;
    block_t* first = s_calculate_basic_blocks(code.head, &counter);
    s_optimize_banking(first);
    s_convert_block_branches(first);
    return render(code.head);
  }
};

TEST_F(Banking, ARepeatedSelectionGoesUnlessACallComesBetween) {
  Code code;
  code.begin(f);
  code.inst(idurn_BANKSEL(x, 0));
  code.inst(idurn_CLRF(x, 0, 1));
  code.inst(idurn_BANKSEL(x, 0));
  code.inst(idurn_SETF(x, 0, 1));
  code.call(y);
  code.inst(idurn_BANKSEL(x, 0));
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(run(code), (Lines{"{f", "movlb high( x )", "clrf x, 1", "setf x, 1", "call y, 0", "word2 y",
                              "movlb high( x )", "return 0", "}f"}));
}

// {f, movlb 3, bz L, movlb 3, L: movlb 3, return, }f: the block after the
// branch has one predecessor; the join has two that agree on bank 3.
TEST_F(Banking, BanksFlowIntoSinglePredecessorsAndAgreeingJoins) {
  Code code;
  code.begin(f);
  code.inst(idurn_MOVLB(3));
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.inst(idurn_MOVLB(3));
  code.nops(1);
  bz->data.branch.label = code.label();
  code.inst(idurn_MOVLB(3));
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(run(code), (Lines{"{f", "movlb 3", "BZ", "nop", "label", "return 0", "}f"}));
}

TEST_F(Banking, AJoinOfDifferentBanksKeepsItsSelection) {
  Code code;
  code.begin(f);
  code.inst(idurn_MOVLB(3));
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.inst(idurn_MOVLB(5));
  bz->data.branch.label = code.label();
  code.inst(idurn_MOVLB(3));
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(run(code), (Lines{"{f", "movlb 3", "BZ", "movlb 5", "label", "movlb 3", "return 0", "}f"}));
}

TEST_F(Banking, CodeThatWritesBsrForgetsTheBank) {
  Code code;
  code.begin(f);
  sym_t* bsr = BSRsym;
  code.inst(idurn_MOVLB(3));
  code.inst(idurn_MOVWF(bsr, 0, 0));  // BSR = w; in C
  code.inst(idurn_MOVLB(3));
  code.inst(idurn_CLRF(x, 0, 1));
  code.movff(y, 0, bsr, 0);
  code.inst(idurn_MOVLB(3));
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(run(code), (Lines{"{f", "movlb 3", "movwf BSR, 0", "movlb 3", "clrf x, 1", "movff y", "word2 BSR",
                              "movlb 3", "return 0", "}f"}));
}

TEST_F(Banking, MovesThroughWInTheSelectedBankTakeOneWord) {
  Code code;
  code.begin(f);
  code.inst(idurn_BANKSEL(x, 0));
  code.movff(x, 1, wreg, 0);
  code.movff(wreg, 0, x, 2);
  code.movff(y, 0, wreg, 0);  // another bank: stays
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(run(code), (Lines{"{f", "movlb high( x )", "movf x + 1, 0, 1", "movwf x + 2, 1", "movff y",
                              "word2 WREG", "return 0", "}f"}));
}

TEST_F(Banking, WValuesAreFollowedThroughLiteralInstructions) {
  sym_t* plusw2 = PLUSW2sym;
  Code code;
  code.begin(f);
  code.inst(idurn_MOVLW(7));
  code.inst(idurn_MOVLW(7));
  code.inst(idurn_IORLW(8));
  code.inst(idurn_MOVLW(15));
  code.inst(idurn_ADDLW(1));  // forgets W
  code.inst(idurn_MOVLW(16));
  code.inst(idurn_XORLW(16));  // W is 0
  code.movff(plusw2, 0, x, 0);
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(run(code), (Lines{"{f", "movlw 7", "iorlw 8", "addlw 1", "movlw 16", "xorlw 16", "movff INDF2",
                              "word2 x", "return 0", "}f"}));
}

// {f, movlw 7, <one instruction>, movlw 7, return, }f: the second load goes
// unless the instruction between gives W another value.
TEST_F(Banking, WIsForgottenWhereAnInstructionWritesIt) {
  const struct {
    const char* what;
    std::vector<inst_t*> words;
    bool forgets;
  } cases[] = {
      {"a move into W, at its second word", {idurn_MOVFF(x, 0, wreg, 0), idurn_MOVFF2(x, 0, wreg, 0)}, true},
      {"a bit set in W", {idurn_BSF(wreg, 0, 1, 0)}, true},
      {"an addition into W", {idurn_opWF(ADDWF, y, 0, 0, 1)}, true},
      {"an increment of W in place", {idurn_opWF(INCF, wreg, 0, 1, 0)}, true},
      // MOVF W,F writes W back unchanged.
      {"W moved onto itself", {idurn_opWF(MOVF, wreg, 0, 1, 0)}, false},
      {"a store of W", {idurn_MOVWF(y, 0, 1)}, false},
      {"a product", {idurn_MULWF(y, 0, 1)}, false},
      {"a rotate in place", {idurn_opWF(RLNCF, y, 0, 1, 1)}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Code code;
    code.begin(f);
    code.inst(idurn_MOVLW(7));
    for (inst_t* w : c.words) code.inst(w);
    code.inst(idurn_MOVLW(7));
    code.inst(idurn_RETURN(0));
    code.end(f);
    const Lines out = run(code);
    EXPECT_EQ(std::count(out.begin(), out.end(), "movlw 7"), c.forgets ? 2 : 1);
  }
}

// {f, movlw 3, bz L, movlw 7, L: return, }f: the block of one MOVLW,
// entered with W known as 3, keeps it and leaves W known as 7.
TEST_F(Banking, AnOnlyElementStaysYetSetsW) {
  Code code;
  code.begin(f);
  code.inst(idurn_MOVLW(3));
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.inst(idurn_MOVLW(7));
  bz->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  int32_t counter = 1;
  block_t* first = s_calculate_basic_blocks(code.head, &counter);
  s_optimize_banking(first);
  block_t* lone = first->next->next;
  ASSERT_EQ(render(lone->bblock, lone->eblock), Lines{"movlw 7"});
  EXPECT_TRUE(lone->entry_w.known);
  EXPECT_EQ(lone->entry_w.value, 3);
  EXPECT_TRUE(lone->exit_w.known);
  EXPECT_EQ(lone->exit_w.value, 7);
}

// Selecting the bank of one object of a section selects that of the others
// while the section fits in a bank. A section of 400 bytes spans two banks:
// its second object may lie in the other one and keeps its selection.
TEST_F(Banking, ObjectsShareTheBankOfTheirSectionOnlyWhileItFitsInOne) {
  struct Case {
    const char* section;
    uint32_t bytes;  // of each of the two objects
    bool secondStays;
  };
  const Case cases[] = {{"fits", 128, false}, {"spans", 200, true}};
  std::vector<std::pair<sym_t*, sym_t*>> objects;
  for (const Case& c : cases) {
    const std::string first = std::string(c.section) + "1", second = std::string(c.section) + "2";
    objects.push_back({located_array(first.c_str(), c.section, c.bytes),
                       located_array(second.c_str(), c.section, c.bytes)});
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].section);
    sym_t* a = objects[i].first;
    sym_t* b = objects[i].second;
    Code code;
    code.begin(f);
    code.inst(idurn_BANKSEL(a, 0));
    code.inst(idurn_CLRF(a, 0, 1));
    code.inst(idurn_BANKSEL(b, 0));
    code.inst(idurn_CLRF(b, 0, 1));
    code.inst(idurn_RETURN(0));
    code.end(f);
    const std::string sa = a->name, sb = b->name;
    Lines want = {"{f", "movlb high( " + sa + " )", "clrf " + sa + ", 1"};
    if (cases[i].secondStays) want.push_back("movlb high( " + sb + " )");
    want.insert(want.end(), {"clrf " + sb + ", 1", "return 0", "}f"});
    EXPECT_EQ(run(code), want);
  }
}

TEST_F(Banking, WithoutBankOptimisationSelectionsStayAndWStopsAtBlocks) {
  do_banking_optimizations = 0;
  Code code;
  code.begin(f);
  code.inst(idurn_MOVLB(3));
  code.inst(idurn_MOVLB(3));
  code.inst(idurn_MOVLW(1));
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.inst(idurn_MOVLW(1));
  code.inst(idurn_MOVLW(1));
  bz->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(run(code), (Lines{"{f", "movlb 3", "movlb 3", "movlw 1", "BZ", "movlw 1", "label", "return 0", "}f"}));
}

}  // namespace

// Dead code removal over the use-definition chains.
#include "tests/compiler/back/dfa_fixture.h"

namespace {

class Dead : public Dfa {
 protected:
  // The function after one removal, as one list again.
  Lines removed(const Code& code, const type_t* result, bool* changed = nullptr) {
    block_t* first = analyse(code);
    const bool c = opt_dead_code_removal(result, first, defs_, uses_);
    if (changed) *changed = c;
    s_convert_block_branches(first);
    return render(code.head);
  }
  static type_t* void_result() { return basic_type(BT_VOID, false); }
  static type_t* char_result() { return basic_type(BT_CHAR, false); }
  static type_t* int_result() { return basic_type(BT_INT, false); }
};

TEST_F(Dead, StoresIntoTemporariesGoAndStoresIntoOutsideObjectsStay) {
  sym_t* tmp = object("__tmp_0", SCLASS_STATIC);
  sym_t* ext = object("e", SCLASS_EXTERN);
  sym_t* own = object("s", SCLASS_STATIC);
  sym_t* plain = object("g", SCLASS_NONE);  // int g; at file scope
  sym_t* ovl = object("o", SCLASS_OVERLAY);
  struct Case {
    sym_t* target;
    bool stays;
  };
  for (const Case& c : {Case{tmp, false}, Case{ext, true}, Case{own, true}, Case{plain, true}, Case{ovl, false}}) {
    sym_t* f = function("f");
    Code code;
    code.begin(f);
    movlw(code, 5);
    movwf(code, c.target);
    code.inst(idurn_RETURN(0));
    code.end(f);
    bool changed = false;
    const Lines kept = c.stays ? Lines{"{f", "movlw 5", std::string("movwf ") + c.target->name + ", 0", "return 0", "}f"}
                               : Lines{"{f", "return 0", "}f"};
    EXPECT_EQ(removed(code, void_result(), &changed), kept) << c.target->name;
    EXPECT_EQ(changed, !c.stays) << c.target->name;
    release();
  }
}

TEST_F(Dead, AnOverwrittenStoreGoesUnlessItsObjectIsVolatile) {
  for (bool is_volatile : {false, true}) {
    sym_t* v = object("v", SCLASS_EXTERN, is_volatile);
    sym_t* f = function("f");
    Code code;
    code.begin(f);
    movlw(code, 1);
    movwf(code, v);
    movlw(code, 2);
    movwf(code, v);
    code.inst(idurn_RETURN(0));
    code.end(f);
    const Lines both{"{f", "movlw 1", "movwf v, 0", "movlw 2", "movwf v, 0", "return 0", "}f"};
    const Lines last{"{f", "movlw 2", "movwf v, 0", "return 0", "}f"};
    EXPECT_EQ(removed(code, void_result()), is_volatile ? both : last);
    release();
  }
}

// Reading a device register may change it: a read of a volatile object
// stays though nothing uses the value it loads.
TEST_F(Dead, AnUnusedReadOfAVolatileObjectStays) {
  for (bool is_volatile : {false, true}) {
    sym_t* v = object("v", SCLASS_EXTERN, is_volatile);
    sym_t* f = function("f");
    Code code;
    code.begin(f);
    movf(code, v, 0);
    code.inst(idurn_RETURN(0));
    code.end(f);
    EXPECT_EQ(removed(code, void_result()),
              is_volatile ? (Lines{"{f", "movf v, 0, 0", "return 0", "}f"}) : (Lines{"{f", "return 0", "}f"}));
    release();
  }
}

// W is the result of a function returning one byte only.
TEST_F(Dead, TheLastLoadOfWStaysWhenItIsAOneByteResult) {
  struct Case {
    type_t* result;
    bool stays;
  };
  for (const Case& c : {Case{char_result(), true}, Case{void_result(), false}, Case{int_result(), false}}) {
    sym_t* f = function("f");
    Code code;
    code.begin(f);
    movlw(code, 4);
    movlw(code, 7);
    code.inst(idurn_RETURN(0));
    code.end(f);
    EXPECT_EQ(removed(code, c.result),
              c.stays ? (Lines{"{f", "movlw 7", "return 0", "}f"}) : (Lines{"{f", "return 0", "}f"}));
    release();
  }
}

TEST_F(Dead, ABankSelectionStaysOnlyWhereABankedAccessUsesIt) {
  sym_t* far = object("far", SCLASS_EXTERN, false, FAR_RANGE);
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.inst(idurn_MOVLB(2));
  movlw(code, 9);
  code.inst(idurn_MOVWF(far, 0, 1));
  code.inst(idurn_MOVLB(3));
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(removed(code, void_result()), (Lines{"{f", "movlb 2", "movlw 9", "movwf far, 1", "return 0", "}f"}));
}

// The zero flag of a move into W feeds a branch; the value in W is never read.
TEST_F(Dead, ADefinitionThatOnlyABranchReadsStays) {
  sym_t* x = global("x");
  sym_t* tmp = object("__tmp_0", SCLASS_STATIC);
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 1);
  movwf(code, tmp);
  movf(code, x, 0);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  code.inst(idurn_RETURN(0));
  bz->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(removed(code, void_result()),
            (Lines{"{f", "movf x, 0, 0", "BZ", "return 0", "label", "return 0", "}f"}));
}

TEST_F(Dead, ACallKeepsEverythingThatReachesIt) {
  sym_t* tmp = object("__tmp_0", SCLASS_STATIC);
  sym_t* g = function("g");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 1);
  movwf(code, tmp);
  code.call(g);
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(removed(code, void_result()),
            (Lines{"{f", "movlw 1", "movwf __tmp_0, 0", "call g, 0", "word2 g", "return 0", "}f"}));
}

// Nothing reaches the end of an endless loop: what it stores is never read.
TEST_F(Dead, StoresOfAFunctionThatNeverEndsGo) {
  sym_t* x = global("x");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* top = code.label();
  movlw(code, 1);
  movwf(code, x);
  code.branch(OC_BRANCH, top);
  code.end(f);
  EXPECT_EQ(removed(code, void_result()), (Lines{"{f", "label", "BRANCH", "}f"}));
}

TEST_F(Dead, BothWordsOfAMoveGoOrStayTogether) {
  sym_t* tmp = object("__tmp_0", SCLASS_STATIC);
  sym_t* x = global("x");
  sym_t* y = global("y");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.movff(x, 0, tmp, 0);
  code.movff(x, 0, y, 0);
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(removed(code, void_result()), (Lines{"{f", "movff x", "word2 y", "return 0", "}f"}));
}

// An interrupt epilogue's restores define registers nothing reads later,
// but each steps FSR1, which outlives the function.
TEST_F(Dead, RestoresThroughTheStackPointerStay) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.movff(PREINC1sym, 0, BSRsym, 0);
  movf(code, PREINC1sym, 0);
  code.inst(idurn_RETFIE(0));
  code.end(f);
  EXPECT_EQ(removed(code, void_result()),
            (Lines{"{f", "movff PREINC1", "word2 BSR", "movf PREINC1, 0, 0", "retfie 0", "}f"}));
}

TEST_F(Dead, AnImmutableElementKeepsWhatItReads) {
  sym_t* tmp = object("__tmp_0", SCLASS_STATIC);
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 3);
  code.inst(idurn_MOVWF(tmp, 0, 0))->immutable = 1;
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(removed(code, void_result()), (Lines{"{f", "movlw 3", "movwf __tmp_0, 0", "return 0", "}f"}));
}

// A removal leaves only elements marked essential, and the marks stay: the
// same code again holds nothing to remove, while an element a later pass
// adds goes when nothing needs it.
TEST_F(Dead, AfterARemovalOnlyAnAddedElementCanGo) {
  sym_t* tmp = object("__tmp_0", SCLASS_STATIC);
  sym_t* x = global("x");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 1);
  movwf(code, tmp);
  movlw(code, 2);
  ocode_t* store = code.inst(idurn_MOVWF(x, 0, 0));
  code.inst(idurn_RETURN(0));
  code.end(f);
  const Lines kept{"{f", "movlw 2", "movwf x, 0", "return 0", "}f"};
  EXPECT_EQ(removed(code, void_result()), kept);
  release();
  const auto may_remove = [&] {
    block_t* first = s_calculate_basic_blocks(code.head, &counter_);
    const bool may = opt_may_remove_dead_code(first);
    s_convert_block_branches(first);
    s_free_blocks(first);
    return may;
  };
  EXPECT_FALSE(may_remove());

  ocode_t* added = ocodeInst(idurn_MOVWF(tmp, 0, 0), 1, "t.c");
  added->prev = store;
  added->next = store->next;
  store->next->prev = added;
  store->next = added;
  EXPECT_TRUE(may_remove());
  bool changed = false;
  EXPECT_EQ(removed(code, void_result(), &changed), kept);
  EXPECT_TRUE(changed);
}

// Before the blocks are made: a label the blocks do without is no reason
// to make them; an element not yet marked is, and so is a label that must
// stay, which their build reports.
TEST_F(Dead, TheListTellsWhetherARemovalMayFindAnything) {
  sym_t* f = function("f");
  const auto marked = [&](Code& code) {
    code.begin(f);
    opt_mark_essential(code.inst(idurn_MOVLW(1)));
    opt_mark_essential(code.inst(idurn_RETURN(0)));
  };
  {
    Code code;
    marked(code);
    code.end(f);
    EXPECT_FALSE(opt_may_remove_dead_code_in(code.head));
  }
  {
    Code code;
    marked(code);
    code.label();
    code.end(f);
    EXPECT_FALSE(opt_may_remove_dead_code_in(code.head));
  }
  {
    Code code;
    marked(code);
    code.inst(idurn_MOVLW(2));
    code.end(f);
    EXPECT_TRUE(opt_may_remove_dead_code_in(code.head));
  }
  {
    Code code;
    marked(code);
    code.label()->immutable = 1;
    code.end(f);
    EXPECT_TRUE(opt_may_remove_dead_code_in(code.head));
  }
}

// The store at the bottom of the loop is read only at its top, on the next
// trip; the first store is read there on the first trip. The store into a
// temporary nothing reads goes, with the load of W that fed it.
TEST_F(Dead, AStoreReadOnlyOnTheNextTripRoundALoopStays) {
  sym_t* t0 = object("__tmp_0", SCLASS_STATIC);
  sym_t* t1 = object("__tmp_1", SCLASS_STATIC);
  sym_t* x = global("x");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 1);
  movwf(code, t0);
  ocode_t* top = code.label();
  movf(code, t0, 0);
  movwf(code, x);
  code.inst(idurn_opLW(ADDLW, 1));
  movwf(code, t0);
  movlw(code, 7);
  movwf(code, t1);
  code.branch(OC_BNZ, top);
  code.inst(idurn_RETURN(0));
  code.end(f);
  EXPECT_EQ(removed(code, void_result()),
            (Lines{"{f", "movlw 1", "movwf __tmp_0, 0", "label", "movf __tmp_0, 0, 0", "movwf x, 0", "addlw 1",
                   "movwf __tmp_0, 0", "BNZ", "return 0", "}f"}));
}

// A store into an overlay object, which does not matter at the end, stays
// only when a read through FSR0 may see it; a read through a pointer never
// sees a temporary. FSR0 is a register, which outlives the function.
TEST_F(Dead, AReadThroughAPointerKeepsStoresIntoMemoryButNotIntoTemporaries) {
  for (const bool read : {true, false}) {
    SCOPED_TRACE(read ? "with the read" : "without it");
    tmp_enter_main();
    sym_t* tmp = tmp_get_sym();
    sym_t* o = object("o", SCLASS_OVERLAY);
    sym_t* x = global("x");
    sym_t* f = function("f");
    Code code;
    code.begin(f);
    movlw(code, 1);
    movwf(code, o);
    movwf(code, tmp);
    code.inst(idurn_LFSR(x, 0, 0));
    code.inst(idurn_LFSR2(x, 0));
    if (read) {
      movf(code, INDF0sym, 0);
      movwf(code, x);
    }
    code.inst(idurn_RETURN(0));
    code.end(f);
    const Lines kept = read ? Lines{"{f", "movlw 1", "movwf o, 0", "lfsr 0, x", "word2 x", "movf INDF0, 0, 0",
                                    "movwf x, 0", "return 0", "}f"}
                            : Lines{"{f", "lfsr 0, x", "word2 x", "return 0", "}f"};
    EXPECT_EQ(removed(code, void_result()), kept);
    release();
    tmp_exit_main();
  }
}

TEST_F(Dead, TheDumpMarksEssentialElements) {
  sym_t* tmp = object("__tmp_0", SCLASS_STATIC);
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 3);
  movwf(code, tmp);
  code.inst(idurn_RETURN(0));
  code.end(f);
  block_t* first = analyse(code);
  s_initialize_essential(void_result(), first, defs_);
  testing::internal::CaptureStdout();
  s_print_defs(first);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.substr(0, 26), "'y' marks essential defs\nb");
  EXPECT_NE(out.find("y (   1): return 0"), std::string::npos) << out;
  EXPECT_NE(out.find("\n  (   1): movlw 3"), std::string::npos) << out;
}

}  // namespace

// Copy propagation inside each block.
#include "tests/compiler/back/dfa_fixture.h"

namespace {

// Fixture that builds a function f with Code and runs one copy-propagation pass over its basic
// blocks. Each test adds only its own instructions between SetUp and run.
class Copy : public Dfa {
 protected:
  sym_t* f_ = nullptr;
  // SetUp opens this list with begin(f_) and run closes it, so run is called once for each list
  // that is built.
  Code code_;
  void SetUp() override {
    Dfa::SetUp();
    f_ = function("f");
    code_.begin(f_);
  }
  // The function's body after one pass, and whether it changed.
  Lines run(bool* changed = nullptr) {
    // Appending the return and end here spares every test from closing its own function.
    code_.inst(idurn_RETURN(0));
    code_.end(f_);
    block_t* first = s_calculate_basic_blocks(code_.head, &counter_);
    const bool c = opt_copy_propagation(first);
    if (changed) *changed = c;
    // Branches leave block form before rendering, so BZ and label lines appear as written.
    s_convert_block_branches(first);
    Lines all = render(code_.head);
    // Drops the opening marker and the appended return and closing marker. For example, {"{f",
    // "movlw 3", "return 0", "}f"} becomes {"movlw 3"}.
    return Lines(all.begin() + 1, all.end() - 2);
  }
};

TEST_F(Copy, AReadOfACopyReadsANearSourceInstead) {
  sym_t* a = global("a");
  // t is far and a is near, so the banked reads of t below become access reads of a.
  sym_t* t = global("t", FAR_RANGE);
  code_.movff(a, 0, t, 0);
  code_.inst(idurn_opWF(MOVF, t, 0, 0, 1));
  code_.inst(idurn_opWF(ADDWF, t, 0, 0, 1));  // W := a was recorded: t still holds a
  bool changed = false;
  EXPECT_EQ(run(&changed), (Lines{"movff a", "word2 t", "movf a, 0, 0", "addwf a, 0, 0"}));
  EXPECT_TRUE(changed);
}

TEST_F(Copy, AFarSourceIsReadOnlyByAMove) {
  // Only a move can read a far byte, so the MOVF of t keeps t while the later copy of t into u
  // reads a.
  sym_t* a = global("a", FAR_RANGE);
  sym_t* t = global("t");
  sym_t* u = global("u");
  code_.movff(a, 0, t, 0);
  code_.inst(idurn_opWF(MOVF, t, 0, 0, 0));
  code_.movff(t, 0, u, 0);
  bool changed = false;
  EXPECT_EQ(run(&changed), (Lines{"movff a", "word2 t", "movf t, 0, 0", "movff a", "word2 u"}));
  EXPECT_TRUE(changed);
}

TEST_F(Copy, ACopyOfACopyNamesTheFirstSource) {
  sym_t* a = global("a");
  sym_t* t = global("t");
  sym_t* x = global("x");
  code_.movff(a, 0, t, 0);
  code_.movff(t, 0, x, 0);
  code_.movff(x, 0, t, 0);  // x := a, so this is t := a again
  EXPECT_EQ(run(), (Lines{"movff a", "word2 t", "movff a", "word2 x", "movff a", "word2 t"}));
}

// After movwf t, t holds W, so the first copy reads WREG. After W is loaded from a, t holds a, so
// the second copy reads a.
TEST_F(Copy, WAndItsSourcesFollowMovesThroughW) {
  sym_t* a = global("a");
  sym_t* t = global("t");
  sym_t* x = global("x");
  movlw(code_, 3);
  movwf(code_, t);
  code_.movff(t, 0, x, 0);
  movf(code_, a, 0);
  movwf(code_, t);
  code_.movff(t, 0, x, 0);
  EXPECT_EQ(run(), (Lines{"movlw 3", "movwf t, 0", "movff WREG", "word2 x", "movf a, 0, 0", "movwf t, 0",
                          "movff a", "word2 x"}));
}

TEST_F(Copy, AWriteOfTheSourceEndsTheCopy) {
  sym_t* a = global("a");
  sym_t* t = global("t");
  code_.movff(a, 0, t, 0);
  code_.inst(idurn_opWF(INCF, a, 0, 1, 0));
  movf(code_, t, 0);
  // changed starts true to show that run overwrites it. Because a is incremented, t no longer
  // equals a, so nothing changes.
  bool changed = true;
  EXPECT_EQ(run(&changed), (Lines{"movff a", "word2 t", "incf a, 1, 0", "movf t, 0, 0"}));
  EXPECT_FALSE(changed);
}

// A call, or a write through FSR0 (which may point anywhere), forgets every
// copy; writes through the stack's registers do not.
TEST_F(Copy, CallsAndWritesThroughFsr0ForgetCopies) {
  struct Case {
    const char* what;
    bool forgets;
  };
  sym_t* a = global("a");
  sym_t* t = global("t");
  sym_t* g = function("g");
  const std::vector<std::pair<Case, sym_t*>> writes = {
      {{"indf0", true}, INDF0sym},   {{"postinc0", true}, POSTINC0sym}, {{"postdec0", true}, POSTDEC0sym},
      {{"preinc0", true}, PREINC0sym}, {{"plusw0", true}, PLUSW0sym},   {{"indf2", false}, INDF2sym},
      {{"plusw1", false}, PLUSW1sym},  {{"call", true}, nullptr},
  };
  for (const auto& [c, reg] : writes) {
    // release frees the previous case's symbols, so f and a new Code are made again for each case.
    release();
    code_ = Code();
    f_ = function("f");
    code_.begin(f_);
    code_.movff(a, 0, t, 0);
    // A null register marks the call case.
    if (reg)
      code_.inst(idurn_CLRF(reg, 0, 0));
    else
      code_.call(g);
    ocode_t* read = movf(code_, t, 0);
    run();
    // Checks the read's operand itself: t when the copy was forgotten, a when it lasted.
    EXPECT_EQ(read->data.inst.ins->operand[0].data.symbol.sym, c.forgets ? t : a) << c.what;
  }
}

TEST_F(Copy, NoCopyOfAVolatileByte) {
  // The last argument makes v volatile, so no copy is recorded and the read keeps t.
  sym_t* v = object("v", SCLASS_EXTERN, true);
  sym_t* t = global("t");
  code_.movff(v, 0, t, 0);
  movf(code_, t, 0);
  EXPECT_EQ(run(), (Lines{"movff v", "word2 t", "movf t, 0, 0"}));
}

TEST_F(Copy, AFlagChangeEndsACopyOfStatus) {
  sym_t* t = global("t");
  sym_t* x = global("x");
  code_.movff(STATUSsym, 0, t, 0);
  movf(code_, x, 0);
  // movf sets Z and N, so t no longer matches STATUS and this move keeps t.
  code_.movff(t, 0, STATUSsym, 0);
  EXPECT_EQ(run(), (Lines{"movff STATUS", "word2 t", "movf x, 0, 0", "movff t", "word2 STATUS"}));
}

// {movff STATUS,t; <i>; movff t,y}: the last move reads STATUS itself
// unless <i> changes a flag.
TEST_F(Copy, ACopyOfStatusLastsUntilAFlagChanges) {
  sym_t* t = global("t");
  sym_t* x = global("x");
  sym_t* y = global("y");
  const struct {
    const char* what;
    inst_t* i;
    bool lasts;
  } cases[] = {
      {"a swap of nibbles", idurn_opWF(SWAPF, x, 0, 1, 0), true},
      {"a setting of every bit", idurn_SETF(x, 0, 0), true},
      {"a product", idurn_MULWF(x, 0, 0), true},
      {"a clear, which sets Z", idurn_CLRF(x, 0, 0), false},
      {"a rotate through carry", idurn_opWF(RLCF, x, 0, 1, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Unlike the loop above, nothing is released here, so f_ from SetUp is reused.
    code_ = Code();
    code_.begin(f_);
    code_.movff(STATUSsym, 0, t, 0);
    code_.inst(c.i);
    code_.movff(t, 0, y, 0);
    // Index 3 is the final move's first word, after the two words of the first move and the case's
    // instruction.
    EXPECT_EQ(run()[3], c.lasts ? "movff STATUS" : "movff t");
  }
}

TEST_F(Copy, CopiesStayInTheirBlock) {
  sym_t* a = global("a");
  sym_t* t = global("t");
  code_.movff(a, 0, t, 0);
  // The branch ends the block, so the read of t after the label sees no copy and stays.
  ocode_t* bz = code_.branch(OC_BZ, nullptr);
  bz->data.branch.label = code_.label();
  movf(code_, t, 0);
  EXPECT_EQ(run(), (Lines{"movff a", "word2 t", "BZ", "label", "movf t, 0, 0"}));
}

}  // namespace

// Redundant store elimination inside each block.
#include "tests/compiler/back/dfa_fixture.h"

#include <algorithm>

namespace {

// A fixture that builds one body for function f in code_. run() closes it with a return, splits it
// into blocks, applies opt_redundant_store_elimination once and hands back the lines between the
// function's braces.
class Stores : public Dfa {
 protected:
  sym_t* f_ = nullptr;
  Code code_;
  void SetUp() override {
    Dfa::SetUp();
    restart();
  }
  void restart() {
    // The Code is replaced whole, so a looping test starts each case from an empty body with f
    // begun again.
    code_ = Code();
    f_ = function("f");
    code_.begin(f_);
  }
  // The function's body after one pass, and whether it changed.
  Lines run(bool* changed = nullptr) {
    code_.inst(idurn_RETURN(0));
    code_.end(f_);
    block_t* first = s_calculate_basic_blocks(code_.head, &counter_);
    const bool c = opt_redundant_store_elimination(first);
    if (changed) *changed = c;
    s_convert_block_branches(first);
    Lines all = render(code_.head);
    // The first line and the last two are dropped. For example, {"{f", "movlw 5", "return 0",
    // "}f"} becomes {"movlw 5"}.
    return Lines(all.begin() + 1, all.end() - 2);
  }
  // The load takes two words, LFSR and its LFSR2 second word, so the tests count both.
  void lfsr(sym_t* a) {
    code_.inst(idurn_LFSR(a, 0, 0));
    code_.inst(idurn_LFSR2(a, 0));
  }
};

TEST_F(Stores, ARepeatedLoadAndStoreGo) {
  sym_t* x = global("x");
  movlw(code_, 5);
  movwf(code_, x);
  movlw(code_, 5);
  movwf(code_, x);
  bool changed = false;
  // W already holds 5, so the second MOVLW goes, and x already holds that same W, so the second
  // MOVWF goes too.
  EXPECT_EQ(run(&changed), (Lines{"movlw 5", "movwf x, 0"}));
  EXPECT_TRUE(changed);
}

TEST_F(Stores, WChangedInBetweenOrALiteralOutsideAByteKeepsTheLoad) {
  movlw(code_, 5);
  code_.inst(idurn_ADDLW(1));
  movlw(code_, 5);
  code_.inst(idurn_MOVLW(0x105));
  code_.inst(idurn_MOVLW(0x105));
  bool changed = true;
  // ADDLW changes W, so the later MOVLW 5 is needed. 0x105 is 261, which does not fit a byte, so
  // neither copy is dropped and changed stays false.
  EXPECT_EQ(run(&changed), (Lines{"movlw 5", "addlw 1", "movlw 5", "movlw 261", "movlw 261"}));
  EXPECT_FALSE(changed);
}

// A register given by number may be W itself: what W held is forgotten.
TEST_F(Stores, AStoreToARegisterByNumberForgetsEverything) {
  movlw(code_, 5);
  inst_t* store = idurn_MOVWF(global("x"), 0, 0);
  // The operand is cleared before it becomes a literal, so no symbol remains on the store.
  store->operand[0] = {};
  store->operand[0].type = LITERAL_OP;
  store->operand[0].data.literal = 0xE8;
  code_.inst(store);
  movlw(code_, 5);
  const Lines out = run();
  EXPECT_EQ(std::count(out.begin(), out.end(), "movlw 5"), 2);
}

// W holds a copy of x, and what x holds: the constant 0.
TEST_F(Stores, ACopyInheritsWhatItsSourceHolds) {
  sym_t* x = global("x");
  code_.inst(idurn_CLRF(x, 0, 0));
  movf(code_, x, 0);
  movlw(code_, 0);
  code_.inst(idurn_SETF(x, 0, 0));
  movlw(code_, 0);  // W still holds 0, though x no longer does
  // CLRF makes x 0 and the copy gives W that 0, so both MOVLW 0 go. SETF changes x but not W.
  EXPECT_EQ(run(), (Lines{"clrf x, 0", "movf x, 0, 0", "setf x, 0"}));
}

TEST_F(Stores, ARepeatedBankSelectionGoesUnlessACallComesBetween) {
  sym_t* x = global("x", FAR_RANGE);
  for (bool call : {false, true}) {
    release();
    restart();
    code_.inst(idurn_BANKSEL(x, 0));
    code_.inst(idurn_MOVWF(x, 0, 1));
    if (call) code_.call(function("g"));
    code_.inst(idurn_BANKSEL(x, 0));
    const Lines kept = run();
    // Without the call the second selection goes, leaving the store last. With the call it stays
    // last. The first is kept either way.
    EXPECT_EQ(kept.back() == "movlb high( x )", call) << testing::PrintToString(kept);
    EXPECT_EQ(kept.front(), "movlb high( x )");
  }
}

TEST_F(Stores, TheHighByteOfAnAddressInWSaysNothingOfBsr) {
  sym_t* x = global("x", FAR_RANGE);
  code_.inst(idurn_LADDRH(x, 0));
  code_.inst(idurn_BANKSEL(x, 0));
  // Both lines are kept: loading W with high(x) does not count as BSR holding that bank.
  EXPECT_EQ(run(), (Lines{"movlw high( x )", "movlb high( x )"}));
}

TEST_F(Stores, ARepeatedPointerLoadGoesUntilThePointerMoves) {
  sym_t* a = global("a");
  struct Case {
    sym_t* read;
    sym_t* between;  // a byte of FSR0 written between, or null
    bool removed;
  };
  // Reading INDF0 leaves FSR0 as it was, POSTINC0 advances it, and a write of FSR0L changes it.
  for (const Case& c : {Case{INDF0sym, nullptr, true}, Case{POSTINC0sym, nullptr, false},
                        Case{INDF0sym, FSR0Lsym, false}}) {
    release();
    restart();
    lfsr(a);
    movf(code_, c.read, 0);
    if (c.between) {
      movlw(code_, 1);
      movwf(code_, c.between, 1);
    }
    lfsr(a);
    const Lines body = run();
    const size_t lfsrs = std::count(body.begin(), body.end(), "lfsr 0, a");
    EXPECT_EQ(lfsrs, c.removed ? 1u : 2u) << testing::PrintToString(body);
    // The second word goes or stays with its LFSR.
    EXPECT_EQ(std::count(body.begin(), body.end(), "word2 a"), static_cast<long>(lfsrs));
  }
}

TEST_F(Stores, ARepeatedMoveGoesUnlessItsSourceIsVolatileOrFsr0Wrote) {
  sym_t* b = global("b");
  struct Case {
    bool is_volatile;
    bool write_indf0;
    size_t moves;
  };
  // Only a plain source with nothing written through INDF0 in between lets the second MOVFF go.
  for (const Case& c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 2}}) {
    release();
    restart();
    sym_t* a = object("a", SCLASS_EXTERN, c.is_volatile);
    code_.movff(a, 0, b, 0);
    if (c.write_indf0) movwf(code_, INDF0sym);
    code_.movff(a, 0, b, 0);
    const Lines body = run();
    EXPECT_EQ(static_cast<size_t>(std::count(body.begin(), body.end(), "movff a")), c.moves);
    EXPECT_EQ(static_cast<size_t>(std::count(body.begin(), body.end(), "word2 b")), c.moves);
  }
}

TEST_F(Stores, NothingIsCarriedIntoTheNextBlock) {
  movlw(code_, 5);
  ocode_t* bz = code_.branch(OC_BZ, nullptr);
  bz->data.branch.label = code_.label();
  movlw(code_, 5);
  // The second MOVLW 5 follows the label in a new block, so it stays.
  EXPECT_EQ(run(), (Lines{"movlw 5", "BZ", "label", "movlw 5"}));
}

}  // namespace

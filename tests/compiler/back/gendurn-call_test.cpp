/*
 * Checks the call and stack generators: direct calls, indirect calls through a fixed trampoline
 * that loads PCLATU, PCLATH and PCL from a pointer, and reservations that move the stack pointer
 * FSR1 up. Argument bytes are removed after a call, or reserved ahead, either by single POSTDEC1
 * or POSTINC1 steps or by a subtraction or addition on FSR1L. When stack_multi_bank_flag is set,
 * that subtraction or addition also fixes up the carry.
 */
#include <gtest/gtest.h>

#include "compiler/back/gendurn-call.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using Calls = Gen;

// Each moves a byte onto itself only to step FSR1 down or up by one.
const char* const kPop = "movf POSTDEC1, 1, 0";
const char* const kPush = "movf POSTINC1, 1, 0";

TEST_F(Calls, DirectCallPopsItsArguments) {
  sym_t* f = sym("f");
  EXPECT_EQ(render(odurn_call_direct(f, 0, 0, 1, "t.c")), (Lines{"call f, 0", "word2 f"}));
  EXPECT_EQ(render(odurn_call_direct(f, 2, 4, 1, "t.c")),
            (Lines{"call f+2, 0", "word2 f+2", kPop, kPop, kPop, kPop}));
  // Above four bytes W is parked in TABLAT around the subtraction.
  EXPECT_EQ(render(odurn_call_direct(f, 0, 5, 1, "t.c")),
            (Lines{"call f, 0", "word2 f", "movwf TABLAT, 0", "movlw 5", "subwf FSR1L, 1, 0", "movf TABLAT, 0, 0"}));
  stack_multi_bank_flag = 1;
  // With the flag set, the difference goes to W first. bc 3 skips the fix-up when no borrow
  // occurred; otherwise FSR1L is cleared, and one POSTDEC1 step carries the borrow into the high
  // byte before W sets the low byte.
  EXPECT_EQ(render(odurn_call_direct(f, 0, 6, 1, "t.c")),
            (Lines{"call f, 0", "word2 f", "movwf TABLAT, 0", "movlw 6", "subwf FSR1L, 0, 0", "bc 3",
                   "clrf FSR1L, 0", kPop, "movwf FSR1L, 0", "movf TABLAT, 0, 0"}));
  // Four bytes still use four single steps, which move the whole FSR1 even across banks.
  EXPECT_EQ(render(odurn_call_direct(f, 0, 4, 1, "t.c")), (Lines{"call f, 0", "word2 f", kPop, kPop, kPop, kPop}));
}

// The BRA lands on the RCALL d words on; the RCALL's literal counts from
// the word after it and so comes back to the first word after the BRA.
// Everything of the trampoline is fixed ("!") but the moves' second words.
TEST_F(Calls, IndirectCallsGoThroughATrampoline) {
  sym_t* p = sym("p");
  // The call here is five words: clrf, movff counted as two, movf and movwf. So bra 6 reaches the
  // rcall, and writing PCL jumps to the address made from PCLATU, PCLATH and W.
  EXPECT_EQ(render(odurn_call_indirect(ram(p), 0, 0, 1, "t.c")),
            (Lines{"!bra 6", "!clrf PCLATU, 0", "!movff p+1, PCLATH", "!movf p, 0, 0", "!movwf PCL, 0", "!rcall -6"}));
  // A third argument of 1 takes PCLATU from p+2 instead of clearing it.
  EXPECT_EQ(render(odurn_call_indirect(bank(p), 0, 1, 1, "t.c")),
            (Lines{"!bra 8", "!movff p+2, PCLATU", "!movff p+1, PCLATH", "!movlb high(p)", "!movf p, 0, 1",
                   "!movwf PCL, 0", "!rcall -8"}));
  // The second argument is the count of bytes popped after the return.
  EXPECT_EQ(render(odurn_call_indirect(bank(p, 4), 2, 0, 1, "t.c")),
            (Lines{"!bra 7", "!clrf PCLATU, 0", "!movff p+5, PCLATH", "!movlb high(p+4)", "!movf p+4, 0, 1",
                   "!movwf PCL, 0", "!rcall -7", kPop, kPop}));
  EXPECT_EQ(render(odurn_call_indirect(ram(p), 0, 1, 1, "t.c")),
            (Lines{"!bra 7", "!movff p+2, PCLATU", "!movff p+1, PCLATH", "!movf p, 0, 0", "!movwf PCL, 0",
                   "!rcall -7"}));
}

TEST_F(Calls, StackReservations) {
  const struct {
    int32_t n;
    int multi;
    Lines code;
  } cases[] = {
      {0, 0, {}},
      {2, 0, {kPush, kPush}},
      {2, 1, {kPush, kPush}},
      {3, 0, {"movlw 3", "addwf FSR1L, 1, 0"}},
      {3, 1, {kPush, kPush, kPush}},
      {4, 1, {kPush, kPush, kPush, kPush}},
      {9, 0, {"movlw 9", "addwf FSR1L, 1, 0"}},
      {9, 1, {"movlw 9", "addwf FSR1L, 0, 0", "bnc 3", "setf FSR1L, 0", kPush, "movwf FSR1L, 0"}},
  };
  for (const auto& c : cases) {
    // For 9 with the flag set, bnc 3 skips setf FSR1L and a POSTINC1 step, which would carry into
    // the high byte before W sets the low byte.
    stack_multi_bank_flag = c.multi;
    EXPECT_EQ(render(odurnStackAlloc(c.n, 1, "t.c")), c.code) << c.n << (c.multi ? " multi-bank" : "");
  }
}

TEST_F(Calls, FramesBeyondAByteAreRefused) {
  sym_t* f = sym("f");
  EXPECT_DEATH(odurn_call_direct(f, 0, STACK_STEP_MAX + 1, 1, "t.c"), "STACK_STEP_MAX");
  EXPECT_DEATH(odurnStackAlloc(STACK_STEP_MAX + 1, 1, "t.c"), "STACK_STEP_MAX");
}

}  // namespace

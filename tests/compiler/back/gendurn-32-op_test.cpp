/*
 * Tests the byte-wise 24- and 32-bit operations by matching the rendered instruction text against
 * fixed lists. These are add, xor, and, or, subtraction, multiplication, division and remainder.
 * Each test builds sources as static (`ram`), banked (`bank`), FSR0, TBLPTR or frame-slot operands
 * and checks how each operand kind is read and written byte by byte. Some tests check that a
 * table-pointer result is held back until the last read. Others check how arguments are staged
 * into the AARGB/BARGB/REMB library blocks before the `call`, and that some argument combinations
 * stop the process (`EXPECT_DEATH`).
 */
#include <gtest/gtest.h>

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using LongOp = Gen;

// The add expects `addwf` for the low byte and `addwfc` for every higher byte, so the carry of
// byte i feeds byte i+1; for width 3 that is three read/op/store triples.
TEST_F(LongOp, CommutativeOperationsCarryFromByteToByte) {
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* d = sym("d");
  EXPECT_EQ(render(odurncopLong(B_ADD, 3, ram(d), ram(a), ram(b), 1, "t.c")),
            (Lines{"movf a, 0, 0", "addwf b, 0, 0", "movwf d, 0", "movf a+1, 0, 0", "addwfc b+1, 0, 0", "movwf d+1, 0",
                   "movf a+2, 0, 0", "addwfc b+2, 0, 0", "movwf d+2, 0"}));
  // Xor has no carry form, so every byte, the low one included, uses the same `xorwf`.
  EXPECT_EQ(render(odurncopLong(B_XOR, 3, ram(d), ram(a), ram(b), 1, "t.c")),
            (Lines{"movf a, 0, 0", "xorwf b, 0, 0", "movwf d, 0", "movf a+1, 0, 0", "xorwf b+1, 0, 0", "movwf d+1, 0",
                   "movf a+2, 0, 0", "xorwf b+2, 0, 0", "movwf d+2, 0"}));
  // Banked: every access selects its own byte's bank. A pointer operand is
  // read through POSTINC0 or TABLAT after TBLRD*+.
  EXPECT_EQ(render(odurncopLong(B_AND, 4, bank(d, 2), Operand::fsr0(), bank(b), 1, "t.c")),
            (Lines{"movf POSTINC0, 0, 0", "movlb high(b)", "andwf b, 0, 1", "movlb high(d+2)", "movwf d+2, 1",
                   "movf POSTINC0, 0, 0", "movlb high(b+1)", "andwf b+1, 0, 1", "movlb high(d+3)", "movwf d+3, 1",
                   "movf POSTINC0, 0, 0", "movlb high(b+2)", "andwf b+2, 0, 1", "movlb high(d+4)", "movwf d+4, 1",
                   "movf POSTINC0, 0, 0", "movlb high(b+3)", "andwf b+3, 0, 1", "movlb high(d+5)", "movwf d+5, 1"}));
  // With TBLPTR as the second source, each byte needs its own `tblrdpostinc` before `TABLAT` is
  // read. Writing through FSR0 advances it by one per byte through `POSTINC0`.
  EXPECT_EQ(render(odurncopLong(B_OR, 3, Operand::fsr0(), ram(a), Operand::tblptr(), 1, "t.c")),
            (Lines{"movf a, 0, 0", "tblrdpostinc", "iorwf TABLAT, 0, 0", "movwf POSTINC0, 0", "movf a+1, 0, 0",
                   "tblrdpostinc", "iorwf TABLAT, 0, 0", "movwf POSTINC0, 0", "movf a+2, 0, 0", "tblrdpostinc",
                   "iorwf TABLAT, 0, 0", "movwf POSTINC0, 0"}));
  // Both sources read through FSR0 is expected to abort, as is a width of 2; the accepted widths
  // in these tests are 3 and 4.
  EXPECT_DEATH(odurncopLong(B_ADD, 3, ram(d), Operand::fsr0(), Operand::fsr0(), 1, "t.c"), "");
  EXPECT_DEATH(odurncopLong(B_ADD, 2, ram(d), ram(a), ram(b), 1, "t.c"), "");
}

// A result that becomes the table pointer is held back in PRODL and PRODH
// until its last byte, so that an operand read through TBLPTR reads all of
// its bytes from the old address; subtraction as well as the cops.
TEST_F(LongOp, TablePointerDestinationIsSetAfterTheLastRead) {
  sym_t* a = sym("a");
  // For width 3, bytes 0 and 1 go to `PRODL` and `PRODL+1`. Byte 2 goes straight to `TBLPTRL+2`,
  // since it comes after the last read. The two `movff` then copy the held bytes into `TBLPTRL+1`
  // and `TBLPTRL`.
  const Lines tail = {"movwf PRODL, 0", "movwf PRODL+1, 0", "movwf TBLPTRL+2, 0", "movff PRODL+1, TBLPTRL+1",
                      "movff PRODL, TBLPTRL"};
  EXPECT_EQ(render(odurncopLong(B_ADD, 3, ram(TBLPTRLsym), Operand::tblptr(), ram(a), 1, "t.c")),
            (Lines{"tblrdpostinc", "movf TABLAT, 0, 0", "addwf a, 0, 0", tail[0], "tblrdpostinc", "movf TABLAT, 0, 0",
                   "addwfc a+1, 0, 0", tail[1], "tblrdpostinc", "movf TABLAT, 0, 0", "addwfc a+2, 0, 0", tail[2],
                   tail[3], tail[4]}));
  // The subtrahend `a` is loaded into W before the `tblrdpostinc`, so `subwf TABLAT` gives TABLAT
  // minus a, with `subwfb` passing the borrow upward.
  EXPECT_EQ(render(odurnSUBLong(3, ram(TBLPTRLsym), Operand::tblptr(), ram(a), 1, "t.c")),
            (Lines{"movf a, 0, 0", "tblrdpostinc", "subwf TABLAT, 0, 0", tail[0], "movf a+1, 0, 0", "tblrdpostinc",
                   "subwfb TABLAT, 0, 0", tail[1], "movf a+2, 0, 0", "tblrdpostinc", "subwfb TABLAT, 0, 0", tail[2],
                   tail[3], tail[4]}));
  // A width of 4 with TBLPTR as the destination is expected to abort; `tail` has room for three
  // bytes only.
  EXPECT_DEATH(odurnSUBLong(4, ram(TBLPTRLsym), Operand::tblptr(), ram(a), 1, "t.c"), "");
}

TEST_F(LongOp, SubtractionReadsTheSubtrahendFirst) {
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  // Loading `b` into W first lets `subwf a` compute a minus b. Each result byte then goes out
  // through `TABLAT` and `tblwtpostinc`, one table write per byte.
  EXPECT_EQ(render(odurnSUBLong(3, Operand::tblptr(), bank(a), ram(b), 1, "t.c")),
            (Lines{"movf b, 0, 0", "movlb high(a)", "subwf a, 0, 1", "movwf TABLAT, 0", "tblwtpostinc",
                   "movf b+1, 0, 0", "movlb high(a+1)", "subwfb a+1, 0, 1", "movwf TABLAT, 0", "tblwtpostinc",
                   "movf b+2, 0, 0", "movlb high(a+2)", "subwfb a+2, 0, 1", "movwf TABLAT, 0", "tblwtpostinc"}));
}

TEST_F(LongOp, LibraryArgumentsAreCopiedUnlessInPlace) {
  sym_t* x = sym("x");
  // The expected tail for a width-3 multiply: a call to the 24-bit unsigned routine plus its
  // `word2` line.
  const Lines mul3 = {"call FXM2424U, 0", "word2 FXM2424U"};
  // The first operand already in the second block: the other goes to the
  // first block.
  Lines expected = {"movff x, AARGB2", "movff x+1, AARGB2+1", "movff x+2, AARGB2+2"};
  expected.insert(expected.end(), mul3.begin(), mul3.end());
  // The first operand already sits in `BARGB2`, so only `x` is copied, into `AARGB2`, before the
  // call.
  EXPECT_EQ(render(odurnMULLong(3, ram(BARGB2sym), ram(x), 1, "t.c")), expected);
  expected = {"movff x, BARGB2", "movff x+1, BARGB2+1", "movff x+2, BARGB2+2"};
  expected.insert(expected.end(), mul3.begin(), mul3.end());
  // Here the first operand is in `AARGB2`, so `x` is copied into `BARGB2` instead.
  EXPECT_EQ(render(odurnMULLong(3, ram(AARGB2sym), ram(x), 1, "t.c")), expected);
  // Width 4 uses the `AARGB3`/`BARGB3` blocks and `FXM3232`. `ram(x, 4)` starts the copy at x+4,
  // and the FSR0 operand is copied with `POSTINC0` each byte.
  EXPECT_EQ(render(odurnMULLong(4, ram(x, 4), Operand::fsr0(), 1, "t.c")),
            (Lines{"movff x+4, AARGB3", "movff x+5, AARGB3+1", "movff x+6, AARGB3+2", "movff x+7, AARGB3+3",
                   "movff POSTINC0, BARGB3", "movff POSTINC0, BARGB3+1", "movff POSTINC0, BARGB3+2",
                   "movff POSTINC0, BARGB3+3", "call FXM3232, 0", "word2 FXM3232"}));
  // The square of a value in one block puts a copy in the other.
  EXPECT_EQ(render(odurnMULLong(3, ram(AARGB2sym), ram(AARGB2sym), 1, "t.c")),
            (Lines{"movff AARGB2, BARGB2", "movff AARGB2+1, BARGB2+1", "movff AARGB2+2, BARGB2+2", mul3[0],
                   mul3[1]}));

  // Both arguments already sit in their blocks, so the call is emitted alone. A first argument of
  // 0 picks the `U` routine.
  EXPECT_EQ(render(odurnDIVLong(0, 3, ram(AARGB2sym), ram(BARGB2sym), 1, "t.c")),
            (Lines{"call FXD2424U, 0", "word2 FXD2424U"}));
  // Slot 1 of the frame is read through `PLUSW2` with W set to 1, 2 and 3 for its three bytes. A
  // first argument of 1 selects the signed `S` routine.
  EXPECT_EQ(render(odurnDIVLong(1, 3, Operand::slot(1), ram(x), 1, "t.c")),
            (Lines{"movlw 1", "movff PLUSW2, AARGB2", "movlw 2", "movff PLUSW2, AARGB2+1", "movlw 3",
                   "movff PLUSW2, AARGB2+2", "movff x, BARGB2", "movff x+1, BARGB2+1", "movff x+2, BARGB2+2",
                   "call FXD2424S, 0", "word2 FXD2424S"}));
}

// A divisor that lies in the dividend's block leaves it before the
// dividend arrives; operands in each other's blocks trade places through
// the remainder's block.
TEST_F(LongOp, DivisorInTheFirstBlockIsNotOverwritten) {
  sym_t* x = sym("x");
  // `x` would overwrite the divisor in `AARGB2`, so the divisor's three bytes move to `BARGB2`
  // first, and only then does `x` fill `AARGB2`.
  EXPECT_EQ(render(odurnDIVLong(0, 3, ram(x), ram(AARGB2sym), 1, "t.c")),
            (Lines{"movff AARGB2, BARGB2", "movff AARGB2+1, BARGB2+1", "movff AARGB2+2, BARGB2+2", "movff x, AARGB2",
                   "movff x+1, AARGB2+1", "movff x+2, AARGB2+2", "call FXD2424U, 0", "word2 FXD2424U"}));
  // Each operand sits in the other's block. `BARGB2` is parked in `REMB2`, `AARGB2` moves to
  // `BARGB2`, and the parked bytes then go to `AARGB2`: nine `movff` in all.
  EXPECT_EQ(render(odurnDIVLong(0, 3, ram(BARGB2sym), ram(AARGB2sym), 1, "t.c")),
            (Lines{"movff BARGB2, REMB2", "movff BARGB2+1, REMB2+1", "movff BARGB2+2, REMB2+2",
                   "movff AARGB2, BARGB2", "movff AARGB2+1, BARGB2+1", "movff AARGB2+2, BARGB2+2",
                   "movff REMB2, AARGB2", "movff REMB2+1, AARGB2+1", "movff REMB2+2, AARGB2+2", "call FXD2424U, 0",
                   "word2 FXD2424U"}));
}

TEST_F(LongOp, SignedRemainderTakesTheDividendsSign) {
  // The top byte of `BARGB3` is copied to `TABLAT` before the call, and its bit 7 is tested after
  // it. The following lines negate `REMB3` two's-complement style: W is 0, `negf` handles the low
  // byte, and each higher byte gets `comf` plus `addwfc` to carry.
  EXPECT_EQ(render(odurnMODLong(1, 4, ram(AARGB3sym), ram(BARGB3sym), 1, "t.c")),
            (Lines{"movff BARGB3+3, TABLAT", "call FXD3232S, 0", "word2 FXD3232S", "btfbc TABLAT, 7, 0, 9", "movlw 0",
                   "negf REMB3, 0", "comf REMB3+1, 1, 0", "addwfc REMB3+1, 1, 0", "comf REMB3+2, 1, 0",
                   "addwfc REMB3+2, 1, 0", "comf REMB3+3, 1, 0", "addwfc REMB3+3, 1, 0"}));
  EXPECT_EQ(render(odurnMODLong(1, 3, ram(AARGB2sym), ram(BARGB2sym), 1, "t.c")),
            (Lines{"movff BARGB2+2, TABLAT", "call FXD2424S, 0", "word2 FXD2424S", "btfbc TABLAT, 7, 0, 7", "movlw 0",
                   "negf REMB2, 0", "comf REMB2+1, 1, 0", "addwfc REMB2+1, 1, 0", "comf REMB2+2, 1, 0",
                   "addwfc REMB2+2, 1, 0"}));
  // With a first argument of 0, no sign byte is saved and no negation follows the unsigned call.
  EXPECT_EQ(render(odurnMODLong(0, 4, ram(AARGB3sym), ram(BARGB3sym), 1, "t.c")),
            (Lines{"call FXD3232U, 0", "word2 FXD3232U"}));
}

TEST_F(LongOp, ByteWiseFormsSelectEveryBankedByte) {
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* d = sym("d");
  // Four bytes at five lines each give the 20 lines checked below. Only the first eight and the
  // last line are compared.
  const Lines add = render(odurncop32(B_ADD, ram(d), bank(a), ram(b), 1, "t.c"));
  ASSERT_EQ(add.size(), 20u);
  EXPECT_EQ(Lines(add.begin(), add.begin() + 8),
            (Lines{"movlb high(a)", "movlb high(a)", "movf a, 0, 1", "addwf b, 0, 0", "movwf d, 0", "movlb high(a+1)",
                   "movlb high(a+1)", "movf a+1, 0, 1"}));
  EXPECT_EQ(add.back(), "movwf d+3, 0");
  // The difference is formed in W from access operands; only the store selects `d`'s bank, byte by
  // byte.
  EXPECT_EQ(render(odurnSub32(bank(d), ram(a), ram(b), 1, "t.c")),
            (Lines{"movf b, 0, 0", "subwf a, 0, 0", "movlb high(d)", "movwf d, 1", "movf b+1, 0, 0",
                   "subwfb a+1, 0, 0", "movlb high(d+1)", "movwf d+1, 1", "movf b+2, 0, 0", "subwfb a+2, 0, 0",
                   "movlb high(d+2)", "movwf d+2, 1", "movf b+3, 0, 0", "subwfb a+3, 0, 0", "movlb high(d+3)",
                   "movwf d+3, 1"}));
  // The in-place form writes each result back into `a` (the `1` destination bit), so no separate
  // store line follows.
  EXPECT_EQ(render(odurncop32A(B_OR, ram(a), ram(b), 1, "t.c")),
            (Lines{"movf b, 0, 0", "iorwf a, 1, 0", "movf b+1, 0, 0", "iorwf a+1, 1, 0", "movf b+2, 0, 0",
                   "iorwf a+2, 1, 0", "movf b+3, 0, 0", "iorwf a+3, 1, 0"}));
  EXPECT_EQ(render(odurnSub32A(ram(a), ram(b), 1, "t.c")),
            (Lines{"movf b, 0, 0", "subwf a, 1, 0", "movf b+1, 0, 0", "subwfb a+1, 1, 0", "movf b+2, 0, 0",
                   "subwfb a+2, 1, 0", "movf b+3, 0, 0", "subwfb a+3, 1, 0"}));
  // Each byte is combined into `INDF0` in place. `movff POSTINC0` then copies the updated byte to
  // `d` and moves FSR0 to the next byte, so the next `INDF0` reads byte i+1.
  EXPECT_EQ(render(odurncop32APtr(B_ADD, ram(d), {INDF0sym}, {POSTINC0sym}, ram(b), 1, "t.c")),
            (Lines{"movf b, 0, 0", "addwf INDF0, 1, 0", "movff POSTINC0, d", "movf b+1, 0, 0", "addwfc INDF0, 1, 0",
                   "movff POSTINC0, d+1", "movf b+2, 0, 0", "addwfc INDF0, 1, 0", "movff POSTINC0, d+2",
                   "movf b+3, 0, 0", "addwfc INDF0, 1, 0", "movff POSTINC0, d+3"}));
  EXPECT_EQ(render(odurnSub32APtr(ram(d), {INDF0sym}, {POSTINC0sym}, ram(b), 1, "t.c")),
            (Lines{"movf b, 0, 0", "subwf INDF0, 1, 0", "movff POSTINC0, d", "movf b+1, 0, 0", "subwfb INDF0, 1, 0",
                   "movff POSTINC0, d+1", "movf b+2, 0, 0", "subwfb INDF0, 1, 0", "movff POSTINC0, d+2",
                   "movf b+3, 0, 0", "subwfb INDF0, 1, 0", "movff POSTINC0, d+3"}));
}

}  // namespace

/*
 * Checks the 24- and 32-bit shift generators by rendering each returned ocode_t list to assembly
 * lines and comparing them with the expected text. A count in W or a register becomes a loop: each
 * pass sets the carry, rotates every byte through it and counts down, and the bz and bnz offsets
 * are counted in list elements. Constant counts become byte moves, one-bit chains, loops or
 * clears. Each form runs on an access-bank symbol, a banked symbol, memory through FSR0 and
 * program memory through TBLPTR, and the byte-move and loop tests show the pointer forms ending on
 * byte 0.
 */
#include <gtest/gtest.h>

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-32shift.h"
#include "compiler/back/gendurn.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using Shift = Gen;
using Lines = std::vector<std::string>;

TEST_F(Shift, StaticValues) {
  sym_t* x = sym("x");
  // In the first list, bz 7 counts from itself past bcf, three rlcf, decf and bnz to the element
  // after the loop. bnz -5 goes back to the bcf, so every pass clears carry before rotating from x
  // up to x+2.
  sym_t* c = sym("c");
  // A zero count skips the loop; the whole count is kept (no mask).
  EXPECT_EQ(render(odurnSHLLongA(3, 1, ram(x), ram(c), 1, "t.c")),
            (Lines{"movf c, 0, 0", "iorlw 0", "bz 7", "bcf STATUS, 0, 0", "rlcf x, 1, 0", "rlcf x+1, 1, 0",
                   "rlcf x+2, 1, 0", "decf WREG, 1, 0", "bnz -5"}));
  // This is a signed shift of 4 bytes with the count already in W. rlcf x+3 with d=0 copies the
  // sign into carry but writes W, so the count is first stored at INDF1 and decremented there. The
  // movlb sits inside the bz skip, so the bank is selected only when the loop runs.
  EXPECT_EQ(render(odurnSHRLongA(1, 4, 1, bank(x), Operand::w(), 1, "t.c")),
            (Lines{"iorlw 0", "bz 10", "movlb high(x)", "movwf INDF1, 0", "rlcf x+3, 0, 1", "rrcf x+3, 1, 1",
                   "rrcf x+2, 1, 1", "rrcf x+1, 1, 1", "rrcf x, 1, 1", "decf INDF1, 1, 0", "bnz -6"}));
  // A count of 8 is a byte move. It copies from the top down so each source byte is read before it
  // is overwritten, then clears byte 0 last.
  EXPECT_EQ(render(odurnSHLLongA_Iconst(4, ram(x), 8, 1, "t.c")),
            (Lines{"movff x+2, x+3", "movff x+1, x+2", "movff x, x+1", "clrf x, 0"}));
  // A count of 16 on four bytes stays a loop of 16 one-bit passes. A nonzero constant count needs
  // no zero test, so the list has no bz.
  EXPECT_EQ(render(odurnSHLLongA_Iconst(4, ram(x), 16, 1, "t.c")),
            (Lines{"movlw 16", "bcf STATUS, 0, 0", "rlcf x, 1, 0", "rlcf x+1, 1, 0", "rlcf x+2, 1, 0",
                   "rlcf x+3, 1, 0", "decf WREG, 1, 0", "bnz -6"}));
  // A signed shift by 1 copies the sign into carry, then does one rrcf per byte from the top, with
  // no loop.
  EXPECT_EQ(render(odurnSHRLongA_Iconst(1, 3, bank(x), 1, 1, "t.c")),
            (Lines{"movlb high(x)", "rlcf x+2, 0, 1", "rrcf x+2, 1, 1", "rrcf x+1, 1, 1", "rrcf x, 1, 1"}));
  // A count of 0 emits nothing at all.
  EXPECT_EQ(render(odurnSHLLongA_Iconst(3, ram(x), 0, 1, "t.c")), Lines{});
}

// Counts of the width and more: 0, or the sign in every bit.
TEST_F(Shift, ConstantCountsPastTheWidth) {
  sym_t* x = sym("x");
  // For 3 bytes the width is 24 bits. Any count from 24 up, including one with bit 31 set, clears
  // every byte for left and unsigned right shifts.
  const Lines clear3 = {"clrf x, 0", "clrf x+1, 0", "clrf x+2, 0"};
  const Lines clear4 = {"movlb high(x)", "clrf x, 1", "clrf x+1, 1", "clrf x+2, 1", "clrf x+3, 1"};
  for (uint32_t k : {24u, 31u, 32u, 255u, 0x80000000u}) {
    EXPECT_EQ(render(odurnSHLLongA_Iconst(3, ram(x), k, 1, "t.c")), clear3) << k;
    EXPECT_EQ(render(odurnSHRLongA_Iconst(0, 3, ram(x), k, 1, "t.c")), clear3) << k;
    // A signed right shift by such a count must equal a shift by 23, which leaves the sign in
    // every bit.
    EXPECT_EQ(render(odurnSHRLongA_Iconst(1, 3, ram(x), k, 1, "t.c")),
              render(odurnSHRLongA_Iconst(1, 3, ram(x), 23, 1, "t.c")))
        << k;
  }
  // The banked form selects the bank once, then clears all four bytes with a=1.
  EXPECT_EQ(render(odurnSHLLongA_Iconst(4, bank(x), 32, 1, "t.c")), clear4);
  // For 4 bytes, a signed count of 40 is reduced to 31 before the loop.
  EXPECT_EQ(render(odurnSHRLongA_Iconst(1, 4, ram(x), 40, 1, "t.c")).front(), "movlw 31");
  // Through FSR0, byte 0 is cleared via INDF0 and bytes 1 to 3 via PLUSW0 with the offset in W, so
  // FSR0 itself never moves.
  EXPECT_EQ(render(odurnSHLLongA_Iconst(4, Operand::fsr0(), 32, 1, "t.c")),
            (Lines{"clrf INDF0, 0", "movlw 1", "clrf PLUSW0, 0", "movlw 2", "clrf PLUSW0, 0", "movlw 3",
                   "clrf PLUSW0, 0"}));
  // Through TBLPTR, TABLAT is cleared once and written three times, the last time with tblwt and
  // no increment. That is why two tblrdpostdec bring TBLPTR back to byte 0.
  EXPECT_EQ(render(odurnSHRLongA_Iconst(0, 3, Operand::tblptr(), 24, 1, "t.c")),
            (Lines{"clrf TABLAT, 0", "tblwtpostinc", "tblwtpostinc", "tblwt", "tblrdpostdec", "tblrdpostdec"}));
}

// The loop's branches count elements: the BZ lands after the BNZ, the BNZ
// on the first element of a pass.
TEST_F(Shift, BranchDistancesThroughPointers) {
  // Each case holds a list with its expected bz, the second rendered line, and its closing bnz.
  const struct {
    const char* name;
    ocode_t* list;
    const char* bz;
    const char* bnz;
  } cases[] = {
      {"left FSR0 3", odurnSHLLongA(3, 1, Operand::fsr0(), Operand::w(), 1, "t.c"), "bz 10", "bnz -7"},
      {"left FSR0 4", odurnSHLLongA(4, 1, Operand::fsr0(), Operand::w(), 1, "t.c"), "bz 12", "bnz -9"},
      {"right FSR0 4", odurnSHRLongA(0, 4, 1, Operand::fsr0(), Operand::w(), 1, "t.c"), "bz 12", "bnz -9"},
      {"signed FSR0 4", odurnSHRLongA(1, 4, 1, Operand::fsr0(), Operand::w(), 1, "t.c"), "bz 13", "bnz -10"},
      {"left ROM 3", odurnSHLLongA(3, 1, Operand::tblptr(), Operand::w(), 1, "t.c"), "bz 15", "bnz -13"},
      {"right ROM 3", odurnSHRLongA(0, 3, 1, Operand::tblptr(), Operand::w(), 1, "t.c"), "bz 14", "bnz -12"},
      {"signed ROM 4", odurnSHRLongA(1, 4, 1, Operand::tblptr(), Operand::w(), 1, "t.c"), "bz 19", "bnz -16"},
  };
  for (const auto& c : cases) {
    const Lines code = render(c.list);
    // At least three lines keep code[1] and code.back() on distinct elements.
    ASSERT_GE(code.size(), 3u) << c.name;
    EXPECT_EQ(code[1], c.bz) << c.name;
    EXPECT_EQ(code.back(), c.bnz) << c.name;
  }
  // With 0 as the third argument the list has no iorlw or bz. The count goes to INDF1 because rlcf
  // TABLAT, 0 writes W. bnz -12 counts back over both tblrdpreinc, so each pass climbs from byte 0
  // to byte 2, and the two tblwtpostdec bring TBLPTR back down.
  EXPECT_EQ(render(odurnSHRLongA(1, 3, 0, Operand::tblptr(), Operand::w(), 1, "t.c")),
            (Lines{"movwf INDF1, 0", "tblrdpreinc", "tblrdpreinc", "rlcf TABLAT, 0, 0", "rrcf TABLAT, 1, 0",
                   "tblwtpostdec", "tblrd", "rrcf TABLAT, 1, 0", "tblwtpostdec", "tblrd", "rrcf TABLAT, 1, 0",
                   "tblwt", "decf INDF1, 1, 0", "bnz -12"}));
}

// A move by one byte through a pointer steps back to byte 0, where the
// caller reads the result, as after every other in-place shift.
TEST_F(Shift, ByteMoveThroughPointersEndsOnByteZero) {
  // Each movf POSTDEC0, 1, 0 moves a byte onto itself only to step FSR0 down by one; three of them
  // undo the three POSTINC0 writes.
  const Lines back3 = {"movf POSTDEC0, 1, 0", "movf POSTDEC0, 1, 0", "movf POSTDEC0, 1, 0"};
  // For three bytes, W carries old byte 0 and PRODH old byte 1 while the ripple writes 0, old byte
  // 0 and old byte 1 upward.
  EXPECT_EQ(render(odurnSHLLongA_Iconst(3, Operand::fsr0(), 8, 1, "t.c")),
            join({{"movf INDF0, 0, 0", "clrf POSTINC0, 0", "movff INDF0, PRODH", "movwf POSTINC0, 0",
                   "movff PRODH, POSTINC0"},
                  back3}));
  // With four bytes the last byte is written through INDF0 without an increment, so three steps
  // back still reach byte 0.
  EXPECT_EQ(render(odurnSHLLongA_Iconst(4, Operand::fsr0(), 8, 1, "t.c")),
            join({{"movf INDF0, 0, 0", "clrf POSTINC0, 0", "movff INDF0, PRODH", "movwf POSTINC0, 0",
                   "movf INDF0, 0, 0", "movff PRODH, POSTINC0", "movwf INDF0, 0"},
                  back3}));
  // The TBLPTR forms run the same ripple: a tblrd before each read and a tblwtpostinc after each
  // write but the last.
  EXPECT_EQ(render(odurnSHLLongA_Iconst(3, Operand::tblptr(), 8, 1, "t.c")),
            (Lines{"tblrd", "movf TABLAT, 0, 0", "clrf TABLAT, 0", "tblwtpostinc", "tblrd", "movff TABLAT, PRODH",
                   "movwf TABLAT, 0", "tblwtpostinc", "movff PRODH, TABLAT", "tblwt", "tblrdpostdec",
                   "tblrdpostdec"}));
  EXPECT_EQ(render(odurnSHLLongA_Iconst(4, Operand::tblptr(), 8, 1, "t.c")),
            (Lines{"tblrd", "movf TABLAT, 0, 0", "clrf TABLAT, 0", "tblwtpostinc", "tblrd", "movff TABLAT, PRODH",
                   "movwf TABLAT, 0", "tblwtpostinc", "tblrd", "movf TABLAT, 0, 0", "movff PRODH, TABLAT",
                   "tblwtpostinc", "movwf TABLAT, 0", "tblwt", "tblrdpostdec", "tblrdpostdec", "tblrdpostdec"}));
}

TEST_F(Shift, IntoADestination) {
  sym_t* d = sym("d");
  sym_t* x = sym("x");
  sym_t* c = sym("c");
  // An empty destination operand makes the generator return nullptr.
  EXPECT_EQ(odurnSHLLong(3, Operand(), ram(x), ram(c), 1, "t.c"), nullptr);
  // Z is set by iorlw 0 before the copy from ROM into d. The bz after the three copies still tests
  // that Z, so those copies must leave Z unchanged.
  EXPECT_EQ(render(odurnSHLLong(3, bank(d), Operand::tblptr(), ram(c), 1, "t.c")),
            (Lines{"movf c, 0, 0", "iorlw 0", "tblrdpostinc", "movff TABLAT, d", "tblrdpostinc", "movff TABLAT, d+1",
                   "tblrdpostinc", "movff TABLAT, d+2", "bz 8", "movlb high(d)", "bcf STATUS, 0, 0", "rlcf d, 1, 1",
                   "rlcf d+1, 1, 1", "rlcf d+2, 1, 1", "decf WREG, 1, 0", "bnz -5"}));
  // rlcf d+2 sets carry from the sign, so this is an arithmetic shift. The count moves from W to
  // INDF1 because that rlcf writes W.
  EXPECT_EQ(render(odurnSHRLong(3, 1, ram(d), Operand::fsr0(), Operand::w(), 1, "t.c")),
            (Lines{"iorlw 0", "movff POSTINC0, d", "movff POSTINC0, d+1", "movff POSTINC0, d+2", "bz 8",
                   "movwf INDF1, 0", "rlcf d+2, 0, 0", "rrcf d+2, 1, 0", "rrcf d+1, 1, 0", "rrcf d, 1, 0",
                   "decf INDF1, 1, 0", "bnz -5"}));
}

}  // namespace

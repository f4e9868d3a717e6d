/*
 * Tests the 24- and 32-bit data helpers. These map a width to its library argument, remainder and
 * product blocks, move values between static, banked, frame-slot, FSR0 and TBLPTR operands, and
 * negate in place. Other helpers step the 24-bit program-memory pointer, complement values and
 * store integer, float and address constants byte by byte. Each case compares rendered text with a
 * fixed list, and some operand combinations are expected to abort.
 */
#include <gtest/gtest.h>

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using Long = Gen;

TEST_F(Long, LibraryBlocks) {
  const struct {
    int32_t n;
    sym_t* a;
    sym_t* b;
    sym_t* rem;
    sym_t* product;
  } blocks[] = {{3, AARGB2sym, BARGB2sym, REMB2sym, AARGB5sym}, {4, AARGB3sym, BARGB3sym, REMB3sym, AARGB7sym}};
  for (const auto& b : blocks) {
    EXPECT_EQ(odurnMathArgA(b.n), b.a) << b.n;
    EXPECT_EQ(odurnMathArgB(b.n), b.b) << b.n;
    EXPECT_EQ(odurnMathRemainder(b.n), b.rem) << b.n;
    EXPECT_EQ(odurnMathProduct(b.n), b.product) << b.n;
  }
  // Only widths 3 and 4 have blocks; width 2 is expected to abort.
  EXPECT_DEATH(odurnMathArgA(2), "");
  // Library block bytes, `REMB0` among them, count as math bytes; `TABLAT` and an ordinary symbol
  // do not.
  EXPECT_TRUE(odurnIsMathByte(AARGB2sym));
  EXPECT_TRUE(odurnIsMathByte(REMB0sym));
  EXPECT_FALSE(odurnIsMathByte(TABLATsym));
  EXPECT_FALSE(odurnIsMathByte(sym("r")));
}

TEST_F(Long, MovesByOperandKind) {
  sym_t* d = sym("d");
  sym_t* s = sym("s");
  // A frame slot: INDF2 for slot 0, PLUSW2 after MOVLW for the others.
  EXPECT_EQ(render(odurnMOVLong(3, ram(d), Operand::slot(0), 1, "t.c")),
            (Lines{"movff INDF2, d", "movlw 1", "movff PLUSW2, d+1", "movlw 2", "movff PLUSW2, d+2"}));
  // Slot -2 gives offsets -2, -1 and 0. The first two are loaded into W as 8-bit values 254 and
  // 255, and offset 0 uses `INDF2` with no `movlw`. With `ram(d, 1)` they land in d+1 to d+3.
  EXPECT_EQ(render(odurnMOVLong(3, ram(d, 1), Operand::slot(-2), 1, "t.c")),
            (Lines{"movlw 254", "movff PLUSW2, d+1", "movlw 255", "movff PLUSW2, d+2", "movff INDF2, d+3"}));
  EXPECT_EQ(render(odurnMOVLong(3, Operand::tblptr(), ram(s, 2), 1, "t.c")),
            (Lines{"movff s+2, TABLAT", "tblwtpostinc", "movff s+3, TABLAT", "tblwtpostinc", "movff s+4, TABLAT",
                   "tblwtpostinc"}));
  // Reading through TBLPTR needs `tblrdpostinc` before each `movff TABLAT`, so four bytes take
  // eight lines.
  EXPECT_EQ(render(odurnMOVLong(4, ram(d), Operand::tblptr(), 1, "t.c")),
            (Lines{"tblrdpostinc", "movff TABLAT, d", "tblrdpostinc", "movff TABLAT, d+1", "tblrdpostinc",
                   "movff TABLAT, d+2", "tblrdpostinc", "movff TABLAT, d+3"}));
  EXPECT_EQ(render(odurnMOVLong(3, Operand::fsr0(), ram(s), 1, "t.c")),
            (Lines{"movff s, POSTINC0", "movff s+1, POSTINC0", "movff s+2, POSTINC0"}));
  EXPECT_EQ(render(odurnMOVLong(3, ram(d), Operand::fsr0(), 1, "t.c")),
            (Lines{"movff POSTINC0, d", "movff POSTINC0, d+1", "movff POSTINC0, d+2"}));
  EXPECT_EQ(render(odurnMOVLong(4, ram(d, 4), ram(s), 1, "t.c")),
            (Lines{"movff s, d+4", "movff s+1, d+5", "movff s+2, d+6", "movff s+3, d+7"}));
  // A pointer destination takes a static source only.
  EXPECT_DEATH(odurnMOVLong(3, Operand::fsr0(), Operand::tblptr(), 1, "t.c"), "");
  EXPECT_DEATH(odurnMOVLong(3, Operand::tblptr(), Operand::slot(0), 1, "t.c"), "");
}

TEST_F(Long, NegationInPlace) {
  sym_t* x = sym("x");
  // W holds 0 so that `addwfc` adds only the carry. The last byte uses `INDF0` without a
  // post-increment. The two `POSTDEC0` moves then step FSR0 back by 2, to the value's first byte.
  EXPECT_EQ(render(odurnNegateLong(3, Operand::fsr0(), 1, "t.c")),
            (Lines{"movlw 0", "negf POSTINC0, 0", "comf INDF0, 1, 0", "addwfc POSTINC0, 1, 0", "comf INDF0, 1, 0",
                   "addwfc INDF0, 1, 0", "movf POSTDEC0, 1, 0", "movf POSTDEC0, 1, 0"}));
  // `tblrd` reads without moving the pointer so the negated byte can be written back to the same
  // address. `tblwtpostinc` then advances the pointer. The last byte uses plain `tblwt`, and two
  // `tblrdpostdec` return TBLPTR to its start.
  EXPECT_EQ(render(odurnNegateLong(3, Operand::tblptr(), 1, "t.c")),
            (Lines{"movlw 0", "tblrd", "negf TABLAT, 0", "tblwtpostinc", "tblrd", "comf TABLAT, 1, 0",
                   "addwfc TABLAT, 1, 0", "tblwtpostinc", "tblrd", "comf TABLAT, 1, 0", "addwfc TABLAT, 1, 0",
                   "tblwt", "tblrdpostdec", "tblrdpostdec"}));
  // 2n elements in the access bank: the compound subtraction counts on it.
  const Lines access = render(odurnNegateLong(4, ram(x, 2), 1, "t.c"));
  EXPECT_EQ(access, (Lines{"movlw 0", "negf x+2, 0", "comf x+3, 1, 0", "addwfc x+3, 1, 0", "comf x+4, 1, 0",
                           "addwfc x+4, 1, 0", "comf x+5, 1, 0", "addwfc x+5, 1, 0"}));
  // For a banked value the expected text selects `high(x)` before every byte and uses the banked
  // bit on each access.
  EXPECT_EQ(render(odurnNegateLong(3, bank(x), 1, "t.c")),
            (Lines{"movlw 0", "movlb high(x)", "negf x, 1", "movlb high(x)", "comf x+1, 1, 1", "addwfc x+1, 1, 1",
                   "movlb high(x)", "comf x+2, 1, 1", "addwfc x+2, 1, 1"}));
}

TEST_F(Long, FarProgramMemoryPointerSteps) {
  const struct {
    uint32_t k;
    Lines code;
  } cases[] = {
      {1, {"incf TBLPTRL, 1, 0", "movlw 0", "addwfc TBLPTRL+1, 1, 0", "movlw 0", "addwfc TBLPTRL+2, 1, 0"}},
      {0x100, {"incf TBLPTRL+1, 1, 0", "movlw 0", "addwfc TBLPTRL+2, 1, 0"}},
      {0x30000, {"movlw 3", "addwf TBLPTRL+2, 1, 0"}},
      {0, {}},
      {0x1FF05, {"movlw 5", "addwf TBLPTRL, 1, 0", "movlw 255", "addwfc TBLPTRL+1, 1, 0", "movlw 1",
                 "addwfc TBLPTRL+2, 1, 0"}},
      {0x10200, {"movlw 2", "addwf TBLPTRL+1, 1, 0", "movlw 1", "addwfc TBLPTRL+2, 1, 0"}},
      // Bits above the 24 of TBLPTR are not used.
      {0xFF000000u, {}},
  };
  // The `<< c.k` shows which step failed.
  for (const auto& c : cases) EXPECT_EQ(render(odurnBumpFarRomPointer(c.k, 1, "t.c")), c.code) << c.k;
}

TEST_F(Long, ComplementAndConstants) {
  sym_t* d = sym("d");
  sym_t* s = sym("s");
  EXPECT_EQ(render(odurnCom32(ram(d), ram(s), 1, "t.c")),
            (Lines{"comf s, 0, 0", "movwf d, 0", "comf s+1, 0, 0", "movwf d+1, 0", "comf s+2, 0, 0", "movwf d+2, 0",
                   "comf s+3, 0, 0", "movwf d+3, 0"}));
  EXPECT_EQ(render(odurnCom32(bank(d, 1), bank(s), 1, "t.c")),
            (Lines{"movlb high(s)", "comf s, 0, 1", "movlb high(d+1)", "movwf d+1, 1", "movlb high(s+1)",
                   "comf s+1, 0, 1", "movlb high(d+2)", "movwf d+2, 1", "movlb high(s+2)", "comf s+2, 0, 1",
                   "movlb high(d+3)", "movwf d+3, 1", "movlb high(s+3)", "comf s+3, 0, 1", "movlb high(d+4)",
                   "movwf d+4, 1"}));
  // Every byte of 0xFFFFFFFF is 0xFF, so each takes one `setf` with no `movlw`.
  EXPECT_EQ(render(odurnLoadLiteralInt32(ram(d), 0xFFFFFFFFu, 1, "t.c")),
            (Lines{"setf d, 0", "setf d+1, 0", "setf d+2, 0", "setf d+3, 0"}));
  // 0x12345678 is stored low byte first: 0x78 = 120, 0x56 = 86, 0x34 = 52, 0x12 = 18.
  EXPECT_EQ(render(odurnLoadLiteralInt32(bank(d), 0x12345678u, 1, "t.c")),
            (Lines{"movlw 120", "movwf d, 1", "movlw 86", "movwf d+1, 1", "movlw 52", "movwf d+2, 1", "movlw 18",
                   "movwf d+3, 1"}));
  // The target layout of 1.0 is 00 00 00 7F; 0.0 is four zero bytes.
  EXPECT_EQ(render(odurnMovLiteralFloat(ram(d), 0x3F800000u, 1, "t.c")),
            (Lines{"clrf d, 0", "clrf d+1, 0", "clrf d+2, 0", "movlw 127", "movwf d+3, 0"}));
  EXPECT_EQ(render(odurnMovLiteralFloat(ram(d), 0, 1, "t.c")),
            (Lines{"clrf d, 0", "clrf d+1, 0", "clrf d+2, 0", "clrf d+3, 0"}));
  // -2.5 is 0xC0200000: exponent 0x80, sign at bit 23, fraction 0x200000.
  EXPECT_EQ(render(odurnMovLiteralFloat(ram(d), 0xC0200000u, 1, "t.c")),
            (Lines{"clrf d, 0", "clrf d+1, 0", "movlw 160", "movwf d+2, 0", "movlw 128", "movwf d+3, 0"}));
}

// The helpers build `gcnst_t` values tagged as integer, float or address. The float keeps its raw
// IEEE bits in the same 32-bit field as an integer, and the address carries its symbol and byte
// offset.
class LongConstant : public Gen {
 protected:
  static gcnst_t integer(uint32_t value) { return gcnst_t{GCNST_INT, {static_cast<int32_t>(value)}, 0}; }
  static gcnst_t ieee(uint32_t bits) { return gcnst_t{GCNST_FLOAT, {static_cast<int32_t>(bits)}, 0}; }
  static gcnst_t address(sym_t* s, int32_t offset) {
    gcnst_t c{GCNST_ADDRESS, {0}, offset};
    c.sym = s;
    return c;
  }
};

TEST_F(LongConstant, FourBytesOfAnyKind) {
  sym_t* d = sym("d");
  EXPECT_EQ(render(odurnLoadLiteral32(ram(d), integer(0xFFFFFFFFu), 1, "t.c")),
            (Lines{"setf d, 0", "setf d+1, 0", "setf d+2, 0", "setf d+3, 0"}));
  EXPECT_EQ(render(odurnLoadLiteral32(bank(d, 2), integer(0x12345678u), 1, "t.c")),
            (Lines{"movlw 120", "movwf d+2, 1", "movlw 86", "movwf d+3, 1", "movlw 52", "movwf d+4, 1", "movlw 18",
                   "movwf d+5, 1"}));
  EXPECT_EQ(render(odurnLoadLiteral32(ram(d), ieee(0x3F800000u), 1, "t.c")),
            (Lines{"clrf d, 0", "clrf d+1, 0", "clrf d+2, 0", "movlw 127", "movwf d+3, 0"}));
  // An address has three bytes; the fourth is 0.
  EXPECT_EQ(render(odurnLoadLiteral32(ram(d), address(sym("p"), 2), 1, "t.c")),
            (Lines{"movlw p+2", "movwf d, 0", "movlw high(p+2)", "movwf d+1, 0", "movlw upper(p+2)", "movwf d+2, 0",
                   "clrf d+3, 0"}));
}

TEST_F(LongConstant, StoredByOperandKind) {
  sym_t* x = sym("x");
  // A banked static: the bank is selected before every byte.
  EXPECT_EQ(render(odurnMOVLong_Gconst(4, bank(x), integer(0x00FF0012u), 1, "t.c")),
            (Lines{"movlb high(x)", "movlw 18", "movwf x, 1", "movlb high(x)", "clrf x+1, 1", "movlb high(x)",
                   "setf x+2, 1", "movlb high(x)", "clrf x+3, 1"}));
  // Width 3 takes only the low three bytes, so the 0x00 top byte is never stored. `ram(x, 1)`
  // moves all the stores up by one.
  EXPECT_EQ(render(odurnMOVLong_Gconst(3, ram(x, 1), integer(0x00FF0012u), 1, "t.c")),
            (Lines{"movlw 18", "movwf x+1, 0", "clrf x+2, 0", "setf x+3, 0"}));
  // 0x800001 gives bytes 1, 0 and 0x80 = 128. Each goes out through `POSTINC0`, with a zero byte
  // written by `clrf` instead of through W.
  EXPECT_EQ(render(odurnMOVLong_Gconst(3, Operand::fsr0(), integer(0x800001u), 1, "t.c")),
            (Lines{"movlw 1", "movwf POSTINC0, 0", "clrf POSTINC0, 0", "movlw 128", "movwf POSTINC0, 0"}));
  // -2.5 in the target layout is 00 00 A0 80.
  EXPECT_EQ(render(odurnMOVLong_Gconst(4, Operand::tblptr(), ieee(0xC0200000u), 1, "t.c")),
            (Lines{"clrf TABLAT, 0", "tblwtpostinc", "clrf TABLAT, 0", "tblwtpostinc", "movlw 160", "movwf TABLAT, 0",
                   "tblwtpostinc", "movlw 128", "movwf TABLAT, 0", "tblwtpostinc"}));
  EXPECT_EQ(render(odurnMOVLong_Gconst(4, Operand::fsr0(), address(sym("p"), 0), 1, "t.c")),
            (Lines{"movlw p", "movwf POSTINC0, 0", "movlw high(p)", "movwf POSTINC0, 0", "movlw upper(p)",
                   "movwf POSTINC0, 0", "clrf POSTINC0, 0"}));
  // A frame-slot destination for a constant is expected to abort.
  EXPECT_DEATH(odurnMOVLong_Gconst(4, Operand::slot(0), integer(1), 1, "t.c"), "");
}

}  // namespace

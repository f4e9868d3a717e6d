// Element lists of the 24- and 32-bit compound assignments and of the
// shifts of four separate bytes.
#include <gtest/gtest.h>

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-32-assign.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-32shift.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using Assign = Gen;
using Lines = std::vector<std::string>;

// Builds the two elements that a library call renders as: the call with a second operand of 0,
// then a word2 element naming the same routine. The expected lists below splice it between the
// fetches and the stores with join.
Lines call(const std::string& routine) { return {"call " + routine + ", 0", "word2 " + routine}; }

// The form used for each byte depends on that byte of the constant. For example, 0x8100FF at three
// bytes splits into 0xFF, 0x00 and 0x81, which become comf, nothing, and movlw 129 with xorwf.
TEST_F(Assign, ConstantBytesTakeTheFirstFittingForm) {
  sym_t* x = sym("x");
  // With x reached through TBLPTR, each byte is read into TABLAT with a table read and written
  // back with a table write.
  const Operand rom = Operand::tblptr();
  // name labels a failing case, cop is the front-end operator code, n is the byte count, x is
  // where the value lives, c is the constant, and code is the exact expected element list.
  const struct {
    const char* name;
    int32_t cop;
    int32_t n;
    Operand x;
    int32_t c;
    Lines code;
  } cases[] = {
      {"add 1: the carry runs through W", B_ADD, 3, ram(x), 1,
       {"incf x, 1, 0", "movlw 0", "addwfc x+1, 1, 0", "movlw 0", "addwfc x+2, 1, 0"}},
      {"add 0x10000 through FSR0: leading steps stay", B_ADD, 3, Operand::fsr0(), 0x10000,
       {"movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "incf POSTINC0, 1, 0"}},
      {"or one bit through FSR0: trailing steps dropped", B_OR, 3, Operand::fsr0(), 0x10, {"bsf POSTINC0, 4, 0"}},
      {"and with bit 15 clear", B_AND, 4, ram(x), ~0x8000, {"bcf x+1, 7, 0"}},
      {"or 0 through FSR0", B_OR, 3, Operand::fsr0(), 0, {}},
      {"xor 1 << 31 through FSR0", B_XOR, 4, Operand::fsr0(), INT32_MIN,
       {"movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "btg POSTINC0, 7, 0"}},
      {"xor of the bytes 0xFF, 0, 0x81", B_XOR, 3, ram(x), 0x8100FF, {"comf x, 1, 0", "movlw 129",
                                                                               "xorwf x+2, 1, 0"}},
      {"or 0xFF and 0", B_OR, 3, ram(x), 0xFF, {"setf x, 0"}},
      {"and 0 and 0xFF", B_AND, 3, ram(x), 0xFFFF00, {"clrf x, 0"}},
      {"add 0x12 0xFF 0x00: ADDWFC once the chain runs", B_ADD, 3, ram(x), 0xFF12,
       {"movlw 18", "addwf x, 1, 0", "movlw 255", "addwfc x+1, 1, 0", "movlw 0", "addwfc x+2, 1, 0"}},
      {"add in program memory: trailing reads dropped", B_ADD, 3, rom, 0x0100,
       {"tblrdpostinc", "tblrd", "incf TABLAT, 1, 0", "tblwtpostinc", "movlw 0", "tblrd", "addwfc TABLAT, 1, 0",
        "tblwtpostinc"}},
      {"or 0xFF in program memory needs no read", B_OR, 3, rom, 0xFF, {"setf TABLAT, 0", "tblwtpostinc"}},
  };
  // Every case passes an empty Operand as the copy place, so no result copies appear. The streamed
  // name tells which case failed.
  for (const auto& c : cases)
    EXPECT_EQ(render(odurncopLongA_Iconst(c.cop, c.n, Operand(), c.x, c.c, 1, "t.c")), c.code) << c.name;
  // A banked x is selected before every byte that changes.
  EXPECT_EQ(render(odurncopLongA_Iconst(B_OR, 4, Operand(), bank(x), 0xFF0000, 1, "t.c")),
            (Lines{"movlb high(x)", "setf x+2, 1"}));
  // ~(1 << 20) has only bit 20 clear, which is bit 4 of byte 2 (2*8+4). So the result is one bcf
  // on x+2 with access bit 1.
  EXPECT_EQ(render(odurncopLongA_Iconst(B_AND, 4, Operand(), bank(x), ~(1 << 20), 1, "t.c")),
            (Lines{"movlb high(x)", "bcf x+2, 4, 1"}));
  // 0x0201 splits into the bytes 1, 2 and 0. Byte 0 is an incf, then ADDWFC carries through bytes
  // 1 and 2 with W loaded as 2 and 0. movlb high(x) precedes every byte that changes.
  EXPECT_EQ(render(odurncopLongA_Iconst(B_ADD, 3, Operand(), bank(x), 0x0201, 1, "t.c")),
            (Lines{"movlb high(x)", "incf x, 1, 1", "movlw 2", "movlb high(x)", "addwfc x+1, 1, 1", "movlw 0",
                   "movlb high(x)", "addwfc x+2, 1, 1"}));
}

// A constant 1 at four bytes decrements byte 0, then passes the borrow up through bytes 1 to 3
// with SUBWFB and W 0.
TEST_F(Assign, SubtractionOfAConstant) {
  sym_t* x = sym("x");
  EXPECT_EQ(render(odurnSUBLongA_Iconst(4, Operand(), ram(x), 1, 1, "t.c")),
            (Lines{"decf x, 1, 0", "movlw 0", "subwfb x+1, 1, 0", "movlw 0", "subwfb x+2, 1, 0", "movlw 0",
                   "subwfb x+3, 1, 0"}));
  // Low zero bytes of a directly addressed x are skipped. 0x100 starts at x+1 with decf and
  // borrows into x+2, while 0x010000 needs only decf x+2.
  EXPECT_EQ(render(odurnSUBLongA_Iconst(3, Operand(), ram(x), 0x100, 1, "t.c")),
            (Lines{"decf x+1, 1, 0", "movlw 0", "subwfb x+2, 1, 0"}));
  EXPECT_EQ(render(odurnSUBLongA_Iconst(3, Operand(), ram(x), 0x010000, 1, "t.c")), (Lines{"decf x+2, 1, 0"}));
  // Through FSR0 the untouched byte 0 still has to be passed, so a self-move with POSTINC0 steps
  // the pointer. Byte 1 uses plain SUBWF because no borrow is pending yet.
  EXPECT_EQ(render(odurnSUBLongA_Iconst(3, Operand(), Operand::fsr0(), 0x0200, 1, "t.c")),
            (Lines{"movf POSTINC0, 1, 0", "movlw 2", "subwf POSTINC0, 1, 0", "movlw 0", "subwfb POSTINC0, 1, 0"}));
  // Subtracting 0 emits no elements at all.
  EXPECT_EQ(render(odurnSUBLongA_Iconst(3, Operand(), ram(x), 0, 1, "t.c")), Lines{});
}

// Every new byte also goes to R; R at x's own place is no copy.
TEST_F(Assign, CopiesOfTheNewBytes) {
  // In this test every changed byte is also copied to r, and an r at x's own place produces no
  // copy.
  sym_t* x = sym("x");
  sym_t* r = sym("r");
  sym_t* y = sym("y");
  // Through FSR0, each byte is changed at INDF0 and then copied with movff POSTINC0, which also
  // moves the pointer to the next byte.
  EXPECT_EQ(render(odurncopLongA_Iconst(B_ADD, 3, ram(r), Operand::fsr0(), 5, 1, "t.c")),
            (Lines{"movlw 5", "addwf INDF0, 1, 0", "movff POSTINC0, r", "movlw 0", "addwfc INDF0, 1, 0",
                   "movff POSTINC0, r+1", "movlw 0", "addwfc INDF0, 1, 0", "movff POSTINC0, r+2"}));
  // Set or cleared bytes are set or cleared in R too, with R's bank.
  EXPECT_EQ(render(odurncopLongA_Iconst(B_OR, 3, bank(r, 2), Operand::fsr0(), 0xFF0000, 1, "t.c")),
            (Lines{"movff POSTINC0, r+2", "movff POSTINC0, r+3", "movlb high(r+2)", "setf r+4, 1",
                   "setf POSTINC0, 0"}));
  // AND with 0xFFFF00 clears byte 0 in both r and TABLAT before the table write. Bytes 1 and 2
  // stay as they are, so they are only read with tblrdpostinc and copied.
  EXPECT_EQ(render(odurncopLongA_Iconst(B_AND, 3, ram(r), Operand::tblptr(), 0xFFFF00, 1, "t.c")),
            (Lines{"clrf r, 0", "clrf TABLAT, 0", "tblwtpostinc", "tblrdpostinc", "movff TABLAT, r+1", "tblrdpostinc",
                   "movff TABLAT, r+2"}));
  // With x banked, each byte is copied by movff right after its subtraction. The copies carry no
  // movlb of their own.
  EXPECT_EQ(render(odurnSUBLongA_Iconst(3, ram(r), bank(x), 1, 1, "t.c")),
            (Lines{"movlb high(x)", "decf x, 1, 1", "movff x, r", "movlw 0", "movlb high(x)", "subwfb x+1, 1, 1",
                   "movff x+1, r+1", "movlw 0", "movlb high(x)", "subwfb x+2, 1, 1", "movff x+2, r+2"}));
  // When r is x itself no movff appears. The next check shows that the variable form with r equal
  // to x renders the same as with no r.
  EXPECT_EQ(render(odurncopLongA_Iconst(B_OR, 3, ram(x), ram(x), 0x10, 1, "t.c")), (Lines{"bsf x, 4, 0"}));
  EXPECT_EQ(render(odurncopLongA(B_XOR, 3, ram(x), ram(x), ram(y), 1, "t.c")),
            render(odurncopLongA(B_XOR, 3, Operand(), ram(x), ram(y), 1, "t.c")));
}

// Each byte of y is loaded into W with a movf whose destination bit is 0, then combined into x.
// Addition and subtraction switch to their carry or borrow forms from byte 1 on.
TEST_F(Assign, VariableOperandByPlace) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  sym_t* r = sym("r");
  // Both banked: y's own byte selected before its load, x's base before
  // every operation.
  EXPECT_EQ(render(odurncopLongA(B_ADD, 3, Operand(), bank(x), bank(y), 1, "t.c")),
            (Lines{"movlb high(y)", "movf y, 0, 1", "movlb high(x)", "addwf x, 1, 1", "movlb high(y+1)",
                   "movf y+1, 0, 1", "movlb high(x)", "addwfc x+1, 1, 1", "movlb high(y+2)", "movf y+2, 0, 1",
                   "movlb high(x)", "addwfc x+2, 1, 1"}));
  // y through FSR0 or in program memory for a static x.
  EXPECT_EQ(render(odurnSUBLongA(3, Operand(), ram(x), Operand::fsr0(), 1, "t.c")),
            (Lines{"movf POSTINC0, 0, 0", "subwf x, 1, 0", "movf POSTINC0, 0, 0", "subwfb x+1, 1, 0",
                   "movf POSTINC0, 0, 0", "subwfb x+2, 1, 0"}));
  // For a y in program memory, tblrdpostinc comes before each byte, and TABLAT is then moved into
  // W.
  EXPECT_EQ(render(odurncopLongA(B_AND, 3, Operand(), ram(x), Operand::tblptr(), 1, "t.c")),
            (Lines{"tblrdpostinc", "movf TABLAT, 0, 0", "andwf x, 1, 0", "tblrdpostinc", "movf TABLAT, 0, 0",
                   "andwf x+1, 1, 0", "tblrdpostinc", "movf TABLAT, 0, 0", "andwf x+2, 1, 0"}));
  // x in program memory, y a frame slot, with a copy.
  EXPECT_EQ(render(odurncopLongA(B_OR, 3, ram(r), Operand::tblptr(), Operand::slot(0), 1, "t.c")),
            (Lines{"movf INDF2, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT, r", "movlw 1",
                   "movf PLUSW2, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT, r+1",
                   "movlw 2", "movf PLUSW2, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwtpostinc",
                   "movff TABLAT, r+2"}));
  // The copy into TBLPTR itself, the pointer x is reached through: bytes 0
  // and 1 wait in PRODL and PRODH, byte 2 goes in after the last table
  // write, then the waiting ones.
  const Operand tblptr = Operand::access(TBLPTRLsym);
  // Bytes 0 and 1 are parked in PRODL and PRODL+1, so TBLPTR keeps addressing x until the last
  // table write. Byte 2 goes straight to TBLPTRL+2 because no table access follows it, and then
  // the parked bytes go in from the top down.
  EXPECT_EQ(render(odurncopLongA(B_OR, 3, tblptr, Operand::tblptr(), ram(y), 1, "t.c")),
            (Lines{"movf y, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT, PRODL",
                   "movf y+1, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT, PRODL+1",
                   "movf y+2, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT, TBLPTRL+2",
                   "movff PRODL+1, TBLPTRL+1", "movff PRODL, TBLPTRL"}));
  // A byte cleared whole is cleared in its waiting place after x's write.
  EXPECT_EQ(render(odurncopLongA_Iconst(B_AND, 3, tblptr, Operand::tblptr(), 0xFFFF00, 1, "t.c")),
            (Lines{"clrf TABLAT, 0", "tblwtpostinc", "clrf PRODL, 0", "tblrdpostinc", "movff TABLAT, PRODL+1",
                   "tblrdpostinc", "movff TABLAT, TBLPTRL+2", "movff PRODL+1, TBLPTRL+1", "movff PRODL, TBLPTRL"}));
  // Through FSR0 without a copy each byte is POSTINC0.
  EXPECT_EQ(render(odurnSUBLongA(3, Operand(), Operand::fsr0(), ram(y), 1, "t.c")),
            (Lines{"movf y, 0, 0", "subwf POSTINC0, 1, 0", "movf y+1, 0, 0", "subwfb POSTINC0, 1, 0",
                   "movf y+2, 0, 0", "subwfb POSTINC0, 1, 0"}));
  // One operand at most through each pointer, and y through one only for
  // a static x.
  EXPECT_DEATH(odurncopLongA(B_ADD, 3, Operand(), Operand::fsr0(), Operand::tblptr(), 1, "t.c"), "");
  // Multiplication with x and y both through FSR0 also dies. The empty pattern accepts any death
  // message.
  EXPECT_DEATH(odurnMULLongA(3, Operand::fsr0(), Operand::fsr0(), 1, "t.c"), "");
}

// -8 is -1 times 2^3. First x is negated: negf on byte 0, then comf and ADDWFC with W 0 on the
// higher bytes. Then WREG counts 3 rounds of a carry clear and left rotates through all bytes.
TEST_F(Assign, MultiplicationByAConstant) {
  sym_t* x = sym("x");
  EXPECT_EQ(render(odurnMULLongA_Iconst(3, ram(x), -8, 1, "t.c")),
            (Lines{"movlw 0", "negf x, 0", "comf x+1, 1, 0", "addwfc x+1, 1, 0", "comf x+2, 1, 0",
                   "addwfc x+2, 1, 0", "movlw 3", "bcf STATUS, 0, 0", "rlcf x, 1, 0", "rlcf x+1, 1, 0",
                   "rlcf x+2, 1, 0", "decf WREG, 1, 0", "bnz -5"}));
  // 10 is no power of two, so it goes to FXM2424U. The constant goes in BARGB2 with cleared upper
  // bytes, x goes in AARGB2, and the product comes back from AARGB5.
  EXPECT_EQ(render(odurnMULLongA_Iconst(3, ram(x), 10, 1, "t.c")),
            join({{"movlw 10", "movwf BARGB2, 0", "clrf BARGB2+1, 0", "clrf BARGB2+2, 0", "movff x, AARGB2",
                   "movff x+1, AARGB2+1", "movff x+2, AARGB2+2"},
                  call("FXM2424U"),
                  {"movff AARGB5, x", "movff AARGB5+1, x+1", "movff AARGB5+2, x+2"}}));
  // Multiplying by 0 clears every byte, with a movlb before each clrf of the banked x.
  EXPECT_EQ(render(odurnMULLongA_Iconst(4, bank(x), 0, 1, "t.c")),
            (Lines{"movlb high(x)", "clrf x, 1", "movlb high(x)", "clrf x+1, 1", "movlb high(x)", "clrf x+2, 1",
                   "movlb high(x)", "clrf x+3, 1"}));
  // Multiplying by 1 emits nothing, and multiplying by -1 emits only the negation.
  EXPECT_EQ(render(odurnMULLongA_Iconst(3, ram(x), 1, 1, "t.c")), Lines{});
  EXPECT_EQ(render(odurnMULLongA_Iconst(3, ram(x), -1, 1, "t.c")),
            (Lines{"movlw 0", "negf x, 0", "comf x+1, 1, 0", "addwfc x+1, 1, 0", "comf x+2, 1, 0",
                   "addwfc x+2, 1, 0"}));
  // Through a pointer x *= 0 leaves the pointer on byte 0, where the value
  // is read again, as every other multiplication does.
  EXPECT_EQ(render(odurnMULLongA_Iconst(3, Operand::fsr0(), 0, 1, "t.c")),
            (Lines{"clrf INDF0, 0", "movlw 1", "clrf PLUSW0, 0", "movlw 2", "clrf PLUSW0, 0"}));
}

// Products come back from AARGB5 at three bytes and from AARGB7 at four bytes, quotients from the
// dividend's own AARGB block, and remainders from REMB.
TEST_F(Assign, LibraryMultiplicationAndDivision) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  // x through FSR0 times a frame value: FSR0 waits on the top byte and
  // ends on byte 0.
  EXPECT_EQ(render(odurnMULLongA(3, Operand::fsr0(), Operand::slot(5), 1, "t.c")),
            join({{"movlw 5", "movff PLUSW2, BARGB2", "movlw 6", "movff PLUSW2, BARGB2+1", "movlw 7",
                   "movff PLUSW2, BARGB2+2", "movff POSTINC0, AARGB2", "movff POSTINC0, AARGB2+1",
                   "movff INDF0, AARGB2+2"},
                  call("FXM2424U"),
                  {"movff AARGB5+2, POSTDEC0", "movff AARGB5+1, POSTDEC0", "movff AARGB5, INDF0"}}));
  // y in the first argument block: x goes to the second.
  EXPECT_EQ(render(odurnMULLongA(4, ram(x), ram(AARGB3sym), 1, "t.c")),
            join({{"movff x, BARGB3", "movff x+1, BARGB3+1", "movff x+2, BARGB3+2", "movff x+3, BARGB3+3"},
                  call("FXM3232"),
                  {"movff AARGB7, x", "movff AARGB7+1, x+1", "movff AARGB7+2, x+2", "movff AARGB7+3, x+3"}}));
  // Bytes 0 and 1 of x are read with tblrdpostinc and byte 2 with a plain tblrd, which leaves
  // TBLPTR on the top byte. The quotient is therefore written back from the top down with
  // tblwtpostdec, and the last write is a plain tblwt.
  EXPECT_EQ(render(odurnDIVLongA(0, 3, Operand::tblptr(), ram(y), 1, "t.c")),
            join({{"movff y, BARGB2", "movff y+1, BARGB2+1", "movff y+2, BARGB2+2", "tblrdpostinc",
                   "movff TABLAT, AARGB2", "tblrdpostinc", "movff TABLAT, AARGB2+1", "tblrd",
                   "movff TABLAT, AARGB2+2"},
                  call("FXD2424U"),
                  {"movff AARGB2+2, TABLAT", "tblwtpostdec", "movff AARGB2+1, TABLAT", "tblwtpostdec",
                   "movff AARGB2, TABLAT", "tblwt"}}));
  // At four bytes the dividend goes to AARGB3 and the quotient comes back from the same block.
  const Lines fetch4 = {"movff x, AARGB3", "movff x+1, AARGB3+1", "movff x+2, AARGB3+2", "movff x+3, AARGB3+3"};
  const Lines back4 = {"movff AARGB3, x", "movff AARGB3+1, x+1", "movff AARGB3+2, x+2", "movff AARGB3+3, x+3"};
  // Signed division calls the library even for a power of two; unsigned
  // shifts.
  EXPECT_EQ(render(odurnDIVLongA_Iconst(1, 4, ram(x), 4, 1, "t.c")),
            join({{"movlw 4", "movwf BARGB3, 0", "clrf BARGB3+1, 0", "clrf BARGB3+2, 0", "clrf BARGB3+3, 0"}, fetch4,
                  call("FXD3232S"), back4}));
  // Index 7 is the call: the movlw, the movwf, two clrf and three movff come before it at three
  // bytes.
  EXPECT_EQ(render(odurnDIVLongA_Iconst(1, 3, ram(x), 4, 1, "t.c"))[7], "call FXD2424S, 0");
  // Unsigned division by 4, which is 2^2, becomes two rounds of carry clear and right rotates from
  // the top byte down, counted in WREG.
  EXPECT_EQ(render(odurnDIVLongA_Iconst(0, 3, ram(x), 4, 1, "t.c")),
            (Lines{"movlw 2", "bcf STATUS, 0, 0", "rrcf x+2, 1, 0", "rrcf x+1, 1, 0", "rrcf x, 1, 0",
                   "decf WREG, 1, 0", "bnz -5"}));
  // Division by 0 and division by 1 both emit nothing.
  EXPECT_EQ(render(odurnDIVLongA_Iconst(1, 3, ram(x), 0, 1, "t.c")), Lines{});
  EXPECT_EQ(render(odurnDIVLongA_Iconst(0, 3, ram(x), 1, 1, "t.c")), Lines{});
}

// The divisor already sits in BARGB, so only the dividend is fetched. Each kind reads the
// remainder from REMB2.
TEST_F(Assign, RemainderSignKinds) {
  sym_t* x = sym("x");
  const Lines fetch = {"movff x, AARGB2", "movff x+1, AARGB2+1", "movff x+2, AARGB2+2"};
  const Lines back = {"movff REMB2, x", "movff REMB2+1, x+1", "movff REMB2+2, x+2"};
  // The negation complements every byte, increments byte 0, and carries upward with ADDWFC and W
  // 0: 2n+1 elements, which is 7 at three bytes.
  const Lines negation = {"comf REMB2, 1, 0",   "comf REMB2+1, 1, 0",   "comf REMB2+2, 1, 0",  "incf REMB2, 1, 0",
                          "movlw 0",            "addwfc REMB2+1, 1, 0", "addwfc REMB2+2, 1, 0"};
  // The positive kind copies REMB2 back as it is, and the negative kind always negates it first.
  EXPECT_EQ(render(odurnMODLongA(1, 3, MOD_SIGN_POSITIVE, ram(x), ram(BARGB2sym), 1, "t.c")),
            join({fetch, call("FXD2424S"), back}));
  EXPECT_EQ(render(odurnMODLongA(1, 3, MOD_SIGN_NEGATIVE, ram(x), ram(BARGB2sym), 1, "t.c")),
            join({fetch, call("FXD2424S"), negation, back}));
  // Tested at run time: the sign test skips the 2n+1 elements of the
  // negation.
  EXPECT_EQ(render(odurnMODLongA(1, 3, MOD_SIGN_TESTED, ram(x), ram(BARGB2sym), 1, "t.c")),
            join({fetch, {"movff BARGB2+2, TABLAT"}, call("FXD2424S"), {"btfbc TABLAT, 7, 0, 8"}, negation, back}));
  // At four bytes, index 5 is the call after four fetches and the TABLAT save. Index 7 is the
  // test, whose count grows from 8 to 10 because the negation gains two elements. Index 17 is the
  // first copy back after nine negation elements.
  const Lines four = render(odurnMODLongA(1, 4, MOD_SIGN_TESTED, ram(x), ram(BARGB3sym), 1, "t.c"));
  EXPECT_EQ(four[5], "call FXD3232S, 0");
  EXPECT_EQ(four[7], "btfbc TABLAT, 7, 0, 10");
  EXPECT_EQ(four[17], "movff REMB3, x");
  // A divisor in program memory leaves its top byte in TABLAT itself.
  EXPECT_EQ(render(odurnMODLongA(1, 3, MOD_SIGN_TESTED, ram(x), Operand::tblptr(), 1, "t.c")),
            join({{"tblrdpostinc", "movff TABLAT, BARGB2", "tblrdpostinc", "movff TABLAT, BARGB2+1", "tblrdpostinc",
                   "movff TABLAT, BARGB2+2"},
                  fetch, call("FXD2424S"), {"btfbc TABLAT, 7, 0, 8"}, negation, back}));
  // Unsigned division ignores the sign kind: no save, no test, no negation.
  EXPECT_EQ(render(odurnMODLongA(0, 3, MOD_SIGN_TESTED, ram(x), ram(BARGB2sym), 1, "t.c")),
            join({fetch, call("FXD2424U"), back}));
}

// 8 is 2^3, so the unsigned remainder is a mask: byte 0 is ANDed with 7 and the higher bytes are
// cleared.
TEST_F(Assign, RemainderByAConstant) {
  sym_t* x = sym("x");
  sym_t* r = sym("r");
  EXPECT_EQ(render(odurnMODLongA_Iconst(0, 3, Operand(), ram(x), 8, 1, "t.c")),
            (Lines{"movlw 7", "andwf x, 1, 0", "clrf x+1, 0", "clrf x+2, 0"}));
  // 7 takes the library path. REMB2 is copied into x first and then into r.
  EXPECT_EQ(render(odurnMODLongA_Iconst(0, 3, ram(r), ram(x), 7, 1, "t.c")),
            join({{"movlw 7", "movwf BARGB2, 0", "clrf BARGB2+1, 0", "clrf BARGB2+2, 0", "movff x, AARGB2",
                   "movff x+1, AARGB2+1", "movff x+2, AARGB2+2"},
                  call("FXD2424U"),
                  {"movff REMB2, x", "movff REMB2+1, x+1", "movff REMB2+2, x+2", "movff REMB2, r",
                   "movff REMB2+1, r+1", "movff REMB2+2, r+2"}}));
  // An unsigned all-ones divisor is no -1.
  EXPECT_EQ(render(odurnMODLongA_Iconst(0, 4, Operand(), ram(x), -1, 1, "t.c")),
            join({{"setf BARGB3, 0", "setf BARGB3+1, 0", "setf BARGB3+2, 0", "setf BARGB3+3, 0", "movff x, AARGB3",
                   "movff x+1, AARGB3+1", "movff x+2, AARGB3+2", "movff x+3, AARGB3+3"},
                  call("FXD3232U"),
                  {"movff REMB3, x", "movff REMB3+1, x+1", "movff REMB3+2, x+2", "movff REMB3+3, x+3"}}));
  // A signed remainder by -1 is always 0, so x and r are cleared without a call, with r's bank
  // selected before each of its clears.
  EXPECT_EQ(render(odurnMODLongA_Iconst(1, 3, bank(r), ram(x), -1, 1, "t.c")),
            (Lines{"clrf x, 0", "clrf x+1, 0", "clrf x+2, 0", "movlb high(r)", "clrf r, 1", "movlb high(r)",
                   "clrf r+1, 1", "movlb high(r)", "clrf r+2, 1"}));
  // A remainder by 0 emits nothing.
  EXPECT_EQ(render(odurnMODLongA_Iconst(1, 3, Operand(), ram(x), 0, 1, "t.c")), Lines{});
  // A negative divisor: the negation without a test.
  const Lines minus10 = render(odurnMODLongA_Iconst(1, 3, Operand(), ram(x), -10, 1, "t.c"));
  // -10 at three bytes loads the low byte as 246 and sets the two upper bytes. Index 9 is the
  // first negation element, after four divisor loads, three fetches, the call and word2.
  EXPECT_EQ(Lines(minus10.begin(), minus10.begin() + 4),
            (Lines{"movlw 246", "movwf BARGB2, 0", "setf BARGB2+1, 0", "setf BARGB2+2, 0"}));
  EXPECT_EQ(minus10[9], "comf REMB2, 1, 0");
  // The sign of a signed divisor is that of its n bytes.
  EXPECT_EQ(render(odurnMODLongA_Iconst(1, 3, Operand(), ram(x), 0xFFFFF6, 1, "t.c")), minus10);
  // Masks through a pointer, with and without a copy.
  EXPECT_EQ(render(odurnMODLongA_Iconst(0, 3, Operand(), Operand::fsr0(), 256, 1, "t.c")),
            (Lines{"movf POSTINC0, 1, 0", "clrf POSTINC0, 0", "clrf POSTINC0, 0"}));
  // 0x10000 keeps bytes 0 and 1, so the pointer is stepped past them with two self-moves and only
  // byte 2 is cleared.
  EXPECT_EQ(render(odurnMODLongA_Iconst(0, 3, Operand(), Operand::fsr0(), 0x10000, 1, "t.c")),
            (Lines{"movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "clrf POSTINC0, 0"}));
  // 2^24 and above at 24 bits: x stays as it is, a result place gets a copy.
  for (int32_t k : {0x1000000, 0x2000000}) {
    // 2^24 and above exceed every 24-bit value, so the remainder is x itself. With r given, the
    // bytes are only copied through POSTINC0.
    EXPECT_EQ(render(odurnMODLongA_Iconst(0, 3, Operand(), Operand::fsr0(), k, 1, "t.c")), Lines{}) << k;
    EXPECT_EQ(render(odurnMODLongA_Iconst(0, 3, ram(r), Operand::fsr0(), k, 1, "t.c")),
              (Lines{"movff POSTINC0, r", "movff POSTINC0, r+1", "movff POSTINC0, r+2"}))
        << k;
  }
  // With the mask 0x7FFF, byte 0 is copied as it is. Byte 1 has bit 7 cleared at INDF0 before its
  // copy. Byte 2 is cleared in both places, with r's clear under movlb high(r).
  EXPECT_EQ(render(odurnMODLongA_Iconst(0, 3, bank(r), Operand::fsr0(), 0x8000, 1, "t.c")),
            (Lines{"movff POSTINC0, r", "bcf INDF0, 7, 0", "movff POSTINC0, r+1", "clrf POSTINC0, 0",
                   "movlb high(r)", "clrf r+2, 1"}));
  // 0x40 keeps the six low bits: byte 0 is read, ANDed with 63, written and copied. The upper
  // bytes need no read: TABLAT is cleared and written, and r is cleared directly.
  EXPECT_EQ(render(odurnMODLongA_Iconst(0, 3, ram(r), Operand::tblptr(), 0x40, 1, "t.c")),
            (Lines{"tblrd", "movlw 63", "andwf TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT, r", "clrf TABLAT, 0",
                   "tblwtpostinc", "clrf r+1, 0", "clrf TABLAT, 0", "tblwtpostinc", "clrf r+2, 0"}));
  // The mask 0x7F is one bcf of bit 7 on byte 0. Each higher byte is selected with its own
  // high(x+k) before its clear.
  EXPECT_EQ(render(odurnMODLongA_Iconst(0, 4, Operand(), bank(x), 0x80, 1, "t.c")),
            (Lines{"movlb high(x)", "movlb high(x)", "bcf x, 7, 1", "movlb high(x+1)", "clrf x+1, 1",
                   "movlb high(x+2)", "clrf x+2, 1", "movlb high(x+3)", "clrf x+3, 1"}));
}

// Each brace list gives a byte's symbol and offset. The third field given for s makes its elements
// use access bit 1, as the expected lists show.
TEST_F(Assign, FourSeparateBytesShifted) {
  sym_t* b[4] = {sym("p"), sym("q"), sym("s"), sym("t")};
  auto left = [&](uint32_t k) {
    return render(odurnSHL32InPlaceByConst({b[0]}, {b[1], 1}, {b[2], 0, 1}, {b[3], 2}, k, 1, "t.c"));
  };
  auto right = [&](uint32_t k) {
    return render(odurnSHR32InPlaceByConst({b[0]}, {b[1], 1}, {b[2], 0, 1}, {b[3], 2}, k, 1, "t.c"));
  };
  EXPECT_EQ(left(0), Lines{});
  // A shift by 1 clears the carry and rotates once from p, the low byte, up to t.
  EXPECT_EQ(left(1), (Lines{"bcf STATUS, 0, 0", "rlcf p, 1, 0", "rlcf q+1, 1, 0", "rlcf s, 1, 1", "rlcf t+2, 1, 0"}));
  // A shift right by 5 loops on a WREG count of 5, rotating from t down to p.
  EXPECT_EQ(right(5), (Lines{"movlw 5", "bcf STATUS, 0, 0", "rrcf t+2, 1, 0", "rrcf s, 1, 1", "rrcf q+1, 1, 0",
                             "rrcf p, 1, 0", "decf WREG, 1, 0", "bnz -6"}));
  // 32 and more: every bit shifted out.
  for (uint32_t k : {32u, 255u})
    for (const Lines& code : {left(k), right(k)})
      EXPECT_EQ(code, (Lines{"clrf p, 0", "clrf q+1, 0", "clrf s, 1", "clrf t+2, 0"})) << k;
}

}  // namespace

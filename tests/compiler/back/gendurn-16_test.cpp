#include <gtest/gtest.h>

#include "compiler/back/gendurn-16.h"
#include "compiler/front/copcodes.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

class Seq16 : public Gen {
 protected:
  // An integer constant with a zero offset; the value's low byte is emitted first, so 0x1234
  // yields 52 and then 18.
  static gcnst_t integer(int32_t value) { return gcnst_t{GCNST_INT, {value}, 0}; }
  // An address constant: its value is zero and the symbol plus offset stand for it, rendered as
  // "p+1" for the low byte and "high(p+1)" for the high byte.
  static gcnst_t address(sym_t* s, int32_t offset) {
    gcnst_t c{GCNST_ADDRESS, {0}, offset};
    c.sym = s;
    return c;
  }
  // The list with its one temporary label's name replaced by "L".
  static Lines labelled(const ocode_t* list) {
    // Only the list's last element is examined; if it is not a label, the lines come back
    // unchanged and no name is replaced.
    Lines lines = render(list);
    const ocode_t* tail = list;
    while (tail && tail->next) tail = tail->next;
    if (!tail || tail->type != OC_LABEL) return lines;
    // Each line has at most its first occurrence of the name replaced, which covers both "bnz
    // <name>" and "<name>:" while leaving the rest of the text as rendered.
    const std::string name = tail->data.label.sym->name;
    for (std::string& line : lines) {
      const size_t at = line.find(name);
      if (at != std::string::npos) line.replace(at, name.size(), "L");
    }
    return lines;
  }
  // Program memory through TBLPTR, shared by the table-driven cases below.
  const Operand rom = Operand::tblptr();
  const Lines none;
};

TEST_F(Seq16, Moves) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  // Moving a value onto itself produces no elements at all.
  EXPECT_EQ(odurnMOV16(ram(x, 2), ram(x, 2), 1, "t.c"), nullptr);
  // Each byte read from program memory passes through TABLAT; the post-increment read followed by
  // the post-decrement read leaves TBLPTR where it started.
  EXPECT_EQ(render(odurnMOV16(ram(AARGB1sym), Operand::tblptr(), 1, "t.c")),
            (Lines{"tblrdpostinc", "movff TABLAT, AARGB1", "tblrdpostdec", "movff TABLAT, AARGB1+1"}));
  // Writing into program memory loads TABLAT before each table write; y at offset 1 supplies y+1
  // and then y+2.
  EXPECT_EQ(render(odurnMOV16(Operand::tblptr(), ram(y, 1), 1, "t.c")),
            (Lines{"movff y+1, TABLAT", "tblwtpostinc", "movff y+2, TABLAT", "tblwtpostdec"}));
  // POSTINC0 and then POSTDEC0 leave FSR0 pointing at the low byte again.
  EXPECT_EQ(render(odurnMOV16(Operand::fsr0(), ram(y), 1, "t.c")), (Lines{"movff y, POSTINC0", "movff y+1, POSTDEC0"}));
  EXPECT_EQ(render(odurnMOV16(ram(x), Operand::fsr0(), 1, "t.c")), (Lines{"movff POSTINC0, x", "movff POSTDEC0, x+1"}));
  // An offset of 2 on x places the low byte at x+2 and the high byte at x+3.
  EXPECT_EQ(render(odurnMOV16(ram(x, 2), ram(y), 1, "t.c")), (Lines{"movff y, x+2", "movff y+1, x+3"}));
}

TEST_F(Seq16, ConstantStores) {
  sym_t* x = sym("x");
  // For 0x00FF the low byte 0xFF becomes setf and the zero high byte becomes clrf, both needing
  // only one movlb; the access bit is 1 because x is banked.
  EXPECT_EQ(render(odurnMOV16_Gconst(bank(x), integer(0x00FF), 1, "t.c")),
            (Lines{"movlb high(x)", "setf x, 1", "clrf x+1, 1"}));
  // Neither byte of 0x1234 is 0 or 0xFF, so each one goes through W: 52 is 0x34, the low byte, and
  // 18 is 0x12.
  EXPECT_EQ(render(odurnMOV16_Gconst(Operand::fsr0(), integer(0x1234), 1, "t.c")),
            (Lines{"movlw 52", "movwf POSTINC0, 0", "movlw 18", "movwf POSTDEC0, 0"}));
  // Each byte of the address constant reaches program memory by being written to TABLAT before its
  // table write, with the low byte written first.
  EXPECT_EQ(render(odurnMOV16_Gconst(Operand::tblptr(), address(sym("p"), 1), 1, "t.c")),
            (Lines{"movlw p+1", "movwf TABLAT, 0", "tblwtpostinc", "movlw high(p+1)", "movwf TABLAT, 0",
                   "tblwtpostdec"}));
}

// The high byte is complemented before the carry of the low byte's NEGF is
// added, wherever x lies.
TEST_F(Seq16, Negation) {
  // Program memory is changed in place: tblrd reads a byte without moving TBLPTR, the byte is
  // changed in TABLAT, and the post-increment or post-decrement write moves on or returns.
  EXPECT_EQ(render(odurnNegate16(Operand::tblptr(), 1, "t.c")),
            (Lines{"tblrd", "negf TABLAT, 0", "tblwtpostinc", "tblrd", "comf TABLAT, 1, 0", "movlw 0",
                   "addwfc TABLAT, 1, 0", "tblwtpostdec"}));
  // INDF0 reads the high byte without stepping FSR0, and the final POSTDEC0 brings the pointer
  // back to the low byte.
  EXPECT_EQ(render(odurnNegate16(Operand::fsr0(), 1, "t.c")),
            (Lines{"negf POSTINC0, 0", "comf INDF0, 1, 0", "movlw 0", "addwfc POSTDEC0, 1, 0"}));
  // A single movlb covers both x+1 and x+2, and every access to them uses the bank bit.
  EXPECT_EQ(render(odurnNegate16(bank(sym("x"), 1), 1, "t.c")),
            (Lines{"movlb high(x+1)", "negf x+1, 1", "comf x+2, 1, 1", "movlw 0", "addwfc x+2, 1, 1"}));
}

TEST_F(Seq16, ComplementOfAFrameValue) {
  sym_t* d = sym("d");
  // A frame offset of 0 reads through POSTINC2 and then POSTDEC2, so FSR2 ends where it began.
  EXPECT_EQ(render(odurnComplementStack16(0, bank(d, 2), 1, "t.c")),
            (Lines{"comf POSTINC2, 0, 0", "movwf d+2, 1", "comf POSTDEC2, 0, 0", "movwf d+3, 1"}));
  // A nonzero offset loads W with 4 and then 5 and reads through PLUSW2, so FSR2 itself never
  // moves.
  EXPECT_EQ(render(odurnComplementStack16(4, ram(d), 1, "t.c")),
            (Lines{"movlw 4", "comf PLUSW2, 0, 0", "movwf d, 0", "movlw 5", "comf PLUSW2, 0, 0", "movwf d+1, 0"}));
  // POSTDEC1 moves by itself.
  EXPECT_EQ(render(odurnComplementStack16(4, Operand::stepping(POSTDEC1sym), 1, "t.c")),
            (Lines{"movlw 4", "comf PLUSW2, 0, 0", "movwf POSTDEC1, 0", "movlw 5", "comf PLUSW2, 0, 0",
                   "movwf POSTDEC1, 0"}));
}

TEST_F(Seq16, EqualityWithAConstant) {
  sym_t* x = sym("x");
  // The low byte of 0x1200 is zero, so movf alone sets Z without a literal; a nonzero byte
  // branches to L with Z clear, otherwise the high byte 18 is compared by xorwf and Z holds the
  // result at L.
  EXPECT_EQ(labelled(odurnEqual16_Gconst(ram(x), integer(0x1200), 1, "t.c")),
            (Lines{"movf x, 0, 0", "bnz L", "movlw 18", "xorwf x+1, 0, 0", "L:"}));
  // The bank is selected after W is loaded, before the first compare.
  EXPECT_EQ(labelled(odurnEqual16_Gconst(bank(x, 2), integer(0xFF05), 1, "t.c")),
            (Lines{"movlw 5", "movlb high(x+2)", "xorwf x+2, 0, 1", "bnz L", "setf WREG, 0", "xorwf x+3, 0, 1",
                   "L:"}));
  // The high byte of 0x0034 is zero, so it is tested by a plain movf through POSTINC0 rather than
  // by an xorwf.
  EXPECT_EQ(labelled(odurnEqual16_Gconst(Operand::fsr0(), integer(0x0034), 1, "t.c")),
            (Lines{"movlw 52", "xorwf POSTINC0, 0, 0", "bnz L", "movf POSTINC0, 0, 0", "L:"}));
  // W is loaded with each byte of the address before the table read of the matching program-memory
  // byte is compared with it.
  EXPECT_EQ(labelled(odurnEqual16_Gconst(Operand::tblptr(), address(sym("p"), 0), 1, "t.c")),
            (Lines{"movlw p", "tblrdpostinc", "xorwf TABLAT, 0, 0", "bnz L", "movlw high(p)", "tblrdpostinc",
                   "xorwf TABLAT, 0, 0", "L:"}));
}

TEST_F(Seq16, PointerSteps) {
  // Each row gives k and the code expected for adding k to FSR0 and to TBLPTR. Zero emits nothing.
  // A step of 1 on FSR0 reuses movf POSTINC0 for its side effect. A multiple of 256 changes only
  // the high byte. Only the low 16 bits count, so 0x10002 adds 2 and then 0, and -1 adds 255 to
  // each byte.
  const struct {
    int32_t k;
    Lines ram;
    Lines rom;
  } cases[] = {
      {0, {}, {}},
      {1, {"movf POSTINC0, 1, 0"}, {"incf TBLPTRL, 1, 0", "movlw 0", "addwfc TBLPTRL+1, 1, 0"}},
      {256, {"incf FSR0L+1, 1, 0"}, {"incf TBLPTRL+1, 1, 0"}},
      {0x300, {"movlw 3", "addwf FSR0L+1, 1, 0"}, {"movlw 3", "addwf TBLPTRL+1, 1, 0"}},
      {257,
       {"incf FSR0L, 1, 0", "movlw 1", "addwfc FSR0L+1, 1, 0"},
       {"incf TBLPTRL, 1, 0", "movlw 1", "addwfc TBLPTRL+1, 1, 0"}},
      {-1,
       {"movlw 255", "addwf FSR0L, 1, 0", "movlw 255", "addwfc FSR0L+1, 1, 0"},
       {"movlw 255", "addwf TBLPTRL, 1, 0", "movlw 255", "addwfc TBLPTRL+1, 1, 0"}},
      {0x10002,
       {"movlw 2", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0"},
       {"movlw 2", "addwf TBLPTRL, 1, 0", "movlw 0", "addwfc TBLPTRL+1, 1, 0"}},
  };
  // k is streamed into each failure message so a mismatch names its row.
  for (const auto& c : cases) {
    EXPECT_EQ(render(odurnBumpRamPointer(c.k, 1, "t.c")), c.ram) << c.k;
    EXPECT_EQ(render(odurnBumpNearRomPointer(c.k, 1, "t.c")), c.rom) << c.k;
  }
}

TEST_F(Seq16, OperationsIntoADestination) {
  sym_t* s = sym("s");
  sym_t* d = sym("d");
  // Source and destination in different banks get a movlb before every access, even when the same
  // bank is selected again. AND with 0xFF copies the low byte through movf, and the high byte is
  // ANDed with 0.
  EXPECT_EQ(render(odurnopLiteral16(B_AND, 2, bank(d), 0x00FF, bank(s), 1, "t.c")),
            (Lines{"movlb high(s)", "movf s, 0, 1", "movlb high(d)", "movwf d, 1", "movlw 0", "movlb high(s)",
                   "andwf s+1, 0, 1", "movlb high(d+1)", "movwf d+1, 1"}));
  // When the destination equals an access-bank source, the low byte is only loaded, since AND with
  // 0xFF leaves it unchanged, and the high byte's result goes straight back into s+1.
  EXPECT_EQ(render(odurnopLiteral16(B_AND, 2, ram(s), 0x00FF, ram(s), 1, "t.c")),
            (Lines{"movf s, 0, 0", "movlw 0", "andwf s+1, 1, 0"}));
  // The literal is recorded whole; its encoding keeps the low byte, 2.
  EXPECT_EQ(render(odurnopLiteral16(B_ADD, 2, Operand(), 0x0102, ram(s), 1, "t.c")),
            (Lines{"movlw 258", "addwf s, 0, 0", "movlw 1", "addwfc s+1, 0, 0"}));
  // With a destination size of 1 only the low byte is computed, and the literal 0x0F0F is still
  // recorded as 3855.
  EXPECT_EQ(render(odurnopLiteral16(B_XOR, 1, ram(d, 1), 0x0F0F, ram(s, 2), 1, "t.c")),
            (Lines{"movlw 3855", "xorwf s+2, 0, 0", "movwf d+1, 0"}));
  // A zero low byte ORed in is copied with movf, and only the high byte 0x34, 52, is combined with
  // iorwf.
  EXPECT_EQ(render(odurnopGconst16(B_OR, 2, ram(d), integer(0x3400), ram(s), 1, "t.c")),
            (Lines{"movf s, 0, 0", "movwf d, 0", "movlw 52", "iorwf s+1, 0, 0", "movwf d+1, 0"}));
  // The address constant's two bytes feed addwf and then addwfc, so the carry from p+2 reaches the
  // high byte.
  EXPECT_EQ(render(odurnopGconst16(B_ADD, 2, ram(d), address(sym("p"), 2), ram(s), 1, "t.c")),
            (Lines{"movlw p+2", "addwf s, 0, 0", "movwf d, 0", "movlw high(p+2)", "addwfc s+1, 0, 0",
                   "movwf d+1, 0"}));
  // B_AND with 0 and B_OR with 0xFF are not special.
  EXPECT_EQ(render(odurnopGconst16(B_AND, 1, ram(d), integer(0), ram(s), 1, "t.c")),
            (Lines{"movlw 0", "andwf s, 0, 0", "movwf d, 0"}));
  // The assertion message shows that dstsize must be 1 or 2; both 3 and 0 abort.
  EXPECT_DEATH(odurnopLiteral16(B_ADD, 3, ram(d), 1, ram(s), 1, "t.c"), "dstsize == 1 \\|\\| dstsize == 2");
  EXPECT_DEATH(odurnopF16(B_ADD, 0, ram(d), ram(s), ram(s), 1, "t.c"), "dstsize == 1 \\|\\| dstsize == 2");
}

TEST_F(Seq16, OperationsOfTwoOperands) {
  sym_t* y = sym("y");
  sym_t* s = sym("s");
  sym_t* d = sym("d");
  // FSR0 must not change while s is read through it.
  EXPECT_EQ(render(odurnopF16(B_ADD, 2, ram(FSR0Lsym), ram(POSTINC0sym), ram(y), 1, "t.c")),
            (Lines{"movf POSTINC0, 0, 0", "addwf y, 0, 0", "movwf INDF1, 0", "movf POSTINC0+1, 0, 0",
                   "addwfc y+1, 0, 0", "movwf FSR0L+1, 0", "movff INDF1, FSR0L"}));
  // t through FSR0 steps by itself; POSTDEC1 too.
  EXPECT_EQ(render(odurnopF16(B_XOR, 2, Operand::stepping(POSTDEC1sym), bank(s), Operand::stepping(POSTINC0sym), 1, "t.c")),
            (Lines{"movlb high(s)", "movf s, 0, 1", "xorwf POSTINC0, 0, 0", "movwf POSTDEC1, 0", "movlb high(s+1)",
                   "movf s+1, 0, 1", "xorwf POSTINC0, 0, 0", "movwf POSTDEC1, 0"}));
  // With a destination size of 1 only the low bytes are combined: y's bank is selected for the
  // andwf and d's bank is selected for the store.
  EXPECT_EQ(render(odurnopF16(B_AND, 1, bank(d), ram(s), bank(y, 2), 1, "t.c")),
            (Lines{"movf s, 0, 0", "movlb high(y+2)", "andwf y+2, 0, 1", "movlb high(d)", "movwf d, 1"}));
}

TEST_F(Seq16, CompoundAssignmentWithAConstant) {
  sym_t* x = sym("x");
  // Each row pairs a name, used in failure messages, with an operator, a place for x, a constant
  // and the expected code. A byte left unchanged by the operator emits nothing, or only a pointer
  // step through FSR0 or a table read through TBLPTR. A byte that becomes all ones or zero uses
  // setf or clrf, one bit uses bcf or btg, and an add of one uses incf. Constants that change
  // neither low byte emit no elements at all.
  const struct {
    const char* name;
    int32_t cop;
    Operand x;
    int32_t k;
    Lines code;
  } cases[] = {
      {"add 0x100", B_ADD, ram(x), 0x0100, {"incf x+1, 1, 0"}},
      {"add 1", B_ADD, ram(x), 1, {"incf x, 1, 0", "movlw 0", "addwfc x+1, 1, 0"}},
      {"add 0xff", B_ADD, ram(x), 0x00FF, {"movlw 255", "addwf x, 1, 0", "movlw 0", "addwfc x+1, 1, 0"}},
      {"add 0x201 banked", B_ADD, bank(x), 0x0201,
       {"movlb high(x)", "incf x, 1, 1", "movlw 2", "movlb high(x)", "addwfc x+1, 1, 1"}},
      {"and 0xff7f fsr0", B_AND, Operand::fsr0(), 0xFF7F, {"bcf POSTINC0, 7, 0", "movf POSTDEC0, 1, 0"}},
      {"or 0xff00 rom", B_OR, rom, 0xFF00, {"tblrdpostinc", "setf TABLAT, 0", "tblwtpostdec"}},
      {"and 0x00f0 rom", B_AND, rom, 0x00F0,
       {"movlw 240", "tblrd", "andwf TABLAT, 1, 0", "tblwtpostinc", "clrf TABLAT, 0", "tblwtpostdec"}},
      {"xor 0x80ff fsr0", B_XOR, Operand::fsr0(), 0x80FF, {"comf POSTINC0, 1, 0", "btg POSTDEC0, 7, 0"}},
      {"add 0x0300 fsr0", B_ADD, Operand::fsr0(), 0x0300, {"movf POSTINC0, 1, 0", "movlw 3", "addwf POSTDEC0, 1, 0"}},
      {"xor 0", B_XOR, Operand::fsr0(), 0, {}},
      {"and 0xffff", B_AND, rom, 0xFFFF, {}},
      {"or 0x10000", B_OR, bank(x), 0x10000, {}},
  };
  // An empty list renders to no lines, which matches the empty expectations of the identity rows.
  for (const auto& c : cases)
    EXPECT_EQ(render(odurncop16A_Iconst(c.cop, c.x, c.k, 1, "t.c")), c.code) << c.name;
}

TEST_F(Seq16, SubtractionOfAConstant) {
  sym_t* x = sym("x");
  // As in the compound-assignment table, a zero low byte of k emits no subtraction for that byte
  // and a byte of 1 uses decf. Where k is 1, the borrow still reaches the high byte through subwfb
  // with 0, and 0x10000 has zero low 16 bits and so emits nothing.
  const struct {
    const char* name;
    Operand x;
    int32_t k;
    Lines code;
  } cases[] = {
      {"0x200 banked", bank(x), 0x0200, {"movlw 2", "movlb high(x)", "subwf x+1, 1, 1"}},
      {"1", ram(x), 1, {"decf x, 1, 0", "movlw 0", "subwfb x+1, 1, 0"}},
      {"0x100 fsr0", Operand::fsr0(), 0x0100, {"movf POSTINC0, 1, 0", "decf POSTDEC0, 1, 0"}},
      {"0x0105 rom", rom, 0x0105,
       {"movlw 5", "tblrd", "subwf TABLAT, 1, 0", "tblwtpostinc", "movlw 1", "tblrd", "subwfb TABLAT, 1, 0",
        "tblwtpostdec"}},
      {"0", Operand::fsr0(), 0x10000, {}},
  };
  // Every row passes its name to the failure message.
  for (const auto& c : cases) EXPECT_EQ(render(odurnSUB16A_Iconst(c.x, c.k, 1, "t.c")), c.code) << c.name;
}

TEST_F(Seq16, CompoundAssignmentOfAValue) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  // Each byte of the subtrahend is read through POSTINC0, and subwfb carries the borrow from the
  // low byte into the high byte.
  EXPECT_EQ(render(odurnSUB16A(ram(x), Operand::fsr0(), 1, "t.c")),
            (Lines{"movf POSTINC0, 0, 0", "subwf x, 1, 0", "movf POSTINC0, 0, 0", "subwfb x+1, 1, 0"}));
  // Each program-memory byte is read with a post-increment table read, and x's bank is selected
  // again before each add into x.
  EXPECT_EQ(render(odurncop16A(B_ADD, bank(x), Operand::tblptr(), 1, "t.c")),
            (Lines{"tblrdpostinc", "movf TABLAT, 0, 0", "movlb high(x)", "addwf x, 1, 1", "tblrdpostinc",
                   "movf TABLAT, 0, 0", "movlb high(x)", "addwfc x+1, 1, 1"}));
  // Only the banked source needs movlb; the access-bank destination at x+2 and x+3 is written with
  // the access bit 0.
  EXPECT_EQ(render(odurncop16A(B_AND, ram(x, 2), bank(y), 1, "t.c")),
            (Lines{"movlb high(y)", "movf y, 0, 1", "andwf x+2, 1, 0", "movlb high(y)", "movf y+1, 0, 1",
                   "andwf x+3, 1, 0"}));
  // Through a pointer, y's bank is selected once.
  EXPECT_EQ(render(odurncop16A(B_ADD, Operand::fsr0(), bank(y), 1, "t.c")),
            (Lines{"movlb high(y)", "movf y, 0, 1", "addwf POSTINC0, 1, 0", "movf y+1, 0, 1", "addwfc POSTDEC0, 1, 0"}));
  // W holds each byte of y before the matching program-memory byte is read, changed in TABLAT and
  // written back.
  EXPECT_EQ(render(odurnSUB16A(Operand::tblptr(), ram(y), 1, "t.c")),
            (Lines{"movf y, 0, 0", "tblrd", "subwf TABLAT, 1, 0", "tblwtpostinc", "movf y+1, 0, 0", "tblrd",
                   "subwfb TABLAT, 1, 0", "tblwtpostdec"}));
}

}  // namespace

namespace {

// x <<= 3 on a static access-bank x.
const std::vector<std::string> kShiftLeft3 = {"movlw 3", "bcf STATUS, 0, 0", "rlcf x, 1, 0", "rlcf x+1, 1, 0", "decf WREG, 1, 0",
                           "bnz -4"};
// The two-word call to the 16-by-16 multiply routine as render shows it, a call followed by its
// second word.
const std::vector<std::string> kCallFXM = {"call FXM1616U, 0", "word2 FXM1616U"};

TEST_F(Seq16, MultiplicationByAConstant) {
  sym_t* x = sym("x");
  // Multiplying by 0 clears both bytes.
  EXPECT_EQ(render(odurnMUL16A_Iconst(ram(x), 0, 1, "t.c")), (Lines{"clrf x, 0", "clrf x+1, 0"}));
  // 8 is 2 to the power 3, so the product is the shift loop of x <<= 3.
  EXPECT_EQ(render(odurnMUL16A_Iconst(ram(x), 8, 1, "t.c")), kShiftLeft3);
  // -4 negates x and then shifts it left by 2.
  EXPECT_EQ(render(odurnMUL16A_Iconst(ram(x), -4, 1, "t.c")),
            (Lines{"negf x, 0", "comf x+1, 1, 0", "movlw 0", "addwfc x+1, 1, 0", "movlw 2", "bcf STATUS, 0, 0",
                   "rlcf x, 1, 0", "rlcf x+1, 1, 0", "decf WREG, 1, 0", "bnz -4"}));
  // 257 is 0x101, so x times 257 keeps the low byte and adds it into the high byte.
  EXPECT_EQ(render(odurnMUL16A_Iconst(ram(x), 257, 1, "t.c")), (Lines{"movf x, 0, 0", "addwf x+1, 1, 0"}));
  // For 10 the high byte is multiplied first and keeps only PRODL; then the low byte's PRODL
  // becomes x and its PRODH is added into x+1.
  EXPECT_EQ(render(odurnMUL16A_Iconst(ram(x), 10, 1, "t.c")),
            (Lines{"movlw 10", "mulwf x+1, 0", "movff PRODL, x+1", "movlw 10", "mulwf x, 0", "movff PRODL, x",
                   "movf PRODH, 0, 0", "addwf x+1, 1, 0"}));
  // A mulwf overwrites PRODL, so the operand is first copied to AARGB1, computed there and copied
  // back. With 0x0300 the new high byte is the low byte times 3 and the low byte is cleared.
  EXPECT_EQ(render(odurnMUL16A_Iconst(ram(PRODLsym), 0x0300, 1, "t.c")),
            (Lines{"movff PRODL, AARGB1", "movff PRODL+1, AARGB1+1", "movlw 3", "mulwf AARGB1, 0",
                   "movff PRODL, AARGB1+1", "clrf AARGB1, 0", "movff AARGB1, PRODL", "movff AARGB1+1, PRODL+1"}));
  // A low byte of 1 on a banked x: the multiplication reads x in its bank.
  EXPECT_EQ(render(odurnMUL16A_Iconst(bank(x), 0x0301, 1, "t.c")),
            (Lines{"movlb high(x)", "movlw 3", "mulwf x, 1", "movf PRODL, 0, 0", "addwf x+1, 1, 1"}));
  // The same 257 case on a banked x needs one movlb and the bank bit on both accesses.
  EXPECT_EQ(render(odurnMUL16A_Iconst(bank(x), 257, 1, "t.c")),
            (Lines{"movlb high(x)", "movf x, 0, 1", "addwf x+1, 1, 1"}));
  // Through FSR0 the pointer ends where it started.
  EXPECT_EQ(render(odurnMUL16A_Iconst(Operand::fsr0(), 0x0203, 1, "t.c")),
            (Lines{"movlw 3", "mulwf PREINC0, 0", "movff PRODL, POSTDEC0", "movlw 2", "mulwf POSTINC0, 0",
                   "movf PRODL, 0, 0", "addwf POSTDEC0, 1, 0", "movlw 3", "mulwf INDF0, 0", "movff PRODL, POSTINC0",
                   "movf PRODH, 0, 0", "addwf POSTDEC0, 1, 0"}));
  // The low byte times 5 is written as the high byte through a post-decrement table write, and
  // then 0 is written as the low byte.
  EXPECT_EQ(render(odurnMUL16A_Iconst(Operand::tblptr(), 0x0500, 1, "t.c")),
            (Lines{"tblrdpostinc", "movlw 5", "mulwf TABLAT, 0", "movff PRODL, TABLAT", "tblwtpostdec",
                   "clrf TABLAT, 0", "tblwt"}));
  // Reading the low byte and adding it into the high byte gives x times 0x0101 in program memory.
  EXPECT_EQ(render(odurnMUL16A_Iconst(Operand::tblptr(), 0x0101, 1, "t.c")),
            (Lines{"tblrdpostinc", "movf TABLAT, 0, 0", "tblrd", "addwf TABLAT, 1, 0", "tblwtpostdec"}));
  // Other constants on program memory copy the value to AARGB1, multiply it there as for a static,
  // and write both bytes back.
  EXPECT_EQ(render(odurnMUL16A_Iconst(Operand::tblptr(), 3, 1, "t.c")),
            (Lines{"tblrdpostinc", "movff TABLAT, AARGB1", "tblrdpostdec", "movff TABLAT, AARGB1+1", "movlw 3",
                   "mulwf AARGB1+1, 0", "movff PRODL, AARGB1+1", "movlw 3", "mulwf AARGB1, 0", "movff PRODL, AARGB1",
                   "movf PRODH, 0, 0", "addwf AARGB1+1, 1, 0", "movff AARGB1, TABLAT", "tblwtpostinc",
                   "movff AARGB1+1, TABLAT", "tblwtpostdec"}));
}

TEST_F(Seq16, MultiplicationOfTwoValues) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  sym_t* d = sym("d");
  // The expected library path: x goes into BARGB1, the routine is called, and the product's low 16
  // bits are taken from AARGB3.
  Lines call = {"movff x, BARGB1", "movff x+1, BARGB1+1"};
  call.insert(call.end(), kCallFXM.begin(), kCallFXM.end());
  call.insert(call.end(), {"movff AARGB3, x", "movff AARGB3+1, x+1"});
  // When the other factor is AARGB1 already, only x is moved before the call.
  EXPECT_EQ(render(odurnMUL16A(ram(x), ram(AARGB1sym), 1, "t.c")), call);
  // Here y is loaded into BARGB1 and x into AARGB1 before the call.
  EXPECT_EQ(render(odurnMUL16A(ram(x), ram(y), 1, "t.c")),
            (Lines{"movff y, BARGB1", "movff y+1, BARGB1+1", "movff x, AARGB1", "movff x+1, AARGB1+1",
                   "call FXM1616U, 0", "word2 FXM1616U", "movff AARGB3, x", "movff AARGB3+1, x+1"}));
  // d = x * y selects x's bank for the products of x, whichever bank the
  // caller left selected.
  EXPECT_EQ(render(odurnMul16(bank(d), ram(x), ram(y), 1, "t.c")),
            (Lines{"movlb high(x)", "movff y, WREG", "mulwf x, 1", "movff PRODL, d", "movff PRODH, d+1",
                   "mulwf x+1, 1", "movf PRODL, 0, 0", "movlb high(d+1)", "addwf d+1, 1, 1", "movff y+1, WREG",
                   "movlb high(x)", "mulwf x, 1", "movf PRODL, 0, 0", "movlb high(d+1)", "addwf d+1, 1, 1"}));
  // With y as the destination, the high partial product is formed from y+1 first, and y is written
  // only after its last read into WREG.
  EXPECT_EQ(render(odurnMul16(bank(y), ram(x), ram(y), 1, "t.c")),
            (Lines{"movlb high(x)", "movff y+1, WREG", "mulwf x, 1", "movff PRODL, y+1", "movff y, WREG",
                   "mulwf x+1, 1", "movf PRODL, 0, 0", "movlb high(y+1)", "addwf y+1, 1, 1", "movff y, WREG",
                   "movlb high(x)", "mulwf x, 1", "movff PRODL, y", "movf PRODH, 0, 0", "movlb high(y+1)",
                   "addwf y+1, 1, 1"}));
  // With x as the destination, x+1 is written first and x's low byte only after the final mulwf x,
  // so no factor byte is overwritten before its last use.
  EXPECT_EQ(render(odurnMul16(bank(x), ram(x), ram(y), 1, "t.c")),
            (Lines{"movff y, WREG", "mulwf x+1, 1", "movff PRODL, x+1", "movff y+1, WREG", "mulwf x, 1",
                   "movf PRODL, 0, 0", "addwf x+1, 1, 1", "movff y, WREG", "mulwf x, 1", "movff PRODL, x",
                   "movf PRODH, 0, 0", "addwf x+1, 1, 1"}));
  // Into PRODL the partial product waits at the top of the software stack.
  EXPECT_EQ(render(odurnMul16(bank(PRODLsym), ram(x), ram(y), 1, "t.c")),
            (Lines{"movlb high(x)", "movff y, WREG", "mulwf x, 1", "movff PRODL, POSTINC1", "movff PRODH, INDF1",
                   "mulwf x+1, 1", "movf PRODL, 0, 0", "addwf INDF1, 1, 0", "movff y+1, WREG", "movlb high(x)",
                   "mulwf x, 1", "movf PRODL, 0, 0", "addwf INDF1, 1, 0", "movff POSTDEC1, PRODL+1",
                   "movff INDF1, PRODL"}));
}

TEST_F(Seq16, DivisionByAConstant) {
  sym_t* x = sym("x");
  // Copies x into the dividend and the quotient from AARGB1 back to x, around each library call.
  const Lines into_a = {"movff x, AARGB1", "movff x+1, AARGB1+1"};
  const Lines back = {"movff AARGB1, x", "movff AARGB1+1, x+1"};
  // The divisor's setup comes first, then x moves into AARGB1, then the two-word call and the copy
  // back.
  auto library = [&](Lines divisor, const char* routine) {
    Lines code = divisor;
    code.insert(code.end(), into_a.begin(), into_a.end());
    code.push_back(std::string("call ") + routine + ", 0");
    code.push_back(std::string("word2 ") + routine);
    code.insert(code.end(), back.begin(), back.end());
    return code;
  };
  // A divisor of 0 produces no code.
  EXPECT_EQ(odurnDIV16A_Iconst(0, ram(x), 0, 1, "t.c"), nullptr);
  // Unsigned division by 16 becomes a shift right by 4, guarded by bz 6, which skips the loop when
  // the count is zero.
  EXPECT_EQ(render(odurnDIV16A_Iconst(0, ram(x), 16, 1, "t.c")),
            (Lines{"movlw 4", "iorlw 0", "bz 6", "bcf STATUS, 0, 0", "rrcf x+1, 1, 0", "rrcf x, 1, 0",
                   "decf WREG, 1, 0", "bnz -4"}));
  // 0xFF00 is not a power of two, so FXD1616U is called with the divisor's bytes set by clrf and
  // setf.
  EXPECT_EQ(render(odurnDIV16A_Iconst(0, ram(x), 0xFF00, 1, "t.c")),
            library({"clrf BARGB1, 0", "setf BARGB1+1, 0"}, "FXD1616U"));
  EXPECT_EQ(render(odurnDIV16A_Iconst(0, ram(x), 0xFFFF, 1, "t.c")),
            library({"setf BARGB1, 0", "setf BARGB1+1, 0"}, "FXD1616U"));
  // Signed division by -1 is a negation of x.
  EXPECT_EQ(render(odurnDIV16A_Iconst(1, ram(x), -1, 1, "t.c")),
            (Lines{"negf x, 0", "comf x+1, 1, 0", "movlw 0", "addwfc x+1, 1, 0"}));
  // Signed division by 16 goes to FXD1616S rather than to a shift.
  EXPECT_EQ(render(odurnDIV16A_Iconst(1, ram(x), 16, 1, "t.c")),
            library({"movlw 16", "movwf BARGB1, 0", "clrf BARGB1+1, 0"}, "FXD1616S"));
}

TEST_F(Seq16, Remainders) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  // The remainder is negated in place: both bytes are complemented, then 1 is added with the carry
  // reaching the high byte.
  const Lines negation = {"comf REMB1, 1, 0", "comf REMB1+1, 1, 0", "incf REMB1, 1, 0", "movlw 0",
                          "addwfc REMB1+1, 1, 0"};
  // The remainder is read from REMB1 after the call, optionally negated first.
  auto remainder = [&](Lines head, const char* routine, bool negated) {
    head.insert(head.end(), {"movff x, AARGB1", "movff x+1, AARGB1+1"});
    head.push_back(std::string("call ") + routine + ", 0");
    head.push_back(std::string("word2 ") + routine);
    if (negated) head.insert(head.end(), negation.begin(), negation.end());
    head.insert(head.end(), {"movff REMB1, x", "movff REMB1+1, x+1"});
    return head;
  };
  // An unsigned remainder by 16 clears the high byte and masks the low byte with 15.
  EXPECT_EQ(render(odurnMOD16A_Iconst(0, ram(x), 16, 1, "t.c")),
            (Lines{"movlb high(x)", "clrf x+1, 0", "movlw 15", "andwf x, 1, 0"}));
  // By 0x100 the low byte is kept, and movf POSTINC0 only steps the pointer before the high byte
  // is cleared.
  EXPECT_EQ(render(odurnMOD16A_Iconst(0, Operand::fsr0(), 0x0100, 1, "t.c")),
            (Lines{"movf POSTINC0, 1, 0", "clrf POSTDEC0, 0"}));
  // By 0x400 the low byte is skipped by the post-increment read and the high byte is masked with
  // 3.
  EXPECT_EQ(render(odurnMOD16A_Iconst(0, Operand::tblptr(), 0x0400, 1, "t.c")),
            (Lines{"tblrdpostinc", "tblrd", "movlw 3", "andwf TABLAT, 1, 0", "tblwtpostdec"}));
  // By 0x40 the low byte is masked with 63 and the high byte is cleared.
  EXPECT_EQ(render(odurnMOD16A_Iconst(0, Operand::tblptr(), 0x0040, 1, "t.c")),
            (Lines{"tblrd", "movlw 63", "andwf TABLAT, 1, 0", "tblwtpostinc", "clrf TABLAT, 0", "tblwtpostdec"}));
  // The divisor -7 is loaded as 249 with a setf high byte, and the remainder is negated after the
  // call.
  EXPECT_EQ(render(odurnMOD16A_Iconst(1, ram(x), -7, 1, "t.c")),
            remainder({"movlw 249", "movwf BARGB1, 0", "setf BARGB1+1, 0"}, "FXD1616S", true));
  EXPECT_EQ(render(odurnMOD16A_Iconst(1, ram(x), 7, 1, "t.c")),
            remainder({"movlw 7", "movwf BARGB1, 0", "clrf BARGB1+1, 0"}, "FXD1616S", false));
  // A signed power of two goes through the library.
  EXPECT_EQ(render(odurnMOD16A_Iconst(1, ram(x), 8, 1, "t.c")),
            remainder({"movlw 8", "movwf BARGB1, 0", "clrf BARGB1+1, 0"}, "FXD1616S", false));
  // Unsigned 7 is not a power of two, so FXD1616U is called.
  EXPECT_EQ(render(odurnMOD16A_Iconst(0, ram(x), 7, 1, "t.c")),
            remainder({"movlw 7", "movwf BARGB1, 0", "clrf BARGB1+1, 0"}, "FXD1616U", false));
  // Any value modulo 1 is zero, so both bytes are cleared.
  EXPECT_EQ(render(odurnMOD16A_Iconst(0, ram(x), 1, 1, "t.c")), (Lines{"clrf x, 0", "clrf x+1, 0"}));
  // Signed -1 also gives zero, cleared in x's bank.
  EXPECT_EQ(render(odurnMOD16A_Iconst(1, bank(x), -1, 1, "t.c")),
            (Lines{"movlb high(x)", "clrf x, 1", "clrf x+1, 1"}));
  // A divisor of 0 produces no code.
  EXPECT_EQ(odurnMOD16A_Iconst(1, ram(x), 0, 1, "t.c"), nullptr);
  // A divisor's sign tested at run time: its high byte waits in TABLAT,
  // and the negation is skipped while bit 7 of TABLAT is clear.
  Lines before = {"movff y, BARGB1", "movff y+1, BARGB1+1", "movff x, AARGB1", "movff x+1, AARGB1+1",
                  "movff BARGB1+1, TABLAT", "call FXD1616S, 0", "word2 FXD1616S"};
  Lines after = negation;
  after.insert(after.end(), {"movff REMB1, x", "movff REMB1+1, x+1"});
  // The list is walked to its first conditional branch on a clear bit, which must exist.
  ocode_t* list = odurnMOD16A(1, MOD_SIGN_TESTED, ram(x), ram(y), 1, "t.c");
  ocode_t* test = list;
  while (test && test->type != OC_BTFBC) test = test->next;
  ASSERT_NE(test, nullptr);
  // The branch tests bit 7 of TABLAT in the access bank and skips the negation with a literal
  // distance of 6.
  EXPECT_EQ(test->data.branch.file, TABLATsym);
  EXPECT_EQ(test->data.branch.bit, 7);
  EXPECT_EQ(test->data.branch.access, 0);
  EXPECT_EQ(test->data.branch.type, LITERAL_BRANCH);
  EXPECT_EQ(test->data.branch.literal, 6);
  // Ending the list before the test lets the part before it and the part after it render
  // separately; the test element itself is left out of both.
  test->prev->next = nullptr;
  EXPECT_EQ(render(list), before);
  EXPECT_EQ(render(test->next), after);
  // From program memory TABLAT already holds that byte.
  list = odurnMOD16A(1, MOD_SIGN_TESTED, ram(x), Operand::tblptr(), 1, "t.c");
  // The same search applies when the divisor is in program memory.
  test = list;
  while (test && test->type != OC_BTFBC) test = test->next;
  ASSERT_NE(test, nullptr);
  test->prev->next = nullptr;
  // Here no movff into TABLAT appears: the post-decrement table read that fetched the high byte
  // leaves it in TABLAT already.
  EXPECT_EQ(render(list), (Lines{"tblrdpostinc", "movff TABLAT, BARGB1", "tblrdpostdec", "movff TABLAT, BARGB1+1",
                                 "movff x, AARGB1", "movff x+1, AARGB1+1", "call FXD1616S, 0", "word2 FXD1616S"}));
}

TEST_F(Seq16, ShiftsByACount) {
  sym_t* x = sym("x");
  // A constant shift by 3 matches the multiply by 8.
  EXPECT_EQ(render(odurnSHL16A_Iconst(ram(x), 3, 1, "t.c")), kShiftLeft3);
  // movf WREG sets Z from the count in W, and bz skips the loop when it is zero; the carry is
  // cleared on every pass before the two rotates.
  EXPECT_EQ(render(odurnSHL16A(bank(x), Operand::w(), 0, 1, "t.c")),
            (Lines{"movf WREG, 0, 0", "bz 7", "movlb high(x)", "bcf STATUS, 0, 0", "rlcf x, 1, 1", "rlcf x+1, 1, 1",
                   "decf WREG, 1, 0", "bnz -4"}));
  // A banked count is loaded into W first, and the loop then steps FSR0 over both bytes and back.
  EXPECT_EQ(render(odurnSHL16A(Operand::fsr0(), bank(sym("c"), 1), 0, 1, "t.c")),
            (Lines{"movlb high(c+1)", "movf c+1, 0, 1", "movf WREG, 0, 0", "bz 6", "bcf STATUS, 0, 0",
                   "rlcf POSTINC0, 1, 0", "rlcf POSTDEC0, 1, 0", "decf WREG, 1, 0", "bnz -4"}));
  // In program memory each rotate reads, rotates TABLAT and writes back, so the loop body is
  // longer and the backward branch is -8.
  EXPECT_EQ(render(odurnSHL16A(Operand::tblptr(), Operand::w(), 0, 1, "t.c")),
            (Lines{"movf WREG, 0, 0", "bz 10", "bcf STATUS, 0, 0", "tblrd", "rlcf TABLAT, 1, 0", "tblwtpostinc",
                   "tblrd", "rlcf TABLAT, 1, 0", "tblwtpostdec", "decf WREG, 1, 0", "bnz -8"}));
  // The right shifts set Z from the unmasked count: 17 shifts seventeen
  // times, leaving 0 or the sign.
  const struct {
    // For the signed rows the count moves to INDF1, because W receives rlcf of the high byte,
    // which copies the sign into C.
    uint8_t is_signed;
    Operand x;
    Lines loop;
  } right[] = {
      {0, bank(x), {"movlb high(x)", "bz 6", "bcf STATUS, 0, 0", "rrcf x+1, 1, 1", "rrcf x, 1, 1", "decf WREG, 1, 0",
              "bnz -4"}},
      {1, bank(x), {"movlb high(x)", "bz 7", "movwf INDF1, 0", "rlcf x+1, 0, 1", "rrcf x+1, 1, 1", "rrcf x, 1, 1",
              "decf INDF1, 1, 0", "bnz -4"}},
      {0, Operand::fsr0(), {"bz 7", "movf PREINC0, 1, 0", "bcf STATUS, 0, 0", "rrcf POSTDEC0, 1, 0", "rrcf INDF0, 1, 0",
                     "decf WREG, 1, 0", "bnz -5"}},
      {1, Operand::fsr0(), {"bz 7", "movwf INDF1, 0", "rlcf PREINC0, 0, 0", "rrcf POSTDEC0, 1, 0", "rrcf INDF0, 1, 0",
                     "decf INDF1, 1, 0", "bnz -4"}},
      {0, rom, {"bz 10", "bcf STATUS, 0, 0", "tblrdpreinc", "rrcf TABLAT, 1, 0", "tblwtpostdec", "tblrd",
                "rrcf TABLAT, 1, 0", "tblwt", "decf WREG, 1, 0", "bnz -8"}},
      {1, rom, {"bz 11", "movwf INDF1, 0", "tblrdpreinc", "rlcf TABLAT, 0, 0", "rrcf TABLAT, 1, 0", "tblwtpostdec",
                "tblrd", "rrcf TABLAT, 1, 0", "tblwt", "decf INDF1, 1, 0", "bnz -8"}},
  };
  // Each loop is preceded by iorlw 0, which sets Z from W before the skip.
  for (const auto& c : right) {
    Lines code = {"iorlw 0"};
    code.insert(code.end(), c.loop.begin(), c.loop.end());
    EXPECT_EQ(render(odurnSHR16A(c.is_signed, c.x, Operand::w(), 1, "t.c")), code) << int(c.is_signed);
  }
}

TEST_F(Seq16, ShiftsByAConstant) {
  sym_t* x = sym("x");
  // A shift by 0 produces no code.
  EXPECT_EQ(odurnSHL16A_Iconst(ram(x), 0, 1, "t.c"), nullptr);
  // Shifting by 8 moves the low byte into the high byte and clears the low byte, with FSR0 back at
  // the low byte.
  EXPECT_EQ(render(odurnSHL16A_Iconst(Operand::fsr0(), 8, 1, "t.c")),
            (Lines{"movf POSTINC0, 0, 0", "movwf POSTDEC0, 0", "clrf INDF0, 0"}));
  // The low byte is read with a post-increment table read and written as the high byte; then 0 is
  // written to the low byte.
  EXPECT_EQ(render(odurnSHL16A_Iconst(Operand::tblptr(), 8, 1, "t.c")),
            (Lines{"tblrdpostinc", "tblwtpostdec", "clrf TABLAT, 0", "tblwt"}));
  // movff needs no bank, so movlb comes only before the clrf of x+2.
  EXPECT_EQ(render(odurnSHL16A_Iconst(bank(x, 2), 8, 1, "t.c")),
            (Lines{"movff x+2, x+3", "movlb high(x+2)", "clrf x+2, 1"}));
  // Shifting by 16 or more clears both bytes; here 20.
  EXPECT_EQ(render(odurnSHL16A_Iconst(ram(x), 20, 1, "t.c")), (Lines{"clrf x, 0", "clrf x+1, 0"}));
  // 16 clears both bytes through FSR0, which ends at the low byte again.
  EXPECT_EQ(render(odurnSHL16A_Iconst(Operand::fsr0(), 16, 1, "t.c")),
            (Lines{"clrf POSTINC0, 0", "clrf POSTDEC0, 0"}));
  // Program memory is written through TABLAT, never by naming the marker.
  const Lines rom_clear = {"clrf TABLAT, 0", "tblwtpostinc", "tblwtpostdec"};
  // A left shift by 255 on program memory also clears both bytes.
  EXPECT_EQ(render(odurnSHL16A_Iconst(Operand::tblptr(), 255, 1, "t.c")), rom_clear);
  // An unsigned right shift by 16 on program memory gives the same clearing code.
  EXPECT_EQ(render(odurnSHR16A_Iconst(0, Operand::tblptr(), 16, 1, "t.c")), rom_clear);
  // An unsigned right shift by 16 on banked x clears both bytes after one movlb.
  EXPECT_EQ(render(odurnSHR16A_Iconst(0, bank(x), 16, 1, "t.c")),
            (Lines{"movlb high(x)", "clrf x, 1", "clrf x+1, 1"}));
  // An unsigned right shift by 0 still emits the loop with a count of 0, which bz skips.
  EXPECT_EQ(render(odurnSHR16A_Iconst(0, ram(x), 0, 1, "t.c")),
            (Lines{"movlw 0", "iorlw 0", "bz 6", "bcf STATUS, 0, 0", "rrcf x+1, 1, 0", "rrcf x, 1, 0",
                   "decf WREG, 1, 0", "bnz -4"}));
  // A signed value shifted by 16 or more is its sign: shifted by 15.
  const Lines by15 = {"movlw 15", "iorlw 0", "bz 7", "movwf INDF1, 0", "rlcf x+1, 0, 0", "rrcf x+1, 1, 0",
                      "rrcf x, 1, 0", "decf INDF1, 1, 0", "bnz -4"};
  // 16 and 200 are both clamped to 15 for a signed right shift.
  EXPECT_EQ(render(odurnSHR16A_Iconst(1, ram(x), 16, 1, "t.c")), by15);
  EXPECT_EQ(render(odurnSHR16A_Iconst(1, ram(x), 200, 1, "t.c")), by15);
}

}  // namespace

/*
 * Checks the 8-bit generators: storing one byte of an integer, float or address constant into a
 * register or W; add, and, or and xor of W or a register with a literal; one-bit bitfields; 8-bit
 * shifts by W, by a register and by a constant; and 8-bit compound assignment on each kind of
 * operand. The Bytes fixture builds gcnst_t constants and wraps odurnStoreLiteralF, whose last
 * number picks the constant's byte. Each test compares rendered text. The cost tests also check
 * that the reported word count equals the list's OC_INST elements, and the fault test expects
 * assertions on inputs the generators do not handle.
 */
#include <gtest/gtest.h>

#include "compiler/back/gendurn-8.h"
#include "compiler/front/copcodes.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

class Bytes : public Gen {
 protected:
  // A gcnst_t is kind, value and offset. For a float the IEEE bits are carried in the integer
  // value, cast to int32_t.
  static gcnst_t integer(int32_t value) { return gcnst_t{GCNST_INT, {value}, 0}; }
  static gcnst_t floating(uint32_t ieee) { return gcnst_t{GCNST_FLOAT, {static_cast<int32_t>(ieee)}, 0}; }
  // The address form leaves the value 0 and names the symbol through sym; the offset shows in the
  // rendered text as s+offset.
  static gcnst_t address(sym_t* s, int32_t offset) {
    gcnst_t c{GCNST_ADDRESS, {0}, offset};
    c.sym = s;
    return c;
  }
  // The operand {s, off, a} renders as s+off with a as the last instruction field. k picks which
  // byte of c is stored, byte 0 being the lowest.
  static Lines store(sym_t* s, int32_t off, int32_t a, gcnst_t c, int32_t k) {
    return render(odurnStoreLiteralF({s, off, a}, c, k, 1, "t.c"));
  }
};

TEST_F(Bytes, StoredConstantBytes) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const gcnst_t c = integer(0x12FF34);
  // Byte 1 of 0x12FF34 is 0xFF, so setf is used. Byte 0 is 0x34 = 52 and byte 2 is 0x12 = 18, and
  // each needs movlw and movwf.
  EXPECT_EQ(store(x, 1, 0, c, 1), (Lines{"setf x+1, 0"}));
  EXPECT_EQ(store(x, 0, 0, c, 0), (Lines{"movlw 52", "movwf x, 0"}));
  EXPECT_EQ(store(x, 2, 0, c, 2), (Lines{"movlw 18", "movwf x+2, 0"}));
  // Bytes are taken with an arithmetic shift: byte 3 of -2 is 0xFF.
  EXPECT_EQ(store(x, 3, 1, integer(-2), 3), (Lines{"setf x+3, 1"}));
  // With W as destination the store is just the load: movlw, or clrf or setf when the byte is 0 or
  // 0xFF.
  EXPECT_EQ(store(WREGsym, 0, 0, integer(5), 0), (Lines{"movlw 5"}));
  EXPECT_EQ(store(WREGsym, 0, 0, integer(0), 0), (Lines{"clrf WREG, 0"}));
  EXPECT_EQ(store(WREGsym, 0, 0, integer(0xFF), 0), (Lines{"setf WREG, 0"}));
  // Address bytes 1 and 2 render as high() and upper() of symbol plus offset, and byte 0 as the
  // plain sum.
  EXPECT_EQ(store(y, 0, 1, address(sym("s"), 4), 1), (Lines{"movlw high(s+4)", "movwf y, 1"}));
  EXPECT_EQ(store(y, 0, 0, address(sym("s"), 0), 0), (Lines{"movlw s", "movwf y, 0"}));
  EXPECT_EQ(store(y, 2, 0, address(sym("s"), 0), 2), (Lines{"movlw upper(s)", "movwf y+2, 0"}));
  EXPECT_EQ(store(WREGsym, 0, 0, address(sym("s"), 1), 0), (Lines{"movlw s+1"}));
}

// A 32-bit copy of an address reaches byte 3: an address has three bytes,
// so the fourth is 0.
TEST_F(Bytes, ByteThreeOfAnAddressIsZero) {
  EXPECT_EQ(store(sym("y"), 3, 1, address(sym("s"), 4), 3), (Lines{"clrf y+3, 1"}));
  EXPECT_EQ(store(WREGsym, 0, 0, address(sym("s"), 4), 3), (Lines{"clrf WREG, 0"}));
}

// 1.0 is 0x3F800000; in the target's layout the exponent 0x7F owns byte 3.
TEST_F(Bytes, FloatsAreStoredInTheTargetLayout) {
  sym_t* f = sym("f");
  // For 1.0, bytes 0 to 2 are all zero, so a clrf suffices; byte 3 holds 0x7F = 127.
  EXPECT_EQ(store(f, 0, 0, floating(0x3F800000u), 0), (Lines{"clrf f, 0"}));
  EXPECT_EQ(store(f, 1, 0, floating(0x3F800000u), 1), (Lines{"clrf f+1, 0"}));
  EXPECT_EQ(store(f, 2, 0, floating(0x3F800000u), 2), (Lines{"clrf f+2, 0"}));
  EXPECT_EQ(store(f, 3, 0, floating(0x3F800000u), 3), (Lines{"movlw 127", "movwf f+3, 0"}));
  // -2.5 = 0xC0200000: sign to bit 23, exponent 0x80 to byte 3.
  EXPECT_EQ(store(f, 2, 0, floating(0xC0200000u), 2), (Lines{"movlw 160", "movwf f+2, 0"}));
  // Byte 3 is the exponent 0x80 = 128. Byte 2, checked above, is 0xA0 = 160: the sign 0x80 ORed
  // with the mantissa's top bits 0x20.
  EXPECT_EQ(store(f, 3, 0, floating(0xC0200000u), 3), (Lines{"movlw 128", "movwf f+3, 0"}));
}

// Each call gets a cop code, byte index, constant kind or literal the generator does not handle,
// and must stop on an assertion whose output contains 'Assertion failed'.
TEST_F(Bytes, InternalFaults) {
  sym_t* x = sym("x");
  EXPECT_DEATH(odurncopWF(4, {x}, 1, 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurncopLW(-1, 0, 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurncopLiteralF(4, {x}, 1, 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurncopBitfieldOneLiteral(7, {x}, 0, 1, 0, 1, 1, "t.c"), "Assertion failed");
  // Loading a float constant into W is refused. So is loading byte 3 of an address into W,
  // although storing that byte to a register gives clrf.
  EXPECT_DEATH(odurnLoadLiteralW(floating(0x3F800000u), 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurnLoadLiteralVeryUpperW(address(x, 0), 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurnAddLiteralW(floating(0), 1, "t.c"), "Assertion failed");
  // A byte index of 4 is past the constant's four bytes.
  EXPECT_DEATH(store(x, 0, 0, address(x, 0), 4), "Assertion failed");
  EXPECT_DEATH(store(x, 0, 0, gcnst_t{3, {0}, 0}, 0), "Assertion failed");
}

TEST_F(Bytes, InstructionsOfACop) {
  sym_t* x = sym("x");
  // For each cop the table gives the W-literal form, the first-byte form and the following-byte
  // form. The operand {x, 1, 1} renders as x+1 with a=1.
  const struct {
    int32_t cop;
    const char* literal;
    const char* first;
    const char* next;
  } cases[] = {{B_ADD, "addlw 300", "addwf x+1, 1, 1", "addwfc x+1, 1, 1"},
               {B_AND, "andlw 300", "andwf x+1, 1, 1", "andwf x+1, 1, 1"},
               {B_OR, "iorlw 300", "iorwf x+1, 1, 1", "iorwf x+1, 1, 1"},
               {B_XOR, "xorlw 300", "xorwf x+1, 1, 1", "xorwf x+1, 1, 1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(render(odurncopLW(c.cop, 300, 1, "t.c")), (Lines{c.literal}));
    EXPECT_EQ(render(odurncopWF(c.cop, {x, 1, 1}, 1, 1, "t.c")), (Lines{c.first}));
    EXPECT_EQ(render(odurncopWFNext(c.cop, {x, 1, 1}, 1, 1, "t.c")), (Lines{c.next}));
  }
  // subwf is outside the cop table; here d=0 leaves the difference in W.
  EXPECT_EQ(render(odurnSubWF({x, 0, 1}, 0, 1, "t.c")), (Lines{"subwf x, 0, 1"}));
  EXPECT_EQ(render(odurnLoadLW(7, 1, "t.c")), (Lines{"movlw 7"}));
}

TEST_F(Bytes, WAndConstants) {
  // 0x12345678 splits into bytes 0x78 = 120, 0x56 = 86, 0x34 = 52 and 0x12 = 18, from low to very
  // upper.
  const gcnst_t c = integer(0x12345678);
  EXPECT_EQ(render(odurnLoadLiteralW(c, 1, "t.c")), (Lines{"movlw 120"}));
  EXPECT_EQ(render(odurnLoadLiteralHighW(c, 1, "t.c")), (Lines{"movlw 86"}));
  EXPECT_EQ(render(odurnLoadLiteralUpperW(c, 1, "t.c")), (Lines{"movlw 52"}));
  EXPECT_EQ(render(odurnLoadLiteralVeryUpperW(c, 1, "t.c")), (Lines{"movlw 18"}));
  EXPECT_EQ(render(odurnLoadLiteralHighW(address(sym("p"), 2), 1, "t.c")), (Lines{"movlw high(p+2)"}));
  // The whole value is recorded; the encoding keeps its low byte.
  EXPECT_EQ(render(odurnSubLiteralW(integer(300), 1, "t.c")), (Lines{"sublw 300"}));
  EXPECT_EQ(render(odurnAddLiteralW(integer(-1), 1, "t.c")), (Lines{"addlw -1"}));
  EXPECT_EQ(render(odurnAndLiteralW(integer(15), 1, "t.c")), (Lines{"andlw 15"}));
  EXPECT_EQ(render(odurnORLiteralW(integer(16), 1, "t.c")), (Lines{"iorlw 16"}));
  EXPECT_EQ(render(odurnXORLiteralW(integer(17), 1, "t.c")), (Lines{"xorlw 17"}));
  // An address constant renders symbolically, as p+3, in every W-literal form.
  const gcnst_t p = address(sym("p"), 3);
  EXPECT_EQ(render(odurnSubLiteralW(p, 1, "t.c")), (Lines{"sublw p+3"}));
  EXPECT_EQ(render(odurnAddLiteralW(p, 1, "t.c")), (Lines{"addlw p+3"}));
  EXPECT_EQ(render(odurnAndLiteralW(p, 1, "t.c")), (Lines{"andlw p+3"}));
  EXPECT_EQ(render(odurnORLiteralW(p, 1, "t.c")), (Lines{"iorlw p+3"}));
  EXPECT_EQ(render(odurnXORLiteralW(p, 1, "t.c")), (Lines{"xorlw p+3"}));
}

TEST_F(Bytes, ComplementOfAFrameByte) {
  // Frame byte 0 is reached through INDF2, and byte 3 through PLUSW2 after W is set to 3. With d=0
  // the frame byte stays unchanged and the complement lands in W.
  EXPECT_EQ(render(odurnComplementStack8(0, 1, "t.c")), (Lines{"comf INDF2, 0, 0"}));
  EXPECT_EQ(render(odurnComplementStack8(3, 1, "t.c")), (Lines{"movlw 3", "comf PLUSW2, 0, 0"}));
}

TEST_F(Bytes, RegisterWithALiteral) {
  sym_t* f = sym("f");
  // Only the literal's low byte counts: add 0x105 adds 5, and or 0x100 emits nothing. A literal
  // that leaves the byte unchanged emits nothing. A one-bit mask becomes bcf, bsf or btg. A result
  // of all zeros or all ones uses clrf, setf or comf.
  const struct {
    int32_t cop;
    int32_t k;
    Lines first;  // odurncopLiteralF
  } cases[] = {
      {B_ADD, 0, {}},
      {B_ADD, 0x105, {"movlw 5", "addwf f, 1, 1"}},
      {B_AND, 0xFF, {}},
      {B_AND, 0xF7, {"bcf f, 3, 1"}},
      {B_AND, 0x7F, {"bcf f, 7, 1"}},
      {B_AND, 0x00, {"clrf f, 1"}},
      {B_AND, 0x0F, {"movlw 15", "andwf f, 1, 1"}},
      {B_OR, 0x100, {}},
      {B_OR, 0x40, {"bsf f, 6, 1"}},
      {B_OR, 0xFF, {"setf f, 1"}},
      {B_OR, 0x30, {"movlw 48", "iorwf f, 1, 1"}},
      {B_XOR, 0, {}},
      {B_XOR, 0x01, {"btg f, 0, 1"}},
      {B_XOR, 0xFF, {"comf f, 1, 1"}},
      {B_XOR, 0x81, {"movlw 129", "xorwf f, 1, 1"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(render(odurncopLiteralF(c.cop, {f, 0, 1}, c.k, 1, "t.c")), c.first) << c.cop << " " << c.k;
    // A following byte differs only in its add, which takes the carry.
    if (c.cop != B_ADD) {
      EXPECT_EQ(render(odurncopLiteralFNext(c.cop, {f, 0, 1}, c.k, 1, "t.c")), c.first) << c.cop << " " << c.k;
    }
  }
  // For a following byte, an add of 0 or 0xFF still emits movlw and addwfc, since the carry from
  // the lower byte must be added. {f, 2} renders as f+2 with a=0.
  EXPECT_EQ(render(odurncopLiteralFNext(B_ADD, {f, 2}, 0, 1, "t.c")), (Lines{"movlw 0", "addwfc f+2, 1, 0"}));
  EXPECT_EQ(render(odurncopLiteralFNext(B_ADD, {f, 2}, 0xFF, 1, "t.c")), (Lines{"movlw 255", "addwfc f+2, 1, 0"}));
}

TEST_F(Bytes, OneBitFields) {
  sym_t* f = sym("f");
  // The field is bit 5 of f+1, and the cases show that only bit 0 of k matters. And with 0 clears
  // the bit, or with an odd value sets it, and xor or add of an odd value toggles it; every other
  // case emits nothing.
  const struct {
    int32_t cop;
    int32_t k;
    Lines code;
  } cases[] = {
      {B_AND, 0, {"bcf f+1, 5, 1"}}, {B_AND, 1, {}}, {B_OR, 3, {"bsf f+1, 5, 1"}}, {B_OR, 2, {}},
      {B_XOR, 1, {"btg f+1, 5, 1"}}, {B_XOR, 0, {}}, {B_ADD, 1, {"btg f+1, 5, 1"}}, {B_ADD, 4, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(render(odurncopBitfieldOneLiteral(c.cop, {f, 1, 1}, 99, 5, 98, c.k, 1, "t.c")), c.code)
        << c.cop << " " << c.k;
}

}  // namespace

namespace {

using Shifts8 = Gen;

TEST_F(Shifts8, LoopsByACount) {
  sym_t* x = sym("x");
  // The right shift sets Z from W without a mask, so W = 9 loops nine
  // times and leaves 0, as C does for a byte shifted by 9.
  EXPECT_EQ(render(odurnSHR8InPlaceByW({x, 1, 1}, 1, "t.c")),
            (Lines{"iorlw 0", "bz 5", "rrncf x+1, 1, 1", "bcf x+1, 7, 1", "decf WREG, 1, 0", "bnz -3"}));
  // The left shift by W starts at bz, so the caller must already have Z set from W. After each
  // rlncf, bcf x, 0 clears the bit that wrapped in from bit 7.
  EXPECT_EQ(render(odurnSHL8InPlaceByW({x}, 1, "t.c")),
            (Lines{"bz 5", "rlncf x, 1, 0", "bcf x, 0, 0", "decf WREG, 1, 0", "bnz -3"}));
  // To shift W by the count in x, movf x, 1 sets Z from x and andlw clears the wrapped bit. The
  // loop counts x down, so x ends at 0 whether or not the loop ran.
  EXPECT_EQ(render(odurnSHL8WInPlaceByF({x, 0, 1}, 1, "t.c")),
            (Lines{"movf x, 1, 1", "bz 5", "rlncf WREG, 1, 0", "andlw 254", "decf x, 1, 1", "bnz -3"}));
  EXPECT_EQ(render(odurnSHR8WInPlaceByF({x}, 1, "t.c")),
            (Lines{"movf x, 1, 0", "bz 5", "rrncf WREG, 1, 0", "andlw 127", "decf x, 1, 0", "bnz -3"}));
}

// From 8 on every form gives 0.
TEST_F(Shifts8, WByAConstant) {
  // Left results go to PRODL through mullw by 2 to the n. Right shifts first mask off the bits
  // that would wrap, then rotate the shorter way. For example, n = 6 keeps bits 7 and 6 with andlw
  // 192 and rotates left twice to land them on bits 1 and 0.
  const struct {
    int32_t n;
    Lines left;   // odurnSHL8WbyConst, into PRODL
    Lines right;  // odurnSHR8WbyConst
  } cases[] = {
      {0, {"movwf PRODL, 0"}, {}},
      {1, {"mullw 2"}, {"andlw 254", "rrncf WREG, 1, 0"}},
      {2, {"mullw 4"}, {"andlw 252", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0"}},
      {3, {"mullw 8"}, {"andlw 248", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0"}},
      {4, {"mullw 16"}, {"andlw 240", "swapf WREG, 1, 0"}},
      {5, {"mullw 32"}, {"andlw 224", "swapf WREG, 1, 0", "rrncf WREG, 1, 0"}},
      {6, {"mullw 64"}, {"andlw 192", "rlncf WREG, 1, 0", "rlncf WREG, 1, 0"}},
      {7, {"mullw 128"}, {"andlw 128", "rlncf WREG, 1, 0"}},
      {8, {"clrf PRODL, 0"}, {"clrf WREG, 0"}},
      {9, {"clrf PRODL, 0"}, {"clrf WREG, 0"}},
      {255, {"clrf PRODL, 0"}, {"clrf WREG, 0"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(render(odurnSHL8WbyConst(c.n, 1, "t.c")), c.left) << c.n;
    EXPECT_EQ(render(odurnSHR8WbyConst(c.n, 1, "t.c")), c.right) << c.n;
  }
}

// Counts the OC_INST elements of the list; other element types add nothing.
int32_t words(const ocode_t* list) {
  int32_t n = 0;
  for (; list; list = list->next) n += list->type == OC_INST;
  return n;
}

TEST_F(Shifts8, RegisterByAConstantAndItsCost) {
  sym_t* x = sym("x");
  // For n = 7 left, rrcf x puts bit 0 in carry, clrf x leaves carry alone, and the second rrcf
  // drops it into bit 7. For n = 2 left the cost is 4 with three lines, because movff counts as
  // two words.
  const struct {
    int32_t n;
    Lines left;
    Lines right;
    int32_t cost;
  } cases[] = {
      {0, {}, {}, 0},
      {1, {"bcf x, 7, 1", "rlncf x, 1, 1"}, {"bcf x, 0, 1", "rrncf x, 1, 1"}, 2},
      {2,
       {"movlw 4", "mulwf x, 1", "movff PRODL, x"},
       {"bcf STATUS, 0, 0", "rrcf x, 1, 1", "bcf STATUS, 0, 0", "rrcf x, 1, 1"},
       4},
      {3,
       {"swapf x, 0, 1", "rrncf WREG, 1, 0", "andlw 248", "movwf x, 1"},
       {"swapf x, 0, 1", "rlncf WREG, 1, 0", "andlw 31", "movwf x, 1"},
       4},
      {4, {"swapf x, 0, 1", "andlw 240", "movwf x, 1"}, {"swapf x, 0, 1", "andlw 15", "movwf x, 1"}, 3},
      {5,
       {"swapf x, 0, 1", "rlncf WREG, 1, 0", "andlw 224", "movwf x, 1"},
       {"swapf x, 0, 1", "rrncf WREG, 1, 0", "andlw 7", "movwf x, 1"},
       4},
      {6,
       {"rrncf x, 0, 1", "rrncf WREG, 1, 0", "andlw 192", "movwf x, 1"},
       {"rlncf x, 0, 1", "rlncf WREG, 1, 0", "andlw 3", "movwf x, 1"},
       4},
      {7, {"rrcf x, 1, 1", "clrf x, 1", "rrcf x, 1, 1"}, {"rlcf x, 1, 1", "clrf x, 1", "rlcf x, 1, 1"}, 3},
      // A byte shifted by 8 or more is 0.
      {8, {"clrf x, 1"}, {"clrf x, 1"}, 1},
      {200, {"clrf x, 1"}, {"clrf x, 1"}, 1},
  };
  for (const auto& c : cases) {
    ocode_t* left = odurnSHL8InPlaceByConst({x, 0, 1}, c.n, 1, "t.c");
    ocode_t* right = odurnSHR8InPlaceByConst({x, 0, 1}, c.n, 1, "t.c");
    EXPECT_EQ(render(left), c.left) << c.n;
    EXPECT_EQ(render(right), c.right) << c.n;
    EXPECT_EQ(odurnSHL8InPlaceByConstCost(c.n), c.cost) << c.n;
    EXPECT_EQ(odurnSHR8InPlaceByConstCost(c.n), c.cost) << c.n;
    // The cost is the words the labeller's rule will emit.
    EXPECT_EQ(words(left), c.cost) << c.n;
    EXPECT_EQ(words(right), c.cost) << c.n;
  }
}

using Assign8 = Gen;

struct Assign8Case {
  // One compound-assignment case: cop, target operand, constant, expected lines and the word count
  // reported through the counter.
  const char* name;
  int32_t cop;
  Operand x;
  int32_t k;
  std::vector<std::string> code;
  int32_t words;
};

TEST_F(Assign8, ByAConstant) {
  sym_t* x = sym("x");
  // Add of 1 and of -1 become incf and decf. Add 0x100 is 0 in the byte and emits nothing.
  const Operand rom = Operand::tblptr();
  // A frame slot above 0 is copied through PLUSW2 into INDF1, changed there and copied back. W is
  // reloaded with 5 because movlw 48 overwrote it. Each movff counts two words, so the six lines
  // make 8.
  const Operand fsr0 = Operand::fsr0();
  // For ROM, clrf and setf need no tblrd because the result does not depend on the old byte. And
  // and xor read the old byte first and write it back with tblwt.
  const Assign8Case cases[] = {
      {"add 0", B_ADD, bank(x), 0x100, {}, 0},
      {"and ff", B_AND, fsr0, 0xFF, {}, 0},
      {"or 0", B_OR, rom, 0, {}, 0},
      {"xor 0", B_XOR, Operand::slot(4), 0, {}, 0},
      {"and 0f rom", B_AND, rom, 0x0F, {"movlw 15", "tblrd", "andwf TABLAT, 1, 0", "tblwt"}, 4},
      {"and 0 rom", B_AND, rom, 0, {"clrf TABLAT, 0", "tblwt"}, 2},
      {"or ff rom", B_OR, rom, 0xFF, {"setf TABLAT, 0", "tblwt"}, 2},
      {"xor ff rom", B_XOR, rom, 0xFF, {"tblrd", "comf TABLAT, 1, 0", "tblwt"}, 3},
      {"or 30 frame 5",
       B_OR, Operand::slot(5),
       0x30,
       {"movlw 5", "movff PLUSW2, INDF1", "movlw 48", "iorwf INDF1, 1, 0", "movlw 5", "movff INDF1, PLUSW2"},
       8},
      {"add 1 banked", B_ADD, bank(x, 2), 1, {"movlb high(x+2)", "incf x+2, 1, 1"}, 2},
      {"add ff", B_ADD, ram(x), -1, {"decf x, 1, 0"}, 1},
      {"and one bit frame 0", B_AND, Operand::slot(0), 0xBF, {"bcf INDF2, 6, 0"}, 1},
      {"xor one bit frame 3", B_XOR, Operand::slot(3), 0x04, {"movlw 3", "btg PLUSW2, 2, 0"}, 2},
      {"or one bit fsr0", B_OR, fsr0, 0x80, {"bsf INDF0, 7, 0"}, 1},
      {"add 3 fsr0", B_ADD, fsr0, 3, {"movlw 3", "addwf INDF0, 1, 0"}, 2},
      {"xor 3 frame 0", B_XOR, Operand::slot(0), 3, {"movlw 3", "xorwf INDF2, 1, 0"}, 2},
      {"add 7 banked", B_ADD, bank(x, 1), 7, {"movlw 7", "movlb high(x+1)", "addwf x+1, 1, 1"}, 3},
  };
  for (const auto& c : cases) {
    int32_t counted = -1;
    // counted starts at -1, so a generator that never writes it fails the word check.
    EXPECT_EQ(render(odurncop8A_Iconst(c.cop, c.x, c.k, &counted, 1, "t.c")), c.code) << c.name;
    EXPECT_EQ(counted, c.words) << c.name;
    // Without a counter the list is the same.
    EXPECT_EQ(render(odurncop8A_Iconst(c.cop, c.x, c.k, nullptr, 1, "t.c")), c.code) << c.name;
  }
}

TEST_F(Assign8, ByAByte) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const Operand fsr0 = Operand::fsr0();
  // Each case xors y into x. The source byte is loaded into W first, selecting its bank when
  // banked, then xorwf writes x. A ROM target is read with tblrd and written back with tblwt, and
  // frame slot 3 goes through INDF1 as in the constant cases.
  const struct {
    const char* name;
    Operand x;
    Operand y;
    Lines code;
    int32_t words;
  } cases[] = {
      {"static from banked static", ram(x, 1), bank(y, 2), {"movlb high(y+2)", "movf y+2, 0, 1", "xorwf x+1, 1, 0"}, 3},
      {"banked static from W", bank(x), Operand::w(), {"movlb high(x)", "xorwf x, 1, 1"}, 2},
      {"fsr0 from rom", fsr0, Operand::tblptr(), {"tblrd", "movf TABLAT, 0, 0", "xorwf INDF0, 1, 0"}, 3},
      {"rom from fsr0", Operand::tblptr(), fsr0, {"movf INDF0, 0, 0", "tblrd", "xorwf TABLAT, 1, 0", "tblwt"},
       4},
      {"frame 0 from frame 2", Operand::slot(0), Operand::slot(2), {"movlw 2", "movf PLUSW2, 0, 0", "xorwf INDF2, 1, 0"}, 3},
      {"frame 3 from frame 0",
       Operand::slot(3), Operand::slot(0),
       {"movlw 3", "movff PLUSW2, INDF1", "movf INDF2, 0, 0", "xorwf INDF1, 1, 0", "movlw 3", "movff INDF1, PLUSW2"},
       8},
  };
  for (const auto& c : cases) {
    int32_t counted = -1;
    EXPECT_EQ(render(odurncop8A(B_XOR, c.x, c.y, &counted, 1, "t.c")), c.code)
        << c.name;
    EXPECT_EQ(counted, c.words) << c.name;
  }
  // A cop of 5 and a cop of -1 are both refused by assertion.
  EXPECT_DEATH(odurncop8A(5, ram(x), ram(y), nullptr, 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurncop8A_Iconst(-1, ram(x), 1, nullptr, 1, "t.c"), "Assertion failed");
}

}  // namespace

/*
 * Checks the comparison and equality code generators by rendering each emitted list to text and
 * matching it against an exact instruction sequence. Ordered comparisons subtract B from A, or a
 * constant from the value or the value from a constant, byte by byte with the borrow carried
 * along. Signed forms first test the top bytes' signs and branch out early when they differ.
 * Equality forms XOR byte pairs and leave on the first difference. The Compare fixture rewrites
 * the list's own closing label as "L", so expectations do not depend on generated label names.
 */
#include <gtest/gtest.h>

#include "compiler/back/gendurn-24.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

class Compare : public Gen {
 protected:
  // The list's lines with its own closing label written as "L:" and the
  // branches to it as "... L".
  static Lines lines(const ocode_t* list) {
    // The last rendered line is taken as the closing label's definition. For example, if it is
    // "L12:", the label is "L12", "L12:" becomes "L:" and "bra L12" becomes "bra L".
    Lines out = render(list);
    EXPECT_FALSE(out.empty());
    // back() on an empty list is undefined, so the early return keeps the substr below from
    // running.
    if (out.empty()) return out;
    const std::string label = out.back().substr(0, out.back().size() - 1);
    EXPECT_EQ(out.back(), label + ":");
    for (std::string& line : out) {
      if (line == label + ":") line = "L:";
      const std::string tail = " " + label;
      // Only a suffix preceded by a space is replaced. The size test keeps a line that is exactly
      // " L12" from matching, and it also skips names that merely end in the label's text without
      // the space.
      if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
        line.replace(line.size() - tail.size(), tail.size(), " L");
    }
    return out;
  }
};

TEST_F(Compare, OrderedComparisonsOfTwoValues) {
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  // Unsigned (first argument 0) with both values in RAM: a plain SUBWF on byte 0, then SUBWFB on
  // each higher byte so the borrow passes upward, and no early branch.
  EXPECT_EQ(lines(odurnCompareLong(0, 3, ram(a), ram(b), 1, "t.c")),
            (Lines{"movf b, 0, 0", "subwf a, 0, 0", "movf b+1, 0, 0", "subwfb a+1, 0, 0", "movf b+2, 0, 0",
                   "subwfb a+2, 0, 0", "L:"}));
  // Signed, four bytes, A through FSR0: A's top byte is read with PLUSW0 at offset 3, so FSR0 does
  // not move. It is XORed with B's top byte. When the signs differ, B's sign is rotated into carry
  // and the subtraction is skipped. Otherwise the POSTINC0 chain subtracts from byte 0 up.
  EXPECT_EQ(lines(odurnCompareLong(1, 4, Operand::fsr0(), ram(b), 1, "t.c")),
            (Lines{"movlw 3", "movf PLUSW0, 0, 0", "xorwf b+3, 0, 0", "btfbc WREG, 7, 0, 3", "rlcf b+3, 0, 0",
                   "bra L", "movf b, 0, 0", "subwf POSTINC0, 0, 0", "movf b+1, 0, 0", "subwfb POSTINC0, 0, 0",
                   "movf b+2, 0, 0", "subwfb POSTINC0, 0, 0", "movf b+3, 0, 0", "subwfb POSTINC0, 0, 0", "L:"}));
  // B through FSR0: its top byte is copied to PRODL without moving FSR0;
  // a banked A is selected before each of its bytes.
  EXPECT_EQ(lines(odurnCompareLong(1, 3, bank(a, 1), Operand::fsr0(), 1, "t.c")),
            (Lines{"movlw 2", "movff PLUSW0, PRODL", "movlb high(a+1)", "movf a+3, 0, 1", "xorwf PRODL, 0, 0",
                   "btfbc WREG, 7, 0, 3", "rlcf PRODL, 0, 0", "bra L", "movf POSTINC0, 0, 0", "movlb high(a+1)",
                   "subwf a+1, 0, 1", "movf POSTINC0, 0, 0", "movlb high(a+1)", "subwfb a+2, 0, 1",
                   "movf POSTINC0, 0, 0", "movlb high(a+1)", "subwfb a+3, 0, 1", "L:"}));
  // In program memory each TBLRD*+ fetches A's next byte into TABLAT right after B's byte is put
  // in W, so A is read low byte first.
  EXPECT_EQ(lines(odurnCompareLong(0, 3, Operand::tblptr(), ram(b), 1, "t.c")),
            (Lines{"movf b, 0, 0", "tblrdpostinc", "subwf TABLAT, 0, 0", "movf b+1, 0, 0", "tblrdpostinc",
                   "subwfb TABLAT, 0, 0", "movf b+2, 0, 0", "tblrdpostinc", "subwfb TABLAT, 0, 0", "L:"}));
  // Signed comparisons take no operand in program memory.
  EXPECT_DEATH(odurnCompareLong(1, 3, Operand::tblptr(), ram(b), 1, "t.c"), "");
  // The same refusal holds when B, not A, is in program memory.
  EXPECT_DEATH(odurnCompareLong(1, 3, ram(a), Operand::tblptr(), 1, "t.c"), "");
}

TEST_F(Compare, ComparisonsWithConstants) {
  sym_t* x = sym("x");
  // Iconst2 computes the constant minus x: carry is set first so the first SUBFWB borrows nothing.
  // The constant 5's bytes are 5, 0, 0.
  EXPECT_EQ(lines(odurnCompareLong_Iconst2(0, 3, ram(x), 5, 1, "t.c")),
            (Lines{"movlw 5", "bsf STATUS, 0, 0", "subfwb x, 0, 0", "movlw 0", "subfwb x+1, 0, 0", "movlw 0",
                   "subfwb x+2, 0, 0", "L:"}));
  // Program memory: the table read follows the MOVLW and the BSF.
  EXPECT_EQ(lines(odurnCompareLong_Iconst2(0, 3, Operand::tblptr(), 0x010203, 1, "t.c")),
            (Lines{"movlw 3", "bsf STATUS, 0, 0", "tblrdpostinc", "subfwb TABLAT, 0, 0", "movlw 2", "tblrdpostinc",
                   "subfwb TABLAT, 0, 0", "movlw 1", "tblrdpostinc", "subfwb TABLAT, 0, 0", "L:"}));
  // Signed with x through FSR0: x's top byte goes to PRODL and is XORed with the constant's top
  // byte 127. Then the bytes 255, 255, 127 of 0x7FFFFF are subtracted from x's bytes.
  EXPECT_EQ(lines(odurnCompareLong_Iconst2(1, 3, Operand::fsr0(), 0x7FFFFF, 1, "t.c")),
            (Lines{"movlw 2", "movff PLUSW0, PRODL", "movlw 127", "xorwf PRODL, 0, 0", "btfbc WREG, 7, 0, 3",
                   "rlcf PRODL, 0, 0", "bra L", "movlw 255", "bsf STATUS, 0, 0", "subfwb POSTINC0, 0, 0",
                   "movlw 255", "subfwb POSTINC0, 0, 0", "movlw 127", "subfwb POSTINC0, 0, 0", "L:"}));
  // Iconst1 subtracts the constant from x: 0x12345678 is loaded low byte first as 0x78=120,
  // 0x56=86, 0x34=52 and 0x12=18.
  EXPECT_EQ(lines(odurnCompareLong_Iconst1(0, 4, ram(x), 0x12345678, 1, "t.c")),
            (Lines{"movlw 120", "subwf x, 0, 0", "movlw 86", "subwfb x+1, 0, 0", "movlw 52", "subwfb x+2, 0, 0",
                   "movlw 18", "subwfb x+3, 0, 0", "L:"}));
}

// When the signs differ, X >= K exactly when K is negative: its sign is
// bit 8n-1, so a 24-bit constant need not be sign-extended to 32 bits.
TEST_F(Compare, SignOfTheConstantIsTheTopBitOfItsWidth) {
  sym_t* x = sym("x");
  // Each case gives a width, a constant, the expected XORLW of the constant's byte n-1, and the
  // carry answer expected when the signs differ.
  const struct {
    int32_t n;
    uint32_t k;
    const char* xor_byte;
    const char* answer;
  } cases[] = {
      {4, 0xFFFFFFFFu, "xorlw 255", "bsf STATUS, 0, 0"},
      {4, 1, "xorlw 0", "bcf STATUS, 0, 0"},
      {3, 0x800000, "xorlw 128", "bsf STATUS, 0, 0"},
      {3, 0x7FFFFF, "xorlw 127", "bcf STATUS, 0, 0"},
      {3, 0xFF000000u, "xorlw 0", "bcf STATUS, 0, 0"},
  };
  for (const auto& c : cases) {
    // For {3, 0xFF000000}, byte 2 of the constant is 0, so it counts as non-negative: XORLW 0 and
    // BCF. The 0xFF byte lies outside the width.
    const Lines code = lines(odurnCompareLong_Iconst1(1, c.n, bank(x), c.k, 1, "t.c"));
    const std::string top = "movf x+" + std::to_string(c.n - 1) + ", 0, 1";
    // Guards the slice of six lines below from reading past the end of a short result.
    ASSERT_GE(code.size(), 7u);
    EXPECT_EQ(Lines(code.begin(), code.begin() + 6),
              (Lines{"movlb high(x)", top, c.xor_byte, "btfbc WREG, 7, 0, 3", c.answer, "bra L"}))
        << c.n << " " << c.k;
  }
}

TEST_F(Compare, EqualityBranchesAfterEveryByte) {
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  // Two-value equality: each byte pair is XORed and BNZ leaves on the first difference, after the
  // last byte too. B is banked, so its bank is selected again before every XORWF.
  EXPECT_EQ(lines(odurnEqual(3, ram(a), bank(b), 1, "t.c")),
            (Lines{"movf a, 0, 0", "movlb high(b)", "xorwf b, 0, 1", "bnz L", "movf a+1, 0, 0", "movlb high(b)",
                   "xorwf b+1, 0, 1", "bnz L", "movf a+2, 0, 0", "movlb high(b)", "xorwf b+2, 0, 1", "bnz L",
                   "L:"}));
  EXPECT_EQ(lines(odurnEqual(3, Operand::fsr0(), Operand::tblptr(), 1, "t.c")),
            (Lines{"movf POSTINC0, 0, 0", "tblrdpostinc", "xorwf TABLAT, 0, 0", "bnz L", "movf POSTINC0, 0, 0",
                   "tblrdpostinc", "xorwf TABLAT, 0, 0", "bnz L", "movf POSTINC0, 0, 0", "tblrdpostinc",
                   "xorwf TABLAT, 0, 0", "bnz L", "L:"}));
}

TEST_F(Compare, EqualityWithAConstantBranchesBetweenBytes) {
  sym_t* x = sym("x");
  const gcnst_t zero{GCNST_INT, {0}, 0};
  const gcnst_t k0100{GCNST_INT, {0x0100}, 0};
  // Against zero a byte needs no XOR: MOVF alone sets Z. The last byte has no branch, so its flags
  // fall through to L.
  EXPECT_EQ(lines(odurnEqual_Gconst(3, Operand::fsr0(), zero, 1, "t.c")),
            (Lines{"movf POSTINC0, 0, 0", "bnz L", "movf POSTINC0, 0, 0", "bnz L", "movf POSTINC0, 0, 0", "L:"}));
  // One bank selection for a banked value, before its first byte.
  EXPECT_EQ(lines(odurnEqual_Gconst(3, bank(x), k0100, 1, "t.c")),
            (Lines{"movlb high(x)", "movf x, 0, 1", "bnz L", "movlw 1", "xorwf x+1, 0, 1", "bnz L", "movf x+2, 0, 1",
                   "L:"}));
  const gcnst_t minus2{GCNST_INT, {-2}, 0};
  // -2 over four bytes is FE FF FF FF: MOVLW 254 loads the low byte and SETF WREG loads each 0xFF
  // byte.
  EXPECT_EQ(lines(odurnEqual_Gconst(4, Operand::tblptr(), minus2, 1, "t.c")),
            (Lines{"movlw 254", "tblrdpostinc", "xorwf TABLAT, 0, 0", "bnz L", "setf WREG, 0", "tblrdpostinc",
                   "xorwf TABLAT, 0, 0", "bnz L", "setf WREG, 0", "tblrdpostinc", "xorwf TABLAT, 0, 0", "bnz L",
                   "setf WREG, 0", "tblrdpostinc", "xorwf TABLAT, 0, 0", "L:"}));
  // A float's zero bytes are loaded into W like the others (1.0 is
  // 00 00 00 7F); an address's fourth byte is 0.
  const gcnst_t one{GCNST_FLOAT, {0x3F800000}, 0};
  EXPECT_EQ(lines(odurnEqual_Gconst(4, ram(x), one, 1, "t.c")),
            (Lines{"clrf WREG, 0", "xorwf x, 0, 0", "bnz L", "clrf WREG, 0", "xorwf x+1, 0, 0", "bnz L",
                   "clrf WREG, 0", "xorwf x+2, 0, 0", "bnz L", "movlw 127", "xorwf x+3, 0, 0", "L:"}));
  gcnst_t p{GCNST_ADDRESS, {0}, 1};
  p.sym = sym("p");
  // The constant's third field, 1, shows up as the +1 in each of the low, high and upper
  // expressions of p.
  EXPECT_EQ(lines(odurnEqual_Gconst(4, ram(x), p, 1, "t.c")),
            (Lines{"movlw p+1", "xorwf x, 0, 0", "bnz L", "movlw high(p+1)", "xorwf x+1, 0, 0", "bnz L",
                   "movlw upper(p+1)", "xorwf x+2, 0, 0", "bnz L", "movf x+3, 0, 0", "L:"}));
}

}  // namespace

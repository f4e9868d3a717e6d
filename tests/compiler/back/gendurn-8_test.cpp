#include <gtest/gtest.h>

#include "compiler/back/gendurn-8.h"
#include "compiler/front/copcodes.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

class Bytes : public Gen {
 protected:
  static gcnst_t integer(int32_t value) { return gcnst_t{GCNST_INT, {value}, 0}; }
  static gcnst_t floating(uint32_t ieee) { return gcnst_t{GCNST_FLOAT, {static_cast<int32_t>(ieee)}, 0}; }
  static gcnst_t address(sym_t* s, int32_t offset) {
    gcnst_t c{GCNST_ADDRESS, {0}, offset};
    c.sym = s;
    return c;
  }
  static Lines store(sym_t* s, int32_t off, int32_t a, gcnst_t c, int32_t k) {
    return render(odurnStoreLiteralF(s, off, a, c, k, 1, "t.c"));
  }
};

TEST_F(Bytes, StoredConstantBytes) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const gcnst_t c = integer(0x12FF34);
  EXPECT_EQ(store(x, 1, 0, c, 1), (Lines{"setf x+1, 0"}));
  EXPECT_EQ(store(x, 0, 0, c, 0), (Lines{"movlw 52", "movwf x, 0"}));
  EXPECT_EQ(store(x, 2, 0, c, 2), (Lines{"movlw 18", "movwf x+2, 0"}));
  // Bytes are taken with an arithmetic shift: byte 3 of -2 is 0xFF.
  EXPECT_EQ(store(x, 3, 1, integer(-2), 3), (Lines{"setf x+3, 1"}));
  EXPECT_EQ(store(WREGsym, 0, 0, integer(5), 0), (Lines{"movlw 5"}));
  EXPECT_EQ(store(WREGsym, 0, 0, integer(0), 0), (Lines{"clrf WREG, 0"}));
  EXPECT_EQ(store(WREGsym, 0, 0, integer(0xFF), 0), (Lines{"setf WREG, 0"}));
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
  EXPECT_EQ(store(f, 0, 0, floating(0x3F800000u), 0), (Lines{"clrf f, 0"}));
  EXPECT_EQ(store(f, 1, 0, floating(0x3F800000u), 1), (Lines{"clrf f+1, 0"}));
  EXPECT_EQ(store(f, 2, 0, floating(0x3F800000u), 2), (Lines{"clrf f+2, 0"}));
  EXPECT_EQ(store(f, 3, 0, floating(0x3F800000u), 3), (Lines{"movlw 127", "movwf f+3, 0"}));
  // -2.5 = 0xC0200000: sign to bit 23, exponent 0x80 to byte 3.
  EXPECT_EQ(store(f, 2, 0, floating(0xC0200000u), 2), (Lines{"movlw 160", "movwf f+2, 0"}));
  EXPECT_EQ(store(f, 3, 0, floating(0xC0200000u), 3), (Lines{"movlw 128", "movwf f+3, 0"}));
}

TEST_F(Bytes, InternalFaults) {
  sym_t* x = sym("x");
  EXPECT_DEATH(odurncopWF(4, x, 0, 1, 0, 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurncopLW(-1, 0, 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurncopLiteralF(4, x, 0, 1, 0, 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurncopBitfieldOneLiteral(7, x, 0, 0, 0, 1, 0, 1, 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurnLoadLiteralW(floating(0x3F800000u), 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurnLoadLiteralVeryUpperW(address(x, 0), 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(odurnAddLiteralW(floating(0), 1, "t.c"), "Assertion failed");
  EXPECT_DEATH(store(x, 0, 0, address(x, 0), 4), "Assertion failed");
  EXPECT_DEATH(store(x, 0, 0, gcnst_t{3, {0}, 0}, 0), "Assertion failed");
}

TEST_F(Bytes, InstructionsOfACop) {
  sym_t* x = sym("x");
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
    EXPECT_EQ(render(odurncopWF(c.cop, x, 1, 1, 1, 1, "t.c")), (Lines{c.first}));
    EXPECT_EQ(render(odurncopWFNext(c.cop, x, 1, 1, 1, 1, "t.c")), (Lines{c.next}));
  }
  EXPECT_EQ(render(odurnSubWF(x, 0, 0, 1, 1, "t.c")), (Lines{"subwf x, 0, 1"}));
  EXPECT_EQ(render(odurnLoadLW(7, 1, "t.c")), (Lines{"movlw 7"}));
}

TEST_F(Bytes, WAndConstants) {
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
  const gcnst_t p = address(sym("p"), 3);
  EXPECT_EQ(render(odurnSubLiteralW(p, 1, "t.c")), (Lines{"sublw p+3"}));
  EXPECT_EQ(render(odurnAddLiteralW(p, 1, "t.c")), (Lines{"addlw p+3"}));
  EXPECT_EQ(render(odurnAndLiteralW(p, 1, "t.c")), (Lines{"andlw p+3"}));
  EXPECT_EQ(render(odurnORLiteralW(p, 1, "t.c")), (Lines{"iorlw p+3"}));
  EXPECT_EQ(render(odurnXORLiteralW(p, 1, "t.c")), (Lines{"xorlw p+3"}));
}

TEST_F(Bytes, ComplementOfAFrameByte) {
  EXPECT_EQ(render(odurnComplementStack8(0, 1, "t.c")), (Lines{"comf INDF2, 0, 0"}));
  EXPECT_EQ(render(odurnComplementStack8(3, 1, "t.c")), (Lines{"movlw 3", "comf PLUSW2, 0, 0"}));
}

TEST_F(Bytes, RegisterWithALiteral) {
  sym_t* f = sym("f");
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
    EXPECT_EQ(render(odurncopLiteralF(c.cop, f, 0, c.k, 1, 1, "t.c")), c.first) << c.cop << " " << c.k;
    // A following byte differs only in its add, which takes the carry.
    if (c.cop != B_ADD) {
      EXPECT_EQ(render(odurncopLiteralFNext(c.cop, f, 0, c.k, 1, 1, "t.c")), c.first) << c.cop << " " << c.k;
    }
  }
  EXPECT_EQ(render(odurncopLiteralFNext(B_ADD, f, 2, 0, 0, 1, "t.c")), (Lines{"movlw 0", "addwfc f+2, 1, 0"}));
  EXPECT_EQ(render(odurncopLiteralFNext(B_ADD, f, 2, 0xFF, 0, 1, "t.c")), (Lines{"movlw 255", "addwfc f+2, 1, 0"}));
}

TEST_F(Bytes, OneBitFields) {
  sym_t* f = sym("f");
  const struct {
    int32_t cop;
    int32_t k;
    Lines code;
  } cases[] = {
      {B_AND, 0, {"bcf f+1, 5, 1"}}, {B_AND, 1, {}}, {B_OR, 3, {"bsf f+1, 5, 1"}}, {B_OR, 2, {}},
      {B_XOR, 1, {"btg f+1, 5, 1"}}, {B_XOR, 0, {}}, {B_ADD, 1, {"btg f+1, 5, 1"}}, {B_ADD, 4, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(render(odurncopBitfieldOneLiteral(c.cop, f, 1, 99, 1, 5, 98, c.k, 1, "t.c")), c.code)
        << c.cop << " " << c.k;
}

}  // namespace

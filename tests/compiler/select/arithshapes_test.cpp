// What the arithmetic families share: the math library's register layout
// and routines, the guards of their constant rules, and the sequences that
// reach an operand beside W, in place, or into a library register.
#include <gmock/gmock.h>

#include "compiler/back/gendurn.h"
#include "compiler/select/arithshapes.h"
#include "compiler/select/guards.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

class ArithShared : public Rules {
 protected:
  pcodell_t* constant(int32_t opcode, uint32_t value) {
    pcodell_t* k = tree(node(opcode));
    k->data.expr.cnst.value.value.set_int32(static_cast<int32_t>(value));
    return k;
  }
};

// An n-byte value lies from register n-1 of its block up to register 0,
// its most significant byte: AARGB1+1 is AARGB0, AARGB3+3 is AARGB0.
TEST_F(ArithShared, AValueRunsFromRegisterNMinus1UpToRegister0) {
  const struct {
    MathBlock block;
    sym_t* const* low[4];
    sym_t* const* top;
  } blocks[] = {
      {MathBlock::A, {&AARGB0sym, &AARGB1sym, &AARGB2sym, &AARGB3sym}, &AARGB0sym},
      {MathBlock::B, {&BARGB0sym, &BARGB1sym, &BARGB2sym, &BARGB3sym}, &BARGB0sym},
      // REMBk is AARGB(4+k) by another name.
      {MathBlock::Remainder, {&AARGB4sym, &AARGB5sym, &AARGB6sym, &AARGB7sym}, &AARGB4sym},
  };
  for (const auto& b : blocks)
    for (int32_t n = 1; n <= 4; ++n) {
      const Operand x = mathRegister(b.block, n);
      sym_t* s = x.sym();
      int32_t off = x.off();
      normalize_symref(s, off);
      EXPECT_EQ(s, *b.low[n - 1]) << n;
      EXPECT_EQ(x.size(), static_cast<uint32_t>(n));
      s = x.sym();
      off = x.off() + n - 1;
      normalize_symref(s, off);
      EXPECT_EQ(s, *b.top) << n;
      EXPECT_EQ(off, 0) << n;
    }
  // The low bytes of a 2n-byte product: from AARGB3, AARGB5, AARGB7.
  EXPECT_EQ(mathProductLow(2).sym(), AARGB3sym);
  EXPECT_EQ(mathProductLow(3).sym(), AARGB5sym);
  EXPECT_EQ(mathProductLow(4).sym(), AARGB7sym);
}

TEST_F(ArithShared, EachWidthAndSignednessHasItsRoutine) {
  const struct {
    int32_t bytes;
    bool isSigned;
    sym_t* const* division;
    sym_t* const* multiplication;
  } cases[] = {
      {1, true, &FXD0808Ssym, nullptr},          {1, false, &FXD0808Usym, nullptr},
      {2, true, &FXD1616Ssym, &FXM1616Ssym},     {2, false, &FXD1616Usym, &FXM1616Usym},
      {3, true, &FXD2424Ssym, &FXM2424Usym},     {3, false, &FXD2424Usym, &FXM2424Usym},
      {4, true, &FXD3232Ssym, &FXM3232sym},      {4, false, &FXD3232Usym, &FXM3232sym},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(divisionRoutine(c.bytes, c.isSigned), *c.division) << c.bytes << c.isSigned;
    if (c.multiplication) {
      EXPECT_EQ(multiplicationRoutine(c.bytes, c.isSigned), *c.multiplication) << c.bytes;
    }
  }
}

TEST_F(ArithShared, GuardsReadTheConstantAtItsWidth) {
  const struct {
    int32_t opcode;
    uint32_t value;
    int32_t log2, log2Negated;
    bool negative;
  } cases[] = {
      {I_CNST8, 0, -1, -1, false},     {I_CNST8, 1, 0, -1, false},      {I_CNST8, 2, 1, -1, false},
      {I_CNST8, 0x40, 6, -1, false},   {I_CNST8, 0x7F, -1, -1, false},  {I_CNST8, 0x80, 7, 7, true},
      {I_CNST8, 0xFE, -1, 1, true},    {I_CNST8, 0xFF, -1, 0, true},    {I_CNST8, 0xC0, -1, 6, true},
      {I_CNST8, 0xFD, -1, -1, true},   {I_CNST8, 0x104, 2, -1, false},  // only the low byte counts
      {I_CNST16, 0x80, 7, -1, false},  {I_CNST16, 0xFFFE, -1, 1, true}, {I_CNST16, 0x8000, 15, 15, true},
  };
  for (const auto& c : cases) {
    const pcodell_t* k = constant(c.opcode, c.value);
    EXPECT_EQ(log2Of(k), c.log2) << c.value;
    EXPECT_EQ(log2OfNegated(k), c.log2Negated) << c.value;
    EXPECT_EQ(negative(k), c.negative) << c.value;
  }
}

// The frame byte at offset 5 waits on the software stack while the W
// operand's code runs; the operation takes the copy at INDF1.
TEST_F(ArithShared, AFrameByteBesideWIsCopiedOntoTheSoftwareStack) {
  OcodeSeq e(1, "t.c");
  const FileByte f = frameByteBesideW(e, 5, objLabel(sym("wcode"), 1, "t.c"));
  EXPECT_EQ(render(e.head()), (Lines{"movlw 5", "movff PLUSW2, POSTINC1", "wcode:", "movf POSTDEC1, 1, 0"}));
  EXPECT_EQ(f.sym, INDF1sym);
  EXPECT_EQ(f.a, ACCESS);
}

TEST_F(ArithShared, EachPlaceIsReachedInPlaceAndLoadedIntoALibraryRegister) {
  sym_t* x = sym("x");
  const struct {
    int nt;
    attrib_t record;
    Lines inPlace;  // then "incf <operand>, 0, <a>" on the byte it names
    Lines loaded;   // the byte into BARGB0
  } cases[] = {
      {v8ram8_NT, at(x, 1), {"incf x+1, 0, 0"}, {"movff x+1, BARGB0"}},
      {v8ram16_NT, at(x, 1), {"movlb high(x+1)", "incf x+1, 0, 1"}, {"movff x+1, BARGB0"}},
      {v8stk0_NT, {}, {"incf INDF2, 0, 0"}, {"movff INDF2, BARGB0"}},
      {v8stk_NT, at(nullptr, 3), {"movlw 3", "incf PLUSW2, 0, 0"}, {"movlw 3", "movff PLUSW2, BARGB0"}},
      {rv8fsr0_NT, {}, {"incf INDF0, 0, 0"}, {"movff INDF0, BARGB0"}},
      {rv8tblptr_NT, {}, {"tblrd", "incf TABLAT, 0, 0"}, {"tblrd", "movff TABLAT, BARGB0"}},
      {tablat_NT, {}, {"incf TABLAT, 0, 0"}, {"movff TABLAT, BARGB0"}},
  };
  for (const auto& c : cases) {
    attrib_t record = c.record;
    const Operand operand = Value(record, c.nt).operand();
    OcodeSeq e(1, "t.c");
    e.wf(INCF, readInPlace(e, operand), DEST_W);
    EXPECT_EQ(render(e.head()), c.inPlace) << c.nt;
    OcodeSeq load(1, "t.c");
    loadByteInto(load, operand, mathRegister(MathBlock::B, 1).byte());
    EXPECT_EQ(render(load.head()), c.loaded) << c.nt;
  }
}

}  // namespace

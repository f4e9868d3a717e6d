// The 8-bit compound assignments x *= y and x %= y: the worked examples as
// element lists on records set by hand, and the derivations that the
// constant rules' costs choose.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class MulModAssign8 : public Rules {
 protected:
  pcodell_t* op(int32_t opcode) { return tree(node(opcode, node(I_IND8RAM16, node(I_NOP)), node(I_NOP))); }
  pcodell_t* withConstant(int32_t opcode, uint32_t c) {
    return tree(node(opcode, node(I_IND8RAM16, node(I_NOP)), constantLeaf(I_CNST8, c)));
  }
  Lines code(int rule, pcodell_t* p, const std::vector<attrib_t>& leaves) {
    return listing(run(rule, p, {}, leaves).ilist);
  }

  // x op= c as a statement over a real address of x, labelled and reduced;
  // chosen_ is the node, for the rule its labeller recorded.
  Lines statement(int32_t opcode, int32_t addressOp, uint32_t c) {
    pcodell_t* address = node(addressOp);
    address->data.expr.sym = sym("x");
    const int32_t indirection = addressOp == I_IDRAM8 ? I_IND8RAM8 : I_IND8RAM16;
    chosen_ = tree(node(opcode, node(indirection, address), constantLeaf(I_CNST8, c)));
    return render(select(chosen_));
  }
  pcodell_t* chosen_ = nullptr;
};

struct Golden {
  const char* what;
  int rule;
  uint32_t c;
  std::vector<attrib_t> leaves;
  std::vector<std::string> code;
};

// Factors 1, -1 and 2 on every kind of target: no shift for 1, only NEGF
// for -1, and BCF of the bit that leaves then RLNCF for 2.
TEST_F(MulModAssign8, FactorsOneMinusOneAndTwoOnEveryTarget) {
  sym_t* x = sym("x");
  const Golden cases[] = {
      {"x *= 1 in the access bank", 2380, 1, {at(x)}, {}},
      {"x *= 1 banked", 2381, 1, {at(x)}, {"movlb high(x)"}},
      {"x *= 1 at frame offset 0", 2382, 1, {at(nullptr, 0)}, {}},
      {"x *= 1 at frame offset 4", 2383, 1, {at(nullptr, 4)},
       {"movlw 4", "movff PLUSW2, INDF1", "movlw 4", "movff INDF1, PLUSW2"}},
      {"x *= 1 through FSR0", 2384, 1, {leaf("pcode")}, {"pcode:"}},
      {"x *= 1 in program memory", 2385, 1, {leaf("tcode")}, {"tcode:", "tblrd", "tblwt"}},
      {"x *= -1 in the access bank", 2386, 0xFF, {at(x)}, {"negf x, 0"}},
      {"x *= -1 banked", 2387, 0xFF, {at(x)}, {"movlb high(x)", "negf x, 1"}},
      {"x *= -1 at frame offset 0", 2388, 0xFF, {at(nullptr, 0)}, {"negf INDF2, 0"}},
      {"x *= -1 at frame offset 4", 2389, 0xFF, {at(nullptr, 4)},
       {"movlw 4", "movff PLUSW2, INDF1", "negf INDF1, 0", "movlw 4", "movff INDF1, PLUSW2"}},
      {"x *= -1 through FSR0", 2390, 0xFF, {leaf("pcode")}, {"pcode:", "negf INDF0, 0"}},
      {"x *= -1 in program memory", 2391, 0xFF, {leaf("tcode")}, {"tcode:", "tblrd", "negf TABLAT, 0", "tblwt"}},
      {"unsigned x *= 255 banked", 2435, 0xFF, {at(x)}, {"movlb high(x)", "negf x, 1"}},
      {"x *= 2 in the access bank", 2380, 2, {at(x)}, {"bcf x, 7, 0", "rlncf x, 1, 0"}},
      {"x *= 2 banked", 2381, 2, {at(x)}, {"movlb high(x)", "bcf x, 7, 1", "rlncf x, 1, 1"}},
      {"x *= 2 at frame offset 0", 2382, 2, {at(nullptr, 0)}, {"bcf INDF2, 7, 0", "rlncf INDF2, 1, 0"}},
      {"x *= 2 at frame offset 4", 2383, 2, {at(nullptr, 4)},
       {"movlw 4", "movff PLUSW2, INDF1", "bcf INDF1, 7, 0", "rlncf INDF1, 1, 0", "movlw 4", "movff INDF1, PLUSW2"}},
      {"x *= 2 through FSR0", 2384, 2, {leaf("pcode")}, {"pcode:", "bcf INDF0, 7, 0", "rlncf INDF0, 1, 0"}},
      {"x *= 2 in program memory", 2385, 2, {leaf("tcode")},
       {"tcode:", "tblrd", "bcf TABLAT, 7, 0", "rlncf TABLAT, 1, 0", "tblwt"}},
      {"unsigned x *= 2 through FSR0", 2432, 2, {leaf("pcode")}, {"pcode:", "bcf INDF0, 7, 0", "rlncf INDF0, 1, 0"}},
      // -4 by NEGF and the multiply by 4 that the shift by 2 is: PROD changes.
      {"x *= -4 at frame offset 0", 2388, 0xFC, {at(nullptr, 0)},
       {"negf INDF2, 0", "movlw 4", "mulwf INDF2, 0", "movff PRODL, INDF2"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(code(c.rule, withConstant(c.rule < 2392 ? I_MUL8AS : I_MUL8AU, c.c), c.leaves), c.code) << c.what;
}

// The hardware multiply on each target; the operand's code first where
// FSR0 or TBLPTR leads to the target.
TEST_F(MulModAssign8, MultiplyByTheHardwareMultiplier) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const Golden cases[] = {
      {"x *= W in the access bank", 2344, 0, {at(x), leaf("wcode")}, {"wcode:", "mulwf x, 0", "movff PRODL, x"}},
      {"x *= W banked", 2345, 0, {at(x), leaf("wcode")},
       {"wcode:", "movlb high(x)", "mulwf x, 1", "movff PRODL, x"}},
      // W carries y's offset, then x's again for the store.
      {"x *= y, x at frame offset 5, y at offset 2", 2351, 0, {at(nullptr, 5), at(nullptr, 2)},
       {"movlw 5", "movff PLUSW2, INDF1", "movlw 2", "movf PLUSW2, 0, 0", "mulwf INDF1, 0", "movlw 5",
        "movff PRODL, PLUSW2"}},
      {"*p *= y, y banked", 2353, 0, {leaf("pcode"), leaf("ycode", at(y))},
       {"ycode:", "pcode:", "movlb high(y)", "movf y, 0, 1", "mulwf INDF0, 0", "movff PRODL, INDF0"}},
      {"x *= y in program memory, y at frame offset 0", 2362, 0, {leaf("tcode"), leaf("ycode", at(nullptr, 0))},
       {"ycode:", "tcode:", "movf INDF2, 0, 0", "tblrd", "mulwf TABLAT, 0", "movff PRODL, TABLAT", "tblwt"}},
      {"unsigned x *= y in program memory, PRODL", 2424, 0, {leaf("tcode"), leaf("ycode", at(y))},
       {"ycode:", "tcode:", "movf y, 0, 0", "tblrd", "mulwf TABLAT, 0", "movff PRODL, TABLAT", "tblwt"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(code(c.rule, op(c.rule < 2392 ? I_MUL8AS : I_MUL8AU), c.leaves), c.code) << c.what;
  // The PRODL result names PRODL.
  EXPECT_EQ(run(2364, op(I_MUL8AS), {}, {at(x), leaf("wcode")}).LOC.sym, PRODLsym);
}

// Told in full on rule 2356: the field read, spread, multiplied, cut and
// merged back, PRODL and PRODH holding the new value.
TEST_F(MulModAssign8, MultiplyABitField) {
  sym_t* y = sym("y");
  EXPECT_EQ(code(2356, op(I_MUL8AS), {field("pcode", 2, 3, true), leaf("ycode", at(y))}),
            (Lines{"ycode:", "pcode:", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0",
                   "btfbc WREG, 2, 0, 2", "iorlw 248", "mulwf y, 0", "movf PRODL, 0, 0", "andlw 7", "movwf PRODL, 0",
                   "movwf PRODL+1, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 227", "andwf INDF0, 0, 0",
                   "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf PRODL+1, 0, 0", "btfbc WREG, 2, 0, 2",
                   "iorlw 248"}));
  // A whole byte in program memory, y banked: no rotation, the byte
  // cleared by an AND with 0.
  EXPECT_EQ(code(2407, op(I_MUL8AU), {field("tcode", 0, 8, false), leaf("ycode", at(y))}),
            (Lines{"ycode:", "tcode:", "tblrd", "movf TABLAT, 0, 0", "andlw 255", "movlb high(y)", "mulwf y, 1",
                   "movf PRODL, 0, 0", "andlw 255", "movwf PRODL, 0", "movwf PRODL+1, 0", "movlw 0",
                   "andwf TABLAT, 0, 0", "iorwf PRODL, 0, 0", "movwf TABLAT, 0", "tblwt", "movf PRODL+1, 0, 0"}));
}

// The shifts' words decide: 0x80 signed is 2^7 (3 words) before -2^7 (4);
// -4 costs NEGF and the shift by 2, 5 words, against 4 for MOVLW and the
// multiply, while -2 costs 3; the unsigned negated powers stop at 0xC0, so
// 0x80 is 2^7 there.
TEST_F(MulModAssign8, ConstantFactorsPickTheirRuleByCost) {
  const struct {
    int32_t opcode;
    uint32_t c;
    int rule;
    Lines code;
  } cases[] = {
      {I_MUL8AS, 0x80, 2380, {"rrcf x, 1, 0", "clrf x, 0", "rrcf x, 1, 0"}},
      {I_MUL8AS, 0xFC, 2344, {"movlw 252", "mulwf x, 0", "movff PRODL, x"}},
      {I_MUL8AU, 0x80, 2428, {"rrcf x, 1, 0", "clrf x, 0", "rrcf x, 1, 0"}},
      {I_MUL8AU, 0xFE, 2434, {"negf x, 0", "bcf x, 7, 0", "rlncf x, 1, 0"}},
  };
  for (const auto& c : cases) {
    const Lines got = statement(c.opcode, I_IDRAM8, c.c);
    EXPECT_EQ(_rule(chosen_->state, v8ram8_NT), c.rule) << c.c;
    EXPECT_EQ(got, c.code) << c.c;
  }
}

// Told in full on rule 2508: the divisor in BARGB0, whose sign is copied
// into TABLAT before the call, as BARGB0 need not survive it; a constant's
// sign is known, so NEGF is always there or never.
TEST_F(MulModAssign8, RemainderThroughTheLibrary) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const Lines call{"call FXD0808S, 0", "word2 FXD0808S"};
  const auto with = [&](Lines before, const Lines& after) {
    before.insert(before.end(), call.begin(), call.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  const RuleExample cases[] = {
      {"x %= y, y in BARGB0", 2508, op(I_MOD8AS), {at(x), leaf("dcode")},
       with({"dcode:", "movff x, AARGB0", "movff BARGB0, TABLAT"},
            {"btfbc TABLAT, 7, 0, 2", "negf REMB0, 0", "movff REMB0, x"})},
      {"x %= -128", 2537, withConstant(I_MOD8AS, 0x80), {at(x)},
       with({"movff x, AARGB0", "movlw 128", "movwf BARGB0, 0"}, {"negf REMB0, 0", "movff REMB0, x"})},
      {"x %= 10", 2536, withConstant(I_MOD8AS, 10), {at(x)},
       with({"movff x, AARGB0", "movlw 10", "movwf BARGB0, 0"}, {"movff REMB0, x"})},
      {"x %= -10", 2537, withConstant(I_MOD8AS, 0xF6), {at(x)},
       with({"movff x, AARGB0", "movlw 246", "movwf BARGB0, 0"}, {"negf REMB0, 0", "movff REMB0, x"})},
      // The offset is loaded again after the call, for the store.
      {"x %= 0 at frame offset 3, REMB0", 2554, withConstant(I_MOD8AS, 0), {at(nullptr, 3)},
       with({"movlw 3", "movff PLUSW2, AARGB0", "clrf BARGB0, 0"}, {"movlw 3", "movff REMB0, PLUSW2"})},
      // The divisor's sign tested in its own byte, its bank selected again.
      {"*p %= y, y banked", 2513, op(I_MOD8AS), {leaf("pcode"), leaf("ycode", at(y))},
       with({"ycode:", "pcode:", "movff INDF0, AARGB0", "movff y, BARGB0"},
            {"movlb high(y)", "btfbc y, 7, 1, 2", "negf REMB0, 0", "movff REMB0, INDF0"})},
      // W carries y's offset before the call and after it.
      {"x %= y in program memory, y at frame offset 2", 2523, op(I_MOD8AS), {leaf("tcode"), at(nullptr, 2)},
       with({"tcode:", "tblrd", "movff TABLAT, AARGB0", "movlw 2", "movff PLUSW2, BARGB0"},
            {"movlw 2", "btfbc PLUSW2, 7, 0, 2", "negf REMB0, 0", "movff REMB0, TABLAT", "tblwt"})},
      {"unsigned x %= y, y in BARGB0", 2566, op(I_MOD8AU), {at(x), leaf("dcode")},
       {"dcode:", "movff x, AARGB0", "call FXD0808U, 0", "word2 FXD0808U", "movff REMB0, x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listingOf(c), c.code) << c.what;
  // The REMB0 result names REMB0.
  EXPECT_EQ(run(2524, op(I_MOD8AS), {}, {at(x), leaf("dcode")}).LOC.sym, REMB0sym);
}

// Divisors that need no library: 1 and signed -1 clear x, whose value is
// then the constant 0; unsigned powers of two mask it in place.
TEST_F(MulModAssign8, RemainderWithoutTheLibrary) {
  sym_t* x = sym("x");
  const Golden cases[] = {
      {"signed x %= -1", 2560, 0xFF, {at(x)}, {"clrf x, 0"}},
      {"signed x %= 1 banked", 2561, 1, {at(x)}, {"movlb high(x)", "clrf x, 1"}},
      {"signed x %= -1 at frame offset 4", 2563, 0xFF, {at(nullptr, 4)}, {"movlw 4", "clrf PLUSW2, 0"}},
      // Written without a read.
      {"unsigned x %= 1 in program memory", 2593, 1, {leaf("tcode")}, {"tcode:", "clrf TABLAT, 0", "tblwt"}},
      {"unsigned x %= 2", 2594, 2, {at(x)}, {"movlw 1", "andwf x, 1, 0"}},
      {"unsigned x %= 128", 2594, 0x80, {at(x)}, {"movlw 127", "andwf x, 1, 0"}},
      // W carries the mask: the slot is ANDed in INDF1.
      {"unsigned x %= 2 at frame offset 3", 2597, 2, {at(nullptr, 3)},
       {"movlw 3", "movff PLUSW2, INDF1", "movlw 1", "andwf INDF1, 1, 0", "movlw 3", "movff INDF1, PLUSW2"}},
      {"unsigned x %= 16 in program memory", 2599, 16, {leaf("tcode")},
       {"tcode:", "tblrd", "movlw 15", "andwf TABLAT, 1, 0", "tblwt"}},
  };
  for (const auto& c : cases) {
    attrib_t self{};
    self.ICNST.value = 0x5A;
    const attrib_t& got = run(c.rule, withConstant(c.rule < 2566 ? I_MOD8AS : I_MOD8AU, c.c), self, c.leaves);
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
    if (c.rule <= 2593) {
      EXPECT_EQ(got.ICNST.value, 0) << c.what;
    }
  }
}

// Told in full on rule 2516: the field divided, the remainder's sign fixed
// by y's, cut and merged back through REMB0 and the byte after it.
TEST_F(MulModAssign8, RemainderOfABitField) {
  sym_t* y = sym("y");
  EXPECT_EQ(code(2516, op(I_MOD8AS), {field("pcode", 2, 3, true), leaf("ycode", at(y))}),
            (Lines{"ycode:", "pcode:", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0",
                   "btfbc WREG, 2, 0, 2", "iorlw 248", "movwf AARGB0, 0", "movff y, BARGB0", "call FXD0808S, 0",
                   "word2 FXD0808S", "btfbc y, 7, 0, 2", "negf REMB0, 0", "movf REMB0, 0, 0", "andlw 7",
                   "movwf REMB0, 0", "movwf REMB0+1, 0", "rlncf REMB0, 1, 0", "rlncf REMB0, 1, 0", "movlw 227",
                   "andwf INDF0, 0, 0", "iorwf REMB0, 0, 0", "movwf INDF0, 0", "movf REMB0+1, 0, 0",
                   "btfbc WREG, 2, 0, 2", "iorlw 248"}));
}

// Which divisors take which rule: signed powers of two and unsigned 255
// go to the library; unsigned 1 and 0x80 do not.
TEST_F(MulModAssign8, ConstantDivisorsPickTheirRuleByCost) {
  const struct {
    int32_t opcode;
    uint32_t c;
    int nt, rule;
  } cases[] = {
      {I_MOD8AS, 4, v8ram8_NT, 2536},   {I_MOD8AS, 0xFF, icnst_NT, 2560}, {I_MOD8AS, 1, icnst_NT, 2560},
      {I_MOD8AU, 0xFF, v8ram8_NT, 2566}, {I_MOD8AU, 1, icnst_NT, 2588},  {I_MOD8AU, 0x80, v8ram8_NT, 2594},
  };
  for (const auto& c : cases) {
    pcodell_t* address = node(I_IDRAM8);
    address->data.expr.sym = sym("x");
    pcodell_t* p = tree(node(c.opcode, node(I_IND8RAM8, address), constantLeaf(I_CNST8, c.c)));
    _label(p);
    EXPECT_EQ(_rule(p->state, c.nt), c.rule) << c.c;
  }
}

}  // namespace

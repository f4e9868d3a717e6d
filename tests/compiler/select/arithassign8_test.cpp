// The 8-bit compound assignments x op= y, x -= y and x /= y: the worked
// examples as element lists on records set by hand (bit-field targets
// among them, which no C program reaches yet), and the derivations that the
// constant rules' costs choose on frame slots.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class ArithAssign8 : public Rules {
 protected:
  // A one-bit field of a byte at a place.
  static attrib_t oneBit(attrib_t place, int32_t bit, bool isSigned = false) {
    place.BITF.bit_offset = bit;
    place.BITF.bit_size = 1;
    place.BITF.is_signed = isSigned ? 1 : 0;
    return place;
  }
  // The operator over an indirection (or a pointer leaf) and a value or an
  // I_CNST8 of value c.
  pcodell_t* op(int32_t opcode, uint32_t cop = B_ADD) {
    pcodell_t* p = tree(node(opcode, node(I_IND8RAM16, node(I_NOP)), node(I_NOP)));
    p->data.expr.cop = cop;
    return p;
  }
  pcodell_t* withConstant(int32_t opcode, uint32_t cop, uint32_t c) {
    pcodell_t* p = tree(node(opcode, node(I_IND8RAM16, node(I_NOP)), constantLeaf(I_CNST8, c)));
    p->data.expr.cop = cop;
    return p;
  }
  const attrib_t& runOn(int rule, pcodell_t* p, const std::vector<attrib_t>& leaves, const attrib_t& self = {}) {
    return leaves.size() == 1 ? run(rule, p, self, {leaves[0]}) : run(rule, p, self, {leaves[0], leaves[1]});
  }
};

using Golden = RuleExample;

// The three field bits above bit 2 are 0x1C; the other bits 0xE3.
TEST_F(ArithAssign8, WorkedExamplesWithAVariableOperand) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const Golden cases[] = {
      // W ends holding the offset: the scratch byte at FSR1 carries the sum.
      {"x += y, x at frame offset 5, y in the access bank", 2167, op(I_cop8A, B_ADD),
       {at(nullptr, 5), leaf("ycode", at(y))},
       {"ycode:", "movlw 5", "movff PLUSW2, INDF1", "movf y, 0, 0", "addwf INDF1, 1, 0", "movlw 5",
        "movff INDF1, PLUSW2"}},
      {"x += y, x at frame offset 0, y in W", 2162, op(I_cop8A, B_ADD), {at(nullptr, 0), leaf("wcode")},
       {"wcode:", "addwf INDF2, 1, 0"}},
      {"x |= y, x banked, y in W, the value with its flags", 2161, op(I_cop8A, B_OR), {at(x), leaf("wcode")},
       {"wcode:", "movlb high(x)", "iorwf x, 0, 1", "movwf x, 1"}},
      // The operand's code runs before the code that loads FSR0.
      {"*p ^= y, y in the access bank", 2173, op(I_cop8A, B_XOR), {leaf("pcode"), leaf("ycode", at(y))},
       {"ycode:", "pcode:", "movf y, 0, 0", "xorwf INDF0, 1, 0"}},
      {"*t -= y in program memory, y banked, the value in W", 2318, op(I_SUB8A),
       {leaf("tcode"), leaf("ycode", at(y))},
       {"ycode:", "tcode:", "movlb high(y)", "movf y, 0, 1", "tblrd", "subwf TABLAT, 0, 0", "movwf TABLAT, 0",
        "tblwt"}},
      {"x -= y, x at frame offset 3, y through FSR0", 2303, op(I_SUB8A), {at(nullptr, 3), leaf("qcode")},
       {"qcode:", "movlw 3", "movff PLUSW2, INDF1", "movf INDF0, 0, 0", "subwf INDF1, 1, 0", "movlw 3",
        "movff INDF1, PLUSW2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.leaves).ilist), c.code) << c.what;
}

TEST_F(ArithAssign8, WorkedExamplesOnBitFields) {
  sym_t* y = sym("y");
  const Golden cases[] = {
      {"p->f += y, f unsigned, 3 bits at bit 2", 2181, op(I_cop8A, B_ADD),
       {field("pcode", 2, 3, false), leaf("ycode", at(y))},
       {"ycode:", "pcode:", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0",
        "addwf y, 0, 0", "movwf PRODL, 0", "movf PRODL, 0, 0", "andlw 7", "movwf PRODL, 0", "movwf PRODL+1, 0",
        "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 227", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0",
        "movwf INDF0, 0", "movf PRODL+1, 0, 0"}},
      // A signed field at bit 0 of a program-memory byte, y banked: the sign
      // spread after the read and after the final load, no rotation.
      {"t->f ^= y, f signed, 3 bits at bit 0", 2184, op(I_cop8A, B_XOR),
       {field("tcode", 0, 3, true), leaf("ycode", at(y))},
       {"ycode:", "tcode:", "tblrd", "movf TABLAT, 0, 0", "andlw 7", "btfbc WREG, 2, 0, 2", "iorlw 248",
        "movlb high(y)", "xorwf y, 0, 1", "movwf PRODL, 0", "movf PRODL, 0, 0", "andlw 7", "movwf PRODL, 0",
        "movwf PRODL+1, 0", "movlw 248", "andwf TABLAT, 0, 0", "iorwf PRODL, 0, 0", "movwf TABLAT, 0", "tblwt",
        "movf PRODL+1, 0, 0", "btfbc WREG, 2, 0, 2", "iorlw 248"}},
      // f -= y: W holds the field, so the carry is set and SUBFWB takes y.
      // With f holding 1 and y 3 the difference 0xFE is cut to 6.
      {"p->f -= y, f unsigned, 3 bits at bit 2", 2313, op(I_SUB8A), {field("pcode", 2, 3, false), leaf("ycode", at(y))},
       {"ycode:", "pcode:", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0",
        "bsf STATUS, 0, 0", "subfwb y, 0, 0", "movwf PRODL, 0", "movf PRODL, 0, 0", "andlw 7", "movwf PRODL, 0",
        "movwf PRODL+1, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 227", "andwf INDF0, 0, 0",
        "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf PRODL+1, 0, 0"}},
      // A field of the whole byte keeps no other bits: the mask is 0.
      {"p->f -= y, f signed, 8 bits", 2313, op(I_SUB8A), {field("pcode", 0, 8, true), leaf("ycode", at(y))},
       {"ycode:", "pcode:", "movf INDF0, 0, 0", "andlw 255", "btfbc WREG, 7, 0, 2", "iorlw 0", "bsf STATUS, 0, 0",
        "subfwb y, 0, 0", "movwf PRODL, 0", "movf PRODL, 0, 0", "andlw 255", "movwf PRODL, 0", "movwf PRODL+1, 0",
        "movlw 0", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf PRODL+1, 0, 0", "btfbc WREG, 7, 0, 2",
        "iorlw 0"}},
      // The quotient waits in AARGB0 and the byte above it.
      {"p->f /= y, f signed, 3 bits at bit 1, y banked", 2457, op(I_DIV8AS),
       {field("pcode", 1, 3, true), leaf("ycode", at(y))},
       {"ycode:", "pcode:", "movf INDF0, 0, 0", "andlw 14", "rrncf WREG, 1, 0", "btfbc WREG, 2, 0, 2", "iorlw 248",
        "movwf AARGB0, 0", "movff y, BARGB0", "call FXD0808S, 0", "word2 FXD0808S", "movf AARGB0, 0, 0", "andlw 7",
        "movwf AARGB0, 0", "movwf AARGB0+1, 0", "rlncf AARGB0, 1, 0", "movlw 241", "andwf INDF0, 0, 0",
        "iorwf AARGB0, 0, 0", "movwf INDF0, 0", "movf AARGB0+1, 0, 0", "btfbc WREG, 2, 0, 2", "iorlw 248"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.leaves).ilist), c.code) << c.what;
}

TEST_F(ArithAssign8, WorkedExamplesWithAConstant) {
  sym_t* x = sym("x");
  const Golden cases[] = {
      {"x &= 0xF7, x banked", 2221, withConstant(I_cop8A, B_AND, 0xF7), {leaf("xcode", at(x))},
       {"xcode:", "movlb high(x)", "bcf x, 3, 1"}},
      {"x &= 0x0F at frame offset 3", 2164, withConstant(I_cop8A, B_AND, 0x0F), {at(nullptr, 3)},
       {"movlw 3", "bcf PLUSW2, 4, 0", "bcf PLUSW2, 5, 0", "bcf PLUSW2, 6, 0", "bcf PLUSW2, 7, 0"}},
      {"x &= 0x80 at frame offset 3", 2164, withConstant(I_cop8A, B_AND, 0x80), {at(nullptr, 3)},
       {"movlw 3", "bcf PLUSW2, 0, 0", "bcf PLUSW2, 1, 0", "bcf PLUSW2, 2, 0", "bcf PLUSW2, 3, 0",
        "bcf PLUSW2, 4, 0", "bcf PLUSW2, 5, 0", "bcf PLUSW2, 6, 0"}},
      {"x &= 0xFF at frame offset 3", 2164, withConstant(I_cop8A, B_AND, 0xFF), {at(nullptr, 3)}, {"movlw 3"}},
      {"x |= 4 in program memory, TABLAT", 2278, withConstant(I_cop8A, B_OR, 4), {leaf("tcode")},
       {"tcode:", "tblrd", "bsf TABLAT, 2, 0", "tblwt"}},
      // Clearing needs no read.
      {"x &= 0 in program memory, TABLAT", 2289, withConstant(I_cop8A, B_AND, 0), {leaf("tcode")},
       {"tcode:", "clrf TABLAT, 0", "tblwt"}},
      {"x ^= 0 in program memory, TABLAT", 2287, withConstant(I_cop8A, B_XOR, 0), {leaf("tcode")},
       {"tcode:", "tblrd"}},
      {"x ^= 0 in program memory", 2276, withConstant(I_cop8A, B_XOR, 0), {leaf("tcode")}, {"tcode:"}},
      {"x |= 0 banked: not even the bank", 2214, withConstant(I_cop8A, B_OR, 0), {leaf("xcode", at(x))},
       {"xcode:"}},
      {"x += 0xFF through FSR0", 2265, withConstant(I_cop8A, B_ADD, 0xFF), {leaf("pcode")},
       {"pcode:", "decf INDF0, 1, 0"}},
      {"x -= 0xFF at frame offset 6", 2334, withConstant(I_SUB8A, B_ADD, 0xFF), {at(nullptr, 6)},
       {"movlw 6", "incf PLUSW2, 1, 0"}},
      {"x -= 1 in program memory", 2341, withConstant(I_SUB8A, B_ADD, 1), {leaf("tcode")},
       {"tcode:", "tblrd", "decf TABLAT, 1, 0", "tblwt"}},
      {"x -= 0 in program memory, TABLAT", 2343, withConstant(I_SUB8A, B_ADD, 0), {leaf("tcode")},
       {"tcode:", "tblrd"}},
      {"signed x /= -1 banked", 2469, withConstant(I_DIV8AS, B_ADD, 0xFF), {at(x)}, {"movlb high(x)", "negf x, 1"}},
      {"signed x /= -1 in program memory", 2473, withConstant(I_DIV8AS, B_ADD, 0xFF), {leaf("tcode")},
       {"tcode:", "tblrd", "negf TABLAT, 0", "tblwt"}},
      // The shift takes W, so the slot is shifted in INDF1.
      {"unsigned x /= 16 at frame offset 3", 2499, withConstant(I_DIV8AU, B_ADD, 16), {at(nullptr, 3)},
       {"movlw 3", "movff PLUSW2, INDF1", "swapf INDF1, 0, 0", "andlw 15", "movwf INDF1, 0", "movlw 3",
        "movff INDF1, PLUSW2"}},
      {"unsigned x /= 128 through FSR0", 2500, withConstant(I_DIV8AU, B_ADD, 128), {leaf("pcode")},
       {"pcode:", "rlcf INDF0, 1, 0", "clrf INDF0, 0", "rlcf INDF0, 1, 0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.leaves).ilist), c.code) << c.what;
}

// The results that are constants carry them: a parent reads no byte back.
TEST_F(ArithAssign8, ASetOrAClearedByteIsAKnownValue) {
  const struct {
    int rule;
    uint32_t cop, c;
    int32_t value;
  } cases[] = {{2199, B_OR, 0xFF, 0xFF}, {2209, B_AND, 0, 0}, {2258, B_AND, 0, 0}, {2280, B_OR, 0xFF, 0xFF}};
  for (const auto& c : cases) {
    attrib_t self{};
    self.ICNST.value = 0x5A;
    const attrib_t& got = run(c.rule, withConstant(I_cop8A, c.cop, c.c), self, {at(sym("x"), 0)});
    EXPECT_EQ(got.ICNST.value, c.value) << c.rule;
  }
}

TEST_F(ArithAssign8, DivisionThroughTheLibrary) {
  sym_t* s = sym("s");
  const Golden cases[] = {
      // The divisor is read by its address: no bank selection.
      {"*p /= s, s banked", 2444, op(I_DIV8AS), {leaf("pcode"), leaf("scode", at(s))},
       {"scode:", "pcode:", "movff INDF0, AARGB0", "movff s, BARGB0", "call FXD0808S, 0", "word2 FXD0808S",
        "movff AARGB0, INDF0"}},
      // The divisor's code has loaded BARGB0; the offset is loaded again
      // after the call.
      {"x /= d, x at frame offset 3, d in BARGB0", 2477, op(I_DIV8AU), {at(nullptr, 3), leaf("dcode")},
       {"dcode:", "movlw 3", "movff PLUSW2, AARGB0", "call FXD0808U, 0", "word2 FXD0808U", "movlw 3",
        "movff AARGB0, PLUSW2"}},
      {"x /= d in program memory, d at frame offset 2", 2449, op(I_DIV8AS), {leaf("tcode"), at(nullptr, 2)},
       {"tcode:", "tblrd", "movff TABLAT, AARGB0", "movlw 2", "movff PLUSW2, BARGB0", "call FXD0808S, 0",
        "word2 FXD0808S", "movff AARGB0, TABLAT", "tblwt"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.leaves).ilist), c.code) << c.what;
  // The AARGB0 result has its partner's code and names AARGB0.
  const attrib_t& got = runOn(2453, op(I_DIV8AS), {at(nullptr, 3), leaf("dcode")});
  EXPECT_EQ(listing(got.ilist), (Lines{"dcode:", "movlw 3", "movff PLUSW2, AARGB0", "call FXD0808S, 0",
                                       "word2 FXD0808S", "movlw 3", "movff AARGB0, PLUSW2"}));
  EXPECT_EQ(got.LOC.sym, AARGB0sym);
}

// A one-bit field takes at most one bit instruction; the bank selection or
// the frame offset comes first whatever the constant. Subtracting an odd
// constant toggles, an even one leaves the bit: every constant is served.
TEST_F(ArithAssign8, OneBitFields) {
  sym_t* s = sym("s");
  const struct {
    const char* what;
    int rule;
    int32_t opcode;
    uint32_t cop, c;
    attrib_t field;
    Lines code;
  } cases[] = {
      {"s.f |= 1, s in the access bank, f at bit 3", 2254, I_cop8A, B_OR, 1, oneBit(at(s), 3), {"bsf s, 3, 0"}},
      {"s.f &= 0", 2254, I_cop8A, B_AND, 0, oneBit(at(s), 3), {"bcf s, 3, 0"}},
      {"s.f += 1", 2254, I_cop8A, B_ADD, 1, oneBit(at(s), 3), {"btg s, 3, 0"}},
      {"s.f += 3, signed f", 2254, I_cop8A, B_ADD, 3, oneBit(at(s), 3, true), {"btg s, 3, 0"}},
      {"s.f &= 0xFE", 2254, I_cop8A, B_AND, 0xFE, oneBit(at(s), 3), {"bcf s, 3, 0"}},
      {"s.f |= 2", 2254, I_cop8A, B_OR, 2, oneBit(at(s), 3), {}},
      {"s.f &= 1, s banked", 2252, I_cop8A, B_AND, 1, oneBit(at(s), 3), {"movlb high(s)"}},
      {"s.f ^= 0, s at frame offset 4", 2251, I_cop8A, B_XOR, 0, oneBit(at(nullptr, 4), 3), {"movlw 4"}},
      {"s.f -= 1, s banked", 2256, I_SUB8A, B_ADD, 1, oneBit(at(s), 5), {"movlb high(s)", "btg s, 5, 1"}},
      {"s.f -= 2, s banked", 2256, I_SUB8A, B_ADD, 2, oneBit(at(s), 5), {"movlb high(s)"}},
      {"s.f -= 3, s banked, signed f", 2256, I_SUB8A, B_ADD, 3, oneBit(at(s), 5, true),
       {"movlb high(s)", "btg s, 5, 1"}},
      {"s.f -= 1, s at frame offset 4", 2257, I_SUB8A, B_ADD, 1, oneBit(at(nullptr, 4), 5),
       {"movlw 4", "btg PLUSW2, 5, 0"}},
      {"s.f -= 2, s at frame offset 4, signed f", 2257, I_SUB8A, B_ADD, 2, oneBit(at(nullptr, 4), 5, true),
       {"movlw 4"}},
      {"s.f -= 3, s at frame offset 4", 2257, I_SUB8A, B_ADD, 3, oneBit(at(nullptr, 4), 5),
       {"movlw 4", "btg PLUSW2, 5, 0"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, withConstant(c.opcode, c.cop, c.c), {}, {c.field});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
    EXPECT_EQ(output([&] { run(c.rule, withConstant(c.opcode, c.cop, c.c), {}, {c.field}); }), "") << c.what;
  }
  // The field as the value: its byte, bit, width and signedness.
  const attrib_t& got = run(2255, withConstant(I_cop8A, B_OR, 1), {}, {oneBit(at(s, 2), 3, true)});
  EXPECT_EQ(got.LOC.sym, s);
  EXPECT_EQ(got.LOC.offset, 2);
  EXPECT_EQ(got.BITF.bit_offset, 3);
  EXPECT_EQ(got.BITF.bit_size, 1);
  EXPECT_EQ(got.BITF.is_signed, 1u);
}

// Labelled over a real frame address: the bit-by-bit rules 2164 and 2165
// cost 1 + log2(c), so they win where c is no power of two or a small one.
class ArithAssign8Labels : public ArithAssign8 {
 protected:
  // x op= c as a statement, x an automatic byte at the frame offset.
  Lines statement(uint32_t cop, uint32_t c, int32_t offset) {
    sym_t* s = sym("a");
    s->frame_offset = offset;
    pcodell_t* address = node(I_IDSTK);
    address->data.expr.sym = s;
    pcodell_t* p = tree(node(I_cop8A, node(I_IND8RAM16, address), constantLeaf(I_CNST8, c)));
    p->data.expr.cop = cop;
    chosen_ = p;
    return render(select(p));
  }
  pcodell_t* chosen_ = nullptr;
};

TEST_F(ArithAssign8Labels, FrameConstantsPickTheirRuleByCost) {
  const struct {
    uint32_t cop, c;
    int32_t offset;
    int nt, rule;
    Lines code;
  } cases[] = {
      // At offset 0 both results derive a statement at once: v8stk first.
      {B_AND, 0, 0, v8stk_NT, 2164,
       {"movlw 0", "bcf PLUSW2, 0, 0", "bcf PLUSW2, 1, 0", "bcf PLUSW2, 2, 0", "bcf PLUSW2, 3, 0",
        "bcf PLUSW2, 4, 0", "bcf PLUSW2, 5, 0", "bcf PLUSW2, 6, 0", "bcf PLUSW2, 7, 0"}},
      {B_OR, 0x80, 0, v8stk0_NT, 2225, {"bsf INDF2, 7, 0"}},
      {B_OR, 1, 3, v8stk_NT, 2165, {"movlw 3", "bsf PLUSW2, 0, 0"}},
      {B_OR, 4, 3, v8stk_NT, 2239, {"movlw 3", "bsf PLUSW2, 2, 0"}},
      {B_OR, 0, 3, v8stk_NT, 2165, {"movlw 3"}},
      {B_ADD, 0, 3, v8stk_NT, 2245, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(statement(c.cop, c.c, c.offset), c.code) << c.c;
    EXPECT_EQ(_rule(chosen_->state, c.nt), c.rule) << c.c;
  }
}

// Unsigned divisors from 0xC0 up are no negative powers of two: the shift
// and negate rules never apply to them, and the library rules do.
TEST_F(ArithAssign8Labels, UnsignedDivisorsFrom0xC0GoToTheLibrary) {
  sym_t* s = sym("x");
  for (uint32_t c = 0xC0; c <= 0xFF; ++c) {
    pcodell_t* address = node(I_IDRAM16);
    address->data.expr.sym = s;
    pcodell_t* p = tree(node(I_DIV8AU, node(I_IND8RAM16, address), constantLeaf(I_CNST8, c)));
    _label(p);
    EXPECT_NE(_rule(p->state, v8ram16_NT), 2503) << c;
    EXPECT_LT(p->state->cost[v8ram16_NT], 10000) << c;
  }
}

}  // namespace

// The 24- and 32-bit x *= y, x /= y and x %= y: the worked examples as
// element lists on records set by hand, and the derivations that the costs
// of the rules for one exact constant choose.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class MulDivAssignLong : public Rules {
 protected:
  // The operator over an indirection and a value, or the constant c.
  pcodell_t* op(int32_t opcode) { return tree(node(opcode, node(I_IND32RAM16, node(I_NOP)), node(I_NOP))); }
  pcodell_t* withConstant(int32_t opcode, uint32_t c) {
    return tree(node(opcode, node(I_IND32RAM16, node(I_NOP)), constantLeaf(I_CNST32, c)));
  }
  const attrib_t& runOn(int rule, pcodell_t* p, const attrib_t& self, const std::vector<attrib_t>& leaves) {
    return leaves.size() == 1 ? run(rule, p, self, {leaves[0]}) : run(rule, p, self, {leaves[0], leaves[1]});
  }
};

using Lines = std::vector<std::string>;

struct Golden {
  const char* what;
  int rule;
  pcodell_t* p;
  attrib_t self;
  std::vector<attrib_t> leaves;
  std::vector<std::string> code;
};

// The dividend, the library call and the write-back of a 24-bit object
// in data memory.
Lines libraryOn(const char* routine, const char* result) {
  const std::string r = result;
  return {"movff x, AARGB2",
          "movff x+1, AARGB2+1",
          "movff x+2, AARGB2+2",
          std::string("call ") + routine + ", 0",
          std::string("word2 ") + routine,
          "movff " + r + ", x",
          "movff " + r + "+1, x+1",
          "movff " + r + "+2, x+2"};
}

Lines concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The negation of a 24-bit remainder.
const Lines kNegateRemainder = {"comf REMB2, 1, 0",  "comf REMB2+1, 1, 0",     "comf REMB2+2, 1, 0",
                                "incf REMB2, 1, 0",  "movlw 0",                "addwfc REMB2+1, 1, 0",
                                "addwfc REMB2+2, 1, 0"};

TEST_F(MulDivAssignLong, Division) {
  sym_t* x = sym("x");
  const Golden cases[] = {
      // MOVFF reaches every bank: no bank selection.
      {"signed x /= y, 24-bit banked, y in BARG", 2827, op(I_DIV24AS), {}, {at(x), labelled("ycode")},
       concat({"ycode:"}, libraryOn("FXD2424S", "AARGB2"))},
      {"unsigned x /= 2, 24-bit in the access bank", 2842, withConstant(I_DIV24AU, 2), {}, {at(x), integer(2)},
       {"bcf STATUS, 0, 0", "rrcf x+2, 1, 0", "rrcf x+1, 1, 0", "rrcf x, 1, 0"}},
      // FSR0 stays on the first byte.
      {"unsigned x /= 2, 24-bit through FSR0", 2850, withConstant(I_DIV24AU, 2), {}, {labelled("pcode"), integer(2)},
       {"pcode:", "bcf STATUS, 0, 0", "movlw 2", "rrcf PLUSW0, 1, 0", "movlw 1", "rrcf PLUSW0, 1, 0",
        "rrcf INDF0, 1, 0"}},
      {"x /= 0 emits nothing", 2845, withConstant(I_DIV24AU, 0), {}, {labelled("xcode", at(x)), integer(0)},
       {"xcode:"}},
      {"unsigned long x /= 256, banked", 3025, withConstant(I_DIV32AU, 256), {}, {at(x)},
       {"movff x+1, x", "movff x+2, x+1", "movff x+3, x+2", "movlb high(x+3)", "clrf x+3, 1"}},
      // The byte moves would make -257 / 256 of -2: the signed twin divides
      // through the library.
      {"signed long x /= 256, banked", 3026, withConstant(I_DIV32AS, 256), {}, {at(x)},
       {"clrf BARGB3, 0", "movlw 1", "movwf BARGB3+1, 0", "clrf BARGB3+2, 0", "clrf BARGB3+3, 0", "movff x, AARGB3",
        "movff x+1, AARGB3+1", "movff x+2, AARGB3+2", "movff x+3, AARGB3+3", "call FXD3232S, 0", "word2 FXD3232S",
        "movff AARGB3, x", "movff AARGB3+1, x+1", "movff AARGB3+2, x+2", "movff AARGB3+3, x+3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.self, c.leaves).ilist), c.code) << c.what;
  // The register result names the quotient.
  EXPECT_EQ(runOn(2828, op(I_DIV24AS), {}, {at(x), labelled("ycode")}).LOC.sym, AARGB2sym);
}

TEST_F(MulDivAssignLong, Multiplication) {
  sym_t* x = sym("x");
  const Golden cases[] = {
      // The frame operand first, then the target through FSR0, written back
      // from the top so that FSR0 ends on the first byte.
      {"*p *= f, 24-bit, f at frame offset 3", 2796, op(I_MUL24AS), {}, {labelled("pcode"), at(nullptr, 3)},
       {"pcode:", "movlw 3", "movff PLUSW2, BARGB2", "movlw 4", "movff PLUSW2, BARGB2+1", "movlw 5",
        "movff PLUSW2, BARGB2+2", "movff POSTINC0, AARGB2", "movff POSTINC0, AARGB2+1", "movff INDF0, AARGB2+2",
        "call FXM2424U, 0", "word2 FXM2424U", "movff AARGB5+2, POSTDEC0", "movff AARGB5+1, POSTDEC0",
        "movff AARGB5, INDF0"}},
      {"x *= 10, 24-bit in the access bank", 2788, withConstant(I_MUL24AS, 10), {}, {at(x), integer(10)},
       concat({"movlw 10", "movwf BARGB2, 0", "clrf BARGB2+1, 0", "clrf BARGB2+2, 0"}, libraryOn("FXM2424U", "AARGB5"))},
      {"signed long x *= -1, banked", 2970, withConstant(I_MUL32AS, 0xFFFFFFFF), {}, {at(x)},
       {"movlb high(x)", "negf x, 1", "comf x+1, 1, 1", "comf x+2, 1, 1", "comf x+3, 1, 1", "movlw 0",
        "addwfc x+1, 1, 1", "addwfc x+2, 1, 1", "addwfc x+3, 1, 1"}},
      {"unsigned long x *= 256, banked", 2991, withConstant(I_MUL32AU, 256), {}, {at(x)},
       {"movff x+2, x+3", "movff x+1, x+2", "movff x, x+1", "movlb high(x)", "clrf x, 1"}},
      {"x *= 1 emits nothing", 2788, withConstant(I_MUL24AU, 1), {}, {labelled("xcode", at(x)), integer(1)},
       {"xcode:"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.self, c.leaves).ilist), c.code) << c.what;
  // The product's register result names the whole product.
  EXPECT_EQ(runOn(2785, op(I_MUL24AS), {}, {at(x), labelled("ycode")}).LOC.sym, AARGB5sym);
}

TEST_F(MulDivAssignLong, Remainder) {
  sym_t* x = sym("x");
  sym_t* s = sym("s");
  sym_t* r = sym("r");
  const Golden cases[] = {
      // The divisor's top byte kept in TABLAT tells after the call whether
      // the remainder is negated.
      {"signed *p %= s, 24-bit", 2862, op(I_MOD24AS), {}, {labelled("pcode"), labelled("scode", at(s))},
       concat(concat({"scode:", "pcode:", "movff s, BARGB2", "movff s+1, BARGB2+1", "movff s+2, BARGB2+2",
                  "movff POSTINC0, AARGB2", "movff POSTINC0, AARGB2+1", "movff INDF0, AARGB2+2",
                  "movff BARGB2+2, TABLAT", "call FXD2424S, 0", "word2 FXD2424S", "btfbc TABLAT, 7, 0, 8"},
                 kNegateRemainder),
            {"movff REMB2+2, POSTDEC0", "movff REMB2+1, POSTDEC0", "movff REMB2, INDF0"})},
      {"unsigned *p %= 256, 24-bit statement", 2888, withConstant(I_MOD24AU, 256), {},
       {labelled("pcode"), integer(256)}, {"pcode:", "movf POSTINC0, 1, 0", "clrf POSTINC0, 0", "clrf POSTINC0, 0"}},
      {"unsigned *p %= 65536, 24-bit statement", 2888, withConstant(I_MOD24AU, 65536), {},
       {labelled("pcode"), integer(65536)},
       {"pcode:", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "clrf POSTINC0, 0"}},
      {"unsigned *p %= 1 << 24, 24-bit statement", 2888, withConstant(I_MOD24AU, 1 << 24), {},
       {labelled("pcode"), integer(1 << 24)}, {"pcode:"}},
      {"x %= 10, signed 24-bit", 2858, withConstant(I_MOD24AS, 10), {}, {at(x), integer(10)},
       concat({"movlw 10", "movwf BARGB2, 0", "clrf BARGB2+1, 0", "clrf BARGB2+2, 0"}, libraryOn("FXD2424S", "REMB2"))},
      // A negative constant divisor negates without a test.
      {"x %= -10, signed 24-bit", 2858, withConstant(I_MOD24AS, -10), {}, {at(x), integer(-10)},
       concat(concat({"movlw 246", "movwf BARGB2, 0", "setf BARGB2+1, 0", "setf BARGB2+2, 0", "movff x, AARGB2",
                  "movff x+1, AARGB2+1", "movff x+2, AARGB2+2", "call FXD2424S, 0", "word2 FXD2424S"},
                 kNegateRemainder),
            {"movff REMB2, x", "movff REMB2+1, x+1", "movff REMB2+2, x+2"})},
      // The remainder's copy goes to the place handed down.
      {"(*p %= 16) into r, unsigned 24-bit", 2887, withConstant(I_MOD24AU, 16), at(r),
       {labelled("pcode"), integer(16)},
       {"pcode:", "movlw 15", "andwf INDF0, 1, 0", "movff POSTINC0, r", "clrf POSTINC0, 0", "movlb high(r)",
        "clrf r+1, 1", "clrf POSTINC0, 0", "movlb high(r)", "clrf r+2, 1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.self, c.leaves).ilist), c.code) << c.what;
  EXPECT_EQ(runOn(2857, op(I_MOD24AS), {}, {at(x), labelled("ycode")}).LOC.sym, REMB2sym);
}

// Labelled over real addresses: the rules for one exact constant win by
// their cost where they apply, and lose where they do not.
TEST_F(MulDivAssignLong, ExactConstantsTakeTheirRules) {
  const struct {
    int32_t opcode;
    uint32_t c;
    int rule;
  } cases[] = {
      {I_DIV32AU, 256, 3025}, {I_DIV32AS, 256, 3008},        {I_MUL32AU, 256, 2991},
      {I_MUL32AS, 256, 2971}, {I_MUL32AS, 0xFFFFFFFF, 2970}, {I_MUL32AU, 0xFFFFFFFF, 2992},
      {I_DIV32AU, 65792, 3024},
  };
  for (const auto& c : cases) {
    pcodell_t* p =
        tree(node(c.opcode, node(I_IND32RAM16, addressLeaf(I_IDRAM16, sym("x"))), constantLeaf(I_CNST32, c.c)));
    _label(p);
    EXPECT_EQ(_rule(p->state, v32ram16_NT), c.rule) << c.opcode << " " << c.c;
  }
}

}  // namespace

// The 8-bit arithmetic rules: their worked examples as element lists on
// records set by hand, and the derivations that the rules' costs choose.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class Arith8 : public Rules {
 protected:
  // An operator over kids whose codes are marked: a leaf's code is one
  // label element named after the leaf, so the order of the leaves' lists
  // shows in the listing.
  static attrib_t leaf(const char* code, attrib_t record = {}) {
    record.ilist = objLabel(sym(code), 1, "t.c");
    return record;
  }
  static attrib_t frame(int32_t offset, const char* code) { return leaf(code, at(nullptr, offset)); }
  static attrib_t constant(int32_t value, const char* code) {
    attrib_t a = leaf(code);
    a.ICNST.value = value;
    return a;
  }
  // The operator with an I_CNST8 kid of value c on the right (or the left).
  pcodell_t* withConstant(int32_t opcode, uint32_t c, bool constantLeft = false) {
    pcodell_t* k = node(I_CNST8);
    k->data.expr.cnst.value.value.set_int32(static_cast<int32_t>(c));
    return tree(constantLeft ? node(opcode, k, node(I_NOP)) : node(opcode, node(I_NOP), k));
  }
  pcodell_t* cop(uint32_t which, pcodell_t* p) {
    p->data.expr.cop = which;
    return p;
  }
  pcodell_t* plain(int32_t opcode) { return tree(node(opcode, node(I_NOP), node(I_NOP))); }
  // The rule's passes over one or two leaves.
  const attrib_t& runOn(int rule, pcodell_t* p, const attrib_t& self, const std::vector<attrib_t>& leaves) {
    return leaves.size() == 1 ? run(rule, p, self, {leaves[0]}) : run(rule, p, self, {leaves[0], leaves[1]});
  }
};

TEST_F(Arith8, WorkedExamplesOfAdditionLogicAndSubtraction) {
  sym_t* x = sym("x");
  const struct {
    const char* what;
    int rule;
    pcodell_t* p;
    std::vector<attrib_t> leaves;
    Lines code;
  } cases[] = {
      {"x + 1, x in the access bank", 663, cop(B_ADD, withConstant(I_cop8, 1)), {leaf("xcode", at(x))},
       {"xcode:", "incf x, 0, 0"}},
      {"x + 1, x at frame offset 5", 669, cop(B_ADD, withConstant(I_cop8, 1)), {frame(5, "xcode")},
       {"xcode:", "movlw 5", "incf PLUSW2, 0, 0"}},
      {"x ^ 0xff, x in program memory", 645, cop(B_XOR, withConstant(I_cop8, 0xFF)), {leaf("xcode")},
       {"xcode:", "tblrd", "comf TABLAT, 0, 0"}},
      // a in W, b in the access bank: b's code first.
      {"a - b, a in W", 703, plain(I_SUB8), {leaf("acode"), leaf("bcode", at(sym("b")))},
       {"bcode:", "acode:", "bsf STATUS, 0, 0", "subfwb b, 0, 0"}},
      {"a - b, b in W", 704, plain(I_SUB8), {leaf("acode", at(sym("a"))), leaf("bcode")},
       {"acode:", "bcode:", "subwf a, 0, 0"}},
      {"a - 5, a in W", 711, plain(I_SUB8), {leaf("acode"), constant(5, "five")},
       {"five:", "acode:", "addlw 251"}},
      {"0xff - x, x in program memory", 732, withConstant(I_SUB8, 0xFF, true), {leaf("xcode")},
       {"xcode:", "tblrd", "incf TABLAT, 0, 0", "negf WREG, 0"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = runOn(c.rule, c.p, {}, c.leaves);
    EXPECT_EQ(render(got.ilist), c.code) << c.what;
  }
}

TEST_F(Arith8, WorkedExamplesOfMultiplicationAndDivision) {
  sym_t* v = sym("v");
  sym_t* d = sym("d");
  const struct {
    const char* what;
    int rule;
    pcodell_t* p;
    attrib_t self;
    std::vector<attrib_t> leaves;
    Lines code;
  } cases[] = {
      // The frame byte waits on the software stack while w is computed.
      {"w * f, f at frame offset 5", 753, plain(I_MUL8S), {}, {leaf("wcode"), frame(5, "fcode")},
       {"fcode:", "movlw 5", "movff PLUSW2, POSTINC1", "wcode:", "movf POSTDEC1, 1, 0", "mulwf INDF1, 0"}},
      {"v * -1 into d, both banked", 771, withConstant(I_MUL8S, 0xFF), at(d, 2), {leaf("vcode", at(v, 1))},
       {"vcode:", "movff v+1, d+2", "movlb high(d+2)", "negf d+2, 1"}},
      {"v * -1 into d, both in the access bank", 772, withConstant(I_MUL8S, 0xFF), at(d, 2),
       {leaf("vcode", at(v, 1))}, {"vcode:", "movff v+1, d+2", "negf d+2, 0"}},
      {"unsigned w / 8", 878, withConstant(I_DIV8U, 8), {}, {leaf("wcode")},
       {"wcode:", "andlw 248", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0"}},
      {"unsigned w / 128", 882, withConstant(I_DIV8U, 128), {}, {leaf("wcode")},
       {"wcode:", "andlw 128", "rlncf WREG, 1, 0"}},
      {"signed a % -3, a in AARGB0", 897, withConstant(I_MOD8S, 0xFD), {}, {leaf("acode", at(AARGB0sym))},
       {"acode:", "movlw 253", "movwf BARGB0, 0", "call FXD0808S, 0", "word2 FXD0808S", "negf REMB0, 0"}},
      // The divisor's sign is read again where it lies, after the call.
      {"signed v % f, f at frame offset 3", 889, plain(I_MOD8S), {},
       {leaf("vcode", at(AARGB0sym)), frame(3, "fcode")},
       {"fcode:", "vcode:", "movlw 3", "movff PLUSW2, BARGB0", "call FXD0808S, 0", "word2 FXD0808S", "movlw 3",
        "btfbc PLUSW2, 7, 0, 2", "negf REMB0, 0"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = runOn(c.rule, c.p, c.self, c.leaves);
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
}

TEST_F(Arith8, WorkedExampleOfAPostIncrementAtAFrameOffset) {
  // x++ with x at frame offset 4, its old value used: W and PRODL hold it.
  const attrib_t& got = run(920, tree(node(I_PSTINC8RAM, node(I_IND8RAM16))), {}, {frame(4, "xcode")});
  EXPECT_EQ(render(got.ilist),
            (Lines{"xcode:", "movlw 4", "movff PLUSW2, PRODL", "incf PLUSW2, 1, 0", "movf PRODL, 0, 0"}));
}

// A rule chosen at its penalty stops the compilation with message 100; the
// rules that restate their guard as an assertion quote that text.
TEST_F(Arith8, ARestatedGuardQuotesItsAssertion) {
  const struct {
    int rule;
    pcodell_t* p;
    const char* text;
  } cases[] = {
      {720, withConstant(I_SUB8, 0xFE, true), "LEFT_CHILD(p)->data.expr.cnst.value.value.int8 == 0xff"},
      {799, withConstant(I_MUL8S, 3), "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == 2"},
      {848, withConstant(I_MUL8U, 1, true), "LEFT_CHILD(p)->data.expr.cnst.value.value.int8 == 0"},
  };
  for (const auto& c : cases) {
    const std::string out = output([&] { run(c.rule, c.p, {}, {leaf("xcode")}); });
    EXPECT_THAT(out, ::testing::HasSubstr("Fatal [100]")) << c.rule;
    EXPECT_THAT(out, ::testing::HasSubstr(c.text)) << c.rule;
    EXPECT_THAT(out, ::testing::HasSubstr("gendurn-arithmetic8.binc")) << c.rule;
  }
}

// The labeller of an operator over a leaf that derives nt at cost (and its
// closure) and an I_CNST8 of value c on the right or the left.
class Arith8Labels : public Arith8 {
 protected:
  pcodell_t* labelled(int32_t opcode, uint32_t which, int nt, int cost, void (*closure)(pcodell_t*, int),
                      uint32_t c, void (*labeller)(pcodell_t*), bool constantLeft = false) {
    pcodell_t* p = cop(which, withConstant(opcode, c, constantLeft));
    pcodell_t*& kid = constantLeft ? p->RIGHT_CHILD : p->LEFT_CHILD;
    pcodell_t* standIn = kid;
    _label(p);
    kid = valueLeaf(nt, cost, closure);
    pcodellFreeTree(standIn);
    labeller(p);
    return p;
  }
};

// MULLW comes first among the rules of a product with a constant and
// records W's cost plus 2 through PRODL; only the factors 0 and 2 have a
// sequence on W that is cheaper. The mask-and-rotate rules never win.
TEST_F(Arith8Labels, AProductOfWAndAConstantIsMullwButForTheFactors0And2) {
  const int kW = 3;
  const struct {
    int32_t opcode;
    uint32_t c;
    bool left;
    int rule;  // the derivation of wreg_Z
    int cost;
  } cases[] = {
      {I_MUL8S, 0, false, 803, kW + 1},  {I_MUL8S, 0, true, 804, kW + 1},  {I_MUL8S, 2, false, 799, kW + 1},
      {I_MUL8S, 2, true, 800, kW + 1},   {I_MUL8U, 0, false, 847, kW + 1}, {I_MUL8U, 2, true, 844, kW + 1},
      // wreg_Z: s8ram8 over s8ram8: prodl over MULLW.
      {I_MUL8S, 4, false, 132, kW + 2},  {I_MUL8S, 8, true, 132, kW + 2},  {I_MUL8S, 16, false, 132, kW + 2},
      {I_MUL8S, 128, false, 132, kW + 2}, {I_MUL8S, 0xFE, false, 132, kW + 2}, {I_MUL8S, 3, false, 132, kW + 2},
      {I_MUL8U, 4, false, 132, kW + 2},  {I_MUL8U, 64, true, 132, kW + 2}, {I_MUL8U, 128, false, 132, kW + 2},
  };
  for (const auto& c : cases) {
    void (*labeller)(pcodell_t*) = c.opcode == I_MUL8S ? _label_I_MUL8S : _label_I_MUL8U;
    pcodell_t* p = labelled(c.opcode, 0, wreg_NT, kW, nullptr, c.c, labeller, c.left);
    EXPECT_EQ(_rule(p->state, wreg_Z_NT), c.rule) << c.c;
    EXPECT_EQ(p->state->cost[wreg_Z_NT], c.cost) << c.c;
  }
}

// Where a constant rule applies it is the derivation: x + 1 is one INCF,
// not a load and an ADDLW.
TEST_F(Arith8Labels, TheConstantRulesWinWhereTheyApply) {
  const struct {
    int32_t opcode;
    uint32_t which;
    int nt;  // the leaf's, at cost 0
    void (*closure)(pcodell_t*, int);
    uint32_t c;
    bool left;
    void (*labeller)(pcodell_t*);
    int goal, rule;
  } cases[] = {
      {I_cop8, B_ADD, v8ram8_NT, _closure_v8ram8, 1, false, _label_I_cop8, wreg_Z_NT, 663},
      {I_cop8, B_ADD, v8ram8_NT, _closure_v8ram8, 1, true, _label_I_cop8, wreg_Z_NT, 664},
      {I_cop8, B_ADD, v8ram16_NT, nullptr, 0xFF, false, _label_I_cop8, wreg_Z_NT, 679},
      {I_cop8, B_XOR, rv8tblptr_NT, nullptr, 0xFF, false, _label_I_cop8, wreg_Z_NT, 645},
      {I_cop8, B_AND, v8stk_NT, nullptr, 0xFF, false, _label_I_cop8, v8stk_NT, 611},
      {I_SUB8, 0, v8stk_NT, nullptr, 1, false, _label_I_SUB8, wreg_Z_NT, 716},
      {I_SUB8, 0, v8ram8_NT, _closure_v8ram8, 0xFF, true, _label_I_SUB8, wreg_Z_NT, 722},
      {I_MUL8U, 0, rv8fsr0_NT, nullptr, 1, true, _label_I_MUL8U, rv8fsr0_NT, 824},
      {I_DIV8S, 0, wreg_NT, nullptr, 0xFF, false, _label_I_DIV8S, wreg_Z_NT, 862},
      {I_DIV8U, 0, wreg_NT, nullptr, 8, false, _label_I_DIV8U, wreg_Z_NT, 878},
      {I_DIV8U, 0, wreg_NT, nullptr, 16, false, _label_I_DIV8U, wreg_NT, 879},
      {I_MOD8U, 0, wreg_NT, nullptr, 8, false, _label_I_MOD8U, wreg_Z_NT, 912},
      {I_MOD8S, 0, rv8tblptr_NT, nullptr, 0xFF, false, _label_I_MOD8S, icnst_NT, 901},
  };
  for (const auto& c : cases) {
    pcodell_t* p = labelled(c.opcode, c.which, c.nt, 0, c.closure, c.c, c.labeller, c.left);
    EXPECT_EQ(_rule(p->state, c.goal), c.rule) << c.rule;
  }
}

// A failed guard puts 10000 in place of the rule's cost, and of equal costs
// the lower rule number stays: x + 5 has no identity rule to offer for a
// byte in program memory but the penalised ones, the first of which, 615
// (and 0xff), is kept; x + 0 takes 701 at the leaf's own cost.
TEST_F(Arith8Labels, APenaltyReplacesTheCostAndTheLowerNumberWinsATie) {
  pcodell_t* p = labelled(I_cop8, B_ADD, rv8tblptr_NT, 3, nullptr, 5, _label_I_cop8);
  EXPECT_EQ(p->state->cost[rv8tblptr_NT], 10003);
  EXPECT_EQ(_rule(p->state, rv8tblptr_NT), 615);
  p = labelled(I_cop8, B_ADD, rv8tblptr_NT, 3, nullptr, 0, _label_I_cop8);
  EXPECT_EQ(p->state->cost[rv8tblptr_NT], 3);
  EXPECT_EQ(_rule(p->state, rv8tblptr_NT), 701);
  // x | 0 with x in the access bank reaches 621 through v8ram16; 623
  // repeats it at the same cost and is never recorded.
  p = labelled(I_cop8, B_OR, v8ram8_NT, 0, _closure_v8ram8, 0, _label_I_cop8);
  EXPECT_EQ(_rule(p->state, v8ram16_NT), 621);
  p = labelled(I_cop8, B_OR, v8ram8_NT, 0, _closure_v8ram8, 0, _label_I_cop8, true);
  EXPECT_EQ(_rule(p->state, v8ram16_NT), 622);
}

// A result whose own instruction set Z is a condition as it stands, with no
// test instruction: --x with x banked is the DECF alone (951, then 590),
// and w ^ y with y in the access bank the XORWF (592, then 589).
TEST_F(Arith8Labels, AResultThatSetZIsTestedWithoutAnotherInstruction) {
  pcodell_t* x = over(I_IND8RAM16, valueLeaf(pram16_NT, 0), _label_I_IND8RAM16);
  pcodell_t* predec = over(I_PREDEC8RAM, x, _label_I_PREDEC8RAM);
  EXPECT_EQ(_rule(predec->state, stmt_Z_NT), 951);
  pcodell_t* test = over(I_TST8, predec, _label_I_TST8);
  EXPECT_EQ(_rule(test->state, bnzero_NT), 590);
  EXPECT_EQ(test->state->cost[bnzero_NT], 2);
  // Each operator is a tree of its own that the fixture frees.
  test->LEFT_CHILD = predec->LEFT_CHILD = nullptr;

  x = cop(B_XOR, plain(I_cop8));
  pcodell_t* standIns[] = {x->LEFT_CHILD, x->RIGHT_CHILD};
  _label(x);
  x->LEFT_CHILD = valueLeaf(v8ram8_NT, 0, _closure_v8ram8);
  x->RIGHT_CHILD = valueLeaf(wreg_NT, 0);
  for (pcodell_t* standIn : standIns) pcodellFreeTree(standIn);
  _label_I_cop8(x);
  test = over(I_TST8, x, _label_I_TST8);
  EXPECT_EQ(_rule(x->state, wreg_Z_NT), 592);
  EXPECT_EQ(_rule(test->state, bnzero_NT), 589);
  EXPECT_EQ(test->state->cost[bnzero_NT], 1);
  test->LEFT_CHILD = nullptr;
}

}  // namespace

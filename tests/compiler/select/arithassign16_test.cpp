// The 16-bit compound assignments: the worked examples as element lists on
// records set by hand, and the derivations that the costs of the rules
// for one exact constant choose.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class ArithAssign16 : public Rules {
 protected:
  // The operator over an indirection and a value, or a constant c.
  pcodell_t* op(int32_t opcode, uint32_t cop = B_ADD) {
    // The left child is the 16-bit object reached through an indirection and the right child is
    // the operand; cop is set after building because I_cop16A serves +=, &=, |= and ^= alike. The
    // cases pass B_ADD, B_AND, B_OR or B_XOR to choose among them, and other opcodes just keep the
    // default.
    pcodell_t* p = tree(node(opcode, node(I_IND16RAM16, node(I_NOP)), node(I_NOP)));
    p->data.expr.cop = cop;
    return p;
  }
  // The constant leaf gets c as the caller gives it, so callers pass the 16-bit value themselves.
  // For example, the x += 0x10001 case builds the tree with 1 while its leaf attribute stays
  // integer(0x10001), and the expected listing is that of x += 1.
  pcodell_t* withConstant(int32_t opcode, uint32_t cop, uint32_t c) {
    pcodell_t* p = tree(node(opcode, node(I_IND16RAM16, node(I_NOP)), constantLeaf(I_CNST16, c)));
    p->data.expr.cop = cop;
    return p;
  }
  // Only one or two leaf attributes are expected. With one, only the target's attribute reaches
  // the rule, as in the /= 256 and *= 4 cases.
  const attrib_t& runOn(int rule, pcodell_t* p, const std::vector<attrib_t>& leaves) {
    return leaves.size() == 1 ? run(rule, p, {}, {leaves[0]}) : run(rule, p, {}, {leaves[0], leaves[1]});
  }
};

// Each example names the rule to run directly rather than letting labelling choose it, and lists
// the instruction lines that rule must emit, labels included.
struct Golden {
  const char* what;
  int rule;
  pcodell_t* p;
  std::vector<attrib_t> leaves;
  std::vector<std::string> code;
};

// In x += 0x0100 the low byte gains 0 and can produce no carry, so only the high byte is
// incremented. In x |= 0x8000 one bsf on bit 7 of the high byte suffices. With x &= -1 nothing
// changes, and only the target's own code is left.
TEST_F(ArithAssign16, AddLogicAndSubtraction) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const Golden cases[] = {
      // The operand's bank is selected again before its high byte.
      {"x += y, both banked", 2609, op(I_cop16A, B_ADD), {at(x), labelled("ycode", at(y))},
       {"ycode:", "movlb high(y)", "movf y, 0, 1", "movlb high(x)", "addwf x, 1, 1", "movlb high(y)", "movf y+1, 0, 1",
        "movlb high(x)", "addwfc x+1, 1, 1"}},
      {"x -= y, both banked", 2628, op(I_SUB16A), {at(x), labelled("ycode", at(y))},
       {"ycode:", "movlb high(y)", "movf y, 0, 1", "movlb high(x)", "subwf x, 1, 1", "movlb high(y)", "movf y+1, 0, 1",
        "movlb high(x)", "subwfb x+1, 1, 1"}},
      {"x += 1", 2607, withConstant(I_cop16A, B_ADD, 1), {at(x), integer(1)},
       {"incf x, 1, 0", "movlw 0", "addwfc x+1, 1, 0"}},
      {"x -= 1", 2626, withConstant(I_SUB16A, B_ADD, 1), {at(x), integer(1)},
       {"decf x, 1, 0", "movlw 0", "subwfb x+1, 1, 0"}},
      {"x += 0x0100: the low byte skipped", 2607, withConstant(I_cop16A, B_ADD, 0x100), {at(x), integer(0x100)},
       {"incf x+1, 1, 0"}},
      {"x += 0x01FF", 2607, withConstant(I_cop16A, B_ADD, 0x1FF), {at(x), integer(0x1FF)},
       {"movlw 255", "addwf x, 1, 0", "movlw 1", "addwfc x+1, 1, 0"}},
      {"x |= 0x8000, x banked", 2613, withConstant(I_cop16A, B_OR, 0x8000), {at(x), integer(0x8000)},
       {"movlb high(x)", "bsf x+1, 7, 1"}},
      // Only the low 16 bits of the constant count.
      {"x += 0x10001", 2607, withConstant(I_cop16A, B_ADD, 1), {at(x), integer(0x10001)},
       {"incf x, 1, 0", "movlw 0", "addwfc x+1, 1, 0"}},
      {"x &= -1", 2613, withConstant(I_cop16A, B_AND, 0xFFFF), {labelled("xcode", at(x)), integer(-1)}, {"xcode:"}},
      // FSR0 ends on the low byte.
      {"*p |= 0x0100", 2616, withConstant(I_cop16A, B_OR, 0x100), {labelled("pcode"), integer(0x100)},
       {"pcode:", "movf POSTINC0, 1, 0", "bsf POSTDEC0, 0, 0"}},
      {"x += 0x0100 in program memory", 2620, withConstant(I_cop16A, B_ADD, 0x100), {labelled("tcode"), integer(0x100)},
       {"tcode:", "tblrdpostinc", "tblrd", "incf TABLAT, 1, 0", "tblwtpostdec"}},
      // A pointer operand is stepped past; the target's code runs first.
      {"x ^= *q", 2605, op(I_cop16A, B_XOR), {labelled("xcode", at(x)), labelled("qcode")},
       {"xcode:", "qcode:", "movf POSTINC0, 0, 0", "xorwf x, 1, 0", "movf POSTINC0, 0, 0", "xorwf x+1, 1, 0"}},
  };
  // The case's description is printed on failure, so a mismatch names the example.
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.leaves).ilist), c.code) << c.what;
}

// An operand at frame offset 3 is read with movlw 3 and PLUSW2, low byte then high byte at offset
// 4. At offset 0 POSTINC2 then POSTDEC2 leaves FSR2 where it began. The w listings treat w's high
// byte as zero: += adds only the carry into f's high byte, &= clears it, and |= and ^= leave it
// alone.
TEST_F(ArithAssign16, OwnSequencesOnTheFrame) {
  sym_t* x = sym("x");
  const Golden cases[] = {
      {"x += f, f at frame offset 3", 2603, op(I_cop16A, B_ADD), {at(x), at(nullptr, 3)},
       {"movlw 3", "movf PLUSW2, 0, 0", "addwf x, 1, 0", "movlw 4", "movf PLUSW2, 0, 0", "addwfc x+1, 1, 0"}},
      {"x &= f, f at frame offset 0", 2604, op(I_cop16A, B_AND), {at(x), at(nullptr, 0)},
       {"movf POSTINC2, 0, 0", "andwf x, 1, 0", "movf POSTDEC2, 0, 0", "andwf x+1, 1, 0"}},
      {"f += w", 2617, op(I_cop16A, B_ADD), {at(nullptr, 0), labelled("wcode")},
       {"wcode:", "addwf POSTINC2, 1, 0", "movlw 0", "addwfc POSTDEC2, 1, 0"}},
      {"f &= w", 2617, op(I_cop16A, B_AND), {at(nullptr, 0), labelled("wcode")},
       {"wcode:", "andwf POSTINC2, 1, 0", "clrf POSTDEC2, 0"}},
      {"f |= w", 2617, op(I_cop16A, B_OR), {at(nullptr, 0), labelled("wcode")}, {"wcode:", "iorwf INDF2, 1, 0"}},
      {"f ^= w", 2617, op(I_cop16A, B_XOR), {at(nullptr, 0), labelled("wcode")}, {"wcode:", "xorwf INDF2, 1, 0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.leaves).ilist), c.code) << c.what;
}

// x *= 257 is x + (x << 8): the low byte added into the high byte, 0x0203 giving 0x0503. For 769 =
// 3 * 256 + 1, the low byte times 3 from PRODL is added to the high byte. For 0xFF00 the object is
// negated, then the low byte moves up and the low byte is cleared. Unsigned %= 0x0100 and %=
// 0x8000 only clear bits of the high byte.
TEST_F(ArithAssign16, MultiplicationDivisionAndRemainder) {
  sym_t* x = sym("x");
  const Golden cases[] = {
      // Every access to x is a MOVFF: no bank selection.
      {"signed x %= y, x banked, y in BARGB1", 2701, op(I_MOD16AS), {at(x), labelled("ycode")},
       {"ycode:", "movff x, AARGB1", "movff x+1, AARGB1+1", "movff BARGB1+1, TABLAT", "call FXD1616S, 0",
        "word2 FXD1616S", "btfbc TABLAT, 7, 0, 6", "comf REMB1, 1, 0", "comf REMB1+1, 1, 0", "incf REMB1, 1, 0",
        "movlw 0", "addwfc REMB1+1, 1, 0", "movff REMB1, x", "movff REMB1+1, x+1"}},
      {"unsigned x %= y, x banked, y in BARGB1", 2713, op(I_MOD16AU), {at(x), labelled("ycode")},
       {"ycode:", "movff x, AARGB1", "movff x+1, AARGB1+1", "call FXD1616U, 0", "word2 FXD1616U", "movff REMB1, x",
        "movff REMB1+1, x+1"}},
      {"x *= 257, x banked", 2650, withConstant(I_MUL16AS, B_ADD, 257), {at(x), integer(257)},
       {"movlb high(x)", "movf x, 0, 1", "addwf x+1, 1, 1"}},
      {"x *= 769, x banked", 2650, withConstant(I_MUL16AS, B_ADD, 769), {at(x), integer(769)},
       {"movlb high(x)", "movlw 3", "mulwf x, 1", "movf PRODL, 0, 0", "addwf x+1, 1, 1"}},
      {"x *= 0xFF00, x banked: a negation, then the byte moves up", 2666, withConstant(I_MUL16AU, B_ADD, 0xFF00),
       {at(x), integer(0xFF00)},
       {"movlb high(x)", "negf x, 1", "comf x+1, 1, 1", "movlw 0", "addwfc x+1, 1, 1", "movff x, x+1",
        "movlb high(x)", "clrf x, 1"}},
      {"unsigned x %= 0x0100", 2712, withConstant(I_MOD16AU, B_ADD, 0x100), {at(x), integer(0x100)},
       {"movlb high(x)", "clrf x+1, 0"}},
      {"unsigned x %= 0x8000", 2712, withConstant(I_MOD16AU, B_ADD, 0x8000), {at(x), integer(0x8000)},
       {"movlb high(x)", "bcf x+1, 7, 0"}},
      {"unsigned x /= 256, x banked", 2690, withConstant(I_DIV16AU, B_ADD, 256), {at(x)},
       {"movff x+1, x", "movlb high(x+1)", "clrf x+1, 1"}},
      {"signed x *= 4, x banked", 2649, withConstant(I_MUL16AS, B_ADD, 4), {at(x)},
       {"movlb high(x)", "bcf STATUS, 0, 0", "rlcf x, 1, 1", "rlcf x+1, 1, 1", "bcf STATUS, 0, 0", "rlcf x, 1, 1",
        "rlcf x+1, 1, 1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(runOn(c.rule, c.p, c.leaves).ilist), c.code) << c.what;
  // A register result has its partner's code and names the register.
  const attrib_t& product = runOn(2640, op(I_MUL16AS), {at(sym("n")), labelled("ycode")});
  EXPECT_EQ(listing(product.ilist), (Lines{"ycode:", "movff n, AARGB1", "movff n+1, AARGB1+1", "call FXM1616U, 0",
                                           "word2 FXM1616U", "movff AARGB3, n", "movff AARGB3+1, n+1"}));
  EXPECT_EQ(product.LOC.sym, AARGB3sym);
}

// Labelled over real addresses: the rules for one exact constant win by
// their cost where they apply.
class ArithAssign16Labels : public ArithAssign16 {
 protected:
  // Unlike op and withConstant, the target here is the address of x and _label runs, so each
  // rule's cost decides which one is chosen.
  pcodell_t* onBanked(int32_t opcode, uint32_t c) {
    pcodell_t* p = tree(node(opcode, node(I_IND16RAM16, addressLeaf(I_IDRAM16, sym("x"))), constantLeaf(I_CNST16, c)));
    _label(p);
    return p;
  }
};

// Each row pairs an opcode and a constant with the rule that must win. Division by 256 and by 512
// take different rules, and signed division by 256 takes a rule different from unsigned.
TEST_F(ArithAssign16Labels, ExactConstantsTakeTheirRules) {
  const struct {
    int32_t opcode;
    uint32_t c;
    int rule;
  } cases[] = {
      {I_MUL16AS, 2, 2648}, {I_MUL16AS, 4, 2649}, {I_MUL16AS, 8, 2650}, {I_MUL16AU, 2, 2666},
      {I_DIV16AU, 256, 2690}, {I_DIV16AU, 512, 2691}, {I_DIV16AS, 256, 2678},
  };
  // The rule chosen for the v16ram16 nonterminal of the root's state is compared, and the constant
  // is printed on failure.
  for (const auto& c : cases) EXPECT_EQ(_rule(onBanked(c.opcode, c.c)->state, v16ram16_NT), c.rule) << c.c;
}

}  // namespace

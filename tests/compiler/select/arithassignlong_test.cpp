// The 24- and 32-bit compound add, logic and subtraction: the worked
// examples as element lists on records set by hand, and the derivation
// that the costs choose for an operand in the access bank.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class ArithAssignLong : public Rules {
 protected:
  pcodell_t* op(int32_t opcode, uint32_t cop = B_ADD) {
    pcodell_t* p = tree(node(opcode, node(I_IND32RAM16, node(I_NOP)), node(I_NOP)));
    p->data.expr.cop = cop;
    return p;
  }
};

struct Golden {
  const char* what;
  int rule;
  pcodell_t* p;
  attrib_t self;
  std::vector<attrib_t> leaves;
  std::vector<std::string> code;
};

TEST_F(ArithAssignLong, WorkedExamples) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  sym_t* s = sym("s");
  sym_t* t = sym("t");
  const Golden cases[] = {
      // The destination's bank before every byte, the operand's byte's
      // before its load.
      {"x += y, 24-bit, both banked", 2730, op(I_cop24A), {}, {at(x), labelled("ycode", at(y))},
       {"ycode:", "movlb high(y)", "movf y, 0, 1", "movlb high(x)", "addwf x, 1, 1", "movlb high(y+1)",
        "movf y+1, 0, 1", "movlb high(x)", "addwfc x+1, 1, 1", "movlb high(y+2)", "movf y+2, 0, 1", "movlb high(x)",
        "addwfc x+2, 1, 1"}},
      {"x -= y, 24-bit, both banked", 2762, op(I_SUB24A), {}, {at(x), labelled("ycode", at(y))},
       {"ycode:", "movlb high(y)", "movf y, 0, 1", "movlb high(x)", "subwf x, 1, 1", "movlb high(y+1)",
        "movf y+1, 0, 1", "movlb high(x)", "subwfb x+1, 1, 1", "movlb high(y+2)", "movf y+2, 0, 1", "movlb high(x)",
        "subwfb x+2, 1, 1"}},
      {"x |= 0xFFUL << 16, 32-bit banked", 2911, op(I_cop32A, B_OR), {}, {at(x), integer(0xFF0000)},
       {"movlb high(x)", "setf x+2, 1"}},
      {"x &= ~(1UL << 20), 32-bit banked", 2911, op(I_cop32A, B_AND), {}, {at(x), integer(~(1 << 20))},
       {"movlb high(x)", "bcf x+2, 4, 1"}},
      {"x += 0, 24-bit", 2728, op(I_cop24A), {}, {labelled("xcode", at(x)), integer(0)}, {"xcode:"}},
      {"x += 1, 24-bit", 2728, op(I_cop24A), {}, {at(x), integer(1)},
       {"incf x, 1, 0", "movlw 0", "addwfc x+1, 1, 0", "movlw 0", "addwfc x+2, 1, 0"}},
      {"x -= 0x100, 24-bit", 2760, op(I_SUB24A), {}, {at(x), integer(0x100)},
       {"decf x+1, 1, 0", "movlw 0", "subwfb x+2, 1, 0"}},
      // The pointer steps over the upper bytes are dropped.
      {"*p |= 1, 24-bit", 2744, op(I_cop24A, B_OR), {}, {labelled("pcode"), integer(1)},
       {"pcode:", "bsf POSTINC0, 0, 0"}},
      {"*p ^= 1UL << 31, 32-bit", 2921, op(I_cop32A, B_XOR), {}, {labelled("pcode"), integer(INT32_MIN)},
       {"pcode:", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "btg POSTINC0, 7, 0"}},
      // The value is copied out byte by byte into the temporary handed down.
      {"(*p += 5) as a 24-bit value", 2743, op(I_cop24A), at(t), {labelled("pcode"), integer(5)},
       {"pcode:", "movlw 5", "addwf INDF0, 1, 0", "movff POSTINC0, t", "movlw 0", "addwfc INDF0, 1, 0",
        "movff POSTINC0, t+1", "movlw 0", "addwfc INDF0, 1, 0", "movff POSTINC0, t+2"}},
      // FSR2 steps over the four bytes and back.
      {"x += y, x the long at the frame base, y in the access bank", 2912, op(I_cop32A), {},
       {at(nullptr, 0), labelled("ycode", at(y))},
       {"ycode:", "movf y, 0, 0", "addwf POSTINC2, 1, 0", "movf y+1, 0, 0", "addwfc POSTINC2, 1, 0", "movf y+2, 0, 0",
        "addwfc POSTINC2, 1, 0", "movf y+3, 0, 0", "addwfc POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0",
        "movf POSTDEC2, 1, 0"}},
      {"x += (unsigned long)s, s an unsigned int, both banked", 2906, op(I_cop32A), {}, {at(x), at(s)},
       {"movlb high(s)", "movf s, 0, 1", "movlb high(x)", "addwf x, 1, 1", "movlb high(s+1)", "movf s+1, 0, 1",
        "movlb high(x)", "addwfc x+1, 1, 1", "movlw 0", "addwfc x+2, 1, 1", "addwfc x+3, 1, 1"}},
      {"x &= (unsigned long)c, c an unsigned char, both banked", 2907, op(I_cop32A, B_AND), {}, {at(x), at(s)},
       {"movlb high(s)", "movf s, 0, 1", "movlb high(x)", "andwf x, 1, 1", "movlw 0", "andwf x+1, 1, 1",
        "andwf x+2, 1, 1", "andwf x+3, 1, 1"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = c.leaves.size() == 1 ? run(c.rule, c.p, c.self, {c.leaves[0]})
                                               : run(c.rule, c.p, c.self, {c.leaves[0], c.leaves[1]});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
  // The object's own result names it.
  const attrib_t& got = run(2730, op(I_cop24A), {}, {at(x, 4), at(y)});
  EXPECT_EQ(got.LOC.sym, x);
  EXPECT_EQ(got.LOC.offset, 4);
}

// A banked short long with an operand in the access bank: the operand's
// rule of its own (cost 7) over the banked operand's (cost 8).
TEST_F(ArithAssignLong, AnAccessBankOperandTakesItsOwnRule) {
  pcodell_t* p = tree(node(I_cop24A, node(I_IND24RAM16, addressLeaf(I_IDRAM16, sym("x"))),
                           node(I_IND24RAM8, addressLeaf(I_IDRAM8, sym("y")))));
  p->data.expr.cop = B_ADD;
  _label(p);
  EXPECT_EQ(_rule(p->state, v24ram16_NT), 2729);
}

// The statement on the long at the frame base steps FSR2 over it; the
// widened operands in any bank take their own rules.
TEST_F(ArithAssignLong, OwnSequencesAreChosen) {
  sym_t* f = sym("f");
  f->frame_offset = 0;
  pcodell_t* frame = tree(node(I_cop32A, node(I_IND32RAM16, addressLeaf(I_IDSTK, f)),
                               node(I_IND32RAM8, addressLeaf(I_IDRAM8, sym("y")))));
  frame->data.expr.cop = B_XOR;
  _label(frame);
  EXPECT_EQ(_rule(frame->state, stmt_NT), 2912);
  const struct {
    int32_t conversion, indirection, rule;
  } widened[] = {{I_C16TO32U, I_IND16RAM16, 2906}, {I_C8TO32U, I_IND8RAM16, 2907}};
  for (const auto& w : widened) {
    pcodell_t* p = tree(node(I_cop32A, node(I_IND32RAM16, addressLeaf(I_IDRAM16, sym("x"))),
                             node(w.conversion, node(w.indirection, addressLeaf(I_IDRAM16, sym("s"))))));
    p->data.expr.cop = B_ADD;
    _label(p);
    EXPECT_EQ(_rule(p->state, v32ram16_NT), w.rule);
  }
}

}  // namespace

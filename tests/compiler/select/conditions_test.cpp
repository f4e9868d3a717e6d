// The worked cases of the conditions on trees built by hand as translation
// builds them: jumps on flags and on jumping code, conditions as values,
// the conditional's layout, the OR chain, masked and program-memory tests,
// negated && in a jump, x == 1 and x < 0. The labels that rules make are
// named L1, L2 ... in the order in which the listing first names them.
#include <gmock/gmock.h>

#include <map>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class Conditions : public Rules {
 protected:
  // A byte, or a value of the indirection's width, of a static in the
  // access bank (near) or in any bank.
  pcodell_t* nearVar(sym_t* s, int32_t ind = I_IND8RAM8) { return node(ind, addressLeaf(I_IDRAM8, s)); }
  pcodell_t* farVar(sym_t* s, int32_t ind = I_IND8RAM16) { return node(ind, addressLeaf(I_IDRAM16, s)); }
  static pcodell_t* test8(pcodell_t* value) { return node(I_TST8, value); }
  // A jump to target when the condition holds.
  pcodell_t* jumpIf(pcodell_t* condition, sym_t* target) {
    pcodell_t* p = tree(node(I_IF, condition));
    p->data.branch.label = target;
    return p;
  }
  static pcodell_t* masked(pcodell_t* left, pcodell_t* right) {
    pcodell_t* p = node(I_cop16, left, right);
    p->data.expr.cop = B_AND;
    return p;
  }

  // The statement's code, or the node's as nt with $$ given a destination.
  Lines code(pcodell_t* statement) { return named(select(statement)); }
  Lines codeAs(pcodell_t* p, int nt, sym_t* dest = nullptr) {
    _label(p);
    s_attrib_stack[0] = at(dest);
    sReduce(p, nt);
    return named(s_attrib_stack[0].ilist);
  }
  // The listing with the labels the rules made named in order of first
  // mention.
  static Lines named(const ocode_t* list) {
    Lines lines = render(list);
    std::map<std::string, std::string> names;
    for (std::string& line : lines) {
      const size_t at = line.find("__tmplbl_");
      if (at == std::string::npos) continue;
      size_t end = at + 9;
      while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
      const std::string label = line.substr(at, end - at);
      if (!names.count(label)) names[label] = "L" + std::to_string(names.size() + 1);
      line.replace(at, end - at, names[label]);
    }
    return lines;
  }
};

TEST_F(Conditions, AJumpOnAFlagIsOneBranchAndOnJumpingCodeItsOwnLabel) {
  sym_t* target = sym("target");
  // sb < 0 as C: one BC to the target, no label.
  sym_t* sb = sym("sb");
  EXPECT_EQ(code(jumpIf(test8(node(I_LT8S, farVar(sb), constantLeaf(I_CNST8, 0))), target)),
            (Lines{"movlb high(sb)", "rlcf sb, 0, 1", "bc target"}));
  // a && b: a falls through when it holds and leaves for the jump's own
  // false label, placed last; b takes the jump.
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  EXPECT_EQ(code(jumpIf(test8(node(I_LAND, test8(farVar(a)), test8(farVar(b)))), target)),
            (Lines{"movlb high(a)", "movf a, 0, 1", "bz L1", "L2:", "movlb high(b)", "movf b, 0, 1", "bnz target",
                   "L1:"}));
}

TEST_F(Conditions, ANegatedAndInAJumpSwapsTheLabelsWithoutAnInstruction) {
  // if !(a && b) goto target: a && b with the target as its false label and
  // a fresh true label placed right after it.
  sym_t* target = sym("target");
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  pcodell_t* both = node(I_LAND, test8(farVar(a)), test8(farVar(b)));
  EXPECT_EQ(code(jumpIf(node(I_LNOT, test8(both)), target)),
            (Lines{"movlb high(a)", "movf a, 0, 1", "bz target", "L1:", "movlb high(b)", "movf b, 0, 1", "bz target",
                   "L2:"}));
}

TEST_F(Conditions, JumpingCodeBecomesZeroOrOneInWAndInABankedVariable) {
  sym_t* w = sym("w");
  sym_t* sb = sym("sb");
  // w = sb < 0: the carry as jumping code, then 0 or 1 in W, stored.
  EXPECT_EQ(code(tree(node(I_MOV8, farVar(w), node(I_LT8S, farVar(sb), constantLeaf(I_CNST8, 0))))),
            (Lines{"movlb high(sb)", "rlcf sb, 0, 1", "bc L1", "L2:", "movlw 0", "bra 2", "L1:", "movlw 1",
                   "movlb high(w)", "movwf w, 1"}));
  // w = (ua == ub) && sb < 0: ua == ub leaves for the false label when it
  // fails, the && places its own label, sb < 0 branches to the true label.
  sym_t* ua = sym("ua");
  sym_t* ub = sym("ub");
  pcodell_t* both = node(I_LAND, test8(node(I_EQ8, farVar(ua), farVar(ub))),
                         test8(node(I_LT8S, farVar(sb), constantLeaf(I_CNST8, 0))));
  EXPECT_EQ(code(tree(node(I_MOV8, farVar(w), both))),
            (Lines{"movlb high(ub)", "movf ub, 0, 1", "movlb high(ua)", "subwf ua, 0, 1", "bnz L1", "L2:",
                   "movlb high(sb)", "rlcf sb, 0, 1", "bc L3", "L1:", "movlw 0", "bra 2", "L3:", "movlw 1",
                   "movlb high(w)", "movwf w, 1"}));
  // Into a banked int: both paths pass the bank selection after MOVLW 1.
  sym_t* r = sym("r");
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  pcodell_t* ab = node(I_LAND, test8(farVar(a)), test8(farVar(b)));
  EXPECT_EQ(code(tree(node(I_MOV16, farVar(r, I_IND16RAM16), ab))),
            (Lines{"movlb high(a)", "movf a, 0, 1", "bz L1", "L2:", "movlb high(b)", "movf b, 0, 1", "bnz L3", "L1:",
                   "movlw 0", "bra 2", "L3:", "movlw 1", "movlb high(r)", "movwf r, 1", "clrf r+1, 1"}));
}

// The closure reaches a Z flag's value through jumping code first, at the
// same cost, so this form is the rule's own: BNZ past the 1.
TEST_F(Conditions, AZeroFlagIntoFourAccessBytes) {
  attrib_t cond{};
  cond.ilist = objLabel(sym("cond"), 1, "t.c");
  EXPECT_EQ(render(run(1655, tree(node(I_NOP)), at(sym("r")), {cond}).ilist),
            (Lines{"cond:", "bnz 4", "clrf r, 0", "bsf r, 0, 0", "bra 2", "clrf r, 0", "clrf r+1, 0", "clrf r+2, 0",
                   "clrf r+3, 0"}));
}

TEST_F(Conditions, ConditionalsBranchToElseWhenTheConditionFails) {
  sym_t* ua = sym("ua");
  sym_t* ub = sym("ub");
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* c = sym("c");
  auto conditional = [&](int32_t opcode, pcodell_t* condition, pcodell_t* first, pcodell_t* second) {
    sym_t* elseLabel = sym("else");
    sym_t* end = sym("end");
    pcodell_t* elseLeaf = node(I_LABEL);
    elseLeaf->data.label.sym = elseLabel;
    pcodell_t* endLeaf = node(I_LABEL);
    endLeaf->data.label.sym = end;
    pcodell_t* arms = node(I_CONDSEP, first, node(I_RIGHT, elseLeaf, second));
    pcodell_t* p = node(opcode, condition, node(I_LEFT, arms, endLeaf));
    for (pcodell_t* n : {p, arms}) {
      n->data.expr.cond.false_label = elseLabel;
      n->data.expr.cond.end_label = end;
    }
    return tree(p);
  };
  // (ua < ub) ? (void)(a = 0) : (void)(b = 0xFF): the carry clear holds, BC
  // leaves for the else label.
  pcodell_t* lt = test8(node(I_LT8U, farVar(ua), farVar(ub)));
  EXPECT_EQ(code(conditional(I_COND, lt, node(I_MOV8, farVar(a), constantLeaf(I_CNST8, 0)),
                             node(I_MOV8, farVar(b), constantLeaf(I_CNST8, 0xFF)))),
            (Lines{"movlb high(ub)", "movf ub, 0, 1", "movlb high(ua)", "subwf ua, 0, 1", "bc else", "movlb high(a)",
                   "clrf a, 1", "bra end", "else:", "movlb high(b)", "setf b, 1", "end:"}));
  // A char ?: in W over ua == ub: BNZ to the else label, each arm into W.
  pcodell_t* eq = test8(node(I_EQ8, farVar(ua), farVar(ub)));
  EXPECT_EQ(codeAs(conditional(I_COND8, eq, farVar(b), farVar(c)), wreg_NT),
            (Lines{"movlb high(ub)", "movf ub, 0, 1", "movlb high(ua)", "subwf ua, 0, 1", "bnz else", "movlb high(b)",
                   "movf b, 0, 1", "bra end", "else:", "movlb high(c)", "movf c, 0, 1", "end:"}));
}

TEST_F(Conditions, AnOrChainOfBankedBytesReadsEveryOneIntoW) {
  sym_t* target = sym("target");
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* c = sym("c");
  for (sym_t* s : {a, b, c}) s->data.var.type = char_type;
  pcodell_t* inner = node(I_LOR, test8(farVar(a)), test8(farVar(b)));
  EXPECT_EQ(code(jumpIf(test8(node(I_LOR, test8(inner), test8(farVar(c)))), target)),
            (Lines{"movlb high(a)", "movf a, 0, 1", "movlb high(b)", "iorwf b, 0, 1", "movlb high(c)", "iorwf c, 0, 1",
                   "bnz target"}));
}

TEST_F(Conditions, MaskedTestsReadOnlyTheByteThatCounts) {
  sym_t* target = sym("target");
  // x & 0xF0, x an int in the access bank: the low byte only.
  sym_t* x = sym("x");
  EXPECT_EQ(code(jumpIf(node(I_TST16, masked(nearVar(x, I_IND16RAM8), constantLeaf(I_CNST16, 0xF0))), target)),
            (Lines{"movf x, 0, 0", "andlw 240", "bnz target"}));
  // 0xFF00 & y, y an int at frame offset 5: its high byte at offset 6.
  sym_t* y = sym("y");
  y->frame_offset = 5;
  pcodell_t* local = node(I_IND16RAM16, addressLeaf(I_IDSTK, y));
  EXPECT_EQ(code(jumpIf(node(I_TST16, masked(constantLeaf(I_CNST16, 0xFF00), local)), target)),
            (Lines{"movlw 6", "movf PLUSW2, 0, 0", "andlw 255", "bnz target"}));
}

TEST_F(Conditions, AProgramMemoryLongIsReadUpToItsLastByte) {
  sym_t* target = sym("target");
  pcodell_t* p = jumpIf(node(I_TST32, node(I_IND32ROM16, addressLeaf(I_IDROM16, sym("k")))), target);
  // After the table pointer's load: four reads, TBLPTR left on the last.
  Lines tail = code(p);
  tail.erase(tail.begin(), tail.end() - 9);
  EXPECT_EQ(tail, (Lines{"tblrdpostinc", "movf TABLAT, 0, 0", "tblrdpostinc", "iorwf TABLAT, 0, 0", "tblrdpostinc",
                         "iorwf TABLAT, 0, 0", "tblrd", "iorwf TABLAT, 0, 0", "bnz target"}));
}

TEST_F(Conditions, EqualityWithOneAndBelowZeroAreShortForms) {
  sym_t* target = sym("target");
  sym_t* x = sym("x");
  EXPECT_EQ(code(jumpIf(test8(node(I_EQ8, nearVar(x), constantLeaf(I_CNST8, 1))), target)),
            (Lines{"decf x, 0, 0", "bz target"}));
  // x < 0 on a banked byte, as C and as Z clear, each at 2 over x.
  sym_t* sb = sym("sb");
  pcodell_t* below = tree(node(I_LT8S, farVar(sb), constantLeaf(I_CNST8, 0)));
  EXPECT_EQ(codeAs(below, bcarry_NT), (Lines{"movlb high(sb)", "rlcf sb, 0, 1"}));
  EXPECT_EQ(below->state->cost[bcarry_NT], below->LEFT_CHILD->state->cost[v8ram16_NT] + 2);
  EXPECT_EQ(codeAs(below, bnzero_NT), (Lines{"movlb high(sb)", "movlw 128", "andwf sb, 0, 1"}));
  EXPECT_EQ(below->state->cost[bnzero_NT], below->LEFT_CHILD->state->cost[v8ram16_NT] + 2);
}

TEST_F(Conditions, AConditionalOfAnotherShapeIsNotReduced) {
  // The condition is fine; the arms stand where I_LEFT and I_RIGHT belong.
  sym_t* a = sym("a");
  pcodell_t* flag = test8(farVar(a));
  for (pcodell_t* p : {tree(node(I_COND, flag, node(I_RIGHT, node(I_NOP), node(I_NOP)))),
                       tree(node(I_COND8, test8(farVar(a)),
                                 node(I_LEFT, node(I_CONDSEP, farVar(a), node(I_LEFT, node(I_NOP), farVar(a))),
                                      node(I_NOP))))}) {
    _label(p);
    EXPECT_EQ(_rule(p->state, stmt_NT), 0);
    EXPECT_EQ(_rule(p->state, wreg_NT), 0);
    EXPECT_THAT(posted([&] { sReduce(p, stmt_NT); }), ::testing::ElementsAre(100u));
  }
}

}  // namespace

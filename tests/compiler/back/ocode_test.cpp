/*
 * Covers the ocode element constructors, listing, numbering, branch predicates and freeing.
 * Constructors link labels and function markers back to their symbols, record kind, branch target
 * type, line and file, and mark function markers immutable. printOcode writes a listing line and
 * returns whether the element counts as listed, while marker elements abort in an assertion.
 * ocode_enumerate numbers a doubly linked list starting from any element and checks both links as
 * it goes.
 */
#include <gtest/gtest.h>

#include "compiler/back/block.h"
#include "compiler/back/ocode.h"
#include "compiler/back/olayer.h"
#include "tests/compiler/back/back_fixture.h"

namespace {

using Elements = Back;

TEST_F(Elements, LabelsAndFunctionMarkersLinkTheirSymbols) {
  sym_t* lbl = sym("lbl");
  sym_t* f = sym("f");
  ocode_t* label = ocodeLabel(lbl, 5, "t.c");
  EXPECT_EQ(label->type, OC_LABEL);
  // Making a named label stores the element in its symbol's label_element, which ocodeFree clears
  // again.
  EXPECT_EQ(lbl->data.label_element, label);
  // A null symbol gives an anonymous label.
  EXPECT_EQ(ocodeLabel(nullptr, 12, "t.c")->data.label.sym, nullptr);

  ocode_t* begin = ocodeBFunct(f, 1, "t.c");
  EXPECT_EQ(f->bfunct, begin);
  // Function begin and end markers are immutable, while the branch elements below are not.
  EXPECT_NE(begin->immutable, 0);
  ocode_t* end = ocodeEFunct(f, 9, "t.c");
  EXPECT_NE(end->immutable, 0);
  // The end marker leaves f->bfunct pointing at the begin marker.
  EXPECT_EQ(f->bfunct, begin);
  EXPECT_EQ(end->data.funct.sym, f);
}

TEST_F(Elements, ConstructorsSetKindTargetAndPosition) {
  sym_t* lbl = sym("lbl");
  sym_t* reg = sym("STATUS");
  block_t block{};
  struct {
    ocode_t* oc;
    // Expected element type, such as OC_BRANCH or OC_BTFBS.
    int32_t kind;
    // Expected branch target kind: literal, symbol, block or label.
    int32_t target;
  } cases[] = {
      {ocodeBranchLiteral(3, 4, "t.c"), OC_BRANCH, LITERAL_BRANCH},
      {ocodeBVLiteral(3, 4, "t.c"), OC_BOV, LITERAL_BRANCH},
      {ocodeBNVLiteral(3, 4, "t.c"), OC_BNOV, LITERAL_BRANCH},
      {ocodeBNCSymbol(lbl, 4, "t.c"), OC_BNC, SYMBOL_BRANCH},
      {ocodeBTFBCSymbol(reg, 0, 0, 2, lbl, 4, "t.c"), OC_BTFBC, SYMBOL_BRANCH},
      {ocodeBTFBSLiteral(reg, 0, 0, 2, 3, 4, "t.c"), OC_BTFBS, LITERAL_BRANCH},
      {ocodeBranchBlock(&block, 4, "t.c"), OC_BRANCH, BLOCK_BRANCH},
      {ocodeBLabel(OC_BNN, ocodeLabel(nullptr, 1, "t.c"), 4, "t.c"), OC_BNN, LABEL_BRANCH},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.oc->type, c.kind);
    EXPECT_EQ(c.oc->data.branch.type, c.target);
    // Every branch starts unresolved.
    EXPECT_EQ(c.oc->data.branch.resolved, NOT_RESOLVED);
    EXPECT_EQ(c.oc->line, 4);
    EXPECT_STREQ(c.oc->file, "t.c");
    EXPECT_EQ(c.oc->immutable, 0);
  }
  // Row 0 holds its literal displacement, and row 4, the bit-test branch, holds its register, its
  // bit and its target symbol.
  EXPECT_EQ(cases[0].oc->data.branch.literal, 3);
  EXPECT_EQ(cases[4].oc->data.branch.file, reg);
  EXPECT_EQ(cases[4].oc->data.branch.bit, 2);
  EXPECT_EQ(cases[4].oc->data.branch.sym, lbl);
  // A nop carries no position.
  ocode_t* nop = ocodeNop(7, "t.c");
  EXPECT_EQ(nop->type, OC_NOP);
  EXPECT_EQ(nop->line, 0);
  EXPECT_EQ(nop->file, nullptr);
}

TEST_F(Elements, ListingLines) {
  sym_t* lbl = sym("lbl");
  sym_t* reg = sym("PORTB");
  sym_t* f = sym("main");
  block_t block{};
  block.number = 7;
  ocode_t* unnamed = ocodeLabel(nullptr, 12, "t.c");
  ocode_t* odd = ocodeBranchLiteral(1, 3, "t.c");
  // An out-of-range target kind makes the listing print xxxx in place of the target.
  odd->data.branch.type = 9;
  ocode_t* oddBit = ocodeBTFBSLiteral(reg, 0, 0, 0, 1, 3, "t.c");
  oddBit->data.branch.type = 9;
  ocode_t* nop = ocodeNop(0, nullptr);
  // The nop's line is set by hand because the constructor drops it.
  nop->line = 2;
  ocode_t* unknown = ocodeNop(0, nullptr);
  // An element type that the listing does not know prints only the newline.
  unknown->type = 40;
  const struct {
    ocode_t* oc;
    const char* line;
    // printOcode's return: 1 for instructions and branches, 0 for labels, function markers and
    // nop.
    int listed;
  } cases[] = {
      {nop, "(   2): OC_NOP", 0},
      {ocodeLabel(lbl, 3, "t.c"), "(   3): OC_LABEL: lbl", 0},
      {unnamed, "(  12): OC_LABEL", 0},
      {ocodeBFunct(f, 1, "t.c"), "(   1): OC_BFUNCT: main", 0},
      {ocodeEFunct(f, 20, "t.c"), "(  20): OC_EFUNCT: main", 0},
      {ocodeInst(idurn_MOVLW(5), 4, "t.c"), "(   4): movlw 5                  ", 1},
      {ocodeBZSymbol(lbl, 5, "t.c"), "(   5): OC_BZ lbl", 1},
      {ocodeBNZLiteral(-2, 5, "t.c"), "(   5): OC_BNZ -2", 1},
      {ocodeBLabel(OC_BC, unnamed, 5, "t.c"), "(   5): OC_BC NULL", 1},
      {ocodeBLabel(OC_BN, ocodeLabel(lbl, 3, "t.c"), 5, "t.c"), "(   5): OC_BN lbl", 1},
      {ocodeBranchBlock(&block, 6, "t.c"), "(   6): OC_BRANCH block #7", 1},
      {odd, "(   3): OC_BRANCH xxxx", 1},
      {ocodeBTFBSSymbol(reg, 1, 0, 3, lbl, 8, "t.c"), "(   8): OC_BTFBS PORTB+1, 3, 0 --> lbl", 1},
      {ocodeBTFBCLiteral(reg, 0, 1, 7, 2, 8, "t.c"), "(   8): OC_BTFBC PORTB+0, 7, 1 --> 2", 1},
      {oddBit, "(   3): OC_BTFBS xxxx", 1},
      {unknown, "", 0},
  };
  for (const auto& c : cases) {
    int listed = -1;
    // When its flag is true, printOcode ends the line with a newline.
    EXPECT_EQ(printed([&] { listed = printOcode(c.oc, true); }), std::string(c.line) + "\n");
    EXPECT_EQ(listed, c.listed) << c.line;
  }
  // With the flag false no newline is added.
  EXPECT_EQ(printed([&] { printOcode(unnamed, false); }), "(  12): OC_LABEL");
}

using ElementsDeathTest = Elements;

TEST_F(ElementsDeathTest, MarkersNeverReachAListing) {
  // Push-temps, pop-temps and function elements must be removed before any listing; printing one
  // fails an assertion.
  EXPECT_DEATH(printOcode(ocodePushTemps(1, "t.c"), true), "Assertion failed");
  EXPECT_DEATH(printOcode(ocodePopTemps(1, "t.c"), true), "Assertion failed");
  EXPECT_DEATH(printOcode(ocodeFunction(sym("f"), 1, "t.c"), true), "Assertion failed");
}

TEST_F(Elements, EnumerateNumbersFromTheGivenElement) {
  ocode_t* a = ocodeInst(idurn_NOP(), 1, "t.c");
  ocode_t* b = ocodeInst(idurn_NOP(), 1, "t.c");
  ocode_t* c = ocodeInst(idurn_NOP(), 1, "t.c");
  // objAppend returns the head, so the nested call appends b after a and then c after b.
  objAppend(objAppend(a, b), c);
  // Numbering starts at 0 from the given element, and the return value is the count, here 3.
  EXPECT_EQ(ocode_enumerate(a), 3);
  EXPECT_EQ(a->number, 0);
  EXPECT_EQ(b->number, 1);
  EXPECT_EQ(c->number, 2);
  // Starting from b renumbers only b and c, giving 0 and 1, and returns 2.
  EXPECT_EQ(ocode_enumerate(b), 2);
  EXPECT_EQ(b->number, 0);
  EXPECT_EQ(c->number, 1);
  // An empty list gives 0.
  EXPECT_EQ(ocode_enumerate(nullptr), 0);
}

TEST_F(ElementsDeathTest, EnumerateChecksTheLinks) {
  ocode_t* a = ocodeInst(idurn_NOP(), 1, "t.c");
  ocode_t* b = ocodeInst(idurn_NOP(), 1, "t.c");
  // a->next is b while b->prev is null, so the forward-link check fails.
  a->next = b;  // b's prev left null
  EXPECT_DEATH(ocode_enumerate(a), "Assertion failed: ocode->next->prev == ocode");
  b->prev = a;
  // The forward links now agree, but a->prev is b while b->next is null, so the backward-link
  // check fails.
  a->prev = b;
  EXPECT_DEATH(ocode_enumerate(a), "Assertion failed: ocode->prev->next == ocode");
}

TEST_F(Elements, Predicates) {
  sym_t* x = sym("x");
  sym_t* f = sym("f");
  const struct {
    ocode_t* oc;
    // Expected results of the seven predicates, in the order the loop checks them.
    bool unconditional, conditional, skip, branch, ret, call, rcall;
  } cases[] = {
      {nullptr, false, false, false, false, false, false, false},
      {ocodeBranchLiteral(1, 1, "t.c"), true, false, false, true, false, false, false},
      {ocodeBZLiteral(1, 1, "t.c"), false, true, false, true, false, false, false},
      {ocodeBTFBCLiteral(x, 0, 0, 0, 1, 1, "t.c"), false, true, false, true, false, false, false},
      {ocodeInst(idurn_BRA(1), 1, "t.c"), true, false, false, true, false, false, false},
      {ocodeInst(idurn_GOTO(f, 0), 1, "t.c"), true, false, false, true, false, false, false},
      {ocodeInst(idurn_BNN(1), 1, "t.c"), false, true, false, true, false, false, false},
      {ocodeInst(idurn_opWF(DCFSNZ, x, 0, 1, 0), 1, "t.c"), false, false, true, true, false, false, false},
      {ocodeInst(idurn_BTFSC(x, 0, 1, 0), 1, "t.c"), false, false, true, true, false, false, false},
      {ocodeInst(idurn_opLW(RESET, 0), 1, "t.c"), false, false, false, true, true, false, false},
      {ocodeInst(idurn_RETURN(0), 1, "t.c"), false, false, false, false, true, false, false},
      {ocodeInst(idurn_RETLW(0), 1, "t.c"), false, false, false, false, true, false, false},
      {ocodeInst(idurn_RETFIE(1), 1, "t.c"), false, false, false, false, true, false, false},
      {ocodeInst(idurn_CALL(f, 0, 0), 1, "t.c"), false, false, false, false, false, true, false},
      {ocodeInst(idurn_RCALLliteral(4), 1, "t.c"), false, false, false, false, false, false, true},
      // Plain instructions, the second word of a pair and the last opcode.
      {ocodeInst(idurn_NOP(), 1, "t.c"), false, false, false, false, false, false, false},
      {ocodeInst(idurn_opWF(INCF, x, 0, 1, 0), 1, "t.c"), false, false, false, false, false, false, false},
      {ocodeInst(idurn_GOTO2(f, 0), 1, "t.c"), false, false, false, false, false, false, false},
      {ocodeInst(idurn_opLW(PAGESEL, 0), 1, "t.c"), false, false, false, false, false, false, false},
      {ocodeLabel(x, 1, "t.c"), false, false, false, false, false, false, false},
      {ocodePushTemps(1, "t.c"), false, false, false, false, false, false, false},
  };
  // row names the failing case, since the rows have no names of their own.
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(row++);
    EXPECT_EQ(is_unconditional_branch(c.oc), c.unconditional);
    EXPECT_EQ(is_conditional_branch(c.oc), c.conditional);
    EXPECT_EQ(is_skip_conditional(c.oc), c.skip);
    EXPECT_EQ(is_branch(c.oc), c.branch);
    EXPECT_EQ(is_return(c.oc), c.ret);
    EXPECT_EQ(is_call(c.oc), c.call);
    EXPECT_EQ(is_rcall(c.oc), c.rcall);
  }
}

TEST_F(Elements, FreeingAnElementLeavesItsSharedRecordAndUnhooksItsSymbol) {
  sym_t* lbl = sym("lbl");
  inst_t* shared = idurn_MOVLW(3);
  ocode_t* first = ocodeInst(shared, 1, "t.c");
  ocode_t* copy = ocodeInst(shared, 1, "t.c");
  // Freeing an element does not free its instruction record, so copy still prints the shared
  // record.
  ocodeFree(first);
  EXPECT_EQ(inst_print(copy->data.inst.ins), "movlw 3");
  ocodeFree(ocodeLabel(lbl, 1, "t.c"));
  // Freeing a label clears its symbol's link back to it.
  EXPECT_EQ(lbl->data.label_element, nullptr);
}

}  // namespace

// Byte assignments through FSR0 and the table pointer, and into program
// memory at a constant address: the source's code first so that the
// pointer is loaded right before the store, and which rule a constant
// takes.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class PointerStore : public Rules {
 protected:
  // A leaf at `where` whose code is one label element named `code`.
  static attrib_t leaf(const char* code, sym_t* where = nullptr, int32_t offset = 0) {
    attrib_t a = at(where, offset);
    a.ilist = objLabel(sym(code), 1, "t.c");
    return a;
  }
  static attrib_t constant(int32_t value, const char* code) {
    attrib_t a = leaf(code);
    a.GCNST = intConstant(value);
    return a;
  }
  // *p = c: an I_MOV8 over an I_CNST8 kid whose low byte is c.
  pcodell_t* storeOf(uint32_t c) {
    pcodell_t* k = node(I_CNST8);
    k->data.expr.cnst.value.value.set_int32(c);
    return tree(node(I_MOV8, node(I_NOP), k));
  }
};

TEST_F(PointerStore, TheSourceRunsFirstThenThePointerThenTheStore) {
  sym_t* b = sym("b");
  // The source is b+1, or the frame slot at offset 4.
  const struct {
    int rule;
    Lines store;
  } cases[] = {
      {274, {"movff b+1, INDF0"}},
      {276, {"movff b+1, INDF0"}},
      {277, {"movff INDF2, INDF0"}},
      {279, {"movlw 4", "movff PLUSW2, INDF0"}},
      {282, {"movlw 5", "movwf INDF0, 0"}},
      {283, {"movlw 5", "movwf INDF0, 0"}},
      // Through the table pointer the byte goes by TABLAT, which keeps it.
      {286, {"movff b+1, TABLAT", "tblwt"}},
      {287, {"movff b+1, TABLAT", "tblwt"}},
      {290, {"movff INDF2, TABLAT", "tblwt"}},
      {292, {"movlw 4", "movff PLUSW2, TABLAT", "tblwt"}},
      {295, {"movlw 5", "movwf TABLAT, 0", "tblwt"}},
      {296, {"movlw 5", "movwf TABLAT, 0", "tblwt"}},
  };
  for (const auto& c : cases) {
    attrib_t source = c.rule == 279 || c.rule == 292 ? leaf("src", nullptr, 4) : leaf("src", b, 1);
    if (c.rule == 282 || c.rule == 283 || c.rule == 295 || c.rule == 296) source = constant(5, "src");
    Lines want{"src:", "dest:"};
    want.insert(want.end(), c.store.begin(), c.store.end());
    EXPECT_EQ(render(run(c.rule, tree(node(I_MOV8)), {}, {leaf("dest"), source}).ilist), want) << c.rule;
  }
}

TEST_F(PointerStore, TheResultNamesWhereTheValueIsLeft) {
  sym_t* b = sym("b");
  sym_t* old = sym("old");
  const struct {
    int rule;
    attrib_t source;
    sym_t* sym;
    int32_t offset;
  } cases[] = {
      {275, leaf("src", b, 1), b, 1},  // the source still holds it
      {288, leaf("src", b, 1), b, 1},
      {280, leaf("src", nullptr, 4), old, 4},  // the source slot: only the offset
      {292, leaf("src", nullptr, 4), old, 4},
      {274, leaf("src", b, 1), old, 9},  // INDF0, TABLAT: no word
      {286, leaf("src", b, 1), old, 9},
      {278, leaf("src"), old, 0},  // the slot at frame offset 0 names that offset
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, tree(node(I_MOV8)), at(old, 9), {leaf("dest"), c.source});
    EXPECT_EQ(got.LOC.sym, c.sym) << c.rule;
    EXPECT_EQ(got.LOC.offset, c.offset) << c.rule;
  }
  for (int rule : {283, 296}) {
    const attrib_t& got = run(rule, tree(node(I_MOV8)), {}, {leaf("dest"), constant(0x1234, "src")});
    EXPECT_EQ(got.GCNST.kind, GCNST_INT) << rule;
    EXPECT_EQ(got.GCNST.value, 0x1234) << rule;
  }
}

TEST_F(PointerStore, WWaitsOnTheSoftwareStackWhileFsr0IsLoaded) {
  const attrib_t& got = run(281, tree(node(I_MOV8)), {}, {leaf("dest"), leaf("src")});
  // FSR1 steps up and back; the MOVF from INDF1 sets Z from the value.
  EXPECT_EQ(render(got.ilist), (Lines{"src:", "movwf POSTINC1, 0", "dest:", "movf POSTDEC1, 1, 0",
                                      "movf INDF1, 0, 0", "movwf INDF0, 0"}));
}

TEST_F(PointerStore, ZeroAndOnesAreClearedOrSetAfterThePointersCode) {
  const struct {
    int rule;
    uint32_t constant;
    Lines store;
    int32_t value;
  } cases[] = {
      {284, 0, {"clrf INDF0, 0"}, 0},
      {285, 0xff, {"setf INDF0, 0"}, 0xff},
      {297, 0x100, {"clrf TABLAT, 0", "tblwt"}, 0},
      {298, 0xff, {"setf TABLAT, 0", "tblwt"}, 0xff},
  };
  for (const auto& c : cases) {
    attrib_t self{};
    self.ICNST.value = 77;
    Lines want{"dest:"};
    want.insert(want.end(), c.store.begin(), c.store.end());
    const attrib_t& got = run(c.rule, storeOf(c.constant), self, {leaf("dest")});
    EXPECT_EQ(render(got.ilist), want) << c.rule;
    EXPECT_EQ(got.ICNST.value, c.value) << c.rule;
  }
}

TEST_F(PointerStore, TablatIsWrittenToAConstantProgramMemoryAddress) {
  sym_t* t = sym("t");
  // The near form clears TBLPTRU: a 16-bit address lies in the first 64
  // Kbytes, whatever TBLPTRU held before.
  EXPECT_EQ(render(run(293, tree(node(I_MOV8)), {}, {leaf("dest", t, 4), leaf("src")}).ilist),
            (Lines{"dest:", "src:", "movlw t+4", "movwf TBLPTRL, 0", "movlw high(t+4)", "movwf TBLPTRL+1, 0",
                   "clrf TBLPTRL+2, 0", "tblwt"}));
  EXPECT_EQ(render(run(294, tree(node(I_MOV8)), {}, {leaf("dest", t, 4), leaf("src")}).ilist),
            (Lines{"dest:", "src:", "movlw t+4", "movwf TBLPTRL, 0", "movlw high(t+4)", "movwf TBLPTRL+1, 0",
                   "movlw upper(t+4)", "movwf TBLPTRL+2, 0", "tblwt"}));
}

TEST_F(PointerStore, AConstantStatementThroughAPointerTakesTheGuardedRuleOnlyFor0And0xff) {
  // The pointer's place derives at cost 3. A statement through FSR0: 0 and
  // 0xff as icnst (284, 285) at 3 + 1, which the chains bring to stmt
  // before W (282) at 3 + 2; any other byte goes through W. Through the
  // table pointer each costs 1 more.
  const struct {
    int nt;
    uint32_t constant;
    int icnstRule;  // 0: the guarded rules stay at their penalty
    int stmtCost;
  } cases[] = {
      {rv8fsr0_NT, 0, 284, 4},         {rv8fsr0_NT, 0xff, 285, 4},     {rv8fsr0_NT, 5, 0, 5},
      {rv8tblptr_NT, 0x100, 297, 5},   {rv8tblptr_NT, 0xff, 298, 5},   {rv8tblptr_NT, 0x7f, 0, 6},
  };
  for (const auto& c : cases) {
    pcodell_t* p = storeOf(c.constant);
    pcodell_t* standIn = p->LEFT_CHILD;
    _label(p);
    p->LEFT_CHILD = valueLeaf(c.nt, 3);
    tree(standIn);
    _label_I_MOV8(p);
    EXPECT_EQ(p->state->cost[stmt_NT], c.stmtCost) << c.constant;
    if (c.icnstRule) {
      EXPECT_EQ(_rule(p->state, icnst_NT), c.icnstRule) << c.constant;
      EXPECT_EQ(_rule(p->state, stmt_NT), 109) << c.constant;  // stmt: gcnst, over 117
    } else {
      EXPECT_GE(p->state->cost[icnst_NT], 10000) << c.constant;
      EXPECT_EQ(_rule(p->state, stmt_NT), 69) << c.constant;  // stmt: wreg
    }
  }
}

}  // namespace

// Byte assignments into RAM at a constant address and into frame slots:
// each rule's code on records set by hand, and the guards of the constant
// stores.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class ByteStore : public Rules {
 protected:
  // The byte rules' two leaves: $1 = dest and $2 = source.
  const attrib_t& run(int rule, pcodell_t* p, const attrib_t& self, const attrib_t& dest,
                      const attrib_t& source = {}) {
    return Rules::run(rule, p, self, {dest, source});
  }
  // x = c: an I_MOV8 over an I_CNST8 kid whose low byte is c.
  pcodell_t* storeOf(uint32_t c) {
    pcodell_t* constant = node(I_CNST8);
    constant->data.expr.cnst.value.type = UNSIGNED_CHAR_TYPE;
    constant->data.expr.cnst.value.value.set_int32(c);
    return tree(node(I_MOV8, node(I_IND8RAM8), constant));
  }
  // A general constant leaf whose code is one label element named `code`.
  static attrib_t constant(const gcnst_t& c, const char* code) {
    attrib_t a{};
    a.GCNST = c;
    a.ilist = objLabel(sym(code), 1, "t.c");
    return a;
  }
};

TEST_F(ByteStore, EachSourceReachesTheDestinationInItsOwnWay) {
  sym_t* x = sym("x");
  sym_t* b = sym("b");
  const struct {
    int rule;
    Lines code;
  } cases[] = {
      {212, {"movwf x+2, 0"}},
      {225, {"movlb high(x+2)", "movwf x+2, 1"}},
      // MOVFF reaches every bank: the banked twins emit the same.
      {213, {"movff b+1, x+2"}},
      {214, {"movff b+1, x+2"}},
      {228, {"movff b+1, x+2"}},
      {216, {"movff INDF2, x+2"}},
      {229, {"movff INDF2, x+2"}},
      // The source slot's frame offset is 1 here.
      {217, {"movlw 1", "movff PLUSW2, x+2"}},
      {230, {"movlw 1", "movff PLUSW2, x+2"}},
      {218, {"movff INDF0, x+2"}},
      {231, {"movff INDF0, x+2"}},
      {219, {"tblrd", "movff TABLAT, x+2"}},
      {232, {"tblrd", "movff TABLAT, x+2"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, tree(node(I_MOV8)), {}, at(x, 2), at(b, 1));
    EXPECT_EQ(render(got.ilist), c.code) << c.rule;
  }
}

TEST_F(ByteStore, FrameSlotsAreIndf2AtZeroAndPlusw2Elsewhere) {
  sym_t* b = sym("b");
  // The destination slot is at frame offset 9, the source slot at 3.
  const struct {
    int rule;
    Lines code;
  } cases[] = {
      {240, {"movwf INDF2, 0"}},
      {242, {"movff b+1, INDF2"}},
      {246, {"movff b+1, INDF2"}},
      {247, {}},  // the slot at 0 into itself
      {248, {"movlw 3", "movff PLUSW2, INDF2"}},
      {239, {"movff INDF0, INDF2"}},
      {252, {"tblrd", "movff TABLAT, INDF2"}},
      // W is parked at INDF1 while it carries the offset.
      {258, {"movwf INDF1, 0", "movlw 9", "movff INDF1, PLUSW2"}},
      {259, {"movlw 9", "movff b+1, PLUSW2"}},
      {264, {"movlw 9", "movff INDF2, PLUSW2"}},
      {266, {"movlw 3", "movff PLUSW2, INDF1", "movlw 9", "movff INDF1, PLUSW2"}},
      {267, {"movlw 9", "movff INDF0, PLUSW2"}},
      {269, {"tblrd", "movlw 9", "movff TABLAT, PLUSW2"}},
  };
  for (const auto& c : cases) {
    attrib_t source = at(b, 1);
    if (c.rule == 248 || c.rule == 266) source = at(nullptr, 3);
    const attrib_t& got = run(c.rule, tree(node(I_MOV8)), {}, at(nullptr, 9), source);
    EXPECT_EQ(render(got.ilist), c.code) << c.rule;
  }
}

TEST_F(ByteStore, TheResultNamesWhereTheValueIsLeft) {
  sym_t* x = sym("x");
  sym_t* b = sym("b");
  sym_t* old = sym("old");
  const struct {
    int rule;
    sym_t* sym;
    int32_t offset;
  } cases[] = {
      {213, b, 1}, {215, b, 1}, {227, b, 1},  // the source still holds it
      {217, old, 1},                           // the frame slot: only the offset
      {230, old, 1},
      {212, old, 9},  // in W: no word
      {218, old, 9},  // in INDF0
      {258, old, 2},  // the destination slot: only the offset
      {249, old, 1},  // the source slot
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, tree(node(I_MOV8)), at(old, 9), at(x, 2), at(b, 1));
    EXPECT_EQ(got.LOC.sym, c.sym) << c.rule;
    EXPECT_EQ(got.LOC.offset, c.offset) << c.rule;
  }
}

TEST_F(ByteStore, ASourceComputedIntoTheDestinationIsHandedItsLocation) {
  sym_t* x = sym("x");
  for (int rule : {220, 233}) {
    pcodell_t* p = tree(node(I_MOV8));
    const attrib_t& got = run(rule, p, {}, at(x, 4), at(sym("elsewhere"), 7));
    EXPECT_EQ(got.ilist, nullptr) << rule;
    EXPECT_EQ(got.LOC.sym, x) << rule;
    EXPECT_EQ(got.LOC.offset, 4) << rule;
    // The source's record, after pass 1, names the destination.
    EXPECT_EQ(s_attrib_stack[2].LOC.sym, x) << rule;
    EXPECT_EQ(s_attrib_stack[2].LOC.offset, 4) << rule;
  }
}

TEST_F(ByteStore, KnownConstantsAreClearedOrSet) {
  sym_t* x = sym("x");
  const struct {
    int rule;
    uint32_t constant;
    Lines code;
    int32_t value;
  } cases[] = {
      {223, 0, {"clrf x+3, 0"}, 0},
      {224, 0xff, {"setf x+3, 0"}, 0xff},
      {237, 0, {"movlb high(x+3)", "clrf x+3, 1"}, 0},
      // Only the low byte counts, unsigned.
      {238, 0x1ff, {"movlb high(x+3)", "setf x+3, 1"}, 0xff},
      {256, 0, {"clrf INDF2, 0"}, 0},
      {257, 0xff, {"setf INDF2, 0"}, 0xff},
      // The destination slot at frame offset 3.
      {272, 0x300, {"movlw 3", "clrf PLUSW2, 0"}, 0},
      {273, 0xff, {"movlw 3", "setf PLUSW2, 0"}, 0xff},
  };
  for (const auto& c : cases) {
    attrib_t self{};
    self.ICNST.value = 77;
    const attrib_t& got = run(c.rule, storeOf(c.constant), self, at(x, 3));
    EXPECT_EQ(render(got.ilist), c.code) << c.rule;
    EXPECT_EQ(got.ICNST.value, c.value) << c.rule;
  }
}

TEST_F(ByteStore, TheGuardsReadTheConstantsLowByteUnsigned) {
  const struct {
    uint32_t constant;
    int rule;  // 0: neither guard holds
  } cases[] = {{0, 223}, {0xff, 224}, {0x100, 223}, {0xffff, 224}, {5, 0}, {0x7f, 0}};
  for (const auto& c : cases) {
    // The destination's address derives pram8 at cost 3; the matcher
    // relabels every kid, so the store is labelled over a stand-in first.
    pcodell_t* p = storeOf(c.constant);
    pcodell_t* standIn = node(I_NOP);
    p->LEFT_CHILD->LEFT_CHILD = standIn;
    _label(p);
    p->LEFT_CHILD->LEFT_CHILD = valueLeaf(pram8_NT, 3);
    pcodellFreeTree(standIn);
    _label_I_MOV8(p);
    EXPECT_EQ(p->state->cost[icnst_NT], c.rule ? 4 : 10003) << c.constant;
    if (c.rule) {
      EXPECT_EQ(_rule(p->state, icnst_NT), c.rule) << c.constant;
    }
  }
}

TEST_F(ByteStore, XEqualsZeroAsAStatementGoesThrough220AndOneClrf) {
  // 220 (the constant's rv8ram8 at 1, by 204) and 223 both reach stmt at
  // the destination's cost plus 1; 220 is tried first and stays.
  pcodell_t* p = storeOf(0);
  pcodell_t* standIn = node(I_NOP);
  p->LEFT_CHILD->LEFT_CHILD = standIn;
  _label(p);
  p->LEFT_CHILD->LEFT_CHILD = valueLeaf(pram8_NT, 0);
  pcodellFreeTree(standIn);
  _label_I_MOV8(p);
  EXPECT_EQ(p->state->cost[stmt_NT], 1);
  EXPECT_EQ(_rule(p->state, stmt_NT), 76);
  EXPECT_EQ(_rule(p->state, v8ram16_NT), 119);
  EXPECT_EQ(_rule(p->state, v8ram8_NT), 220);
  EXPECT_EQ(_rule(p->RIGHT_CHILD->state, rv8ram8_NT), 204);

  // 220 hands x down to the constant, which 204 stores there.
  sym_t* x = sym("x");
  attrib_t zero{};
  zero.GCNST = intConstant(0);
  run(220, p, {}, at(x, 0), zero);
  const attrib_t handedDown = s_attrib_stack[2];
  EXPECT_EQ(render(run(204, p->RIGHT_CHILD, handedDown, zero).ilist), Lines({"clrf x, 0"}));
}

TEST_F(ByteStore, AGuardedStoreChosenForAnotherConstantEmitsNothingAndFails) {
  for (int rule : {223, 224, 237, 238, 256, 257, 272, 273, 284, 285, 297, 298}) {
    pcodell_t* p = storeOf(5);
    const std::vector<unsigned> numbers = posted([&] { run(rule, p, {}, at(sym("x"), 0)); });
    EXPECT_THAT(numbers, ::testing::ElementsAre(100u)) << rule;
    EXPECT_EQ(s_attrib_stack[0].ilist, nullptr) << rule;
  }
}

TEST_F(ByteStore, AGeneralConstantsCodeRunsFirstThenItsLowByteIsStored) {
  sym_t* v = sym("v");
  sym_t* w = sym("w");
  // The destination is v+1, or the frame slot at offset 1 or 6; the
  // destination's code is "dest:", the constant's "src:".
  const struct {
    int rule;
    int32_t slot;
    attrib_t source;
    Lines store;
  } cases[] = {
      // W is loaded before the bank is selected; a stored byte after it.
      {221, 1, constant(intConstant(5), "src"), {"movlw 5", "movwf v+1, 0"}},
      {235, 1, constant(intConstant(5), "src"), {"movlw 5", "movlb high(v+1)", "movwf v+1, 1"}},
      {222, 1, constant(intConstant(5), "src"), {"movlw 5", "movwf v+1, 0"}},
      {236, 1, constant(intConstant(5), "src"), {"movlb high(v+1)", "movlw 5", "movwf v+1, 1"}},
      {236, 1, constant(intConstant(0x100), "src"), {"movlb high(v+1)", "clrf v+1, 1"}},
      {222, 1, constant(intConstant(-1), "src"), {"setf v+1, 0"}},
      {221, 1, constant(addressConstant(w, 2), "src"), {"movlw w+2", "movwf v+1, 0"}},
      {222, 1, constant(addressConstant(w, 2), "src"), {"movlw w+2", "movwf v+1, 0"}},
      {254, 0, constant(intConstant(5), "src"), {"movlw 5", "movwf INDF2, 0"}},
      {255, 0, constant(intConstant(0xff), "src"), {"setf INDF2, 0"}},
      // Frame slots past 0: W carries the offset.
      {271, 1, constant(intConstant(5), "src"), {"movf POSTINC2, 1, 0", "movlw 5", "movwf POSTDEC2, 0"}},
      {271, 6, constant(intConstant(5), "src"), {"movlw 5", "movwf PRODL, 0", "movlw 6", "movff PRODL, PLUSW2"}},
      {271, 6, constant(intConstant(0x300), "src"), {"movlw 6", "clrf PLUSW2, 0"}},
      {271, 1, constant(intConstant(0xff), "src"), {"movlw 1", "setf PLUSW2, 0"}},
      // 1.0 is 00 00 00 7f in the target's layout: its low byte is 0.
      {271, 6, constant(floatConstant(1.0f), "src"), {"movlw 6", "clrf PLUSW2, 0"}},
      // An address's byte is not known here: it never takes the shortcut.
      {271, 1, constant(addressConstant(w, 0), "src"), {"movf POSTINC2, 1, 0", "movlw w", "movwf POSTDEC2, 0"}},
      {271, 6, constant(addressConstant(w, 0), "src"), {"movlw w", "movwf PRODL, 0", "movlw 6", "movff PRODL, PLUSW2"}},
  };
  for (const auto& c : cases) {
    attrib_t dest = at(c.slot == 0 || c.rule == 271 ? nullptr : v, c.slot);
    dest.ilist = objLabel(sym("dest"), 1, "t.c");
    Lines want{"src:", "dest:"};
    want.insert(want.end(), c.store.begin(), c.store.end());
    attrib_t self{};
    self.GCNST.kind = 7;
    const attrib_t& got = run(c.rule, tree(node(I_MOV8)), self, dest, c.source);
    EXPECT_EQ(render(got.ilist), want) << c.rule;
    // As a general constant the assignment's value is the source's.
    if (c.rule == 222 || c.rule == 236 || c.rule == 255 || c.rule == 271) {
      EXPECT_EQ(got.GCNST.kind, c.source.GCNST.kind) << c.rule;
      EXPECT_EQ(got.GCNST.value, c.source.GCNST.value) << c.rule;
      EXPECT_EQ(got.GCNST.offset, c.source.GCNST.offset) << c.rule;
    } else {
      EXPECT_EQ(got.GCNST.kind, 7) << c.rule;
    }
  }
}

TEST_F(ByteStore, AFloatConstantLoadsWWithItsLowByteInTheTargetsLayout) {
  // 0.1 is 0x3dcccccd in IEEE single precision and 0x7b4ccccd in the
  // target's layout (exponent on top, sign at bit 23): byte 0 is 0xcd.
  sym_t* v = sym("v");
  const struct {
    int rule;
    attrib_t dest;
    Lines store;
  } cases[] = {
      {221, at(v, 0), {"movlw 205", "movwf v, 0"}},
      {222, at(v, 0), {"movlw 205", "movwf v, 0"}},
      {235, at(v, 0), {"movlw 205", "movlb high(v)", "movwf v, 1"}},
      {254, at(nullptr, 0), {"movlw 205", "movwf INDF2, 0"}},
      {271, at(nullptr, 1), {"movf POSTINC2, 1, 0", "movlw 205", "movwf POSTDEC2, 0"}},
      {271, at(nullptr, 6), {"movlw 205", "movwf PRODL, 0", "movlw 6", "movff PRODL, PLUSW2"}},
  };
  for (const auto& c : cases) {
    Lines want{"src:"};
    want.insert(want.end(), c.store.begin(), c.store.end());
    const attrib_t tenth = constant(floatConstant(0.1f), "src");
    EXPECT_EQ(render(run(c.rule, tree(node(I_MOV8)), {}, c.dest, tenth).ilist), want) << c.rule;
  }
}

TEST_F(ByteStore, WGoesThroughAPointerVariableLoadedIntoFsr0) {
  sym_t* q = sym("q");
  attrib_t value{};
  value.ilist = objLabel(sym_temp_label(1, "t.c"), 1, "t.c");
  const std::string computeW = render(value.ilist)[0];
  const attrib_t& got = run(234, tree(node(I_MOV8)), {}, at(q, 0), value);
  EXPECT_EQ(render(got.ilist),
            Lines({computeW, "movff q, FSR0L", "movff q+1, FSR0L+1", "movwf INDF0, 0"}));
}

TEST_F(ByteStore, AMemberThroughAPointerIsReachedAtEveryOffset) {
  const Lines pointer = {"movff q, FSR0L", "movff q+1, FSR0L+1"};
  const struct {
    int32_t member;
    Lines store;
  } cases[] = {
      {0, {"movff v, INDF0"}},
      {3, {"movlw 3", "movff v, PLUSW0"}},
      {126, {"movlw 126", "movff v, PLUSW0"}},
      {127, {"movlw 127", "movff v, PLUSW0"}},
      // W would count as -128 and -56 in PLUSW0: the offset goes into FSR0.
      {128, {"movlw 128", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "movff v, INDF0"}},
      {200, {"movlw 200", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "movff v, INDF0"}},
      {300, {"movlw 44", "addwf FSR0L, 1, 0", "movlw 1", "addwfc FSR0L+1, 1, 0", "movff v, INDF0"}},
  };
  for (const auto& c : cases) {
    pcodell_t* member = node(I_MEMBERRAM16, node(I_INDXRAM16));
    member->data.expr.member.offset = c.member;
    pcodell_t* p = tree(node(I_MOV8, node(I_IND8RAM16, member)));
    Lines want = pointer;
    want.insert(want.end(), c.store.begin(), c.store.end());
    EXPECT_EQ(render(run(365, p, {}, at(sym("q"), 0), at(sym("v"), 0)).ilist), want) << c.member;
  }
}

}  // namespace

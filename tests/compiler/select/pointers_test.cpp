// Address leaves, address arithmetic and indirect reads: which derivations
// the labellers record (and which they must not), and the code of the
// worked cases, on trees built by hand.
#include <gmock/gmock.h>

#include "compiler/front/settings.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

class Pointers : public Rules {
 protected:
  // An address leaf of the symbol.
  pcodell_t* address(int32_t opcode, sym_t* s) {
    pcodell_t* p = node(opcode);
    p->data.expr.sym = s;
    return p;
  }
  static pcodell_t* constant(int32_t opcode, int32_t value) {
    pcodell_t* p = node(opcode);
    p->data.expr.cnst.value.value.set_int32(value);
    return p;
  }
  // An address plus a constant, the constant on either side.
  static pcodell_t* plus(int32_t opcode, pcodell_t* left, pcodell_t* right, uint32_t cop = B_ADD) {
    pcodell_t* p = node(opcode, left, right);
    p->data.expr.cop = cop;
    return p;
  }
  // An automatic symbol at the frame offset.
  static sym_t* automatic(const char* name, int32_t offset) {
    sym_t* s = sym(name);
    s->frame_offset = offset;
    return s;
  }
  // Labels the tree and reduces it as nt, $$ given the destination first.
  const attrib_t& reduceInto(pcodell_t* p, int nt, sym_t* dest = nullptr, int32_t offset = 0, uint32_t size = 0) {
    _label(p);
    s_attrib_stack[0] = at(dest, offset, size);
    sReduce(p, nt);
    return s_attrib_stack[0];
  }
  // A leaf that derives v16ram16 at the variable `name`, as rule 2115
  // leaves it, for the kid of an indirection.
  pcodell_t* pointerVariable(const char* name) { return node(I_IND16RAM16, address(I_IDRAM16, sym(name))); }
};

TEST_F(Pointers, AddressesPlusConstantsAccumulateWithoutCode) {
  sym_t* x = sym("x");
  // (x + 3) + 2 and 2 + (3 + x): (x, 5), nothing emitted.
  for (bool constantFirst : {false, true}) {
    pcodell_t* inner = constantFirst ? plus(I_cop16, constant(I_CNST16, 3), address(I_IDRAM8, x))
                                     : plus(I_cop16, address(I_IDRAM8, x), constant(I_CNST16, 3));
    pcodell_t* p = tree(constantFirst ? plus(I_cop16, constant(I_CNST16, 2), inner)
                                      : plus(I_cop16, inner, constant(I_CNST16, 2)));
    const attrib_t& got = reduceInto(p, pram8_NT);
    EXPECT_EQ(_rule(p->state, pram8_NT), constantFirst ? 2064 : 2063);
    EXPECT_EQ(p->state->cost[pram8_NT], 0);
    EXPECT_EQ(got.LOC.sym, x);
    EXPECT_EQ(got.LOC.offset, 5);
    EXPECT_EQ(got.ilist, nullptr);
  }
  // A far program-memory table plus 10 keeps its symbol and offset, as a
  // general constant too.
  sym_t* t = sym("t");
  pcodell_t* p = tree(plus(I_cop24, address(I_IDROM24, t), constant(I_CNST24, 10)));
  const attrib_t& got = reduceInto(p, gcnst_NT);
  EXPECT_EQ(got.GCNST.kind, GCNST_ADDRESS);
  EXPECT_EQ(got.GCNST.sym, t);
  EXPECT_EQ(got.GCNST.offset, 10);
}

TEST_F(Pointers, OnlyAnAdditionIsAddressArithmetic) {
  for (uint32_t cop : {B_AND, B_OR, B_XOR}) {
    pcodell_t* p = tree(plus(I_cop16, address(I_IDRAM16, sym("x")), constant(I_CNST16, 3), cop));
    _label(p);
    EXPECT_GE(p->state->cost[pram16_NT], 10000) << cop;
  }
}

TEST_F(Pointers, TheFrameBaseIsPstk0AndEveryOffsetIsPstk) {
  // At offset 0: pstk0 by 2069 at 0, and pstk through 2083 (2070 ties and
  // is not recorded). Elsewhere pstk0 only at its penalty.
  pcodell_t* base = tree(address(I_IDSTK, automatic("a", 0)));
  _label(base);
  EXPECT_EQ(_rule(base->state, pstk0_NT), 2069);
  EXPECT_EQ(base->state->cost[pstk0_NT], 0);
  EXPECT_EQ(_rule(base->state, pstk_NT), 2083);
  EXPECT_EQ(base->state->cost[pstk_NT], 0);

  pcodell_t* five = tree(address(I_IDSTK, automatic("b", 5)));
  const attrib_t& got = reduceInto(five, pstk_NT);
  EXPECT_EQ(_rule(five->state, pstk_NT), 2070);
  EXPECT_EQ(five->state->cost[pstk0_NT], 10000);
  EXPECT_EQ(got.LOC.offset, 5);
  // A frame address is never a general constant.
  EXPECT_EQ(five->state->cost[gcnst_NT], 32767);

  // A frame address carries no symbol: a further constant moves the frame
  // offset and leaves the symbol word as it was.
  pcodell_t* p = tree(plus(I_cop16, constant(I_CNST16, 2), address(I_IDSTK, automatic("c", 5))));
  EXPECT_EQ(reduceInto(p, pstk_NT, sym("stale")).LOC.offset, 7);
  EXPECT_STREQ(s_attrib_stack[0].LOC.sym->name, "stale");
}

TEST_F(Pointers, A16BitAddressConstantIsWrittenByTheConstantStores) {
  // A far static's address into FSR0: through gcnst (206, 3), not 2084 (4).
  sym_t* x = sym("x");
  pcodell_t* p = tree(address(I_IDRAM16, x));
  const attrib_t& got = reduceInto(p, rv16ram8_NT, FSR0Lsym);
  EXPECT_EQ(_rule(p->state, rv16ram8_NT), 206);
  EXPECT_EQ(p->state->cost[rv16ram8_NT], 3);
  EXPECT_EQ(render(got.ilist), (Lines{"movlw x", "movwf FSR0L, 0", "movlw high(x)", "movwf FSR0L+1, 0"}));
  // Into any bank, and a near program-memory address: the same forms.
  EXPECT_EQ(_rule(p->state, rv16ram16_NT), 207);
  pcodell_t* rom = tree(address(I_IDROM16, sym("t")));
  _label(rom);
  EXPECT_EQ(rom->state->cost[rv16ram8_NT], 3);
  EXPECT_EQ(rom->state->cost[rv16ram16_NT], 4);
}

TEST_F(Pointers, AFarProgramMemoryAddressTakesItsOwnRules) {
  // t + 10 into a destination: 2091 and 2092 tie with the constant stores
  // and, recorded first, stay.
  sym_t* t = sym("t");
  sym_t* d = sym("d");
  pcodell_t* p = tree(plus(I_cop24, address(I_IDROM24, t), constant(I_CNST24, 10)));
  const attrib_t& near = reduceInto(p, rv24ram8_NT, d, 1);
  EXPECT_EQ(_rule(p->state, rv24ram8_NT), 2091);
  EXPECT_EQ(_rule(p->state, rv24ram16_NT), 2092);
  EXPECT_EQ(render(near.ilist), (Lines{"movlw t+10", "movwf d+1, 0", "movlw high(t+10)", "movwf d+2, 0",
                                       "movlw upper(t+10)", "movwf d+3, 0"}));
  const attrib_t& banked = reduceInto(p, rv24ram16_NT, d, 1);
  EXPECT_EQ(render(banked.ilist), (Lines{"movlb high(d+1)", "movlw t+10", "movwf d+1, 1", "movlw high(t+10)",
                                         "movwf d+2, 1", "movlw upper(t+10)", "movwf d+3, 1"}));
}

TEST_F(Pointers, TheAddressOfAnAutomaticObjectIsTheFramePointerPlusItsOffset) {
  sym_t* d = sym("d");
  const int saved = stack_multi_bank_flag;
  const struct {
    const char* what;
    int32_t offset;
    int multiBank;
    int nt;
    Lines code;
  } cases[] = {
      {"a local at 5, one bank", 5, 0, rv16ram8_NT,
       {"movf FSR2L, 0, 0", "addlw 5", "movwf d, 0", "movff FSR2L+1, d+1"}},
      {"a local at 5, -ls", 5, 1, rv16ram8_NT,
       {"movf FSR2L, 0, 0", "addlw 5", "movwf d, 0", "movlw 0", "addwfc FSR2L+1, 0, 0", "movwf d+1, 0"}},
      // A parameter: bits 8-15 of -3 are 0xFF, so the carry always counts.
      {"a parameter at -3, one bank", -3, 0, rv16ram8_NT,
       {"movf FSR2L, 0, 0", "addlw 253", "movwf d, 0", "movlw 255", "addwfc FSR2L+1, 0, 0", "movwf d+1, 0"}},
      {"a local at 5 into any bank", 5, 0, rv16ram16_NT,
       {"movlb high(d)", "movf FSR2L, 0, 0", "addlw 5", "movwf d, 1", "movff FSR2L+1, d+1"}},
      // The frame base itself is FSR2, copied (2086), also into the access
      // bank (through 127), which undercuts 2087.
      {"the base into any bank", 0, 0, rv16ram16_NT, {"movff FSR2L, d", "movff FSR2L+1, d+1"}},
      {"the base, access bank, -ls", 0, 1, rv16ram8_NT, {"movff FSR2L, d", "movff FSR2L+1, d+1"}},
  };
  for (const auto& c : cases) {
    stack_multi_bank_flag = c.multiBank;
    pcodell_t* p = tree(address(I_IDSTK, automatic("a", c.offset)));
    EXPECT_EQ(render(reduceInto(p, c.nt, d).ilist), c.code) << c.what;
  }
  stack_multi_bank_flag = saved;
}

TEST_F(Pointers, AnIndirectionLoadsFsr0OrNamesTheVariable) {
  sym_t* x = sym("x");
  sym_t* r = sym("r");
  // *(&x + 3): the variable itself, no code.
  pcodell_t* fixed = tree(node(I_IND8RAM8, plus(I_cop16, address(I_IDRAM8, x), constant(I_CNST16, 3))));
  const attrib_t& direct = reduceInto(fixed, v8ram8_NT);
  EXPECT_EQ(_rule(fixed->state, v8ram8_NT), 2107);
  EXPECT_EQ(direct.LOC.sym, x);
  EXPECT_EQ(direct.LOC.offset, 3);
  EXPECT_EQ(direct.ilist, nullptr);

  // A byte through the pointer variable p into a banked variable: p's bytes
  // to FSR0, then INDF0.
  pcodell_t* p = tree(node(I_IND8RAM16, pointerVariable("p")));
  EXPECT_EQ(render(reduceInto(p, rv8ram16_NT, r).ilist),
            (Lines{"movff p, FSR0L", "movff p+1, FSR0L+1", "movff INDF0, r"}));

  // A pointer read through a pointer into FSR0 itself: the low byte waits in
  // W; into any other destination, two MOVFF.
  pcodell_t* pp = tree(node(I_IND16RAM16, pointerVariable("pp")));
  const Lines load = {"movff pp, FSR0L", "movff pp+1, FSR0L+1"};
  EXPECT_EQ(render(reduceInto(pp, rv16ram8_NT, FSR0Lsym).ilist),
            join({load, {"movf POSTINC0, 0, 0", "movff INDF0, FSR0L+1", "movwf FSR0L, 0"}}));
  EXPECT_EQ(_rule(pp->state, rv16ram8_NT), 2094);
  EXPECT_EQ(render(reduceInto(pp, rv16ram8_NT, r).ilist),
            join({load, {"movff POSTINC0, r", "movff INDF0, r+1"}}));

  // A 3-byte aggregate into a temporary: its size from the node.
  pcodell_t* agg = tree(node(I_INDXRAM16, pointerVariable("q")));
  agg->value_size = 3;
  agg->data.expr.size = 3;
  sym_t* t = sym("t");
  EXPECT_EQ(render(reduceInto(agg, rvXram16_NT, t, 0, 3).ilist),
            (Lines{"movff q, FSR0L", "movff q+1, FSR0L+1", "movff POSTINC0, t", "movff POSTINC0, t+1",
                   "movff INDF0, t+2"}));
  EXPECT_EQ(_rule(agg->state, rvXfsr0_NT), 2135);
}

TEST_F(Pointers, RulesWithoutAFrameFormTakeTheFsr0Route) {
  // I_IND8RAM8 has no frame form: *(near char *)&local loads FSR0. At frame
  // offset 6 the 16-bit read names the slot.
  pcodell_t* p = tree(node(I_IND8RAM8, address(I_IDSTK, automatic("a", 0))));
  _label(p);
  EXPECT_EQ(p->state->cost[v8stk0_NT], 32767);
  EXPECT_EQ(_rule(p->state, rv8fsr0_NT), 2106);
  pcodell_t* six = tree(node(I_IND16RAM16, address(I_IDSTK, automatic("b", 6))));
  const attrib_t& got = reduceInto(six, v16stk_NT);
  EXPECT_EQ(_rule(six->state, v16stk_NT), 2117);
  EXPECT_EQ(got.LOC.offset, 6);
  pcodell_t* zero = tree(node(I_IND16RAM16, address(I_IDSTK, automatic("c", 0))));
  _label(zero);
  EXPECT_EQ(_rule(zero->state, v16stk0_NT), 2116);
}

TEST_F(Pointers, ProgramMemoryThroughAPointerLoadsTblptr) {
  sym_t* r = sym("r");
  // A near pointer sets TBLPTRL and TBLPTRH and clears TBLPTRU, whatever a
  // far access left there; a far one sets all three.
  pcodell_t* near = tree(node(I_IND8ROM16, pointerVariable("np")));
  EXPECT_EQ(render(reduceInto(near, rv8ram16_NT, r).ilist),
            (Lines{"movff np, TBLPTRL", "movff np+1, TBLPTRL+1", "clrf TBLPTRL+2, 0", "tblrd", "movff TABLAT, r"}));
  pcodell_t* far = tree(node(I_IND32ROM24, node(I_IND24RAM16, address(I_IDRAM16, sym("fp")))));
  EXPECT_EQ(render(reduceInto(far, rv32ram16_NT, r).ilist),
            (Lines{"movff fp, TBLPTRL", "movff fp+1, TBLPTRL+1", "movff fp+2, TBLPTRL+2", "tblrdpostinc",
                   "movff TABLAT, r", "tblrdpostinc", "movff TABLAT, r+1", "tblrdpostinc", "movff TABLAT, r+2", "tblrd",
                   "movff TABLAT, r+3"}));

  // A far pointer read through a far pointer into TBLPTR: low byte in W,
  // middle byte at INDF1, TBLPTRU written first.
  pcodell_t* fpp = tree(node(I_IND24ROM24, node(I_IND24RAM16, address(I_IDRAM16, sym("fpp")))));
  EXPECT_EQ(render(reduceInto(fpp, rv24ram8_NT, TBLPTRLsym).ilist),
            (Lines{"movff fpp, TBLPTRL", "movff fpp+1, TBLPTRL+1", "movff fpp+2, TBLPTRL+2", "tblrdpostinc",
                   "movf TABLAT, 0, 0", "tblrdpostinc", "movff TABLAT, INDF1", "tblrd", "movff TABLAT, TBLPTRL+2",
                   "movff INDF1, TBLPTRL+1", "movwf TBLPTRL, 0"}));
  // A near one through a near one: TBLPTRH before TBLPTRL, and TBLPTRU
  // cleared before the read.
  pcodell_t* npp = tree(node(I_IND16ROM16, pointerVariable("npp")));
  EXPECT_EQ(render(reduceInto(npp, rv16ram8_NT, TBLPTRLsym).ilist),
            (Lines{"movff npp, TBLPTRL", "movff npp+1, TBLPTRL+1", "clrf TBLPTRL+2, 0", "tblrdpostinc",
                   "movf TABLAT, 0, 0", "tblrd", "movff TABLAT, TBLPTRL+1", "movwf TBLPTRL, 0"}));
  EXPECT_EQ(render(reduceInto(npp, rv16ram16_NT, r).ilist),
            (Lines{"movff npp, TBLPTRL", "movff npp+1, TBLPTRL+1", "clrf TBLPTRL+2, 0", "tblrdpostinc",
                   "movff TABLAT, r", "tblrd", "movff TABLAT, r+1"}));

  // A constant address names the object: no code.
  pcodell_t* fixed = tree(node(I_IND8ROM16, plus(I_cop16, address(I_IDROM16, sym("t")), constant(I_CNST16, 4))));
  const attrib_t& got = reduceInto(fixed, v8rom16_NT);
  EXPECT_EQ(got.LOC.offset, 4);
  EXPECT_EQ(got.ilist, nullptr);
}

TEST_F(Pointers, ASixteenBitValueThroughAFramePointerIntoAarg) {
  // 162 with the pointer at frame offset -2; 163 at offset 0 walks FSR2.
  const Lines read = {"movff POSTINC0, AARGB1", "movff POSTDEC0, AARGB1+1"};
  EXPECT_EQ(render(run(162, tree(node(I_IND16RAM16)), {}, {at(nullptr, -2)}).ilist),
            join({{"movlw 254", "movff PLUSW2, FSR0L", "movlw 255", "movff PLUSW2, FSR0L+1"}, read}));
  EXPECT_EQ(render(run(163, tree(node(I_IND16RAM16)), {}, {at(nullptr, 0)}).ilist),
            join({{"movff POSTINC2, FSR0L", "movff POSTDEC2, FSR0L+1"}, read}));
}

TEST_F(Pointers, AByteMemberThroughAPointerIntoW) {
  // PLUSW0 reaches offsets up to 127; further members are added to FSR0.
  const Lines load = {"movff q, FSR0L", "movff q+1, FSR0L+1"};
  const struct {
    int32_t member;
    Lines code;
  } cases[] = {
      {0, {"movf INDF0, 0, 0"}},
      {5, {"movlw 5", "movf PLUSW0, 0, 0"}},
      {127, {"movlw 127", "movf PLUSW0, 0, 0"}},
      {128, {"movlw 128", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "movf INDF0, 0, 0"}},
      {200, {"movlw 200", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "movf INDF0, 0, 0"}},
  };
  for (const auto& c : cases) {
    pcodell_t* member = node(I_MEMBERRAM16, node(I_INDXRAM16));
    member->data.expr.member.offset = c.member;
    EXPECT_EQ(render(run(366, tree(node(I_IND8RAM16, member)), {}, {at(sym("q"))}).ilist), join({load, c.code}))
        << c.member;
  }
}

}  // namespace

// Conversions: narrowing reads the same place, widening fills the new high
// bytes of the consumer's destination, floating point calls the library.
#include <gmock/gmock.h>

#include "compiler/back/olayer.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

using Conversions = Rules;
using Closure = void (*)(pcodell_t*, int);
using Labeller = void (*)(pcodell_t*);

TEST_F(Conversions, NarrowingCostsNothingAndKeepsThePlace) {
  const struct {
    int32_t opcode;
    Labeller labeller;
    int kid;
    Closure closure;
    int lhs;
    int rule;
  } cases[] = {
      {I_C16TO8, _label_I_C16TO8, s16ram8_NT, _closure_s16ram8, s8ram8_NT, 490},
      {I_C16TO8, _label_I_C16TO8, wregC_NT, _closure_wregC, wreg_NT, 491},
      {I_C16TO8, _label_I_C16TO8, wregZE_NT, _closure_wregZE, wreg_NT, 492},
      {I_C16TO8, _label_I_C16TO8, prod_NT, _closure_prod, prodl_NT, 493},
      {I_C16TO8, _label_I_C16TO8, v16ram16_NT, _closure_v16ram16, v8ram16_NT, 495},
      {I_C16TO8, _label_I_C16TO8, v16stk0_NT, _closure_v16stk0, v8stk0_NT, 497},
      {I_C16TO8, _label_I_C16TO8, rv16tblptr_NT, _closure_rv16tblptr, rv8tblptr_NT, 499},
      {I_C24TO8, _label_I_C24TO8, v24stk_NT, _closure_v24stk, v8stk_NT, 505},
      {I_C32TO8, _label_I_C32TO8, s32ram8_NT, _closure_s32ram8, s8ram8_NT, 510},
      {I_C32TO8, _label_I_C32TO8, rv32fsr0_NT, _closure_rv32fsr0, rv8fsr0_NT, 514},
      {I_C24TO16, _label_I_C24TO16, v24ram8_NT, _closure_v24ram8, v16ram8_NT, 519},
      {I_C32TO16, _label_I_C32TO16, rv32tblptr_NT, _closure_rv32tblptr, rv16tblptr_NT, 531},
      {I_C32TO24, _label_I_C32TO24, v32ram16_NT, _closure_v32ram16, v24ram16_NT, 536},
      {I_C32TO24, _label_I_C32TO24, v32stk_NT, _closure_v32stk, v24stk_NT, 537},
  };
  for (const auto& c : cases) {
    pcodell_t* p = over(c.opcode, valueLeaf(c.kid, 3, c.closure), c.labeller);
    EXPECT_EQ(_rule(p->state, c.lhs), c.rule);
    EXPECT_EQ(p->state->cost[c.lhs], 3) << c.rule;
  }

  // The narrower value's record is the wider one's, code and place.
  sym_t* x = sym("x");
  attrib_t wide = at(x, 5);
  wide.ilist = objLabel(sym("first"), 1, "t.c");
  const attrib_t& narrow = run(503, tree(node(I_C24TO8)), {}, {wide});
  EXPECT_EQ(narrow.LOC.sym, x);
  EXPECT_EQ(narrow.LOC.offset, 5);
  EXPECT_EQ(narrow.ilist, wide.ilist);
}

TEST_F(Conversions, NarrowedConstantsKeepTheirWholeValue) {
  pcodell_t* p = tree(node(I_C32TO8, node(I_CNST32)));
  p->LEFT_CHILD->data.expr.cnst.value.value.set_int32(0x12345678u);
  _label(p);
  EXPECT_EQ(_rule(p->state, icnst_NT), 516);
  sReduce(p, icnst_NT);
  EXPECT_EQ(s_attrib_stack[0].ICNST.value, 0x12345678);
  EXPECT_EQ(s_attrib_stack[0].ilist, nullptr);
}

TEST_F(Conversions, WideningPicksTheCheapestWayIntoTheDestination) {
  // A signed char in a near variable: into its place first (rv8ram8 at 2,
  // 559 + 3) beats W (1, 557 + 5); any bank: MOVFF (2, 560 + 4).
  pcodell_t* p = over(I_C8TO16S, valueLeaf(v8ram8_NT, 0, _closure_v8ram8), _label_I_C8TO16S);
  EXPECT_EQ(_rule(p->state, rv16ram8_NT), 559);
  EXPECT_EQ(p->state->cost[rv16ram8_NT], 5);
  EXPECT_EQ(_rule(p->state, rv16ram16_NT), 560);
  EXPECT_EQ(p->state->cost[rv16ram16_NT], 6);

  // A signed char in W into a banked long: 566 (10) ties 568 (2 + 8) and
  // comes first; near, MOVWF first (567, 1 + 7) beats 565 (9).
  p = over(I_C8TO32S, valueLeaf(wreg_NT, 0, _closure_wreg), _label_I_C8TO32S);
  EXPECT_EQ(_rule(p->state, rv32ram16_NT), 566);
  EXPECT_EQ(p->state->cost[rv32ram16_NT], 10);
  EXPECT_EQ(_rule(p->state, rv32ram8_NT), 567);
  EXPECT_EQ(p->state->cost[rv32ram8_NT], 8);

  // An unsigned char in W: wregZE with no code, stored by 186 and 187.
  p = over(I_C8TO16U, valueLeaf(wreg_NT, 0, _closure_wreg), _label_I_C8TO16U);
  EXPECT_EQ(_rule(p->state, wregZE_NT), 542);
  EXPECT_EQ(p->state->cost[wregZE_NT], 0);
  EXPECT_EQ(_rule(p->state, rv16ram8_NT), 186);
  EXPECT_EQ(p->state->cost[rv16ram8_NT], 2);
  EXPECT_EQ(_rule(p->state, rv16ram16_NT), 187);
  EXPECT_EQ(p->state->cost[rv16ram16_NT], 3);
}

TEST_F(Conversions, WideningFillsTheNewBytesOfTheDestination) {
  sym_t* d = sym("d");
  const struct {
    int rule;
    bool handsDown;  // the operand is computed into the destination first
    Lines code;      // after the operand's code
  } cases[] = {
      {543, true, {"clrf d+1, 0"}},
      {547, true, {"movlb high(d)", "clrf d+1, 1", "clrf d+2, 1"}},
      {550, true, {"movlb high(d)", "clrf d+1, 1", "clrf d+2, 1", "clrf d+3, 1"}},
      {553, true, {"clrf d+2, 0", "clrf d+3, 0"}},
      {556, true, {"movlb high(d)", "clrf d+3, 1"}},
      // From W: the byte stored, the new bytes cleared, then set unless the
      // sign bit is clear; W keeps the sign bit alone.
      {557, false, {"movwf d, 0", "clrf d+1, 0", "andlw 128", "bz 2", "setf d+1, 0"}},
      {562,
       false,
       {"movlb high(d)", "movwf d, 1", "clrf d+1, 1", "clrf d+2, 1", "andlw 128", "bz 3", "setf d+1, 1",
        "setf d+2, 1"}},
      {566,
       false,
       {"movlb high(d)", "movwf d, 1", "clrf d+1, 1", "clrf d+2, 1", "clrf d+3, 1", "andlw 128", "bz 4",
        "setf d+1, 1", "setf d+2, 1", "setf d+3, 1"}},
      // In place: bit 7 of the operand's top byte decides.
      {559, true, {"clrf d+1, 0", "btfbc d, 7, 0, 2", "setf d+1, 0"}},
      {568,
       true,
       {"movlb high(d)", "clrf d+1, 1", "clrf d+2, 1", "clrf d+3, 1", "btfbc d, 7, 1, 4", "setf d+1, 1",
        "setf d+2, 1", "setf d+3, 1"}},
      {571, true, {"clrf d+2, 0", "clrf d+3, 0", "btfbc d+1, 7, 0, 3", "setf d+2, 0", "setf d+3, 0"}},
      {574, true, {"movlb high(d)", "clrf d+3, 1", "btfbc d+2, 7, 1, 2", "setf d+3, 1"}},
  };
  for (const auto& c : cases) {
    attrib_t operand{};
    operand.ilist = objLabel(sym("first"), 6, "t.c");
    const attrib_t& result = run(c.rule, tree(node(I_NOP, nullptr, nullptr, 6)), at(d), {operand});
    if (c.handsDown) {
      EXPECT_EQ(leafRecord(1).LOC.sym, d) << c.rule;
      EXPECT_EQ(leafRecord(1).LOC.offset, 0) << c.rule;
    }
    Lines want{"first:"};
    want.insert(want.end(), c.code.begin(), c.code.end());
    EXPECT_EQ(listing(result.ilist), want) << "rule " << c.rule;
    EXPECT_EQ(result.LOC.sym, d) << c.rule;
  }

  // A destination at an offset: every byte and the tested bit move with it.
  const attrib_t& result = run(569, tree(node(I_NOP)), at(d, 4), {attrib_t{}});
  EXPECT_EQ(listing(result.ilist), (Lines{"clrf d+6, 0", "btfbc d+5, 7, 0, 2", "setf d+6, 0"}));
}

TEST_F(Conversions, FloatingPointGoesThroughOneLibraryCall) {
  const struct {
    int rule;
    const char* routine;
  } cases[] = {
      {575, "FLO0832U"}, {576, "FLO0832S"}, {577, "FLO1632U"}, {578, "FLO1632S"},
      {579, "FLO2432U"}, {580, "FLO2432S"}, {581, "FLO3232U"}, {582, "FLO3232S"},
      {583, "INT3208"},  {584, "INT3216"},  {585, "INT3224"},  {586, "INT3232"},
  };
  sym_t* kept = sym("kept");
  for (const auto& c : cases) {
    attrib_t operand{};
    operand.ilist = objLabel(sym("first"), 1, "t.c");
    const attrib_t& result = run(c.rule, tree(node(I_NOP)), at(kept, 9), {operand});
    const std::string routine = c.routine;
    EXPECT_EQ(listing(result.ilist), (Lines{"first:", "call " + routine + ", 0", "word2 " + routine})) << c.rule;
    EXPECT_EQ(result.LOC.sym, kept);
    EXPECT_EQ(result.LOC.offset, 9);
  }
  // The operand in the A registers, at the kid's cost plus the call.
  pcodell_t* p = over(I_C16STOF, valueLeaf(aarg16_NT, 4, _closure_aarg16), _label_I_C16STOF);
  EXPECT_EQ(_rule(p->state, aargF_NT), 578);
  EXPECT_EQ(p->state->cost[aargF_NT], 5);
  p = over(I_CFTO16, valueLeaf(aargF_NT, 4, _closure_aargF), _label_I_CFTO16);
  EXPECT_EQ(_rule(p->state, aarg16_NT), 584);
}

}  // namespace

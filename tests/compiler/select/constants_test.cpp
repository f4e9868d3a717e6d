// Constant leaves: their values in attribute words, without code, the
// places a constant reaches through the chain rules, and the loads and
// stores of its bytes.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

using Constants = Rules;

TEST_F(Constants, IntegerLeavesKeepTheirOperatorsWidth) {
  // 8- and 16-bit constants are zero-extended; wider ones keep the word.
  const struct {
    int32_t opcode;
    uint32_t bits;
    int rule;
    int32_t value;
  } cases[] = {
      {I_CNST8, 0x123456F0u, 112, 0xF0},
      {I_CNST16, 0x1234F678u, 113, 0xF678},
      {I_CNST24, 0xFFF23456u, 114, static_cast<int32_t>(0xFFF23456u)},
      {I_CNST32, 0x80000001u, 115, static_cast<int32_t>(0x80000001u)},
  };
  for (const auto& c : cases) {
    pcodell_t* p = tree(node(c.opcode));
    p->data.expr.cnst.value.value.set_int32(c.bits);
    _label(p);
    EXPECT_EQ(_rule(p->state, icnst_NT), c.rule);
    s_attrib_stack[0].ilist = objLabel(sym("stale"), 1, "t.c");
    sReduce(p, icnst_NT);
    EXPECT_EQ(s_attrib_stack[0].ICNST.value, c.value) << c.rule;
    EXPECT_EQ(s_attrib_stack[0].ilist, nullptr);

    // Every integer constant is also a general one (117) and, as a
    // statement, no code at all (109).
    EXPECT_EQ(_rule(p->state, gcnst_NT), 117);
    sReduce(p, gcnst_NT);
    EXPECT_EQ(s_attrib_stack[0].GCNST.kind, GCNST_INT);
    EXPECT_EQ(s_attrib_stack[0].GCNST.value, c.value);
    EXPECT_EQ(_rule(p->state, stmt_NT), 109);
    EXPECT_EQ(p->state->cost[stmt_NT], 0);
    EXPECT_EQ(select(p), nullptr);
  }
}

TEST_F(Constants, AFloatLeafIsAGeneralConstantOfItsBits) {
  pcodell_t* p = tree(node(I_CNSTF));
  p->data.expr.cnst.value.value.set_flt(-2.5f);
  _label(p);
  EXPECT_EQ(_rule(p->state, gcnst_NT), 116);
  sReduce(p, gcnst_NT);
  EXPECT_EQ(s_attrib_stack[0].GCNST.kind, GCNST_FLOAT);
  EXPECT_EQ(static_cast<uint32_t>(s_attrib_stack[0].GCNST.value), 0xC0200000u);
}

TEST_F(Constants, A16BitConstantWithZeroHighByteIsOneLoadOfW) {
  pcodell_t* p = tree(node(I_CNST16, nullptr, nullptr, 3));
  p->data.expr.cnst.value.value.set_int16(0x0034);
  _label(p);
  EXPECT_EQ(_rule(p->state, wregZE_NT), 118);
  EXPECT_EQ(p->state->cost[wregZE_NT], 1);
  sReduce(p, wregZE_NT);
  EXPECT_EQ(listing(s_attrib_stack[0].ilist), (Lines{"movlw 52"}));
  EXPECT_EQ(s_attrib_stack[0].ilist->rule, 118);

  // Any other high byte: the rule costs its penalty, and should nothing else
  // cover the tree its action refuses with message 100.
  pcodell_t* q = tree(node(I_CNST16));
  q->data.expr.cnst.value.value.set_int16(0x1234);
  _label(q);
  EXPECT_EQ(q->state->cost[wregZE_NT], 10000);
  std::string out = output([&] { sReduce(q, wregZE_NT); });
  EXPECT_THAT(out, ::testing::HasSubstr("Fatal [100]"));
  EXPECT_THAT(out, ::testing::HasSubstr("fitsByte(k)"));
  EXPECT_THAT(out, ::testing::HasSubstr("gendurn-main.brg"));
}

TEST_F(Constants, AConstantReachesEachPlaceAtTheWordsItsStoreTakes) {
  // 0x1234 as a 16-bit leaf: icnst (113) and gcnst (117) at 0, then the
  // chains from gcnst: W by one MOVLW, each destination by one word per
  // byte stored and a bank selection; aarg16 by its own rule at 4.
  pcodell_t* p = tree(node(I_CNST16));
  p->data.expr.cnst.value.value.set_int32(0x1234);
  _label(p);
  const struct {
    int nt;
    int rule;
    int cost;
  } cases[] = {
      {stmt_NT, 109, 0},      {wreg_NT, 138, 1},      {rv8ram8_NT, 204, 1},   {rv8ram16_NT, 205, 2},
      {rv16ram8_NT, 206, 3},  {rv16ram16_NT, 207, 4}, {rv24ram8_NT, 208, 6},  {rv24ram16_NT, 209, 7},
      {rv32ram8_NT, 210, 8},  {rv32ram16_NT, 211, 9}, {aarg16_NT, 164, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(_rule(p->state, c.nt), c.rule) << c.rule;
    EXPECT_EQ(p->state->cost[c.nt], c.cost) << c.rule;
  }
}

TEST_F(Constants, Aarg16IsClearedSetOrLoadedBytewise) {
  const struct {
    uint32_t value;
    Lines code;
  } cases[] = {
      {0x00FF, {"setf AARGB1, 0", "clrf AARGB1+1, 0"}},
      {0x1200, {"clrf AARGB1, 0", "movlw 18", "movwf AARGB1+1, 0"}},
  };
  for (const auto& c : cases) {
    pcodell_t* p = tree(node(I_CNST16));
    p->data.expr.cnst.value.value.set_int32(c.value);
    _label(p);
    s_attrib_stack[0].LOC.sym = sym("kept");
    sReduce(p, aarg16_NT);
    EXPECT_EQ(listing(s_attrib_stack[0].ilist), c.code) << c.value;
    // aarg16 is a fixed place: the location words stay as they were.
    EXPECT_STREQ(s_attrib_stack[0].LOC.sym->name, "kept");
  }
}

TEST_F(Constants, AGeneralConstantIsStoredBytewiseIntoTheDestination) {
  sym_t* d = sym("d");
  const gcnst_t addressOfW = addressConstant(sym("w"), 3);
  const struct {
    int rule;
    gcnst_t c;
    Lines code;  // after the leaf's code
  } cases[] = {
      {204, intConstant(5), {"movlw 5", "movwf d+2, 0"}},
      {205, intConstant(0), {"movlb high(d+2)", "clrf d+2, 1"}},
      {206, intConstant(0xFF00), {"clrf d+2, 0", "setf d+3, 0"}},
      // One bank selection serves every byte.
      {207, intConstant(0x1234), {"movlb high(d+2)", "movlw 52", "movwf d+2, 1", "movlw 18", "movwf d+3, 1"}},
      {208, intConstant(0x12FF00), {"clrf d+2, 0", "setf d+3, 0", "movlw 18", "movwf d+4, 0"}},
      {209, addressOfW, {"movlb high(d+2)", "movlw w+3", "movwf d+2, 1", "movlw high(w+3)", "movwf d+3, 1",
                         "movlw upper(w+3)", "movwf d+4, 1"}},
      // Floats are stored in the target's layout: 1.0 is 00 00 00 7f,
      // -2.5 is 00 00 a0 80.
      {210, floatConstant(1.0f), {"clrf d+2, 0", "clrf d+3, 0", "clrf d+4, 0", "movlw 127", "movwf d+5, 0"}},
      {211, floatConstant(-2.5f), {"movlb high(d+2)", "clrf d+2, 1", "clrf d+3, 1", "movlw 160", "movwf d+4, 1", "movlw 128",
                      "movwf d+5, 1"}},
      // An address has three bytes: the fourth of a 32-bit destination is 0.
      {210, addressOfW, {"movlw w+3", "movwf d+2, 0", "movlw high(w+3)", "movwf d+3, 0", "movlw upper(w+3)",
                         "movwf d+4, 0", "clrf d+5, 0"}},
      {211, addressOfW, {"movlb high(d+2)", "movlw w+3", "movwf d+2, 1", "movlw high(w+3)", "movwf d+3, 1",
                         "movlw upper(w+3)", "movwf d+4, 1", "clrf d+5, 1"}},
  };
  for (const auto& c : cases) {
    attrib_t leaf{};
    leaf.GCNST = c.c;
    leaf.ilist = objLabel(sym("first"), 1, "t.c");
    const attrib_t& got = run(c.rule, tree(node(I_NOP)), at(d, 2), {leaf});
    Lines want{"first:"};
    want.insert(want.end(), c.code.begin(), c.code.end());
    EXPECT_EQ(listing(got.ilist), want) << c.rule;
  }
}

TEST_F(Constants, WIsLoadedWithAGeneralConstantsLowByte) {
  const struct {
    gcnst_t c;
    Lines code;
  } cases[] = {
      {intConstant(0x1234), {"movlw 52"}},
      {intConstant(0), {"movlw 0"}},
      {addressConstant(sym("w"), 2), {"movlw w+2"}},
      // 0.1 is 7b 4c cc cd in the target's layout, as a store takes it.
      {floatConstant(0.1f), {"movlw 205"}},
  };
  for (const auto& c : cases) {
    attrib_t leaf{};
    leaf.GCNST = c.c;
    EXPECT_EQ(listing(run(138, tree(node(I_NOP)), {}, {leaf}).ilist), c.code);
  }
}

}  // namespace

// Constant leaves: their values in attribute words, without code, and the
// loads of a 16-bit constant into W.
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
  EXPECT_THAT(out, ::testing::HasSubstr("(p->data.expr.cnst.value.value.int16() & 0xff00) == 0"));
  EXPECT_THAT(out, ::testing::HasSubstr("gendurn-main.brg"));
}

}  // namespace

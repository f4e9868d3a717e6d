// The 16-bit left-shift rules: the worked examples as element lists on
// records set by hand, and the derivations that the counts' costs choose.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

using Shift16 = Rules;

TEST_F(Shift16, WorkedExamples) {
  sym_t* r = sym("r");
  sym_t* s = sym("s");
  sym_t* c = sym("c");
  pcodell_t* one = constantLeaf(I_CNST16, 1);
  pcodell_t* eight = constantLeaf(I_CNST8, 8);
  const struct {
    const char* what;
    int rule;
    pcodell_t* p;
    attrib_t self;
    std::vector<attrib_t> leaves;
    Lines code;
  } cases[] = {
      // The constant's list first, then the value computed into r.
      {"r = x << 3, r in the access bank: the loop", 3226, overTwo(I_SHL16), at(r),
       {marked("xcode"), markedConstant(3, "three")},
       {"three:", "xcode:", "movlw 3", "bcf STATUS, 0, 0", "rlcf r, 1, 0", "rlcf r+1, 1, 0", "decf WREG, 1, 0",
        "bnz -4"}},
      {"r = x << 3, r banked: three rotate pairs", 3225, overConstant(I_SHL16, 3), at(r), {marked("xcode")},
       {"xcode:", "movlb high(r)", "bcf STATUS, 0, 0", "rlcf r, 1, 1", "rlcf r+1, 1, 1", "bcf STATUS, 0, 0",
        "rlcf r, 1, 1", "rlcf r+1, 1, 1", "bcf STATUS, 0, 0", "rlcf r, 1, 1", "rlcf r+1, 1, 1"}},
      // c computed into r's low byte, moved up.
      {"r = c << 8, c an unsigned byte", 3229, tree(node(I_SHL16, node(I_C8TO16U, node(I_NOP)), eight)),
       at(r), {marked("ccode")}, {"ccode:", "movff r, r+1", "clrf r, 0"}},
      {"r = c << 8, r banked: its bank selected after the MOVFF", 3230,
       tree(node(I_SHL16, node(I_C8TO16U, node(I_NOP)), constantLeaf(I_CNST8, 8))), at(r), {marked("ccode")},
       {"ccode:", "movff r, r+1", "movlb high(r)", "clrf r, 1"}},
      {"r = s << 16, s banked, r in the access bank: r written the banked way", 3274,
       overConstant(I_SHL16, 16), at(r), {marked("scode", at(s))},
       {"scode:", "movlb high(r)", "clrf r, 1", "clrf r+1, 1"}},
      {"r = s << 11, both banked: the low byte read before r's is cleared", 3246, overConstant(I_SHL16, 11), at(r),
       {marked("scode", at(s))},
       {"scode:", "movlb high(s)", "movf s, 0, 1", "movlb high(r)", "clrf r, 1", "rlcf WREG, 0, 0",
        "rlcf WREG, 0, 0", "rlcf WREG, 0, 0", "andlw 248", "movwf r+1, 1"}},
      {"x <<= 8 through FSR0", 3338, overTwo(I_SHL16A), {}, {marked("xcode"), markedConstant(8, "eight")},
       {"eight:", "xcode:", "movf POSTINC0, 0, 0", "movwf POSTDEC0, 0", "clrf INDF0, 0"}},
      // FSR2 steps to the high byte and back each pass.
      {"x <<= c, x at frame offset 0", 3334, overTwo(I_SHL16A), {}, {marked("xcode"), marked("ccode", at(c))},
       {"ccode:", "xcode:", "movf c, 0, 0", "movf WREG, 0, 0", "bz 6", "bcf STATUS, 0, 0", "rlcf POSTINC2, 1, 0",
        "rlcf POSTDEC2, 1, 0", "decf WREG, 1, 0", "bnz -4"}},
      {"1 << n, n in W", 3217, tree(node(I_SHL16, one, node(I_NOP))), {}, {marked("ncode")},
       {"ncode:", "call pow2x16, 0", "word2 pow2x16"}},
  };
  for (const auto& t : cases) {
    const attrib_t& got = run(t.rule, t.p, t.self, t.leaves);
    EXPECT_EQ(listing(got.ilist), t.code) << t.what;
  }
}

// The in-place rules hand the destination to the value before it is
// computed; a constant count of 0 is then no code at all.
TEST_F(Shift16, InPlaceRulesHandTheDestinationDown) {
  sym_t* r = sym("r");
  const attrib_t& got = run(3218, overConstant(I_SHL16, 0), at(r, 4), {marked("xcode")});
  EXPECT_EQ(leafRecord(1).LOC.sym, r);
  EXPECT_EQ(leafRecord(1).LOC.offset, 4);
  EXPECT_EQ(listing(got.ilist), Lines{"xcode:"});
  // A count of 0 that is a value, not a literal, is no loop of 256 passes.
  const attrib_t& loop = run(3226, overTwo(I_SHL16), at(r), {marked("xcode"), markedConstant(0, "zero")});
  EXPECT_EQ(listing(loop.ilist), (Lines{"zero:", "xcode:"}));
}

TEST_F(Shift16, ARestatedGuardQuotesItsAssertion) {
  const std::string out = output([&] { run(3271, overConstant(I_SHL16, 15), at(sym("r")), {marked("xcode")}); });
  EXPECT_THAT(out, ::testing::HasSubstr("Fatal [100]"));
  EXPECT_THAT(out, ::testing::HasSubstr("RIGHT_CHILD(p)->data.expr.cnst.value.value.int8==16"));
  EXPECT_THAT(out, ::testing::HasSubstr("gendurn-shift16.binc"));
}

// Which rule a constant count takes for a result in the access bank, the
// value computed there: 0 to 2, 8, 9 and 11 to 16 are open-coded, 3 to 7,
// 10 and 17 and more loop.
TEST_F(Shift16, ConstantCountsChooseOpenCodeOrTheLoop) {
  const struct {
    uint32_t count;
    int rule;
  } cases[] = {{0, 3218}, {1, 3220}, {2, 3222}, {3, 3226}, {7, 3226},  {8, 3227},  {9, 3233},
               {10, 3226}, {11, 3241}, {12, 3247}, {14, 3259}, {15, 3265}, {16, 3271}, {17, 3226}};
  for (const auto& c : cases) {
    pcodell_t* p = overConstant(I_SHL16, c.count);
    pcodell_t* standIn = p->LEFT_CHILD;
    _label(p);
    p->LEFT_CHILD = valueLeaf(rv16ram8_NT, 0);
    pcodellFreeTree(standIn);
    _label_I_SHL16(p);
    EXPECT_EQ(_rule(p->state, rv16ram8_NT), c.rule) << c.count;
  }
}

}  // namespace

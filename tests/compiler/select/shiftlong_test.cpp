// The 24- and 32-bit shift and complement rules: the worked examples as
// element lists on records set by hand.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

using ShiftLong = Rules;

TEST_F(ShiftLong, WorkedExamples) {
  sym_t* r = sym("r");
  sym_t* x = sym("x");
  const struct {
    const char* what;
    int rule;
    pcodell_t* p;
    attrib_t self;
    std::vector<attrib_t> leaves;
    Lines code;
  } cases[] = {
      // Byte 2 takes byte 1 through PRODL+1, byte 1 takes byte 0 through W,
      // byte 0 cleared; FSR2 steps up twice and back twice.
      {"x <<= 8, a short long at frame offset 0", 3402, overConstant(I_SHL24A, 8), {}, {marked("xcode")},
       {"xcode:", "movf INDF2, 0, 0", "clrf POSTINC2, 0", "movff INDF2, PRODL+1", "movwf POSTINC2, 0",
        "movff PRODL+1, POSTDEC2", "movf POSTDEC2, 1, 0"}},
      // A count of 1 is one pass, unlooped; a count in W is tested for 0
      // and taken whole.
      {"x <<= 1, x in the access bank", 3395, overTwo(I_SHL24A), {}, {marked("xcode", at(x)), markedConstant(1, "one")},
       {"one:", "xcode:", "bcf STATUS, 0, 0", "rlcf x, 1, 0", "rlcf x+1, 1, 0", "rlcf x+2, 1, 0"}},
      {"x >>= n, n in W, x banked", 3409, overTwo(I_SHR24A), {}, {marked("xcode", at(x)), marked("ncode")},
       {"xcode:", "ncode:", "iorlw 0", "bz 8", "movlb high(x)", "bcf STATUS, 0, 0", "rrcf x+2, 1, 1", "rrcf x+1, 1, 1",
        "rrcf x, 1, 1", "decf WREG, 1, 0", "bnz -5"}},
      // The bytes above those moved are cleared through r's bank.
      {"r = x >> 16, x banked, r in the access bank", 3441, overConstant(I_SHR32, 16), at(r),
       {marked("xcode", at(x))},
       {"xcode:", "movff x+2, r", "movff x+3, r+1", "movlb high(r)", "clrf r+2, 1", "clrf r+3, 1"}},
      {"r = x >> 8, x banked, r in the access bank", 3442, overConstant(I_SHR32, 8), at(r), {marked("xcode", at(x))},
       {"xcode:", "movff x+1, r", "movff x+2, r+1", "movff x+3, r+2", "movlb high(r)", "clrf r+3, 1"}},
      {"x >>= 8, x banked", 3474, overConstant(I_SHR32A, 8), {}, {marked("xcode", at(x))},
       {"xcode:", "movlb high(x)", "movff x+1, x", "movff x+2, x+1", "movff x+3, x+2", "clrf x+3, 1"}},
      // The count tested before the copy, which keeps Z: a count of 0
      // branches past the loop and leaves the copied value.
      {"r = *p << c from program memory, c in the access bank", 3431, overTwo(I_SHL32), at(r),
       {marked("pcode", {}), marked("ccode", at(sym("c")))},
       {"ccode:", "pcode:", "movf c, 0, 0", "iorlw 0", "tblrdpostinc", "movff TABLAT, r", "tblrdpostinc",
        "movff TABLAT, r+1", "tblrdpostinc", "movff TABLAT, r+2", "tblrdpostinc", "movff TABLAT, r+3", "bz 8", "bcf STATUS, 0, 0", "rlcf r, 1, 0",
        "rlcf r+1, 1, 0", "rlcf r+2, 1, 0", "rlcf r+3, 1, 0", "decf WREG, 1, 0", "bnz -6"}},
      {"r = ~x, r banked: one bank selection", 3420, tree(node(I_COM24, node(I_NOP))), at(r), {marked("xcode")},
       {"xcode:", "movlb high(r)", "comf r, 1, 1", "comf r+1, 1, 1", "comf r+2, 1, 1"}},
  };
  for (const auto& t : cases) {
    const attrib_t& got = run(t.rule, t.p, t.self, t.leaves);
    EXPECT_EQ(listing(got.ilist), t.code) << t.what;
  }
}

TEST_F(ShiftLong, GuardedByteMovesQuoteTheirAssertions) {
  const std::string out = output([&] { run(3402, overConstant(I_SHL24A, 9), {}, {marked("xcode")}); });
  EXPECT_THAT(out, ::testing::HasSubstr("Fatal [100]"));
  EXPECT_THAT(out, ::testing::HasSubstr("RIGHT_CHILD(p)->data.expr.cnst.value.value.int8==8"));
  EXPECT_THAT(out, ::testing::HasSubstr("gendurn-shift24.binc"));
  const std::string moved = output([&] { run(3441, overConstant(I_SHR32, 8), at(sym("r")), {marked("xcode")}); });
  EXPECT_THAT(moved, ::testing::HasSubstr("RIGHT_CHILD(p)->data.expr.cnst.value.value.int8== 16"));
}

}  // namespace

// The 24-bit, 32-bit and float arithmetic rules: their worked examples as
// element lists on records set by hand, and the derivations that the
// guards of the constants 256 and 65792 choose.
#include <gmock/gmock.h>

#include "compiler/back/gendurntmp.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

class ArithLong : public Rules {
 protected:
  // A leaf whose code is one label element named after it, so that the
  // order of the leaves' lists shows in the listing.
  static attrib_t leaf(const char* code, attrib_t record = {}) {
    record.ilist = objLabel(sym(code), 1, "t.c");
    return record;
  }
  static attrib_t integer(int32_t value) {
    attrib_t a{};
    a.ICNST.value = value;
    return a;
  }
  static attrib_t frameSlot(int32_t offset, const char* code) {
    attrib_t a = leaf(code);
    a.LOC.offset = offset;
    return a;
  }
  pcodell_t* binary(int32_t opcode, uint32_t cop = 0) {
    pcodell_t* p = tree(node(opcode, node(I_NOP), node(I_NOP)));
    p->data.expr.cop = cop;
    return p;
  }
  pcodell_t* step(int32_t opcode, int32_t by, bool throughPointer = false) {
    pcodell_t* p = tree(node(opcode, throughPointer ? node(I_NOP) : node(I_IND24RAM8, node(I_NOP))));
    p->data.expr.step = by;
    return p;
  }
  pcodell_t* floatConstant(float f) {
    pcodell_t* k = tree(node(I_CNSTF));
    k->data.expr.cnst.value.value.set_int32(static_cast<int32_t>(floatConstant32(f)));
    return k;
  }
  static uint32_t floatConstant32(float f) { return static_cast<uint32_t>(Select::floatConstant(f).value); }
  const attrib_t& runOn(int rule, pcodell_t* p, const attrib_t& self, const std::vector<attrib_t>& leaves) {
    switch (leaves.size()) {
      case 0: return run(rule, p, self);
      case 1: return run(rule, p, self, {leaves[0]});
      default: return run(rule, p, self, {leaves[0], leaves[1]});
    }
  }
};

struct Case {
  const char* what;
  int rule;
  pcodell_t* p;
  attrib_t self;
  std::vector<attrib_t> leaves;
  std::vector<std::string> code;
};

TEST_F(ArithLong, WorkedExamplesOfSumsDifferencesAndConstants) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  sym_t* d = sym("d");
  auto constant = [&](int rule, int32_t opcode, uint32_t cop, int32_t k, const char* what, Lines code) {
    Lines withKid{"dcode:"};
    withKid.insert(withKid.end(), code.begin(), code.end());
    return Case{what, rule, binary(opcode, cop), at(d), {leaf("dcode", at(d)), integer(k)}, withKid};
  };
  const Case cases[] = {
      {"x + y into d", 1234, binary(I_cop24, B_ADD), at(d), {leaf("xcode", at(x)), leaf("ycode", at(y))},
       {"xcode:", "ycode:", "movf x, 0, 0", "addwf y, 0, 0", "movwf d, 0", "movf x+1, 0, 0", "addwfc y+1, 0, 0",
        "movwf d+1, 0", "movf x+2, 0, 0", "addwfc y+2, 0, 0", "movwf d+2, 0"}},
      // Beside the library's registers on the left, a variable in the access
      // bank is reached after a bank selection of its own address.
      {"AARG + access y into d", 1244, binary(I_cop24, B_ADD), at(d),
       {leaf("scode", at(AARGB2sym)), leaf("ycode", at(y))},
       {"ycode:", "scode:", "movf AARGB2, 0, 0", "movlb high(y)", "addwf y, 0, 1", "movwf d, 0",
        "movf AARGB2+1, 0, 0", "movlb high(y+1)", "addwfc y+1, 0, 1", "movwf d+1, 0", "movf AARGB2+2, 0, 0",
        "movlb high(y+2)", "addwfc y+2, 0, 1", "movwf d+2, 0"}},
      {"x - y into d", 1270, binary(I_SUB24), at(d), {leaf("xcode", at(x)), leaf("ycode", at(y))},
       {"xcode:", "ycode:", "movf y, 0, 0", "subwf x, 0, 0", "movwf d, 0", "movf y+1, 0, 0", "subwfb x+1, 0, 0",
        "movwf d+1, 0", "movf y+2, 0, 0", "subwfb x+2, 0, 0", "movwf d+2, 0"}},
      constant(1266, I_cop24, B_ADD, 1, "d + 1",
               {"incf d, 1, 0", "movlw 0", "addwfc d+1, 1, 0", "movlw 0", "addwfc d+2, 1, 0"}),
      constant(1266, I_cop24, B_ADD, 0x000100, "d + 0x000100", {"incf d+1, 1, 0", "movlw 0", "addwfc d+2, 1, 0"}),
      constant(1266, I_cop24, B_AND, 0xFF00FF, "d & 0xFF00FF", {"clrf d+1, 0"}),
      constant(1266, I_cop24, B_OR, 0x000080, "d | 0x000080", {"bsf d, 7, 0"}),
      // A 24-bit constant comes sign-extended.
      constant(1266, I_cop24, B_XOR, -1, "d ^ 0xFFFFFF", {"comf d, 1, 0", "comf d+1, 1, 0", "comf d+2, 1, 0"}),
      constant(1266, I_cop24, B_ADD, 0x0000FF, "d + 0x0000FF",
               {"movlw 255", "addwf d, 1, 0", "movlw 0", "addwfc d+1, 1, 0", "movlw 0", "addwfc d+2, 1, 0"}),
      constant(1302, I_SUB24, 0, 1, "d - 1",
               {"decf d, 1, 0", "movlw 0", "subwfb d+1, 1, 0", "movlw 0", "subwfb d+2, 1, 0"}),
      constant(1302, I_SUB24, 0, 0x010000, "d - 0x010000", {"decf d+2, 1, 0"}),
      {"32-bit x - y into d", 1422, binary(I_SUB32), at(d), {leaf("xcode", at(x)), leaf("ycode", at(y))},
       {"xcode:", "ycode:", "movf y, 0, 0", "subwf x, 0, 0", "movwf d, 0", "movf y+1, 0, 0", "subwfb x+1, 0, 0",
        "movwf d+1, 0", "movf y+2, 0, 0", "subwfb x+2, 0, 0", "movwf d+2, 0", "movf y+3, 0, 0",
        "subwfb x+3, 0, 0", "movwf d+3, 0"}},
      {"temporary t ^= y", 1388, binary(I_cop32, B_XOR), {}, {leaf("tcode", at(x)), leaf("ycode", at(y))},
       {"tcode:", "ycode:", "movf y, 0, 0", "xorwf x, 1, 0", "movf y+1, 0, 0", "xorwf x+1, 1, 0", "movf y+2, 0, 0",
        "xorwf x+2, 1, 0", "movf y+3, 0, 0", "xorwf x+3, 1, 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(listing(runOn(c.rule, c.p, c.self, c.leaves).ilist), c.code);
  }
}

TEST_F(ArithLong, WorkedExamplesOfTheLibraryAndTheSteps) {
  sym_t* dv = sym("dv");
  sym_t* d = sym("d");
  sym_t* x = sym("x");
  const Case cases[] = {
      {"aarg24 * frame slot 5", 1305, binary(I_MUL24S), {}, {leaf("acode"), frameSlot(5, "fcode")},
       {"fcode:", "acode:", "movlw 5", "movff PLUSW2, BARGB2", "movlw 6", "movff PLUSW2, BARGB2+1", "movlw 7",
        "movff PLUSW2, BARGB2+2", "call FXM2424U, 0", "word2 FXM2424U"}},
      // The divisor's top byte waits in TABLAT; the remainder is negated
      // when it was negative.
      {"aarg24 % dv, signed", 1340, binary(I_MOD24S), {}, {leaf("acode"), leaf("dcode", at(dv))},
       {"dcode:", "acode:", "movff dv, BARGB2", "movff dv+1, BARGB2+1", "movff dv+2, BARGB2+2",
        "movff BARGB2+2, TABLAT", "call FXD2424S, 0", "word2 FXD2424S", "btfbc TABLAT, 7, 0, 7", "movlw 0", "negf REMB2, 0",
        "comf REMB2+1, 1, 0", "addwfc REMB2+1, 1, 0", "comf REMB2+2, 1, 0", "addwfc REMB2+2, 1, 0"}},
      {"++x by 1", 1352, step(I_PREINC24RAM, 1), {}, {leaf("xcode", at(x))},
       {"xcode:", "incf x, 1, 0", "movlw 0", "addwfc x+1, 1, 0", "movlw 0", "addwfc x+2, 1, 0"}},
      {"x++ by 256", 1364, step(I_PSTINC24RAM, 256), {}, {leaf("xcode", at(x))},
       {"xcode:", "incf x+1, 1, 0", "movlw 0", "addwfc x+2, 1, 0"}},
      {"d = (*FSR0)++ by 2", 1368, step(I_PSTINC24RAM, 2, true), at(d), {leaf("pcode")},
       {"pcode:", "movff INDF0, d", "movlw 2", "addwf POSTINC0, 1, 0", "movff INDF0, d+1", "movlw 0",
        "addwfc POSTINC0, 1, 0", "movff INDF0, d+2", "movlw 0", "addwfc POSTINC0, 1, 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(listing(runOn(c.rule, c.p, c.self, c.leaves).ilist), c.code);
  }
}

// 1.0, -1.0 and 0.0 into a float in any bank: the bytes of the target's
// layout, low byte first, each cleared or set when it can be.
TEST_F(ArithLong, FloatConstantsInAnyBank) {
  sym_t* f = sym("f");
  const struct {
    float value;
    Lines code;
  } cases[] = {
      {1.0f, {"movlb high(f)", "clrf f, 1", "clrf f+1, 1", "clrf f+2, 1", "movlw 127", "movwf f+3, 1"}},
      {-1.0f, {"movlb high(f)", "clrf f, 1", "clrf f+1, 1", "movlw 128", "movwf f+2, 1", "movlw 127", "movwf f+3, 1"}},
      {0.0f, {"movlb high(f)", "clrf f, 1", "clrf f+1, 1", "clrf f+2, 1", "clrf f+3, 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(listing(run(1570, floatConstant(c.value), at(f)).ilist), c.code);
  }
}

// A post-increment whose old value the consumer wants in the A argument,
// which the call overwrites: from data memory the old value waits in B
// while the new one is stored, then moves to A; from program memory it
// waits in a temporary.
TEST_F(ArithLong, OldFloatWantedInTheAArgumentWaitsElsewhere) {
  sym_t* f = sym("f");
  pcodell_t* memory = tree(node(I_PSTINCFRAM, node(I_IND32RAM16, node(I_NOP))));
  const Lines inMemory = listing(run(1575, memory, at(AARGB2sym), {leaf("fcode", at(f))}).ilist);
  const Lines tail(inMemory.end() - 12, inMemory.end());
  EXPECT_EQ(tail, (Lines{"movff f, BARGB2", "movff f+1, BARGB2+1", "movff f+2, BARGB2+2", "movff f+3, BARGB2+3",
                         "movff AARGB2, f", "movff AARGB2+1, f+1", "movff AARGB2+2, f+2", "movff AARGB2+3, f+3",
                         "movff BARGB2, AARGB2", "movff BARGB2+1, AARGB2+1", "movff BARGB2+2, AARGB2+2",
                         "movff BARGB2+3, AARGB2+3"}));

  tmp_enter_main();
  pcodell_t* rom = tree(node(I_PSTINCFROM, node(I_NOP)));
  const Lines inRom = listing(run(1597, rom, at(AARGB2sym), {leaf("tcode")}).ilist);
  tmp_clear();
  const Lines last(inRom.end() - 4, inRom.end());
  for (int k = 0; k < 4; ++k)
    EXPECT_THAT(last[k], ::testing::EndsWith(", AARGB2" + (k ? "+" + std::to_string(k) : std::string())));
  EXPECT_THAT(last[0], ::testing::Not(::testing::HasSubstr("BARGB")));
}

// Unsigned x * 256 takes the byte moves of 1479, x * 65792 the constant
// rule 1480; x / 256 the byte moves of 1497 and 1498, x / 65792 the
// constant rules 1495 and 1496.
TEST_F(ArithLong, TheConstant256TakesItsOwnRules) {
  for (const auto& [k, rule] : {std::pair{256u, 1479}, {65792u, 1480}}) {
    pcodell_t* p = labelled(I_MUL32U, 0, rv32ram16_NT, _closure_rv32ram16, constantLeaf(I_CNST32, k), _label_I_MUL32U);
    EXPECT_EQ(_rule(p->state, rv32ram16_NT), rule) << k;
  }
  for (const auto& [k, wide, near] : {std::tuple{256u, 1497, 1498}, {65792u, 1496, 1495}}) {
    pcodell_t* banked =
        labelled(I_DIV32U, 0, v32ram16_NT, _closure_v32ram16, constantLeaf(I_CNST32, k), _label_I_DIV32U);
    EXPECT_EQ(_rule(banked->state, rv32ram16_NT), wide) << k;
    pcodell_t* access = labelled(I_DIV32U, 0, v32ram8_NT, _closure_v32ram8, constantLeaf(I_CNST32, k), _label_I_DIV32U);
    EXPECT_EQ(_rule(access->state, rv32ram8_NT), near) << k;
  }
}

}  // namespace

// The 16-bit arithmetic rules: their worked examples as element lists on
// records set by hand, and the derivations that the rules' costs and
// guards choose.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class Arith16 : public Rules {
 protected:
  // A leaf whose code is one label element named after it, so that the
  // order of the leaves' lists shows in the listing.
  static attrib_t leaf(const char* code, attrib_t record = {}) {
    record.ilist = objLabel(sym(code), 1, "t.c");
    return record;
  }
  static attrib_t general(int32_t value, const char* code) {
    attrib_t a = leaf(code);
    a.GCNST = intConstant(value);
    return a;
  }
  static attrib_t integer(int32_t value, const char* code) {
    attrib_t a = leaf(code);
    a.ICNST.value = value;
    return a;
  }
  static pcodell_t* constant16(uint32_t c) {
    pcodell_t* k = node(I_CNST16);
    k->data.expr.cnst.value.value.set_int32(static_cast<int32_t>(c));
    return k;
  }
  // An operator over two stand-in kids, or a stand-in and a constant.
  pcodell_t* binary(int32_t opcode, uint32_t cop = 0) {
    pcodell_t* p = tree(node(opcode, node(I_NOP), node(I_NOP)));
    p->data.expr.cop = cop;
    return p;
  }
  pcodell_t* withConstant(int32_t opcode, uint32_t c, uint32_t cop = 0) {
    pcodell_t* p = tree(node(opcode, node(I_NOP), constant16(c)));
    p->data.expr.cop = cop;
    return p;
  }
  // The low byte of an I_cop16.
  pcodell_t* lowByte(uint32_t cop) {
    pcodell_t* inner = node(I_cop16, node(I_NOP), node(I_NOP));
    inner->data.expr.cop = cop;
    return tree(node(I_C16TO8, inner));
  }
  // A widened byte times the constant c.
  pcodell_t* widenedTimes(uint32_t c) {
    return tree(node(I_MUL16S, node(I_C8TO16U, node(I_NOP)), constant16(c)));
  }
  pcodell_t* step(int32_t opcode, int32_t by) {
    pcodell_t* p = tree(node(opcode, node(I_IND16RAM8, node(I_NOP))));
    p->data.expr.step = by;
    return p;
  }
  pcodell_t* romStep(int32_t opcode, int32_t by) {
    pcodell_t* p = tree(node(opcode, node(I_NOP)));
    p->data.expr.step = by;
    return p;
  }
  const attrib_t& runOn(int rule, pcodell_t* p, const attrib_t& self, const std::vector<attrib_t>& leaves) {
    return leaves.size() == 1 ? run(rule, p, self, {leaves[0]}) : run(rule, p, self, {leaves[0], leaves[1]});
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

TEST_F(Arith16, WorkedExamplesOfAdditionAndLogic) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  sym_t* r = sym("r");
  const Case cases[] = {
      // M: each byte of x is read before it is written; B's bank is its own
      // address for both bytes, A's and D's the byte's.
      {"banked x = x + y", 961, binary(I_cop16, B_ADD), at(x), {leaf("xcode", at(x)), leaf("ycode", at(y))},
       {"xcode:", "ycode:", "movlb high(x)", "movf x, 0, 1", "movlb high(y)", "addwf y, 0, 1", "movlb high(x)",
        "movwf x, 1", "movlb high(x+1)", "movf x+1, 0, 1", "movlb high(y)", "addwfc y+1, 0, 1", "movlb high(x+1)",
        "movwf x+1, 1"}},
      // F into FSR0: the low byte waits in INDF1 until FSR0's last read.
      {"x + *p into FSR0", 977, binary(I_cop16, B_ADD), at(FSR0Lsym), {leaf("xcode", at(x)), leaf("pcode")},
       {"xcode:", "pcode:", "movf x, 0, 0", "addwf POSTINC0, 0, 0", "movwf INDF1, 0", "movf x+1, 0, 0",
        "addwfc POSTINC0, 0, 0", "movwf FSR0L+1, 0", "movff INDF1, FSR0L"}},
      // T into TBLPTR: both bytes wait in PRODL and PRODH.
      {"rom + x into TBLPTR", 985, binary(I_cop16, B_ADD), at(TBLPTRLsym), {leaf("tcode"), leaf("xcode", at(x))},
       {"xcode:", "tcode:", "tblrdpostinc", "movf TABLAT, 0, 0", "addwf x, 0, 0", "movwf PRODL, 0", "tblrdpostinc",
        "movf TABLAT, 0, 0", "addwfc x+1, 0, 0", "movwf PRODL+1, 0", "movff PRODL, TBLPTRL", "movff PRODL+1, TBLPTRL+1"}},
      {"rom + banked x into TBLPTR", 986, binary(I_cop16, B_ADD), at(TBLPTRLsym),
       {leaf("tcode"), leaf("xcode", at(x))},
       {"xcode:", "tcode:", "tblrdpostinc", "movf TABLAT, 0, 0", "movlb high(x)", "addwf x, 0, 1", "movwf PRODL, 0",
        "tblrdpostinc", "movf TABLAT, 0, 0", "movlb high(x)", "addwfc x+1, 0, 1", "movwf PRODL+1, 0",
        "movff PRODL, TBLPTRL", "movff PRODL+1, TBLPTRL+1"}},
      {"the low byte of a ^ b", 1000, lowByte(B_XOR), {}, {leaf("acode", at(sym("a"))), leaf("bcode", at(sym("b")))},
       {"acode:", "bcode:", "movf a, 0, 0", "xorwf b, 0, 0"}},
      // The constant's list first; AND 255 is the low byte itself.
      {"the low byte of x & 255", 1001, lowByte(B_AND), {}, {leaf("xcode", at(x)), integer(255, "kcode")},
       {"kcode:", "xcode:", "movf x, 0, 0"}},
      {"the low byte of banked x & 255", 1002, lowByte(B_AND), {}, {leaf("xcode", at(x)), integer(255, "kcode")},
       {"kcode:", "xcode:", "movlb high(x)", "movf x, 0, 1"}},
      // Only the whole value 255 is the low byte; MOVLW keeps 0x1ff's low 8 bits.
      {"the low byte of x & 0x1ff", 1001, lowByte(B_AND), {}, {leaf("xcode", at(x)), integer(0x1FF, "kcode")},
       {"kcode:", "xcode:", "movlw 511", "andwf x, 0, 0"}},
      {"x | 0x1200", 1042, binary(I_cop16, B_OR), at(r), {leaf("xcode", at(x)), general(0x1200, "kcode")},
       {"kcode:", "xcode:", "movf x, 0, 0", "movwf r, 0", "movlw 18", "iorwf x+1, 0, 0", "movwf r+1, 0"}},
      {"x = x + 5", 1042, binary(I_cop16, B_ADD), at(x), {leaf("xcode", at(x)), general(5, "kcode")},
       {"kcode:", "xcode:", "movlw 5", "addwf x, 1, 0", "movlw 0", "addwfc x+1, 1, 0"}},
      // W waits at FSR1 while W carries the offsets 0x7F and 0x80.
      {"frame slot at 0x7f + widened byte", 1005, binary(I_cop16, B_ADD), at(r),
       {leaf("mcode", at(nullptr, 0x7F)), leaf("wcode")},
       {"mcode:", "wcode:", "movwf INDF1, 0", "movlw 127", "movff PLUSW2, r", "movlw 128", "movff PLUSW2, r+1",
        "movf INDF1, 0, 0", "addwf r, 1, 0", "movlw 0", "addwfc r+1, 1, 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(listing(runOn(c.rule, c.p, c.self, c.leaves).ilist), c.code);
  }
}

TEST_F(Arith16, WorkedExamplesOfSubtractionMultiplicationAndSteps) {
  sym_t* x = sym("x");
  sym_t* r = sym("r");
  const Case cases[] = {
      {"x - 1", 1099, withConstant(I_SUB16, 1), at(r), {leaf("xcode")},
       {"xcode:", "decf r, 1, 0", "movlw 0", "subwfb r+1, 1, 0"}},
      {"x - 2", 1098, binary(I_SUB16), at(r), {leaf("xcode"), general(2, "kcode")},
       {"kcode:", "xcode:", "movlw 2", "subwf r, 1, 0", "movlw 0", "subwfb r+1, 1, 0"}},
      {"x * 0x0101", 1145, binary(I_MUL16U), at(r), {leaf("xcode"), integer(0x0101, "kcode")},
       {"kcode:", "xcode:", "movf r, 0, 0", "addwf r+1, 1, 0"}},
      {"x * 0x0300", 1145, binary(I_MUL16U), at(r), {leaf("xcode"), integer(0x0300, "kcode")},
       {"kcode:", "xcode:", "movlw 3", "mulwf r, 0", "movff PRODL, r+1", "clrf r, 0"}},
      // A byte doubled: RLCF through the carry, which the cleared high byte
      // takes in; through FSR0 the byte is read before the high byte is
      // cleared.
      {"byte at frame offset 0 times 2", 1128, widenedTimes(2), at(r), {leaf("bcode")},
       {"bcode:", "clrf r+1, 0", "rlcf INDF2, 0, 0", "andlw 254", "rlcf r+1, 1, 0", "movwf r, 0"}},
      {"byte through FSR0 times 2", 1129, widenedTimes(2), at(r), {leaf("bcode")},
       {"bcode:", "rlcf INDF0, 0, 0", "clrf r+1, 0", "andlw 254", "rlcf r+1, 1, 0", "movwf r, 0"}},
      // Steps in data memory: INCF for a low byte of 1, the high byte always.
      {"x++ by 300", 1199, step(I_PSTINC16RAM, 300), {}, {at(x)},
       {"movlw 44", "addwf x, 1, 0", "movlw 1", "addwfc x+1, 1, 0"}},
      {"x++ by 257", 1199, step(I_PSTINC16RAM, 257), {}, {at(x)}, {"incf x, 1, 0", "movlw 1", "addwfc x+1, 1, 0"}},
      {"banked x++", 1198, step(I_PSTINC16RAM, 1), {}, {at(x)},
       {"movlb high(x)", "incf x, 1, 1", "movlw 0", "addwfc x+1, 1, 1"}},
      {"banked x++ as a value", 1200, step(I_PSTINC16RAM, 1), at(r), {at(x)},
       {"movlb high(x)", "movff x, r", "movff x+1, r+1", "incf x, 1, 1", "movlw 0", "addwfc x+1, 1, 1"}},
      // In program memory only a whole step of 1 is INCF.
      {"rom x++ by 300", 1228, romStep(I_PSTINC16ROM, 300), {}, {{}},
       {"tblrd", "movlw 44", "addwf TABLAT, 1, 0", "tblwtpostinc", "tblrd", "movlw 1", "addwfc TABLAT, 1, 0", "tblwt"}},
      {"rom x++ by 257", 1228, romStep(I_PSTINC16ROM, 257), {}, {{}},
       {"tblrd", "movlw 1", "addwf TABLAT, 1, 0", "tblwtpostinc", "tblrd", "movlw 1", "addwfc TABLAT, 1, 0", "tblwt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(listing(runOn(c.rule, c.p, c.self, c.leaves).ilist), c.code);
  }
}

// x - 1 takes the DECF rule over the general constant one; x - 2 the
// general one, the DECF rule costing its penalty.
TEST_F(Arith16, SubtractionOfOneTakesItsOwnRule) {
  for (const auto& [k, rule, cost] : {std::tuple{1u, 1099, 4 + 3}, {2u, 1098, 4 + 4}}) {
    pcodell_t* p = labelled(I_SUB16, 0, v16ram8_NT, _closure_v16ram8, constant16(k), _label_I_SUB16);
    EXPECT_EQ(_rule(p->state, rv16ram8_NT), rule) << k;
    EXPECT_EQ(p->state->cost[rv16ram8_NT], cost) << k;
  }
}

// A widened byte in W times a constant below 256 is one MULLW into PRODL
// and PRODH; times 300 the rule costs its penalty.
TEST_F(Arith16, WidenedByteTimesASmallConstantIsOneMultiplication) {
  pcodell_t* small = labelled(I_MUL16S, 0, wregZE_NT, nullptr, constant16(10), _label_I_MUL16S);
  EXPECT_EQ(_rule(small->state, prod_NT), 1131);
  EXPECT_EQ(small->state->cost[prod_NT], 1);
  pcodell_t* large = labelled(I_MUL16U, 0, wregZE_NT, nullptr, constant16(300), _label_I_MUL16U);
  EXPECT_EQ(large->state->cost[prod_NT], 10000);
  EXPECT_EQ(listing(run(1131, small, {}, {leaf("wcode")}).ilist), (Lines{"wcode:", "mullw 10"}));
}

// A frame slot beside a widened byte costs its instruction words: nine,
// and two more for an addition, one for AND.
TEST_F(Arith16, FrameSlotBesideWidenedByteCostsByOperation) {
  for (const auto& [cop, cost] : {std::pair{B_ADD, 11}, {B_AND, 10}, {B_OR, 9}, {B_XOR, 9}}) {
    pcodell_t* right = valueLeaf(wregZE_NT, 0);
    pcodell_t* p = labelled(I_cop16, cop, v16stk_NT, nullptr, right, _label_I_cop16);
    EXPECT_EQ(_rule(p->state, rv16ram8_NT), 1005) << cop;
    EXPECT_EQ(p->state->cost[rv16ram8_NT], cost) << cop;
  }
}

// x AND 0xFFFF adds nothing to x computed into the destination; any other
// constant, or OR, takes the constant rules.
TEST_F(Arith16, AndWithAllOnesAddsNothing) {
  for (const auto& [cop, k, rule] : {std::tuple{B_AND, 0xFFFFu, 1053}, {B_AND, 0xFFFEu, 1042}, {B_OR, 0xFFFFu, 1042}}) {
    pcodell_t* p = labelled(I_cop16, cop, v16ram8_NT, _closure_v16ram8, constant16(k), _label_I_cop16);
    EXPECT_EQ(_rule(p->state, rv16ram8_NT), rule) << cop << " " << k;
  }
}

// A rule chosen at its penalty stops with message 100, quoting the
// assertion its rule restates; the signed high-byte rules refuse even 256,
// since the high byte of a negative dividend is not its quotient.
TEST_F(Arith16, ARestatedGuardQuotesItsAssertion) {
  auto highByteOf = [&](int32_t division, uint32_t divisor) {
    return tree(node(I_C16TO8, node(division, node(I_NOP), constant16(divisor))));
  };
  const char* const kByte256 = "RIGHT_CHILD(LEFT_CHILD(p))->data.expr.cnst.value.value.int16 == 256";
  const struct {
    int rule;
    pcodell_t* p;
    int leaves;
    const char* text;
  } cases[] = {
      {1007, binary(I_cop16, B_ADD), 2, "p->data.expr.cop != B_ADD"},
      {1010, binary(I_cop16, B_XOR), 2, "p->data.expr.cop == B_ADD"},
      {1053, withConstant(I_cop16, 0xFF00, B_AND), 1, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int16==0xFFFF"},
      {1099, withConstant(I_SUB16, 2), 1, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int16==1"},
      {1131, withConstant(I_MUL16S, 300), 1, "(RIGHT_CHILD(p)->data.expr.cnst.value.value.int16 & 0xff00) == 0"},
      {1174, highByteOf(I_DIV16U, 255), 1, kByte256},
      {1161, highByteOf(I_DIV16S, 256), 1, kByte256},
  };
  for (const auto& c : cases) {
    const std::string out = output([&] {
      if (c.leaves == 1)
        run(c.rule, c.p, {}, {leaf("xcode")});
      else
        run(c.rule, c.p, {}, {leaf("xcode"), leaf("ycode")});
    });
    EXPECT_THAT(out, ::testing::HasSubstr("Fatal [100]")) << c.rule;
    EXPECT_THAT(out, ::testing::HasSubstr(c.text)) << c.rule;
    EXPECT_THAT(out, ::testing::HasSubstr("gendurn-arithmetic16.binc")) << c.rule;
  }
}

}  // namespace

// The switch rules' worked examples as element lists: a byte in W tested
// by a chain of XORLW, a first case of 0 with and without Z set by the
// value's code, a switch with no case, and a 16-bit switch on a banked
// variable.
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>

#include "compiler/front/trnrecords.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

class Switch : public Rules {
 protected:
  // A switch node over a stand-in whose record lists the cases in source
  // order (the list runs the other way), each case's label case_<value>.
  pcodell_t* switchNode(int32_t opcode, std::initializer_list<uint32_t> source, bool withDefault) {
    switch_info_t& t = tables_.emplace_back();
    t.end_label = sym("exit");
    t.default_label = withDefault ? sym("dflt") : nullptr;
    for (uint32_t v : source) {
      case_info_t& c = cases_.emplace_back();
      c.value = v;
      c.label = sym(("case_" + std::to_string(v)).c_str());
      c.next = t.cases;
      t.cases = &c;
    }
    pcodell_t* p = tree(node(opcode, node(I_NOP)));
    p->data.swtch.table = &t;
    return p;
  }
  std::deque<switch_info_t> tables_;
  std::deque<case_info_t> cases_;
};

TEST_F(Switch, WorkedExamplesOfByteSwitches) {
  const struct {
    const char* what;
    int rule;
    std::initializer_list<uint32_t> cases;
    bool withDefault;
    Lines code;
  } cases[] = {
      {"cases 1, 2, 3 on W: the last case first", 3935, {1, 2, 3}, true,
       {"xcode:", "xorlw 3", "bz case_3", "xorlw 1", "bz case_2", "xorlw 3", "bz case_1", "bra dflt"}},
      {"a last case of 0: XORLW 0 sets Z", 3935, {5, 0}, false,
       {"xcode:", "xorlw 0", "bz case_0", "xorlw 5", "bz case_5", "bra exit"}},
      {"the same with Z set by the value", 3936, {5, 0}, false,
       {"xcode:", "bz case_0", "xorlw 5", "bz case_5", "bra exit"}},
      {"a repeated difference of 0 after the first", 3935, {0x80, 0xFF}, true,
       {"xcode:", "xorlw 255", "bz case_255", "xorlw 127", "bz case_128", "bra dflt"}},
      {"no case, no default", 3935, {}, false, {"xcode:", "bra exit"}},
      {"only a default", 3935, {}, true, {"xcode:", "bra dflt"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, switchNode(I_SWITCH8, c.cases, c.withDefault), {}, {marked("xcode")});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
}

// Three equality tests on a banked 16-bit variable, each selecting its
// bank, a zero byte read by MOVF; then the branch to the default.
TEST_F(Switch, ABankedSixteenBitSwitch) {
  sym_t* v = sym("v");
  const attrib_t& got = run(3939, switchNode(I_SWITCH16, {0x0100, 0x0002, 0x1234}, true), {}, {marked("vcode", at(v))});
  const Lines code = listing(got.ilist);
  // Each test: the low byte (its constant, the bank, XORWF), BNZ past the
  // high byte, the high byte, the test's label, BZ to the case.
  const std::vector<std::string> shape = {"vcode:", "movlw 52", "movlb high(v)", "xorwf v, 0, 1", "bnz",
                                          "movlw 18", "xorwf v+1, 0, 1"};
  ASSERT_GE(code.size(), shape.size());
  for (size_t i = 0; i < shape.size(); ++i) EXPECT_THAT(code[i], ::testing::StartsWith(shape[i])) << i;
  EXPECT_THAT(code, ::testing::Contains("bz case_4660"));
  EXPECT_THAT(code, ::testing::Contains("bz case_2"));
  EXPECT_THAT(code, ::testing::Contains("bz case_256"));
  EXPECT_THAT(code, ::testing::Contains("movf v, 0, 1"));  // the low byte of 0x0100
  EXPECT_EQ(std::count(code.begin(), code.end(), "movlb high(v)"), 3);
  EXPECT_EQ(code.back(), "bra dflt");
}

}  // namespace

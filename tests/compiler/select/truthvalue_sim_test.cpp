// Conditions turned into values, run on the test simulator: every rule that
// stores a flag or jumping code as 0 or 1, in W or in a destination of 2 to
// 4 bytes, with the condition holding and failing. The condition's code is
// set by hand: a flag set or cleared, or jumping code that branches to the
// labels the rule handed it, or falls through. The destination holds other
// bytes first, and another bank is selected.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/seqprogram.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

// What the condition's code does.
enum class Cond { Holds, Fails, FallsThrough };

class TruthValueRun : public Rules {
 protected:
  // The rule's passes with the condition's code made after pass 0, when the
  // labels it branches to have been handed down.
  const attrib_t& runWith(int rule, const attrib_t& self, int leafNt, Cond cond) {
    pcodell_t* p = tree(node(I_NOP));
    s_attrib_stack[0] = self;
    s_attrib_stack[1] = attrib_t{};
    s_attrib_stack_tos = s_attrib_stack + 1;
    _action_0(rule, p);
    attrib_t& leaf = s_attrib_stack[1];
    OcodeSeq e(1, "t.c");
    if (leafNt == logic_NT) {
      if (cond == Cond::Holds) e.add(objBranchSymbol(leaf.LOGIC.true_lbl, 1, "t.c"));
      if (cond == Cond::Fails) e.add(objBranchSymbol(leaf.LOGIC.false_lbl, 1, "t.c"));
    } else {
      // bcarry holds on C = 1, bncarry on C = 0, bzero on Z = 1, bnzero on Z = 0.
      const bool carry = leafNt == bcarry_NT || leafNt == bncarry_NT;
      const bool setWhenHolds = leafNt == bcarry_NT || leafNt == bzero_NT;
      const bool set = (cond == Cond::Holds) == setWhenHolds;
      const int32_t bit = carry ? 0 : 2;
      // The other flag the other way, which the rule must not read.
      if (set) {
        e.BSF(STATUSsym, 0, bit, ACCESS);
        e.BCF(STATUSsym, 0, 2 - bit, ACCESS);
      } else {
        e.BCF(STATUSsym, 0, bit, ACCESS);
        e.BSF(STATUSsym, 0, 2 - bit, ACCESS);
      }
    }
    leaf.ilist = e.head();
    _action_1(rule, p);
    _action_2(rule, p);
    return s_attrib_stack[0];
  }
};

TEST_F(TruthValueRun, EveryConditionBecomesOneOrZeroAtEveryWidthAndBank) {
  sym_t* acc = sym("acc");
  sym_t* dst = sym("dst");
  const int leaves[] = {bcarry_NT, bncarry_NT, bzero_NT, bnzero_NT, logic_NT};
  struct Case {
    int rule;
    int leafNt;
    Cond cond;
    int width;  // 1: W
    bool banked;
  };
  std::vector<Case> cases;
  for (Cond cond : {Cond::Holds, Cond::Fails, Cond::FallsThrough}) cases.push_back({1632, logic_NT, cond, 1, false});
  // 1633-1662: rv16ram8, rv16ram16, rv24ram8 ... rv32ram16, five conditions each.
  int rule = 1633;
  for (int width = 2; width <= 4; ++width)
    for (bool banked : {false, true})
      for (int leaf : leaves) {
        for (Cond cond : {Cond::Holds, Cond::Fails, Cond::FallsThrough})
          if (cond != Cond::FallsThrough || leaf == logic_NT) cases.push_back({rule, leaf, cond, width, banked});
        ++rule;
      }

  AsmText text;
  std::string code, data, globals;
  for (size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    const std::string id = std::to_string(n);
    sym_t* d = c.banked ? dst : acc;
    const std::string dname = c.banked ? "dst" : "acc";
    for (int i = 0; i < 4; ++i) code += "        movlw 0xA5\n        movff WREG, " + dname + "+" + std::to_string(i) + "\n";
    code += "        movlb 0x0F\n";
    code += text.render(runWith(c.rule, at(d), c.leafNt, c.cond).ilist, "c" + id + "_");
    data += "o" + id + " udata\nr" + id + " res 4\n";
    globals += "        global r" + id + "\n";
    if (c.width == 1)
      code += "        movff WREG, r" + id + "\n";
    else
      for (int i = 0; i < 4; ++i)
        code += "        movff " + dname + "+" + std::to_string(i) + ", r" + id + "+" + std::to_string(i) + "\n";
  }
  std::string externs;
  if (!text.names().count("WREG")) externs += "        extern WREG\n";
  auto own = [](const std::string& name) { return name == "acc" || name == "dst"; };
  const std::string source = sequenceProgram(text, own, globals + externs,
                                             "acsvars udata_acs\nacc res 4\nbankvars udata\ndst res 4\n" + data, code);
  sim::Harness harness;
  ASSERT_TRUE(buildAndRun(harness, source));
  for (size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    const int64_t low = c.cond == Cond::Holds ? 1 : 0;
    // W alone, or the four bytes: those past the width keep 0xA5.
    const int width = c.width == 1 ? 1 : 4;
    int64_t want = low;
    for (int i = c.width; i < width; ++i) want |= int64_t(0xA5) << (8 * i);
    EXPECT_EQ(harness.check({{"r" + std::to_string(n), width, want}}), std::vector<std::string>{})
        << "rule " << c.rule << ", condition " << static_cast<int>(c.cond);
  }
}

}  // namespace

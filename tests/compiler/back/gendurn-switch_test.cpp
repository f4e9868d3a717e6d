/*
 * Checks the dispatch code emitted for a switch statement: the order in which cases are tested,
 * the final jump to the default or the end label, which value places can serve more than one case,
 * and the equality test that each width (16, 24, 32 bits) emits. The fixture builds switch tables
 * the way the translator does, with each case pushed at the head of the list, and renders the
 * dispatch into text lines. Temporary labels are renumbered so that the expected lines do not
 * depend on the generator's label counter. Tests through odurnSwitchDispatch use a simple equality
 * whose XORLW literal names the case.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "compiler/back/gendurn-switch.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

class Switches : public Gen {
 protected:
  // A stand-in test of the value against one case value: its literal shows
  // which case it is for.
  static ocode_t* equal(const Operand& x, uint32_t value, int32_t line, const char* file) {
    // Only byte 0 of the operand is read. For example, bank(x, 1) with case 3 renders as "movf
    // x+1, 0, 1" followed by "xorlw 3".
    ocode_t* test = objInst(idurn_opLW(XORLW, static_cast<int32_t>(value)), line, file);
    const FileByte f = x.byte(0);
    return objAppend(objInst(idurn_opWF(MOVF, f.sym, f.off, 0, f.a), line, file), test);
  }
  // Cases added as the translator adds them: each new one first.
  switch_info_t* table(std::initializer_list<uint32_t> values, bool with_default) {
    auto* t = unit_new<switch_info_t>();
    t->end_label = sym("end");
    if (with_default) t->default_label = sym("dflt");
    for (uint32_t v : values) {
      auto* c = unit_new<case_info_t>();
      c->value = v;
      c->label = sym(("case" + std::to_string(v)).c_str());
      // Pushing at the head turns table({1, 2, 3}) into the list 3, 2, 1, which is the order the
      // dispatch then tests them in.
      c->next = t->cases;
      t->cases = c;
    }
    return t;
  }
  Lines dispatch(const Operand& value, switch_info_t* t) {
    return render(odurnSwitchDispatch(value, t, equal, 4, "t.c"));
  }
  // The temporary labels of the tests numbered from 1 in order of use.
  static Lines numbered(const ocode_t* list) {
    Lines lines = render(list);
    std::map<std::string, std::string> names;
    // Each distinct __tmplbl_N becomes L1, L2 and so on in first-seen order; only the first match
    // on a line is renamed.
    const std::regex temp("__tmplbl_[0-9]+");
    for (std::string& line : lines) {
      std::smatch m;
      if (!std::regex_search(line, m, temp)) continue;
      const std::string name = m.str();
      if (!names.count(name)) names[name] = "L" + std::to_string(names.size() + 1);
      line.replace(m.position(), name.size(), names[name]);
    }
    return lines;
  }
};

TEST_F(Switches, TestsRunFromTheLastCaseToTheFirst) {
  sym_t* x = sym("x");
  // The list is 3, 2, 1, so the tests run in that order. A value matching none falls through to
  // "bra dflt", or to "bra end" when there is no default, as the next expectation shows.
  EXPECT_EQ(dispatch(bank(x, 1), table({1, 2, 3}, true)),
            (Lines{"movf x+1, 0, 1", "xorlw 3", "bz case3", "movf x+1, 0, 1", "xorlw 2", "bz case2", "movf x+1, 0, 1",
                   "xorlw 1", "bz case1", "bra dflt"}));
  EXPECT_EQ(dispatch(bank(x, 1), table({7}, false)), (Lines{"movf x+1, 0, 1", "xorlw 7", "bz case7", "bra end"}));
}

TEST_F(Switches, NoCasesJumpToDefaultOrEnd) {
  EXPECT_EQ(dispatch(bank(sym("x"), 1), table({}, true)), (Lines{"bra dflt"}));
  EXPECT_EQ(dispatch(bank(sym("x"), 1), table({}, false)), (Lines{"bra end"}));
}

// Each test steps the pointer through the bytes it reads, so only a single
// test can start at the value's first byte.
TEST_F(Switches, PointerWalkingValuesServeOneCaseOnly) {
  for (const Operand& value : {Operand::fsr0(), Operand::tblptr()}) {
    EXPECT_TRUE(odurnSwitchServes(value, table({}, false)));
    EXPECT_TRUE(odurnSwitchServes(value, table({5}, false)));
    // After its first test a pointer value has moved past the value's first byte, so two cases are
    // refused. A RAM value can be reread and serves any number of cases.
    EXPECT_FALSE(odurnSwitchServes(value, table({5, 6}, true)));
  }
  EXPECT_TRUE(odurnSwitchServes(ram(sym("x")), table({5, 6}, true)));
  EXPECT_EQ(dispatch(Operand::fsr0(), table({9}, true)), (Lines{"movf INDF0, 0, 0", "xorlw 9", "bz case9", "bra dflt"}));
  // The dispatch checks odurnSwitchServes and dies instead of emitting a second test from a moved
  // pointer.
  EXPECT_DEATH(dispatch(Operand::fsr0(), table({1, 2}, false)), "odurnSwitchServes");
}

TEST_F(Switches, EachWidthTestsWithItsEqualityWithAConstant) {
  sym_t* x = sym("x");
  // 0 is tested byte by byte by loading each byte; the last has no BNZ.
  EXPECT_EQ(numbered(odurnSwitch24(ram(x), table({0}, false), 4, "t.c")),
            (Lines{"movf x, 0, 0", "bnz L1", "movf x+1, 0, 0", "bnz L1", "movf x+2, 0, 0", "L1:", "bz case0",
                   "bra end"}));
  // Byte 0 of the constant 3 is nonzero, so it is XORed after movlb high(x) because x is banked.
  // Its upper bytes are zero and are tested by movf alone.
  EXPECT_EQ(numbered(odurnSwitch24(bank(x), table({1, 2, 3}, true), 4, "t.c")),
            (Lines{"movlw 3", "movlb high(x)", "xorwf x, 0, 1", "bnz L1", "movf x+1, 0, 1", "bnz L1", "movf x+2, 0, 1",
                   "L1:", "bz case3",  //
                   "movlw 2", "movlb high(x)", "xorwf x, 0, 1", "bnz L2", "movf x+1, 0, 1", "bnz L2", "movf x+2, 0, 1",
                   "L2:", "bz case2",  //
                   "movlw 1", "movlb high(x)", "xorwf x, 0, 1", "bnz L3", "movf x+1, 0, 1", "bnz L3", "movf x+2, 0, 1",
                   "L3:", "bz case1", "bra dflt"}));
  // 0x01000080 has bytes 0x80, 0, 0, 0x01 from low to high. Zero bytes use movf and nonzero bytes
  // use movlw/xorwf, each read through POSTINC0. The case label carries the decimal value
  // 16777344.
  EXPECT_EQ(numbered(odurnSwitch32(Operand::fsr0(), table({0x01000080}, true), 4, "t.c")),
            (Lines{"movlw 128", "xorwf POSTINC0, 0, 0", "bnz L1", "movf POSTINC0, 0, 0", "bnz L1",
                   "movf POSTINC0, 0, 0", "bnz L1", "movlw 1", "xorwf POSTINC0, 0, 0", "L1:", "bz case16777344",
                   "bra dflt"}));
  // The 16-bit test reads the case value's low two bytes.
  EXPECT_EQ(numbered(odurnSwitch16(ram(x, 2), table({0xFFFF0102u}, false), 4, "t.c")),
            (Lines{"movlw 2", "xorwf x+2, 0, 0", "bnz L1", "movlw 1", "xorwf x+3, 0, 0", "L1:", "bz case4294902018",
                   "bra end"}));
  EXPECT_EQ(numbered(odurnSwitch32(ram(x), table({}, false), 4, "t.c")), (Lines{"bra end"}));
  // Program memory walks through TBLPTR, so two cases are refused at every width.
  EXPECT_DEATH(odurnSwitch16(Operand::tblptr(), table({1, 2}, false), 4, "t.c"), "odurnSwitchServes");
}

}  // namespace

#include <gtest/gtest.h>

#include "compiler/back/gendurn-switch.h"
#include "compiler/back/olayer.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

class Switches : public Gen {
 protected:
  // A stand-in test of the value against one case value: its literal shows
  // which case it is for.
  static ocode_t* equal(sym_t* sym, int32_t off, uint8_t a, uint32_t value, int32_t line, const char* file) {
    ocode_t* test = objInst(idurn_opLW(XORLW, static_cast<int32_t>(value)), line, file);
    return objAppend(objInst(idurn_opWF(MOVF, sym, off, 0, a), line, file), test);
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
      c->next = t->cases;
      t->cases = c;
    }
    return t;
  }
  Lines dispatch(sym_t* value, switch_info_t* t) {
    return render(odurnSwitchDispatch(value, 1, 1, t, equal, 4, "t.c"));
  }
};

TEST_F(Switches, TestsRunFromTheLastCaseToTheFirst) {
  sym_t* x = sym("x");
  EXPECT_EQ(dispatch(x, table({1, 2, 3}, true)),
            (Lines{"movf x+1, 0, 1", "xorlw 3", "bz case3", "movf x+1, 0, 1", "xorlw 2", "bz case2", "movf x+1, 0, 1",
                   "xorlw 1", "bz case1", "bra dflt"}));
  EXPECT_EQ(dispatch(x, table({7}, false)), (Lines{"movf x+1, 0, 1", "xorlw 7", "bz case7", "bra end"}));
}

TEST_F(Switches, NoCasesJumpToDefaultOrEnd) {
  EXPECT_EQ(dispatch(sym("x"), table({}, true)), (Lines{"bra dflt"}));
  EXPECT_EQ(dispatch(sym("x"), table({}, false)), (Lines{"bra end"}));
}

// Each test steps the pointer through the bytes it reads, so only a single
// test can start at the value's first byte.
TEST_F(Switches, PointerWalkingValuesServeOneCaseOnly) {
  sym_t* rom = reinterpret_cast<sym_t*>(&TBLPTRDEREFsym);
  for (sym_t* value : {INDF0sym, TBLPTRLsym, rom}) {
    EXPECT_TRUE(odurnSwitchServes(value, table({}, false)));
    EXPECT_TRUE(odurnSwitchServes(value, table({5}, false)));
    EXPECT_FALSE(odurnSwitchServes(value, table({5, 6}, true)));
  }
  EXPECT_TRUE(odurnSwitchServes(sym("x"), table({5, 6}, true)));
  EXPECT_EQ(dispatch(INDF0sym, table({9}, true)), (Lines{"movf INDF0+1, 0, 1", "xorlw 9", "bz case9", "bra dflt"}));
  EXPECT_DEATH(dispatch(INDF0sym, table({1, 2}, false)), "odurnSwitchServes");
}

}  // namespace

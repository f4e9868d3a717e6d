// The single-bit mask rules' worked examples: x & 0x20 as bit 5 of its
// byte, and ! of it branched on by one bit test, on a byte in the access
// bank and on one in the frame at offset 3.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class Bitmasks : public Rules {
 protected:
  pcodell_t* ifNode(sym_t* label) {
    pcodell_t* p = tree(node(I_IF, node(I_NOP)));
    p->data.branch.label = label;
    return p;
  }
  // The listing prints a bit-test branch's target as its distance, 0 for
  // a branch to a label.
  static attrib_t maskRecord(attrib_t record, int32_t pos) {
    record.bitf.pos = pos;
    return record;
  }
};

TEST_F(Bitmasks, XAndAOneBitConstantIsThatBit) {
  sym_t* v = sym("v");
  for (uint32_t m : {0x01u, 0x20u, 0x80u}) {
    pcodell_t* p = tree(node(I_cop8, node(I_NOP), constantLeaf(I_CNST8, m)));
    p->data.expr.cop = B_AND;
    const attrib_t& got = run(3956, p, {}, {marked("vcode", at(v, 1))});
    EXPECT_EQ(got.LOC.sym, v);
    EXPECT_EQ(got.LOC.offset, 1);
    EXPECT_EQ(1u << got.bitf.pos, m);
    EXPECT_EQ(listing(got.ilist), (Lines{"vcode:"}));
  }
}

TEST_F(Bitmasks, WorkedExamplesOfBranches) {
  sym_t* v = sym("v");
  sym_t* l = sym("L");
  const struct {
    const char* what;
    int rule;
    attrib_t mask;
    Lines code;
  } cases[] = {
      {"if (!(v & 0x20)), v in the access bank", 3981, maskRecord(marked("vcode", at(v)), 5),
       {"vcode:", "btfbc v, 5, 0, 0"}},
      {"the same in the frame at offset 3", 3977, maskRecord(marked("vcode", at(nullptr, 3)), 5),
       {"vcode:", "movlw 3", "btfbc PLUSW2, 5, 0, 0"}},
      {"if (v & 0x20), v banked", 3982, maskRecord(marked("vcode", at(v)), 5),
       {"vcode:", "movlb high(v)", "btfbs v, 5, 1, 0"}},
      {"at frame offset 0", 3978, maskRecord(marked("vcode", at(nullptr, 0)), 0), {"vcode:", "btfbs INDF2, 0, 0, 0"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, ifNode(l), {}, {c.mask});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
    // The listing shows no target: the branch's own word names it.
    const ocode_t* branch = got.ilist;
    while (branch->next) branch = branch->next;
    EXPECT_EQ(branch->data.branch.sym, l) << c.what;
  }
}

}  // namespace

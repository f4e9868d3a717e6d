// The chain rules that move values between locations: which derivation the
// closures record, and the code each move emits after its leaf's code.
#include <gmock/gmock.h>

#include "compiler/back/gendurntmp.h"
#include "compiler/back/olayer.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

using Moves = Rules;

TEST_F(Moves, ClosuresBreakTiesByTheirOrder) {
  // A near byte variable: W loaded with MOVF (131, 1), passed on (588), then
  // MOVWF (182, 1) reaches the access destination at 2 before MOVFF (119,
  // 192, 126) does; as a fixed register it lands in TABLAT, tried first.
  const brg_state_t* s = tree(valueLeaf(v8ram8_NT, 0, _closure_v8ram8))->state;
  EXPECT_EQ(_rule(s, wreg_Z_NT), 131);
  EXPECT_EQ(_rule(s, wreg_NT), 588);
  EXPECT_EQ(_rule(s, rv8ram8_NT), 182);
  EXPECT_EQ(s->cost[rv8ram8_NT], 2);
  EXPECT_EQ(_rule(s, rv8ram16_NT), 192);
  EXPECT_EQ(_rule(s, s8ram8_NT), 170);
  EXPECT_EQ(_rule(s, tablat_NT), 150);
  EXPECT_EQ(s->cost[s8ram8_NT], 2);
  EXPECT_EQ(_rule(s, stmt_NT), 76);
  EXPECT_EQ(s->cost[stmt_NT], 0);

  // A banked byte into an access destination: MOVFF into the any-bank
  // destination (192), handed down (126).
  s = tree(valueLeaf(v8ram16_NT, 0, _closure_v8ram16))->state;
  EXPECT_EQ(_rule(s, rv8ram8_NT), 126);
  EXPECT_EQ(s->cost[rv8ram8_NT], 2);
}

TEST_F(Moves, ValuesThatAreNotVariablesBecomeVariablesOnlyThroughATemporary) {
  // W stored into a temporary (182, then 143 at 100 over it) and read back
  // as a near variable (139): 101.
  const brg_state_t* s = tree(valueLeaf(wreg_NT, 0, _closure_wreg))->state;
  EXPECT_EQ(_rule(s, v8ram8_NT), 139);
  EXPECT_EQ(_rule(s, tmp8_NT), 143);
  EXPECT_EQ(s->cost[v8ram8_NT], 101);

  // A math-library byte: into W by MOVF (132), into a destination by MOVFF
  // (188); a variable only through MOVFF into a temporary: 2 + 100.
  s = tree(valueLeaf(s8ram8_NT, 0, _closure_s8ram8))->state;
  EXPECT_EQ(_rule(s, wreg_Z_NT), 132);
  EXPECT_EQ(_rule(s, rv8ram16_NT), 188);
  EXPECT_EQ(_rule(s, v8ram8_NT), 139);
  EXPECT_EQ(s->cost[v8ram8_NT], 102);
  EXPECT_EQ(s->cost[v8ram16_NT], 102);
}

TEST_F(Moves, EachMoveAppendsItsCodeToItsLeafs) {
  sym_t* x = sym("x");
  sym_t* d = sym("d");
  const struct {
    int rule;
    attrib_t leaf;
    attrib_t self;
    Lines code;  // after the leaf's own code
  } cases[] = {
      {131, at(x, 2), {}, {"movf x+2, 0, 0"}},
      {132, at(REMB0sym), {}, {"movf REMB0, 0, 0"}},
      {133, at(x, 1), {}, {"movlb high(x+1)", "movf x+1, 0, 1"}},
      {134, {}, {}, {"movf INDF2, 0, 0"}},
      // A byte slot is read through PLUSW2 even at offset 0; a parameter's
      // negative offset loads as its low byte.
      {135, at(nullptr, 0), {}, {"movlw 0", "movf PLUSW2, 0, 0"}},
      {135, at(nullptr, -3), {}, {"movlw 253", "movf PLUSW2, 0, 0"}},
      {136, {}, {}, {"movf INDF0, 0, 0"}},
      {137, {}, {}, {"tblrd", "movf TABLAT, 0, 0"}},
      {148, at(x, 1), {}, {"movff x+1, BARGB0"}},
      {151, at(x), {}, {"movff x, AARGB1", "movff x+1, AARGB1+1"}},
      {159, at(x), {}, {"movff x, AARGB2", "movff x+1, AARGB2+1", "movff x+2, AARGB2+2", "movff x+3, AARGB2+3"}},
      // TBLPTR ends three bytes on.
      {157,
       {},
       {},
       {"tblrdpostinc", "movff TABLAT, AARGB3", "tblrdpostinc", "movff TABLAT, AARGB3+1", "tblrdpostinc", "movff TABLAT, AARGB3+2",
        "tblrd", "movff TABLAT, AARGB3+3"}},
      {161, at(nullptr, 0), {}, {"movlw 0", "movff PLUSW2, AARGB1", "movlw 1", "movff PLUSW2, AARGB1+1"}},
      {165,
       at(nullptr, -4),
       {},
       {"movlw 252", "movff PLUSW2, AARGB2", "movlw 253", "movff PLUSW2, AARGB2+1", "movlw 254",
        "movff PLUSW2, AARGB2+2", "movlw 255", "movff PLUSW2, AARGB2+3"}},
      // FSR2 ends where it started.
      {166,
       {},
       {},
       {"movff POSTINC2, AARGB2", "movff POSTINC2, AARGB2+1", "movff POSTINC2, AARGB2+2",
        "movff POSTDEC2, AARGB2+3", "movf POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0"}},
      {182, {}, at(d, 1), {"movwf d+1, 0"}},
      {183, {}, at(d), {"movlb high(d)", "movwf d, 1"}},
      // The carry becomes the high byte: nothing before the ADDWFC changes it.
      {184, {}, at(d), {"movwf d, 0", "clrf d+1, 0", "movlw 0", "addwfc d+1, 1, 0"}},
      {185, {}, at(d), {"movlb high(d)", "movwf d, 1", "clrf d+1, 1", "movlw 0", "addwfc d+1, 1, 1"}},
      {186, {}, at(d), {"movwf d, 0", "clrf d+1, 0"}},
      {187, {}, at(d, 2), {"movlb high(d+2)", "movwf d+2, 1", "clrf d+3, 1"}},
      {189, at(AARGB1sym), at(d), {"movff AARGB1, d", "movff AARGB1+1, d+1"}},
      {194, at(x, 4), at(d), {"movff x+4, d", "movff x+5, d+1", "movff x+6, d+2"}},
      // Aggregates move the destination's size, whatever it is.
      {196, at(x, 0, 9), at(d, 0, 3), {"movff x, d", "movff x+1, d+1", "movff x+2, d+2"}},
      {196, at(x, 0, 2), at(d, 0, 0), {}},
      {197, {}, at(d), {"movff INDF2, d"}},
      {198, at(nullptr, 0), at(d), {"movlw 0", "movff PLUSW2, d"}},
      {199, {}, at(d), {"movff POSTINC2, d", "movff POSTDEC2, d+1"}},
      // Wider slots reach the byte at offset 0 through INDF2.
      {200, at(nullptr, -1), at(d), {"movlw 255", "movff PLUSW2, d", "movff INDF2, d+1"}},
      {201, at(nullptr, 5), at(d), {"movlw 5", "movff PLUSW2, d", "movlw 6", "movff PLUSW2, d+1", "movlw 7",
                                    "movff PLUSW2, d+2"}},
      {203, at(nullptr, 0, 2), at(d, 0, 2), {"movff INDF2, d", "movlw 1", "movff PLUSW2, d+1"}},
  };
  for (const auto& c : cases) {
    attrib_t leaf = c.leaf;
    leaf.ilist = objLabel(sym("first"), 4, "t.c");
    const attrib_t& result = run(c.rule, tree(node(I_NOP, nullptr, nullptr, 4)), c.self, {leaf});
    Lines want{"first:"};
    want.insert(want.end(), c.code.begin(), c.code.end());
    EXPECT_EQ(listing(result.ilist), want) << "rule " << c.rule;
    for (const ocode_t* oc = result.ilist; oc; oc = oc->next) EXPECT_EQ(oc->line, 4) << "rule " << c.rule;
  }
}

TEST_F(Moves, FixedRegistersBecomeTheValuesLocation) {
  sym_t* x = sym("x");
  const struct {
    int rule;
    sym_t* base;
  } cases[] = {{151, AARGB1sym}, {153, PRODLsym}, {156, AARGB3sym}, {160, BARGB2sym},
               {167, AARGB0sym}, {172, AARGB3sym}, {176, AARGB5sym}, {179, AARGB7sym}, {181, AARGB2sym}};
  for (const auto& c : cases) {
    const attrib_t& result = run(c.rule, tree(node(I_NOP)), at(x, 7), {at(x, 3)});
    EXPECT_EQ(result.LOC.sym, c.base) << "rule " << c.rule;
    EXPECT_EQ(result.LOC.offset, 0) << "rule " << c.rule;
  }
  // The register values themselves add no code.
  ocode_t* code = objLabel(sym("first"), 1, "t.c");
  attrib_t leaf = at(nullptr);
  leaf.ilist = code;
  EXPECT_EQ(run(180, tree(node(I_NOP)), {}, {leaf}).ilist, code);
}

TEST_F(Moves, DestinationsAreHandedDownAndTemporariesAllocatedBeforeTheLeaf) {
  sym_t* d = sym("d");
  ocode_t* code = objLabel(sym("first"), 1, "t.c");
  attrib_t leaf{};
  leaf.ilist = code;
  const attrib_t& result = run(130, tree(node(I_NOP)), at(d, 3, 6), {leaf});
  EXPECT_EQ(leafRecord(1).LOC.sym, d);
  EXPECT_EQ(leafRecord(1).LOC.offset, 3);
  EXPECT_EQ(leafRecord(1).LOC.size, 6u);
  EXPECT_EQ(result.ilist, code);
  EXPECT_EQ(result.LOC.sym, d);

  tmp_enter_main();
  run(144, tree(node(I_NOP)), {}, {at(d)});
  // The temporary is the kid's destination and then the node's location.
  EXPECT_EQ(leafRecord(1).LOC.sym, tmp_get_sym());
  EXPECT_EQ(s_attrib_stack[0].LOC.sym, tmp_get_sym());
  const int32_t first = s_attrib_stack[0].LOC.offset;
  run(146, tree(node(I_NOP)), {}, {at(d)});
  EXPECT_EQ(s_attrib_stack[0].LOC.offset, first + 2);
  tmp_clear();
}

}  // namespace

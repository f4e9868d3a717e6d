// 16-bit assignments: each rule's code on records set by hand, where the
// value is left, the labeller's guards and cost functions, and members
// reached through a pointer at every offset.
#include <gmock/gmock.h>

#include "compiler/front/settings.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

// Fixture for the 16-bit store rules. It builds I_MOV16 trees and leaf records by hand and passes
// them to the Rules fixture's run, render and labeller helpers. The tests compare the rendered
// lines, the returned record, or the costs and rules left in the store node's state.
class WordStore : public Rules {
 protected:
  // The constant is typed UNSIGNED_INT_TYPE. The labeller tests below expect the guards to look at
  // it unsigned and only at its low 16 bits, so 0x10000 prices like 0 and 0xffffffff like 0xffff.
  static pcodell_t* constant(uint32_t c) {
    pcodell_t* k = node(I_CNST16);
    k->data.expr.cnst.value.type = UNSIGNED_INT_TYPE;
    k->data.expr.cnst.value.value.set_int32(c);
    return k;
  }
  // An I_MOV16 over the destination operator dest and a 16-bit constant c.
  pcodell_t* storeOf(uint32_t c, int32_t dest = I_IND16RAM8) { return tree(node(I_MOV16, node(dest), constant(c))); }
  // A general constant record.
  static attrib_t general(int32_t kind, int32_t value, sym_t* address = nullptr) {
    // Value-initialised, so every field the test does not set is zero. With an address, the value
    // stays zero and only the symbol is set.
    attrib_t a{};
    a.GCNST.kind = kind;
    if (address)
      a.GCNST.sym = address;
    else
      a.GCNST.value = value;
    return a;
  }
  // Code that stands for a leaf's own list, and the line it renders as.
  attrib_t withCode(attrib_t a, int32_t line) {
    // The leaf's code list is a single label built from the line number and "t.c". Expected
    // outputs use first() of it to mark the exact place where a rule must splice that leaf's own
    // code.
    a.ilist = objLabel(sym_temp_label(line, "t.c"), line, "t.c");
    return a;
  }
  // at(0) throws if the list renders to no lines. A rule that drops a leaf's code therefore fails
  // the test instead of reading past the end.
  static std::string first(const ocode_t* list) { return render(list).at(0); }

  // Labels the I_MOV16 node p alone: its constant kid by the matcher, the
  // nodes down its left side with no derivation until one that carries
  // its own (a value leaf).
  static void labelStore(pcodell_t* p) {
    // Walks the left spine only while a node has no state. It stops at the first node that already
    // carries one, a value leaf, so derivations build on that leaf's preset cost. A destination
    // with no leaf under it gets underived states all the way down.
    for (pcodell_t* n = p->LEFT_CHILD; n && !n->state; n = n->LEFT_CHILD) underived(n);
    // Only a constant right kid goes through the generated matcher. Any other right kid in these
    // tests is a value leaf that already has its state.
    if (p->RIGHT_CHILD->opcode == I_CNST16) _label(p->RIGHT_CHILD);
    // The store node needs its own all-unreachable state before _label_I_MOV16 lowers the costs it
    // can derive.
    underived(p);
    // Only p is labelled, with its kids' states already fixed. The costs read from p->state
    // afterwards come from the I_MOV16 rules alone.
    _label_I_MOV16(p);
  }
  // Gives a node a zeroed state in which every nonterminal from 1 through brg_nt_count costs
  // 32767. The tests read that value as "no derivation", and the last test expects it exactly.
  static void underived(pcodell_t* n) {
    n->state = static_cast<brg_state_t*>(calloc(1, sizeof(brg_state_t)));
    for (int k = 1; k <= brg_nt_count; ++k) n->state->cost[k] = 32767;
  }
};

// The destination is x at offset 2, so the expected lines name x+2 and x+3. A static source b at
// offset 1 shows up as b+1 and b+2. Sources in W (299, 314) store W low and clear the high byte.
// Each POSTINC/POSTDEC or tblrdpostinc/tblrdpostdec pair steps its pointer up and back, so the
// pointer ends where it began.
TEST_F(WordStore, StaticDestinationsTakeEachSourceByteByByte) {
  sym_t* x = sym("x");
  sym_t* b = sym("b");
  // Source slot at frame offset 3: W = 3 reaches its byte 0 through PLUSW2, and W = 4 reaches byte
  // 1.
  const Lines frameK = {"movlw 3", "movff PLUSW2, x+2", "movlw 4", "movff PLUSW2, x+3"};
  const Lines ram = {"movff b+1, x+2", "movff b+2, x+3"};
  const struct {
    int rule;
    attrib_t source;
    Lines code;
  } cases[] = {
      {299, {}, {"movwf x+2, 0", "clrf x+3, 0"}},
      {314, {}, {"movlb high(x+2)", "movwf x+2, 1", "clrf x+3, 1"}},
      // MOVFF reaches every bank: the banked twins select none.
      {300, at(b, 1), ram},
      {301, at(b, 1), ram},
      {302, at(b, 1), ram},
      {315, at(b, 1), ram},
      {317, at(b, 1), ram},
      {303, {}, {"movff POSTINC2, x+2", "movff POSTDEC2, x+3"}},
      {318, {}, {"movff POSTINC2, x+2", "movff POSTDEC2, x+3"}},
      // The source slot is at frame offset 3.
      {304, at(nullptr, 3), frameK},
      {319, at(nullptr, 3), frameK},
      {305, {}, {"movff POSTINC0, x+2", "movff POSTDEC0, x+3"}},
      {320, {}, {"movff POSTINC0, x+2", "movff POSTDEC0, x+3"}},
      {306, {}, {"tblrdpostinc", "movff TABLAT, x+2", "tblrdpostdec", "movff TABLAT, x+3"}},
      {321, {}, {"tblrdpostinc", "movff TABLAT, x+2", "tblrdpostdec", "movff TABLAT, x+3"}},
  };
  // The records are given in order: the destination first, the source second.
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, tree(node(I_MOV16)), {}, {at(x, 2), c.source});
    EXPECT_EQ(render(got.ilist), c.code) << c.rule;
  }
}

// Rules with a known constant: a bank-0 form and a banked form (movlb, then access bit 1) for each
// of 0, 0x00ff, 0xff00 and 0xffff. There are also W-based forms (309, 325) that load the low byte
// and clear the high one.
TEST_F(WordStore, KnownConstantsAreClearedOrSetAndKeptUnsigned) {
  sym_t* x = sym("x");
  const struct {
    int rule;
    uint32_t constant;
    Lines code;
    int32_t value;  // ICNST.value; -1: not an icnst rule
  } cases[] = {
      // W keeps the low byte: 309 and 325 are wregZE rules.
      {309, 0x12, {"movlw 18", "movwf x, 0", "clrf x+1, 0"}, -1},
      {309, 0, {"movlw 0", "movwf x, 0", "clrf x+1, 0"}, -1},
      {325, 0xff, {"movlb high(x)", "movlw 255", "movwf x, 1", "clrf x+1, 1"}, -1},
      {310, 0, {"clrf x, 0", "clrf x+1, 0"}, 0},
      {311, 0x00ff, {"setf x, 0", "clrf x+1, 0"}, 0xff},
      {312, 0xff00, {"clrf x, 0", "setf x+1, 0"}, 0xff00},
      {313, 0xffff, {"setf x, 0", "setf x+1, 0"}, 0xffff},
      // Only the low 16 bits count.
      {313, 0xffffffff, {"setf x, 0", "setf x+1, 0"}, 0xffff},
      {326, 0, {"movlb high(x)", "clrf x, 1", "clrf x+1, 1"}, 0},
      {327, 0x00ff, {"movlb high(x)", "setf x, 1", "clrf x+1, 1"}, 0xff},
      {328, 0xff00, {"movlb high(x)", "clrf x, 1", "setf x+1, 1"}, 0xff00},
      {329, 0xffff, {"movlb high(x)", "setf x, 1", "setf x+1, 1"}, 0xffff},
  };
  for (const auto& c : cases) {
    attrib_t self{};
    // A sentinel. The icnst rules replace it with the low 16 bits of the constant, and the others
    // must leave it at 77.
    self.ICNST.value = 77;
    // The constant lives only in the tree. The single record is the destination x at offset 0.
    const attrib_t& got = run(c.rule, storeOf(c.constant), self, {at(x, 0)});
    EXPECT_EQ(render(got.ilist), c.code) << c.rule;
    // A case value of -1 means the rule is not an icnst rule and 77 must survive. For example, 313
    // on 0xffffffff must leave 0xffff.
    EXPECT_EQ(got.ICNST.value, c.value < 0 ? 77 : c.value) << c.rule;
  }
}

TEST_F(WordStore, AGeneralConstantComesFirstAndStoresItsTwoBytes) {
  sym_t* x = sym("x");
  sym_t* w = sym("w");
  const struct {
    int rule;
    attrib_t constant;
    Lines store;
  } cases[] = {
      // 0x1234 into a banked int.
      {324, general(GCNST_INT, 0x1234), {"movlb high(x)", "movlw 52", "movwf x, 1", "movlw 18", "movwf x+1, 1"}},
      {308, general(GCNST_INT, 0x00ff), {"setf x, 0", "clrf x+1, 0"}},
      // An address: its low and high bytes.
      {308, general(GCNST_ADDRESS, 0, w), {"movlw w", "movwf x, 0", "movlw high(w)", "movwf x+1, 0"}},
      {344, general(GCNST_INT, 0x1234), {"movlw 52", "movwf POSTINC2, 0", "movlw 18", "movwf POSTDEC2, 0"}},
      {380, general(GCNST_INT, 0xff00), {"clrf POSTINC0, 0", "setf POSTDEC0, 0"}},
      {393, general(GCNST_ADDRESS, 0, w),
       {"movlw w", "movwf TABLAT, 0", "tblwtpostinc", "movlw high(w)", "movwf TABLAT, 0", "tblwtpostdec"}},
  };
  for (const auto& c : cases) {
    const attrib_t dest = withCode(at(x, 0), 7);
    const attrib_t source = withCode(c.constant, 8);
    // Expected order: source code, destination code, then the rule's own store lines.
    Lines want = {first(source.ilist), first(dest.ilist)};
    want.insert(want.end(), c.store.begin(), c.store.end());
    const attrib_t& got = run(c.rule, tree(node(I_MOV16)), {}, {dest, source});
    EXPECT_EQ(render(got.ilist), want) << c.rule;
    // The rule hands back the constant's kind and value, so its result can still stand as that
    // general constant.
    EXPECT_EQ(got.GCNST.kind, c.constant.GCNST.kind) << c.rule;
    EXPECT_EQ(got.GCNST.value, c.constant.GCNST.value) << c.rule;
  }
}

// The destination slot at frame offset 0 is written with POSTINC2 for byte 0 and POSTDEC2 for byte
// 1. FSR2 ends unchanged, and no offset ever goes into W.
TEST_F(WordStore, TheSlotAtFrameOffsetZeroIsWrittenUpThenBack) {
  sym_t* b = sym("b");
  const struct {
    int rule;
    attrib_t source;
    Lines code;
  } cases[] = {
      {330, {}, {"movwf POSTINC2, 0", "clrf POSTDEC2, 0"}},
      {331, {}, {"movwf POSTINC2, 0", "clrf POSTDEC2, 0"}},
      {332, at(b, 1), {"movff b+1, POSTINC2", "movff b+2, POSTDEC2"}},
      {336, at(b, 1), {"movff b+1, POSTINC2", "movff b+2, POSTDEC2"}},
      {337, {}, {}},  // the slot into itself
      // One offset load: after POSTINC2, W = 5 reaches the source's byte 1.
      {338, at(nullptr, 5), {"movlw 5", "movff PLUSW2, POSTINC2", "movff PLUSW2, POSTDEC2"}},
      {339, at(nullptr, 5), {"movlw 5", "movff PLUSW2, POSTINC2", "movff PLUSW2, POSTDEC2"}},
      {340, {}, {"movff POSTINC0, POSTINC2", "movff POSTDEC0, POSTDEC2"}},
      {342, {}, {"tblrdpostinc", "movff TABLAT, POSTINC2", "tblrdpostdec", "movff TABLAT, POSTDEC2"}},
  };
  for (const auto& c : cases) {
    // A record with a null symbol is a frame slot at the given offset, here 0.
    const attrib_t& got = run(c.rule, tree(node(I_MOV16)), {}, {at(nullptr, 0), c.source});
    EXPECT_EQ(render(got.ilist), c.code) << c.rule;
  }
  // Constants into the slot at offset 0. Bytes of 0 and 0xff use clrf and setf, and only another
  // byte value (0x7f) passes through W.
  const struct {
    int rule;
    uint32_t constant;
    Lines code;
  } constants[] = {
      {345, 0x7f, {"movlw 127", "movwf POSTINC2, 0", "clrf POSTDEC2, 0"}},
      {346, 0, {"clrf POSTINC2, 0", "clrf POSTDEC2, 0"}},
      {347, 0x00ff, {"setf POSTINC2, 0", "clrf POSTDEC2, 0"}},
      {348, 0xff00, {"clrf POSTINC2, 0", "setf POSTDEC2, 0"}},
      {349, 0xffff, {"setf POSTINC2, 0", "setf POSTDEC2, 0"}},
  };
  for (const auto& c : constants) {
    // The constant is in the tree, and the only record is the destination slot.
    const attrib_t& got = run(c.rule, storeOf(c.constant, I_IND16RAM16), {}, {at(nullptr, 0)});
    EXPECT_EQ(render(got.ilist), c.code) << c.rule;
  }
}

// For a slot at offset j other than 0, most rules load j and then j + 1 into W and write through
// PLUSW2. For example, j = 2 gives "movlw 2" and "movlw 3".
TEST_F(WordStore, ASlotAtAnotherOffsetTakesItInW) {
  sym_t* s = sym("s");
  const Lines viaW = {"movlw 2", "movff s, PLUSW2", "movlw 3", "movff s+1, PLUSW2"};
  const struct {
    int rule;
    int32_t j;
    attrib_t source;
    Lines code;
  } cases[] = {
      // At offset 1 FSR2 steps up to the slot and back; W is not touched.
      {350, 1, at(s), {"movf POSTINC2, 1, 0", "movff s, POSTINC2", "movff s+1, POSTDEC2", "movf POSTDEC2, 1, 0"}},
      {350, 2, at(s), viaW},
      // Its sisters always load the offset.
      {352, 1, at(s), {"movlw 1", "movff s, PLUSW2", "movlw 2", "movff s+1, PLUSW2"}},
      {353, 2, at(s), viaW},
      {355, 2, at(s), viaW},
      // Both need W: the value passes through PRODL and PRODH, W ends as 3.
      {356, 2, at(nullptr, 6),
       {"movlw 6", "movff PLUSW2, PRODL", "movlw 7", "movff PLUSW2, PRODL+1", "movlw 2", "movff PRODL, PLUSW2",
        "movlw 3", "movff PRODL+1, PLUSW2"}},
      {357, 2, {}, {"movlw 2", "movff POSTINC0, PLUSW2", "movlw 3", "movff POSTDEC0, PLUSW2"}},
      {359, 2, {}, {"tblrdpostinc", "movlw 2", "movff TABLAT, PLUSW2", "tblrdpostdec", "movlw 3",
                    "movff TABLAT, PLUSW2"}},
      // A parameter's negative offset loads as its low byte.
      {353, -4, at(s), {"movlw 252", "movff s, PLUSW2", "movlw 253", "movff s+1, PLUSW2"}},
  };
  for (const auto& c : cases) {
    // The destination is the frame slot at c.j and the source is the case's record.
    const attrib_t& got = run(c.rule, tree(node(I_MOV16)), {}, {at(nullptr, c.j), c.source});
    EXPECT_EQ(render(got.ilist), c.code) << c.rule << " at " << c.j;
  }
}

// Rule 351 takes any constant. A byte of 0 or 0xff is written with clrf or setf through PLUSW2, so
// W holds only the offset. Trace of 0x80ff at 4: low byte 0xff gives "movlw 4, setf". High byte
// 0x80 goes to PRODL first, then W = 5 carries the offset.
TEST_F(WordStore, AnyConstantReachesASlotAtAnOffset) {
  const struct {
    int rule;
    uint32_t constant;
    int32_t j;
    Lines code;
  } cases[] = {
      // A byte other than 0 and 0xff waits in PRODL while W carries the offset.
      {351, 0x1234, 4,
       {"movlw 52", "movwf PRODL, 0", "movlw 4", "movff PRODL, PLUSW2", "movlw 18", "movwf PRODL, 0", "movlw 5",
        "movff PRODL, PLUSW2"}},
      {351, 0x00ff, 4, {"movlw 4", "setf PLUSW2, 0", "movlw 5", "clrf PLUSW2, 0"}},
      {351, 0x80ff, 4, {"movlw 4", "setf PLUSW2, 0", "movlw 128", "movwf PRODL, 0", "movlw 5", "movff PRODL, PLUSW2"}},
      {368, 0, 3, {"movlw 3", "clrf PLUSW2, 0", "movlw 4", "clrf PLUSW2, 0"}},
      {369, 0x00ff, 3, {"movlw 3", "setf PLUSW2, 0", "movlw 4", "clrf PLUSW2, 0"}},
      {370, 0xff00, 3, {"movlw 3", "clrf PLUSW2, 0", "movlw 4", "setf PLUSW2, 0"}},
      {371, 0xffff, 3, {"movlw 3", "setf PLUSW2, 0", "movlw 4", "setf PLUSW2, 0"}},
  };
  for (const auto& c : cases) {
    // The destination node is I_IND16RAM16, the slot form, not the default byte-pointer form.
    const attrib_t& got = run(c.rule, storeOf(c.constant, I_IND16RAM16), {}, {at(nullptr, c.j)});
    EXPECT_EQ(render(got.ilist), c.code) << c.rule << " " << c.constant;
  }
}

// With the slot at offset 200, FSR0 is pointed at FSR2 + 200: FSR2L plus 200 goes into FSR0L and
// FSR2H is copied. The flag is restored right after run and before any expectation, so a failing
// check cannot leave it changed for later tests.
TEST_F(WordStore, AGeneralConstantReachesASlotThroughFsr0) {
  sym_t* w = sym("w");
  const Lines pointFsr0 = {"movf FSR2L, 0, 0", "addlw 200", "movwf FSR0L, 0", "movff FSR2L+1, FSR0L+1"};
  const Lines store = {"movlw w", "movwf POSTINC0, 0", "movlw high(w)", "movwf POSTDEC0, 0"};
  for (int multiBank : {0, 1}) {
    const int saved = stack_multi_bank_flag;
    stack_multi_bank_flag = multiBank;
    const attrib_t source = withCode(general(GCNST_ADDRESS, 0, w), 8);
    const attrib_t& got = run(367, tree(node(I_MOV16)), {}, {at(nullptr, 200), source});
    stack_multi_bank_flag = saved;
    Lines want = {first(source.ilist)};
    want.insert(want.end(), pointFsr0.begin(), pointFsr0.end());
    // Only a stack that spans banks carries into FSR0H.
    if (multiBank) want.insert(want.end(), {"movlw 0", "addwfc FSR0H, 1, 0"});
    want.insert(want.end(), store.begin(), store.end());
    EXPECT_EQ(render(got.ilist), want) << multiBank;
    // The result keeps the source's address symbol as its general constant.
    EXPECT_EQ(got.GCNST.sym, w);
  }
}

TEST_F(WordStore, ThroughFsr0AndTheTablePointerTheSourceComesFirst) {
  sym_t* s = sym("s");
  const struct {
    int rule;
    attrib_t source;
    Lines store;
  } cases[] = {
      {372, at(s), {"movff s, POSTINC0", "movff s+1, POSTDEC0"}},
      {374, at(s), {"movff s, POSTINC0", "movff s+1, POSTDEC0"}},
      {375, {}, {"movff POSTINC2, POSTINC0", "movff POSTDEC2, POSTDEC0"}},
      // FSR2 does not move: byte 1 needs its own offset.
      {377, at(nullptr, 5), {"movlw 5", "movff PLUSW2, POSTINC0", "movlw 6", "movff PLUSW2, POSTDEC0"}},
      {386, at(s), {"movff s, TABLAT", "tblwtpostinc", "movff s+1, TABLAT", "tblwtpostdec"}},
      {389, {}, {"movff POSTINC2, TABLAT", "tblwtpostinc", "movff POSTDEC2, TABLAT", "tblwtpostdec"}},
      // A local at frame offset 5 into program memory.
      {391, at(nullptr, 5),
       {"movlw 5", "movff PLUSW2, TABLAT", "tblwtpostinc", "movlw 6", "movff PLUSW2, TABLAT", "tblwtpostdec"}},
  };
  for (const auto& c : cases) {
    // An empty record that carries only code stands for a destination reached through a pointer.
    const attrib_t dest = withCode({}, 7);
    const attrib_t source = withCode(c.source, 8);
    Lines want = {first(source.ilist), first(dest.ilist)};
    want.insert(want.end(), c.store.begin(), c.store.end());
    EXPECT_EQ(render(run(c.rule, tree(node(I_MOV16)), {}, {dest, source}).ilist), want) << c.rule;
  }
}

// The value sits in W while the destination's code runs. W is pushed with POSTINC1, and "movf
// POSTDEC1" steps FSR1 back without changing the stored byte. Then INDF1 reloads W, so FSR1 ends
// where it started.
TEST_F(WordStore, WCrossesThePointerLoadOnTheSoftwareStack) {
  const attrib_t dest = withCode({}, 7);
  const attrib_t value = withCode({}, 8);
  const attrib_t& got = run(379, tree(node(I_MOV16)), {}, {dest, value});
  EXPECT_EQ(render(got.ilist), Lines({first(value.ilist), "movwf POSTINC1, 0", first(dest.ilist),
                                      "movf POSTDEC1, 1, 0", "movf INDF1, 0, 0", "movwf POSTINC0, 0",
                                      "clrf POSTDEC0, 0"}));
}

// Constants through FSR0 (381-385) and through TABLAT (394-398). Each TABLAT byte is followed by
// tblwtpostinc, then tblwtpostdec, so TBLPTR comes back to its start. The only record is an empty
// destination.
TEST_F(WordStore, ConstantsThroughFsr0AndIntoProgramMemory) {
  const struct {
    int rule;
    uint32_t constant;
    Lines code;
  } cases[] = {
      {381, 0x12, {"movlw 18", "movwf POSTINC0, 0", "clrf POSTDEC0, 0"}},
      {382, 0, {"clrf POSTINC0, 0", "clrf POSTDEC0, 0"}},
      {385, 0xffff, {"setf POSTINC0, 0", "setf POSTDEC0, 0"}},
      {394, 0x12, {"movlw 18", "movwf TABLAT, 0", "tblwtpostinc", "clrf TABLAT, 0", "tblwtpostdec"}},
      {395, 0, {"clrf TABLAT, 0", "tblwtpostinc", "clrf TABLAT, 0", "tblwtpostdec"}},
      {396, 0x00ff, {"setf TABLAT, 0", "tblwtpostinc", "clrf TABLAT, 0", "tblwtpostdec"}},
      {397, 0xff00, {"clrf TABLAT, 0", "tblwtpostinc", "setf TABLAT, 0", "tblwtpostdec"}},
      {398, 0xffff, {"setf TABLAT, 0", "tblwtpostinc", "setf TABLAT, 0", "tblwtpostdec"}},
  };
  for (const auto& c : cases) {
    pcodell_t* p = storeOf(c.constant);
    EXPECT_EQ(render(run(c.rule, p, {}, {{}}).ilist), c.code) << c.rule;
  }
}

// Rule 323: the value's code leaves it in W. Then q is copied into FSR0, W is stored as the low
// byte and the high byte is cleared.
TEST_F(WordStore, WGoesThroughAPointerVariable) {
  sym_t* q = sym("q");
  const attrib_t value = withCode({}, 8);
  const attrib_t& got = run(323, tree(node(I_MOV16)), {}, {at(q, 0), value});
  EXPECT_EQ(render(got.ilist), Lines({first(value.ilist), "movff q, FSR0L", "movff q+1, FSR0L+1",
                                      "movwf POSTINC0, 0", "clrf POSTDEC0, 0"}));
}

// The rule starts with its own record at (old, 9), and the test checks where the result's LOC
// points afterwards. Rules that leave the value in the source or in a slot rename it. Rules whose
// source is W or INDF0 keep (old, 9).
TEST_F(WordStore, TheResultNamesWhereTheValueIsLeft) {
  sym_t* x = sym("x");
  sym_t* b = sym("b");
  sym_t* old = sym("old");
  const struct {
    int rule;
    sym_t* sym;
    int32_t offset;
  } cases[] = {
      {300, b, 1}, {316, b, 1}, {333, b, 1}, {354, b, 1}, {373, b, 1}, {388, b, 1},  // the source
      {304, old, 1}, {339, old, 1}, {356, old, 1}, {378, old, 1}, {392, old, 1},  // the source slot
      {353, old, 2}, {357, old, 2}, {359, old, 2},                                 // the destination slot
      {299, old, 9}, {305, old, 9},                                                // W, INDF0: no word
      // The slot at frame offset 0 names that offset, so that read as a
      // frame slot (rule 125) the value is found there.
      {303, old, 0}, {330, old, 0}, {376, old, 0},
  };
  for (const auto& c : cases) {
    // Destination x at offset 2, source b at offset 1. The expected LOC values are read against
    // these.
    const attrib_t& got = run(c.rule, tree(node(I_MOV16)), at(old, 9), {at(x, 2), at(b, 1)});
    EXPECT_EQ(got.LOC.sym, c.sym) << c.rule;
    EXPECT_EQ(got.LOC.offset, c.offset) << c.rule;
  }
}

// Rules 307 and 322 emit no code. They give the destination's location (x, 4) both to their result
// and to the source leaf's record, replacing "elsewhere".
TEST_F(WordStore, ASourceComputedIntoTheDestinationIsHandedItsLocation) {
  sym_t* x = sym("x");
  for (int rule : {307, 322}) {
    const attrib_t& got = run(rule, tree(node(I_MOV16)), {}, {at(x, 4), at(sym("elsewhere"), 7)});
    EXPECT_EQ(got.ilist, nullptr) << rule;
    EXPECT_EQ(got.LOC.sym, x) << rule;
    EXPECT_EQ(got.LOC.offset, 4) << rule;
    // leafRecord(2) is the second record passed, the source's.
    EXPECT_EQ(leafRecord(2).LOC.sym, x) << rule;
    EXPECT_EQ(leafRecord(2).LOC.offset, 4) << rule;
  }
}

// For each member offset, three pointer holders are tried with the clear rules and the static q
// with rule 364. At 0, POSTINC0/POSTDEC0 are used. At 6 and 126, W = m and m + 1 go through
// PLUSW0, and 126 + 1 = 127 is the largest positive W. From 127 on, the offset is first added into
// FSR0, with carry into its high byte.
TEST_F(WordStore, AMemberThroughAPointerIsReachedAtEveryOffset) {
  const struct {
    int32_t member;
    Lines clear;  // the member cleared
    Lines copy;   // the member set from v
  } cases[] = {
      {0, {"clrf POSTINC0, 0", "clrf POSTDEC0, 0"}, {"movff v, POSTINC0", "movff v+1, POSTDEC0"}},
      {6, {"movlw 6", "clrf PLUSW0, 0", "movlw 7", "clrf PLUSW0, 0"},
       {"movlw 6", "movff v, PLUSW0", "movlw 7", "movff v+1, PLUSW0"}},
      {126, {"movlw 126", "clrf PLUSW0, 0", "movlw 127", "clrf PLUSW0, 0"},
       {"movlw 126", "movff v, PLUSW0", "movlw 127", "movff v+1, PLUSW0"}},
      // From 127 on the high byte lies past what PLUSW0 reaches, W being
      // signed: the offset is added to FSR0.
      {127, {"movlw 127", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "clrf POSTINC0, 0",
             "clrf POSTDEC0, 0"},
       {"movlw 127", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "movff v, POSTINC0",
        "movff v+1, POSTDEC0"}},
      {128, {"movlw 128", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "clrf POSTINC0, 0",
             "clrf POSTDEC0, 0"},
       {"movlw 128", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "movff v, POSTINC0",
        "movff v+1, POSTDEC0"}},
      {200, {"movlw 200", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "clrf POSTINC0, 0",
             "clrf POSTDEC0, 0"},
       {"movlw 200", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0", "movff v, POSTINC0",
        "movff v+1, POSTDEC0"}},
  };
  // The pointer in a static variable, at frame offset 0 and at offset 4.
  const struct {
    // The clear rule that matches this pointer holder.
    int clearRule;
    attrib_t pointer;
    Lines load;
  } pointers[] = {
      {363, at(sym("q")), {"movff q, FSR0L", "movff q+1, FSR0L+1"}},
      {362, at(nullptr, 0), {"movff POSTINC2, FSR0L", "movff POSTDEC2, FSR0L+1"}},
      {361, at(nullptr, 4), {"movlw 4", "movff PLUSW2, FSR0L", "movlw 5", "movff PLUSW2, FSR0L+1"}},
  };
  for (const auto& c : cases) {
    // The pointer node has no leaf under it; the pointer comes from the record passed to run.
    pcodell_t* member = node(I_MEMBERRAM16, node(I_INDXRAM16));
    member->data.expr.member.offset = c.member;
    // The same tree p is run through all three clear rules and then through 364.
    pcodell_t* p = tree(node(I_MOV16, node(I_IND16RAM16, member), constant(0)));
    for (const auto& q : pointers) {
      Lines want = q.load;
      want.insert(want.end(), c.clear.begin(), c.clear.end());
      // Expected: the pointer holder's load into FSR0, then the member's clear lines.
      EXPECT_EQ(render(run(q.clearRule, p, {}, {q.pointer}).ilist), want) << q.clearRule << " at " << c.member;
    }
    Lines want = pointers[0].load;
    want.insert(want.end(), c.copy.begin(), c.copy.end());
    // Rule 364 always uses the static pointer q, so its lines follow the first holder's load.
    EXPECT_EQ(render(run(364, p, {}, {at(sym("q")), at(sym("v"))}).ilist), want) << "364 at " << c.member;
  }
}

// These rules are each tied to a constant or a range of constants.
TEST_F(WordStore, GuardedStoresChosenForAnotherConstantEmitNothingAndFail) {
  const int guarded[] = {309, 310, 311, 312, 313, 325, 326, 327, 328, 329, 345, 346, 347,
                         348, 349, 361, 362, 363, 368, 369, 370, 371, 381, 382, 383, 384,
                         385, 394, 395, 396, 397, 398};
  for (int rule : guarded) {
    // 0x1234 satisfies none of the guards.
    pcodell_t* p = storeOf(0x1234);
    // posted gathers the numbers of the messages posted while the rule runs. Exactly one, number
    // 100, must appear.
    const std::vector<unsigned> numbers = posted([&] { run(rule, p, {}, {at(sym("x"))}); });
    EXPECT_THAT(numbers, ::testing::ElementsAre(100u)) << rule;
    // No code may be left in the first attribute slot when the guard refuses.
    EXPECT_EQ(s_attrib_stack[0].ilist, nullptr) << rule;
  }
}

// The destination leaf costs 3. When a guard holds, the icnst rule costs 2 over the leaf, giving
// 5. Otherwise icnst stays at or above 10000. For example, 0x10000 has low 16 bits 0, so 310 is
// chosen at 5.
TEST_F(WordStore, TheLabellerPricesTheGuardsUnsignedOnTheLowSixteenBits) {
  // The destination's address derives pram8 at cost 3.
  const struct {
    uint32_t constant;
    int icnstRule;  // 0: no cheap icnst derivation
    bool highByteZero;
  } cases[] = {
      {0, 310, true},     {0x00ff, 311, true}, {0xff00, 312, false}, {0xffff, 313, false},
      {0x10000, 310, true},  // bits past 15 are not looked at
      {0x0012, 0, true},  {0x1234, 0, false},
  };
  for (const auto& c : cases) {
    pcodell_t* p = storeOf(c.constant);
    // The leaf goes under the destination's I_IND16RAM8 as its address.
    p->LEFT_CHILD->LEFT_CHILD = valueLeaf(pram8_NT, 3);
    labelStore(p);
    if (c.icnstRule) {
      // The expected cost is 2 for the icnst rule plus the leaf's 3.
      EXPECT_EQ(p->state->cost[icnst_NT], 2 + 3) << c.constant;
      EXPECT_EQ(_rule(p->state, icnst_NT), c.icnstRule) << c.constant;
    } else {
      EXPECT_GE(p->state->cost[icnst_NT], 10000) << c.constant;
    }
    if (c.highByteZero) {
      // 309 costs 3 over the leaf; so does 299, W = the constant costing 1
      // on the constant itself, and being tried first it stays.
      EXPECT_EQ(p->state->cost[wregZE_NT], 3 + 3) << c.constant;
      EXPECT_EQ(_rule(p->state, wregZE_NT), 299) << c.constant;
    } else {
      EXPECT_GE(p->state->cost[wregZE_NT], 10000) << c.constant;
    }
    // The general-constant rule costs 4 over the leaf; an icnst is a
    // general constant at no further cost.
    EXPECT_EQ(p->state->cost[gcnst_NT], c.icnstRule ? 2 + 3 : 4 + 3) << c.constant;
    EXPECT_EQ(_rule(p->state, gcnst_NT), c.icnstRule ? 117 : 308) << c.constant;
  }
}

// Rule 351 prices v16stk at 6 for zero and 8 for any other constant, plus 1 for the leaf. For
// example, 0xffff costs 9 even though its icnst rule 371 applies.
TEST_F(WordStore, AConstantIntoASlotAtAnOffsetCostsLessWhenZero) {
  // The slot's address derives pstk at cost 1.
  const struct {
    uint32_t constant;
    int v16stkCost;
    int icnstRule;
  } cases[] = {{0, 6 + 1, 368}, {0xffff, 8 + 1, 371}, {0x1234, 8 + 1, 0}};
  for (const auto& c : cases) {
    pcodell_t* p = storeOf(c.constant, I_IND16RAM16);
    p->LEFT_CHILD->LEFT_CHILD = valueLeaf(pstk_NT, 1);
    labelStore(p);
    EXPECT_EQ(p->state->cost[v16stk_NT], c.v16stkCost) << c.constant;
    EXPECT_EQ(_rule(p->state, v16stk_NT), 351) << c.constant;
    if (c.icnstRule) {
      // A guarded constant into the slot costs 4 over the leaf, giving 5.
      EXPECT_EQ(p->state->cost[icnst_NT], 4 + 1) << c.constant;
      EXPECT_EQ(_rule(p->state, icnst_NT), c.icnstRule) << c.constant;
    }
    // A guarded constant reaches gcnst through 117 from icnst; any other constant uses 367.
    EXPECT_EQ(_rule(p->state, gcnst_NT), c.icnstRule ? 117 : 367) << c.constant;
  }
}

// The pointer leaf costs 1 and the value leaf 2. Rule 364 adds 8 at offset 0 and 10 at another
// offset, giving totals of 11 and 13.
TEST_F(WordStore, AMemberStoreCostsMoreAtAnOffset) {
  for (int32_t offset : {0, 6}) {
    pcodell_t* member = node(I_MEMBERRAM16, node(I_INDXRAM16, valueLeaf(v16ram16_NT, 1)));
    member->data.expr.member.offset = offset;
    pcodell_t* p = tree(node(I_MOV16, node(I_IND16RAM16, member), valueLeaf(v16ram16_NT, 2)));
    labelStore(p);
    EXPECT_EQ(p->state->cost[stmt_NT], (offset == 0 ? 8 : 10) + 1 + 2) << offset;
    EXPECT_EQ(_rule(p->state, stmt_NT), 364) << offset;
  }
}

TEST_F(WordStore, RulesOverAByteDestinationThroughFsr0NeverMatch) {
  // No 16-bit destination derives rv8fsr0: a constant stored through FSR0
  // is a general constant (380).
  pcodell_t* p = storeOf(0);
  // The built destination subtree is freed and replaced by a leaf deriving rv16fsr0 at cost 2.
  pcodellFreeTree(p->LEFT_CHILD);
  p->LEFT_CHILD = valueLeaf(rv16fsr0_NT, 2);
  labelStore(p);
  EXPECT_EQ(_rule(p->state, gcnst_NT), 380);
  EXPECT_EQ(p->state->cost[gcnst_NT], 4 + 2);
  // Even for the constant 0, no icnst derivation exists over this destination, so the underived
  // value stays.
  EXPECT_EQ(p->state->cost[icnst_NT], 32767);
}

}  // namespace

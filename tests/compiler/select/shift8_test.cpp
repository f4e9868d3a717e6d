// The 8-bit shift rules: the worked examples as element lists on records
// set by hand, the bit-field shifts that no C program reaches yet, and the
// derivations that the rules' costs choose.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class Shift8 : public Rules {
 protected:
  static attrib_t field(int32_t pos, int32_t width, bool isSigned, attrib_t record = {}) {
    record.bitf.pos = pos;
    record.bitf.width = width;
    record.bitf.flags = isSigned ? 1 : 0;
    return marked("fcode", record);
  }
};

TEST_F(Shift8, WorkedExamplesOfShiftsIntoW) {
  sym_t* x = sym("x");
  const struct {
    const char* what;
    int rule;
    pcodell_t* p;
    std::vector<attrib_t> leaves;
    Lines code;
  } cases[] = {
      {"x << 1, x in W: Z is set from the sum", 3095, overConstant(I_SHL8, 1), {marked("xcode")},
       {"xcode:", "addwf WREG, 0, 0"}},
      {"x << 1, x banked", 3098, overConstant(I_SHL8, 1), {marked("xcode", at(x))},
       {"xcode:", "movlb high(x)", "rlncf x, 0, 1", "andlw 254"}},
      // The count's list first, then the value's, which leaves it in W.
      {"x << 3, x in W", 3094, overTwo(I_SHL8), {marked("xcode"), markedConstant(3, "three")},
       {"three:", "xcode:", "mullw 8"}},
      {"x << 0, x in W", 3094, overTwo(I_SHL8), {marked("xcode"), markedConstant(0, "zero")},
       {"zero:", "xcode:", "movwf PRODL, 0"}},
      // 2^8 cut to a byte would multiply by 0; PRODL is cleared instead.
      {"x << 8, x in W", 3094, overTwo(I_SHL8), {marked("xcode"), markedConstant(8, "eight")},
       {"eight:", "xcode:", "clrf PRODL, 0"}},
      {"x >> 5, x in W: masked before the swap", 3142, overConstant(I_SHR8, 5), {marked("xcode")},
       {"xcode:", "andlw 224", "swapf WREG, 0, 0", "rrncf WREG, 0, 0"}},
      {"~x, x at frame offset 3", 3207, tree(node(I_COM8, node(I_NOP))), {marked("xcode", at(nullptr, 3))},
       {"xcode:", "movlw 3", "comf PLUSW2, 0, 0"}},
      {"~x, x at frame offset 0", 3207, tree(node(I_COM8, node(I_NOP))), {marked("xcode", at(nullptr, 0))},
       {"xcode:", "comf INDF2, 0, 0"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, c.p, {}, c.leaves);
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
}

// ~x left where the consumer chose: the kid computes into the place, which
// is then complemented there.
TEST_F(Shift8, AComplementInTheConsumersPlaceIsHandedDown) {
  sym_t* d = sym("d");
  const attrib_t& got = run(3211, tree(node(I_COM8, node(I_NOP))), at(d, 2), {marked("xcode")});
  EXPECT_EQ(leafRecord(1).LOC.sym, d);
  EXPECT_EQ(leafRecord(1).LOC.offset, 2);
  EXPECT_EQ(listing(got.ilist), (Lines{"xcode:", "movlb high(d+2)", "comf d+2, 1, 1"}));
}

TEST_F(Shift8, WorkedExamplesOfShiftsInPlace) {
  sym_t* x = sym("x");
  const struct {
    const char* what;
    int rule;
    pcodell_t* p;
    attrib_t object;
    Lines code;
  } cases[] = {
      {"x <<= 7, x in the access bank", 3158, overConstant(I_SHL8A, 7), marked("xcode", at(x)),
       {"xcode:", "rrcf x, 1, 0", "clrf x, 0", "rrcf x, 1, 0"}},
      {"x >>= 2, x in the access bank", 3180, overConstant(I_SHR8A, 2), marked("xcode", at(x)),
       {"xcode:", "bcf STATUS, 0, 0", "rrcf x, 1, 0", "bcf STATUS, 0, 0", "rrcf x, 1, 0"}},
      // The offset is loaded again after the product changed W.
      {"x <<= 2, x at frame offset 5", 3165, overConstant(I_SHL8A, 2), marked("xcode", at(nullptr, 5)),
       {"xcode:", "movlw 5", "movf PLUSW2, 0, 0", "mullw 4", "movlw 5", "movff PRODL, PLUSW2"}},
      {"x >>= 3, x at frame offset 5", 3186, overConstant(I_SHR8A, 3), marked("xcode", at(nullptr, 5)),
       {"xcode:", "movlw 5", "swapf PLUSW2, 1, 0", "rlncf PLUSW2, 1, 0", "bcf PLUSW2, 7, 0", "bcf PLUSW2, 6, 0",
        "bcf PLUSW2, 5, 0"}},
      {"x <<= 0 with a constant", 3164, overConstant(I_SHL8A, 0), marked("xcode", at(nullptr, 5)), {"xcode:"}},
      {"x >>= 0 in program memory", 3198, overConstant(I_SHR8A, 0), marked("xcode"), {"xcode:"}},
      {"x <<= 4 in program memory: one read, one write", 3175, overConstant(I_SHL8A, 4), marked("xcode"),
       {"xcode:", "tblrd", "swapf TABLAT, 0, 0", "andlw 240", "movwf TABLAT, 0", "tblwt"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, c.p, {}, {c.object});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
}

// A one-bit field shifted by a constant is cleared, but a signed one shifted
// right keeps its value (0 or -1); a count of 0 leaves any field alone.
TEST_F(Shift8, AOneBitFieldShiftedByAConstant) {
  sym_t* s = sym("s");
  const struct {
    int rule;
    int32_t opcode;
    uint32_t count;
    bool isSigned;
    Lines code;
  } cases[] = {
      {3111, I_SHL8A, 1, false, {"fcode:", "movlb high(s+1)", "bcf s+1, 3, 1"}},
      {3111, I_SHL8A, 1, true, {"fcode:", "movlb high(s+1)", "bcf s+1, 3, 1"}},
      {3112, I_SHR8A, 2, false, {"fcode:", "movlb high(s+1)", "bcf s+1, 3, 1"}},
      {3112, I_SHR8A, 2, true, {"fcode:"}},
      {3111, I_SHL8A, 0, false, {"fcode:"}},
      {3112, I_SHR8A, 0, false, {"fcode:"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, overConstant(c.opcode, c.count), {}, {field(3, 1, c.isSigned, at(s, 1))});
    EXPECT_EQ(listing(got.ilist), c.code) << c.rule << " count " << c.count << (c.isSigned ? " signed" : "");
  }
}

// A field of width 3 at bit 2 has the mask M = 0x1C in its byte and N = 0xE3
// for the other bits. A signed field is widened by its top bit (bit 2 of W
// once at bit 0) before and after the shift.
TEST_F(Shift8, ABitFieldShiftedByACountInAVariable) {
  sym_t* c = sym("c");
  const Lines loop = {"movff c, INDF1", "movf INDF1, 1, 0", "bz 5", "rlncf WREG, 1, 0", "andlw 254",
                      "decf INDF1, 1, 0", "bnz -3"};
  Lines unsignedFsr0 = {"ccode:", "fcode:", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0"};
  unsignedFsr0.insert(unsignedFsr0.end(), loop.begin(), loop.end());
  for (const char* line : {"andlw 7", "movwf PRODL, 0", "movwf PRODL+1, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0",
                           "movlw 227", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0",
                           "movf PRODL+1, 0, 0"})
    unsignedFsr0.push_back(line);
  const attrib_t& got = run(3171, overTwo(I_SHL8A), {}, {field(2, 3, false), marked("ccode", at(c))});
  EXPECT_EQ(listing(got.ilist), unsignedFsr0);

  const Lines signedRom = {"ccode:", "fcode:", "tblrd", "movf TABLAT, 0, 0", "andlw 28", "rrncf WREG, 1, 0",
                           "rrncf WREG, 1, 0", "btfbc WREG, 2, 0, 2", "iorlw 248", "movff c, INDF1",
                           "movf INDF1, 1, 0", "bz 5", "rrncf WREG, 1, 0", "andlw 127", "decf INDF1, 1, 0", "bnz -3",
                           "andlw 7", "movwf PRODL, 0", "movwf PRODL+1, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0",
                           "movlw 227", "andwf TABLAT, 0, 0", "iorwf PRODL, 0, 0", "movwf TABLAT, 0", "tblwt",
                           "movf PRODL+1, 0, 0", "btfbc WREG, 2, 0, 2", "iorlw 248"};
  const attrib_t& got2 = run(3196, overTwo(I_SHR8A), {}, {field(2, 3, true), marked("ccode", at(c))});
  EXPECT_EQ(listing(got2.ilist), signedRom);

  // A whole byte as a field: no other bits to keep, N = 0.
  const attrib_t& got3 = run(3194, overTwo(I_SHR8A), {}, {field(0, 8, false), marked("ccode", at(c))});
  EXPECT_THAT(listing(got3.ilist), ::testing::Contains("movlw 0"));
  EXPECT_THAT(listing(got3.ilist), ::testing::Contains("andlw 255"));
}

// The rules that restate their guard as an assertion quote its text when
// chosen at their penalty.
TEST_F(Shift8, ARestatedGuardQuotesItsAssertion) {
  const struct {
    int rule;
    int32_t opcode;
    uint32_t count;
    const char* text;
  } cases[] = {
      {3095, I_SHL8, 2, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == 1"},
      {3149, I_SHR8, 2, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == 3"},
      {3157, I_SHR8, 6, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == 7"},
  };
  for (const auto& c : cases) {
    const std::string out =
        output([&] { run(c.rule, overConstant(c.opcode, c.count), {}, {marked("xcode", at(nullptr, 3))}); });
    EXPECT_THAT(out, ::testing::HasSubstr("Fatal [100]")) << c.rule;
    EXPECT_THAT(out, ::testing::HasSubstr(c.text)) << c.rule;
    EXPECT_THAT(out, ::testing::HasSubstr("gendurn-shift8.binc")) << c.rule;
  }
}

// The labeller of an operator over a leaf that derives nt at cost 0 and an
// I_CNST8 count.
class Shift8Labels : public Shift8 {
 protected:
  pcodell_t* labelled(int32_t opcode, int nt, void (*closure)(pcodell_t*, int), uint32_t c,
                      void (*labeller)(pcodell_t*)) {
    pcodell_t* p = overConstant(opcode, c);
    pcodell_t* standIn = p->LEFT_CHILD;
    _label(p);
    p->LEFT_CHILD = valueLeaf(nt, 0, closure);
    pcodellFreeTree(standIn);
    labeller(p);
    return p;
  }
};

// Left shifts of W by a constant: 1 has its own sequence, every other count
// is one MULLW into PRODL (for 4 as cheap as the nibble swap, and first).
// Right shifts of W: 1 to 5 and 7 have sequences; 6 goes to a count loop.
TEST_F(Shift8Labels, ConstantCountsOfWTakeTheirSequencesOrTheMultiplier) {
  const struct {
    int32_t opcode;
    uint32_t count;
    int goal;
    int rule;
  } cases[] = {
      {I_SHL8, 1, wreg_Z_NT, 3095}, {I_SHL8, 0, prodl_NT, 3094},
      {I_SHL8, 3, prodl_NT, 3094},  {I_SHL8, 7, prodl_NT, 3094},  {I_SHL8, 200, prodl_NT, 3094},
      {I_SHR8, 1, wreg_Z_NT, 3129}, {I_SHR8, 2, wreg_Z_NT, 3148}, {I_SHR8, 3, wreg_Z_NT, 3149},
      {I_SHR8, 4, wreg_Z_NT, 3137}, {I_SHR8, 5, wreg_NT, 3142},
      {I_SHR8, 7, wreg_Z_NT, 3154},
  };
  for (const auto& c : cases) {
    pcodell_t* p = labelled(c.opcode, wreg_NT, nullptr, c.count, c.opcode == I_SHL8 ? _label_I_SHL8 : _label_I_SHR8);
    EXPECT_EQ(_rule(p->state, c.goal), c.rule) << c.count;
  }
  pcodell_t* p = labelled(I_SHR8, wreg_NT, nullptr, 6, _label_I_SHR8);
  EXPECT_GT(_rule(p->state, wreg_NT), 3113);
  EXPECT_LE(_rule(p->state, wreg_NT), 3128);
}

// A frame slot at an offset shifted in place: left by 2, right by 3 and 4
// take their own sequences; other counts go through PRODL.
TEST_F(Shift8Labels, AFrameSlotTakesItsOwnSequencesWhereTheyApply) {
  const struct {
    int32_t opcode;
    uint32_t count;
    int rule;
  } cases[] = {
      {I_SHL8A, 2, 3165}, {I_SHL8A, 3, 3164}, {I_SHR8A, 3, 3186},
      {I_SHR8A, 4, 3187}, {I_SHR8A, 2, 3188}, {I_SHR8A, 7, 3188},
  };
  for (const auto& c : cases) {
    pcodell_t* p = overConstant(c.opcode, c.count);
    pcodell_t* standIn = p->LEFT_CHILD;
    _label(p);
    p->LEFT_CHILD = over(I_IND8RAM16, valueLeaf(pstk_NT, 0), _label_I_IND8RAM16);
    pcodellFreeTree(standIn);
    (c.opcode == I_SHL8A ? _label_I_SHL8A : _label_I_SHR8A)(p);
    EXPECT_EQ(_rule(p->state, v8stk_NT), c.rule) << c.count;
    p->LEFT_CHILD = nullptr;  // a tree of its own that the fixture frees
  }
}

}  // namespace

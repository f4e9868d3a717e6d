// 24-bit, 32-bit and aggregate assignment: the bytes each rule moves from
// the source's place to the destination's, the order of the kids' code, the
// words that name the value afterwards, and what the labellers test.
#include <gmock/gmock.h>

#include "compiler/back/gendurntmp.h"
#include "compiler/back/olayer.h"
#include "compiler/front/settings.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

class MultiByte : public Rules {
 protected:
  void TearDown() override {
    stack_multi_bank_flag = 0;
    Rules::TearDown();
  }

  static attrib_t constant(int32_t kind, int32_t value) {
    attrib_t a{};
    a.GCNST.kind = kind;
    a.GCNST.value = value;
    return a;
  }
  static attrib_t address(sym_t* s, int32_t offset) {
    attrib_t a{};
    a.GCNST.kind = GCNST_ADDRESS;
    a.GCNST.sym = s;
    a.GCNST.offset = offset;
    return a;
  }
  // An assignment whose destination is an indirection of the given size.
  pcodell_t* assignment(int32_t op = I_MOVX, int32_t indirection = I_INDXRAM16, int32_t size = 0) {
    pcodell_t* target = node(indirection);
    target->value_size = size;
    return tree(node(op, target));
  }
  // The code of the rule between dest and source, without the kids' lists.
  Lines code(int rule, const attrib_t& dest, const attrib_t& source, int32_t size = 0) {
    return render(run(rule, assignment(I_MOVX, I_INDXRAM16, size), {}, {dest, source}).ilist);
  }
  static Lines join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
};

// Each code on the same two records: the destination is d+5 or the frame
// slot at 5, the source s+7 or the slot at 7, or the constant 0x00ff42.
TEST_F(MultiByte, EachCodeMovesThreeBytesFromItsSourceToItsDestination) {
  sym_t* d = sym("d");
  sym_t* s = sym("s");
  const struct {
    int rule;
    Lines code;
  } cases[] = {
      // A: static to static in any bank, by MOVFF alone.
      {400, {"movff s+7, d+5", "movff s+8, d+6", "movff s+9, d+7"}},
      {407, {"movff s+7, d+5", "movff s+8, d+6", "movff s+9, d+7"}},
      // B: frame to static.
      {402, {"movlw 7", "movff PLUSW2, d+5", "movlw 8", "movff PLUSW2, d+6", "movlw 9", "movff PLUSW2, d+7"}},
      // C: static to frame.
      {411, {"movlw 5", "movff s+7, PLUSW2", "movlw 6", "movff s+8, PLUSW2", "movlw 7", "movff s+9, PLUSW2"}},
      // D: frame to frame, each byte parked at INDF1 while W changes.
      {416,
       {"movlw 7", "movff PLUSW2, INDF1", "movlw 5", "movff INDF1, PLUSW2", "movlw 8", "movff PLUSW2, INDF1",
        "movlw 6", "movff INDF1, PLUSW2", "movlw 9", "movff PLUSW2, INDF1", "movlw 7", "movff INDF1, PLUSW2"}},
      // E: FSR0 to frame.
      {417, {"movlw 5", "movff POSTINC0, PLUSW2", "movlw 6", "movff POSTINC0, PLUSW2", "movlw 7",
             "movff POSTINC0, PLUSW2"}},
      // F: program memory to frame.
      {418, {"movlw 5", "tblrdpostinc", "movff TABLAT, PLUSW2", "movlw 6", "tblrdpostinc", "movff TABLAT, PLUSW2",
             "movlw 7", "tblrdpostinc", "movff TABLAT, PLUSW2"}},
      // G: a constant into a static, in the access bank or after one BANKSEL.
      {404, {"movlw 66", "movwf d+5, 0", "setf d+6, 0", "clrf d+7, 0"}},
      {410, {"movlb high(d+5)", "movlw 66", "movwf d+5, 1", "setf d+6, 1", "clrf d+7, 1"}},
      // H: a constant into a frame slot; a byte other than 0 and 0xff
      // through PRODL, stored before W takes the offset.
      {419, {"movlw 66", "movwf PRODL, 0", "movlw 5", "movff PRODL, PLUSW2", "movlw 6", "setf PLUSW2, 0", "movlw 7",
             "clrf PLUSW2, 0"}},
      // I: through FSR0 from a static, a frame slot, a constant.
      {420, {"movff s+7, POSTINC0", "movff s+8, POSTINC0", "movff s+9, POSTINC0"}},
      {422, {"movlw 7", "movff PLUSW2, POSTINC0", "movlw 8", "movff PLUSW2, POSTINC0", "movlw 9",
             "movff PLUSW2, POSTINC0"}},
      {423, {"movlw 66", "movwf POSTINC0, 0", "setf POSTINC0, 0", "clrf POSTINC0, 0"}},
      // J: into program memory, one table write per byte.
      {424, {"movff s+7, TABLAT", "tblwtpostinc", "movff s+8, TABLAT", "tblwtpostinc", "movff s+9, TABLAT",
             "tblwtpostinc"}},
      {426, {"movlw 7", "movff PLUSW2, TABLAT", "tblwtpostinc", "movlw 8", "movff PLUSW2, TABLAT", "tblwtpostinc",
             "movlw 9", "movff PLUSW2, TABLAT", "tblwtpostinc"}},
      {427, {"movlw 66", "movwf TABLAT, 0", "tblwtpostinc", "setf TABLAT, 0", "tblwtpostinc", "clrf TABLAT, 0",
             "tblwtpostinc"}},
      // K: the source computed the value in the destination itself.
      {403, {}},
      {409, {}},
  };
  for (const auto& c : cases) {
    attrib_t source = at(s, 7);
    source.GCNST.kind = GCNST_INT;
    source.GCNST.value = 0x00ff42;
    EXPECT_EQ(code(c.rule, at(d, 5), source), c.code) << c.rule;
  }
}

TEST_F(MultiByte, TheWorkedExamplesOfTheWiderMoves) {
  sym_t* s = sym("s");
  // A 32-bit frame slot at offset 0 from a static: INDF2 for byte 0 only.
  EXPECT_EQ(code(443, at(nullptr, 0), at(s)), Lines({"movff s, INDF2", "movlw 1", "movff s+1, PLUSW2", "movlw 2",
                                                     "movff s+2, PLUSW2", "movlw 3", "movff s+3, PLUSW2"}));
  // 00 ff 00 at offset 5, and 56 34 12 at offset 2.
  EXPECT_EQ(code(419, at(nullptr, 5), constant(GCNST_INT, 0x00ff00)),
            Lines({"movlw 5", "clrf PLUSW2, 0", "movlw 6", "setf PLUSW2, 0", "movlw 7", "clrf PLUSW2, 0"}));
  EXPECT_EQ(code(419, at(nullptr, 2), constant(GCNST_INT, 0x123456)),
            Lines({"movlw 86", "movwf PRODL, 0", "movlw 2", "movff PRODL, PLUSW2", "movlw 52", "movwf PRODL, 0",
                   "movlw 3", "movff PRODL, PLUSW2", "movlw 18", "movwf PRODL, 0", "movlw 4",
                   "movff PRODL, PLUSW2"}));
  // A 32-bit copy between the frame slots at 4 and 8.
  Lines frameCopy;
  for (int i = 0; i < 4; ++i)
    frameCopy = join({frameCopy, {"movlw " + std::to_string(4 + i), "movff PLUSW2, INDF1",
                                  "movlw " + std::to_string(8 + i), "movff INDF1, PLUSW2"}});
  EXPECT_EQ(code(449, at(nullptr, 8), at(nullptr, 4)), frameCopy);
  // A 32-bit static into the slot at 0: FSR2 up by 3, back by 1 and 2.
  EXPECT_EQ(code(444, at(nullptr, 0), at(s)),
            Lines({"movff s, POSTINC2", "movff s+1, POSTINC2", "movff s+2, POSTINC2", "movff s+3, POSTDEC2",
                   "movf POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0"}));
  EXPECT_EQ(code(453, at(nullptr, 0), constant(GCNST_INT, 0x12ff0034)),
            Lines({"movlw 52", "movwf POSTINC2, 0", "clrf POSTINC2, 0", "setf POSTINC2, 0", "movlw 18",
                   "movwf POSTDEC2, 0", "movf POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0"}));
}

TEST_F(MultiByte, ZeroExtendingIntoAFrameSlotLoadsEveryOffsetIntoW) {
  sym_t* s = sym("s");
  const Lines clears = {"movlw 5", "clrf PLUSW2, 0", "movlw 6", "clrf PLUSW2, 0"};
  const struct {
    int rule;
    int32_t slot;
    Lines code;
  } cases[] = {
      {438, 3, {"movlw 3", "movff s, PLUSW2", "movlw 4", "clrf PLUSW2, 0", "movlw 5", "clrf PLUSW2, 0", "movlw 6",
                "clrf PLUSW2, 0"}},
      // Offset 0 too goes through PLUSW2.
      {438, 0, {"movlw 0", "movff s, PLUSW2", "movlw 1", "clrf PLUSW2, 0", "movlw 2", "clrf PLUSW2, 0", "movlw 3",
                "clrf PLUSW2, 0"}},
      {439, 3, join({{"tblrd", "movlw 3", "movff TABLAT, PLUSW2", "movlw 4", "clrf PLUSW2, 0"}, clears})},
      {440, 3, join({{"movlw 3", "movff s, PLUSW2", "movlw 4", "movff s+1, PLUSW2"}, clears})},
  };
  sym_t* old = sym("old");
  for (const auto& c : cases) {
    attrib_t self = at(old, 9);
    const attrib_t& got = run(c.rule, assignment(I_MOV32, I_IND32RAM16), self, {at(nullptr, c.slot), at(s)});
    EXPECT_EQ(render(got.ilist), c.code) << c.rule;
    // A statement: no value is left for a parent.
    EXPECT_EQ(got.LOC.sym, old) << c.rule;
    EXPECT_EQ(got.LOC.offset, 9) << c.rule;
  }
}

TEST_F(MultiByte, FloatConstantsAreStoredInTheTargetsLayout) {
  sym_t* x = sym("x");
  const struct {
    uint32_t ieee;
    Lines code;
  } cases[] = {
      {0x3F800000, {"clrf x, 0", "clrf x+1, 0", "clrf x+2, 0", "movlw 127", "movwf x+3, 0"}},  // 1.0
      {0xBF800000, {"clrf x, 0", "clrf x+1, 0", "movlw 128", "movwf x+2, 0", "movlw 127", "movwf x+3, 0"}},
      {0x3DCCCCCD,  // 0.1: exponent 0x7b, mantissa 0x4ccccd
       {"movlw 205", "movwf x, 0", "movlw 204", "movwf x+1, 0", "movlw 76", "movwf x+2, 0", "movlw 123",
        "movwf x+3, 0"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(code(433, at(x), constant(GCNST_FLOAT, static_cast<int32_t>(c.ieee))), c.code) << c.ieee;
  // Into a frame slot, the numeric bytes 0 and 0xff are still cleared and set.
  EXPECT_EQ(code(452, at(nullptr, 1), constant(GCNST_FLOAT, static_cast<int32_t>(0xBF800000))),
            Lines({"movlw 1", "clrf PLUSW2, 0", "movlw 2", "clrf PLUSW2, 0", "movlw 128", "movwf PRODL, 0", "movlw 3",
                   "movff PRODL, PLUSW2", "movlw 127", "movwf PRODL, 0", "movlw 4", "movff PRODL, PLUSW2"}));
}

// An address has three bytes and a constant four: a wider destination gets
// 0 in the bytes above, where the constant store would stop.
TEST_F(MultiByte, BytesAConstantDoesNotDefineAreWrittenAsZero) {
  sym_t* x = sym("x");
  sym_t* a = sym("a");
  EXPECT_EQ(code(433, at(x), address(a, 1)), Lines({"movlw a+1", "movwf x, 0", "movlw high(a+1)", "movwf x+1, 0",
                                                    "movlw upper(a+1)", "movwf x+2, 0", "clrf x+3, 0"}));
  EXPECT_EQ(code(452, at(nullptr, 2), address(a, 0)),
            Lines({"movlw a", "movwf PRODL, 0", "movlw 2", "movff PRODL, PLUSW2", "movlw high(a)", "movwf PRODL, 0",
                   "movlw 3", "movff PRODL, PLUSW2", "movlw upper(a)", "movwf PRODL, 0", "movlw 4",
                   "movff PRODL, PLUSW2", "movlw 5", "clrf PLUSW2, 0"}));
  EXPECT_EQ(code(453, at(nullptr, 0), address(a, 0)),
            Lines({"movlw a", "movwf POSTINC2, 0", "movlw high(a)", "movwf POSTINC2, 0", "movlw upper(a)",
                   "movwf POSTINC2, 0", "clrf POSTDEC2, 0", "movf POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0"}));
  EXPECT_EQ(code(457, {}, address(a, 0)), Lines({"movlw a", "movwf POSTINC0, 0", "movlw high(a)", "movwf POSTINC0, 0",
                                                 "movlw upper(a)", "movwf POSTINC0, 0", "clrf POSTINC0, 0"}));
  // A 6-byte aggregate: bytes 4 and 5 are 0 whatever the constant's sign.
  EXPECT_EQ(code(466, at(x), constant(GCNST_INT, -1), 6),
            Lines({"setf x, 0", "setf x+1, 0", "setf x+2, 0", "setf x+3, 0", "clrf x+4, 0", "clrf x+5, 0"}));
  EXPECT_EQ(code(484, at(nullptr, 0, 6), constant(GCNST_INT, 0x11223344)),
            Lines({"movlw 68", "movwf POSTINC0, 0", "movlw 51", "movwf POSTINC0, 0", "movlw 34", "movwf POSTINC0, 0",
                   "movlw 17", "movwf POSTINC0, 0", "clrf POSTINC0, 0", "clrf POSTINC0, 0"}));
  EXPECT_EQ(code(479, at(nullptr, 1), address(a, 2), 5),
            Lines({"movlw a+2", "movwf PRODL, 0", "movlw 1", "movff PRODL, PLUSW2", "movlw high(a+2)",
                   "movwf PRODL, 0", "movlw 2", "movff PRODL, PLUSW2", "movlw upper(a+2)", "movwf PRODL, 0", "movlw 3",
                   "movff PRODL, PLUSW2", "movlw 4", "clrf PLUSW2, 0", "movlw 5", "clrf PLUSW2, 0"}));
}

TEST_F(MultiByte, TheWorkedExamplesOfTheAggregates) {
  sym_t* d = sym("d");
  sym_t* s = sym("s");
  // Six bytes from static to static: one MOVFF pair per byte, no bank selection.
  ocode_t* list = run(462, assignment(), {}, {at(d), at(s, 0, 6)}).ilist;
  EXPECT_EQ(render(list), Lines({"movff s, d", "movff s+1, d+1", "movff s+2, d+2", "movff s+3, d+3",
                                 "movff s+4, d+4", "movff s+5, d+5"}));
  int elements = 0;
  for (const ocode_t* oc = list; oc; oc = oc->next) ++elements;
  EXPECT_EQ(elements, 12);
  // Five bytes from the frame slot at 0 into a static, by either rule.
  for (int rule : {464, 469})
    EXPECT_EQ(code(rule, at(d), at(nullptr, 0, 5)),
              Lines({"movff INDF2, d", "movlw 1", "movff PLUSW2, d+1", "movlw 2", "movff PLUSW2, d+2", "movlw 3",
                     "movff PLUSW2, d+3", "movlw 4", "movff PLUSW2, d+4"}))
        << rule;
  // A structure from the frame slot at 2 into program memory.
  EXPECT_EQ(code(488, {}, at(nullptr, 2, 3)),
            Lines({"movlw 2", "movff PLUSW2, TABLAT", "tblwtpostinc", "movlw 3", "movff PLUSW2, TABLAT",
                   "tblwtpostinc", "movlw 4", "movff PLUSW2, TABLAT", "tblwtpostinc"}));
}

TEST_F(MultiByte, AStructureThroughFsr0GoesIntoAFrameSlotByMovingFsr2) {
  // FSR2 stops on the last byte, which goes to INDF2: a step past a slot
  // that ends a bank would carry into FSR2H.
  const Lines five = {"movff POSTINC0, POSTINC2", "movff POSTINC0, POSTINC2", "movff POSTINC0, POSTINC2",
                      "movff POSTINC0, POSTINC2", "movff POSTINC0, INDF2"};
  const struct {
    bool multiBank;
    int32_t slot;
    uint32_t size;
    Lines code;
  } cases[] = {
      {false, 3, 5, join({{"movlw 3", "addwf FSR2L, 1, 0"}, five, {"movlw 7", "subwf FSR2L, 1, 0"}})},
      {false, 3, 1, {"movlw 3", "addwf FSR2L, 1, 0", "movff POSTINC0, INDF2", "movlw 3", "subwf FSR2L, 1, 0"}},
      // A size of 0 still moves FSR2 there and back.
      {false, 3, 0, {"movlw 3", "addwf FSR2L, 1, 0", "movlw 3", "subwf FSR2L, 1, 0"}},
      // A stack over several banks carries into FSR2H both ways; a
      // parameter's negative offset carries its sign.
      {true, 3, 5,
       join({{"movlw 3", "addwf FSR2L, 1, 0", "movlw 0", "addwfc FSR2L+1, 1, 0"}, five,
             {"movlw 7", "subwf FSR2L, 1, 0", "movlw 0", "subwfb FSR2L+1, 1, 0"}})},
      {true, -6, 5,
       join({{"movlw 250", "addwf FSR2L, 1, 0", "movlw 255", "addwfc FSR2L+1, 1, 0"}, five,
             {"movlw 254", "subwf FSR2L, 1, 0", "movlw 255", "subwfb FSR2L+1, 1, 0"}})},
  };
  for (const auto& c : cases) {
    stack_multi_bank_flag = c.multiBank;
    EXPECT_EQ(code(477, at(nullptr, c.slot), at(nullptr, 0, c.size)), c.code) << c.multiBank << " " << c.slot;
  }
}

TEST_F(MultiByte, AnEmptyAggregateMovesNoByte) {
  sym_t* d = sym("d");
  sym_t* s = sym("s");
  EXPECT_EQ(code(462, at(d), at(s, 0, 0)), Lines());
  EXPECT_EQ(code(476, at(nullptr, 2), at(nullptr, 4, 0)), Lines());
  EXPECT_EQ(code(489, at(nullptr, 0, 0), constant(GCNST_INT, 7)), Lines());
  // The bank selection stays.
  EXPECT_EQ(code(471, at(d, 2), constant(GCNST_INT, 7), 0), Lines({"movlb high(d+2)"}));
}

// The words that name the value afterwards, and whose code comes first:
// $$ starts at old+99 (size 77), the destination is d+5 (size 11), the
// source s+7 (size 13), the indirection 6 bytes.
TEST_F(MultiByte, EachRuleNamesWhereItsValueIsLeft) {
  // FRAME0: the slot at frame offset 0 names that offset, so that read as a
  // frame slot the value is found there.
  enum Words { SOURCE, SOURCE_OFFSET, DEST, DEST_OFFSET, CONSTANT, NONE, TEMPORARY, FRAME0 };
  enum Order { DEST_FIRST, SOURCE_FIRST };
  const struct {
    int first, last;
    Words words;
    Order order;
    uint32_t size;  // aggregates: $$.LOC.size
  } cases[] = {
      {399, 401, SOURCE, DEST_FIRST, 0},        {402, 402, SOURCE_OFFSET, DEST_FIRST, 0},
      {403, 403, DEST, DEST_FIRST, 0},          {404, 404, CONSTANT, SOURCE_FIRST, 0},
      {405, 407, SOURCE, DEST_FIRST, 0},        {408, 408, SOURCE_OFFSET, DEST_FIRST, 0},
      {409, 409, DEST, DEST_FIRST, 0},          {410, 410, CONSTANT, SOURCE_FIRST, 0},
      {411, 411, DEST_OFFSET, DEST_FIRST, 0},   {412, 412, SOURCE, DEST_FIRST, 0},
      {413, 413, DEST_OFFSET, DEST_FIRST, 0},   {414, 415, SOURCE, DEST_FIRST, 0},
      {416, 416, SOURCE_OFFSET, DEST_FIRST, 0}, {417, 418, DEST_OFFSET, DEST_FIRST, 0},
      {419, 419, CONSTANT, SOURCE_FIRST, 0},    {420, 421, SOURCE, SOURCE_FIRST, 0},
      {422, 422, SOURCE_OFFSET, SOURCE_FIRST, 0}, {423, 423, CONSTANT, SOURCE_FIRST, 0},
      {424, 425, SOURCE, SOURCE_FIRST, 0},      {426, 426, SOURCE_OFFSET, SOURCE_FIRST, 0},
      {427, 427, CONSTANT, SOURCE_FIRST, 0},    {428, 430, SOURCE, DEST_FIRST, 0},
      {431, 431, SOURCE_OFFSET, DEST_FIRST, 0}, {432, 432, DEST, DEST_FIRST, 0},
      {433, 433, CONSTANT, SOURCE_FIRST, 0},    {434, 436, SOURCE, DEST_FIRST, 0},
      {437, 437, SOURCE_OFFSET, DEST_FIRST, 0}, {438, 440, NONE, DEST_FIRST, 0},
      {441, 441, DEST, DEST_FIRST, 0},          {442, 442, CONSTANT, SOURCE_FIRST, 0},
      {443, 443, DEST_OFFSET, DEST_FIRST, 0},   {444, 444, FRAME0, DEST_FIRST, 0},
      {445, 445, SOURCE, DEST_FIRST, 0},
      {446, 446, DEST_OFFSET, DEST_FIRST, 0},   {447, 448, SOURCE, DEST_FIRST, 0},
      {449, 449, SOURCE_OFFSET, DEST_FIRST, 0}, {450, 451, DEST_OFFSET, DEST_FIRST, 0},
      {452, 453, CONSTANT, SOURCE_FIRST, 0},    {454, 455, SOURCE, SOURCE_FIRST, 0},
      {456, 456, SOURCE_OFFSET, SOURCE_FIRST, 0}, {457, 457, CONSTANT, SOURCE_FIRST, 0},
      {458, 459, SOURCE, SOURCE_FIRST, 0},      {460, 460, SOURCE_OFFSET, SOURCE_FIRST, 0},
      {461, 461, CONSTANT, SOURCE_FIRST, 0},    {462, 463, SOURCE, DEST_FIRST, 13},
      {464, 464, SOURCE_OFFSET, DEST_FIRST, 13}, {465, 465, DEST, DEST_FIRST, 6},
      {466, 466, CONSTANT, SOURCE_FIRST, 0},    {467, 468, SOURCE, DEST_FIRST, 13},
      {469, 469, SOURCE_OFFSET, DEST_FIRST, 13}, {470, 470, DEST, DEST_FIRST, 6},
      {471, 471, CONSTANT, SOURCE_FIRST, 0},    {472, 472, DEST_OFFSET, DEST_FIRST, 13},
      {473, 473, SOURCE, DEST_FIRST, 13},       {474, 474, TEMPORARY, DEST_FIRST, 6},
      {475, 475, SOURCE, DEST_FIRST, 13},       {476, 476, SOURCE_OFFSET, DEST_FIRST, 13},
      {477, 478, DEST_OFFSET, DEST_FIRST, 13},  {479, 479, CONSTANT, SOURCE_FIRST, 0},
      {480, 480, SOURCE, SOURCE_FIRST, 13},     {481, 481, TEMPORARY, SOURCE_FIRST, 11},
      {482, 482, SOURCE, SOURCE_FIRST, 13},     {483, 483, SOURCE_OFFSET, SOURCE_FIRST, 13},
      {484, 484, CONSTANT, SOURCE_FIRST, 0},    {485, 485, SOURCE, SOURCE_FIRST, 13},
      {486, 486, TEMPORARY, SOURCE_FIRST, 11},  {487, 487, SOURCE, SOURCE_FIRST, 13},
      {488, 488, SOURCE_OFFSET, SOURCE_FIRST, 13}, {489, 489, CONSTANT, SOURCE_FIRST, 0},
  };
  sym_t* old = sym("old");
  sym_t* d = sym("d");
  sym_t* s = sym("s");
  sym_t* a = sym("a");
  tmp_enter_main();
  int covered = 399;
  for (const auto& c : cases) {
    ASSERT_EQ(c.first, covered);
    covered = c.last + 1;
    for (int rule = c.first; rule <= c.last; ++rule) {
      attrib_t self = at(old, 99, 77);
      self.GCNST.kind = GCNST_INT;
      self.GCNST.value = 44;
      attrib_t dest = at(d, 5, 11);
      dest.ilist = objLabel(sym_temp_label(1, "t.c"), 1, "t.c");
      attrib_t source = at(s, 7, 13);
      source.GCNST.kind = GCNST_ADDRESS;
      source.GCNST.sym = a;
      source.GCNST.offset = 3;
      source.ilist = objLabel(sym_temp_label(2, "t.c"), 2, "t.c");
      const std::string destLabel = render(dest.ilist)[0], sourceLabel = render(source.ilist)[0];

      const attrib_t& got = run(rule, assignment(I_MOVX, I_INDXRAM16, 6), self, {dest, source});
      const Lines lines = render(got.ilist);
      ASSERT_GE(lines.size(), 2u) << rule;
      EXPECT_EQ(lines[0], c.order == DEST_FIRST ? destLabel : sourceLabel) << rule;
      EXPECT_EQ(lines[1], c.order == DEST_FIRST ? sourceLabel : destLabel) << rule;

      sym_t* wantSym = old;
      int32_t wantOffset = 99;
      switch (c.words) {
        case SOURCE: wantSym = s, wantOffset = 7; break;
        case SOURCE_OFFSET: wantOffset = 7; break;
        case DEST: wantSym = d, wantOffset = 5; break;
        case DEST_OFFSET: wantOffset = 5; break;
        case TEMPORARY: wantSym = tmp_get_sym(), wantOffset = leafRecord(2).LOC.offset; break;
        case FRAME0: wantOffset = 0; break;
        case CONSTANT:
        case NONE: break;
      }
      EXPECT_EQ(got.LOC.sym, wantSym) << rule;
      EXPECT_EQ(got.LOC.offset, wantOffset) << rule;
      EXPECT_EQ(got.LOC.size, c.size ? c.size : 77u) << rule;
      EXPECT_EQ(got.GCNST.kind, c.words == CONSTANT ? GCNST_ADDRESS : GCNST_INT) << rule;
      if (c.words == CONSTANT) {
        EXPECT_EQ(got.GCNST.sym, a) << rule;
        EXPECT_EQ(got.GCNST.offset, 3) << rule;
      }
    }
  }
  EXPECT_EQ(covered, 490);
  tmp_clear();
}

// Pass 1 gives the source its place before it is reduced: the destination
// itself, or a temporary of the aggregate's size.
TEST_F(MultiByte, ASourceComputedInPlaceIsHandedItsDestinationOrATemporary) {
  sym_t* d = sym("d");
  for (int rule : {403, 409, 432, 441, 465, 470}) {
    run(rule, assignment(I_MOVX, I_INDXRAM16, 6), {}, {at(d, 5), at(sym("elsewhere"), 1, 2)});
    EXPECT_EQ(leafRecord(2).LOC.sym, d) << rule;
    EXPECT_EQ(leafRecord(2).LOC.offset, 5) << rule;
  }
  EXPECT_EQ(leafRecord(2).LOC.size, 6u);

  tmp_enter_main();
  const struct {
    int rule;
    uint32_t size;
  } temporaries[] = {{474, 6}, {481, 11}, {486, 11}};
  int32_t next = -1;
  for (const auto& t : temporaries) {
    run(t.rule, assignment(I_MOVX, I_INDXRAM16, 6), {}, {at(d, 5, 11), at(sym("elsewhere"), 1, 2)});
    EXPECT_EQ(leafRecord(2).LOC.sym, tmp_get_sym()) << t.rule;
    EXPECT_EQ(leafRecord(2).LOC.size, t.size) << t.rule;
    // Each its own bytes.
    if (next >= 0) {
      EXPECT_EQ(leafRecord(2).LOC.offset, next) << t.rule;
    }
    next = leafRecord(2).LOC.offset + static_cast<int32_t>(t.size);
  }
  tmp_clear();
}

TEST_F(MultiByte, AStructureValueBuiltInATemporaryIsCopiedIntoTheFrameSlot) {
  tmp_enter_main();
  attrib_t value{};
  value.ilist = objLabel(sym_temp_label(1, "t.c"), 1, "t.c");
  const std::string computed = render(value.ilist)[0];
  const attrib_t& got = run(474, assignment(I_MOVX, I_INDXRAM16, 5), {}, {at(nullptr, 3), value});
  const std::string t = tmp_get_sym()->name;
  const int32_t o = got.LOC.offset;
  auto byte = [&](int i) { return t + (o + i ? "+" + std::to_string(o + i) : ""); };
  EXPECT_EQ(render(got.ilist),
            Lines({computed, "movlw 3", "movff " + byte(0) + ", PLUSW2", "movlw 4", "movff " + byte(1) + ", PLUSW2",
                   "movlw 5", "movff " + byte(2) + ", PLUSW2", "movlw 6", "movff " + byte(3) + ", PLUSW2", "movlw 7",
                   "movff " + byte(4) + ", PLUSW2"}));
  EXPECT_EQ(got.LOC.sym, tmp_get_sym());
  EXPECT_EQ(got.LOC.size, 5u);
  tmp_clear();
}

class MultiByteLabels : public MultiByte {
 protected:
  // op(ind(destination leaf), source) labelled by labeller: the matcher
  // relabels every kid, so the tree is labelled over stand-ins first. A
  // source operator puts the source leaf under it.
  pcodell_t* assignmentOver(int32_t op, int32_t indirection, pcodell_t* destination, int32_t sourceOp,
                            pcodell_t* source, void (*labeller)(pcodell_t*)) {
    pcodell_t* standIns[] = {node(I_NOP), node(I_NOP)};
    pcodell_t* value = sourceOp ? node(sourceOp, standIns[1]) : standIns[1];
    pcodell_t* p = tree(node(op, indirection ? node(indirection, standIns[0]) : standIns[0], value));
    _label(p);
    (indirection ? p->LEFT_CHILD->LEFT_CHILD : p->LEFT_CHILD) = destination;
    (sourceOp ? p->RIGHT_CHILD->LEFT_CHILD : p->RIGHT_CHILD) = source;
    for (pcodell_t* standIn : standIns) tree(standIn);
    labeller(p);
    return p;
  }
};

TEST_F(MultiByteLabels, ZeroExtendingStoresTestTheConversionUnderTheSource) {
  const struct {
    int32_t conversion;
    int leaf;
    int rule;  // 0: none of them
    int cost;
  } cases[] = {
      {I_C8TO32U, v8ram16_NT, 438, 9},  {I_C8TO32U, rv8tblptr_NT, 439, 10}, {I_C16TO32U, v16ram16_NT, 440, 10},
      {I_C16TO32U, v8ram16_NT, 0, 0},   {I_C8TO32S, v8ram16_NT, 0, 0},     {I_C8TO16U, v8ram16_NT, 0, 0},
  };
  for (const auto& c : cases) {
    pcodell_t* p = assignmentOver(I_MOV32, I_IND32RAM16, valueLeaf(pstk_NT, 2), c.conversion, valueLeaf(c.leaf, 1),
                                  _label_I_MOV32);
    if (c.rule) {
      EXPECT_EQ(_rule(p->state, stmt_NT), c.rule);
      EXPECT_EQ(p->state->cost[stmt_NT], c.cost + 3) << c.rule;
    } else {
      EXPECT_EQ(p->state->cost[stmt_NT], 32767) << c.conversion;
    }
  }
}

TEST_F(MultiByteLabels, TheDestinationsOperatorAndTheLeafCostsChooseTheRule) {
  const struct {
    int32_t op, indirection;
    int destination, source, lhs;
    int rule, cost;
  } cases[] = {
      {I_MOV24, I_IND24RAM8, pram8_NT, v24ram16_NT, v24ram16_NT, 401, 6},
      {I_MOV24, I_IND24RAM16, pram16_NT, v24ram16_NT, v24ram16_NT, 407, 6},
      {I_MOV24, I_IND24RAM16, pstk_NT, rv24fsr0_NT, v24stk_NT, 417, 9},
      {I_MOV32, I_IND32RAM16, pstk0_NT, s32ram8_NT, v32stk0_NT, 444, 10},
      {I_MOV32, 0, rv32tblptr_NT, v32stk_NT, v32stk_NT, 460, 16},
      {I_MOVX, I_INDXRAM16, pstk_NT, rvXfsr0_NT, vXstk_NT, 477, 15},
      // Through a temporary: a plain 100.
      {I_MOVX, I_INDXRAM16, pstk_NT, rvXram8_NT, vXram8_NT, 474, 100},
      {I_MOVX, 0, rvXtblptr_NT, rvXram8_NT, vXram8_NT, 486, 100},
      // The operator under the destination must match the width.
      {I_MOV32, I_IND24RAM16, pram16_NT, v32ram16_NT, v32ram16_NT, 0, 0},
  };
  for (const auto& c : cases) {
    void (*labeller)(pcodell_t*) = c.op == I_MOV24 ? _label_I_MOV24 : c.op == I_MOV32 ? _label_I_MOV32 : _label_I_MOVX;
    pcodell_t* p = assignmentOver(c.op, c.indirection, valueLeaf(c.destination, 2), 0, valueLeaf(c.source, 1),
                                  labeller);
    if (c.rule) {
      EXPECT_EQ(_rule(p->state, c.lhs), c.rule);
      EXPECT_EQ(p->state->cost[c.lhs], c.cost + 3) << c.rule;
    } else {
      EXPECT_EQ(p->state->cost[c.lhs], 32767);
    }
  }
}

}  // namespace

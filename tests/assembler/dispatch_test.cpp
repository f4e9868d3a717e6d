/*
 * Sends single source lines through DispatchLine and checks the message numbers reported and the
 * symbols and state left behind. The areas covered are assignment operators, label columns,
 * EQU/CONSTANT/VARIABLE, conditional assembly and its nesting limit, and the directive lookup
 * table. The emission helpers FitWord, EmitWord and MaskRelocatedDigits are tested too. Symbols,
 * IfDepth and the location counter carry over from line to line within a test, so cases depend on
 * the lines before them.
 */
#include "assembler/dispatch.h"

#include "assembler/conditionals.h"
#include "assembler/directives.h"
#include "assembler/emit.h"
#include "assembler/expression.h"
#include "assembler/symbols.h"
#include "tests/assembler/fixture.h"

namespace {

using asmtest::AssemblerTest;
using namespace ostrel;

class Dispatch : public AssemblerTest {
 protected:
  // Reports are cleared first, so the returned numbers belong to this one line only.
  std::vector<int> run(const std::string& statement) {
    clearReports();
    DispatchLine(statement, statement);
    return numbers;
  }
};

// The cases run in order on the same symbol, so each expected value follows from the previous one.
// For example, 16 >>= -1 gives 32 because a negative count shifts the other way. Division or
// remainder by zero reports 114 and stores 0. A missing right side reports 128 and leaves the
// value unchanged. A missing name reports 111.
TEST_F(Dispatch, AssignmentOperators) {
  struct Case {
    const char* line;
    std::vector<int> reports;
    int32_t count;
  } cases[] = {
      {"count = 5", {}, 5},      {"count += 2", {}, 7},    {"count ++", {}, 8},      {"count --", {}, 7},
      {"count *= 3", {}, 21},    {"count /= 4", {}, 5},    {"count %= 3", {}, 2},    {"count <<= 3", {}, 16},
      {"count >>= -1", {}, 32},  {"count |= 1", {}, 33},   {"count ^= 3", {}, 34},   {"count &= 6", {}, 2},
      {"count /= 0", {114}, 0},  {"count = 9", {}, 9},     {"count %= 0", {114}, 0}, {"count -= 1", {}, -1},
      {"count +=", {128}, -1},   {"+= 2", {111}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.line), c.reports) << c.line;
    EXPECT_EQ(SymbolValue("count"), c.count) << c.line;
  }
  // An assignment leaves the name as a variable, and ++ on a name that was never assigned reports
  // 113.
  EXPECT_EQ(SymbolKindOf("count"), kVariable);
  run("other ++");
  EXPECT_EQ(numbers, (std::vector<int>{113}));
}

// A label in the first column takes the location counter as a word address, so byte counter 8
// gives 4. A trailing colon is accepted only directly after the name. A 40-character label reports
// 208 and is stored cut to 32 characters. An unknown word after a label reports 122 and leaves the
// label undefined.
TEST_F(Dispatch, LabelsAndColumns) {
  State.LocationCounter = 8;
  EXPECT_EQ(run("start"), std::vector<int>{});
  EXPECT_EQ(SymbolValue("start"), 4);
  EXPECT_EQ(run("  later"), std::vector<int>{207});
  EXPECT_EQ(run("colon: "), std::vector<int>{});
  EXPECT_NE(FindSymbol("colon"), nullptr);
  EXPECT_EQ(run("spaced :"), std::vector<int>{108});
  EXPECT_EQ(FindSymbol("spaced"), nullptr);
  std::string longLabel(40, 'L');
  EXPECT_EQ(run(longLabel), std::vector<int>{208});
  EXPECT_NE(FindSymbol(std::string(32, 'L')), nullptr);
  EXPECT_EQ(run("lab frobnicate 1"), std::vector<int>{122});
  EXPECT_EQ(FindSymbol("lab"), nullptr);
  EXPECT_EQ(run("=5"), std::vector<int>{111});
  EXPECT_EQ(run("%x"), std::vector<int>{108});
  EXPECT_EQ(run(""), std::vector<int>{});
}

// EQU lists its value in eight hex digits, while CONSTANT lists the first value in four. In the
// VARIABLE and labelled CONSTANT lines, a trailing comma (128) or a label before CONSTANT (121) is
// reported, but the names that were complete are still defined.
TEST_F(Dispatch, DirectiveRules) {
  EXPECT_EQ(run("val equ 3"), std::vector<int>{});
  EXPECT_EQ(SymbolValue("val"), 3);
  EXPECT_EQ(State.CodeColumn, "  00000003");
  EXPECT_EQ(run("equ 3"), (std::vector<int>{205, 111}));
  EXPECT_EQ(run(" equ 3"), std::vector<int>{111});
  EXPECT_EQ(run("nothing equ"), std::vector<int>{128});
  EXPECT_EQ(FindSymbol("nothing"), nullptr);
  EXPECT_EQ(run(" constant a=1, b=2"), std::vector<int>{});
  EXPECT_EQ(State.CodeColumn, "  0001");
  EXPECT_EQ(SymbolValue("b"), 2);
  EXPECT_EQ(run(" constant c"), std::vector<int>{128});
  EXPECT_EQ(texts[0], "Missing argument(s) (value for \"c\")");
  EXPECT_EQ(run(" variable d, e=4,"), std::vector<int>{128});
  EXPECT_EQ(SymbolValue("e"), 4);
  EXPECT_EQ(run("lbl constant f=1"), std::vector<int>{121});
  EXPECT_EQ(SymbolValue("f"), 1);
}

// Inside a false IF nothing is reported, not even unknown words or extra text after ELSE, and no
// symbols are defined. A nested IFNDEF inside a skipped IFDEF stays off even though its condition
// is true. An ENDIF or ELSE with no open block reports 125. "else extra" reports 211 and still
// switches assembly off.
TEST_F(Dispatch, ConditionalsFilterLines) {
  std::vector<int> all;
  for (const char* line : {" if 0", " frobnicate", " #define", " x equ 1", " else extra", " endif"}) {
    std::vector<int> r = run(line);
    all.insert(all.end(), r.begin(), r.end());
  }
  EXPECT_EQ(all, std::vector<int>{});  // nothing is reported while assembly is off
  EXPECT_EQ(FindSymbol("x"), nullptr);
  EXPECT_EQ(State.IfDepth, 0);
  run(" if 1");
  run(" #else");
  run(" y equ 1");
  run(" .fi");
  EXPECT_EQ(FindSymbol("y"), nullptr);
  EXPECT_EQ(run(" endif"), std::vector<int>{125});
  EXPECT_EQ(run(" else"), std::vector<int>{125});
  run(" ifdef undefined_name");
  run(" ifndef undefined_name");
  run(" z equ 2");
  run(" endif");
  run(" endif");
  EXPECT_EQ(FindSymbol("z"), nullptr);
  EXPECT_EQ(run(" ifdef 1x"), std::vector<int>{121});
  run(" if 1");
  EXPECT_EQ(run(" else extra"), std::vector<int>{211});
  EXPECT_FALSE(AssemblyEnabled());
}

// Sixteen nested IFs are accepted, and the seventeenth reports 142 without raising IfDepth. END is
// still obeyed while assembly is off, and it turns assembly back on.
TEST_F(Dispatch, NestedIfsAreLimited) {
  for (int i = 0; i < 16; ++i) run(" if 0");
  EXPECT_EQ(run(" if 1"), std::vector<int>{142});
  EXPECT_EQ(State.IfDepth, 16);
  run(" end");
  EXPECT_TRUE(State.EndSeen);
  EXPECT_TRUE(AssemblyEnabled());
}

// END with an IF still open reports 212 and names the missing ENDIF.
TEST_F(Dispatch, EndReportsOpenBlocks) {
  run(" if 1");
  EXPECT_EQ(run(" end"), std::vector<int>{212});
  EXPECT_EQ(texts[0], "Expected (ENDIF)");
}

// Rows 1 to DirectiveCount must be in strictly ascending order, index 0 means not found, and
// __MAXROM is the last row. "FI" is only found with its dot, while ENDW and .ENDW share a handler.
// A name of 33 characters is never found.
TEST(DirectiveTable, LookupIsCaseInsensitiveAndSorted) {
  for (int32_t i = 1; i < DirectiveCount(); ++i)
    EXPECT_LT(std::string(DirectiveRow(i).name), std::string(DirectiveRow(i + 1).name)) << i;
  EXPECT_EQ(FindDirective("#define").index, 1);
  EXPECT_EQ(FindDirective("#Define").index, 1);
  EXPECT_STREQ(DirectiveRow(FindDirective("Cblock").index).name, "CBLOCK");
  EXPECT_EQ(FindDirective("FI").index, 0);
  EXPECT_NE(FindDirective(".FI").index, 0);
  EXPECT_EQ(DirectiveRow(FindDirective("ENDW").index).handler, DirectiveRow(FindDirective(".ENDW").index).handler);
  EXPECT_EQ(FindDirective(std::string(33, 'A')).index, 0);
  EXPECT_EQ(FindDirective("__MAXROM").index, DirectiveCount());
  EXPECT_EQ(FindDirective("org").operandRule, 2);
  EXPECT_EQ(FindDirective("else").operandRule, 1);
  EXPECT_EQ(FindDirective("equ").operandRule, 0);
}

class Emission : public AssemblerTest {};

// FitWord cuts the value to the family's word width and reports 303 unless it fits unsigned or as
// a small negative. On BRINX (14 bits), -8191 becomes 0x2001 quietly, but -8192 becomes 0x2000 and
// is reported, and 0x4000 becomes 0. With no family the value passes through unchanged.
TEST_F(Emission, WordsAreFittedToTheCore) {
  struct Case {
    uint8_t family;
    int32_t value;
    int32_t placed;
    bool message;
  } cases[] = {
      {kFamilyBrinx, 0x4000, 0, true},       {kFamilyBrinx, -1, 0x3FFF, false},
      {kFamilyBrinx, -8192, 0x2000, true},   {kFamilyBrinx, -8191, 0x2001, false},
      {kFamilyArlox, 4095, 0xFFF, false},    {kFamilyArlox, -2048, 0x800, true},
      {kFamilyDurnx, 65535, 0xFFFF, false},  {kFamilyDurnx, 0x10000, 0, true},
      {kFamilyEeprom8, 256, 0, true},        {kFamilyEeprom8, -1, 0xFF, false},
      {kNoFamily, 0x123456, 0x123456, false},
  };
  for (const Case& c : cases) {
    clearReports();
    State.FamilyCode = c.family;
    int32_t v = c.value;
    FitWord(v);
    EXPECT_EQ(v, c.placed) << int(c.family) << " " << c.value;
    EXPECT_EQ(numbers, c.message ? std::vector<int>{303} : std::vector<int>{}) << c.value;
  }
}

// Each word is listed as four hex digits and a space, or two digits on kFamilyEeprom8. The counter
// advances 2 per word on BRINX and 1 on kFamilyEeprom8, so two words and then one byte leave it at
// 5.
TEST_F(Emission, EmitWordListsAndAdvances) {
  State.FamilyCode = kFamilyBrinx;
  EmitWord(0x3FFF);
  EmitWord(5);
  EXPECT_EQ(State.CodeColumn, "3FFF 0005 ");
  EXPECT_EQ(State.LocationCounter, 4);
  State.FamilyCode = kFamilyEeprom8;
  State.CodeColumn.clear();
  EmitWord(0x1F);
  EXPECT_EQ(State.CodeColumn, "1F ");
  EXPECT_EQ(State.LocationCounter, 5);
}

// In object mode with no code section open, the word is refused with 152 and the counter does not
// move.
TEST_F(Emission, ObjectCodeOutsideACodeSectionIsRefused) {
  State.ObjectMode = true;
  State.FamilyCode = kFamilyBrinx;
  EmitWord(1);
  EXPECT_EQ(numbers, std::vector<int>{152});
  EXPECT_EQ(State.LocationCounter, 0);
}

// MaskRelocatedDigits shows a '?' for each hex digit that relocation will fill, depending on both
// family and relocation type. With type 0, RELOCT_SCNEND_UPPER, or a kFamilyEeprom8 CALL, every
// digit is shown.
TEST_F(Emission, RelocatedDigitsAreMasked) {
  struct Case {
    uint8_t family;
    uint16_t type;
    const char* shown;
  } cases[] = {
      {kFamilyBrinx, RELOCT_GOTO, "2???"},    {kFamilyDurnx, RELOCT_CALL, "EF??"},
      {kFamilyArlox, RELOCT_CALL, "2A??"},    {kFamilyEeprom8, RELOCT_CALL, "2A34"},
      {kFamilyDurnx, RELOCT_BANKSEL, "2A3?"}, {kFamilyBrinx, RELOCT_BANKSEL, "????"},
      {kFamilyDurnx, RELOCT_MOVLR, "2A?4"},   {kFamilyDurnx, RELOCT_P, "2?34"},
      {kFamilyDurnx, RELOCT_CALL2, "2???"},   {kFamilyDurnx, 0, "2A34"},
      {kFamilyDurnx, RELOCT_SCNEND_UPPER, "2A34"},
  };
  for (const Case& c : cases) {
    State.FamilyCode = c.family;
    ostrel::PendingRelocType = c.type;
    int32_t value = c.family == kFamilyDurnx && c.type == RELOCT_CALL ? 0xEF34 : 0x2A34;
    EXPECT_EQ(MaskRelocatedDigits(value), c.shown) << int(c.family) << " type " << c.type;
  }
}

}  // namespace

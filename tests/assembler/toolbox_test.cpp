/*
 * Checks the assembler's small helpers on fixed inputs: digit parsers, number formats, range
 * checks that mask bad values, symbol-name rules, operand and quote scanning, upper-case compares,
 * trimming, file names, and radix and hex-format selection. Every test runs on the AssemblerTest
 * fixture, whose numbers and texts collect the reports the helpers raise, in order. State.Radix
 * and the selected hex format are shared state: some helpers read them, and SelectRadix and
 * SelectHexFormat set them.
 */
#include "assembler/toolbox.h"

#include "assembler/device_table.h"
#include "tests/assembler/fixture.h"

namespace {

using asmtest::AssemblerTest;
using namespace ostrel;

class Toolbox : public AssemblerTest {};

TEST_F(Toolbox, DigitParsersSkipBadDigitsWithError107) {
  // A bad digit is skipped and reported as 107: "1G" gives 1 and "102" gives binary 10, that is 2.
  // Octal 777 is 7*64+7*8+7 = 511. Empty decimal text is 0 with no report, so only two reports
  // arise.
  EXPECT_EQ(ParseHex("1G"), 1);
  EXPECT_EQ(ParseBinary("102"), 2);
  EXPECT_EQ(ParseOctal("777"), 511);
  EXPECT_EQ(ParseDecimal(""), 0);
  EXPECT_EQ(numbers, (std::vector<int>{107, 107}));
  EXPECT_EQ(texts[0], "Illegal digit (G in hexidecimal)");
  EXPECT_EQ(texts[1], "Illegal digit (2 in binary)");
}

TEST_F(Toolbox, NumberFormats) {
  // 0x8000 is octal 100000 but shows as 00000, and -1 shows as 77777, so the five-digit form keeps
  // the low 15 bits. 0x10000, octal 200000, takes a ten-digit form.
  EXPECT_EQ(OctStr(0x8000), "00000");
  EXPECT_EQ(OctStr(0x10000), "0000200000");
  EXPECT_EQ(OctStr(-1), "77777");
  EXPECT_EQ(HexLong(-2), "FFFFFFFE");
  EXPECT_EQ(HexByte(0x1AB), "AB");
  // With Radix 1, -128 prints as the 16-bit hex FF80 (65536 - 128 = 0xFF80). With Radix 0 it
  // prints as signed decimal.
  State.Radix = 1;
  EXPECT_EQ(RadixStr(-128), "FF80");
  State.Radix = 0;
  EXPECT_EQ(RadixStr(-128), "-128");
  // The result is the all-ones mask covering the value: 0x6F needs seven bits, giving 0x7F, and
  // 256 needs nine, giving 511. Zero still gives 1.
  EXPECT_EQ(CoverMask(0), 1);
  EXPECT_EQ(CoverMask(0x6F), 0x7F);
  EXPECT_EQ(CoverMask(256), 511);
}

TEST_F(Toolbox, RangeChecksMaskAndReport) {
  int32_t v = 300;
  // 300 lies outside 0..255 and is masked to 300 & 0xFF = 44, with report 202.
  EXPECT_FALSE(CheckRangeWarn(v, 0, 255));
  EXPECT_EQ(v, 44);
  v = 0x85;
  // 0x85 is above 0x6F and is kept as 0x85 & 0x7F = 0x05, with report 302.
  EXPECT_FALSE(CheckRangeBank(v, 0, 0x6F));
  EXPECT_EQ(v, 0x05);
  v = 3;
  // Out of range, but the value stays 3 and no report is added, as the three-entry list below
  // shows.
  EXPECT_FALSE(InRangeOrMask(v, 0, 2));
  EXPECT_EQ(v, 3);
  State.Radix = 1;
  v = 0x123;
  // The error form masks to 0x23 and reports 126. Its text shows the values as four hex digits
  // because Radix is 1.
  EXPECT_FALSE(CheckRangeError(v, 0, 0xFF));
  EXPECT_EQ(v, 0x23);
  EXPECT_EQ(numbers, (std::vector<int>{202, 302, 126}));
  EXPECT_EQ(texts[2], "Argument out of range (0123 not between 0000 and 00FF)");
}

TEST_F(Toolbox, SymbolNames) {
  struct Case {
    const char* name;
    int mode;
    bool valid;
  } cases[] = {
      {"LOW", 0, true},   {"LOW", 1, false},  {"high", 0, false}, {"HIGH", 1, false}, {"1abc", 1, false},
      {"?abc", 1, true},  {"a.b#c@", 1, true}, {"", 0, false},     {"a-b", 0, false},  {"ENDIF", 1, false},
      {"ENDIF", 0, true}, {"scnsz_low", 0, false},
  };
  // Mode 1 rejects LOW, HIGH and ENDIF, which mode 0 accepts in upper case. Both modes reject
  // empty names, '-', a leading digit, lower-case "high" and "scnsz_low". Mode 1 allows ?, ., #
  // and @.
  for (const Case& c : cases) EXPECT_EQ(IsValidSymbolName(c.name, c.mode), c.valid) << c.name << " " << c.mode;
}

TEST_F(Toolbox, TextHelpers) {
  std::string first, rest;
  // The first field is trimmed on both sides, the rest only on the left, so "  a  ,  b  " leaves
  // "b  ".
  SplitOperand("W,F", first, rest);
  EXPECT_EQ(first, "W");
  EXPECT_EQ(rest, "F");
  SplitOperand("  a  ,  b  ", first, rest);
  EXPECT_EQ(first, "a");
  EXPECT_EQ(rest, "b  ");
  SplitOperand(" only ", first, rest);
  EXPECT_EQ(first, "only");
  EXPECT_EQ(rest, "");

  std::string escaped = "'a\\'b'";
  EXPECT_EQ(SkipQuoted(escaped, 1), escaped.size());
  std::string doubled = "'a\\\\'";
  EXPECT_EQ(SkipQuoted(doubled, 1), doubled.size());
  // 11 is the index of 'x', just past the outer ')'. The nested "(b)" and the quoted ')' do not
  // close it.
  EXPECT_EQ(SkipParens("(a,(b),')')x", 1), 11u);
  EXPECT_EQ(UpperOutsideQuotes("movlw 'a'", 10), "MOVLW 'a'");

  // pos advances past each field. The comma inside quotes does not split, and the second call
  // drops the space before "c".
  size_t pos = 1;
  std::string field;
  NextFieldQuoted("'a,b', c", pos, field, ",");
  EXPECT_EQ(field, "'a,b'");
  NextFieldQuoted("'a,b', c", pos, field, ",");
  EXPECT_EQ(field, "c");
  pos = 1;
  NextFieldParens("f(1,2),3", pos, field, ",");
  EXPECT_EQ(field, "f(1,2)");

  // "=" gets -1 and ">=" gets 4. A trailing space stops "+= " from counting as an assignment.
  EXPECT_EQ(OperatorPrecedence("="), -1);
  EXPECT_EQ(OperatorPrecedence(">="), 4);
  EXPECT_TRUE(IsAssignOperator("<<="));
  EXPECT_FALSE(IsAssignOperator("=="));
  EXPECT_FALSE(IsAssignOperator("+= "));
}

// The table searches order a source word, upper-cased, against upper-case
// names byte by byte, a prefix before its extensions.
TEST_F(Toolbox, CompareUpperOrdersLikeTheUpperCasedText) {
  struct Case {
    std::string text;
    const char* upper;
    int sign;
  } cases[] = {
      {"movlw", "MOVLW", 0},  {"MovLw", "MOVLW", 0},  {"movl", "MOVLW", -1}, {"movlwx", "MOVLW", 1},
      {"addwf", "MOVLW", -1}, {"xorwf", "MOVLW", 1},  {"", "", 0},           {"", "A", -1},
      {"a", "", 1},           {"_", "Z", 1},          {"{", "Z", 1},         {"\xe9", "Z", 1},
      {std::string("NOP\0", 4), "NOP", 1},
  };
  for (const Case& c : cases) {
    int got = CompareUpper(c.text, c.upper);
    // Only the sign is compared. "movl" is a prefix and sorts first. "_" (0x5F) sorts after 'Z'
    // (0x5A). The embedded NUL makes "NOP\0" longer than "NOP", so it sorts after.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.text << " " << c.upper;
    EXPECT_EQ(EqualsUpper(c.text, c.upper), c.sign == 0) << c.text;
  }
}

TEST_F(Toolbox, AssignTrimmedTrimsThenCuts) {
  struct Case {
    const char* text;
    size_t limit;
    const char* expected;
  } cases[] = {
      {"  a b \t", 200, "a b"}, {" \t  ", 200, ""}, {"", 200, ""}, {"\tabcdef  ", 3, "abc"}, {"x", 0, ""},
  };
  for (const Case& c : cases) {
    // The old contents must be replaced. Trimming comes before the cut, so "\tabcdef  " with limit
    // 3 gives "abc", and limit 0 gives "".
    std::string out = "old text";
    AssignTrimmed(out, c.text, c.limit);
    EXPECT_EQ(out, c.expected) << c.text;
  }
  // The text may be the output's own characters.
  std::string same = "   operands, f   ";
  AssignTrimmed(same, same, 200);
  EXPECT_EQ(same, "operands, f");
}

TEST_F(Toolbox, OnOffAndOrgLabels) {
  EXPECT_EQ(ParseOnOff("OFF"), 0);
  // An unknown word returns 1 and raises the "Expected" report.
  EXPECT_EQ(ParseOnOff("maybe"), 1);
  EXPECT_EQ(texts, (std::vector<std::string>{"Expected (\"ON\" or \"OFF\", got \"maybe\")"}));
  std::string a = NewOrgLabel();
  std::string b = NewOrgLabel();
  // Labels are ".org_" followed by a counter that rises by one per call.
  EXPECT_EQ(a.substr(0, 5), ".org_");
  EXPECT_EQ(std::stoi(b.substr(5)), std::stoi(a.substr(5)) + 1);
}

TEST_F(Toolbox, FileNames) {
  std::string dir, base, ext;
  // The base stops at the first dot and the extension starts at the last, so ".b" appears in
  // neither.
  SplitFileName("/w/src/a.b.asm", dir, base, ext);
  EXPECT_EQ(dir, "/w/src/");
  EXPECT_EQ(base, "a");
  EXPECT_EQ(ext, ".asm");
  EXPECT_TRUE(HasNoExtension("prog"));
  // A trailing dot counts as an extension.
  EXPECT_FALSE(HasNoExtension("prog."));
  EXPECT_FALSE(HasNoExtension("prog.asm"));
}

TEST_F(Toolbox, RadixAndHexFormatNames) {
  // Names match regardless of case. "OCTA" fails and leaves Radix at 2.
  EXPECT_TRUE(SelectRadix("oct"));
  EXPECT_EQ(State.Radix, 2);
  EXPECT_FALSE(SelectRadix("OCTA"));
  EXPECT_EQ(State.Radix, 2);
  EXPECT_TRUE(SelectRadix("Decimal"));
  EXPECT_EQ(State.Radix, 0);
  struct Case {
    const char* name;
    int code;
  } formats[] = {{"INTEL", kInhx8m}, {"INHX8M", kInhx8m}, {"INHX16", kInhx16}, {"INHX32", kInhx32},
                  {"INHX8S", kInhx8sLow}, {"ASCII", kAscii}, {"S1", kS1}};
  for (const Case& f : formats) {
    EXPECT_TRUE(SelectHexFormat(f.name)) << f.name;
    EXPECT_EQ(GetHexFormat(), f.code) << f.name;
  }
  // Hex-format names match only in upper case, so the earlier S1 choice stays.
  EXPECT_FALSE(SelectHexFormat("inhx32"));
  EXPECT_EQ(GetHexFormat(), kS1);
}

}  // namespace

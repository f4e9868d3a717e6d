/*
 * Tests the dispatcher layer of mginst.h, which routes each query by the InstSet number 1 to 4 to
 * one of the four families. It pins the type numbering and names, and uses kFamiliesOfType to
 * check which mnemonics each family accepts. Other tests show that index-based operand queries
 * match the named ones, that bits above 16 are ignored, and that families differ when encoding the
 * same type. The _FAMILY variants from mginst_families.h give the same answers, and death tests
 * cover sets outside 1 to 4, type numbers outside the names' table and operand indices above 2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LanguageToolShared/mginst.h"
#include "LanguageToolShared/mginst_families.h"
#include "inst_checks.h"

namespace {

using instchecks::kMginstAssertion;

// Type numbers are fixed from 1 to 98, with the two assembler directives last at 97 and 98.
TEST(InstTypes, NamesByNumber) {
  const std::pair<InstType, const char*> cases[] = {
      {1, "ADDLW"}, {2, "ADDWF"}, {40, "LFSR"}, {94, "WORD2"}, {96, "XORWF"}, {97, "BANKSEL"}, {98, "PAGESEL"}};
  for (auto [type, name] : cases) EXPECT_STREQ(getInstName(type), name);
  EXPECT_EQ(MOVLW, 47);
  EXPECT_EQ(TRIS, 92);
}

TEST(InstTypesDeathTest, NamesOutsideTheTableEndInTheAssertion) {
  // 0 and 99 lie just outside the 1 to 98 range of the names' table.
  EXPECT_DEATH(getInstName(0), kMginstAssertion);
  EXPECT_DEATH(getInstName(99), kMginstAssertion);
}

// Which families have each type: D DURNX, C CADEX, B BRINX, A ARLOX (types 1..98).
const char* const kFamiliesOfType[] = {
    "DCB",  "DCBA", "DC",   "DCBA", "DCBA", "D",    "DCBA", "D",    "D",    "D",    "D",    "D",    "D",
    "D",    "DCBA", "DCBA", "DCBA", "DC",   "D",    "DCBA", "DCBA", "BA",   "DCBA", "DCBA", "DC",   "DC",
    "DC",   "DC",   "DC",   "DCBA", "DCBA", "DCBA", "D",    "DCBA", "DCBA", "DC",   "DCBA", "DCBA", "C",
    "D",    "DC",   "DBA",  "D",    "C",    "DC",   "C",    "DCBA", "C",    "DCBA", "DC",   "DC",   "D",
    "C",    "DCBA", "BA",   "DC",   "D",    "D",    "D",    "D",    "DCB",  "DCBA", "DCB",  "DC",   "BA",
    "DC",   "DC",   "BA",   "DC",   "DC",   "DCBA", "DC",   "D",    "DCB",  "DCBA", "DC",   "DCBA", "C",
    "C",    "D",    "D",    "D",    "D",    "D",    "D",    "D",    "D",    "C",    "C",    "D",    "D",
    "BA",   "DC",   "D",    "DCBA", "DCBA", "",     ""};

// The counts match the letters in kFamiliesOfType; DURNX's 82 is also the size durnx_test passes
// to checkShapes.
TEST(InstTypes, EachFamilyKnowsItsTypesAndNoOthers) {
  const std::pair<InstSet, char> families[] = {{_DURNX, 'D'}, {_CADEX, 'C'}, {_BRINX, 'B'}, {_ARLOX, 'A'}};
  const size_t expectedCounts[] = {82, 61, 37, 33};
  for (size_t f = 0; f < 4; ++f) {
    auto [set, letter] = families[f];
    size_t known = 0;
    for (InstType type = 1; type <= 98; ++type) {
      // The table is indexed from type 1, so type n reads entry n - 1; types 97 and 98 have empty
      // strings and belong to no family.
      bool member = std::string(kFamiliesOfType[type - 1]).find(letter) != std::string::npos;
      InstType found = 0;
      // The lookup result must be exactly 1 for a member and exactly 0 otherwise.
      EXPECT_EQ(mnemonic2type(getInstName(type), &found, set), int(member)) << getInstName(type) << " in " << letter;
      if (member) {
        EXPECT_EQ(found, type);
        ++known;
      }
    }
    EXPECT_EQ(known, expectedCounts[f]) << letter;
  }
}

TEST(InstTypes, MnemonicLookupThroughTheDispatcher) {
  // Preset to 77 so that a lookup that fails but still writes the type is caught.
  InstType type = 77;
  EXPECT_EQ(mnemonic2type("addlw", &type, _BRINX), 1);
  EXPECT_EQ(type, ADDLW);
  type = 77;
  // ADDLW's entry is DCB, so ARLOX lacks it.
  EXPECT_EQ(mnemonic2type("ADDLW", &type, _ARLOX), 0);
  EXPECT_EQ(type, 77);
  for (InstSet set = 1; set <= 4; ++set) {
    // Directives, names with spaces, a prefix, an empty string and a longer name must all fail in
    // every set without touching type.
    for (const char* text : {"BANKSEL", "PAGESEL", "ADDWF ", " ADDWF", "ADDW", "", "ADDWFX"}) {
      EXPECT_EQ(mnemonic2type(text, &type, set), 0) << text << " in set " << set;
      EXPECT_EQ(type, 77);
    }
  }
  EXPECT_EQ(mnemonic2type("WORD2", &type, _DURNX), 1);
  EXPECT_EQ(type, WORD2);
}

TEST(InstTypes, OperandIndexSelectsTheOperandQuery) {
  for (InstSet set = 1; set <= 4; ++set) {
    // Stops at 96, leaving out the two directives that no family knows.
    for (InstType type = 1; type <= 96; ++type) {
      InstType found;
      if (!mnemonic2type(getInstName(type), &found, set)) continue;
      EXPECT_EQ(hasOperand(type, set, 0), hasOperandOne(type, set));
      EXPECT_EQ(hasOperand(type, set, 1), hasOperandTwo(type, set));
      EXPECT_EQ(hasOperand(type, set, 2), hasOperandThree(type, set));
      EXPECT_EQ(getOperandReloct(type, set, 0), getOperandOneReloct(type, set));
      EXPECT_EQ(getOperandReloct(type, set, 1), getOperandTwoReloct(type, set));
      EXPECT_EQ(getOperandReloct(type, set, 2), getOperandThreeReloct(type, set));
    }
  }
  // CADEX TABLRD 0xABCD: operands t, i, f.
  EXPECT_EQ(getOperand(0xABCD, _CADEX, 0), 1);
  EXPECT_EQ(getOperand(0xABCD, _CADEX, 1), 1);
  EXPECT_EQ(getOperand(0xABCD, _CADEX, 2), 0xCD);
  // The same type can carry different relocation codes: 10 in CADEX and -1 in BRINX.
  EXPECT_EQ(getOperandReloct(ADDLW, _CADEX, 0), 10);
  EXPECT_EQ(getOperandReloct(ADDLW, _BRINX, 0), -1);
}

TEST(InstTypes, BitsAbove16DoNotCount) {
  uint32_t wideWord = 0x10000 | 0x0E05;  // DURNX MOVLW 5
  uint32_t wideType = 0x10000 | ADDLW;
  // Bit 16 changes nothing: the answers are those for 0x0E05 and for ADDLW.
  EXPECT_EQ(getInstType(wideWord, _DURNX), MOVLW);
  EXPECT_EQ(getOperand(wideWord, _DURNX, 0), 5);
  EXPECT_EQ(hasOperand(wideType, _DURNX, 0), 1);
  EXPECT_EQ(getOperandReloct(wideType, _DURNX, 0), 10);
}

TEST(InstTypes, SetInstTypeKeepsTheOtherBitsPerFamily) {
  // The same start word and type give a different word in each family, since each keeps its own
  // operand bits: for DURNX 0x1234 & 0x3FF = 0x234 under 0x2400 gives 0x2634.
  const std::pair<InstSet, uint16_t> cases[] = {
      {_DURNX, 0x2634}, {_CADEX, 0x0E34}, {_BRINX, 0x0734}, {_ARLOX, 0x11F4}};
  for (auto [set, expected] : cases) {
    uint16_t word = 0x1234;
    setInstType(&word, ADDWF, set);
    EXPECT_EQ(word, expected) << "set " << set;
  }
}

TEST(InstTypes, RetlwOfASignExtendedByte) {
  // How the linker builds data words: clear, set RETLW, set the byte sign-extended.
  const std::pair<InstSet, uint16_t> cases[] = {
      {_DURNX, 0x0C80}, {_CADEX, 0xB680}, {_BRINX, 0x3480}, {_ARLOX, 0x0880}};
  // Setting 0xFF80, which is -128 as 16 bits, leaves the byte 0x80 in the literal field of each
  // family's RETLW.
  for (auto [set, expected] : cases) {
    uint16_t word = 0;
    setInstType(&word, RETLW, set);
    setOperandOne(&word, 0xFF80, set);
    EXPECT_EQ(word, expected) << "set " << set;
  }
}

// The DURNX and CADEX pointers are read only after the BRINX and ARLOX calls, so their text must
// survive calls made for other families.
TEST(InstTypes, EachFamilyKeepsItsOwnDisassemblyText) {
  uint8_t count;
  const char* durnx = disasm(0, 0x0E05, 0, &count, _DURNX);
  const char* cadex = disasm(0, 0x0000, 0, &count, _CADEX);
  disasm(0, 0x3FFF, 0, &count, _BRINX);
  disasm(0, 0xFFF, 0, &count, _ARLOX);
  EXPECT_STREQ(durnx, "MOVLW     0x5");
  EXPECT_STREQ(cadex, "NOP       ");
}

// The per-family functions take no set argument; their answers match the dispatcher, for example
// 0x11F4 for ARLOX as in the encoding test above and 2 for LFSR's second-word operand as in
// durnx_test's table.
TEST(InstTypes, FamilyVariantsAnswerAsTheDispatcher) {
  uint8_t count = 0;
  EXPECT_EQ(getInstType_BRINX(0x0066), TRIS);
  EXPECT_EQ(isOpcodeValid_CADEX(0xB900), 0);
  EXPECT_EQ(getOperandTwo_ARLOX(0x7FF), 7);
  EXPECT_EQ(getWord2Arg_DURNX(LFSR), 2);
  EXPECT_EQ(getWord2Arg_CADEX(CALL), -1);
  EXPECT_EQ(getOperandTwoReloct_DURNX(LFSR), 17);
  uint16_t word = 0x1234;
  setInstType_ARLOX(&word, ADDWF);
  EXPECT_EQ(word, 0x11F4);
  InstType type = 0;
  EXPECT_EQ(mnemonic2type_BRINX("option", &type), 1);
  EXPECT_EQ(type, OPTION);
  EXPECT_STREQ(disasm_DURNX(0, 0xEF00, 0xF000, &count), "GOTO      0x0");
  EXPECT_EQ(count, 2);
}

TEST(InstTypesDeathTest, SetsOutsideOneToFourEndInTheAssertion) {
  const std::vector<std::function<void(InstSet)>> calls = {
      [](InstSet s) { getInstType(0, s); },
      [](InstSet s) { isOpcodeValid(0, s); },
      [](InstSet s) { getOperandOne(0, s); },
      [](InstSet s) { getOperandTwo(0, s); },
      [](InstSet s) { getOperandThree(0, s); },
      [](InstSet s) { getOperand(0, s, 0); },
      [](InstSet s) { uint16_t w = 0; setInstType(&w, NOP, s); },
      [](InstSet s) { uint16_t w = 0; setOperandOne(&w, 0, s); },
      [](InstSet s) { uint16_t w = 0; setOperandTwo(&w, 0, s); },
      [](InstSet s) { uint16_t w = 0; setOperandThree(&w, 0, s); },
      [](InstSet s) { hasOperandOne(NOP, s); },
      [](InstSet s) { hasOperandTwo(NOP, s); },
      [](InstSet s) { hasOperandThree(NOP, s); },
      [](InstSet s) { hasOperand(NOP, s, 0); },
      [](InstSet s) { hasWord2(NOP, s); },
      [](InstSet s) { getWord2Arg(NOP, s); },
      [](InstSet s) { getOperandOneReloct(NOP, s); },
      [](InstSet s) { getOperandTwoReloct(NOP, s); },
      [](InstSet s) { getOperandThreeReloct(NOP, s); },
      [](InstSet s) { getOperandReloct(NOP, s, 0); },
      [](InstSet s) { getWord2Reloct(NOP, s); },
      [](InstSet s) { uint8_t c; disasm(0, 0, 0, &c, s); },
      [](InstSet s) { InstType t; mnemonic2type("NOP", &t, s); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    // A call with _DURNX returns normally first, so the deaths at 0 and 5 can come only from the
    // set check.
    calls[i](_DURNX);  // valid arguments otherwise
    EXPECT_DEATH(calls[i](0), kMginstAssertion);
    EXPECT_DEATH(calls[i](5), kMginstAssertion);
  }
}

// Numbers no family has, below and above the names' table: the codec's
// per-type lookup ends in the assertion rather than reading past its table.
TEST(InstTypesDeathTest, TypesOutsideTheTableEndInTheAssertion) {
  // Each family is checked, since the lookup by type number runs inside each family.
  for (InstSet set = 1; set <= 4; ++set) {
    for (InstType type : {InstType(0), InstType(99), InstType(0xFFFF)}) {
      SCOPED_TRACE(testing::Message() << "set " << set << " type " << type);
      uint16_t word = 0;
      EXPECT_DEATH(setInstType(&word, type, set), kMginstAssertion);
      EXPECT_DEATH(hasOperandOne(type, set), kMginstAssertion);
      EXPECT_DEATH(getOperandReloct(type, set, 0), kMginstAssertion);
    }
  }
}

// ADDWF and its word 0x2401 are valid in DURNX, so only the index 3 can cause the assertion.
TEST(InstTypesDeathTest, OperandIndexAboveTwoEndsInTheAssertion) {
  EXPECT_DEATH(getOperand(0x2401, _DURNX, 3), kMginstAssertion);
  EXPECT_DEATH(hasOperand(ADDWF, _DURNX, 3), kMginstAssertion);
  EXPECT_DEATH(getOperandReloct(ADDWF, _DURNX, 3), kMginstAssertion);
}

}  // namespace

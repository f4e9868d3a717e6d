/*
 * Runs the _ARLOX table from mginst.h through the shared checks of inst_checks.h. The checks cover
 * a sweep of the words below 0x1000 against the undefined ranges, decoding words into types and
 * operands, and setting types and operand fields in a word. They also cover each type's operand
 * shape, mnemonic lookup, disassembly text, and the assertion on undefined words and foreign
 * types. Instruction fields lie in bits 0-11, and several rows set bits 12-15 to show that those
 * bits are carried along untouched.
 */
#include <gtest/gtest.h>

#include "LanguageToolShared/mginst.h"
#include "inst_checks.h"

namespace {

using namespace instchecks;

TEST(ArloxCodec, SweepMarksExactlyTheUndefinedWords) {
  // The last argument is the number of words in the two inclusive ranges: 0x008-0x01F holds 24 and
  // 0x041-0x05F holds 31, 55 in all. Widening or narrowing either range means changing this count
  // as well.
  sweep(_ARLOX, 0x1000, {{0x008, 0x01F}, {0x041, 0x05F}}, 55);
  checkIgnoresHighBits(_ARLOX, 0x0FFF);
}

TEST(ArloxCodec, TrisOverlapsAreSettledByRowOrder) {
  // Words 0x000 and 0x002-0x004 lie where a TRIS port would also fit, yet they decode as their own
  // types. Only ports 1 and 5-7 come out as TRIS, and 0xF006 shows that bits 12-15 do not change
  // the outcome.
  checkDecode(_ARLOX, {
                          {0x000, NOP, {0, 0, 0}},
                          {0x002, OPTION, {0, 0, 0}},
                          {0x003, SLEEP, {0, 0, 0}},
                          {0x004, CLRWDT, {0, 0, 0}},
                          {0x001, TRIS, {1, 0, 0}},
                          {0x005, TRIS, {5, 0, 0}},
                          {0x006, TRIS, {6, 0, 0}},
                          {0x007, TRIS, {7, 0, 0}},
                          {0xF006, TRIS, {6, 0, 0}},  // bits 12-15 take no part
                      });
}

TEST(ArloxCodec, DecodesTypesAndOperands) {
  // Each operand is cut out of its own field. 0x7FF gives f 0x1F from bits 0-4 and bit number 7
  // from bits 5-7, and 0x2A5 gives f 5 and d 1 from bit 5. GOTO keeps nine address bits (0xBFF
  // gives 0x1FF) but CALL only eight (0x9AB gives 0xAB).
  checkDecode(_ARLOX, {
                          {0x040, CLRW, {0, 0, 0}},
                          {0x020, MOVWF, {0, 0, 0}},
                          {0xBFF, GOTO, {0x1FF, 0, 0}},
                          {0x9AB, CALL, {0xAB, 0, 0}},
                          {0x7FF, BTFSS, {0x1F, 7, 0}},
                          {0x1BF, XORWF, {0x1F, 1, 0}},
                          {0x2A5, INCF, {5, 1, 0}},
                          {0xC7F, MOVLW, {0x7F, 0, 0}},
                      });
}

TEST(ArloxCodec, SetsOpcodesAndOperandFields) {
  // A second number of 0 sets the type in the fourth column, and 1 to 3 set that operand. "BCF
  // bit" ors 6 shifted into bits 5-7 onto 0x403, which gives 0x4C3. "CALL address" cuts 0x1FF to
  // 0xFF, which gives 0x9FF. A type without the named operand leaves the word as it was.
  checkSets(_ARLOX, {
                        {"ADDWF keeps the operand bits", 0x1234, 0, ADDWF, 0x11F4},
                        {"GOTO keeps bits 12-15", 0xFFFF, 0, GOTO, 0xFBFF},
                        {"CLRW", 0xFFFF, 0, CLRW, 0xF040},
                        {"OPTION", 0x0FFF, 0, OPTION, 0x0002},
                        {"TRIS keeps its port", 0x0005, 0, TRIS, 0x0005},
                        {"TRIS on zero is a NOP word", 0x0000, 0, TRIS, 0x0000},
                        {"a NOP word takes no port", 0x0000, 1, 5, 0x0000},
                        {"BCF register", 0x400, 1, 3, 0x403},
                        {"BCF bit", 0x403, 2, 6, 0x4C3},
                        {"GOTO address is 9 bits", 0xA00, 1, 0xFFFF, 0xBFF},
                        {"CALL address is 8 bits", 0x900, 1, 0x1FF, 0x9FF},
                        {"RETLW of a sign-extended byte", 0x800, 1, 0xFF80, 0x880},
                        {"TRIS port is cut to 3 bits", 0x005, 1, 0xFFFF, 0x007},
                        {"CLRW has no operand", 0x040, 1, 0xFFFF, 0x040},
                        {"f is 5 bits", 0x1C0, 1, 0xFFFF, 0x1DF},
                        {"d is bit 5", 0x1C0, 2, 3, 0x1E0},
                        {"setters keep bits 12-15", 0xA1C0, 1, 2, 0xA1C2},
                        {"no third operand", 0x403, 3, 0xFFFF, 0x403},
                    });
}

TEST(ArloxCodec, OperandsAndRelocations) {
  // The last argument counts the types over all rows, 14 + 4 + 10 + 5 = 33. The rows group types
  // by which of their three operands are present.
  checkShapes(_ARLOX,
              {
                  {{ADDWF, ANDWF, COMF, DECF, DECFSZ, INCF, INCFSZ, IORWF, MOVF, RLF, RRF, SUBWF, SWAPF, XORWF},
                   {1, 1, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{BCF, BSF, BTFSC, BTFSS}, {1, 1, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{CLRF, MOVWF, ANDLW, IORLW, MOVLW, RETLW, XORLW, CALL, GOTO, TRIS},
                   {1, 0, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{CLRW, CLRWDT, NOP, OPTION, SLEEP}, {0, 0, 0}, {-1, -1, -1}, 0, -1, -1},
              },
              33);
}

TEST(ArloxCodec, MnemonicLookup) {
  // type starts at 3, so a failed lookup can be seen to leave it unchanged. The mixed-case
  // successes show that case plays no part in the match.
  InstType type = 3;
  EXPECT_EQ(mnemonic2type("OpTiOn", &type, _ARLOX), 1);
  EXPECT_EQ(type, OPTION);
  EXPECT_EQ(mnemonic2type("tRIS", &type, _ARLOX), 1);
  EXPECT_EQ(type, TRIS);
  EXPECT_EQ(mnemonic2type("clrw", &type, _ARLOX), 1);
  EXPECT_EQ(type, CLRW);
  type = 3;
  // These mnemonics are valid in other tables but not in this one, so each must return 0 and keep
  // type at 3.
  for (const char* text : {"ADDLW", "SUBLW", "RETURN", "RETFIE"}) {
    EXPECT_EQ(mnemonic2type(text, &type, _ARLOX), 0) << text;
    EXPECT_EQ(type, 3);
  }
}

TEST(ArloxDisassembler, Examples) {
  // The mnemonic is padded to ten characters, as in "NOP       ". Operands follow in lower-case
  // hex joined by a comma. The CLRF row with bits 12-15 set and nonzero first and third numbers
  // prints the same text as the row above it.
  checkDisasm(_ARLOX, {
                          {0, 0x000, 0, "NOP       ", 1},
                          {0, 0x002, 0, "OPTION    ", 1},
                          {0, 0x003, 0, "SLEEP     ", 1},
                          {0, 0x004, 0, "CLRWDT    ", 1},
                          {0, 0x005, 0, padded("TRIS", "0x5"), 1},
                          {0, 0x040, 0, "CLRW      ", 1},
                          {0, 0x03F, 0, padded("MOVWF", "0x1f"), 1},
                          {0, 0x07F, 0, padded("CLRF", "0x1f"), 1},
                          {0x3FF, 0xF07F, 0xFFF, padded("CLRF", "0x1f"), 1},
                          {0, 0x1BF, 0, padded("XORWF", "0x1f,0x1"), 1},
                          {0, 0x7FF, 0, padded("BTFSS", "0x1f,0x7"), 1},
                          {0, 0x9FF, 0, padded("CALL", "0xff"), 1},
                          {0, 0xBFF, 0, padded("GOTO", "0x1ff"), 1},
                          {0, 0xFFF, 0, padded("XORLW", "0xff"), 1},
                      });
}

TEST(ArloxCodecDeathTest, UndefinedWordsAndForeignTypesEndInTheAssertion) {
  // Each word is an end of one of the two swept undefined ranges, and 0xF008 is 0x008 with bits
  // 12-15 set. ADDLW and RETURN are mnemonics the lookup test rejects for this table, while 0 and
  // 99 are bare numbers.
  const std::pair<uint16_t, InstType> cases[] = {
      {0x008, ADDLW}, {0x01F, RETURN}, {0x041, BANKSEL}, {0x05F, 0}, {0xF008, 99}};
  for (auto [word, type] : cases) checkCallerErrors(_ARLOX, word, type);
}

}  // namespace

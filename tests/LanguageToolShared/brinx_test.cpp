/*
 * Runs the _BRINX table through the same checks as the other tables' tests, over the words below
 * 0x4000. Fields lie in bits 0-13, and rows with bits 14-15 set show those bits carried through.
 * Several types leave free bits inside the word. Decoding ignores those bits, and setting a type
 * or operand keeps them, so a set word can decode as a neighbouring type.
 */
#include <gtest/gtest.h>

#include "LanguageToolShared/mginst.h"
#include "inst_checks.h"

namespace {

using namespace instchecks;

TEST(BrinxCodec, SweepMarksExactlyTheUndefinedWords) {
  // The count is the sum of the inclusive ranges: 7 + 22 + 31 + 31 + 24 + 256 = 371.
  sweep(_BRINX, 0x4000,
        {{0x0001, 0x0007}, {0x000A, 0x001F}, {0x0021, 0x003F}, {0x0041, 0x005F}, {0x0068, 0x007F}, {0x3B00, 0x3BFF}},
        371);
  // 0x3FFF is the mask of bits 0-13.
  checkIgnoresHighBits(_BRINX, 0x3FFF);
}

TEST(BrinxCodec, TrisOverlapsAreSettledByRowOrder) {
  // OPTION, SLEEP and CLRWDT at 0x0062-0x0064 come out as their own types, and TRIS takes the rest
  // of 0x0060-0x0067. 0x0000, 0x0020 and 0x0040 all decode as NOP, because bits 5-6 are free in
  // it.
  checkDecode(_BRINX, {
                          {0x0062, OPTION, {0, 0, 0}},
                          {0x0063, SLEEP, {0, 0, 0}},
                          {0x0064, CLRWDT, {0, 0, 0}},
                          {0x0060, TRIS, {0, 0, 0}},
                          {0x0061, TRIS, {1, 0, 0}},
                          {0x0065, TRIS, {5, 0, 0}},
                          {0x0066, TRIS, {6, 0, 0}},
                          {0x0067, TRIS, {7, 0, 0}},
                          {0x0000, NOP, {0, 0, 0}},
                          {0x0020, NOP, {0, 0, 0}},
                          {0x0040, NOP, {0, 0, 0}},
                      });
}

TEST(BrinxCodec, DecodesTypesAndOperands) {
  // ADDLW reads only bits 0-7, so 0x3EFF and 0x3FFF both give 0xFF. MOVLW leaves bits 8-9 free and
  // CLRW leaves bits 0-6 free. 0x1FFF splits into f 0x7F from bits 0-6 and bit number 7 from bits
  // 7-9.
  checkDecode(_BRINX, {
                          {0x0008, RETURN, {0, 0, 0}},
                          {0x0009, RETFIE, {0, 0, 0}},
                          {0xC064, CLRWDT, {0, 0, 0}},  // bits 14-15 take no part
                          {0x1FFF, BTFSS, {0x7F, 7, 0}},
                          {0xC7FF, ADDWF, {0x7F, 1, 0}},
                          {0x3EFF, ADDLW, {0xFF, 0, 0}},
                          {0x3FFF, ADDLW, {0xFF, 0, 0}},  // free bit 8
                          {0x33FF, MOVLW, {0xFF, 0, 0}},  // free bits 8-9
                          {0x0100, CLRW, {0, 0, 0}},
                          {0x017F, CLRW, {0, 0, 0}},  // free bits 0-6
                          {0x01AB, CLRF, {0x2B, 0, 0}},
                          {0x2FFF, GOTO, {0x7FF, 0, 0}},
                          {0x2123, CALL, {0x123, 0, 0}},
                      });
}

TEST(BrinxCodec, SetsOpcodesAndOperandFields) {
  // MOVLW on 0xFFFF keeps free bits 8-9 and bits 14-15, which gives 0xF3FF. "d is bit 7" ors 1 <<
  // 7 onto 0x0700, which gives 0x0780. A TRIS port of 2 gives 0x0062, the word decoded as OPTION
  // above.
  checkSets(_BRINX, {
                        {"ADDWF keeps the operand bits", 0x1234, 0, ADDWF, 0x0734},
                        {"MOVLW keeps free bits and bits 14-15", 0xFFFF, 0, MOVLW, 0xF3FF},
                        {"CLRW", 0x1234, 0, CLRW, 0x0134},
                        {"NOP leaves bits 5-6 and 14-15", 0xFFFF, 0, NOP, 0xC060},
                        {"TRIS", 0x0000, 0, TRIS, 0x0060},
                        {"RETURN covers 14 bits", 0xFFFF, 0, RETURN, 0xC008},
                        {"BCF register", 0x1000, 1, 3, 0x1003},
                        {"BCF bit", 0x1003, 2, 6, 0x1303},
                        {"BCF bit is cut to 3 bits", 0x1003, 2, 0xFFFF, 0x1383},
                        {"RETLW of a sign-extended byte", 0x3400, 1, 0xFF80, 0x3480},
                        {"TRIS port is cut to 3 bits", 0x0060, 1, 0xFFFF, 0x0067},
                        {"TRIS port 2 makes an OPTION word", 0x0060, 1, 2, 0x0062},
                        {"CLRW has no operand", 0x0100, 1, 0xFFFF, 0x0100},
                        {"f is 7 bits", 0x0700, 1, 0xFFFF, 0x077F},
                        {"d is bit 7", 0x0700, 2, 1, 0x0780},
                        {"GOTO address is 11 bits", 0x2800, 1, 0xFFFF, 0x2FFF},
                        {"setters keep bits 14-15", 0xC700, 1, 5, 0xC705},
                        {"no third operand", 0x1003, 3, 0xFFFF, 0x1003},
                    });
  // The NOP row turned 0xFFFF into 0xC060, because NOP keeps bits 5-6. That word decodes as TRIS
  // with port 0, so setting NOP on a full word does not yield a word that decodes as NOP.
  checkDecode(_BRINX, {{0xC060, TRIS, {0, 0, 0}}});
}

TEST(BrinxCodec, OperandsAndRelocations) {
  // 14 + 4 + 12 + 7 = 37. Compared with _ARLOX, the one-operand row adds ADDLW and SUBLW, and the
  // no-operand row adds RETFIE and RETURN.
  checkShapes(_BRINX,
              {
                  {{ADDWF, ANDWF, COMF, DECF, DECFSZ, INCF, INCFSZ, IORWF, MOVF, RLF, RRF, SUBWF, SWAPF, XORWF},
                   {1, 1, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{BCF, BSF, BTFSC, BTFSS}, {1, 1, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{CLRF, MOVWF, ADDLW, ANDLW, IORLW, MOVLW, RETLW, SUBLW, XORLW, CALL, GOTO, TRIS},
                   {1, 0, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{CLRW, CLRWDT, NOP, OPTION, RETFIE, RETURN, SLEEP}, {0, 0, 0}, {-1, -1, -1}, 0, -1, -1},
              },
              37);
}

TEST(BrinxCodec, MnemonicLookup) {
  // Lookup ignores case, and a rejected mnemonic must leave type at the 3 it was reset to.
  InstType type = 3;
  EXPECT_EQ(mnemonic2type("oPtIoN", &type, _BRINX), 1);
  EXPECT_EQ(type, OPTION);
  EXPECT_EQ(mnemonic2type("Tris", &type, _BRINX), 1);
  EXPECT_EQ(type, TRIS);
  EXPECT_EQ(mnemonic2type("movwf", &type, _BRINX), 1);
  EXPECT_EQ(type, MOVWF);
  type = 3;
  for (const char* text : {"MOVLB", "RLCF", "PAGESEL"}) {
    EXPECT_EQ(mnemonic2type(text, &type, _BRINX), 0) << text;
    EXPECT_EQ(type, 3);
  }
}

TEST(BrinxDisassembler, Examples) {
  // The third row differs from the second in free bits 0-6, in bits 14-15 and in the first and
  // third numbers, yet it still prints plain CLRW.
  checkDisasm(_BRINX, {
                          {0, 0x0000, 0, "NOP       ", 1},
                          {0, 0x0100, 0, "CLRW      ", 1},
                          {0x77, 0xC105, 0x2800, "CLRW      ", 1},
                          {0, 0x0064, 0, "CLRWDT    ", 1},
                          {0, 0x0062, 0, "OPTION    ", 1},
                          {0, 0x0063, 0, "SLEEP     ", 1},
                          {0, 0x0066, 0, padded("TRIS", "0x6"), 1},
                          {0, 0x00FF, 0, padded("MOVWF", "0x7f"), 1},
                          {0, 0x0EAB, 0, padded("SWAPF", "0x2b,0x1"), 1},
                          {0, 0x17FF, 0, padded("BSF", "0x7f,0x7"), 1},
                          {0, 0x2FFF, 0, padded("GOTO", "0x7ff"), 1},
                          {0, 0x37FF, 0, padded("RETLW", "0xff"), 1},
                          {0, 0x3FFF, 0, padded("ADDLW", "0xff"), 1},
                      });
}

TEST(BrinxCodecDeathTest, UndefinedWordsAndForeignTypesEndInTheAssertion) {
  // 0x0001, 0x001F, 0x0068 and 0x3B00 are ends of swept undefined ranges, and 0xFBFF is 0x3BFF
  // with bits 14-15 set. MOVLB, RLCF and PAGESEL are mnemonics the lookup test rejects here.
  const std::pair<uint16_t, InstType> cases[] = {
      {0x0001, MOVLB}, {0x001F, RLCF}, {0x0068, PAGESEL}, {0x3B00, 0}, {0xFBFF, 99}};
  for (auto [word, type] : cases) checkCallerErrors(_BRINX, word, type);
}

}  // namespace

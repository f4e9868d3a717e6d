/*
 * Runs the _CADEX table through the shared checks. The sweep covers all 0x10000 16-bit words, so
 * no bits lie outside the instruction and no high-bit check follows. This table has types with
 * three operands and types whose operands come in opposite orders. It also has free bits that
 * decoding skips and that setting keeps, and it has a type whose operand shape carries a value no
 * other type's does.
 */
#include <gtest/gtest.h>

#include "LanguageToolShared/mginst.h"
#include "inst_checks.h"

namespace {

using namespace instchecks;

TEST(CadexCodec, SweepMarksExactlyTheUndefinedWords) {
  // 2 + 5 + 241 + 768 + 256 + 768 = 2040 words in the inclusive ranges.
  sweep(_CADEX, 0x10000,
        {{0x0006, 0x0007}, {0x0009, 0x000D}, {0x000F, 0x00FF}, {0x3500, 0x37FF}, {0xB900, 0xB9FF}, {0xBD00, 0xBFFF}},
        2040);
}

TEST(CadexCodec, DecodesTypesAndOperands) {
  // 0xABCD splits into bit 9, bit 8 and the low byte 0xCD. MOVPF lists the bits 8-12 field first
  // and MOVFP lists it second, so 0x5FFF gives {0x1F, 0xFF} and 0x7FFF gives {0xFF, 0x1F}.
  checkDecode(_CADEX, {
                          {0x0001, STOP, {0, 0, 0}},
                          {0x0008, LOG, {0, 0, 0}},
                          {0x000E, PAUSE, {0, 0, 0}},
                          {0xB8F0, MOVLB, {0, 0, 0}},  // free bits 4-7 are not read
                          {0xBBFF, MOVLR, {0xF, 0, 0}},
                          {0xFFFF, CALL, {0x1FFF, 0, 0}},
                          {0xDABC, GOTO, {0x1ABC, 0, 0}},
                          {0xABCD, TABLRD, {1, 1, 0xCD}},
                          {0xA5FF, TLWT, {0, 0xFF, 0}},  // free bit 8 is not read
                          {0x5FFF, MOVPF, {0x1F, 0xFF, 0}},
                          {0x7FFF, MOVFP, {0xFF, 0x1F, 0}},
                          {0x0F85, ADDWF, {0x85, 1, 0}},
                          {0x3C55, BTG, {0x55, 4, 0}},
                          {0x3380, TSTFSZ, {0x80, 0, 0}},
                      });
}

TEST(CadexCodec, SetsOpcodesAndOperandFields) {
  // GOTO cuts 0x2001 to 13 bits, so 0xC000 becomes 0xC001. The MOVLB bank sits in bits 0-3, so
  // 0x1F gives 0xB80F. MOVLR puts its bank in bits 4-7, so 0x1F gives 0xBAF0.
  checkSets(_CADEX, {
                        {"ADDWF keeps the operand bits", 0x1234, 0, ADDWF, 0x0E34},
                        {"NOP is a whole word", 0xFFFF, 0, NOP, 0x0000},
                        {"MOVLR keeps its free bits", 0xFFFF, 0, MOVLR, 0xBBFF},
                        {"MOVLB bank is bits 0-3", 0xB800, 1, 0x1F, 0xB80F},
                        {"MOVLB keeps free bits 4-7", 0xB8F0, 1, 5, 0xB8F5},
                        {"MOVLR bank is bits 4-7", 0xBA00, 1, 0x1F, 0xBAF0},
                        {"MOVPF p is bits 8-12", 0x4000, 1, 0xFFFF, 0x5F00},
                        {"MOVPF f is bits 0-7", 0x4000, 2, 0xFFFF, 0x40FF},
                        {"MOVFP p is bits 8-12", 0x6000, 2, 0xFFFF, 0x7F00},
                        {"MOVLW has no second operand", 0xB000, 2, 0xFFFF, 0xB000},
                        {"TABLRD t is bit 9", 0xA800, 1, 3, 0xAA00},
                        {"TABLRD i is bit 8", 0xA800, 2, 3, 0xA900},
                        {"TABLRD f is bits 0-7", 0xA800, 3, 0x1AB, 0xA8AB},
                        {"TLRD keeps free bit 8", 0xA100, 2, 0xFF, 0xA1FF},
                        {"CALL address is 13 bits", 0xE000, 1, 0xFFFF, 0xFFFF},
                        {"GOTO address is cut to 13 bits", 0xC000, 1, 0x2001, 0xC001},
                        {"bit number is bits 8-10", 0x8000, 2, 0xF, 0x8700},
                        {"f, d direction is bit 8", 0x0E00, 2, 1, 0x0F00},
                        {"none shape keeps the word", 0x0004, 1, 0xFFFF, 0x0004},
                    });
}

TEST(CadexCodec, OperandsAndRelocations) {
  // The counts sum to 23 + 6 + 5 + 1 + 8 + 4 + 4 + 2 + 8 = 61. ADDLW sits alone because only its
  // second column holds a value other than -1.
  checkShapes(_CADEX,
              {
                  {{ADDWF, ADDWFC, ANDWF, CLRF, COMF, DAW, DCFSNZ, DECF, DECFSZ, INCF, INCFSZ, INFSNZ, IORWF, NEGW,
                    RLCF, RLNCF, RRCF, RRNCF, SETF, SUBWF, SUBWFB, SWAPF, XORWF},
                   {1, 1, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{CPFSEQ, CPFSGT, CPFSLT, MOVWF, MULWF, TSTFSZ}, {1, 0, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{BCF, BSF, BTFSC, BTFSS, BTG}, {1, 1, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{ADDLW}, {1, 0, 0}, {10, -1, -1}, 0, -1, -1},
                  {{ANDLW, IORLW, LCALL, MOVLW, MULLW, RETLW, SUBLW, XORLW}, {1, 0, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{CALL, GOTO, MOVLB, MOVLR}, {1, 0, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{MOVPF, MOVFP, TLRD, TLWT}, {1, 1, 0}, {-1, -1, -1}, 0, -1, -1},
                  {{TABLRD, TABLWT}, {1, 1, 1}, {-1, -1, -1}, 0, -1, -1},
                  {{CLRWDT, LOG, NOP, PAUSE, RETFIE, RETURN, SLEEP, STOP}, {0, 0, 0}, {-1, -1, -1}, 0, -1, -1},
              },
              61);
}

TEST(CadexCodec, MnemonicLookup) {
  InstType type = 3;
  // type is put back to 3 before each lookup, so the second success cannot pass on the first one's
  // result.
  EXPECT_EQ(mnemonic2type("tablrd", &type, _CADEX), 1);
  EXPECT_EQ(type, TABLRD);
  type = 3;
  EXPECT_EQ(mnemonic2type("TaBlRd", &type, _CADEX), 1);
  EXPECT_EQ(type, TABLRD);
  type = 3;
  // "NOP " with its trailing space must fail, so the text is matched as given, with no trimming.
  // CLRW and BANKSEL are accepted in other tables but not here.
  for (const char* text : {"MOVFF", "CLRW", "BANKSEL", "NOP "}) {
    EXPECT_EQ(mnemonic2type(text, &type, _CADEX), 0) << text;
    EXPECT_EQ(type, 3);
  }
}

TEST(CadexDisassembler, Examples) {
  // MOVPF and MOVFP print their fields in the same order as they decode. TABLRD prints three
  // operands and TLWT two, with the free bit 8 left out.
  checkDisasm(_CADEX, {
                          {0, 0x0000, 0, "NOP       ", 1},
                          {0, 0x2A85, 0, padded("SETF", "0x85,0x0"), 1},
                          {0, 0x87FF, 0, padded("BSF", "0xff,0x7"), 1},
                          {0, 0xFFFF, 0, padded("CALL", "0x1fff"), 1},
                          {0x1234, 0xFFFF, 0xF000, padded("CALL", "0x1fff"), 1},  // address and next word play no part
                          {0, 0x5FFF, 0, padded("MOVPF", "0x1f,0xff"), 1},
                          {0, 0x7FFF, 0, padded("MOVFP", "0xff,0x1f"), 1},
                          {0, 0xABFF, 0, padded("TABLRD", "0x1,0x1,0xff"), 1},
                          {0, 0xA5FF, 0, padded("TLWT", "0x0,0xff"), 1},
                          {0, 0xBBFF, 0, padded("MOVLR", "0xf"), 1},
                          {0, 0xB8FF, 0, padded("MOVLB", "0xf"), 1},
                          {0, 0x0005, 0, "RETFIE    ", 1},
                      });
}

TEST(CadexCodecDeathTest, UndefinedWordsAndForeignTypesEndInTheAssertion) {
  // Each word is an end of a swept undefined range: 0x0006, 0x00FF, 0x3500, 0xB9FF and 0xBFFF. The
  // types pair them with mnemonics rejected here and with the bare numbers 0 and 99.
  const std::pair<uint16_t, InstType> cases[] = {
      {0x0006, MOVFF}, {0x00FF, CLRW}, {0x3500, BANKSEL}, {0xB9FF, 0}, {0xBFFF, 99}};
  for (auto [word, type] : cases) checkCallerErrors(_CADEX, word, type);
}

}  // namespace

/*
 * Drives the DURNX codec through the shared helpers in inst_checks.h, with each test naming the
 * DURNX set and a table of expected answers. The sweep proves which of all 65536 words are refused
 * and that every other word survives re-encoding. Fixed tables check decoding, field setting,
 * per-type layout, mnemonic lookup and disassembly text, including branch targets and two-word
 * instructions. The death test ends with refused words and foreign types reaching the codec's
 * assertion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LanguageToolShared/mginst.h"
#include "inst_checks.h"

namespace {

using namespace instchecks;

// The expected count is the sum of the range sizes, 1 + 12 + 189 + 29 + 1024 + 192 = 1447, so a
// range that is too wide or too narrow fails both the per-word check and the total.
TEST(DurnxCodec, SweepMarksExactlyTheUndefinedWords) {
  sweep(_DURNX, 0x10000,
        {{0x0002, 0x0002}, {0x0014, 0x001F}, {0x0023, 0x00DF}, {0x00E2, 0x00FE}, {0xE800, 0xEBFF}, {0xEE40, 0xEEFF}},
        1447);
}

TEST(DurnxCodec, EverySecondWordDecodesAsWord2) {
  for (uint32_t w = 0xF000; w <= 0xFFFF; ++w) {
    ASSERT_EQ(getInstType(uint16_t(w), _DURNX), WORD2) << std::hex << w;
    ASSERT_EQ(getOperandOne(uint16_t(w), _DURNX), w & 0xFFF) << std::hex << w;
  }
}

// Operands are read from fixed bit fields: 0x2701 gives f 1, d 1, a 1; 0xEE3F gives LFSR number 3
// from bits 4-5 and 0xF from bits 0-3; 0xED05 gives CALL 5 with s 1 from bit 8.
TEST(DurnxCodec, DecodesTypesAndOperands) {
  checkDecode(_DURNX, {
                          {0x0001, HALT, {0, 0, 0}},
                          {0x0020, STOP, {0, 0, 0}},
                          {0x0021, LOG, {0, 0, 0}},
                          {0x0022, PAUSE, {0, 0, 0}},
                          {0x00E0, TRAP, {0, 0, 0}},
                          {0x00E1, TRET, {0, 0, 0}},
                          {0x00FF, RESET, {0, 0, 0}},
                          {0x0010, RETFIE, {0, 0, 0}},
                          {0x0011, RETFIE, {1, 0, 0}},
                          {0x0013, RETURN, {1, 0, 0}},
                          {0xEE3F, LFSR, {3, 0xF, 0}},
                          {0xED05, CALL, {5, 1, 0}},
                          {0xEFAB, GOTO, {0xAB, 0, 0}},
                          {0xC123, MOVFF, {0x123, 0, 0}},  // the destination lives in the second word
                          {0x2701, ADDWF, {1, 1, 1}},
                          {0x9E55, BCF, {0x55, 7, 0}},
                          {0x6B80, CLRF, {0x80, 1, 0}},
                          {0xD7FF, BRA, {0x7FF, 0, 0}},  // offsets are returned as stored
                          {0xE0FE, BZ, {0xFE, 0, 0}},
                          {0x01FF, MOVLB, {0xFF, 0, 0}},
                          {0xF123, WORD2, {0x123, 0, 0}},
                      });
}

// Operand 0 selects setInstType, which keeps the operand bits: 0x1234 & 0x3FF is 0x234, and with
// ADDWF this gives 0x2634; operand setters mask their value to the field, so -1 for BRA fills 11
// bits and 0x1FF for ADDLW becomes 0xFF.
TEST(DurnxCodec, SetsOpcodesAndOperandFields) {
  checkSets(_DURNX, {
                        {"ADDWF keeps the operand bits", 0x1234, 0, ADDWF, 0x2634},
                        {"NOP is a whole word", 0xFFFF, 0, NOP, 0x0000},
                        {"WORD2 sets bits 12-15 only", 0x0123, 0, WORD2, 0xF123},
                        {"CALL leaves bit 8", 0x01FF, 0, CALL, 0xEDFF},
                        {"BRA offset -1 fills 11 bits", 0xD000, 1, 0xFFFF, 0xD7FF},
                        {"ADDLW literal is cut to 8 bits", 0x0F00, 1, 0x1FF, 0x0FFF},
                        {"RETLW of a sign-extended byte", 0x0C00, 1, 0xFF80, 0x0C80},
                        {"MOVFF has no destination field", 0xC123, 2, 0xFFF, 0xC123},
                        {"MOVFF source is 12 bits", 0xC000, 1, 0xFFFF, 0xCFFF},
                        {"d is bit 9", 0x2400, 2, 3, 0x2600},
                        {"a is bit 8", 0x2400, 3, 1, 0x2500},
                        {"b is bits 9-11", 0x9000, 2, 0xF, 0x9E00},
                        {"f, a has no third operand", 0x6A00, 3, 1, 0x6A00},
                        {"LFSR number is bits 4-5", 0xEE00, 1, 7, 0xEE30},
                        {"LFSR k11:8 is bits 0-3", 0xEE00, 2, 0x1F, 0xEE0F},
                        {"CALL s is bit 8", 0xEC00, 2, 1, 0xED00},
                        {"RETURN s is bit 0", 0x0012, 1, 3, 0x0013},
                        {"a second word takes 12 bits", 0xF000, 1, 0xFFFF, 0xFFFF},
                        {"none shape keeps the word", 0x0004, 1, 0xFFFF, 0x0004},
                        {"conditional branch offset", 0xE000, 1, 0x180, 0xE080},
                    });
}

// The 82 types listed here must equal the family's size passed last; the same count appears as
// DURNX's entry in mginst_test's per-family counts, and checkShapes also proves every other type
// is unknown to DURNX.
TEST(DurnxCodec, OperandsRelocationsAndSecondWords) {
  checkShapes(_DURNX,
              {
                  {{ADDWF, ADDWFC, ANDWF, COMF, DCFSNZ, DECF, DECFSZ, INCF, INCFSZ, INFSNZ, IORWF, MOVF, RLCF, RLNCF,
                    RRCF, RRNCF, SUBFWB, SUBWF, SUBWFB, SWAPF, XORWF},
                   {1, 1, 1}, {10, -1, -1}, 0, 0, -1},
                  {{BCF, BSF, BTFSC, BTFSS, BTG}, {1, 1, 1}, {10, -1, -1}, 0, 0, -1},
                  {{CLRF, CPFSEQ, CPFSGT, CPFSLT, MOVWF, MULWF, NEGF, SETF, TSTFSZ}, {1, 1, 0}, {10, -1, -1}, 0, 0, -1},
                  {{ADDLW, ANDLW, IORLW, MOVLW, MULLW, RETLW, SUBLW, XORLW}, {1, 0, 0}, {10, -1, -1}, 0, 0, -1},
                  {{MOVLB}, {1, 0, 0}, {13, -1, -1}, 0, 0, -1},
                  {{BC, BN, BNC, BNN, BNOV, BNZ, BOV, BZ}, {1, 0, 0}, {20, -1, -1}, 0, 0, -1},
                  {{BRA, RCALL}, {1, 0, 0}, {19, -1, -1}, 0, 0, -1},
                  {{RETFIE, RETURN}, {1, 0, 0}, {-1, -1, -1}, 0, 0, -1},
                  {{CALL}, {1, 1, 0}, {1, -1, -1}, 1, 1, 14},
                  {{GOTO}, {1, 0, 0}, {2, -1, -1}, 1, 1, 14},
                  {{LFSR}, {1, 1, 0}, {-1, 17, -1}, 1, 2, 18},
                  {{MOVFF}, {1, 1, 0}, {15, -1, -1}, 1, 2, 16},
                  {{WORD2}, {1, 0, 0}, {-1, -1, -1}, 0, 0, -1},
                  {{CLRWDT, DAW, HALT, LOG, NOP, PAUSE, POP, PUSH, RESET, SLEEP, STOP, TBLRD, TBLRDPOSTDEC,
                    TBLRDPOSTINC, TBLRDPREINC, TBLWT, TBLWTPOSTDEC, TBLWTPOSTINC, TBLWTPREINC, TRAP, TRET},
                   {0, 0, 0}, {-1, -1, -1}, 0, 0, -1},
              },
              82);
}

// Lookup ignores case, but a trailing space, an assembler directive or a name in the TBLRD*+ form
// is refused; a refused lookup leaves type at its preset value 3.
TEST(DurnxCodec, MnemonicLookup) {
  InstType type = 3;
  EXPECT_EQ(mnemonic2type("mOvLw", &type, _DURNX), 1);
  EXPECT_EQ(type, MOVLW);
  EXPECT_EQ(mnemonic2type("word2", &type, _DURNX), 1);
  EXPECT_EQ(type, WORD2);
  type = 3;
  for (const char* text : {"BANKSEL", "CLRW", "MOVLW ", "TBLRD*+"}) {
    EXPECT_EQ(mnemonic2type(text, &type, _DURNX), 0) << text;
    EXPECT_EQ(type, 3);
  }
}

TEST(DurnxDisassembler, Examples) {
  checkDisasm(_DURNX, {
                          {0, 0x0E05, 0, padded("MOVLW", "0x5"), 1},
                          {0, 0x2401, 0, padded("ADDWF", "0x1,0x0,0x0"), 1},
                          {0, 0x9E55, 0, padded("BCF", "0x55,0x7,0x0"), 1},
                          {0, 0x6A80, 0, padded("CLRF", "0x80,0x0"), 1},
                          {0, 0x0000, 0, "NOP       ", 1},
                          {0, 0x000A, 0, "TBLRDPOSTDEC", 1},
                          {0, 0x000F, 0, "TBLWTPREINC", 1},
                          {0, 0x0013, 0, padded("RETURN", "0x1"), 1},
                          {0, 0x0010, 0, padded("RETFIE", "0x0"), 1},
                          {0, 0xF123, 0, padded("WORD2", "0x123"), 1},
                          {0, 0xFFFF, 0xF000, padded("WORD2", "0xfff"), 1},
                          {0x100, 0xD7FF, 0, padded("BRA", "0x100"), 1},
                          {0x1000, 0xD3FF, 0, padded("BRA", "0x1800"), 1},
                          {0, 0xD7FE, 0, padded("BRA", "0xfffffffe"), 1},
                          {0x200, 0xE0FE, 0, padded("BZ", "0x1fe"), 1},
                          {0x10, 0xE07F, 0, padded("BZ", "0x110"), 1},
                          {0x10, 0xE080, 0, padded("BZ", "0xffffff12"), 1},
                          {0x10, 0xD87F, 0, padded("RCALL", "0x110"), 1},
                          {0, 0xEC12, 0xF034, padded("CALL", "0x6824,0x0"), 2},
                          {0x500, 0xEC12, 0xFABC, padded("CALL", "0x157824,0x0"), 2},
                          {0, 0xED12, 0x0000, padded("CALL", "???,0x1"), 1},
                          {0, 0xEF00, 0xF000, padded("GOTO", "0x0"), 2},
                          {0, 0xEFFF, 0xFFFF, padded("GOTO", "0x1ffffe"), 2},
                          {0, 0xEF00, 0xEFFF, padded("GOTO", "???"), 1},
                          {0, 0xEE21, 0xF3FF, padded("LFSR", "0x2,0x1ff"), 2},
                          {0, 0xEE21, 0xF0FF, padded("LFSR", "0x2,0x1ff"), 2},
                          {0, 0xEE21, 0x00FF, padded("LFSR", "0x2,???"), 1},
                          {0, 0xC123, 0xF456, padded("MOVFF", "0x123,0x456"), 2},
                          {0, 0xC123, 0x1234, padded("MOVFF", "0x123,???"), 1},
                      });
}

// Each word is an end of one of the sweep's refused ranges; the types are ones DURNX lacks, the
// table's out-of-range numbers 0 and 99, or an assembler directive.
TEST(DurnxCodecDeathTest, UndefinedWordsAndForeignTypesEndInTheAssertion) {
  const std::pair<uint16_t, InstType> cases[] = {
      {0x0002, CLRW}, {0x00DF, TRIS}, {0xE800, BANKSEL}, {0xEBFF, 0}, {0xEE40, 99}};
  for (auto [word, type] : cases) checkCallerErrors(_DURNX, word, type);
}

}  // namespace

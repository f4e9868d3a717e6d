// 14-bit core: the word's low 14 bits; bits 14-15 take no part and survive
// every setter, since no mask reaches them.
#include "LanguageToolShared/instcodec.h"
#include "LanguageToolShared/mginst_families.h"

namespace instcodec {
namespace {

constexpr Operand kFileField = operand(0x7F, 0);

// Free bits (of MOVLW, RETLW, ADDLW, SUBLW, CLRW and NOP) lie outside both
// mask and operands: decoding ignores them and the setters keep them.
const Shape kFileDest = {{kFileField, operand(1, 7), kNoOperand}, Display::Fields, kOneWord};
const Shape kFile = {{kFileField, kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kFileBit = {{kFileField, operand(7, 7), kNoOperand}, Display::Fields, kOneWord};
const Shape kLiteral = {{operand(0xFF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kProgramAddress = {{operand(0x7FF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kTris = {{operand(7, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kNone = {{kNoOperand, kNoOperand, kNoOperand}, Display::Fields, kOneWord};

// The first matching row decides: TRIS overlaps CLRWDT, OPTION and SLEEP,
// which come before it, and NOP, which comes after.
const Row kRows[] = {
    {ANDWF,  0x0500, 0x3F00, &kFileDest},
    {ANDLW,  0x3900, 0x3F00, &kLiteral},
    {MOVF,   0x0800, 0x3F00, &kFileDest},
    {MOVLW,  0x3000, 0x3C00, &kLiteral},
    {IORWF,  0x0400, 0x3F00, &kFileDest},
    {IORLW,  0x3800, 0x3F00, &kLiteral},
    {INCFSZ, 0x0F00, 0x3F00, &kFileDest},
    {INCF,   0x0A00, 0x3F00, &kFileDest},
    {GOTO,   0x2800, 0x3800, &kProgramAddress},
    {COMF,   0x0900, 0x3F00, &kFileDest},
    {DECF,   0x0300, 0x3F00, &kFileDest},
    {ADDLW,  0x3E00, 0x3E00, &kLiteral},
    {BCF,    0x1000, 0x3C00, &kFileBit},
    {BSF,    0x1400, 0x3C00, &kFileBit},
    {BTFSC,  0x1800, 0x3C00, &kFileBit},
    {BTFSS,  0x1C00, 0x3C00, &kFileBit},
    {CALL,   0x2000, 0x3800, &kProgramAddress},
    {CLRF,   0x0180, 0x3F80, &kFile},
    {CLRW,   0x0100, 0x3F80, &kNone},
    {CLRWDT, 0x0064, 0x3FFF, &kNone},
    {DECFSZ, 0x0B00, 0x3F00, &kFileDest},
    {RLF,    0x0D00, 0x3F00, &kFileDest},
    {XORWF,  0x0600, 0x3F00, &kFileDest},
    {XORLW,  0x3A00, 0x3F00, &kLiteral},
    {OPTION, 0x0062, 0x3FFF, &kNone},
    {SLEEP,  0x0063, 0x3FFF, &kNone},
    {TRIS,   0x0060, 0x3FF8, &kTris},
    {SWAPF,  0x0E00, 0x3F00, &kFileDest},
    {SUBWF,  0x0200, 0x3F00, &kFileDest},
    {SUBLW,  0x3C00, 0x3E00, &kLiteral},
    {RRF,    0x0C00, 0x3F00, &kFileDest},
    {ADDWF,  0x0700, 0x3F00, &kFileDest},
    {RETURN, 0x0008, 0x3FFF, &kNone},
    {RETLW,  0x3400, 0x3C00, &kLiteral},
    {RETFIE, 0x0009, 0x3FFF, &kNone},
    {NOP,    0x0000, 0x3F9F, &kNone},
    {MOVWF,  0x0080, 0x3F80, &kFile},
};

std::string disasmText;

}  // namespace

const Family kBrinxFamily = {_BRINX, kRows, sizeof kRows / sizeof kRows[0], -1, kNoInstType, &disasmText};

}  // namespace instcodec

INSTCODEC_FAMILY_VIEWS(BRINX, instcodec::kBrinxFamily)

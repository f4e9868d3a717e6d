// 12-bit core: the word's low 12 bits; bits 12-15 take no part and survive
// every setter, since no mask reaches them.
#include "LanguageToolShared/instcodec.h"
#include "LanguageToolShared/mginst_families.h"

namespace instcodec {
namespace {

// Register number in bits 0-4, shared by the file-register shapes below; word 0x1A5 gives 0x05.
constexpr Operand kFileField = operand(0x1F, 0);

// Operand two is the one-bit destination at bit 5: word 0x1A5 matches XORWF (0x1A5 & 0xFC0 =
// 0x180) and gives register 0x05, destination 1.
const Shape kFileDest = {{kFileField, operand(1, 5), kNoOperand}, Display::Fields, kOneWord};
const Shape kFile = {{kFileField, kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Operand two is the bit number in bits 5-7, just below the four opcode bits that BCF, BSF, BTFSC
// and BTFSS keep under mask 0xF00.
const Shape kFileBit = {{kFileField, operand(7, 5), kNoOperand}, Display::Fields, kOneWord};
const Shape kLiteral = {{operand(0xFF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kCall = {{operand(0xFF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Nine-bit target in bits 0-8; GOTO's mask 0xE00 leaves only bits 9-11 for the opcode.
const Shape kGoto = {{operand(0x1FF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Three-bit field in bits 0-2: word 0x006 misses every earlier row and decodes as TRIS with
// operand 6.
const Shape kTris = {{operand(7, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kNone = {{kNoOperand, kNoOperand, kNoOperand}, Display::Fields, kOneWord};

// The first matching row decides: TRIS overlaps OPTION, SLEEP, NOP and
// CLRWDT, which all come before it.
const Row kRows[] = {
    {OPTION, 0x002, 0xFFF, &kNone},
    {XORWF,  0x180, 0xFC0, &kFileDest},
    {XORLW,  0xF00, 0xF00, &kLiteral},
    {SLEEP,  0x003, 0xFFF, &kNone},
    {NOP,    0x000, 0xFFF, &kNone},
    {CLRWDT, 0x004, 0xFFF, &kNone},
    {TRIS,   0x000, 0xFF8, &kTris},
    {SWAPF,  0x380, 0xFC0, &kFileDest},
    {SUBWF,  0x080, 0xFC0, &kFileDest},
    {RRF,    0x300, 0xFC0, &kFileDest},
    {MOVLW,  0xC00, 0xF00, &kLiteral},
    {RETLW,  0x800, 0xF00, &kLiteral},
    {MOVWF,  0x020, 0xFE0, &kFile},
    {MOVF,   0x200, 0xFC0, &kFileDest},
    {IORWF,  0x100, 0xFC0, &kFileDest},
    {IORLW,  0xD00, 0xF00, &kLiteral},
    {RLF,    0x340, 0xFC0, &kFileDest},
    {BTFSS,  0x700, 0xF00, &kFileBit},
    {ADDWF,  0x1C0, 0xFC0, &kFileDest},
    {ANDLW,  0xE00, 0xF00, &kLiteral},
    {INCFSZ, 0x3C0, 0xFC0, &kFileDest},
    {ANDWF,  0x140, 0xFC0, &kFileDest},
    {BCF,    0x400, 0xF00, &kFileBit},
    {CLRW,   0x040, 0xFFF, &kNone},
    {BTFSC,  0x600, 0xF00, &kFileBit},
    {INCF,   0x280, 0xFC0, &kFileDest},
    {CALL,   0x900, 0xF00, &kCall},
    {CLRF,   0x060, 0xFE0, &kFile},
    {COMF,   0x240, 0xFC0, &kFileDest},
    {DECF,   0x0C0, 0xFC0, &kFileDest},
    {DECFSZ, 0x2C0, 0xFC0, &kFileDest},
    {GOTO,   0xA00, 0xE00, &kGoto},
    {BSF,    0x500, 0xF00, &kFileBit},
};

// Overwritten by each disasm call for this family, so the text it returns holds only until the
// next call.
std::string disasmText;

}  // namespace

// No second-word type and -1 for getWord2Arg: every shape here is one word, so hasWord2 answers 0
// for each listed type.
const Family kArloxFamily = {_ARLOX, kRows, sizeof kRows / sizeof kRows[0], -1, kNoInstType, &disasmText};

}  // namespace instcodec

INSTCODEC_FAMILY_VIEWS(ARLOX, instcodec::kArloxFamily)

// Older 16-bit core: one-word instructions, every bit of the word counts.
#include "LanguageToolShared/instcodec.h"
#include "LanguageToolShared/mginst_families.h"
#include "LanguageToolShared/reloctype.h"

namespace instcodec {
namespace {

// Register number in bits 0-7; together with kPeripheral at bits 8-12 it fills the whole
// non-opcode part of MOVPF and MOVFP.
constexpr Operand kFileField = operand(0xFF, 0);
constexpr Operand kPeripheral = operand(0x1F, 8);

// Bits of MOVLB, MOVLR, TLRD and TLWT outside both opcode and operands are
// free: decoding ignores them and the setters keep them.
const Shape kFileDest = {{kFileField, operand(1, 8), kNoOperand}, Display::Fields, kOneWord};
const Shape kFile = {{kFileField, kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Operand two is the bit number in bits 8-10, right under the five opcode bits kept by mask
// 0xF800.
const Shape kFileBit = {{kFileField, operand(7, 8), kNoOperand}, Display::Fields, kOneWord};
const Shape kLiteral = {{operand(0xFF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Same eight-bit field as kLiteral but carrying the RELOCT_F relocation; ADDLW is the only row
// that uses it.
const Shape kRelocatableLiteral = {{operand(0xFF, 0, RELOCT_F), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Thirteen-bit target in bits 0-12, leaving three opcode bits for CALL and GOTO (mask 0xE000).
const Shape kProgramAddress = {{operand(0x1FFF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kMovlb = {{operand(0xF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Four-bit field in bits 4-7, so MOVLR's bits 0-3 and bit 8 are the free ones.
const Shape kMovlr = {{operand(0xF, 4), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Peripheral number first, register second: word 0x4123 decodes as MOVPF with operand one 0x01 and
// operand two 0x23.
const Shape kMovpf = {{kPeripheral, kFileField, kNoOperand}, Display::Fields, kOneWord};
// The same two bit fields in swapped order, so for MOVFP operand one is the register.
const Shape kMovfp = {{kFileField, kPeripheral, kNoOperand}, Display::Fields, kOneWord};
// Operands one and two are the single bits 9 and 8, operand three the register; TABLRD and TABLWT
// keep bits 10-15 as opcode.
const Shape kTableTransfer = {{operand(1, 9), operand(1, 8), kFileField}, Display::Fields, kOneWord};
// Like kTableTransfer without the bit-8 operand, which TLRD and TLWT leave free.
const Shape kTableLatch = {{operand(1, 9), kFileField, kNoOperand}, Display::Fields, kOneWord};
const Shape kNone = {{kNoOperand, kNoOperand, kNoOperand}, Display::Fields, kOneWord};

// Tried in this order; the patterns are disjoint.
const Row kRows[] = {
    {SLEEP,  0x0003, 0xFFFF, &kNone},
    {SWAPF,  0x1C00, 0xFE00, &kFileDest},
    {SUBWF,  0x0400, 0xFE00, &kFileDest},
    {RLNCF,  0x2200, 0xFE00, &kFileDest},
    {TABLRD, 0xA800, 0xFC00, &kTableTransfer},
    {TABLWT, 0xAC00, 0xFC00, &kTableTransfer},
    {NOP,    0x0000, 0xFFFF, &kNone},
    {LOG,    0x0008, 0xFFFF, &kNone},
    {ADDWF,  0x0E00, 0xFE00, &kFileDest},
    {MOVLW,  0xB000, 0xFF00, &kLiteral},
    {MOVPF,  0x4000, 0xE000, &kMovpf},
    {MOVWF,  0x0100, 0xFF00, &kFile},
    {MULLW,  0xBC00, 0xFF00, &kLiteral},
    {RRNCF,  0x2000, 0xFE00, &kFileDest},
    {NEGW,   0x2C00, 0xFE00, &kFileDest},
    {SETF,   0x2A00, 0xFE00, &kFileDest},
    {RETFIE, 0x0005, 0xFFFF, &kNone},
    {RETLW,  0xB600, 0xFF00, &kLiteral},
    {RETURN, 0x0002, 0xFFFF, &kNone},
    {RLCF,   0x1A00, 0xFE00, &kFileDest},
    {SUBWFB, 0x0200, 0xFE00, &kFileDest},
    {RRCF,   0x1800, 0xFE00, &kFileDest},
    {TLRD,   0xA000, 0xFC00, &kTableLatch},
    {MULWF,  0x3400, 0xFF00, &kFile},
    {BTFSS,  0x9000, 0xF800, &kFileBit},
    {DECF,   0x0600, 0xFE00, &kFileDest},
    {DAW,    0x2E00, 0xFE00, &kFileDest},
    {CPFSLT, 0x3000, 0xFF00, &kFile},
    {CPFSGT, 0x3200, 0xFF00, &kFile},
    {CPFSEQ, 0x3100, 0xFF00, &kFile},
    {COMF,   0x1200, 0xFE00, &kFileDest},
    {CLRWDT, 0x0004, 0xFFFF, &kNone},
    {DECFSZ, 0x1600, 0xFE00, &kFileDest},
    {BTG,    0x3800, 0xF800, &kFileBit},
    {BCF,    0x8800, 0xF800, &kFileBit},
    {BTFSC,  0x9800, 0xF800, &kFileBit},
    {BSF,    0x8000, 0xF800, &kFileBit},
    {TLWT,   0xA400, 0xFC00, &kTableLatch},
    {ANDLW,  0xB500, 0xFF00, &kLiteral},
    {SUBLW,  0xB200, 0xFF00, &kLiteral},
    {CLRF,   0x2800, 0xFE00, &kFileDest},
    {ANDWF,  0x0A00, 0xFE00, &kFileDest},
    {ADDWFC, 0x1000, 0xFE00, &kFileDest},
    {CALL,   0xE000, 0xE000, &kProgramAddress},
    {STOP,   0x0001, 0xFFFF, &kNone},
    {ADDLW,  0xB100, 0xFF00, &kRelocatableLiteral},
    {DCFSNZ, 0x2600, 0xFE00, &kFileDest},
    {TSTFSZ, 0x3300, 0xFF00, &kFile},
    {XORWF,  0x0C00, 0xFE00, &kFileDest},
    {XORLW,  0xB400, 0xFF00, &kLiteral},
    {PAUSE,  0x000E, 0xFFFF, &kNone},
    {MOVLR,  0xBA00, 0xFE00, &kMovlr},
    {MOVLB,  0xB800, 0xFF00, &kMovlb},
    {LCALL,  0xB700, 0xFF00, &kLiteral},
    {IORWF,  0x0800, 0xFE00, &kFileDest},
    {IORLW,  0xB300, 0xFF00, &kLiteral},
    {INFSNZ, 0x2400, 0xFE00, &kFileDest},
    {INCFSZ, 0x1E00, 0xFE00, &kFileDest},
    {MOVFP,  0x6000, 0xE000, &kMovfp},
    {GOTO,   0xC000, 0xE000, &kProgramAddress},
    {INCF,   0x1400, 0xFE00, &kFileDest},
};

// Overwritten by each disasm call for this family; the returned pointer is valid only until the
// next one.
std::string disasmText;

}  // namespace

// -1 and kNoInstType because every shape here is one word: getWord2Arg answers -1 and hasWord2 0
// for each listed type.
const Family kCadexFamily = {_CADEX, kRows, sizeof kRows / sizeof kRows[0], -1, kNoInstType, &disasmText};

}  // namespace instcodec

// Adds the CADEX-suffixed functions, each forwarding to instcodec with this table.
INSTCODEC_FAMILY_VIEWS(CADEX, instcodec::kCadexFamily)

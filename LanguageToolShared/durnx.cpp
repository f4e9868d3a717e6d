// Enhanced 16-bit core: one- and two-word instructions, byte-addressed
// program memory (branch and call targets shown as byte addresses).
#include "LanguageToolShared/instcodec.h"
#include "LanguageToolShared/mginst_families.h"
#include "LanguageToolShared/reloctype.h"

namespace instcodec {
namespace {

// Register field in bits 0-7 with the RELOCT_F relocation, shared by every file-register shape
// below.
constexpr Operand kFile = operand(0xFF, 0, RELOCT_F);
// Access bit at bit 8; it is the last operand of each shape that has it.
constexpr Operand kAccessBit = operand(1, 8);

// Register, destination at bit 9, then access bit: word 0x2723 matches ADDWF (0x2723 & 0xFC00 =
// 0x2400) and shows 0x23,0x1,0x1.
const Shape kFileDestAccess = {{kFile, operand(1, 9), kAccessBit}, Display::Fields, kOneWord};
// Bit number in bits 9-11, between the access bit and the four opcode bits kept by mask 0xF000.
const Shape kFileBitAccess = {{kFile, operand(7, 9), kAccessBit}, Display::Fields, kOneWord};
const Shape kFileAccess = {{kFile, kAccessBit, kNoOperand}, Display::Fields, kOneWord};
const Shape kLiteral = {{operand(0xFF, 0, RELOCT_F), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kBankLiteral = {{operand(0xFF, 0, RELOCT_MOVLB), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// Eight-bit signed word offset: disasm sign-extends it, doubles it and adds the address plus 2, so
// field 0xFE at address 0x100 shows 0xfe.
const Shape kConditionalBranch = {
    {operand(0xFF, 0, RELOCT_CONDBRA), kNoOperand, kNoOperand}, Display::RelativeTarget, kOneWord};
// Eleven-bit form of the same: field 0x3FF at address 0x200 shows 0x200 + 2 + 0x7FE = 0xa00.
const Shape kRelativeBranch = {{operand(0x7FF, 0, RELOCT_BRA), kNoOperand, kNoOperand}, Display::RelativeTarget, kOneWord};
// One-bit operand at bit 0, which RETURN and RETFIE leave out of their masks (0xFFFE).
const Shape kReturn = {{operand(1, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
// The target's word address: k7:0 here, k19:8 in the second word; shown doubled.
const Shape kCall = {{operand(0xFF, 0, RELOCT_CALL), operand(1, 8), kNoOperand}, Display::Fields,
                     {1, RELOCT_CALL2, 0xFFF, 8, 0, 2}};
// Same second word as kCall without the bit-8 operand: GOTO word 0xEF34 with second word 0xF012
// gives 0x34 | 0x012 << 8 = 0x1234, shown doubled as 0x2468.
const Shape kGoto = {{operand(0xFF, 0, RELOCT_GOTO), kNoOperand, kNoOperand}, Display::Fields,
                     {1, RELOCT_CALL2, 0xFFF, 8, 0, 2}};
// FSR number, then k11:8 here with k7:0 in the second word.
const Shape kLfsr = {{operand(3, 4), operand(0xF, 0, RELOCT_LFSR1), kNoOperand}, Display::Fields,
                     {2, RELOCT_LFSR2, 0xFF, 0, 8, 1}};
// Source here; the destination lies in the second word alone.
const Shape kMovff = {{operand(0xFFF, 0, RELOCT_FF1), operand(0, 0), kNoOperand}, Display::Fields,
                      {2, RELOCT_FF2, 0xFFF, 0, 12, 1}};
// The twelve bits a second word lends to CALL, GOTO, LFSR and MOVFF; MOVFF's destination is these
// bits alone, since its operand two owns no bits of the first word.
const Shape kSecondWord = {{operand(0xFFF, 0), kNoOperand, kNoOperand}, Display::Fields, kOneWord};
const Shape kNone = {{kNoOperand, kNoOperand, kNoOperand}, Display::Fields, kOneWord};

// Tried in this order; the patterns are disjoint.
const Row kRows[] = {
    {BNC,          0xE300, 0xFF00, &kConditionalBranch},
    {MULWF,        0x0200, 0xFE00, &kFileAccess},
    {BCF,          0x9000, 0xF000, &kFileBitAccess},
    {RETURN,       0x0012, 0xFFFE, &kReturn},
    {RETLW,        0x0C00, 0xFF00, &kLiteral},
    {RETFIE,       0x0010, 0xFFFE, &kReturn},
    {RESET,        0x00FF, 0xFFFF, &kNone},
    {PUSH,         0x0005, 0xFFFF, &kNone},
    {POP,          0x0006, 0xFFFF, &kNone},
    {RLNCF,        0x4400, 0xFC00, &kFileDestAccess},
    {NEGF,         0x6C00, 0xFE00, &kFileAccess},
    {RRCF,         0x3000, 0xFC00, &kFileDestAccess},
    {MULLW,        0x0D00, 0xFF00, &kLiteral},
    {MOVWF,        0x6E00, 0xFE00, &kFileAccess},
    {MOVLW,        0x0E00, 0xFF00, &kLiteral},
    {WORD2,        0xF000, 0xF000, &kSecondWord},
    {LFSR,         0xEE00, 0xFFC0, &kLfsr},
    {MOVLB,        0x0100, 0xFF00, &kBankLiteral},
    {MOVFF,        0xC000, 0xF000, &kMovff},
    {MOVF,         0x5000, 0xFC00, &kFileDestAccess},
    {NOP,          0x0000, 0xFFFF, &kNone},
    {TBLRD,        0x0008, 0xFFFF, &kNone},
    {STOP,         0x0020, 0xFFFF, &kNone},
    {PAUSE,        0x0022, 0xFFFF, &kNone},
    {TRET,         0x00E1, 0xFFFF, &kNone},
    {TBLWTPOSTDEC, 0x000E, 0xFFFF, &kNone},
    {TRAP,         0x00E0, 0xFFFF, &kNone},
    {XORWF,        0x1800, 0xFC00, &kFileDestAccess},
    {XORLW,        0x0A00, 0xFF00, &kLiteral},
    {RLCF,         0x3400, 0xFC00, &kFileDestAccess},
    {TBLWT,        0x000C, 0xFFFF, &kNone},
    {INFSNZ,       0x4800, 0xFC00, &kFileDestAccess},
    {SWAPF,        0x3800, 0xFC00, &kFileDestAccess},
    {SUBWFB,       0x5800, 0xFC00, &kFileDestAccess},
    {SUBWF,        0x5C00, 0xFC00, &kFileDestAccess},
    {SUBLW,        0x0800, 0xFF00, &kLiteral},
    {SUBFWB,       0x5400, 0xFC00, &kFileDestAccess},
    {SLEEP,        0x0003, 0xFFFF, &kNone},
    {SETF,         0x6800, 0xFE00, &kFileAccess},
    {RRNCF,        0x4000, 0xFC00, &kFileDestAccess},
    {TSTFSZ,       0x6600, 0xFE00, &kFileAccess},
    {BNOV,         0xE500, 0xFF00, &kConditionalBranch},
    {CALL,         0xEC00, 0xFE00, &kCall},
    {BZ,           0xE000, 0xFF00, &kConditionalBranch},
    {BTG,          0x7000, 0xF000, &kFileBitAccess},
    {BTFSS,        0xA000, 0xF000, &kFileBitAccess},
    {BTFSC,        0xB000, 0xF000, &kFileBitAccess},
    {BSF,          0x8000, 0xF000, &kFileBitAccess},
    {BRA,          0xD000, 0xF800, &kRelativeBranch},
    {IORWF,        0x1000, 0xFC00, &kFileDestAccess},
    {BNZ,          0xE100, 0xFF00, &kConditionalBranch},
    {COMF,         0x1C00, 0xFC00, &kFileDestAccess},
    {BNN,          0xE700, 0xFF00, &kConditionalBranch},
    {LOG,          0x0021, 0xFFFF, &kNone},
    {BN,           0xE600, 0xFF00, &kConditionalBranch},
    {BC,           0xE200, 0xFF00, &kConditionalBranch},
    {ANDWF,        0x1400, 0xFC00, &kFileDestAccess},
    {ANDLW,        0x0B00, 0xFF00, &kLiteral},
    {ADDWFC,       0x2000, 0xFC00, &kFileDestAccess},
    {ADDWF,        0x2400, 0xFC00, &kFileDestAccess},
    {BOV,          0xE400, 0xFF00, &kConditionalBranch},
    {TBLRDPREINC,  0x000B, 0xFFFF, &kNone},
    {ADDLW,        0x0F00, 0xFF00, &kLiteral},
    {INCFSZ,       0x3C00, 0xFC00, &kFileDestAccess},
    {INCF,         0x2800, 0xFC00, &kFileDestAccess},
    {HALT,         0x0001, 0xFFFF, &kNone},
    {GOTO,         0xEF00, 0xFF00, &kGoto},
    {DCFSNZ,       0x4C00, 0xFC00, &kFileDestAccess},
    {TBLWTPOSTINC, 0x000D, 0xFFFF, &kNone},
    {TBLWTPREINC,  0x000F, 0xFFFF, &kNone},
    {CLRF,         0x6A00, 0xFE00, &kFileAccess},
    {TBLRDPOSTINC, 0x0009, 0xFFFF, &kNone},
    {CLRWDT,       0x0004, 0xFFFF, &kNone},
    {RCALL,        0xD800, 0xF800, &kRelativeBranch},
    {DECFSZ,       0x2C00, 0xFC00, &kFileDestAccess},
    {DECF,         0x0400, 0xFC00, &kFileDestAccess},
    {DAW,          0x0007, 0xFFFF, &kNone},
    {CPFSLT,       0x6000, 0xFE00, &kFileAccess},
    {CPFSGT,       0x6400, 0xFE00, &kFileAccess},
    {CPFSEQ,       0x6200, 0xFE00, &kFileAccess},
    {IORLW,        0x0900, 0xFF00, &kLiteral},
    {TBLRDPOSTDEC, 0x000A, 0xFFFF, &kNone},
};

// Overwritten by each disasm call for this family, so its text lasts only until the next call.
std::string disasmText;

}  // namespace

// 0 and WORD2: getWord2Arg answers 0 for one-word types, and disasm takes word2 only if it decodes
// as WORD2, so LFSR word 0xEE21 with word2 0xF0AB shows 0x2,0x1ab.
const Family kDurnxFamily = {_DURNX, kRows, sizeof kRows / sizeof kRows[0], 0, WORD2, &disasmText};

}  // namespace instcodec

// Adds the DURNX-suffixed functions, each forwarding to instcodec with this table.
INSTCODEC_FAMILY_VIEWS(DURNX, instcodec::kDurnxFamily)

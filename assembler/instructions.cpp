#include "assembler/instructions.h"

#include "assembler/emit.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// Every table is sorted by the bytes of its mnemonics.
const std::vector<InstrRow> kArlox = {
    {"ADDWF", 0x01C0, EncodeFileDest, 0}, {"ANDLW", 0x0E00, EncodeLiteral, 0},
    {"ANDWF", 0x0140, EncodeFileDest, 0}, {"BCF", 0x0400, EncodeBit, 0},
    {"BSF", 0x0500, EncodeBit, 0},        {"BTFSC", 0x0600, EncodeBit, 0},
    {"BTFSS", 0x0700, EncodeBit, 0},      {"CALL", 0x0900, EncodeCallArlox, 0},
    {"CLRF", 0x0060, EncodeFile, 0},      {"CLRW", 0x0040, EncodeNone, 1},
    {"CLRWDT", 0x0004, EncodeNone, 1},    {"COMF", 0x0240, EncodeFileDest, 0},
    {"DECF", 0x00C0, EncodeFileDest, 0},  {"DECFSZ", 0x02C0, EncodeFileDest, 0},
    {"GOTO", 0x0A00, EncodeGotoArlox, 0}, {"INCF", 0x0280, EncodeFileDest, 0},
    {"INCFSZ", 0x03C0, EncodeFileDest, 0}, {"IORLW", 0x0D00, EncodeLiteral, 0},
    {"IORWF", 0x0100, EncodeFileDest, 0}, {"MOVF", 0x0200, EncodeFileDest, 0},
    {"MOVLW", 0x0C00, EncodeLiteral, 0},  {"MOVWF", 0x0020, EncodeFile, 0},
    {"NOP", 0x0000, EncodeNone, 1},       {"OPTION", 0x0002, EncodeNone, 1},
    {"RETLW", 0x0800, EncodeLiteral, 0},  {"RLF", 0x0340, EncodeFileDest, 0},
    {"RRF", 0x0300, EncodeFileDest, 0},   {"SLEEP", 0x0003, EncodeNone, 1},
    {"SUBWF", 0x0080, EncodeFileDest, 0}, {"SWAPF", 0x0380, EncodeFileDest, 0},
    {"TRIS", 0x0000, EncodeTris, 0},      {"XORLW", 0x0F00, EncodeLiteral, 0},
    {"XORWF", 0x0180, EncodeFileDest, 0},
};

const std::vector<InstrRow> kBrinx = {
    {"ADDLW", 0x3E00, EncodeLiteral, 0},       {"ADDWF", 0x0700, EncodeFileDest, 0},
    {"ANDLW", 0x3900, EncodeLiteral, 0},       {"ANDWF", 0x0500, EncodeFileDest, 0},
    {"BCF", 0x1000, EncodeBit, 0},             {"BSF", 0x1400, EncodeBit, 0},
    {"BTFSC", 0x1800, EncodeBit, 0},           {"BTFSS", 0x1C00, EncodeBit, 0},
    {"CALL", 0x2000, EncodeCallGotoBrinx, 0},  {"CLRF", 0x0180, EncodeFile, 0},
    {"CLRW", 0x0103, EncodeNoneBrinx, 1},      {"CLRWDT", 0x0064, EncodeNoneBrinx, 1},
    {"COMF", 0x0900, EncodeFileDest, 0},       {"DECF", 0x0300, EncodeFileDest, 0},
    {"DECFSZ", 0x0B00, EncodeFileDest, 0},     {"GOTO", 0x2800, EncodeCallGotoBrinx, 0},
    {"INCF", 0x0A00, EncodeFileDest, 0},       {"INCFSZ", 0x0F00, EncodeFileDest, 0},
    {"IORLW", 0x3800, EncodeLiteral, 0},       {"IORWF", 0x0400, EncodeFileDest, 0},
    {"MOVF", 0x0800, EncodeFileDest, 0},       {"MOVLW", 0x3000, EncodeLiteral, 0},
    {"MOVWF", 0x0080, EncodeFile, 0},          {"NOP", 0x0000, EncodeNoneBrinx, 1},
    {"OPTION", 0x0062, EncodeNoneBrinx, 1},    {"RETFIE", 0x0009, EncodeNoneBrinx, 1},
    {"RETLW", 0x3400, EncodeLiteral, 0},       {"RETURN", 0x0008, EncodeNoneBrinx, 1},
    {"RLF", 0x0D00, EncodeFileDest, 0},        {"RRF", 0x0C00, EncodeFileDest, 0},
    {"SLEEP", 0x0063, EncodeNoneBrinx, 1},     {"SUBLW", 0x3C00, EncodeLiteral, 0},
    {"SUBWF", 0x0200, EncodeFileDest, 0},      {"SWAPF", 0x0E00, EncodeFileDest, 0},
    {"TRIS", 0x0060, EncodeTris, 0},           {"XORLW", 0x3A00, EncodeLiteral, 0},
    {"XORWF", 0x0600, EncodeFileDest, 0},
};

// The CADEX rows; the multiplier variant adds MOVLR, MULLW and MULWF.
std::vector<InstrRow> cadexRows(bool multiplier) {
  std::vector<InstrRow> rows = {
      {"ADDLW", 0xB100, EncodeLiteral, 0},       {"ADDWF", 0x0E00, EncodeFileDest, 0},
      {"ADDWFC", 0x1000, EncodeFileDest, 0},     {"ANDLW", 0xB500, EncodeLiteral, 0},
      {"ANDWF", 0x0A00, EncodeFileDest, 0},      {"BCF", 0x8800, EncodeBit, 0},
      {"BSF", 0x8000, EncodeBit, 0},             {"BTFSC", 0x9800, EncodeBit, 0},
      {"BTFSS", 0x9000, EncodeBit, 0},           {"BTG", 0x3800, EncodeBit, 0},
      {"CALL", 0xE000, EncodeCallGotoCadex, 0},  {"CLRF", 0x2800, EncodeFileDest, 0},
      {"CLRWDT", 0x0004, EncodeNone, 1},         {"COMF", 0x1200, EncodeFileDest, 0},
      {"CPFSEQ", 0x3100, EncodeFile, 0},         {"CPFSGT", 0x3200, EncodeFile, 0},
      {"CPFSLT", 0x3000, EncodeFile, 0},         {"DAW", 0x2E00, EncodeFileDest, 0},
      {"DCFSNZ", 0x2600, EncodeFileDest, 0},     {"DECF", 0x0600, EncodeFileDest, 0},
      {"DECFSZ", 0x1600, EncodeFileDest, 0},     {"GOTO", 0xC000, EncodeCallGotoCadex, 0},
      {"HALT", 0x0001, EncodeNone, 1},           {"INCF", 0x1400, EncodeFileDest, 0},
      {"INCFSZ", 0x1E00, EncodeFileDest, 0},     {"INFSNZ", 0x2400, EncodeFileDest, 0},
      {"IORLW", 0xB300, EncodeLiteral, 0},       {"IORWF", 0x0800, EncodeFileDest, 0},
      {"LCALL", 0xB700, EncodeLcallCadex, 0},    {"MOVFP", 0x6000, EncodeMovfp, 0},
      {"MOVLB", 0xB800, EncodeMovlb, 0},         {"MOVLW", 0xB000, EncodeLiteral, 0},
      {"MOVPF", 0x4000, EncodeMovpf, 0},         {"MOVWF", 0x0100, EncodeFileHash, 0},
      {"NEGW", 0x2C00, EncodeFileDest, 0},       {"NOP", 0x0000, EncodeNone, 1},
      {"RETFIE", 0x0005, EncodeNone, 1},         {"RETLW", 0xB600, EncodeLiteral, 0},
      {"RETURN", 0x0002, EncodeNone, 1},         {"RLCF", 0x1A00, EncodeFileDest, 0},
      {"RLNCF", 0x2200, EncodeFileDest, 0},      {"RRCF", 0x1800, EncodeFileDest, 0},
      {"RRNCF", 0x2000, EncodeFileDest, 0},      {"SETF", 0x2A00, EncodeFileDest, 0},
      {"SLEEP", 0x0003, EncodeNone, 1},          {"SUBLW", 0xB200, EncodeLiteral, 0},
      {"SUBWF", 0x0400, EncodeFileDest, 0},      {"SUBWFB", 0x0200, EncodeFileDest, 0},
      {"SWAPF", 0x1C00, EncodeFileDest, 0},      {"TABLRD", 0xA800, EncodeTablrd, 0},
      {"TABLWT", 0xAC00, EncodeTablrd, 0},       {"TLRD", 0xA000, EncodeTlrd, 0},
      {"TLWT", 0xA400, EncodeTlrd, 0},           {"TSTFSZ", 0x3300, EncodeFile, 0},
      {"XORLW", 0xB400, EncodeLiteral, 0},       {"XORWF", 0x0C00, EncodeFileDest, 0},
  };
  if (multiplier) {
    auto after = [&rows](const char* name) {
      for (size_t i = 0; i < rows.size(); ++i)
        if (std::string(rows[i].Mnemonic) == name) return rows.begin() + static_cast<long>(i) + 1;
      return rows.end();
    };
    rows.insert(after("MOVLB"), {"MOVLR", 0xBA00, EncodeMovlr, 0});
    rows.insert(after("MOVWF"), {{"MULLW", 0xBC00, EncodeLiteral, 0}, {"MULWF", 0x3400, EncodeFile, 0}});
  }
  return rows;
}

const std::vector<InstrRow> kCadex = cadexRows(false);
const std::vector<InstrRow> kCadexMultiplier = cadexRows(true);

const std::vector<InstrRow> kDurnx = {
    {"ADDLW", 0x0F00, EncodeLiteral, 0},          {"ADDWF", 0x2400, EncodeFileDestAccess, 0},
    {"ADDWFC", 0x2000, EncodeFileDestAccess, 0},  {"ANDLW", 0x0B00, EncodeLiteral, 0},
    {"ANDWF", 0x1400, EncodeFileDestAccess, 0},   {"BC", 0xE200, EncodeCondBranch, 0},
    {"BCF", 0x9000, EncodeBitAccess, 0},          {"BN", 0xE600, EncodeCondBranch, 0},
    {"BNC", 0xE300, EncodeCondBranch, 0},         {"BNN", 0xE700, EncodeCondBranch, 0},
    {"BNOV", 0xE500, EncodeCondBranch, 0},        {"BNZ", 0xE100, EncodeCondBranch, 0},
    {"BOV", 0xE400, EncodeCondBranch, 0},         {"BRA", 0xD000, EncodeRelBranch, 0},
    {"BSF", 0x8000, EncodeBitAccess, 0},          {"BTFSC", 0xB000, EncodeBitAccess, 0},
    {"BTFSS", 0xA000, EncodeBitAccess, 0},        {"BTG", 0x7000, EncodeBitAccess, 0},
    {"BZ", 0xE000, EncodeCondBranch, 0},          {"CALL", 0xEC00, EncodeCallDurnx, 0},
    {"CLRF", 0x6A00, EncodeFileAccess, 0},        {"CLRWDT", 0x0004, EncodeNone, 1},
    {"COMF", 0x1C00, EncodeFileDestAccess, 0},    {"CPFSEQ", 0x6200, EncodeFileAccess, 0},
    {"CPFSGT", 0x6400, EncodeFileAccess, 0},      {"CPFSLT", 0x6000, EncodeFileAccess, 0},
    {"DAW", 0x0007, EncodeNone, 1},               {"DCFSNZ", 0x4C00, EncodeFileDestAccess, 0},
    {"DECF", 0x0400, EncodeFileDestAccess, 0},    {"DECFSZ", 0x2C00, EncodeFileDestAccess, 0},
    {"GOTO", 0xEF00, EncodeGotoDurnx, 0},         {"HALT", 0x0001, EncodeNone, 1},
    {"INCF", 0x2800, EncodeFileDestAccess, 0},    {"INCFSZ", 0x3C00, EncodeFileDestAccess, 0},
    {"INFSNZ", 0x4800, EncodeFileDestAccess, 0},  {"IORLW", 0x0900, EncodeLiteral, 0},
    {"IORWF", 0x1000, EncodeFileDestAccess, 0},   {"LFSR", 0xEE00, EncodeLfsr, 0},
    {"MOVF", 0x5000, EncodeFileDestAccess, 0},    {"MOVFF", 0xC000, EncodeMovff, 0},
    {"MOVLB", 0x0100, EncodeMovlb, 0},            {"MOVLW", 0x0E00, EncodeLiteral, 0},
    {"MOVWF", 0x6E00, EncodeFileAccess, 0},       {"MULLW", 0x0D00, EncodeLiteral, 0},
    {"MULWF", 0x0200, EncodeFileAccess, 0},       {"NEGF", 0x6C00, EncodeFileAccess, 0},
    {"NOP", 0x0000, EncodeNone, 1},               {"POP", 0x0006, EncodeNone, 1},
    {"PUSH", 0x0005, EncodeNone, 1},              {"RCALL", 0xD800, EncodeRelBranch, 0},
    {"RESET", 0x00FF, EncodeNone, 1},             {"RETFIE", 0x0010, EncodeFast, 2},
    {"RETLW", 0x0C00, EncodeLiteral, 0},          {"RETURN", 0x0012, EncodeFast, 2},
    {"RLCF", 0x3400, EncodeFileDestAccess, 0},    {"RLNCF", 0x4400, EncodeFileDestAccess, 0},
    {"RRCF", 0x3000, EncodeFileDestAccess, 0},    {"RRNCF", 0x4000, EncodeFileDestAccess, 0},
    {"SCNEND_LFSR", 0xEE00, EncodeScnendLfsr, 0}, {"SCNSTART_LFSR", 0xEE00, EncodeScnstartLfsr, 0},
    {"SETF", 0x6800, EncodeFileAccess, 0},        {"SLEEP", 0x0003, EncodeNone, 1},
    {"SUBFWB", 0x5400, EncodeFileDestAccess, 0},  {"SUBLW", 0x0800, EncodeLiteral, 0},
    {"SUBWF", 0x5C00, EncodeFileDestAccess, 0},   {"SUBWFB", 0x5800, EncodeFileDestAccess, 0},
    {"SWAPF", 0x3800, EncodeFileDestAccess, 0},   {"TBLRD", 0x0008, EncodeTblrd, 0},
    {"TBLWT", 0x000C, EncodeTblrd, 0},            {"TRAP", 0x00E0, EncodeNone, 1},
    {"TRET", 0x00E1, EncodeNone, 1},              {"TSTFSZ", 0x6600, EncodeFileAccess, 0},
    {"XORLW", 0x0A00, EncodeLiteral, 0},          {"XORWF", 0x1800, EncodeFileDestAccess, 0},
};

constexpr int32_t NONE = -1;

const std::vector<SpecialRow> kArloxSpecial = {
    {"ADDCF", 0x0603, 0x0280, EncodeFileDest, 1},  {"ADDDCF", 0x0623, 0x0280, EncodeFileDest, 1},
    {"B", NONE, 0x0A00, EncodeGotoArlox, 1},       {"BC", 0x0603, 0x0A00, EncodeGotoArlox, 1},
    {"BDC", 0x0623, 0x0A00, EncodeGotoArlox, 1},   {"BNC", 0x0703, 0x0A00, EncodeGotoArlox, 1},
    {"BNDC", 0x0723, 0x0A00, EncodeGotoArlox, 1},  {"BNZ", 0x0743, 0x0A00, EncodeGotoArlox, 1},
    {"BZ", 0x0643, 0x0A00, EncodeGotoArlox, 1},    {"CLRC", NONE, 0x0403, EncodeNone, 0},
    {"CLRDC", NONE, 0x0423, EncodeNone, 0},        {"CLRZ", NONE, 0x0443, EncodeNone, 0},
    {"HALT", NONE, 0x0001, EncodeNone, 0},         {"LCALL", NONE, 0x0900, EncodeLongJumpArlox, 1},
    {"LGOTO", NONE, 0x0A00, EncodeLongJumpArlox, 1}, {"MOVFW", NONE, 0x0200, EncodeFile, 1},
    {"NEGF", NONE, 0xFFFF, EncodeNegf, 1},         {"RETURN", NONE, 0x0800, EncodeReturnArlox, 0},
    {"SETC", NONE, 0x0503, EncodeNone, 0},         {"SETDC", NONE, 0x0523, EncodeNone, 0},
    {"SETZ", NONE, 0x0543, EncodeNone, 0},         {"SKPC", NONE, 0x0703, EncodeNone, 0},
    {"SKPDC", NONE, 0x0723, EncodeNone, 0},        {"SKPNC", NONE, 0x0603, EncodeNone, 0},
    {"SKPNDC", NONE, 0x0623, EncodeNone, 0},       {"SKPNZ", NONE, 0x0643, EncodeNone, 0},
    {"SKPZ", NONE, 0x0743, EncodeNone, 0},         {"SUBCF", 0x0603, 0x00C0, EncodeFileDest, 1},
    {"SUBDCF", 0x0623, 0x00C0, EncodeFileDest, 1}, {"TSTF", NONE, 0x0200, EncodeFileSetD, 1},
};

const std::vector<SpecialRow> kBrinxSpecial = {
    {"ADDCF", 0x1803, 0x0A00, EncodeFileDest, 1},      {"ADDDCF", 0x1883, 0x0A00, EncodeFileDest, 1},
    {"B", NONE, 0x2800, EncodeCallGotoBrinx, 1},       {"BC", 0x1803, 0x2800, EncodeCallGotoBrinx, 1},
    {"BDC", 0x1883, 0x2800, EncodeCallGotoBrinx, 1},   {"BNC", 0x1C03, 0x2800, EncodeCallGotoBrinx, 1},
    {"BNDC", 0x1C83, 0x2800, EncodeCallGotoBrinx, 1},  {"BNZ", 0x1D03, 0x2800, EncodeCallGotoBrinx, 1},
    {"BZ", 0x1903, 0x2800, EncodeCallGotoBrinx, 1},    {"CLRC", NONE, 0x1003, EncodeNoneBrinx, 0},
    {"CLRDC", NONE, 0x1083, EncodeNoneBrinx, 0},       {"CLRZ", NONE, 0x1103, EncodeNoneBrinx, 0},
    {"HALT", NONE, 0x0061, EncodeNoneBrinx, 0},        {"LCALL", NONE, 0x2000, EncodeLongJumpBrinx, 1},
    {"LGOTO", NONE, 0x2800, EncodeLongJumpBrinx, 1},   {"MOVFW", NONE, 0x0800, EncodeFile, 1},
    {"NEGF", NONE, 0xFFFF, EncodeNegf, 1},             {"SETC", NONE, 0x1403, EncodeNoneBrinx, 0},
    {"SETDC", NONE, 0x1483, EncodeNoneBrinx, 0},       {"SETLAT", NONE, 0xFFFF, EncodeSetlat, 1},
    {"SETZ", NONE, 0x1503, EncodeNoneBrinx, 0},        {"SKPC", NONE, 0x1C03, EncodeNoneBrinx, 0},
    {"SKPDC", NONE, 0x1C83, EncodeNoneBrinx, 0},       {"SKPNC", NONE, 0x1803, EncodeNoneBrinx, 0},
    {"SKPNDC", NONE, 0x1883, EncodeNoneBrinx, 0},      {"SKPNZ", NONE, 0x1903, EncodeNoneBrinx, 0},
    {"SKPZ", NONE, 0x1D03, EncodeNoneBrinx, 0},        {"SUBCF", 0x1803, 0x0300, EncodeFileDest, 1},
    {"SUBDCF", 0x1883, 0x0300, EncodeFileDest, 1},     {"TSTF", NONE, 0x0800, EncodeFileSetD, 1},
};

const std::vector<InstrRow>* instrTable = nullptr;
const std::vector<SpecialRow>* specialTable = nullptr;

template <typename Row>
int32_t search(const std::vector<Row>* table, const std::string& key) {
  if (!table) return 0;
  std::string upper = UpperStr(key);
  int32_t low = 1, high = static_cast<int32_t>(table->size());
  while (low <= high) {
    int32_t middle = (low + high) / 2;
    int cmp = upper.compare((*table)[static_cast<size_t>(middle - 1)].Mnemonic);
    if (cmp == 0) return middle;
    if (cmp < 0) high = middle - 1;
    else low = middle + 1;
  }
  return 0;
}

}  // namespace

InstrLookup FindInstr(const std::string& name) {
  int32_t i = search(instrTable, name);
  return i ? InstrLookup{i, (*instrTable)[static_cast<size_t>(i - 1)].OperandRule} : InstrLookup{};
}

InstrLookup FindSpecial(const std::string& name) {
  int32_t i = search(specialTable, name);
  if (!i) return {};
  return {i, static_cast<uint8_t>((*specialTable)[static_cast<size_t>(i - 1)].HasOperands ? 0 : 1)};
}

void SelectFamilyTables(uint8_t family) {
  switch (family) {
    case kFamilyArlox: instrTable = &kArlox, specialTable = &kArloxSpecial, State.AddressUnit = 1; break;
    case kFamilyBrinx: instrTable = &kBrinx, specialTable = &kBrinxSpecial, State.AddressUnit = 1; break;
    case kFamilyCadexNoMultiply: instrTable = &kCadex, specialTable = nullptr, State.AddressUnit = 1; break;
    case kFamilyCadex: instrTable = &kCadexMultiplier, specialTable = nullptr, State.AddressUnit = 1; break;
    case kFamilyEeprom8: case kFamilyEeprom16:
      instrTable = nullptr, specialTable = nullptr, State.AddressUnit = 0;
      break;
    case kFamilyDurnx:
      instrTable = &kDurnx, specialTable = nullptr, State.AddressUnit = 2;
      State.AccessSfrStart = State.AccessRamLimit + 0xF01;
      break;
    default: break;
  }
}

void ClearFamilyTables() {
  instrTable = nullptr;
  specialTable = nullptr;
}

const InstrRow& InstrTableRow(int32_t index) { return (*instrTable)[static_cast<size_t>(index - 1)]; }

void CallEncoder(uint16_t opcode, const std::string& operands, Encoder encode) {
  if (State.FamilyCode == kNoFamily) {
    ReportError(131);
    return;
  }
  encode(opcode, operands);
}

void EncodeInstr(int32_t index, const std::string& operands) {
  const InstrRow& row = InstrTableRow(index);
  CallEncoder(row.Opcode, operands, row.Encode);
}

void EmitSpecial(int32_t index, const std::string& operands) {
  const SpecialRow& row = (*specialTable)[static_cast<size_t>(index - 1)];
  if (row.Prefix != -1) EmitWord(row.Prefix);
  CallEncoder(row.Opcode, operands, row.Encode);
}

// Tests and the window's help use these to walk the tables.
const std::vector<InstrRow>* CurrentInstrTable() { return instrTable; }
const std::vector<SpecialRow>* CurrentSpecialTable() { return specialTable; }

}  // namespace ostrel

/*
 * Builds one mnemonic table per processor family at program start and dispatches instructions
 * through the selected one. Each table joins rows from the shared instruction database with the
 * assembler's own rows and is sorted by name. SelectFamilyTables points the instruction and
 * special-mnemonic tables at one family and sets State.AddressUnit. FindInstr and FindSpecial
 * binary-search those tables and return a 1-based index, or 0 when the name is missing.
 * EncodeInstr or EmitSpecial then take that index to the row's encoder through CallEncoder, and an
 * index means something only under the selection in force when it was found.
 */
#include "assembler/instructions.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "LanguageToolShared/mginst.h"
#include "assembler/emit.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// A mnemonic of the instruction database: its name and opcode come from
// there; the encoder and the operand rule are the assembler's own.
struct SharedRow {
  // The database instruction; its name and its opcode for the family are read from the database
  // when the table is built.
  InstType type;
  Encoder encode;
  // 0 for rows with operands and 1 for rows without, the same values FindSpecial derives from
  // HasOperands; RETFIE and RETURN in the DURNX table use 2.
  uint8_t operandRule;
};

// One family's table: its database rows and the assembler's own rows,
// sorted by the bytes of their mnemonics for the binary search.
std::vector<InstrRow> familyTable(InstSet set, const std::vector<SharedRow>& shared,
                                  std::vector<InstrRow> own = {}) {
  // The assembler's own rows go first, then the database rows with the opcode that setInstType
  // writes for this family.
  std::vector<InstrRow> rows = std::move(own);
  for (const SharedRow& row : shared) {
    uint16_t opcode = 0;
    setInstType(&opcode, row.type, set);
    rows.push_back({getInstName(row.type), opcode, row.encode, row.operandRule});
  }
  // search bisects the table in this order using CompareUpper, so a row is found only if this
  // strcmp order agrees with that comparison.
  std::sort(rows.begin(), rows.end(),
            [](const InstrRow& a, const InstrRow& b) { return std::strcmp(a.Mnemonic, b.Mnemonic) < 0; });
  return rows;
}

// These tables are built during static initialisation, before main runs, so setInstType and
// getInstName are called at that time.
const std::vector<InstrRow> kArlox = familyTable(_ARLOX, {
    {ADDWF, EncodeFileDest, 0},  {ANDLW, EncodeLiteral, 0},
    {ANDWF, EncodeFileDest, 0},  {BCF, EncodeBit, 0},
    {BSF, EncodeBit, 0},         {BTFSC, EncodeBit, 0},
    {BTFSS, EncodeBit, 0},       {CALL, EncodeCallArlox, 0},
    {CLRF, EncodeFile, 0},       {CLRW, EncodeNone, 1},
    {CLRWDT, EncodeNone, 1},     {COMF, EncodeFileDest, 0},
    {DECF, EncodeFileDest, 0},   {DECFSZ, EncodeFileDest, 0},
    {GOTO, EncodeGotoArlox, 0},  {INCF, EncodeFileDest, 0},
    {INCFSZ, EncodeFileDest, 0}, {IORLW, EncodeLiteral, 0},
    {IORWF, EncodeFileDest, 0},  {MOVF, EncodeFileDest, 0},
    {MOVLW, EncodeLiteral, 0},   {MOVWF, EncodeFile, 0},
    {NOP, EncodeNone, 1},        {OPTION, EncodeNone, 1},
    {RETLW, EncodeLiteral, 0},   {RLF, EncodeFileDest, 0},
    {RRF, EncodeFileDest, 0},    {SLEEP, EncodeNone, 1},
    {SUBWF, EncodeFileDest, 0},  {SWAPF, EncodeFileDest, 0},
    {TRIS, EncodeTris, 0},       {XORLW, EncodeLiteral, 0},
    {XORWF, EncodeFileDest, 0},
});

const std::vector<InstrRow> kBrinx = familyTable(_BRINX, {
    {ADDLW, EncodeLiteral, 0},      {ADDWF, EncodeFileDest, 0},
    {ANDLW, EncodeLiteral, 0},      {ANDWF, EncodeFileDest, 0},
    {BCF, EncodeBit, 0},            {BSF, EncodeBit, 0},
    {BTFSC, EncodeBit, 0},          {BTFSS, EncodeBit, 0},
    {CALL, EncodeCallGotoBrinx, 0}, {CLRF, EncodeFile, 0},
    {CLRWDT, EncodeNoneBrinx, 1},   {COMF, EncodeFileDest, 0},
    {DECF, EncodeFileDest, 0},      {DECFSZ, EncodeFileDest, 0},
    {GOTO, EncodeCallGotoBrinx, 0}, {INCF, EncodeFileDest, 0},
    {INCFSZ, EncodeFileDest, 0},    {IORLW, EncodeLiteral, 0},
    {IORWF, EncodeFileDest, 0},     {MOVF, EncodeFileDest, 0},
    {MOVLW, EncodeLiteral, 0},      {MOVWF, EncodeFile, 0},
    {NOP, EncodeNoneBrinx, 1},      {OPTION, EncodeNoneBrinx, 1},
    {RETFIE, EncodeNoneBrinx, 1},   {RETLW, EncodeLiteral, 0},
    {RETURN, EncodeNoneBrinx, 1},   {RLF, EncodeFileDest, 0},
    {RRF, EncodeFileDest, 0},       {SLEEP, EncodeNoneBrinx, 1},
    {SUBLW, EncodeLiteral, 0},      {SUBWF, EncodeFileDest, 0},
    {SWAPF, EncodeFileDest, 0},     {TRIS, EncodeTris, 0},
    {XORLW, EncodeLiteral, 0},      {XORWF, EncodeFileDest, 0},
}, {
    // The word sets bits that the core ignores.
    {"CLRW", 0x0103, EncodeNoneBrinx, 1},
});

// The CADEX rows; the multiplier variant adds MOVLR, MULLW and MULWF.
std::vector<InstrRow> cadexRows(bool multiplier) {
  std::vector<SharedRow> shared = {
      {ADDLW, EncodeLiteral, 0},      {ADDWF, EncodeFileDest, 0},
      {ADDWFC, EncodeFileDest, 0},    {ANDLW, EncodeLiteral, 0},
      {ANDWF, EncodeFileDest, 0},     {BCF, EncodeBit, 0},
      {BSF, EncodeBit, 0},            {BTFSC, EncodeBit, 0},
      {BTFSS, EncodeBit, 0},          {BTG, EncodeBit, 0},
      {CALL, EncodeCallGotoCadex, 0}, {CLRF, EncodeFileDest, 0},
      {CLRWDT, EncodeNone, 1},        {COMF, EncodeFileDest, 0},
      {CPFSEQ, EncodeFile, 0},        {CPFSGT, EncodeFile, 0},
      {CPFSLT, EncodeFile, 0},        {DAW, EncodeFileDest, 0},
      {DCFSNZ, EncodeFileDest, 0},    {DECF, EncodeFileDest, 0},
      {DECFSZ, EncodeFileDest, 0},    {GOTO, EncodeCallGotoCadex, 0},
      {INCF, EncodeFileDest, 0},      {INCFSZ, EncodeFileDest, 0},
      {INFSNZ, EncodeFileDest, 0},    {IORLW, EncodeLiteral, 0},
      {IORWF, EncodeFileDest, 0},     {LCALL, EncodeLcallCadex, 0},
      {MOVFP, EncodeMovfp, 0},        {MOVLB, EncodeMovlb, 0},
      {MOVLW, EncodeLiteral, 0},      {MOVPF, EncodeMovpf, 0},
      {MOVWF, EncodeFileHash, 0},     {NEGW, EncodeFileDest, 0},
      {NOP, EncodeNone, 1},           {RETFIE, EncodeNone, 1},
      {RETLW, EncodeLiteral, 0},      {RETURN, EncodeNone, 1},
      {RLCF, EncodeFileDest, 0},      {RLNCF, EncodeFileDest, 0},
      {RRCF, EncodeFileDest, 0},      {RRNCF, EncodeFileDest, 0},
      {SETF, EncodeFileDest, 0},      {SLEEP, EncodeNone, 1},
      {SUBLW, EncodeLiteral, 0},      {SUBWF, EncodeFileDest, 0},
      {SUBWFB, EncodeFileDest, 0},    {SWAPF, EncodeFileDest, 0},
      {TABLRD, EncodeTablrd, 0},      {TABLWT, EncodeTablrd, 0},
      {TLRD, EncodeTlrd, 0},          {TLWT, EncodeTlrd, 0},
      {TSTFSZ, EncodeFile, 0},        {XORLW, EncodeLiteral, 0},
      {XORWF, EncodeFileDest, 0},
  };
  // With the multiplier, the three extra rows are appended before sorting, so both CADEX tables
  // stay in order.
  if (multiplier) shared.insert(shared.end(), {{MOVLR, EncodeMovlr, 0}, {MULLW, EncodeLiteral, 0}, {MULWF, EncodeFile, 0}});
  // HALT is the assembler's own mnemonic on this family.
  return familyTable(_CADEX, shared, {{"HALT", 0x0001, EncodeNone, 1}});
}

// One table per family code: kFamilyCadexNoMultiply uses the first and kFamilyCadex the second.
const std::vector<InstrRow> kCadex = cadexRows(false);
const std::vector<InstrRow> kCadexMultiplier = cadexRows(true);

const std::vector<InstrRow> kDurnx = familyTable(_DURNX, {
    {ADDLW, EncodeLiteral, 0},         {ADDWF, EncodeFileDestAccess, 0},
    {ADDWFC, EncodeFileDestAccess, 0}, {ANDLW, EncodeLiteral, 0},
    {ANDWF, EncodeFileDestAccess, 0},  {BC, EncodeCondBranch, 0},
    {BCF, EncodeBitAccess, 0},         {BN, EncodeCondBranch, 0},
    {BNC, EncodeCondBranch, 0},        {BNN, EncodeCondBranch, 0},
    {BNOV, EncodeCondBranch, 0},       {BNZ, EncodeCondBranch, 0},
    {BOV, EncodeCondBranch, 0},        {BRA, EncodeRelBranch, 0},
    {BSF, EncodeBitAccess, 0},         {BTFSC, EncodeBitAccess, 0},
    {BTFSS, EncodeBitAccess, 0},       {BTG, EncodeBitAccess, 0},
    {BZ, EncodeCondBranch, 0},         {CALL, EncodeCallDurnx, 0},
    {CLRF, EncodeFileAccess, 0},       {CLRWDT, EncodeNone, 1},
    {COMF, EncodeFileDestAccess, 0},   {CPFSEQ, EncodeFileAccess, 0},
    {CPFSGT, EncodeFileAccess, 0},     {CPFSLT, EncodeFileAccess, 0},
    {DAW, EncodeNone, 1},              {DCFSNZ, EncodeFileDestAccess, 0},
    {DECF, EncodeFileDestAccess, 0},   {DECFSZ, EncodeFileDestAccess, 0},
    {GOTO, EncodeGotoDurnx, 0},        {HALT, EncodeNone, 1},
    {INCF, EncodeFileDestAccess, 0},   {INCFSZ, EncodeFileDestAccess, 0},
    {INFSNZ, EncodeFileDestAccess, 0}, {IORLW, EncodeLiteral, 0},
    {IORWF, EncodeFileDestAccess, 0},  {LFSR, EncodeLfsr, 0},
    {MOVF, EncodeFileDestAccess, 0},   {MOVFF, EncodeMovff, 0},
    {MOVLB, EncodeMovlb, 0},           {MOVLW, EncodeLiteral, 0},
    {MOVWF, EncodeFileAccess, 0},      {MULLW, EncodeLiteral, 0},
    {MULWF, EncodeFileAccess, 0},      {NEGF, EncodeFileAccess, 0},
    {NOP, EncodeNone, 1},              {POP, EncodeNone, 1},
    {PUSH, EncodeNone, 1},             {RCALL, EncodeRelBranch, 0},
    {RESET, EncodeNone, 1},            {RETFIE, EncodeFast, 2},
    {RETLW, EncodeLiteral, 0},         {RETURN, EncodeFast, 2},
    {RLCF, EncodeFileDestAccess, 0},   {RLNCF, EncodeFileDestAccess, 0},
    {RRCF, EncodeFileDestAccess, 0},   {RRNCF, EncodeFileDestAccess, 0},
    {SETF, EncodeFileAccess, 0},       {SLEEP, EncodeNone, 1},
    {SUBFWB, EncodeFileDestAccess, 0}, {SUBLW, EncodeLiteral, 0},
    {SUBWF, EncodeFileDestAccess, 0},  {SUBWFB, EncodeFileDestAccess, 0},
    {SWAPF, EncodeFileDestAccess, 0},  {TBLRD, EncodeTblrd, 0},
    {TBLWT, EncodeTblrd, 0},           {TRAP, EncodeNone, 1},
    {TRET, EncodeNone, 1},             {TSTFSZ, EncodeFileAccess, 0},
    {XORLW, EncodeLiteral, 0},         {XORWF, EncodeFileDestAccess, 0},
}, {
    // Load an FSR with the end or the start of a section (the linker fills in the address).
    {"SCNEND_LFSR", 0xEE00, EncodeScnendLfsr, 0},
    {"SCNSTART_LFSR", 0xEE00, EncodeScnstartLfsr, 0},
});

// The Prefix value that means no prefix word; EmitSpecial emits a prefix only when the value
// differs from -1.
constexpr int32_t NONE = -1;

// Special mnemonics: each row may emit a fixed prefix word and then runs its encoder on its own
// opcode. BC, for example, emits 0x0603 before EncodeGotoArlox encodes the operand onto 0x0A00.
// These rows are not sorted at startup, so they must stay in ascending name order for the binary
// search.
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

// The same layout for BRINX, also kept in ascending name order by hand.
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

// Null until SelectFamilyTables picks a family, and for families without such a table; search
// treats null as an empty table.
const std::vector<InstrRow>* instrTable = nullptr;
const std::vector<SpecialRow>* specialTable = nullptr;

template <typename Row>
int32_t search(const std::vector<Row>* table, const std::string& key) {
  if (!table) return 0;
  // Bounds are 1-based so that 0 can mean not found. With three rows and a key equal to the
  // second, middle is 2 on the first step and 2 is returned.
  int32_t low = 1, high = static_cast<int32_t>(table->size());
  while (low <= high) {
    int32_t middle = (low + high) / 2;
    int cmp = CompareUpper(key, (*table)[static_cast<size_t>(middle - 1)].Mnemonic);
    if (cmp == 0) return middle;
    if (cmp < 0) high = middle - 1;
    else low = middle + 1;
  }
  return 0;
}

}  // namespace

InstrLookup FindInstr(const std::string& name) {
  int32_t i = search(instrTable, name);
  // A miss gives the default InstrLookup.
  return i ? InstrLookup{i, (*instrTable)[static_cast<size_t>(i - 1)].OperandRule} : InstrLookup{};
}

InstrLookup FindSpecial(const std::string& name) {
  int32_t i = search(specialTable, name);
  if (!i) return {};
  // A row without operands reports rule 1, and a row with operands reports 0.
  return {i, static_cast<uint8_t>((*specialTable)[static_cast<size_t>(i - 1)].HasOperands ? 0 : 1)};
}

void SelectFamilyTables(uint8_t family) {
  switch (family) {
    // AddressUnit is 1 for ARLOX, BRINX and CADEX, 0 for the EEPROM images and 2 for DURNX; the
    // '$' operand in expression.cpp is halved only when it is 1.
    case kFamilyArlox: instrTable = &kArlox, specialTable = &kArloxSpecial, State.AddressUnit = 1; break;
    case kFamilyBrinx: instrTable = &kBrinx, specialTable = &kBrinxSpecial, State.AddressUnit = 1; break;
    case kFamilyCadexNoMultiply: instrTable = &kCadex, specialTable = nullptr, State.AddressUnit = 1; break;
    case kFamilyCadex: instrTable = &kCadexMultiplier, specialTable = nullptr, State.AddressUnit = 1; break;
    // The EEPROM images have no instructions, so every lookup misses.
    case kFamilyEeprom8: case kFamilyEeprom16:
      instrTable = nullptr, specialTable = nullptr, State.AddressUnit = 0;
      break;
    case kFamilyDurnx:
      instrTable = &kDurnx, specialTable = nullptr, State.AddressUnit = 2;
      // The SFR access area starts 0xF01 above the RAM access limit, so a limit of 0x5F gives
      // 0xF60.
      State.AccessSfrStart = State.AccessRamLimit + 0xF01;
      break;
    // An unknown family leaves the previous tables and address unit in place.
    default: break;
  }
}

// After clearing, every lookup misses, and AddressUnit is left as it was.
void ClearFamilyTables() {
  instrTable = nullptr;
  specialTable = nullptr;
}

// There is no bounds check, so index must come from FindInstr under the current table.
const InstrRow& InstrTableRow(int32_t index) { return (*instrTable)[static_cast<size_t>(index - 1)]; }

void CallEncoder(uint16_t opcode, const std::string& operands, Encoder encode) {
  // Without a selected processor nothing is encoded and error 131 is reported instead. The check
  // uses State.FamilyCode, not the table pointers.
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
  // The prefix word goes out before CallEncoder's family check and before the encoder's own words.
  if (row.Prefix != -1) EmitWord(row.Prefix);
  CallEncoder(row.Opcode, operands, row.Encode);
}

// Tests and the window's help use these to walk the tables.
const std::vector<InstrRow>* CurrentInstrTable() { return instrTable; }
// Null for families without special mnemonics, which search treats as an empty table.
const std::vector<SpecialRow>* CurrentSpecialTable() { return specialTable; }

}  // namespace ostrel

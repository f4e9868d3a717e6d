/*
 * Holds the assembler's device rows and turns a processor name into the selected family, memory
 * limits and object-writer processor, and also sets the default radix and hex format by name.
 * SelectProcessor searches DeviceTable in row order, copies the matching row's limits into the
 * shared State, calls SelectFamilyTables and fills the file-level ObjectProcessor and the name
 * that CodProcessorName returns. The hex format is file-level state that SelectHexFormat or
 * SetHexFormat writes and GetHexFormat reads; the last four functions only read or write these
 * values.
 */
#include "assembler/device_table.h"

#include "LanguageToolShared/instset.h"
#include "assembler/instructions.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

int hexFormat = kInhx32;  // until /a or LIST F= chooses another
ObjectProcessor objectProcessor;
std::string codProcessorName;

// Program word width per family code, read with DeviceRow::Family as the index when the object
// processor is built; family 2, for example, gives 14.
const uint8_t kProgramWidth[] = {0, 12, 14, 16, 16, 8, 16, 8};

}  // namespace

// Built from the project's device list, in its row order (the first row of
// a name wins a selection).
const std::vector<DeviceRow>& DeviceTable() {
  // Built once on the first call. The DEVICE and ASM_ROW macros take different columns but both
  // yield the same DeviceRow layout, and both turn the integer flags into bool with != 0.
  static const std::vector<DeviceRow> table = {
#define DEVICE(id, name, typeCode, instSet, programLocations, dataLocations, gprStart, asmFamily, listed, \
               lastRomAddr, lastBank0Reg, ramBanks, lastEepromOffset, accessLimit, lfsrCaveat, twoConfigWords) \
  {name, listed, typeCode, asmFamily, lastRomAddr, lastBank0Reg, ramBanks, lastEepromOffset, accessLimit,        \
   lfsrCaveat != 0, twoConfigWords != 0},
#define ASM_ROW(name, typeCode, asmFamily, listed, lastRomAddr, lastBank0Reg, ramBanks, lastEepromOffset,     \
                accessLimit, lfsrCaveat, twoConfigWords)                                                      \
  {name, listed, typeCode, asmFamily, lastRomAddr, lastBank0Reg, ramBanks, lastEepromOffset, accessLimit,     \
   lfsrCaveat != 0, twoConfigWords != 0},
#include "LanguageToolShared/devices.def"
#undef DEVICE
#undef ASM_ROW
  };
  return table;
}

int SelectProcessor(const std::string& givenName) {
  // A second selection only warns (223); it still goes ahead and may succeed if the family
  // matches.
  if (State.FamilyCode != kNoFamily) ReportWarning(223);
  std::string name = CutTo(UpperStr(givenName), kNameLimit);
  // The prefix is stripped only when at least one character follows it, so the bare prefix stays
  // as the name.
  if (name.size() > 4 && name.compare(0, 4, "KIVO") == 0) name.erase(0, 4);
  // Set before the lookup, so an unknown name still replaces the stored name; only its first 8
  // characters are kept.
  codProcessorName = name.substr(0, 8);
  const DeviceRow* row = nullptr;
  for (const DeviceRow& r : DeviceTable())
    if (name == r.DeviceName) {
      row = &r;
      break;
    }
  // Not found: State is left unchanged.
  if (!row) return 0;
  // Once a family is chosen, only devices of that same family can be reselected.
  if (State.FamilyCode != kNoFamily && State.FamilyCode != row->Family) return -1;
  // Selecting a device named X defines the symbol __X with value 1.
  DefineSymbol("__" + name, kVariable, 1);
  State.FamilyCode = row->Family;
  State.LastRomAddr = State.LastRomAddrCopy = static_cast<int32_t>(row->LastRomAddr);
  State.LastBank0Reg = static_cast<int32_t>(row->LastBank0Reg);
  State.RamBanks = row->RamBanks;
  State.EepromBase = row->Family == kFamilyDurnx ? 0xF00000 : 0x2100;
  State.LastEepromOffset = static_cast<int32_t>(row->LastEepromOffset);
  State.AccessRamLimit = row->AccessLimit;
  SelectFamilyTables(row->Family);
  State.LfsrCaveat = row->LfsrCaveat;
  // The Durnx family always uses two configuration words, whatever the row says.
  State.TwoConfigWords = row->Family == kFamilyDurnx || row->TwoConfigWords;
  // Data width is always 8; the last flag is true when the selected name ends in 'X'.
  objectProcessor = {row->ProcType, kProgramWidth[row->Family], 8, name.back() == 'X'};
  return 1;
}

bool SelectRadix(const std::string& givenName) {
  std::string name = CutTo(UpperStr(givenName), kNameLimit);
  if (name == "D" || name == "DEC" || name == "DECIMAL") State.Radix = 0;
  else if (name == "H" || name == "HEX" || name == "HEXADECIMAL") State.Radix = 1;
  else if (name == "O" || name == "OCT" || name == "OCTAL") State.Radix = 2;
  else return false;
  return true;
}

bool SelectHexFormat(const std::string& upperName) {
  struct Row {
    const char* name;
    int code;
  };
  static const Row rows[] = {{"INTEL", kInhx8m},  {"INHX8M", kInhx8m}, {"INHX16", kInhx16}, {"INHX32", kInhx32},
                             {"INHX8S", kInhx8sLow}, {"ASCII", kAscii},   {"S1", kS1}};
  for (const Row& r : rows)
    if (upperName == r.name) {
      hexFormat = r.code;
      return true;
    }
  return false;
}

int GetHexFormat() { return hexFormat; }
void SetHexFormat(int code) { hexFormat = code; }
const ObjectProcessor& SelectedObjectProcessor() { return objectProcessor; }
const std::string& CodProcessorName() { return codProcessorName; }

}  // namespace ostrel

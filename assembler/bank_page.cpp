/*
 * Generates the words for bank and page selection. Each Do handler first checks that the selected
 * processor has anything to select and gives message 312 otherwise. It then evaluates its operand
 * with a relocation type pending. Next it either calls an Emit function, which picks fixed
 * per-family words from bits of the address, or, when the operand became a relocation, emits
 * placeholder words for the linker to patch. All choices depend on the global State: family code,
 * RAM bank count and last ROM address.
 */
#include "assembler/bank_page.h"

#include "assembler/directive_handlers.h"
#include "assembler/emit.h"
#include "assembler/expression.h"
#include "assembler/listing.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// One of two words by one address bit.
void emitByBit(int32_t address, int32_t bit, int32_t set, int32_t clear) { EmitWord((address & bit) ? set : clear); }

// The operand of a selection directive; true when it became a relocation,
// in which case the caller emits placeholder words.
bool evaluateSelection(const std::string& operands, uint16_t relocType, int32_t& value, bool patchable = true) {
  // This is set before evaluation so that a relocation recorded during it carries this type, and
  // RelocationRecorded then tells whether one was.
  PendingRelocType = relocType;
  value = EvaluateExpression(operands, State.ObjectMode && patchable);
  return RelocationRecorded;
}

}  // namespace

// With a last ROM address of 0x1FFF, kFamilyBrinx gives 8192 / 2048 = 4 pages. kFamilyDurnx always
// gives 1, which makes DoPagesel refuse it.
int32_t ProgramPages() {
  int32_t size = State.LastRomAddr + 1;
  switch (State.FamilyCode) {
    case kFamilyArlox: return size / 512;
    case kFamilyBrinx: return size / 2048;
    case kFamilyCadexNoMultiply: case kFamilyCadex: return size / 8192;
    case kFamilyDurnx: return 1;
    default: return 0;
  }
}

void EmitBanksel(int32_t address, int32_t banks) {
  CheckRamLocation(address);
  // These are bits 8..11 of the address, used only by the last three cases: 0x2A5 gives 2.
  int32_t b = (address >> 8) & 0x0F;
  switch (State.FamilyCode) {
    case kFamilyArlox:
      emitByBit(address, 0x20, 0x05A4, 0x04A4);
      emitByBit(address, 0x40, 0x05C4, 0x04C4);
      break;
    case kFamilyBrinx:
      emitByBit(address, 0x80, 0x1683, 0x1283);
      if (banks > 2) emitByBit(address, 0x100, 0x1703, 0x1303);
      break;
    case kFamilyCadexNoMultiply: EmitWord(0xB800 + b); break;
    // Bits 4..7 choose the form: 0x2A5 has 0xA0 there, which is above 0x10, so it becomes 0xBA00 +
    // 2 * 16 = 0xBA20.
    case kFamilyCadex: EmitWord((address & 0xF0) > 0x10 ? 0xBA00 + b * 16 : 0xB800 + b); break;
    case kFamilyDurnx: EmitWord(0x0100 + b); break;
    default: break;
  }
}

void EmitBankIsel(int32_t address) {
  CheckRamLocation(address);
  if (State.FamilyCode == kFamilyBrinx) emitByBit(address, 0x100, 0x1783, 0x1383);
  if (State.FamilyCode == kFamilyCadexNoMultiply || State.FamilyCode == kFamilyCadex)
    EmitBanksel(address, State.RamBanks);
}

void EmitPagesel(int32_t address, int32_t pages, bool useW) {
  CheckRangeError(address, 0, State.LastRomAddr);
  switch (State.FamilyCode) {
    case kFamilyArlox:
      emitByBit(address, 0x200, 0x05A3, 0x04A3);
      if (pages > 2) emitByBit(address, 0x400, 0x05C3, 0x04C3);
      break;
    case kFamilyBrinx:
      if (useW) {
        // The high byte of the address goes into the first word, so 0x1234 gives 0x3012.
        EmitWord(0x3000 + ((address >> 8) & 0xFF));
        EmitWord(0x008A);
      } else {
        emitByBit(address, 0x800, 0x158A, 0x118A);
        if (pages > 2) emitByBit(address, 0x1000, 0x160A, 0x120A);
      }
      break;
    case kFamilyCadexNoMultiply: case kFamilyCadex:
      EmitWord(0xB000 + ((address >> 8) & 0xFF));
      EmitWord(0x0103);
      break;
    default: break;
  }
}

void DoBanksel(const std::string&, const std::string& operands) {
  if (State.RamBanks <= 1) {
    ReportMessage(312);
    return;
  }
  SetLocationColumn();
  int32_t value = 0;
  if (!evaluateSelection(operands, RELOCT_BANKSEL, value)) return EmitBanksel(value, State.RamBanks);
  // The placeholders match what EmitBanksel would emit: one word, plus a second for kFamilyArlox
  // and for kFamilyBrinx with more than two banks.
  EmitWord(State.FamilyCode == kFamilyDurnx ? 0x0100 : 0);
  if (State.FamilyCode == kFamilyArlox || (State.FamilyCode == kFamilyBrinx && State.RamBanks > 2)) EmitWord(0);
}

void DoBankisel(const std::string&, const std::string& operands) {
  uint8_t f = State.FamilyCode;
  // Family codes 1 and 7, and 2 with fewer than three RAM banks, get message 312 and emit nothing.
  if (f == 1 || f == 7 || (f == 2 && State.RamBanks < 3)) {
    ReportMessage(312);
    return;
  }
  SetLocationColumn();
  int32_t value = 0;
  if (!evaluateSelection(operands, RELOCT_IBANKSEL, value)) return EmitBankIsel(value);
  EmitWord(0);
}

void DoPagesel(const std::string&, const std::string& operands) {
  int32_t pages = ProgramPages();
  if (pages <= 1) {
    ReportMessage(312);
    return;
  }
  bool cadex = State.FamilyCode == kFamilyCadexNoMultiply || State.FamilyCode == kFamilyCadex;
  if (cadex) ReportMessage(316);
  // The address column shows only where selection code is placed.
  SetLocationColumn();
  int32_t value = 0;
  if (!evaluateSelection(operands, cadex ? RELOCT_PAGESEL_WREG : RELOCT_PAGESEL_BITS, value))
    return EmitPagesel(value, pages, false);
  EmitWord(0);
  // As in EmitPagesel, the Cadex families and more than two pages take two words, and the rest
  // take one.
  if (cadex || pages > 2) EmitWord(0);
}

void DoPageselw(const std::string&, const std::string& operands) {
  int32_t pages = ProgramPages();
  bool arlox = State.FamilyCode == kFamilyArlox;
  if (arlox && pages < 2) {
    ReportMessage(312);
    return;
  }
  if (arlox) ReportMessage(317);
  SetLocationColumn();
  int32_t value = 0;
  // The linker has no patch for these words on the enhanced and EEPROM
  // families, so a relocatable operand there is refused (error 151).
  bool patchable = State.FamilyCode >= kFamilyArlox && State.FamilyCode <= kFamilyCadex;
  if (!evaluateSelection(operands, arlox ? RELOCT_PAGESEL_BITS : RELOCT_PAGESEL_WREG, value, patchable))
    return EmitPagesel(value, arlox ? pages : 2, true);
  EmitWord(0);
  if (!(arlox && pages <= 2)) EmitWord(0);
}

}  // namespace ostrel

// __CONFIG (__FUSES) and __IDLOCS: words outside the program area at
// addresses fixed by the core family; on DURNX single bytes joined into words.
#include "assembler/cod_writer.h"
#include "assembler/device_table.h"
#include "assembler/directive_handlers.h"
#include "assembler/emit.h"
#include "assembler/expression.h"
#include "assembler/listing.h"
#include "assembler/messages.h"
#include "assembler/sections.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

constexpr uint32_t kFixedCodeSection = STYP_ABS | STYP_TEXT;

// One kind of paired bytes: the configuration or the ID locations.
struct PairedArea {
  PairedByteRecord& bytes;
  const char* section;
  const char* directive;
  int32_t base;  // byte address of index 0
};

PairedArea configArea() { return {State.ConfigBytes, ".config", "__CONFIG", 0x300000}; }
PairedArea idlocArea() { return {State.IdlocBytes, ".idlocs", "__IDLOCS", 0x200000}; }

// In object mode the words go into a fixed section of their own; the
// section of the enclosing code is closed at its own location.
void openOwnSection(const char* name, int32_t enclosingLocation, int32_t address) {
  int32_t here = State.LocationCounter;
  State.LocationCounter = enclosingLocation;
  CloseSection();
  State.LocationCounter = here;
  OpenSection(name, address, kFixedCodeSection, 0);
}

void closeOwnSection() {
  CloseSection();
  State.CurrentSectionFlags = 0;
}

std::string byteName(const PairedArea& area, int32_t address) {
  return std::string(area.directive) + " " + HexLong(address);
}

// A byte of pass 1: counted, its value kept.
void recordByte(const PairedArea& area, int32_t index, int32_t value, int32_t enclosingLocation) {
  PairedByteRecord& r = area.bytes;
  if (r.pendingCount == 0 && State.ObjectMode)
    openOwnSection(area.section, enclosingLocation, State.LocationCounter & ~1);
  r.values[static_cast<size_t>(index)] = static_cast<uint8_t>(value & 0xFF);
  ++r.pending[static_cast<size_t>(index)];
  ++r.pendingCount;
}

// A byte of pass 2: the word of its pair is emitted once both bytes of the
// pair that pass 1 met have been met again.
void emitPair(const PairedArea& area, int32_t index, int32_t value, int32_t enclosingLocation) {
  PairedByteRecord& r = area.bytes;
  int32_t address = State.LocationCounter;
  // Pass 1 did not meet this byte: the source took another path in pass 2
  // and the words of pass 1 would no longer match.
  if (r.pending[static_cast<size_t>(index)] == 0) return ReportError(116, byteName(area, address));
  if (!r.sectionOpened && State.ObjectMode) {
    r.sectionOpened = true;
    openOwnSection(area.section, enclosingLocation, address & ~1);
  }
  // The value of pass 2 counts: pass 1 may not have known every name in it.
  r.values[static_cast<size_t>(index)] = static_cast<uint8_t>(value & 0xFF);
  --r.pending[static_cast<size_t>(index)];
  --r.pendingCount;
  int32_t lo = index & ~1, hi = lo + 1;
  if (r.pendingCount > 0 && (r.pending[static_cast<size_t>(lo)] || r.pending[static_cast<size_t>(hi)])) return;
  int32_t word = r.values[static_cast<size_t>(hi)] * 256 + r.values[static_cast<size_t>(lo)];
  int32_t base = address & ~0xF;
  State.LocationCounter = base + lo;
  PlacingConfigWords = true;
  SetLocationColumn();
  if (State.ObjectMode && r.lastIndex != -1) {
    // The section holds its words in address order, one for every word
    // between the first and the last.
    if (lo <= r.lastIndex) {
      ReportError(126, byteName(area, address) + " not in ascending address order");
      return;
    }
    for (int32_t gap = r.lastIndex + 2; gap < lo; gap += 2) {
      State.LocationCounter = base + gap;
      EmitWord(0xFFFF);
    }
    State.LocationCounter = base + lo;
  }
  // Code placed between the directives (error 163 or 164) took the section
  // away; the word is not put into another one.
  if (State.ObjectMode && State.CurrentSection && State.CurrentSection->Name != area.section) return;
  EmitWord(word);
  r.lastIndex = lo;
  if (r.pendingCount == 0 && State.ObjectMode) closeOwnSection();
}

void pairedByte(const PairedArea& area, int32_t index, int32_t value, int32_t enclosingLocation) {
  if (State.FirstPass)
    recordByte(area, index, value, enclosingLocation);
  else
    emitPair(area, index, value, enclosingLocation);
}

// The address field and the rest of a two-field operand.
void splitAddress(const std::string& operands, std::string& address, std::string& rest) {
  size_t pos = 1;
  NextFieldQuoted(operands, pos, address, ",");
  rest = pos <= operands.size() ? TrimBlanks(operands.substr(pos - 1)) : "";
}

bool inexactHexFormat() {
  int format = GetHexFormat();
  return !(format == kInhx32 || format == kInhx8sLow || format == kInhx8sHigh || format == kInhx16 ||
           format == kAscii);
}

const char* configSectionName(int32_t address) {
  if (State.FamilyCode == kFamilyBrinx && State.TwoConfigWords) return address == 0x2007 ? ".config1" : ".config2";
  return ".config";
}

// Places the words of a non-DURNX directive at the location counter.
template <typename Emit>
void placeFixedWords(const char* section, int32_t enclosingLocation, Emit emit) {
  PlacingConfigWords = true;
  SetLocationColumn();
  if (State.ObjectMode) openOwnSection(section, enclosingLocation, State.LocationCounter / 2);
  emit();
  if (State.ObjectMode) closeOwnSection();
}

void finish(int32_t enclosingLocation) {
  PlacingConfigWords = false;
  State.RefFlags |= 0x10;
  State.LocationCounter = enclosingLocation;
}

void placeConfig(const std::string& operands, int32_t saved) {
  uint8_t f = State.FamilyCode;
  std::string addressText, valueText = operands;
  int32_t address = 0;
  if (State.TwoConfigWords) {
    splitAddress(operands, addressText, valueText);
    address = EvaluateExpression(addressText, false);
  }
  if (f == kFamilyDurnx) {
    if (address < 0x300000 || address > 0x3FFFFF) return ReportError(126, "not a valid config register address");
    State.LocationCounter = address;
    return pairedByte(configArea(), address & 0xF, EvaluateExpression(valueText, false), saved);
  }
  switch (f) {
    case kFamilyArlox: State.LocationCounter = 0x1FFE; break;
    case kFamilyBrinx:
      if (State.TwoConfigWords && address != 0x2007 && address != 0x2008)
        return ReportError(126, "not a valid config register address");
      State.LocationCounter = State.TwoConfigWords ? 2 * address : 0x400E;
      break;
    case kFamilyCadexNoMultiply: case kFamilyCadex: State.LocationCounter = 0x1FC00; break;
    default: break;  // the EEPROM data families have no configuration address
  }
  int32_t value = EvaluateExpression(valueText, false);
  placeFixedWords(configSectionName(address), saved, [&] { EmitWord(value); });
}

void placeIdlocs(const std::string& operands, int32_t saved) {
  uint8_t f = State.FamilyCode;
  if (f == kFamilyDurnx) {
    std::string addressText, valueText;
    splitAddress(operands, addressText, valueText);
    int32_t address = EvaluateExpression(addressText, false);
    if (address < 0x200000 || address > 0x200007) return ReportError(126, "not a valid ID location");
    State.LocationCounter = address;
    int32_t value = EvaluateExpression(valueText, false);
    if (!InRangeOrMask(value, 0, 255)) ReportMessage(304, HexWord(value));
    return pairedByte(idlocArea(), address & 0xF, value, saved);
  }
  int32_t value = EvaluateExpression(operands, false);
  if (!InRangeOrMask(value, 0, 0xFFFF)) ReportMessage(304, HexWord(value));
  if (f == kFamilyArlox) State.LocationCounter = 2 * State.LastRomAddr + 2;
  if (f == kFamilyBrinx) State.LocationCounter = 0x4000;
  placeFixedWords(".idlocs", saved, [&] {
    for (int shift = 12; shift >= 0; shift -= 4) EmitWord((value >> shift) & 0xF);
  });
}

}  // namespace

void DoConfig(const std::string&, const std::string& operands) {
  uint8_t f = State.FamilyCode;
  if (f == kNoFamily) return ReportError(131);
  bool cadex = f == kFamilyCadexNoMultiply || f == kFamilyCadex;
  if (cadex && !State.ObjectMode && inexactHexFormat()) return ReportError(133);
  int32_t saved = State.LocationCounter;
  placeConfig(operands, saved);
  finish(saved);
}

void DoIdlocs(const std::string&, const std::string& operands) {
  uint8_t f = State.FamilyCode;
  if (f == kNoFamily) return ReportError(131);
  if (f == kFamilyCadexNoMultiply || f == kFamilyCadex) return ReportError(123, "Not valid for this processor");
  int32_t saved = State.LocationCounter;
  placeIdlocs(operands, saved);
  finish(saved);
}

void EndConfigPass() {
  for (const PairedArea& area : {configArea(), idlocArea()}) {
    for (size_t i = 0; i < area.bytes.pending.size(); ++i) {
      if (!area.bytes.pending[i]) continue;
      // Pass 2 did not meet a byte pass 1 met: its word would be lost.
      ReportError(116, byteName(area, area.base + static_cast<int32_t>(i)));
      break;
    }
  }
}

}  // namespace ostrel

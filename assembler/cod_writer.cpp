#include "assembler/cod_writer.h"

#include "assembler/device_table.h"
#include "assembler/emit.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/state.h"

namespace ostrel {

bool PlacingConfigWords = false;

std::map<uint32_t, uint8_t>& ProgramImage() {
  static std::map<uint32_t, uint8_t> image;
  return image;
}

// The COD file itself is not written yet.
void OpenCodFile(const std::string&) { ProgramImage().clear(); }
void CloseCodFile() {}
void RemoveCodFile() {}
void OpenLineRefs() {}

void WriteImageByte(uint8_t b) {
  State.RefFlags &= static_cast<uint8_t>(~0x10);
  MarkUsed(State.LocationCounter);
  ProgramImage()[static_cast<uint32_t>(State.LocationCounter)] = b;
}

namespace {

// The device's area outside program memory (data EEPROM) that words may reach.
bool inSpecialArea(int32_t address) {
  if (State.LastEepromOffset == 0) return false;
  int32_t base = State.FamilyCode == 7 ? 0xF00000 : 0x2100;
  return address >= base && address <= base + State.LastEepromOffset;
}

void placeByte(uint8_t b) {
  if (!State.FirstPass) {
    if (State.ObjectMode)
      WriteRawByte(b);
    else
      WriteImageByte(b);
  }
  ++State.LocationCounter;
}

}  // namespace

void PlaceWord(int32_t w) {
  int mode = State.AddressUnit;  // 0 bytes only, 1 word-addressed, 2 byte-addressed
  int32_t address = mode == 1 ? State.LocationCounter / 2 : State.LocationCounter;
  if (!State.ObjectMode && address <= State.LastRomAddr) {
    CheckRomLocation(address);
    if (mode != 1) CheckRomLocation(address + 1);
  }
  if (address > State.LastRomAddr && !inSpecialArea(address) && !PlacingConfigWords) ReportWarning(220);
  if (!State.ObjectMode) {
    int format = GetHexFormat();
    if ((State.LocationCounter >= 0x10000 && (format == 2 || format == 9)) ||
        (State.LocationCounter >= 0x20000 && format != 1)) {
      ReportError(133);
      return;
    }
  }
  if (State.LocationCounter >= 0x20000 && State.FamilyCode != 7 && !PlacingConfigWords) {
    ReportError(117);
    State.LocationCounter = 0;
  }
  AddLineNumber();
  if (State.FamilyCode == 5) {
    placeByte(static_cast<uint8_t>(w & 0xFF));
    return;
  }
  bool highFirst = mode == 0;
  placeByte(static_cast<uint8_t>(highFirst ? (w >> 8) & 0xFF : w & 0xFF));
  placeByte(static_cast<uint8_t>(highFirst ? w & 0xFF : (w >> 8) & 0xFF));
}

}  // namespace ostrel

#pragma once
// The assembler's family codes: the asmFamily column of the device list,
// held in State.FamilyCode once a processor is selected.
#include <cstdint>

namespace ostrel {

enum FamilyCode : uint8_t {
  kNoFamily = 0,            // no processor selected yet
  kFamilyArlox = 1,         // 12-bit core
  kFamilyBrinx = 2,         // 14-bit core
  kFamilyCadexNoMultiply = 3,  // older 16-bit core without the multiplier
  kFamilyCadex = 4,         // older 16-bit core
  kFamilyEeprom8 = 5,       // serial-EEPROM image of 8-bit words
  kFamilyEeprom16 = 6,      // serial-EEPROM image of 16-bit words
  kFamilyDurnx = 7,         // enhanced 16-bit core
};

}  // namespace ostrel

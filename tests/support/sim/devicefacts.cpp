/*
 * Answers a device's access-RAM limit by expanding the device table into one switch case per
 * device, each returning that row's accessLimit column.
 */
#include "tests/support/sim/devicefacts.h"

#include <stdexcept>

namespace sim {

uint8_t accessRamLimit(ProcessorId id) {
  switch (id) {
#define DEVICE(id, name, typeCode, instSet, programLocations, dataLocations, gprStart, asmFamily, listed, \
               lastRomAddr, lastBank0Reg, ramBanks, lastEepromOffset, accessLimit, lfsrCaveat, twoConfigWords) \
  case id:                                                                                                   \
    return accessLimit;
#include "LanguageToolShared/devices.def"
#undef DEVICE
  }
  // An id with no row in the table throws.
  throw std::invalid_argument("no such device");
}

}  // namespace sim

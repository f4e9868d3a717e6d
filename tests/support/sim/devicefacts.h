#pragma once
// What the simulator needs to know of a device beyond the processor
// database's questions: the top of the access bank's RAM.
#include <cstdint>

#include "LanguageToolShared/mgproc.h"

namespace sim {

uint8_t accessRamLimit(ProcessorId id);

}  // namespace sim

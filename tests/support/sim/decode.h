#pragma once
// Instruction words of the enhanced core decoded once each: the database's
// decoder searches its table on every question, which a simulator asking
// millions of times cannot afford.
#include <cstdint>

#include "LanguageToolShared/mginst.h"

namespace sim {

struct Decoded {
  bool valid;      // an instruction of the family at all
  bool twoWords;   // CALL, GOTO, LFSR or MOVFF: a second word follows
  InstType type;
  uint16_t one, two, three;  // the operand fields, unsigned, as stored
};

const Decoded& decode(uint16_t word);

}  // namespace sim

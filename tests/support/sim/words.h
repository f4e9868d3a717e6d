#pragma once
// Instruction words of the enhanced core built with the instruction
// database's encoder, for tests that load a program by hand.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "LanguageToolShared/mginst.h"

namespace sim::words {

using Words = std::vector<uint16_t>;

constexpr uint16_t kToW = 0, kToF = 1;          // destination bit
constexpr uint16_t kAccess = 0, kBanked = 1;    // access bit

// One word of the type with its operands (as many as the type takes).
Words op(InstType type, uint16_t one = 0, uint16_t two = 0, uint16_t three = 0);
Words movff(uint16_t source, uint16_t destination);
Words call(uint32_t address, bool fast = false);
Words jump(uint32_t address);  // GOTO
Words lfsr(uint16_t fsr, uint16_t value);
Words program(std::initializer_list<Words> parts);

}  // namespace sim::words

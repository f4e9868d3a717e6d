#pragma once
// The target's 32-bit float: the IEEE single fields rearranged so that the
// exponent has the top byte to itself (bits 31-24) and the sign sits at bit 23
// above the 23 fraction bits. Values and precision are the IEEE ones.
#include <cstdint>

namespace sim {

uint32_t ieeeToTarget(uint32_t ieee);
uint32_t targetToIeee(uint32_t target);
float targetToFloat(uint32_t target);
uint32_t floatToTarget(float value);

}  // namespace sim

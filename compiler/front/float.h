#pragma once
// The target's 32-bit float: the IEEE single fields rearranged so that the
// exponent owns bits 31-24 and the sign sits at bit 23 above the fraction.
#include <cstdint>

// Moves the bits of an IEEE single-precision pattern into the target's
// layout. Nothing is rounded or limited: infinities and NaNs keep their bits.
uint32_t floatIEEE754toVLTN32(uint32_t ieee);

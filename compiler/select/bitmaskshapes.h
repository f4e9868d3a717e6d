#pragma once
// Shapes of the single-bit mask rules: x & m with one bit set in m, and a
// one-bit field, as one bit of one byte (in the access bank, any bank or
// the frame) that an if branches on with one bit test. The n forms name
// the same bit with the opposite sense.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// The byte the kid names, or addresses, and the bit the constant sets.
void shapeMask(Value result, Value byte, const pcodell_t* k);
// To the if's label when the bit is set (a mask) or clear (an n-mask).
void shapeBranchOnBit(Value result, Value mask, const pcodell_t* p);

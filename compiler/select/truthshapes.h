#pragma once
// Shapes that turn a condition into its truth value: 1 when it holds and 0
// when it fails, in W or in the destination of 2, 3 or 4 bytes that the
// consumer handed down to $$ (its low byte 0 or 1, every higher byte 0). A
// destination in any bank is selected once, where every path passes.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// Jumping code whose labels shapeLogicFresh handed down: the code, then the
// false label and 0, a branch over the true label and 1, and the store.
void shapeLogicValue(Value result, Value cond, const pcodell_t* p);
// A flag: the destination cleared and the carry rotated into its low byte
// (toggled first when the condition holds on C = 0), or Z tested by a
// literal branch over the two ways of setting the low byte.
void shapeFlagValue(Value result, Value cond, const pcodell_t* p);

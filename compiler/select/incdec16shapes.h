#pragma once
// Shapes of the 16-bit increment and decrement rules.
#include "compiler/select/value.h"

struct pcodell_t;

// The object changes by the node's step, up for an increment and down for
// a decrement; a post-operation wanted as a value copies the old value to
// the destination first, a pre-operation's value is the object itself or a
// copy of the new value. The object lies at an address, behind FSR0, in a
// frame slot (a step of 1) or in program memory behind TBLPTR.
void shapeStep16(const Value& self, const Value& object, const pcodell_t* p);
void shapeStepThroughFsr016(const Value& self, const Value& object, const pcodell_t* p);
void shapeStepFrame16(const Value& self, const Value& object, const pcodell_t* p);
void shapeStepRom16(const Value& self, const Value& object, const pcodell_t* p);

#pragma once
// Shapes of the 24- and 32-bit increment and decrement rules. A 24-bit
// object changes by the node's step, byte by byte from the lowest: bytes of
// the step that are 0 below its lowest non-zero byte are skipped, the first
// changed byte takes INCF or DECF for 1 and the literal otherwise, and every
// byte above it the literal with the carry or borrow. A 32-bit object
// always changes by 1, whatever the step, with W holding the 0 of the upper
// bytes once.
//
// A post-operation wanted as a value copies each byte of the old value to
// the destination before the byte changes; a pre-operation's value is the
// object itself, or a copy of each new byte.
#include "compiler/select/value.h"

struct pcodell_t;

// An object at an address, in the access bank or in any bank (one bank
// selection before its first byte).
void shapeStepLong(const Value& self, const Value& object, const pcodell_t* p);
// Through FSR0, which the object's code points at its low byte and which
// the step leaves past it; a 32-bit value wanted in a destination leaves
// FSR0 on the last byte.
void shapeStepLongThroughFsr0(const Value& self, const Value& object, const pcodell_t* p);
// In program memory through TBLPTR: each byte read into TABLAT, changed
// there and written back, TBLPTR past the object at 24 bits and on its last
// byte at 32. A 24-bit value wanted in TBLPTR itself waits in PRODL, PRODH
// and the byte FSR1 addresses until the last table write.
void shapeStepLongRom(const Value& self, const Value& object, const pcodell_t* p);

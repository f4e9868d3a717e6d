#pragma once
// Shapes of the float rules. The core has no float instructions: every
// operation is a call of the math library on its float arguments, A in
// AARGB2 to AARGB2+3 and B in BARGB2 to BARGB2+3, with the result in A; an
// increment or decrement adds or subtracts 1.0 through FPA32 or FPS32,
// whatever the node's step. The routines keep FSR0, FSR1, FSR2 and TBLPTR
// (FPD32 may move TBLPTR, which nothing here reads after it); B is free
// after the call.
#include "compiler/select/value.h"

struct pcodell_t;

// ++ and -- on a float at an address, in the frame or through FSR0: the
// object into A, 1.0 into B, the call, the new value back into the object.
// The new value is also the value in A; a post-operation wanted as a value
// copies the old one from the object to the destination before the new one
// is stored, through B when the destination is in A.
void shapeFloatStep(const Value& self, const Value& object, const pcodell_t* p);
// The same on a float in program memory through TBLPTR, by the back end's
// sequences.
void shapeFloatStepRom(const Value& self, const Value& object, const pcodell_t* p);
// x - y, x + y, x * y, x / y: the operand not already in A or B copied
// there, the call, and the result copied to the destination when one is
// wanted.
void shapeFloatOperation(const Value& self, const Value& x, const Value& y, const pcodell_t* p);

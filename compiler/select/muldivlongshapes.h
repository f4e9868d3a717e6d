#pragma once
// Shapes of the 24- and 32-bit multiplication, division and remainder
// rules: the math library on its argument registers (FXM2424U, FXM3232,
// FXD2424S/U, FXD3232S/U), a constant applied in place in the destination,
// and the short forms of a few constants. The leaves' code runs in the
// order arith16shapes.h gives.
#include "compiler/select/arithshapes.h"
#include "compiler/select/value.h"

struct pcodell_t;

// The operand already in the A or B argument registers stays; the other is
// copied into the other block, and the routine is called. The product's
// low bytes, the quotient or the remainder lie where the library leaves
// them; a signed remainder is negated when the divisor, whose top byte
// waits in TABLAT over the call, is negative.
void shapeMultiplyLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
void shapeDivideLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
void shapeRemainderLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// The destination holds the computed operand, which is multiplied,
// divided or reduced in place by the constant.
void shapeMultiplyConstantLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
void shapeDivideConstantLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
void shapeRemainderConstantLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// -1 times a 32-bit variable: the variable copied to the destination and
// negated there.
void shapeNegate32(const Value& self, const Value& x, const pcodell_t* p);
// A 32-bit value in the destination times 256: its bytes moved up one.
void shapeTimes256(const Value& self, const Value& x, const pcodell_t* p);
// An unsigned 32-bit variable over 256: its upper three bytes into the
// destination's lower three, the top byte cleared.
void shapeOver256(const Value& self, const Value& x, const pcodell_t* p);
// Before the kid is reduced: the math library's argument block as its
// destination, so that its code computes the argument in place.
void shapeMathRegister(Value kid, MathBlock block);
// A 32-bit argument computed into one block and a general constant loaded
// into the other, then the library's product, quotient or remainder; a
// signed remainder is negated when the constant divisor is negative.
void shapeLibraryConstant32(const Value& self, const Value& x, const Value& y, const pcodell_t* p);

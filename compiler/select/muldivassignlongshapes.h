#pragma once
// Shapes of the 24- and 32-bit x *= y, x /= y and x %= y (signed and
// unsigned operators): the object and the operand go to the math library's
// registers, FXM2424U, FXM3232 or the division routine runs, and the low
// bytes of the product, the quotient or the remainder go back into the
// object, which lies in the access bank, any bank, behind FSR0 or in
// program memory behind TBLPTR. A pointer to the object is back on its
// first byte afterwards. The leaves' code runs in the order of
// assign8common.h. The left side says what the value of the assignment is:
// the object itself, the library's register that holds the whole product,
// the quotient or the remainder, or a copy of the remainder in the
// destination that the consumer hands down (an rv result of x %= c).
#include "compiler/select/value.h"

struct pcodell_t;

// x *= y, x /= y, x %= y; a constant (its 32-bit word) by a clear, shifts,
// a negation, a mask or a store into the library's registers where it
// allows them, nothing where it changes nothing.
void shapeMultiplyLongA(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
void shapeDivideLongA(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
void shapeRemainderLongA(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
// Signed long x *= -1 on an object in any bank: the negation in place after
// one bank selection.
void shapeNegateInBank32(const Value& self, const Value& target);
// Unsigned long x *= 256 on an object in any bank: each byte moves up one
// place and the lowest is cleared.
void shapeByteUpInBank32(const Value& self, const Value& target);
// Long x /= 256 on an object in any bank: unsigned, each byte moves down
// one place and the highest is cleared; signed, through the library, which
// rounds toward zero as C does.
void shapeDivideBy256InBank32(const Value& self, const Value& target, const pcodell_t* p);

#pragma once
// Shapes of the 8-bit x /= y (I_DIV8AS signed, I_DIV8AU unsigned): the
// math library's FXD0808S or FXD0808U on the byte where it lies, a signed
// division by 1 or -1 in place, and an unsigned division by a power of two
// as a right shift in place. The constant node of a pattern is k, taken as
// an unsigned byte.
#include "compiler/select/value.h"

struct pcodell_t;

// x /= y through the library: x into AARGB0, y into BARGB0 unless it is
// there (barg8), the call, the quotient back into x; it stays in AARGB0.
void shapeDivide8A(const Value& self, const Value& target, const Value& divisor, const pcodell_t* p);

// A bit field behind FSR0 or TBLPTR /= y: the field into AARGB0 (sign-
// extended for a signed field), y into BARGB0, the call, the quotient cut
// to the field's width and merged back; W holds the new value.
void shapeFieldDivide8(const Value& self, const Value& field, const Value& divisor, const pcodell_t* p);

// Signed x /= 1 (nothing) and x /= -1 (NEGF in place).
void shapeDivideBySignedUnit8(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

// Unsigned x /= 2^n: x shifted right by n in place. A frame slot at an
// offset is shifted in INDF1 (the shift takes W) and copied back; a byte
// in program memory is read into TABLAT and written back.
void shapeShiftRight8A(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

#pragma once
// Shapes of the 8-bit x *= y (I_MUL8AS, I_MUL8AU), x /= y (I_DIV8AS,
// I_DIV8AU) and x %= y (I_MOD8AS, I_MOD8AU). A product is the hardware
// multiplier's low byte, the same for either signedness, or a left shift in
// place for a factor of 2^n or -2^n. Quotients and remainders come from the
// math library's FXD0808S or FXD0808U on the byte where it lies, but for
// the divisors that a pass-through, a negation, a clear, a mask or a right
// shift serve. The constant node of a pattern is k, taken as an unsigned
// byte.
#include "compiler/select/value.h"

struct pcodell_t;

// x *= y: y into W, MULWF on the byte, PRODL back into it. A frame slot
// at an offset is copied into INDF1 first, as its offset and y cannot share
// W, and PRODL goes back after the offset is loaded again; a byte in
// program memory is multiplied in TABLAT and written back.
void shapeMultiply8A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);

// A bit field behind FSR0 or TBLPTR *= y: the field into W (sign-extended
// for a signed field), MULWF on y, PRODL cut to the field's width and
// merged back; W holds the new value.
void shapeFieldMultiply8(const Value& self, const Value& field, const Value& operand, const pcodell_t* p);

// x *= 2^n, or with `negate` x *= -2^n (NEGF first): x shifted left by n in
// place. A frame slot at an offset is updated in INDF1 (the shift may take
// W) and copied back; a byte in program memory in TABLAT.
void shapeMultiplyByPowerOfTwo8A(const Value& self, const Value& target, const pcodell_t* k, bool negate,
                                 const pcodell_t* p);

// x /= y through the library: x into AARGB0, y into BARGB0 unless it is
// there (barg8), the call, the quotient back into x; it stays in AARGB0.
void shapeDivide8A(const Value& self, const Value& target, const Value& divisor, const pcodell_t* p);

// A bit field behind FSR0 or TBLPTR /= y: the field into AARGB0 (sign-
// extended for a signed field), y into BARGB0, the call, the quotient cut
// to the field's width and merged back; W holds the new value.
void shapeFieldDivide8(const Value& self, const Value& field, const Value& divisor, const pcodell_t* p);

// x %= y through the library: as x /= y, the remainder in REMB0 going back
// into x, and for a signed x negated when y is negative, tested where y
// lies after the call (in TABLAT, copied before the call, for a y already
// in BARGB0).
void shapeRemainder8A(const Value& self, const Value& target, const Value& divisor, const pcodell_t* p);

// A bit field behind FSR0 or TBLPTR %= y: as its /= y, the remainder in
// REMB0 (its sign fixed by y's for a signed operator) cut to the field's
// width and merged back through REMB0 and the byte after it.
void shapeFieldRemainder8(const Value& self, const Value& field, const Value& divisor, const pcodell_t* p);

// Signed x %= k through the library: k into BARGB0, the remainder negated
// for a negative k.
void shapeRemainderByConstant8A(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

// x %= 1, and signed x %= -1: x cleared in place (program memory written
// without a read); the value is the constant 0.
void shapeClearRemainder8(const Value& self, const Value& target, const pcodell_t* p);

// Unsigned x %= 2^n, n of 1 to 7: x ANDed with 2^n - 1 in place. A frame
// slot at an offset is ANDed in INDF1, as W carries the mask.
void shapeRemainderByPowerOfTwo8A(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

// Signed x /= 1 (nothing) and x /= -1 (NEGF in place).
void shapeDivideBySignedUnit8(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

// Unsigned x /= 2^n: x shifted right by n in place. A frame slot at an
// offset is shifted in INDF1 (the shift takes W) and copied back; a byte
// in program memory is read into TABLAT and written back.
void shapeShiftRight8A(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

#pragma once
// Shapes of the 16-bit compound assignments: x += y, x &= y, x |= y,
// x ^= y (I_cop16A, the operation in the node's cop), x -= y (I_SUB16A),
// and x *= y, x /= y, x %= y (signed and unsigned operators). The object is
// updated where it lies, in the access bank, any bank, behind FSR0 or in
// program memory behind TBLPTR; a pointer to the object ends on its low
// byte, a pointer to the operand two bytes past it. The leaves' code runs
// in the order of assign8common.h. The left side says what the value of
// the assignment is afterwards: the object itself, or the math library's
// register that holds the whole product, the quotient or the remainder.
#include "compiler/select/value.h"

struct pcodell_t;

// x op= y and x -= y byte by byte, the high byte taking the low byte's
// carry or borrow; a constant (its low 16 bits) by its bytes, nothing where
// it changes nothing.
void shapeUpdate16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
// x op= y, x in the access bank, y in the frame: its bytes through PLUSW2,
// or at the frame base stepped over with FSR2 and back.
void shapeFrameOperand16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
// x op= w, x the frame object at offset 0, w the byte in W zero-extended:
// the high byte takes the carry, is cleared, or stays.
void shapeByteAtFrameBase16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);

// x *= y, x /= y, x %= y through FXM1616U, FXD1616S or FXD1616U, the
// operand in the library's registers or copied there; a signed remainder
// takes the dividend's sign. A constant (its low 16 bits) by shifts, masks,
// a negation, the hardware multiplier or a store where it allows them.
void shapeMultiply16A(const Value& self, const Value& target, const Value& operand);
void shapeDivide16A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
void shapeRemainder16A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
// x *= 2 or x *= 4 on an object in any bank: one or two shifts in place.
void shapeShiftLeftInBank16(const Value& self, const Value& target, const pcodell_t* k);
// Unsigned x /= 256 on an object in any bank: the high byte moves down and
// is cleared.
void shapeHighByteDown16(const Value& self, const Value& target);

#pragma once
// Shapes of the 16-bit multiplication, division and remainder rules: the
// math library on the argument registers (FXM1616S/U, FXD1616S/U), three
// hardware products, a constant applied in place in the destination, and
// the short forms of a few constants. The leaves' code runs in the order
// arith16shapes.h gives.
#include "compiler/select/value.h"

struct pcodell_t;

// The math library's multiplication or division of two 16-bit operands
// (signed or unsigned by the operator): the one already in the A or B
// argument registers stays, the other is copied into the other pair, and
// the routine is called; a quotient wanted in a destination is copied
// there.
void shapeCallOnPair16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// The signed remainder through the library, negated when the divisor is
// negative (its sign tested where it lies, or kept in TABLAT).
void shapeSignedRemainder16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// x * y of two variables, from three hardware products.
void shapeMultiply16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// The destination that the consumer names, handed down to a dividend; a
// quotient or remainder depends on every bit of it, which a pointer
// register does not keep (FSR0H holds four bits), so a dividend whose
// consumer names FSR0 lies in a temporary instead.
void shapeHandDownDividend(Value kid, Value from);
// The destination holds x, which is multiplied, divided or reduced in
// place by the constant; a dividend kept elsewhere is divided where it lies
// and the result moved into the destination.
void shapeMultiplyConstant16(const Value& self, const Value& x, const Value& c, const pcodell_t* p);
void shapeDivideConstant16(const Value& self, const Value& x, const Value& c, const pcodell_t* p);
void shapeRemainderConstant16(const Value& self, const Value& x, const Value& c, const pcodell_t* p);
// -x in the destination: in place, or copied there from a frame slot first.
void shapeNegate16(const Value& self, const Value& x, const pcodell_t* p);
// x * 2 or x * 4 in place: one or two shifts left.
void shapeShiftLeft16(const Value& self, const Value& x, const pcodell_t* k, const pcodell_t* p);
// A widened byte times 2 into the destination.
void shapeDoubleWidened16(const Value& self, const Value& b, const pcodell_t* p);
// A widened byte in W times a constant below 256, into PRODH:PRODL.
void shapeMultiplyLiteral16(const Value& self, const Value& w, const pcodell_t* k, const pcodell_t* p);
// A widened byte in W divided by 2 into the destination.
void shapeHalveWidened16(const Value& self, const Value& w, const pcodell_t* p);
// An unsigned value divided by 256 and narrowed to a byte: its high byte,
// where it lies.
void shapeHighByte16(const Value& self, const Value& x);

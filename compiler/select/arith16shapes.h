#pragma once
// Shapes of the 16-bit addition, logic and subtraction rules. A 16-bit
// value lies low byte first; every operation works from the low byte up,
// passing the carry or the borrow. The operation of an I_cop16 node (B_ADD,
// B_AND, B_OR, B_XOR) is the node's cop, that of a low byte taken by
// I_C16TO8 its kid's.
//
// The leaves' code runs ahead of a shape's own in one order: a constant's
// first, then values in memory, then a value that FSR0, TBLPTR or FSR2
// reaches or that fixed registers hold, and a value in W (or in W and the
// carry) last, so that nothing runs between the code that sets a register
// and its use.
//
// A destination ($$ of an rv16ram8 or rv16ram16 left side) is the
// location the consumer handed down. A shape that still reads through FSR0
// or TBLPTR when the destination is that very pointer keeps the result
// elsewhere (INDF1, TABLAT or PRODL) and writes the pointer last.
#include "compiler/select/value.h"

struct pcodell_t;

// x op y into the destination, or its low byte into W (a wreg left side):
// both in memory at an address or in fixed registers, or one read through
// FSR0 (the other is then the one loaded into W).
void shapeCopMemory16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// x op y with one operand in program memory at TBLPTR, read with TBLRD*+.
void shapeCopTable16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// x op y with one operand in a frame slot; in place when the other is the
// destination.
void shapeCopFrame16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// The low byte of x op k into W; x AND 255 is x's low byte.
void shapeCopLowLiteral16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);

// Two widened bytes into W: a sum's high byte in the carry, a logic
// result's zero.
void shapeCopWidened16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// A frame slot at an offset op a widened byte in W, into the destination.
void shapeCopFrameWZero16(const Value& self, const Value& m, const Value& w, const pcodell_t* p);
// m + a 9-bit value in W and the carry, into the destination.
void shapeAddWCarry16(const Value& self, const Value& x, const Value& y);
// m + a widened byte in W, into the destination. How the high byte is
// formed: through W, the bank of m or of m+1 selected for it, or in the
// destination cleared first.
enum class ZeroHigh { ThroughW, ThroughWHighBank, InDestination };
void shapeAddWZero16(const Value& self, const Value& x, const Value& y, ZeroHigh high);
// m AND, OR or XOR a 9-bit value in W and the carry, into the destination.
void shapeCopWCarry16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// m AND, OR or XOR a widened byte in W, into the destination.
void shapeCopWZero16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// m op a general constant, into the destination (in place when m is it).
void shapeCopConstant16(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// A general constant + a widened byte in W, into the destination.
void shapeAddConstantWZero16(const Value& self, const Value& c, const Value& w, const pcodell_t* p);

// x - y into the destination.
void shapeSub16(const Value& self, const Value& x, const Value& y);
// The destination holds the computed operand: minus a general constant, or
// a general constant minus it.
void shapeSubInPlace16(const Value& self, const Value& x, const Value& y);
// The destination holds the computed operand, which goes down by 1.
void shapeDecrementInPlace16(const Value& self, const Value& x);

#pragma once
// Shapes of the 24- and 32-bit addition, logic and subtraction rules. A
// value of 3 or 4 bytes lies low byte first; the back end's long sequences
// work from the low byte up, passing the carry or the borrow. The operation
// of an I_cop24 or I_cop32 node (B_ADD, B_AND, B_OR, B_XOR) is the node's
// cop.
//
// The leaves' code runs ahead of a shape's own in the order arith16shapes.h
// gives: a constant's first, a value in the math library's registers or
// read through FSR0 or TBLPTR last, so that nothing runs between the code
// that sets a register and its use.
//
// A destination ($$ of an rv24ram8 .. rv32ram16 left side) is the location
// the consumer handed down. TBLPTRL as the destination of a 24-bit value is
// written only after the last read through TBLPTR.
#include "compiler/select/value.h"

struct pcodell_t;

// x op y and x - y into the destination: both in memory at an address or
// in the math library's registers, or one through FSR0 or in program
// memory. Beside a value in the library's registers on the left, a
// variable on the right is reached after a bank selection of its own
// address, also in the access bank.
void shapeCopLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
void shapeSubLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// The destination holds the computed operand, and the constant is applied
// to it in place byte by byte, with the shortest instruction for each.
void shapeCopLongConstant(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
void shapeSubLongConstant(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// A 32-bit temporary op the other operand, in place; the temporary is the
// value.
void shapeCopIntoTemporary32(const Value& self, const Value& x, const Value& y, const pcodell_t* p);
// The low byte of x AND k, k's low byte 0xFF: x's low byte into W.
void shapeLowByteOfMask32(const Value& self, const Value& x, const pcodell_t* p);
// A 32-bit value in program memory op a constant into the destination,
// every byte read, combined and stored; TBLPTR ends on the last byte.
void shapeCopTableConstant32(const Value& self, const Value& x, const Value& k, const pcodell_t* p);

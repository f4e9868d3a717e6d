#pragma once
// Shapes of the 24- and 32-bit x += y, x &= y, x |= y, x ^= y (I_cop24A,
// I_cop32A, the operation in the node's cop) and x -= y (I_SUB24A,
// I_SUB32A): the object updated where it lies, in the access bank, any
// bank, behind FSR0 or in program memory behind TBLPTR, byte by byte from
// the lowest. The leaves' code runs in the order of assign8common.h.
//
// A pointer to the object or to the operand ends past the bytes the update
// touched, so the value of the assignment is the object itself where it
// lies statically, or a copy of every new byte in the destination that the
// consumer hands down (an rv result).
#include "compiler/select/value.h"

struct pcodell_t;

// x op= y and x -= y; a constant by its bytes (its 32-bit word), nothing
// for the bytes it leaves as they are.
void shapeUpdateLong(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
// x op= (unsigned long)y, x a long in any bank and y an unsigned int or
// char in any bank: y's bytes, then zeros through the carry.
void shapeWidenedOperand32(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);
// The statement x op= y, x the long at the frame base, y in the access
// bank: FSR2 steps over x's bytes and back.
void shapeAtFrameBase32(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);

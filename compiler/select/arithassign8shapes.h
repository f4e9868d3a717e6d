#pragma once
// Shapes of the 8-bit x += y, x &= y, x |= y, x ^= y (I_cop8A, the
// operation in the node's cop) and x -= y (I_SUB8A): the byte updated
// where it lies, in the access bank, any bank, the frame, behind FSR0 or
// in program memory behind TBLPTR. The left side says what the value of
// the assignment is afterwards: the object itself, W (wreg_Z: W and the
// flags from the operation), TABLAT, or a constant the compiler knows.
// The constant node of a pattern is k, taken as an unsigned byte.
#include "compiler/select/value.h"

struct pcodell_t;

// x op= y with y in W or loaded into W: the operation on the byte in place,
// or into W and MOVWF back for a wreg_Z result. Subtraction is SUBWF
// (x - W); a frame slot at an offset is updated in INDF1 and copied back.
void shapeUpdate8(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);

// x op= k for the constants that take one instruction or none: BSF, SETF,
// INCF, DECF, BTG, COMF, BCF, CLRF, or nothing where k leaves x as it is
// (x -= k as x += -k). In program memory a TABLAT result reads the byte
// even when nothing changes it, and a result that is 0 or 0xFF whatever x
// was writes it without reading. An icnst result is that known value.
void shapeUpdateByConstant8(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

// x &= k or x |= k on a frame slot bit by bit: the slot's offset in W,
// then BCF PLUSW2 on every bit k clears, or BSF on every bit it sets.
void shapeFrameBits8(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

// A one-bit field op= k: only k's low bit matters. The bank selection or
// the frame offset's load comes first even where nothing changes the bit.
// Subtracting toggles the bit for an odd k, as adding does. A field result
// names the field where it lies.
void shapeFieldOne8(const Value& self, const Value& field, const pcodell_t* k, const pcodell_t* p);

// A bit field behind FSR0 or TBLPTR op= y, y in memory: the field read into
// W, the operation with y (W - y for a subtraction), the new value cut to
// the field's width through PRODL and PRODH and merged back into its byte;
// W holds the new value, sign-extended for a signed field.
void shapeFieldUpdate8(const Value& self, const Value& field, const Value& operand, const pcodell_t* p);

#pragma once
// Shapes of the 8-bit and float compares. Each leaves a flag condition and
// branches nowhere outside its own sequence; the relation is the node's
// operator. Unsigned < and > leave bncarry: C = 0 exactly when the
// relation holds, from the borrow of a subtraction. Equality leaves bzero:
// Z = 1 exactly when the subtraction gives 0. The float compares call the
// math library, whose routine returns W = 1 when its relation holds
// between the A and B arguments; XORLW 1 turns that into bzero.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// x OP w for x a byte at its place and w in W, x's code first and W's
// last: x - w by SUBWF for < and ==; w - x by SUBFWB after BSF C for >. A
// frame slot past offset 0 needs W for its offset, so W waits in PRODL;
// for == the slot's byte then comes into W and PRODL is subtracted, for an
// ordered relation the slot's byte is copied to PRODH and subtracted from.
void shapeSubtract(Value result, Value x, Value w, const pcodell_t* p);
// w OP c for w in W and c a general constant, c's code first: SUBLW c
// leaves c - w, whose borrow says w > c and whose zero says w == c.
void shapeSubtractFromConstant(Value result, Value w, Value c, const pcodell_t* p);
// Signed x < w or x > w, x a byte in data memory: w is kept at INDF1 and
// the XOR of the two bytes says whether their signs differ. If they do, C
// becomes the sign of w (for <) or of x (for >); if not, the unsigned
// subtraction decides. Either way bncarry.
void shapeSignedCompare(Value result, Value x, Value w, const pcodell_t* p);
// x < 0 for a signed byte: its bit 7, as C by RLCF for a bcarry left side,
// as Z of ANDWF with 0x80 for a bnzero one.
void shapeBelowZero(Value result, Value x);
// x == 1: one DECF of x into W, which leaves Z set exactly when x is 1; the
// constant is not loaded.
void shapeEqualsOne(Value result, Value x);

// a OP b for floats: a's code, b's code (which leaves b in the B argument),
// a's four bytes copied into the A argument, the routine, XORLW 1.
void shapeFloatCompare(Value result, Value a, Value b, sym_t* routine, const pcodell_t* p);
// A float tested against 0.0: 0.0 into the B argument, the value into the A
// argument unless it is there, the equality routine, XORLW 1: Z clear
// exactly when the value is not 0.
void shapeFloatTest(Value result, Value x, const pcodell_t* p);

#pragma once
// Shapes of the tests against zero: a test holds when its value is not 0,
// and every shape here leaves that as bnzero, Z clear exactly when the
// value is not 0.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// W = the OR of the value's bytes: MOVF of byte 0, IORWF of the others. A
// variable in any bank is selected once; a value of two bytes behind FSR0
// is walked up and back, so FSR0 ends where it started; a value in program
// memory is read with TBLRD*+ and its last byte with TBLRD*, so TBLPTR ends
// on the last byte. A value in W is tested by IORLW 0.
void shapeTestBytes(Value result, Value x);
// One more operand of an OR chain in W: the byte of the object whose address
// leaf is `object`, IORed into W after the selection of its bank.
void shapeOrChainNext(Value result, Value chain, const pcodell_t* object);
// A test of a 16-bit AND with the constant k, one byte of which is 0: only
// byte `byte` of the value can make the AND non-zero, so that byte is
// loaded into W and ANDed with k's byte. The value is the AND's other
// operand, on either side of it.
void shapeMaskedTest(Value result, Value x, const pcodell_t* k, int32_t byte);

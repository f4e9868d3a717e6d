#pragma once
// Shapes of the float compound assignments x += y (I_copFA, always an
// addition, whatever its cop), x -= y (I_SUBFA), x *= y (I_MULFA) and
// x /= y (I_DIVFA): x's four bytes into the math library's first float
// argument, y into the second, the routine (FPA32, FPS32, FPM32, FPD32),
// and the result back into x. The constant node of a pattern is k.
//
// x in data memory is copied by MOVFF both ways. Behind FSR0 it is read
// upward (POSTINC0, INDF0 on the last byte) and written downward (POSTDEC0,
// INDF0 on byte 0), and in program memory read upward with TBLRD*+ and
// written downward with TBLWT*-, so that the pointer ends on byte 0 again.
// FPD32 may change TBLPTR: around it TBLPTR waits on the software stack.
#include "compiler/select/value.h"

struct pcodell_t;

// x op= y, y in the second argument already (bargF) or a float variable of
// data memory.
void shapeFloatUpdate(const Value& self, const Value& target, const Value& operand, const pcodell_t* p);

// x op= k: k's bytes into the second argument by MOVLW and MOVWF, a MOVLW
// left out where the byte equals the one before.
void shapeFloatUpdateByConstant(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p);

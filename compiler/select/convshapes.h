#pragma once
// Shapes of the widening conversions and of the conversions to and from
// floating point. A widening leaves the operand's bytes at the destination
// d that the consumer handed $$ and fills the bytes up to $$'s width; a
// destination in any bank gets one bank selection first.
#include "compiler/back/gendurn.h"  // the math library's routines
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// The new high bytes cleared; the operand was computed into d.
void shapeZeroExtend(Value result, Value leaf);
// The sign of the operand copied into the new bytes. A byte in W is stored
// into d first and W is left holding its sign bit alone; otherwise the
// operand was computed into d.
void shapeSignExtend(Value result, Value leaf, const pcodell_t* p);
// A math-library routine over the A registers; the location words stay.
void shapeLibraryCall(Value result, Value leaf, sym_t* routine, const pcodell_t* p);

#pragma once
// Shapes of the widening conversions and of the conversions to and from
// floating point. A widening leaves the operand's `from` bytes at the
// destination d ($$'s LOC.sym + LOC.offset) and fills bytes from..to-1;
// access is ACCESS for an access-bank destination, BANKED for any bank
// (one bank selection first).
#include "compiler/select/selector.h"

// The new high bytes cleared.
void shapeZeroExtend(attrib_t& result, const attrib_t& leaf, int32_t from, int32_t to, int32_t access,
                     const pcodell_t* p);
// A signed byte in W stored into d and its sign copied into the new bytes;
// W is left holding the sign bit alone.
void shapeSignExtendW(attrib_t& result, const attrib_t& leaf, int32_t to, int32_t access, const pcodell_t* p);
// The sign of the operand already at d copied into the new bytes.
void shapeSignExtend(attrib_t& result, const attrib_t& leaf, int32_t from, int32_t to, int32_t access,
                     const pcodell_t* p);
// A math-library routine over the A registers; the location words stay.
void shapeLibraryCall(attrib_t& result, const attrib_t& leaf, sym_t* routine, const pcodell_t* p);

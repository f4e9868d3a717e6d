#pragma once
// Shapes of the 24- and 32-bit shifts and complement: a << n and a >> n
// into a destination the consumer hands down, a <<= n and a >>= n where a
// lies (a static, the value at FSR0, in program memory at TBLPTR, the frame
// slot at FSR2), ~a. The byte count comes from the value's width, so one
// shape serves both widths. A value lies low byte first; a right shift is
// logical whatever the operand's signedness. Counts are taken whole: 0
// leaves the value, the width and more give 0.
#include "compiler/select/shift8shapes.h"
#include "compiler/select/value.h"

struct pcodell_t;

// The destination = x shifted by the count (in W, a byte variable or a
// frame slot): x copied there, then a loop that a count of 0 skips.
void shapeShiftLongInto(const Value& self, const Value& x, const Value& count, Shift dir, const pcodell_t* p);

// x shifted where it lies by the count (in W, a byte variable, a frame slot
// or a constant that is a value). A static's node names it afterwards; a
// pointer is left on byte 0.
void shapeShiftLongInPlace(const Value& self, const Value& object, const Value& count, Shift dir,
                           const pcodell_t* p);

// The frame slot at FSR2, three bytes, shifted left by 8: each byte moved
// up through W and PRODL+1, byte 0 cleared, FSR2 back on byte 0.
void shapeShiftFrameLeftByEight24(const Value& self, const Value& object, const pcodell_t* p);

// ~x in the destination, which x was computed into.
void shapeComplementLong(const Value& self, const Value& x, const pcodell_t* p);

// The destination = x >> 8k, k whole bytes: the upper bytes moved down by
// MOVFF, the bytes above them cleared through the destination's bank
// (selected, then banked access) wherever it lies.
void shapeMoveBytesDownLong(const Value& self, const Value& x, const pcodell_t* k, const pcodell_t* p);

// x >>= 8 where x lies, a static: its bytes moved down, the top one
// cleared; the node names x afterwards.
void shapeMoveBytesDownInPlaceLong(const Value& self, const Value& object, const pcodell_t* p);

// The destination = ~x, x a static or in program memory, byte by byte
// through W.
void shapeComplementIntoLong(const Value& self, const Value& x, const pcodell_t* p);

#pragma once
// Shapes of the 16-bit left shifts: a << n into a destination the consumer
// hands down ($$ of an rv16ram8 or rv16ram16 left side), and a <<= n where
// a lies. A value lies low byte first. A constant count is open-coded where
// it is short (1 to 3 by rotate pairs, 8 to 10 by a byte move, 11 to 15 by
// the new high byte built in W, 16 by clearing); any other count runs a loop
// that rotates both bytes once per pass and counts W down. Counts are taken
// whole: 0 leaves the value, 16 and more give 0.
#include "compiler/select/value.h"

struct pcodell_t;

// The destination = x << the count in W: x copied there, then the loop,
// skipped for a count of 0.
void shapeShiftWordByW16(const Value& self, const Value& x, const Value& count, const pcodell_t* p);

// The destination = 1 << the count in W: cleared, bit 0 set, then the loop.
void shapeShiftOneByW16(const Value& self, const Value& w, const pcodell_t* p);

// The destination = x << the constant k. In place (x computed into the
// destination), or read from x where it lies for the counts that read only
// its low byte.
void shapeShiftWordByConstant16(const Value& self, const Value& x, const pcodell_t* k, const pcodell_t* p);

// The destination = x << 16, that is 0, written through its bank (BANKSEL
// and the banked access) wherever it lies; x is not read.
void shapeClearWordBanked16(const Value& self, const Value& x, const pcodell_t* p);

// The destination, which x was computed into, shifted by a constant that
// is a value (an icnst) rather than a literal: 0 emits nothing.
void shapeShiftWordByIcnst16(const Value& self, const Value& x, const Value& count, const pcodell_t* p);

// The destination = a byte in W, zero-extended, shifted by 8 or 12 (the
// low byte of the constant k).
void shapeShiftByteInW16(const Value& self, const Value& w, const pcodell_t* k, const pcodell_t* p);

// a <<= n where a lies (a static, the frame slot at FSR2, the value at FSR0
// or in program memory at TBLPTR), n in W, in a byte variable or frame
// slot, or a constant (icnst). A static's node names it afterwards.
void shapeShiftWordInPlace16(const Value& self, const Value& object, const Value& count, const pcodell_t* p);

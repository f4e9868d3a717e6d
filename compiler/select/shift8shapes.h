#pragma once
// Shapes of the 8-bit shifts, x << n and x >> n into W or PRODL, and of the
// compound shifts x <<= n and x >>= n in place. Every right shift of a byte
// is logical, whatever the operand's signedness: zeros enter at the top.
// Counts are taken whole, as unsigned bytes: 0 leaves the value as it is,
// 8 and more give 0 (C shifts the promoted value and cuts it back to eight
// bits). Only a bit field's value is widened by its sign, before and after
// its shift.
//
// Scratch storage of the sequences: W, PRODL and PRODH, TABLAT, and INDF1,
// the first free byte above the software stack (written without moving
// FSR1).
#include "compiler/select/value.h"

struct pcodell_t;

enum class Shift { Left, Right };

// W = value shifted by a count held anywhere: the count is copied to INDF1
// (from a variable, FSR0 or the frame base), read into TABLAT (program
// memory) or counted down where it lies (an access-bank register); then a
// loop shifts W once per count. A count in W beside a value in W waits in
// a temporary of the node's; beside a value in memory, the value is
// shifted in INDF1 by W and read back; a frame slot's count beside a value
// in W is read into W while the value waits in PRODL.
void shapeShiftByCount8(const Value& self, const Value& value, const Value& count, Shift dir, const pcodell_t* p);

// PRODL = W << count (the icnst's low byte): one MULLW by 2^count.
void shapeShiftWToProdl8(const Value& self, const Value& w, const Value& count, const pcodell_t* p);

// W = x shifted by the constant k, whose own short sequence reads x where
// it lies: left 1 and 4, right 1, 2, 3, 4 and 7. Z is set from W.
void shapeShiftByConstant8(const Value& self, const Value& x, const pcodell_t* k, Shift dir, const pcodell_t* p);

// W = x >> k for k of 4 and 5, masked before the nibble swap: x into W
// (unless there), ANDLW, SWAPF WREG, and one RRNCF for 5.
void shapeShiftRightMasked8(const Value& self, const Value& x, const pcodell_t* k, const pcodell_t* p);

// The object shifted in place by the constant k; a frame slot at an offset
// goes through PRODL and back, a program-memory byte through TABLAT (TBLRD*
// before, TBLWT* after). A count of 0 emits nothing. The node names the
// object.
void shapeShiftInPlaceByConstant8(const Value& self, const Value& object, const pcodell_t* k, Shift dir,
                                  const pcodell_t* p);

// The frame slot at an offset shifted by its own short sequences: left by
// 2 through the multiplier, right by 3 in the slot, right by 4 through W
// and PRODL.
void shapeShiftSlotByConstant8(const Value& self, const Value& object, const pcodell_t* k, Shift dir,
                               const pcodell_t* p);

// The object shifted in place by a count in W, or by one loaded into W
// from where it lies; the loop counts W down to 0.
void shapeShiftInPlaceByCount8(const Value& self, const Value& object, const Value& count, Shift dir,
                               const pcodell_t* p);

// A one-bit field of a byte in any bank shifted by the constant k: any
// count but 0 clears it, except that a signed field (0 or -1) shifted right
// stays as it is.
void shapeShiftOneBitField8(const Value& self, const Value& field, const pcodell_t* k, Shift dir,
                            const pcodell_t* p);

// A bit field of the byte at FSR0 or in program memory at TBLPTR shifted in
// place by a count in a variable; W = the field's new value (sign-extended
// for a signed field).
void shapeShiftBitField8(const Value& self, const Value& field, const Value& count, Shift dir, const pcodell_t* p);

#pragma once
// Shapes of the 24-bit, 32-bit and aggregate assignments: n bytes moved one
// by one, byte 0 first, from the source's place to the destination's.
// There is no loop in the emitted code; it grows with n. A static source
// or destination is reached by MOVFF without a bank selection; a frame
// slot through PLUSW2 (INDF2 at offset 0); the object FSR0 addresses
// through POSTINC0 and program memory at TBLPTR through TBLRD*+ and TBLWT*+,
// which leave the pointer past the value; the slot at offset 0 by walking
// FSR2 up and back.
#include <cstdint>

#include "compiler/select/bytestoreshapes.h"

// dest = source, as many bytes as the source has, or the destination for
// a constant; a constant into an address leaf's object gives the count,
// bytes. The lists join destination first, except for a constant source
// or a destination reached through FSR0 or TBLPTR, whose source's code
// comes first.
void shapeMoveValue(Value result, Value dest, StoreSource source, const pcodell_t* p);
void shapeMoveValue(Value result, Value dest, StoreSource source, uint32_t bytes, const pcodell_t* p);
// The same for an aggregate, whose count is the source's size, else the
// destination's, else the assignment's; a location the left side names also
// gets the count as its size. A structure copied through FSR0 into a frame
// slot moves FSR2 onto the slot and walks it.
void shapeMoveAggregate(Value result, Value dest, StoreSource source, const pcodell_t* p);

// Pass 1 of an aggregate computed into a temporary, which the source's
// record then names: as many bytes as the destination has, or the
// assignment stores.
void shapeAggregateTemporary(Value source, Value dest, const pcodell_t* p);

// A 32-bit frame slot = an unsigned value of 1 or 2 bytes, static or (one
// byte) in program memory at TBLPTR, zero-extended. Every byte goes through
// MOVLW and PLUSW2, offset 0 included. A statement: $$ keeps only its list.
void shapeZeroExtendIntoFrame(Value result, Value dest, Value source);

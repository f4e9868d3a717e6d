#pragma once
// Shapes of the 24-bit, 32-bit and aggregate assignments: n bytes moved one
// by one, byte 0 first, from the place of the source to the place of the
// destination. There is no loop in the emitted code; it grows with n.
#include <cstdint>

#include "compiler/select/bytestoreshapes.h"  // ByteValueAt
#include "compiler/select/selector.h"

// Where the bytes of a value lie. A static is its record's LOC.sym +
// LOC.offset + i, a frame slot its LOC.offset from FSR2 (INDF2 at 0, PLUSW2
// after MOVLW elsewhere).
enum class BytesAt {
  Static,      // a source in any bank: MOVFF reaches it without a bank selection
  Access,      // a destination in the access bank
  Banked,      // a destination in any bank: a constant selects its bank first
  Frame,       // a frame slot
  Frame0Walk,  // the slot at offset 0, FSR2 stepped over it and back
  FrameWalk,   // a slot that FSR2 is moved onto, walked and moved back from
  Fsr0,        // the object FSR0 addresses, walked with POSTINC0
  Tblptr,      // program memory at TBLPTR, walked with TBLRD*+ and TBLWT*+
  Constant,    // a source: the general constant of the source's record
  InPlace,     // a source computed straight into the destination
};


// dest = source, n bytes. The lists join destination first, except for a
// constant source or a destination reached through FSR0 or TBLPTR, whose
// source's code comes first.
void shapeMoveValue(attrib_t& result, const attrib_t& dest, BytesAt to, const attrib_t& source, BytesAt from,
                    uint32_t n, ByteValueAt at, const pcodell_t* p);
// The same for an aggregate: a location set in $$ also gets LOC.size = n.
void shapeMoveAggregate(attrib_t& result, const attrib_t& dest, BytesAt to, const attrib_t& source, BytesAt from,
                        uint32_t n, ByteValueAt at, const pcodell_t* p);

// Pass 1 of an aggregate computed in place: the source's record gets the
// destination's location and the aggregate's size.
void shapeHandAggregateDown(attrib_t& source, const attrib_t& dest, uint32_t size);
// Pass 1 of an aggregate computed into a temporary of size bytes, which the
// source's record then names.
void shapeAggregateTemporary(attrib_t& source, uint32_t size);

// A 32-bit frame slot = an unsigned value of `bytes` bytes (1 or 2), static
// or (one byte) in program memory at TBLPTR, zero-extended. Every byte goes
// through MOVLW and PLUSW2, offset 0 included. A statement: $$ keeps only
// its list.
void shapeZeroExtendIntoFrame(attrib_t& result, const attrib_t& dest, const attrib_t& source, BytesAt from,
                              int32_t bytes, const pcodell_t* p);

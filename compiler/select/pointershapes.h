#pragma once
// Shapes of the address rules and of indirect access: an address as a
// symbol and offset (a frame offset for the stack) that emits no code, the
// address as a general constant or plus a constant, an address written into
// a destination, the pointer registers FSR0 and TBLPTR loaded by the
// pointer's own code and read out into a destination, and two reads through
// pointer variables that the indirection rules make directly.
#include "compiler/select/selector.h"

// The address of the leaf's object: its symbol at offset 0.
void shapeAddressLeaf(attrib_t& result, const pcodell_t* p);
// The address of an automatic object: no symbol, its frame offset.
void shapeFrameAddress(attrib_t& result, const pcodell_t* p);
// An address as a general constant of the address kind.
void shapeAddressConstant(attrib_t& result, const attrib_t& pointer);
// The address plus the integer constant: the constant's code comes first.
// A frame address carries no symbol, so `named` false leaves LOC.sym alone.
void shapeAddressPlus(attrib_t& result, const attrib_t& pointer, const attrib_t& constant, bool named);

// The address's bytes (2, or 3 for a far program-memory address) into d,
// $$'s LOC.sym + LOC.offset; a BANKED destination gets one bank selection.
void shapeStoreAddress(attrib_t& result, const attrib_t& pointer, int32_t bytes, int32_t access,
                       const pcodell_t* p);
// The frame pointer itself into d.
void shapeStoreFramePointer(attrib_t& result, const attrib_t& pointer, const pcodell_t* p);
// FSR2 plus the frame offset into d. The high byte takes the carry unless
// the offset's bits 8-15 are 0 and the stack lies in one bank.
void shapeStoreFrameAddress(attrib_t& result, const attrib_t& pointer, int32_t access, const pcodell_t* p);

// Pass 0 of an indirection through a loaded pointer: the pointer's value
// goes to the pointer register whose low byte is reg (FSR0L or TBLPTRL).
void shapePointerInto(attrib_t& kid, sym_t* reg);
// Pass 2 of it: the pointer's code loads the register. A near
// program-memory pointer sets TBLPTRL and TBLPTRH only, so clearUpper
// clears TBLPTRU: the value lies in the first 64 Kbytes whatever an earlier
// far access left there. An aggregate takes its byte count from the node.
void shapeLoadedPointer(attrib_t& result, const attrib_t& kid, bool clearUpper, const pcodell_t* p);
// The value at a constant address or in the frame: the pointer's record is
// the value's location; an aggregate takes its byte count from the node.
void shapeDirect(attrib_t& result, const attrib_t& kid, const pcodell_t* p);

// n bytes at FSR0 into d, POSTINC0 for all but the last, so FSR0 ends at
// the last byte. When d is FSR0 itself, the low byte waits in W until both
// bytes are read.
void shapeReadFsr0(attrib_t& result, const attrib_t& leaf, uint32_t n, int32_t access, const pcodell_t* p);
// n bytes at TBLPTR into d, TBLRD*+ for all but the last, so TBLPTR ends
// at the last byte. When d is TBLPTR itself, the low byte waits in W and a
// middle byte at INDF1 until every byte is read.
void shapeReadTable(attrib_t& result, const attrib_t& leaf, uint32_t n, int32_t access, const pcodell_t* p);

// AARGB1 and the byte above = the 16-bit value that the pointer in the
// frame slot addresses; FSR0 is left at the value's first byte.
void shapeAargThroughFramePointer(attrib_t& result, const attrib_t& pointer, bool atFrameBase, const pcodell_t* p);
// W = the byte member at offset m of the structure that the 16-bit pointer
// variable addresses. PLUSW0 adds W signed: past offset 127 the offset is
// added to FSR0 instead.
void shapeMemberByteIntoW(attrib_t& result, const attrib_t& pointer, int32_t member, const pcodell_t* p);

#pragma once
// Shapes of the address rules and of indirect reads: an address as a place
// (a symbol and offset, or a frame offset) that emits no code, the address
// as a general constant or plus a constant, an address written into a
// destination, the pointer registers FSR0 and TBLPTR loaded by the
// pointer's own code and read out into a destination, and two reads
// through pointer variables that the indirection rules make directly.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// The address of the leaf's object: its symbol at offset 0, or its frame
// offset for an automatic object.
void shapeAddress(Value result, const pcodell_t* p);
// An address as a general constant of the address kind.
void shapeAddressConstant(Value result, Value pointer);
// The address plus the integer constant, whose code comes first. A frame
// address carries no symbol word, so its words stay as they were.
void shapeAddressPlus(Value result, Value pointer, Value constant);
// The address's bytes into the destination d that the consumer handed to
// $$: a named object's as an address constant, the frame pointer itself,
// or the frame pointer plus a frame offset, whose high byte takes the carry
// unless the offset's bits 8-15 are 0 and the stack lies in one bank.
void shapeStoreAddress(Value result, Value pointer, const pcodell_t* p);

// Before the pointer is reduced: its value goes to the pointer register
// that $$'s nonterminal reads through (FSR0L, or TBLPTRL).
void shapePointerRegister(Value pointer, Value result);
// The pointer's code loads the register. A near program-memory pointer
// sets TBLPTRL and TBLPTRH only, so TBLPTRU is cleared: the value lies in
// the first 64 Kbytes whatever an earlier far access left there.
void shapeLoadedPointer(Value result, Value pointer, const pcodell_t* p);
// The value at a constant address or in the frame: the pointer's place is
// the value's, an aggregate's byte count taken from the node.
void shapeIndirect(Value result, Value pointer, const pcodell_t* p);

// The value at FSR0 or TBLPTR into d, byte by byte from the lowest, so
// that the register ends at the last byte. When d is that register itself,
// the low byte waits in W (and the middle one of three at INDF1) until
// every byte is read.
void shapeReadOut(Value result, Value leaf, const pcodell_t* p);

// AARGB1 and the byte above = the 16-bit value that the pointer in the
// frame slot addresses; FSR0 is left at the value's first byte.
void shapeReadThroughFramePointer(Value result, Value pointer, const pcodell_t* p);
// W = the byte member at offset m of the structure that the 16-bit pointer
// variable addresses. PLUSW0 adds W signed: past offset 127 the offset is
// added to FSR0 instead.
void shapeMemberByteIntoW(Value result, Value pointer, int32_t member, const pcodell_t* p);

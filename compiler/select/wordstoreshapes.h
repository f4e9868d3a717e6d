#pragma once
// Shapes of the 16-bit assignments, over the destination and source kinds
// of the byte stores. Byte 0 (low) is stored before byte 1. A frame slot at
// offset 0 and the byte FSR0 addresses are written through POSTINC then
// POSTDEC, which leaves the pointer where it was; program memory through
// TBLWT*+ then TBLWT*-.
#include "compiler/select/bytestoreshapes.h"

// The destination's code, then the source's (none for a constant); the
// source's first when it is a general constant or the destination is
// addressed by FSR0 or the table pointer, so that the pointer load runs
// right before the store; then the store. A value in W that crosses the
// code loading FSR0 waits on the software stack.
void shapeStoreWord(attrib_t& result, const attrib_t& dest, ByteDest to, const attrib_t* source, ByteSource from,
                    ByteValueAt at, const pcodell_t* p);

// q->m = v for a 16-bit member at offset m of the structure that the
// pointer addresses, the pointer a static variable (Ram) or a frame slot
// (Frame0, Frame); v a RAM variable (Ram) or the node's constant
// (Literal). PLUSW0 adds W signed, so a member whose high byte lies past
// offset 127 is reached by adding m to FSR0.
void shapeStoreWordMember(attrib_t& result, const attrib_t& pointer, ByteSource pointerAt, const attrib_t* source,
                          ByteSource from, int32_t member, const pcodell_t* p);

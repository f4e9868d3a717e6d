#pragma once
// Shapes of the 8-bit increments and decrements: op is INCF or DECF, and
// the object is the byte its leaf designates (a static byte in the access
// bank or any bank, a frame slot, the byte at FSR0, or the program-memory
// byte at TBLPTR, read with TBLRD* into TABLAT and written back with TBLWT*
// at the same address).
#include "compiler/select/value.h"

struct pcodell_t;

// The object changed in place; Z is set from its new value. The node's
// words name the object (TABLAT holds a program-memory byte's new value).
void shapeStep8(const Value& self, const Value& object, InstType op);

// W = the object's old value, then the change in place.
void shapeOldValue8(const Value& self, const Value& object, InstType op);

// The same for a frame slot at an offset, whose address needs the offset in
// W: the old value passes through PRODL.
void shapeOldFrameValue8(const Value& self, const Value& object, InstType op);

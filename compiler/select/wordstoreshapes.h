#pragma once
// Shapes of the 16-bit assignments, over the places of the byte stores.
// Byte 0 (low) is stored before byte 1. A frame slot at offset 0 and the
// bytes FSR0 addresses are written through POSTINC then POSTDEC, which
// leaves the pointer where it was; program memory through TBLWT*+ then
// TBLWT*-; any other frame slot through PLUSW2, even at offset 0.
#include "compiler/select/bytestoreshapes.h"

// The destination's code, then the source's (none for the node's
// constant); the source's first when it is a general constant or the
// destination is addressed by FSR0 or the table pointer, so that the
// pointer load runs right before the store; then the store. A value in W
// that crosses the code loading FSR0 waits on the software stack. A
// constant goes through W when the left side wants the value there.
void shapeStoreWord(Value result, Value dest, StoreSource source, const pcodell_t* p);
// The same into a frame slot, where a slot at offset 1 is reached by
// stepping FSR2 up to it and back, which leaves W alone.
void shapeStoreWordStepping(Value result, Value dest, StoreSource source, const pcodell_t* p);
// *q = W (its high byte 0), q the 16-bit pointer variable that the
// destination's leaf names: FSR0 gets q by MOVFF.
void shapeStoreWordThroughPointer(Value result, Value pointer, Value source, const pcodell_t* p);

// q->m = v for a 16-bit member at offset m of the structure that the
// pointer q addresses, q a static variable or a frame slot, v a RAM
// variable or the node's constant. PLUSW0 adds W signed, so a member whose
// high byte lies past offset 127 is reached by adding m to FSR0.
void shapeStoreWordMember(Value result, Value pointer, StoreSource source, int32_t member, const pcodell_t* p);

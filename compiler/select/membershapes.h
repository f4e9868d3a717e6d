#pragma once
// Shapes of the structure member rules: a member's place in its structure,
// and a member's address taken through the pointer register that reaches
// the structure. The member node carries the member's offset; where the
// structure lies comes from its nonterminal.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// The member at its offset in the structure, named as the left side names
// it. A structure at a known place (a variable, a frame slot, program memory
// at an address, a call's result registers) gives the member's place with
// no code of its own: the offsets add up, however large. A structure behind
// FSR0 or TBLPTR has the register moved on to the member, the carry taken
// into each higher byte (TBLPTRU only for far program memory). An aggregate
// member gets the load's byte count as its size.
void shapeMember(Value result, Value structure, const pcodell_t* member, const pcodell_t* p);

// The member's address through FSR0 or TBLPTR: the register moved on to the
// member as above, then its bytes into the destination the consumer handed
// down, unless that destination is the register itself.
void shapeMemberAddress(Value result, Value structure, const pcodell_t* p);

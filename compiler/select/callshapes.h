#pragma once
// Shapes of the call, argument and return rules, which fix the calling
// convention: the software stack grows up through FSR1, which points at
// its first free byte; the caller pushes the arguments from the last to
// the first, each low byte first, so that the first lies just below the
// frame pointer the callee saves, and drops them after the call. Results
// come back in W, PRODL:PRODH, from AARGB2 and from AARGB3; an aggregate
// in the bytes just below the callee's saved frame pointer, with FSR0 at
// its first. A call's target, its arguments and its result are told by
// their nonterminals.
#include "compiler/back/ocodeseq.h"
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// Pass 0 of a call: the marker at which the temporaries live across the
// call are pushed; none in an interrupt function, which has temporaries of
// its own.
void shapeCallMarker(Value result, const pcodell_t* p);

// The call p through its target: the target's code, the marker, for an
// aggregate result larger than the argument bytes the rest of its frame,
// the arguments, the call, then the frame dropped again (W kept) and the
// temporaries popped. An aggregate result that the consumer uses is copied
// into its destination while the frame is still on the stack, where no
// interrupt can overwrite it. A frame of more than 255 bytes is refused.
void shapeCall(Value result, Value target, Value args, const pcodell_t* p);

// f(...).m, p the member node over a call with an aggregate result: the
// call as above with the result copied into a temporary, and the member's
// place in the temporary.
void shapeCallMember(Value result, Value target, Value args, const pcodell_t* p);

// One argument, p its node: the rest of the chain's code, the value's, then
// the value's bytes (the argument's width) pushed through POSTINC1, low byte
// first; bytes past a narrower value's are 0. Through FSR0 and TBLPTR the
// pointer is left on the last byte (past it for an aggregate behind FSR0);
// the frame pointer comes back; an aggregate in program memory is copied by
// a loop that counts in W.
void shapePush(Value result, Value rest, Value value, const pcodell_t* p);
void shapePush(Value result, Value rest, const pcodell_t* k, const pcodell_t* p);
// The address of an automatic object, FSR2 plus its frame offset, pushed as
// a 16-bit argument; the carry reaches the high byte wherever the sum may
// cross a bank.
void shapePushAddress(Value result, Value rest, Value object);

// Before the kid is reduced: a temporary of `bytes` bytes as its
// destination, with that size.
void shapeTemporary(Value kid, uint32_t bytes);

// A return statement p: the value into the place of its width (W,
// PRODL:PRODH, AARGB2 on, AARGB3 on; an aggregate just below the saved
// frame pointer, top byte first, FSR0 left at its first byte), then the
// branch to the function's exit.
void shapeReturn(Value result, Value value, const pcodell_t* p);
void shapeReturn(Value result, const pcodell_t* k, const pcodell_t* p);

// FSR0 = FSR2: the frame's base reached through FSR0.
void pointFsr0AtFrame(OcodeSeq& e);

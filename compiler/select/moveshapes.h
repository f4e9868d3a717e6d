#pragma once
// Shapes of the chain rules that move a value between locations: the
// hand-down of a destination, loads of W, temporaries, loads of the math
// library's and the hardware's registers, values named where their leaf's
// lie, and moves into the destination a consumer hands down. A value's
// place and width come from its nonterminal.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// Before the kid is reduced: the destination that `from` names becomes the
// kid's, so the kid's code stores straight into it; an aggregate's kid also
// gets the byte count, size, where from's nonterminal does not carry it.
void shapeHandDown(Value kid, Value from);
void shapeHandDown(Value kid, Value from, uint32_t size);
// The kid's code is the node's; its location words stay as handed down.
void shapeKeepCode(Value result, Value leaf);
// Before the kid is reduced: fresh temporary bytes, as many as the kid's
// width, as its destination.
void shapeAllocTemp(Value kid);
// The value lies where its leaf's lies, named by the left side's words; no
// code.
void shapeSamePlace(Value result, Value leaf);

// W = the leaf's byte 0, loaded by MOVF (Z set when it is 0), or a
// constant's byte 0 by MOVLW.
void shapeLoadW(Value result, Value leaf, const pcodell_t* p);
void shapeLoadW(Value result, const pcodell_t* k, const pcodell_t* p);
// The fixed register of the left side loaded from the leaf's bytes: a
// variable's by MOVFF, which names the register as $$'s location; a frame
// slot's through PLUSW2, at offset 0 by walking FSR2 and back; program
// memory's through TBLPTR, which ends on the last byte; a constant's byte
// by byte. Only the loads from a variable set $$'s words.
void shapeLoadRegister(Value result, Value leaf, const pcodell_t* p);
void shapeLoadRegister(Value result, const pcodell_t* k, const pcodell_t* p);
// The leaf's value into the destination d that the consumer handed to $$,
// as many bytes as $$'s width: W by MOVWF (with a cleared high byte, or the
// carry, for a 16-bit W value); a variable by MOVFF; a frame slot through
// PLUSW2 (a slot wider than a byte reaches offset 0 through INDF2); the
// slot at offset 0 by walking FSR2 and back; a constant byte by byte. A
// bank selection serves d's bytes where W or a constant is stored.
void shapeMoveToDest(Value result, Value leaf);
// The constant k byte by byte into the destination.
void shapeMoveToDest(Value result, const pcodell_t* k);

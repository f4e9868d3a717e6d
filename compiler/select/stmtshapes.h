#pragma once
// Shapes of the function frame and statement rules: what a function's
// begin and end, inline assembly, pragmas, empty statements, aggregate
// initialisation and labels put into $$.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

void shapeFunctionBegin(Value result, const pcodell_t* p);
void shapeFunctionEnd(Value result, const pcodell_t* p);
void shapeInlineAssembly(Value result, const pcodell_t* p);
void shapePragma(Value result, const pcodell_t* p);
void shapeEmpty(Value result);
// The object's address leaf first, then its bytes stored from the item list.
void shapeInitStackBlock(Value result, Value object, const pcodell_t* p);
// The same for an object in data memory: each item's byte stored into the
// next byte; an object in any bank gets one bank selection.
void shapeInitStaticBlock(Value result, Value object, const pcodell_t* p);
// A chain rule that passes its leaf's record on unchanged.
void shapeCopy(Value result, Value leaf);
void shapeLabel(Value result, const pcodell_t* p);

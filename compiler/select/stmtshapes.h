#pragma once
// Shapes of the function frame and statement rules: what a function's
// begin and end, inline assembly, pragmas, empty statements, aggregate
// initialisation and labels put into $$.
#include "compiler/select/selector.h"

void shapeFunctionBegin(attrib_t& result, const pcodell_t* p);
void shapeFunctionEnd(attrib_t& result, const pcodell_t* p);
void shapeInlineAssembly(attrib_t& result, const pcodell_t* p);
void shapePragma(attrib_t& result, const pcodell_t* p);
void shapeEmpty(attrib_t& result);
// The object's address leaf first, then its bytes stored from the item list.
void shapeInitStackBlock(attrib_t& result, const attrib_t& object, const pcodell_t* p);
// The same for an object in data memory at the object's LOC: each item's
// byte stored into the next byte; a BANKED object gets one bank selection.
void shapeInitStaticBlock(attrib_t& result, const attrib_t& object, int32_t access, const pcodell_t* p);
// A chain rule that passes its leaf's value on unchanged.
void shapeCopy(attrib_t& result, const attrib_t& leaf);
void shapeLabel(attrib_t& result, const pcodell_t* p);

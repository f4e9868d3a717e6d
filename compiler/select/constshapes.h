#pragma once
// Shapes of the constant leaves: the constant in attribute words without
// code, and the loads of a constant into registers.
#include "compiler/select/selector.h"

// ICNST.value = the leaf's constant word, masked to the operator's width
// (8- and 16-bit constants zero-extended, wider ones copied).
void shapeIntConstant(attrib_t& result, const pcodell_t* p, uint32_t mask);
// A float constant: GCNST.value its IEEE bits; GCNST.offset is not touched.
void shapeFloatConstant(attrib_t& result, const pcodell_t* p);
// An integer constant as a general one; GCNST.offset is not touched.
void shapeGeneralFromInt(attrib_t& result, const attrib_t& leaf);
// W = a 16-bit constant whose high byte is 0.
void shapeLoadWZE(attrib_t& result, const pcodell_t* p);

#pragma once
// Shapes of the constant leaves: the constant in attribute words without
// code, and the loads and stores of a constant's bytes, which every family
// that assigns a constant builds on.
#include "compiler/back/ocodeseq.h"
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
// W = the general constant's byte 0.
void shapeLoadWConstant(attrib_t& result, const attrib_t& leaf, const pcodell_t* p);
// The constant's first `bytes` bytes into d ($$'s LOC.sym + LOC.offset);
// a BANKED destination gets one bank selection for all of them.
void shapeStoreConstant(attrib_t& result, const attrib_t& leaf, int32_t bytes, int32_t access, const pcodell_t* p);
// AARGB1 and the byte above it = the 16-bit constant; $$'s location words
// stay as they were.
void shapeLoadAargConstant(attrib_t& result, const pcodell_t* p);

// Store constant byte: byte k of c into sym+off (access bit a) by CLRF for
// 0, SETF for 0xff, else through W. A float's bytes are those of the
// target's layout, and byte 3 of an address is 0. Selects no bank.
void storeConstantByte(OcodeSeq& seq, sym_t* sym, int32_t off, int32_t access, const gcnst_t& c, int32_t k);
// W = byte 0 of c by one MOVLW; a float's byte is that of the target's
// layout, as storeConstantByte stores it.
void loadConstantW(OcodeSeq& seq, const gcnst_t& c);
// Byte 0 of c when the compiler knows it: an integer's or a float's, never
// an address's.
bool knownLowByte(const gcnst_t& c, uint32_t& byte);

#pragma once
// Shapes of the bit-field rules: a field of a structure named by its byte
// and its bit-field words (position, width, signedness in bit 0 of the
// flags), its value read into W or tested, and its stores and steps. The
// field's byte lies in the access bank, in any bank, in the frame, behind
// FSR0 or behind TBLPTR, as its nonterminal says; the complemented forms
// (vn..., rvn...) name the same bit read inverted.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// The field the bit-field node selects in a structure at a known place:
// its byte is the structure's place plus the member offset (frame offset 0
// for a frame-base form), with no code.
void shapeField(Value result, Value structure, const pcodell_t* field);
// The field the bit-field node selects in a structure behind FSR0 or
// TBLPTR (read through the indirection p): the register moved on to the
// field's byte.
void shapeFieldThroughPointer(Value result, Value structure, const pcodell_t* field, const pcodell_t* p);
// A field of a structure in program memory at an address: TBLPTR loaded
// with the field byte's address.
void shapeFieldInTable(Value result, Value field, const pcodell_t* p);
// !f of a one-bit field: the same bit inverted, read as unsigned (0 or 1).
void shapeNegatedField(Value result, Value field);
// Z clear exactly when the field's one bit is set.
void shapeTestFieldBit(Value result, Value field, const pcodell_t* p);
// W = a one-bit field's value: 0 or 1, 0 or 0xFF when signed.
void shapeFieldBitToW(Value result, Value field, const pcodell_t* p);
// W = a field's value, zero- or sign-extended.
void shapeFieldToW(Value result, Value field, const pcodell_t* p);

// A constant into a field: a one-bit field's bit set or cleared by bit 0
// of the constant, a wider field's byte read, its field's bits replaced
// and written back; $$'s icnst the value the field then reads. From a
// literal the bits are set and cleared one by one.
void shapeStoreFieldConstant(Value result, Value field, Value constant, const pcodell_t* p);
void shapeStoreFieldConstant(Value result, Value field, const pcodell_t* k, const pcodell_t* p);
// A one-bit field from another, or from its complement; $$ names the
// source's bit, which holds the value stored.
void shapeCopyFieldBit(Value result, Value field, Value source, const pcodell_t* p);
// W into a field: W cut to the field's width and merged into its byte;
// for a value, W ends holding the field's value.
void shapeStoreFieldFromW(Value result, Value field, Value value, const pcodell_t* p);
// ++ and -- of a one-bit field: the bit toggled; a test of the new or the
// old bit.
void shapeStepFieldBit(Value result, Value field, const pcodell_t* p);
// ++ and -- of a wider field, wrapping within its width: the new value in
// W, or the old one in AARGB0.
void shapeStepField(Value result, Value field, const pcodell_t* p);

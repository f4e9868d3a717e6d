#pragma once
// What the expression actions share among themselves: the unit's stand-in
// for undeclared names, the truth and pointer-difference types, the type
// tests every operator makes, and the function being translated.
#include <cstdint>

#include "compiler/front/pcodell.h"
#include "compiler/front/type.h"

struct sym_t;

// Takes the place of every identifier that is not declared: a char object.
extern sym_t* VoidSym;

// The type of every comparison and logical result: char, or int with
// integer promotion on. A fresh copy.
type_t* trnTruthType();
// The signed integer of a pointer's size (2: int, 3: short long). A fresh copy.
type_t* sGetPtrdiff_t(uint32_t pointer_size);

// The unsigned 16-bit constant of sizeof.
pcodell_t* trnSizeofConstant(uint32_t size, int32_t line, const char* file);

pcodell_t* sConvertArrayToRvalue(pcodell_t* array, int32_t line, const char* file);
pcodell_t* sConvertFunctionToRvalue(pcodell_t* function, int32_t line, const char* file);

// The second table entry of 1134, worded for division.
const unsigned DIVISION_WORDING = 1;

// An enumeration stands for its integer type wherever a value is converted.
const type_t* trnValueType(const type_t* type);
// The type itself, or for an enumeration a copy that is its integer type
// with the enumeration's memory and qualifiers.
type_t* trnIntegerOfEnum(type_t* type);
// An integer constant of signed value 1, or the float 1.0.
bool trnIsOne(const pcodell_t* node);
bool trnIsStructOrUnion(const type_t* type);
// A definition with at least one member; a null tag name when it has none.
bool trnIsCompleteAggregate(const type_t* type);
const char* trnTagName(const type_t* type);
// A pointer whose pointed-to structure or union has no members yet: error
// 1207 is posted and true returned.
bool trnRefusesIncompletePointer(const type_t* pointer);
// Only an integer zero is a null pointer constant.
bool trnIsNullPointerConstant(const pcodell_t* node);
// The truth of a constant: a pointer constant by its value, any other by
// whether it is zero.
bool trnConstantIsTrue(const pcodell_t* node);
// Pointers to compatible types whose destination differs from the source
// at most by added const or volatile: nothing is lost or read from the
// wrong memory.
bool trnOnlyAddsQualifiers(const type_t* destination, const type_t* source);

// Clears what trnLvalueToRvalue recorded, for an operand that becomes a
// result by itself.
pcodell_t* trnForgetLvalue(pcodell_t* node);
// Frees a dropped operand and returns the kept one.
pcodell_t* trnKeep(pcodell_t* kept, pcodell_t* dropped);

// Names "___<prefix>_lbl<n>" with one counter for the unit.
sym_t* trnInternalLabel(const char* prefix);

// The function whose definition is being translated; null outside one.
sym_t* trnCurrentFunction();
void trnSetCurrentFunction(sym_t* function);
// The file-scope alias of a static or overlay parameter of a function, by
// position from 0: looked up, or declared with the given type and class.
sym_t* trnParamAlias(sym_t* function, const type_t* type, int32_t sclass, int32_t index);

// Gives a result its type; a constant's kind follows the type's size and
// signedness (a pointer's is the unsigned one of its size), so that later
// folds compute at the C type's width.
pcodell_t* trnSetType(pcodell_t* node, type_t* type);
// ll_cast, and a constant's kind made its new type's.
pcodell_t* trnConvert(pcodell_t* node, const type_t* type, int32_t line, const char* file);

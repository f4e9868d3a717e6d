#pragma once
// The layer through which rule actions, code sequences and the optimizer
// build object-code lists: element makers, list joining, unnamed labels,
// and the conversion of the user's inline assembly.
#include <cstdint>

#include "compiler/back/ocode.h"

struct hinst_t;

// The element makers are the constructors under the names the rule actions
// use; the arguments and results are those of ocode.h.
inline constexpr auto& objInst = ocodeInst;
inline constexpr auto& objLabel = ocodeLabel;
inline constexpr auto& objBeginFunct = ocodeBFunct;
inline constexpr auto& objEndFunct = ocodeEFunct;
inline constexpr auto& objBranchLiteral = ocodeBranchLiteral;
inline constexpr auto& objBZLiteral = ocodeBZLiteral;
inline constexpr auto& objBNZLiteral = ocodeBNZLiteral;
inline constexpr auto& objBCLiteral = ocodeBCLiteral;
inline constexpr auto& objBNCLiteral = ocodeBNCLiteral;
inline constexpr auto& objBVLiteral = ocodeBVLiteral;
inline constexpr auto& objBNVLiteral = ocodeBNVLiteral;
inline constexpr auto& objBranchSymbol = ocodeBranchSymbol;
inline constexpr auto& objBZSymbol = ocodeBZSymbol;
inline constexpr auto& objBNZSymbol = ocodeBNZSymbol;
inline constexpr auto& objBCSymbol = ocodeBCSymbol;
inline constexpr auto& objBNCSymbol = ocodeBNCSymbol;
inline constexpr auto& objBTFBSLiteral = ocodeBTFBSLiteral;
inline constexpr auto& objBTFBCLiteral = ocodeBTFBCLiteral;
inline constexpr auto& objBTFBSSymbol = ocodeBTFBSSymbol;
inline constexpr auto& objBTFBCSymbol = ocodeBTFBCSymbol;
inline constexpr auto& objNop = ocodeNop;
inline constexpr auto& objPushTemps = ocodePushTemps;
inline constexpr auto& objPopTemps = ocodePopTemps;

// Appends the list headed by oc to olist; returns the head of the result.
ocode_t* objAppend(ocode_t* olist, ocode_t* oc);
// An unnamed label linked right before next; when next was a head, the
// label is the list's new head.
ocode_t* objInsertLabel(ocode_t* next);
// Frees the elements from list to the tail; their instruction records stay
// in the compilation's store, as they may be shared.
void objFree(ocode_t* list);

// The elements of one inline-assembly block; instructions the processor
// lacks or written with the wrong operands are reported and left out.
ocode_t* objInlineAssembly(const hinst_t* ilist);

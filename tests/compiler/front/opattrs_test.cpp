#include "compiler/front/opattrs.h"

#include <gtest/gtest.h>

#include "compiler/front/pcodell.h"

namespace {

using K = OpcodeKind;
using R = OpcodeRelation;

struct Attributes {
  int32_t op;
  const char* name;
  int32_t width;
  OpcodeKind kind;
  OpcodeRelation relation;
};

// Hand-written from each operator's meaning: its bytes, how it reads its
// operands, the relation a compare tests.
const Attributes kOperators[] = {
    {I_SUB8, "I_SUB8", 1, K::None, R::None},
    {I_MUL16S, "I_MUL16S", 2, K::Signed, R::None},
    {I_MUL16U, "I_MUL16U", 2, K::Unsigned, R::None},
    {I_DIV24S, "I_DIV24S", 3, K::Signed, R::None},
    {I_MOD32U, "I_MOD32U", 4, K::Unsigned, R::None},
    {I_MOD8AS, "I_MOD8AS", 1, K::Signed, R::None},
    {I_DIV32AU, "I_DIV32AU", 4, K::Unsigned, R::None},
    {I_MULF, "I_MULF", 4, K::Float, R::None},
    {I_SUBFA, "I_SUBFA", 4, K::Float, R::None},
    {I_cop24A, "I_cop24A", 3, K::None, R::None},
    {I_copF, "I_copF", 4, K::Float, R::None},
    {I_PSTDEC24ROM, "I_PSTDEC24ROM", 3, K::None, R::None},
    {I_PREINCFRAM, "I_PREINCFRAM", 4, K::Float, R::None},
    {I_SHR32A, "I_SHR32A", 4, K::None, R::None},
    // A compare's width is its operands', not its truth value's.
    {I_EQ8, "I_EQ8", 1, K::None, R::Equal},
    {I_EQ32, "I_EQ32", 4, K::None, R::Equal},
    {I_EQF, "I_EQF", 4, K::Float, R::Equal},
    {I_GT16S, "I_GT16S", 2, K::Signed, R::Greater},
    {I_GT24U, "I_GT24U", 3, K::Unsigned, R::Greater},
    {I_GTF, "I_GTF", 4, K::Float, R::Greater},
    {I_LT8U, "I_LT8U", 1, K::Unsigned, R::Less},
    {I_LT32S, "I_LT32S", 4, K::Signed, R::Less},
    {I_TST16, "I_TST16", 2, K::None, R::None},
    // A conversion's width is its result's; its kind, how it reads its operand.
    {I_C8TO16S, "I_C8TO16S", 2, K::Signed, R::None},
    {I_C16TO32U, "I_C16TO32U", 4, K::Unsigned, R::None},
    {I_C32TO8, "I_C32TO8", 1, K::None, R::None},
    {I_C24UTOF, "I_C24UTOF", 4, K::Unsigned, R::None},
    {I_CFTO16, "I_CFTO16", 2, K::Float, R::None},
    {I_IND24ROM16, "I_IND24ROM16", 3, K::None, R::None},
    {I_IDROM24, "I_IDROM24", 3, K::None, R::None},
    {I_ARG16, "I_ARG16", 2, K::None, R::None},
    {I_CALL24, "I_CALL24", 3, K::None, R::None},
    {I_RET8, "I_RET8", 1, K::None, R::None},
    {I_MOV32, "I_MOV32", 4, K::None, R::None},
    {I_CNST24, "I_CNST24", 3, K::None, R::None},
    {I_CNSTF, "I_CNSTF", 4, K::Float, R::None},
    // Widths the node gives, and operators without a value.
    {I_MOVX, "I_MOVX", 0, K::None, R::None},
    {I_ARGX, "I_ARGX", 0, K::None, R::None},
    {I_INDXRAM16, "I_INDXRAM16", 0, K::None, R::None},
    {I_MEMBERROM24, "I_MEMBERROM24", 0, K::None, R::None},
    {I_LAND, "I_LAND", 0, K::None, R::None},
    {I_LABEL, "I_LABEL", 0, K::None, R::None},
    // Numbers outside the table.
    {I_FIRST_OPCODE - 1, "below I_NOP", 0, K::None, R::None},
    {I_LAST_OPCODE + 1, "past I_SECTION", 0, K::None, R::None},
};

TEST(OperatorAttributes, EachOperatorSaysItsWidthKindAndRelation) {
  for (const Attributes& a : kOperators) {
    SCOPED_TRACE(a.name);
    EXPECT_EQ(opcodeWidth(a.op), a.width);
    EXPECT_EQ(opcodeKind(a.op), a.kind);
    EXPECT_EQ(opcodeRelation(a.op), a.relation);
    EXPECT_EQ(opcodeSigned(a.op), a.kind == K::Signed);
    EXPECT_EQ(opcodeFloat(a.op), a.kind == K::Float);
  }
}

// A signed operator and its unsigned twin agree on all but their kind.
TEST(OperatorAttributes, SignedAndUnsignedPairsDifferOnlyInKind) {
  const int32_t pairs[][2] = {{I_MUL8S, I_MUL8U},   {I_DIV16AS, I_DIV16AU}, {I_MOD24S, I_MOD24U},
                              {I_GT8S, I_GT8U},     {I_LT32S, I_LT32U},     {I_C16TO24S, I_C16TO24U},
                              {I_C32STOF, I_C32UTOF}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    EXPECT_EQ(opcodeKind(pair[0]), K::Signed);
    EXPECT_EQ(opcodeKind(pair[1]), K::Unsigned);
    EXPECT_EQ(opcodeWidth(pair[0]), opcodeWidth(pair[1]));
    EXPECT_EQ(opcodeRelation(pair[0]), opcodeRelation(pair[1]));
  }
}

// Usable where the selector needs a constant.
static_assert(opcodeWidth(I_CNST16) == 2 && opcodeRelation(I_LT16S) == R::Less, "the columns are constant");

}  // namespace

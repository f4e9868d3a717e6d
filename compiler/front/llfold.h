#pragma once
// Folding of two constant operands by the builders. Each fold takes over
// both operand nodes: it frees what it does not return.
#include <cstdint>

#include "compiler/front/pcodell.h"

enum ll_fold_op_t { FOLD_ADD, FOLD_SUB, FOLD_AND, FOLD_OR, FOLD_XOR, FOLD_SHL, FOLD_SHR };
enum ll_relation_t { RELATION_LESS, RELATION_GREATER, RELATION_EQUAL };

bool ll_both_constant(const pcodell_t* left, const pcodell_t* right);

// By the left operand's size: its low byte, its low 16 bits, or its whole
// cell; the result keeps the left constant's type. Shift counts of 32 or
// more give 0, and right shifts are logical at every width.
pcodell_t* ll_fold(ll_fold_op_t op, pcodell_t* left, pcodell_t* right, int32_t line,
                   const char* file);
pcodell_t* ll_fold_mul(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
// A zero divisor (or an overflowing 32-bit quotient) is reported and the
// dividend node itself is the result.
pcodell_t* ll_fold_div(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_fold_mod(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
// The truth of the relation, an unsigned char constant.
pcodell_t* ll_fold_relation(ll_relation_t relation, pcodell_t* left, pcodell_t* right,
                            int32_t line, const char* file);

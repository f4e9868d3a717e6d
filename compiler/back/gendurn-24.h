#pragma once
// Equality and ordered comparisons of 24- and 32-bit values. Each sequence
// ends with a label of its own, placed whether or not anything branches to
// it; on reaching it Z (equality) or C (ordered: no borrow, minuend >=
// subtrahend) holds the outcome, W and the other flags are undefined, and
// a pointer operand is left wherever the walk stopped. Operands are the
// locations of gendurn-32.h. The selector's < and > take carry clear as
// true: a < b is odurnCompareLong(a, b), a > b odurnCompareLong(b, a).
#include <cstdint>

#include "compiler/back/gendurn-8.h"

struct ocode_t;
struct sym_t;

// C = (A >= B). A signed comparison decides operands of different signs by
// their sign bits first; it takes no operand in program memory.
ocode_t* odurnCompareLong(uint8_t is_signed, int32_t n, const Operand& a, const Operand& b, int32_t line,
                          const char* file);
// C = (X >= K), K's low n bytes read as an n-byte integer.
ocode_t* odurnCompareLong_Iconst1(uint8_t is_signed, int32_t n, const Operand& x, uint32_t k, int32_t line,
                                  const char* file);
// C = (K >= X).
ocode_t* odurnCompareLong_Iconst2(uint8_t is_signed, int32_t n, const Operand& x, uint32_t k, int32_t line,
                                  const char* file);
// Z = (A == B): a branch to the label after every byte.
ocode_t* odurnEqual(int32_t n, const Operand& a, const Operand& b, int32_t line, const char* file);
// Z = (X == K): a branch to the label after every byte but the last, and
// one bank selection for a banked X. Byte 3 of an address is 0.
ocode_t* odurnEqual_Gconst(int32_t n, const Operand& x, gcnst_t c, int32_t line, const char* file);

#pragma once
// 24- and 32-bit compound assignment in place: x op= y and x -= y byte by
// byte, x op= c and x -= c by the constant's bytes, and x *= y, x /= y,
// x %= y and their constant forms through the math library (or shifts,
// masks, negation and stores where the constant allows). X and Y are
// locations of gendurn-32.h, n = 3 or 4 bytes; the constant c is a 32-bit
// integer whose byte i is (c >> 8i) & 0xFF.
//
// The byte-wise forms can copy every new byte of x to a second place R,
// the value of the whole expression: a null R, or R at x's own symbol and
// offset, means no copy. Through FSR0 or TBLPTR they leave the pointer
// past the bytes they touched (trailing steps over bytes that a constant
// leaves alone are dropped), so their value is read from R. The library
// forms leave a pointer on byte 0, where the value is read again.
#include <cstdint>

#include "compiler/back/operand.h"

struct ocode_t;
struct sym_t;

// x op= y (cop B_ADD .. B_XOR) and x -= y. Y through FSR0 or in program
// memory only with a static x. R is Operand() for no copy.
ocode_t* odurncopLongA(int32_t cop, int32_t n, const Operand& r, const Operand& x, const Operand& y, int32_t line,
                       const char* file);
ocode_t* odurnSUBLongA(int32_t n, const Operand& r, const Operand& x, const Operand& y, int32_t line,
                       const char* file);
// x op= c and x -= c; R's access bit serves the bytes that R gets by SETF
// or CLRF.
ocode_t* odurncopLongA_Iconst(int32_t cop, int32_t n, const Operand& r, const Operand& x, int32_t c, int32_t line,
                              const char* file);
ocode_t* odurnSUBLongA_Iconst(int32_t n, const Operand& r, const Operand& x, int32_t c, int32_t line,
                              const char* file);

// x *= y, x /= y, x %= y through the library. y is copied into the second
// argument block unless it lies there (or, for the product, in the first);
// the result stays in the library's block as well. kind tells what is
// known of a signed divisor's sign (MOD_SIGN_TESTED, _POSITIVE, _NEGATIVE
// of gendurn-16.h).
ocode_t* odurnMULLongA(int32_t n, const Operand& x, const Operand& y, int32_t line, const char* file);
ocode_t* odurnDIVLongA(uint8_t is_signed, int32_t n, const Operand& x, const Operand& y, int32_t line,
                       const char* file);
ocode_t* odurnMODLongA(uint8_t is_signed, int32_t n, int32_t kind, const Operand& x, const Operand& y, int32_t line,
                       const char* file);
// x *= c, x /= c (nothing for 0), x %= c (nothing for 0; the remainder
// also into R). An unsigned c is a 32-bit unsigned number; a signed
// divisor of x %= c is read at x's width.
ocode_t* odurnMULLongA_Iconst(int32_t n, const Operand& x, int32_t c, int32_t line, const char* file);
ocode_t* odurnDIVLongA_Iconst(uint8_t is_signed, int32_t n, const Operand& x, int32_t c, int32_t line,
                              const char* file);
ocode_t* odurnMODLongA_Iconst(uint8_t is_signed, int32_t n, const Operand& r, const Operand& x, int32_t c,
                              int32_t line, const char* file);

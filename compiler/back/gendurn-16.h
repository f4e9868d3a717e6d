#pragma once
// The 16-bit code sequences: moves and constant stores, negation,
// complement, equality with a constant, pointer steps, the commutative
// operations into a destination, compound assignment, multiplication,
// division, remainder and shifts.
//
// A 16-bit place is an Operand (operand.h): a static variable, the value at
// FSR0, the value in program memory at TBLPTR; where a sequence says so a
// register that steps by itself (a push). Both pointers end where they
// started unless a sequence says otherwise. Every sequence returns the head
// of a new object-code list (null when no code is needed) whose elements
// carry the line and file passed last.
#include <cstdint>

#include "compiler/back/gendurn-8.h"

struct ocode_t;
struct sym_t;

// dst = src. MOVFF carries full addresses: no bank selection.
ocode_t* odurnMOV16(const Operand& dst, const Operand& src, int32_t line, const char* file);
ocode_t* odurnMOV16_Gconst(const Operand& dst, gcnst_t c, int32_t line, const char* file);
// x = -x in place.
ocode_t* odurnNegate16(const Operand& x, int32_t line, const char* file);
// dst = ~x, a frame slot (Frame, or Frame0 at FSR2); a push (a stepping
// register) takes both bytes in turn. By the slot's offset, the same.
ocode_t* odurnComplementStack16(const Operand& x, const Operand& dst, int32_t line, const char* file);
ocode_t* odurnComplementStack16(int32_t foff, const Operand& dst, int32_t line, const char* file);
// Z set when x equals c; W is changed. Through FSR0 or TBLPTR the pointer
// ends 2 higher.
ocode_t* odurnEqual16_Gconst(const Operand& x, gcnst_t c, int32_t line, const char* file);
// FSR0 += k and TBLPTRL:TBLPTRH += k (TBLPTRU untouched).
ocode_t* odurnBumpRamPointer(int32_t k, int32_t line, const char* file);
ocode_t* odurnBumpNearRomPointer(int32_t k, int32_t line, const char* file);

// d = s op t for 1 or 2 result bytes; d none (Operand()) leaves the last
// byte in W. s and t are statics or the value at FSR0, read upward.
ocode_t* odurnopLiteral16(int32_t cop, int32_t size, const Operand& d, int32_t k, const Operand& s, int32_t line,
                          const char* file);
ocode_t* odurnopGconst16(int32_t cop, int32_t size, const Operand& d, gcnst_t c, const Operand& s, int32_t line,
                         const char* file);
ocode_t* odurnopF16(int32_t cop, int32_t size, const Operand& d, const Operand& s, const Operand& t, int32_t line,
                    const char* file);

// x op= y, x -= y, x op= k, x -= k. x is static, through FSR0 or in program
// memory; y is static, or through FSR0 or TBLPTR (left 2 higher) when x is
// static.
ocode_t* odurncop16A(int32_t cop, const Operand& x, const Operand& y, int32_t line, const char* file);
ocode_t* odurnSUB16A(const Operand& x, const Operand& y, int32_t line, const char* file);
ocode_t* odurncop16A_Iconst(int32_t cop, const Operand& x, int32_t k, int32_t line, const char* file);
ocode_t* odurnSUB16A_Iconst(const Operand& x, int32_t k, int32_t line, const char* file);

// Multiplication, division and remainder; is_signed and the constants are
// taken at 16 bits. odurnMul16 reads x through its bank, which it selects
// unless d is x (then the caller has).
ocode_t* odurnMul16(const Operand& d, const Operand& x, const Operand& y, int32_t line, const char* file);
ocode_t* odurnMUL16A(const Operand& x, const Operand& y, int32_t line, const char* file);
ocode_t* odurnMUL16A_Iconst(const Operand& x, int32_t k, int32_t line, const char* file);
ocode_t* odurnDIV16A(uint8_t is_signed, const Operand& x, const Operand& y, int32_t line, const char* file);
ocode_t* odurnDIV16A_Iconst(uint8_t is_signed, const Operand& x, int32_t k, int32_t line, const char* file);
// What is known of the divisor's sign: tested at run time, not negative,
// negative.
enum { MOD_SIGN_TESTED = 0, MOD_SIGN_POSITIVE = 1, MOD_SIGN_NEGATIVE = 2 };
ocode_t* odurnMOD16A(uint8_t is_signed, int32_t mode, const Operand& x, const Operand& y, int32_t line,
                     const char* file);
ocode_t* odurnMOD16A_Iconst(uint8_t is_signed, const Operand& x, int32_t k, int32_t line, const char* file);

// Shifts in place by the count at c, loaded into W unless it is in W
// already; nonzero = 1 promises a count other than 0 (a count of 0 would
// shift 256 times). Counts of 16 to 255 give 0, or the sign for a signed
// right shift. odurnSHL16A also takes the frame slot at FSR2.
ocode_t* odurnSHL16A(const Operand& x, const Operand& c, uint8_t nonzero, int32_t line, const char* file);
ocode_t* odurnSHL16A_Iconst(const Operand& x, int32_t n, int32_t line, const char* file);
ocode_t* odurnSHR16A(uint8_t is_signed, const Operand& x, const Operand& c, int32_t line, const char* file);
ocode_t* odurnSHR16A_Iconst(uint8_t is_signed, const Operand& x, int32_t n, int32_t line, const char* file);

#pragma once
// The 16-bit code sequences: moves and constant stores, negation,
// complement, equality with a constant, pointer steps, the commutative
// operations into a destination, compound assignment, multiplication,
// division, remainder and shifts.
//
// A 16-bit location is its low byte's symbol and offset; the high byte
// follows. Besides static variables (with a banked flag where a sequence
// takes one) the sequences know INDF0sym, the value at FSR0, and
// tblptr_deref(), the value in program memory at TBLPTR. Both pointers end
// where they started unless a sequence says otherwise. Every sequence
// returns the head of a new object-code list (null when no code is needed)
// whose elements carry the line and file passed last.
#include <cstdint>

#include "compiler/back/gendurn-8.h"

struct ocode_t;
struct sym_t;

// dst = src. MOVFF carries full addresses: no bank selection.
ocode_t* odurnMOV16(sym_t* dst, int32_t doff, sym_t* src, int32_t soff, int32_t line, const char* file);
ocode_t* odurnMOV16_Gconst(sym_t* dst, int32_t doff, uint8_t dbanked, gcnst_t c, int32_t line, const char* file);
// x = -x in place.
ocode_t* odurnNegate16(sym_t* x, int32_t xoff, uint8_t xbanked, int32_t line, const char* file);
// dst = ~(the frame value at foff); da is the stores' access bit. POSTDEC1
// as dst moves by itself, so both bytes are stored at doff.
ocode_t* odurnComplementStack16(int32_t foff, sym_t* dst, int32_t doff, int32_t da, int32_t line,
                                const char* file);
// Z set when x equals c; W is changed. Through FSR0 or TBLPTR the pointer
// ends 2 higher.
ocode_t* odurnEqual16_Gconst(sym_t* x, int32_t xoff, uint8_t xbanked, gcnst_t c, int32_t line, const char* file);
// FSR0 += k and TBLPTRL:TBLPTRH += k (TBLPTRU untouched).
ocode_t* odurnBumpRamPointer(int32_t k, int32_t line, const char* file);
ocode_t* odurnBumpNearRomPointer(int32_t k, int32_t line, const char* file);

// d = s op t for 1 or 2 result bytes; a null d leaves the last byte in W.
ocode_t* odurnopLiteral16(int32_t cop, int32_t size, sym_t* d, int32_t doff, uint8_t dbanked, int32_t k, sym_t* s,
                          int32_t soff, uint8_t sbanked, int32_t line, const char* file);
ocode_t* odurnopGconst16(int32_t cop, int32_t size, sym_t* d, int32_t doff, uint8_t dbanked, gcnst_t c, sym_t* s,
                         int32_t soff, uint8_t sbanked, int32_t line, const char* file);
ocode_t* odurnopF16(int32_t cop, int32_t size, sym_t* d, int32_t doff, uint8_t dbanked, sym_t* s, int32_t soff,
                    uint8_t sbanked, sym_t* t, int32_t toff, uint8_t tbanked, int32_t line, const char* file);

// x op= y, x -= y, x op= k, x -= k. x is static, INDF0sym or
// tblptr_deref(); y is static, or through FSR0 or TBLPTR (left 2 higher)
// when x is static.
ocode_t* odurncop16A(int32_t cop, sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* y, int32_t yoff, uint8_t ybanked,
                     int32_t line, const char* file);
ocode_t* odurnSUB16A(sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* y, int32_t yoff, uint8_t ybanked, int32_t line,
                     const char* file);
ocode_t* odurncop16A_Iconst(int32_t cop, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line,
                            const char* file);
ocode_t* odurnSUB16A_Iconst(sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line, const char* file);

// Multiplication, division and remainder; is_signed and the constants are
// taken at 16 bits. odurnMul16 expects x's bank selected (x and y banked).
ocode_t* odurnMul16(sym_t* d, int32_t doff, uint8_t dbanked, sym_t* x, int32_t xoff, sym_t* y, int32_t yoff,
                    int32_t line, const char* file);
ocode_t* odurnMUL16A(sym_t* x, int32_t xoff, sym_t* y, int32_t yoff, int32_t line, const char* file);
ocode_t* odurnMUL16A_Iconst(sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line, const char* file);
ocode_t* odurnDIV16A(uint8_t is_signed, sym_t* x, int32_t xoff, sym_t* y, int32_t yoff, int32_t line,
                     const char* file);
ocode_t* odurnDIV16A_Iconst(uint8_t is_signed, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line,
                            const char* file);
// What is known of the divisor's sign: tested at run time, not negative,
// negative.
enum { MOD_SIGN_TESTED = 0, MOD_SIGN_POSITIVE = 1, MOD_SIGN_NEGATIVE = 2 };
ocode_t* odurnMOD16A(uint8_t is_signed, int32_t mode, sym_t* x, int32_t xoff, sym_t* y, int32_t yoff, int32_t line,
                     const char* file);
ocode_t* odurnMOD16A_Iconst(uint8_t is_signed, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t line,
                            const char* file);

// Shifts in place. The count at c is loaded into W unless c is WREGsym;
// nonzero = 1 promises a count other than 0 (a count of 0 would shift 256
// times). Counts of 16 to 255 give 0, or the sign for a signed right shift.
ocode_t* odurnSHL16A(sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* c, int32_t coff, uint8_t cbanked,
                     uint8_t nonzero, int32_t line, const char* file);
ocode_t* odurnSHL16A_Iconst(sym_t* x, int32_t xoff, uint8_t xbanked, int32_t n, int32_t line, const char* file);
ocode_t* odurnSHR16A(uint8_t is_signed, sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* c, int32_t coff,
                     uint8_t cbanked, int32_t line, const char* file);
ocode_t* odurnSHR16A_Iconst(uint8_t is_signed, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t n, int32_t line,
                            const char* file);

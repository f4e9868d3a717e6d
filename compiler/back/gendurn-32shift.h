#pragma once
// Shifts of 24- and 32-bit values, in place (x <<= count, x >>= count) or
// into a static destination (d = x << count, d = x >> count), by a constant
// or by an 8-bit count read at run time. X is a location of gendurn-32.h;
// an in-place shift leaves a pointer operand on byte 0. The loop counts
// the count down in W, or in INDF1 (the free byte above the software stack)
// when the loop body needs W.
//
// Every count gives what C asks of the target: 0 for left and unsigned
// right shifts of 8n places or more, the sign in every bit for signed right
// shifts. With check set the count is tested for 0 and runs in full (up to
// 255 passes); callers pass check 0 only for counts known to lie in 1..31.
#include <cstdint>

struct ocode_t;
struct sym_t;

// The count (csym, coff, ca) is in W already when csym is WREGsym.
ocode_t* odurnSHLLongA(int32_t n, uint8_t check, sym_t* xsym, int32_t xoff, int32_t xa, sym_t* csym, int32_t coff,
                       int32_t ca, int32_t line, const char* file);
ocode_t* odurnSHRLongA(uint8_t is_signed, int32_t n, uint8_t check, sym_t* xsym, int32_t xoff, int32_t xa,
                       sym_t* csym, int32_t coff, int32_t ca, int32_t line, const char* file);
ocode_t* odurnSHLLongA_Iconst(int32_t n, sym_t* xsym, int32_t xoff, int32_t xa, uint32_t k, int32_t line,
                              const char* file);
ocode_t* odurnSHRLongA_Iconst(uint8_t is_signed, int32_t n, sym_t* xsym, int32_t xoff, int32_t xa, uint32_t k,
                              int32_t line, const char* file);
// d = x shifted; nothing at all when dsym is null. The count is tested
// for 0 in every case.
ocode_t* odurnSHLLong(int32_t n, sym_t* dsym, int32_t doff, int32_t da, sym_t* xsym, int32_t xoff, sym_t* csym,
                      int32_t coff, int32_t ca, int32_t line, const char* file);
ocode_t* odurnSHRLong(int32_t n, uint8_t is_signed, sym_t* dsym, int32_t doff, int32_t da, sym_t* xsym,
                      int32_t xoff, sym_t* csym, int32_t coff, int32_t ca, int32_t line, const char* file);

// A 32-bit value whose four bytes b0 (lowest) .. b3 are given one by one,
// each (symbol, offset, access bit), shifted in place by k: left, or right
// as an unsigned value. No bank is selected; counts of 32 and more give 0.
ocode_t* odurnSHL32InPlaceByConst(sym_t* s0, int32_t o0, int32_t a0, sym_t* s1, int32_t o1, int32_t a1, sym_t* s2,
                                  int32_t o2, int32_t a2, sym_t* s3, int32_t o3, int32_t a3, uint32_t k,
                                  int32_t line, const char* file);
ocode_t* odurnSHR32InPlaceByConst(sym_t* s0, int32_t o0, int32_t a0, sym_t* s1, int32_t o1, int32_t a1, sym_t* s2,
                                  int32_t o2, int32_t a2, sym_t* s3, int32_t o3, int32_t a3, uint32_t k,
                                  int32_t line, const char* file);

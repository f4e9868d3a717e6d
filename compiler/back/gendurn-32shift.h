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

#include "compiler/back/operand.h"

struct ocode_t;
struct sym_t;

// The count c is in W already when it is Operand::w().
ocode_t* odurnSHLLongA(int32_t n, uint8_t check, const Operand& x, const Operand& c, int32_t line, const char* file);
ocode_t* odurnSHRLongA(uint8_t is_signed, int32_t n, uint8_t check, const Operand& x, const Operand& c, int32_t line,
                       const char* file);
ocode_t* odurnSHLLongA_Iconst(int32_t n, const Operand& x, uint32_t k, int32_t line, const char* file);
ocode_t* odurnSHRLongA_Iconst(uint8_t is_signed, int32_t n, const Operand& x, uint32_t k, int32_t line,
                              const char* file);
// d = x shifted, x static; nothing at all when d is Operand(). The count is
// tested for 0 in every case.
ocode_t* odurnSHLLong(int32_t n, const Operand& d, const Operand& x, const Operand& c, int32_t line,
                      const char* file);
ocode_t* odurnSHRLong(int32_t n, uint8_t is_signed, const Operand& d, const Operand& x, const Operand& c,
                      int32_t line, const char* file);

// A 32-bit value whose four bytes b0 (lowest) .. b3 are given one by one,
// shifted in place by k: left, or right as an unsigned value. No bank is
// selected; counts of 32 and more give 0.
ocode_t* odurnSHL32InPlaceByConst(const FileByte& b0, const FileByte& b1, const FileByte& b2, const FileByte& b3,
                                  uint32_t k, int32_t line, const char* file);
ocode_t* odurnSHR32InPlaceByConst(const FileByte& b0, const FileByte& b1, const FileByte& b2, const FileByte& b3,
                                  uint32_t k, int32_t line, const char* file);

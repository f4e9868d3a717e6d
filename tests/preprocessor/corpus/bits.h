/* Small helpers used all over the firmware. */
#ifndef BITS_H
#define BITS_H

#include "board.h"

#define BIT(n)            (1u << (n))
#define MASK(hi, lo)      ((BIT((hi) - (lo) + 1) - 1) << (lo))
#define MIN(a, b)         ((a) < (b) ? (a) : (b))
#define MAX(a, b)         ((a) > (b) ? (a) : (b))
#define CLAMP(x, lo, hi)  MIN(MAX(x, lo), hi)
#define STR(x)            #x
#define XSTR(x)           STR(x)
#define CAT(a, b)         a ## b
#define XCAT(a, b)        CAT(a, b)
/* UNIQUE goes through XCAT so that __LINE__ is replaced by its number before pasting; calling CAT
   directly would paste the name __LINE__ itself. */
#define UNIQUE(base)      XCAT(base, __LINE__)
#define LOG(level, ...)   log_write(level, __FILE__, __LINE__, __VA_ARGS__)
#define ARRAY_LEN(a)      (sizeof(a) / sizeof((a)[0]))

#endif

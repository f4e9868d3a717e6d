/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Without HOST the widths come from plain C types, which match the HOST types only where int is 16
   bits and long is 32. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

struct S
{
  u8 m0;
  i16 m1;
  u16 arr[4];
};

/* Adds in u16 and casts back, so the sum wraps modulo 256: 200 + 100 gives 44. */
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
/* A zero divisor returns the dividend unchanged, so safe_div_ui(7, 0) is 7. */
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_div_sl(i32 a, i32 b)
{
  /* The most negative long divided by -1 is also excluded, since that quotient does not fit in
     i32; both cases return a. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_shr_sl(i32 a, u8 b)
{
  /* For negative a, ~a is non-negative, so shifting it and complementing gives a floor shift: a =
     -5, b = 1 gives ~2, which is -3. */
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}

/* Every g variable and every array and struct element is folded into checksum at the end of run. */
i8 g0 = (i8)0;
i8 g1 = (i8)(-2);
i16 g2 = (i16)12694;
u16 g3 = (u16)1u;
u16 g4 = (u16)0u;
u32 g5 = (u32)512ul;
u8 g6 = (u8)69u;
u32 g7 = (u32)4294967295ul;
u32 g8 = (u32)4294967295ul;
i16 a0[8] = {(i16)32767, (i16)1, (i16)16384, (i16)2600, (i16)(-32374), (i16)256, (i16)1024, (i16)2};
u8 a1[8] = {(u8)0u, (u8)0u, (u8)255u, (u8)255u, (u8)32u, (u8)156u, (u8)250u, (u8)179u};
struct S s0 = {(u8)0u, (i16)1, {(u16)15843u, (u16)1u, (u16)0u, (u16)0u}};
struct S s1 = {(u8)236u, (i16)(-32767 - 1), {(u16)61573u, (u16)0u, (u16)65535u, (u16)0u}};
/* ps points at s1, so ps->m1 and s1.m1 are one field. */
struct S *ps = &s1;
/* q0 and q2 both address s1.arr[1], so what f0 and f1 store through q2 is what f2 reads through
   q0. */
u16 *q0 = &s1.arr[1];
i16 *q1 = &g2;
u16 *q2 = &s1.arr[1];
u32 checksum;

u32 f0(void);
u16 f1(i32 p0);
void f2(void);
void run(void);

u32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i32)((u16)128u) == (i32)((i32)i0));
  u16 l1 = g4;
  u16 la[4] = {(u16)20185u, (u16)65535u, (u16)50567u, (u16)0u};
  /* g5 is never reassigned, so the conditional picks (i8)0 and the XOR operand is 0. */
  s0.m1 ^= (i16)((i16)((i8)(g5 ? (i8)0 : g0)));
  /* i0 is 0, so the test against g8 holds and s0.m0 becomes (*q2 < g4), which is 0 or 1. */
  s0.m0 = (u8)((i32)((i32)((u16)((u32)(i0) <= (u32)(g8)) ? (i32)(*q2) : safe_shr_sl((i32)g0, (u8)255u))) < (i32)(l1));
  (*q2) = safe_div_ui((u16)((i16)((i16)((u8)(safe_add_uc((u8)s1.m1, (u8)255u))) >> 7)), safe_add_ui((u16)((u16)((i16)2) <= (u16)(la[(u8)(safe_add_sl((i32)(-2l), (i32)g5)) & 3])), safe_mod_ui(l1, l1)));
  return (u32)2638171898ul;
}

u16 f1(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_add_si(ps->m1, (i16)25428);
  i16 l1 = (i16)g1;
  /* st is static and only read, so it stays 2 on every call. */
  static i16 st = (i16)2;
  u16 *lp = &g3;
  /* The comparison yields 0 or 1, so the divisor is 1 or 2, never zero. */
  g7 %= (u32)((u8)((u8)((i16)((i16)((u16)((u16)(s1.arr[(u8)((i8)(p0 || p0)) & 3]) - (u16)((*lp))))) >= (i16)((i16)((u32)(g5) > (u32)((i32)a1[0]))))) % 63 + 1);
  /* g2 becomes 0 or 1 from the logical NOT of the low byte of g4. */
  g2 = (i16)(!((i8)((u32)((i32)g4))));
  (*q2) = (u16)((u8)((u8)((i16)((i16)((u8)((u8)i0)) >> 0)) || safe_div_sl(p0, (i32)2147483647l)) && (i16)(-32767 - 1));
  ps->m1 |= (i16)(safe_shl_si(safe_mul_si((*q1), st), (u8)((u16)((u16)((u16)(s1.arr[1])) >> 9))));
  lp = &s0.arr[(u8)(safe_add_sl((i32)1421598275l, p0)) & 3];
  /* The divisor is 0 or 1; at 0, safe_div_ui returns the shifted value unchanged. */
  return safe_div_ui(safe_shl_ui((u16)((u16)((u16)((u16)(s1.arr[(u8)((u16)25820u) & 3])) << 0)), (u8)((u16)(-(u16)((u16)g0)))), (u16)((u8)((i16)(-(i16)((u8)s0.arr[3]))) || (i32)((u32)0ul)));
}

void f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)g5 ? (u32)3293207218ul : (u32)a1[1]);
  i32 l1 = (i32)(*q0);
  i16 l2 = (i16)((u32)((u32)g4) != (u32)((i16)(*q0)));
  u16 *lp = &g4;
  u32 la[4] = {(u32)256ul, (u32)0ul, (u32)2ul, (u32)1048576ul};
  g2 |= (i16)((i16)((i16)(g0)));
  g4 <<= 6;
  l2 = (i16)(f0());
  /* g0 changes only here and run calls f2 twice, so g0 ends at 2. */
  g0++;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(g5 ? g1 : g0);
  i16 l1 = safe_add_si(s0.m1, ps->m1);
  u32 *lp = &g5;
  /* Order matters: each call reads globals left by the ones before it. */
  f0();
  f1((i32)s1.arr[3]);
  f2();
  f2();
  g4 = g3;
  ps->m1 /= (i16)((u8)((u8)((i16)((u8)s1.m0 ? s0.m1 : (i16)s0.m1) > g2)) % 63 + 1);
  (*q2) = (u16)((u16)ps->arr[(u8)((i32)ps->m0) & 3] ? (u16)((u32)((u32)((u32)((u32)((i16)(~(i16)((*q1)))))) >> 12)) : (u16)((i8)((u16)((u16)((u16)((u16)4u)) << 0)) && (u16)((u32)(~(u32)(g5)))));
  /* i0 is 0, so the shifted value is 0, the divisor is 1 and g4 keeps its value. */
  g4 /= (u16)((u8)(safe_shl_uc((u8)(i0 && (u16)20255u), s1.m0)) % 63 + 1);
  s1.m0++;
  lp = &g8;
  /* checksum restarts at 0 and folds each variable in fixed order as checksum * 31 + value modulo
     2^32; g1 = -2 converts to 4294967294. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
  checksum = checksum * (u32)31 + (u32)g7;
  checksum = checksum * (u32)31 + (u32)g8;
  checksum = checksum * (u32)31 + (u32)a0[0];
  checksum = checksum * (u32)31 + (u32)a0[1];
  checksum = checksum * (u32)31 + (u32)a0[2];
  checksum = checksum * (u32)31 + (u32)a0[3];
  checksum = checksum * (u32)31 + (u32)a0[4];
  checksum = checksum * (u32)31 + (u32)a0[5];
  checksum = checksum * (u32)31 + (u32)a0[6];
  checksum = checksum * (u32)31 + (u32)a0[7];
  checksum = checksum * (u32)31 + (u32)a1[0];
  checksum = checksum * (u32)31 + (u32)a1[1];
  checksum = checksum * (u32)31 + (u32)a1[2];
  checksum = checksum * (u32)31 + (u32)a1[3];
  checksum = checksum * (u32)31 + (u32)a1[4];
  checksum = checksum * (u32)31 + (u32)a1[5];
  checksum = checksum * (u32)31 + (u32)a1[6];
  checksum = checksum * (u32)31 + (u32)a1[7];
  checksum = checksum * (u32)31 + (u32)s0.m0;
  checksum = checksum * (u32)31 + (u32)s0.m1;
  checksum = checksum * (u32)31 + (u32)s0.arr[0];
  checksum = checksum * (u32)31 + (u32)s0.arr[1];
  checksum = checksum * (u32)31 + (u32)s0.arr[2];
  checksum = checksum * (u32)31 + (u32)s0.arr[3];
  checksum = checksum * (u32)31 + (u32)s1.m0;
  checksum = checksum * (u32)31 + (u32)s1.m1;
  checksum = checksum * (u32)31 + (u32)s1.arr[0];
  checksum = checksum * (u32)31 + (u32)s1.arr[1];
  checksum = checksum * (u32)31 + (u32)s1.arr[2];
  checksum = checksum * (u32)31 + (u32)s1.arr[3];
}

#ifdef REFERENCE
#include <stdio.h>
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE, main only runs the program and leaves the result in checksum. */
void main(void)
{
  run();
}
#endif

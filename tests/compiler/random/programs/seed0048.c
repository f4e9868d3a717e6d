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
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* s0 and s1 are the two instances. f2 copies s1 into s0 as a whole, and run hashes every field, so
   any new field needs its own checksum step. */
struct S
{
  u32 m0;
  i32 m1;
  u8 m2;
  u8 m3;
  i16 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
/* For negative a, shifting the complement avoids right-shifting a negative value and still rounds
   toward minus infinity. For a = -5, b = 1: ~a is 4, 4 >> 1 is 2, and ~2 is -3. */
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
}
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
/* Returns a for a zero divisor and for INT32_MIN % -1, whose quotient overflows. Otherwise it is
   the C remainder, which takes the sign of a. */
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}

u8 g0 = (u8)0u;
i16 g1 = (i16)32767;
u8 g2 = (u8)0u;
i32 g3 = (i32)1l;
i32 g4 = (i32)2147483647l;
i8 g5 = (i8)(-128);
i32 g6 = (i32)0l;
i32 a0[8] = {(i32)536870912l, (i32)1449128679l, (i32)2147483647l, (i32)1799697017l, (i32)536870912l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)2147483647l};
u8 a1[8] = {(u8)137u, (u8)0u, (u8)181u, (u8)214u, (u8)3u, (u8)64u, (u8)4u, (u8)0u};
struct S s0 = {(u32)0ul, (i32)(-148992402l), (u8)18u, (u8)42u, {(i16)32767, (i16)8, (i16)32767, (i16)24860}};
struct S s1 = {(u32)0ul, (i32)(-2147483647l - 1l), (u8)0u, (u8)16u, {(i16)2, (i16)32767, (i16)(-32767 - 1), (i16)(-2)}};
/* ps is never reassigned, so ps-> always means s1. q0, q1 and q2 point into s0, so after f2 copies
   s1 into s0 they read s1's values. */
struct S *ps = &s1;
u8 *q0 = &s0.m2;
i16 *q1 = &s0.arr[1];
i32 *q2 = &s0.m1;
u32 checksum;

i8 f0(u8 p0);
u8 f1(void);
void f2(i8 p0, u8 p1, u16 p2);
i8 f3(u8 p0, i16 p1, u32 p2);
void run(void);

/* Changes only its parameter and locals and always returns 27. Calling it has no effect on any
   global. */
i8 f0(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)s1.arr[1];
  /* s1.m1 holds INT32_MIN and is never written, so -1 % INT32_MIN is plain -1. */
  i32 l1 = safe_mod_sl((i32)(-1l), ps->m1);
  i8 l2 = (i8)((u16)((u16)((u16)0u) & (u16)(g2)));
  l0 = (u16)(safe_shl_si((i16)((i32)(~(i32)((i32)s1.m2))), (u8)((u32)((u32)(s0.m3) - (u32)(s1.m0)))));
  /* i1 is 0, so safe_div_ui returns 8 << (ps->m3 & 15) unchanged. ps->m3 stays 16 until run's
     final statement, 16 masks to shift 0, and the result 8 takes this branch. */
  if (safe_div_ui(safe_shl_ui((u16)8u, ps->m3), (u16)i1))
  {
    l1 |= (i32)((i32)((i16)(~(i16)(safe_add_sc((i8)127, (i8)ps->m2)))));
    i0 = 3;
    /* Runs three times, and OR-ing 512 gives the same l0 after the first pass. */
    while (i0 != 0)
    {
      p0++;
      l0 |= (u16)((u16)512u);
      i0--;
    }
  }
  else
  {
    l0 = (u16)((u16)((u16)((u8)((i16)((i16)((i8)((u32)((u32)((u32)((u32)0ul)) << 26))) | (i16)((u8)34u)))) - (u16)(safe_shl_ui((u16)(s1.arr[(u8)((i32)((u32)((u32)((u32)((u32)a1[6])) >> 16))) & 3]), p0))));
    l1 ^= (i32)((i32)((u16)((u16)4u) > (u16)((i8)ps->m2)));
  }
  l2 = safe_div_sc((i8)((i16)((i16)a0[(u8)((i16)((u16)(-(u16)(l0)))) & 7]) > (i16)(g5)), (i8)16);
  return (i8)27;
}

u8 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(!((u16)s1.m1));
  l0 ^= (i16)(safe_shr_si(safe_mul_si((i16)1, s0.arr[(u8)((i16)(g1 || g5)) & 3]), (u8)((u32)((u32)(s0.m0) & (u32)((u8)255u)))));
  /* ps is &s1, so s1.m3 minus ps->m3 is always 0. The divisor is 0 % 63 + 1 = 1, and l0 is
     unchanged. */
  l0 /= (i16)((u8)(safe_shr_uc(safe_sub_uc(s1.m3, ps->m3), (u8)i0)) % 63 + 1);
  i0 = 1;
  while (i0 != 0)
  {
    l0 = safe_sub_si(ps->arr[(u8)(safe_add_si(l0, ps->arr[1])) & 3], (i16)(safe_sub_sl((i32)a1[6], s1.m1) || (i8)((u16)a1[0] && (u8)3u)));
    /* g6 is 0 and never written, so the && and the numerator are 0. l0 becomes 0 whatever the
       divisor is. */
    l0 = safe_div_si((i16)((u32)((u32)((u32)((u32)((i32)2091277781l && g6))) << 6)), (i16)((u32)((u32)(safe_add_ul((u32)1589562963ul, s0.m0)) ^ (u32)(safe_sub_si((i16)(-19316), (i16)(-2))))));
    i0--;
  }
  /* safe_mul_ui yields an unsigned value, so 0 > it is false and this ORs in 0. */
  l0 |= (i16)((i16)((i32)((i32)0l) > (i32)(safe_mul_ui((u16)g1, (u16)32u))));
  /* f0 always returns 27, so the condition is true and f1 always returns 0. */
  return (u8)((u16)(f0(i0)) ? (u8)0u : (u8)((u16)((u16)(!((u32)4294967295ul))) != (u16)((u8)((i16)(s1.arr[1]) <= (i16)((u8)s0.m3)))));
}

void f2(i8 p0, u8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = p0;
  u32 l1 = (u32)p2;
  u8 l2 = (u8)((i32)(g6) != (i32)(g3));
  i8 la[4] = {(i8)64, (i8)(-68), (i8)(-112), (i8)1};
  s0.m2--;
  /* Copies every field of *ps, which is s1, into s0, replacing the m2 that was just decremented. */
  s0 = *ps;
  l0 = (i8)((i16)(-(i16)(a1[3])));
}

i8 f3(u8 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(ps->m3 || (*q0));
  u16 la[4] = {(u16)54356u, (u16)0u, (u16)57737u, (u16)0u};
  /* a1 is never written, so a1[6] is 4 and the divisor is 5. p1 ends in -4..4 with the sign of its
     old value. */
  p1 %= (i16)((u8)(a1[6]) % 63 + 1);
  p0 = (u8)(f0((u8)ps->m3));
  /* f1 returns 0, so f3 returns 1 only when p1 is negative after the modulo. For run's outer call,
     p1 = g1 = 32767, which leaves 2, so it returns 0. */
  return (i8)((i16)((i8)(f1())) > (i16)((i16)p1));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = g5;
  u32 l1 = safe_add_ul(ps->m0, (u32)4ul);
  i8 la[4] = {(i8)(-60), (i8)127, (i8)32, (i8)127};
  f0((u8)((i32)g6));
  f1();
  f2((i8)((i8)2 ? la[(u8)((u8)(g1 && (u16)10436u)) & 3] : (i8)2), (u8)((u32)((u32)((u32)2ul) + (u32)((u8)255u))), (u16)((u32)((u16)g0) <= (u32)((u32)2420356124ul)));
  f3((u8)((u16)s1.m2 || g3), (i16)(g1), (u32)(f3((u8)((i32)((u16)ps->arr[1]) >= (i32)(s0.m1)), (i16)((i32)((i32)(g4) ^ (i32)(s0.m2))), (u32)(!((i16)s1.m2)))));
  f2((i8)(ps->m0 ? l0 : l0), (u8)ps->m1, (u16)(f3((u8)((u16)((u16)((u8)0u) + (u16)((u16)0u))), (*q1), (u32)((i16)((i16)((u8)(a1[7])) << 5)))));
  s0.m2 = (u8)((i16)((i16)((i16)((i32)((u32)((u32)((u32)((u32)4294967295ul)) << 0)))) | (i16)((u8)((u16)g0 && (u16)s1.m3))));
  /* safe_mod_uc with divisor 0 returns ps->m3 itself. */
  l0 = (i8)((i16)(~(i16)((u8)((i8)(ps->m0 ? la[1] : (i8)(-128)) ? safe_mod_uc(g0, (u8)183u) : safe_mod_uc(ps->m3, (u8)0u)))));
  /* f2 has copied s1 into s0, so *q2 is INT32_MIN, whose low byte picks a1[0] = 137. The product
     with 0 adds nothing, ~137 is -138, and the u8 cast stores 118. */
  ps->m3 = (u8)((i16)(~(i16)(safe_add_uc(safe_mul_uc((u8)0u, (u8)g6), a1[(u8)((*q2)) & 7]))));
  /* Same 31-multiplier hash, so the term order must follow the field order listed here. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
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
  checksum = checksum * (u32)31 + (u32)s0.m2;
  checksum = checksum * (u32)31 + (u32)s0.m3;
  checksum = checksum * (u32)31 + (u32)s0.arr[0];
  checksum = checksum * (u32)31 + (u32)s0.arr[1];
  checksum = checksum * (u32)31 + (u32)s0.arr[2];
  checksum = checksum * (u32)31 + (u32)s0.arr[3];
  checksum = checksum * (u32)31 + (u32)s1.m0;
  checksum = checksum * (u32)31 + (u32)s1.m1;
  checksum = checksum * (u32)31 + (u32)s1.m2;
  checksum = checksum * (u32)31 + (u32)s1.m3;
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
void main(void)
{
  run();
}
#endif

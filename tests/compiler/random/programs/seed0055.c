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

struct S
{
  u32 m0;
  i32 m1;
  i8 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
/* A zero divisor returns a; -128 % -1 needs no guard because both operands promote to int. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* The count is masked to 0..7, and the cast back to i8 drops bits shifted past bit 7. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
}
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
/* Guards the minimum % -1 as well as zero, since the matching quotient does not fit in i32. */
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
/* Same complement trick as the narrower shifts: a = -1 gives ~a = 0, so the result is -1 for any
   count. */
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}

i16 g0 = (i16)15108;
u32 g1 = (u32)4294967295ul;
u32 g2 = (u32)0ul;
i32 g3 = (i32)268435456l;
i8 g4 = (i8)(-2);
u32 g5 = (u32)3584888962ul;
i8 g6 = (i8)(-128);
i8 g7 = (i8)84;
u8 a0[8] = {(u8)255u, (u8)255u, (u8)16u, (u8)246u, (u8)0u, (u8)0u, (u8)0u, (u8)15u};
i8 a1[8] = {(i8)37, (i8)32, (i8)(-2), (i8)(-2), (i8)(-31), (i8)127, (i8)70, (i8)(-2)};
struct S s0 = {(u32)2579793354ul, (i32)(-2147483647l - 1l), {(i8)(-40), (i8)2, (i8)2, (i8)(-128)}};
struct S s1 = {(u32)4249666560ul, (i32)(-2l), {(i8)(-15), (i8)(-128), (i8)2, (i8)1}};
/* ps aims at s0, q1 aliases s1.m1 and q2 aliases g0; f2 writes through both q1 and q2. */
struct S *ps = &s0;
i32 *q1 = &s1.m1;
i16 *q2 = &g0;
u32 checksum;

u16 f0(i32 p0);
i16 f1(i16 p0, i32 p1);
i8 f2(u32 p0, u8 p1, i16 p2);
void run(void);

u16 f0(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_shr_ui((u16)s1.arr[2], (u8)0u);
  i8 l1 = (i8)(!(s1.m0));
  /* l2 is -13 when g0, read through q2, is nonzero, else g7. */
  i8 l2 = (i8)((i32)(*q2) ? (i8)(-13) : g7);
  /* i1 is 0, so the subtrahend is 0 and l1 is ANDed with itself. */
  l1 &= (i8)(safe_sub_sc(l1, (i8)(i1 && (i32)128l)));
  p0 &= (i32)((i32)1292919376l);
  /* The sum is a0[idx] negated as u16 (at most 65535) plus g7 = 84, which nothing here writes.
     That stays below 2^19, so the shift gives 0. Example: byte 255 gives 65281 + 84 = 65365, and
     65365 >> 19 = 0. */
  return (u16)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u16)(-(u16)((u16)a0[(u8)(safe_add_sl(g3, p0)) & 7])))) + (u32)((i8)(g7)))))) >> 19));
}

i16 f1(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_shl_sl((i32)134217728l, a0[(u8)((u8)((u32)((u32)((u32)(s1.m0)) << 1))) & 7]);
  i32 l1 = (i32)8l;
  /* The divisor is (x % 63) + 1, so it lies in 1..63 and cannot be zero. */
  p0 /= (i16)((u8)((u8)((u32)((u32)((u32)((i32)((*q1)) == (i32)((i8)1))) ^ (u32)((i8)((u16)((u16)((u8)119u) + (u16)((u16)30546u))))))) % 63 + 1);
  l1 |= (i32)((i32)((u32)((u32)((u32)((u32)ps->m1)) + (u32)(safe_shl_ui((u16)ps->m1, (u8)ps->m0)))));
  /* The constant condition is nonzero, so 16216 is always chosen. */
  p0 &= (i16)(safe_sub_si((i16)((i32)(-2147483647l - 1l) ? (i16)16216 : (i16)(-20969)), (i16)((i16)(-32767 - 1))));
  f0((i32)((u32)((u32)(g2) * (u32)(a0[(u8)((u16)((i16)(-(i16)(i1)))) & 7]))));
  /* Multiplying by 0 makes p1 zero; the mod and shift helpers still run on s0.m1 and s1.m1. */
  p1 = safe_mul_sl(safe_mod_sl(s0.m1, safe_shl_sl(s1.m1, i0)), (i32)0l);
  /* f0 returns 0 (see its return), so the result is g6 converted to i16. */
  return safe_add_si((i16)g6, (i16)(f0((i32)((u32)(-(u32)(ps->m0))))));
}

i8 f2(u32 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(!((u32)a0[(u8)((i8)((u32)((u32)((u32)33554432ul) + (u32)((u16)s1.m1)))) & 7]));
  u16 l1 = (u16)((u32)(-(u32)((u32)ps->m1)));
  i16 l2 = (i16)(a1[(u8)(ps->m0) & 7] ? (*q2) : (i16)g4);
  (*q1) = (i32)((u8)(!((i16)((u16)(*q1) || ps->arr[3]))));
  (*q2) = (i16)(-2);
  /* a0[0] is a u8, so >> 9 gives 0, and 0 % (-118) is 0, which leaves g4 unchanged. */
  g4 -= (i8)(safe_mod_sc((i8)((i16)((i16)((u8)(a0[0])) >> 9)), (i8)((i16)((i16)((i8)(-114)) ^ (i16)((u8)4u)))));
  /* The byte is compared with 255, so the result is 1 only when it is 255. run passes p0 = 0,
     which picks (u8)g1, and 4294967295 truncates to 255. */
  return (i8)((i8)((i16)((u8)(p0 ? a0[(u8)((u32)((i16)(~(i16)(g0)))) & 7] : (u8)g1)) >= (i16)(safe_shl_uc((u8)255u, (u8)0u))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s1.m1 < s1.m1 is false, so index 0 is used. */
  i32 l0 = (i32)((u16)s0.m1 || s0.arr[(u8)((i16)((i32)(s1.m1) < (i32)(s1.m1))) & 3]);
  i16 l1 = (i16)((i16)(~(i16)((u8)2u)));
  /* st is nonzero and never written, so !(st) is 0 and the division by it in the *q1 update
     returns its dividend. */
  static i16 st = (i16)(-24175);
  f0((i32)((u32)((u32)((u32)s1.m1) - (u32)((*q2)))));
  f1((i16)((u32)((u32)((u8)8u) ^ (u32)(s1.m0))), (i32)((u32)((u32)(s0.m0) ^ (u32)(i0))));
  /* 130 % 2 is 0, so p1 is 0. */
  f2((u32)0ul, safe_mod_uc((u8)130u, (u8)2u), (i16)(ps->arr[(u8)(g7) & 3] - ps->arr[1]));
  (*q1) = safe_sub_sl(safe_shr_sl((i32)((u32)(-(u32)(g5))), i0), safe_div_sl(safe_div_sl(s1.m1, (i32)g6), (i32)(!(st))));
  g6--;
  s0.arr[2] -= (i8)((i8)(safe_add_ui((u16)s1.arr[(u8)(safe_shl_sc((i8)1, i0)) & 3], (u16)g7) ? (i8)((u16)l1 ? a1[(u8)(safe_div_sc(s1.arr[2], g4)) & 7] : g7) : g4));
  /* The inner f1 result becomes the outer p0; s1.m0 << 16 keeps only s1.m0's low 16 bits, placed
     in the upper half. */
  l0 = (i32)(f1((i16)(f1((i16)((u16)g7 ? (i16)(-26157) : st), safe_div_sl((i32)s0.m0, s1.m1))), (i32)((u32)((u32)((u32)(s1.m0)) << 16))));
  /* Base-31 polynomial hash over all globals in a fixed order; signed values wrap when converted
     to u32. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
  checksum = checksum * (u32)31 + (u32)g7;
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
void main(void)
{
  run();
}
#endif

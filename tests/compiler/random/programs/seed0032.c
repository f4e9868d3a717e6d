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
/* The target build maps the fixed widths onto plain types, with int and unsigned int as the 16-bit
   names and long and unsigned long as the 32-bit ones. */
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

struct S
{
  i16 m0;
  u32 m1;
  u16 m2;
  u16 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  /* Casting to u16 makes the add unsigned, so it wraps; narrowing keeps the low eight bits, e.g.
     100 + 100 = 200 becomes -56 on a two's-complement target. */
  return (i8)((u16)a + (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  /* A zero divisor returns the dividend unchanged, e.g. safe_mod_uc(7, 0) is 7. */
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
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
i32 safe_shr_sl(i32 a, u8 b)
{
  /* A negative value is complemented, which makes it non-negative, shifted, and complemented back,
     so the shift rounds toward minus infinity: -8 by 1 gives ~(7 >> 1) = ~3 = -4. */
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
}
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}
u32 safe_mod_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a % b);
}
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

i16 g0 = (i16)32767;
i32 g1 = (i32)4194304l;
u8 g2 = (u8)171u;
i8 g3 = (i8)2;
u16 g4 = (u16)18397u;
u8 g5 = (u8)4u;
i8 g6 = (i8)64;
i8 g7 = (i8)4;
i8 a0[8] = {(i8)(-31), (i8)(-49), (i8)32, (i8)127, (i8)(-128), (i8)127, (i8)(-128), (i8)1};
u32 a1[8] = {(u32)1ul, (u32)4294967295ul, (u32)3733328986ul, (u32)604606725ul, (u32)4138925501ul, (u32)4294967295ul, (u32)551204297ul, (u32)536870912ul};
struct S s0 = {(i16)24632, (u32)64ul, (u16)7753u, {(u16)25901u, (u16)28459u, (u16)2u, (u16)3381u}};
struct S s1 = {(i16)(-3707), (u32)0ul, (u16)28921u, {(u16)65535u, (u16)4096u, (u16)0u, (u16)58013u}};
/* q0 and q1 both point at g1, so reads and writes through them see and change g1 directly; ps is
   never re-pointed, so ps-> always means s1 here. */
struct S *ps = &s1;
i32 *q0 = &g1;
i32 *q1 = &g1;
i8 *q2 = &g3;
u32 checksum;

i32 f0(i32 p0, u16 p1);
void f1(u32 p0, i16 p1, u8 p2);
u8 f2(i32 p0);
void run(void);

i32 f0(i32 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)((u16)((u16)3u)) << 0));
  p0 = (i32)(*q1);
  p0 ^= (i32)((i32)((u32)((u32)(safe_shr_ul(ps->m1, g5)) | (u32)((u8)(s0.arr[2] ? i1 : (u8)s0.m1)))));
  if (ps->arr[(u8)(g6) & 3])
  {
    p0 ^= (i32)(g1);
  }
  i0 = 2;
  do
  {
    p1 <<= 8;
    p1++;
    /* The loop runs twice, with i0 at 2 and then 1. Since l0 is 3, the choice rests on g6 alone:
       nonzero masks p0 with g1 shifted left by i0, zero masks it with the negation of g1. */
    p0 &= (i32)((i32)((u8)(l0 && g6) ? safe_shl_sl(g1, i0) : safe_neg_sl((*q1))));
    i0--;
  } while (i0 != 0);
  /* The multiplier is the top five bits of an s1.arr element, 0 to 31, and i0 is 0 after the loop,
     so the final shift leaves the product unchanged. */
  p0 = safe_shr_sl(safe_mul_sl(p0, (i32)((u16)((u16)((u16)(s1.arr[(u8)((*q2)) & 3])) >> 11))), i0);
  /* The result depends only on s0: shifting left by 15 and narrowing to u16 keeps just bit 0 of
     the shifted m2, so f0 returns 0 or 32768. */
  return (i32)((u16)((u16)((u16)(safe_shr_ui(s0.m2, (u8)s0.m0))) << 15));
}

void f1(u32 p0, i16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(g1 ? (u8)225u : (u8)2u);
  u32 l1 = (u32)((u32)((u32)((u32)2612802315ul) - (u32)(g7)));
  f0((i32)(-1008177162l), safe_mul_ui(s0.arr[(u8)((u32)(g7 ? (u32)s1.m2 : s0.m1)) & 3], (u16)58632u));
  for (i0 = 0; i0 < 3; i0++)
  {
    /* The u8 value is at most 255, so shifting it right by 9 yields 0 and each of the three passes
       subtracts nothing from m2. */
    s0.m2 -= (u16)((u16)((i16)((i16)((u8)((u8)((u32)((u32)(a0[6]) | (u32)((u32)p0))))) >> 9)));
  }
}

u8 f2(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)s1.m2);
  i8 la[4] = {(i8)118, (i8)127, (i8)55, (i8)4};
  /* With a1[0] at 1 the remainder is 0, so la[0] goes from 118 to 119. */
  la[(u8)(safe_mod_ul(a1[7], a1[0])) & 3]++;
  if ((u16)((u16)((u16)(s1.m2) & (u16)((u16)22244u))))
  {
    /* Narrowing to i8 keeps only the low byte, where the shifted a0[2] term has zero bits and so
       does f0's result of 0 or 32768, so l0 is 0 before the decrement. */
    l0 = (i8)((u32)((u32)((i16)((u16)((u16)((u16)((u16)((i16)((i16)((i16)a0[2]) ^ (i16)((u8)2u))))) << 8))) | (u32)((u32)(f0((i32)((i32)(-313220395l) ? (i32)(-1113191270l) : (i32)4l), safe_mul_ui(g4, (u16)65535u))))));
    l0--;
  }
  if (a0[(u8)((i16)(s1.arr[3] ? s0.m0 : s0.m0)) & 7])
  {
    if ((u8)(safe_add_si((i16)i0, s0.m0) ? safe_mod_uc((u8)ps->m1, g2) : safe_mod_uc(g2, g5)))
    {
      p0 = (i32)((i16)((i16)((i8)(safe_shl_ui((u16)0u, g2) || (i8)((i32)((i32)((u16)4u) ^ (i32)((i32)2147483647l))))) - (i16)((i8)((i16)(~(i16)((i8)(f0(g1, (u16)(f0((i32)((u32)0ul * (u32)g4), (u16)((u32)(s0.m0) < (u32)((u32)508921065ul))))))))))));
      l0 = (i8)(f0(g1, (u16)((u32)((u32)((u32)((u32)2105522190ul)) >> 5))));
    }
    l0--;
    f0(p0, safe_div_ui(s0.arr[1], s1.m2));
  }
  else
  {
    /* 65536 || a0[6] is 1, and shifting s1.m1 left by 18 clears its low 18 bits, so the u16
       argument is 0. */
    f0((i32)((i32)65536l || (i8)a0[6]), (u16)((u32)((u32)((u32)(s1.m1)) << 18)));
    la[(u8)((u8)(s0.arr[0])) & 3] -= (i8)(safe_add_sc(safe_mul_sc((i8)g0, g7), safe_shl_sc(la[(u8)((i32)((i16)((i16)(g7) * (i16)((*q2))))) & 3], i0)));
    p0 = (i32)(f0((i32)(f0((i32)((u32)((u32)((u32)g0) * (u32)((i16)4096))), (u16)((u16)28061u && s0.m0))), g4));
  }
  la[0] = (i8)((u16)(-(u16)((u16)((u8)(ps->m2 && (u32)s1.m2)))));
  /* i1 is not changed after its initialisation, so f2 returns 0. */
  return i1;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_shl_ul((u32)0ul, g2);
  u16 l1 = (u16)((*q0) ? s1.arr[(u8)(safe_mul_uc((u8)0u, g2)) & 3] : (u16)8192u);
  u8 l2 = safe_mul_uc((u8)55u, (u8)255u);
  i32 *lp = &g1;
  f0(safe_mul_sl((i32)(-1836809377l), g1), (u16)((i32)(~(i32)((*q1)))));
  f1((u32)(ps->arr[0] && (*q0)), g0, (u8)255u);
  f2(safe_shr_sl((i32)917872812l, (u8)i0));
  (*q1) |= (i32)((i32)(f2((i32)4l)));
  f1(safe_div_ul(s1.m1, s1.m1), s1.m0, safe_add_uc((u8)77u, (u8)0u));
  s0.m1 -= (u32)((u32)((u8)((i16)((i16)((i16)g0) | (i16)(g5))) ? safe_div_ul(ps->m1, (u32)ps->m1) : (u32)((i16)((i16)((u8)((u8)0u)) >> 9))));
  /* 79 << 7 = 10112 has a low byte of 128, so the index is 0; a0[0] is masked with 1, keeping only
     its lowest bit, when s1.m1 equals i0 (0), and cleared otherwise. */
  a0[(u8)((u16)((i16)((i16)((u8)((u8)79u)) << 7))) & 7] &= (i8)((i8)((u32)((u32)(s1.m1) == (u32)(i0))));
  /* f2 returns at most 255, so after >> 2 the value is under 64 and >> 15 leaves 0 in l2. */
  l2 = (u8)((i16)((i16)((u8)((u8)((u16)((u16)((u16)((u16)(f2(g1)))) >> 2)))) >> 15));
  /* l2 is 0 here, so the product and g5 are 0 whatever the shift count, which is 255 & 7 = 7. */
  g5 = safe_shl_uc(safe_mul_uc(safe_shl_uc((u8)143u, i1), l2), (u8)((u8)g0 | (u8)255u));
  s1.m1 >>= 23;
  g1 |= (i32)((i32)g3);
  g1 = (*q0);
  checksum = 0;
  /* Each step multiplies by 31 and adds the next value in u32 arithmetic; signed values convert
     modulo the u32 range, so with a 32-bit u32 a value of -1 adds 4294967295, and the order of the
     fields fixes the result. */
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
  checksum = checksum * (u32)31 + (u32)s0.m2;
  checksum = checksum * (u32)31 + (u32)s0.arr[0];
  checksum = checksum * (u32)31 + (u32)s0.arr[1];
  checksum = checksum * (u32)31 + (u32)s0.arr[2];
  checksum = checksum * (u32)31 + (u32)s0.arr[3];
  checksum = checksum * (u32)31 + (u32)s1.m0;
  checksum = checksum * (u32)31 + (u32)s1.m1;
  checksum = checksum * (u32)31 + (u32)s1.m2;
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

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

/* All of these fields feed the checksum, and arr is only indexed through & 3 masks. */
struct S
{
  u8 m0;
  i8 m1;
  i8 m2;
  i32 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_shr_sc(i8 a, u8 b)
{
  /* Negative values are shifted as ~(~a >> n), with the count masked to 0..7, so only non-negative
     numbers are right-shifted. */
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
i8 safe_neg_sc(i8 a)
{
  return (i8)((u16)0 - (u16)a);
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
}
u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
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
u16 safe_neg_ui(u16 a)
{
  return (u16)((u16)0 - (u16)a);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_div_sl(i32 a, i32 b)
{
  /* The two undefined cases, a zero divisor and -2147483648 divided by -1, return a unchanged. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
u32 safe_mod_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a % b);
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

u8 g0 = (u8)0u;
i16 g1 = (i16)20670;
i16 g2 = (i16)32767;
i16 g3 = (i16)2;
u16 g4 = (u16)8u;
i8 a0[8] = {(i8)127, (i8)16, (i8)(-2), (i8)127, (i8)127, (i8)127, (i8)1, (i8)(-99)};
i32 a1[8] = {(i32)2147483647l, (i32)2147483647l, (i32)187292481l, (i32)2126241668l, (i32)(-836015815l), (i32)(-1566265583l), (i32)(-321548342l), (i32)(-2147483647l - 1l)};
struct S s0 = {(u8)255u, (i8)(-17), (i8)2, {(i32)(-456749221l), (i32)2147483647l, (i32)2l, (i32)(-2147483647l - 1l)}};
struct S s1 = {(u8)186u, (i8)(-128), (i8)(-128), {(i32)698399402l, (i32)1l, (i32)164517398l, (i32)278723942l}};
/* ps points at s0 unless the else branch in run points it at s1. */
struct S *ps = &s0;
/* q0 is pointed at g0 here and again in f0, so stores through q0 change g0; q1 reads g3, which f3
   and f4 overwrite, while q2 reads g4, which is never written and stays 8. */
u8 *q0 = &g0;
i16 *q1 = &g3;
u16 *q2 = &g4;
u32 checksum;

u16 f0(i32 p0);
u32 f1(i16 p0, i16 p1);
u16 f2(i16 p0, i16 p1, u8 p2);
i32 f3(void);
u8 f4(i16 p0, u16 p1);
void run(void);

u16 f0(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)(g3) != (u32)((u32)g2));
  /* s1.m0 is 186, and ~186 has low byte 69, so the index is 69 & 7 = 5; a0[5] is 127, and 127 - 8
     gives l1 = 119. */
  u16 l1 = safe_sub_ui((u16)a0[(u8)((u8)((u32)(~(u32)((u32)s1.m0)))) & 7], (*q2));
  i8 l2 = a0[(u8)(safe_add_sl((i32)ps->arr[3], ps->arr[0])) & 7];
  i8 la[4] = {(i8)1, (i8)67, (i8)127, (i8)61};
  q0 = &g0;
  /* The divisor is 0 - 8 = 65528 in u16, so the quotient is nonzero only when the chosen value is
     at least 65528. */
  if (safe_div_ui((u16)((i16)l0 ? (u16)ps->arr[3] : l1), safe_neg_ui((*q2))))
  {
    g3 = (i16)((u16)(-(u16)((u16)((u16)((u16)((i16)((u32)((u32)((u32)a1[3]) * (u32)(s0.m2)))) | (u16)((u16)((i32)((i32)(s1.m0) & (i32)((i32)2147483647l)))))))));
    /* i0 is 0, so this clears g2. */
    g2 &= (i16)((i16)i0);
  }
  else
  {
    /* a1[0] stays 2147483647, which is nonzero, so the shift count is i1 = 0; (u8)-1 is 255, and
       255 & 3 picks arr[3]. */
    g0 = (u8)(safe_shl_sl(safe_div_sl(ps->arr[(u8)((u8)((i16)(-1))) & 3], (i32)(-1987267349l)), (u8)(a1[0] ? i1 : ps->m0)));
    /* The constant is nonzero, so the else branch always returns here. */
    if ((u32)8ul)
      return (u16)((u32)((u32)(safe_mod_ul(safe_mul_ul((u32)ps->arr[(u8)((i16)((i16)((i16)((i8)58) - (i16)((*q0))))) & 3], (u32)s1.arr[(u8)(s1.arr[3]) & 3]), (u32)l1)) * (u32)((u16)((i8)((u32)s0.m2) || safe_add_sl(p0, (i32)2l)))));
  }
  return safe_add_ui(l1, (u16)(s1.arr[3] && safe_shr_ui((u16)g4, (*q0))));
}

u32 f1(i16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(!((u8)(*q2)));
  u16 l1 = (u16)((i16)(-32767 - 1));
  p1 = (i16)(f0((i32)((*q1))));
  (*q0) = (u8)((i16)((i16)((u8)((u8)((u8)((i16)23698) ? safe_mod_uc((u8)103u, g0) : (u8)((u16)((u16)((u16)(l1)) >> 8))))) << 4));
  /* g1 is 20670 and never written, so i0 == g1 is 0 and arr[0] receives -(0 or 1). */
  ps->arr[(u8)((u16)((i16)(i0) == (i16)(g1))) & 3] = (i32)((i16)(-(i16)((u8)((i32)((u32)((*q1)) < (u32)((u32)s1.arr[(u8)((i8)((u16)((u16)((u16)((u16)65535u)) >> 14))) & 3])) || (u32)(s1.arr[0])))));
  p0 = (i16)((u16)((u16)((u16)((u32)((i16)((*q0)) == (i16)((i8)40)))) * (u16)(p1)));
  /* The right operand of || is 32767 && 524288, which is 1, so f1 returns 1 whatever the left
     comparison gives. */
  return (u32)((u8)176u < (u8)((u8)((u32)((u32)((u32)((u32)s1.arr[0])) << 5)) || (u16)((i16)32767 && (u32)524288ul)));
}

/* Every write in f2 goes to a parameter or to la, so the only result is the u16 complement of
   s0.m2. */
u16 f2(i16 p0, i16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)((u32)(a1[(u8)(safe_add_sl((i32)(-2116199434l), s0.arr[0])) & 7]) - (u32)((u32)g0)));
  u32 la[4] = {(u32)0ul, (u32)610459952ul, (u32)4294967295ul, (u32)0ul};
  la[(u8)((u8)((u32)0ul)) & 3] -= (u32)((u32)((i32)((i32)((u8)(la[1] ? (u8)ps->m0 : (u8)g2)) & (i32)((i32)((i8)p1)))));
  p1 = (i16)((i16)((i8)(s0.m0)) || (u8)(safe_mul_si(g2, g1) ? (u8)a1[5] : i0));
  la[0] = safe_shr_ul((u32)((u32)((u32)(safe_add_uc((u8)s0.arr[3], (u8)255u)) | (u32)((u32)(p0 && (i16)s0.m1)))), i0);
  p1 &= (i16)((i16)29597);
  /* safe_shl_si masks p2 to 0..15, so the index is always 0..3 after & 3. */
  la[(u8)(safe_shl_si(g1, p2)) & 3] >>= 20;
  /* 47848 is even, so shifting it by 255 & 15 = 15 leaves 0 and la[0] is divided; the divisor
     stays in 1..63. */
  la[(u8)(safe_shl_ui((u16)47848u, (u8)255u)) & 3] /= (u32)((u8)((u8)((i16)(-(i16)(safe_sub_sc(s1.m1, (i8)i1))))) % 63 + 1);
  /* If s0.m2 is 2, ~2 is -3, which is returned as 65533. */
  return (u16)((i16)(~(i16)(s0.m2)));
}

i32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 255 * 16 is 4080, whose low byte is 240. */
  u8 l0 = safe_mul_uc(s0.m0, (u8)16u);
  /* The XOR flips the same bits on each call, so an even number of f3 calls leaves a1[4]
     unchanged. */
  a1[4] ^= (i32)((i32)74598694l);
  g3 = (i16)(-24383);
  /* i0 >> 18 is 0, so s1.arr[0] is tested. */
  f0((i32)((u16)s1.arr[(u8)((u32)((u32)((u32)((u32)((u32)i0)) >> 18))) & 3] ? ps->arr[(u8)((u32)(ps->m2)) & 3] : a1[2]));
  l0 = (u8)(f2(safe_shl_si(g3, s1.m0), (i16)(g3 ? (*q1) : (i16)a0[3]), (u8)((i8)(-128) && s0.m0)));
  /* q0 points at g0, so this reads g0 back into itself. */
  g0 = (*q0);
  return (i32)(-2147483647l - 1l);
}

u8 f4(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* -2 is nonzero, so l0 is g3. */
  i16 l0 = (i16)((i8)(-2) ? g3 : (*q1));
  u16 *lp = &g4;
  i8 la[4] = {(i8)(-80), (i8)(-43), (i8)127, (i8)1};
  i0 = 3;
  /* The outer loop makes three passes of one inner iteration each; nothing that g3's value reads
     changes inside, so every pass stores the same value. */
  while (i0 != 0)
  {
    for (i1 = 0; i1 < 1; i1++)
    {
      g3 = (i16)((i16)(~(i16)(safe_mul_uc((u8)((i16)(~(i16)(g1))), safe_div_uc(ps->m0, (*q0))))));
    }
    i0--;
  }
  for (i0 = 0; i0 < 4; i0++)
  {
    /* (u32)-2 & 3 is 2, so la[2] = 127 is used, and 148 + 127 wraps to 19 in u8. */
    s0.m2 = (i8)((u32)((u32)(safe_mul_sl((i32)((u16)(~(u16)((u16)ps->m0))), (i32)((i16)((i16)((i8)i1) - (i16)((i8)127))))) & (u32)((u32)((i32)((i32)((i32)ps->m2) | (i32)(safe_add_uc((u8)148u, (u8)la[(u8)((u32)((i16)(-2))) & 3])))))));
    /* Each of the four passes reads the s0.m0 written by the pass before. */
    s0.m0 = (u8)((u16)(safe_neg_sc((i8)((i16)(s0.m0) <= (i16)((i8)127)))) != (u16)((u16)((i16)(~(i16)((i8)((i16)ps->arr[(u8)(safe_mul_ui((u16)56285u, (*q2))) & 3] || (i32)a1[(u8)(ps->m2) & 7]))))));
  }
  /* The inner for loop leaves i1 at 1, and nothing else writes it, so f4 returns 1. */
  return i1;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)s1.m1;
  /* st keeps its value between calls to run. */
  static i8 st = (i8)(-38);
  u32 la[4] = {(u32)4096ul, (u32)2ul, (u32)0ul, (u32)2097152ul};
  f0((i32)(f2((i16)(!(s1.m1)), safe_mul_si((i16)i1, (i16)512), (u8)((i16)(-(i16)((i8)(*q0)))))));
  f1((i16)((i16)((i16)((u8)(s0.m0)) >> 9)), (i16)((i16)((i16)((u8)(s1.m0)) >> 6)));
  f2(g3, (i16)((i16)128), safe_add_uc((u8)3u, (u8)0u));
  f3();
  f4((i16)(ps->m1), safe_add_ui((u16)6284u, (*q2)));
  /* s1.m2 and s1.m1 both start at -128 and are never written, and a 0-bit shift keeps -128, so the
     test is nonzero whichever operand is chosen. */
  if (safe_shr_sc((i8)((*q1) ? s1.m2 : s1.m1), i0))
  {
    st = (i8)((u8)((i32)(safe_add_uc((u8)(*q1), (u8)0u)) < (i32)((i32)((i8)s1.m2 && l0))) ? (i8)(safe_shr_sc(a0[(u8)((i32)(!(g3))) & 7], (u8)ps->m1) && safe_div_sc(s1.m1, (i8)126)) : (i8)((i16)((i16)(safe_sub_sc((i8)(*q0), (i8)(-1))) | (i16)((u8)(la[(u8)((u32)((u32)(~(u32)(la[3])))) & 3] ? (u8)0u : (u8)a0[(u8)((i8)((u16)(~(u16)(g4)))) & 7])))));
    /* f2's result is cut to a byte, and safe_shr_si masks it to 0..15 for the shift count. */
    g2 ^= (i16)(safe_shr_si((i16)((u16)((u16)(ps->m0) ^ (u16)((u16)(*q1)))), (u8)(f2((i16)(g2 ? (i16)s1.m0 : g2), safe_shl_si((i16)16384, s0.m0), g0))));
  }
  else
  {
    f3();
    /* From here on, ps-> reaches s1. */
    ps = &s1;
    st = (i8)(f3());
  }
  f2((i16)(f2((i16)(i0), safe_shr_si(g1, (u8)27u), (u8)(l0))), (i16)((u16)st ? (i16)32767 : (i16)(*q1)), (*q0));
  /* g0 wraps from 0 to 255. */
  g0--;
  if ((i32)((u16)((u16)((u16)((u16)((u16)((u16)((u16)ps->m0)) >> 3))) * (u16)(safe_mul_sc(ps->m2, (i8)(-42))))))
  {
    /* 33554432 << 5 is 2^30, and a further shift by 25 clears every bit of the u32, so the right
       operand of && is 0 and 0 is stored; safe_mul_ui is still evaluated first. */
    ps->arr[(u8)((i32)((u32)((u32)(a1[7]) + (u32)(la[1])))) & 3] = (i32)(safe_mul_ui((u16)((u16)(~(u16)((*q2)))), (u16)((u16)2u != g4)) && (u16)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)33554432ul)) << 5)))) << 25)));
  }
  /* Each step multiplies by 31 and adds the next variable modulo 2^32, so the order is part of the
     result; negative values add their u32 conversion. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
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
/* Only the REFERENCE build prints the checksum. */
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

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
  i16 m0;
  u32 m1;
  u8 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
/* Operands promote to int, so -128 % -1 causes no overflow and only a zero divisor returns a
   unchanged. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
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
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
/* Shifting in u32 lets bits move into or past the sign bit without signed overflow; the count is
   masked to 0..31. */
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

u32 g0 = (u32)4294967295ul;
i32 g1 = (i32)1073741824l;
u8 g2 = (u8)119u;
u16 g3 = (u16)63882u;
u16 g4 = (u16)7654u;
u8 a0[8] = {(u8)2u, (u8)255u, (u8)4u, (u8)25u, (u8)0u, (u8)255u, (u8)1u, (u8)3u};
i16 a1[8] = {(i16)128, (i16)(-280), (i16)(-32555), (i16)(-25471), (i16)4096, (i16)(-32767 - 1), (i16)(-6527), (i16)256};
struct S s0 = {(i16)64, (u32)2683884558ul, {(u8)4u, (u8)255u, (u8)16u, (u8)0u}};
struct S s1 = {(i16)(-841), (u32)4294967295ul, {(u8)0u, (u8)0u, (u8)255u, (u8)20u}};
/* ps, q0 and q2 all point into s1; q1 points at a1[5]. */
struct S *ps = &s1;
u8 *q0 = &s1.arr[0];
i16 *q1 = &a1[5];
u32 *q2 = &s1.m1;
u32 checksum;

u16 f0(u16 p0);
i32 f1(void);
i32 f2(i32 p0, i8 p1);
void run(void);

u16 f0(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)62882u;
  u8 l1 = (u8)((i16)((i16)((i8)s1.m0) & (i16)((u8)ps->m0)));
  u8 l2 = (u8)((i32)(s0.m0) != (i32)(g1));
  /* Both labels lead to the same code, so every value of the switch enters it. */
  switch ((u8)((u32)((i32)((i32)((u16)(*q0)) | (i32)((i32)((u16)((u16)((u16)(p0)) << 3)))))) & 7)
  {
  case 0:
  default:
    /* The constant is nonzero, so each call returns here: with s1.m0 nonzero it shifts right by
       the low bits of -*q2, otherwise it shifts ~g4 left by ps->m0, both counts masked to 0..15. */
    if ((u16)57639u)
      return (u16)(s1.m0 ? safe_shr_ui((u16)((i16)((i16)((u8)g3) - (i16)((i8)s0.m1))), (u8)((u32)(-(u32)((*q2))))) : safe_shl_ui((u16)((u16)(~(u16)(g4))), (u8)(ps->m0)));
    break;
  }
  (*q2) -= (u32)(safe_neg_ul((u32)((u32)((u32)((i16)a1[(u8)((i32)((i16)((i16)((i8)l0) - (i16)((i8)127)))) & 7]) | (u32)(ps->m1)))));
  ps = &s1;
  a0[(u8)(safe_sub_ui(l0, (u16)1u)) & 7] %= (u8)((u8)(a0[2]) % 63 + 1);
  return safe_neg_ui((u16)((*q1)));
}

i32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)(g1);
  /* st is static, so the value left by one call is where the next call starts. */
  static i8 st = (i8)(-118);
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)(-2013425274l), (i32)71802607l, (i32)16777216l};
  /* i0 is 0, so the index is 0 and ps->arr[0] becomes 0 or 1 from the && chain. */
  ps->arr[(u8)((i8)((i16)((i16)((u8)(i0)) >> 12))) & 3] = (u8)((i8)((i8)((u32)((u32)(ps->m1) - (u32)(st)))) && (i16)((u32)((i16)(-(i16)((u8)a0[1]))) && (i32)((u32)((u32)a0[(u8)(s1.arr[3]) & 7]) < (u32)((*q2)))));
  /* A nonzero s1.m1 selects s1.m0 as the test; a zero s1.m1 selects whether ps->arr[3] is above 0. */
  if ((i8)((u32)(s1.m1 ? (u32)1ul : s1.m1) ? (i8)(s1.m0) : (i8)((u16)(ps->arr[3]) > (u16)((u16)0u))))
  {
    /* safe_div_sc(st, st) is 1 for nonzero st and 0 for zero st, because a zero divisor returns
       st. */
    st = (i8)((i16)((i16)(st) & (i16)((u8)((i32)((i32)(safe_div_sc(st, st)) & (i32)(g1))))));
    g0 &= (u32)((u32)1024ul);
    /* The index is g4 & 7, which is 6 for the initial 7654, and the divisor is 1..63 from *q0. */
    a1[(u8)(safe_shl_ui(g4, i0)) & 7] %= (i16)((u8)((*q0)) % 63 + 1);
  }
  ps->arr[0] = i1;
  /* The shift count 255 masks to 15, and 2 << 15 truncates to 0 in u16, so the false arm stores 3. */
  s0.arr[2] = (u8)((u8)(safe_shl_ui((u16)2u, (u8)255u) ? (u8)((i16)((i16)(a1[7]) | (i16)(st))) : (u8)((u8)255u ? (u8)3u : (u8)106u)));
  /* Struct assignment copies every field of s1 into s0, arr included. */
  s0 = *ps;
  /* The la index is (g2 << 1) & 3, which is 2 for g2 = 119; the shift count is the chosen s0.arr
     element masked to 0..31. */
  return safe_mul_sl((i32)(*q0), safe_shr_sl(safe_mul_sl(la[(u8)((i16)((i16)((i16)((u8)(g2)) << 1))) & 3], (i32)2147483647l), safe_add_uc(i1, s0.arr[(u8)((u16)((i16)(s1.arr[2]) != (i16)(s0.m0))) & 3])));
}

i32 f2(i32 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i16)(p1) < (i16)(a0[(u8)((i32)(s1.m0)) & 7]));
  u8 l1 = (u8)((i16)(ps->arr[1]) >= (i16)(p1));
  /* A negative value stays negative under the arithmetic shift, so the test is nonzero for l1 of 0
     or 1. */
  if (safe_shr_si((i16)(-32767 - 1), (u8)((i16)(~(i16)((i16)l1)))))
  {
    l1 = (u8)((i32)((u8)((u32)((u32)((u32)((u32)2097152ul ^ (u32)2401340596ul)) - (u32)((i16)((i16)((i16)((u8)l1) * (i16)(p1))))))) < (i32)(safe_add_sl(p0, (i32)s1.m0)));
    l0 = (u8)((u16)4u ? l0 : (u8)1u);
  }
  l1 = (u8)49u;
  l0 = (u8)2u;
  if ((i32)((u32)((i16)((*q1)) >= (i16)((u8)g4))))
  {
    p0 %= (i32)((u8)((u8)(safe_mul_sl(p0, (i32)g2))) % 63 + 1);
  }
  else
  {
    /* The shift count is 0 * g2, so p0 is ANDed with the 0 or 1 comparison. */
    p0 &= (i32)(safe_shr_sl((i32)((u16)(s1.m0) > (u16)((u16)16u)), (u8)((u16)((u16)((u8)0u) * (u16)((u16)g2)))));
    l1 = s0.arr[(u8)((i16)((u16)((u16)i0) == (u16)((i8)127))) & 3];
    /* When ps->m1 << 30 is 0, safe_div_sl returns p0, so the test is then p0 itself. */
    if (safe_div_sl(p0, (i32)((u32)((u32)((u32)(ps->m1)) << 30))))
    {
      l0++;
      p1--;
      for (i0 = 0; i0 < 1; i0++)
      {
        l1 = safe_shl_uc(safe_add_uc((u8)((u32)((u32)((u32)(s1.m1)) << 1)), (u8)((i16)(l0) > (i16)(s1.arr[(u8)((u8)((u16)8415u)) & 3]))), (u8)((i16)(!(ps->m0)) ? (u8)((*q0)) : safe_sub_uc((u8)64u, a0[6])));
        p1 = (i8)((u16)((u16)((u16)((u16)(*q2))) >> 8));
      }
    }
    else
    {
      if (safe_add_sc((i8)((u32)(~(u32)((u32)8ul))), (i8)((u32)((u32)((i16)(-32767 - 1)) * (u32)((*q2))))))
      {
        p0 = (i32)2048l;
      }
    }
  }
  /* f2 writes only its parameters and locals and always returns g1. */
  return g1;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)((i16)s0.m0) < (i16)((i16)(-32767 - 1)));
  i16 l1 = safe_sub_si((i16)(-6342), (*q1));
  /* (u8)g0 is 255, masked to 31; 2^30 shifted left by 31 leaves nothing in 32 bits, so l2 is 0. */
  i32 l2 = safe_shl_sl(g1, (u8)g0);
  f0(g3);
  f1();
  f2(g1, (i8)((u32)((u32)((u32)(ps->m1)) << 3)));
  g0 += (u32)((u32)((i16)(~(i16)(s0.arr[(u8)(safe_mod_sc((i8)ps->m0, (i8)(-13))) & 3]))));
  /* A u8 shifted right by 15 is 0, so the sum is 831401804 and the first branch runs. */
  if (safe_add_sl((i32)831401804l, (i32)((i16)((i16)((u8)(s1.arr[2])) >> 15))))
  {
    /* 128 & 1024 is 0, so safe_mod_si returns its dividend !g3, which is 0 while g3 is nonzero;
       s1.m0 is ORed with that value. */
    s1.m0 |= (i16)(safe_mod_si((i16)(!((u32)g3)), (i16)((u16)((u16)((u16)128u) & (u16)((i16)1024)))));
    (*q1) |= (i16)((i16)512);
  }
  else
  {
    g4 += (u16)(safe_shl_ui(g3, safe_sub_uc((u8)1u, s1.arr[(u8)(safe_mul_si((*q1), l1)) & 3])));
    s0.m0 = (i16)((i16)(~(i16)((u8)((u8)(f2((i32)((i16)((i16)((u8)((u8)1u)) << 6)), (i8)((i8)i0 > (i8)(*q0)))) ? (u8)((u32)((u32)((u32)((*q2))) << 22)) : (u8)((i8)s1.m0 && g3)))));
  }
  s0.arr[2] = i1;
  /* g4 ? 0 : g4 is 0 either way, so f0 always gets 0. */
  l0 = (u32)(f0((u16)(g4 ? (u16)0u : g4)));
  /* The loop stores g0 into s1.m1 three times. */
  i0 = 3;
  do
  {
    (*q2) = g0;
    i0--;
  } while (i0 != 0);
  /* safe_sub_ui(0, 65535) wraps to 1, so s0.arr[1] is read; its complement as i16 is negative. */
  s1.m0 = (i16)((i16)(~(i16)(s0.arr[(u8)(safe_sub_ui((u16)0u, (u16)65535u)) & 3])));
  /* Folds the globals in fixed order as checksum * 31 + value modulo 2^32. */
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

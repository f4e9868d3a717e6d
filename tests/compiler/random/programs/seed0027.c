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
  i32 m0;
  u32 m1;
  i8 m2;
  i32 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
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
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
i8 safe_shr_sc(i8 a, u8 b)
{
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
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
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
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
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
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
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
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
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
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
}
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
}
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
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
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

i16 g0 = (i16)0;
i8 g1 = (i8)(-128);
u16 g2 = (u16)0u;
u8 g3 = (u8)147u;
u16 g4 = (u16)38154u;
u16 g5 = (u16)52659u;
i16 g6 = (i16)32767;
i32 g7 = (i32)(-2147483647l - 1l);
i32 g8 = (i32)2l;
u16 a0[8] = {(u16)1u, (u16)2679u, (u16)512u, (u16)42751u, (u16)1024u, (u16)56199u, (u16)4096u, (u16)0u};
u32 a1[8] = {(u32)0ul, (u32)2ul, (u32)4106963456ul, (u32)1413724149ul, (u32)4294967295ul, (u32)1840650954ul, (u32)268435456ul, (u32)4067893829ul};
struct S s0 = {(i32)8388608l, (u32)1219601764ul, (i8)127, {(i32)2147483647l, (i32)1384375553l, (i32)882974293l, (i32)1468280083l}};
struct S s1 = {(i32)(-638240149l), (u32)4ul, (i8)2, {(i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)1l, (i32)2l}};
struct S *ps = &s1;
u8 *q0 = &g3;
u16 *q1 = &g5;
i8 *q2 = &s0.m2;
u32 checksum;

void f0(void);
u32 f1(i8 p0, i8 p1, u32 p2);
u8 f2(i32 p0, u8 p1);
void run(void);

void f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)2;
  u32 l1 = (u32)((u32)((u32)((u8)s0.m0) * (u32)(ps->m1)));
  (*q2) &= (i8)((i8)((u16)((u16)((u16)((u16)((i16)(~(i16)((i16)g1))))) << 8)));
  a0[5] = safe_mul_ui((u16)(safe_shr_ui(a0[1], (u8)0u) ? a0[1] : safe_neg_ui(g5)), (u16)((i8)(g4) && (u32)((i16)((i16)((u8)((u8)s0.m0)) >> 3))));
  i0 = 2;
  while (i0 != 0)
  {
    s0.arr[(u8)((u8)((u32)((u32)(ps->arr[3]) - (u32)(ps->m1)))) & 3] = (i32)((u16)((u16)((u16)((u16)((i16)((i16)((u8)((u8)((i16)((i16)((i8)g7) * (i16)((i8)127))))) >> 1)))) << 10));
    if ((u32)((u32)((u32)(-(u32)(s1.m1))) ? (u32)((i8)g1 || g0) : (u32)((i32)((i32)(g0) ^ (i32)((i32)(-1386543868l))))))
    {
      s0 = *ps;
    }
    else
    {
      ps->arr[1] = s0.m0;
      for (i1 = 0; i1 < 2; i1++)
      {
        ps = &s1;
        l1 = (u32)((u32)(safe_mod_sl(ps->m0, s0.m0)) >= (u32)(safe_shr_ul((u32)((i32)(-2147483647l - 1l) && (i32)1678688988l), (u8)(g8 ? i0 : i0))));
        s0.arr[(u8)(safe_sub_uc(i0, (u8)2u)) & 3] ^= (i32)((i32)((u32)((u32)((u32)((u32)0ul)) << 22)));
      }
    }
    i0--;
  }
  g7 |= (i32)(safe_div_sl((i32)((i16)(~(i16)((i8)80))), (i32)256l));
  s1.m2 = (i8)((i16)((i16)((u32)((u32)((u32)((i8)ps->m2)) * (u32)(g0)))) <= (i16)(g0));
  if ((i8)((u32)g7 ? safe_mul_sc(g1, ps->m2) : (i8)((i16)(~(i16)(g6)))))
  {
    s0.m0 = g7;
    g6 |= (i16)((i16)((u8)((u32)(a1[2]) < (u32)((u8)s1.m0))));
  }
}

u32 f1(i8 p0, i8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_mul_uc((u8)198u, (u8)s0.arr[1]);
  u8 l1 = safe_shl_uc((u8)2u, (u8)i1);
  u32 l2 = safe_mul_ul((u32)1412710755ul, p2);
  l0 = (u8)(!(s0.m0));
  i0 = 3;
  while (i0 != 0)
  {
    p0 *= (i8)(s1.m2);
    i0--;
  }
  p0 /= (i8)((u8)((u8)(g6)) % 63 + 1);
  return safe_shr_ul((u32)g3, safe_add_uc((u8)(s1.m0 ? (u8)g4 : (u8)(*q2)), (u8)255u));
}

u8 f2(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(i1);
  u16 l1 = (u16)65535u;
  (*q2) += (i8)((i8)((u16)((u16)((u16)(a0[(u8)(safe_sub_sl(g7, (i32)2147483647l)) & 7])) << 1)));
  if ((u32)((i8)(-114)))
  {
    a0[4] = (u16)((i16)((i16)(l0) | (i16)((u8)(f1(g1, safe_mul_sc(ps->m2, (i8)8), safe_sub_ul((u32)827409113ul, a1[(u8)((u16)((i32)((i32)(g6) & (i32)((i32)(*q1))))) & 7]))))));
    g6 = (i16)21877;
  }
  q0 = &g3;
  ps = &s0;
  s0.m2--;
  for (i0 = 0; i0 < 1; i0++)
  {
    q2 = &s1.m2;
  }
  return safe_sub_uc((u8)((u16)(~(u16)((u16)i1))), i0);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u32)((u32)((i8)(-128)) + (u32)(a1[(u8)((i16)((i32)(-2147483647l - 1l))) & 7])));
  f0();
  f1((i8)(f1((i8)(-2), (i8)(!(i1)), (u32)(f1((i8)(g5), safe_add_sc((i8)ps->m2, g1), (u32)4294967295ul)))), safe_add_sc(s1.m2, ps->m2), safe_mod_ul((u32)1ul, s1.m1));
  f2((i32)((i16)(-(i16)((*q0)))), (u8)((u32)(a1[(u8)((i8)((i32)(~(i32)(ps->arr[2])))) & 7]) != (u32)(s0.m1)));
  g4 >>= 15;
  *ps = s1;
  i0 = 3;
  while (i0 != 0)
  {
    f0();
    g3 -= (u8)(i0);
    i0--;
  }
  if ((i16)((i16)((i16)((u8)(g2)) ^ (i16)(s0.m2))))
  {
    switch ((u8)(safe_neg_ui(safe_div_ui((u16)s0.arr[1], (u16)65535u))) & 7)
    {
    case 3:
      break;
    case 4:
      break;
    case 5:
      (*q1) = safe_shr_ui(safe_mul_ui(safe_mul_ui((u16)ps->m2, (u16)g0), (u16)(g6)), safe_mul_uc((u8)193u, (u8)(!((u8)s0.m1))));
      if ((i8)((i16)(-(i16)((i8)((i16)(g6) >= (i16)(i1))))))
      {
        ps->arr[0] = (i32)((i16)(-(i16)(safe_div_uc((u8)(f1((i8)((i32)((i32)0l) == (i32)(g0)), (i8)((u32)((u32)((u32)((u32)1735765316ul)) << 28)), ps->m1)), (u8)((u32)((u32)((u16)0u) * (u32)((u32)3135377126ul)))))));
        f0();
      }
    case 6:
      a0[(u8)((i32)1175201873l) & 7] = safe_mul_ui((u16)(g0 ? safe_shl_ui(g2, (u8)255u) : safe_add_ui(g4, (u16)s1.m1)), (u16)(safe_sub_si((i16)(*q2), g6) ? (u16)((u32)((u32)(a1[(u8)(safe_div_si(g6, (i16)(-32767 - 1))) & 7]) & (u32)((u16)0u))) : (u16)((u32)(g0) > (u32)(ps->m1))));
      ps->m1--;
      break;
    default:
      switch ((u8)(safe_div_ul((u32)((i32)(g5) != (i32)(g7)), safe_mod_ul(s1.m1, (u32)s0.arr[2]))) & 7)
      {
      case 1:
        break;
      case 5:
        break;
      case 6:
        break;
      case 7:
        ps->m1 *= (u32)(s1.m1);
        break;
      }
      g0 = g0;
      break;
    }
    if ((u32)((u32)(f1(safe_neg_sc(ps->m2), safe_add_sc(g1, s0.m2), safe_mul_ul(ps->m1, (u32)g3)))))
    {
      i0 = 3;
      while (i0 != 0)
      {
        l0 = (u8)(f1((*q2), safe_shr_sc(s0.m2, (u8)1u), ps->m1));
        i0--;
      }
    }
    else
    {
      s0.m1 = (u32)s0.m0;
      switch ((u8)((i8)((u32)((u32)(s0.m1) ^ (u32)(s0.m1)))) & 7)
      {
      case 0:
        s1.m1 %= (u32)((u8)((u8)((u16)((i16)((i16)((u8)a0[1]) & (i16)((i16)(-32767 - 1)))) ? (u8)(f1((i8)((i16)(~(i16)(i1))), safe_div_sc(g1, (i8)8), safe_shl_ul(a1[(u8)((i8)(-9)) & 7], (u8)s0.m0))) : i1)) % 63 + 1);
        q0 = &g3;
      case 3:
        break;
      case 6:
      case 7:
        break;
      }
    }
  }
  else
  {
    switch ((u8)((u8)((i16)(~(i16)(safe_mul_si((i16)s1.m2, g6))))) & 7)
    {
    case 1:
      break;
    case 2:
      f0();
      break;
    case 5:
      break;
    }
    l0 &= (u8)(i0);
  }
  ps->m1 = (u32)((i16)(-(i16)(i1)));
  g8 /= (i32)((u8)((u8)(safe_sub_sl(s0.arr[0], g8) ? (u8)(f1((i8)(!((u16)g2)), safe_div_sc(g1, (i8)16), safe_mul_ul((u32)s1.m2, (u32)529854548ul))) : (u8)((u32)((u32)(s1.arr[2]) & (u32)(s0.m1))))) % 63 + 1);
  a0[(u8)((u8)((i8)(-106))) & 7] = (u16)((u32)((u32)(safe_shl_si(safe_neg_si(g0), (u8)((u16)((u16)((u16)(g4)) >> 3)))) - (u32)(safe_mod_ul(a1[7], (u32)(f1((i8)(s1.m2), (i8)((i32)(s0.m0) == (i32)(s0.arr[(u8)(safe_mod_uc((u8)0u, (*q0))) & 3])), (u32)((u32)((u32)(s0.m1) | (u32)(g0)))))))));
  (*q0)++;
  s0.m2 /= (i8)((u8)(safe_mul_uc((u8)((i32)((i32)(ps->arr[(u8)((i16)(a1[1])) & 3]) ^ (i32)((i16)(-21968)))), l0)) % 63 + 1);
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

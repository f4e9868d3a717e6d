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
  u16 m1;
  i32 m2;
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

u16 g0 = (u16)16680u;
u8 g1 = (u8)112u;
i8 g2 = (i8)24;
u8 g3 = (u8)0u;
u16 g4 = (u16)65535u;
i8 g5 = (i8)(-1);
u16 g6 = (u16)65535u;
u32 g7 = (u32)3559076462ul;
u16 g8 = (u16)22818u;
u8 a0[8] = {(u8)86u, (u8)255u, (u8)1u, (u8)0u, (u8)16u, (u8)64u, (u8)162u, (u8)0u};
u16 a1[8] = {(u16)65535u, (u16)44200u, (u16)8192u, (u16)65535u, (u16)18132u, (u16)2u, (u16)2048u, (u16)16u};
struct S s0 = {(i16)32767, (u16)2u, (i32)128l, {(i32)(-2147483647l - 1l), (i32)(-1657089466l), (i32)(-1l), (i32)1601841612l}};
struct S s1 = {(i16)1024, (u16)39484u, (i32)(-2147483647l - 1l), {(i32)1162842966l, (i32)2147483647l, (i32)(-2l), (i32)714493625l}};
struct S *ps = &s1;
i16 *q0 = &s1.m0;
i16 *q1 = &s0.m0;
u8 *q2 = &g1;
u32 checksum;

u16 f0(u32 p0);
u32 f1(void);
u32 f2(i16 p0, u32 p1, i16 p2);
void f3(u16 p0, i16 p1);
void f4(u16 p0, u32 p1);
void run(void);

u16 f0(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)(s0.m0) > (u16)(g8));
  u16 la[4] = {(u16)0u, (u16)0u, (u16)64u, (u16)128u};
  for (i0 = 0; i0 < 4; i0++)
  {
    s1.m2 = (i32)(!((i32)((u32)((u32)((u32)((u32)((i32)ps->arr[(u8)((u16)((i32)((i32)((*q1)) & (i32)(s1.m2)))) & 3]))) << 31))));
  }
  s1.m1 = g8;
  g0++;
  return g6;
}

u32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(i1 ? g7 : (u32)s1.m2);
  for (i0 = 0; i0 < 1; i0++)
  {
    l0 = (u32)(f0(safe_add_ul((u32)s1.m0, g7)));
  }
  l0 = (u32)(f0(l0));
  for (i0 = 0; i0 < 1; i0++)
  {
    g2++;
    i1 = 3;
    while (i1 != 0)
    {
      s1.m0 ^= (i16)((i16)((u16)65535u || (i16)((u16)((u16)((i16)32767) ^ (u16)((u16)63310u)))));
      i1--;
    }
  }
  g2 |= (i8)((i8)((u8)s0.arr[(u8)(safe_mul_ul((u32)0ul, g7)) & 3]));
  s1.m0 = (i16)((i16)(-(i16)((u8)((u32)((i32)((i32)(-411395865l)) <= (i32)((i16)32767)) ? i0 : safe_shl_uc((u8)16u, (u8)g0)))));
  s0.arr[1] &= (i32)(safe_shr_sl((i32)((u16)(~(u16)(g8))), safe_mod_uc(i1, (u8)95u)));
  return (u32)g1;
}

u32 f2(i16 p0, u32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(s0.m2 ? (u8)251u : a0[2]);
  i8 l1 = (i8)((i16)((i16)(p0) | (i16)(a0[(u8)(p1) & 7])));
  p2 = p2;
  p1 = g7;
  l1 -= (i8)((i8)((u16)(!(s0.m1))));
  l0 = safe_add_uc((u8)((i16)((i16)(g5) | (i16)((i16)((u32)(-(u32)(g7)))))), safe_neg_uc(i1));
  switch ((u8)((u16)65535u) & 7)
  {
  case 1:
    break;
  case 6:
  case 7:
    p1++;
    l1--;
    break;
  default:
    p0 = s1.m0;
    break;
  }
  p2 = (i16)((i16)0 || (u8)((u32)((u32)((i16)((i16)((i16)((i16)1) & (i16)((u8)s0.m2)))) - (u32)(safe_mul_ul(g7, (u32)p0)))));
  return safe_shl_ul((u32)4294967295ul, (u8)((i16)((i16)((u8)((u8)(g7 ? (u8)16u : (u8)32u))) << 7)));
}

void f3(u16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(i0);
  u8 l1 = (u8)((u16)((u16)((u16)ps->arr[3]) * (u16)((u8)3u)));
  for (i0 = 0; i0 < 4; i0++)
  {
    s0.arr[2] |= (i32)(safe_div_sl(safe_shr_sl(s1.m2, g3), (i32)((u16)3u || g7)));
  }
  if ((u8)((i16)((i16)((u8)((u8)(f2(safe_shl_si((i16)19857, (u8)65u), safe_neg_ul(g7), (i16)4925)))) << 3)))
  {
    for (i0 = 0; i0 < 1; i0++)
    {
      a0[5]--;
      for (i1 = 0; i1 < 1; i1++)
      {
        p0 = (u16)(f1());
      }
    }
    l1 = (u8)(f2((i16)((i16)((i16)((u8)(i0)) >> 9)), (u32)((i8)32), (i16)((u32)((u32)(g7) | (u32)(g5)))));
    g7 = safe_mul_ul((u32)((u32)((i16)((i16)(g5) - (i16)(g5)))), (u32)((u32)(~(u32)((u32)((u32)((i16)ps->m2) < (u32)(g7))))));
  }
  else
  {
    switch ((u8)(g7) & 7)
    {
    case 1:
      (*q2) = safe_sub_uc((u8)185u, (u8)((i8)((u32)((u32)(s0.m0) | (u32)((u32)g0))) ? safe_shr_uc(g1, (u8)ps->m1) : safe_div_uc((u8)0u, (u8)19u)));
    case 5:
      i0 = 1;
      while (i0 != 0)
      {
        (*q0) %= (i16)((u8)((u8)((u16)(g5) || (u16)(g4 ? a1[2] : (u16)s0.m0))) % 63 + 1);
        i0--;
      }
      break;
    case 7:
    default:
      s1.m0 |= (i16)((i16)(f2(safe_shl_si(s1.m0, a0[4]), g7, (i16)(f2((i16)((u8)g0 ? (i16)(-32767 - 1) : s1.m0), safe_shl_ul((u32)g4, (u8)8u), (i16)(g7 && (i16)2))))));
      if (safe_shl_sl(safe_sub_sl(ps->m2, s0.arr[(u8)((u32)(g1)) & 3]), (u8)((i16)((i16)(g1) & (i16)(g5)))))
      {
        g0 = (u16)((u32)(s1.m0) == (u32)((u32)(ps->arr[2] ? (u32)(g5) : (u32)((i16)(-(i16)(a0[2]))))));
        s0.m1 = (u16)((i32)((u16)((u16)(safe_shl_ui(g8, (u8)s1.arr[2])) + (u16)((i8)(ps->m2 || (i16)(-9319))))));
        p0 = p0;
      }
      else
      {
        g8 = (u16)(*q0);
        *ps = s1;
        g0 = (u16)1u;
      }
      break;
    }
  }
  ps->m1 *= (u16)(safe_add_ui((u16)((i16)i1 ? g4 : (u16)43815u), safe_mul_ui(g8, (u16)0u)));
  ps = &s0;
  *ps = s1;
  i0 = 2;
  while (i0 != 0)
  {
    p1 = (i16)(f2(safe_sub_si(p1, (i16)l1), safe_neg_ul(g7), (i16)((*q2))));
    i0--;
  }
}

void f4(u16 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)(~(i16)(g2)));
  g2--;
  (*q1) ^= (i16)(safe_shl_si((i16)((i16)((i16)((u8)0u) * (i16)((i8)(-128)))), (u8)((u16)s1.m0)));
  g6 &= (u16)(safe_shl_ui(safe_add_ui(g0, a1[(u8)((i32)2l) & 7]), (u8)(f2((*q0), (u32)((u16)s0.arr[(u8)((i16)((u32)((u32)((u32)((u32)573742719ul)) << 14))) & 3] ? g7 : g7), (i16)(s1.m2 ? (i16)0 : (*q1))))));
  g7 /= (u32)((u8)((u8)((u32)((u32)((i16)((i16)((i16)((i8)(-2)) - (i16)(a0[(u8)((u8)((u8)ps->m0 || i0)) & 7])))) + (u32)((u32)((u16)(~(u16)(g4))))))) % 63 + 1);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)((u32)((u32)((u32)3368120306ul)) << 17));
  u32 l1 = safe_shr_ul(g7, i0);
  u8 l2 = safe_mod_uc(g1, (u8)0u);
  f0((u32)0ul);
  f1();
  f2((i16)((i32)a0[3]), (u32)((u32)(~(u32)(g7))), safe_shr_si(s1.m0, i1));
  f3((u16)6383u, safe_div_si((*q0), (i16)(-32767 - 1)));
  f4((u16)(f2((i16)(!((u16)s1.arr[(u8)(safe_shl_sl(l0, g1)) & 3])), safe_mul_ul(g7, g7), (i16)(g2))), (u32)2586447214ul);
  q1 = &s0.m0;
  a0[(u8)((u32)((u16)((u16)((u16)(s0.m1)) << 1))) & 7] = (u8)((i16)(f2(safe_sub_si((i16)g6, (i16)32767), g7, (i16)s0.m0)));
  l1--;
  g1 = (u8)((i32)((i16)((i16)((u16)(~(u16)(g6)))) == (i16)(safe_mul_uc((u8)2u, (*q2)))));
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

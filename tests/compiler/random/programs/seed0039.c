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
  i8 m1;
  u32 m2;
  i32 m3;
  u16 arr[4];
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

i8 g0 = (i8)127;
i32 g1 = (i32)2147483647l;
u8 g2 = (u8)179u;
i8 g3 = (i8)127;
u8 g4 = (u8)0u;
u8 a0[8] = {(u8)0u, (u8)1u, (u8)1u, (u8)0u, (u8)0u, (u8)0u, (u8)0u, (u8)255u};
i32 a1[8] = {(i32)0l, (i32)2147483647l, (i32)262144l, (i32)151964580l, (i32)(-885222174l), (i32)2147483647l, (i32)(-596977542l), (i32)(-2147483647l - 1l)};
struct S s0 = {(i16)32767, (i8)(-62), (u32)128ul, (i32)0l, {(u16)65535u, (u16)0u, (u16)0u, (u16)1024u}};
struct S s1 = {(i16)32767, (i8)42, (u32)131072ul, (i32)(-1088446273l), {(u16)65535u, (u16)1024u, (u16)256u, (u16)16u}};
struct S *ps = &s1;
u8 *q0 = &g4;
u16 *q1 = &s1.arr[0];
i16 *q2 = &s0.m0;
u32 checksum;

void f0(i32 p0, u32 p1, i8 p2);
i16 f1(u16 p0);
u8 f2(u32 p0, i16 p1);
u8 f3(u16 p0, u8 p1, u8 p2);
i32 f4(i8 p0, u32 p1);
i8 f5(void);
void run(void);

void f0(i32 p0, u32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(s1.m2 || (u8)0u);
  i32 l1 = a1[(u8)((u16)((u16)((u16)((u16)((u16)g1)) >> 8))) & 7];
  i16 la[4] = {(i16)25541, (i16)(-32767 - 1), (i16)0, (i16)(-9422)};
  ps->m1--;
  s0.m2 = safe_div_ul(s0.m2, (u32)((i16)(~(i16)((i8)s0.m3))));
  p1 ^= (u32)(s1.m2);
}

i16 f1(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_sub_sl((i32)(-2147483647l - 1l), a1[(u8)((*q2)) & 7]);
  i8 l1 = (i8)s1.m0;
  i8 l2 = safe_mul_sc(s0.m1, (i8)(-2));
  i0 = 3;
  while (i0 != 0)
  {
    l2 -= (i8)((i8)((u32)((u32)((u32)((u32)((u32)1378717217ul)) << 11)) ? (i8)s0.m2 : l2));
    l1 = (i8)ps->m0;
    l0 %= (i32)((u8)((u8)((u16)((u16)(safe_mul_ui((u16)ps->m1, ps->arr[2])) ^ (u16)((i16)((u32)((u32)(s1.m2) | (u32)((i32)(-1720680880l)))))))) % 63 + 1);
    i0--;
  }
  for (i0 = 0; i0 < 2; i0++)
  {
    p0--;
    l2 = (i8)((i16)((i16)((i16)((i32)((i32)(g1) & (i32)((i32)s0.m2)))) & (i16)((u8)s0.m1)));
    if ((i8)((u16)((u16)((u16)((u16)((u16)((u16)3284u) - (u16)((u8)(*q1))))) & (u16)((i16)((u16)60927u && (i16)2)))))
    {
      l1--;
    }
    else
    {
      l0 = g1;
    }
  }
  l0 |= (i32)(g1);
  l0 = s1.m3;
  p0 = (u16)(!((u16)(!((i32)(-378607745l)))));
  switch ((u8)(g3) & 7)
  {
  case 1:
    break;
  case 4:
    p0 = s0.arr[1];
    l0 = g1;
    break;
  case 5:
  case 6:
    l0 = (i32)((u16)(!((u32)l1)) ? (i32)((u32)((u32)((u32)((i16)((i16)((u8)((u8)2u)) >> 9))) * (u32)(safe_shr_ul(ps->m2, a0[2])))) : (i32)s0.m3);
    p0 = safe_add_ui((u16)((u16)0u || (u16)((u8)255u ? ps->arr[(u8)((u8)((u32)((u32)((u32)(s0.m2)) << 16))) & 3] : p0)), (u16)((u32)((u32)((u32)((u32)g4) <= (u32)(s1.m3))) > (u32)(g2)));
    break;
  case 7:
    break;
  default:
    for (i0 = 0; i0 < 2; i0++)
    {
      l1--;
    }
    l2++;
    break;
  }
  return (i16)((i32)(safe_div_sl(g1, (i32)((i16)((u8)ps->m2) > (i16)(l2)))) <= (i32)(safe_sub_sl(safe_div_sl((i32)(-559177256l), (i32)s1.m1), (i32)((u16)((u16)(p0) - (u16)((u8)255u))))));
}

u8 f2(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i32)i1 ? (u8)s0.m2 : a0[(u8)(ps->m1) & 7]);
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)1l, (i32)1404547986l, (i32)0l};
  la[(u8)((u16)((i16)((i16)((i16)ps->m1) & (i16)((u8)3u)))) & 3] = (i32)(safe_add_uc(safe_mul_uc((u8)111u, (u8)l0), (u8)(s1.arr[(u8)(safe_div_sl((i32)2147483647l, (i32)a1[2])) & 3] && (i16)a0[(u8)(safe_mul_sc((i8)g4, s1.m1)) & 7])) && (i8)(!(safe_sub_si((*q2), s1.m0))));
  l0++;
  p1 /= (i16)((u8)((u8)((u32)((i32)((i32)(l0) ^ (i32)((i32)1010833192l))) ? (u8)((u32)g2 ? (u8)16u : l0) : (u8)((u16)((u16)((u16)(ps->arr[(u8)((u32)2048ul) & 3])) >> 5)))) % 63 + 1);
  l0 = (u8)((u8)(safe_neg_ui(ps->arr[(u8)((i8)2) & 3]) ? safe_mul_uc((u8)i0, g4) : (u8)241u) ? safe_mul_uc(safe_sub_uc(l0, (u8)14u), safe_shl_uc((u8)0u, (u8)i1)) : safe_sub_uc((*q0), (u8)(s1.m1 ? a0[3] : (u8)2u)));
  l0 = (u8)(f1(ps->arr[(u8)(safe_add_sl(ps->m3, s1.m3)) & 3]));
  return safe_add_uc((u8)((i16)((u32)((u32)(s1.m2) + (u32)((u8)g0))) ? (u8)(f1((u16)((i16)(~(i16)(l0))))) : (u8)((u16)((u16)(s1.arr[(u8)((i16)((u32)(~(u32)((u32)g4)))) & 3]) + (u16)((u8)g0)))), (u8)123u);
}

u8 f3(u16 p0, u8 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = g1;
  p2 /= (u8)((u8)((u8)((u16)((u16)((i8)((i16)((i16)(ps->m1) ^ (i16)(s0.m0)))) | (u16)(safe_sub_ui(s1.arr[0], p0))))) % 63 + 1);
  p2--;
  l0 &= (i32)(s1.m3);
  return (u8)(!((i16)((i32)((i16)((u32)((u32)(s1.m1) * (u32)(s0.m2)))) <= (i32)((i32)2033222468l))));
}

i32 f4(i8 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)((u32)(g4) + (u32)(p1)));
  i32 l1 = (i32)((i16)((i16)((u8)(g2)) >> 8));
  s1.m0 = safe_mul_si((i16)((i16)((i16)((u8)((u8)((i16)(~(i16)((i16)s0.m2))))) >> 6)), (i16)((i32)((i8)(-128)) ? (i16)(-32767 - 1) : (i16)(f1(s0.arr[(u8)((i32)((i16)(i0) >= (i16)((u8)2u))) & 3]))));
  p1 = (u32)(f2((u32)3780750884ul, (i16)(i1)));
  (*q2) = safe_sub_si((i16)(f3((u16)3381u, safe_add_uc((*q0), a0[(u8)(safe_mod_sc((i8)(-128), ps->m1)) & 7]), (u8)((i16)((i16)((u8)(g4)) >> 9)))), (i16)((u32)(~(u32)(safe_add_ul(s1.m2, s0.m2)))));
  l0 = (u32)(f3((*q1), (u8)((i16)ps->m3 ? (u8)255u : (u8)255u), (u8)((u8)255u ? a0[7] : (*q0))));
  return (i32)((i32)(safe_sub_sl((i32)(*q1), safe_sub_sl((i32)l1, (i32)(*q1)))) > (i32)(safe_mod_sl((i32)((i32)((i32)(ps->m3) | (i32)((i32)ps->m1))), safe_mod_sl(l1, a1[2]))));
}

i8 f5(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)((u16)((u16)65535u)) >> 8));
  u32 la[4] = {(u32)0ul, (u32)256ul, (u32)3812079594ul, (u32)2197953689ul};
  g2 = (u8)((u8)((u16)((u16)((i16)((u32)((u32)((u32)(la[0])) << 16))) - (u16)((u16)65535u))));
  for (i0 = 0; i0 < 3; i0++)
  {
    i1 = 4;
    while (i1 != 0)
    {
      g0 = safe_mul_sc((i8)(f1((u16)((i16)((i16)(ps->m1) + (i16)(a0[0]))))), (i8)((u32)((u32)((u32)(ps->m1 || a1[(u8)(safe_sub_ul(s1.m2, ps->m2)) & 7])) - (u32)(safe_div_sc(g0, ps->m1)))));
      i1--;
    }
  }
  f2((u32)((i16)11389), safe_shl_si(s0.m0, g4));
  return (i8)(-4);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)((u32)((u32)0ul) ^ (u32)(s1.m2)));
  i8 l1 = (i8)ps->m1;
  u8 l2 = (u8)((u32)((u32)(s0.m2) ^ (u32)(ps->m3)));
  f0((i32)((i32)((i32)((i32)(-1798993630l)) & (i32)((u8)107u))), (u32)((u32)((u32)(s1.m1) | (u32)(s1.m2))), (i8)((u16)((*q1)) < (u16)((*q2))));
  f1(safe_sub_ui((*q1), (u16)(*q2)));
  f2((u32)((u32)((u32)(s0.arr[(u8)(ps->arr[0]) & 3]) & (u32)(ps->m2))), safe_mod_si((i16)10449, ps->m0));
  f3((u16)((u32)(s0.m2) == (u32)((*q1))), (u8)((i32)l2), (u8)255u);
  f4((i8)(i1 ? (i8)s1.m2 : (i8)s0.m1), (u32)(ps->m1));
  f5();
  i0 = 3;
  while (i0 != 0)
  {
    if ((u16)(safe_mod_si((*q2), s1.m0) ? s1.arr[1] : (u16)(f2((u32)((i16)(~(i16)(g2))), (i16)((u32)((u8)1u) <= (u32)((u32)ps->m3))))))
    {
      ps->m3 ^= (i32)(safe_shr_sl((i32)(ps->m3), (u8)((u32)((u32)((u32)ps->m1) - (u32)((i32)l0)))));
      for (i1 = 0; i1 < 2; i1++)
      {
        l0 = (i8)((i16)((i16)((u8)((u8)s0.arr[3])) >> 13));
      }
    }
    else
    {
      if ((u16)((i16)((u16)(-(u16)((*q1)))) && (u16)(!(i1))))
      {
        (*q0)++;
      }
      s0.m1 &= (i8)(safe_mul_sc((i8)((u16)((u16)((u16)((u16)(*q2))) >> 1)), (i8)((u32)((u32)(s0.m2) & (u32)(ps->m3)))));
    }
    s0.arr[0] = (u16)15704u;
    l2 = (u8)(f2(safe_neg_ul((u32)l0), (i16)(f2((u32)((u32)(s1.m3) <= (u32)((u32)463864720ul)), safe_sub_si((i16)2048, (i16)ps->m2)))));
    i0--;
  }
  f1((u16)((u32)4294967295ul && a0[(u8)(s1.m2) & 7]));
  q1 = &s0.arr[(u8)((i32)((i16)s1.arr[0] ? g1 : g1)) & 3];
  s0 = *ps;
  (*q0) -= (u8)((u8)26u);
  ps->m3 = (i32)(safe_mul_ul((u32)(i0 ? s1.m2 : (u32)0ul), s0.m2) ? (i32)(f1((u16)(f2((u32)g4, (i16)((u32)((u32)((u32)g0) ^ (u32)((i16)ps->m3))))))) : (i32)(f1((u16)(f1((u16)((u16)8u))))));
  switch ((u8)(safe_neg_sl((i32)((u32)((u32)(ps->m2) - (u32)(a0[6]))))) & 7)
  {
  case 0:
  case 6:
    f0((i32)((u32)((u32)((u32)(s0.m2)) << 16)), (u32)((i32)((i16)s0.m1) >= (i32)(ps->m3)), (i8)((u16)((u16)((u16)((u16)s1.m3)) >> 10)));
    break;
  default:
    i0 = 4;
    while (i0 != 0)
    {
      g4 |= (u8)((u8)((u32)((u32)((u32)((u32)((i16)(l2) <= (i16)((i16)(-32767 - 1))))) >> 23)));
      s0.arr[1]++;
      (*q2) &= (i16)((i16)((u32)((u32)((u32)((u32)((i32)2l) > (u32)(s1.m2))) | (u32)((u8)((i8)g4 || s0.m1)))));
      i0--;
    }
    break;
  }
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

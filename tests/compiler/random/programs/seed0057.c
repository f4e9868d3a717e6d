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
  i32 m1;
  i16 m2;
  i16 arr[4];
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

u32 g0 = (u32)4ul;
i32 g1 = (i32)2147483647l;
i16 g2 = (i16)32767;
i8 g3 = (i8)(-128);
i16 g4 = (i16)(-32767 - 1);
i16 g5 = (i16)2471;
i16 a0[8] = {(i16)(-32767 - 1), (i16)1859, (i16)30668, (i16)32767, (i16)(-25869), (i16)32278, (i16)(-32767 - 1), (i16)(-1)};
i16 a1[8] = {(i16)2, (i16)26889, (i16)(-32767 - 1), (i16)1, (i16)(-32767 - 1), (i16)128, (i16)32767, (i16)32767};
struct S s0 = {(i16)4096, (i32)1141989909l, (i16)0, {(i16)4, (i16)(-27208), (i16)29207, (i16)0}};
struct S s1 = {(i16)1, (i32)(-2147483647l - 1l), (i16)5613, {(i16)32767, (i16)32767, (i16)(-32767 - 1), (i16)1}};
struct S *ps = &s1;
i8 *q0 = &g3;
u32 checksum;

i8 f0(u32 p0, i32 p1);
i16 f1(void);
u8 f2(void);
i32 f3(i8 p0, i16 p1);
i32 f4(u16 p0, i8 p1, i16 p2);
void run(void);

i8 f0(u32 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_div_ul(g0, (u32)s0.arr[1]);
  switch ((u8)(s0.m1) & 7)
  {
  case 0:
  case 1:
    l0 = safe_sub_ul((u32)((i8)((u32)g2 ? (i8)(-1) : (i8)(-128)) ? (u32)((u32)((u32)4294967295ul) == (u32)(g3)) : (u32)((u32)((u32)(p0) ^ (u32)(p0)))), (u32)((u32)4294967295ul));
    break;
  case 2:
    p1 |= (i32)((i32)(-1240862058l));
    break;
  case 6:
    l0 = safe_mul_ul((u32)s1.arr[(u8)((i16)((i16)((i16)((u8)(i1)) >> 12))) & 3], l0);
    break;
  }
  l0 = (u32)a0[(u8)((i8)((i16)((i16)((u8)(i1)) << 2))) & 7];
  switch ((u8)((u32)((u32)((u32)(safe_mul_si((i16)(-31391), s1.m0)) - (u32)((u32)((i16)(-32767 - 1) ? (u32)4ul : p0))))) & 7)
  {
  case 1:
    l0 <<= 15;
  case 2:
    i0 = 3;
    while (i0 != 0)
    {
      l0 /= (u32)((u8)(i0) % 63 + 1);
      i0--;
    }
    break;
  case 3:
  case 4:
    p1 |= (i32)((i32)((i16)(~(i16)(safe_add_sc((i8)i0, (i8)127)))));
    break;
  case 5:
    break;
  case 7:
    break;
  }
  p0 = safe_mul_ul((u32)((i16)((i16)((u8)((i32)204400827l)) & (i16)((u8)((u32)((u32)(g0) - (u32)(i1)))))), safe_add_ul(safe_add_ul(p0, (u32)g3), safe_sub_ul((u32)67108864ul, l0)));
  p0++;
  p1 = (i32)(safe_mul_uc((u8)((i16)(~(i16)(i0))), (u8)1u) ? safe_shr_sl((i32)s0.m1, safe_sub_uc((u8)(*q0), (u8)0u)) : (i32)((u32)((u32)(safe_shl_ul(p0, (u8)255u)) ^ (u32)((u8)255u))));
  return (i8)(-60);
}

i16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(g0 ? (i16)(-19443) : (i16)7970);
  u8 l1 = (u8)((u32)((u32)((u32)s0.m0) * (u32)(i0)));
  u8 l2 = safe_div_uc(i0, l1);
  ps->arr[0] = (i16)0;
  l1 = (u8)(f0((u32)((i32)(s0.m2) >= (i32)(s1.m1)), (i32)((u32)(-(u32)(g0)))));
  g4 = safe_mod_si(safe_mul_si((i16)g5, (i16)((i16)(-(i16)((i8)(-39))))), (i16)((u8)(f0(safe_shl_ul((u32)3ul, i0), (i32)((u32)((u32)(s1.m1) & (u32)((u32)350121940ul))))) || (u32)0ul));
  a0[(u8)(safe_mod_ul(g0, g0)) & 7] = (i16)((i16)(-(i16)((u8)((i16)(-(i16)((u8)g4))))));
  (*q0) = (i8)((i16)((i16)(safe_mul_uc((u8)(f0((u32)(f0(g0, (i32)(f0(g0, (i32)(!((u16)32039u)))))), s1.m1)), (u8)l0)) & (i16)((i16)25216)));
  ps->m2 = (i16)((u32)((u32)((u32)((i16)((i16)((u8)((u8)((i16)((i16)(-32767 - 1)) <= (i16)((u8)ps->m0)))) << 4))) + (u32)((i8)(-41))));
  return safe_div_si((i16)((u32)((u32)((u16)65535u) & (u32)((u32)(f0((u32)4294967295ul, g1))))), (i16)(g1 ? (i16)(g4) : (i16)((i16)((i16)((u8)(l2)) >> 0))));
}

u8 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)(~(u32)(g0)));
  i16 la[4] = {(i16)(-32767 - 1), (i16)(-1), (i16)16, (i16)(-32767 - 1)};
  for (i0 = 0; i0 < 3; i0++)
  {
    i1 = 4;
    while (i1 != 0)
    {
      l0 = (u32)(!(safe_mul_ul(safe_shr_ul((u32)0ul, i0), (u32)(f0((u32)(!(l0)), (i32)((u16)((u16)g3) == (u16)(g5)))))));
      if ((u16)((u32)((i16)(f0((u32)((*q0) ? (u32)g5 : (u32)(*q0)), safe_div_sl(g1, g1)))) < (u32)(safe_sub_ul(g0, (u32)ps->m0))))
      {
        f0((u32)(f0((u32)(g3 ? g0 : g0), safe_div_sl(s1.m1, (i32)g1))), (i32)((u16)ps->m1 && (i32)g2));
        l0 = (u32)((i8)((i32)((i8)((u32)((i16)g5) == (u32)(l0))) > (i32)((i32)((u32)((u32)((u32)(l0)) >> 17)))) ? (u32)((i16)(~(i16)((i8)((i16)((*q0)) >= (i16)((i8)(-128)))))) : safe_sub_ul((u32)((u16)((u16)((u16)((u16)g2)) >> 5)), g0));
      }
      else
      {
        l0 = safe_shl_ul((u32)(!((i8)((i32)((*q0)) > (i32)(g1)))), (u8)(f0((u32)97327425ul, (i32)(g0 || (u16)65535u))));
      }
      i1--;
    }
  }
  l0++;
  l0 = l0;
  return (u8)((u32)((u32)(safe_div_sc(g3, (i8)58) ? (u32)((i32)(~(i32)(g1))) : (u32)(!((u32)0ul)))) != (u32)((u16)la[(u8)((i32)((u32)((u32)((u8)0u) & (u32)(g0)))) & 3]));
}

i32 f3(i8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)i0;
  u32 l1 = (u32)((u8)217u && (i16)ps->m2);
  u16 l2 = (u16)((u32)((u32)((u32)((u32)1343289141ul)) << 1));
  l2 -= (u16)(l0);
  l2++;
  l1++;
  p0 = (i8)0;
  l0 = (u16)(g3);
  p0 = (i8)(safe_shl_ul((u32)((i16)((i16)((i8)(-128)) | (i16)(i1))), (u8)((i16)(-(i16)(i0)))) ? safe_shr_sc((i8)((*q0)), safe_mul_uc(i1, (u8)187u)) : (i8)((i16)((u8)((i16)((i16)(s0.m0) | (i16)((i16)(-15965))))) <= (i16)(safe_div_si((i16)a0[(u8)(s0.m1) & 7], (i16)(-32767 - 1)))));
  return (i32)((u16)((u16)((u16)((u16)3u)) >> 9));
}

i32 f4(u16 p0, i8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)65535u);
  i32 l1 = (i32)((u32)((u32)((u32)(g0)) << 13));
  u8 l2 = (u8)((i16)1 || (i8)2);
  l0 = (i8)((u8)(f0((u32)(p0), (i32)(s1.m2 ? (i32)2147483647l : l1))) && (u16)((u32)(safe_shr_ul(g0, (u8)255u)) == (u32)(safe_add_ui(p0, (u16)7026u))));
  for (i0 = 0; i0 < 3; i0++)
  {
    p2 = (i16)(f0((u32)(f3((i8)((i16)((i16)((i8)a0[2]) - (i16)(i0))), safe_shl_si(a0[(u8)(p1) & 7], l2))), (i32)(f0((u32)((u8)0u || p0), (i32)((i16)((i16)((i8)(-118)) | (i16)(s1.m2)))))));
  }
  g0 = (u32)((u32)((u32)(!((u8)((u32)3163524321ul)))) > (u32)((i16)(safe_mul_sl(l1, l1) ? safe_div_si(ps->m0, a1[(u8)(l2) & 7]) : (i16)((i16)l2 ? a0[7] : s1.arr[0]))));
  p1 %= (i8)((u8)((u8)((u16)(f0((u32)s0.m1, (i32)((u16)((u16)((u16)65535u) - (u16)((i16)s1.m1))))) || (i32)((u32)((u32)((u32)l2) - (u32)(l2))))) % 63 + 1);
  return (i32)((u16)21408u ? safe_mod_sl(safe_add_sl((i32)262144l, ps->m1), (i32)((i16)((u8)131u) <= (i16)((i8)(-116)))) : safe_mul_sl((i32)(f0(g0, ps->m1)), (i32)((u32)((u32)((u32)((u32)128ul)) << 11))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = i1;
  u32 l1 = (u32)(s0.m1 || (u16)s0.m2);
  f0((u32)((u32)i1 || (i16)2), safe_mod_sl(s1.m1, g1));
  f1();
  f2();
  f3((i8)(l1 || g3), (i16)(f0((u32)(g3), safe_mod_sl(s0.m1, (i32)1407513955l))));
  f4(safe_shl_ui((u16)26575u, l0), (i8)((u32)(g0) < (u32)((u16)ps->m2)), safe_mod_si(a1[(u8)((u16)(f0((u32)((i8)(-44)), safe_sub_sl((i32)a1[6], s1.m1)))) & 7], (i16)32767));
  if ((u32)((i16)((i16)(i1) ^ (i16)((i8)((u16)ps->m1)))))
  {
    if ((i8)((u16)((u16)((u16)((u16)((i16)((i16)((u8)(i0)) >> 2)))) >> 0)))
    {
      s1.m1 = (i32)i0;
      *ps = s1;
    }
    else
    {
      g3 ^= (i8)((i8)(f0((u32)((u16)((u16)((u16)((u16)s1.m0)) >> 4)), safe_sub_sl(ps->m1, s1.m1))));
    }
    a1[3] = (i16)(s1.m1 && (u16)((u32)((u32)((u32)0ul) + (u32)(safe_mul_sc(g3, (i8)(-117))))));
  }
  g4 = (i16)(f3(safe_mul_sc((*q0), g3), (i16)((i16)(-8771) ? s1.m2 : s0.arr[(u8)((i32)((u16)65535u || g3)) & 3])));
  f3((i8)((u16)((u8)255u) >= (u16)((u16)ps->m0)), (i16)((u16)((u16)((u16)((u16)0u)) << 12)));
  i0 = 3;
  while (i0 != 0)
  {
    s0.m1 = (i32)((u32)((u32)((u32)(safe_shl_ui((u16)0u, (u8)ps->m1) && (i8)s0.m2)) ^ (u32)((i16)(safe_neg_ul((u32)0ul) || safe_neg_sl(s1.m1)))));
    l1 = (u32)(f3(safe_add_sc((i8)127, (i8)ps->arr[1]), s1.m2));
    i0--;
  }
  if ((u32)((u32)((u32)((u32)((u32)((u32)((u32)((i16)l0) & (u32)(g0))))) << 22)))
  {
    if ((u32)((u16)i1))
    {
      if ((u32)(!((u16)g2)))
      {
        s0.m0 &= (i16)((i16)((u32)((u32)((u32)((u16)((u16)g2) > (u16)(s0.m0))) & (u32)((i32)(a0[(u8)((u16)((i16)(g3) != (i16)((u8)2u))) & 7] ? g1 : (i32)s0.m2)))));
      }
      l1++;
      s1.m2 ^= (i16)((i16)(-32767 - 1));
    }
  }
  else
  {
    f3((i8)(f0((u32)(i0), safe_add_sl((i32)s1.arr[(u8)((u8)((i32)2147483647l ? (u8)2u : i1)) & 3], (i32)s1.arr[0]))), a1[(u8)(l0) & 7]);
  }
  i0 = 3;
  while (i0 != 0)
  {
    switch ((u8)((i16)(safe_shl_sl((i32)(-2l), (u8)3u) && (i32)((i32)((i32)((u16)s0.arr[(u8)(safe_mod_sl(s1.m1, (i32)33554432l)) & 3]) | (i32)(s0.m1))))) & 7)
    {
    case 0:
      g2 = s0.arr[0];
      break;
    case 1:
      if ((u8)s1.m1)
      {
        g3++;
      }
      else
      {
        s1.m2 /= (i16)((u8)((u8)255u) % 63 + 1);
        s0.arr[(u8)(safe_shl_si(s0.arr[1], l0)) & 3] = (i16)((u16)((u16)((u16)(safe_shr_ui((u16)((u32)((u32)((u32)((u32)g0)) >> 28)), (u8)(g3)))) << 9));
      }
      break;
    case 4:
      break;
    }
    for (i1 = 0; i1 < 4; i1++)
    {
      if ((u8)((i16)(g1 || (u16)23121u)))
      {
        ps->m2 = safe_sub_si((i16)8192, safe_mod_si(safe_div_si((i16)(-32767 - 1), (i16)a1[0]), safe_sub_si(g4, s0.m2)));
      }
    }
    g4 = (i16)((u32)((u32)((u32)((u32)((u32)(g0 || (i32)2147483647l) ? (u32)((u16)((u16)((u16)((u16)0u)) << 4)) : (u32)((u32)(-(u32)(g0)))))) >> 20));
    i0--;
  }
  if ((i8)(-128))
  {
    ps->m2 = (i16)((u16)((u16)((u16)((i16)(g0))) & (u16)((u16)(!((u32)((u8)17u ? l1 : (u32)l0))))));
  }
  else
  {
    s1.m2 &= (i16)((i16)128);
    ps->m1 = safe_mul_sl((i32)1337293641l, (i32)(safe_shr_si(s1.m0, (u8)4u) || g0));
  }
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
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

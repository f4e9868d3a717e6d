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
  i8 m0;
  u32 m1;
  u32 arr[4];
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

u8 g0 = (u8)137u;
i16 g1 = (i16)(-25091);
u16 g2 = (u16)0u;
u16 g3 = (u16)0u;
i32 g4 = (i32)(-2147483647l - 1l);
u8 g5 = (u8)143u;
i8 g6 = (i8)(-1);
i8 a0[8] = {(i8)23, (i8)127, (i8)68, (i8)8, (i8)120, (i8)(-7), (i8)4, (i8)127};
u32 a1[8] = {(u32)1073741824ul, (u32)33554432ul, (u32)0ul, (u32)3ul, (u32)1835652285ul, (u32)0ul, (u32)21010854ul, (u32)0ul};
struct S s0 = {(i8)127, (u32)4175448876ul, {(u32)0ul, (u32)0ul, (u32)8388608ul, (u32)519504319ul}};
struct S s1 = {(i8)(-105), (u32)2575845998ul, {(u32)4294967295ul, (u32)128ul, (u32)4294967295ul, (u32)4ul}};
struct S *ps = &s1;
i32 *q0 = &g4;
i16 *q1 = &g1;
u32 *q2 = &s1.arr[0];
u32 checksum;

void f0(u8 p0);
i32 f1(void);
i16 f2(void);
i8 f3(i16 p0, i32 p1, i16 p2);
void f4(u32 p0, i16 p1, u16 p2);
void run(void);

void f0(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)((u32)(ps->m0) ^ (u32)((u32)4ul)));
  s0 = *ps;
  a1[(u8)((i32)((u8)0u ? (*q0) : (*q0))) & 7] -= (u32)(s1.arr[(u8)((i16)((u32)((u32)(g0) | (u32)(s1.m1)))) & 3]);
}

i32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(!(ps->arr[(u8)((u32)((i16)32767)) & 3]));
  i8 l1 = safe_sub_sc(s0.m0, g6);
  u16 l2 = (u16)(g3 || g2);
  g0 = g5;
  ps->m0--;
  return (i32)((*q0));
}

i16 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)(-(u32)((u32)3ul)));
  g4 = safe_mul_sl((i32)33554432l, (i32)((i32)i1));
  (*q1) %= (i16)((u8)((u8)(!((i16)((u32)((u32)((u32)(ps->m1)) >> 17))))) % 63 + 1);
  for (i0 = 0; i0 < 3; i0++)
  {
    *ps = s1;
  }
  i0 = 1;
  while (i0 != 0)
  {
    for (i1 = 0; i1 < 2; i1++)
    {
      l0 = (i8)(f1());
    }
    f0((u8)4u);
    i0--;
  }
  g3 += (u16)(safe_shr_ui(g3, (u8)((i16)((i16)(i0) * (i16)(g6)))));
  return (i16)((i32)((i32)(-1465402622l)) <= (i32)((i16)1024));
}

i8 f3(i16 p0, i32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = a0[6];
  u8 l1 = (u8)((i8)ps->arr[(u8)((i32)((i32)(~(i32)((i32)ps->m0)))) & 3]);
  u16 la[4] = {(u16)0u, (u16)0u, (u16)47286u, (u16)0u};
  p0 = (*q1);
  if (safe_mul_uc((u8)(s1.m0), safe_add_uc((u8)ps->m0, i0)))
  {
    p0 = safe_shr_si((i16)((i16)(~(i16)(safe_add_uc((u8)8u, g0)))), (u8)((u16)((u16)((u16)(i1 && g1)) ^ (u16)((u16)((u32)((u32)a0[(u8)((i8)(ps->arr[1] ? ps->m0 : (i8)s1.arr[2])) & 7]) < (u32)((*q1)))))));
    p1 |= (i32)((i32)((u16)((u16)((u16)((u16)((u16)((u16)((u16)(g3)) << 7)))) << 7)));
  }
  else
  {
    la[(u8)(safe_sub_sc((i8)g4, s1.m0)) & 3] *= (u16)(safe_shl_ui(safe_mul_ui((u16)g0, g2), (u8)((i32)(-2147483647l - 1l))));
    l0 = (i8)((u32)((u32)((u8)((u32)((u32)((u32)((i16)(i1) == (i16)((i16)32767))) & (u32)(safe_neg_si((*q1)))))) & (u32)(safe_shr_ul(safe_shl_ul((u32)968988179ul, (u8)255u), i1))));
    p2 %= (i16)((u8)((u8)((i8)(a0[2] && g2) || a1[(u8)((u32)((i32)524288l && (u16)65520u)) & 7])) % 63 + 1);
  }
  for (i0 = 0; i0 < 4; i0++)
  {
    switch ((u8)((i32)((u8)70u ? (i32)((i16)la[1] && (i8)(-128)) : (i32)((u32)((u32)((u32)4294967295ul) ^ (u32)((u32)2ul))))) & 7)
    {
    case 0:
      la[(u8)(safe_shl_si((i16)(-21392), (u8)i1)) & 3] %= (u16)((u8)(g0) % 63 + 1);
      break;
    case 2:
      la[0] ^= (u16)((u16)128u);
      break;
    case 6:
      break;
    case 7:
    default:
      l0 -= (i8)(safe_add_sc(safe_add_sc(g6, l0), safe_add_sc(a0[2], a0[(u8)((i8)((i32)((i16)16384) != (i32)((i32)2147483647l))) & 7])));
      p2 |= (i16)((i16)((i16)((i16)((u8)((i8)l0 || (u16)g3)) & (i16)((i8)((i32)((i32)((i32)877258731l) & (i32)((i8)16)))))));
      break;
    }
  }
  return safe_sub_sc((i8)(-128), (i8)0);
}

void f4(u32 p0, i16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)(~(i16)(ps->m0)));
  u32 l1 = (u32)65536ul;
  i8 l2 = (i8)((i16)(-(i16)(a0[5])));
  u16 la[4] = {(u16)4096u, (u16)65535u, (u16)16u, (u16)0u};
  if ((i16)4096)
  {
    l1--;
    l1 = (u32)(f2());
    switch ((u8)((u16)((i8)((i32)a1[2] || l2))) & 7)
    {
    case 0:
      f3((i16)((*q0) || g3), (*q0), (i16)((u32)((u32)((u32)1ul) | (u32)(la[(u8)((u32)((u16)((u16)ps->arr[0]) <= (u16)(i1))) & 3]))));
      *ps = s1;
      break;
    case 2:
      g1 &= (i16)((i16)((u32)((u32)((u32)((i32)(g4) > (i32)(g3))) * (u32)((u8)((u16)(-(u16)((u16)s1.m0)))))));
      break;
    case 3:
      if ((i32)g1)
      {
        g5 = safe_shr_uc(safe_sub_uc((u8)((u32)(s1.arr[3]) != (u32)((u16)65535u)), (u8)(f3((i16)g3, (i32)((u16)((u16)l1) <= (u16)(la[(u8)((i8)((u16)(-(u16)((u16)ps->m1)))) & 3])), (i16)(p2)))), (u8)((i16)(f3((i16)((u16)((u16)((u16)((u16)p1)) << 3)), g4, l0))));
        s1.arr[(u8)((u8)((u32)((u32)4264591384ul) == (u32)((i32)l0))) & 3] += (u32)((u32)((i16)((i16)((u8)((u8)((u16)((u16)43746u) < (u16)((u16)65535u)))) << 5)));
        f0((u8)((u16)((u16)((i16)(-2)) ^ (u16)(g3))));
      }
      l0 &= (i16)((*q1));
      break;
    case 4:
      switch ((u8)(s1.m0) & 7)
      {
      case 0:
      case 1:
        ps->arr[3] /= (u32)((u8)((u8)((u32)((u32)(safe_neg_ul((u32)ps->m0)) ^ (u32)((u16)4u)))) % 63 + 1);
        a0[0] &= (i8)(safe_mul_sc(safe_div_sc(g6, g6), safe_shl_sc(ps->m0, (u8)l0)));
        break;
      case 4:
        ps->m1 = (u32)s0.m1;
        a1[(u8)(safe_div_uc((u8)0u, (u8)12u)) & 7] >>= 11;
        break;
      case 6:
        break;
      case 7:
        s1.m1 |= (u32)((u32)((u16)((u16)((i8)((u16)7162u ? (i8)127 : (i8)(*q1))) + (u16)((u16)((u16)((u16)((i8)127) | (u16)((u16)8192u)))))));
        p1 = p1;
        break;
      default:
        p1 ^= (i16)((i16)((i16)((i16)((i16)((u8)((u8)la[(u8)(g4) & 3])) >> 13)) && (u8)((u16)((u16)(p2) & (u16)(s0.m0)))));
        a1[(u8)(g6) & 7] |= (u32)(safe_mul_ul(safe_div_ul(s0.arr[(u8)(la[2]) & 3], (u32)8192ul), (u32)((u32)((u32)4294967295ul) != (u32)(g1))));
        break;
      }
      p0 = (u32)((u32)((u32)((u32)((u32)((u16)((u16)((i16)((i16)((u8)(g5)) << 7))) == (u16)(safe_mul_uc((u8)0u, (u8)255u))))) >> 7));
      break;
    case 6:
      break;
    case 7:
      break;
    }
  }
  for (i0 = 0; i0 < 2; i0++)
  {
    p2++;
  }
  f2();
  g3 = (u16)((u32)((u32)(i0) ^ (u32)((u32)(!(g0)))));
  p2--;
  q1 = &g1;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)((u16)((u16)((u16)51900u)) >> 9));
  i32 l1 = safe_mul_sl((i32)(-2147483647l - 1l), (*q0));
  u16 l2 = safe_mod_ui((u16)65448u, l0);
  f0(safe_add_uc((u8)229u, i1));
  f1();
  f2();
  f3((i16)((u8)2u), g4, safe_mod_si((*q1), (i16)s0.arr[0]));
  f4((u32)((u8)g5 || g1), safe_mul_si((i16)(-18567), (i16)17326), (u16)(i0 ? (u16)52540u : (u16)13861u));
  s1.m1 = safe_shr_ul((u32)(f3((i16)27661, safe_mod_sl((*q0), l1), safe_add_si((i16)(-1), (i16)32767))), safe_shl_uc((u8)(g4), (u8)((u32)((u32)((u32)((u32)i1)) << 16))));
  q2 = &s0.m1;
  q2 = &s0.m1;
  f4((u32)(l2), safe_shr_si((*q1), (u8)(*q0)), (u16)(ps->m0 ? l0 : l0));
  f0((u8)((i16)(g5) >= (i16)((i16)(-32767 - 1))));
  s0.arr[0] = (u32)((u16)((u16)((u16)((i8)((u32)((u32)((u32)(s1.m1)) << 9)) ? (u16)((u16)((u16)((u16)g1) * (u16)(g1))) : safe_shl_ui((u16)g2, i1))) | (u16)((u8)(f3((i16)(l1 ? (i16)(*q1) : (i16)32767), (i32)((u16)(g2) < (u16)((u8)s1.arr[2])), (i16)(s1.m1 || (i8)s0.m0))))));
  switch ((u8)((i8)((u32)((u32)(safe_sub_sc((i8)49, s1.m0)) - (u32)((u32)((u16)((u16)23672u) >= (u16)(g1)))))) & 7)
  {
  case 3:
    switch ((u8)((i32)(f3((i16)(g2 ? (i16)l0 : (i16)s0.m1), (i32)(f3((i16)((u16)((u16)((u16)48734u) + (u16)((u16)18345u))), (i32)((u32)g0 ? (i32)(-1075063834l) : (*q0)), safe_add_si((i16)s0.arr[3], (*q1)))), (*q1)))) & 7)
    {
    case 2:
      l1 |= (i32)((i32)((u32)(-(u32)((u32)((i32)(-1611263317l) && (u8)255u)))));
      g1 = (i16)((i16)((i16)((u8)((u32)((u32)(safe_shl_si(g1, (u8)l0)) & (u32)((u32)ps->arr[(u8)(s1.m0) & 3])))) - (i16)((u8)ps->m0)));
      break;
    case 5:
      a1[(u8)(safe_sub_sl((*q0), l1)) & 7] = safe_mod_ul((u32)(!((u8)s1.arr[2])), safe_sub_ul((u32)((u32)((u32)(s1.arr[(u8)(safe_add_sl(l1, (i32)1l)) & 3]) & (u32)((i32)l0))), safe_mul_ul((u32)2640606382ul, (u32)a0[(u8)(safe_shl_si((*q1), g5)) & 7])));
      s1.m0 = (i8)((u16)g1 && (u32)2097152ul);
      break;
    case 6:
      break;
    }
    l0 = safe_shr_ui((u16)((u32)((u32)((u32)((i32)((i32)((u16)s0.m0) & (i32)((i32)2147483647l)))) ^ (u32)((u16)((i32)0l ? l0 : l2)))), (u8)((u32)((u32)(safe_sub_ul(ps->m1, s0.m1)) ^ (u32)(safe_sub_sl(g4, (*q0))))));
  case 4:
    switch ((u8)((i8)(f3((*q1), safe_mul_sl((*q0), (i32)1l), (i16)((i32)((i8)127) < (i32)(g4))))) & 7)
    {
    case 3:
      g4 &= (i32)(safe_mod_sl((i32)((i16)(-(i16)((u8)3u))), (i32)33554432l));
      break;
    case 7:
      break;
    default:
      i0 = 4;
      while (i0 != 0)
      {
        f0(g5);
        g2 <<= 9;
        i0--;
      }
      break;
    }
  case 7:
    l1 = (i32)(f2());
    switch ((u8)(safe_mul_uc((u8)(f3((i16)((i16)((i16)((u8)(g0)) >> 8)), (i32)(f3((i16)((u32)(a1[(u8)(safe_add_ul((u32)3012020832ul, s0.arr[0])) & 7]) == (u32)(i1)), safe_sub_sl(g4, l1), g1)), (i16)(i0 || (u32)2619338588ul))), (u8)((u16)((u16)(g3) ^ (u16)(l0))))) & 7)
    {
    case 0:
    case 1:
      q0 = &g4;
      i0 = 4;
      while (i0 != 0)
      {
        g2 = (u16)(f3(safe_shl_si((i16)4187, (u8)75u), (i32)((u16)61743u), (i16)s0.m0));
        a0[(u8)((i8)g4) & 7] = (i8)((i8)((i32)((i32)(f3(safe_mul_si(g1, (i16)4096), (i32)(f3(safe_shr_si(g1, (u8)0u), (i32)((i32)((i32)((*q1)) ^ (i32)((i32)0l))), (i16)((i16)(g1) == (i16)(a0[7])))), (i16)(f3((i16)((i16)g3 || g5), (i32)((i16)(-(i16)((u8)l0))), (i16)((i16)(i1) > (i16)((u8)0u))))))) <= (i32)((i16)((u16)((u16)((u16)((u16)a0[(u8)(safe_sub_uc(i1, (u8)8u)) & 7])) >> 3)))));
        i0--;
      }
      break;
    case 3:
      g2 = g2;
      break;
    case 4:
      switch ((u8)((i16)(f3((*q1), safe_shl_sl((i32)(-934420200l), i1), (i16)(-23579)))) & 7)
      {
      case 0:
        l0 = (u16)(f3(safe_mul_si((i16)i0, (i16)2), (i32)((i16)((i16)((u8)s0.arr[(u8)((u16)(a0[0] || l1)) & 3]) | (i16)(g1))), (i16)(-1)));
        (*q2) = safe_shl_ul((u32)4017004790ul, (u8)g3);
      case 4:
        ps->m1 /= (u32)((u8)(i0) % 63 + 1);
        l2 = (u16)(f3((i16)((u32)((u32)((u32)ps->m1) - (u32)((u32)2ul))), (i32)((i16)(~(i16)(g1))), (i16)(f3(safe_mul_si((i16)(-32767 - 1), (i16)(-32767 - 1)), g4, (i16)((i16)(~(i16)(g5)))))));
        break;
      case 5:
        s1.arr[3] = (u32)((i32)((i16)((i8)((i16)(~(i16)(i0)))) == (i16)(safe_mul_uc((u8)96u, g0))));
        s1.m1 = (u32)(safe_mul_ui(g3, (u16)(f3(safe_add_si((*q1), (*q1)), safe_sub_sl((i32)s0.m1, l1), (i16)(g2)))) ? (u32)3878160702ul : safe_div_ul(safe_sub_ul((u32)923765648ul, (u32)4ul), safe_div_ul((u32)64ul, (u32)0ul)));
        break;
      }
      break;
    default:
      l2 = safe_div_ui(safe_shr_ui((u16)((i32)(~(i32)((i32)g6))), (u8)((u16)a1[(u8)((u8)((i16)32 ? i0 : i1)) & 7] && (u8)32u)), (u16)((u32)(safe_div_uc(g0, (u8)0u)) < (u32)(s0.arr[(u8)(safe_shl_ui((u16)64u, (u8)(*q0))) & 3])));
      break;
    }
    break;
  default:
    q0 = &g4;
    a0[(u8)(a1[1]) & 7] = (i8)((i16)(~(i16)((u8)(g6 || (u32)(f3((i16)((*q1) && (u8)255u), (*q0), (i16)((u32)((u32)((u8)255u) + (u32)(s0.m1)))))))));
    break;
  }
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

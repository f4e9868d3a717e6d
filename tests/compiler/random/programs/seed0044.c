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
  u16 m1;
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

u32 g0 = (u32)2455904530ul;
u8 g1 = (u8)2u;
i16 g2 = (i16)32767;
u16 g3 = (u16)0u;
u16 g4 = (u16)0u;
u32 g5 = (u32)0ul;
u8 g6 = (u8)255u;
u8 g7 = (u8)0u;
u8 g8 = (u8)115u;
i16 a0[8] = {(i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)2, (i16)128, (i16)(-32767 - 1), (i16)1, (i16)(-32767 - 1)};
i32 a1[8] = {(i32)(-2147483647l - 1l), (i32)(-1055108618l), (i32)(-1267931970l), (i32)4l, (i32)268435456l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)(-2l)};
struct S s0 = {(i8)4, (u16)3u, {(i32)1l, (i32)(-2147483647l - 1l), (i32)(-172220188l), (i32)(-2147483647l - 1l)}};
struct S s1 = {(i8)(-46), (u16)1024u, {(i32)91273934l, (i32)(-1421916120l), (i32)(-1l), (i32)(-2147483647l - 1l)}};
struct S *ps = &s0;
u16 *q0 = &g4;
i32 *q1 = &s0.arr[2];
i16 *q2 = &a0[6];
u32 checksum;

u16 f0(i32 p0, i32 p1, i16 p2);
u16 f1(i8 p0, i32 p1);
i32 f2(u8 p0, u8 p1, u32 p2);
u8 f3(i32 p0, u32 p1, u8 p2);
i8 f4(u32 p0);
u32 f5(void);
void run(void);

u16 f0(i32 p0, i32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u8)0u);
  u32 l1 = g5;
  l0 = (i8)a1[(u8)(safe_add_ul(g0, (u32)2309947977ul)) & 7];
  for (i0 = 0; i0 < 3; i0++)
  {
    p1 /= (i32)((u8)((u8)g8) % 63 + 1);
    l0 %= (i8)((u8)((u8)((i16)((i16)((u8)ps->m0) * (i16)((i8)(g5))))) % 63 + 1);
  }
  l1 = (u32)((u32)((u32)((u32)(l1) - (u32)(safe_add_sc(s1.m0, (i8)g7)))) && safe_sub_ul(g5, (u32)((i32)(-2147483647l - 1l) && (i8)2)));
  l0 = l0;
  i0 = 3;
  while (i0 != 0)
  {
    switch ((u8)((i8)g8) & 7)
    {
    case 0:
      l1 = (u32)((u32)((u32)((u32)((u32)((u32)(safe_shr_sl((i32)g0, g7)) == (u32)((u32)(!((i16)g4)))))) >> 7));
      break;
    case 4:
      break;
    }
    switch ((u8)(safe_neg_ui((u16)((u16)((u16)(g8) + (u16)((*q0)))))) & 7)
    {
    case 1:
    case 4:
      l0++;
      break;
    case 5:
      l1++;
      l1 <<= 24;
      break;
    case 6:
      p2 = (i16)((i8)((i32)(g7) <= (i32)((*q1))) || g0);
      break;
    case 7:
      p0 = (i32)(safe_add_uc(safe_mul_uc(g8, i1), g1));
      break;
    default:
      if ((i8)8)
      {
        p1 ^= (i32)(ps->arr[(u8)((i32)((u32)(a0[6]) >= (u32)((u32)0ul))) & 3]);
        l0--;
        l1 = safe_shl_ul((u32)((u16)((u32)((u32)((u32)0ul) - (u32)((i32)(-598257709l))))), safe_neg_uc((u8)((i16)((i16)(s1.m0) * (i16)(ps->m0)))));
      }
      else
      {
        p0 = (i32)((i16)(safe_add_si((i16)((u16)((u16)(g3) + (u16)(s0.m1))), p2)) != (i16)((i8)((u16)(*q2) ? (i8)64 : (i8)l0)));
        l1 = (u32)((u32)(safe_shr_uc(safe_shl_uc(g6, (u8)(*q2)), (u8)((u16)((u16)65535u) < (u16)((i16)s1.m1)))) == (u32)((u32)p0));
      }
      break;
    }
    if ((u8)((i16)((i16)((i8)((u16)(g3) != (u16)((u8)255u))) | (i16)(safe_sub_sc(ps->m0, ps->m0)))))
    {
      switch ((u8)((i16)((u16)((u16)((u16)((u16)((u16)(-(u16)((u16)32u))))) >> 5))) & 7)
      {
      case 3:
        l1 >>= 29;
        break;
      default:
        p0 = (i32)((i32)(safe_neg_sl((i32)((u32)s0.m1 || (i8)0))) < (i32)((i32)(!((i32)((u16)(~(u16)(s1.m1)))))));
        break;
      }
      p1 ^= (i32)((i32)(safe_shl_uc((u8)s0.arr[(u8)(g0) & 3], g1)));
    }
    i0--;
  }
  return s1.m1;
}

u16 f1(i8 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i32)(~(i32)(p1)));
  u8 l1 = (u8)s1.m0;
  p0 /= (i8)((u8)(safe_shr_uc((u8)((u16)3u), (u8)((i16)((i16)((u8)((u8)131u)) << 3)))) % 63 + 1);
  l0 = safe_shr_ui(g3, (u8)((u32)(ps->arr[(u8)((i8)((i32)l0)) & 3]) || safe_shl_uc(i1, l1)));
  l0 = safe_neg_ui((u16)((i8)(f0((i32)((i16)((i16)((u8)((u8)18u)) << 4)), a1[(u8)(s0.arr[3]) & 7], (i16)(!(i0))))));
  f0((i32)((u32)((u32)(g0) * (u32)((u32)3793110346ul))), (i32)2147483647l, (i16)(s0.m0));
  return (u16)((u32)((u32)((u32)((i16)l0) ^ (u32)(safe_neg_ul(g0)))));
}

i32 f2(u8 p0, u8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(f0((*q1), (i32)((i32)g5 || ps->arr[(u8)((u8)8u) & 3]), safe_shr_si(a0[(u8)(safe_mul_sl((i32)(*q0), s1.arr[0])) & 7], g8)));
  f1((i8)((u32)((u32)((u32)((u32)128ul)) >> 7)), (i32)(-1l));
  s0.arr[3] /= (i32)((u8)((u8)(safe_div_uc((u8)151u, (u8)82u) ? safe_shr_uc((u8)79u, p1) : (u8)((u32)((u32)((u32)((u32)(*q0))) >> 15)))) % 63 + 1);
  s1.m0 = (i8)((u16)((u16)((u16)(safe_shr_ui((u16)44180u, safe_mod_uc(g7, g7)))) << 5));
  if ((i32)((u32)((u32)((u32)4294967295ul) + (u32)((i32)((u16)(~(u16)((u16)0u)))))))
  {
    p2++;
  }
  else
  {
    if ((u16)((i16)((i16)((u8)(safe_sub_uc((u8)s1.m1, (u8)113u))) << 2)))
    {
      (*q1) = (i32)((u16)((u32)((u32)((i32)2147483647l) & (u32)((u32)((u32)((u32)(g2) & (u32)((u32)0ul)))))));
    }
    f0(safe_add_sl((i32)32l, s1.arr[(u8)((u8)((i32)134217728l ? (u8)223u : (u8)l0)) & 3]), (i32)((i8)30 ? (i32)g8 : a1[(u8)((i16)(!(g6))) & 7]), (i16)ps->arr[(u8)(safe_mul_sl(s1.arr[0], s1.arr[0])) & 3]);
    *ps = s1;
  }
  return (i32)((i16)(~(i16)(safe_mul_si((i16)((i32)((i32)(a1[4]) | (i32)((*q0)))), safe_div_si((i16)19309, a0[(u8)(safe_div_ul((u32)(*q1), g5)) & 7])))));
}

u8 f3(i32 p0, u32 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)g0;
  p2 >>= 5;
  if ((u8)((u32)((u32)(!(g4))) < (u32)(safe_sub_sc((i8)32, s0.m0))))
  {
    p2 = (u8)((u32)((u32)((u32)((u32)((u32)((u32)(safe_shr_si(a0[(u8)((u16)((i32)((*q1)) == (i32)((i16)(*q2)))) & 7], (u8)g4)) & (u32)((u32)1490925485ul))))) << 29));
    p2 = (u8)(f0((i32)((*q2) ? s1.arr[1] : a1[0]), (i32)(s0.m1 ? (*q1) : (i32)2147483647l), (i16)((u32)((u32)((i32)l0) | (u32)((u32)4294967295ul)))));
  }
  else
  {
    p2 = (u8)(f1(safe_add_sc(s1.m0, (i8)(-53)), (i32)(f1(safe_neg_sc(s1.m0), (i32)((u16)(~(u16)(s1.m1)))))));
    p0 = (i32)(-869643136l);
    p2 = (u8)(f0((i32)(f1((i8)((u16)((u16)((u16)s1.arr[1]) * (u16)(s1.m1))), ps->arr[(u8)((i32)(a0[5])) & 3])), (i32)(ps->m0), safe_shr_si((*q2), (u8)i0)));
  }
  if ((i8)((i16)(a0[2] || (u8)0u)))
  {
    p1 = (u32)(f0((i32)(g2 && (i32)134217728l), (i32)(p1 ? (i32)(-1176282710l) : (*q1)), (i16)((u32)((u32)((u32)((u32)3290291024ul)) >> 8))));
    l0 = (i8)((u16)(g8) != (u16)((u16)i1));
  }
  else
  {
    p0 = (i32)(g0);
    p0 = safe_mod_sl((i32)((i32)((i16)ps->m0) < (i32)((i32)((u32)0ul ? (i32)(*q1) : s1.arr[(u8)((i16)(g5 || (u16)16384u)) & 3]))), (i32)((i8)((u32)((i16)13469) >= (u32)((u32)g3))));
  }
  p0 = safe_mul_sl((i32)((i16)((i16)((u8)(safe_add_uc((u8)2u, (u8)ps->m0))) << 4)), safe_sub_sl((i32)((i32)(-1l) ? p0 : (i32)0l), s0.arr[(u8)((u32)((u16)(~(u16)(g3)))) & 3]));
  return (u8)(ps->m0);
}

i8 f4(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(-1);
  u32 l1 = (u32)1843677092ul;
  l1 <<= 10;
  l1 += (u32)(p0);
  p0 %= (u32)((u8)((u8)(s1.m0 ? (u8)((*q2) || (i16)8789) : safe_shr_uc((u8)0u, (u8)(*q2)))) % 63 + 1);
  p0 = (u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)ps->m0)) << 11))) + (u32)((u8)((u32)((u32)(s1.m1) & (u32)((u32)ps->arr[1]))))))) - (u32)(safe_sub_sl(s0.arr[3], (i32)(s1.m1 && (*q0))))));
  return (i8)(f1(safe_add_sc(s1.m0, ps->m0), (i32)((i8)s1.m1)));
}

u32 f5(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_sub_uc(g8, g1);
  l0 |= (u8)((u8)((u16)((u16)(g8) & (u16)((u16)(g5)))));
  i0 = 3;
  while (i0 != 0)
  {
    f0((i32)(g2), safe_div_sl((i32)a1[2], (i32)1168696796l), (i16)7769);
    l0 = (u8)(f0(safe_neg_sl(s0.arr[2]), (i32)((u32)((u32)((u32)s0.m1) - (u32)(g5))), (i16)((u32)((u32)((u32)((u32)16777216ul)) >> 25))));
    i0--;
  }
  l0 = (u8)(f1(safe_mod_sc(ps->m0, s1.m0), ps->arr[3]));
  l0 += (u8)(l0);
  if (safe_shr_ul(safe_neg_ul(g5), (u8)((u16)((u16)((*q0)) - (u16)((i16)(-32767 - 1))))))
  {
    f0((i32)((i16)32767 ? (i32)0l : s0.arr[(u8)((i8)(g7 ? ps->m0 : ps->m0)) & 3]), safe_shl_sl(ps->arr[2], (u8)16u), (i16)((i16)(i0) != (i16)(i1)));
    switch ((u8)((i16)((u32)(~(u32)((u32)((u32)((u32)(l0) & (u32)(g0))))))) & 7)
    {
    case 0:
      i0 = 1;
      while (i0 != 0)
      {
        l0 += (u8)((u8)(f0(safe_mul_sl(s0.arr[(u8)(l0) & 3], s0.arr[(u8)((u8)((u32)((u32)((u32)a1[5]) - (u32)(a1[2])))) & 3]), (i32)(a1[(u8)((i16)(l0 ? (i16)(-1) : (i16)64)) & 7] ? s1.arr[(u8)((i8)((u32)((u32)(g5) + (u32)(g0)))) & 3] : a1[4]), a0[(u8)((u32)(g1)) & 7])));
        i0--;
      }
      break;
    case 2:
      l0 = (u8)((u32)((u16)((u16)((u16)((u16)47250u)) >> 1)) ? (u8)(f1((i8)((u32)((u32)((u32)((u32)a0[1])) >> 30)), (i32)((u16)((u16)((u16)((u16)g1)) << 9)))) : g7);
      break;
    case 3:
      break;
    case 4:
    case 6:
      break;
    default:
      i0 = 1;
      while (i0 != 0)
      {
        l0 = (u8)((u16)((i8)(safe_shr_sc((i8)2, g7) ? (i8)(f1((i8)(s1.arr[3]), (i32)((u16)55659u))) : (i8)s0.arr[2])) < (u16)(safe_sub_ui((u16)2427u, safe_shl_ui(s0.m1, i1))));
        i0--;
      }
      break;
    }
    l0--;
  }
  for (i0 = 0; i0 < 4; i0++)
  {
    l0--;
    i1 = 4;
    while (i1 != 0)
    {
      l0 = (u8)((u16)((i32)((i32)1640581440l) == (i32)(g3)) ? (u8)((u32)((u32)((u32)(safe_sub_ul((u32)g1, g0))) >> 22)) : safe_add_uc((u8)((i16)(~(i16)(s0.m0))), g8));
      l0 ^= (u8)((u8)i0);
      l0 = (u8)(safe_shr_sl(safe_sub_sl(s0.arr[(u8)(safe_add_sl((i32)(-1666152455l), a1[0])) & 3], (*q1)), (u8)(g2 ? i0 : g6)));
      i1--;
    }
    l0 ^= (u8)((u8)((i8)(!(ps->arr[(u8)(safe_div_sl(s0.arr[1], (i32)(-2147483647l - 1l))) & 3])) ? (u8)(s0.arr[(u8)((i16)((u32)(g0) <= (u32)((i16)32))) & 3] ? g6 : (u8)g2) : (u8)((u16)((u16)((i8)g8) + (u16)((*q0))))));
  }
  return (u32)((u32)((u32)((u32)((u32)((u32)((u32)(safe_mod_ul(g5, (u32)3ul)) + (u32)((u32)((u32)(-(u32)(g0)))))))) << 29));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_add_uc((u8)255u, g6);
  f0(safe_shr_sl((i32)(-274991254l), l0), (i32)((u16)(-(u16)((u16)ps->arr[(u8)(safe_mul_sc(ps->m0, s0.m0)) & 3]))), (i16)((u16)((u16)((*q0)) * (u16)((*q0)))));
  f1((i8)16, (i32)(ps->m1 || g5));
  f2((u8)((i8)4 && s0.m0), safe_div_uc((u8)g3, i1), (u32)(s1.m1 || s1.m0));
  f3((i32)(s1.m0 || (i32)8388608l), (u32)((i16)((u8)1u) >= (i16)(s0.m0)), (u8)s0.m1);
  f4(g0);
  f5();
  f2((u8)218u, (u8)(!(a0[(u8)((u32)(f0((i32)s1.m0, (i32)((u32)g7), (i16)((u8)s0.m0 && g5)))) & 7])), (u32)((u32)((u32)((u32)((u32)820007020ul)) << 17)));
  l0 = (u8)(f1(safe_add_sc((i8)127, (i8)127), (i32)(f1((i8)(s0.m0 ? (i8)127 : (i8)g4), (i32)((i16)((i16)((i8)8) ^ (i16)(s0.m0)))))));
  if ((i8)((u8)255u))
  {
    g3 /= (u16)((u8)((u8)(f0((i32)(a0[(u8)((i16)((i16)(-(i16)(ps->m0)))) & 7]), (i32)((u32)((u32)((i16)512) ^ (u32)((u32)1ul))), (i16)((u32)((u32)((u32)((u32)2ul)) >> 7))))) % 63 + 1);
  }
  else
  {
    l0++;
  }
  l0 = (u8)(f4((u32)(f4(g0))));
  g0 += (u32)((u32)((i16)((i16)((i16)((u8)((u8)160u)) << 0)) && (i16)((i16)((i16)(g1) + (i16)(ps->m0)))));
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

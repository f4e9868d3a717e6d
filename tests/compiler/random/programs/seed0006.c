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
  i8 m1;
  i8 m2;
  u16 m3;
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

i8 g0 = (i8)(-2);
u32 g1 = (u32)536870912ul;
u8 g2 = (u8)255u;
i32 g3 = (i32)2147483647l;
i16 g4 = (i16)(-16620);
i8 a0[8] = {(i8)1, (i8)(-128), (i8)63, (i8)20, (i8)127, (i8)(-88), (i8)(-1), (i8)95};
u32 a1[8] = {(u32)4096ul, (u32)2ul, (u32)4ul, (u32)0ul, (u32)2734573219ul, (u32)0ul, (u32)0ul, (u32)2901445652ul};
struct S s0 = {(u32)4294967295ul, (i8)(-128), (i8)0, (u16)2u, {(i16)(-17837), (i16)32767, (i16)(-28580), (i16)26891}};
struct S s1 = {(u32)3763724443ul, (i8)(-128), (i8)1, (u16)512u, {(i16)1024, (i16)(-32767 - 1), (i16)32767, (i16)18975}};
struct S *ps = &s0;
i32 *q0 = &g3;
u32 *q1 = &g1;
u8 *q2 = &g2;
u32 checksum;

i16 f0(u32 p0, i8 p1, u8 p2);
u8 f1(i16 p0);
u32 f2(i8 p0, i16 p1, u8 p2);
void f3(void);
u32 f4(i8 p0, u8 p1, i16 p2);
u16 f5(i8 p0);
void run(void);

i16 f0(u32 p0, i8 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)(ps->m3 ? (u16)ps->m2 : (u16)(*q2));
  p1 = (i8)((i16)(~(i16)((i16)((i32)((i32)((u32)1ul ? g3 : (i32)s1.m2)) != (i32)(safe_shl_ui(s1.m3, i0))))));
  l0 -= (u16)((u16)((i16)(-(i16)(safe_div_uc((u8)a1[(u8)((i32)(ps->m3 ? g3 : (i32)g0)) & 7], i1)))));
  p0++;
  p0--;
  l0++;
  p2 &= (u8)((u8)((i16)(~(i16)((u8)((i16)((i16)(*q2)) > (i16)(g0))))));
  return (i16)(safe_shr_uc((u8)((i32)((u8)255u) != (i32)((i32)346653310l)), (u8)((u32)(ps->m2) > (u32)((u32)s1.m3))));
}

u8 f1(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(s0.arr[1] ? (u32)p0 : ps->m0);
  p0 |= (i16)(safe_sub_si((i16)((u32)((u32)((u32)((u32)1ul)) << 25)), (i16)(s1.m1 && (i16)(*q0))));
  l0 = (u32)(f0(safe_div_ul(s0.m0, a1[1]), (i8)((i16)((i16)(s1.arr[3]) | (i16)((u8)0u))), i0));
  l0 = g1;
  l0 = (u32)((u16)((u16)((u16)((u16)32u)) << 1));
  p0 = (i16)32767;
  return (u8)187u;
}

u32 f2(i8 p0, i16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = i1;
  i16 l1 = (i16)((u32)(~(u32)(s0.m0)));
  i32 l2 = safe_sub_sl(g3, g3);
  i8 la[4] = {(i8)(-128), (i8)2, (i8)4, (i8)39};
  if ((u32)(!((u32)((u32)((u32)(ps->m3) + (u32)((u32)3ul))))))
  {
    p0 = (i8)(f0((u32)(ps->arr[(u8)((i32)((i16)(-(i16)((u8)s1.m3)))) & 3] ? (u32)7647003ul : (u32)2996372457ul), safe_shl_sc(s1.m2, l0), (u8)((i16)(-(i16)((i8)2)))));
    l1 ^= (i16)((i16)((i16)((i16)((i8)((u16)((u16)((u16)(s0.m3)) >> 4))) + (i16)(i0))));
    l2 |= (i32)((i32)512l);
  }
  else
  {
    p1 = l1;
  }
  p2 = (u8)(safe_shl_ul((u32)((u16)(s1.m3) <= (u16)(ps->m2)), (u8)(!(s0.m3))) || safe_mul_si((i16)((u32)((u32)i1) > (u32)((u8)0u)), safe_shl_si((i16)1, (u8)101u)));
  l2 = (i32)((u16)((u16)((u8)((u16)((u32)(-(u32)(a1[3]))))) ^ (u16)((u16)((i16)((i16)((*q2)) * (i16)((i8)(f0((u32)1654424478ul, (i8)(*q1), (u8)((u32)((u32)4294967295ul) < (u32)((i16)s0.m0))))))))));
  l0 &= (u8)(p2);
  return (u32)((u16)((u16)(safe_neg_ui((u16)((u8)g3))) | (u16)(ps->arr[3])));
}

void f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i16)(i1) != (i16)((i16)1));
  i8 l1 = (i8)(f2((i8)((i16)((i16)((u8)(i0)) >> 9)), (i16)(-29435), safe_add_uc(g2, (u8)104u)));
  for (i0 = 0; i0 < 2; i0++)
  {
    l0 = (u8)(f2((i8)((u32)(s1.m3) != (u32)(g1)), ps->arr[(u8)((u16)((i16)((i16)((u8)((u8)112u)) << 2))) & 3], (u8)(i1 || s1.m0)));
  }
  (*q0) = safe_sub_sl((i32)(safe_sub_si(ps->arr[3], (i16)(-32767 - 1))), (i32)((u16)((u16)((u16)((u16)(s0.m3))) << 6)));
  g1--;
  l0 = (u8)(f2((i8)s0.m2, (i16)((u16)((u16)((u16)s0.m1) + (u16)((u8)70u))), (u8)((u32)(-(u32)((u32)4294967295ul)))));
  f1((i16)((i16)(a0[(u8)((u32)(s0.m3 ? (u32)g0 : s1.m0)) & 7]) < (i16)((i8)g1)));
  for (i0 = 0; i0 < 3; i0++)
  {
    s0.m3 = (u16)((u32)((u32)((i8)((i16)((i16)((i8)((u16)(-(u16)(ps->m3)))) - (i16)((u8)((i16)((i16)(i0) & (i16)(a0[7]))))))) - (u32)(safe_mod_ul((u32)((*q0) || i0), safe_mod_ul((u32)2974110212ul, s0.m0)))));
    ps->m3 = (u16)((u16)((u16)((u16)(safe_sub_ui((u16)((u32)((u32)((u32)(s0.m0)) << 28)), ps->m3))) << 14));
    for (i1 = 0; i1 < 4; i1++)
    {
      f0((u32)(f0((*q1), (i8)(i0), l0)), (i8)(s1.arr[0]), (u8)(!((i32)s0.arr[(u8)(safe_shl_ul((u32)g1, i1)) & 3])));
      l0 = (u8)(f1((i16)((u16)3u || s0.m3)));
      g1 = (u32)((i16)((i16)((u16)(~(u16)((u16)((u32)(~(u32)((u32)0ul))))))) <= (i16)((u8)i1));
    }
  }
}

u32 f4(i8 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_neg_sc(s1.m2);
  i8 l1 = s1.m2;
  if ((i16)((u32)((u32)((i8)((u32)((u32)((u32)16777216ul) ^ (u32)((i16)a1[0])))) | (u32)((u32)((i32)((i32)((*q0)) & (i32)(g2)))))))
  {
    i0 = 3;
    while (i0 != 0)
    {
      f0((u32)(ps->m0 ? s1.m0 : (u32)4294967295ul), safe_div_sc((i8)8, (i8)s1.arr[1]), (u8)(!((*q0))));
      s1.m2 = (i8)s0.m2;
      i0--;
    }
    for (i0 = 0; i0 < 4; i0++)
    {
      *ps = s1;
      (*q0) = safe_mul_sl(safe_add_sl((i32)((u8)0u), (i32)(f0((u32)((u32)((u16)31262u) < (u32)((u32)g3)), (i8)(!((i8)a1[(u8)(safe_add_uc((u8)0u, (u8)2u)) & 7])), safe_add_uc(p1, i1)))), (i32)((u8)((u16)((u16)((u16)(*q2)) ^ (u16)(s1.arr[(u8)((i8)((i32)2133693241l && (i8)49)) & 3]))) || safe_shl_si((i16)(-18717), i0)));
    }
  }
  l1 = (i8)(f0((u32)(f1((i16)(f0((u32)((u32)((u32)(i1) + (u32)((u32)1ul))), (i8)p1, (u8)2u)))), p0, (u8)((i16)((i8)ps->m1) < (i16)((u8)4u))));
  return safe_mul_ul((u32)((u8)g2 ? (*q1) : safe_mod_ul((*q1), s0.m0)), (u32)1191728380ul);
}

u16 f5(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(i0);
  i16 l1 = (i16)(l0 ? (i16)ps->m0 : (i16)g0);
  u16 l2 = (u16)((u16)(~(u16)(s0.m3)));
  i16 la[4] = {(i16)(-32767 - 1), (i16)19609, (i16)(-1), (i16)13172};
  a0[5] = (i8)(safe_mod_sl((i32)((u8)s1.m0), (i32)g4));
  a1[2] = (u32)((i16)(-(i16)((i8)((u16)44664u))));
  l1 ^= (i16)((i16)((u32)((u32)((u16)((u16)((u16)((u16)((u16)10290u)) >> 1))) & (u32)((u32)((*q0) && (i32)(-2147483647l - 1l))))));
  switch ((u8)((i16)l1) & 7)
  {
  case 5:
    l2 = l2;
    f1((i16)(f1((i16)(f0(safe_add_ul((*q1), (u32)(*q0)), (i8)g4, (u8)((u32)(-(u32)(s1.m0))))))));
    break;
  default:
    if ((i8)(g2 && (i32)((i32)((i32)g3) > (i32)(s1.m3))))
    {
      if ((i32)((u16)((u16)((i8)(!((i8)(-128)))) + (u16)(l2))))
      {
        l0 = (i16)(f0((u32)(!(s1.m0)), s0.m1, (u8)((i16)((*q2)) < (i16)(a0[(u8)(safe_shr_uc((*q2), i1)) & 7]))));
        g1 = safe_mul_ul((u32)(safe_shr_ul(ps->m0, (*q2)) ? safe_add_ul(ps->m0, (u32)s0.m2) : (u32)((u32)((u32)((u8)64u) ^ (u32)((*q1))))), (u32)(ps->m3 ? (u32)((*q0) || ps->m3) : s0.m0));
      }
      else
      {
        s1.arr[0] %= (i16)((u8)((u8)((i32)((i16)((i32)((i32)((i8)127) & (i32)((*q0))))) >= (i32)((i32)(-1734640828l)))) % 63 + 1);
        p0 = (i8)(f4((i8)((i16)1 ? ps->m1 : s0.m2), safe_neg_uc((u8)a0[3]), (i16)((i32)(g3) != (i32)((i16)(-2)))));
      }
      a1[7] ^= (u32)((u32)3157020584ul);
    }
    break;
  }
  return safe_shl_ui((u16)(f0((u32)((u16)32463u ? (u32)4294967295ul : (*q1)), (i8)((i16)((i8)s1.m2) < (i16)((u8)180u)), safe_add_uc(i0, g2))), (u8)((u32)(f0(s0.m0, (i8)((i16)((i16)((u8)(i0)) >> 12)), i1)) ? (u8)((i16)(s0.m1) != (i16)(s1.m2)) : i1));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_add_sl((*q0), g3);
  u32 l1 = (u32)(f1((i16)((i16)((u8)64u) > (i16)(i1))));
  f0((u32)((i16)((i16)(i1) * (i16)(g0))), (i8)(g3 ? s0.m1 : s1.m1), safe_mul_uc((u8)1u, g2));
  f1((i16)(f0((u32)((u32)((u32)((i16)(*q1)) * (u32)(s1.m0))), (i8)((u32)((u32)((u32)s1.m2) | (u32)(g4))), (u8)2u)));
  f2((i8)70, (i16)((u32)((u32)((u16)32u) * (u32)(s1.m0))), (u8)(l1 || s0.m3));
  f3();
  f4(safe_add_sc((i8)1, ps->m2), (u8)(s0.m0 ? (*q2) : (u8)0u), (i16)(f2(ps->m1, safe_shl_si(ps->arr[0], (u8)255u), (u8)((u32)(-(u32)(s1.m0))))));
  f5(safe_div_sc((i8)s1.arr[(u8)((u16)65535u) & 3], (i8)(-128)));
  ps->m1 -= (i8)((i8)((u8)(s0.arr[3] ? (u8)g4 : (u8)ps->m1)));
  ps->m1 &= (i8)((i8)((u8)((u32)(g3) != (u32)(a1[(u8)((u16)((u32)((u32)(s0.m3) ^ (u32)((u32)3676777037ul)))) & 7])) || (i16)(g3 && (u16)0u)));
  f0((u32)(s1.arr[(u8)((i16)((i16)((i16)(i1) - (i16)((i8)127)))) & 3] ? (u32)1688601952ul : s1.m0), (i8)(f2(safe_shr_sc((i8)i1, g2), safe_sub_si(s1.arr[(u8)((*q0)) & 3], g4), safe_shr_uc(i1, (u8)s1.arr[3]))), g2);
  s1.m0++;
  s0.arr[0] = (i16)((u16)((i16)((u16)((u16)((u8)((u16)((u16)(g2) * (u16)(s1.m3)))) | (u16)(s0.m3)))) != (u16)((u16)(safe_div_sl((i32)ps->m0, (i32)2147483647l))));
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

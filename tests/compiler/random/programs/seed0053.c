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
  i32 m1;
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

i8 g0 = (i8)127;
i16 g1 = (i16)2;
i32 g2 = (i32)(-2147483647l - 1l);
i8 g3 = (i8)2;
u16 g4 = (u16)2u;
i8 g5 = (i8)127;
u16 g6 = (u16)29068u;
i32 g7 = (i32)(-2l);
u8 a0[8] = {(u8)80u, (u8)124u, (u8)200u, (u8)255u, (u8)0u, (u8)2u, (u8)0u, (u8)202u};
u32 a1[8] = {(u32)4294967295ul, (u32)3686140019ul, (u32)2608716233ul, (u32)0ul, (u32)4096ul, (u32)0ul, (u32)0ul, (u32)2ul};
struct S s0 = {(i32)108741400l, (i32)8388608l, (i8)(-128), {(i32)35332025l, (i32)(-1l), (i32)(-2147483647l - 1l), (i32)2l}};
struct S s1 = {(i32)2147483647l, (i32)33554432l, (i8)(-85), {(i32)(-982565560l), (i32)2147483647l, (i32)2147483647l, (i32)393286423l}};
struct S *ps = &s1;
u32 *q0 = &a1[3];
u8 *q1 = &a0[5];
i8 *q2 = &g0;
u32 checksum;

i32 f0(i16 p0, i32 p1);
void f1(void);
u32 f2(i32 p0, i16 p1);
i8 f3(u8 p0, u16 p1);
void f4(void);
void f5(u16 p0);
void run(void);

i32 f0(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)((i16)((u8)((u8)16u)) >> 1));
  i16 l1 = (i16)((i32)((i32)(g2) | (i32)(g4)));
  i16 l2 = (i16)((i16)((i16)((u8)(a0[0])) << 0));
  if ((i32)(safe_shl_sl(g2, i1)))
  {
    g6 = (u16)((u32)((i32)((u16)((i32)((i32)((u16)2538u) | (i32)((i32)2147483647l)))) >= (i32)((i32)2147483647l)));
    g6 = (u16)((i32)((i8)((i16)((i16)((u8)((u8)((i16)((i16)((u8)ps->m0) & (i16)((u8)4u))))) >> 2))) != (i32)((i32)((i16)((i16)((u8)((u8)((u32)(~(u32)((u32)ps->m2))))) >> 15))));
  }
  a0[(u8)(safe_div_ul((*q0), a1[1])) & 7] = (u8)0u;
  a1[(u8)((u8)(s0.m0 && l2)) & 7] /= (u32)((u8)(safe_mod_uc((u8)((i8)2), i1)) % 63 + 1);
  s0.m0 = safe_div_sl((i32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)4294967295ul)) >> 8)))) >> 23)), safe_sub_sl((i32)l0, (i32)((i32)g4)));
  i0 = 3;
  while (i0 != 0)
  {
    switch ((u8)(safe_shl_ui((u16)((u32)((u32)(p0) * (u32)(a1[3]))), (u8)((i32)(i0) >= (i32)(ps->m0)))) & 7)
    {
    case 1:
      break;
    case 3:
      s1.arr[(u8)((u8)((u32)((u32)(g2) - (u32)(a1[6])))) & 3] = (i32)0l;
      for (i1 = 0; i1 < 2; i1++)
      {
        *ps = s1;
        g3 /= (i8)((u8)(a0[3]) % 63 + 1);
        q2 = &g3;
      }
      break;
    default:
      s0.m2 = (i8)(safe_mul_ui((u16)(g4), (u16)(p0 && (i8)8)) || safe_add_sc((i8)((u16)((u16)((u16)6252u) ^ (u16)((i8)64))), (i8)((u16)(g6) > (u16)(g6))));
      break;
    }
    for (i1 = 0; i1 < 3; i1++)
    {
      l2 %= (i16)((u8)((u8)((i16)(-11391) || s1.m0)) % 63 + 1);
    }
    i0--;
  }
  a1[7] = (u32)((u32)(a1[6]) < (u32)(safe_div_sl((i32)((i16)(~(i16)((i8)16))), (i32)((u16)((u16)((u16)i0) + (u16)(g6))))));
  return safe_shr_sl((i32)((i16)((i16)((i16)(g1) & (i16)((i8)127))) || (u32)((u8)39u && g6)), safe_shr_uc(safe_sub_uc((*q1), (u8)2u), (u8)(!((i32)p0))));
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = g1;
  i32 l1 = (i32)(g4 ? s0.m0 : ps->arr[3]);
  u32 l2 = (u32)((i16)((*q2)) >= (i16)(g0));
  for (i0 = 0; i0 < 2; i0++)
  {
    s0 = *ps;
    for (i1 = 0; i1 < 3; i1++)
    {
      s1.m0 = safe_sub_sl((i32)((u32)((u32)(safe_shr_ul((u32)g4, (*q1))) & (u32)((i8)((i32)s1.m1 ? ps->m2 : (i8)(-117))))), (i32)((u16)((u16)(g6) + (u16)((i8)((i16)((i16)(l0) & (i16)((u8)i0)))))));
      l0 = (i16)(f0(safe_shr_si(g1, (u8)7u), (i32)(!((u8)a0[0]))));
    }
  }
  l1 |= (i32)((i32)((u32)(safe_shr_ul((u32)s1.m1, a0[(u8)(safe_shr_uc((u8)2u, i1)) & 7])) <= (u32)(safe_shl_ul((u32)s1.m0, i0))));
  (*q1) &= (u8)((u8)((i32)((u8)((i16)((i16)((u8)(i1)) << 7))) == (i32)(ps->arr[(u8)(l0) & 3])));
  s0.arr[3] = (i32)((i16)((i16)((u8)((u16)((u16)(safe_add_ui(g6, (u16)65535u)) ^ (u16)((i8)((u32)(-(u32)((*q0)))))))) + (i16)(safe_shr_uc((u8)((u32)4294967295ul ? a0[1] : (u8)8u), safe_add_uc((u8)a1[(u8)(safe_mul_uc((u8)ps->m0, a0[3])) & 7], i1)))));
  g7 = safe_mul_sl((i32)((i32)(~(i32)((i32)(g4)))), (i32)1034415989l);
}

u32 f2(i32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u32)(-(u32)((u32)s0.arr[(u8)(safe_add_sc(g0, s1.m2)) & 3])));
  i32 l1 = (i32)((u16)(~(u16)((u16)p0)));
  u8 l2 = (u8)(p0);
  if ((u16)((u16)((u32)((u32)a0[(u8)(safe_mod_sc((i8)57, (i8)s0.m1)) & 7]) < (u32)(s1.arr[(u8)(safe_mod_uc(a0[3], (u8)197u)) & 3])) ? g4 : (u16)((u8)255u)))
  {
    l2 %= (u8)((u8)(safe_mul_uc(safe_shr_uc((u8)i1, l2), (u8)(!((i16)p0)))) % 63 + 1);
  }
  else
  {
    p0 %= (i32)((u8)((u8)((u16)(-(u16)((u16)((u32)(~(u32)(a1[5]))))))) % 63 + 1);
    switch ((u8)((i8)((i8)((u16)(-(u16)(g6))) ? safe_shr_sc((i8)i0, i1) : (i8)(s1.m2))) & 7)
    {
    case 2:
      p0 = (i32)((i16)((i16)(g3) & (i16)((i16)((i16)((i16)(safe_mod_uc((*q1), (*q1))) + (i16)(safe_mul_uc(i0, (*q1))))))));
      l1 = (i32)((u32)((u32)((i8)((u32)((u32)((u8)((i16)((u8)134u) != (i16)(l2))) & (u32)((u32)((u32)((u32)g7) <= (u32)(g1)))))) ^ (u32)(a1[(u8)(safe_sub_sl((i32)1504726122l, ps->m0)) & 7])));
      break;
    case 3:
      break;
    case 5:
      p0 = s1.m1;
      p1 |= (i16)((i16)((u32)((u32)((i16)((i16)((u8)((u8)32u)) << 6))) >= (u32)(safe_shr_ul((u32)1562562945ul, (u8)g5))));
      break;
    }
  }
  p0 &= (i32)(safe_shl_sl((i32)((u8)204u), (u8)((i32)(-64401414l) ? (u8)164u : (*q1))));
  if (safe_shr_ui((u16)((i32)l0 || s0.m1), safe_neg_uc(a0[(u8)((u8)(g1 || (i16)(-32345))) & 7])))
  {
    l1 = (i32)1340000265l;
  }
  else
  {
    l2 <<= 6;
    if ((u8)((u16)45773u))
    {
      for (i0 = 0; i0 < 3; i0++)
      {
        l2--;
      }
    }
    l0 = i1;
  }
  l0 = (u8)((i16)((i16)((u8)((u8)((u16)((u16)((u16)(safe_mul_ui((u16)0u, (u16)l2))) << 13)))) << 2));
  l1 /= (i32)((u8)(a0[(u8)(p1) & 7]) % 63 + 1);
  return safe_add_ul((u32)(i0 ? (u32)((u32)(-(u32)((u32)3439934425ul))) : (u32)((i16)((i16)((u8)(l0)) << 5))), (u32)((u32)(safe_mul_ul((*q0), (u32)131072ul)) > (u32)(safe_mod_ui((u16)0u, g6))));
}

i8 f3(u8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = g1;
  i8 la[4] = {(i8)(-30), (i8)2, (i8)(-109), (i8)(-128)};
  f2((i32)(a1[4] ? (i32)645142915l : ps->m0), safe_shr_si(l0, (u8)g5));
  if (p0)
  {
    la[(u8)((i8)8) & 3] = (i8)((i32)(~(i32)((i32)((i16)(i0 || (i32)g4)))));
  }
  else
  {
    p1 = p1;
    la[(u8)((i16)((i16)((i16)((u8)(i0)) >> 7))) & 3] = g3;
  }
  la[(u8)((u16)(s1.m0)) & 3] &= (i8)((i8)((i16)((i16)((i16)(g5)) ^ (i16)(safe_mod_sc((i8)(-18), g0)))));
  p1 = (u16)(f2(s1.m0, g1));
  l0 |= (i16)(safe_neg_si((i16)((i16)(-(i16)((u8)p1)))));
  p1 = (u16)(f2(safe_sub_sl((i32)268435456l, s1.m0), (i16)(f2((i32)((u8)4u), (i16)((u8)3u ? (i16)32767 : l0)))));
  return (i8)((i16)((i16)((u8)((u8)((*q2) ? safe_div_uc((u8)255u, p0) : safe_mul_uc(a0[2], p0)))) << 2));
}

void f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(f2((i32)(f3(safe_neg_uc((u8)g6), safe_shl_ui(g4, (u8)(*q1)))), (i16)((i32)((i32)s1.m1) == (i32)(g0))));
  u32 l1 = (u32)((u16)(g6) > (u16)((u8)s0.m1));
  i16 l2 = safe_shl_si(g1, a0[(u8)((u16)((u16)((u16)65535u) == (u16)((u8)101u))) & 7]);
  l0 ^= (i32)((i32)(f3(i0, (u16)(i0 ? g6 : (u16)l2))));
  g2 = (i32)((u16)((u32)((u32)((u32)(safe_mod_ul((u32)2365287183ul, (u32)0ul))) << 22)));
}

void f5(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u8)0u);
  i8 l1 = (i8)(g1 ? (i8)(-1) : s0.m2);
  f3((u8)((u32)((u32)((u32)((u32)0ul)) >> 21)), g4);
  g6 = (u16)((*q0) ? (u16)((u16)((u16)((i16)((u16)((u16)(ps->m2) + (u16)((u16)33140u)))) + (u16)((u16)((u32)((u32)((i8)127) + (u32)((u32)225290843ul)))))) : (u16)((i16)((u16)s1.m1 ? g1 : g1) ? (u16)(f2((i32)(s0.m1 ? g2 : (i32)(-2147483647l - 1l)), safe_mod_si(g1, (i16)(-32767 - 1)))) : (u16)(l0 && l0)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)((u32)((i32)(-2147483647l - 1l)) - (u32)((*q0))));
  f0(safe_mod_si(g1, (i16)s1.arr[(u8)(safe_add_sl(s0.m1, g2)) & 3]), safe_neg_sl((i32)0l));
  f1();
  f2((i32)g1, safe_mul_si(g1, g1));
  f3((u8)((i16)s0.arr[(u8)((u16)(f2((i32)((u16)((u16)(g4) * (u16)(g1))), g1))) & 3] ? (*q1) : (u8)g0), (u16)(f3(safe_div_uc((u8)255u, i1), safe_add_ui((u16)s0.m2, g4))));
  f4();
  f5((u16)((i8)(*q2)));
  l0 &= (i32)((i32)((i16)(~(i16)((u8)(!(i1))))));
  s0.m2 = (i8)(f3((u8)(l0 && s1.m2), (u16)65535u));
  l0 = (i32)(f2((i32)((i16)((i16)((u8)(i1)) >> 8)), (i16)(g1)));
  l0 = (i32)(f3((u8)((u8)88u), (u16)((u32)((u32)(g6) | (u32)(a1[(u8)(g1) & 7])))));
  switch ((u8)(ps->m2) & 7)
  {
  case 0:
    f0((i16)((u32)((u32)((u32)((u32)4294967295ul)) >> 1)), safe_mul_sl((i32)723028602l, s0.arr[1]));
    break;
  case 4:
    switch ((u8)((i32)32l) & 7)
    {
    case 6:
      g0 /= (i8)((u8)((u8)((u16)((u16)(safe_shr_ui(g4, a0[(u8)((i16)((i32)(-2147483647l - 1l))) & 7])) ^ (u16)((u16)((u16)((u16)s0.m0) <= (u16)(g4)))))) % 63 + 1);
    case 7:
      break;
    default:
      ps->m1 = ps->m0;
      f5((u16)((u16)0u || s1.m0));
      break;
    }
    break;
  case 5:
    break;
  case 7:
    q1 = &a0[(u8)(safe_shr_sc((*q2), (*q1))) & 7];
    q2 = &g3;
    break;
  default:
    switch ((u8)((i32)(f3((u8)((u16)(-(u16)((u16)ps->m2))), (u16)((u16)((u16)((u16)((u16)60986u)) << 14))))) & 7)
    {
    case 1:
      l0 = (i32)(f0((i16)(f2(g7, safe_mul_si(g1, g1))), (i32)(f3((u8)((u32)(~(u32)((*q0)))), (u16)((u16)1024u ? (u16)s1.m1 : (u16)g5)))));
      ps->arr[(u8)((u32)(a1[3] ? (u32)4ul : (u32)1ul)) & 3] = (i32)((u16)(s0.m1) ? safe_sub_sl(s0.arr[(u8)(safe_shl_ul((u32)1378198447ul, (u8)g1)) & 3], safe_mod_sl(s1.m0, s0.arr[(u8)((u16)((u16)((u16)(g4) | (u16)((i16)(-32767 - 1))))) & 3])) : (i32)((u8)(f3((u8)(s0.m0 ? (*q1) : (*q1)), (u16)((i16)(-(i16)((u8)8u))))) && safe_sub_ul((u32)8388608ul, (*q0))));
      break;
    case 3:
      g4 |= (u16)((u16)((u16)((u16)((u16)g3) ^ (u16)((i16)(g1 ? (i16)s0.m0 : (i16)(-32767 - 1))))));
      break;
    case 4:
      break;
    case 5:
      s0.arr[(u8)((i8)((i16)(-32767 - 1) ? (i8)(-21) : s1.m2)) & 3] ^= (i32)((i32)((i16)(~(i16)((i8)((u8)94u)))));
      a1[2] = (u32)((i16)(-(i16)((i8)((i8)((u16)((u16)((u16)g1) + (u16)(a0[2]))) && (u32)((u32)((u32)((*q0)) | (u32)(g5)))))));
      break;
    case 6:
      break;
    }
    (*q1) ^= (u8)(i0);
    break;
  }
  g2 ^= (i32)((i32)g3);
  checksum = 0;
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

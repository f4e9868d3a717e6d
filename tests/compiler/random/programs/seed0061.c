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
  u8 m1;
  i8 m2;
  i32 m3;
  i8 arr[4];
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

u16 g0 = (u16)11460u;
i32 g1 = (i32)(-2147483647l - 1l);
u8 g2 = (u8)0u;
i8 g3 = (i8)(-4);
i8 g4 = (i8)127;
u16 g5 = (u16)1u;
u8 g6 = (u8)16u;
u8 g7 = (u8)200u;
i8 a0[8] = {(i8)(-128), (i8)2, (i8)83, (i8)64, (i8)7, (i8)(-77), (i8)(-1), (i8)(-121)};
u8 a1[8] = {(u8)2u, (u8)8u, (u8)209u, (u8)16u, (u8)255u, (u8)192u, (u8)242u, (u8)40u};
struct S s0 = {(u32)4294967295ul, (u8)67u, (i8)127, (i32)2l, {(i8)124, (i8)127, (i8)(-128), (i8)(-43)}};
struct S s1 = {(u32)0ul, (u8)255u, (i8)(-128), (i32)(-2147483647l - 1l), {(i8)1, (i8)48, (i8)127, (i8)64}};
struct S *ps = &s0;
i8 *q0 = &g3;
u32 *q2 = &s1.m0;
u32 checksum;

u8 f0(i16 p0);
i8 f1(i8 p0, i16 p1, i8 p2);
u8 f2(u8 p0, i8 p1);
void f3(void);
i32 f4(void);
void run(void);

u8 f0(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = s0.m0;
  u16 l1 = safe_shr_ui((u16)a0[(u8)(safe_mod_uc((u8)255u, g2)) & 7], (u8)g6);
  i32 l2 = (i32)268435456l;
  i32 la[4] = {(i32)0l, (i32)(-1640766169l), (i32)2147483647l, (i32)2147483647l};
  s0.arr[(u8)((i16)((u32)((u32)0ul) == (u32)(g5))) & 3] = (i8)((i32)((i32)((i32)((i32)((u16)(p0 || s1.m1)) & (i32)((i32)((i16)((i16)(p0) ^ (i16)((i8)g4))))))) <= (i32)((i8)((i8)((u32)((u32)((u32)((u32)0ul)) >> 11)) ? (i8)((i16)ps->m0 ? (i8)s1.m2 : (i8)(-17)) : (i8)((u32)ps->m0 || (i16)s1.m2))));
  if ((i16)ps->arr[2])
  {
    g1 /= (i32)((u8)((u8)64u) % 63 + 1);
    s1.m3 ^= (i32)(g1);
  }
  else
  {
    q0 = &s0.m2;
  }
  p0 |= (i16)((i16)((i16)((i16)((i8)s0.m0) | (i16)(i1))));
  s1.arr[3] = (i8)((i16)((u16)((u16)((u16)((u16)(!(p0)))) >> 13)));
  s0.arr[(u8)((i16)((u32)(ps->m3) != (u32)((u32)s1.arr[2]))) & 3]++;
  for (i0 = 0; i0 < 2; i0++)
  {
    switch ((u8)(safe_shl_si((i16)((i16)30691 || (i16)32767), (u8)(ps->m1))) & 7)
    {
    case 0:
      ps->m3 = (i32)(safe_mod_uc((u8)((i8)1 ? (u8)255u : (u8)7u), (u8)(p0 ? s0.m1 : i1)) ? (i32)((i16)((u16)((u16)((u16)((u16)15692u)) >> 2)) ? s1.m3 : (i32)(p0 || (u32)4294967295ul)) : safe_add_sl((i32)i0, (i32)((u16)(p0) != (u16)((u16)65535u))));
      s1.arr[0]--;
      break;
    default:
      (*q0)++;
      i1 = 2;
      while (i1 != 0)
      {
        g1 |= (i32)((i32)(safe_shl_sc((i8)64, i1) ? safe_div_sl((i32)(-2147483647l - 1l), (i32)65536l) : (i32)((u32)s1.m2 || la[(u8)((i16)s1.m3) & 3])));
        i1--;
      }
      break;
    }
    s1.m1 /= (u8)((u8)(safe_shl_uc(safe_mod_uc((u8)255u, (u8)g0), (u8)((u32)((u32)((u32)894344074ul) | (u32)((i16)(-18788)))))) % 63 + 1);
    switch ((u8)(p0) & 7)
    {
    case 3:
      i1 = 1;
      while (i1 != 0)
      {
        s1.m2 = (i8)((i8)((i16)((i16)((u8)((i8)ps->m1)) | (i16)(safe_shr_sc((*q0), (u8)0u)))) ? (i8)((i16)(-(i16)((u8)(ps->m0)))) : (i8)((u32)((u32)((u8)85u) - (u32)(safe_div_ul((u32)s1.m2, (*q2))))));
        s0.arr[(u8)((i16)((i32)(~(i32)((i32)1753983895l)))) & 3] = s0.m2;
        i1--;
      }
      g7++;
    case 4:
      ps->m3 = (i32)(s0.m0 && (u16)0u);
      s1.m0 &= (u32)((u32)3859503718ul);
      break;
    case 5:
      break;
    case 7:
      break;
    }
  }
  return (u8)((u32)((u32)(a1[7]) | (u32)((u32)4ul)));
}

i8 f1(i8 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i16)(s1.m2) + (i16)(i0)));
  i32 l1 = safe_shr_sl((i32)s1.m3, i1);
  u32 l2 = s1.m0;
  i16 la[4] = {(i16)2, (i16)(-18654), (i16)(-32767 - 1), (i16)16};
  p2 = (i8)((u16)(safe_add_uc((u8)255u, (u8)83u)) ? (i8)((u32)((u32)((u32)((u32)(g5 ? (u32)g7 : s1.m0))) >> 3)) : (i8)((i16)((i16)(safe_neg_sc(g4)) ^ (i16)(safe_div_uc((u8)0u, (u8)2u)))));
  a1[6] = (u8)((u32)((u32)((u32)(!((i16)((i32)1048576l ? p1 : (i16)32767)))) | (u32)((i16)((u32)((u32)((u32)(safe_shl_ul((u32)3620424221ul, s1.m1))) >> 10)))));
  g0 = (u16)((u16)((u16)((u16)((u16)((i16)((i16)((u8)(safe_mul_uc((u8)g5, i0))) << 4)))) << 6));
  if ((u16)4u)
  {
    p1 = (i16)(f0((i16)s1.arr[(u8)((u16)((u32)((u32)(g0) * (u32)((*q2))))) & 3]));
    q0 = &g4;
    for (i0 = 0; i0 < 2; i0++)
    {
      p0 = (i8)g5;
      s0.m1 = safe_mul_uc((u8)((u16)((u16)((u16)((u16)((u32)((u32)((u32)((u32)2848144889ul)) << 2)))) >> 12)), safe_shr_uc((u8)200u, (u8)(g2 || g2)));
    }
  }
  else
  {
    p0 = safe_add_sc((i8)((u8)(s1.m3 || a0[(u8)(g4) & 7]) ? safe_mod_sc((i8)la[0], (i8)(-2)) : (i8)(!(g0))), (i8)((u32)(la[0] ? (u32)s1.arr[(u8)((u8)(la[1] ? (u8)1u : (u8)g0)) & 3] : s1.m0)));
    l1 = (i32)(f0(p1));
    p2 = (i8)(f0(safe_shl_si(p1, i1)));
  }
  return (i8)((u16)((u16)((u16)0u) - (u16)(g7)));
}

u8 f2(u8 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((*q2) ? (i16)ps->m2 : (i16)(-32767 - 1));
  u8 l1 = (u8)((u32)((u32)4294967295ul) < (u32)((i16)1));
  i32 l2 = (i32)(s0.m3 || ps->m3);
  (*q0) = s1.m2;
  s1.arr[1] = s1.m2;
  s1.m0--;
  s0.m0 *= (u32)(s0.m0);
  f1((i8)(a1[1] ? (i8)16 : (i8)2), l0, (i8)((i32)((i32)((i32)ps->m3) ^ (i32)(ps->m3))));
  i0 = 1;
  while (i0 != 0)
  {
    s0 = *ps;
    a0[(u8)((u8)0u) & 7] = (i8)((u32)((u32)(g5 || (i32)((i16)(-(i16)((u8)109u))))) < (u32)(safe_add_ul((u32)((i16)((i8)i0) != (i16)(l0)), (u32)((u32)3611055108ul || l0))));
    q0 = &s1.m2;
    i0--;
  }
  return i0;
}

void f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_shr_uc((u8)s0.m0, (u8)g2);
  i16 l1 = (i16)i1;
  i0 = 1;
  while (i0 != 0)
  {
    a1[(u8)(safe_sub_ul(s1.m0, (u32)4149215803ul)) & 7] = (u8)((i16)((i16)((i8)((u16)((u16)(l1) + (u16)(safe_shl_ui((u16)s1.m0, g2))))) - (i16)(a1[(u8)(l1) & 7])));
    g5 += (u16)(g5);
    g0 = (u16)(!(safe_add_sl((i32)((u16)((u16)((u16)(g5)) >> 5)), safe_add_sl(g1, (i32)(-2l)))));
    i0--;
  }
  i0 = 4;
  while (i0 != 0)
  {
    f0(safe_mod_si(l1, (i16)s1.arr[(u8)(safe_mul_ui((u16)0u, g5)) & 3]));
    l0 = (u8)(f0(l1));
    i0--;
  }
  f2((u8)((i32)((i32)1925078691l) >= (i32)((i8)g2)), safe_div_sc((i8)ps->arr[(u8)((u8)((u32)((u32)(s0.m0) ^ (u32)((i16)s0.arr[2])))) & 3], ps->arr[(u8)(safe_add_si(l1, (i16)s0.m2)) & 3]));
  if ((i16)((i8)((i16)((i16)((i8)127) ^ (i16)(i0))) || l1))
  {
    l1 = (i16)(f2(safe_shr_uc(ps->m1, l0), (i8)((i32)(~(i32)(ps->m3)))));
    if ((i8)((u32)((u8)3u) == (u32)((u32)((i32)(g5) < (i32)((i32)(-241680516l))))))
    {
      a1[2] = (u8)((i32)((i8)((i16)(l1) <= (i16)(safe_mod_sc(s1.m2, (i8)i0)))) != (i32)((i32)(-1493648960l)));
    }
    else
    {
      s0.m2++;
      l1 = (i16)(f2(ps->m1, (i8)((i32)g7)));
    }
  }
}

i32 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)((u16)g2) | (u16)((u16)g0)));
  u32 l1 = (u32)((i32)((i32)(-2147483647l - 1l)) == (i32)(ps->arr[(u8)((u16)((i16)(~(i16)((i8)(-128))))) & 3]));
  i16 l2 = (i16)g6;
  i16 la[4] = {(i16)2, (i16)4287, (i16)(-27804), (i16)512};
  la[(u8)(safe_mod_si(la[1], la[1])) & 3] |= (i16)((i16)((i32)(~(i32)((i32)((i16)(~(i16)(s1.m1)))))));
  l2 |= (i16)(l2);
  l1 = (u32)((i32)((i32)((i16)((u16)(~(u16)((u16)32122u)))) | (i32)((i32)((i32)(l2 ? s0.m3 : (i32)(-1624619625l)) && g0))));
  switch ((u8)((u32)((u16)(safe_mod_si((i16)s1.arr[(u8)(safe_neg_ui((u16)g1)) & 3], (i16)32767)) > (u16)(safe_shl_ui(g5, (u8)207u)))) & 7)
  {
  case 0:
    la[2] ^= (i16)(la[3]);
    break;
  case 3:
    i0 = 1;
    while (i0 != 0)
    {
      l0 = (u32)((i32)((i16)(-(i16)(safe_div_sc((i8)(-1), (i8)a1[(u8)((i32)ps->m2) & 7])))) || (u16)((u8)((i8)16 || l2)));
      l1 ^= (u32)((u32)((i16)(~(i16)((u8)144u))));
      la[(u8)((i8)8) & 3] = (i16)((i16)(~(i16)(l2)));
      i0--;
    }
    break;
  case 4:
    l0 = (u32)(l2);
    if ((i32)((i16)(~(i16)((i8)((u16)s0.m1 ? g4 : g3)))))
    {
      l1 = (u32)((u32)((u32)((u32)3665755786ul) & (u32)(safe_sub_sl((i32)(!(s1.m1)), (i32)32l))));
      l0--;
    }
    break;
  case 5:
  default:
    l1 += (u32)(safe_mod_ul((u32)4294967295ul, (u32)((u16)((u16)((u16)((u16)ps->m1)) << 4))));
    break;
  }
  la[1] ^= (i16)((i16)((i32)((i32)((u16)(~(u16)((u16)30691u)))) <= (i32)(s1.m3)));
  la[(u8)(g5) & 3] ^= (i16)(safe_mul_si((i16)(s1.m0 ? la[2] : l2), (i16)((u16)((u16)((u16)(g0)) >> 11))));
  return (i32)((u32)424419274ul);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(ps->m1 && (u16)a0[(u8)((u8)g4) & 7]);
  u16 l1 = g5;
  f0((i16)(*q0));
  f1(s0.arr[0], safe_shr_si((i16)32767, (u8)i0), safe_shl_sc((i8)(-34), (u8)g3));
  f2((u8)((u16)(-(u16)((u16)30105u))), (i8)((i32)(-1l) ? (i8)a1[(u8)(safe_mul_ui((u16)a0[4], l1)) & 7] : a0[7]));
  f3();
  f4();
  g7 = (u8)((u16)(-(u16)((u16)((i16)(-(i16)(safe_add_uc(s0.m1, g6)))))));
  s0.m1 = i1;
  if ((u16)(f4()))
  {
    for (i0 = 0; i0 < 3; i0++)
    {
      s0.m2 -= (i8)(safe_mod_sc(safe_mul_sc((i8)2, (i8)0), (i8)((u32)((u32)((u32)i0) & (u32)((*q2))))));
      a0[(u8)((u8)((u8)3u)) & 7] = (i8)((u32)(-(u32)((u32)((u16)((u16)((u16)ps->m3) ^ (u16)(safe_sub_ui((u16)a1[(u8)((u32)((i16)((i16)((u8)((u8)s0.m1)) >> 9))) & 7], (u16)38906u)))))));
    }
    if (l1)
    {
      g2 %= (u8)((u8)((u8)(safe_sub_sc(g4, (i8)(-128)))) % 63 + 1);
      ps->m1 = ps->m1;
    }
    s1.m2--;
  }
  else
  {
    l1 = (u16)(f0((i16)(!((*q2)))));
    s0.arr[3] = (i8)((u16)((u16)((i16)(safe_div_sl(s0.m3, (i32)32768l) || (u8)((i16)((i16)(s0.m2) | (i16)((i8)(-128)))))) | (u16)((u16)(safe_shr_ui(l1, i1) || s1.arr[(u8)(s1.m3) & 3]))));
    q2 = &s0.m0;
  }
  if ((u16)(f4()))
  {
    g2 <<= 5;
  }
  else
  {
    l0 <<= 4;
  }
  (*q0) = safe_add_sc(safe_shl_sc((i8)((i32)1589716952l && (i16)32), i0), (i8)s1.m3);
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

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
  i8 m1;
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

u16 g0 = (u16)48894u;
u32 g1 = (u32)95812331ul;
i32 g2 = (i32)(-2147483647l - 1l);
i32 g3 = (i32)(-2147483647l - 1l);
i8 g4 = (i8)127;
u32 g5 = (u32)1588737784ul;
u8 g6 = (u8)157u;
u8 g7 = (u8)0u;
i8 g8 = (i8)32;
u32 a0[8] = {(u32)1804204204ul, (u32)0ul, (u32)0ul, (u32)16ul, (u32)4ul, (u32)4294967295ul, (u32)4294967295ul, (u32)4294967295ul};
u8 a1[8] = {(u8)236u, (u8)0u, (u8)15u, (u8)0u, (u8)0u, (u8)1u, (u8)3u, (u8)4u};
struct S s0 = {(i8)127, (i8)(-128), {(u16)65535u, (u16)4u, (u16)0u, (u16)0u}};
struct S s1 = {(i8)(-72), (i8)1, {(u16)2048u, (u16)65535u, (u16)2u, (u16)22636u}};
struct S *ps = &s1;
i8 *q0 = &s1.m1;
i8 *q1 = &s1.m0;
i32 *q2 = &g3;
u32 checksum;

u32 f0(u32 p0, i8 p1);
i8 f1(void);
u16 f2(i8 p0, i8 p1, i8 p2);
void f3(u8 p0);
i8 f4(i8 p0, i32 p1);
i32 f5(i8 p0, i16 p1);
void run(void);

u32 f0(u32 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)2127052819ul && (i32)2147483647l);
  i8 l1 = (i8)((i16)(*q2) && (u32)1385985302ul);
  u8 la[4] = {(u8)255u, (u8)2u, (u8)255u, (u8)2u};
  p0 = (u32)((i32)((i32)((u8)(!((u16)23731u)))) < (i32)(g6));
  l1 = s0.m0;
  if (safe_sub_sl((i32)((i16)(~(i16)(i0))), (i32)((u32)3646509315ul || (u32)(*q2))))
  {
    p0 = (u32)((u32)((i16)((i16)((u8)(g7)) << 7)) ? (u32)((u32)((u32)((u32)((u32)((i32)((i32)((i16)(-32767 - 1)) ^ (i32)(g3))))) << 28)) : (u32)((u16)(~(u16)((u16)((i32)((i32)1l) == (i32)((u16)l1))))));
    la[(u8)((i16)((i16)((i16)((i8)s0.m0) ^ (i16)((i8)127)))) & 3] += (u8)((u8)((u16)((i8)1 && (i8)(-109))));
  }
  else
  {
    l1 = (i8)((u32)((u32)((u32)((u32)(*q1))) >> 11));
    la[(u8)((i16)(la[3] && (u32)(*q2))) & 3] = (u8)(safe_shl_uc((u8)1u, g7) || (i8)s1.m0);
    l0 |= (u16)(l0);
  }
  l0--;
  l1 *= (i8)((i8)((u16)((u8)((i16)g4 || g2)) >= (u16)(s1.arr[3])));
  if ((u32)((u16)(safe_add_ui(g0, s1.arr[(u8)(i1) & 3])) >= (u16)(safe_mul_ui(s0.arr[(u8)(i0) & 3], (u16)g4))))
  {
    if (safe_sub_si(safe_shl_si((i16)g7, (u8)g7), (i16)((i32)(~(i32)((i32)(*q0))))))
    {
      p0 /= (u32)((u8)((u8)(a0[(u8)(safe_shl_ul((u32)32768ul, la[0])) & 7])) % 63 + 1);
    }
    if (l1)
    {
      l0 |= (u16)(safe_shl_ui((u16)((u32)((u32)(s0.m1) ^ (u32)(g1))), (u8)((u32)((u32)(g2) - (u32)(p0)))));
      switch ((u8)((u32)((u32)((u32)((u32)((u16)(~(u16)(s1.arr[1])))) + (u32)(safe_div_si((i16)g8, (i16)s0.arr[0]))))) & 7)
      {
      case 0:
        p1 /= (i8)((u8)((u8)((i32)((i16)((i16)((u8)(a1[(u8)((i16)l0) & 7])) << 4)) || (i8)((u16)g6))) % 63 + 1);
        break;
      case 2:
        l1 = (i8)(safe_add_sl((i32)2048l, (i32)16l) ? (i8)(-116) : (i8)((i16)((u16)((u16)((u16)(s1.arr[(u8)(safe_mul_si((i16)(*q2), (i16)s1.m0)) & 3])) << 8)) || (i8)((i16)(*q0) && (i16)ps->m1)));
      case 5:
        l0 = safe_mul_ui((u16)((u32)2ul ? (u16)((i16)((i16)((u8)(g7)) << 7)) : (u16)0u), safe_neg_ui((u16)((i32)((i32)2147483647l) > (i32)((i8)(-128)))));
        break;
      }
      la[(u8)((u32)((u32)((u32)((i16)p0) | (u32)((u32)8192ul)))) & 3] = (u8)((u8)((i16)(g7) == (i16)((u8)((u16)((u16)((u16)(s0.arr[(u8)((i32)((i16)la[1])) & 3])) >> 7)))) ? safe_shl_uc((u8)((u32)(~(u32)(a0[(u8)(safe_neg_ui(l0)) & 7]))), (u8)((i16)((i16)((u8)((u8)31u)) >> 4))) : (u8)((i8)((u32)(a0[7]) == (u32)((u16)65535u))));
    }
    la[(u8)(safe_div_ul((u32)4294967295ul, g1)) & 3] = (u8)((i8)((u32)(-(u32)(g5))));
  }
  return safe_sub_ul((u32)((i16)g8 || (*q2)), (u32)s1.arr[2]);
}

i8 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_neg_si((i16)29825);
  i32 l1 = safe_shr_sl((i32)1048576l, (u8)61u);
  l0 |= (i16)((i16)((i16)((u32)(*q2) ? (i16)(-21633) : l0)));
  l1 &= (i32)((i32)(f0((u32)((u8)1u ? (u32)s1.m0 : g1), (i8)((u8)s1.m1 ? (i8)(*q0) : (i8)ps->m0))));
  f0((u32)((i16)g6), (i8)(f0((u32)((u32)(~(u32)(g5))), s0.m0)));
  f0((u32)((i32)((i32)(l1) & (i32)((i8)g2))), (i8)(l0));
  l1 |= (i32)((i32)((u16)((i16)((i16)((u8)(g7)) << 1)) ? (i32)((i32)((*q2)) > (i32)((i32)l0)) : (i32)((u32)(g5) <= (u32)(l1))));
  l1 = l1;
  return safe_mul_sc(safe_add_sc((i8)((i16)((i16)((u8)((u8)g4)) >> 12)), (i8)(f0((u32)4294967295ul, (i8)((u32)g2)))), (i8)((u32)((u32)((u32)((u32)((u32)((u32)g5) ^ (u32)(l0)))) + (u32)((u8)((u32)(a0[6]) < (u32)(g7))))));
}

u16 f2(i8 p0, i8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)((u32)((u32)((u32)g7)) << 8));
  u32 la[4] = {(u32)2ul, (u32)4294967295ul, (u32)0ul, (u32)67108864ul};
  p1 %= (i8)((u8)((u8)(safe_mul_ui((u16)28215u, (u16)7093u))) % 63 + 1);
  p1 = (i8)(f1());
  return safe_add_ui((u16)((u32)((u32)((u32)((u32)((i16)((i8)2) > (i16)((i16)32767)))) >> 2)), (u16)((i16)((i16)((u8)(g6)) << 2)));
}

void f3(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(f2((i8)4, (i8)((u32)((u32)429035873ul) <= (u32)(ps->arr[(u8)((u16)((i16)(~(i16)((i16)g5)))) & 3])), safe_shl_sc(ps->m0, (u8)119u)));
  if ((u32)((u8)((u16)((u16)57469u) >= (u16)(s1.arr[0]))))
  {
    f2((i8)((u32)((u32)((u32)4294967295ul) & (u32)(a0[1]))), safe_shr_sc(ps->m1, g7), s0.m0);
  }
  l0 = (i32)(f1());
  switch ((u8)((u8)((u32)(safe_shl_ul(a0[(u8)((u16)(f0(safe_add_ul(a0[0], g1), (i8)((u16)(i0) < (u16)(g0))))) & 7], (u8)255u)) < (u32)((u32)(f1())))) & 7)
  {
  case 0:
    (*q1) ^= (i8)((i8)(f1()));
    g8 = (i8)((i32)(safe_shr_sl((i32)(g1 ? l0 : g2), p0)) == (i32)((i32)(f2((i8)((i8)(-128) ? s1.m1 : ps->m1), (i8)((i16)((i16)g2) > (i16)(s1.m0)), (i8)((u32)((u32)2097152ul) > (u32)((u16)a0[0]))))));
    break;
  case 3:
    a1[(u8)((i32)((u32)((u32)((u32)((u32)1ul)) << 28))) & 7] = p0;
  case 4:
    q0 = &g8;
    s0.arr[(u8)((u8)((i16)(-(i16)(g8)))) & 3] = ps->arr[3];
    break;
  case 5:
    switch ((u8)(g7) & 7)
    {
    case 1:
      ps->m1 = (i8)((i16)((i16)((u8)((i16)a0[(u8)((*q1)) & 7] ? (u8)(ps->arr[1] ? p0 : i1) : (u8)((i16)((i16)((u8)(g6)) << 4)))) & (i16)((u8)ps->m1)));
      ps->arr[(u8)(safe_shr_uc((u8)64u, (u8)2u)) & 3]++;
      break;
    case 4:
      break;
    case 5:
      g3 %= (i32)((u8)(i1) % 63 + 1);
      break;
    }
    break;
  case 7:
  default:
    i0 = 1;
    while (i0 != 0)
    {
      g2 ^= (i32)((i32)((u16)((u32)4294967295ul ? ps->arr[(u8)((i8)((i16)g0 ? (i8)0 : (i8)(-128))) & 3] : s0.arr[2]) || safe_div_ui(ps->arr[(u8)(safe_div_ui(ps->arr[2], s1.arr[0])) & 3], s1.arr[0])));
      i0--;
    }
    l0 &= (i32)((i32)((u16)(safe_shr_ui(ps->arr[1], a1[(u8)(g6) & 7])) > (u16)((u8)((i32)g5))));
    break;
  }
  s1.m0--;
  p0 = (u8)(f0((u32)(!((i16)l0)), safe_mul_sc((i8)0, (i8)(-63))));
  a0[(u8)(safe_mul_si((i16)s1.arr[3], (i16)32767)) & 7] = a0[(u8)(s0.m0) & 7];
}

i8 f4(i8 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)2519358896ul ? (i16)i0 : (i16)a1[(u8)((i16)((i16)(-(i16)(a1[3])))) & 7]);
  u8 l1 = (u8)((u32)((u32)(s0.m1) & (u32)(g1)));
  p0 = (i8)(f0(a0[7], p0));
  l0 = (i16)((i16)((i16)((u8)((u8)((i16)(-(i16)((u8)(g7 && l0)))))) >> 0));
  return (i8)((i16)((i16)((u8)((u8)((i8)(s0.arr[(u8)(safe_add_sc((i8)p1, s0.m1)) & 3])))) << 2));
}

i32 f5(i8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)3u);
  u32 l1 = (u32)((i16)(-2) ? g5 : (u32)1ul);
  i16 l2 = (i16)((u32)((i8)4) <= (u32)(l1));
  p0 *= (i8)((i8)((i32)((u32)((u32)((u32)((u32)0ul)) >> 25)) && (i8)l2));
  for (i0 = 0; i0 < 4; i0++)
  {
    l0 = (i8)((i8)(!((u8)((i16)((i16)(p1) | (i16)((u8)(*q1)))))));
  }
  p1 %= (i16)((u8)((u8)((i16)((i16)((i16)((u32)(i0) > (u32)((u32)4239905719ul))) | (i16)(safe_mod_si(p1, l2))))) % 63 + 1);
  for (i0 = 0; i0 < 4; i0++)
  {
    if ((i8)((u16)((i32)((i32)(g2) | (i32)((i16)17223))) ? safe_add_sc(s1.m1, (*q1)) : (i8)((i16)(~(i16)((u8)p1)))))
    {
      l0--;
    }
    else
    {
      for (i1 = 0; i1 < 1; i1++)
      {
        l1 = (u32)(f0(safe_shr_ul((u32)8ul, g7), (i8)((u16)((u16)((u16)((u16)a0[3])) << 4))));
        p1 |= (i16)((i16)(-32767 - 1));
        p1 &= (i16)((i16)((i32)(~(i32)(safe_mul_sl((i32)s0.m0, g2)))));
      }
    }
    p1 = safe_shr_si((i16)((i16)((i8)(g5)) > (i16)((u8)((u32)i0))), (u8)((i16)(!(s1.arr[(u8)(safe_add_ul(g5, a0[7])) & 3])) ? (u8)((u32)((u32)(a0[(u8)(safe_div_sc((i8)26, (i8)i0)) & 7]) ^ (u32)((u32)2740386228ul))) : (u8)(g0 && (u32)0ul)));
    l1 |= (u32)((u32)((u32)((u32)((u32)(l1)) >> 26)));
  }
  return (i32)((i16)(~(i16)(safe_div_si(safe_sub_si(l2, p1), (i16)((u16)((u16)(s0.arr[1]) ^ (u16)(p1)))))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i32)((i32)((*q2)) ^ (i32)((i16)s1.arr[(u8)(safe_div_ul(a0[1], (u32)32768ul)) & 3])));
  i16 l1 = (i16)a1[(u8)(g8) & 7];
  u16 l2 = safe_div_ui((u16)s0.arr[(u8)(safe_mul_si((i16)l0, l1)) & 3], s0.arr[2]);
  f0((u32)((u16)(l1) <= (u16)((u16)0u)), (i8)((i32)((i32)((i8)127) | (i32)((i32)a0[6]))));
  f1();
  f2((i8)((u32)((u32)((u32)(*q0)) & (u32)(g4))), (i8)(-128), (i8)(-24));
  f3(i1);
  f4((i8)((u16)((u8)ps->m0) >= (u16)((u16)g4)), (i32)((i8)l2 && ps->arr[(u8)((i32)(*q2)) & 3]));
  f5((i8)((u16)i0 ? s0.m1 : (i8)s1.m1), (i16)ps->m0);
  g3 = (i32)((i32)((i32)g1) > (i32)(i1));
  l1 = (i16)(f2((i8)((u32)((u32)((u32)268435456ul) + (u32)(l1))), (i8)1, (i8)(!((i32)l2))));
  g8++;
  switch ((u8)((u8)4u) & 7)
  {
  case 1:
    (*q2) = (i32)(f5(s1.m0, (i16)((u32)((u32)((i16)(-32767 - 1)) & (u32)((u32)0ul)))));
    break;
  case 3:
    switch ((u8)((i16)((u32)(safe_mod_ul((u32)262144ul, a0[5])) > (u32)(safe_mul_sl(g2, (*q2))))) & 7)
    {
    case 3:
      break;
    case 4:
      l2 = (u16)g7;
      s0.m0++;
      break;
    case 5:
      for (i0 = 0; i0 < 1; i0++)
      {
        (*q1) |= (i8)((i8)((i16)(~(i16)((i8)((i32)((i32)(l1) & (i32)((*q2))))))));
        g8 = (i8)((u16)(safe_sub_sc(g4, s0.m1) ? (u16)((i16)s0.m1) : (u16)51518u));
      }
      break;
    case 6:
      s1.arr[(u8)(safe_sub_si((i16)16, l1)) & 3] = safe_shl_ui((u16)8192u, safe_div_uc((u8)0u, safe_mul_uc((u8)0u, a1[(u8)((u8)(f0((u32)((u16)256u), safe_shr_sc(s0.m1, (u8)20u)))) & 7])));
      break;
    default:
      s0 = *ps;
      g7 %= (u8)((u8)((u8)(g2 || g6)) % 63 + 1);
      break;
    }
    s0.arr[0]++;
    break;
  case 6:
    ps->arr[(u8)(safe_mul_sc((i8)(-6), ps->m0)) & 3] = safe_shr_ui((u16)i1, (u8)255u);
    (*q1) |= (i8)(safe_shl_sc((i8)((u16)((u16)((u16)(ps->arr[(u8)((i32)(f4((i8)((u16)(~(u16)((u16)g8))), safe_neg_sl((i32)g5)))) & 3])) << 13)), (u8)(!((u16)31935u))));
    break;
  }
  ps->m0 += (i8)(ps->m1);
  ps->m0 = g8;
  f4((i8)((u32)i1), safe_shr_sl(g3, i0));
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

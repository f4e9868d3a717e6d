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
  u16 m0;
  i8 m1;
  u8 m2;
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

u16 g0 = (u16)3u;
u8 g1 = (u8)204u;
i32 g2 = (i32)536870912l;
i32 g3 = (i32)1292583810l;
i8 g4 = (i8)16;
u32 g5 = (u32)0ul;
u32 g6 = (u32)0ul;
i8 a0[8] = {(i8)(-75), (i8)(-128), (i8)(-128), (i8)(-2), (i8)20, (i8)(-69), (i8)16, (i8)32};
u32 a1[8] = {(u32)16ul, (u32)4ul, (u32)4294967295ul, (u32)4294967295ul, (u32)0ul, (u32)3824995023ul, (u32)3390975635ul, (u32)3144104937ul};
struct S s0 = {(u16)3595u, (i8)127, (u8)132u, {(u16)2u, (u16)65535u, (u16)16384u, (u16)57281u}};
struct S s1 = {(u16)2u, (i8)32, (u8)4u, {(u16)47750u, (u16)8u, (u16)2u, (u16)1u}};
struct S *ps = &s1;
u8 *q0 = &s0.m2;
u32 *q2 = &g5;
u32 checksum;

i8 f0(i8 p0, u8 p1, i8 p2);
i32 f1(u32 p0, i32 p1);
i32 f2(i16 p0, u16 p1);
u32 f3(u32 p0, i16 p1);
i8 f4(i16 p0);
i16 f5(u32 p0, u8 p1, i16 p2);
void run(void);

i8 f0(i8 p0, u8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_div_sc((i8)1, s0.m1);
  ps = &s0;
  q0 = &g1;
  return g4;
}

i32 f1(u32 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)(s1.arr[2]) & (u32)(g6)));
  i32 l1 = (i32)((u8)s1.m0);
  i32 l2 = safe_shl_sl(g3, (u8)32u);
  p0 |= (u32)((u32)((u16)(~(u16)((u16)44689u))));
  if ((i32)(safe_div_sl(l1, (i32)g3) ? (i32)((i32)((i32)((i32)g1) | (i32)((u16)64817u))) : (i32)((i32)s0.m1 || (i8)(-14))))
  {
    if ((u16)((i16)((i16)(safe_mul_si((i16)ps->m0, (i16)s1.arr[3])) | (i16)((u8)41u))))
    {
      l2 &= (i32)((i32)((i16)(~(i16)((u8)(l1)))));
      p1 = safe_sub_sl(safe_neg_sl((i32)((u32)(~(u32)((u32)s0.m0)))), safe_shr_sl(safe_mul_sl(g3, (i32)p0), (u8)1u));
    }
    l1 = l1;
  }
  l0 |= (u16)((u16)((u16)(safe_add_ui(s1.arr[(u8)(safe_neg_si((i16)l0)) & 3], (u16)53130u)) < (u16)(safe_mul_sc(a0[(u8)((i16)((i16)128 && (*q2))) & 7], s1.m1))));
  if ((u8)((i16)((u8)0u) || (u8)l0))
  {
    if ((i32)((i16)((i16)(safe_sub_sc(ps->m1, (i8)a1[(u8)((i16)((u8)s1.m1)) & 7])) | (i16)((i16)((i16)((i16)((u8)(s0.m2)) >> 9))))))
    {
      l1 /= (i32)((u8)(i1) % 63 + 1);
      switch ((u8)(s1.m2) & 7)
      {
      case 5:
        p1 = (i32)((u16)((u16)((u16)((u16)(safe_add_sl((i32)(-2l), l1) ? (u16)((i16)s0.m0) : (u16)(ps->m0)))) << 6));
        p1 = (i32)((i16)(~(i16)((i16)(safe_add_ul(g5, g5)))));
        break;
      case 6:
        l1 = (i32)(safe_add_sl((i32)((u32)((u32)((u16)512u) & (u32)((*q2)))), l2) ? p1 : safe_mul_sl(g2, safe_shr_sl(g2, (u8)a0[1])));
        p1 = (i32)((i32)((u16)(!(l2)) && ps->arr[(u8)((u32)((i16)(~(i16)(ps->m2)))) & 3]) ? safe_sub_sl((i32)((u32)((u32)((u32)2573668751ul) * (u32)(s1.m1))), p1) : (i32)(safe_mod_ul(p0, a1[0])));
        break;
      default:
        p0 = (u32)((u8)230u ? safe_neg_ul(p0) : (u32)((i16)(~(i16)(safe_div_uc(s1.m2, (u8)32u)))));
        l0 -= (u16)((u16)(g4));
        break;
      }
      l1 |= (i32)((i32)((i8)((u32)((u32)((u16)4782u) ^ (u32)((*q2)))) ? safe_add_sl((i32)s0.m2, (i32)0l) : l2));
    }
  }
  return (i32)(safe_shl_ul((u32)((i32)((i32)(s0.m2) | (i32)(l2))), (u8)((u16)((u16)((i16)s0.m1) | (u16)(ps->arr[1])))) || (i8)(g1 ? safe_add_sc(g4, (i8)(-128)) : safe_shr_sc(s1.m1, (u8)l1)));
}

i32 f2(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)127;
  i8 l1 = safe_add_sc((i8)2, l0);
  l1 ^= (i8)((i8)((u32)((u32)(safe_sub_sc(g4, s1.m1)) ^ (u32)(safe_mod_ul(g6, (u32)l0)))));
  p0 &= (i16)(safe_mod_si((i16)((u32)((u32)((i16)(-32767 - 1)) | (u32)((u32)2618156631ul))), (i16)32767));
  l1 = (i8)(f1((u32)((u32)((u32)((u8)1u) + (u32)(g5))), (i32)(f1(safe_mod_ul((u32)s0.m0, (*q2)), (i32)((u32)s0.m1 ? (i32)p1 : (i32)s0.m2)))));
  i0 = 2;
  while (i0 != 0)
  {
    i1 = 1;
    while (i1 != 0)
    {
      l0 += (i8)(g4);
      p0 ^= (i16)((i16)32767);
      i1--;
    }
    l0 = (i8)((u32)((u32)((u32)(!((i16)((i32)((i32)(g3) | (i32)((i8)s0.m1)))))) - (u32)(s0.arr[(u8)((u16)((u16)((u16)((u16)(s0.arr[3])) << 1))) & 3])));
    l0 = ps->m1;
    i0--;
  }
  l1++;
  l0--;
  return g3;
}

u32 f3(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)((u32)0ul) > (u32)((u8)i0));
  p0 = g5;
  switch ((u8)((u32)((i8)(-8))) & 7)
  {
  case 3:
    for (i0 = 0; i0 < 1; i0++)
    {
      p0 /= (u32)((u8)((u8)((i32)(safe_mul_sl(g3, (i32)a0[2])) <= (i32)((u8)((u16)((u16)((u16)(ps->m0)) >> 15))))) % 63 + 1);
    }
    break;
  case 4:
    p1 = safe_shl_si((i16)((u32)((u32)((u32)(!((i32)234785546l))) * (u32)((i8)(f2(safe_mod_si(p1, p1), safe_sub_ui(s1.arr[(u8)((u16)(f1((u32)(s0.m1 && g2), (i32)((i16)4096)))) & 3], (u16)4u)))))), (u8)((i16)(~(i16)(safe_add_sc((i8)127, s0.m1)))));
    break;
  case 6:
    break;
  default:
    p1 &= (i16)((i16)((u32)(-(u32)((u32)(f1(a1[(u8)(safe_shl_sc((i8)4, (u8)s0.arr[1])) & 7], safe_mul_sl((i32)(-2147483647l - 1l), g2)))))));
    break;
  }
  p1 = (i16)(f2((i16)((i16)p0 && (i8)(-128)), (u16)((i16)(~(i16)((i16)4)))));
  l0 |= (i16)(safe_div_si((i16)(f1((u32)(g6 || (u8)205u), safe_div_sl((i32)(-1875711287l), (i32)2l))), safe_mod_si((i16)32767, p1)));
  return (u32)4294967295ul;
}

i8 f4(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_sub_ul((u32)3732144634ul, (*q2));
  l0 = (u32)((u16)(~(u16)(safe_shr_ui(safe_neg_ui((u16)43570u), (u8)(g6)))));
  l0--;
  l0 %= (u32)((u8)((u8)((u16)(-(u16)((u16)((u8)2u ? (u16)32u : (u16)0u))))) % 63 + 1);
  l0 = (u32)(f1(l0, (i32)(f3((u32)((u16)((u16)(g0) & (u16)((u16)65535u))), (i16)((i16)(~(i16)(g1)))))));
  l0 %= (u32)((u8)((u8)((i16)((i16)((u8)((u8)(f1(safe_mul_ul(a1[4], l0), (i32)(-2l))))) << 6))) % 63 + 1);
  return safe_sub_sc((i8)((u16)((u16)(s1.arr[3]) * (u16)((i16)((u32)((u32)((u32)1048576ul) | (u32)(s0.m0)))))), (i8)((i16)((i16)(safe_shr_uc(ps->m2, ps->m2)) ^ (i16)(p0))));
}

i16 f5(u32 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(ps->m1 ? a1[(u8)((i8)((u16)((u16)((u16)((u16)s0.m2)) << 1))) & 7] : (u32)2ul);
  u8 l1 = (u8)((i16)((i16)(p2) & (i16)((i16)(-19105))));
  u32 la[4] = {(u32)4294967295ul, (u32)128ul, (u32)1600514653ul, (u32)1ul};
  la[2] = (u32)((u16)((u32)((u32)(ps->m2) * (u32)((u32)(f3((u32)(f3((u32)((i16)((i16)(g1) ^ (i16)(l1))), p2)), safe_shl_si((i16)(-32767 - 1), p1)))))) ? safe_div_ul((u32)((u16)((u16)((i8)46) & (u16)((u16)65535u))), a1[3]) : safe_sub_ul((u32)((u16)(-(u16)(s0.arr[0]))), safe_neg_ul(la[(u8)((u8)((u32)((u32)((u32)(la[3])) << 3))) & 3])));
  p1 = safe_add_uc((u8)a0[(u8)((u8)((u16)0u || p2)) & 7], s1.m2);
  for (i0 = 0; i0 < 4; i0++)
  {
    p0 = (u32)((i16)((i16)((u8)((u8)(*q0))) << 3));
    p2 = safe_mod_si(p2, safe_mul_si(safe_div_si((i16)(-2), (i16)1), (i16)((i8)(-1))));
    la[(u8)(p1) & 3] = (u32)((u8)((i32)((i32)((i32)((u16)((u16)((u16)4u) ^ (u16)((u8)170u)))) & (i32)(p2))) ? safe_mul_ul((u32)((i8)4 ? (u32)(*q0) : p0), (u32)64ul) : (u32)((u16)((u16)((u16)((i32)((i32)(g2) & (i32)(p2)))) & (u16)((u8)((u16)((u16)((u8)16u) - (u16)((u16)0u)))))));
  }
  la[3] /= (u32)((u8)(p1) % 63 + 1);
  p1 = (u8)l0;
  l0 = la[2];
  return (i16)((i16)(safe_shl_uc(safe_mul_uc((*q0), (u8)91u), (u8)((u32)(~(u32)((u32)2488971300ul))))) > (i16)((u8)(f3((u32)(f2((i16)((u8)255u), ps->m0)), (i16)(p2 ? (i16)18744 : (i16)16)))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(g5);
  f0(safe_add_sc((i8)(-128), g4), (u8)((u32)((u32)((i8)i1) | (u32)(g6))), (i8)(a1[(u8)((i32)((u32)597772567ul || (u8)32u)) & 7] ? a0[(u8)((i16)((i16)((i16)((i8)a1[1]) ^ (i16)(g1)))) & 7] : (i8)g5));
  f1(safe_mod_ul((u32)a1[(u8)((i16)(ps->arr[3] ? (i16)ps->m0 : (i16)a0[5])) & 7], (u32)536870912ul), (i32)((i32)(~(i32)(g2))));
  f2((i16)((i16)(l0) >= (i16)((i16)s0.m0)), (u16)((u16)((u16)((u16)((u16)g5)) >> 10)));
  f3(g5, safe_mul_si((i16)23203, (i16)3671));
  f4((i16)i0);
  f5((u32)((i32)(-1l)), (u8)((u16)(-(u16)(ps->m0))), (i16)((i32)((i32)((i16)ps->m2) ^ (i32)(g2))));
  f4((i16)g0);
  s0.m0 &= (u16)(s0.m0);
  q0 = &g1;
  l0 = (u8)(f4((i16)s0.m2));
  (*q2)++;
  s1.m2 = safe_shr_uc((u8)((u16)((u32)(g6) > (u32)((*q2)))), safe_sub_uc((u8)(g3), (u8)((u32)((u32)(g5) ^ (u32)(a1[(u8)((i16)((i16)((i16)((u8)s1.arr[3]) - (i16)((i8)s1.arr[1])))) & 7])))));
  for (i0 = 0; i0 < 2; i0++)
  {
    if ((u8)(f2((i16)((u16)((u16)((u16)((u16)65535u)) >> 11)), ps->m0)))
    {
      a0[2] = (i8)((u16)((u16)8u) != (u16)((u16)((u32)((u32)((u32)((u32)((u32)2509338958ul) == (u32)((u8)g2))) ^ (u32)(safe_shl_si((i16)(-3279), (u8)255u))))));
    }
    a0[0] = (i8)127;
  }
  g4 = safe_shr_sc(safe_mod_sc((i8)l0, (i8)((i16)((i16)(ps->m1) * (i16)((u8)161u)))), (u8)((i32)((i32)((i8)127) ^ (i32)(safe_add_sl((i32)s1.m0, g3)))));
  for (i0 = 0; i0 < 4; i0++)
  {
    f1(safe_div_ul(a1[7], (u32)ps->m2), (i32)((u16)(-(u16)(s1.m0))));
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

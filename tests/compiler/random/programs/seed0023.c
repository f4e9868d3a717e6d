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
  u8 m0;
  i8 m1;
  u16 m2;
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

i16 g0 = (i16)32767;
u32 g1 = (u32)3409727806ul;
u32 g2 = (u32)0ul;
u8 g3 = (u8)0u;
i16 g4 = (i16)32767;
u16 g5 = (u16)0u;
u8 g6 = (u8)4u;
u8 a0[8] = {(u8)8u, (u8)255u, (u8)1u, (u8)0u, (u8)64u, (u8)108u, (u8)149u, (u8)255u};
u8 a1[8] = {(u8)152u, (u8)1u, (u8)255u, (u8)104u, (u8)0u, (u8)4u, (u8)0u, (u8)2u};
struct S s0 = {(u8)0u, (i8)1, (u16)6624u, {(i16)1, (i16)10445, (i16)2048, (i16)32767}};
struct S s1 = {(u8)0u, (i8)(-52), (u16)24116u, {(i16)4096, (i16)(-1), (i16)32767, (i16)(-32767 - 1)}};
struct S *ps = &s1;
u8 *q0 = &g3;
u8 *q1 = &s0.m0;
u8 *q2 = &s1.m0;
u32 checksum;

u16 f0(i8 p0);
u32 f1(i8 p0, u8 p1);
i16 f2(i8 p0, i32 p1);
u32 f3(void);
i16 f4(u32 p0, i16 p1);
i16 f5(i16 p0, u32 p1, u32 p2);
void run(void);

u16 f0(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_sub_sl((i32)2147483647l, (i32)735229518l);
  i16 l1 = (i16)(p0 ? g0 : ps->arr[(u8)(safe_shl_ui((u16)i1, (u8)s1.m1)) & 3]);
  q0 = &s0.m0;
  p0 = ps->m1;
  ps->arr[0] = safe_add_si((i16)((i8)((i32)((i32)(l0) ^ (i32)((i32)2l)))), safe_sub_si((i16)512, safe_mul_si(g4, g0)));
  s1.arr[3] = (i16)((i16)(-(i16)((i8)((u32)((u32)(safe_mod_ul((u32)4294967295ul, g2)) - (u32)((u32)(ps->arr[0] && ps->arr[(u8)((i16)(s1.arr[0] || (u8)28u)) & 3])))))));
  s0.arr[(u8)((i32)((i16)((i16)(s1.m1) & (i16)(g4)))) & 3] = (i16)((u32)(-(u32)(safe_sub_ul((u32)s1.arr[0], (u32)((u32)1457155540ul || (u16)65535u)))));
  return safe_add_ui((u16)((*q2) || safe_mul_ui(g5, (u16)4u)), (u16)((i32)((i32)(safe_shl_sc((i8)112, g6)) ^ (i32)((i32)((i16)((i16)((u8)(i1)) << 0))))));
}

u32 f1(i8 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)s1.m2;
  u16 l1 = ps->m2;
  i16 l2 = safe_shl_si((i16)(-1), s1.m0);
  a1[(u8)((u8)((i32)g6)) & 7] = safe_shr_uc((u8)(safe_shr_si((i16)l0, (u8)l1) ? (u8)((u16)(-(u16)((u16)i1))) : (u8)10u), (u8)a1[(u8)(p0) & 7]);
  for (i0 = 0; i0 < 4; i0++)
  {
    ps->m1 += (i8)(safe_sub_sc((i8)77, (i8)((i16)((i16)((u8)19u) & (i16)((u8)g1)))));
    s0.m1--;
    a0[(u8)(g5) & 7]--;
  }
  for (i0 = 0; i0 < 3; i0++)
  {
    if ((i8)(!((u32)((i16)((i8)(-92)) <= (i16)((u8)l0)))))
    {
      ps = &s1;
    }
  }
  return (u32)((i32)((u16)((u16)((u8)((i32)(~(i32)((i32)2l)))) ^ (u16)((u16)((u16)((u16)((u16)0u) | (u16)((u8)l2)))))) || (u32)((u16)((u16)((u16)((u16)(s1.m0 || (i32)ps->m2))) << 14)));
}

i16 f2(i8 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)g5 ? p1 : (i32)g1);
  u8 l1 = (u8)(!((i32)(-1l)));
  s1.m1 = (i8)((i16)((i16)(a1[(u8)((i16)((i16)((u8)i1) != (i16)(g0))) & 7]) > (i16)((i16)((u32)0ul || s1.arr[(u8)((i8)((i16)((i16)((*q0)) & (i16)((i8)16)))) & 3]))));
  for (i0 = 0; i0 < 2; i0++)
  {
    ps = &s1;
    s0.m0++;
    s1.m2 = (u16)((u32)((u32)((u32)((u32)((i16)(~(i16)((u8)255u))))) << 19));
  }
  switch ((u8)((i32)2147483647l) & 7)
  {
  case 2:
  case 3:
    f0(safe_div_sc(s0.m1, ps->m1));
  case 5:
    l0 = (i32)(f1(safe_sub_sc(s0.m1, (i8)(-128)), (u8)((i16)((i16)(i0) + (i16)((u8)255u)))));
    for (i0 = 0; i0 < 1; i0++)
    {
      if ((u32)348412576ul)
      {
        s1.m1 = (i8)((u16)((u16)((u16)(safe_add_ui((u16)((i16)p0 ? (u16)2048u : g5), (u16)((i32)(-1141454192l) && (i16)32)))) >> 10));
        g5 /= (u16)((u8)((u8)((i8)((u32)((u32)((u32)(g2)) >> 11)) ? (u8)((i16)((u8)ps->m2) >= (i16)(s1.arr[(u8)(l0) & 3])) : (u8)((u16)((u16)(ps->m1) - (u16)((u16)ps->arr[(u8)((u8)((i32)(l0) > (i32)(ps->m1))) & 3]))))) % 63 + 1);
      }
      g5 %= (u16)((u8)((u8)((u32)((u32)((u32)(p0 ? (u32)4075156179ul : (u32)ps->arr[(u8)((i16)(g5 && l0)) & 3])) - (u32)((u32)p1)))) % 63 + 1);
    }
    break;
  default:
    g6++;
    if ((i16)((i16)((i16)((i8)((u16)((u16)((u16)(s1.m2)) >> 15))) | (i16)((i16)((u32)(~(u32)(g1)))))))
    {
      s1.arr[2] = (i16)((u16)((u16)((u16)(safe_div_uc((u8)1u, (u8)255u) ? (u16)((*q0) ? (u16)2048u : (u16)p0) : g5)) * (u16)((i8)i0)));
      if ((i32)((i16)((i16)((i16)((i8)ps->m0) ^ (i16)((*q2)))) ? (i32)(s1.arr[(u8)((i16)((u16)((u16)(g5) + (u16)((*q1))))) & 3] ? l0 : (i32)(*q0)) : safe_mul_sl(l0, p1)))
      {
        f1(safe_div_sc((i8)127, (i8)115), (u8)((u32)((u32)((u32)0ul) * (u32)((u16)10022u))));
      }
      else
      {
        f1((i8)((i16)(-32767 - 1)), ps->m0);
        s1.m1 = (i8)(safe_div_sl(l0, (i32)((i32)((i32)(p1) ^ (i32)(g4)))) && (u32)((i8)((i16)(p0) == (i16)((i8)(-128))) || (i8)(s0.m1 ? ps->m1 : s1.m1)));
      }
      s0.m2++;
    }
    else
    {
      i0 = 2;
      while (i0 != 0)
      {
        p0 = (i8)(f0((i8)(l0 ? (i8)s1.m2 : p0)));
        i0--;
      }
    }
    break;
  }
  return safe_mod_si((i16)(s0.m1), (i16)((u16)((u16)((u16)((i32)i0 ? g5 : s1.m2)) * (u16)(g0))));
}

u32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)((u32)(g1)) << 15));
  u32 l1 = (u32)l0;
  *ps = s1;
  f2((i8)(ps->m1 ? s0.m1 : ps->m1), (i32)l0);
  switch ((u8)((i16)((i16)((i16)((u8)0u) ^ (i16)(safe_mul_sc(s0.m1, s1.m1))))) & 7)
  {
  case 1:
    break;
  case 3:
    switch ((u8)(safe_neg_uc((u8)((i16)((i16)((u8)((u8)71u)) << 5)))) & 7)
    {
    case 0:
      g3++;
      for (i0 = 0; i0 < 2; i0++)
      {
        s0.m2 = (u16)((u16)((u16)((u16)((u16)((i32)ps->m2 ? (u16)26912u : safe_add_ui(l0, l0)))) >> 12));
      }
    case 1:
      break;
    case 2:
      s1.m2 = (u16)((u32)4294967295ul);
      break;
    case 5:
      break;
    case 6:
      for (i0 = 0; i0 < 3; i0++)
      {
        g4 = (i16)((u16)((u16)((u16)((u16)((u16)((u16)((u16)((u16)31342u))) << 9))) + (u16)(safe_div_ui((u16)((i16)((i16)((u8)((u8)255u)) << 3)), (u16)((i16)((i16)(ps->m1) & (i16)((i16)2)))))));
        q0 = &s0.m0;
      }
      ps->m0 = g3;
    default:
      l1 = (u32)(f1(ps->m1, safe_sub_uc((*q2), (u8)1u)));
      break;
    }
    for (i0 = 0; i0 < 4; i0++)
    {
      f1(s1.m1, (u8)((u16)((u16)((u16)g0) | (u16)(ps->m1))));
      a0[(u8)((u16)29708u) & 7] = ps->m0;
      l1 <<= 27;
    }
    break;
  case 5:
    a0[5] += (u8)(safe_shl_uc((u8)((u32)(g1) != (u32)((i32)(*q2))), safe_shl_uc((u8)0u, (u8)107u)));
    s1.m0 /= (u8)((u8)((u8)((u32)((u32)((u32)((u32)ps->m1)) << 1))) % 63 + 1);
    break;
  }
  for (i0 = 0; i0 < 3; i0++)
  {
    switch ((u8)((u8)(s1.arr[(u8)((i32)((i16)(~(i16)(ps->m1)))) & 3] ? safe_sub_uc((u8)a1[(u8)(safe_shl_uc((u8)i0, (u8)g0)) & 7], s1.m0) : safe_shr_uc((*q0), a0[(u8)((u8)((i32)((i32)((i32)g4) & (i32)(s0.m1)))) & 7]))) & 7)
    {
    case 5:
      l0 = safe_mod_ui(l0, (u16)((i32)((i32)((i16)s0.m2)) != (i32)(safe_sub_sc(s1.m1, s1.m1))));
      break;
    }
  }
  g5 = s0.m2;
  (*q0) = g3;
  return (u32)0ul;
}

i16 f4(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)0u;
  if ((i32)1241374953l)
  {
    if (safe_shl_ul((u32)((u16)((u16)(ps->m0) | (u16)((u16)a1[(u8)((u8)((i32)(*q1))) & 7]))), (u8)0u))
    {
      (*q1)--;
    }
    i0 = 2;
    while (i0 != 0)
    {
      l0 = (u16)(f2((i8)((u32)ps->m1 ? (i8)127 : (i8)127), (i32)((u32)((u32)((u32)((u32)a0[(u8)((i32)(g2)) & 7])) << 31))));
      if (safe_shr_sl((i32)s0.m1, (u8)((u32)(p0) != (u32)((u32)g2))))
      {
        s1.m1 = (i8)s1.m0;
        ps->m2 = (u16)((i16)((u32)((u32)((i8)((i16)p0 || (*q0))) * (u32)((u32)((u16)(g3) <= (u16)(s1.m2))))) ? safe_neg_ui(safe_mod_ui((u16)37693u, l0)) : (u16)i0);
      }
      i0--;
    }
    g6 += (u8)((u8)((i16)(~(i16)((i8)((i16)1)))));
  }
  p0 = (u32)(f1((i8)((i16)(~(i16)((i16)11948))), (u8)((i32)((i32)((i32)(-2l)) | (i32)((i32)s1.m2)))));
  return safe_mul_si((i16)g2, (i16)((i32)a0[(u8)(safe_shl_si(ps->arr[0], (u8)0u)) & 7] ? (i16)(ps->arr[2]) : (i16)((i16)((i8)2) >= (i16)(s1.arr[(u8)(safe_add_si((i16)g2, s0.arr[1])) & 3]))));
}

i16 f5(i16 p0, u32 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((u16)((u16)s1.m2) & (u16)(i1)));
  p2 <<= 14;
  p2 <<= 11;
  l0++;
  p2 ^= (u32)(safe_add_ul(safe_shr_ul(p2, l0), p2));
  if (safe_shl_ul(safe_div_ul(p1, g1), (u8)((u16)((u16)(s0.m2) + (u16)((u8)0u)))))
  {
    p2 = g2;
  }
  return (i16)((u16)(safe_mod_ul((u32)ps->arr[2], (u32)2469463040ul)) ? safe_sub_si(safe_add_si((i16)32767, (i16)2), g0) : (i16)26559);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(ps->arr[2]);
  f0((i8)((u32)(s0.m2) != (u32)(g2)));
  f1((i8)((i16)((*q0)) != (i16)(g0)), (u8)(s1.m2 && s0.m0));
  f2((i8)((i16)(-(i16)((*q2)))), (i32)(-1397840842l));
  f3();
  f4((u32)i0, safe_shr_si(g4, s1.m0));
  f5((i16)(l0 || (i8)(-16)), safe_sub_ul((u32)ps->m0, g1), g2);
  l0 = (i32)(f2(safe_add_sc((i8)s0.m0, (i8)43), (i32)((i32)(s1.m1) == (i32)((i32)(-2147483647l - 1l)))));
  f3();
  for (i0 = 0; i0 < 4; i0++)
  {
    f5((i16)7817, g2, safe_shr_ul((u32)(*q2), (u8)(*q2)));
  }
  a1[(u8)((u8)(!((u8)s1.m0))) & 7]++;
  g2 = safe_mul_ul(safe_sub_ul(g1, g1), (u32)((i32)((i32)(l0) & (i32)(a0[0]))));
  s1.arr[(u8)((i32)((i16)(~(i16)(i1)))) & 3] ^= (i16)((i16)0);
  s0.m2 >>= 4;
  for (i0 = 0; i0 < 1; i0++)
  {
    ps->m2 <<= 11;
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

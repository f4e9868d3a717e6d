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

u8 g0 = (u8)0u;
i16 g1 = (i16)20670;
i16 g2 = (i16)32767;
i16 g3 = (i16)2;
u16 g4 = (u16)8u;
i8 a0[8] = {(i8)127, (i8)16, (i8)(-2), (i8)127, (i8)127, (i8)127, (i8)1, (i8)(-99)};
i32 a1[8] = {(i32)2147483647l, (i32)2147483647l, (i32)187292481l, (i32)2126241668l, (i32)(-836015815l), (i32)(-1566265583l), (i32)(-321548342l), (i32)(-2147483647l - 1l)};
struct S s0 = {(u8)255u, (i8)(-17), (i8)2, {(i32)(-456749221l), (i32)2147483647l, (i32)2l, (i32)(-2147483647l - 1l)}};
struct S s1 = {(u8)186u, (i8)(-128), (i8)(-128), {(i32)698399402l, (i32)1l, (i32)164517398l, (i32)278723942l}};
struct S *ps = &s0;
u8 *q0 = &g0;
i16 *q1 = &g3;
u16 *q2 = &g4;
u32 checksum;

u16 f0(i32 p0);
u32 f1(i16 p0, i16 p1);
u16 f2(i16 p0, i16 p1, u8 p2);
i32 f3(void);
u8 f4(i16 p0, u16 p1);
void run(void);

u16 f0(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)(g3) != (u32)((u32)g2));
  u16 l1 = safe_sub_ui((u16)a0[(u8)((u8)((u32)(~(u32)((u32)s1.m0)))) & 7], (*q2));
  i8 l2 = a0[(u8)(safe_add_sl((i32)ps->arr[3], ps->arr[0])) & 7];
  (*q1) &= (i16)(g2);
  q0 = &g0;
  i0 = 4;
  while (i0 != 0)
  {
    (*q2) = (u16)((u16)(~(u16)(safe_add_ui(safe_add_ui(g4, g4), safe_mod_ui((u16)65535u, l1)))));
    ps->m2--;
    s1.arr[(u8)((i8)64) & 3] &= (i32)((i32)((i16)((i16)((i16)((i16)((i16)((i8)62) ^ (i16)((u8)g2)))) | (i16)(safe_shl_si((i16)32767, (u8)11u)))));
    i0--;
  }
  return g4;
}

u32 f1(i16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(a1[0] ? s0.m1 : ps->m2);
  for (i0 = 0; i0 < 3; i0++)
  {
    *ps = s1;
  }
  f0((i32)((i16)(-1)));
  g0 |= (u8)((u8)s0.m0);
  f0(safe_mod_sl(ps->arr[(u8)((u16)((u32)g4)) & 3], (i32)2l));
  if (s0.m1)
  {
    switch ((u8)(safe_mod_sc(safe_div_sc(ps->m2, s1.m2), safe_div_sc(s0.m2, l0))) & 7)
    {
    case 1:
      f0(safe_shl_sl((i32)8l, s1.m0));
      (*q0)--;
    case 5:
      f0((i32)((u32)((u32)3ul) != (u32)((i32)(-2147483647l - 1l))));
      break;
    case 6:
      p1 %= (i16)((u8)((u8)a1[2]) % 63 + 1);
      break;
    }
  }
  else
  {
    g4 = (u16)((u16)((u16)(safe_mod_sc(safe_mod_sc((i8)103, s1.m2), safe_shl_sc(a0[0], i1))) * (u16)((u16)((i16)((u32)((u32)((i8)2) + (u32)((u32)g3)))))));
    switch ((u8)((i8)(-2)) & 7)
    {
    case 4:
      break;
    default:
      ps->m0 = (u8)((i16)(-(i16)((u8)((i32)((u32)(g1) != (u32)((u32)ps->m1)) || (u32)(s1.arr[0])))));
      break;
    }
    (*q1) = (i16)((i8)((i16)((u8)142u) != (i16)(safe_shr_uc((u8)255u, (u8)s1.m1))) && (i16)((u16)((u16)(s1.m0 ? (u16)42024u : (u16)(*q0))) != (u16)(safe_shl_uc(i1, ps->m0))));
  }
  switch ((u8)((u32)((u32)((u32)((u32)((u32)((u8)176u ? (u32)i0 : (u32)524288ul))) << 5))) & 7)
  {
  case 3:
    l0++;
    a0[(u8)((i16)((u32)((u32)((u32)2043916450ul) ^ (u32)((u16)23542u)))) & 7] = (i8)(-128);
    break;
  case 5:
    p0 = (i16)(f0((i32)(!((*q2)))));
    ps->m1 %= (i8)((u8)((u8)(safe_shr_sc((i8)(*q1), s1.m0))) % 63 + 1);
  case 7:
    if ((i8)((u32)(-(u32)((u32)((i32)(-1l))))))
    {
      if (safe_mod_ul(safe_shr_ul((u32)(*q0), (u8)255u), (u32)ps->m1))
      {
        s0 = *ps;
        p1 = safe_add_si((i16)((u16)(-(u16)((u16)(p0 ? (u16)s1.m2 : (*q2))))), (i16)((u16)((u16)((u16)((u16)g1)) << 1)));
        ps->m1 /= (i8)((u8)((u8)((u16)((u16)((u16)((i8)1)) * (u16)(s0.m2)))) % 63 + 1);
      }
      else
      {
        s1.arr[(u8)((u32)((u32)(~(u32)((u32)s0.arr[2])))) & 3] = (i32)s0.m0;
        s0.m2 -= (i8)((i8)((u16)((i32)((i32)((i32)0l) & (i32)(g2)))));
      }
      ps->arr[(u8)(safe_shl_ui((u16)47848u, (u8)255u)) & 3] /= (i32)((u8)((u8)((i16)(-(i16)(safe_mod_sc((i8)g4, (i8)a1[(u8)(g0) & 7]))))) % 63 + 1);
      g3 = (i16)((i16)((i16)((u8)193u) | (i16)(safe_shr_si((i16)(s1.m1 || ps->m2), (u8)((u32)((u32)(s0.m1) | (u32)((u32)i1)))))));
    }
    else
    {
      p0 = (i16)(f0((i32)((i16)(-(i16)((i8)g2)))));
      g3 &= (i16)((i16)((i16)((i16)((u8)(s0.m0)) << 0)));
      l0 += (i8)((i8)((i16)((i16)((u8)((u8)(g1 ? i0 : (u8)4u))) >> 10)));
    }
    break;
  }
  return (u32)(g0 && s1.m0);
}

u16 f2(i16 p0, i16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i16)((i16)(ps->m1) & (i16)(g1)));
  i32 l1 = (i32)s0.m1;
  u16 l2 = g4;
  for (i0 = 0; i0 < 3; i0++)
  {
    l1 |= (i32)((i32)i0);
    l1 |= (i32)((i32)((i32)(~(i32)(safe_add_sl(ps->arr[0], s0.arr[0])))));
  }
  l2 = safe_neg_ui((u16)22596u);
  l1 = (i32)((i32)((i32)((u8)(g4 ? (u8)((u16)((u16)((u8)0u) & (u16)(g4))) : (u8)((i16)((i16)((u8)(ps->m0)) >> 5)))) | (i32)((i32)(safe_shr_si((i16)(*q0), i0) ? s1.arr[(u8)((i32)((i8)127 ? s1.arr[2] : (i32)g0)) & 3] : a1[(u8)(s1.m1) & 7]))));
  l0 = p2;
  return (u16)((u32)((u32)((u32)(!((i16)32767))) + (u32)(ps->m2)));
}

i32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)((*q1)) < (i16)((i8)(-128)));
  u8 l1 = (u8)((u32)((u32)((u32)((u32)3201904977ul)) >> 24));
  i0 = 3;
  while (i0 != 0)
  {
    s1.m2 = safe_add_sc((i8)((u32)((u16)((u16)((*q2)) + (u16)((i16)32767)))), s0.m1);
    i0--;
  }
  f0((i32)((u16)(ps->m2) >= (u16)(g4)));
  f2(safe_neg_si(g1), (i16)((i32)32l && (i16)g3), safe_add_uc((u8)3u, (u8)0u));
  if (safe_add_si((i16)(f2(g1, (i16)((i16)(-(i16)(s0.m1))), (u8)(f2(safe_sub_si((i16)s1.m0, (i16)(-1)), (i16)((i8)1 && a0[(u8)((u16)44253u) & 7]), (u8)(*q0))))), g1))
  {
    l0 += (u16)(safe_add_ui(safe_mul_ui((u16)s1.arr[2], (*q2)), (u16)((i16)((i16)((u8)(g0)) << 6))));
  }
  return (i32)((u32)((u32)(safe_neg_ul((u32)((i8)g2 ? (u32)0ul : (u32)4294967295ul))) - (u32)((u32)((i16)((i16)((i16)((i32)((i32)((i32)(-849682242l)) | (i32)(i0)))) ^ (i16)((i16)32767))))));
}

u8 f4(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_shl_si(g2, (u8)(*q0));
  u16 l1 = safe_div_ui((*q2), (*q2));
  l1--;
  ps = &s0;
  a0[3] += (i8)(safe_mod_sc(s1.m1, safe_add_sc(a0[(u8)(safe_sub_ul((u32)g1, (u32)ps->m0)) & 7], s0.m2)));
  i0 = 2;
  while (i0 != 0)
  {
    ps->arr[3] ^= (i32)(safe_neg_sl((i32)2147483647l));
    i0--;
  }
  g2 %= (i16)((u8)((u8)((u8)(f2((i16)((i16)((i16)((i8)ps->m1) ^ (i16)(g1))), (i16)((i16)s1.m1 || (u8)255u), (u8)(s1.m1 ? (*q0) : s1.m0))) || (u8)((*q1)))) % 63 + 1);
  s0.m0 = (u8)(s1.m1);
  return safe_mod_uc(s0.m0, safe_shl_uc(safe_mul_uc(g0, (*q0)), (u8)(s0.arr[1] ? s1.m0 : (u8)2u)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_mul_si(g1, g3);
  u16 l1 = (*q2);
  u32 l2 = (u32)((u32)((u32)((u32)((u32)101339805ul)) >> 0));
  f0(s1.arr[(u8)((u16)((u32)0ul)) & 3]);
  f1((i16)((i32)((i32)(g0) ^ (i32)((i32)2147483647l))), (i16)((i32)s1.arr[(u8)((u8)(f2((i16)((u16)((u16)(s1.m0) + (u16)((u16)(*q2)))), (i16)((u16)((u16)((u16)(l1)) >> 11)), (u8)(f2((i16)(*q2), (i16)((u8)64u ? (i16)(-32767 - 1) : g1), (u8)(!(l0))))))) & 3] || s1.arr[(u8)((u16)((u32)(l0) >= (u32)(l2))) & 3]));
  f2((i16)((i16)((i16)((u8)(i0)) << 0)), safe_mod_si(l0, (i16)g1), (u8)((i32)((i32)((i32)ps->m0) | (i32)(a0[(u8)((i16)((i32)((i32)(l1) & (i32)(ps->arr[3])))) & 7]))));
  f3();
  f4((i16)32767, (u16)(!((i32)2147483647l)));
  (*q2)++;
  if ((u32)((u16)((u16)((u16)((u16)(i0 && (i16)3377))) >> 0)))
  {
    s1.arr[(u8)((i16)(-32767 - 1)) & 3] = (i32)((u16)((u16)((u8)194u) - (u16)(l1)));
    (*q1) = (i16)((u32)(~(u32)(safe_add_ul((u32)(s0.arr[(u8)((u32)4294967295ul) & 3]), (u32)((u32)((u32)((i16)(-32767 - 1)) + (u32)((u32)s0.m0)))))));
  }
  i0 = 3;
  while (i0 != 0)
  {
    a1[(u8)(safe_shr_ui(g4, (u8)255u)) & 7] ^= (i32)((i32)((u16)((u16)(safe_shl_uc(ps->m0, (u8)0u)) + (u16)((u16)((i32)((u16)s1.m0) == (i32)((i32)1073741824l))))));
    for (i1 = 0; i1 < 2; i1++)
    {
      if ((u8)((i16)(s1.arr[(u8)(safe_shr_si(g2, ps->m0)) & 3]) && safe_mul_sc((i8)(-119), ps->m2)))
      {
        a1[(u8)((u32)(g0)) & 7] %= (i32)((u8)((u8)0u) % 63 + 1);
      }
      l2 = (u32)(f3());
      ps->arr[3] %= (i32)((u8)((u8)(safe_shr_sl((i32)(-1907339166l), g0))) % 63 + 1);
    }
    i0--;
  }
  g3 %= (i16)((u8)(safe_mul_uc(safe_mul_uc(ps->m0, (u8)s1.m1), safe_shr_uc(s1.m0, (u8)s1.m1))) % 63 + 1);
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

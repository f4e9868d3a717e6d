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
  u32 m1;
  u8 arr[4];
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

u32 g0 = (u32)4294967295ul;
i32 g1 = (i32)1073741824l;
u8 g2 = (u8)119u;
u16 g3 = (u16)63882u;
u16 g4 = (u16)7654u;
u8 a0[8] = {(u8)2u, (u8)255u, (u8)4u, (u8)25u, (u8)0u, (u8)255u, (u8)1u, (u8)3u};
i16 a1[8] = {(i16)128, (i16)(-280), (i16)(-32555), (i16)(-25471), (i16)4096, (i16)(-32767 - 1), (i16)(-6527), (i16)256};
struct S s0 = {(i16)64, (u32)2683884558ul, {(u8)4u, (u8)255u, (u8)16u, (u8)0u}};
struct S s1 = {(i16)(-841), (u32)4294967295ul, {(u8)0u, (u8)0u, (u8)255u, (u8)20u}};
struct S *ps = &s1;
u8 *q0 = &s1.arr[0];
i16 *q1 = &a1[5];
u32 *q2 = &s1.m1;
u32 checksum;

u16 f0(u16 p0);
i32 f1(void);
i32 f2(i32 p0, i8 p1);
void run(void);

u16 f0(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)62882u;
  u8 l1 = (u8)((i16)((i16)((i8)s1.m0) & (i16)((u8)ps->m0)));
  u8 l2 = (u8)((i32)(s0.m0) != (i32)(g1));
  s1.m0 ^= (i16)((i16)((i32)((i32)((u16)(*q0)) | (i32)((i32)((u16)((u16)((u16)(p0)) << 3))))));
  s0.m0 = (i16)((u16)((u16)(safe_mul_uc(ps->arr[(u8)((u16)((i32)((i32)((i32)1886401907l) & (i32)((i8)ps->m0)))) & 3], (u8)((i8)p0))) * (u16)(safe_mul_ui((u16)(ps->m0), safe_div_ui((u16)28531u, l0)))));
  g0 += (u32)((u32)((u16)(-(u16)(safe_mod_ui(g3, p0)))));
  return (u16)((u16)((u16)((u16)((u16)((u16)((u16)((u16)1u)) << 7))) - (u16)((i16)((u16)((u16)((i16)((u32)(~(u32)((u32)8ul)))) | (u16)(safe_shr_ui(p0, (u8)s1.m1)))))));
}

i32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_shr_ui((u16)4u, (u8)(*q0));
  i16 l1 = (i16)((u16)(-(u16)(g4)));
  u32 l2 = (u32)((u32)(~(u32)(g0)));
  if ((u16)((u32)(!(g1)) || (i8)g1))
  {
    l0 = (u16)(f0((u16)((i32)(-2147483647l - 1l))));
    ps->m1 = (u32)(l0 && (i32)((u32)(safe_shr_ul(s1.m1, (u8)i0)) >= (u32)((i8)ps->m1)));
  }
  else
  {
    for (i0 = 0; i0 < 4; i0++)
    {
      (*q0) = safe_add_uc((u8)((u32)((u32)((u32)((u32)((i32)((i32)(i1) | (i32)((i32)(-340606120l)))))) << 4)), (u8)((i8)((u32)((u32)(s0.m1) - (u32)((i8)i1)))));
      ps->m0 = safe_mod_si((i16)((i16)((i16)((u8)((u8)32u)) >> 4)), (i16)((u32)(-(u32)((u32)256ul))));
    }
    q0 = &s1.arr[(u8)((i32)(g3 && g1)) & 3];
    q0 = &s1.arr[(u8)(safe_shr_sc((i8)127, (u8)255u)) & 3];
  }
  l1 = (i16)(f0((u16)((i16)((i16)((u8)(i1)) << 6))));
  l1 = (i16)(f0((u16)((i8)s0.m0 || (i16)(-32767 - 1))));
  a1[(u8)(safe_shl_sc((i8)s0.m0, s1.arr[0])) & 7] |= (i16)((i16)s1.arr[(u8)(safe_mul_sl(g1, g1)) & 3]);
  f0((u16)((i32)((i8)s1.arr[(u8)((u32)((i16)((i16)((u8)(i1)) >> 3))) & 3]) == (i32)(g1)));
  l0 = (u16)(f0((u16)((i16)((u8)83u) < (i16)((i16)23552))));
  return (i32)((i16)(safe_sub_sc((i8)((u8)1u || l2), (i8)((i16)((u8)118u) >= (i16)((i8)ps->m1)))) < (i16)((u8)((u16)(-(u16)((u16)(l1))))));
}

i32 f2(i32 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)2147483647l;
  i32 la[4] = {(i32)1071777265l, (i32)(-2147483647l - 1l), (i32)(-915217685l), (i32)(-606163037l)};
  la[(u8)((u32)((i16)((i8)s0.m0) < (i16)((u8)3u))) & 3] |= (i32)((i32)((i32)((i32)((i16)4)) >= (i32)((i8)((i16)((i16)(ps->m0) ^ (i16)(a1[(u8)((i16)(g4 ? (i16)(-25972) : s0.m0)) & 7]))))));
  l0 = g1;
  return (i32)(a1[(u8)((u32)((i16)0)) & 7]);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(g0 ? (i8)s0.m1 : (i8)s0.m1);
  i8 l1 = (i8)((i16)a1[4] ? (i8)127 : l0);
  i8 l2 = (i8)((i16)((*q1)) >= (i16)((u8)ps->m0));
  f0((u16)((i16)((i16)((u8)(ps->arr[(u8)((*q0)) & 3])) >> 15)));
  f1();
  f2((i32)((u16)4096u && ps->arr[(u8)((u16)((i16)(~(i16)((u8)s0.m0)))) & 3]), l2);
  if (safe_sub_si(ps->m0, (i16)((*q1) || g1)))
  {
    s0.arr[1] = (u8)(f2(safe_div_sl(g1, g1), (i8)ps->m1));
  }
  if ((i8)((i16)((i16)((u8)(safe_shr_uc((u8)(*q0), (u8)4u))) >> 12)))
  {
    s0.m1 = (u32)(*q0);
    g2 += (u8)((u8)((i16)((i16)(l2) >= (i16)(a1[5])) && (u8)((i8)(-33) ? (*q0) : (u8)s1.m0)));
    a0[(u8)((i32)((u16)((u16)((u16)(g4)) >> 8))) & 7] -= (u8)(ps->arr[(u8)(safe_mul_uc((u8)2u, a0[7])) & 3]);
  }
  (*q1) &= (i16)((i16)((i16)((i16)((i8)(f2(safe_mod_sl((i32)(*q0), (i32)(-2147483647l - 1l)), safe_sub_sc((i8)58, l0)))) ^ (i16)(safe_shl_sc(l2, (u8)s1.m0)))));
  l1 = (i8)(f0((u16)((u16)0u)));
  l1 = (i8)(f2((i32)(g3), safe_mul_sc(l0, (i8)127)));
  switch ((u8)(safe_mod_ui((u16)((u16)54282u || ps->m1), (u16)l1)) & 7)
  {
  case 4:
    l2 -= (i8)((i8)((u16)((u16)((u16)((u16)(!((i16)a1[(u8)((i32)(!((u32)g3))) & 7])))) << 10)));
    if (safe_div_ui(safe_add_ui((u16)12108u, (u16)62518u), (u16)128u))
    {
      (*q2) %= (u32)((u8)(i0) % 63 + 1);
    }
  case 7:
    g4 *= (u16)((u16)((u16)(~(u16)(safe_shl_ui(g4, (u8)l2)))));
    break;
  }
  *ps = s1;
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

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
  u32 m1;
  i16 m2;
  u32 m3;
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

u8 g0 = (u8)255u;
i16 g1 = (i16)(-13833);
u16 g2 = (u16)4u;
i16 g3 = (i16)512;
i32 g4 = (i32)(-2147483647l - 1l);
i8 g5 = (i8)2;
u16 g6 = (u16)4u;
u32 a0[8] = {(u32)3627713166ul, (u32)3ul, (u32)0ul, (u32)4294967295ul, (u32)3430790726ul, (u32)3ul, (u32)4294967295ul, (u32)67108864ul};
u32 a1[8] = {(u32)4294967295ul, (u32)2874763877ul, (u32)134217728ul, (u32)929844621ul, (u32)2111231746ul, (u32)4294967295ul, (u32)4294967295ul, (u32)3ul};
struct S s0 = {(u16)65535u, (u32)4ul, (i16)16384, (u32)3498783293ul, {(u8)4u, (u8)186u, (u8)2u, (u8)0u}};
struct S s1 = {(u16)4u, (u32)0ul, (i16)16, (u32)0ul, {(u8)255u, (u8)32u, (u8)255u, (u8)1u}};
struct S *ps = &s0;
u32 *q0 = &a1[7];
i32 *q1 = &g4;
u8 *q2 = &s0.arr[2];
u32 checksum;

u16 f0(i8 p0, u16 p1, u32 p2);
u32 f1(void);
u8 f2(void);
void run(void);

u16 f0(i8 p0, u16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)((u32)((u32)((u32)g1)) << 10));
  u8 l1 = (u8)((u32)((u32)(g3) * (u32)((u32)3ul)));
  for (i0 = 0; i0 < 2; i0++)
  {
    if ((i32)((u32)((i16)((i16)((u8)((u8)2u)) << 3)) ? safe_shr_sl((*q1), (u8)p2) : safe_add_sl((*q1), (*q1))))
    {
      ps->m1 = safe_add_ul((u32)((u32)((u32)((u16)((u32)(~(u32)((u32)a1[(u8)((u8)(s0.m1 || (i16)4910)) & 7])))) + (u32)((u32)(!((*q1)))))), safe_shr_ul(safe_sub_ul((u32)a0[(u8)(l0) & 7], (u32)p1), (u8)((u16)((u16)((u16)((u16)65535u)) << 9))));
      p2 = safe_sub_ul(safe_neg_ul(safe_mul_ul((u32)s0.m3, (u32)l1)), (u32)((u16)((u16)((u16)(ps->m0)) >> 7)));
      g0 = ps->arr[(u8)((i16)i0) & 3];
    }
    else
    {
      g3 = (i16)(-2);
    }
  }
  if ((i16)((u32)((u32)((u32)((i16)27951)) | (u32)((i8)((i16)(~(i16)((u8)p1)))))))
  {
    if ((i16)((i16)((i16)((u8)(s0.arr[3])) << 4)))
    {
      ps = &s1;
      *ps = s1;
      i0 = 3;
      while (i0 != 0)
      {
        g6 = s1.m0;
        l1 = (u8)((u16)(-(u16)((u16)48535u)));
        i0--;
      }
    }
    s1.m0 %= (u16)((u8)((u8)((i16)((i16)((u8)(safe_sub_uc((*q2), s0.arr[(u8)(p2) & 3]))) << 2))) % 63 + 1);
  }
  else
  {
    q2 = &s0.arr[1];
  }
  *ps = s1;
  return (u16)((i16)((i16)((u8)((u8)a1[(u8)((i8)s0.arr[3]) & 7])) >> 2));
}

u32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)((u32)((u32)(s1.m3)) >> 7));
  u32 l1 = (u32)((u16)(~(u16)((u16)0u)));
  i8 l2 = (i8)((u32)((u32)((*q2)) | (u32)((*q0))));
  l1 -= (u32)((u32)(a0[(u8)((u32)(s0.m0 || (*q1))) & 7] || (i16)((i16)((i16)((u8)((u8)s1.m1)) << 3))));
  for (i0 = 0; i0 < 2; i0++)
  {
    if ((i32)((i16)((i16)((u8)ps->m2) + (i16)(safe_shl_uc((*q2), g0)))))
    {
      l2 = safe_sub_sc(safe_sub_sc((i8)(l1 ? g5 : g5), (i8)(-2)), (i8)8);
      l2--;
      l0 *= (u32)(safe_add_ul(safe_neg_ul((*q0)), (u32)((i16)((i16)((u8)(i1)) >> 14))));
    }
    else
    {
      l1++;
    }
    l1 >>= 31;
    l0 = safe_shl_ul((u32)((i32)((i16)(~(i16)(g5)))), (u8)((u8)((u32)0ul && (u16)22328u) ? (u8)(l2 || (u16)g1) : (u8)((i32)(~(i32)((*q1))))));
  }
  l2 = g5;
  return (u32)4294967295ul;
}

u8 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_add_sl((*q1), g4);
  u8 l1 = (u8)(*q1);
  u8 l2 = safe_mod_uc(s1.arr[(u8)((i16)(-19518)) & 3], (u8)0u);
  i32 la[4] = {(i32)2147483647l, (i32)0l, (i32)1465824399l, (i32)(-2041793995l)};
  l1 = (u8)(f1());
  if (safe_shr_sl(l0, (u8)((u16)(ps->m0) != (u16)((i8)12))))
  {
    l1 = (u8)(f0((i8)((u32)(ps->m3) < (u32)(g1)), safe_div_ui(ps->m0, g2), safe_mul_ul(s1.m1, (u32)16ul)));
    l1 = (u8)((i32)((u16)(f1())) < (i32)(g4));
    q1 = &g4;
  }
  (*q2) /= (u8)((u8)((u8)(f1())) % 63 + 1);
  g5--;
  switch ((u8)(s0.arr[3]) & 7)
  {
  case 2:
    g2 = (u16)60397u;
  case 5:
    s0 = *ps;
    break;
  }
  return (u8)((i8)(f1()) && (u16)(safe_mod_uc((u8)167u, ps->arr[(u8)((u16)((u8)4u)) & 3]) ? (u16)((u32)((u32)((u32)4ul) ^ (u32)((i16)(-2)))) : (u16)((u32)((u32)((i32)(-59637907l)) - (u32)(a0[7])))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = s1.m1;
  f0((i8)((u32)((u32)((u32)((u32)i1)) << 28)), (u16)(g4), (u32)g4);
  f1();
  f2();
  s0.m2 |= (i16)((i16)((u32)((u32)((u32)(ps->m0)) ^ (u32)((u16)((u32)a0[(u8)((u16)3u) & 7])))));
  q0 = &s1.m3;
  (*q1) &= (i32)(g4);
  (*q2) >>= 2;
  s1.m3--;
  l0 = (u32)(f2());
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

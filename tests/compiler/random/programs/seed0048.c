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
  i32 m1;
  u8 m2;
  u8 m3;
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

u8 g0 = (u8)0u;
i16 g1 = (i16)32767;
u8 g2 = (u8)0u;
i32 g3 = (i32)1l;
i32 g4 = (i32)2147483647l;
i8 g5 = (i8)(-128);
i32 g6 = (i32)0l;
i32 a0[8] = {(i32)536870912l, (i32)1449128679l, (i32)2147483647l, (i32)1799697017l, (i32)536870912l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)2147483647l};
u8 a1[8] = {(u8)137u, (u8)0u, (u8)181u, (u8)214u, (u8)3u, (u8)64u, (u8)4u, (u8)0u};
struct S s0 = {(u32)0ul, (i32)(-148992402l), (u8)18u, (u8)42u, {(i16)32767, (i16)8, (i16)32767, (i16)24860}};
struct S s1 = {(u32)0ul, (i32)(-2147483647l - 1l), (u8)0u, (u8)16u, {(i16)2, (i16)32767, (i16)(-32767 - 1), (i16)(-2)}};
struct S *ps = &s1;
u8 *q0 = &s0.m2;
i16 *q1 = &s0.arr[1];
i32 *q2 = &s0.m1;
u32 checksum;

i8 f0(u8 p0);
u8 f1(void);
void f2(i8 p0, u8 p1, u16 p2);
i8 f3(u8 p0, i16 p1, u32 p2);
void run(void);

i8 f0(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)s1.arr[1];
  i32 l1 = safe_mod_sl((i32)(-1l), ps->m1);
  i8 l2 = (i8)((u16)((u16)((u16)0u) & (u16)(g2)));
  l0 = (u16)(safe_shl_si((i16)((i32)(~(i32)((i32)s1.m2))), (u8)((u32)((u32)(s0.m3) - (u32)(s1.m0)))));
  l1 |= (i32)(g6);
  l0 %= (u16)((u8)((u8)64u) % 63 + 1);
  return (i8)((i16)((i16)((u8)((u8)((i32)((i32)((i32)i1) ^ (i32)(safe_sub_uc((u8)2u, (u8)g0)))))) << 1));
}

u8 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = s1.m2;
  i16 l1 = (i16)((i16)(~(i16)((u8)36u)));
  if ((i32)1556962594l)
  {
    l0 = (u8)(f0(g0));
    l1 ^= (i16)(safe_mod_si((i16)(f0(g0)), safe_shr_si((i16)s1.m2, s0.m3)));
  }
  l1 = (i16)((u32)((u32)((i16)(s1.m3) < (i16)((i16)((u16)s0.m2)))) >= (u32)((i8)((u16)(safe_add_sc(g5, (i8)(-103))) < (u16)(safe_neg_ui((u16)i1)))));
  l0++;
  l0 |= (u8)((u8)((u16)((i16)((i16)(~(i16)(s1.m3)))) >= (u16)(safe_shl_ui((u16)2u, (u8)27u))));
  l0--;
  l1 = ps->arr[(u8)((i32)32l) & 3];
  return (u8)((u16)((u16)((u16)((u16)(f0((u8)(g1 || g5))))) >> 1));
}

void f2(i8 p0, u8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)1ul) == (u32)(s0.m0));
  i32 l1 = (i32)((u16)((u16)(l0) * (u16)((i8)2)));
  u16 la[4] = {(u16)0u, (u16)1u, (u16)65535u, (u16)65535u};
  for (i0 = 0; i0 < 2; i0++)
  {
    if ((u16)((i8)(!((u32)4294967295ul)) ? la[(u8)(safe_sub_sc((i8)127, p0)) & 3] : (u16)((u32)ps->m1)))
    {
      i1 = 3;
      while (i1 != 0)
      {
        ps->m3 = (u8)(safe_add_ui((u16)(ps->m0), (u16)((u32)(~(u32)(ps->m0)))) || safe_sub_uc(safe_sub_uc(ps->m3, (u8)0u), (u8)(s0.m0)));
        s0.m3 = safe_mul_uc((u8)((u32)((u32)((i32)((i32)((u16)ps->arr[(u8)((u8)133u) & 3]) & (i32)((i32)i0)))) <= (u32)((u32)((i32)2091277781l && g6))), safe_mod_uc((u8)((u16)((u16)(s0.m2) + (u16)((u16)52819u))), safe_div_uc((u8)228u, s0.m2)));
        i1--;
      }
    }
    else
    {
      la[2] /= (u16)((u8)((u8)(safe_sub_ul(s0.m0, s1.m0) ? (u8)((i16)((i16)((u8)(ps->m2)) >> 14)) : (u8)((u32)((u32)((u32)((u32)(*q0))) << 8)))) % 63 + 1);
      ps->arr[(u8)((i8)((u16)2048u ? (i8)127 : g5)) & 3] = (i16)((i16)(-(i16)(p1)));
    }
    g4 |= (i32)((i32)((i16)((i16)((u8)((i16)(-(i16)((u8)64u)))) & (i16)(safe_mod_uc((u8)64u, ps->m3)))));
  }
  p0 = (i8)(f0((u8)ps->m3));
  p0 *= (i8)((i8)((i32)1380601115l));
  g5 = (i8)(f1());
  s0.m3 >>= 1;
  g4 &= (i32)(g4);
}

i8 f3(u8 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)0u;
  i32 l1 = (i32)(i1);
  u32 l2 = (u32)((i8)(-121) || s0.m2);
  u8 la[4] = {(u8)4u, (u8)168u, (u8)16u, (u8)255u};
  p0 = (u8)((i16)((i16)((i8)(!((u16)((i16)(~(i16)(ps->m3)))))) | (i16)((*q0))));
  if (l0)
  {
    l0 += (u8)((u8)((i32)((i32)((u16)i0) >= (i32)((*q2))) ? (u8)((i32)((i32)((i32)g5) ^ (i32)((i8)93))) : s0.m2));
    p0++;
  }
  else
  {
    if ((i16)4096)
    {
      p0 %= (u8)((u8)((u8)(safe_add_sl(g3, g4))) % 63 + 1);
    }
    if ((i32)((u16)(-(u16)((u16)(g6 || (u16)i0)))))
    {
      l1 = safe_shl_sl((i32)((u16)(~(u16)((u16)((u32)4294967295ul && a0[(u8)((i8)((u16)(-(u16)((u16)s0.m1)))) & 7])))), safe_add_uc(safe_mul_uc((u8)255u, (u8)ps->m2), (u8)(f0((u8)((u16)((u16)((u16)l0) ^ (u16)(g5)))))));
      if (safe_sub_sc(safe_mod_sc(g5, (i8)(-73)), (i8)((i8)s0.m1)))
      {
        l2 = s0.m0;
      }
      else
      {
        p1 &= (i16)(safe_mod_si((i16)((i16)(-32767 - 1)), (i16)((u16)(s0.arr[1]) <= (u16)((u16)g5))));
        p2 = (u32)(f0(safe_shr_uc((u8)s0.m1, g2)));
        la[2] /= (u8)((u8)((u8)((i16)((i16)(safe_add_sc((i8)2, g5)) + (i16)((u8)((i32)(~(i32)((i32)(-1842870529l)))))))) % 63 + 1);
      }
    }
    else
    {
      p0 /= (u8)((u8)(a1[(u8)((u32)(f1())) & 7]) % 63 + 1);
    }
  }
  for (i0 = 0; i0 < 2; i0++)
  {
    p1 = (i16)(f0((u8)(s0.m3 || (u32)i1)));
    f1();
  }
  p1 &= (i16)(safe_shl_si((i16)((u16)((u16)((u16)((u16)30265u)) << 3)), (u8)((u32)(s0.m0) == (u32)((u32)0ul))));
  return (i8)((u16)(~(u16)((u16)(ps->m0))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = g4;
  u8 l1 = safe_mod_uc((u8)s0.m0, (u8)s0.m0);
  f0((u8)(f3(safe_shr_uc(s1.m3, ps->m2), (i16)((i32)2147483647l || (u16)(*q0)), (u32)(!((u16)64u)))));
  f1();
  f2((i8)(l1 || g5), (u8)((i16)((i16)(s0.m3) ^ (i16)((i8)ps->m2))), (u16)(!((u32)363847542ul)));
  f3((u8)((i16)((i8)l1) >= (i16)((i16)s0.m0)), (i16)a1[(u8)(g5) & 7], safe_sub_ul(s1.m0, (u32)2630650066ul));
  g2 %= (u8)((u8)((u8)((i32)(f3(safe_sub_uc(g0, (u8)0u), (i16)(f3((u8)(f3(safe_mul_uc((u8)8u, (u8)4u), (i16)((i16)((i16)((u8)(i1)) >> 2)), safe_add_ul(s0.m0, (u32)s0.m0))), (i16)((u32)(g5) == (u32)(s0.m0)), (u32)(f1()))), (u32)((*q2) ? ps->m0 : ps->m0))))) % 63 + 1);
  s0.m3 >>= 2;
  s0.m3 /= (u8)((u8)((u8)g5) % 63 + 1);
  s0.m2 = (u8)((i32)((i32)((i32)(f3(a1[(u8)((i16)(!((u8)s0.m3))) & 7], (i16)32767, s0.m0))) ^ (i32)((u16)(f3((u8)((u32)((u32)((u32)((u32)g0)) << 26)), (i16)((u16)2776u), (u32)((i16)((i16)(s0.m2) - (i16)((u8)2u))))))));
  for (i0 = 0; i0 < 3; i0++)
  {
    for (i1 = 0; i1 < 2; i1++)
    {
      g3 = (i32)(safe_sub_sc((i8)(f0((u8)((i16)(~(i16)((u8)255u))))), g5) ? safe_shr_sl((i32)1877153805l, safe_add_uc((u8)4u, g2)) : (i32)(safe_shl_ui((u16)s1.m1, (*q0))));
    }
    ps->m3 -= (u8)((u8)(f1()));
    (*q1) = g1;
  }
  g1 %= (i16)((u8)((u8)((i16)((i16)(i1) + (i16)((i8)((i16)((i16)(-6021)) >= (i16)((u8)a1[(u8)((u16)g6) & 7])))))) % 63 + 1);
  if ((i8)(!(safe_shr_ul((u32)4226402860ul, g0))))
  {
    s1.m1 = (i32)(f3((u8)(f1()), (i16)g1, (u32)((i16)((i16)(a1[(u8)(s0.m2) & 7]) + (i16)(g0)))));
    g6 = (i32)((u8)((u16)((u16)(safe_mod_sc((i8)s0.arr[3], g5)) + (u16)((u16)(f1())))));
    s0.m1 = safe_neg_sl((i32)((u32)((u32)(safe_shl_ul((u32)949780935ul, l1)) * (u32)(safe_add_sc((i8)g2, g5)))));
  }
  else
  {
    g4 ^= (i32)(safe_mod_sl((i32)((u16)((u16)((u16)s1.m2) - (u16)((u16)0u))), (i32)((i8)(-127))));
  }
  for (i0 = 0; i0 < 2; i0++)
  {
    l0 = (i32)(f1());
    l0 = (i32)(f3(s0.m3, (i16)(-27124), safe_add_ul((u32)a1[5], (u32)4294967295ul)));
    s0.m1 %= (i32)((u8)(safe_add_uc((u8)(i0), (u8)(s0.m0 ? g2 : a1[6]))) % 63 + 1);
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

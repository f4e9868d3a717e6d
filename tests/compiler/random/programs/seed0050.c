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
  u16 m1;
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

u16 g0 = (u16)25591u;
i16 g1 = (i16)(-1);
i16 g2 = (i16)(-32767 - 1);
u8 g3 = (u8)255u;
i8 g4 = (i8)127;
i8 g5 = (i8)(-124);
i16 g6 = (i16)27112;
u32 g7 = (u32)894742183ul;
u16 g8 = (u16)0u;
i16 a0[8] = {(i16)(-21881), (i16)64, (i16)32767, (i16)25604, (i16)(-1), (i16)(-24069), (i16)0, (i16)16};
i16 a1[8] = {(i16)13100, (i16)17941, (i16)(-27405), (i16)8093, (i16)29504, (i16)(-2), (i16)(-32767 - 1), (i16)2};
struct S s0 = {(u32)0ul, (u16)3u, {(i32)(-398044311l), (i32)65536l, (i32)2l, (i32)2147483647l}};
struct S s1 = {(u32)0ul, (u16)2048u, {(i32)1142773277l, (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)(-783909171l)}};
struct S *ps = &s1;
i32 *q0 = &s1.arr[1];
i32 *q1 = &s0.arr[2];
i8 *q2 = &g4;
u32 checksum;

i8 f0(u32 p0, u8 p1, u16 p2);
u32 f1(i16 p0, i32 p1, i16 p2);
u32 f2(u16 p0, i8 p1);
i16 f3(i16 p0);
u32 f4(void);
void run(void);

i8 f0(u32 p0, u8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_sub_sc(g4, g4);
  p0--;
  l0 = safe_neg_sc((i8)((u32)(-(u32)((u32)((u16)((u16)(g0) - (u16)((i16)g8)))))));
  p0 = (u32)0ul;
  p0++;
  p1++;
  return safe_shr_sc(safe_div_sc(g5, safe_shl_sc((i8)1, (u8)s1.arr[2])), (u8)((u32)((u32)((i16)((u16)((u16)((u16)(g0)) >> 2))) | (u32)(safe_div_ul((u32)3ul, ps->m0)))));
}

u32 f1(i16 p0, i32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mul_sc((i8)16, (i8)(-128));
  u32 l1 = (u32)((i16)((i16)((u8)((u8)g0)) << 2));
  p2 = (i16)((i16)((i16)((u8)((u8)66u)) << 5));
  l0 &= (i8)((i8)(-128));
  l0 = (i8)(f0((u32)((u16)((u16)((u16)(s1.m1)) << 5)), (u8)((u32)((u32)(g7) ^ (u32)(i0))), safe_shl_ui(g8, (u8)77u)));
  p2 = (i16)32767;
  return safe_neg_ul(safe_mod_ul((u32)((i16)((i16)(i1) & (i16)((i8)s0.arr[(u8)((u16)(s1.m0 ? (u16)59943u : ps->m1)) & 3]))), (u32)(f0((u32)((u16)64541u ? s0.m0 : g7), (u8)((i8)s0.m1), (u16)((u32)((u32)(i1) * (u32)(s0.m0)))))));
}

u32 f2(u16 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u32)((u32)((u32)(s0.m0)) << 7));
  i16 l1 = (i16)((u32)(-(u32)((u32)3717860410ul)));
  i32 l2 = (i32)((i16)((i16)((u8)((u8)s1.m1)) >> 9));
  l2 /= (i32)((u8)(safe_shl_uc((u8)(f1(safe_div_si(l1, (i16)ps->m1), safe_mod_sl((*q0), (i32)(-2l)), (i16)(f0((u32)((u8)i0 && (u32)4294967295ul), (u8)(f0((u32)g8, l0, (u16)(!((i16)l0)))), (u16)(ps->m1))))), (u8)((i32)l0 ? (u8)ps->m0 : (u8)255u))) % 63 + 1);
  f0(safe_shr_ul((u32)4284117258ul, i1), (u8)(f1((i16)(g8 ? (i16)(-32767 - 1) : a0[2]), ps->arr[(u8)((u32)((i16)((i16)((u8)(i0)) << 3))) & 3], (i16)(-24991))), (u16)((i32)(l2) >= (i32)((u16)65535u)));
  l1 = (i16)((u16)((i16)((u16)((u16)((u16)256u) * (u16)(g1))) ? (u16)65535u : (u16)((i32)g4 && (i8)(*q0))) || safe_neg_ui((u16)(f1((i16)((u16)1u ? g1 : (i16)l1), (i32)((u32)((u32)(s1.m1) * (u32)((u32)4294967295ul))), (i16)(f1((i16)((i16)((i16)(g4) | (i16)((u8)(*q2)))), (i32)((u32)((u32)((u32)a0[4]) - (u32)((u32)i0))), safe_neg_si((i16)32767)))))));
  return ps->m0;
}

i16 f3(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = g8;
  u8 l1 = (u8)((u32)(~(u32)((u32)4ul)));
  g0 = (u16)(safe_add_si(safe_sub_si(a0[2], g2), safe_mul_si(g2, (i16)32767)) ? (u16)(f1(safe_mul_si(a1[(u8)((u8)((u32)((u32)((u32)((u32)l0)) >> 14))) & 7], g1), (i32)((u32)((u32)((u32)(g7)) >> 3)), (i16)((u16)((u16)((u16)((u16)(*q2))) << 2)))) : safe_mod_ui(safe_div_ui(g8, (u16)0u), (u16)((u16)((u16)((u8)s1.m0) & (u16)((u16)37593u)))));
  a0[(u8)((i16)((u8)g6)) & 7] &= (i16)((i16)((i8)((u16)(-(u16)((u16)4u))) && ps->m0));
  if (safe_mod_si(safe_add_si((i16)s1.m1, g1), p0))
  {
    l0 = (u16)(f0((u32)((u32)((u32)(ps->m0) ^ (u32)(a1[3]))), (u8)1u, (u16)((u32)((u32)((u32)((u32)g6)) >> 1))));
  }
  else
  {
    for (i0 = 0; i0 < 2; i0++)
    {
      f2((u16)((i32)8192l || (i16)s0.m0), (i8)((u32)((u16)s0.m1) != (u32)((u32)s1.arr[(u8)(safe_mod_ul(ps->m0, (u32)g4)) & 3])));
      g7++;
    }
    g4 = (i8)(f2((u16)((u32)a1[3] ? (u16)8u : (u16)54527u), (i8)g5));
    l1 = (u8)(f2((u16)((u16)((u16)(p0) ^ (u16)(g8))), safe_add_sc(g4, g4)));
  }
  ps->m0 ^= (u32)((u32)((u16)((u16)((u16)(safe_mul_ui((u16)65535u, (u16)33065u))) >> 6)));
  return (i16)((u32)(-(u32)(ps->m0)));
}

u32 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(f0(g7, safe_mul_uc(i0, g3), (u16)((u16)((u16)((u16)((u16)65535u)) >> 7))));
  i16 l1 = (i16)((u32)((u32)((i16)8) | (u32)((u32)616945921ul)));
  l1 = (i16)((i32)(g2) == (i32)((i32)((u32)((u16)((u16)((u16)(s0.m1)) << 3)))));
  l0 = (i16)(f0((u32)((u32)(-(u32)((u32)1258914275ul))), (u8)((i32)2147483647l), (u16)((u32)((u32)((u32)l1) | (u32)((u8)s1.m1)))));
  l1 = (i16)(f1((i16)(f0(s0.m0, safe_shl_uc(g3, g3), (u16)((i32)s0.arr[(u8)((u16)((u32)((u32)(l0) | (u32)(ps->m0)))) & 3] ? (u16)61387u : g8))), (i32)((i16)((i16)((u8)(i0)) >> 10)), a0[(u8)((u8)((i32)(-2147483647l - 1l) ? (u8)1u : (u8)0u)) & 7]));
  f1((i16)((u16)((u16)((u16)(s0.m1)) << 15)), (i32)((u32)((u32)i1) <= (u32)((u32)3018604045ul)), (i16)(s0.m1 ? (i16)(-7604) : l0));
  l0 &= (i16)((i16)((i16)((i16)((i8)((u16)(-(u16)((u16)g1)))) & (i16)((i8)(s0.m0)))));
  return safe_div_ul(ps->m0, safe_add_ul((u32)((u16)8192u), safe_shl_ul((u32)4294967295ul, i0)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(i0 || (i32)g2);
  f0((u32)((i32)((i32)(s0.arr[(u8)(g0) & 3]) | (i32)((u8)255u))), (u8)((u32)((u32)((u32)((u32)2024146597ul)) << 25)), safe_sub_ui(g0, ps->m1));
  f1((i16)((u16)((u16)a1[(u8)((u32)((i16)((i16)(l0) | (i16)(g4)))) & 7]) <= (u16)(g4)), (i32)((i16)(-(i16)(l0))), safe_shr_si((i16)(-32767 - 1), g3));
  f2((u16)(g4), (i8)s0.m0);
  f3(safe_shl_si(a1[(u8)(safe_neg_si((i16)ps->arr[2])) & 7], i1));
  f4();
  for (i0 = 0; i0 < 1; i0++)
  {
    g6 %= (i16)((u8)(i0) % 63 + 1);
    s0.arr[(u8)(g6) & 3] &= (i32)(safe_add_sl((*q0), (i32)(i0)));
    g7 ^= (u32)(safe_mul_ul((u32)((u32)((u32)((u32)1156478666ul) ^ (u32)(s0.m0))), safe_mod_ul((u32)0ul, (u32)1ul)));
  }
  s0 = *ps;
  g8 = safe_add_ui(safe_add_ui((u16)65535u, (u16)((u32)((u32)((i16)(-5084)) * (u32)(s0.m0)))), (u16)((u32)((u32)((i8)((u32)(~(u32)(ps->m0)))) + (u32)((u32)((u16)((u16)((u16)((u16)0u)) << 15))))));
  a0[(u8)(safe_mul_sc(g5, (*q2))) & 7] |= (i16)(safe_shr_si((i16)((i16)((i16)((u8)(g3)) << 3)), (u8)(g4 ? i0 : (u8)3u)));
  ps->arr[(u8)((i8)(!((u8)g5))) & 3] /= (i32)((u8)((u8)((i16)(-(i16)(safe_sub_sc(g4, (i8)s1.m0))))) % 63 + 1);
  (*q0) &= (i32)((i32)(f2((u16)((u16)2u), (i8)((i8)i0))));
  ps->m1 = g0;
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

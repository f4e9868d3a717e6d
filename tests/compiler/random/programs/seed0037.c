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
  i8 m1;
  u8 m2;
  u8 m3;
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

u32 g0 = (u32)266932680ul;
u32 g1 = (u32)0ul;
i8 g2 = (i8)116;
u16 g3 = (u16)65535u;
u8 g4 = (u8)8u;
i16 g5 = (i16)2048;
u32 g6 = (u32)3ul;
i32 g7 = (i32)2l;
i8 g8 = (i8)(-2);
i8 a0[8] = {(i8)10, (i8)(-128), (i8)1, (i8)92, (i8)(-2), (i8)105, (i8)0, (i8)(-46)};
u16 a1[8] = {(u16)2048u, (u16)1u, (u16)65535u, (u16)42259u, (u16)3u, (u16)54683u, (u16)256u, (u16)0u};
struct S s0 = {(i32)(-2147483647l - 1l), (i8)8, (u8)0u, (u8)0u, {(i32)134217728l, (i32)(-566652432l), (i32)(-271062570l), (i32)(-2147483647l - 1l)}};
struct S s1 = {(i32)128l, (i8)(-2), (u8)2u, (u8)2u, {(i32)502265093l, (i32)(-1551923940l), (i32)16777216l, (i32)(-2147483647l - 1l)}};
struct S *ps = &s0;
i32 *q0 = &s1.arr[2];
i32 *q1 = &s1.m0;
u16 *q2 = &g3;
u32 checksum;

u8 f0(void);
i8 f1(i32 p0, u8 p1);
u32 f2(void);
i32 f3(u16 p0, u32 p1);
u8 f4(i8 p0, i16 p1, u16 p2);
void run(void);

u8 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)(~(u32)((u32)1118337797ul)));
  u8 l1 = s0.m3;
  i16 l2 = g5;
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)810003745l, (i32)(-2147483647l - 1l), (i32)1225253612l};
  ps->m0 /= (i32)((u8)(g4) % 63 + 1);
  s1.m2 += (u8)((u8)((i16)((i16)((u8)(safe_mul_uc((u8)s0.m1, (u8)s0.m2))) << 1)));
  (*q2) >>= 11;
  g5 = (i16)(!((u32)134217728ul));
  a1[(u8)((i8)(!(s1.m0))) & 7]--;
  (*q1) = (i32)(safe_neg_uc((u8)(s0.arr[(u8)(l2) & 3])));
  return (u8)(safe_add_ui(safe_shr_ui((*q2), s0.m2), (u16)(ps->m1 ? (u16)g0 : a1[(u8)((i8)(a1[1] ? (i8)81 : (i8)s1.m3)) & 7])) ? (u8)((i16)((i16)((u8)((u8)0u)) << 0)) : (u8)(s1.arr[(u8)((i8)((i16)((i16)(s0.m1) * (i16)(s0.m2)))) & 3]));
}

i8 f1(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)((i16)((u8)(s0.m3)) >> 7));
  u16 l1 = (u16)((i16)((i16)((u8)(s0.m3)) >> 7));
  i8 l2 = (i8)((i16)((i16)((u8)ps->m2) + (i16)((u8)64u)));
  u16 la[4] = {(u16)21762u, (u16)8u, (u16)1u, (u16)18421u};
  l1 = safe_mul_ui((u16)((i16)((i16)((i16)((i16)((u8)((u8)s0.arr[2])) << 0))) <= (i16)((u8)((u32)((u32)(g1) * (u32)((u8)a1[(u8)((i8)((u16)((u16)((*q2)) - (u16)(ps->m1)))) & 7]))))), (u16)65535u);
  l0 = (u32)((i16)(s0.m2) ? (u32)((u32)((u32)(safe_mul_ul((u32)l2, (u32)0ul)) & (u32)((i8)((u16)(~(u16)((*q2))))))) : l0);
  la[(u8)((u32)((i32)g7 ? (u32)1325035291ul : g1)) & 3] = (u16)(l2 ? (u16)l1 : a1[(u8)(s0.m2) & 7]);
  return safe_div_sc(safe_sub_sc((i8)0, (i8)((i16)(g5) != (i16)(g5))), safe_sub_sc((i8)((u16)((u16)(g3) - (u16)((i16)(-32767 - 1)))), (i8)i0));
}

u32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i32)((i32)(g7) ^ (i32)((i32)g7)));
  i16 l1 = (i16)(i0 ? g5 : g5);
  u8 l2 = (u8)((i16)(ps->m2) <= (i16)((i16)(-32767 - 1)));
  u32 la[4] = {(u32)1073741824ul, (u32)2ul, (u32)0ul, (u32)2619623822ul};
  la[(u8)((u32)(a0[2] ? (u32)1ul : la[0])) & 3] = (u32)(safe_mul_ul((u32)((u32)((u32)(g0) - (u32)((i16)s0.m2))), (u32)((u16)(s1.m2) > (u16)((u16)(*q1)))));
  if (safe_shr_ui((u16)65535u, g4))
  {
    l1 = (i16)((u32)(g6) >= (u32)((u32)65536ul));
    l1 |= (i16)((i16)((i16)(-(i16)((i8)0))));
    l0 = (i8)(f1((i32)(!((i32)315472260l)), (u8)(f1(s0.arr[(u8)(safe_shr_uc(i1, s1.m3)) & 3], (u8)54u))));
  }
  f1(s1.m0, (u8)(f1(safe_div_sl(s0.arr[(u8)((u16)((i16)2)) & 3], (i32)2111754953l), (u8)((i16)((i16)a0[(u8)((u32)((u32)((u32)((i32)i0) & (u32)(g1)))) & 7]) == (i16)(ps->m1)))));
  l2 /= (u8)((u8)((u8)((i16)((i16)((u8)(g0 ? l2 : s0.m2)) ^ (i16)((u8)((i32)((i32)(s0.m0) ^ (i32)(ps->arr[2]))))))) % 63 + 1);
  return (u32)((u32)((u16)(f1((*q1), (u8)(ps->arr[0])))) != (u32)(safe_div_ul((u32)(l1 && l1), g1)));
}

i32 f3(u16 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = i0;
  u8 l1 = safe_add_uc((u8)255u, (u8)4u);
  i8 l2 = (i8)((i8)0);
  p0 = (u16)((i16)(safe_mod_uc((u8)((u32)(i0) >= (u32)((u32)131072ul)), (u8)((u16)((u16)((u8)ps->m1) ^ (u16)(g3))))) > (i16)(g5));
  f2();
  return ps->m0;
}

u8 f4(i8 p0, i16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)(ps->m3) < (u32)(g6));
  s0.m0 &= (i32)((i32)(f2()));
  l0 = (u16)(f2());
  return (u8)(f2());
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)45u;
  f0();
  f1((i32)((u32)3728667576ul && (i32)(-2147483647l - 1l)), safe_shl_uc((u8)i1, (u8)g0));
  f2();
  f3((u16)(g2 ? (u16)i1 : a1[(u8)((u8)((i16)(-(i16)(g2)))) & 7]), (u32)(g8 ? g1 : g0));
  f4((i8)((u16)((u16)((u16)((u16)s1.m1)) >> 10)), (i16)(ps->arr[3] ? g5 : g5), (u16)((i32)ps->arr[(u8)((u8)(f1((i32)((i16)((i16)((u8)((u8)127u)) << 2)), (u8)((*q1))))) & 3] ? (u16)3u : (u16)43908u));
  l0 = (u8)(f4((i8)((u16)((u16)((u16)((u16)ps->m1)) << 14)), (i16)(s0.m1 || (u8)s1.m2), safe_add_ui((*q2), (u16)0u)));
  for (i0 = 0; i0 < 2; i0++)
  {
    l0 = (u8)(f1(safe_add_sl((i32)2147483647l, (*q0)), (u8)(!(l0))));
  }
  s1.m1--;
  l0 |= (u8)((u8)((i16)((i16)((u8)((i16)((i16)(g8) * (i16)(i0)))) - (i16)((u8)((u16)((u16)((u16)(a1[(u8)((i16)(g3)) & 7])) >> 12))))));
  (*q2) += (u16)((u16)((u16)(s1.m2)));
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

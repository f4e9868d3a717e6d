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
  i16 m1;
  i8 m2;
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

u16 g0 = (u16)0u;
u16 g1 = (u16)31930u;
i8 g2 = (i8)1;
i32 g3 = (i32)(-2147483647l - 1l);
u16 g4 = (u16)32u;
u16 g5 = (u16)4u;
i16 g6 = (i16)64;
i16 g7 = (i16)128;
u32 g8 = (u32)0ul;
i16 a0[8] = {(i16)(-30961), (i16)(-32767 - 1), (i16)8, (i16)(-11546), (i16)4096, (i16)32087, (i16)0, (i16)16384};
u16 a1[8] = {(u16)61780u, (u16)13471u, (u16)256u, (u16)3u, (u16)0u, (u16)0u, (u16)1u, (u16)15805u};
struct S s0 = {(u16)37911u, (i16)32767, (i8)22, {(i16)32767, (i16)24432, (i16)32767, (i16)(-32767 - 1)}};
struct S s1 = {(u16)65535u, (i16)2, (i8)0, {(i16)(-32767 - 1), (i16)(-32767 - 1), (i16)32767, (i16)(-32767 - 1)}};
struct S *ps = &s1;
u16 *q0 = &s0.m0;
i16 *q1 = &s1.m1;
u32 *q2 = &g8;
u32 checksum;

u16 f0(void);
i32 f1(i16 p0, u32 p1, i32 p2);
void f2(i32 p0, i32 p1, u8 p2);
i32 f3(i16 p0);
i16 f4(u32 p0, i8 p1, i16 p2);
void run(void);

u16 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_shr_si((i16)s0.arr[0], (u8)s1.arr[2]);
  i32 l1 = safe_sub_sl((i32)s1.m2, (i32)(-1l));
  (*q1) = (i16)((u16)((u16)((u8)(g3)) & (u16)(g1)));
  q1 = &s1.m1;
  s1.m2 |= (i8)((i8)(-1));
  switch ((u8)((i16)((u32)((u32)((u32)((u32)((i32)(g1) <= (i32)((i32)(-1807806155l))))) >> 10))) & 7)
  {
  case 5:
    g1--;
    q2 = &g8;
    break;
  }
  g8 %= (u32)((u8)((u8)(!((u8)((i32)(l1) < (i32)((i8)(-27)))))) % 63 + 1);
  g5 = (u16)((u32)((*q2)) < (u32)(ps->m0));
  return (u16)((u32)((u32)((i32)0l) + (u32)((u32)((u16)((u16)((u16)((u16)((u32)s1.m1 && (i8)127))) >> 2)))));
}

i32 f1(i16 p0, u32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_shl_si((*q1), i1);
  l0 = (i16)((u16)((u32)((u32)((u32)(safe_mod_ul(p1, (u32)2402853168ul))) >> 12)));
  p0 = (i16)s0.arr[(u8)((i32)((i32)a0[5] ? (i32)(-2147483647l - 1l) : (i32)ps->arr[3])) & 3];
  if ((u32)4ul)
  {
    for (i0 = 0; i0 < 4; i0++)
    {
      p0 = safe_div_si((i16)((i16)(-(i16)((i8)((u32)((u32)(p1) * (u32)((i32)(-2147483647l - 1l))))))), (i16)((i32)((i32)(safe_mod_sl(p2, p2)) & (i32)((u16)2u))));
      l0 ^= (i16)(a0[1]);
    }
    p0 = (i16)((u32)((i32)((u16)((u16)((u16)(*q0)) | (u16)((i16)p0)))) >= (u32)((u32)(safe_shr_si((i16)(*q1), i1) ? (u32)((u16)((u16)((u16)(s0.m0)) << 4)) : (u32)(ps->arr[(u8)(safe_add_ul((u32)l0, g8)) & 3]))));
    p2 = (i32)((u8)((i8)((u16)((u16)((u16)((u16)p0)) << 8)) ? (u8)((i16)((i16)8192) > (i16)(ps->m2)) : (u8)255u) || safe_shl_uc(safe_add_uc(i1, i1), (u8)((u32)((u32)((u32)0ul) & (u32)(s0.m2)))));
  }
  else
  {
    p2 &= (i32)((i32)((u32)((u32)((u32)((i32)0l ? (*q2) : p1)) + (u32)((u8)((i16)(~(i16)(i1)))))));
    l0 %= (i16)((u8)((u8)77u) % 63 + 1);
    p1 |= (u32)((u32)((u16)s0.m0 || (u8)((u32)((u32)(p1) - (u32)(g8)))));
  }
  i0 = 1;
  while (i0 != 0)
  {
    l0 = (i16)((i32)((u16)(~(u16)(safe_mod_ui((u16)48318u, a1[4])))));
    i0--;
  }
  if ((u16)((i16)((i16)((i16)((i16)g7 && (*q2))) ^ (i16)(safe_shl_sc((i8)32, (u8)ps->m2)))))
  {
    p1 = (u32)((u32)(safe_neg_sc((i8)(-128))));
  }
  else
  {
    p0 |= (i16)(safe_mod_si((i16)((u16)((u16)s1.m2) <= (u16)(g4)), safe_mul_si((i16)32767, (i16)32767)));
  }
  return (i32)((i32)(!(ps->arr[(u8)(safe_div_ul((u32)4294967295ul, g8)) & 3])) ? safe_shl_sl(safe_sub_sl(g3, (i32)(-2147483647l - 1l)), (u8)((u32)((u32)(p1) - (u32)(i0)))) : (i32)618975126l);
}

void f2(i32 p0, i32 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_shr_si((i16)(-32767 - 1), (u8)s1.m2);
  u8 l1 = (u8)((u32)16777216ul ? i1 : (u8)49u);
  u32 la[4] = {(u32)1649250213ul, (u32)4026273048ul, (u32)4294967295ul, (u32)1316306092ul};
  ps->arr[2] &= (i16)((i16)((u8)((u16)(~(u16)((u16)46412u))) && (u32)((u16)((u16)((u16)32u) ^ (u16)((*q1))))));
  g6 = (i16)(f1((i16)((u32)114055991ul ? (i16)g1 : s0.m1), safe_add_ul((*q2), (*q2)), (i32)((u32)((u32)((u32)((*q2))) << 23))));
  switch ((u8)((i32)((i16)(~(i16)(ps->m2)))) & 7)
  {
  case 0:
    break;
  case 2:
    g1--;
    break;
  case 7:
    (*q2) = (u32)((i16)((i16)((i8)(!(safe_shr_ul(la[3], (u8)g0)))) & (i16)(ps->arr[2])));
    q0 = &a1[(u8)((u16)(f1(safe_mul_si((i16)g5, s0.arr[2]), (u32)((u16)((u16)(g5) - (u16)((i16)97))), safe_shr_sl(p1, (u8)i1)))) & 7];
    break;
  }
}

i32 f3(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)2 || g5);
  u16 la[4] = {(u16)65535u, (u16)31860u, (u16)0u, (u16)3u};
  s0.arr[1] &= (i16)(safe_neg_si((i16)((i16)(-(i16)((i8)s1.m0)))));
  g8 = (*q2);
  s1.m1 %= (i16)((u8)((u8)((i32)((i32)((i32)((i32)((i8)127) ^ (i32)(g3)))) > (i32)((u8)((u16)((u16)((u16)(g5)) >> 7))))) % 63 + 1);
  q2 = &g8;
  p0 = (i16)(f1((i16)(-32767 - 1), g8, (i32)((u16)45750u ? (i32)(-1573075181l) : (i32)ps->m2)));
  s1.m1 = safe_add_si((i16)(-14510), (i16)((i16)(safe_shl_si((i16)a1[(u8)((u16)(g3 ? (u16)65535u : g1)) & 7], i0)) > (i16)((i8)((u8)3u && g3))));
  return (i32)2147483647l;
}

i16 f4(u32 p0, i8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_add_uc(i0, i0);
  i32 l1 = (i32)((u32)((u8)255u) >= (u32)((u32)s1.m2));
  i8 l2 = (i8)g5;
  s0.m0 = (u16)((i32)(-1073986027l) ? (u16)((u32)((u16)(s0.m0) != (u16)(p2)) && g2) : (u16)((i32)((i32)((i8)(g8 && (u16)65535u)) | (i32)((i32)((i32)(~(i32)((i32)2147483647l)))))));
  p0 = (u32)(f0());
  l1 = (i32)(f1(p2, (u32)((i32)((i8)g6) <= (i32)(l1)), (i32)((u32)((i16)l2) > (u32)(p0))));
  a1[4] = safe_add_ui((u16)((i32)((u8)((u32)((u32)(p0) | (u32)(g4)))) >= (i32)((i32)(a0[(u8)(safe_mul_uc((u8)s1.arr[3], l0)) & 7] ? g3 : (i32)(-2147483647l - 1l)))), (u16)((u32)((i32)2l ? (u32)s1.m1 : g8)));
  ps->m1 |= (i16)((i16)(safe_div_uc(l0, (u8)g2) ? safe_shr_si(ps->arr[2], l0) : (i16)((i32)(-1734690086l))));
  g6 = (i16)(safe_mod_uc((u8)((u32)((u32)((u16)65535u) - (u32)((*q2)))), (u8)(g3)) ? (i16)((u16)((u16)((u8)((i32)((i32)((i32)2147483647l) ^ (i32)((i32)(-2147483647l - 1l))))) ^ (u16)((u16)((u32)(*q0) ? (u16)l0 : (u16)16u)))) : (i16)32767);
  return (i16)((u8)(f1((i16)((u16)((u16)((u16)((u16)0u)) << 8)), (u32)((i32)(g3) <= (i32)((u16)2752u)), safe_shr_sl(l1, (u8)197u))) ? (i16)((i16)((i16)((i8)(!((u32)524288ul))) | (i16)((u8)(f1((i16)(g8), (u32)((u32)((u32)((u32)((u32)3692319339ul)) << 30)), (i32)((u32)((u32)((u32)((u32)2575970817ul)) >> 29))))))) : safe_mod_si((i16)((u16)((u16)(i0) ^ (u16)(g5))), (i16)(ps->arr[2] ? p2 : ps->m1)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u32)(~(u32)(g8)));
  i32 l1 = safe_sub_sl(g3, (i32)ps->m0);
  f0();
  f1((i16)((u32)((u32)((u16)27743u) - (u32)((u32)131072ul))), safe_sub_ul(g8, g8), (i32)(f1(safe_shl_si(s1.m1, l0), safe_mul_ul((u32)0ul, g8), safe_shr_sl((i32)g1, i1))));
  f2((i32)(f1(safe_shr_si(a0[2], l0), (u32)((u16)((u16)((u16)g7) * (u16)((u8)64u))), (i32)(f1((i16)(f1(safe_add_si(g6, s1.arr[(u8)((u32)0ul) & 3]), safe_shr_ul((u32)l0, i0), safe_mul_sl(l1, l1))), (u32)((i16)((i16)(l0) - (i16)(i0))), (i32)((u32)((u32)((u32)(g8)) << 15)))))), safe_div_sl(g3, l1), (u8)((i16)(~(i16)(ps->m2))));
  f3(safe_add_si((i16)64, (i16)a0[7]));
  f4((u32)((i16)(-2)), (i8)(g3 || s0.m1), (i16)((i32)(s1.m2) == (i32)((i32)2l)));
  g5++;
  s0.m2 |= (i8)((i8)((i16)((i16)((i8)((u16)(-(u16)(s0.m0)))) & (i16)((i16)((i16)((i16)((u8)(i0)) >> 15))))));
  *ps = s1;
  ps->m1 = safe_mul_si((i16)(f1((i16)(s0.m0 ? s1.m1 : s1.m1), safe_mul_ul(g8, g8), (i32)((u16)34094u ? (i32)(-2147483647l - 1l) : (i32)(-5097739l)))), (i16)(f1(safe_sub_si(ps->arr[(u8)(safe_mul_ui(s1.m0, (u16)0u)) & 3], g6), safe_shr_ul((u32)3ul, i0), safe_shr_sl((i32)l1, i0))));
  g3 ^= (i32)((i32)((i32)(safe_div_sl((i32)2147483647l, (i32)s0.m1)) <= (i32)((u16)(f1((i16)0, (u32)(s1.m2), (i32)((i16)(-(i16)((u8)g6))))))));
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

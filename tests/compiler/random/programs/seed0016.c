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
  i32 m1;
  i32 m2;
  i32 m3;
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

u16 g0 = (u16)128u;
i16 g1 = (i16)32767;
i16 g2 = (i16)(-32767 - 1);
i8 g3 = (i8)29;
u32 g4 = (u32)4294967295ul;
u8 g5 = (u8)1u;
u16 g6 = (u16)65535u;
i16 g7 = (i16)16524;
u32 g8 = (u32)0ul;
u16 g9 = (u16)65535u;
i16 a0[8] = {(i16)8192, (i16)(-32767 - 1), (i16)(-6876), (i16)18321, (i16)(-1), (i16)(-14138), (i16)32767, (i16)32767};
u32 a1[8] = {(u32)92033302ul, (u32)536870912ul, (u32)3571994276ul, (u32)0ul, (u32)1983823997ul, (u32)131072ul, (u32)2ul, (u32)4294967295ul};
struct S s0 = {(u8)1u, (i32)694381538l, (i32)(-2147483647l - 1l), (i32)(-882754054l), {(i32)2147483647l, (i32)(-2l), (i32)131072l, (i32)0l}};
struct S s1 = {(u8)21u, (i32)795827270l, (i32)(-855705403l), (i32)0l, {(i32)2147483647l, (i32)2040613474l, (i32)(-1395352554l), (i32)2l}};
struct S *ps = &s1;
u32 *q0 = &a1[0];
u16 *q1 = &g6;
i16 *q2 = &a0[5];
u32 checksum;

i16 f0(u8 p0, u8 p1);
i8 f1(i32 p0);
u8 f2(u32 p0, u8 p1, i16 p2);
i32 f3(u16 p0, i32 p1);
void f4(u32 p0);
u16 f5(u32 p0, i8 p1);
void run(void);

i16 f0(u8 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)(g2) >= (i16)((i16)2));
  i16 l1 = (i16)((i8)(-128) || s0.m0);
  p0--;
  l0 = (u32)((i16)(safe_add_si(safe_sub_si(g1, (i16)23431), safe_sub_si((i16)1, g1))) <= (i16)((u8)((u32)((u32)((u32)((i32)(g1) >= (i32)((i32)g5))) ^ (u32)(safe_shl_si(l1, (u8)g5))))));
  p0++;
  l1 &= (i16)(safe_sub_si(g2, (i16)((u16)((u16)(g0) | (u16)((i8)s0.arr[(u8)(safe_add_uc(p1, p0)) & 3])))));
  l1 = (i16)((u16)(-(u16)((u16)((u16)(~(u16)((u16)((u16)((u16)((i16)(-1)) | (u16)((u16)65535u)))))))));
  return (*q2);
}

i8 f1(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)((i16)(g3) & (i16)((i16)s1.arr[(u8)((i16)((i32)((i32)2147483647l) < (i32)(g0))) & 3])));
  i8 l1 = g3;
  i32 l2 = safe_mod_sl((i32)s0.arr[1], ps->m2);
  s0.m1 = (i32)((i16)((i16)((u8)((u8)3u)) >> 6));
  (*q0) = (u32)((i16)((i8)((u32)((i16)((i16)(g2) | (i16)((i8)(-95)))) ? (i8)((u16)(~(u16)((u16)0u))) : (i8)((u32)((u32)((u32)((u32)4294967295ul)) << 9)))) < (i16)((i16)(f0((u8)(g9 || s1.m0), (u8)((u32)((u32)((u32)(g8)) << 12))))));
  l1 = (i8)(f0((u8)((i32)((i32)(l1) | (i32)((i32)2147483647l))), (u8)((u16)(-(u16)(g6)))));
  s1.m1 = (i32)(ps->m0 && (i32)((i16)((u16)((u16)(l1) * (u16)(g9))) ? safe_shr_sl(ps->m3, s1.m0) : (i32)((u32)((u32)(a1[0]) + (u32)((i8)127)))));
  l1 = (i8)(f0((u8)((i32)597554588l && (u32)4268886011ul), (u8)(g7 || g5)));
  p0 %= (i32)((u8)((u8)((i32)((i32)(g8 ? (i32)524288l : ps->m1)) > (i32)(safe_add_sl((i32)s1.m2, (i32)389511175l)))) % 63 + 1);
  return (i8)((i16)(-(i16)(safe_div_sc((i8)((u8)8u ? l1 : l1), (i8)((u32)((u8)0u) < (u32)(g4))))));
}

u8 f2(u32 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u16)((u8)g5) < (u16)(g9));
  u16 l1 = (u16)((u16)((u16)((u16)(g0)) >> 14));
  u16 l2 = (u16)((i32)0l);
  i32 la[4] = {(i32)(-2l), (i32)(-2147483647l - 1l), (i32)(-1l), (i32)(-258978162l)};
  (*q0) -= (u32)((u32)((u32)((u16)((u16)((u16)11189u) ^ (u16)(g9)))));
  g1 = (i16)(-32767 - 1);
  return (u8)((u32)(~(u32)((u32)(!(safe_mul_ui((u16)64u, g6))))));
}

i32 f3(u16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)((u32)3ul) - (u32)(g9)));
  u32 l1 = safe_shr_ul((u32)3ul, (u8)0u);
  i16 la[4] = {(i16)(-2), (i16)(-6981), (i16)32767, (i16)4};
  la[1] %= (i16)((u8)((u8)(safe_mod_ul(g4, g8) && (u32)((u32)((u32)((u32)((u32)2775034360ul)) << 20)))) % 63 + 1);
  la[0] &= (i16)((i16)((i16)(!(la[1])) ? safe_shl_si((i16)(-4477), (u8)1u) : (i16)((u32)((u32)((u32)(a1[0])) << 4))));
  return (i32)((u16)((u16)((i16)(-8992)) * (u16)((u16)((u16)(safe_sub_ui(l0, (u16)4u)) <= (u16)((i8)(-69))))));
}

void f4(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mod_sc((i8)127, g3);
  u32 l1 = (u32)((u16)(~(u16)(g9)));
  u32 la[4] = {(u32)4294967295ul, (u32)2ul, (u32)4294967295ul, (u32)4294967295ul};
  p0 = (u32)(f1(s1.m1));
  l0 = (i8)(f1(s1.arr[3]));
}

u16 f5(u32 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)(i0);
  i16 l1 = safe_mul_si(g7, g1);
  u32 l2 = (u32)((i16)(~(i16)((u8)g0)));
  u8 la[4] = {(u8)0u, (u8)255u, (u8)0u, (u8)92u};
  l2 = safe_mul_ul((u32)((i16)((i8)((i16)((i16)(g1) | (i16)((u8)94u)))) != (i16)((i16)((u16)((u16)((i16)32767) ^ (u16)(g0))))), (u32)((u32)((u32)((i32)ps->m3) + (u32)((u32)2048ul))));
  for (i0 = 0; i0 < 3; i0++)
  {
    l1 %= (i16)((u8)(safe_shl_uc(la[(u8)((u8)((u32)((u32)((u32)a1[4]) * (u32)((u16)0u)))) & 3], s1.m0)) % 63 + 1);
  }
  i0 = 2;
  while (i0 != 0)
  {
    p1++;
    l0++;
    i0--;
  }
  l2 = (u32)((u32)((i16)(~(i16)((i16)g2))) ? safe_shr_ul((u32)((i16)(-(i16)(s0.m0))), (u8)((u16)((u16)(g9) - (u16)((i16)7942)))) : (u32)((u8)((u32)((u32)((u32)((u32)4294967295ul)) >> 2)) ? (u32)((u16)(~(u16)((*q1)))) : (u32)(g2 ? (*q0) : l2)));
  if ((u32)((i32)((i32)((u16)((i16)(-(i16)(g3)))) | (i32)(s0.arr[1]))))
  {
    l1 ^= (i16)((i16)((i16)((i16)(safe_mul_si(g7, (i16)32767)) ^ (i16)((i16)(-3149)))));
    la[(u8)(s1.m2) & 3] -= (u8)((u8)65u);
  }
  else
  {
    la[(u8)(safe_sub_ul((u32)4221999447ul, (u32)2470953019ul)) & 3] <<= 4;
    p0 = (u32)835227199ul;
  }
  l0 = safe_mod_ui((u16)((i16)((u32)((u32)((u32)s0.m0) + (u32)((i16)(-32767 - 1)))) ? (u16)(s1.m1 && (*q1)) : (u16)((u32)((u32)0ul) == (u32)((i32)s0.m2))), safe_shl_ui(safe_neg_ui((*q1)), (u8)((i16)((i16)(g3) | (i16)(i1)))));
  return (u16)((u32)(safe_sub_ul((u32)((u16)((*q1)) <= (u16)(l0)), safe_div_ul(a1[4], a1[(u8)(safe_shr_ui((u16)s0.m3, (u8)s0.m0)) & 7]))) < (u32)((i16)32767));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = g1;
  u16 l1 = safe_add_ui((u16)s1.m3, g9);
  f0(safe_shr_uc(i0, (u8)24u), (u8)((i16)(~(i16)((i8)(-17)))));
  f1((i32)((i16)(l0) == (i16)(g3)));
  f2((u32)((i16)((i16)((u8)((u8)1u)) << 2)), (u8)((i16)((i16)((i8)g6) ^ (i16)((i16)25352))), g2);
  f3((u16)((u8)ps->m2 ? (*q1) : (u16)a1[(u8)((u8)2u) & 7]), ps->m3);
  f4((*q0));
  f5((u32)((u32)((*q0)) <= (u32)(s0.m0)), (i8)(-2));
  l0 = (i16)(f0((u8)((u16)((u16)((u16)1u) - (u16)((*q1)))), (u8)((u16)((u16)(g6) | (u16)(g7)))));
  g1 |= (i16)((i16)((u32)((u32)((u32)((*q0) ? g4 : g8)) ^ (u32)((u16)((i16)(~(i16)((i8)ps->m3)))))));
  l1 = (u16)((u16)((u16)((u16)((u16)((u16)((u16)((u16)54853u)) << 9))) ^ (u16)((i16)g2)));
  s1.arr[(u8)((u8)(f0((u8)((u8)8u), safe_shl_uc((u8)16u, s1.m0)))) & 3] ^= (i32)((i32)((u32)(-(u32)(safe_shr_ul(g8, i1)))));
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
  checksum = checksum * (u32)31 + (u32)g9;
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

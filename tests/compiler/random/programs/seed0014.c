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
  i8 m0;
  i8 m1;
  i32 m2;
  u32 m3;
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

i16 g0 = (i16)4;
i16 g1 = (i16)(-26729);
i16 g2 = (i16)(-32767 - 1);
u32 g3 = (u32)4294967295ul;
i16 g4 = (i16)31561;
i8 g5 = (i8)1;
u16 g6 = (u16)32u;
u32 g7 = (u32)0ul;
i32 g8 = (i32)8388608l;
u16 g9 = (u16)42842u;
i32 a0[8] = {(i32)1554094500l, (i32)16777216l, (i32)107028002l, (i32)2147483647l, (i32)2147483647l, (i32)2147483647l, (i32)1159283786l, (i32)1591924837l};
i16 a1[8] = {(i16)14400, (i16)4, (i16)(-1), (i16)4867, (i16)0, (i16)(-32767 - 1), (i16)3833, (i16)24358};
struct S s0 = {(i8)99, (i8)16, (i32)2147483647l, (u32)4294967295ul, {(i32)2147483647l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)(-2147483647l - 1l)}};
struct S s1 = {(i8)127, (i8)127, (i32)1725313938l, (u32)8192ul, {(i32)(-1l), (i32)465808280l, (i32)(-1l), (i32)65536l}};
struct S *ps = &s0;
i16 *q0 = &g4;
i16 *q1 = &g2;
i16 *q2 = &a1[0];
u32 checksum;

u8 f0(void);
void f1(i32 p0, i16 p1, u32 p2);
i32 f2(i16 p0, i8 p1, u32 p2);
void run(void);

u8 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_shl_si(g2, i1);
  l0 = safe_shr_si((i16)((u16)((i16)((i16)((i16)s0.m3) | (i16)(ps->m1))) || safe_mul_ui(g6, g9)), safe_div_uc(i0, safe_shl_uc((u8)1u, (u8)188u)));
  (*q2) = (i16)((u32)(-(u32)(safe_mod_ul((u32)3090320727ul, safe_add_ul((u32)1ul, (u32)0ul)))));
  s1.m0 *= (i8)((i8)((u16)10882u ? (i8)((i32)((i32)(g6) ^ (i32)(ps->m2))) : (i8)((i16)(-(i16)((i8)s1.m0)))));
  ps->m1 |= (i8)((i8)((u32)((u32)((u32)((u32)((u32)((u32)(g3)) >> 22))) * (u32)(safe_shl_ui((u16)ps->arr[(u8)((u8)((i32)(~(i32)(s1.m2)))) & 3], (u8)221u)))));
  g7 = (u32)(i0);
  return (u8)((i16)((i16)((i16)((u32)((u32)((u32)((u32)3135614671ul)) >> 6))) & (i16)((u8)((i32)((u16)((u16)((u16)(g9)) << 2))))));
}

void f1(i32 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i16)((u8)(i1)) >> 3));
  i32 l1 = ps->arr[(u8)(safe_add_sl((i32)2147483647l, p0)) & 3];
  for (i0 = 0; i0 < 3; i0++)
  {
    g7 = safe_shr_ul((u32)((i32)((i32)((u8)((i32)((i32)((*q2)) & (i32)(a0[2])))) ^ (i32)((i32)((u32)((u32)((u32)(g3)) << 26))))), (u8)((u32)((u32)((i16)((i16)(ps->m0) < (i16)(g1))) | (u32)(safe_add_ul(g7, s1.m3)))));
  }
  if (i1)
  {
    l0 = (i8)(f0());
    q2 = &g1;
    p2 = safe_mod_ul((u32)((u16)((u16)((u16)((u16)8u)) >> 15)), (u32)((i16)((i16)(i1) & (i16)((i8)((u16)((u16)((u16)(g9)) >> 3))))));
  }
}

i32 f2(i16 p0, i8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_neg_uc((u8)g1);
  i16 la[4] = {(i16)(-32767 - 1), (i16)(-26679), (i16)(-1), (i16)30068};
  s0.m3 = safe_mod_ul(safe_mod_ul(safe_neg_ul(s1.m3), (u32)la[(u8)((i8)(s1.m1)) & 3]), s0.m3);
  g7++;
  return (i32)s0.m2;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)(g7) == (u32)(g9));
  f0();
  f1((i32)((u16)((u16)(g9) | (u16)(ps->m1))), (i16)ps->m2, safe_add_ul(s0.m3, s0.m3));
  f2((*q1), (i8)((i32)((i32)((i32)(-2147483647l - 1l)) & (i32)(s1.m1))), (u32)((u16)((u16)((u8)255u) ^ (u16)(g6))));
  for (i0 = 0; i0 < 1; i0++)
  {
    s0.m0 += (i8)(s1.m1);
    g7 = (u32)((u32)((i32)((u16)l0 || (i16)32596) ? (u32)((i32)((i32)((i16)30467) ^ (i32)(g8))) : (u32)(*q0)) && safe_mod_ui((u16)((i32)((i32)(s0.arr[3]) ^ (i32)((i8)(-128)))), (u16)(ps->m3 ? g6 : g6)));
  }
  for (i0 = 0; i0 < 1; i0++)
  {
    g2 = g0;
    ps = &s0;
    for (i1 = 0; i1 < 1; i1++)
    {
      s1.m2 = (i32)(*q0);
      s1.m1 = safe_add_sc((i8)((u32)((u32)((i16)(!((i32)16l))) * (u32)((u32)((u32)((u32)((i16)32) & (u32)((u32)ps->m0)))))), s1.m1);
    }
  }
  if ((i32)((i16)((i16)((i16)((u8)(i1)) << 2)) && (u32)((u32)((u32)((u32)504429528ul) * (u32)((i8)(-107))))))
  {
    s0.m2 &= (i32)((i32)s0.m2);
    s1.m0 = safe_shr_sc((i8)(!(safe_add_ui((u16)0u, g9))), (u8)((u16)((u16)((u16)((u16)((i16)32767 ? g6 : (u16)46579u))) >> 1)));
    s1.arr[3] ^= (i32)((i32)((u16)((u16)((u16)((i16)((i16)(-32767 - 1)) != (i16)(i0))) + (u16)(g1))));
  }
  ps = &s0;
  for (i0 = 0; i0 < 1; i0++)
  {
    g4 &= (i16)((i16)(safe_mod_ul((u32)3984912560ul, l0)));
    f2((i16)(s1.m2 || (u16)25332u), (i8)((i16)(-(i16)(s1.m1))), (u32)((i16)(~(i16)(g5))));
  }
  s0 = *ps;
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

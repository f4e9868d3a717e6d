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
  u16 m1;
  u32 m2;
  u16 arr[4];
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

i8 g0 = (i8)(-128);
i8 g1 = (i8)96;
u8 g2 = (u8)0u;
u32 g3 = (u32)1ul;
u32 g4 = (u32)524288ul;
i16 g5 = (i16)32767;
i32 g6 = (i32)(-991148046l);
i32 a0[8] = {(i32)32l, (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)16l, (i32)2147483647l, (i32)(-608375627l), (i32)0l, (i32)2147483647l};
u16 a1[8] = {(u16)2u, (u16)52996u, (u16)52347u, (u16)8374u, (u16)64921u, (u16)65535u, (u16)65535u, (u16)4866u};
struct S s0 = {(u8)64u, (u16)3u, (u32)2ul, {(u16)63406u, (u16)256u, (u16)65535u, (u16)4u}};
struct S s1 = {(u8)255u, (u16)4u, (u32)1326192353ul, {(u16)4013u, (u16)1u, (u16)65535u, (u16)22115u}};
struct S *ps = &s1;
i32 *q0 = &g6;
i8 *q1 = &g1;
i32 *q2 = &a0[3];
u32 checksum;

u32 f0(void);
void f1(void);
i32 f2(void);
u32 f3(u8 p0, i32 p1);
i16 f4(u32 p0, u8 p1, u32 p2);
void run(void);

u32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)(s1.m2) != (u32)((*q2)));
  u8 l1 = safe_add_uc((u8)0u, s1.m0);
  u32 l2 = safe_mul_ul(g3, g4);
  l1 ^= (u8)((u8)((i8)g2 || (i16)((i32)((i32)(g6) | (i32)((i32)2046703642l)))));
  switch ((u8)(safe_shl_ul((u32)((u16)((i8)(-85)) < (u16)(s1.m1)), safe_div_uc(ps->m0, (u8)s0.m2))) & 7)
  {
  case 0:
    l1--;
    l2++;
    break;
  case 2:
    l0 /= (i16)((u8)(safe_neg_uc(safe_shr_uc((u8)g5, g2))) % 63 + 1);
    break;
  case 4:
    l2 = (u32)((i8)((u8)((u16)(~(u16)(ps->m1))) || safe_shr_ui((u16)20127u, (u8)g4)));
    l1 -= (u8)(g2);
    break;
  case 5:
    l2 = (u32)((u32)((i16)(~(i16)((i8)(i1 && (i8)(-112))))));
    break;
  }
  l1--;
  for (i0 = 0; i0 < 4; i0++)
  {
    l0 = l0;
  }
  l1 = (u8)((u16)((u16)((u16)(safe_shr_ui((u16)((u16)((u16)(ps->m1) * (u16)((i16)1))), (u8)((u32)0ul && (u16)l0)))) >> 10));
  return (u32)(safe_shl_si((i16)((u32)((u32)((u32)(g3)) >> 5)), (u8)((u32)((u32)((u32)(*q2)) + (u32)((i16)14604)))));
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mod_sc((i8)(-17), (*q1));
  for (i0 = 0; i0 < 1; i0++)
  {
    f0();
    a0[(u8)((u8)((i16)((i16)((u8)ps->m2) - (i16)((i8)g1)))) & 7] = (i32)((u32)((u32)(ps->arr[(u8)((u16)((i16)((i16)((u8)(ps->m0)) >> 10))) & 3]) | (u32)((u32)((i8)(ps->m0 || (i8)127) && (i16)((i16)((i16)((u8)(i1)) >> 1))))));
  }
  ps->m2 = (u32)((u16)(!(safe_neg_ul(g4))) ? (u32)((i16)((i16)((i8)((i8)(-128) || g6)) & (i16)(s1.m0))) : (u32)((u32)(~(u32)((u32)((i16)((i16)(g5) | (i16)((i8)(-128))))))));
}

i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i32)4l ? (*q0) : g6);
  i8 l1 = (i8)((i16)((i16)((i8)4) ^ (i16)((i8)4)));
  u32 l2 = (u32)((u16)((u16)((u16)((u16)g4)) >> 1));
  g6 = safe_mul_sl(safe_shl_sl(safe_mul_sl(l0, (i32)16l), i1), (i32)((i32)((i32)((i32)((u32)((u32)(ps->m2) & (u32)((i16)g6)))) | (i32)((i8)((i16)((i16)(g1) + (i16)((u8)64u)))))));
  f0();
  switch ((u8)(ps->m2) & 7)
  {
  }
  return (i32)(ps->m2 ? (i32)((u16)((u16)((u16)1u) - (u16)((i8)((i32)((i16)(-2)) != (i32)(a0[(u8)((u16)15105u) & 7]))))) : safe_shl_sl((i32)0l, (u8)((u16)65535u && (u8)32u)));
}

u32 f3(u8 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i32)(s0.arr[2]) < (i32)((i32)ps->arr[1]));
  u16 l1 = (u16)((u16)((i16)(*q2)) <= (u16)(ps->m1));
  i8 l2 = (*q1);
  if ((u8)((u32)(-(u32)((u32)(f0())))))
  {
    s1.arr[(u8)(safe_sub_sl((i32)p0, a0[1])) & 3] ^= (u16)(safe_add_ui((u16)(l0 ? s0.arr[(u8)((u16)g2) & 3] : a1[(u8)((i16)((u16)(-(u16)((u16)(*q2))))) & 7]), (u16)(!((i8)(-34)))));
    i0 = 2;
    while (i0 != 0)
    {
      s1.m0 = safe_shr_uc(safe_mul_uc((u8)((u32)((u32)i1) > (u32)((i16)(-31072))), safe_mul_uc((u8)55u, (u8)156u)), (u8)133u);
      ps->m1 = (u16)(!(safe_mod_ul((u32)((u16)((u16)(ps->arr[0]) | (u16)((i16)(-32767 - 1)))), (u32)3299525200ul)));
      i0--;
    }
    for (i0 = 0; i0 < 3; i0++)
    {
      if (s0.m2)
      {
        s0.arr[(u8)((u16)((i16)(-(i16)((i8)(*q1))))) & 3] -= (u16)((u16)(f0()));
        a0[(u8)((u8)(f0())) & 7] /= (i32)((u8)((u8)((u16)((u16)((i8)((u16)ps->m1 && (i8)99)) | (u16)(ps->m1)))) % 63 + 1);
        l1 *= (u16)((u16)((u32)((u32)(safe_sub_ul((u32)a1[(u8)((u16)((i32)((i32)((i32)1320843521l) & (i32)((i16)(-32767 - 1))))) & 7], (u32)s1.m1)) + (u32)(safe_sub_uc(i0, i0)))));
      }
      else
      {
        s0.m1 &= (u16)(safe_shl_ui((u16)((i16)((i16)((i8)ps->m0) | (i16)(g0))), i0));
        f1();
        s0.arr[1]++;
      }
      s1.m2 = (u32)((i32)(~(i32)((i32)(-2147483647l - 1l))));
    }
  }
  else
  {
    g2 = safe_mod_uc(safe_shr_uc((u8)(s1.m1 ? s0.m0 : (u8)57u), (u8)((u32)((u32)((u32)(ps->m2)) << 16))), i1);
  }
  s0.m2 = (u32)((u16)((u16)((u16)((u16)(safe_shr_ui((u16)l2, ps->m0))) << 13)) ? safe_shr_ul((u32)((i32)g3), (u8)((u16)((u16)((u8)1u) ^ (u16)(l1)))) : safe_sub_ul((u32)((u16)((u16)((u16)((u16)58439u)) << 2)), (u32)((i16)((i16)(g5) | (i16)(g0)))));
  s1.arr[2] = safe_shr_ui((u16)((u16)((u16)((u16)((u16)29935u)) >> 14)), i1);
  return s0.m2;
}

i16 f4(u32 p0, u8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((u16)((u16)((u16)0u)) >> 2));
  l0 = safe_mul_uc((u8)((u32)p0 ? (u8)(g1 || s1.m0) : (u8)((i16)((i16)((*q1)) ^ (i16)((i16)32767)))), (u8)((i32)((i32)2147483647l) > (i32)(safe_mod_sc((i8)a0[3], (i8)8))));
  p2--;
  return (i16)(f0());
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = g4;
  i32 l1 = safe_shr_sl((i32)i0, s1.m0);
  f0();
  f1();
  f2();
  f3((u8)((u32)((u32)((u32)((u32)2336649181ul)) >> 1)), (i32)((i32)((i32)((i32)s0.m1) | (i32)(s0.m0))));
  f4((u32)((u32)((u32)((u32)(g3)) << 21)), safe_mod_uc((u8)159u, s0.m0), (u32)((i16)((i16)(g5) & (i16)((i8)15))));
  g2++;
  f1();
  q1 = &g0;
  g5 ^= (i16)(safe_shr_si(g5, s1.m0));
  f3((u8)(f4((u32)((u8)255u || (*q2)), (u8)(f0()), (u32)((i16)(~(i16)((i8)(-47)))))), safe_div_sl((*q2), (i32)(-1636826990l)));
  (*q2) %= (i32)((u8)(safe_div_uc((u8)0u, (u8)(!(g1)))) % 63 + 1);
  ps = &s0;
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

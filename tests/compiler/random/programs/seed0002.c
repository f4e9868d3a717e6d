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
  u16 m1;
  i8 m2;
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

i16 g0 = (i16)(-13057);
i16 g1 = (i16)(-26249);
u32 g2 = (u32)0ul;
u8 g3 = (u8)64u;
i8 g4 = (i8)1;
u32 g5 = (u32)2374903985ul;
i16 g6 = (i16)(-23982);
i32 g7 = (i32)(-2147483647l - 1l);
u16 a0[8] = {(u16)1u, (u16)65535u, (u16)40484u, (u16)65535u, (u16)39996u, (u16)65535u, (u16)4096u, (u16)2u};
u32 a1[8] = {(u32)134217728ul, (u32)2963811297ul, (u32)0ul, (u32)0ul, (u32)2239618849ul, (u32)3975797959ul, (u32)0ul, (u32)2097152ul};
struct S s0 = {(i16)6187, (u16)4u, (i8)16, {(u8)208u, (u8)188u, (u8)197u, (u8)0u}};
struct S s1 = {(i16)32767, (u16)0u, (i8)(-61), {(u8)255u, (u8)2u, (u8)1u, (u8)0u}};
struct S *ps = &s1;
u32 *q0 = &a1[4];
u32 *q1 = &g5;
u32 *q2 = &g2;
u32 checksum;

i32 f0(void);
i32 f1(u16 p0, i8 p1, i32 p2);
u32 f2(i16 p0, u32 p1, i8 p2);
void run(void);

i32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u16)s0.m0);
  u8 l1 = i1;
  i8 la[4] = {(i8)(-113), (i8)(-24), (i8)(-81), (i8)127};
  la[0]++;
  l0 &= (i32)((i32)((i8)ps->arr[(u8)(i1) & 3]));
  la[(u8)((i8)((u16)((u16)(s1.m2) * (u16)((u16)0u)))) & 3] = safe_div_sc((i8)(g6), (i8)g3);
  l0 |= (i32)((i32)2147483647l);
  la[(u8)((u16)(s0.m1 ? (u16)1u : s1.m1)) & 3]++;
  if ((u32)((i16)((i16)((u8)(safe_shl_uc(i0, s1.arr[3]))) << 1)))
  {
    l0 |= (i32)((i32)((i16)((u16)(*q1) && a0[(u8)((u32)(a0[5] ? (*q0) : (*q1))) & 7]) ? (i32)512l : safe_mod_sl(g7, (i32)(-2147483647l - 1l))));
    l1 %= (u8)((u8)(i0) % 63 + 1);
    l1 = (u8)(s0.m1 && (i16)((i16)((i16)((u8)((u8)((u32)(s0.arr[(u8)((i32)((i16)((i16)((u8)((u8)0u)) >> 12))) & 3]) >= (u32)((u32)2097152ul)))) >> 15)));
  }
  return (i32)((i8)ps->m2 ? (i32)8388608l : (i32)((u16)(~(u16)(safe_div_ui((u16)51172u, ps->m1)))));
}

i32 f1(u16 p0, i8 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)((*q0)) + (u32)((i16)32767)));
  i32 l1 = (i32)((i16)((i16)((u8)((u8)4u)) >> 5));
  if ((u32)(safe_mul_si((i16)10428, g6)))
  {
    switch ((u8)((u8)(f0())) & 7)
    {
    case 0:
      l0 = (u16)(l1 ? a0[3] : safe_div_ui((u16)((i16)(-32767 - 1) ? p0 : l0), safe_sub_ui(s1.m1, s1.m1)));
      break;
    case 3:
      switch ((u8)(safe_shl_ul(safe_add_ul((*q0), (u32)268435456ul), (u8)((u16)((i8)l1) <= (u16)((u16)0u)))) & 7)
      {
      case 6:
      default:
        p2 &= (i32)((i32)1l);
        break;
      }
      break;
    case 4:
      break;
    case 5:
      break;
    case 6:
      if (p0)
      {
        l0 = (u16)((i16)((i16)((u8)((u32)(safe_sub_ul(a1[1], (*q1))) <= (u32)(safe_mul_si(g1, g6)))) | (i16)(safe_shr_si((i16)p2, (u8)(s1.arr[2] ? s0.arr[(u8)((u32)(i1 && (i16)(-32767 - 1))) & 3] : (u8)a1[1])))));
        l1 = (i32)((u32)((u32)((u16)((u16)(safe_shl_si(s1.m0, (u8)i1)) & (u16)((u16)((u8)0u && (u32)4294967295ul))))) >= (u32)(safe_mul_uc((u8)((u32)((u32)(g5) * (u32)((u16)p1))), (u8)(s0.arr[(u8)((u8)((u16)((u16)((u16)((u16)0u)) >> 9))) & 3] && (i32)16l))));
        p0++;
      }
      break;
    }
  }
  else
  {
    p0++;
  }
  l0 = (u16)((u16)((u16)((u16)((u16)(f0()))) << 5));
  return (i32)((u32)(-(u32)(safe_shr_ul((u32)(ps->m1 ? (u32)s0.m1 : (u32)4294967295ul), (u8)((i16)(g4) <= (i16)(ps->m0))))));
}

u32 f2(i16 p0, u32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_neg_sl(g7);
  u16 l1 = (u16)(f1((u16)((u16)35323u), (i8)((i16)((i16)((u8)s1.m2) ^ (i16)((i16)i1))), g7));
  i8 la[4] = {(i8)(-128), (i8)1, (i8)2, (i8)2};
  p2 = (i8)((u16)(~(u16)((u16)((u16)((i8)((i16)(~(i16)((u8)2u)))) != (u16)((u16)((i8)ps->m1 || la[1]))))));
  switch ((u8)((i32)((i16)((i8)8) >= (i16)((i8)(g6 ? (i8)(-128) : (i8)a1[(u8)(safe_shl_ui((u16)a0[7], ps->arr[0])) & 7])))) & 7)
  {
  case 1:
    l1 &= (u16)(safe_add_ui(safe_neg_ui(s0.m1), (u16)(s0.m2 ? (u16)g1 : ps->m1)));
    break;
  }
  l1 = safe_mod_ui((u16)(f0()), (u16)p1);
  switch ((u8)((i16)((u32)((u32)((i16)((i16)(ps->m0) != (i16)((u8)0u))) - (u32)(safe_div_ul((u32)s1.arr[2], (u32)0ul))))) & 7)
  {
  case 0:
    p0 = safe_shl_si((i16)((u32)((u32)(f1(safe_mod_ui((u16)0u, l1), la[1], (i32)(g3 ? (i32)2147483647l : g7)))) > (u32)(g4)), s1.arr[(u8)(safe_mul_sl((i32)s0.m0, (i32)2048l)) & 3]);
    p1 = (u32)(l0 ? (u32)((u16)((u16)((i16)(i0)) + (u16)((u16)((u16)((u16)((u16)(l1)) << 12))))) : (u32)((u16)((u16)((i16)((i16)((i16)((u8)((u8)s1.arr[2])) >> 4))) + (u16)((u16)s1.m2))));
    break;
  case 7:
    p2 = p2;
    p1++;
    break;
  }
  p2 = (i8)((i16)((i16)(g3) & (i16)(safe_sub_uc((u8)(g7 && (u32)1ul), (u8)(f1((u16)s1.m1, (i8)(g4), safe_shr_sl((i32)0l, i1)))))));
  la[(u8)((i32)((u32)(p0) == (u32)(g2))) & 3] = (i8)((u16)((u16)(safe_mod_si((i16)(s1.m0 ? (i16)g6 : p0), (i16)(a0[(u8)((u8)((u32)((u32)((u32)((u32)3645162267ul)) << 0))) & 7]))) - (u16)(safe_add_ui((u16)((i32)((i32)((u8)211u) ^ (i32)(l0))), (u16)65535u))));
  return (u32)(safe_mul_uc((u8)((i32)(~(i32)(g7))), (u8)((u16)((u16)((u16)(l1)) << 15))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (*q0);
  u32 l1 = (u32)((u32)((u32)g7) < (u32)(ps->m1));
  f0();
  f1((u16)(f1((u16)((u32)(~(u32)((u32)2ul))), (i8)((i32)0l), g7)), (i8)((u16)((u16)(s0.m1) + (u16)((i16)(-32767 - 1)))), (i32)((u32)((u32)(g0) ^ (u32)(a1[7]))));
  f2((i16)((u8)1u), safe_sub_ul(g2, (u32)4294967295ul), (i8)((i16)g5 ? s1.m2 : (i8)l1));
  l0 = (u32)(f2(safe_sub_si((i16)i0, g6), (u32)(f0()), (i8)((*q0) && (u8)g6)));
  s0.arr[(u8)(safe_mod_uc((u8)204u, ps->arr[2])) & 3] = (u8)(s0.arr[(u8)(safe_neg_sl((i32)268435456l)) & 3] ? (u8)((i8)(!((i16)1024)) ? (u8)((i16)(~(i16)((u8)i0))) : (u8)g3) : safe_mul_uc(safe_neg_uc((u8)s0.arr[(u8)((u8)((u32)(-(u32)(l0)))) & 3]), (u8)((i32)1102003169l && (u16)17561u)));
  l1 = (u32)(f2((i16)g5, (u32)(g3 ? (*q2) : (u32)3763847180ul), safe_mod_sc(s1.m2, (i8)(-128))));
  ps->m1 = (u16)695u;
  s1.m1 <<= 12;
  l0 = (u32)((u16)((u16)((u16)(safe_shl_ui(safe_div_ui((u16)4u, (u16)64u), (u8)(f0())))) << 15));
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
  checksum = checksum * (u32)31 + (u32)g7;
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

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
  u32 m2;
  i16 m3;
  i8 arr[4];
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

u8 g0 = (u8)217u;
i16 g1 = (i16)(-32767 - 1);
u8 g2 = (u8)187u;
u8 g3 = (u8)0u;
i16 g4 = (i16)(-32767 - 1);
u16 g5 = (u16)65535u;
i16 g6 = (i16)10237;
i32 g7 = (i32)16l;
u16 g8 = (u16)32u;
i8 g9 = (i8)2;
i32 a0[8] = {(i32)2147483647l, (i32)(-1l), (i32)(-2l), (i32)(-1706466061l), (i32)2l, (i32)1444036600l, (i32)(-328515907l), (i32)1735530195l};
u32 a1[8] = {(u32)1019957993ul, (u32)2ul, (u32)0ul, (u32)4284691395ul, (u32)788985222ul, (u32)2048ul, (u32)0ul, (u32)0ul};
struct S s0 = {(i8)127, (i8)(-77), (u32)1ul, (i16)(-2), {(i8)2, (i8)0, (i8)0, (i8)8}};
struct S s1 = {(i8)(-37), (i8)8, (u32)0ul, (i16)(-2), {(i8)2, (i8)98, (i8)16, (i8)127}};
struct S *ps = &s1;
u8 *q0 = &g0;
i8 *q1 = &s1.m1;
i8 *q2 = &s0.arr[3];
u32 checksum;

i16 f0(void);
u8 f1(i16 p0, i32 p1);
void f2(u16 p0, u8 p1);
i8 f3(u8 p0, i16 p1);
void run(void);

i16 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)s0.m3;
  if ((i8)(-128))
  {
    l0++;
    l0--;
  }
  else
  {
    i0 = 1;
    while (i0 != 0)
    {
      l0++;
      i0--;
    }
    l0 %= (u16)((u8)((u8)s0.m2) % 63 + 1);
  }
  l0 /= (u16)((u8)((u8)((u32)((u32)((u32)((u32)((i8)(-35) && a0[(u8)(safe_div_si((i16)(-25244), (i16)g3)) & 7]))) << 7))) % 63 + 1);
  l0 = l0;
  l0 *= (u16)((u16)((i16)((i16)(ps->m1) & (i16)((i8)4))));
  l0 &= (u16)(safe_mod_ui((u16)((i32)((i32)(a0[6]) & (i32)(s1.arr[(u8)((i16)((u32)((u32)((u32)3ul) + (u32)(s0.m1)))) & 3]))), (u16)((i32)((i32)2147483647l) < (i32)((u8)g4))));
  for (i0 = 0; i0 < 3; i0++)
  {
    if (safe_neg_sl((i32)(-2147483647l - 1l)))
    {
      l0 = (u16)((u32)((i16)(safe_shl_sc(ps->m1, (*q0))) < (i16)((i16)g2)) ? (u16)((u32)((u32)((i16)(l0)) - (u32)((u32)((u32)((u32)((u16)s0.m2) | (u32)(s0.m2)))))) : (u16)((u32)(*q0)));
      l0 = safe_add_ui((u16)((i16)((i16)((u8)((u8)((i16)((i16)((u8)((u8)s0.m2)) >> 2)))) << 1)), safe_shr_ui((u16)3045u, (u8)((u16)((u16)((i8)(-95)) & (u16)((u16)s1.arr[0])))));
    }
    else
    {
      l0 = (u16)((i16)((u8)(s0.m2 ? g2 : (u8)(*q2)) || (u16)1u) ? (u16)((u32)(safe_sub_ul(s0.m2, a1[7])) < (u32)(s0.m3)) : (u16)((u16)(safe_mul_sc(s0.m0, (i8)0)) < (u16)(safe_mul_ui((u16)s1.m3, (u16)g1))));
      switch ((u8)(safe_neg_sc(g9)) & 7)
      {
      case 5:
        l0 = (u16)((u32)((i8)i0) != (u32)((u32)(safe_shl_sc(ps->arr[(u8)(safe_shr_ul(ps->m2, (u8)255u)) & 3], (u8)s0.arr[(u8)((i8)((u32)((u32)((u32)(s1.m2)) >> 18))) & 3]) ? (u32)ps->m2 : safe_shl_ul(s1.m2, (u8)s1.arr[(u8)((i8)124) & 3]))));
        l0 <<= 15;
        break;
      case 6:
        l0 = (u16)((i16)((i16)((u8)((u8)4u)) << 7));
      default:
        l0 = safe_mul_ui((u16)5631u, safe_sub_ui((u16)(s0.m2), g8));
        break;
      }
      l0 |= (u16)(safe_shr_ui((u16)(s1.m0 ? g8 : (u16)60430u), (u8)(g6)));
    }
  }
  return (i16)(!((u32)(a0[2] ? (u32)(g1) : (u32)1685290583ul)));
}

u8 f1(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)1875538923ul;
  u32 l1 = (u32)((i32)(~(i32)((i32)g4)));
  u8 la[4] = {(u8)101u, (u8)4u, (u8)3u, (u8)255u};
  l0 ^= (u32)(safe_mod_ul((u32)((u32)((u32)((u32)((u32)4264526242ul)) << 21)), (u32)((u16)(~(u16)(g5)))));
  l1 /= (u32)((u8)(safe_sub_uc((u8)s0.m1, (u8)(a1[(u8)(a0[2]) & 7] ? (u8)ps->arr[(u8)((i32)(-2147483647l - 1l)) & 3] : i0))) % 63 + 1);
  if ((u16)((i16)((u16)g5 || (i8)g6) ? (u16)((i32)(~(i32)(p1))) : (u16)(ps->m3 ? (u16)s1.m2 : (u16)0u)))
  {
    l1 = (u32)((u32)((u32)(ps->m2) ^ (u32)((i32)((i32)(ps->m1 || (u32)g7)))));
    la[1] /= (u8)((u8)(safe_shl_uc(safe_add_uc(la[(u8)((i16)(-10783)) & 3], (u8)64u), la[2])) % 63 + 1);
  }
  p1 = (i32)1098521389l;
  p0 %= (i16)((u8)(g3) % 63 + 1);
  for (i0 = 0; i0 < 2; i0++)
  {
    for (i1 = 0; i1 < 3; i1++)
    {
      p1 ^= (i32)(p1);
      l1 = l0;
      la[(u8)((i8)((i16)((i16)(s1.m0) & (i16)(ps->m0)))) & 3]--;
    }
  }
  return (u8)((u16)((u16)((u16)((u16)((i8)((i32)g2 ? (i8)127 : ps->arr[(u8)((i32)((u32)((u32)ps->m1) <= (u32)(g2))) & 3])) + (u16)(safe_sub_ui(g8, (u16)2u))))) == (u16)((u16)((u32)((u32)((u16)((i16)((i16)((i8)18) + (i16)((u8)1u)))) | (u32)(safe_div_ul((u32)0ul, s1.m2))))));
}

void f2(u16 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_sub_uc(i0, (u8)g1);
  i8 l1 = (i8)((u32)g7 ? (*q2) : (*q1));
  i32 l2 = (i32)((u32)((u32)((u32)s1.arr[2]) & (u32)(g3)));
  u16 la[4] = {(u16)36852u, (u16)0u, (u16)23224u, (u16)4u};
  g5 = (u16)((u16)((u16)((u16)((u16)((i16)(~(i16)((i8)(a1[(u8)((u8)((u32)(-(u32)((u32)8ul)))) & 7] || (u8)s1.arr[(u8)((i16)((u32)(s1.m0) <= (u32)((u32)(*q2)))) & 3])))))) << 8));
  i0 = 2;
  while (i0 != 0)
  {
    l1 = (i8)(f0());
    g1 = (i16)((i16)((i16)((u8)3u) & (i16)(g6)));
    i0--;
  }
  l1 = (i8)(f1((i16)((i32)((i32)((i8)8) ^ (i32)(a0[(u8)((u16)((u32)(-(u32)((u32)962198396ul)))) & 7]))), a0[1]));
}

i8 f3(u8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u8)183u);
  i32 l1 = (i32)g6;
  p1 = (i16)((u32)((i16)(!(ps->m2))) <= (u32)(safe_shr_ul((u32)(f1((i16)((i8)(-128) ? (i16)(-20207) : (i16)a0[(u8)((i32)173173895l) & 7]), safe_shr_sl((i32)(-2147483647l - 1l), (u8)g4))), (u8)((u16)(g6) == (u16)((u16)g5)))));
  switch ((u8)(safe_div_ul(safe_sub_ul(ps->m2, (u32)2696610321ul), (u32)590246410ul)) & 7)
  {
  case 2:
    p0 = (u8)(f0());
    break;
  case 5:
    break;
  case 6:
    break;
  }
  return (i8)((u32)((u32)((u32)((u32)(g8 ? (u32)((u32)((u32)((u8)219u) * (u32)(a1[(u8)((i32)(g8)) & 7]))) : (u32)(s0.m1 ? (u32)g3 : ps->m2)))) << 23));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_add_ul(s0.m2, s0.m2);
  i16 l1 = (i16)(!(ps->m2));
  f0();
  f1((i16)(ps->m3 ? (i16)32767 : s1.m3), (i32)(-2147483647l - 1l));
  f2(safe_shl_ui(g8, (*q0)), (u8)((u16)(-(u16)((u16)ps->m2))));
  f3((u8)((i32)((u16)l0) == (i32)(g7)), (i16)((u32)((u32)((i16)s1.arr[2]) | (u32)(s1.m2))));
  for (i0 = 0; i0 < 4; i0++)
  {
    a1[(u8)((u32)((i16)0 || g5)) & 7] >>= 27;
    s1.m3 &= (i16)((i16)(f1(ps->m3, (i32)(f1(safe_sub_si((i16)a1[0], ps->m3), (i32)(f0()))))));
  }
  for (i0 = 0; i0 < 2; i0++)
  {
    g6 = safe_add_si((i16)(s0.m0), (i16)((u32)((i32)(a0[6]) != (i32)(i1)) ? g6 : safe_add_si(g6, l1)));
    f2((u16)((u32)((u32)((u32)(ps->m2)) >> 19)), (u8)((i32)((i32)(g6) ^ (i32)(g7))));
  }
  l1 &= (i16)((i16)(f1((i16)(f3(safe_shl_uc((u8)122u, g2), (i16)(f1((i16)((u32)(~(u32)((u32)s0.m0))), safe_sub_sl((i32)2147483647l, g7))))), safe_shr_sl(a0[0], g3))));
  s0.m1 = (i8)(ps->m3 && (u8)(safe_add_sc((i8)64, ps->m0) && safe_shr_sc(s0.m0, (u8)4u)));
  for (i0 = 0; i0 < 1; i0++)
  {
    f3((u8)(f1((i16)((i16)((u8)41u) == (i16)(g6)), (i32)((u32)(-(u32)((u32)256ul))))), (i16)((u16)((u16)(g8) | (u16)(g0))));
    *ps = s1;
  }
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

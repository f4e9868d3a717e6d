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
  i8 m1;
  i16 m2;
  i8 m3;
  u32 arr[4];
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

i16 g0 = (i16)(-32767 - 1);
i16 g1 = (i16)(-32767 - 1);
u32 g2 = (u32)2040996542ul;
u32 g3 = (u32)3460946044ul;
i8 g4 = (i8)(-128);
u32 a0[8] = {(u32)3300018854ul, (u32)1ul, (u32)4075069763ul, (u32)4170818223ul, (u32)2ul, (u32)0ul, (u32)0ul, (u32)0ul};
u32 a1[8] = {(u32)4294967295ul, (u32)4294967295ul, (u32)858305878ul, (u32)2540028732ul, (u32)1229744730ul, (u32)0ul, (u32)2097152ul, (u32)4294967295ul};
struct S s0 = {(u16)3u, (i8)(-60), (i16)32767, (i8)40, {(u32)0ul, (u32)4294967295ul, (u32)524288ul, (u32)4294967295ul}};
struct S s1 = {(u16)41668u, (i8)127, (i16)(-32767 - 1), (i8)(-16), {(u32)2ul, (u32)0ul, (u32)3060342807ul, (u32)1048576ul}};
struct S *ps = &s1;
i16 *q1 = &g1;
u32 checksum;

u32 f0(i8 p0, i16 p1);
u16 f1(void);
u32 f2(u16 p0, i16 p1, u16 p2);
u32 f3(u32 p0, u8 p1, i8 p2);
i32 f4(i16 p0, u32 p1);
void run(void);

u32 f0(i8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)(-(i16)(s0.m1)));
  i8 l1 = safe_mod_sc(s1.m1, (i8)(-39));
  u16 l2 = (u16)(s0.m2);
  l2++;
  p1 |= (i16)((i16)(-25517));
  if (safe_mul_ul(safe_add_ul((u32)0ul, a0[(u8)((u8)((i32)((i32)((i32)l0) | (i32)(l1)))) & 7]), safe_shl_ul((u32)2282408603ul, (u8)73u)))
  {
    l2 /= (u16)((u8)((u8)((i16)((i16)((u32)((u32)(s0.arr[(u8)(safe_neg_sc(s1.m3)) & 3]) + (u32)((u32)3234295258ul)))) != (i16)((u8)((i16)(~(i16)(s0.m1)))))) % 63 + 1);
  }
  else
  {
    l0 = s0.m3;
    if ((u32)((u32)((u32)((u32)(safe_add_ul(g3, (u32)l1))) >> 10)))
    {
      l1++;
      l1++;
    }
    else
    {
      l0 = (i8)((i32)((u16)((u16)((i16)11999) | (u16)(s1.m0))));
      p1 &= (i16)(safe_mod_si(p1, safe_mul_si((i16)32767, (*q1))));
    }
  }
  l1--;
  p0 = l1;
  l2 = (u16)((i16)(~(i16)((i16)11903)));
  return g2;
}

u16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)2u ? (u16)a1[(u8)((i16)((u32)((u32)g2) == (u32)((i16)s1.arr[1]))) & 7] : ps->m0);
  i16 l1 = (i16)(f0((i8)(f0((i8)((i32)((i32)2147483647l) < (i32)((i32)s0.m3)), (i16)((u16)((u16)((u16)((u16)8087u)) >> 3)))), safe_add_si(s0.m2, (i16)s0.m0)));
  u32 l2 = safe_sub_ul((u32)ps->m0, s0.arr[(u8)(safe_div_uc((u8)s1.m3, (u8)246u)) & 3]);
  l1 = (i16)(f0((i8)((u16)((u16)(g0) * (u16)(s1.m0))), (i16)((i16)((i16)((u8)103u) & (i16)((i8)(-52))))));
  ps->m3 = (i8)((i32)((i32)((u16)((u16)((i8)((u32)((u32)((u32)556536383ul) * (u32)(g0)))) & (u16)(safe_mul_ui(ps->m0, s1.m0))))) != (i32)((u16)(f0(safe_add_sc(s0.m1, g4), (i16)((u32)4ul ? (i16)s1.m2 : (i16)2365)))));
  for (i0 = 0; i0 < 1; i0++)
  {
    l1 = (i16)(f0(safe_div_sc(s1.m3, s1.m3), (i16)(s0.m2 ? (i16)2 : ps->m2)));
    for (i1 = 0; i1 < 1; i1++)
    {
      f0((i8)ps->m2, (i16)(s0.arr[2]));
      l2 = (u32)(f0(safe_shr_sc((i8)ps->m0, i1), (i16)((i32)(-2147483647l - 1l) ? (i16)16548 : g0)));
    }
    s1.m2 = (i16)s0.m1;
  }
  s1.m0 = safe_add_ui(safe_mul_ui((u16)((u32)(a1[2]) >= (u32)(ps->m3)), safe_neg_ui(s1.m0)), (u16)((u32)((u32)(safe_mod_si((i16)256, (i16)(-1))) ^ (u32)(s1.arr[2]))));
  ps->arr[2]++;
  return (u16)((u32)((u32)((i16)(safe_shr_si((i16)g0, (u8)g2) && (u32)2ul)) & (u32)((u32)((i32)((i32)((i32)((i32)(~(i32)((i32)1167202643l)))) & (i32)((i16)((i32)s1.m0)))))));
}

u32 f2(u16 p0, i16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_mul_si((i16)p0, (i16)p2);
  p2 = (u16)(f0((i8)((u32)((u32)((u32)((u32)l0)) >> 5)), safe_shl_si((i16)(-20452), i1)));
  p2 = (u16)((u16)((u16)p2) != (u16)(safe_shl_ui((u16)((i32)(-2147483647l - 1l) ? (u16)l0 : s1.m0), (u8)s1.m2)));
  p2 = safe_add_ui(safe_shr_ui((u16)65535u, safe_mod_uc((u8)2u, i0)), (u16)((u32)((u32)((u32)((u32)(f0((i8)((u32)((u32)((u32)(s0.arr[2])) << 2)), safe_shr_si((i16)g4, (u8)s1.m1))))) >> 26)));
  p0 = safe_shl_ui((u16)(f0((i8)(f0((i8)((i16)(-(i16)((u8)104u))), safe_shl_si(ps->m2, (u8)g0))), g1)), (u8)((u16)((u16)(safe_sub_ui((u16)7753u, p0)) & (u16)((i16)((i16)((i16)(s1.m3) | (i16)(s0.m2)))))));
  for (i0 = 0; i0 < 4; i0++)
  {
    l0 /= (i16)((u8)((u8)((u16)((u16)(s0.m0) | (u16)((i16)((u8)113u))))) % 63 + 1);
  }
  return safe_div_ul((u32)((i8)((u16)(~(u16)(s1.m0))) ? ps->arr[(u8)((u8)(!(a0[3]))) & 3] : (u32)65536ul), safe_neg_ul((u32)268435456ul));
}

u32 f3(u32 p0, u8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)((u16)((u16)2u) | (u16)((i16)32767)));
  p0 = (u32)(f1());
  i0 = 3;
  while (i0 != 0)
  {
    *ps = s1;
    i1 = 2;
    while (i1 != 0)
    {
      ps->m0--;
      g4 = safe_mul_sc((i8)46, (i8)((u32)(~(u32)((u32)((u32)((u32)1ul) == (u32)(s1.m3))))));
      s1.m0 = ps->m0;
      i1--;
    }
    s0.m0++;
    i0--;
  }
  if (safe_mul_ui(s1.m0, safe_shl_ui((u16)15195u, i1)))
  {
    q1 = &g1;
  }
  else
  {
    s1.m3++;
  }
  p0 = (u32)(f0(safe_shr_sc((i8)53, p1), safe_mod_si((i16)8192, (i16)l0)));
  l0 = (i8)(f2((u16)(f0((i8)((u32)745131664ul), (i16)(p2 || s0.m1))), s1.m2, (u16)((u16)(~(u16)((u16)60025u)))));
  l0 |= (i8)((i8)((u32)((u32)((u32)(!((i16)2))) ^ (u32)((u16)(i1 || (i32)i1)))));
  return ps->arr[(u8)((i8)((i32)(~(i32)((i32)262144l)))) & 3];
}

i32 f4(i16 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_sub_ul(p1, (u32)4294967295ul);
  i32 l1 = (i32)(ps->m0 ? (i32)262144l : (i32)i1);
  i8 la[4] = {(i8)(-128), (i8)8, (i8)(-55), (i8)127};
  s1.m2 /= (i16)((u8)(safe_div_uc(safe_shl_uc((u8)g4, (u8)g3), (u8)(s0.arr[(u8)((i32)((u16)(~(u16)(s1.m0)))) & 3]))) % 63 + 1);
  (*q1) = (i16)((u8)((i16)((i16)((u16)12380u ? (i16)(-32767 - 1) : (i16)(-6277))) <= (i16)((i8)(i1 && (i8)32))));
  la[(u8)(safe_div_si(ps->m2, (i16)p0)) & 3] = (i8)(f0((i8)((u16)((u16)p1) == (u16)(p0)), (i16)(-23648)));
  ps->m0 = (u16)((i16)(-(i16)((i8)((i16)((i16)((i16)((u32)(s1.arr[1]) <= (u32)((u32)3281253580ul))) ^ (i16)(safe_add_sc((i8)127, (i8)g1)))))));
  return (i32)1l;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(f0((i8)(f0((i8)(f0((i8)((u16)(i1) < (u16)((u16)0u)), safe_div_si((i16)(-32767 - 1), g1))), (i16)4096)), (i16)((u16)(-(u16)((u16)65535u)))));
  i32 l1 = (i32)((u32)((i16)10967) >= (u32)((u32)l0));
  i32 l2 = (i32)(-2147483647l - 1l);
  f0((i8)((u16)((u16)((i16)i0) + (u16)(s1.m0))), safe_shl_si((*q1), i1));
  f1();
  f2((u16)((u16)((u16)(s0.m0) ^ (u16)(i0))), s1.m2, (u16)((u16)(~(u16)(ps->m0))));
  f3((u32)((i16)((i16)((i8)ps->m1) - (i16)(s1.m1))), (u8)((u32)((u32)((u32)((u32)g1)) << 7)), safe_mod_sc((i8)s0.m1, l0));
  f4(safe_mul_si(g0, s0.m2), (u32)((i16)((i16)((u8)(i1)) >> 7)));
  s1.m1 &= (i8)(safe_div_sc(safe_add_sc(s1.m1, (i8)(-42)), (i8)((i16)((i16)(g0) | (i16)(g4)))));
  a0[(u8)(safe_div_si((i16)s0.m2, (i16)32767)) & 7]--;
  a0[(u8)(l1) & 7] = (u32)((u16)(~(u16)(s1.m0)));
  s0.m0--;
  i0 = 4;
  while (i0 != 0)
  {
    if (safe_div_uc((u8)((i32)((i32)((i32)s0.m3) | (i32)(g4))), safe_mul_uc(i1, i1)))
    {
      q1 = &s1.m2;
      s1.m2 |= (i16)(safe_sub_si((i16)((i32)((i32)(s1.m0) | (i32)(l2))), (i16)((u32)((u32)((u32)(s1.arr[(u8)((i8)((i16)(-(i16)(s0.m1)))) & 3])) << 23))));
      ps->m2 |= (i16)((i16)((u32)8192ul));
    }
    a0[7] -= (u32)((u32)4294967295ul);
    s1.m0 = s0.m0;
    i0--;
  }
  a0[2]--;
  l0 = (i8)(f2((u16)((u16)((u16)((u16)((u16)0u)) >> 14)), (i16)g0, (u16)(l2)));
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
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

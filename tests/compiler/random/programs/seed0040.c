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
  i16 m1;
  i16 m2;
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

i16 g0 = (i16)(-32767 - 1);
i16 g1 = (i16)1;
i32 g2 = (i32)2l;
u32 g3 = (u32)0ul;
i16 g4 = (i16)(-32767 - 1);
i32 g5 = (i32)580074117l;
i32 g6 = (i32)8388608l;
u32 g7 = (u32)1ul;
i16 g8 = (i16)8;
u32 g9 = (u32)0ul;
u8 a0[8] = {(u8)255u, (u8)0u, (u8)5u, (u8)64u, (u8)127u, (u8)226u, (u8)177u, (u8)103u};
i16 a1[8] = {(i16)(-4797), (i16)(-28783), (i16)(-32767 - 1), (i16)32767, (i16)(-32767 - 1), (i16)1, (i16)(-32767 - 1), (i16)4096};
struct S s0 = {(u32)0ul, (i16)32767, (i16)(-32767 - 1), {(i16)(-32767 - 1), (i16)32767, (i16)10769, (i16)(-32767 - 1)}};
struct S s1 = {(u32)3823207960ul, (i16)(-32767 - 1), (i16)0, {(i16)32767, (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-15183)}};
struct S *ps = &s1;
i32 *q1 = &g5;
u8 *q2 = &a0[0];
u32 checksum;

i32 f0(void);
i16 f1(void);
i32 f2(void);
i32 f3(i32 p0, i8 p1, u16 p2);
u8 f4(i32 p0, u8 p1);
void run(void);

i32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i8)s0.m2);
  i16 l1 = (i16)((u16)((u16)((u16)((u16)s1.arr[(u8)((i8)87) & 3])) >> 3));
  u16 l2 = safe_mul_ui((u16)11405u, (u16)5703u);
  l2 = (u16)1u;
  l2 |= (u16)((u16)((u32)((u32)0ul) >= (u32)((i8)((i8)i0 && (u16)g2))));
  switch ((u8)(g2) & 7)
  {
  case 0:
    l1 = (i16)((i16)((u32)((u32)((i8)(-1))) == (u32)((i16)((u32)((u16)62044u) != (u32)((u32)ps->m0)))) && safe_shr_si((i16)((u8)g3 || (u32)2508843773ul), safe_shl_uc(i0, a0[(u8)((i8)g3) & 7])));
    if (safe_add_si((i16)((i16)(~(i16)((i8)127))), safe_mul_si(g1, s1.m2)))
    {
      l2 *= (u16)((u16)((u32)((i32)((i32)((i32)s1.m0) ^ (i32)(a0[(u8)((i16)((i32)2147483647l ? s1.arr[0] : (i16)g1)) & 7])))));
      l0 = (u32)((i16)((i16)(safe_sub_sc((i8)((u16)0u), (i8)((i32)s0.m0 ? (i8)g3 : (i8)g2))) * (i16)(safe_shl_uc((u8)((i16)(-(i16)(i1))), (u8)((u16)((u16)0u) == (u16)(g0))))));
      l2 = safe_div_ui(safe_shl_ui((u16)((u16)(-(u16)((u16)ps->m2))), (u8)((i16)s1.m0 && i1)), safe_shl_ui((u16)256u, (u8)((u16)(*q2) && s0.m1)));
    }
    else
    {
      i0 = 4;
      while (i0 != 0)
      {
        l0 += (u32)((u32)4294967295ul);
        l0 /= (u32)((u8)((u8)((i16)((i16)((u8)((u8)((i16)(i0) <= (i16)((i8)g4)))) >> 4))) % 63 + 1);
        l2 <<= 4;
        i0--;
      }
      l0 |= (u32)((u32)((i16)((u8)(i0)) < (i16)((u8)(s1.m0 || ps->m0))));
    }
    break;
  case 3:
    l1 |= (i16)(safe_div_si((i16)((i16)(~(i16)((u8)0u))), (i16)ps->m2));
    l1 = (i16)((i8)((u16)((u16)((u16)(l2)) >> 1)));
    break;
  case 5:
    break;
  case 6:
  case 7:
  default:
    i0 = 2;
    while (i0 != 0)
    {
      l2 ^= (u16)(safe_add_ui((u16)((i8)s1.m0), (u16)39407u));
      if ((i8)ps->m1)
      {
        l2 = (u16)((i16)(ps->arr[(u8)(safe_mod_ui((u16)(*q1), (u16)65535u)) & 3]) == (i16)((i8)(g6 && (i8)((u32)(-(u32)((u32)19621447ul))))));
        l0++;
      }
      else
      {
        l2 *= (u16)((u16)((i16)((u32)(ps->m0) >= (u32)((i8)l0)) ? safe_sub_ui((u16)1u, (u16)g1) : (u16)s0.m0));
      }
      i0--;
    }
    break;
  }
  return (i32)((u32)((i8)ps->m0 || (i8)s1.m2));
}

i16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)s0.m1;
  i16 l1 = safe_shr_si((i16)31476, (u8)3u);
  u32 la[4] = {(u32)0ul, (u32)3ul, (u32)1ul, (u32)573111000ul};
  l1 |= (i16)((i16)((i32)((i16)((i16)((u8)(i0)) >> 5))));
  l1 /= (i16)((u8)((*q2)) % 63 + 1);
  l0--;
  la[3] %= (u32)((u8)((u8)((u16)((u16)(la[(u8)((i8)((i32)(~(i32)(g2)))) & 3] ? (u16)37574u : (u16)i0)) >= (u16)(safe_shr_sc((i8)(-2), (*q2))))) % 63 + 1);
  return (i16)((i16)((i16)(safe_add_sc(safe_mul_sc((i8)(-13), (i8)1), safe_shr_sc((i8)s1.arr[(u8)(safe_div_uc((u8)249u, (*q2))) & 3], (u8)la[(u8)((i16)((i32)(-2147483647l - 1l) ? (i16)22605 : ps->m1)) & 3]))) & (i16)(i0)));
}

i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u8)g1 ? i0 : (u8)g3);
  u8 l1 = safe_add_uc(i1, i1);
  i32 l2 = (i32)((i32)((i32)((i32)g4) & (i32)((i16)32767)));
  if ((u8)g0)
  {
    l0 >>= 4;
    l0++;
    l2 = (i32)((u32)((u32)((u16)33040u) + (u32)((u32)((u32)((i32)(-1l) && s0.m0)))));
  }
  else
  {
    l1 = safe_mul_uc((u8)((u16)(*q2) || (u8)((u16)((u8)186u) > (u16)((u16)g8))), (u8)((i16)((i16)((u8)((u8)((*q1)))) >> 6)));
    l0 = (u8)((u32)(-(u32)((u32)s1.m2)));
  }
  l1 = (u8)((u16)(-(u16)((u16)((i8)((u16)a1[(u8)(g6) & 7] ? (i8)ps->m1 : (i8)s0.arr[(u8)((u16)g1) & 3])))));
  l0 = (u8)(f0());
  return (i32)((i8)((u16)((u16)((u16)(safe_shr_ui((u16)s1.m0, i0))) << 3)) ? (i32)((u16)(-(u16)((u16)((i16)g5)))) : (*q1));
}

i32 f3(i32 p0, i8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = p2;
  q1 = &g2;
  g2 /= (i32)((u8)((u8)((i16)32767)) % 63 + 1);
  a0[3] /= (u8)((u8)((u8)(safe_sub_ul(s1.m0, (u32)s1.m1) ? a0[(u8)((i16)(p1)) & 7] : (u8)((u16)((u16)((u16)((u16)4u)) >> 0)))) % 63 + 1);
  s1.arr[(u8)((u32)((u16)(s1.m2) <= (u16)(l0))) & 3] = (i16)((i16)((i8)2) >= (i16)(safe_neg_uc(safe_add_uc(i1, (u8)4u))));
  g9 += (u32)((u32)((i16)((i16)((u8)(safe_mod_uc((u8)0u, (u8)s1.m2))) << 1)));
  return (i32)((u16)((u32)(f1()) || (i32)((i32)(g6) < (i32)(l0))) ? safe_shl_sl((i32)((i16)((i16)(p1) ^ (i16)(i0))), (u8)((i16)1)) : p0);
}

u8 f4(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_sub_sl(g6, (i32)(-2147483647l - 1l));
  u16 la[4] = {(u16)1511u, (u16)2048u, (u16)0u, (u16)48417u};
  p1 = (u8)((i16)((i16)(safe_add_sc((i8)((i16)((i16)((i8)s0.arr[1]) | (i16)(g0))), (i8)((u16)((u16)(la[(u8)(safe_add_ui(la[2], la[3])) & 3]) + (u16)(la[1]))))) | (i16)((i16)(f0()))));
  la[(u8)((u16)(f1())) & 3] = safe_mod_ui((u16)((i32)(g5) != (i32)(safe_div_ui((u16)l0, (u16)8u))), (u16)694u);
  if ((u16)65535u)
  {
    p1 += (u8)(i0);
    p0 = safe_shl_sl((i32)((i32)((i32)((u32)(-(u32)(s0.m0)))) >= (i32)(safe_mul_ui((u16)65535u, (u16)s0.m2))), (u8)(f0()));
  }
  else
  {
    p1 = (u8)(f0());
    l0 = (i32)la[(u8)(g3) & 3];
    p0 = (i32)((i32)((i32)((i32)1l) | (i32)((u16)((u16)(~(u16)((u16)((u16)((u16)((u16)((u16)0u)) << 4))))))));
  }
  switch ((u8)(safe_div_uc((u8)(i1 || (u8)a1[(u8)(safe_add_si(s0.arr[0], ps->m2)) & 7]), (u8)p0)) & 7)
  {
  case 4:
    break;
  case 7:
    break;
  }
  return (u8)((i16)((i16)((u8)((u8)((u32)((u32)((u32)((i16)((i16)(p1) ^ (i16)((i16)(-32767 - 1))))) - (u32)(g2))))) << 5));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_mod_sl((i32)0l, g5);
  i32 la[4] = {(i32)(-1246898708l), (i32)2l, (i32)33554432l, (i32)(-1l)};
  f0();
  f1();
  f2();
  f3((i32)((u16)(~(u16)((u16)(*q2)))), (i8)((i8)127 || g3), (u16)((i16)(i1) != (i16)(i0)));
  f4((i32)((i32)(~(i32)((i32)i1))), (*q2));
  ps->m0 = s0.m0;
  s1.m1 = (i16)((u32)((u32)(safe_add_ul((u32)((u16)((u16)((u16)((u16)4096u)) << 11)), (u32)((i16)((i8)s0.m1) == (i16)((i16)(-32767 - 1))))) + (u32)((u8)(safe_div_sl((i32)1l, (i32)766213184l)))));
  s0.arr[(u8)(safe_mod_si(g4, s1.m2)) & 3] |= (i16)(safe_shl_si(safe_shl_si((i16)(-27437), i0), (u8)((u16)((u16)((u16)ps->m0) * (u16)((u16)s1.arr[(u8)(safe_mod_sc((i8)a0[7], (i8)(-60))) & 3])))));
  s0.m1 = safe_div_si((i16)((u16)(-(u16)((u16)((u32)((u32)((i32)s0.m0) ^ (u32)(g3)))))), s1.arr[(u8)(safe_add_sl((*q1), g5)) & 3]);
  *ps = s1;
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

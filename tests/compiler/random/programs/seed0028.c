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
  u8 m1;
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

i8 g0 = (i8)64;
u16 g1 = (u16)32u;
i32 g2 = (i32)536870912l;
u16 g3 = (u16)0u;
i32 g4 = (i32)2147483647l;
u8 g5 = (u8)92u;
i32 g6 = (i32)(-1650085261l);
u16 a0[8] = {(u16)8u, (u16)2u, (u16)0u, (u16)1u, (u16)0u, (u16)65535u, (u16)65535u, (u16)1u};
u8 a1[8] = {(u8)0u, (u8)208u, (u8)54u, (u8)51u, (u8)90u, (u8)153u, (u8)16u, (u8)6u};
struct S s0 = {(i16)3697, (u8)4u, (u32)3151455145ul, {(u16)0u, (u16)15180u, (u16)64u, (u16)0u}};
struct S s1 = {(i16)(-32767 - 1), (u8)0u, (u32)4096ul, {(u16)0u, (u16)3u, (u16)50602u, (u16)8u}};
struct S *ps = &s0;
u8 *q0 = &g5;
i32 *q1 = &g6;
i8 *q2 = &g0;
u32 checksum;

void f0(u32 p0, i8 p1, i32 p2);
i32 f1(void);
u32 f2(void);
void f3(u32 p0, i16 p1);
u8 f4(i32 p0);
u32 f5(u8 p0, i8 p1, i8 p2);
void run(void);

void f0(u32 p0, i8 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u8)32u);
  u16 l1 = (u16)((i32)g3 || (i32)g4);
  l1 = (u16)((i32)(g4) >= (i32)((u16)((i32)((i32)((i32)((u8)g2)) | (i32)((i16)g0)))));
  a1[(u8)((u32)((i16)(p1) < (i16)((u8)16u))) & 7] -= (u8)((u8)((i16)(~(i16)((i16)((u16)(~(u16)(g3)))))));
  g3 = a0[2];
  g4 = safe_shl_sl((i32)((i16)((i16)((u8)((u8)((i8)127 || (u16)1u))) >> 5)), (u8)0u);
  l1--;
}

i32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((*q2) ? s1.m2 : s1.m2);
  q2 = &g0;
  switch ((u8)((u8)((i16)(s0.arr[2] ? (i16)g4 : (i16)g4) || (i8)127)) & 7)
  {
  case 4:
    g0 |= (i8)(safe_add_sc((i8)((i16)((i16)(s0.m0) & (i16)(g5))), g0));
    f0((u32)((u16)ps->m1), (i8)((i8)8 ? (*q2) : (*q2)), (i32)((u16)(-(u16)((u16)1u))));
    break;
  case 5:
    g0--;
    break;
  case 6:
    break;
  }
  return (i32)((i8)39 && s1.m0);
}

u32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)((u8)ps->m0) == (i16)((i16)(-8116)));
  u16 l1 = (u16)10857u;
  u16 l2 = (u16)((i16)((i16)((u8)(a1[(u8)((i8)(ps->m2 ? g0 : (i8)(-43))) & 7])) << 5));
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)0l, (i32)(-970929248l), (i32)(-2147483647l - 1l)};
  if ((u8)(!((u32)((i16)((i16)((i8)80) + (i16)(g0))))))
  {
    s0.arr[1] = l1;
    i0 = 1;
    while (i0 != 0)
    {
      q2 = &g0;
      for (i1 = 0; i1 < 4; i1++)
      {
        l0 = g4;
        la[(u8)((u16)g1) & 3] &= (i32)((i32)((u16)((u16)((u16)((u16)s1.m2)) + (u16)((i8)127))));
        g5 &= (u8)((u8)((i16)(~(i16)((i8)(-128)))));
      }
      f1();
      i0--;
    }
  }
  else
  {
    for (i0 = 0; i0 < 4; i0++)
    {
      (*q2) = (i8)((u32)((u32)(l0) | (u32)((u32)(safe_sub_ul(s0.m2, ps->m2)))));
      if ((u16)((i32)((i32)((i32)(s1.arr[3])) & (i32)((u8)((i16)(-(i16)((i8)(*q1))))))))
      {
        g6 = safe_shr_sl(safe_mod_sl((i32)((i16)((i16)((u8)((u8)133u)) >> 8)), (i32)((u32)(-(u32)((u32)2055835756ul)))), (u8)((u32)(-(u32)((u32)((i16)((i16)(*q1)) == (i16)(s0.m1))))));
      }
    }
  }
  ps->arr[(u8)(safe_mod_sc((i8)(-2), g0)) & 3] = g3;
  l0 = (i32)s0.arr[(u8)(safe_sub_sl(g4, (*q1))) & 3];
  return (u32)2ul;
}

void f3(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_mod_ul(ps->m2, ps->m2);
  g2 = (i32)((i16)(~(i16)((i8)(!(s1.m2)))));
  s0.arr[(u8)((u16)((u32)((u32)(g3) - (u32)(s1.m2)))) & 3] = (u16)((u16)((u16)((u16)((u16)((u32)(g5 ? (u32)g0 : (u32)0ul) && g4))) << 11));
}

u8 f4(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)(~(u16)(s1.arr[1])));
  u8 l1 = (u8)((i32)(~(i32)((i32)2048l)));
  i16 l2 = safe_mod_si(ps->m0, (i16)18679);
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)(-607668225l), (i32)(-1l), (i32)2147483647l};
  la[(u8)((i32)((*q2))) & 3] = (i32)((u16)((u16)(g0) ^ (u16)((u16)((i16)((u32)((u32)((u32)i1) | (u32)((i32)360897741l)))))));
  l1 -= (u8)((u8)((i32)(~(i32)(la[(u8)(safe_sub_sc((i8)g3, (i8)l0)) & 3]))));
  p0 ^= (i32)((i32)((i16)((i16)((i8)((i16)((i16)((u8)(s1.m1)) << 4))) - (i16)((u8)0u))));
  l0 = (u16)((u32)((u32)((u32)(s0.m2)) << 23));
  return (u8)((u16)((i16)(~(i16)((i16)((*q0))))));
}

u32 f5(u8 p0, i8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(a0[1] && s0.m2);
  i8 l1 = safe_shr_sc((i8)(-2), i1);
  u32 la[4] = {(u32)0ul, (u32)4ul, (u32)0ul, (u32)3551897296ul};
  g5 = safe_mul_uc(safe_add_uc((u8)((i16)(-(i16)(g5))), (u8)((i16)((i16)((u8)(i0)) << 0))), safe_mul_uc(safe_shr_uc(g5, a1[4]), (u8)((i16)((i16)((u8)(s0.m1)) >> 1))));
  if ((i16)(f4((i32)((i16)((i16)((u8)(s1.m1)) >> 9)))))
  {
    f2();
    g6 ^= (i32)(safe_add_sl(g6, (i32)(ps->m0)));
    l0 = (i16)((u32)((*q2)) ? (i16)((i8)((u16)s1.m1 ? p1 : p2) && (u32)((i32)((i32)(-656239398l)) != (i32)(ps->arr[2]))) : (i16)((i16)(-(i16)((i8)((i32)((i32)((i32)(-2l)) | (i32)((u8)(*q2))))))));
  }
  else
  {
    s0 = *ps;
    p0 = (u8)(f2());
  }
  i0 = 2;
  while (i0 != 0)
  {
    s0.m1 = i1;
    if (safe_add_ui(safe_mul_ui(s1.arr[(u8)((i8)(f4((i32)((u16)a1[0] ? g2 : (i32)2147483647l)))) & 3], s1.arr[(u8)((u32)((u32)((u32)((i32)s1.m1) | (u32)((u32)p2)))) & 3]), safe_neg_ui(g3)))
    {
      if ((u16)(f4((i32)(s1.m1 || la[(u8)((i32)(f4((i32)((*q2) && (u32)131072ul)))) & 3]))))
      {
        l0 = (i16)((i8)((i32)((i32)((i32)((i32)(~(i32)((i32)s0.arr[3])))) | (i32)(g5))) || safe_mul_uc(safe_sub_uc(i1, a1[(u8)(safe_mod_ui((u16)g1, g3)) & 7]), (u8)(f4(safe_sub_sl(g4, (i32)2147483647l)))));
        q0 = &s0.m1;
        (*q2)--;
      }
      else
      {
        s0.m1 += (u8)((u8)(f4(safe_shr_sl(g4, (u8)255u))));
        ps->arr[(u8)((u16)((u32)(la[1]) <= (u32)(l0))) & 3] %= (u16)((u8)((u8)a0[(u8)((u16)2u) & 7]) % 63 + 1);
      }
      a1[6] = safe_add_uc((u8)((u8)((i16)(~(i16)(i1))) ? (u8)((u32)((u32)(g4) - (u32)((u32)ps->arr[(u8)((u8)((i32)(g4) < (i32)((u16)la[3]))) & 3]))) : (u8)((i16)(-(i16)((u8)207u)))), (u8)((u32)((u32)((u32)((u32)1963190361ul)) >> 26)));
    }
    else
    {
      i1 = 3;
      while (i1 != 0)
      {
        g5 = safe_mul_uc(a1[2], (u8)(safe_div_ul(s1.m2, (u32)g5) && (i8)((i16)(~(i16)(p1)))));
        i1--;
      }
      p0 = (u8)(f1());
      s1.m0 ^= (i16)((i16)1);
    }
    i0--;
  }
  f0(s0.m2, safe_neg_sc(p2), (i32)((u32)((u32)((u32)((u32)g4)) << 8)));
  g6 = (i32)(f4((i32)((i32)((i32)((u8)ps->m0) | (i32)(g6)))));
  return safe_shr_ul((u32)((u32)((u32)((u16)((u16)((u16)(s0.arr[(u8)((u32)(f4((i32)(!(ps->m0))))) & 3])) >> 8))) == (u32)((u16)g1)), safe_mod_uc((u8)(s1.arr[(u8)((i16)((i16)((i16)((i8)0) | (i16)((i8)(-128))))) & 3]), safe_shr_uc((u8)p1, (u8)g2)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)((i16)((u8)(i1)) << 3));
  i32 l1 = (i32)((i16)(*q1));
  i8 la[4] = {(i8)127, (i8)127, (i8)127, (i8)8};
  f0(ps->m2, (*q2), safe_mod_sl((i32)(-1253400806l), (i32)(-54504134l)));
  f1();
  f2();
  f3((u32)(f4(safe_add_sl(g6, (i32)4194304l))), (i16)((i16)(-(i16)((i8)0))));
  f4((i32)a1[(u8)((i8)((u16)(g1) >= (u16)((i8)127))) & 7]);
  f5((u8)(ps->m0 || la[0]), (i8)((i32)(~(i32)((i32)(*q0)))), safe_sub_sc((i8)2, g0));
  i0 = 2;
  while (i0 != 0)
  {
    g3 = safe_add_ui((u16)((i16)((i16)((i8)((u32)s1.m0 || ps->arr[2])) & (i16)((i16)((i16)ps->m1 && g0)))), safe_div_ui((u16)(s1.m2), (u16)(!(ps->arr[1]))));
    i0--;
  }
  l0 = (i16)(f5((u8)((i16)8192 ? (u8)8u : (u8)255u), safe_shr_sc(g0, (u8)106u), (i8)((i16)g0 ? (i8)16 : (i8)1)));
  f4((i32)(f4((i32)((u16)((u16)((u16)2u) + (u16)(a1[5]))))));
  l0 = (i16)(f2());
  s0.m0 |= (i16)((i16)((u8)((i16)((i16)((u8)((u8)(*q1))) >> 14)) ? (i16)((i16)31407 ? ps->m0 : (i16)l0) : (i16)21864));
  g5 = (u8)(safe_mul_sc((*q2), (i8)((u16)0u && (i16)15852)));
  l0 = (i16)(f4(safe_mod_sl(l1, (i32)1l)));
  f0((u32)((u32)((u32)((u32)((u32)8192ul)) >> 30)), (i8)(f4((*q1))), safe_shr_sl(l1, (u8)2u));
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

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
  u8 m1;
  i16 m2;
  i8 m3;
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

i16 g0 = (i16)32767;
i8 g1 = (i8)(-127);
i8 g2 = (i8)(-2);
i32 g3 = (i32)(-1l);
u8 g4 = (u8)3u;
i8 g5 = (i8)2;
i32 g6 = (i32)4194304l;
u8 a0[8] = {(u8)16u, (u8)1u, (u8)129u, (u8)71u, (u8)0u, (u8)212u, (u8)2u, (u8)16u};
i32 a1[8] = {(i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)2l, (i32)2147483647l, (i32)2147483647l, (i32)(-2147483647l - 1l), (i32)(-1112363711l), (i32)131072l};
struct S s0 = {(i8)(-1), (u8)158u, (i16)27927, (i8)(-128), {(i32)0l, (i32)(-2147483647l - 1l), (i32)(-2l), (i32)(-412130969l)}};
struct S s1 = {(i8)(-128), (u8)1u, (i16)23242, (i8)(-1), {(i32)1597362052l, (i32)8388608l, (i32)(-477524829l), (i32)(-2147483647l - 1l)}};
struct S *ps = &s1;
u8 *q0 = &g4;
i8 *q2 = &s0.m3;
u32 checksum;

u16 f0(i32 p0, u8 p1, i32 p2);
i16 f1(u16 p0, u16 p1, u8 p2);
i16 f2(void);
void f3(i8 p0, u16 p1, u32 p2);
void f4(void);
u8 f5(i16 p0, i16 p1);
void run(void);

u16 f0(i32 p0, u8 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)(g6) >= (u32)((u32)8ul));
  i32 l1 = safe_sub_sl(ps->arr[(u8)(safe_shl_uc(i0, (*q0))) & 3], (i32)s0.m0);
  i32 l2 = (i32)((i16)((i16)((u8)((*q0))) << 0));
  l0 /= (i16)((u8)((u8)((u32)(-(u32)((u32)l0)))) % 63 + 1);
  l1 = (i32)(*q2);
  return (u16)((u16)((u16)s0.m3) >= (u16)((u8)((u32)(s1.m2 ? (u32)s0.m0 : (u32)g5) ? (u8)((i16)((i16)(s1.m1) + (i16)(s0.m0))) : (u8)((i16)(-32767 - 1)))));
}

i16 f1(u16 p0, u16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)g0;
  p0 &= (u16)(p1);
  i0 = 3;
  while (i0 != 0)
  {
    p1 = (u16)((u16)((u16)((u16)((u16)((i16)(-(i16)((i8)(f0((i32)(f0(safe_shr_sl(l0, s1.m1), a0[(u8)(a1[6]) & 7], (i32)((u32)ps->m1))), (u8)(g5 ? (*q0) : i0), (i32)((i16)(s0.m1) == (i16)(i1))))))))) << 4));
    if ((i16)((i16)((i16)((i16)((i16)((u8)2u) >= (i16)(s0.m2))) | (i16)((i16)((u32)a1[2])))))
    {
      p2++;
      p2 = safe_mod_uc((u8)((i32)(g4) && safe_mod_sc(ps->m3, (i8)(-128))), safe_add_uc(safe_div_uc(ps->m1, (u8)2u), (u8)(p0 ? (u8)0u : (u8)255u)));
    }
    p2 = safe_sub_uc(g4, safe_shr_uc((u8)(f0((i32)((u32)(*q2)), safe_neg_uc(p2), (i32)((u32)((u32)((u32)s1.arr[3]) + (u32)((u16)2u))))), safe_shr_uc(i1, s1.m1)));
    i0--;
  }
  return (i16)((u32)((u32)((u8)((i8)(-128)) && (u16)((i16)(~(i16)((i16)(-3332)))))) < (u32)((i8)127));
}

i16 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = g1;
  s0.m3--;
  ps->m1 = safe_shr_uc((u8)((u16)((u16)((u16)(safe_shr_ui((u16)s0.m3, (u8)g4))) << 0)), (u8)0u);
  s0.m1 &= (u8)((u8)((u32)((u32)((u32)((u32)((i16)((i16)((u8)0u) | (i16)(s0.m2))))) << 25)));
  if ((u16)((i32)((i32)(g6) | (i32)((i8)((u32)((u32)((i16)16) - (u32)((u32)s1.arr[(u8)(safe_shr_uc((u8)3u, i1)) & 3])))))))
  {
    l0 = (i8)(f0((i32)699310185l, safe_add_uc(i0, s1.m1), safe_add_sl(ps->arr[2], a1[(u8)((i8)((i16)((i16)((u8)((*q0))) >> 7))) & 7])));
    s1.arr[(u8)((u8)((i16)((i16)((u8)(a0[2])) >> 0))) & 3] %= (i32)((u8)((u8)((i16)((u8)((i32)0l && (u32)g6)) > (i16)((i8)((u16)g6 ? s1.m3 : (i8)(-128))))) % 63 + 1);
    g1 = (i8)((i16)((i16)(~(i16)(safe_mul_si((i16)s0.m1, ps->m2)))));
  }
  return (i16)((u16)((u16)((u16)((u16)ps->m3)) >> 12));
}

void f3(i8 p0, u16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mod_sc((i8)s1.m0, s0.m0);
  i16 l1 = (i16)32767;
  l0 = p0;
  p0 = (i8)(f0((i32)((i32)(-2147483647l - 1l)), ps->m1, safe_add_sl(g3, (i32)ps->m0)));
  a0[4] = safe_shr_uc((u8)(s0.m1 ? (u8)(f0(safe_mul_sl((i32)1l, g6), (u8)((u32)s0.m3 && s1.m2), (i32)(p1))) : (u8)4u), (u8)(f1(p1, safe_mul_ui(p1, p1), (u8)(f1(safe_mod_ui((u16)s0.m1, (u16)34205u), (u16)((u16)((u16)((u16)(p1)) >> 7)), safe_add_uc((u8)0u, i1))))));
  p1 /= (u16)((u8)(safe_shr_uc((u8)((*q0)), (u8)(a1[(u8)(safe_shl_sl(g3, (u8)8u)) & 7]))) % 63 + 1);
}

void f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)((i16)((u8)(s1.m1)) << 4));
  u16 l1 = (u16)((u32)((u32)((u32)s0.m2) + (u32)(g3)));
  u32 la[4] = {(u32)0ul, (u32)0ul, (u32)3ul, (u32)32ul};
  l0 = (i16)(f2());
  l0 = (i16)(f1((u16)((i16)((i16)((u8)((*q0))) >> 4)), safe_add_ui((u16)0u, (u16)512u), safe_mul_uc((*q0), i0)));
  ps->arr[1] = (i32)(f1((u16)(f0((i32)((u8)255u ? s0.arr[(u8)(safe_mod_sc((i8)109, (i8)(-63))) & 3] : ps->arr[(u8)((u8)(f1((u16)(f1((u16)((i16)((i16)((i8)1) ^ (i16)(s1.m2))), safe_sub_ui(l1, l1), s1.m1)), (u16)((i32)((i16)s0.m3) <= (i32)(s0.arr[0])), (u8)((i16)(~(i16)(i0)))))) & 3]), (u8)((u32)((u32)((*q2)) + (u32)(la[(u8)(safe_shr_ul(la[2], g4)) & 3]))), (i32)((i8)i1))), (u16)((i16)(i0) == (i16)((*q0))), i1));
  i0 = 4;
  while (i0 != 0)
  {
    s0.m1 ^= (u8)((u8)((i32)((i32)(safe_mod_sl((i32)256l, (i32)309787626l)) & (i32)(safe_shr_ui((u16)16384u, i0)))));
    i0--;
  }
}

u8 f5(i16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)((u32)0ul) == (u32)((u32)8388608ul));
  p0 |= (i16)((i16)((u8)(!((i8)127)) ? (i16)((i32)((i32)((u16)g1) & (i32)(a1[(u8)((u8)(g5)) & 7]))) : p1));
  l0 = safe_shl_ul((u32)((u16)((u8)255u)), safe_mul_uc((u8)((u16)((u16)((u16)s0.arr[3]) - (u16)(s0.m2))), i0));
  f0(safe_shl_sl(g6, g4), (u8)a0[5], (i32)((u32)(~(u32)((u32)3859133256ul))));
  l0 &= (u32)(safe_add_ul(l0, safe_mod_ul(l0, (u32)s0.m3)));
  return (u8)((u16)((u16)((u16)((i16)((i16)((u8)((u8)((u32)((u32)((u32)(l0)) << 14)))) << 6))) & (u16)((u8)((i16)((i16)((u8)(safe_add_uc((u8)s0.m3, s1.m1))) >> 4)))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)((u16)s1.m0) <= (u16)((u16)s0.m0));
  i16 l1 = (i16)(-32767 - 1);
  f0((i32)((u32)((u32)((u32)((u32)2735625113ul)) << 18)), (u8)(f5(safe_sub_si(g0, g0), safe_sub_si(s0.m2, (i16)ps->m2))), (i32)((i16)((i16)(ps->m3) + (i16)(g2))));
  f1((u16)s1.m3, (u16)((i16)((i16)((u8)((u8)l0)) << 2)), safe_mul_uc((u8)0u, g4));
  f2();
  f3((i8)((u32)((u32)((i32)2147483647l) | (u32)((u32)ps->arr[(u8)((i32)((u32)((u32)((u32)((u32)l1)) << 28))) & 3]))), (u16)((u32)((u32)((u16)0u) ^ (u32)((u32)4294967295ul))), (u32)a0[3]);
  f4();
  f5(ps->m2, safe_div_si(l1, (i16)32767));
  a1[(u8)(safe_mul_ui((u16)0u, (u16)s0.m2)) & 7] |= (i32)((i32)((u32)((i16)((i16)((u8)ps->m1) - (i16)(ps->m1))) && safe_div_ui((u16)512u, (u16)g0)));
  i0 = 1;
  while (i0 != 0)
  {
    ps->m3 |= (i8)((i8)(f5((i16)(f5((i16)((u16)((u16)((u16)((u16)l0)) << 5)), safe_sub_si(s1.m2, (i16)l1))), (i16)((i16)((i16)((u8)(i0)) >> 9)))));
    i0--;
  }
  g2++;
  if ((*q0))
  {
    ps->arr[(u8)((i32)((u32)(*q2) ? (i32)2147483647l : (i32)2147483647l)) & 3] &= (i32)((i32)(s1.m1 || safe_mul_si(ps->m2, (i16)20054)));
    s0.m0 = (i8)((u32)((u32)(g3) & (u32)((u32)((u32)((u32)(safe_add_ul((u32)ps->m0, (u32)a0[(u8)((u32)((u32)((u32)ps->m1) != (u32)(s1.arr[0]))) & 7])) ^ (u32)((u32)((u32)((u32)((u32)((u32)g5)) << 22))))))));
  }
  else
  {
    ps->m2 ^= (i16)(ps->m2);
  }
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

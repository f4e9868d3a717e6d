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
  u32 m1;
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

i8 g0 = (i8)2;
u8 g1 = (u8)8u;
i32 g2 = (i32)(-1562540839l);
u16 g3 = (u16)3u;
u8 g4 = (u8)200u;
i16 g5 = (i16)1;
u8 g6 = (u8)3u;
u8 g7 = (u8)0u;
i16 g8 = (i16)(-32767 - 1);
u32 g9 = (u32)524288ul;
u32 a0[8] = {(u32)4294967295ul, (u32)0ul, (u32)182155591ul, (u32)2694869799ul, (u32)0ul, (u32)4294967295ul, (u32)303858890ul, (u32)1ul};
u32 a1[8] = {(u32)1915730937ul, (u32)1024ul, (u32)4294967295ul, (u32)0ul, (u32)4294967295ul, (u32)1024ul, (u32)3ul, (u32)33554432ul};
struct S s0 = {(u32)2706591882ul, (u32)4ul, {(i8)17, (i8)16, (i8)1, (i8)127}};
struct S s1 = {(u32)2ul, (u32)2862004826ul, {(i8)16, (i8)0, (i8)127, (i8)(-128)}};
struct S *ps = &s0;
u32 *q0 = &s1.m0;
i32 *q1 = &g2;
u8 *q2 = &g6;
u32 checksum;

u16 f0(i32 p0);
u16 f1(i32 p0, i8 p1, u16 p2);
i16 f2(u8 p0);
u8 f3(u16 p0, u16 p1, u16 p2);
i16 f4(i16 p0, i16 p1, i8 p2);
void f5(u16 p0, i16 p1, u32 p2);
void run(void);

u16 f0(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_shr_ul((u32)0ul, i0);
  i16 l1 = (i16)((i16)(~(i16)((i8)127)));
  a1[(u8)((i16)(g9 || (u32)0ul)) & 7] = s0.m1;
  s0.m1--;
  if ((u16)((i16)((i16)((u8)((u8)((*q1) ? (u8)30u : (u8)3u))) << 5)))
  {
    a1[3] = (u32)(safe_shr_uc((u8)0u, (u8)((i32)(p0) > (i32)(g8))) ? (u32)((u32)3309049347ul) : (u32)g2);
    g2 |= (i32)((i32)((i32)(~(i32)((i32)s0.arr[(u8)((u8)((u16)(*q0) && g3)) & 3]))));
  }
  i0 = 1;
  while (i0 != 0)
  {
    g9++;
    i0--;
  }
  q0 = &g9;
  return (u16)((i32)((i32)(safe_div_sl(safe_sub_sl((*q1), (*q1)), g2)) | (i32)((i32)((u32)((u32)((u32)((u32)(g3 ? (u32)g2 : (*q0)))) << 17)))));
}

u16 f1(i32 p0, i8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_shr_si((i16)27434, (u8)8u);
  u32 l1 = (u32)((u32)((u32)(s0.m1) | (u32)((u16)2u)));
  l1++;
  if ((i16)((i16)((i16)((u8)(safe_sub_uc((*q2), g1))) >> 11)))
  {
    ps->m1--;
    g7 = (u8)i1;
    l0 |= (i16)((i16)((u16)((u16)((i8)(g1 && g6)) ^ (u16)((u16)((i32)(-2147483647l - 1l) || (i8)(-2))))));
  }
  return (u16)38062u;
}

i16 f2(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)((u32)((u32)s0.arr[0]) - (u32)(ps->m0)));
  i8 l1 = safe_mod_sc((i8)g8, (i8)1);
  l0 = (i32)(f0(safe_shl_sl((i32)0l, (u8)g4)));
  s1.arr[0]++;
  l1 = (i8)(f1((i32)((u16)(~(u16)((u16)3u))), (i8)127, (u16)65535u));
  g8 ^= (i16)(safe_sub_si(safe_mod_si(g8, (i16)25087), (i16)((i16)(-(i16)((i8)(-123))))));
  i0 = 3;
  while (i0 != 0)
  {
    ps = &s1;
    i0--;
  }
  l1 = (i8)(f1((i32)((i32)((*q1)) > (i32)(s0.arr[(u8)((u16)((i32)((i32)2147483647l) < (i32)(ps->arr[3]))) & 3])), (i8)((u32)((u32)((u32)2450003630ul) * (u32)(g9))), safe_sub_ui((u16)0u, (u16)1u)));
  return (i16)((u16)((u16)((u8)((i16)((i16)((u8)((u8)((i32)(~(i32)((i32)2147483647l))))) >> 6))) ^ (u16)(g3)));
}

u8 f3(u16 p0, u16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_shr_sl((*q1), (u8)255u);
  i0 = 3;
  while (i0 != 0)
  {
    i1 = 4;
    while (i1 != 0)
    {
      p0 |= (u16)((u16)(safe_shr_si((i16)(-32767 - 1), g6) || (i8)((u16)(-(u16)(g3)))));
      i1--;
    }
    p1 %= (u16)((u8)(g1) % 63 + 1);
    p2 = (u16)((i8)(s1.m1 ? (i8)((u32)((u32)((u32)((u32)ps->arr[(u8)((i16)(!((i8)33))) & 3])) << 28)) : safe_mod_sc(s1.arr[(u8)(safe_mod_ul((u32)32768ul, ps->m1)) & 3], (i8)8)) ? (u16)((u32)((u32)4294967295ul) <= (u32)((u32)((i16)32))) : (u16)((i16)(-(i16)(safe_mul_sc(g0, (i8)g3)))));
    i0--;
  }
  p2++;
  p2 ^= (u16)(p0);
  p2 = safe_shl_ui(safe_neg_ui(p2), (u8)((u16)((i16)((i8)50)) > (u16)((u16)((u32)((u32)(ps->arr[(u8)((u32)((i16)(~(i16)((u8)p0)))) & 3]) * (u32)((u32)g6))))));
  p0 = p2;
  p0 *= (u16)((u16)((u32)((u32)((u32)(g3)) | (u32)((i32)((i16)(-32767 - 1) && p1)))));
  return (u8)(safe_mul_si((i16)((i16)((i16)((u8)((*q2))) << 1)), (i16)32767));
}

i16 f4(i16 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)(~(i16)((i16)s1.m0)));
  i16 l1 = (i16)((i16)9635 ? g5 : g5);
  (*q2)++;
  p2 = (i8)(f3(safe_shr_ui(g3, (*q2)), (u16)(f3((u16)(s1.arr[0] ? g3 : (u16)s1.arr[3]), g3, safe_shl_ui((u16)0u, (u8)s0.m0))), (u16)(!(g2))));
  return l1;
}

void f5(u16 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)536870912l;
  u16 l1 = (u16)((u8)16u && g8);
  u32 l2 = (u32)((u32)((u32)((u32)4294967295ul) ^ (u32)((i16)s0.arr[1])));
  s1.m1 &= (u32)((u32)((i32)(~(i32)((i32)((i8)ps->m0)))));
  ps->m1 = (u32)((u16)(safe_shl_sc(safe_shr_sc(g0, (u8)0u), (u8)((u32)((u32)(s0.m0) | (u32)((i16)1))))) >= (u16)((u16)ps->arr[(u8)(safe_sub_ui(l1, l1)) & 3]));
  s0.m1 = safe_mod_ul(s0.m0, (u32)((u32)((u32)(p2) + (u32)((i16)(p1 ? (i16)1 : (i16)(-32767 - 1))))));
  g5 = (i16)(f3((u16)((i8)g7 ? (u16)16384u : (u16)i0), safe_add_ui((u16)p1, (u16)g9), (u16)((u8)1u || (i32)1l)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(ps->arr[(u8)(safe_mod_ui(g3, g3)) & 3] ? g2 : g2);
  i8 l1 = safe_sub_sc(ps->arr[1], ps->arr[(u8)(safe_sub_sc((i8)1, (i8)111)) & 3]);
  u8 la[4] = {(u8)0u, (u8)4u, (u8)2u, (u8)64u};
  f0((i32)(-596695677l));
  f1((i32)((i16)((u8)0u) == (i16)((u8)0u)), (i8)g3, safe_shr_ui((u16)g3, g4));
  f2((u8)((u32)((u32)((u32)((u32)1747342895ul)) << 25)));
  f3(safe_mod_ui((u16)65535u, g3), g3, (u16)((i16)8192));
  f4((i16)((u32)(~(u32)(a0[(u8)((i16)((i8)64)) & 7]))), (i16)((i16)(~(i16)((i8)1))), (i8)(*q0));
  f5((u16)9456u, g5, (u32)(g3 && (u8)g9));
  g5 = safe_sub_si(g8, safe_add_si((i16)((u32)((u32)((u32)((u32)3474371972ul)) >> 29)), (i16)(f3(safe_sub_ui(g3, g3), safe_mod_ui((u16)l1, g3), (u16)((u8)0u)))));
  l1 = (i8)(f3((u16)((u32)((u32)((u32)((u32)a0[(u8)((u8)(g5 && s1.m0)) & 7])) >> 9)), (u16)((u16)0u || (i32)s1.m0), safe_shl_ui(g3, (u8)255u)));
  for (i0 = 0; i0 < 4; i0++)
  {
    f5((u16)0u, (i16)(f3((u16)0u, g3, (u16)0u)), (u32)((u16)((u16)((u16)((u16)4096u)) >> 15)));
    a1[(u8)((i32)(l0)) & 7]--;
  }
  l0 = (i32)(f4((i16)(f3((u16)s1.m1, (u16)((i32)1l && g2), safe_mod_ui((u16)0u, g3))), (i16)32767, (i8)((u32)(-(u32)(a1[0])))));
  ps = &s1;
  a0[(u8)(l1) & 7] <<= 12;
  l0 = (i32)(f3(safe_shl_ui((u16)55594u, (u8)l0), (u16)(!(g5)), (u16)43529u));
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
  checksum = checksum * (u32)31 + (u32)s0.arr[0];
  checksum = checksum * (u32)31 + (u32)s0.arr[1];
  checksum = checksum * (u32)31 + (u32)s0.arr[2];
  checksum = checksum * (u32)31 + (u32)s0.arr[3];
  checksum = checksum * (u32)31 + (u32)s1.m0;
  checksum = checksum * (u32)31 + (u32)s1.m1;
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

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
  i32 m0;
  u32 m1;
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

u8 g0 = (u8)0u;
u16 g1 = (u16)4u;
i16 g2 = (i16)32767;
u32 g3 = (u32)512ul;
u16 g4 = (u16)16u;
u16 g5 = (u16)40518u;
i32 a0[8] = {(i32)(-2147483647l - 1l), (i32)(-2l), (i32)1988231480l, (i32)1l, (i32)1667732514l, (i32)(-1866524128l), (i32)(-747451241l), (i32)8388608l};
i8 a1[8] = {(i8)0, (i8)32, (i8)4, (i8)(-55), (i8)1, (i8)(-81), (i8)(-128), (i8)(-45)};
struct S s0 = {(i32)(-1l), (u32)2042733726ul, {(u32)4060536308ul, (u32)2291540739ul, (u32)4294967295ul, (u32)122581140ul}};
struct S s1 = {(i32)485296835l, (u32)1279506395ul, {(u32)4294967295ul, (u32)1024ul, (u32)0ul, (u32)4294967295ul}};
struct S *ps = &s1;
u16 *q0 = &g5;
i8 *q1 = &a1[5];
i16 *q2 = &g2;
u32 checksum;

i8 f0(i32 p0, u8 p1);
u32 f1(u32 p0);
u16 f2(u16 p0, i32 p1, u16 p2);
i16 f3(void);
void run(void);

i8 f0(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(!(s1.arr[2]));
  i8 l1 = safe_shl_sc(a1[5], i1);
  u32 l2 = (u32)((u16)a1[2] ? g3 : s1.m1);
  l1 = (i8)(safe_mod_uc(safe_mul_uc((u8)16u, (u8)0u), (u8)((i16)(-(i16)((u8)l0)))) ? l1 : (i8)p1);
  l2 ^= (u32)(safe_shl_ul((u32)(p1 || (u16)65535u), p1));
  return (i8)(l2);
}

u32 f1(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_add_sc((*q1), (i8)80);
  u16 l1 = g5;
  i8 l2 = (i8)((u16)s1.m1);
  i32 la[4] = {(i32)268435456l, (i32)(-2147483647l - 1l), (i32)1232813751l, (i32)(-1160301358l)};
  (*q0) |= (u16)(l1);
  ps->m0 = (i32)2147483647l;
  a1[1] -= (i8)((i8)g5);
  f0((i32)((i32)(-2l)), (u8)(g2 ? (u8)i1 : i1));
  l0++;
  l0 += (i8)((i8)((i32)((i32)((i32)((u32)((u8)s0.arr[(u8)((u8)p0) & 3]) == (u32)(g3))) & (i32)(safe_shr_si((i16)16, (u8)203u)))));
  return safe_shl_ul((u32)(f0((i32)((u16)((u16)((u16)(l1)) >> 14)), safe_neg_uc(g0))), (u8)0u);
}

u16 f2(u16 p0, i32 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_shr_sl(s1.m0, (u8)87u);
  i16 l1 = (i16)(i1);
  l1 = (i16)((u32)((u32)((u32)((u32)((u32)((u32)((u16)((u16)((u16)(g1)) << 12))) * (u32)(safe_add_sc((i8)85, (*q1)))))) | (u32)(s1.arr[0])));
  p2 = g4;
  return (u16)0u;
}

i16 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u32)((u32)((u32)((u32)0ul)) << 13));
  u8 l1 = (u8)((u32)((u32)((u32)(s0.arr[(u8)((i32)(f2(safe_shl_ui(g1, i1), (i32)((u32)((u32)((i8)16) * (u32)(g3))), (u16)(l0)))) & 3])) >> 27));
  i32 l2 = (i32)((i16)((i16)((u8)(l0)) >> 5));
  l1 = safe_div_uc(safe_add_uc((u8)((*q2) ? l0 : (u8)s0.m1), (u8)((i32)((i32)((i32)(-2147483647l - 1l)) | (i32)((i8)4)))), (u8)(safe_shl_si(g2, l1) && safe_add_si((i16)1024, (i16)512)));
  l2 = (i32)(f0((i32)(g5 ? (i32)(-467160672l) : s0.m0), (u8)((u32)l2)));
  l0 = (u8)(f2(g1, safe_shl_sl((i32)1l, (u8)1u), (u16)((u32)(~(u32)((u32)g0)))));
  f0((i32)(f0(l2, (u8)((i16)((i16)(i1) | (i16)(a1[(u8)((u32)((i32)((i32)(i1) ^ (i32)(s0.m0)))) & 7]))))), safe_mul_uc(i1, g0));
  l0 = (u8)(f0(s0.m0, (u8)g0));
  l0 = (u8)4u;
  return (i16)(safe_sub_uc((u8)((u32)ps->m0 && (u32)1302826856ul), (u8)s1.m0) ? safe_shr_si((i16)((i8)(-128)), safe_neg_uc((u8)0u)) : safe_shl_si((i16)((u32)((u32)((u32)((u32)0ul)) << 26)), safe_div_uc(l1, i1)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(f0(safe_shl_sl((i32)(-2147483647l - 1l), (u8)4u), (u8)((i32)(s0.m0) <= (i32)(i0))));
  u32 l1 = (u32)((*q1));
  u8 l2 = safe_sub_uc((u8)255u, g0);
  f0((i32)((u32)((u32)((u32)((u32)525991045ul)) << 4)), (u8)((i16)((i16)((u8)(l0)) << 4)));
  f1((u32)((i8)127 && (u16)3466u));
  f2((u16)((u32)((u32)(ps->m1) | (u32)(s0.m0))), safe_mul_sl(s0.m0, s0.m0), (u16)0u);
  f3();
  l1 %= (u32)((u8)(l2) % 63 + 1);
  g1 -= (u16)((u16)((u32)((u32)((i16)(-32767 - 1)) - (u32)(safe_sub_ul((u32)32768ul, s0.arr[1])))));
  i0 = 1;
  while (i0 != 0)
  {
    q2 = &g2;
    switch ((u8)((u32)(safe_mul_ul((u32)0ul, (u32)889638270ul) ? safe_div_ul((u32)(*q1), s0.m1) : safe_mul_ul(s0.m1, (u32)77973317ul))) & 7)
    {
    case 1:
      if (a0[6])
      {
        s1.m1 &= (u32)(safe_shr_ul(safe_shl_ul(s1.m1, (u8)0u), safe_shr_uc(i1, g0)));
        ps->m1--;
        g4 = safe_add_ui((u16)((u32)((u32)((u16)((u16)((u16)((u16)g4) + (u16)((u8)(*q1))))) + (u32)((u32)(g1)))), (u16)(safe_shr_uc((u8)172u, i1) ? safe_mul_ui((u16)ps->m1, (u16)2u) : (u16)((u32)(s1.m1) >= (u32)((u8)3u))));
      }
      else
      {
        (*q1) = (i8)((u32)((u32)((i8)((u8)((i16)29561 || (*q2)) ? (i8)((i16)(-(i16)(l2))) : safe_shl_sc(a1[2], (u8)200u))) | (u32)(safe_mul_ul((u32)(i1 || g2), (u32)(a0[0] && (u8)1u)))));
        ps = &s0;
      }
      ps = &s0;
      break;
    case 2:
      if (safe_shl_si(safe_sub_si((i16)s1.m1, (*q2)), safe_neg_uc((u8)s1.arr[(u8)((i32)(l2 && (u16)907u)) & 3])))
      {
        l0 = (u8)((u32)((u32)((i32)((u16)((u16)((i16)((u32)((u32)((u32)(g3)) >> 2))) * (u16)(g1)))) ^ (u32)(safe_sub_ul(safe_sub_ul(s1.m1, s1.arr[0]), safe_div_ul(l1, g3)))));
        g0 = (u8)((i16)((i16)(i1) | (i16)((i16)((i32)((i32)(safe_sub_sc((*q1), a1[(u8)(safe_add_si(g2, g2)) & 7])) ^ (i32)((i32)((i16)((i16)((i8)s0.arr[(u8)(safe_mul_ul((u32)1454790917ul, ps->arr[2])) & 3]) - (i16)((i8)(*q2))))))))));
      }
      l2 = (u8)(f1((u32)((u32)(g5) < (u32)(s1.arr[2]))));
      break;
    case 6:
    default:
      ps->m1 = (u32)(!((i32)((u16)((u16)((u16)((u16)(f2((u16)(!((i16)32767)), (i32)((u16)((u16)((i16)i1) | (u16)((u16)s1.m0))), (u16)((*q2) ? (*q0) : g1))))) >> 10))));
      break;
    }
    g1 = (u16)(f2((u16)((i16)(-(i16)((u8)0u))), a0[(u8)((*q1)) & 7], (u16)((u16)18737u ? g4 : (u16)s0.m1)));
    i0--;
  }
  s0 = *ps;
  if ((i32)(f3()))
  {
    ps = &s0;
  }
  s1.arr[(u8)((i32)((u16)(-(u16)(g1)))) & 3] = s1.m1;
  l0 = (u8)(f2((u16)((i16)((i16)((u8)(i0)) >> 14)), (i32)((i16)(~(i16)(a1[6]))), safe_shr_ui((u16)65535u, i0)));
  ps->m1 = g3;
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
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

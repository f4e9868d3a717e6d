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
  u32 m1;
  i16 m2;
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

i16 g0 = (i16)23902;
u32 g1 = (u32)4294967295ul;
u8 g2 = (u8)0u;
i32 g3 = (i32)(-486483801l);
u32 g4 = (u32)3ul;
i8 g5 = (i8)127;
i16 g6 = (i16)32767;
u8 g7 = (u8)199u;
i16 a0[8] = {(i16)(-1), (i16)32767, (i16)20081, (i16)(-32767 - 1), (i16)17338, (i16)(-32767 - 1), (i16)32767, (i16)13353};
u32 a1[8] = {(u32)2ul, (u32)4294967295ul, (u32)0ul, (u32)1305778776ul, (u32)0ul, (u32)3705789432ul, (u32)1698109402ul, (u32)1048576ul};
struct S s0 = {(i16)1, (u32)4194304ul, (i16)(-15413), {(u8)0u, (u8)2u, (u8)0u, (u8)47u}};
struct S s1 = {(i16)32767, (u32)4003314320ul, (i16)(-2), {(u8)255u, (u8)247u, (u8)145u, (u8)109u}};
struct S *ps = &s0;
i32 *q0 = &g3;
u8 *q1 = &g2;
u8 *q2 = &s0.arr[2];
u32 checksum;

i32 f0(i8 p0, i32 p1, i8 p2);
u16 f1(void);
u8 f2(i16 p0, i16 p1, u32 p2);
u16 f3(u32 p0, u16 p1, i8 p2);
u8 f4(u8 p0, u16 p1);
u32 f5(i16 p0, i16 p1, u32 p2);
void run(void);

i32 f0(i8 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(g0);
  u8 l1 = (*q1);
  u32 l2 = safe_mul_ul((u32)2ul, (u32)1920238446ul);
  ps->m2 = (i16)((i16)((u8)((u32)(-(u32)(safe_div_ul((u32)1ul, (u32)131072ul))))) > (i16)((i8)((u32)((u32)(a1[5]) & (u32)((i16)((u32)((u32)(s1.m1) ^ (u32)((u16)g4))))))));
  switch ((u8)((u16)((u16)((u16)(safe_shr_sc((i8)g2, s0.arr[3])) + (u16)(safe_neg_ui((u16)g0))))) & 7)
  {
  case 0:
    s0.arr[2] %= (u8)((u8)(safe_neg_uc((u8)((u8)i1 && (i32)2l))) % 63 + 1);
    break;
  default:
    l0 = safe_mul_sl(safe_sub_sl((i32)((u32)((u32)0ul) < (u32)(s1.m2)), (i32)((*q1) ? (i32)1586450540l : (i32)1024l)), (i32)((u32)(safe_mul_ui((u16)i1, (u16)1u)) >= (u32)((u32)(g5 ? (u32)(*q1) : s0.m1))));
    s0.m2 = safe_add_si(safe_div_si((i16)((u16)((u16)((u16)((u16)p0)) >> 14)), (i16)(a1[2] || (u16)(*q1))), (i16)((u32)(~(u32)((u32)((u16)((u16)((u16)0u) & (u16)(p2)))))));
    break;
  }
  return (i32)2147483647l;
}

u16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((u8)i1) < (i16)(ps->arr[(u8)(safe_sub_ui((u16)a1[1], (u16)g2)) & 3]));
  u8 l1 = (u8)((u32)(-(u32)((u32)ps->arr[0])));
  u16 l2 = (u16)((u16)((u16)((u16)((u16)65535u)) << 10));
  l1++;
  if ((i16)((u32)(-(u32)((u32)((i16)((i16)(-1)) >= (i16)((*q2)))))))
  {
    l0 = safe_shr_sc((i8)(!((u32)ps->m2)), safe_shl_uc(safe_sub_uc(l1, (u8)0u), (u8)253u));
    l2 = (u16)((u32)((u32)(safe_shl_si(ps->m0, (u8)((u32)((u32)(g1) + (u32)(s1.m0))))) * (u32)((u32)((i16)((i16)((u8)(g2)) >> 4)))));
    l2 = (u16)((u32)((u32)(safe_shl_sl((i32)((i32)(~(i32)(g3))), (u8)1u)) * (u32)(safe_shl_ul((u32)((u32)((u32)((u32)(s0.m1)) << 2)), safe_sub_uc((*q1), (u8)4u)))));
  }
  else
  {
    l2 += (u16)(safe_sub_ui((u16)((u8)s1.m0 || (u16)a0[(u8)((i16)(s1.m0 ? (i16)(-1) : (i16)i1)) & 7]), safe_div_ui((u16)0u, (u16)(*q0))));
    l1++;
  }
  l0 = (i8)((u16)((u16)((u16)(safe_shr_ui((u16)65535u, (u8)((u32)s0.m0 || (*q0))))) << 2));
  return (u16)ps->arr[2];
}

u8 f2(i16 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_mul_uc((u8)a1[4], (*q2));
  u8 l1 = safe_mul_uc((u8)p1, (*q2));
  f1();
  l1 = (u8)200u;
  l1 &= (u8)((u8)(f1()));
  p2 = g1;
  l0 += (u8)((u8)(f1()));
  p0 = (i16)(f1());
  return (u8)167u;
}

u16 f3(u32 p0, u16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)0ul;
  u32 l1 = safe_sub_ul(p0, ps->m1);
  u32 l2 = (u32)(f2(safe_shl_si((i16)(*q2), i0), safe_mul_si(s0.m2, s0.m0), safe_div_ul((u32)p1, a1[(u8)((u32)((i16)((i16)((u8)((u8)g5)) >> 9))) & 7])));
  p1++;
  if (safe_add_ul(safe_add_ul(l1, (u32)237816924ul), (u32)((u32)(p1) > (u32)((u32)4294967295ul))))
  {
    l0 /= (u32)((u8)(i1) % 63 + 1);
    l2 = safe_add_ul((u32)((u16)((u16)(g7) & (u16)(safe_div_ui(p1, p1)))), safe_shr_ul((u32)((u16)(p1) < (u16)((u16)57290u)), (u8)((u16)((u16)3u) > (u16)(s1.m2))));
    l2 = (u32)(f2(s0.m2, a0[(u8)((u16)((u32)((u32)(a1[7]) * (u32)(s0.arr[3])))) & 7], (u32)((u16)((u16)2u) > (u16)(p2))));
  }
  l0++;
  return safe_sub_ui((u16)((u16)((u16)((u8)((i16)((i16)((u8)((u8)8u)) >> 7))) * (u16)(p1))), (u16)((i16)((u8)0u ? (i16)512 : s1.m2)));
}

u8 f4(u8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i32)((i16)(-1922)) >= (i32)((i32)(-2147483647l - 1l)));
  p0++;
  p1++;
  p0 += (u8)(safe_mod_uc((u8)255u, (u8)((i16)(~(i16)((i8)4)))));
  p0 = safe_add_uc((u8)((i32)((i8)s1.m0) < (i32)(safe_mul_sl((i32)(-791463114l), g3))), (u8)(f3((u32)((u32)((u32)(s0.m1) - (u32)(g3))), (u16)((i16)(~(i16)((i8)(-128)))), (i8)(!(g6)))));
  l0 = l0;
  return (u8)(f1());
}

u32 f5(i16 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)1);
  i16 l1 = (i16)((i16)(s1.m2) < (i16)(g5));
  u16 l2 = (u16)(f2(safe_add_si(s1.m0, g6), safe_add_si(s1.m2, ps->m0), (u32)((u32)((u32)((u32)(s1.m1)) << 16))));
  g4 %= (u32)((u8)((u8)231u) % 63 + 1);
  q2 = &g2;
  return a1[6];
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i32)((i32)((u8)2u) | (i32)((*q0))));
  u16 la[4] = {(u16)0u, (u16)65535u, (u16)1u, (u16)13237u};
  f0(g5, (i32)(!((i16)g1)), (i8)(f1()));
  f1();
  f2((i16)(g5), (i16)((u32)((u32)((u32)4294967295ul) & (u32)(g3))), (u32)(la[0]));
  f3((u32)((i16)(~(i16)((i8)(-128)))), (u16)((i16)((i16)((u8)((*q2))) << 2)), (i8)(-128));
  f4((u8)((i32)((i32)ps->m2) <= (i32)((u8)g0)), (u16)(ps->m2 ? (u16)(*q0) : (u16)25447u));
  f5(s1.m2, (i16)((i32)(~(i32)((i32)g6))), s0.m1);
  for (i0 = 0; i0 < 2; i0++)
  {
    s0.m0 &= (i16)(s1.m0);
  }
  l0 = (u8)(f5((i16)a0[(u8)((*q2)) & 7], (i16)(!((u8)g4)), (u32)(!(i0))));
  l0 = (u8)(f3(safe_shl_ul((u32)1946591828ul, g2), safe_add_ui(la[(u8)(la[1]) & 3], la[(u8)((u32)(f3((u32)2580053309ul, safe_sub_ui((u16)33018u, (u16)256u), safe_shr_sc(g5, (u8)203u)))) & 3]), g5));
  g5 = (i8)((i32)(-2147483647l - 1l) && (u16)((i16)(-(i16)(g7))));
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

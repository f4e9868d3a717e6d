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
  u16 m1;
  i16 m2;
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

u16 g0 = (u16)65535u;
u16 g1 = (u16)0u;
u8 g2 = (u8)249u;
u32 g3 = (u32)4294967295ul;
i16 g4 = (i16)(-11246);
u8 g5 = (u8)150u;
i8 a0[8] = {(i8)8, (i8)2, (i8)127, (i8)58, (i8)1, (i8)127, (i8)79, (i8)64};
i16 a1[8] = {(i16)16384, (i16)1426, (i16)4466, (i16)128, (i16)(-17031), (i16)(-1), (i16)32419, (i16)32767};
struct S s0 = {(u32)139764082ul, (u16)57203u, (i16)29846, {(i8)8, (i8)127, (i8)22, (i8)127}};
struct S s1 = {(u32)1639073974ul, (u16)128u, (i16)(-30075), {(i8)(-106), (i8)(-2), (i8)(-128), (i8)(-128)}};
struct S *ps = &s0;
i16 *q0 = &a1[6];
i8 *q1 = &a0[0];
i8 *q2 = &a0[4];
u32 checksum;

i32 f0(u8 p0, u8 p1);
void f1(void);
u16 f2(void);
u16 f3(i8 p0, i32 p1, i8 p2);
void run(void);

i32 f0(u8 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_add_sc((*q2), (i8)(*q2));
  (*q0) |= (i16)(safe_add_si((i16)((u16)((u16)((u8)255u) - (u16)(s0.m1))), (i16)((i8)g5)));
  ps->m0 = (u32)((i32)(safe_div_uc((u8)((i32)1l ? g5 : (u8)16u), (u8)3u)) > (i32)(safe_mod_sl((i32)((i32)((i32)((i32)l0) & (i32)((i32)2147483647l))), (i32)s1.m1)));
  return (i32)((i32)((i32)(safe_shl_sc((i8)((i16)(-(i16)((*q2)))), (u8)((i32)((i32)(g5) & (i32)((i32)(*q1)))))) & (i32)((i32)p0)));
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u16)((u16)((u16)((u16)(*q2))) << 0));
  u16 l1 = (u16)((u32)((u32)((u32)3ul) * (u32)(i1)));
  q2 = &a0[(u8)((i32)((i32)(-2147483647l - 1l) ? (i32)ps->arr[1] : (i32)2147483647l)) & 7];
  l1++;
  s0 = *ps;
  *ps = s1;
  if (g1)
  {
    (*q1) = (i8)((i32)((i32)(safe_shr_si((i16)((u32)((u32)((u32)(s0.m0)) << 30)), (u8)((i16)(-19082)))) ^ (i32)((i32)ps->m0)));
    q2 = &s1.arr[(u8)((u32)2ul) & 3];
    f0(safe_shl_uc(i1, (u8)g2), (u8)((i16)(-(i16)(ps->arr[(u8)((u16)((i16)((i16)((i16)16667) | (i16)((i8)(-22))))) & 3]))));
  }
  else
  {
    s0.m1 /= (u16)((u8)((u8)((u16)(ps->m1) >= (u16)((u16)((i32)((i32)((i32)2147483647l) & (i32)((i8)4)))))) % 63 + 1);
    (*q0) = (i16)((u32)((u32)((u32)(safe_shr_si((*q0), g5)) & (u32)((u32)0ul))));
  }
  s0 = *ps;
}

u16 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)(ps->m0) == (u32)((u8)s1.arr[(u8)((u16)((u32)((u32)((u32)((u32)67108864ul)) >> 19))) & 3]));
  i8 l1 = safe_mod_sc((i8)ps->m1, (i8)(-17));
  if ((u16)g1)
  {
    a0[6] += (i8)(s1.arr[(u8)((i16)((i16)((i16)((u8)112u) ^ (i16)(ps->m2)))) & 3]);
    ps->m1 = (u16)((u32)((u32)((u8)((u8)0u || safe_mul_sl((i32)(-2147483647l - 1l), (i32)(*q2)))) ^ (u32)((u32)(safe_shl_uc((u8)74u, (u8)255u) ? (u32)((i32)(~(i32)((i32)2147483647l))) : safe_add_ul(s1.m0, (u32)a0[(u8)((i32)((u16)((u16)((u16)(s1.m1)) << 6))) & 7])))));
  }
  else
  {
    f1();
  }
  g5 = i1;
  g3 += (u32)(safe_div_ul(safe_sub_ul(s0.m0, s1.m0), (u32)((u32)((u32)((u32)s0.m2) ^ (u32)((i32)ps->m1)))));
  g0 ^= (u16)((u16)((i32)((i32)((i32)((i8)127)) | (i32)((u16)((u32)((u32)(i1) | (u32)(s0.m0)))))));
  g5 = (u8)((u32)((i32)((i32)(~(i32)((i32)((u32)((u32)((u32)s1.arr[(u8)((i16)((i16)((i16)((u8)((u8)138u)) << 3))) & 3]) & (u32)(g3))))))) != (u32)(safe_mul_ul((u32)((u32)((u32)((u32)(g3)) << 26)), (u32)((i32)((i32)((i32)g0) & (i32)((i32)(-1332641201l)))))));
  return (u16)((i16)((i32)((i32)(safe_sub_sl((i32)g5, (i32)(*q0))) ^ (i32)((i8)(!(s1.arr[3]))))));
}

u16 f3(i8 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = g5;
  l0 &= (u8)((u8)((i8)(-77) && safe_shr_sl((i32)16777216l, (u8)ps->arr[(u8)((u32)2176595054ul) & 3])));
  l0 |= (u8)((u8)((i16)(-32767 - 1)));
  p0--;
  l0 = (u8)(safe_mul_ul((u32)(!(s1.m1)), ps->m0) && i0);
  l0 = l0;
  p2 = (i8)(safe_sub_sc((i8)i1, (i8)((i32)((u8)g5) > (i32)(p1))));
  return (u16)((u32)((u32)(p1) | (u32)((u32)0ul)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)((u32)(ps->m0) | (u32)(ps->arr[(u8)((i8)((i16)(i0) < (i16)((u8)255u))) & 3])));
  i32 l1 = (i32)((u16)(~(u16)(g0)));
  u16 l2 = g1;
  f0((u8)((u16)((u16)((u16)((u16)65535u)) << 4)), (u8)((i16)((u8)g0) > (i16)((i8)s0.m0)));
  f1();
  f2();
  f3((i8)((i32)((i32)((i32)16384l) ^ (i32)(ps->m2))), (i32)2l, (i8)(f3((i8)(l0 ? (*q2) : (*q2)), (i32)((u16)(~(u16)(s0.m1))), (i8)(-19))));
  l2 = (u16)(f2());
  for (i0 = 0; i0 < 4; i0++)
  {
    g4 &= (i16)((i16)((u32)((u32)((i8)((u32)(-(u32)(g3)))) + (u32)(s0.m0))));
  }
  ps = &s1;
  s0 = *ps;
  s0.m2 = (i16)a1[(u8)((i8)127) & 7];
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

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
  u8 m0;
  i8 m1;
  u32 m2;
  u16 m3;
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

u16 g0 = (u16)0u;
i32 g1 = (i32)32768l;
i16 g2 = (i16)22440;
u32 g3 = (u32)262144ul;
i16 g4 = (i16)(-32767 - 1);
i32 g5 = (i32)(-2147483647l - 1l);
u16 g6 = (u16)3u;
u8 g7 = (u8)255u;
u32 a0[8] = {(u32)4294967295ul, (u32)1ul, (u32)0ul, (u32)4294967295ul, (u32)0ul, (u32)3ul, (u32)1073741824ul, (u32)1618881670ul};
u16 a1[8] = {(u16)65535u, (u16)1u, (u16)26718u, (u16)4u, (u16)2u, (u16)59640u, (u16)0u, (u16)60591u};
struct S s0 = {(u8)64u, (i8)82, (u32)0ul, (u16)65468u, {(i16)2914, (i16)(-7949), (i16)26281, (i16)9569}};
struct S s1 = {(u8)2u, (i8)8, (u32)4294967295ul, (u16)25534u, {(i16)32767, (i16)32569, (i16)512, (i16)2}};
struct S *ps = &s1;
u8 *q0 = &s0.m0;
i8 *q1 = &s0.m1;
i16 *q2 = &s1.arr[2];
u32 checksum;

u8 f0(u32 p0, u16 p1);
u32 f1(u16 p0);
i32 f2(i16 p0, i16 p1, i8 p2);
void f3(i8 p0, u32 p1, i16 p2);
u16 f4(u16 p0, i16 p1);
void run(void);

u8 f0(u32 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)512 ? s1.m2 : (u32)2ul);
  i8 l1 = safe_mul_sc((i8)(-106), s0.m1);
  u32 l2 = ps->m2;
  g1 = safe_sub_sl((i32)((i8)((i32)((i32)(g5) ^ (i32)(s0.m0))) ? (i32)((i16)(~(i16)(i0))) : (i32)((i32)1654515997l ? (i32)s0.m1 : (i32)2147483647l)), (i32)((u16)((u16)(safe_mul_ui(s1.m3, (u16)0u)) * (u16)((u16)(!((i32)1295305059l))))));
  (*q1) = (i8)(!((u16)ps->arr[(u8)((i16)((i16)((i16)(ps->m1) | (i16)(ps->arr[3])))) & 3]));
  ps->m3 |= (u16)((u16)(safe_mul_ui((u16)8253u, s1.m3)));
  s0 = *ps;
  (*q0) &= (u8)((u8)((i16)((i16)((u32)((u32)((u8)0u) * (u32)(l2)))) > (i16)((i8)((i32)((i16)24281) < (i32)(g1)))));
  return (u8)32u;
}

u32 f1(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)16384 ? g3 : s0.m2);
  i32 l1 = (i32)(g1 ? (i32)1l : g1);
  i8 l2 = safe_shr_sc((i8)(-128), (*q0));
  p0 = (u16)2u;
  l2++;
  p0 = (u16)((u16)((u16)((i8)((u32)((u32)((u32)((u32)((i32)619104669l) + (u32)(a0[(u8)(safe_mul_si(g4, (i16)4)) & 7])))) < (u32)(safe_div_si(g2, (i16)(-24469))))) + (u16)((u16)((i16)((u8)((u16)((u16)(s1.m3) | (u16)(p0)))) > (i16)(ps->m1)))));
  l2 -= (i8)(safe_div_sc((i8)(s0.m2 && s0.m0), (i8)((u32)((u32)((i16)s1.m3) + (u32)(s0.m2)))));
  return s1.m2;
}

i32 f2(i16 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)(f1(safe_shr_ui((u16)s1.m2, (u8)s1.m0)));
  i8 l1 = (i8)((i16)4 && (u16)53957u);
  i16 la[4] = {(i16)3623, (i16)(-16864), (i16)(-32767 - 1), (i16)254};
  if (safe_div_ui(safe_mul_ui((u16)g6, s1.m3), (u16)(f1(a1[(u8)((i8)(f1((u16)(g5 || (i16)s0.m0)))) & 7]))))
  {
    l1 = (i8)(f1((u16)((u32)((u32)((u16)128u) & (u32)((u32)2ul)))));
  }
  else
  {
    l1 = (i8)(f1((u16)(f1((u16)((u32)4294967295ul && a0[(u8)((u8)((u32)((u32)((u32)((u32)4ul)) << 17))) & 7])))));
  }
  s1.arr[(u8)((u16)((i16)((i16)(l1) ^ (i16)((u8)8u)))) & 3] %= (i16)((u8)((u8)0u) % 63 + 1);
  ps->m3 &= (u16)((u16)(f1((u16)((u32)((u32)((u32)(s1.m2)) >> 12)))));
  return (i32)67108864l;
}

void f3(i8 p0, u32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)((u32)(s0.m2) ^ (u32)(g1)));
  a1[7] = (u16)((i8)((i16)(-(i16)((i8)((i32)(-1l))))) ? safe_shr_ui(safe_mul_ui(ps->m3, a1[(u8)((i32)((u8)l0 && (i16)p2)) & 7]), s0.m0) : safe_add_ui(safe_div_ui((u16)5791u, (u16)55671u), (u16)((i16)((i16)((i8)(-2)) * (i16)((u8)64u)))));
  s0.m2 /= (u32)((u8)((u8)((i32)((i16)((i16)((u8)((u8)2u)) >> 4)) ? safe_div_uc((u8)203u, (u8)ps->m0) : (u8)(ps->m0 ? s1.m0 : (u8)2u))) % 63 + 1);
  i0 = 4;
  while (i0 != 0)
  {
    f1((u16)((u32)((u32)((u32)1492457095ul) + (u32)(g5))));
    ps->m1 -= (i8)((i8)127);
    i0--;
  }
  g0 = safe_mod_ui((u16)((i16)((i16)((u8)((u8)s1.arr[(u8)((u16)((i32)(g5) < (i32)((u16)65203u))) & 3])) << 7)), (u16)((u16)((u16)((i8)((u32)((u32)(p1) | (u32)((i16)0)))) - (u16)((u16)((i16)((i16)((u8)(s1.m0)) << 4))))));
  (*q0) %= (u8)((u8)((u8)(!((u32)(f1((u16)((i16)((u8)s1.m0) <= (i16)(g4))))))) % 63 + 1);
}

u16 f4(u16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_sub_ui((u16)1u, ps->m3);
  i16 l1 = (i16)((u32)(g3) > (u32)((u8)(*q1)));
  g4 = safe_add_si((i16)((i16)((i16)((u8)(safe_mod_uc((u8)2u, i0))) << 6)), (*q2));
  p0 = (u16)(f2((i16)(g7 ? s1.arr[0] : (i16)32767), (i16)((u16)((u16)((u16)((u16)g6)) << 3)), safe_mod_sc(s1.m1, ps->m1)));
  (*q0) = (u8)((u8)(i0));
  q0 = &s1.m0;
  return (u16)(f1((u16)(s0.m2 ? (u16)s1.m2 : (u16)ps->m1)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i32)(~(i32)(g5)));
  f0((u32)((i32)((i32)((i32)2147483647l) & (i32)(s0.m1))), (u16)((u32)((u32)((i8)(*q1)) | (u32)(a0[(u8)((i8)0) & 7]))));
  f1((u16)(g2 || (i8)(-128)));
  f2(safe_add_si(g4, s0.arr[(u8)((u8)((i16)((i16)((u8)(i1)) << 0))) & 3]), (i16)(ps->m1), (i8)((i32)s1.m1));
  f3((i8)(f1(a1[3])), (u32)((i16)((i16)((u8)((u8)0u)) >> 10)), (i16)((i16)(-26127) ? ps->arr[(u8)((i16)(f1((u16)(s1.m3)))) & 3] : g4));
  f4(safe_div_ui((u16)65535u, l0), (i16)((i16)(~(i16)((i16)ps->m3))));
  l0 = (u16)(f2(s1.arr[(u8)((i32)((u16)((u16)((u16)((u16)s0.arr[3])) << 13))) & 3], (i16)((i16)((i8)g1) != (i16)((u8)g5)), safe_sub_sc((i8)(-57), s1.m1)));
  g5 /= (i32)((u8)(safe_sub_uc(safe_mod_uc((u8)32u, i1), (u8)((i32)((i32)(g5) & (i32)((i32)s1.arr[(u8)((i8)((u16)((u16)((u16)(s1.m3)) << 8))) & 3]))))) % 63 + 1);
  ps->m3 = (u16)(g5 || (i32)(-2147483647l - 1l));
  f3((i8)(f1((u16)i1)), (u32)((u8)255u && (i8)127), safe_neg_si((i16)(-32767 - 1)));
  s1.m0 &= (u8)((u8)((i8)((i8)2) || (u32)((u16)((u16)((u16)((u16)1024u)) << 1))));
  l0 = (u16)(f1(safe_sub_ui(ps->m3, l0)));
  s1.m1 = safe_mul_sc((i8)81, (i8)((i16)((i16)((u8)(safe_sub_uc((u8)ps->arr[(u8)((u32)(ps->m0)) & 3], g7))) >> 13)));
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

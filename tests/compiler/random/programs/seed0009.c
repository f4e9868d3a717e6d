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
  i8 m1;
  i8 m2;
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

i8 g0 = (i8)127;
u8 g1 = (u8)2u;
u16 g2 = (u16)4u;
u32 g3 = (u32)628912197ul;
i8 g4 = (i8)127;
i8 a0[8] = {(i8)(-91), (i8)42, (i8)64, (i8)127, (i8)(-128), (i8)83, (i8)127, (i8)(-128)};
i32 a1[8] = {(i32)1975239991l, (i32)2l, (i32)(-1803097791l), (i32)906754055l, (i32)1l, (i32)(-2147483647l - 1l), (i32)(-319893724l), (i32)(-429682660l)};
struct S s0 = {(i32)(-574990943l), (i8)91, (i8)(-128), {(u32)3051573504ul, (u32)4294967295ul, (u32)1828983580ul, (u32)640723738ul}};
struct S s1 = {(i32)651082717l, (i8)127, (i8)127, {(u32)4ul, (u32)4294967295ul, (u32)4116625329ul, (u32)1079005440ul}};
struct S *ps = &s0;
i32 *q0 = &s0.m0;
u8 *q1 = &g1;
u16 *q2 = &g2;
u32 checksum;

u32 f0(u16 p0, u16 p1, u8 p2);
void f1(i32 p0, u32 p1);
i32 f2(void);
void run(void);

u32 f0(u16 p0, u16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = g2;
  i16 l1 = safe_shr_si((i16)a0[(u8)((u8)((i32)i1)) & 7], p2);
  u8 la[4] = {(u8)0u, (u8)0u, (u8)212u, (u8)237u};
  l1 = (i16)15628;
  p1--;
  p0--;
  i0 = 3;
  while (i0 != 0)
  {
    l1 = safe_mod_si((i16)((i32)((i16)((i16)(s1.m1) * (i16)(s0.m2))) && (u8)((u16)((u16)((u16)(p0)) >> 0))), (i16)((u32)((i32)(s1.m0) == (i32)((u8)68u)) && (u8)((i16)((i16)((*q1)) - (i16)(s0.m2)))));
    p0 = safe_mul_ui(safe_add_ui((u16)(l1), (u16)(s0.m1)), (u16)((i16)((i16)((u8)((u8)((i16)(l1) < (i16)((u8)s0.m1)))) >> 4)));
    l0 |= (u16)((u16)la[(u8)((u8)((u16)((u16)(g2) & (u16)(g1)))) & 3]);
    i0--;
  }
  return s0.arr[(u8)((u32)((i32)(-2147483647l - 1l))) & 3];
}

void f1(i32 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)((u16)((i16)8) & (u16)((*q2))));
  i16 l1 = safe_shr_si((i16)g3, (u8)255u);
  i16 l2 = l1;
  ps->m0 %= (i32)((u8)((u8)((i32)((i32)(safe_add_sl(p0, (i32)32768l)) | (i32)((i32)(s1.arr[(u8)(l1) & 3]))))) % 63 + 1);
  l1 = (i16)(safe_sub_sc(s0.m2, (i8)((u16)l2 && p0)));
  l0 = (u16)(f0((u16)((u8)l1), g2, (u8)ps->m1));
}

i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = g2;
  u8 l1 = safe_div_uc((u8)g3, (u8)255u);
  l0 = (u16)((u32)((u32)(-(u32)((u32)((i16)(~(i16)((i16)s1.arr[(u8)((i8)((u16)60328u || (i32)(-2l))) & 3])))))));
  l0 = safe_add_ui((u16)((u8)((i16)(~(i16)((i16)g2))) ? (u16)((u16)((u16)((i16)l1) & (u16)(l0))) : (u16)0u), (u16)((i32)(~(i32)((i32)((u32)0ul ? s1.m0 : (i32)(-2147483647l - 1l))))));
  l0 = (u16)(f0((u16)((u32)((u32)1609223209ul) == (u32)((i8)2)), safe_add_ui((u16)0u, g2), (u8)((i32)((i32)((i32)(-2l)) | (i32)(i1)))));
  i0 = 4;
  while (i0 != 0)
  {
    l0 = (u16)(f0((u16)((u32)g0 && (i8)s1.arr[1]), safe_sub_ui((u16)0u, (u16)0u), safe_shr_uc(i1, i1)));
    i0--;
  }
  return (i32)((u32)(-(u32)((u32)g0)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)19498u) != (u16)(i0));
  i32 l1 = (i32)((u16)2u ? ps->m0 : a1[6]);
  u16 l2 = (u16)((i16)((i16)s0.m1) > (i16)((i8)(-128)));
  u16 la[4] = {(u16)8374u, (u16)65535u, (u16)2u, (u16)3118u};
  f0(la[(u8)(safe_add_si((i16)(-1), (i16)(-8307))) & 3], (u16)(s1.m1 ? la[2] : (u16)65535u), (u8)(i1 ? (*q1) : i1));
  f1((i32)(-557754579l), safe_add_ul((u32)0ul, ps->arr[1]));
  f2();
  s1.arr[0]--;
  if ((u16)((u8)((i16)(ps->m2) == (i16)((u8)la[2]))))
  {
    s1.m0 = safe_add_sl((i32)((u16)((u16)((u16)((u16)((u8)122u ? (u16)1u : (u16)49994u))) >> 11)), safe_shl_sl((i32)((i16)((i16)((u8)(i1)) << 3)), (u8)((u16)(l2) < (u16)(g0))));
    for (i0 = 0; i0 < 2; i0++)
    {
      g2 /= (u16)((u8)((u8)((i16)((i16)(*q2)) < (i16)((i8)((i32)0l)))) % 63 + 1);
    }
  }
  else
  {
    la[(u8)((u32)((i16)(-15215) ? (u32)666179829ul : l0)) & 3]--;
    ps->m0 = (i32)((i32)(l1) > (i32)((i32)(f0(safe_mul_ui(la[2], (*q2)), safe_mod_ui(l2, (u16)3u), (u8)((u32)4177775120ul ? (u8)g1 : g1)))));
    q0 = &a1[(u8)((i8)((i16)32767 ? (i8)s1.arr[3] : (i8)1)) & 7];
  }
  ps->m0 ^= (i32)(ps->m0);
  s1.m1 += (i8)((i8)((i16)(~(i16)((u8)(g1)))));
  s0.m2 /= (i8)((u8)((u8)((i32)((u16)((u16)(l2) - (u16)((u8)128u))) ? (u8)(f0((u16)((i16)(~(i16)((i16)s0.m1))), (u16)((i16)s1.m2 ? la[2] : la[(u8)(safe_div_sl(l1, (*q0))) & 3]), (u8)((u32)((u32)((i8)(-2)) & (u32)(ps->arr[(u8)((i32)(!(l0))) & 3]))))) : (u8)((*q2) && (i16)g4))) % 63 + 1);
  ps = &s0;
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

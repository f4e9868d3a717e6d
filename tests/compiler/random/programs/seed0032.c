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
  u16 m2;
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

i16 g0 = (i16)32767;
i32 g1 = (i32)4194304l;
u8 g2 = (u8)171u;
i8 g3 = (i8)2;
u16 g4 = (u16)18397u;
u8 g5 = (u8)4u;
i8 g6 = (i8)64;
i8 g7 = (i8)4;
i8 a0[8] = {(i8)(-31), (i8)(-49), (i8)32, (i8)127, (i8)(-128), (i8)127, (i8)(-128), (i8)1};
u32 a1[8] = {(u32)1ul, (u32)4294967295ul, (u32)3733328986ul, (u32)604606725ul, (u32)4138925501ul, (u32)4294967295ul, (u32)551204297ul, (u32)536870912ul};
struct S s0 = {(i16)24632, (u32)64ul, (u16)7753u, {(u16)25901u, (u16)28459u, (u16)2u, (u16)3381u}};
struct S s1 = {(i16)(-3707), (u32)0ul, (u16)28921u, {(u16)65535u, (u16)4096u, (u16)0u, (u16)58013u}};
struct S *ps = &s1;
i32 *q0 = &g1;
i32 *q1 = &g1;
i8 *q2 = &g3;
u32 checksum;

i32 f0(i32 p0, u16 p1);
void f1(u32 p0, i16 p1, u8 p2);
u8 f2(i32 p0);
void run(void);

i32 f0(i32 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)((u16)((u16)3u)) << 0));
  p0 = (i32)(*q1);
  switch ((u8)(safe_sub_uc((u8)236u, (u8)((i16)32767 ? g2 : (u8)255u))) & 7)
  {
  case 0:
    p0 = (i32)(!((u16)((u32)(~(u32)((u32)((i32)(-6494771l) ? (u32)67108864ul : ps->m1))))));
    break;
  case 1:
    i0 = 4;
    while (i0 != 0)
    {
      p1 = (u16)((u8)s0.m2 ? (u16)((i16)((i16)((u8)((u8)(s0.m2 ? (u8)i1 : g5))) << 3)) : (u16)(safe_mul_ul(l0, (u32)1207045040ul) ? g4 : (u16)((i8)(*q2) && (i8)s1.m0)));
      l0 /= (u32)((u8)((u8)((i32)32768l ? safe_shl_uc(g5, i1) : safe_mod_uc(g5, g5))) % 63 + 1);
      if ((u32)((u32)(safe_sub_ul(ps->m1, s0.m1)) != (u32)((u8)((i16)((i16)((u8)((u8)s0.m2)) >> 3)))))
      {
        p0 ^= (i32)((i32)((u16)((u16)((u16)((u16)((u32)((u32)((u32)(ps->m1)) >> 28)))) << 3)));
      }
      else
      {
        p1 >>= 0;
        l0++;
        l0 &= (u32)((u32)((i16)(~(i16)((u8)((i16)((i16)(s1.m0) ^ (i16)(s0.m0)))))));
      }
      i0--;
    }
    l0 = safe_shl_ul((u32)((u32)((u32)(safe_sub_ul(s1.m1, (u32)0ul)) | (u32)((i32)(l0 || (i8)4)))), (u8)((i16)(~(i16)((i8)p0))));
    break;
  default:
    p0 &= (i32)((i32)(safe_add_sc((i8)64, (i8)(-43)) || (u8)(s1.m1 ? g2 : (u8)79u)));
    break;
  }
  p1--;
  l0 = (u32)((u16)((u16)((u16)((u16)((i16)((i16)((i16)((i16)(i1) >= (i16)(g3))) & (i16)(i1))))) << 8));
  p1 = (u16)22244u;
  return (i32)(-2147483647l - 1l);
}

void f1(u32 p0, i16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)(s0.m2) & (u32)(ps->m1)));
  u32 l1 = (u32)((u16)((u16)(ps->arr[2]) + (u16)((i8)1)));
  u8 l2 = (u8)((i16)18479 || g4);
  s0.arr[0] = (u16)(f0((i32)(-2147483647l - 1l), s1.arr[(u8)((u8)((u16)((u16)((i16)2) ^ (u16)(g4)))) & 3]));
  s0.m1 = (u32)(safe_mul_ui((u16)((u8)255u), (u16)(f0(safe_shr_sl((*q1), (u8)14u), (u16)s0.m2))) && (u16)0u);
}

u8 f2(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_mod_uc((u8)g6, g2);
  l0 = (u8)(f0(safe_div_sl(g1, (i32)s0.m1), (u16)((u32)(-(u32)(ps->m1)))));
  for (i0 = 0; i0 < 3; i0++)
  {
    p0 = (i32)(f0(safe_mul_sl((i32)(-2147483647l - 1l), p0), safe_shr_ui(s1.arr[0], i1)));
    f0((i32)((u32)((u32)((u32)2920090803ul) + (u32)((*q2)))), safe_mod_ui((u16)0u, (u16)65535u));
    l0 = safe_mul_uc((u8)109u, safe_sub_uc(safe_mul_uc(i1, l0), safe_shr_uc((u8)a0[(u8)(safe_mod_sc(g7, (i8)ps->m1)) & 7], (u8)4u)));
  }
  if (s1.m1)
  {
    for (i0 = 0; i0 < 3; i0++)
    {
      if ((u32)((u16)(f0((i32)((i32)(g1) < (i32)(s1.m2)), (u16)(ps->m1 ? (u16)17975u : (u16)s0.arr[1]))) || (i16)((u32)((u32)(g4) | (u32)((u32)2131324317ul)))))
      {
        l0 &= (u8)((u8)((i16)((u32)s1.m2 ? ps->m0 : s0.m0)));
      }
      switch ((u8)(safe_div_ui(safe_sub_ui((u16)g5, (u16)ps->m0), s1.m2)) & 7)
      {
      case 1:
        break;
      case 2:
        p0 ^= (i32)((i32)2147483647l);
        break;
      case 3:
        p0 &= (i32)((i32)(i1 ? safe_sub_sl(g1, g1) : g1));
        break;
      case 7:
        l0 = safe_shl_uc((u8)((u32)((u32)((u32)(safe_add_ul(ps->m1, (u32)2154637783ul))) << 5)), (u8)((u32)((u32)((u32)((u32)(l0))) << 27)));
        p0 = (i32)((i16)((i16)((i8)((i32)s0.arr[(u8)((u16)((u16)g7 ? s1.m2 : s0.arr[2])) & 3])) * (i16)(safe_mul_uc((u8)((u8)s0.m1), (u8)(f0(safe_add_sl((i32)342552141l, (*q0)), (u16)((i16)((i16)((i8)0) | (i16)(g5)))))))));
        break;
      default:
        l0 <<= 6;
        p0 ^= (i32)((i32)(f0((i32)((u32)(s1.m1) == (u32)(i0)), (u16)0u)));
        break;
      }
      l0 = safe_shr_uc(safe_mul_uc(safe_mod_uc(i1, (u8)32u), (u8)(g6)), safe_mul_uc(safe_shr_uc(g2, (u8)255u), (u8)(g0 ? g2 : (u8)ps->arr[3])));
    }
  }
  l0 = (u8)(f0((i32)((u16)((u16)3u) < (u16)((u8)g1)), (u16)((i8)88)));
  return i1;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)256);
  u32 l1 = (u32)((u32)(-(u32)(a1[6])));
  u16 l2 = (u16)((i8)(-2));
  f0((i32)((u32)((u32)(g5) & (u32)(a1[(u8)(safe_add_ul(l1, s1.m1)) & 7]))), (u16)((i16)((i16)((u8)(i1)) << 4)));
  f1(safe_shl_ul(ps->m1, (u8)3u), (i16)((u32)((u32)((u32)((u32)2ul)) >> 31)), (u8)(s0.m1));
  f2((i32)(g0));
  q0 = &g1;
  (*q2) |= (i8)(safe_sub_sc(a0[3], (i8)((i16)(-(i16)(g3)))));
  if ((i16)1024)
  {
    f1(s0.m1, (i16)((u16)(~(u16)(g4))), (u8)((u8)64u && (*q2)));
    f0((i32)((i16)(-32767 - 1) ? l0 : (i32)s0.m1), safe_div_ui((u16)0u, (u16)9949u));
    for (i0 = 0; i0 < 2; i0++)
    {
      if ((u8)((i16)((i16)((i8)(a0[(u8)(safe_sub_ui((u16)47837u, s1.arr[2])) & 7])) * (i16)((i8)((i16)16)))))
      {
        g4--;
      }
      f1(a1[5], (i16)((u32)((u32)((u32)(ps->m1)) << 20)), safe_shr_uc(i1, g5));
    }
  }
  g1 = (i32)((u16)((u16)(safe_shl_sc(safe_mod_sc((i8)(*q0), (i8)126), safe_neg_uc((u8)255u))) * (u16)((u16)g1)));
  g2 = (u8)((u16)(-(u16)((u16)((u16)65535u ? safe_mul_ui((u16)43755u, ps->arr[(u8)((i16)((u8)99u)) & 3]) : (u16)(f0((i32)(f0(safe_div_sl((i32)a1[2], (i32)(-2147483647l - 1l)), ps->arr[(u8)((i32)((i8)(-37) || (i32)s0.arr[3])) & 3])), (u16)(g6)))))));
  l1 = (u32)(f0((i32)g6, ps->m2));
  l0 = (i32)(f0((i32)((u16)((u16)(l2) - (u16)((i8)1))), (u16)((u16)19614u || s1.m1)));
  q1 = &g1;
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

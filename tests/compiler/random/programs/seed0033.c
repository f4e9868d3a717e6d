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

i16 g0 = (i16)8053;
i32 g1 = (i32)(-2147483647l - 1l);
i16 g2 = (i16)(-1);
u32 g3 = (u32)16384ul;
u8 g4 = (u8)0u;
u32 g5 = (u32)1171246885ul;
u32 a0[8] = {(u32)0ul, (u32)3967718547ul, (u32)4294967295ul, (u32)790186570ul, (u32)2ul, (u32)0ul, (u32)3107241685ul, (u32)1125214972ul};
i16 a1[8] = {(i16)27607, (i16)(-26078), (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-29110), (i16)32767, (i16)(-3398), (i16)(-32767 - 1)};
struct S s0 = {(i16)2541, (u8)210u, {(u16)32u, (u16)4u, (u16)2048u, (u16)65535u}};
struct S s1 = {(i16)1, (u8)0u, {(u16)50058u, (u16)16u, (u16)46166u, (u16)61697u}};
struct S *ps = &s1;
u8 *q0 = &g4;
u8 *q1 = &s0.m1;
u32 *q2 = &g3;
u32 checksum;

u8 f0(u32 p0);
i32 f1(i8 p0, i8 p1);
i32 f2(u32 p0);
u16 f3(u16 p0, u8 p1, i16 p2);
i32 f4(i8 p0, u32 p1, i32 p2);
i8 f5(u16 p0);
void run(void);

u8 f0(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_div_si((i16)2, (i16)(-32767 - 1));
  (*q2) = safe_shl_ul(safe_mul_ul((u32)((i32)791874609l), safe_shr_ul((*q2), (u8)20u)), i0);
  if ((i16)2048)
  {
    g2 |= (i16)((i16)((i16)((i16)((u8)((i16)((i16)((i8)(*q1)) | (i16)(g2)))) + (i16)((i8)(g1)))));
    (*q0) = (u8)((u16)((u16)((u16)(s1.arr[3])) << 8));
    s1.m1 /= (u8)((u8)((u8)(safe_mul_si(l0, (i16)9248) ? safe_shl_uc((u8)0u, (u8)s0.m0) : (u8)((i16)(~(i16)(i0))))) % 63 + 1);
  }
  g1 |= (i32)(safe_sub_sl(safe_sub_sl((i32)(-2147483647l - 1l), (i32)1825169334l), (i32)((u32)((u32)(g3) | (u32)((i32)(-2147483647l - 1l))))));
  if (g0)
  {
    if (safe_sub_uc(i1, (u8)((i32)((i16)(-32767 - 1)) >= (i32)(g1))))
    {
      s1.m1 = (u8)((i16)((i16)((u8)(!((i8)a1[2]))) * (i16)((i8)g4)));
    }
  }
  return (u8)((u16)65535u ? (u8)((i16)(s0.m0 || g2)) : (u8)(!((u8)(a0[1]))));
}

i32 f1(i8 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)((i16)((i8)g0) + (i16)((u8)0u)));
  u8 l1 = (u8)((u32)(~(u32)(a0[(u8)((i16)32767) & 7])));
  p0 += (i8)((i8)127);
  for (i0 = 0; i0 < 1; i0++)
  {
    l1 = safe_mul_uc((u8)((i32)((i16)((u32)(g5) != (u32)((u32)1073741824ul))) < (i32)(safe_mul_sl(g1, g1))), (u8)((u32)(safe_shr_sc(p0, (*q1))) >= (u32)((u32)i0)));
    p1 = (i8)(safe_neg_ui((u16)(a1[(u8)(safe_sub_si((i16)g0, (i16)32)) & 7] || (i8)g1)) && (i32)((u16)((u16)((u16)((u16)((u32)((u32)((u32)((u32)g0)) >> 19)))) << 5)));
    l1--;
  }
  p1 %= (i8)((u8)(safe_shl_uc(safe_shl_uc((u8)i0, (u8)i1), s0.m1)) % 63 + 1);
  p1 /= (i8)((u8)(safe_shl_uc((u8)((u32)((u32)4294967295ul) == (u32)((i32)128l)), safe_neg_uc(l1))) % 63 + 1);
  l1 = (u8)((u8)((u32)((u32)((u32)((i16)(~(i16)(ps->m1)))) & (u32)((u16)(g0 ? ps->arr[(u8)((i16)((u32)((u32)((u32)(a0[1])) << 22))) & 3] : (u16)63716u)))));
  l1++;
  return (i32)(safe_div_si((i16)((i8)(*q1) ? ps->m0 : l0), (i16)((u32)((u32)((*q0)) * (u32)((u32)268435456ul)))) ? safe_mod_sl(g1, (i32)(g0 && (u8)236u)) : (i32)2147483647l);
}

i32 f2(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((u16)((u16)(s0.arr[3])) << 3));
  i16 la[4] = {(i16)2762, (i16)16, (i16)2, (i16)(-30618)};
  l0 = (u8)(f1(safe_div_sc((i8)g0, (i8)i0), (i8)(*q1)));
  l0 &= (u8)((u8)((u32)((u32)(safe_mul_ul((u32)la[2], g3)) | (u32)((u8)((u32)((u32)(g1) * (u32)((u32)4294967295ul)))))));
  p0 |= (u32)((u32)((i32)((i32)((i32)(-1459663270l)) & (i32)((i32)((i32)(~(i32)(g1)))))));
  return g1;
}

u16 f3(u16 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)i0;
  p2 = (i16)(f1((i8)(s1.arr[(u8)((i32)((u32)4ul)) & 3] ? l0 : (i8)(-21)), (i8)((i16)16384 ? (i8)p1 : (i8)8)));
  l0 = safe_mul_sc((i8)((i32)((i32)((u32)((u32)((u32)((*q2))) << 7))) <= (i32)((i16)g0)), (i8)((i8)((u16)((u16)((u16)((u16)0u)) >> 6))));
  p0++;
  l0 *= (i8)((i8)(f2(safe_div_ul((u32)0ul, (u32)2095079796ul))));
  return (u16)(*q0);
}

i32 f4(i8 p0, u32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mul_sc(p0, (i8)127);
  i16 l1 = (i16)(ps->arr[(u8)((i32)((i16)((u8)183u) >= (i16)((i16)32767))) & 3] ? s0.m0 : g2);
  i16 l2 = safe_add_si(g0, a1[(u8)((u8)112u) & 7]);
  for (i0 = 0; i0 < 1; i0++)
  {
    p2 %= (i32)((u8)(s0.m1) % 63 + 1);
  }
  p2 = (i32)((i16)((i16)((i8)((u16)((u16)(safe_mul_sc(p0, l0)) & (u16)((u16)i1)))) | (i16)((i8)((i32)((i32)((u8)((u32)((u32)(s1.m1) + (u32)((u32)3186615868ul)))) & (i32)((i32)798895786l))))));
  l1 = (i16)(safe_add_sl(safe_add_sl(p2, g1), (i32)((i16)((i16)((u8)i1) | (i16)((u8)0u)))));
  return safe_div_sl((i32)((u32)((u32)((u32)((i16)(~(i16)(l0)))) ^ (u32)(safe_sub_sc((i8)g1, l0)))), (i32)((u16)((u32)((u32)(p0) & (u32)((u32)i0))) || l0));
}

i8 f5(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i32)((i32)(p0) & (i32)((i32)g5)));
  u8 la[4] = {(u8)1u, (u8)0u, (u8)28u, (u8)88u};
  la[0] = s1.m1;
  p0 >>= 1;
  la[2] = safe_shr_uc(safe_mul_uc(safe_shl_uc((u8)255u, s1.m1), (u8)la[0]), (u8)((i16)((u8)((*q0) && s0.arr[(u8)((u8)((i16)((i16)((u8)((*q0))) >> 4))) & 3])) >= (i16)((i16)((u16)(s1.arr[(u8)(ps->arr[1]) & 3]) > (u16)(ps->m0)))));
  if ((i8)((u32)((u16)((u16)(p0) - (u16)(ps->m1))) ? (i8)(l0 ? (i8)s1.m0 : (i8)ps->m0) : (i8)s0.m0))
  {
    la[(u8)((i16)(f1(safe_neg_sc((i8)g3), (i8)a0[4]))) & 3] = (u8)((u32)((u32)((i32)(g1) <= (i32)(safe_div_ui((u16)2u, (u16)a0[(u8)(safe_sub_uc((u8)8u, (u8)(*q2))) & 7])))) >= (u32)((i8)((i16)((i32)((u16)1u) > (i32)((i32)ps->arr[(u8)(s0.m1) & 3])) || (u8)((u16)(s0.arr[(u8)((u8)((u32)1464250450ul && (i32)(-2147483647l - 1l))) & 3]) >= (u16)((u8)134u)))));
    i0 = 1;
    while (i0 != 0)
    {
      la[(u8)(safe_sub_uc(s0.m1, la[3])) & 3] = ps->m1;
      i0--;
    }
  }
  return safe_shr_sc((i8)(f1((i8)((i8)g2 || (u16)s0.m0), (i8)((u32)(~(u32)(g3))))), safe_shl_uc((u8)((u32)((u32)((u32)(a0[(u8)((u8)((u32)((u32)((u32)((*q2))) >> 31))) & 7])) << 22)), (u8)(s1.m1 && la[(u8)((i16)2) & 3])));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)ps->m0;
  u8 l1 = safe_mul_uc((u8)0u, (u8)4u);
  u16 l2 = s0.arr[1];
  u8 la[4] = {(u8)1u, (u8)1u, (u8)196u, (u8)65u};
  f0(safe_sub_ul(g5, (u32)4294967295ul));
  f1((i8)((i16)((i16)((i8)127) - (i16)((u8)g0))), (i8)((i8)i0));
  f2((u32)((i16)((i16)(a1[4]) | (i16)((i16)l1))));
  f3(safe_shr_ui(l2, (u8)4u), (u8)(a0[5] && (i8)(*q2)), (i16)((u16)((u16)(ps->arr[3]) & (u16)((*q1)))));
  f4((i8)s1.arr[(u8)((u16)((u32)((u32)(g3) & (u32)((i32)s0.m0)))) & 3], a0[(u8)(safe_shr_ul(g5, g4)) & 7], (i32)(g2 ? g1 : (i32)(-2065345749l)));
  f5(safe_add_ui(s0.arr[(u8)(a1[0]) & 3], s0.arr[(u8)(safe_sub_ul(a0[1], (u32)l2)) & 3]));
  ps->arr[(u8)((i32)((u32)(-(u32)((u32)ps->m0)))) & 3] >>= 11;
  l2 = (u16)(f4((i8)g0, (u32)((i32)((i32)((i16)(-11529)) | (i32)((i32)2l))), g1));
  s0.arr[(u8)((i8)((u8)235u)) & 3]--;
  g1 ^= (i32)((i32)((u32)((i16)(~(i16)(ps->m1))) ? (i32)((u16)65535u) : (i32)(-2147483647l - 1l)));
  g2 = (i16)((u32)((i32)((i32)(safe_add_ui((u16)g5, ps->arr[(u8)(a0[6]) & 3])) ^ (i32)((i32)g4))));
  ps->m0 &= (i16)((i16)(f3((u16)((u16)28879u && (*q0)), safe_div_uc((u8)2u, (u8)ps->m0), (i16)(s0.m0 && (i8)16))));
  a1[(u8)(safe_add_si((i16)(-23103), (i16)(-29863))) & 7] = safe_sub_si((i16)(f2(safe_mod_ul((u32)l0, (u32)2060455427ul))), (i16)((i8)((u8)g5 || a1[(u8)((i8)((u8)196u ? (i8)g5 : (i8)g1)) & 7])));
  s1.m1 = (u8)((i8)(f5((u16)((u8)s1.m0 ? s1.arr[(u8)(safe_mod_sc((i8)a1[3], (i8)g3)) & 3] : s0.arr[0]))));
  s1.arr[(u8)((i8)(f2((u32)((u16)((u16)((i16)(-32767 - 1)) ^ (u16)(s0.arr[3])))))) & 3]++;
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

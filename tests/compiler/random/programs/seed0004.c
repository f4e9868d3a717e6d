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
  u16 m1;
  i8 m2;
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

i8 g0 = (i8)2;
u8 g1 = (u8)0u;
i32 g2 = (i32)1971697193l;
u8 g3 = (u8)1u;
i32 g4 = (i32)(-680858284l);
u16 g5 = (u16)51211u;
i32 a0[8] = {(i32)2147483647l, (i32)2147483647l, (i32)131072l, (i32)256l, (i32)1650979645l, (i32)(-1836787619l), (i32)2147483647l, (i32)(-2147483647l - 1l)};
u8 a1[8] = {(u8)8u, (u8)4u, (u8)32u, (u8)255u, (u8)0u, (u8)166u, (u8)0u, (u8)255u};
struct S s0 = {(i32)722866476l, (u16)53886u, (i8)(-113), {(u8)64u, (u8)3u, (u8)1u, (u8)160u}};
struct S s1 = {(i32)(-962285427l), (u16)4096u, (i8)127, {(u8)99u, (u8)132u, (u8)0u, (u8)4u}};
struct S *ps = &s0;
i32 *q0 = &g2;
i8 *q1 = &s1.m2;
i32 *q2 = &s1.m0;
u32 checksum;

void f0(void);
i16 f1(i32 p0);
void f2(void);
void run(void);

void f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i32)((i32)((u8)76u) | (i32)(ps->m0)));
  u8 la[4] = {(u8)1u, (u8)25u, (u8)8u, (u8)237u};
  if ((u32)s1.m2)
  {
    if (safe_sub_ui((u16)((u32)((u32)(g5) * (u32)((u32)s0.m1))), safe_mul_ui((u16)38630u, s0.m1)))
    {
      (*q0) = safe_div_sl((i32)(safe_sub_uc((u8)g1, s1.arr[(u8)((i8)l0) & 3]) && (i8)((u32)((u32)s0.m2) != (u32)(s1.m2))), ps->m0);
    }
    ps->m2 -= (i8)((i8)((u16)((u16)(~(u16)((u16)9384u))) && safe_shl_ui(s0.m1, la[3])));
  }
  else
  {
    s0 = *ps;
    s1.m1 = (u16)((u16)((u16)((u16)((u16)((u8)((i16)((i16)((u8)(s1.arr[0])) << 6))))) >> 14));
  }
  i0 = 4;
  while (i0 != 0)
  {
    ps->m0 = s0.m0;
    i0--;
  }
  s0.m0 |= (i32)((i32)(-2075156529l));
  (*q2) &= (i32)((i32)((u16)((u16)((u16)(s0.m1)) << 3)));
  g5 = safe_sub_ui((u16)((u16)((u16)((u32)((u32)((i16)g4) ^ (u32)((u32)s1.arr[3])))) != (u16)(safe_div_ui((u16)2048u, (u16)i0))), (u16)8192u);
  (*q0) ^= (i32)(ps->m0);
}

i16 f1(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)36228u ? s1.m1 : g5);
  u16 l1 = (u16)((u32)(-(u32)((u32)4194304ul)));
  p0 = (i32)((i16)(-(i16)((u8)i0)));
  l1 = (u16)((u32)((u32)((u32)(!((u32)((u16)((u16)((u16)g5) * (u16)((i8)g3)))))) | (u32)((u8)((i16)((u32)((u32)((u32)1ul) & (u32)((u16)0u)))))));
  p0 = (*q2);
  if ((i32)(!((u16)(s1.arr[(u8)((u32)s1.arr[0]) & 3]))))
  {
    l0 = (u16)((u16)(safe_sub_uc((u8)1u, safe_sub_uc(g3, (u8)137u))) > (u16)((u16)((i32)((u16)((u16)l1) <= (u16)((i16)ps->m0)))));
    l1--;
  }
  else
  {
    l0 = (u16)((i32)((u16)((i8)((u16)(-(u16)(l1))) ? (u16)((i16)s0.m0 ? l1 : (u16)s0.m0) : (u16)((u32)((u32)((u8)53u) ^ (u32)((u32)s0.arr[(u8)((u8)g3) & 3]))))) >= (i32)(safe_sub_sl((i32)(-1968475023l), safe_shr_sl((i32)(-2147483647l - 1l), g3))));
    l0--;
  }
  l0 ^= (u16)((u16)((i16)a0[5]));
  for (i0 = 0; i0 < 1; i0++)
  {
    i1 = 2;
    while (i1 != 0)
    {
      switch ((u8)((u32)((i16)(~(i16)(safe_mod_sc((i8)(-85), (i8)4))))) & 7)
      {
      case 3:
        l0 = safe_shr_ui(safe_mod_ui((u16)65535u, l1), (u8)((i16)(~(i16)((u8)((i16)((i16)((i16)19216) | (i16)((u8)4u)))))));
        break;
      case 4:
        break;
      default:
        l0 = (u16)((i16)((i16)((u8)((u8)((u32)(safe_mul_ui(s0.m1, l1)) >= (u32)(safe_div_ul((u32)(*q0), (u32)g5))))) >> 6));
        break;
      }
      p0 |= (i32)((i32)((u32)(s0.m2) ? (i32)((i16)s0.m1 ? g4 : g4) : safe_neg_sl(g4)));
      p0 ^= (i32)((i32)(safe_sub_ul((u32)131072ul, (u32)719628395ul) || (i32)(-2147483647l - 1l)));
      i1--;
    }
    l0 = safe_div_ui(safe_div_ui((u16)65535u, (u16)((u32)((u32)((u32)((u32)16ul)) >> 6))), safe_add_ui(safe_mul_ui((u16)s0.m2, s1.m1), (u16)((u32)(-(u32)((u32)s1.arr[(u8)((u16)((u16)(g1) < (u16)(ps->m1))) & 3])))));
  }
  return safe_mul_si((i16)((u16)((u16)((u16)(s1.arr[(u8)((i8)((u32)((u32)((u32)((u32)s0.m1)) << 20))) & 3] ? s0.m1 : (u16)i0)) & (u16)((u8)((i32)(-491126213l) ? (u8)0u : (u8)0u)))), safe_mod_si((i16)((i16)(s0.arr[(u8)(safe_mod_ui((u16)45746u, l1)) & 3]) > (i16)(ps->arr[(u8)((i32)((u32)((u32)((u32)s1.m1) + (u32)((u16)2u)))) & 3])), (i16)((i16)(~(i16)((i16)(*q0))))));
}

void f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)((i16)(*q1)) == (u32)((u32)s0.m0));
  u16 l1 = safe_shr_ui(g5, g3);
  u32 l2 = (u32)g1;
  q0 = &s1.m0;
  q1 = &s1.m2;
  s1.m1 += (u16)(safe_shl_ui((u16)((i16)((i16)((i8)s0.m2) | (i16)((i16)g3))), (u8)ps->m0));
  ps->m0 /= (i32)((u8)(safe_add_uc((u8)g4, (u8)((*q0) ? s0.arr[2] : (u8)1u))) % 63 + 1);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)(~(u16)(g5)));
  u32 la[4] = {(u32)1ul, (u32)0ul, (u32)4294967295ul, (u32)4294967295ul};
  f0();
  f1((i32)((u32)((u32)((u32)(la[0])) << 25)));
  f2();
  g2 = safe_shr_sl((*q2), safe_shr_uc(safe_mul_uc((u8)(*q0), (u8)i1), (u8)((u16)((u16)((i16)0) * (u16)((u16)48398u)))));
  g5 -= (u16)((u16)((u16)(safe_add_ui((u16)3u, g5)) < (u16)((u16)((i32)(~(i32)(s1.m0))))));
  f0();
  a1[6] = safe_sub_uc((u8)((i32)((i32)((u8)((i16)((i16)((i8)47) + (i16)(ps->m2)))) & (i32)((i32)(-1409159873l)))), safe_sub_uc(safe_mod_uc((u8)0u, (u8)0u), (u8)((i16)(-20123) ? g1 : i0)));
  q0 = &s1.m0;
  s1.m0 ^= (i32)((i32)(f1((i32)(i1))));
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

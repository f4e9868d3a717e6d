/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the aliases take exact widths from stdint.h; otherwise plain types are used, which
   match only where int is 16 bits and long is 32 bits. */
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

/* Both instances are hashed field by field in run, so the field order fixes the checksum order. */
struct S
{
  u16 m0;
  u32 m1;
  i16 m2;
  u32 m3;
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
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
/* Negates modulo 256: 0 - 1 computed in u16 and cut to u8 gives 255, and 0 stays 0. */
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* A zero divisor, or the most negative i16 divided by -1, returns a unchanged, because 32768 does
   not fit in i16. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
/* The count is masked to 0..15, so a count of 40 shifts by 8, and 1 shifted by 40 gives 256. */
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
}

/* q1 aliases g4, so writes through *q1 in f0 and run change g4, which is hashed. q2 aliases
   s0.arr[2], and q0 aliases a1[7]. */
u8 g0 = (u8)255u;
i16 g1 = (i16)(-13833);
u16 g2 = (u16)4u;
i16 g3 = (i16)512;
i32 g4 = (i32)(-2147483647l - 1l);
i8 g5 = (i8)2;
u16 g6 = (u16)4u;
u32 a0[8] = {(u32)3627713166ul, (u32)3ul, (u32)0ul, (u32)4294967295ul, (u32)3430790726ul, (u32)3ul, (u32)4294967295ul, (u32)67108864ul};
u32 a1[8] = {(u32)4294967295ul, (u32)2874763877ul, (u32)134217728ul, (u32)929844621ul, (u32)2111231746ul, (u32)4294967295ul, (u32)4294967295ul, (u32)3ul};
struct S s0 = {(u16)65535u, (u32)4ul, (i16)16384, (u32)3498783293ul, {(u8)4u, (u8)186u, (u8)2u, (u8)0u}};
struct S s1 = {(u16)4u, (u32)0ul, (i16)16, (u32)0ul, {(u8)255u, (u8)32u, (u8)255u, (u8)1u}};
/* ps is never reassigned, so every ps access reaches s0. */
struct S *ps = &s0;
u32 *q0 = &a1[7];
i32 *q1 = &g4;
u8 *q2 = &s0.arr[2];
u32 checksum;

u16 f0(i8 p0, u16 p1, u32 p2);
u32 f1(void);
u8 f2(void);
void run(void);

u16 f0(i8 p0, u16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)((u32)((u32)((u32)g1)) << 10));
  u8 l1 = (u8)((u32)((u32)(g3) * (u32)((u32)3ul)));
  /* i0 starts at 1, so the do-while body runs exactly once. */
  i0 = 1;
  do
  {
    /* g0 is u8, so the addition wraps mod 256. */
    g0 += (u8)((u8)((i8)(g5) - (i8)(s0.m0 || (u32)(*q2))));
    g5 = (i8)((i32)((u8)((i16)(l0) != (i16)((i16)32767)) ? (i32)((u32)g2 && g1) : safe_shl_sl((i32)ps->m2, i1)) ? (i8)((u32)(~(u32)((u32)((u16)s0.arr[(u8)((i16)((u8)1u)) & 3] ? a0[0] : s0.m3)))) : (i8)((u32)(!((*q1)))));
    i0--;
  } while (i0 != 0);
  (*q1) = (i32)((i16)((i32)((i32)(safe_mul_sl((i32)g5, (i32)(-975799553l))) & (i32)((i16)(-2)))) ? (i32)((i16)((i16)((u8)(g0)) << 3)) : safe_mul_sl(safe_shr_sl((*q1), (u8)p2), (i32)(g0 || (*q1))));
  p2 ^= (u32)(s0.m1);
  /* -(u16)48535 is 17001, whose low byte is 105. l1 is therefore non-zero, and the return inside
     the if below is taken whenever that branch runs. */
  l1 = (u8)((u16)(-(u16)((u16)48535u)));
  /* ~(u16)0 cut to u16 is 65535, so this condition is always true. */
  if ((u32)((u16)(~(u16)((u16)0u))))
  {
    g0 = (u8)((i16)((i16)((i8)((u16)((u16)(safe_sub_sc(g5, g5)) | (u16)((u16)((i32)512l))))) & (i16)(s0.arr[3])));
    /* The divisor is mapped into 1..63, so it is never zero. */
    g3 /= (i16)((u8)((u8)(safe_add_uc(ps->arr[(u8)((i8)((*q1) ? (i8)47 : (i8)(-128))) & 3], (u8)s1.m3))) % 63 + 1);
    if (l1)
      return (u16)((u16)((u16)((u16)(safe_mul_ui(s1.m0, (u16)((i16)(g5) <= (i16)((i16)(-3376)))))) << 2));
  }
  else
  {
    g3 = (i16)32767;
    for (i0 = 0; i0 < 3; i0++)
    {
      l0 |= (i16)((i16)ps->m3);
    }
  }
  return (u16)((i16)((i16)((u8)(safe_shl_uc(i0, safe_shl_uc((u8)g5, i0)))) << 3));
}

u32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(s1.m0);
  i16 l1 = safe_mul_si((i16)(-2), ps->m2);
  /* The u32 comparison is false, so l2 starts at 0, and the OR below makes it s1.arr[2]. */
  i32 l2 = (i32)((u32)((i32)1065812411l) > (u32)((u32)4210434502ul));
  i16 la[4] = {(i16)(-2), (i16)32, (i16)(-12787), (i16)32767};
  l0 *= (u32)(safe_sub_ul((u32)((i16)((i16)((u8)((u8)16u)) << 6)), (u32)((u32)((u32)((u32)(l0)) >> 25))));
  l1 &= (i16)((i16)((i16)((i16)((u8)((i16)(~(i16)(i1)))) + (i16)((u8)((i32)(-2147483647l - 1l) ? (*q2) : g0)))));
  l2 |= (i32)((i32)s1.arr[2]);
  l2 &= (i32)((i32)(safe_mul_uc((u8)ps->m2, (u8)158u) ? (i32)(g5 || (u16)a0[(u8)((u16)s1.m0) & 7]) : (i32)((i32)(~(i32)((*q1))))));
  /* !(u16)65535 is 0, so safe_div_si sees a zero divisor and returns the selected la entry
     unchanged. */
  l1 ^= (i16)(safe_div_si(la[(u8)(safe_sub_si((i16)a0[0], l1)) & 3], (i16)(!((u16)65535u))));
  /* The result is a comparison, so f1 returns only 0 or 1. */
  return (u32)((u32)((u8)((u32)((u32)((u32)((u32)(a0[(u8)((u8)((u32)((u32)((u32)(ps->m3)) << 8))) & 7]) < (u32)(s0.m2))) - (u32)((i32)((i16)((i16)((u8)((*q2))) << 7)))))) < (u32)((u32)((u32)((u32)((u32)(ps->m1)) << 7))));
}

u8 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u8)a0[(u8)(g5) & 7] ? g0 : i1);
  i8 l1 = (i8)(f1());
  /* The inequality makes s0.m2 either 0 or 1. */
  s0.m2 = (i16)((u16)((u8)0u) != (u16)((u16)((i32)((i32)((u8)(g5 && g2)) | (i32)((i32)(f1()))))));
  l0 = (u8)(f0(safe_add_sc(g5, g5), safe_mod_ui((u16)i0, g2), safe_sub_ul((u32)2532501433ul, a1[(u8)((i16)((u16)(g2) >= (u16)((u8)255u))) & 7])));
  /* In the false arm, the first factor picks 2, and g4 squared is then multiplied by it, each
     product wrapping in u32 inside safe_mul_sl. */
  g4 = (i32)((i32)((i16)((i16)((u8)((u32)((u32)((u32)a1[(u8)((u16)3u) & 7]) & (u32)(g6)))) * (i16)(safe_sub_sc(g5, g5)))) ? (i32)((i8)(a0[0] > s1.m1) ? (i32)1073741824l : (i32)(-2147483647l - 1l)) : safe_mul_sl((i32)((i32)223680423l ? (i32)2l : g4), safe_mul_sl(g4, g4)));
  l0 = (u8)(f1());
  return l0;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)(~(i16)((i8)(-82))));
  i16 l1 = safe_sub_si(s0.m2, (i16)32767);
  i32 l2 = g4;
  i8 *lp = &g5;
  /* Each call sees the globals left by the previous ones, so the call order fixes the checksum. */
  f0(safe_sub_sc((i8)(-128), g5), safe_mul_ui((u16)57660u, (u16)s0.m1), (u32)((*q1) ? s1.m3 : (u32)0ul));
  f1();
  f2();
  f1();
  (*q1) /= (i32)((u8)((u8)l1) % 63 + 1);
  /* i0 and i1 are both still 0, so both sides of the comparison are 0. The comparison is false,
     the selector is 0, and case 0 runs. */
  switch ((u8)((u16)((i32)(safe_sub_uc((u8)0u, i0)) < (i32)((i32)((i16)((i16)((u8)(i1)) << 7))))) & 7)
  {
  case 0:
    g5 = (i8)((i32)((u16)s0.arr[(u8)((u8)((u32)((u32)(s1.m1) ^ (u32)(l1)))) & 3] || (u8)((u32)1ul && g5)) || safe_shl_sl(g4, (u8)((u8)1u)));
    break;
  case 1:
    l0 = (u16)(f1());
    break;
  case 5:
    for (i0 = 0; i0 < 4; i0++)
    {
      l2 = (i32)(f1());
      for (i1 = 0; i1 < 4; i1++)
      {
        f0((i8)g2, (u16)(f1()), (u32)((u32)((u32)((u32)(a1[3])) >> 2)));
        (*q2) += (u8)((u8)((i8)((u16)((u16)((u16)(s0.m0)) >> 7)) && safe_shl_ui((u16)1u, (u8)40u)));
      }
    }
    break;
  case 7:
    l0 = (u16)(f2());
    break;
  }
  l2 = (i32)(f1());
  /* The divisor is mapped into 1..63, so dividing the i8 g5 never divides by zero. */
  g5 /= (i8)((u8)(safe_neg_uc((u8)((u16)(~(u16)((u16)(*q2)))))) % 63 + 1);
  /* Base-31 polynomial hash over every global, in a fixed order, wrapping mod 2^32. Signed values
     are converted to u32 first. */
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
/* Under REFERENCE the checksum is printed with %lu after a cast to unsigned long. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE there is no output; the result stays in the checksum global. */
void main(void)
{
  run();
}
#endif

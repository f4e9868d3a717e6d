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

/* m0 is i32 in this struct, so the checksum folds a full 32-bit value for it. */
struct S
{
  i32 m0;
  u16 m1;
  i8 m2;
  u8 arr[4];
};

u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
}
/* Negating through u16 wraps, so the u8 result is 256 - a for any nonzero a. */
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
/* For negative a, shifting ~a and complementing gives a floor shift. run's 2147483647 >> 4 yields
   134217727. */
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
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
/* ps, q0 and q2 are never reassigned. q1 starts at s1.m2 and f0 points it at g0, so reads of *q1
   after the first f0 call see g0. */
struct S *ps = &s0;
i32 *q0 = &g2;
i8 *q1 = &s1.m2;
i32 *q2 = &s1.m0;
u32 checksum;

void f0(void);
i16 f1(i32 p0);
void f2(void);
void run(void);

/* f0's lasting effects are the store to g5 and the retargeting of q1; its other locals are never
   read. */
void f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i32)((i32)((u8)76u) | (i32)(ps->m0)));
  static u8 st = (u8)1u;
  i32 *lp = &a0[1];
  /* s1.m1 = 4096 shifted left by 10 is 2^22, whose low 16 bits are 0. The right side is the low
     byte of ~53886, which is 129, so g5 becomes 1. */
  g5 = (u16)((u16)((u16)((u16)((u16)((u16)(s1.m1)) << 10))) < (u16)((u8)((u16)(~(u16)(ps->m1)))));
  q1 = &g0;
}

/* f1 writes only its locals and p0, and returns 1 when g5 >= s1.m1, otherwise 0. */
i16 f1(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* (i8)2 is nonzero, so l0 is always 0 and the p0 computed below is masked to 0. */
  u8 l0 = (u8)((i8)2 ? (u8)0u : ps->arr[(u8)((i16)((u32)((u32)(s0.m2) ^ (u32)((u32)(*q2))))) & 3]);
  u16 l1 = safe_sub_ui((u16)53187u, s0.m1);
  l1 = (u16)((i16)(~(i16)((i8)((u16)(-(u16)((u16)((u32)s1.arr[2] ? (u16)s0.arr[2] : (u16)1489u)))))));
  p0 = (i32)((u32)((u32)(safe_shr_ul((u32)(ps->m2 || (i8)(-110)), (u8)((i8)g2))) & (u32)((u32)l0)));
  l1 |= (u16)((u16)((u8)((u32)((u32)((u32)((u32)g4)) << 1)) ? (u16)((i16)((i16)((u8)((u8)g1)) << 5)) : (u16)g4));
  /* x % 63 + 1 keeps the divisor within 1..63, so it is never zero. */
  l1 /= (u16)((u8)(safe_neg_uc((u8)((u16)((u16)((u16)(ps->m1)) << 1)))) % 63 + 1);
  return (i16)((u16)(g5) >= (u16)(s1.m1));
}

void f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i32)((u16)i0) <= (i32)((i32)a1[(u8)((i32)(!(ps->m0))) & 7]));
  u16 l1 = (u16)((u16)((u16)((i16)s0.m0) | (u16)(s1.m1)));
  u16 l2 = (u16)((u32)(-(u32)((u32)4194304ul)));
  f1((i32)(ps->m1 || (i8)(*q1)));
  l0 = (u32)(f1((i32)((u32)((u32)((u32)((u32)0ul)) >> 20))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The product is computed in u32, so it wraps modulo 2^32 before the conversion back to i32. */
  i32 l0 = safe_mul_sl(s1.m0, s1.m0);
  static i16 st = (i16)32;
  f0();
  f1(s1.m0);
  f2();
  ps->m2 = (i8)(-128);
  g5 = (u16)((u16)((i16)((i32)((i32)((i32)l0) & (i32)((u16)65535u))) || (i8)((i16)((i16)((i8)(-1)) ^ (i16)(i1)))));
  l0 = (i32)(f1(a0[(u8)((i32)((u32)((u32)((u32)524288ul) & (u32)((i16)(-2))))) & 7]));
  l0 |= (i32)((i32)((i32)((u32)(-(u32)((u32)0ul))) && (u32)1073741824ul));
  s1.m2 ^= (i8)((i8)(f1(safe_shr_sl((i32)2147483647l, (u8)s0.m1))));
  i0 = 2;
  while (i0 != 0)
  {
    /* st stays 32 and a0[0] is never written, so the selector is 1 + 0 = 1. Both passes take
       default, which leaves g2 at -1. */
    switch ((u8)(safe_add_si((i16)((i8)16 || st), (i16)((i32)((i32)0l) > (i32)((u8)a0[(u8)((u8)0u) & 7])))) & 7)
    {
    case 0:
      s0.arr[(u8)((i16)(f1((i32)2147483647l))) & 3] >>= 5;
      a0[2] = safe_shr_sl((i32)2147483647l, (u8)4u);
      break;
    case 2:
      ps->arr[1] = safe_div_uc((u8)(safe_shr_ul((u32)3ul, a1[(u8)((u8)((i16)(~(i16)((i8)(-128))))) & 7]) ? i1 : (u8)((u16)s1.arr[2] ? (u8)4u : s0.arr[1])), (u8)((i32)((i32)((i32)((i32)(~(i32)((i32)(-2l))))) ^ (i32)(safe_div_uc((u8)0u, (u8)(*q0))))));
      break;
    case 3:
      g3--;
      g1 ^= (u8)(g1);
    case 6:
      a1[4]++;
      ps->m0 = (i32)((i16)((i16)((i16)(f1((i32)(!((u16)a0[(u8)((u16)(f1((i32)((u32)ps->m2 || g0)))) & 7]))))) | (i16)((i8)(f1((i32)(f1(safe_add_sl(l0, (i32)g4))))))));
      break;
    case 7:
      s0.arr[(u8)((u16)((u32)((u32)((u32)g2) + (u32)((u32)i1)))) & 3]++;
      s0.m0 &= (i32)(safe_div_sl((i32)((u32)((u32)((u32)((u32)2389017595ul)) >> 10)), (i32)a0[2]));
      break;
    default:
      g2 |= (i32)((i32)(-1l));
      break;
    }
    i0--;
  }
  /* The right side is a 0-or-1 logical result, so g2 keeps at most its lowest bit. */
  g2 &= (i32)((i32)((u16)(s0.m2 ? (u16)g0 : s0.m1) || (u8)((*q1))));
  l0 = (i32)(f1((i32)(st && (u8)0u)));
  /* The multiply-by-31 hash folds 36 values modulo 2^32, in the order shown. */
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

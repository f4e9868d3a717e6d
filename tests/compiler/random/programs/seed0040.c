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

/* The fields are folded into the checksum in declaration order at the end of run, and arr is only
   ever indexed through an & 3 mask, which keeps every index in 0..3. */
struct S
{
  u32 m0;
  i16 m1;
  i16 m2;
  i16 arr[4];
};

/* Both operands go through u16, so the product is formed in unsigned arithmetic, where wrap-around
   is defined, and the final cast keeps only the low byte. */
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
u8 safe_add_uc(u8 a, u8 b)
{
  /* Overflow wraps modulo 256: 200 + 100 is 300 in u16, which the cast cuts to 44. */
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
u8 safe_mod_uc(u8 a, u8 b)
{
  /* A zero divisor returns a unchanged instead of dividing. */
  return (b == 0) ? a : (u8)(a % b);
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
i16 safe_shr_si(i16 a, u8 b)
{
  /* Negative values are shifted as ~(~a >> n), so only a non-negative number is ever
     right-shifted: for a = -8 and b = 1, ~a is 7, 7 >> 1 is 3, and ~3 is -4. */
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  /* Both undefined cases, a zero divisor and the most negative value modulo -1, return a
     unchanged. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
i32 safe_neg_sl(i32 a)
{
  /* The negation is 0 - a in u32, so a = 5 gives 4294967291 before the cast back. */
  return (i32)((u32)0 - (u32)a);
}
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
u32 safe_mod_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a % b);
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

/* The minimum is written as -32767 - 1 because the literal 32768 does not fit a 16-bit int. */
i16 g0 = (i16)(-32767 - 1);
i16 g1 = (i16)1;
i32 g2 = (i32)2l;
u32 g3 = (u32)0ul;
i16 g4 = (i16)(-32767 - 1);
i32 g5 = (i32)580074117l;
i32 g6 = (i32)8388608l;
u32 g7 = (u32)1ul;
i16 g8 = (i16)8;
u32 g9 = (u32)0ul;
u8 a0[8] = {(u8)255u, (u8)0u, (u8)5u, (u8)64u, (u8)127u, (u8)226u, (u8)177u, (u8)103u};
i16 a1[8] = {(i16)(-4797), (i16)(-28783), (i16)(-32767 - 1), (i16)32767, (i16)(-32767 - 1), (i16)1, (i16)(-32767 - 1), (i16)4096};
struct S s0 = {(u32)0ul, (i16)32767, (i16)(-32767 - 1), {(i16)(-32767 - 1), (i16)32767, (i16)10769, (i16)(-32767 - 1)}};
struct S s1 = {(u32)3823207960ul, (i16)(-32767 - 1), (i16)0, {(i16)32767, (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-15183)}};
/* ps is never reassigned in this file, so every ps-> access reaches s1. */
struct S *ps = &s1;
/* q1 is never reassigned or written through, and g5 is never written, so *q1 always reads
   580074117. */
i32 *q1 = &g5;
u8 *q2 = &a0[0];
u32 checksum;

i32 f0(void);
i16 f1(void);
i32 f2(void);
i32 f3(i32 p0, i8 p1, u16 p2);
u8 f4(i32 p0, u8 p1);
void run(void);

i32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i8)s0.m2);
  i16 l1 = (i16)((u16)((u16)((u16)((u16)s1.arr[(u8)((i8)87) & 3])) >> 3));
  u16 l2 = safe_mul_ui((u16)11405u, (u16)5703u);
  l2 = (u16)1u;
  /* i0 is 0, so && yields 0 without reading g2; 0 >= 0 is 1, and l2 stays 1. */
  l2 |= (u16)((u16)((u32)((u32)0ul) >= (u32)((i8)((i8)i0 && (u16)g2))));
  l0++;
  /* g4 is never written and stays nonzero, so *q1 is chosen and f0 returns -580074117 on every
     call. */
  return safe_neg_sl((i32)((u16)(l2) ? (i32)((i16)g4 ? (*q1) : g6) : (i32)2147483647l));
}

i16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* f0 changes only its own locals, so the repeated calls in f1 all produce the same value. */
  u16 l0 = (u16)(f0());
  l0++;
  l0--;
  l0 = (u16)((u32)(safe_shr_ul((u32)(f0()), (u8)((i8)s1.m0 ? (*q2) : i1))) < (u32)((i16)((u32)(l0) != (u32)((u32)(f0())))));
  return (i16)(f0());
}

i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i32)(-2139987588l));
  i8 l1 = (i8)((i16)32767 ? (i8)(-110) : (i8)g9);
  u32 la[4] = {(u32)1492912166ul, (u32)331021887ul, (u32)4294967295ul, (u32)2ul};
  if (safe_mul_sc((i8)((u16)(~(u16)((u16)s0.m1))), (i8)127))
  {
    l1 = (i8)((i32)((i32)((i16)((i16)(g4 ? (i16)s1.m2 : (i16)32767)) > (i16)(safe_mod_uc(i0, (u8)54u)))) > (i32)((u8)((u16)g0 ? (u8)((u16)(a0[(u8)(safe_mul_si(ps->arr[3], s0.arr[1])) & 7]) >= (u16)((u16)1u)) : (u8)((i16)(~(i16)(i0))))));
    /* g9 is never written and stays 0, so the product is 0; 2073521033 <= 0 is false, and the
       early return is skipped. */
    if ((i8)((u32)((i32)((i16)(-2) ? (i32)2073521033l : (i32)2147483647l)) <= (u32)(safe_mul_ul(g9, ps->m0))))
      return (i32)((u16)(-(u16)((u16)(f0()))));
  }
  else
  {
    l0 |= (i16)((i16)s1.arr[(u8)((*q1)) & 3]);
  }
  l1++;
  /* % 63 + 1 confines the divisor to 1..63, so l0 is never divided by zero. */
  l0 /= (i16)((u8)(safe_add_uc(safe_mul_uc(a0[(u8)((u8)(!(l1))) & 7], i1), a0[1])) % 63 + 1);
  i0 = 3;
  /* The loop runs three times, and each pass overwrites l0, so only the last f0 result survives. */
  do
  {
    l0 = (i16)(f0());
    i0--;
  } while (i0 != 0);
  /* a0 is never written, so a0[4] is 127 and the index is 127 & 3 = 3; the divisor is 0 - 8812 in
     u32, which is nonzero. */
  la[(u8)(a0[4]) & 3] = safe_mod_ul((u32)(ps->m0), safe_neg_ul((u32)((u16)((u16)((u16)((u16)17624u)) >> 1))));
  /* g3 is never written and stays 0, so the shift yields 0 whatever count f0 supplies. */
  return safe_shr_sl((i32)((i32)(g3)), (u8)(f0()));
}

i32 f3(i32 p0, i8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i8)123);
  i16 l1 = ps->m2;
  u16 la[4] = {(u16)4096u, (u16)0u, (u16)65535u, (u16)54503u};
  /* s1.arr[1] keeps its initial -32768, which is 32768 as u16; 30972 + 32768 = 63740 is nonzero,
     so 25555 is ORed in. */
  s0.m2 |= (i16)((i16)(safe_add_si((i16)30972, s1.arr[1]) ? (i16)25555 : (i16)((u32)i0 ? (i16)s0.m0 : ps->m1)));
  /* 127 ^ 1 is 126, and -1313105358 < g7 (1) is 1, so la[0] becomes 126 & 1 = 0, and the a1 lookup
     in the return uses index 0. */
  la[0] = (u16)((u16)((u16)((u16)((i8)((i16)((i16)((i8)127) ^ (i16)((u8)1u))))) & (u16)((u16)(safe_neg_sl((i32)1313105358l) < (i32)g7))));
  l0 = (u8)(f1());
  l1 ^= (i16)((i16)((i16)((i16)((u8)((u8)ps->m1)) >> 7)));
  /* 580074117 >> 17 is 4425, so s1.m0 becomes 4294962871, and f4 reads that value later. */
  ps->m0 = safe_neg_ul((u32)((u32)((u32)((u32)((u32)((*q1)))) >> 17)));
  s0.arr[(u8)(safe_sub_uc((u8)1u, (u8)0u)) & 3] = s0.m1;
  /* a1[0] is -4797, so 8 + 4797 = 4805 is nonzero; run passes p1 as 0 or 1, so p1 & 2 is 0 and the
     wrapped product g6 * g5 is returned. */
  return (i32)((u32)((u32)((u32)(safe_sub_si(g8, a1[(u8)(la[0]) & 7])) | (u32)(g9))) ? (i32)((i16)((i16)((i16)(p1) & (i16)((u8)2u))) ? (i32)(p2) : safe_mul_sl((i32)g6, g5)) : (i32)((i16)(g4) < (i16)((i16)((i16)((i16)(p1) + (i16)((i8)(-128)))))));
}

u8 f4(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)(~(u16)((u16)s1.m0)));
  u32 l1 = (u32)0ul;
  l1 <<= 8;
  l0--;
  p0 = safe_add_sl((i32)p0, (i32)s1.arr[(u8)(safe_add_uc(i0, i0)) & 3]);
  p1 |= (u8)((u8)((i16)(~(i16)((i8)((u32)(-(u32)((u32)l0)))))));
  /* i0 is 0, so 5 ^ 32767 = 32762 is not shifted; f4 returns the 0 or 1 of the comparison. */
  return (u8)((u16)((u16)((u32)(f0()))) < (u16)(safe_shr_si((i16)((i16)((i16)((i8)a0[2]) ^ (i16)((i16)32767))), i0)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s1.m0 starts at 3823207960, whose low byte is 24, so l0 is 24 and st && l0 below gives 1. */
  u8 l0 = (u8)ps->m0;
  static u16 st = (u16)3u;
  f0();
  f1();
  f2();
  f3(safe_mod_sl((*q1), g6), (i8)(st && l0), (u16)0u);
  /* *q2 is a0[0] = 255 here, and 255 * 255 = 65025 reduces to 1 in u8. */
  f4((i32)1585881041l, safe_mul_uc((u8)255u, (*q2)));
  *ps = s1;
  if ((i8)((i32)((*q2)) > (i32)(safe_shr_sl((i32)i0, (u8)0u))))
  {
    s0.m1 &= (i16)((i16)((i8)((u16)33263u ? (i8)a1[1] : (i8)i1)));
  }
  /* i0 and i1 are both 0, so the comparison is 0 and q2 points at a0[0] again. */
  q2 = &a0[(u8)((i16)((i16)((i8)i1) > (i16)((i8)i0))) & 7];
  st = (u16)(f1());
  g2 &= (i32)((i32)((i16)(~(i16)((i16)((u32)((u32)(s0.m0) ^ (u32)((i8)g7)))))));
  /* (u8)32767 is 255, and 255 % 63 is 3, so g2 is divided by 4. */
  g2 /= (i32)((u8)((u8)((i16)32767)) % 63 + 1);
  /* Each step multiplies the running value by 31 and adds the next variable modulo 2^32, so the
     order of the steps is part of the result; signed values enter through their u32 conversion, so
     -1 adds 4294967295. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
  checksum = checksum * (u32)31 + (u32)g7;
  checksum = checksum * (u32)31 + (u32)g8;
  checksum = checksum * (u32)31 + (u32)g9;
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
/* Only the REFERENCE build prints the checksum. */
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

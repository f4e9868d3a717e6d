/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* With HOST defined the exact-width stdint types fix every width. The #else branch takes the
   widths from char, int and long instead, so i16 and u16 match them only where int is 16 bits and
   long is 32. */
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

/* The globals s0 and s1 have this type and are changed by the f functions. Every field, including
   all four arr slots, is folded into the checksum at the end of run. */
struct S
{
  i32 m0;
  u32 m1;
  u32 m2;
  u8 m3;
  i32 arr[4];
};

/* Widening both operands to u16 makes the addition unsigned, so it wraps instead of overflowing,
   and the cast back keeps the low 8 bits: 100 + 100 gives 200, which comes back as -56. */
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
/* A zero divisor returns a unchanged. -128 / -1 needs no guard because both operands promote to
   int before dividing, where 128 fits, and the cast wraps the result back. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* Shifting the widened unsigned value avoids left-shifting a negative number, and masking the
   count with 7 keeps it below the 8-bit width. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
/* Negative inputs are complemented, shifted and complemented again, which gives an arithmetic
   shift without shifting a negative value: a = -8, b = 1 gives ~(7 >> 1) = ~3 = -4. */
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
/* A zero divisor and -32768 / -1, whose quotient 32768 does not fit in 16 bits, both return a
   instead of dividing. */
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
  /* Same guard at 32 bits: the most negative i32 divided by -1 would not fit, so a comes back as
     is. */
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

u16 g0 = (u16)55139u;
u16 g1 = (u16)35579u;
u32 g2 = (u32)426842710ul;
u32 g3 = (u32)4194304ul;
i32 g4 = (i32)(-734953013l);
i8 g5 = (i8)64;
u32 g6 = (u32)3923403553ul;
u8 g7 = (u8)3u;
u16 a0[8] = {(u16)6862u, (u16)65535u, (u16)65535u, (u16)0u, (u16)256u, (u16)2048u, (u16)1u, (u16)2048u};
u8 a1[8] = {(u8)255u, (u8)16u, (u8)7u, (u8)0u, (u8)3u, (u8)8u, (u8)108u, (u8)90u};
struct S s0 = {(i32)(-1819278613l), (u32)4011743259ul, (u32)0ul, (u8)3u, {(i32)(-2147483647l - 1l), (i32)521658509l, (i32)(-1831019418l), (i32)2048l}};
struct S s1 = {(i32)2147483647l, (u32)2097152ul, (u32)4294967295ul, (u8)134u, {(i32)2l, (i32)16777216l, (i32)(-2147483647l - 1l), (i32)(-1468236424l)}};
/* Writes through ps land in s0, writes through q0 land in s0.m1, and writes through q1 land in g0
   until f0 repoints q1 into a0. */
struct S *ps = &s0;
u32 *q0 = &s0.m1;
u16 *q1 = &g0;
u32 *q2 = &g2;
/* Stays zero from static initialization until run computes it after the last f call. */
u32 checksum;

i8 f0(u16 p0, i8 p1);
i16 f1(u8 p0, i8 p1);
i8 f2(u32 p0, i16 p1, i16 p2);
i16 f3(void);
i8 f4(i32 p0, u16 p1, u8 p2);
void f5(void);
void run(void);

i8 f0(u16 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* a0[2] is 65535 and no code here writes it, so the wrapping sum 65535 + 65535 leaves l0 at
     65534. */
  u16 l0 = (u16)((u16)((u16)((i16)a0[2]) + (u16)((u16)65535u)));
  /* s0.m3 = 3 and s1.m0 = 2147483647 are both unchanged whenever f0 runs, so the quotient
     truncates to 0. */
  i32 l1 = safe_div_sl((i32)s0.m3, s1.m0);
  /* Masking with 2147483647 clears bit 31, so g4 is non-negative before the loop overwrites it. */
  g4 &= (i32)((i32)2147483647l);
  i0 = 3;
  /* Nothing the loop reads changes inside it, so each of the three passes stores the same value
     into g4. The (i16)(-32767 - 1) condition is non-zero, so the multiply branch is always chosen. */
  while (i0 != 0)
  {
    g4 = (i32)((u32)((u32)((u16)((i16)(-32767 - 1) ? safe_mul_ui((u16)a0[7], p0) : safe_shr_ui(l0, (u8)1u))) | (u32)(s0.m2)));
    i0--;
  }
  /* The comparison yields 0 or 1, so q1 ends on a0[0] or a0[1]. With l1 = 0 and g2 non-zero it is
     a0[0], so the later decrement in f3 and the division in run act on that element rather than on
     g0. */
  q1 = &a0[(u8)((i32)((u32)(g2) == (u32)((u8)l1))) & 7];
  /* With s0.m3 = 3, 65535 >> 3 is 8191 and 8191 >> 6 is 127, which is stored into a0[6]. */
  a0[6] = (u16)((u16)((u16)((u16)((u16)(safe_shr_ui((u16)65535u, s0.m3)))) >> 6));
  /* The right side multiplies by 0 << n, which is 0. The low byte of 2048 is 0, so the XOR leaves
     the low byte of p1. f0 therefore returns 1 only when that byte plus (u8)g4 / s0.m3 wraps to 0,
     and 0 otherwise. */
  return (i8)((i16)(safe_add_uc((u8)((i16)((i16)((i8)p1) ^ (i16)((i16)2048))), safe_div_uc((u8)g4, s0.m3))) == (i16)(safe_mul_uc(safe_shl_uc((u8)0u, (u8)s0.m3), safe_mod_uc((u8)2u, (u8)46u))));
}

i16 f1(u8 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = g5;
  /* g5 is 64, so the index 64 & 7 picks a0[0], and adding 0 passes that value through unchanged. */
  p0 = (u8)(f0(safe_add_ui((u16)0u, a0[(u8)((u32)g5) & 7]), (i8)s1.m3));
  /* safe_neg_ul(2) is 4294967294, so the AND only clears bit 0 of g6. */
  g6 &= (u32)(safe_neg_ul((u32)2ul));
  s0.m1 ^= (u32)(g2);
  l0 = (i8)(f0((u16)((i16)(p1) >= (i16)(a1[(u8)((u16)((i16)((i16)(l0) ^ (i16)((i8)s1.m3)))) & 7])), g5));
  /* f0 never writes a0[0], so this is the value a0[0] had on entry. */
  return (i16)a0[0];
}

i8 f2(u32 p0, i16 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)(s1.arr[0]);
  i32 l1 = ps->arr[2];
  /* With g5 = 64 and s1.m3 = 134, the index 134 & 7 picks a1[6] = 108, and 64 % 108 is 64 before
     the second term is added. */
  g3 = safe_add_ul(safe_mod_ul((u32)((i16)((i16)(g5) & (i16)(g5))), (u32)a1[(u8)(s1.m3) & 7]), (u32)((i32)((i32)((i8)(p1 ? (i8)8 : g5)) | (i32)((i32)((u16)((u16)((u16)l1) ^ (u16)(g5)))))));
  if (g4)
  {
    /* q0 points at s0.m1 itself, and the divisor is a 0-or-1 comparison. A divisor of 0 returns
       *q0, so s0.m1 ^ s0.m1 clears the field to 0. A divisor of 1 gives 0 and leaves s0.m1 as it
       was. */
    s0.m1 ^= (u32)(safe_mod_ul((*q0), (u32)((i16)(g5) < (i16)(p2))));
  }
  /* The right operand of && is 16384 & (16384 || 8) = 16384 & 1 = 0, so f2 returns 0 whatever the
     left side gives. */
  return (i8)((u32)(safe_div_sc(g5, g5) ? safe_shr_ul((u32)s1.m3, (u8)0u) : (u32)((i32)((i32)(g1) ^ (i32)(s1.m0)))) && (u8)((i32)((i32)((i16)((i32)16384l)) & (i32)((i32)((i32)16384l || (i16)8)))));
}

i16 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_sub_uc((u8)1u, i0);
  /* The decrement wraps at 0. The (*q1)-- that follows hits a0[0] or a0[1], wherever f0 left q1,
     because run calls f0 before f3. */
  g3--;
  (*q1)--;
  return (i16)g2;
}

i8 f4(i32 p0, u16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)g6;
  /* a1[5] is 8, so -8 converted to u16 gives l1 = 65528. */
  u16 l1 = (u16)((i16)(-(i16)((u8)a1[5])));
  i32 l2 = (i32)(!(p0));
  u8 la[4] = {(u8)1u, (u8)255u, (u8)138u, (u8)4u};
  /* The condition is the low 16 bits of 2 times a u32. With p2 non-zero that is 2 * 4294967295,
     whose low 16 bits read -2 and select the shift branch. With p2 = 0, as run passes it, the
     value is 2 * s0.m2, and s0.m2 = 0 selects the wrapping add of 2147483647 and s0.m0. */
  ps->m0 = (i32)((i16)((u32)((u32)((i16)2) * (u32)((u32)((i16)p2 ? (u32)4294967295ul : ps->m2)))) ? safe_shr_sl(safe_shl_sl((i32)1048576l, i0), safe_shl_uc((u8)p1, p2)) : safe_add_sl((i32)2147483647l, s0.m0));
  /* *q1 is at most 65535, so the >= test is 1 and the numerator is (u8)s0.m2. The divisor is ANDed
     with the low 16 bits of -2147483648, which are 0, so safe_div_sl returns the numerator
     unchanged. */
  s1.arr[0] = safe_div_sl((i32)((u32)((u32)((u8)((u16)3u ? (u8)s0.m2 : (u8)0u)) * (u32)((u32)((u32)((u32)2257051123ul) >= (u32)((u16)(*q1)))))), (i32)((u16)((u16)((i16)((u16)(~(u16)((*q1))))) & (u16)((u16)((i32)(-2147483647l - 1l))))));
  /* The shift count is the low byte of s0.m1, read through q0, and safe_shl_ul masks it to 0..31. */
  s1.m1 *= (u32)(safe_shl_ul((u32)(ps->m0), (u8)((i16)(*q0))));
  s1.m2 = (u32)((i16)((i16)((u8)((u8)((u32)((u32)((u32)2ul) * (u32)((i16)(l0 ? (i16)s0.m2 : (i16)830)))))) << 6));
  s1.m2 = (u32)g5;
  return (i8)(-59);
}

void f5(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (*q1);
  i32 l1 = (i32)(s0.arr[2] ? g4 : (i32)0l);
  u8 l2 = (u8)(s1.m3 ? (u8)i0 : a1[0]);
  i8 la[4] = {(i8)(-9), (i8)32, (i8)(-128), (i8)1};
  l2 = ps->m3;
  /* f5 keeps everything else in locals, so copying g2 through q2 into s1.m1 is its only effect on
     globals. */
  s1.m1 = (*q2);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i16)((i16)(i1) | (i16)(s0.m3)));
  /* g5 is 64, so the comparison passes 1 as p1. */
  f0((u16)0u, (i8)((i32)(g5) >= (i32)((i32)0l)));
  /* safe_shr_uc(134, 3) gives 16, and both arms of the second argument are g5. */
  f1(safe_shr_uc(s1.m3, (u8)s0.m3), (i8)((i16)(-32767 - 1) ? g5 : g5));
  f2((u32)a0[(u8)((i16)((i8)ps->m1)) & 7], (i16)((u32)s1.m3 ? (i16)g3 : (i16)g4), (i16)s1.m1);
  f3();
  /* i1 is 0, so the third argument is 0 / 48 = 0, which sends f4 down its wrapping-add branch. */
  f4((i32)((i16)(-(i16)((i8)(*q2)))), (u16)s0.m2, safe_div_uc(i1, (u8)48u));
  f5();
  (*q1) /= (u16)((u8)(safe_shl_uc((u8)((u16)((u16)((*q1)) & (u16)((i16)s0.arr[2]))), safe_sub_uc(s1.m3, (u8)ps->m1))) % 63 + 1);
  /* ~0 is -1, which is non-zero, so this block always runs. */
  if ((i32)((i16)(~(i16)((i16)((u8)0u)))))
  {
    g4 = s1.arr[(u8)((i8)((i16)(-(i16)((i8)s0.arr[0])))) & 3];
    s1.m1++;
    /* g7 and s0.m3 are both 3, so the modulus passes 0 as p0. */
    l0 = (u8)(f0(safe_mod_ui((u16)g7, (u16)s0.m3), g5));
  }
  s0.m1--;
  /* 32 << 5 gives 1024. */
  s1.m0 = (i32)((i16)((i16)((u8)((u8)32u)) << 5));
  f5();
  s0.m0 ^= (i32)((i32)(safe_shr_ui(g1, g7)));
  s1.m1 ^= (u32)((u32)0ul);
  f5();
  /* The checksum is a base-31 polynomial hash over the globals in a fixed order, wrapping modulo
     2^32. Signed fields are converted to u32 first, so a -1 contributes 4294967295. */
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
/* Casting to unsigned long matches the %lu conversion whichever branch defined u32. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE, main only runs the program and leaves the result in checksum, and nothing is
   printed. */
void main(void)
{
  run();
}
#endif

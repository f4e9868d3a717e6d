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
/* With i16 and u16 mapped to int and unsigned int, the widths match the HOST branch only where int
   is 16 bits and long is 32 bits; with a wider int, u16 operands promote to signed int instead of
   staying unsigned. */
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Every access to arr here uses a constant index or an expression masked with & 3, so indexes stay
   in 0..3. */
struct S
{
  u8 m0;
  i8 m1;
  u16 m2;
  i16 arr[4];
};

/* Adds in unsigned arithmetic so no signed overflow occurs, then keeps the low 8 bits: 100 + 100 =
   200 converts to i8 as -56 on two's-complement targets. */
i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
/* A zero divisor returns a unchanged instead of dividing; the i8 operands promote to int, so -128
   % -1 is computed in int and gives 0. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* For negative a, ~(~a >> n) shifts the non-negative complement and flips it back, which gives a
   floor shift without right-shifting a negative value: a = -5, n = 1 gives ~4 = 4... traced as
   ~(-5) = 4, 4 >> 1 = 2, ~2 = -3. The count is masked to 0..7, so b = 9 shifts by 1. */
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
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
/* a is widened before the shift and the count is masked to 0..7, so even 255 << 7 = 32640 fits
   before the cast back to 8 bits. */
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
/* Same floor shift as safe_shr_sc, at 16 bits with the count masked to 0..15. */
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
}
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
}
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
}
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
/* Subtracts in u32 so the result wraps instead of overflowing; f0 uses it for 2147483647 -
   735229518 = 1412254129. */
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
/* Besides a zero divisor, INT32_MIN / -1 is excluded because its quotient 2147483648 does not fit
   in i32; both cases return a. */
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
/* Negates through u32, so 0 - 0x80000000 stays 0x80000000 instead of overflowing; run passes la[2]
   = -2 and gets 2. */
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
}
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
/* A zero divisor returns the dividend, so f1's g1 / p1 yields g1 when p1 is 0. */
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

/* g0..g6, a0, a1, s0 and s1 hold all program state: the functions read and write them, and run
   folds every one into checksum at the end. */
i16 g0 = (i16)32767;
u32 g1 = (u32)3409727806ul;
u32 g2 = (u32)0ul;
u8 g3 = (u8)0u;
i16 g4 = (i16)32767;
u16 g5 = (u16)0u;
u8 g6 = (u8)4u;
u8 a0[8] = {(u8)8u, (u8)255u, (u8)1u, (u8)0u, (u8)64u, (u8)108u, (u8)149u, (u8)255u};
u8 a1[8] = {(u8)152u, (u8)1u, (u8)255u, (u8)104u, (u8)0u, (u8)4u, (u8)0u, (u8)2u};
struct S s0 = {(u8)0u, (i8)1, (u16)6624u, {(i16)1, (i16)10445, (i16)2048, (i16)32767}};
struct S s1 = {(u8)0u, (i8)(-52), (u16)24116u, {(i16)4096, (i16)(-1), (i16)32767, (i16)(-32767 - 1)}};
/* ps and q0..q2 are never reassigned here: ps->... is s1, *q0 is g3, *q1 is s0.m0 and *q2 is
   s1.m0, so writes through them change those objects. */
struct S *ps = &s1;
u8 *q0 = &g3;
u8 *q1 = &s0.m0;
u8 *q2 = &s1.m0;
u32 checksum;

u16 f0(i8 p0);
u32 f1(i8 p0, u8 p1);
i16 f2(i8 p0, i32 p1);
u32 f3(void);
i16 f4(u32 p0, i16 p1);
i16 f5(i16 p0, u32 p1, u32 p2);
void run(void);

u16 f0(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 is 1412254129, nonzero, so the outer loop breaks after its first pass and the inner
     do-while runs exactly 3 times. */
  i32 l0 = safe_sub_sl((i32)2147483647l, (i32)735229518l);
  /* i1 is still 0, and 0 shifted stays 0, so when p0 is 0 this reads ps->arr[0], which is
     s1.arr[0]. */
  i16 l1 = (i16)(p0 ? g0 : ps->arr[(u8)(safe_shl_ui((u16)i1, (u8)s1.m1)) & 3]);
  i0 = 3;
  while (i0 != 0)
  {
    i1 = 3;
    do
    {
      (*q1) = (u8)((i16)((i16)(g4) & (i16)(safe_add_sc((i8)((u16)((u16)(g0) & (u16)(s0.m2))), (i8)((u32)((u32)((u32)(g2)) << 12))))));
      i1--;
    } while (i1 != 0);
    if (l0)
      break;
    i0--;
  }
  /* a0[4] % 1 is 0, and 0 modulo anything (or returned as is for a zero divisor) stays 0, so g3
     always ends as 0 whatever the shift count. */
  g3 = safe_shl_uc(safe_mod_uc(safe_mod_uc(a0[4], (u8)1u), safe_div_uc(s1.m0, (u8)28u)), safe_shl_uc((u8)(g2 - (u32)s0.m0), safe_mul_uc(s0.m0, (u8)s0.m1)));
  return s1.m2;
}

u32 f1(i8 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* When ps->arr[0] is 0, safe_div_sl returns a0[6]; l0 is overwritten two lines down. */
  i32 l0 = safe_div_sl((i32)a0[6], (i32)ps->arr[0]);
  /* g2 becomes ((g2 % 1118764866) * 256) >> n, where n is (g6 / a1[3]) * s0.m0 truncated to 8 bits
     and masked to 0..31. */
  g2 = safe_shr_ul(safe_mul_ul(safe_mod_ul(g2, (u32)1118764866ul), (u32)256ul), safe_mul_uc(safe_div_uc(g6, a1[3]), s0.m0));
  /* f0 is called for its writes to s0.m0 and g3. */
  l0 = (i32)(f0((i8)((i16)(-(i16)((u8)255u)))));
  /* This sets s1.m0, which the return expression then uses as a shift count, so the store must
     stay before the return. */
  ps->m0 = (u8)g6;
  /* safe_shr_sc(58, 4) is 3, so the compare reads s0.arr[3]; its 0/1 result is divided by 1 <<
     (s1.m0 & 31) and then shifted left by ((g1 / p1) >> 14) & 31. */
  return safe_shl_ul(safe_div_ul((u32)((u32)(s0.arr[(u8)(safe_shr_sc((i8)58, (u8)4u)) & 3]) == (u32)(g2)), safe_shl_ul((u32)1ul, s1.m0)), (u8)((u32)((u32)((u32)(safe_div_ul(g1, (u32)p1))) >> 14)));
}

i16 f2(i8 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u16)(-(u16)((u16)65194u)));
  static i16 st = (i16)16384;
  /* safe_mod_uc returns a u8, at most 255, so it never equals 20045 and s0.m0 is always set to 1. */
  s0.m0 = (u8)((u16)((u16)20045u) != (u16)(safe_mod_uc(safe_sub_uc(i0, (u8)245u), (u8)((i16)((i16)((u8)(*q1)) + (i16)((u8)1u))))));
  /* safe_div_ui(0, 0) returns 0, so the shifted source and the count are both 0; the test reduces
     to ~g5 as u16, nonzero unless g5 is 65535. g5 starts at 0 and nothing in this program assigns
     it, so the branch runs. */
  if (safe_shr_ui((u16)((u16)(~(u16)(g5))), safe_shr_uc((u8)0u, (u8)ps->arr[(u8)(safe_div_ui((u16)0u, (u16)0u)) & 3])))
  {
    /* 2078379556 is a multiple of 4, so the wrapped product is too and the s1.arr index is always
       0. */
    s0.m1 = (i8)((u16)((u16)((u16)((i16)((i16)((u8)((i16)((i16)(s1.arr[(u8)(safe_mul_sl((i32)2078379556l, (i32)s0.arr[1])) & 3]) & (i16)(ps->m1)))) * (i16)((i8)((u32)((u32)(s1.m1) | (u32)(g1))))))) & (u16)(safe_shl_uc(safe_mod_uc((*q0), g6), (u8)(s0.arr[1])))));
    /* q1 points at s0.m0, so this increment and the decrement through q1 cancel, leaving s0.m0 at
       1. */
    s0.m0++;
    (*q1)--;
  }
  p0 ^= (i8)((i8)(safe_mul_ul(g2, g1) || safe_add_si((i16)s1.m2, s0.arr[1])));
  /* The second argument is 8 - 32 = -24, reduced to u16 (65512) and then to u8, giving 232. f1 is
     called for its writes to g2 and s1.m0 and, through f0, to s0.m0 and g3. */
  l0 = (i16)(f1((i8)((i16)((u8)i1) != (i16)(g4)), (u8)((u16)((u16)((u16)8u) - (u16)((i16)32)))));
  /* safe_div_ul(g2, g2) is 1 for nonzero g2 and 0 otherwise. f0, run from f1 above, leaves g3 at
     0, so the right side reduces to s1.m0; the result is 0 or 1. */
  return (i16)((i16)((i16)((u32)((u32)(safe_div_ul(g2, g2)) * (u32)(safe_add_sc((i8)(-128), (i8)s1.m0))))) <= (i16)(safe_sub_uc(safe_div_uc(s1.m0, g3), g3)));
}

u32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* An unsigned value is never below 0, so l0 is always 1. */
  u32 l0 = (u32)((u32)((u8)0u) <= (u32)(g1));
  u8 l1 = (u8)((u16)((u16)((u16)(s0.m2)) >> 1));
  /* Both arms of the outer ternary yield a comparison or && result, so s1.m0 is set to 0 or 1. */
  ps->m0 = (u8)((u8)((u32)((u32)((i8)((i32)g5 ? (i8)s1.arr[(u8)((u16)(!(g5))) & 3] : s1.m1)) & (u32)(g2))) ? (u8)((i16)(a1[(u8)(safe_shr_si(ps->arr[3], (u8)0u)) & 7]) == (i16)((i8)((i16)((i16)(a0[(u8)((u32)s1.m2) & 7]) | (i16)((i16)512))))) : (u8)((i32)((i16)((i16)(s1.arr[(u8)((i32)i1) & 3]) ^ (i16)((i8)123))) && safe_shl_sl((i32)g0, (u8)s1.m2)));
  (*q0) = (u8)(g2 ^ (u32)((i16)((i16)((u8)(safe_shr_uc(s1.m0, (u8)16u))) >> 0)));
  s0.m1 = (i8)(safe_sub_ui((u16)0u, (u16)(!(g0))) || (u16)(safe_mul_uc(s1.m0, (u8)4u)));
  /* 144 % 63 + 1 is 19; the % 63 + 1 form keeps every such divisor in 1..63, so it is never zero. */
  s1.m2 /= (u16)((u8)((u8)144u) % 63 + 1);
  g4 |= (i16)(safe_sub_si((i16)((u16)((u16)(s0.m2) ^ (u16)(s1.m0))), s1.arr[(u8)((u16)(g2)) & 3]));
  return (u32)4286953528ul;
}

i16 f4(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((u16)((u16)((u16)s1.m0)) >> 5));
  u32 l1 = safe_shl_ul(g2, (u8)g4);
  /* (u8)189 is nonzero, so l2 is always ps->m1, the same object as s1.m1. */
  i8 l2 = (i8)((u8)189u ? ps->m1 : s1.m1);
  static i16 st = (i16)512;
  u32 la[4] = {(u32)0ul, (u32)3018006842ul, (u32)0ul, (u32)8388608ul};
  /* The divisor is the low byte of s0.m2 << 1 reduced to 1..63, so the modulo never sees zero. */
  g0 %= (i16)((u8)((u8)((u32)((u16)((u16)((u16)(s0.m2)) << 1)))) % 63 + 1);
  s0.m0++;
  /* st stays 512 and 512 != 41, so the right operand of && is 1 and the 0/1 result depends only on
     the left XOR. */
  return (i16)((u16)((u32)((u32)((u32)(ps->m1)) ^ (u32)(safe_sub_sc((i8)2, l2)))) && (i8)((u16)((u16)(st)) != (u16)((i8)41)));
}

i16 f5(i16 p0, u32 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* safe_mod_sl returns INT32_MIN unchanged when s0.m1 is 0 or -1. */
  i32 l0 = safe_mod_sl((i32)(-2147483647l - 1l), (i32)s0.m1);
  i16 l1 = (i16)((i16)((i16)((u8)((*q1))) << 1));
  u8 l2 = (u8)((i16)((i16)((u8)((u8)2u)) << 2));
  p0 = (i16)((u32)((u32)g6) == (u32)((i16)ps->m2));
  p2 = (u32)((u32)((u32)((u32)(safe_div_ul(g2, (u32)((u32)((u32)((u16)2u) * (u32)(p1)))))) >> 25));
  /* f5 writes only its locals and parameters, so a call has no effect beyond this result, which
     depends only on s1.m1. */
  return (i16)((u32)((i16)((i16)((i8)((i16)(~(i16)((i16)14570)))) | (i16)(s1.m1))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = s0.arr[(u8)((u16)((u32)((u32)(s1.m1) ^ (u32)((u32)ps->m0)))) & 3];
  u8 l1 = (u8)3u;
  u16 l2 = s0.m2;
  i32 la[4] = {(i32)2015577106l, (i32)(-2147483647l - 1l), (i32)(-2l), (i32)2147483647l};
  /* The calls run in a fixed order and each reads globals that earlier ones wrote, so reordering
     them changes checksum. */
  f0(s1.m1);
  f1(safe_mod_sc(ps->m1, s0.m1), (u8)l1);
  f2((i8)((i32)((i32)(la[1]) & (i32)((u16)l2))), safe_neg_sl(la[2]));
  f3();
  f4((u32)((u32)((u32)((u32)((u32)4294967295ul)) << 29)), (i16)((u32)(~(u32)(g2))));
  f5(g0, (u32)(g1 ? g1 : g1), safe_add_ul((u32)0ul, g1));
  for (i0 = 0; i0 < 3; i0++)
  {
    /* The value is (!ps->m0) << 3, which is 0 or 8, and it is shifted by a 0/1 count, so each
       store is 0, 8 or 16. */
    la[(u8)((i16)((i32)i0 ? (i16)g3 : (i16)ps->m2)) & 3] = safe_shl_sl((i32)((i16)((i16)((u8)((u8)(!(ps->m0)))) << 3)), (u8)((u8)((i16)((i16)(ps->m1) & (i16)((i16)2))) || safe_shr_sl((i32)2147483647l, (*q0))));
  }
  /* 29402 <= INT32_MIN is false, so the product is 0 and the divisor is 0 % 63 + 1 = 1; ps->m1 is
     unchanged. */
  ps->m1 /= (i8)((u8)(safe_mul_uc((u8)1u, (u8)((i32)((u16)29402u) <= (i32)((i32)(-2147483647l - 1l))))) % 63 + 1);
  /* l1 is 3, so this writes s1.arr[3]; f5's result is bitwise inverted before the wrapping add. */
  ps->arr[(u8)((i32)l1) & 3] = safe_add_si((i16)((i32)(~(i32)((i32)(s0.arr[0] ? (i32)g3 : (i32)2147483647l)))), (i16)((u16)(~(u16)((u16)(f5((i16)(*q2), g2, (u32)(s0.m0 ? g2 : g2)))))));
  i0 = 3;
  while (i0 != 0)
  {
    /* Runs 3 times; when the inner modulus safe_mod_sl(la[...], s0.m1) is 0, the outer safe_mod_sl
       returns f5's result unchanged. */
    la[(u8)((u16)((u16)(s0.m1) > (u16)(s0.m2))) & 3] &= (i32)(safe_mod_sl((i32)(f5((i16)((i16)(s0.m1) != (i16)((u8)2u)), (u32)((u32)((u32)((u32)s1.m2) + (u32)((u16)s1.arr[0]))), safe_mul_ul((u32)g4, (u32)0ul))), safe_mod_sl(la[(u8)((u16)ps->m0) & 3], (i32)s0.m1)));
    i0--;
  }
  /* Each value is folded as checksum * 31 + value with u32 wraparound, and signed values convert
     modulo 2^32, so (i16)-1 contributes 4294967295; the order of the fields changes the result. */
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
/* The REFERENCE build prints checksum as unsigned long; the other build only runs the program and
   leaves the result in checksum. */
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

/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* With HOST defined, the exact-width types from stdint.h fix i16 and u16 at 16 bits even on a host
   whose int is wider. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Without HOST the aliases rest on plain char, int and long, so i16 and u16 are 16 bits only where
   int is 16 bits. */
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
  u8 m1;
  i32 m2;
  u32 arr[4];
};

/* Adding in u16 keeps the sum defined for any pair of i8 inputs before it is cast back to i8. */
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
/* A zero divisor returns a unchanged instead of dividing, so safe_mod_sc(g0, g0) in f0 gives 0 for
   any nonzero g0 and 0 for g0 = 0. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* Negation is done as 0 - a in u16 so no signed overflow can occur. */
i8 safe_neg_sc(i8 a)
{
  return (i8)((u16)0 - (u16)a);
}
/* The sum wraps in the u8 cast: safe_add_uc(200, 100) is 300 in u16, which becomes 44. */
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
/* The count is masked to 0..7, so b = 9 shifts by 1; bits pushed past bit 7 are dropped by the u8
   cast, so a = 129, b = 1 gives 258 and then 2. */
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
/* Both cases C leaves undefined, a zero divisor and the most negative i16 divided by -1, return a
   unchanged; safe_div_si(-32768, -1) is -32768. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
}
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
/* Same two guards at 32 bits; run calls it with divisor -2, so safe_div_sl(2147483647, -2)
   truncates toward zero to -1073741823. */
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
/* The count is masked to 0..31 and the shift runs on the u32 form of a, so moving a bit into bit
   31 is defined. */
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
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
/* Unsigned division needs only the zero guard; safe_div_ul(7, 0) is 7. */
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

/* Every global value from g0 through s1 is folded into checksum at the end of run, so any change
   to these initial values changes the result. */
i8 g0 = (i8)(-2);
i16 g1 = (i16)(-27833);
i8 g2 = (i8)(-106);
u32 g3 = (u32)4294967295ul;
u8 g4 = (u8)0u;
i8 g5 = (i8)127;
u16 g6 = (u16)16u;
i16 g7 = (i16)(-18601);
i16 a0[8] = {(i16)(-27816), (i16)(-2), (i16)32767, (i16)(-5581), (i16)(-30900), (i16)(-32767 - 1), (i16)32767, (i16)(-871)};
u16 a1[8] = {(u16)65535u, (u16)23571u, (u16)1u, (u16)38431u, (u16)63115u, (u16)64u, (u16)0u, (u16)2048u};
struct S s0 = {(u8)253u, (u8)0u, (i32)2147483647l, {(u32)940431447ul, (u32)3418950162ul, (u32)16ul, (u32)2ul}};
struct S s1 = {(u8)62u, (u8)58u, (i32)(-1l), {(u32)16ul, (u32)4294967295ul, (u32)4294967295ul, (u32)0ul}};
/* These pointers alias globals, so writes through them change those globals; f0 repoints q1 from
   a1[4] to g6, and later reads of *q1 in f0 and run see g6. */
struct S *ps = &s0;
u8 *q0 = &s1.m0;
u16 *q1 = &a1[4];
i16 *q2 = &g7;
/* Reset to 0 in run before the fold, so its zero start as a global is not relied on. */
u32 checksum;

void f0(void);
i8 f1(u8 p0, i32 p1, i8 p2);
u16 f2(u16 p0, i16 p1);
u16 f3(u8 p0);
void run(void);

void f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* With the initial s1.m1 of 58 the index is 58 & 3 = 2, so l0 = 16 >> 2 = 4. */
  u32 l0 = (u32)((u32)((u32)((u32)(s0.arr[(u8)((i32)((u16)s1.m1)) & 3])) >> 2));
  /* From here *q1 means g6: the g4 update below reads it and case 4 decrements it. */
  q1 = &g6;
  /* 2097152 is 2 to the 21st, so its u16 truncation is 0, and g7 - g7 is 0; the xor is 0 and the
     else branch runs. */
  if ((i8)((u16)((u16)((u16)((u32)2097152ul)) ^ (u16)(safe_sub_si(g7, g7)))))
  {
    ps = &s0;
    g1 = g1;
  }
  else
  {
    /* a0[6] starts at 32767 and nothing in this program writes a0, so after g6 is set to 1 the
       early return is taken. */
    g6 = (u16)1u;
    if (a0[6])
      return;
  }
  /* 2 < 48051 is 1 and i1 is 0, so safe_shr_uc(g4, 0) is g4; the product is then shifted by a
     count built from g2, g3 and *q1, masked to 0..7. */
  g4 = safe_shr_uc(safe_mul_uc((u8)((u16)((u8)2u) < (u16)((u16)48051u)), safe_shr_uc(g4, i1)), (u8)((u32)((u32)((u32)((u16)((u16)(g2) & (u16)((u16)1289u)))) | (u32)((i8)((u32)((u32)(g3) ^ (u32)((*q1))))))));
  /* 16 shifted by s1.m0 & 7 in u8 gives the shift count for g3, which safe_shr_ul masks again to
     0..31. */
  if (safe_shr_ul(g3, safe_shl_uc((u8)16u, s1.m0)))
  {
    g2 &= (i8)(safe_mod_sc(safe_mod_sc(g0, g0), safe_neg_sc((i8)g5)));
  }
  /* Only the low three bits of the i8-truncated s0.arr[2] pick the case; its value 16 gives 0,
     which no case handles. */
  switch ((u8)((i8)(s0.arr[2])) & 7)
  {
  case 3:
    break;
  case 4:
    (*q1)--;
    switch ((u8)(g0) & 7)
    {
    case 3:
      g7 &= (i16)((i16)(safe_shl_sl(s0.m2, (u8)s0.m1) || safe_mul_ul((u32)0ul, (u32)3906634188ul)));
      break;
    case 5:
      g1 &= (i16)((i16)(safe_neg_si(g1) & (i16)((u16)((u16)((i8)44) + (u16)((u16)s0.arr[(u8)(s1.m2) & 3])))));
      g2 = (i8)1;
      break;
    case 7:
      s0.m1 = (u8)((i16)((i16)((i16)((i32)((i32)(g2) | (i32)(safe_div_sl(s0.m2, ps->m2))))) | (i16)(safe_sub_uc((u8)(g2), s1.m1))));
      /* i0 % 63 + 1 always lies in 1..63, so this modulo cannot divide by zero; with i0 = 0 the
         divisor is 1. */
      s1.m1 %= (u8)((u8)((u8)i0) % 63 + 1);
      break;
    }
    break;
  }
  /* ps points at s0 on every path here, so this bumps s0.m0. */
  ps->m0++;
}

i8 f1(u8 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = p1;
  u8 l1 = (u8)(s0.m2);
  /* The % 63 + 1 keeps the divisor in 1..63, so p2 is never divided by zero. */
  p2 /= (i8)((u8)((u8)(safe_sub_sl((i32)s0.m2, l0) ? (u8)((u32)((u32)((i32)(-1178109711l)) * (u32)((u32)g6))) : i1)) % 63 + 1);
  i0 = 1;
  /* i0 was set to 1 just above, so the do-while body runs once. */
  do
  {
    /* q0 points at s1.m0, so this xors l1 with 2 * s1.m0 mod 256; the << 0 leaves the value
       unchanged. */
    l1 ^= (u8)((u8)((i16)((i16)((u8)(safe_add_uc((*q0), (*q0)))) << 0)));
    p2--;
    i0--;
  } while (i0 != 0);
  p0 -= (u8)((u8)(safe_sub_ui((u16)3837u, (u16)11782u) | safe_mul_ui((u16)g6, (u16)3u)));
  l0 = safe_div_sl((i32)(safe_sub_ul((u32)509884115ul, (u32)16384ul)), safe_sub_sl((i32)((i16)((i16)((u8)(s1.m1)) >> 13)), s1.m2));
  p0 = (*q0);
  p0 -= (u8)((u8)((u8)((u16)((u16)g6) > (u16)(g7))));
  /* The >> 26 leaves only the top 6 bits of the complemented quotient, a value 0..63 that fits in
     i8; both arr indices are masked with & 3. */
  return (i8)((u32)((u32)((u32)((u32)((u32)(~(u32)(safe_div_ul(s1.arr[(u8)(safe_shr_uc(ps->m0, (u8)a0[6])) & 3], s1.arr[(u8)(safe_add_sc(g5, (i8)p1)) & 3])))))) >> 26));
}

u16 f2(u16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* (255 | 32767) & 3 is 3, so the first argument is s0.m0 + (u8)s1.arr[3] in u8; with i0 = 0 the
     second is 0 and the third is -127. */
  i8 l0 = (i8)(f1(safe_add_uc(s0.m0, (u8)s1.arr[(u8)((i32)((i16)((i16)((u8)255u) | (i16)((i16)32767)))) & 3]), (i32)((u16)((u16)1u) <= (u16)((i16)i0)), safe_neg_sc((i8)127)));
  i16 l1 = (i16)((u8)g4);
  l1 = l1;
  f1(safe_add_uc(g4, i0), (i32)((i16)((i16)((u8)((u8)g5)) >> 12)), (i8)((i16)((i16)(l1) & (i16)((i8)s1.m0))));
  l0--;
  /* 0 differs from 12410, so the index is 0 and a1[0] decides whether the nested f1 calls supply
     the test value or p0 does. */
  return (u16)((i32)(a1[(u8)((i8)((u32)((u32)0ul) == (u32)((i16)12410))) & 7] ? (i32)(f1((u8)(l1), (i32)(f1((*q0), (i32)((i16)((i16)(p1) | (i16)((i16)(-3619)))), g2)), (i8)((i16)((i16)((u8)(s1.m0)) >> 11)))) : (i32)(p0)) ? (u16)((i16)((i16)((u8)(safe_add_uc(s0.m1, ps->m0))) << 4)) : (u16)(safe_add_uc(s1.m1, (u8)32u) ? (u16)((u32)((u32)(s1.arr[(u8)((i32)((u32)((i32)(-1950448261l)) >= (u32)(s1.arr[0]))) & 3]) * (u32)((i16)(-21956)))) : (u16)((u32)((u32)((i8)g7) * (u32)((u32)p1)))));
}

u16 f3(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = g1;
  i8 la[4] = {(i8)(-15), (i8)(-2), (i8)127, (i8)(-89)};
  /* The inner f2 result, masked to 0..3, picks an la entry; a nonzero entry passes p0 to the outer
     f2 call, zero passes g7. */
  p0 = (u8)(f2((*q1), (i16)(la[(u8)((i32)(f2(safe_mul_ui((u16)46837u, (u16)54739u), (i16)g3))) & 3] ? (i16)p0 : g7)));
  la[(u8)(safe_sub_ul(s0.arr[2], s0.arr[3])) & 3] |= (i8)(safe_mod_sc(safe_sub_sc(g0, g2), safe_sub_sc((i8)la[(u8)((i32)(g7)) & 3], (i8)g2)));
  p0 = (u8)((u8)((i16)(-(i16)(safe_mul_sc((i8)32, g5)))) || s1.m2);
  /* The return value is 16 on every path. */
  return (u16)16u;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = s1.m2;
  static u32 st = (u32)3ul;
  i16 *lp = &a0[6];
  /* f0 runs first, so the later calls see q1 pointing at g6 and whatever f0 stored in g6. */
  f0();
  f1(safe_shl_uc(ps->m0, (u8)77u), safe_div_sl(ps->m2, (i32)(-2l)), (i8)(s0.arr[(u8)((u8)(a1[6] && (*q2))) & 3] || (u8)s0.arr[(u8)(safe_div_si((*lp), (i16)32767)) & 3]));
  /* (u8)2097152 is 0, so s1.arr[0] is passed; the second argument is a comparison result, 0 or 1. */
  f2((u16)(s1.arr[(u8)((u32)2097152ul) & 3]), (i16)((i16)(g0) >= (i16)(g7)));
  f3((u8)((i16)s1.m0 ? (u8)2u : (u8)s0.arr[(u8)((u16)52748u) & 3]));
  s0.m0--;
  /* After f0, *q1 is g6, so the index is g6 & 3; the shift count s1.m0 is masked to 0..31 and the
     subtraction wraps in u32. */
  s1.arr[(u8)((u16)((*q1))) & 3] -= (u32)(safe_add_ul((u32)(!((u8)g2)), safe_shl_ul(s1.arr[0], s1.m0)));
  a1[3]++;
  /* The switch value is a comparison result, 0 or 1, masked with & 7. */
  switch ((u8)((u8)((i32)((i8)(-101)) <= (i32)((i32)(s0.arr[(u8)((i8)((u16)(g6) == (u16)((*lp)))) & 3] ? (i32)s0.arr[(u8)(g5) & 3] : (i32)1l)))) & 7)
  {
  case 3:
    ps->m0--;
    ps->m0 ^= (u8)((u8)((u32)((u32)((u32)((u16)((u16)((u16)((u16)55747u)) << 2))) * (u32)((i32)((i16)((i16)((i16)16) ^ (i16)((i8)g7)))))));
    break;
  default:
    g6 = a1[5];
    break;
  }
  q0 = &s1.m0;
  /* g3 is 4294967295 and nothing writes it; subtracting 163794289 leaves low three bits of 6. */
  switch ((u8)(safe_sub_ul(g3, (u32)((u32)163794289ul))) & 7)
  {
  case 2:
    s1.m1--;
    break;
  }
  /* checksum is folded as checksum * 31 + value in u32 with wrap-around, so the order of the terms
     matters. */
  checksum = 0;
  /* g0 stays -2, which converts to 4294967294, so checksum is 4294967294 after this step. */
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
/* With REFERENCE, main prints checksum in decimal, cast to unsigned long to match %lu. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* In the other build main returns nothing and the result is left in the global checksum. */
void main(void)
{
  run();
}
#endif

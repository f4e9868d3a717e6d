/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the short names map to exact-width stdint types; otherwise they map to char, int and
   long, so i16 and u16 are the plain int types and the helpers below rely on int being 16 bits. */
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

/* Every field of s0 and s1 is folded into checksum at the end of run, so each field's final value
   matters. */
struct S
{
  i16 m0;
  u16 m1;
  i8 arr[4];
};

/* Both operands are converted to u16, so with a 16-bit int the product is formed in unsigned
   arithmetic. It wraps modulo 65536 instead of overflowing a signed int, and the cast keeps the
   low byte. */
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
/* A zero divisor returns the dividend unchanged. No -128 / -1 guard is needed because both
   operands promote to int, where the quotient 128 is representable. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
/* For negative a the shift is applied to ~a, which is non-negative, and then complemented back.
   This gives an arithmetic shift without right-shifting a negative value, and the count is masked
   to 0..7. Example: a = -8, b = 1 gives ~a = 7, 7 >> 1 = 3, ~3 = -4. */
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
/* Subtracting from 0 in unsigned arithmetic keeps the negation of -128 from overflowing. */
i8 safe_neg_sc(i8 a)
{
  return (i8)((u16)0 - (u16)a);
}
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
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
/* The count is masked to 0..15, so b = 17 shifts by 1. The shift is done on the unsigned value, so
   bits moved past bit 15 are dropped. */
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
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
/* A zero divisor and the one overflowing case, the minimum divided by -1, both return a. The
   minimum is spelled -2147483647l - 1l because 2147483648 does not fit in a long literal. */
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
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

/* g0 and g3 both start at the i32 minimum; f0 ANDs them together and then adds st to g3. */
i32 g0 = (i32)(-2147483647l - 1l);
u32 g1 = (u32)1ul;
u32 g2 = (u32)16777216ul;
i32 g3 = (i32)(-2147483647l - 1l);
u16 g4 = (u16)3u;
u16 g5 = (u16)0u;
i16 g6 = (i16)2;
u8 a0[8] = {(u8)155u, (u8)1u, (u8)255u, (u8)19u, (u8)102u, (u8)255u, (u8)16u, (u8)193u};
i16 a1[8] = {(i16)32767, (i16)7857, (i16)256, (i16)32767, (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)18393};
struct S s0 = {(i16)2, (u16)0u, {(i8)(-28), (i8)16, (i8)(-128), (i8)(-121)}};
struct S s1 = {(i16)(-32767 - 1), (u16)62127u, {(i8)32, (i8)65, (i8)1, (i8)(-1)}};
/* ps and q2 alias s1, q0 aliases g5 and q1 points into a0, so writes through them change hashed
   globals; f1 moves q1 to another a0 element. */
struct S *ps = &s1;
u16 *q0 = &g5;
u8 *q1 = &a0[3];
u16 *q2 = &s1.m1;
u32 checksum;

void f0(i8 p0);
void f1(i32 p0, u32 p1, i32 p2);
i16 f2(u32 p0, u16 p1, i8 p2);
u32 f3(void);
void run(void);

void f0(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)((u32)4294967295ul) != (u32)(g6));
  u32 l1 = g2;
  u8 l2 = (u8)((i32)(g0) != (i32)((i16)g3));
  /* Static, so it keeps its value across calls; in this code it is only read. */
  static i8 st = (i8)16;
  g0 &= (i32)(g3);
  /* Shifting left by 3 clears the low three bits before the & 7, so the selector is 0 for any g5
     and control goes straight to the final g3 update. */
  switch ((u8)((u8)((u16)((u16)((u16)(safe_shr_ui((*q0), i0))) << 3))) & 7)
  {
  case 1:
    a1[(u8)((u8)((u32)(ps->m1) < (u32)((u32)0ul))) & 7] = (i16)1;
    if (a0[(u8)(safe_div_sc((i8)(-128), p0)) & 7])
    {
      if (g6)
      {
        ps->arr[2] |= (i8)((i8)(safe_shl_ui((*q0), i0) || safe_sub_ui(g5, g4)));
        l1 = (u32)((i32)((i8)((i32)(~(i32)((i32)(-2147483647l - 1l))))) < (i32)(safe_div_ul(l1, g2) && safe_mul_ul(g2, l1)));
        ps->m0 = (i16)((i16)((i16)((i16)((u32)((u32)((u32)((i32)(*q2) ? g2 : g2)) * (u32)((i8)(s0.arr[(u8)(safe_neg_ui(ps->m1)) & 3] ? st : (i8)ps->m0))))) ^ (i16)(safe_add_si((i16)((u32)((u8)0u) < (u32)(g1)), (i16)((*q0))))));
      }
      g3 = (i32)(-1790414598l);
    }
    break;
  }
  /* safe_add_sl wraps instead of overflowing. On run's call, g3 is still the minimum, so adding st
     = 16 gives -2147483632. */
  g3 = safe_add_sl((i32)st, g3);
}

void f1(i32 p0, u32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i32)((*q1)) < (i32)((i32)1l));
  u32 l1 = safe_mul_ul((u32)3568230411ul, g2);
  i8 l2 = (i8)127;
  i8 la[4] = {(i8)(-33), (i8)(-36), (i8)68, (i8)127};
  /* The operand is 0 or 1, so q1 moves to a0[0] or a0[1]. g1 starts at 1 and nothing in this file
     writes it, so q1 lands on a0[1]. */
  q1 = &a0[(u8)((i8)((*q0) || (u16)g1)) & 7];
  /* ~32767 is -32768, whose low byte is 0, and ~0 is -1, which is 65535 as u16. So g4 is
     multiplied by 65535 and wraps to its negation: 3 becomes 65533. */
  g4 *= (u16)((u16)((i16)(~(i16)((u8)((i16)(~(i16)((i16)32767)))))));
  /* i1 is 0, so the OR adds nothing. If safe_mul_sc yields 0, the helper returns the dividend and
     the branch depends only on the chosen s0.arr byte. */
  if (safe_div_sc((i8)(s0.arr[(u8)((i32)((u32)(~(u32)(p1)))) & 3] | (i8)i1), safe_mul_sc((i8)g6, (i8)127)))
  {
    i0 = 3;
    /* i0 counts down from 3, so the body runs three times. */
    while (i0 != 0)
    {
      a1[(u8)((i8)((*q1) ? (i8)127 : (i8)(-128))) & 7] &= (i16)((i16)(safe_mul_sc((i8)a1[(u8)((i8)(!(ps->m0))) & 7], (i8)ps->m1)));
      *ps = s1;
      i0--;
    }
    la[(u8)((i32)((i32)((u16)g6) != (i32)(p2))) & 3] = (i8)((i16)(-(i16)((i8)(-72))));
  }
  /* Both arms of the inner ternary are nonzero, so || short-circuits: g6 becomes 1 and safe_shl_si
     is not evaluated. */
  g6 = (i16)((u32)((i32)(ps->m1 ? (i32)2147483647l : (i32)(-2l)) || safe_shl_si(s1.m0, a0[(u8)(safe_shr_ul((u32)2048ul, i0)) & 7])));
}

i16 f2(u32 p0, u16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 is 1 when the low byte of p0 equals the a1 entry picked by s1.m0, else 0; l1 uses it before
     it is overwritten. */
  u32 l0 = (u32)((i16)((i8)p0) == (i16)(a1[(u8)(s1.m0) & 7]));
  u32 l1 = (u32)((u32)((u32)((i8)(-79)) - (u32)(l0)));
  u8 la[4] = {(u8)0u, (u8)4u, (u8)202u, (u8)16u};
  l0 = (u32)4ul;
  /* 12647 >> 0 is nonzero, so the first arm is taken. The outer safe_mod_ul gets divisor 0 and
     returns its dividend, leaving l0 = s0.m1 % 4. */
  l0 = (u32)((u32)((u16)((u16)((u16)((u16)12647u)) >> 0)) ? safe_mod_ul(safe_mod_ul((u32)s0.m1, (u32)4ul), (u32)0ul) : safe_sub_ul(safe_shr_ul(l0, (u8)184u), safe_sub_ul(l1, g2)));
  /* i0 is 0, so la[0] = 0 is subtracted. The result is the byte at *q1 shifted right by 6, a value
     in 0..3. */
  return (i16)((i16)((i16)((u8)(safe_sub_uc((*q1), la[(u8)((u32)((i16)((i16)((u8)(i0)) >> 12))) & 3]))) >> 6));
}

u32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)i0;
  i8 l1 = safe_neg_sc(s1.arr[(u8)((u16)((i32)((*q1)) <= (i32)((i32)i1))) & 3]);
  /* l2 = 1 ^ g1 is 0 while g1 holds 1, so the divisions by l2 below return their dividend. */
  i32 l2 = (i32)((u32)((u32)((u32)1ul) ^ (u32)(g1)));
  i0 = 3;
  do
  {
    /* (u8)(0 - x) is zero only when x is zero. So the loop breaks on its first pass unless both
       *q1 and a0[3] are zero, in which case it runs three passes. */
    if (safe_neg_uc((u8)((*q1) ? (*q1) : a0[3])))
      break;
    i0--;
  } while (i0 != 0);
  /* (i16)(-2) is nonzero and i1 is 0, so this tests whether g0 is nonzero. */
  if ((i8)((i32)((i32)((i16)(-2) ? g0 : l2)) != (i32)((i32)i1)))
  {
    if (safe_div_sl((i32)((u32)4294967295ul ? g3 : g3), safe_div_sl((i32)(-753793795l), l2)))
    {
      l0 = (i8)(f2((u32)((u16)((u16)(s1.m1) & (u16)((u8)s0.arr[3]))), safe_shr_ui((*q2), (u8)g1), safe_shr_sc(s0.arr[(u8)((u8)((u32)((u32)s0.arr[3]) == (u32)((u32)ps->arr[1]))) & 3], (u8)0u)));
      l0 = (i8)((i16)((i16)((u8)((u8)(!(safe_neg_ui((*q0)))))) << 6));
    }
    l0 = (i8)(safe_div_ul((u32)(s0.m0 ? g1 : g1), (u32)((u8)g3 ? g1 : (u32)l2)));
    /* The divisor is the 0-or-1 result of 61877 < ps->m1; when it is 0, the negated f2 result
       passes through unchanged. f2 only reads globals, so these calls affect l0 alone. */
    l0 = safe_div_sc((i8)((i16)(-(i16)((i8)(f2(safe_mul_ul((u32)0ul, (u32)2479679114ul), (u16)((i32)((i32)((i32)g0) | (i32)(ps->m1))), (i8)(f2((u32)((i16)((i16)((u8)((u8)165u)) << 0)), (u16)((u32)(g2) < (u32)(l2)), (i8)(-128)))))))), (i8)(safe_shl_ui((u16)61877u, (u8)0u) < ps->m1));
  }
  /* i1 is 0, so safe_mod_uc returns 195. Its negation is 256 - 195 = 61, and 61 | 255 = 255, so f3
     returns 255 on every path. */
  return (u32)((i16)((i16)(safe_neg_uc(safe_mod_uc((u8)195u, i1))) | (i16)((u8)255u)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (*q2);
  u32 l1 = safe_shl_ul(g1, i1);
  i32 l2 = g0;
  i16 la[4] = {(i16)32767, (i16)(-32767 - 1), (i16)4, (i16)(-30404)};
  f0((i8)l2);
  f1((i32)l2, g1, (i32)((u16)(-(u16)(s0.m1))));
  /* The count 255 masks to 31, and 32768 << 31 keeps no bits within 32, so the first argument is
     0. The second is 1536 and the third is ~0 = -1. */
  f2(safe_shl_ul((u32)32768ul, (u8)255u), safe_add_ui((u16)1024u, (u16)512u), (i8)((i16)(~(i16)((i16)i0))));
  f3();
  /* s1.arr[3] is compared as u32, so a negative byte becomes a large value and yields 0. The 0 or
     1 minus -14988 gives 14988 or 14989, which is XORed into s1.m0. */
  s1.m0 ^= (i16)(safe_sub_si((i16)((u32)(s1.arr[(u8)((i8)31) & 3]) <= (u32)((u32)3ul)), (i16)(-14988)));
  /* f3 runs again here and contributes 255. i0 is 0, so the a0 index comes from l1, which equals
     g1. */
  g2 = safe_sub_ul(safe_sub_ul((u32)(!((*q1))), (u32)((u32)((u32)((u16)a0[(u8)((u32)(i0 ? (u32)ps->m1 : l1)) & 7]) & (u32)(g2)))), (u32)(f3()));
  f2((u32)((u16)((u16)((i8)127) * (u16)((u16)3u))), (u16)65535u, (i8)((u16)((u16)((u8)4u) ^ (u16)(s1.m1))));
  g3 &= (i32)((i32)((u32)((u32)((u32)4294967295ul) | (u32)(g1))));
  /* checksum is a base-31 polynomial over every global in a fixed order, with signed values
     converted to u32 modulo 2^32. Changing the order or the set of terms changes the result. */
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
/* REFERENCE builds print checksum; the other build runs the same code and leaves the result in
   checksum. */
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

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
/* Without HOST the widths come from the plain C types, so i16 and u16 are the 16-bit int that the
   header relies on, and i32 and u32 are long. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* s0 and s1 are both hashed into checksum field by field at the end of run, so changing a field or
   its type changes the final value. */
struct S
{
  u32 m0;
  u32 m1;
  i8 arr[4];
};

/* The sum is formed in u16, so no signed char arithmetic can overflow. Narrowing back keeps the
   low byte, so 100 + 100 = 200 comes back as -56 on two's-complement targets. */
i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
/* A zero divisor returns a unchanged instead of dividing. i8 operands promote to int, so -128 % -1
   needs no extra guard here, unlike in the i16 and i32 versions. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* Masking the count with 7 keeps it inside the operand width, so b = 9 shifts by 1. The shift runs
   on the u16 copy, so -1 << 3 leaves low byte 0xF8, which is -8. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
/* For a negative a the code shifts the complement, which is non-negative, and then complements it
   back. This gives a shift that rounds down without shifting a negative value: a = -5, b = 1 gives
   ~(4 >> 1) = -3. */
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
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
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* Besides a zero divisor, this also catches -32768 % -1, the one pair that overflows a 16-bit int,
   and returns a. */
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
/* This uses the same complement trick as the i8 shift, with the count masked to 0..15. */
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
}
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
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
  /* A zero divisor and the overflowing -2147483648 / -1 both return a unchanged. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
/* The count is masked to 0..31. Negative values use the complement trick, so the result rounds
   down: -7 >> 1 gives ~(6 >> 1) = -4. */
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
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

i8 g0 = (i8)2;
u8 g1 = (u8)8u;
i32 g2 = (i32)(-1562540839l);
u16 g3 = (u16)3u;
u8 g4 = (u8)200u;
i16 g5 = (i16)1;
u8 g6 = (u8)3u;
u8 g7 = (u8)0u;
i16 g8 = (i16)(-32767 - 1);
u32 g9 = (u32)524288ul;
/* Every index into these 8-element arrays is masked with & 7, and every arr index with & 3, so any
   computed value lands in bounds. */
u32 a0[8] = {(u32)4294967295ul, (u32)0ul, (u32)182155591ul, (u32)2694869799ul, (u32)0ul, (u32)4294967295ul, (u32)303858890ul, (u32)1ul};
u32 a1[8] = {(u32)1915730937ul, (u32)1024ul, (u32)4294967295ul, (u32)0ul, (u32)4294967295ul, (u32)1024ul, (u32)3ul, (u32)33554432ul};
struct S s0 = {(u32)2706591882ul, (u32)4ul, {(i8)17, (i8)16, (i8)1, (i8)127}};
struct S s1 = {(u32)2ul, (u32)2862004826ul, {(i8)16, (i8)0, (i8)127, (i8)(-128)}};
/* ps is never reassigned, so every ps-> access reads or writes s0, and *ps = s1 copies all of s1
   over s0. */
struct S *ps = &s0;
/* q0 starts at s1.m0 and f5 repoints it at s1.m1. run calls f1 and f2 before f5, so their (*q0)++
   advance s1.m0. */
u32 *q0 = &s1.m0;
/* q1 always points at g2 (f2 reassigns it to the same place) and q2 points at g6, so writes
   through them change those globals directly. */
i32 *q1 = &g2;
u8 *q2 = &g6;
/* Only run sets this, as a rolling hash over every global. */
u32 checksum;

u16 f0(i32 p0);
u16 f1(i32 p0, i8 p1, u16 p2);
i16 f2(u8 p0);
u8 f3(u16 p0, u16 p1, u16 p2);
i16 f4(i16 p0, i16 p1, i8 p2);
void f5(u16 p0, i16 p1, u32 p2);
void run(void);

u16 f0(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_shr_ul((u32)0ul, i0);
  i16 l1 = (i16)((i16)(~(i16)((i8)127)));
  i32 *lp = &g2;
  /* The true arm is an && result, and the false arm tests an unsigned value with < 0, which is
     false. So g5 ends as 0 or 1 for any p0. */
  g5 = (i16)(safe_mul_uc((u8)((u32)((u32)(ps->m0) | (u32)(l1))), safe_add_uc((u8)(*lp), (u8)4u)) ? (i16)((i32)((u32)((u32)((i8)8) * (u32)(s1.m0))) && (u32)((i16)(g8) < (i16)(i1))) : (i16)((u32)((u16)p0) < (u32)((u32)0ul)));
  ps->m1--;
  /* ps points at s0, so both operands are (u16)s0.m0. x % x is 0, and a zero divisor returns the
     zero dividend, so g0 |= 0 leaves g0 unchanged. */
  g0 |= (i8)((i8)(safe_mod_ui((u16)ps->m0, (u16)s0.m0)));
  /* The selector is built from && results, so it is only 0 or 1. A 0 stops at case 0, and a 1
     falls to default. */
  switch ((u8)((i8)((u32)((u32)3674319999ul && p0) && (i32)s1.arr[(u8)((i8)((u16)g9)) & 3])) & 7)
  {
  case 0:
    break;
  case 3:
    (*q0) = (u32)((u32)((u32)((u32)((u32)(g3 ? (u32)((u32)4294967295ul ? (u32)1109788788ul : (u32)524804158ul) : ps->m0))) << 17));
    break;
  case 6:
    s1.m0 = safe_add_ul((u32)((i16)((i16)((u8)((i16)((i16)((u8)((u8)g4)) << 2))) - (i16)((u8)((u16)((u16)((i8)s0.arr[(u8)((u16)g0) & 3]) & (u16)((u16)28468u)))))), safe_shr_ul((u32)4255865391ul, (u8)((u16)((u16)(g3) | (u16)(g6)))));
    ps->arr[(u8)((u16)65535u) & 3] = (i8)(safe_shl_si((i16)((u16)((u16)(s1.arr[0]) - (u16)(g3))), (u8)((u32)((u32)((u32)(s1.m1)) << 31))) && (i32)(safe_mul_ul(a1[(u8)((u16)((u32)(g3) >= (u32)(s1.m0))) & 7], (u32)a0[(u8)(safe_mul_ul(s0.m1, a0[4])) & 7]) ? (i32)((*q2) && (i32)1726454870l) : safe_shr_sl((i32)s1.m0, i1)));
    break;
  default:
    /* Any value % -1 is 0, and -(i16)(i8)-123 is 123. So the xor mask is (u32)(0 - 123) =
       4294967173, whatever ps->arr[2] holds. */
    a1[1] ^= (u32)((u32)((i16)((i16)(safe_mod_sc(ps->arr[2], (i8)(-1))) - (i16)((i8)((i16)(-(i16)((i8)(-123))))))));
    if (i0)
      return g3;
    break;
  }
  /* This returns 1 when the chosen s0.arr byte equals the right-hand byte, and 0 otherwise. The
     index is the low two bits of g2 * p0. */
  return (u16)((i32)((i32)s0.arr[(u8)(safe_mul_sl((*q1), p0)) & 3]) == (i32)((i8)((i32)((i32)((u8)((u16)((u16)((i16)ps->m0) + (u16)(g3)))) | (i32)((i32)((i32)((i16)g9) > (i32)((i32)g8)))))));
}

u16 f1(i32 p0, i8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g8 is -32768, so ~g8 is 32767, and its low byte gives l0 = 255. */
  u8 l0 = (u8)((i16)(~(i16)(g8)));
  /* When the low byte of g9 is zero, as with its starting 524288, l1 takes ps->arr[3]. This test
     runs before the g9-- below. */
  i8 l1 = (i8)((i8)g9 ? (i8)(-128) : ps->arr[3]);
  u8 l2 = l0;
  /* st is static, so it keeps its value between calls; f0 receives it on each call. */
  static i32 st = (i32)30945249l;
  u16 *lp = &g3;
  g9--;
  /* -2147483648 * p0 in u32 is 0x80000000 for an odd p0 and 0 for an even one. So the divisor is
     2147483647 or 4294967295, and a0[0] becomes 4294967295 % divisor: 1 for an odd p0 such as
     run's 2147483647, and 0 for an even one. */
  a0[0] = safe_mod_ul((u32)((i16)(~(i16)(i0))), (u32)((i32)(~(i32)(safe_mul_sl((i32)(-2147483647l - 1l), p0)))));
  f0((i32)(g0 ? (*q1) : (i32)s1.arr[(u8)(safe_mul_ui(g3, (u16)p1)) & 3]));
  /* This runs once, replacing p1 with the result of f0. */
  for (i0 = 0; i0 < 1; i0++)
  {
    p1 = (i8)(f0(st));
  }
  *ps = s1;
  (*q0)++;
  /* Whatever the comparison yields, shifting 0 or 1 left by 31 leaves the low 16 bits zero, so f1
     returns 0 in every case. */
  return (u16)((u32)((u32)((u32)((u32)((i16)((u32)((u32)((u32)((u32)g9)) << 28)) == (i16)ps->m1))) << 31));
}

i16 f2(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* !33 is 0, and 1 << 9 = 512 has a zero low byte, so both l0 and l1 start at 0. */
  i16 l0 = (i16)(!((i8)33));
  i8 l1 = (i8)((u16)((u16)((u16)((u16)1u)) << 9));
  (*q1) = (i32)((i8)(*q2) >= safe_mod_sc((i8)((*q1)), (i8)((u16)((u16)p0) != (u16)((i8)(-83)))));
  g3++;
  if (safe_mod_sc(safe_shl_sc((i8)127, (u8)g2), safe_sub_sc((i8)i0, ps->arr[(u8)((u8)((u16)(~(u16)(g3)))) & 3])))
  {
    i0 = 3;
    /* i0 counts down from 3, so the body runs three times. */
    while (i0 != 0)
    {
      if (i1)
        break;
      ps->m0 = s0.m0;
      /* q2 points at g6, so g6 % g6 is 0, and a zero g6 also returns 0. The product with p0 is
         then 0, so every pass takes default. */
      switch ((u8)(safe_mul_uc(p0, safe_mod_uc(g6, (*q2)))) & 7)
      {
      case 1:
        break;
      case 3:
        break;
      case 6:
        l0 |= (i16)((i16)((u32)((u32)0ul) > (u32)((i32)(g3 ? (i32)a1[(u8)((u16)(g8 && l0)) & 7] : (i32)2147483647l))));
        ps->m0 = a0[4];
        break;
      case 7:
        g0++;
        break;
      default:
        (*q2) = (u8)a0[(u8)(safe_shl_si(g5, (*q2))) & 7];
        /* safe_shr_uc(8, 1) is 4, so g6 becomes 4 + (255 - low byte of s1.m0), wrapped to a byte. */
        g6 = safe_add_uc(safe_shr_uc((u8)8u, (u8)1u), (u8)(safe_sub_uc((u8)255u, (u8)s1.m0)));
        break;
      }
      i0--;
    }
    if (safe_shr_sc(ps->arr[3], safe_mod_uc(g4, g1)))
    {
      /* g3 % g3 is 0, and a zero g3 also returns 0, so the selector is 0. Case 0 has no break and
         carries on into case 3. */
      switch ((u8)((u8)((u16)((u16)((u16)(safe_mod_ui(g3, g3))) >> 15))) & 7)
      {
      case 0:
        /* 249 & 31 = 25, so m1 becomes 1 when (m1 << 25) + m1 in u32 is at least g7, and 0
           otherwise. */
        ps->m1 = (u32)((u32)(safe_add_ul(safe_shl_ul(ps->m1, (u8)249u), ps->m1)) >= (u32)(g7));
      case 3:
        /* f1 returns 0 on every path, so this resets l0 to 0. */
        l0 = (i16)(f1(safe_mul_sl((*q1), (i32)ps->arr[(u8)(g8) & 3]), (i8)((i16)((i16)((u8)((u8)255u)) >> 4)), (u16)((i16)((i16)((u8)((u8)(*q2))) << 4))));
        g3 <<= 12;
        break;
      case 5:
        *ps = s1;
        g0 = safe_sub_sc(safe_sub_sc((i8)(-97), safe_sub_sc(s1.arr[3], l1)), (i8)((u32)((u32)(safe_shl_ul((u32)i1, (u8)4u)) * (u32)((i32)65536l))));
        break;
      }
      /* This returns early only when g7 is nonzero; g7 starts at 0. */
      if (g7)
        return (i16)(!(ps->m1));
    }
    else
    {
      /* This runs once. The left side of the && is x - x = 0, so the dividend is 0, and g6
         (through q2) becomes 0 whatever the divisor. */
      for (i0 = 0; i0 < 1; i0++)
      {
        q1 = &g2;
        (*q2) = safe_mod_uc((u8)(safe_sub_sl((*q1), (*q1)) && safe_mul_si(g8, (i16)512)), (u8)(safe_sub_ul((u32)1747342895ul, (u32)a1[(u8)((i8)((i16)(g5) == (i16)(s1.arr[3]))) & 7]) || (u16)((i16)(~(i16)((u8)0u)))));
      }
      /* -~x equals x + 1, so g3 becomes the signed low byte of *q0 plus one, wrapped to u16: a low
         byte of 5 gives 6, and 0xFF gives 0. */
      g3 = (u16)((i16)(-(i16)((i8)((i16)(~(i16)((i8)((i16)(*q0))))))));
      /* This is nonzero exactly when g7 is nonzero, since 0 - g7 wraps to 256 - g7. */
      if (safe_sub_uc((u8)((u8)0u), g7))
        return (i16)((i32)((i32)((i16)((i16)((i16)((i16)((u8)57u) | (i16)((i16)g8)))) < (i16)((i16)((u32)((u32)((i32)2147483647l) | (u32)(ps->m0)))))) <= (i32)((u8)((i16)(~(i16)((i8)((u16)(-(u16)(g3))))))));
    }
  }
  else
  {
    /* l1 is 0, so p0 is (u16)g4. safe_add_sc(-128, 127) passes -1 as p1. */
    f1((i32)((u16)((u16)(l1) ^ (u16)((u16)g4))), safe_add_sc((i8)(-128), (i8)127), (u16)65535u);
    g7 = (u8)114u;
  }
  (*q0)++;
  return (i16)256;
}

u8 f3(u16 p0, u16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 127 - 101 = 26. */
  i8 l0 = safe_sub_sc((i8)127, (i8)101);
  i32 l1 = safe_add_sl((i32)a0[(u8)(p1) & 7], g2);
  i16 la[4] = {(i16)(-28017), (i16)(-5118), (i16)(-32767 - 1), (i16)(-1)};
  la[2] = g5;
  /* The ternary always picks 0, so the divisor is 0 % 63 + 1 = 1 and l1 is unchanged. The % 63 + 1
     form keeps every such divisor in 1..63. */
  l1 /= (i32)((u8)((u8)((u16)((u32)4294967295ul ? (u16)0u : g3))) % 63 + 1);
  /* (u8)g6 is at most 255, and 255 >> 9 is 0, so this condition is 0 for any g6 and the loop does
     not run. */
  if ((u32)((u32)((u32)((u32)((u32)((i16)((i16)((u8)(g6)) >> 9)))) << 3)))
  {
    i0 = 2;
    do
    {
      p0 = (u16)29160u;
      for (i1 = 0; i1 < 1; i1++)
      {
        l1 = safe_div_sl(l1, safe_add_sl((i32)(!(g5)), safe_shl_sl((i32)1027987754l, (u8)g2)));
      }
      i0--;
    } while (i0 != 0);
  }
  /* i1 is still 0 here, because the loop that sets it is skipped, so p1 becomes 0. */
  p1 = (u16)((u32)((u32)((u32)i1) * (u32)(i1)));
  /* 1024 && 0 is 0, so p0 drops by 0 - p2, which in u16 arithmetic adds p2. */
  p0 -= (u16)(safe_sub_ui((u16)((i16)1024 && p1), (u16)(p2)));
  la[1] = g8;
  /* safe_mod_uc(i0, 0) returns i0, which is 0. So the result is the low byte of 7 * g6 times 160:
     g6 = 3 gives 21 * 160 = 3360, whose low byte is 32. */
  return safe_mul_uc(safe_sub_uc(safe_mul_uc((u8)7u, g6), safe_mod_uc(i0, (u8)0u)), (u8)160u);
}

i16 f4(i16 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* f3 receives the low bits of *q1 masked with 845177692, a 0-or-1 test on the low byte of s0.m1,
     and s0.m1 shifted left 12 and cut to u16. */
  i16 l0 = (i16)(f3((u16)((u32)((u32)((u16)(*q1)) & (u32)((u32)845177692ul))), (u16)((u16)((i8)s0.m1) > (u16)((u16)2u)), (u16)((u32)((u32)((u32)(s0.m1)) << 12))));
  u16 l1 = (u16)((u16)9135u && l0);
  i8 l2 = safe_sub_sc(p2, (i8)(-1));
  /* Shifting 0 left gives 0, so the right side is 0 - (p0 - l0) in u16. g0 becomes 1 or 0 from the
     <= test. */
  g0 = (i8)((u16)((i16)((u32)((u32)((i8)87) | (u32)((u32)(*q2))))) <= (u16)((u16)((u16)(safe_shl_ui((u16)0u, (u8)s0.m0)) - (u16)(safe_sub_si(p0, l0)))));
  /* safe_mod_si(2, 32767) is 2, so the right side is 8655 * l0 (wrapped) when l0 is nonzero, and 2
     otherwise. s0.m0 gets 1 on a match and 0 otherwise. */
  s0.m0 = (u32)((i16)((u8)((u32)s1.arr[(u8)((u32)((i16)((i16)g6) <= (i16)(g1))) & 3])) == (i16)((i16)(safe_shr_si(l0, i0) ? safe_mul_si((i16)8655, (i16)l0) : safe_mod_si((i16)2, (i16)32767))));
  return g5;
}

void f5(u16 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((*q2));
  i32 l1 = (i32)((u32)((u32)((u32)0ul) ^ (u32)((u16)g9)));
  static i8 st = (i8)127;
  i8 *lp = &s0.arr[1];
  /* From here on, q0 names s1.m1 instead of s1.m0. */
  q0 = &s1.m1;
  /* 0 % 63 + 1 is 1, and any value % 1 is 0, so l1 ends as 0. */
  l1 %= (i32)((u8)((u8)0u) % 63 + 1);
  l0 >>= 3;
  /* Only the low byte of p1 is tested, taken as signed char. run's first call passes 0, so it
     takes the else branch. */
  if ((u16)((i8)(p1)))
  {
    lp = &s1.arr[(u8)((u8)(g2)) & 3];
  }
  else
  {
    /* 16777216 is nonzero, so || yields 1 and g7 becomes 1 without evaluating the right side. */
    g7 = (u8)((i32)16777216l || (u16)(g8 && g2));
  }
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* -(i8)84 gives -84. l1 = ~(-1) = 0, and l2 is 0 because 524288 < 4194304. */
  i32 l0 = (i32)((i16)(-(i16)((i8)84)));
  i16 l1 = (i16)((i32)(~(i32)((i32)(-1l))));
  i32 l2 = (i32)((u32)((u32)524288ul) >= (u32)((i32)4194304l));
  i8 la[4] = {(i8)(-1), (i8)2, (i8)8, (i8)(-128)};
  f0((i32)(f3((u16)((u32)(~(u32)((u32)ps->arr[3]))), safe_shr_ui((u16)65535u, g1), safe_shl_ui(g3, g6))));
  /* 2147483647 is odd, so f1 sets a0[0] to 1. p2 is g3 - g3 = 0. */
  f1((i32)2147483647l, (i8)((u32)((u32)(a0[(u8)((u16)((u8)s0.arr[3] || (u16)0u)) & 7]) - (u32)((*q1)))), safe_sub_ui(g3, g3));
  f2(g4);
  f3(g3, (u16)((i16)((i16)((u8)((u8)l0)) << 0)), safe_shl_ui(g3, g7));
  f4((i16)(l0 ? g5 : l1), (i16)((i32)(~(i32)(l0))), (i8)((i32)(s0.arr[1]) < (i32)((*q1))));
  /* (u16)-32768 is 32768, and 19497 is smaller, so p0 is 0. p1 is 0 >> 0 = 0, so this call takes
     the else branch of f5. */
  f5((u16)((u16)((u16)19497u) >= (u16)((i16)(-32767 - 1))), safe_shr_si(l1, i1), (u32)3642637120ul);
  /* (u8)255u is nonzero, so p0 is g3. */
  f5((u16)((u8)255u ? g3 : (u16)ps->arr[0]), (i16)(g4 <= g7), (u32)((u32)((u32)((i16)(-18215)) * (u32)(g9))));
  f0((i32)((u16)(-(u16)(g3))));
  /* One side of the || is nonzero, so g1 becomes 1. */
  g1 = (u8)((i16)((i16)(-(i16)((u8)22u))) || (i32)1974266260l);
  s0.m0++;
  /* Rolling hash: each step multiplies by 31 and adds the next value, wrapping mod 2^32. Signed
     fields sign-extend, so an i8 of -128 adds 4294967168. From 0, a first value of 2 gives 2, and
     a second value of 8 then gives 70. */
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
/* The hash is printed as an unsigned decimal only when REFERENCE is defined. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE, run leaves the hash in checksum and nothing is printed. */
void main(void)
{
  run();
}
#endif

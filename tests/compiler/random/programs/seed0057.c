/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the aliases take stdint.h's exact-width types, so each has the width its name gives:
   8, 16 or 32 bits. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Without HOST the aliases rest on plain types, so i16 and u16 are 16 bits only where int is, and
   i32 and u32 are 32 bits only where long is. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Both s0 and s1 use this layout, and run folds every field of both into the checksum, including
   all four arr entries. */
struct S
{
  i16 m0;
  i32 m1;
  i16 m2;
  i16 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  /* Both operands become u16 before the add, so the sum is not formed in i8 arithmetic. The cast
     back keeps the low byte on two's-complement targets: 100 + 100 = 200 returns -56. */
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
i8 safe_shr_sc(i8 a, u8 b)
{
  /* A negative a is complemented to a non-negative value, shifted, then complemented back, which
     fills with sign bits without right-shifting a negative number. For a = -8 and b = 1: ~a = 7, 7
     >> 1 = 3, ~3 = -4. The count is masked to 0..7, so b = 9 shifts by 1. */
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
u8 safe_div_uc(u8 a, u8 b)
{
  /* A zero divisor returns a unchanged, so safe_div_uc(7, 0) is 7; every div and mod helper in
     this program follows the same rule. */
  return (b == 0) ? a : (u8)(a / b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  /* The count is masked to 0..7 and the cast drops bits shifted past bit 7, so 200 << 1 = 400
     returns 144. */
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
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_div_si(i16 a, i16 b)
{
  /* Besides a zero divisor, -32768 / -1 also returns a, because its quotient 32768 does not fit
     i16. The minimum is written -32767 - 1 because a literal 32768 does not fit a 16-bit int. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  /* Shifting the u16 image avoids left-shifting a negative signed value. The count is masked to
     0..15, so 1 << 15 = 32768 returns -32768. */
  return (i16)((u16)a << (b & 15));
}
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
}
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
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
  /* These are the same two guards as safe_div_si at 32 bits: a zero divisor or -2147483648 / -1
     returns a unchanged. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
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
  /* The count is masked to 0..31, so b = 33 shifts by 1. */
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

/* Several initializers sit exactly on a type limit, such as g1 at 2147483647, g3 at -128 and g4 at
   -32768, so the helpers' wrapping paths are exercised. */
u32 g0 = (u32)4ul;
i32 g1 = (i32)2147483647l;
i16 g2 = (i16)32767;
i8 g3 = (i8)(-128);
i16 g4 = (i16)(-32767 - 1);
i16 g5 = (i16)2471;
i16 a0[8] = {(i16)(-32767 - 1), (i16)1859, (i16)30668, (i16)32767, (i16)(-25869), (i16)32278, (i16)(-32767 - 1), (i16)(-1)};
i16 a1[8] = {(i16)2, (i16)26889, (i16)(-32767 - 1), (i16)1, (i16)(-32767 - 1), (i16)128, (i16)32767, (i16)32767};
struct S s0 = {(i16)4096, (i32)1141989909l, (i16)0, {(i16)4, (i16)(-27208), (i16)29207, (i16)0}};
struct S s1 = {(i16)1, (i32)(-2147483647l - 1l), (i16)5613, {(i16)32767, (i16)32767, (i16)(-32767 - 1), (i16)1}};
/* ps points at s1, so every ps-> access reads or writes s1, and f1's s0 = *ps copies s1 whole into
   s0. */
struct S *ps = &s1;
/* q0 points at g3, so *q0 reads g3, and run's (*q0)++ changes g3 before it enters the checksum. */
i8 *q0 = &g3;
u32 checksum;

i8 f0(u32 p0, i32 p1);
i16 f1(void);
u8 f2(void);
i32 f3(i8 p0, i16 p1);
i32 f4(u16 p0, i8 p1, i16 p2);
void run(void);

i8 f0(u32 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The i16 s0.arr[1] is widened to u32, so a negative entry becomes huge. With g0 = 4 and
     s0.arr[1] = -27208 the divisor is 4294940088 and l0 is 0. */
  u32 l0 = safe_div_ul(g0, (u32)s0.arr[1]);
  p0 = p0;
  /* -(i16)64 is -64, which widens to the i32 bit pattern 0xFFFFFFC0. The OR therefore sets every
     bit from 6 upward, and p1 turns negative. */
  p1 |= (i32)((i32)((i16)(-(i16)((u8)64u))));
  i0 = 3;
  do
  {
    /* The % 63 + 1 tail keeps the divisor in 1..63. With s1.m2 = 5613 the test is true, and on the
       pass with i0 = 3, 255 % 3 = 0 gives a divisor of 1, so p0 becomes 0. */
    p0 %= (u32)((u8)((u8)((i8)((i16)(ps->m2) != (i16)((i16)(-1))) ? safe_mod_uc((u8)255u, i0) : (u8)((u32)((u32)(l0) | (u32)(g0))))) % 63 + 1);
    l0 = g0;
    /* The & 7 keeps the a1 index inside its 8 slots whatever the wrapped product is. The chosen
       entry minus s0.m2 is XORed with -33, and that i16 is widened before it is subtracted. */
    p0 -= (u32)((u32)((i16)((i16)((i8)(-33)) ^ (i16)(safe_sub_si((i16)a1[(u8)(safe_mul_sl((i32)(-502129004l), s1.m1)) & 7], s0.m2)))));
    i0--;
  } while (i0 != 0);
  /* The comparison yields 0 or 1, so the selector is 0 when l0 is zero and 1 otherwise. i1 is
     still 0 here, which makes the right side 0, and both ternary arms are l0. */
  switch ((u8)((i8)((u32)((u32)(p0 ? l0 : l0)) > (u32)((u16)((i16)((i16)((u8)(i1)) << 2))))) & 7)
  {
  case 0:
    for (i0 = 0; i0 < 3; i0++)
    {
      l0 = safe_sub_ul(p0, l0);
      i1 = 1;
      do
      {
        p0--;
        p0 = (u32)33554432ul;
        i1--;
      } while (i1 != 0);
      i1 = 1;
      do
      {
        /* ~x is zero only for x = -1. Since i0 runs 0..2, the wrapped sums are 127, -128 and -127,
           never -1, so the first pass returns g3 through q0. */
        if ((u16)((i16)(~(i16)(safe_add_sc((i8)i0, (i8)127)))))
          return (*q0);
        p0 = safe_shl_ul((u32)((i16)(-(i16)((i8)((i16)((i16)(i1) | (i16)((u8)g4)))))), safe_sub_uc((u8)((i16)((i16)((u8)((u8)ps->m1)) >> 2)), safe_mul_uc(i1, i1)));
        i1--;
      } while (i1 != 0);
    }
    p0 &= (u32)((u32)((i16)((i16)((i8)(g3 || (u32)0ul)) | (i16)(safe_shl_si((i16)s0.m1, i0)))));
  case 1:
    break;
  case 4:
    /* The || gives 0 or 1, and the next line divides by 1 % 63 + 1 = 2, so p1 ends 0 either way. */
    p1 = (i32)((u32)s0.m1 || (i8)64);
    p1 /= (i32)((u8)((u8)1u) % 63 + 1);
  case 7:
    break;
  }
  /* The modulus is the low 16 bits of g0 shifted left by 13, so g0 = 4 gives 32768. A zero modulus
     returns the dividend. */
  p1 = (i32)((u32)((u32)(safe_mod_ul((u32)((u16)((u16)(i0) - (u16)((u16)(*q0)))), (u32)((u16)((u16)((u16)((u16)g0)) << 13)))) * (u32)((i16)2)));
  p0 /= (u32)((u8)(i0) % 63 + 1);
  /* safe_mod_si with divisor 0 returns g2 itself, so the && tests whether g4 and g2 are both
     nonzero. The result is g3 times 0 or 1. */
  return safe_mul_sc(g3, (i8)(g4 && safe_mod_si((i16)g2, (i16)0)));
}

i16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)g2;
  u32 l1 = g0;
  /* st is only read, so it stays 0. safe_div_ul(0, 0) returns 0, which is <= any u32, so the test
     below holds and g2 takes s1.m0. */
  static u32 st = (u32)0ul;
  u32 la[4] = {(u32)4294967295ul, (u32)3199266235ul, (u32)1ul, (u32)0ul};
  f0((u32)((u32)((u32)(la[2]) ^ (u32)(s0.arr[2]))), (i32)1042690591l);
  g2 = (i16)((i16)((u32)(safe_div_ul(st, (u32)0ul)) <= (u32)(safe_add_uc((u8)128u, i1))) ? s1.m0 : (i16)((i16)((u32)((u32)((u32)(la[(u8)((i8)((u32)4294967295ul ? (i8)g3 : (i8)g4)) & 3])) >> 5)) ^ (i16)((u32)((u32)((u32)((u32)s0.m2)) << 21))));
  i0 = 4;
  while (i0 != 0)
  {
    /* 16 >> 30 is 0, so each of the four passes ORs 0 into s1.m0. */
    s1.m0 |= (i16)((i16)((i32)((u32)((u32)((u32)((u32)16ul)) >> 30))));
    i0--;
  }
  /* Struct assignment copies every field of s1 into s0, so later reads of s0, including f0's
     divisor s0.arr[1], see s1's values. */
  s0 = *ps;
  /* With initial values, 2147483647 - (-2147483648) wraps to -1, so & 3 picks s1.arr[3] = 1. Then
     1 / 33751 = 0, and the product is 0. */
  return safe_mul_si((i16)(-2050), (i16)((u16)((u16)((u16)(safe_div_ui((u16)s1.arr[(u8)(safe_sub_sl((i32)g1, (i32)ps->m1)) & 3], (u16)33751u))) >> 7)));
}

u8 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* ps->m1 and s1.m1 are the same field, so this doubles it, and the initial -2147483648 wraps to
     0. */
  i32 l0 = safe_add_sl(ps->m1, s1.m1);
  u32 l1 = (u32)(s0.m2);
  /* With g3 = -128, -128 - 127 = -255 keeps low byte 1, so the index is 1; the && reduces that
     entry to 0 or 1. */
  i32 l2 = (i32)((i32)2147483647l && ps->arr[(u8)(safe_sub_sc((*q0), (i8)127)) & 3]);
  l0 &= (i32)(l0);
  l2 = (i32)((u16)((u8)((u32)((u32)((u16)i1) ^ (u32)((u32)g0))) ? (u16)((u16)((u16)0u) < (u16)(ps->arr[(u8)(safe_mul_si((i16)(-32767 - 1), (i16)i0)) & 3])) : (u16)((u32)(l1) < (u32)((i32)g4))) && (u16)((i16)(-(i16)((u8)((i32)(l0) != (i32)((u8)g4))))));
  /* i1 is 0, so the addition arm runs and safe_mod_uc(0, 0) returns 0, picking s1.arr[0]. With
     a0[2] = 30668 and s1.arr[0] = 32767, the sum 63435 wraps to -2101, whose low byte 203 selects
     case 3. */
  switch ((u8)((i16)(i1 ? (i16)(g5 <= ps->m2) : safe_add_si(a0[2], s1.arr[(u8)(safe_mod_uc(i0, i1)) & 3]))) & 7)
  {
  /* Case 1 ANDs l0 with a 0-or-1 comparison, keeping at most its bit 0, then falls into case 3's
     break. */
  case 1:
    l0 &= (i32)((i32)((i8)((i32)(-973480782l) ? (i8)(-1) : g3) <= (i8)((u16)((u16)((u16)(*q0)) - (u16)(g3)))));
  case 3:
    break;
  case 7:
    l2 = (i32)(f0(safe_sub_ul(g0, (u32)g5), (i32)((i32)2147483647l)));
    break;
  default:
    /* safe_div_sl(g1, g1) is 1 for nonzero g1, and anything mod 1 is 0. The other modulus, g1 ||
       g0, is 0 or 1, and 0 returns the dividend. */
    l2 = safe_sub_sl(safe_mod_sl((i32)((i32)((u16)s1.m0) < (i32)((i32)g3)), (i32)(g1 || g0)), safe_mod_sl((i32)((u32)((*q0)) != (u32)(g0)), safe_div_sl(g1, g1)));
    break;
  }
  l2 = (i32)((u32)(safe_mul_ul(l1, (u32)2ul)) ? (i32)((i16)(~(i16)(safe_add_sc((i8)s0.m2, g3)))) : (i32)((u32)((u32)((u32)((u32)(g0)) << 7))));
  /* i0 and i1 are never changed in this function, so every term is 0 and f2 returns 0. */
  return safe_add_uc(i0, safe_add_uc(i1, (u8)((u16)((u16)(i1) & (u16)((u16)53067u)))));
}

i32 f3(i8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_add_sl(ps->m1, s1.m1);
  u32 l1 = (u32)s0.m0;
  i16 l2 = safe_shr_si(ps->arr[(u8)(safe_shl_ul(g0, i1)) & 3], i1);
  i32 la[4] = {(i32)(-2000888503l), (i32)2147483647l, (i32)579579880l, (i32)(-2147483647l - 1l)};
  i0 = 4;
  do
  {
    l0 = (i32)((u32)g5 ? (i32)(f2()) : (i32)((i16)((u8)163u) > (i16)(safe_div_si((i16)la[(u8)(la[2]) & 3], (i16)(-32767 - 1)))));
    f2();
    i0--;
  } while (i0 != 0);
  l2 = (i16)(f2());
  l2 = (i16)(f2());
  switch ((u8)((u8)(f0(safe_sub_ul(g0, g0), (i32)(f0((u32)ps->arr[0], g1))))) & 7)
  {
  case 0:
    switch ((u8)((i16)((u16)((u16)(safe_div_ui((u16)65535u, (u16)g3)) | (u16)((i8)((i32)(~(i32)((i32)(*q0)))))))) & 7)
    {
    case 0:
      break;
    case 1:
      break;
    case 2:
      p1 &= (i16)((i16)(-481));
      break;
    case 4:
      if ((i8)((u32)((u32)((u32)((u32)g0) == (u32)(i1))) < (u32)((i8)s0.m1)))
        return (i32)((u32)(~(u32)(safe_add_ul(l1, (u32)((i16)((i16)(s0.m0) ^ (i16)(i0)))))));
      l0 = (i32)((i16)((u16)((u16)((u16)((u16)((i16)((i16)((u8)(i1)) >> 7)))) << 5)) && (u32)((u16)((u16)((u16)((u16)((u32)(i1) < (u32)((u32)215318807ul)))) << 6)));
      break;
    }
    p0 = (i8)((i32)((u8)((u32)((u32)((u32)(g0 ? (u32)1999780577ul : g0)) + (u32)(safe_div_uc((u8)s0.m2, i1))))) <= (i32)((i32)((i16)((i16)((i8)(p1 ? (i8)17 : (i8)2)) | (i16)(safe_mod_si(s0.arr[(u8)((i16)(-32767 - 1)) & 3], (i16)(-6774)))))));
  case 5:
    l1 = (u32)(f0((u32)((u32)((u32)((u32)3163524321ul) * (u32)(i0))), (i32)(g0 ? la[0] : (i32)(-832840408l))));
    l1 *= (u32)((u32)((u32)((u32)(g0 ? l1 : (u32)1ul)) != (u32)((i8)(-128))));
    break;
  case 6:
    break;
  case 7:
    if ((u16)(*q0))
    {
      l2 = a0[(u8)((i16)((u16)(~(u16)((u16)g2)))) & 7];
      la[(u8)((u16)((i16)(p0) == (i16)(g3))) & 3] &= (i32)((i32)(-1898863007l));
      l2 &= (i16)(safe_mod_si(safe_shr_si(a1[(u8)((i16)((u32)((u32)(g0) * (u32)((i32)607740974l)))) & 7], i0), safe_mul_si((i16)(-18794), (i16)2)));
    }
    break;
  default:
    l0 = safe_sub_sl((i32)((i8)((u16)((u16)((u16)65535u) & (u16)(ps->m2)))), safe_add_sl((i32)(-2147483647l - 1l), safe_sub_sl(l0, (i32)s0.m0)));
    switch ((u8)(safe_shl_uc((u8)((i8)1 & p0), (u8)((u16)(~(u16)((u16)32u))))) & 7)
    {
    case 0:
      break;
    case 1:
      break;
    default:
      p0--;
      break;
    }
    break;
  }
  return (i32)((u16)((u16)((u16)(safe_add_ui((u16)s1.m1, safe_shl_ui((u16)s0.arr[1], i1)))) << 11));
}

i32 f4(u16 p0, i8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)((i8)84) == (u16)(p0));
  /* 2 << 8 is 512, whose low byte is 0. */
  u8 l1 = (u8)((u16)((u16)((u16)((u16)2u)) << 8));
  u32 l2 = (u32)1110010838ul;
  /* lp aliases g0, so the (*lp)-- below lowers g0 itself. */
  u32 *lp = &g0;
  /* i0 is 0, so the sum is g0 << 11 cut to 16 bits, whose low 11 bits are zero. After 6 more bits
     of shift the low byte is still zero, so g3 becomes 0. */
  g3 = (i8)((u16)((u16)((u16)(safe_add_ui((u16)((i16)(-(i16)(i0))), (u16)((u32)((u32)((u32)((*lp))) << 11))))) << 6));
  l1 = (u8)139u;
  /* (i8)-128 read as u8 is 128, and 128 & 3 = 0. s1.arr[0] therefore has bit 0 flipped when
     s0.arr[2] differs from f2()'s result. */
  s1.arr[(u8)((i8)(-128)) & 3] ^= (i16)((i16)((u32)(s0.arr[2]) != (u32)((u32)(f2()))));
  (*lp)--;
  /* (l2 && g0) is 0 or 1. Dividing it by g0 gives 1 only when g0 is 1, and a zero g0 returns the 0
     dividend. So f4 returns 0 when g0 is 1 and 1 otherwise, e.g. 1 for g0 = 3. */
  return (i32)(!(safe_div_ul((u32)(l2 && g0), g0)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s0.m1's low byte is 21 (1141989909 mod 256), which is below s0.m0 = 4096. So l0 starts at 0
     and is not changed later in run. */
  u16 l0 = (u16)((i16)((u8)s0.m1) >= (i16)(s0.m0));
  u8 l1 = (u8)255u;
  i32 l2 = safe_sub_sl((i32)g0, g1);
  f0((u32)(s0.m1 ? (u32)g0 : (u32)0ul), (i32)((u32)((u32)(g0) | (u32)(s1.m0))));
  f1();
  f2();
  /* 127 & 7 = 7 selects a0[7] = -1, and a shift of 255 masks to 7. Then ~(-1) = 0, 0 >> 7 = 0 and
     ~0 = -1, so the first argument is -1. */
  f3(safe_shr_sc((i8)a0[(u8)((i8)((i16)32767 ? (i8)127 : g3)) & 7], (u8)255u), safe_mod_si(ps->arr[(u8)((u32)((u32)((u32)(l0) ^ (u32)((u32)s0.m2)))) & 3], (i16)4483));
  /* l0 is 0, so safe_mul_ui yields 0. Both ternary arms read s1.m1, and the f0 argument call runs
     before f4's body. */
  f4(safe_mul_ui(l0, (u16)0u), (i8)(f0(safe_mul_ul(g0, g0), (i32)(l0 ? s1.m1 : ps->m1))), safe_add_si(ps->arr[2], (i16)2));
  /* The branch depends on doubled g0 shifted by 15. For g0 = 3 that is 6 << 15 = 196608, which is
     nonzero, so s1.m0 becomes 23526. */
  ps->m0 = (i16)((i32)((u32)((u32)((u32)(safe_add_ul(g0, g0))) << 15)) ? (i16)23526 : (i16)(i1 ? safe_shl_si((i16)(-32767 - 1), l1) : (i16)((u16)((u16)((u16)(l0)) >> 6))));
  for (i0 = 0; i0 < 2; i0++)
  {
    for (i1 = 0; i1 < 3; i1++)
    {
      /* a1[(i8)2 & 7] is a1[2]. The right side uses neither loop counter nor s0.m2, so all six
         passes OR in the same value. */
      s0.m2 |= (i16)(safe_sub_si(safe_mod_si(a1[(u8)((i8)2) & 7], s1.m2), (i16)((u32)((u32)((i8)(-128)) - (u32)(g0)))));
    }
  }
  (*q0)++;
  /* Shifting by 29 leaves the low 29 bits zero, so the i16 cast keeps only zeros and s1.arr[3]
     becomes 0. */
  s1.arr[3] = (i16)((u32)((u32)((u32)((u32)((i32)(ps->m1 ? ps->m1 : s1.m1) ^ (i32)((u16)((u16)((u16)(l0)) >> 1))))) << 29));
  s0.m1 &= (i32)((i32)1l);
  /* The index is g0 / g0, which is 1 for nonzero g0 and 0 for zero g0. The shift count is 1 & f0's
     result, so the entry shifts by 0 or 1. */
  ps->m0 = safe_shl_si(s0.arr[(u8)(safe_div_ul(g0, g0)) & 3], (u8)((i32)((i32)((i32)((u32)524288ul || g0)) & (i32)((i8)(f0(safe_shl_ul((u32)4ul, (u8)i0), (i32)s1.m0))))));
  i0 = 4;
  while (i0 != 0)
  {
    /* l0 is 0, so the right side's && is 0 and g4 clears on the first pass. */
    g4 &= (i16)((i16)((i32)(g3 || l0) && (u16)(l0 && (*q0))));
    /* i1 is 3 after the loops above, and 3 >> 3 = 0 picks s1.arr[0]. A u16 value shifted right by
       17 is 0, so the OR adds nothing. */
    ps->arr[(u8)(safe_shr_uc(i1, i1)) & 3] |= (i16)((i16)((u32)((u32)((u32)((u32)((u16)((u16)(l0) | (u16)((i16)(-32767 - 1)))))) >> 17)));
    /* l1 = 255 masks to a shift of 31, so for g0 below 2147483648 the divisor is 0 and safe_mod_ul
       returns f2()'s result. The loop stops early only if that result is nonzero. */
    if (safe_mod_ul((u32)(f2()), safe_shr_ul(g0, l1)))
      break;
    i0--;
  }
  ps->m0 = s1.m0;
  /* ~g3 is negated in u32 arithmetic, and the i16 cast keeps its low 16 bits, which are then ORed
     into g5. */
  g5 |= (i16)((i16)((u32)(-(u32)((u32)((i16)(~(i16)((*q0))))))));
  /* The checksum is a base-31 polynomial over every global in a fixed order. Each value is widened
     to u32 first, so -1 contributes 4294967295, and the arithmetic wraps in u32. */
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
/* With REFERENCE defined, the checksum is printed in decimal, and the cast to unsigned long
   matches %lu whatever type u32 is. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE nothing is printed, and run's result stays in the global checksum. */
void main(void)
{
  run();
}
#endif

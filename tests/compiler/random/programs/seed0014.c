/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* In the HOST build the aliases come from stdint.h, so i8/u8, i16/u16 and i32/u32 are exactly 8,
   16 and 32 bits wide. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
typedef signed char i8;
typedef unsigned char u8;
/* In the other build, int and unsigned int serve as the 16-bit pair and long as the 32-bit pair,
   which matches the stated 16-bit int target. */
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Record type for the globals s0 and s1; run folds every member, including all four arr elements,
   into checksum in declaration order. */
struct S
{
  i8 m0;
  i8 m1;
  i32 m2;
  u32 m3;
  i32 arr[4];
};

/* A zero divisor returns a unchanged instead of dividing; otherwise C's truncating remainder
   applies, so -7 % 3 gives -1. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
u8 safe_add_uc(u8 a, u8 b)
{
  /* Adding after widening to u16 and casting back keeps the low 8 bits of the sum, e.g. 200 + 100
     = 300 becomes 44. */
  return (u8)((u16)a + (u16)b);
}
u8 safe_sub_uc(u8 a, u8 b)
{
  /* The difference is reduced to its low 8 bits, so 3 - 5 yields 254 rather than a negative value. */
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
u8 safe_shl_uc(u8 a, u8 b)
{
  /* Masking the count with 7 keeps it below the 8-bit width: b = 9 shifts by 1, b = 8 by 0. */
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
i16 safe_sub_si(i16 a, i16 b)
{
  /* The subtraction is done on unsigned operands and the cast back to i16 takes the low 16 bits,
     so -32768 - 1 comes out as 32767 on a two's-complement target. */
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  /* Only the low 16 bits of the product survive the cast, e.g. 300 * 300 = 90000 becomes 24464. */
  return (i16)((u16)a * (u16)b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  /* Two cases return a unchanged: a zero divisor, and -32768 % -1, whose matching quotient 32768
     has no i16 value. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  /* The count is masked to 0..15 so it stays below the 16-bit width; b = 17 shifts by 1. */
  return (i16)((u16)a << (b & 15));
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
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
  /* Same two guards as the 16-bit remainder, at 32 bits; otherwise the quotient truncates toward
     zero, so -7 / 2 is -3. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  /* The count is masked to 0..31 and the shift done on u32, so f0's call with b = 188 shifts by
     28. */
  return (i32)((u32)a << (b & 31));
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
  /* Unsigned remainder that returns a when b is 0. */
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

/* These globals are the only state the functions share; f0, f1, f2 and run read and rewrite them,
   and their values after run decide checksum. */
i16 g0 = (i16)4;
i16 g1 = (i16)(-26729);
/* The minimum i16 is written as -32767 - 1 because the literal 32768 does not fit a 16-bit int
   before negation. */
i16 g2 = (i16)(-32767 - 1);
u32 g3 = (u32)4294967295ul;
i16 g4 = (i16)31561;
i8 g5 = (i8)1;
u16 g6 = (u16)32u;
u32 g7 = (u32)0ul;
i32 g8 = (i32)8388608l;
u16 g9 = (u16)42842u;
i32 a0[8] = {(i32)1554094500l, (i32)16777216l, (i32)107028002l, (i32)2147483647l, (i32)2147483647l, (i32)2147483647l, (i32)1159283786l, (i32)1591924837l};
i16 a1[8] = {(i16)14400, (i16)4, (i16)(-1), (i16)4867, (i16)0, (i16)(-32767 - 1), (i16)3833, (i16)24358};
struct S s0 = {(i8)99, (i8)16, (i32)2147483647l, (u32)4294967295ul, {(i32)2147483647l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)(-2147483647l - 1l)}};
struct S s1 = {(i8)127, (i8)127, (i32)1725313938l, (u32)8192ul, {(i32)(-1l), (i32)465808280l, (i32)(-1l), (i32)65536l}};
/* ps stays on s0, while q0 and q1 are retargeted later: f0's case 7 points q0 at g0 and run points
   q1 at g4, so writes through them land on different globals depending on call order. */
struct S *ps = &s0;
i16 *q0 = &g4;
i16 *q1 = &g2;
i16 *q2 = &a1[0];
/* Zero-initialized by static storage and reset again at the start of run's fold. */
u32 checksum;

u8 f0(void);
void f1(i32 p0, i16 p1, u32 p2);
i32 f2(i16 p0, i8 p1, u32 p2);
void run(void);

/* Returns 0 or 1 and mutates several globals; run calls it first and f1's else branch calls it
   again. */
u8 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* A shift of 0 leaves l0 equal to g2 as read on entry. */
  i16 l0 = safe_shl_si(g2, i1);
  /* safe_shl_sl(-1, 188) shifts by 28, giving -268435456; with ps->m2 at 2147483647 the quotient
     is -7, and 8388608 & -7 leaves g8 at 8388608, so the first call takes the branch below. */
  g8 &= (i32)(safe_div_sl(ps->m2, safe_shl_sl((i32)(-1l), (u8)188u)));
  /* When g8 is nonzero, s0.m2 converted to i16 is stored through q1, which is g2 until run
     retargets it. */
  if (g8)
  {
    (*q1) = (i16)s0.m2;
  }
  else
  {
    /* Only the low three bits of ps->m1 pick the case; s0.m1 starts at 16, which selects case 0. */
    switch ((u8)(ps->m1) & 7)
    {
    case 0:
      s1.m2 = safe_mul_sl(safe_sub_sl((i32)((i32)((u16)27609u) >= (i32)((i32)g6)), (i32)((i16)(~(i16)(i0)))), safe_div_sl(a0[2], s1.m2));
      /* (i8)-126 read as u8 is 130, and 130 & 7 = 2, so this ORs *q2 into a0[2]. */
      a0[(u8)((i8)(-126)) & 7] |= (i32)((i32)(*q2));
      break;
    case 6:
      a0[5] = (i32)(-988533283l);
      /* safe_mul_uc with a zero operand yields 0, so ps->m1 ends up as s0.m2 converted to i8; the
         comparison inside only chooses which a1 element is read. */
      ps->m1 = (i8)((i32)((i32)(safe_mul_uc((u8)0u, (u8)((i32)(a1[(u8)(safe_div_sl(ps->arr[0], ps->arr[2])) & 7]) < (i32)(ps->m2)))) ^ (i32)(s0.m2)));
      break;
    case 7:
      i0 = 2;
      /* Runs exactly twice; afterwards q0 points at g0, so the final ^= here and later reads of
         *q0 in f2 use g0 instead of g4. */
      while (i0 != 0)
      {
        q0 = &g0;
        i0--;
      }
      /* i0 is 0 after the loop and i1 is 0, so safe_mod_uc(0, 0) takes its zero-divisor path and
         returns 0. */
      ps->m2 = (i32)((i16)((i16)((u8)(ps->m0 ? (u8)((i16)((i16)((i16)g5) ^ (i16)((u8)0u))) : (u8)((i16)((i16)((u8)(i1)) << 7)))) - (i16)(safe_sub_uc(safe_mod_uc(i0, (u8)0u), (u8)((i16)(-(i16)(i1)))))));
      break;
    default:
      /* i0 is 0 here, so the index is just the low three bits of s1.m2. */
      a1[(u8)((i32)((i32)((i32)(i0) | (i32)(s1.m2)))) & 7] = (i16)1;
      break;
    }
    i0 = 1;
    /* Starting at 1, the loop body runs once. */
    while (i0 != 0)
    {
      /* With g6 nonzero the first arm applies: 32 + 65122 = 65154 in u16. */
      g9 = (u16)(g6 ? safe_add_ui(g6, (u16)65122u) : (u16)((i16)((u32)(g3) == (u32)(i0)) ? (u16)(i0) : (u16)((u32)((u32)((u32)((u32)3ul)) << 9))));
      i0--;
    }
  }
  /* Converting a negative i16 to u32 wraps modulo 2^32, e.g. -32768 becomes 4294934528. */
  s0.m3 = (u32)g2;
  (*q0) ^= (i16)((i16)((i16)(-(i16)((i8)((u16)l0 ? g5 : s1.m1)))));
  /* The comparison yields 0 or 1, the only values f0 can return. */
  return (u8)((i32)(safe_mul_sl((i32)(ps->m1), safe_shl_sl((i32)(-1303355216l), (u8)4u))) >= (i32)(g9));
}

/* p1 masks the s1.arr element that decides the branch; the else path calls f0 before the final
   store through q1. */
void f1(i32 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* i1 is 0, so l0 is (u8)(-128), which is 128. */
  u8 l0 = (u8)((i16)((i16)(i1) ^ (i16)((i8)(-128))));
  u8 l1 = (u8)s1.m1;
  /* l2 keeps the low 8 bits of the complement of s0.m3. */
  i8 l2 = (i8)((u32)(~(u32)(s0.m3)));
  /* A static local, initialized once and kept across calls. */
  static u32 st = (u32)3165610250ul;
  /* (*q1 & 2) is 0 or 2, so s1.arr[0] or s1.arr[2] is ANDed with p1, and the low 8 bits of that
     decide the branch. */
  if ((i8)((i32)((i32)(s1.arr[(u8)((u32)((i16)((i16)((*q1)) & (i16)((u8)2u)))) & 3]) & (i32)((i32)p1))))
  {
    /* safe_shr_ul masks the count l1 with 31 before shifting g7. */
    s0.m0 = (i8)s1.arr[(u8)(safe_shr_ul(g7, l1)) & 3];
    ps->m3++;
  }
  else
  {
    l1 = safe_shl_uc(safe_sub_uc((u8)((i32)((i32)(g8) ^ (i32)((i8)(-128)))), (u8)(g3 ? i0 : i0)), i0);
    /* f0 runs for its writes to globals; its result is discarded. */
    f0();
  }
  (*q1) = (i16)((i32)((i32)((i32)((i32)((i16)30467) ^ (i32)(ps->m2)))));
}

/* Dispatches on bits of s1 and ps->m2, updates globals in the chosen case, then always rewrites
   ps->m0, a1[2] and g5. */
i32 f2(i16 p0, i8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 126 & 15 = 14, so l0 keeps only bits 14 and 15 of the low 16 bits of the chosen a0 element. */
  u16 l0 = safe_shr_ui((u16)a0[(u8)(safe_sub_si(g0, (i16)16384)) & 7], (u8)126u);
  /* (u16)1 >> 1 is 0, so ps->arr[0] is compared; no i32 is below INT32_MIN, so l1 is always 0. */
  i8 l1 = (i8)((i32)((i32)(-2147483647l - 1l)) > (i32)(ps->arr[(u8)((i8)((u16)((u16)((u16)((u16)1u)) >> 1))) & 3]));
  u8 l2 = i1;
  u32 *lp = &g3;
  switch ((u8)(safe_add_ui((u16)((u32)((u32)((u32)1869525318ul) ^ (u32)(ps->m2))), (u16)((i16)(~(i16)(s1.m1))))) & 7)
  {
  case 2:
    f1(safe_mul_sl((i32)(-299584013l), g8), (*q0), (u32)((u8)(*q1)));
    break;
  case 3:
    (*q1) ^= (i16)(safe_shl_si((i16)((i16)((i16)(-32767 - 1)) != (i16)(l2)), safe_sub_uc((u8)147u, (u8)0u)));
    /* The equality yields 0 or 1, so the divisor (x % 63 + 1) is 1 or 2 and never zero. */
    g7 %= (u32)((u8)((u8)((u32)(s0.m0) == (u32)((u32)((u32)((u32)((*lp)) | (u32)((u16)41584u)))))) % 63 + 1);
    break;
  case 4:
    if ((u8)((i32)((i32)((i32)((u16)((u16)(l0) | (u16)(s1.m0)))) ^ (i32)(l2))))
    {
      /* (i32)1 && g6 reduces to whether g6 is nonzero. */
      if ((i16)((i32)((i32)1l) && g6))
      {
        /* safe_shr_uc masks its count with 7; with l2 = 0 it returns 255, so the index is 3. */
        ps->arr[(u8)(safe_shr_uc((u8)255u, l2)) & 3] |= (i32)(s0.arr[1]);
      }
      g2 = (i16)8192;
      ps->m0 = ps->m1;
    }
    else
    {
      g0 ^= (i16)((i16)((u16)(~(u16)(l0))));
      /* The inequality gives 0 or 1, and times 65535 that is a mask of 0 or 65535, so the element
         is either cleared or cut to its low 16 bits. */
      s0.arr[(u8)(g3) & 3] &= (i32)((i32)((u16)((u16)((i16)((u32)(s1.m3) != (u32)((u16)37722u))) * (u16)((u16)65535u))));
    }
    s1.m2 ^= (i32)(safe_add_sl(safe_sub_sl((i32)536870912l, s1.m2), g8));
    break;
  case 6:
    s1.m3 = safe_mod_ul((u32)((i16)((i16)(safe_mod_sc((i8)(-1), (i8)127)) ^ (i16)(ps->m1))), safe_mul_ul(g7, safe_shl_ul((u32)g8, i1)));
    break;
  }
  /* The logical not makes ps->m0 0 or 1. */
  ps->m0 = (i8)(!((u8)((u32)(safe_div_sl((i32)(-1564735747l), s1.arr[(u8)((i16)((i8)1)) & 3])) <= (u32)((u32)((u16)((u16)((u16)s0.arr[(u8)((u8)((u32)((u32)(g9) ^ (u32)((u32)715394035ul)))) & 3]) ^ (u16)(i0)))))));
  a1[2] = (i16)((u16)((u16)((i16)((i32)((i32)((i8)(*q0)) == (i32)((i32)(-2147483647l - 1l))) ? (i16)((u32)((i16)g2) < (u32)((u32)s1.m0)) : a1[(u8)(safe_mul_si(p0, (i16)32767)) & 7])) + (u16)((u16)((i16)(-(i16)(safe_sub_uc(l2, (u8)ps->m2)))))));
  lp = &g7;
  g5 -= (i8)(s0.m0);
  /* i1 is 0, so the shifted value is 0 and the result is ~0: f2 returns -1. */
  return (i32)((i32)(~(i32)(safe_shl_sl((i32)((i16)((i16)((u8)(i1)) >> 9)), (u8)255u))));
}

/* Calls f0, f1, f2 and later f1 again; the order matters because each reads globals the earlier
   ones wrote, and the fold at the end hashes the final state. */
void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s1.m1 starts at 127, so l0 starts as -127. */
  i16 l0 = (i16)((i16)(-(i16)(s1.m1)));
  /* 1 when g0 is nonzero, since 65536 as u32 is always true. */
  i16 l1 = (i16)(g0 && (u32)65536ul);
  i32 l2 = (i32)(ps->m0);
  f0();
  /* s0.arr[3] starts at INT32_MIN, so 1 / INT32_MIN truncates to 0; the second argument is 0
     because ANDing with 0 gives 0. */
  f1(safe_div_sl((i32)1l, s0.arr[3]), (i16)((u32)((u32)((u8)0u) & (u32)(s1.m3))), (u32)((u32)((u32)(g7) - (u32)(g3))));
  f2((i16)s1.m3, (i8)(s1.m3 && i1), safe_sub_ul(ps->m3, g7));
  /* Four passes compute the same value; only the last assignment to l1 remains. */
  for (i0 = 0; i0 < 4; i0++)
  {
    l1 = safe_sub_si((i16)((i32)((i16)g2) && (i32)(ps->m2 ? s0.m2 : s1.m2)), (i16)((u32)(-(u32)(g7))));
  }
  if (safe_add_uc((u8)((u16)((u16)((u16)(g9)) >> 13)), (u8)((u32)(g3) != (u32)(a1[(u8)((u16)(i1 && s0.m0)) & 7]))))
  {
    s1.arr[2] |= (i32)((i32)((u32)i1));
  }
  else
  {
    /* From here q1 points at g4, so the store at the end of the next f1 call lands in g4. */
    q1 = &g4;
    /* (0 >= 1) is 0, so safe_div_sl gets a zero divisor and returns (i8)s1.m1 unchanged. */
    s1.arr[(u8)((i8)((u16)((u16)((u16)l0) & (u16)(i0)))) & 3] = (i32)(safe_add_ui((u16)((u32)(g6) != (u32)((u32)2051710639ul)), g9) ? s0.m2 : safe_div_sl((i32)((i8)s1.m1), (i32)((u32)((u32)0ul) >= (u32)((u8)1u))));
  }
  /* ORing with -1 sets every bit, so s1.m1 becomes -1 whatever it held. */
  s1.m1 |= (i8)((i8)(-1));
  a0[(u8)(g6) & 7] = (i32)((u16)((u16)((u16)(safe_add_ui((u16)((i16)((i16)((u8)(i1)) << 0)), (u16)((i16)(-(i16)((u8)s0.m3)))))) >> 10));
  f1(safe_add_sl((i32)1l, l2), safe_mod_si((i16)i0, (i16)32767), (u32)(l2 ? (u32)(*q1) : ps->m3));
  ps->m0 = (i8)((i16)((i16)((u8)((u8)(!(l0)))) << 3));
  /* (u8)1073741824 is 0, so the shift count is 0 and l2 just takes the product's bits by XOR. */
  l2 ^= (i32)(safe_shl_sl(safe_mul_sl((i32)2147483647l, s0.m2), (u8)((u32)1073741824ul)));
  /* checksum folds the state as a base-31 polynomial: each step multiplies by 31 and adds the next
     value converted to u32, wrapping modulo 2^32, so negative values enter as their
     two's-complement pattern and reordering steps changes the result. */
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
/* REFERENCE builds print the checksum in decimal after one run. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Other builds only run the program and leave the result in checksum. */
void main(void)
{
  run();
}
#endif

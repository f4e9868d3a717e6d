/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Host builds take exact-width types from stdint.h, so these names have the same 8, 16 and 32-bit
   widths there as on the target. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
typedef signed char i8;
typedef unsigned char u8;
/* On the target, i16 and u16 are plain int and unsigned int, so they are 16 bits only when int is
   16 bits; i32 and u32 likewise depend on long being 32 bits. */
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* S is the only struct type; s0 and s1 are its instances, and ps and q0 point into s0, so writes
   through those pointers change fields that run hashes at the end. */
struct S
{
  u32 m0;
  u8 m1;
  i32 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  /* The add is done in unsigned arithmetic, which wraps instead of overflowing, and is then
     narrowed. For 127 + 1 the unsigned sum is 128, and C leaves the conversion of 128 to i8
     implementation-defined. */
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
i8 safe_div_sc(i8 a, i8 b)
{
  /* A zero divisor returns the dividend unchanged, so safe_div_sc(9, 0) is 9. */
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  /* The count is masked to 0..7 so it stays below the 8-bit width; safe_shl_sc(1, 9) shifts by 9 &
     7 = 1 and gives 2. */
  return (i8)((u16)a << (b & 7));
}
i8 safe_shr_sc(i8 a, u8 b)
{
  /* For negative a, ~a is non-negative, so shifting it is well defined, and complementing it again
     gives an arithmetic shift. For a = -5 and b = 1: ~a is 4, 4 >> 1 is 2, and ~2 is -3. */
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
i8 safe_neg_sc(i8 a)
{
  /* Negation is computed as 0 minus a in unsigned arithmetic, so negating the most negative value
     does not overflow. */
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
i16 safe_div_si(i16 a, i16 b)
{
  /* Besides a zero divisor, the -32768 / -1 case also returns the dividend, because its quotient
     32768 does not fit; safe_div_si(-32768, -1) is -32768. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  /* Masking with 15 keeps the shift below 16 bits, so a count of 17 shifts by 1. */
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

i16 g0 = (i16)32767;
u8 g1 = (u8)0u;
u8 g2 = (u8)0u;
u8 g3 = (u8)1u;
u16 g4 = (u16)4u;
u8 g5 = (u8)4u;
i8 a0[8] = {(i8)23, (i8)127, (i8)(-73), (i8)127, (i8)8, (i8)(-38), (i8)(-128), (i8)1};
i32 a1[8] = {(i32)(-1262262102l), (i32)512l, (i32)(-2147483647l - 1l), (i32)2l, (i32)(-2147483647l - 1l), (i32)(-2l), (i32)(-2147483647l - 1l), (i32)262144l};
struct S s0 = {(u32)3920396459ul, (u8)247u, {(i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)(-1928742441l), (i32)(-2147483647l - 1l)}};
struct S s1 = {(u32)2834116498ul, (u8)144u, {(i32)1785078703l, (i32)1l, (i32)(-1034564l), (i32)(-1339461405l)}};
/* ps is never reassigned in this program, so every ps-> access reads or writes s0. */
struct S *ps = &s0;
u32 *q0 = &s0.m0;
i32 *q1 = &s1.arr[2];
/* q2 aliases g4, so (*q2) and g4 always hold the same value in run. */
u16 *q2 = &g4;
u32 checksum;

u32 f0(void);
u32 f1(i16 p0);
i32 f2(i16 p0, u16 p1, i32 p2);
void run(void);

u32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = ps->m0;
  i8 l1 = a0[4];
  /* On the first call g4 is 4, so the index is (65535 ^ 4) & 7 = 3. g0 is 32767, so
     safe_mod_si(g0, 32767) is 0 and the product is 0. OR-ing 32 then stores 32 in a0[3]. */
  a0[(u8)((i32)((u16)((u16)((u16)65535u) ^ (u16)(g4)))) & 7] = (i8)((u16)((u16)(safe_mul_si(safe_mod_si(g0, (i16)32767), safe_sub_si((i16)32767, g0))) | (u16)((u16)((i8)32))));
  (*q0) = safe_shr_ul(safe_shl_ul(safe_div_ul(ps->m0, ps->m0), (u8)((u16)((u16)((i8)(-128)) - (u16)((u16)ps->m1)))), (u8)((u32)(-(u32)(ps->m0))));
  /* The divisor is taken modulo 63 plus one, so it is always 1..63 and never zero. On the first
     call the shift count is g3 * 0 = 0. (u8)(32767 | 127) is 255, and 255 % 63 + 1 is 4, so g4
     goes from 4 to 1. */
  g4 /= (u16)((u8)(safe_shl_uc((u8)((i16)((i16)(g0) | (i16)((i8)127))), safe_mul_uc(g3, (u8)0u))) % 63 + 1);
  /* Both conditionals give g0 on either branch, since 2l is a nonzero constant. g0 is therefore
     OR-ed with its own wrapped square. */
  g0 |= (i16)(safe_mul_si((i16)(g4 ? g0 : g0), (i16)((i32)2l ? g0 : (i16)g1)));
  /* The index is 0 * s0.m0 = 0, so s0.arr[0] is XOR-ed into s0.arr[1]. */
  s0.arr[1] ^= (i32)(s0.arr[(u8)(safe_mul_ul((u32)0ul, s0.m0)) & 3]);
  ps->m1 = g1;
  /* With i0 at 0, !i0 is 1, so the left side is 1 / s1.m0. That is 1 when s1.m0 is 0 or 1, and 0
     otherwise. The function returns the 0/1 result of the comparison. */
  return (u32)((u32)(safe_div_ul((u32)(!((u8)i0)), s1.m0)) > (u32)((u16)(g0 ? (u16)((i16)((i16)((u8)(g2)) << 1)) : (u16)((u16)((u16)((u16)((u16)s1.m1)) >> 9)))));
}

u32 f1(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i8)s0.m0);
  i8 l1 = (i8)((i16)((i16)(g0) | (i16)(g5)));
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)1911452549l, (i32)2l, (i32)1229143743l};
  /* (i8)(-124) is a nonzero constant, so the value chosen is s0.m1 + 0. Because ps is &s0, s0.m1
     is AND-ed with itself and keeps its value. */
  ps->m1 &= (u8)((u8)((i8)(-124) ? safe_add_uc(s0.m1, (u8)0u) : (u8)(s1.m0 ? i1 : (u8)8u)));
  /* (i32)65535 never equals 2147483647, so the negated comparison is 0 and only the else branch
     runs. */
  if ((i8)((u32)(-(u32)((u32)((i32)((u16)65535u) == (i32)((i32)2147483647l))))))
  {
    g1--;
  }
  else
  {
    g1 |= (u8)((u8)255u);
    /* (i8)61 is a nonzero constant, so the loop always runs and leaves g5 at 146; the ps->m0
       branch never runs. */
    if ((i8)61)
    {
      i0 = 4;
      while (i0 != 0)
      {
        g5 = (u8)146u;
        i0--;
      }
    }
    else
    {
      ps->m0--;
      a0[1] = (i8)((i32)(~(i32)((i32)((u16)((u16)((u16)(safe_div_ui(l0, (u16)0u))) >> 12)))));
    }
    q2 = &g4;
  }
  /* f1 returns the constant 65536 whatever the globals hold. */
  return (u32)65536ul;
}

i32 f2(i16 p0, u16 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)(ps->m1) < (i16)(g3));
  i16 l1 = (i16)((u32)((u32)((u32)((u32)ps->arr[(u8)(a0[7]) & 3])) << 19));
  *ps = s1;
  /* The struct assignment just before this line copied every field of s1 into s0 through ps. */
  l1 = g0;
  /* 0 >> 13 is 0, so the AND with the a1 element is 0. 1 << 3 is 8, so f2 always returns 0 - 8 =
     -8. */
  return safe_sub_sl((i32)((i32)((i32)((u8)((u32)((u32)((u32)((u32)0ul)) >> 13))) & (i32)(a1[(u8)((i16)((i32)s0.m1)) & 7]))), (i32)((i16)((i16)((u8)((u8)1u)) << 3)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = g0;
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)(-1219116468l), (i32)1919637029l, (i32)1024l};
  f0();
  f1((i16)((i16)((i16)((u8)(g5)) << 2)));
  f2((i16)(!((i32)1048576l)), (u16)4u, safe_add_sl(ps->arr[(u8)(g3) & 3], (i32)2147483647l));
  /* The divisor uses % 63 + 1, so it lies in 1..63. The index is the 0/1 result of g0 < s0.m0,
     read through q0. */
  a0[5] /= (i8)((u8)((u8)((i16)(~(i16)(a0[(u8)((u32)((u32)(g0) < (u32)((*q0)))) & 7])))) % 63 + 1);
  ps->m0 = (u32)((i16)(safe_sub_si((i16)((i32)((i32)(a0[(u8)((u32)((i16)((u8)0u) >= (i16)(g0))) & 7]) ^ (i32)((i32)(-132433714l)))), (i16)(l0 || (i16)4096))) != (i16)((i16)((i8)((u16)((i16)(-1)) <= (u16)((u16)20600u)))));
  /* (*q2) && g4 is 1 when g4 is nonzero and 0 otherwise. safe_mod_sl gives 0 for a divisor of 1
     and returns the sum unchanged for a divisor of 0. */
  s1.arr[(u8)((i32)((i16)(~(i16)((u8)g4)))) & 3] ^= (i32)(safe_mod_sl(safe_add_sl((i32)g5, la[2]), (i32)((*q2) && g4)));
  for (i0 = 0; i0 < 1; i0++)
  {
    f2(safe_div_si((i16)4765, g0), (u16)((u32)(-(u32)((u32)387133162ul))), (i32)((*q2) || (i16)32767));
    l0 = (i16)(f0());
    l0 = (i16)(f1((i16)((u16)(~(u16)((u16)1u)))));
  }
  /* safe_div_ui(g4, 65535) is 1 only when g4 is 65535, and 0 otherwise. Subtracting g4 gives 0
     only when g4 is 0, so the block runs whenever g4 is nonzero. */
  if (safe_sub_ui(safe_div_ui((*q2), (u16)65535u), g4))
  {
    /* (u8)(1 << 12) is (u8)4096 = 0, so the || reduces to g1 != 0. s1.m0 becomes 1 << 18 = 262144
       or 0. */
    s1.m0 = (u32)((u32)((u32)((u32)((u32)((u8)((u16)((u16)((u16)((u16)1u)) << 12)) || g1))) << 18));
    s0.m1 = (u8)((i16)((i16)(a0[1]) + (i16)((i8)((u16)(-(u16)(safe_neg_ui((u16)l0)))))));
    /* s1.arr[1] does not change inside the loop, so three XORs into la[2] leave the same result as
       one. */
    i0 = 3;
    while (i0 != 0)
    {
      la[2] ^= (i32)(s1.arr[1]);
      i0--;
    }
  }
  s1.m1 /= (u8)((u8)(safe_add_uc((u8)((u32)((*q2)) > (u32)(ps->m0)), safe_add_uc((u8)s1.m1, i1))) % 63 + 1);
  /* (i8)(-128) is nonzero, so || short-circuits and s1.m0 is always 1 here. */
  s1.m0 = (u32)((i8)(-128) || g0);
  s0.arr[(u8)(safe_shr_ui(g4, g5)) & 3] = safe_shr_sl((i32)((u16)((u16)((u16)((u16)((i16)(~(i16)(g2))))) >> 13)), (u8)((u32)((u32)((u32)((u32)((u32)(ps->m0)) >> 18))) >= (u32)((u8)(s0.arr[3]))));
  /* checksum is reset, then folded as checksum * 31 + value over every global in a fixed order.
     The u32 arithmetic wraps modulo 2^32, so reordering these lines changes the result. Signed
     values are converted to u32 first, so -1 contributes 4294967295. */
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
/* In the REFERENCE build, main prints the checksum in decimal as an unsigned long. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* In other builds, main only runs the program and leaves the result in checksum. */
void main(void)
{
  run();
}
#endif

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

/* s1 is reached through ps and q0, s0 through q1. run writes s0.arr[2] through q1, and every field
   of both structs goes into checksum. */
struct S
{
  u32 m0;
  u16 m1;
  i32 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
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
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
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
/* Returns a for a zero divisor and for INT32_MIN / -1, whose quotient exceeds the i32 range. */
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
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
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

u16 g0 = (u16)25591u;
i16 g1 = (i16)(-1);
i16 g2 = (i16)(-32767 - 1);
u8 g3 = (u8)255u;
i8 g4 = (i8)127;
i8 g5 = (i8)(-124);
i16 g6 = (i16)27112;
u32 g7 = (u32)894742183ul;
u16 g8 = (u16)0u;
i16 a0[8] = {(i16)(-21881), (i16)64, (i16)32767, (i16)25604, (i16)(-1), (i16)(-24069), (i16)0, (i16)16};
i16 a1[8] = {(i16)13100, (i16)17941, (i16)(-27405), (i16)8093, (i16)29504, (i16)(-2), (i16)(-32767 - 1), (i16)2};
struct S s0 = {(u32)0ul, (u16)3u, {(i32)(-398044311l), (i32)65536l, (i32)2l, (i32)2147483647l}};
struct S s1 = {(u32)0ul, (u16)2048u, {(i32)1142773277l, (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)(-783909171l)}};
/* ps, q0, q1 and q2 are never reassigned. Writes through ps change s1, and *q1 stores go into
   s0.arr[2]. */
struct S *ps = &s1;
i32 *q0 = &s1.arr[1];
i32 *q1 = &s0.arr[2];
i8 *q2 = &g4;
u32 checksum;

i8 f0(u32 p0, u8 p1, u16 p2);
u32 f1(i16 p0, i32 p1, i16 p2);
u32 f2(u16 p0, i8 p1);
i16 f3(i16 p0);
u32 f4(void);
void run(void);

/* Changes only parameters and locals and returns a 0/1 comparison result, so callers that mask it
   with & 3 or & 7 get 0 or 1. */
i8 f0(u32 p0, u8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_sub_sc(g4, g4);
  if ((i8)((u32)((u16)((u16)((u16)((u16)a0[(u8)((u8)((i32)((u8)s1.arr[2]) >= (i32)(s1.arr[2]))) & 7])) << 1)) && (i16)((u32)((u32)(s0.arr[(u8)(s1.m1) & 3]) * (u32)((u32)4294967295ul)))))
  {
    p2 = (u16)((u32)((u32)((u32)((u32)((u32)(-(u32)((u32)((u16)((u16)(g0) - (u16)((i16)g8)))))))) << 25));
  }
  p0 <<= 18;
  p1 = (u8)((u16)((u16)((u16)((u16)((u16)((u16)(safe_neg_ui(p2)) + (u16)(g3))))) >> 1));
  p0--;
  p1 = (u8)((i16)((i16)((u8)((u8)66u)) << 5));
  /* g3 is 255 until run decrements it, and 255 & 31 is 31. The arithmetic shift by 31 gives -1 for
     a negative s1.arr[3] and 0 otherwise. */
  return (i8)((i32)(safe_sub_sl((i32)((u32)((u32)((u32)(s1.m0)) >> 20)), safe_shr_sl(s1.arr[3], g3))) != (i32)((i16)((i32)(s0.arr[1]) >= (i32)(i1))));
}

/* Writes no globals. It returns 0 or 1 minus s0.m0, wrapped modulo 2^32. */
u32 f1(i16 p0, i32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_neg_uc(i0);
  /* safe_mul_uc(0, 0) is 0, so the two negations leave p1 = 0. */
  p1 = (i32)(!((i8)(!(safe_mul_uc(i1, i1)))));
  /* l0 is 0, so the remainder stays 0. The % 63 + 1 keeps the divisor in 1..63. */
  l0 %= (u8)((u8)((u8)((u32)((u32)((i32)(s0.m0 || g6)) & (u32)(safe_sub_ul(s0.m0, (u32)3811977889ul))))) % 63 + 1);
  p1 = (i32)(f0((u32)1ul, (u8)(s0.arr[(u8)(a1[0]) & 3] ? (u8)1u : i0), (u16)((i16)((i16)((u8)(i1)) >> 15))));
  /* A u16 shifted right by 15 keeps only its top bit. With g8 = 0, 2048 >> 15 is 0 and the result
     is 0 - s0.m0. */
  return safe_sub_ul((u32)((u16)((u16)((u16)(safe_sub_ui((u16)2048u, g8))) >> 15)), s0.m0);
}

/* Writes no globals, since f0 and f1 write none and every assignment targets a parameter or local.
   It always returns 1, as the return shows. */
u32 f2(u16 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u16)((u16)(g8) * (u16)(i1)));
  /* f0 returns 0 or 1, so the s0.arr index is 0 or 1. */
  i32 l1 = (i32)((i16)p0 ? (*q1) : s0.arr[(u8)((i8)(f0((u32)((u8)ps->m1 && (u32)4294967295ul), (u8)(f0((u32)g0, i1, (u16)(!((i16)g7)))), (u16)(ps->m1)))) & 3]);
  i0 = 1;
  while (i0 != 0)
  {
    l0 = (i32)((u32)((u32)(ps->arr[2]) - (u32)(s1.m0)));
    p0 = ps->m1;
    /* On the loop's only pass i0 is 1. 1 ^ 97 is 96, which masks to a shift of 0, and the low byte
       of 32768 is 0, so control goes to default. */
    switch ((u8)(safe_shl_sl((i32)32768l, (u8)(i0 ^ (u8)97u))) & 7)
    {
    case 2:
      p0++;
      break;
    case 3:
      switch ((u8)(safe_mul_ul(s1.m0, (u32)((i16)32767))) & 7)
      {
      case 0:
        l1 ^= (i32)((i32)((i16)((i16)((u8)(safe_mul_uc(i0, g3))) >> 0)));
        f1(safe_div_si((i16)32767, g2), (i32)((i16)g5 ? (*q0) : s1.arr[(u8)((u16)((i16)((i16)((u8)((u8)255u)) >> 9))) & 3]), (i16)((i32)((i32)(s0.arr[(u8)((i32)((u8)4u && i0)) & 3]) ^ (i32)((u8)3u))));
        break;
      /* Cases 2 and 4 have no break and fall through into default. */
      case 2:
      case 4:
        p0 = (u16)((i16)((i16)((i32)(f1((i16)((u16)((u16)((u8)60u) - (u16)(s1.m1))), (i32)((i16)(~(i16)((i8)(-2)))), safe_shr_si(g2, (u8)s0.arr[(u8)((i16)((u32)((i32)256l) > (u32)((u32)s1.m0))) & 3]))))) == (i16)((u8)((i16)((u32)((u32)((u32)(s1.m0)) >> 26)) && (u32)((i16)(-(i16)((u8)ps->arr[0]))))));
        l0 ^= (i32)((i32)((i16)(a1[(u8)((u8)(g5 || s0.arr[3])) & 7] || (i8)a0[5]) && (u8)(p1 ? i0 : i1)));
      default:
        p1 = (i8)(f0(safe_mod_ul(ps->m0, ps->m0), (u8)(f0((u32)((u32)(g6) == (u32)((u32)3732742208ul)), (u8)s1.m1, (u16)((u8)0u))), safe_add_ui((u16)(*q2), g0)));
        break;
      }
      p1 = (i8)(f1((i16)(f0((u32)((i32)8192l || (i16)(*q2)), (u8)((u32)(s0.m1) != (u32)((u32)ps->m0)), safe_mul_ui(ps->m1, (u16)i0))), (i32)((u32)((u32)((u32)(ps->m0)) << 27)), (i16)(f0((u32)((u32)(*q0) ? (u32)131072ul : (u32)748803327ul), i1, (u16)(ps->arr[1] ? (u16)1024u : (u16)1u)))));
      break;
    case 4:
      break;
    case 5:
      break;
    case 7:
      if (ps->m0)
      {
        if ((i16)((i16)(-(i16)(safe_mul_uc(i1, (u8)s0.arr[(u8)(safe_mul_sl(l0, l1)) & 3])))))
          break;
      }
      break;
    default:
      l1 = (i32)(f0(safe_mul_ul(ps->m0, s0.m0), (u8)((u16)((u16)((u16)((u16)65535u)) >> 7)), (u16)(f0((u32)g3, (u8)2u, safe_sub_ui(g0, p0)))));
      break;
    }
    i0--;
  }
  p0--;
  /* s1.m0 ^ s1.m0 is 0 and every u32 is >= 0, so the || is true and f2 returns 1. */
  return (u32)((u8)((i16)((i16)((u8)((u8)(s0.m0 ? i1 : i1))) >> 14)) || (u16)((u32)((u32)((i16)((i16)(i0) & (i16)(a1[(u8)((u8)213u) & 7])))) >= (u32)((i32)(s1.m0 ^ s1.m0))));
}

/* Its global effect is the OR into ps->arr[1] in the default arm. Its result is always 0, as the
   return shows. */
i16 f3(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)((u16)65535u) != (u32)(g7));
  i32 l1 = (i32)(g0 ? (i32)s1.arr[3] : (i32)g5);
  /* f0 yields only 0 or 1, so neither case 3 nor case 5 matches and the default arm runs. */
  switch ((u8)((i8)(f0(s0.m0, (u8)((i16)((i16)((u8)1u) & (i16)((i8)1))), (u16)8192u))) & 7)
  {
  case 3:
    i0 = 1;
    do
    {
      s1.arr[(u8)(safe_sub_ul(l0, (u32)(*q0))) & 3] = (i32)((i16)(-(i16)((i8)((i32)((u32)((u32)0ul) != (u32)((i8)127))))));
      g8 <<= 4;
      s1.m1 >>= 2;
      i0--;
    } while (i0 != 0);
    /* The % 63 + 1 keeps the divisor in 1..63, never zero. */
    g8 %= (u16)((u8)(g3) % 63 + 1);
    break;
  case 5:
  default:
    /* g0 << 8 has a zero low byte, so the index is 0 and s0.arr[0] is ORed into s1.arr[1]. */
    ps->arr[1] |= (i32)(s0.arr[(u8)((i8)((u16)((u16)((u16)(g0)) << 8))) & 3]);
    break;
  }
  for (i0 = 0; i0 < 4; i0++)
  {
    l1 = (i32)((u8)((u16)(-(u16)(g0))) && (u8)((i16)(~(i16)((u8)((i32)2024146597l ? i1 : (u8)(*q2))))));
  }
  p0 = (i16)(f0(s1.m0, (u8)((u8)g3 && g8), (u16)(!((u8)g8))));
  /* After the loop i0 is 4, so the shift count is (4 + 4) >> (0 % 4) = 8. f2's result 1 shifted by
     8 gives 0. */
  return safe_shr_si((i16)(f2(safe_sub_ui((u16)0u, (u16)65535u), (i8)((u32)(~(u32)(ps->m0))))), safe_shr_uc(safe_add_uc((u8)4u, i0), safe_mod_uc((u8)0u, i0)));
}

/* Writes no globals. It returns s1.m1 ANDed with a remainder by 102 << 5 = 3264, a nonzero
   divisor. */
u32 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(g5);
  u16 l1 = g0;
  f2((u16)((u16)((u16)(g1) ^ (u16)((u16)(*q1)))), safe_mul_sc((*q2), g4));
  /* i0 is 0, so the second constant is used. Its value mod 4 is 2, which selects ps->arr[2]. */
  l0 |= (i16)((i16)(safe_add_sl(ps->arr[(u8)((i32)(i0 ? (i32)1385479426l : (i32)1156478666l)) & 3], (i32)(-2l))));
  l1 <<= 5;
  /* The count 125 masks to 13. */
  l0 = safe_shl_si((i16)((u16)(~(u16)(safe_mul_ui(s0.m1, ps->m1)))), (u8)125u);
  return (u32)((u16)((u16)((u16)s1.m1) & (u16)(safe_mod_si((i16)((u32)((u32)((u32)(s0.m0)) << 29)), (i16)((i16)((i16)((u8)((u8)102u)) << 5))))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((*q0));
  i32 *lp = &s1.arr[3];
  /* The shift count 178 masks to 2 inside safe_shr_ui. */
  f0(safe_mod_ul(s1.m0, g7), safe_sub_uc((u8)g5, (u8)ps->m1), safe_shr_ui((u16)s0.arr[(u8)((u8)((u32)(-(u32)(g7)))) & 3], (u8)178u));
  f1((i16)(f2((u16)((u16)2u), (i8)((i8)ps->m0))), (i32)(f0((u32)((*q0)), safe_neg_uc(i0), (u16)(!(i0)))), (i16)g5);
  f2((u16)1u, (i8)((i16)(-(i16)(i1))));
  f3((i16)((u32)((u32)(ps->m0) & (u32)((*q2)))));
  f4();
  l0 = (i16)(f2((u16)((i16)(*q1)), (i8)(g2 && (u8)s1.m1)));
  /* s0.m0 and a0 are never written, so the shift by 17 clears the low bits and the index is 0.
     a0[0] = -21881 is nonzero, so this branch is taken. */
  if (a0[(u8)((i16)((u32)((u32)((u32)(s0.m0)) << 17))) & 7])
  {
    /* g3 is still 255 here and 4453 narrowed to u8 is 101, so s1.m1 becomes 154. */
    ps->m1 = (u16)((i16)((i16)((i16)(safe_sub_uc(g3, i0)) - (i16)((u8)((i16)4453)))));
    g3--;
  }
  else
  {
    if ((u16)0u)
    {
      g0 /= (u16)((u8)((u8)g8) % 63 + 1);
      ps->m1 = (u16)((i32)((i32)((i32)((u32)((u16)((u16)(g5) + (u16)(s1.m1))) && (i8)(i0))) & (i32)(safe_shr_sl((i32)((u16)((u16)(i1) | (u16)(s1.m1))), (u8)(g0)))));
    }
  }
  (*q1) = (i32)((i32)((i32)((u16)0u) & (i32)(safe_div_sl((i32)((i32)((i32)((u16)1u) ^ (i32)((i32)ps->arr[(u8)(g3) & 3]))), (i32)((u32)((u32)((u32)(*q2)) + (u32)(g5)))))));
  /* Both indices reduce to 0, so s0.arr[0] is ANDed with itself and keeps its value. */
  s0.arr[(u8)((i16)((u16)((u16)((u16)0u) * (u16)((u8)1u)))) & 3] &= (i32)((i32)s0.arr[(u8)(safe_mul_ui((u16)0u, s1.m1)) & 3]);
  l0 = (i16)(f0(safe_mul_ul(s1.m0, (u32)g5), i1, s0.m1));
  (*q1) = (i32)((u16)((u16)((u16)((u16)((u32)(-(u32)(safe_shr_ul(s1.m0, i0)))))) << 13));
  for (i0 = 0; i0 < 4; i0++)
  {
    /* ps is &s1, so this OR is what f0 reads from s1.m0 in the do loop. The assignment there then
       replaces s1.m0 with f0's 0 or 1. */
    ps->m0 |= (u32)((u32)639720891ul);
    i1 = 1;
    /* Runs once per outer pass, because i1 is set to 1 just before. */
    do
    {
      s1.m0 = (u32)(f0((u32)((u8)255u && (i32)ps->m1), safe_shr_uc(g3, (u8)a0[(u8)((i32)((u16)((u16)((u16)(ps->m1)) << 11))) & 7]), (u16)((i32)((i32)(g1) | (i32)((i32)(-2147483647l - 1l))))));
      /* s1.m1 is 154, so 154 << 3 is 1232, and adding 4 stores 1236. */
      a1[0] = safe_add_si((i16)4, (i16)((u32)((u16)((u16)((u16)(ps->m1)) << 3))));
      lp = &s1.arr[(u8)((u8)((*q1) ? g3 : i0)) & 3];
      i1--;
    } while (i1 != 0);
    /* safe_div_si(l0, l0) is 1 for nonzero l0, and 0 for l0 = 0 through the zero-divisor guard. */
    g4 = safe_sub_sc(safe_mul_sc((i8)(f1((i16)((i32)((i32)(s1.arr[(u8)((u8)ps->m0) & 3]) & (i32)(i0))), s0.arr[(u8)((i8)((u32)((u8)3u) != (u32)((u32)g0))) & 3], safe_div_si(l0, l0))), g5), (i8)((i16)(f1((i16)((u32)((u32)((u8)(*q0)) ^ (u32)((u32)2894981218ul))), (i32)((u32)s0.m0), (i16)((u32)(a0[1]) == (u32)(g7)))) ? safe_shl_sc((i8)8, g3) : (i8)(f1((i16)(g4 || i1), ps->arr[(u8)((i32)((u16)((i8)l0) < (u16)((u16)128u))) & 3], (i16)(f0((u32)(g3 && (i16)ps->m0), (u8)((u32)((u32)(*lp)) > (u32)((i32)s0.m0)), (u16)((u16)65535u ? g0 : (u16)s0.m1)))))));
  }
  /* Same 31-multiplier hash; each field converted to u32 is added after multiplying by 31,
     wrapping modulo 2^32. */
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
/* The REFERENCE build prints checksum as an unsigned decimal; the cast matches the %lu format. */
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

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
/* On the non-HOST target int is 16 bits and long is 32, matching the HOST typedef widths. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Every use of arr masks its index with & 3, which keeps it in 0..3. */
struct S
{
  i16 m0;
  u16 m1;
  i32 m2;
  i32 arr[4];
};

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
/* A zero divisor returns a unchanged instead of dividing. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
/* A negative a is shifted through its complement, which gives an arithmetic shift: a = -1 gives ~a
   = 0, 0 >> n = 0 and ~0 = -1 for any count. */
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
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* A zero divisor and -32768 / -1 both return a, because the latter quotient does not fit in 16
   bits. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
/* The value is computed as 0 minus a in u16, so it wraps instead of overflowing a signed int. */
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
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
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
/* The count is masked to 0..31, and the shift runs on the u32 form. */
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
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
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

u16 g0 = (u16)16680u;
u8 g1 = (u8)112u;
i8 g2 = (i8)24;
u8 g3 = (u8)0u;
u16 g4 = (u16)65535u;
i8 g5 = (i8)(-1);
u16 g6 = (u16)65535u;
u32 g7 = (u32)3559076462ul;
u16 g8 = (u16)22818u;
u8 a0[8] = {(u8)86u, (u8)255u, (u8)1u, (u8)0u, (u8)16u, (u8)64u, (u8)162u, (u8)0u};
u16 a1[8] = {(u16)65535u, (u16)44200u, (u16)8192u, (u16)65535u, (u16)18132u, (u16)2u, (u16)2048u, (u16)16u};
struct S s0 = {(i16)32767, (u16)2u, (i32)128l, {(i32)(-2147483647l - 1l), (i32)(-1657089466l), (i32)(-1l), (i32)1601841612l}};
struct S s1 = {(i16)1024, (u16)39484u, (i32)(-2147483647l - 1l), {(i32)1162842966l, (i32)2147483647l, (i32)(-2l), (i32)714493625l}};
/* ps, q0, q1 and q2 alias s1, s1.m0, s0.m0 and g1, so stores through them change those globals and
   the checksum. */
struct S *ps = &s1;
i16 *q0 = &s1.m0;
i16 *q1 = &s0.m0;
u8 *q2 = &g1;
u32 checksum;

u16 f0(u32 p0);
u32 f1(void);
u32 f2(i16 p0, u32 p1, i16 p2);
void f3(u16 p0, i16 p1);
void f4(u16 p0, u32 p1);
void run(void);

/* f0 updates several globals depending on one switch, then always returns s1.m1. It also resets q0
   to s1.m0, which undoes any other target q0 was given. */
u16 f0(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)(s0.m0) > (u16)(g8));
  static u16 st = (u16)0u;
  i8 *lp = &g2;
  u8 la[4] = {(u8)255u, (u8)255u, (u8)4u, (u8)129u};
  q0 = &s1.m0;
  /* The comparison is 0 or 1, so only case 0 or cases 1 and 2 can be reached. */
  switch ((u8)((i32)((u16)((u16)((*q1))) == (u16)(safe_sub_uc((u8)g1, i0)))) & 7)
  {
  case 0:
    /* (u8)255 is nonzero, so the first arm always applies and a1[0] grows by 0 or 1. */
    a1[0] += (u16)((u16)((u8)255u ? (u16)((i32)(l0) <= (i32)(s1.arr[(u8)(safe_shr_sc(g2, (u8)255u)) & 3])) : (u16)((u32)((u32)((u32)(p0)) >> 23))));
    /* l0 is 0 or 1, and shifting it right by 11 gives 0, so p0 &= p0 leaves p0 unchanged. */
    p0 &= (u32)(safe_add_ul((u32)((i16)((i16)((u8)(l0)) >> 11)), p0));
    break;
  case 1:
  case 2:
    g3 = (u8)(g1 || safe_mod_sc(safe_mul_sc(g5, (*lp)), (i8)(s1.arr[2] && (i8)127)));
    (*q2) += (u8)((u8)((u16)((u16)((u16)((u16)((u16)(s1.m1) >= (u16)((i8)s0.m0)))) << 11)));
  /* Case 2 falls through to this break. The add to *q2 just above adds a 0-or-2048 value cut to
     u8, which is 0. */
  case 3:
    break;
  case 4:
    break;
  case 7:
    s0.m1 %= (u16)((u8)((u8)((u16)(-(u16)((u16)37742u)))) % 63 + 1);
    g5 &= (i8)(safe_shr_sc((i8)(s1.m1 ^ (u16)65535u), (u8)((u32)((u32)(g4) + (u32)((u32)3793512017ul)))));
    break;
  default:
    if ((u16)((u32)((i32)((u16)65535u) != (i32)(s0.arr[(u8)((u8)((i8)127)) & 3])) ? (u16)0u : (u16)16384u))
    {
      s0.m2 = safe_sub_sl(safe_neg_sl(ps->arr[1]), (i32)((u32)((u32)((i16)((u32)(*q0) * g7)) * (u32)((u32)(g3 && g5)))));
      s0.m1 = safe_add_ui((u16)((u8)((i32)4096l ? i0 : (*q2)) || p0), safe_mod_ui(safe_add_ui((u16)1024u, (u16)g7), (u16)((u16)((u16)((u16)(st)) >> 0))));
      ps->arr[(u8)(safe_shr_ui(s1.m1, (u8)0u)) & 3] = (i32)((u32)((u32)(safe_add_sc(safe_shl_sc((i8)s0.m1, (*q2)), (i8)0)) ^ (u32)((u32)((i32)((u32)((u32)((i8)g6) * (u32)(g7))) && (i16)((u16)((u16)((u16)6862u) * (u16)(s0.m0)))))));
    }
    break;
  }
  /* 1073741824 is 2^30 and has no low 16 bits set, so the index is the low three bits of g7. */
  a0[(u8)((u16)((u32)((u32)((u32)1073741824ul) ^ (u32)(g7)))) & 7] ^= (u8)((u8)((u16)((u16)(safe_add_ui((u16)16u, st)) ^ (u16)((i16)g3))));
  /* The shifted value is 0 or 32768, and its low byte is 0, so the divisor is 0 % 63 + 1 = 1. */
  a0[0] /= (u8)((u8)((u8)((u16)((u16)((u16)(safe_mod_ui(ps->m1, s0.m1))) << 15))) % 63 + 1);
  return s1.m1;
}

/* f1 rewrites s1.m1, s1.m2, s0.m2 and g6, then calls f0 twice, so f0's global updates happen
   twice. */
u32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)(g7) < (u32)((i32)2147483647l));
  u16 l1 = (u16)((u8)g0);
  static u8 st = (u8)32u;
  u16 la[4] = {(u16)62285u, (u16)63431u, (u16)4096u, (u16)65535u};
  /* The equality yields 0 or 1, so s1.m1 becomes 0 or 1. */
  s1.m1 = (u16)((i32)(safe_shl_sc((i8)61, a0[(u8)(safe_neg_uc(g1)) & 7])) == (i32)(safe_sub_sl(s1.arr[(u8)((u8)((i16)((i16)((u8)(g1)) << 3))) & 3], (i32)((u8)g3))));
  s1.m2 = (i32)32l;
  s0.m2 |= (i32)((i32)((u16)((i8)s0.arr[(u8)((u16)((i8)ps->m0 && ps->m0)) & 3]) != (u16)((u16)((u32)(~(u32)((u32)i1))))));
  g6 = (u16)((u8)((u16)((u16)(g0) - (u16)((u8)((u16)((u16)((u16)(g0)) << 15))))) || (u32)((u32)((u32)(safe_sub_si((i16)(*q0), (i16)ps->m1)) & (u32)((u32)((u16)((u16)((u16)((u16)25269u)) << 7))))));
  l1 = (u16)(f0(safe_shr_ul((u32)4214519463ul, a0[(u8)((i16)g1) & 7])));
  f0((u32)((u32)((u32)(g7) + (u32)((i16)0))));
  /* With g0 at 16680 its low byte is 40, which is nonzero, so f1 returns 0. Nothing in this file
     writes g0. */
  return (u32)((u8)((u16)((u8)g0 ? (u16)0u : s1.m1)));
}

/* f2 writes only its parameters and local, and its only return gives 1906250378. Its calls
   therefore matter for that constant and for whatever their argument expressions do. */
u32 f2(i16 p0, u32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(g6);
  i0 = 2;
  /* safe_mod_sl(x, x) is 0 for every x, since a zero x returns 0 as well. The AND is therefore 0,
     the break never fires, and the loop runs twice. */
  do
  {
    p2 ^= (i16)((i16)(g7));
    if ((u32)((u32)((u32)((u32)((i16)g0 ? g7 : (u32)g1)) & (u32)(safe_mod_sl(s1.m2, s1.m2)))))
      break;
    i0--;
  } while (i0 != 0);
  p0 = (i16)((i8)((i32)((u16)((u16)((u16)0u) + (u16)((i8)(-82))))));
  p0 |= (i16)((i16)((i16)((i16)((u8)((u8)((i16)((i16)(s0.m0) | (i16)(g1))))) << 7)));
  p0 = safe_sub_si((i16)((i16)((i16)((i8)((u32)(~(u32)((u32)0ul)))) | (i16)((i8)(g7)))), (i16)((u16)a0[(u8)(g3) & 7] && (i32)((i32)((i32)((i32)ps->arr[2]) & (i32)(g2)))));
  p0 = safe_mul_si((i16)((i8)75 || l0), (i16)((u16)((u16)((u8)(s1.m0)) | (u16)((u16)(*q0)))));
  return (u32)1906250378ul;
}

void f3(u16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_mul_ui(s1.m1, (u16)g5);
  u8 l1 = (u8)((i16)(*q1));
  static u8 st = (u8)4u;
  /* The divisor comes from the low byte of ps->m0 and lies in 1..63. */
  g8 %= (u16)((u8)((u8)((i8)(ps->m0))) % 63 + 1);
  (*q0) ^= (i16)((i16)((i32)((i16)((i16)(g2) * (i16)(g2))) || (i16)((u32)((u32)((u32)0ul) & (u32)((i16)(-32767 - 1))))));
  l0 = (u16)((u32)((i16)(-(i16)(safe_neg_uc((u8)86u)))));
  /* 115 >> 4 is 7 and 4096 & 2 is 0, so this condition holds every time f3 runs. */
  if ((u16)((u32)((u32)((i16)((i16)((u8)((u8)115u)) >> 4))) != (u32)((u8)((u16)((u16)((u16)4096u) & (u16)((i8)2))))))
  {
    p0 = (u16)((u16)((u16)((i16)((i32)((u32)((u32)(s1.m0) + (u32)((u32)4ul))) ? safe_sub_si(s0.m0, s1.m0) : safe_div_si((*q1), ps->m0))) ^ (u16)((u16)((u16)((i16)((i16)((u8)((*q2))) << 1)) || safe_mul_ui(g4, (u16)g7)))));
    /* The && chain yields 0 or 1, so s1.m1 becomes 0 or 1. */
    s1.m1 = (u16)((u32)(safe_shl_sl(s1.m2, (u8)g2) && ps->arr[3]) && (u8)((u16)0u ? (u8)(g7) : (u8)255u));
  }
}

/* f4 can return early inside its else branch. st is static, so a value stored there persists into
   the next call. */
void f4(u16 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)((i16)((u8)((u8)s1.m1)) >> 3));
  static u16 st = (u16)256u;
  i16 *lp = &s0.m0;
  u32 la[4] = {(u32)4294967295ul, (u32)2466847978ul, (u32)4ul, (u32)0ul};
  /* safe_mul_uc(197, 0) is 0, so the divisor is 1 and ps->m1 is unchanged. */
  ps->m1 /= (u16)((u8)(safe_shr_uc(safe_mul_uc((u8)197u, (u8)0u), (u8)((u16)16u && (u8)i0))) % 63 + 1);
  ps->m1 = (u16)((u16)((u16)((u16)((u32)((u32)((u32)((i8)127)) ^ (u32)((i8)((i16)(~(i16)((u8)77u))))))) + (u16)((u16)((u16)((u16)((u16)((u16)((u32)((i8)ps->arr[(u8)((i32)4775284l) & 3]) == (u32)(la[1])))) << 8)))));
  f0(p1);
  /* f2's constant has 138 as its low byte, and 138 % 63 + 1 is 13, so s0.m0 is reduced modulo 13. */
  s0.m0 %= (i16)((u8)((u8)(f2((i16)((i32)((i8)(-128)) > (i32)((i32)(-2147483647l - 1l))), safe_mul_ul((u32)2ul, p1), (i16)((i8)47 && (u16)9402u)))) % 63 + 1);
  if ((i8)((u16)((u16)((u16)((u16)(la[(u8)((i32)((u16)((u16)(g2) ^ (u16)(a1[5])))) & 3]))) << 1)))
  {
    s0.m1 = (u16)((i16)((i16)(safe_mod_si((i16)(a0[(u8)((u8)((i32)(s0.arr[2]) < (i32)((i8)la[2]))) & 7] || s0.arr[(u8)((i8)ps->m0) & 3]), safe_neg_si((i16)s0.arr[(u8)((i32)((u32)((u32)((u32)((u32)1048576ul)) << 22))) & 3]))) & (i16)(g5)));
    /* 1906250378 >> 27 is 14, so s1.m1 becomes 14. */
    s1.m1 = (u16)((u32)((u32)((u32)((u32)(f2(safe_mul_si(s1.m0, s0.m0), (u32)1024ul, (i16)14204)))) >> 27));
  }
  else
  {
    (*lp) = (i16)(f2((i16)((u8)1u), (u32)((i16)(~(i16)(i0))), safe_shr_si(s1.m0, a0[(u8)((u16)((u32)((u32)((u32)(la[0])) >> 23))) & 7])));
    if (safe_add_sl((i32)((i32)((i32)((u8)125u) ^ (i32)((i32)134217728l))), (i32)((u8)s1.m0)))
    {
      /* This return skips the update of st whenever (i16)g4 is nonzero. */
      if ((i16)g4)
        return;
      st = (u16)(f2((i16)((u16)((u16)((*lp)) * (u16)(s1.m1))), (u32)(f2((i16)((u32)((u32)((u32)a1[6]) | (u32)(p0))), (u32)((i16)(-(i16)(g5))), s1.m0)), (i16)((u16)((u8)0u) <= (u16)((u16)p1))));
    }
    else
    {
      g1 -= (u8)((u8)((u32)((u32)(safe_sub_sc((i8)ps->m2, g2)) * (u32)(g7))));
    }
    /* 65535 * 52473 wraps to 13063 in u16, and its complement 52472 is nonzero, so this returns. */
    if ((u16)((u16)(~(u16)(safe_mul_ui((u16)65535u, (u16)52473u)))))
      return;
  }
}

/* run calls the functions in a fixed order, and each one reads globals left by the one before. It
   ends by folding every global into checksum. */
void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(g2 && (i32)2147483647l);
  /* f2 always returns the same constant, so the a0 element read into l1 does not vary between
     runs. */
  i8 l1 = (i8)(a0[(u8)((i16)(f2(s0.m0, safe_div_ul((u32)g0, (u32)s0.m0), (i16)((u16)65535u ? (i16)(-32767 - 1) : (i16)s0.m1)))) & 7]);
  f0(safe_sub_ul((u32)4294967295ul, g7));
  f1();
  /* 2867867084 || g7 is 1, so p1 is 1. */
  f2((i16)g7, (u32)((u32)2867867084ul || g7), (*q1));
  f3((u16)((i16)((i16)((u8)(a0[(u8)((i32)(-2147483647l - 1l)) & 7])) >> 8)), safe_mod_si((*q1), s1.m0));
  /* 3 >> 8 is 0, so p0 is 0, and p1 is s1.m0 times 8 in u32. */
  f4((u16)((u16)((u16)((u16)((u16)3u)) >> 8)), (u32)((u32)((u32)((u32)((u32)s1.m0)) << 3)));
  f4(safe_shl_ui(s1.m1, (u8)0u), (u32)((i16)((i16)((i8)1) | (i16)(s0.m0))));
  /* The second operand of safe_mul_uc is 0 or 1, so the divisor is 1, or the byte product % 63 +
     1. */
  g8 /= (u16)((u8)(safe_mul_uc((u8)(g7 * (u32)4ul), (u8)((u32)(g7) != (u32)((u8)4u)))) % 63 + 1);
  g8 %= (u16)((u8)((u8)((u8)((i32)s0.m1) ? (*q2) : safe_mul_uc((u8)16u, (*q2)))) % 63 + 1);
  /* This points ps back at s1 before the conditional block reads ps->arr, ps->m0 and ps->m1. */
  ps = &s1;
  /* f2 returns a nonzero constant, so this block always runs. */
  if ((i32)(f2((i16)(g7 && ps->arr[(u8)(safe_add_sc((i8)g0, (i8)s0.arr[0])) & 3]), g7, (i16)(ps->m0 || s1.m0))))
  {
    f3(safe_div_ui((u16)l0, g6), (i16)(f2((i16)((u16)45441u ? (i16)(-32767 - 1) : (i16)(-6554)), g7, (i16)((u16)((u16)((i8)l0) ^ (u16)(ps->m1))))));
    i0 = 1;
    /* i0 starts at 1, so the body runs at most once, and the break only ends it sooner. */
    while (i0 != 0)
    {
      if (safe_shl_sc((i8)((u16)((u16)((u16)(s1.m1)) >> 2)), safe_add_uc(a0[(u8)((i16)((u32)((u32)((u32)s1.m2) - (u32)((i32)1911491721l)))) & 7], (u8)ps->m1)))
        break;
      i0--;
    }
    a1[1] = (u16)((i32)((u8)(f2((*q1), (u32)((i16)(~(i16)((i8)(*q0)))), safe_mul_si((i16)1024, s1.m0)))) > (i32)((i32)((u16)((u16)((u16)((i16)((i16)((*q2)) ^ (i16)(g1)))) ^ (u16)((u8)(g7 ? (u8)g4 : (u8)255u))))));
  }
  /* 1626432110 / -1953419204 truncates to 0, so s0.m0 becomes 1 only when (u16)(i8)g0 is also 0. */
  s0.m0 = (i16)((u16)((u16)(safe_div_sl((i32)1626432110l, (i32)(-1953419204l)))) == (u16)((i8)(g0)));
  /* Each step multiplies by 31 and adds the next value in u32, wrapping mod 2^32, so both the
     values and their order fix the result. */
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
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE, main only calls run(), and checksum holds the result. */
void main(void)
{
  run();
}
#endif

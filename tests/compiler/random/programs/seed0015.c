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
/* Outside HOST, int and long stand for the 16- and 32-bit aliases. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Record type for s0 and s1; arr holds four i16 values, which run folds into checksum after the
   four 32-bit members. */
struct S
{
  i32 m0;
  u32 m1;
  u32 m2;
  i32 m3;
  i16 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
}
u8 safe_div_uc(u8 a, u8 b)
{
  /* Unsigned division that returns a when b is 0. */
  return (b == 0) ? a : (u8)(a / b);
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
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shr_si(i16 a, u8 b)
{
  /* A negative a is complemented to a nonnegative value, shifted and complemented back, giving a
     sign-filling shift: a = -5, b = 1 gives ~(4 >> 1) = -3. */
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
i16 safe_neg_si(i16 a)
{
  /* 0 - a is formed on unsigned operands and the cast back gives the negation, e.g. a = 32767
     yields -32767. */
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
  /* Negates modulo 2^32: a = 1 gives 4294967295, a = 0 gives 0. */
  return (u32)((u32)0 - (u32)a);
}

/* g0 is only read in this file, so it stays 16384 throughout. */
u16 g0 = (u16)16384u;
i32 g1 = (i32)(-1690871916l);
i32 g2 = (i32)4l;
i16 g3 = (i16)32767;
u32 g4 = (u32)16384ul;
i8 g5 = (i8)60;
u16 g6 = (u16)1655u;
i8 g7 = (i8)1;
u8 g8 = (u8)255u;
u8 g9 = (u8)255u;
i32 a0[8] = {(i32)1048576l, (i32)2147483647l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)(-1009036549l), (i32)0l, (i32)(-2147483647l - 1l), (i32)(-1941071809l)};
i8 a1[8] = {(i8)127, (i8)112, (i8)61, (i8)(-99), (i8)1, (i8)(-128), (i8)48, (i8)2};
struct S s0 = {(i32)(-586639372l), (u32)3951611984ul, (u32)4294967295ul, (i32)1386366687l, {(i16)(-20082), (i16)(-1), (i16)128, (i16)1}};
struct S s1 = {(i32)(-78322005l), (u32)4253314253ul, (u32)2287929039ul, (i32)8388608l, {(i16)32767, (i16)(-32767 - 1), (i16)(-16607), (i16)32767}};
/* ps points at s1; q0 aliases s0.m1, q1 aliases g9 until f3 moves it to g8, and q2 aliases g2. */
struct S *ps = &s1;
u32 *q0 = &s0.m1;
u8 *q1 = &g9;
i32 *q2 = &g2;
u32 checksum;

i16 f0(u32 p0, u32 p1);
void f1(void);
u32 f2(u16 p0, u16 p1);
void f3(u32 p0, i8 p1, u32 p2);
void run(void);

/* f0 writes only its by-value parameters and locals, so it changes no global; it returns s0.arr[0]
   unless case 1 returns early. */
i16 f0(u32 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_sub_ul(s0.m1, (u32)i0);
  /* 3 & 3 is 3, so l1 takes ps->arr[3] converted to i8. */
  i8 l1 = (i8)ps->arr[(u8)((u16)3u) & 3];
  /* g0 << 1 is 32768, whose low 8 bits are 0; 0 == 16 is false, so with g0 fixed at 16384 the
     selector is 0 and case 0 runs. */
  switch ((u8)((u32)((i8)((u16)((u16)((u16)(g0)) << 1)) == (i8)16)) & 7)
  {
  case 0:
    /* safe_shl_ul masks *q1 with 31; while q1 points at g9 = 255 the shift is 31. */
    p1 |= (u32)((u32)((u32)((u32)(a1[2]) & (u32)(safe_shl_ul(p0, (*q1))))));
    p1++;
    break;
  case 1:
    if ((u32)((u16)((u16)((i16)(-(i16)(g7)))) == (u16)(safe_mul_uc(i1, g8))))
      return (i16)((i16)((i16)((u8)((u8)(safe_shl_ui((u16)a1[(u8)(s1.arr[0]) & 7], (u8)3u) ? g8 : (u8)(!((i8)(-128)))))) >> 5));
    break;
  case 3:
    /* (i8)-128 viewed as u8 is 128, and 128 & 7 = 0, so the default arm always runs. */
    switch ((u8)((i8)(-128)) & 7)
    {
    case 6:
      p0 = p0;
      break;
    case 7:
      p1 = (u32)((i8)127);
      break;
    default:
      /* (x % 63 + 1) keeps the divisor in 1..63, so it is never zero. */
      p1 /= (u32)((u8)((u8)((u32)((u32)(safe_sub_ui(g6, g0)) | (u32)((u32)1807697627ul)))) % 63 + 1);
      break;
    }
    break;
  case 5:
    p1 = (u32)((i16)26478 ? safe_mul_ul((u32)((i16)((i16)((u8)((u8)s0.m2)) >> 12)), (u32)ps->m0) : (u32)((i16)((u16)((u16)s0.m0) > (u16)((u8)a0[(u8)((u8)(l1)) & 7]))));
    break;
  case 7:
    p1 = ps->m2;
    l0--;
    break;
  default:
    p1++;
    break;
  }
  p1--;
  p0 = (u32)1677480864ul;
  /* The selector is the constant 1: case 1 shifts p1 left by 29 and falls through into case 4's
     break, and case 5 is not reached. */
  switch ((u8)((u16)1u) & 7)
  {
  case 1:
    p1 <<= 29;
  case 4:
    break;
  case 5:
    p0 ^= (u32)((u32)((u16)(safe_div_ui(g0, (u16)1u)) != (u16)(safe_shr_si((i16)(*q2), g8))));
    break;
  }
  /* None of the updates above reach the result; only s0.arr[0] matters. */
  return s0.arr[0];
}

/* Always decrements a1[0], rewrites g2 and s0.m1 (through q0) and sets ps->m0 from two calls to
   f0. */
void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u16)((u16)(g6) - (u16)((u8)0u)));
  /* The shift count is *q1 & 31, so l1 differs once f3 retargets q1 from g9 to g8. */
  u32 l1 = safe_shr_ul(ps->m2, (*q1));
  i16 l2 = (i16)32767;
  u16 la[4] = {(u16)22671u, (u16)51003u, (u16)2u, (u16)15138u};
  /* !1 is 0, so the decrement always hits a1[0]; 127 becomes 126 on the first call. */
  a1[(u8)((i16)(!((u8)1u))) & 7]--;
  switch ((u8)(safe_add_sl((i32)(g3 && s1.arr[(u8)((i8)((i32)((i32)((u16)s1.m0) | (i32)((i32)2l)))) & 3]), (i32)((i32)(g2) >= (i32)((i16)g4)))) & 7)
  {
  /* Cases 0 and 4 shift l1 then fall through into default, so a0 and s0.m3 are updated in every
     case. */
  case 0:
  case 4:
    l1 <<= 13;
  default:
    /* Both arms of the conditional give g6, so the index is g6 & 7; 1655 & 7 = 7, the last a0
       element. */
    a0[(u8)((u16)((u32)0ul ? g6 : g6)) & 7] |= (i32)(ps->m3);
    s0.m3 = (i32)l2;
    break;
  }
  /* The dividend is safe_shr_uc(0, 37) = 0, and 0 % b is 0 while b = 0 returns the dividend, so g2
     ends at 0 whichever divisor is chosen. */
  g2 = safe_mod_sl((i32)((i16)((i16)((u8)(safe_shr_uc((u8)0u, (u8)37u))) >> 14)), (i32)(safe_sub_si((i16)s0.m0, s0.arr[(u8)(safe_mod_si(l2, (i16)(-1))) & 3]) ? (*q2) : (i32)(s1.m1 || (u8)75u)));
  (*q0)++;
  /* f0 changes no global, so its two calls give the same results in either evaluation order;
     ps->m0 ends as 0 or 1. */
  ps->m0 = (i32)((i16)((i16)((i16)((u8)(f0(s1.m2, (u32)((u32)(a1[(u8)(safe_mul_sc(g7, a1[4])) & 7]) > (u32)(s0.m1))))) != (i16)(a1[(u8)(safe_mod_sl(s1.m3, (i32)g9)) & 7]))) <= (i16)((u8)((i32)((u8)(f0(s1.m2, (u32)((i32)(s1.m0) >= (i32)(g7))))) > (i32)((i32)((u32)ps->m0 && g6)))));
}

/* Neither f2 nor the f0 calls it makes write any global; its result rests on p1, which the loop
   below clears. */
u32 f2(u16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = ps->m1;
  i16 la[4] = {(i16)8192, (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-1603)};
  /* Whichever arm the outer test takes, p1 is masked by g6 or by safe_shr_ui(0, 0) = 0. */
  p1 &= (u16)((u16)((i16)((i16)s0.m0 || (u32)g5) ? (u16)((*q1) ? g6 : g6) : safe_shr_ui((u16)0u, i0)));
  la[2] = safe_mul_si(safe_mul_si(safe_shr_si(ps->arr[(u8)((i16)(-30669)) & 3], i1), (i16)((i8)i1 && s0.m1)), (i16)(f0(s1.m2, (u32)s0.arr[(u8)((u16)(!(g0))) & 3])));
  /* (i16)-32768 viewed as u8 is 0, so case 0 is always taken. */
  switch ((u8)((i16)(-32767 - 1)) & 7)
  {
  case 0:
    if (g0)
    {
      for (i0 = 0; i0 < 2; i0++)
      {
        /* The divisor (x % 63 + 1) is 1..63, so the %= never divides by zero. */
        la[(u8)((u16)(ps->m1 ? (u16)3u : (u16)s1.m1)) & 3] %= (i16)((u8)(safe_div_uc((u8)((u32)((u32)((u32)s0.arr[2]) - (u32)(a1[0]))), (*q1))) % 63 + 1);
      }
    }
    break;
  case 2:
    break;
  case 3:
    p0 = (u16)(f0(safe_shr_ul((u32)4294967295ul, (u8)2u), safe_shl_ul((u32)2048ul, (u8)la[(u8)((u32)((u32)s1.m2)) & 3])));
    p1--;
    break;
  case 5:
    l0 = (u32)g7;
    break;
  case 6:
    break;
  case 7:
    la[2] = (i16)((u32)((i8)((u16)((u16)((i16)((u16)s0.m1 || (i16)23921)) + (u16)((u16)(f0((u32)((u32)((u32)(s0.m1) - (u32)((u32)i1))), (u32)((u16)((u8)24u) == (u16)((u16)56499u)))))))) <= (u32)(safe_mod_ul((u32)(f0((u32)((u8)64u || (u8)2u), (u32)((u32)((u32)(g4) + (u32)(g3))))), (u32)((i32)g3))));
    for (i0 = 0; i0 < 1; i0++)
    {
      la[1] |= (i16)((i16)((u32)(safe_div_sl((i32)i1, s1.m3)) >= (u32)((u32)((u32)g9))));
      p1 = (u16)(f0((u32)((u32)((u32)((u32)(g4)) >> 12)), safe_add_ul((u32)67108864ul, (u32)0ul)));
    }
    break;
  }
  /* p0 is unsigned, so decrementing 0 wraps to 65535. */
  p0--;
  i0 = 4;
  /* Four passes shift p1 right by 20 bits in total, so the 16-bit p1 is 0 afterwards. */
  while (i0 != 0)
  {
    p1 >>= 5;
    l0 = s1.m2;
    i0--;
  }
  f0((u32)(g5 ? s0.m1 : l0), (u32)((u16)(~(u16)((u16)g6))));
  /* p1 is 0, so the dividend is 0 and safe_div_sl returns 0 for any divisor; masking with 255
     keeps 0, so f2 returns 0. */
  return (u32)((i32)((i32)((u8)255u) & (i32)(safe_div_sl((i32)((u16)((u16)((u16)(p1)) << 7)), (i32)(f0(ps->m1, (u32)((i32)((i32)((i32)p0) ^ (i32)(ps->m0)))))))));
}

/* Runs f1, retargets q1 from g9 to g8, calls f0, then runs f1 again, so the second f1 shifts l1 by
   g8's value instead of g9's. */
void f3(u32 p0, i8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g9 as u8 is at most 255, so shifting right by 9 gives 0. */
  i8 l0 = (i8)((i16)((i16)((u8)(g9)) >> 9));
  f1();
  q1 = &g8;
  l0 = (i8)(f0((u32)((u32)(s1.m2) >= (u32)((u8)i0)), (u32)2548230030ul));
  f1();
}

/* Calls f0, f1, f2 and f3 in that order, then branches on f0's result and on g6, and finally folds
   all globals into checksum. */
void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* With initial values both indices are 7, since s1.m2 = 2287929039 and g6 = 1655 both end in
     binary 111; a0[7] is added to itself, and 2 * -1941071809 wraps to 412823678. */
  i32 l0 = safe_add_sl(a0[(u8)((u32)((u32)((u32)((u32)(ps->m2)) >> 0))) & 7], a0[(u8)((i16)((u16)((u16)((u16)(g6)) >> 0))) & 7]);
  /* g4 & 7 is 0 and a1[0] is 127, so l1 starts as 0. */
  u16 l1 = (u16)(!(a1[(u8)(g4) & 7]));
  /* s1.arr[3] is 32767, so l2 starts as -32767. */
  i16 l2 = safe_neg_si(s1.arr[3]);
  u16 la[4] = {(u16)0u, (u16)0u, (u16)60469u, (u16)17347u};
  f0((u32)((u32)((u32)((u32)((u32)2ul)) >> 21)), safe_mul_ul((u32)0ul, s0.m1));
  f1();
  f2((u16)s0.m2, (u16)((u32)((u32)((u32)3322977981ul) & (u32)((u16)0u))));
  f3(ps->m2, (i8)((i16)(-(i16)(g7))), (u32)((u8)l1));
  /* f0's result, s0.arr[0] or an early value from its case 1, chooses the case through its low
     three bits. */
  switch ((u8)((i32)(f0((u32)((u32)(~(u32)(s1.m2))), safe_div_ul(s0.m1, s0.m1)))) & 7)
  {
  case 0:
    g9++;
    break;
  case 1:
  case 5:
    /* The divisor (*q1 % 63 + 1) is in 1..63. */
    g2 %= (i32)((u8)((*q1)) % 63 + 1);
    break;
  case 7:
    if ((u8)((*q0)))
    {
      g5 = (i8)((u32)((u16)((u16)((u16)((u16)33811u) + (u16)(l2))) ? safe_mul_ul((u32)g8, (u32)ps->m1) : safe_mul_ul((u32)1ul, s1.m1)) ? (i8)((i32)(f0(safe_shl_ul(s0.m2, (u8)ps->m2), (u32)((u32)2448233969ul ? (u32)4294967295ul : s0.m1))) ? (i8)(s1.arr[(u8)(a1[6]) & 3]) : safe_mod_sc(g7, (i8)(-128))) : (i8)(safe_sub_sc(a1[(u8)(safe_div_uc(i1, g9)) & 7], (i8)ps->m3) - (i8)((i32)(l2) > (i32)((i32)ps->arr[(u8)(safe_shl_sl((i32)ps->m1, g8)) & 3]))));
      g8 ^= (u8)((u8)((i16)((i16)((i16)((u16)(l2) > (u16)(g0))) & (i16)(i1))));
    }
    else
    {
      s1.m0 = (i32)(-2147483647l - 1l);
    }
    break;
  }
  /* If g6 + g6 is nonzero in u16 the s1.arr element decides; otherwise 245 | la[0] is nonzero, so
     the if branch is taken. */
  if ((i32)(safe_add_ui(g6, g6) ? (i32)(s1.arr[(u8)((u32)((u16)((u16)((i16)g9) | (u16)((u16)0u)))) & 3]) : (i32)((u16)((u16)((u8)245u) | (u16)(la[(u8)((i16)((i16)(-(i16)(i1)))) & 3])))))
  {
    l1 = (u16)(f2((u16)((i16)((i16)((i16)i0) & (i16)((i8)70))), (u16)((i32)(g9) < (i32)(l0))));
    g9++;
  }
  else
  {
    /* The constant 1 makes this test always true. */
    if ((u16)1u)
    {
      (*q0) = (u32)((i16)((i8)((i16)(-16411))) || (u8)33u);
      i0 = 3;
      /* Three passes; i0 is 0 when the loop ends. */
      while (i0 != 0)
      {
        g9 = safe_shr_uc((u8)((u32)((i32)((i32)((i32)1598170137l) & (i32)(g3))) ? (u8)((u32)(g4) >= (u32)(g3)) : (u8)11u), (u8)(f0((u32)i1, (u32)((i32)(~(i32)(l0))))));
        l2 = safe_add_si(safe_sub_si((i16)((u32)((u32)((u32)(s0.m1)) << 13)), (i16)(l0 || (u32)3ul)), (i16)((i16)((i16)((u8)((u8)(f0((u32)0ul, (u32)(f0((u32)((u32)(g7) <= (u32)(s0.m1)), (u32)((i32)(g8) >= (i32)(ps->m0)))))))) >> 8)));
        i0--;
      }
      (*q0) = safe_neg_ul((u32)((i32)((i16)((i16)((i16)((*q1)) & (i16)((i8)1)))) >= (i32)(s1.m3)));
    }
  }
  /* || yields 0 or 1, so s1.m1 becomes 0 or 1. */
  s1.m1 = (u32)(safe_mul_ul((u32)a1[1], (u32)((i32)ps->m1)) || (i16)(a1[0] || safe_mod_ui((u16)0u, (u16)g2)));
  ps->m2++;
  g9 = (u8)(!((i16)(f0(safe_sub_ul(g4, ps->m1), (u32)((u32)(~(u32)((u32)3ul)))))));
  g4 = (u32)4194304ul;
  /* l1 << 10 keeps its low 16 bits before widening to u32; l1 = 1 gives 1024. */
  ps->m1 = (u32)((u16)((u16)((u16)(l1)) << 10));
  /* Base-31 fold of the final state, wrapping modulo 2^32, in the fixed declaration order. */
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
/* REFERENCE builds print the checksum in decimal. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Other builds only run the program, leaving the result in checksum. */
void main(void)
{
  run();
}
#endif

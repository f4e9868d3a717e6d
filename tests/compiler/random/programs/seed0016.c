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

/* Record type for s0 and s1; the whole-struct assignment *ps = s1 in run's loop copies every
   member, arr included. */
struct S
{
  u8 m0;
  i32 m1;
  i32 m2;
  i32 m3;
  i32 arr[4];
};

i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* Shifts in u16 and keeps the low 8 bits; the count is masked to 0..7. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
i8 safe_shr_sc(i8 a, u8 b)
{
  /* A negative a is complemented, shifted and complemented back, a sign-filling shift: a = -3, b =
     1 gives ~(2 >> 1) = -2. */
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
  /* Same complement trick at 32 bits, so a = -1 stays -1 for any count. */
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

u16 g0 = (u16)128u;
i16 g1 = (i16)32767;
i16 g2 = (i16)(-32767 - 1);
i8 g3 = (i8)29;
u32 g4 = (u32)4294967295ul;
u8 g5 = (u8)1u;
u16 g6 = (u16)65535u;
i16 g7 = (i16)16524;
u32 g8 = (u32)0ul;
u16 g9 = (u16)65535u;
i16 a0[8] = {(i16)8192, (i16)(-32767 - 1), (i16)(-6876), (i16)18321, (i16)(-1), (i16)(-14138), (i16)32767, (i16)32767};
u32 a1[8] = {(u32)92033302ul, (u32)536870912ul, (u32)3571994276ul, (u32)0ul, (u32)1983823997ul, (u32)131072ul, (u32)2ul, (u32)4294967295ul};
struct S s0 = {(u8)1u, (i32)694381538l, (i32)(-2147483647l - 1l), (i32)(-882754054l), {(i32)2147483647l, (i32)(-2l), (i32)131072l, (i32)0l}};
struct S s1 = {(u8)21u, (i32)795827270l, (i32)(-855705403l), (i32)0l, {(i32)2147483647l, (i32)2040613474l, (i32)(-1395352554l), (i32)2l}};
/* ps starts on s1 and f2 sets it to s1 again; q0 aliases a1[0] until run moves it to a1[4], q1
   aliases g6 and q2 aliases a0[5]. */
struct S *ps = &s1;
u32 *q0 = &a1[0];
u16 *q1 = &g6;
i16 *q2 = &a0[5];
u32 checksum;

i16 f0(u8 p0, u8 p1);
i8 f1(i32 p0);
u8 f2(u32 p0, u8 p1, i16 p2);
i32 f3(u16 p0, i32 p1);
void f4(u32 p0);
u16 f5(u32 p0, i8 p1);
void run(void);

/* f0 writes no global, since every assignment targets p0, p1, l0 or l1, and its return expression
   always evaluates to 0. */
i16 f0(u8 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 is 1 when *q2 equals 4096, else 0; a0[5] starts at -14138. */
  u32 l0 = (u32)((*q2) == (i16)4096);
  /* The comparison yields 0 or 1, so l1 is a0[0] or a0[1]. */
  i16 l1 = (i16)a0[(u8)((u8)((i32)(s1.m0) >= (i32)(s0.arr[0]))) & 7];
  switch ((u8)((i8)((u32)((u32)((u32)((i32)(g1) >= (i32)((i32)g5))) ^ (u32)(safe_shl_si(l1, (u8)g5))))) & 7)
  {
  case 2:
    p1 = (u8)((u16)((u16)((u16)((u16)((u16)((u16)((u32)(a1[0]) <= (u32)((i8)(-1))))) << 10))) == (u16)((u8)((u32)((u32)((u32)((u32)((u32)(g8) ^ (u32)(g3)))) - (u32)(safe_sub_uc(i1, (u8)g2))))));
    l0 = (u32)((i16)s1.arr[2] && (i16)((u16)(-(u16)((u16)((u16)(~(u16)(g6)))))));
    break;
  case 4:
    break;
  case 6:
    l1 = g2;
    p1 = (u8)((i8)(safe_mod_sc((i8)32, (i8)s1.m3) && (i32)((*q0) == g8)));
    break;
  }
  /* Starting at 1, the do-while body runs once. */
  i0 = 1;
  do
  {
    /* l0 holds 0 or 1 from the code above, so shifting by 17 leaves 0. */
    l0 >>= 17;
    /* (u8)~0 is 255, so the first arm is used: ps->arr[1] (632590597 & 3 = 1) XORed with an a1
       element, whose low three bits choose the case. */
    switch ((u8)((i32)((u8)((u16)(~(u16)((u16)0u))) ? (i32)((u32)((u32)(ps->arr[(u8)((u32)632590597ul) & 3]) ^ (u32)((u32)a1[(u8)((u16)((u32)((u32)((u32)1566850395ul) & (u32)(g7)))) & 7]))) : (i32)((u8)64u <= (u8)g9))) & 7)
    {
    case 0:
      p0 &= (u8)(safe_shl_uc((u8)((u32)(g9) <= (u32)(l0)), (u8)((u16)((u16)((u16)((u16)s0.arr[(u8)((u16)((u16)((u16)(g6) | (u16)(g3)))) & 3])) << 10))));
      break;
    case 4:
      /* Case 4 has no break and falls through into case 5, which then overwrites p0. */
      l1 = (i16)((u16)((u16)((u16)((i32)((i32)(safe_add_sl((i32)(-1508166737l), (i32)(-2147483647l - 1l))) ^ (i32)((i8)((u32)((u32)((u32)((*q0))) >> 12)))))) ^ (u16)((u16)((i16)((i16)((u8)((u16)ps->m3)) | (i16)((i16)((u32)((u32)(g0) + (u32)(a1[2])))))))));
      if (safe_sub_sl((i32)134217728l, (i32)((i32)(s0.m3) == (i32)((i8)s1.m3))))
      {
        p0 &= (u8)(safe_shr_uc((u8)0u, (u8)(s0.arr[(u8)(safe_shr_sl(ps->m3, (u8)32u)) & 3] ? s1.m0 : (u8)45u)));
        p1 = (u8)((u8)((i32)s1.m2) ? (u8)s1.arr[(u8)((u8)((u32)((u32)((u32)((u32)0ul)) << 4))) & 3] : (u8)((u32)((u32)((u32)((u16)((u16)((u16)(g9)) >> 14))) * (u32)((i16)16384))));
      }
      else
      {
        p0--;
        p1 = (u8)0u;
      }
    /* i0 is still 1 inside the loop, so p1 is incremented; p0 becomes 0 because 60672 <= g3 is
       false for g3 = 29. */
    case 5:
      if (i0)
      {
        p1++;
      }
      p0 = (u8)((u16)((u16)60672u) <= (u16)(g3));
      break;
    /* Case 7 falls through into default. */
    case 7:
      l1 = g2;
      l0 = safe_shl_ul(safe_add_ul(g8, (u32)g3), (u8)((i16)((i16)((u8)((u8)(g4 ? p0 : (u8)135u))) << 5)));
    default:
      p1 = (u8)((i8)((i16)(~(i16)(i0))) ? (u8)((u32)(~(u32)((*q0)))) : safe_mod_uc(safe_mul_uc(s1.m0, p0), p0));
      break;
    }
    i0--;
  } while (i0 != 0);
  p1 = (u8)((u32)((u32)((u16)(safe_mod_si((i16)32767, g2))) + (u32)((u32)((i16)((i16)((i8)((u32)(-(u32)((*q0))))) + (i16)((i8)((u16)(-(u16)(g6)))))))));
  /* p1 ends as 64 or 65: the || gives 0 or 1, ORed with 64. */
  p1 = (u8)((u16)((u16)((u16)(safe_shr_uc(i1, i1) || p0)) | (u16)((u8)64u)));
  l1 = (i16)((u8)g0 + (u8)((i16)((i16)(g3) & (i16)(g7))));
  /* 65535 << 8 keeps 65280 in u16, whose low 8 bits are 0, so the inner test picks (i8)(0 & ...) =
     0 and 2 && 0 is 0: f0 returns 0. */
  return (i16)((u8)2u && (i8)((i8)((u16)((u16)((u16)((u16)65535u)) << 8)) ? (i8)((i32)(-2147483647l - 1l) >= (i32)(*q2)) : (i8)((i16)((i16)((i8)0) & (i16)(a0[(u8)((u32)3610909685ul) & 7])))));
}

/* f1 rewrites g6, g4, s1.m2 and *q1 and returns -g3 cut to i8. */
i8 f1(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* x % x is 0 for nonzero x and a zero divisor returns 0, so l0 is 0. */
  i16 l0 = safe_mod_si((i16)(*q2), (i16)(*q2));
  /* f0 returns 0, so l1 is 0. */
  i32 l1 = (i32)(f0((u8)((u32)4ul ? (u8)l0 : i0), safe_mul_uc(i1, s1.m0)));
  u8 *lp = &s0.m0;
  /* The subtrahend is 16, because 4294967295 >> 2 is nonzero and (u16)0 is false; safe_shr_ui
     masks its count with 15. */
  g6 = safe_sub_ui(safe_shr_ui((u16)((i16)(-(i16)(s0.m0))), (u8)((u16)((u16)(g6) - (u16)((i16)7942)))), (u16)((u32)((u32)((u32)((u32)((u32)4294967295ul)) >> 2)) ? (u16)((u16)0u ? g9 : (u16)16u) : (u16)(i1 ? g6 : (u16)ps->m3)));
  /* Runs once. */
  for (i0 = 0; i0 < 1; i0++)
  {
    /* ~(-128) is 127, so g4 becomes 127. */
    g4 = (u32)((i16)(~(i16)((i8)(-128))));
    /* Shifting by 21 keeps only the low 11 bits of the chosen value, moved to bits 21..31. */
    s1.m2 = (i32)((u32)((u32)((u32)((u32)((i32)((u16)((u16)((u16)(g0)) << 9)) ? (*q0) : safe_shl_ul((*q0), s1.m0)))) << 21));
  }
  (*q1) >>= 5;
  /* -(-1) is 1, which is true, so the result is -g3 cut to i8; with g3 = 29, f1 returns -29. */
  return (i8)((i16)(-(i16)((i8)((i8)((i16)(-(i16)((i8)(-1)))) ? g3 : (i8)((u32)((u16)3u) <= (u32)((u32)4294967295ul))))));
}

/* Either resets ps or changes g1, then calls f1 and f0 and returns the low byte of g9 or 18835. */
u8 f2(u32 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)((u32)((u32)((u32)0ul)) << 8));
  /* Shifting INT32_MIN left by 1..31 as u32 gives 0, so for those counts the test rests on ps->m0
     + a1[0]. */
  if ((i32)(safe_shl_sl((i32)(-2147483647l - 1l), (u8)ps->m1) || safe_add_ul((u32)ps->m0, a1[(u8)((u32)((u32)((u32)((u32)((u32)0ul)) << 5))) & 7])))
  {
    ps = &s1;
  }
  else
  {
    g1 ^= (i16)((i16)((u32)((i32)(~(i32)(s0.arr[(u8)((i8)(*q2)) & 3]))) ? (i16)((i8)g2 ? p2 : (i16)(-5473)) : (i16)((u32)((u32)((u8)255u) * (u32)((u32)0ul)))));
  }
  /* f1's result is discarded; it is called for its writes to g6, g4, s1.m2 and *q1. */
  f1(s1.m1);
  /* f0 returns 0, so the sum is just the second operand, g9 or 18835 chosen by the a1 element, cut
     to u8. */
  return (u8)(safe_add_ui((u16)(f0(ps->m0, (u8)(g3))), (u16)((u16)a1[(u8)((i32)(-1910692775l)) & 7] ? g9 : (u16)18835u)));
}

/* f0 returns 0 and changes no global, so f3 always returns -2. */
i32 f3(u16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)g2;
  i8 la[4] = {(i8)(-100), (i8)(-60), (i8)55, (i8)(-128)};
  p0 = (u16)(f0((u8)((*q2) ? (u8)236u : (u8)174u), safe_add_uc(g5, g5)));
  p0 = (u16)(f0((u8)((u16)g1 ? (u8)0u : i0), (u8)((i16)(-32767 - 1) || (i32)4l)));
  p0 = p0;
  return (i32)(-2l);
}

void f4(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 2 >> 1 is 1. */
  i32 l0 = (i32)((i16)((i16)((u8)((u8)2u)) >> 1));
  (*q2) &= (i16)((i16)((i16)(~(i16)((u8)((u32)((u32)((u32)(g4)) << 31))))));
  /* (i16)-14346 is nonzero, so the first arm runs: f3 returns -2, ~(u32)-2 is 1, and ps->m2
     becomes 1. */
  ps->m2 = (i32)((i16)(-14346) ? (i32)((u32)(~(u32)((u32)(f3((u16)((u8)8u), safe_shl_sl((i32)4l, s1.m0)))))) : (i32)((u32)((u16)((u16)((u16)((u16)16377u)) << 9)) ? safe_shl_sl(s1.m2, i0) : (i32)((i16)((i16)((u8)(i1)) << 4))));
  /* safe_shr_sc(g3, 0) is g3, so the index is g3 & 7; with g3 = 29 that is a1[5]. */
  a1[(u8)(safe_shr_sc(g3, i1)) & 7] = (u32)2965729116ul;
  /* (i16)-32768 is nonzero, so this block always runs; f0 returns 0, leaving l0 at 0. */
  if ((i16)(-32767 - 1))
  {
    l0 = (i32)(f0(safe_shr_uc((u8)0u, (u8)255u), (u8)(ps->arr[3] ? (u8)255u : (u8)s1.m1)));
  }
}

/* Reads globals and calls f0 but writes only locals; its result rests on g1, l2 and s0.m0. */
u16 f5(u32 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = p1;
  i8 l1 = (i8)(g9);
  u32 l2 = a1[4];
  /* Two passes; only the second (i0 = 1) recomputes l0 and l2, and l0 is decremented each pass. */
  for (i0 = 0; i0 < 2; i0++)
  {
    if ((u8)i0)
    {
      l0 = (i8)((u32)((u32)((u32)(g4)) >> 22));
      l2 = safe_sub_ul(safe_div_ul((u32)((u16)((u16)((u16)0u) - (u16)((i8)g6))), (u32)((u32)((u32)((u32)((u32)s1.m1)) >> 18))), (u32)((u16)((u16)((i16)(f0(safe_shr_uc(s1.m0, ps->m0), (u8)((i16)(~(i16)((i16)s1.arr[(u8)((u16)((u16)((u16)(s0.m0) * (u16)((u16)s0.m3)))) & 3])))))) | (u16)(safe_mul_ui(g0, (*q1))))));
    }
    l0--;
  }
  /* l2 is replaced by 0 or 1 here, the logical not of the quotient. */
  l2 = (u32)(!(safe_div_sl(safe_mod_sl(ps->arr[(u8)((i8)((u32)g9 * (u32)2ul)) & 3], s1.m1), (i32)((u16)((u16)((u16)6934u) ^ (u16)(g1))))));
  /* The first term is ~(g1 + l2) cut to u16; the second is 0 or 1 from the <= comparison. */
  return safe_add_ui((u16)((u32)(~(u32)((u32)((u32)((u32)(g1) + (u32)(l2)))))), (u16)((i16)((u8)((u32)((*q2)) < (u32)((u32)s0.m0))) <= (i16)((u8)((i16)((i16)((u8)221u) - (i16)(s0.m0))))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s0.m0 and g5 both start at 1, so l0 is 0. */
  u8 l0 = safe_sub_uc(s0.m0, g5);
  /* s1.m3 starts at 0, so l1 is 0. */
  i32 l1 = safe_mul_sl((i32)(-1041336658l), s1.m3);
  /* g4 starts nonzero, so l2 is 1; nothing reassigns it, so every pass of the do-while below takes
     the same branch. */
  i8 l2 = (i8)((i8)127 && g4);
  u16 *lp = &g6;
  u32 la[4] = {(u32)4294967295ul, (u32)3967067830ul, (u32)2247757569ul, (u32)0ul};
  /* f0 through f5 run in order, each seeing the globals left by the previous ones. */
  f0(safe_add_uc(i1, (u8)167u), (u8)((u32)(g8) < (u32)(g2)));
  f1((i32)((i16)(ps->m0) <= (i16)((i8)(-128))));
  f2((u32)(ps->m0 && (i32)1896186490l), (u8)((*lp) && ps->arr[(u8)(safe_sub_si((i16)(-32767 - 1), g1)) & 3]), g2);
  f3((u16)(s0.m0 ? (u16)17352u : (*lp)), safe_mul_sl(s0.m3, (i32)la[(u8)(safe_mul_ui((u16)28737u, g6)) & 3]));
  f4(safe_mod_ul(a1[6], (*q0)));
  f5(a1[2], (i8)(i1 || g6));
  /* f0 returns 0, so only whether *q0 is nonzero matters: 1 reaches default, 0 reaches case 0. */
  switch ((u8)((u8)((i32)((i32)((*q0))) != (i32)((u8)(f0(safe_mod_uc(i1, i0), (u8)((i16)(~(i16)((i8)127)))))))) & 7)
  {
  case 0:
    s0.m2 ^= (i32)(safe_add_sl(safe_mul_sl(s1.m3, (i32)2147483647l), (i32)((u16)((u16)(g0) - (u16)((u8)4u)))));
    /* 209 is nonzero, so the else arm is never taken. */
    if ((u8)209u)
    {
      g3++;
      /* An i8 shifted right by 4 lies in -8..7 and never equals 29666 as u16, so ps->m2 becomes 1. */
      ps->m2 = (i32)((i32)((u16)((u16)29666u) != (u16)(safe_shr_sc(g3, (u8)4u))));
    }
    else
    {
      g3 |= (i8)((i8)((u16)((u16)((u16)(safe_mul_ui((u16)0u, (u16)s1.arr[(u8)((i8)((i16)((i16)((u8)((u8)255u)) << 0))) & 3]))) >> 3)));
      f2(la[(u8)(safe_div_sl(s1.m1, ps->m3)) & 3], safe_shr_uc(s1.m0, (u8)16u), safe_shr_si((i16)g4, s0.m0));
    }
    break;
  case 7:
    g5++;
    break;
  default:
    (*q2) %= (i16)((u8)(safe_mod_uc((u8)((u16)((u16)((u16)((u16)1u)) << 0)), (u8)((i16)((i16)((u8)((u8)255u)) >> 1)))) % 63 + 1);
    /* From here q0 aliases a1[4] instead of a1[0]. */
    q0 = &a1[4];
    break;
  }
  i0 = 4;
  /* Four passes: i0 counts down from 4 and the body runs before each test. */
  do
  {
    if (l2)
    {
      /* q1 and lp both point at g6 and l2 is 1, so the value ORed in is g6 itself; when g6 is 0,
         127 * 0 gives 0. */
      a0[(u8)(safe_mul_ul(a1[6], (u32)g4)) & 7] |= (i16)((i16)((u16)((u16)((i8)((*q1) ? l2 : (i8)127)) * (u16)((*lp)))));
    }
    else
    {
      (*q2) = safe_sub_si((i16)((u8)((u32)((u32)((u32)((u32)a1[(u8)(safe_mod_uc((u8)(*q1), (u8)(*lp))) & 7])) >> 7)) && g5), safe_shr_si(g2, (u8)((u16)30230u)));
      /* (x % 63 + 1) keeps the divisor in 1..63. */
      s0.arr[(u8)((u8)((u32)((u32)((u32)((*q0))) << 6))) & 3] /= (i32)((u8)(safe_mod_uc((u8)((u32)((u16)0u) > (u32)(g4)), (u8)((u32)((u32)(g9) & (u32)(la[(u8)((u8)((i16)((i16)(g3) | (i16)(a0[6])))) & 3]))))) % 63 + 1);
      ps->arr[(u8)(safe_div_ul(la[0], (u32)g6)) & 3] = safe_div_sl((i32)((u32)((u32)((i32)((u32)(~(u32)((u32)935996921ul)))) - (u32)((u32)(!((u16)3u))))), safe_mul_sl(safe_shr_sl(s0.m2, s0.m0), safe_mul_sl(s1.m2, (i32)524288l)));
    }
    *ps = s1;
    i0--;
  } while (i0 != 0);
  /* The comparison produces 0 or 1, so ps->m2 ends as 0 or 1. */
  ps->m2 = (i32)((i16)(safe_shl_uc((u8)(a0[1] && (u32)la[2]), (u8)(f5((u32)((i16)((i16)((i8)127) | (i16)((i8)16))), (i8)((i16)((i16)l2) != (i16)((i8)1)))))) >= (i16)((u8)((i16)((u32)((u32)(g7) ^ (u32)(g4))) ? (u8)((u16)((u16)((u16)((u16)35747u)) >> 12)) : (u8)(!(s1.m0)))));
  a0[7] = (i16)((i32)((u32)(safe_shl_ui(g6, l0)) != (u32)((u32)((i16)((i16)((u8)(*q1)) | (i16)((i16)(-5113)))))) ? (i16)((u32)((i32)602123799l ? (*q0) : (u32)ps->arr[(u8)((u16)((u16)((u16)(g3) | (u16)((u16)44454u)))) & 3]) && safe_mul_sc((i8)(-21), (i8)127)) : (i16)(f5((u32)(f0(safe_add_uc((u8)0u, (u8)0u), safe_sub_uc(s0.m0, s0.m0))), (i8)((u32)(g8) >= (u32)((i8)2)))));
  lp = &g0;
  l1 = (i32)((i32)((i32)(safe_shr_sl((i32)(f5(safe_div_ul((u32)s1.m3, (u32)310229565ul), safe_shl_sc(l2, g5))), l0)) | (i32)((u8)((u32)((u32)((u32)g7)) != (u32)((u32)(ps->m0 ? (*q0) : (u32)i1))))));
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

/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* With HOST defined the aliases take exact widths from stdint.h. The other branch maps i16 to int
   and i32 to long, which gives the same widths only where int is 16 bits, so both builds fold the
   same checksum. */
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

struct S
{
  i16 m0;
  u8 m1;
  u32 m2;
  u16 arr[4];
};

/* Adding in u16 keeps the arithmetic unsigned, so it wraps instead of overflowing. The cast back
   to i8 keeps the low byte on two's-complement targets, e.g. 100 + 100 = 200 becomes -56. */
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
/* A zero divisor returns the dividend unchanged, e.g. 7 / 0 gives 7. The operands promote to int
   first, so -128 / -1 computes 128 and only the cast narrows it. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* Right-shifting a negative value is implementation-defined, so a negative a is complemented,
   shifted as a non-negative value and complemented back. For a = -8, b = 1: ~a = 7, 7 >> 1 = 3, ~3
   = -4. The count is masked to 0..7. */
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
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
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
/* Only a zero divisor and the minimum divided by -1 are screened, and both return a. The minimum
   is written as -2147483647l - 1l because 2147483648 does not fit a 32-bit long. */
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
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
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

i8 g0 = (i8)64;
u16 g1 = (u16)32u;
i32 g2 = (i32)536870912l;
u16 g3 = (u16)0u;
i32 g4 = (i32)2147483647l;
u8 g5 = (u8)92u;
i32 g6 = (i32)(-1650085261l);
u16 a0[8] = {(u16)8u, (u16)2u, (u16)0u, (u16)1u, (u16)0u, (u16)65535u, (u16)65535u, (u16)1u};
u8 a1[8] = {(u8)0u, (u8)208u, (u8)54u, (u8)51u, (u8)90u, (u8)153u, (u8)16u, (u8)6u};
struct S s0 = {(i16)3697, (u8)4u, (u32)3151455145ul, {(u16)0u, (u16)15180u, (u16)64u, (u16)0u}};
struct S s1 = {(i16)(-32767 - 1), (u8)0u, (u32)4096ul, {(u16)0u, (u16)3u, (u16)50602u, (u16)8u}};
/* ps starts at s0, f2 points it at s1, and run points it back at s0 before the second f5 call.
   Each write through ps lands in whichever instance is current at that moment. */
struct S *ps = &s0;
/* q0 is retargeted to s0.m1 in f3's else branch and back to g5 at the start of f5. q1 and q2 keep
   pointing at g6 and g0. */
u8 *q0 = &g5;
i32 *q1 = &g6;
i8 *q2 = &g0;
u32 checksum;

void f0(u32 p0, i8 p1, i32 p2);
i32 f1(void);
u32 f2(void);
void f3(u32 p0, i16 p1);
u8 f4(i32 p0);
u32 f5(u8 p0, i8 p1, i8 p2);
void run(void);

void f0(u32 p0, i8 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u8)32u);
  u16 l1 = (u16)((i32)g3 || (i32)g4);
  u8 *lp = &s0.m1;
  /* g0 is incremented before the mask below, so safe_sub_sc sees the new value; on run's call it
     goes from 64 to 65. */
  g0++;
  (*q1) &= (i32)((i32)((u8)(p1 && (i8)16) && safe_sub_sc(g0, (i8)(-20))));
  /* (u8)8192 is 0, so safe_shr_uc returns 42 unchanged. With *q0 still at g5 = 92 on run's call,
     s0.m1 becomes 92 * 42 = 3864, whose low byte is 24. */
  s0.m1 = safe_mul_uc((u8)(*q0), safe_shr_uc((u8)42u, (u8)((i16)8192)));
}

i32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)24878u;
  u32 l1 = s0.m2;
  u8 l2 = (u8)((i16)(~(i16)(g0)));
  static u8 st = (u8)0u;
  ps->arr[2] ^= (u16)(g3);
  s0.m1 = (u8)((u32)((u32)(safe_add_si(safe_sub_si((i16)(-32767 - 1), ps->m0), safe_sub_si((i16)32767, s1.m0))) + (u32)(safe_sub_ul(safe_add_ul((u32)s0.m2, s1.m2), (u32)((i16)s0.m1 || (i8)a0[(u8)((i16)((u32)(~(u32)(s1.m2)))) & 7])))));
  /* Both arms of the count are 255, which masks to a shift of 7. A nonzero shifted sum returns *q1
     divided by l1, the value s0.m2 had on entry; otherwise g4 is returned. */
  return (i32)(safe_shr_sc(safe_add_sc(g0, (i8)g1), (u8)((u16)39572u ? (u8)255u : (u8)255u)) ? safe_div_sl((*q1), (i32)l1) : g4);
}

u32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)14119;
  u32 l1 = (u32)(i1 ? s1.m2 : s1.m2);
  static i8 st = (i8)105;
  u16 *lp = &a0[4];
  (*q2) &= (i8)((i8)(ps->m2 ? g0 : (i8)(*q2)));
  /* The % 63 + 1 form keeps the divisor in 1..63, so it is never zero. Here it is 4 % 63 + 1 = 5,
     which takes s0.m0 from 3697 to 739 on run's call. */
  s0.m0 /= (i16)((u8)((u8)4u) % 63 + 1);
  (*q0) = (u8)((u32)(ps->m2) < (u32)(l0));
  ps = &s1;
  /* On run's call s1.m2 is still 4096: (i8) of it is 0, the OR gives 4096, its low byte is 0, and
     the negation returns 0. */
  return (u32)((i32)((i16)(-(i16)((u8)((u16)((u16)((u16)4096u) | (u16)((i8)l1)))))));
}

void f3(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i32)((*q2)) > (i32)((i32)s1.m0));
  u16 *lp = &g1;
  f1();
  /* (p0 && X) || p0 is true exactly when p0 is nonzero. The && still short-circuits, so the
     ps->arr read happens only for a nonzero p0, at the 0-or-1 comparison masked to 0..3. */
  if ((i16)(p0 && (u8)((i8)ps->arr[(u8)((i32)((i32)((*q2)) == (i32)(g4))) & 3] || p0)))
  {
    l0 >>= 3;
    s1.m0 = (i16)((i32)(~(i32)(safe_shr_sl(safe_mul_sl((i32)2147483647l, g4), (u8)((u32)((u32)((i32)g6) & (u32)(ps->m2)))))));
    ps->arr[(u8)((i16)(-32767 - 1)) & 3]++;
  }
  else
  {
    q0 = &s0.m1;
    s1.m1 = (u8)((i32)(g2) < (i32)(safe_shr_sc((i8)((u32)((u32)(s1.m2) & (u32)((i8)s0.m0))), (u8)0u)));
    ps->m1 = (u8)((u32)((u32)((u32)((i16)(~(i16)((u8)((i16)((i16)((u8)(a1[2])) >> 4)))))) | (u32)((i32)((u16)((u16)(safe_shr_ui((u16)ps->m2, s1.m1)) & (u16)(g3))))));
  }
  lp = &s1.arr[(u8)((u16)((u32)((u32)(p0) + (u32)(a0[4])))) & 3];
}

/* i0 is never changed, so f4 returns 0 on every call and a caller testing its result never sees
   true. */
u8 f4(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)((u16)((u16)(s1.arr[2])) << 11));
  i8 l1 = (i8)((i16)((i16)((u8)(i0)) >> 1));
  l1 ^= (i8)((i8)((i16)((i16)((u8)(safe_sub_uc((u8)16u, (u8)ps->m1))) << 3)));
  l1++;
  l1 = safe_shr_sc(safe_mul_sc((i8)((i8)ps->m1), safe_sub_sc((i8)127, (i8)l0)), i0);
  l0 = l0;
  l0 = g3;
  l1 = safe_mod_sc((i8)((u32)(safe_neg_ul(s0.m2)) != (u32)(ps->m0)), (*q2));
  return i0;
}

u32 f5(u8 p0, i8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 0 modulo anything is 0, and a zero divisor returns that 0, so l0 is always 0. The later
     safe_mod_ui(..., l0) therefore returns its first operand. */
  u16 l0 = safe_mod_ui((u16)0u, (u16)g0);
  i32 la[4] = {(i32)268435456l, (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)2l};
  q0 = &g5;
  i0 = 1;
  while (i0 != 0)
  {
    /* a1[5] is 153 and written nowhere, so the count is 1 and 1 >> 1 = 0. Dividing 0 by 0 or 1
       stays 0, so no case matches and case 6 does not run in this loop. */
    switch ((u8)(safe_div_uc(safe_shr_uc(i0, a1[5]), (u8)(s1.arr[1] && s0.m2))) & 7)
    {
    case 6:
      p2 /= (i8)((u8)((u8)((i16)((u8)0u ? s0.m0 : ps->m0) ? (u8)((i8)(-128) ? (u8)255u : (u8)79u) : (u8)(s1.m2 || (i16)20357))) % 63 + 1);
      p2 = (i8)(f1());
      break;
    }
    (*q1) = (i32)((i16)(-(i16)((u8)18u)));
    i0--;
  }
  for (i0 = 0; i0 < 2; i0++)
  {
    /* The comparison is 0 or 1, and shifted left 20 it is 0 or 1048576. The low byte of either is
       0 on two's-complement targets, so the switch selects no case. */
    switch ((u8)((i8)((u32)((u32)((u32)((u32)((u16)(g5) < (u16)(g3)))) << 20))) & 7)
    {
    case 2:
      a1[(u8)((u16)0u) & 7]--;
      g3--;
      break;
    case 3:
      break;
    case 4:
      break;
    case 6:
      s1.m2 ^= (u32)((u32)(safe_mod_sl(g2, la[(u8)((i32)((i16)((i16)(g5) ^ (i16)(p2)))) & 3])));
      (*q0) = safe_shl_uc(safe_mul_uc(safe_sub_uc(i1, a1[(u8)(safe_mod_ui((u16)s1.m2, l0)) & 7]), safe_sub_uc(i0, (u8)255u)), (u8)(safe_div_uc((u8)i1, (u8)196u) + (u8)(la[(u8)((i8)((u16)p1 ? (i8)(-128) : (i8)(-2))) & 3])));
      break;
    }
    (*q1) = g2;
    i1 = 4;
    while (i1 != 0)
    {
      if ((i16)(f4(safe_shr_sl(g2, (u8)s0.m1))))
        break;
      /* If *q0 is nonzero the divisor is 1 and the remainder 0. If *q0 is 0 the result is 0
         whether the divisor is 0 or 1, so case 0 runs on every pass. */
      switch ((u8)(safe_mod_uc((*q0), (u8)((*q0) || p1))) & 7)
      {
      case 0:
        g4 = safe_shr_sl(g2, safe_shr_uc((u8)p2, (u8)(ps->m0)));
        s0.m2 = (u32)((i16)((i16)((i8)2) - (i16)((u8)((i16)((i16)(safe_add_sc(g0, (i8)(-112))) ^ (i16)(ps->m0))))));
        break;
      case 1:
        s0.m1 >>= 3;
        break;
      case 2:
        break;
      }
      i1--;
    }
  }
  return safe_sub_ul((u32)(safe_add_ui(a0[(u8)((i8)(f4((i32)(s0.arr[2] ? la[2] : (i32)2147483647l)))) & 7], a0[(u8)((u32)((u32)((u32)((i32)ps->m0) | (u32)((u32)p2)))) & 7]) ? safe_neg_ul(s1.m2) : (u32)((u32)(-(u32)(s1.m2)))), safe_sub_ul(safe_shr_ul((u32)(*q2), (u8)0u), (u32)((u16)(-(u16)((u16)a0[(u8)((u32)((u16)s0.m2 || s1.m2)) & 7])))));
}

/* The calls run in a fixed order because each reads globals, ps or q0 left by earlier ones, so
   reordering them changes the checksum. */
void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i16)((i16)((*q2)) + (i16)((*q2))));
  i8 l1 = (i8)((u32)4194304ul);
  i16 l2 = safe_sub_si((i16)g1, s1.m0);
  static i16 st = (i16)16384;
  u32 la[4] = {(u32)0ul, (u32)0ul, (u32)536870912ul, (u32)1852598843ul};
  f0((u32)(g4 ? (u32)la[(u8)(g3) & 3] : s1.m2), (i8)s0.m1, safe_div_sl((i32)2147483647l, (*q1)));
  f1();
  f2();
  f3((u32)((u16)(-(u16)(ps->arr[(u8)(safe_add_si((i16)g1, s0.m0)) & 3]))), (i16)((u16)((u8)i1) > (u16)((u16)g5)));
  f4((i32)((i16)((i16)l2) != (i16)((u8)64u)));
  f5(s1.m1, (i8)(l2), safe_div_sc((i8)1, (*q2)));
  /* (i16)-(i16)0 is 0, so the second arm is taken. 24966 || ... is 1 and skips the a0 read, and 1
     >> 8 stores 0 into s1.m1, since ps still selects s1. */
  ps->m1 = (u8)((u16)((u16)((u16)((u16)((u16)((i16)(-(i16)((u8)0u))) ? (u16)((i16)s1.arr[2]) : (u16)((u16)24966u || a0[(u8)((u8)((u32)3ul && la[2])) & 7])))) >> 8));
  ps = &s0;
  g0++;
  g4 = (*q1);
  l0--;
  l2 |= (i16)(s1.m0);
  f5((u8)((u16)((u8)0u) >= (u16)(s1.arr[0])), (i8)(l1 || g0), (i8)((u8)(*q1)));
  g5 = (u8)((u32)((u32)((u32)((u32)((u16)((u16)((u16)((u16)((u16)43561u) <= (u16)(ps->arr[(u8)((u8)32u) & 3]))) & (u16)((u16)(f4(safe_sub_sl((i32)s0.m1, (i32)67108864l)))))))) >> 16));
  /* Each step multiplies by 31 and adds the next value modulo 2^32, in this order. A negative
     value wraps, e.g. -1 adds 4294967295. */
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
void main(void)
{
  run();
}
#endif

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
/* Without HOST the widths come from plain C types, which gives a 16-bit i16 and u16 and a 32-bit
   long. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

struct S
{
  u32 m0;
  u8 m1;
  i8 m2;
  i32 m3;
  i8 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
/* A zero divisor returns a. i8 promotes to int, so -128 % -1 is computed in int and gives 0. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
}
/* A zero divisor returns a, so 118 / 0 gives 118. */
u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
i16 safe_shr_si(i16 a, u8 b)
{
  /* Shifting the non-negative complement and complementing back gives a shift that rounds down for
     a negative a, so -1 by any count stays -1. */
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
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
/* 0 - a in u16 wraps, so safe_neg_ui(1) is 65535. */
u16 safe_neg_ui(u16 a)
{
  return (u16)((u16)0 - (u16)a);
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
/* Negating through u32 wraps, so -2147483648 maps to itself. */
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
}
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}

u16 g0 = (u16)11460u;
i32 g1 = (i32)(-2147483647l - 1l);
u8 g2 = (u8)0u;
i8 g3 = (i8)(-4);
i8 g4 = (i8)127;
u16 g5 = (u16)1u;
u8 g6 = (u8)16u;
u8 g7 = (u8)200u;
i8 a0[8] = {(i8)(-128), (i8)2, (i8)83, (i8)64, (i8)7, (i8)(-77), (i8)(-1), (i8)(-121)};
u8 a1[8] = {(u8)2u, (u8)8u, (u8)209u, (u8)16u, (u8)255u, (u8)192u, (u8)242u, (u8)40u};
struct S s0 = {(u32)4294967295ul, (u8)67u, (i8)127, (i32)2l, {(i8)124, (i8)127, (i8)(-128), (i8)(-43)}};
struct S s1 = {(u32)0ul, (u8)255u, (i8)(-128), (i32)(-2147483647l - 1l), {(i8)1, (i8)48, (i8)127, (i8)64}};
/* ps starts at s0, and f0 only sets it back to s0, so ps-> always means s0, and *ps = s1 copies s1
   over s0. */
struct S *ps = &s0;
/* q0 starts at g3 and f1 repoints it at s1.m2. run calls f1 early, so the later (*q0) reads in f3
   and run see s1.m2. */
i8 *q0 = &g3;
u32 *q2 = &s1.m0;
u32 checksum;

u8 f0(i16 p0);
i8 f1(i8 p0, i16 p1, i8 p2);
u8 f2(u8 p0, i8 p1);
void f3(void);
i32 f4(void);
void run(void);

u8 f0(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = s0.m0;
  /* With g2 at 0 the modulo returns 255, which picks a0[7]. For g6 = 16, g6 & 15 is 0, so l1 is
     (u16)-121 = 65415. */
  u16 l1 = safe_shr_ui((u16)a0[(u8)(safe_mod_uc((u8)255u, g2)) & 7], (u8)g6);
  i32 l2 = (i32)268435456l;
  static i32 st = (i32)0l;
  i32 *lp = &s0.m3;
  ps = &s0;
  /* The comparison is 0 or 1, and shifting either right by 28 gives 0, so s0.m0 becomes 0. */
  s0.m0 = (u32)((u32)((u32)((u32)((u32)((i32)(safe_sub_sl(s1.m3, (i32)(-1l))) < (i32)((i8)((*q0) ? (i8)st : (i8)(*q2)))))) >> 28));
  g4++;
  /* 65535 >> 3 = 8191, while the right side is masked with 127 and lies in 0..127. They always
     differ, so s0.m0 drops by 1, from 0 to 4294967295. */
  ps->m0 -= (u32)((u32)((u16)((u16)((u16)((u16)((u16)((u16)65535u)) >> 3))) != (u16)((i16)((u16)((u16)((i8)127) & (u16)((u16)(*lp)))))));
  /* 46 & 15 = 14, and any g0 below 16384, such as its starting 11460, shifts to 0, so the block is
     skipped. */
  if ((i8)((u16)((u16)(safe_shr_ui(g0, (u8)46u)) & (u16)(safe_div_uc((u8)g7, s1.m1)))))
  {
    s0.m0 = (u32)((i16)((i16)((u8)((i32)((i32)((u16)24432u) & (i32)((i32)((i16)((i16)(p0) & (i16)((i16)l1))))))) + (i16)((u8)((i32)((i32)(-1464093569l)) == (i32)((i32)0l)))));
  }
  (*lp) %= (i32)((u8)((u8)g5) % 63 + 1);
  /* Multiplying by 0 makes f0 return 0 in every case. */
  return safe_mul_uc((u8)0u, (u8)((i16)((u16)((u16)((u16)(g5)) >> 13))));
}

i8 f1(i8 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = s1.m0;
  i32 l1 = (i32)((*q0));
  u8 *lp = &g7;
  /* Both f0 calls return 0, so p2 and l1 end as 0. */
  p2 = (i8)(f0(safe_shl_si(p1, a1[3])));
  l1 = (i32)(f0((i16)((i16)((i16)(ps->m1) - (i16)(g7)))));
  /* From here on, q0 names s1.m2 instead of g3, both for this return and for every later (*q0). */
  q0 = &s1.m2;
  return (*q0);
}

u8 f2(u8 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i32)(~(i32)(s1.m3)));
  /* The product with 0 is 0, so the divisor is 1 and ps->m1 is unchanged. */
  ps->m1 /= (u8)((u8)(safe_mul_uc((u8)0u, (u8)((i16)g6 ? g2 : g7))) % 63 + 1);
  /* The mask is 1 only when -m3, wrapped, equals 8. So arr[0] keeps just its low bit, or becomes
     0. */
  ps->arr[0] &= (i8)((i8)((i32)((u8)8u) == (i32)(safe_neg_sl(ps->m3))));
  /* 4294967295 >> 14 = 262143, whose low byte is 255, so f2 returns 255 every time. */
  return (u8)((u32)((u32)((u32)((u32)4294967295ul)) >> 14));
}

void f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(g7 ? (u32)g6 : (u32)2756154267ul);
  u16 la[4] = {(u16)65535u, (u16)65535u, (u16)0u, (u16)0u};
  f0((i16)i1);
  /* 156 | g5 is nonzero, so s0.m0 flips its lowest bit exactly when the byte q0 names is nonzero. */
  s0.m0 ^= (u32)((u32)((*q0) && (i16)((u16)((u16)((u8)156u) | (u16)(g5)))));
  g1 = (i32)512l;
  /* 4 + 0 = 4, so a0[4] drops by ps->m2 + s0.m2 % s1.m2, where ps is s0. */
  a0[(u8)((u32)((u32)((u32)((i8)4) + (u32)((u32)0ul)))) & 7] -= (i8)(safe_add_sc(ps->m2, safe_mod_sc(s0.m2, s1.m2)));
  /* A u8 shifted right by 14 is 0, so the selector is 0 and case 0 ends the switch. */
  switch ((u8)((i32)((i16)((i16)((u8)((u8)(g4 ? g7 : (u8)l0))) >> 14))) & 7)
  {
  case 0:
    break;
  case 2:
    break;
  default:
    if ((u16)(safe_mul_sl((i32)i1, (i32)a0[7])))
    {
      l0 = (u32)(f0((i16)((u32)0ul ? (i16)(-25302) : (i16)(-21609))));
    }
    else
    {
      s0.m3 = (i32)(ps->m0 ^ (u32)((u16)((u16)((u16)((u16)((u16)((u16)((u16)0u)) >> 8))) + (u16)(safe_mod_sc((i8)(-128), a0[6])))));
      g3--;
    }
    s0.m3 = (i32)(safe_mod_uc(safe_shr_uc(g2, i0), ps->m1));
    break;
  }
  /* With g0 = 11460, g0 & 3 is 0 and la[0] = 65535, so 4096 * 65535 wraps to -4096, which is
     nonzero. 234 >> (s1.m1 & 7) is 1 for s1.m1 = 255, so g3 becomes 1. */
  g3 = (i8)(safe_mul_si((i16)4096, (i16)la[(u8)(safe_shl_ui(g0, (u8)0u)) & 3]) && (u16)((i16)((i16)((u8)(safe_shr_uc((u8)234u, s1.m1))) << 0)));
}

i32 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)s1.m1;
  u16 l1 = (u16)((u16)2771u || s1.m3);
  /* Each pass feeds the previous l0 into its own ternary, four passes in all. */
  for (i0 = 0; i0 < 4; i0++)
  {
    l0 = (u8)((u32)((u32)((u32)(!((i16)((i32)l0 ? (i16)s1.arr[(u8)((i16)ps->m2) & 3] : (i16)32767)))) | (u32)((i16)((u32)((u32)((u32)(safe_shl_ul((u32)3620424221ul, g2))) >> 10)))));
  }
  l0 = g2;
  /* With g5 = 1, safe_neg_ui gives 65535, and 29967 * 65535 wraps to 35569, so l1 = 1 + 35569 =
     35570. */
  l1 += (u16)(safe_mul_ui(safe_div_ui((u16)29967u, (u16)1u), safe_neg_ui(g5)));
  /* Only bit 0 of l1 survives, moved to bit 15. 35570 is even, so l1 becomes 0. */
  l1 <<= 15;
  l0--;
  /* The left side is 0 or 1, while -(u16)127 cut to signed char is -127, so f4 returns 1 in every
     case. */
  return (i32)((i8)((u16)(l1) >= (u16)(g2)) > (i8)((u16)(-(u16)((u16)((i8)127)))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)s0.m3);
  f0(safe_shr_si((i16)g2, s1.m1));
  /* -1592 is nonzero, so p0 is 1. 11460 >> 12 gives p1 = 2, and a byte shifted right by 9 gives p2
     = 0. */
  f1((i8)((i16)(-1592) || (i16)s0.m2), (i16)((u16)((u16)((u16)(g0)) >> 12)), (i8)((i16)((i16)((u8)(g6)) >> 9)));
  f2((u8)4u, (i8)((i16)((i16)((u8)((u8)(*q2))) >> 11)));
  f3();
  f4();
  f4();
  /* q0 names s1.m2 by now. g0 ends as 0 or 1 from the == test. */
  g0 = (u16)((i32)((i32)((i16)((i16)(safe_div_uc((u8)118u, (u8)(*q0))) | (i16)((u8)(g5 < (u16)4096u))))) == (i32)((i32)((i16)((i16)(safe_add_sc((i8)(-116), g3)) * (i16)((u8)(*q0))))));
  /* The divisor lies in 1..63 because of the % 63 + 1 form, so it is never zero. */
  s0.m2 /= (i8)((u8)((u8)((u32)((u32)((u32)(ps->m0)) << 5))) % 63 + 1);
  l0 = (i8)(f4());
  s1.m2 ^= (i8)(g3);
  g4 = s1.m2;
  /* f4 always returns 1, so this tests whether the complemented low byte of s0.m1, as signed char,
     exceeds 1. */
  if ((i8)((i16)((i8)((i16)(~(i16)((i8)s0.m1)))) > (i16)((i16)(f4()))))
  {
    /* 65535 & 7 is 7, so only case 7 can run, and it increments a1[5]. */
    switch ((u8)((u16)65535u) & 7)
    {
    case 0:
      l0 = (i8)(f4());
      if ((u32)(f4()))
      {
        f4();
      }
      else
      {
        g1 ^= (i32)((i32)((i32)((i32)((u8)((u32)((u32)((*q2)) - (u32)(g5)))) | (i32)((i32)((i16)((i16)((u8)(ps->m1)) >> 12))))));
      }
      break;
    case 2:
      break;
    case 4:
      break;
    case 5:
      s1.arr[2] *= (i8)((i8)((i16)((i8)((u16)(-(u16)((u16)4u)))) > (i16)(safe_shl_si((i16)(-1), g7))));
      s1.m3 = (i32)((u16)((u16)((u16)(safe_add_ui((u16)(a1[4] ? (u16)i0 : g0), (u16)((i16)g6 ? (u16)0u : g5)))) << 0));
      break;
    case 7:
      a1[5]++;
      break;
    }
  }
  /* g7 is 200, so g7 & 3 = 0, and s0.arr[0] gains 0 or 1 on each pass. *ps = s1 then overwrites
     s0, so after the loop s0 is a copy of s1 except for m3. */
  for (i0 = 0; i0 < 4; i0++)
  {
    s0.arr[(u8)(g7) & 3] += (i8)((i8)((i32)(safe_sub_sl((i32)(-1608098730l), s0.m3)) < (i32)(g5)));
    *ps = s1;
    /* The first operand is 59 or 0, depending on whether s1.m0 is nonzero, ORed with a 0-or-1 test
       of s1.arr[1] < 0. g4 is then subtracted. */
    s0.m3 = safe_sub_sl((i32)((i16)((i16)((u8)(s1.m0 ? (u8)59u : (u8)i1)) | (i16)((u8)((i16)(s1.arr[1]) < (i16)((i16)i1))))), (i32)g4);
  }
  l0 = (i8)(f4());
  /* This is the same rolling hash: multiply by 31 and add the next value, mod 2^32, with signed
     values sign-extended. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
  checksum = checksum * (u32)31 + (u32)g7;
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
/* The hash is printed as an unsigned decimal only when REFERENCE is defined. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE, the hash stays in checksum and nothing is printed. */
void main(void)
{
  run();
}
#endif

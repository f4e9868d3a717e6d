/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Exact widths come from stdint.h under HOST. The plain types match them only where int is 16 bits
   and long is 32 bits. */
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

/* Every field of s0 and s1 is hashed in declaration order at the end of run. */
struct S
{
  i32 m0;
  i8 m1;
  u8 m2;
  u8 m3;
  i32 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
/* Shifts in u16 with the count masked to 0..7. For example, 1 shifted by 7 is 128, which the cast
   back to i8 gives as -128 on two's-complement targets. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
/* Negating -128 does not fit in i8. Going through u16 gives 128, which the cast turns back into
   -128 on two's-complement targets. */
i8 safe_neg_sc(i8 a)
{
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
/* A zero divisor returns a unchanged, so 5 % 0 gives 5. */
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
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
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
/* A zero divisor, or the most negative i32 divided by -1, returns a unchanged. */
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
/* Negating in u32 avoids signed overflow. The most negative i32 maps back to itself on
   two's-complement targets. */
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

/* q1 starts on s1.m0, and run moves it to g7. q2 aliases g3 and is reset to g3 in f0. q0 starts on
   s1.arr[2], and run retargets it. */
u32 g0 = (u32)266932680ul;
u32 g1 = (u32)0ul;
i8 g2 = (i8)116;
u16 g3 = (u16)65535u;
u8 g4 = (u8)8u;
i16 g5 = (i16)2048;
u32 g6 = (u32)3ul;
i32 g7 = (i32)2l;
i8 g8 = (i8)(-2);
i8 a0[8] = {(i8)10, (i8)(-128), (i8)1, (i8)92, (i8)(-2), (i8)105, (i8)0, (i8)(-46)};
u16 a1[8] = {(u16)2048u, (u16)1u, (u16)65535u, (u16)42259u, (u16)3u, (u16)54683u, (u16)256u, (u16)0u};
struct S s0 = {(i32)(-2147483647l - 1l), (i8)8, (u8)0u, (u8)0u, {(i32)134217728l, (i32)(-566652432l), (i32)(-271062570l), (i32)(-2147483647l - 1l)}};
struct S s1 = {(i32)128l, (i8)(-2), (u8)2u, (u8)2u, {(i32)502265093l, (i32)(-1551923940l), (i32)16777216l, (i32)(-2147483647l - 1l)}};
/* ps is only ever set to &s0, so every ps access here reaches s0. */
struct S *ps = &s0;
i32 *q0 = &s1.arr[2];
i32 *q1 = &s1.m0;
u16 *q2 = &g3;
u32 checksum;

u8 f0(void);
i8 f1(i32 p0, u8 p1);
u32 f2(void);
i32 f3(u16 p0, u32 p1);
u8 f4(i8 p0, i16 p1, u16 p2);
void run(void);

u8 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)(~(u32)((u32)1118337797ul)));
  u8 l1 = s0.m3;
  i16 l2 = g5;
  static i32 st = (i32)(-2147483647l - 1l);
  /* The divisor is mapped into 1..63, so it is never zero. */
  ps->m0 /= (i32)((u8)(g4) % 63 + 1);
  s1.m2 += (u8)((u8)((i16)((i16)((u8)(safe_mul_uc((u8)s0.m1, (u8)s0.m2))) << 1)));
  s0 = *ps;
  l1 = safe_shr_uc((u8)((i16)(safe_mul_si((i16)l2, l2)) <= (i16)((i8)(!(s1.m0)))), (u8)(!((u32)134217728ul)));
  /* Four passes. Shifting zero gives zero for any count, so s1.m1 is 0 after the loop. */
  for (i0 = 0; i0 < 4; i0++)
  {
    q2 = &g3;
    s1.m1 = safe_shl_sc((i8)((i16)((i16)((u8)((u8)0u)) << 0)), (u8)(s1.arr[(u8)((i8)((i16)((i16)(s0.m1) * (i16)(s0.m2)))) & 3]));
  }
  l2 = (i16)(g2);
  return (u8)((u16)((u16)((u16)((u16)((u16)((u16)s0.arr[3])) >> 3)) && (u16)((i8)127 || (u16)i0)) ? (u8)((i16)((i16)((u8)((u8)((u32)(~(u32)(g1))))) >> 7)) : safe_add_uc((u8)((u16)((u16)(g5) - (u16)((u16)59577u))), (u8)((u32)4168311001ul ? ps->m2 : (u8)g6)));
}

/* f1 writes only its locals and parameters, and its result depends only on g5, so its arguments
   never affect what it returns. */
i8 f1(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)(g3 | (u16)1u);
  u32 la[4] = {(u32)4294967295ul, (u32)3078044335ul, (u32)4294967295ul, (u32)47765849ul};
  la[(u8)(safe_add_sc(g2, s0.m1)) & 3] /= (u32)((u8)(safe_mul_uc((u8)((i16)32767 && ps->m3), safe_mod_uc(i0, ps->m3))) % 63 + 1);
  /* 255 % 63 is 3, so p1 is divided by 4. */
  p1 /= (u8)((u8)((u8)255u) % 63 + 1);
  l0 = (u16)((i16)((i16)((u8)(safe_add_uc((u8)((i8)(-1)), s1.m2))) >> 9));
  la[(u8)(safe_mul_sl((i32)(-2147483647l - 1l), ps->arr[2])) & 3] <<= 0;
  /* With g5 at its initial 2048, ~g5 is -2049, and the low byte kept by the cast gives -1 on
     two's-complement targets. */
  return (i8)((i16)(~(i16)(g5)));
}

u32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)ps->m2;
  i16 l1 = (i16)((u32)((u32)((u32)((u32)s0.m0)) >> 21));
  i8 l2 = safe_neg_sc(s1.m1);
  l2++;
  /* f1 touches no global, so the order in which these nested calls run makes no difference; only
     g5 decides each result. */
  l1 = (i16)((u8)(f1((i32)((i8)127 ? g7 : (*q1)), (u8)(f1((i32)((u16)65535u ? ps->m0 : (i32)g0), safe_mul_uc(s1.m2, (u8)g2))))) ? (i16)((u16)((u16)(f1((i32)((i32)(g5) > (i32)(s0.m0)), (u8)(l2 ? (u8)32u : ps->m2)))) <= (u16)((u8)((i32)2147483647l && g8))) : (i16)(f1((i32)2l, (u8)((u16)((u16)((u16)(a1[(u8)((i8)((*q2))) & 7])) >> 5)))));
  l2 = g2;
  l2 -= (i8)((i8)((i16)(-(i16)((i8)0))));
  /* The result is a comparison, so f2 returns only 0 or 1. */
  return (u32)((i16)((u8)((i16)((i16)((u8)(safe_add_uc((u8)54u, i1))) << 3))) == (i16)((i8)(!((i32)((u32)((u32)3167306149ul) == (u32)((i32)s0.m0))))));
}

i32 f3(u16 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = s0.m2;
  i32 l1 = (i32)0l;
  u8 l2 = (u8)(!(p0));
  u32 *lp = &g6;
  (*q2) = (u16)((i16)((i16)((u8)(safe_shl_uc((u8)((i16)((i16)g5) == (i16)(ps->m1)), ps->m2))) >> 12));
  /* f2 returns 0 or 1, so the selector is 0 or 1. A 1 breaks at once; a 0 goes to default, which
     calls f2 again. */
  switch ((u8)((u32)(f2())) & 7)
  {
  case 1:
    break;
  default:
    s1.m2 = (u8)((i32)(f2()) ^ (i32)((i16)((i16)2) ? safe_sub_sl(ps->m0, (i32)2097152l) : (i32)((*q1) ? s0.m0 : (i32)718227129l)));
    ps = &s0;
    break;
  }
  /* 606753350 divided by the most negative i32 truncates toward zero, giving 0. f1's result then
     picks between the remainder and s0.m0. */
  ps->m0 = (i32)((u8)(f1(safe_div_sl((i32)606753350l, (i32)(-2147483647l - 1l)), (u8)((i32)ps->m3))) ? (i32)(safe_mod_sl(s1.arr[(u8)((u32)(l2 ? g6 : (*lp))) & 3], s1.arr[0])) : s0.m0);
  /* Each loop makes one pass, and i0 is 0, so the break is never reached. g6 therefore drops by
     exactly one per call of f3. */
  for (i0 = 0; i0 < 1; i0++)
  {
    for (i1 = 0; i1 < 1; i1++)
    {
      g6--;
      if (i0)
        break;
    }
  }
  return (i32)1l;
}

u8 f4(i8 p0, i16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (*q2);
  static u8 st = (u8)190u;
  i16 *lp = &g5;
  /* The u16 value shifted left by 13 keeps only bits 13 to 15, so its low byte is 0. The divisor
     is then 0 % 63 + 1 = 1, and g5 is unchanged. */
  g5 /= (i16)((u8)((u8)((u16)((u16)((u16)((u16)((u32)((u32)((u32)((u32)ps->m3)) << 4)))) << 13))) % 63 + 1);
  /* The divisor is mapped into 1..63, so the modulo never divides by zero. */
  p0 %= (i8)((u8)((u8)ps->m0) % 63 + 1);
  l0 = (*q2);
  s0.arr[2] ^= (i32)((i32)(!((u32)(p0 ? g6 : g1))));
  g7 = (i32)l0;
  return (u8)((u16)4u);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(g5 ? s1.m1 : s0.m1);
  u8 l1 = (u8)((u32)((u32)((u32)((u32)0ul)) << 9));
  u16 l2 = (u16)(!((u16)ps->m3));
  u32 *lp = &g1;
  /* Each call sees the globals left by the earlier ones, so the order fixes the checksum. */
  f0();
  f1((i32)((i16)a1[(u8)((u8)(f1((i32)((i16)((i16)((u8)((u8)127u)) << 2)), (u8)((*q1))))) & 7]), ps->m2);
  f2();
  f3((u16)((u32)((u32)((u32)(*q2)) - (u32)(ps->m0))), (u32)(g2 || (u8)g4));
  f4(safe_add_sc(ps->m1, (i8)(-128)), (i16)((u32)((u32)(g0) & (u32)((u16)1024u))), (u16)(!(ps->m1)));
  /* Two passes, with i0 = 2 and then 1. i1 stays 0, so the test shifts ps->arr[0] by 0, and the
     branch runs whenever that element is non-zero. */
  i0 = 2;
  do
  {
    ps->m0 = safe_mul_sl((i32)((u16)((u16)((u16)((i16)((i16)(l0) * (i16)(i0)))) * (u16)((u8)(g3)))), (i32)((u32)((u32)((u32)((u32)((u32)((u32)((u8)s1.m3) | (u32)(g0))))) >> 14)));
    if ((i32)(safe_shr_sl(ps->arr[0], i1)))
    {
      /* The index is masked to 0..3, so q0 stays inside s1.arr. */
      q0 = &s1.arr[(u8)(safe_sub_ui(l2, g3)) & 3];
      f3((u16)(g3 ? (*q2) : (u16)1u), (u32)((u32)((i8)ps->m2) == (u32)(g6)));
      g2 = safe_shr_sc((i8)((i16)(~(i16)((u8)((u16)((u16)((u16)((u16)40489u)) << 11))))), (u8)((u32)((u32)((u32)((u32)2843597739ul)) << 6)));
    }
    i0--;
  } while (i0 != 0);
  /* l1 is 0 from its initialiser, so g1 becomes 0 here. */
  g1 = (u32)((i16)((i16)((u8)(l1)) >> 11));
  l1 = (u8)3u;
  s1.arr[1] &= (i32)((i32)((u32)((i32)((i32)2053038848l) > (i32)(g5)) && (i16)(g3 || (u32)ps->m1)));
  /* f2 returns 0 or 1, so this takes the first branch only when f2 returns 1. */
  if ((i8)(f2()))
  {
    s1.arr[1] = safe_shr_sl(safe_add_sl(g7, (*q0)), ps->m3);
    if (safe_sub_si(g5, (i16)((i16)(~(i16)((i8)i0)))))
    {
      q0 = &g7;
    }
    i0 = 4;
    while (i0 != 0)
    {
      if ((i8)(safe_sub_uc(i1, s1.m2) > (u8)((i16)((i16)(s1.m2) ^ (i16)((i8)s0.m3)))))
      {
        /* The divisor is mapped into 1..63, so it is never zero. */
        g6 /= (u32)((u8)(safe_mod_uc(safe_add_uc((u8)0u, l1), (u8)(f1(ps->m0, (u8)((u32)((u32)((u16)55899u) ^ (u32)((u32)s0.m0))))))) % 63 + 1);
        ps->arr[(u8)((u8)g8) & 3] = safe_sub_sl(safe_shl_sl((i32)((i32)((i32)(s0.arr[0]) & (i32)(s1.m0))), s0.m2), safe_mod_sl((i32)2147483647l, safe_neg_sl((i32)(-83067767l))));
        (*q1) = (i32)(f1(safe_shr_sl(s0.m0, s1.m2), safe_shr_uc(s0.m3, (u8)140u)));
      }
      s0.m2 &= (u8)(ps->m3);
      i0--;
    }
  }
  else
  {
    /* The || gives 0 or 1, so g4 is reduced modulo 1 or 2. */
    g4 %= (u8)((u8)((u8)(safe_div_sl(s0.m0, (i32)(-2147483647l - 1l)) || safe_add_sl((i32)(-1l), (i32)2147483647l))) % 63 + 1);
    i0 = 4;
    while (i0 != 0)
    {
      ps->arr[(u8)((u32)2030729992ul) & 3] = (i32)((u16)((u16)((u8)((i32)((u16)((i32)((i32)(*q1)) <= (i32)(ps->m2))) < (i32)(safe_shr_sl(s0.arr[(u8)((i8)((u8)255u ? (i8)30 : (i8)32)) & 3], g4)))) | (u16)((u16)((i16)((i16)((u8)(safe_mul_uc(g4, (u8)255u))) >> 10)))));
      for (i1 = 0; i1 < 1; i1++)
      {
        s1.m1 += (i8)((i8)((u32)((i16)32767) > (u32)(safe_shr_ul((u32)ps->m3, (u8)1u))));
        s0 = *ps;
      }
      /* From the first pass on, *q1 reads g7 instead of s1.m0, which changes the shift count taken
         from *q1 in the a1 update below. */
      q1 = &g7;
      i0--;
    }
    f2();
  }
  lp = &g0;
  /* The index is masked to 0..7 for a1's eight entries. The shift count (u8)(*q1) is masked to
     0..15 inside safe_shl_ui. */
  a1[(u8)(safe_sub_sl(s1.arr[2], (i32)2054836845l)) & 7] |= (u16)(safe_sub_ui((u16)s0.m0, safe_shl_ui((*q2), (u8)(*q1))));
  s0.m1 = (i8)((u8)(f1((i32)((u16)((u16)((u16)(g3)) << 13)), (u8)((u32)((u32)((*lp)) - (u32)((*q2)))))));
  /* Base-31 polynomial hash over every global, in a fixed order, wrapping mod 2^32. Signed values
     are converted to u32, so an i8 of -2 adds 4294967294. */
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
/* Under REFERENCE the checksum is printed with %lu after a cast to unsigned long. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE nothing is printed; the result stays in the checksum global. */
void main(void)
{
  run();
}
#endif

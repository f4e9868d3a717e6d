/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Builds a seeded self-checking program in which f0 to f4 update shared globals, arrays and the
   structs s0 and s1, through ps and through q0, q1 and q2, which alias a0[5], g2 and a0[4]. f1 and
   f2 call f0, and f4 calls f2, which can call f1. State therefore carries from one call to the
   next in the order run fixes. run ends by copying s1 over *ps and hashing everything into
   checksum as checksum*31 + value. The REFERENCE build prints checksum; the other build only runs. */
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

/* Fields are hashed in order: m0, m1, m2, then arr[0] to arr[3]. */
struct S
{
  u16 m0;
  i16 m1;
  i8 m2;
  i8 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
/* Negates through u16 arithmetic; the low byte of 0 - a is kept. */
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
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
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
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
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
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
/* Returns a for a zero divisor and for the most negative i32 divided by -1, whose quotient does
   not fit. */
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
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
u32 safe_mod_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a % b);
}

u16 g0 = (u16)48350u;
u32 g1 = (u32)3590048246ul;
u32 g2 = (u32)0ul;
u16 g3 = (u16)0u;
u16 g4 = (u16)2u;
i8 g5 = (i8)72;
u8 a0[8] = {(u8)42u, (u8)3u, (u8)145u, (u8)255u, (u8)8u, (u8)0u, (u8)8u, (u8)202u};
i8 a1[8] = {(i8)1, (i8)1, (i8)(-128), (i8)32, (i8)(-128), (i8)(-128), (i8)(-128), (i8)60};
struct S s0 = {(u16)3u, (i16)(-1), (i8)97, {(i8)16, (i8)4, (i8)0, (i8)(-128)}};
struct S s1 = {(u16)8u, (i16)(-32767 - 1), (i8)2, {(i8)23, (i8)2, (i8)8, (i8)(-52)}};
struct S *ps = &s0;
u8 *q0 = &a0[5];
u32 *q1 = &g2;
u8 *q2 = &a0[4];
u32 checksum;

u8 f0(void);
void f1(u8 p0, i16 p1);
void f2(u32 p0);
void f3(i32 p0, u32 p1, u8 p2);
void f4(u8 p0, i32 p1, i16 p2);
void run(void);

u8 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(!((i32)i0));
  u8 l1 = (u8)((u16)((*q0)) >= (u16)((u16)1u));
  static i16 st = (i16)12462;
  /* The left shift clears bit 0, so the selector is always even: only case 4 or default can run.
     With g4 = 2 and g2 = 0, (2 << 1) & 7 = 4. */
  switch ((u8)(safe_shl_sl(safe_add_sl((i32)g4, (i32)(*q1)), (u8)1u)) & 7)
  {
  case 1:
  case 4:
    g4++;
    /* (0 << 7) & 7 is 0, so this decrements a0[0]. */
    a0[(u8)((i8)((i16)((i16)((u8)((u8)0u)) << 7))) & 7]--;
    break;
  case 5:
    ps->m2 = (i8)((i8)(safe_mod_sl((i32)2147483647l, (i32)ps->m1) || s1.m2));
    break;
  case 7:
    for (i0 = 0; i0 < 4; i0++)
    {
      g1 = safe_add_ul((*q1), safe_add_ul(safe_mod_ul((u32)0ul, (u32)s1.m1), safe_mul_ul((u32)131072ul, g2)));
    }
    ps->m2--;
  default:
    /* On a two's-complement target the left side is (i16)32768 = -32768, which is below any u16
       value on the right. The default path therefore returns here. */
    if ((i16)((i32)((i16)((u16)((u16)((u16)((u16)65535u)) << 15))) <= (i32)((i32)((u16)((u16)(g4) | (u16)((u16)ps->m1))))))
      return (u8)((u16)((i16)(-(i16)((i8)((i32)((i32)s0.arr[(u8)(safe_neg_sc((i8)1)) & 3]) != (i32)(g3))))) ^ (u16)((u32)((u32)((i8)((u32)3257600224ul)) + (u32)(l0))));
    i0 = 1;
    while (i0 != 0)
    {
      switch ((u8)(safe_div_sl((i32)((i16)((i16)((u8)(l1)) >> 9)), (i32)((u16)((u16)(s1.m0) - (u16)(a0[3]))))) & 7)
      {
      case 4:
        s1.m0 = ps->m0;
        break;
      }
      (*q1)++;
      if (safe_sub_uc(safe_sub_uc((u8)(*q2), a0[1]), safe_shl_uc(l1, (*q2))))
      {
        s0.m2 += (i8)((i8)((i16)((i8)((u32)(~(u32)((u32)3237088957ul)))) <= (i16)((i8)((i16)(l1) > (i16)(s1.m1)))));
        g0 %= (u16)((u8)(l1) % 63 + 1);
      }
      i0--;
    }
    break;
  }
  /* 65535 & 3 is 3, so this reads ps->arr[3]. */
  s0.m1 = (i16)((u32)((u8)((i32)ps->arr[(u8)((u16)65535u) & 3] ? (u8)79u : l1)));
  /* The divisor is a low byte that may be 0, in which case safe_mod_uc returns g2 >> 1 cut to u8. */
  return safe_mod_uc((u8)((u32)((u32)((u32)(g2)) >> 1)), (u8)((u32)((u32)(safe_add_ul((u32)2278993907ul, (u32)0ul)) ^ (u32)(safe_sub_sc(a1[(u8)(a0[1]) & 7], (i8)ps->m0)))));
}

void f1(u8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)((i16)((u8)((u8)s0.arr[(u8)((u8)255u) & 3])) << 1));
  l0 = (u32)(f0());
  /* The shift count is masked to 0..15 inside safe_shr_si. */
  s1.m1 = safe_shr_si(p1, (u8)((u32)((u32)((u32)(a1[(u8)(safe_sub_si(s1.m1, ps->m1)) & 7]) | (u32)(g2)))));
  for (i0 = 0; i0 < 4; i0++)
  {
    /* Tests the quotient ps->m2 / g0, which is nonzero only when |ps->m2| >= g0 as an i32. When ps
       is &s0 the copy below is a self-copy. */
    if (safe_div_sl((i32)ps->m2, (i32)g0))
    {
      s0 = *ps;
    }
    s1.m1 = (i16)i1;
    /* 54677 & 3 is 1, so the factor is s0.arr[1] / (32 - s0.m2), or s0.arr[1] itself when s0.m2 is
       32. */
    ps->m2 *= (i8)(safe_div_sc(s0.arr[(u8)((u16)54677u) & 3], safe_sub_sc((i8)32, s0.m2)));
  }
  /* The quotient is nonzero only when |p1| reaches 256, or 14101 when the chosen element is 0. */
  if (safe_div_si(p1, (i16)(s0.arr[(u8)(s1.arr[1]) & 3] ? (i16)256 : (i16)14101)))
  {
    l0 = (u32)(f0());
    /* i0 is 4 after the loop, so the product is shifted right by 4. */
    ps->m1 = safe_shr_si(safe_mul_si((i16)(p1 && ps->arr[(u8)((u32)((u32)((u32)((u32)((u32)s0.arr[1])) << 2))) & 3]), (i16)((i16)(-(i16)((i8)a0[4])))), i0);
  }
  else
  {
    (*q2) = (u8)((i32)((i16)(safe_add_uc((*q0), (*q0))) <= (i16)((u8)((u16)s0.m1))) || safe_shl_sl((i32)((u32)((u32)(g1) - (u32)((i32)(-2147483647l - 1l)))), (u8)ps->arr[1]));
  }
  /* s0.m0 is a u16, so the increment wraps from 65535 to 0. */
  s0.m0++;
}

void f2(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 64 & 15 is 0, so l0 is -13271 unshifted. */
  i16 l0 = safe_shl_si((i16)(-13271), (u8)64u);
  i32 l1 = (i32)((u32)((u32)((u32)0ul) + (u32)(s1.m1)));
  i16 *lp = &s0.m1;
  i16 la[4] = {(i16)1024, (i16)2, (i16)(-2467), (i16)32767};
  g1++;
  /* 1 >> 2 is 0, so the test holds exactly when (i8)l1 is nonzero, that is when s1.m1 has a
     nonzero low byte; a negative i8 becomes a large u32. */
  if (safe_sub_uc((u8)((u32)((i8)l1) > (u32)((u32)0ul)), (u8)((i16)((i16)((u8)((u8)1u)) >> 2))))
  {
    (*q2) = (u8)((u32)((i32)((u16)((i8)((u16)((u16)((u16)(ps->m0)) >> 14))) != (u16)(safe_add_ui(g4, (u16)s1.m2)))) <= (u32)(safe_mod_ul(safe_mod_ul((u32)2ul, (u32)4294967295ul), (u32)((i16)((i16)((u8)3u) ^ (i16)(s0.arr[(u8)((i16)((i16)((i16)((i8)l0) ^ (i16)((i8)g2)))) & 3]))))));
    *ps = s1;
    /* f1 runs after s1 has been copied over *ps, so it sees s1's values in both structs when ps is
       &s0. */
    f1(i0, safe_add_si(ps->m1, la[(u8)((u32)((u32)((u32)((u32)((u32)s1.m0)) << 13))) & 3]));
  }
  l0 = ps->m1;
  l1 = (i32)(f0());
  (*q0)++;
}

/* Ignores its parameters. ~65536 as u32 is 4294901759, and >> 14 gives 262139, whose low byte 251
   stores -5 on two's complement. */
void f3(i32 p0, u32 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (*q2);
  u16 la[4] = {(u16)0u, (u16)4u, (u16)65535u, (u16)16869u};
  s0.m0 = s1.m0;
  s1.arr[0]--;
  s1.arr[(u8)(ps->m1) & 3] = (i8)((u32)((u32)((u32)((u32)((i32)((i32)(~(i32)((i32)65536l)))))) >> 14));
}

void f4(u8 p0, i32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 32 + 1 is 33, nonzero, so l1 below always takes s1.m1. */
  i8 l0 = safe_add_sc((i8)32, (i8)1);
  i16 l1 = (i16)(l0 ? s1.m1 : (i16)1024);
  i16 l2 = (i16)(g3 || (u8)255u);
  u32 *lp = &g2;
  f2((u32)((i16)(~(i16)((u8)g4))));
  /* The right side is 0 or 1, so s1.m1 keeps at most its bit 0. */
  s1.m1 &= (i16)((i16)((u32)((u32)(~(u32)((*lp)))) && (i8)((u32)((u32)(g1) ^ (u32)((i32)262144l)))));
  g2 = g2;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g4 is still 2 here, so l0 is 2 and the f1 call below gets -19926 / 2 = -9963. */
  i16 l0 = (i16)((i16)g4);
  /* s0.arr[2] starts at 0, so l1 takes g1, 3590048246. */
  u32 l1 = (u32)((u32)s0.arr[2] ? (u32)4294967295ul : g1);
  f0();
  f1((u8)(!((u32)0ul)), safe_div_si((i16)(-19926), l0));
  /* 1604944855 is smaller than l1, so the remainder is 1604944855 itself. */
  f2(safe_mod_ul((u32)1604944855ul, l1));
  f3((i32)(*q2), (u32)((u32)(-(u32)((u32)s0.arr[0]))), (u8)((u16)((u16)(ps->m1) & (u16)(g0))));
  f4(i0, (i32)((i16)(-(i16)(i1))), safe_shr_si(s0.m1, (u8)ps->arr[(u8)(s0.m2) & 3]));
  f3((i32)(*q1), (u32)((i32)(s1.arr[0]) > (i32)((i32)2060650058l)), (u8)((i16)((i16)((u8)((u8)0u)) >> 8)));
  s0.m1 ^= (i16)((i16)(l1));
  s1.arr[0] |= (i8)(s1.arr[(u8)((i16)((i16)((i16)((i8)s0.arr[0]) | (i16)(ps->m1)))) & 3]);
  ps->arr[2] = safe_sub_sc((i8)(safe_add_sl((i32)s0.m1, (i32)2147483647l) ? (i8)((u32)(-(u32)(g2))) : (i8)(-39)), safe_add_sc((i8)(-128), (i8)((i8)26 ? s1.arr[0] : s1.arr[2])));
  i0 = 1;
  while (i0 != 0)
  {
    /* safe_div_si(m1, m1) is 1 for nonzero m1 and returns 0 when m1 is 0. */
    l0 ^= (i16)((i16)(safe_div_si(ps->m1, ps->m1) ? (i16)((u32)((u32)(l1) + (u32)((u32)128ul))) : (i16)((u32)(*q2) || g5)));
    i0--;
  }
  /* g3 is never written and stays 0. safe_div_ui(0, 0) is 0, and mod by 0 returns the dividend, so
     the branch runs when ps->m1 is nonzero. */
  if (safe_mod_ui((u16)((u32)1950585643ul && ps->m1), safe_div_ui(g3, (u16)0u)))
  {
    a0[2]--;
    s0.m2 = (i8)(-38);
  }
  f3((i32)((u32)((u32)((u32)(l1)) >> 20)), (u32)g2, (u8)((i32)i0 ? (u8)0u : i1));
  *ps = s1;
  /* Each field enters as its u32 form; with a fixed order, reordering these lines changes the
     printed number. */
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
/* Prints checksum as unsigned long to match %lu. */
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

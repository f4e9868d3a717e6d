/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the stdint types fix the widths. The #else branch relies on char, int and long having
   8, 16 and 32 bits. */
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
  u32 m0;
  i8 m1;
  i8 m2;
  u16 m3;
  i16 arr[4];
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
/* Shifting the value widened to u16 avoids shifting a negative i8 directly. The count is masked to
   0..7 and the cast keeps the low 8 bits. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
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
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
/* A zero divisor and -32768 / -1, whose quotient does not fit in 16 bits, both return a. */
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
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
}
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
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
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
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

i8 g0 = (i8)(-2);
u32 g1 = (u32)536870912ul;
u8 g2 = (u8)255u;
i32 g3 = (i32)2147483647l;
i16 g4 = (i16)(-16620);
i8 a0[8] = {(i8)1, (i8)(-128), (i8)63, (i8)20, (i8)127, (i8)(-88), (i8)(-1), (i8)95};
u32 a1[8] = {(u32)4096ul, (u32)2ul, (u32)4ul, (u32)0ul, (u32)2734573219ul, (u32)0ul, (u32)0ul, (u32)2901445652ul};
struct S s0 = {(u32)4294967295ul, (i8)(-128), (i8)0, (u16)2u, {(i16)(-17837), (i16)32767, (i16)(-28580), (i16)26891}};
struct S s1 = {(u32)3763724443ul, (i8)(-128), (i8)1, (u16)512u, {(i16)1024, (i16)(-32767 - 1), (i16)32767, (i16)18975}};
/* ps aliases s0, q0 aliases g3, q1 aliases g1 and q2 aliases g2, so stores through them change
   those globals. */
struct S *ps = &s0;
i32 *q0 = &g3;
u32 *q1 = &g1;
u8 *q2 = &g2;
u32 checksum;

i16 f0(u32 p0, i8 p1, u8 p2);
u8 f1(i16 p0);
u32 f2(i8 p0, i16 p1, u8 p2);
void f3(void);
u32 f4(i8 p0, u8 p1, i16 p2);
u16 f5(i8 p0);
void run(void);

/* f0 writes only its parameters and locals, so calling it changes no global. As traced at its
   return, it always yields s0.arr[0]. */
i16 f0(u32 p0, i8 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* While s0.m3 is non-zero (2 initially), l0 starts from s0.m2. Otherwise it starts from g2, read
     through q2. */
  u16 l0 = (u16)(ps->m3 ? (u16)ps->m2 : (u16)(*q2));
  /* The 1ul condition always picks g3, and the comparison gives 0 or 1. After the ~, p1 is -2 when
     g3 differs from s1.m3 and -1 when they match. */
  p1 = (i8)((i16)(~(i16)((i16)((i32)((i32)((u32)1ul ? g3 : (i32)s1.m2)) != (i32)(safe_shl_ui(s1.m3, i0))))));
  l0 -= (u16)((u16)((i16)((i16)((u8)(i1)) >> 3)));
  /* i0 is 0 here, so 0 & 79 is 0 and only the else branch runs. */
  if ((i8)((i16)((i16)(i0) & (i16)(safe_shr_uc((u8)79u, (u8)0u)))))
  {
    p0 = (u32)(safe_sub_ui((u16)((i16)i1), (u16)((u8)2u)) ? safe_shr_ul(g1, (u8)(p2 ? (*q2) : p2)) : safe_mod_ul(s1.m0, (u32)0ul));
    l0 = s1.m3;
    p0 = (u32)(!(safe_mul_ul((u32)((u32)(s0.arr[1]) == (u32)((u32)3227137348ul)), safe_shr_ul((u32)4294967295ul, (*q2)))));
  }
  else
  {
    l0 = (u16)65535u;
    /* Only bit 0 of g4 reaches bit 15 of the u16 result. g4 = -16620 is even, so l0 becomes 0. */
    l0 = (u16)((u32)((u32)((u32)((u32)g4)) << 15));
  }
  p0 = (u32)8ul;
  /* Taking the value modulo 63 and adding 1 keeps the divisor in 1..63, so the division never sees
     0. The same pattern appears wherever a divisor is built from arbitrary bits. */
  p1 /= (i8)((u8)((u8)(!((i8)((u16)((u16)((u16)((u16)1024u)) >> 1))))) % 63 + 1);
  p1 = (i8)(!((i32)s0.m1));
  /* (0u && 36) is 0, and safe_mod_ui(0, x) is 0 for every x, including 0. The condition is
     therefore false, and the result is s0.arr[(4 << 0) & 3], which is s0.arr[0]. */
  return (i16)(safe_mod_ui((u16)((u16)0u && (i8)36), (u16)ps->arr[(u8)((u8)((u16)((u16)((u8)1u) | (u16)((u16)4u)))) & 3]) ? (i16)((u32)((u32)((u32)((u32)((i32)s1.m1) + (u32)((u32)a1[5])))) != (u32)(safe_div_ul((u32)2996372457ul, a1[(u8)(safe_shr_uc(g2, i0)) & 7]))) : s0.arr[(u8)(safe_shl_ui((u16)4u, i0)) & 3]);
}

/* f1 keeps every result in p0 and l0, and f0 writes no global, so f1 changes no global either. */
u8 f1(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(f0((u32)((i16)((i16)((i16)20261) & (i16)(s1.m2))), (i8)(!(ps->m0)), (u8)(a0[2] ? g2 : (u8)s0.m3)));
  l0 = (i32)((i16)(safe_shl_si((i16)((u16)(s1.m3) <= (u16)(s1.m2)), (u8)(!(s0.m3)))) <= (i16)(safe_mul_uc((u8)((u32)((u32)s0.m3) > (u32)((u8)0u)), safe_shl_uc((u8)3u, (u8)101u))));
  p0 = (i16)((u16)((u16)((u8)((u16)((u32)(-(u32)(a1[3]))))) ^ (u16)((u16)((i16)((i16)(i1) * (i16)((i8)(f0((u32)1654424478ul, (i8)(*q1), (u8)((u32)((u32)4294967295ul) < (u32)((i16)i1))))))))));
  l0 = (i32)(f0(safe_mod_ul((u32)g2, s1.m0), safe_sub_sc(s1.m2, ps->m1), (u8)((u8)ps->arr[3])));
  l0 = (i32)((u32)(-(u32)((u32)((u16)(f0((u32)((i16)((i16)((u8)((*q2))) >> 9)), (i8)5, safe_add_uc(g2, (u8)104u)))))));
  /* The index (112 << 2) & 3 is 0, and the divisor is a 0-or-1 test. p0 is therefore ANDed with
     s1.arr[0] when s1.m3 equals g1, and with 0 otherwise. */
  p0 &= (i16)(safe_mod_si(s1.arr[(u8)((u16)((i16)((i16)((u8)((u8)112u)) << 2))) & 3], (i16)((u32)(s1.m3) != (u32)(g1))));
  l0 = (i32)((u32)((u32)(i0) | (u32)((u32)((i16)((i16)(g4) | (i16)((i8)((i16)((i16)((i8)g2) - (i16)(g0)))))))));
  /* The dividend is a 0-or-1 comparison. 0 or 1 modulo any p0 stays 0 or 1, and p0 = 0 returns the
     dividend, so f1 returns 0 or 1. */
  return (u8)(safe_mod_si((i16)((u32)((i16)ps->m1) == (u32)(s0.m0)), p0));
}

/* f2 stores only into its parameters and locals, and the f0 and f1 it calls write no global, so f2
   leaves every global as it was. */
u32 f2(i8 p0, i16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s1.m3 narrowed to u8 is at most 255, far below 1032068678, so l0 starts at 0. */
  u16 l0 = (u16)((i32)((i32)1032068678l) < (i32)((u8)s1.m3));
  i32 l1 = safe_add_sl((i32)1l, (i32)128l);
  /* The low 16 bits of -2147483648 are 0, so the first operand's product is 0 and p1 becomes the
     wrapped negation of the second operand. */
  p1 = safe_sub_si((i16)((u32)((u32)(safe_mul_ul((u32)s1.m3, (u32)3389757897ul)) * (u32)((u16)((i32)(-2147483647l - 1l))))), (i16)((u32)((u32)((u32)(!(s1.arr[(u8)(s1.m0) & 3]))) + (u32)((i8)((i16)((i16)((u8)((u8)a0[1])) << 3))))));
  i0 = 4;
  /* All four passes recompute p0 from the same unchanged globals, so p0 ends as a single pass
     would leave it. safe_div_si returns the dividend if s0.arr[2] is 0. */
  while (i0 != 0)
  {
    p0 = (i8)((i16)((i16)((u8)16u) ^ (i16)((i8)((u16)((u32)(s1.m0) == (u32)((*q0))) || safe_div_si(s1.arr[(u8)((u8)((u16)(-(u16)(s1.m3)))) & 3], s0.arr[2])))));
    i0--;
  }
  /* l0 is still 0, so p1 becomes 0. */
  p1 = (i16)((u16)((u16)((u16)(l0)) << 6));
  /* The constant is non-zero, so only this branch runs. */
  if ((u32)2200815019ul)
  {
    /* The countdown left i0 at 0, so the product is 0 and p1 becomes !0 = 1. */
    p1 = (i16)(!((i8)((i8)i0 * (i8)((u32)((u32)((u32)((u32)1ul)) << 22)))));
    /* f0 yields s0.arr[0], so this branch is taken when the low 16 bits of that value are
       non-zero. */
    if ((u16)(f0((*q1), (i8)((u32)((u32)((i8)(-40)) ^ (u32)((u32)s0.arr[(u8)((i8)((u16)1365u + s0.m3)) & 3]))), (u8)(g1))))
    {
      /* f0's result becomes the shift count, masked to 0..31. i0 is still 0, so the divisor (0 <=
         p0) is 1 for non-negative p0, which makes the modulus, and so l1, zero. A negative p0
         gives a divisor of 0, and the first operand is kept. */
      l1 = (i32)((u32)((u32)(safe_shl_ul((u32)(g3), (u8)(f0((u32)3ul, (i8)s1.m2, safe_neg_uc((*q2)))))) & (u32)(safe_mod_ui((u16)(s0.m3 ? s1.m3 : (u16)s1.m0), (u16)((i16)(i0) <= (i16)(p0))))));
      i0 = 1;
      /* Setting i0 = 1 makes the loop body run exactly once. */
      while (i0 != 0)
      {
        p1 &= (i16)(g4);
        l0 = (u16)((u16)((u16)((u16)(p2 && (u32)((u16)((u16)((u16)(*q2)) ^ (u16)(s1.arr[(u8)((i8)((i32)2133693241l && (i8)49)) & 3]))))) - (u16)((i8)((i32)(f1(safe_shr_si(ps->arr[(u8)((i16)((u8)234u || (i16)(*q2))) & 3], (u8)0u))) ? (i8)((u32)((u32)0ul) == (u32)((i16)32767)) : safe_mul_sc(ps->m1, (i8)8)))));
        i0--;
      }
      /* A u8 can never exceed 1821735454, so f0 gets 0 as p0, and the index 0 + 2 selects a1[2]. */
      p0 = (i8)(f0((u32)((i32)((*q2)) > (i32)((i32)1821735454l)), (i8)a1[(u8)(safe_add_uc((u8)0u, (u8)2u)) & 7], safe_add_uc(p2, i1)));
    }
    else
    {
      l0--;
      l0--;
    }
    l0 = (u16)((u32)p1 > s1.m0);
  }
  else
  {
    l1 = (i32)((i8)((u32)((u32)((u32)(safe_add_ul(g1, (*q1)))) >> 3)) ? (i32)((i32)524288l) : g3);
    p0 /= (i8)((u8)((u8)((i16)((u16)((u16)((u16)((u16)4u)) << 6)))) % 63 + 1);
    l1 &= (i32)((i32)(safe_mul_uc((u8)64u, (*q2)) && (u8)((u16)(~(u16)(l0)))));
  }
  p2 = (u8)(safe_mod_sl((i32)((u8)s1.m0), (i32)g4));
  /* The comparison makes f2 return 0 or 1. */
  return (u32)((u32)((u32)((i16)(~(i16)(s0.m2)))) < (u32)((i16)(!(safe_mul_sl((*q0), l1)))));
}

void f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(-2);
  /* f2 returns 0 or 1, so the inner call selects s0.arr[0] or s0.arr[1] as the dividend. */
  i16 l1 = (i16)(f2((i8)((i16)(~(i16)((u8)26u))), safe_mod_si(s0.arr[(u8)((i32)(f2(safe_shr_sc((i8)s0.arr[3], (u8)105u), (i16)((i32)((i32)((*q0)) & (i32)((u8)217u))), safe_shl_uc((u8)g0, (*q2))))) & 3], g4), (u8)((u16)((i8)(-128)) < (u16)(s1.m3))));
  static i8 st = (i8)127;
  u8 la[4] = {(u8)3u, (u8)16u, (u8)32u, (u8)8u};
  s0 = *ps;
  l0 = (i16)(f1((i16)(s0.m0)));
  l1 = (i16)(f0(g1, (i8)((i32)(ps->m2) >= (i32)(g3)), (u8)((u16)(*q2) ? (u8)8u : i0)));
}

u32 f4(i8 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)(-(u32)(s0.m0)));
  static u32 st = (u32)4294967295ul;
  u32 *lp = &s1.m0;
  f3();
  switch ((u8)((i16)p1) & 7)
  {
  }
  /* The low byte of 2910814607 is 143, and ORing in the top bit leaves it alone. 143 & 7 = 7, so
     f4 returns a1[7]. */
  return a1[(u8)((u8)((u32)((u32)((i32)(-2147483647l - 1l)) | (u32)((u32)2910814607ul)))) & 7];
}

u16 f5(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)0ul;
  i8 *lp = &g0;
  u16 la[4] = {(u16)4096u, (u16)0u, (u16)65535u, (u16)4u};
  /* f0 reads nothing the loop changes, so each of the four passes stores the same widened
     s0.arr[0] into s0.m0. The initial -17837 becomes 4294949459. */
  for (i0 = 0; i0 < 4; i0++)
  {
    s0.m0 = (u32)(f0((u32)((u32)((u32)((u32)860310571ul) | (u32)((i8)s1.m2))), safe_add_sc(s0.m1, (i8)g0), (u8)((i16)((i16)((u8)((u8)g0)) << 2))));
  }
  /* The decrement wraps below 0. */
  s1.m0--;
  /* (i8)1 is non-zero, so the array arm is used, and f1's 0-or-1 result is returned widened. */
  return (u16)(f1((i16)((i8)1 ? s1.arr[(u8)((u16)s0.arr[2]) & 3] : (i16)13509)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g2 = 255 and *q0 = g3 are both non-zero here, so l0 is 1. */
  i8 l0 = (i8)(g2 && (*q0));
  i16 l1 = (i16)((i8)64);
  i8 l2 = (i8)((i32)((i32)((i32)(-2l)) ^ (i32)(i1)));
  /* Each nested f0 call returns s0.arr[0] without writing a global, so the order in which the
     arguments are evaluated does not change the outcome. */
  f0((u32)((u16)(~(u16)(s0.m3))), (i8)(f0(s0.m0, (i8)((i16)((i16)((u8)(i0)) >> 12)), i1)), (u8)(f0((u32)((u16)32463u ? (u32)4294967295ul : (*q1)), (i8)((i16)((i8)s0.m1) < (i16)((u8)180u)), safe_add_uc(i0, g2))));
  f1(safe_sub_si(ps->arr[(u8)((u32)((u32)(~(u32)((u32)ps->m3)))) & 3], g4));
  f2(safe_shl_sc(s0.m1, i1), (i16)((i8)(*q2) ? s1.arr[0] : s0.arr[(u8)((i32)((i32)((i32)(s0.m1) ^ (i32)(g3)))) & 3]), safe_mod_uc((u8)8u, (u8)120u));
  f3();
  f4((i8)((u32)((u32)((i16)l1) * (u32)(ps->m0))), (u8)((u32)((u32)(ps->m0) ^ (u32)(s1.arr[1]))), safe_mod_si(s0.arr[1], (i16)(*q2)));
  f5((i8)((u32)i1 ? s0.m1 : s0.m2));
  /* The selector is a 0-or-1 comparison, so only case 1 and default can be reached. With g1 =
     536870912 and s0.arr[2] = -28580 widened to 4294938716, the quotient is 0, which equals the 0
     on the left, so case 1 runs. */
  switch ((u8)((i32)((u32)((i32)((u16)((u16)((u16)((u16)0u)) << 8))) == (u32)(safe_div_ul(g1, (u32)s0.arr[2])))) & 7)
  {
  case 1:
    s1.m1 = safe_sub_sc((i8)((u8)((u32)((u32)(g4) | (u32)((u32)s0.m3))) && (u8)(g4 ? (u8)s1.m2 : (u8)(*q0))), safe_sub_sc((i8)((u16)((u16)((u16)((u16)15883u)) << 13)), safe_shr_sc((i8)s0.m1, (u8)0u)));
    break;
  /* case 4 has no break and continues into case 6. */
  case 4:
    g4 /= (i16)((u8)(safe_sub_uc((u8)((*q2) ? g2 : (u8)96u), (u8)(f0(safe_shl_ul(ps->m0, i1), (i8)s1.m2, (u8)((u32)(s0.m0) <= (u32)((*q0))))))) % 63 + 1);
  case 6:
    s1.m3 = (u16)((*q1) ? safe_mul_ui((u16)(s0.m3 ? (u16)8u : s1.m3), (u16)(f1((i16)(f2((i8)((u8)111u || (i32)(-1l)), (i16)((u32)((u32)(s0.m3) | (u32)((u32)4294967295ul))), (u8)((i32)((u16)65535u) >= (i32)(g3))))))) : (u16)((u32)(~(u32)((u32)33554432ul))));
    break;
  case 7:
    i0 = 3;
    while (i0 != 0)
    {
      /* (u8)255u is non-zero, so the loop exits on its first pass without decrementing i0. */
      if ((u8)255u)
        break;
      i0--;
    }
    break;
  default:
    s0.m0 = (u32)((u32)((i16)((i32)((i32)(-2147483647l - 1l)) < (i32)((i8)1))));
    ps->m3 = (u16)((u16)(-(u16)((u16)((u32)((u32)((u32)((u32)(*q2))) << 22)))));
    break;
  }
  /* ps is &s0, so s0.arr[0] takes l1 = 64. */
  ps->arr[0] = l1;
  q2 = &g2;
  /* q0 points at g3, so the quotient is g3 / g3 = 1 for non-zero g3, and the index is 1. */
  s0.arr[(u8)(safe_div_sl((*q0), g3)) & 3] = s0.arr[1];
  (*q1) = (u32)((u32)((u32)((u32)((u32)l0)) >> 29));
  /* *q1 was just set to l0 >> 29, which is 0 for l0 = 1, so the || rests on *q0 = g3, which is
     non-zero. ps->m1 then gets the low byte of s1.m2 + 32768, which equals s1.m2's own low byte. */
  ps->m1 = (i8)((i8)(safe_shl_ul((*q1), i1) || (*q0)) ? (i8)(safe_add_sl((i32)s1.m2, (i32)32768l)) : safe_shr_sc(s1.m2, (u8)((u16)((u16)((u16)(ps->m3)) << 11))));
  /* The checksum is a base-31 hash over the globals in fixed order, wrapping modulo 2^32. Signed
     fields convert to u32, so negatives add their modulo-2^32 value. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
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
/* The unsigned long cast matches %lu under either set of typedefs. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE the result stays in checksum and nothing is printed. */
void main(void)
{
  run();
}
#endif

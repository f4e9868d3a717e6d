/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the short names map to exact-width stdint types, so a host build works with 8-, 16-
   and 32-bit values. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Without HOST, i16 and u16 are plain int and i32 and u32 are long, which give the same widths
   only where int is 16 bits and long is 32 bits, as the heading comment assumes. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* run folds both instances of this struct into checksum field by field, arr elements included, so
   adding or reordering a field changes the reported value. */
struct S
{
  u16 m0;
  i16 m1;
  i8 m2;
  i16 arr[4];
};

/* The operands are converted to u16 before the arithmetic and the result is narrowed back to i8,
   so what is kept is the low 8 bits of the wrapped result; the other sub, mul and shl helpers
   follow the same pattern at their own widths. */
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
  /* Only the low three bits of the count are used, so a count of 9 shifts by 9 & 7 = 1. */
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
i16 safe_div_si(i16 a, i16 b)
{
  /* A zero divisor and the one quotient that doesn't fit, -32768 / -1, both return the dividend
     unchanged: safe_div_si(-32768, -1) is -32768 and safe_div_si(7, 0) is 7. safe_mod_si uses the
     same guard. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  /* Counts are masked to 0..15, so the 77 that f2 passes shifts by 77 & 15 = 13. */
  return (i16)((u16)a << (b & 15));
}
i16 safe_shr_si(i16 a, u8 b)
{
  /* A negative value is complemented, shifted and complemented back, which rounds toward minus
     infinity: for a = -5 and b = 1, ~a is 4, 4 >> 1 is 2 and ~2 is -3. */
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
u16 safe_div_ui(u16 a, u16 b)
{
  /* Unsigned division only needs the zero-divisor guard; when b is 0 the result is a. */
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
  /* Negation is taken as 0 - a in u16, so safe_neg_ui(1) is 65535 and safe_neg_ui(0) is 0. */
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
  /* This is the same guard as safe_div_si at 32 bits: a zero b, or an a of -2147483648 with a b of
     -1, returns a. */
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
  /* This is the same complement method as safe_shr_si, with the count masked to 0..31. */
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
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
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

/* These globals, the arrays and the two structs form all the state the functions share; run hashes
   every one of them at the end. */
u16 g0 = (u16)0u;
u16 g1 = (u16)31930u;
i8 g2 = (i8)1;
i32 g3 = (i32)(-2147483647l - 1l);
u16 g4 = (u16)32u;
u16 g5 = (u16)4u;
i16 g6 = (i16)64;
i16 g7 = (i16)128;
u32 g8 = (u32)0ul;
i16 a0[8] = {(i16)(-30961), (i16)(-32767 - 1), (i16)8, (i16)(-11546), (i16)4096, (i16)32087, (i16)0, (i16)16384};
u16 a1[8] = {(u16)61780u, (u16)13471u, (u16)256u, (u16)3u, (u16)0u, (u16)0u, (u16)1u, (u16)15805u};
struct S s0 = {(u16)37911u, (i16)32767, (i8)22, {(i16)32767, (i16)24432, (i16)32767, (i16)(-32767 - 1)}};
struct S s1 = {(u16)65535u, (i16)2, (i8)0, {(i16)(-32767 - 1), (i16)(-32767 - 1), (i16)32767, (i16)(-32767 - 1)}};
/* ps starts at s1. One case of f2's second switch can point it at s0, and f4 always does, so ps->
   accesses after f4 act on s0. */
struct S *ps = &s1;
/* q0 names s0.m0 until case 3 of f2's second switch points it at s1.m0. f0's increment goes
   through it. */
u16 *q0 = &s0.m0;
/* q1 starts at s1.m1, and f4 points it at an element of s0.arr. */
i16 *q1 = &s1.m1;
u32 *q2 = &g8;
/* run sets this to the 31-based polynomial hash of all the globals. Before that it keeps its zero
   static initial value. */
u32 checksum;

u16 f0(void);
i32 f1(i16 p0, u32 p1, i32 p2);
void f2(i32 p0, i32 p1, u8 p2);
i32 f3(i16 p0);
i16 f4(u32 p0, i8 p1, i16 p2);
void run(void);

u16 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_shr_si((i16)s0.arr[0], (u8)s1.arr[2]);
  i32 l1 = safe_sub_sl((i32)s1.m2, (i32)(-1l));
  (*q0)++;
  g7 |= (i16)((i16)(g3));
  /* The index is the low byte of g3 masked to 0..7. With g3 at its initial -2147483648 the low
     byte is 0, so a0[0] becomes 255. */
  a0[(u8)(g3) & 7] = (i16)((i16)((i16)((u8)((u8)255u)) << 0));
  /* The comparison yields 0 or 1, and shifting that right by 10 gives 0, so s1.m2 is always set to
     0 here. */
  s1.m2 = (i8)((u32)((u32)((u32)((u32)((i32)(safe_shl_ui(a1[(u8)((i16)1) & 7], i0)) > (i32)(safe_add_sl(l1, g3))))) >> 10));
  /* safe_shr_uc(0, 0) is 0, so the function returns 1 when the low byte of g3 is 0 and 0
     otherwise. */
  return (u16)((i16)((i16)((u8)g3) <= (i16)(safe_shr_uc(i0, (u8)0u))));
}

i32 f1(i16 p0, u32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = a1[4];
  i8 l1 = (i8)((i16)(g2) == (i16)((i16)(-1523)));
  u16 l2 = l0;
  /* The || yields 0 or 1, and both are below 51514, so l2 ends as 0 or 1. */
  l2 = safe_mod_ui((u16)(safe_shr_ui(g5, i1) || safe_div_si(s0.m1, g7)), (u16)51514u);
  /* Masking with 3 keeps the index inside arr[4]. With g1 at 31930 and i0 at 0 the low byte is
     186, and 186 & 3 is 2, so p0 takes ps->arr[2]. */
  p0 = ps->arr[(u8)((i16)((u16)((u16)(g1) - (u16)(i0)))) & 3];
  p2 ^= (i32)((i32)((i32)(g8 && i1) || (u32)l2));
  for (i0 = 0; i0 < 1; i0++)
  {
    /* When s1.m2 is nonzero, the chosen value is *q2 shifted left by 28. Its low eight bits are
       zero, so the i8 cast gives 0. */
    l2 = (u16)((i16)(-(i16)((i8)((u8)s1.m2 ? (i8)((u32)((u32)((u32)((*q2))) << 28)) : (i8)((i16)(-(i16)(ps->m2)))))));
    /* The modulus is 156 % 63 + 1 = 30 + 1 = 31, so it can't be zero. */
    l2 %= (u16)((u8)((u8)156u) % 63 + 1);
  }
  /* The result is a comparison, so f1 returns only 0 or 1. That keeps the shift counts and indexes
     that f2, f3 and f4 build from it small. */
  return (i32)((u32)(safe_shr_sl((i32)g4, safe_shr_uc((u8)p0, (u8)ps->m1))) < (u32)((u32)(safe_mul_si((i16)(-2), (i16)s1.m2) ? safe_div_ul((*q2), (u32)4ul) : (u32)(p0))));
}

void f2(i32 p0, i32 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)(-(u32)((u32)i1)));
  /* l1 is 0 or 1 from the ||. */
  i32 l1 = (i32)((u8)g5 || p2);
  /* a1[32767 & 7] is a1[7]. The divisor is 0 - s0.m0 in u16; if that is 0, safe_mod_ui returns the
     difference unchanged. */
  g0 = safe_mod_ui(safe_sub_ui(a1[(u8)((i16)32767) & 7], (u16)32u), safe_neg_ui((u16)s0.m0));
  /* g6 starts at 64 and is only read in this file, so the first branch is taken. Its shift count
     is f1's 0 or 1 result. */
  p0 = (i32)(g6 ? safe_shl_sl(safe_mul_sl(p1, (i32)(-2147483647l - 1l)), (u8)(f1(safe_shl_si(g7, (u8)77u), safe_div_ul(g8, (*q2)), safe_shl_sl(p0, (u8)51u)))) : safe_shr_sl((i32)((u32)((u32)((u32)s1.arr[0]) + (u32)(p2))), (u8)(i1 || g7)));
  /* Only the low three bits of g7 choose the case. Values 1 and 3 share an empty body, and any
     value without a label copies g2 into l0. */
  switch ((u8)((u16)g7) & 7)
  {
  case 1:
  case 3:
    break;
  case 4:
    break;
  case 6:
    /* The && yields 0 or 1, so g3 keeps at most its lowest bit. */
    g3 &= (i32)((i32)((i16)((i16)((i16)((u8)(p2)) << 3)) && (i8)((u16)(-(u16)(g4)))));
    break;
  default:
    l0 = g2;
    break;
  }
  /* i0 and i1 are both 0 in f2, so the selector is 1 << 0 = 1, masked with 7. No case label
     matches 1, so none of the bodies runs. */
  switch ((u8)(safe_shl_sl((i32)((u32)524288ul || (i16)32767), safe_mul_uc(i1, i0))) & 7)
  {
  case 0:
    ps = &s0;
    break;
  case 3:
    /* There is no break here, so case 3 repoints q0 and then continues into case 4's body. */
    q0 = &s1.m0;
  case 4:
    p2 &= (u8)((u8)((i32)((i32)(safe_div_ui(g5, ps->m0)) ^ (i32)((i32)((i16)((i16)a0[1]) < (i16)((i8)64))))));
    ps->m2--;
    break;
  case 7:
    /* The stored value is the result of != and so is 0 or 1. */
    s0.m0 = (u16)((u16)(safe_div_ui(safe_sub_ui(g4, g0), (u16)(f1((i16)(f1(safe_sub_si((*q1), (i16)ps->arr[2]), (u32)64ul, (i32)(i0))), (u32)(f1(a0[(u8)(safe_shl_sc(ps->m2, i1)) & 7], (u32)(s1.m2), (i32)(f1(safe_mod_si((i16)6605, (i16)32767), (*q2), g3)))), safe_add_sl(g3, g3))))) != (u16)(safe_mod_ui((u16)((u32)(-(u32)(g8))), (u16)((u32)16777216ul ? ps->m0 : (u16)36145u))));
    break;
  }
}

i32 f3(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 is the low byte of the complement of p0's low byte. */
  u8 l0 = (u8)((i16)(~(i16)((i8)p0)));
  i8 l1 = (i8)s1.m0;
  s1.m1 = (i16)((u16)((u16)(s1.m1 ? safe_mul_ui((u16)g6, (u16)g5) : safe_add_ui(s0.m0, g5))) < (u16)((i8)(f1(ps->m1, (u32)0ul, g3))));
  /* The s1.arr index is 4294967295 cast to u8, which is 255, masked to 3. */
  s1.m1 = safe_mul_si((i16)(f1((i16)((*q2) ? (i16)(-32767 - 1) : s1.arr[(u8)((u32)((i32)g1 ? (u32)4294967295ul : (u32)4294967295ul)) & 3]), (u32)((i16)((i16)(*q1)) <= (i16)(s1.m2)), (i32)((u16)(-(u16)((u16)0u))))), safe_shl_si((i16)((u16)((u16)((u16)g1) ^ (u16)(g6))), safe_sub_uc(l0, i1)));
  a1[3]++;
  /* (u16)45750 is nonzero, so the index comes from -1573075181, whose low byte is 19. 19 & 3 is 3,
     so s0.arr[3] is set to 255. */
  s0.arr[(u8)((i32)((u16)45750u ? (i32)(-1573075181l) : (i32)ps->m2)) & 3] = (i16)(safe_shl_si((i16)((u8)255u), i1));
  /* f0 writes *q0, g7, a0 and s1.m2 before the switch below is evaluated. */
  l0 = (u8)(f0());
  /* The comparison gives 0 or 1, so the selector is 0 or 1. */
  switch ((u8)((u16)((u16)(safe_shl_ui((u16)4u, i1)) > (u16)((u8)((u16)((u16)((u16)(s1.m0)) >> 3))))) & 7)
  {
  case 1:
    s0.arr[(u8)((i16)((i32)((i32)((i8)s0.m1) & (i32)(g3)))) & 3] ^= (i16)((i16)1);
    break;
  case 2:
    g8 = safe_shl_ul((u32)((u32)((u16)(s0.m0) != (u16)(p0)) && ps->m2), (u8)((i32)((i32)((i8)(g8 && (u16)65535u)) | (i32)((i32)((i32)(~(i32)((i32)2147483647l)))))));
    /* There is no break, so after clearing g4, case 2 also runs case 7's body. */
    g4 = (u16)0u;
  case 7:
    g8 = (u32)(f1(p0, (u32)((i32)((i8)s0.m2) <= (i32)(g3)), (i32)((u32)((i16)g2) > (u32)(g8))));
    ps->m1 |= (i16)(safe_add_si((i16)((u8)s0.m2 && (u32)(*q2)), (i16)((u32)ps->m2)));
    break;
  }
  /* 0 shifted by 16 is 0, so the test is nonzero exactly when the safe_mod_si result is nonzero.
     Then the value comes from the inner choice between a u16 comparison and another f1 call;
     otherwise it is -l1 narrowed to i8. */
  return (i32)(safe_sub_si((i16)((u32)((u32)((u32)((u32)0ul)) << 16)), safe_mod_si(s0.m1, ps->arr[(u8)((u8)((i16)(~(i16)(l0)))) & 3])) ? (i32)(safe_div_si(s1.arr[(u8)((i32)(f1((i16)32767, (u32)((u16)((u16)((u8)4u) ^ (u16)(s1.m0))), (i32)((u16)((u16)((i8)i0) | (u16)(g4)))))) & 3], s0.m1) ? (i32)((u16)g3 < (u16)21847u) : (i32)(f1((i16)((u16)((u16)(g1) + (u16)(l1))), (u32)((i16)(~(i16)(g2))), (i32)((u8)g1 ? g3 : (i32)l0)))) : (i32)((i8)((i16)(-(i16)(l1)))));
}

i16 f4(u32 p0, i8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* i0 is 0, so l0 is 0 whatever *q1 holds, including a zero divisor. */
  i16 l0 = safe_div_si((i16)i0, (*q1));
  /* The divisor is -g2. If that is 0, the test falls back to the low 16 bits of g0 + p0. */
  if (safe_div_ui((u16)((u32)((u32)(g0) + (u32)(p0))), (u16)((i16)(-(i16)(g2)))))
  {
    /* The divisor 0 << 8 is 0, so safe_div_ui returns its dividend, the 0 or 1 comparison. */
    ps->m0 = (u16)((u16)(safe_div_ui((u16)((i32)(g3) <= (i32)((u16)2752u)), (u16)((u16)((u16)((u16)((u16)0u)) << 8)))) <= (u16)((i16)((i32)((u8)(f1((i16)a0[5], (u32)((i16)(~(i16)((i16)g2))), (i32)(!((u32)524288ul))))) >= (i32)((i32)((u32)2142033135ul * (u32)g4)))));
    p0--;
    g0 = (u16)((i8)((u16)((u16)((u16)(g2) * (u16)((u16)35771u)))) ^ (i8)((u32)(~(u32)((u32)((u16)((u16)((u16)(g1)) >> 8))))));
  }
  else
  {
    s1.m1 = (i16)((i32)((u8)((u32)((u16)(~(u16)(g1))) && (u16)(f1((i16)((u32)((u32)((u32)3ul) & (u32)(s0.m2))), g8, safe_shr_sl((i32)(-1128846172l), (u8)2u))))) <= (i32)((i32)(safe_shr_ui(s1.m0, i1) ? (i32)(g1 ? g3 : (i32)g1) : g3)));
    p2 = (i16)((u32)((u16)((u16)((u16)(a1[(u8)((u8)(f1(safe_sub_si((i16)(-1), s0.arr[2]), safe_mul_ul((u32)s0.m1, (u32)26172586ul), (i32)((u8)0u && s1.m0)))) & 7])) << 12)));
    a0[5] = (i16)((u16)(f1(safe_mul_si((i16)(-21426), (i16)1), (u32)((i16)(~(i16)((i16)ps->m0))), (i32)((i16)((i16)((u8)(i1)) << 0)))) ? ps->m1 : safe_add_si((i16)((u16)((u16)(*q0)) == (u16)(ps->m0)), safe_div_si((i16)0, (i16)s1.m0)));
  }
  ps->m2 = (i8)((u16)((u16)((u8)(f1(safe_mod_si(a0[(u8)(safe_neg_ul((u32)s1.arr[3])) & 7], (i16)g3), (u32)((u32)1ul), safe_div_sl(g3, (i32)(-2147483647l - 1l))))) & (u16)((u16)((u32)((u32)((u32)(!(g3))) - (u32)((u8)((i16)s0.m0 ? (u8)g1 : (u8)p1)))))));
  a1[3] = (u16)((i8)((u32)4ul ? safe_shl_sc(g2, i1) : p1) && g4);
  /* From here on ps and q1 point into s0, so later ps-> and *q1 uses in run act on s0. */
  ps = &s0;
  /* a1[5] starts at 0 and this file writes only a1[3], so q1 becomes &s0.arr[0]. */
  q1 = &s0.arr[(u8)((u16)(a1[5])) & 3];
  return (i16)((u32)((u32)((u32)((u32)s0.m2)) << 29));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = s1.arr[(u8)((i8)((i32)((i32)((u8)229u) ^ (i32)(g3)))) & 3];
  /* lp aliases g2, so *lp reads g2's value at the time of use. */
  i8 *lp = &g2;
  /* The call order matters, because each function leaves globals and the ps, q0 and q1 pointers
     changed for the next one. */
  f0();
  f1((i16)((u16)((u16)((u16)((u16)ps->m0)) >> 9)), (u32)((i16)(-(i16)(ps->m2))), safe_mod_sl(g3, g3));
  /* f2's first argument is 0 or 1 from the comparison, and !195 is 0. */
  f2((i32)(g8 <= (u32)4194304ul), (i32)(!((u8)195u)), (u8)185u);
  f3((i16)(s0.arr[3]));
  f4(safe_add_ul((*q2), (u32)2422155953ul), (i8)((i16)((i16)(g7) | (i16)((*lp)))), (i16)28417);
  s0.m2 = safe_sub_sc((i8)(f1((i16)((u32)((u32)(g3) - (u32)((*q2)))), safe_add_ul((*q2), (u32)4ul), (i32)(i0 ? g3 : g3))), (i8)(safe_mul_sc(s0.m2, (i8)(-128))));
  q2 = &g8;
  /* 65535 + 52060 wraps to 52059 in 16 bits, whose low byte is 91. safe_add_uc(0, 91) is therefore
     91, and the branch is taken. */
  if (safe_add_uc((u8)(i0), (u8)((u16)65535u + (u16)52060u)))
  {
    ps->m1 = (i16)((u32)((u32)((i16)((i16)ps->m1 ? (i16)(ps->arr[2]) : (i16)((u32)((u32)((u32)((u32)ps->m0)) << 14)))) | (u32)((u32)((u32)((u32)((u32)((u32)1401811746ul)) << 17)))));
  }
  g5 = (u16)((u16)((u16)(i0) - (u16)((u16)(safe_shl_si(a0[0], (u8)s0.m0) ? (u16)((u16)((u16)((*lp)) - (u16)(g4))) : g1))));
  /* Each step computes h = h * 31 + v in u32, wrapping modulo 2^32. Signed values are converted to
     u32 first, so an entry of -32768 adds 4294934528. Reordering the steps changes the result. */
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
/* With REFERENCE defined, main prints the checksum in decimal as an unsigned long and exits with
   0. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Otherwise main only calls run, which leaves the result in checksum. */
void main(void)
{
  run();
}
#endif

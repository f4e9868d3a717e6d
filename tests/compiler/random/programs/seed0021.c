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
/* As in the HOST branch, i16 and u16 must be 16 bits, which holds here only when int is 16 bits. */
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* S has two u32 words, one byte and four u32 words. ps stays &s0 throughout this program. */
struct S
{
  u32 m0;
  u32 m1;
  u8 m2;
  u32 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
i8 safe_neg_sc(i8 a)
{
  return (i8)((u16)0 - (u16)a);
}
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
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
  /* Only a divisor of -1 is guarded alongside zero. safe_mod_si(-30466, -32768) therefore computes
     -30466 % -32768, which is -30466. */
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
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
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
  /* A zero divisor or INT32_MIN / -1 returns a unchanged instead of dividing. */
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
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
}
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}

i16 g0 = (i16)(-30466);
i16 g1 = (i16)32767;
u32 g2 = (u32)4294967295ul;
u8 g3 = (u8)255u;
i16 g4 = (i16)(-2);
i32 g5 = (i32)32l;
u32 g6 = (u32)4294967295ul;
i16 g7 = (i16)24409;
i8 g8 = (i8)(-74);
i8 g9 = (i8)127;
u32 a0[8] = {(u32)0ul, (u32)1242864437ul, (u32)1707559386ul, (u32)280782211ul, (u32)645658427ul, (u32)2ul, (u32)3433599302ul, (u32)3677569314ul};
u8 a1[8] = {(u8)2u, (u8)4u, (u8)255u, (u8)0u, (u8)0u, (u8)3u, (u8)1u, (u8)71u};
struct S s0 = {(u32)3ul, (u32)2065130977ul, (u8)2u, {(u32)1048576ul, (u32)524288ul, (u32)1440126500ul, (u32)0ul}};
struct S s1 = {(u32)4165991086ul, (u32)465577921ul, (u8)0u, {(u32)2097152ul, (u32)2204691125ul, (u32)4096ul, (u32)268435456ul}};
/* q0 aliases g4, q1 aliases g8 and q2 aliases g5, so (*q1) always reads g8. */
struct S *ps = &s0;
i16 *q0 = &g4;
i8 *q1 = &g8;
i32 *q2 = &g5;
u32 checksum;

i16 f0(i16 p0, i32 p1);
void f1(void);
i16 f2(u32 p0, i16 p1, i8 p2);
i8 f3(i8 p0, u16 p1, i32 p2);
u32 f4(void);
void run(void);

/* f0 writes only its locals and parameters and returns g8 converted to i16. Callers can treat each
   call as a read of g8, and all the work before the return is discarded. */
i16 f0(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 16384ul is nonzero, so the || yields 1. */
  u32 l0 = (u32)((u32)16384ul || (i8)32);
  i8 l1 = (i8)((i32)(~(i32)((i32)(-2147483647l - 1l))));
  u16 l2 = (u16)((u8)1u && (u16)(*q0));
  /* safe_mul_uc(s0.m2, 0) is 0, so the shift count is 0. l2 is the low byte of the OR, XOR-ed with
     i0 = 0. */
  l2 = (u16)(i0 ^ safe_shl_uc((u8)((u32)((u32)((i8)16) | (u32)((u32)511820372ul))), safe_mul_uc((u8)s0.m2, i0)));
  p1 = (i32)((i16)((i16)((u8)((i32)((u32)((u32)((u32)0ul) | (u32)((i16)14619))) ? (u8)((u16)((u16)((u16)9296u) * (u16)((u8)1u))) : safe_sub_uc(s0.m2, (u8)p0))) - (i16)(safe_div_sc((i8)((u32)((u32)((u16)0u) + (u32)((u32)1631406976ul))), (i8)((*q1))))));
  /* i0 && 1 is 0 because i0 is 0, so the second shift is by 0. The first shift count is 0 -
     (u8)p1, masked to 0..15 inside safe_shl_si. */
  p0 = safe_add_si(safe_shl_si(safe_mod_si(g0, (i16)(-32767 - 1)), safe_neg_uc((u8)p1)), safe_shl_si((i16)((u32)((u32)((i8)s0.m2) ^ (u32)((u32)4294967295ul))), (u8)(i0 && (i32)1l)));
  i0 = 1;
  /* i0 starts at 1, so the body runs exactly once. */
  do
  {
    p0 |= (i16)(g7);
    i0--;
  } while (i0 != 0);
  /* safe_shr_uc(0, 0) is 0, so the shift is by 0. The test is therefore whether 0 - s1.m2 is
     nonzero, that is, whether s1.m2 is nonzero. s1.m2 starts at 0 and no statement here assigns
     it. */
  if (safe_shl_uc(safe_neg_uc(s1.m2), safe_shr_uc((u8)0u, (u8)0u)))
  {
    p0 %= (i16)((u8)((u8)(safe_shr_sl(g5, g3))) % 63 + 1);
  }
  return (i16)((*q1));
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(ps->m0 ? (u32)1444584188ul : s1.arr[(u8)((u32)((i16)((i16)((u8)255u) & (i16)(a1[4])))) & 3]);
  i32 l1 = (i32)((u8)238u);
  u16 l2 = safe_shr_ui((u16)g2, (u8)1u);
  (*q1) -= (i8)((i8)((u16)(~(u16)(safe_shr_ui((u16)8192u, s0.m2)))));
  /* Both calls go to f0, which changes no globals, and their results are discarded. */
  for (i0 = 0; i0 < 2; i0++)
  {
    f0((i16)(g6), g5);
  }
}

i16 f2(u32 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)(s0.m0 && (u32)s0.m0);
  i8 l1 = (i8)((i8)16 ? (*q1) : (i8)(-1));
  i32 l2 = (i32)((u16)(-(u16)((u16)a1[(u8)((u16)((u16)((u16)((u16)((u16)s1.m0)) << 15))) & 7])));
  /* st is initialised once and keeps its value across calls to f2. */
  static i8 st = (i8)(-128);
  /* The selector uses only constants, so every call takes the same path. ~49 is -50, whose byte is
     206. With the usual two's-complement conversions, its low three bits are 6, which matches no
     case label. */
  switch ((u8)((i8)((u8)((i16)(~(i16)((u8)49u))))) & 7)
  {
  case 1:
    break;
  case 4:
    /* The 0/1 result of (u8)g1 < s0.m2 shifted left by one is 0 or 2. f1 runs only when it is 2. */
    if ((u32)((i16)((i16)((u8)((u8)((u8)g1 < s0.m2))) << 1)))
    {
      f1();
    }
    else
    {
      (*q0) = (i16)(safe_sub_sl(safe_neg_sl((i32)(-1036417076l)), (i32)((u32)((u32)((u8)st) * (u32)(g2)))) ? (i16)((i32)268435456l || (i16)((i16)(-(i16)(ps->m2)))) : safe_mod_si((i16)((i32)(~(i32)((i32)1073741824l))), (i16)((u8)i1 || (u8)255u)));
    }
    switch ((u8)((i8)(p2 ? safe_shl_sc((i8)l0, (u8)s1.m2) : (i8)((i16)(-(i16)(g8))))) & 7)
    {
    case 4:
      g6--;
      l1 = (i8)(f0((i16)((u16)(-(u16)((u16)p2))), (i32)((u32)((u32)(g9) & (u32)((u32)692770280ul)))));
      break;
    default:
      /* f0 returns g8, so st receives g8. */
      st = (i8)(f0(safe_shl_si(p1, s1.m2), (i32)((i16)(~(i16)((i8)(-1))))));
      s0.m2 &= (u8)(s0.m2);
      break;
    }
    break;
  case 5:
    break;
  }
  /* i1 is 0, so (0 << 6) is 0 and && short-circuits without calling safe_add_sl. s0.m2 is
     decreased by 0. */
  s0.m2 -= (u8)((u8)((u32)((i16)((i16)((u8)(i1)) << 6)) && safe_add_sl((*q2), g5)));
  /* l2 holds a1[0] negated in u16, since the index expression (u16)x << 15 always has a zero low
     byte. When its low byte is 0, f2 returns (g2 >> 10) << 27 wrapped in u32; otherwise it returns
     p1. */
  return (i16)((i32)(!((u8)(l2))) ? (i16)((u32)((u32)((u32)((u32)((u32)((u32)((u32)(g2)) >> 10)))) << 27)) : p1);
}

i8 f3(i8 p0, u16 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)((i16)(g3) * (i16)((*q1))));
  u32 l1 = s0.m0;
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)2147483647l, (i32)0l, (i32)(-2l)};
  /* When safe_mul_uc gives 0, the && skips the f0 call. Either way p0 becomes 0 or 1. */
  p0 = (i8)(safe_mul_uc((u8)g0, (u8)((u16)(l0) < (u16)((i16)1))) && (u32)(f0(safe_sub_si(g4, (i16)a1[(u8)((u8)152u) & 7]), (i32)((u32)((u32)(g5) | (u32)((u32)0ul))))));
  /* The outer loop runs once and the inner loop three times, with two f0 calls per inner pass.
     That is six calls, none of which changes a global. */
  i0 = 1;
  while (i0 != 0)
  {
    p0 = (i8)(safe_shl_si((i16)((i16)(s1.m2) == (i16)((i8)p0)), safe_shr_uc(ps->m2, (u8)0u)) || (i32)((i16)((i8)((i8)127)) < (i16)(safe_neg_si((i16)32767))));
    i1 = 3;
    while (i1 != 0)
    {
      p1 = (u16)(f0((i16)((i16)ps->m1 || (i8)l0), (i32)(f0((i16)((u32)((u32)(a0[6]) ^ (u32)((i8)(-40)))), (i32)((u16)((u16)s0.m1) == (u16)((i16)(-32767 - 1)))))));
      i1--;
    }
    i0--;
  }
  p1 = l0;
  p2 |= (i32)((i32)(f0(safe_shr_si((i16)(*q2), (u8)p1), (i32)2147483647l)));
  /* f3 returns g8 regardless of its arguments. It calls only f0 and the pure helpers, so it
     changes no globals. */
  return g8;
}

u32 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)((u16)((i8)g2) ^ (u16)((u16)65535u)));
  l0--;
  l0 = safe_mul_sc((i8)((i16)((i16)((u8)((u8)((u32)((u32)((u32)((u32)1ul)) >> 30)))) >> 1)), (i8)(safe_neg_sc((i8)g7) ? (i8)((u8)3u) : safe_add_sc((*q1), g9)));
  l0 = (i8)(f0((i16)s1.arr[(u8)(g0) & 3], safe_shl_sl((*q2), ps->m2)));
  /* 221 & 31 is 29. Shifting -1865286297 right by 29 gives -4: ~a is 1865286296, >> 29 is 3, and
     ~3 is -4. -4 has every bit set except the lowest two, so the AND clears the two lowest bits of
     g5 - 1802556623. The low 16 bits are then shifted right by 3. */
  return (u32)((u16)((u16)((u16)((u16)(safe_shr_sl((i32)(-1865286297l), (u8)221u) & safe_add_sl(g5, (i32)(-1802556623l))))) >> 3));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_sub_si((i16)s0.arr[(u8)(safe_mod_sc((*q1), g9)) & 3], g1);
  /* 3u is nonzero, so l1 is 1. */
  u8 l1 = (u8)((u8)3u || g1);
  /* This st is separate from the static in f2 and starts at 118. */
  static i8 st = (i8)118;
  f0(safe_mul_si(g1, g1), (i32)(-611808450l));
  f1();
  f2((u32)(f4()), g1, safe_mul_sc((*q1), st));
  f3(st, (u16)s0.m0, safe_div_sl((i32)g7, (i32)g7));
  f4();
  a1[6] = (u8)1u;
  /* f0 returns g8, so the index is the low three bits of g8, and that element of a1 is
     incremented. */
  a1[(u8)((u32)(f0((i16)((i16)((i16)((i8)1) ^ (i16)((u8)255u))), safe_sub_sl(g5, (i32)(-806312222l))))) & 7]++;
  /* The nested loops make 2 × 4 = 8 passes. s1.m1 rises by 8, and st is left with the last f4
     result narrowed to i8. */
  for (i0 = 0; i0 < 2; i0++)
  {
    for (i1 = 0; i1 < 4; i1++)
    {
      s1.m1++;
      st = (i8)(f4());
    }
  }
  /* f3 returns g8, so the selector is the low three bits of g8. i0 is 2 after the loop above, so
     its first argument is 1 << 2. */
  switch ((u8)((u32)((i8)(f3(safe_shl_sc((i8)1, i0), (u16)((u16)g8 && s0.m0), (i32)((u16)((u16)s0.m2) <= (u16)(ps->m2)))))) & 7)
  {
  case 0:
    g8 |= (i8)((i8)((u16)a0[5] ? (i8)(st) : st));
    break;
  case 2:
    for (i0 = 0; i0 < 3; i0++)
    {
      /* The mask depends only on ps->m1, i1, *q2 and g9, none of which changes in the loop, so
         three ANDs equal one. i1 is 4 here after the earlier loops. */
      g0 &= (i16)((i16)((u16)((i32)((i32)ps->m1) >= (i32)((i16)(-32767 - 1))) ? (i16)((u16)((u16)((u16)128u) | (u16)(i1))) : (i16)((*q2) ? (i16)g9 : (i16)(-21952))));
      l1--;
    }
    break;
  case 6:
    (*q1) = g9;
    break;
  default:
    /* The test is nonzero when the two 0/1 comparisons differ. ps->m0 then gets ~0 as u32 (all
       bits set); otherwise it gets s0.m0 / i1, where i1 is 4. */
    ps->m0 = (u32)(safe_sub_ui((u16)((u16)(g8) > (u16)((u16)s1.m1)), (u16)((u32)(g6) <= (u32)(l1))) ? (u32)((i32)(~(i32)((i32)((u16)(-(u16)((u16)0u)))))) : safe_div_ul(s0.m0, (u32)i1));
    break;
  }
  /* 255 & 31 is 31, so only bit 0 of the s1.arr element survives, moved to bit 31. The || makes
     the second factor 0 or 1. */
  ps->m2 = safe_mul_uc((u8)((i32)(~(i32)((i32)((u16)((u16)((u16)((u16)s0.m0)) >> 11))))), (u8)(safe_shl_ul(s1.arr[(u8)(safe_mul_si((i16)g7, (*q0))) & 3], (u8)255u) || safe_sub_uc((u8)3u, (u8)i0)));
  g3 -= (u8)(s0.m2);
  f1();
  /* The base-31 fold covers each global in the order below. Reordering the lines or adding a field
     changes the value. */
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
/* The REFERENCE build prints checksum in decimal. */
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

/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST, stdint.h gives every alias an exact width regardless of the host's int size. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* The target build takes widths from plain char, int and long, relying on the 16-bit int the
   header names. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* S holds one member of each of three widths plus an i8 array; s0 and s1 are its two instances,
   reached by name and through ps, q1 and q2. */
struct S
{
  i8 m0;
  i8 m1;
  u32 m2;
  i16 m3;
  i8 arr[4];
};

i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* The shift runs in u16 with the count masked to 0..7, and the i8 cast keeps only the low 8 bits. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
/* Negative values are complemented, shifted and complemented back, so no negative number is
   right-shifted; a = -5, b = 1 gives ~(4 >> 1) = -3. */
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
/* 0 - a is computed in u16 and cut to u8, so safe_neg_uc(1) is 255. */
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
/* A zero divisor and -32768 / -1 both return a; g1 and g4 start at -32768, the value the second
   guard looks for. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
/* The remainder uses the same two guards as safe_div_si. */
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
/* Same complement trick as safe_shr_sc with the count masked to 0..15. */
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
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
/* The count is masked to 0..15 so it stays below the width of u16. */
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
}
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}
/* Negation wraps in u32; safe_neg_ul(512) is 4294966784. */
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

u8 g0 = (u8)217u;
i16 g1 = (i16)(-32767 - 1);
u8 g2 = (u8)187u;
u8 g3 = (u8)0u;
i16 g4 = (i16)(-32767 - 1);
u16 g5 = (u16)65535u;
i16 g6 = (i16)10237;
i32 g7 = (i32)16l;
u16 g8 = (u16)32u;
i8 g9 = (i8)2;
i32 a0[8] = {(i32)2147483647l, (i32)(-1l), (i32)(-2l), (i32)(-1706466061l), (i32)2l, (i32)1444036600l, (i32)(-328515907l), (i32)1735530195l};
u32 a1[8] = {(u32)1019957993ul, (u32)2ul, (u32)0ul, (u32)4284691395ul, (u32)788985222ul, (u32)2048ul, (u32)0ul, (u32)0ul};
struct S s0 = {(i8)127, (i8)(-77), (u32)1ul, (i16)(-2), {(i8)2, (i8)0, (i8)0, (i8)8}};
struct S s1 = {(i8)(-37), (i8)8, (u32)0ul, (i16)(-2), {(i8)2, (i8)98, (i8)16, (i8)127}};
/* ps starts at s1 and run later points it at s0; q1 aliases s1.m1 and q2 aliases s0.arr[3], so
   stores through them change those members. */
struct S *ps = &s1;
u8 *q0 = &g0;
i8 *q1 = &s1.m1;
i8 *q2 = &s0.arr[3];
u32 checksum;

i16 f0(void);
u8 f1(i16 p0, i32 p1);
void f2(u16 p0, u8 p1);
i8 f3(u8 p0, i16 p1);
void run(void);

i16 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s0.m3 starts at -2, so l0 starts as 65534. */
  u16 l0 = (u16)s0.m3;
  /* Shifting left by 29 leaves only bits 29 to 31 set, so the i8 cast keeps 0, safe_shr_sc returns
     0 and the branch body is skipped. */
  if (safe_shr_sc((i8)((u32)((u32)((u32)((u32)2041591872ul)) << 29)), (u8)((u32)((u32)(s0.m2) + (u32)((i16)g9)))))
  {
    l0 -= (u16)(g5);
    l0 = safe_div_ui((u16)2u, (u16)((u32)s0.m3 || safe_div_ui((u16)65535u, (u16)s0.m0)));
  }
  l0 = safe_sub_ui((u16)((i16)((i8)((u32)((u32)((u32)3ul) + (u32)(s0.m1)))) > (i16)((u8)((i16)((i16)((u8)((u8)l0)) >> 15)))), (u16)((i16)((i16)(safe_div_si((i16)a0[5], g4)) & (i16)(safe_shl_si(s1.m3, g2)))));
  /* g8 is 32 and is never written, and 32 >> 6 is 0, so the outer safe_div_ui hits its zero guard
     and returns the inner quotient. */
  l0 = safe_div_ui(safe_div_ui((u16)(l0), (u16)((u32)((u32)((u16)s0.m2) | (u32)(s0.m2)))), (u16)((u16)((u16)((u16)((u16)(ps->m2 ? g8 : g8))) >> 6)));
  /* i0 = 3 makes the do-while below run three times, each pass replacing l0 with a 0 or 1
     comparison result. */
  i0 = 3;
  do
  {
    l0--;
    l0 = (u16)((u16)(ps->m0) <= (u16)((u16)((u32)((u16)0u) >= (u32)((u32)((i32)(a0[(u8)(safe_shl_ui((u16)0u, (u8)s1.arr[3])) & 7]) < (i32)((i16)g8))))));
    i0--;
  } while (i0 != 0);
  for (i0 = 0; i0 < 3; i0++)
  {
    /* The divisor (g3 << 4) + i1 is 0 while g3 and i1 are 0, and safe_mod_ui then returns the
       dividend. */
    l0 = safe_mod_ui((u16)((i16)((u32)(~(u32)(s0.m2))) ? safe_sub_ui((u16)65535u, (u16)s0.m2) : (u16)((u16)((i8)(-128)) != (u16)(g5))), (u16)((u16)((u16)((u16)((i16)((i16)((u8)(g3)) << 4))) + (u16)(i1))));
  }
  if (safe_shr_si((i16)((u16)s0.m2 && s0.arr[(u8)(safe_mod_ui(g8, g8)) & 3]), (u8)(*q1)))
  {
    l0 += (u16)((u16)((u32)((u32)(safe_shr_sc((i8)ps->m2, (*q0))) | (u32)(safe_sub_ul(s0.m2, (u32)ps->m3)))));
  }
  else
  {
    l0 &= (u16)((u16)((u8)(s1.m1 || s1.arr[(u8)(safe_mul_si((i16)ps->m2, (i16)(-4836))) & 3]) ? (u16)((i16)((i16)((u8)((u8)222u)) >> 11)) : (u16)((u16)((u16)((u16)((u16)65535u)) << 4))));
    l0++;
    /* !a0[0] is 0 or 1, and either value shifted right by 12 is 0, so l0 ends as 0 on this path. */
    l0 = (u16)((i16)((i16)((u8)((u8)(!(a0[(u8)((i32)16384l) & 7])))) >> 12));
  }
  /* i1 is 0, so this returns 0 - ps->m2 computed in u32 and cut to i16. */
  return (i16)((u32)((u32)((i16)((i16)i1)) - (u32)(ps->m2)));
}

u8 f1(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)(~(i16)(ps->m0)));
  u8 l1 = (u8)255u;
  /* The test is a nonzero constant, so control takes the first branch. */
  if ((i32)510739040l)
  {
    /* g6 is 10237, which is not <= 255, so l1 is xored with *q2 + s0.m3 computed in u8. */
    l1 ^= (u8)((u8)((u16)((i16)(g6) <= (i16)(l1)) ? (u8)241u : safe_add_uc((u8)(*q2), (u8)s0.m3)));
  }
  else
  {
    l1 = (u8)(f0());
    if (safe_neg_sl((i32)((u32)((u32)((u32)((u32)ps->m1)) >> 16))))
    {
      l0 = l0;
      l0 %= (i16)((u8)((*q0)) % 63 + 1);
      p0 = (i16)ps->m2;
    }
    else
    {
      if ((u8)((u32)((u32)((u32)(a0[(u8)(ps->arr[3]) & 7] || (i16)6344)) - (u32)((i8)(-128)))))
        return (u8)((u16)(~(u16)(safe_mul_ui((u16)((i16)g3 ? (u16)12382u : g8), (u16)((i32)g3 && (u32)4264526242ul)))));
      if (g5)
        return safe_neg_uc((u8)((i8)(i1 || (i16)s1.m2)));
    }
    switch ((u8)((u8)((i16)((i16)((u8)(l1)) << 6))) & 7)
    {
    case 0:
      break;
    case 1:
      p1 = (i32)(f0());
      break;
    case 5:
    case 6:
      break;
    case 7:
      break;
    }
  }
  p0 = (i16)((i16)((i16)((u32)4294967295ul ? (i16)6957 : g6) ? (i16)((u32)(ps->m2) != (u32)(g8)) : safe_add_si((i16)256, (i16)(-32767 - 1))));
  p0 = (i16)(f0());
  p1 = (i32)(i1);
  l1--;
  p1 = (i32)((i16)((i16)((u8)(safe_shr_uc((u8)((u16)((u16)(i1) & (u16)(g8))), (u8)((i16)(s1.m0) >= (i16)(ps->m0))))) << 5));
  /* The && yields 0 or 1; safe_mod_si's divisor is -7926 - s1.m3 with u16 wrap, and a zero divisor
     makes it return g6. */
  return (u8)((i8)((u32)(safe_shr_ul((u32)ps->m0, l1)) != (u32)((i8)((u32)((u32)((u32)(s0.m2)) << 7)))) && safe_mod_si(g6, safe_sub_si((i16)(-7926), (i16)s1.m3)));
}

void f2(u16 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g8 is 32, so l0 starts at 32 << 2 = 128. */
  i32 l0 = (i32)((i16)((i16)((u8)((u8)g8)) << 2));
  /* p1 is a u8, at most 255, so the comparison is 0, the product is 0, and g4 gets its own value
     back. */
  g4 = (i16)(safe_mul_ui((u16)((i32)(p1) >= (i32)((i32)1637580834l)), (u16)((i16)((i16)(g6) | (i16)(i0)))) ? ps->m3 : (i16)g4);
  /* Increments m1 of whichever struct ps points at: s1 before run repoints it, s0 after. */
  ps->m1++;
  g7 ^= (i32)((i32)((u16)(g7 && (i16)ps->m3) ? (i32)(f0()) : (i32)((u16)(s0.arr[1]) <= (u16)((u16)12841u))));
  /* g8 is 32, so g3 becomes 0 - 40 in u8, which is 216. */
  g3 = (u8)(g8 ? safe_neg_uc((u8)((u16)((u16)((u8)8u) + (u16)(g8)))) : (u8)(g3 - (u8)((i16)(s0.arr[(u8)((u16)((i32)((*q2)) != (i32)(a0[3]))) & 3]) <= (i16)(s1.m3))));
  /* Struct assignment copies every member of *ps, arr included, into s0, replacing what q2 points
     at as well. */
  s0 = *ps;
  /* 10237 & 3 is 1, so s0.m1 takes s0.arr[1] after the copy. */
  s0.m1 = s0.arr[(u8)((i32)g6) & 3];
}

i8 f3(u8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_mul_ui(g5, (u16)24674u);
  /* 4 < 1 is 0, so f1 is called with p0 = 0 and its result masked to 0..7 picks the a1 entry. */
  i8 l1 = (i8)((u16)((i16)32767) >= (u16)((u16)a1[(u8)((i32)(f1((i16)((i16)((u8)4u) < (i16)((i8)1)), (i32)173173895l))) & 7]));
  i32 l2 = safe_neg_sl(a0[(u8)((u16)l1) & 7]);
  /* The most negative i32 divided by itself triggers neither guard, so the quotient is 1. */
  p1 |= (i16)((i16)(f1((i16)((u16)((u16)(g2) & (u16)(g5))), safe_div_sl((i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l)))));
  l0 = safe_shl_ui((u16)((u32)((u32)((u32)((u32)(g8 ? (u32)4ul : s0.m2))) << 23)), safe_shl_uc((u8)8u, g0));
  /* 0 - 512 in u32 has a low byte of 0, so the i8 result comes from the low byte of the second
     operand of | alone. */
  return (i8)((u32)((u32)((u32)(safe_neg_ul((u32)512ul))) | (u32)((u8)((u32)((u32)((u8)((u32)((u32)(ps->m2) + (u32)((i16)8192)))) * (u32)((u32)(!(g4))))))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* With g7 = 16 and g0 = 217 this is 1. */
  i16 l0 = (i16)((i32)(g7) <= (i32)(g0));
  /* 65535 >> 11 is 31. */
  i16 l1 = (i16)((u16)((u16)((u16)(g5)) >> 11));
  /* *q1 is s1.m1 = 8 and *q0 is g0 = 217, whose count 217 & 7 is 1, so l2 starts as 16. */
  i8 l2 = safe_shl_sc((*q1), (*q0));
  u16 *lp = &g8;
  /* The calls change globals, so each later call sees the state the previous ones left. */
  f0();
  f1((i16)((i16)16074), (i32)((i32)((i32)(g6) | (i32)((i32)(*q2)))));
  f2((u16)((i16)((i16)(ps->m1) ^ (i16)(s0.m0))), (u8)((u16)((u16)((*lp)) * (u16)((u8)1u))));
  f3((u8)((i8)(-88) || (u32)2097152ul), safe_shr_si(g4, g3));
  f3((u8)((u32)((u32)(s0.m3) | (u32)(a1[(u8)((i32)((*lp) ? (i32)s1.m1 : g7)) & 7]))), (i16)(g0 ? (i16)g3 : (i16)s0.m1));
  /* Shifting by 0 leaves g5 unchanged. */
  g5 <<= 0;
  /* The index is a || result, so only a0[0] or a0[1] can be updated. */
  a0[(u8)((i16)((i16)i0 || a0[5])) & 7] |= (i32)((i32)(s0.m0));
  /* From here every ps-> access, including those inside f1 and f0 called below, addresses s0. */
  ps = &s0;
  if (g4)
  {
    (*q1) = (i8)s1.m0;
    s1.m2 = (u32)((u32)((u32)((i8)s1.m0) | (u32)((u32)(safe_mod_sc(g9, (i8)s1.m1) ? (u32)(f1((i16)(f3(safe_shl_uc((u8)122u, g2), (i16)(f1((i16)((u32)(~(u32)((u32)a1[(u8)((i16)((u32)((u8)255u) != (u32)(ps->m2))) & 7]))), (i32)((u16)((u16)((u16)65535u) * (u16)((u8)255u))))))), safe_div_sl(a0[3], (i32)(-2147483647l - 1l)))) : s0.m2))));
    /* 64 % 63 + 1 is 2, so g0 is reduced to 0 or 1. */
    g0 %= (u8)((u8)((u8)64u) % 63 + 1);
  }
  else
  {
    l2 = (i8)(f0());
  }
  s0.m1++;
  /* The fold is checksum * 31 + value in u32 with wrap, in a fixed order. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  /* g1 is never written and stays -32768, which converts to 4294934528. */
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
/* The REFERENCE build prints checksum with %lu after an unsigned long cast. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* The other build only runs the program and leaves the result in checksum. */
void main(void)
{
  run();
}
#endif

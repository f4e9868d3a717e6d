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
/* Without HOST, i8 is spelled signed char explicitly, since plain char may be unsigned. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

struct S
{
  i8 m0;
  i32 m1;
  i16 m2;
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
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
/* Operands promote to int, so -128 / -1 gives 128 without overflow; only a zero divisor needs a
   guard, and it returns a. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
/* Negates as 0 - a in u16, so the result wraps and the cast back keeps the low byte. */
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
u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
/* Excludes a zero divisor and -32768 % -1, whose division overflows at 16 bits; both cases return
   a. */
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
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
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

i8 g0 = (i8)1;
u32 g1 = (u32)0ul;
i8 g2 = (i8)0;
u8 g3 = (u8)34u;
u16 g4 = (u16)57980u;
u32 g5 = (u32)4294967295ul;
i8 a0[8] = {(i8)127, (i8)74, (i8)32, (i8)120, (i8)8, (i8)127, (i8)(-128), (i8)(-8)};
i8 a1[8] = {(i8)(-128), (i8)(-2), (i8)(-128), (i8)127, (i8)(-2), (i8)127, (i8)110, (i8)56};
struct S s0 = {(i8)127, (i32)4194304l, (i16)32, {(i8)2, (i8)16, (i8)2, (i8)79}};
struct S s1 = {(i8)2, (i32)(-1788976991l), (i16)2, {(i8)(-1), (i8)68, (i8)(-128), (i8)2}};
/* ps and q0 both reach s1: ps->m1 and *q0 are the same field until run retargets q0 to s0.m1. */
struct S *ps = &s1;
i32 *q0 = &s1.m1;
/* q1 aliases g1 and q2 aliases s0.arr[2]. */
u32 *q1 = &g1;
i8 *q2 = &s0.arr[2];
u32 checksum;

u32 f0(i16 p0, i32 p1);
void f1(u32 p0, i16 p1, u16 p2);
void f2(i16 p0, u16 p1);
void f3(u32 p0, i8 p1, i8 p2);
void f4(i16 p0, u16 p1);
void run(void);

u32 f0(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* (u8)(-5055) keeps -5055 modulo 256, so l0 starts at 65. */
  u8 l0 = (u8)((i16)(-5055));
  /* safe_mod_ul(x, x) is 0 for every x, zero included, so the test is nonzero unless the chosen u8
     is 0; the true arm subtracts s1.m1 from ps->m1, the same field, so p1 becomes 0 or 64. */
  p1 = (i32)((u32)((u32)((u32)(safe_mod_ul(g5, g5)) - (u32)((u8)((u32)s1.arr[(u8)((i8)(!((i16)g2))) & 3] ? i1 : l0)))) ? safe_sub_sl((i32)ps->m1, (i32)((i32)2097152l ? (i32)s1.m1 : (i32)4l)) : (i32)((u16)64u));
  p0 ^= (i16)((i16)(safe_sub_ul((u32)2699084500ul, (u32)(*q2)) || (i16)((i16)((i16)((i8)ps->m1) + (i16)(s0.m0)))));
  p1 = (i32)((u16)(g3) < (u16)((u16)((u32)((u32)((u32)((u32)((i32)s1.m1))) << 24))));
  /* i0 is set to 1 and decremented at the end of the body, so the do-while runs exactly once. */
  i0 = 1;
  do
  {
    /* The divisor (16384u && s0.m2) is 0 or 1; at 0 the wrapped difference l0 - g3 is used as it
       is. */
    if (safe_div_uc(safe_sub_uc(l0, g3), (u8)((u16)16384u && s0.m2)))
    {
      l0 = (u8)((u16)((u16)((u16)i1) ^ (u16)((i8)(-128))));
    }
    else
    {
      p1 &= (i32)((i32)(-1374411615l));
      p1 &= (i32)((i32)((u16)((u16)(safe_mul_sc((i8)(-1), (i8)35)) | (u16)((u16)128u))));
    }
    p1 |= (i32)(p1);
    /* p1 is recomputed from s0.arr[3] and s1.m2 on each pass, whichever branch ran. */
    p1 = (i32)((u16)((u16)((u16)s0.arr[3]) + (u16)((u8)(safe_mul_uc((u8)s1.m2, (u8)236u) || safe_add_sc(a0[7], (i8)(-77))))));
    i0--;
  } while (i0 != 0);
  /* 0u && ... short-circuits, so safe_add_ul is not evaluated and p1 becomes 0. */
  p1 &= (i32)((i32)((u16)0u && safe_add_ul((*q1), (u32)p0)));
  /* f0 writes only its parameters and locals, so each call just yields g4 widened to u32. */
  return (u32)(g4);
}

void f1(u32 p0, i16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u16)a1[6]);
  i32 l1 = s1.m1;
  g1 |= (u32)((*q1));
  /* The shift is evaluated only when s0.m2 is nonzero; the && result, 0 or 1, is ORed into s1.m0
     through ps. */
  ps->m0 |= (i8)((i8)((u16)(s0.m2) && safe_shl_ul((u32)1166871286ul, (u8)a1[1])));
  /* s0.m2 ends as 0 or 1 from the final <= comparison. */
  s0.m2 = (i16)((i16)((i8)((u32)((u32)((u32)(g4 || (u16)0u)) ^ (u32)((i8)((u8)ps->m0 || (i32)s1.m0))))) <= (i16)((u8)((u16)(i1) >= (u16)((u16)s0.m0))));
}

void f2(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* i0 is 0, so the zero-divisor guard gives l0 = 0. */
  u8 l0 = safe_div_uc(i0, i0);
  i16 *lp = &s0.m2;
  /* f0 yields g4; after << 14 and truncation to u16 only bits 0 and 1 of g4 survive, and || turns
     the whole result into 0 or 1. */
  g0 = (i8)((i16)((u16)((u16)((u16)((u16)(f0((i16)((u16)((u16)((u16)((u16)(*q2))) << 4)), (i32)((i16)((i16)(g3) ^ (i16)((i16)512))))))) << 14)) || safe_neg_sc(safe_neg_sc(ps->m0)));
  /* safe_mod_si covers the case where (i16)*q0 + 31016 wraps to zero. */
  s1.m2 = safe_mod_si((i16)((u16)((u8)42u ? p1 : (u16)(*q2)) ? (i16)(ps->m1 && g3) : (i16)((i16)(-30709) ? s0.m2 : (i16)(-32767 - 1))), safe_add_si((i16)(*q0), (i16)31016));
  (*q1) = safe_sub_ul(g5, g5);
  if (safe_shr_sl((i32)(p1 && g1), (u8)(!((u32)0ul))))
  {
    f1((*q1), safe_shl_si((i16)i1, i0), (u16)((u16)((u16)(g4) * (u16)(s0.m2))));
    i0 = 1;
    /* The while body runs once, with i0 going from 1 to 0. */
    while (i0 != 0)
    {
      a1[1]--;
      (*q0) |= (i32)((i32)((i16)((i8)(-128)) >= (i16)((u8)((u16)((u16)((u16)((u16)64u)) << 2)))));
      i0--;
    }
    if (p1)
    {
      ps->arr[(u8)((u16)((u32)(s0.m2) >= (u32)(g5))) & 3] = safe_add_sc((i8)((i32)((i32)((i32)((u32)a0[(u8)((i32)((u32)(-(u32)(g5)))) & 7] && ps->m0)) | (i32)((i8)(g4)))), (i8)((u32)((u32)((u32)(l0)) ^ (u32)((u8)((i16)(~(i16)(g3)))))));
      /* safe_div_sl(32, 2147483647) is 0, so a1[0] is the element written. */
      a1[(u8)(safe_div_sl((i32)32l, (i32)2147483647l)) & 7] = safe_add_sc(a1[5], (i8)((u16)((u16)((u16)((u16)s1.arr[1])) << 3)));
    }
    else
    {
      p0 &= (i16)((i16)((i32)(safe_add_sl(s0.m1, (i32)1l)) != (i32)((u16)((u32)((u32)((i16)l0) | (u32)((u32)37769035ul))))));
    }
  }
}

void f3(u32 p0, i8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i16)((i16)32767) & (i16)(g2)));
  i8 l1 = (i8)((u32)((u32)s1.m0) < (u32)(g5));
  u8 l2 = (u8)(g4);
  u32 *lp = &g1;
  /* g4 / 16384 lies in 0..3, so f2 receives a small p1. */
  f2(s1.m2, safe_div_ui(g4, (u16)16384u));
  /* f0 yields g4, so l0 takes its low byte. */
  l0 = (i8)(f0((i16)(ps->arr[(u8)((*q2)) & 3] && p1), safe_mod_sl(s0.m1, s1.m1)));
  s0.m2 = (i16)((u32)((u32)(g4) - (u32)((u32)((i32)(g4 ? s0.m1 : (i32)2067889055l)))));
}

void f4(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_sub_uc(g3, i1);
  (*q2) = (i8)((u16)((u16)((u16)(safe_mul_ui((u16)((i32)((i8)s1.m1) == (i32)((i32)(-2147483647l - 1l))), p1))) << 9));
  /* With i0 at 0 the OR adds nothing, so g3 takes the low byte of g4 from f0. */
  g3 = (u8)((i32)((i32)(i0) | (i32)((i32)(f0((i16)((*q1)), (i32)((i16)(~(i16)((i8)(-128)))))))));
  /* a0[6] starts at -128, and the two f4 calls from run take it to -126. */
  a0[6]++;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* (i16)g5 is -1 on two's-complement targets, which is not above 34, so l0 starts at 0. */
  i32 l0 = (i32)((i16)((i16)g5) > (i16)(g3));
  i16 l1 = (i16)((u32)((u32)(g1) ^ (u32)(g4)));
  i32 *lp = &s0.m1;
  f0((i16)(-2458), (i32)((u32)((u32)((*q1)) + (u32)(g4))));
  f1((u32)((i16)(~(i16)((u8)4u))), (i16)((i16)((i16)((u8)((u8)2u)) << 2)), (u16)(s0.m2 || (i32)(*q0)));
  f2(safe_shr_si((i16)9580, i1), (u16)22317u);
  f3((u32)(i0), (i8)(-128), (i8)(f0((i16)((i16)(~(i16)((i16)(-1)))), (i32)((*q0)))));
  /* Shifting by 29 clears the low three bits, so the a0 index is always 0; safe_mod_si guards
     ps->m2 being zero. */
  f4(safe_mod_si((i16)6662, ps->m2), (u16)((i16)((i16)(a0[(u8)((u32)((u32)((u32)((u32)((u32)(*q2))) << 29))) & 7]) & (i16)((i16)g1))));
  (*lp) = (i32)((i16)(~(i16)(s1.m2)));
  f4((i16)((i32)(g4) >= (i32)((*q0))), (u16)(g4 ? g4 : g4));
  /* Only a default label exists, so the body runs for every value once f0 has been called. */
  switch ((u8)((i8)((u8)(f0((i16)(-32767 - 1), (i32)(!(ps->m2)))) ? (i8)s1.m1 : (i8)((i16)((i16)(s0.m2) & (i16)((i8)(-128)))))) & 7)
  {
  default:
    (*q1) = (u32)((u16)(s1.m2) != (u16)((u16)((u16)((u16)((u16)(safe_mod_ui(g4, g4))) >> 12))));
    f3((u32)((u32)((u32)(g5) & (u32)(s1.m2))), (i8)((u32)((u32)((u32)((*q1))) >> 22)), (i8)(!((u16)ps->arr[2])));
    break;
  }
  /* The index is the low three bits of g4. */
  a0[(u8)(g4) & 7]++;
  /* With i1 = 0 the shift leaves g4 as it is, so this branch is taken unless g4 is 65535. */
  if ((u16)((u16)(~(u16)(safe_shl_ui(g4, i1)))))
  {
    f3((*q1), (i8)((u32)((u32)((u32)((u32)g1)) << 25)), ps->m0);
    s1.arr[(u8)((i32)((i16)(~(i16)(s1.m0)))) & 3]--;
  }
  else
  {
    ps->arr[(u8)(safe_shr_ul(g5, (u8)(*q0))) & 3] = (i8)(safe_sub_sc((i8)((u8)32u), (i8)((i16)(-(i16)(ps->arr[2])))) ? s1.m0 : (i8)((i16)((u8)(g0 && (u32)440893584ul)) <= (i16)(l1)));
    ps->m2 = safe_add_si((i16)(f0((i16)((u32)((u32)((*q0)) - (u32)((*q1)))), (i32)((u32)((u32)(g1) + (u32)((*q2)))))), (i16)(f0((i16)((u32)((u32)((i8)(-62)) * (u32)(g5))), safe_div_sl(l0, (*lp)))));
    /* The do-while runs twice, with i0 equal to 2 and then 1. */
    i0 = 2;
    do
    {
      /* A u32 is never below 0, so each pass takes the else branch. */
      if ((u32)((u32)(safe_shr_sl(l0, (u8)2u)) < (u32)((u32)0ul)))
      {
        s1.m0 = (i8)(ps->arr[(u8)((u32)(i0 >= (u8)ps->m1)) & 3]);
      }
      else
      {
        /* The division is 1 / 1, since i0 < 2147483647 holds, so s0.m0 becomes the 0 or 1
           comparison plus 1. */
        s0.m0 = (i8)((u16)((u16)((u16)((u16)(safe_shr_ui(g4, i0)) != (u16)(safe_shl_ui((u16)39946u, (u8)ps->m2)))) + (u16)(safe_div_sc((i8)(!((u8)0u)), (i8)((i32)((i16)i0) < (i32)((i32)2147483647l))))));
        s0.m2 ^= (i16)(safe_add_si((i16)(s0.m2 ? l1 : s0.m2), (i16)((u8)0u)));
        /* !65535u is 0, ~0 is -1, the u8 cast gives 255, and 255 % 63 + 1 is 4, so s0.m1 is
           divided by 4 on each pass. */
        s0.m1 /= (i32)((u8)((u8)((i16)(~(i16)((i16)(!((u16)65535u)))))) % 63 + 1);
      }
      /* f0 yields g4, so this runs when g4 is nonzero. */
      if ((i32)(f0(safe_neg_si(s1.m2), (i32)(s0.m1))))
      {
        s1.m0 *= (i8)(s1.arr[(u8)((u8)(i0)) & 3]);
        ps->m2 = (i16)((u16)((u16)(safe_shr_ui((u16)((i32)(~(i32)((*lp)))), i0)) ^ (u16)(i1)));
      }
      s0.m2 = (i16)((u16)((i16)((i16)((i16)(~(i16)((i8)g0))))) == (u16)((u16)((i32)((i32)(f0(safe_neg_si((i16)4621), safe_add_sl(l0, s1.m1)))) > (i32)((i8)(s1.m2 && (u32)ps->m2)))));
      i0--;
    } while (i0 != 0);
  }
  /* From here *q0 reads and writes s0.m1 instead of s1.m1. */
  q0 = &s0.m1;
  /* The first operand is 0 or 1 and f0 adds the low byte of g4; the branch is taken when the u8
     sum is nonzero. */
  if (safe_add_uc((u8)((u8)0u || g4), (u8)(f0((i16)(!((i16)23746)), (i32)((i32)(-1464403877l) || i0)))))
  {
    g5 = (u32)((i8)(!((i8)(f0((i16)11472, (i32)((i16)(-(i16)(g2))))))) || safe_add_ui(safe_shr_ui(g4, g3), (u16)((u32)((u32)(g4) + (u32)((*q1))))));
    s1.m0--;
    /* i0 is 0 on both earlier paths; the divisor is 0 or 1. */
    if (safe_div_uc((u8)((u32)((*q1)) == (u32)((u16)65535u)), (u8)((i16)(i0) >= (i16)(s1.m2))))
    {
      s1.m2 = (i16)(f0(s0.m2, (i32)(f0((i16)((i16)((i16)(i0) | (i16)(l1))), safe_mul_sl(l0, (i32)g4)))));
    }
  }
  else
  {
    g5 <<= 26;
    a0[(u8)(i1) & 7]++;
  }
  /* The fold order must match the variable list; i32 fields such as s0.m1 convert to u32 modulo
     2^32. */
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

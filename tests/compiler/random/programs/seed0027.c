/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the names map to exact-width stdint types. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Otherwise they map to char, int and long, which match those widths where int is 16 bits and long
   is 32 bits. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* m0 and arr hold i32 values and m1 holds a u32. run folds every field of s0 and s1 into checksum. */
struct S
{
  i32 m0;
  u32 m1;
  i8 m2;
  i32 arr[4];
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
  /* Only a zero divisor is guarded; when b is 0 the result is a. */
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  /* Only the low three bits of the count are used, so a count of 255 shifts by 7. */
  return (i8)((u16)a << (b & 7));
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
i16 safe_mod_si(i16 a, i16 b)
{
  /* A zero divisor and -32768 % -1 both return a unchanged. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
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
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_neg_sl(i32 a)
{
  /* Negation is taken as 0 - a in u32, so an a of 1 becomes 4294967295 before the cast back to
     i32. */
  return (i32)((u32)0 - (u32)a);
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

i16 g0 = (i16)0;
i8 g1 = (i8)(-128);
u16 g2 = (u16)0u;
u8 g3 = (u8)147u;
u16 g4 = (u16)38154u;
u16 g5 = (u16)52659u;
i16 g6 = (i16)32767;
i32 g7 = (i32)(-2147483647l - 1l);
i32 g8 = (i32)2l;
u16 a0[8] = {(u16)1u, (u16)2679u, (u16)512u, (u16)42751u, (u16)1024u, (u16)56199u, (u16)4096u, (u16)0u};
u32 a1[8] = {(u32)0ul, (u32)2ul, (u32)4106963456ul, (u32)1413724149ul, (u32)4294967295ul, (u32)1840650954ul, (u32)268435456ul, (u32)4067893829ul};
struct S s0 = {(i32)8388608l, (u32)1219601764ul, (i8)127, {(i32)2147483647l, (i32)1384375553l, (i32)882974293l, (i32)1468280083l}};
struct S s1 = {(i32)(-638240149l), (u32)4ul, (i8)2, {(i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)1l, (i32)2l}};
/* ps only ever points at s1 in this file, so ps-> accesses and the *ps = s1 copy in run act on s1. */
struct S *ps = &s1;
/* q0, q1 and q2 alias g3, g5 and s0.m2, so writes through q1 and q2 in run change those globals. */
u8 *q0 = &g3;
u16 *q1 = &g5;
i8 *q2 = &s0.m2;
u32 checksum;

void f0(void);
u32 f1(i8 p0, i8 p1, u32 p2);
u8 f2(i32 p0, u8 p1);
void run(void);

void f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)2;
  /* s0.m0 starts at 8388608, whose low byte is 0, and nothing here writes it. So l1 is 0, and the
     store below goes to ps->arr[0]. */
  u32 l1 = (u32)((u32)((u32)((u8)s0.m0) * (u32)(ps->m1)));
  i8 la[4] = {(i8)(-2), (i8)(-72), (i8)88, (i8)(-128)};
  g1--;
  /* With l1 at 0, (u8)l1 >> 3 is 0, so the && is 0 and the stored product is 0 whatever the first
     factor is. */
  ps->arr[(u8)(l1) & 3] = safe_mul_sl((i32)(safe_shr_ui(a0[1], (u8)0u) ? ps->arr[1] : safe_neg_sl(s0.m0)), (i32)((i8)(g4) && (u32)((i16)((i16)((u8)((u8)l1)) >> 3))));
}

u32 f1(i8 p0, i8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (*q0);
  i32 l1 = g8;
  /* The inner != gives 0 or 1, so p1 becomes ~0 = -1 or ~1 = -2. */
  p1 = (i8)((i16)(~(i16)((i8)((i16)((u8)((u32)((u32)((u32)((u32)s1.m2)) >> 4))) != (i16)((i8)((i16)((i16)((u8)(l0)) >> 1)))))));
  l0 = (u8)((u32)((u16)((u16)((*q1)) ^ (u16)(safe_mod_si(g6, (i16)2)))) ? safe_shr_uc(g3, (u8)((u32)(-(u32)(s1.m1)))) : (u8)((u16)((u16)((u16)((u16)((i16)((i16)((u8)(g3)) >> 11)))) << 3)));
  /* This branches on the current value of g5, read through q1. */
  if ((*q1))
  {
    l1 = (i32)((u16)((u16)((i16)((i32)((i32)(ps->arr[(u8)((i32)((u32)(g0) == (u32)((u32)0ul))) & 3]) | (i32)(s0.m2)))) * (u16)(safe_div_ui((u16)((i32)((i32)(g5) ^ (i32)(g7))), (u16)(g3 | l0)))));
  }
  else
  {
    /* 0 >> 28 is 0, so the sum is 23888 and is nonzero. The first branch always runs, and its
       decrement and increment leave l0 unchanged. */
    if (safe_add_ui((u16)((u32)((u32)((u32)((u32)0ul)) >> 28)), (u16)23888u))
    {
      l0--;
      l0++;
    }
    else
    {
      p1 = g1;
    }
    p2 = s0.m1;
  }
  l1 = (i32)((i16)((i16)((u8)((u8)((i16)((i16)((u8)(g5 || p2)) - (i16)((*q2)))))) << 2));
  /* The first operand is 0 or 1 and is shifted by l0 & 31. */
  if (safe_shl_ul((u32)((u32)(p0) >= (u32)(s1.m1)), l0))
  {
    /* The constant condition is nonzero, so the count is 255, which safe_shl_sc masks to 7. */
    if (safe_shl_sc(safe_shl_sc(s0.m2, (u8)i1), (u8)((u32)4294967295ul ? (u8)255u : (u8)ps->arr[(u8)(safe_shr_ul((u32)814510762ul, (u8)l1)) & 3])))
      return (u32)((u32)(safe_div_ul(s0.m1, (u32)3ul) ? safe_div_ul((u32)p2, a1[(u8)((i32)(s0.m2 || (i32)(-1l))) & 7]) : (u32)((i16)(~(i16)(g6)))));
  }
  else
  {
    l1 |= (i32)(safe_add_sl((i32)((i16)(-27334) ? ps->m0 : (i32)(-2147483647l - 1l)), ps->m0));
    /* The divisor is ~0 or ~1 as i16, that is -1 or -2. As u32 these are 4294967295 or 4294967294,
       so the divisor is never zero. */
    p2 = safe_mod_ul(ps->m1, (u32)((i16)(~(i16)((i8)((i8)ps->m1 && s1.m2)))));
  }
  /* When s1.m2 * 8 is nonzero in i8, the test uses i0, which is 0. Otherwise it tests !l1's low
     byte. */
  if ((u8)(safe_mul_sc(s1.m2, (i8)8) ? i0 : (u8)(!((u8)l1))))
  {
    p0 = (i8)((u32)((u32)((u32)((u32)(!((i16)i1)))) << 16));
  }
  /* i1 is 0, so safe_mod_uc returns l0. The -127 from safe_add_sc(1, -128) is then shifted by l0 &
     7. */
  return (u32)(safe_shl_sc(safe_add_sc((i8)1, (i8)(-128)), safe_mod_uc(l0, i1)));
}

u8 f2(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)65535u;
  u32 l1 = (u32)((i8)(-128));
  /* f0 runs twice, once before and once after g1, s0.m1 and g2 change, so s1.arr[0] is written
     again after those updates. */
  f0();
  g1++;
  /* s0.m1 becomes 0 or 1 from the comparison. */
  s0.m1 = (u32)((i32)((u32)(safe_mul_ul(s1.m1, (u32)16ul)) > (u32)((i8)2)));
  g2 += (u16)((u16)((i16)((i16)((u8)((u32)(ps->m2) <= (u32)(s1.m1))) * (i16)((i8)((u16)((u16)((i16)(-32767 - 1)) | (u16)(g4)))))));
  f0();
  /* i0 is 0, so the shift leaves the low byte of f1's result unchanged. */
  return safe_shl_uc((u8)(f1((i8)(g5), safe_add_sc((i8)l0, g1), (u32)4294967295ul)), i0);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)(ps->m1) != (u32)((*q1)));
  u32 l1 = (u32)((i32)(g0) <= (i32)((i32)(-1l)));
  u16 *lp = &g5;
  f0();
  f1((i8)g6, (i8)((u32)2ul & (u32)8ul), (u32)(!(a1[(u8)((i16)((u32)(-(u32)((u32)1150429381ul)))) & 7])));
  f2((i32)(g3), (u8)(f1((i8)(-128), safe_div_sc((i8)a1[(u8)(safe_mod_ul((u32)s1.m0, (u32)ps->m2)) & 7], s0.m2), (u32)(ps->m2 ? a1[3] : a1[5]))));
  (*q1) |= (u16)((u16)((u16)((u16)(g6)) > (u16)((u8)((i16)((i16)((i8)0) | (i16)((i16)30145))))));
  *ps = s1;
  l0 = (u16)(f1((i8)(!((i8)g5)), (i8)i1, (u32)(f1((i8)((u16)512u ? (i8)8 : ps->m2), (i8)(f1((i8)((i32)((i32)0l) == (i32)(g0)), (i8)((u32)((u32)((u32)((u32)1735765316ul)) << 28)), s1.m1)), (u32)((*q1))))));
  (*q2) = (i8)((u8)(f1(safe_mod_sc(g1, (i8)(-128)), safe_add_sc((i8)1, (*q2)), safe_div_ul(ps->m1, (u32)0ul))));
  /* The shift and compare yield 0 or 1, which is ORed with g4 and stored in g6. */
  g6 = (i16)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)(s0.m1)) << 12))) < (u32)(g0))) | (u32)(g4)));
  s1.m1 |= (u32)((u32)2ul);
  /* 4294967295 || ... is 1, and 1 >> 15 is 0, so l0 becomes 1 exactly when ps->m2 is 0. */
  l0 = (u16)((i16)((i16)((u16)((u16)((u16)((u16)((u32)4294967295ul || (i32)67108864l))) >> 15))) == (i16)(ps->m2));
  /* The divisor is a 0 or 1 comparison taken % 63 + 1, so it is 1 or 2 and never zero. */
  s0.arr[(u8)((i8)((u32)(~(u32)(ps->m1)))) & 3] /= (i32)((u8)((u8)((i32)((i32)(f1((*q2), safe_mul_sc(ps->m2, (i8)127), (u32)((u16)((u16)((u16)((u16)26399u)) << 9))))) < (i32)((u16)(*q0)))) % 63 + 1);
  (*lp) ^= (u16)(safe_shl_ui(safe_mul_ui(g5, a0[(u8)(safe_mul_ul((u32)s0.m1, (u32)3745505781ul)) & 7]), safe_div_uc(i0, (u8)l1)));
  /* Each step computes h = h * 31 + v in u32, wrapping modulo 2^32. i32 fields are converted
     first, so an entry of -2147483648 adds 2147483648. Reordering the steps changes the result. */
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

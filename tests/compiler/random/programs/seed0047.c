/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* With HOST defined, the short names come from the exact-width types in stdint.h. Otherwise they
   map onto char, int and long, which give the same widths only where int is 16 bits and long is 32
   bits. */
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
  i32 m1;
  i16 arr[4];
};

/* Both operands go through u16, so the subtraction runs in unsigned arithmetic and wraps instead
   of overflowing a signed int. The cast then narrows the result to i8. */
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
/* The count is masked to 0..7, so a count of 9 shifts by 1 and turns 3 into 6. */
i8 safe_shl_sc(i8 a, u8 b)
{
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
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* Returns a unchanged for a zero divisor and for -32768 / -1, whose true quotient 32768 does not
   fit in 16 bits. Every other pair is divided normally. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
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
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
}
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}

/* g0 is never written in this file, either directly or through q1, so every read of *q1 below sees
   2048. */
u16 g0 = (u16)2048u;
u8 g1 = (u8)2u;
i8 g2 = (i8)1;
i16 g3 = (i16)28809;
u8 g4 = (u8)114u;
u32 a0[8] = {(u32)0ul, (u32)2421388822ul, (u32)256ul, (u32)4294967295ul, (u32)298741183ul, (u32)1192493649ul, (u32)1ul, (u32)262144ul};
u32 a1[8] = {(u32)0ul, (u32)0ul, (u32)1425907594ul, (u32)4294967295ul, (u32)1295466185ul, (u32)4294967295ul, (u32)991642502ul, (u32)2595941188ul};
struct S s0 = {(u32)3814922803ul, (i32)(-32415729l), {(i16)(-30946), (i16)24326, (i16)32767, (i16)32}};
struct S s1 = {(u32)4294967295ul, (i32)512l, {(i16)3902, (i16)16, (i16)32767, (i16)(-32767 - 1)}};
struct S *ps = &s1;
u32 *q0 = &a1[2];
u16 *q1 = &g0;
u8 *q2 = &g1;
u32 checksum;

u32 f0(u32 p0, u8 p1);
u8 f1(void);
i16 f2(u16 p0);
void run(void);

u32 f0(u32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)64u;
  u32 l1 = p0;
  /* The comparison yields 0 or 1, so g4 keeps at most its lowest bit. On the one call from run,
     2048 & 3 picks s1.arr[0] = 3902, whose low byte 62 plus 255 wraps to 61. p1 is 0, so its
     negation is 0. Since 61 != 0, g4 is cleared. */
  g4 &= (u8)((u8)(safe_add_uc((u8)255u, (u8)s1.arr[(u8)((i32)((u16)((u16)((u8)0u) ^ (u16)((u16)(*q1))))) & 3]) == safe_neg_uc((u8)p1)));
  ps->m1 &= (i32)(safe_sub_sl((i32)(-2l), (i32)((u16)((u16)((u16)(*q0)) * (u16)(g2)))));
  /* The || yields 0 or 1, so only a0[0] or a0[1] can change. Because g0 stays nonzero, it is
     always a0[1]. */
  a0[(u8)((i32)(s1.m1 || g0)) & 7]++;
  return (u32)2048ul;
}

/* Writes only its locals, so the 0 or 1 it returns is its only output. run uses that value to pick
   ps->arr[0] or ps->arr[1]. */
u8 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)((u16)((u16)((u16)33925u)) >> 1));
  u32 l1 = safe_sub_ul(s1.m0, (u32)(*q0));
  l1 = (u32)4294967295ul;
  l0 = g2;
  l1++;
  if (safe_shl_sc((i8)((i32)(~(i32)(s1.m1))), (u8)((*q1) ? i0 : (u8)0u)))
  {
    l0++;
    i0 = 2;
    do
    {
      if ((i16)s1.m1)
        break;
      l0--;
      i0--;
    } while (i0 != 0);
    l1 = l1;
  }
  l1--;
  l1++;
  /* The divisor is !a0[...], which is 0 or 1, and both cases return the dividend unchanged. i1 is
     0, so the XOR keeps a1[1]. f1 therefore returns 1 exactly when a1[1] narrowed to i8 is zero. */
  return (u8)(!(safe_div_sc((i8)((u32)((u32)(i1) ^ (u32)(a1[1]))), (i8)(!(a0[(u8)((i32)s1.m1) & 7])))));
}

i16 f2(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((i16)(-32767 - 1)) <= (u16)((u16)62565u));
  p0 = safe_shr_ui((u16)65535u, (u8)((i16)((i16)(g2) | (i16)(safe_sub_uc((u8)0u, (u8)255u)))));
  p0++;
  l0 = (u8)(f1());
  l0 /= (u8)((u8)((u8)((u16)((u16)((i8)(s1.arr[(u8)((i32)((u32)0ul)) & 3] && (u16)27900u)) ^ (u16)(p0)))) % 63 + 1);
  f1();
  p0 = safe_add_ui(safe_shl_ui((u16)32038u, (u8)((i16)s0.m1 && s1.m1)), safe_sub_ui(safe_add_ui(p0, (u16)8u), (*q1)));
  return (i16)(safe_add_ul((u32)((i32)(s0.m1) == (i32)(g2)), (u32)268435456ul));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* With g2 at its initial 1 this is 63. l0 is not reassigned in run, so the if further down takes
     its first branch. */
  i8 l0 = safe_sub_sc((i8)64, g2);
  f0((u32)l0, (u8)((u32)((u32)(i0) * (u32)((u32)4294967295ul))));
  f1();
  f2((u16)(ps->arr[1]));
  g2 = (i8)((i16)((i16)((i8)(f2(safe_mod_ui((u16)2048u, (*q1))))) ^ (i16)((u8)((u16)(~(u16)((u16)(ps->arr[2] && (i16)32767)))))));
  s1.arr[1] = (i16)((i16)((i16)((u8)(safe_sub_uc(safe_add_uc((u8)58u, (u8)s0.m1), safe_mod_uc((u8)125u, (u8)227u)))) >> 6));
  g4 = (u8)(g2);
  a1[1]--;
  /* -1368 is even and -32768 is 32768 as a u16, so their product is a multiple of 65536 and wraps
     to 0. The zero-divisor guard then returns the dividend, so an element at index 0 or 1 is ORed
     into an element at index 0 or 1. */
  ps->arr[(u8)((i8)(f1())) & 3] |= (i16)(safe_div_si(ps->arr[(u8)((i8)(s1.m1 && (*q1))) & 3], safe_mul_si((i16)(-1368), (i16)(-32767 - 1))));
  s1.m1 = (i32)((i16)((i16)((i16)((i8)((u32)((u32)((u16)i1) - (u32)(ps->m0)))) * (i16)(safe_sub_uc((u8)i1, (u8)3u)))));
  if (l0)
  {
    g1 = (u8)((u32)(safe_add_sl((i32)((i16)((i16)((i16)32767) & (i16)((i16)27238))), (i32)((u16)(-(u16)(g0))))) >= (u32)(safe_div_ul((u32)(s0.m1 ? a0[(u8)((i16)((u32)((u32)((u32)((u32)1817317224ul)) << 6))) & 7] : (u32)a1[(u8)((u32)((u16)s1.arr[1])) & 7]), (u32)((i16)((i16)(g2) | (i16)((i8)64))))));
    f1();
  }
  else
  {
    g4 = (u8)l0;
    s1.arr[(u8)((u16)(f2(safe_neg_ui(g0)))) & 3] |= (i16)(ps->arr[(u8)((i32)((u32)((u32)((u32)((*q0))) << 5))) & 3]);
  }
  /* *q1 is 2048, so 10 >= 2048 is false and the && gives 0. The divisor is then 1, and g3 becomes
     0. */
  g3 %= (i16)((u8)((u8)((i8)(s0.m0) && (i32)((u16)((i8)10) >= (u16)((*q1))))) % 63 + 1);
  /* Polynomial hash with multiplier 31. Each step multiplies the running value by 31 and adds the
     next field converted to u32, wrapping modulo 2^32, so the order of the terms matters. A
     negative field enters modulo 2^32, so -1 adds 4294967295. */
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
  checksum = checksum * (u32)31 + (u32)s0.arr[0];
  checksum = checksum * (u32)31 + (u32)s0.arr[1];
  checksum = checksum * (u32)31 + (u32)s0.arr[2];
  checksum = checksum * (u32)31 + (u32)s0.arr[3];
  checksum = checksum * (u32)31 + (u32)s1.m0;
  checksum = checksum * (u32)31 + (u32)s1.m1;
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
/* Without REFERENCE, main only runs the program and prints nothing; the result stays in the global
   checksum. */
void main(void)
{
  run();
}
#endif

/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the aliases come from stdint.h. Otherwise i16 is int and i32 is long, which give the
   same widths only where int is 16 bits. */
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
  i8 m0;
  i16 m1;
  u32 m2;
  i16 m3;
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
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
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
/* Only a zero divisor and -32768 / -1, whose quotient does not fit 16 bits, are screened, and both
   return a. */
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
/* A negative a is complemented, shifted and complemented back, which gives an arithmetic shift.
   For a = -5, b = 1: ~a = 4, 4 >> 1 = 2, ~2 = -3. The count is masked to 0..15. */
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
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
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
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

u32 g0 = (u32)3ul;
i8 g1 = (i8)(-70);
u16 g2 = (u16)11359u;
i32 g3 = (i32)2147483647l;
i8 g4 = (i8)45;
u32 g5 = (u32)4294967295ul;
i16 g6 = (i16)0;
u8 g7 = (u8)142u;
u32 g8 = (u32)4096ul;
u32 a0[8] = {(u32)3ul, (u32)0ul, (u32)65536ul, (u32)715093807ul, (u32)131072ul, (u32)0ul, (u32)1ul, (u32)4050888750ul};
i8 a1[8] = {(i8)(-128), (i8)2, (i8)(-128), (i8)(-28), (i8)1, (i8)23, (i8)0, (i8)(-1)};
struct S s0 = {(i8)127, (i16)1024, (u32)497968583ul, (i16)32767, {(i8)(-19), (i8)1, (i8)33, (i8)2}};
struct S s1 = {(i8)2, (i16)10125, (u32)2227678786ul, (i16)512, {(i8)93, (i8)127, (i8)(-60), (i8)1}};
/* ps is never reassigned, so every ps access in this file reaches s1. */
struct S *ps = &s1;
/* q0 points at g2, and f3 points it there again. q1 and q2 keep reading g7 and g5. */
u16 *q0 = &g2;
u8 *q1 = &g7;
u32 *q2 = &g5;
u32 checksum;

u16 f0(void);
u8 f1(u32 p0);
i32 f2(void);
void f3(i16 p0);
void run(void);

u16 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* a1[7] is -1, and -1 / 32 truncates toward zero to 0. */
  i32 l0 = safe_div_sl((i32)a1[7], (i32)32l);
  i32 l1 = safe_shl_sl(g3, (u8)g0);
  /* safe_sub_uc(0, 0) is 0, so g7 is used unshifted. On run's call g7 = 142, giving 142 << 1 = 284
     in s0.m3; f0 then always returns 65535. */
  s0.m3 = (i16)((i16)((i16)((u8)(safe_shr_uc(g7, safe_sub_uc((u8)l0, i0)))) << 1));
  (*q0) = (*q0);
  return (u16)65535u;
}

u8 f1(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)ps->m1 ? (u16)48369u : (u16)g0);
  /* The product's low 16 bits are 14560, whose low byte 224 is nonzero, so g7 is set to i1, which
     is 0, on every call. */
  g7 = (u8)((i8)((u16)((u16)((i8)32) * (u16)((u16)((u32)((u32)((i32)2147483647l) - (u32)((u32)532643384ul)))))) ? (u8)i1 : (u8)(safe_shl_ui((u16)s1.m1, (u8)(*q0))));
  /* (u8)524288 is 0, so the shift leaves the sum unchanged. With g7 just zeroed, the test is
     whether the low byte of s0.m0 is nonzero. */
  if (safe_shl_uc(safe_add_uc((*q1), (u8)s0.m0), (u8)((u32)524288ul)))
  {
    s1.m0 -= (i8)((i8)((i8)((i16)(g6) > (i16)((i16)g6)) || safe_neg_sc(g4)));
    (*q0)--;
    s0.m3 = safe_shl_si((i16)((u32)128ul), (u8)((u16)((u16)((u8)((u32)(-(u32)(g0)))) & (u16)(safe_add_ui(l0, l0)))));
  }
  /* Decrementing wraps modulo 2^32, so 0 would become 4294967295. */
  s0.m2--;
  /* The left operand shifts 0 and is false. safe_shr_sc keeps -1 as -1, so the || is true and f1
     always returns 1. */
  return (u8)(safe_shl_uc(safe_sub_uc(i0, i0), safe_sub_uc((u8)a0[(u8)(safe_mod_uc((*q1), i1)) & 7], (u8)4u)) || safe_shr_sc((i8)((i8)1 ? (i8)(-1) : a1[7]), (u8)((i32)(~(i32)(g3)))));
}

i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_sub_ul((u32)285666410ul, (u32)s1.arr[(u8)((u8)((u8)47u)) & 3]);
  i16 l1 = (i16)((u32)4294967295ul ? (i16)(-32767 - 1) : s1.m3);
  i16 l2 = (i16)((u32)(g3) != (u32)((u32)277416379ul));
  l0 = (u32)(f1((u32)g4));
  /* f1 gave l0 = 1, so 6386 ^ 1 = 6387. g3 is nonzero and never written, so the second operand is
     -(u32)1, which is -1 as i16, and s1.m1 becomes 6386. */
  s1.m1 = safe_add_si((i16)((u32)((u32)((i32)((u16)6386u)) ^ (u32)((u32)(l0 || (u16)27496u)))), (i16)((u32)(-(u32)((u32)((i32)1l && g3)))));
  /* 2147483647 is odd, so multiplying by 2^31 modulo 2^32 leaves 2^31, which casts back to the
     minimum. */
  return safe_mul_sl(g3, (i32)(-2147483647l - 1l));
}

void f3(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)9599u) <= (u16)(g1));
  q0 = &g2;
  s0.m1 ^= (i16)((i16)((u32)(*q1)));
  /* This write precedes the copy below, and ps is s1, so the new m2 also lands in s0. */
  s1.m2 = (u32)g2;
  s0 = *ps;
  /* safe_sub_si(x, x) is 0, so the product and the shifted value are 0 and s0.m1 ends at 0
     whatever the shift count. */
  s0.m1 = safe_shr_si(safe_mul_si((i16)((i32)32l ? g6 : (i16)14603), safe_sub_si(s1.m1, s1.m1)), (u8)((u16)((u16)(safe_mul_uc((*q1), (u8)(*q2))) | (u16)((u16)((i16)((i16)(g7) | (i16)((i8)49)))))));
  (*q0)++;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = g3;
  u8 l1 = (u8)((u32)((u32)((i8)2) ^ (u32)((u32)4ul)));
  i8 la[4] = {(i8)24, (i8)(-116), (i8)1, (i8)(-128)};
  f0();
  f1((u32)((u16)((u16)((u16)a0[5]) * (u16)(ps->m1))));
  f2();
  f3((i16)((i8)0 ? (i16)(-32767 - 1) : s0.m1));
  /* (i16)16 is true, so s1.m1 is ANDed with s1.m1 / s1.m3. safe_div_si returns s1.m1 unchanged if
     s1.m3 is 0. */
  ps->m1 &= (i16)(safe_div_si(s1.m1, (i16)((i16)16 ? s1.m3 : ps->m1)));
  /* safe_mod_uc(0, 0) returns 0, so a0[0] = 3 is used and 243 * 3 = 729 has low byte 217. An i8
     can never equal 217, so this branch always runs. */
  if ((u8)((i16)(safe_shr_sc(g4, (u8)s0.m3)) != (i16)(safe_mul_uc((u8)243u, (u8)a0[(u8)(safe_mod_uc(i1, (u8)0u)) & 7]))))
  {
    if (l0)
    {
      l1 = (u8)(f0());
      /* 553677120 is a multiple of 64, so its AND with 60 is 0 and safe_div_ul returns 2. g5 is
         never written, and 4294967295 << 20 wraps to 4293918720, so s1.m2 becomes 4293918722. */
      ps->m2 = safe_add_ul((u32)((u32)((u32)((u32)(g5)) << 20)), safe_div_ul((u32)2ul, (u32)((u32)((u32)((i8)60) & (u32)((u32)553677120ul)))));
    }
    l0 = (i32)(f1(s1.m2));
  }
  /* On this path l1 is f0's 65535 truncated to 255, so the divisor is 255 % 63 + 1 = 4 and l0 = 1
     / 4 = 0. */
  l0 /= (i32)((u8)(l1) % 63 + 1);
  g4 *= (i8)(s1.m0);
  /* The % 63 + 1 form keeps the divisor in 1..63, so it is never zero. */
  ps->m1 %= (i16)((u8)(safe_neg_uc((u8)((u32)((i32)(*q1)) != (u32)(a0[(u8)((i16)((u32)((u32)ps->m0) != (u32)((u8)(*q0)))) & 7])))) % 63 + 1);
  /* Each step multiplies by 31 and adds the next value as u32 modulo 2^32, in this order, and
     negative values wrap. */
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
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE nothing is printed and the result stays in checksum. */
void main(void)
{
  run();
}
#endif

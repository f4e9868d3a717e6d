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
/* On the non-HOST target int is 16 bits and long is 32, so these plain types have the same widths
   as the fixed-width names in the HOST branch. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Every access to arr masks its index with & 3, which keeps the index in 0..3 whatever value
   produced it. */
struct S
{
  u32 m0;
  u8 m1;
  i32 m2;
  i32 arr[4];
};

/* A zero divisor returns a unchanged instead of dividing, so no expression built on this can trap
   on division by zero. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
/* The count is masked to 0..15, so a count of 19 shifts by 3 and the shift never reaches the
   16-bit width. */
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
/* The sum is formed in u32, so it wraps modulo 2^32 instead of overflowing a signed type;
   2147483647 plus 1 gives the bit pattern of -2147483648. */
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
/* Besides a zero divisor, -2147483648 / -1 also returns a, because its true quotient does not fit
   in 32 bits. */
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
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
}
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

u32 g0 = (u32)0ul;
u8 g1 = (u8)115u;
i32 g2 = (i32)134217728l;
i8 g3 = (i8)(-128);
u32 g4 = (u32)1074432488ul;
u32 a0[8] = {(u32)0ul, (u32)4294967295ul, (u32)67108864ul, (u32)32768ul, (u32)3ul, (u32)33554432ul, (u32)1594113449ul, (u32)2ul};
u16 a1[8] = {(u16)4u, (u16)51271u, (u16)1u, (u16)16384u, (u16)1u, (u16)0u, (u16)0u, (u16)0u};
struct S s0 = {(u32)524288ul, (u8)255u, (i32)(-2147483647l - 1l), {(i32)(-1538115202l), (i32)(-499336943l), (i32)4096l, (i32)2147483647l}};
struct S s1 = {(u32)4294967295ul, (u8)4u, (i32)1854687644l, {(i32)(-904139588l), (i32)398388350l, (i32)16384l, (i32)134217728l}};
/* ps stays on s1 for the whole run, so writes through ps and reads of s1 touch the same object. q0
   and q2 both start on a1[7], so a store through q2 is seen through q0 until f3 or run moves q0. */
struct S *ps = &s1;
u16 *q0 = &a1[7];
u16 *q2 = &a1[7];
u32 checksum;

u32 f0(void);
void f1(void);
u32 f2(u16 p0);
i32 f3(void);
void f4(u8 p0);
void run(void);

/* f0 assigns to no global, so its many calls elsewhere matter only through the value they return. */
u32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)g4 && (i32)g0);
  i32 l1 = (i32)(g3 || (u8)54u);
  l0 = (*q2);
  /* *q0 is at most 65535, so shifting it right by 19 gives 0 and this always reads ps->arr[0]. */
  l1 = safe_sub_sl(safe_div_sl(safe_mod_sl(s0.arr[1], ps->m2), (i32)(ps->arr[(u8)((u16)((u32)((u32)((u32)((u32)(*q0))) >> 19))) & 3])), (i32)((u32)((u32)((u32)((u32)g0) & (u32)(i1))) ? (i32)(g0) : (i32)((u16)((u16)((i16)ps->m0) * (u16)((*q0))))));
  l1 = s0.m2;
  l1 = s1.m2;
  /* The comparison yields 0 or 1, so after this AND l1 keeps at most bit 0 of s1.m2. */
  l1 &= (i32)((i32)((u16)((u16)((u16)((i16)((i16)s0.m0) <= (i16)((i8)105))) & (u16)((u8)((u32)((u32)((u32)((u32)3655718564ul)) >> 24))))));
  /* While g3 holds -128, its low seven bits are zero, so the AND with g1 has zero low bits and
     a0[0] is picked. */
  return safe_mul_ul((u32)((u32)((u32)((i32)((u16)((u16)((u16)s0.arr[2]) & (u16)((*q0))))) ^ (u32)(a0[(u8)((u16)((i16)((i16)(g3) & (i16)((i16)g1)))) & 7]))), safe_sub_ul(ps->m0, (u32)((u32)((u32)((u32)(ps->m0)) << 12))));
}

/* f1 ends by storing 0 or 1 into a1[7] through q2. Because || short-circuits, f0 runs there only
   when g0 is 0, since only then is its negation 0. */
void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)g2 ? s1.arr[0] : (i32)0l);
  s0.m2 ^= (i32)((i32)((i32)((i32)((u16)(*q0)) != (i32)(s0.arr[(u8)(a0[6]) & 3])) ? safe_mod_sl(s0.arr[2], (i32)1043952918l) : (i32)((i32)(~(i32)((i32)(-2147483647l - 1l))))));
  (*q2) = (u16)(safe_neg_ul(g0) || (i8)(f0()));
}

u32 f2(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)a0[4]);
  u8 l1 = (u8)((u16)24838u ? (u8)s0.arr[(u8)((i16)((i16)(~(i16)(i0)))) & 3] : (u8)149u);
  ps->arr[3] = safe_div_sl((i32)((i8)1 && (i16)((i16)(~(i16)(g1)))), (i32)16384l);
  ps->m0 ^= (u32)(safe_sub_ul(safe_add_ul(g0, s0.m0), (u32)((u16)((*q0)) <= (u16)((i16)ps->m0))));
  i0 = 1;
  /* i0 starts at 1, so this body runs once. The inner loop runs four times, and each pass
     decrements g0, which wraps from 0 to 4294967295. */
  do
  {
    s0.m0--;
    i1 = 4;
    while (i1 != 0)
    {
      g0--;
      f0();
      i1--;
    }
    s1.m0 -= (u32)((u32)((i16)((i16)((i8)((i32)(g2) >= (i32)((i8)i0))) & (i16)((i16)s1.m1))));
    i0--;
  } while (i0 != 0);
  g2 = g2;
  /* safe_mod_uc(4, 1) is 0, so the shift is by 0 of an i0 that is back at 0, and the stored value
     is the low 16 bits of f0(). */
  ps->arr[(u8)(s0.arr[0]) & 3] = (i32)((u16)((u16)((u16)(f0())) ^ (u16)(safe_shr_ui((u16)i0, safe_mod_uc((u8)4u, (u8)1u)))));
  return (u32)(f0());
}

i32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)((u16)((u16)((u16)64u)) << 7));
  static u16 st = (u16)65535u;
  l0 &= (u16)((u16)((i16)(-(i16)(safe_div_sc((i8)s1.m2, g3)))));
  ps->m0 = (u32)s0.m0;
  f1();
  s1.m2 = (i32)((u16)((u32)((u32)((u32)((u32)((i32)((i32)((i16)i0) ^ (i32)(ps->m2))))) >> 15)));
  /* g3 && ps->m2 is 0 or 1, so q0 moves to a1[0] or a1[1]. */
  q0 = &a1[(u8)((i32)(g3 && ps->m2)) & 7];
  return (i32)(f0());
}

void f4(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mod_sc(g3, (i8)(-14));
  u16 l1 = (u16)((i32)((i32)l0) >= (i32)((u16)s1.arr[0]));
  u16 l2 = (u16)((u32)((u32)((u32)1009251620ul) + (u32)((i8)(-128))));
  i0 = 4;
  while (i0 != 0)
  {
    /* The divisor is always in 1..63; with g1 at 115 it is 115 % 63 + 1 = 53. */
    p0 %= (u8)((u8)(g1) % 63 + 1);
    ps->arr[(u8)((u8)(f0())) & 3] = safe_add_sl((i32)((u8)((u16)((u16)((u16)s0.m0) * (u16)((i16)16384))) || (i8)(l0)), (i32)((i16)(~(i16)((i8)((i16)27047 ? (i8)s1.m1 : (i8)p0)))));
    ps->m1 = (u8)(f0());
    i0--;
  }
  l0--;
  g1++;
  for (i0 = 0; i0 < 4; i0++)
  {
    l1 = (u16)((u16)((u16)((u16)((u16)((i16)((i16)((u8)((u8)((i32)((i32)4194304l) != (i32)(g3)))) << 5)))) >> 1));
    g4++;
  }
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)ps->arr[(u8)((i8)((u32)((u32)(i0) & (u32)(g4)))) & 3]) <= (u16)((i8)(-128)));
  i32 la[4] = {(i32)(-1633813749l), (i32)(-2147483647l - 1l), (i32)1837955950l, (i32)25062119l};
  f0();
  f1();
  f2((u16)((u16)13894u ? (*q0) : (u16)16384u));
  f3();
  f4(g1);
  q0 = &a1[7];
  f3();
  f1();
  /* With i1 at 0, ~0 is -1, which is 255 as a u8, and 255 % 63 + 1 gives a divisor of 4. */
  s1.m2 /= (i32)((u8)((u8)((i16)(~(i16)((i16)i1)))) % 63 + 1);
  a1[5]++;
  /* The constant condition is nonzero, so only the first branch runs. */
  if ((i32)2147483647l)
  {
    g4 = safe_neg_ul((u32)(!((u32)((u16)((u16)22496u) == (u16)(ps->m1)))));
    g2 &= (i32)((i32)((u32)((u32)((u32)((u32)((i16)((i16)((u8)((u8)211u)) >> 4)))) >> 6)));
    q0 = &a1[(u8)((i32)((u32)((u32)1024ul) == (u32)((i32)(-1954795351l)))) & 7];
  }
  else
  {
    l0 = safe_add_ul(s1.m0, (u32)(!((i8)(ps->arr[(u8)((u16)(f0())) & 3]))));
  }
  ps->m0 = (u32)((u16)((u16)((u16)((u16)((*q0)))) >> 2));
  /* Each step multiplies by 31 and adds the next value, wrapping mod 2^32, so both the values and
     their order shape the result. Signed values convert modulo 2^32, so g3 at -128 adds
     4294967168. */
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
/* Without REFERENCE, main only calls run(), and the result stays in the global checksum. */
void main(void)
{
  run();
}
#endif

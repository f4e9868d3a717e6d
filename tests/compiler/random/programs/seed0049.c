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
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* ps aliases s0, so run's *ps = s1 overwrites s0, including the m1 that q2 reads. */
struct S
{
  u8 m0;
  u16 m1;
  i8 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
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
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
/* Complements a negative a before shifting so only non-negative values are shifted right. -5 >> 1
   yields -3. The count is masked to 0..31. */
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
/* Count masked with & 31, keeping the shift below the 32-bit width. */
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}

u8 g0 = (u8)255u;
u32 g1 = (u32)606314889ul;
i16 g2 = (i16)0;
u16 g3 = (u16)2u;
i16 g4 = (i16)(-32767 - 1);
u8 a0[8] = {(u8)0u, (u8)0u, (u8)255u, (u8)32u, (u8)0u, (u8)0u, (u8)0u, (u8)180u};
u16 a1[8] = {(u16)4u, (u16)0u, (u16)0u, (u16)0u, (u16)8192u, (u16)58890u, (u16)38267u, (u16)65535u};
struct S s0 = {(u8)0u, (u16)65535u, {(i8)8, (i8)65, (i8)(-58), (i8)0}};
struct S s1 = {(u8)1u, (u16)1u, {(i8)(-95), (i8)97, (i8)16, (i8)2}};
struct S *ps = &s0;
u32 *q0 = &g1;
u8 *q1 = &s1.m0;
u16 *q2 = &s0.m1;
u32 checksum;

i32 f0(void);
i8 f1(i8 p0, u16 p1, i8 p2);
u8 f2(u32 p0, i16 p1);
void run(void);

/* Writes no globals and returns the 0 or 1 of a comparison, so its callers only ever see those two
   values. */
i32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i32)(-2l) && (u8)142u);
  /* g1 << 17 leaves the low 17 bits zero, so the inner argument narrows to 0 and 0 % -32768 is 0.
     The outer safe_mod_si then has divisor 0 and returns its first argument unchanged. */
  l0 = safe_mod_si((i16)((i32)(~(i32)(safe_shr_sl((i32)s1.m0, a0[4])))), safe_mod_si((i16)((u32)((u32)((u32)(g1)) << 17)), (i16)((i16)(-32767 - 1))));
  l0 |= (i16)((i16)((i16)((i16)(safe_add_sc(s1.arr[(u8)((u8)((u16)((u16)((i16)(-2408)) | (u16)((u16)(*q0))))) & 3], s1.arr[2])) & (i16)(safe_sub_uc(s0.m0, s1.m0)))));
  /* The != gives 0 or 1, so this either clears l0 or keeps only its lowest bit. */
  l0 &= (i16)((i16)((u16)(ps->m1) != (u16)(i0)));
  return (i32)((u16)((u16)((i16)((i16)((i16)((u32)(~(u32)((u32)s0.arr[(u8)((i32)(-2l)) & 3])))) ^ (i16)((u8)0u)))) < (u16)((u16)((i32)((i32)((u16)((i32)(-2147483647l - 1l) ? g3 : g3)) | (i32)((i32)(s1.arr[2]))))));
}

/* Changes only its parameters and locals, and f0 writes no globals. Its result is always 0, as the
   return shows. */
i8 f1(i8 p0, u16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)(g2) | (u32)((*q0))));
  l0++;
  l0 = (u16)(f0());
  p1--;
  p1 = (u16)((i32)((i32)((i8)(safe_shr_uc((u8)0u, a0[(u8)((u16)((i32)g4)) & 7]))) & (i32)((i32)((u8)((i8)p0 ? (u8)2u : (u8)125u)))));
  for (i0 = 0; i0 < 2; i0++)
  {
    i1 = 1;
    while (i1 != 0)
    {
      if ((i32)a0[(u8)((i32)((u32)((u32)((u8)0u) + (u32)(g1)))) & 7])
      {
        p1--;
        p0 = (i8)(f0());
      }
      l0 = safe_div_ui(l0, (u16)((i16)(g3) ? safe_sub_ui(s0.m1, (u16)0u) : (u16)((u16)((u16)((i8)(-128)) ^ (u16)((u16)64573u)))));
      /* With g0 = 255, g0 & 7 is 7 and a0[7] is 180, so the loop breaks on its first pass. Once
         run's g0++ wraps g0 to 0, a0[0] is 0 and i1-- ends it instead; either way the while body
         runs once. */
      if (safe_add_uc(safe_shr_uc((u8)0u, (u8)158u), a0[(u8)((u32)(g0)) & 7]))
        break;
      i1--;
    }
    /* The switch has no cases, so only its controlling expression is evaluated. */
    switch ((u8)((i32)((i8)((u16)((i16)4096) > (u16)(s0.m1)) || (u32)((u32)((u32)4294967295ul) != (u32)((i32)g3)))) & 7)
    {
    }
    p2 = p0;
  }
  l0 = a1[(u8)(safe_mul_si((i16)p1, g2)) & 7];
  /* !32 is 0, so the product and f1's result are always 0. */
  return safe_mul_sc((i8)(safe_shr_si((i16)32767, (*q1))), (i8)(!((u16)32u)));
}

/* Writes no globals, and f1 and f0 write none either. Its result is always 0, as the return shows. */
u8 f2(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(g0 ? (i32)i1 : (i32)s1.m0);
  f1(s0.arr[0], (u16)((i16)((i16)((u8)((u8)75u)) << 2)), (i8)(i0));
  p1 ^= (i16)(safe_shl_si(safe_mod_si(p1, g2), (u8)((i32)((i32)(l0) ^ (i32)((i16)32767)))));
  for (i0 = 0; i0 < 3; i0++)
  {
    l0 ^= (i32)(safe_mul_sl((i32)((i16)g2 > (i16)8), safe_shr_sl((i32)32768l, i1)));
    l0 = l0;
    p1 &= (i16)((i16)(f0()));
  }
  p0 *= (u32)(safe_shl_ul((u32)3951113833ul, (u8)s1.m1));
  /* 60735 has its low four bits set, so after << 4 the low byte is nonzero. The ! then gives 0 for
     any ps->m1. */
  return (u8)(!((u8)((u16)((u16)((u16)((u16)((u16)((u16)(ps->m1) | (u16)((u16)60735u))))) << 4))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)32 <= (i16)ps->m1);
  u32 l1 = (u32)(l0);
  i16 l2 = (i16)((i16)((i16)((u8)((u8)3u)) << 6));
  static i8 st = (i8)(-128);
  i8 *lp = &s1.arr[1];
  i8 la[4] = {(i8)(-100), (i8)127, (i8)(-128), (i8)127};
  f0();
  f1((i8)((u32)((i32)l2) != (u32)((u32)i0)), (*q2), (i8)((u32)((u32)((u32)((u32)2338678662ul)) >> 26)));
  f2((u32)((u32)ps->m1 ? (*q0) : (u32)134217728ul), safe_mul_si(g4, (i16)16384));
  /* g0 starts at 255, so this wraps it to 0, which changes the a0 entry f1 tests. */
  g0++;
  f0();
  l1 = (u32)(f2((u32)(f2((u32)((u16)((u16)((u16)((u16)g4)) << 13)), safe_add_si(l2, (i16)(*q2)))), g4));
  f2((u32)((i16)((i16)960) > (i16)(ps->arr[(u8)((i16)512) & 3])), safe_add_si((i16)(-22483), (i16)4096));
  i0 = 1;
  /* Runs once. Because ps is &s0, the copy inside copies s0 onto itself, and the assignment after
     the loop then copies s1 into s0. */
  do
  {
    s0 = *ps;
    f0();
    i0--;
  } while (i0 != 0);
  *ps = s1;
  /* A u8 shifted left by 3 has its low three bits clear, so the index is 0. a1[0] = 4 shifted
     right by 11 is 0, so s0.m1 becomes f0's 0 or 1. */
  s0.m1 = (u16)((u16)((u16)((u8)((u16)((u16)((u16)(a1[(u8)((u16)((i16)((i16)((u8)((u8)g2)) << 3))) & 7])) >> 11))) + (u16)((u16)(f0()))));
  /* f2 always returns 0, so the target is a1[0]. The && is 0 and the divisor 0 % 63 + 1 is 1,
     leaving a1[0] at 0. */
  a1[(u8)((i32)(f2((u32)((i16)((i16)((u8)186u) & (i16)(l2))), safe_add_si(g4, g4)))) & 7] %= (u16)((u8)((u8)(safe_add_si((i16)ps->m0, g4) && (i32)(f2((u32)(g1 ? (u32)i1 : (u32)4294967295ul), (i16)((i16)((u8)3u) >= (i16)((u8)l1)))))) % 63 + 1);
  /* safe_mod_ui returns g3 unchanged when s1.m1 is 0. */
  s1.m1 = safe_sub_ui((u16)((i16)(~(i16)((u8)((u16)((*q2)) == (u16)((u8)s0.arr[(u8)(safe_mod_ui(g3, s1.m1)) & 3]))))), (u16)((i16)((i16)((i8)((u32)((u32)((i32)(-1481419977l)) | (u32)((*q0))))) | (i16)((u8)(f0())))));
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
void main(void)
{
  run();
}
#endif

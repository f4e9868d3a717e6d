/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the aliases take stdint.h's exact-width types, so each has the width its name gives. */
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

/* m0 is unsigned 16-bit and arr holds four u32 values. s0 and s1 use this layout, and ps points at
   s1. */
struct S
{
  u16 m0;
  i8 m1;
  i16 m2;
  i8 m3;
  u32 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  /* Only a zero divisor is guarded, because i8 operands promote to int, where -128 / -1 yields 128
     without overflow. The cast back gives -128 on two's-complement targets. */
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  /* The count is masked to 0..7 and the cast keeps the low byte, so 1 << 7 = 128 returns -128. */
  return (i8)((u16)a << (b & 7));
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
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

i16 g0 = (i16)(-32767 - 1);
i16 g1 = (i16)(-32767 - 1);
u32 g2 = (u32)2040996542ul;
u32 g3 = (u32)3460946044ul;
i8 g4 = (i8)(-128);
u32 a0[8] = {(u32)3300018854ul, (u32)1ul, (u32)4075069763ul, (u32)4170818223ul, (u32)2ul, (u32)0ul, (u32)0ul, (u32)0ul};
u32 a1[8] = {(u32)4294967295ul, (u32)4294967295ul, (u32)858305878ul, (u32)2540028732ul, (u32)1229744730ul, (u32)0ul, (u32)2097152ul, (u32)4294967295ul};
struct S s0 = {(u16)3u, (i8)(-60), (i16)32767, (i8)40, {(u32)0ul, (u32)4294967295ul, (u32)524288ul, (u32)4294967295ul}};
struct S s1 = {(u16)41668u, (i8)127, (i16)(-32767 - 1), (i8)(-16), {(u32)2ul, (u32)0ul, (u32)3060342807ul, (u32)1048576ul}};
struct S *ps = &s1;
/* q1 points at g1 and is never retargeted, so every *q1 reads or updates g1. */
i16 *q1 = &g1;
u32 checksum;

u32 f0(i8 p0, i16 p1);
u16 f1(void);
u32 f2(u16 p0, i16 p1, u16 p2);
u32 f3(u32 p0, u8 p1, i8 p2);
i32 f4(i16 p0, u32 p1);
void run(void);

u32 f0(i8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)(-(i16)(s0.m1)));
  i8 l1 = safe_mod_sc(s1.m1, (i8)(-39));
  u16 l2 = (u16)(s0.m2);
  l2++;
  p1 |= (i16)((i16)(-25517));
  l1 = (i8)s1.m2;
  p1 = (i16)s0.m0;
  /* With g1 = -32768, *q1 == 64 is 0, so safe_div_sc returns its dividend. With the initial g3,
     ~g3 = 834021251 has low byte 131, i.e. -125, so l2 becomes 125. */
  l2 = (u16)((i16)(-(i16)(safe_div_sc((i8)((u32)(~(u32)(g3))), (i8)((i16)((i16)64) == (i16)((*q1)))))));
  /* (i8)-128 is nonzero, so this block runs on every call. */
  if ((i8)(-128))
  {
    /* The % 63 + 1 tail keeps the divisor in 1..63, so p1 is never reduced modulo zero. */
    p1 %= (i16)((u8)((u8)((u32)((u32)((u16)((i32)((i32)((i32)s1.m1) & (i32)((i32)s1.m1)))) | (u32)(safe_shl_ul(s1.arr[0], i1))))) % 63 + 1);
    l0 = s0.m3;
    p0++;
  }
  /* For example, l2 = 125 plus g0 = -32768 is -32643, whose low three bits are 5, so a0[5] = 0 is
     returned. */
  return a0[(u8)(safe_add_sl((i32)l2, (i32)g0)) & 7];
}

u16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)64u;
  i32 l1 = (i32)(s0.m2 && (u8)s1.m1);
  u8 l2 = (u8)((i16)((i16)(s1.m3) + (i16)(l0)));
  /* 32767 is odd, so the low 16 bits of 32768 × 32767 are 32768, and s1.m2 becomes -32768. */
  s1.m2 = safe_mul_si((i16)(-32767 - 1), (i16)32767);
  /* With the initial g2 and a0[0], g2 % a0[0] is g2 itself, whose low byte 190 masks to 6. So
     a1[6] takes ~11903 = -11904, widened to 4294955392. */
  a1[(u8)(safe_mod_ul(g2, a0[0])) & 7] = (u32)((i16)(~(i16)((i16)11903)));
  /* 0 && ... is 0 without reading a0, and ~0 as u16 is 65535, whose low byte masks to a shift of
     7. So s0.m1 ends 0 or -128 depending on the XOR's low bit; both nested f0 calls run first. */
  s0.m1 = safe_shl_sc((i8)((u32)((u32)((i32)((u32)((u32)(g3) | (u32)((u8)80u)))) ^ (u32)((u32)(f0((i8)((i32)g1 <= l1), (i16)(f0(g4, safe_shr_si((i16)26400, l2)))))))), (u8)((u16)(~(u16)((u16)((i32)0l && a0[(u8)((u32)((u16)((u16)(s0.m3) - (u16)(ps->m0)))) & 7])))));
  /* l1 is 0 or 1 and chooses g3 or 4294967295 before the >> 8. The u16 cast keeps the low 16 bits
     of that, e.g. 65535 for 4294967295. */
  return safe_mul_ui(s1.m0, (u16)((u32)((u32)((u32)((u32)(l1 ? g3 : (u32)4294967295ul))) >> 8)));
}

u32 f2(u16 p0, i16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)0u;
  p0 |= (u16)(s1.m0);
  /* Every shift count passes through safe_shl_uc's & 7, and all nested f0 calls run before the
     adds and shifts combine their results. */
  l0 = safe_shl_uc(safe_add_uc((u8)(f0((i8)p1, (i16)(ps->arr[2]))), (u8)((i16)((i16)((i8)97) & (i16)((i16)2)))), safe_shl_uc(safe_add_uc((u8)32u, (u8)(*q1)), (u8)(f0((i8)(f0((i8)((u32)((u32)(s0.m1) ^ (u32)((u32)4ul))), safe_mod_si(s0.m2, (i16)l0))), (i16)(f0((i8)((u16)((i16)(-32767 - 1)) <= (u16)(s0.m0)), (*q1)))))));
  p0 = (u16)(f0(safe_sub_sc((i8)g4, s1.m3), (i16)(f0((i8)((i32)(-2147483647l - 1l)), (i16)(i1 ? (i16)p2 : (i16)(-32767 - 1))))));
  p1 = (i16)(f0((i8)(f0(s1.m3, s0.m2)), (i16)((u32)((u32)(s0.arr[(u8)((u32)(f0((i8)((u16)(s0.m0) < (u16)(i0)), (i16)((i16)((i16)((i16)128) & (i16)((u8)0u)))))) & 3]) & (u32)(s1.m2)))));
  i0 = 2;
  while (i0 != 0)
  {
    /* The arr index is the wrapped sum of ps->m2 and g1 masked to 0..3, and 65535 + i1 is taken in
       u16 before widening. */
    p1 = (i16)((i32)((i32)(safe_add_sl((i32)ps->arr[(u8)(safe_add_si(ps->m2, (*q1))) & 3], (i32)((u16)((u16)(i1) + (u16)((u16)65535u))))) | (i32)((i16)(safe_sub_sl((i32)p2, (i32)ps->m0)))));
    f0(ps->m3, p1);
    p1 = (i16)((u32)(-(u32)((u32)((u8)(s1.m0 ? (u8)ps->arr[2] : (u8)164u)))));
    i0--;
  }
  /* Only l0, a shifted u8, is returned, so the result is at most 255. */
  return (u32)l0;
}

u32 f3(u32 p0, u8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 32768 has no bits in the low two places, so the index is ps->m0 & 3, and s1.m0 = 41668 gives
     0. */
  i8 l0 = (i8)s1.arr[(u8)((i32)((u16)((u16)((i16)(-32767 - 1)) ^ (u16)(ps->m0)))) & 3];
  /* f2 returns at most 255, so >> 26 leaves 0. A u16 sum is at most 65535, below 268435456, so the
     comparison is 0 and g3 becomes 0. */
  g3 = safe_add_ul((u32)((i32)((i32)268435456l) <= (i32)(safe_add_ui(s0.m0, (u16)p2))), (u32)((u32)((u32)((u32)((u32)(f2((u16)((u32)((u32)((u32)(g3)) << 2)), (i16)29130, s0.m0)))) >> 26)));
  /* 0 & 7 is 0 and there is no case 0, so control reaches default. */
  switch ((u8)((i32)0l) & 7)
  {
  /* Case 1 has no break and falls into case 2's statement. */
  case 1:
    f2((u16)((i32)991918021l && p1), (i16)((u32)((u32)((u32)(g2)) << 28)), (u16)(f0((i8)(l0 || l0), (i16)(f0(s1.m3, g1)))));
    s1.arr[(u8)(s1.m3) & 3]--;
  case 2:
    ps->m3 = (i8)((i16)(~(i16)(ps->m1)));
    break;
  case 4:
    g1 = (i16)(f2((u16)((u16)(-(u16)((u16)0u))), (i16)((u32)((u32)((i16)ps->m0) ^ (u32)(g2))), (u16)(f2(s0.m0, (i16)(s0.m0 + ps->m0), (u16)((u16)((u16)((u16)2u) | (u16)((i16)32767)))))));
    break;
  default:
    p0 = (u32)(f1());
    break;
  }
  *ps = s1;
  s1.m2 = (i16)1;
  /* The % 63 + 1 tail keeps the divisor in 1..63. */
  s0.m2 /= (i16)((u8)(safe_shl_uc((u8)((i8)127), (u8)((u32)(~(u32)(s1.arr[(u8)(safe_sub_sl((i32)(-1167527621l), (i32)ps->m1)) & 3]))))) % 63 + 1);
  s0.m0 = (u16)((i16)((i16)((u8)((u8)((u32)((u32)((u32)(f2((u16)((i32)((i32)((i32)i1) ^ (i32)((u8)4u))), (i16)((u16)16384u ? (*q1) : (i16)s1.m3), (u16)ps->m2))) + (u32)(safe_add_uc((u8)31u, p1)))))) << 1));
  /* 31257 is nonzero, so the || is 1 and f3 returns 1. */
  return (u32)((i16)((u32)((u32)((u32)((u32)(g4 ? (u32)1265224872ul : g2))) << 15)) || (i16)31257);
}

i32 f4(i16 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)((u32)((u32)0ul) ^ (u32)(g1)));
  u16 l1 = safe_mul_ui(s0.m0, (u16)a0[(u8)((u8)((u32)(-(u32)(g3)))) & 7]);
  static u16 st = (u16)0u;
  /* i1 is 0, so the divisor is 0 % 63 + 1 = 1 and s0.m1 keeps its value. */
  s0.m1 /= (i8)((u8)(i1) % 63 + 1);
  ps->m2 = (i16)((i32)(~(i32)(l0)));
  if (safe_mul_ul((u32)((u16)(~(u16)(ps->m0))), (u32)((u32)((u32)((i16)8192) - (u32)((u32)(*q1))))))
  {
    s0.m1 = (i8)((u16)((u16)((u16)((u16)(l1 ? s1.m0 : (u16)((u16)(~(u16)(s1.m0)))))) << 6));
    /* Struct assignment copies every field of s1 into s0. */
    s0 = *ps;
  }
  /* i1 is 0, so the first && is 0 and s0.m3 gains 0. */
  s0.m3 += (i8)((i8)((u8)(i1 && (i8)32) && safe_sub_ul((u32)0ul, g3)));
  /* 92 % 63 + 1 = 30, so the first pass reduces g1 modulo 30, leaving it within -29..29, and the
     second pass leaves it unchanged. */
  for (i0 = 0; i0 < 2; i0++)
  {
    (*q1) %= (i16)((u8)((u8)92u) % 63 + 1);
    /* safe_shl_uc gives 32 and then 64, and both mask to a shift of 0 in safe_shl_si. So s1.m2 is
       ps->m3 times 0 or 1. */
    s1.m2 = safe_mul_si((i16)ps->m3, safe_shl_si((i16)((i32)(-1759337568l) && (i8)p1), safe_shl_uc((u8)32u, i0)));
  }
  return (i32)((u32)((u32)((u32)(safe_sub_ul((u32)(i1 ? (u32)l1 : s0.arr[2]), (u32)(ps->m1 ? g2 : g3)))) << 4));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* With g1 initially -32768, safe_div_si(-32768, g1) is 1. The inner f0 result becomes the outer
     call's i8 argument. */
  i8 l0 = (i8)(f0((i8)(f0((i8)((u16)(i1) < (u16)((u16)0u)), safe_div_si((i16)(-32767 - 1), g1))), (i16)4096));
  /* !(ps->m0) is 0 for s1.m0 = 41668. */
  u8 l1 = (u8)(f0((i8)((i32)2147483647l ? (i8)l0 : (i8)(-128)), (i16)(!(ps->m0))));
  i16 l2 = g1;
  f0(safe_div_sc(ps->m3, s1.m3), (i16)((i16)(~(i16)(s0.m2))));
  f1();
  f2((u16)((u32)(~(u32)((u32)3412001570ul))), safe_shr_si((*q1), (u8)ps->m0), (u16)(f2((u16)ps->m1, (i16)((u32)((u32)((u32)((u32)g1)) << 7)), safe_mod_ui((u16)s0.m1, ps->m0))));
  f3(safe_mod_ul(s1.arr[(u8)((u16)((u32)((u8)222u) <= (u32)((u32)ps->m0))) & 3], s1.arr[(u8)((i16)((u32)(~(u32)((u32)16384ul)))) & 3]), (u8)((u16)(-(u16)(s0.m0))), safe_add_sc(s1.m1, (i8)(-42)));
  f4((*q1), safe_sub_ul((u32)s0.m2, (u32)4294967295ul));
  s0.m3--;
  /* i0 is still 0, so 65535 << 0 keeps low byte 255, and & 3 makes this decrement s1.arr[3]. */
  s1.arr[(u8)(safe_shl_ui((u16)65535u, i0)) & 3]--;
  /* i1 is 0, so the modulo yields 0 and picks s0.arr[0]. 127 & 3 reads s0.arr[3], which is divided
     by the product of two f2 results, or returned unchanged if that product is zero. */
  s0.arr[(u8)(safe_mod_uc(i1, (u8)s0.arr[2])) & 3] = safe_div_ul(s0.arr[(u8)((i8)127) & 3], safe_mul_ul((u32)(f2(safe_div_ui(s1.m0, s0.m0), safe_add_si((i16)(-32767 - 1), g1), (u16)((u32)((u32)((u32)((u32)1ul)) >> 20)))), (u32)(f2(safe_mul_ui(s0.m0, s1.m0), safe_sub_si(l2, (i16)(-26832)), safe_div_ui((u16)0u, s1.m0)))));
  l1 = (u8)(f2((u16)((u32)((u32)((u32)((u32)ps->arr[(u8)((i32)s0.m1) & 3])) << 26)), (i16)12336, (u16)(f0((i8)((u16)((u16)((u16)23343u) & (u16)(s0.m1))), l2))));
  i0 = 4;
  do
  {
    l0 = (i8)(f1());
    l1 = (u8)(f4(safe_mul_si(s0.m2, (i16)15036), safe_shr_ul((u32)4294967295ul, (u8)s0.m1)));
    i0--;
  } while (i0 != 0);
  /* Each global is widened to u32 and folded into a base-31 polynomial in a fixed order, so g0 =
     -32768 contributes 4294934528. */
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
/* With REFERENCE defined, the checksum is printed in decimal via a cast to unsigned long for %lu. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE only run executes, and its result stays in checksum. */
void main(void)
{
  run();
}
#endif

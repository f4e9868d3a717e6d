/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the stdint types fix each alias to an exact width, so the host and 16-bit target
   builds wrap identically. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* The plain-type fallback matches the HOST widths only with a 16-bit int and a 32-bit long. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* ps points at s1, q1 at s1.arr[0] and q2 at s0.m0, so writes through them change these structs. */
struct S
{
  i16 m0;
  i8 m1;
  u32 m2;
  i32 m3;
  u16 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  /* The subtraction is done in unsigned arithmetic, so it wraps instead of overflowing, and the
     cast cuts the result to 8 bits. */
  return (i8)((u16)a - (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  /* Only a zero divisor is guarded; the i8 operands are promoted to int, so -128 / -1 computes 128
     before the cast. */
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
i8 safe_shr_sc(i8 a, u8 b)
{
  /* For negative a it shifts ~a and complements the result back, giving a floor shift with the
     count masked to 0..7. */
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
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_div_si(i16 a, i16 b)
{
  /* Both a zero divisor and -32768 / -1 return a unchanged. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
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
u16 safe_shl_ui(u16 a, u8 b)
{
  /* The count is masked to 0..15, so 17 shifts by 1. */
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
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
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
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

i8 g0 = (i8)127;
i32 g1 = (i32)2147483647l;
u8 g2 = (u8)179u;
i8 g3 = (i8)127;
u8 g4 = (u8)0u;
u8 a0[8] = {(u8)0u, (u8)1u, (u8)1u, (u8)0u, (u8)0u, (u8)0u, (u8)0u, (u8)255u};
i32 a1[8] = {(i32)0l, (i32)2147483647l, (i32)262144l, (i32)151964580l, (i32)(-885222174l), (i32)2147483647l, (i32)(-596977542l), (i32)(-2147483647l - 1l)};
struct S s0 = {(i16)32767, (i8)(-62), (u32)128ul, (i32)0l, {(u16)65535u, (u16)0u, (u16)0u, (u16)1024u}};
struct S s1 = {(i16)32767, (i8)42, (u32)131072ul, (i32)(-1088446273l), {(u16)65535u, (u16)1024u, (u16)256u, (u16)16u}};
/* *q0 is g4, *q1 is s1.arr[0] and *q2 is s0.m0, so writes through these pointers change
   checksummed globals. */
struct S *ps = &s1;
u8 *q0 = &g4;
u16 *q1 = &s1.arr[0];
i16 *q2 = &s0.m0;
u32 checksum;

void f0(i32 p0, u32 p1, i8 p2);
i16 f1(u16 p0);
u8 f2(u32 p0, i16 p1);
u8 f3(u16 p0, u8 p1, u8 p2);
i32 f4(i8 p0, u32 p1);
i8 f5(void);
void run(void);

void f0(i32 p0, u32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s1.m2 || 0 is 1 exactly when s1.m2 is nonzero. */
  u8 l0 = (u8)(s1.m2 || (u8)0u);
  /* The index is bits 8..10 of the low 16 bits of g1. */
  i32 l1 = a1[(u8)((u16)((u16)((u16)((u16)((u16)g1)) >> 8))) & 7];
  static i16 st = (i16)25541;
  i32 la[4] = {(i32)(-1840256498l), (i32)134217728l, (i32)(-2147483647l - 1l), (i32)(-1l)};
  if (ps->m1)
  {
    /* With s1.m1 = 42: ~42 = -43, whose byte is 213, and 213 & 7 = 5, so the default branch runs. */
    switch ((u8)((u8)((i16)(~(i16)((i8)s1.m1)))) & 7)
    {
    case 0:
    case 3:
    case 4:
      break;
    default:
      (*q2) = (i16)((*q0) ? (i16)((u32)((i16)(-(i16)(g2))) > p1) : (i16)(safe_sub_uc((u8)76u, (u8)s0.m2)));
      break;
    }
    switch ((u8)((i16)((u32)((u16)(a0[(u8)((i32)((u32)((u32)((i8)a0[6]) | (u32)(s0.m2)))) & 7]) >= (u16)(s0.arr[0])) ? (i16)la[(u8)((i32)((u32)((u32)(a1[7]) * (u32)((u32)1378717217ul)))) & 3] : s0.m0)) & 7)
    {
    case 0:
    case 3:
      ps->m2 -= (u32)((u32)((i32)((i16)((i16)((*q2)) | (i16)((u8)1u)))));
      (*q2) ^= (i16)((i16)((i32)((i32)((u16)(s0.arr[(u8)(safe_div_uc((u8)g3, i1)) & 3] ? s0.arr[(u8)((u32)4ul) & 3] : (u16)a0[(u8)((i16)(!((u16)s0.m0))) & 7])) ^ (i32)(safe_shr_sl(g1, l0)))));
      break;
    /* Case 5 falls into case 7; g2 = g2 changes nothing. */
    case 5:
      g2 = g2;
    case 7:
      ps->m1 = (i8)((i16)(~(i16)(g4)));
      break;
    }
    /* The index is the low two bits of the wrapped product s1.m0 * 16190. */
    ps->arr[(u8)(safe_mul_si(s1.m0, (i16)16190)) & 3] = (u16)0u;
  }
  /* This runs on every call, and as a u8 the value 0 wraps to 255. */
  a0[1]--;
}

i16 f1(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 1732413177 << 13 has its low 13 bits clear, so the index is 0 and l0 is the low byte of
     -1401764294 | s1.arr[0]. */
  u8 l0 = (u8)((i32)((i32)((i32)(-1401764294l)) | (i32)(s1.arr[(u8)((i32)((u32)((u32)((u32)((u32)1732413177ul)) << 13))) & 3])));
  i16 l1 = safe_shr_si((i16)g1, l0);
  /* The parameter is overwritten, so its incoming value is never read. */
  p0 = (u16)0u;
  /* A byte shifted right by 9 is 0, so l1 = 0. */
  l1 = (i16)((i16)((i16)((u8)((u8)(*q2))) >> 9));
  l0 %= (u8)((u8)((u8)((u32)((u32)(safe_sub_ul(s1.m2, (u32)g3)) + (u32)(safe_mul_ul(s0.m2, (u32)g2))))) % 63 + 1);
  /* The constant 0 selects the second arm, and i1 >> 3 is 0, so l0 ends at 0. */
  l0 &= (u8)((u8)((u8)0u ? safe_div_uc(i1, g4) : (u8)((i16)((i16)((u8)(i1)) >> 3))));
  l1 ^= (i16)((i16)1);
  /* f1 writes only locals, so its sole effect is this result: s0.arr[s0.m0 & 3] when s0.m2 is
     nonzero, otherwise s0.arr[6090 & 3], which is s0.arr[2]. */
  return (i16)s0.arr[(u8)((i16)(s0.m2 ? s0.m0 : (i16)6090)) & 3];
}

u8 f2(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)((u16)65535u) ^ (u16)(i1)));
  /* g2 fits in 8 bits, so shifting it right by 15 gives 0. */
  i8 l1 = (i8)((u16)((u16)((u16)((u16)g2)) >> 15));
  /* l1 is 0, so the division gives 0; safe_mod_si(1, 0) returns 1 by its zero-divisor rule, and p1
     becomes the negation of 1. */
  p1 = safe_neg_si(safe_mod_si((i16)((i32)1l), safe_div_si((i16)l1, (i16)ps->m0)));
  p0 *= (u32)(ps->m2);
  l1 = (i8)119;
  p1 = (i16)((i16)((i16)((i16)((i16)(s1.arr[(u8)((u32)((u16)((u16)((u16)(s1.arr[1])) >> 8))) & 3]) ? (i16)(p1) : (i16)ps->m1)) & (i16)(safe_shl_uc((u8)((u32)((u32)(s0.m2) | (u32)(ps->m1))), (u8)((u16)((u16)((u16)(s1.arr[(u8)((u8)g4) & 3])) >> 11))))));
  /* f2 writes only locals and parameters, so whatever it computes above, its only outcome is 255. */
  return (u8)255u;
}

u8 f3(u16 p0, u8 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(s0.m3 ? (u8)a0[(u8)((u32)((u16)g2 ? (u32)3ul : s1.m2)) & 7] : (u8)s1.arr[1]);
  u8 l1 = (u8)((*q0) ? (u8)0u : (u8)26u);
  u32 la[4] = {(u32)3714969912ul, (u32)4294967295ul, (u32)67108864ul, (u32)1ul};
  p1 = (u8)40u;
  /* safe_div_ui returns the dividend when p0 is 0. */
  p0 = safe_div_ui((u16)((u32)((u32)((u32)((i16)2 ? (u32)4294967295ul : la[3])) - (u32)((i16)((i8)127 ? s0.m0 : (i16)128)))), p0);
  /* f2 returns 255, so the shift count is the low three bits of the byte (ps->arr[...] | 1) * 255. */
  l0 = safe_shl_uc((u8)((u32)((u32)(safe_sub_ul(s1.m2, la[(u8)(a1[4]) & 3])) * (u32)(ps->arr[(u8)(ps->m1) & 3]))), safe_mul_uc((u8)((u32)((u32)(ps->arr[(u8)((i16)(!(ps->m2))) & 3]) | (u32)((u32)1ul))), (u8)(f2((u32)((i32)(~(i32)(s0.m3))), (i16)((*q0))))));
  /* la is local, so this increment reaches no global. */
  la[2]++;
  /* i1 is 0, so the right shift gives 0 and p2 becomes 0. */
  p2 &= (u8)(safe_shr_uc(i1, safe_shl_uc(p2, (u8)1u)));
  l1 = (u8)(f2((u32)(f2((u32)((i16)(~(i16)((i16)2))), (i16)(ps->m0 ? (i16)21900 : ps->m0))), (i16)32767));
  /* Like f2, f3 writes only locals, and it returns f2's 255. */
  return (u8)(f2((u32)((u32)(~(u32)(s1.m2))), safe_mul_si((i16)(-3226), s1.m0)));
}

i32 f4(i8 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_shr_uc((u8)s0.m0, (u8)2u);
  /* A zero s0.m1 makes this return 68. */
  i8 l1 = safe_div_sc((i8)68, s0.m1);
  /* f3 returns 255, so l2 = 255 and the later a1[l2 & 7] is a1[7]. */
  i16 l2 = (i16)(f3(safe_mul_ui((u16)p1, (u16)s1.m3), (u8)(g1), (u8)((*q1) || (*q0))));
  f1((u16)((i16)(~(i16)((u8)s1.arr[3]))));
  s1.m1--;
  /* f3 returns 255: 255 % 63 = 3, plus 1 gives 4, so g2 %= 4. */
  g2 %= (u8)((u8)((u8)(f3((u16)((i16)((u8)0u) < (i16)(s1.m0)), (u8)((i16)((i16)((u8)(i1)) >> 6)), (u8)((i8)36 && a1[5])))) % 63 + 1);
  for (i0 = 0; i0 < 4; i0++)
  {
    /* The selector is recomputed on each of the four passes, since the cases change s1.m1; a zero
       s0.arr[3] makes the division return s1.arr[2]. */
    switch ((u8)(safe_sub_ui(safe_div_ui(s1.arr[2], s0.arr[3]), (u16)s1.m1)) & 7)
    {
    case 1:
      for (i1 = 0; i1 < 2; i1++)
      {
        /* For i1 of 0 or 1, i1 >> 9 is 0, so f0 is skipped when (i16)ps->m2 is 0. */
        if ((u32)((i16)((u8)((i16)((i16)((u8)(i1)) >> 9))) == (i16)((i16)(ps->m2))))
          continue;
        /* 2^31 times the even number 646573908 is a multiple of 2^32, so the first argument wraps
           to 0; the second argument is 2 << 2 = 8. */
        f0(safe_mul_sl((i32)(-2147483647l - 1l), (i32)646573908l), (u32)((u16)((u16)((u16)((u16)2u)) << 2)), (i8)28);
      }
      break;
    /* Case 3 falls through into case 4's test. */
    case 3:
      s1.m2++;
      g2 -= (u8)(safe_add_uc(i0, safe_sub_uc((u8)0u, i1)));
    case 4:
      /* ~(0xFFFFFFFF >> n) with n = g2 & 31 is nonzero unless n is 0, and only then does the loop
         go on. */
      if ((u32)((u32)(~(u32)(safe_shr_ul((u32)4294967295ul, g2)))))
        return (i32)(f2(p1, (i16)(s0.m2 * s0.m2)));
      break;
    case 7:
      g4 = safe_div_uc((u8)((i16)((i16)((u16)((u16)((u16)65535u) * (u16)((i16)(-4424))))) <= (i16)(g4)), (u8)((u32)(safe_add_ul(s1.m2, (u32)s0.m3)) != (u32)((u8)((*q0)))));
      f0((i32)((u32)((u32)((u32)((u32)0ul)) >> 13)), (u32)((i16)((i16)((u8)((u8)2u)) >> 14)), (i8)(f1((u16)((i16)((i16)(s0.m1) | (i16)((u8)216u))))));
      break;
    default:
      if ((i8)((u32)((u32)((u32)(s1.m0)) & (u32)((i32)532952205l))))
      {
        s1.m1 ^= (i8)((i8)((u32)((u8)((u16)(-(u16)(s0.arr[1])))) <= (u32)(safe_mul_ul(s1.m2, (u32)4294967295ul))));
        a0[(u8)(safe_shr_ui((u16)53500u, (u8)l0)) & 7]++;
      }
      s0.m1 ^= (i8)((i8)((i16)(~(i16)((i16)((i32)((i32)((i32)(-1798993630l)) & (i32)((u8)107u)))))));
      break;
    }
  }
  s0.m3 |= (i32)((i32)s0.m0);
  if (a1[(u8)(l2) & 7])
  {
    /* There are at most two passes; the loop breaks as soon as g0 - (i8)s1.m2, wrapped to i8, is
       nonzero. */
    i0 = 2;
    do
    {
      if ((i16)(safe_sub_sc(g0, (i8)s1.m2)))
        break;
      i0--;
    } while (i0 != 0);
  }
  /* f3 returns 255. */
  return (i32)(f3((u16)(ps->m1 && ps->m1), (u8)((u32)(s1.m2) == (u32)((*q1))), (u8)((i32)(*q2))));
}

i8 f5(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* f3 returns 255, so l0 starts at 255. */
  u16 l0 = (u16)(f3((u16)(g3), (u8)((u32)((u16)2u) <= (u32)(s1.m2)), (u8)((i16)((i16)(ps->m0) ^ (i16)(s0.m1)))));
  i0 = 2;
  while (i0 != 0)
  {
    s0.m0 %= (i16)((u8)((u8)((u32)((u32)((u32)((u32)(ps->m0 ? s0.m2 : s1.m2))) >> 17))) % 63 + 1);
    (*q0) = (u8)((u16)((i32)((u32)(-(u32)(s0.m2)))) ? (u8)(f1(safe_sub_ui(s1.arr[(u8)((u8)(!(a0[2]))) & 3], s1.arr[(u8)(safe_mul_sl((i32)ps->m2, (i32)2l)) & 3]))) : (u8)((u16)((i16)((u32)((u32)(s0.m2) - (u32)(g0)))) != (u16)((u16)((u32)((u32)(s1.m2) - (u32)(g1))))));
    /* ps is set back to s1 on every pass. */
    ps = &s1;
    i0--;
  }
  a1[4] = (i32)((i16)(~(i16)((i8)(f1(safe_sub_ui((*q1), (u16)ps->m1))))));
  s1.m0 &= (i16)((i16)((u16)((u32)((u32)((u32)ps->m2) & (u32)((u32)3281915862ul))) || safe_neg_sc((i8)s1.m2)));
  a0[(u8)(s1.m0) & 7] = safe_mul_uc((u8)((i16)((i16)((i16)(s0.m0) | (i16)(g3))) ? (u8)((u32)((u32)((i32)(-2l)) & (u32)((u32)1ul))) : (u8)((u32)((u32)((u32)((u32)i0)) >> 29))), (u8)(safe_add_ul((u32)682849956ul, (u32)g0) || (i32)(s0.m2 && i1)));
  /* i0 is 0 after the loop, so the shift count is 0. */
  s0.arr[3] ^= (u16)(safe_shr_ui((u16)(s1.m2 ? (u16)1u : (u16)ps->arr[(u8)((u32)(s1.m3 ? s0.m2 : s0.m2)) & 3]), safe_shl_uc(i0, (u8)79u)));
  /* (u16)255 >> 8 is 0, so the selector is 0; no case label is 0, so default runs. */
  switch ((u8)((i8)((u16)((u16)((u16)((u16)((i16)((i16)((u8)((u8)255u)) << 0)))) >> 8))) & 7)
  {
  case 1:
    i0 = 2;
    do
    {
      f0(safe_add_sl(g1, s1.m3), (u32)((u32)((u32)((u32)(s0.m2)) << 16)), (i8)((i32)((i16)s0.m3) >= (i32)(ps->m3)));
      f3(safe_mul_ui((u16)4u, (u16)s1.m1), safe_add_uc(g4, i0), (u8)((i8)s1.m1 ? (u8)0u : (u8)3u));
      *ps = s1;
      i0--;
    } while (i0 != 0);
    l0 = (u16)(f3(l0, safe_mul_uc((u8)s1.m1, i0), (u8)(s0.m1 ? (*q0) : (u8)s0.m1)));
    break;
  case 2:
    (*q1) /= (u16)((u8)((u8)((i32)((i16)((i32)(~(i32)((i32)131072l)))) < (i32)((i32)((u16)((*q1)) > (u16)((u8)2u))))) % 63 + 1);
    i0 = 2;
    while (i0 != 0)
    {
      a0[(u8)((i32)((u16)((u16)((u16)((u16)4096u)) << 9))) & 7] /= (u8)((u8)((u8)(safe_shr_sl(ps->m3, g2) ? (u8)((i32)((i32)(-1l)) < (i32)(s1.m1)) : (u8)(f2((u32)(f3(safe_shl_ui((u16)0u, (u8)ps->m2), safe_mod_uc(g4, a0[(u8)((u32)((i16)((i16)((i8)47) * (i16)(s1.m1)))) & 7]), (u8)((i16)((i16)((u8)((u8)ps->m0)) << 4)))), safe_add_si(s0.m0, s1.m0))))) % 63 + 1);
      s0.arr[(u8)(safe_sub_sl(ps->m3, g1)) & 3] = (u16)((u16)0u || safe_mul_sl(safe_mod_sl(ps->m3, g1), (i32)((*q0))));
      i0--;
    }
    break;
  case 4:
    /* The inner selector is 1, which matches no inner case; afterwards case 4 falls through into
       case 6. */
    switch ((u8)((u16)1u) & 7)
    {
    case 0:
      i0 = 2;
      do
      {
        f3((u16)(f2((u32)2912453275ul, (i16)((u32)((u32)((u32)(s1.m2)) >> 2)))), (u8)((u16)((u16)((u16)s0.m2) - (u16)((u8)18u))), safe_div_uc((u8)s0.arr[(u8)((i32)2147483647l) & 3], (u8)s0.m3));
        i0--;
      } while (i0 != 0);
      break;
    case 3:
      i0 = 3;
      while (i0 != 0)
      {
        ps->arr[3]--;
        if ((u8)((u32)((u32)((u32)((u16)((u16)((i16)(-32767 - 1)) * (u16)((u16)33641u)))) + (u32)((u32)((u32)((u32)((i16)s1.m0) * (u32)((u32)g2)))))))
          return safe_mul_sc((i8)(f2((u32)((i32)(~(i32)(a1[(u8)((i32)((i16)((i16)((u8)(i0)) >> 3))) & 7]))), (i16)((u16)((u16)((u16)((u16)s1.arr[(u8)(safe_sub_ul((u32)1ul, ps->m2)) & 3])) << 3)))), (i8)(safe_add_ul(ps->m2, (u32)4294967295ul) ? (i8)((i32)((i32)((u16)65535u) & (i32)(ps->m3))) : safe_neg_sc((i8)s0.m2)));
        (*q2) = (i16)(safe_mul_ui((u16)((i16)(~(i16)(s0.m0))), (u16)((u8)255u ? s0.arr[3] : (u16)4u)));
        i0--;
      }
      break;
    case 4:
      l0 = safe_add_ui(safe_mul_ui((u16)((u32)((u32)((u32)(s0.m2)) << 2)), (u16)((i16)((i16)((u8)((u8)3u)) << 1))), (u16)16384u);
      (*q2) &= (i16)((i16)((u16)((u16)((u16)((u16)((i16)(g2) <= (i16)(g0)))) >> 6)));
      break;
    case 6:
      break;
    case 7:
      s0.m0 = (i16)((u16)((u16)((u8)255u) * (u16)((u16)(safe_shr_sc(g0, (*q0)) || safe_add_ui((u16)g3, (u16)256u)))));
      break;
    }
  case 6:
    f0(safe_mod_sl(s0.m3, (i32)16384l), (u32)((i32)g3 && ps->arr[(u8)(safe_mul_uc(g2, (u8)l0)) & 3]), (i8)(f3((u16)((u16)(~(u16)((u16)28098u))), safe_sub_uc((*q0), (u8)45u), safe_add_uc((u8)16u, i1))));
    break;
  default:
    /* i0 is 0 here, so s1.m3 is shifted by 0. */
    s0.m1 &= (i8)((i8)((i32)((i32)(safe_shl_sl(s1.m3, i0)) ^ (i32)(safe_neg_si(ps->m0)))));
    s1.m2 = (u32)206741000ul;
    break;
  }
  /* With the selectors fixed as noted above, f5 ends here and returns 127. */
  return (i8)127;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 is 1 only when g4 is nonzero. */
  u16 l0 = (u16)((*q0) && (i16)(-31849));
  i8 l1 = (i8)(g1);
  /* Dividing by 1 passes s0.m3 through unchanged. */
  f0(safe_div_sl(s0.m3, (i32)1l), s1.m2, (i8)((u16)((u16)((u16)58894u) ^ (u16)((*q2)))));
  f1(safe_mul_ui((u16)(*q0), l0));
  f2(safe_add_ul(s1.m2, s0.m2), safe_mod_si((i16)g3, s1.m0));
  f3((u16)((u8)103u ? l0 : (*q1)), (u8)((i32)((*q1)) >= (i32)((i32)g4)), (u8)245u);
  /* The second argument is 4 << 12 = 16384. */
  f4(safe_shl_sc((i8)a1[5], i0), (u32)((u16)((u16)((u16)((u16)4u)) << 12)));
  f5();
  /* Only the low 12 bits survive, moved to the top; the initial 131072 = 2^17 would become 0. */
  s1.m2 <<= 20;
  l0 = (u16)(f4((i8)a1[4], (u32)((u32)s0.m2 ? s1.m2 : (u32)s0.arr[(u8)((u32)(s0.arr[0] && (u16)42531u)) & 3])));
  /* A count of 255 masks to 7. */
  if (safe_shl_sc((i8)((i32)(~(i32)(g1))), (u8)255u))
  {
    l0 = (u16)(f2((u32)(ps->m2 ? ps->m2 : ps->m2), safe_div_si((i16)s1.m0, ps->m0)));
  }
  s0.m0 = s0.m0;
  *ps = s1;
  (*q0) = (u8)((i16)(s0.m0) >= (i16)(safe_mul_uc((u8)((i16)((i16)(-32767 - 1)) >= (i16)((u8)ps->m2)), (u8)(!((i32)2147483647l)))));
  /* checksum restarts at 0 and folds each global in a fixed order as checksum * 31 + value,
     wrapping at 32 bits; negative values enter by modular conversion to u32. */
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
int main(void)
{
  run();
  /* The REFERENCE build prints the checksum, while the other build only runs run() and leaves the
     result in checksum. */
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
void main(void)
{
  run();
}
#endif

/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the widths are exact. Otherwise they come from char, int and long, assuming 16-bit
   int and 32-bit long. */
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
  i8 m1;
  u16 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
/* Multiplying the u16-widened operands avoids signed overflow, and the cast keeps the low 8 bits
   of the product. */
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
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
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* A zero divisor and -32768 / -1 return a unchanged. */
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
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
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

u16 g0 = (u16)48894u;
u32 g1 = (u32)95812331ul;
i32 g2 = (i32)(-2147483647l - 1l);
i32 g3 = (i32)(-2147483647l - 1l);
i8 g4 = (i8)127;
u32 g5 = (u32)1588737784ul;
u8 g6 = (u8)157u;
u8 g7 = (u8)0u;
i8 g8 = (i8)32;
u32 a0[8] = {(u32)1804204204ul, (u32)0ul, (u32)0ul, (u32)16ul, (u32)4ul, (u32)4294967295ul, (u32)4294967295ul, (u32)4294967295ul};
u8 a1[8] = {(u8)236u, (u8)0u, (u8)15u, (u8)0u, (u8)0u, (u8)1u, (u8)3u, (u8)4u};
struct S s0 = {(i8)127, (i8)(-128), {(u16)65535u, (u16)4u, (u16)0u, (u16)0u}};
struct S s1 = {(i8)(-72), (i8)1, {(u16)2048u, (u16)65535u, (u16)2u, (u16)22636u}};
/* ps aliases s1, q0 and q1 point at s1.m1 and s1.m0, and q2 points at g3. run later repoints q1 to
   s1.m1, after which q0 and q1 share one byte. */
struct S *ps = &s1;
i8 *q0 = &s1.m1;
i8 *q1 = &s1.m0;
i32 *q2 = &g3;
u32 checksum;

u32 f0(u32 p0, i8 p1);
i8 f1(void);
u16 f2(i8 p0, i8 p1, i8 p2);
void f3(u8 p0);
i8 f4(i8 p0, i32 p1);
i32 f5(i8 p0, i16 p1);
void run(void);

/* f0 writes only its parameters and locals, so callers see only its return value. */
u32 f0(u32 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)2127052819ul && (i32)2147483647l);
  /* The (i16) cast keeps g3's low 16 bits. These are 0 for the initial -2147483648, so l1 starts
     at 0. */
  i8 l1 = (i8)((i16)(*q2) && (u32)1385985302ul);
  u8 la[4] = {(u8)255u, (u8)2u, (u8)255u, (u8)2u};
  /* The loop runs once, so p1 is decremented exactly once. */
  for (i0 = 0; i0 < 1; i0++)
  {
    p1--;
  }
  la[(u8)((u32)((i16)((i8)(-77)) != (i16)((i8)127))) & 3] = (u8)(safe_shr_ul(safe_shl_ul((u32)3254010003ul, la[(u8)(safe_sub_sl((i32)2147483647l, (i32)i1)) & 3]), (u8)((u32)((u32)(l0) | (u32)((u32)3ul)))) + (u32)((i16)((i32)((i32)(g2) | (i32)((*q2))))));
  p1 |= (i8)((i8)(s0.m0 & safe_mul_sc((i8)p1, (i8)g6)));
  l0 <<= 10;
  /* a1[5] is 1, so the divisor is 1 % 63 + 1 = 2. The % 63 + 1 pattern keeps every such divisor in
     1..63. */
  p1 %= (i8)((u8)(a1[5]) % 63 + 1);
  /* -32768 shifted by i0 = 0 stays -32768. Multiplied by g0, its low 16 bits are 32768 for odd g0
     and 0 for even g0. g0 = 48894 is even, so the block is skipped. */
  if (safe_mul_si(safe_shl_si((i16)(-32767 - 1), i0), (i16)g0))
  {
    l0 = safe_sub_ui((u16)((i16)((i16)((u8)(safe_div_uc(i1, i0))) >> 6)), (u16)((i16)((i16)((u8)p1) | (i16)((i16)((u32)a0[(u8)((u32)((u16)(-(u16)((u16)(*q1))))) & 7] ? (i16)s1.m1 : (i16)(*q0))))));
    p0 = (u32)1ul;
    l1++;
  }
  /* With g7 = 0, g5 / g1 is 1588737784 / 95812331 = 16, so f0 returns p0 / 16. An inner quotient
     of 0 would leave p0 undivided. */
  return safe_div_ul(p0, safe_div_ul(safe_shl_ul(g5, g7), g1));
}

/* f1 keeps every result in locals and calls only f0, so it changes no global. */
i8 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u32)s1.m1);
  i16 l1 = (i16)((u32)((u32)(g7) * (u32)(g1)));
  l1 = safe_mul_si((i16)8192, l1);
  if ((i16)((u32)((u32)(safe_sub_ul(g5, (u32)0ul)) & (u32)((i32)(f0((u32)((u16)((u16)(ps->arr[(u8)((i32)(g5)) & 3]) & (u16)(l1))), (i8)((u32)((i8)g5) <= (u32)((u32)0ul))))))))
  {
    l0 = (u8)((u32)((u32)(safe_shr_ul(g5, safe_div_uc(a1[(u8)((u8)((i16)(~(i16)(l0)))) & 7], g7))) * (u32)(safe_mod_uc(g7, safe_shr_uc(g6, (u8)g7)))));
  }
  else
  {
    l0--;
  }
  l1 = (i16)(-2);
  l1 = (i16)(f0((u32)((u32)((u32)((u32)4ul) * (u32)(l1))), (i8)((i16)((i16)((u8)((u8)g3)) >> 4))));
  l0 = safe_shr_uc((u8)((u16)g4), safe_shr_uc(g6, safe_add_uc((u8)140u, (u8)8u)));
  /* 17447 << 4 has its low four bits clear, so the index is 0 and a1[0] = 236 is non-zero.
     safe_neg_si is non-zero exactly when l1 is, so f1 returns 1 when l1 is non-zero and 0
     otherwise. */
  return (i8)((u8)((i8)a1[(u8)(safe_shl_si((i16)17447, (u8)4u)) & 7] && safe_neg_si(l1)));
}

/* f2 writes only its parameters, and the return value traced below does not depend on any
   argument. */
u16 f2(i8 p0, i8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((u16)((u16)((u16)65535u)) << 13));
  i32 l1 = g2;
  i16 l2 = safe_shr_si((i16)g3, i0);
  p1 = (i8)s0.m0;
  p0 |= (i8)((i8)((u16)(*q0) && safe_shl_ui((u16)2u, (u8)g8)));
  /* The dividend is 65535 + (65408 | 8192) = 130943, which wraps to 65407. The divisor is 1
     divided by (u16)(g5 ^ g2), which gives 1 when that value is 0 or 1 and 0 otherwise. Dividing
     by 0 or by 1 both return the dividend, so f2 always returns 65407. */
  return safe_div_ui(safe_add_ui((u16)((u32)4294967295ul), (u16)((u16)((u16)((i8)(-128)) | (u16)((u16)8192u)))), safe_div_ui((u16)(ps->m0 || (u32)123855544ul), (u16)((u32)((u32)(g5) ^ (u32)(g2)))));
}

void f3(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u8)s1.m0 >= i0);
  u32 l1 = (u32)(!(g4));
  i8 l2 = safe_shl_sc(g4, p0);
  u32 *lp = &g5;
  /* The result is discarded, and f2 writes no global, so this call has no lasting effect. */
  f2((i8)((i32)(g3) <= (i32)((i8)s1.arr[3])), safe_sub_sc((i8)(*lp), (*q0)), (i8)((u32)((u32)s1.arr[2]) > (u32)((*q1))));
  i0 = 3;
  while (i0 != 0)
  {
    /* g2 holds -2147483648, whose low byte is 0, so every pass takes default. */
    switch ((u8)(g2) & 7)
    {
    case 2:
      break;
    case 3:
      a0[(u8)(g5) & 7]++;
      l2 = (i8)((u16)((u16)((u16)s0.m0) ^ (u16)((i16)((u32)((u32)((u32)((u16)((u16)((u16)(ps->arr[(u8)(safe_mod_ul((u32)a1[6], (u32)l0)) & 3])) << 12))) * (u32)((i32)((u8)127u ? g3 : l0)))))));
      break;
    /* case 6 has no break and falls through case 7 into default. */
    case 6:
      s0.m1--;
    case 7:
      s1.m0 = (i8)(safe_div_si(safe_mod_si((i16)(*q0), (i16)s0.m0), (i16)(s1.arr[0] ? (i16)p0 : (i16)17424)));
    default:
      /* A u8 value shifted right by 14 is always 0, so g7 becomes 0. */
      g7 = (u8)((i16)((i16)((u8)(safe_mod_uc(safe_mul_uc(g7, g6), (u8)((i16)(-(i16)(a1[(u8)(safe_add_sc(s0.m0, l2)) & 7])))))) >> 14));
      /* i1 is 0, so each pass halves s0.arr[0]. Three passes in one f3 call turn 65535 into 8191. */
      s0.arr[(u8)((u8)((u32)2097152ul ? i1 : (u8)0u)) & 3] >>= 1;
      break;
    }
    /* 256 << 29 shifts out of 32 bits to 0, so the comparison arm is used and g8 is ANDed with 0
       or 1. Bit 0 of 32 is clear, so g8 becomes 0 either way. f1 runs on every pass but writes no
       global. */
    g8 &= (i8)((i8)((u32)((u32)((u32)((u32)((u32)256ul)) << 29)) ? (i8)g0 : (i8)((u32)((u32)g0) <= (u32)((i16)ps->arr[(u8)((i32)(f1())) & 3]))));
    i0--;
  }
  /* Nothing earlier in run writes s1.m0, so the first call takes it from -72 to -73. */
  s1.m0--;
}

i8 f4(i8 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u16)g4);
  /* l1 is 1 when s1.m1 or a0[7] is non-zero, and 0 otherwise. */
  u8 l1 = (u8)((i16)s1.m1 || a0[7]);
  f1();
  /* The selector is a 0-or-1 comparison, so only default or case 1 can run. */
  switch ((u8)((i16)((i32)((i32)((u16)((u16)((u16)28637u) * (u16)(s0.m1)))) >= (i32)((u16)((u32)((u32)((u32)113318837ul) ^ (u32)(s1.arr[1])))))) & 7)
  {
  case 1:
    p0 = (i8)((u32)((u32)(f2((i8)4, (i8)((u32)((u32)429035873ul) <= (u32)(s1.arr[(u8)((u16)((i16)(~(i16)((i16)ps->m1)))) & 3])), safe_shl_sc((*q1), (u8)119u)))) == (u32)(safe_mul_si((i16)g4, safe_mul_si((i16)l1, (i16)g1))));
    /* f2 returns 65407, whose low byte 127 gives 127 % 63 + 1 = 2, so l1 is halved. */
    l1 /= (u8)((u8)((u8)(f2(safe_sub_sc((i8)127, g4), (i8)(g7), (i8)((u32)g5 || (u32)3869176459ul)))) % 63 + 1);
    break;
  case 3:
    break;
  case 6:
    p0 = (i8)(f0((u32)2161893501ul, (i8)((u16)2u)));
    l1 += (u8)((u8)((i16)((i16)((u8)(safe_mul_uc((u8)156u, (u8)s0.arr[(u8)((i16)g3) & 3]))) >> 6)));
    break;
  default:
    l0 = (u16)((u8)((u16)((u16)(g8) + (u16)((u16)((u32)((u32)((u32)524288ul) - (u32)(g3)))))) ? (u16)((u16)(i1 ? s0.arr[(u8)(safe_shl_si((i16)g4, i1)) & 3] : ps->arr[3]) ? (u16)((i8)g6 && ps->arr[(u8)((i8)((u16)((u16)((u16)0u) - (u16)((i16)ps->m0)))) & 3]) : (u16)((u8)0u)) : (u16)((u8)((i16)((i16)((u8)((u8)p0)) << 7)) && (u16)((i32)((i32)((u8)155u) | (i32)((i32)g5)))));
    break;
  }
  l0 = (u16)((u32)((u32)(g3) | (u32)((u32)1ul)));
  /* With s1.arr[0] = 2048, the result is 2048 >> 5 = 64. */
  return (i8)((u16)((u16)((u16)(s1.arr[0])) >> 5));
}

i32 f5(i8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s0.arr[3] is 0, so safe_mod_ui returns 65535 instead of dividing. */
  u16 l0 = safe_mod_ui((u16)65535u, s0.arr[3]);
  u8 l1 = (u8)((i16)((i16)((i8)66) | (i16)(i1)));
  u8 la[4] = {(u8)169u, (u8)4u, (u8)0u, (u8)199u};
  p1 = (i16)ps->m1;
  p1 = (i16)((u32)((u32)((u32)((u32)((i32)((u8)s0.arr[0])))) << 4));
  i0 = 1;
  /* The do-while with i0 = 1 runs f1 exactly once, and f1 writes no global. */
  do
  {
    f1();
    i0--;
  } while (i0 != 0);
  /* f5 returns g3 whatever its arguments are. */
  return g3;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)(-(u32)((u32)ps->m0)));
  static u16 st = (u16)512u;
  i8 la[4] = {(i8)64, (i8)1, (i8)(-2), (i8)64};
  /* The casts leave 255, and 255 & 7 picks a0[7]. */
  f0(safe_sub_ul(a0[(u8)((i8)((u8)255u)) & 7], (u32)2217329704ul), (i8)((u16)(~(u16)(g0))));
  f1();
  f2((i8)(s0.arr[(u8)(safe_div_ui(s0.arr[2], s0.arr[0])) & 3] ? g4 : (i8)st), safe_sub_sc(ps->m1, (i8)(-122)), (i8)((u16)2u && a0[3]));
  f3((u8)((u8)225u && (i8)g6));
  f4((i8)(-128), (i32)((i32)(*q1)));
  f5((i8)((u16)((u16)(a1[(u8)(safe_shl_ui(st, i0)) & 7]) ^ (u16)(ps->arr[1]))), safe_sub_si((i16)32716, (i16)s1.m1));
  /* g3 is non-zero and safe_add_uc(0, 0) is 0, so g6 is unchanged. */
  g6 -= (u8)((u8)(g3 ? safe_add_uc(i0, i0) : (u8)((i16)((i16)((u8)((u8)255u)) << 1))));
  /* safe_shl_uc(255, 1) gives 254. Negated and widened to u32 it is 4294967042, and >> 6 leaves
     67108860 in g3. */
  g3 = (i32)((u32)((u32)((u32)((u32)((i16)(-(i16)(safe_shl_uc((u8)255u, (u8)1u)))))) >> 6));
  /* From here on, q0 and q1 both point at s1.m1. */
  q1 = &s1.m1;
  ps->m0 = (i8)(safe_shr_ui((u16)((u32)((u32)(g1) - (u32)(g0))), i1));
  /* f3 has already set g8 to 0, so 2 - 0 = 2 selects la[2]. */
  la[(u8)(safe_sub_sc((i8)2, (i8)g8)) & 3] = (i8)(f4(safe_add_sc((i8)4, (i8)i0), (i32)((u32)((u32)(g5) | (u32)((u16)44476u)))));
  s0.m1 = safe_mul_sc((i8)s0.m1, safe_add_sc(s0.m0, (i8)(!((u16)3u))));
  /* f5 returns g3, now 67108860, which becomes f0's p0. */
  l0 = (i32)(f0((u32)(f5((i8)((i8)(*q2) || (i16)l0), (i16)((u32)1375595167ul || (i16)32767))), (i8)((i16)((i16)(s1.m1) - (i16)(g6)))));
  g6 >>= 1;
  /* The checksum is a base-31 hash over every global in fixed order, wrapping modulo 2^32. Signed
     values are converted to u32 first. */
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
/* The unsigned long cast matches the %lu conversion. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE, run's result is left in checksum unprinted. */
void main(void)
{
  run();
}
#endif

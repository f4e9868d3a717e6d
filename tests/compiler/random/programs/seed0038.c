/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the stdint types fix each alias to an exact width, so a host build computes the same
   wrapped values as the 16-bit target build. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Without HOST the aliases fall back to plain C types; they match the HOST widths only where int
   is 16 bits and long is 32 bits, as the header comment assumes. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* s0 and s1 both enter the final checksum field by field; ps points at s1 and q2 into s1.arr, so
   writes through those pointers change s1. */
struct S
{
  i8 m0;
  u32 m1;
  u32 arr[4];
};

i8 safe_neg_sc(i8 a)
{
  /* Negation goes through unsigned arithmetic, so no signed overflow can occur; the cast then cuts
     the 16-bit difference to 8 bits. */
  return (i8)((u16)0 - (u16)a);
}
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  /* Operands are widened to unsigned before multiplying, so the product wraps instead of
     overflowing, e.g. 137 * 2 = 274 keeps its low byte, 18. */
  return (u8)((u16)a * (u16)b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  /* A zero divisor returns the dividend unchanged instead of dividing. */
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  /* The count is masked to 0..7, so a count of 9 shifts by 1. */
  return (u8)((u16)a << (b & 7));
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
  /* Both undefined cases, a zero divisor and the most negative value divided by -1, return a
     unchanged. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
i16 safe_shr_si(i16 a, u8 b)
{
  /* For negative a the shift is applied to ~a, which is non-negative, and then complemented back,
     giving a floor shift, e.g. a = -5, b = 1: ~a = 4, 4 >> 1 = 2, ~2 = -3. */
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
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
i32 safe_div_sl(i32 a, i32 b)
{
  /* These are the same two guarded cases at 32 bits; the minimum is spelled -2147483647 - 1
     because 2147483648 does not fit in a 32-bit long. */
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
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
u32 safe_mod_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a % b);
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

u8 g0 = (u8)137u;
i16 g1 = (i16)(-25091);
u16 g2 = (u16)0u;
u16 g3 = (u16)0u;
i32 g4 = (i32)(-2147483647l - 1l);
u8 g5 = (u8)143u;
i8 g6 = (i8)(-1);
i8 a0[8] = {(i8)23, (i8)127, (i8)68, (i8)8, (i8)120, (i8)(-7), (i8)4, (i8)127};
u32 a1[8] = {(u32)1073741824ul, (u32)33554432ul, (u32)0ul, (u32)3ul, (u32)1835652285ul, (u32)0ul, (u32)21010854ul, (u32)0ul};
struct S s0 = {(i8)127, (u32)4175448876ul, {(u32)0ul, (u32)0ul, (u32)8388608ul, (u32)519504319ul}};
struct S s1 = {(i8)(-105), (u32)2575845998ul, {(u32)4294967295ul, (u32)128ul, (u32)4294967295ul, (u32)4ul}};
/* *q0 is g4, *q1 is g1 and *q2 starts at s1.arr[0], so every write through these pointers lands in
   checksummed globals. */
struct S *ps = &s1;
i32 *q0 = &g4;
i16 *q1 = &g1;
u32 *q2 = &s1.arr[0];
u32 checksum;

void f0(u8 p0);
i32 f1(void);
i16 f2(void);
i8 f3(i16 p0, i32 p1, i16 p2);
void f4(u32 p0, i16 p1, u16 p2);
void run(void);

void f0(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)((u32)(ps->m0) ^ (u32)((u32)4ul)));
  u32 la[4] = {(u32)32ul, (u32)3925438122ul, (u32)3872135389ul, (u32)2403553488ul};
  if (g3)
  {
    g0++;
    ps->m0--;
  }
  /* The index is a0[5] read as a byte, keeping its low two bits: with a0[5] = -7 the byte is 249,
     which selects s1.arr[1]. */
  q2 = &s1.arr[(u8)((i8)((i16)((i16)((u8)0u) ^ (i16)(a0[5])))) & 3];
  if ((*q0))
  {
    a0[(u8)(safe_add_ui(g3, g3)) & 7]--;
  }
  (*q0) /= (i32)((u8)((u8)((i16)(~(i16)((i8)((i8)ps->m0 == s1.m0))))) % 63 + 1);
}

i32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_shl_uc(g5, i1);
  u8 l1 = safe_mul_uc(g0, (u8)2u);
  /* The divisor is a comparison result, 0 or 1, so % 63 + 1 gives 1 or 2; the same % 63 + 1
     pattern elsewhere keeps every divisor in 1..63, never zero. */
  s0.m0 %= (i8)((u8)((u8)((u32)((u16)((u32)((u32)3ul) >= (u32)((*q1)))) > (u32)(safe_mul_ul(s1.arr[(u8)((i32)((u32)((u32)(ps->arr[2]) | (u32)(g2)))) & 3], (u32)1730364626ul)))) % 63 + 1);
  l0 = safe_sub_uc(i1, l0);
  (*q0) = (i32)16384l;
  /* Returns -(-127) = 127. */
  return (i32)((i16)(-(i16)((i8)(-127))));
}

i16 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i16)ps->m0 & (i16)8);
  g0++;
  if ((i32)((u32)((u32)((i32)(g4) == (i32)((i8)0))) <= (u32)((i16)((u32)(g2) != (u32)((u32)s0.arr[(u8)((i8)(ps->arr[1] ? s1.m0 : (i8)a1[2])) & 3])))))
  {
    g2 = (u16)((u32)((u32)((u32)((u32)(ps->arr[(u8)((u8)((u16)((i8)g6) >= (u16)((u16)45355u))) & 3])) << 9)));
  }
  /* g3 << 7 has its low three bits clear, so the a0 index is always 0; the >> 0 leaves the value
     unchanged. */
  g2 = (u16)((i16)((u32)((u32)((u32)s1.arr[(u8)(safe_add_ul(s1.m1, ps->arr[2])) & 3]) + (u32)((u16)((i16)((i16)((u8)((u8)a0[(u8)((u8)((u16)((u16)((u16)(g3)) << 7))) & 7])) >> 0))))));
  /* If s1.m1 is 0, safe_mod_ul stores the dividend in s1.m1. */
  s1.m1 = safe_mod_ul((u32)((i16)(-(i16)(g5))), s1.m1);
  /* i1 is 0, so g6 & i1 is 0 and the second factor is 0, which makes f2 return 0; the a1 index is
     2147483647 cut to a byte, 255, & 7 = 7. */
  return (i16)((u16)((u16)((i8)((u32)((u32)((u8)((u32)1ul)) & (u32)(safe_shr_ul((u32)a1[(u8)((i32)2147483647l) & 7], g0))))) * (u16)(safe_shr_ui((u16)((u32)((u32)(g6) & (u32)((u32)i1))), (u8)((i16)((i16)((u8)((u8)s1.m1)) << 4))))));
}

i8 f3(i16 p0, i32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_shl_sl((i32)1l, (u8)2u);
  u8 la[4] = {(u8)186u, (u8)255u, (u8)4u, (u8)2u};
  /* The byte of g0 << 6 keeps only the two low bits of g0, so the while branch runs when g0 & 3 is
     nonzero and the do-while branch runs otherwise. */
  if ((u8)((i16)((i16)((u8)(g0)) << 6)))
  {
    i0 = 4;
    while (i0 != 0)
    {
      p1 &= (i32)(safe_shr_sl((i32)((i16)s0.arr[(u8)((u16)((i32)((i32)(p0) & (i32)(p1)))) & 3] && g1), (u8)((u16)i0 ? g5 : g5)));
      /* (u8)16384 & 3 is 0, so every pass writes la[0]. */
      la[(u8)((i16)16384) & 3] = (u8)((i16)(g2));
      p2 /= (i16)((u8)((u8)((u16)s0.m0)) % 63 + 1);
      i0--;
    }
  }
  else
  {
    i0 = 4;
    do
    {
      /* !128 is 0, so this xor leaves l0 unchanged. */
      l0 ^= (i32)((i32)((u32)(!((i16)128))));
      l0 = (i32)((u32)((u32)((u32)((u32)((u32)(a0[(u8)((i8)((i16)((i16)((u8)((u8)g6)) >> 3))) & 7]) & (u32)((u32)(g2 && i0))))) ^ (u32)((u8)((u32)((u32)(safe_add_ul(s1.arr[2], s0.m1)) & (u32)(safe_mod_sl((i32)ps->arr[(u8)((u16)((i16)((i16)((u8)(i0)) << 3))) & 3], p1)))))));
      p1 ^= (i32)((i32)0l);
      i0--;
    } while (i0 != 0);
  }
  /* 65536 >> 14 = 4, so p0 is masked with *q1 times 4, wrapped to 16 bits. */
  p0 &= (i16)(safe_mul_si((*q1), (i16)((u32)((u32)((u32)((u32)65536ul)) >> 14))));
  /* i1 is 0, so the shifted value is 0 and the divisor is 1. */
  p0 /= (i16)((u8)(safe_shl_uc(i1, (u8)((u16)((u16)g5) > (u16)(g0)))) % 63 + 1);
  /* 134217728 never equals a 0-or-1 comparison, so p0 is masked with 0 and becomes 0. */
  p0 &= (i16)((i16)((i32)134217728l == (i32)((i16)(g0) >= (i16)((u8)(*q1)))));
  /* The || yields 1, shifted right by 0 or 1, so p2 gains bit 0 or nothing. */
  p2 |= (i16)(safe_shr_si((i16)((i32)(-2147483647l - 1l) || g3), (u8)((i16)g2 && la[2])));
  if ((u16)((i16)((i16)(g6) ^ (i16)((i16)((u32)((u32)(g6) * (u32)(a1[(u8)(l0) & 7])))))))
  {
    /* 35224 && 1 is true, so the divisor always comes from the low byte of p1 ^ 2. */
    p2 %= (i16)((u8)((u8)((u8)((u16)35224u && (i8)1) ? (u8)((u32)((u32)((u32)p1) ^ (u32)((u32)2ul))) : (u8)((u32)((u32)(s1.arr[3]) & (u32)(g5))))) % 63 + 1);
    p2 = p2;
  }
  else
  {
    p0 &= (i16)(safe_shl_si((i16)(s0.arr[0] || (i32)g5), safe_mod_uc(i1, (u8)s0.m1)));
  }
  /* g2 is 16-bit and cannot equal 503936700, so f3 returns 1. */
  return (i8)((u32)((u32)503936700ul) != (u32)(g2));
}

void f4(u32 p0, i16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* A zero s0.m1 makes safe_mod_sl return -30375912. */
  i32 l0 = safe_mod_sl((i32)(-30375912l), (i32)s0.m1);
  u16 l1 = safe_mod_ui((u16)32431u, (u16)30049u);
  /* The static keeps its value between calls to f4. */
  static i8 st = (i8)(-5);
  i8 *lp = &s0.m0;
  /* f3 returns 1, so this updates a0[1]; 28533 ^ 2 is nonzero, so the || is 1 and a0[1] drops by
     1. */
  a0[(u8)((i32)(f3(safe_shl_si(p1, i1), safe_div_sl(g4, l0), g1))) & 7] -= (i8)((i8)((i32)((i32)((i32)((u16)28533u) ^ (i32)((i32)2l))) || safe_mul_si((*q1), (*q1))));
  /* f3 returns 1, so g5's low bit flips. */
  g5 ^= (u8)((u8)(f3(safe_sub_si((i16)32767, (i16)(-32767 - 1)), (i32)l0, safe_div_si(g1, (i16)(*q2)))));
  /* *q0 is g4 itself, so the index is the low three bits of the wrapped sum 2 * g4. */
  a1[(u8)(safe_add_sl(g4, (*q0))) & 7]++;
  if ((u32)((i16)(~(i16)(p1))))
  {
    st = (i8)(f2());
    /* -2 shifted left 16 within 32 unsigned bits is 0xFFFE0000. */
    st = (i8)(f3((i16)(g6 ^ st), safe_shl_sl((i32)(-2l), (u8)16u), safe_shl_si((i16)g2, i1)));
    if ((u32)4294967295ul)
      return;
  }
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_shl_uc(g5, g5);
  i8 l1 = s0.m0;
  /* 1024 ^ 32767 = 31743, which is nonzero, so the l2 test in the first f3 call below picks
     3678245086. */
  u16 l2 = (u16)((u16)((u16)((u16)1024u) ^ (u16)((i16)32767)));
  f0((u8)((i32)(-2147483647l - 1l)));
  f1();
  f2();
  /* 3678245086 & 7 = 6 selects a1[6], and the shift count 227 masks to 3. */
  f3((i16)s1.arr[1], safe_sub_sl((i32)2147483647l, (i32)a1[(u8)((u32)(l2 ? (u32)3678245086ul : s1.m1)) & 7]), (i16)(f3((i16)((i16)((i16)((u8)(i1)) << 2)), safe_shr_sl((*q0), (u8)227u), (i16)(-32767 - 1))));
  f4(ps->m1, (i16)((u16)(l2) <= (u16)((*q1))), (u16)l1);
  /* i0 is still 0 here, so g0 becomes 0. */
  g0 = i0;
  g6 %= (i8)((u8)(g5) % 63 + 1);
  ps->m1 ^= (u32)((u32)(!((u32)((u16)65535u))));
  /* !g2 is 0 or 1, and >> 25 turns it into 0, so g5 becomes 0. */
  g5 = (u8)((u32)((u32)((u32)((u32)((u32)(!(g2)))) >> 25)));
  i0 = 3;
  while (i0 != 0)
  {
    f2();
    /* Multiplying by 0 makes every call f0(0). */
    f0(safe_mul_uc((u8)0u, i1));
    i0--;
  }
  g2 = (u16)((i16)(~(i16)((u8)((u32)((u32)((u32)((u32)(~(u32)(ps->m1)))) | (u32)(safe_neg_sc(g6)))))));
  for (i0 = 0; i0 < 1; i0++)
  {
    (*q1) = (i16)((i16)(safe_shl_uc((u8)((i16)(~(i16)((u8)255u))), g5)) == (i16)((u8)((u16)((u16)((u16)((i16)((u8)13u) > (i16)(ps->m0))) | (u16)((i8)(f3((i16)(f3((i16)((u16)(i0) <= (u16)(g3)), safe_sub_sl((*q0), g4), (i16)((i32)((i32)(g2) & (i32)(g4))))), safe_shr_sl((i32)1468202671l, g5), (i16)(g1 ? (*q1) : (*q1)))))))));
  }
  /* g5 was set to 0 above and none of the calls since then write it, so it becomes 1. */
  g5++;
  /* 8 & 3 = 0, so s0.arr[0] receives f3's result. */
  s0.arr[(u8)((u32)((u32)8ul)) & 3] = (u32)(f3((i16)(g1 ? (i16)s1.arr[1] : (i16)s1.m1), (i32)2l, (i16)((i16)((u8)g5) >= (i16)(l1))));
  /* checksum restarts at 0 and folds each global in a fixed order as checksum * 31 + value,
     wrapping at 32 bits; negative values enter by modular conversion, e.g. -25091 adds 4294942205. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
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

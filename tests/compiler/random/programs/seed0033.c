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

struct S
{
  i16 m0;
  u8 m1;
  u16 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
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
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_div_si(i16 a, i16 b)
{
  /* Besides a zero divisor, -32768 / -1 is also passed through unchanged, because its quotient
     32768 does not fit in i16. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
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
u16 safe_shl_ui(u16 a, u8 b)
{
  return (u16)((u16)a << (b & 15));
}
u16 safe_neg_ui(u16 a)
{
  /* Wraps in u16, so 1 becomes 65535. */
  return (u16)((u16)0 - (u16)a);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

i16 g0 = (i16)8053;
i32 g1 = (i32)(-2147483647l - 1l);
i16 g2 = (i16)(-1);
u32 g3 = (u32)16384ul;
u8 g4 = (u8)0u;
u32 g5 = (u32)1171246885ul;
u32 a0[8] = {(u32)0ul, (u32)3967718547ul, (u32)4294967295ul, (u32)790186570ul, (u32)2ul, (u32)0ul, (u32)3107241685ul, (u32)1125214972ul};
i16 a1[8] = {(i16)27607, (i16)(-26078), (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-29110), (i16)32767, (i16)(-3398), (i16)(-32767 - 1)};
struct S s0 = {(i16)2541, (u8)210u, {(u16)32u, (u16)4u, (u16)2048u, (u16)65535u}};
struct S s1 = {(i16)1, (u8)0u, {(u16)50058u, (u16)16u, (u16)46166u, (u16)61697u}};
/* q0 points at g4 and q1 into s0; q2 starts at g3 and is moved to g5 near the end of run. */
struct S *ps = &s1;
u8 *q0 = &g4;
u8 *q1 = &s0.m1;
u32 *q2 = &g3;
u32 checksum;

u8 f0(u32 p0);
i32 f1(i8 p0, i8 p1);
i32 f2(u32 p0);
u16 f3(u16 p0, u8 p1, i16 p2);
i32 f4(i8 p0, u32 p1, i32 p2);
i8 f5(u16 p0);
void run(void);

u8 f0(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* Integer division truncates, so 2 / -32768 is 0. */
  i16 l0 = safe_div_si((i16)2, (i16)(-32767 - 1));
  u32 *lp = &g3;
  a0[1] *= (u32)(g5);
  /* The i8 of -32768 keeps its zero low byte, so m1 becomes 209 exactly when g1 is 0, and
     otherwise takes the low byte of the complement of -128 xor s0.m0's low byte. */
  s1.m1 = (u8)((i16)((u32)((i8)((i16)(-32767 - 1))) == (u32)((u32)(g1))) ? (u8)209u : (u8)((i16)(~(i16)((i16)((i16)((i16)((i8)(-128)) ^ (i16)((i8)s0.m0)))))));
  return i1;
}

i32 f1(i8 p0, i8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(ps->m1 ? (i8)32 : (i8)70);
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)1l, (i32)2l, (i32)2147483647l};
  /* safe_shl_uc of i1, which is 0, is 0 for any count, so the divisor is 0 % 63 + 1 = 1 and l0 is
     unchanged; the % 63 + 1 form keeps every such divisor in 1 to 63. */
  l0 /= (i8)((u8)(safe_shl_uc(i1, (u8)((u32)((u32)((*q2)) ^ (u32)(s0.arr[(u8)((i16)(g1)) & 3]))))) % 63 + 1);
  la[1] = (i32)((u32)((u32)((u32)((i16)((i16)((*q0)) * (i16)((i8)p0)))) | (u32)(safe_add_si((i16)((i16)((i16)((u8)(g4)) >> 1)), safe_mul_si(g0, (i16)p1)))));
  /* Only s1.m0 is returned; la[1] stays local. */
  return (i32)s1.m0;
}

i32 f2(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_mul_uc((u8)8u, (u8)ps->m1);
  /* Narrowing to i8 and widening back sign-extends the low byte, e.g. 32 stays 32 and 200 becomes
     65480. */
  u16 l1 = (u16)((i8)s0.arr[(u8)((*q2)) & 3]);
  u32 l2 = (u32)(f1((i8)((u16)((u16)((u16)((u16)53479u)) << 7)), (i8)((i32)((i8)(*q0)) == (i32)(g1))));
  u16 la[4] = {(u16)4u, (u16)65535u, (u16)0u, (u16)53877u};
  l1 = (u16)(f1((i8)127, (i8)(g0)));
  l0--;
  i0 = 1;
  while (i0 != 0)
  {
    f1((i8)s0.m1, (i8)(p0 ? (i8)ps->m1 : (i8)127));
    l2 = a0[(u8)(safe_shl_ul((u32)ps->m1, i0)) & 7];
    l2 = (u32)(f1(safe_shr_sc((i8)s1.m1, (*q1)), (i8)s0.arr[(u8)(safe_sub_sc((i8)g5, (i8)s1.arr[2])) & 3]));
    i0--;
  }
  return g1;
}

u16 f3(u16 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* f2 returns g1, so l0 is g1's low byte. */
  i8 l0 = (i8)(f2((*q2)));
  u16 l1 = (u16)((u16)((u16)(i0) | (u16)((u16)4096u)));
  /* Shifting left by 2 clears the two index bits, so the element is s0.arr[0] and l2 is its u16
     negation. */
  u16 l2 = safe_neg_ui((u16)s0.arr[(u8)((u8)((i16)((i16)((u8)((u8)g5)) << 2))) & 3]);
  f1((i8)(s0.arr[(u8)((u8)(l0 ? (*q1) : i1)) & 3] || ps->m1), safe_shl_sc(l0, (*q0)));
  /* ~2 is -3, whose low byte 253 selects ps->arr[1]; the count 1040 narrows to 16, which the & 15
     in safe_shl_ui turns into 0, so l2 is the first element minus ps->arr[1], modulo 65536. */
  l2 = safe_add_ui(ps->arr[(u8)((u8)(f2(a0[4]))) & 3], safe_shl_ui(safe_neg_ui(ps->arr[(u8)((u32)((i16)(~(i16)((i8)2)))) & 3]), (u8)((u16)((u16)((i16)1024) + (u16)((u16)16u)))));
  /* The u8 from f2 shifted right by 10 is 0, so f3 returns 1 exactly when g1 is negative; a zero
     *q2 makes the divide return *q1. */
  return (u16)((i32)(g1) < (i32)((i8)((i16)((i16)((u8)((u8)(f2(safe_div_ul((u32)(*q1), (*q2)))))) >> 10))));
}

i32 f4(i8 p0, u32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(a1[3] ? (i8)(-1) : (i8)(-128));
  u8 l1 = (u8)((u8)4u);
  i8 la[4] = {(i8)67, (i8)(-70), (i8)4, (i8)127};
  /* The == yields 0 or 1, which never equals 20381 >> 13 = 2, so the factor is 1 and p1 becomes
     ps->m0 in u32 before the next line replaces it. */
  p1 = (u32)((u32)((u32)((u8)((i32)((u8)((u16)(ps->arr[1]) == (u16)((u8)134u))) != (i32)((i32)((u16)((u16)((u16)((u16)20381u)) >> 13))))) * (u32)((u32)ps->m0)));
  p1 = (u32)(f2((*q2)));
  /* When g2 ^ p2 has zero low 16 bits, s0.arr[0] is returned undivided; << 7 then keeps the low 16
     bits. */
  return (i32)((u16)((u16)((u16)(safe_div_ui(s0.arr[(u8)((u32)i1) & 3], (u16)((i32)((i32)(g2) ^ (i32)(p2)))))) << 7));
}

i8 f5(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* Multiplying by 4294967295 in a 32-bit u32 negates g1 modulo 2 to the 32. */
  i32 l0 = (i32)((u32)((u32)(g1) * (u32)((u32)4294967295ul)));
  u8 l1 = safe_mul_uc((u8)s0.m1, ps->m1);
  i8 la[4] = {(i8)(-4), (i8)127, (i8)127, (i8)16};
  /* The OR with 4294967295 sets every bit, so the shifted value is -1 whatever *q1 holds, and its
     complement is 2 to the n minus 1 for a count n, e.g. 7 for 3 and 0 for 0. */
  p0 = (u16)((i32)(~(i32)(safe_shl_sl((i32)((u32)((u32)((i8)(*q1)) | (u32)((u32)4294967295ul))), safe_shl_uc((*q0), (u8)s1.m1)))));
  f3((u16)((u32)((u32)((u32)(g3)) >> 22)), (u8)0u, (i16)(-17973));
  i0 = 2;
  do
  {
    /* The loop runs twice; the index is 1 because 466 || ... is 1, and the shift count is g4 mod
       i0. */
    la[3] &= (i8)(safe_shr_sc(safe_sub_sc(la[(u8)((u32)((i16)466 || (i8)(*q2))) & 3], (i8)(-128)), safe_mod_uc(g4, i0)));
    l0 = (i32)(f2((u32)(f2((u32)(s0.m0)))));
    i0--;
  } while (i0 != 0);
  i0 = 2;
  /* Up to two passes; the loop stops early when ps->m1's low byte is nonzero or when l0 is 0. */
  while (i0 != 0)
  {
    if ((i8)ps->m1)
      break;
    f3((u16)(la[3] || s0.arr[(u8)((u16)(f4((i8)(ps->m0 && s0.m0), (u32)g0, (i32)((u16)(~(u16)(s1.arr[2])))))) & 3]), (u8)(ps->m1 || (u32)67108864ul), (i16)(g1 && (i8)107));
    if ((i16)((u8)(!(l0))))
      break;
    i0--;
  }
  l1 <<= 1;
  /* safe_shl_si masks 110 to 14, and 32767 << 14 keeps 49152 in 16 bits, which is -16384 as i16;
     153 >> 12 makes the first argument 0. */
  l0 = (i32)(f3((u16)((i16)((i16)((u8)((u8)153u)) >> 12)), (u8)(la[(u8)(safe_div_ui(p0, ps->arr[0])) & 3]), safe_shl_si((i16)32767, (u8)110u)));
  return safe_sub_sc((i8)(f1(la[(u8)((i8)((u16)0u)) & 3], safe_div_sc(la[0], (i8)ps->arr[1]))), (i8)(safe_add_sl(g1, (i32)a0[(u8)(a0[7]) & 7])));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(s0.arr[2] || s0.arr[0]);
  u16 *lp = &s0.arr[1];
  f0((*q2));
  f1((i8)((u32)((u32)((i16)(-32767 - 1)) ^ (u32)(a0[(u8)((u8)((i16)((i16)((i8)g1) - (i16)((u8)255u)))) & 7]))), (i8)((i16)((i16)((u8)(s0.m1)) >> 9)));
  f2((u32)((u16)(s1.arr[(u8)(ps->arr[1]) & 3]) > (u16)(ps->m0)));
  f3((u16)((i16)(-(i16)(g4))), safe_shl_uc((u8)g1, (u8)(*lp)), (i16)20337);
  f4((i8)((u32)((u32)(ps->m1) + (u32)((u32)1ul))), (u32)((u32)4294967295ul || (u32)(*q1)), (i32)((i16)((i8)s1.m1) == (i16)((u8)16u)));
  f5((u16)((i32)((i32)(g1) | (i32)((i16)16))));
  for (i0 = 0; i0 < 3; i0++)
  {
    q1 = &s0.m1;
    /* ps->m1 is at most 255, so it never equals 48776 and the OR adds 0; the index is 0 or 1. */
    a1[(u8)((u8)((u32)(g1) >= (u32)((u32)2455236221ul))) & 7] |= (i16)((i16)((i8)1 ? (i16)((i32)((u16)48776u) == (i32)((i32)ps->m1)) : s0.m0));
    /* ~0 is -1, which is 65535 as u16 and exceeds the 0 or 1 on the right, so the subtraction is
       0. */
    s0.m1 -= (u8)((u8)((u16)((i16)((i32)(~(i32)((i32)0l)))) <= (u16)((u16)((u32)(s0.m0) >= (u32)(g3)))));
  }
  lp = &s1.arr[3];
  f3(safe_sub_ui((*lp), s0.arr[(u8)((u32)((u16)((*lp)) != (u16)((i16)ps->m0))) & 3]), (u8)((i16)(s1.m0) == (i16)((i8)2)), (i16)(!(g1)));
  /* From here *q2 reads and writes g5 instead of g3. */
  q2 = &g5;
  g5 = (u32)((u32)(f5((u16)((i8)(*q0)))) ? safe_shr_ul(safe_shr_ul((u32)s1.m1, g4), (*q0)) : (u32)((i16)(-20056)));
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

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
  u16 m0;
  u16 m1;
  u32 arr[4];
};

/* Operands go through u16 so the sum wraps instead of overflowing, and the cast keeps the low
   byte. */
i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
/* Only a zero divisor is guarded. run's call divides g2 = 8 by 127 and gets 0. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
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
u8 safe_shl_uc(u8 a, u8 b)
{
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
  /* Returns a for a zero divisor and for -32768 / -1, whose quotient does not fit in i16. */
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
/* Negating as 0 - a in u16 lets -32768 wrap to itself instead of overflowing. */
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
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
u16 safe_neg_ui(u16 a)
{
  return (u16)((u16)0 - (u16)a);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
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
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
}

u8 g0 = (u8)0u;
i32 g1 = (i32)0l;
i8 g2 = (i8)8;
u8 g3 = (u8)234u;
i32 g4 = (i32)2147483647l;
i16 a0[8] = {(i16)32767, (i16)(-1), (i16)128, (i16)(-2), (i16)(-23363), (i16)32767, (i16)2, (i16)4096};
i16 a1[8] = {(i16)32767, (i16)1, (i16)(-8156), (i16)(-32767 - 1), (i16)4096, (i16)2048, (i16)31267, (i16)32767};
struct S s0 = {(u16)65535u, (u16)56478u, {(u32)3ul, (u32)268435456ul, (u32)442232663ul, (u32)2ul}};
struct S s1 = {(u16)4u, (u16)65535u, {(u32)1ul, (u32)2374767511ul, (u32)4038032942ul, (u32)660794145ul}};
/* ps, q1 and q2 are never reassigned. Only q0 moves, to s0.arr[2], in case 4 of run's last switch. */
struct S *ps = &s1;
u32 *q0 = &s1.arr[3];
u32 *q1 = &s1.arr[2];
u16 *q2 = &s1.m0;
u32 checksum;

i8 f0(i32 p0, i16 p1);
i16 f1(u8 p0, i32 p1, i8 p2);
u8 f2(i8 p0);
void f3(i16 p0);
i8 f4(void);
void run(void);

/* f0 ignores p0, writes only its locals and p1, and always returns 100. */
i8 f0(i32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* With g4 at its starting 2147483647, INT32_MIN | g4 is -1, so l0 starts at 65535. */
  u16 l0 = (u16)((i32)((i32)((i32)(-2147483647l - 1l)) | (i32)(g4)));
  i16 l1 = safe_sub_si(p1, p1);
  l0 |= (u16)((u16)a0[6]);
  if (safe_add_sl((i32)(ps->m0 || i1), (i32)((u16)((u16)((u16)(ps->m1)) << 1))))
  {
    l0--;
  }
  for (i0 = 0; i0 < 2; i0++)
  {
    /* The shift count is the same on every pass. 2 << 17 has low byte 0, and 3899 << 6 cut to u16
       is 52928, whose low byte is 192. Masked with 15, 192 shifts by 0. */
    p1 = safe_shl_si((i16)((u32)((u32)((u32)((u16)((u16)(g2) * (u16)(ps->m0)))) ^ (u32)((i32)((u32)((u32)((u16)(*q2)) | (u32)((*q1))))))), safe_add_uc((u8)((u32)((u32)((u32)((u32)2ul)) << 17)), (u8)((u16)((u16)((u16)((u16)3899u)) << 6))));
    l0 = (u16)((i32)((u32)((u32)((u32)((*q1))) << 5)) || (i32)((u8)(p1)));
    /* s0.m0 is never written, so the selector is 65535 + 2565 (that is, 32767 % 30202), or 2564
       modulo 65536. Its low three bits are 4, so every pass takes default. */
    switch ((u8)((i32)((u16)((u16)(s0.m0) + (u16)(safe_mod_si((i16)32767, (i16)30202))))) & 7)
    {
    case 7:
      l0 = (u16)((i32)((u16)((u16)((u16)(s1.m0)) >> 10)) ? s0.m0 : (u16)(!((i8)((*q0) && s1.arr[(u8)(safe_shl_uc(i1, g3)) & 3]))));
      break;
    default:
      /* l1 starts at 0, so the remainder stays 0 whatever *q2 holds. */
      l1 = safe_mod_si(l1, (i16)(*q2));
      l0++;
      break;
    }
  }
  return (i8)100;
}

i16 f1(u8 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)p2;
  u16 l1 = safe_sub_ui((u16)65535u, (u16)4u);
  /* On two's-complement targets the OR with all ones makes the divisor -1. safe_mod_sl then gives
     0, and safe_div_sl(INT32_MIN, 0) returns INT32_MIN. */
  l0 = safe_div_sl((i32)(-2147483647l - 1l), safe_mod_sl((i32)(s0.m1 || p2), (i32)((u32)4294967295ul | (u32)s1.arr[(u8)((u32)(s0.m0 || (i8)s0.m0)) & 3])));
  /* f0 returns 100, so the divisor is 100 % 63 + 1 = 38 and l1 becomes 65531 % 38 = 19. */
  l1 %= (u16)((u8)((u8)((u16)(f0((i32)s0.m0, (i16)((i16)((i16)((u8)(i0)) << 4)))))) % 63 + 1);
  return (i16)((i32)((u16)(g2 | (i8)49)) && (i16)((i8)((i16)((i16)((i8)g4) & (i16)((i16)1)))));
}

/* f2 and the f0 and f1 calls it makes write no globals. Its only effect is its return value, the
   low byte of g1 & (g4 + a 0-or-1 flag). */
u8 f2(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)s1.m1;
  i16 l1 = (i16)2651;
  l0 = (i8)((i16)((i16)0) == (i16)(l0));
  l0 = (i8)(f1((u8)(f1((u8)((i16)(-(i16)((u8)1u))), g4, (i8)((i8)127))), (i32)((u32)((u32)((u32)((*q1))) >> 8)), safe_sub_sc((i8)s0.m0, p0)));
  l0 = (i8)(f0((i32)1181040407l, (i16)((u32)((u32)(s1.arr[(u8)((u32)((u16)((u16)((u16)((u16)65535u)) >> 12))) & 3]) ^ (u32)(g2)))));
  return (u8)((i32)((i32)(g1) & (i32)(safe_add_sl(g4, (i32)((i16)g1 && g0)))));
}

/* f3 stores f2's results into g2 and g3, and the branches of its switch may also call f0, f1 and
   f2 again. */
void f3(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_shl_sl((i32)s0.arr[(u8)((i8)((u32)a1[2] && (*q1))) & 3], g0);
  i32 l1 = safe_add_sl(g1, (i32)1983290140l);
  i32 la[4] = {(i32)2147483647l, (i32)0l, (i32)2147483647l, (i32)(-2147483647l - 1l)};
  g2 = (i8)((u16)(!((u16)(l0 | g1))) ? (i8)(f2(safe_add_sc(g2, g2))) : (i8)(f2((i8)((u8)156u ? g2 : g2))));
  /* (i8)127 is nonzero, so the outer conditional always takes its first arm. */
  g2 = (i8)((i16)((i8)127 ? (i16)((u16)a0[(u8)(safe_div_ui(ps->m1, (u16)34798u)) & 7] ? p0 : a1[1]) : a0[(u8)((u16)((u16)((u16)((*q2)) | (u16)((i16)32767)))) & 7]) ? g2 : (i8)((i16)((u8)((i16)((i16)((i8)127) + (i16)(i0)))) < (i16)(g2)));
  g3 = (u8)(f2((i8)(p0 ? (i8)39 : (i8)8)));
  /* The selector is a comparison result, 0 or 1, so only case 1 or default can run. */
  switch ((u8)((i16)((u32)(safe_sub_ul((u32)2825750705ul, (*q0))) < (u32)((i32)((u32)((u32)((*q1)) & (u32)(s1.arr[2])))))) & 7)
  {
  case 1:
    l1 = (i32)(f0((i32)((u32)((u32)((u32)619338346ul) & (u32)(i0))), (i16)((i32)((i32)(l1) & (i32)(ps->m0)))));
    if ((u8)((u32)((i32)((i16)((i16)32767) > (i16)(g2))) >= (u32)((u32)(a1[0] || g2))))
      return;
    break;
  case 5:
    l1 = (i32)(f2(safe_add_sc(g2, (i8)(-81))));
  case 6:
    break;
  case 7:
    ps->m1 -= (u16)((u16)49447u);
    l0 = (i32)(f2(safe_shl_sc(g2, (u8)1u)));
    break;
  default:
    f1((u8)(ps->arr[(u8)((u16)((i16)((i16)((u8)((u8)2u)) << 6))) & 3] ? (u8)2u : (u8)0u), (i32)((i16)(~(i16)((i8)a0[1]))), safe_shl_sc((i8)a1[(u8)((i8)8) & 7], (u8)l0));
    break;
  }
}

i8 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* With g1 at 0, ~g1 is -1, which gives l0 = 65535 and l2 = 65535 >> 14 = 3. */
  u16 l0 = (u16)((i32)(~(i32)(g1)));
  u32 l1 = (u32)4294967295ul;
  i16 l2 = (i16)((u16)((u16)((u16)(l0)) >> 14));
  /* The switch's only case is empty, so evaluating the selector is all the switch does. */
  switch ((u8)((i16)((i16)((u32)a0[(u8)((i16)((i16)((i16)((u8)((u8)241u)) >> 3))) & 7] ? (i16)l2 : l2) ? (i16)((u16)((u16)((u16)(s0.m0)) << 11)) : (i16)(s1.m1 || (i16)s1.arr[(u8)(safe_mod_sl((i32)(-1l), (i32)67108864l)) & 3]))) & 7)
  {
  case 4:
    break;
  }
  l2 = (i16)l2;
  l1 = (u32)ps->m1;
  l1 = (u32)(f0((i32)i0, safe_mul_si(l2, a0[(u8)(safe_sub_sc((i8)87, (i8)(*q0))) & 7])));
  l2 &= (i16)((i16)(f2((i8)((u32)((u32)((u32)(s1.arr[(u8)((i16)((u32)((u32)((u8)0u) * (u32)((u32)g4)))) & 3])) << 10)))));
  return (i8)((u16)((u16)(s0.m1) ^ (u16)(safe_shl_si((i16)((i16)(~(i16)(i1))), (u8)0u))));
}

/* run calls f0 through f4 once each in that order, then updates globals and folds 33 values into
   checksum. */
void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(g3 || s1.m1);
  /* a0[2] is 128, which as i8 is -128 on two's-complement targets. So 255 - (-128) = 383, and its
     low byte gives l1 = 127. */
  u8 l1 = (u8)((i16)((i16)((u8)255u) - (i16)((i8)a0[2])));
  u8 la[4] = {(u8)8u, (u8)16u, (u8)181u, (u8)32u};
  f0(safe_shl_sl(g4, (u8)(*q1)), safe_mod_si((i16)g2, (i16)l0));
  f1((u8)s1.arr[(u8)((u32)((i32)((i32)(*q1)) == (i32)(i1))) & 3], (i32)(g1), (i8)((u32)((u32)((u32)((*q1))) >> 9)));
  f2(safe_div_sc(g2, (i8)127));
  f3(safe_mod_si((i16)1024, (i16)32767));
  f4();
  /* s1.m1 is still 65535 and a1[1] is 1, so both logical negations are 0. safe_div_si(0, 0)
     returns 0, and a0[3] becomes 0. */
  a0[3] = safe_neg_si(safe_div_si((i16)(!(s1.m1)), (i16)(!(a1[1]))));
  l1 = (u8)((u32)((u32)((u32)((u32)((u8)((u16)1u)) >= (u32)((u32)8192ul))) ^ (u32)((u8)((i16)(safe_add_sc((i8)(-128), (i8)s1.arr[2])) > (i16)((i16)((u32)(ps->arr[(u8)((u32)((i16)(~(i16)(a1[5])))) & 3]) >= (u32)(g3)))))));
  /* la[3] is 32, so g1 * 32 << 23 has its low 28 bits clear. The i16 cast keeps only low bits, so
     the condition is always 0 and the else branch runs. */
  if ((i16)((u32)((u32)((u32)((u32)((u32)((u32)(g1) * (u32)((u32)la[3]))))) << 23)))
  {
    f3((i16)(-32767 - 1));
  }
  else
  {
    l1 = (u8)(f4());
    l1 = (u8)(f1(safe_sub_uc((u8)g2, (u8)70u), (i32)((i16)((i16)((u8)((u8)255u)) >> 3)), (i8)((u16)((u16)((u16)8192u) & (u16)((i8)(-1))))));
  }
  g1 = safe_add_sl(l0, (i32)(g4 | g1));
  g0 = (u8)((u16)((u32)((u32)((u32)((*q1)) ^ (u32)(l0))) ? safe_mod_ui(ps->m1, (u16)0u) : (*q2)) || (u8)(f1((u8)3u, safe_add_sl(l0, (i32)(*q0)), (i8)((i32)(*q2) ? (i8)8 : (i8)g2))));
  switch ((u8)(safe_div_si((i16)(f1((u8)((u32)((*q0)) > (u32)(g2)), (i32)((u16)(-(u16)(s0.m0))), g2)), a0[0])) & 7)
  {
  case 2:
    g4 = l0;
    break;
  case 4:
    ps->arr[3] = (u32)((u32)((u32)((i8)(f2((i8)((i16)21367 ? g2 : (i8)g2)))) | (u32)(s0.arr[(u8)((i16)((u16)((u16)(g2) ^ (u16)(ps->m1)))) & 3])));
    q0 = &s0.arr[2];
    break;
  case 6:
    s0.arr[(u8)((i32)((i16)((i16)((i8)s1.m0) - (i16)(g3)))) & 3]--;
    break;
  case 7:
    l0 = (i32)(f1(safe_shl_uc((u8)0u, (u8)3u), (i32)((*q2) || a0[7]), (i8)((i16)((i16)((i8)4) ^ (i16)((u8)a0[1])))));
    break;
  }
  s1.m1 <<= 1;
  (*q2) &= (u16)(safe_neg_ui((u16)(g2)));
  /* The same multiply-by-31 hash runs over the 33 values in the order shown. */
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

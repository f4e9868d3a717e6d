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
/* These plain types give 8-, 16- and 32-bit widths only for a 16-bit int and a 32-bit long,
   matching the stdint types of the HOST branch. */
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Here arr holds four u32 values; run folds m0, m1 and all four entries into checksum. */
struct S
{
  u8 m0;
  i8 m1;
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
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
/* A zero divisor returns a; the i8 operands promote to int, so -128 / -1 is 128 in int and is then
   converted back to i8. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* a is widened before shifting, so a negative i8 is never shifted as a signed value; the count is
   masked to 0..7, so a count of 255 shifts by 7. */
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
/* -32768 / -1 has no i16 result, so that case returns a, as a zero divisor does. f1 relies on
   plain truncation here: 24737 / -32768 is 0. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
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
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
/* Negates in u16 arithmetic: safe_neg_ui(4) is 65532. */
u16 safe_neg_ui(u16 a)
{
  return (u16)((u16)0 - (u16)a);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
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

i32 g0 = (i32)(-2147483647l - 1l);
u32 g1 = (u32)4294967295ul;
i32 g2 = (i32)1315766848l;
i16 g3 = (i16)(-32767 - 1);
i8 g4 = (i8)1;
u16 g5 = (u16)0u;
u16 g6 = (u16)0u;
i32 a0[8] = {(i32)2147483647l, (i32)(-1761095933l), (i32)(-2147483647l - 1l), (i32)0l, (i32)(-844621936l), (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)2147483647l};
i16 a1[8] = {(i16)0, (i16)(-10494), (i16)32767, (i16)2048, (i16)(-8496), (i16)8, (i16)32767, (i16)32767};
struct S s0 = {(u8)105u, (i8)(-128), {(u32)0ul, (u32)128ul, (u32)951406288ul, (u32)874359489ul}};
struct S s1 = {(u8)0u, (i8)(-115), {(u32)1902176706ul, (u32)1870448615ul, (u32)2048ul, (u32)8ul}};
/* ps points at s1, q1 at s0.m1 and q2 at g6; q0 starts at s0.m0, but run retargets it to s1.m0, so
   later *q0 reads see s1. */
struct S *ps = &s1;
u8 *q0 = &s0.m0;
i8 *q1 = &s0.m1;
u16 *q2 = &g6;
u32 checksum;

i8 f0(u16 p0);
i8 f1(u8 p0, u8 p1, u32 p2);
void f2(void);
u32 f3(void);
void run(void);

i8 f0(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i16)((u8)(i1)) >> 14));
  u16 l1 = safe_mul_ui(p0, (u16)s1.m0);
  u32 l2 = (u32)(l0);
  p0--;
  l1 -= (u16)((u16)((u32)73037407ul && (i32)((i16)((i8)127) == (i16)(g4))));
  /* i0 starts at 1, so the do-while body runs once. */
  i0 = 1;
  do
  {
    /* The first || is 1 without reading ps->m0, and anything && 0 is 0, so l1 becomes 1. */
    l1 = (u16)((u32)((u32)((u32)((u16)((i8)39 || ps->m0) || (i8)(-8))) | (u32)((i32)((u32)((u32)((u32)((u32)(s0.arr[(u8)(g3) & 3])) >> 20)) && (u16)0u))));
    /* *q0 is a u8 in 0..255 and its complement is -1..-256, never 0, so this branch always runs. */
    if ((i16)((i16)(~(i16)((*q0)))))
    {
      p0 = (u16)((i16)((i16)((u8)255u) + (i16)((i8)((i32)((i32)((i32)((u16)((u16)((u16)((u16)26598u)) << 4))) ^ (i32)((i8)((u16)(~(u16)((u16)g1)))))))));
    }
    l0 = l0;
    i0--;
  } while (i0 != 0);
  /* f0 writes only its locals and parameters, so every call returns the low byte of g1 and changes
     nothing else. */
  return (i8)g1;
}

i8 f1(u8 p0, u8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_sub_uc((*q0), (u8)1u);
  /* i0 is 0 here, so l1 is 2 and the final return reads ps->arr[2]. */
  i16 l1 = safe_shr_si((i16)2, (u8)i0);
  u8 la[4] = {(u8)91u, (u8)0u, (u8)255u, (u8)16u};
  /* g3 is reduced modulo a divisor kept in 1..63. */
  g3 %= (i16)((u8)((u8)((i16)((i16)((u8)(g2 ? s0.m0 : (*q0))) + (i16)((i8)(p2 || (u16)49535u))))) % 63 + 1);
  /* 24737 / -32768 truncates to 0, so the else branch is always taken. */
  if (safe_div_si((i16)24737, (i16)(-32767 - 1)))
  {
    p1 = (u8)(f0((u16)((u8)146u ? g6 : g6)));
    s0.arr[(u8)((i16)((i16)(s0.m1) <= (i16)(a1[3]))) & 3] = (u32)((i32)((i32)(safe_shl_uc((u8)l1, (u8)((i32)((i32)((i32)16l) ^ (i32)((u8)38u))))) ^ (i32)(a0[7])));
    ps->arr[2]++;
  }
  else
  {
    /* 65535 >> 12 is 15. */
    a0[1] = (i32)((u16)((u16)((u16)((u16)65535u)) >> 12));
    /* 0 && ... is 0 and ~0 is -1, so s1.m1 becomes -1 divided by the low byte of g1, or stays -1
       when that byte is 0. */
    s1.m1 = safe_div_sc((i8)((i32)(~(i32)((i32)((u32)0ul && ps->m1)))), (i8)(f0((u16)(i1 ? (u16)0u : g5))));
  }
  i0 = 1;
  do
  {
    /* The body runs once. (u8)255 is nonzero, so the ternary picks g0, and the a0 arm with its
       safe_div_sc call is not evaluated. */
    l0 += (u8)((u8)((i32)((i32)(g2) <= (i32)((i32)s0.arr[(u8)((u8)((u32)((u32)(*q2)) > (u32)(g4))) & 3])) < (i32)((u8)255u ? g0 : a0[(u8)(safe_div_sc((i8)p1, ps->m1)) & 7])));
    i0--;
  } while (i0 != 0);
  /* (u16)2147483647 is 65535 and safe_neg_ui(4) is 65532; their XOR is 3, so this keeps only the
     low two bits of the chosen s0.arr entry. */
  s0.arr[(u8)((i32)((u16)((u16)((u16)(g6)) >> 8))) & 3] &= (u32)((u32)((u16)((u16)((u16)((i32)2147483647l)) ^ (u16)(safe_neg_ui((u16)4u)))));
  s0.m1++;
  /* When p0 is 0, safe_mod_ul returns ps->arr[2] itself; the difference is then masked with
     s0.arr[1]. */
  return (i8)((u32)((u32)((u32)((i32)((i16)(ps->m0) <= (i16)(l1))) - (u32)(safe_mod_ul(ps->arr[(u8)(l1) & 3], (u32)p0)))) & s0.arr[1]);
}

void f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)4l;
  u32 *lp = &g1;
  /* safe_shr_ul(1, 0) is 1, so the second argument is the low byte of a0[0] ^ a1[1]. */
  f1((u8)27u, (u8)((i32)((i32)(a0[(u8)((u16)0u) & 7]) ^ (i32)(a1[(u8)(safe_shr_ul((u32)1ul, i1)) & 7]))), (u32)(g0));
  /* f0 returns the low byte of g1 whatever its argument, and g1 does not change between the two
     calls; the low byte of their difference is then 0, so ps->m0 is unchanged. */
  ps->m0 |= (u8)((u8)((u32)((u32)((u16)(f0((u16)((u16)((u16)((u16)s1.m1) + (u16)(i1)))))) - (u32)((u32)(f0(g5))))));
  (*q1) = (i8)(safe_mul_sl((i32)(f0((u16)(*q2))), (i32)((i16)(~(i16)(g3)))) && (u32)((i32)((u32)((u32)((u32)32768ul) ^ (u32)((i8)s1.arr[(u8)((i32)((u32)((u32)((u32)(s1.arr[3])) << 31))) & 3]))) ? (u32)((u16)2048u ? ps->arr[(u8)((u32)l0) & 3] : (u32)s0.m0) : safe_shr_ul((u32)4294967295ul, (u8)4u)));
}

u32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)(-(i16)((i8)g6)));
  i16 l1 = (i16)((i16)((i16)((*q0)) - (i16)(i0)));
  l0 = ps->m1;
  /* safe_sub_sc(ps->m1, ps->m1) is 0, so the || yields 0 or 1; the result is -(g3 > g2) minus that
     bit, which is 0, -1 or -2 on two's-complement targets. */
  l0 = safe_sub_sc((i8)((u32)(-(u32)((u32)((i32)(g3) > (i32)(g2))))), (i8)(safe_div_uc(i1, (*q0)) || safe_sub_sc((i8)ps->m1, ps->m1)));
  for (i0 = 0; i0 < 2; i0++)
  {
    /* With only a default label, the switch body runs on each of the 2 passes; the selector's
       safe_mod_sl call is still evaluated. */
    switch ((u8)((u32)((u32)((u32)((u32)((u16)((u16)64821u) < (u16)(s0.m0))) ^ (u32)(safe_mod_sl(a0[(u8)(g2) & 7], g0))))) & 7)
    {
    default:
      l0 = (i8)(f0((u16)(!((i16)(*q0)))));
      if ((i32)((i16)((i16)(safe_shl_si((i16)a1[(u8)(ps->m0) & 7], (u8)211u)) | (i16)((i16)(f0(safe_add_ui((u16)8255u, (u16)0u)))))))
      {
        l1 ^= (i16)((i16)((u8)((*q1) ? i0 : (u8)65u) && safe_shl_ul(s1.arr[(u8)((i16)((i32)s1.m1 ? (i16)1 : (i16)a0[5])) & 3], i1)));
        l1 = l1;
        l1 = (i16)((u16)(safe_mul_sc(safe_shl_sc((i8)2, i0), (i8)(-128))) <= (u16)(g6));
      }
      break;
    }
    /* A nonzero sum returns early. safe_shl_uc(8, 240) shifts by 240 & 7 = 0, so the value
       returned is ((s1.m0 + 8) & 255) << 6. */
    if (safe_add_sl((i32)((u32)((u32)(s0.arr[(u8)(safe_shr_uc(s0.m0, (u8)g5)) & 3]) - (u32)(s0.arr[(u8)((i8)((i16)((i16)4) > (i16)((i8)g5))) & 3]))), (i32)((u16)((u16)((u16)2u) + (u16)(a1[0])))))
      return (u32)((i16)((i16)((u8)(safe_add_uc(safe_add_uc((u8)0u, s1.m0), safe_shl_uc((u8)8u, (u8)240u)))) << 6));
    /* safe_sub_ul(0, 1) wraps to 4294967295, and its low byte masked with 7 selects a0[7]. */
    l0 = (i8)((u16)((u16)(l0) * (u16)(safe_add_ui(safe_shr_ui((*q2), i0), (u16)((i32)(g3) == (i32)(a0[(u8)(safe_sub_ul((u32)0ul, (u32)1ul)) & 7]))))));
  }
  /* This line is reached only after both passes, so i0 is 2 and the modulo is by 2. */
  return (u32)((i16)(safe_mod_uc((u8)s0.arr[(u8)((i16)(s1.arr[1])) & 3], i0)) <= (i16)((u8)(!((i16)((u32)(-(u32)(s0.arr[0])))))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s1.m0 is at most 255, so shifting it right by 13 gives 0. */
  u16 l0 = (u16)((i16)((i16)((u8)(s1.m0)) >> 13));
  u8 l1 = (u8)((u32)((u32)((u32)0ul) & (u32)(i0)));
  f0((u16)((i16)((i16)(s0.m1) & (i16)((i16)21284))));
  /* l1 is 0, so the second argument is safe_mul_uc(4, 0) = 0. */
  f1(safe_shl_uc((u8)13u, s1.m0), safe_mul_uc((u8)4u, l1), g1);
  f2();
  f3();
  ps->m1 *= (i8)((i8)((i16)((i16)(safe_shl_si(a1[(u8)(safe_add_sc(s0.m1, ps->m1)) & 7], s1.m0)) | (i16)(a1[5]))));
  (*q2) ^= (u16)(g5);
  /* Each pass stores the same pointer; from here on *q0 is s1.m0, including for the *q0 reads
     inside f2 and f3. */
  for (i0 = 0; i0 < 3; i0++)
  {
    q0 = &s1.m0;
  }
  if (safe_sub_ul((u32)((u32)((u32)((i8)s0.arr[3]) | (u32)(s0.arr[(u8)((i16)((i32)(-2147483647l - 1l))) & 3]))), (u32)(g2 ? (u32)4ul : ps->arr[3])))
  {
    /* i0 is 3 after the loop above, and *q0 is s1.m0, the same object as ps->m0, so s1.m0 becomes
       3 / s1.m0, or 3 when it was 0. */
    ps->m0 = safe_div_uc(i0, (*q0));
    for (i0 = 0; i0 < 3; i0++)
    {
      /* (3494285469 >> 28) & 3 is 1, and safe_mod_uc(s0.m0, s0.m0) is 0 for any value, so the
         choice is between s0.arr[1] and s1.arr[0]; the && stores 0 or 1. */
      s1.m0 = (u8)(safe_mod_sl(g0, (i32)((i32)i1 ? g2 : a0[(u8)((u16)((u16)((u16)((u8)255u) - (u16)((*q2))))) & 7])) && (u32)(safe_shl_sc(s1.m1, (u8)255u) ? s0.arr[(u8)((u8)((u32)((u32)((u32)((u32)3494285469ul)) >> 28))) & 3] : ps->arr[(u8)(safe_mod_uc(s0.m0, s0.m0)) & 3]));
      f2();
      /* f3 runs on every pass and reads the s1.m0 just written. */
      s0.m1 = safe_add_sc(safe_mod_sc(safe_shl_sc((i8)(-128), (*q0)), (i8)((i32)((i32)g6) >= (i32)((i32)l1))), safe_add_sc((i8)(g3 ? (i8)g3 : g4), (i8)(f3())));
    }
    g2 = (i32)2l;
  }
  ps->arr[2] = g1;
  q2 = &g6;
  /* Values are folded in a fixed order with multiplier 31 in u32; g0 is never written and enters
     as 2147483648. */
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
/* REFERENCE prints the final checksum; the other main only calls run. */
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

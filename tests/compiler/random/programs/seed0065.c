/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Builds a seeded self-checking program in which f0 to f3 read and rewrite globals, arrays and the
   structs s0 and s1. Here ps starts at s1, and f0 can redirect ps to s0, q1 to g2 and q2 to s1.m0,
   changing what later writes through them reach. f1 and f2 call f0 repeatedly, and f3 calls f1 and
   f0, so call order shapes every value. run drives the calls, branches on *q1, and hashes all
   state into checksum as checksum*31 + value; the REFERENCE build prints it. */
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

/* arr holds four i32 values; run hashes m0, m1, then arr[0] to arr[3]. */
struct S
{
  i32 m0;
  i8 m1;
  i32 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
/* Operands promote to int, so -128 % -1 is computed as 0 in int; only a zero divisor is
   special-cased. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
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
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
/* -(-32768) wraps back to -32768 after the narrowing cast on two's complement. */
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
}
u16 safe_shl_ui(u16 a, u8 b)
{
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

/* q0 aliases g6, q1 aliases a1[3] and q2 aliases a0[1], until f0 or run points them elsewhere. */
u16 g0 = (u16)2u;
i16 g1 = (i16)(-112);
u32 g2 = (u32)0ul;
i8 g3 = (i8)127;
u16 g4 = (u16)39789u;
i32 g5 = (i32)2147483647l;
u8 g6 = (u8)0u;
i32 a0[8] = {(i32)1296867622l, (i32)(-1669126455l), (i32)4096l, (i32)492754409l, (i32)(-2147483647l - 1l), (i32)1712647121l, (i32)2147483647l, (i32)(-2147483647l - 1l)};
u32 a1[8] = {(u32)4294967295ul, (u32)536870912ul, (u32)4294967295ul, (u32)4ul, (u32)4294967295ul, (u32)249944571ul, (u32)4294967295ul, (u32)4294967295ul};
struct S s0 = {(i32)(-2055011390l), (i8)127, {(i32)410599471l, (i32)(-1046370797l), (i32)0l, (i32)(-2147483647l - 1l)}};
struct S s1 = {(i32)(-284083815l), (i8)(-128), {(i32)0l, (i32)(-2147483647l - 1l), (i32)(-1362173410l), (i32)2147483647l}};
struct S *ps = &s1;
u8 *q0 = &g6;
u32 *q1 = &a1[3];
i32 *q2 = &a0[1];
u32 checksum;

u8 f0(i8 p0, u32 p1, u8 p2);
u16 f1(i16 p0, i8 p1, u8 p2);
u16 f2(void);
i16 f3(void);
void run(void);

/* (g4 < ps->m0) is 0 or 1, so the selector is the low three bits of g2 when that holds and 0
   otherwise. With g2 = 0, case 0 runs. */
u8 f0(i8 p0, u32 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = g1;
  u8 l1 = (u8)((u32)((u32)((u16)65535u) ^ (u32)(p1)));
  u32 l2 = (u32)1319068998ul;
  switch ((u8)((u8)((u32)((u32)((u16)((i32)(g4) < (i32)(ps->m0))) * (u32)(g2)))) & 7)
  {
  case 0:
    /* This redirection persists after f0 returns; every later ps-> access in the program then uses
       s0. */
    ps = &s0;
    /* l2 * 0 is 0, so the divisor is 0 % 63 + 1 = 1. */
    ps->m1 /= (i8)((u8)((u8)((u32)((u32)(l2) * (u32)((i16)((u32)((u32)((u32)((u32)0ul)) >> 1)))))) % 63 + 1);
    break;
  case 2:
    /* After this, (*q1)-- in f3 and the switch in run act on g2 instead of a1[3]. */
    q1 = &g2;
    break;
  case 6:
    switch ((u8)(g5) & 7)
    {
    case 2:
      break;
    case 4:
    case 5:
      s1.arr[2] = (i32)a1[(u8)(s0.arr[1]) & 7];
      break;
    default:
      p2 >>= 6;
      break;
    }
    for (i0 = 0; i0 < 1; i0++)
    {
      /* Multiplying l2 by 4294967295 gives -l2 modulo 2^32, and negating gives l2 back, so p2 is
         the low byte of l2 | l0. */
      p2 = (u8)((u32)((u32)((u32)((u32)(-(u32)(safe_mul_ul(l2, (u32)4294967295ul))))) | (u32)(l0)));
    }
    break;
  case 7:
    q2 = &s1.m0;
    /* ORing a0[6] four times sets the same bits as once. */
    for (i0 = 0; i0 < 2; i0++)
    {
      for (i1 = 0; i1 < 4; i1++)
      {
        ps->m0 |= (i32)((i32)a0[6]);
      }
      s0.m0 |= (i32)((i32)((u16)((u32)ps->m0 ? g4 : g4) ? ps->m0 : (i32)(ps->m0 ? (i32)s0.arr[(u8)(safe_shr_sc((i8)(-2), (u8)s1.arr[0])) & 3] : s1.arr[(u8)((i8)((u32)a0[5] ? s0.m1 : (i8)2)) & 3])));
      for (i1 = 0; i1 < 2; i1++)
      {
        /* The index is 0 and the XOR value is fixed within f0, so the two inner passes cancel and
           a0[0] ends each outer pass unchanged. */
        a0[(u8)((u16)((u8)0u)) & 7] ^= (i32)(safe_shr_sl((i32)540721929l, (u8)((u8)30u < l1)));
        /* s1.arr[0] && -703452430 is 0 or 1, so only s0.arr[0] or s0.arr[1] is set. */
        s0.arr[(u8)((i32)(s1.arr[0] && (i32)(-703452430l))) & 3] = (i32)131072l;
      }
    }
    break;
  default:
    s0.arr[(u8)((u32)((i16)(~(i16)(l0)))) & 3] = safe_add_sl((i32)((i32)(~(i32)((i32)((u16)((u16)((u16)((u16)46323u)) >> 3))))), s1.arr[0]);
    break;
  }
  l0 %= (i16)((u8)((u8)(g1 || (i16)22782)) % 63 + 1);
  /* i1 is 0 unless case 7 ran; a zero modulus returns the dividend. Shifting by 6 keeps its low
     two bits, so f0 returns 0, 64, 128 or 192. */
  return (u8)((i16)((i16)((u8)(safe_mod_uc(safe_sub_uc((u8)ps->m0, g6), i1))) << 6));
}

u16 f1(i16 p0, i8 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = p1;
  /* st keeps its value between calls but is overwritten from ps->m0 at the start of each call. */
  static i8 st = (i8)4;
  i32 la[4] = {(i32)4096l, (i32)(-1432051076l), (i32)(-1l), (i32)2147483647l};
  st = (i8)((u16)((u16)((u16)((u16)ps->m0)) >> 10));
  p1 = (i8)((i16)((i16)((u8)((u8)((u16)((u16)(safe_mul_sc(l0, (i8)s1.arr[2])) & (u16)((u16)ps->m1))))) >> 10));
  /* g5 becomes 0 or 1; f0 case 6 later switches on its low bits. */
  g5 = (i32)((i32)(p2) != (i32)(ps->m0));
  for (i0 = 0; i0 < 2; i0++)
  {
    /* The do-while runs once per outer pass, so f0 is called twice per f1 call. */
    i1 = 1;
    do
    {
      st = (i8)(f0((i8)((u32)((u32)((u32)s1.m0) * (u32)((u32)3554184396ul))), (u32)(s0.m0 || (u16)ps->arr[(u8)((u32)(s1.arr[0] ? g2 : (u32)s0.m0)) & 3]), (u8)((i16)(~(i16)(st)))));
      s1.m1 += (i8)((i8)((u32)(safe_mul_ul((u32)i0, (*q1))) < (u32)((i16)(-17997))));
      i1--;
    } while (i1 != 0);
    (*q0)++;
  }
  /* The divisor 128 && p0 is 0 or 1, and both leave the dividend unchanged. */
  return (u16)((i16)((i16)((u8)(safe_div_uc((u8)(s1.m1 | (i8)s1.m0), (u8)((u32)128ul && p0)))) << 0));
}

u16 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)((u32)(g2) * (u32)((*q0))));
  u16 l1 = (u16)44449u;
  u8 *lp = &g6;
  f0((i8)(a1[6] && (*lp)), (u32)(g0 ? (u32)l0 : a1[5]), i1);
  g6 >>= 0;
  /* s1.m1 && ... is 0 or 1, so ~ gives -1 or -2. Shifted by 5 and cut to u8, g6 becomes 224 or
     192. */
  g6 = (u8)((u32)((u32)((u32)((u32)((i16)(~(i16)((u8)(s1.m1 && s0.arr[(u8)((i16)((i8)(-2) * (i8)(-125))) & 3])))))) << 5));
  g3 = (i8)((u32)((u32)((u32)((u32)((i32)(~(i32)((i32)a1[(u8)((u8)((i16)(~(i16)(g3)))) & 7]))))) >> 0));
  i0 = 2;
  /* Runs twice, so f0 is called twice more and l1 keeps the second result. */
  do
  {
    l1 = (u16)(f0(s1.m1, safe_mod_ul(a1[(u8)(g1) & 7], g2), (u8)g1));
    i0--;
  } while (i0 != 0);
  return (u16)((i16)((i16)((i16)((u8)((i16)((i16)(i0) & (i16)((i16)(-32767 - 1)))) >= g6)) ^ (i16)((i16)((u32)((u32)((i16)((u32)(s1.m0) >= (u32)(g2))) | (u32)((*q1)))))));
}

i16 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i32)(s0.arr[(u8)((i8)(g3 ? (i8)i1 : (i8)16)) & 3]) < (i32)((u16)0u));
  /* Sets bits in the s0.arr element chosen by the low two bits of g2. */
  s0.arr[(u8)((i8)(g2)) & 3] |= (i32)((i32)165292404l);
  f1((i16)8192, (i8)((u16)1u), (*q0));
  f0((i8)(g2 ? s1.m1 : (i8)s1.m0), (u32)((u32)((u32)((u16)0u) + (u32)(g2))), (*q0));
  (*q1)--;
  /* Returns -g3 with the wrap of safe_neg_si. */
  return safe_neg_si((i16)g3);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g3 starts at 127, nonzero, so l0 is 3. */
  u16 l0 = (u16)(g3 ? (u16)3u : g4);
  /* (u16)-128 is 65408; minus 127 gives 65281 = 0xFF01, whose low byte makes the first argument 1. */
  f0(safe_sub_sc((i8)(-128), g3), (*q1), (u8)((i32)2l));
  f1(safe_shr_si(g1, (u8)158u), (i8)(*q0), (u8)(a1[2]));
  f2();
  f3();
  l0 = (u16)(f0((i8)((u32)((u32)((u32)(a1[2])) << 11)), g2, (u8)((u16)(l0) != (u16)(g6))));
  f1(safe_neg_si(g1), (i8)((i32)((i32)(s0.m0) ^ (i32)((u8)s1.arr[2]))), g6);
  /* safe_mod_sc(x, 0) returns x and subtracting 0 keeps it, so ps->m1 becomes 1 when it was 0 and
     0 otherwise. */
  ps->m1 = (i8)(!(safe_sub_sc(safe_mod_sc((i8)ps->m1, (i8)0), (i8)((u16)0u))));
  l0 = (u16)(f3());
  q0 = &g6;
  /* The shift count is masked to 0..15 inside safe_shr_ui. */
  l0 = safe_shr_ui(l0, safe_mul_uc(safe_shl_uc((u8)248u, (*q0)), (u8)((i16)((i8)18) < (i16)(g1))));
  /* q1 is a1[3] or, after f0 case 2, g2, so the case depends on that earlier redirection. */
  switch ((u8)((*q1)) & 7)
  {
  case 1:
    a1[(u8)(safe_shl_ui((u16)48512u, (*q0))) & 7]--;
    /* *q0 is a u8 and can never exceed 2514899205, so g2 is multiplied by 0. */
    g2 *= (u32)((u32)((u32)((u32)2514899205ul) < (u32)((*q0))));
    break;
  case 2:
    break;
  case 6:
    if ((u32)((i32)((i32)((i32)((i8)g6 && s1.arr[0])) ^ (i32)((i16)((i8)127)))))
    {
      g1 = (i16)(safe_add_ul((u32)(g1 ? (u32)g4 : (*q1)), g2) ? safe_shr_si((i16)(!((u16)(*q0))), safe_add_uc((u8)4u, i0)) : (i16)((i16)((i16)((u8)(safe_sub_uc((u8)0u, (*q0)))) >> 13)));
      /* 2147483647 + 2147483647 wraps to -2, which is nonzero, so this test reduces to whether l0
         is nonzero. */
      if ((i32)(safe_add_sl((i32)2147483647l, (i32)2147483647l) ? (i32)(l0) : a0[5]))
      {
        /* The u8 0 is false, so this is g5 &= s0.m0 shifted by 0. */
        g5 &= (i32)(safe_shl_sl((i32)((u8)0u ? (*q2) : s0.m0), (u8)0u));
      }
    }
    else
    {
      *ps = s1;
      q0 = &g6;
    }
    g4 = (u16)((i8)((u32)((u32)1584845708ul ? a1[1] : a1[6]) || (i8)((i16)((i16)((u8)(i0)) >> 1))) ? (u16)((u32)(~(u32)((u32)((i16)((i16)(g1) & (i16)((i8)127)))))) : g0);
    break;
  default:
    /* i0 is 0, so the divisor is 1 and g4 becomes 0. */
    g4 %= (u16)((u8)(i0) % 63 + 1);
    s1.m1++;
    break;
  }
  /* Values enter as u32, so negative fields such as g1 add large numbers; the fixed order
     determines the result. */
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
/* Prints checksum through unsigned long to match %lu. */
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

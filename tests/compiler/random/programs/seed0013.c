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
/* Without HOST, i16 and u16 are int and unsigned int, so they are 16 bits only on the 16-bit
   target that the header assumes. */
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
  i8 m1;
  u8 m2;
  u16 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
/* A zero divisor returns a; otherwise the quotient truncates toward zero. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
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
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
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
/* Returns a for a zero divisor and for the minimum i16 divided by -1, whose quotient 32768 does
   not fit in 16 bits. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
/* Negative a goes through ~a, so the right shift is applied only to a non-negative value, e.g. -1
   >> 3: ~(-1) = 0, 0 >> 3 = 0, ~0 = -1. */
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
/* 0 - a in u16 wraps, e.g. a = 1 gives 65535 before the cast to i16. */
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
u16 safe_neg_ui(u16 a)
{
  return (u16)((u16)0 - (u16)a);
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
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
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

/* g1 through g6 and a1 are only read in this file, so their initial values hold throughout; g0 is
   assigned only in run. */
u16 g0 = (u16)3u;
u8 g1 = (u8)204u;
i32 g2 = (i32)536870912l;
i32 g3 = (i32)1292583810l;
i8 g4 = (i8)16;
u32 g5 = (u32)0ul;
u32 g6 = (u32)0ul;
i8 a0[8] = {(i8)(-75), (i8)(-128), (i8)(-128), (i8)(-2), (i8)20, (i8)(-69), (i8)16, (i8)32};
u32 a1[8] = {(u32)16ul, (u32)4ul, (u32)4294967295ul, (u32)4294967295ul, (u32)0ul, (u32)3824995023ul, (u32)3390975635ul, (u32)3144104937ul};
struct S s0 = {(u16)3595u, (i8)127, (u8)132u, {(u16)2u, (u16)65535u, (u16)16384u, (u16)57281u}};
struct S s1 = {(u16)2u, (i8)32, (u8)4u, {(u16)47750u, (u16)8u, (u16)2u, (u16)1u}};
/* ps points at s1, so writes through ps-> land in s1; q0 starts at s0.m2 and run later points it
   at s1.m2; q2 always aliases g5. */
struct S *ps = &s1;
u8 *q0 = &s0.m2;
u32 *q2 = &g5;
u32 checksum;

i8 f0(i8 p0, u8 p1, i8 p2);
i32 f1(u32 p0, i32 p1);
i32 f2(i16 p0, u16 p1);
u32 f3(u32 p0, i16 p1);
i8 f4(i16 p0);
i16 f5(u32 p0, u8 p1, i16 p2);
void run(void);

/* f0 increments ps->m2 (that is, s1.m2) and sets s1.m0, then returns the 0/1 result of the final
   &&. */
i8 f0(i8 p0, u8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* s0.m1 stays 127, so 1 / 127 gives l0 = 0. */
  i8 l0 = safe_div_sc((i8)1, s0.m1);
  u16 *lp = &g0;
  /* a1[3] is 4294967295, which no u16 s0.m0 can equal, so the xor and this sum are nonzero and
     s1.m2 is incremented on every call. */
  if (safe_add_ul((u32)i0, (u32)((u32)((u32)(s0.m0) ^ (u32)(a1[3])))))
  {
    ps->m2++;
  }
  /* !199 is 0, so the second operand, (127 || *q2) = 1, is used and shifted by l0 = 0, which sets
     s1.m0 to 1. */
  s1.m0 = safe_shl_ui((u16)((u32)(!((u8)199u)) ? (u16)44689u : (u16)((i8)127 || (*q2))), (u8)l0);
  /* The two constants differ, so their wrapped difference is nonzero and the safe_div_si branch is
     taken; both indexes are masked to the sizes of their arrays. */
  return (i8)((i16)(safe_sub_ul((u32)2274670377ul, (u32)2853839025ul) ? safe_div_si((i16)p2, (i16)ps->arr[(u8)(safe_mul_ul((u32)1ul, (u32)g3)) & 3]) : (i16)g5) && (u8)(a1[(u8)(safe_mul_ui(g0, (u16)46309u)) & 7]));
}

/* f1 assigns only its parameters and locals, so calls to it change no globals and only its return
   value matters. */
i32 f1(u32 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_sub_ul((u32)(*q0), (u32)262144ul);
  p0 = (u32)4294967295ul;
  /* (u16)64817 is nonzero, so the || yields 1 and the selector is 1, which matches none of the
     case labels. */
  switch ((u8)((i16)((i32)((u16)((u16)((u16)((u16)64817u)) >> 0)) || (i8)(-128))) & 7)
  {
  case 0:
    break;
  case 5:
    if (g2)
    {
      p0 = (u32)(s0.m1 && (u16)((u16)((i8)(s0.m2 ? (i8)(-66) : (i8)g4)) > (u16)((u16)(!(s1.m1)))));
      p1 ^= (i32)((i32)((i16)((i16)((u8)(s0.m2)) << 7)));
    }
    else
    {
      if ((i32)((u16)((u16)((u16)((u16)((i32)(g4) != (i32)((i32)1l)))) << 3)))
        return g3;
      p0 -= (u32)(safe_shr_ul((u32)(a0[2]), (u8)(ps->arr[0])));
      i0 = 2;
      while (i0 != 0)
      {
        p1 ^= (i32)((i32)((i16)(~(i16)((i16)((u32)i1)))));
        l0 = l0;
        l0 *= (u32)((u32)(p1 ? (u32)((u32)((u32)g5) >= (u32)((u8)ps->m2)) : safe_add_ul((u32)2ul, g5)));
        i0--;
      }
    }
    p1 ^= (i32)(g3);
    break;
  case 6:
    break;
  }
  i0 = 2;
  while (i0 != 0)
  {
    l0 += (u32)((u32)ps->m1);
    i0--;
  }
  p0 |= (u32)((u32)((u32)((u32)2573668751ul != (u32)4194304ul) ? (u32)((i16)g2 || ps->m1) : g6));
  /* g1 is 204, so the index is 204 >> 7 = 1; while s1.m0 is nonzero the result is -(i32)a1[1],
     which is -4. */
  return safe_neg_sl((i32)((u32)s1.m0 ? (i32)a1[(u8)((i8)((i16)((i16)((u8)(g1)) >> 7))) & 7] : g2));
}

/* f2 changes no globals: it writes its parameters, l0, l1 and la, calls only f1, and returns a
   negated shift, which is 0 or 1. */
i32 f2(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_mul_uc((u8)255u, ps->m2);
  i16 l1 = safe_shr_si(p0, s0.m2);
  i16 la[4] = {(i16)8192, (i16)32767, (i16)(-32767 - 1), (i16)(-32767 - 1)};
  /* The left operand of || is a nonzero constant, so l1 becomes 1 and the f1 call on the right is
     never evaluated. */
  l1 = (i16)((u32)1944588974ul || (i32)((i8)(f1((u32)((u16)((u16)((u16)((u16)0u)) >> 5)), (i32)((i32)(la[(u8)((u16)((u32)((u32)((u32)(g5)) << 17))) & 3]) == (i32)((i32)l1))))));
  if ((u16)s0.m0)
  {
    l1 ^= (i16)(safe_div_si((i16)((i16)(p0) > (i16)((i8)(-128))), (i16)((i8)s1.m0)));
    if ((u8)((u32)((u32)((i16)((i32)(-2147483647l - 1l) != g3)) | (u32)(g6))))
    {
      /* The selector is the result of a ||, so only case 0 or case 1 can match. */
      switch ((u8)((i16)((u16)((i16)32767 && g2) || safe_mod_si(la[(u8)((u8)((i32)((i8)127) < (i32)((i32)s1.m1))) & 3], (i16)(-32767 - 1)))) & 7)
      {
      case 0:
        p0 &= (i16)((i16)((u32)((u32)((u16)((u16)((u16)(s1.m0)) << 6))) > (u32)((i16)((i32)((i32)(-1769887246l)) > (i32)(p0)))));
        p0 = (i16)((u16)((u16)((u16)((u16)(*q2))) >> 4));
        break;
      case 1:
        break;
      case 3:
        break;
      case 5:
        break;
      case 6:
        break;
      case 7:
        la[3] ^= (i16)((i16)((u32)((u32)(safe_sub_sc(s0.m1, s1.m1)) ^ (u32)(safe_mod_ul(g6, (u32)p0)))));
        break;
      }
      l0 ^= (u8)(s1.m2);
    }
    p0 = (i16)(f1((u32)g1, (i32)(g6)));
  }
  else
  {
    la[1] = (i16)g1;
  }
  /* g1 is a u8 and cannot equal 2048, so the inner divisor is 0 and safe_div_si returns its first
     argument, 128 || l1 = 1; p0 is then divided by 1. */
  p0 = safe_div_si(p0, safe_div_si((i16)((u32)128ul || l1), (i16)((u16)((u16)2048u) == (u16)(g1))));
  p1 = (u16)(f1(safe_neg_ul((u32)774962511ul), (i32)(!((i16)la[3]))));
  /* 7160 is nonzero, so the f1 call is skipped and p0 becomes (4294967295 - g5) << 11 converted to
     i16. */
  p0 = (i16)((u32)((u32)((u32)((u32)((i16)7160 ? safe_sub_ul((u32)4294967295ul, (*q2)) : (u32)(f1((u32)((i16)(-32767 - 1) ? (*q2) : (u32)ps->m1), (i32)(p0 ? g3 : (i32)(-2147483647l - 1l))))))) << 11));
  return (i32)(!(safe_shr_sl((i32)((i32)((i32)0l) == (i32)(s0.m2)), safe_neg_uc(s0.m2))));
}

/* f3 changes no globals, since f2 and f1 change none either; it returns g5, or a value chosen by
   s1.arr[0]. */
u32 f3(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(f2((i16)((i16)(-1)), safe_mod_ui(ps->m0, s0.arr[2])));
  i16 la[4] = {(i16)20080, (i16)(-32767 - 1), (i16)16, (i16)20717};
  /* (u16)4u is nonzero, so the inner choice is always safe_sub_sl(ps->m0, g3) and the f1
     alternative is not called. */
  l0 = (i32)((i32)((u32)((u32)((u8)((i16)(g1) == (i16)(la[0]))) + (u32)((u32)(p1)))) ? (i32)((u16)4u ? safe_sub_sl((i32)ps->m0, g3) : (i32)(f1(safe_add_ul(g5, g6), l0))) : (i32)((u32)((u32)((u32)(!((i32)234785546l))) * (u32)((i8)(f2(safe_mod_si(p1, p1), safe_sub_ui(s1.arr[(u8)((u16)(f1((u32)(s0.m1 && g2), (i32)((i16)4096)))) & 3], (u16)4u)))))));
  /* The divisor lies in 1..63, so l0 is never divided by zero. */
  l0 /= (i32)((u8)(safe_add_uc((u8)(s0.m2 ? s1.m2 : (u8)255u), (u8)((u32)((u32)((i32)2147483647l) ^ (u32)((*q2)))))) % 63 + 1);
  /* Both la indexes are masked with 3 to stay within la, and safe_shl_ul masks the shift count *q0
     with 31. */
  la[(u8)((u8)(s0.m2)) & 3] = safe_mul_si((i16)(safe_shl_ul((u32)3681266226ul, (*q0))), safe_sub_si((i16)((u32)((*q2)) <= (u32)(ps->arr[1])), la[(u8)((i8)(g0 ? (i8)(-128) : a0[5])) & 3]));
  /* 255 & 31 is 31, and g6 is 0, so f1's first argument is 0; the result is g5 when the low byte
     of f1's result is nonzero. */
  return (u32)((u8)(f1(safe_shl_ul(g6, (u8)255u), (i32)((i16)(-10168) || (i32)2147483647l))) ? g5 : (u32)(s1.arr[0] ? (u32)((i16)32) : (u32)((u16)(-(u16)((u16)65535u)))));
}

/* f4 updates only its parameter and l0 and returns the low byte of a negated u32 sum. */
i8 f4(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)((i16)(p0) | (i16)((i8)s1.m2)));
  p0 &= (i16)((i16)((u16)g4 && p0));
  p0 |= (i16)((i16)(-27007));
  p0 ^= (i16)((i16)1024);
  /* 4096 - 4294967295 wraps to 4097, and the shift count 104 & 31 is 8. */
  return (i8)((u32)(-(u32)(safe_add_ul(safe_div_ul((*q2), a1[1]), (u32)(f1(safe_sub_ul((u32)4096ul, (u32)4294967295ul), safe_shr_sl(g2, (u8)104u)))))));
}

/* The switch selector in f5 is fixed by constants and unchanging globals, as traced below, so case
   0 runs. */
i16 f5(u32 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* Converting 2147483647 to u8 keeps the value modulo 256, which is 255; l2 is 1 because g4 is
     16. */
  u8 l0 = (u8)((i32)2147483647l);
  u16 l1 = (u16)((u16)((u16)((u16)(ps->m0)) >> 15));
  u8 l2 = (u8)((u8)115u && (u16)g4);
  /* safe_neg_uc(255) is 1 and (l2 || l0) is 1, so the value is 1 >> 1 = 0, which selects case 0. */
  switch ((u8)(safe_shr_sl((i32)(l2 || l0), safe_neg_uc(l0))) & 7)
  {
  case 0:
    /* 255 | i0 is 255, so 255 - 255 = 0 and this return is skipped. */
    if (safe_sub_uc(l0, (u8)((i16)((i16)((u8)255u) | (i16)(i0)))))
      return safe_sub_si((i16)(s0.arr[(u8)(safe_shr_ui(ps->arr[3], (u8)200u)) & 3]), p2);
    /* g2 stays 536870912, so case 0 returns here. */
    if (g2)
      return (i16)((u16)((u8)((u32)((u32)((u8)1u) * (u32)((*q2)))) && (u8)((i16)(-(i16)((*q0))))) ? safe_div_si((i16)((u16)((u16)((*q0)) * (u16)(l1))), (i16)((u16)0u || p2)) : safe_shr_si(safe_add_si(p2, p2), (u8)ps->m1));
    break;
  case 1:
    break;
  case 3:
    i0 = 3;
    do
    {
      l2 ^= (u8)(safe_shr_uc((u8)((u32)((*q2)) >= (u32)((u8)95u)), (u8)((u8)255u | g1)));
      p2 = (i16)((u16)(~(u16)(ps->arr[(u8)((i16)1024) & 3])));
      i0--;
    } while (i0 != 0);
    p0 ^= (u32)(safe_shl_ul(safe_mul_ul((u32)64ul, g6), (u8)ps->m2));
    break;
  default:
    if (safe_neg_ui((u16)((u32)((u32)((u32)(p0)) >> 1))))
    {
      p1 = (u8)(f1(safe_mul_ul((u32)1ul, g5), (i32)((i8)64 || (i8)2)));
      l0--;
      if ((u16)((i16)(f1((u32)(f3((u32)(g3 ? a1[(u8)((i16)(f3((u32)((u32)((u32)((u32)529978421ul) + (u32)((i16)ps->m2))), p2))) & 7] : a1[(u8)((u8)(p2 ? (u8)40u : (u8)s1.m2)) & 7]), (i16)((i32)((i32)((i32)l0) | (i32)((i8)l1))))), (i32)((i16)(~(i16)((i8)(-128)))))) ? safe_neg_ui((u16)98u) : (u16)(g3 ? ps->arr[0] : (u16)g3)))
        return (i16)(g1 == (u8)((u16)((u16)((u16)((u16)(l0 && g5))) >> 8)));
    }
    break;
  }
  p2 = (i16)(f2((i16)((i32)(~(i32)(g2))), (u16)((i16)(s0.m2) != (i16)(p2))));
  return (i16)((u8)163u && (i32)((u32)((u32)((u8)s1.m0) ^ (u32)(p0))));
}

/* run calls f0 through f5, of which only f0 changes globals (s1.m2 and s1.m0); it then writes
   a0[4], s1.m2, s1.m0 and g0 before folding every global into checksum. */
void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)((u32)((u32)(a1[(u8)(safe_mul_si((i16)g5, (i16)s1.m0)) & 7])) >> 7));
  u8 l1 = (u8)((i16)32767 && (u32)s0.m0);
  /* i0 and i1 are 0, so both shift counts here are 0. */
  f0((i8)((i16)l1 || s1.m0), safe_shl_uc((u8)59u, i0), safe_shl_sc(s0.m1, (u8)i1));
  f1((u32)((u32)((u32)((u16)48013u) - (u32)(a1[(u8)((i16)((i16)((i16)(i0) - (i16)((i8)(*q2))))) & 7]))), (i32)(g3 ? g3 : (i32)s1.m2));
  f2((i16)32767, safe_add_ui(s0.arr[(u8)((u32)((u32)((u32)((u32)((*q2))) << 18))) & 3], (u16)g4));
  f3(safe_mul_ul((u32)524288ul, g5), (i16)((u32)((u32)(a1[(u8)((i32)ps->m0) & 7]) * (u32)((i32)ps->m2))));
  f4((i16)8);
  f5(safe_shr_ul(g5, g1), (u8)(!(i1)), (i16)((u32)((u32)((u32)((u32)4294967295ul)) << 19)));
  l0 = (i8)(f4(safe_mul_si((i16)g0, (i16)(-32767 - 1))));
  a0[4] = (i8)(safe_shr_si((i16)((u32)2701153948ul * (u32)4ul), (u8)(s0.m0 ? (u8)93u : ps->m2)) ? (i8)((i16)((i16)((u8)((u8)((i16)(~(i16)((i16)(-23401)))))) >> 10)) : (i8)(safe_shr_si((i16)(*q0), (u8)g3) ? safe_mod_sc(a0[(u8)((u16)s0.m2) & 7], s1.m1) : g4));
  /* This overwrites the value that f0's increment left in s1.m2. */
  s1.m2 = (u8)42u;
  /* ps points at s1, so this sets s1.m0: i0 is 0, so g3 is tested and !g3 is 0, and 62329 >> 6 =
     973 is added, giving 973. */
  ps->m0 = safe_add_ui((u16)(!((i32)((i16)i0 ? (i32)i0 : g3))), (u16)((u16)((u16)((u16)((u16)((i16)32767 ? (u16)62329u : (u16)4u))) >> 6)));
  /* The inner shift count 18 & 15 is 2; g6 is 0, so the product, and with it g0, is 0. */
  g0 = safe_mul_ui((u16)((u32)((u32)((u32)(g6)) << 0)), (u16)((u16)((u16)((u16)(safe_shl_ui(ps->m0, (u8)18u))) << 9)));
  /* From here on, *q0 reads s1.m2, which is 42. */
  q0 = &s1.m2;
  if ((i32)(l0))
  {
    if (safe_sub_si((i16)((i16)g6 || (i32)(-2l)), (i16)((u16)(-(u16)((u16)512u)))))
    {
      s1.arr[3] ^= (u16)((u16)(safe_shl_sl((i32)(-2l), i1) ? (u16)((i16)(-(i16)(s1.m1))) : (u16)s1.m0));
      l1 <<= 0;
      s0.arr[1] >>= 6;
    }
    else
    {
      l1++;
      /* *q0 is 42 and 42 >> 12 is 0, so f4 gets 0; the index into a0 is masked with 7. */
      l1 = safe_mul_uc(safe_shr_uc((u8)(f4((i16)((i16)((i16)((u8)((u8)(*q0))) >> 12)))), (u8)0u), (u8)((i16)((i16)((i16)((u8)((u8)a0[(u8)(safe_mul_sl((i32)ps->m2, (i32)(-520488755l))) & 7])) >> 14)) & (i16)(f3((u32)((u16)((u16)((u16)((u16)s0.m2)) << 2)), safe_neg_si((i16)0)))));
    }
  }
  /* checksum is reset, then folded as checksum * 31 + value over every global in a fixed order,
     with signed fields sign-extended by the u32 cast. */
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
/* Under REFERENCE the checksum is printed as unsigned long; otherwise main only calls run. */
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

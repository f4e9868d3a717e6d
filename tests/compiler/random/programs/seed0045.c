/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the names map to exact-width stdint types. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* These match the names' widths only where int is 16 bits and long is 32 bits. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Both instances are hashed field by field into checksum at the end of run. */
struct S
{
  i16 m0;
  u32 m1;
  i16 m2;
  u8 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
/* b == 0 returns a; -128 / -1 is computed in int, so only the narrowing applies. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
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
/* Guards b == 0 and -32768 / -1, whose quotient does not fit a 16-bit int. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
/* Shifts in u16 so bits can enter the sign position; the count is masked to 0..15. */
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
/* For negative a it shifts ~a and complements back, so -1 stays -1 for any count. */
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
/* Adds in u32 and converts back, so INT32_MAX + 1 wraps to INT32_MIN on two's-complement
   conversion. */
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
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

/* Starting state; run hashes all of these into checksum after its calls. */
i16 g0 = (i16)23902;
u32 g1 = (u32)4294967295ul;
u8 g2 = (u8)0u;
i32 g3 = (i32)(-486483801l);
u32 g4 = (u32)3ul;
i8 g5 = (i8)127;
i16 g6 = (i16)32767;
u8 g7 = (u8)199u;
i16 a0[8] = {(i16)(-1), (i16)32767, (i16)20081, (i16)(-32767 - 1), (i16)17338, (i16)(-32767 - 1), (i16)32767, (i16)13353};
u32 a1[8] = {(u32)2ul, (u32)4294967295ul, (u32)0ul, (u32)1305778776ul, (u32)0ul, (u32)3705789432ul, (u32)1698109402ul, (u32)1048576ul};
struct S s0 = {(i16)1, (u32)4194304ul, (i16)(-15413), {(u8)0u, (u8)2u, (u8)0u, (u8)47u}};
struct S s1 = {(i16)32767, (u32)4003314320ul, (i16)(-2), {(u8)255u, (u8)247u, (u8)145u, (u8)109u}};
/* Nothing shown reassigns these: writes through ps hit s0, q0 reads g3, q1 reads g2 and q2 reads
   s0.arr[2]. */
struct S *ps = &s0;
i32 *q0 = &g3;
u8 *q1 = &g2;
u8 *q2 = &s0.arr[2];
u32 checksum;

i32 f0(i8 p0, i32 p1, i8 p2);
u16 f1(void);
u8 f2(i16 p0, i16 p1, u32 p2);
u16 f3(u32 p0, u16 p1, i8 p2);
u8 f4(u8 p0, u16 p1);
u32 f5(i16 p0, i16 p1, u32 p2);
void run(void);

/* Writes only g6 among globals and returns a value in 0..7. */
i32 f0(i8 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(g0);
  u8 l1 = (*q1);
  /* 2 * 1920238446 = 3840476892 fits in u32, so nothing wraps. */
  u32 l2 = safe_mul_ul((u32)2ul, (u32)1920238446ul);
  l2 |= (u32)((u32)((u16)(-(u16)((u16)((u16)((u16)((u16)0u) - (u16)((i16)(-32767 - 1))))))));
  /* 1 / 131072 is 0 and its negation is 0, so g6 is XORed with 0 and kept. */
  g6 ^= (i16)((i16)((u32)(-(u32)(safe_div_ul((u32)1ul, (u32)131072ul)))));
  /* The negation of g2 is nonzero unless g2 is 0, so g2 >> (s0.arr[3] & 7) is used, else
     s0.arr[2]; >> 5 leaves 0..7. */
  return (i32)((i16)((i16)((u8)((u8)((u16)((i16)(-(i16)((*q1)))) ? safe_shr_uc((u8)g2, s0.arr[3]) : (*q2)))) >> 5));
}

/* Calls nothing and assigns only locals, so each call just computes a return value from globals. */
u16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* A zero divisor makes safe_mod_uc return 238. */
  u8 l0 = safe_mod_uc((u8)238u, (u8)0u);
  u16 l1 = (u16)((u16)((u16)((u16)((u16)g2)) >> 2));
  /* The complement of a1[5], keeping its low 16 bits. */
  l1 = (u16)((u32)(~(u32)(a1[5])));
  /* Either branch yields an i8 whose low 3 bits pick the case; for 0, 3 and 7 nothing runs. */
  switch ((u8)((i8)((i8)((u32)((i32)1586450540l) > (u32)(a1[(u8)((*q1)) & 7])) ? (i8)((i32)(-2147483647l - 1l)) : (i8)((u16)((u16)(l1) ^ (u16)(s0.m2))))) & 7)
  {
  case 1:
    break;
  case 2:
    break;
  case 4:
    break;
  case 5:
    l1 |= (u16)((u16)((u16)((u16)((i16)((i8)(*q2) ? ps->m0 : g6)) ^ (u16)((u16)((u16)((u16)((u16)0u) & (u16)(g5)))))));
    /* Returns 238 early when g3 is nonzero. */
    if ((*q0))
      return (u16)l0;
    break;
  case 6:
    /* (u8)0 >> 6 << 10 is 0, so the AND gives 0 and the next line sets l1 to 1. */
    l1 = (u16)((u32)((u32)((u32)((u16)((u16)((u16)((u16)((i16)((i16)((u8)((u8)0u)) >> 6)))) << 10))) & (u32)((i8)((i16)((i16)(safe_shr_uc(g7, s0.arr[(u8)(safe_mod_sc(g5, g5)) & 3])) - (i16)((i8)g0))))));
    l1 |= (u16)((u16)1u);
    break;
  }
  /* Overwrites whatever the switch left in l1. */
  l1 = (u16)31485u;
  /* The divisor is kept in 1..63. */
  l0 /= (u8)((u8)(safe_sub_uc(safe_mul_uc(ps->arr[2], (*q2)), (u8)(!((u32)0ul)))) % 63 + 1);
  l0 = (u8)((u32)((u32)((u32)((u32)((i16)((u16)((u16)(l1) ^ (u16)(a0[(u8)((u16)((u16)(~(u16)(l1)))) & 7])))) > (u32)(safe_mul_ul((u32)2ul, (u32)0ul)))) + (u32)(l1)));
  /* (u32)(i16)-1 is 4294967295, which equals the negation of s0.m1 only when s0.m1 is 1, so f1
     returns 0 only in that case. */
  return (u16)((u32)((i16)(-1)) != (u32)(safe_neg_ul(s0.m1)));
}

u8 f2(i16 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The u32 product of an odd g6 and 2^31 is 2^31, so with g6 = 32767 l0 starts at INT32_MIN on
     two's-complement conversion. */
  i32 l0 = safe_mul_sl((i32)g6, (i32)(-2147483647l - 1l));
  /* g5 ^ g5 is 0 and any i16 exceeds INT32_MIN, so this is 0 - 1 = 65535 in u16 and the block
     always runs. */
  if (safe_sub_ui((u16)((i16)((i16)(g5) ^ (i16)(g5))), (u16)((i32)(s1.m2) > (i32)((i32)(-2147483647l - 1l)))))
  {
    /* 16733 >> 10 is 16, so the switch uses the low 3 bits of the wrapped 2 * g3 divided by 16. */
    switch ((u8)(safe_div_sl(safe_add_sl(g3, (*q0)), (i32)((u16)((u16)((u16)((u16)16733u)) >> 10)))) & 7)
    {
    case 1:
      p0 ^= (i16)((i16)(!(safe_mul_sl((i32)1l, (*q0)))));
      break;
    case 3:
      /* Case 2 is chosen whenever g3 is nonzero; otherwise g5 & 7 picks. */
      switch ((u8)((i32)((i8)(g3 ? (i8)2 : (i8)g5))) & 7)
      {
      case 2:
        break;
      case 3:
        p0 ^= (i16)(safe_mul_si((i16)(s1.m0 ? s0.m0 : s0.m0), safe_sub_si(g6, (i16)3355)));
        l0 &= (i32)((i32)(f1()));
        break;
      }
      break;
    case 6:
      l0 /= (i32)((u8)(safe_add_uc((u8)((u32)(l0) == (u32)((u32)l0)), (u8)(g4 ? (*q2) : (u8)69u))) % 63 + 1);
      /* p2 is by value; shifting by 31 keeps only its lowest bit, now at the top. */
      p2 <<= 31;
      break;
    }
    for (i0 = 0; i0 < 4; i0++)
    {
      p1 = (i16)(f1());
      /* (g3 && 0) is 0 and ~0 is -1, so each pass flips every bit of p0; four passes restore it. */
      p0 ^= (i16)((i16)((i16)(~(i16)((u8)(g3 && (u16)0u)))));
    }
    if (safe_add_si((i16)((i16)(-(i16)(g5))), (i16)((i32)((u8)2u) == (i32)((*q0)))))
    {
      p1 = (i16)(f1());
    }
    else
    {
      p2 = (u32)((i8)(g1 && (u16)36979u));
      p0 = s1.m0;
    }
  }
  f1();
  /* f1 returns 0 only when s0.m1 is 1, so the else loop runs only then. */
  if ((i16)(f1()))
  {
    /* safe_mod_ui(x, 0) returns x, and >> 0 keeps it. */
    p1 = (i16)((u16)((u16)((u16)(safe_mod_ui((u16)(g2 ? (u16)0u : (u16)g5), (u16)0u))) >> 0));
    if (safe_add_sl((i32)((u16)((u16)((u8)i1) | (u16)((u16)1u))), (i32)(!(g3))))
    {
      /* safe_div_sc(g5, 0) returns g5 instead of dividing by zero. */
      p0 |= (i16)((i16)((u16)((u16)((u32)((u16)(*q0)) > (u32)((u32)4294967295ul))) > (u16)(safe_div_sc(g5, (i8)0))));
    }
    p1 = (i16)(f1());
  }
  else
  {
    /* Three calls to f1, keeping only the last result. */
    i0 = 3;
    while (i0 != 0)
    {
      p1 = (i16)(f1());
      i0--;
    }
    p2++;
    l0 = (i32)(f1());
  }
  /* Returns 1 only when *q0 plus the 0-or-1 comparison is 0. */
  return (u8)(!(safe_add_sl((*q0), (i32)((i32)((i8)g6) > (i32)((*q0))))));
}

u16 f3(u32 p0, u16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = g0;
  i16 l1 = (i16)((u32)((u32)(ps->m1) & (u32)((i32)(*q0))));
  /* 2094491785 && p1 is 0 or 1: 1 enters case 1 and 0 goes to default. */
  switch ((u8)((u8)((u32)((u32)2094491785ul) && p1)) & 7)
  {
  case 1:
    if ((i32)((i8)(!(g5))))
    {
      f1();
      p0 &= (u32)((u32)((i16)((i16)((u8)((u8)((u16)((u16)((u8)s0.m0) ^ (u16)(p1))))) >> 14)));
      p0 = (u32)(f2(safe_shr_si(ps->m0, s1.arr[3]), (i16)(f1()), s0.m1));
    }
    /* The u32 product of s1.m1's low byte and f1() - g3 wraps modulo 2^32. */
    p0 = safe_mul_ul((u32)((u8)(s1.m1)), safe_sub_ul((u32)(f1()), (u32)(g3)));
    break;
  case 4:
    l0 = (i16)2;
    l0 = safe_sub_si((i16)((i16)(-(i16)((u8)(f2(s0.m0, (i16)(!((i16)p0)), (u32)(f1())))))), (i16)((i8)((u16)((u16)((u16)((u16)p0)) >> 3)) ? (i16)(-32767 - 1) : ps->m0));
  /* Case 4 falls through into the default loop, as does case 5. */
  case 5:
  default:
    /* Two passes, each calling f2. */
    i0 = 2;
    do
    {
      l1 |= (i16)((i16)32767);
      f2(safe_mod_si(ps->m2, (i16)(-32767 - 1)), (i16)(-32767 - 1), (u32)((i16)((i16)((u8)(g7)) << 2)));
      /* (u8)(-3) is 253, nonzero, so p2 is XORed with safe_sub_sc(g5, g5) = 0. */
      p2 ^= (i8)((i8)((u8)((i16)(-(i16)((u8)3u))) ? safe_sub_sc(g5, g5) : (i8)(ps->m1 ? (i8)a1[5] : (i8)s0.m1)));
      i0--;
    } while (i0 != 0);
    l0 = (i16)(f1());
    break;
  }
  /* The modulus is (16 && s1.m1) << 1, i.e. 0 or 2, since (-128 || g5) is 1; a zero modulus
     returns the dividend. */
  p1 = safe_mod_ui((u16)((u32)((u32)((u8)(f1())) + (u32)((u32)((u16)((u16)(p1) + (u16)(p1)))))), safe_shl_ui((u16)((i16)16 && s1.m1), (u8)((i8)(-128) || (i16)g5)));
  l0 = s0.m2;
  /* With g5 = 127 the comparison is 1 and case 1 breaks at once; a negative g5 converts to at
     least 4294967168, gives 0 and reaches default. */
  switch ((u8)((i16)((u32)(g5) <= (u32)((u32)2580053309ul))) & 7)
  {
  case 1:
    break;
  /* Case 2 falls into case 4's loop, and case 5 falls into default. */
  case 2:
    f2((i16)s0.m2, safe_mod_si(ps->m2, l0), safe_shr_ul(g4, (u8)4u));
    p1 = p1;
  case 4:
    i0 = 3;
    do
    {
      l0 = (i16)((u32)p1);
      l0 = (i16)(f1());
      i0--;
    } while (i0 != 0);
    p1--;
    break;
  case 5:
    p1 = (u16)((i16)30265);
    p2 = (i8)(f2(safe_shl_si((i16)10481, i1), (i16)((i16)((i16)(p2) ^ (i16)(a0[(u8)((i16)(s0.m1)) & 7]))), ps->m1));
  default:
    p1 = safe_add_ui(p1, (u16)(f2(ps->m0, (i16)((u16)l0), (u32)((i32)((i32)(g3) & (i32)(g5))))));
    break;
  }
  /* Up to three passes, stopping at the first nonzero sum; p0 is by value, so the loop has no
     effect outside f3. */
  i0 = 3;
  do
  {
    p0++;
    if (safe_add_sl((i32)((u32)((u32)(p2) ^ (u32)((u32)4294967295ul))), (i32)g1))
      break;
    i0--;
  } while (i0 != 0);
  /* Returns the same constant on every path. */
  return (u16)30261u;
}

u8 f4(u8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The low 2 bits of the wrapped sum index ps->arr. */
  u8 l0 = ps->arr[(u8)(safe_add_sl((i32)s1.m1, (*q0))) & 3];
  /* With g3 = 0, safe_mod_sl returns 2. */
  i32 l1 = safe_mod_sl((i32)2l, (*q0));
  i8 la[4] = {(i8)8, (i8)(-1), (i8)(-76), (i8)(-122)};
  l0 &= (u8)((u8)(safe_sub_sc(g5, (i8)l0)));
  l1 = (*q0);
  l1 &= (i32)((i32)((i16)((i16)(safe_mul_sc(la[(u8)(safe_neg_si((i16)s1.arr[0])) & 3], g5)) - (i16)((u8)((i32)g0 ? (u8)(*q2) : (u8)(*q2))))));
  la[(u8)((u32)((u16)((u16)((u16)24619u) & (u16)(a0[3])))) & 3] = (i8)((u8)((i16)(~(i16)((i8)(g3 && (i32)l0)))) && (u8)((i16)(-(i16)((u8)((i16)((i16)((u8)ps->m2) ^ (i16)((i16)p1)))))));
  /* Case 0 falls through into case 7. */
  switch ((u8)((*q0)) & 7)
  {
  case 0:
    l0 = (u8)(f2((i16)0, a0[7], (u32)((u32)((u32)(a1[(u8)(safe_shl_sl((i32)8388608l, g2)) & 7]) * (u32)((i32)65536l)))));
    l1 = (i32)(f2(safe_neg_si((i16)(*q0)), (i16)((u16)((u16)((u16)ps->m0) - (u16)((u16)1u))), (u32)1ul));
  case 7:
    /* The negated element is 0 or 1, so safe_div_uc returns the byte unchanged or divides it by 1. */
    p1 = (u16)((i16)((i16)((u8)(safe_div_uc(safe_neg_uc((u8)g4), (u8)(!(ps->arr[(u8)((u32)(a1[2])) & 3]))))) >> 3));
    /* A zero p1 returns 65535 unchanged. */
    p1 = safe_mod_ui((u16)65535u, p1);
    break;
  default:
    /* The comparison gives 0 or 1, so l0 is reduced modulo 1 or 2. */
    l0 %= (u8)((u8)((u8)((u32)((i16)((*q2))) == (u32)((u32)(!(g5))))) % 63 + 1);
    break;
  }
  la[0] ^= (i8)((i8)(!(l1)));
  /* i1 is never changed, so f4 always returns 0. */
  return (u8)i1;
}

u32 f5(i16 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* f4 returns 0, so l0 is 0. */
  u16 l0 = (u16)(f4((u8)((u32)3ul || g5), (u16)s1.arr[(u8)(g5) & 3]));
  i16 l1 = (i16)((u8)255u || g0);
  i16 l2 = (i16)0;
  i16 *lp = &g0;
  l2 ^= (i16)((i16)(-22906));
  /* The test constant is nonzero; with g5 = 127, 127 * 127 = 16129 has low byte 1, so !1 stores 0
     into s1.m1. */
  s1.m1 = (u32)(!((i8)((u32)4294967295ul ? safe_mul_sc(g5, g5) : (i8)127)));
  /* f4 returns 0, so index 0 is used; the right side is 0 & x = 0, so s0.m1 grows by 1 when 188 <<
     (s0.arr[0] & 7) has a nonzero low byte. */
  s0.m1 += (u32)((u32)((u32)(safe_shl_uc((u8)188u, s0.arr[(u8)((i8)(f4((u8)2u, (u16)((u8)0u)))) & 3])) != (u32)((u32)((i16)((i16)((i8)0) & (i16)((i8)(*q1)))))));
  /* Any u8 shifted right by 13 is 0, so the AND stores 0 into g0, though f1 is still called. */
  g0 = (i16)((i16)((i16)((i8)((u32)(g7 ? (u32)4294967295ul : g4) && (i16)((u16)((u16)((u16)ps->m0) | (u16)((i16)(-32767 - 1)))))) & (i16)((u8)((i16)((i16)((u8)((u8)(f1()))) >> 13)))));
  /* ~(i8)(-1) is 0, shifted it stays 0, and ~0 is -1, so f5 always returns 4294967295. */
  return (u32)((i16)(~(i16)((i16)((u16)((u16)((u16)((u16)((i16)(~(i16)((i8)(-1)))))) << 11)))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 takes the low 16 bits of g3. */
  i16 l0 = (i16)((*q0));
  f0((i8)((u16)(~(u16)((u16)ps->m2))), (i32)((u32)(-(u32)(ps->m1))), safe_div_sc(g5, (i8)(-67)));
  f1();
  f2((i16)(!(ps->m1)), (i16)((u16)a0[(u8)((u8)((i16)(~(i16)(g5)))) & 7] ? (i16)s1.m0 : (i16)(-32767 - 1)), (u32)((i16)((i16)((u8)0u) + (i16)(g5))));
  f3(safe_sub_ul(g1, (u32)1048576ul), (u16)(g5 ? (u16)g2 : (u16)s0.m2), (i8)(f1()));
  f4((u8)(g5 && (i32)2147483647l), (u16)g2);
  f5((i16)((i16)((i16)((u8)(s1.arr[(u8)((u8)((u16)((u16)((u16)s0.m2) ^ (u16)(s1.m0)))) & 3])) << 2)), safe_div_si(l0, (i16)24142), safe_mul_ul(s0.m1, (u32)160163483ul));
  /* x % 1 is 0, so this zeroes the a0 element picked by the low 3 bits of f1's result. */
  a0[(u8)((u8)(f1())) & 7] %= (i16)((u8)((u8)0u) % 63 + 1);
  l0 = (i16)(f1());
  l0 = (i16)(-32767 - 1);
  /* i0 is 0, so s1.m2 is divided by 1 and unchanged. */
  s1.m2 /= (i16)((u8)(i0) % 63 + 1);
  /* safe_div_si returns 2608 unchanged if f2 returns 0. */
  l0 = safe_div_si((i16)2608, (i16)(f2((i16)((i16)((i16)((u8)((u8)170u)) >> 4)), safe_sub_si((i16)(-32767 - 1), s0.m2), (u32)((u32)((u32)4294967295ul) <= (u32)((i16)1)))));
  /* Three passes writing s0.arr through ps. */
  i0 = 3;
  do
  {
    /* i1 is 0, so the index is s0.arr[2] & 3 read through q2; the stored value is a 0-or-1
       comparison. */
    ps->arr[(u8)((u8)(i1 ? g7 : (*q2))) & 3] = (u8)((u16)((i8)((i32)(~(i32)(g3)))) <= (u16)(safe_shl_ui(safe_shr_ui((u16)i1, (u8)44u), (u8)((u16)((u16)g3) == (u16)(g5)))));
    /* 255 & 31 = 31, and s1.m1 << 31 has its low 2 bits clear, so this always writes s0.arr[0]. */
    ps->arr[(u8)(safe_shl_ul(s1.m1, (u8)255u)) & 3] = (u8)32u;
    i0--;
  } while (i0 != 0);
  s1.m0 ^= (i16)(ps->m0);
  /* (u32)(i8)-16 is 4294967280, so every bit of s1.m1 except the low four is flipped. */
  s1.m1 ^= (u32)((u32)((i8)(-16)));
  /* Same base-31 hash modulo 2^32 over every global, array element and struct field, in a fixed
     order. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
  checksum = checksum * (u32)31 + (u32)g7;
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
/* Prints the hash as an unsigned long after one run. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Builds without REFERENCE only run the program and leave the hash in checksum. */
void main(void)
{
  run();
}
#endif

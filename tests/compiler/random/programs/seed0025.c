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
/* As in the other branch, i16 and u16 are 16 bits wide only where int is; the helpers' casts rely
   on that width. */
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Here m0 is an i16 and arr holds four u8 values; ps starts at s0 and is never retargeted. */
struct S
{
  i16 m0;
  u8 m1;
  u8 arr[4];
};

/* Subtracts as u16 and keeps the low 8 bits, so f2's safe_sub_sc(g1, g4) wraps instead of
   overflowing an i8. */
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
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
/* Floor shift for negative a; f0 calls it with i0 = 0, so there it returns its first operand
   unchanged. */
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
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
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
/* The second guard covers -32768 / -1. f3 calls it with g1 as the divisor, and for g1 = 0 it
   returns 1590 unchanged. */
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
/* Negates in u16: safe_neg_si(-1590) is 1590 and safe_neg_si(0) is 0. */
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
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
/* The count is masked to 0..15; f3 passes (u8)63050 = 74, which becomes a shift of 10. */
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
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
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
/* A zero divisor returns a; f1 divides ps->m0 by g7, which starts at 134217728. */
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}
u32 safe_mod_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a % b);
}
/* Negates in u32: safe_neg_ul(4294967295) wraps to 1. */
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

/* g0..g7, a0, a1, s0 and s1 are the shared state that f0..f5 and run update and that run hashes at
   the end. */
u32 g0 = (u32)536870912ul;
i16 g1 = (i16)1;
i8 g2 = (i8)(-2);
i8 g3 = (i8)(-128);
i8 g4 = (i8)2;
u8 g5 = (u8)2u;
u16 g6 = (u16)64u;
u32 g7 = (u32)134217728ul;
u32 a0[8] = {(u32)0ul, (u32)483836085ul, (u32)65672255ul, (u32)4294967295ul, (u32)0ul, (u32)4294967295ul, (u32)4294967295ul, (u32)65536ul};
i16 a1[8] = {(i16)(-32767 - 1), (i16)21743, (i16)32767, (i16)(-16758), (i16)10356, (i16)(-23196), (i16)32767, (i16)32767};
struct S s0 = {(i16)(-32767 - 1), (u8)0u, {(u8)11u, (u8)0u, (u8)255u, (u8)0u}};
struct S s1 = {(i16)32767, (u8)175u, {(u8)1u, (u8)8u, (u8)255u, (u8)168u}};
/* q0 is only ever assigned &g6, so *q0 and g6 are always the same object. q2 starts at s0.arr[3],
   and run's case 5 can move it into s1.arr. */
struct S *ps = &s0;
u16 *q0 = &g6;
u8 *q2 = &s0.arr[3];
u32 checksum;

i8 f0(i16 p0, i8 p1, i32 p2);
i16 f1(void);
u32 f2(u8 p0, i16 p1);
i8 f3(u32 p0, i16 p1, i16 p2);
i16 f4(void);
i16 f5(u16 p0, i16 p1, i8 p2);
void run(void);

i8 f0(i16 p0, i8 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)(-(u16)((*q0))));
  u32 l1 = (u32)((i32)i1 ? (u32)4071849313ul : (u32)1601371363ul);
  u32 la[4] = {(u32)0ul, (u32)140821197ul, (u32)0ul, (u32)742818781ul};
  /* At the only call, at the start of run, s1.arr[3] is 168 and 168 & 3 picks s0.arr[0]; the
     stored byte is the low byte of ~(g6 + g0). */
  s0.arr[(u8)((i16)s1.arr[3]) & 3] = (u8)((u32)(~(u32)((u32)((u32)((u32)((i16)(*q0)) + (u32)(g0))))));
  i0 = 2;
  /* The do-while runs for i0 = 2 and then 1; the inner for runs once per pass. */
  do
  {
    /* The constant is nonzero, so this block runs on both passes. */
    if ((i16)14591)
    {
      /* The comparison is 0 or 1, so each pass lowers g2 by at most 1. */
      g2 -= (i8)((i8)((i16)((u32)((u32)((u32)((u32)2171206702ul)) << 5)) < (i16)((u32)3ul ? (i16)g1 : (i16)32767)));
      q0 = &g6;
    }
    for (i1 = 0; i1 < 1; i1++)
    {
      /* s1.m0 takes p0, and its low byte, shifted left by i0 (2, then 1), masks the byte at *q2. */
      s1.m0 = p0;
      (*q2) &= (u8)(safe_shl_uc(safe_shl_uc((u8)s1.m0, i0), (u8)0u));
    }
    i0--;
  } while (i0 != 0);
  /* The loop leaves i0 at 0, so s1.m1 is cleared and the return's shift is by 0. */
  s1.m1 = i0;
  /* Returns 1 when g0 > 80 and 0 otherwise. */
  return safe_shr_sc((i8)(!((u16)((u32)(g0) <= (u32)((u8)80u)))), i0);
}

i16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g3 is never written, so l0 is always ~(-128) = 127. */
  i8 l0 = (i8)((i16)(~(i16)(g3)));
  u32 l1 = (u32)((u32)s0.m1);
  i8 *lp = &g2;
  /* !(...) is 0 or 1, so g6 is divided by 1 or 2. */
  g6 /= (u16)((u8)((u8)(!(safe_sub_uc((u8)l0, s0.arr[(u8)(safe_div_sc((i8)127, (i8)s0.m1)) & 3])))) % 63 + 1);
  lp = &g3;
  (*q0) = (u16)((u16)((u16)((u16)(safe_mod_ui((u16)0u, (*q0)))) << 7));
  /* The shift source is 1 because INT32_MIN is nonzero; 1 >> n is 1 only for n = 0, which happens
     when ps->arr[2] is a multiple of 8, so ps->m1 grows by 1 or 0. */
  ps->m1 += (u8)(safe_shr_uc((u8)((i32)(-2147483647l - 1l) || g0), safe_sub_uc((u8)0u, (u8)ps->arr[2])));
  lp = &g2;
  /* The store through q0 above set g6 to (0 % g6) << 7 = 0, so g6 >> 7 is 0 and the left operand
     is 255; safe_mod_uc(0, s0.m1) is 0, leaving 255 ^ (0 - ps->m0 / g7). */
  return (i16)((u32)((u32)(safe_add_uc((u8)255u, (u8)((u16)((u16)((u16)(g6)) >> 7)))) ^ (u32)((u32)((u32)((u32)(safe_mod_uc((u8)g6, s0.m1)) - (u32)(safe_div_ul((u32)ps->m0, g7)))))));
}

u32 f2(u8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 17915 is nonzero, so l0 starts as *q0, which is g6. */
  u16 l0 = (u16)((u16)17915u ? (*q0) : g6);
  u16 l1 = (u16)((i32)((u16)(*q2)) >= (i32)((i32)g1));
  /* The block runs when the chosen value, g7 for nonzero p1 and l0 otherwise, is 0. */
  if ((u16)(!((u32)(p1 ? g7 : (u32)l0))))
  {
    /* Shifting the u32 product left by 16 and casting to u16 always leaves 0. */
    l1 = (u16)((u32)((u32)((u32)(safe_mul_ul((u32)((i16)((i16)((u8)((*q2))) << 6)), (u32)((u32)((u32)ps->arr[(u8)((i16)(s0.m0)) & 3]) != (u32)(a0[5]))))) << 16));
  }
  if ((i32)((i32)((i32)((i32)((i32)(s1.arr[(u8)((u8)(g3)) & 3]) == (i32)((i32)g5))) ^ (i32)(p1))))
  {
    p1 &= (i16)((i16)((i16)((i16)((u8)4u) - (i16)(i0))));
    l0 = (u16)(safe_add_sl((i32)((u8)s0.m1 ? (i32)ps->m1 : (i32)(-1l)), (i32)4194304l) ? (*q0) : (u16)(safe_shr_uc(ps->m1, ps->m1)));
  }
  else
  {
    l0 = safe_shr_ui((u16)s0.arr[(u8)((u16)(g0 ? g6 : (*q0))) & 3], (u8)255u);
    /* The selector is a 0/1 comparison: (u16)p1 < (u16)~p1 holds when bit 15 of p1 is clear, and
       that selects case 1. */
    switch ((u8)((i16)((u16)(p1) < (u16)((u16)((i32)(~(i32)((i32)p1)))))) & 7)
    {
    case 1:
      /* The shift count is a 0/1 comparison or && result, so l0 is shifted by 0 or 1. */
      l0 = safe_shl_ui((u16)((u32)((u32)((u8)((i16)((i16)((u8)0u) ^ (i16)((i16)l0)))) & (u32)((u32)((i32)p0 ? (u32)3749140435ul : (u32)706212148ul)))), (u8)(g0 ? (u8)((u32)((u32)i1) <= (u32)((u16)28274u)) : (u8)((i16)g5 || (u32)4294967295ul)));
      break;
    case 4:
      if ((u8)((u16)((u16)(safe_div_uc(s0.arr[0], (u8)l0)) - (u16)((u16)((u32)((u32)((u32)(a0[3])) << 1))))))
      {
        p1 = p1;
        l1--;
        l1 = (u16)((i32)((i16)1) >= (i32)(safe_shr_sl(safe_add_sl((i32)(*q0), (i32)(-2147483647l - 1l)), safe_mod_uc((u8)33u, s1.arr[(u8)((u16)8192u) & 3]))));
      }
      break;
    case 5:
    case 6:
      break;
    }
    p1 = safe_sub_si((i16)((u16)(p1 ? (u16)58188u : (*q0)) ? (i16)((u32)((u32)((u8)s0.m0) * (u32)(g7))) : (i16)((i16)(-32767 - 1) && (u16)59508u)), (i16)((u16)((u16)((u16)((u16)((i32)(g4) <= (i32)((i32)ps->m1)))) >> 1)));
  }
  /* The AND is 1 & -1 = 1, so this only flips the low bit of p1. */
  p1 ^= (i16)((i16)((i16)((i16)((u8)((i8)(-1) || (u32)i0)) & (i16)((i16)((i32)(-2l) ? (i16)(-1) : (i16)s1.arr[1])))));
  /* (u8)s0.m1 >> 13 is 0, so the first arm is 33554432 and the second is g0 >> 22. f2 writes only
     locals and parameters, so its result depends on g0, g1, g4 and g5 and not on its arguments. */
  return (u32)(safe_shl_sc(safe_sub_sc((i8)g1, g4), (u8)g5) ? (u32)((u32)((u32)((i8)((i16)((i16)((u8)(s0.m1)) >> 13))) ^ (u32)((u32)((i32)33554432l)))) : (u32)((u32)((u32)((u32)(g0)) >> 22)));
}

i8 f3(u32 p0, i16 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)0ul;
  /* l1 starts at 1. */
  u32 l1 = safe_neg_ul((u32)4294967295ul);
  /* ORs 1590 / g1 into p1, or 1590 itself when g1 is 0. */
  p1 |= (i16)(safe_div_si(safe_neg_si((i16)(-1590)), (i16)((i32)g1)));
  p1 ^= (i16)((i16)(s1.m0));
  p1 &= (i16)(p2);
  /* i0 is 0 here, so safe_shl_sl gives 0, the product is 0, and control takes the else branch. */
  if ((u8)((u32)((u32)(safe_mul_ul(g0, g0)) * (u32)(safe_shl_sl((i32)i0, s1.m1)))))
  {
    if ((u8)((u16)((u16)((i8)(i0 < (*q2))) ^ (u16)(safe_div_ui((*q0), (*q0))))))
    {
      if (safe_shl_uc((u8)((u16)((u16)7052u) > (u16)(s0.arr[3])), (u8)((u32)(ps->m0) < (u32)((u32)s1.m1))))
      {
        f2((u8)((i32)((u8)192u) != (i32)((i32)g6)), (i16)((i32)ps->m0 ? (i16)26319 : (i16)3026));
      }
      else
      {
        l0 %= (u32)((u8)((u8)((i8)((u16)((u16)s1.m0) >= (u16)(s0.m0)))) % 63 + 1);
        l1 %= (u32)((u8)((u8)0u) % 63 + 1);
        p0 = safe_mul_ul((u32)((i16)((i16)((u8)(s0.m0)) & (i16)((i16)((u16)(a1[2]) < (u16)((*q0)))))), (u32)((i16)((i32)612711990l ? s1.m0 : (i16)l0)));
      }
      p0 ^= (u32)(safe_mod_ul((u32)((i16)(~(i16)(s0.m0))), (u32)((i16)a0[3] || (u16)9098u)));
      l1 = (u32)((i16)(~(i16)(safe_sub_si(safe_sub_si(s1.m0, ps->m0), safe_shr_si((i16)(-32767 - 1), i1)))));
    }
    else
    {
      p2 = safe_mod_si(safe_add_si((i16)((u16)((u16)((u16)((*q0))) >> 3)), (i16)(p0)), (i16)(safe_sub_sl((i32)i0, (i32)l0) ? ps->m0 : (i16)((i32)(-2147483647l - 1l))));
      switch ((u8)((u8)((u32)((u32)((u32)(safe_add_ul((u32)2142062211ul, (u32)4294967295ul))) << 9))) & 7)
      {
      case 3:
        if ((u8)s0.arr[(u8)((u8)(f2(safe_shr_uc(i1, (u8)213u), (i16)((i16)(~(i16)((i16)p2)))))) & 3])
          return (i8)((i32)((i32)((i32)s0.arr[(u8)((i8)((i32)p2 ? g2 : g2)) & 3]) ^ (i32)((i8)((u16)((u16)((u16)((u16)((u32)(a0[(u8)((i32)(!(s0.m1))) & 7]) >= (u32)(a1[3])))) << 14)))));
        l0--;
        break;
      }
      p2 = (i16)(f2((u8)(g2), (i16)((u16)((u16)((u16)(g6)) << 1))));
    }
    p1 &= (i16)((i16)(-32767 - 1));
  }
  else
  {
    for (i0 = 0; i0 < 4; i0++)
    {
      /* a0[4] starts at 0 and nothing in this program writes it, so the && is 0 and p2 is divided
         by 1. */
      p2 /= (i16)((u8)((u8)(a0[4] && (i32)((u32)(~(u32)(g7))))) % 63 + 1);
      /* (u8)63050 is 74, so the shift is 74 & 15 = 10; the low byte of any value shifted left by
         10 is 0, so the selector is always 0 and case 0 runs on all 4 passes. */
      switch ((u8)(safe_shl_ui((u16)(l1 ? (u16)s1.arr[(u8)((i8)((u32)((u32)((u32)0ul) * (u32)(p2)))) & 3] : g6), (u8)((u16)63050u))) & 7)
      {
      case 0:
        /* 32600 + -2 is nonzero, so p1 is XORed with f2(0, 0). */
        p1 ^= (i16)((i16)(safe_add_si((i16)32600, (i16)(-2)) ? (i16)(f2(safe_mul_uc((u8)3u, (u8)0u), (i16)((i16)((i16)((u8)((u8)0u)) >> 6)))) : (i16)(-32767 - 1)));
        p0 = (u32)((u32)((u32)((u32)((u16)((u16)((u16)((u32)((u32)((u32)((u32)s1.m0)) << 31))) ^ (u16)(safe_mod_ui((u16)1u, (*q0)))))) | (u32)((u8)(safe_neg_si((i16)563) ^ (i16)((u16)((u16)(g3) & (u16)((u16)65535u)))))));
        break;
      case 1:
        break;
      case 3:
        l0++;
        break;
      case 6:
        p1 = (i16)(f2((u8)((i16)(-(i16)(g4))), (i16)((u32)((u32)((i32)(-1l)) | (u32)(l0)))));
        l1 = (u32)4294967295ul;
        break;
      default:
        l1 ^= (u32)((u32)l1);
        break;
      }
    }
  }
  /* The divisor stays in 1..63. */
  p2 %= (i16)((u8)((u8)((u16)((u16)(safe_add_ui(g6, (*q0))) * (u16)(g4)))) % 63 + 1);
  l0--;
  /* The sum is multiplied by (u16)0, so f3 returns 0 from here. */
  return (i8)((u16)((u16)((u16)((u32)((u32)((u32)((i8)32 && g5)) + (u32)((u32)((u16)(~(u16)((*q0)))))))) * (u16)((u16)0u)));
}

i16 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g4 is an i8, and no i8 converted to u32 equals 1715717103, so l0 is 0 and the s1.arr index
     below comes from g7. */
  i8 l0 = (i8)((u32)((u32)1715717103ul) == (u32)(g4));
  u32 l1 = (u32)((u16)0u);
  static u16 st = (u16)23523u;
  s0.m0 = safe_shr_si(safe_div_si((i16)((i32)(~(i32)((i32)(-2147483647l - 1l)))), ps->m0), (u8)s1.arr[(u8)((i32)(l0 ? (i32)g6 : (i32)g7)) & 3]);
  /* 4294967295 >> 18 is 16383, which is nonzero, so this branch is always entered. */
  if ((i32)((u32)((u32)((u32)((u32)4294967295ul)) >> 18)))
  {
    /* (i8)-(i16)1 is -1, and OR with -1 gives -1, so the byte is 255 and the return always
       happens. l1 is still 0, so safe_mod_uc(0 >> 27, ...) is 0 and f4 returns 0 having written
       only s0.m0. */
    if ((u8)((i16)((i16)((u8)((u16)(~(u16)((u16)61963u)))) | (i16)((i8)((i16)(-(i16)((u8)1u)))))))
      return (i16)(safe_mod_uc((u8)((u32)((u32)((u32)(l1)) >> 27)), (u8)((u32)((u32)((u32)((u32)s0.arr[1])) << 11))) & (u8)((u32)((u16)((u16)(g1) | (u16)((u16)14222u))) && (u16)((u16)((u16)((*q0)) - (u16)(g2)))));
  }
  else
  {
    s0.m1 = (u8)((u16)(safe_mul_ui((u16)((i32)((i32)g2) < (i32)(g3)), safe_sub_ui(st, (u16)g0))) > (u16)((u8)((i16)(~(i16)(safe_shl_uc(g5, (u8)255u))))));
  }
  if (safe_shl_si((i16)5826, (u8)((i32)(~(i32)((i32)38382452l)))))
  {
    a0[1]++;
  }
  ps->m0 |= (i16)((i16)(f3((u32)((*q2)), safe_mul_si(g1, a1[(u8)(safe_add_sl((i32)s1.m0, (i32)ps->arr[1])) & 7]), (i16)(-32767 - 1))));
  l1 = (u32)((i32)((i32)((i32)((u32)((u32)(safe_mul_ul(a0[0], (u32)2444023716ul)) ^ (u32)((i16)((u32)((u32)((u32)(l1)) << 19)))))) ^ (i32)((u8)(safe_add_si(ps->m0, ps->m0) ? ps->arr[(u8)((u32)((i32)16l | (i32)l1)) & 3] : (u8)((u32)(st) <= (u32)((u32)1ul))))));
  return (i16)(g3);
}

i16 f5(u16 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)s0.m0;
  /* (u8)67108864 is 0, so a1[0] is read; the a0 index is the low three bits of g6. */
  i16 l1 = (i16)((u32)((u32)(a1[(u8)((i32)67108864l) & 7]) ^ (u32)(a0[(u8)((*q0)) & 7])));
  i32 l2 = (i32)s0.m0;
  static i8 st = (i8)(-15);
  /* l0 is reduced modulo f2's result kept in 1..63; f2 writes no globals. */
  l0 %= (u8)((u8)((u8)(f2((u8)((u16)0u), (i16)((i16)s1.arr[(u8)((u16)((i8)127 && (i8)80)) & 3] && p0)))) % 63 + 1);
  /* f1 is called for its writes to g6 and ps->m1. */
  p2 = (i8)(f1());
  /* st stays -15, and -128 / -15 truncates to 8; 8 << 6 means f5 always returns 512. */
  return (i16)((i16)((i16)((u8)((u8)(safe_div_sc((i8)(-128), st)))) << 6));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i32)(*q2) | (i32)s1.m1);
  i32 l1 = (i32)(-2147483647l - 1l);
  /* g4 is 2 and is never written, so l2 is -87. */
  i8 l2 = (i8)(g4 ? (i8)(-87) : (i8)4);
  static u16 st = (u16)59026u;
  /* The ps->arr index is the low two bits of a0[3] * a1[2]; the 0/1 comparison becomes p2. */
  f0((i16)8192, (i8)(-128), (i32)((i16)((u8)ps->arr[(u8)(safe_mul_si((i16)a0[3], a1[2])) & 3]) < (i16)(l2)));
  f1();
  /* a0[0] is 0 and never written, so INT32_MIN >= 0 is false and the first argument is 0. */
  f2((u8)((i32)(l1) >= (i32)((u16)a0[0])), safe_add_si((i16)32767, s1.m0));
  f3((u32)(!(s0.arr[(u8)((i16)(s0.m0 ? (i16)(*q0) : s0.m0)) & 3])), safe_shr_si(g1, g5), (i16)((i16)32767));
  f4();
  f5(safe_div_ui((*q0), st), (i16)g3, g3);
  q0 = &g6;
  /* Two passes, with i0 = 2 and then 1; each divisor is kept in 1..63. */
  i0 = 2;
  while (i0 != 0)
  {
    s0.m0 /= (i16)((u8)((u8)((u16)((u16)((u16)(safe_mul_ui((u16)29239u, (u16)i0))) >> 9))) % 63 + 1);
    i0--;
  }
  /* q2 still points at s0.arr[3] here; only case 5 below moves it. */
  if ((u32)(*q2))
  {
    s0.m0 = (i16)((i32)((i32)((i32)(f3((u32)((u32)(~(u32)(a0[3]))), (i16)((i16)((i8)127) == (i16)((u8)55u)), (i16)((u32)1456491276ul && (u16)8192u)))) & (i32)(safe_mul_uc((*q2), (u8)((i16)(~(i16)(ps->m0)))))));
  }
  else
  {
    (*q2) = safe_mul_uc((u8)(*q2), (u8)(safe_add_si(ps->m0, a1[2])));
  }
  s0.m1 = (u8)(g3 ? ps->m1 : s1.m1);
  /* 512 is nonzero, so the left operand is g4, and st (59026) is nonzero, so the selector is 1
     when g4 is nonzero and 0 otherwise; 1 reaches the default label. */
  switch ((u8)((u32)((i8)((i16)512 ? g4 : (i8)l1) && (u16)((i8)1 ? st : (*q0)))) & 7)
  {
  case 0:
    break;
  case 3:
    l0 &= (i32)((i32)((i16)(~(i16)(safe_neg_si((i16)0)))));
    l0 = (i32)(f1());
    break;
  case 5:
    /* i1 is 0, so the index is s0.arr[3] & 3; after this, *q2 refers into s1.arr. */
    q2 = &s1.arr[(u8)((i32)(i1 ? (i32)i0 : (i32)s0.arr[3])) & 3];
    ps->arr[(u8)((i8)(f2((u8)((u32)((u32)((u32)(g7)) >> 8)), (i16)((u32)3615040283ul)))) & 3] = safe_shr_uc((u8)((u8)((u16)((u16)((u16)((u16)8u)) << 10)) ? (u8)(f3((u32)(g4 && (u32)672107589ul), (i16)((u32)((u32)(g0) ^ (u32)((u8)g3))), safe_mod_si((i16)s0.m0, a1[6]))) : (u8)(f3((u32)((u32)(~(u32)(g0))), (i16)(!((i8)0)), (i16)((u16)(-(u16)((*q0))))))), (u8)((i16)((i16)(safe_sub_si((i16)ps->m0, (i16)ps->arr[0])) & (i16)((u8)((i16)((i16)((u8)(ps->arr[(u8)((u8)((i32)2147483647l ? i1 : (u8)64u)) & 3])) << 5))))));
    break;
  case 7:
  default:
    /* f3 returns 0, so safe_mod_sc keeps its dividend and l0 is the low byte of g0 >> 12 as an i8. */
    l0 = (i32)(safe_mod_sc((i8)((u32)((u32)((u32)(g0)) >> 12)), (i8)(f3((u32)(s1.arr[(u8)(safe_add_si(s1.m0, (i16)(-1))) & 3] || (i16)(-32767 - 1)), (i16)((u16)((u16)(g2) + (u16)(g6))), (i16)s0.m1))));
    break;
  }
  (*q0) = (u16)(f2(i1, safe_mod_si(s0.m0, s0.m0)));
  /* The hash starts from 0 and folds 36 values, g7 among them, in declaration order. */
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
/* REFERENCE prints checksum as unsigned long; the other main only calls run. */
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

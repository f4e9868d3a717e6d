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

/* Both s0 and s1 are hashed field by field into checksum at the end of run. */
struct S
{
  i8 m0;
  u16 m1;
  i32 arr[4];
};

/* Adds in u16 and keeps the low byte as i8, so 127 + 1 wraps to -128 on two's-complement
   narrowing. */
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
/* Only b == 0 is guarded: i8 operands promote to int, so -128 / -1 yields 128 there before the
   narrowing cast. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_shr_sc(i8 a, u8 b)
{
  /* Shifts ~a for negative a and complements back, so -8 >> 1 gives ~(7 >> 1) = ~3 = -4. */
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
/* 0 - a in u16, then narrowed, so -128 negates to -128. */
i8 safe_neg_sc(i8 a)
{
  return (i8)((u16)0 - (u16)a);
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
}
/* A zero divisor returns a, so 0 % 0 is 0. */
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
/* Returns a for b == 0 and for -32768 % -1, whose result would overflow a 16-bit int. */
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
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
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
/* Unsigned wrap: 1 negates to 65535. */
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
/* A sign-preserving shift that never right-shifts a negative value; the count is masked to 0..31. */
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
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}
/* The count is masked to 0..31, so a count of 133 shifts by 5. */
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

/* Starting state; run hashes all of these into checksum after its calls. */
u32 g0 = (u32)2455904530ul;
u8 g1 = (u8)2u;
i16 g2 = (i16)32767;
u16 g3 = (u16)0u;
u16 g4 = (u16)0u;
u32 g5 = (u32)0ul;
u8 g6 = (u8)255u;
u8 g7 = (u8)0u;
u8 g8 = (u8)115u;
i16 a0[8] = {(i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)2, (i16)128, (i16)(-32767 - 1), (i16)1, (i16)(-32767 - 1)};
i32 a1[8] = {(i32)(-2147483647l - 1l), (i32)(-1055108618l), (i32)(-1267931970l), (i32)4l, (i32)268435456l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)(-2l)};
struct S s0 = {(i8)4, (u16)3u, {(i32)1l, (i32)(-2147483647l - 1l), (i32)(-172220188l), (i32)(-2147483647l - 1l)}};
struct S s1 = {(i8)(-46), (u16)1024u, {(i32)91273934l, (i32)(-1421916120l), (i32)(-1l), (i32)(-2147483647l - 1l)}};
/* ps aliases s0, q0 aliases g4, q1 aliases s0.arr[2] and q2 aliases a0[6]; f2's switch can
   retarget q2 to a0[2]. */
struct S *ps = &s0;
u16 *q0 = &g4;
i32 *q1 = &s0.arr[2];
i16 *q2 = &a0[6];
u32 checksum;

u16 f0(i32 p0, i32 p1, i16 p2);
u16 f1(i8 p0, i32 p1);
i32 f2(u8 p0, u8 p1, u32 p2);
u8 f3(i32 p0, u32 p1, u8 p2);
i8 f4(u32 p0);
u32 f5(void);
void run(void);

/* Assigns only locals and parameters, so every call just returns s1.m1. */
u16 f0(i32 p0, i32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u8)0u);
  u32 l1 = g5;
  /* With g0's initial value the sum wraps to 470885211, whose low three bits are 3, so l0 takes
     the low byte of a1[3]. */
  l0 = (i8)a1[(u8)(safe_add_ul(g0, (u32)2309947977ul)) & 7];
  p2 = (i16)p1;
  /* i0 is 0 here, so ~0 in u16 is 65535, while g8 >> 3 is at most 31; the comparison is 0 and p2
     is unchanged. */
  p2 ^= (i16)((i16)((i32)((i32)((u16)(~(u16)((u16)i0)))) <= (i32)((u16)((i16)((i16)((u8)(g8)) >> 3)))));
  l0--;
  p1 = (i32)((u32)((u32)(safe_add_ul((u32)((i16)(-(i16)(g1))), (u32)g7)) * (u32)((i8)(g8 ? (i8)((i32)(-2147483647l - 1l) && (i8)2) : (i8)127))));
  return s1.m1;
}

/* Writes only locals and parameters and calls only f0, so f1 has no effect outside its frame and
   returns g3. */
u16 f1(i8 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* i1 is 0, so l0 is 0 whatever g1 is, including when g1 is 0. */
  u8 l0 = safe_mod_uc(i1, g1);
  /* A value compared with itself, so l1 starts at 1. */
  u32 l1 = (u32)((u16)((u16)ps->m0) == (u16)(ps->m0));
  /* a1[6] is used as an index after & 7, so 2147483647 selects a1[7]. */
  i32 l2 = a1[(u8)(a1[6]) & 7];
  l1 = (u32)(f0((i32)g4, (i32)((u32)((u32)(l1) + (u32)(s1.m1))), safe_mod_si((i16)i0, g2)));
  l2 = (i32)((u32)((u32)((u32)(safe_shr_uc((u8)199u, (u8)0u))) - (u32)((i8)(f0((i32)g0, safe_shr_sl((i32)1l, (u8)a0[7]), (i16)((i32)(~(i32)((i32)(*q0)))))))));
  f0(a1[6], (i32)((u16)((u16)((u16)(ps->m1)) >> 11)), (i16)((i16)(~(i16)(s1.m0))));
  /* (1458698206 || g4) is 1, so ~1 = -2 and p1 has every bit but the lowest flipped. */
  p1 ^= (i32)((i32)((i16)(~(i16)((i16)((i32)1458698206l || g4)))));
  p0 = safe_sub_sc(safe_sub_sc(safe_add_sc((i8)2, s1.m0), (i8)((u16)(s1.m0) != (u16)(g3))), (i8)(f0((i32)ps->m1, (i32)((u32)(g2) >= (u32)((u32)0ul)), (i16)((u32)((u32)((u32)((u32)g6)) << 17)))));
  return g3;
}

i32 f2(u8 p0, u8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)8;
  /* st keeps its value across calls; f2 only reads it. */
  static i32 st = (i32)134217728l;
  (*q2) /= (i16)((u8)((u8)l0) % 63 + 1);
  /* The preceding line divides *q2 by 8 % 63 + 1 = 9. Here the complement of g4's low byte x,
     narrowed to u8, is 255 - x; shifted by 3 it is nonzero unless x is 255, e.g. g4 = 0 gives
     2040. */
  if ((u32)((i16)((i16)((u8)((u8)((i16)(~(i16)((u8)g4))))) << 3)))
  {
    /* Runs the body twice; s0 = *ps is a self-copy while ps aliases s0. */
    i0 = 2;
    do
    {
      s0 = *ps;
      l0 = (i8)(f0((*q1), (i32)((u16)((u16)(g3) + (u16)(s0.m1))), (i16)((u16)((u16)((u16)(ps->m1)) >> 2))));
      i0--;
    } while (i0 != 0);
  }
  /* The shift count is safe_add_uc(0, 0) = 0, and (u8)6u is nonzero, so g8 picks the element: 115
     & 3 selects s1.arr[3], initially INT32_MIN, whose low three bits are 0, so no case matches. */
  switch ((u8)(safe_shl_uc((u8)(s1.arr[(u8)((u8)((u8)6u ? (u8)g8 : (u8)2u)) & 3]), safe_add_uc((u8)0u, (u8)0u))) & 7)
  {
  case 2:
  case 3:
    /* (i32)g0 is nonzero for the initial g0, giving index 2, so every later access through q2 hits
       a0[2]. */
    q2 = &a0[(u8)((u32)((i32)g0 ? (u32)2ul : g0)) & 7];
    break;
  case 5:
    g7--;
    break;
  /* Case 6 falls through into case 7, which only breaks. */
  case 6:
    /* Three passes; f1 and f0 change no globals, while g5 and s0.m0 are updated. */
    i0 = 3;
    while (i0 != 0)
    {
      g5 = (u32)((i16)((i16)((i16)((u32)((u32)((u32)(safe_shr_ul(g5, i0))) << 17))) ^ (i16)((i16)(f1((i8)((u8)s1.m1), (i32)1l)))));
      /* (u16)(g7 << 2) < 1 holds only when g7 is 0, so the shift count is 0 or 1. */
      s0.m0 = safe_shr_sc(safe_mul_sc((i8)(f0(a1[(u8)((u16)((u16)3u)) & 7], safe_neg_sl((i32)g2), safe_sub_si((i16)(-32767 - 1), (i16)1))), (i8)(!((i16)a0[(u8)((i8)((i32)(~(i32)(s1.arr[3])))) & 7]))), (u8)((u16)((u16)((i16)((i16)((u8)(g7)) << 2))) < (u16)((u8)1u)));
      f0((i32)(l0 && (i32)1l), (i32)(f0((i32)((i32)((i32)g6) >= (i32)((*q0))), (i32)((u16)((u16)((u8)st) & (u16)(s0.m1))), (i16)(l0))), (i16)(-1));
      i0--;
    }
  case 7:
    break;
  }
  /* f1 returns g3 narrowed to i8; if nonzero, the local p1 gets 255. */
  p1 = (u8)((i32)((i8)(f1(safe_div_sc(s0.m0, (i8)(-26)), safe_sub_sl((i32)(-13750185l), (i32)ps->m0)))) ? (u8)255u : safe_add_uc((u8)((u32)((u32)(l0) * (u32)(g5))), (u8)(!(g1))));
  /* (74 && g3) is 0 or 1, shifted to 0 or 16384, whose low byte is 0, so with two's-complement
     narrowing f2 returns 0. */
  return (i32)((u32)((u32)((i8)((u16)((u16)((u16)((u16)((u8)74u && g3))) << 14))) & (u32)(p2)));
}

u8 f3(i32 p0, u32 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 is 1 when g2 is nonzero. */
  u16 l0 = (u16)(g2 && g2);
  i16 la[4] = {(i16)1, (i16)(-32767 - 1), (i16)512, (i16)0};
  /* 128 >> 7 is 1 and f1 returns g3, so p2 takes g3's low byte. */
  p2 = (u8)(f1((i8)((u32)((u32)((u32)((u32)128ul)) >> 7)), (i32)(-1l)));
  /* 151 / 82 is 1, so the divisor comes from 79 >> (g8 & 7); with g8 = 115 that is 79 >> 3 = 9,
     giving 9 % 63 + 1 = 10. */
  la[3] /= (i16)((u8)((u8)(safe_div_uc((u8)151u, (u8)82u) ? safe_shr_uc((u8)79u, g8) : (u8)((u32)((u32)((u32)((u32)g8)) >> 15)))) % 63 + 1);
  /* i1 is 0, so the mod is 0 and the shift count is 0; << 5 then drops the high bits in u16. */
  p0 = (i32)((u16)((u16)((u16)(safe_shr_ui((u16)44180u, safe_mod_uc(i1, g1)))) << 5));
  i0 = 3;
  /* Three passes; i0 >> 15 is 0 for any u8, so p1 becomes 0, and the (u8)0u test never returns. */
  do
  {
    p1 = (u32)((u32)((u16)((u16)((u16)((u16)(i0))) >> 15)) & (u32)((u16)((u16)((i16)32767) + (u16)((u16)0u))));
    if ((u8)0u)
      return (u8)((u32)4194304ul ? (u8)0u : g8);
    i0--;
  } while (i0 != 0);
  /* A constant 0 condition, so this block is skipped. */
  if ((i32)0l)
  {
    p1 = (u32)ps->m0;
    f0(safe_sub_sl((*q1), (*q1)), ps->arr[1], (i16)((u16)((u16)((u8)15u) & (u16)((u16)0u))));
    p0 %= (i32)((u8)((u8)((i8)((u32)((u32)((i8)ps->m1) | (u32)(p1))) && (u16)(!(i1)))) % 63 + 1);
  }
  l0 = (u16)0u;
  /* For nonzero g6 the dividend is the negation of i1 = 0, so the result is 0 whether the divisor
     is 0 or 1. */
  return safe_mod_uc((u8)(g6 ? (u8)((i16)(-(i16)(i1))) : (u8)109u), (u8)((u32)((u32)((*q1))) < (u32)(safe_mod_ui((u16)18104u, g3))));
}

i8 f4(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* Wrapping product; the low two bits of g5 * 1983403555 select the s0.arr element. */
  i32 l0 = safe_mul_sl(a1[7], s0.arr[(u8)(safe_mul_ul(g5, (u32)1983403555ul)) & 3]);
  /* (u8)0u is false, so l1 starts at 1045163862. */
  u32 l1 = (u32)((u8)0u ? (u32)1490925485ul : (u32)1045163862ul);
  i8 la[4] = {(i8)2, (i8)127, (i8)16, (i8)2};
  /* s1.arr[1] is nonzero, so index i0 = 0 selects a0[0]; the shift count safe_mod_uc(0, (u8)g0) is
     0. */
  l0 = (i32)((i16)((i16)((u8)(safe_shl_uc((u8)(a0[(u8)((u32)(s1.arr[1] ? (u32)i0 : (u32)512ul)) & 7]), safe_mod_uc(i1, (u8)g0)))) << 2));
  /* 1028503431 <= 1 is 0, and safe_mod_uc(0, x) is 0 for any x, so the switch value is 0 and no
     case runs. */
  switch ((u8)(safe_mod_uc((u8)((i32)((i32)1028503431l) <= (i32)((u16)1u)), (u8)((u32)(a1[7]) > (u32)((u32)(*q1))))) & 7)
  {
  case 2:
    la[(u8)(safe_neg_sc(la[0])) & 3] = (i8)((u32)((u32)((u8)((i16)((i16)((u8)((u8)128u)) << 5))) & (u32)((u32)(*q2))));
    break;
  case 3:
    l1 = (u32)l0;
    break;
  case 4:
    break;
  case 5:
    /* Twelve inner passes: three outer times four inner. */
    i0 = 3;
    do
    {
      i1 = 4;
      while (i1 != 0)
      {
        l0 = (i32)(f0((i32)((u32)((u32)((u32)(p0)) >> 28)), (i32)((u32)g0 || ps->m0), (i16)((i16)g6 ? (i16)32767 : (*q2))));
        l1 = (u32)(safe_mod_uc(safe_neg_uc(i1), g1) ? (u32)(f1((i8)((u8)g4 ? ps->m0 : (i8)(-86)), (i32)(l1 ? (*q1) : (i32)(-1004676272l)))) : g0);
        la[(u8)((u8)(g7)) & 3] = (i8)((u32)((u32)((u32)((u32)((i8)((u8)a0[(u8)((u32)(!((u32)3749786781ul))) & 7]) || l1))) >> 9));
        i1--;
      }
      l1--;
      i0--;
    } while (i0 != 0);
    /* 4294967295 XOR (u32)INT32_MIN is 2147483647; narrowed to i16 it is -1, so & 3 gives index 3. */
    la[(u8)((i16)((u32)((u32)((u32)4294967295ul) ^ (u32)((i32)(-2147483647l - 1l))))) & 3] &= (i8)((i8)((u16)((u16)(safe_neg_ui((*q0))) * (u16)((i16)((u32)(~(u32)(g0)))))));
    break;
  case 7:
    l1 = (u32)(f1((i8)(f0((i32)((u32)(-(u32)(l1))), (i32)((u16)((u16)(la[0]) ^ (u16)(s1.m1))), (i16)((u32)(g0) == (u32)(g5)))), (i32)ps->m0));
    l1 &= (u32)(g0);
    break;
  }
  /* (1u || ...) is 1 and 0 / g0 is 0; f3 returns 0 when g6 is nonzero, leaving la[0] unchanged. */
  la[0] ^= (i8)((i8)(f3((i32)((u16)1u || (i32)(-1395377368l)), safe_div_ul((u32)0ul, g0), (u8)((u16)((u16)((u16)((u16)43939u)) << 3)))));
  /* 133 & 31 = 5, so g3 << 5 is 0 only when g3's low 27 bits are 0, which selects i1; the added
     flag is s0.m0 > 1, since the || yields 1. */
  return safe_add_sc((i8)(safe_shl_ul((u32)g3, (u8)133u) ? safe_add_sc((i8)(-128), ps->m0) : (i8)(i1)), (i8)((i16)((i16)(s0.m0)) > (i16)((i8)(a0[7] || (i16)8789))));
}

u32 f5(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* Wrapping product of a constant and ps->m0. */
  i32 l0 = safe_mul_sl((i32)928525879l, (i32)ps->m0);
  u32 l1 = (u32)(g2 && (u32)i0);
  /* l2 is 1 only when ps->m1 is 0; it sets f1's argument and picks the s0.arr element. */
  u32 l2 = (u32)(!(ps->m1));
  l0 &= (i32)((i32)((u32)((u32)((u32)(ps->m0) | (u32)((u32)2097152ul))) && (u16)((u16)7789u && (u8)255u)));
  l0 = (i32)(s1.m1 != safe_add_ui((u16)((u16)((u16)((u16)((u16)s1.m0)) << 3)), safe_sub_ui((u16)g1, (*q0))));
  /* Both divisions return their dividend on a zero divisor; f1 yields g3, and the quotient is
     shifted down 12 bits. */
  return (u32)((u32)((u32)((u32)(safe_div_ul((u32)(f1((i8)(l2), (i32)i1)), safe_div_ul((u32)g3, (u32)s0.arr[(u8)(l2) & 3])))) >> 12));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* u16 negation of g3; with g3 = 0 it is 0. */
  u16 l0 = safe_neg_ui(g3);
  i32 l1 = (i32)(f3((i32)(!(ps->m0)), (u32)((u32)(-(u32)(g0))), (u8)((u16)((u16)(s1.m0) | (u16)(ps->m1)))));
  static u32 st = (u32)431738763ul;
  f0((i32)0l, (i32)(g6 || ps->m0), (i16)((u16)((u16)((u16)(g3)) >> 2)));
  f1((i8)((i16)((i16)((i16)16384) ^ (i16)((i16)(-2)))), (i32)((u32)((u32)(i1) & (u32)(g5))));
  /* 0 shifted is 0, so p0 is 0. */
  f2(safe_shl_uc(i1, g6), (u8)((i8)s0.m0 && (i32)g3), (u32)((i16)1));
  f3(safe_shr_sl(a1[(u8)((i8)((u16)((u16)((u8)4u) * (u16)((u16)1u)))) & 7], i1), (u32)((i16)((i16)(g7) ^ (i16)((u8)l1))), safe_div_uc(g6, g8));
  /* (u16)1u is nonzero, so 16384 & 3 = 0 selects ps->arr[0]. */
  f4((u32)ps->arr[(u8)((i32)((u16)1u ? (i32)16384l : ps->arr[0])) & 3]);
  f5();
  /* (ps->m0 || 32767) is 1, so this stores s1.m0 - 1 into s0.m0; with s1.m0 = -46 that is -47. */
  ps->m0 = safe_add_sc(s1.m0, safe_neg_sc((i8)(ps->m0 || (i16)32767)));
  st = (u32)(f0((i32)((u16)(~(u16)((u16)1u))), (i32)((u16)(-(u16)(s0.m1))), (i16)((i16)(~(i16)(g1)))));
  /* (2275271538 || 2) is 1, g6 & 15 sets the shift of g2, and the u16 product is narrowed. */
  l1 = (i32)((u16)((u16)(safe_sub_si((i16)((u32)2275271538ul || (u16)2u), safe_shr_si(g2, g6))) * (u16)((u16)((i32)(s1.m0)))));
  (*q2) = safe_add_si((i16)(ps->m1), (i16)((i32)((i32)((u32)((u32)4294967295ul) > (u32)(l1))) != (i32)(g3)));
  /* After the preceding line rewrites *q2, f5 runs again with the updated state. */
  f5();
  s1.m0 = s1.m0;
  (*q1) ^= (i32)((i32)1073741824l);
  /* The line above XORs bit 30 into *q1. If the low 16 bits of s0.arr[1] are zero the index is
     s0.m1 & 3, otherwise 4087898217 & 3 = 1. */
  s0.arr[(u8)((u32)((u16)s0.arr[1] ? (u32)4087898217ul : (u32)s0.m1)) & 3] |= (i32)((i32)((u32)((u32)((u32)s1.m1) * (u32)((i8)((u16)((u16)(g3) & (u16)((i16)l1)))))));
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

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
/* On the non-HOST target int is 16 bits and long is 32, matching the widths of the HOST typedefs. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

struct S
{
  i32 m0;
  i8 m1;
  i8 m2;
  u32 arr[4];
};

/* The difference is taken in u16, so it wraps instead of overflowing, and the cast keeps only the
   low byte. */
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* The shift runs on the u16 form, so a negative a is never left-shifted as a signed value. The
   count is masked to 0..7. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
/* For a negative a the shift works on ~a, which is non-negative, and then flips the result back,
   giving an arithmetic shift. For a = -8 and b = 1: ~a is 7, 7 >> 1 is 3, and ~3 is -4. */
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
/* The value is 0 minus a in u16, cut to a byte, so a = 5 gives 251. */
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* This uses the same complement step as safe_shr_sc, with the count masked to 0..15. */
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
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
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
/* A zero divisor returns a unchanged, and so does -2147483648 / -1. */
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
/* The count is masked to 0..31, and the shift is done on the u32 form so it cannot overflow a
   signed value. */
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
}
u32 safe_mod_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a % b);
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

i8 g0 = (i8)127;
u8 g1 = (u8)2u;
u16 g2 = (u16)4u;
u32 g3 = (u32)628912197ul;
i8 g4 = (i8)127;
i8 a0[8] = {(i8)(-91), (i8)42, (i8)64, (i8)127, (i8)(-128), (i8)83, (i8)127, (i8)(-128)};
i32 a1[8] = {(i32)1975239991l, (i32)2l, (i32)(-1803097791l), (i32)906754055l, (i32)1l, (i32)(-2147483647l - 1l), (i32)(-319893724l), (i32)(-429682660l)};
struct S s0 = {(i32)(-574990943l), (i8)91, (i8)(-128), {(u32)3051573504ul, (u32)4294967295ul, (u32)1828983580ul, (u32)640723738ul}};
struct S s1 = {(i32)651082717l, (i8)127, (i8)127, {(u32)4ul, (u32)4294967295ul, (u32)4116625329ul, (u32)1079005440ul}};
/* ps, q0, q1 and q2 alias s0, s0.m0, g1 and g2, so every store through them changes those globals
   and therefore the checksum. */
struct S *ps = &s0;
i32 *q0 = &s0.m0;
u8 *q1 = &g1;
u16 *q2 = &g2;
u32 checksum;

u32 f0(u16 p0, u16 p1, u8 p2);
void f1(i32 p0, u32 p1);
i32 f2(void);
void run(void);

/* f0 writes only its locals and parameters, so its calls change no global and count only through
   the s1.arr element they return. */
u32 f0(u16 p0, u16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = g2;
  i16 l1 = safe_shr_si((i16)a0[(u8)((u8)((i32)i1)) & 7], p2);
  u8 la[4] = {(u8)0u, (u8)0u, (u8)212u, (u8)237u};
  l1 = (i16)15628;
  /* i0 starts at 2, so the body runs twice. */
  i0 = 2;
  do
  {
    p0--;
    l1 ^= (i16)(safe_mul_si((i16)g2, (i16)((u32)g4 || (u8)s1.m2)));
    /* The comparison is 0 or 1, and shifting that right by 14 gives 0, so only case 0 is ever
       taken. */
    switch ((u8)((i32)((u16)((u16)((u16)((u16)(la[(u8)(s1.m2) & 3] <= g1))) >> 14))) & 7)
    {
    case 0:
      break;
    case 3:
    case 6:
      p2 = safe_shr_uc((u8)(safe_neg_uc((u8)ps->m0) || (u8)245u), i0);
      break;
    case 7:
      break;
    default:
      la[(u8)((u16)((u8)(*q0) + (u8)la[3])) & 3] = g1;
      break;
    }
    i0--;
  } while (i0 != 0);
  la[(u8)((u16)((u32)((u32)(g3) ^ (u32)((u8)233u)))) & 3] >>= 3;
  l1 = (i16)((i16)((i16)((u8)(safe_shr_uc(la[(u8)((i16)((i32)((i32)(a1[4]) ^ (i32)((i32)(-1560592220l))))) & 3], p2))) << 6));
  /* The index is 4 shifted right by *q1 & 7. With g1 at 2 it is 4 >> 2 = 1, which selects
     s1.arr[1]. */
  return s1.arr[(u8)(safe_shr_sc((i8)4, (*q1))) & 3];
}

/* f1 ends by storing into s0.m0 through q0. The shift count there is safe_mul_uc(255, 2) = 254,
   which safe_shl_sl masks to 30. */
void f1(i32 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)24675 ? g2 : g2);
  i16 l1 = (i16)((i16)((i16)((i16)g1) | (i16)((i8)g3)));
  u8 l2 = (u8)((u32)((i32)s0.arr[(u8)(l0) & 3]) == (u32)((u32)ps->arr[(u8)((i8)(p1)) & 3]));
  /* The nested f0 calls are evaluated innermost first. Because f0 changes no global, their order
     does not alter any state. */
  a1[(u8)((u32)(ps->arr[3] ? (u32)g2 : (u32)4158838608ul)) & 7] = safe_sub_sl((i32)(f0((u16)((i32)(a1[(u8)((u16)(f0((u16)(f0((*q2), (u16)((i16)((i16)s0.m0) != (i16)(l1)), safe_mul_uc(g1, g1))), (u16)((i16)(~(i16)(s0.m2))), (u8)(ps->arr[2] || (i8)s0.m2)))) & 7]) != (i32)((*q2))), (u16)(l0 & (u16)0u), safe_shl_uc(i1, (u8)255u))), (i32)((u16)((u8)s0.m1 ? l0 : (u16)3u) ? (i32)(!(a0[(u8)(safe_add_ul(s0.arr[0], s0.arr[3])) & 7])) : safe_mod_sl(a1[5], a1[4])));
  for (i0 = 0; i0 < 4; i0++)
  {
    /* The loop runs four times, switching on the low three bits of an f0 result. Case 3 falls
       through into case 5's break. */
    switch ((u8)((u8)(f0(safe_shr_ui(g2, (u8)145u), (u16)(g2 ? (u16)23774u : g2), (u8)32u))) & 7)
    {
    case 1:
      break;
    case 3:
      s1.arr[(u8)(safe_shl_sc(g4, l2)) & 3] = (u32)s0.m2;
    case 5:
      break;
    case 7:
      s1.m1 = (i8)127;
      p1 = (u32)(f0(safe_mul_ui(g2, (u16)s0.m1), (u16)22317u, safe_mod_uc((u8)95u, (*q1))));
      break;
    default:
      ps->m2 ^= (i8)((i8)((i8)((i16)((i16)((u8)(i1)) << 3)) ? (i8)((u16)(l0) < (u16)(g0)) : safe_sub_sc(g0, s0.m1)));
      break;
    }
  }
  /* q2 points at g2, so later reads of *q2 see this decrement. */
  g2--;
  p1 = (u32)(f0((u16)((i16)((i16)((u8)205u) & (i16)(l1))), (u16)((i16)(-(i16)((i8)33))), safe_add_uc((u8)1u, g1)));
  if (safe_add_si((i16)1676, l1))
  {
    /* This constant is nonzero, so once safe_add_si is nonzero only this inner branch runs. */
    if ((u8)3u)
    {
      if ((u16)(!(safe_sub_ul(ps->arr[1], g3))))
      {
        p0 |= (i32)((i32)s1.arr[(u8)((i8)(s1.m0)) & 3]);
      }
      l0 = (u16)(f0((u16)((u16)((u16)((u16)((u16)4u)) >> 7)), (u16)55125u, (u8)((i16)(-15522) && (i32)1486336225l)));
    }
    else
    {
      (*q2)--;
      switch ((u8)((u16)(f0((*q2), l0, (u8)((u32)((u32)l2) > (u32)(l1))))) & 7)
      {
      case 4:
        /* The divisor has the form x % 63 + 1, so it is always in 1..63 and never zero. */
        a1[0] /= (i32)((u8)(safe_div_uc((u8)((*q2) ? i0 : (u8)255u), safe_mul_uc((u8)g1, (*q1)))) % 63 + 1);
        (*q1) <<= 5;
        break;
      case 5:
        break;
      case 6:
        s1.m0 = (i32)(f0((u16)((i32)g1 ? g2 : (u16)0u), safe_div_ui((*q2), g2), (u8)((u16)((*q2)) < (u16)((i16)(-32767 - 1)))));
        break;
      case 7:
        l2 = (u8)(f0((u16)((i16)((i16)((u8)l2) + (i16)(l2))), (u16)65535u, (u8)31u));
        break;
      default:
        *ps = s1;
        break;
      }
      s0.m2 = safe_mul_sc((i8)(safe_mod_ul((u32)a1[(u8)((i8)((u16)(*q0))) & 7], ps->arr[(u8)((i16)((*q0) || (u8)72u)) & 3]) ? (i8)((u8)2u ? s0.m2 : s1.m2) : (i8)((u16)65535u ? s1.m2 : (i8)32)), (i8)(-2));
    }
    p1++;
  }
  else
  {
    /* This uses the same 1..63 divisor form. ps is s0 here, so this divides s0.m0. */
    ps->m0 /= (i32)((u8)(safe_sub_uc((u8)(f0((u16)(l1 ? (u16)4096u : (u16)65535u), safe_add_ui(g2, (*q2)), (u8)(l2 ? i1 : (u8)0u))), safe_mul_uc((u8)64u, l2))) % 63 + 1);
    (*q2)--;
    (*q1)--;
  }
  (*q0) = safe_shl_sl(safe_div_sl((i32)((i16)((i16)(i1) | (i16)((*q1)))), (i32)((u8)(*q2))), safe_mul_uc((u8)((u32)4294967295ul), (u8)2u));
}

/* f2 returns early from case 6 with the complement of g2; otherwise it returns from its last line. */
i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_shr_sc(g4, (u8)ps->arr[(u8)((u32)((i32)(*q0))) & 3]);
  /* The product is 127 or 0, so the branch depends only on whether (i16)s1.arr[0] is nonzero. */
  if (safe_mul_sc((i8)127, (i8)((u16)0u || (i16)s1.arr[0])))
  {
    /* With g1 at 2 the divisor is 2 % 63 + 1 = 3. */
    l0 %= (i8)((u8)((*q1)) % 63 + 1);
    switch ((u8)(safe_sub_ul((u32)((i32)8l ? (u32)4294967295ul : (u32)4133528608ul), (u32)((u16)128u ? (u32)ps->m0 : s1.arr[(u8)(safe_mod_sc((i8)1, (i8)(-128))) & 3]))) & 7)
    {
    case 1:
      l0 = (i8)((i16)((i16)((u8)43u) & (i16)((u8)((u32)(~(u32)(s0.arr[3]))))));
      break;
    case 3:
      l0++;
      l0 = (i8)((i16)(safe_mod_sl((i32)g2, (i32)2147483647l) && safe_mod_ul((u32)ps->arr[(u8)(safe_add_uc((u8)0u, (u8)0u)) & 3], (u32)3ul)) | (i16)ps->arr[(u8)((u16)((u32)((u32)((u32)(ps->arr[2])) >> 18))) & 3]);
      break;
    case 4:
      l0 = (i8)(f0((u16)((u32)((u32)((u32)(ps->arr[(u8)((i8)((i16)s1.m2 ? (i8)ps->m2 : s1.m1)) & 3])) >> 24)), (u16)((i16)(-2)), (u8)((u16)((u16)((u16)0u) - (u16)((i16)(-10396))))));
      l0 = (i8)((i16)((i16)((u8)((u8)((u8)((i16)((i16)((u8)((u8)ps->m0)) << 1)) && safe_mul_ui((*q2), (u16)65535u)))) >> 9));
    /* Case 4 has no break, so it reaches this break by falling through. */
    case 5:
      break;
    case 6:
      /* (i8)(-2) is nonzero, so reaching case 6 always returns. */
      if ((i8)((i16)(-2)))
        return (i32)((u16)(~(u16)(g2)));
      break;
    }
  }
  l0--;
  l0--;
  l0 ^= (i8)((i8)((i16)((i16)((u8)(safe_shl_uc((u8)255u, (u8)0u))) >> 0)));
  l0 |= (i8)((i8)((i16)((i16)((u8)((u8)((u16)((u16)((i8)g0) - (u16)((*q2)))))) << 7)));
  /* (u8)3 is nonzero, so the first arm is taken. a0[2] is 64 and nothing in this file changes it,
     so f2 returns 65535 - 64 = 65471. */
  return (i32)((u8)3u ? (i32)((i32)((u16)((u16)((u16)65535u) - (u16)(a0[2])))) : safe_shl_sl((i32)((u16)((u16)((u8)16u) & (u16)((u16)ps->m2))), (u8)((*q2) ? (u8)0u : (u8)l0)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = i1;
  u32 l1 = (u32)((u32)((u32)((u32)4294967295ul) & (u32)(s0.m0)));
  u16 l2 = (u16)((i16)((u8)g0) < (i16)((i8)16));
  u8 *lp = &g1;
  f0((u16)((u32)(g4) > (u32)((u32)ps->m0)), (u16)((u32)((u32)(l1) * (u32)((i8)s1.m1))), (u8)((i32)1870875613l || ps->m0));
  f1((i32)(i1 ? ps->m0 : (*q0)), (u32)(*q1));
  f2();
  /* The divisor is 4 % 63 + 1 = 5. */
  ps->m2 /= (i8)((u8)((u8)4u) % 63 + 1);
  s0.m1 = g0;
  (*q0) = a1[(u8)((u16)((u32)((u32)(s0.m0) ^ (u32)((u32)502486180ul)))) & 7];
  g1++;
  l2 += (u16)((u16)((u32)((u32)((u16)((u32)(s1.m2) < (u32)(l1))) + (u32)((u32)((i32)((i32)(l2) ^ (i32)(s1.m0)))))));
  /* This re-points ps at s0, its only target in this file, so later ps uses keep reaching s0. */
  ps = &s0;
  /* A u16 value is at most 65535, which is below 33554432, so the comparison is 1 and case 1 is
     taken. */
  switch ((u8)((i32)((u32)((u16)(s1.m1 ? g2 : g2)) <= (u32)((u32)33554432ul))) & 7)
  {
  case 1:
    /* The count 255 is masked to 7, and 0 or 1 shifted right by 7 is 0, so s1.m1 becomes 0. */
    s1.m1 = safe_shr_sc((i8)((u32)(safe_shl_ui((u16)36746u, (u8)0u)) > (u32)((u32)((u32)((u32)(s0.m1) & (u32)((u32)s0.m2))))), (u8)255u);
    break;
  case 5:
    s0 = *ps;
    break;
  case 6:
    break;
  default:
    i0 = 2;
    do
    {
      i1 = 1;
      while (i1 != 0)
      {
        s1.arr[(u8)(safe_add_si((i16)g2, (i16)ps->m0)) & 3] /= (u32)((u8)(g1) % 63 + 1);
        s0.m1 = s1.m1;
        i1--;
      }
      (*q1) = safe_sub_uc(safe_shl_uc(safe_div_uc(i0, (*q1)), (*q1)), (u8)((u32)((u32)(safe_shr_ul((u32)2097152ul, (u8)0u)) * (u32)(safe_div_sl(ps->m0, (i32)(*q0))))));
      i0--;
    } while (i0 != 0);
    g0 *= (i8)(safe_shl_sc((i8)(f2()), (*q1)));
    break;
  }
  /* lp points at g1, so 58 multiplies g1's current value. */
  s1.arr[3] = (u32)(f0((u16)((u16)ps->m0 ? (u16)s0.m2 : l2), (*q2), safe_mul_uc((u8)58u, (*lp))));
  /* Each step multiplies by 31 and adds the next value in u32, wrapping mod 2^32, so the order of
     the fields matters. Signed fields convert modulo 2^32, so s0.m2 at -128 adds 4294967168. */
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
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE, main only calls run(), and the result is left in checksum. */
void main(void)
{
  run();
}
#endif

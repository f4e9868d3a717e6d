/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the short names map to the exact-width stdint types, so the widths hold on a machine
   whose int is wider than 16 bits. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Without HOST the widths come from the basic types, which match the names only where int is 16
   bits and long is 32 bits. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* Every field of both instances, s0 and s1, is folded into checksum at the end of run, so any
   change here changes the final hash. */
struct S
{
  u8 m0;
  u16 m1;
  u32 m2;
  u16 arr[4];
};

/* Adds in u16 and narrows to i8, so the sum wraps instead of overflowing a signed type; with
   two's-complement narrowing, 127 + 1 gives -128. */
i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
/* A negative operand becomes a large u16, e.g. -1 becomes 65535, but the low 8 bits of the product
   still match the signed product once narrowed to i8. */
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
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
/* The count is masked to 0..7, so 255 << 7 = 32640 is the largest shifted value, and the cast
   keeps its low byte. */
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
/* Negation by unsigned subtraction: a = 1 gives 65535 in u16, narrowed to 255. */
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_shr_si(i16 a, u8 b)
{
  /* For negative a it shifts the non-negative ~a and complements back, giving a rounding-down
     shift without right-shifting a negative value; e.g. a = -5, b = 1: ~a = 4, 4 >> 1 = 2, ~2 =
     -3. */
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
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
i32 safe_div_sl(i32 a, i32 b)
{
  /* Returns a unchanged when b is 0 or for INT32_MIN / -1, the two inputs whose quotient is
     undefined; otherwise it truncates toward zero. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  /* Same guard as safe_div_sl, so a % 0 and INT32_MIN % -1 both yield a. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  /* Shifts in u32 so bits moving into the sign position are defined, and masks the count to 0..31. */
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
  /* A zero divisor yields a instead of trapping. */
  return (b == 0) ? a : (u32)(a / b);
}
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

/* Starting state; run reads and mutates these through the functions below and then hashes every
   one into checksum. */
i8 g0 = (i8)(-128);
i8 g1 = (i8)96;
u8 g2 = (u8)0u;
u32 g3 = (u32)1ul;
u32 g4 = (u32)524288ul;
i16 g5 = (i16)32767;
i32 g6 = (i32)(-991148046l);
i32 a0[8] = {(i32)32l, (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)16l, (i32)2147483647l, (i32)(-608375627l), (i32)0l, (i32)2147483647l};
u16 a1[8] = {(u16)2u, (u16)52996u, (u16)52347u, (u16)8374u, (u16)64921u, (u16)65535u, (u16)65535u, (u16)4866u};
struct S s0 = {(u8)64u, (u16)3u, (u32)2ul, {(u16)63406u, (u16)256u, (u16)65535u, (u16)4u}};
struct S s1 = {(u8)255u, (u16)4u, (u32)1326192353ul, {(u16)4013u, (u16)1u, (u16)65535u, (u16)22115u}};
/* ps starts at s1 and run sets it to &s1 again; q0 aliases g6 until run points it at a0[3], q1
   aliases g1, and q2 aliases a0[3]. */
struct S *ps = &s1;
i32 *q0 = &g6;
i8 *q1 = &g1;
i32 *q2 = &a0[3];
u32 checksum;

u32 f0(void);
void f1(void);
i32 f2(void);
u32 f3(u8 p0, i32 p1);
i16 f4(u32 p0, u8 p1, u32 p2);
void run(void);

/* Reads globals but assigns only its own locals, so each call's only observable effect is
   returning g3. */
u32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)(s1.m2) != (u32)((*q2)));
  u8 l1 = safe_add_uc((u8)0u, s1.m0);
  u32 l2 = safe_mul_ul(g3, g4);
  /* The || short-circuits: the right operand runs only when the byte difference is zero, and
     either way the XOR mask is 0 or 1. */
  l1 ^= (u8)((u8)(safe_sub_sc((i8)l2, (i8)(-1)) || (i16)((i32)2l ^ (*q2))));
  l1 &= (u8)((u8)((i32)((i32)((*q0)) & (i32)((i8)((i16)(~(i16)(g2)))))));
  for (i0 = 0; i0 < 4; i0++)
  {
    /* The % 63 + 1 keeps the divisor in 1..63 so it is never zero; with g5 = 32767, (u8)g5 is 255,
       255 >> 7 = 1, negated to 255, and 255 % 63 + 1 = 4. */
    l1 %= (u8)((u8)(safe_neg_uc(safe_shr_uc((u8)255u, (u8)g5))) % 63 + 1);
    /* The comparison leaves l1 as 0 or 1 after each of the four passes. */
    l1 = (u8)((i16)((i8)((i16)((i16)((u8)(g2)) >> 12))) <= (i16)((i16)((u32)((u32)((u32)((u32)((u32)(s0.m2) + (u32)((i8)(-128))))) ^ (u32)((u8)(l1))))));
  }
  /* While q0 still aliases g6 the operands are equal, so the negation of 0 gives 0; after run
     retargets q0 this can become 255. */
  l1 = safe_neg_uc((u8)((i32)((*q0)) != (i32)(g6)));
  l2 = s1.m2;
  return g3;
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The equality is 0 or 1, and & 3 keeps the index inside arr[4]. */
  u8 l0 = (u8)(s0.arr[(u8)((u8)((u32)(g1) == (u32)((u32)g0))) & 3] ? (u8)84u : (u8)255u);
  static u16 st = (u16)8192u;
  /* 2 >> 15 is 0, so the product is 0 and g2 is cleared whatever *q0 holds. */
  g2 = (u8)((u32)((u32)((u16)((i16)((i16)((u8)((u8)2u)) >> 15))) * (u32)((u32)(*q0))));
  /* The result is discarded, and f0 changes no globals. */
  f0();
  /* f0 returns g3, so with g3 = 1 the divisor is (u8)1 % 63 + 1 = 2; the divisor is never zero. */
  ps->m1 %= (u16)((u8)((u8)((i16)(f0()))) % 63 + 1);
}

i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i32)g2);
  /* The u8 decrement wraps 0 to 255. */
  g2--;
  /* Each f1 call clears g2 again and reduces ps->m1, so the decrement above does not survive to
     the next line. */
  f1();
  f1();
  /* safe_sub_uc(x, x) is 0, so the divisor is 1 and g2 ends at 0. */
  g2 %= (u8)((u8)(safe_sub_uc(ps->m0, ps->m0)) % 63 + 1);
  /* (u16)(i8)(-128) is 65408, not 0, so s1.arr[0] is used; 65535 * 15433 wraps to 50103, which is
     nonzero, so the && also evaluates the shift, and its 0-or-1 value is subtracted. */
  return (i32)((i16)((i16)(safe_mul_uc((u8)(s1.arr[(u8)((u32)((u16)((u16)0u) == (u16)((i8)(-128)))) & 3]), (u8)((u16)((u16)((u16)(s0.arr[2])) >> 7)))) - (i16)((i8)(safe_mul_ui((u16)65535u, (u16)15433u) && safe_shr_sl(a0[(u8)(safe_sub_uc((u8)165u, (u8)ps->m0)) & 7], s1.m0)))));
}

u32 f3(u8 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = g1;
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)1047596124l, (i32)(-1742835809l), (i32)0l};
  /* The u16 decrement wraps 0 to 65535. */
  s0.arr[0]--;
  /* 0 >> 14 plus 0 is 0, so this zeroes g3. */
  g3 *= (u32)(safe_add_ul((u32)0ul, (u32)((u16)((u16)((u16)((u16)0u)) >> 14))));
  /* f0 now returns the zeroed g3, so g3 becomes the sign-extended byte of g2; e.g. g2 = 200 gives
     (i8) -56, stored as 4294967240. */
  g3 = (u32)((i16)((i16)((i8)(f0())) ^ (i16)((i8)g2)));
  /* f1 clears g2 before the next line reads it. */
  f1();
  /* q1 aliases g1; the false branch stores the 0-or-1 result of &&. */
  g2 = (u8)(safe_add_sc(g1, (i8)p1) ? (u8)((i16)((i16)((*q1)) | (i16)((u8)(f0())))) : (u8)((i16)((u16)((u16)(ps->arr[3]) | (u16)(i1))) && safe_sub_ui((u16)s1.m1, ps->m1)));
  s1.m2++;
  /* (p0 || 127) is always 1, so the outer test is true exactly when the shift of *q0 is 0, picking
     the u16 sum minus a 0-or-1 flag; otherwise !0 is 1 and the result is the 0-or-1 comparison
     s1.m2 <= (u16)p1. */
  return (u32)((u8)(safe_shr_si((i16)(*q0), s1.m0) ? (u8)0u : (u8)((i32)p0 || (i8)127)) ? (u32)((u16)((u16)(safe_add_ui((u16)56046u, ps->arr[1])) - (u16)((i8)((i32)(g5) != (i32)(g6))))) : (u32)((u8)(!((i32)0l)) ? (u32)((u32)(s1.m2) <= (u32)((u16)p1)) : (u32)((u8)255u && (*q2))));
}

/* Assigns only locals and its by-value parameters, so callers see nothing but the return of g5. */
i16 f4(u32 p0, u8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (*q1);
  i32 l1 = (i32)((i8)g1 || p0);
  i32 l2 = (i32)(l0 || s1.m1);
  p0 = (u32)2048ul;
  p1++;
  /* 127 * 1 is 127; adding g1 wraps, e.g. g1 = 96 gives 223, narrowed to -33. */
  l0 = safe_add_sc(safe_mul_sc((i8)127, (i8)1), (i8)((u16)((i32)((i32)((i32)g1) ^ (i32)(i1)))));
  /* The negation of a nonzero constant is nonzero, so the left shift runs with 161 & 31 = 1. The
     divisor (i8)p2 | -1 is -1, i.e. 4294967295 as u32, so the division gives 1 only when the
     product is 4294967295, and 0 otherwise. */
  l0 = (i8)((u32)((u32)((i32)(safe_neg_ul((u32)3476484161ul) ? safe_shl_sl((i32)80706224l, (u8)161u) : (i32)98168185l)) - (u32)(safe_div_ul(safe_mul_ul(g3, p0), (u32)((i16)((i16)((i8)p2) | (i16)((i16)(-1))))))));
  p1--;
  return g5;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)(-(i16)((i8)ps->m1)));
  static i32 st = (i32)2l;
  /* The calls run in this order because each reads globals that the earlier ones wrote. */
  f0();
  f1();
  f2();
  /* The low byte of a0[2], INT32_MIN initially, is 0; st is 2 on the first run, so g5 is passed. */
  f3((u8)a0[2], (i32)(st ? (i32)g5 : st));
  /* The || yields 1, and (u8)g5 & 7 is the shift count; for g5 = 32767 that is 7. */
  f4((u32)((i32)(-546964893l) || (i32)2147483647l), safe_shl_uc(s0.m0, (u8)g5), (u32)((u32)((u32)((u32)64ul) + (u32)(s0.m0))));
  st = (i32)(f2());
  /* Both a0 indices are masked to 0..7, and safe_div_sl and safe_mod_sl return their dividend on a
     zero divisor, so nothing divides by zero. */
  ps->m0 = (u8)((i32)(~(i32)(safe_mod_sl((i32)((u8)s0.m2 && (i8)17), safe_div_sl(a0[(u8)((i16)((i32)(st) == (i32)((i8)(*q0)))) & 7], a0[(u8)((i8)126) & 7])))));
  /* The divisor is forced into 1..63 by % 63 + 1. */
  a1[(u8)((u32)((i16)(g5) != (i16)(s0.m0))) & 7] /= (u16)((u8)(safe_sub_uc(safe_shr_uc((u8)0u, (u8)0u), (u8)((u32)(-(u32)(ps->m2))))) % 63 + 1);
  /* Shifting left by 13 in u16 keeps only the low three bits of the shifted a1[7], so the branch
     runs when any of those bits is set. */
  if ((i16)((u16)((u16)((u16)(safe_shr_ui((u16)a1[7], ps->m0))) << 13)))
  {
    /* Starting the do-while at 1 makes it run exactly once. */
    i0 = 1;
    do
    {
      /* g4 becomes the 0-or-1 result of the comparison. */
      g4 = (u32)((i32)((i32)((u32)((u32)((u32)((u32)((i16)(-(i16)(g1))))) >> 24))) >= (i32)((i16)((u32)((i32)(*q0)) <= (u32)((u32)(s1.m1 ? s1.m2 : (u32)1134659897ul)))));
      g1 ^= (i8)((i8)114);
      i1 = 1;
      /* i1 starts at 1, so this loop runs once and leaves i1 at 0. */
      while (i1 != 0)
      {
        s0.m1++;
        i1--;
      }
      i0--;
    } while (i0 != 0);
    ps = &s1;
    for (i0 = 0; i0 < 1; i0++)
    {
      /* Copies all of s1 into s0, replacing every field s0 had. */
      s0 = *ps;
      /* From here on *q0 reads a0[3] instead of g6. */
      q0 = &a0[3];
    }
  }
  else
  {
    /* ps is &s1, so this squares s1.m2 modulo 2^32. */
    ps->m2 *= (u32)(s1.m2);
    g4++;
    g2 %= (u8)((u8)((u8)(f0())) % 63 + 1);
  }
  /* (u16)2 | (u16)64 is 66, so this test is always true; the line after the increment ANDs g1,
     through q1, with i0 >> 11, which is 0 for any u8, clearing g1. */
  if ((u8)((u16)((u16)((i8)2) | (u16)((u16)((i8)64)))))
  {
    s0.m1++;
    (*q1) &= (i8)((i8)((u16)((u16)((u16)((u16)(i0))) >> 11)));
  }
  else
  {
    (*q1) = (i8)((u16)((u16)(safe_add_ui((u16)46823u, s1.arr[(u8)((i32)s0.m0) & 3])) * (u16)((u8)ps->m2)));
    if ((u8)((i32)(safe_shr_uc(s1.m0, (u8)8u)) > (i32)((i32)((u16)((u16)(s1.arr[1]) + (u16)((u8)a1[(u8)((*q2)) & 7]))))))
    {
      s1.arr[2] -= (u16)((u16)((i32)(~(i32)(safe_sub_sl((i32)(*q0), (i32)g4)))));
      /* Shifting a u8 right by 7 leaves 0 or 1. */
      g2 >>= 7;
    }
    else
    {
      st = (i32)(f0());
      g5 |= (i16)(g5);
      ps->m2 <<= 29;
    }
    s0.m1--;
  }
  /* i1 is 0 on both paths above, so the f4 call is never evaluated and s1.arr is indexed; (u16)(x
     << 12) has its low 12 bits clear, so the index is 0. */
  l0 = (u16)(f3(ps->m0, (i32)(i1 ? (i32)a0[(u8)((u32)(f4(safe_neg_ul(g3), (u8)((u32)0ul), safe_sub_ul((u32)3851958190ul, ps->m2)))) & 7] : (i32)s1.arr[(u8)((u32)((u16)((u16)((u16)(s0.arr[3])) << 12))) & 3])));
  /* The hash multiplies by 31 and adds each value in a fixed order modulo 2^32; negative values
     convert modulo 2^32, so g0 = -128 adds 4294967168. */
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
/* Prints the hash as an unsigned long after one run. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Builds without REFERENCE only run the program and leave the hash in the global checksum. */
void main(void)
{
  run();
}
#endif

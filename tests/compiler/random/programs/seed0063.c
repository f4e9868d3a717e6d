/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Builds a seeded self-checking program in which f0 to f3 read and rewrite globals, the arrays a0
   and a1, and structs s0 and s1, partly through ps and the aliases q0, q1 and q2. run calls f0,
   f1, f2 and f3 in order, calls f3 twice more inside one expression, then hashes every global and
   field into checksum as checksum*31 + value. The REFERENCE build prints checksum; the other build
   only runs. */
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

/* run hashes each struct in order: m0, m1, m2, then arr[0] to arr[3]. */
struct S
{
  u32 m0;
  u16 m1;
  i16 m2;
  i8 arr[4];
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
/* Operands promote to int, so -128 / -1 is 128 in int before the narrowing cast; a zero divisor
   returns a. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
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
/* The count is masked to 0..15, so b = 255 shifts by 15. */
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
u32 safe_mul_ul(u32 a, u32 b)
{
  return (u32)((u32)a * (u32)b);
}
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}

/* q0 aliases a1[6], q1 aliases a0[0] and q2 aliases a0[4]; a write through any of them changes
   that array element. */
u16 g0 = (u16)65535u;
u16 g1 = (u16)0u;
u8 g2 = (u8)249u;
u32 g3 = (u32)4294967295ul;
i16 g4 = (i16)(-11246);
u8 g5 = (u8)150u;
i8 a0[8] = {(i8)8, (i8)2, (i8)127, (i8)58, (i8)1, (i8)127, (i8)79, (i8)64};
i16 a1[8] = {(i16)16384, (i16)1426, (i16)4466, (i16)128, (i16)(-17031), (i16)(-1), (i16)32419, (i16)32767};
struct S s0 = {(u32)139764082ul, (u16)57203u, (i16)29846, {(i8)8, (i8)127, (i8)22, (i8)127}};
struct S s1 = {(u32)1639073974ul, (u16)128u, (i16)(-30075), {(i8)(-106), (i8)(-2), (i8)(-128), (i8)(-128)}};
struct S *ps = &s0;
i16 *q0 = &a1[6];
i8 *q1 = &a0[0];
i8 *q2 = &a0[4];
u32 checksum;

i32 f0(u8 p0, u8 p1);
void f1(void);
u16 f2(void);
u16 f3(i8 p0, i32 p1, i8 p2);
void run(void);

i32 f0(u8 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_add_sc((*q2), (i8)(*q2));
  /* The i8 difference is converted to u32, so a negative result is stored as a value near
     4294967295. */
  s1.m0 = (u32)(safe_sub_sc(safe_add_sc(s0.arr[(u8)((i32)((u32)(-(u32)(ps->m0)))) & 3], s1.arr[(u8)(safe_mul_ul((u32)i0, (u32)1000001041ul)) & 3]), safe_mul_sc((i8)81, s0.arr[(u8)((i32)((i16)((i16)((i8)8) | (i16)(p0)))) & 3])));
  /* !(s1.m2) is 0 or 1, so this branch runs only when s0.m0 is 0 or 1 matching it. */
  if ((u16)((u32)(s0.m0) == (u32)((u16)(!(s1.m2)))))
  {
    g0 = (u16)((i32)((i32)((i32)((i8)((i32)(-1681666399l) ? a0[4] : ps->arr[(u8)((u8)((u32)((u32)(ps->m2) ^ (u32)((u32)4194304ul)))) & 3]) < (i8)((u32)ps->m2))) | (i32)((i16)1024)));
    a0[(u8)((i16)((i32)((i32)((i32)g4) | (i32)((i16)ps->arr[3])))) & 7] &= (i8)((i8)((i16)(-(i16)((*q2)))));
  }
  /* Shifting left by 30 leaves only bits 30 and 31, and the u16 cast drops both. The multiplier is
     therefore 0, and ps->m1 becomes 0. */
  ps->m1 &= (u16)(safe_mul_ui(ps->m1, (u16)((u32)((u32)((u32)(s0.m0)) << 30))));
  return (i32)((u8)s0.m1);
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i16)(-(i16)((i8)(-128))));
  i16 l1 = safe_mod_si((i16)i1, (i16)(-31980));
  i16 la[4] = {(i16)(-31585), (i16)32767, (i16)32767, (i16)(-32767 - 1)};
  /* s0.m1 << 11 has its low 11 bits clear, so its low byte is 0. The whole expression yields 0,
     and s1.m2 always becomes 0. */
  s1.m2 = (i16)((i16)(-(i16)((i8)((i16)((i16)((u8)((u8)((u16)((u16)((u16)(s0.m1)) << 11)))) >> 4)))));
  a1[4] |= (i16)((i16)(*q2));
  /* A u32 is never below 0, so the compare is 0. ~0 as u8 is 255, masked to a shift of 7, which
     leaves only bit 0 of the chosen value, moved to bit 7. */
  g2 = safe_shl_uc((u8)(safe_sub_sc(ps->arr[2], (i8)127) ? (u8)((u16)((u16)((u16)(g0)) >> 9)) : (u8)138u), (u8)((u16)(~(u16)((u16)((u32)((i32)g2) < (u32)((u32)0ul))))));
  ps->m2 = (i16)((u16)(-(u16)(ps->m1)));
  ps = &s0;
}

u16 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_div_sc((i8)(-17), (i8)127);
  u16 l1 = safe_shr_ui((u16)0u, (u8)255u);
  i32 l2 = (i32)((u16)((u16)(g0) - (u16)((*q2))));
  s1.m1 >>= 7;
  /* s1.m2 && 0 is 0, so ! gives 1 and s0.m1 drops by exactly 1. */
  s0.m1 -= (u16)((u16)(!((i16)(s1.m2 && (i8)0))));
  /* !2 is 0, so ps->m0 has 0 subtracted. */
  ps->m0 -= (u32)((u32)((i16)((i16)((u8)((u8)(!((u8)2u)))) >> 3)));
  l1 = (u16)(f0(g2, (u8)(i0 ? i0 : i1)));
  g1 = safe_shr_ui((u16)((u32)((u32)((u32)((i16)(-(i16)(i1)))) & (u32)((i32)((*q2))))), safe_mul_uc((u8)((i16)((i16)(g5) & (i16)((i16)4))), (u8)((i32)(~(i32)(l2)))));
  *ps = s1;
  /* The comparison is 0 or 1, and the shift count is s0.m0 masked to 0..15. The result is 1 only
     when the comparison holds and the count is 0. */
  return (u16)(safe_shr_ui((u16)((u16)(s0.m1) >= (u16)((i8)(-95))), (u8)((u32)((u32)(i1) | (u32)(s0.m0)))));
}

/* Assigns only its parameters and locals, so calling it changes no global; it always returns
   s0.m1. */
u16 f3(i8 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)((u16)((u16)35635u)) << 12));
  i32 l1 = (i32)((u32)((u32)((u32)((u32)2ul)) >> 9));
  p2 *= (i8)((i8)((u16)((u16)((u16)((u16)(g2))) << 3)));
  p1 = safe_shl_sl((i32)((i16)((i16)((u8)((i16)((i16)((u8)107u) ^ (i16)((i16)(-32767 - 1))))) - (i16)((*q1)))), (u8)((u16)((u16)((u16)(g1)) >> 4)));
  /* The divisor x % 63 + 1 is in 1..63, so p0 /= never divides by zero. */
  p0 /= (i8)((u8)((u8)((i32)((i32)(safe_shr_sl(p1, (u8)ps->m1)) ^ (i32)(safe_sub_ui(g1, (u16)1u))))) % 63 + 1);
  l0 = (u32)((i16)(-1) ? (u32)((i32)((i32)(-2147483647l - 1l)) != (i32)((u16)((*q0)))) : l0);
  l0 = safe_div_ul(g3, l0);
  return s0.m1;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_shr_ui(g0, (u8)g1);
  i8 l1 = (i8)((u16)((u16)((u16)((u16)i1)) >> 4));
  u16 l2 = (u16)(ps->m2 && (u32)1073741824ul);
  f0((u8)((i32)((i32)((i32)g3) & (i32)((i8)s0.m2))), g2);
  f1();
  f2();
  /* g2 < 0 is false for a u8, so the i32 argument is 0. */
  f3(safe_add_sc((i8)l2, (*q2)), (i32)(g2 < (u8)0u), (i8)((u16)((u16)((u16)(ps->m1)) >> 2)));
  ps->arr[3] = a0[(u8)(safe_shl_sl((i32)g4, i0)) & 7];
  /* Both f3 calls return s0.m1, so s1.m2 becomes ((g1 + 2048) * s0.m1) ^ s0.m1, computed in u16. */
  s1.m2 = (i16)((u16)((u16)(safe_mul_ui(safe_add_ui((u16)g1, (u16)2048u), (u16)(f3((i8)((u16)s1.m2), (i32)g0, ps->arr[(u8)((u32)(ps->m1)) & 3])))) ^ (u16)((u16)(f3((i8)(s1.m1 & (u16)4u), (i32)ps->m2, safe_mul_sc((*q2), a0[(u8)((i32)((u32)(~(u32)((u32)783208829ul)))) & 7]))))));
  a1[(u8)((i8)127) & 7] = (i16)(!((u8)((i16)((i16)(~(i16)((*q0)))) != (i16)((u16)27641u ? (i16)s1.m0 : s1.m2))));
  /* s1.m1 is masked to 0..3 to pick the s0.arr element. */
  s1.m0 = (u32)s0.arr[(u8)(s1.m1) & 3];
  /* The fold order fixes the result; each value is converted to u32 first, so negative i8 and i16
     fields add large numbers. */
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
/* Prints checksum with %lu after widening it to unsigned long. */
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

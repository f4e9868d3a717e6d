/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* HOST builds take exact widths from stdint.h. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Target builds map i16 and u16 to int and unsigned int. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* S has three i32 members and an i32 array around one i8; s1 is reached both by name and through
   ps, which is never repointed. */
struct S
{
  i32 m0;
  i32 m1;
  i8 m2;
  i32 arr[4];
};

i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
i8 safe_neg_sc(i8 a)
{
  return (i8)((u16)0 - (u16)a);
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
/* Only a zero divisor needs guarding; f4 calls safe_div_uc(245, 0), which returns 245. */
u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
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
/* Zero divisor and -32768 % -1 return a unchanged. */
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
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
/* When the magnitude of a is below b the remainder is a itself, as in run's call with b =
   2147483647. */
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
/* Negative values go through ~, so only a non-negative value is shifted; a = -5, b = 1 gives -3. */
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
}

i8 g0 = (i8)127;
i16 g1 = (i16)2;
/* g2 holds the most negative i32, the value the safe_div_sl and safe_mod_sl guards check. */
i32 g2 = (i32)(-2147483647l - 1l);
i8 g3 = (i8)2;
u16 g4 = (u16)2u;
i8 g5 = (i8)127;
u16 g6 = (u16)29068u;
i32 g7 = (i32)(-2l);
u8 a0[8] = {(u8)80u, (u8)124u, (u8)200u, (u8)255u, (u8)0u, (u8)2u, (u8)0u, (u8)202u};
u32 a1[8] = {(u32)4294967295ul, (u32)3686140019ul, (u32)2608716233ul, (u32)0ul, (u32)4096ul, (u32)0ul, (u32)0ul, (u32)2ul};
struct S s0 = {(i32)108741400l, (i32)8388608l, (i8)(-128), {(i32)35332025l, (i32)(-1l), (i32)(-2147483647l - 1l), (i32)2l}};
struct S s1 = {(i32)2147483647l, (i32)33554432l, (i8)(-85), {(i32)(-982565560l), (i32)2147483647l, (i32)2147483647l, (i32)393286423l}};
/* q0 aliases a1[3], q1 aliases a0[5] and q2 aliases g0, so *q2 reads g0 after f0 has reduced it. */
struct S *ps = &s1;
u32 *q0 = &a1[3];
u8 *q1 = &a0[5];
i8 *q2 = &g0;
u32 checksum;

i32 f0(i16 p0, i32 p1);
void f1(void);
u32 f2(i32 p0, i16 p1);
i8 f3(u8 p0, u16 p1);
void f4(void);
void f5(u16 p0);
void run(void);

i32 f0(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 16 >> 1 gives 8. */
  i32 l0 = (i32)((i16)((i16)((u8)((u8)16u)) >> 1));
  /* Only the low 16 bits survive the i16 cast, so -2147483648 | 2 becomes 2. */
  i16 l1 = (i16)((i32)((i32)(g2) | (i32)(g4)));
  i16 l2 = (i16)((i16)((i16)((u8)(a0[0])) << 0));
  g5++;
  /* Oring with 32767 sets the low 15 bits, so g1 = 2 becomes 32767. */
  g1 |= (i16)((i16)32767);
  /* 112 % 63 + 1 is 50, so g0 = 127 becomes 27 on the first call. */
  g0 %= (i8)((u8)((u8)112u) % 63 + 1);
  /* A u8 shifted right by 15 is always 0, so the result is 1 when -g5 is nonzero and 0 when it is
     zero. */
  return (i32)((u16)((i32)(safe_neg_sc(g5)) != (i32)((i32)((i16)((i16)((u8)(a0[4])) >> 15)))));
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* Oring with 33 makes l0 at least 33, so the safe_mod_si divisor below is never 0. */
  i16 l0 = (i16)((u8)33u | a0[(u8)(ps->m0) & 7]);
  l0 = (i16)(f0(safe_mod_si((i16)g4, l0), (i32)((u16)65535u)));
  /* No u32 exceeds 4294967295, so the comparison is 0 and s0.m1 becomes 0. */
  s0.m1 = (i32)((u32)((u32)4294967295ul) < (u32)(safe_div_sl(s1.m1, (i32)(ps->m1 && l0))));
}

u32 f2(i32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i8)2);
  /* (4 << 8) is 1024, whose u8 cast is 0, so l1 starts from a1[0]. */
  u32 l1 = a1[(u8)((u16)((u16)((u16)((u16)((u16)4u)) << 8))) & 7];
  i0 = 2;
  do
  {
    p0 = s1.arr[2];
    p0 |= (i32)((i32)(-563152805l));
    i0--;
  } while (i0 != 0);
  /* i0 is 0 after the loop, so the divisor is (u8)(*q1 || ...) = 1, then 1 % 63 + 1 = 2, and p1 is
     halved toward zero. */
  p1 /= (i16)((u8)((u8)(i0 ? (*q1) : (u8)((*q1) || (i32)(-2147483647l - 1l)))) % 63 + 1);
  l1++;
  /* The inner value is 0 or 1, so the function returns 1 exactly when that value is 0. */
  return (u32)((u32)((u16)((i16)(g3) <= (i16)((i8)((u32)((u32)(a1[(u8)((u32)((i32)(-952517353l) ? l1 : l1)) & 7]) & (u32)(g4)))))) <= (u32)((u32)0ul));
}

i8 f3(u8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)s0.m2;
  i8 l1 = (i8)(-2);
  u8 l2 = i0;
  i8 la[4] = {(i8)2, (i8)(-128), (i8)(-15), (i8)(-128)};
  for (i0 = 0; i0 < 4; i0++)
  {
    l0 = (u32)((i16)((i16)((u8)(safe_add_uc((u8)((u32)((u32)((i32)(-835863791l)) & (u32)((u32)33554432ul))), (u8)((u16)((u16)((i8)64) | (u16)((u16)0u)))))) << 6));
  }
  i0 = 3;
  /* Three passes, each calling f2 twice: the inner result, masked to 0..7, picks the a0 entry used
     as the shift count. */
  while (i0 != 0)
  {
    l1 = (i8)((i32)((i32)((i16)((i16)(f2(safe_shr_sl(s1.m0, a0[(u8)((i8)(f2((i32)((u32)(~(u32)((u32)g7))), (i16)(p1)))) & 7]), safe_neg_si(g1))) || s0.arr[1])) ^ (i32)((i32)(safe_mod_ui((u16)65535u, g4)))));
    i0--;
  }
  /* After the loop i0 is 0, so 0 - 2 in u8 is 254; g3 stays 2, so !g3 is 0 and the shift leaves
     254. */
  p0 = safe_mul_uc((u8)((i16)((i16)((i16)(g1) & (i16)((i8)127))) || (u32)((u8)39u && g6)), safe_shr_uc(safe_sub_uc(i0, (u8)2u), (u8)(!((i32)g3))));
  p1--;
  /* The ! turns the remainder into a shift count of 0 or 1 for *q2, which is g0. */
  return safe_shl_sc((*q2), (u8)(!(safe_mod_sl((i32)(-2147483647l - 1l), ps->m0))));
}

void f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)(ps->m2) <= (i16)((i8)127));
  g1 = g1;
  /* The % 63 + 1 keeps the divisor in 1..63. */
  ps->m1 %= (i32)((u8)(safe_add_uc((u8)((i32)((i8)8) < (i32)((i32)s1.arr[0])), (u8)g5)) % 63 + 1);
  /* Negating 65535 and casting to u16 gives 1, and the || gives 1, so s0.m0 has its low bit
     flipped. */
  s0.m0 ^= (i32)((i32)((u32)((u32)((u32)((u16)(-(u16)((u16)65535u)))) | (u32)((u16)(a1[(u8)((i32)(!(g5))) & 7] || (u16)65535u)))));
  /* i0 and i1 are 0, so the target is s0.arr[0], the first argument is 245 and a0[2] = 200 >> 4
     gives 12. */
  s0.arr[(u8)(i0) & 3] |= (i32)((i32)(f3(safe_div_uc((u8)245u, i0), (u16)((i16)((i16)((u8)(a0[(u8)(safe_shr_uc((u8)2u, i1)) & 7])) >> 4)))));
  f2((i32)(f2((i32)((i16)((i16)(a0[1]) ^ (i16)((u8)g3))), (i16)(g1 && (i16)g1))), safe_sub_si(g1, (i16)a1[3]));
}

void f5(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mod_sc((i8)(-128), g5);
  static i8 st = (i8)100;
  i8 *lp = &g3;
  f1();
  /* ~0 is -1, so the product is 0 - p0 with u32 wrap; i0 is 0, which makes the && term 0, so
     ps->m1 gets -p0. */
  ps->m1 = safe_add_sl(safe_mul_sl((i32)((i32)(~(i32)((i32)0l))), (i32)((u16)((u16)((u16)(p0)) << 0))), (i32)((u32)(a0[(u8)((i16)((u32)((u32)(g4) * (u32)(a1[3])))) & 7] && i0) && (*q0)));
  /* 255 > i1 is 1, so the != test is 1 and the low bit of ps->m1 is set. */
  ps->m1 |= (i32)((i32)((u16)((u16)0u) != (u16)((u16)((i16)((u8)255u) > (i16)(i1)))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* ~(u8)0 as i16 is -1, which indexes a1[7] = 2, and 2 >> 30 gives l0 = 0. */
  i32 l0 = (i32)((u32)((u32)((u32)(a1[(u8)((i8)((i16)(~(i16)((u8)0u)))) & 7])) >> 30));
  u32 l1 = a1[(u8)(safe_mod_sl((i32)(-1034883509l), (i32)2147483647l)) & 7];
  u16 la[4] = {(u16)2u, (u16)4u, (u16)8u, (u16)2u};
  /* s0.m2 = -128 becomes 128 as u8, and 128 & 3 selects s1.arr[0]. */
  f0((i16)((u32)s1.arr[(u8)(s0.m2) & 3]), (i32)(-1l));
  f1();
  f2((i32)(g0 ? (i32)g3 : (i32)i1), (i16)(g5 & (i8)(-128)));
  /* safe_shl_uc(0, 168) is 0, so a0[0] is passed; g6 + 65535 in u16 is g6 - 1. */
  f3(safe_add_uc(a0[(u8)(safe_shl_uc(i0, (u8)168u)) & 7], (u8)0u), safe_add_ui(g6, (u16)65535u));
  f4();
  f5(safe_add_ui((u16)4u, (u16)g7));
  /* f4 runs a second time on the state left by f5 and the first f4. */
  f4();
  g2 = (i32)((i32)((u16)((i16)((i16)((u8)(a0[7])) >> 12)) && safe_sub_ul((u32)2884545114ul, a1[5])) ? s1.m0 : safe_mod_sl((i32)s0.m0, (i32)((i16)(~(i16)(g1)))));
  s0.m1 = s1.m0;
  ps->arr[3] = s1.m0;
  /* The test is a nonzero constant, so both f2 stores below run. */
  if ((i32)2097152l)
  {
    l0 = (i32)(f2((i32)((u16)((u16)((u16)(la[1])) << 3)), safe_add_si((i16)s0.m0, g1)));
    s1.arr[(u8)((u32)(s0.m2 ? l1 : l1)) & 3] = (i32)(f2(g7, safe_sub_si((i16)g6, g1)));
  }
  /* l0 && 32 is 0 or 1, passed as p0. */
  s1.m0 = (i32)(f3((u8)(l0 && (i8)32), (u16)a0[7]));
  g2 = (i32)1l;
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  /* g2 was set to 1 just before the fold. */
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
/* With REFERENCE, main prints checksum as unsigned long. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Otherwise main just runs, leaving the result in checksum. */
void main(void)
{
  run();
}
#endif

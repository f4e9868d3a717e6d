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
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

struct S
{
  u16 m0;
  u8 m1;
  u8 m2;
  i16 m3;
  u16 arr[4];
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
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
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
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_add_si(i16 a, i16 b)
{
  return (i16)((u16)a + (u16)b);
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
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

i32 g0 = (i32)(-288776698l);
i8 g1 = (i8)101;
i8 g2 = (i8)(-128);
u16 g3 = (u16)64u;
u16 g4 = (u16)0u;
u16 g5 = (u16)24339u;
u32 g6 = (u32)0ul;
u32 g7 = (u32)2656263933ul;
i16 a0[8] = {(i16)0, (i16)2, (i16)25753, (i16)28331, (i16)32767, (i16)9553, (i16)32767, (i16)8351};
u16 a1[8] = {(u16)0u, (u16)860u, (u16)16384u, (u16)22394u, (u16)256u, (u16)5664u, (u16)512u, (u16)0u};
struct S s0 = {(u16)128u, (u8)244u, (u8)64u, (i16)(-32767 - 1), {(u16)33019u, (u16)65535u, (u16)0u, (u16)65535u}};
struct S s1 = {(u16)65535u, (u8)15u, (u8)0u, (i16)(-3227), {(u16)7537u, (u16)36483u, (u16)4u, (u16)34926u}};
struct S *ps = &s1;
i32 *q0 = &g0;
i16 *q1 = &s1.m3;
u16 *q2 = &s0.m0;
u32 checksum;

void f0(i8 p0, u32 p1);
void f1(i16 p0, u8 p1, u16 p2);
i32 f2(void);
u16 f3(void);
u8 f4(u8 p0, u16 p1);
u32 f5(u16 p0, i32 p1, i8 p2);
void run(void);

void f0(i8 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 2 whenever g0 is nonzero; otherwise an element of ps->arr picked by g6's low two bits. */
  i16 l0 = (i16)(g0 ? (i16)2 : (i16)ps->arr[(u8)(g6) & 3]);
  /* Initialised once and kept across calls. */
  static i16 st = (i16)1;
  i16 *lp = &s1.m3;
  /* The divisor is g0's low byte moved up eight bits; when that byte is 0, safe_mod_ui returns
     s0.m0 unchanged. */
  g4 = safe_mod_ui(s0.m0, (u16)((u16)((u16)((u16)((u16)(*q0))) << 8)));
  /* -43 has low byte 213, so s1.arr[1] is written; the inner index is 0 because a u8 shifted right
     by 12 is 0, and a nonzero low byte in s0.arr[0] picks 5271 plus m2 << 7, otherwise a1[5]. */
  s1.arr[(u8)((i8)(-43)) & 3] = (u16)((u32)((i16)(-(i16)(safe_neg_uc((u8)s0.arr[(u8)((i16)((i16)((i16)((u8)(s1.m1)) >> 12))) & 3])))) ? safe_add_ui((u16)5271u, (u16)((i16)((i16)((u8)(ps->m2)) << 7))) : a1[5]);
  i0 = 4;
  do
  {
    i1 = 1;
    do
    {
      g2 = (i8)127;
      /* The switch value is 0 & 7 = 0, so neither case is taken. */
      switch ((u8)((i32)0l) & 7)
      {
      case 5:
        break;
      case 7:
        g3 %= (u16)((u8)((u8)((u32)((u32)((u32)((i32)((u8)(*q0)) == (i32)((i32)673407985l))) + (u32)((u8)((u16)((u16)((u16)a1[7]) & (u16)(st))))))) % 63 + 1);
        break;
      }
      q0 = &g0;
      i1--;
    } while (i1 != 0);
    /* s0.m3 does not change inside this loop, so over the four passes the same element has bit 3
       flipped four times and ends as it was on entry. */
    s1.arr[(u8)(s0.m3) & 3] ^= (u16)((u16)8u);
    i0--;
  } while (i0 != 0);
  i0 = 3;
  do
  {
    for (i1 = 0; i1 < 3; i1++)
    {
      /* ANDing with 3, then 2, then 1 leaves s0.m1 at 0 once the outer loop ends. */
      s0.m1 &= (u8)(i0);
      g0 = g0;
      /* The % 63 + 1 form keeps the divisor in 1 to 63; with m1 at 0 it is 1 and m3 is unchanged. */
      s1.m3 /= (i16)((u8)((u8)((i16)((i16)((u8)(safe_shl_uc(s0.m1, i1))) << 5))) % 63 + 1);
    }
    p0++;
    i0--;
  } while (i0 != 0);
}

void f1(i16 p0, u8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_mul_ul(g6, g6);
  static u16 st = (u16)256u;
  i8 *lp = &g2;
  i0 = 2;
  do
  {
    /* i1 is 0 here, so safe_shr_sc passes 0 to each of the two f0 calls. */
    f0(safe_shr_sc((i8)i1, s0.m2), (u32)106275259ul);
    i0--;
  } while (i0 != 0);
  s1.m1--;
  if (safe_div_uc(safe_neg_uc(i1), s0.m2))
  {
    i0 = 3;
    do
    {
      (*q2) += (u16)((u16)3u);
      lp = &g2;
      (*q0) = (i32)((i32)((u16)((i32)((i32)((i32)2147483647l) ^ (i32)((i32)s1.m0)))) <= (i32)((i32)((i16)((i16)(safe_div_sc(g1, (*lp))) & (i16)((i16)ps->m3)))));
      i0--;
    } while (i0 != 0);
    ps->arr[3] <<= 9;
    f0(g2, (u32)((i16)(ps->m2) < (i16)(s0.m3)));
  }
  /* Negating twice in u8 restores p1, e.g. 200 to 56 to 200, so this is m1 ^= p1. */
  s1.m1 ^= (u8)(safe_neg_uc(safe_neg_uc(p1)));
  f0(safe_shl_sc(g2, s1.m1), (u32)s1.m0);
  /* i0 is 0 after the loops above, so the second argument is 0. */
  f0((i8)((i16)(~(i16)(g2))), (u32)((u32)(-(u32)((u32)i0))));
}

i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i32)g5 || (u8)0u);
  u32 l1 = (u32)((u16)((u16)((u16)(ps->arr[(u8)((i32)((u16)g4)) & 3])) >> 1));
  static u8 st = (u8)0u;
  i16 la[4] = {(i16)2, (i16)4607, (i16)(-13416), (i16)512};
  f0(g2, (u32)((u16)53053u));
  g7 /= (u32)((u8)((u8)((i32)((u32)(s1.arr[(u8)(safe_add_ul(g6, g6)) & 3]) >= (u32)(l1)) ? (u8)((i16)((i16)(la[(u8)((u16)(s1.m3 && ps->m3)) & 3]) | (i16)((i8)s0.m0))) : (u8)((i16)(~(i16)(g1))))) % 63 + 1);
  /* A u16 m0 never exceeds 3034066592, so the third argument is 0; st stays 0 because nothing here
     writes it, so its negation is 0. */
  f1((i16)(l1), safe_neg_uc(st), (u16)((u32)(s0.m0) > (u32)((u32)3034066592ul)));
  /* 4 & 3 picks s0.arr[0]. */
  ps->m0 /= (u16)((u8)((u8)((u32)((u32)((i32)(s0.arr[(u8)((u16)4u) & 3])) ^ (u32)(safe_mul_ul((u32)3ul, (u32)s0.m1))))) % 63 + 1);
  return (i32)(-2147483647l - 1l);
}

u16 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)(-(u16)((u16)0u)));
  l0 += (i8)((i8)(s0.m0 && (i8)((i16)((i16)((u8)s0.m2) ^ (i16)((i16)16)))));
  l0 = safe_add_sc(safe_mul_sc((i8)127, (i8)((u16)65535u && s0.m1)), (i8)((i16)((i16)((u8)((u8)((i8)a1[(u8)(safe_shl_si((*q1), s1.m1)) & 7] ? i0 : (u8)ps->m3))) >> 7)));
  l0 &= (i8)((i8)((u32)((u32)((i8)(i1 ? g1 : (i8)(-35))) ^ (u32)(safe_div_ul(g6, (u32)2798009165ul)))));
  l0 &= (i8)((i8)((u32)((u32)((u32)((u16)((u16)(s1.arr[(u8)((u32)0ul) & 3]) * (u16)(s0.m3)))) ^ (u32)((i8)8))));
  l0 = l0;
  /* No u16 exceeds 65535, so the comparison is 1 and the divisor is 1 % 63 + 1 = 2; l0 is halved
     toward zero. */
  l0 /= (i8)((u8)((u8)((u16)((u16)65535u) >= (u16)(safe_add_si(ps->m3, (i16)ps->m1)))) % 63 + 1);
  /* i1 is 0 throughout, so the mask is 0 and f3 returns 0 whatever the shift count. */
  return safe_shr_ui((u16)((u16)((u16)(i1) & (u16)((u16)((i32)(-1006413436l) && s0.arr[(u8)((u8)(l0)) & 3])))), (u8)((u32)((u32)((u32)(g6) + (u32)(g4)))));
}

u8 f4(u8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)2;
  /* The index is the low two bits of -p0, e.g. p0 at 1 picks s0.arr[3]. */
  i32 l1 = safe_add_sl((i32)2l, (i32)s0.arr[(u8)((u8)((i16)(-(i16)(p0)))) & 3]);
  i32 l2 = safe_add_sl((i32)(-2029793671l), (i32)s1.m3);
  l0--;
  /* -32768 is nonzero, so the first branch is taken: g4 or 65535, chosen by s1.m3, divided by g0's
     low 16 bits, or returned as is when those are 0. */
  p1 = (u16)((i16)(-32767 - 1) ? safe_div_ui((u16)(s1.m3 ? g4 : (u16)65535u), (u16)((*q0))) : safe_shr_ui((u16)((u32)((u32)((u8)ps->arr[0]) ^ (u32)((u32)268435456ul))), (u8)((u32)((u32)((i32)1248233580l) | (u32)(g6)))));
  i0 = 1;
  do
  {
    if ((u16)((i16)((i16)((i32)((i32)((i32)g0) & (i32)(ps->m3)))) == (i16)(safe_shl_si(s1.m3, (u8)217u))))
    {
      l0--;
    }
    else
    {
      l2 /= (i32)((u8)((u8)((i32)((i32)(safe_neg_sc(g2)) ^ (i32)(safe_add_sl(g0, l1))))) % 63 + 1);
      if ((u8)(f3()))
        break;
      /* safe_mod_sc(8, 99) is 8, so with f3 returning 0, p1 becomes the u16 of -8, which is 65528. */
      p1 = safe_add_ui((u16)(f3()), (u16)((i16)(-(i16)(safe_mod_sc((i8)8, (i8)99)))));
    }
    i0--;
  } while (i0 != 0);
  /* f3 returns 0, so !0 is 1 and p1 drops by one. */
  p1 -= (u16)((u16)(!((u32)(f3()))));
  return safe_mod_uc((u8)(safe_shl_si(s0.m3, s1.m2)), (u8)((u32)(~(u32)((u32)(l1)))));
}

u32 f5(u16 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u16)((u16)(s0.m1) - (u16)((u16)1024u)));
  i16 l1 = (i16)32767;
  u8 l2 = (u8)((u32)(-(u32)(g6)));
  /* Re-points ps at s0, and nothing later points it back at s1, so later ps-> accesses in every
     function use s0. */
  ps = &s0;
  g7++;
  /* With ps at s0 the remainder is s0.m3 % s0.m3, which is 0, and a zero m3 is returned as 0, so
     the result is the u32 negation of the incremented g7's sign-extended low byte, e.g. a low byte
     of 255 gives 1. */
  return safe_neg_ul((u32)((i16)((i16)((i8)(g7)) | (i16)(safe_mod_si(s0.m3, ps->m3)))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i16)((u8)((u8)191u)) >> 10));
  u16 l1 = (u16)((i16)((i16)2090) != (i16)(s0.m3));
  u16 l2 = safe_sub_ui(s0.arr[2], (u16)i1);
  f0(safe_neg_sc((i8)11), (u32)((i16)((i16)((i16)s1.m2) ^ (i16)(s0.m2))));
  /* 861728421 >> 16 is 13148, whose low byte makes the second argument 92. */
  f1(safe_shr_si((*q1), ps->m2), (u8)((u32)((u32)((u32)((u32)861728421ul)) >> 16)), (*q2));
  f2();
  f3();
  f4((u8)(g2 ? (u8)218u : (u8)8u), (u16)0u);
  f5((u16)((u16)((u16)(l0) & (u16)((u16)ps->arr[0]))), (i32)33554432l, safe_sub_sc((i8)g0, g2));
  l1 = (u16)(f3());
  ps = &s0;
  /* 0 || 19 is 1, so this branch is taken. */
  if ((u8)((i8)((u32)0ul || (i8)19)))
  {
    *ps = s1;
    i0 = 1;
    do
    {
      ps->m0 = (u16)(l0 - (i8)((i16)(-(i16)((i8)(f3())))));
      l1 = (u16)(f4(safe_add_uc((u8)205u, (u8)s1.m3), (u16)(a0[(u8)(safe_shl_ui((u16)0u, i1)) & 7] ? l1 : (u16)65535u)));
      if (safe_add_si((i16)((u8)0u), (i16)((*q1) || s1.m2)))
      {
        l0 = (i8)(f3());
        s0.arr[(u8)(safe_add_sc(g1, (i8)a1[5])) & 3] ^= (u16)(safe_mul_ui((u16)((u16)((u16)((u16)((u16)28152u)) << 13)), (u16)((u32)(-(u32)(g6)))));
      }
      i0--;
    } while (i0 != 0);
    if (a0[(u8)((i32)((i16)((i16)((u8)ps->m1) + (i16)((u8)g4)))) & 7])
    {
      (*q1) = (i16)((u16)((u16)((u16)((u16)((i32)l0 && (i16)256))) << 12));
      i0 = 4;
      do
      {
        s0.m3 = (i16)8918;
        /* 32767 || l0 is 1, so s1.arr[1] is masked with 0 or 1, keeping at most its lowest bit. */
        s1.arr[(u8)((u32)((i16)32767 || l0)) & 3] &= (u16)((u16)(!((u32)((i32)(g0) == (i32)(a0[(u8)((i8)(s0.m0 || l0)) & 7])))));
        i0--;
      } while (i0 != 0);
      ps->m1 = (u8)s0.m2;
    }
    else
    {
      for (i0 = 0; i0 < 2; i0++)
      {
        l1 = (u16)(f5((u16)((i16)(-(i16)((i8)l1))), (i32)(*q1), (i8)(f3())));
        l2 = (u16)(f3());
      }
      /* The inner shift is by 0 or 1; i0 is 2 after the loop, so the outer one shifts by 2. */
      g4 = safe_shl_ui(safe_shl_ui(safe_sub_ui(g4, (u16)0u), (u8)(s0.m3 || (i16)0)), i0);
    }
  }
  g2 = (i8)0;
  f0((i8)((u16)0u ? g2 : g2), (u32)g6);
  checksum = 0;
  /* Each step multiplies by 31 and adds the next field in u32; signed fields convert modulo the
     u32 range, so with a 32-bit u32 an s0.m3 of -32768 adds 4294934528. */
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
  checksum = checksum * (u32)31 + (u32)s0.m3;
  checksum = checksum * (u32)31 + (u32)s0.arr[0];
  checksum = checksum * (u32)31 + (u32)s0.arr[1];
  checksum = checksum * (u32)31 + (u32)s0.arr[2];
  checksum = checksum * (u32)31 + (u32)s0.arr[3];
  checksum = checksum * (u32)31 + (u32)s1.m0;
  checksum = checksum * (u32)31 + (u32)s1.m1;
  checksum = checksum * (u32)31 + (u32)s1.m2;
  checksum = checksum * (u32)31 + (u32)s1.m3;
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
void main(void)
{
  run();
}
#endif

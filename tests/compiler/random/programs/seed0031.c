/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the aliases come from stdint.h. Otherwise i16 is int and i32 is long, matching those
   widths only where int is 16 bits. */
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
  i32 m0;
  u32 m1;
  u32 arr[4];
};

i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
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
u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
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
u16 safe_neg_ui(u16 a)
{
  return (u16)((u16)0 - (u16)a);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_sub_sl(i32 a, i32 b)
{
  return (i32)((u32)a - (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
/* A negative a is complemented, shifted and complemented back, giving an arithmetic shift. For a =
   -7, b = 1: ~a = 6, 6 >> 1 = 3, ~3 = -4. The count is masked to 0..31. */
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
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

u8 g0 = (u8)0u;
u16 g1 = (u16)4u;
i16 g2 = (i16)32767;
u32 g3 = (u32)512ul;
u16 g4 = (u16)16u;
u16 g5 = (u16)40518u;
i32 a0[8] = {(i32)(-2147483647l - 1l), (i32)(-2l), (i32)1988231480l, (i32)1l, (i32)1667732514l, (i32)(-1866524128l), (i32)(-747451241l), (i32)8388608l};
i8 a1[8] = {(i8)0, (i8)32, (i8)4, (i8)(-55), (i8)1, (i8)(-81), (i8)(-128), (i8)(-45)};
struct S s0 = {(i32)(-1l), (u32)2042733726ul, {(u32)4060536308ul, (u32)2291540739ul, (u32)4294967295ul, (u32)122581140ul}};
struct S s1 = {(i32)485296835l, (u32)1279506395ul, {(u32)4294967295ul, (u32)1024ul, (u32)0ul, (u32)4294967295ul}};
/* ps is assigned only &s1, so each ps access reaches s1. */
struct S *ps = &s1;
/* q0 reads g5 until run points it at g4. q1 and q2 alias a1[5] and g2, so writes through *q2
   change g2. */
u16 *q0 = &g5;
i8 *q1 = &a1[5];
i16 *q2 = &g2;
u32 checksum;

i8 f0(i32 p0, u8 p1);
u32 f1(u32 p0);
u16 f2(u16 p0, i32 p1, u16 p2);
i16 f3(void);
void run(void);

i8 f0(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(!(s1.arr[2]));
  i8 l1 = safe_shl_sc(a1[5], i1);
  /* a1[2] = 4 and g3 = 512 are never written, so l2 starts at 512. */
  u32 l2 = (u32)((u16)a1[2] ? g3 : s1.m1);
  /* 16 * 0 is 0, and 0 modulo anything stays 0, so the test is false and l1 takes (i8)p1. */
  l1 = (i8)(safe_mod_uc(safe_mul_uc((u8)16u, (u8)0u), (u8)((i16)(-(i16)((u8)l0)))) ? l1 : (i8)p1);
  /* p1 || 65535 is 1, so l2 ^= 1 << (p1 & 31) and f0 returns the low byte. For p1 = 1, 512 ^ 2 =
     514, so f0 returns 2. */
  l2 ^= (u32)(safe_shl_ul((u32)(p1 || (u16)65535u), p1));
  return (i8)(l2);
}

u32 f1(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* *q1 is a1[5] = -81, so l0 is -1. */
  i8 l0 = safe_add_sc((*q1), (i8)80);
  u16 l1 = g5;
  i8 l2 = (i8)((u16)s1.m1);
  static i32 st = (i32)268435456l;
  /* 4096 << 14 leaves no bits in 16 bits, so the index is 0 and s1.arr[0] wraps from 4294967295 to
     0. */
  s1.arr[(u8)((u32)((u16)((u16)((u16)((u16)4096u)) << 14))) & 3]++;
  l1 = (u16)42154u;
  for (i0 = 0; i0 < 2; i0++)
  {
    g1 -= (u16)(l1);
    /* (u8)(i8)-35 is 221, which masks to 5. s1.m0 is odd on run's call, so multiplying by the
       minimum wraps to the minimum, which is <= g2, storing 1 in a0[5]. */
    a0[(u8)((i8)(-35)) & 7] = (i32)((i32)(safe_sub_sl(safe_mul_sl(s1.m0, (i32)(-2147483647l - 1l)), (i32)((i32)1747288949l == s0.m0))) <= (i32)(g2));
  }
  /* s0.m1 is nonzero on run's call, so this branch runs and i0 is left at 2 by the loop above. */
  if (s0.m1)
  {
    ps = &s1;
    st = (i32)(f0((i32)((i16)32767), (u8)1u));
  }
  else
  {
    i0 = 3;
    while (i0 != 0)
    {
      /* The loop breaks early when the low 16 bits of the sum are nonzero. A p0 whose low 16 bits
         are 0 makes safe_div_ui return 35791. */
      if ((i16)((u32)((u32)(safe_div_ui((u16)35791u, (u16)p0)) + (u32)(safe_add_ul(g3, (u32)st)))))
        break;
      i0--;
    }
    (*q0) = (u16)(f0(st, (u8)((i16)((i16)((i8)(-7)) ^ (i16)((u8)0u)))));
  }
  /* The selector is the low three bits of (u8)ps->arr[0] plus s0.m1. Cases 0 and 4 do nothing, and
     values 1, 2, 5 and 6 go to default. */
  switch ((u8)((i16)((u32)((u32)((u8)((u8)0u ? i1 : (u8)ps->arr[0])) + (u32)((u32)((u32)s0.m1))))) & 7)
  {
  case 0:
    break;
  case 3:
    s0.m0 = safe_shr_sl((i32)(f0(safe_shl_sl(s1.m0, i0), (u8)((u32)((u32)((*q1)) * (u32)(ps->arr[3]))))), (u8)l1);
    break;
  case 4:
    break;
  case 7:
    /* The % 63 + 1 form keeps the divisor in 1..63, and the next line copies s0.m1 into s1.m1. */
    ps->m0 %= (i32)((u8)(safe_sub_uc((u8)255u, safe_mod_uc((u8)a0[(u8)((u8)((*q2) || (i16)(-2))) & 7], i1))) % 63 + 1);
    ps->m1 = s0.m1;
    break;
  default:
    p0 = (u32)((u32)((u32)((u32)2914099681ul) & (u32)((i8)((i32)((i32)(safe_mod_sc(a1[0], l2)) ^ (i32)(safe_mod_sl(st, (i32)2147483647l)))))));
    (*q2) &= (i16)((i16)(f0((i32)((i16)((i16)((u8)(g0)) << 2)), safe_div_uc((u8)1u, (u8)ps->m1))));
    break;
  }
  /* With i0 = 2, 42154 >> 2 = 10538 and 10538 & 3 = 2, so s0.arr[2] is shifted and its top 12 bits
     are lost. */
  s0.arr[(u8)(safe_shr_ul((u32)l1, i0)) & 3] <<= 12;
  return (u32)(g2);
}

u16 f2(u16 p0, i32 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i32)((i32)(g0) ^ (i32)(s0.m0)));
  /* ps is s1, so this is s1.m0 % s1.m0, which is 0, or s1.m0 itself if it is 0. */
  i32 l1 = safe_mod_sl(ps->m0, s1.m0);
  u16 la[4] = {(u16)8375u, (u16)0u, (u16)17722u, (u16)0u};
  p2--;
  /* safe_neg_uc(0) is 0, so the shift keeps -128. 0 << 26 is 0, so the false arm compares 127 >=
     1247403665, giving 0, and l1 = -128. */
  l1 = (i32)((u32)((u32)(safe_shr_sl((i32)((i8)(-128)), safe_neg_uc((u8)0u))) + (u32)((u32)((i16)((u32)((u32)((u32)((u32)0ul)) << 26)) ? (u32)((u16)(*q0)) : (u32)((u32)((i8)127) >= (u32)((u32)1247403665ul))))));
  /* (u8)182 is nonzero, so only the first branch runs. */
  if ((u8)182u)
  {
    i0 = 2;
    do
    {
      p0 = (u16)((u32)((u32)((u32)4294967295ul) ^ (u32)((u8)a0[(u8)((i8)((*q1) && s0.arr[2])) & 7])));
      i0--;
    } while (i0 != 0);
    for (i0 = 0; i0 < 1; i0++)
    {
      p0 %= (u16)((u8)(safe_sub_uc((u8)((u32)((u32)((i16)32767) & (u32)(s1.m1))), (u8)((i32)(~(i32)(l1))))) % 63 + 1);
      /* p0 ^ p0 is 0 and !0 is 1, so only the first branch runs. */
      if ((u32)(!((i32)((u16)((u16)(p0) ^ (u16)(p0))))))
      {
        l1 = safe_sub_sl((i32)((i32)(safe_add_sl((i32)(-1724601059l), s0.m0)) <= (i32)(safe_mul_uc((u8)45u, g0))), (i32)((i16)((i16)((u8)((u8)((i32)((i32)1009847690l) > (i32)((*q1))))) << 4)));
        l1 &= (i32)(safe_shl_sl((i32)((i32)l0), (u8)l0));
      }
      else
      {
        p2 = (u16)(safe_mod_ui((u16)((u32)((u16)p0) >= (u32)((u32)a1[7])), (u16)35829u) || (*q2));
        l0++;
      }
    }
  }
  else
  {
    p0 *= (u16)((*q0));
    la[1] &= (u16)(safe_shr_ui(safe_shl_ui(p2, (u8)0u), safe_shr_uc(i0, g0)));
  }
  l1 = (i32)(f0((i32)(-2147483647l - 1l), safe_add_uc((u8)16u, i1)));
  p0++;
  /* safe_mul_sl(l0, 0) is 0. f0's i8 result converts to u16, so -1 would become 65535. */
  return (u16)(f0(safe_mul_sl((i32)l0, (i32)0l), safe_shr_uc((u8)172u, g0)));
}

i16 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)s1.arr[(u8)((i8)(f0(safe_sub_sl(s1.m0, (i32)ps->m1), (u8)ps->m1))) & 3]) > (u32)(a1[(u8)((i32)(!(g1))) & 7]));
  u8 l1 = (u8)((i16)(~(i16)((i8)s1.m1)));
  u16 la[4] = {(u16)1u, (u16)65535u, (u16)3u, (u16)20149u};
  /* l1 is a u8 and i1 is 0, so l1 >= i1 is 1 and la[1] receives *q0. */
  la[(u8)((u32)(l1 >= i1)) & 3] = (*q0);
  l1 = (u8)((i16)(-(i16)((u8)((u16)s1.m0 ? safe_add_uc(l1, (u8)191u) : (u8)((*q2) && i1)))));
  la[(u8)(g3) & 3] = (u16)(safe_mul_uc((u8)(f0((i32)((i32)(-2147483647l - 1l) ? s0.m0 : (i32)1048576l), (u8)(f0((i32)(ps->m1), (u8)((u32)((u32)((u32)((u32)67108864ul)) << 3)))))), (u8)((u32)((u32)((u32)((u32)s0.m0)) >> 6))) > (u8)((u32)((u32)((u32)(safe_add_ul(s1.arr[3], s0.m1))) >> 16)));
  return safe_sub_si((i16)((u16)(g2) > (u16)(safe_neg_ui((u16)s1.arr[(u8)((i32)(g0 && (u16)907u)) & 3]))), (i16)((u16)((u16)((u16)((u32)((u32)((u32)(ps->m1)) >> 26))) * (u16)(safe_add_si(g2, g2)))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)(s1.m1) < (u32)((*q2)));
  u32 l1 = g3;
  static i8 st = (i8)(-128);
  /* Any i32 is >= the minimum, so f0 receives 1. */
  f0((i32)((i32)((*q0)) >= (i32)((i32)(-2147483647l - 1l))), i1);
  f1(safe_sub_ul(ps->arr[2], s1.arr[(u8)((i32)(!((i16)32767))) & 3]));
  f2((u16)((i16)((i16)((u8)((u8)(*q1))) << 0)), (i32)0l, g1);
  f3();
  ps->m1 /= (u32)((u8)((u8)(!((i32)((u16)(g1) > (u16)((u8)4u))))) % 63 + 1);
  s1.m1 /= (u32)((u8)((u8)((i16)((i16)((i16)((i32)((i32)(st) | (i32)(a0[(u8)((i16)((u16)((i16)8) >= (u16)(g5))) & 7])))) ^ (i16)((i8)((u32)((u32)(ps->m1) - (u32)(s0.m0))))))) % 63 + 1);
  i0 = 2;
  do
  {
    if (safe_shr_uc((u8)((i32)2147483647l), (u8)s1.m0))
    {
      ps->m0 = (i32)(-2147483647l - 1l);
    }
    /* 255 % 63 + 1 = 4, so the two passes take l1 from 512 to 128 to 32. */
    l1 /= (u32)((u8)((u8)255u) % 63 + 1);
    i0--;
  } while (i0 != 0);
  a1[3] = (i8)64;
  /* From here *q0 reads g4 instead of g5, including inside the second f2 call. */
  q0 = &g4;
  ps->m1++;
  f2((u16)(s1.m1 + (u32)a1[2]), (i32)((i32)((i32)((i8)1) ^ (i32)(s1.m0))), (u16)49533u);
  /* Each step multiplies by 31 and adds the next value as u32 modulo 2^32, in this order. A
     negative value wraps, e.g. -1 adds 4294967295. */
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
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE nothing is printed and the result stays in checksum. */
void main(void)
{
  run();
}
#endif

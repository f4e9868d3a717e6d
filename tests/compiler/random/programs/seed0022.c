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
/* i16 and u16 again rely on int being 16 bits on the target. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* S mixes signed and unsigned bytes with a 16-bit field and four i32 words. ps stays &s1
   throughout this program. */
struct S
{
  i8 m0;
  u8 m1;
  i16 m2;
  i8 m3;
  i32 arr[4];
};

i8 safe_div_sc(i8 a, i8 b)
{
  /* A zero divisor returns a unchanged. */
  return (b == 0) ? a : (i8)(a / b);
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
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
  /* For negative a, complementing before and after the shift gives an arithmetic shift without
     shifting a negative value. */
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

i16 g0 = (i16)32767;
i8 g1 = (i8)(-127);
i8 g2 = (i8)(-2);
i32 g3 = (i32)(-1l);
u8 g4 = (u8)3u;
i8 g5 = (i8)2;
i32 g6 = (i32)4194304l;
u8 a0[8] = {(u8)16u, (u8)1u, (u8)129u, (u8)71u, (u8)0u, (u8)212u, (u8)2u, (u8)16u};
i32 a1[8] = {(i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)2l, (i32)2147483647l, (i32)2147483647l, (i32)(-2147483647l - 1l), (i32)(-1112363711l), (i32)131072l};
struct S s0 = {(i8)(-1), (u8)158u, (i16)27927, (i8)(-128), {(i32)0l, (i32)(-2147483647l - 1l), (i32)(-2l), (i32)(-412130969l)}};
struct S s1 = {(i8)(-128), (u8)1u, (i16)23242, (i8)(-1), {(i32)1597362052l, (i32)8388608l, (i32)(-477524829l), (i32)(-2147483647l - 1l)}};
/* q0 aliases g4. q2 starts at s0.m3, but f4 repoints it to g5 and run repoints it to g2, so what
   *q2 reads depends on which of them has run. */
struct S *ps = &s1;
u8 *q0 = &g4;
i8 *q2 = &s0.m3;
u32 checksum;

u16 f0(i32 p0, u8 p1, i32 p2);
i16 f1(u16 p0, u16 p1, u8 p2);
i16 f2(void);
void f3(i8 p0, u16 p1, u32 p2);
void f4(void);
u8 f5(i16 p0, i16 p1);
void run(void);

/* f0 writes only locals and returns 0 or 1, so discarding its result leaves every global
   unchanged. */
u16 f0(i32 p0, u8 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)(g6) >= (u32)((u32)8ul));
  i32 l1 = safe_sub_sl(ps->arr[(u8)(safe_shl_uc(i0, (*q0))) & 3], (i32)s0.m0);
  i32 l2 = (i32)((i16)((i16)((u8)((*q0))) << 0));
  /* When l0 is 1, -(u32)1 has low byte 255, 255 % 63 + 1 is 4, and 1 / 4 sets l0 to 0. When l0 is
     0 it stays 0. */
  l0 /= (i16)((u8)((u8)((u32)(-(u32)((u32)l0)))) % 63 + 1);
  l1 = (i32)(*q2);
  return (u16)((u16)((u16)s0.m3) >= (u16)((u8)((u32)(s1.m2 ? (u32)s0.m0 : (u32)g5) ? (u8)((i16)((i16)(s1.m1) + (i16)(s0.m0))) : (u8)((i16)(-32767 - 1)))));
}

i16 f1(u16 p0, u16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)g0;
  /* 1176094378 >> 26 is 17, and 17 << 23 has its low 23 bits clear. With truncating conversions
     the selector is 0, so the default branch runs. */
  switch ((u8)((i16)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)1176094378ul)) >> 26)))) << 23))) & 7)
  {
  case 1:
    l0 &= (i32)((i32)(f0((i32)ps->m3, safe_shl_uc((u8)46u, (u8)255u), (i32)((u32)(-(u32)((u32)4ul))))));
    break;
  case 2:
    break;
  case 4:
  default:
    /* (g4 != 0) & g0 keeps bit 0 of g0. When that is 1, || skips the f0 call, and p0 becomes 0 or
       1. */
    p0 = (u16)((u8)((u32)((u32)((u8)((u32)(*q0) && (u8)255u)) & (u32)((u32)g0))) || (i16)((i8)(p0) ? (i16)(f0((i32)((u16)((u16)((i16)p2) - (u16)((u16)65535u))), (u8)((u32)(~(u32)((u32)4294967295ul))), (i32)131072l)) : (i16)((i16)((i16)(p2) - (i16)((i8)(-53))))));
    break;
  }
  f0((i32)(g4), (u8)(g0 ? (u8)24u : (*q0)), (i32)(s0.arr[(u8)((u8)((i16)((i16)((u8)((u8)g2)) << 6))) & 3] || (*q0)));
  return (i16)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)ps->m3)) >> 13))) + (u32)((u16)((i16)(~(i16)((i16)128))))))) - (u32)((i8)((u32)((i16)((i16)((u8)(p2)) << 1)) && (u16)((i32)1119110079l || (u32)s1.m1)))));
}

i16 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* i0 is 0, so l0 is s1.m1. */
  u32 l0 = safe_add_ul((u32)i0, (u32)s1.m1);
  u32 l1 = (u32)((i16)((i16)((i16)(-32767 - 1)) & (i16)((u8)4u)));
  u8 l2 = (u8)(s0.m3 * (i8)1);
  u32 la[4] = {(u32)0ul, (u32)512ul, (u32)262144ul, (u32)8388608ul};
  /* The index is the low two bits of s0.m0 arithmetically shifted right by s0.m1 & 31. g6 is OR-ed
     into that element of s1.arr. */
  s1.arr[(u8)(safe_shr_sl((i32)s0.m0, s0.m1)) & 3] |= (i32)(g6);
  s1.m1 = (u8)104u;
  /* When s1.m2 is nonzero, the la index is 65535 & 3 = 3; otherwise it is i1 = 0. */
  return (i16)((i16)((i32)((i8)la[(u8)((u16)((i32)s1.m2 ? (u16)65535u : (u16)i1)) & 3]) == (i32)((i32)((i16)((u8)0u) != (i16)(g1)))) ? (i16)((i16)(safe_sub_uc((u8)s1.m2, (u8)2u)) > (i16)((i16)(-1603))) : safe_sub_si((i16)((u16)(ps->m2) > (u16)((u16)64u)), (i16)(-32767 - 1)));
}

void f3(i8 p0, u16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)0u;
  i8 l1 = (i8)((u16)((u16)(p1) + (u16)(g0)));
  u8 l2 = (u8)s1.arr[(u8)(safe_mul_si(g0, ps->m2)) & 3];
  a0[(u8)((i8)((u32)(~(u32)(p2)))) & 7] += (u8)((u8)(safe_mul_sl((i32)g4, g6) ? (u8)((i16)(~(i16)(ps->m1))) : safe_shl_uc((u8)203u, (u8)s1.m0)));
  /* The next statement reads this -128. (u32)(-128) is large, so 0 > s0.m0 is 0 and a0[0] is used
     as the multiplier; l0 is 0, so that product is 0 anyway. */
  s0.m0 = (i8)(-128);
  /* The divisor is a 0/1 comparison. When it is 0, safe_div_sc returns the f1 result itself. */
  s0.m0 = safe_div_sc((i8)(f1(safe_add_ui(p1, (u16)s0.m3), safe_mul_ui(l0, (u16)a0[(u8)((u16)((u32)((u32)0ul) > (u32)(s0.m0))) & 7]), (u8)(f1((u16)((i32)631735709l ? (u16)a1[1] : l0), (u16)(s0.arr[2] || i1), safe_add_uc((u8)0u, i1))))), (i8)((u32)((u8)((i8)ps->m1 | s0.m3)) > (u32)((u32)((i32)2147483647l ? p2 : (u32)4117093635ul))));
  g6 = (i32)1048576l;
  /* f2 writes s1.arr and s1.m1; its return value goes only into the local l2. */
  l2 = (u8)(f2());
}

void f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(f0((i32)(s0.m1 ? (i32)(-2147483647l - 1l) : ps->arr[(u8)(safe_add_uc((u8)i1, (u8)255u)) & 3]), s0.m1, (i32)((u32)(~(u32)((u32)ps->arr[(u8)((u16)(s1.arr[3] ? (u16)4u : (u16)s1.m2)) & 3])))));
  u16 l1 = safe_add_ui((u16)1u, (u16)s0.m3);
  u8 la[4] = {(u8)255u, (u8)3u, (u8)255u, (u8)255u};
  /* Four passes lower s1.m1 by 4, wrapping below 0. g0 and a1[1] do not change in the loop, so g4
     gets the same low byte of g0 - a1[1] on each pass. */
  for (i0 = 0; i0 < 4; i0++)
  {
    s1.m1--;
    g4 = (u8)(safe_add_ul((u32)(g0), safe_neg_ul((u32)a1[1])));
  }
  /* x << 17 has its low 17 bits clear, so the u8 is 0 and l0 keeps its value. */
  l0 ^= (u8)((u8)((u32)((u32)((u32)(safe_shr_ul((u32)s0.m0, (u8)0u))) << 17)));
  /* From here on, (*q2), including the read inside f0, reads g5 until run repoints q2. */
  q2 = &g5;
  /* run calls f4 after f3 has set g6 to 1048576, so g6 >> 19 passes 2. */
  f1((u16)(f1((u16)((u16)((u16)((u16)(l1)) << 14)), (u16)((i16)((i16)((u8)(g4)) >> 2)), (u8)((u32)((u32)((u32)ps->arr[(u8)((u32)(l1 ? (u32)2ul : (u32)1ul)) & 3]) ^ (u32)(i1))))), (u16)((u32)((u32)((u32)((u32)g6)) >> 19)), (u8)(s0.m2 ? (*q0) : (u8)255u));
}

u8 f5(i16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* i0 is 0, so l0 starts at 0 << 0 = 0. */
  u8 l0 = safe_shl_uc(i0, i0);
  i8 l1 = (i8)((u16)s0.m2);
  u32 l2 = (u32)((u16)(~(u16)((u16)a0[(u8)((u16)(f1((u16)((u32)((u32)((u32)s0.m2) ^ (u32)((i32)s1.m3))), safe_div_ui((u16)g4, (u16)s1.m0), (u8)((u16)((u16)g5) < (u16)((u8)0u))))) & 7])));
  f0((i32)(ps->arr[(u8)(l0) & 3] ? (i32)2147483647l : s1.arr[2]), (u8)((u32)((u32)((u32)(l2)) << 19)), (i32)((u16)((u16)(l0) + (u16)((u16)s0.m0))));
  /* The shift count is (u8)(l2 * (u32)(-128)) masked to 0..31. -128·l2 modulo 256 is 0 or 128,
     both with their low five bits zero, so the shift is 0. Each pass multiplies l2 by 16, so three
     passes multiply it by 4096, wrapping in u32. */
  for (i0 = 0; i0 < 3; i0++)
  {
    l2 *= (u32)(safe_shl_ul((u32)((u8)141u ? (u32)16ul : (u32)3025520604ul), (u8)((u32)((u32)(l2) * (u32)((i8)(-128))))));
  }
  /* l0 wraps from 0 to 255. */
  l0--;
  l1 = (i8)(f0(safe_shl_sl(g3, g4), (u8)((u32)((u32)(i0) * (u32)(l2))), safe_neg_sl(s1.arr[(u8)((i16)16384) & 3])));
  /* 255 & 15 is 15, so only bit 0 of the OR reaches bit 15. */
  p0 ^= (i16)(safe_shl_si((i16)((i32)((i32)(a1[(u8)((u32)((u32)(s0.m0) > (u32)((u32)842814837ul))) & 7]) | (i32)(s0.m2))), (u8)((u8)255u)));
  /* g3 is -1 and nothing in this program assigns it, so the AND keeps every bit. safe_div_si
     returns s1.m2 unchanged when p1 - p0 is 0. */
  return (u8)((i32)((i32)(safe_div_si(s1.m2, safe_sub_si(p1, p0))) & (i32)(g3)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)774686873ul;
  i8 l1 = (i8)((i32)((i32)((i32)2147483647l) | (i32)((i8)127)));
  /* (u16)s0.m3 is at most 65535, so it never equals 1927481745 and the second argument is 1. */
  f0((i32)((u16)l0), (u8)((i32)((i32)1927481745l) != (i32)((u16)s0.m3)), g3);
  f1((u16)((i16)((i16)((u8)(i1)) << 2)), (u16)((u16)((u16)((u16)((u16)ps->arr[2])) << 0)), (u8)(!(l0)));
  f2();
  f3((i8)((u32)((u32)((u32)l1) + (u32)(l0))), safe_sub_ui((u16)s0.arr[(u8)((u8)((u16)0u)) & 3], (u16)i1), l0);
  f4();
  f5((i16)((i16)((u8)s1.m1) != (i16)(g1)), (i16)((u32)((u32)((u32)(l0)) << 4)));
  /* safe_add_ul(1, 0) is 1, so the conditional yields g1, and s1.m3 is AND-ed with it through ps. */
  ps->m3 &= (i8)((i8)(safe_add_ul((u32)1ul, (u32)0ul) ? (i8)g1 : (i8)(l0 || a1[4])));
  /* 4294967295 exceeds any u8, so the comparison is 1 and g1 becomes -1. */
  g1 = (i8)((i16)(-(i16)((u8)((u32)((u32)((u32)4294967295ul)) > (u32)((u8)((i32)(g3) >= (i32)((u8)38u)))))));
  /* From here, (*q2) reads g2, including in the safe_mod_ui call on the next line. */
  q2 = &g2;
  /* i1 is 0, so the outer safe_shr_uc shifts by 0 and ps->m1 is OR-ed with the full byte returned
     by f5. */
  ps->m1 |= (u8)(safe_shr_uc((u8)(f5((i16)((u8)s0.m1 ? (i16)15257 : (i16)s0.m0), (i16)(f5((i16)(f1(safe_mod_ui((u16)(*q2), (u16)38263u), (u16)(g0), safe_shl_uc(ps->m1, (*q0)))), (i16)((u8)255u | (u8)0u))))), (u8)i1));
  s0.m1 = safe_add_uc((u8)((u32)(-(u32)(l0))), (u8)(f5(safe_mul_si(g0, ps->m2), (i16)20054)));
  f0((i32)((u32)a0[(u8)((i8)((i8)127 ? s1.m0 : (i8)126)) & 7] ? s1.arr[3] : s1.arr[(u8)((u16)((u32)((i32)2147483647l) > (u32)((u32)g5))) & 3]), (u8)(!(s1.arr[3])), ps->arr[(u8)((u32)((u16)((u16)((u8)a0[4]) & (u16)((u16)s0.m3)))) & 3]);
  s0.m0--;
  /* The same base-31 fold as the other programs, over this program's globals in declaration order. */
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
/* Without REFERENCE, nothing is printed and the result remains in checksum. */
void main(void)
{
  run();
}
#endif

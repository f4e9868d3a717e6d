/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the aliases come from stdint.h. Otherwise i16 is int and i32 is long, which match
   those widths only where int is 16 bits. */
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
  u8 m1;
  i16 m2;
  u8 m3;
  u32 arr[4];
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
/* Shifting the u16 image avoids shifting a negative value. The count is masked to 0..7 and the
   cast keeps the low byte, e.g. 96 << 2 = 384, which becomes -128 on two's-complement targets. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
u8 safe_sub_uc(u8 a, u8 b)
{
  return (u8)((u16)a - (u16)b);
}
u8 safe_mul_uc(u8 a, u8 b)
{
  return (u8)((u16)a * (u16)b);
}
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
/* 0 - a wraps in u16 and the cast keeps the low byte, so a = 1 gives 255. */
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
/* With 16-bit int, -32768 / -1 would not fit, so that pair and a zero divisor both return a
   unchanged. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
}
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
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
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}
u32 safe_mod_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a % b);
}
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

i16 g0 = (i16)(-32767 - 1);
i8 g1 = (i8)(-128);
i8 g2 = (i8)(-106);
u16 g3 = (u16)65535u;
i32 g4 = (i32)32l;
i8 g5 = (i8)127;
u32 g6 = (u32)0ul;
u16 g7 = (u16)65535u;
i8 g8 = (i8)94;
i32 a0[8] = {(i32)2l, (i32)1l, (i32)2048l, (i32)2l, (i32)1l, (i32)(-972390422l), (i32)(-2147483647l - 1l), (i32)16l};
i32 a1[8] = {(i32)(-1466655675l), (i32)262144l, (i32)2147483647l, (i32)(-1l), (i32)(-2147483647l - 1l), (i32)1560052740l, (i32)0l, (i32)(-1l)};
struct S s0 = {(i32)1406483066l, (u8)0u, (i16)(-32767 - 1), (u8)2u, {(u32)2668298584ul, (u32)1048576ul, (u32)16777216ul, (u32)2219422666ul}};
struct S s1 = {(i32)1l, (u8)32u, (i16)16384, (u8)72u, {(u32)3ul, (u32)0ul, (u32)67108864ul, (u32)0ul}};
/* ps is never reassigned, so every ps access reaches s1, and run later copies s1 wholesale into
   s0. */
struct S *ps = &s1;
/* q0 reads s0.m2, so after run copies s1 into s0, *q0 yields s1's m2 of 16384. */
i16 *q0 = &s0.m2;
u16 *q1 = &g7;
u32 *q2 = &g6;
u32 checksum;

i8 f0(i16 p0, u32 p1);
i8 f1(i32 p0, i32 p1, u32 p2);
u32 f2(u16 p0);
void run(void);

i8 f0(i16 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)(!(s0.m0));
  u16 l1 = (u16)((u16)((u16)(l0) | (u16)(s1.m2)));
  i8 l2 = g5;
  p0 &= (i16)((i16)((u16)(p0) <= (u16)((u16)((u8)(*q0) && (i16)(-10644)))));
  l2 = safe_sub_sc((i8)2, (i8)((u32)((u16)s0.m3 ? g6 : (u32)3ul) && (u32)((i32)((i32)s0.m1) != (i32)(i0))));
  l0 = (*q1);
  p0 = safe_add_si((i16)(-29753), ps->m2);
  p0 = safe_mul_si((*q0), (i16)((u32)((u32)((u16)((u16)(g7) - (u16)((u8)1u)))) >= (u32)((i8)((u16)(-(u16)((u16)65535u))))));
  p1--;
  /* The constant condition always picks l2. The shift count is s1.m1 & 7, which is 0 for its value
     32, so g2 enters unshifted and the sum times l2 wraps to i8. */
  return safe_mul_sc(safe_add_sc((i8)((u32)3595932528ul ? l2 : (i8)5), safe_shl_sc(g2, ps->m1)), l2);
}

i8 f1(i32 p0, i32 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* (u16)262144 is 0, so safe_mod_ui returns g3 = 65535 and the index is 3. s1.arr[3] is 0, so l0
     starts at 1. */
  i16 l0 = (i16)(!(ps->arr[(u8)(safe_mod_ui(g3, (u16)a1[1])) & 3]));
  /* g2 = -106 and g8 = 94 are never written, so the right side is -200. The left side is a false
     comparison, 0, and 0 <= -200 is false, so the else branch always runs. */
  if ((i16)((i32)((i32)((i16)((i16)(-32767 - 1)) >= (i16)((i8)53))) <= (i32)((i16)(g2 - g8))))
  {
    p1 = safe_shl_sl(s0.m0, (u8)g1);
    p0 = (i32)(f0(s0.m2, p2));
    i0 = 4;
    while (i0 != 0)
    {
      switch ((u8)((i8)((u32)((u8)((u32)((u32)((u32)((u32)0ul)) << 25))) == (u32)((u32)((u32)536870912ul)))) & 7)
      {
      case 2:
        p1 = (i32)((u32)((u32)((u32)(safe_shr_ul((u32)(f0((i16)((u32)((u32)((u32)((*q2))) >> 10)), (u32)((u16)((u16)((u8)4u) & (u16)((u16)a0[(u8)((i16)((i16)((i16)(ps->m3) | (i16)((i8)(-1))))) & 7]))))), safe_sub_uc(s1.m1, s0.m1)))) << 7));
        /* When this test is zero there is no break, so control falls through into case 6. */
        if ((i8)((i16)((i16)((i8)((i32)(-2147483647l - 1l) ? g5 : (i8)127)) + (i16)((u8)((i16)((i16)((u8)((u8)4u)) >> 13))))))
          break;
      case 6:
        l0 = safe_mul_si(safe_add_si(s0.m2, safe_add_si((i16)ps->m0, g0)), (i16)4096);
        p2 %= (u32)((u8)(safe_mul_uc((u8)((*q0) && (i16)g5), (u8)((i32)(~(i32)((i32)2073729412l))))) % 63 + 1);
        break;
      case 7:
        p0 = (i32)((u32)(safe_add_sc(g8, (i8)((u16)((u16)((u16)(g3)) << 2)))) >= (u32)((u32)(f0((i16)(g3), (u32)(s1.m1 ? g6 : (u32)1812190142ul)))));
        break;
      }
      p0 |= (i32)((i32)((u16)((i16)((i16)(g5) < (i16)((i8)64))) < (u16)((u16)((u16)(~(u16)(g7))))));
      i0--;
    }
  }
  else
  {
    /* The index is !s1.m2, which is 0 while s1.m2 is 16384. The shift count is g1 & 31, where g1 =
       -128 gives the u8 128 and masks to 0, so s1.arr[0] = 3 passes unshifted. */
    f0((i16)((u16)((u16)(g0) - (u16)((u16)(*q1)))), safe_shl_ul(s1.arr[(u8)((i32)(!(s1.m2))) & 3], (u8)g1));
    l0 ^= (i16)(s1.m2);
    p2 = (u32)((i16)(~(i16)(l0)));
  }
  /* The divisor is a comparison, 0 or 1, and a zero divisor makes safe_div_ul return the dividend
     unchanged. */
  p2 = safe_div_ul((u32)((i32)((i32)((i16)(f0((i16)((u32)((u32)(s1.m0) - (u32)((u32)g4))), (u32)((i16)a1[(u8)(ps->arr[2]) & 7] ? (u32)134217728ul : ps->arr[(u8)((i16)((*q1) && g7)) & 3])))) ^ (i32)((i32)((i32)((i32)((i32)16l) ^ (i32)((*q1))))))), (u32)((i16)((i8)((i16)(~(i16)((i8)s1.m0)))) != (i16)((*q0))));
  /* ! folds the sum to 0 or 1, so f1 returns only 0 or 1. */
  return (i8)(!((i8)((u16)((u16)(safe_sub_ui(g7, (u16)(*q0))) + (u16)((u16)((u16)(g3) >= (u16)(g2)))))));
}

u32 f2(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* (u16)a1[2] is 65535, taken from 2147483647, so the product is -p0 modulo 2^16. */
  u16 l0 = safe_mul_ui((u16)a1[2], p0);
  i32 l1 = (i32)((u32)((u32)((i8)37) & (u32)((u32)0ul)));
  u8 l2 = safe_shl_uc((u8)32u, ps->m1);
  /* The divisor is a comparison, 0 or 1. With 0 the first operand is returned; with 1 the
     remainder is 0. */
  s1.m0 = safe_mod_sl((i32)((u16)((u32)((u32)((u32)((*q2))) >> 20))), (i32)((u16)((u8)(g3 && (i32)(-2147483647l - 1l))) >= (u16)((u16)((u16)((u16)((u16)4u) | (u16)((i16)s1.arr[2]))))));
  s1.m0 ^= (i32)(safe_shl_sl(safe_add_sl(s1.m0, s0.m0), safe_neg_uc(s0.m1)));
  /* 175963684 || ... is 1 and skips the *q1 read, and f1's result is added to it in u32. The last
     operand is a 0-or-1 && result. */
  return safe_add_ul((u32)((u32)((u32)((i32)((i32)175963684l || (*q1))) + (u32)((u32)(f1((i32)((u16)((u16)(g7) + (u16)(p0))), safe_shl_sl((i32)1393539270l, (u8)2u), safe_mod_ul(g6, (u32)16ul)))))), (u32)(safe_sub_si(s0.m2, (i16)32767) && safe_shr_sc((i8)16, s0.m3)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u16)s1.m3);
  u16 l1 = (u16)((u16)((u16)(g5) - (u16)((u16)32u)));
  i16 la[4] = {(i16)32767, (i16)(-2), (i16)(-12740), (i16)(-1)};
  f0((i16)((u16)((u16)((u16)((*q1))) << 6)), (u32)1ul);
  /* The inner f1 runs first and its i8 result becomes the outer call's p0. 121 & 31 = 25, so g4 =
     32 becomes 32 << 25 = 1073741824. */
  f1((i32)(f1(ps->m0, (i32)2036253204l, (u32)((u32)(-(u32)(ps->arr[(u8)((*q2)) & 3]))))), safe_shl_sl(g4, (u8)121u), (u32)1ul);
  f2((u16)((u16)(~(u16)((u16)g8))));
  /* The struct assignment copies every field, arr included, so none of s0's initial values reach
     the checksum. */
  s0 = *ps;
  /* l1 is 127 - 32 = 95, and 95 >= 32 makes the divisor 1, so g6 ends at 0 whichever arm the first
     operand takes. */
  g6 = safe_mod_ul((u32)((u32)((u16)g1 || (i8)2) ? safe_mod_ul(ps->arr[0], (u32)g5) : (u32)((u32)((u32)((u32)(*q2)) * (u32)(l0)))), (u32)((u8)((u16)(l1) >= (u16)((i8)32))));
  s1.m0 = (i32)(-2147483647l - 1l);
  /* After the copy *q0 is 16384, whose low byte is 0, so the AND is 0 and g6 stays 0. */
  g6 += (u32)((u32)((i16)((i16)((i16)((i16)(~(i16)((u8)a0[7])))) & (i16)((u8)((*q0))))));
  l1 = (u16)(f0(safe_div_si(s0.m2, l0), (u32)(f0((i16)((i16)((i16)((u8)(s0.m3)) << 3)), safe_sub_ul(s1.arr[3], s1.arr[(u8)((i32)(-2147483647l - 1l)) & 3])))));
  /* The fold multiplies by 31 and adds each field as u32 modulo 2^32, in this fixed order. A
     negative value wraps, e.g. g0 = -32768 adds 4294934528. */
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
/* Without REFERENCE nothing is printed and the result stays in checksum. */
void main(void)
{
  run();
}
#endif

/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the aliases come from stdint.h, so each one has the exact width the other branch gets
   from char, int and long when int is 16 bits. Both builds then compute the same values. */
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
  i16 m0;
  u16 m1;
  i8 m2;
  u8 arr[4];
};

/* Both operands go through u16, so the product is computed unsigned and wraps instead of
   overflowing. The cast keeps the low byte: -56 * 2 gives 0xFF90, whose low byte 0x90 is -112 on
   two's-complement targets. */
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* The count is masked to 0..7. For negative a, the code shifts the non-negative ~a and complements
   the result, which gives a floor shift without right-shifting a negative value. For example, a =
   -5 and b = 1 gives ~(4 >> 1) = -3. */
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
/* Besides a zero divisor, -32768 % -1 also returns a, because at 16-bit int that division
   overflows. */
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
u16 safe_mul_ui(u16 a, u16 b)
{
  return (u16)((u16)a * (u16)b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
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
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}
u32 safe_div_ul(u32 a, u32 b)
{
  return (b == 0) ? a : (u32)(a / b);
}
/* The count is masked to 0..31, so f0's count of 43 shifts by 11. */
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}

i16 g0 = (i16)(-13057);
i16 g1 = (i16)(-26249);
u32 g2 = (u32)0ul;
u8 g3 = (u8)64u;
i8 g4 = (i8)1;
u32 g5 = (u32)2374903985ul;
i16 g6 = (i16)(-23982);
/* INT32_MIN is written as -2147483647 - 1 so the constant stays a signed long and no 2147483648
   literal is needed. */
i32 g7 = (i32)(-2147483647l - 1l);
u16 a0[8] = {(u16)1u, (u16)65535u, (u16)40484u, (u16)65535u, (u16)39996u, (u16)65535u, (u16)4096u, (u16)2u};
u32 a1[8] = {(u32)134217728ul, (u32)2963811297ul, (u32)0ul, (u32)0ul, (u32)2239618849ul, (u32)3975797959ul, (u32)0ul, (u32)2097152ul};
struct S s0 = {(i16)6187, (u16)4u, (i8)16, {(u8)208u, (u8)188u, (u8)197u, (u8)0u}};
struct S s1 = {(i16)32767, (u16)0u, (i8)(-61), {(u8)255u, (u8)2u, (u8)1u, (u8)0u}};
/* ps starts at s1 and run later points it at s0. The f0, f1 and f2 calls at the top of run read s1
   through ps, and any later call reads s0. */
struct S *ps = &s1;
/* q0 starts at a1[4]. run later points it at g2, so the store through q0 in run's if branch writes
   g2. */
u32 *q0 = &a1[4];
u32 *q1 = &g5;
u32 *q2 = &g2;
u32 checksum;

i32 f0(void);
i32 f1(u16 p0, i8 p1, i32 p2);
u32 f2(i16 p0, u32 p1, i8 p2);
void run(void);

/* f0 writes only its locals, so repeated calls from f1 and f2 change nothing except the value
   returned. That value is -1 unless case 4 or case 7 returns early. */
i32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u16)s0.m0);
  u8 l1 = i1;
  i8 la[4] = {(i8)(-113), (i8)(-24), (i8)(-81), (i8)127};
  /* The u8 cast and the & 3 keep every index into la within 0..3. With s0.m0 at 6187 the index is
     (u16)g2, which is 0 at the start. */
  la[(u8)((u16)((i32)s0.m0 ? (u16)g2 : (u16)65535u)) & 3] = g4;
  if (g1)
  {
    la[(u8)(g0) & 3] = ps->m2;
    l0 = (i32)((u16)((u16)((u16)((u16)(g6))) >> 10));
    /* The divisor is x % 63 + 1, which always lies in 1..63 and so is never zero. On the first
       call, *q1 >> 28 is 8 and -(u32)40 has low byte 216. So 8 % 216 = 8, the divisor is 9, and l0
       becomes 40 / 9 = 4. */
    l0 /= (i32)((u8)(safe_mod_uc((u8)((u32)((u32)((u32)((*q1))) >> 28)), (u8)((u32)(-(u32)((u32)l0))))) % 63 + 1);
  }
  la[(u8)(safe_mod_si(g1, (i16)(-32767 - 1))) & 3] = (i8)(-128);
  /* While s1.m1 is 0 the modulo returns ps->m1 unchanged, and the & 7 maps it to 0..7; values with
     no case go to default. At the start ps->m1 is s1.m1 = 0, so default runs. */
  switch ((u8)(safe_mod_ui(ps->m1, s1.m1)) & 7)
  {
  case 2:
    /* Case 2 has no break and falls through into case 4. A u8 value never exceeds 2147483647, so
       the comparison is 0, the divisor is 1, and l1 is unchanged. */
    l1 /= (u8)((u8)((u8)((i32)((u8)((u32)((u32)((u32)((*q0))) << 9))) > (i32)((i32)2147483647l))) % 63 + 1);
  case 4:
    if ((u32)((u16)(-(u16)((u16)((u32)((u32)(g1) ^ (u32)((*q2))))))))
      return safe_div_sl((i32)((u32)((u32)((u32)l1 ? (u32)4294967295ul : (u32)g1)) > (u32)((i32)((i32)2l))), (i32)((i16)(-(i16)((i8)((u16)(~(u16)((u16)0u)))))));
    break;
  case 7:
    la[(u8)(safe_mul_uc(g3, (u8)3u)) & 3] += (i8)((i8)ps->m2);
    if ((i8)((u32)((u32)((u32)(safe_shl_ul((u32)g5, (u8)43u))) >> 19)))
      return (i32)((u32)((u32)((u32)((i32)((i32)((i32)(l0) | (i32)(s1.m1))))) + (u32)(ps->m0)));
    break;
  default:
    la[(u8)(ps->m1) & 3] = safe_mod_sc(s1.m2, safe_mul_sc((i8)(-56), safe_shr_sc(la[2], s0.arr[1])));
    break;
  }
  /* i1 is 0, so the shift leaves 4096, whose low byte is 0. After the u8 cast, l1 holds only the
     0-or-1 comparison. */
  l1 = (u8)((u32)((u32)((u32)(safe_shl_ul((u32)4096ul, i1)) | (u32)((u16)((u16)((i8)l0) <= (u16)((u16)0u))))));
  l0 = (i32)((i32)((i8)(!(g5))) > (i32)((i32)(s0.m1 ? (i32)((i32)2147483647l ? l0 : g7) : (i32)((i16)(s0.m0) > (i16)(ps->arr[3])))));
  return (i32)(-1l);
}

/* p2 is overwritten at once by f0's result, so the caller's p2 has no effect. f1 returns a 0-or-1
   comparison. */
i32 f1(u16 p0, i8 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i8)(-87)) == (i16)((u8)194u));
  i32 la[4] = {(i32)(-519760871l), (i32)(-1l), (i32)(-1l), (i32)(-1l)};
  p2 = (i32)(f0());
  la[(u8)((u16)((i32)((i32)(p2) & (i32)((u16)1u)))) & 3] = (i32)((i32)((i32)((i8)((u32)(-(u32)(g2)))) & (i32)((i32)(safe_shr_si((i16)(-14986), (u8)77u) && s0.m2))));
  /* f0's result becomes the shift count, masked to 0..7 inside safe_shl_uc. A return of -1 becomes
     255 and shifts by 7. */
  p0 = safe_shr_ui(p0, safe_shl_uc((u8)(g0 ? s0.arr[2] : (u8)255u), (u8)(f0())));
  la[0] = (i32)((u32)((u32)((u32)((u32)((i16)(~(i16)(g4))))) >> 16));
  la[(u8)(safe_mod_uc((u8)64u, ps->arr[1])) & 3] = (i32)((i32)697181077l);
  if ((u32)((i16)((i16)((u8)((u8)(f0()))) << 4)))
  {
    p0++;
    for (i0 = 0; i0 < 4; i0++)
    {
      switch ((u8)((i16)(f0())) & 7)
      {
      case 5:
        f0();
        l0 = (i8)((i16)((u8)(f0())) >= (i16)((i16)(f0())));
        break;
      case 7:
      default:
        l0 = (i8)((i16)((i16)((u8)((i16)((i8)((i16)(i1) <= (i16)((i8)(-128)))) < (i16)((i16)(!((*q0)))))) & (i16)((i16)((u16)((u16)((u8)0u) * (u16)((u16)(f0())))))));
        break;
      }
      l0 = (i8)8;
    }
    p0 = (u16)((u32)((u32)((u16)((u16)((u16)(safe_mul_ui(p0, (u16)s0.m2))) << 4))) >= (u32)((u8)255u));
  }
  else
  {
    p1 = (i8)8;
    p2 |= (i32)((i32)((u32)g6));
    if ((u16)((i16)(safe_mul_uc(ps->arr[(u8)(safe_sub_sl((i32)s0.m2, (i32)(-2147483647l - 1l))) & 3], g3)) <= (i16)((i8)(p2 ? p1 : (i8)i1))))
    {
      i0 = 4;
      /* The loop counts i0 down from 4, so the body runs exactly four times and l0 ends equal to
         s1.m2. */
      while (i0 != 0)
      {
        l0++;
        p1 = ps->m2;
        l0 = s1.m2;
        i0--;
      }
    }
  }
  return (i32)((i16)((i16)(safe_div_ul((*q0), g2))) <= (i16)((u8)a1[6]));
}

u32 f2(i16 p0, u32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = g2;
  l0 %= (u32)((u8)((u8)((i32)(-2147483647l - 1l) || (u32)(g1))) % 63 + 1);
  p1 = (u32)(f1((u16)((u16)65535u), (i8)((u32)((u32)((i8)(-128)) * (u32)((u32)g4))), (i32)(g6 || s0.m0)));
  l0 /= (u32)((u8)(safe_shr_uc((u8)(g7 ? i1 : (u8)16u), safe_shr_uc(i1, s1.arr[(u8)(safe_add_ui(ps->m1, s1.m1)) & 3]))) % 63 + 1);
  p0 = (i16)((i16)g1 ? p0 : p0);
  return (u32)((u32)((u32)((u32)((i16)(-(i16)(ps->arr[(u8)((i8)(-29)) & 3])))) == (u32)((u8)(g0 ? (u8)0u : g3))) ? (u32)((i32)(f0()) || (u16)(g3 ? (u16)34627u : (u16)65535u)) : (u32)((i16)((i16)((u8)((u32)((u32)4294967295ul) > (u32)((i8)(-128)))) ^ (i16)(safe_sub_uc(g3, (u8)g6)))));
}

/* run is the only function in this file that writes globals. It calls f0, f1 and f2, updates
   globals directly and through ps and q0, then folds 38 values into checksum. */
void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)32767;
  i32 l1 = (i32)((i16)((u8)0u) <= (i16)(s0.m0));
  u8 *lp = &g3;
  f0();
  f1((u16)s1.arr[3], safe_mod_sc((i8)16, g4), (i32)((i16)((i16)13280) > (i16)((i8)g0)));
  f2((i16)((u8)s1.m2), safe_add_ul(g2, g2), (i8)((i32)(~(i32)(g7))));
  /* *lp is g3 = 64, so the shift count is 4 and (u16)~2ul >> 4 is 4095. With ps->m2 = -61, the sum
     is 65475 + 4095 = 4034 modulo 65536. Its low byte 194 is -62 as i8 on two's-complement
     targets. */
  g4 = (i8)((u16)((u16)((u16)((i32)ps->m2)) + (u16)(safe_shr_ui((u16)((u32)(~(u32)((u32)2ul))), (u8)((i16)((i16)((u8)((*lp))) >> 4))))));
  for (i0 = 0; i0 < 2; i0++)
  {
    g6 = l0;
  }
  /* From here on, ps and q0 point at s0 and g2, and this includes the f1 call in the if branch
     below. */
  ps = &s0;
  q0 = &g2;
  s1.m1 = safe_mul_ui((u16)((i32)(g5 && (u8)s0.m1)), (u16)((u32)((u32)((u16)((u16)((u16)((u16)ps->arr[(u8)(safe_mul_sc((i8)a0[6], g4)) & 3])) >> 11))) >= (u32)((i32)((u8)g2 && (u32)2591408948ul))));
  if ((u32)((u32)(s0.m2 || s0.m1) ? (u32)ps->m1 : (u32)((i16)((i16)(g1) ^ (i16)((i16)(-32767 - 1))))))
  {
    (*q0) = (u32)(f1((u16)((u32)((u32)(l0) | (u32)(g2))), s1.m2, (i32)((i32)1102003169l && (u16)17561u)));
    s1.m2 += (i8)((i8)((i32)((i32)((i16)((u16)((u16)((u16)65535u) ^ (u16)(s1.m2)))) & (i32)((i32)(-1351417242l)))));
  }
  else
  {
    g6 &= (i16)(safe_mod_si(safe_shr_si((i16)g2, (u8)g2), g6));
  }
  g1 |= (i16)(safe_shl_si((i16)((u8)0u), s1.arr[3]));
  s1.m1 = (u16)9943u;
  /* ~2611 is -2612, whose low byte is 204. Shifting 204 right by 11 gives 0, so s0.m2 becomes 0. */
  ps->m2 = (i8)((i16)((i16)((u8)((u8)((i32)((i16)(~(i16)((i16)2611)))))) >> 11));
  /* Each step multiplies by 31 and adds the next value modulo 2^32, so the order of the values
     matters. Negative values enter as their u32 conversion. */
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
/* Without REFERENCE, run executes and checksum is left in memory; nothing is printed. */
void main(void)
{
  run();
}
#endif

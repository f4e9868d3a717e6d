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

/* Every field of s0 and s1, m2 and m3 included, is folded into checksum. */
struct S
{
  u8 m0;
  u8 m1;
  i32 m2;
  u16 m3;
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
/* Shifting the u16 conversion and then truncating drops bits past bit 7: 255 << 1 = 510 gives 254. */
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
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* Unlike the i8 variant, i16 is int itself, so -32768 / -1 would overflow; it is guarded along
   with zero. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
/* Example: a = -3, b = 1 gives ~a = 2, 2 >> 1 = 1, ~1 = -2, which rounds toward minus infinity. */
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
i16 safe_neg_si(i16 a)
{
  return (i16)((u16)0 - (u16)a);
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
/* 0 - a wraps in unsigned arithmetic: 1 gives 65535. */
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
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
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
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

/* ps aims at s1, q0 at s1.arr[2], q1 at g6 and q2 at g2. f1 moves q2 to g0 and f4 may move q1 to
   s0.m2, so the call order in run decides what each *q access hits. */
u32 g0 = (u32)4294967295ul;
u8 g1 = (u8)255u;
u32 g2 = (u32)4294967295ul;
i16 g3 = (i16)32767;
i16 g4 = (i16)1;
i8 g5 = (i8)2;
i32 g6 = (i32)1l;
u8 g7 = (u8)74u;
i16 a0[8] = {(i16)32767, (i16)4096, (i16)32767, (i16)256, (i16)25661, (i16)7711, (i16)(-29120), (i16)32767};
i16 a1[8] = {(i16)8192, (i16)(-32767 - 1), (i16)2, (i16)32767, (i16)1, (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)4096};
struct S s0 = {(u8)185u, (u8)1u, (i32)2147483647l, (u16)65535u, {(i8)127, (i8)(-2), (i8)62, (i8)(-20)}};
struct S s1 = {(u8)1u, (u8)1u, (i32)1l, (u16)1u, {(i8)(-128), (i8)(-1), (i8)73, (i8)127}};
struct S *ps = &s1;
i8 *q0 = &s1.arr[2];
i32 *q1 = &g6;
u32 *q2 = &g2;
u32 checksum;

u16 f0(i8 p0, i32 p1, i16 p2);
void f1(i8 p0);
void f2(u32 p0, u32 p1, i32 p2);
void f3(i16 p0, u8 p1, i8 p2);
void f4(void);
i32 f5(i8 p0);
void run(void);

u16 f0(i8 p0, i32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)58184u;
  p0 = (i8)((i16)(~(i16)(safe_sub_sc((i8)(a1[6] ? (i8)127 : s1.arr[(u8)(safe_div_ui(s0.m3, (u16)128u)) & 3]), (i8)((i16)(~(i16)(a0[4])))))));
  p0 = (i8)((u32)((u32)((u16)((u16)((u16)((i16)(~(i16)(ps->m1)))) != (u16)((i16)((i16)((i16)a0[5]) > (i16)(p2))))) | (u32)((u32)((u16)((u32)(p2) > (u32)(g2)) || safe_div_sc((i8)9, (i8)(-128))))));
  p0 &= (i8)(safe_add_sc(safe_shr_sc((i8)(-128), s1.m0), (i8)((u32)566189000ul)));
  if ((u8)((i8)((i16)(~(i16)((i16)s1.m1))) || (u8)0u))
  {
    l0 = (u16)18882u;
    /* The sum wraps in u32, and the shift count is ps->m0 masked to 0..31. */
    p1 |= (i32)(safe_shl_sl(safe_add_sl(s1.m2, ps->m2), (u8)(ps->m0)));
    l0 = ps->m3;
  }
  p2 ^= (i16)(safe_add_si(safe_neg_si((i16)32767), (i16)((i32)((i32)(s1.m2) ^ (i32)(g4)))));
  /* With g0 at 4294967295 the quotient is 3, since 3 * 1277213652 = 3831640956 and four times that
     exceeds 2^32. */
  l0 ^= (u16)((u16)((u32)((u32)((u32)((u16)(-(u16)(l0)))) - (u32)(safe_div_ul(g0, (u32)1277213652ul)))));
  /* 1 | 2 = 3, so ! gives 0 and f0 returns 0 for any input; the lines above change only its locals
     and parameters. */
  return (u16)((u16)(!((u16)((u16)((u16)((u16)1u) | (u16)((u8)2u))))));
}

void f1(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 = g3 - 1, which is 32766 on the first call while g3 is 32767. */
  i16 l0 = safe_add_si((i16)(-1), g3);
  u8 l1 = safe_add_uc((u8)4u, ps->m1);
  u8 l2 = (u8)((u32)((u32)((u32)l1) + (u32)(g6)));
  /* Both ternary arms are ps->m2; the mod and div helpers return their dividend on a zero divisor. */
  s1.m2 ^= (i32)(safe_div_sl(safe_mod_sl(s1.m2, (i32)ps->m2), (i32)(ps->m3 ? ps->m2 : ps->m2)));
  /* From here *q2 refers to g0. run calls f1 before f2, f3, f4 and its own g3 update, so those *q2
     reads see g0. */
  q2 = &g0;
  p0 *= (i8)(s0.arr[(u8)((i16)((i16)((i16)(l0) & (i16)(a1[6])))) & 3]);
  /* i0 is 0, so safe_mod_ui returns (u16)g2 unchanged, and >> 13 leaves 0..7. */
  s0.m0 = (u8)((u16)((u16)((u16)(safe_mod_ui((u16)g2, (u16)((i16)i0)))) >> 13));
  /* The divisor m1 % 63 + 1 lies in 1..63. */
  g4 %= (i16)((u8)(ps->m1) % 63 + 1);
  /* While g0 is 4294967295, ~g0 is 0 and arr[0] is updated; the shift count is (2 * g2) & 7. */
  ps->arr[(u8)((i32)((u32)(~(u32)(g0)))) & 3] += (i8)(safe_shr_sc((i8)((i16)ps->m3 ? s0.arr[1] : s1.arr[1]), (u8)((u32)((u32)(g2) + (u32)(g2)))));
}

void f2(u32 p0, u32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 65535 * 64 = 4194240, whose low 16 bits are 65472. */
  i32 l0 = (i32)((u16)((u16)((u16)((u16)65535u)) << 6));
  i8 l1 = (i8)(s1.m3);
  /* i1 is 0, so l2 is ps->m1. */
  u8 l2 = safe_div_uc(ps->m1, i1);
  ps->m1 = (u8)((i8)(safe_add_sc((i8)2, (i8)s0.arr[(u8)((u16)((i16)((i16)((u8)(i0)) >> 5))) & 3])));
  /* The u16 decrement wraps 0 to 65535. */
  ps->m3--;
  /* f0 returns 0, so ps->m0 keeps its value, though the arguments are still evaluated. */
  ps->m0 |= (u8)((u8)(f0((i8)((u16)((u16)((i16)(*q2)) & (u16)(s0.m3))), (i32)(p0 ? (i32)890509098l : (i32)s0.m2), safe_add_si((i16)g7, (i16)g6))));
  l2 += (u8)((u8)((i32)((u16)((u16)(s1.m3) - (u16)(s1.m0))) ? safe_neg_uc((u8)0u) : (u8)((u8)115u && s0.arr[3])));
  p2 &= (i32)(safe_mul_sl((i32)(*q2), (i32)(s0.arr[2] ? (i32)l1 : (i32)0l)));
}

void f3(i16 p0, u8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)s0.arr[(u8)((i8)((u32)((u32)(ps->arr[1]) * (u32)(g2)))) & 3]);
  (*q0) = (i8)(safe_shl_si((i16)((u32)((u32)i0) >= (u32)((u16)0u)), (u8)((i16)4096 || (i32)(-1543179479l))) && (u32)((i32)((u16)(ps->m3) > (u16)(s1.arr[3])) ? (u32)((u32)(~(u32)(g2))) : safe_sub_ul(g2, (u32)3304612504ul)));
  l0 = (i32)(f0((i8)s0.m2, (i32)((i16)(~(i16)((i16)(-32767 - 1)))), safe_mul_si(a0[2], (i16)g1)));
}

void f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The divisor is 0, so l0 = s1.m3. */
  u16 l0 = safe_div_ui(s1.m3, (u16)0u);
  u8 l1 = (u8)((u32)1579509772ul || (u32)64ul);
  /* f0 returns 0, so the OR leaves ps->m0 unchanged. */
  ps->m0 |= (u8)((u8)((u16)((u16)((u16)((u16)(f0((i8)(ps->m3 || ps->m2), safe_sub_sl((i32)s1.m1, (i32)2l), (i16)((i16)((i16)((u8)(i0)) << 6)))))) << 10)));
  /* The condition is a nonzero constant and the shift is 0, so s0.m1 gets its own value back. */
  s0.m1 = (u8)((u32)((u32)((u32)((u32)((i16)((u32)4294967295ul ? (i16)s0.m1 : (i16)32767)))) << 0));
  /* g5 * 4294967295 wraps to -g5 modulo 2^32; 2 gives 4294967294. */
  f2((u32)((u32)((u32)(g5) * (u32)((u32)4294967295ul))), (u32)1639659363ul, (i32)((i32)s1.arr[1]));
  /* When the chosen a0 entry is nonzero, q1 switches to s0.m2, so later *q1 updates in run land
     there instead of g6. */
  if (a0[(u8)(safe_shl_ui((u16)(*q2), ps->m0)) & 7])
  {
    q1 = &s0.m2;
  }
  l1 = (u8)(f0((i8)((i32)((*q1)) > (i32)((i16)(-2813))), (i32)((i8)2), (i16)s1.m0));
  /* g2 wraps from 0 to 4294967295. */
  g2--;
}

i32 f5(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* l0 takes the upper 16 bits of g6 viewed as u32. */
  i16 l0 = (i16)((u32)((u32)((u32)((u32)g6)) >> 16));
  u8 l1 = (u8)((i32)((i32)((i32)(-1589344318l)) ^ (i32)(s0.m2)));
  u16 l2 = (u16)((i32)((i16)32767) != (i32)((i32)g2));
  u16 la[4] = {(u16)10738u, (u16)4u, (u16)4u, (u16)0u};
  s0.m2 &= (i32)((i32)((i16)((i16)(a0[(u8)(safe_sub_sc(p0, (i8)127)) & 7]) & (i16)((i16)((i32)(s1.m2) <= (i32)((u8)255u))))));
  ps = &s1;
  /* (i8)127 is nonzero, so 255 is shifted right by s1.m0 & 7; with s1.m0 = 1 the result is 127. */
  return (i32)(safe_shr_uc((u8)((i8)127 ? (u8)255u : (u8)1u), (u8)(s1.m0)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)s0.m2;
  u8 l1 = s1.m1;
  i8 l2 = (i8)((u16)0u || s0.m2);
  f0((i8)(-123), safe_add_sl((i32)g0, (*q1)), (i16)((u16)s0.m3));
  f1((i8)((i32)0l ? s1.arr[3] : (i8)(-2)));
  f2((u32)((u16)((u16)(l1) * (u16)(ps->m3))), (u32)(f0((i8)((u16)((u16)((u16)(s1.m3)) << 14)), ps->m2, (i16)((i32)1240565385l || (i8)g4))), (*q1));
  f3(g4, (u8)(ps->arr[(u8)(safe_add_ul(g2, g2)) & 3] ? (u8)g4 : (u8)1u), (i8)((u32)((u32)((u32)268435456ul) + (u32)(l2))));
  f4();
  f5((i8)(ps->arr[(u8)((u8)((i16)((i16)((i8)i1) & (i16)((i16)2)))) & 3] ? (i8)l2 : (i8)ps->arr[(u8)((i32)((i16)((i16)((u8)(s0.m1)) << 3))) & 3]));
  (*q0) = (i8)(safe_shl_sc(l0, safe_shl_uc((u8)ps->m3, s1.m1)) ? (i8)(safe_sub_ui(s0.m3, s0.m3) || safe_add_si(g3, (i16)32767)) : safe_shr_sc(ps->arr[(u8)((u8)((u32)0ul ? (u8)5u : s1.m1)) & 3], safe_shl_uc(ps->m0, i0)));
  /* The u8 result drops bits past bit 7: 1 becomes 16, and 16 becomes 0. */
  s1.m1 <<= 4;
  f4();
  g3 ^= (i16)(safe_shl_si((i16)((*q2)), safe_add_uc(ps->m0, (u8)a1[3])));
  /* safe_div_sc(-128, -128) = 1 picks s0.arr[1]. g2 * 0 shifts to 0, and 255 || ... is 1 without
     calling f0, so s0.arr[1] becomes 1. */
  s0.arr[(u8)(safe_div_sc((i8)(-128), (i8)(-128))) & 3] = (i8)((u32)((u32)(safe_shr_ul((u32)((u32)((u32)(g2) * (u32)((u32)0ul))), (u8)((i16)((i16)(a1[(u8)((i8)(s0.m3 && (i16)ps->m0)) & 7]) | (i16)((i8)ps->m1))))) + (u32)((i16)((u8)255u || (u32)(f0((*q0), (i32)((i32)(s1.m2) >= (i32)(a0[2])), (i16)(a1[6])))))));
  f1(safe_add_sc((i8)(-128), g5));
  /* g0, l1, g7 and g4 do not change inside the loop. Each pass ANDs the same mask into *q1 and ORs
     g4 into the same a1 element, so passes two and three repeat the first pass's effect. */
  for (i0 = 0; i0 < 3; i0++)
  {
    (*q1) &= (i32)((i32)((i16)((i16)((u8)(safe_add_uc(l1, g7))) >> 3)));
    a1[(u8)((i8)((u32)(-(u32)(g0)))) & 7] |= (i16)(g4);
  }
  /* Base-31 polynomial hash over every global and field in a fixed order; reordering or adding
     terms changes the printed value. */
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
/* REFERENCE builds print checksum; the other build only runs the code. */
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

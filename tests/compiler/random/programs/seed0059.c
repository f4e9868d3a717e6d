/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Under HOST the aliases take stdint.h's exact-width types, so each has the width its name gives. */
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

/* m1 and the four arr entries are u8, so stores into them keep only the low byte. */
struct S
{
  i16 m0;
  u8 m1;
  u8 arr[4];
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
  /* Negation is done as 0 - a in u16, so -128 becomes 128, which casts back to -128 on
     two's-complement targets. */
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
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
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
u16 safe_neg_ui(u16 a)
{
  /* 0 - a wraps in u16, so 1 gives 65535. */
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
i32 safe_shr_sl(i32 a, u8 b)
{
  /* This uses the same complement trick as safe_shr_sc, with the count masked to 0..31. */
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

i8 g0 = (i8)(-128);
i32 g1 = (i32)2147483647l;
i8 g2 = (i8)97;
i8 g3 = (i8)127;
u32 g4 = (u32)2ul;
u16 g5 = (u16)3u;
i32 g6 = (i32)(-321953152l);
i32 a0[8] = {(i32)78284276l, (i32)(-114283700l), (i32)1073741824l, (i32)(-2147483647l - 1l), (i32)2l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)1848307063l};
u32 a1[8] = {(u32)1032069380ul, (u32)1ul, (u32)1615273046ul, (u32)2097152ul, (u32)4294967295ul, (u32)0ul, (u32)4286398570ul, (u32)3311820383ul};
struct S s0 = {(i16)18782, (u8)0u, {(u8)2u, (u8)0u, (u8)16u, (u8)0u}};
struct S s1 = {(i16)0, (u8)16u, {(u8)0u, (u8)16u, (u8)208u, (u8)101u}};
struct S *ps = &s1;
/* q0 and q2 point at a1[7] and a1[3], and q1 at g6. run can later move q0 to &a1[3] and q1 to &g1,
   after which *q0 and *q2 name the same element. */
u32 *q0 = &a1[7];
i32 *q1 = &g6;
u32 *q2 = &a1[3];
u32 checksum;

void f0(u32 p0);
void f1(void);
u8 f2(u8 p0, u16 p1);
u8 f3(i32 p0, u32 p1);
i32 f4(u8 p0, u16 p1, i32 p2);
u32 f5(i32 p0, u8 p1, i8 p2);
void run(void);

void f0(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(-2147483647l - 1l);
  /* l1 is g4 ^ g2, which is 2 ^ 97 = 99 with initial values. */
  u8 l1 = (u8)((u32)((u32)(g4) ^ (u32)(g2)));
  /* ps points at s1, so this adds s1.m0 to itself. */
  i16 l2 = safe_add_si(s1.m0, ps->m0);
  i8 *lp = &g3;
  /* (u32)(i8)-64 times p0 has low byte 64 × (3·p0 mod 4). So the test reads g3 unless p0 is a
     multiple of 4, in which case it reads l0's low byte, which is 0. */
  if ((i8)((u8)((u32)((u32)((i8)(-64)) * (u32)(p0))) ? (*lp) : (i8)(l0)))
  {
    /* The subtracted operand is 0 or 1, so the test fails only when l2's u16 image equals it. */
    if (safe_sub_ui((u16)l2, (u16)((i32)2147483647l && (i32)(*lp))))
    {
      g4 = safe_shr_ul((u32)((i8)ps->m1 > (i8)(s1.m1 && g3)), safe_mul_uc((u8)(g5 || (u8)255u), (u8)(a1[(u8)((i8)(g2 ? g0 : g0)) & 7] ? (u8)18u : (u8)a0[(u8)(safe_add_sc((*lp), (i8)1)) & 7])));
      /* With g5 = 3, 3 - 42932 wraps to 22607, and 29855 + 22607 = 52462 is nonzero, so s1.arr[3]
         becomes 102. */
      s1.arr[3] = (u8)(safe_add_ui(safe_shl_ui((u16)29855u, (u8)0u), safe_sub_ui(g5, (u16)42932u)) ? (u8)102u : (u8)4u);
    }
    (*q0) %= (u32)((u8)((u8)((u16)(-(u16)((u16)((u32)((u32)((*q2)) * (u32)((i8)1))))))) % 63 + 1);
    g0 = safe_mul_sc((*lp), safe_shr_sc((*lp), (u8)((i16)ps->arr[(u8)((i8)((u32)((u32)((u32)(g4)) >> 24))) & 3] ? (u8)g0 : i0)));
  }
  /* i1 is 0, so the selector is -(i16)g1. With g1 = 2147483647 the low 16 bits are -1, giving 1,
     which has no case and goes to default. */
  switch ((u8)(safe_sub_si((i16)((i32)i1), (i16)((u32)g1))) & 7)
  {
  /* Case 5 retargets lp at g0 and falls through, so the shared body reads g0 instead of g3. */
  case 5:
    lp = &g0;
  case 6:
  default:
    /* -16312 is nonzero, so the first arm is always taken, and l0 becomes ~(*lp) sign-extended. */
    l0 = (i32)((i16)(-16312) ? (i32)((i16)(~(i16)(safe_mul_sc((*lp), (i8)1)))) : safe_mul_sl((i32)((i16)((i16)((u8)(l1)) >> 12)), a0[(u8)((i32)((i32)(a0[3]) >= (i32)((i8)(-21)))) & 7]));
    p0 <<= 21;
    break;
  }
  l0 = (i32)((i16)(-26535));
  g3 = safe_sub_sc(safe_sub_sc(safe_shr_sc(g0, s1.m1), (i8)a1[7]), g3);
  /* q2 points at a1[3], so g1 is XORed with a1[3] minus -26535. */
  g1 ^= (i32)(safe_sub_sl((i32)((*q2)), l0));
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* Multiplying by 32767 wraps to negation mod 65536. s0.m0 = 18782 gives -18782, whose low three
     bits are 2, selecting a0[2]. */
  i32 l0 = a0[(u8)(safe_mul_si(s0.m0, (i16)32767)) & 7];
  /* lp aliases s1.arr[2], so the decrement below lowers that byte, e.g. from 208 to 207. */
  u8 *lp = &s1.arr[2];
  (*lp)--;
  /* -128 / -128 is 1, so the test fails only when the low byte of *q1 | s0.m1 is 255 and the sum
     wraps to 0. */
  if (safe_add_sc(safe_div_sc((i8)(-128), (i8)(-128)), (i8)((i32)((i32)((*q1)) | (i32)(s0.m1)))))
  {
    /* -1120417010 & 7 is 6, so a0[6] takes l0. */
    a0[(u8)((i32)(-1120417010l)) & 7] = l0;
    g4 >>= 21;
    /* g5 || 8 is 1 for any g5, so f0 receives 1. */
    f0((u32)(g5 || (i8)8));
  }
  else
  {
    g2 &= (i8)(safe_neg_sc((i8)((i16)(-(i16)((i8)l0)))));
  }
  a1[1] = (u32)(safe_mul_sc((i8)((*q0)), safe_shr_sc(g0, i0)) ? safe_mod_ul(safe_mul_ul((*q0), (*q2)), (u32)((u16)i1 ? (u32)a0[4] : (u32)536870912ul)) : (u32)((u16)((u16)((i8)127) < (u16)(g5)) ? (u32)((i16)(~(i16)((i16)s0.m0))) : (u32)((i16)((i16)(s0.m0) ^ (i16)(s0.m0)))));
  /* Each pass copies s1 into s0 and then shifts s1.m1 left by 6 as a u8. After the second pass no
     original bit remains, so s1.m1 is 0. */
  for (i0 = 0; i0 < 4; i0++)
  {
    i1 = 2;
    do
    {
      s0.m1 = ps->arr[3];
      i1--;
    } while (i1 != 0);
    s0 = *ps;
    ps->m1 <<= 6;
  }
  g0++;
}

u8 f2(u8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_sub_sc((i8)(-11), (i8)g2);
  u32 la[4] = {(u32)3239233098ul, (u32)16384ul, (u32)4ul, (u32)540714197ul};
  l0 = (i8)((u16)((i16)((u32)((u32)(ps->m0 ? la[(u8)((u16)32u) & 3] : g4)) > (u32)((u16)((i32)((i32)(-2l)) >= (i32)((i16)(-32767 - 1)))))) == (u16)((u16)((i16)((i8)((i8)127 || (i8)(-3))) > (i16)((i16)(a0[5] ? (i16)s0.m0 : (i16)(-2))))));
  la[1] = safe_sub_ul((u32)((u8)((u32)0ul) ? (u32)((u16)((u16)2u) > (u16)(g2)) : (u32)(s0.arr[2] ? (u32)0ul : (u32)2ul)), (u32)((i16)((i16)((i8)(g0 ? l0 : (i8)127)) & (i16)(safe_sub_sc((i8)(-128), (i8)127)))));
  /* A non-negative g2 viewed as u16 is below 16384 and shifts to 0, reaching default. A negative
     g2 is at least 65408, and 65408 >> 14 = 3. */
  switch ((u8)((u8)((i32)((u16)((u16)((u16)((u16)g2)) >> 14)))) & 7)
  {
  case 2:
    la[0] = safe_add_ul((u32)((i32)(safe_mod_sl(g6, g1)) != (i32)(i1)), (u32)512ul);
    break;
  case 3:
    break;
  case 6:
    p1++;
    break;
  case 7:
    i0 = 3;
    while (i0 != 0)
    {
      /* The index is the u8 difference of the two m1 fields, masked to 0..3. */
      la[(u8)(safe_sub_uc(ps->m1, s0.m1)) & 3] = (u32)(s0.m0);
      i0--;
    }
    break;
  default:
    /* The % 63 + 1 tail keeps the divisor in 1..63. */
    p0 %= (u8)((u8)(ps->m1) % 63 + 1);
    break;
  }
  /* Whichever branch runs, f2 returns 0. */
  return (u8)0u;
}

u8 f3(i32 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 16 & 7 is 0, and 0 >> 0 is 0. */
  u8 l0 = safe_shr_uc((u8)0u, (u8)16u);
  u16 l1 = safe_div_ui((u16)g3, g5);
  (*q2) = p1;
  l1 = g5;
  /* f2 returns 0, so the ternary takes s1.m0. It is compared with a 0-or-1 value, so f3 returns 0
     or 1. */
  return (u8)((u32)((i16)((i8)(f2(safe_mul_uc((u8)83u, l0), (u16)((i32)(g3) < (i32)((i32)s0.arr[(u8)(safe_div_sl((*q1), (i32)s1.m0)) & 3])))) ? (i16)s0.m1 : s1.m0)) <= (u32)((u32)((u16)(safe_add_ui((u16)2u, l1)) < (u16)((i8)g2))));
}

i32 f4(u8 p0, u16 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)((u16)((u16)65535u) - (u16)((i16)2)));
  i8 *lp = &g2;
  g0 = g2;
  i0 = 2;
  do
  {
    /* A shift of 0 leaves only the i8 cast, so g0 takes the low byte of 16813 + a1[7]. */
    g0 = safe_shl_sc((i8)((i32)((u32)((u32)((u16)16813u) + (u32)(a1[7])))), (u8)0u);
    /* f3 stores the old p2 through q2 and returns 0 or 1, so p2 becomes 0 or 1 after the first
       pass. */
    p2 = (i32)(f3((i32)(l0 || g1), (u32)(p2)));
    ps = &s1;
    i0--;
  } while (i0 != 0);
  /* -2147483648 has low 16 bits 0, so p1 becomes 0. */
  p1 = (u16)((i32)(-2147483647l - 1l));
  /* f2 returns 0, so g2, which lp aliases, becomes 0. */
  g2 = (i8)(f2(safe_shr_uc(p0, (u8)2u), (u16)((u32)(~(u32)(l0)))));
  for (i0 = 0; i0 < 1; i0++)
  {
    for (i1 = 0; i1 < 1; i1++)
    {
      p1 = safe_sub_ui((u16)((u32)((u32)((u16)((u32)(p0) > (u32)(a1[2]))) * (u32)((u32)((i16)((i16)((u8)2u) + (i16)((u8)ps->m0)))))), (u16)((u32)1810883220ul ? safe_add_ui(p1, (u16)g3) : (u16)((u32)((u32)((u32)4294967295ul) - (u32)((u8)(*q0))))));
      f3((i32)(f2((u8)(f2((u8)((u16)(~(u16)((u16)ps->arr[(u8)(safe_shr_ul((*q2), (u8)3u)) & 3]))), (u16)(f2(s0.arr[3], (u16)((i32)(-2147483647l - 1l) || ps->m0))))), (u16)((u32)(-(u32)(g4))))), a1[(u8)((u32)(a1[0] ? (u32)1685106755ul : l0)) & 7]);
      /* break leaves only the inner loop, so g6 and l0 below are still updated. */
      if ((i16)((u32)((u32)((u32)((i16)((i8)64) >= (i16)((u8)s0.arr[(u8)((i16)((i16)((i16)((u8)(ps->arr[3])) >> 14))) & 3]))) - (u32)((u32)(f2((u8)((u32)1185367230ul ? ps->m1 : (u8)104u), (u16)(*lp)))))))
        break;
    }
    /* (u8)255 >> 2 is 63, which is then shifted right by g1 masked to 0..31. The modulus is 0 or 1
       when *q2 is nonzero and g1 otherwise, and a 0 modulus returns the dividend. */
    g6 = safe_mod_sl(safe_shr_sl((i32)((i16)((i16)((u8)((u8)255u)) >> 2)), (u8)g1), (i32)(safe_shl_ul((*q2), (u8)0u) ? (i32)((i32)(s0.m0) == (i32)(g1)) : g1));
    /* lp aliases g2, which was set to 0 above, so l0 becomes 0. */
    l0 = (u32)(*lp);
  }
  /* f2 yields 0, so f4 returns 0. */
  return (i32)((u16)((u16)((u16)((u16)(f2((u8)((i16)(-32767 - 1)), g5)))) >> 8));
}

u32 f5(i32 p0, u8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_mul_si((i16)g6, (i16)s1.arr[2]);
  l0 = l0;
  f2((u8)((u16)((u16)((u16)((u16)30154u)) >> 3)), g5);
  /* Every i8 p2 is below 174, so the first term is 1. The selector is therefore 1 or 2, and it is
     2 when l0 equals *q1's low 16 bits read as i16. */
  switch ((u8)((u16)((u32)((u32)((u32)((i16)(p2) < (i16)((u8)174u))) + (u32)((u32)(l0 == (i16)(*q1)))))) & 7)
  {
  case 0:
    break;
  case 1:
    break;
  /* Case 2 shares case 4's body. */
  case 2:
  case 4:
    p0 = (i32)(f2(safe_add_uc((u8)0u, s1.arr[(u8)((i32)((i16)(-(i16)(p2)))) & 3]), (u16)((i16)(~(i16)(i0)))));
    break;
  case 5:
    p2 *= (i8)((i8)((i32)((i32)(a0[(u8)((u16)((i16)(g0) > (i16)((i8)127))) & 7]) ^ (i32)(g5))));
    p0 &= (i32)((i32)((i8)((i16)3111 ? g2 : (i8)67)));
    break;
  case 7:
    break;
  }
  /* The selector is the low three bits of -(s1.m1 × g5) in u16. For s1.m1 = 16 and g5 = 3 that is
     65488, whose low bits are 0; there is no case 0, so control reaches default. */
  switch ((u8)(safe_neg_ui((u16)((u16)((u16)(s1.m1) * (u16)(g5))))) & 7)
  {
  case 1:
    p0 ^= (i32)((i32)1016268735l);
    p0 |= (i32)(safe_add_sl((i32)((u16)((u16)(g5) * (u16)((u8)209u))), (*q1)));
    break;
  case 4:
    break;
  case 5:
    f2(safe_mod_uc(s0.arr[(u8)((u8)((i16)((i16)(s0.m0) & (i16)(ps->m0)))) & 3], (u8)2u), (u16)(s1.m0 && g6));
    p2 = (i8)((i32)(~(i32)((i32)((u32)((u32)((u32)((u16)((u16)(s1.m0) | (u16)(g5)))) + (u32)((i32)(f2((u8)255u, (u16)((i16)(~(i16)((u8)64u)))))))))));
    break;
  case 6:
    p0 = (i32)((i16)(safe_mul_uc((u8)0u, (u8)((i16)((i16)(l0) | (i16)(p2))))) <= (i16)((i16)((i16)((i16)((u8)(safe_mod_uc(p1, p1))) >> 14))));
    /* !((u16)*q1) is 1 only when *q1's low 16 bits are 0, and a zero divisor returns the dividend.
       The outer modulus is likewise 0 or 1. */
    p0 = safe_mod_sl(safe_div_sl((i32)((i32)((i32)((i16)i0) & (i32)(a0[(u8)((i8)4) & 7]))), (i32)(!((u16)(*q1)))), (i32)(a0[7] && (i16)((u16)((u16)((u16)256u) + (u16)(s0.m1)))));
    break;
  default:
    /* The % 63 + 1 tail keeps the divisor in 1..63. */
    p0 %= (i32)((u8)((u8)p1) % 63 + 1);
    break;
  }
  p1 = safe_add_uc(safe_shl_uc((u8)((u32)((u32)((u32)0ul) | (u32)(ps->m0))), (u8)(s0.arr[(u8)((i32)((u16)((u16)(s0.m0) ^ (u16)((u16)65535u)))) & 3])), s0.arr[(u8)((i16)(l0 ? l0 : (i16)28969)) & 3]);
  /* -(u16)x is nonzero whenever x is, so f5 returns 2 for nonzero s0.m1 and otherwise a 0-or-1 ||. */
  return (u32)((u32)((u16)(-(u16)((u16)((i16)s0.m1)))) ? (u32)2ul : (u32)((i8)((u16)(*q0) != g5) || (i8)(g6 || (i8)(-128))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = g5;
  /* (i8)3 is nonzero, and both arms read *q0 anyway, so l1 starts as a1[7]. */
  u32 l1 = (u32)((i8)3 ? (*q0) : (*q0));
  /* The shift count is s1.m1 masked to 0..31, which is 16 initially. */
  f0(safe_shr_ul((*q0), ps->m1));
  f1();
  f2((u8)((i16)((i16)(s0.m0) ^ (i16)(s0.m0))), safe_shr_ui(l0, s1.arr[1]));
  /* 32767 == 1 is 0, so f3 stores 0 through q2 into a1[3]. */
  f3((i32)131072l, (u32)((i32)((i16)32767) == (i32)((i32)1l)));
  /* a1[3] is 0 after that f3 call, so the last argument is 2147483647. */
  f4((u8)g2, (u16)((u32)((u32)((u16)a0[(u8)((i32)((u32)((u8)g1) != (u32)((u32)33554432ul))) & 7]) | (u32)((u32)(*q1)))), (i32)((*q2) ? (*q1) : (i32)2147483647l));
  f5((i32)s0.m0, (u8)246u, (i8)((i16)(-(i16)(g3))));
  (*q2) /= (u32)((u8)((u8)(f5(safe_mod_sl(g1, (i32)2147483647l), (u8)185u, (i8)((u16)((u16)(l0) + (u16)(g2)))))) % 63 + 1);
  switch ((u8)((i8)((u32)((u32)((i32)((i16)(g3) >= (i16)(ps->m1))) ^ (u32)(l1)))) & 7)
  {
  case 1:
    l1 = (u32)(f3((i32)((u32)((u32)((u32)8192ul) & (u32)(g6))), safe_mul_ul(g4, (*q2))));
    break;
  case 2:
  case 3:
    for (i0 = 0; i0 < 3; i0++)
    {
      a0[3] = (i32)((u32)((u32)((u32)((u32)(~(u32)(safe_shl_ul(a1[5], s0.m1))))) - (u32)((i8)((i16)(ps->m0 ? s1.m0 : s0.m0)))));
    }
    break;
  case 4:
    /* i0 is 0 here, so safe_shr_uc gives 0, and g5 becomes 0 minus (211 + g6's low byte) taken as
       a u8. */
    g5 = (u16)(safe_sub_uc(safe_shr_uc(i0, (u8)i0), safe_add_uc((u8)211u, (u8)g6)));
    /* (u16)g5 >> 0 is g5, so this branch runs when g5 is 0. */
    if ((i8)(!((i16)((u16)((u16)((u16)(g5)) >> 0)))))
    {
      i0 = 4;
      do
      {
        g4 = safe_sub_ul((u32)((i16)s1.arr[1] ? (u32)((u16)((u16)((u16)((u16)65535u)) >> 11)) : (u32)(g0 && g1)), (*q2));
        i0--;
      } while (i0 != 0);
      g6 ^= (i32)((i32)(*q2));
    }
    else
    {
      (*q2)--;
      /* From here on, q0 and q2 both point at a1[3]. */
      q0 = &a1[3];
      s1.m1--;
    }
    break;
  case 5:
    break;
  case 7:
    g4 %= (u32)((u8)((u8)((i32)((i16)(-(i16)((u8)0u))) ? (u8)233u : (u8)((u16)(ps->arr[(u8)((u16)(s1.m0)) & 3]) >= (u16)((u16)(*q2))))) % 63 + 1);
    /* q1 now points at g1, so later *q1 reads g1, and case 7 falls into default. */
    q1 = &g1;
  default:
    f0((u32)(ps->m1));
    s0.arr[2] = safe_sub_uc((u8)((u32)((i16)((i16)((i8)(-128)) - (i16)((i8)g6)))), (u8)((u16)((i8)0) != (u16)(safe_sub_ui((u16)0u, (u16)0u))));
    break;
  }
  i0 = 4;
  do
  {
    f1();
    /* The % 63 + 1 tail keeps the divisor in 1..63. */
    ps->m1 %= (u8)((u8)((u8)g6) % 63 + 1);
    i0--;
  } while (i0 != 0);
  f3((i32)((u32)1371594548ul && s0.m1), safe_shl_ul((*q2), s1.arr[0]));
  /* Each global is widened to u32 and folded in base 31, so g0 = -128 contributes 4294967168. */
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
/* With REFERENCE defined, the checksum is printed in decimal via a cast to unsigned long for %lu. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE only run executes, and its result stays in checksum. */
void main(void)
{
  run();
}
#endif

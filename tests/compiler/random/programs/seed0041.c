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

/* Every field is folded into the checksum at the end of run, and arr is only reached through & 3
   masks. */
struct S
{
  i16 m0;
  u8 m1;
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
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* The count is masked to 0..7 and the shift is done on the u16 value; the cast keeps the low byte. */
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
/* A zero divisor, or -32768 divided by -1, whose quotient does not fit i16, returns a unchanged. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shr_si(i16 a, u8 b)
{
  /* Negative inputs are shifted as ~(~a >> n), so -5 shifted by 1 becomes ~(4 >> 1) = ~2 = -3. */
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
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}
u32 safe_div_ul(u32 a, u32 b)
{
  /* A zero divisor returns a unchanged, and f2 relies on this to pass its selected value straight
     through. */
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
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

i16 g0 = (i16)(-32767 - 1);
i8 g1 = (i8)8;
i32 g2 = (i32)(-2147483647l - 1l);
u8 g3 = (u8)63u;
i8 g4 = (i8)(-2);
i32 g5 = (i32)4194304l;
i16 a0[8] = {(i16)(-1), (i16)18076, (i16)2, (i16)32767, (i16)19186, (i16)8192, (i16)(-2285), (i16)32767};
i8 a1[8] = {(i8)(-19), (i8)(-128), (i8)(-2), (i8)(-35), (i8)(-2), (i8)(-1), (i8)(-1), (i8)127};
struct S s0 = {(i16)2, (u8)255u, {(u32)4294967295ul, (u32)1ul, (u32)0ul, (u32)4ul}};
struct S s1 = {(i16)19829, (u8)0u, {(u32)32768ul, (u32)0ul, (u32)3ul, (u32)4294967295ul}};
/* ps is never reassigned, so ps-> always reaches s0. */
struct S *ps = &s0;
/* q2 is never reassigned, and g2 is never written, so *q2 reads -2147483648 throughout. */
i32 *q2 = &g2;
u32 checksum;

u32 f0(u32 p0);
u8 f1(u32 p0, i32 p1, u16 p2);
u32 f2(i8 p0);
i8 f3(i16 p0, u16 p1);
u8 f4(u8 p0);
i8 f5(i32 p0);
void run(void);

u32 f0(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)131072l;
  /* safe_div_si(2048, -1) is -2048, whose low byte is 0, so a1[0] = -19 is used. */
  i8 l1 = safe_add_sc(g1, a1[(u8)(safe_div_si((i16)2048, (i16)(-1))) & 7]);
  u32 la[4] = {(u32)0ul, (u32)0ul, (u32)33554432ul, (u32)1865922898ul};
  g0 &= (i16)((i16)(safe_div_si(ps->m0, (i16)s1.arr[(u8)((u8)((i32)l0 ? s1.m1 : i1)) & 3]) ? safe_mul_si(g0, g0) : (i16)(-27683)));
  /* The constant is nonzero, so this branch always runs. */
  if ((i16)(-20951))
  {
    /* safe_add_ui(0, 65535) is 65535, and the count 255 is masked to 15, so the right operand is
       65535 >> 15 = 1. */
    s0.m0 = (i16)((u32)((u32)((u32)((i16)(~(i16)((i16)((u16)((u16)s0.m1) <= (u16)((i16)(*q2))))))) ^ (u32)(safe_shr_ui(safe_add_ui((u16)0u, (u16)65535u), (u8)255u))));
  }
  /* la is untouched since its initializer, so la[2] is 33554432, which is 2^25 with its low 16
     bits at 0; after ~ those bits are 65535, and 65535 >> 9 is 127, so f0 returns 127 whatever p0
     is. */
  return (u32)((u16)((u16)((u16)((u16)((u32)(~(u32)(la[(u8)((i32)((i8)2)) & 3]))))) >> 9));
}

/* f1 writes no global; its result is the low byte of -662930724 times the u16 complement of p2, so
   it depends on p2 alone. */
u8 f1(u32 p0, i32 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 1 >> 15 is 0, and the decrement that follows wraps l0 to 4294967295. */
  u32 l0 = (u32)((u16)((u16)((u16)((u16)1u)) >> 15));
  i32 l1 = (i32)((i32)((i32)(a1[3]) & (i32)((i32)s0.m1)));
  l0--;
  /* i1 is 0, so && gives 0, and the AND and the division both give 0. */
  p0 = safe_div_ul((u32)((u32)((u32)((u32)((i16)i1 && (i8)(-64))) & (u32)((u16)(ps->arr[1])))), (u32)((u8)2u));
  /* (u8)32767 is 255, so the modulo always runs; its divisor stays in 1..63. */
  if ((u8)((u8)((i16)32767)))
  {
    l0 %= (u32)((u8)(safe_add_uc((u8)((u16)((u16)((u16)((u16)s0.m1)) << 10)), safe_sub_uc(g3, i0))) % 63 + 1);
  }
  p0 = (u32)p0;
  return (u8)(safe_mul_sl((i32)(-662930724l), (i32)((u16)(~(u16)(p2)))));
}

u32 f2(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u16)((u16)((u16)((u16)28642u)) >> 1));
  i16 l1 = s0.m0;
  i0 = 4;
  do
  {
    p0--;
    /* Dividing -2147483648 by itself is not the guarded -1 case, so the quotient is 1. */
    f1((u32)1024ul, safe_div_sl(g2, (i32)(-2147483647l - 1l)), safe_neg_ui((u16)0u));
    /* (i16)3763 is nonzero, so the OR is nonzero and the loop breaks on its first pass, after one
       decrement of p0 and one f1 call. */
    if ((u32)((u32)((u32)(ps->arr[(u8)((u8)((u32)((u32)(s1.arr[1]) ^ (u32)((u16)g5)))) & 3]) | (u32)((i16)3763))))
      break;
    i0--;
  } while (i0 != 0);
  /* The constant is nonzero, so g3 is divided by s0.m1 (and returned as is when s0.m1 is 0); % 63
     + 1 keeps the divisor in 1..63. */
  l0 /= (i32)((u8)(safe_div_uc((u8)((i32)(-2147483647l - 1l) ? g3 : (u8)100u), s0.m1)) % 63 + 1);
  f1((u32)((i32)((i32)g2) < (i32)((u8)153u)), safe_mul_sl(g5, l0), safe_mul_ui((u16)0u, (u16)g0));
  p0 = (i8)(f1((u32)(ps->arr[(u8)((i8)l0) & 3]), (i32)(g5 | g2), (u16)s0.m1));
  /* The u16 constant 0 is false, so s1.m0 is used; s1.m0 is never written, and 19829 % 19830 is
     19829. */
  l1 ^= (i16)(safe_mod_si((i16)((u16)0u ? l1 : s1.m0), safe_add_si(s1.m0, (i16)1)));
  l1 ^= (i16)((i16)(f1((u32)((u16)i1 && ps->arr[(u8)((i32)(!((u16)s0.m1))) & 3]), (i32)((u16)((u16)((u16)((u16)p0)) >> 8)), (u16)((i32)((i32)((i32)8l) | (i32)(s1.m0))))));
  /* The divisor is 0, so safe_div_ul returns the selected value; 268435456 ^ 255 is nonzero, so
     that value is the f1 call. */
  return safe_div_ul((u32)((u32)((u32)((u32)((u32)268435456ul) ^ (u32)((u8)255u))) ? (u32)(f1((u32)(p0 <= (i8)39), (i32)((u16)((u16)((u16)((u16)l0)) >> 15)), (u16)((u16)s0.arr[(u8)((i16)((i16)s0.m1)) & 3]))) : (u32)(s0.m0 ? ps->arr[2] : ps->arr[(u8)(safe_sub_si(s0.m0, s1.m0)) & 3])), (u32)0ul);
}

i8 f3(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)((i16)(-32767 - 1)) != (u32)(s1.arr[(u8)((u16)28055u) & 3]));
  u32 l1 = (u32)i0;
  l0 = (u32)(f2((i8)((i32)((i32)((*q2)) & (i32)(g0)))));
  /* 4294967295 <= 65535 is 0, so p1 becomes ps->m1 plus f2's result, wrapped to 16 bits. */
  p1 = safe_add_ui((u16)ps->m1, safe_add_ui((u16)((u32)((u32)4294967295ul) <= (u32)((u16)65535u)), (u16)(f2((i8)(f1((u32)((i32)((i32)((i32)2147483647l) | (i32)((i16)p0))), safe_mul_sl(g2, (i32)268435456l), (u16)(s0.m1 && (i8)g3)))))));
  p0 ^= (i16)(safe_mod_si((i16)((u16)(p1) >= (u16)((i16)30934)), safe_shr_si(s1.m0, s1.m1)));
  f1(safe_shl_ul((u32)3208052142ul, (u8)255u), (i32)(ps->m1 ? g5 : (i32)(-855559158l)), (u16)((u16)g5));
  /* 60437 >> 14 is 3, and f1's byte result shifted left by 18 has its low 18 bits clear. */
  return (i8)((u32)((u32)((u32)((u32)(f1((u32)((u16)((u16)((u16)((u16)60437u)) >> 14)), safe_shr_sl((i32)p0, i0), safe_shr_ui(p1, ps->m1))))) << 18));
}

u8 f4(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)((i16)((i8)g4) ^ (i16)((i16)(-32767 - 1))));
  /* g2 is nonzero, so p2 is 65535; its u16 complement is 0, so f1 returns 0 and l0 becomes 0. */
  l0 = (i32)(f1(s1.arr[(u8)(safe_div_ul(s0.arr[2], (u32)a0[6])) & 3], safe_mul_sl((i32)a0[(u8)((i8)((u32)((u32)1625980820ul) >= (u32)(s0.m0))) & 7], (*q2)), (u16)((u32)g2 ? (u16)65535u : (u16)g4)));
  /* safe_mul_uc(0, 255) is 0, so the shift count is 0; & 7 maps the selector to 0..7, and values
     other than 4 and 5 go straight to the final f3 call. */
  switch ((u8)(safe_shl_sc(safe_add_sc((i8)1, (i8)(-128)), safe_mul_uc(i0, (u8)255u))) & 7)
  {
  case 4:
    p0 = (u8)((i16)((i16)((i8)((u16)((u16)l0) == (u16)(safe_mod_ui((u16)ps->arr[(u8)(safe_shr_si(g0, (u8)45u)) & 3], (u16)g0)))) ^ (i16)((i16)((i32)((u16)((u16)((u8)s0.arr[0]) & (u16)((u16)s0.m0))) ? (i16)((i32)((u8)g5) <= (i32)((*q2))) : (i16)((i32)((i32)((*q2)) ^ (i32)((u16)1u)))))));
    break;
  case 5:
    if (safe_sub_sc((i8)g3, (i8)((u32)((u32)(ps->arr[3]) & (u32)((u8)s1.arr[(u8)((u8)((i32)(-145102396l) & (i32)(-1341894935l))) & 3])))))
    {
      p0--;
      p0++;
      p0 >>= 7;
    }
    else
    {
      /* g1 is never written and stays 8, so 8 & 7 = 0 selects the default arm. */
      switch ((u8)((u16)g1) & 7)
      {
      /* Case 1 has no break, so it zeroes l0 and then falls into case 6, whose modulo of 0 leaves
         0. */
      case 1:
        l0 = (i32)((u32)0ul);
      case 6:
        l0 = safe_mod_sl(l0, (i32)(s0.arr[(u8)((u8)a0[7]) & 3]));
        break;
      default:
        l0 = (i32)((i32)((i32)((i32)((i16)(~(i16)((u8)((i16)(-(i16)(g1))))))) ^ (i32)((u8)((i32)((i32)((u8)((u16)(-(u16)((u16)39869u)))) & (i32)((i32)((i16)(g3) >= (i16)(s1.m0))))))));
        break;
      }
    }
    if ((u16)((u32)((u32)((i8)((u32)((u32)((u16)p0) ^ (u32)((u32)2303111198ul)))) * (u32)(s1.arr[(u8)((u32)(f2((i8)((i16)((i16)((u8)8u) | (i16)(a0[0])))))) & 3]))))
    {
      p0++;
      /* The && gives 0 or 1, so after % 63 + 1 the divisor is 1 or 2. */
      l0 /= (i32)((u8)((u8)((i8)((u8)57u) && (u32)((*q2) ? s0.arr[(u8)((i8)(f3((i16)((u16)((u16)ps->arr[1]) <= (u16)((u8)0u)), (u16)(s0.arr[3])))) & 3] : (u32)s0.m0))) % 63 + 1);
      l0 = (i32)(safe_shl_sl(safe_sub_sl((i32)1687755384l, g2), safe_div_uc((u8)g3, (u8)49u)) ? (i32)((i16)(-(i16)((i8)((u16)(*q2) ? g4 : a1[6])))) : safe_mod_sl((i32)((i16)(~(i16)(g4))), (i32)(!((u16)s0.m1))));
    }
    else
    {
      if (a1[(u8)((u32)((u32)4ul ? s1.arr[0] : (u32)4294967295ul)) & 7])
      {
        l0 = (i32)((u16)((u16)((u16)((u16)((u16)((i32)a1[(u8)((u8)((i16)(g1) == (i16)((u8)255u))) & 7])))) << 8));
        l0 &= (i32)((i32)((u16)((u8)((i16)(-(i16)(a1[(u8)((u16)((i16)(-(i16)((i8)(-128))))) & 7])))) >= (u16)((u16)i0)));
        p0 = (u8)(f1((u32)((u32)((u32)16777216ul) > (u32)(s0.arr[1])), (i32)g5, (u16)((u32)(-(u32)((u32)0ul)))));
      }
      /* The constant -11 is nonzero, so this else branch returns here. */
      if ((i8)(-11))
        return safe_sub_uc((u8)((u32)((i16)((i16)((u8)((u8)1u)) << 6))), (u8)((i32)((i32)((u32)((u32)(s1.arr[(u8)((i8)((u32)((u32)0ul) >= (u32)((i8)1))) & 3]) | (u32)((i8)(-128))))) == (i32)((u16)(s0.m0 ? (u16)4u : (u16)65535u))));
      if ((i16)((i8)((u8)i0) && (u32)2ul))
        return (u8)(safe_shl_ui((u16)((i16)((i16)((u8)(i0)) << 7)), (u8)(g3 ? (u8)255u : (u8)g1)) ^ (u16)((i16)((u8)((u32)ps->m1)) < (i16)((u8)((u32)((u32)((u32)((u32)s1.m0)) >> 14)))));
    }
    break;
  }
  /* Selectors other than 4 and 5, and the case paths that do not return, end here. */
  return (u8)(f3(ps->m0, safe_shl_ui((u16)s0.m0, i0)));
}

i8 f5(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i32)((i32)(g0) & (i32)((i32)(-889116434l))));
  u8 l1 = safe_div_uc(s1.m1, ps->m1);
  /* -(0 - 3) in u32 is 3, and g5 is nonzero, so -(!g5) is 0 and g3 becomes 3. */
  g3 = safe_sub_uc((u8)((u32)(-(u32)(safe_neg_ul((u32)3ul)))), (u8)((u16)(-(u16)((u16)(!(g5))))));
  /* (u8)g4 is 254; when p0 is nonzero, as with run's g5, the count is 0 and 254 is added, wrapping
     modulo 256. */
  s0.m1 += (u8)(safe_shr_uc((u8)g4, (u8)(!(p0))));
  return (i8)(f2((i8)(g2)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g5 is nonzero, so || short-circuits: l0 is 1, and the array operand and its safe_mod_sc call
     are never evaluated. */
  u32 l0 = (u32)((u32)g5 || s1.arr[(u8)(safe_mod_sc(a1[1], g1)) & 3]);
  /* 4 > 32 is 0, so a1[0] = -19 is compared; as u16 it is 65517, so 2 >= 65517 is 0 and l1 is 0. */
  u8 l1 = (u8)((u16)((u16)2u) >= (u16)(a1[(u8)((i8)((u16)((u16)4u) > (u16)((i8)32))) & 7]));
  i8 la[4] = {(i8)2, (i8)(-128), (i8)127, (i8)64};
  /* safe_div_si yields 0 whether or not ps->m0 is zero, so ps->arr[0] is passed. */
  f0(ps->arr[(u8)(safe_div_si((i16)0, ps->m0)) & 3]);
  /* 4194304 % -1 is 0; only -2147483648 with -1 takes the guard. */
  f1(safe_add_ul((u32)0ul, l0), safe_mod_sl(g5, (i32)(-1l)), (u16)a1[1]);
  f2((i8)((u16)((u16)((u16)((u16)1u)) >> 1)));
  f3((i16)((i16)(g4) <= (i16)(s0.m0)), (u16)((u32)((u32)((u32)(s0.arr[3])) << 12)));
  f4((u8)((i8)1));
  f5(g5);
  l0 = (u32)(f0((u32)((u8)2u)));
  g3--;
  ps->m1++;
  /* !32767 is 0 and the divisor (i8)0 is 0, so safe_mod_ul returns its first argument and s0.m1
     becomes 0. */
  s0.m1 = (u8)(safe_mod_ul((u32)(!((i16)32767)), (u32)((i8)0)));
  s1.m1--;
  for (i0 = 0; i0 < 3; i0++)
  {
    /* The divisor is the 0 or 1 from &&, and safe_div_si returns the dividend in both cases,
       though f2 in the divisor is still called each pass. With g2 at -2147483648 the low 16 bits
       are 0 and ~ gives 65535, so the dividend is s0.m0 shifted right by g1 = 8. */
    g0 = safe_div_si((i16)((u16)((u16)(~(u16)((u16)g2))) ? safe_shr_si(s0.m0, (u8)g1) : (i16)(f2((i8)((u32)((u32)((u32)((u32)ps->arr[(u8)((u16)(f2((i8)((u16)((u16)(i1) | (u16)((u16)la[0])))))) & 3])) << 8))))), (i16)((i8)(f2(safe_sub_sc((i8)2, a1[(u8)(safe_mul_ui((u16)s1.m0, (u16)a1[7])) & 7]))) && (u8)((u32)2ul && (u16)s0.arr[(u8)((i32)((i16)(-(i16)(i0)))) & 3])));
  }
  i0 = 3;
  /* f1 depends only on p2, here the complement of ps->m0, which the loop does not change, so all
     three passes OR in the same value. */
  do
  {
    /* 1048576 >> 22 is 0, and g5 shifted left by g1 = 8 is 1073741824. */
    g0 |= (i16)((i16)(f1((u32)((u32)((u32)((u32)((u32)1048576ul)) >> 22)), safe_shl_sl(g5, (u8)g1), (u16)((u16)(~(u16)((u16)ps->m0))))));
    i0--;
  } while (i0 != 0);
  /* i1 is 0, so the wrapped product 21223 * g0 is tested, and ps->m0 becomes 1 or 0. */
  ps->m0 = (i16)((i16)((i16)(i1 ? (i16)((u32)((u32)((u32)(ps->arr[(u8)((i32)ps->m1) & 3])) << 15)) : safe_mul_si((i16)21223, g0))) >= (i16)((u8)0u));
  /* A zero s0.arr[2] makes safe_div_ui return s0.m1. */
  l0 = (u32)((i16)((i16)((u8)((u8)((i32)((i32)((i32)((i16)((i16)((i8)32) * (i16)((i8)(*q2))))) ^ (i32)(safe_div_ui((u16)s0.m1, (u16)s0.arr[2])))))) >> 4));
  /* Each step multiplies by 31 and adds the next variable modulo 2^32, so reordering the steps
     changes the checksum; negative values add their u32 conversion. */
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
/* Only the REFERENCE build prints the checksum. */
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

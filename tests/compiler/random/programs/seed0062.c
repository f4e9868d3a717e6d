/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* Builds a self-checking program from wrap-around arithmetic helpers, seeded globals, and
   functions f0 to f4 that read and rewrite those globals, often through the shared pointers ps, q0
   and q1. run calls the functions in a fixed order, so each call sees the state the earlier ones
   left behind. It then folds every global, array element and struct field into checksum as
   checksum*31 + value. The REFERENCE build prints that number; the other build only runs, leaving
   checksum in memory. Under HOST the short names map to stdint types, otherwise to native types
   sized for 16-bit int and 32-bit long. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Without HOST, i16 is plain int and i32 is long, which has the named widths only where int is 16
   bits and long is 32, as the header comment states. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

/* run hashes s0 and s1 field by field in declaration order: m0, m1, then arr[0] to arr[3]. */
struct S
{
  i32 m0;
  i8 m1;
  u16 arr[4];
};

/* At 16-bit int the u16 operands multiply as unsigned, so the product wraps modulo 65536 and the
   cast keeps its low byte. For example, -2 times 3 is 65534*3 = 196602, which is 65530 after
   wrapping; its low byte 0xFA reads as -6 on a two's-complement target. */
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
/* A negative a is never shifted directly: ~a is non-negative, is shifted, and is complemented
   back, which rounds toward minus infinity. For a = -5 and b = 1: ~a = 4, 4>>1 = 2, ~2 = -3. The
   count is masked to 0..7. */
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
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
/* A zero divisor returns a unchanged, so safe_div_uc(7, 0) is 7. The other div and mod helpers
   follow the same rule. */
u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
}
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
/* The count is masked, so b = 9 shifts by 1. The shift runs in u16 and is cut back to u8: 200<<1 =
   400, which becomes 144. */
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
/* Returns a for b == 0 and for -32768 % -1, the one pairing whose quotient does not fit. The
   minimum is spelled -32767 - 1 because the literal 32768 is not an int at 16 bits. */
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
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
/* Negates through unsigned subtraction, so the most negative i32 maps back to itself instead of
   overflowing. */
i32 safe_neg_sl(i32 a)
{
  return (i32)((u32)0 - (u32)a);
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

/* These are the seed values. g0, g2 and a0 are never assigned anywhere below, so the expressions
   that read them are fixed. */
i16 g0 = (i16)1;
u32 g1 = (u32)4294967295ul;
i16 g2 = (i16)(-32767 - 1);
i8 g3 = (i8)104;
i16 g4 = (i16)(-2);
i32 a0[8] = {(i32)(-2147483647l - 1l), (i32)1270664356l, (i32)1637518533l, (i32)2147483647l, (i32)(-2140259191l), (i32)2048l, (i32)(-2l), (i32)(-2147483647l - 1l)};
i32 a1[8] = {(i32)(-2147483647l - 1l), (i32)2147483647l, (i32)(-1786936443l), (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)1402110699l, (i32)819867918l, (i32)4096l};
struct S s0 = {(i32)1353783086l, (i8)2, {(u16)16u, (u16)60557u, (u16)44531u, (u16)4u}};
struct S s1 = {(i32)1697783978l, (i8)1, {(u16)39477u, (u16)3u, (u16)65535u, (u16)65535u}};
/* f1 case 6 can move ps to s1, and f4 moves it back to s0, so which struct ps->... touches depends
   on which calls have already run. */
struct S *ps = &s0;
/* q0 aliases g1 and q1 aliases s0.m0, so writes through them change those variables. */
u32 *q0 = &g1;
i32 *q1 = &s0.m0;
u32 checksum;

u32 f0(u32 p0, u8 p1, u32 p2);
i8 f1(i32 p0);
u8 f2(u16 p0, i16 p1, u32 p2);
i8 f3(void);
u32 f4(i16 p0);
void run(void);

/* Writes no global; the result depends only on p1 and current global values. i1 is 0, so
   safe_mul_uc gives 0 and the divisor is 0; p2 therefore becomes (u32)g2 unchanged. The test -100
   >= p1 is false for every u8 p1, so p0 becomes 1 exactly when p2 is nonzero. The final divisor p1
   && 4096 is 0 or 1, so the second addend is p0 either way. */
u32 f0(u32 p0, u8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)(-(u32)(p0)));
  i8 l1 = (i8)((*q0) && (u32)0ul);
  i16 la[4] = {(i16)23168, (i16)22944, (i16)32767, (i16)(-32767 - 1)};
  p2 = safe_div_ul((u32)g2, (u32)(safe_mul_uc((u8)g1, i1) && (u8)((u32)4294967295ul)));
  p0 = (u32)((u32)((i16)((i8)(-100)) >= (i16)(p1)) || (i32)(p2));
  return safe_add_ul(safe_add_ul((u32)((u8)ps->m1 || s1.m0), (*q0)), safe_div_ul(p0, (u32)(p1 && (u16)4096u)));
}

i8 f1(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mul_sc(s1.m1, ps->m1);
  static u16 st = (u16)1u;
  /* a0 is never written, so a0[5] stays 2048 and this first branch is the one that runs. */
  if ((u32)a0[5])
  {
    f0((u32)((u8)5u), (u8)((u16)((u16)((u16)g3) - (u16)(i0))), (u32)((u16)((u16)((u16)((u16)4u)) >> 4)));
    /* Copies the struct ps points at into s0; while ps is &s0 this is a self-copy. */
    s0 = *ps;
    /* The low three bits of f0's result select the case. Case 5 has no break, so after its if/else
       it also runs the case 7 statements. */
    switch ((u8)((i32)(f0((u32)((i16)((i16)((u8)((u8)1u)) << 0)), safe_mul_uc((u8)ps->arr[(u8)(safe_shl_sl((i32)2031606733l, (u8)255u)) & 3], i1), (u32)((u8)1u || (u8)255u)))) & 7)
    {
    case 1:
    case 2:
      switch ((u8)((u8)(f0((u32)((u16)((u16)((u16)(*q0)) & (u16)((i8)s0.arr[2]))), (u8)(s0.m1), g1))) & 7)
      {
      case 5:
        break;
      case 6:
        /* Takes m1 from the struct ps points at before ps is redirected to s1 on the next line;
           the redirection lasts until f4 resets ps. */
        l0 = ps->m1;
        ps = &s1;
        break;
      }
      break;
    case 4:
      switch ((u8)((i8)(safe_add_si((i16)ps->m0, g4) ? s1.m1 : (i8)((u16)((u16)((u16)((u16)64508u)) << 15)))) & 7)
      {
      case 0:
        g4 = (i16)((u16)((u16)((i8)((u32)((u32)(safe_shl_ul((u32)1515008323ul, i0)) & (u32)(g4)))) + (u16)((u16)(safe_add_si(g0, g2) ? (u16)ps->m1 : (u16)(l0)))));
        break;
      case 5:
        /* Masking the index with 3 keeps it inside arr[4]. */
        s1.arr[(u8)((*q0)) & 3] = s1.arr[1];
        break;
      case 6:
        l0 = (i8)(f0(safe_add_ul((u32)i0, (u32)268435456ul), (u8)((u16)((u16)((u16)((u16)512u)) << 5)), (u32)(g2)));
        break;
      }
      break;
    case 5:
      /* safe_mod_ul(2, 0) returns 2, so the divisor is 3 and g1 becomes g1 % 3 (q0 aliases g1). */
      g1 = safe_mod_ul((*q0), safe_add_ul(safe_mod_ul((u32)2ul, (u32)0ul), (u32)1ul));
      /* i0 is 0, so safe_div_uc(0, 226) is 0 and the shift count is 0. The test reduces to whether
         g3, or g0 when g3 is 0, is nonzero. */
      if (safe_shr_sc((i8)(g3 ? g3 : (i8)g0), safe_div_uc(i0, (u8)226u)))
      {
        /* !(52 + g3) is 1 only when the u16 sum is 0, that is when g3 is -52; otherwise the |=
           leaves the element unchanged. */
        a1[(u8)((u32)(f0(g1, safe_shl_uc(i0, i0), (u32)((i8)g3 || (i8)127)))) & 7] |= (i32)((i32)(!((u16)((i16)((i16)((u8)52u) + (i16)((i8)g3))))));
      }
      else
      {
        st = (u16)a0[3];
      }
    case 7:
      f0(safe_div_ul(g1, (u32)g1), i1, safe_mod_ul(g1, (u32)1348797288ul));
      /* The divisor x % 63 + 1 always lies in 1..63, so %= never divides by zero. The same pattern
         recurs in the other files. */
      ps->m0 %= (i32)((u8)((u8)((u8)((u16)((u16)(i0) | (u16)(s1.arr[(u8)((u32)(i0 && ps->arr[3])) & 3]))))) % 63 + 1);
      break;
    default:
      a1[(u8)((i16)(f0(g1, i1, (u32)((u16)((i16)g1) != (u16)(s1.arr[3]))))) & 7] = ps->m0;
      s1.m1 += (i8)((i8)(safe_add_ul((*q0), (u32)4294967295ul) && (i8)((*q0) && (u32)4130354335ul)));
      break;
    }
  }
  else
  {
    /* The comparison yields 0 or 1, and both shift right by 5 to 0, so this test is false for any
       inputs. */
    if ((i32)((u16)((u16)((u16)((u16)((i16)(i1) >= (i16)((i8)(*q1))))) >> 5)))
      return (i8)((i16)((i16)((u8)(safe_mul_uc(safe_sub_uc(i1, i0), (u8)((i16)((i16)((u8)(i1)) << 0))))) >> 7));
    g3++;
    ps->arr[(u8)((i32)2l) & 3] |= (u16)((u16)2u);
  }
  (*q0) = (u32)g1;
  /* The shift count comes from s1.m0 masked to 0..31 inside safe_shr_ul. */
  switch ((u8)(safe_shr_ul((u32)((u16)((u16)(ps->arr[0]) - (u16)(i0))), (u8)s1.m0)) & 7)
  {
  case 1:
    break;
  case 5:
    p0 = (i32)(f0((u32)((u32)((u32)((u32)(g1)) >> 27)), safe_div_uc((u8)2u, i1), (u32)((u32)((u32)(g1) - (u32)((i32)s0.arr[(u8)((i32)((i16)((i16)((u8)169u) * (i16)((i8)19)))) & 3])))));
    a1[(u8)(safe_mod_ul((*q0), g1)) & 7] %= (i32)((u8)((u8)(f0((u32)((u32)3404984433ul - (*q0)), i1, safe_shr_ul((*q0), i0)))) % 63 + 1);
    break;
  }
  f0((u32)((i16)((i16)((u8)(i1)) << 5)), (u8)((u32)((u32)((u32)4294967295ul) | (u32)(g3))), (u32)((u32)(i1) != (u32)((u32)i0)));
  /* l0 starts as s1.m1*ps->m1 and is replaced only by the case 6 paths above. */
  return l0;
}

/* i0 is 0, so the switch selector -(i0) & 7 is 0 and only case 0 executes. */
u8 f2(u16 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)((i16)((u8)(i0)) << 0));
  /* The constant -32768 is nonzero, so l1 is always ps->m1. */
  i8 l1 = (i8)((i16)(-32767 - 1) ? ps->m1 : (i8)(-128));
  switch ((u8)((i16)((i16)(-(i16)(i0)))) & 7)
  {
  case 0:
    p0 = (u16)(f0((*q0), (u8)((i32)(ps->arr[2]) == (i32)(s1.m0)), g1));
    p1 = (i16)(f0((u32)((i16)(-(i16)(s0.m1))), (u8)((i16)((i16)((u8)(i1)) >> 9)), (u32)((u8)l1)));
    break;
  case 1:
    p1 = (i16)(f0((u32)((u32)((u32)((u32)(g1)) >> 29)), safe_shl_uc((u8)2u, (u8)2u), safe_add_ul((*q0), (*q0))));
    break;
  case 2:
    l0 = (i16)s0.arr[(u8)((i32)((u32)(~(u32)((u32)p0)))) & 3];
    l0 /= (i16)((u8)((u8)((u32)(i1 ? p2 : (u32)4294967295ul) ^ (u32)((i16)((i8)s0.arr[3]) == (i16)(i0)))) % 63 + 1);
    break;
  case 3:
    i0 = 1;
    do
    {
      if ((u8)(i1))
      {
        l0 = safe_add_si((i16)((u16)((u16)((u16)((u16)s1.m0 ^ s1.arr[(u8)((u16)((i16)(~(i16)((u8)4u)))) & 3])) - (u16)((u8)((u32)(~(u32)((u32)g0)))))), (i16)((i32)2147483647l ? (i16)((i32)((i32)(s1.m0) | (i32)(s1.arr[(u8)((u16)((i32)(~(i32)((i32)(-1011884769l))))) & 3]))) : (i16)32));
        l1++;
      }
      else
      {
        l0 ^= (i16)(safe_mod_si(g4, (i16)((*q0) ? g2 : g2)));
      }
      i0--;
    } while (i0 != 0);
    p2++;
    break;
  case 5:
    p1 = (i16)(safe_sub_si((i16)16384, (i16)((i32)((u8)i0) < (i32)(s1.m0))));
    p2 >>= 22;
    break;
  }
  /* i1 is 0, so there is no shift. The branch runs when p2 times (u32)-128 is nonzero modulo 2^32. */
  if (safe_shr_ul((u32)((u32)((u32)(p2) * (u32)((i8)(-128)))), i1))
  {
    l0 |= (i16)((i16)(f0((u32)((i16)((i16)(ps->m1) + (i16)(i1))), (u8)(a1[(u8)((i16)((i16)((i16)((u8)(i0)) >> 9))) & 7]), (u32)(f0((u32)(i1), (u8)((i32)((i32)(p0) & (i32)(a1[(u8)((u32)((i32)(-2147483647l - 1l) ? (u32)65536ul : (u32)0ul)) & 7]))), (u32)((i16)(~(i16)(i1))))))));
    f0((u32)((u32)((u32)((i16)(-21664)) * (u32)((u32)g3))), (u8)((i16)(i1) != (i16)(g2)), (u32)((u32)((u32)((u8)255u) & (u32)(p2))));
  }
  /* g1 && i0 is 0 because i0 is 0, so this reads a1[0] and keeps its top four bits. */
  p2 = (u32)((u32)((u32)((u32)((u32)a1[(u8)((i8)(g1 && i0)) & 7])) >> 28));
  l1 &= (i8)((i8)(-128));
  p0 = (u16)((u16)((u16)(safe_mod_uc(safe_shr_uc((u8)s1.arr[3], (u8)234u), (u8)((i32)(~(i32)(ps->m0))))) - (u16)(s0.arr[3])));
  i0 = 2;
  /* After l1 &= -128 only bit 7 of l1 can remain set. If it is set, the loop breaks at once with
     i0 = 2; otherwise i0 counts down to 0. */
  while (i0 != 0)
  {
    if ((u8)l1)
      break;
    i0--;
  }
  /* ~ of the shifted value is zero in its low byte only when the shift yields -1. Otherwise the
     result is 221. In the -1 case, the modulus i0 returns the dividend unchanged when i0 is 0. */
  return (u8)((u8)((i16)(~(i16)(safe_shr_sc(s0.m1, i0)))) ? (u8)221u : safe_mod_uc((u8)((i32)((i32)(ps->m0) & (i32)(l1))), safe_add_uc(i0, (u8)0u)));
}

i8 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* g2 and g0 are never written, so l0 starts at -32768 + 1 = -32767. */
  i16 l0 = safe_add_si(g2, g0);
  /* (i32)g2 is nonzero and 11 & 7 is 3, so l1 starts as a0[3], 2147483647. */
  i32 l1 = (i32)((i32)g2 ? a0[(u8)((i8)((i16)((i16)((u8)0u) | (i16)((u8)11u)))) & 7] : s0.m0);
  i32 l2 = (i32)(-1l);
  switch ((u8)((u8)(f0((u32)((i32)((i32)(l1) | (i32)((u8)s0.m0))), i0, (u32)((u16)((u16)((u16)(s1.arr[(u8)(safe_mul_ul((u32)4294967295ul, (*q0))) & 3])) >> 15))))) & 7)
  {
  case 7:
    break;
  }
  /* Each of the four passes calls f2, which can rewrite g4, a1, s0, s1 and whatever ps points at. */
  for (i0 = 0; i0 < 4; i0++)
  {
    l0 ^= (i16)((i16)((u16)((u16)((i8)((u32)(a1[0]) > (u32)(g1))) - (u16)((u16)3u))));
    f0((u32)(ps->m1), (u8)((i8)127), (u32)(f2((u16)((i16)(~(i16)(s1.m1))), safe_shl_si((i16)g2, (u8)255u), (*q0))));
    if ((u32)((i16)((i16)((u16)((u16)(i1) & (u16)(s1.arr[(u8)(safe_shr_si(l0, (u8)32u)) & 3])))) >= (i16)((i8)((u32)l2))))
    {
      l1 |= (i32)(ps->m0);
    }
  }
  /* safe_mod_ul(2097152, 0) returns 2097152, whose low byte is 0, so the divisor is 0 % 63 + 1 =
     1. */
  l0 /= (i16)((u8)((u8)(safe_mod_ul((u32)2097152ul, (u32)0ul))) % 63 + 1);
  l2 ^= (i32)(safe_neg_sl((i32)((i16)((i16)(g4) & (i16)(g0)))));
  l0 = safe_shr_si(safe_sub_si((i16)(g4 || i1), (i16)(g2 ? (i16)0 : (i16)l1)), safe_mul_uc((u8)((u32)((u32)((u32)((u32)3ul)) << 16)), (u8)((i16)((i16)((u8)((u8)212u)) >> 11))));
  /* The result is the constant 127 whatever the steps above computed. */
  return (i8)127;
}

u32 f4(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u32)((i8)g2) ^ (u32)((*q0))));
  /* g0 is 1, so this copies a0[(1 >> 3) & 7] = a0[0] into a1[1]. */
  a1[(u8)((i32)(g0)) & 7] = a0[(u8)((u8)((i16)((i16)((u8)((u8)g0)) >> 3))) & 7];
  /* Resetting ps before the call makes f0 read ps->m1 from s0. */
  ps = &s0;
  return (u32)(f0(safe_shl_ul((u32)0ul, (u8)s0.m0), (u8)(*q1), (u32)((u16)((u16)(i0) & (u16)(s1.arr[(u8)((u16)ps->arr[0]) & 3])))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = g1;
  u32 l1 = safe_shl_ul((u32)0ul, i1);
  u32 *lp = &g1;
  f0((u32)((i32)(*q1) && (i16)i0), safe_sub_uc((u8)229u, i1), safe_add_ul(l0, l1));
  f1(safe_shl_sl((i32)2147483647l, (u8)g3));
  f2((u16)2u, safe_shl_si(g2, (u8)0u), l0);
  f3();
  f4(g0);
  f1((i32)((u32)((u32)((u16)57528u) - (u32)((*lp)))));
  /* g0 is 1, so the divisor is 0 and safe_div_ul returns f0's result. f3 runs inside this test,
     and runs again when the result is nonzero. */
  if (safe_div_ul((u32)(f0((u32)((i32)1022808447l ? l0 : (u32)1986030701ul), i1, (u32)(f3()))), (u32)(g0 ? (u32)0ul : (u32)s1.m0)))
  {
    g4 &= (i16)((i16)(f3()));
  }
  /* Dividing by zero returns the dividend ~(-672612212) = 672612211, so g1 is multiplied by that. */
  g1 *= (u32)(safe_div_ul((u32)((i32)(~(i32)((i32)(-672612212l)))), (u32)0ul));
  /* -(u16)20815 is 65536 - 20815 = 44721, stored into whichever struct ps points at. */
  ps->m0 = (i32)((u16)(-(u16)((u16)20815u)));
  /* Each step is checksum*31 + value modulo 2^32, so the order of the fields matters. Negative
     values enter as their u32 form; for example, -1 adds 4294967295. */
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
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
/* The REFERENCE build prints checksum through unsigned long so the %lu format matches. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* This build only runs, leaving the result in the checksum global. */
void main(void)
{
  run();
}
#endif

/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* With HOST the exact-width stdint.h types fix every width, whatever size the host's int has. */
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* Without HOST the widths come from plain types, so i16 and u16 are 16 bits only where int is 16
   bits, as the header assumes, and i32 and u32 rely on long being 32 bits. */
typedef signed char i8;
typedef unsigned char u8;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#endif

struct S
{
  u8 m0;
  u16 m1;
  i16 arr[4];
};

/* The addition is done on u16 so it never overflows a signed 16-bit int; on the 16-bit target the
   unsigned sum wraps modulo 65536, e.g. -1 + 2 becomes 65535 + 2, which wraps to 1 before the
   cast. */
i8 safe_add_sc(i8 a, i8 b)
{
  return (i8)((u16)a + (u16)b);
}
/* A zero divisor returns a unchanged instead of dividing; otherwise the C remainder truncates
   toward zero, e.g. -7 % 3 is -1. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* Masking the count with 7 keeps it below 8, so a count of 255 shifts by 7; the shift itself is
   done on the u16 value. */
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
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
u16 safe_shr_ui(u16 a, u8 b)
{
  return (u16)(a >> (b & 15));
}
i32 safe_add_sl(i32 a, i32 b)
{
  return (i32)((u32)a + (u32)b);
}
/* A zero divisor and the one overflowing case both return a unchanged; that case is the minimum
   i32 divided by -1, whose quotient 2147483648 does not fit. */
i32 safe_div_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
/* For negative a the shift is applied to ~a, which is non-negative, and the result is complemented
   back, so the sign fills in; e.g. a = -8, b = 1: ~a = 7, 7 >> 1 = 3, ~3 = -4. */
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
/* Negating as 0 - a in u32 wraps instead of overflowing, e.g. a = 1 gives 4294967295. */
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

i32 g0 = (i32)(-2147483647l - 1l);
i16 g1 = (i16)(-1);
i32 g2 = (i32)2147483647l;
u8 g3 = (u8)255u;
u16 g4 = (u16)52726u;
i16 g5 = (i16)(-5306);
i32 g6 = (i32)2147483647l;
i8 a0[8] = {(i8)16, (i8)22, (i8)(-1), (i8)(-10), (i8)0, (i8)(-128), (i8)(-128), (i8)127};
u8 a1[8] = {(u8)147u, (u8)0u, (u8)109u, (u8)152u, (u8)0u, (u8)255u, (u8)64u, (u8)0u};
struct S s0 = {(u8)0u, (u16)0u, {(i16)32767, (i16)0, (i16)32767, (i16)(-32767 - 1)}};
struct S s1 = {(u8)3u, (u16)34817u, {(i16)(-24785), (i16)(-11398), (i16)(-20193), (i16)(-25800)}};
/* ps, q0 and q2 alias s0, g5 and a1[6], so writes through them change those hashed globals; f2
   retargets q2 to s1.m0, and after that *q2 reads that field. */
struct S *ps = &s0;
i16 *q0 = &g5;
u8 *q2 = &a1[6];
u32 checksum;

u16 f0(void);
void f1(u8 p0, u32 p1);
u32 f2(u8 p0, i16 p1);
void run(void);

/* f0 assigns only its locals, so it changes no globals and returns 16117 on every call. */
u16 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((u16)8192u) == (u16)((i8)(-40)));
  l0 = (u8)s1.m1;
  /* The arr index is the guarded quotient masked with 3, so it stays within arr's four entries; if
     s0.m1 is 0 the guard returns ps->m1 as the quotient. */
  l0 = (u8)((u16)((u16)((u16)((u16)((u32)((u32)((u32)s1.m0) + (u32)((i32)((u32)ps->arr[(u8)(safe_div_ui(ps->m1, s0.m1)) & 3])))))) << 12));
  /* The divisor s0.m0 % 63 + 1 lies in 1..63, so this modulo never divides by zero. */
  l0 %= (u8)((u8)((u8)s0.m0) % 63 + 1);
  l0 = (u8)((i16)((i8)((i16)(~(i16)((i16)((i32)(~(i32)((i32)2147483647l))))))) < (i16)((u8)s1.m0));
  /* (u32)1 * (u32)(i8)-128 is 4294967168, whose low 16 bits are 65408, so the condition is nonzero
     and the branch runs. */
  if ((u16)((u32)((u32)((u32)1ul) * (u32)((i8)(-128)))))
  {
    l0 = (u8)((u16)((u16)((u16)((i8)(-1)) - (u16)((u16)a1[5]))));
  }
  return (u16)16117u;
}

void f1(u8 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i32)((i32)((i8)(-35)) & (i32)((i32)(-2147483647l - 1l))));
  static u16 st = (u16)65535u;
  u8 *lp = &g3;
  i8 la[4] = {(i8)40, (i8)(-2), (i8)16, (i8)(-1)};
  /* (u16) of the minimum i32 is 0, so the product is 0 and safe_mod_ui returns 0 for any divisor,
     0 included; ps points at s0, so s0.m1 becomes 0. */
  ps->m1 = safe_mod_ui(safe_mul_ui((u16)((i32)(-2147483647l - 1l)), (u16)((u16)((u16)((u16)g6) & (u16)((i16)32767)))), safe_sub_ui((u16)64990u, safe_mod_ui((u16)256u, (u16)g5)));
  /* The shift count works out to 15. ~(i8)-48 is 47. safe_shl_uc(220, 255) shifts by 7, and 220 *
     128 = 28160 has a zero low byte, so the modulo by 0 returns 47, and 47 & 31 is 15. The added
     term is 1 when *q2 is nonzero and 0 otherwise. */
  g2 = safe_shr_sl(safe_add_sl((i32)(la[2] ? g0 : g2), (i32)((i32)(-1380535349l) && (u32)(*q2))), safe_mod_uc((u8)((i16)(~(i16)((i8)(-48)))), safe_shl_uc((u8)220u, (u8)255u)));
  /* f0 always returns 16117, so this clears every bit of s1.arr[2] that is clear in 16117. */
  s1.arr[2] &= (i16)((i16)(f0()));
  /* i1 is 0, so s1.m0 is taken, and a shift of 0 gives a count of 0; the result is s1.m0 xor (p1
     || g2), where the right side is 0 or 1. */
  s0.m1 = (u16)((u32)((u32)(safe_shr_ui((u16)((i32)i1 ? (u16)a0[6] : (u16)s1.m0), safe_shl_uc((u8)0u, (u8)s1.m1))) ^ (u32)((u32)((u16)((u32)((u32)(p1) | (u32)((u16)0u))) || (i32)((u32)((u32)(g2) | (u32)((u32)0ul)))))));
  st = (u16)(safe_add_sc(la[2], a0[(u8)(safe_add_si((i16)(-1), ps->arr[3])) & 7]) ? (u16)(safe_shr_uc(i0, s1.m0) || (i8)((u16)(a0[(u8)((u8)((u32)(p1) > (u32)((i32)2147483647l))) & 7]) < (u16)(s1.m1))) : safe_add_ui((u16)(f0()), g4));
}

/* f2 makes three passes, each overwriting g0 and then either calling f1 or running an inner loop;
   afterwards it retargets q2, changes g5 through q0 and changes s0.arr[2] through ps. */
u32 f2(u8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)(~(i16)(a0[(u8)((u16)p0) & 7])));
  for (i0 = 0; i0 < 3; i0++)
  {
    g0 = (i32)((u32)(-(u32)((u32)((u16)((u16)(safe_shl_sc(a0[(u8)((u16)((u16)2u)) & 7], p0)) * (u16)((u16)(a0[(u8)(safe_shl_sc(a0[6], i1)) & 7])))))));
    if (a0[(u8)(s1.m1) & 7])
    {
      f1((u8)((u16)(s0.m1) >= (u16)(a0[4])), safe_neg_ul((u32)(*q2)));
    }
    else
    {
      p0++;
      i1 = 4;
      /* The inner loop runs at most four times and stops at the first pass where s0.m1 is nonzero,
         so g6 is assigned only while s0.m1 is 0. */
      while (i1 != 0)
      {
        g0 = (i32)(f0());
        if (s0.m1)
          break;
        /* ~(i8)127 is -128, so g6 becomes -128. */
        g6 = (i32)((i16)(~(i16)((i8)127)));
        i1--;
      }
    }
    f0();
  }
  /* 63654 >> 5 is 1989, which is nonzero, so this test always passes and only (u8)l0 decides the
     early return. */
  if ((u32)((u16)((u16)((u16)((u16)63654u)) >> 5)))
  {
    /* i0 is 3 after the loop; shifting the u16 product right by 15 leaves only its top bit, 0 or
       1. */
    if ((u8)l0)
      return (u32)((u16)((u16)((u16)((u16)((u16)((u16)((i16)((i16)((i8)s0.m0) * (i16)(i0))))) >> 15))) >= (u16)((i8)((i16)(~(i16)(safe_add_sc(a0[(u8)((i32)(-990925998l)) & 7], (i8)i0))))));
  }
  q2 = &s1.m0;
  (*q0) ^= (i16)((i16)((u16)((u16)((u16)(g4)) >> 11)));
  ps->arr[2] &= (i16)(safe_add_si((i16)((u32)((u32)s0.m0) <= (u32)((u8)4u)), (i16)((i8)p1 || ps->arr[2])));
  /* || binds tighter than ?:, so the || is the condition, and its right side (i16)204 << 3 = 1632
     is nonzero; the function therefore returns (u32)g6 >> 22, e.g. 511 while g6 is 2147483647. */
  return (u32)((u16)((u16)(~(u16)(safe_mul_ui((u16)l0, s1.m1)))) || (i32)((u32)((i16)((i16)((u8)((u8)204u)) << 3)) ? (i32)((u32)((u32)((u32)((u32)g6)) >> 22)) : (i32)g2));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The condition is a nonzero constant, so l0 starts as ps->m1. */
  u32 l0 = (u32)((i32)2147483647l ? (u32)ps->m1 : (u32)i1);
  static u8 st = (u8)10u;
  f0();
  f1(g3, (u32)((i16)(~(i16)(a0[(u8)((u8)((i32)((i32)(ps->m1) | (i32)(g2)))) & 7]))));
  f2((u8)32u, (i16)((i32)((i32)(g6) ^ (i32)((i8)127))));
  /* 149 & 7 is 5, so s1.m0 is shifted right by 5. */
  f2(safe_shr_uc(s1.m0, (u8)149u), (i16)((u32)((u32)((u32)((u32)1174645719ul)) >> 6)));
  /* (u8)2u is nonzero, so the divisor is 0 and safe_div_sl returns g2 unchanged. */
  l0 = (u32)((i32)((i32)(safe_div_sl(g2, (i32)((u8)2u ? (i32)0l : g6))) | (i32)(safe_mod_sc((i8)(l0 && s1.arr[2]), safe_add_sc((i8)g0, (i8)(-1))))));
  a1[3] -= (u8)((u8)((u16)(-(u16)((u16)((u32)((u32)(g2) * (u32)((u32)3688371972ul)))))));
  g3--;
  /* checksum is reset, then each global is folded in as checksum * 31 + value in a fixed order, so
     reordering or adding a line changes the result; signed values sign-extend in the u32 cast,
     e.g. g1 = -1 adds 4294967295. */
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
/* The REFERENCE build prints the checksum widened to unsigned long to match %lu; the other build
   only runs the program and leaves the result in checksum. */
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

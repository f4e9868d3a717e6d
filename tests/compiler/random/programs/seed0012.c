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
/* Without HOST, i16 and u16 are int and unsigned int, which are 16 bits only on the 16-bit target
   that the header assumes. */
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
  i16 m1;
  u16 arr[4];
};

i8 safe_sub_sc(i8 a, i8 b)
{
  return (i8)((u16)a - (u16)b);
}
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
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
/* 0 - a is computed as u16 and then cut to u8, so it wraps, e.g. a = 1 gives 255. */
u8 safe_neg_uc(u8 a)
{
  return (u8)((u16)0 - (u16)a);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* Returns a for a zero divisor and for the minimum i16 with -1, the only pair whose result
   overflows a 16-bit int. */
i16 safe_mod_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a % b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
/* Negative a is shifted by way of ~a and complemented back, e.g. -5 >> 1: ~(-5) = 4, 4 >> 1 = 2,
   ~2 = -3. */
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
/* The count is masked to 0..31 so it stays below the width of u32. */
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}

i16 g0 = (i16)32767;
u16 g1 = (u16)1u;
i16 g2 = (i16)10075;
u32 g3 = (u32)2ul;
u8 g4 = (u8)33u;
u16 g5 = (u16)7867u;
i8 g6 = (i8)(-128);
i16 g7 = (i16)(-2);
u16 g8 = (u16)0u;
i32 a0[8] = {(i32)(-2147483647l - 1l), (i32)(-1031861252l), (i32)1664709992l, (i32)(-2147483647l - 1l), (i32)2l, (i32)(-1234301435l), (i32)268435456l, (i32)2147483647l};
i32 a1[8] = {(i32)(-2l), (i32)139362951l, (i32)2097152l, (i32)(-2147483647l - 1l), (i32)1426383725l, (i32)256l, (i32)1182623715l, (i32)(-1340686522l)};
struct S s0 = {(u16)9129u, (i16)(-32767 - 1), {(u16)128u, (u16)47916u, (u16)512u, (u16)1024u}};
struct S s1 = {(u16)2u, (i16)(-32767 - 1), {(u16)0u, (u16)16u, (u16)1u, (u16)4u}};
/* ps points at s0, and f4 points it there again; q0 always aliases a1[4] and q1 always aliases g3,
   while q2 starts at g5 and run can retarget it to g1. */
struct S *ps = &s0;
i32 *q0 = &a1[4];
u32 *q1 = &g3;
u16 *q2 = &g5;
u32 checksum;

i16 f0(u8 p0);
u32 f1(i32 p0, u8 p1);
u8 f2(void);
u16 f3(u8 p0, u16 p1, u8 p2);
void f4(u8 p0);
u32 f5(i8 p0, u16 p1);
void run(void);

/* f0 assigns only its parameter and locals, so calls to it change no globals; it returns g7 from
   the inner test of the switch, or g8 after at most four loop passes. */
i16 f0(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i32)192317061l ? (u32)s0.m0 : (*q1));
  i32 la[4] = {(i32)(-1447146179l), (i32)1024l, (i32)1779645536l, (i32)1201637834l};
  /* p0 is at most 255, so p0 >> 12 is 0 and safe_mod_ul returns its first argument unchanged. */
  l0 = safe_mod_ul((u32)((i16)((i16)((u8)((u8)((u32)((u32)((u32)((u32)g2)) << 7)))) << 4)), (u32)((u32)((u32)((u32)((u32)(p0))) >> 12)));
  i0 = 4;
  do
  {
    /* (i8)-128 is nonzero, so this branch is always taken. */
    if ((i8)(-128))
    {
      /* The divisor ends in % 63 + 1, so it lies in 1..63 and is never zero. */
      p0 /= (u8)((u8)((u8)((u16)((u16)((u16)(s1.m1 & (i16)0)) - (u16)((i16)(s1.m1 ? (i16)(-16892) : ps->m1))))) % 63 + 1);
      if (p0)
      {
        p0--;
      }
      else
      {
        l0 = (*q1);
      }
      /* The comparison yields 0 or 1, so l0 becomes 4294967295 or 4294967294. */
      l0 = safe_sub_ul((u32)4294967295ul, (u32)((u32)((i16)((u16)((u16)((i16)g6) ^ (u16)(g8)))) >= (u32)(l0)));
    }
    else
    {
      p0 += (u8)(safe_neg_uc((u8)((u16)((u16)1024u) < (u16)(i0))));
      if ((i16)s1.m0)
      {
        if (safe_shl_si((i16)((u16)((u16)((u16)(s0.m0)) << 11)), (u8)((i16)((i16)((u8)((u8)(*q1))) << 3))))
          break;
      }
      else
      {
        la[0] /= (i32)((u8)((u8)((u32)((u32)((u32)((u32)((u32)((u32)((u32)(l0)) >> 20)))) << 11))) % 63 + 1);
      }
      p0 /= (u8)((u8)((u8)((u32)((u32)(l0) & (u32)(safe_mod_si((i16)(*q2), (i16)1))))) % 63 + 1);
    }
    /* ! yields 0 or 1, so after masking with 7 the selector is 0 or 1. */
    switch ((u8)((i8)(!(safe_mul_si(g0, s0.m1)))) & 7)
    {
    case 2:
      /* 165 & 31 is 5, so this shifts l0 right by 5. */
      l0 = safe_shr_ul(l0, (u8)165u);
      break;
    case 3:
    case 7:
      i1 = 2;
      do
      {
        l0 = (u32)((u32)((u32)((u32)(safe_div_ul(l0, (u32)2033752099ul)) != (u32)((i32)((i16)((i16)(g6) & (i16)(g6)))))) != (u32)((u16)0u));
        i1--;
      } while (i1 != 0);
      if (safe_mul_ul(safe_div_ul((*q1), l0), safe_shl_ul(g3, (u8)s1.m0)))
        return g7;
      break;
    }
    i0--;
  } while (i0 != 0);
  p0--;
  return (i16)g8;
}

/* f1 calls f0 twice and stores g3 - i1 (i1 is 0, so g3) into a1[4] through q0; its result is
   f0(g4) converted to u32. */
u32 f1(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_shl_sc(g6, (u8)g0);
  p1 = (u8)(f0((u8)115u));
  (*q0) = (i32)((u32)((u32)(g3) - (u32)(i1)));
  return (u32)(f0(g4));
}

/* f2 makes four passes that each reset g7 and decrement g8, then writes s1.m0, s0.m0 (through ps)
   and s0.arr[2]. */
u8 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_sub_sc((i8)32, g6);
  static u8 st = (u8)113u;
  i16 *lp = &g7;
  for (i0 = 0; i0 < 4; i0++)
  {
    /* For i0 in 0..3, i0 << 5 has its low four bits at zero, so once safe_shr_si masks the count
       with 15, only f0's result chooses the shift. */
    g7 = safe_shr_si((i16)((i32)((i32)(a0[3]) & (i32)((u8)((i16)(~(i16)((i16)13047)))))), (u8)((i16)((i16)((u8)((i16)((i16)((u8)(i0)) << 5))) | (i16)((i16)(f0((u8)(a1[1] && (i32)2147483647l)))))));
    /* g8 starts at 0, so the first decrement wraps it to 65535, and f2's four passes leave it at
       65532. */
    g8--;
  }
  /* The divisor is (g1 + ps->arr[1]) * 65535 cut to 16 bits, which is the negated sum modulo
     65536; with g1 = 1 and s0.arr[1] = 47916 it is 65536 - 47917 = 17619. */
  s1.m0 = safe_div_ui((u16)(f0((u8)((*q1) ? g4 : st))), safe_mul_ui(safe_add_ui(g1, ps->arr[1]), (u16)65535u));
  ps->m0 &= (u16)((u16)g3);
  s0.arr[2] = safe_shr_ui((u16)(f0((u8)((i32)((i32)((i8)(-63)) ^ (i32)((*q0)))))), (u8)a1[(u8)((u32)s1.m1) & 7]);
  return (u8)((i16)(~(i16)((i8)(f0((u8)(f0((u8)((i16)((i16)32767) <= (i16)((i8)2)))))))));
}

/* f3 writes only its parameters and locals; its result is safe_neg_uc of a 0/1 flag, so it returns
   0 or 255. */
u16 f3(u8 p0, u16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u8)g8 && g7);
  i32 l1 = safe_add_sl(a0[2], a1[0]);
  i0 = 3;
  do
  {
    /* !((i8)g3) is 0 or 1; the remainder by (g0 + ps->m0) cut to u16 keeps that value, except that
       a divisor of 1 gives 0. */
    p1 ^= (u16)(safe_mod_ui((u16)(!((i8)g3)), (u16)((u32)((u32)((u32)g0) + (u32)(ps->m0)))));
    i0--;
  } while (i0 != 0);
  l1 ^= (i32)((i32)((u32)((u32)((u16)((u16)(ps->arr[(u8)((u32)((u16)(g4) >= (u16)(s1.arr[0]))) & 3]) * (u16)(g6)))) > (u32)((i8)((u16)(-(u16)(g5))))));
  return (u16)((i16)((i16)((u8)(safe_neg_uc((u8)(l1 && (*q0))))) << 0));
}

/* f4 points ps at s0 before using it, then steps g6 or g5 depending on s0.m0 and divides g0 three
   times; its f1 call also rewrites a1[4]. */
void f4(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i16)2);
  /* If g8 is 0, the guard makes l1 equal to s0.m0. */
  u16 l1 = safe_div_ui(s0.m0, g8);
  u8 *lp = &g4;
  u8 la[4] = {(u8)0u, (u8)3u, (u8)71u, (u8)19u};
  l1 = (u16)(f1((i32)((u32)((u32)(g1) + (u32)((u32)3373578276ul))), (u8)((i16)((u8)l1) > (i16)((u8)4u))));
  ps = &s0;
  if (s0.m0)
  {
    g6--;
  }
  else
  {
    g5++;
  }
  i0 = 3;
  do
  {
    /* Each divisor lies in 1..63, so g0 never divides by zero and its magnitude never grows. */
    g0 /= (i16)((u8)((u8)((i16)(!((u32)2ul)) & safe_shl_si((i16)ps->m1, g4))) % 63 + 1);
    i0--;
  } while (i0 != 0);
}

/* f5 assigns only its parameters and locals, and f0 and f3 change no globals, so a call leaves no
   lasting effect and always returns 1911353971. */
u32 f5(i8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = g3;
  i16 l1 = safe_shr_si((i16)256, (u8)2u);
  i8 l2 = (i8)(g7 || (i8)g0);
  l0--;
  /* Negating (u32)g0 wraps, so the divisor is nonzero whenever g0 is. */
  p1 = safe_div_ui((u16)((i8)((i16)32767)), (u16)((u32)(-(u32)((u32)((i32)g0)))));
  /* i0 is 0 here, so safe_mod_uc returns (u8)*q0 unchanged. */
  f3(safe_mod_uc((u8)(*q0), i0), (u16)((i32)((i32)(g5) | (i32)(a1[(u8)((i8)((i16)((i16)((u8)(g4)) >> 12))) & 7]))), (u8)(!((i32)g4)));
  l0 = (u32)a0[7];
  l1 /= (i16)((u8)(g4) % 63 + 1);
  l2 = (i8)(f3((u8)2u, (u16)((u16)((u16)(g8) * (u16)((i8)p1))), safe_mul_uc((u8)0u, (u8)ps->arr[(u8)((i32)(f0((u8)((i16)((i16)((u8)(g4)) >> 15))))) & 3])));
  return (u32)1911353971ul;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_mul_si(g2, (i16)(-22203));
  i32 l1 = (i32)((u8)64u);
  u16 *lp = &g1;
  /* g4 is 33, so the count is 33 & 7 = 1 and the argument is 171 >> 1 = 85. */
  f0(safe_shr_uc((u8)171u, g4));
  f1((i32)(-2147483647l - 1l), safe_mul_uc(g4, (u8)128u));
  f2();
  f3(safe_mul_uc((u8)ps->arr[(u8)((u8)((i32)((i32)(l1) | (i32)(g1)))) & 3], (u8)227u), (u16)65535u, i1);
  f4(safe_add_uc(g4, i1));
  f5(safe_mul_sc((i8)127, (i8)16), s1.arr[(u8)((i8)((u32)((u32)(g0) ^ (u32)((u32)3ul)))) & 3]);
  f3((u8)(s1.m0), (u16)256u, safe_sub_uc(i0, i1));
  s0.m0 = (u16)((u32)((u32)((u32)((i32)((i32)((i32)((u16)s1.m0)) | (i32)((i8)(a1[(u8)((i32)((i16)(~(i16)((i16)256)))) & 7]))))) * (u32)((u8)((u32)(-(u32)((u32)((i16)(~(i16)((u8)s0.m1)))))))));
  /* i1 is 0, so the divisor is 1 and g0 is unchanged. */
  g0 /= (i16)((u8)(i1) % 63 + 1);
  l1 = (i32)(f0((u8)((i32)(~(i32)(a0[0])))));
  /* f1 has stored g3, which is 2, into a1[4] through q0, so this test sees 2 and decrements *q2,
     which is g5 at this point. */
  if ((*q0))
  {
    (*q2)--;
  }
  else
  {
    g1 = (u16)((i16)(-(i16)((u8)(safe_add_ui((*lp), (u16)18138u) ? (u8)(ps->m1 || a1[5]) : (u8)(f0(safe_shl_uc((u8)8u, (u8)255u)))))));
    q2 = &g1;
    f3(safe_shr_uc(g4, i0), safe_mod_ui(s0.m0, ps->arr[(u8)((i16)((i32)(-973029520l))) & 3]), (u8)((u32)((u32)((u8)a0[(u8)(g5) & 7]) & (u32)(g3))));
  }
  /* The loop makes at most three passes and stops early once the OR, converted to i16, is nonzero. */
  for (i0 = 0; i0 < 3; i0++)
  {
    if ((i16)((u32)((u32)(safe_add_ul((u32)a0[7], g3)) | (u32)((i8)((i8)(-128) ? (i8)ps->m0 : g6)))))
      break;
    /* f5 always returns 1911353971, which is 3 mod 4, so this increments s0.arr[3]. */
    s0.arr[(u8)((u32)(f5((i8)(-128), safe_shl_ui((u16)21048u, (u8)0u)))) & 3]++;
    f3((u8)((u32)((u32)((i32)(-2147483647l - 1l)) - (u32)((u32)0ul))), (u16)((u16)1u ? s1.arr[(u8)((i32)((i32)((i32)(s0.m0) & (i32)((i32)(-2147483647l - 1l))))) & 3] : (u16)(*q2)), (u8)((u16)((u16)((i16)2) & (u16)(ps->m0))));
  }
  /* f3 returns 0 or 255, which becomes f5's first argument; l0 takes f5's constant result cut to
     i16. */
  l0 = (i16)(f5((i8)(f3(g4, safe_shl_ui(ps->m0, (u8)1u), (u8)255u)), (u16)(g3 && l1)));
  /* (u16)~65535 is 0 and stays 0 after << 4, so the false branch, g6 * (u8)g8, is chosen. */
  s0.m1 = (i16)((u32)((u32)((u32)((u32)((u32)((u16)(~(u16)((u16)65535u))))) << 4)) ? (i16)((u16)((u16)((u16)((u16)((u16)((u16)((u8)2u) | (u16)((u16)g7))))) << 0)) : (i16)((i16)((i16)(g6) * (i16)((u8)((i32)g8)))));
  /* a0[0] is assigned before the checksum reads it. */
  a0[0] = (i32)l0;
  /* checksum is reset, then folded as checksum * 31 + value in the fixed order below; any
     reordering changes the final value. */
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
/* Under REFERENCE the checksum is printed as unsigned long; otherwise main only runs the program. */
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

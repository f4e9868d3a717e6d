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
/* With 16-bit int and 32-bit long on the target, these match the widths of the HOST build's stdint
   types. */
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
  i8 m1;
  u32 m2;
  u16 m3;
  i16 arr[4];
};

/* Multiplies in unsigned 16 bits so no signed overflow occurs, then keeps the low byte. */
i8 safe_mul_sc(i8 a, i8 b)
{
  return (i8)((u16)a * (u16)b);
}
/* A zero divisor returns a unchanged. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_shl_sc(i8 a, u8 b)
{
  return (i8)((u16)a << (b & 7));
}
/* For negative a, it shifts ~a, which is not negative, and complements the result, giving an
   arithmetic shift: -8 by 1 gives ~(7 >> 1), that is -4. The count is masked to 0 to 7. */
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
u8 safe_mod_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a % b);
}
i16 safe_sub_si(i16 a, i16 b)
{
  return (i16)((u16)a - (u16)b);
}
i16 safe_mul_si(i16 a, i16 b)
{
  return (i16)((u16)a * (u16)b);
}
/* Returns a for a zero divisor and for -32768 % -1. */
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
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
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
i32 safe_div_sl(i32 a, i32 b)
{
  /* Guards a zero divisor and the quotient of the most negative long by -1. */
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a / b);
}
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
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

u16 g0 = (u16)0u;
i32 g1 = (i32)32768l;
i16 g2 = (i16)22440;
u32 g3 = (u32)262144ul;
i16 g4 = (i16)(-32767 - 1);
i32 g5 = (i32)(-2147483647l - 1l);
u16 g6 = (u16)3u;
u8 g7 = (u8)255u;
u32 a0[8] = {(u32)4294967295ul, (u32)1ul, (u32)0ul, (u32)4294967295ul, (u32)0ul, (u32)3ul, (u32)1073741824ul, (u32)1618881670ul};
u16 a1[8] = {(u16)65535u, (u16)1u, (u16)26718u, (u16)4u, (u16)2u, (u16)59640u, (u16)0u, (u16)60591u};
struct S s0 = {(u8)64u, (i8)82, (u32)0ul, (u16)65468u, {(i16)2914, (i16)(-7949), (i16)26281, (i16)9569}};
struct S s1 = {(u8)2u, (i8)8, (u32)4294967295ul, (u16)25534u, {(i16)32767, (i16)32569, (i16)512, (i16)2}};
/* These pointers alias the globals: ps is s1, q0 and q1 are s0.m0 and s0.m1, and q2 is s1.arr[2].
   Writes through them change what the checksum reads. */
struct S *ps = &s1;
u8 *q0 = &s0.m0;
i8 *q1 = &s0.m1;
i16 *q2 = &s1.arr[2];
u32 checksum;

u8 f0(u32 p0, u16 p1);
u32 f1(u16 p0);
i32 f2(i16 p0, i16 p1, i8 p2);
void f3(i8 p0, u32 p1, i16 p2);
u16 f4(u16 p0, i16 p1);
void run(void);

u8 f0(u32 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The condition is a nonzero constant, so l0 is always s1.m2. */
  u32 l0 = (u32)((i16)512 ? s1.m2 : (u32)2ul);
  /* With s0.m1 at 82, the product -106 times 82 is -8692, whose low byte is 12, so l1 is 12. */
  i8 l1 = safe_mul_sc((i8)(-106), s0.m1);
  u32 l2 = ps->m2;
  u32 *lp = &g3;
  ps->m1 += (i8)((i8)((u32)((u32)((u32)((u32)((u32)(l0) - (u32)(l1)))) ^ (u32)(safe_shr_ui((u16)65535u, (u8)g0)))));
  /* Rewrites g0, which later calls in run read, so the order of those calls decides their values. */
  g0 = (u16)((u16)((u16)((u16)((u16)((i16)(~(i16)((u8)((u16)(-(u16)(ps->m3)))))))) << 13));
  /* 255 shifted right by 11 is 0, so f0 returns 0. */
  return (u8)((i16)((i16)((u8)((u8)255u)) >> 11));
}

u32 f1(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u8)g0);
  /* g1 is 32768 and is never written, so l1 takes the low byte of s0.m2, which is 0. */
  i8 l1 = (i8)(g1 ? (i8)s0.m2 : (i8)127);
  /* 112 over -2 gives l2 = -56. */
  i8 l2 = safe_div_sc((i8)112, (i8)(-2));
  i32 la[4] = {(i32)1548527719l, (i32)(-2103729675l), (i32)(-2147483647l - 1l), (i32)2147483647l};
  if ((*q2))
  {
    l1 += (i8)(safe_shl_sc((i8)((i32)((i32)(l2) ^ (i32)(g1))), i1));
    /* i0 stays 0 in f1, so this return is never taken. */
    if ((i8)i0)
      return (u32)(g4 ? (u32)((u16)((u16)((u16)((u16)(l0 ? (u16)4u : g0))) >> 15)) : (u32)((u16)((u16)((u16)(s1.m3)) >> 10)));
    p0--;
  }
  else
  {
    p0 = a1[1];
    l1 = (i8)(s0.m1 && (u8)5u);
  }
  l2--;
  /* The first condition ORs with 2 and is always true, so p0 becomes 1 or 0 according to whether
     ps->arr[l1 & 3] differs from g0. */
  p0 = (u16)((u32)(safe_mod_ui((u16)0u, g6) || (i32)2l) ? (u16)((u32)((u16)(ps->arr[(u8)(l1) & 3]) != (u16)(g0))) : (u16)((u16)((u16)((u16)((u16)((u16)(*q1))) >> 12)) ? (u16)((u32)((u32)((i32)619104669l) + (u32)(a0[(u8)(safe_mul_si(g4, (i16)4)) & 7]))) : safe_shr_ui((u16)0u, (u8)0u)));
  /* The count 175 is masked with 15, so g2 is shifted by 15. */
  l0 = safe_add_ui((u16)((i32)(g5) <= (i32)(ps->m3)), (u16)(safe_shl_si(g2, (u8)175u) ? (u16)((i32)2048l) : g0));
  l2++;
  /* Indices are masked with & 3 or & 7 so they stay inside the four- and eight-element arrays. */
  l2 -= (i8)((i8)((u32)(safe_sub_si((i16)(-15574), s0.arr[(u8)(safe_mul_ul((u32)ps->m3, (u32)2921483349ul)) & 3])) > (u32)(safe_shr_ul((u32)3ul, s0.m0))));
  return (u32)((i16)((i16)((u8)((i32)(!(la[0])) ? (u8)((i16)((i16)(s1.m1) - (i16)((u8)127u))) : i1)) | (i16)(safe_mod_uc((u8)((i16)((i16)(l2) ^ (i16)((u8)8u))), safe_mul_uc(i0, i1)))));
}

i32 f2(i16 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)((i16)(p2) - (i16)((*q0))));
  /* Initialised once, not on each call. */
  static u16 st = (u16)41777u;
  i16 *lp = &s1.arr[1];
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)(-581353728l), (i32)(-1l), (i32)2147483647l};
  /* One f1 result feeds another f1 call, so the outer call's argument is built only after the
     inner call returns. */
  p2 = (i8)(f1((u16)(f1((u16)((u32)(s1.m2) == (u32)((i16)s0.m2))))));
  g4 = safe_shr_si((i16)((i32)(ps->arr[(u8)(i0) & 3] || ps->m3)), safe_mul_uc((u8)(f1((u16)(f1((u16)(*lp))))), safe_sub_uc(s1.m0, (u8)ps->m2)));
  s1.m2 = safe_shl_ul(safe_mod_ul(safe_shr_ul((u32)1406434102ul, (u8)206u), s0.m2), (u8)((i16)((u32)((u32)((u32)16ul) + (u32)(la[1]))) || (u8)((u32)(-(u32)(a0[(u8)(safe_add_sl(g5, (i32)2147483647l)) & 7])))));
  return g5;
}

void f3(i8 p0, u32 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(f1(a1[5]));
  /* 1063480092 shifted right by 22 is 253. */
  u16 l1 = (u16)((u32)((u32)((u32)((u32)1063480092ul)) >> 22));
  g5 = safe_shr_sl((i32)(*q2), (u8)((*q1) && safe_shr_ul(a0[(u8)(g4) & 7], (u8)0u)));
  a0[(u8)((i16)(f1((u16)(f1((u16)9713u))))) & 7] = (u32)(safe_shr_ui((u16)1024u, safe_add_uc((u8)3u, g7)) ? safe_sub_ul((u32)((u16)((u8)255u) <= (u16)((u16)1u)), (u32)((u16)((u16)((u16)(l1)) >> 2))) : (u32)((i16)(s0.m3)));
}

u16 f4(u16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(-2l);
  /* The remainder of -2 by the current g5; a zero g5 would return -2. */
  i32 l1 = safe_mod_sl(l0, g5);
  g0 = g0;
  g3++;
  f3(safe_shr_sc((*q1), ps->m0), safe_add_ul((u32)8ul, (u32)64ul), (i16)((i32)(~(i32)(g5))));
  return (u16)(safe_add_sl((i32)((u32)((u32)((i8)s1.arr[(u8)((i16)((u8)s1.m0 ? g4 : g4)) & 3]) | (u32)(a0[(u8)((i8)0) & 7]))), (i32)2147483647l));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* 186 shifted right by 8 is 0. */
  u16 l0 = (u16)((i16)((i16)((u8)((u8)186u)) >> 8));
  /* s0.m1 is 82, so l1 is 0. */
  i32 l1 = (i32)(!(s0.m1));
  f0((u32)((i32)ps->m0), (u16)(f1(a1[3])));
  f1((u16)((i16)((i16)((u8)((u8)0u)) >> 10)));
  f2((i16)((i16)(-26127) ? ps->arr[(u8)((i16)(f1((u16)(s1.m3)))) & 3] : g4), safe_mod_si((i16)(*q2), s0.arr[3]), (i8)1);
  f3((i8)((i32)((i32)((u16)35883u) & (i32)((i32)(-774804135l)))), (u32)((u16)((u16)(*q0)) >= (u16)(s1.m1)), (i16)((u32)s1.m2 || (i8)ps->m0));
  f4(safe_sub_ui((u16)51911u, g6), (i16)32767);
  /* safe_shr_sl(l1, 32) masks 32 to 0 and returns l1, 0, unchanged. */
  g5 = safe_shr_sl((i32)((i16)((i16)((u8)(f1((u16)s1.m3))) & (i16)((i16)((u8)107u ? (i16)(-8304) : (i16)(-32767 - 1))))), (u8)((u32)((u32)(safe_shr_sl(l1, (u8)32u)) + (u32)((u32)(f1((u16)((i32)(*q0) ? g0 : s1.m3)))))));
  g5 = safe_div_sl((i32)(f1((u16)20624u)), (i32)((i16)((u8)(g1)) < (i16)((u8)((u16)11987u))));
  g3 = safe_shl_ul(safe_mul_ul((u32)((u32)((u32)(l1) - (u32)(g3))), s0.m2), (u8)((i32)((i32)((i32)(ps->m3 && (i8)s0.m0)) | (i32)((i8)((i32)((i32)(g0) & (i32)((i32)2147483647l)))))));
  l0 = (u16)(f4((u16)53585u, (i16)((u32)((u32)((i16)20887) + (u32)(ps->m2)))));
  /* Retargeted only after all the calls, so the calls above read s0.m1 through q1. */
  q1 = &s1.m1;
  ps->m2 = (u32)4294967295ul;
  /* Folds every global, array element and struct member in a fixed order, multiplying by 31 and
     adding with 32-bit wrap, so any wrong value changes the checksum. */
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
/* The host build prints the checksum for comparison with the target's. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* On the target, main only runs the program and leaves the result in checksum. */
void main(void)
{
  run();
}
#endif

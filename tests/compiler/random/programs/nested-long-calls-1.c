/* One statement of nested calls with 32-bit arguments and results takes
   about 100 bytes of temporaries, each kept for a short part of the
   statement. Unless those whose lives do not meet share bytes, .tmpdata
   no longer fits in access RAM beside the start-up's variables and the
   program does not link. Reduced from random program 102567. */
#ifdef HOST
#include <stdint.h>
typedef int8_t i8;
typedef uint8_t u8;
typedef int16_t i16;
typedef uint16_t u16;
typedef int32_t i32;
typedef uint32_t u32;
#else
/* On the target int is 16 bits and long is 32, so these names give the same widths as the stdint
   ones in the HOST build. */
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
  i8 m1;
  u16 arr[4];
};

/* A zero divisor returns a unchanged, so no division by zero happens. */
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
u8 safe_mul_uc(u8 a, u8 b)
{
  /* The product is computed in 16 bits and truncated back; for example, 255 times 255 is 65025,
     which leaves 1. */
  return (u8)((u16)a * (u16)b);
}
i16 safe_div_si(i16 a, i16 b)
{
  /* Returns a for a zero divisor and for -32768 over -1, whose quotient does not fit in 16 bits. */
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
  return (u16)((u16)a * (u16)b);
}
i32 safe_sub_sl(i32 a, i32 b)
{
  /* Subtracting as unsigned makes any wrap defined before the cast back to signed. */
  return (i32)((u32)a - (u32)b);
}
i32 safe_mul_sl(i32 a, i32 b)
{
  return (i32)((u32)a * (u32)b);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
  return (b == 0) ? a : (u32)(a / b);
}
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
  return (u32)(a >> (b & 31));
}

u8 g0 = (u8)255u;
u32 g1 = (u32)144775268ul;
i8 g5 = (i8)74;
i16 a0[8] = {(i16)14587, (i16)4096, (i16)30230, (i16)(-21280), (i16)12658, (i16)(-32767 - 1), (i16)32767, (i16)(-29176)};
i8 a1[8] = {(i8)114, (i8)127, (i8)127, (i8)0, (i8)(-108), (i8)(-128), (i8)127, (i8)4};
struct S s0 = {(i16)(-1), (i8)(-128), {(u16)20162u, (u16)48871u, (u16)4u, (u16)2u}};
struct S s1 = {(i16)8, (i8)(-61), {(u16)13860u, (u16)0u, (u16)0u, (u16)16u}};
struct S *ps = &s1;
u32 *q0 = &g1;
i16 *q1 = &s0.m0;
u32 checksum;
i16 r0;

u32 f0(u32 p0, i32 p1);
i8 f3(void);
void run(void);

u32 f0(u32 p0, i32 p1)
{
  u8 i0 = 0;
  /* l0 is 1 when either ps->m1 or p1 is nonzero. ps->m1 is s1.m1, -61, so it is 1 here. */
  u8 l0 = (u8)((u8)ps->m1 || p1);
  return (u32)((i32)((i32)((i32)((i16)((i16)((u8)((u8)((u32)((u32)((u32)s0.m0) | (u32)((i16)l0))))) << 3))) | (i32)((u8)(safe_div_si((*q1), (i16)p1) ? (u8)4u : safe_mul_uc(i0, (u8)ps->m1)))));
}

i8 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(f0(safe_shl_ul(g1, i0), (i32)(a0[2] ? (i32)s1.arr[1] : (i32)2l)));
  i32 l1 = (i32)((i16)(~(i16)((i8)1)));
  i16 la[4] = {(i16)(-12355), (i16)32635, (i16)(-32767 - 1), (i16)530};
  {
    la[0] = (i16)((i32)((i32)(safe_sub_sl((i32)(f0((u32)((*q0) ? (*q0) : (*q0)), (i32)((u16)((u16)((i16)s1.arr[(u8)((u16)((u16)((u16)(s1.arr[0]) | (u16)(s0.m1)))) & 3]) ^ (u16)((u16)a1[(u8)((i32)(g0 || s0.m1)) & 7]))))), (i32)(f0((u32)((i16)(l0) > (i16)((i8)la[(u8)((u16)(!(ps->arr[1]))) & 3])), (i32)(g5))))) & (i32)((u8)((u32)((i8)(f0((u32)(f0(safe_sub_ul(g1, g1), safe_mul_sl(l1, l1))), (i32)(f0((u32)((i16)((i16)((*q1)) | (i16)(a0[4]))), (i32)(!(i1))))))) >= (u32)((u32)((i32)(g0) < (i32)((i32)s1.m0)))))));
  }
  /* Keeps la[0] from the long statement so the checksum reflects it. */
  r0 = la[0];
  /* safe_mul_uc(1, g0) is 255. Its complement as i16 is -256, whose low byte is 0, so this returns
     ps->m1, that is -61, unchanged. */
  return safe_mod_sc(ps->m1, (i8)((i16)(~(i16)(safe_mul_uc((u8)1u, g0)))));
}

void run(void)
{
  i8 r = f3();
  checksum = 0;
  /* Each value is folded in by multiplying by 31 and adding, with 32-bit wrap, so the result
     depends on every value and on their order. */
  checksum = checksum * (u32)31 + (u32)r;
  checksum = checksum * (u32)31 + (u32)r0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)s0.m1;
}

#ifdef REFERENCE
#include <stdio.h>
/* The host build prints the checksum so it can be compared with the target's. */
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

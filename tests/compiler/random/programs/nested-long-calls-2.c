/* Calls nested deep in one statement, with 32-bit arguments: the
   temporaries of the inner calls die before the outer ones are made, and
   must share bytes for .tmpdata to fit in access RAM. Reduced from random
   program 808513; f0 folds its arguments into its result so that the
   checksum shows the values passed. */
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
  i8 m0;
  i8 m1;
  i8 arr[4];
};

/* A zero divisor returns a unchanged. */
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
  return (b == 0) ? a : (u16)(a % b);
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
/* The count is masked to 0 to 31, so 255 shifts by 31 and 235 shifts by 11. */
u32 safe_shl_ul(u32 a, u8 b)
{
  return (u32)((u32)a << (b & 31));
}
u32 safe_shr_ul(u32 a, u8 b)
{
  return (u32)(a >> (b & 31));
}
/* Negates as unsigned subtraction from zero; s0.m1, 91, gives 4294967205. */
u32 safe_neg_ul(u32 a)
{
  return (u32)((u32)0 - (u32)a);
}

i32 g0 = (i32)565229185l;
u16 g1 = (u16)50241u;
u16 g3 = (u16)43347u;
i8 g7 = (i8)(-128);
u8 g8 = (u8)1u;
i16 a0[8] = {(i16)7426, (i16)32767, (i16)24460, (i16)1, (i16)16, (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-1603)};
i32 a1[8] = {(i32)2147483647l, (i32)1250835291l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)1405144105l, (i32)(-124092318l), (i32)2147483647l, (i32)0l};
struct S s0 = {(i8)127, (i8)91, {(i8)1, (i8)(-1), (i8)127, (i8)0}};
struct S s1 = {(i8)0, (i8)(-128), {(i8)127, (i8)127, (i8)127, (i8)(-128)}};
struct S *ps = &s1;
i32 *q0 = &a1[7];
u16 *q1 = &g3;
u16 *q2 = &g1;
u32 checksum;
u32 r0;

u16 f0(u32 p0, u32 p1, u16 p2);
i32 f1(void);
void run(void);

u16 f0(u32 p0, u32 p1, u16 p2)
{
  /* Every argument weighs into the result, so a wrong value passed by any nested call changes the
     checksum. ps->m1 is s1.m1, -128, which as u32 takes 128 off the sum. */
  return (u16)((u32)p0 + (u32)p1 * (u32)3 + (u32)p2 * (u32)5 + (u32)ps->m1);
}

i32 f1(void)
{
  /* q0 points at a1[7], which is 0, so l0 starts as g0, 565229185. */
  u32 l0 = safe_add_ul((u32)g0, (u32)(*q0));
  /* Initialised once, not on each call. */
  static i16 st = (i16)(-17965);
  /* Each array index is masked to 0 to 7, which keeps it inside a0 and a1. */
  l0 = (u32)(f0((u32)(f0(safe_mod_ul((u32)4ul, l0), (u32)(l0 ? l0 : l0), (u16)(f0((u32)st, (u32)((u16)(-(u16)((u16)1u))), (u16)(f0((u32)(f0(safe_shl_ul((u32)a1[4], (u8)255u), (u32)(a0[(u8)(safe_shl_ul(l0, (u8)235u)) & 7] ? (u32)654964574ul : (u32)0ul), (u16)(f0(l0, (u32)(a1[(u8)((i16)(-23956)) & 7] ^ a1[(u8)((u16)(f0((u32)((u16)((u16)((u16)((*q2))) << 15)), (u32)g1, (u16)(f0((u32)(g3), (u32)((i32)((i32)(-2147483647l - 1l)) != (i32)(g1)), (u16)(f0(safe_sub_ul((u32)a1[4], (u32)2097152ul), (u32)((u16)((u16)((u16)(g3)) << 3)), (u16)(f0(l0, (u32)((i32)(-2147483647l - 1l)), safe_div_ui((*q1), (u16)g1)))))))))) & 7]), (u16)(g3 ? (u16)s0.m0 : (*q1)))))), safe_neg_ul((u32)s0.m1), (u16)((i16)((i16)((u8)(g8)) << 5)))))))), safe_mul_ul((u32)4294967295ul, (u32)1ul), (u16)(st ? (u16)17038u : (*q1))));
  /* Keeps the long statement's result for the checksum. */
  r0 = l0;
  /* s1.arr[1] is 127, and its complement is -128. */
  return (i32)((i16)(~(i16)(s1.arr[1])));
}

void run(void)
{
  i32 r = f1();
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)r;
  checksum = checksum * (u32)31 + (u32)r0;
  checksum = checksum * (u32)31 + (u32)g3;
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
void main(void)
{
  run();
}
#endif

/* A call inside an expression whose value is a constant: the compiler
   folds `f() || 1` and `f() && 0` to a sequence of the call and the
   constant. The call must not clobber what the enclosing expression
   holds in temporaries, here the result of the call on the left. */
#ifdef HOST
#include <stdint.h>
typedef int8_t i8; typedef uint8_t u8; typedef int16_t i16; typedef uint16_t u16; typedef int32_t i32; typedef uint32_t u32;
#else
typedef signed char i8; typedef unsigned char u8; typedef int i16; typedef unsigned int u16; typedef long i32; typedef unsigned long u32;
#endif

i8 g4 = 127;
i8 m2 = -128;
u16 zero = 0;
u16 big = 40000u;
u32 wide = 100000ul;
u32 r1;
u32 r2;
u32 r3;
u32 checksum;

/* Uses temporaries of its own, at the same addresses as its callers'. */
i8 smod(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
u16 id(u16 a)
{
  return a;
}
u32 id32(u32 a)
{
  return a;
}
void run(void)
{
  r1 = (u32)(id(zero) > (u16)((u8)(smod(g4, m2) || (i32)(-2l))));
  r2 = (u32)(id(big) + (u16)(smod(g4, m2) && 0));
  r3 = id32(wide) - (u32)(smod(m2, g4) || 1);
  checksum = r1 * (u32)1000003 + r2 * (u32)31 + r3;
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
void main(void)
{
  run();
}
#endif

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

struct S
{
  u32 m0;
  i32 m1;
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

i16 g0 = (i16)15108;
u32 g1 = (u32)4294967295ul;
u32 g2 = (u32)0ul;
i32 g3 = (i32)268435456l;
i8 g4 = (i8)(-2);
u32 g5 = (u32)3584888962ul;
i8 g6 = (i8)(-128);
i8 g7 = (i8)84;
u8 a0[8] = {(u8)255u, (u8)255u, (u8)16u, (u8)246u, (u8)0u, (u8)0u, (u8)0u, (u8)15u};
i8 a1[8] = {(i8)37, (i8)32, (i8)(-2), (i8)(-2), (i8)(-31), (i8)127, (i8)70, (i8)(-2)};
struct S s0 = {(u32)2579793354ul, (i32)(-2147483647l - 1l), {(i8)(-40), (i8)2, (i8)2, (i8)(-128)}};
struct S s1 = {(u32)4249666560ul, (i32)(-2l), {(i8)(-15), (i8)(-128), (i8)2, (i8)1}};
struct S *ps = &s0;
i32 *q1 = &s1.m1;
i16 *q2 = &g0;
u32 checksum;

u16 f0(i32 p0);
i16 f1(i16 p0, i32 p1);
i8 f2(u32 p0, u8 p1, i16 p2);
void run(void);

u16 f0(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_shr_ui((u16)s1.arr[2], (u8)0u);
  i8 l1 = (i8)(!(s1.m0));
  i8 l2 = (i8)((i32)(*q2) ? (i8)(-13) : g7);
  l1 &= (i8)(safe_sub_sc(l1, (i8)(i1 && (i32)128l)));
  l2 = (i8)((i16)((i16)((u8)((u8)255u)) >> 15));
  return (u16)((i16)(~(i16)((i8)((u8)((i8)p0) ? (i8)((u32)((u32)(g1) | (u32)(l1))) : (i8)((i16)(-(i16)((u8)(*q1))))))));
}

i16 f1(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)2100876889l;
  u8 la[4] = {(u8)255u, (u8)207u, (u8)4u, (u8)20u};
  if (safe_shr_si((i16)((u32)((u32)((u32)4294967295ul) + (u32)((u16)a0[(u8)((u16)g0) & 7]))), (u8)(s1.arr[1] ? i0 : (u8)233u)))
  {
    p1 = (i32)(f0((i32)(-2147483647l - 1l)));
    la[(u8)(safe_sub_ul(s1.m0, (u32)4294967295ul)) & 3] |= (u8)((u8)0u);
  }
  else
  {
    l0 = (i32)((i32)(i1 ? safe_mul_sl(ps->m1, (i32)2147483647l) : (i32)((u32)((u32)(i1) * (u32)(s0.m0)))) ? safe_sub_sl((i32)((i32)(-2147483647l - 1l) ? (i32)(-103792808l) : (i32)(-1797804521l)), (i32)((i16)(-32767 - 1))) : p1);
  }
  l0 &= (i32)(safe_mod_sl((i32)((u32)(-(u32)(g1))), s1.m1));
  p1 = (i32)((u32)((u32)((u16)((u16)((u16)((i16)2 ? (u16)g4 : (u16)s1.m0)) * (u16)(g6)))) == (u32)((i16)((u32)(~(u32)((u32)(f0((i32)(f0((i32)((u8)0u ? (i32)l0 : g3))))))))));
  return safe_add_si((i16)((i32)((i32)1270541566l) == (i32)((u8)(f0((i32)(!(s1.m0)))))), safe_shr_si(safe_shl_si((i16)g6, a0[(u8)((i32)((i16)((i16)((u8)8u) | (i16)((u8)a0[4])))) & 7]), (u8)(f0(g3))));
}

i8 f2(u32 p0, u8 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u8)142u && (i8)2);
  s1.m1 = (i32)((u32)((u32)((u32)(safe_shl_ul(p0, (u8)((i16)(a0[(u8)((i32)((i16)(~(i16)(a0[1])))) & 7]) <= (i16)(i1))))) << 0));
  g4 = (i8)((u16)((u16)((i8)((u16)((u16)((u16)((u16)0u && (u16)a0[(u8)((u8)p1) & 7])) ^ (u16)((i16)((u16)g5))))) + (u16)(safe_mul_ui((u16)(s0.m0 || ps->m1), safe_shr_ui((u16)a0[(u8)((i16)((i32)(ps->m1) < (i32)(g3))) & 7], i0)))));
  p1 &= (u8)((u8)(safe_mod_sl(ps->m1, (i32)0l) ? (u8)((u32)((u32)(g5) ^ (u32)((u16)ps->m0))) : safe_shl_uc((u8)p0, (u8)1u)));
  return safe_shr_sc((i8)((u32)((u32)((u32)((u32)((u16)(-(u16)((u16)s1.m0))))) << 0)), (u8)((u32)((u32)((i16)(-(i16)(i1)))) <= (u32)(safe_add_uc(p1, i1))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(i0 && s0.m0);
  f0((i32)(!((i16)(-30346))));
  f1((i16)((u16)g5 ? (i16)(-20891) : (i16)1), safe_mod_sl(s1.m1, g3));
  f2((u32)((i16)(-(i16)(i0))), safe_mul_uc(i0, i1), (i16)((i8)16));
  l0 = (i8)(f0((i32)(g2 || (u16)65535u)));
  ps->m0 = (u32)((i16)(~(i16)((u8)(safe_div_ul((u32)(*q1), s1.m0)))));
  s1.m0 = (u32)0ul;
  if (a0[(u8)(safe_neg_sc(s1.arr[3])) & 7])
  {
    g7 /= (i8)((u8)((u8)((u32)((i8)(s0.m0)) <= (u32)((u32)((u16)s0.m1)))) % 63 + 1);
    l0 = (i8)(f1((i16)((u16)ps->arr[1] && g0), (i32)((u32)((u32)(ps->m0) * (u32)((i32)2l)))));
  }
  g6--;
  i0 = 4;
  while (i0 != 0)
  {
    s0 = *ps;
    ps->arr[0] *= (i8)(safe_mul_sc((i8)((u32)(s1.m0) >= (u32)((u16)a0[(u8)(safe_div_sc(l0, (i8)127)) & 7])), (i8)(!((u16)g0))));
    if ((*q2))
    {
      g7 = (i8)(safe_mul_ul(safe_shl_ul((u32)4ul, i0), (u32)((i16)((i16)(l0) ^ (i16)((i8)0)))) ? (i8)((u16)((i8)((u16)((u16)((u16)s1.m1) + (u16)(ps->arr[(u8)(safe_sub_uc(i1, a0[5])) & 3])))) == (u16)((u16)((u32)((u32)(s0.arr[0]) & (u32)((u32)s1.m1))))) : (i8)(f1(safe_shr_si(g0, i1), safe_mod_sl(s0.m1, (i32)2097152l))));
    }
    else
    {
      g3 %= (i32)((u8)(safe_sub_uc((u8)((u16)((u16)65535u) != (u16)((i16)21003)), safe_div_uc((u8)i1, (u8)126u))) % 63 + 1);
      f0(s1.m1);
      s1.m0--;
    }
    i0--;
  }
  g0 |= (i16)((i16)((i16)((i16)((u8)((u8)((u16)256u))) >> 2)));
  switch ((u8)((u8)1u) & 7)
  {
  case 0:
    s1.arr[(u8)((u16)65161u) & 3] = (i8)((i16)((u32)(safe_mul_sc(g4, g7)) != (u32)(safe_shl_ul((u32)(*q2), i1))) || (u32)((u32)((u32)(s0.m0) == (u32)((u16)ps->m1))));
    l0 = (i8)(-22);
  case 1:
    l0 = s0.arr[(u8)(safe_shl_sc((i8)106, i0)) & 3];
    for (i0 = 0; i0 < 4; i0++)
    {
      for (i1 = 0; i1 < 2; i1++)
      {
        l0 -= (i8)(s1.arr[2]);
        a1[6] &= (i8)((i8)((u32)((u32)(safe_shl_ul(g5, (u8)s1.m0)) * (u32)((i32)134217728l))));
      }
    }
    break;
  case 3:
    g1--;
    break;
  case 6:
    switch ((u8)((u8)(f1((i16)((u32)((u32)256ul) != (u32)((u16)ps->m0)), (i32)((u32)(-(u32)((u32)g2)))))) & 7)
    {
    case 0:
      if ((i8)((u32)((u32)((u32)l0) | (u32)(safe_sub_ul((u32)ps->m1, (u32)1039152839ul)))))
      {
        g5 |= (u32)((u32)(safe_add_sc(l0, a1[(u8)((u32)0ul) & 7]) ? (u32)((i16)((i16)(a0[(u8)((u32)4294967295ul) & 7]) & (i16)((i16)(-32767 - 1)))) : (u32)0ul));
      }
      break;
    case 1:
      f2(safe_add_ul((u32)8192ul, (u32)i1), safe_mod_uc((u8)255u, (u8)4u), (i16)((i16)((i16)((i8)(-128)) ^ (i16)((i16)32))));
      break;
    case 3:
      g0 %= (i16)((u8)(safe_div_uc((u8)(*q2), (u8)(i1))) % 63 + 1);
      s1.m0 <<= 28;
      break;
    case 4:
    case 6:
      break;
    case 7:
      break;
    default:
      g2--;
      break;
    }
    s1.m1 = (i32)8192l;
    break;
  default:
    *ps = s1;
    break;
  }
  ps->m0 = safe_shl_ul(g1, i0);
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

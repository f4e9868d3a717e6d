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
  i16 arr[4];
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

u16 g0 = (u16)2048u;
u8 g1 = (u8)2u;
i8 g2 = (i8)1;
i16 g3 = (i16)28809;
u8 g4 = (u8)114u;
u32 a0[8] = {(u32)0ul, (u32)2421388822ul, (u32)256ul, (u32)4294967295ul, (u32)298741183ul, (u32)1192493649ul, (u32)1ul, (u32)262144ul};
u32 a1[8] = {(u32)0ul, (u32)0ul, (u32)1425907594ul, (u32)4294967295ul, (u32)1295466185ul, (u32)4294967295ul, (u32)991642502ul, (u32)2595941188ul};
struct S s0 = {(u32)3814922803ul, (i32)(-32415729l), {(i16)(-30946), (i16)24326, (i16)32767, (i16)32}};
struct S s1 = {(u32)4294967295ul, (i32)512l, {(i16)3902, (i16)16, (i16)32767, (i16)(-32767 - 1)}};
struct S *ps = &s1;
u32 *q0 = &a1[2];
u16 *q1 = &g0;
u8 *q2 = &g1;
u32 checksum;

u32 f0(u32 p0, u8 p1);
u8 f1(void);
i16 f2(u16 p0);
void run(void);

u32 f0(u32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)64u;
  u32 l1 = p0;
  g1 = (u8)((i16)(ps->arr[(u8)(safe_mul_ul(l1, (u32)800761832ul)) & 3]) <= (i16)((u8)((i8)((u16)(~(u16)(g0))) && (u32)((u8)s0.m1 ? (u32)p1 : p0))));
  s1.arr[(u8)(safe_mul_ui((u16)(*q0), (u16)65535u)) & 3] = (i16)((i32)((i32)((i32)((u32)(safe_sub_ul((*q0), (u32)ps->m0)) != (u32)((u8)((u16)((u16)((u16)((u16)33925u)) >> 1))))) & (i32)((i32)((u16)((u16)((u16)((u16)((i16)((i16)(g2) | (i16)((i8)p1))))) << 3)))));
  ps->m0--;
  s0 = *ps;
  g0 = (u16)6665u;
  i0 = 4;
  while (i0 != 0)
  {
    (*q0) ^= (u32)((u32)((u32)(-(u32)(s1.m0))));
    g0 = (*q1);
    switch ((u8)(safe_sub_uc(p1, (u8)((i8)s1.arr[1]))) & 7)
    {
    case 0:
      break;
    case 4:
    case 5:
      break;
    case 7:
      g0 += (u16)(safe_neg_ui((u16)((i8)g0 ? (u16)16u : (u16)g0)));
      q0 = &s1.m0;
      break;
    default:
      g3 = ps->arr[0];
      break;
    }
    i0--;
  }
  return safe_add_ul((u32)((i32)((i32)((i32)s1.arr[(u8)((u8)((u16)((u8)94u) < (u16)((*q1)))) & 3]) & (i32)((i16)(g2)))), (u32)0ul);
}

u8 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = i1;
  u16 l1 = g0;
  l1++;
  l0 = safe_sub_uc((u8)(safe_shl_si(ps->arr[1], g4) ? (u8)((i16)((i16)((u8)(g1)) << 5)) : (u8)((u16)4u ? (u8)0u : g4)), safe_shr_uc((u8)(g3 ? g4 : i0), safe_shl_uc(i1, (u8)ps->m0)));
  l0++;
  switch ((u8)(safe_add_sl((i32)((u16)((u16)((u16)((u16)64u)) << 0)), (i32)((i16)a0[6] || (u32)0ul))) & 7)
  {
  case 1:
    l0 = (u8)((i32)((i32)((i8)127) ^ (i32)(ps->m1)));
  case 2:
    for (i0 = 0; i0 < 2; i0++)
    {
      l0 = (u8)((i16)(~(i16)(safe_mod_uc(g4, (u8)(g4 ? l0 : (u8)g2)))));
      l1 ^= (u16)(safe_mod_ui((u16)((u16)((u16)((u16)16u) | (u16)(l0))), (u16)((i16)((i16)(i1) - (i16)((u8)83u)))));
      l0 += (u8)((u8)227u);
    }
    break;
  case 4:
    for (i0 = 0; i0 < 4; i0++)
    {
      l0 >>= 3;
      l1 /= (u16)((u8)((u8)(g2)) % 63 + 1);
      l1 = l1;
    }
    break;
  case 5:
    l1 %= (u16)((u8)((u8)((u32)(ps->m1 && s0.m1) && (u8)((u8)ps->arr[(u8)((i32)((i16)(i1) < (i16)(g2))) & 3] || (i32)(-1500203572l)))) % 63 + 1);
    for (i0 = 0; i0 < 2; i0++)
    {
      switch ((u8)((i16)((i8)((u16)((u16)((u16)i1) | (u16)((i16)(-2)))) || (i16)((u32)((u32)(ps->m0) + (u32)(s1.m0))))) & 7)
      {
      case 0:
      case 3:
        l1 -= (u16)((u16)((i16)(-(i16)((i8)(ps->m1 ? (i8)s0.arr[0] : (i8)(-2))))));
      case 5:
        l1 /= (u16)((u8)((u8)((i8)1 && s0.arr[(u8)((u8)((u16)(-(u16)((*q1))))) & 3])) % 63 + 1);
        break;
      case 6:
        l1 %= (u16)((u8)((u8)((u32)((u32)(safe_shr_ul((u32)g2, (*q2))) - (u32)((i32)i0)))) % 63 + 1);
        l1 = (u16)((u32)((u32)((u32)(s1.m0)) << 27));
        break;
      default:
        l0 = g1;
        break;
      }
      l1 = (u16)((u8)((i16)(~(i16)(i1))) && s1.arr[3]);
      l1++;
    }
    break;
  case 6:
    l1++;
    break;
  default:
    l0 = (u8)((u32)(~(u32)(safe_mod_ul((u32)((u16)((u16)((u16)(g0)) >> 5)), safe_sub_ul(s0.m0, (u32)3618537282ul)))));
    break;
  }
  l0 = (u8)s0.m1;
  l0--;
  return safe_shr_uc((u8)((i16)((i16)((u8)((u8)(l0 || s1.m0))) << 3)), (u8)((u16)((u16)(l0) + (u16)((u16)((i16)(g2) >= (i16)(g4))))));
}

i16 f2(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)(s0.m0) == (u32)((u16)1u));
  u8 l1 = (u8)(!((u8)a1[7]));
  i16 l2 = (i16)((u32)((u32)((i8)l0) + (u32)((u32)i0)));
  p0 = (u16)(f1());
  f1();
  return (i16)(f1());
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(-2012976750l);
  u8 l1 = safe_shl_uc((u8)8u, (u8)g2);
  i16 l2 = (i16)((u32)((u32)581873734ul) > (u32)((*q1)));
  i32 la[4] = {(i32)(-1330929081l), (i32)(-1128553502l), (i32)2147483647l, (i32)2005471358l};
  f0((u32)(a1[2]), (u8)((u32)((u32)4294967295ul) != (u32)(l2)));
  f1();
  f2((u16)(i0));
  if ((u32)(f2((u16)(g1))))
  {
    la[(u8)((i8)((u16)((u16)((*q1)) ^ (u16)(g2)))) & 3] &= (i32)((i32)((i16)((u16)(~(u16)((*q1)))) && (u16)59358u));
  }
  else
  {
    q2 = &g4;
    s0 = *ps;
    ps = &s0;
  }
  g0 = safe_sub_ui((u16)(safe_add_sc((i8)66, g2)), (u16)((i8)((u16)0u && (i16)(-26800))));
  switch ((u8)((u16)((u16)((u16)((u16)((u16)((u32)((u32)(s1.m0) - (u32)(l1))))) >> 3))) & 7)
  {
  case 0:
    q1 = &g0;
    s0.m0 = (u32)((u16)((u16)((u16)((u16)((u16)(f1()) && (i16)((i32)(g2) > (i32)((i32)(*q2)))))) << 1));
    break;
  case 4:
    s0.m1 = (i32)((u16)((u16)((u16)((u16)(f2((u16)((u32)(ps->m0) < (u32)(l0)))))) >> 5));
    break;
  case 7:
    ps = &s0;
    l0 = s0.m1;
    break;
  }
  l2 = (i16)(f1());
  l2 &= (i16)((i16)((u16)((u16)((i8)127) - (u16)((u16)((u32)((u32)128ul) > (u32)((i32)s1.m1))))));
  ps->m1 ^= (i32)((i32)((u32)((u32)((i8)(s0.m1)) * (u32)((u32)(!(g1))))));
  ps->m0 %= (u32)((u8)((u8)((i16)((i16)((i16)((u32)((u32)((u32)4ul) | (u32)(g0)))) & (i16)((i8)s0.m1)))) % 63 + 1);
  s1.m0 = safe_shr_ul((u32)((u8)(g4 ? (u8)0u : i0)), (u8)(safe_add_ul((*q0), s0.m0) ? (u8)((i16)((i16)((i8)(-128)) & (i16)((u8)195u))) : (u8)((i16)((i16)((u8)176u) + (i16)((i8)0)))));
  s1.m0 -= (u32)((u32)((u32)(~(u32)((u32)((*q1))))));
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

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
  u8 m1;
  i32 m2;
  i32 arr[4];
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

u32 g0 = (u32)0ul;
u8 g1 = (u8)115u;
i32 g2 = (i32)134217728l;
i8 g3 = (i8)(-128);
u32 g4 = (u32)1074432488ul;
u32 a0[8] = {(u32)0ul, (u32)4294967295ul, (u32)67108864ul, (u32)32768ul, (u32)3ul, (u32)33554432ul, (u32)1594113449ul, (u32)2ul};
u16 a1[8] = {(u16)4u, (u16)51271u, (u16)1u, (u16)16384u, (u16)1u, (u16)0u, (u16)0u, (u16)0u};
struct S s0 = {(u32)524288ul, (u8)255u, (i32)(-2147483647l - 1l), {(i32)(-1538115202l), (i32)(-499336943l), (i32)4096l, (i32)2147483647l}};
struct S s1 = {(u32)4294967295ul, (u8)4u, (i32)1854687644l, {(i32)(-904139588l), (i32)398388350l, (i32)16384l, (i32)134217728l}};
struct S *ps = &s1;
u16 *q0 = &a1[7];
u16 *q2 = &a1[7];
u32 checksum;

u32 f0(void);
void f1(void);
u32 f2(u16 p0);
i32 f3(void);
void f4(u8 p0);
void run(void);

u32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)g4 && (i32)g0);
  i32 l1 = (i32)(g3 || (u8)54u);
  if (safe_sub_sl((i32)900672243l, (i32)((u32)((u32)((u32)(ps->m0)) >> 25))))
  {
    l1 = (i32)142262907l;
    l1 ^= (i32)((i32)((u32)((u32)((u32)((u32)g0) & (u32)(i1))) ? (i32)(g0) : (i32)((u16)((u16)((i16)ps->m0) * (u16)((*q0))))));
  }
  else
  {
    l1 &= (i32)(safe_mod_sl((i32)((u32)((u32)(s0.arr[(u8)((i32)((u16)(-(u16)((*q2))))) & 3]) | (u32)(g0))), safe_mod_sl((i32)(-2021998516l), g2)));
  }
  for (i0 = 0; i0 < 2; i0++)
  {
    l0 = (u16)(safe_add_ui((u16)((u8)g4 ? a1[(u8)((*q2)) & 7] : (u16)ps->m2), a1[(u8)((u32)((u32)((i16)g3) == (u32)(ps->m0))) & 7]) ? (u16)31337u : l0);
    l0 = (u16)((u16)((u16)((u16)((i32)(~(i32)((i32)(g3 ? s0.arr[2] : s0.arr[2]))))) + (u16)((i8)((i32)((i32)(safe_add_ui(a1[2], (u16)ps->arr[(u8)(safe_add_ui((u16)0u, (*q0))) & 3])) ^ (i32)((i32)((i16)(-19187) || (u16)3u)))))));
  }
  l1 |= (i32)((i32)((u32)((u32)((u32)((u32)((i32)((i32)((i8)s1.m1) ^ (i32)(l1))))) << 29)));
  l1 = (i32)536870912l;
  switch ((u8)(safe_sub_ui(safe_shr_ui((u16)l1, ps->m1), safe_mod_ui((u16)i1, l0))) & 7)
  {
  case 3:
    break;
  case 6:
    l0 = safe_div_ui((u16)((i16)((i16)(!(ps->m0))) > (i16)((u8)4u)), (*q2));
    l0 = a1[4];
  default:
    l1 |= (i32)(safe_sub_sl(safe_neg_sl((i32)(-2147483647l - 1l)), safe_add_sl(s1.m2, ps->m2)));
    break;
  }
  return (u32)2ul;
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(f0());
  i16 la[4] = {(i16)64, (i16)17091, (i16)31864, (i16)0};
  l0 = (i8)(f0());
  if (safe_shr_uc((u8)((i16)((i16)((u8)((u8)g3)) << 5)), (u8)((u32)((u32)(s0.m2) | (u32)(s1.m0)))))
  {
    l0 = (i8)(f0());
    if ((i8)((i8)((i32)(-2147483647l - 1l))))
    {
      s1.m0 = safe_shr_ul(safe_add_ul((u32)((u32)((u32)(g3) | (u32)(a0[(u8)((i8)2) & 7]))), (u32)(la[(u8)((i8)((u32)((u32)((u32)2063002688ul) * (u32)(a0[3])))) & 3] || (u16)2u)), (u8)((u16)((u16)((u16)((u32)((u32)((u32)4ul) | (u32)((i16)(-10186))))) - (u16)((*q0)))));
      for (i0 = 0; i0 < 3; i0++)
      {
        l0 = g3;
        s0.m0 = (u32)((u32)((i8)ps->arr[(u8)(safe_add_si(la[1], la[3])) & 3]) ? (u32)((u32)((u32)((u32)(la[(u8)((i32)(g3 && ps->m2)) & 3])) + (u32)(s0.arr[(u8)(safe_add_si(la[0], la[2])) & 3]))) : (u32)(safe_shl_si((i16)(-16597), (u8)1u)));
        s0.m0--;
      }
    }
    else
    {
      if (safe_div_si((i16)(g0), (i16)((u8)g2 ? (i16)(-1) : (i16)g3)))
      {
        s1.m1 &= (u8)((u8)((u32)((u32)((u32)(a0[(u8)(safe_shr_ui((u16)37536u, g1)) & 7])) >> 13)));
        (*q2) ^= (u16)((u16)((i16)(~(i16)((i8)((i16)27047 ? (i8)s0.m1 : (i8)(*q0))))));
        g3 = l0;
      }
    }
    f0();
  }
  if (s0.m1)
  {
    ps = &s1;
    l0 = (i8)(f0());
  }
  else
  {
    g3 = (i8)((i16)((i16)((u8)((u8)((i32)((i32)((i32)((u16)13894u ? s1.m2 : (i32)256l)) ^ (i32)(safe_mul_ui((u16)g2, a1[(u8)((u32)ps->m1) & 7])))))) << 7));
  }
  la[(u8)(safe_sub_si(la[2], la[0])) & 3] = (i16)((u32)((u32)(s0.arr[(u8)(safe_neg_ui((*q2))) & 3]) + (u32)(safe_add_ul(g4, ps->m0))));
  g0 = (u32)0ul;
}

u32 f2(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)65535u;
  u32 l1 = (u32)3580601410ul;
  f1();
  ps->m2 ^= (i32)((i32)((i16)((i16)((u8)((u8)255u)) >> 4)));
  return (u32)((u16)(g3) < (u16)((u16)(f0())));
}

i32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_mul_ui((u16)256u, (u16)65535u);
  u16 l1 = safe_div_ui((u16)g4, (u16)0u);
  u16 la[4] = {(u16)0u, (u16)1024u, (u16)65535u, (u16)0u};
  ps->m0 = (u32)((i16)((i16)((u8)((u8)((u8)((u16)49988u) && (*q0)))) << 7));
  for (i0 = 0; i0 < 3; i0++)
  {
    a1[7]++;
    l1 = (u16)(f2((u16)(!(s0.arr[3]))));
  }
  return (i32)((u8)((u16)((u16)(safe_shr_ui((u16)ps->m0, (u8)211u)) & (u16)((u8)((u32)s1.m0 ? (u8)s0.m0 : (u8)64u)))));
}

void f4(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_div_si((i16)s0.arr[2], (i16)i0);
  a0[3] = (u32)(f0());
  i0 = 3;
  while (i0 != 0)
  {
    s1.m1 = safe_add_uc((u8)((i16)((i16)((u8)((u8)(s0.m1))) >> 3)), (u8)((i32)(~(i32)((i32)(!((i16)s0.m0))))));
    s0.m1 = (u8)(f0());
    i0--;
  }
  s1.m2 = (i32)((u16)((u16)((u8)((i16)((i16)((u8)((u8)(g3 || (u8)3u))) << 1))) - (u16)((u16)(l0))));
  s1.m0--;
  s1.m0 >>= 19;
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(f0());
  i8 l1 = safe_shr_sc((i8)(-128), (u8)0u);
  u8 l2 = ps->m1;
  f0();
  f1();
  f2((*q2));
  f3();
  f4((u8)((i16)((i16)(l0) & (i16)(l1))));
  for (i0 = 0; i0 < 4; i0++)
  {
    *ps = s1;
  }
  f4((u8)((i8)32 && (i8)127));
  f4((u8)(l0));
  s0.m0 = (u32)((u32)((u32)((i32)((i16)((i16)((u8)((u8)1u)) << 6))) + (u32)((u32)3998997096ul)));
  switch ((u8)((u32)((i16)((i8)((u16)((u16)((u16)(a1[(u8)((u16)((u16)((u16)((u16)((*q0))) >> 5))) & 7])) << 8))) <= (i16)((i8)((u32)((u32)(s1.arr[(u8)((i32)(s0.m2 ? ps->m2 : ps->arr[2])) & 3]) - (u32)((u32)4294967295ul)))))) & 7)
  {
  case 6:
    break;
  case 7:
    *ps = s1;
    s0.m1 += (u8)((u8)((u32)((u32)((i16)((i32)(-2147483647l - 1l))) | (u32)((u32)((u32)((u32)(l0) ^ (u32)(s0.m0)))))));
    break;
  default:
    s1.arr[(u8)(safe_shl_sc((i8)i1, i1)) & 3] |= (i32)((i32)(*q0));
    s1.m0 |= (u32)((u32)((u16)(-(u16)((u16)(l1 ? a1[3] : (*q0))))));
    break;
  }
  q0 = &a1[(u8)(safe_sub_ul((u32)32768ul, a0[4])) & 7];
  l0 = (i16)(f0());
  ps->m0 = (u32)((i16)(-(i16)((u8)((i16)(~(i16)(safe_shr_si((i16)1, i0)))))));
  if ((u8)((u16)(~(u16)((u16)(l1 && g3)))))
  {
    f1();
    switch ((u8)((u32)((u16)((u16)((u16)(safe_shl_ui(a1[0], (u8)ps->m2))) << 14))) & 7)
    {
    case 1:
      break;
    case 2:
      g0 = ps->m0;
    case 4:
      switch ((u8)((i32)((u16)((u16)(safe_div_si(l0, (i16)20527)) + (u16)((u16)((i16)((i16)(l0) & (i16)(g3))))))) & 7)
      {
      case 1:
        s1.m0 = (u32)((i16)((i16)((i8)16) ^ (i16)(safe_div_sc((i8)((i16)(~(i16)(l1))), safe_sub_sc((i8)(-128), g3)))));
      case 2:
        break;
      case 4:
        ps->m0 = (u32)((u32)(f0()) && l0);
        break;
      case 5:
      case 6:
        s0.m0++;
        break;
      }
      s1.arr[1] = (i32)a1[(u8)((i8)((i32)1817757832l || l0)) & 7];
      break;
    case 7:
      l0 = (i16)(f0());
      s1.m2 = safe_shr_sl((i32)((u32)(f0()) || (i32)(s1.arr[(u8)((u32)i0) & 3] ? s0.m2 : (i32)i0)), (u8)((u16)((u16)((u8)(g3 ? i0 : g1)) * (u16)((u16)(g1 ? (u16)0u : (u16)65535u)))));
    default:
      s1.m2 = s0.m2;
      break;
    }
  }
  else
  {
    if ((u32)(i1 && (u32)((u32)0ul ? ps->m0 : g4)))
    {
      ps->arr[(u8)((u16)((i16)(l0) < (i16)((u8)255u))) & 3] = (i32)((i16)((i16)(safe_shr_si(safe_mul_si(l0, (i16)l2), (u8)68u)) ^ (i16)((i16)((u16)((u16)((u16)(safe_shr_ui((u16)0u, (u8)1u))) << 14)))));
      l2 = (u8)(f3());
      for (i0 = 0; i0 < 1; i0++)
      {
        *ps = s1;
        l0 = (i16)(f0());
      }
    }
    s0.arr[1] |= (i32)(safe_sub_sl((i32)((u32)((u32)(g4) + (u32)((u16)0u))), safe_shl_sl(s0.arr[(u8)(safe_div_sl((i32)2147483647l, ps->arr[1])) & 3], (u8)255u)));
  }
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
  checksum = checksum * (u32)31 + (u32)s0.m2;
  checksum = checksum * (u32)31 + (u32)s0.arr[0];
  checksum = checksum * (u32)31 + (u32)s0.arr[1];
  checksum = checksum * (u32)31 + (u32)s0.arr[2];
  checksum = checksum * (u32)31 + (u32)s0.arr[3];
  checksum = checksum * (u32)31 + (u32)s1.m0;
  checksum = checksum * (u32)31 + (u32)s1.m1;
  checksum = checksum * (u32)31 + (u32)s1.m2;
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

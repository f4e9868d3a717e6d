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
  u8 m0;
  u16 m1;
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
struct S *ps = &s0;
i16 *q0 = &g5;
u8 *q2 = &a1[6];
u32 checksum;

u16 f0(void);
void f1(u8 p0, u32 p1);
u32 f2(u8 p0, i16 p1);
void run(void);

u16 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((u16)8192u) == (u16)((i8)(-40)));
  i0 = 3;
  while (i0 != 0)
  {
    if ((i32)(safe_sub_ui(g4, (u16)65535u) ? (i32)((u16)((u16)((u16)0u) - (u16)((u8)1u))) : (i32)((i16)(~(i16)((u8)9u)))))
    {
      l0 = (u8)32u;
      if ((u8)((i32)(~(i32)(g0))))
      {
        l0 = (u8)((u16)((u16)((u16)((u32)((i16)((i16)((u8)g6) ^ (i16)((i8)(-29)))))) * (u16)(safe_sub_sc((i8)s0.m0, safe_shl_sc(a0[(u8)(g2) & 7], (*q2))))));
        l0--;
      }
    }
    else
    {
      switch ((u8)((i32)(!((i8)(g2)))) & 7)
      {
      case 1:
        break;
      case 6:
        l0 <<= 2;
        l0 = (u8)((u32)((u32)(safe_shr_ul((u32)2328034782ul, (u8)s0.m0)) * (u32)((u8)171u)));
        break;
      default:
        l0 = (u8)((u16)((u16)((u16)(a0[4] ? (u16)((u16)((u16)65535u) <= (u16)(s0.arr[(u8)((u16)((u32)((u32)((u32)((u32)(*q2))) >> 28))) & 3])) : (u16)0u)) ^ (u16)((i16)8)));
        l0 /= (u8)((u8)(safe_div_uc((u8)((i16)((u8)g0) < (i16)(s0.m0)), safe_sub_uc(s1.m0, i0))) % 63 + 1);
        break;
      }
      l0 /= (u8)((u8)((u8)((i16)(a0[2]) < (i16)(safe_add_uc((u8)212u, (u8)51u)))) % 63 + 1);
      l0 %= (u8)((u8)((u8)(safe_add_si((i16)(-32767 - 1), s1.arr[(u8)((u16)g6) & 3]) && (u16)((u32)((u32)((u32)g2) | (u32)((u16)0u))))) % 63 + 1);
    }
    l0 = (u8)((u32)((i32)(safe_shl_ui((u16)4597u, l0)) < (i32)((i32)((i16)((i16)((*q0)) & (i16)(i0))))));
    l0--;
    i0--;
  }
  l0--;
  l0 = (u8)(a0[(u8)(ps->arr[2]) & 7] && (i32)s0.arr[(u8)((i16)((*q0) && (i16)20147)) & 3]);
  l0 = (u8)g0;
  if (safe_shr_sc(a0[(u8)((u8)((u16)(~(u16)(ps->m1)))) & 7], i1))
  {
    l0 = safe_shr_uc((u8)((i16)((i16)((i8)g0) == (i16)(s0.arr[1]))), i0);
    l0 <<= 1;
    l0 <<= 5;
  }
  else
  {
    l0 = i0;
    l0 = (u8)((u16)(-(u16)((u16)((u32)3664851274ul && (u16)((u32)(g1) < (u32)((u32)i1))))));
    l0 = (u8)((u16)((u16)(s1.m1) & (u16)((i16)((i8)((u32)((u32)(*q2)) < (u32)(g0)) ? safe_div_si(s1.arr[(u8)((u16)((u32)(s1.m1) == (u32)((u32)3228387183ul))) & 3], g1) : (i16)((u32)(~(u32)((u32)s0.m0)))))));
  }
  return (u16)((u16)((i16)((u32)((u32)((u32)ps->m0) + (u32)((i8)97)))));
}

void f1(u8 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i32)((i32)((i32)s1.arr[(u8)((u16)(f0())) & 3]) & (i32)((i8)a0[7])));
  i8 l1 = (i8)((u32)((u32)(p1) + (u32)(g5)));
  f0();
  s0.arr[(u8)(safe_mul_uc(i1, (u8)p0)) & 3] ^= (i16)((i16)l0);
  (*q0) = (i16)(*q0);
  f0();
  p0 = safe_add_uc((u8)(s0.m1 && (i32)(p1 ? g6 : (i32)802089677l)), (u8)(!((u16)(a0[(u8)((u16)((u32)((u32)ps->m1) <= (u32)((u8)4u))) & 7] || l0))));
  if (g6)
  {
    ps->m0 = (u8)((i32)((i32)((i8)(safe_shl_ui((u16)i1, a1[(u8)((u16)((i16)(~(i16)(a0[1])))) & 7]) ? (i8)((u8)255u ? (i8)127 : (i8)16) : safe_sub_sc((i8)8, (i8)s1.m0))) & (i32)(g0)));
    g0 = safe_div_sl((i32)g4, (i32)2141919707l);
  }
  else
  {
    if (safe_sub_si(safe_sub_si(ps->arr[(u8)(safe_mod_sl((i32)262144l, g2)) & 3], (i16)0), s1.arr[(u8)(g6) & 3]))
    {
      g1 &= (i16)((i16)((u16)((u16)(safe_mod_ui(ps->m1, s0.m1)) ^ (u16)(l1))));
      p0 = (u8)(f0());
      p0 = (u8)(f0());
    }
    p0 = (u8)((u32)((u32)((i8)((u32)((u32)((u32)(safe_shr_ul(p1, (u8)0u))) << 18))) - (u32)((u32)((i16)((i16)((i8)((u16)((u16)25732u) > (u16)((i16)(-32767 - 1)))) | (i16)((i16)((u32)((u32)((u16)a1[(u8)((u32)((u32)((u32)((u32)(p1)) << 2))) & 7]) ^ (u32)(p1)))))))));
    if (safe_mul_ui(safe_mul_ui(s0.m1, (u16)3u), (u16)((i16)((i16)((u8)(ps->m0)) << 3))))
    {
      i0 = 1;
      while (i0 != 0)
      {
        a1[0]++;
        (*q2) = safe_shr_uc((u8)((i16)((i16)((u8)(*q0)) <= (i16)((u8)41u))), safe_div_uc(safe_shl_uc((u8)255u, (u8)(*q0)), (u8)((u16)(g4) != (u16)(l1))));
        s1.arr[(u8)(safe_sub_ul(p1, p1)) & 3] = (i16)(!((u8)l1));
        i0--;
      }
    }
  }
}

u32 f2(u8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i16)((i16)((u8)(s1.m0)) << 7));
  u16 l1 = safe_sub_ui(ps->m1, (u16)42052u);
  f1((u8)(!(g3)), safe_sub_ul((u32)s0.arr[(u8)((u16)((i32)((i32)s1.arr[1]) >= (i32)((i8)ps->m1))) & 3], (u32)ps->m1));
  g3 = (u8)((u32)(-(u32)(safe_add_ul((u32)((u32)((u32)((u32)p1) & (u32)((u32)4294967295ul))), safe_mod_ul((u32)ps->m0, (u32)g3)))));
  return safe_mul_ul(safe_add_ul(safe_div_ul((u32)i0, (u32)(*q0)), (u32)((i16)((i16)((u8)(g3)) >> 15))), (u32)((u32)((u32)(safe_add_ul((u32)i1, (u32)l1)) - (u32)((u8)(f0())))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(f0());
  i16 l1 = (i16)(-679);
  i8 l2 = a0[(u8)(safe_mod_sl((i32)2147483647l, g6)) & 7];
  f0();
  f1((u8)35u, (u32)i1);
  f2(a1[3], (i16)((u16)((u16)((u16)(s0.m1)) >> 12)));
  g1 &= (i16)(s0.arr[2]);
  f1((u8)s0.m0, safe_mod_ul((u32)0ul, (u32)s1.arr[(u8)((i8)((i16)31971 ? l0 : l2)) & 3]));
  g3 = (u8)((u32)((u32)((u8)255u)));
  g2 ^= (i32)((i32)((u8)((i16)(~(i16)(i1))) ? (i32)((u16)((u16)((u16)23254u) ^ (u16)(s0.m1))) : (i32)((i16)(-29167))));
  s1.m0 = i1;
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

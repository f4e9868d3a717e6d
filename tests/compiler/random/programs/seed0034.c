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
  u16 m0;
  u8 m1;
  u8 m2;
  i16 m3;
  u16 arr[4];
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

i32 g0 = (i32)(-288776698l);
i8 g1 = (i8)101;
i8 g2 = (i8)(-128);
u16 g3 = (u16)64u;
u16 g4 = (u16)0u;
u16 g5 = (u16)24339u;
u32 g6 = (u32)0ul;
u32 g7 = (u32)2656263933ul;
i16 a0[8] = {(i16)0, (i16)2, (i16)25753, (i16)28331, (i16)32767, (i16)9553, (i16)32767, (i16)8351};
u16 a1[8] = {(u16)0u, (u16)860u, (u16)16384u, (u16)22394u, (u16)256u, (u16)5664u, (u16)512u, (u16)0u};
struct S s0 = {(u16)128u, (u8)244u, (u8)64u, (i16)(-32767 - 1), {(u16)33019u, (u16)65535u, (u16)0u, (u16)65535u}};
struct S s1 = {(u16)65535u, (u8)15u, (u8)0u, (i16)(-3227), {(u16)7537u, (u16)36483u, (u16)4u, (u16)34926u}};
struct S *ps = &s1;
i32 *q0 = &g0;
i16 *q1 = &s1.m3;
u16 *q2 = &s0.m0;
u32 checksum;

void f0(i8 p0, u32 p1);
void f1(i16 p0, u8 p1, u16 p2);
i32 f2(void);
u16 f3(void);
u8 f4(u8 p0, u16 p1);
u32 f5(u16 p0, i32 p1, i8 p2);
void run(void);

void f0(i8 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(g0 ? (i16)2 : (i16)ps->arr[(u8)(g6) & 3]);
  i16 la[4] = {(i16)1, (i16)(-2), (i16)2, (i16)(-32767 - 1)};
  la[(u8)(safe_add_uc(i0, ps->m1)) & 3] = safe_sub_si((i16)((u16)g2 || (i16)((i32)(~(i32)((*q0))))), safe_shl_si((i16)((u32)0ul ? (i16)32767 : (i16)8440), (u8)((i16)((i16)((u8)(ps->m1)) << 4))));
  g7 &= (u32)(safe_shr_ul((u32)ps->m1, safe_sub_uc(s0.m1, (u8)33u)));
  s0.m3 = (*q1);
  *ps = s1;
}

void f1(i16 p0, u8 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)0l;
  s1.arr[(u8)((u16)((i32)(~(i32)((i32)32768l)))) & 3] %= (u16)((u8)((u8)((u32)((u32)((u32)s0.arr[(u8)(g1) & 3]) + (u32)((u8)((u16)((u16)((u16)s0.m3) & (u16)(ps->m3))))))) % 63 + 1);
  i0 = 1;
  while (i0 != 0)
  {
    g4 = (u16)((u32)((u32)((u32)(!(safe_neg_sl((i32)g3)))) - (u32)(safe_mod_sc((i8)((u16)((u16)((i8)127) & (u16)(s1.arr[(u8)((i16)(s0.m3 && s1.m1)) & 3]))), (i8)((i16)(~(i16)((i16)1)))))));
    i0--;
  }
  g5++;
  *ps = s1;
  f0((i8)((u32)((u32)((u32)4294967295ul) - (u32)(s1.m2))), (u32)((u16)(~(u16)((u16)a0[(u8)(safe_shr_ul((u32)s1.m0, s0.m1)) & 7]))));
  if (safe_div_ul((u32)((u16)((i8)47) < (u16)((u16)65535u)), g6))
  {
    p0 &= (i16)((i16)((u8)32u || (u16)((u16)36157u && (i8)s0.m2)));
    if ((i32)((u8)((u16)(a0[(u8)(safe_sub_ul(g6, g7)) & 7]) > (u16)((u16)53408u))))
    {
      q2 = &g5;
      i0 = 3;
      while (i0 != 0)
      {
        f0(safe_shr_sc((i8)(-128), (u8)255u), g6);
        s0.m0 -= (u16)((u16)((i16)(safe_mul_si((*q1), ps->m3)) != (i16)(safe_shl_sc(g2, ps->m1))));
        f0((i8)0, (u32)s0.arr[3]);
        i0--;
      }
      if (safe_mul_ui(safe_shl_ui(ps->arr[(u8)(safe_shl_uc((u8)i0, s0.m1)) & 3], s1.m1), (u16)((u16)(s1.arr[3]) != (u16)((i16)g7))))
      {
        s1.m1 %= (u8)((u8)(safe_neg_uc((u8)(g0))) % 63 + 1);
      }
    }
  }
}

i32 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_shr_ul((u32)1886873144ul, (u8)ps->m1);
  u32 l1 = (u32)((u16)53053u);
  u16 la[4] = {(u16)36000u, (u16)4u, (u16)29532u, (u16)0u};
  i0 = 2;
  while (i0 != 0)
  {
    g4--;
    g2 = (i8)((u16)(~(u16)(safe_shr_ui((u16)((u16)((u16)((u16)(s1.arr[(u8)(safe_add_ul(g6, l1)) & 3])) << 1)), (u8)((u32)(i0) != (u32)((u32)ps->m2))))));
    f0((i8)((u8)4u ? (i8)(-104) : g1), safe_div_ul((u32)3034066592ul, (u32)243055242ul));
    i0--;
  }
  s1.m3 &= (i16)((i16)((u32)((u32)((u32)((u32)ps->m3)) << 31)));
  return (i32)(-2147483647l - 1l);
}

u16 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_mul_sl((i32)a1[(u8)((u32)((u32)((i16)(-32767 - 1)) <= (u32)((u32)0ul))) & 7], g0);
  u16 l1 = safe_neg_ui(s1.m0);
  u16 l2 = (u16)((i16)1 ? (u16)2u : (u16)ps->arr[2]);
  u16 la[4] = {(u16)65535u, (u16)4u, (u16)39442u, (u16)1u};
  l2--;
  l0 = (*q0);
  l0 = (i32)(safe_div_ui(safe_shr_ui((u16)2u, (u8)5u), (u16)((i16)(~(i16)(s1.m1)))) ? (i32)((i8)(g6 || i1)) : (i32)((i16)((i16)((u8)((u8)((u32)(s0.m3) >= (u32)(g6)))) >> 0)));
  l1 = l1;
  l2 >>= 9;
  return ps->m0;
}

u8 f4(u8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)(g0) >= (u32)(g7));
  l0 = safe_shl_sc((i8)((i16)(safe_shl_sc(l0, (u8)s1.m1)) >= (i16)((i16)((i16)(~(i16)((i8)2))))), safe_sub_uc((u8)((i32)((i32)(-2147483647l - 1l)) >= (i32)(g1)), (u8)((u32)((u32)256ul) >= (u32)((i8)(-128)))));
  l0 = (i8)(safe_add_sc(safe_div_sc(g2, g1), (i8)((i16)((i16)((u8)8u) | (i16)((u8)255u)))) ? (i8)((i16)((i16)(g1) | (i16)((i8)(f3())))) : (i8)((u32)((u32)((i32)((u8)16u) <= (i32)((*q0)))) == (u32)((i32)((u16)((u16)(s0.m2) | (u16)(g5))))));
  p0 = (u8)i0;
  l0 = (i8)((i32)(~(i32)((i32)((u32)((u32)((u32)((u32)((u32)(s0.m1) ^ (u32)(g7)))) * (u32)(safe_shr_si((i16)(-27964), ps->m2)))))));
  return (u8)(safe_shl_si((i16)(g2), s0.m2));
}

u32 f5(u16 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(!(i0));
  i8 l1 = (i8)(-128);
  q0 = &g0;
  switch ((u8)(safe_mod_sl((i32)256l, (*q0))) & 7)
  {
  case 0:
    s0.m0 -= (u16)((u16)((i32)((i32)((*q1)) ^ (i32)(safe_add_sl((i32)(-2005852092l), (i32)(-2147483647l - 1l))))));
    break;
  case 7:
    break;
  default:
    (*q2) = (u16)(safe_add_sl(safe_add_sl(p1, (i32)2147483647l), (i32)(g1)) ? (u16)64910u : (u16)(g6));
    break;
  }
  g3++;
  if ((u8)(f3()))
  {
    g0 = (i32)((i32)((i32)((i32)((i16)(~(i16)((i16)((u16)(~(u16)(ps->arr[3]))))))) | (i32)((i16)(!((u32)(f4(safe_div_uc(i1, (u8)139u), (u16)(f3()))))))));
    g6 |= (u32)((u32)(s0.m3 || (u16)((i16)(~(i16)((i16)32767)))));
    (*q2) = safe_mul_ui((u16)((i16)((i32)(a0[2]) != (i32)(g0))), (u16)(safe_shl_si((i16)(-10333), s1.m2) ? (u16)((i16)((i16)(p2) | (i16)(l0))) : safe_mul_ui((u16)33965u, (u16)65535u)));
  }
  else
  {
    f1((i16)((u16)0u && (i16)(-32767 - 1)), (u8)((i32)((i32)((u16)a1[2]) ^ (i32)(p1))), (u16)((i32)g6 && s0.m3));
    g0 &= (i32)((i32)((u32)((u32)(p1) - (u32)(safe_div_ul((u32)3443690909ul, g7)))));
  }
  return (u32)((i8)(safe_shr_ui((u16)2u, (u8)g2) && safe_shr_uc((u8)g7, ps->m2)) ? safe_mul_ul((u32)((u16)((u16)(l1) & (u16)((u16)p0))), (u32)0ul) : (u32)i1);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)((u32)(g6) * (u32)((i16)(-32767 - 1))));
  i8 l1 = (i8)((i16)((i16)((u8)g5) | (i16)(s0.m3)));
  f0((i8)127, (u32)(*q0));
  f1((i16)(-32767 - 1), (u8)(g7 || ps->m2), safe_div_ui(s0.arr[(u8)(safe_shl_ui((u16)0u, i1)) & 3], s1.m0));
  f2();
  f3();
  f4(safe_shl_uc(i0, (u8)8u), (u16)(g6 ? s0.m0 : (u16)g1));
  f5((u16)((u8)g1 ? g5 : (u16)65535u), (i32)(f3()), (i8)8);
  f0((i8)((u32)((u32)((u32)((u32)ps->m0)) << 11)), safe_div_ul((u32)i1, (u32)l0));
  if ((i16)((i16)(ps->m0 || l1)))
  {
    g3 = (u16)((u32)((u32)((u16)((i32)((i16)32767 || l1) ? (u16)((i32)(-520778493l)) : (u16)(f3()))) ^ (u32)((u32)((u16)((u16)((u16)((u16)(g0 && (i16)15673))) << 12)))));
    for (i0 = 0; i0 < 1; i0++)
    {
      q0 = &g0;
    }
    s1.m2++;
  }
  f1((i16)((i16)(~(i16)((i16)g5))), (u8)((u16)((u16)((u16)((u16)s0.m2)) << 4)), (u16)0u);
  s1.m1 += (u8)((u8)((u32)((u8)246u)));
  if (safe_shr_si((i16)s1.m3, (u8)((u16)(~(u16)((u16)4u)))))
  {
    if ((i16)(!((u16)((i16)(-(i16)((i8)127))))))
    {
      switch ((u8)((u16)((i32)((u32)(s0.m3) > (u32)(g7)))) & 7)
      {
      case 1:
        q0 = &g0;
        g0 %= (i32)((u8)((u8)((u16)((u16)((u16)(ps->m1 || l1)) & (u16)((u16)(s1.m1 || (i32)1232376146l))))) % 63 + 1);
        break;
      case 2:
      case 4:
        break;
      case 5:
        break;
      default:
        f2();
        break;
      }
      (*q0) &= (i32)(safe_mod_sl((i32)(g1 || (*q1)), (i32)(f3())));
    }
  }
  q1 = &s0.m3;
  l0 = (u32)(f3());
  s0 = *ps;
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

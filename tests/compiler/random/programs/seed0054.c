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
  i16 m0;
  u16 m1;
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

i32 g0 = (i32)(-2147483647l - 1l);
u32 g1 = (u32)1ul;
u32 g2 = (u32)16777216ul;
i32 g3 = (i32)(-2147483647l - 1l);
u16 g4 = (u16)3u;
u16 g5 = (u16)0u;
i16 g6 = (i16)2;
u8 a0[8] = {(u8)155u, (u8)1u, (u8)255u, (u8)19u, (u8)102u, (u8)255u, (u8)16u, (u8)193u};
i16 a1[8] = {(i16)32767, (i16)7857, (i16)256, (i16)32767, (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)(-32767 - 1), (i16)18393};
struct S s0 = {(i16)2, (u16)0u, {(i8)(-28), (i8)16, (i8)(-128), (i8)(-121)}};
struct S s1 = {(i16)(-32767 - 1), (u16)62127u, {(i8)32, (i8)65, (i8)1, (i8)(-1)}};
struct S *ps = &s1;
u16 *q0 = &g5;
u8 *q1 = &a0[3];
u16 *q2 = &s1.m1;
u32 checksum;

void f0(i8 p0);
void f1(i32 p0, u32 p1, i32 p2);
i16 f2(u32 p0, u16 p1, i8 p2);
u32 f3(void);
void run(void);

void f0(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)((u32)4294967295ul) != (u32)(g6));
  u32 l1 = g2;
  u8 l2 = (u8)((i32)(g0) != (i32)((i16)g3));
  i8 la[4] = {(i8)16, (i8)127, (i8)(-111), (i8)23};
  s0.m0 = (i16)((u16)(!((i8)((i16)s0.m0 ? (i8)ps->m0 : la[(u8)((u16)33351u) & 3]))) ? (i16)(-32767 - 1) : safe_mul_si(safe_shr_si(ps->m0, a0[(u8)((i32)((u16)a0[5] ? (i32)(-2147483647l - 1l) : (i32)s0.m0)) & 7]), (i16)((u16)((u16)((u16)((u16)ps->m0)) << 3))));
  p0 = (i8)((u32)((u32)((u32)((u16)((u16)((u16)((u16)((u16)((u16)(i0) - (u16)((*q0)))))) >> 2))) ^ (u32)(safe_div_ui((u16)((u32)((u32)1052777180ul) <= (u32)(a0[(u8)(i0) & 7])), (u16)(ps->m1)))));
  switch ((u8)((i32)((u32)((u8)0u))) & 7)
  {
  case 1:
    (*q1) = (u8)((i8)((i16)((i16)((u8)((u8)g2)) << 6)) || (i8)127);
    break;
  case 5:
    break;
  case 6:
    s1.arr[(u8)((i16)(g3 ? ps->m0 : a1[7])) & 3] = ps->arr[(u8)((i32)((u32)((u32)(l1) * (u32)((i16)(*q2))))) & 3];
    l2 ^= (u8)((u8)250u);
    break;
  }
  g2 = (u32)((u16)((i32)(la[3] || (i16)32767) ? (u16)(ps->m1 ? (u16)57749u : (u16)0u) : s1.m1) ? (u32)((i32)((u8)(!((u32)0ul))) >= (i32)((i32)(s0.m0))) : (u32)(safe_neg_sc((i8)(-128))));
  a0[6] = (u8)255u;
  g0 &= (i32)(safe_shl_sl(g0, (u8)(l0 ? (*q1) : (u8)255u)));
}

void f1(i32 p0, u32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = i1;
  i16 l1 = (i16)(g5 ? (i16)g6 : (i16)(-32767 - 1));
  i16 la[4] = {(i16)(-32767 - 1), (i16)(-32767 - 1), (i16)32767, (i16)(-32767 - 1)};
  if ((u16)(safe_mul_sc((i8)s0.arr[(u8)((i8)(!(a1[1]))) & 3], (i8)i0)))
  {
    (*q1) = l0;
  }
  else
  {
    f0(safe_shr_sc(s1.arr[(u8)((u16)((i16)(s0.arr[2]) >= (i16)((i8)g5))) & 3], (u8)p1));
    g3 = safe_div_sl(g0, (i32)p1);
  }
  f0((i8)((i16)((i16)((u8)(a0[0])) >> 15)));
}

i16 f2(u32 p0, u16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_div_si((i16)1, a1[(u8)((i8)((u32)((u32)((u32)0ul) - (u32)(p2)))) & 7]);
  for (i0 = 0; i0 < 2; i0++)
  {
    i1 = 4;
    while (i1 != 0)
    {
      l0 /= (i16)((u8)((u8)((u16)((u16)((u16)(p1)) << 1))) % 63 + 1);
      i1--;
    }
  }
  p2--;
  for (i0 = 0; i0 < 2; i0++)
  {
    p0 -= (u32)((u32)((i32)((i32)((i16)(*q2)) ^ (i32)((i32)((i32)s0.arr[(u8)(safe_shl_ui((u16)16478u, (u8)0u)) & 3] ? g3 : g3)))));
    p0 = (u32)65536ul;
    p1++;
  }
  p1++;
  return (i16)(safe_shr_si(safe_shl_si((i16)a1[(u8)((i8)ps->m0) & 7], (u8)0u), i0) ? safe_neg_si((i16)((i16)((*q1)) > (i16)((i16)(-32767 - 1)))) : a1[(u8)((u8)((u16)(~(u16)(s1.m1)))) & 7]);
}

u32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = g6;
  i32 l1 = g3;
  i32 l2 = (i32)((u32)((u32)(g2) - (u32)(s0.arr[(u8)((u8)(f2(g2, (u16)((u32)(g2) >= (u32)(i1)), (i8)(!((i8)g4))))) & 3])));
  l2 = (i32)(f2((u32)(l2 ? (u32)1ul : g2), safe_mul_ui((*q2), s0.m1), (i8)((u8)i1 ? s1.arr[(u8)((i16)((u16)((u16)((u16)((u16)0u)) >> 6))) & 3] : s0.arr[3])));
  l1 |= (i32)((i32)((i16)(~(i16)((i16)((i32)((i32)(-2147483647l - 1l)) != (i32)(ps->arr[(u8)(safe_add_sl(g3, g3)) & 3]))))));
  l0 |= (i16)((i16)(safe_mul_ul(g1, (u32)217048880ul) && (i8)((u16)((u16)((u16)0u) | (u16)((u16)s0.arr[(u8)((u32)((u8)32u && (u8)s0.m0)) & 3])))));
  switch ((u8)((i8)((i32)(~(i32)((i32)2l)))) & 7)
  {
  case 2:
    for (i0 = 0; i0 < 4; i0++)
    {
      for (i1 = 0; i1 < 1; i1++)
      {
        l0 = (i16)(f2(safe_mod_ul((u32)2ul, g1), safe_sub_ui((u16)44420u, (u16)(*q2)), (i8)127));
      }
      switch ((u8)((u16)((i16)(-(i16)(safe_div_uc((*q1), (*q1)))))) & 7)
      {
      case 6:
        break;
      case 7:
        l1 = l2;
      default:
        l0 |= (i16)((i16)(-6518));
        l1 = (i32)(f2((u32)((i32)((i32)(s0.m1) & (i32)((i32)1l))), (u16)((u16)l0 && g1), (i8)((i16)((i16)(i0) - (i16)((u8)i1)))));
        break;
      }
      for (i1 = 0; i1 < 4; i1++)
      {
        l0 &= (i16)(ps->m0);
        f2(g1, safe_add_ui((u16)0u, (*q2)), safe_div_sc((i8)a1[(u8)((i8)(f2(g2, s0.m1, safe_shr_sc(ps->arr[2], i0)))) & 7], s0.arr[(u8)(safe_neg_sl((i32)ps->m0)) & 3]));
      }
    }
  default:
    l1 %= (i32)((u8)(safe_mod_uc((u8)((u16)(~(u16)((u16)65535u))), safe_shr_uc(i1, (*q1)))) % 63 + 1);
    i0 = 4;
    while (i0 != 0)
    {
      l1 = (i32)((u16)(safe_add_ui((u16)((i16)((i16)(ps->arr[2]) | (i16)(l0))), safe_add_ui((*q2), (u16)3u))) < (u16)(safe_shr_uc((u8)((i16)(~(i16)((i16)ps->m0))), (*q1))));
      l2 = (i32)s0.m1;
      for (i1 = 0; i1 < 2; i1++)
      {
        l0 %= (i16)((u8)(safe_div_uc(safe_add_uc((u8)0u, i1), (u8)((u32)((u32)((u16)s0.m0) & (u32)(g2))))) % 63 + 1);
        l0 = (i16)(!((u8)(safe_div_ui((*q0), s1.m1))));
      }
      i0--;
    }
    break;
  }
  l0 = (i16)(f2((u32)((u16)1u ? (u32)4ul : (u32)649099483ul), (u16)((u16)((u16)(g6) * (u16)((u16)g6))), (i8)(!((u32)1003756639ul))));
  l2 = (i32)(f2((u32)((i16)1196 ? (u32)g2 : (u32)2925285667ul), (u16)((u32)((u32)((u32)((u32)1735846626ul)) >> 6)), (i8)(f2((u32)((i8)(*q2) && i0), s0.m1, (i8)(f2(safe_mul_ul((u32)1216300101ul, g1), (u16)((i16)((i16)((i8)1) - (i16)((i8)1))), (i8)((i32)((i32)(l2) | (i32)((u16)s1.m0)))))))));
  return (u32)((i32)((i32)(safe_shr_ui((u16)l1, (u8)g1) ? (i32)(ps->arr[(u8)(safe_sub_ul((u32)0ul, g1)) & 3] && g3) : safe_sub_sl(g3, g3))) > (i32)(safe_div_sl((i32)((u32)((u32)((u32)3ul) | (u32)((i32)554789249l))), (i32)((i32)((i32)((u16)0u) & (i32)((i32)2147483647l))))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(f2((u32)(f2(safe_shl_ul(g2, a0[1]), (u16)((u32)((u32)((u32)(g2)) >> 22)), (i8)(g3))), (u16)((i16)(-32767 - 1)), (i8)(s0.m0)));
  i16 l1 = safe_add_si((i16)g4, (i16)0);
  f0(safe_sub_sc(ps->arr[(u8)((i32)(ps->arr[0] ? g0 : g0)) & 3], (i8)(-1)));
  f1(safe_sub_sl((i32)1073816023l, (i32)2147483647l), (u32)((i32)((i16)32767) > (i32)((i32)1l)), (i32)(s0.arr[(u8)((u8)((u16)(ps->arr[2]) < (u16)((*q0)))) & 3]));
  f2((u32)((u16)((u16)s1.arr[(u8)(safe_mod_ui((u16)14950u, ps->m1)) & 3]) <= (u16)(i1)), (u16)(s0.m0), (i8)((i16)((i16)((u8)(a0[(u8)((*q0)) & 7])) >> 3)));
  f3();
  l0 = (u8)(f2((u32)(f2((u32)((u32)(~(u32)((u32)i1))), ps->m1, safe_mul_sc((i8)32, ps->arr[(u8)(s1.m0) & 3]))), (u16)(f2((u32)(f2((u32)((u32)((u32)((u32)((u32)g3)) >> 26)), safe_mul_ui((*q2), g5), (i8)((i8)68))), (u16)((i16)((i16)((i16)2) ^ (i16)((i16)(*q1)))), ps->arr[2])), (i8)((i32)512l)));
  g2 = (u32)g4;
  ps->m1 = safe_shl_ui(safe_add_ui((*q0), (u16)(f2((u32)l1, safe_shl_ui((u16)l0, (u8)246u), s1.arr[(u8)(safe_shl_uc(a0[0], (u8)0u)) & 3]))), (u8)((u16)((u16)((i8)((*q0) ? ps->arr[(u8)(a1[6]) & 3] : s0.arr[(u8)((i32)(g1 ? (i32)(-2147483647l - 1l) : g0)) & 3])) & (u16)((u16)(f2((u32)(f2(g2, safe_shl_ui((u16)s0.arr[(u8)((i16)(i1 || (u32)1641911116ul)) & 3], (u8)2u), (i8)((u16)((u16)(s0.m1) & (u16)(g6))))), (*q2), (i8)(s0.m1 ? (i8)(-108) : ps->arr[(u8)((i8)(f2((u32)((i32)(g3) < (i32)((i8)34)), (u16)(i1), (i8)127))) & 3])))))));
  s0.m1 %= (u16)((u8)((u8)(safe_add_si((i16)s0.m0, l1) && (u32)0ul)) % 63 + 1);
  ps = &s0;
  s0.m0 = (i16)(-27569);
  g6 = (i16)((u32)((u32)((u32)((i8)((i8)g1 && (u32)ps->m1))) * (u32)((u32)((u32)((u32)((u32)((u32)3816932469ul)) << 5)))));
  if (l0)
  {
    f0(safe_shr_sc(s1.arr[(u8)((u32)((i16)((i16)((u8)((u8)72u)) >> 5))) & 3], l0));
  }
  f1((i32)s1.m0, safe_sub_ul((u32)4294967295ul, g1), (i32)(g2 ? (i32)1732240795l : g3));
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

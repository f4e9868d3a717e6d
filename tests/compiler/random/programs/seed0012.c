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
  i16 m1;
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

i16 g0 = (i16)32767;
u16 g1 = (u16)1u;
i16 g2 = (i16)10075;
u32 g3 = (u32)2ul;
u8 g4 = (u8)33u;
u16 g5 = (u16)7867u;
i8 g6 = (i8)(-128);
i16 g7 = (i16)(-2);
u16 g8 = (u16)0u;
i32 a0[8] = {(i32)(-2147483647l - 1l), (i32)(-1031861252l), (i32)1664709992l, (i32)(-2147483647l - 1l), (i32)2l, (i32)(-1234301435l), (i32)268435456l, (i32)2147483647l};
i32 a1[8] = {(i32)(-2l), (i32)139362951l, (i32)2097152l, (i32)(-2147483647l - 1l), (i32)1426383725l, (i32)256l, (i32)1182623715l, (i32)(-1340686522l)};
struct S s0 = {(u16)9129u, (i16)(-32767 - 1), {(u16)128u, (u16)47916u, (u16)512u, (u16)1024u}};
struct S s1 = {(u16)2u, (i16)(-32767 - 1), {(u16)0u, (u16)16u, (u16)1u, (u16)4u}};
struct S *ps = &s0;
i32 *q0 = &a1[4];
u32 *q1 = &g3;
u16 *q2 = &g5;
u32 checksum;

i16 f0(u8 p0);
u32 f1(i32 p0, u8 p1);
u8 f2(void);
u16 f3(u8 p0, u16 p1, u8 p2);
void f4(u8 p0);
u32 f5(i8 p0, u16 p1);
void run(void);

i16 f0(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i32)192317061l ? (u32)s0.m0 : (*q1));
  i32 la[4] = {(i32)(-1447146179l), (i32)1024l, (i32)1779645536l, (i32)1201637834l};
  if ((u16)((u16)((u16)((u16)((u32)((u32)3801053283ul) == (u32)((u32)0ul))) + (u16)((i16)((*q1))))))
  {
    l0 ^= (u32)(safe_add_ul((u32)(g6 ? (u32)2639871688ul : l0), safe_shl_ul((*q1), p0)));
    la[3] = (i32)1l;
  }
  else
  {
    l0 /= (u32)((u8)((u8)((i16)((i16)((u8)((u8)((u16)(~(u16)((u16)0u))))) >> 12))) % 63 + 1);
    p0--;
    l0 %= (u32)((u8)((u8)g4) % 63 + 1);
  }
  switch ((u8)((u32)((u32)((i16)(-(i16)((u8)16u))))) & 7)
  {
  case 2:
    la[(u8)((u32)((i16)((i16)8192) >= (i16)((i16)(-2)))) & 3] ^= (i32)(safe_sub_sl((i32)((u32)((u8)197u) >= (u32)((u32)8192ul)), (i32)(-2147483647l - 1l)));
    break;
  default:
    p0--;
    la[(u8)((i8)127) & 3] |= (i32)((i32)1504337908l);
    break;
  }
  if ((u8)((i32)(safe_shl_si((i16)32767, (u8)255u)) == (i32)((*q0))))
  {
    la[1] = (i32)((u16)(safe_shl_si((i16)((u32)((u32)((u32)3ul) ^ (u32)((i16)g6))), (u8)((u16)61176u))) == (u16)((u16)((u32)((u32)((u32)g0) & (u32)(safe_neg_ui((u16)42962u))))));
  }
  return (i16)((u32)s0.m1);
}

u32 f1(i32 p0, u8 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)0u ? (i8)a1[(u8)(safe_shr_sl(a0[5], (u8)255u)) & 7] : g6);
  p1 &= (u8)((u8)((u32)((u32)((u32)((u32)0ul)) << 22)));
  (*q1)--;
  ps->m0--;
  return (u32)((u32)(safe_mod_ul(safe_mod_ul(g3, (*q1)), (u32)16777216ul)) != (u32)(g6));
}

u8 f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u32)((u8)255u) >= (u32)(g3));
  i16 l1 = safe_shr_si(ps->m1, i0);
  i32 la[4] = {(i32)2147483647l, (i32)388861078l, (i32)2147483647l, (i32)(-2147483647l - 1l)};
  s0.m0++;
  if ((i16)((u32)g2 ? (i16)((*q1) || g4) : (i16)((u32)((u32)((i32)128l) & (u32)((u32)(*q2))))))
  {
    if (a1[5])
    {
      l0 = (i8)(f1((i32)((u32)(~(u32)((u32)g2))), (u8)((i16)((i8)110) != (i16)(l1))));
      switch ((u8)(safe_add_ul((u32)(a0[(u8)(safe_add_sl(a0[4], (i32)(-2147483647l - 1l))) & 7] || (u32)a0[(u8)(safe_mod_si((i16)s1.arr[1], g0)) & 7]), (u32)((i16)((i16)(g6) - (i16)((i8)(-128)))))) & 7)
      {
      case 5:
        break;
      default:
        s0.m1 |= (i16)((i16)((i16)(~(i16)((i16)(f0((u8)((u16)65535u || (u8)1u)))))));
        break;
      }
      g6++;
    }
    else
    {
      l1 = (i16)(f1((i32)2147483647l, safe_mod_uc(g4, (u8)64u)));
      g0 = (i16)((i32)(~(i32)((i32)((u16)0u ? a0[7] : a1[(u8)((u32)((u32)((u32)((u32)((u32)2ul)) >> 26))) & 7]))));
    }
    g3 *= (u32)((u32)((u32)(f0((u8)((i32)((i32)(l0) & (i32)(a1[(u8)(g3) & 7]))))) ? (u32)s1.m1 : safe_shr_ul((u32)3ul, (u8)64u)));
  }
  l0 = (i8)(f1(safe_add_sl(a1[(u8)((u32)(la[2])) & 7], la[0]), safe_div_uc(i0, g4)));
  (*q2) = (u16)((u8)159u);
  for (i0 = 0; i0 < 1; i0++)
  {
    for (i1 = 0; i1 < 2; i1++)
    {
      l0 &= (i8)((i8)((u16)(-(u16)((u16)((u8)255u ? (u16)i0 : ps->m0)))));
    }
    switch ((u8)(safe_shr_sc((i8)((i16)(~(i16)((i8)(-128)))), (u8)((u8)0u))) & 7)
    {
    case 0:
      (*q2) += (u16)(safe_div_ui((u16)((u32)((u32)(g4) | (u32)((u32)4294967295ul))), safe_mod_ui((u16)s1.m1, ps->m0)));
      break;
    case 1:
      break;
    case 4:
      g3++;
    case 7:
      l0 = (i8)(f1(safe_mod_sl(la[0], (i32)g0), (u8)((*q1) && g4)));
      l0 = (i8)(f0((u8)64u));
      break;
    default:
      (*q2) -= (u16)(s1.arr[2]);
      l1 = (i16)((u16)(-(u16)((u16)((u32)2ul ? (u16)((i32)(~(i32)((*q0)))) : (u16)((i32)((i32)((*q0)) ^ (i32)(g0)))))));
      break;
    }
  }
  s1.arr[(u8)((u8)0u) & 3]++;
  return (u8)((u16)(safe_shl_ul((*q1), i1)) ? (u8)((i16)((i8)s1.arr[0] ? (i16)g2 : g7) ? (u8)((i32)((i32)((i32)(-1710025264l)) & (i32)(i1))) : i0) : (u8)((u16)((u16)((u8)((i16)(~(i16)(s1.m1)))) + (u16)((u16)(g7 || (i8)g0)))));
}

u16 f3(u8 p0, u16 p1, u8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i16)((u8)(p0)) >> 12));
  u16 la[4] = {(u16)1u, (u16)2u, (u16)2u, (u16)65535u};
  p1 = p1;
  p1 = safe_shl_ui((u16)65535u, (u8)0u);
  la[(u8)(g4) & 3] += (u16)((u16)((i8)((i16)((i16)((u8)(i1)) >> 15)) ? (u16)((u32)((u32)(g3) * (u32)((i32)1l))) : (u16)((u32)((u32)((u32)((*q1))) >> 0))));
  p0 = (u8)(f0((u8)4u));
  switch ((u8)((u8)((u16)((u16)((u16)(safe_shl_ui((u16)16u, (u8)0u))) >> 7))) & 7)
  {
  case 1:
    break;
  case 4:
    break;
  case 5:
    break;
  case 6:
    p0 |= (u8)((u8)(f0(safe_shl_uc(i0, i1))));
    f0((u8)((i16)((i16)(l0) - (i16)(p2))));
    break;
  default:
    p2++;
    for (i0 = 0; i0 < 1; i0++)
    {
      p2 -= (u8)(i0);
      p0 = (u8)(f0(safe_shl_uc(i1, i1)));
    }
    break;
  }
  return (u16)((i32)(!((i32)(f0((u8)((i16)((i16)((i16)32767) ^ (i16)((u8)1u))))))) ? (u16)((u32)((u32)((u32)((u16)((i16)8192) < (u16)(s0.m0))) | (u32)((u32)((i8)g5 ? (*q1) : (u32)g8)))) : (u16)12817u);
}

void f4(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i32)(g4) >= (i32)(a0[(u8)((u32)3ul) & 7]));
  i16 l1 = (i16)(g3 ? (i16)(-32767 - 1) : (i16)g4);
  ps->m1 %= (i16)((u8)((u8)255u) % 63 + 1);
  l1 = (i16)(f0(safe_shl_uc(g4, (u8)64u)));
  s0.m1 %= (i16)((u8)((u8)(safe_shr_si(s1.m1, (u8)0u) ? safe_shr_uc((u8)64u, (u8)0u) : i0)) % 63 + 1);
}

u32 f5(i8 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(i0 || (i32)2l);
  if ((*q1))
  {
    p1 ^= (u16)((u16)((u32)((u32)((u32)(safe_shl_ul((u32)g7, (u8)g7))) >> 6)));
    p0 = (i8)(f3(safe_sub_uc(i1, (u8)s1.m0), (u16)((*q1) ? (u16)s0.m1 : ps->arr[(u8)((i32)(g3 ? a1[2] : a0[1])) & 3]), safe_shl_uc((u8)1u, (u8)102u)));
    for (i0 = 0; i0 < 1; i0++)
    {
      p0 = safe_mul_sc((i8)((u8)((u8)203u) ? (i8)(s1.m1) : safe_shl_sc((i8)127, i0)), (i8)(-72));
    }
  }
  l0 = (i16)((i16)((i16)((u8)((u8)((u32)((u32)((u32)((u16)((u16)(s0.m1) * (u16)((u16)(*q2))))) ^ (u32)((u16)(f0((u8)((i32)399228006l || g4)))))))) << 7));
  if (i0)
  {
    p0 = (i8)(-128);
    l0 /= (i16)((u8)(safe_sub_uc((u8)((u32)((u32)((u32)3ul) | (u32)(g6))), (u8)((i32)((i32)((i32)s0.m1) | (i32)((u16)0u))))) % 63 + 1);
  }
  return (u32)((u16)((u16)((u16)((u16)((*q1) && (i32)(s1.m1)))) << 13));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i16)((i16)(g6) * (i16)((u8)ps->arr[3])));
  i32 l1 = (i32)(i1 ? a0[(u8)((i16)((i8)(-60) ? (i16)(-13166) : g0)) & 7] : a1[0]);
  f0((u8)(f0(i0)));
  f1(safe_shr_sl(l1, (u8)255u), i0);
  f2();
  f3((u8)((i16)((u8)1u) < (i16)((i8)g4)), (u16)((u32)(ps->m0) <= (u32)(g3)), (u8)255u);
  f4(safe_mul_uc(i0, i0));
  f5((i8)((i16)((i16)(g6) ^ (i16)((i16)32767))), (u16)((i16)((i16)((u8)(i1)) << 0)));
  f4((u8)((u16)((u16)(g5) & (u16)((i16)g1))));
  l0 = (i16)(f5((i8)(i0), (u16)((u16)(-(u16)(s1.arr[(u8)((u16)((u32)g0 || (u16)65535u)) & 3])))));
  ps->m0 %= (u16)((u8)((u8)(safe_sub_uc((u8)56u, i0) ? (u8)((i16)(-(i16)(i1))) : i1)) % 63 + 1);
  ps->m0--;
  s0.m1 = safe_add_si((i16)((i16)(~(i16)((i16)ps->m0))), safe_sub_si((i16)(g6), ps->m1));
  g7 = (i16)((u16)((u16)((u16)((u16)(safe_neg_si((i16)29317)) >= (u16)(safe_sub_ui((u16)s1.arr[(u8)((i32)(!(ps->m1))) & 3], s1.arr[(u8)((i8)((u32)0ul && s0.m1)) & 3])))) | (u16)((i16)(f0((u8)((i16)((i16)(-30336)) != (i16)(g6)))))));
  (*q1) -= (u32)(safe_shr_ul((u32)((i16)(l0) != (i16)((i16)27294)), (u8)(g3 || g6)));
  f4((u8)((u32)((u32)((u32)((u32)16ul)) << 24)));
  a1[(u8)(safe_shl_sc((i8)1, i1)) & 7] /= (i32)((u8)((u8)(f0((u8)197u))) % 63 + 1);
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
  checksum = checksum * (u32)31 + (u32)g6;
  checksum = checksum * (u32)31 + (u32)g7;
  checksum = checksum * (u32)31 + (u32)g8;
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

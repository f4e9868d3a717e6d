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
  i32 m0;
  i8 m1;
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

i16 g0 = (i16)1;
u32 g1 = (u32)4294967295ul;
i16 g2 = (i16)(-32767 - 1);
i8 g3 = (i8)104;
i16 g4 = (i16)(-2);
i32 a0[8] = {(i32)(-2147483647l - 1l), (i32)1270664356l, (i32)1637518533l, (i32)2147483647l, (i32)(-2140259191l), (i32)2048l, (i32)(-2l), (i32)(-2147483647l - 1l)};
i32 a1[8] = {(i32)(-2147483647l - 1l), (i32)2147483647l, (i32)(-1786936443l), (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)1402110699l, (i32)819867918l, (i32)4096l};
struct S s0 = {(i32)1353783086l, (i8)2, {(u16)16u, (u16)60557u, (u16)44531u, (u16)4u}};
struct S s1 = {(i32)1697783978l, (i8)1, {(u16)39477u, (u16)3u, (u16)65535u, (u16)65535u}};
struct S *ps = &s0;
u32 *q0 = &g1;
i32 *q1 = &s0.m0;
u32 checksum;

u32 f0(u32 p0, u8 p1, u32 p2);
i8 f1(i32 p0);
u8 f2(u16 p0, i16 p1, u32 p2);
i8 f3(void);
u32 f4(i16 p0);
void run(void);

u32 f0(u32 p0, u8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)(-(u32)(p0)));
  i8 l1 = (i8)((*q0) && (u32)0ul);
  i16 la[4] = {(i16)23168, (i16)22944, (i16)32767, (i16)(-32767 - 1)};
  p2 = safe_div_ul((u32)g2, (u32)(safe_mul_uc((u8)g1, i1) && (u8)((u32)4294967295ul)));
  p0 = (u32)((u32)((i16)((i8)(-100)) >= (i16)(p1)) || (i32)(p2));
  return safe_add_ul(safe_add_ul((u32)((u8)ps->m1 || s1.m0), (*q0)), safe_div_ul(p0, (u32)(p1 && (u16)4096u)));
}

i8 f1(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mul_sc(s1.m1, ps->m1);
  u16 la[4] = {(u16)1u, (u16)0u, (u16)0u, (u16)65535u};
  s1.arr[2]--;
  g4 = g4;
  ps->m1 = g3;
  if (safe_mul_sc((i8)((i8)ps->m1 ? (i8)(-31) : (i8)ps->m0), (i8)(g4 ? (i8)8 : (i8)(-128))))
  {
    l0 = (i8)(f0((u32)((i32)((i32)((i32)2097152l) | (i32)((i16)2))), (u8)((i32)524288l ? i0 : (u8)p0), (u32)((i16)(~(i16)((i8)2)))));
    l0 = (i8)(f0((u32)((u32)((u32)((u32)567226077ul) & (u32)(i0))), (u8)((u32)4294967295ul ? (u8)255u : i1), (u32)((u32)((*q0)) < (u32)(g0))));
    i0 = 3;
    while (i0 != 0)
    {
      p0 = (i32)(f0((u32)(f0((u32)((i32)(s1.m0) <= (i32)(s0.arr[(u8)((u16)((i16)(-(i16)((i8)(-128))))) & 3])), (u8)((u32)((u32)((*q0)) + (u32)(ps->m0))), (u32)((i32)s1.m1))), (u8)((u32)((u32)((u32)((*q0))) >> 19)), (u32)((i16)((i16)((u8)1u) & (i16)((u8)0u)))));
      i0--;
    }
  }
  return (i8)((i32)((i32)(safe_sub_sl((i32)((u16)((u16)((u16)(ps->arr[(u8)(safe_div_si((i16)g3, g0)) & 3])) << 9)), (i32)((u16)(~(u16)(ps->arr[2]))))) ^ (i32)(ps->m1)));
}

u8 f2(u16 p0, i16 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = p0;
  i16 l1 = safe_div_si(g0, (i16)ps->arr[(u8)((u32)((u32)((u32)((u32)s0.m1) + (u32)((*q0))))) & 3]);
  p2 = p2;
  p2 |= (u32)((u32)((u32)((u32)((i32)((i32)(~(i32)((i32)ps->m0)))) ^ (u32)(safe_add_ul((u32)i1, (u32)ps->m1)))));
  return (u8)((i32)((u32)((u16)((u16)(*q1) ? (u16)65535u : p0)) > (u32)((u32)((u32)(-(u32)((u32)0ul))))) ? safe_mod_uc(i1, safe_neg_uc(i0)) : (u8)255u);
}

i8 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i8)i0 || (i8)127);
  i16 l1 = safe_shr_si((i16)(-32767 - 1), i0);
  i8 la[4] = {(i8)(-102), (i8)(-46), (i8)52, (i8)(-128)};
  f0((u32)((i16)(~(i16)((i16)(-32542)))), safe_div_uc((u8)0u, i1), safe_mod_ul((u32)s0.m0, g1));
  switch ((u8)((u8)(safe_shr_sl((i32)(-1l), i0) || (u16)((i16)((i16)((i16)g1) ^ (i16)(g3))))) & 7)
  {
  case 0:
    la[(u8)(safe_add_uc(i1, i1)) & 3]++;
    l1 = (i16)(safe_shr_sc((i8)(f0(safe_shr_ul((u32)141868773ul, i0), i0, (u32)s0.m0)), (u8)(!((u8)g1))) && (u8)((i16)((i16)((u8)((u8)(a1[(u8)((u32)4294967295ul) & 7] ? i0 : (u8)3u))) << 2)));
    break;
  case 4:
    l1 = (i16)(f0(safe_mul_ul(g1, (*q0)), safe_add_uc(i0, (u8)g2), (u32)(f0((u32)((u16)(-(u16)((u16)58828u))), i0, (u32)((u32)((u32)((u32)((*q0))) << 27))))));
    break;
  case 6:
    if ((u32)((u32)((u32)(g1) + (u32)((u8)((u32)(~(u32)(g1)))))))
    {
      la[2] = (i8)((u8)((u16)((u32)3ul) ? safe_shr_uc(i1, (u8)32u) : safe_shl_uc(i1, (u8)g1)) && (u16)((u32)((u32)((i16)((u32)((u32)((u32)((u32)468134767ul)) << 4))) + (u32)((u32)(ps->m0)))));
      l1 |= (i16)(safe_mod_si((i16)((i16)(~(i16)(la[(u8)((u32)(s1.m1 && (*q0))) & 3]))), (i16)((u32)((u32)((i16)32767) | (u32)((*q0))))));
    }
    else
    {
      switch ((u8)(s1.m1) & 7)
      {
      case 2:
        l1 = (i16)(-30473);
      case 3:
        break;
      default:
        la[(u8)((i32)((i32)(~(i32)(s0.m0)))) & 3]++;
        l0 &= (i16)(safe_neg_si((i16)((u16)((u16)(s1.arr[(u8)((i8)(ps->m0 && (i32)1384655190l)) & 3]) + (u16)(s1.arr[(u8)((i32)((i16)16764)) & 3])))));
        break;
      }
      la[(u8)((u16)((u16)((u16)((i8)(-24)) | (u16)(s0.arr[0])))) & 3] = (i8)((i16)((i16)((i16)((i16)((i16)((i16)((i32)(-1288418783l))) & (i16)(safe_shl_si((i16)32767, i0))))) | (i16)((i8)((u32)((u32)((u16)(~(u16)(ps->arr[1])))) >= (u32)((i16)(f0((u32)((i16)((i16)((u8)(i1)) << 4)), safe_mul_uc((u8)0u, (u8)0u), safe_neg_ul((u32)2ul))))))));
      l1 = (i16)((u8)(f2((u16)(f2((u16)((u32)((*q0)) <= (u32)(g2)), (i16)((u32)((u32)(a0[(u8)((i8)(f0(safe_div_ul((u32)4ul, (*q0)), (u8)215u, (u32)((i16)((i8)g0) == (i16)(i0))))) & 7]) & (u32)((u32)2077950143ul))), g1)), (i16)1, safe_neg_ul((u32)2487389125ul))) ? g2 : safe_mul_si(g4, (i16)(la[(u8)((i8)la[1]) & 3])));
    }
    la[(u8)(safe_mod_si(l1, (i16)(-32767 - 1))) & 3] &= (i8)(safe_mod_sc((i8)((u16)((u16)((u16)((u16)59118u)) << 14)), s1.m1));
    break;
  case 7:
    f0((u32)((u16)((u16)((u16)(s1.arr[(u8)((i32)((u32)(~(u32)((u32)s0.m0)))) & 3])) << 3)), (u8)((u16)((u16)((u16)g4) | (u16)((u16)22572u))), g1);
    l0 ^= (i16)((i16)((u32)((u32)((u32)((u32)((u8)232u))) << 23)));
    break;
  }
  l0 = (i16)((u32)((u32)((u32)((i32)(safe_mod_uc((u8)172u, i0)) == (i32)((i32)(f0(safe_shl_ul((u32)(*q1), i0), (u8)((u32)((u32)128ul) == (u32)((i32)(*q0))), safe_mul_ul(g1, g1)))))) & (u32)(safe_mod_ul(g1, (u32)((*q0) ? (*q0) : (*q0))))));
  if ((i32)((i16)(safe_shr_uc(i1, i0)) != (i16)((i16)(f2((u16)((*q0) && ps->m0), g4, safe_mul_ul((*q0), (*q0)))))))
  {
    l0 |= (i16)((i16)(f0((u32)((i16)((i16)((i8)8) & (i16)(g0))), (u8)((u16)8192u ? i1 : (u8)210u), (u32)la[(u8)(s0.arr[2]) & 3])));
    la[(u8)((i8)((u32)1035310126ul ? (i8)64 : (i8)123)) & 3] = (i8)((i16)(~(i16)((u8)((i16)(~(i16)((u8)((u32)((u32)((u32)64ul) * (u32)((i16)28996)))))))));
  }
  else
  {
    l0 |= (i16)(safe_add_si((i16)(-32767 - 1), safe_div_si((i16)(*q0), l1)));
    l1 = safe_shr_si(g0, i1);
    l1 = safe_shl_si((i16)((u32)((u32)((u32)(l0 && (i8)(-128))) ^ (u32)((i32)(ps->arr[2] && a0[(u8)(safe_sub_ui(s1.arr[1], s0.arr[3])) & 7])))), (u8)4u);
  }
  return (i8)((i32)((i32)(safe_neg_sl((i32)((u32)((u32)((i8)(-128)) | (u32)((u32)607454080ul))))) ^ (i32)(safe_shl_sc(safe_div_sc(s1.m1, (i8)l1), safe_sub_uc(i0, (u8)221u)))));
}

u32 f4(i16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = s0.arr[(u8)((i32)((u16)((u16)((u16)(ps->arr[3])) >> 8))) & 3];
  u8 l1 = (u8)251u;
  i32 la[4] = {(i32)2147483647l, (i32)2147483647l, (i32)(-1l), (i32)1024l};
  l1 = (u8)((u32)((u32)((u32)((u32)((u32)((u16)(i0 ? (u16)0u : ps->arr[1])) & (u32)((u32)((u32)((u32)((u32)4ul) * (u32)((u8)164u))))))) & (u32)((i8)((i32)((i32)((u8)((i32)(~(i32)((i32)2147483647l)))) & (i32)((i32)(!((u16)0u))))))));
  a0[1] ^= (i32)(a1[7]);
  a1[(u8)(safe_shr_sl((i32)1024l, i0)) & 7] = (i32)(safe_mod_sc((i8)((i32)(-1633872867l) || (u8)147u), (i8)l1));
  g1 *= (u32)((u32)0ul);
  return safe_sub_ul(safe_shl_ul((u32)((u32)((u32)((*q0)) - (u32)(s1.arr[(u8)((u32)4294967295ul) & 3]))), i0), (*q0));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_mod_ui((u16)3u, s1.arr[1]);
  i16 l1 = safe_shr_si((i16)l0, (u8)4u);
  i32 la[4] = {(i32)(-614454499l), (i32)8192l, (i32)(-945921177l), (i32)(-2036461674l)};
  f0((*q0), (u8)((i16)(~(i16)((u8)(*q1)))), safe_neg_ul(g1));
  f1((i32)((u16)(~(u16)(ps->arr[2]))));
  f2((u16)((i32)(a1[(u8)((i8)((i32)(~(i32)((i32)1532162516l)))) & 7]) > (i32)(ps->m0)), (i16)((u32)((u32)((u32)((u32)3ul)) << 16)), safe_div_ul((u32)881564380ul, (*q0)));
  f3();
  f4(g0);
  g2 = g0;
  s1.arr[2] = (u16)4u;
  l0 = (u16)(f0((u32)((i32)510857597l ? (*q0) : g1), safe_shl_uc(i0, i0), safe_shl_ul((u32)s0.arr[0], i0)));
  a1[(u8)(safe_mul_ui(ps->arr[0], (u16)60008u)) & 7] = (i32)((u32)((u32)((u32)((i8)((i16)((i16)((u8)(i1)) >> 2))) + (u32)((u32)((u32)((*q0)) > (u32)((i8)g1))))) ? (i32)((u32)((u32)((u32)((u32)((i8)(-128) || (i16)1024))) >> 23)) : safe_div_sl(la[1], (i32)((u32)((u32)((u32)(g1)) << 11))));
  ps->arr[(u8)((u16)(f0((u32)0ul, i1, (u32)((u32)(~(u32)((u32)0ul)))))) & 3] <<= 5;
  ps->arr[2]++;
  l0 = (u16)(f3());
  l0 = ps->arr[0];
  a1[(u8)(safe_shr_si(g0, i1)) & 7] = (i32)((u32)((u32)(g1) ^ (u32)(safe_shr_sc((i8)((i16)g4), (u8)((u32)((u32)((i8)ps->arr[(u8)((i16)(!(a1[0]))) & 3]) * (u32)((u32)s0.m0)))))));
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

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
  u32 m1;
  u32 arr[4];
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

u8 g0 = (u8)255u;
u32 g1 = (u32)0ul;
u16 g2 = (u16)512u;
i16 g3 = (i16)(-32767 - 1);
u8 g4 = (u8)4u;
u8 a0[8] = {(u8)64u, (u8)16u, (u8)16u, (u8)0u, (u8)63u, (u8)1u, (u8)0u, (u8)0u};
u8 a1[8] = {(u8)1u, (u8)2u, (u8)0u, (u8)255u, (u8)146u, (u8)138u, (u8)0u, (u8)16u};
struct S s0 = {(i32)1795923304l, (u32)2251583251ul, {(u32)0ul, (u32)4294967295ul, (u32)0ul, (u32)0ul}};
struct S s1 = {(i32)(-1933037266l), (u32)1205015197ul, {(u32)4294967295ul, (u32)536870912ul, (u32)16384ul, (u32)4294967295ul}};
struct S *ps = &s1;
u32 *q0 = &s0.arr[3];
i16 *q1 = &g3;
i16 *q2 = &g3;
u32 checksum;

u32 f0(i32 p0);
i32 f1(void);
i8 f2(u32 p0, i32 p1, i32 p2);
u32 f3(i16 p0, i16 p1, i8 p2);
u32 f4(void);
i16 f5(u8 p0, i16 p1, i16 p2);
void run(void);

u32 f0(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)((u16)((u16)65535u) & (u16)(i0)));
  u16 la[4] = {(u16)45355u, (u16)11165u, (u16)17841u, (u16)22394u};
  la[2] = (u16)((u32)((u32)((i8)(-7)) + (u32)((u32)((i8)((u8)g2) ? (u32)(ps->arr[2] && (u8)255u) : (u32)((u16)((u16)((i8)s1.m0) - (u16)(g2)))))));
  l0 <<= 1;
  switch ((u8)(safe_shl_sl((i32)((u16)((u16)((u16)((u16)65535u)) << 11)), (u8)(!(ps->m0)))) & 7)
  {
  case 0:
    l0 |= (u8)((u8)((i32)((i32)(safe_mod_sl(s0.m0, (i32)(-2147483647l - 1l))) ^ (i32)((i8)(ps->m0 ? (i8)ps->arr[1] : (i8)a0[6])))));
    l0 <<= 7;
    break;
  case 1:
    l0--;
    for (i0 = 0; i0 < 3; i0++)
    {
      p0 ^= (i32)((i32)(safe_add_ui(la[0], (u16)la[3])));
      la[2]--;
    }
    break;
  case 3:
    break;
  case 4:
    break;
  case 7:
    break;
  }
  return (u32)((u16)((u16)((u16)((u16)s1.m1)) << 15));
}

i32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_div_uc((u8)255u, g4);
  i8 la[4] = {(i8)2, (i8)(-128), (i8)127, (i8)127};
  ps->m0 &= (i32)((i32)2147483647l);
  if ((i32)((u32)((i16)((i16)((u8)255u) & (i16)(g3)))))
  {
    s1.arr[3] |= (u32)(safe_sub_ul((u32)1969789296ul, safe_sub_ul(s0.arr[(u8)((i16)((i16)(-(i16)(l0)))) & 3], (u32)g1)));
    ps->m0 |= (i32)(safe_sub_sl((i32)((u32)((u32)((i16)la[(u8)((u32)((u16)((u16)(g2) & (u16)(g2)))) & 3]) + (u32)((u32)2738604905ul))), s1.m0));
  }
  else
  {
    l0 = (u8)ps->m0;
    ps->m1 = (u32)((i16)((i8)((i32)((i32)((u32)(s0.m1) != (u32)(g0))) < (i32)(la[(u8)((u8)(f0(safe_mul_sl(s1.m0, s0.m0)))) & 3]))) != (i16)(l0));
    g0 = safe_shr_uc((u8)((u32)((u32)(f0((i32)((u32)((u32)((u16)ps->m0) & (u32)((u32)1ul)))))) < (u32)((i32)(!((u16)2u)))), safe_sub_uc((u8)158u, (u8)(f0((i32)((i32)((i32)((i32)(-1l)) ^ (i32)(i0)))))));
  }
  return (i32)(f0((i32)((u16)((u16)((u16)((u16)1024u)) >> 0))));
}

i8 f2(u32 p0, i32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i8)(-128));
  i32 l1 = safe_sub_sl((i32)ps->m1, s1.m0);
  u32 l2 = (u32)((i16)((i16)((i8)l1) + (i16)((i8)(*q0))));
  for (i0 = 0; i0 < 4; i0++)
  {
    s0.m1 = (*q0);
  }
  a0[4]++;
  q1 = &g3;
  return (i8)(safe_shr_sc((i8)50, safe_shr_uc(i0, i1)) && (u32)((u32)((u32)((u32)((u32)2048ul)) << 27)));
}

u32 f3(i16 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)((u32)((*q0)) * (u32)((u8)4u)));
  i8 l1 = (i8)ps->m0;
  f0((i32)((u8)2u));
  p2 = (i8)(f1());
  f1();
  return (u32)((i32)((u8)((u16)((u16)((u16)((u16)65535u)) >> 8)) && (i16)((i8)(*q0))));
}

u32 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)(f0(safe_mul_sl((i32)(-2147483647l - 1l), s0.m0)));
  f0((i32)((u16)((u16)((u16)(g2)) << 2)));
  l0 += (u8)(safe_mul_uc((u8)((i16)(~(i16)((*q2)))), (u8)((u16)((u16)((u16)4u) * (u16)(g4)))));
  switch ((u8)((u16)((i16)((i16)((u8)(safe_shr_uc(a0[(u8)((i8)((u32)(-(u32)(s1.arr[0])))) & 7], a1[(u8)((u16)((i32)(ps->m0) < (i32)((*q1)))) & 7]))) >> 5))) & 7)
  {
  case 5:
    break;
  default:
    i0 = 2;
    while (i0 != 0)
    {
      f0((i32)((i16)((i16)((u8)((u8)0u)) << 0)));
      l0 = (u8)((u16)((u32)((u32)((u32)4294967295ul) & (u32)(safe_mod_uc((u8)s0.arr[2], a0[(u8)((u32)((u16)(g2) < (u16)((i16)(*q2)))) & 7])))) ? safe_mul_uc((u8)(f0((i32)(f0((i32)((u32)((u32)((u32)((u32)1ul)) << 8)))))), (u8)((i32)((i8)s0.m0) >= (i32)(s0.m0))) : (u8)((i16)((i16)((i8)g0) | (i16)((u8)((i32)((i8)(-23)) <= (i32)(s0.m0))))));
      l0++;
      i0--;
    }
    break;
  }
  if ((u32)s0.arr[2])
  {
    if ((i8)(f0((i32)((u32)((u32)((u32)((u32)2919431134ul)) >> 31)))))
    {
      f0((i32)(ps->m1 && g2));
    }
    if ((i16)((u16)((u16)((i8)((i8)s1.arr[(u8)((i8)((i16)((i16)((u8)((u8)l0)) >> 11))) & 3] ? (i8)g4 : (i8)(*q1))) | (u16)((u16)(s0.m0 && (u32)i0)))))
    {
      l0 = (u8)((u16)((u16)((i8)(f0((i32)s1.arr[(u8)(g3) & 3]))) & (u16)((u16)((u32)((u32)(safe_sub_sc((i8)s0.m1, (i8)ps->arr[(u8)((i8)(g2 ? (i8)127 : (i8)(*q1))) & 3])) ^ (u32)(ps->arr[0]))))));
      l0 = (u8)i0;
      if ((i32)((i16)((i16)((u8)((u8)((u32)((u32)((i32)32l) - (u32)(g1))))) >> 10)))
      {
        l0 |= (u8)(safe_mod_uc((u8)((i16)(-(i16)(l0))), (u8)(g2)));
        l0 ^= (u8)(safe_sub_uc((u8)((u32)((u32)((u32)0ul) + (u32)((u8)64u))), (u8)((u32)(-(u32)((u32)4294967295ul)))));
      }
      else
      {
        l0++;
      }
    }
  }
  if ((i16)((u16)((u16)(g2) + (u16)((i8)(f0(safe_sub_sl((i32)(*q2), (i32)(-2147483647l - 1l))))))))
  {
    switch ((u8)(safe_shl_ui(safe_add_ui(g2, g2), safe_mod_uc(a1[(u8)((u32)((u16)((u16)((u16)((u16)g0)) >> 7))) & 7], (u8)255u))) & 7)
    {
    case 0:
      break;
    case 2:
      l0 = a0[(u8)((i16)((i16)((u8)s1.m0) >= (i16)((i16)32767))) & 7];
      break;
    case 4:
      l0 &= (u8)((u8)((i16)((i16)(safe_shr_sc((i8)127, a0[0])) | (i16)((i16)((u16)128u)))));
      break;
    case 5:
      l0 = (u8)(f0((i32)(g2 ? s1.m0 : s0.m0)));
      l0 >>= 6;
    case 7:
      if (g1)
      {
        l0 = safe_mul_uc(safe_mod_uc((u8)((i8)127), safe_add_uc((u8)ps->m0, (u8)s1.m0)), (u8)((i16)(~(i16)((i8)0))));
      }
      else
      {
        f0((i32)(!((u32)4294967295ul)));
      }
      l0 = (u8)((i16)(-(i16)((u8)(f0((i32)((u16)33458u ? (i32)(-2147483647l - 1l) : (i32)2147483647l))))));
      break;
    }
    l0 = (u8)(f0((i32)((u32)(-(u32)(g1)))));
    l0++;
  }
  if (safe_shr_uc((u8)s1.arr[3], (u8)((i32)(~(i32)((i32)2097152l)))))
  {
    l0 &= (u8)((u8)((i32)(f0((i32)(f0(safe_div_sl((i32)(*q0), (i32)33554432l))))) && (i8)1));
    l0 = g4;
  }
  else
  {
    l0 &= (u8)((u8)(*q0));
    l0 <<= 0;
  }
  return (u32)s0.m1;
}

i16 f5(u8 p0, i16 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_add_ul(s0.arr[2], (u32)p1);
  p0 ^= (u8)((u8)((u32)((u32)((u32)4294967295ul ? s1.arr[3] : ps->arr[(u8)((i32)((u32)((u32)((u32)1370804793ul) + (u32)((i8)a0[3])))) & 3])) != (u32)(p2)));
  l0 = (u32)(f0((i32)((u8)96u)));
  p1 = safe_shl_si((i16)(f0((i32)((u32)((i16)(-2)) == (u32)(ps->m1)))), (u8)((u16)((u16)((u16)(safe_add_ui((u16)65535u, (u16)0u))) << 13)));
  return (i16)((u32)((u32)((i8)(f4()) ? (u32)((u32)((u32)(ps->arr[(u8)((u16)((i32)(~(i32)((i32)(*q0))))) & 3]) - (u32)((u16)16384u))) : (u32)((u32)((u32)((u32)(s1.arr[(u8)((u8)((i16)(~(i16)((u8)p1)))) & 3])) << 27)))) >= (u32)((i8)((i32)((i32)((u32)g2)) < (i32)((i8)(ps->m1 || (u8)189u)))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)(f4());
  i32 l1 = (i32)2147483647l;
  f0(safe_div_sl((i32)(*q0), (i32)994992515l));
  f1();
  f2((u32)((i16)((i16)(i0) + (i16)(a1[(u8)(safe_shl_sc((i8)71, (u8)255u)) & 7]))), (i32)(-1223091625l), (i32)((i32)((i32)l1) > (i32)((u8)a1[5])));
  f3((i16)((u16)a0[(u8)(safe_sub_sc((i8)g0, (i8)g2)) & 7]), (i16)((u16)s1.m0 || (i32)i1), (i8)(*q1));
  f4();
  f5(g0, (i16)((i16)((u8)255u) != (i16)(i1)), (i16)64);
  for (i0 = 0; i0 < 2; i0++)
  {
    f3(safe_shl_si((*q2), (u8)s1.m1), (*q1), (i8)((u16)ps->m1 ? (i8)ps->arr[(u8)(safe_div_sl((i32)131072l, (i32)954441113l)) & 3] : (i8)s0.m1));
    a0[3] = (u8)((u32)((u32)((u32)((u32)((u16)((u16)((u16)(safe_add_ui(g2, g2))) << 3)))) >> 24));
    (*q1) = (i16)((u32)((u32)((u32)((u32)((i32)((i32)(safe_add_ui(g2, (u16)a0[(u8)((u8)(ps->m0 && (i32)a1[4])) & 7])) ^ (i32)(safe_mul_sl(l1, (i32)g1)))))) >> 28));
  }
  (*q2) |= (i16)((i16)((i16)((u32)((u32)((u32)ps->m0) | (u32)((i8)g4)))));
  if (g0)
  {
    ps->m1 = ps->m1;
    ps->m1 = (u32)((i32)((u32)(-(u32)(safe_sub_ul(g1, (u32)(*q2))))) || (i16)(safe_shr_si(g3, g0) || (u8)(f0((i32)((i16)(-(i16)((i8)i1)))))));
  }
  else
  {
    l1 = ps->m0;
    if ((i32)((u32)(~(u32)((u32)131072ul))))
    {
      f5((u8)((u32)(g1) > (u32)(l1)), (i16)((i8)(-2) && (u16)0u), (*q2));
    }
    else
    {
      s0.arr[(u8)((u8)((u16)((u16)((u16)(g2)) >> 9))) & 3] |= (u32)(safe_sub_ul((u32)((u32)((u32)((u32)2ul) * (u32)(g3))), (u32)4294967295ul));
      s0 = *ps;
    }
  }
  a0[0] /= (u8)((u8)((u8)((i16)(safe_add_uc(g4, a0[(u8)((i32)(f0(safe_shr_sl(s0.m0, a1[3])))) & 7])) == (i16)((i16)(!((i32)964991578l))))) % 63 + 1);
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

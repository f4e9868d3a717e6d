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
  i8 m0;
  i32 m1;
  i16 m2;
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

i8 g0 = (i8)1;
u32 g1 = (u32)0ul;
i8 g2 = (i8)0;
u8 g3 = (u8)34u;
u16 g4 = (u16)57980u;
u32 g5 = (u32)4294967295ul;
i8 a0[8] = {(i8)127, (i8)74, (i8)32, (i8)120, (i8)8, (i8)127, (i8)(-128), (i8)(-8)};
i8 a1[8] = {(i8)(-128), (i8)(-2), (i8)(-128), (i8)127, (i8)(-2), (i8)127, (i8)110, (i8)56};
struct S s0 = {(i8)127, (i32)4194304l, (i16)32, {(i8)2, (i8)16, (i8)2, (i8)79}};
struct S s1 = {(i8)2, (i32)(-1788976991l), (i16)2, {(i8)(-1), (i8)68, (i8)(-128), (i8)2}};
struct S *ps = &s1;
i32 *q0 = &s1.m1;
u32 *q1 = &g1;
i8 *q2 = &s0.arr[2];
u32 checksum;

u32 f0(i16 p0, i32 p1);
void f1(u32 p0, i16 p1, u16 p2);
void f2(i16 p0, u16 p1);
void f3(u32 p0, i8 p1, i8 p2);
void f4(i16 p0, u16 p1);
void run(void);

u32 f0(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((i16)(-5055));
  p1 = (i32)((u32)((u32)((u32)(safe_mod_ul(g5, g5)) - (u32)((u8)((u32)s1.arr[(u8)((i8)(!((i16)g2))) & 3] ? i1 : l0)))) ? safe_sub_sl((i32)ps->m1, (i32)((i32)2097152l ? (i32)s1.m1 : (i32)4l)) : (i32)((u16)64u));
  if ((i32)((u16)(-(u16)((u16)((i8)(*q1))))))
  {
    if (safe_div_uc((u8)((u16)(-(u16)(g4))), safe_mod_uc(i1, i0)))
    {
      l0++;
      p1 /= (i32)((u8)(i0) % 63 + 1);
      l0++;
    }
  }
  p0 ^= (i16)((i16)((i8)((i16)(i1) > (i16)((i16)2)) ? (i16)((u32)(g1) < (u32)(g5)) : (i16)(g5)));
  p0 ^= (i16)((i16)((i32)((i32)((i32)((i8)2) ^ (i32)(s0.m1))) ? safe_shr_si((i16)16, (u8)161u) : (i16)((u32)(g1) != (u32)(s0.arr[1]))));
  p0 = (i16)((i16)((i16)((u8)((i16)((i8)s0.arr[3]) ? safe_sub_uc((u8)236u, (u8)s0.arr[(u8)(safe_mod_ul((*q1), g5)) & 3]) : safe_shl_uc(i0, (u8)0u))) + (i16)((u8)((i16)(~(i16)((i16)((i16)(-(i16)((i8)8)))))))));
  return (u32)((i32)(safe_sub_sl((i32)((u16)(-(u16)((u16)l0))), (i32)((i32)(~(i32)((i32)ps->m2))))) == (i32)(g4));
}

void f1(u32 p0, i16 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u16)(i1) >= (u16)(p2));
  s0.arr[1]++;
  l0--;
  p2--;
  for (i0 = 0; i0 < 4; i0++)
  {
    *ps = s1;
  }
}

void f2(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_div_ul((u32)g5, (u32)16ul);
  u16 la[4] = {(u16)3u, (u16)65535u, (u16)4u, (u16)65535u};
  l0 %= (u32)((u8)((u8)((i16)((i8)((i8)127 && (i32)(-2147483647l - 1l))) <= (i16)(safe_div_sc(a0[(u8)((i8)ps->m0) & 7], s1.m0)))) % 63 + 1);
  a0[(u8)((i8)(l0 || ps->arr[3])) & 7] = safe_neg_sc(safe_div_sc((i8)((i16)((i16)(g2) & (i16)(a1[3]))), safe_shr_sc((*q2), g3)));
  for (i0 = 0; i0 < 4; i0++)
  {
    g5 %= (u32)((u8)((u8)((i16)(-(i16)(g3)))) % 63 + 1);
    s0.m2 &= (i16)((i16)((i32)((i32)((i16)((u16)((u16)(g4) * (u16)((i8)29)))) | (i32)(safe_neg_sl((*q0))))));
  }
  s1.m0 = safe_add_sc((i8)(i1 ? (i8)((u8)255u) : (i8)(s0.m1 ? (*q2) : a0[2])), (i8)((i8)(ps->m1 && i1) ? (i8)((i16)((i16)((u8)11u) & (i16)(ps->m2))) : (i8)((i32)(~(i32)(ps->m1)))));
  ps->m0 = (i8)(safe_mod_sc((i8)((u16)((u16)(p1) * (u16)(s0.m2))), (i8)((i16)(-(i16)((u8)i1)))));
  g0 = (i8)((u32)(-(u32)((u32)((u32)((u32)((u32)3569224099ul) ^ (u32)((u16)(g0)))))));
}

void f3(u32 p0, i8 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_shl_sl(s1.m1, i1);
  u16 l1 = (u16)((u32)(s1.m2) >= (u32)(p0));
  i32 l2 = safe_sub_sl((i32)(-2147483647l - 1l), (*q0));
  for (i0 = 0; i0 < 4; i0++)
  {
    g0 = safe_add_sc((i8)((u16)((u16)((u16)((u16)((u32)(s0.m2) == (u32)((u32)0ul)))) >> 8)), (i8)((i16)((i16)((u8)((u8)(f0(safe_add_si(ps->m2, (i16)s1.arr[1]), s1.m1)))) >> 11)));
  }
  p2 &= (i8)((i8)((u16)((u16)((u16)(safe_shr_ui(l1, i1))) << 6)));
  l2 = ps->m1;
  ps->m2 = (i16)((i8)((u32)((u32)((i8)((u32)((u32)(g1) & (u32)((u8)0u)))) - (u32)((u32)((i8)g3 ? g1 : g5)))));
  g1 -= (u32)((u32)((u16)((u16)((u16)((u16)(f0((i16)((u32)4294967295ul), ps->m1)))) << 10)));
  if (safe_neg_ul((u32)((u8)0u ? p0 : (u32)33554432ul)))
  {
    switch ((u8)((i32)((u32)((u8)((u16)((u16)((u16)((u16)ps->m0)) >> 12))) != (u32)(g1))) & 7)
    {
    case 2:
      l2 = (i32)(f0((i16)32767, (i32)(s0.m2 || (i32)g2)));
      g5 = (u32)((i16)((u32)((u32)((u16)(g5 || p0)) - (u32)((u32)(s0.m1)))) && (u16)(g3 ? (u16)((u16)((u16)((u16)(l1)) >> 12)) : (u16)((u16)((u16)52217u) < (u16)(s0.m2))));
      break;
    case 3:
      break;
    case 4:
      switch ((u8)((*q0)) & 7)
      {
      case 0:
        (*q0) %= (i32)((u8)(safe_mul_uc((u8)(a0[(u8)((i8)((u16)((u16)((u16)(l1)) >> 12))) & 7]), safe_div_uc((u8)l1, (u8)0u))) % 63 + 1);
        break;
      case 1:
        s0.arr[3] += (i8)(safe_div_sc(safe_mod_sc(ps->m0, (i8)127), safe_shr_sc((i8)(-1), (u8)4u)));
        (*q1) = safe_shl_ul((u32)((i32)(s1.m1) != (i32)(s0.m2)), (u8)((u32)((u32)((u32)2ul) * (u32)((i32)1024l))));
        break;
      case 2:
        s0.m0 %= (i8)((u8)(i0) % 63 + 1);
        break;
      case 6:
        break;
      default:
        a1[(u8)(safe_add_si(s1.m2, ps->m2)) & 7]--;
        break;
      }
    case 7:
      break;
    }
    a1[(u8)((i16)((i16)(~(i16)(s1.m2)))) & 7] = (i8)((i16)(-32767 - 1));
    s0.arr[(u8)(g1) & 3] = safe_mul_sc((i8)((i32)((i32)((i32)(f0(safe_shr_si((i16)a0[(u8)(safe_mul_ui((u16)128u, g4)) & 7], i1), safe_add_sl((*q0), l0)))) ^ (i32)(ps->m2))), (i8)(safe_sub_sl(s0.m1, (i32)1l)));
  }
}

void f4(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)(p0);
  u16 l1 = (u16)((u16)((u16)(ps->m2) | (u16)((u16)s1.m1)));
  f2((i16)(!(ps->m2)), (u16)((i32)((u16)22230u) == (i32)((i32)ps->m1)));
  switch ((u8)(safe_div_sl((i32)((u32)((u32)((u32)((u32)0ul)) >> 9)), safe_mul_sl(s0.m1, s0.m1))) & 7)
  {
  case 0:
    (*q2)++;
    f3((u32)((u32)((u32)(s0.m1) * (u32)((*q1)))), (i8)((u32)((u32)((u32)(g5)) << 22)), (i8)((u32)((u32)((u32)(g1)) << 1)));
    break;
  case 2:
    s1.arr[(u8)(safe_add_sc((i8)127, (i8)a0[2])) & 3] ^= (i8)((i8)((i32)((i32)(safe_mul_si(s1.m2, (i16)(-32767 - 1))) | (i32)((i32)((u16)((u16)(a1[(u8)((i16)(f0((i16)((i32)((i32)((i16)18763) ^ (i32)((i32)i1))), (i32)(g4 ? ps->m1 : ps->m1)))) & 7]) ^ (u16)(l1)))))));
    g5 <<= 11;
    break;
  case 5:
    break;
  }
  if ((u8)((i8)((u16)0u && s1.m2) ? (u8)79u : (u8)((u16)((u16)((u8)s1.m1) | (u16)(g4)))))
  {
    l0 = l1;
  }
  else
  {
    ps->arr[2] /= (i8)((u8)(safe_div_uc((u8)((u32)((u32)g1) == (u32)(i1)), i1)) % 63 + 1);
  }
  s1.m1 = (i32)((u32)((u32)((i8)0)) || (u32)((u32)((u32)1ul) < (u32)((i16)((u32)(l1) != (u32)((u32)67108864ul)))));
  if ((i16)((i32)(~(i32)((i32)((i16)(-(i16)((i8)(-128))))))))
  {
    q1 = &g1;
  }
  else
  {
    if ((i8)((u16)(safe_div_ui(l1, (u16)g5)) < (u16)((u16)((i16)((i16)((i8)(-16)) | (i16)(i0))))))
    {
      a1[(u8)((u16)((u16)((u16)((u16)((u16)0u)) >> 4))) & 7] -= (i8)((i8)((u32)((i8)(!(a0[6]))) < (u32)(safe_div_ul(g5, (u32)3ul))));
    }
  }
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_shr_sl((*q0), i1);
  i32 l1 = (i32)0l;
  i16 la[4] = {(i16)4096, (i16)2, (i16)(-1), (i16)4097};
  f0(safe_sub_si(s0.m2, ps->m2), safe_neg_sl((i32)(-1936013973l)));
  f1(g1, (i16)((i8)(-128)), (u16)(g4 || (u8)4u));
  f2(safe_shl_si((i16)28685, i0), safe_shr_ui((u16)0u, (u8)0u));
  f3((u32)((i32)(~(i32)(l1))), (i8)((i16)(~(i16)(g3))), (i8)(f0((i16)((i8)8), (i32)((u16)16384u))));
  f4((i16)((i16)((i16)((*q2)) ^ (i16)(s0.m2))), (u16)((i16)((i16)(ps->m2) ^ (i16)(s1.m2))));
  switch ((u8)(safe_shl_sl(safe_sub_sl((i32)(-2147483647l - 1l), s0.m1), safe_mul_uc((u8)s1.m2, (u8)147u))) & 7)
  {
  }
  l0 = (i32)(!((i16)(-4041)));
  g3 |= (u8)((u8)0u);
  s1.arr[(u8)((i16)((u32)((u32)(g5) ^ (u32)((i16)l0)))) & 3] = (i8)((u32)((i16)((u8)((u32)(~(u32)((u32)0ul)))) < (i16)((u8)(f0((i16)1, (i32)((u16)((u16)(a0[0]) + (u16)(g4))))))));
  g3 = safe_shr_uc(safe_mod_uc((u8)((i32)(g4) >= (i32)(ps->m1)), safe_sub_uc((u8)0u, g3)), safe_div_uc((u8)g4, (u8)((u32)((u32)(s0.m2) & (u32)(g1)))));
  ps = &s0;
  if (safe_shl_uc((u8)((u16)(~(u16)((u16)1024u))), (u8)((u32)((u8)1u) > (u32)((u32)536870912ul))))
  {
    s1.m2 ^= (i16)(la[(u8)(safe_sub_si((i16)32767, (i16)g5)) & 3]);
    l1 &= (i32)(s1.m1);
  }
  else
  {
    (*q0) |= (i32)((i32)((u32)((u32)g2) <= (u32)(safe_shl_sc((i8)ps->arr[2], (u8)4u))));
    f2(ps->m2, (u16)((i16)((i16)((u8)(i1)) << 3)));
  }
  f1((u32)((i16)((i16)((u8)(g3)) << 3)), safe_add_si((i16)14853, (i16)31298), safe_mul_ui((u16)18281u, (u16)4u));
  g5 >>= 28;
  checksum = 0;
  checksum = checksum * (u32)31 + (u32)g0;
  checksum = checksum * (u32)31 + (u32)g1;
  checksum = checksum * (u32)31 + (u32)g2;
  checksum = checksum * (u32)31 + (u32)g3;
  checksum = checksum * (u32)31 + (u32)g4;
  checksum = checksum * (u32)31 + (u32)g5;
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

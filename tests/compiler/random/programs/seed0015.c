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
  u32 m2;
  i32 m3;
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

u16 g0 = (u16)16384u;
i32 g1 = (i32)(-1690871916l);
i32 g2 = (i32)4l;
i16 g3 = (i16)32767;
u32 g4 = (u32)16384ul;
i8 g5 = (i8)60;
u16 g6 = (u16)1655u;
i8 g7 = (i8)1;
u8 g8 = (u8)255u;
u8 g9 = (u8)255u;
i32 a0[8] = {(i32)1048576l, (i32)2147483647l, (i32)(-2147483647l - 1l), (i32)2147483647l, (i32)(-1009036549l), (i32)0l, (i32)(-2147483647l - 1l), (i32)(-1941071809l)};
i8 a1[8] = {(i8)127, (i8)112, (i8)61, (i8)(-99), (i8)1, (i8)(-128), (i8)48, (i8)2};
struct S s0 = {(i32)(-586639372l), (u32)3951611984ul, (u32)4294967295ul, (i32)1386366687l, {(i16)(-20082), (i16)(-1), (i16)128, (i16)1}};
struct S s1 = {(i32)(-78322005l), (u32)4253314253ul, (u32)2287929039ul, (i32)8388608l, {(i16)32767, (i16)(-32767 - 1), (i16)(-16607), (i16)32767}};
struct S *ps = &s1;
u32 *q0 = &s0.m1;
u8 *q1 = &g9;
i32 *q2 = &g2;
u32 checksum;

i16 f0(u32 p0, u32 p1);
void f1(void);
u32 f2(u16 p0, u16 p1);
void f3(u32 p0, i8 p1, u32 p2);
void run(void);

i16 f0(u32 p0, u32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_sub_ul(s0.m1, (u32)i0);
  i8 l1 = (i8)ps->arr[(u8)((u16)3u) & 3];
  switch ((u8)((u32)((i16)((i8)(-47)) < (i16)((i8)((u32)(-(u32)((u32)3ul)))))) & 7)
  {
  case 0:
    break;
  case 1:
    switch ((u8)(i1) & 7)
    {
    case 3:
      break;
    case 4:
      l1 = (i8)102;
      l1 = (i8)(-72);
      break;
    default:
      l0 = safe_neg_ul((u32)((u16)((u16)(safe_mul_ui((u16)i0, g0)) ^ (u16)(safe_sub_ui((u16)52019u, (u16)0u)))));
      break;
    }
    l0 = s1.m2;
    break;
  case 3:
    p1 = (u32)((u16)((u16)((u16)((u16)((i16)((i16)((u8)((u8)((u16)((u16)ps->m3) == (u16)(g0)))) << 3)))) >> 15));
    p1 &= (u32)((u32)((i32)(~(i32)(ps->m0))));
  case 4:
    break;
  case 6:
    break;
  default:
    l1--;
    break;
  }
  p1 >>= 2;
  l1 /= (i8)((u8)(safe_div_uc((u8)216u, (u8)((u16)(~(u16)((u16)19737u))))) % 63 + 1);
  p1 &= (u32)((u32)512ul);
  return (i16)((u32)((u32)((u32)((u32)((i16)((u16)((u16)s0.m0) > (u16)((u8)a0[(u8)((u8)(l1)) & 7]))))) >> 20));
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = safe_div_sl(g1, (*q2));
  a0[(u8)((i16)((i32)(-1943512695l) ? (i16)ps->arr[3] : (i16)5780)) & 7] = (i32)((i16)((i16)((i16)(safe_shl_sc(a1[(u8)((i32)g4) & 7], (u8)4u)) + (i16)((u8)((i16)((i16)((i8)124) | (i16)((*q1))))))));
  (*q0)--;
  ps->m1 |= (u32)((u32)((u32)((u32)((u32)((i16)(-32767 - 1) ? ps->m1 : (u32)s1.m2)) & (u32)((i32)((*q2) || s1.arr[(u8)((i32)((i16)(~(i16)((i8)(-85))))) & 3])))));
  switch ((u8)((i32)((u32)((u32)(safe_add_ul(ps->m2, ps->m2)) + (u32)((i16)(s1.m1 ? s1.arr[0] : s1.arr[(u8)(safe_shr_ul(ps->m2, (*q1))) & 3]))))) & 7)
  {
  case 0:
    a1[(u8)((u8)255u) & 7] = safe_shr_sc((i8)(safe_add_sc((i8)127, (i8)32) ? safe_mod_sc((i8)g5, (i8)s1.arr[(u8)((i16)((i16)(-(i16)(g7)))) & 3]) : (i8)((u16)((u16)((u16)(g0)) >> 0))), (u8)(g5));
    g9 = i1;
    break;
  case 2:
    l0 = (i32)(f0((u32)(f0(safe_shl_ul(s0.m1, (*q1)), (u32)s1.m2)), ps->m1));
    i0 = 1;
    while (i0 != 0)
    {
      q2 = &g1;
      g1 = safe_sub_sl((i32)((i32)(safe_add_sl((i32)2147483647l, s1.m0)) >= (i32)((i8)((u32)((u32)(g3) + (u32)(ps->m1))))), (i32)((u32)((u32)(g3 ? (u32)i0 : ps->m2)) > (u32)(g0)));
      switch ((u8)(safe_shl_sl((i32)(s1.m1), (u8)((u32)((u32)((i16)g5) - (u32)((u32)ps->m3))))) & 7)
      {
      case 2:
        break;
      case 7:
        q0 = &s1.m2;
      default:
        s0.m0 /= (i32)((u8)(safe_shl_uc((*q1), (u8)((u16)(-(u16)(g6))))) % 63 + 1);
        break;
      }
      i0--;
    }
    break;
  case 7:
  default:
    ps->m2++;
    break;
  }
  switch ((u8)((i16)((u16)((u16)((u16)((u16)s0.m3)) << 0))) & 7)
  {
  case 0:
    ps->m2 &= (u32)(s1.m2);
    for (i0 = 0; i0 < 3; i0++)
    {
      switch ((u8)((i16)((i16)(~(i16)(safe_shl_si(ps->arr[(u8)(safe_sub_uc(g9, (u8)0u)) & 3], (u8)0u))))) & 7)
      {
      case 5:
        break;
      case 6:
        break;
      }
      switch ((u8)(safe_shr_ul(safe_shl_ul((u32)4ul, (u8)1u), (u8)((u32)((u32)((u32)g1) & (u32)(g5))))) & 7)
      {
      case 6:
        ps = &s0;
        ps->m2 = safe_neg_ul((u32)4294967295ul);
        break;
      }
      for (i1 = 0; i1 < 3; i1++)
      {
        g7 *= (i8)((i8)(-2));
        l0 = (i32)(f0(safe_mod_ul((u32)g4, (u32)4294967295ul), (u32)((u16)(g0) >= (u16)(g5))));
        (*q0)++;
      }
    }
    break;
  case 2:
    break;
  case 3:
    s0.arr[0] ^= (i16)(s1.arr[(u8)((u32)((u32)((u32)((u32)(*q1)) + (u32)(s1.m3)))) & 3]);
    break;
  case 5:
    ps->arr[(u8)((i8)((i8)(-128))) & 3] ^= (i16)((i16)((i16)((i16)(f0(safe_shl_ul(s0.m2, (u8)ps->m1), safe_mod_ul((u32)s1.m2, (u32)g8)))) <= (i16)((i8)((u32)g0))));
    break;
  default:
    (*q1) -= (u8)((u8)a0[(u8)(safe_shl_ui((u16)ps->arr[2], (u8)0u)) & 7]);
    break;
  }
}

u32 f2(u16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((u16)((u16)((u16)(p0)) >> 3));
  u16 l1 = (u16)((u32)((u32)(ps->m2) | (u32)((u16)65535u)));
  u32 l2 = safe_shr_ul(ps->m1, i1);
  i16 la[4] = {(i16)8192, (i16)10779, (i16)32767, (i16)2};
  l2 = (u32)(f0((*q0), (u32)((u32)((u32)(ps->m1) * (u32)(s1.m0)))));
  for (i0 = 0; i0 < 2; i0++)
  {
    l2 = (u32)((u32)((u32)((u32)((u16)((u16)(safe_shl_ui((u16)g5, (u8)1u)) * (u16)((u16)l2)))) ^ (u32)((u32)(safe_shl_ui(g6, (u8)g1) || s0.arr[(u8)((u16)((u32)(~(u32)((u32)s0.m0)))) & 3]))));
  }
  l0 -= (i8)((i8)((i16)((i16)((u8)((u16)((u16)s0.m3) < (u16)(a1[(u8)((i32)(f0((*q0), (u32)((i32)((i32)((i32)s0.m1) ^ (i32)((i32)(-2147483647l - 1l))))))) & 7]))) + (i16)((i8)((i16)(-(i16)((i8)(-128))))))));
  p0 = (u16)((i32)((i8)(f0((u32)(!(i0)), (u32)((i16)((i16)((i8)s1.m1) ^ (i16)(l0)))))) < (i32)((i32)((u16)((i16)((i16)(g5) | (i16)(i0))))));
  return safe_sub_ul((u32)((i16)((i16)(safe_shl_sc((i8)(-1), g8)) | (i16)((u8)((i32)(p1) > (i32)((i32)(-2147483647l - 1l)))))), (u32)(f0((u32)4294967295ul, (u32)(a1[(u8)(safe_neg_uc(g9)) & 7]))));
}

void f3(u32 p0, i8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_shl_ul((u32)0ul, i1);
  i16 l1 = (i16)((u16)((u16)((u16)(g6)) >> 0));
  u32 l2 = safe_sub_ul(ps->m1, (*q0));
  s0.m0 %= (i32)((u8)((u8)(safe_shl_uc(i1, g9) && (u8)((u16)g6 ? (u8)g2 : i0))) % 63 + 1);
  for (i0 = 0; i0 < 3; i0++)
  {
    q1 = &g9;
    g3 ^= (i16)(safe_div_si((i16)s0.m2, (i16)((i8)(-128))));
    ps->m2++;
  }
  f1();
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = ps->m2;
  i32 l1 = (i32)((i32)g8 ? ps->m0 : s1.m0);
  f0((u32)((u32)((u32)((u8)(*q1)) ^ (u32)(s0.m2))), (u32)(g6));
  f1();
  f2((u16)((u16)((u16)2u) == (u16)(ps->arr[2])), (u16)((i16)((i16)((u8)((u8)s1.m1)) >> 4)));
  f3(safe_sub_ul(ps->m1, ps->m2), (i8)((u32)((u32)g5) == (u32)(ps->m3)), (u32)(i0));
  s0 = *ps;
  for (i0 = 0; i0 < 1; i0++)
  {
    s0.m0 = (*q2);
    a1[(u8)((i8)((i16)a1[4] ? g5 : a1[5])) & 7] -= (i8)((i8)s0.arr[(u8)((i16)((u16)((u16)((u8)17u) * (u16)(g6)))) & 3]);
  }
  q0 = &s0.m2;
  switch ((u8)(safe_shr_sc(safe_sub_sc(g7, (i8)l0), (u8)((i32)((i32)((i32)1823635443l) & (i32)((i8)(-88)))))) & 7)
  {
  case 0:
    break;
  }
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
  checksum = checksum * (u32)31 + (u32)g9;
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

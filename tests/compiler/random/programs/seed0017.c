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

i8 g0 = (i8)0;
i8 g1 = (i8)(-2);
i16 g2 = (i16)12694;
u16 g3 = (u16)1u;
u16 g4 = (u16)0u;
u32 g5 = (u32)512ul;
u8 g6 = (u8)69u;
u32 g7 = (u32)4294967295ul;
u32 g8 = (u32)4294967295ul;
i16 a0[8] = {(i16)32767, (i16)1, (i16)16384, (i16)2600, (i16)(-32374), (i16)256, (i16)1024, (i16)2};
u8 a1[8] = {(u8)0u, (u8)0u, (u8)255u, (u8)255u, (u8)32u, (u8)156u, (u8)250u, (u8)179u};
struct S s0 = {(u8)0u, (i16)1, {(u16)15843u, (u16)1u, (u16)0u, (u16)0u}};
struct S s1 = {(u8)236u, (i16)(-32767 - 1), {(u16)61573u, (u16)0u, (u16)65535u, (u16)0u}};
struct S *ps = &s1;
u16 *q0 = &s1.arr[1];
i16 *q1 = &g2;
u16 *q2 = &s1.arr[1];
u32 checksum;

u32 f0(void);
u16 f1(i32 p0);
void f2(void);
void run(void);

u32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i32)((u16)128u) == (i32)((i32)i0));
  u16 l1 = g4;
  for (i0 = 0; i0 < 4; i0++)
  {
    ps->m1 = safe_shl_si(safe_add_si((i16)((i32)((i32)l1) >= (i32)((u16)3u)), safe_mul_si(s0.m1, ps->m1)), (u8)((u16)(s1.m0)));
    a1[(u8)((i16)((u16)((u16)(ps->arr[3]) - (u16)(g2)))) & 7]--;
    (*q2) = safe_sub_ui(safe_shr_ui((u16)((u8)s0.arr[(u8)(safe_div_uc((u8)16u, ps->m0)) & 3] && (i32)512398569l), (u8)((u16)(~(u16)(s1.arr[(u8)((u16)((u32)((u32)((u32)((u32)ps->m1)) >> 31))) & 3])))), (u16)((u32)((u32)((u32)((u32)((i16)((i16)((u8)(s1.m0)) << 6)))) << 7)));
  }
  s1.m1 = ps->m1;
  s1.m1 &= (i16)((i16)((u32)((u32)((u32)0ul) != (u32)((i32)s0.m1)) ? safe_mul_si((i16)(-2), (i16)0) : (i16)((i32)(~(i32)((i32)(-1l))))));
  g7 = safe_shr_ul((u32)(g0), (u8)(!((u8)((i32)((i32)g6) < (i32)((i32)(*q0))))));
  return (u32)((i32)(ps->arr[(u8)(safe_shr_sl((i32)s1.m1, s1.m0)) & 3] ? (i32)(g6 || (u16)0u) : (i32)((i32)2147483647l && s1.arr[0])) && (i16)(!((i8)(g5))));
}

u16 f1(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = g1;
  i32 l1 = safe_mod_sl(p0, (i32)i0);
  i8 l2 = safe_add_sc((i8)32, (i8)l1);
  u16 la[4] = {(u16)11351u, (u16)65535u, (u16)2048u, (u16)39097u};
  ps = &s0;
  s1.arr[0]++;
  g6++;
  l0 ^= (i8)((i8)(-68));
  return (u16)((u16)((u16)((u16)(safe_mod_ui(s1.arr[1], (u16)i1) ? (u16)((i32)((i32)(s0.m1) | (i32)(l1))) : g3)) | (u16)((u16)((u32)((u32)((u8)234u || (u16)65535u)) >= (u32)(safe_add_ul((u32)1048576ul, (u32)134217728ul))))));
}

void f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((i32)256l ? (u32)1305708828ul : (u32)2ul);
  g8 = safe_neg_ul(safe_add_ul(g7, (u32)(g0)));
  l0 = (u32)((u32)((u32)((u32)((u32)(l0 ? g5 : safe_add_ul((u32)0ul, g5)))) >> 20));
  g8 = (u32)((u32)268435456ul);
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i32)((i32)(s1.m0) | (i32)((i32)g7)));
  i8 l1 = safe_add_sc(l0, (i8)s1.arr[2]);
  u16 l2 = safe_add_ui((u16)l1, (u16)g6);
  i32 la[4] = {(i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)(-2l), (i32)1073741824l};
  f0();
  f1((i32)((i16)(-(i16)((i8)(*q1)))));
  f2();
  s0.arr[(u8)((i32)((i32)(-1771230303l))) & 3] = (u16)32u;
  (*q2)--;
  switch ((u8)((i8)((i32)((i32)((i32)g5) | (i32)(safe_shr_sc(l1, (u8)g8))))) & 7)
  {
  case 0:
    break;
  case 1:
    g5 = (u32)((u8)((i16)(safe_shl_sc((i8)la[0], (u8)255u)) <= (i16)((i16)(g0 ? ps->m1 : s0.m1))) || la[(u8)(ps->m1) & 3]);
    s0 = *ps;
  case 3:
    ps->m0 = (u8)2u;
    s0.m0 <<= 3;
    break;
  case 4:
    s0 = *ps;
    ps = &s0;
    break;
  case 6:
    switch ((u8)((i32)((u32)((u32)((u32)((u32)((u16)(g3) > (u16)((*q0))))) >> 16))) & 7)
    {
    case 0:
      for (i0 = 0; i0 < 4; i0++)
      {
        g0 *= (i8)((i8)4);
        f2();
      }
      a0[(u8)(safe_mul_si((i16)(-32767 - 1), s1.m1)) & 7] = (i16)((u16)((u16)((i16)((i16)(safe_mul_sc(l1, (i8)(-1))) ^ (i16)(safe_add_sc((i8)4, (i8)(-128)))))) >= (u16)((u16)((i16)((i16)((u8)((u8)(l1 && (i16)s0.arr[3]))) << 6))));
      break;
    case 1:
      s0 = *ps;
      a1[6] = (u8)((u32)((u8)((i16)((i16)((u8)((u32)1158700323ul ? s1.m0 : s1.m0)) | (i16)((u8)((u16)((u16)((i8)49) & (u16)((u16)4u))))))) == (u32)(safe_shr_ul(safe_shr_ul((u32)657163858ul, (u8)4u), (u8)((u32)((u32)((u32)((u32)(*q1))) << 2)))));
      break;
    case 4:
      break;
    case 7:
    default:
      (*q0) += (u16)(ps->arr[(u8)(safe_shl_ui((*q0), s1.m0)) & 3]);
      if ((i32)1l)
      {
        g0 = safe_shr_sc(safe_add_sc((i8)(g3), (i8)((i32)2147483647l)), safe_sub_uc((u8)((u16)((u16)((u16)((*q0))) >> 11)), (u8)((u16)((u16)((u16)(l2)) << 4))));
        g5 = (u32)((u32)((u32)((u32)((u32)((u32)(safe_shl_si(s1.m1, a1[6])) * (u32)((u32)s0.arr[(u8)(g5) & 3])))) ^ (u32)((i16)32767)));
      }
      else
      {
        s0 = *ps;
        s0.m0 = s0.m0;
      }
      break;
    }
    g1 = (i8)(-47);
    break;
  case 7:
    g2 = (i16)((u16)((u16)((i16)((i16)((i16)g5) ^ (i16)((i8)(!(a1[6])))))) < (u16)((i16)((i16)((i16)((u8)((i8)(-128) ? (u8)l2 : g6)) - (i16)(safe_shr_sc(g0, (u8)0u))))));
    s0.m1 = safe_mod_si((i16)((u16)(safe_shl_sc((i8)(-17), (u8)235u)) != (u16)((u16)((u32)((u32)(g8) & (u32)((i8)32))))), (i16)(a0[3] ? (i16)((i32)(~(i32)(la[(u8)(g6) & 3]))) : (i16)a0[(u8)((u32)((u16)(-(u16)(s1.arr[2])))) & 7]));
    break;
  }
  if ((i8)127)
  {
    f2();
  }
  else
  {
    la[2] ^= (i32)(la[(u8)((i16)((i32)(~(i32)(la[1])))) & 3]);
    (*q2) = safe_div_ui((u16)((i16)(~(i16)((i16)(la[1])))), (u16)s0.arr[2]);
    f2();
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

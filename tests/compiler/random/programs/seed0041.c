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
  u8 m1;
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

i16 g0 = (i16)(-32767 - 1);
i8 g1 = (i8)8;
i32 g2 = (i32)(-2147483647l - 1l);
u8 g3 = (u8)63u;
i8 g4 = (i8)(-2);
i32 g5 = (i32)4194304l;
i16 a0[8] = {(i16)(-1), (i16)18076, (i16)2, (i16)32767, (i16)19186, (i16)8192, (i16)(-2285), (i16)32767};
i8 a1[8] = {(i8)(-19), (i8)(-128), (i8)(-2), (i8)(-35), (i8)(-2), (i8)(-1), (i8)(-1), (i8)127};
struct S s0 = {(i16)2, (u8)255u, {(u32)4294967295ul, (u32)1ul, (u32)0ul, (u32)4ul}};
struct S s1 = {(i16)19829, (u8)0u, {(u32)32768ul, (u32)0ul, (u32)3ul, (u32)4294967295ul}};
struct S *ps = &s0;
i32 *q2 = &g2;
u32 checksum;

u32 f0(u32 p0);
u8 f1(u32 p0, i32 p1, u16 p2);
u32 f2(i8 p0);
i8 f3(i16 p0, u16 p1);
u8 f4(u8 p0);
i8 f5(i32 p0);
void run(void);

u32 f0(u32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)131072l;
  i8 l1 = safe_add_sc(g1, a1[(u8)(safe_div_si((i16)2048, (i16)(-1))) & 7]);
  p0 &= (u32)((u32)(safe_mul_sl(g5, g2) || safe_add_sc((i8)25, (i8)g1)));
  (*q2) = (i32)((i8)((u32)((u32)((u32)((u32)((i32)((i32)((i16)1024) ^ (i32)(l0))))) << 9)) ? safe_add_sl((i32)((i16)((i16)((i16)g1) | (i16)(a1[(u8)((i32)((u32)((u32)((u32)i1) & (u32)(a0[1])))) & 7]))), (i32)((u8)206u ? (*q2) : l0)) : (i32)((u32)((u32)((u32)((u32)((u8)4u ? s0.arr[0] : s1.arr[(u8)((i32)((u32)((u32)((i8)16) & (u32)(s0.arr[1])))) & 3]))) >> 27)));
  s0.m0 &= (i16)((i16)((u32)((u32)((u32)((i8)(-2) && s1.m0)) & (u32)((u16)s0.arr[1]))));
  g0 ^= (i16)((i16)((u32)(-(u32)((u32)((i16)(~(i16)((i8)g5)))))));
  l0 = safe_div_sl((*q2), safe_add_sl((i32)(i1 || (u16)g3), (i32)((i16)l1 && (i8)(-64))));
  g5 = (i32)((i16)((i16)((i16)(-32767 - 1)) & (i16)((i16)((u16)((u16)((u16)((u16)((i8)(-128) ? (u16)p0 : (u16)g3))) << 10)))));
  return p0;
}

u8 f1(u32 p0, i32 p1, u16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)s1.arr[(u8)((i32)((i8)32 ? g2 : p1)) & 3];
  i32 l1 = (i32)(-662930724l);
  l1 = (*q2);
  l1 ^= (i32)(g2);
  l1 &= (i32)((i32)p0);
  l0 /= (i16)((u8)((u8)ps->m1) % 63 + 1);
  return (u8)((u8)(safe_neg_ul((u32)0ul)));
}

u32 f2(i8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = safe_mul_ul(s1.arr[2], ps->arr[3]);
  u8 l1 = (u8)((u32)((u32)(s1.arr[(u8)((u8)(ps->m0)) & 3]) ^ (u32)((u16)ps->m0)));
  l0 = (u32)((i32)((u16)((u16)((u16)((u16)s1.m1)) << 2)) ? s1.arr[0] : (u32)4ul);
  l0--;
  return safe_sub_ul((u32)((i32)((i32)((u8)a0[(u8)(safe_add_sl(g2, (i32)g2)) & 7])) > (i32)((u8)(l0))), (u32)((i32)((i32)((u16)0u) & (i32)((i32)(!(g1))))));
}

i8 f3(i16 p0, u16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = a0[6];
  u8 l1 = (u8)((i16)((i16)((i8)(*q2)) | (i16)((i16)g4)));
  u16 l2 = safe_shl_ui((u16)0u, i1);
  u16 la[4] = {(u16)60043u, (u16)3u, (u16)65535u, (u16)65535u};
  la[3] = (u16)((u32)((u32)((u32)((u32)(!((u16)(f1((u32)((u16)((u16)((u16)((u16)ps->arr[(u8)((i16)((u16)((u16)((u16)((u16)24370u)) << 7))) & 3])) >> 8)), (i32)((i16)(ps->m1) != (i16)((i8)127)), (u16)(!(g0)))))))) << 4));
  switch ((u8)((i32)((u32)((u32)((i16)((u16)(p1) < (u16)((i16)s1.m1))) ^ (u32)((u32)((u32)((u32)((u32)((u32)4056108235ul)) << 25)))))) & 7)
  {
  case 0:
    l2 = (u16)((i32)(p0) != (i32)(safe_shr_sl((i32)(la[(u8)((i32)((i16)(~(i16)((u8)151u)))) & 3] ? (*q2) : (i32)268435456l), (u8)(p0 ? (u8)i1 : (u8)0u))));
    break;
  default:
    l1 = safe_add_uc((u8)((u32)((u32)((u32)4294967295ul) <= (u32)((u16)65535u)) ? (u8)((i16)((i16)(g1) * (i16)(i1))) : safe_sub_uc((u8)g3, (u8)s1.m0)), (u8)((i32)((i32)((i32)((u32)((u16)g2) == (u32)((u32)p0))) ^ (i32)(safe_shr_si(a0[(u8)((i16)((u32)((u32)((u32)4294967295ul) & (u32)(g4)))) & 7], l1)))));
    p1 = (u16)(safe_sub_uc((u8)(g4 ? (u8)g5 : i0), safe_shr_uc(g3, s1.m1)) ? safe_sub_ui((u16)((i32)(-6614062l) && (i8)(-128)), (u16)(s0.arr[1])) : (u16)((u32)(safe_shl_ul((u32)1073741824ul, s1.m1)) < (u32)((i8)((u16)((u16)(l2) & (u16)((u8)219u))))));
    break;
  }
  l0 ^= (i16)((i16)((u16)((u16)((u16)((u16)((i16)((i16)(g0) & (i16)((i8)91))))) << 8)));
  p0 = (i16)((i32)((u16)((u16)((u8)0u) & (u16)((u16)(g4 ? p1 : (u16)g4)))) ? safe_mod_si(safe_sub_si((i16)(-20956), (i16)5368), safe_sub_si((i16)a0[(u8)((i16)((u16)(~(u16)(la[1])))) & 7], l0)) : (i16)(f2((i8)((u8)0u))));
  return safe_shl_sc((i8)((i32)(safe_shl_uc(i0, s1.m1)) != (i32)((i32)(ps->m0 || (u32)g3))), safe_div_uc((u8)ps->arr[0], (u8)(f1((u32)a1[(u8)((u8)(g4)) & 7], (i32)(p1 ? g5 : g2), (u16)((u16)((u16)((u16)((u16)1024u)) << 4))))));
}

u8 f4(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_neg_si(ps->m0);
  i16 l1 = safe_shr_si(s1.m0, (u8)45u);
  l1 = l0;
  if ((i8)((u16)((u16)((u16)((u16)((i32)(-145102396l)))) << 5)))
  {
    l0 = (i16)(f1((u32)4294967295ul, (i32)((i16)((i16)((u8)((u8)(*q2))) >> 5)), safe_mul_ui((u16)g4, (u16)ps->m1)));
  }
  l1 /= (i16)((u8)(safe_div_uc((u8)((i32)((i32)8192l) >= (i32)((u16)3208u)), safe_shl_uc((u8)4u, (u8)s0.m1))) % 63 + 1);
  return (u8)0u;
}

i8 f5(i32 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u32)8388608ul);
  u16 l1 = (u16)(f4(i1));
  u32 l2 = (u32)(f3((i16)((u32)((u32)((u32)(s1.arr[(u8)((u8)255u) & 3])) << 16)), safe_mul_ui(l1, l1)));
  g2 /= (i32)((u8)((u8)((u32)((u32)((u32)((i32)s0.arr[2])) * (u32)((i32)((i16)(~(i16)(g3))))))) % 63 + 1);
  s1.arr[(u8)((u16)((u8)255u)) & 3] &= (u32)((u32)((u32)((u32)(safe_shr_si(s1.m0, (u8)255u)) + (u32)((u32)(l1)))));
  for (i0 = 0; i0 < 2; i0++)
  {
    ps->m1 /= (u8)((u8)((u8)(!((u8)(!((i32)1985393465l))))) % 63 + 1);
    ps->arr[3]++;
  }
  return safe_mod_sc((i8)((u8)((u16)(l1) >= (u16)((u8)142u)) ? a1[6] : (i8)((i16)(-(i16)(g4)))), (i8)(!((u16)(g4))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u32)(s0.arr[(u8)((i8)(f4((u8)((u32)((u32)(s1.arr[2]) - (u32)((u8)g3)))))) & 3]) != (u32)(ps->arr[(u8)(safe_add_sc((i8)8, a1[0])) & 3]));
  u8 l1 = safe_shr_uc((u8)200u, ps->m1);
  i16 la[4] = {(i16)0, (i16)4771, (i16)32, (i16)(-32767 - 1)};
  f0((u32)(!(s0.arr[(u8)((i8)((i32)l0)) & 3])));
  f1((u32)(ps->m1), (i32)(f1(safe_shr_ul((u32)61190436ul, l1), g2, (u16)((u16)0u || s0.arr[(u8)((i8)((u16)((u16)39274u) >= (u16)((u8)0u))) & 3]))), (u16)((i32)((i32)16777216l) > (i32)((u16)g2)));
  f2((i8)s0.arr[3]);
  f3((i16)((u16)a1[(u8)((i8)(!(g4))) & 7] && g4), safe_mul_ui((u16)g4, (u16)a0[2]));
  f4(safe_shr_uc((u8)4u, (u8)0u));
  f5(g2);
  ps->m1 |= (u8)(g3);
  l1 = (u8)((u32)((i8)((i16)((i8)(!((u8)ps->arr[(u8)((i8)((u8)0u ? (i8)g0 : g1)) & 3]))) > (i16)(safe_sub_si((i16)21279, la[(u8)((i8)((u32)s1.m1)) & 3])))) <= (u32)(safe_sub_ul(s0.arr[3], (u32)((u32)((u32)((u32)(ps->arr[(u8)((u16)((i8)127 ? (u16)4u : (u16)0u)) & 3])) >> 8)))));
  f0((u32)((i8)26 && (u32)4294967295ul));
  g0 |= (i16)(safe_shr_si(a0[7], (u8)4u));
  for (i0 = 0; i0 < 4; i0++)
  {
    l1 = (u8)(f3((i16)((i16)((i16)((u8)s0.m1) | (i16)(a0[(u8)((u16)((i32)(-1116220203l) || (i8)(-1))) & 7]))), safe_sub_ui((u16)s0.m0, (u16)512u)));
    switch ((u8)(safe_mul_ui((u16)l0, (u16)65535u)) & 7)
    {
    case 1:
      switch ((u8)(ps->m1) & 7)
      {
      }
      l1 = (u8)(f4((u8)(l0 ? ps->m1 : (u8)39u)));
      break;
    case 5:
      *ps = s1;
      break;
    case 7:
      for (i1 = 0; i1 < 4; i1++)
      {
        g2 = (i32)(safe_shl_uc(safe_shr_uc((u8)s1.m0, (u8)2u), safe_add_uc((u8)s0.arr[2], i1)) && safe_neg_uc((u8)(f3((i16)((u16)0u || g5), (u16)((u16)g0 ? (u16)g0 : (u16)i0)))));
        l0 = (i16)(f1((u32)((u32)(~(u32)(s1.arr[(u8)((u16)(f1((u32)g1, (i32)((i32)((i32)32768l) == (i32)(ps->m0)), (u16)((u32)(~(u32)(s1.arr[0])))))) & 3]))), safe_shl_sl(g5, ps->m1), safe_shl_ui((u16)s1.arr[0], g3)));
      }
      break;
    }
  }
  ps->arr[(u8)(safe_mul_sc(g4, (i8)127)) & 3]++;
  g5 /= (i32)((u8)((u8)((i16)((i16)((u8)((u8)(f3((i16)((u8)la[0]), (u16)(i1))))) << 6))) % 63 + 1);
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

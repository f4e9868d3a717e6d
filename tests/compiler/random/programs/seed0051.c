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
  u8 m1;
  i32 m2;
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

i8 g0 = (i8)(-2);
i16 g1 = (i16)(-27833);
i8 g2 = (i8)(-106);
u32 g3 = (u32)4294967295ul;
u8 g4 = (u8)0u;
i8 g5 = (i8)127;
u16 g6 = (u16)16u;
i16 g7 = (i16)(-18601);
i16 a0[8] = {(i16)(-27816), (i16)(-2), (i16)32767, (i16)(-5581), (i16)(-30900), (i16)(-32767 - 1), (i16)32767, (i16)(-871)};
u16 a1[8] = {(u16)65535u, (u16)23571u, (u16)1u, (u16)38431u, (u16)63115u, (u16)64u, (u16)0u, (u16)2048u};
struct S s0 = {(u8)253u, (u8)0u, (i32)2147483647l, {(u32)940431447ul, (u32)3418950162ul, (u32)16ul, (u32)2ul}};
struct S s1 = {(u8)62u, (u8)58u, (i32)(-1l), {(u32)16ul, (u32)4294967295ul, (u32)4294967295ul, (u32)0ul}};
struct S *ps = &s0;
u8 *q0 = &s1.m0;
u16 *q1 = &a1[4];
i16 *q2 = &g7;
u32 checksum;

void f0(void);
i8 f1(u8 p0, i32 p1, i8 p2);
u16 f2(u16 p0, i16 p1);
u16 f3(u8 p0);
void run(void);

void f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)((u32)((u32)(s0.arr[(u8)((i32)((u16)s1.m1)) & 3])) >> 2));
  if (safe_add_sl(s0.m2, (i32)s1.m2))
  {
    g4 = (u8)(s0.m2 && (i8)((i16)(safe_mul_si((i16)g2, (i16)32767)) < (i16)(safe_shr_si((i16)ps->m1, (u8)a0[(u8)(safe_div_si(a0[4], (i16)(-22448))) & 7]))));
  }
  else
  {
    ps->m0 = (u8)((i16)((i16)(safe_neg_si(g7)) & (i16)(g7)));
    g6 = (*q1);
    q0 = &s1.m0;
  }
  switch ((u8)((u8)((u16)((u16)((u16)(safe_mul_ui((u16)48051u, (u16)0u))) << 4))) & 7)
  {
  case 0:
    break;
  case 3:
    g2 = safe_neg_sc((i8)((u32)((u32)(safe_div_ul((u32)0ul, l0)) & (u32)((i32)((i32)s1.arr[(u8)((u16)((u8)255u)) & 3])))));
    q2 = &a0[(u8)((u32)((i32)((i32)((u8)0u) | (i32)(s0.m2)))) & 7];
    break;
  case 6:
    if (safe_shr_ul((u32)4175198280ul, (u8)(g2)))
    {
      ps->m0 = safe_mul_uc(s1.m1, safe_shr_uc((u8)((u16)((u16)((u16)((*q1))) >> 10)), (u8)((u32)((u32)((u32)((u32)4294967295ul)) >> 2))));
      a0[(u8)((i8)((i32)(-388333108l) && s0.arr[1])) & 7] = (i16)((u8)((u32)(safe_mul_sc(g5, g0)) == (u32)((u32)476740662ul)) ? safe_add_si((i16)((i32)g5), safe_mod_si(a0[7], g7)) : (i16)((u16)((u16)((u16)((i8)g4 ? g6 : (u16)3u)) - (u16)((u16)((u32)(~(u32)(l0)))))));
    }
    break;
  default:
    s0.m2 %= (i32)((u8)((u8)((u32)((u32)(s0.arr[2]) | (u32)((u16)((*q2) ? g6 : (u16)s1.arr[(u8)((u32)((u32)((u32)((u32)((u32)s1.m0)) << 8))) & 3]))))) % 63 + 1);
    s1.m1 = (u8)((u32)((u32)((u32)((u32)361932670ul)) << 3));
    break;
  }
  l0++;
  a1[5] &= (u16)((*q1));
  (*q1) /= (u16)((u8)((u8)g3) % 63 + 1);
}

i8 f1(u8 p0, i32 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = safe_mul_sc(g5, g2);
  i32 la[4] = {(i32)(-803565343l), (i32)(-506161696l), (i32)(-265820818l), (i32)(-1l)};
  la[(u8)(safe_shr_ul(s1.arr[2], (u8)4u)) & 3] &= (i32)((i32)((i16)((i16)((u8)(s1.m1)) >> 6)));
  i0 = 2;
  while (i0 != 0)
  {
    for (i1 = 0; i1 < 2; i1++)
    {
      p0 %= (u8)((u8)(safe_mul_uc(safe_div_uc((u8)(*q1), (u8)204u), (u8)((i8)(-59)))) % 63 + 1);
    }
    p0 >>= 1;
    i0--;
  }
  la[2] = (i32)((i16)((i16)((u8)((u8)((u8)(g0) ? (*q0) : (u8)((i16)((i16)(l0) ^ (i16)(ps->m0)))))) >> 9));
  return (i8)(safe_div_uc(safe_div_uc(s0.m0, (u8)i1), safe_shr_uc(s0.m0, (u8)i0)) ? (i8)((u32)((u32)((u32)((u32)(i0))) << 10)) : (i8)((i32)((u8)p1 || g5) || (i16)((u32)(~(u32)((u32)(*q2))))));
}

u16 f2(u16 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)(s0.m0 || s0.m1);
  u32 l1 = (u32)((u32)((u32)((u32)(s0.arr[(u8)(safe_div_ul((u32)g4, (u32)0ul)) & 3])) >> 21));
  i16 la[4] = {(i16)32767, (i16)2, (i16)4096, (i16)32767};
  p1 = g1;
  p0 >>= 13;
  return (u16)((i16)((i16)((u8)((u8)((i16)((u8)207u && la[(u8)((i32)((i32)((i32)((i32)(-1l)) | (i32)(s1.m2)))) & 3])))) << 2));
}

u16 f3(u8 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((i16)(g2) != (i16)(g5));
  i8 l1 = (i8)((i16)(-7865) ? (i8)a0[(u8)((i16)((u32)((u32)((u32)(s0.arr[3])) << 26))) & 7] : (i8)(-114));
  l0--;
  if ((i8)((u32)((i32)(~(i32)((i32)g3))) ? safe_add_sc(g2, l1) : (i8)(f2(safe_mul_ui((u16)4u, (u16)4u), (i16)(ps->m1 ? g1 : (i16)p0)))))
  {
    if (ps->arr[(u8)((u32)((i16)((i16)(a0[2]) | (i16)((i16)(-3619))))) & 3])
    {
      l0 ^= (u16)((u16)((u16)((u32)((u32)((u32)(s0.arr[1])) << 4)) && (u16)((u8)81u && (i16)(-32767 - 1))));
    }
    i0 = 3;
    while (i0 != 0)
    {
      p0 = (u8)(f2((u16)((u32)(~(u32)((u32)0ul))), (i16)p0));
      i0--;
    }
    l1 = (i8)((i32)((i32)(ps->m2) ^ (i32)((i16)(-32767 - 1))));
  }
  else
  {
    l1 = (i8)((u16)(~(u16)((u16)256u)));
    l1 = (i8)((i16)(~(i16)((u8)((u16)(safe_add_si(g1, g1)) < (u16)((u16)65535u)))));
    l1 = safe_mod_sc(safe_shl_sc(safe_shl_sc((i8)1, p0), (u8)((i16)((i16)((u8)((u8)4u)) >> 8))), (i8)((u16)(-(u16)(safe_shl_ui((u16)65535u, (*q0))))));
  }
  return safe_mod_ui((u16)((u32)((i32)((i32)(-11436156l)) >= (i32)(g2))), safe_div_ui((u16)(f1(s0.m1, safe_div_sl(ps->m2, (i32)(-2l)), (i8)(s1.arr[(u8)((u8)((*q1) && g7)) & 3] || (u8)s0.arr[(u8)(safe_div_si((*q2), (i16)32767)) & 3]))), safe_neg_ui((u16)ps->m2)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(s1.arr[(u8)((u32)((i32)((i32)((i8)(*q1)) ^ (i32)(s0.m2)))) & 3] || (*q1));
  f0();
  f1(safe_mod_uc(s0.m1, (u8)32u), (i32)(g3 ? s1.m2 : (i32)ps->m2), safe_sub_sc(g2, g5));
  f2((u16)((i16)((i16)((i16)s0.m1) ^ (i16)(s1.m1))), (i16)((u16)(~(u16)(a1[6]))));
  f3((u8)((i16)((i16)(g0) + (i16)(g4))));
  g5 ^= (i8)(safe_shr_sc((i8)(-128), safe_div_uc((u8)s0.m2, (u8)4u)));
  g1 ^= (i16)((i16)(g5 && safe_mod_si(a0[(u8)((u8)(f2(safe_sub_ui((*q1), (u16)17450u), (i16)(s1.m2)))) & 7], l0)));
  ps->m1 /= (u8)((u8)((u8)((u8)((u16)ps->m2 || (i16)11508))) % 63 + 1);
  q2 = &g7;
  ps->arr[2] -= (u32)(ps->arr[(u8)(safe_sub_si((i16)s1.m1, (*q2))) & 3]);
  g4 &= (u8)((u8)((i32)(~(i32)(ps->m2))));
  for (i0 = 0; i0 < 1; i0++)
  {
    if ((u16)((i16)((i16)((u16)(l0) >= (u16)(a1[(u8)(safe_mod_ui((u16)4096u, (u16)g7)) & 7]))) != (i16)(safe_div_sc(g0, g0))))
    {
      (*q2) = (i16)((i32)((u32)((u32)(safe_mod_ul((u32)2352528407ul, (u32)a0[(u8)((i32)2147483647l) & 7])) & (u32)(safe_mod_uc(i1, (u8)0u)))) ? safe_neg_si((*q2)) : (i16)((u16)(safe_sub_ui(g6, g6)) <= (u16)(safe_add_sc(g5, g2))));
      if (g4)
      {
        s1.m1 = safe_shr_uc((u8)(f1(s1.m1, (i32)(f2((u16)((u32)(~(u32)(ps->arr[3]))), safe_add_si(g7, g1))), g5)), (u8)((i16)(-(i16)((i8)((u16)((u8)i0) > (u16)(a1[1]))))));
        (*q0) += (u8)(safe_shr_uc((u8)((u16)((u16)(a1[7]) + (u16)(s1.m1))), safe_mul_uc(s0.m1, (u8)1u)));
      }
      else
      {
        (*q0) += (u8)(safe_shl_uc((u8)((u32)((u32)((i32)i0) & (u32)(ps->arr[(u8)((u32)((u16)((u16)((u16)((u16)256u)) << 11))) & 3]))), (u8)((i16)7047 || g6)));
      }
    }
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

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

u8 g0 = (u8)255u;
u32 g1 = (u32)606314889ul;
i16 g2 = (i16)0;
u16 g3 = (u16)2u;
i16 g4 = (i16)(-32767 - 1);
u8 a0[8] = {(u8)0u, (u8)0u, (u8)255u, (u8)32u, (u8)0u, (u8)0u, (u8)0u, (u8)180u};
u16 a1[8] = {(u16)4u, (u16)0u, (u16)0u, (u16)0u, (u16)8192u, (u16)58890u, (u16)38267u, (u16)65535u};
struct S s0 = {(u8)0u, (u16)65535u, {(i8)8, (i8)65, (i8)(-58), (i8)0}};
struct S s1 = {(u8)1u, (u16)1u, {(i8)(-95), (i8)97, (i8)16, (i8)2}};
struct S *ps = &s0;
u32 *q0 = &g1;
u8 *q1 = &s1.m0;
u16 *q2 = &s0.m1;
u32 checksum;

i32 f0(void);
i8 f1(i8 p0, u16 p1, i8 p2);
u8 f2(u32 p0, i16 p1);
void run(void);

i32 f0(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i32)(-2l) && (u8)142u);
  l0 = safe_mod_si((i16)((i32)(~(i32)(safe_shr_sl((i32)s1.m0, a0[4])))), safe_mod_si((i16)((u32)((u32)((u32)(g1)) << 17)), (i16)((i16)(-32767 - 1))));
  l0 |= (i16)((i16)((i16)((i16)(safe_add_sc(s1.arr[(u8)((u8)((u16)((u16)((i16)(-2408)) | (u16)((u16)(*q0))))) & 3], s1.arr[2])) & (i16)(safe_sub_uc(s0.m0, s1.m0)))));
  l0 &= (i16)((i16)((u16)(ps->m1) != (u16)(i0)));
  return (i32)((u16)((u16)((i32)((i32)((i8)a1[(u8)(safe_shl_ui((u16)4096u, a0[0])) & 7] ? (i32)262144l : (i32)s0.m1)) >= (i32)((u8)(a0[4])))) == (u16)((u16)((u16)((u16)((u16)((u16)g2)) >> 6))));
}

i8 f1(i8 p0, u16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_mod_si((i16)(-6927), g4);
  i8 l1 = (i8)(f0());
  i8 l2 = (i8)((u16)((u16)((u16)l1) - (u16)((u8)4u)));
  u32 la[4] = {(u32)4294967295ul, (u32)1ul, (u32)524288ul, (u32)4ul};
  la[1] -= (u32)((u32)((u32)((u32)(safe_shr_ul((*q0), g0)) & (u32)(s0.m0))));
  l1--;
  return (i8)((u8)((i16)((u16)65535u ? g2 : (i16)8172) ? (u8)((u8)0u ? (u8)i1 : (u8)s0.m1) : (u8)(g4)) ? (i8)((i16)((i16)((i8)g1) * (i16)((u8)((u16)((u16)((u16)((u16)0u)) << 10))))) : safe_mul_sc((i8)((u32)((u32)((u32)((*q0))) >> 11)), l2));
}

u8 f2(u32 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = g1;
  l0 = (u32)((i16)(-(i16)((i8)(safe_add_uc(a0[(u8)(safe_add_sl((i32)s0.arr[3], (i32)(-208799211l))) & 7], (u8)s0.m0)))));
  p1 /= (i16)((u8)((u8)255u) % 63 + 1);
  l0 &= (u32)(safe_shl_ul((u32)(s0.m1 || s0.m1), (u8)((i32)g0)));
  p1 = safe_mod_si((i16)(-32767 - 1), safe_sub_si((i16)((i8)i0 ? (i16)(-28679) : (i16)(-32767 - 1)), safe_div_si((i16)0, (i16)s0.m1)));
  f1(safe_mod_sc((i8)127, s1.arr[(u8)(safe_mul_sc(ps->arr[1], s1.arr[2])) & 3]), (u16)((u32)(g1) == (u32)((i32)(-2147483647l - 1l))), ps->arr[0]);
  if ((i32)((i32)((i32)((i32)s0.m0) & (i32)(safe_mod_si((i16)(-32767 - 1), p1)))))
  {
    l0 = (*q0);
    p0 = (u32)(f0());
  }
  else
  {
    switch ((u8)((i32)g0) & 7)
    {
    case 0:
      break;
    case 1:
      break;
    case 3:
      l0 = safe_mul_ul((u32)(safe_shl_ui(g3, (u8)32u) ? (u32)(ps->arr[2] && (u32)s0.m1) : (u32)((u8)(*q1) || s0.m1)), l0);
      break;
    case 6:
      p0 += (u32)((u32)((i32)(~(i32)((i32)((u16)((u16)(ps->m1) | (u16)(ps->m1)))))));
      break;
    default:
      l0 = (u32)(f0());
      break;
    }
  }
  return (u8)((i16)((i16)((u8)((i16)(~(i16)((i8)(ps->arr[(u8)((i32)i0) & 3] ? (i8)(-31) : (i8)g2))))) - (i16)((u8)((u16)(s1.m1) ? safe_add_uc(g0, g0) : (u8)((u16)(s1.arr[2]) < (u16)((*q2)))))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)2u;
  u32 l1 = (u32)134217728ul;
  f0();
  f1(safe_add_sc((i8)(-128), ps->arr[1]), a1[3], (i8)((i32)g3 || (u8)s0.arr[(u8)((u32)(f2((u32)((u16)((u16)((u16)((u16)s0.m0)) << 13)), safe_add_si(g2, (i16)s1.m0)))) & 3]));
  f2((u32)g0, (i16)((i16)((i16)960) > (i16)(ps->arr[(u8)((i16)512) & 3])));
  s0.arr[0] = safe_mod_sc((i8)((u32)g3 ? s1.arr[(u8)((u16)((i16)((i16)((u8)((u8)l0)) << 3))) & 3] : safe_shl_sc((i8)l1, (u8)32u)), (i8)((u32)((u32)((u32)((u32)((i8)s1.m0 ? (u32)ps->m1 : (u32)0ul))) >> 6)));
  a0[(u8)((i16)((i16)((i16)((u8)186u) & (i16)(g4)))) & 7] %= (u8)((u8)(safe_add_uc((u8)((u32)64ul && (i16)4003), safe_shr_uc(ps->m0, g0))) % 63 + 1);
  for (i0 = 0; i0 < 2; i0++)
  {
    for (i1 = 0; i1 < 4; i1++)
    {
      (*q0) = safe_shl_ul((u32)((u32)((u32)((i32)((u32)((u32)((i8)(-15)) - (u32)((u32)32768ul)))) ^ (u32)((u32)((i16)((i16)((u8)((u8)a1[(u8)((i16)((u16)((*q2)) != (u16)((u8)ps->m1))) & 7])) >> 7))))), (u8)((i32)(safe_mul_sl((i32)l1, (i32)s0.m1)) == (i32)((i32)((i16)(-(i16)(ps->arr[(u8)((u16)((i16)((i16)((u8)((u8)255u)) >> 10))) & 3]))))));
      g2 ^= (i16)(safe_sub_si((i16)((u32)((u32)((*q0)) * (u32)(ps->arr[2]))), safe_neg_si(g4)));
    }
  }
  (*q0) = (*q0);
  g4 %= (i16)((u8)((u8)((u16)((u16)((u16)(s1.m1)) >> 15))) % 63 + 1);
  f2(safe_shl_ul(g1, (u8)255u), safe_div_si((i16)(-2), (i16)g3));
  s0.arr[2] = safe_mod_sc(safe_shr_sc(safe_shl_sc((i8)127, (*q1)), (u8)s1.arr[(u8)((i32)((i16)((i16)((*q1)) + (i16)((i8)54)))) & 3]), (i8)(-128));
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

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
  i8 m1;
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

i32 g0 = (i32)(-2147483647l - 1l);
u32 g1 = (u32)4294967295ul;
i32 g2 = (i32)1315766848l;
i16 g3 = (i16)(-32767 - 1);
i8 g4 = (i8)1;
u16 g5 = (u16)0u;
u16 g6 = (u16)0u;
i32 a0[8] = {(i32)2147483647l, (i32)(-1761095933l), (i32)(-2147483647l - 1l), (i32)0l, (i32)(-844621936l), (i32)(-2147483647l - 1l), (i32)(-2147483647l - 1l), (i32)2147483647l};
i16 a1[8] = {(i16)0, (i16)(-10494), (i16)32767, (i16)2048, (i16)(-8496), (i16)8, (i16)32767, (i16)32767};
struct S s0 = {(u8)105u, (i8)(-128), {(u32)0ul, (u32)128ul, (u32)951406288ul, (u32)874359489ul}};
struct S s1 = {(u8)0u, (i8)(-115), {(u32)1902176706ul, (u32)1870448615ul, (u32)2048ul, (u32)8ul}};
struct S *ps = &s1;
u8 *q0 = &s0.m0;
i8 *q1 = &s0.m1;
u16 *q2 = &g6;
u32 checksum;

i8 f0(u16 p0);
i8 f1(u8 p0, u8 p1, u32 p2);
void f2(void);
u32 f3(void);
void run(void);

i8 f0(u16 p0)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i16)((u8)(i1)) >> 14));
  u16 l1 = safe_mul_ui(p0, (u16)s1.m0);
  u32 l2 = (u32)(l0);
  i0 = 1;
  while (i0 != 0)
  {
    l2 = s0.arr[(u8)((u32)((u16)((u16)(s0.m0) + (u16)((u16)0u)))) & 3];
    i0--;
  }
  l0++;
  switch ((u8)((u32)((i16)((i16)(ps->m1) * (i16)((i8)(a1[0] ? s0.m1 : (i8)56))))) & 7)
  {
  case 1:
    l2 = (u32)(l0);
    p0--;
    break;
  default:
    l0 ^= (i8)((i8)((u16)38345u && g2));
    p0 = safe_shl_ui((u16)65535u, (u8)(!((i32)((u16)((u16)((u16)((u16)26598u)) << 4)))));
    break;
  }
  return (i8)a0[6];
}

i8 f1(u8 p0, u8 p1, u32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_mod_uc(p0, (u8)8u);
  u32 l1 = (u32)((i8)127);
  u8 l2 = safe_div_uc((u8)1u, (u8)237u);
  if ((i32)((u16)((u16)(safe_add_si(a1[2], (i16)22778)) - (u16)(safe_mul_ui((*q2), g6)))))
  {
    q0 = &s1.m0;
    s1.arr[(u8)((i16)((u16)((u16)((u16)(*q2)) | (u16)(a1[5])))) & 3] *= (u32)(safe_sub_ul(safe_shl_ul(s1.arr[(u8)((i16)((*q0) ? g3 : (i16)32767)) & 3], p0), (u32)((i16)((i16)((*q0)) + (i16)((i8)g2)))));
    a0[(u8)((i16)((i16)((*q1)) != (i16)(i1))) & 7] ^= (i32)((i32)((u16)((u16)((u16)(safe_shr_ui((u16)5221u, (u8)i0))) >> 11)));
  }
  else
  {
    for (i0 = 0; i0 < 2; i0++)
    {
      for (i1 = 0; i1 < 2; i1++)
      {
        p2 = safe_shl_ul((u32)(f0((u16)(i1 ? (u16)0u : g5))), safe_add_uc((u8)((i16)(-(i16)(ps->m1))), (u8)((u16)((u16)((u16)((u16)15347u)) >> 12))));
        ps = &s1;
        p0 = (u8)(f0((u16)((i32)(-2147483647l - 1l))));
      }
    }
    a0[4] = safe_mul_sl((i32)(f0((u16)54352u)), (i32)((u16)((u16)((u16)((u16)(ps->m0 ? (*q2) : (*q2)))) << 1)));
    (*q1) = (i8)((i16)((i16)((u8)(safe_div_uc(s0.m0, (u8)((u32)((u32)(*q2)) > (u32)(g4))))) >> 8));
  }
  g3 %= (i16)((u8)((u8)((u16)((u16)((u16)(g6)) << 9))) % 63 + 1);
  l0 = safe_mod_uc((u8)((i16)((u32)((u32)2956265350ul) >= (u32)(i1)) && (u32)2386149469ul), (u8)((u32)((u32)0ul && (i16)p0) ? safe_shl_uc((u8)a1[5], ps->m0) : (u8)((i32)((i32)(a1[3]) | (i32)(a0[7])))));
  (*q0) = (u8)((i16)((i16)((u8)(safe_shl_uc(safe_mod_uc(p1, (u8)1u), (u8)((u16)((u16)((u16)ps->arr[(u8)((i32)g5) & 3]) | (u16)(ps->m1)))))) >> 10));
  return (i8)(-128);
}

void f2(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i8)ps->m0);
  l0 = (i32)(f1((u8)((u16)((u16)((u16)((u16)0u)) >> 11)), (u8)((u16)(-(u16)((*q2)))), (u32)((u16)((u16)((u16)g0) + (u16)(i1)))));
  s0.m0 = (u8)((i32)(!(safe_shr_ui((u16)4u, s0.m0))) && (u32)((i32)((u32)((u32)(ps->arr[2]) & (u32)((i8)g2))) ? (u32)((u16)2048u ? (u32)i1 : (u32)s1.arr[(u8)(s1.m0) & 3]) : safe_shr_ul((u32)4294967295ul, (u8)4u)));
  g2 = (i32)((u32)((u32)((u32)(g1)) >> 19));
}

u32 f3(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = safe_add_uc((u8)(*q0), s0.m0);
  i16 l1 = (i16)((i16)((i16)((u8)g3) - (i16)((*q0))));
  i16 l2 = (i16)((i32)((i32)(-1757714371l)) > (i32)((u16)65535u));
  l1 |= (i16)((i16)((i16)((i16)((i8)((u32)(-(u32)(g1)))) + (i16)((u8)((i16)(~(i16)((i8)ps->arr[(u8)((u32)((u32)(ps->arr[1]) > (u32)(s1.m1))) & 3])))))));
  l1 |= (i16)((i16)((u16)(~(u16)((*q2)))));
  l2 = (i16)((u32)(safe_shl_sl(safe_mul_sl((i32)2026621504l, (i32)(*q1)), i1)) <= (u32)((u32)((i16)((i16)((u8)(safe_shr_uc(i1, (u8)(*q2)))) >> 8))));
  l2 ^= (i16)((i16)(safe_shl_sl(a0[(u8)((i16)(g0 ? g3 : (i16)g6)) & 7], l0) && safe_shr_sc((i8)g2, i0)));
  l2 = (i16)((i32)((i32)(a0[2] || (i32)(-2147483647l - 1l))) == (i32)((i16)((u16)((u16)(safe_mod_uc((u8)255u, i0)) + (u16)((u16)((u32)((u32)((u32)(g1)) >> 18)))))));
  return safe_mul_ul((u32)((u32)((u32)(ps->arr[2]) ^ (u32)((i16)2048))), (u32)(g2 ? (u32)((u16)l2 ? ps->arr[(u8)((u16)((i16)((i16)((*q0)) | (i16)((i8)(-98))))) & 3] : ps->arr[1]) : ps->arr[(u8)(safe_add_ul((u32)0ul, (u32)0ul)) & 3]));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(f0((u16)(f3())));
  u8 la[4] = {(u8)187u, (u8)1u, (u8)0u, (u8)2u};
  f0((u16)0u);
  f1(la[(u8)(safe_mod_ul(g1, g1)) & 3], (u8)((i32)(~(i32)((i32)524288l))), (u32)(a1[2] || (u16)g2));
  f2();
  f3();
  ps->arr[(u8)((i32)(-2147483647l - 1l)) & 3] *= (u32)(safe_sub_ul((u32)((u32)((u32)((u32)1ul) - (u32)(a1[4]))), (u32)g3));
  f2();
  (*q0) <<= 6;
  f2();
  i0 = 1;
  while (i0 != 0)
  {
    g6 = (u16)((i8)((u16)((u16)((i16)i1) + (u16)((u16)((i16)((i16)((u8)(i1)) << 0))))) && safe_mul_ui((u16)((u32)((u32)(g3) | (u32)(s1.arr[(u8)((i16)32767) & 3]))), (u16)((i16)(~(i16)(s1.m0)))));
    ps->m1 = (i8)((u32)((u32)(safe_shl_uc(safe_shl_uc((u8)13u, s1.m0), (u8)((i16)((i16)(s0.m1) & (i16)((i16)21284))))) - (u32)(s1.arr[1])));
    q2 = &g6;
    i0--;
  }
  f2();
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

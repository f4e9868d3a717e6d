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
  u8 arr[4];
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

u32 g0 = (u32)536870912ul;
i16 g1 = (i16)1;
i8 g2 = (i8)(-2);
i8 g3 = (i8)(-128);
i8 g4 = (i8)2;
u8 g5 = (u8)2u;
u16 g6 = (u16)64u;
u32 g7 = (u32)134217728ul;
u32 a0[8] = {(u32)0ul, (u32)483836085ul, (u32)65672255ul, (u32)4294967295ul, (u32)0ul, (u32)4294967295ul, (u32)4294967295ul, (u32)65536ul};
i16 a1[8] = {(i16)(-32767 - 1), (i16)21743, (i16)32767, (i16)(-16758), (i16)10356, (i16)(-23196), (i16)32767, (i16)32767};
struct S s0 = {(i16)(-32767 - 1), (u8)0u, {(u8)11u, (u8)0u, (u8)255u, (u8)0u}};
struct S s1 = {(i16)32767, (u8)175u, {(u8)1u, (u8)8u, (u8)255u, (u8)168u}};
struct S *ps = &s0;
u16 *q0 = &g6;
u8 *q2 = &s0.arr[3];
u32 checksum;

i8 f0(i16 p0, i8 p1, i32 p2);
i16 f1(void);
u32 f2(u8 p0, i16 p1);
i8 f3(u32 p0, i16 p1, i16 p2);
i16 f4(void);
i16 f5(u16 p0, i16 p1, i8 p2);
void run(void);

i8 f0(i16 p0, i8 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)(-(u16)((*q0))));
  u32 l1 = (u32)((i32)i1 ? (u32)4071849313ul : (u32)1601371363ul);
  g6 /= (u16)((u8)((u8)((u32)((u32)((i32)(~(i32)(p2)))) > (u32)((u32)((i16)(-(i16)(s1.m1)))))) % 63 + 1);
  s1.arr[1] -= (u8)((u8)(safe_add_sc((i8)g7, (i8)1) ? (u8)((u8)g7) : safe_mod_uc(s1.m1, (*q2))));
  s0.m1 ^= (u8)((u8)((i32)((i16)p1) && (u32)((i32)((i32)(p2) | (i32)(p2)))));
  ps->arr[1] >>= 0;
  g0 = (u32)((u32)((i8)((u32)(a0[(u8)((i8)((i16)(~(i16)(g3)))) & 7]) <= (u32)((u8)80u)) ? (u32)(g6 || s1.m0) : g0) && (i8)((u32)((u32)((u32)g1) + (u32)((i16)((u32)((u32)((u32)(l1)) << 11))))));
  return p1;
}

i16 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((i32)128l);
  (*q0) = (*q0);
  s0.arr[2] = safe_mul_uc(safe_div_uc(ps->m1, (u8)((u16)((u16)((i16)(-32767 - 1)) + (u16)(g6)))), safe_shl_uc((u8)(g7 || (i8)ps->m1), (u8)((u16)((u16)((u16)(g6)) >> 6))));
  if ((i16)(safe_mod_ul(a0[5], a0[7])))
  {
    i0 = 1;
    while (i0 != 0)
    {
      l0 = (i32)(f0(safe_sub_si(ps->m0, g1), safe_shr_sc((i8)(-128), (u8)19u), safe_add_sl((i32)g2, (i32)878905176l)));
      for (i1 = 0; i1 < 3; i1++)
      {
        s1.m1 = (u8)52u;
        q2 = &s1.m1;
        s1.m0 /= (i16)((u8)((u8)((i16)((i16)((u8)(safe_shr_uc(ps->arr[(u8)((i32)((i8)51)) & 3], (u8)s0.arr[(u8)((u16)((u16)((u16)((u16)(g6)) << 12))) & 3]))) >> 14))) % 63 + 1);
      }
      i0--;
    }
  }
  a0[(u8)((i16)(s1.m0)) & 7] -= (u32)(safe_mod_ul((u32)4294967295ul, safe_shr_ul((u32)4194304ul, (u8)s1.m1)));
  l0 = (i32)(f0(safe_shl_si((i16)17527, (*q2)), safe_add_sc((i8)(-96), (i8)(-77)), (i32)16777216l));
  return (i16)((i16)((i32)((i32)(safe_sub_ui((u16)3192u, g6)) & (i32)((i32)((u32)((u32)((u32)s1.m1) & (u32)((i16)a1[5])))))) ? (i16)((i16)(~(i16)((i8)((u16)16806u)))) : s0.m0);
}

u32 f2(u8 p0, i16 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((i32)(g2) <= (i32)((i32)(-1l)));
  u32 l1 = a0[(u8)((u8)(g3)) & 7];
  u32 la[4] = {(u32)1794247266ul, (u32)0ul, (u32)4137894900ul, (u32)4ul};
  l0 = (i16)p0;
  if ((i16)((u16)((u16)(safe_shl_sc(g3, (u8)s0.m0)) & (u16)((u16)((u16)((u16)(g6) | (u16)((*q0))))))))
  {
    l1 = la[(u8)((u16)((u16)(-(u16)((u16)2u)))) & 3];
  }
  return (u32)((u16)(safe_add_uc((u8)((i16)(-21288) ? (u8)0u : s0.m1), (u8)((u32)g0 ? ps->m1 : (u8)ps->m0))) == (u16)((u16)(g0 ? (u16)((u32)((u32)p0) <= (u32)((u16)28274u)) : (u16)((i16)i0 || (u32)4294967295ul))));
}

i8 f3(u32 p0, i16 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_shl_ui((u16)30499u, ps->m1);
  u32 l1 = (u32)((u8)218u);
  i32 l2 = safe_shr_sl((i32)s0.m0, (u8)ps->m0);
  p1 = (i16)((i32)((i32)((i32)((u32)((u32)((u32)(ps->m1 || (*q0))) - (u32)((u8)(!((u32)3090441874ul)))))) ^ (i32)(safe_mod_ui(l0, (u16)4u))));
  l0 = (u16)(f2((u8)(g7 ? s1.m1 : ps->m1), safe_sub_si(p2, p2)));
  for (i0 = 0; i0 < 2; i0++)
  {
    f2(i0, (i16)((u16)((u8)232u) >= (u16)((*q0))));
  }
  if ((i16)(ps->m1 ? (i16)((i16)(~(i16)(p1))) : p2))
  {
    p0 |= (u32)((u32)((i16)((i16)((u8)((u8)((i16)(-19059) ? (u8)ps->m1 : s1.arr[0]))) >> 0)));
    l1 = (u32)(f2((u8)((i16)(-32703) || (i32)2l), (i16)14509));
    p1 &= (i16)((i16)g5);
  }
  if ((u16)((i16)((i16)((u8)((u8)(g0))) << 1)))
  {
    p1 = (i16)(f2((u8)((u32)((u32)((u32)((u32)s0.m1)) >> 6)), (i16)((i16)((i16)(ps->m1) | (i16)((i8)s1.m1)))));
    p2 = safe_sub_si(safe_div_si(p1, safe_mul_si((i16)s1.arr[(u8)(g4) & 3], (i16)2)), (i16)((u16)(f2((u8)s0.arr[2], (i16)(s1.arr[(u8)((u16)((u32)((u32)((u32)(g0)) << 3))) & 3] && l2)))));
    p0 %= (u32)((u8)(i0) % 63 + 1);
  }
  l1++;
  return (i8)((u32)((u32)((u32)0ul) - (u32)(safe_shl_ui((u16)((u16)((u16)7052u) > (u16)(s0.arr[3])), (u8)((u32)(ps->m0) < (u32)((u32)ps->m1))))));
}

i16 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)((u32)((u16)(*q2)) >= (u32)(g0));
  i8 l1 = (i8)((u16)l0);
  i32 l2 = (i32)(!(a1[0]));
  g2 = (i8)((i16)(l2 ? safe_div_si((i16)g5, a1[1]) : (i16)((u32)(g7) != (u32)((u32)2ul))));
  a1[(u8)((i32)(-2147483647l - 1l)) & 7] ^= (i16)(safe_shr_si((i16)4, (u8)((i16)g6 || (u16)9098u)));
  g6 = (u16)(f3((u32)(ps->m0 ? a0[4] : g0), safe_shl_si((i16)27194, g5), safe_shl_si(a1[2], (u8)8u)));
  return (i16)(safe_sub_uc((u8)((i16)(-(i16)((i8)g1))), (u8)((u8)4u)) && (u8)((i16)(~(i16)(g2))));
}

i16 f5(u16 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = (u16)p2;
  i8 l1 = g2;
  u16 l2 = (u16)((u16)((u16)((u16)((u16)s1.m0)) >> 3));
  g6 ^= (u16)((u16)((i16)(g3) < (i16)((u8)((i32)((i32)((i32)s1.m0) & (i32)(i0))))));
  a0[1]--;
  if ((u16)((u16)((u16)((u32)((u32)1266790357ul) <= (u32)((u8)2u))) >= (u16)((u16)((u16)((u16)((u16)(l2)) >> 1)))))
  {
    ps = &s1;
    p2 = (i8)(f0((i16)((u32)(a0[2]) != (u32)(g3)), (i8)((u32)((u32)((i16)(-1178)) - (u32)(g7))), (i32)l2));
    f2(s1.arr[(u8)((i32)(!(s0.m1))) & 3], safe_sub_si(s1.m0, (i16)g6));
  }
  *ps = s1;
  p0 = (u16)((u16)((u16)((u16)((u16)65535u)) >> 2));
  q0 = &g6;
  return safe_shl_si(safe_shl_si((i16)((u32)((u32)((u32)(g0)) >> 3)), s0.arr[3]), (u8)(!((i32)((i32)g0 ? (i32)l2 : (i32)i1))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = safe_shl_si((i16)10728, s1.arr[(u8)(s1.arr[3]) & 3]);
  u32 l1 = (u32)(f3((u32)((u16)((*q0)) > (u16)(g2)), safe_add_si((i16)(*q2), a1[(u8)(safe_div_ui((u16)0u, (*q0))) & 7]), (i16)((u16)((u16)(ps->m0) - (u16)((*q0))))));
  u8 la[4] = {(u8)159u, (u8)246u, (u8)255u, (u8)182u};
  f0(safe_sub_si(ps->m0, s1.m0), (i8)((u32)((u32)((u16)la[(u8)((i16)21196) & 3]) & (u32)(a0[(u8)((i16)58) & 7]))), (i32)((i16)(-32462)));
  f1();
  f2((u8)((u32)((u32)(g7) * (u32)((i32)s0.arr[1]))), (i16)((u32)0ul));
  f3((u32)(!(ps->m1)), (i16)((u32)((u32)g4) <= (u32)(g4)), (i16)((i16)l1 ? (i16)563 : ps->m0));
  f4();
  f5(g6, (i16)((u16)((u16)(la[(u8)((u8)(f3((u32)((u16)(g3) != (u16)((*q0))), (i16)((i32)g1), (i16)((i16)((i16)((u8)(s1.arr[0])) << 3))))) & 3]) | (u16)(g6))), (i8)((u32)((u32)(l1) | (u32)((u8)1u))));
  g5 = safe_mul_uc((u8)((u16)((u16)((i16)((*q0))) | (u16)((u16)(f3((u32)s1.m1, (i16)(-32767 - 1), (i16)((u32)((u32)((u32)8388608ul) + (u32)(g0)))))))), (u8)(f2((u8)((*q0) || (u32)0ul), a1[(u8)((i8)(s1.m1)) & 7])));
  g1 |= (i16)(s1.m0);
  s1.m0 &= (i16)((i16)1);
  g2 = safe_add_sc((i8)s1.m0, (i8)(f3(g0, (i16)((i16)((i16)((u8)(s0.arr[(u8)((i16)((i32)((i32)g5) > (i32)((i32)l0))) & 3])) >> 3)), a1[(u8)(ps->m0) & 7])));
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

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
  u32 m0;
  u32 m1;
  u8 m2;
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

i16 g0 = (i16)(-30466);
i16 g1 = (i16)32767;
u32 g2 = (u32)4294967295ul;
u8 g3 = (u8)255u;
i16 g4 = (i16)(-2);
i32 g5 = (i32)32l;
u32 g6 = (u32)4294967295ul;
i16 g7 = (i16)24409;
i8 g8 = (i8)(-74);
i8 g9 = (i8)127;
u32 a0[8] = {(u32)0ul, (u32)1242864437ul, (u32)1707559386ul, (u32)280782211ul, (u32)645658427ul, (u32)2ul, (u32)3433599302ul, (u32)3677569314ul};
u8 a1[8] = {(u8)2u, (u8)4u, (u8)255u, (u8)0u, (u8)0u, (u8)3u, (u8)1u, (u8)71u};
struct S s0 = {(u32)3ul, (u32)2065130977ul, (u8)2u, {(u32)1048576ul, (u32)524288ul, (u32)1440126500ul, (u32)0ul}};
struct S s1 = {(u32)4165991086ul, (u32)465577921ul, (u8)0u, {(u32)2097152ul, (u32)2204691125ul, (u32)4096ul, (u32)268435456ul}};
struct S *ps = &s0;
i16 *q0 = &g4;
i8 *q1 = &g8;
i32 *q2 = &g5;
u32 checksum;

i16 f0(i16 p0, i32 p1);
void f1(void);
i16 f2(u32 p0, i16 p1, i8 p2);
i8 f3(i8 p0, u16 p1, i32 p2);
u32 f4(void);
void run(void);

i16 f0(i16 p0, i32 p1)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)((u32)16384ul || (i8)32);
  i8 l1 = (i8)((i32)(~(i32)((i32)(-2147483647l - 1l))));
  u16 l2 = (u16)((u8)1u && (u16)(*q0));
  l2 = (u16)((i16)((i16)((u8)((u32)((u32)(ps->arr[3]) | (u32)((i16)(g1 || (u8)255u))))) ^ (i16)((u8)(safe_div_sl(p1, (i32)32l) ? (u8)20u : (u8)((u16)((u16)(l2) - (u16)((u8)255u)))))));
  p0 ^= (i16)(safe_mul_si((i16)(g7 ? g0 : g0), (i16)((i16)((i16)((u8)(s0.m2)) << 1))));
  p0 = (*q0);
  l1++;
  if ((u32)((i16)((i16)(safe_mul_uc((u8)0u, (u8)g5)) & (i16)((u8)((i32)((i32)(g5) & (i32)(g0)))))))
  {
    if (safe_shl_sl((i32)((u32)((u32)((u32)(s1.m0)) << 4)), (u8)((i8)2 && g9)))
    {
      if (safe_div_sl((i32)g1, (i32)((i16)((i16)(g7) | (i16)(g1)))))
      {
        p1 = (*q2);
      }
      else
      {
        l1 = (i8)((u8)((u32)((u32)((u32)((u32)0ul && l2)) ^ (u32)((u16)((u32)(-(u32)((u32)632363297ul)))))) ? (i8)((u32)((u32)((u32)((u32)((u16)((u16)((u16)((u16)65535u)) >> 6)))) << 14)) : safe_add_sc(safe_add_sc(l1, (i8)127), (i8)(g5 ? (*q1) : l1)));
      }
    }
  }
  return (i16)((u8)((u32)((u32)((u32)((u16)((i16)(-1)) > (u16)((u16)s0.m0))) & (u32)((u32)((u32)g7)))) ? (i16)((u32)(-(u32)(safe_add_ul(s1.arr[(u8)((u32)4217310627ul) & 3], s1.arr[(u8)((i32)((i16)(-(i16)((u8)s0.m0)))) & 3])))) : (i16)((i32)((i16)(-6590)) == (i32)((*q2))));
}

void f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)67108864l;
  i32 l1 = (i32)((u16)(-(u16)((u16)s0.m0)));
  u8 l2 = (u8)((u16)((u16)i1) < (u16)(a1[(u8)((i16)(-32767 - 1)) & 7]));
  i8 la[4] = {(i8)16, (i8)127, (i8)1, (i8)(-128)};
  a1[1] += (u8)(ps->m2);
  f0(safe_mod_si(g7, g7), (i32)((u32)(~(u32)((u32)(*q0)))));
  ps = &s1;
  g1 |= (i16)((i16)((u16)((u16)((u16)((u16)((u32)((u32)((u32)((u32)la[(u8)((u8)((u8)32u)) & 3])) << 6)))) >> 14)));
  if (safe_mul_sl((i32)(l1 ? g5 : l0), (i32)((i16)(g8) >= (i16)((i8)(*q2)))))
  {
    ps = &s1;
    if (s0.m1)
    {
      ps->arr[(u8)((i32)((i16)((i16)(g0) & (i16)(s0.m2)))) & 3]++;
    }
  }
}

i16 f2(u32 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u16 l0 = safe_shl_ui((u16)(*q0), ps->m2);
  u8 l1 = safe_sub_uc((u8)l0, s0.m2);
  s0.arr[(u8)(g1) & 3] = (u32)3ul;
  (*q2) = safe_mul_sl((i32)(f0(safe_shl_si(p1, ps->m2), (i32)((i16)(~(i16)((i8)(-1)))))), (i32)((u32)((u32)((i8)(-6)) & (u32)((u32)(g5)))));
  l1 = (u8)(safe_sub_sc(safe_mul_sc((i8)103, p2), (i8)0) ? (u8)((i16)((i16)((u8)((u8)(s0.m2 ? (u8)255u : i0))) << 6)) : (u8)((u32)(f0(safe_sub_si(g0, g0), (i32)((i16)(~(i16)(s1.m2)))))));
  switch ((u8)((i32)((i16)(-(i16)((i8)(l0 || (i8)2))))) & 7)
  {
  case 2:
    g5 = (i32)((u32)(safe_sub_sc((i8)((u32)(-(u32)(ps->m0))), (i8)(g5 ? (i8)(-2) : g9))) == (u32)((u32)((u16)((u16)((u16)(!((i32)(-341721192l)))) - (u16)(safe_sub_uc((u8)234u, (u8)158u))))));
    break;
  case 5:
    break;
  case 6:
    g3 = (u8)((u32)((u8)((u16)((u16)((u16)(l0)) >> 5))));
    break;
  default:
    g8 = (i8)s1.m0;
    break;
  }
  a1[2] = (u8)((i32)(safe_sub_sc((*q1), p2) && (u8)(g3)));
  return (i16)((i32)((u32)((u32)((u32)(f0(g7, safe_shr_sl((i32)(-1337807382l), a1[(u8)((u16)(!((i8)(-1)))) & 7])))) + (u32)(safe_sub_ui(l0, (u16)i0)))) && l0);
}

i8 f3(i8 p0, u16 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i32 l0 = (i32)((u16)((u16)((i8)g0) * (u16)(p1)));
  i32 l1 = (i32)((*q2));
  u8 l2 = i1;
  i8 la[4] = {(i8)112, (i8)4, (i8)(-1), (i8)1};
  p0--;
  p2 = l0;
  if ((i32)((i32)(f0(g0, safe_mul_sl(p2, (i32)512l)))))
  {
    for (i0 = 0; i0 < 4; i0++)
    {
      p1 /= (u16)((u8)(l2) % 63 + 1);
    }
    p1 = (u16)(f0((i16)((i8)(*q1) ? (i16)64 : g7), (i32)((i16)((i16)((u8)(s1.m2)) >> 1))));
  }
  return safe_neg_sc(safe_mod_sc(safe_mul_sc((*q1), p0), (i8)((i32)(-262306151l) ? g9 : (i8)g1)));
}

u32 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (*q1);
  for (i0 = 0; i0 < 1; i0++)
  {
    l0--;
  }
  l0 *= (i8)(safe_mod_sc(safe_mul_sc((i8)g8, (i8)i0), (i8)((u32)((u32)((u32)165830008ul) ^ (u32)(a0[(u8)(safe_div_ul((u32)4ul, ps->m0)) & 7])))));
  l0 ^= (i8)((i8)62);
  l0 = (i8)((i32)(g4) > (i32)((i32)((i16)(g9) ? safe_mod_sl((i32)(*q2), (*q2)) : (i32)((u32)(s1.m0) > (u32)((i16)(-292))))));
  for (i0 = 0; i0 < 1; i0++)
  {
    l0 = (i8)(!((i8)((i8)127 && (i8)19)));
    if (safe_shl_ui((u16)((u16)((u16)((u16)a1[6]) * (u16)((u16)(*q1)))), (u8)((i16)((i16)(g0) & (i16)(s0.m2)))))
    {
      l0 -= (i8)((i8)((u32)((u16)((u16)((u16)((u16)42772u)) >> 7)) && (u16)((u16)g4 ? (u16)18053u : (u16)0u)));
      l0 = safe_div_sc((i8)((u16)((u16)((i16)((u16)g3 ? (i16)1 : (i16)16773)) | (u16)(safe_shl_ui((u16)s0.m1, (u8)ps->arr[(u8)((u8)((i32)g8 ? a1[1] : (u8)202u)) & 3])))), (i8)((u16)(-(u16)(safe_mod_ui((u16)65535u, (u16)g0)))));
    }
    l0 ^= (i8)((*q1));
  }
  l0 %= (i8)((u8)((u8)((u32)((u32)((u32)((u32)((u32)((u32)((u32)((u32)4ul)) << 9)))) << 1))) % 63 + 1);
  return (u32)((i32)(safe_div_sc((i8)g7, (*q1)) || safe_add_sl((i32)1l, (i32)(*q0))));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u8 l0 = (u8)((u16)(-(u16)((u16)0u)));
  f0(safe_shr_si((i16)(-2), (u8)g4), safe_div_sl(g5, g5));
  f1();
  f2((u32)(f3(safe_shr_sc((i8)127, (u8)123u), safe_sub_ui((u16)s1.arr[(u8)((i32)((u16)((u16)((u16)((u16)65535u)) >> 11))) & 3], (u16)(*q2)), (i32)((i16)29183 ? g5 : (i32)(-2147483647l - 1l)))), safe_div_si((i16)(-32767 - 1), g1), (i8)((*q2) || g5));
  f3(safe_add_sc(g8, (i8)32), (u16)((u16)g2), safe_mod_sl(g5, g5));
  f4();
  (*q0) |= (i16)((i16)((i8)((u16)((u16)((u16)((u16)s0.arr[3])) << 8))));
  ps->m2 /= (u8)((u8)((u8)((i16)((i16)((u8)((i16)((i16)((u8)((u8)102u)) << 4))) * (i16)((i8)((u32)((u32)(g6) & (u32)((i32)524288l))))))) % 63 + 1);
  g3 -= (u8)((u8)8u);
  g4 |= (i16)((i16)(f3((i8)4, safe_sub_ui((u16)s0.m0, (u16)(*q2)), safe_mul_sl((i32)2147483647l, (*q2)))));
  l0 = (u8)(f0((i16)(f3(safe_sub_sc(g9, (i8)1), safe_mod_ui((u16)a0[(u8)((u16)((u16)((u16)((i16)ps->m2) & (u16)((u16)g0)))) & 7], (u16)ps->arr[2]), (i32)(g1 ? (i32)(-1286332122l) : (*q2)))), safe_shr_sl(g5, (u8)g9)));
  s0 = *ps;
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

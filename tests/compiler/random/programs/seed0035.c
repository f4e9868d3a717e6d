/* Random program, seed-made; every operation is defined at 16-bit int. */
#ifdef HOST
#include <stdint.h>
/* With HOST defined the aliases take exact widths from stdint.h. The other branch gives the same
   8, 16 and 32 bit widths only on a target whose int is 16 bits and whose long is 32 bits. The
   checksum agrees between the two builds only while both mappings give those widths. */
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

/* Two instances, s0 and s1, are reached directly and through ps and q0. Every field of both is
   folded into the checksum at the end of run, so adding or reordering fields changes the result. */
struct S
{
  i32 m0;
  u32 m1;
  u32 arr[4];
};

/* Both operands go through u16 before adding, so a sum outside the i8 range wraps instead of
   overflowing a signed type. For example, 100 + 100 gives 200, which the cast back to i8 turns
   into -56 on a two's-complement target. */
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
/* A zero divisor returns the dividend unchanged, so 7 / 0 gives 7 and no division is performed. */
i8 safe_div_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a / b);
}
i8 safe_mod_sc(i8 a, i8 b)
{
  return (b == 0) ? a : (i8)(a % b);
}
/* A negative value is complemented before shifting, so only a non-negative value is ever shifted
   right. For a = -8 and b = 1, ~a is 7, 7 >> 1 is 3 and ~3 is -4, the same as an arithmetic shift.
   The count is masked to 0..7, so b = 9 shifts by 1. */
i8 safe_shr_sc(i8 a, u8 b)
{
  return a < 0 ? (i8)~(~a >> (b & 7)) : (i8)(a >> (b & 7));
}
u8 safe_add_uc(u8 a, u8 b)
{
  return (u8)((u16)a + (u16)b);
}
u8 safe_div_uc(u8 a, u8 b)
{
  return (b == 0) ? a : (u8)(a / b);
}
/* The shift happens in u16 and the result is cut to 8 bits, so bits pushed past bit 7 are lost:
   0x81 shifted by 1 is 0x102, returned as 0x02. */
u8 safe_shl_uc(u8 a, u8 b)
{
  return (u8)((u16)a << (b & 7));
}
u8 safe_shr_uc(u8 a, u8 b)
{
  return (u8)(a >> (b & 7));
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
/* Besides a zero divisor, the most negative i16 divided by -1 is also answered with a itself,
   because its true quotient 32768 does not fit in i16. */
i16 safe_div_si(i16 a, i16 b)
{
  return (b == 0 || (a == (i16)(-32767 - 1) && b == -1)) ? a : (i16)(a / b);
}
i16 safe_shl_si(i16 a, u8 b)
{
  return (i16)((u16)a << (b & 15));
}
i16 safe_shr_si(i16 a, u8 b)
{
  return a < 0 ? (i16)~(~a >> (b & 15)) : (i16)(a >> (b & 15));
}
u16 safe_add_ui(u16 a, u16 b)
{
  return (u16)((u16)a + (u16)b);
}
u16 safe_sub_ui(u16 a, u16 b)
{
  return (u16)((u16)a - (u16)b);
}
u16 safe_div_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a / b);
}
u16 safe_mod_ui(u16 a, u16 b)
{
  return (b == 0) ? a : (u16)(a % b);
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
/* Same two guards as the i16 divide, here for the i32 remainder: a zero divisor, or the most
   negative i32 modulo -1, returns a unchanged. */
i32 safe_mod_sl(i32 a, i32 b)
{
  return (b == 0 || (a == (i32)(-2147483647l - 1l) && b == -1)) ? a : (i32)(a % b);
}
/* Shifting as u32 keeps a shift into the sign bit from overflowing a signed type. The count is
   masked to 0..31, so a count of 33 shifts by 1. */
i32 safe_shl_sl(i32 a, u8 b)
{
  return (i32)((u32)a << (b & 31));
}
i32 safe_shr_sl(i32 a, u8 b)
{
  return a < 0 ? (i32)~(~a >> (b & 31)) : (i32)(a >> (b & 31));
}
u32 safe_add_ul(u32 a, u32 b)
{
  return (u32)((u32)a + (u32)b);
}
u32 safe_sub_ul(u32 a, u32 b)
{
  return (u32)((u32)a - (u32)b);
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

/* These globals are the program's whole observable state. Each function reads and mutates them,
   and run hashes them after its last call, so their initial values fix the expected checksum. */
u8 g0 = (u8)255u;
u32 g1 = (u32)0ul;
u16 g2 = (u16)512u;
i16 g3 = (i16)(-32767 - 1);
u8 g4 = (u8)4u;
u8 a0[8] = {(u8)64u, (u8)16u, (u8)16u, (u8)0u, (u8)63u, (u8)1u, (u8)0u, (u8)0u};
u8 a1[8] = {(u8)1u, (u8)2u, (u8)0u, (u8)255u, (u8)146u, (u8)138u, (u8)0u, (u8)16u};
struct S s0 = {(i32)1795923304l, (u32)2251583251ul, {(u32)0ul, (u32)4294967295ul, (u32)0ul, (u32)0ul}};
struct S s1 = {(i32)(-1933037266l), (u32)1205015197ul, {(u32)4294967295ul, (u32)536870912ul, (u32)16384ul, (u32)4294967295ul}};
/* ps starts at s1, and f2 and case 4 of f3 retarget it to s0, so later ps accesses in f0 and run
   reach whichever struct was chosen last. q1 and q2 both alias g3, so a write through q2 is what
   later reads of *q1 see. */
struct S *ps = &s1;
u32 *q0 = &s0.arr[3];
i16 *q1 = &g3;
i16 *q2 = &g3;
/* Stays zero-initialised until run fills it at its end. */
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
  /* la is local scratch. Every index into it is masked with & 3, so it stays within the four
     entries whatever value is cast into the index. */
  u16 la[4] = {(u16)45355u, (u16)11165u, (u16)17841u, (u16)22394u};
  la[2] = (u16)((u32)((u32)((i8)(-7)) + (u32)((u32)((i8)((u8)g2) ? (u32)(ps->arr[2] && (u8)255u) : (u32)((u16)((u16)((i8)s1.m0) - (u16)(g2)))))));
  l0 <<= 1;
  /* The product is cut to i16 before the test, so the else branch runs only when the low 16 bits
     of the wrapped product are zero. */
  if (safe_mul_si((i16)((i32)((i32)(s1.m0) & (i32)((i8)a0[4]))), (i16)((i32)((i32)(i0) | (i32)(ps->m0)))))
  {
    /* The % 63 + 1 pattern maps any byte to a divisor from 1 to 63, so this modulo can never
       divide by zero. */
    l0 %= (u8)((u8)((u8)((u16)((i16)(-14311)))) % 63 + 1);
    l0 = (u8)255u;
  }
  else
  {
    i0 = 3;
    /* The outer loop runs three times (i0 = 3, 2, 1). The first inner loop runs once per pass and
       the second four times per pass. */
    while (i0 != 0)
    {
      la[(u8)((i16)((i16)(-(i16)(g0)))) & 3] = (u16)36579u;
      i1 = 1;
      while (i1 != 0)
      {
        l0--;
        /* p0 is replaced here rather than accumulated, so each pass's divisions start from a
           freshly computed value. */
        p0 = safe_add_sl((i32)((u16)((u16)((u16)(la[(u8)((u16)((u32)((u32)(s1.arr[3]) | (u32)((i8)(-99))))) & 3])) >> 13)), (i32)(safe_add_ui(la[0], (u16)la[3])));
        l0--;
        i1--;
      }
      i1 = 4;
      while (i1 != 0)
      {
        /* Both divisors are at least 1. The second comes from a 0/1 comparison, so it is 1 or 2. */
        p0 /= (i32)((u8)(a0[(u8)(g3) & 7]) % 63 + 1);
        la[3] = (u16)((i16)(-(i16)(safe_shr_uc((u8)((*q1) ? (u8)(*q1) : (u8)0u), (u8)((i8)(-128) || (u32)0ul)))));
        p0 /= (i32)((u8)((u8)((i16)((i8)(-8)) >= (i16)((i16)g1))) % 63 + 1);
        i1--;
      }
      i0--;
    }
    if ((u32)1ul)
    {
      la[1]--;
      /* i1 is always 0 by this point: the if branch never touches it, and each while loop in the
         else branch counts it down to 0. The masked value is therefore 0, which matches no case
         label, so the default arm runs. */
      switch ((u8)(i1) & 7)
      {
      case 4:
        l0 = (u8)0u;
        break;
      case 5:
        l0 = (u8)((u16)((u16)((u16)((i32)((i32)((u32)((u32)((*q1)) & (u32)(s0.arr[0])))) < (i32)((i8)a0[(u8)((u16)36439u) & 7]))) ^ (u16)((u16)((u32)(ps->m1) < (u32)((i8)((i32)((*q1)) != (i32)(s0.m0)))))));
        break;
      case 6:
        break;
      case 7:
      default:
        /* Shifting the u16 difference left by 7 drops its high bits, so p0 ends up between 0 and
           65535. */
        p0 = (i32)((u16)((u16)((u16)(safe_sub_ui((u16)17054u, la[(u8)((i32)(-1l)) & 3]))) << 7));
        la[(u8)((i8)(!((u16)2u))) & 3] = g2;
        break;
      }
    }
    else
    {
      la[(u8)((u16)(!(ps->arr[3]))) & 3]++;
    }
    l0++;
  }
  /* The u8 element is reinterpreted as i8 before widening, so an element of 200 becomes -56 and is
     returned as 4294967240. With i1 at 0 the shift leaves ps->m0 unchanged, and its low three bits
     pick the element. */
  return (u32)((i8)a0[(u8)(safe_shr_sl(ps->m0, i1)) & 7]);
}

i32 f1(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i8 l0 = (i8)((i16)((i8)127) <= (i16)(g3));
  u32 *lp = &g1;
  u16 la[4] = {(u16)64959u, (u16)0u, (u16)2u, (u16)16u};
  (*q0) = (u32)(f0((i32)(s1.arr[(u8)(safe_shr_ul((u32)4294967295ul, (u8)a1[7])) & 3] ? s1.m0 : s0.m0)));
  /* g0 is written only after the f0 call just above has returned, so that call still sees the
     earlier g0. */
  g0 = (u8)50u;
  l0++;
  /* The result is a single comparison, so f1 returns only 0 or 1. */
  return (i32)((u32)((u32)((u32)(~(u32)((u32)((u32)((u32)(g1) | (u32)((i8)g4))))))) <= (u32)((i16)((i16)(l0 ? (i16)i0 : (*q2)))));
}

i8 f2(u32 p0, i32 p1, i32 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)((u8)33u > (u8)1u);
  u16 l1 = (u16)((i32)2147483647l);
  /* p0 is rebuilt from a comparison, so it leaves this line as 0 or 1 whatever was passed in. */
  p0 = (u32)((u32)((u32)(safe_mod_sc((i8)p0, (i8)l0) && (i8)((u32)(s1.m1) >= (u32)((i8)s0.m0)))) < (u32)((u8)(safe_sub_si((i16)(-2), (i16)s0.arr[1]))));
  /* l1 holds 65535 once its i32 initialiser is cut to u16, so l1 + 1 wraps to 0. When the false
     arm is taken, safe_div_uc therefore gets a zero divisor and returns its dividend unchanged. */
  g0 = (u8)(safe_shl_uc((u8)((u16)((u16)((u16)(g2)) >> 6)), safe_shr_uc(g4, (u8)83u)) ? (u8)p2 : safe_div_uc((u8)((u32)((u32)((u32)((u32)i1)) >> 21)), (u8)((u16)((u16)(l1) + (u16)((u16)1u)))));
  p2 = (i32)(f1());
  /* From here ps points at s0. Both f1 calls below reach f0, which reads through ps, so they see
     s0 rather than s1. */
  ps = &s0;
  l0 = (i16)(f1());
  return (i8)((u8)((u16)(~(u16)(g2))) && (i32)((i16)(-(i16)(i0))));
}

u32 f3(i16 p0, i16 p1, i8 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  u32 l0 = (u32)s1.m0;
  /* Case 0 has no break and falls into case 1. Values 2, 3 and 7 match no label and go straight
     past the switch. */
  switch ((u8)((i8)((u32)((u32)((u16)((u32)((u32)(i0) | (u32)(ps->m1)))) - (u32)(s1.m1)))) & 7)
  {
  case 0:
    a1[(u8)((u32)(ps->arr[2] >= s1.m1)) & 7] = safe_shr_uc((u8)((i8)(s1.arr[(u8)((i32)(-1907439202l)) & 3] && g2) ^ (i8)(p2)), i1);
    s1.arr[2] = (u32)(f0(safe_sub_sl(s1.m0, s0.m0)));
  case 1:
    if ((i8)(-69))
    {
      q1 = &g3;
      if ((u8)((i16)(-(i16)(safe_sub_sc(p2, p2)))))
      {
        g2--;
      }
      else
      {
        p2 = (i8)(f0((i32)s1.m0));
      }
    }
    f0((i32)(*q2));
    break;
  case 4:
    ps = &s0;
    break;
  case 5:
    break;
  case 6:
    /* Returns early only when a1[4] is non-zero; otherwise control breaks out and continues with
       the f0 calls below. */
    if ((i16)(a1[4]))
      return (u32)(safe_mod_ui((u16)((u16)2u ? (u16)p1 : (u16)50901u), (u16)((u16)((u16)((u16)37529u) + (u16)(g2)))));
    break;
  }
  /* i1 is still 0, so the mask makes f0's argument 0 here. */
  p1 = (i16)(f0((i32)((i32)((i32)((i32)(-968375334l)) & (i32)(i1)))));
  s1.arr[(u8)((u16)(!((i8)(-128)))) & 3] = (u32)(f0((i32)((i32)((i32)(s0.m0) ^ (i32)((i16)s0.arr[(u8)((u8)(p2 ? (u8)72u : i0)) & 3])))));
  return (u32)((u32)((u32)((u32)((u32)((i32)((i32)2147483647l) <= (i32)((u16)p1)))) ^ (u32)((i8)((u16)((u16)((u16)(g2)) >> 7)))));
}

u32 f4(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* The count 179 is masked to 0..31 inside safe_shl_sl, so this shifts s1.m0 left by 19. */
  i32 l0 = safe_shl_sl(s1.m0, (u8)179u);
  /* A value divided by itself gives 1, unless g2 is 0; then the helper hands back g2 and l1 is 0. */
  u16 l1 = safe_div_ui(g2, g2);
  u32 l2 = (u32)(a1[(u8)((i32)((u16)((u16)(g2) ^ (u16)((u16)a1[3])))) & 7]);
  /* No earlier code in this run writes g3, so it still holds -32768, whose low byte is 0. Nothing
     in the loop writes g3 either, so every pass takes case 0. */
  for (i0 = 0; i0 < 3; i0++)
  {
    l0 &= (i32)((i32)g1);
    l2--;
    switch ((u8)(g3) & 7)
    {
    case 0:
      l0 |= (i32)((i32)2147483647l);
      break;
    case 1:
      l0 ^= (i32)((i32)(f0((i32)((i16)((i16)((*q1)) & (i16)(g0))))));
    case 2:
      break;
    case 3:
    case 7:
      if ((i16)(f0((i32)((i16)(~(i16)((i8)(-106)))))))
        continue;
      l1 = l1;
      break;
    }
  }
  l2 = (u32)(f0((i32)(g1 || s0.m1)));
  i0 = 2;
  /* Runs twice. The inner do-while runs its body four times per pass, recomputing l2 from s1.m0
     each time. */
  while (i0 != 0)
  {
    l1 += (u16)((u16)(!((u32)0ul)));
    l1 = (u16)(f0((i32)((u16)18628u || (u8)s0.m0)));
    i1 = 4;
    do
    {
      l2 = (u32)((i32)(~(i32)((i32)((u32)(-(u32)((u32)s1.m0))))));
      i1--;
    } while (i1 != 0);
    i0--;
  }
  return (u32)((u16)(g3) < (u16)((u16)(f0((i32)((u32)((i32)g1) < (u32)(l2))))));
}

i16 f5(u8 p0, i16 p1, i16 p2)
{
  u8 i0 = 0;
  u8 i1 = 0;
  /* ps->m1 and s1.m1 are cut to i8 before multiplying, so only their low bytes matter. */
  i8 l0 = safe_mul_sc((i8)ps->m1, (i8)s1.m1);
  i8 l1 = safe_mul_sc(l0, (i8)(-128));
  u32 l2 = (u32)((u32)((u32)(g2) | (u32)((u32)4294967295ul)));
  u16 la[4] = {(u16)8274u, (u16)65535u, (u16)37646u, (u16)51583u};
  i0 = 2;
  while (i0 != 0)
  {
    l1 = (i8)((u16)((i32)((i32)((i32)(f0(ps->m0))) & (i32)((u16)8u))));
    i1 = 1;
    do
    {
      l2 = safe_sub_ul((u32)((i16)(-(i16)(safe_sub_sc(l1, (i8)l0)))), s0.m1);
      l1 = l0;
      i1--;
    } while (i1 != 0);
    i0--;
  }
  if ((u16)(f0(s1.m0)))
  {
    p0++;
    /* Cases 0 and 1 have no break and fall into case 2. Every value from 0 to 2 therefore ends
       with p0 set to 255 and then wrapped to 0 by the increment. */
    switch ((u8)(ps->m1) & 7)
    {
    case 0:
      p2 %= (i16)((u8)((u8)((i16)((i16)(safe_add_uc(p0, (u8)1u)) | (i16)((i16)((u16)((u16)((u16)((u16)4u)) >> 8)))))) % 63 + 1);
      p1 = (i16)((i16)((i16)((u8)((u8)((u8)((i16)((i16)((u8)((u8)255u)) >> 3))))) << 5));
    case 1:
      l0 = safe_sub_sc((i8)((u32)((*q0)) > (u32)(safe_add_sc(l0, l0))), (i8)((u32)(safe_add_si(p1, (i16)s0.m1)) <= (u32)((u32)((i16)i0))));
      l0 = (i8)((i16)(g2 || (i8)l2) && (u16)(f0(safe_shl_sl(s0.m0, i0))));
    case 2:
      p0 = (u8)255u;
      p0++;
      break;
    default:
      p0--;
      break;
    }
    /* Returns early only when the shifted difference is non-zero. a0[2] is the shift count, masked
       to 0..15. */
    if (safe_shl_si(safe_sub_si((i16)(*q1), p1), a0[2]))
      return (i16)((i16)((i16)((u8)(f0((i32)((i16)((i16)(i0) ^ (i16)(g0)))))) + (i16)((u8)(safe_shl_ul((u32)1051209287ul, (u8)255u)))));
  }
  else
  {
    i0 = 2;
    while (i0 != 0)
    {
      la[(u8)((u8)((i8)16 && (i16)128)) & 3]--;
      l0 = (i8)(f0((i32)((u32)(g4) == (u32)((u32)64ul))));
      i0--;
    }
    l2 = (u32)(f0((i32)g4));
  }
  return (i16)(f0(safe_mul_sl((i32)(-1832514627l), (i32)2147483647l)));
}

void run(void)
{
  u8 i0 = 0;
  u8 i1 = 0;
  i16 l0 = (i16)(ps->m0 || (i8)(*q2));
  /* st keeps its value between calls; it is read as -2 in the default arm below. */
  static i32 st = (i32)(-2l);
  /* The calls run in a fixed order, and each sees the globals left by the earlier ones, so moving
     a call changes the checksum. */
  f0((i32)1120359832l);
  f1();
  f2(safe_mod_ul(s0.arr[(u8)(safe_shr_sl(s1.m0, (u8)ps->arr[0])) & 3], ps->m1), safe_shr_sl((i32)(-2147483647l - 1l), (u8)2u), (i32)((u16)((u16)((i8)s0.arr[(u8)((i32)((u16)((u16)((u16)(g2)) >> 2))) & 3]) - (u16)(g2))));
  f3((i16)((i8)ps->m0), (*q1), (i8)((u32)((u32)(s1.m1) & (u32)(g4))));
  f4();
  f5(a0[(u8)((i8)(f0((i32)(ps->m0 ? (i32)2147483647l : ps->m0)))) & 7], (i16)((i16)s1.m1 && (i16)32767), (i16)((i16)(-(i16)((i8)i1))));
  g0 = (u8)(f0((i32)(f0(safe_mod_sl((i32)33554432l, (i32)l0)))));
  /* No earlier code writes g1, so it is 0 here and the decrement wraps it to 4294967295. Shifting
     that right by 16 gives 65535, whose low three bits are 7, so the switch takes the default arm. */
  g1--;
  switch ((u8)((u32)((u32)((u32)((u32)(g1)) >> 16))) & 7)
  {
  case 0:
    s0.arr[(u8)(g4) & 3] = (u32)((i32)((i32)((i32)((u32)(s0.m1 <= (u32)4294967295ul))) ^ (i32)(safe_div_sc(safe_sub_sc((i8)(*q1), (i8)114), (i8)((u32)((u32)((u8)ps->m1) | (u32)(s0.arr[(u8)((i16)256) & 3])))))));
    (*q2) = safe_div_si((i16)(f0((i32)((u16)((u16)((u16)(g2)) << 3)))), safe_shl_si((i16)((i16)(-(i16)((u8)s1.m0))), (u8)((u8)g4 ? (u8)(*q1) : (u8)130u)));
    break;
  case 1:
    ps->arr[(u8)(safe_div_uc(g0, (u8)ps->m0)) & 3] = (u32)((i16)((i16)(g0) - (i16)((i8)((u8)((u32)((u32)((u16)s0.m1) * (u32)((u32)332191958ul))) ? (i8)(f0(s0.m0)) : safe_mul_sc((i8)ps->arr[(u8)((u8)((*q2) || (u16)s1.m1)) & 3], (i8)(*q1))))));
    ps->m0 = (i32)((u32)((u32)(safe_sub_ul(safe_mod_ul(g1, s0.m1), s0.arr[(u8)((i32)(ps->m0)) & 3])) ^ (u32)((u8)((i32)(~(i32)((i32)((i16)g4)))))));
    break;
  case 2:
    *ps = s1;
    l0 &= (i16)((i16)((u16)((u16)((i16)((i16)((i16)((u8)((u8)3u)) << 3))) ^ (u16)((u16)((u32)((u32)((i8)106) & (u32)(s0.m1)))))));
    break;
  default:
    ps->arr[2] ^= (u32)(safe_sub_ul((u32)((u16)a1[(u8)((u32)4294967295ul) & 7] ? (u32)128ul : s1.arr[(u8)(safe_shr_sc((i8)st, a1[0])) & 3]), safe_add_ul(ps->arr[2], (u32)2ul)));
    break;
  }
  s0 = *ps;
  f3(safe_shr_si((i16)14904, a0[(u8)((i8)((i16)a1[1])) & 7]), (i16)((u32)(~(u32)(s1.arr[(u8)(g3) & 3]))), (i8)(g4));
  a1[0]++;
  l0 = (i16)(f0((i32)((u8)(*q2) ? s0.m0 : ps->m0)));
  /* The checksum is a base-31 polynomial hash over every global, in a fixed order, wrapping mod
     2^32. Signed values are converted to u32 first, so an i8 of -2 contributes 4294967294. */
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
/* Under REFERENCE the checksum is printed; the cast to unsigned long matches the %lu format. */
int main(void)
{
  run();
  printf("%lu\n", (unsigned long)checksum);
  return 0;
}
#else
/* Without REFERENCE nothing is printed, and the result remains only in the checksum global. */
void main(void)
{
  run();
}
#endif

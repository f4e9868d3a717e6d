/* A seed that touches the integer widths (char, int, short long and long, signed and unsigned)
   together with float, a struct, bit-fields, a rom table and two variables in the far_data udata
   section. These go through arithmetic and compound assignments, shifts by a variable count, casts
   across the widths and to and from float, a switch returning table values, for, while and do
   loops with break and mixed && and ||, pointer writes, and calls to static, long and float
   functions. */
struct pt { int x; char y; long z; };
struct bits { unsigned a : 1; unsigned b : 3; unsigned c : 4; };
rom const unsigned char table[5] = {1, 2, 3, 5, 8};
char c1; unsigned char uc; int i1; unsigned int ui; short long sl; unsigned short long usl;
long l1; unsigned long ul; float f1;
struct pt p; struct bits bf; char arr[8]; int *ip; char *cp;
#pragma udata far_data
int banked; long bl;
#pragma udata
static int add(int a, int b) { return a + b; }
long mul(long a, long b) { return a * b; }
float fdiv(float a, float b) { return a / b; }
unsigned char pick(unsigned char k) {
  switch (k) { case 0: return 3; case 1: return table[k]; case 7: return 9; default: return 0; }
}
void main(void) {
  char lc; int li; long ll; short long ls; float lf; unsigned char k;
  lc = c1 + 3; li = i1 * ui; ll = l1 / 7; ls = sl % 5; lf = f1 * 2.5;
  uc <<= 3; ui >>= 2; l1 <<= k; ul >>= k; sl += ls; usl -= 9; i1 |= 0x100; c1 &= uc; l1 ^= ll;
  bf.a = 1; bf.b += 2; bf.c = bf.b + bf.a; p.x = bf.c; p.z = p.x * 3L; p.y = -p.y;
  for (k = 0; k < 8; k++) arr[k] = table[k % 5] + k;
  ip = &i1; *ip += 4; cp = arr; cp[2] = *cp + 1;
  while (li > 0) { li -= 3; if (li == 5) break; }
  do { ll++; } while (ll < 10 && ll != 3 || !lc);
  banked = add(li, banked); bl = mul(bl, l1); f1 = fdiv(lf, 3.0);
  k = pick(uc); lc = k ? lc : -lc; ul = (unsigned long)f1; f1 = (float)l1; ls = (short long)c1;
  if (ul > 100000UL) ul = ~ul; else ul = -ul;
  i1 = (int)(ll >> 9); uc = (unsigned char)(ui >> 8); li = ui / k; li = i1 % k;
}

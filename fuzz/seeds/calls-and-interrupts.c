/* A seed for calls with char, int and long arguments, recursion, loops, pointer writes into an int
   array, long arithmetic, and an interrupt handler. */
char g; int gi; long gl;
void isr(void);
#pragma code high_vector=0x08
/* Inline assembly jumps to isr from the code placed at the high vector address 0x08. */
void high(void) { _asm goto isr _endasm }
#pragma code
#pragma interrupt isr
void isr(void) { g++; gi += 2; }
int f3(char a, int b, long c) { int t; t = a + b; return t + (int)c; }
char rec(char n) { if (n == 0) return 1; return n * rec(n - 1); }
int sumto(int n) { int s; s = 0; while (n) s += n--; return s; }
void main(void) {
  int local[4]; char *p; long q; unsigned char i;
  for (i = 0; i < 4; ++i) local[i] = f3(i, gi, gl);
  p = (char *)local; *p++ = 1; *(p + 1) = 2; q = local[1] * (long)local[2];
  gl = q / local[3] + q % 7 - (q << 2) + (q >> 1);
  /* && binds tighter than ||, so this reads gi == 3 || (g != 2 && !gl). */
  g = rec(5) + sumto(10); gi = gi > 0 ? gi : -gi; gi = gi == 3 || g != 2 && !gl;
}

/* The constant if leaves the else branch's while loop unreachable, and case 1 falls through into
   default. */
unsigned long b8;
long l;
unsigned char k, c;
void f(void) {
  if (1) { switch (c) { case 0: l = 1; break; case 1: l = 2; default: l = 3; } } else { while (b8 && k++ < 3) { l <<= 1; } }
}

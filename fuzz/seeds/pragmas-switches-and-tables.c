#pragma varlocate 1 cnt
char cnt;
far rom const long tbl[6] = {1L, -2L, 70000L, 0x7FFFFFFFL, -70000L, 5L};
near rom const char ntbl[3] = {1, 2, 3};
char ov1;
long sw(long v) {
  /* Scattered case values (-1, 0x10000, 70000) sit beside the consecutive run 5 to 8. */
  switch (v) { case -1L: return 1; case 70000L: return 2; case 0x10000L: return 3; case 5: return 4; case 6: return 5; case 7: return 6; case 8: return 7; default: return 0; }
}
short long sws(short long v) { switch (v) { case 1: case 2: return v; case 0x7FFFFF: return -v; } return 0; }
void big(void) { char buf[100]; char i; for (i = 0; i < 100; i++) buf[i] = i; cnt = buf[cnt]; }
unsigned char rec(unsigned char n) { return n ? n + rec(n - 1) : 0; }
#pragma interruptlow lowisr save=PROD
void lowisr(void) { cnt++; }
#pragma interrupt hisr
void hisr(void) { long l; l = tbl[cnt % 6] * 3; cnt = (char)(l >> 8); }
void main(void) {
  long acc; char i;
  acc = 0;
  for (i = 0; i < 6; i++) acc += sw(tbl[i]) + sws(tbl[i]) + ntbl[i % 3];
  _asm
    movlw 5
    movwf cnt, 0
  _endasm
  big(); cnt = rec(cnt);
  ov1 = cnt;
  acc = acc / tbl[i & 3] % 7 << 3;
  cnt = acc > 0 ? (char)acc : -(char)acc;
}

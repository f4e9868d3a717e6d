/* Assigns to the constant 1 as a statement, initialiser element, nested loop body and call
   argument. */
int x; int f(int, int, int);
void g(void) { 1 = x; }
void h(void) { int l[3] = { 1, 2, 1 = x }; }
void k(void) { switch (x) { case 1: while (x) { x = 2; 1 = x; } } }
void m(void) { f(x, x, 1 = x); }

/* The body of f reads u, which is declared nowhere in the input. */
int x;
int f(int a) { int l = 1; x = a; return u + l; }

/* An automatic and a static char array of 100000000 elements, both with initialisers. */
void f(void) { char a[100000000] = {1}; static char s[100000000] = "x"; }

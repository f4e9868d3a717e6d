//tolvec -sco
char x;
void f(void) { char y; y = x; x = y + 1; }

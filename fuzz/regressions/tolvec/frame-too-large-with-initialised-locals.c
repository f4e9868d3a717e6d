/* Three initialised locals, two char arrays and an int, share one function's frame. */
void f(void) { char a[100] = {1}; char b[30] = {2}; int c = 3; c = c + 1; }

/*
 * A #line marker with nothing between its quotes, placed before code that needs a location.
 */
#line 1 ""
char x;
void f(void) { x = 1; }

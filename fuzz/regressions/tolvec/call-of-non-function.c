/* Calls g, an int object, as a function inside an assignment. */
int g;
int f(void) { int a = 2; a = g(3); return a; }

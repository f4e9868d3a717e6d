/* A parameter declared with the typedef storage class. */
int f(typedef int a) { return 0; }

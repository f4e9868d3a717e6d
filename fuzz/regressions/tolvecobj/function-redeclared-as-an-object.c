/* b and c are each declared both as a function and as an object, then c is assigned. */
int b(int);
int b = 2;
unsigned c;
int c(int);
void main(void) { c = 1; }

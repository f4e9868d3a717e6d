/* A float is stepped through a pointer, a member pointer and a subscript, then post-incremented
   into an int. */
struct S { char c; float f; } st, *ps;
float *p, g;
int i;
void main(void) {
  ps = &st; p = &g;
  (*p)++; ps->f--; p[0]++;
  i = ps->f++;
}

/* In f a block returns 7 first, so the while loop with its break and the empty switch after it
   cannot be reached. */
unsigned char r;
long a[8];
signed char g(long p) { return p == 3; }
signed char f(void)
{
  unsigned char i;
  {
    return 7;
    {
      i = 4;
      while (i != 0)
      {
        if (g(a[r & 7]))
          break;
        i--;
      }
    }
  }
  switch (r & 7)
  {
  }
}
void main(void) { r = f(); }

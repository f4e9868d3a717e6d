/* bump in C: adds one to the count. Built into a library in place of
   bump.asm, it links into the same program. */
extern unsigned char count;

void bump(void)
{
  count++;
}

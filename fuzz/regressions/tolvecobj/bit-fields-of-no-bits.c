/* Named bit-fields of width zero, h and u, are written, compounded, shifted and read through union
   v and pointer pz. */
struct Z { unsigned a:3; int h:0; unsigned u:0; unsigned b:2; };
union V { struct Z z; unsigned char raw; } v;
struct Z *pz;
signed char r1;
unsigned char k;
void main(void) {
  pz = &v.z; k = 1;
  v.z.h = -1; v.z.u = 7; pz->h += 3; pz->u |= k; v.z.h >>= k; v.z.u <<= 1;
  r1 = v.z.h + pz->u + v.z.b;
}

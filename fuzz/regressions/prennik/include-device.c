/*
 * The include names a device file whose reads never reach an end.
 */
#include "/dev/zero"
int x;

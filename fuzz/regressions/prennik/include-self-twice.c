#include "t.c"
#include "t.c"

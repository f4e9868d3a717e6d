#if 0
#else
#else
#endif
#if 1

#include "compiler/back/optdurn-passes.h"
void s_optimize_banking(block_t*) {}

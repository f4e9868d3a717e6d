#include "compiler/back/optdurn-passes.h"
bool perform_procedural_abstraction(sym_t*, ocode_t*) { return false; }

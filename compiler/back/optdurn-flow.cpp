#include "compiler/back/optdurn-passes.h"
bool s_branch_optimizations(ocode_t*) { return false; }
bool s_block_branch_optimizations(block_t*) { return false; }
bool s_unreachable_code_removal(block_t*) { return false; }
bool s_straighten(block_t*, int32_t*) { return false; }
bool s_tail_merging(block_t*, int32_t*) { return false; }
bool s_conditional_invariant_code_motion(block_t*) { return false; }
int s_compare_instructions(const ocode_t*, const ocode_t*) { return 1; }

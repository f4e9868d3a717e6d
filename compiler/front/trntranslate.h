#pragma once
// The tree translator: one translation unit's syntax tree into the
// statement list of low-level trees that code generation reads.
#include "compiler/front/pcodehl.h"
#include "compiler/front/pcodell.h"

// Translates the unit; null when the root is null or the tree's shape was
// refused ("syntax error"). The list is the caller's; the tree keeps only
// its pre-order links.
stmt_t* trnTranslateAST(pcodehl_t* root);
// Threads the subtree in pre-order through the nodes' next links.
void trnFlattenAST(pcodehl_t* node);

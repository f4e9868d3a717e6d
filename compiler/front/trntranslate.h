#pragma once
// The tree translator: one translation unit's syntax tree into the
// statement list of low-level trees that code generation reads.
#include "compiler/front/pcodehl.h"
#include "compiler/front/pcodell.h"

// Translates the unit; null when the root is null or the tree's shape was
// refused ("syntax error"). The list is the caller's; the tree is left as
// it was.
stmt_t* trnTranslateAST(pcodehl_t* root);

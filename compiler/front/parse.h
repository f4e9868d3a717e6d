#pragma once
// The C parser's entry points as the driver calls them. yyparse reads yyin.
#include "compiler/front/pcodehl.h"

int yyinitparse();  // 0 when the scanner and the file-level typedef scope are ready
int yyparse();      // 0 when the input was accepted
void yyuninitparse();
pcodehl_t* hl_get_ast();

#pragma once
// The parser's entry points as the driver calls them.
#include <cstdio>

int yyinitparse();
int yyparse(FILE* input);
void yyuninitparse();

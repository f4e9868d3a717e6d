#include "compiler/front/parse.h"

// The C parser is not built yet: parsing reads nothing and builds nothing.
int yyinitparse() { return 0; }
int yyparse(FILE*) { return 0; }
void yyuninitparse() {}

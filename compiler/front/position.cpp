#include "compiler/front/position.h"

int yylineno = 0;
std::string yyfilename;

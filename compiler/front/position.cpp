#include "compiler/front/position.h"

// yylineno lives with the scanner, which the generator writes.
std::string yyfilename;

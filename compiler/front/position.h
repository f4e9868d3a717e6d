#pragma once
// The current source position: the line and the file name as the line
// markers give them. Kept by the scanner while parsing and by the translator
// while translating; every diagnostic reports it.
#include <string>

extern int yylineno;
extern std::string yyfilename;

#pragma once
// The current source position: the line and the file name as the line
// markers give them. Kept by the scanner while parsing and by the translator
// while translating; every diagnostic reports it.
#include <string>

extern int yylineno;
extern std::string yyfilename;

// The position moved to a line of the source for the diagnostics of a later
// pass (the back end reports at the line an element came from), and put
// back when it goes.
class PositionAt {
 public:
  PositionAt(int line, const char* file) : savedLine_(yylineno), savedFile_(yyfilename) {
    yylineno = line;
    yyfilename = file ? file : "";
  }
  ~PositionAt() {
    yylineno = savedLine_;
    yyfilename = savedFile_;
  }
  PositionAt(const PositionAt&) = delete;
  PositionAt& operator=(const PositionAt&) = delete;

 private:
  int savedLine_;
  std::string savedFile_;
};

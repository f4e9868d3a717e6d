// Conditional groups, #line, #error and the null directive. An open
// conditional is one entry on the scanner's start-condition stack: the state
// to return to at its #endif.
#include <cstdio>

#include "preprocessor/cpp.h"

namespace prep {

namespace {

// One entry per open conditional, innermost last: where it began, so that
// an #endif that never comes and a second #else can name the opening line.
struct OpenConditional {
  const char* keyword;
  std::string file;
  int32_t line;
  int includeDepth;
  bool sawElse;
  bool reported;
};
std::vector<OpenConditional> s_open;

void open_conditional(const char* keyword) {
  s_open.push_back({keyword, yyfilename, current_line(), include_depth(), false, false});
}

bool is_true(const value_t& v) {
  if (v.type == FLOAT) return !(v.f == 0.0L);
  return v.bits != 0;
}

int cpp_if() {
  open_conditional("#if");
  value_t v = s_expr(true);
  if (s_curtok() != '\n') print_error("malformed expression");
  cpp_lineno();
  return is_true(v) ? 1 : 0;
}

int cpp_elif() {
  if (s_open.empty()) {
    print_error("#elif without matching #if");
    return -1;
  }
  value_t v = s_expr(true);
  if (s_curtok() != '\n') print_error("malformed expression");
  cpp_lineno();
  return is_true(v) ? 1 : 0;
}

int cpp_ifdef(const char* keyword) {
  open_conditional(keyword);
  if (cpp_lex() != TOK_IDENT) {
    print_error("identifier expected in #ifdef");
    return 0;
  }
  return macro_find(token_text) ? 1 : 0;
}

int cpp_else() {
  if (cpp_lex() != '\n') print_error("extraneous input following #endif");
  cpp_lineno();
  if (!s_open.empty()) {
    OpenConditional& open = s_open.back();
    if (open.sawElse)
      print_error("#else after #else of the conditional begun on line %ld", static_cast<long>(open.line));
    open.sawElse = true;
    return 0;
  }
  print_error("#else without matching #if");
  return -1;
}

int cpp_endif() {
  if (cpp_lex() != '\n') print_error("extraneous input following #endif");
  cpp_lineno();
  if (!s_open.empty()) {
    s_open.pop_back();
    return 0;
  }
  print_error("#endif without matching #if");
  return -1;
}

int run_handler(Conditional directive) {
  bool byName = directive == COND_IFDEF || directive == COND_IFNDEF;
  scan_push(byName ? SC_IFDEF : SC_IFEXPR);
  int result = 0;
  switch (directive) {
    case COND_IF: result = cpp_if(); break;
    case COND_IFDEF: result = cpp_ifdef("#ifdef"); break;
    case COND_IFNDEF: result = cpp_ifdef("#ifndef"); break;
    case COND_ELIF: result = cpp_elif(); break;
    case COND_ELSE: result = cpp_else(); break;
    case COND_ENDIF: result = cpp_endif(); break;
  }
  scan_pop();
  return result;
}

// "Restore": the state saved by the conditional becomes current. With no
// conditional open there is nothing to restore and ordinary text goes on.
int restore() {
  if (scan_depth() == 0) {
    scan_begin(SC_INITIAL);
    return SC_INITIAL;
  }
  scan_pop();
  return scan_state();
}

// "Save S and go to T": S is pushed as the state to return to.
void save_current_and_go(int next) { scan_push(next); }

}  // namespace

void conditional_directive(Conditional directive) {
  int state = scan_state();
  int result = run_handler(directive);
  bool opening = directive == COND_IF || directive == COND_IFDEF || directive == COND_IFNDEF;
  if (state == SC_INITIAL) {
    switch (directive) {
      case COND_IF:
      case COND_IFDEF: save_current_and_go(result ? SC_INITIAL : SC_IFSKIP); break;
      case COND_IFNDEF: save_current_and_go(result ? SC_IFSKIP : SC_INITIAL); break;
      case COND_ELIF:
        if (result != -1) {
          restore();
          save_current_and_go(SC_IFDONE);
        }
        break;
      case COND_ELSE:
        if (result == 0) restore();
        save_current_and_go(SC_IFSKIP);
        break;
      case COND_ENDIF:
        if (result == 0) restore();
        break;
    }
    return;
  }
  if (opening) {
    save_current_and_go(state);
    return;
  }
  if (directive == COND_ENDIF) {
    restore();
    return;
  }
  int restored = restore();
  if (state == SC_IFSKIP) {
    bool take = directive == COND_ELSE || result != 0;
    save_current_and_go(take ? restored : SC_IFSKIP);
  } else {
    save_current_and_go(directive == COND_ELIF ? SC_IFDONE : SC_IFSKIP);
  }
}

void conditionals_end_of_file(int includeDepth) {
  for (OpenConditional& open : s_open) {
    if (open.reported || open.includeDepth < includeDepth) continue;
    print_error_in(open.file, open.line, "%s without matching #endif", open.keyword);
    open.reported = true;
  }
}

void conditional_reset() { s_open.clear(); }

void cpp_line() {
  int token = cpp_lex();
  if (token == TOK_CONSTANT) {
    // An unsigned constant can name a line past the largest line number.
    bool inRange = val.type != UINT || val.bits <= static_cast<uint32_t>(INT32_MAX);
    auto newLine = static_cast<int32_t>(val.bits);
    if (!inRange) print_error("line number out of range in #line");
    token = cpp_lex();
    if (token == TOK_STRING) {
      yyfilename = token_text.substr(1, token_text.size() - 2);
      token = cpp_lex();
    }
    if (token != '\n') print_error("extraneous input in #line");
    if (inRange) yylineno = newLine;
  } else {
    print_error("expecting integer constant in #lineno");
  }
  cpp_lineno();
}

void cpp_error() {
  print_error_header();
  for (int token = cpp_lex(); token != '\n' && token != 0; token = cpp_lex())
    std::fputs(token_text.c_str(), stderr);
  std::fputc('\n', stderr);
}

void cpp_nul() {}

}  // namespace prep

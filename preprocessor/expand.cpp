// Macro invocation: the look for "(", argument collection, and the expansion
// text that is pushed as input so that the scanner rescans it.
#include "platform/assert.h"
#include "preprocessor/cpp.h"

namespace prep {

namespace {

constexpr size_t MACRO_ALLOC_ARG_BLOCK_SZ = 4096;

// Takes an int so that it also tests token codes from cpp_lex, where a token whose code is one of
// these six characters counts as white space.
bool is_white_code(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void trim_trailing_white(std::string& text) {
  while (!text.empty() && is_white_code(static_cast<unsigned char>(text.back()))) text.pop_back();
}

// TooFew means that a ")" closed the call before every named parameter had its argument.
enum class Collected { Done, TooFew };

// One named argument, read token by token up to its "," (or, for the last
// parameter, its ")").
Collected collect_named(const macro_t& m, size_t index, int32_t callLine, std::string& arg,
                        HideSet& argHide) {
  // Reserved once, so that a typical argument grows without reallocating.
  arg.reserve(MACRO_ALLOC_ARG_BLOCK_SZ);
  // For a variadic macro, index never reaches num_params() - 1 here, so every named argument ends
  // at ",".
  bool last = index + 1 == m.num_params();
  int depth = 0;
  int token = cpp_lex();
  while (is_white_code(token) || token == TOK_BLANKS) token = cpp_lex();
  // The hide set comes from the first non-blank token, so an argument keeps the hide set of the
  // text it came from.
  argHide = hide_set_of_last_token();
  for (;;) {
    // Commas and parentheses inside nested parentheses belong to the argument: in F((a,b),c) the
    // first argument is "(a,b)".
    if (depth == 0 && (last ? token == ')' : token == ',')) break;
    // Token 0 is the end of the input; RunEnd ends the run instead of returning.
    if (token == 0) {
      print_error_at(callLine, "end of file in argument '%s' for macro '%s'", m.params[index].c_str(),
                     m.name.c_str());
      throw RunEnd{-1};
    }
    if (token == '(') ++depth;
    // A ")" at depth 0 that is not the terminator ends the call early. For a three-parameter
    // macro, F(x) fails at index 0 and reports 1 argument found. The ")" is already consumed.
    if (token == ')' && --depth < 0) {
      print_error_at(callLine, "macro '%s' expects %d arguments, but only %d found", m.name.c_str(),
                     static_cast<int>(m.num_params()), static_cast<int>(index + 1));
      return Collected::TooFew;
    }
    // Only identifiers and blanks carry their text in token_text; every other token is appended as
    // the single character of its code.
    if (token == TOK_IDENT || token == TOK_BLANKS) arg += token_text;
    else arg += static_cast<char>(token);
    token = cpp_lex();
  }
  // Leading blanks were skipped above and trailing ones go here, so "( a , b )" gives "a" and "b".
  trim_trailing_white(arg);
  return Collected::Done;
}

// The variadic argument, taken as raw characters up to its ")". A quote
// starts a literal in which parentheses do not count.
bool collect_variadic(const macro_t& m, int32_t callLine, std::string& arg) {
  arg.reserve(MACRO_ALLOC_ARG_BLOCK_SZ);
  int depth = 0;
  // Holds the opening quote character while inside a literal, and 0 outside one.
  char quote = 0;
  for (;;) {
    int c = cpp_input();
    // Unlike a named argument, the end of input here is reported and returned, not thrown.
    if (c == -1) {
      print_error_at(callLine, "end of file in valist argument for macro '%s'", m.name.c_str());
      return false;
    }
    if (quote) {
      arg += static_cast<char>(c);
      // The escaped character is copied unexamined, so in "a\")" the escaped quote does not close
      // the literal.
      if (c == '\\') {
        int next = cpp_input();
        if (next != -1) arg += static_cast<char>(next);
      } else if (c == quote) {
        quote = 0;
      }
      continue;
    }
    // The opening quote is still appended by the statement at the end of the loop.
    if (c == '"' || c == '\'') quote = static_cast<char>(c);
    if (c == '(') ++depth;
    // The post-decrement ends the argument only at depth 0, and that ")" is not kept: "(a), b)"
    // gives "(a), b".
    if (c == ')' && depth-- == 0) return true;
    arg += static_cast<char>(c);
  }
}

}  // namespace

// Returns 1 when the name stays a plain token whose text is token_text, and 0 when the input after
// it was consumed as a call, whether expanded or reported.
int s_identifier() {
  const macro_t* found = macro_find(token_text);
  if (!found) return 1;
  std::string name = token_text;
  // Inside its own expansion a name stands for itself.
  HideSet hide = hide_set_of_last_token();
  if (hides(hide, name)) return 1;
  const macro_t& m = *found;
  // Taken before any look-ahead, so errors point at the name's line even when the arguments span
  // several lines.
  int32_t callLine = current_line();
  if (!m.function_like) {
    cpp_expand_macro(m, {}, hide, {});
    return 0;
  }

  // The look-ahead runs in its own start condition, and the line-start state must be read before
  // the pop.
  scan_push(SC_MACROCALL);
  int token = cpp_lex();
  bool lineStart = scan_macrocall_at_line_start();
  scan_pop();
  if (token != '(') {
    if (token != 0) {
      scan_unput(token & 0xFF);
      // A directive on the line after the name is still a directive.
      if (lineStart) scan_set_bol(true);
    }
    // cpp_lex overwrote token_text during the look-ahead.
    token_text = name;
    return 1;
  }

  // Only spaces and tabs may come before ")". A newline or any other character is an error, and
  // that character is dropped.
  if (m.num_params() == 0) {
    int c;
    do c = cpp_input();
    while (c == ' ' || c == '\t');
    if (c == ')') cpp_expand_macro(m, {}, hide, {});
    else print_error_at(callLine, "')' expected in expansion of macro '%s'", m.name.c_str());
    return 0;
  }

  std::vector<std::string> args(m.num_params());
  std::vector<HideSet> argHides(m.num_params());
  // The variadic parameter, when there is one, is always last and is read as raw characters below.
  size_t named = m.variadic ? m.num_params() - 1 : m.num_params();
  scan_push(SC_MACROARGS);
  for (size_t i = 0; i < named; ++i) {
    if (collect_named(m, i, callLine, args[i], argHides[i]) == Collected::TooFew) {
      scan_pop();
      token_text = ")";
      return 1;
    }
  }
  if (m.variadic) {
    // Arguments read as raw characters produce no token of their own, so this is the hide set of
    // the last token lexed, the "," or "(" just before the argument.
    argHides.back() = hide_set_of_last_token();
    if (!collect_variadic(m, callLine, args.back())) {
      scan_pop();
      return 0;
    }
  }
  scan_pop();
  cpp_expand_macro(m, std::move(args), hide, argHides);
  return 0;
}

// Builds the replacement text and pushes it as a new input source. Its hide set is the caller's
// plus this macro's name, so the rescan does not expand the name again.
void cpp_expand_macro(const macro_t& m, std::vector<std::string> args, const HideSet& hide,
                      const std::vector<HideSet>& argHides) {
  std::string text;
  std::vector<ArgumentRegion> regions;
  if (m.builtin == 1) {
    text = std::to_string(current_line());
  } else if (m.builtin == 2) {
    text = "\"" + yyfilename + "\"";
  } else if (m.body) {
    const std::string& body = *m.body;
    size_t from = 0;
    // Each argument is inserted at its offset and no body text is skipped. For a body "(+)" with
    // points at 1 and 2 for parameters 0 and 1, and arguments "x" and "y", the text is "(x+y)".
    for (const replacement_t& point : m.replacements) {
      TC_ASSERT_IN("preprocessor/scan", point.offset >= from && point.offset <= body.size());
      text.append(body, from, point.offset - from);
      // at() throws for a parameter index outside args. An object-like macro has no args.
      const std::string& arg = args.at(point.param);
      // Records where the argument lies in the text, so that hide_set_of_last_token gives its
      // tokens the argument's hide set instead of the macro's.
      regions.push_back({text.size(), text.size() + arg.size(), argHides.at(point.param)});
      text += arg;
      from = point.offset;
    }
    text.append(body, from, std::string::npos);
  }
  HideSet inner = hide;
  inner.push_back(m.name);
  push_macro_source(m.name, std::move(args), std::move(text), std::move(inner), std::move(regions));
}

void s_defined() {
  // On any error, val keeps this default value.
  val = value_t{};
  int token = cpp_lex();
  if (token == '(') {
    if (cpp_lex() != TOK_IDENT) {
      print_error("identifier expected in 'defined'");
      return;
    }
    val.bits = macro_find(token_text) ? 1 : 0;
    // A missing ")" is reported, but the value found is kept.
    if (cpp_lex() != ')') print_error("')' expected in 'defined ()'");
    return;
  }
  if (token != TOK_IDENT) {
    print_error("'(' expected in 'defined'");
    return;
  }
  val.bits = macro_find(token_text) ? 1 : 0;
}

}  // namespace prep

// The macro table and the #define and #undef directives. A body is stored
// encoded: parameters are insertion points rather than text, 0xFD keeps an
// inserted argument apart from the text before it, and 0xFE marks the
// macro's own name so that it is not expanded again.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "preprocessor/cpp.h"

namespace prep {

namespace {

// Newest definition first; the index finds a name without walking the list.
std::list<macro_t> s_macro_list;
std::unordered_map<std::string, std::list<macro_t>::iterator> s_macro_index;
// How many names of each length the index holds (the last row: that length
// and longer). Most names in a text are no macro's, and most lengths are no
// macro's length: those names are not hashed at all.
constexpr size_t kLengthRows = 64;
std::array<uint32_t, kLengthRows> s_names_of_length{};

uint32_t& s_length_row(const std::string& name) { return s_names_of_length[std::min(name.size(), kLengthRows - 1)]; }

bool is_white(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void skip_rest_of_line() {
  int c;
  do c = cpp_input();
  while (c != '\n' && c != -1);
}

int find_param(const std::vector<std::string>& params, const std::string& name) {
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i] == name) return static_cast<int>(i);
  return -1;
}

bool definitions_agree(const macro_t& a, const macro_t& b) {
  return a.num_params() == b.num_params() && a.variadic == b.variadic &&
         a.replacements.size() == b.replacements.size() && a.body == b.body;
}

enum class ListResult { Complete, Failed, FailedAtLineEnd };

// The parameter list after "(", up to and including its ")".
ListResult read_parameters(macro_t& m) {
  for (;;) {
    int token = cpp_lex();
    if (token == ')') return ListResult::Complete;
    if (token == TOK_IDENT) {
      for (const std::string& earlier : m.params)
        if (earlier == token_text)
          print_error("duplicate parameter name '%s' in macro '%s'", token_text.c_str(), m.name.c_str());
      m.params.push_back(token_text);
      token = cpp_lex();
    } else if (token == TOK_ELLIPSIS) {
      m.variadic = true;
      m.params.push_back("__VA_ARGS__");
      token = cpp_lex();
      if (token == ')') return ListResult::Complete;
      print_error("syntax error in macro argument list, expecting ')'");
      if (token == '\n' || token == 0) return ListResult::FailedAtLineEnd;
      token = cpp_lex();
    } else {
      print_error("syntax error in macro argument list");
      return (token == '\n' || token == 0) ? ListResult::FailedAtLineEnd : ListResult::Failed;
    }
    if (m.params.size() >= MAX_PARAMS) {
      print_error("too many parameters in macro '%s'", m.name.c_str());
      return (token == '\n' || token == 0) ? ListResult::FailedAtLineEnd : ListResult::Failed;
    }
    if (token == ')') return ListResult::Complete;
    if (token == ',' && !m.variadic) continue;
    print_error("syntax error in macro argument list");
    return (token == '\n' || token == 0) ? ListResult::FailedAtLineEnd : ListResult::Failed;
  }
}

// The replacement list, up to the end of the line. False when the body
// needs more insertion points than a macro may have.
bool read_body(macro_t& m) {
  std::string body;
  std::vector<replacement_t> points;
  bool simple = m.params.empty();
  bool paste = false;
  cpp_startmacrobody();
  int token = cpp_lex();
  while (token == ' ') token = cpp_lex();
  while (token != '\n' && token != 0) {
    bool pasteNow = false;
    if (token == '#' && simple) {
      print_error("# or ## operator found in simple macro %s", m.name.c_str());
      body += '#';
    } else if (token == '#') {
      int operand = cpp_lex();
      int param = operand == TOK_IDENT ? find_param(m.params, token_text) : -1;
      if (param >= 0) {
        body += "\"\"";
        points.push_back({static_cast<uint32_t>(body.size() - 1), static_cast<uint32_t>(param)});
      } else {
        print_error("# operator requires a parameter name as operand");
        if (operand == '\n' || operand == 0) break;
      }
    } else if (token == TOK_PASTE) {
      if (simple) print_error("# or ## operator found in simple macro %s", m.name.c_str());
      else pasteNow = true;
    } else if (token == TOK_IDENT && !simple && find_param(m.params, token_text) >= 0) {
      if (!body.empty() && !paste) body += SEPARATOR_MARK;
      points.push_back({static_cast<uint32_t>(body.size()),
                        static_cast<uint32_t>(find_param(m.params, token_text))});
    } else if (token == TOK_IDENT) {
      if (token_text == m.name) body += NOEXPAND_MARK;
      body += token_text;
    } else if (token == ' ') {
      bool pointAtEnd = !points.empty() && points.back().offset == body.size();
      if (body.empty() || body.back() != ' ' || pointAtEnd) body += ' ';
    } else {
      body += token_text;
    }
    paste = pasteNow;
    if (points.size() >= MAX_REPLACEMENTS) {
      print_error("too many parameter uses in macro '%s'", m.name.c_str());
      if (token != '\n' && token != 0) skip_rest_of_line();
      return false;
    }
    token = cpp_lex();
  }
  while (!body.empty() && is_white(body.back())) body.pop_back();
  // Trimming may cut blanks that stood before the last insertion points;
  // those points then move to the new end.
  for (replacement_t& point : points)
    if (point.offset > body.size()) point.offset = static_cast<uint32_t>(body.size());
  body += ' ';
  m.body = body;
  m.replacements = points;
  return true;
}

}  // namespace

macro_t* macro_find(const std::string& name) {
  if (s_length_row(name) == 0) return nullptr;
  auto it = s_macro_index.find(name);
  return it == s_macro_index.end() ? nullptr : &*it->second;
}

macro_t* macro_new(const std::string& name) {
  s_macro_list.emplace_front();
  s_macro_list.front().name = name;
  if (s_macro_index.insert_or_assign(name, s_macro_list.begin()).second) ++s_length_row(name);
  return &s_macro_list.front();
}

macro_t* macro_new_simple(const std::string& name, std::optional<std::string> body, int32_t builtin) {
  if (macro_t* existing = macro_find(name)) {
    if (existing->builtin != builtin || existing->function_like || existing->variadic ||
        existing->body != body)
      print_error("previous definition of macro '%s' does not agree", name.c_str());
    return existing;
  }
  macro_t* macro = macro_new(name);
  macro->body = std::move(body);
  macro->builtin = builtin;
  return macro;
}

void macro_delete(const std::string& name) {
  auto it = s_macro_index.find(name);
  if (it == s_macro_index.end()) return;
  --s_length_row(name);
  s_macro_list.erase(it->second);
  s_macro_index.erase(it);
}

void macro_reset() {
  s_macro_list.clear();
  s_macro_index.clear();
  s_names_of_length.fill(0);
}

void cpp_define() {
  if (cpp_lex() != TOK_IDENT) {
    print_error("expecting macro name, received '%s' instead", token_text.c_str());
    cpp_lineno();
    return;
  }
  macro_t m;
  m.name = token_text;
  int c = cpp_input();
  bool ok = true;
  if (c == '(') {
    m.function_like = true;
    ListResult list = read_parameters(m);
    if (list == ListResult::Complete) {
      ok = read_body(m);
    } else {
      if (list == ListResult::Failed) skip_rest_of_line();
      ok = false;
    }
  } else if (c == ' ' || c == '\t') {
    ok = read_body(m);
  } else if (c != '\n' && c != -1) {
    print_error("illegal character in macro name '%c'", c);
    skip_rest_of_line();
    ok = false;
  }
  if (ok) {
    if (const macro_t* existing = macro_find(m.name)) {
      if (!definitions_agree(*existing, m))
        print_error("previous definition of macro '%s' does not agree", m.name.c_str());
    } else {
      std::string name = m.name;
      *macro_new(name) = std::move(m);
    }
  }
  cpp_lineno();
}

void cpp_undef() {
  if (cpp_lex() != TOK_IDENT) {
    print_error("missing identifier in #undef");
  } else {
    macro_delete(token_text);
    if (cpp_lex() != '\n') print_error("extraneous input after #undef");
  }
  cpp_lineno();
}

}  // namespace prep

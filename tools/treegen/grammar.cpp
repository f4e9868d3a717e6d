/*
 * Turns rules back into text for messages, looks up terminals and nonterminals by name, and
 * supplies helpers the generator relies on. These give bit widths for rule fields, child-access
 * expressions for leaf paths, and a scan telling whether code uses a name as an identifier of its
 * own.
 */
#include "tools/treegen/grammar.h"

#include <cctype>

namespace treegen {

namespace {

// A nonterminal leaf prints as its bare name. An operator without kids prints without brackets, so
// a leaf operator gives "I_X" rather than "I_X()".
void appendTree(const Tree& t, std::string& out) {
  if (t.nt) {
    out += t.nt->name;
    return;
  }
  out += t.op->name;
  if (t.kids.empty()) return;
  out += '(';
  for (size_t i = 0; i < t.kids.size(); ++i) {
    if (i) out += ',';
    appendTree(*t.kids[i], out);
  }
  out += ')';
}

}  // namespace

std::string Rule::text() const {
  std::string out = lhs->name + ": ";
  appendTree(*pattern, out);
  return out;
}

std::string Rule::shape() const {
  if (leaves.empty()) return "(none)";
  std::string out;
  for (size_t i = 0; i < leaves.size(); ++i) {
    if (i) out += ", ";
    const std::string& path = leaves[i].path;
    if (path.empty()) out += "the node itself";
    // Steps are joined with dots, so the path "RL" reads "R.L".
    for (size_t k = 0; k < path.size(); ++k) {
      if (k) out += '.';
      out += path[k];
    }
  }
  return out;
}

const Terminal* Grammar::findTerminal(const std::string& name) const {
  for (const Terminal& t : terminals)
    if (t.name == name) return &t;
  return nullptr;
}

Nonterm* Grammar::findNonterm(const std::string& name) {
  for (Nonterm& n : nonterms)
    if (n.name == name) return &n;
  return nullptr;
}

int ruleFieldWidth(size_t count) {
  int bits = 1;
  while ((size_t(1) << bits) <= count) ++bits;
  return bits;
}

std::string pathExpression(const std::string& path) {
  std::string expr = "p";
  // Each step wraps what is built so far, so the first step ends up innermost: "RL" gives
  // LEFT_CHILD(RIGHT_CHILD(p)).
  for (char step : path) expr = std::string(step == 'L' ? "LEFT_CHILD(" : "RIGHT_CHILD(") + expr + ")";
  return expr;
}

bool mentions(const std::string& code, const std::string& name) {
  auto nameChar = [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t i = 0; i < code.size();) {
    const char c = code[i];
    if (c == '/' && i + 1 < code.size() && (code[i + 1] == '/' || code[i + 1] == '*')) {
      const size_t end = code[i + 1] == '/' ? code.find('\n', i) : code.find("*/", i + 2);
      i = end == std::string::npos ? code.size() : end + 1;
      continue;
    }
    // Literals are skipped whole, a backslash stepping over the character after it.
    if (c == '"' || c == '\'') {
      size_t end = i + 1;
      while (end < code.size() && code[end] != c) end += code[end] == '\\' ? 2 : 1;
      i = end + 1;
      continue;
    }
    if (!nameChar(c)) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < code.size() && nameChar(code[end])) ++end;
    // Looks back past whitespace so that "a . k" and "x-> k" still count as member uses.
    size_t before = i;
    while (before > 0 && isspace(static_cast<unsigned char>(code[before - 1]))) --before;
    const bool member = before > 0 && (code[before - 1] == '.' || (before > 1 && (code.compare(before - 2, 2, "->") == 0 ||
                                                                                 code.compare(before - 2, 2, "::") == 0)));
    // Tokens starting with a digit are never names, and the whole token must equal the name, so
    // "k" does not match inside "kx".
    if (!member && !isdigit(static_cast<unsigned char>(c)) && code.compare(i, end - i, name) == 0 && end - i == name.size())
      return true;
    i = end;
  }
  return false;
}

}  // namespace treegen

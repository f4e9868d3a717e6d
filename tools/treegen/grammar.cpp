#include "tools/treegen/grammar.h"

namespace treegen {

namespace {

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
  for (char step : path) expr = std::string(step == 'L' ? "LEFT_CHILD(" : "RIGHT_CHILD(") + expr + ")";
  return expr;
}

}  // namespace treegen

// The matcher's code: _label, which walks the tree kids first and calls each
// node's labeller; the labellers, which price the rules of one operator in
// rising rule number; the closures, which record what the chain rules from
// one nonterminal derive; and _kids, one case per leaf shape.
#include <map>

#include "tools/treegen/emit.h"

namespace treegen {

namespace {

// "p->kid" tests for the operators a pattern names below its root, parents
// before their kids, so that every node tested exists.
void structureTests(const Tree& t, const std::string& path, std::vector<std::string>& tests) {
  if (t.nt) return;
  if (!path.empty())
    tests.push_back("OP_LABEL(" + pathExpression(path) + ") == " + std::to_string(t.op->number) + " /* " +
                    t.op->name + " */");
  for (size_t i = 0; i < t.kids.size(); ++i) structureTests(*t.kids[i], path + (i == 0 ? "L" : "R"), tests);
}

void emitLabeller(const Grammar& g, const Terminal& op, Output& out) {
  out << "void " << labellerName(op) << "(NODEPTR_TYPE p) {\n";
  std::vector<const Rule*> rules;
  for (const auto& r : g.rules)
    if (r->pattern->op == &op) rules.push_back(r.get());
  if (rules.empty()) {
    out << "  (void)p;\n}\n\n";
    return;
  }
  out << "  brg_state_t* s = STATE_LABEL(p);\n  int c;\n"
         "  void (*pending)(NODEPTR_TYPE, int) = nullptr;\n  int pendingCost = 0;\n";
  for (const Rule* r : rules) {
    out << "  // " << r->number << ": " << r->text() << "\n";
    std::vector<std::string> tests;
    structureTests(*r->pattern, "", tests);
    std::string indent = "  ";
    const std::string named = namedBindings(*r, "    ", true);
    const bool block = !tests.empty() || r->hasConstant || !named.empty();
    if (!tests.empty()) {
      out << "  if (";
      for (size_t i = 0; i < tests.size(); ++i) out << (i ? " &&\n      " : "") << tests[i];
      out << ") {\n";
    } else if (block) {
      out << "  {\n";
    }
    if (block) indent = "    ";
    out << constantBinding(g, *r, indent) << named;
    // Full-width sum: a leaf without a derivation (32767) keeps the rule out.
    out << indent << "c = ";
    for (const Leaf& leaf : r->leaves)
      out << "STATE_LABEL(" << pathExpression(leaf.path) << ")->cost[" << ntConstant(*leaf.nt) << "] + ";
    emitRuleCost(*r, out);
    out << ";\n" << recordCode(*r, "c", indent);
    if (block) out << "  }\n";
  }
  out << "  if (pending) pending(p, pendingCost);\n}\n\n";
}

// What a nonterminal's closure derives, worked out here once: the chain
// rules tried depth first in falling rule number from the nonterminal at
// cost 0, each strictly cheaper derivation recorded and closed at once.
// Each nonterminal reached keeps its cheapest cost and the rule that first
// gave it. As long as a node's other derivations are closed when the
// closure runs (they are: see recordCode), running this walk on the node
// reaches the same costs and rules: the first of the cheapest
// paths is never cut short, for any stop on it was reached as cheaply
// before by a path that is earlier still. So the closure records each
// result directly, with no walk at run time. A result is tried only once
// the one before it on its path (the right side of its rule) is derived
// more cheaply than before: were that one not, the closed derivations
// would already give this one as cheaply.
struct ChainReach {
  long long cost = -1;  // -1: not reached
  const Rule* rule = nullptr;
};

void walkChains(const Nonterm& from, long long cost, std::vector<ChainReach>& reach) {
  for (auto it = from.chainsFrom.rbegin(); it != from.chainsFrom.rend(); ++it) {
    const Rule& r = **it;
    ChainReach& to = reach[r.lhs->number];
    long long c = cost + r.cost.constant;
    if (to.cost >= 0 && c >= to.cost) continue;
    to.cost = c;
    to.rule = &r;
    walkChains(*r.lhs, c, reach);
  }
}

// The results reached from `from` by their rule, each with those reached
// from it inside.
void emitReached(const Grammar& g, const Nonterm& from, const std::vector<ChainReach>& reach,
                 const std::string& in, Output& out) {
  for (const Nonterm& to : g.nonterms) {
    const ChainReach& r = reach[to.number];
    if (!r.rule || r.rule->pattern->nt->number != from.number) continue;
    const std::string cost = "c + " + std::to_string(r.cost);
    const std::string lhs = ntConstant(to);
    out << in << "// " << r.rule->number << ": " << r.rule->text() << "\n"
        << in << "if (" << cost << " < s->cost[" << lhs << "]) {\n"
        << in << "  s->cost[" << lhs << "] = static_cast<int16_t>(" << cost << ");\n"
        << in << "  s->rule." << to.name << " = _rule_index[" << r.rule->number << "];\n";
    emitReached(g, to, reach, in + "  ", out);
    out << in << "}\n";
  }
}

void emitClosure(const Grammar& g, const Nonterm& nt, Output& out) {
  std::vector<ChainReach> reach(g.nonterms.size() + 1);
  reach[nt.number].cost = 0;
  walkChains(nt, 0, reach);
  out << "void _closure_" << nt.name << "(NODEPTR_TYPE p, int c) {\n"
      << "  brg_state_t* s = STATE_LABEL(p);\n";
  emitReached(g, nt, reach, "  ", out);
  out << "}\n\n";
}

void emitKidsShapes(const Grammar& g, Output& out) {
  std::map<std::string, size_t> shapeIndex;
  std::vector<std::vector<const Rule*>> shapes;
  for (const auto& r : g.rules) {
    auto found = shapeIndex.emplace(r->shape(), shapes.size());
    if (found.second) shapes.emplace_back();
    shapes[found.first->second].push_back(r.get());
  }
  for (const auto& rules : shapes) {
    out << "    // " << rules.front()->shape() << "\n";
    for (size_t i = 0; i < rules.size(); ++i)
      out << (i % 8 == 0 ? "    " : " ") << "case " << rules[i]->number << ":" << (i % 8 == 7 || i + 1 == rules.size() ? "\n" : "");
    const Rule& r = *rules.front();
    for (size_t k = 0; k < r.leaves.size(); ++k)
      out << "      kids[" << static_cast<int>(k) << "] = " << pathExpression(r.leaves[k].path) << ";\n";
    out << "      return;\n";
  }
}

}  // namespace

// A record's closure waits until the labeller records another nonterminal
// or ends: a cheaper record of the same nonterminal that follows at once
// replaces it, for every derivation the waiting closure would have offered
// the later one offers more cheaply by the same rule. A record of another
// nonterminal runs the waiting closure first, so that it compares with what
// the closure derives; a cost that loses before the closure loses after it
// too, for a closure only lowers costs.
std::string recordCode(const Rule& r, const std::string& cost, const std::string& in) {
  const std::string nt = ntConstant(*r.lhs);
  const bool chains = !r.lhs->chainsFrom.empty();
  const std::string closure = "_closure_" + r.lhs->name;
  std::string code = in + "if (" + cost + " < s->cost[" + nt + "]) {\n";
  code += in + "  if (pending" + (chains ? " && pending != " + closure : std::string()) + ") {\n";
  code += in + "    pending(p, pendingCost);\n" + in + "    pending = nullptr;\n" + in + "  }\n";
  code += in + "  if (" + cost + " < s->cost[" + nt + "]) {\n";
  code += in + "    s->cost[" + nt + "] = static_cast<int16_t>(" + cost + ");\n";
  // The index comes from the tables, so that a rule added before this one
  // changes the tables and not this code.
  code += in + "    s->rule." + r.lhs->name + " = _rule_index[" + std::to_string(r.number) + "];\n";
  if (chains) code += in + "    pending = " + closure + ";\n" + in + "    pendingCost = " + cost + ";\n";
  return code + in + "  }\n" + in + "}\n";
}

std::string constantBinding(const Grammar& g, const Rule& r, const std::string& indent) {
  if (!r.hasConstant) return "";
  const std::string& k = g.constant.name;
  return indent + "NODEPTR_TYPE " + k + " = " + pathExpression(r.constantPath) + ";\n" + indent + "(void)" + k + ";\n";
}

std::string namedBindings(const Rule& r, const std::string& indent, bool costOnly) {
  std::string code;
  for (const NamedNode& n : r.named) {
    if (costOnly && !mentions(r.cost.kind == CostKind::Guard ? r.cost.condition + "\n" + r.cost.base : r.cost.expression,
                              n.name))
      continue;
    code += indent + "NODEPTR_TYPE " + n.name + " = " + pathExpression(n.path) + ";\n" + indent + "(void)" + n.name + ";\n";
  }
  return code;
}

// Written without #line: the action tests the same text under the
// grammar's line, where the compiler reports a fault in it, so that the
// labellers do not change when rules above this one move.
void emitRuleCost(const Rule& r, Output& out) {
  switch (r.cost.kind) {
    case CostKind::Constant:
      out << r.cost.constant;
      return;
    case CostKind::Guard:
      out << "((" << r.cost.condition << ") ? (" << r.cost.base << ") : " << r.cost.penalty << ")";
      return;
    case CostKind::Expression:
      out << "(" << r.cost.expression << ")";
      return;
  }
}

void emitLabellers(const Grammar& g, const std::string& header, const std::vector<const Terminal*>& ops,
                   Output& out) {
  out << fileIntro(g, header) << "\n";
  for (const Terminal* op : ops) emitLabeller(g, *op, out);
}

void emitClosures(const Grammar& g, const std::string& header, Output& out) {
  out << fileIntro(g, header) << "\n";
  for (const Nonterm& nt : g.nonterms)
    if (!nt.chainsFrom.empty()) emitClosure(g, nt, out);
}

void emitMatcherEntry(const Grammar& g, Output& out) {
  out << "\n#include <cstdlib>\n#include <vector>\n\n"
         "// The kids a node of each operator has; -1: no labeller.\n"
         "static int kid_count(int op) {\n  switch (op) {\n";
  for (const Terminal& t : g.terminals)
    if (t.labelled) out << "    case " << t.number << ": return " << t.kids << ";  // " << t.name << "\n";
  out << "  }\n  return -1;\n}\n\n"
         "static void label_node(NODEPTR_TYPE p) {\n  switch (OP_LABEL(p)) {\n";
  for (const Terminal& t : g.terminals)
    if (t.labelled) out << "    case " << t.number << ": " << labellerName(t) << "(p); return;\n";
  out << "  }\n}\n\n";

  out << "// Records given back wait here for the next nodes labelled: a unit\n"
         "// labelled and freed statement by statement reuses the few records of\n"
         "// its largest statement instead of allocating one per node.\n"
         "static std::vector<brg_state_t*>& spare_states() {\n"
         "  static auto* spare = new std::vector<brg_state_t*>;\n  return *spare;\n}\n\n"
         "// A record before labelling: no nonterminal derived, no rule chosen.\n"
         "static const brg_state_t& unlabelled_state() {\n"
         "  static const brg_state_t unlabelled = [] {\n"
         "    brg_state_t s{};\n"
         "    for (int nt = 1; nt <= brg_nt_count; ++nt) s.cost[nt] = 32767;\n"
         "    return s;\n  }();\n  return unlabelled;\n}\n\n"
         "static brg_state_t* take_state() {\n"
         "  std::vector<brg_state_t*>& spare = spare_states();\n"
         "  if (spare.empty()) return static_cast<brg_state_t*>(malloc(sizeof(brg_state_t)));\n"
         "  brg_state_t* s = spare.back();\n  spare.pop_back();\n  return s;\n}\n\n"
         "// Kids before their parent, the left one first. The walk keeps its own\n"
         "// stack of the nodes entered and not yet labelled, so that no tree is\n"
         "// too deep for the host's; the stack is kept from one tree to the next.\n"
         "void _label(NODEPTR_TYPE root) {\n"
         "  struct Visit {\n    NODEPTR_TYPE node;\n    bool rightToEnter;\n  };\n"
         "  static auto* stack = new std::vector<Visit>;\n"
         "  std::vector<Visit>& entered = *stack;\n"
         "  entered.clear();\n"
         "  NODEPTR_TYPE p = root;\n"
         "  for (;;) {\n"
         "    if (!p) {\n      fatal(\"_label\", \"Null tree\\n\", 0);\n      return;\n    }\n"
         "    brg_state_t* s = STATE_LABEL(p);\n"
         "    if (!s && !(s = take_state())) {\n"
         "      fatal(\"_label\", \"No memory for a state record\\n\", 0);\n      return;\n    }\n"
         "    *s = unlabelled_state();\n"
         "    STATE_LABEL(p) = s;\n"
         "    const int kids = kid_count(OP_LABEL(p));\n"
         "    if (kids < 0) {\n      fatal(\"_label\", \"Bad terminal %d\\n\", OP_LABEL(p));\n      return;\n    }\n"
         "    if (kids > 0) {\n"
         "      entered.push_back({p, kids > 1});\n"
         "      p = LEFT_CHILD(p);\n"
         "      continue;\n"
         "    }\n"
         "    // A leaf: it and every node above whose kids are all labelled, up to\n"
         "    // one whose right kid is still to enter.\n"
         "    label_node(p);\n"
         "    for (;;) {\n"
         "      if (entered.empty()) return;\n"
         "      Visit& top = entered.back();\n"
         "      if (top.rightToEnter) {\n"
         "        top.rightToEnter = false;\n"
         "        p = RIGHT_CHILD(top.node);\n"
         "        break;\n"
         "      }\n"
         "      NODEPTR_TYPE done = top.node;\n"
         "      entered.pop_back();\n"
         "      label_node(done);\n"
         "    }\n"
         "  }\n}\n\n";

  out << "void _kids(NODEPTR_TYPE p, int rule, NODEPTR_TYPE kids[]) {\n"
         "  if (!p) {\n    fatal(\"_kids\", \"Null tree\\n\", 0);\n    return;\n  }\n"
         "  if (!kids) {\n    fatal(\"_kids\", \"Null kids\\n\", 0);\n    return;\n  }\n"
         "  switch (rule) {\n";
  emitKidsShapes(g, out);
  out << "  }\n  fatal(\"_kids\", \"Bad rule number %d\\n\", rule);\n}\n\n"
         "void brg_state_free(brg_state_t* state) {\n"
         "  if (state) spare_states().push_back(state);\n}\n";
}

}  // namespace treegen

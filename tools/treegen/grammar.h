#pragma once
// The tree-pattern generator's model of a grammar: terminals (operators with
// their kid counts), nonterminals in declaration order, pattern trees and
// numbered rules with a cost and up to three actions.
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace treegen {

struct Location {
  std::string file;  // as given to the generator, for #line
  int line = 0;
};

struct Terminal {
  std::string name;
  int number = 0;
  int kids = 0;
  bool labelled = true;  // false: _label refuses it as a bad terminal
};

struct Rule;
struct SourceFile;

struct Nonterm {
  std::string name;
  int number = 0;                    // 1.. in declaration order
  int capacity = -1;                 // rules the table allows it; -1: as many as it has
  std::vector<const Rule*> rules;    // its rules by rising number
  std::vector<const Rule*> chainsFrom;  // chain rules whose pattern is this nonterminal
};

// A pattern node: an operator with its operands, or a nonterminal leaf.
struct Tree {
  const Terminal* op = nullptr;
  const Nonterm* nt = nullptr;
  std::vector<std::unique_ptr<Tree>> kids;
};

enum class CostKind { Constant, Guard, Expression };

struct Cost {
  CostKind kind = CostKind::Constant;
  int constant = 0;
  std::string condition;  // guard: its verbatim text
  std::string message;    // guard: what message 100 quotes (the condition unless given)
  std::string base;       // guard: a number or an expression, evaluated only while it holds
  int penalty = 0;
  std::string expression;
  Location where;
};

struct Action {
  bool present = false;
  std::string code;  // the text between the braces, $-names already rewritten
  Location where;
};

// A pattern leaf and the way to it from the rule's node: one 'L' or 'R' per
// step, empty for the node itself.
struct Leaf {
  const Nonterm* nt = nullptr;
  std::string path;
};

// A node that a %node name stands for in one rule, and the way to it.
struct NamedNode {
  std::string name;
  std::string path;
};

struct Rule {
  int number = 0;
  const Nonterm* lhs = nullptr;
  std::unique_ptr<Tree> pattern;
  Cost cost;
  Action actions[3];
  Location where;
  std::string sourceName;  // the grammar file's own name, for messages of the compiler
  std::vector<Leaf> leaves;
  std::string constantPath;  // the constant operator's node (see Grammar::constant)
  bool hasConstant = false;
  std::vector<NamedNode> named;  // the %node names its pattern binds
  int index = 0;  // 1.. among its left-hand side's rules

  bool isChain() const { return pattern->nt != nullptr; }
  std::string text() const;     // "stmt: I_COND(bcarry,I_LEFT(condstmt,label))"
  std::string shape() const;    // leaf paths, e.g. "L, R.L, R.R"
  // The generated file of the rule's actions.
  const SourceFile* file = nullptr;
};

struct Prologue {
  std::string code;
  Location where;
};

// One file of the grammar: the main file first, then the included ones in
// the order they are read. Its rules' actions go to a generated file of its
// own; the main file's prologue goes to the header, an included file's to
// its actions only, and any file's %code blocks to its actions only.
struct SourceFile {
  std::string path;
  std::string stem;  // the name without directory and extension
  std::vector<Prologue> prologues;
  std::vector<Prologue> actionCode;  // %code blocks: its actions only
};

// The operators whose node a rule's guard, cost and actions see under one
// name: the first of them in the pattern, wherever it stands.
struct ConstantBinding {
  std::string name;
  std::vector<const Terminal*> ops;
};

struct Grammar {
  std::deque<Terminal> terminals;  // in the order of the terminal list
  std::deque<Nonterm> nonterms;    // numbered from 1
  std::vector<std::unique_ptr<Rule>> rules;  // by rising number
  std::deque<SourceFile> files;
  ConstantBinding constant;
  // Named pattern nodes (%node): bound the way the constant is, in a rule's
  // cost and actions wherever these name them.
  std::vector<ConstantBinding> nodes;

  const Terminal* findTerminal(const std::string& name) const;
  Nonterm* findNonterm(const std::string& name);
  int maxRule() const { return rules.empty() ? 0 : rules.back()->number; }
};

// Bits needed for a rule field that holds indexes 0..count; at least 1.
int ruleFieldWidth(size_t count);

// C++ expression for the node at a leaf path from p.
std::string pathExpression(const std::string& path);

// The code names `name` as an identifier of its own: outside comments and
// literals, and not as a member after '.', "->" or "::".
bool mentions(const std::string& code, const std::string& name);

}  // namespace treegen

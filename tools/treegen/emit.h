#pragma once
// Writing the matcher: a header, the tables, the closures, the labellers
// split over a fixed number of files by operator, and the actions of each
// grammar file in a file of their own, so that a build knows every file's
// name from the grammar's includes, and a rule added to one file recompiles
// that file's actions, the tables and its operator's labellers only.
#include <string>
#include <vector>

#include "tools/treegen/grammar.h"
#include "tools/treegen/output.h"
#include "tools/treegen/reader.h"

namespace treegen {

struct Options {
  std::string outputDirectory;
  std::string baseName;  // files <base>.h, <base>-tables.cpp, ...
  int split = 1;         // files of labellers
};

// The names of the files that generate() writes, in a fixed order.
std::vector<std::string> outputNames(const Grammar& grammar, const Options& options);
// "gendurn-assign-actions.cpp" for the grammar file gendurn-assign.binc.
std::string actionFileName(const SourceFile& file);

bool generate(const Grammar& grammar, const Options& options, Messages& errors);

// The parts, each filling its files.
void emitHeader(const Grammar& grammar, Output& out);
void emitTables(const Grammar& grammar, const std::string& header, Output& out);
void emitClosures(const Grammar& grammar, const std::string& header, Output& out);
void emitLabellers(const Grammar& grammar, const std::string& header, const std::vector<const Terminal*>& ops,
                   Output& out);
void emitActions(const Grammar& grammar, const std::string& header, const SourceFile& file, Output& out);

// _label, _kids and brg_state_free, into the tables' file.
void emitMatcherEntry(const Grammar& grammar, Output& out);

// Shared pieces of the emitted code.
std::string ntConstant(const Nonterm& nt);  // "stmt_NT"
std::string labellerName(const Terminal& op);  // "_label_I_MOV8"
std::string actionName(int pass, int rule);  // "_action_2_rule_14"
// The statements of a labeller that record a derivation of lhs at cost
// `cost` when it is strictly cheaper, and leave lhs's closure waiting.
std::string recordCode(const Rule& rule, const std::string& cost, const std::string& indent);
// The rule's own cost as an expression.
void emitRuleCost(const Rule& rule, Output& out);
// The declaration that gives a rule's code its constant node, or nothing.
std::string constantBinding(const Grammar& grammar, const Rule& rule, const std::string& indent);
// The declarations of the rule's named nodes: all of them, or only those its
// cost names (the labeller's).
std::string namedBindings(const Rule& rule, const std::string& indent, bool costOnly);
std::string fileIntro(const Grammar& grammar, const std::string& header);

}  // namespace treegen

#pragma once
// Writing the matcher: a header, the tables, the closures, and the
// labellers and actions split over a fixed number of files each, so that a
// build knows every file's name before the generator runs.
#include <string>
#include <vector>

#include "tools/treegen/grammar.h"
#include "tools/treegen/output.h"
#include "tools/treegen/reader.h"

namespace treegen {

struct Options {
  std::string outputDirectory;
  std::string baseName;  // files <base>.h, <base>-tables.cpp, ...
  int split = 1;         // files of labellers, and of actions
};

// The names of the files that generate() writes, in a fixed order.
std::vector<std::string> outputNames(const Options& options);

bool generate(const Grammar& grammar, const Options& options, Messages& errors);

// The parts, each filling its files.
void emitHeader(const Grammar& grammar, Output& out);
void emitTables(const Grammar& grammar, const std::string& header, Output& out);
void emitClosures(const Grammar& grammar, const std::string& header, Output& out);
void emitLabellers(const Grammar& grammar, const std::string& header, const std::vector<const Terminal*>& ops,
                   Output& out);
void emitActions(const Grammar& grammar, const std::string& header, const std::vector<const Rule*>& rules,
                 Output& out);

// _label, _kids and brg_state_free, into the tables' file.
void emitMatcherEntry(const Grammar& grammar, Output& out);

// Shared pieces of the emitted code.
std::string ntConstant(const Nonterm& nt);  // "stmt_NT"
std::string labellerName(const Terminal& op);  // "_label_I_MOV8"
std::string actionName(int pass, int rule);  // "_action_2_rule_14"
// The statements that record a derivation of lhs at cost `cost` when it is
// strictly cheaper, and run lhs's closure at once.
std::string recordCode(const Rule& rule, const std::string& cost, const std::string& indent);
// The rule's own cost as an expression (guards and expressions with #line).
void emitRuleCost(const Rule& rule, Output& out);
std::string fileIntro(const Grammar& grammar, const std::string& header);

}  // namespace treegen

#pragma once
// Reading the generator's two inputs: the operator list (I_OPCODE rows) and
// the grammar with its included files. Every refusal is one message
// "file:line: text"; a false result means the grammar is not usable.
#include <string>
#include <vector>

#include "tools/treegen/grammar.h"

namespace treegen {

using Messages = std::vector<std::string>;

// What surrounds a field of either input and is not part of it.
constexpr const char* kFieldBlanks = " \t\r\n";

bool readTerminals(const std::string& path, Grammar& grammar, Messages& errors);
bool readGrammar(const std::string& path, Grammar& grammar, Messages& errors);

}  // namespace treegen

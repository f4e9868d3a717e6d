#pragma once
// Macros and #define text substitutions.
#include <string>

namespace ostrel {

bool IsMacroName(const std::string& name);
// Defines a text substitution without parameters (/d and #define name text).
void AddDefine(const std::string& name, const std::string& text);
void FreeMacroTables();
// The replacement text of a #define (empty for other names).
std::string DefineBodyText(const std::string& name);
// Hands a source line to the macro being defined.
void RecordMacroLine(const std::string& sourceLine);
// The next line of the innermost expansion; false when its body has ended.
bool ReplayMacroLine(std::string& line);
void StartMacroCall(const std::string& name, const std::string& operands);

}  // namespace ostrel

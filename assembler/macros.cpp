#include "assembler/macros.h"

#include <map>

#include "assembler/state.h"
#include "assembler/symbols.h"

namespace ostrel {

namespace {
std::map<std::string, std::string>& defines() {
  static std::map<std::string, std::string> table;
  return table;
}
}  // namespace

// Macro definitions and calls are not built yet: no name is a macro.
bool IsMacroName(const std::string&) { return false; }

void AddDefine(const std::string& name, const std::string& text) {
  defines()[name] = text;
  DefineSymbol(name, kDefine, 1);
}

void FreeMacroTables() { defines().clear(); }

std::string DefineBodyText(const std::string& name) {
  auto it = defines().find(name);
  return it == defines().end() ? "" : it->second;
}
void RecordMacroLine(const std::string&) { State.DefiningMacro = false; }
bool ReplayMacroLine(std::string&) { return false; }
void StartMacroCall(const std::string&, const std::string&) {}

}  // namespace ostrel

#pragma once
// #define text substitutions and macros: the two tables, the recording of a
// macro body, the binding of a call's arguments and the replay of its body.
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

struct DefineRecord {
  std::string Name;
  bool HasParams = false;  // kind 62 with a parameter list, 64 without
  std::vector<std::string> Params;
  std::string Text;  // the replacement text
};

struct BodyLine {
  std::string Text;  // the source line as fetched
  int16_t Line = 0;  // its line number in its file
};

struct MacroRecord {
  std::string Name;
  int32_t FileNumber = 0;  // the file the definition began in
  int32_t FileSymbol = 0;  // that file's .file symbol in the object
  std::vector<std::string> Params;
  std::vector<BodyLine> Body;
};

// Text substitutions.
void AddDefine(const std::string& name, const std::string& text);
void AddDefine(const std::string& name, const std::string& paramText, const std::string& text);
const DefineRecord* FindDefine(const std::string& name);
bool AnyDefines();
void UndefineName(const std::string& name);
std::string DefineBodyText(const std::string& name);
// The replacement of one name of `line`; may move `pos` (1-based) past a
// parenthesised argument list that follows the name.
std::string SubstituteDefine(const std::string& name, const std::string& line, size_t& pos);

// Macros.
const MacroRecord* FindMacro(const std::string& name);
bool IsMacroName(const std::string& name);
void BeginMacroDefinition(const std::string& name, const std::string& paramText);
// Hands a source line to the macro being defined; the ENDM line ends it.
void RecordMacroLine(const std::string& sourceLine);
void StartMacroCall(const std::string& name, const std::string& operands);
// The argument of the innermost active expansion whose macro has a
// parameter of this name, or the name itself.
std::string MapMacroParameter(const std::string& name);
// The next line of the innermost expansion; false when its body has ended.
bool ReplayMacroLine(std::string& line);
// Leaves the innermost expansion.
void EndMacroExpansion();
void FreeMacroTables();

// 0 for an empty text, else 1 + the commas outside quoted strings.
int32_t CountArguments(const std::string& text);
// Names split at commas, each trimmed and cut to 32; the first empty item ends the list.
std::vector<std::string> ParseParamList(const std::string& text);

}  // namespace ostrel

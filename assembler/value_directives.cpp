// END and the directives that give symbols values.
#include "assembler/directive_handlers.h"
#include "assembler/expression.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// EQU and SET need a label: without one, error 111 is reported and nothing is evaluated. Otherwise
// the value is shown as a long hex number in the listing's code column and defined with the given
// kind.
void defineValue(const std::string& label, const std::string& operands, uint8_t kind) {
  if (label.empty()) {
    ReportError(111);
    return;
  }
  int32_t value = EvaluateExpression(operands, false);
  State.CodeColumn = "  " + HexLong(value);
  DefineSymbol(label, kind, value);
}

}  // namespace

// Defines each "name" or "name=value" of a comma-separated list.
void DeclareSymbolList(const std::string& operands, uint8_t kind) {
  // pos and end are 1-based, so operands[end - 1] is the character at position end; each loop pass
  // takes one "name" or "name=value" item.
  size_t pos = 1;
  bool first = true;
  while (pos <= operands.size()) {
    std::string valueText = "0";
    size_t end = pos;
    while (end <= operands.size() && operands[end - 1] != ',' && operands[end - 1] != '=') ++end;
    std::string name = CutTo(TrimBlanks(operands.substr(pos - 1, end - pos)), kNameLimit);
    if (kind == kMacroLocal) {
      // A macro-local name is made unique per macro call using the call number at the current
      // nesting depth.
      int32_t call = State.MacroCallNumbers[static_cast<size_t>(State.MacroDepth)];
      name = LocalName(call, name);
    }
    // Example "A=3,B": the name scan stops at '=' (end 2), so the name is "A". The value scan runs
    // from 3 to the comma at 4, giving "3" and pos 5. The next item "B" ends past the string with
    // no '='.
    bool endedAtEquals = end <= operands.size() && operands[end - 1] == '=';
    pos = end + 1;
    if (endedAtEquals) {
      size_t comma = pos;
      while (comma <= operands.size() && operands[comma - 1] != ',') ++comma;
      valueText = TrimBlanks(operands.substr(pos - 1, comma - pos));
      pos = comma + 1;
      if (kind == kExternal || kind == kGlobal) {
        ReportError(127, "external \"" + name + "\"");
        // The item is skipped but pos has already moved past its comma, so the rest of the list is
        // still processed.
        continue;
      }
      if (valueText.empty()) {
        ReportError(128);
        continue;
      }
    } else if (kind == kConstant) {
      ReportError(128, "value for \"" + name + "\"");
      continue;
    }
    int32_t value = EvaluateExpression(valueText, false);
    DefineSymbol(name, kind, value);
    // Only the first defined symbol's value reaches the listing, as a word rather than the long
    // used by EQU and SET.
    if (first) State.CodeColumn = "  " + HexWord(value);
    first = false;
  }
  // A trailing comma ends the loop with pos past the end, so the missing last item is reported
  // here.
  if (operands.size() > 1 && operands.back() == ',') ReportError(128);
}

// Marks the end of the source and reports unclosed blocks: a missing ENDC or ENDW is an error, an
// unclosed IF only a warning.
void DoEnd(const std::string&, const std::string&) {
  State.EndSeen = true;
  if (State.InCblock) ReportError(129, "ENDC");
  if (State.WhileDepth > 0) ReportError(129, "ENDW");
  if (State.IfDepth > 0) ReportWarning(212, "ENDIF");
}

void DoEqu(const std::string& label, const std::string& operands) { defineValue(label, operands, kConstant); }
void DoSet(const std::string& label, const std::string& operands) { defineValue(label, operands, kVariable); }
void DoConstant(const std::string&, const std::string& operands) { DeclareSymbolList(operands, kConstant); }
void DoVariable(const std::string&, const std::string& operands) { DeclareSymbolList(operands, kVariable); }

}  // namespace ostrel

// The source side of macros and text substitutions: MACRO, ENDM, EXITM,
// #DEFINE and #UNDEFINE.
#include "assembler/directive_handlers.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/symbol_listing.h"
#include "assembler/conditionals.h"
#include "assembler/toolbox.h"

namespace ostrel {

void DoMacro(const std::string& label, const std::string& operands) {
  if (label.empty()) return ReportError(135);
  BeginMacroDefinition(label, operands);
}

void DoEndm(const std::string&, const std::string&) {
  if (!State.MacroClosed) ReportError(145);
  State.DefiningMacro = false;
  State.MacroBeingDefined = nullptr;
  State.MacroClosed = false;
}

void DoExitm(const std::string&, const std::string&) {
  if (State.MacroDepth == 0) return ReportError(146);
  // An include file opened inside the expansion is still being read: the
  // expansion cannot be left from there.
  if (!BlockReachable(kReplayMacro)) return ReportError(143, "EXITM");
  UnwindNesting(kReplayMacro);
  EndMacroExpansion();
  State.ExitmSeen = true;
}

// #define name text, or #define name(params) text; a blank before '('
// makes the parenthesis part of the text.
void DoDefine(const std::string&, const std::string& operands) {
  size_t end = operands.find_first_of(" (");
  std::string name = CutTo(operands.substr(0, end), kNameLimit);
  std::string params, body;
  bool withParams = end != std::string::npos && operands[end] == '(';
  if (withParams) {
    size_t close = operands.find(')', end);
    if (close == std::string::npos) return ReportError(109);
    params = operands.substr(end + 1, close - end - 1);
    body = TrimBlanks(operands.substr(close + 1));
    if (body.empty()) return ReportError(128);
  } else if (end != std::string::npos) {
    body = TrimBlanks(operands.substr(end));
  }
  AddDefine(name, params, body);
}

void DoUndefine(const std::string&, const std::string& operands) {
  std::string name = CutTo(operands.substr(0, operands.find(' ')), kNameLimit);
  RecordXref(name, false);
  UndefineName(name);
}

}  // namespace ostrel

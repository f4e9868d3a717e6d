#include "assembler/conditionals.h"

#include <array>

#include "assembler/directive_handlers.h"
#include "assembler/expression.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// Whether each open level's ELSE is still to come.
std::array<bool, kMaxIfDepth> ifElseAllowed{};

void openLevel(bool selected) {
  State.ReplayKinds.push_back(kReplayIf);
  ifElseAllowed[static_cast<size_t>(State.IfDepth)] = true;
  State.IfActive[static_cast<size_t>(State.IfDepth)] = selected;
  ++State.IfDepth;
}

void openDefinedTest(const std::string& operands, bool wantDefined) {
  if (!IsValidSymbolName(operands, 0)) {
    ReportError(121, operands);
    return;
  }
  if (State.IfDepth >= kMaxIfDepth) {
    ReportError(142);
    return;
  }
  bool enabled = AssemblyEnabled();
  bool defined = enabled && IsSymbolDefined(operands);
  openLevel(enabled && defined == wantDefined);
}

}  // namespace

bool AssemblyEnabled() {
  if (State.EndSeen) return true;
  for (int32_t i = 0; i < State.IfDepth && i < kMaxIfDepth; ++i)
    if (!State.IfActive[static_cast<size_t>(i)]) return false;
  return true;
}

void UnwindNesting(uint8_t kind) {
  while (ReplayTop() > 0 && State.ReplayKinds.back() != kind) {
    uint8_t top = State.ReplayKinds.back();
    int32_t& depth = top == kReplayWhile ? State.WhileDepth : top == kReplayIf ? State.IfDepth : State.MacroDepth;
    if (depth > 0) --depth;
    State.ReplayKinds.pop_back();
  }
}

void DoIf(const std::string&, const std::string& operands) {
  if (State.IfDepth >= kMaxIfDepth) {
    ReportError(142);
    return;
  }
  int32_t value = AssemblyEnabled() ? EvaluateExpression(operands, false) : 0;
  openLevel(value != 0);
}

void DoIfdef(const std::string&, const std::string& operands) { openDefinedTest(operands, true); }
void DoIfndef(const std::string&, const std::string& operands) { openDefinedTest(operands, false); }

void DoElse(const std::string&, const std::string&) {
  size_t top = static_cast<size_t>(State.IfDepth - 1);
  if (State.IfDepth == 0 || !ifElseAllowed[top]) {
    ReportError(125);
    return;
  }
  ifElseAllowed[top] = false;
  State.IfActive[top] = !State.IfActive[top];
}

void DoEndif(const std::string&, const std::string&) {
  if (State.IfDepth == 0) {
    ReportError(125, "ENDIF");
    return;
  }
  --State.IfDepth;
  if (State.ReplayKinds.back() != kReplayIf) {
    ReportError(143, "ENDIF");
    UnwindNesting(kReplayIf);
  }
  if (ReplayTop() > 0) State.ReplayKinds.pop_back();
}

}  // namespace ostrel

#include "assembler/conditionals.h"

#include <array>

#include "assembler/directive_handlers.h"
#include "assembler/expression.h"
#include "assembler/line_fetch.h"
#include "assembler/listing.h"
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

// The unwind stops at an include file's entry: a block opened in the
// including file is not closed from inside the included one.
void UnwindNesting(uint8_t kind) {
  while (ReplayTop() > 0 && State.ReplayKinds.back() != kind && State.ReplayKinds.back() != kReplayFile) {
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

bool BlockReachable(uint8_t kind) {
  for (int32_t i = ReplayTop(); i > 0; --i) {
    uint8_t k = State.ReplayKinds[static_cast<size_t>(i)];
    if (k == kind) return true;
    if (k == kReplayFile) return false;
  }
  return false;
}

void DoEndif(const std::string&, const std::string&) {
  if (State.IfDepth == 0) {
    ReportError(125, "ENDIF");
    return;
  }
  // An IF of the including file is not closed from inside an include file.
  if (!BlockReachable(kReplayIf)) return ReportError(143, "ENDIF");
  --State.IfDepth;
  if (State.ReplayKinds.back() != kReplayIf) {
    ReportError(143, "ENDIF");
    UnwindNesting(kReplayIf);
  }
  if (ReplayTop() > 0 && State.ReplayKinds.back() == kReplayIf) State.ReplayKinds.pop_back();
}

namespace {

constexpr int32_t kMaxWhileLines = 100;
constexpr int32_t kMaxWhileIterations = 256;
// Nested loops multiply their iterations: eight levels of 256 would run for
// ever in practice. A pass replays at most this many body lines; past them a
// loop that would start another iteration ends as past its 256th.
constexpr int32_t kMaxReplayedWhileLines = 65536;

// The first word of a line is WHILE or ENDW (either form), followed by a blank or the end.
int whileNesting(const std::string& line) {
  size_t b = line.find_first_not_of(' ');
  if (b == std::string::npos) return 0;
  size_t e = line.find(' ', b);
  std::string word = UpperStr(line.substr(b, e == std::string::npos ? std::string::npos : e - b));
  if (word == "WHILE" || word == ".WHILE") return 1;
  if (word == "ENDW" || word == ".ENDW") return -1;
  return 0;
}

}  // namespace

void DoWhile(const std::string&, const std::string& operands) {
  if (State.WhileDepth >= kMaxWhileDepth) return ReportError(141);
  State.DefiningWhile = true;
  uint16_t whileLine = State.RefLine;
  size_t level = static_cast<size_t>(State.WhileDepth);
  WhileHead& head = State.WhileHeads[level];
  State.WhileIterations[level] = 0;
  State.WhileLineNumbers[level] = static_cast<int16_t>(whileLine);
  head.condition = operands;
  head.body.clear();
  State.WhileReplay[level] = {-1, 0, State.RefFile};
  int nesting = 1;
  std::string line, statement;
  while (nesting > 0 && static_cast<int32_t>(head.body.size()) <= kMaxWhileLines && !State.SourceEnded &&
         !State.FatalAbort) {
    FetchLine(line, statement);
    head.body.push_back(line);
    nesting += whileNesting(line);
  }
  if (!State.FatalAbort) {
    if (nesting > 0 && static_cast<int32_t>(head.body.size()) > kMaxWhileLines) {
      ReportError(139);
      head.condition = "0";
      while (nesting > 0 && !State.SourceEnded) {
        FetchLine(line, statement);
        int n = whileNesting(line);
        if (n < 0) nesting += n;
      }
      head.endwLine = line;
    } else {
      head.endwLine = head.body.back();
      head.body.pop_back();
    }
    if (State.SourceEnded) {
      ReportError(129, "ENDW");
    } else if (State.WhileDepth != static_cast<int32_t>(level)) {
      // The loop whose replay held this WHILE ended during the capture: the
      // lines captured belong to no level that is still open.
      ReportError(129, "ENDW");
    } else {
      head.bodyLines = static_cast<int32_t>(head.body.size());
      ++State.WhileDepth;
      State.ReplayKinds.push_back(kReplayWhile);
    }
  }
  State.RefLine = whileLine;
  State.DefiningWhile = false;
}

void DoEndw(const std::string&, const std::string&) {
  if (State.WhileDepth == 0) return ReportError(125, "ENDW");
  if (!BlockReachable(kReplayWhile)) return ReportError(143, "ENDW");
  size_t level = static_cast<size_t>(State.WhileDepth - 1);
  WhileHead& head = State.WhileHeads[level];
  if (State.WhileIterations[level] == 0) {
    // A loop that never ran lists its body unassembled.
    State.CodeColumn.clear();
    uint16_t first = static_cast<uint16_t>(State.WhileLineNumbers[level]);
    for (size_t i = 0; i < head.body.size(); ++i) {
      State.RefLine = static_cast<uint16_t>(first + i + 1);
      ListSourceLine(head.body[i]);
    }
    State.RefLine = static_cast<uint16_t>(first + head.body.size() + 1);
  }
  head.body.clear();
  --State.WhileDepth;
  if (State.ReplayKinds.back() != kReplayWhile) {
    ReportError(143, "ENDW");
    UnwindNesting(kReplayWhile);
  }
  if (ReplayTop() > 0 && State.ReplayKinds.back() == kReplayWhile) State.ReplayKinds.pop_back();
}

namespace {

// The loop's ENDW line went out and did not close it: something the body
// began (a macro definition, a false IF, an ELSE of an IF outside) took it.
// Nothing recorded is left to close the loop with, so it ends here, with
// the blocks its body left open.
void closeUnfinishedLoop() {
  State.WhileHeads[static_cast<size_t>(State.WhileDepth - 1)].body.clear();
  --State.WhileDepth;
  UnwindNesting(kReplayWhile);
  if (ReplayTop() > 0 && State.ReplayKinds.back() == kReplayWhile) State.ReplayKinds.pop_back();
  ReportNestingError(143, "ENDW");
}

}  // namespace

bool ReplayWhileLine(std::string& line) {
  size_t level = static_cast<size_t>(State.WhileDepth - 1);
  WhileReplayEntry& entry = State.WhileReplay[level];
  WhileHead& head = State.WhileHeads[level];
  if (entry.endwDelivered) {
    closeUnfinishedLoop();
    return false;
  }
  int32_t lineNumber = State.WhileLineNumbers[level];
  bool finished = false;
  // An empty body runs its iterations without delivering lines.
  do {
    if (entry.next == -1) {
      State.RefLine = static_cast<uint16_t>(lineNumber);
      int32_t value = EvaluateExpression(head.condition, false);
      entry.next = 0;
      entry.replayed = 0;
      bool limited = value != 0 && (++State.WhileIterations[level] > kMaxWhileIterations ||
                                    State.WhileLinesReplayed >= kMaxReplayedWhileLines);
      if (limited) ReportError(140);
      finished = value == 0 || limited;
      if (!finished && head.body.empty()) entry.next = -1;
    }
  } while (!finished && entry.next == -1);
  if (finished) {
    line = head.endwLine;
    entry.replayed = head.bodyLines + 1;
    entry.next = -1;
    entry.endwDelivered = true;
  } else {
    line = head.body[static_cast<size_t>(entry.next)];
    ++entry.replayed;
    ++State.WhileLinesReplayed;
    ++entry.next;
    if (entry.next >= static_cast<int32_t>(head.body.size())) entry.next = -1;
  }
  SetFetchedLineReference(static_cast<uint16_t>(lineNumber + entry.replayed), entry.fileNumber);
  return true;
}

}  // namespace ostrel

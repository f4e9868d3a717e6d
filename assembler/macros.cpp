/*
 * Keeps two tables, the #define substitutions and the macro definitions, plus the per-depth
 * expansion state held in State. A macro is recorded line by line: BeginMacroDefinition installs
 * the record and points State.MacroBeingDefined at it, and RecordMacroLine appends each following
 * line until an ENDM line closes it. A call binds its arguments into the State.MacroReplay entry
 * of its new depth and pushes kReplayMacro on State.ReplayKinds. ReplayMacroLine then hands out
 * body lines one at a time and leaves the expansion past the last one. During substitution, a
 * parameter of an active expansion takes precedence over a #define of the same name.
 */
#include "assembler/macros.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "assembler/conditionals.h"
#include "assembler/messages.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/substitution.h"
#include "assembler/symbol_listing.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// Both tables are ordered by the bytes of the name and compare names exactly.
std::map<std::string, DefineRecord, std::less<>>& defines() {
  // The transparent comparator lets FindDefine look a name up through a string_view prefix without
  // building a string.
  static std::map<std::string, DefineRecord, std::less<>> table;
  return table;
}

std::map<std::string, std::unique_ptr<MacroRecord>>& macros() {
  // Each record is owned through a unique_ptr, so it keeps its address while the map changes;
  // State.MacroBeingDefined and the replay entries can therefore hold plain pointers to it.
  static std::map<std::string, std::unique_ptr<MacroRecord>> table;
  return table;
}

// Depth 1 is the outermost expansion. StartMacroCall raises MacroDepth before it fills the entry,
// so entry 0 is never bound by a call.
MacroReplayEntry& innermost() { return State.MacroReplay[static_cast<size_t>(State.MacroDepth)]; }

// Items cut at commas outside quoted strings, trimmed.
std::vector<std::string> splitArguments(const std::string& text, size_t count) {
  std::vector<std::string> items;
  // Positions are 1-based for NextFieldQuoted. Exactly `count` items come back, one per call, so
  // substituteParams can index the result by parameter.
  size_t pos = 1;
  for (size_t i = 0; i < count; ++i) {
    std::string item;
    NextFieldQuoted(text, pos, item, ",");
    items.push_back(item);
  }
  return items;
}

bool isNameChar(char c) { return IsIdentChar(static_cast<unsigned char>(c)); }

// Replaces the whole-word occurrences of each parameter by its argument, in
// list order; an occurrence followed by "#v(" counts as a whole word.
std::string substituteParams(std::string text, const std::string& argumentText, const std::vector<std::string>& params) {
  std::vector<std::string> args = splitArguments(argumentText, params.size());
  for (size_t i = 0; i < params.size(); ++i) {
    const std::string& p = params[i];
    if (p.empty()) continue;
    size_t from = 0;
    size_t at;
    // Scanning resumes after the inserted argument, so an argument containing its own parameter's
    // name is not replaced again, but later parameters do scan inserted text. Example: params {X,
    // Y}, arguments "Y,2", body "ADD X,Y" gives "ADD Y,Y" after X, then "ADD 2,2" after Y.
    while ((at = text.find(p, from)) != std::string::npos) {
      size_t after = at + p.size();
      bool startsWord = at == 0 || !isNameChar(text[at - 1]);
      // A following "#v(" in any case ends the word, even though its first character is tested
      // like any other.
      bool endsWord = after >= text.size() || !isNameChar(text[after]) || UpperStr(text.substr(after, 3)) == "#V(";
      if (startsWord && endsWord) {
        // Each replacement is cut to kLineLimit; a cut can leave `from` past the end, and the
        // search then finds nothing more.
        text = CutTo(text.substr(0, at) + args[i] + text.substr(after), kLineLimit);
        from = at + args[i].size();
      } else {
        from = after;
      }
    }
  }
  return text;
}

// The argument of the innermost active expansion whose macro has a
// parameter of this name.
const std::string* macroArgument(const std::string& name) {
  // Searching from the innermost depth outward lets a nested expansion's parameter hide an outer
  // one of the same name. An entry whose arguments were not bound has empty args and matches
  // nothing.
  for (int32_t level = State.MacroDepth; level >= 1; --level) {
    const MacroReplayEntry& e = State.MacroReplay[static_cast<size_t>(level)];
    if (!e.macro) continue;
    for (size_t i = 0; i < e.macro->Params.size() && i < e.args.size(); ++i)
      if (e.macro->Params[i] == name) return &e.args[i];
  }
  return nullptr;
}

// Pops the blocks opened inside the innermost expansion and leaves it;
// false when an include file opened inside it is still being read.
bool leaveInnermost() {
  if (!BlockReachable(kReplayMacro)) return false;
  UnwindNesting(kReplayMacro);
  EndMacroExpansion();
  return true;
}

}  // namespace

int32_t CountArguments(const std::string& text) {
  if (text.empty()) return 0;
  int32_t count = 1;
  // p is 1-based, and SkipQuoted moves it over a quoted string so that its commas are not counted.
  // Example: "1,'a,b',3" gives 3.
  for (size_t p = 1; p <= text.size(); ++p) {
    char c = text[p - 1];
    if (c == '"' || c == '\'') {
      p = SkipQuoted(text, p);
    } else if (c == ',') {
      ++count;
    }
  }
  return count;
}

std::vector<std::string> ParseParamList(const std::string& text) {
  std::vector<std::string> list;
  size_t pos = 1;
  while (pos <= text.size()) {
    std::string item;
    NextField(text, pos, item, ",");
    if (item.empty()) break;
    list.push_back(CutTo(item, kNameLimit));
  }
  return list;
}

void AddDefine(const std::string& name, const std::string& text) { AddDefine(name, "", text); }

void AddDefine(const std::string& givenName, const std::string& paramText, const std::string& text) {
  std::string name = CutTo(givenName, kNameLimit);
  // A duplicate name is error 115 and the first definition stays in force; it has to be undefined
  // before it can change.
  if (FindDefine(name)) {
    ReportError(115, "\"" + name + "\" or redefining symbol that cannot be redefined");
    return;
  }
  DefineRecord record;
  record.Name = name;
  record.Text = CutTo(text, kLineLimit);
  record.HasParams = !paramText.empty();
  if (record.HasParams) record.Params = ParseParamList(paramText);
  // The name also enters the symbol table, with a kind that tells the two forms apart;
  // UndefineName deletes it from there again.
  DefineSymbol(name, record.HasParams ? kDefineWithParams : kDefine, 1);
  defines()[name] = record;
}

const DefineRecord* FindDefine(const std::string& name) {
  // Only the first kNameLimit characters are looked up, matching the cut names that AddDefine
  // stores.
  auto it = defines().find(std::string_view(name).substr(0, static_cast<size_t>(kNameLimit)));
  return it == defines().end() ? nullptr : &it->second;
}

bool AnyDefines() { return !defines().empty(); }

void UndefineName(const std::string& givenName) {
  std::string name = CutTo(givenName, kNameLimit);
  // An unknown name is warning 201 and leaves the symbol table alone.
  if (!defines().erase(name)) return ReportWarning(201, name);
  DeleteSymbol(name);
}

std::string DefineBodyText(const std::string& name) {
  const DefineRecord* d = FindDefine(name);
  return d ? d->Text : "";
}

std::string SubstituteDefine(const std::string& name, const std::string& line, size_t& pos) {
  // An argument that equals its parameter's name leaves the name to the #defines.
  const std::string* argument = macroArgument(name);
  if (argument && *argument != name) return *argument;
  const DefineRecord* d = FindDefine(name);
  // With neither an argument nor a #define, the name stays as written.
  if (!d) return name;
  RecordXref(d->Name, false);
  // Without parameters, the text replaces the name and pos is left untouched.
  if (!d->HasParams) return d->Text;
  size_t p = pos;
  SkipSpaces(line, p);
  std::string argumentText;
  // line[p - 1] is the character at 1-based position p; blanks between the name and '(' have been
  // skipped.
  if (p <= line.size() && line[p - 1] == '(') {
    // A close beyond the line is treated as having no matching ')'. Example: line "F(1,2)" with
    // pos 2 gives p 2 and close 6, so the arguments are "1,2" and pos becomes 7.
    size_t close = SkipParens(line, p);
    if (close > line.size()) {
      ReportError(109);
      argumentText = line.substr(p);
      pos = line.size() + 1;
    } else {
      argumentText = line.substr(p, close - p - 1);
      pos = close + 1;
    }
  } else {
    // Without '(' the rest of the line is the argument list, and the whole line is consumed.
    argumentText = p <= line.size() ? line.substr(p - 1) : "";
    pos = line.size() + 1;
  }
  // Copies: the substitution of the arguments may define nothing, but the
  // record must not be read through a pointer the tables could move.
  DefineRecord record = *d;
  // Names inside the arguments are substituted first, so the commas counted are those of the
  // expanded text.
  argumentText = Substitute(TrimBlanks(argumentText), kWholeLine, true);
  int32_t given = CountArguments(argumentText);
  int32_t wanted = static_cast<int32_t>(record.Params.size());
  if (given > wanted) ReportError(127);
  if (given < wanted) ReportError(128);
  // On a count mismatch, the body comes back with its parameter names left in place.
  if (given != wanted) return record.Text;
  return substituteParams(record.Text, argumentText, record.Params);
}

const MacroRecord* FindMacro(const std::string& name) {
  auto it = macros().find(CutTo(name, kNameLimit));
  return it == macros().end() ? nullptr : it->second.get();
}

bool IsMacroName(const std::string& name) { return FindMacro(name) != nullptr; }

void BeginMacroDefinition(const std::string& givenName, const std::string& paramText) {
  std::string name = CutTo(givenName, kNameLimit);
  // A second definition of a name is error 136 and starts no recording.
  if (FindMacro(name)) return ReportError(136, name);
  auto record = std::make_unique<MacroRecord>();
  record->Name = name;
  // The file on top of the include stack is where the definition begins; replay credits its lines
  // to this number and .file symbol. Without such a file, both stay 0.
  if (const SourceFileRecord* file = State.SourceStack[State.IncludeDepth]) {
    record->FileNumber = file->Number;
    record->FileSymbol = file->FileSymbolIndex;
  }
  record->Params = ParseParamList(paramText);
  State.MacroBeingDefined = record.get();
  State.DefiningMacro = true;
  // State.MacroBeingDefined still points at the record after this move, since only the unique_ptr
  // moves.
  macros()[name] = std::move(record);
  DefineSymbol(name, kMacroName, 1);
}

void RecordMacroLine(const std::string& sourceLine) {
  MacroRecord* m = State.MacroBeingDefined;
  size_t pos = 1;
  std::string code;
  NextField(sourceLine, pos, code, ";");
  std::string head = UpperStr(CutTo(code, kNameLimit));
  // Only the code before ';' is tested, upper-cased: "ENDM" alone or followed by a blank ends the
  // definition, while "ENDMX" or "L1 ENDM" is stored as a body line.
  if (head.compare(0, 4, "ENDM") == 0 && (head.size() == 4 || head[4] == ' ')) {
    State.DefiningMacro = false;
    State.MacroBeingDefined = nullptr;
    // The ENDM line itself is not stored. MacroClosed lets DoEndm accept it without error 145, and
    // DoEndm clears it again.
    State.MacroClosed = true;
    return;
  }
  if (m) m->Body.push_back({CutTo(sourceLine, kLineLimit), static_cast<int16_t>(State.RefLine)});
}

void StartMacroCall(const std::string& name, const std::string& operands) {
  if (State.MacroDepth >= kMaxMacroDepth) {
    ReportError(137);
    // A macro that calls itself without end would otherwise go on
    // multiplying its expansions: every open expansion is left here.
    while (State.MacroDepth > 0 && leaveInnermost()) {
    }
    return;
  }
  std::string first = UpperStr(operands.substr(0, operands.find(' ')));
  // An operand field that starts with MACRO is a second MACRO for a name that is already a macro:
  // error 136, and no expansion starts.
  if (first == "MACRO") return ReportError(136, name);
  // at() throws for a name with no macro, so this point must only be reached for a name that
  // FindMacro knows.
  MacroRecord* m = macros().at(CutTo(name, kNameLimit)).get();
  State.LineIsMacroCall = true;
  ++State.MacroDepth;
  ++State.MacroCallCount;
  // Each expansion gets a running call number, kept per depth.
  State.MacroCallNumbers[static_cast<size_t>(State.MacroDepth)] = State.MacroCallCount;
  innermost() = MacroReplayEntry{m, 0, {}};
  // The arguments belong to this expansion, so that an expansion of the
  // same macro nested inside it leaves them as they were.
  int32_t given = CountArguments(operands);
  int32_t wanted = static_cast<int32_t>(m->Params.size());
  if (given > wanted) ReportError(127);
  if (given < wanted) ReportError(128);
  // With a wrong count, errors 127 or 128 are reported and nothing is bound, so every parameter
  // name stays as written in the replayed lines.
  if (given == wanted) {
    for (std::string& arg : splitArguments(operands, m->Params.size())) {
      MapLocalNames(arg);
      innermost().args.push_back(arg);
    }
  }
  // EndMacroExpansion pops this entry again; ReplayMacroLine checks that it is on top when the
  // body ends.
  State.ReplayKinds.push_back(kReplayMacro);
  RecordXref(m->Name, false);
}

std::string MapMacroParameter(const std::string& name) {
  const std::string* argument = macroArgument(name);
  return argument ? *argument : name;
}

bool ReplayMacroLine(std::string& line) {
  MacroReplayEntry& e = innermost();
  if (e.next >= e.macro->Body.size()) {
    // A kind other than kReplayMacro on top means a block opened inside the expansion is still
    // open, which is error 143 naming ENDM.
    if (State.ReplayKinds.back() != kReplayMacro) ReportError(143, "ENDM");
    leaveInnermost();
    return false;
  }
  const BodyLine& body = e.macro->Body[e.next++];
  line = body.Text;
  const SourceFileRecord* file = State.SourceStack[State.IncludeDepth];
  // In object mode the line is credited to the file now being read, otherwise to the file the
  // macro was defined in; only the low 8 bits of the number are kept.
  SetFetchedLineReference(static_cast<uint16_t>(body.Line),
                          static_cast<uint8_t>((State.ObjectMode && file ? file->Number : e.macro->FileNumber) & 0xFF));
  State.RefFileSymbol = e.macro->FileSymbol;
  return true;
}

void EndMacroExpansion() {
  // With no expansion open, the call does nothing.
  if (State.MacroDepth <= 0) return;
  innermost() = MacroReplayEntry{};
  --State.MacroDepth;
  // The macro kind is popped only when it is on top, so another kind on top stays.
  if (ReplayTop() > 0 && State.ReplayKinds.back() == kReplayMacro) State.ReplayKinds.pop_back();
}

void FreeMacroTables() {
  defines().clear();
  macros().clear();
  // Resetting every entry leaves no replay entry pointing at a freed record.
  for (MacroReplayEntry& e : State.MacroReplay) e = MacroReplayEntry{};
}

}  // namespace ostrel

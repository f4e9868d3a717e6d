#include "assembler/line_fetch.h"

#include <istream>

#include "assembler/conditionals.h"
#include "assembler/expression.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/substitution.h"
#include "assembler/toolbox.h"
#include "assembler/ui.h"
#include "platform/path.h"

namespace ostrel {

namespace {

// Set when the line just read from a file was longer than a source line may be.
bool lineWasCut = false;

bool readIncludeLine(std::string& line) {
  SourceFileRecord* file = State.SourceStack[State.IncludeDepth];
  bool cut = false;
  if (!file->Text || !ReadFileLine(*file->Text, line, cut)) {
    file->LineTotal = file->LinesRead;
    file->Text.reset();
    WriteEofSymbol();
    --State.IncludeDepth;
    if (ReplayTop() > 0) State.ReplayKinds.pop_back();
    return false;
  }
  lineWasCut = cut;
  return true;
}

void setFileReferences(const SourceFileRecord& file) {
  SetFetchedLineReference(file.LinesRead, static_cast<uint8_t>(file.Number & 0xFF));
  State.RefFileSymbol = file.FileSymbolIndex;
}

// The progress display follows the file being read in pass 2.
void showSourceProgress(const SourceFileRecord& file) {
  // The shown name is worked out once for each file, not for every line.
  static std::string path, shownName;
  if (file.Name != path) {
    path = file.Name;
    platform::PathParts parts = platform::splitPath(path);
    shownName = parts.base + parts.ext;
  }
  Ui().SetCurrentFile(shownName);
  // The line read at the end of the file counts as one more than the total.
  int percent = file.LineTotal == 0 ? 100 : static_cast<int>(file.LinesRead * 100 / file.LineTotal);
  Ui().SetProgress(percent > 100 ? 100 : percent);
}

enum StatementClass { kOrdinary, kIfdefLine, kDefineLine };

// The first word decides; it must be followed by a blank or end the statement.
StatementClass classify(const std::string& statement) {
  size_t b = statement.find_first_not_of(' ');
  if (b == std::string::npos) return kOrdinary;
  std::string_view word = std::string_view(statement).substr(b, statement.find(' ', b) - b);
  if (!word.empty() && word[0] == '#') word.remove_prefix(1);
  if (EqualsUpper(word, "IFDEF") || EqualsUpper(word, "IFNDEF")) return kIfdefLine;
  if (EqualsUpper(word, "UNDEFINE") || EqualsUpper(word, "DEFINE")) return kDefineLine;
  return kOrdinary;
}

// The name an IFDEF line tests is a parameter of the innermost expansion.
bool testsMacroParameter(const std::string& statement) {
  if (TopReplayKind() != kReplayMacro) return false;
  size_t b = statement.find_first_not_of(' ');
  size_t keywordEnd = statement.find(' ', b);
  if (keywordEnd == std::string::npos) return false;
  size_t nameStart = statement.find_first_not_of(' ', keywordEnd);
  if (nameStart == std::string::npos) return false;
  std::string name = statement.substr(nameStart, statement.find(' ', nameStart) - nameStart);
  const MacroRecord* m = State.MacroReplay[static_cast<size_t>(State.MacroDepth)].macro;
  if (!m) return false;
  for (const std::string& p : m->Params)
    if (p == name) return true;
  return false;
}

// The listed line shows the arguments in place of the parameters; the
// comment keeps its column where it can.
std::string listedLine(const std::string& sourceLine, size_t commentColumn) {
  // Outside every expansion only a #v( form can change what is listed.
  if (State.MacroDepth == 0 && !HasValueForm(sourceLine.substr(0, commentColumn - 1))) return sourceLine;
  int32_t limit = static_cast<int32_t>(commentColumn < static_cast<size_t>(kLineLimit) ? commentColumn : kLineLimit);
  // The statement's substitution has made this line's reports already.
  MutedReports muted;
  std::string listed = Substitute(sourceLine, limit, true);
  if (commentColumn > sourceLine.size()) return listed;
  size_t commentLength = sourceLine.size() - (commentColumn - 1);
  if (listed.size() < commentLength) return listed;
  size_t start = listed.size() - commentLength + 1;  // 1-based column of the comment
  while (start > commentColumn && start >= 3 && listed[start - 2] == ' ' && listed[start - 3] == ' ') {
    listed.erase(start - 2, 1);
    --start;
  }
  return listed;
}

}  // namespace

bool ReadFileLine(std::istream& in, std::string& line, bool& cut) {
  cut = false;
  if (!std::getline(in, line)) {
    line.clear();
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > static_cast<size_t>(kLineLimit)) {
    line.resize(static_cast<size_t>(kLineLimit));
    cut = true;
  }
  return true;
}

std::string ExpandTabs(const std::string& line) {
  if (line.find('\t') == std::string::npos) return line;
  size_t tab = static_cast<size_t>(State.ListTabSize > 0 ? State.ListTabSize : 8);
  size_t limit = static_cast<size_t>(kLineLimit);
  std::string out;
  out.reserve(limit);
  for (char c : line) {
    if (out.size() >= limit) break;
    if (c == '\t')
      out.append(tab - out.size() % tab, ' ');
    else
      out += c;
  }
  if (out.size() > limit) out.resize(limit);
  return out;
}

size_t CommentStart(const std::string& line) {
  for (size_t p = 1; p <= line.size(); ++p) {
    char c = line[p - 1];
    if (c == '"' || c == '\'') {
      p = SkipQuoted(line, p);
      if (p > line.size()) return line.size() + 1;
    } else if (c == ';') {
      return p;
    }
  }
  return line.size() + 1;
}

void ReadNextLine(std::string& sourceLine) {
  lineWasCut = false;
  for (;;) {
    uint8_t kind = TopReplayKind();
    if (kind == kReplayMacro) {
      if (ReplayMacroLine(sourceLine)) return;
      continue;
    }
    if (kind == kReplayWhile) {
      if (ReplayWhileLine(sourceLine)) return;
      continue;
    }
    if (State.IncludeDepth > 0) {
      if (readIncludeLine(sourceLine)) break;
      continue;
    }
    SourceFileRecord* main = State.SourceStack[0];
    bool cut = false;
    if (!main->Text || !ReadFileLine(*main->Text, sourceLine, cut)) {
      main->LineTotal = main->LinesRead;
      sourceLine.clear();
      State.SourceEnded = true;
    }
    lineWasCut = cut;
    break;
  }
  SourceFileRecord* file = State.SourceStack[State.IncludeDepth];
  ++file->LinesRead;
  if (!State.FirstPass) showSourceProgress(*file);
  if (sourceLine.find('\t') != std::string::npos) sourceLine = ExpandTabs(sourceLine);
  setFileReferences(*file);
  // A cut line would be assembled as something it does not say.
  if (lineWasCut) ReportError(148);
}

void FetchLine(std::string& sourceLine, std::string& statement) {
  RelocationRecorded = false;
  ReadNextLine(sourceLine);
  size_t c = CommentStart(sourceLine);
  if (!State.CaseSensitiveSymbols) UpperOutsideQuotesInPlace(sourceLine, c);
  statement.assign(sourceLine, 0, c - 1);
  StatementClass kind = classify(statement);
  if (kind == kOrdinary && !State.DefiningMacro)
    SubstituteInPlace(statement, kWholeLine, true);
  else if (kind == kIfdefLine && testsMacroParameter(statement))
    SubstituteInPlace(statement, kWholeLine, true);
  else if (kind == kDefineLine)
    SubstituteInPlace(statement, kLineLimit, false);
  TrimRightBlanksInPlace(statement);
  if (!State.FirstPass && kind == kOrdinary && !State.DefiningMacro && !State.DefiningWhile)
    sourceLine = listedLine(sourceLine, c);
}

}  // namespace ostrel

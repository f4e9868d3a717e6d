#include "assembler/line_fetch.h"

#include <istream>

#include "assembler/conditionals.h"
#include "assembler/expression.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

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
  State.RefFlags = 0x90;
  State.RefLine = file.LinesRead;
  State.RefAddress = static_cast<uint16_t>(State.FamilyCode == 7 ? State.LocationCounter : State.LocationCounter / 2);
  State.RefFile = static_cast<uint8_t>(file.Number & 0xFF);
  State.RefFileSymbol = file.FileSymbolIndex;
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
  std::string out = line;
  int32_t tab = State.ListTabSize > 0 ? State.ListTabSize : 8;
  size_t p;
  while ((p = out.find('\t')) != std::string::npos) {
    int32_t blanks = tab - static_cast<int32_t>(p % static_cast<size_t>(tab));
    out.replace(p, 1, static_cast<size_t>(blanks), ' ');
    if (out.size() > static_cast<size_t>(kLineLimit)) out.resize(static_cast<size_t>(kLineLimit));
  }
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
      ReplayWhileLine(sourceLine);
      return;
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
  sourceLine = ExpandTabs(sourceLine);
  setFileReferences(*file);
  // A cut line would be assembled as something it does not say.
  if (lineWasCut) ReportError(148);
}

void FetchLine(std::string& sourceLine, std::string& statement) {
  RelocationRecorded = false;
  ReadNextLine(sourceLine);
  size_t c = CommentStart(sourceLine);
  if (!State.CaseSensitiveSymbols) sourceLine = UpperOutsideQuotes(sourceLine, c);
  statement = sourceLine.substr(0, c - 1);
  statement = TrimRightBlanks(statement);
}

}  // namespace ostrel

/*
 * Writes the symbol output at the end of an assembly: the listing's symbol table, the paged
 * cross-reference file, and the short and long COD symbol tables, each by walking Symbols() in
 * name order. RecordXref gathers cross references into a file-wide map keyed by symbol name, and
 * does so only in pass 2 and only while a cross-reference path is set. ForgetXref and
 * ForgetAllXrefs drop entries as symbols leave the table. WriteXrefFile hands the map to
 * XrefWriter, which pages its output by State.PageLength and wraps references at a width of at
 * least 80. If any write or the close fails, the file is removed.
 */
#include "assembler/symbol_listing.h"

#include <cerrno>
#include <cstdio>
#include <list>
#include <map>
#include <vector>

#include "assembler/cod_writer.h"
#include "assembler/listing.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"
#include "platform/path.h"

namespace ostrel {

namespace {

// One reference: the source file number, '*' for a definition or '.' for a use, and the line in
// that file.
struct XrefRecord {
  uint8_t file;
  char mark;
  uint32_t line;
};

// Empty turns cross references off: RecordXref keeps nothing and WriteXrefFile writes nothing.
std::string xrefPath;
// References of each name, in the order they were recorded; the writer regroups them by file
// number when it prints.
std::map<std::string, std::vector<XrefRecord>> xrefs;

// These kinds carry body text instead of a number, so the listing prints their body and the COD
// tables leave them out.
bool isDefineOrMacro(uint8_t kind) { return kind == kDefineWithParams || kind == kMacroName || kind == kDefine; }

// The letter of the TYPE column; any kind not named here prints as 'X'.
char kindLetter(uint8_t kind) {
  switch (kind) {
    case kAddress: return 'A';
    case kConstant: return 'C';
    case kDefineWithParams: case kMacroName: case kDefine: return 'M';
    case kMacroLocal: return 'L';
    case kUndefined: return 'U';
    case kVariable: return 'V';
    case kExternal: return 'E';
    case kGlobal: return 'G';
    case kSection: return 'S';
    default: return 'X';
  }
}

// Pads with spaces; text already at or past `width` comes back whole, not cut.
std::string padTo(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + RepeatChar(' ', static_cast<int>(width - text.size()));
}

// Drops the directory, for the FILE NAME column.
std::string fileNameOnly(const std::string& path) {
  platform::PathParts parts = platform::splitPath(path);
  return parts.base + parts.ext;
}

// The cross-reference file: paged like the listing, one entry per symbol.
class XrefWriter {
 public:
  // The page is never narrower than 80 columns: a PageWidth of 60 gives 80.
  explicit XrefWriter(std::FILE* file) : file_(file), width_(State.PageWidth < 80 ? 80 : State.PageWidth) {}

  // After the entries, pageHeader(14) starts a new page unless 14 lines are left, so the 12-line
  // legend stays on one page.
  void write() {
    pageHeader(0);
    for (const auto& entry : Symbols()) writeEntry(entry.first, entry.second.kind);
    pageHeader(14);
    for (const char* line : {"", "", "LABEL TYPES", "-----------", "A  Address ", "C  Constant", "E  External",
                             "M  Macro   ", "S  Segment ", "U  Unknown ", "V  Variable", "X  Other   "})
      put(std::string(line) + "\n");
  }
  const OutputFailure& failure() const { return failure_; }

 private:
  // Writing goes on after a failure; note() keeps only the first one, with errno still fresh.
  void put(const std::string& text) {
    if (std::fputs(text.c_str(), file_) < 0) failure_.note();
  }

  // An argument of 0 always starts a page; otherwise a page starts only when PageLength is set and
  // fewer than `lines` lines remain. With PageLength 60: at 59 lines, 1 <= 1 keeps the page; at 60
  // it breaks. Every page after the first begins with a form feed, and the header accounts for 7
  // lines.
  void pageHeader(int lines) {
    if (lines != 0 && (State.PageLength == 0 || lines <= State.PageLength - linesOnPage_)) return;
    ++page_;
    if (page_ > 1) put("\f");
    std::string blanks27 = RepeatChar(' ', 27), blanks18 = RepeatChar(' ', 18);
    put(PageHeaderLine(page_) + "\n\n" + RepeatChar(' ', 26) + "OSTREL Cross Reference File\n\n");
    put("LABEL" + blanks27 + " TYPE FILE NAME" + blanks18 + "SOURCE FILE REFERENCES\n");
    put("-----" + blanks27 + " ---- ---------" + blanks18 + "----------------------\n\n");
    linesOnPage_ = 7;
  }

  // Counts the finished line, then breaks the page if no room is left for one more.
  void lineEnd() {
    put("\n");
    ++linesOnPage_;
    pageHeader(1);
  }

  // The name takes 33 columns, then the type letter, so references start at column 39. Each file's
  // first reference prints that file's name in 33 columns, which moves the column to 71. A later
  // file starts a new line indented 38. Each reference takes 6 columns and wraps once the column
  // passes width_ - 6: at width 132, the references sit at columns 71, 77 … 125, ten to a line.
  void writeEntry(const std::string& name, uint8_t kind) {
    int32_t column = 39;
    put(padTo(name + " ", 33) + " " + kindLetter(kind) + "   ");
    auto found = xrefs.find(name);
    // A name with no references prints only its name and type.
    for (int file = 0; found != xrefs.end() && file <= State.LastFileNumber; ++file) {
      bool first = true;
      for (const XrefRecord& r : found->second) {
        if (r.file != file) continue;
        if (first) {
          if (column > 39) {
            lineEnd();
            put(RepeatChar(' ', 38));
          }
          put(padTo(UpperStr(fileNameOnly(SourceFileNameOf(file))) + " ", 33));
          column = 71;
          first = false;
        }
        if (column > width_ - 6) {
          lineEnd();
          put(RepeatChar(' ', 71));
          column = 71;
        }
        std::string text = std::to_string(r.line) + r.mark;
        // Right-aligned in 6 columns, such as "    42*"; longer texts are not padded and are cut
        // at 7.
        put(CutTo(RepeatChar(' ', text.size() < 6 ? static_cast<int>(6 - text.size()) : 0) + text, 7));
        column += 6;
      }
    }
    lineEnd();
  }

  std::FILE* file_;
  int32_t width_;
  int32_t page_ = 0;
  int32_t linesOnPage_ = 0;
  OutputFailure failure_;
};

}  // namespace

// Pass 1 is skipped, as are names not in the table, such as refused definitions. A second
// reference from the same file and line is dropped, so the first mark recorded there wins: a
// definition followed by a use on one line stays '*'.
void RecordXref(const std::string& name, bool definition) {
  if (State.FirstPass || xrefPath.empty() || !FindSymbol(name)) return;
  std::vector<XrefRecord>& list = xrefs[name];
  for (const XrefRecord& r : list)
    if (r.file == State.RefFile && r.line == State.RefLine) return;
  list.push_back({State.RefFile, definition ? '*' : '.', State.RefLine});
}

void ForgetXref(const std::string& name) { xrefs.erase(name); }
void ForgetAllXrefs() { xrefs.clear(); }
void SetXrefFileName(const std::string& path) { xrefPath = path; }

// Returns true without writing when no path is set.
bool WriteXrefFile() {
  if (xrefPath.empty()) return true;
  std::FILE* file = std::fopen(xrefPath.c_str(), "w");
  if (!file) {
    // errno is saved before ReportError can overwrite it.
    int error = errno;
    ReportError(105, "cross reference file \"" + xrefPath + "\"");
    FatalOpenError(xrefPath, "cross reference file", error);
    return false;
  }
  XrefWriter writer(file);
  writer.write();
  OutputFailure failure = writer.failure();
  // fclose writes any buffered data, so a failing close also counts as a failed write.
  if (std::fclose(file) != 0) failure.note();
  if (failure.failed) {
    platform::removePartialOutput(xrefPath);
    WriteFailedBox("cross reference file", xrefPath, failure.error);
  }
  return !failure.failed;
}

// The value column starts at 34; it shows a define's or macro's body text, and any other kind as 8
// hex digits.
void WriteSymbolListing() {
  if (!SymbolListingOn) return;
  State.RefFlags = 2;
  SetColumnHeaders("SYMBOL TABLE", "  LABEL" + RepeatChar(' ', 27) + "  VALUE ");
  NewPageIfNeeded(0);
  for (const auto& entry : Symbols()) {
    uint8_t kind = entry.second.kind;
    std::string value = isDefineOrMacro(kind) ? DefineBodyText(entry.first) : HexLong(entry.second.value);
    ListLine(padTo(entry.first, 34) + value);
  }
}

// Every symbol except defines and macros becomes one fixed-size record, and the packer fills
// blocks with them. storeText cuts each name to MAX_LENGTH.
void WriteCodShortSymbols() {
  std::list<cod::Block> blocks;
  cod::BlockPacker packer(&blocks, 0);
  for (const auto& entry : Symbols()) {
    if (isDefineOrMacro(entry.second.kind)) continue;
    cod::Symbol symbol;
    cod::storeText(symbol.NameLen, symbol.Name, cod::Symbol::MAX_LENGTH, entry.first);
    symbol.SymbolType = entry.second.kind;
    // Only the low 16 bits fit: 0x12345 is stored as 0x2345.
    symbol.SymbolValue = static_cast<int16_t>(entry.second.value);
    symbol.encode(packer.add(cod::Symbol::SIZE));
  }
  packer.finish();
  WriteCodTable(CodTable::kSymbols, blocks);
}

// Unlike the converter, the assembler fills long-symbol blocks to their last byte.
void WriteCodSymbols() {
  // Each record is as long as its name needs, and blocks are packed record after record.
  std::list<cod::Block> blocks;
  cod::BlockPacker packer(&blocks, 0);
  for (const auto& entry : Symbols()) {
    if (isDefineOrMacro(entry.second.kind)) continue;
    cod::LongSymbol symbol;
    symbol.Name = entry.first;  // at most 32 characters
    // Assumes the length fits an int8_t, as the comment above says.
    symbol.NameLen = static_cast<int8_t>(symbol.Name.size());
    symbol.Type = entry.second.kind;
    symbol.Value = static_cast<int32_t>(entry.second.value);
    symbol.encode(packer.add(symbol.recordSize()));
  }
  packer.finish();
  WriteCodTable(CodTable::kLongSymbols, blocks);
}

}  // namespace ostrel

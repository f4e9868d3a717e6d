/*
 * Writes the pass-2 listing: paged source lines with their location and object-code column,
 * wrapped continuation lines, a memory usage map and a closing count of errors, warnings and
 * messages. One file-scope ListingFile holds the open file, the page number and the lines used on
 * the current page. Write and flush failures are only noted while listing; CloseListFile acts on
 * them. Each listed line passes through writeListLine, which starts a new page when needed and
 * adds one COD line reference, so the COD line count follows the listing's physical lines.
 */
#include "assembler/listing.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "assembler/cod_writer.h"
#include "assembler/driver.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"
#include "platform/clock.h"
#include "platform/path.h"

namespace ostrel {

const char* const kProductTitle = "OSTREL";

namespace {

const char* const kMapTitle = "MEMORY USAGE MAP ('X' = Used,  '-' = Unused)";

struct ListingFile {
  std::string path;
  std::FILE* file = nullptr;
  // Write, flush and close failures are collected here and dealt with only when the file is
  // closed.
  OutputFailure failure;
  int32_t pageNumber = 0;
  // Lines used on the current page, the header block included; counted only while paging is on.
  int32_t pageLineCount = 0;
  std::string columnHeader1 = "LOC  OBJECT CODE     LINE SOURCE TEXT";
  std::string columnHeader2 = "  VALUE";
};

ListingFile listing;

// Written whole: a NUL in a source line must not cut the listing's line.
void writeRaw(const std::string& text) {
  if (!listing.file) return;
  if (std::fwrite(text.data(), 1, text.size(), listing.file) != text.size()) listing.failure.note();
}

void writeLine(const std::string& text) { writeRaw(text + "\n"); }

void flushList() {
  if (listing.file && std::fflush(listing.file) != 0) listing.failure.note();
}

std::string rightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : RepeatChar(' ', static_cast<int>(width - text.size())) + text;
}

std::string padded(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + RepeatChar(' ', static_cast<int>(width - text.size()));
}

// One physical line with its page handling and its COD line reference.
void writeListLine(const std::string& text) {
  NewPageIfNeeded(1);
  writeLine(text);
  AddLineRef();
  if (State.PageLength != 0) ++listing.pageLineCount;
}

// One map line for the block at `offset` of the window `high`; counts the
// used cells within program memory. Above 64 K the address is shown whole
// and cells are counted by their whole address, so that configuration bytes
// far above program memory are neither shown at 0000 nor counted as program.
std::string mapLine(uint16_t high, int32_t offset, int32_t& used) {
  bool words = State.AddressUnit == 1;
  // With word addressing the location is a byte address, so the shown address is halved: high 0
  // and offset 0x100 show as 0080.
  int32_t base = (static_cast<int32_t>(high) << 16) + offset;
  int32_t shown = words ? base / 2 : base;
  std::string line = (shown > 0xFFFF ? HexByte(shown >> 16) + HexWord(shown & 0xFFFF) : HexWord(shown)) + " :";
  for (int32_t group = 0; group < 64; group += 16) {
    line += " ";
    for (int32_t k = group; k < group + 16; ++k) {
      int32_t location = base + (words ? 2 * k : k);
      bool isUsed = IsUsed(location);
      line += isUsed ? "X" : "-";
      // Only cells at or below LastRomAddr count as used program memory.
      if (isUsed && (words ? location / 2 : location) <= State.LastRomAddr) ++used;
    }
  }
  return line;
}

}  // namespace

std::string PageHeaderLine(int32_t page) {
  std::string main = State.SourceStack[0] ? State.SourceStack[0]->Name : State.SourceFileName;
  platform::PathParts parts = platform::splitPath(main);
  std::string name = UpperStr(CutTo(parts.base + parts.ext, 32));
  std::time_t start = RunStartTime();
  auto field = [start](const char* format) { return platform::formatLocalTime(format, start); };
  // Strips leading zeros from month, day and hour ("03" becomes "3"); minutes and seconds keep
  // theirs.
  auto number = [](const std::string& digits) { return std::to_string(std::stoi(digits)); };
  return std::string(kProductTitle) + " " + kVersionText + "  " + rightAligned(name, 32) + "   " +
         number(field("%m")) + "-" + number(field("%d")) + "-" + field("%Y") + "  " + number(field("%H")) + ":" +
         field("%M") + ":" + field("%S") + RepeatChar(' ', 9) + "PAGE " + rightAligned(std::to_string(page), 2);
}

void OpenListFile(const std::string& path) {
  // Starts from fresh page and failure state for this run.
  listing = ListingFile();
  listing.path = path;
  std::string upper = UpperStr(path);
  // The console is not a listing file here: such a run lists nothing.
  if (path.empty() || upper == "CON" || upper == "CON:") {
    State.ListFileOn = false;
    State.ListingEnabled = false;
    return;
  }
  listing.file = std::fopen(path.c_str(), "w");
  if (!listing.file) {
    int error = errno;
    ReportError(105, "listing file \"" + path + "\"");
    FatalOpenError(path, "list file", error);
  }
}

bool CloseListFile() {
  if (!listing.file) return true;
  // Checked before fclose so an error from an earlier buffered write also counts.
  if (std::ferror(listing.file)) listing.failure.note();
  if (std::fclose(listing.file) != 0) listing.failure.note();
  listing.file = nullptr;
  if (!listing.failure.failed) return true;
  // A failed listing is removed rather than left half written.
  platform::removePartialOutput(listing.path);
  WriteFailedBox("list file", listing.path, listing.failure.error);
  return false;
}

// A call with zero lines always starts a page. Otherwise a page starts only when paging is on and
// the lines do not fit: PageLength 60, 58 lines used and 3 requested gives 3 > 2, so a new page.
// The result tells whether a page was started.
bool NewPageIfNeeded(int lines) {
  if (State.FirstPass || !State.ListingEnabled) return false;
  if (lines != 0) {
    if (State.PageLength == 0) return false;
    if (lines <= State.PageLength - listing.pageLineCount) return false;
  }
  ++listing.pageNumber;
  if (listing.pageNumber > 1) {
    // The form feed goes between pages, never before the first.
    writeRaw("\f");
    flushList();
  }
  writeLine(PageHeaderLine(listing.pageNumber));
  for (const std::string* text : {&State.Title, &State.Subtitle, &listing.columnHeader1, &listing.columnHeader2})
    writeLine(*text);
  writeLine("");
  // Header, title, subtitle, two column headers and a blank line.
  listing.pageLineCount = 6;
  uint8_t saved = State.RefFlags;
  // The first page gets one reference carrying address 6 for the whole header; later pages get one
  // reference for each of their six lines. The caller's RefFlags are restored afterwards.
  if (listing.pageNumber == 1) {
    State.RefFlags = 0xFF;
    State.RefAddress = 6;
    AddLineRef();
  } else {
    State.RefFlags = 2;
    for (int i = 0; i < 6; ++i) AddLineRef();
  }
  State.RefFlags = saved;
  return true;
}

void ListLine(const std::string& text) {
  if (State.FirstPass || !State.ListFileOn) return;
  size_t width = static_cast<size_t>(State.PageWidth > 0 ? State.PageWidth : 0);
  if (width == 0 || text.size() <= width) return writeListLine(text);
  // With width 80 the first line holds 80 characters, and each continuation line holds 28 blanks
  // and then the next 52.
  writeListLine(text.substr(0, width));
  // At the narrowest width a continuation line would carry no text: cut.
  if (!State.ListWrap || width <= 28) return;
  // Continuation lines are written with the top flag bit cleared.
  State.RefFlags &= 0x7F;
  for (size_t pos = width; pos < text.size(); pos += width - 28)
    writeListLine(RepeatChar(' ', 28) + text.substr(pos, width - 28));
}

void ListBlankLines(int32_t n) {
  // Without paging there is no page end to stop at.
  int32_t room = State.PageLength == 0 ? n : State.PageLength - listing.pageLineCount;
  for (int32_t i = 0; i < std::min(room, n) && State.ListingEnabled; ++i) ListLine("");
}

std::string LineNumberText() {
  std::string digits = std::to_string(State.RefLine);
  return RepeatChar('0', static_cast<int>(5 - digits.size())) + digits;
}

void ListSourceLine(const std::string& sourceLine) {
  if (State.FirstPass || !State.ListingEnabled) return;
  const std::string& code = State.CodeColumn;
  // The call line of an outermost macro is listed even when expansions are hidden.
  bool callLine = State.LineIsMacroCall && State.MacroDepth == 1;
  bool visible = State.MacroDepth == 0 || State.ExpandMacros || callLine;
  bool expansionLine = (State.MacroDepth > 0 && !callLine) || State.ExitmSeen;
  size_t pos = 0;
  do {
    std::string slice;
    if (pos == 0) {
      // The code column's first 22 characters share the line with the line number, or with "M" for
      // an expansion line. Each further 15 characters go on their own line, indented 7.
      slice = padded(code.substr(0, 22), 22) + (expansionLine ? "    M " : LineNumberText() + " ") + sourceLine;
      pos = 22;
    } else {
      slice = RepeatChar(' ', 7) + code.substr(pos, 15);
      pos += 15;
    }
    if (visible) ListLine(slice);
    // Cleared even when the slice is not listed, so only the first slice can carry the top flag
    // bit.
    State.RefFlags &= 0x7F;
  } while (pos < code.size());
}

void SetLocationColumn() {
  int32_t lc = State.LocationCounter;
  // Built in place: every instruction line sets it.
  std::string& column = State.CodeColumn;
  // Unit 0 gives four hex digits, unit 2 six, and any other unit a halved word address padded to
  // the same seven characters.
  switch (State.AddressUnit) {
    case 0:
      column = HexWord(lc & 0xFFFF);
      column += ' ';
      break;
    case 2:
      column = HexByte((lc >> 16) & 0xFF);
      column += HexWord(lc & 0xFFFF);
      column += ' ';
      break;
    default:
      column = HexWord(lc / 2);
      column += "   ";
      break;
  }
}

void SetColumnHeaders(const std::string& first, const std::string& second) {
  listing.columnHeader1 = first;
  listing.columnHeader2 = second;
}

void ListMemoryMap() {
  if (!MemoryMapOn) return;
  int32_t used = 0;
  State.RefFlags = 2;
  // A map line has 64 cells: 64 bytes, or 64 words of two bytes each.
  int32_t blockSize = State.AddressUnit == 1 ? 128 : 64;
  SetColumnHeaders(kMapTitle, "");
  // When no new page was started, the map title is written as ordinary lines after two blank
  // lines.
  if (!NewPageIfNeeded(13)) {
    ListLine("");
    ListLine("");
    ListLine(kMapTitle);
    ListLine("");
  }
  for (uint16_t high : CodWindows()) {
    int32_t base = static_cast<int32_t>(high) << 16;
    for (int32_t offset = 0; offset < 0x10000; offset += blockSize) {
      // Blocks with nothing used are left out of the map.
      if (!AnyUsedInRange(base + offset, blockSize)) continue;
      std::string line = mapLine(high, offset, used);
      // Starts a page when fewer than 8 lines remain.
      NewPageIfNeeded(8);
      ListLine(line);
    }
  }
  ListLine("");
  ListLine("All other memory blocks unused.");
  ListLine("");
  static const char* const kUsed[] = {"Memory Bytes Used: ", "Program Memory Words Used: ", "Program Memory Bytes Used: "};
  static const char* const kFree[] = {"Memory Bytes Free: ", "Program Memory Words Free: ", "Program Memory Bytes Free: "};
  // Any unit above 2 uses the word texts.
  size_t unit = State.AddressUnit <= 2 ? State.AddressUnit : 1;
  ListLine(kUsed[unit] + rightAligned(std::to_string(used), 5));
  // The free count is left out for both Cadex families.
  if (State.FamilyCode != kFamilyCadexNoMultiply && State.FamilyCode != kFamilyCadex)
    ListLine(kFree[unit] + rightAligned(std::to_string(State.LastRomAddr + 1 - used), 5));
  ListLine("");
  listing.pageLineCount += 2;
}

void ListSummary() {
  auto count = [](int32_t n) { return rightAligned(std::to_string(n), 5); };
  SetColumnHeaders("", "");
  ListLine("");
  NewPageIfNeeded(4);
  ListLine("Errors   : " + count(State.ErrorCount));
  ListLine("Warnings : " + count(State.WarningCount) + " reported, " + count(State.WarningsSuppressed) + " suppressed");
  ListLine("Messages : " + count(State.MessageCount) + " reported, " + count(State.MessagesSuppressed) + " suppressed");
  ListLine("");
  // The summary ends the listing with a form feed and a flush.
  writeRaw("\f");
  flushList();
}

}  // namespace ostrel

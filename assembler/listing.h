#pragma once
// The listing file: paged, with a six-line header on every page, each source
// line with its location and code, the diagnostics, and at the end the
// symbol table, the memory usage map and the counts.
#include <cstdint>
#include <string>

namespace ostrel {

extern const char* const kProductTitle;

void OpenListFile(const std::string& path);
// False (after an error box) when writing the file failed; the partial file
// is removed then.
bool CloseListFile();

// Starts a page when fewer than `lines` lines remain (0: always); true when
// a header was written.
bool NewPageIfNeeded(int lines);
void ListLine(const std::string& text);
void ListSourceLine(const std::string& sourceLine);
// CodeColumn := the location counter of the current line.
void SetLocationColumn();
void SetColumnHeaders(const std::string& first, const std::string& second);
// SPACE: up to n blank lines, not past the end of the page.
void ListBlankLines(int32_t n);
std::string LineNumberText();
void ListMemoryMap();
void ListSummary();

// The first line of a page header (the listing's and the cross-reference
// file's): product, version, main file, run date and time, page number.
std::string PageHeaderLine(int32_t page);

// LIST MM= and ST=: the memory map and the symbol table at the end.
extern bool MemoryMapOn;
extern bool SymbolListingOn;

}  // namespace ostrel

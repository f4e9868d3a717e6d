#pragma once
// The listing file.
#include <cstdint>
#include <string>

namespace ostrel {

void ListLine(const std::string& text);
void ListSourceLine(const std::string& sourceLine);
// CodeColumn := the location counter of the current line.
void SetLocationColumn();
void NewPageIfNeeded(int lines);
// Up to n blank lines, not past the end of the page.
void ListBlankLines(int32_t n);

// LIST MM= and ST=: the memory map and the symbol table at the end.
extern bool MemoryMapOn;
extern bool SymbolListingOn;

}  // namespace ostrel

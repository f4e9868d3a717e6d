#pragma once
// The listing file.
#include <string>

namespace ostrel {

void ListLine(const std::string& text);
void ListSourceLine(const std::string& sourceLine);
// CodeColumn := the location counter of the current line.
void SetLocationColumn();
void NewPageIfNeeded(int lines);

}  // namespace ostrel

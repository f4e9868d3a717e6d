#pragma once
// Delivers the next source line and its statement (the line without its
// comment, after substitution) from the innermost line source.
#include <string>

namespace ostrel {

void FetchLine(std::string& sourceLine, std::string& statement);
void ReadNextLine(std::string& sourceLine);
std::string ExpandTabs(const std::string& line);
size_t CommentStart(const std::string& line);
// Reads one line of a file; false at its end. A line longer than the limit
// is cut there and `cut` is set.
bool ReadFileLine(std::istream& in, std::string& line, bool& cut);

}  // namespace ostrel

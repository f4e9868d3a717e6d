#pragma once
// The command line: options, output names, and opening the files before pass 1.
#include <string>
#include <vector>

namespace ostrel {

// The command line's help text, one line a line.
const char* CommandLineHelp();

// The next blank- or tab-delimited token from `pos` (0-based, moved past
// it); a double quote makes the rest of the token run to the next quote.
std::string NextCommandToken(const std::string& commandLine, size_t& pos);
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// The first token is dropped (the program path, or the source text at the
// front of a line built by the window).
void ParseCommandLine(const std::vector<std::string>& tokens, const std::string& sourcePath);
void DeriveOutputNames();
void OpenFiles();
void ReadOptions(const std::vector<std::string>& tokens, const std::string& sourcePath);

}  // namespace ostrel

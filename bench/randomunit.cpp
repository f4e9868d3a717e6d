#include "randomunit.h"

#include <sstream>
#include <vector>

#include "firmware.h"
#include "tools/randomc/generator.h"

namespace bench {

namespace {

// Definitions per code section: one of these functions compiles to about
// 270 line numbers, so that 100 of them stay well inside a section's 65,535.
constexpr int kDefinitionsPerSection = 100;

bool startsDefinition(const std::string& line, const std::string& next) {
  return !line.empty() && line[0] != ' ' && line[0] != '#' && line.back() == ')' && next == "{";
}

}  // namespace

std::string randomUnitSource(int functions) {
  std::istringstream in(randomc::generateProgram(kRandomUnitSeed, functions));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string out;
  int definitions = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k + 1 < lines.size() && startsDefinition(lines[k], lines[k + 1])) {
      if (definitions % kDefinitionsPerSection == 0)
        out += codeSectionPragma(definitions / kDefinitionsPerSection) + "\n";
      ++definitions;
    }
    out += lines[k] + "\n";
  }
  return out;
}

}  // namespace bench

// The operator list: rows "I_OPCODE(name, number, kids, width, kind,
// relation)", blank lines, // comments and preprocessor lines (the list
// undefines its macro); nothing else, so that a mistyped row is not silently
// lost. The generator takes name, number and kids; the other columns are
// the compiler's, and a row must still have all of them.
#include <fstream>
#include <sstream>

#include "platform/text.h"
#include "tools/treegen/reader.h"

namespace treegen {

namespace {

bool parseInt(const std::string& text, int& value) {
  std::string t = platform::trim(text, kFieldBlanks);
  if (!platform::isAllDigits(t) || t.size() > 9) return false;
  value = std::stoi(t);
  return true;
}

}  // namespace

bool readTerminals(const std::string& path, Grammar& grammar, Messages& errors) {
  std::ifstream in(path);
  if (!in) {
    errors.push_back(path + ": cannot open the operator list");
    return false;
  }
  size_t before = errors.size();
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string row = platform::trim(line, kFieldBlanks);
    if (row.empty() || row.compare(0, 2, "//") == 0 || row[0] == '#') continue;
    auto fail = [&](const std::string& text) {
      errors.push_back(path + ":" + std::to_string(number) + ": " + text);
    };
    const std::string head = "I_OPCODE(";
    const std::string expected = "expected I_OPCODE(name, number, kids, width, kind, relation)";
    if (row.compare(0, head.size(), head) != 0 || row.back() != ')') {
      fail(expected);
      continue;
    }
    std::stringstream fields(row.substr(head.size(), row.size() - head.size() - 1));
    std::string name, num, kids, width, kind, relation, extra;
    std::getline(fields, name, ',');
    std::getline(fields, num, ',');
    std::getline(fields, kids, ',');
    std::getline(fields, width, ',');
    std::getline(fields, kind, ',');
    std::getline(fields, relation, ',');
    Terminal t;
    t.name = platform::trim(name, kFieldBlanks);
    int bytes = 0;
    if (std::getline(fields, extra) || t.name.empty() || !parseInt(num, t.number) || !parseInt(kids, t.kids) ||
        !parseInt(width, bytes) || platform::trim(kind, kFieldBlanks).empty() ||
        platform::trim(relation, kFieldBlanks).empty()) {
      fail(expected);
      continue;
    }
    if (t.kids > 2) {
      fail("operator '" + t.name + "' has " + std::to_string(t.kids) + " kids; at most 2 are possible");
      continue;
    }
    if (grammar.findTerminal(t.name)) {
      fail("operator '" + t.name + "' listed twice");
      continue;
    }
    for (const Terminal& other : grammar.terminals)
      if (other.number == t.number) fail("operators '" + other.name + "' and '" + t.name + "' share the number " + num);
    grammar.terminals.push_back(t);
  }
  return errors.size() == before;
}

}  // namespace treegen

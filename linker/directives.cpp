// The attributes of the memory, SECTION, STACK and HEAP directives.
#include <cctype>
#include <map>

#include "linker/parser.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"

namespace {

// A number is decimal digits, or hexadecimal digits after a two-character
// prefix whose second character is 'x' or 'X', and fits in 32 bits. Text
// such as "12K" or "abc" is refused rather than read as 12 or 0.
bool readNumber(const std::string& text, uint32_t& value) {
  bool hex = text.size() > 2 && (text[1] == 'x' || text[1] == 'X');
  std::string digits = hex ? text.substr(2) : text;
  if (digits.empty()) return false;
  uint64_t result = 0;
  for (char c : digits) {
    unsigned char u = static_cast<unsigned char>(c);
    if (hex ? !std::isxdigit(u) : !std::isdigit(u)) return false;
    result = result * (hex ? 16 : 10) + (std::isdigit(u) ? u - '0' : std::tolower(u) - 'a' + 10);
    if (result > 0xFFFFFFFFull) return false;
  }
  value = str2ul(text);
  return true;
}

// Splits an attribute word at its first '='; false when there is none or
// nothing follows it.
bool splitAttribute(const std::string& word, std::string& key, std::string& value) {
  std::size_t eq = word.find('=');
  if (eq == std::string::npos || eq + 1 == word.size()) return false;
  key = word.substr(0, eq);
  value = word.substr(eq + 1);
  return true;
}

// Reads the KEY=value words to the end of the line, each of `keys` at most
// once; any other word ends the program with `message`.
std::map<std::string, std::string> readAttributes(std::istream& line,
                                                  std::initializer_list<const char*> keys,
                                                  const std::string& message) {
  std::map<std::string, std::string> values;
  std::string word, key, value;
  while (line.good() && line >> word) {
    if (!splitAttribute(word, key, value)) Parser::usage(message);
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known || values.count(key)) Parser::usage(message);
    values[key] = value;
  }
  return values;
}

std::string attributeError(const std::string& directive, const std::string& file, int line) {
  return "Invalid attributes for " + directive + " in '" + file + ":" + std::to_string(line) + "'";
}

uint32_t number(const std::string& text, const std::string& message) {
  uint32_t value = 0;
  if (!readNumber(text, value)) Parser::usage(message);
  return value;
}

// Pads a hexadecimal fill to whole 16-bit words: "0xFF" becomes "0x00FF".
std::string normaliseFill(std::string fill) {
  if (fill.size() > 2 && (fill[1] == 'x' || fill[1] == 'X'))
    while ((fill.size() - 2) % 4 != 0) fill = "0x0" + fill.substr(2);
  return fill;
}

}  // namespace

Memory Parser::parseMemory(std::istream& line, const std::string& directive,
                           const std::string& file, int lineNumber, MemType type) {
  std::string message = attributeError(directive, file, lineNumber);
  std::string name, fill;
  uint32_t start = 0, end = 0;
  bool sawName = false, sawStart = false, sawEnd = false, isProtected = false, sawFill = false;
  std::string word, key, value;
  while (line.good() && line >> word) {
    if (word == "PROTECTED") {
      if (isProtected) usage(message);
      isProtected = true;
      continue;
    }
    if (!splitAttribute(word, key, value)) usage(message);
    if (key == "NAME" && !sawName) {
      name = value;
      sawName = true;
    } else if (key == "START" && !sawStart) {
      start = number(value, message);
      sawStart = true;
    } else if (key == "END" && !sawEnd) {
      end = number(value, message);
      sawEnd = true;
    } else if (key == "FILL" && !sawFill && directive == "CODEPAGE") {
      fill = normaliseFill(value);
      sawFill = true;
    } else {
      usage(message);
    }
  }
  if (!sawName || !sawStart || !sawEnd) usage(message);
  if (start > end) usage("region '" + name + "' starting location > ending location");
  return Memory(name, start, end, type, isProtected, sawFill, fill);
}

SectionDesc Parser::parseSection(std::istream& line, const std::string& file, int lineNumber) {
  std::string message = attributeError("SECTION", file, lineNumber);
  auto values = readAttributes(line, {"NAME", "ROM", "RAM"}, message);
  if (!values.count("NAME") || (!values.count("ROM") && !values.count("RAM"))) usage(message);
  return SectionDesc(values["NAME"], values["ROM"], values["RAM"]);
}

StackDesc Parser::parseStack(std::istream& line, const std::string& file, int lineNumber) {
  std::string message = attributeError("STACK", file, lineNumber);
  auto values = readAttributes(line, {"SIZE", "RAM"}, message);
  if (!values.count("SIZE")) usage(message);
  return StackDesc(number(values["SIZE"], message), values["RAM"]);
}

uint32_t Parser::parseHeap(std::istream& line, const std::string& file, int lineNumber) {
  std::string message = attributeError("HEAP", file, lineNumber);
  auto values = readAttributes(line, {"MINSIZE"}, message);
  if (!values.count("MINSIZE")) usage(message);
  return number(values["MINSIZE"], message);
}

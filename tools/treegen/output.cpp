/*
 * Builds generated files in memory while counting their lines, so that grammar code can be framed
 * by #line directives. Also escapes text into C string literals and writes a file only when its
 * contents have changed.
 */
#include "tools/treegen/output.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace treegen {

// Counting every newline keeps line_ on the line the next character starts on, which grammarCode
// uses for the directive back.
Output& Output::operator<<(const std::string& text) {
  text_ += text;
  for (char c : text)
    if (c == '\n') ++line_;
  return *this;
}

void Output::grammarCode(const Location& at, const std::string& code) {
  // A #line directive must start a line of its own.
  if (!text_.empty() && text_.back() != '\n') *this << "\n";
  *this << "#line " << at.line << " " << quoted(at.file) << "\n" << code;
  // Ends the copied code with a newline so the directive back starts a fresh line.
  if (code.empty() || code.back() != '\n') *this << "\n";
  // The directive names the line after itself.
  *this << "#line " << (line_ + 1) << " " << quoted(name_) << "\n";
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Quotes, backslashes, newline, tab and carriage return are escaped; every other byte is
    // copied as it is.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool writeIfChanged(const std::string& path, const std::string& contents) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::stringstream old;
      old << in.rdbuf();
      // Identical contents leave the file untouched, keeping its timestamp.
      if (old.str() == contents) return true;
    }
  }
  // Writing to a ".new" file and then renaming it means a failed write leaves the old file in
  // place.
  std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    // Checking after close also catches errors raised while flushing.
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace treegen

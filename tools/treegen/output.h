#pragma once
// One generated file being built: counts its own lines so that code copied
// from the grammar can be framed by #line directives pointing at the grammar
// and back at the generated file.
#include <string>

#include "tools/treegen/grammar.h"

namespace treegen {

class Output {
 public:
  explicit Output(std::string name) : name_(std::move(name)) {}

  Output& operator<<(const std::string& text);
  Output& operator<<(int value) { return *this << std::to_string(value); }

  // Code from the grammar, on lines of its own, reported at its grammar line.
  void grammarCode(const Location& at, const std::string& code);

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
  int line_ = 1;  // the line that the next character starts on
};

// A C string literal with the text's characters escaped.
std::string quoted(const std::string& text);

// Writes the file only when its contents differ, so that an unchanged
// grammar rebuilds nothing; false when it cannot be written.
bool writeIfChanged(const std::string& path, const std::string& contents);

}  // namespace treegen

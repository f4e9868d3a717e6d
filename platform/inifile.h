#pragma once
// Settings files in the INI form: "[section]" headers and "key=value" lines.
// Section and key names are compared without regard to case, values are
// trimmed, and a write replaces (or adds) one key while every other line of
// the file stays as it was.
#include <string>
#include <vector>

namespace platform {

class IniFile {
 public:
  // The file's lines; a missing or unreadable file reads as an empty one.
  static IniFile load(const std::string& path);

  bool has(const std::string& section, const std::string& key) const;
  // The trimmed value of the key's first occurrence in the first section of
  // that name, or `fallback` when there is none.
  std::string get(const std::string& section, const std::string& key, const std::string& fallback) const;
  // Replaces the key's value, or adds the key at the end of its section, or
  // adds the section at the end of the file. Line breaks in the value become
  // blanks, so a value can never add lines of its own.
  void set(const std::string& section, const std::string& key, const std::string& value);

  // Writes the whole file through a temporary file beside it, so a failed
  // write leaves the old file intact. False when the file could not be written.
  bool save(const std::string& path) const;

  std::string text() const;

 private:
  // Each line without its '\n' (a '\r' before it is kept, so untouched lines
  // are written back byte for byte).
  std::vector<std::string> lines_;
};

std::string readProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& fallback);
bool writeProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

}  // namespace platform

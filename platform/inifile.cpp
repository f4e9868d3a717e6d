#include "platform/inifile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/text.h"

namespace platform {

namespace {

// Blanks around section names, keys and values; a CR of a CRLF line goes too.
constexpr const char* kBlanks = " \t\r";

// The section name of a header line; false when the line is no header.
bool sectionHeader(const std::string& line, std::string& name) {
  std::string t = trim(line, kBlanks);
  if (t.size() < 2 || t.front() != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = trim(t.substr(1, close - 1), kBlanks);
  return true;
}

// The key and value of a "key=value" line; false for comments and other lines.
bool keyLine(const std::string& line, std::string& key, std::string& value) {
  std::string t = trim(line, kBlanks);
  if (t.empty() || t[0] == ';' || t[0] == '[') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = trim(t.substr(0, eq), kBlanks);
  value = trim(t.substr(eq + 1), kBlanks);
  return true;
}

struct Location {
  bool sectionFound = false;
  size_t sectionEnd = 0;  // one past the section's last key line (or its header)
  bool keyFound = false;
  size_t keyLine = 0;
};

}  // namespace

IniFile IniFile::load(const std::string& path) {
  IniFile file;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) file.lines_.push_back(line);
  return file;
}

// Only the first section of a name counts, as only its first key does.
static Location locate(const std::vector<std::string>& lines, const std::string& section, const std::string& key) {
  Location where;
  bool inSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string name, k, v;
    if (sectionHeader(lines[i], name)) {
      if (where.sectionFound) break;
      inSection = equalIgnoringAsciiCase(name, section);
      if (inSection) {
        where.sectionFound = true;
        where.sectionEnd = i + 1;
      }
    } else if (inSection && keyLine(lines[i], k, v)) {
      where.sectionEnd = i + 1;
      if (!where.keyFound && equalIgnoringAsciiCase(k, key)) {
        where.keyFound = true;
        where.keyLine = i;
      }
    }
  }
  return where;
}

bool IniFile::has(const std::string& section, const std::string& key) const {
  return locate(lines_, section, key).keyFound;
}

std::string IniFile::get(const std::string& section, const std::string& key, const std::string& fallback) const {
  Location where = locate(lines_, section, key);
  if (!where.keyFound) return fallback;
  std::string k, v;
  keyLine(lines_[where.keyLine], k, v);
  return v;
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
  std::string clean = value;
  for (char& c : clean) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  std::string line = key + "=" + clean;
  Location where = locate(lines_, section, key);
  if (where.keyFound) {
    lines_[where.keyLine] = line;
  } else if (where.sectionFound) {
    lines_.insert(lines_.begin() + where.sectionEnd, line);
  } else {
    lines_.push_back("[" + section + "]");
    lines_.push_back(line);
  }
}

std::string IniFile::text() const {
  std::string all;
  for (const std::string& line : lines_) all += line + "\n";
  return all;
}

bool IniFile::save(const std::string& path) const {
  std::string temporary = path + ".XXXXXX";
  int fd = mkstemp(&temporary[0]);
  if (fd < 0) return false;
  // mkstemp makes the file private; a settings file gets the usual mode.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  std::string all = text();
  size_t done = 0;
  while (done < all.size()) {
    ssize_t n = ::write(fd, all.data() + done, all.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == all.size();
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

std::string readProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& fallback) {
  return IniFile::load(path).get(section, key, fallback);
}

bool writeProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
  IniFile file = IniFile::load(path);
  file.set(section, key, value);
  return file.save(path);
}

}  // namespace platform

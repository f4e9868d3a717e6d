/*
 * Splits and joins paths purely as text on '/', turns a relative path into an absolute one against
 * the current directory, and wraps stat, lstat and unlink for existence checks and removal.
 * splitPath is the base that fileName and hasExtension build on; makePath joins what it splits.
 */
#include "platform/path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/text.h"

namespace platform {

// Only the last component is searched for a dot, so "a.d/b" has no extension. "x/b.tar.gz" gives
// dir "x/", base "b.tar" and ext ".gz", and ".rc" gives an empty base with ext ".rc".
PathParts splitPath(const std::string& path) {
  PathParts parts;
  auto slash = path.rfind('/');
  std::string name = path;
  if (slash != std::string::npos) {
    parts.dir = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
  }
  auto dot = name.rfind('.');
  if (dot != std::string::npos) {
    parts.base = name.substr(0, dot);
    parts.ext = name.substr(dot);
  } else {
    parts.base = name;
  }
  return parts;
}

std::string fileName(const std::string& path) {
  PathParts parts = splitPath(path);
  return parts.base + parts.ext;
}

// The length compared is the whole file name, dot included: "a.c" against ".c" with longerThan 2
// is true (3 > 2), while ".c" alone is false.
bool hasExtension(const std::string& path, const char* ext, size_t longerThan) {
  PathParts parts = splitPath(path);
  return parts.base.size() + parts.ext.size() > longerThan && equalIgnoringAsciiCase(parts.ext, ext);
}

// An empty dir adds no slash, so makePath("", "a", "c") is "a.c", and makePath("src", "a", ".c")
// is "src/a.c".
std::string makePath(const std::string& dir, const std::string& base, const std::string& ext) {
  std::string path = dir;
  if (!path.empty() && path.back() != '/') path += '/';
  path += base;
  if (!ext.empty()) {
    if (ext.front() != '.') path += '.';
    path += ext;
  }
  return path;
}

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  // getcwd fails with ERANGE when the buffer is too small, so the buffer is doubled; any other
  // failure yields ".".
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// Empty parts from repeated or trailing '/' are skipped, as is ".", and ".." drops the last kept
// part but never climbs above the root: "../x/./y/" against "/home/u" gives "/home/x/y". The loop
// runs until pos passes the end, so the last part is taken even without a trailing '/'.
std::string fullPath(const std::string& path, const std::string& currentDir) {
  std::string joined = (!path.empty() && path.front() == '/') ? path : currentDir + "/" + path;
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos <= joined.size()) {
    size_t next = joined.find('/', pos);
    if (next == std::string::npos) next = joined.size();
    std::string part = joined.substr(pos, next - pos);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    pos = next + 1;
  }
  std::string result;
  for (const auto& part : parts) result += "/" + part;
  return result.empty() ? "/" : result;
}

std::string fullPath(const std::string& path) { return fullPath(path, currentDirectory()); }

bool pathExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool directoryExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A file that is already missing counts as removed.
bool removeFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

void removePartialOutput(const std::string& path) {
  struct stat info;
  // lstat reports a link itself rather than its target, so a link is never treated as a regular
  // file here.
  if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) removeFile(path);
}

}  // namespace platform

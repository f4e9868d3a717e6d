#include "linker/search.h"

#include "platform/path.h"

// Locates `name`: as written when it has a directory part, else in the
// first of `dirs` that holds it; on success `name` becomes the path found.
bool locateInput(std::string& name, const std::list<std::string>& dirs) {
  platform::PathParts parts = platform::splitPath(name);
  if (parts.base.empty() && parts.ext.empty()) return false;
  if (!parts.dir.empty()) return platform::fileExists(name);
  for (const auto& dir : dirs) {
    std::string candidate = dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
    if (platform::fileExists(candidate)) {
      name = candidate;
      return true;
    }
  }
  return false;
}

bool locateInputs(std::list<std::string>& names, const std::list<std::string>& dirs,
                  std::string& error) {
  for (auto& name : names) {
    if (!locateInput(name, dirs)) {
      error = "could not find file '" + name + "'.";
      return false;
    }
  }
  return true;
}

/*
 * Both rely on platform::splitPath; pathfile skips as many characters as the directory part holds.
 */
#include "compiler/front/pathname.h"

#include "platform/path.h"

std::string pathdir(const std::string& path) {
  std::string dir = platform::splitPath(path).dir;
  return dir.empty() ? "./" : dir;
}

const char* pathfile(const char* path) { return path + platform::splitPath(path).dir.size(); }

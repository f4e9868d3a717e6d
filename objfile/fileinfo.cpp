/*
 * Splits a path into directory, base name and extension once, at construction. It answers
 * existence questions by asking the file system on every call.
 */
#include "objfile/fileinfo.h"

#include <dirent.h>
#include <unistd.h>

#include <ostream>

#include "platform/path.h"

FileInfo::FileInfo(const std::string& path) {
  platform::PathParts parts = platform::splitPath(path);
  // The directory without its trailing '/', except the root, which keeps it:
  // "/x.o" is in "/", not in the current directory.
  cPath = parts.dir.size() > 1 ? parts.dir.substr(0, parts.dir.size() - 1) : parts.dir;
  cBaseName = parts.base;
  cExt = parts.ext;
}

std::string FileInfo::fullName() const {
  // The root check keeps "/x.o" from becoming "//x.o".
  return cPath == "/" ? "/" + name() : cPath + "/" + name();
}

bool FileInfo::pathExists() const { return hasPath() && DirInfo(cPath).dirExists(); }

bool FileInfo::fileExists() const {
  if (!hasName()) return false;
  // Without a directory the bare name is tested against the current directory, so fullName is not
  // used in that case.
  std::string file = hasPath() ? fullName() : name();
  return access(file.c_str(), F_OK) == 0;
}

void FileInfo::print(std::ostream& out) const {
  out << "path()='" << path() << "' \n"
      << "name()='" << name() << "' \n"
      << "ext()='" << ext() << "' \n"
      << "fullName()='" << fullName() << "' \n"
      << "hasName()=" << (hasName() ? 1 : 0) << '\n'
      << "hasPath()=" << (hasPath() ? 1 : 0) << '\n'
      << "pathExists()=" << (pathExists() ? 1 : 0) << '\n'
      << "fileExists()=" << (fileExists() ? 1 : 0) << '\n';
}

bool DirInfo::dirExists() const {
  if (cName.empty()) return false;
  // Opening the directory is the test, so a directory that exists but cannot be opened counts as
  // missing.
  DIR* dir = opendir(cName.c_str());
  if (!dir) return false;
  closedir(dir);
  return true;
}

void DirInfo::print(std::ostream& out) const {
  out << "name()='" << cName << "' \n"
      << "dirExists()=" << (dirExists() ? 1 : 0) << '\n';
}

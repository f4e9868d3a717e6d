#include "objfile/fileinfo.h"

#include <dirent.h>
#include <unistd.h>

#include <ostream>

FileInfo::FileInfo(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string namePart = path;
  if (slash != std::string::npos) {
    // The root keeps its '/': "/x.o" is in "/", not in the current directory.
    cPath = slash == 0 ? "/" : path.substr(0, slash);
    namePart = path.substr(slash + 1);
  }
  size_t dot = namePart.rfind('.');
  if (dot == std::string::npos) {
    cBaseName = namePart;
  } else {
    cBaseName = namePart.substr(0, dot);
    cExt = namePart.substr(dot);
  }
}

std::string FileInfo::fullName() const {
  return cPath == "/" ? "/" + name() : cPath + "/" + name();
}

bool FileInfo::pathExists() const { return hasPath() && DirInfo(cPath).dirExists(); }

bool FileInfo::fileExists() const {
  if (!hasName()) return false;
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
  DIR* dir = opendir(cName.c_str());
  if (!dir) return false;
  closedir(dir);
  return true;
}

void DirInfo::print(std::ostream& out) const {
  out << "name()='" << cName << "' \n"
      << "dirExists()=" << (dirExists() ? 1 : 0) << '\n';
}

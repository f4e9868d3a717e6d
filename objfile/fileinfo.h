#pragma once
// A path split into directory, base name and extension, and a directory.
// '/' is the only separator; a path whose only '/' is its first character
// lies in the root directory.
#include <iosfwd>
#include <string>

class FileInfo {
 public:
  explicit FileInfo(const std::string& path);

  std::string path() const { return cPath; }
  std::string name() const { return cBaseName + cExt; }
  std::string basename() const { return cBaseName; }
  std::string ext() const { return cExt; }
  std::string fullName() const;
  bool hasPath() const { return !cPath.empty(); }
  bool hasName() const { return !cBaseName.empty(); }
  bool pathExists() const;
  bool fileExists() const;
  void print(std::ostream& out) const;

 private:
  std::string cPath;
  std::string cBaseName;
  std::string cExt;
};

class DirInfo {
 public:
  explicit DirInfo(const std::string& name) : cName(name) {}

  std::string name() const { return cName; }
  bool dirExists() const;
  void print(std::ostream& out) const;

 private:
  std::string cName;
};

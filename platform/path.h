#pragma once
// Paths, with '/' as the only separator. A backslash is an ordinary character.
#include <string>

namespace platform {

// A path in three parts: directory (with its trailing '/', or empty), base
// name, and extension (from the last '.' of the last component, with the dot).
struct PathParts {
  std::string dir;
  std::string base;
  std::string ext;
};

PathParts splitPath(const std::string& path);

// The last component: base name and extension.
std::string fileName(const std::string& path);

// The file name is longer than `longerThan` characters and ends in `ext`
// (with its dot), in either ASCII case.
bool hasExtension(const std::string& path, const char* ext, size_t longerThan);

// Joins the parts again, adding the '/' after a directory and the '.' before
// an extension when they are missing.
std::string makePath(const std::string& dir, const std::string& base, const std::string& ext);

// The absolute form of a path, made lexically: joined to the current
// directory when relative, repeated and trailing '/' removed, "." and ".."
// folded. Links are not followed and the file need not exist.
std::string fullPath(const std::string& path);
std::string fullPath(const std::string& path, const std::string& currentDir);

std::string currentDirectory();

bool fileExists(const std::string& path);       // a regular file (or anything not a directory)
bool directoryExists(const std::string& path);
bool pathExists(const std::string& path);

// Removes a file; true when it is gone afterwards (also when it never was).
bool removeFile(const std::string& path);

// Removes an output whose writing failed, so that none is left half-written.
// Only a regular file goes: the name may be a device, a link or some other
// file the user did not mean us to delete.
void removePartialOutput(const std::string& path);

}  // namespace platform

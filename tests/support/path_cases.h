#pragma once
// One table of paths and their parts, for every helper that splits a path:
// platform::splitPath, objfile's FileInfo and the compiler's pathdir and
// pathfile each check their own view of the same cases.
namespace testsupport {

struct PathCase {
  const char* path;
  const char* dir;   // with its trailing '/', empty for a bare name
  const char* base;
  const char* ext;   // with its '.'
  const char* infoDir;   // FileInfo::path(): the trailing '/' dropped, except for the root
  const char* infoFull;  // FileInfo::fullName()
};

inline constexpr PathCase kPathCases[] = {
    {"src/main.c", "src/", "main", ".c", "src", "src/main.c"},
    {"lib/dev/x.lib", "lib/dev/", "x", ".lib", "lib/dev", "lib/dev/x.lib"},
    {"/a/b.c/d", "/a/b.c/", "d", "", "/a/b.c", "/a/b.c/d"},
    {"a.b/file", "a.b/", "file", "", "a.b", "a.b/file"},
    {"main.o", "", "main", ".o", "", "/main.o"},
    {"tolvec", "", "tolvec", "", "", "/tolvec"},
    {"archive.tar.gz", "", "archive.tar", ".gz", "", "/archive.tar.gz"},
    {"file.", "", "file", ".", "", "/file."},
    {"dir/", "dir/", "", "", "dir", "dir/"},
    {"dir/.o", "dir/", "", ".o", "dir", "dir/.o"},
    {"/x.o", "/", "x", ".o", "/", "/x.o"},
    {"/opt/tools/tolvec", "/opt/tools/", "tolvec", "", "/opt/tools", "/opt/tools/tolvec"},
    // A backslash and a drive letter are ordinary characters.
    {"obj\\x.o", "", "obj\\x", ".o", "", "/obj\\x.o"},
    {"a\\b/c\\d", "a\\b/", "c\\d", "", "a\\b", "a\\b/c\\d"},
    {"C:x.o", "", "C:x", ".o", "", "/C:x.o"},
    {"with blank/x y.o", "with blank/", "x y", ".o", "with blank", "with blank/x y.o"},
    {"", "", "", "", "", "/"},
};

}  // namespace testsupport

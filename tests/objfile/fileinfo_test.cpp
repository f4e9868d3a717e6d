#include <gtest/gtest.h>

#include "objfile/fileinfo.h"
#include "tests/support/cli.h"

namespace {

TEST(FileNames, SplitsAtTheLastSlash) {
  struct Case {
    const char* path;
    const char* dir;
    const char* base;
    const char* ext;
    const char* full;
  } cases[] = {
      {"main.o", "", "main", ".o", "/main.o"},
      {"lib/dev/x.lib", "lib/dev", "x", ".lib", "lib/dev/x.lib"},
      {"a.b/file", "a.b", "file", "", "a.b/file"},
      {"archive.tar.gz", "", "archive.tar", ".gz", "/archive.tar.gz"},
      {"dir/", "dir", "", "", "dir/"},
      {"dir/.o", "dir", "", ".o", "dir/.o"},
      {"file.", "", "file", ".", "/file."},
      {"obj\\x.o", "", "obj\\x", ".o", "/obj\\x.o"},
      {"C:x.o", "", "C:x", ".o", "/C:x.o"},
      {"/x.o", "/", "x", ".o", "/x.o"},
      {"", "", "", "", "/"},
  };
  for (const auto& c : cases) {
    FileInfo f(c.path);
    EXPECT_EQ(f.path(), c.dir) << c.path;
    EXPECT_EQ(f.basename(), c.base) << c.path;
    EXPECT_EQ(f.ext(), c.ext) << c.path;
    EXPECT_EQ(f.name(), std::string(c.base) + c.ext) << c.path;
    EXPECT_EQ(f.fullName(), c.full) << c.path;
  }
}

TEST(FileNames, ExistenceOnDisk) {
  testsupport::TempDir dir;
  dir.write("x.o", "");
  EXPECT_TRUE(FileInfo(dir.file("x.o")).fileExists());
  EXPECT_TRUE(FileInfo(dir.file("x.o")).pathExists());
  EXPECT_FALSE(FileInfo(dir.file("y.o")).fileExists());
  EXPECT_FALSE(FileInfo(dir.path() + "/").fileExists());  // no name
  EXPECT_TRUE(FileInfo(dir.path() + "/").pathExists());
  EXPECT_FALSE(FileInfo(dir.file("sub/x.o")).pathExists());
  EXPECT_TRUE(FileInfo(dir.path()).fileExists());  // a directory counts as a file
  EXPECT_TRUE(FileInfo("/tmp").pathExists());      // the root directory
  FileInfo none("");
  EXPECT_FALSE(none.hasPath() || none.hasName() || none.pathExists() || none.fileExists());

  EXPECT_TRUE(DirInfo(dir.path()).dirExists());
  EXPECT_FALSE(DirInfo(dir.file("x.o")).dirExists());
  EXPECT_FALSE(DirInfo("").dirExists());
  EXPECT_FALSE(DirInfo(dir.file("nope")).dirExists());
}

}  // namespace

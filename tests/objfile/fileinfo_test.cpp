/*
 * Checks how FileInfo splits a path into directory, base name and extension against the shared
 * path cases. It also checks the existence tests of FileInfo and DirInfo on a temporary directory.
 */
#include <gtest/gtest.h>

#include "objfile/fileinfo.h"
#include "tests/support/cli.h"
#include "tests/support/path_cases.h"

namespace {

TEST(FileNames, SplitsAtTheLastSlash) {
  for (const auto& c : testsupport::kPathCases) {
    FileInfo f(c.path);
    EXPECT_EQ(f.path(), c.infoDir) << c.path;
    EXPECT_EQ(f.basename(), c.base) << c.path;
    EXPECT_EQ(f.ext(), c.ext) << c.path;
    // name is the base name joined with the extension.
    EXPECT_EQ(f.name(), std::string(c.base) + c.ext) << c.path;
    EXPECT_EQ(f.fullName(), c.infoFull) << c.path;
  }
}

TEST(FileNames, ExistenceOnDisk) {
  testsupport::TempDir dir;
  dir.write("x.o", "");
  EXPECT_TRUE(FileInfo(dir.file("x.o")).fileExists());
  EXPECT_TRUE(FileInfo(dir.file("x.o")).pathExists());
  EXPECT_FALSE(FileInfo(dir.file("y.o")).fileExists());
  // A trailing slash leaves no name, so fileExists fails while pathExists succeeds.
  EXPECT_FALSE(FileInfo(dir.path() + "/").fileExists());  // no name
  EXPECT_TRUE(FileInfo(dir.path() + "/").pathExists());
  EXPECT_FALSE(FileInfo(dir.file("sub/x.o")).pathExists());
  EXPECT_TRUE(FileInfo(dir.path()).fileExists());  // a directory counts as a file
  EXPECT_TRUE(FileInfo("/tmp").pathExists());      // the root directory
  FileInfo none("");
  // An empty path has neither a directory nor a name and exists as neither.
  EXPECT_FALSE(none.hasPath() || none.hasName() || none.pathExists() || none.fileExists());

  EXPECT_TRUE(DirInfo(dir.path()).dirExists());
  // DirInfo on a plain file reports that no directory exists.
  EXPECT_FALSE(DirInfo(dir.file("x.o")).dirExists());
  EXPECT_FALSE(DirInfo("").dirExists());
  EXPECT_FALSE(DirInfo(dir.file("nope")).dirExists());
}

}  // namespace

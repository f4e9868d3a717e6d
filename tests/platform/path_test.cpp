/*
 * Tests the path helpers: folding to an absolute path, splitting into directory, base and
 * extension and rebuilding, extension checks, existence tests and removal.
 */
#include "platform/path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/cli.h"
#include "tests/support/path_cases.h"

namespace {

TEST(FullPath, FoldsLexically) {
  struct Case {
    const char* path;
    const char* cwd;
    const char* expected;
  } cases[] = {
      {"a/./b/../c", "/home/u", "/home/u/a/c"},
      {"a/b/", "/home/u", "/home/u/a/b"},
      {"/x//y///z", "/home/u", "/x/y/z"},
      {"/abs/path", "/ignored", "/abs/path"},
      {"../..", "/one/two/three", "/one"},
      {"../../../../..", "/one", "/"},
      {".", "/home/u", "/home/u"},
      {"my file.c", "/dir with blanks", "/dir with blanks/my file.c"},
      {"a\\b\\c.c", "/w", "/w/a\\b\\c.c"},
      {"missing/../still.o", "/w", "/w/still.o"},
  };
  // Folding works on text alone. ".." above the root stays at "/", backslashes are ordinary
  // characters, and a directory that does not exist still folds away with its "..".
  for (const auto& c : cases) EXPECT_EQ(platform::fullPath(c.path, c.cwd), c.expected) << c.path;
}

TEST(FullPath, RelativeToCurrentDirectory) {
  EXPECT_EQ(platform::fullPath("x.c"), platform::fullPath(platform::currentDirectory() + "/x.c"));
}

TEST(SplitPath, ThreeParts) {
  for (const auto& c : testsupport::kPathCases) {
    auto parts = platform::splitPath(c.path);
    EXPECT_EQ(parts.dir, c.dir) << c.path;
    EXPECT_EQ(parts.base, c.base) << c.path;
    EXPECT_EQ(parts.ext, c.ext) << c.path;
    // Rebuilding from the three parts must return the original path, so splitPath loses nothing.
    EXPECT_EQ(platform::makePath(parts.dir, parts.base, parts.ext), c.path) << c.path;
  }
}

// makePath adds "/" only when the directory lacks one and a dot only when the extension lacks one.
// Empty parts add nothing.
TEST(MakePath, AddsSeparatorAndDot) {
  EXPECT_EQ(platform::makePath("dir", "file", "o"), "dir/file.o");
  EXPECT_EQ(platform::makePath("", "file", ""), "file");
  EXPECT_EQ(platform::makePath("/", "file", ".lst"), "/file.lst");
}

TEST(HasExtension, NameLongerThanTheExtensionEndingInIt) {
  struct Case {
    const char* path;
    const char* ext;
    size_t longerThan;
    bool has;
  } cases[] = {
      {"a.o", ".o", 2, true},
      {"dir/A.O", ".o", 2, true},
      {"lib.LiB", ".lib", 4, true},
      {".o", ".o", 2, false},           // nothing but the extension
      {"sub/.lib", ".lib", 4, false},   // the directory does not count
      {"a.o.bak", ".o", 2, false},      // only the last extension
      {"a.obj", ".o", 2, false},
      {"ao", ".o", 1, false},
  };
  // Case is ignored, and only the last extension of the final name counts. The name must also be
  // longer than longerThan characters, so a bare ".o" fails.
  for (const Case& c : cases) EXPECT_EQ(platform::hasExtension(c.path, c.ext, c.longerThan), c.has) << c.path;
  EXPECT_EQ(platform::fileName("dir/sub/a.b.c"), "a.b.c");
  // fileName is the text after the last slash, which is empty for a trailing slash.
  EXPECT_EQ(platform::fileName("dir/"), "");
}

TEST(Existence, FilesAndDirectories) {
  testsupport::TempDir dir;
  dir.write("f.txt", "x");
  EXPECT_TRUE(platform::fileExists(dir.file("f.txt")));
  EXPECT_FALSE(platform::directoryExists(dir.file("f.txt")));
  EXPECT_TRUE(platform::directoryExists(dir.path()));
  EXPECT_FALSE(platform::fileExists(dir.path()));
  EXPECT_FALSE(platform::pathExists(dir.file("nope")));
  EXPECT_TRUE(platform::removeFile(dir.file("f.txt")));
  EXPECT_FALSE(platform::pathExists(dir.file("f.txt")));
  // Removing a path that is already gone still reports success.
  EXPECT_TRUE(platform::removeFile(dir.file("f.txt")));
}

// A failed output goes only when it is a regular file: a directory, or a
// link (and what it points to), named as the output stays.
TEST(RemovePartialOutput, RemovesOnlyRegularFiles) {
  testsupport::TempDir dir;
  dir.write("half.o", "x");
  dir.write("target.o", "keep");
  ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink(dir.file("target.o").c_str(), dir.file("link.o").c_str()), 0);
  // A missing name is passed too, and must be tolerated.
  for (const char* name : {"half.o", "sub", "link.o", "missing.o"}) platform::removePartialOutput(dir.file(name));
  EXPECT_FALSE(platform::pathExists(dir.file("half.o")));
  EXPECT_TRUE(platform::directoryExists(dir.file("sub")));
  EXPECT_TRUE(platform::pathExists(dir.file("link.o")));
  EXPECT_TRUE(platform::fileExists(dir.file("target.o")));
}

}  // namespace

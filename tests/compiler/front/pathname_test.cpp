#include "compiler/front/pathname.h"

#include <gtest/gtest.h>

namespace {

TEST(PathName, DirectoryAndFileParts) {
  struct Case {
    const char* path;
    const char* dir;
    const char* file;
  } cases[] = {
      {"tolvec", "./", "tolvec"},
      {"/opt/tools/tolvec", "/opt/tools/", "tolvec"},
      {"/tolvec", "/", "tolvec"},
      {"a\\b/c\\d", "a\\b/", "c\\d"},  // a backslash is an ordinary character
      {"dir/", "dir/", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathdir(c.path), c.dir) << c.path;
    EXPECT_STREQ(pathfile(c.path), c.file) << c.path;
  }
}

}  // namespace

/*
 * Checks pathdir and pathfile against each shared path case: an empty expected directory means
 * "./", and the file part is the base name plus the extension.
 */
#include "compiler/front/pathname.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/path_cases.h"

namespace {

TEST(PathName, DirectoryAndFileParts) {
  for (const auto& c : testsupport::kPathCases) {
    std::string dir = c.dir;
    EXPECT_EQ(pathdir(c.path), dir.empty() ? "./" : dir) << c.path;
    EXPECT_EQ(std::string(pathfile(c.path)), std::string(c.base) + c.ext) << c.path;
  }
}

}  // namespace

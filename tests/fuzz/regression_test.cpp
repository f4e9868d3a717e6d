// Every input that once made a tool crash, hang, leak or grow without bound
// runs again through its fuzz target: each run must end normally, with the
// sanitizers silent.
#include <gtest/gtest.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "tests/support/cli.h"

namespace {

size_t inputCount(const std::string& dir) {
  size_t count = 0;
  if (DIR* listing = opendir(dir.c_str())) {
    while (dirent* entry = readdir(listing))
      if (entry->d_name[0] != '.') ++count;
    closedir(listing);
  }
  return count;
}

class Regressions : public ::testing::TestWithParam<const char*> {};

TEST_P(Regressions, RunCleanly) {
  const std::string target = GetParam();
  const std::string dir = std::string(FUZZ_REGRESSIONS) + "/" + target;
  const size_t inputs = inputCount(dir);
  ASSERT_GT(inputs, 0u) << dir;
  testsupport::TempDir work;
  testsupport::CliOptions options;
  options.workingDirectory = work.path();
  options.environment = {{"TMPDIR", work.path()}};
  auto r = testsupport::runProgram(testsupport::testProgramPath("fuzz_" + target), {dir}, options);
  EXPECT_EQ(r.status, 0) << r.err.substr(r.err.size() > 4000 ? r.err.size() - 4000 : 0);
  EXPECT_NE(r.err.find(std::to_string(inputs) + " inputs run\n"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Targets, Regressions,
                         ::testing::Values("prennik", "tolvec", "tolvecobj", "ostrelwin", "lkr", "bandor", "varnis", "sevrat",
                                           "pellam"));

}  // namespace

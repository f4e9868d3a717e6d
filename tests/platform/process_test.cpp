/*
 * Spawns the arg_probe child and the shell to check process running. Arguments must arrive byte
 * for byte with no shell interpretation. runProcess returns exit statuses raw, while spawnAndWait
 * maps them. The options set the working directory, the input and output files and the
 * environment.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include "platform/path.h"
#include "tests/support/cli.h"

namespace {

using testsupport::TempDir;

// testProgramPath finds arg_probe, the child that echoes each argument in brackets and exits with
// PROBE_EXIT.
std::string probe() { return testsupport::testProgramPath("arg_probe"); }

TEST(Process, ArgumentsArriveExactly) {
  TempDir dir;
  // Quotes, backslashes, "$", ";", an empty string and a trailing blank must all pass through
  // unchanged. argv[0] is passed explicitly.
  std::vector<std::string> argv{probe(),          "two words", "\"quoted\"", "back\\slash\\",
                                "",                "a\"b c\"d", "$HOME",     "; echo no",
                                "trailing space "};
  platform::SpawnOptions options;
  options.stdoutPath = dir.file("out");
  ASSERT_EQ(platform::runProcess(probe(), argv, options), 0);
  EXPECT_EQ(dir.read("out"),
            "[two words]\n[\"quoted\"]\n[back\\slash\\]\n[]\n[a\"b c\"d]\n[$HOME]\n[; echo no]\n"
            "[trailing space ]\n");
}

TEST(Process, ExitStatuses) {
  struct Case {
    const char* code;
    int raw;
    int tool;
  } cases[] = {{"0", 0, 0}, {"3", 3, 3}, {"1", 1, 1}, {"255", 255, -1}};
  for (const auto& c : cases) {
    platform::SpawnOptions options;
    options.setEnvironment = {{"PROBE_EXIT", c.code}};
    EXPECT_EQ(platform::runProcess(probe(), {probe()}, options), c.raw) << c.code;
    EXPECT_EQ(platform::spawnAndWait(probe(), {probe()}, options), c.tool) << c.code;
  }
}

TEST(Process, MissingProgramIsMinusOne) {
  // A bad path, a bare name found nowhere and a file without execute permission all give -1.
  EXPECT_EQ(platform::spawnAndWait("/nonexistent/dir/prog", {"prog"}), -1);
  EXPECT_EQ(platform::runProcess("no-such-program-anywhere-xyz", {"x"}), -1);
  TempDir dir;
  dir.write("not-executable", "#!/bin/sh\nexit 0\n");
  EXPECT_EQ(platform::runProcess(dir.file("not-executable"), {"x"}), -1);
}

TEST(Process, WorkingDirectoryAndInput) {
  TempDir dir;
  dir.write("in", "hello\n");
  platform::SpawnOptions options;
  options.workingDirectory = dir.path();
  options.stdinPath = dir.file("in");
  options.stdoutPath = dir.file("out");
  ASSERT_EQ(platform::runProcess("/bin/sh", {"sh", "-c", "pwd; cat"}, options), 0);
  EXPECT_EQ(dir.read("out"), dir.path() + "\nhello\n");
}

TEST(Process, OwnDirectoryHoldsThisTest) {
  std::string dir = platform::ownDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(dir.front(), '/');
  EXPECT_TRUE(platform::fileExists(dir + "arg_probe"));
  // The directory ends in "/", so it is an exact prefix of the executable path, and arg_probe sits
  // beside this test.
  EXPECT_EQ(platform::ownExecutablePath().substr(0, dir.size()), dir);
}

TEST(CliHelper, CapturesOutputErrorAndStatus) {
  TempDir dir;
  auto r = testsupport::runProgram("/bin/sh", {"-c", "echo out; echo err >&2; cat; exit 7"},
                                   {dir.path(), {}, {}, "typed"});
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(r.out, "out\ntyped");
  EXPECT_EQ(r.err, "err\n");
}

}  // namespace

// ostrelwin without a display: the console shows the run, nobody is waited for.
#include <gtest/gtest.h>

#include "tests/support/cli.h"

namespace {

using testsupport::TempDir;

testsupport::CliResult runWithoutDisplay(const TempDir& dir, const std::vector<std::string>& args) {
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  options.unsetEnvironment = {"DISPLAY"};
  return testsupport::runTool("ostrelwin", args, options);
}

TEST(ConsoleMode, ProgressOutcomeAndStatus) {
  TempDir dir;
  dir.write("ok.asm", "k equ 5\n end\n");
  dir.write("bad.asm", "k equ 5\nj equ nowhere\n end\n");
  auto ok = runWithoutDisplay(dir, {"ok.asm", "/pbrinx"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out,
            "Building symbol table...\n"
            "Assembling...\n"
            "Building files...\n"
            "Errors: 0\n"
            "Warnings: 0 reported, 0 suppressed\n"
            "Messages: 0 reported, 0 suppressed\n"
            "Lines Assembled: 2\n"
            "Assembly Successful.\n");
  EXPECT_EQ(dir.read("ok.ERR"), "");

  // The error file's lines follow the outcome.
  auto bad = runWithoutDisplay(dir, {"bad.asm", "/pbrinx"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("Errors: 1\n"), std::string::npos) << bad.out;
  const std::string errorLine = "Error[113]   " + dir.file("bad.asm") + " 2 : Symbol not previously defined (nowhere)\n";
  EXPECT_NE(bad.out.find("Lines Assembled: 3\nErrors Found.\n" + errorLine), std::string::npos) << bad.out;
  EXPECT_EQ(dir.read("bad.ERR"), errorLine);
}

// What went wrong shows on the terminal whatever the switches: quiet keeps
// back the progress, the counts and a successful run's warnings, never a
// failed run's diagnostics.
TEST(ConsoleMode, DiagnosticsOnTheTerminal) {
  TempDir dir;
  dir.write("warn.asm", " processor brinx\nnop\n end\n");
  dir.write("bad.asm", " processor brinx\nnop\nj equ nowhere\n end\n");
  const std::string warning = "Warning[203] " + dir.file("warn.asm") + " 2 : Found opcode in column 1. (nop)\n";
  auto warned = runWithoutDisplay(dir, {"warn.asm"});
  EXPECT_EQ(warned.status, 0);
  EXPECT_NE(warned.out.find("Assembly Successful.\n" + warning), std::string::npos) << warned.out;
  EXPECT_EQ(runWithoutDisplay(dir, {"warn.asm", "/q"}).out, "");

  auto quiet = runWithoutDisplay(dir, {"bad.asm", "/q"});
  EXPECT_EQ(quiet.status, 1);
  EXPECT_EQ(quiet.out, "Warning[203] " + dir.file("bad.asm") + " 2 : Found opcode in column 1. (nop)\n"
                       "Error[113]   " + dir.file("bad.asm") + " 3 : Symbol not previously defined (nowhere)\n");
  // Without an error file the listing holds them; nothing else is shown.
  auto noFile = runWithoutDisplay(dir, {"bad.asm", "/q", "/e-"});
  EXPECT_EQ(noFile.status, 1);
  EXPECT_EQ(noFile.out, "");
}

TEST(ConsoleMode, QuietRunPrintsNothing) {
  TempDir dir;
  dir.write("ok.asm", "k equ 5\n end\n");
  auto r = runWithoutDisplay(dir, {"ok.asm", "/pbrinx", "/q"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

// A run stopped before pass 1 shows no counts and reads "Assembler Error.".
TEST(ConsoleMode, FatalStopShowsNoCounts) {
  TempDir dir;
  auto r = runWithoutDisplay(dir, {"absent.asm"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.find("Errors:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Assembler Error.\n"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Couldn't open source file"), std::string::npos) << r.err;
}

// The option window needs a display; without one the program says so and fails.
TEST(ConsoleMode, NoArgumentsAndNoDisplayIsAFailure) {
  TempDir dir;
  auto r = runWithoutDisplay(dir, {});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("No display for the option window"), std::string::npos) << r.err;
}

}  // namespace

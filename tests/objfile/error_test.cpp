/*
 * Checks Error's process-wide reporting. The quiet and verbose switches decide what is printed
 * while the counters always count, report accepts plain or streamed text, and terminate prints the
 * totals and exits with its status. It also checks that Debug channels stay off until given a
 * non-zero level, and that each Version banner reads exactly as expected.
 */
#include <gtest/gtest.h>

#include "objfile/debug.h"
#include "objfile/version.h"
#include "tests/objfile/helpers.h"

using namespace objtest;
using ::testing::ExitedWithCode;

namespace {

// The switches are process-wide; every test leaves them off.
struct Switches {
  Switches(bool quiet, bool verbose) {
    Error::quiet(quiet);
    Error::verbose(verbose);
  }
  ~Switches() {
    Error::quiet(false);
    Error::verbose(false);
  }
};

// Errors print unless quiet is on, warnings print only when verbose is on and quiet is off, and
// type 2 is neither printed nor counted.
TEST(Error, SwitchesDecidePrintingNotCounting) {
  struct Case {
    bool quiet, verbose;
    int type;
    const char* printed;
    int errors, warnings;
  } cases[] = {
      {false, false, Error::error, "Error - text\n", 1, 0},
      {false, false, Error::warning, "", 0, 1},
      {false, true, Error::warning, "Warning - text\n", 0, 1},
      {true, false, Error::error, "", 1, 0},
      {true, true, Error::warning, "", 0, 1},
      {false, true, 2, "", 0, 0},
  };
  for (const auto& c : cases) {
    Switches s(c.quiet, c.verbose);
    // The counters are cumulative across the process, so each case compares differences.
    int errors = Error::errors(), warnings = Error::warnings();
    CaptureStdout out;
    Error::report(c.type, "Test::origin()", "text", false);
    EXPECT_EQ(out.text(), c.printed) << c.quiet << c.verbose << c.type;
    EXPECT_EQ(Error::errors() - errors, c.errors);
    EXPECT_EQ(Error::warnings() - warnings, c.warnings);
    EXPECT_EQ(Error::isQuiet(), c.quiet);
  }
}

TEST(Error, EmptyTextAndStreamForm) {
  CaptureStdout out;
  // Empty text still prints the prefix and the newline.
  Error::report(Error::error, "o", "", false);
  std::ostringstream text;
  text << "Coff file '" << "x.o" << "' is " << 3;
  Error::report(Error::error, "o", text, false);
  EXPECT_EQ(out.text(), "Error - \nError - Coff file 'x.o' is 3\n");
}

// terminate prints the totals after the messages and exits with the status it is given.
TEST(ErrorDeathTest, TerminatePrintsTotalsAndEndsWithTheStatus) {
  EXPECT_EXIT(
      {
        stdoutToStderr();
        Error::verbose(true);
        Error::report(Error::error, "o", "one", false);
        Error::report(Error::error, "o", "two", false);
        Error::report(Error::warning, "o", "three", false);
        Error::terminate(0);
      },
      ExitedWithCode(0),
      literal("Error - one\nError - two\nWarning - three\nErrors    : 2\nWarnings  : 1\n\n"));
  // A report with its last argument true ends with status 255 even for a warning that verbose-off
  // hides, and its totals then show only the errors line.
  EXPECT_EXIT((stdoutToStderr(), Error::report(Error::warning, "o", "hidden", true)),
              ExitedWithCode(255), "^Errors    : 0\n\n$");
  // Quiet suppresses the totals as well.
  EXPECT_EXIT((stdoutToStderr(), Error::quiet(true), Error::report(7, "o", "x", true)),
              ExitedWithCode(255), "^$");
}

TEST(Debug, ChannelsAreOffUntilALevelIsSet) {
  EXPECT_FALSE(Debug("Test::never"));
  Debug("Test::chan", 5);
  EXPECT_TRUE(Debug("Test::chan"));
  EXPECT_FALSE(Debug("test::chan"));  // names are case-sensitive
  Debug("Test::chan", 0);
  EXPECT_FALSE(Debug("Test::chan"));
  // A negative level counts as on; only zero turns a channel off.
  Debug("Test::neg", -1);
  EXPECT_TRUE(Debug("Test::neg"));
  // A handle kept for repeated tests follows its channel's level.
  const Debug kept("Test::kept");
  EXPECT_FALSE(kept);
  Debug("Test::kept", 2);
  EXPECT_TRUE(kept);
  // cleanup turns every channel off, yet a kept handle picks up a level set afterwards.
  Debug::cleanup();
  EXPECT_FALSE(Debug("Test::neg"));
  EXPECT_FALSE(kept);
  Debug("Test::kept", 1);
  EXPECT_TRUE(kept);
}

TEST(Version, Banners) {
  EXPECT_STREQ(Version::linker(), "BANDOR 3.40, Linker");
  EXPECT_STREQ(Version::librarian(), "VARNIS 3.40, Librarian");
  EXPECT_STREQ(Version::coff2cod(), "SEVRAT 3.40, COFF to COD File Converter");
  EXPECT_STREQ(Version::coff2cod_short(), "SEVRAT 3.40");
  EXPECT_STREQ(Version::coff2hex(), "PELLAM 3.40, COFF to HEX File Converter");
}

}  // namespace

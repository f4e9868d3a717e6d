// The command line, the files the program opens, its messages and its exit
// status.
#include <gtest/gtest.h>

#include "tests/preprocessor/preprocess.h"

namespace {

using pptest::Files;
using pptest::marker;
using pptest::preprocess;

// Each case runs in its own directory and compares the exit status and all of standard error.
// Status 1 marks counted or #error failures, and 255 marks runs that stop at once.
TEST(Program, ExitStatuses) {
  struct Case {
    const char* what;
    Files files;
    std::vector<std::string> args;
    int status;
    std::string err;  // expected standard error; "@" stands for the run's directory
  } cases[] = {
      {"clean run", {{"t.c", "x\n"}}, {"t.c"}, 0, ""},
      {"counted error", {{"t.c", "#include <none.h>\n"}}, {"t.c"}, 1,
       "@/t.c:1: unable to locate 'none.h'\n"},
      {"#error is not counted but fails", {{"t.c", "a\n#error stop  here\nb\n"}}, {"t.c"}, 1,
       "@/t.c:2: stop  here\n"},
      {"second input file", {{"t.c", "x\n"}, {"u.c", "y\n"}}, {"t.c", "u.c"}, 1,
       "@/t.c:2: processor can only input one file at a time\n"},
      // The option's line ends like every other message.
      {"unknown option", {{"t.c", "x\n"}}, {"-x", "t.c"}, 255, "-x: unknown option\n"},
      {"-h is no option here", {{"t.c", "x\n"}}, {"-h"}, 255, "-h: unknown option\n"},
      {"option without its argument", {{"t.c", "x\n"}}, {"t.c", "-o"}, 255, "-o: missing argument\n"},
      {"input cannot be opened", {}, {"missing.c"}, 255, "@/missing.c:0: Unable to open 'missing.c'\n"},
      {"output cannot be opened", {{"t.c", "x\n"}}, {"-o", "no/such/dir/t.i", "t.c"}, 255,
       "@/t.c:1: Unable to open 'no/such/dir/t.i'\n"},
      {"end of file inside a macro argument", {{"t.c", "#define F(a) a\nF(1,\n"}}, {"t.c"}, 255,
       "@/t.c:2: end of file in argument 'a' for macro 'F'\n"},
  };
  for (const auto& c : cases) {
    auto run = preprocess(c.files, c.args);
    std::string err = c.err;
    // Only a leading '@' is replaced, so '@/t.c:1: ...' becomes the run directory followed by
    // '/t.c:1: ...'. Option messages carry no path and are compared as written.
    if (!err.empty() && err[0] == '@') err = run.dir + err.substr(1);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(run.err, err) << c.what;
  }
}

// The first file is preprocessed in full before the second input is refused. The refusal in
// ExitStatuses cites t.c:2, the line after t.c's last.
TEST(Program, SecondInputIsReportedAfterTheFirstIsComplete) {
  auto run = preprocess(Files{{"t.c", "a\nb\n"}, {"u.c", "c\n"}}, {"t.c", "u.c"});
  EXPECT_EQ(run.out, marker(1) + "a\nb\n");
}

TEST(Program, ErrorFileGetsTheCountedMessages) {
  testsupport::TempDir dir;
  dir.write("t.c", "#include <x.h>\n#error not in the file\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  auto run = testsupport::runTool("prennik", {"-e", "t.err", "-o", "t.i", "t.c"}, options);
  EXPECT_EQ(run.status, 1);
  std::string located = dir.path() + "/t.c:1: unable to locate 'x.h'\n";
  EXPECT_EQ(dir.read("t.err"), located);
  EXPECT_EQ(run.err, located + dir.path() + "/t.c:2: not in the file\n");
  // The output still gets its marker, with the failed #include line left as an empty line.
  EXPECT_EQ(dir.read("t.i"), marker(1) + "\n");

  // A missing input is reported before the error file is made.
  auto missing = testsupport::runTool("prennik", {"-e", "m.err", "none.c"}, options);
  // The run stops with 255 before m.err is made, so no error file is left behind.
  EXPECT_EQ(missing.status, 255);
  EXPECT_FALSE(dir.exists("m.err"));
}

TEST(Program, StandardInputToStandardOutput) {
  // With no file argument the text comes from standard input, and the marker carries an empty file
  // name.
  auto run = preprocess(Files{}, {}, "int x;\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, marker(1, "") + "int x;\n");
}

TEST(Program, OnlyTheLastOutputOptionIsWritten) {
  testsupport::TempDir dir;
  dir.write("t.c", "x\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  // -o and --output set the same output. The later one wins, and the earlier path is never
  // created.
  auto run = testsupport::runTool("prennik", {"-o", "first.i", "t.c", "--output", "second.i"}, options);
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(dir.exists("first.i"));
  EXPECT_EQ(dir.read("second.i"), marker(1) + "x\n");
}

TEST(Program, OutputNeverReplacesTheInput) {
  testsupport::TempDir dir;
  dir.write("t.c", "keep me\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  for (const char* option : {"-o", "-e"}) {
    // './t.c' names the input by another spelling. Pointing either -o or -e at it is refused with
    // 255, and the input keeps its text.
    auto run = testsupport::runTool("prennik", {option, "./t.c", "t.c"}, options);
    EXPECT_EQ(run.status, 255) << option;
    EXPECT_EQ(dir.read("t.c"), "keep me\n") << option;
  }
}

TEST(Program, FailedWriteIsAFailure) {
  testsupport::TempDir dir;
  dir.write("t.c", "x\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  // /dev/full opens but fails every write, so the failure only shows once output is written. It
  // must still end with 255 and a message.
  auto run = testsupport::runTool("prennik", {"-o", "/dev/full", "t.c"}, options);
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.err.find("Unable to write '/dev/full'"), std::string::npos);
}

TEST(Program, HelpEndsWithSuccess) {
  auto run = preprocess(Files{}, {"--help"});
  EXPECT_EQ(run.status, 0);
  // The help text goes to standard output, not standard error.
  EXPECT_NE(run.out.find("add to system include path"), std::string::npos);
  EXPECT_NE(run.out.find("Help options:"), std::string::npos);
}

TEST(Program, CommandLineMacros) {
  struct Case {
    const char* option;
    const char* expansion;
  } cases[] = {
      {"X", "1"}, {"X=", "1"}, {"X=1", "1"}, {"X=a=b", "a=b"}, {"X=x  y", "x  y"},
  };
  // A bare name or an empty value after '=' defines X as 1. Text after the first '=' is kept
  // whole, including a second '=' and doubled blanks.
  for (const auto& c : cases) {
    auto run = preprocess("X;\n", {std::string("-d") + c.option});
    EXPECT_EQ(run.out, marker(1) + c.expansion + ";\n") << c.option;
    EXPECT_EQ(run.status, 0) << c.option;
  }
  auto longForm = preprocess("X\n", {"--define", "X=x y"});
  EXPECT_EQ(longForm.out, marker(1) + "x y\n");
}

TEST(Program, CommandLineMacroAgainstBuiltinsAndDefines) {
  // Builtins count as earlier definitions. A different __STDC__ value is reported as a
  // disagreement, yet the output shows the command-line value 2.
  auto stdc = preprocess("__STDC__\n", {"-d__STDC__=2"});
  EXPECT_EQ(stdc.status, 1);
  EXPECT_EQ(stdc.out, marker(1) + "2\n");
  EXPECT_EQ(stdc.err, stdc.dir + "/t.c:1: previous definition of macro '__STDC__' does not agree\n");

  auto agreeing = preprocess("__STDC__\n", {"-d__STDC__=1"});
  EXPECT_EQ(agreeing.status, 0);

  auto line = preprocess("a\n__LINE__\n", {"-d__LINE__"});
  EXPECT_EQ(line.status, 1);
  EXPECT_EQ(line.out, marker(1) + "a\n1\n");

  // A #define body ends in a blank; the command-line text does not.
  auto redefined = preprocess("#define X 1\n", {"-dX=1"});
  // The file's body "1 " differs from the command line's "1", so the status is 1.
  EXPECT_EQ(redefined.status, 1);
  EXPECT_EQ(redefined.err, redefined.dir + "/t.c:1: previous definition of macro 'X' does not agree\n");
}

TEST(Program, BuiltinMacros) {
  testsupport::TempDir dir;
  dir.write("t.c", "__DATE__ __TIME__ __STDC__\n__FILE__ __LINE__\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  // SOURCE_DATE_EPOCH fixes __DATE__ and __TIME__, and TZ=UTC makes their formatted values the
  // same wherever the test runs.
  options.environment = {{"SOURCE_DATE_EPOCH", "1049760000"}, {"TZ", "UTC"}};  // 2003-04-08
  auto run = testsupport::runTool("prennik", {"t.c"}, options);
  EXPECT_EQ(run.status, 0);
  // __FILE__ gives the name as it was passed, not the run directory's path.
  EXPECT_EQ(run.out, marker(1) + "\"Apr 08 2003\" \"00:00:00\" 1\n\"t.c\" 2\n");
}

}  // namespace

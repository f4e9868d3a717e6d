// #include: where files are looked for, the names they are recorded under,
// and the line markers around them.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/preprocessor/preprocess.h"

namespace {

using pptest::Files;
using pptest::marker;
using pptest::preprocess;

// A quoted name is looked for beside the main file, then in the working directory, then along the
// -i list, and the marker names the header by the path where it was found.
TEST(Include, QuotedSearchOrder) {
  struct Case {
    const char* what;
    Files files;
    std::vector<std::string> args;
    std::string found;  // the name the included file is recorded under
  } cases[] = {
      {"next to the main file first",
       {{"src/m.c", "#include \"a.h\"\nafter\n"}, {"src/a.h", "A\n"}, {"a.h", "A\n"}},
       {"src/m.c"}, "src/a.h"},
      {"then the current directory",
       {{"src/m.c", "#include \"a.h\"\nafter\n"}, {"a.h", "A\n"}, {"inc/a.h", "A\n"}},
       {"-i", "inc", "src/m.c"}, "a.h"},
      {"then the system list",
       {{"src/m.c", "#include \"a.h\"\nafter\n"}, {"inc/a.h", "A\n"}},
       {"-i", "inc", "src/m.c"}, "inc/a.h"},
      {"main file without a directory part",
       {{"m.c", "#include \"a.h\"\nafter\n"}, {"a.h", "A\n"}},
       {"m.c"}, "./a.h"},
  };
  for (const auto& c : cases) {
    auto run = preprocess(c.files, c.args);
    std::string main = c.args.back();
    EXPECT_EQ(run.status, 0) << c.what << run.err;
    EXPECT_EQ(run.out, marker(1, main) + marker(1, c.found) + "A\n" + marker(1, main) + "\nafter\n")
        << c.what;
  }
}

// All four directories hold b.h; angle brackets skip the working directory, so the result depends
// only on the -i list, read in order whether given as one ';'-separated value or as repeated
// options, with a trailing '/' or a directory that does not exist making no difference.
TEST(Include, SystemListOrder) {
  Files files{{"t.c", "#include <b.h>\n"}, {"x/b.h", "X\n"}, {"inc/b.h", "I\n"}, {"b.h", "cwd\n"}};
  struct Case {
    std::vector<std::string> options;
    std::string found;
  } cases[] = {
      {{"-i", "x;inc"}, "x/b.h"},
      {{"-i", "inc;x"}, "inc/b.h"},
      {{"-i", "inc/", "-i", "x"}, "inc/b.h"},
      {{"--include", "none;", "--include", "x"}, "x/b.h"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back("t.c");
    auto run = preprocess(files, args);
    EXPECT_EQ(run.status, 0) << c.found;
    EXPECT_NE(run.out.find(marker(1, c.found)), std::string::npos) << run.out;
  }
}

TEST(Include, NotFound) {
  struct Case {
    const char* what;
    Files files;
    std::string message;
  } cases[] = {
      {"angle brackets skip the current directory", {{"t.c", "#include <a.h>\n"}, {"a.h", "A\n"}},
       "unable to locate 'a.h'"},
      {"quoted names are not looked up next to an including header",
       {{"src/m.c", "#include \"x/h1.h\"\n"}, {"src/x/h1.h", "#include \"h2.h\"\n"}, {"src/x/h2.h", "\n"}},
       "unable to locate 'h2.h'"},
      {"no delimiter", {{"t.c", "#include a.h\n"}}, "malformed #include directive"},
      {"end of input in the name", {{"t.c", "#include \"a.h\nint x;\n"}}, "missing '\"' in header name"},
  };
  for (const auto& c : cases) {
    // Picks the main file from whichever layout the case uses.
    std::string main = c.files.count("t.c") ? "t.c" : "src/m.c";
    auto run = preprocess(c.files, {main});
    // Each failure exits with status 1; only the message text after the header is checked.
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.err.find(": " + c.message + "\n"), std::string::npos) << c.what << run.err;
  }
}

TEST(Include, MarkerAfterALastLineWithoutNewline) {
  auto run = preprocess(Files{{"t.c", "#include \"n.h\"\nx\n"}, {"n.h", "int h;"}}, {"t.c"});
  // A header whose last line lacks a newline gets one before the marker back to t.c.
  EXPECT_EQ(run.out, marker(1) + marker(1, "./n.h") + "int h;\n" + marker(1) + "\nx\n");
}

TEST(Include, NameFromAMacroAndEmptyNames) {
  auto macro = preprocess(Files{{"t.c", "#define H <b.h>\n#include H\n"}, {"inc/b.h", "B\n"}},
                          {"-i", "inc", "t.c"});
  EXPECT_EQ(macro.status, 0);
  EXPECT_EQ(macro.out, marker(1) + marker(2) + marker(1, "inc/b.h") + "B\n" + marker(2) + " \n");

  auto empty = preprocess("#include \"\"\n#include <>\n");
  EXPECT_EQ(empty.status, 0);
  // An empty name in either form is accepted without a message, and each directive leaves an empty
  // line.
  EXPECT_EQ(empty.out, marker(1) + "\n\n");
}

// A device or a FIFO could deliver text without end (and a FIFO without a
// writer would not even open): only regular files are read, included or
// named on the command line.
TEST(Include, FilesThatAreNotRegularAreRefused) {
  testsupport::TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("pipe.h").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(dir.file("pipe.c").c_str(), 0600), 0);
  const std::string fifo = dir.file("pipe.h");
  struct Case {
    std::string source;
    std::string message;
  } cases[] = {
      {"#include \"/dev/zero\"\nint x;\n", "t.c:1: '/dev/zero' is not a regular file\n"},
      {"int x;\n#include \"" + fifo + "\"\n", "t.c:2: '" + fifo + "' is not a regular file\n"},
  };
  for (const Case& c : cases) {
    auto run = preprocess(c.source);
    // Refusal ends the run with status 255 and is reported at the line of the #include.
    EXPECT_EQ(run.status, 255) << c.source;
    EXPECT_EQ(run.err, run.dir + "/" + c.message) << c.source;
  }
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  auto named = testsupport::runTool("prennik", {"pipe.c"}, options);
  EXPECT_EQ(named.status, 255);
  EXPECT_EQ(named.err, dir.file("pipe.c") + ":0: 'pipe.c' is not a regular file\n");
}

// Inclusion of itself stops at a depth of 200 with a report.
TEST(Include, SelfInclusionStops) {
  auto run = preprocess("#include \"t.c\"\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("#include nested more than 200 levels deep"), std::string::npos);

  // Two inclusions of itself would read the file 2^200 times below the
  // limit: the unit ends at the first report.
  auto twice = preprocess("#include \"t.c\"\n#include \"t.c\"\n");
  EXPECT_EQ(twice.status, 1);
  // With two self-inclusions the first report ends the unit, so standard error holds exactly one
  // line.
  EXPECT_EQ(twice.err, twice.dir + "/t.c:1: #include nested more than 200 levels deep\n");
}

}  // namespace

// tolvec as a program, with a stand-in preprocessor next to a copy of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/cli.h"

namespace {

using testsupport::CliResult;
using testsupport::TempDir;

// Each test runs the compiler from a fresh directory that holds copies of it and of the
// preprocessor program beside it, with work as the working directory holding p.c.
class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy_file(testsupport::toolPath("tolvec"), bin.file("tolvec"));
    fs::copy_file(testsupport::testProgramPath("prennik_standin"), bin.file("prennik"));
    work.write("p.c", "int x;\n");
  }

  CliResult run(const std::vector<std::string>& args,
                std::vector<std::pair<std::string, std::string>> environment = {}) {
    testsupport::CliOptions options;
    options.workingDirectory = work.path();
    options.environment = std::move(environment);
    // TVK_INCLUDE is removed from the child's environment, so only a case that sets it gets the -i
    // argument.
    options.unsetEnvironment = {"TVK_INCLUDE"};
    return testsupport::runProgram(bin.file("tolvec"), args, options);
  }
  std::string prennik() const { return bin.file("prennik"); }
  // What the stand-in received, one "[text]" per argument after its path.
  std::string received() const { return work.exists("prennik.args") ? work.read("prennik.args") : ""; }

  TempDir bin;
  TempDir work;
};

// Option and file errors end with status 1, on standard output or standard error as the cases
// show. An unsupported processor and a failed preprocessor end with 255, and the preprocessor's
// exit 255 is reported as -1, as when it is missing. preprocessed marks the cases that reached the
// preprocessor.
TEST_F(Driver, ExitStatuses) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> environment;
    int status;
    std::string out;
    std::string err;
    bool preprocessed;
  } cases[] = {
      {{"-v", "p.c"}, {}, 0, "QUENBY TOLVEC v2.20 (c) the toolchain authors\n", "", false},
      {{"-bogus", "p.c"}, {}, 1, "-bogus:  unknown option\n", "", false},
      {{"-p", "nosuch", "p.c"}, {}, 1, "Unknown processor 'nosuch'\n", "", false},
      {{"missing.c"}, {}, 1, "", "Error: unable to locate 'missing.c'\n", false},
      {{"missing"}, {}, 1, "", "Error: unable to locate 'missing'\n", false},
      {{"-p", "BRN152", "p.c"}, {}, 255, "Error: unsupported processor BRN152\n", "", false},
      // Refusals that end the run are failures.
      {{"-ls", "-p", "BRN152", "p.c"}, {}, 1, "multi-bank stack supported only on DURNX core", "", false},
      {{"-w", "3"}, {}, 1, "no file specified.\n", "", false},
      {{"p.c"}, {{"STANDIN_EXIT", "1"}}, 255, "error 1 spawning " + prennik() + "\n", "", true},
      {{"p.c"}, {{"STANDIN_EXIT", "255"}}, 255, "error -1 spawning " + prennik() + "\n", "", true},
      {{"-E", "p.c"}, {}, 0, "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    // Cleared so that each case shows whether the preprocessor ran this time.
    std::filesystem::remove(work.file("prennik.args"));
    CliResult r = run(c.args, c.environment);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(work.exists("prennik.args"), c.preprocessed);
  }
}

// No arguments prints the usage and succeeds; -h prints the same text but fails, as does the
// message list.
TEST_F(Driver, HelpScreens) {
  CliResult none = run({});
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.out.find("Usage: tolvec [options] file [options]"), std::string::npos);
  CliResult help = run({"-h", "p.c"});
  EXPECT_EQ(help.status, 1);
  EXPECT_EQ(help.out, none.out);
  CliResult list = run({"--help-message-list"});
  EXPECT_EQ(list.status, 1);
  EXPECT_EQ(list.out.rfind("1000: %s\n", 0), 0u);
}

TEST_F(Driver, PreprocessorMissing) {
  std::filesystem::remove(bin.file("prennik"));
  CliResult r = run({"p.c"});
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, "error -1 spawning " + prennik() + "\n");
}

// The scanner's own stop on a token past its input buffer ends the run with
// status 2 and the scanner's text; no object is written and the
// preprocessed file is removed as after any other run.
TEST_F(Driver, TokenPastTheInputBufferEndsWithStatus2) {
  // One string literal of 17 KiB is the oversized token.
  work.write("big.c", "int x;\nchar *s = \"" + std::string(17 * 1024, 'a') + "\";\n");
  CliResult r = run({"big.c", "-fo", "big.o"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "input buffer overflow, can't enlarge buffer because scanner uses REJECT\n");
  EXPECT_FALSE(work.exists("big.o"));
  EXPECT_FALSE(work.exists("big.i"));
}

// The preprocessor gets -o, -e and the source, then a core define, a chip define and a
// memory-model define. -I pairs and then -D pairs come first whatever their order on the command
// line, and -ml changes the model define. Naming the core with -p gives no chip define,
// TVK_INCLUDE is passed whole after -i, and -fe replaces the error path while -fo is not passed.
TEST_F(Driver, PreprocessorArguments) {
  const std::string err = "[-e]\n[" + work.file("p.err") + "]\n";
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string expected;
  } cases[] = {
      {{"p.c"}, {}, "[-o]\n[p.i]\n" + err + "[p.c]\n[-d__DURNX]\n[-d__DRN104]\n[-d__SMALL__]\n"},
      // Every -I pair before every -D pair; texts with blanks stay one argument.
      {{"-D", "A", "-I", "inc one", "-ml", "-D", "B=1 2", "-Iinc2", "-p", "DRN101", "p.c"},
       {},
       "[--include]\n[inc one]\n[--include]\n[inc2]\n[--define]\n[A]\n[--define]\n[B=1 2]\n"
       "[-o]\n[p.i]\n" + err + "[p.c]\n[-d__DURNX]\n[-d__DRN101]\n[-d__LARGE__]\n"},
      {{"-p", "durnx", "p.c"}, {}, "[-o]\n[p.i]\n" + err + "[p.c]\n[-d__DURNX]\n[-d__SMALL__]\n"},
      {{"p.c"},
       {{"TVK_INCLUDE", "/a;/b c"}},
       "[-o]\n[p.i]\n" + err + "[p.c]\n[-d__DURNX]\n[-d__DRN104]\n[-d__SMALL__]\n[-i]\n[/a;/b c]\n"},
      {{"-fe", "other.err", "-fo", "out.o", "p.c"},
       {},
       "[-o]\n[p.i]\n[-e]\n[other.err]\n[p.c]\n[-d__DURNX]\n[-d__DRN104]\n[-d__SMALL__]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    run(c.args, c.environment);
    EXPECT_EQ(received(), c.expected);
  }
}

// A source named without .c is taken as the .c beside it, even when an extensionless file exists
// there. The derived .i and .err go to the working directory under the bare name, and a name with
// no .c beside it is refused.
TEST_F(Driver, SourceWithoutExtensionElsewhere) {
  std::filesystem::create_directory(work.file("sub"));
  work.write("sub/prog.c", "int y;\n");
  work.write("sub/prog", "not the source\n");
  CliResult r = run({"-E", "sub/prog"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(received(), "[-o]\n[prog.i]\n[-e]\n[" + work.file("prog.err") +
                            "]\n[sub/prog.c]\n[-d__DURNX]\n[-d__DRN104]\n[-d__SMALL__]\n");
  EXPECT_EQ(work.read("prog.i"), "#line 1 \"sub/prog.c\"\nint y;\n");

  work.write("sub/only", "no .c next to it\n");
  r = run({"sub/only"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: unable to locate 'sub/only'\n");
}

// -tp prints the preprocessor's executable, then each argument on its own tab-indented line,
// starting with the executable.
TEST_F(Driver, PreprocessorCommandLineDump) {
  CliResult r = run({"-tp", "-E", "-D", "N=1", "p.c"});
  EXPECT_EQ(r.out, "\n\tPreprocessor command line\n\n\tExecutable:   " + prennik() +
                       "\n\n\tParameters:\n\t\t" + prennik() +
                       "\n\t\t--define\n\t\tN=1\n\t\t-o\n\t\tp.i\n\t\t-e\n\t\t" +
                       work.file("p.err") +
                       "\n\t\tp.c\n\t\t-d__DURNX\n\t\t-d__DRN104\n\t\t-d__SMALL__\n\n\n");
}

// Each case would make one file overwrite another or the source, so the run stops with status 1
// before the preprocessor starts, and both files keep their text.
TEST_F(Driver, DerivedFilesNeverReplaceTheSource) {
  work.write("x.i", "int z;\n");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"x.i"}, "Error: the source file and the preprocessed file are both '" + work.file("x.i") + "'\n"},
      {{"-fo", "p.c", "p.c"}, "Error: the source file and the object file are both '" + work.file("p.c") + "'\n"},
      {{"-fe", "p.c", "p.c"}, "Error: the source file and the error file are both '" + work.file("p.c") + "'\n"},
      {{"-fe", "p.i", "p.c"}, "Error: the preprocessed file and the error file are both '" + work.file("p.i") + "'\n"},
  };
  for (const Case& c : cases) {
    CliResult r = run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(received(), "");
  }
  EXPECT_EQ(work.read("x.i"), "int z;\n");
  EXPECT_EQ(work.read("p.c"), "int x;\n");
}

TEST_F(Driver, FilesOfACompilation) {
  work.write("p.o", "stale object");
  CliResult r = run({"p.c"});
  // A correct unit: the object replaces the stale one; the preprocessed
  // text goes.
  EXPECT_EQ(r.status, 0) << r.out;
  ASSERT_TRUE(work.exists("p.o"));
  EXPECT_NE(work.read("p.o"), "stale object");
  EXPECT_FALSE(work.exists("p.i"));

  // With an error: no object at all, and a failure status.
  work.write("p.c", "int x;\nint x = ;\n");
  CliResult failed = run({"p.c"});
  EXPECT_NE(failed.status, 0);
  EXPECT_FALSE(work.exists("p.o"));
  EXPECT_FALSE(work.exists("p.i"));
  EXPECT_NE(work.read("p.err"), "");

  work.write("p.c", "int x;\n");
  // At warning level 1 the verbose totals list only errors, so the output ends with the Errors
  // line.
  CliResult verbose = run({"--verbose", "-w", "1", "p.c"});
  EXPECT_EQ(verbose.out.rfind("QUENBY TOLVEC v2.20", 0), 0u);
  const std::string totals = "Errors:    0\n";
  EXPECT_EQ(verbose.out.substr(verbose.out.size() - totals.size()), totals);
  EXPECT_EQ(verbose.out.find("Warnings:"), std::string::npos);
}

// -E stops after preprocessing: the .i and .err files remain, and the verbose output carries no
// totals.
TEST_F(Driver, PreprocessOnlyKeepsItsFiles) {
  CliResult r = run({"--verbose", "-E", "p.c"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "QUENBY TOLVEC v2.20 (c) the toolchain authors\n");  // no totals
  EXPECT_EQ(work.read("p.i"), "#line 1 \"p.c\"\nint x;\n");
  EXPECT_TRUE(work.exists("p.err"));

  r = run({"p.c"}, {{"STANDIN_EXIT", "1"}});
  EXPECT_EQ(work.read("p.err"), "stand-in failed\n");  // the preprocessor's messages stay
}

// T is a typedef at file scope and a local int inside f, so T in the body must parse as a plain
// identifier. Each dump line pads the file name to 10 columns and the line number to 4, and
// indents by 4 spaces per tree level.
TEST_F(Driver, SyntaxTreeDump) {
  work.write("p.c",
             "typedef int T;\n"
             "void f(void)\n"
             "{\n"
             "  int T;\n"
             "  if (T) g(1, T); else T = 2;\n"
             "}\n");
  CliResult r = run({"-l", "p.c"});
  const std::string dump =
      "       p.c:   1: H_DEFLST\n"
      "       p.c:   1:     H_DECL\n"
      "       p.c:   1:         H_NOP\n"
      "       p.c:   2:     H_DEFLST\n"
      "       p.c:   2:         H_DECL\n"
      "       p.c:   2:             H_IDENT\n"
      "       p.c:   6:             H_NOP\n"
      "       p.c:   2:         H_FUNCT\n"
      "       p.c:   2:             H_NOP\n"
      "       p.c:   3:             H_CSTMT\n"
      "       p.c:   4:                 H_DECL\n"
      "       p.c:   4:                     H_IDENT\n"
      "       p.c:   4:                     H_NOP\n"
      "       p.c:   5:                 H_IFE\n"
      "       p.c:   5:                     H_IDENT\n"
      "       p.c:   5:                     H_ELSE\n"
      "       p.c:   5:                         H_CALL\n"
      "       p.c:   5:                             H_IDENT\n"
      "       p.c:   5:                             H_ARG\n"
      "       p.c:   5:                                 H_CNST\n"
      "       p.c:   5:                                 H_ARG\n"
      "       p.c:   5:                                     H_IDENT\n"
      "       p.c:   5:                                     H_NOP\n"
      "       p.c:   5:                         H_ASSIGN\n"
      "       p.c:   5:                             H_IDENT\n"
      "       p.c:   5:                             H_CNST\n";
  EXPECT_EQ(r.out.substr(0, dump.size()), dump);
  EXPECT_EQ(r.out.find("H_DEFLST", dump.size()), std::string::npos);  // printed once
}

// The diagnostic carries the full source path, the run exits with 1, and the .i file is removed.
TEST_F(Driver, SyntaxErrorStopsTheCompilation) {
  work.write("p.c", "int x;\nint y = ;\n");
  CliResult r = run({"-l", "p.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, work.file("p.c") + ":2:Error [1100] syntax error\n");  // and no tree
  EXPECT_EQ(work.read("p.err"), "Error[1100] " + work.file("p.c") + " 2 : syntax error\n");
  EXPECT_FALSE(work.exists("p.i"));
}

TEST_F(Driver, TooLongATokenStopsTheScanner) {
  // An identifier of 17000 characters hits the same scanner stop, with status 2, as the oversized
  // string.
  work.write("p.c", "int " + std::string(17000, 'a') + ";\n");
  CliResult r = run({"p.c"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "input buffer overflow, can't enlarge buffer because scanner uses REJECT\n");
}

TEST_F(Driver, DeepNestingIsAnErrorNotACrash) {
  // 5000 nested parentheses overflow the parser's stack, which ends as an ordinary error with
  // status 1.
  work.write("p.c", "int x = " + std::string(5000, '(') + "1" + std::string(5000, ')') + ";\n");
  CliResult r = run({"p.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, work.file("p.c") + ":1:Error: yacc stack overflow\n");
  EXPECT_EQ(work.read("p.err"), "Error[yy] " + work.file("p.c") + " 1 : yacc stack overflow\n");
}

}  // namespace

// tolvec with the real preprocessor next to it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/cli.h"

namespace {

using testsupport::CliResult;
using testsupport::TempDir;

// Runs tolvec in the test's temporary directory with TVK_INCLUDE listed for removal, so that the
// variable takes only a value a test passes in environment.
class WithPreprocessor : public ::testing::Test {
 protected:
  CliResult run(const std::vector<std::string>& args,
                std::vector<std::pair<std::string, std::string>> environment = {}) {
    testsupport::CliOptions options;
    options.workingDirectory = work.path();
    options.environment = std::move(environment);
    options.unsetEnvironment = {"TVK_INCLUDE"};
    return testsupport::runTool("tolvec", args, options);
  }
  TempDir work;
};

// Checks that the options reach the preprocessor. The -I path has a blank in it, the -D value has
// a blank in it, and the TVK_INCLUDE list, separated by ";", starts with a directory that doesn't
// exist. With -p and -ml, __DRN101, __DURNX and __LARGE__ are all defined. -E leaves the result in
// p.i, which must begin with a line marker for p.c.
TEST_F(WithPreprocessor, OptionsReachThePreprocessor) {
  std::filesystem::create_directories(work.file("inc one"));
  std::filesystem::create_directories(work.file("sys"));
  work.write("inc one/h.h", "int from_h;\n");
  work.write("sys/s.h", "int from_s;\n");
  work.write("p.c",
             "#include \"h.h\"\n"
             "#include <s.h>\n"
             "#ifdef __DRN101\nint device = N;\n#endif\n"
             "#if defined(__DURNX) && defined(__LARGE__)\nint large;\n#endif\n");
  CliResult r = run({"-E", "-I", "inc one", "-D", "N=1 2", "-p", "DRN101", "-ml", "p.c"},
                    {{"TVK_INCLUDE", work.file("none") + ";" + work.file("sys")}});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  std::string text = work.read("p.i");
  for (const char* line : {"int from_h;\n", "int from_s;\n", "int device = 1 2;\n", "int large;\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.rfind("#line 1 \"p.c\"\n", 0), 0u) << text;
}

TEST_F(WithPreprocessor, PreprocessorErrorsEndTheRun) {
  work.write("p.c", "#include <none.h>\nint x;\n");
  // When a header is missing, the preprocessor's status 1 shows in the spawn message, tolvec exits
  // with 255, and the preprocessor's message is in p.err.
  CliResult r = run({"p.c"});
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, "error 1 spawning " + testsupport::toolPath("prennik") + "\n");
  EXPECT_EQ(work.read("p.err"), work.file("p.c") + ":1: unable to locate 'none.h'\n");
}

// A device included would be endless input for the preprocessor.
TEST_F(WithPreprocessor, AnIncludedDeviceEndsTheRun) {
  // A device named in an include is refused with spawn status -1 and a message in p.err, and no
  // object file is written.
  work.write("p.c", "#include \"/dev/zero\"\nint x;\n");
  CliResult r = run({"p.c"});
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, "error -1 spawning " + testsupport::toolPath("prennik") + "\n");
  EXPECT_EQ(work.read("p.err"), work.file("p.c") + ":1: '/dev/zero' is not a regular file\n");
  EXPECT_FALSE(work.exists("p.o"));
}

TEST_F(WithPreprocessor, ThePreprocessedTextIsParsed) {
  work.write("p.c", "#define TWO 2\nint x = TWO;\n\nint y = ;\n");
  CliResult r = run({"p.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, work.file("p.c") + ":4:Error [1100] syntax error\n");
  EXPECT_FALSE(work.exists("p.i"));
  EXPECT_FALSE(work.exists("p.o"));
}

}  // namespace

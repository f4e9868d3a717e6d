// Damaged sources: every directive of a small source is broken by a
// one-character change at each position and by each truncation. Every run
// ends with a status the program documents, never a crash, a hang or a
// sanitizer report. The runs are in-process, so they stay quick.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "preprocessor/cpp.h"
#include "tests/support/cli.h"

namespace {

const char* const kSource =
    "#define A 1\n"
    "#define F(x, y) ((x) + (y))\n"
    "#define V(f, ...) f(__VA_ARGS__)\n"
    "#define S(x) #x\n"
    "#define P(a, b) a ## b\n"
    "#include \"m.h\"\n"
    "#include <m.h>\n"
    "#if defined(A) && F(A, 2) > 2 || !defined B\n"
    "int a = F(1, 2);\n"
    "#elif A ? 1 : (2 / 0)\n"
    "#else\n"
    "#endif\n"
    "#ifdef A\n"
    "#undef A\n"
    "#endif\n"
    "#ifndef A\n"
    "#line 20 \"x.c\"\n"
    "#endif\n"
    "#if 0\n"
    "#error no\n"
    "#endif\n"
    "V(g, 1, (2, 3)) S(t) P(x, y) __LINE__ __FILE__ /* c */ 'q' \"s\" // d\n";

const char* const kHeader = "#ifndef M_H\n#define M_H\nint m;\n#endif\n";

// The messages of thousands of runs go to a file, not to the test's log.
class QuietStderr {
 public:
  explicit QuietStderr(const std::string& path) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

int run(const testsupport::TempDir& dir, const std::string& source) {
  dir.write("t.c", source);
  std::vector<std::string> args{"prennik", "-i", dir.path(), "-o", dir.file("t.i"), dir.file("t.c")};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return prep::prennik_main(static_cast<int>(args.size()), argv.data());
}

TEST(Mutation, DirectivesOfASource) {
  testsupport::TempDir dir;
  dir.write("m.h", kHeader);
  const std::string good = kSource;
  std::vector<std::string> inputs;
  for (size_t at = 0; at < good.size(); ++at) {
    // A line ended, a literal opened, a line joined, or a directive cut short.
    for (char replacement : {'\n', '"', '\\'}) {
      std::string bad = good;
      bad[at] = replacement;
      inputs.push_back(bad);
    }
    inputs.push_back(good.substr(0, at));
  }

  QuietStderr quiet(dir.file("messages"));
  ASSERT_EQ(run(dir, good), 0);
  for (const std::string& input : inputs) {
    int status = run(dir, input);
    EXPECT_TRUE(status == 0 || status == 1 || status == -1) << status << " for\n" << input;
  }
}

}  // namespace

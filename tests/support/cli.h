#pragma once
// Running the built programs from tests: each run gets its arguments, extra
// environment, working directory and standard input, and gives back what it
// printed and its raw exit status (a tool's -1 is 255 here).
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct CliResult {
  int status = -1;   // 0..255, 128+signal, or -1 when the program did not start
  std::string out;   // standard output
  std::string err;   // standard error
};

struct CliOptions {
  std::string workingDirectory;
  std::vector<std::pair<std::string, std::string>> environment;
  std::vector<std::string> unsetEnvironment;
  std::string input;  // standard input
};

// The directory of the built tools, and of the test programs (stand-ins, probes).
std::string toolDirectory();
std::string testProgramDirectory();
std::string toolPath(const std::string& name);
std::string testProgramPath(const std::string& name);

// Runs a program by path; argv[0] is the path itself.
CliResult runProgram(const std::string& path, const std::vector<std::string>& args,
                     const CliOptions& options = {});

// Runs one of the built tools by name.
CliResult runTool(const std::string& name, const std::vector<std::string>& args,
                  const CliOptions& options = {});

// A fresh directory under the temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& contents) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& contents);

}  // namespace testsupport

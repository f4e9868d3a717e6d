/*
 * Helpers that run the built programs from tests. Tool and test-program paths come from build-time
 * macros, and whole files are read and written in binary. runProgram points a program's standard
 * streams at files in its own TempDir, then returns the exit status and what the program printed.
 * TempDir makes a unique directory with mkdtemp and deletes its whole tree when destroyed.
 */
#include "tests/support/cli.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/path.h"
#include "platform/process.h"

namespace testsupport {

std::string toolDirectory() { return TOOLCHAIN_BIN_DIR; }
std::string testProgramDirectory() { return TOOLCHAIN_TEST_BIN_DIR; }
std::string toolPath(const std::string& name) { return toolDirectory() + "/" + name; }
std::string testProgramPath(const std::string& name) { return testProgramDirectory() + "/" + name; }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << contents;
}

CliResult runProgram(const std::string& path, const std::vector<std::string>& args,
                     const CliOptions& options) {
  TempDir io;
  platform::SpawnOptions spawn;
  spawn.workingDirectory = options.workingDirectory;
  spawn.setEnvironment = options.environment;
  spawn.unsetEnvironment = options.unsetEnvironment;
  // Standard input is always a file, empty when no input is given, so the program reads end of
  // file rather than the test's terminal.
  io.write("stdin", options.input);
  spawn.stdinPath = io.file("stdin");
  spawn.stdoutPath = io.file("stdout");
  spawn.stderrPath = io.file("stderr");

  std::vector<std::string> argv{path};
  argv.insert(argv.end(), args.begin(), args.end());
  CliResult result;
  result.status = platform::runProcess(path, argv, spawn);
  // A stream file that does not exist leaves the field empty instead of making readFile throw.
  if (io.exists("stdout")) result.out = io.read("stdout");
  if (io.exists("stderr")) result.err = io.read("stderr");
  return result;
}

CliResult runTool(const std::string& name, const std::vector<std::string>& args,
                  const CliOptions& options) {
  return runProgram(toolPath(name), args, options);
}

TempDir::TempDir() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp rewrites the six X's in place, which is why pattern's
  // own buffer is passed and then kept.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/toolchain-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

static int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  std::remove(path);
  return 0;
}

// FTW_DEPTH visits a directory's entries before the directory itself, so each directory is already
// empty when std::remove reaches it. FTW_PHYS removes symbolic links without following them.
TempDir::~TempDir() { nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

void TempDir::write(const std::string& name, const std::string& contents) const {
  writeFile(file(name), contents);
}

std::string TempDir::read(const std::string& name) const { return readFile(file(name)); }

bool TempDir::exists(const std::string& name) const { return platform::pathExists(file(name)); }

}  // namespace testsupport

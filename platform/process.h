#pragma once
// Starting other programs. Children get an argument vector, never a command
// line: each text arrives as exactly one argument, and no shell is involved.
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct SpawnOptions {
  std::string workingDirectory;  // empty: the caller's
  // Variables set in, and removed from, the child's environment.
  std::vector<std::pair<std::string, std::string>> setEnvironment;
  std::vector<std::string> unsetEnvironment;
  // Redirections; empty: inherited from the caller.
  std::string stdinPath;
  std::string stdoutPath;
  std::string stderrPath;
};

// Starts `program` with the vector `argv` (argv[0] included, as the child will
// see it) and waits for it. A program name without '/' is looked up in PATH.
// Returns the child's exit code 0..255, 128+n when it died of signal n, and
// -1 when it could not be started.
int runProcess(const std::string& program, const std::vector<std::string>& argv,
               const SpawnOptions& options = {});

// The tools' view: like runProcess, but a child that returned 255 (a -1 exit
// status of one of our own tools) is reported as -1 too.
int spawnAndWait(const std::string& program, const std::vector<std::string>& argv,
                 const SpawnOptions& options = {});

// The absolute path of the running program and the directory that holds it
// (with a trailing '/').
std::string ownExecutablePath();
std::string ownDirectory();

}  // namespace platform

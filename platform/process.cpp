/*
 * Starts child programs through posix_spawn with redirections, a working directory and an edited
 * copy of the caller's environment, then waits for them and folds their status into one integer.
 * runProcess builds the file actions and the null-terminated argument and environment arrays, and
 * spawnAndWait adds the tools' rule for 255. ownExecutablePath and ownDirectory read the running
 * program's path from /proc.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "platform/path.h"

extern char** environ;

namespace platform {

namespace {

// Names keep the order in which they first appear in environ, and the last value wins for a
// repeated name. Removals are applied before additions, so a name that is both unset and set ends
// with the set value. An entry without '=' gets an empty value.
std::vector<std::string> childEnvironment(const SpawnOptions& options) {
  std::map<std::string, std::string> vars;
  std::vector<std::string> order;
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    auto eq = entry.find('=');
    std::string name = entry.substr(0, eq);
    if (!vars.count(name)) order.push_back(name);
    vars[name] = eq == std::string::npos ? "" : entry.substr(eq + 1);
  }
  for (const auto& name : options.unsetEnvironment) vars.erase(name);
  for (const auto& [name, value] : options.setEnvironment) {
    if (!vars.count(name)) order.push_back(name);
    vars[name] = value;
  }
  std::vector<std::string> env;
  for (const auto& name : order) {
    auto it = vars.find(name);
    if (it != vars.end()) env.push_back(name + "=" + it->second);
  }
  return env;
}

// The pointers point into the strings' own buffers, and the array ends with the null that the
// spawn calls need. The texts must therefore outlive the array and stay unchanged while it is
// used.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> ptrs;
  for (auto& t : texts) ptrs.push_back(t.data());
  ptrs.push_back(nullptr);
  return ptrs;
}

}  // namespace

int runProcess(const std::string& program, const std::vector<std::string>& argv,
               const SpawnOptions& options) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // If any redirection or chdir action fails, ok becomes false, nothing is spawned and -1 is
  // returned.
  bool ok = true;
  if (!options.stdinPath.empty())
    ok &= posix_spawn_file_actions_addopen(&actions, 0, options.stdinPath.c_str(), O_RDONLY, 0) == 0;
  if (!options.stdoutPath.empty())
    ok &= posix_spawn_file_actions_addopen(&actions, 1, options.stdoutPath.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0644) == 0;
  if (!options.stderrPath.empty())
    ok &= posix_spawn_file_actions_addopen(&actions, 2, options.stderrPath.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0644) == 0;
  if (!options.workingDirectory.empty())
    ok &= posix_spawn_file_actions_addchdir_np(&actions, options.workingDirectory.c_str()) == 0;

  std::vector<std::string> args = argv;
  // An empty argv still gives the child an argv[0]: the program name.
  if (args.empty()) args.push_back(program);
  std::vector<std::string> env = childEnvironment(options);
  std::vector<char*> argPtrs = pointers(args);
  std::vector<char*> envPtrs = pointers(env);

  pid_t pid = -1;
  int rc = -1;
  if (ok) {
    rc = program.find('/') == std::string::npos
             ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argPtrs.data(), envPtrs.data())
             : posix_spawn(&pid, program.c_str(), &actions, nullptr, argPtrs.data(), envPtrs.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;

  int status = 0;
  // A wait interrupted by a signal is retried; any other error reports -1.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // For example, a child killed by signal 9 gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

int spawnAndWait(const std::string& program, const std::vector<std::string>& argv,
                 const SpawnOptions& options) {
  int status = runProcess(program, argv, options);
  return status == 255 ? -1 : status;
}

std::string ownExecutablePath() {
  std::vector<char> buffer(4096);
  for (;;) {
    // readlink writes no terminating NUL and truncates without an error, so a result that fills
    // the whole buffer may be cut short; in that case the buffer is doubled and the read is
    // repeated.
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return "";
    if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

std::string ownDirectory() {
  std::string path = ownExecutablePath();
  std::string dir = splitPath(path).dir;
  // When readlink failed, the path is empty and has no directory, so "./" is used instead.
  return dir.empty() ? std::string("./") : dir;
}

}  // namespace platform

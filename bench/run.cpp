/*
 * Runs each command as a forked child with its own directory, redirected streams and an optional
 * address-space cap, then takes times, peak memory and exit status from wait4. runOnce enforces a
 * timeout with a one-shot SIGALRM that interrupts wait4. runAll keeps several children going at
 * once with no timer, and runQuiet is runOnce with a longer limit.
 */
#include "run.h"

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

namespace bench {

namespace {

// The alarm only has to interrupt wait4; the handler itself does nothing.
void onAlarm(int) {}

[[noreturn]] void execChild(const Command& command, const Limits& limits) {
  // Setup failures exit with 126 and a failed exec with 127, which the parent sees as the child's
  // exit status.
  if (!command.directory.empty() && chdir(command.directory.c_str()) != 0) _exit(126);
  int out = open(command.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int null = open("/dev/null", O_RDWR);
  if (out < 0 || null < 0) _exit(126);
  dup2(null, 0);
  dup2(out, 1);
  dup2(null, 2);
  if (limits.memoryMb) {
    rlimit memory{};
    // The cast comes before the shift so large limits fit: 12288 MB becomes 12288 << 20 bytes, 12
    // GiB.
    memory.rlim_cur = memory.rlim_max = static_cast<rlim_t>(limits.memoryMb) << 20;
    setrlimit(RLIMIT_AS, &memory);
  }
  std::vector<char*> args;
  for (const std::string& a : command.argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

double seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }

}  // namespace

Sample runOnce(const Command& command, const Limits& limits) {
  // Names in removeBefore are relative to the command's directory; a file that is not there is
  // passed over.
  for (const std::string& path : command.removeBefore)
    unlink((command.directory + "/" + path).c_str());

  struct sigaction action {};
  action.sa_handler = onAlarm;  // no SA_RESTART: wait4 returns on the alarm
  sigaction(SIGALRM, &action, nullptr);

  // A forked child's peak memory starts from the pages resident in this
  // process at the fork, which generating a large input leaves high: give
  // the heap's free pages back first, so that small runs measure themselves.
  malloc_trim(0);

  Sample sample;
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child < 0) {
    sample.status = 127;
    return sample;
  }
  if (child == 0) execChild(command, limits);

  itimerval timer{};
  // Only whole seconds are set and there is no interval, so the alarm fires at most once; a
  // fraction of a second is dropped.
  timer.it_value.tv_sec = static_cast<time_t>(limits.seconds);
  setitimer(ITIMER_REAL, &timer, nullptr);
  int status = 0;
  rusage usage{};
  // An EINTR is taken as the alarm: the child is killed and the loop waits again to reap it, so
  // its status then reads 128 + 9, with timedOut set.
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) break;
    sample.timedOut = true;
    kill(child, SIGKILL);
  }
  itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  auto end = std::chrono::steady_clock::now();

  sample.wall = std::chrono::duration<double>(end - start).count();
  sample.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  sample.peakKb = usage.ru_maxrss;
  sample.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return sample;
}

bool runAll(const std::vector<Command>& commands, int jobs) {
  Limits limits;
  limits.memoryMb = 0;
  size_t next = 0;
  int running = 0;
  bool ok = true;
  while (next < commands.size() || running > 0) {
    // After a failure no further commands start, but the children already running are still waited
    // for before false is returned.
    if (ok && next < commands.size() && running < jobs) {
      pid_t child = fork();
      if (child == 0) execChild(commands[next], limits);
      ++next;
      // A failed fork still uses up its command, so that command is not tried again.
      if (child < 0) {
        ok = false;
        continue;
      }
      ++running;
      continue;
    }
    if (running == 0) break;
    int status = 0;
    if (wait(&status) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    --running;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
  }
  return ok;
}

bool runQuiet(const std::vector<std::string>& argv, const std::string& directory,
              const std::string& output) {
  Command command{argv, directory, output, {}};
  Limits limits;
  limits.seconds = 600;
  return runOnce(command, limits).ok();
}

}  // namespace bench

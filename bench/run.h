#pragma once
// Running one command as a whole process and measuring it the way the
// operating system accounts for it: wall time, processor time and peak
// resident memory.
#include <string>
#include <vector>

namespace bench {

struct Command {
  std::vector<std::string> argv;  // argv[0] is looked up on PATH unless it holds a '/'
  std::string directory;          // working directory of the run
  std::string output = "/dev/null";  // standard output goes here (replaced)
  std::vector<std::string> removeBefore;  // files deleted before each run
};

struct Sample {
  double wall = 0;       // seconds
  double cpu = 0;        // user + system seconds
  long peakKb = 0;       // largest resident set of the process
  int status = 0;        // exit status, or 128 + signal
  bool timedOut = false;
  bool ok() const { return !timedOut && status == 0; }
};

struct Limits {
  double seconds = 300;           // a run still going after this is killed
  unsigned long memoryMb = 12288; // address-space limit of each run; 0 for none
};

Sample runOnce(const Command& command, const Limits& limits);

// Runs a command to completion once, for generating inputs; false when it
// could not start or failed.
bool runQuiet(const std::vector<std::string>& argv, const std::string& directory,
              const std::string& output = "/dev/null");

// Runs every command to completion, up to `jobs` at a time, for generating
// inputs; false when one could not start or failed.
bool runAll(const std::vector<Command>& commands, int jobs);

}  // namespace bench

#pragma once
// What every fuzz target shares: a scratch directory that is the current
// directory while an input runs, files written into it, and fatal stops of
// the class-based tools turned into exceptions, so that one process runs
// input after input.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

// The scratch directory, made on first use; the current directory is
// changed to it for the run of one input and emptied after it.
class ScratchRun {
 public:
  ScratchRun();
  ~ScratchRun();
  ScratchRun(const ScratchRun&) = delete;
  ScratchRun& operator=(const ScratchRun&) = delete;

  const std::string& dir() const;
  std::string path(const std::string& name) const;
  void write(const std::string& name, const uint8_t* data, size_t size) const;
  void write(const std::string& name, const std::string& text) const;

 private:
  std::string savedDirectory_;
};

// An argument vector for a tool's entry that takes argc and argv.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> args);
  int argc() const { return static_cast<int>(args_.size()); }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> args_;
  std::vector<char*> pointers_;
};

// Runs `step` with the objfile tools' fatal stops ending it by exception;
// the status the tool would have ended with is returned, or `finished`
// when the step returned by itself.
int runTool(const std::function<void()>& step, int finished = 0);

}  // namespace fuzz

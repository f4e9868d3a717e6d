#pragma once
// A private virtual X server for window tests, started and stopped by the
// test itself.
#include <string>
#include <sys/types.h>

namespace wintest {

class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool running() const { return !display_.empty(); }
  // ":N" once running; why not otherwise.
  const std::string& display() const { return display_; }
  const std::string& whyNot() const { return whyNot_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string whyNot_;
};

// Leak reports of the X and font libraries (whose caches live until exit)
// are not ours; a file of suppressions for child programs.
extern const char* const kLibraryLeakSuppressions;

}  // namespace wintest

#pragma once
// What the engine shows the user while it runs: error boxes, the progress
// of the passes and the final counts. The console backend serves the command
// line; a window backend can be put in its place without touching the engine.
#include <cstdint>
#include <string>

namespace ostrel {

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual void ShowErrorBox(const std::string& text) = 0;
  virtual void SetOperation(const std::string& text) = 0;
  virtual void SetCurrentFile(const std::string& name) = 0;
  virtual void SetProgress(int percent) = 0;
  virtual void ShowCounts(int32_t errors, int32_t warnings, int32_t warningsSuppressed, int32_t messages,
                          int32_t messagesSuppressed, int32_t lines) = 0;
  // Called after every source line; a window backend repaints and may set
  // UserAbort and FatalAbort from its Cancel button here.
  virtual void ProcessMessages() = 0;
};

// The backend in use; the console backend until another is installed.
UserInterface& Ui();
void SetUserInterface(UserInterface* ui);

// Console backend: error boxes on standard error; the outcome and the counts
// on standard output unless quiet.
class ConsoleInterface : public UserInterface {
 public:
  void ShowErrorBox(const std::string& text) override;
  void SetOperation(const std::string& text) override;
  void SetCurrentFile(const std::string&) override {}
  void SetProgress(int) override {}
  void ShowCounts(int32_t errors, int32_t warnings, int32_t warningsSuppressed, int32_t messages,
                  int32_t messagesSuppressed, int32_t lines) override;
  void ProcessMessages() override {}
};

}  // namespace ostrel

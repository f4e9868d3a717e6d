#pragma once
// One assembly run under a progress display, and how its outcome is shown.
// Shared by the option window's Assemble button, the command-line mode and
// the console.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "assembler/ui.h"

namespace ostrel::window {

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
constexpr Rgb kSuccessColour{0, 255, 0};
constexpr Rgb kFailureColour{255, 0, 0};

// What a run drives beyond the engine's own calls.
class ProgressView : public UserInterface {
 public:
  // Shows the display, empty, with its gauge at 0 %.
  virtual void BeginRun() = 0;
  virtual void SetGaugeColor(Rgb colour) = 0;
  // Cancel gives way to OK and Help.
  virtual void ShowFinishButtons() = 0;
};

// An input/output failure carrying a run-time error code (see RunErrorText).
class InOutError : public std::runtime_error {
 public:
  explicit InOutError(uint16_t code);
  uint16_t code() const { return code_; }

 private:
  uint16_t code_;
};

// The error box text for an exception that ended a run.
std::string ShowExceptionText(std::exception_ptr failure);

// Runs `assemble` (which returns the engine's result) with `view` installed
// as the engine's display, then shows the outcome: gauge at 100 %, the
// outcome text in its colour, and (unless quiet) the finish buttons. An
// exception ends the run with result -1 after an error box. A run that did
// not succeed always leaves a failure exit status, also when the engine had
// no chance to set one. Returns the run's result.
int32_t RunAssembly(ProgressView& view, const std::function<int32_t()>& assemble);

// After a run started from a command line: the lines of the error file this
// run wrote, on standard output after the outcome, so that a terminal user
// sees what went wrong without opening the file. A run that succeeded shows
// its warnings and messages unless quiet; one that failed shows its lines
// also in quiet mode.
void ShowDiagnosticsOnTerminal();

// The console stands in for the progress window when there is no display:
// every operation and the outcome on standard output (nothing in quiet
// mode), error boxes on standard error, nobody to wait for.
class ConsoleProgress : public ProgressView {
 public:
  void ShowErrorBox(const std::string& text) override { console_.ShowErrorBox(text); }
  void SetOperation(const std::string& text) override;
  void SetCurrentFile(const std::string&) override {}
  void SetProgress(int) override {}
  void ShowCounts(int32_t errors, int32_t warnings, int32_t warningsSuppressed, int32_t messages,
                  int32_t messagesSuppressed, int32_t lines) override {
    console_.ShowCounts(errors, warnings, warningsSuppressed, messages, messagesSuppressed, lines);
  }
  void ProcessMessages() override {}
  void BeginRun() override {}
  void SetGaugeColor(Rgb) override {}
  void ShowFinishButtons() override {}

 private:
  ConsoleInterface console_;
};

}  // namespace ostrel::window

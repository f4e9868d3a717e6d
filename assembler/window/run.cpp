/*
 * Runs one assembly under a progress view and reports how it ended. RunAssembly installs the view
 * and calls assemble. It turns any exception into an error box and a result of -1, adjusts the
 * exit status, and then drives the view to its finished state.
 */
#include "assembler/window/run.h"

#include <cstdio>
#include <fstream>
#include <new>
#include <typeinfo>

#include "assembler/driver.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/window/run_error_text.h"

namespace ostrel::window {

InOutError::InOutError(uint16_t code) : std::runtime_error(RunErrorText(code)), code_(code) {}

// InOutError is caught before std::runtime_error, its base, so its code's text is used; the other
// standard types give their what().
std::string ShowExceptionText(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const InOutError& e) {
    return RunErrorText(e.code());
  } catch (const std::bad_alloc& e) {
    return e.what();
  } catch (const std::bad_cast& e) {
    return e.what();
  } catch (const std::logic_error& e) {
    return e.what();
  } catch (const std::runtime_error& e) {
    return e.what();
  } catch (...) {
    return "Unknown Error";
  }
}

int32_t RunAssembly(ProgressView& view, const std::function<int32_t()>& assemble) {
  // Cleared first so that a Cancel from an earlier run cannot mark this one as aborted.
  State.UserAbort = false;
  SetUserInterface(&view);
  view.BeginRun();
  int32_t result;
  try {
    result = assemble();
  } catch (...) {
    view.ShowErrorBox(ShowExceptionText(std::current_exception()));
    result = -1;
  }
  // "Assembler Error." or "User Abort." must never end with status 0.
  if ((result != 0 || State.UserAbort) && State.ExitStatus == 0) State.ExitStatus = 1;

  view.SetProgress(100);
  if (!State.QuietMode) view.ShowFinishButtons();
  bool success = result == 0 && !State.UserAbort;
  view.SetGaugeColor(success ? kSuccessColour : kFailureColour);
  view.SetOperation(OutcomeText(result));
  return result;
}

void ShowDiagnosticsOnTerminal() {
  std::string path = ErrorFileOfThisRun();
  // Prints nothing when this run wrote no error file, or when a quiet run ended with status 0.
  if (path.empty() || (State.QuietMode && State.ExitStatus == 0)) return;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void ConsoleProgress::SetOperation(const std::string& text) {
  if (State.QuietMode) return;
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

}  // namespace ostrel::window

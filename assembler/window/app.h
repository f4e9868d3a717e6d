#pragma once
// The windowed program: its four windows, the two ways of running (option
// window, or a command line with only the progress window) and its exit.
#include <memory>
#include <string>
#include <vector>

#include "assembler/window/help_dialog.h"
#include "assembler/window/main_window.h"
#include "assembler/window/progress_window.h"

namespace ostrel::window {

class WindowApp {
 public:
  explicit WindowApp(std::string settingsPath);
  ~WindowApp();

  // Command-line mode: the arguments (program path first) go to the
  // assembler unchanged; returns the exit status once the user has closed
  // the progress window (at once with "/q").
  int RunCommandLine(const std::vector<std::string>& arguments);

  // Window mode: shows the option window with the saved settings.
  void OpenOptionWindow();
  // Runs the window system until the program ends; returns the exit status.
  int Loop();

  void AssembleClick();
  // Saves the settings when asked (window mode only) and ends the program:
  // every window is hidden, so Loop returns. During a run it stops the run
  // first, at the end of the current line.
  void ExitProgram();
  bool ExitRequested() const { return exitRequested_; }

  FormMain& Main() { return *main_; }
  FormProgress& Progress() { return *progress_; }
  FormHelpDlg& HelpDialog() { return *help_; }
  FormAbout& About() { return *about_; }

 private:
  void runAssembly(const std::function<int32_t()>& assemble);

  std::string settingsPath_;
  bool commandLineMode_ = false;
  bool running_ = false;
  bool exitRequested_ = false;
  std::unique_ptr<FormMain> main_;
  std::unique_ptr<FormProgress> progress_;
  std::unique_ptr<FormAbout> about_;
  std::unique_ptr<FormHelpDlg> help_;
};

// The program: window or command-line mode on a display, the console
// without one. Returns the exit status.
int RunProgram(int argc, char** argv);

// True when a display can be opened.
bool DisplayAvailable();

}  // namespace ostrel::window

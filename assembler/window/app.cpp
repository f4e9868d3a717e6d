/*
 * Connects the FLTK windows to the assembler. The constructor builds the four forms and binds
 * their button hooks to this object. runAssembly hides the option window and runs one assembly
 * through the progress window. It then either returns to Loop or, in quiet mode, ends the program
 * after a short delay. RunProgram picks the mode: help text, console assembly without a display,
 * command-line mode with arguments, or the option window. The flags running_, exitRequested_ and
 * commandLineMode_ let ExitProgram behave correctly whether or not a run is in progress.
 */
#include "assembler/window/app.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "assembler/driver.h"
#include "assembler/options.h"
#include "assembler/state.h"
#include "assembler/window/help_pages.h"
#include "assembler/window/run.h"
#include "objfile/helpswitch.h"
#include "platform/process.h"

namespace ostrel::window {

namespace {

constexpr auto kQuietDelay = std::chrono::milliseconds(500);

// Keeps the window system alive (but takes no input) until the delay is over.
void waitQuietDelay() {
  // Fl::wait can return early when an event arrives, so the remaining time is recomputed each pass
  // until it reaches zero.
  auto until = std::chrono::steady_clock::now() + kQuietDelay;
  for (;;) {
    auto left = std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    Fl::wait(left);
  }
}

}  // namespace

WindowApp::WindowApp(std::string settingsPath) : settingsPath_(std::move(settingsPath)) {
  Fl::scheme("gtk+");
  std::string title = std::string("OSTREL - ") + kMakerName;
  fl_message_title_default(title.c_str());
  InstallHintHandler();
  main_ = std::make_unique<FormMain>();
  progress_ = std::make_unique<FormProgress>();
  about_ = std::make_unique<FormAbout>();
  // The help dialog gets the about box because its About button shows it.
  help_ = std::make_unique<FormHelpDlg>(*about_);

  main_->OnAssemble = [this] { AssembleClick(); };
  main_->OnHelp = [this] { help_->ShowModal(); };
  main_->OnExit = [this] { ExitProgram(); };
  progress_->OnExit = [this] { ExitProgram(); };
  progress_->OnHelp = [this] { help_->ShowPage(kFaqPage); };
}

// Reinstalls the console backend, so Ui() no longer points at a backend tied to these windows once
// they are destroyed.
WindowApp::~WindowApp() { SetUserInterface(nullptr); }

void WindowApp::runAssembly(const std::function<int32_t()>& assemble) {
  main_->hide();
  running_ = true;
  RunAssembly(*progress_, assemble);
  running_ = false;
  if (commandLineMode_) ShowDiagnosticsOnTerminal();
  // If the window was closed during the run, ExitProgram has already ended the program, so the
  // quiet delay is skipped.
  if (exitRequested_) return;
  // In quiet mode the outcome stays visible for half a second, then the program ends without
  // waiting for the user.
  if (State.QuietMode) {
    waitQuietDelay();
    ExitProgram();
  }
}

int WindowApp::RunCommandLine(const std::vector<std::string>& arguments) {
  commandLineMode_ = true;
  // Capturing arguments by reference is sound because the lambda runs inside runAssembly, before
  // this function returns.
  runAssembly([&arguments] { return Assemble(arguments, ""); });
  return Loop();
}

void WindowApp::OpenOptionWindow() {
  commandLineMode_ = false;
  main_->Prepare(LoadSettings(settingsPath_));
  main_->show();
  main_->Assemble->take_focus();
}

int WindowApp::Loop() {
  while (!exitRequested_ && Fl::first_window()) Fl::wait();
  return State.ExitStatus;
}

void WindowApp::AssembleClick() {
  FormOptions options = main_->Options();
  if (options.SourceFile.empty()) {
    fl_alert("%s", "Must select file a name.");
    return;
  }
  std::string line = BuildCommandLine(options);
  // The command line and source name are captured by value, so they stay valid for the whole run.
  runAssembly([line, source = options.SourceFile] { return Assemble(line, source); });
}

void WindowApp::ExitProgram() {
  // A run in progress is only stopped through the abort flags, which the engine checks after each
  // line; the windows are hidden straight away.
  if (running_) {
    // Closing the window mid-run: stop at the end of the line, then end.
    State.UserAbort = true;
    State.FatalAbort = true;
  }
  // The exitRequested_ check means settings are saved at most once even if exit is triggered
  // twice. Command-line mode never saves them.
  if (!exitRequested_ && !commandLineMode_ && main_->SaveSettings->value()) {
    if (!SaveSettings(settingsPath_, main_->Options())) {
      std::fprintf(stderr, "Couldn't write settings file \"%s\".\n", settingsPath_.c_str());
    }
  }
  exitRequested_ = true;
  while (Fl_Window* window = Fl::first_window()) window->hide();
}

// A set DISPLAY variable is not enough; the display must actually open.
bool DisplayAvailable() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return false;
  Display* display = XOpenDisplay(name);
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

int RunProgram(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  // A help switch anywhere after the program path prints the help and ends, ahead of every other
  // choice.
  for (size_t i = 1; i < arguments.size(); ++i) {
    if (isHelpRequest(arguments[i])) {
      std::fputs(CommandLineHelp(), stdout);
      return 0;
    }
  }
  if (!DisplayAvailable()) {
    // Without a display there is no option window, so the arguments alone must name the source
    // file.
    if (arguments.size() < 2) {
      std::fprintf(stderr, "No display for the option window: name the source file and options on the command line.\n");
      return 1;
    }
    ConsoleProgress console;
    RunAssembly(console, [&arguments] { return Assemble(arguments, ""); });
    // The console backend is reinstalled before the diagnostics are printed to the terminal.
    SetUserInterface(nullptr);
    ShowDiagnosticsOnTerminal();
    return State.ExitStatus;
  }
  WindowApp app(SettingsPath(platform::ownExecutablePath()));
  if (arguments.size() > 1) return app.RunCommandLine(arguments);
  app.OpenOptionWindow();
  return app.Loop();
}

}  // namespace ostrel::window

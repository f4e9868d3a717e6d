#pragma once
// The progress window: the operation, the file being read with its gauge,
// the final counts, and Cancel (during the run) or OK and Help (after it).
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Progress.H>

#include <functional>
#include <string>

#include "assembler/window/run.h"

namespace ostrel::window {

class FormProgress : public Fl_Double_Window, public ProgressView {
 public:
  static constexpr int kWidth = 205;
  static constexpr int kHeight = 255;
  FormProgress();

  // Run by OK and by closing the window.
  std::function<void()> OnExit;
  // Run by Help (after the run).
  std::function<void()> OnHelp;

  void ClearProgress();

  // ProgressView.
  void ShowErrorBox(const std::string& text) override;
  void SetOperation(const std::string& text) override;
  void SetCurrentFile(const std::string& name) override;
  void SetProgress(int percent) override;
  void ShowCounts(int32_t errors, int32_t warnings, int32_t warningsSuppressed, int32_t messages,
                  int32_t messagesSuppressed, int32_t lines) override;
  void ProcessMessages() override;
  void BeginRun() override;
  void SetGaugeColor(Rgb colour) override;
  void ShowFinishButtons() override;

  Fl_Progress* ProgressBar;
  Fl_Box* CurrentFile;
  Fl_Box* CurrentOperation;
  Fl_Box* NumErrors;
  Fl_Box* NumWarnings;
  Fl_Box* NumWarnMask;
  Fl_Box* NumMessages;
  Fl_Box* NumMessMask;
  Fl_Box* NumLines;
  Fl_Button* OK;
  Fl_Button* Help;
  Fl_Button* Cancel;

 private:
  void repaintNow(Fl_Widget* widget);
  static void setText(Fl_Box* label, const std::string& text);

  std::string caption_;
  std::string lastFileShown_;
  int lastPercentShown_ = -1;
};

}  // namespace ostrel::window

/*
 * Builds the progress window and implements ProgressView on it. BeginRun shows the window with
 * Cancel. The engine's calls then update the operation, the file name, the gauge and the counts.
 * ShowFinishButtons swaps Cancel for OK and Help. Each update repaints at once, because the event
 * loop runs only inside ProcessMessages during a run. Cancel only sets the abort flags in State.
 */
#include "assembler/window/progress_window.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include "assembler/state.h"
#include "assembler/toolbox.h"
#include "assembler/window/help_pages.h"
#include "assembler/window/hooks.h"

namespace ostrel::window {

namespace {

// A left-aligned 12-point caption, 16 pixels high.
Fl_Box* textLabel(int x, int y, int w, const char* text) {
  Fl_Box* box = new Fl_Box(x, y, w, 16, text);
  box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  box->labelsize(12);
  return box;
}

// An empty bold caption that ShowCounts fills with a number.
Fl_Box* figure(int x, int y, int w) {
  Fl_Box* box = textLabel(x, y, w, "");
  box->labelfont(FL_HELVETICA_BOLD);
  return box;
}

Fl_Box* centredBold(int x, int y, int w) {
  Fl_Box* box = new Fl_Box(x, y, w, 18);
  // Clipping keeps a long file or operation name inside its 189-pixel box.
  box->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  box->labelfont(FL_HELVETICA_BOLD);
  box->labelsize(12);
  return box;
}

// The name after the last directory separator.
std::string withoutDirectory(const std::string& name) {
  // Cuts after the last '/', '\' or ':', so "C:a.asm" gives "a.asm"; a name with none of these
  // comes back whole.
  size_t cut = name.find_last_of("/\\:");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace

FormProgress::FormProgress() : Fl_Double_Window(kWidth, kHeight) {
  // caption_ holds the title because label() keeps only the pointer.
  caption_ = ProgressCaption();
  label(caption_.c_str());

  Fl_Group* panel3 = new Fl_Group(5, 5, 195, 78);
  panel3->box(FL_DOWN_BOX);
  CurrentOperation = centredBold(8, 9, 189);
  CurrentFile = centredBold(8, 29, 189);
  Fl_Box* bevel1 = new Fl_Box(13, 51, 179, 24);
  bevel1->box(FL_ENGRAVED_FRAME);
  ProgressBar = new Fl_Progress(15, 53, 175, 20);
  ProgressBar->box(FL_FLAT_BOX);
  ProgressBar->color(FL_BLACK);
  // Starts green; RunAssembly repaints it in the outcome colour.
  ProgressBar->selection_color(fl_rgb_color(kSuccessColour.r, kSuccessColour.g, kSuccessColour.b));
  ProgressBar->labelfont(FL_HELVETICA_BOLD);
  ProgressBar->labelcolor(FL_WHITE);
  ProgressBar->minimum(0);
  // The gauge counts in percent, matching SetProgress.
  ProgressBar->maximum(100);
  panel3->end();

  Fl_Group* panel1 = new Fl_Group(5, 88, 195, 128);
  panel1->box(FL_DOWN_BOX);
  textLabel(10, 92, 100, "Errors:");
  NumErrors = figure(130, 92, 65);
  textLabel(10, 108, 100, "Warnings:");
  textLabel(25, 123, 90, "Reported:");
  NumWarnings = figure(130, 123, 65);
  textLabel(25, 138, 90, "Suppressed:");
  NumWarnMask = figure(130, 138, 65);
  textLabel(10, 153, 100, "Messages:");
  textLabel(25, 168, 90, "Reported:");
  NumMessages = figure(130, 168, 65);
  textLabel(25, 183, 90, "Suppressed:");
  NumMessMask = figure(130, 183, 65);
  textLabel(10, 198, 110, "Lines Assembled:");
  NumLines = figure(130, 198, 65);
  panel1->end();

  Cancel = new Fl_Button(62, 222, 80, 28, "&Cancel");
  Cancel->callback([](Fl_Widget*, void*) {
    // Sets both abort flags; the button stays until ShowFinishButtons hides it.
    State.UserAbort = true;
    State.FatalAbort = true;
  });
  OK = new Fl_Button(18, 222, 80, 28, "&OK");
  OK->callback(RunHook<FormProgress, &FormProgress::OnExit>, this);
  // OK and Help sit on either side of Cancel's place and stay hidden until ShowFinishButtons.
  OK->hide();
  Help = new Fl_Button(106, 222, 80, 28, "Help");
  Help->callback(RunHook<FormProgress, &FormProgress::OnHelp>, this);
  Help->hide();
  end();
  // Closing the window is the same as OK.
  callback(RunHook<FormProgress, &FormProgress::OnExit>, this);
  int sx, sy, sw, sh;
  Fl::screen_xywh(sx, sy, sw, sh);
  // Centred on the main screen: on 1920 x 1080 at 0, 0 this gives (857, 412).
  position(sx + (sw - kWidth) / 2, sy + (sh - kHeight) / 2);
}

void FormProgress::setText(Fl_Box* box, const std::string& text) { box->copy_label(text.c_str()); }

void FormProgress::repaintNow(Fl_Widget* widget) {
  widget->redraw();
  // Draws at once while the window is shown, since the event loop is not drawing during a run; a
  // hidden window only marks the widget.
  if (shown()) Fl::flush();
}

void FormProgress::ClearProgress() {
  for (Fl_Box* box : {CurrentOperation, CurrentFile, NumErrors, NumWarnings, NumWarnMask, NumMessages, NumMessMask,
                      NumLines}) {
    setText(box, "");
  }
  ProgressBar->value(0);
  ProgressBar->copy_label("0%");
}

void FormProgress::ShowErrorBox(const std::string& text) { fl_alert("%s", text.c_str()); }

void FormProgress::SetOperation(const std::string& text) {
  setText(CurrentOperation, text);
  repaintNow(CurrentOperation);
}

void FormProgress::SetCurrentFile(const std::string& name) {
  std::string upper = UpperStr(withoutDirectory(name));
  // Called as files are read. Skipping an unchanged name avoids a repaint each time, and the
  // comparison is made after upper-casing.
  if (upper == lastFileShown_) return;
  setText(CurrentFile, upper);
  repaintNow(CurrentFile);
  lastFileShown_ = upper;
}

void FormProgress::SetProgress(int percent) {
  // lastPercentShown_ starts at -1, so the first call always draws; a repeated percent is skipped.
  if (percent == lastPercentShown_) return;
  ProgressBar->value(static_cast<float>(percent));
  ProgressBar->copy_label((std::to_string(percent) + "%").c_str());
  repaintNow(ProgressBar);
  lastPercentShown_ = percent;
}

void FormProgress::ShowCounts(int32_t errors, int32_t warnings, int32_t warningsSuppressed, int32_t messages,
                              int32_t messagesSuppressed, int32_t lines) {
  setText(NumErrors, std::to_string(errors));
  setText(NumWarnings, std::to_string(warnings));
  setText(NumWarnMask, std::to_string(warningsSuppressed));
  setText(NumMessages, std::to_string(messages));
  setText(NumMessMask, std::to_string(messagesSuppressed));
  setText(NumLines, std::to_string(lines));
  for (Fl_Box* box : {NumErrors, NumWarnings, NumWarnMask, NumMessages, NumMessMask, NumLines}) repaintNow(box);
}

// The window system gets control only here, between source lines; Cancel
// takes effect through it.
void FormProgress::ProcessMessages() { Fl::check(); }

void FormProgress::BeginRun() {
  Cancel->show();
  OK->hide();
  Help->hide();
  show();
  Cancel->take_focus();
  // Cleared after show so that the flush draws the emptied fields.
  ClearProgress();
  redraw();
  Fl::flush();
}

void FormProgress::SetGaugeColor(Rgb colour) {
  ProgressBar->selection_color(fl_rgb_color(colour.r, colour.g, colour.b));
  repaintNow(ProgressBar);
}

void FormProgress::ShowFinishButtons() {
  Cancel->hide();
  Help->show();
  OK->show();
  // Focus moves to OK now that Cancel is hidden.
  OK->take_focus();
}

}  // namespace ostrel::window

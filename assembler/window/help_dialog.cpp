#include "assembler/window/help_dialog.h"

#include <FL/Fl.H>

#include <cstdlib>

#include "assembler/driver.h"

namespace ostrel::window {

namespace {

void hideWindow(Fl_Widget* widget, void*) { widget->window()->hide(); }

void centre(Fl_Window* window) {
  int sx, sy, sw, sh;
  Fl::screen_xywh(sx, sy, sw, sh);
  window->position(sx + (sw - window->w()) / 2, sy + (sh - window->h()) / 2);
}

Fl_Box* boldLabel(int x, int y, int w, int h, const char* text) {
  Fl_Box* box = new Fl_Box(x, y, w, h, text);
  box->labelfont(FL_HELVETICA_BOLD);
  box->labelsize(13);
  return box;
}

}  // namespace

FormAbout::FormAbout() : Fl_Double_Window(kWidth, kHeight, " About OSTREL") {
  versionText_ = "Version " + VersionWord();
  Fl_Group* panel1 = new Fl_Group(8, 8, 357, 100);
  panel1->box(FL_DOWN_BOX);
  new Logo(16, 16, 84, 84);
  ProductName = boldLabel(108, 24, 250, 24, "OSTREL for Windows 9x");
  ProductName->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  Version = boldLabel(108, 60, 250, 24, versionText_.c_str());
  Version->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  panel1->end();

  Fl_Box* bevel1 = new Fl_Box(8, 114, 357, 72);
  bevel1->box(FL_ENGRAVED_FRAME);
  boldLabel(12, 118, 349, 20, kMakerName);
  boldLabel(12, 140, 349, 20, kMakerStreet);
  boldLabel(12, 162, 349, 20, kMakerCity);

  Fl_Box* bevel2 = new Fl_Box(8, 192, 357, 46);
  bevel2->box(FL_ENGRAVED_FRAME);
  new Fl_Box(12, 195, 349, 20, kOwnershipNotice);
  new Fl_Box(12, 215, 349, 20, kCreditLine);

  OKButton = new Fl_Button(146, 246, 80, 28, "&OK");
  OKButton->callback(hideWindow);
  end();
  set_modal();
  centre(this);
}

FormHelpDlg::FormHelpDlg(FormAbout& about) : Fl_Double_Window(kWidth, kHeight), about_(about) {
  caption_ = FormCaption();
  label(caption_.c_str());
  // The tabs sit along the bottom edge because the pages leave room there.
  Notebook = new Fl_Tabs(0, 0, 500, kHeight);
  for (int i = 0; i < kHelpPageCount; ++i) {
    Pages[i] = new Fl_Group(0, 0, 500, kHeight - 28, kHelpPages[i].caption);
    buffers_[i] = std::make_unique<Fl_Text_Buffer>();
    buffers_[i]->text(kHelpPages[i].text);
    Fl_Text_Display* memo = new Fl_Text_Display(6, 6, 488, kHeight - 40);
    memo->buffer(buffers_[i].get());
    memo->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    Pages[i]->end();
  }
  Notebook->end();
  Notebook->value(Pages[kFaqPage]);

  Fl_Group* buttonPanel = new Fl_Group(500, 0, 100, kHeight);
  buttonPanel->box(FL_UP_BOX);
  new Logo(510, 12, 80, 80);
  OKBtn = new Fl_Button(510, 110, 80, 28, "&OK");
  OKBtn->callback(hideWindow);
  About = new Fl_Button(510, 146, 80, 28, "&About");
  About->callback([](Fl_Widget*, void* data) { ostrel::window::ShowModal(&static_cast<FormHelpDlg*>(data)->about_); }, this);
  buttonPanel->end();
  end();
  centre(this);
}

FormHelpDlg::~FormHelpDlg() {
  // The memos go before their buffers.
  clear();
}

void FormHelpDlg::ShowModal() {
  OKBtn->take_focus();
  ostrel::window::ShowModal(this);
}

void FormHelpDlg::ShowPage(int index) {
  if (index >= 0 && index < kHelpPageCount) Notebook->value(Pages[index]);
  ShowModal();
}

int FormHelpDlg::CurrentPage() const {
  for (int i = 0; i < kHelpPageCount; ++i) {
    if (Notebook->value() == Pages[i]) return i;
  }
  return -1;
}

std::string FormHelpDlg::PageText(int index) const {
  char* text = buffers_[index]->text();
  std::string copy = text;
  free(text);
  return copy;
}

}  // namespace ostrel::window

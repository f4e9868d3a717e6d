/*
 * Builds the about box and the help dialog. The help dialog has one page per help entry in an
 * Fl_Wizard notebook. Each page is a text display over a buffer that the dialog owns. A tab set
 * runs along the bottom edge. TabSetClick, ShowPage and ShowModal keep the visible page and the
 * selected tab in step.
 */
#include "assembler/window/help_dialog.h"

#include <FL/Fl.H>

#include <cstdlib>

#include "assembler/driver.h"

namespace ostrel::window {

namespace {

// Used by the OK buttons: hiding the button's window ends its modal display.
void hideWindow(Fl_Widget* widget, void*) { widget->window()->hide(); }

void centre(Fl_Window* window) {
  int sx, sy, sw, sh;
  Fl::screen_xywh(sx, sy, sw, sh);
  // Example: a 600x400 dialog on a 1920x1080 screen at 0,0 goes to 660,340.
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
  // The version text is kept in a member because an FLTK box label stores the pointer, not a copy
  // of the text.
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
  // The caption is stored for the same reason: label() keeps only the pointer.
  caption_ = FormCaption();
  label(caption_.c_str());
  // The tab set spans the bottom edge, the button panel the right edge
  // above it, and the notebook the rest.
  const int pagesHeight = kHeight - kTabHeight;
  // With the sizes given, the pages area is 500 by 372, leaving the 100-pixel button panel on the
  // right and the 28-pixel tab row below.
  Notebook = new Fl_Wizard(0, 0, kWidth - kButtonPanelWidth, pagesHeight);
  Notebook->box(FL_FLAT_BOX);
  for (int i = 0; i < kHelpPageCount; ++i) {
    Pages[i] = new Fl_Group(0, 0, Notebook->w(), pagesHeight, kHelpPages[i].caption);
    // The caption is kept on the group but not drawn, since the tab set shows it.
    Pages[i]->labeltype(FL_NO_LABEL);
    buffers_[i] = std::make_unique<Fl_Text_Buffer>();
    buffers_[i]->text(kHelpPages[i].text);
    // Each memo is inset by 6 pixels on every side of its page.
    Fl_Text_Display* memo = new Fl_Text_Display(6, 6, Notebook->w() - 12, pagesHeight - 12);
    memo->buffer(buffers_[i].get());
    memo->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    Pages[i]->end();
  }
  Notebook->end();

  Fl_Group* buttonPanel = new Fl_Group(kWidth - kButtonPanelWidth, 0, kButtonPanelWidth, pagesHeight);
  buttonPanel->box(FL_UP_BOX);
  new Logo(510, 12, 80, 80);
  OKBtn = new Fl_Button(510, 110, 80, 28, "&OK");
  OKBtn->callback(hideWindow);
  About = new Fl_Button(510, 146, 80, 28, "&About");
  // The lambda cannot capture, so the dialog is passed as callback data to reach its about box.
  About->callback([](Fl_Widget*, void* data) { ostrel::window::ShowModal(&static_cast<FormHelpDlg*>(data)->about_); }, this);
  buttonPanel->end();

  // The keyword class is needed here because the member named TabSet hides the type of the same
  // name.
  TabSet = new class TabSet(0, pagesHeight, kWidth, kTabHeight);
  std::vector<const char*> captions;
  for (const HelpPage& page : kHelpPages) captions.push_back(page.caption);
  TabSet->SetTabs(captions);
  TabSet->OnClick = [this] { TabSetClick(); };
  end();
  // The FAQ page is preselected without showing the dialog.
  ShowPage(kFaqPage, false);
  centre(this);
}

void FormHelpDlg::TabSetClick() {
  int index = TabSet->TabIndex();
  // A tab index outside the page range leaves the notebook unchanged.
  if (index >= 0 && index < kHelpPageCount) Notebook->value(Pages[index]);
}

FormHelpDlg::~FormHelpDlg() {
  // The memos go before their buffers.
  clear();
}

void FormHelpDlg::ShowModal() {
  // The tab is set to match whatever page the notebook is showing.
  TabSet->SetTabIndex(CurrentPage());
  OKBtn->take_focus();
  ostrel::window::ShowModal(this);
}

void FormHelpDlg::ShowPage(int index, bool modal) {
  if (index >= 0 && index < kHelpPageCount) {
    Notebook->value(Pages[index]);
    TabSet->SetTabIndex(index);
  }
  if (modal) ShowModal();
}

int FormHelpDlg::CurrentPage() const {
  for (int i = 0; i < kHelpPageCount; ++i) {
    if (Notebook->value() == Pages[i]) return i;
  }
  // No page matches when the notebook has no current child.
  return -1;
}

std::string FormHelpDlg::PageText(int index) const {
  // Fl_Text_Buffer::text returns a malloc'd copy, so it is copied into the string and freed.
  char* text = buffers_[index]->text();
  std::string copy = text;
  free(text);
  return copy;
}

}  // namespace ostrel::window

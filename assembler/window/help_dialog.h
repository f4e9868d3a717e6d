#pragma once
// The help dialog (seven read-only pages on tabs) and the about box.
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Wizard.H>

#include <array>
#include <memory>
#include <string>

#include "assembler/window/help_pages.h"
#include "assembler/window/logo.h"
#include "assembler/window/tab_set.h"

namespace ostrel::window {

class FormAbout : public Fl_Double_Window {
 public:
  static constexpr int kWidth = 373;
  static constexpr int kHeight = 281;
  FormAbout();

  Fl_Box* ProductName;
  Fl_Box* Version;
  Fl_Button* OKButton;

 private:
  std::string versionText_;
};

class FormHelpDlg : public Fl_Double_Window {
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 400;
  static constexpr int kTabHeight = 28;
  static constexpr int kButtonPanelWidth = 100;
  explicit FormHelpDlg(FormAbout& about);
  ~FormHelpDlg() override;

  // Shows the dialog modally on the page it was left on.
  void ShowModal();
  // Turns to the given page (the tab follows) and shows the dialog modally
  // unless told not to.
  void ShowPage(int index, bool modal = true);
  // A tab was clicked: the notebook shows the page of the same index.
  void TabSetClick();
  int CurrentPage() const;
  std::string PageText(int index) const;

  Fl_Wizard* Notebook;
  class TabSet* TabSet;
  std::array<Fl_Group*, kHelpPageCount> Pages{};
  Fl_Button* OKBtn;
  Fl_Button* About;

 private:
  FormAbout& about_;
  std::string caption_;
  // The memos display these; they outlive the memos.
  std::array<std::unique_ptr<Fl_Text_Buffer>, kHelpPageCount> buffers_;
};

}  // namespace ostrel::window

#pragma once
// The help dialog (seven read-only pages on tabs) and the about box.
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <array>
#include <memory>
#include <string>

#include "assembler/window/help_pages.h"
#include "assembler/window/logo.h"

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
  explicit FormHelpDlg(FormAbout& about);
  ~FormHelpDlg() override;

  // Shows the dialog modally on the page it was left on.
  void ShowModal();
  // Shows it on the given page (the tab follows).
  void ShowPage(int index);
  int CurrentPage() const;
  std::string PageText(int index) const;

  Fl_Tabs* Notebook;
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

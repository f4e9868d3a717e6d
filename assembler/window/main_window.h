#pragma once
// The option window: the source file name and the assembler's options, each
// control with its hint; the hint of the control under the mouse shows in
// the panel along the bottom edge.
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Spinner.H>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assembler/window/combo_box.h"
#include "assembler/window/settings.h"

namespace ostrel::window {

// A captioned group of radio buttons read and set by item index.
class RadioGroup : public Fl_Group {
 public:
  RadioGroup(int x, int y, int w, int h, const char* caption, const std::vector<const char*>& items);
  int ItemIndex() const;
  void SetItemIndex(int index);

 private:
  std::vector<Fl_Round_Button*> buttons_;
};

class FormMain : public Fl_Double_Window {
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 400;
  static constexpr int kProcessorListLines = 9;
  FormMain();
  ~FormMain() override;

  std::function<void()> OnAssemble;
  std::function<void()> OnHelp;
  std::function<void()> OnExit;  // Exit and closing the window

  // Window-mode start: caption, processor list, the given settings.
  void Prepare(const FormOptions& options);
  FormOptions Options() const;
  void SetOptions(const FormOptions& options);

  void BrowseClick();
  void ObjectFileClick();
  void ProcessorExit();

  Fl_Input* SourceFile;
  RadioGroup* DefaultRadix;
  RadioGroup* WarningLevel;
  Fl_Check_Button* CaseSensitive;
  Fl_Input* ExtraOptions;
  RadioGroup* HexOutput;
  Fl_Check_Button* ErrorFile;
  Fl_Check_Button* ListFile;
  Fl_Check_Button* CrossReferenceFile;
  Fl_Check_Button* ObjectFile;
  RadioGroup* MacroExpansion;
  Fl_Button* Browse;
  ComboBox* Processor;
  Fl_Spinner* TabSize;
  Fl_Check_Button* SaveSettings;
  Fl_Button* Exit;
  Fl_Button* Help;
  Fl_Button* Assemble;
  Fl_Box* HelpMessage;
  // The open-file dialog while Browse shows it.
  std::unique_ptr<Fl_File_Chooser> Chooser;

 private:
  std::string caption_;
  std::vector<std::string> processorNames_;
};

// The directory the file dialog opens in: that of the source named in the
// box (a relative name from the current directory), else the current one.
std::string BrowseDirectory(const std::string& sourceFile);

// Copies the hint of the control under the mouse into the window's
// HelpMessage panel; installed once for the program.
void InstallHintHandler();

}  // namespace ostrel::window

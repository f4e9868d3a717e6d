#include "assembler/window/main_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_ask.H>

#include "assembler/window/help_pages.h"
#include "assembler/window/hooks.h"
#include "assembler/window/logo.h"

namespace ostrel::window {

namespace {

const char* const kSourceFilter = "Assembly Source (*.asm)|*.asm|All Files (*.*)|*.*";

// "description|pattern|..." as the file chooser takes it: one
// "description\tpattern" per line; "*.*" is every file here.
std::string chooserFilter(const std::string& filter) {
  std::string result;
  size_t start = 0;
  while (start < filter.size()) {
    size_t bar = filter.find('|', start);
    size_t end = bar == std::string::npos ? filter.size() : filter.find('|', bar + 1);
    if (bar == std::string::npos) break;
    if (end == std::string::npos) end = filter.size();
    std::string pattern = filter.substr(bar + 1, end - bar - 1);
    if (pattern == "*.*") pattern = "*";
    if (!result.empty()) result += "\n";
    result += filter.substr(start, bar - start) + "\t" + pattern;
    start = end + 1;
  }
  return result;
}

Fl_Box* caption(int x, int y, int w, const char* text) {
  Fl_Box* box = new Fl_Box(x, y, w, 20, text);
  box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  return box;
}

Fl_Check_Button* checkBox(int x, int y, int w, const char* text, bool checked, const char* hint) {
  Fl_Check_Button* box = new Fl_Check_Button(x, y, w, 20, text);
  box->value(checked ? 1 : 0);
  box->tooltip(hint);
  return box;
}

// The nearest hint at or above the widget, and the option window it sits in.
int dispatchWithHints(int event, Fl_Window* window) {
  int handled = Fl::handle_(event, window);
  if (event == FL_MOVE || event == FL_ENTER || event == FL_LEAVE || event == FL_PUSH) {
    auto* form = dynamic_cast<FormMain*>(window);
    if (form) {
      const char* hint = nullptr;
      for (Fl_Widget* w = Fl::belowmouse(); w && !hint; w = w->parent()) hint = w->tooltip();
      std::string text = hint ? hint : "";
      if (text != (form->HelpMessage->label() ? form->HelpMessage->label() : "")) {
        form->HelpMessage->copy_label(text.c_str());
        form->HelpMessage->redraw();
      }
    }
  }
  return handled;
}

}  // namespace

RadioGroup::RadioGroup(int x, int y, int w, int h, const char* text, const std::vector<const char*>& items)
    : Fl_Group(x, y, w, h, text) {
  box(FL_ENGRAVED_BOX);
  align(FL_ALIGN_TOP_LEFT);
  int row = (h - 8) / static_cast<int>(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    auto* button = new Fl_Round_Button(x + 6, y + 4 + static_cast<int>(i) * row, w - 12, row, items[i]);
    button->type(FL_RADIO_BUTTON);
    buttons_.push_back(button);
  }
  end();
  SetItemIndex(0);
}

int RadioGroup::ItemIndex() const {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->value()) return static_cast<int>(i);
  }
  return 0;
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) index = 0;
  buttons_[index]->setonly();
}

FormMain::FormMain() : Fl_Double_Window(kWidth, kHeight) {
  caption(10, 8, 140, "Source File Name:");
  SourceFile = new Fl_Input(10, 30, 480, 24);
  SourceFile->tooltip("Enter your source file name.");
  Browse = new Fl_Button(500, 28, 90, 28, "&Browse...");
  Browse->tooltip("Look for a source file name.");
  Browse->callback([](Fl_Widget*, void* self) { static_cast<FormMain*>(self)->BrowseClick(); }, this);

  caption(10, 60, 100, "Options:");
  Fl_Group* panel1 = new Fl_Group(10, 82, 580, 250);
  panel1->box(FL_DOWN_BOX);
  DefaultRadix = new RadioGroup(20, 106, 130, 92, "Radix:", {"Default", "Hexadecimal", "Decimal", "Octal"});
  DefaultRadix->tooltip("Override source file radix.");
  WarningLevel = new RadioGroup(160, 106, 170, 92, "Warning Level:",
                                {"Default", "All Messages", "Warnings and Errors", "Errors Only"});
  WarningLevel->tooltip("Override source file warning level.");
  HexOutput = new RadioGroup(340, 106, 110, 92, "Hex Output", {"Default", "INHX8M", "INHX8S", "INHX32"});
  HexOutput->tooltip("Override source file hex format.");
  MacroExpansion = new RadioGroup(460, 106, 120, 70, "Macro Expansion:", {"Default", "On", "Off"});
  MacroExpansion->tooltip("Override source file macro expansion.");

  Fl_Group* generated = new Fl_Group(20, 226, 200, 98, "Generated Files:");
  generated->box(FL_ENGRAVED_BOX);
  generated->align(FL_ALIGN_TOP_LEFT);
  ErrorFile = checkBox(28, 230, 185, "Error File", true, "Generate error file.");
  ListFile = checkBox(28, 252, 185, "List File", true, "Generate list file.");
  CrossReferenceFile = checkBox(28, 274, 185, "Cross Reference File", false, "Generate cross reference file.");
  ObjectFile = checkBox(28, 296, 185, "Object File", false, "Generate object file (for BANDOR).");
  ObjectFile->callback([](Fl_Widget*, void* self) { static_cast<FormMain*>(self)->ObjectFileClick(); }, this);
  generated->end();

  caption(230, 206, 90, "Processor:");
  Processor = new Fl_Input_Choice(320, 206, 130, 24);
  Processor->tooltip("Override source file processor.");
  Processor->input()->tooltip("Override source file processor.");
  // Checked when the input focus leaves the box, and when an entry is picked.
  Processor->when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
  Processor->input()->when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
  Processor->callback([](Fl_Widget*, void* self) { static_cast<FormMain*>(self)->ProcessorExit(); }, this);

  caption(230, 240, 90, "Tab Size:");
  TabSize = new Fl_Spinner(320, 240, 60, 24);
  TabSize->type(FL_INT_INPUT);
  TabSize->minimum(kMinTabSize);
  TabSize->maximum(kMaxTabSize);
  TabSize->step(1);
  TabSize->value(8);
  TabSize->tooltip("Set list file tab size.");

  Fl_Group* panel2 = new Fl_Group(460, 190, 120, 30);
  panel2->box(FL_DOWN_BOX);
  CaseSensitive = checkBox(466, 195, 110, "Case Sensitive", true, "Enable/disable case sensitivity on symbols.");
  panel2->end();

  caption(230, 274, 110, "Extra Options:");
  ExtraOptions = new Fl_Input(230, 296, 350, 24);
  ExtraOptions->tooltip("Additional assembly options.");
  panel1->end();

  new Logo(10, 338, 40, 32);
  SaveSettings = checkBox(60, 344, 190, "Save Settings on Exit", true,
                          "Save current settings to QUENBY.INI after Assemble or Exit.");
  Exit = new Fl_Button(300, 340, 90, 30, "&Exit");
  Exit->tooltip("Exit OSTREL without assembling.");
  Exit->callback(RunHook<FormMain, &FormMain::OnExit>, this);
  Help = new Fl_Button(400, 340, 90, 30, "Help");
  Help->tooltip("Display help window.");
  Help->callback(RunHook<FormMain, &FormMain::OnHelp>, this);
  Assemble = new Fl_Button(500, 340, 90, 30, "&Assemble");
  Assemble->tooltip("Assemble source file and exit.");
  Assemble->callback([](Fl_Widget*, void* self) {
    auto* form = static_cast<FormMain*>(self);
    form->ProcessorExit();
    if (form->OnAssemble) form->OnAssemble();
  }, this);

  HelpMessage = new Fl_Box(0, kHeight - 22, kWidth, 22);
  HelpMessage->box(FL_DOWN_BOX);
  HelpMessage->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  end();
  callback(RunHook<FormMain, &FormMain::OnExit>, this);
  size_range(kWidth, kHeight, kWidth, kHeight);
  Assemble->take_focus();
}

// Hiding moves the focus away from the processor box; its check must not
// run on a half-destroyed window.
FormMain::~FormMain() {
  Processor->when(FL_WHEN_NEVER);
  Processor->input()->when(FL_WHEN_NEVER);
  hide();
}

void FormMain::Prepare(const FormOptions& options) {
  caption_ = FormCaption();
  label(caption_.c_str());
  processorNames_ = ProcessorNames();
  Processor->clear();
  for (const std::string& name : processorNames_) {
    // A '/' or '&' in a menu text means something to the menu; names have neither.
    Processor->add(name.c_str());
  }
  SetOptions(options);
}

void FormMain::SetOptions(const FormOptions& o) {
  SourceFile->value(o.SourceFile.c_str());
  DefaultRadix->SetItemIndex(o.Radix);
  WarningLevel->SetItemIndex(o.WarningLevel);
  HexOutput->SetItemIndex(o.HexOutput);
  ErrorFile->value(o.ErrorFile);
  ListFile->value(o.ListFile);
  CrossReferenceFile->value(o.XrefFile);
  ObjectFile->value(o.ObjectFile);
  CaseSensitive->value(o.CaseSensitive);
  MacroExpansion->SetItemIndex(o.MacroExpansion);
  Processor->value(o.Processor.c_str());
  TabSize->value(o.TabSize);
  ExtraOptions->value(o.ExtraOptions.c_str());
  if (o.Top == -1) {
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh);
    position(sx + (sw - w()) / 2, sy + (sh - h()) / 2);
  } else {
    position(o.Left, o.Top);
  }
  ObjectFileClick();
}

FormOptions FormMain::Options() const {
  FormOptions o;
  o.SourceFile = SourceFile->value();
  o.Radix = DefaultRadix->ItemIndex();
  o.WarningLevel = WarningLevel->ItemIndex();
  o.HexOutput = HexOutput->ItemIndex();
  o.ErrorFile = ErrorFile->value() != 0;
  o.ListFile = ListFile->value() != 0;
  o.XrefFile = CrossReferenceFile->value() != 0;
  o.ObjectFile = ObjectFile->value() != 0;
  o.CaseSensitive = CaseSensitive->value() != 0;
  o.MacroExpansion = MacroExpansion->ItemIndex();
  o.Processor = Processor->value() ? Processor->value() : "";
  o.TabSize = static_cast<int>(TabSize->value());
  o.ExtraOptions = ExtraOptions->value();
  o.Top = y();
  o.Left = x();
  return o;
}

void FormMain::BrowseClick() {
  Fl_Native_File_Chooser chooser(Fl_Native_File_Chooser::BROWSE_FILE);
  std::string filter = chooserFilter(kSourceFilter);
  chooser.filter(filter.c_str());
  chooser.preset_file("*.asm");
  if (chooser.show() == 0 && chooser.filename()) SourceFile->value(chooser.filename());
}

// A hex format is still passed on with Object File checked; the group is
// only greyed as a reminder.
void FormMain::ObjectFileClick() {
  Fl_Color colour = ObjectFile->value() ? fl_rgb_color(128, 128, 128) : FL_BLACK;
  HexOutput->labelcolor(colour);
  for (int i = 0; i < HexOutput->children(); ++i) HexOutput->child(i)->labelcolor(colour);
  HexOutput->redraw();
  redraw();
}

void FormMain::ProcessorExit() {
  // Focus also leaves the box when another window takes it; only a shown
  // option window checks its text.
  if (!shown() || processorNames_.empty()) return;
  const char* text = Processor->value();
  int entry = MatchProcessor(text ? text : "", processorNames_);
  if (entry < 0) {
    fl_alert("%s", "Illegal processor.  Select a processor from the list.");
    entry = 0;
  }
  if (entry < static_cast<int>(processorNames_.size())) Processor->value(processorNames_[entry].c_str());
}

void InstallHintHandler() {
  Fl_Tooltip::disable();
  Fl::event_dispatch(dispatchWithHints);
}

}  // namespace ostrel::window

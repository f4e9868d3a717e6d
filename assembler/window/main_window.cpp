/*
 * Builds and runs the option window. FormMain lays out the controls. SetOptions loads them from a
 * FormOptions and Options reads them back. Prepare fills the processor list and the names
 * ProcessorExit matches against; until then ProcessorExit does nothing. Button and window
 * callbacks either act here (Browse, Object File, the processor check) or run the OnAssemble,
 * OnHelp and OnExit hooks the caller sets. A global dispatch hook shows the hovered control's hint
 * in the bottom panel instead of tooltips.
 */
#include "assembler/window/main_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_ask.H>

#include <algorithm>

#include "assembler/window/help_pages.h"
#include "assembler/window/hooks.h"
#include "assembler/window/logo.h"
#include "platform/path.h"

namespace ostrel::window {

namespace {

// The file dialog's two filters, each shown as its description with the
// pattern in brackets. "*" is every file here.
const char* const kSourceFilter = "Assembly Source (*.asm)\tAll Files (*)";

// A plain label 20 pixels high with its text at the left inside the box; like every widget made
// here, it joins the group that is open.
Fl_Box* caption(int x, int y, int w, const char* text) {
  Fl_Box* box = new Fl_Box(x, y, w, 20, text);
  box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  return box;
}

// A check box 20 pixels high with its starting state and the hint the hint handler shows.
Fl_Check_Button* checkBox(int x, int y, int w, const char* text, bool checked, const char* hint) {
  Fl_Check_Button* box = new Fl_Check_Button(x, y, w, 20, text);
  box->value(checked ? 1 : 0);
  box->tooltip(hint);
  return box;
}

// The nearest hint at or above the widget, and the option window it sits in.
int dispatchWithHints(int event, Fl_Window* window) {
  // FLTK handles the event as usual first; the hint is a side effect and never changes the
  // returned result.
  int handled = Fl::handle_(event, window);
  if (event == FL_MOVE || event == FL_ENTER || event == FL_LEAVE || event == FL_PUSH) {
    auto* form = dynamic_cast<FormMain*>(window);
    if (form) {
      const char* hint = nullptr;
      // Walks from the widget under the mouse up through its parents, and the first tooltip found
      // wins. For example, the "Octal" button has no hint of its own, so it shows its group's
      // "Override source file radix."
      for (Fl_Widget* w = Fl::belowmouse(); w && !hint; w = w->parent()) hint = w->tooltip();
      std::string text = hint ? hint : "";
      // Relabels only on a change, so moving the mouse within one control does not redraw the
      // panel each time; copy_label keeps its own copy of the text.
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
  // The rows share the height less 8 pixels of frame. The 96-pixel radix group with 4 items gives
  // (96 - 8) / 4 = 22 pixels a row, and the 74-pixel macro group with 3 items also gives 22.
  int row = (h - 8) / static_cast<int>(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    auto* button = new Fl_Round_Button(x + 6, y + 4 + static_cast<int>(i) * row, w - 12, row, items[i]);
    // FL_RADIO_BUTTON makes a click turn off the group's other radio buttons.
    button->type(FL_RADIO_BUTTON);
    buttons_.push_back(button);
  }
  end();
  // Starts on the first item, which is "Default" in every group this window builds.
  SetItemIndex(0);
}

int RadioGroup::ItemIndex() const {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->value()) return static_cast<int>(i);
  }
  // With no button set this reports 0, the same as the first item.
  return 0;
}

void RadioGroup::SetItemIndex(int index) {
  // An index outside the range, such as one from a settings file, picks item 0 instead of indexing
  // past the end; setonly clears the other buttons.
  if (index < 0 || index >= static_cast<int>(buttons_.size())) index = 0;
  buttons_[index]->setonly();
}

// Places, in pixels, at the window's 600 x 400. Each box is wide enough for
// its caption and items at FLTK's default font (14 pixels); the window
// tests measure every label against its box.
FormMain::FormMain() : Fl_Double_Window(kWidth, kHeight) {
  caption(10, 8, 200, "Source File Name:");
  SourceFile = new Fl_Input(10, 30, 480, 26);
  SourceFile->tooltip("Enter your source file name.");
  Browse = new Fl_Button(500, 29, 90, 28, "&Browse...");
  Browse->tooltip("Look for a source file name.");
  // The captureless lambda converts to FLTK's plain callback type, and the form arrives through
  // the user-data pointer.
  Browse->callback([](Fl_Widget*, void* self) { static_cast<FormMain*>(self)->BrowseClick(); }, this);

  caption(10, 62, 100, "Options:");
  Fl_Group* panel1 = new Fl_Group(10, 84, 580, 254);
  panel1->box(FL_DOWN_BOX);
  DefaultRadix = new RadioGroup(18, 112, 128, 96, "Radix:", {"Default", "Hexadecimal", "Decimal", "Octal"});
  DefaultRadix->tooltip("Override source file radix.");
  WarningLevel = new RadioGroup(152, 112, 176, 96, "Warning Level:",
                                {"Default", "All Messages", "Warnings and Errors", "Errors Only"});
  WarningLevel->tooltip("Override source file warning level.");
  HexOutput = new RadioGroup(334, 112, 100, 96, "Hex Output", {"Default", "INHX8M", "INHX8S", "INHX32"});
  HexOutput->tooltip("Override source file hex format.");
  MacroExpansion = new RadioGroup(440, 112, 142, 74, "Macro Expansion:", {"Default", "On", "Off"});
  MacroExpansion->tooltip("Override source file macro expansion.");

  Fl_Group* panel2 = new Fl_Group(440, 194, 142, 30);
  panel2->box(FL_DOWN_BOX);
  CaseSensitive = checkBox(446, 199, 132, "Case Sensitive", true, "Enable/disable case sensitivity on symbols.");
  panel2->end();

  Fl_Group* generated = new Fl_Group(18, 238, 190, 94, "Generated Files:");
  generated->box(FL_ENGRAVED_BOX);
  generated->align(FL_ALIGN_TOP_LEFT);
  ErrorFile = checkBox(26, 242, 176, "Error File", true, "Generate error file.");
  ListFile = checkBox(26, 264, 176, "List File", true, "Generate list file.");
  CrossReferenceFile = checkBox(26, 286, 176, "Cross Reference File", false, "Generate cross reference file.");
  ObjectFile = checkBox(26, 308, 176, "Object File", false, "Generate object file (for BANDOR).");
  // Ticking or unticking Object File greys or restores the hex format group.
  ObjectFile->callback([](Fl_Widget*, void* self) { static_cast<FormMain*>(self)->ObjectFileClick(); }, this);
  generated->end();

  caption(222, 239, 84, "Processor:");
  Processor = new ComboBox(306, 236, 140, 26, kProcessorListLines);
  Processor->tooltip("Override source file processor.");
  // The hint is set on both the combo box and its input, because the hint handler starts from
  // whichever one is under the mouse.
  Processor->input()->tooltip("Override source file processor.");
  // Checked when the input focus leaves the box, and when an entry is picked.
  Processor->input()->when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
  // ProcessorExit either snaps the text to a listed name or alerts.
  Processor->callback([](Fl_Widget*, void* self) { static_cast<FormMain*>(self)->ProcessorExit(); }, this);

  caption(222, 271, 84, "Tab Size:");
  TabSize = new Fl_Spinner(306, 268, 60, 26);
  // Whole numbers only, from kMinTabSize to kMaxTabSize in steps of 1, starting at 8 like
  // LoadSettings' default.
  TabSize->type(FL_INT_INPUT);
  TabSize->minimum(kMinTabSize);
  TabSize->maximum(kMaxTabSize);
  TabSize->step(1);
  TabSize->value(8);
  TabSize->tooltip("Set list file tab size.");

  caption(222, 303, 110, "Extra Options:");
  ExtraOptions = new Fl_Input(336, 300, 246, 26);
  ExtraOptions->tooltip("Additional assembly options.");
  panel1->end();

  // The 40 x 32 chip picture at the lower left.
  new Logo(10, 342, 40, 32);
  SaveSettings = checkBox(56, 348, 180, "Save Settings on Exit", true,
                          "Save current settings to QUENBY.INI after Assemble or Exit.");
  Exit = new Fl_Button(300, 344, 90, 28, "&Exit");
  Exit->tooltip("Exit OSTREL without assembling.");
  Exit->callback(RunHook<FormMain, &FormMain::OnExit>, this);
  Help = new Fl_Button(400, 344, 90, 28, "Help");
  Help->tooltip("Display help window.");
  Help->callback(RunHook<FormMain, &FormMain::OnHelp>, this);
  Assemble = new Fl_Button(500, 344, 90, 28, "&Assemble");
  Assemble->tooltip("Assemble source file and exit.");
  Assemble->callback([](Fl_Widget*, void* self) {
    auto* form = static_cast<FormMain*>(self);
    // The processor text is checked before OnAssemble runs, so text typed but not yet committed by
    // a focus change is normalised, or replaced by "Default", before the options are read.
    form->ProcessorExit();
    if (form->OnAssemble) form->OnAssemble();
  }, this);

  // The hint panel spans the full width along the bottom 22 pixels.
  HelpMessage = new Fl_Box(0, kHeight - 22, kWidth, 22);
  HelpMessage->box(FL_DOWN_BOX);
  HelpMessage->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  end();
  // FLTK runs the window's own callback on the close button or Escape; it goes to the same OnExit
  // hook as Exit.
  callback(RunHook<FormMain, &FormMain::OnExit>, this);
  // Equal minimum and maximum sizes keep the window fixed at 600 x 400.
  size_range(kWidth, kHeight, kWidth, kHeight);
  Assemble->take_focus();
}

// Hiding moves the focus away from the processor box; its check must not
// run on a half-destroyed window.
FormMain::~FormMain() {
  Processor->CloseList();
  Processor->when(FL_WHEN_NEVER);
  Processor->input()->when(FL_WHEN_NEVER);
  hide();
}

void FormMain::Prepare(const FormOptions& options) {
  // caption_ holds the title because label() keeps only the pointer it is given.
  caption_ = FormCaption();
  label(caption_.c_str());
  // Kept for ProcessorExit, which matches typed text against this same list.
  processorNames_ = ProcessorNames();
  Processor->clear();
  for (const std::string& name : processorNames_) {
    // A '/' or '&' in a menu text means something to the menu; names have neither.
    Processor->add(name.c_str());
  }
  // The list is filled first, so SetOptions sets the combo text with the entries already present.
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
  // -1 is LoadSettings' default when no Top was saved, and the window is then centred on the main
  // screen. For example, a 1920 x 1080 screen at 0, 0 puts it at (660, 340).
  if (o.Top == -1) {
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh);
    position(sx + (sw - w()) / 2, sy + (sh - h()) / 2);
  } else {
    // A saved place may lie off this screen (a smaller screen, settings
    // from another machine): the window is kept wholly on the screen that
    // holds the place, or the first one.
    int sx, sy, sw, sh;
    // This overload picks the screen that holds the point (Left, Top).
    Fl::screen_xywh(sx, sy, sw, sh, o.Left, o.Top);
    // Each coordinate is clamped to the range from the screen's start to its end less the window's
    // size. On a 1366 x 768 screen at 0, 0, a saved Left of 1200 becomes min(1200, 766) = 766.
    position(std::max(sx, std::min(o.Left, sx + sw - w())), std::max(sy, std::min(o.Top, sy + sh - h())));
  }
  // Setting ObjectFile's value does not run its callback, so the hex group's greying is brought
  // into line here.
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
  // The spinner holds a double, and the cast drops any fraction.
  o.TabSize = static_cast<int>(TabSize->value());
  o.ExtraOptions = ExtraOptions->value();
  // The window's current place, so that it can be saved and restored.
  o.Top = y();
  o.Left = x();
  return o;
}

std::string BrowseDirectory(const std::string& sourceFile) {
  // An empty box opens the dialog in the current directory.
  if (sourceFile.empty()) return platform::currentDirectory();
  std::string dir = platform::splitPath(platform::fullPath(sourceFile)).dir;
  if (dir.size() > 1) dir.pop_back();  // the trailing '/', except of the root
  // A source whose directory no longer exists falls back to the current directory.
  return platform::directoryExists(dir) ? dir : platform::currentDirectory();
}

void FormMain::BrowseClick() {
  // A new dialog each time, opening where BrowseDirectory points, with a single selection and the
  // two filters.
  Chooser = std::make_unique<Fl_File_Chooser>(BrowseDirectory(SourceFile->value()).c_str(), kSourceFilter,
                                              Fl_File_Chooser::SINGLE, "Open");
  Chooser->preview(0);
  Chooser->show();
  while (Chooser->shown()) Fl::wait();
  // Cancel leaves nothing chosen, so the box keeps its text.
  if (Chooser->count() > 0 && Chooser->value()) SourceFile->value(Chooser->value());
  // The dialog is destroyed as soon as its answer is read.
  Chooser.reset();
}

// A hex format is still passed on with Object File checked; the group is
// only greyed as a reminder.
void FormMain::ObjectFileClick() {
  // Grey while Object File is checked, black otherwise.
  Fl_Color colour = ObjectFile->value() ? fl_rgb_color(128, 128, 128) : FL_BLACK;
  HexOutput->labelcolor(colour);
  // A group's label colour does not carry over to its buttons, so each child's label is set as
  // well.
  for (int i = 0; i < HexOutput->children(); ++i) HexOutput->child(i)->labelcolor(colour);
  HexOutput->redraw();
  redraw();
}

void FormMain::ProcessorExit() {
  // Focus also leaves the box when another window takes it; only a shown
  // option window checks its text.
  if (!shown() || processorNames_.empty()) return;
  const char* text = Processor->value();
  // MatchProcessor returns the list index or -1; a null text is matched as empty.
  int entry = MatchProcessor(text ? text : "", processorNames_);
  if (entry < 0) {
    fl_alert("%s", "Illegal processor.  Select a processor from the list.");
    // An unknown name falls back to entry 0, which ProcessorNames makes "Default".
    entry = 0;
  }
  // Writes back the listed spelling, so text that matched only after upper-casing shows as it is
  // listed.
  if (entry < static_cast<int>(processorNames_.size())) Processor->value(processorNames_[entry].c_str());
}

void InstallHintHandler() {
  // Hover popups are turned off, so hints appear only in the bottom panel.
  Fl_Tooltip::disable();
  // Every event in the program then passes through dispatchWithHints.
  Fl::event_dispatch(dispatchWithHints);
}

}  // namespace ostrel::window

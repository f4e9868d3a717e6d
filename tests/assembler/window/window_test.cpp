// The windows on a private X server: their sizes and pictures, an assembly
// started from the option window, Cancel, the boxes that refuse input, and
// the command-line mode with its progress window.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Light_Button.H>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "assembler/device_table.h"
#include "assembler/macros.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/window/app.h"
#include "platform/inifile.h"
#include "platform/path.h"
#include "tests/assembler/window/xserver.h"
#include "tests/support/cli.h"

extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
  return wintest::kLibraryLeakSuppressions;
}

namespace {

using ostrel::State;
using ostrel::window::WindowApp;
using testsupport::TempDir;

wintest::XServer* server = nullptr;

// Lets the window system map and draw what was shown (with time to spare
// on a loaded machine).
void settle(Fl_Window* window = nullptr) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int quietRounds = 0;
  while (quietRounds < 10 && std::chrono::steady_clock::now() < until) {
    Fl::wait(0.02);
    Fl::flush();
    XSync(fl_display, False);
    bool drawn = !window || (window->visible() && window->damage() == 0);
    quietRounds = drawn ? quietRounds + 1 : 0;
  }
}

struct Screenshot {
  int width = 0, height = 0;
  size_t colours = 0;
  double shareOfCommonest = 1.0;  // of the most frequent colour
};

// The window's size as the X server has it, and its pixels read back.
Screenshot screenshot(Fl_Window* window) {
  Screenshot shot;
  XWindowAttributes attributes;
  XGetWindowAttributes(fl_display, fl_xid(window), &attributes);
  shot.width = attributes.width;
  shot.height = attributes.height;
  window->make_current();
  std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 0, shot.width, shot.height));
  if (!pixels) return shot;
  // WINDOW_SCREENSHOTS=<directory> keeps each picture (PPM) for a person to look at.
  if (const char* keep = std::getenv("WINDOW_SCREENSHOTS")) {
    static int number = 0;
    std::string name = std::string(keep) + "/" + std::to_string(++number) + ".ppm";
    if (FILE* f = std::fopen(name.c_str(), "wb")) {
      std::fprintf(f, "P6\n%d %d\n255\n", shot.width, shot.height);
      std::fwrite(pixels.get(), 3, static_cast<size_t>(shot.width) * shot.height, f);
      std::fclose(f);
    }
  }
  std::map<uint32_t, size_t> counts;
  size_t total = static_cast<size_t>(shot.width) * shot.height;
  for (size_t i = 0; i < total; ++i) {
    const uchar* p = &pixels[i * 3];
    ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
  }
  size_t commonest = 0;
  for (const auto& entry : counts) commonest = std::max(commonest, entry.second);
  shot.colours = counts.size();
  shot.shareOfCommonest = static_cast<double>(commonest) / total;
  return shot;
}

void expectDrawnAtSize(Fl_Window* window, int width, int height, const char* what) {
  settle(window);
  Screenshot shot = screenshot(window);
  EXPECT_EQ(shot.width, width) << what;
  EXPECT_EQ(shot.height, height) << what;
  // Not one flat colour: captions, frames and controls are drawn.
  EXPECT_GE(shot.colours, 4u) << what;
  EXPECT_LT(shot.shareOfCommonest, 0.97) << what;
}

std::string text(const Fl_Widget* widget) { return widget->label() ? widget->label() : ""; }

// Every label measured at its own font against the room its widget gives
// it, and every widget inside its group; what does not fit is listed.
void checkLayout(Fl_Group* group, std::vector<std::string>& problems) {
  for (int i = 0; i < group->children(); ++i) {
    Fl_Widget* w = group->child(i);
    if (!w->visible()) continue;  // a page not shown, a scroll bar not needed
    const std::string label = text(w);
    std::string name = label.empty() ? "(unlabelled)" : label;
    if (group->as_window() == nullptr) {
      bool inside = w->x() >= group->x() && w->y() >= group->y() && w->x() + w->w() <= group->x() + group->w() &&
                    w->y() + w->h() <= group->y() + group->h();
      if (!inside) problems.push_back(name + ": outside its group \"" + text(group) + "\"");
    } else if (w->x() < 0 || w->y() < 0 || w->x() + w->w() > group->w() || w->y() + w->h() > group->h()) {
      problems.push_back(name + ": outside the window");
    }
    // Symbols ("@...") are drawn scaled to their box.
    if (!label.empty() && label[0] != '@' && w->labeltype() != FL_NO_LABEL) {
      fl_font(w->labelfont(), w->labelsize());
      int lw = 0, lh = 0;
      fl_measure(label.c_str(), lw, lh, 0);
      Fl_Align a = w->align();
      bool outside = (a & (FL_ALIGN_TOP | FL_ALIGN_BOTTOM | FL_ALIGN_LEFT | FL_ALIGN_RIGHT)) && !(a & FL_ALIGN_INSIDE);
      int room = w->w();
      if (dynamic_cast<Fl_Light_Button*>(w)) {
        room -= w->labelsize() + 2 * (Fl::box_dx(w->box()) + 2);  // the check mark or dot
      } else if (!outside) {
        room -= Fl::box_dw(w->box());
      }
      if (lw > room) problems.push_back(name + ": " + std::to_string(lw) + " pixels wide, room for " + std::to_string(room));
      if (!outside && lh > w->h()) problems.push_back(name + ": too tall for its box");
    }
    if (Fl_Group* inner = w->as_group()) checkLayout(inner, problems);
  }
}

std::vector<std::string> layoutProblems(Fl_Window* window) {
  std::vector<std::string> problems;
  checkLayout(window, problems);
  return problems;
}

// The message of the modal box on the screen, which it then closes.
std::vector<std::string> boxesSeen;
void closeMessageBox(void*) {
  Fl_Window* box = Fl::modal();
  if (!box) {
    Fl::repeat_timeout(0.05, closeMessageBox);
    return;
  }
  std::string longest;
  for (int i = 0; i < box->children(); ++i) {
    std::string label = text(box->child(i));
    if (dynamic_cast<Fl_Box*>(box->child(i)) && label.size() > longest.size()) longest = label;
  }
  boxesSeen.push_back(longest);
  box->hide();
}

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new wintest::XServer();
    if (server->running()) setenv("DISPLAY", server->display().c_str(), 1);
  }
  static void TearDownTestSuite() {
    if (fl_display) fl_close_display();
    delete server;
    server = nullptr;
  }
  void SetUp() override {
    if (!server->running()) GTEST_SKIP() << "no X server for window tests: " << server->whyNot();
    State = ostrel::AssemblerState();
    ostrel::FreeSymbolTable();
    ostrel::FreeSourceFiles();
    ostrel::FreeMacroTables();
    ostrel::SetHexFormat(0);
    boxesSeen.clear();
    app = std::make_unique<WindowApp>(dir.file("QUENBY.INI"));
  }
  void TearDown() override {
    app.reset();
    ostrel::FreeSymbolTable();
    ostrel::FreeSourceFiles();
    ostrel::FreeMacroTables();
  }

  TempDir dir;
  std::unique_ptr<WindowApp> app;
};

TEST_F(WindowTest, OptionWindowAtItsSizeWithStartValues) {
  app->OpenOptionWindow();
  ostrel::window::FormMain& form = app->Main();
  expectDrawnAtSize(&form, 600, 400, "option window");
  EXPECT_EQ(text(&form), "OSTREL v03.30 - Quenby Tools");
  // No settings file: start values, and the window centred on the 1024 x 768 screen.
  EXPECT_EQ(form.x(), (1024 - 600) / 2);
  EXPECT_EQ(form.y(), (768 - 400) / 2);
  EXPECT_STREQ(form.Processor->value(), "Default");
  EXPECT_EQ(form.TabSize->value(), 8);
  EXPECT_TRUE(form.SaveSettings->value());
  EXPECT_TRUE(form.ErrorFile->value());
  EXPECT_FALSE(form.ObjectFile->value());
  EXPECT_EQ(Fl::focus(), form.Assemble);
}

TEST_F(WindowTest, ProgressWindowAndDialogsAtTheirSizes) {
  app->Progress().show();
  expectDrawnAtSize(&app->Progress(), 205, 255, "progress window");
  EXPECT_TRUE(app->Progress().Cancel->visible());
  EXPECT_FALSE(app->Progress().OK->visible());
  app->Progress().hide();

  app->HelpDialog().show();
  expectDrawnAtSize(&app->HelpDialog(), 600, 400, "help dialog");
  EXPECT_EQ(app->HelpDialog().CurrentPage(), 6);
  EXPECT_EQ(text(app->HelpDialog().Pages[6]), "FAQ");
  app->HelpDialog().hide();

  app->About().show();
  expectDrawnAtSize(&app->About(), 373, 281, "about box");
  EXPECT_EQ(text(app->About().Version), "Version 03.30");
  EXPECT_EQ(text(app->About().ProductName), "OSTREL for Windows 9x");
  app->About().hide();
}

TEST_F(WindowTest, AssemblyFromTheOptionWindow) {
  dir.write("ok.asm", "k equ 5\n end\n");
  app->OpenOptionWindow();
  settle();
  app->Main().SourceFile->value(dir.file("ok.asm").c_str());
  app->Main().Processor->value("brinx");  // typed in lower case
  app->Main().Assemble->do_callback();

  EXPECT_STREQ(app->Main().Processor->value(), "BRINX");
  EXPECT_FALSE(app->Main().shown());
  ostrel::window::FormProgress& progress = app->Progress();
  expectDrawnAtSize(&progress, 205, 255, "progress window after the run");
  EXPECT_EQ(text(progress.CurrentOperation), "Assembly Successful.");
  EXPECT_EQ(progress.ProgressBar->selection_color(), fl_rgb_color(0, 255, 0));
  EXPECT_EQ(progress.ProgressBar->value(), 100.0f);
  EXPECT_EQ(text(progress.NumErrors), "0");
  EXPECT_EQ(text(progress.NumLines), "2");
  EXPECT_FALSE(progress.Cancel->visible());
  EXPECT_TRUE(progress.OK->visible());
  EXPECT_TRUE(progress.Help->visible());
  EXPECT_EQ(State.ExitStatus, 0);
  EXPECT_EQ(dir.read("ok.ERR"), "");
  EXPECT_TRUE(boxesSeen.empty());

  // OK ends the program and keeps the settings.
  progress.OK->do_callback();
  EXPECT_TRUE(app->ExitRequested());
  EXPECT_EQ(Fl::first_window(), nullptr);
  std::string ini = dir.file("QUENBY.INI");
  EXPECT_EQ(platform::readProfileString(ini, "OSTRELWIN", "SourceFile", ""), dir.file("ok.asm"));
  EXPECT_EQ(platform::readProfileString(ini, "OSTRELWIN", "Processor", ""), "BRINX");
  EXPECT_EQ(platform::readProfileString(ini, "OSTRELWIN", "ErrorFile", ""), "ON");
}

TEST_F(WindowTest, ErrorsFoundInRed) {
  dir.write("bad.asm", "j equ nowhere\n end\n");
  app->OpenOptionWindow();
  app->Main().SourceFile->value(dir.file("bad.asm").c_str());
  app->Main().ExtraOptions->value("/pbrinx");
  app->Main().SaveSettings->value(0);
  app->Main().Assemble->do_callback();
  EXPECT_EQ(text(app->Progress().CurrentOperation), "Errors Found.");
  EXPECT_EQ(app->Progress().ProgressBar->selection_color(), fl_rgb_color(255, 0, 0));
  EXPECT_EQ(text(app->Progress().NumErrors), "1");
  EXPECT_EQ(State.ExitStatus, 1);
  app->ExitProgram();
  EXPECT_FALSE(dir.exists("QUENBY.INI"));  // not asked to save
}

TEST_F(WindowTest, CancelStopsTheRun) {
  std::string source;
  for (int i = 0; i < 200; ++i) source += "v" + std::to_string(i) + " equ " + std::to_string(i) + "\n";
  dir.write("long.asm", source + " end\n");
  app->OpenOptionWindow();
  app->Main().SourceFile->value(dir.file("long.asm").c_str());
  app->Main().ExtraOptions->value("/pbrinx");
  // Pressed as soon as the run lets the window system in, after the first line.
  Fl::add_timeout(0.0, [](void* form) { static_cast<ostrel::window::FormProgress*>(form)->Cancel->do_callback(); },
                  &app->Progress());
  app->Main().Assemble->do_callback();
  EXPECT_EQ(text(app->Progress().CurrentOperation), "User Abort.");
  EXPECT_EQ(app->Progress().ProgressBar->selection_color(), fl_rgb_color(255, 0, 0));
  EXPECT_EQ(text(app->Progress().NumErrors), "");  // an aborted run shows no counts
  EXPECT_EQ(State.ExitStatus, 1);
}

TEST_F(WindowTest, BoxesThatRefuseInput) {
  app->OpenOptionWindow();
  settle();
  Fl::add_timeout(0.05, closeMessageBox);
  app->Main().Assemble->do_callback();  // no source file named
  EXPECT_TRUE(app->Main().shown());
  EXPECT_FALSE(app->Progress().shown());

  app->Main().Processor->value("NOSUCH");
  Fl::add_timeout(0.05, closeMessageBox);
  app->Main().ProcessorExit();
  EXPECT_STREQ(app->Main().Processor->value(), "Default");

  app->Main().Processor->value("default");
  app->Main().ProcessorExit();
  EXPECT_STREQ(app->Main().Processor->value(), "Default");
  EXPECT_EQ(boxesSeen, (std::vector<std::string>{"Must select file a name.",
                                                 "Illegal processor.  Select a processor from the list."}));
}

TEST_F(WindowTest, SavedSettingsFillTheWindow) {
  dir.write("QUENBY.INI", "[OSTRELWIN]\nSourceFile=x.asm\nRadix=1\nErrorFile=on\nObjectFile=ON\nTabSize=abc\n"
                          "Processor=CADEX\nTop=30\nLeft=50\n");
  app->OpenOptionWindow();
  settle();
  ostrel::window::FormMain& form = app->Main();
  EXPECT_STREQ(form.SourceFile->value(), "x.asm");
  EXPECT_EQ(form.DefaultRadix->ItemIndex(), 1);
  EXPECT_FALSE(form.ErrorFile->value());
  EXPECT_EQ(form.TabSize->value(), 8);
  EXPECT_STREQ(form.Processor->value(), "CADEX");
  EXPECT_EQ(form.x(), 50);
  EXPECT_EQ(form.y(), 30);
  // Object File greys the hex group; nothing is disabled.
  EXPECT_EQ(form.HexOutput->labelcolor(), fl_rgb_color(128, 128, 128));
  EXPECT_TRUE(form.HexOutput->active());
}

// A saved place that would put the 600 x 400 window partly or wholly off the
// 1024 x 768 screen is moved just far enough to show all of it (at the top
// left, the toolkit leaves a little more room for a frame).
TEST_F(WindowTest, SavedPlaceStaysOnTheScreen) {
  struct Case {
    int top, left;
    int x, y;  // -1: anywhere that shows the whole window
  } cases[] = {
      {2000, 3000, 1024 - 600, 768 - 400},
      {700, 900, 1024 - 600, 768 - 400},
      {100, 1000, 1024 - 600, 100},
      {30, 50, 50, 30},
      {-300, -50, -1, -1},
  };
  for (const Case& c : cases) {
    dir.write("QUENBY.INI",
              "[OSTRELWIN]\nTop=" + std::to_string(c.top) + "\nLeft=" + std::to_string(c.left) + "\n");
    // A fresh program each time, as each start of it is.
    app.reset();
    app = std::make_unique<WindowApp>(dir.file("QUENBY.INI"));
    app->OpenOptionWindow();
    ostrel::window::FormMain& form = app->Main();
    settle(&form);
    // Where the X server has it.
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(fl_display, fl_xid(&form), RootWindow(fl_display, fl_screen), 0, 0, &x, &y, &child);
    std::string shown = std::to_string(c.top) + " " + std::to_string(c.left);
    EXPECT_TRUE(x >= 0 && y >= 0 && x + 600 <= 1024 && y + 400 <= 768) << shown << ": " << x << "," << y;
    if (c.x >= 0) {
      EXPECT_EQ(x, c.x) << shown;
      EXPECT_EQ(y, c.y) << shown;
    }
  }
}

// Each label fits its box at the default font, in every window, with the
// texts the windows really carry.
TEST_F(WindowTest, EveryLabelFitsItsBox) {
  app->OpenOptionWindow();
  expectDrawnAtSize(&app->Main(), 600, 400, "option window");
  EXPECT_EQ(layoutProblems(&app->Main()), std::vector<std::string>{});
  EXPECT_EQ(text(app->Main().MacroExpansion), "Macro Expansion:");
  EXPECT_EQ(text(app->Main().CaseSensitive), "Case Sensitive");
  EXPECT_EQ(text(app->Main().HexOutput), "Hex Output");

  ostrel::window::FormHelpDlg& help = app->HelpDialog();
  help.show();
  expectDrawnAtSize(&help, 600, 400, "help dialog");
  EXPECT_EQ(layoutProblems(&help), std::vector<std::string>{});
  // One tab per page, in page order, all within the dialog's width.
  ASSERT_EQ(help.TabSet->TabCount(), 7);
  EXPECT_EQ(text(help.TabSet->Tab(3)), "Extra Options");
  EXPECT_EQ(text(help.TabSet->Tab(4)), "Assemble");
  EXPECT_LE(help.TabSet->Tab(6)->x() + help.TabSet->Tab(6)->w(), 600);
  EXPECT_EQ(help.TabSet->TabIndex(), 6);
  help.hide();

  app->Progress().show();
  expectDrawnAtSize(&app->Progress(), 205, 255, "progress window");
  EXPECT_EQ(layoutProblems(&app->Progress()), std::vector<std::string>{});
  app->Progress().hide();
  app->About().show();
  expectDrawnAtSize(&app->About(), 373, 281, "about box");
  EXPECT_EQ(layoutProblems(&app->About()), std::vector<std::string>{});
  app->About().hide();
}

// The processor list drops down under its box, nine lines tall, and stays
// on the 1024 x 768 screen: above the box when the window sits low.
TEST_F(WindowTest, ProcessorListFitsTheScreen) {
  for (int top : {-1, 360}) {
    dir.write("QUENBY.INI", "[OSTRELWIN]\nProcessor=DRN104\nTop=" + std::to_string(top) + "\nLeft=" +
                                std::to_string(top == -1 ? -1 : 400) + "\n");
    app->OpenOptionWindow();
    settle(&app->Main());
    ostrel::window::ComboBox& box = *app->Main().Processor;
    box.OpenList();
    ostrel::window::ComboList* list = box.List();
    ASSERT_TRUE(list && list->shown());
    settle(list);
    expectDrawnAtSize(list, list->w(), list->h(), "processor list");
    int boxLeft = app->Main().x() + box.x(), boxTop = app->Main().y() + box.y();
    EXPECT_EQ(list->x(), boxLeft) << top;
    if (top == -1)
      EXPECT_EQ(list->y(), boxTop + box.h());
    else
      EXPECT_EQ(list->y() + list->h(), boxTop);
    EXPECT_GE(list->y(), 0);
    EXPECT_LE(list->y() + list->h(), 768);
    EXPECT_LE(list->x() + list->w(), 1024);
    int row = list->Browser->textsize();
    EXPECT_GE(list->h(), 9 * row);
    EXPECT_LT(list->h(), 10 * (row + 4));
    // The list holds Default and every shown device; the box's entry is selected.
    EXPECT_GT(list->Browser->size(), 100);
    EXPECT_STREQ(list->Browser->text(list->Browser->value()), "DRN104");
    // Picking an entry puts it into the box and closes the list.
    box.Pick(1);
    EXPECT_STREQ(box.value(), "Default");
    EXPECT_FALSE(box.ListOpen());
    app->Main().hide();
  }
}

struct ChooserSeen {
  std::string directory;
  std::vector<std::string> filters;  // the entries of the filter box
  std::vector<std::string> files;    // as the dialog lists them
};

void lookInto(Fl_Group* group, ChooserSeen& seen) {
  for (int i = 0; i < group->children(); ++i) {
    Fl_Widget* w = group->child(i);
    if (auto* browser = dynamic_cast<Fl_File_Browser*>(w)) {
      for (int line = 1; line <= browser->size(); ++line) seen.files.push_back(browser->text(line));
    } else if (auto* choice = dynamic_cast<Fl_Choice*>(w)) {
      for (int item = 0; item < choice->size() - 1; ++item) {
        if (choice->text(item)) seen.filters.push_back(choice->text(item));
      }
    } else if (Fl_Group* inner = w->as_group()) {
      lookInto(inner, seen);
    }
  }
}
ChooserSeen chooserSeen;

TEST_F(WindowTest, FileDialogOpensInTheSourceDirectory) {
  dir.write("a.asm", "");
  dir.write("b.txt", "");
  app->OpenOptionWindow();
  app->Main().SourceFile->value(dir.file("old.asm").c_str());
  chooserSeen = ChooserSeen();
  Fl::add_timeout(0.2, [](void* form) {
    Fl_File_Chooser* chooser = static_cast<ostrel::window::FormMain*>(form)->Chooser.get();
    Fl_Window* window = Fl::first_window();
    if (!chooser || !window) return;
    settle(window);
    screenshot(window);
    chooserSeen.directory = chooser->directory() ? chooser->directory() : "";
    lookInto(window, chooserSeen);
    window->do_callback();  // closed without picking a file
  }, &app->Main());
  app->Main().BrowseClick();
  EXPECT_EQ(chooserSeen.directory, dir.path());
  ASSERT_GE(chooserSeen.filters.size(), 2u);
  EXPECT_EQ(chooserSeen.filters[0], "Assembly Source (*.asm)");
  EXPECT_EQ(chooserSeen.filters[1], "All Files (*)");
  EXPECT_EQ(chooserSeen.files, (std::vector<std::string>{"../", "a.asm"}));
  EXPECT_STREQ(app->Main().SourceFile->value(), dir.file("old.asm").c_str());  // nothing picked

  EXPECT_EQ(ostrel::window::BrowseDirectory(""), platform::currentDirectory());
  EXPECT_EQ(ostrel::window::BrowseDirectory(dir.file("none/x.asm")), platform::currentDirectory());
}

// The page a modal help dialog was showing, which the timeout then closes.
int helpPageSeen = -1;
void closeHelpDialog(void* dialog) {
  auto* help = static_cast<ostrel::window::FormHelpDlg*>(dialog);
  helpPageSeen = help->shown() && help->modal() ? help->CurrentPage() : -2;
  help->hide();
}

TEST_F(WindowTest, HelpOpensOnTheFaqAfterARunAndAsLeftFromTheOptionWindow) {
  ostrel::window::FormHelpDlg& help = app->HelpDialog();
  help.Notebook->value(help.Pages[2]);
  Fl::add_timeout(0.05, closeHelpDialog, &help);
  app->Progress().Help->do_callback();
  EXPECT_EQ(helpPageSeen, 6);

  help.Notebook->value(help.Pages[3]);
  app->OpenOptionWindow();
  Fl::add_timeout(0.05, closeHelpDialog, &help);
  app->Main().Help->do_callback();
  EXPECT_EQ(helpPageSeen, 3);
  EXPECT_EQ(text(help.Pages[3]), "Extra Options");

  // Clicking a tab turns to the page of the same index.
  help.TabSet->Tab(1)->setonly();
  help.TabSet->Tab(1)->do_callback();
  EXPECT_EQ(help.CurrentPage(), 1);
  EXPECT_EQ(text(help.Pages[1]), "Selecting a File");
}

// Command-line mode under a display: only the progress window, and with
// "/q" the program ends by itself half a second after the outcome.
TEST_F(WindowTest, CommandLineModeWithProgressWindow) {
  dir.write("ok.asm", "k equ 5\n end\n");
  dir.write("bad.asm", "j equ nowhere\n end\n");
  dir.write("lsan.supp", wintest::kLibraryLeakSuppressions);
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  options.environment = {{"DISPLAY", server->display()}, {"LSAN_OPTIONS", "suppressions=" + dir.file("lsan.supp")}};
  auto start = std::chrono::steady_clock::now();
  auto ok = testsupport::runTool("ostrelwin", {"ok.asm", "/pbrinx", "/q"}, options);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "");
  EXPECT_GE(took, std::chrono::milliseconds(500));
  EXPECT_EQ(dir.read("ok.ERR"), "");
  auto bad = testsupport::runTool("ostrelwin", {"bad.asm", "/pbrinx", "/q"}, options);
  EXPECT_EQ(bad.status, 1) << bad.err;
  EXPECT_NE(dir.read("bad.ERR").find("Error[113]"), std::string::npos);
}

}  // namespace

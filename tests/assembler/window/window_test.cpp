// The windows on a private X server: their sizes and pictures, an assembly
// started from the option window, Cancel, the boxes that refuse input, and
// the command-line mode with its progress window.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <chrono>
#include <map>
#include <memory>

#include "assembler/device_table.h"
#include "assembler/macros.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/window/app.h"
#include "platform/inifile.h"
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

// One run under a progress display: the outcome it shows, the status it
// leaves, and the error texts of failed runs.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "assembler/device_table.h"
#include "assembler/macros.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/window/run.h"
#include "assembler/window/run_error_text.h"

namespace {

using ostrel::State;
using ostrel::window::Rgb;

// Records what a run shows, in order.
class RecordingView : public ostrel::window::ProgressView {
 public:
  // shown keeps every view call except error boxes, in call order. boxes is kept apart so tests
  // can check that none appeared.
  std::vector<std::string> shown;
  std::vector<std::string> boxes;
  void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
  void SetOperation(const std::string& text) override { shown.push_back("operation " + text); }
  void SetCurrentFile(const std::string& name) override { shown.push_back("file " + name); }
  void SetProgress(int percent) override { shown.push_back("progress " + std::to_string(percent)); }
  void ShowCounts(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override { shown.push_back("counts"); }
  void ProcessMessages() override {}
  void BeginRun() override { shown.push_back("begin"); }
  // Any colour but the two known ones is recorded as "?", so an unexpected colour fails the
  // comparison.
  void SetGaugeColor(Rgb c) override {
    shown.push_back(c == ostrel::window::kSuccessColour ? "green" : c == ostrel::window::kFailureColour ? "red" : "?");
  }
  void ShowFinishButtons() override { shown.push_back("finish buttons"); }
};

class RunAssemblyTest : public ::testing::Test {
 protected:
  // State is global, so each test starts from a default AssemblerState. TearDown clears the user
  // interface so no later test reaches this fixture's view.
  void SetUp() override { State = ostrel::AssemblerState(); }
  void TearDown() override { ostrel::SetUserInterface(nullptr); }
  RecordingView view;
};

TEST_F(RunAssemblyTest, OutcomesAndTheirColours) {
  struct Case {
    const char* what;
    int32_t result;
    bool userAbort;
    bool quiet;
    std::vector<std::string> shown;
    int status;
  };
  // The order is begin, full gauge, buttons, colour, then outcome text. Result 0 gives status 0
  // and green. A positive count (3) gives "Errors Found.". ~2 is negative and gives "Assembler
  // Error.". ~0 with UserAbort gives "User Abort.". A quiet run shows no finish buttons.
  const Case cases[] = {
      {"success", 0, false, false, {"begin", "progress 100", "finish buttons", "green", "operation Assembly Successful."}, 0},
      {"errors", 3, false, false, {"begin", "progress 100", "finish buttons", "red", "operation Errors Found."}, 1},
      {"fatal abort", ~2, false, false, {"begin", "progress 100", "finish buttons", "red", "operation Assembler Error."}, 1},
      {"cancel", ~0, true, false, {"begin", "progress 100", "finish buttons", "red", "operation User Abort."}, 1},
      {"quiet run has no buttons", 0, false, true, {"begin", "progress 100", "green", "operation Assembly Successful."}, 0},
  };
  for (const Case& c : cases) {
    State = ostrel::AssemblerState();
    State.UserAbort = true;  // left from nothing: each run starts without it
    view.shown.clear();
    // The lambda stands in for the engine. It sets the flags RunAssembly reads after it returns,
    // and its result comes back unchanged.
    int32_t result = ostrel::window::RunAssembly(view, [&c] {
      State.UserAbort = c.userAbort;
      State.QuietMode = c.quiet;
      return c.result;
    });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(view.shown, c.shown) << c.what;
    EXPECT_EQ(State.ExitStatus, c.status) << c.what;
    EXPECT_TRUE(view.boxes.empty()) << c.what;
  }
}

TEST_F(RunAssemblyTest, TheViewServesTheEngineDuringTheRun) {
  ostrel::window::RunAssembly(view, [] {
    ostrel::Ui().SetOperation("Assembling...");
    ostrel::Ui().ShowErrorBox("from the engine");
    return 0;
  });
  // Entry 0 is "begin", so the engine's operation text is second. During the run, Ui() reaches
  // this view.
  EXPECT_EQ(view.shown[1], "operation Assembling...");
  EXPECT_EQ(view.boxes, std::vector<std::string>{"from the engine"});
}

// An exception leaves the engine no chance to set the status; the run must
// still end as a failure, not with "Assembler Error." under status 0.
TEST_F(RunAssemblyTest, ExceptionsEndTheRunAsAFailure) {
  struct Case {
    const char* what;
    std::function<int32_t()> run;
    std::string box;
  };
  // InOutError 103 takes its text from RunErrorText. Standard exceptions show what(), and anything
  // else shows "Unknown Error".
  const Case cases[] = {
      {"input/output", []() -> int32_t { throw ostrel::window::InOutError(103); }, "I/O Error: File not open."},
      {"out of memory", []() -> int32_t { throw std::bad_alloc(); }, std::bad_alloc().what()},
      {"range", []() -> int32_t { throw std::out_of_range("index 7 past the end"); }, "index 7 past the end"},
      {"overflow", []() -> int32_t { throw std::overflow_error("too big"); }, "too big"},
      {"anything else", []() -> int32_t { throw 42; }, "Unknown Error"},
  };
  for (const Case& c : cases) {
    State = ostrel::AssemblerState();
    view.shown.clear();
    view.boxes.clear();
    // A caught exception returns -1 and ends with red and "Assembler Error.", the same last two
    // entries as a fatal abort, with ExitStatus set to 1.
    EXPECT_EQ(ostrel::window::RunAssembly(view, c.run), -1) << c.what;
    EXPECT_EQ(view.boxes, std::vector<std::string>{c.box}) << c.what;
    EXPECT_EQ(view.shown.back(), "operation Assembler Error.") << c.what;
    EXPECT_EQ(view.shown[view.shown.size() - 2], "red") << c.what;
    EXPECT_EQ(State.ExitStatus, 1) << c.what;
  }
}

TEST(RunErrorText, KnownAndUnknownCodes) {
  using ostrel::window::RunErrorText;
  // Code 0 gives empty text. Each band's prefix is checked at its end codes.
  EXPECT_EQ(RunErrorText(0), "");
  EXPECT_EQ(RunErrorText(1), "DOS Error: Invalid function number.");
  EXPECT_EQ(RunErrorText(18), "DOS Error: No more files.");
  EXPECT_EQ(RunErrorText(100), "I/O Error: Disk read error.");
  EXPECT_EQ(RunErrorText(103), "I/O Error: File not open.");
  EXPECT_EQ(RunErrorText(106), "I/O Error: Invalid numeric format.");
  EXPECT_EQ(RunErrorText(150), "Critical Error: Disk is write-protected.");
  EXPECT_EQ(RunErrorText(162), "Critical Error: Hardware failure.");
  EXPECT_EQ(RunErrorText(200), "*** FATAL ERROR: Division by zero.");
  EXPECT_EQ(RunErrorText(216), "*** FATAL ERROR: General Protection fault.");
  // These codes sit just outside each band's ends, or far above them, and all fall back to the
  // generic text.
  for (uint16_t code : {19, 99, 107, 149, 163, 199, 217, 65535}) {
    EXPECT_EQ(RunErrorText(code), "Unrecognized error: " + std::to_string(code) + ".") << code;
  }
}

}  // namespace

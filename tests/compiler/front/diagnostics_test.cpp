#include <gtest/gtest.h>

#include <cstdio>

#include "compiler/front/cerror.h"
#include "compiler/front/position.h"
#include "tests/support/cli.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class Diagnostics : public ::testing::Test {
 protected:
  void SetUp() override {
    error_reset();
    yyfilename = "/src/prog.c";
    yylineno = 12;
  }
  void TearDown() override { error_reset(); }
  std::string errorFile() const { return dir.file("prog.err"); }
  // As the driver does: a fresh file for each compilation.
  void open() {
    std::remove(errorFile().c_str());
    ASSERT_FALSE(error_init(errorFile()));
  }

  testsupport::TempDir dir;
};

// The console shows file:line:Kind [number] text, and the error file shows Kind[number] file line
// : text; format characters inside an argument are printed literally.
TEST_F(Diagnostics, ConsoleAndErrorFileFormats) {
  open();
  CaptureStdout();
  post_error(1105, "x");
  post_error(2054);
  post_error(1105, "100%s");  // an argument's percent sign stays as it is
  EXPECT_EQ(GetCapturedStdout(),
            "/src/prog.c:12:Error [1105] symbol 'x' has not been defined\n"
            "/src/prog.c:12:Warning [2054] suspicious pointer conversion\n"
            "/src/prog.c:12:Error [1105] symbol '100%s' has not been defined\n");
  error_uninit();
  EXPECT_EQ(testsupport::readFile(errorFile()),
            "Error[1105] /src/prog.c 12 : symbol 'x' has not been defined\n"
            "Warning[2054] /src/prog.c 12 : suspicious pointer conversion\n"
            "Error[1105] /src/prog.c 12 : symbol '100%s' has not been defined\n");
}

// error_level decides what is shown: at 1 a warning is counted but hidden, at 2 a 3000 is counted
// but hidden, and at 3 both show. 4000 prints as a Message yet counts in no total. The error file
// holds text only when something was shown, and it survives error_uninit only where a shown
// diagnostic was also counted.
TEST_F(Diagnostics, LevelsDecideWhatIsShownCountedAndKept) {
  struct Case {
    int level;
    unsigned number;
    bool shown;
    unsigned errors, warnings, messages;
    bool fileKept;
  } cases[] = {
      {1, 2054, false, 0, 1, 0, false},  // counted though not shown
      {2, 2054, true, 0, 1, 0, true},
      {2, 3000, false, 0, 0, 1, false},
      {3, 3000, true, 0, 0, 1, true},
      {3, 4000, true, 0, 0, 0, false},  // "Message", counted nowhere
      {1, 1101, true, 1, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.number));
    error_reset();
    error_level = c.level;
    open();
    CaptureStdout();
    post_error(c.number);
    std::string out = GetCapturedStdout();
    EXPECT_EQ(!out.empty(), c.shown) << out;
    EXPECT_EQ(get_error_count(), c.errors);
    EXPECT_EQ(get_warning_count(), c.warnings);
    EXPECT_EQ(get_message_count(), c.messages);
    EXPECT_EQ(testsupport::readFile(errorFile()).empty(), !c.shown);
    error_uninit();
    EXPECT_EQ(dir.exists("prog.err"), c.fileKept);
  }
  // With no error file open, posting still prints to the console.
  error_reset();
  error_level = 3;
  CaptureStdout();
  post_error(4000);
  EXPECT_EQ(GetCapturedStdout(), "/src/prog.c:12:Message [4000] unknown diagnostic\n");
}

// A suppressed number prints nothing, counts nowhere, and no error file remains.
TEST_F(Diagnostics, SuppressedNumbersLeaveNoTrace) {
  suppress_message(2054);
  open();
  CaptureStdout();
  post_error(2054);
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_EQ(get_warning_count(), 0u);
  error_uninit();
  EXPECT_FALSE(dir.exists("prog.err"));
}

// Fatal 101 throws at once yet counts as an error. The 25th error throws too, and once the count
// is at 25 even a hidden warning throws.
TEST_F(Diagnostics, FatalAndTheTwentyFifthErrorAbort) {
  CaptureStdout();
  EXPECT_THROW(post_error(101), compilation_abort);
  EXPECT_EQ(get_error_count(), 1u);
  for (int i = 2; i < 25; ++i) EXPECT_NO_THROW(post_error(1101));
  EXPECT_THROW(post_error(1101), compilation_abort);
  EXPECT_EQ(get_error_count(), 25u);
  error_level = 1;
  EXPECT_THROW(post_error(2054), compilation_abort);  // not shown, still at the limit
  GetCapturedStdout();
}

// yyerror posts a plain syntax error as 1100 and any other text without a number, shown as Error:
// on the console and Error[yy] in the file. yywarning formats its arguments, and yymessage is
// neither shown nor counted here.
TEST_F(Diagnostics, ParserReports) {
  open();
  CaptureStdout();
  yyerror("syntax error");
  yyerror("yacc stack overflow");
  yywarning("symbol '%s' unknown in varlocate", "v");
  yymessage("not at level 2");
  EXPECT_EQ(GetCapturedStdout(),
            "/src/prog.c:12:Error [1100] syntax error\n"
            "/src/prog.c:12:Error: yacc stack overflow\n"
            "/src/prog.c:12:Warning: symbol 'v' unknown in varlocate\n");
  EXPECT_EQ(get_error_count(), 2u);
  EXPECT_EQ(get_warning_count(), 1u);
  EXPECT_EQ(get_message_count(), 0u);
  error_uninit();
  EXPECT_EQ(testsupport::readFile(errorFile()),
            "Error[1100] /src/prog.c 12 : syntax error\n"
            "Error[yy] /src/prog.c 12 : yacc stack overflow\n"
            "Warning[yy] /src/prog.c 12 : symbol 'v' unknown in varlocate\n");
}

// The list prints number: text for each entry from 1000 to 3002 and leaves out the internal 100.
// Help for one number prints its entry and help text, or nothing for an unknown number and an
// empty line for empty help. Help for 0 prints every listed entry, each with its help and a blank
// line.
TEST_F(Diagnostics, Listings) {
  CaptureStdout();
  show_message_list();
  std::string list = GetCapturedStdout();
  EXPECT_EQ(list.rfind("1000: %s\n1020: unexpected input following '%s'\n", 0), 0u);
  EXPECT_EQ(list.find("\n100:"), std::string::npos);
  EXPECT_NE(list.find("\n1134: arithmetic operands required for division operator\n"),
            std::string::npos);
  const std::string last = "3002: comparison of a signed integer to an unsigned integer detected\n";
  EXPECT_EQ(list.substr(list.size() - last.size()), last);

  CaptureStdout();
  show_message_help(100);
  show_message_help(9999);
  show_message_help(1020);  // empty help: an empty line
  show_message_help(1134);  // a lookup finds the multiplication entry
  std::string help = GetCapturedStdout();
  EXPECT_EQ(help.substr(0, help.find("1134")),
            "100: -internal- %s\n    An internal compiler error has occurred. Contact "
            "Veltrane\nTechnical Support.\n"
            "1020: unexpected input following '%s'\n\n");
  EXPECT_NE(help.find("1134: arithmetic operands required for multiplication operator\n"),
            std::string::npos);

  CaptureStdout();
  show_message_help(0);
  std::string all = GetCapturedStdout();
  EXPECT_EQ(all.rfind("1000: %s\n\n\n1020: unexpected input following '%s'\n\n\n", 0), 0u);
  EXPECT_NE(all.find("1013: error in pragma directive\n\n\n"), std::string::npos);  // no help
  EXPECT_EQ(all.find("\n100:"), std::string::npos);
}

}  // namespace

/*
 * Tests how reports are numbered, worded, counted and filtered. Each Report call goes to the
 * listener installed by the fixture, which collects numbers and texts, and adds to the error,
 * warning or message count in State. Pass one, a false IF block, the warning level and per-number
 * switches each hold reports back. A further test checks the error file, whose lines take their
 * file name and line number from State.RefFile and State.RefLine.
 */
#include "assembler/messages.h"

#include "assembler/source_files.h"
#include "tests/assembler/fixture.h"
#include "platform/path.h"
#include "tests/support/cli.h"

namespace {

using asmtest::AssemblerTest;
using namespace ostrel;

class Messages : public AssemblerTest {};

// An argument is added in parentheses, with its surrounding quotes dropped. An unknown number such
// as 180 is shown as 165.
TEST_F(Messages, TextsWithAndWithoutArgument) {
  ReportError(113, "COUNT");
  ReportWarning(211);
  ReportMessage(301, "\"hello there\"");
  ReportError(180);
  ReportWarning(208, "x");
  EXPECT_EQ(numbers, (std::vector<int>{113, 211, 301, 165, 208}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Symbol not previously defined (COUNT)",
                                             "Extraneous arguments on the line.", "MESSAGE: (hello there)",
                                             "UNKNOWN ERROR", "Label truncated at 32 characters. (x)"}));
  // 180 counts as an error because it is reported as 165.
  EXPECT_EQ(State.ErrorCount, 2);
  EXPECT_EQ(State.WarningCount, 2);
  EXPECT_EQ(State.MessageCount, 1);
  EXPECT_EQ(MessageText(139), "Maximum of 100 lines inside WHILE-ENDW");
  EXPECT_EQ(MessageText(210), "Extra \",\"");
  EXPECT_EQ(MessageText(316), "W Register modified. ");
}

TEST_F(Messages, NothingIsShownInPassOneOrInSkippedCode) {
  State.FirstPass = true;
  ReportError(113);
  ReportWarning(202);
  EXPECT_TRUE(numbers.empty());
  EXPECT_EQ(State.ErrorCount, 0);
  State.FirstPass = false;
  // Depth 1 with a false first level stands for skipped IF code, where both 113 and the warning
  // are dropped.
  State.IfDepth = 1;
  State.IfActive[0] = false;
  ReportError(113);
  ReportWarning(202);
  ReportError(142);  // reported even where assembly is off
  EXPECT_EQ(numbers, (std::vector<int>{142}));
  // Once END is seen, 113 shows again even though the IF level is still false.
  State.EndSeen = true;
  ReportError(113);
  EXPECT_EQ(numbers, (std::vector<int>{142, 113}));
}

TEST_F(Messages, LevelsAndSwitches) {
  // At level 2 the warning and 302 are held back but counted as suppressed.
  State.WarningLevel = 2;
  ReportWarning(202);
  ReportMessage(302);
  ReportMessage(308);  // shown at every level
  EXPECT_EQ(numbers, (std::vector<int>{308}));
  EXPECT_EQ(State.WarningsSuppressed, 1);
  EXPECT_EQ(State.MessagesSuppressed, 1);

  State.WarningLevel = 0;
  clearReports();
  DisableMessage(302);
  ReportMessage(302);
  EXPECT_TRUE(numbers.empty());
  EXPECT_EQ(State.MessagesSuppressed, 2);
  // Each of these numbers is refused with report 221.
  for (uint16_t n : {229, 319, 0, 400}) DisableMessage(n);
  // 113 and 165 are refused with 222 instead. Enabling 165 afterwards is refused with 221, so
  // seven reports follow.
  for (uint16_t n : {113, 165}) DisableMessage(n);
  EnableMessage(165);
  EXPECT_EQ(numbers, (std::vector<int>{221, 221, 221, 221, 222, 222, 221}));
  EXPECT_EQ(texts[0], "Invalid message number (229)");
  EXPECT_EQ(texts[6], "Invalid message number (165)");
  // This clears the disabled list, so 302 shows again.
  EnableAllMessages();
  clearReports();
  ReportMessage(302);
  EXPECT_EQ(numbers, (std::vector<int>{302}));
}

TEST_F(Messages, ErrorFileLines) {
  testsupport::TempDir dir;
  std::string source = dir.file("DEMO.ASM");
  // Index 0 names the main source; RefFile picks the name printed on each error-file line.
  RegisterSourceFile(State.SourceStack[0], 0, source);
  OpenErrorFile(dir.file("DEMO.ERR"));
  State.RefFile = 0;
  State.RefLine = 12;
  ReportError(113, "COUNT");
  State.RefLine = 40;
  ReportWarning(207);
  ReportMessage(302);
  // The name column is left empty, so two blanks follow the tag.
  State.RefFile = 9;  // no such file: the name is empty
  ReportError(131);
  // A NUL in the argument (an illegal character) does not cut the line.
  ReportError(108, std::string(1, '\0'));
  CloseErrorFile();
  EXPECT_EQ(dir.read("DEMO.ERR"),
            "Error[113]   " + source + " 12 : Symbol not previously defined (COUNT)\n"
            "Warning[207] " + source + " 40 : Found label after column 1.\n"
            "Message[302] " + source + " 40 : Register in operand not in bank 0.  Ensure that bank bits are correct.\n"
            "Error[131]    40 : Processor type is undefined\n" +
            std::string("Error[108]    40 : Illegal character (\0)\n", 41));
}

TEST_F(Messages, ConsoleNamesWriteNoErrorFile) {
  testsupport::TempDir dir;
  for (const char* name : {"con", "CON:"}) {
    // Console names take the place of an error file. No file is made, and State.FatalAbort stays
    // false.
    OpenErrorFile(name);
    ReportError(113);
    CloseErrorFile();
    EXPECT_FALSE(platform::fileExists(name));
  }
  EXPECT_FALSE(State.FatalAbort);
}

}  // namespace

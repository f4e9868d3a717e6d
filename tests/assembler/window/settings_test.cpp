// The option window's values without a window: the command line they make,
// the settings file they are kept in, and the processor box's check.
#include <gtest/gtest.h>

#include <filesystem>

#include "assembler/window/settings.h"
#include "platform/inifile.h"
#include "tests/support/cli.h"

namespace {

using ostrel::window::BuildCommandLine;
using ostrel::window::FormOptions;
using testsupport::TempDir;

// Builds the start values with only the source file set, so each case below differs from them only
// in the fields it changes.
FormOptions withSource(const std::string& source) {
  FormOptions o;
  o.SourceFile = source;
  return o;
}

// Each case pairs a set of option values with the exact command line expected, trailing space
// included; the failure message names the case.
TEST(BuildCommandLine, CombinationsOfControls) {
  struct Case {
    const char* what;
    FormOptions options;
    std::string line;
  };
  // Sets every radio group and text field to a value that adds a switch, while the check boxes
  // keep their start values.
  FormOptions everything = withSource("TEST.ASM");
  everything.Radix = 1;
  everything.WarningLevel = 3;
  everything.HexOutput = 3;
  everything.MacroExpansion = 2;
  everything.Processor = "BRINX";
  everything.TabSize = 4;
  everything.ExtraOptions = "/dDEBUG";

  // Turns every check box away from its start value and picks the other item in each group, so
  // each switch shows its opposite sign.
  FormOptions flipped = withSource("a.asm");
  flipped.CaseSensitive = false;
  flipped.ErrorFile = false;
  flipped.ListFile = false;
  flipped.XrefFile = true;
  flipped.ObjectFile = true;
  flipped.Radix = 2;
  flipped.WarningLevel = 1;
  flipped.HexOutput = 1;
  flipped.MacroExpansion = 1;
  flipped.TabSize = 20;

  FormOptions others = withSource("b.asm");
  others.Radix = 3;
  others.WarningLevel = 2;
  others.HexOutput = 2;
  others.ExtraOptions = "/q /dX=1";

  // Read from the expected lines: source first, then /c /e /l /x /o. Radix 1, 2 and 3 give /rHex,
  // /rDec and /rOct. WarningLevel 3, 1 and 2 give /w2, /w0 and /w1. HexOutput 3, 1 and 2 give
  // INHX32, INHX8M and INHX8S. MacroExpansion 2 gives /m- and 1 gives /m+. A value of 0, and the
  // processor Default, add nothing. /t always appears, and the extra options follow a single
  // space, which stays even when they are empty.
  const Case cases[] = {
      {"start values", withSource("TEST.ASM"), "TEST.ASM /c+ /e+ /l+ /x- /o- /t8 "},
      {"every group set", everything, "TEST.ASM /c+ /e+ /l+ /x- /o- /rHex /w2 /aINHX32 /m- /pBRINX /t4 /dDEBUG"},
      {"every box flipped", flipped, "a.asm /c- /e- /l- /x+ /o+ /rDec /w0 /aINHX8M /m+ /t20 "},
      {"remaining items", others, "b.asm /c+ /e+ /l+ /x- /o- /rOct /w1 /aINHX8S /t8 /q /dX=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildCommandLine(c.options), c.line) << c.what;
}

// The 250-character source plus " /c+ " is exactly 255 characters, so the line stops there and the
// later switches are dropped.
TEST(BuildCommandLine, LineIsCutAt255Characters) {
  FormOptions o = withSource(std::string(250, 's'));
  EXPECT_EQ(BuildCommandLine(o), std::string(250, 's') + " /c+ ");
  o.SourceFile = "x.asm";
  // The switches take 30 characters ("x.asm /c+ /e+ /l+ /x- /o- /t8 "), so 225 of the 300 'e'
  // characters fit before the cut at 255.
  o.ExtraOptions = std::string(300, 'e');
  std::string line = BuildCommandLine(o);
  ASSERT_EQ(line.size(), 255u);
  EXPECT_EQ(line.substr(0, 33), "x.asm /c+ /e+ /l+ /x- /o- /t8 eee");
}

// A typed text must equal a whole list entry, ignoring case; the result is that entry's index.
// Prefixes, empty text and trailing spaces give -1.
TEST(ProcessorBox, TypedTextsAgainstTheList) {
  const std::vector<std::string> names{"Default", "BRINX", "CADEX", "DURNX"};
  struct Case {
    const char* text;
    int entry;
  };
  const Case cases[] = {{"Default", 0}, {"default", 0}, {"DEFAULT", 0}, {"brinx", 1}, {"Durnx", 3},
                        {"CADEX", 2},   {"CADE", -1},   {"", -1},       {"BRINX ", -1}};
  for (const Case& c : cases) EXPECT_EQ(ostrel::window::MatchProcessor(c.text, names), c.entry) << c.text;
}

// The real list puts Default first and never repeats it among the devices after it.
TEST(ProcessorBox, ListIsDefaultThenTheShownDevices) {
  std::vector<std::string> names = ostrel::window::ProcessorNames();
  ASSERT_GT(names.size(), 1u);
  EXPECT_EQ(names[0], "Default");
  for (size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], "Default");
}

// The settings file sits in the program's own directory; a bare program name gives a bare file
// name.
TEST(SettingsPath, BesideTheProgram) {
  EXPECT_EQ(ostrel::window::SettingsPath("/opt/tools/bin/ostrelwin"), "/opt/tools/bin/QUENBY.INI");
  EXPECT_EQ(ostrel::window::SettingsPath("ostrelwin"), "QUENBY.INI");
}

// Each test gets a fresh temporary directory; the settings path is only a name there until a test
// writes it.
class SettingsFile : public ::testing::Test {
 protected:
  TempDir dir;
  std::string path = dir.file("QUENBY.INI");
};

// Loading from an absent file yields the start values and does not create the file.
TEST_F(SettingsFile, MissingFileGivesStartValues) {
  FormOptions o = ostrel::window::LoadSettings(path);
  FormOptions start;
  EXPECT_EQ(o.SourceFile, "");
  EXPECT_EQ(o.Radix, 0);
  EXPECT_EQ(o.WarningLevel, 0);
  EXPECT_EQ(o.HexOutput, 0);
  EXPECT_TRUE(o.ErrorFile);
  EXPECT_TRUE(o.ListFile);
  EXPECT_FALSE(o.XrefFile);
  EXPECT_FALSE(o.ObjectFile);
  EXPECT_TRUE(o.CaseSensitive);
  EXPECT_EQ(o.MacroExpansion, 0);
  EXPECT_EQ(o.Processor, "Default");
  EXPECT_EQ(o.TabSize, 8);
  EXPECT_EQ(o.ExtraOptions, "");
  EXPECT_EQ(o.Top, -1);  // centred
  EXPECT_EQ(o.Left, -1);
  EXPECT_FALSE(dir.exists("QUENBY.INI"));
}

// Saving writes one section with the keys in a fixed order and booleans as ON or OFF; loading it
// back restores every field.
TEST_F(SettingsFile, SavedValuesComeBack) {
  FormOptions o;
  o.SourceFile = "/home/me/src/blink.asm";
  o.Radix = 2;
  o.WarningLevel = 1;
  o.HexOutput = 3;
  o.ErrorFile = false;
  o.ListFile = false;
  o.XrefFile = true;
  o.ObjectFile = true;
  o.CaseSensitive = false;
  o.MacroExpansion = 2;
  o.Processor = "CADEX";
  o.TabSize = 13;
  o.ExtraOptions = "/dA=1 /dB";
  o.Top = 40;
  o.Left = 120;
  ASSERT_TRUE(ostrel::window::SaveSettings(path, o));
  EXPECT_EQ(dir.read("QUENBY.INI"),
            "[OSTRELWIN]\n"
            "SourceFile=/home/me/src/blink.asm\n"
            "Radix=2\n"
            "WarningLevel=1\n"
            "HexOutput=3\n"
            "ErrorFile=OFF\n"
            "ListFile=OFF\n"
            "XrefFile=ON\n"
            "ObjectFile=ON\n"
            "CaseSensitive=OFF\n"
            "MacroExpansion=2\n"
            "Processor=CADEX\n"
            "TabSize=13\n"
            "ExtraOptions=/dA=1 /dB\n"
            "Top=40\n"
            "Left=120\n");
  FormOptions back = ostrel::window::LoadSettings(path);
  EXPECT_EQ(back.SourceFile, o.SourceFile);
  EXPECT_EQ(back.Radix, 2);
  EXPECT_EQ(back.WarningLevel, 1);
  EXPECT_EQ(back.HexOutput, 3);
  EXPECT_FALSE(back.ErrorFile);
  EXPECT_FALSE(back.ListFile);
  EXPECT_TRUE(back.XrefFile);
  EXPECT_TRUE(back.ObjectFile);
  EXPECT_FALSE(back.CaseSensitive);
  EXPECT_EQ(back.MacroExpansion, 2);
  EXPECT_EQ(back.Processor, "CADEX");
  EXPECT_EQ(back.TabSize, 13);
  EXPECT_EQ(back.ExtraOptions, "/dA=1 /dB");
  EXPECT_EQ(back.Top, 40);
  EXPECT_EQ(back.Left, 120);
}

// The section name and keys match in any case, CRLF endings and spaces around keys and values are
// stripped, and the processor text is kept as written. Values that do not parse, or that lie out
// of range, fall back to their start values.
TEST_F(SettingsFile, HandWrittenValues) {
  dir.write("QUENBY.INI",
            "; kept by hand\r\n"
            "[ostrelwin]\r\n"
            "  errorfile = on \r\n"
            "LISTFILE=OFF\r\n"
            "TabSize=12abc\r\n"
            "Radix=9\r\n"
            "WarningLevel=-1\r\n"
            "HexOutput= 2\r\n"
            "MacroExpansion=\r\n"
            "processor =  brinx  \r\n"
            "Top=x\r\n");
  FormOptions o = ostrel::window::LoadSettings(dir.file("QUENBY.INI"));
  EXPECT_FALSE(o.ErrorFile);  // only "ON" in capitals is on
  EXPECT_FALSE(o.ListFile);
  EXPECT_EQ(o.TabSize, 8);   // letters: the start value
  EXPECT_EQ(o.Radix, 0);     // no such item
  EXPECT_EQ(o.WarningLevel, 0);
  EXPECT_EQ(o.HexOutput, 2);
  EXPECT_EQ(o.MacroExpansion, 0);
  EXPECT_EQ(o.Processor, "brinx");
  EXPECT_EQ(o.Top, -1);
  EXPECT_TRUE(o.CaseSensitive);  // absent key
}

// A number outside 1 to 20 is pulled to the nearer end; one too large to parse gives the start
// value 8.
TEST_F(SettingsFile, TabSizeIsHeldInsideTheSpinBox) {
  for (auto [text, size] : std::vector<std::pair<std::string, int>>{{"0", 1}, {"21", 20}, {"-5", 1}, {"20", 20},
                                                                   {"99999999999", 8}}) {
    dir.write("QUENBY.INI", "[OSTRELWIN]\nTabSize=" + text + "\n");
    EXPECT_EQ(ostrel::window::LoadSettings(path).TabSize, size) << text;
  }
}

// The matching section is rewritten in place. The existing key takes the canonical name and LF
// ending, unknown keys and other sections stay, and missing keys are appended before the section's
// blank line.
TEST_F(SettingsFile, SavingKeepsTheFilesOtherLines) {
  dir.write("QUENBY.INI",
            "; my settings\n"
            "[Other]\n"
            "Radix=7\n"
            "\n"
            "[OstrelWin]\n"
            "radix=3\r\n"
            "Unknown=kept\n"
            "\n"
            "[Last]\n"
            "x=1\n");
  FormOptions o;
  o.SourceFile = "p.asm";
  ASSERT_TRUE(ostrel::window::SaveSettings(path, o));
  EXPECT_EQ(dir.read("QUENBY.INI"),
            "; my settings\n"
            "[Other]\n"
            "Radix=7\n"
            "\n"
            "[OstrelWin]\n"
            "Radix=0\n"
            "Unknown=kept\n"
            "SourceFile=p.asm\n"
            "WarningLevel=0\n"
            "HexOutput=0\n"
            "ErrorFile=ON\n"
            "ListFile=ON\n"
            "XrefFile=OFF\n"
            "ObjectFile=OFF\n"
            "CaseSensitive=ON\n"
            "MacroExpansion=0\n"
            "Processor=Default\n"
            "TabSize=8\n"
            "ExtraOptions=\n"
            "Top=-1\n"
            "Left=-1\n"
            "\n"
            "[Last]\n"
            "x=1\n");
}

// A missing file returns the default. Section and key names match in any case. The section keeps
// its first spelling, the key takes its last, and a newline in a value becomes a space.
TEST(IniFile, ReadsAndWritesOneKey) {
  TempDir dir;
  std::string path = dir.file("s.ini");
  EXPECT_EQ(platform::readProfileString(path, "A", "k", "dflt"), "dflt");
  ASSERT_TRUE(platform::writeProfileString(path, "A", "k", "v1"));
  ASSERT_TRUE(platform::writeProfileString(path, "b", "K2", "two\nlines"));
  ASSERT_TRUE(platform::writeProfileString(path, "a", "K", "v2"));
  EXPECT_EQ(dir.read("s.ini"), "[A]\nK=v2\n[b]\nK2=two lines\n");  // the key as last written
  EXPECT_EQ(platform::readProfileString(path, "B", "k2", ""), "two lines");
  // Only the first section of a name and the first key count; comments are no keys.
  dir.write("s.ini", "[A]\n;k=comment\nk=first\nk=second\n[A]\nk=third\nnoequals\n");
  // The first "k" in the first [A] section wins; the commented line and the later duplicates are
  // ignored.
  EXPECT_EQ(platform::readProfileString(path, "a", "K", ""), "first");
  // A line without '=' is not a key, so the default comes back.
  EXPECT_EQ(platform::readProfileString(path, "a", "noequals", "none"), "none");
}

// A write into a directory that does not exist fails.
TEST(IniFile, FailedWriteLeavesNothingBehind) {
  TempDir dir;
  EXPECT_FALSE(platform::writeProfileString(dir.file("missing/s.ini"), "A", "k", "v"));
  // A directory in the file's place cannot be replaced; the temporary file goes again.
  std::filesystem::create_directory(dir.file("taken"));
  EXPECT_FALSE(platform::writeProfileString(dir.file("taken"), "A", "k", "v"));
  std::vector<std::string> names;
  // Only the blocking directory remains, so a failed write removed its temporary file.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"taken"});
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken")));
}

}  // namespace

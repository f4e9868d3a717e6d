/*
 * Tests command-line parsing into the global State. parse() puts a program name before the test's
 * words and passes an empty typed path. Cases reset State by assigning a fresh AssemblerState, so
 * an abort or define from one case does not carry into the next. The tests cover refused and
 * accepted switches, the values they store, the single-source rule, /d defines with the case
 * switch, the define limit, output names derived from the source, reserved source extensions and
 * splitting of a raw command line.
 */
#include "assembler/options.h"

#include "assembler/device_table.h"
#include "tests/assembler/fixture.h"

namespace {

using asmtest::AssemblerTest;
using namespace ostrel;

class Options : public AssemblerTest {
 protected:
  void parse(std::vector<std::string> args) {
    // The first word is taken as the program name, so without it the first switch would be lost.
    args.insert(args.begin(), "ostrelwin");
    ParseCommandLine(args, "");
  }
};

TEST_F(Options, RefusedValues) {
  for (const char* bad : {"/z", "/w3", "/w-1", "/wx", "/t0", "/t-2", "/r=hex", "/rhexa", "/cx", "/c+x", "/e*",
                          "/a=foo", "/pNOSUCH", "/dname=", "/d1abc", "/q-x"}) {
    State = AssemblerState();
    parse({"prog.asm", bad});
    EXPECT_TRUE(State.FatalAbort) << bad;
  }
  for (const char* good : {"/rhex", "/RDEC", "/w2", "/w=1", "/t4", "/T=3", "/q", "/c-", "/m+", "/aINHX32", "/a=inhx8m",
                           "/pbrinx", "/p=ARL101", "/e", "/e-", "/efile.err", "/dNAME", "/dNAME=1", "ENV:x", "/X+"}) {
    State = AssemblerState();
    // The processor switches below then start from no chosen family.
    State.FamilyCode = kNoFamily;
    parse({"prog.asm", good});
    EXPECT_FALSE(State.FatalAbort) << good;
  }
}

TEST_F(Options, ValuesTaken) {
  parse({"/rhex", "/w2", "/t=4", "/c-", "/m-", "/aINHX8S", "/pbrinx", "prog.src"});
  EXPECT_EQ(State.CommandLineRadix, 1);
  EXPECT_TRUE(State.RadixFromCommandLine);
  EXPECT_EQ(State.CommandLineWarningLevel, 2);
  EXPECT_TRUE(State.WarningLevelFromCommandLine);
  EXPECT_EQ(State.ListTabSize, 4);
  EXPECT_FALSE(State.CaseSensitiveSymbols);
  EXPECT_FALSE(State.ExpandMacros);
  EXPECT_TRUE(State.ExpandMacrosFromCommandLine);
  EXPECT_EQ(GetHexFormat(), kInhx8sLow);
  EXPECT_TRUE(State.ProcessorFromCommandLine);
  // The processor name fills define slot 0, which is why /d defines in the later tests start at
  // index 1.
  EXPECT_EQ(State.Defines.names[0], "brinx");
  EXPECT_EQ(State.FamilyCode, kFamilyBrinx);
  EXPECT_EQ(State.SourceFileName, "prog.src");
}

// A second name on the command line is refused; the window's typed path
// wins over the words of its own line, which may be the pieces of that
// path split at a blank.
TEST_F(Options, OneSourceFile) {
  parse({"prog.asm", "/q", "other.asm"});
  EXPECT_TRUE(State.FatalAbort);
  // The first name is kept and the second aborts the run.
  EXPECT_EQ(State.SourceFileName, "prog.asm");

  State = AssemblerState();
  // The typed path wins over the pieces "My" and "Files/a.asm".
  ParseCommandLine({"My", "Files/a.asm", "/q"}, "My Files/a.asm");
  EXPECT_FALSE(State.FatalAbort);
  EXPECT_EQ(State.SourceFileName, "My Files/a.asm");
}

TEST_F(Options, DefinesFollowTheCaseSwitchBeforeThem) {
  // Under /c- both name and value are upper-cased ("Text" becomes "TEXT"). After /c+ the next
  // define keeps its case.
  parse({"/c-", "/dname=Text", "/c+", "/dLow=Mixed 'q'", "x.asm"});
  EXPECT_EQ(State.Defines.count, 2);
  EXPECT_EQ(State.Defines.names[1], "NAME");
  EXPECT_EQ(State.Defines.values[1], "TEXT");
  EXPECT_EQ(State.Defines.names[2], "Low");
  EXPECT_EQ(State.Defines.values[2], "Mixed 'q'");
  // A define is also entered in the symbol table.
  EXPECT_EQ(SymbolKindOf("NAME"), kDefine);
}

TEST_F(Options, SixthDefineAborts) {
  parse({"/da", "/db", "/dc", "/dd", "/de", "x.asm"});
  EXPECT_FALSE(State.FatalAbort);
  // State is not reset, so this sixth define is refused and the count stays at 5.
  parse({"/df", "x.asm"});
  EXPECT_TRUE(State.FatalAbort);
  EXPECT_EQ(State.Defines.count, 5);
}

TEST_F(Options, OutputNamesNextToTheSource) {
  // /l- leaves no list name; /e+ and /x put their files next to the source.
  parse({"work/src/x.asm", "/l-", "/e+", "/x"});
  DeriveOutputNames();
  EXPECT_EQ(State.ErrorFileName, "work/src/x.ERR");
  EXPECT_EQ(State.XrefFileName, "work/src/x.XRF");
  EXPECT_EQ(State.ListFileName, "");
  EXPECT_EQ(State.HexBaseName, "work/src/x");  // INHX32 unless another format is chosen

  State = AssemblerState();
  // The quotes around the /e value are removed. The base name is cut at the first dot
  // ("prog.one.src" gives "src/prog"), while the default extension is the last one, ".src".
  parse({"src/prog.one.src", "/e=\"out dir/my.err\"", "/aINHX32", "/o"});
  DeriveOutputNames();
  EXPECT_EQ(State.ErrorFileName, "out dir/my.err");
  EXPECT_EQ(State.ListFileName, "src/prog.LST");
  EXPECT_EQ(State.HexBaseName, "src/prog");
  EXPECT_EQ(State.ObjectFileName, "src/prog.O");
  EXPECT_EQ(State.DefaultSourceExt, ".src");
  EXPECT_FALSE(State.FatalAbort);
}

TEST_F(Options, ReservedSourceExtensions) {
  // A source named with an output extension, in any case, aborts once names are derived.
  for (const char* name : {"prog.lst", "prog.HEX", "prog.o", "prog.hxl", "prog.cod", "prog.Err"}) {
    State = AssemblerState();
    parse({name});
    DeriveOutputNames();
    EXPECT_TRUE(State.FatalAbort) << name;
  }
}

TEST(CommandTokens, QuotesKeepBlanks) {
  // Blanks and tabs separate words and runs of them count once. A quoted part keeps its blanks and
  // its quotes.
  EXPECT_EQ(SplitCommandLine("prog  a.asm\t/e=\"my dir/x.err\" /q"),
            (std::vector<std::string>{"prog", "a.asm", "/e=\"my dir/x.err\"", "/q"}));
  // An unquoted path with a blank falls into two words, which is why ParseCommandLine also takes
  // the typed path.
  EXPECT_EQ(SplitCommandLine("prog My Files/a.asm"), (std::vector<std::string>{"prog", "My", "Files/a.asm"}));
  EXPECT_EQ(SplitCommandLine("   "), std::vector<std::string>{});
}

}  // namespace

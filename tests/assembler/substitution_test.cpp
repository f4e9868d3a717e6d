// Text substitution in source lines, the #define and macro tables, and what
// the line fetch hands on.
#include "assembler/line_fetch.h"
#include "assembler/macros.h"
#include "assembler/substitution.h"
#include "assembler/ui.h"
#include "tests/assembler/source_run.h"

namespace {

using asmtest::AssemblerTest;
using asmtest::SourceTest;
using ostrel::State;
using ostrel::Substitute;

using Substitution = AssemblerTest;

TEST_F(Substitution, WholeStatements) {
  ostrel::AddDefine("A", "B");
  ostrel::AddDefine("B", "C");
  ostrel::AddDefine("N", "9");
  struct Case {
    const char* text;
    const char* result;
  } cases[] = {
      {"A", "C"},
      {" movlw  N ,A", " movlw  9 ,C"},
      {"'N' \"A\" N", "'N' \"A\" 9"},  // strings are single words, never replaced
      {"LAB#v(2+3)", "LAB5"},
      {"A#v(N)", "C9"},  // the name part is substituted first
  };
  for (const Case& c : cases) {
    clearReports();
    EXPECT_EQ(Substitute(c.text, ostrel::kWholeLine, true), c.result) << c.text;
    EXPECT_EQ(numbers, std::vector<int>{}) << c.text;
  }
  // A #define line keeps the #v( form.
  EXPECT_EQ(Substitute("#define L LAB#v(2+3)", 200, false), "#define L LAB#v(2+3)");
}

TEST_F(Substitution, SelfReferenceStopsAtSevenLevels) {
  ostrel::AddDefine("X", "X+1");
  EXPECT_EQ(Substitute("X", ostrel::kWholeLine, true), "+1+1+1+1+1+1");
  EXPECT_EQ(numbers, std::vector<int>{106});
  // Unclosed #v( and a line that grows past 200 characters.
  clearReports();
  Substitute("a#v(1", ostrel::kWholeLine, true);
  EXPECT_EQ(numbers, std::vector<int>{109});
  ostrel::AddDefine("W", std::string(150, 'w'));
  clearReports();
  EXPECT_EQ(Substitute("W W", ostrel::kWholeLine, true).size(), 200u);
  EXPECT_EQ(numbers, std::vector<int>{148});
}

// A #define whose replacement passes its argument to itself again would
// nest argument substitutions without end.
TEST_F(Substitution, RecursiveParameterisedDefineEnds) {
  ostrel::AddDefine("F", "x", "F(F(x))");
  Substitute("F(1)", ostrel::kWholeLine, true);
  EXPECT_FALSE(numbers.empty());
  EXPECT_EQ(numbers[0], 106);
}

TEST_F(Substitution, ParameterisedDefines) {
  ostrel::AddDefine("F", "a,b", "a+b");
  ostrel::AddDefine("G", "a,b", "b+a");
  ostrel::AddDefine("H", "x", "x+xx+x#v(1)");
  struct Case {
    const char* line;
    const char* result;
    std::vector<int> reports;
    size_t pos;  // after the call
  } cases[] = {
      {"F(1,2) z", "1+2", {}, 7},
      {"F(1)", "a+b", {128}, 5},
      {"F(1,2,3)", "a+b", {127}, 9},
      {"G(b,1)", "1+1", {}, 7},  // the second parameter is replaced inside the first argument too
      {"H(7)", "7+xx+7#v(1)", {}, 5},
      {"F 3, 4", "3+4", {}, 7},  // without parentheses the rest of the line is the argument text
  };
  for (const Case& c : cases) {
    clearReports();
    size_t pos = 2;
    std::string line = c.line;
    EXPECT_EQ(ostrel::SubstituteDefine(line.substr(0, 1), line, pos), c.result) << c.line;
    EXPECT_EQ(numbers, c.reports) << c.line;
    EXPECT_EQ(pos, c.pos) << c.line;
  }
}

TEST_F(Substitution, ArgumentLists) {
  EXPECT_EQ(ostrel::ParseParamList("a, b ,c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ostrel::ParseParamList("a,,b"), std::vector<std::string>{"a"});
  EXPECT_EQ(ostrel::CountArguments(""), 0);
  EXPECT_EQ(ostrel::CountArguments("'a,b'"), 1);
  EXPECT_EQ(ostrel::CountArguments("(a,b)"), 2);
}

TEST_F(Substitution, DefinitionsEndAtTheirEndmLine) {
  for (const char* end : {"ENDM ; end", "  endm", "\tendm"}) {
    ostrel::FreeMacroTables();
    ostrel::BeginMacroDefinition("m", "");
    ostrel::RecordMacroLine(" nop");
    ostrel::RecordMacroLine("ENDMACRO");
    ostrel::RecordMacroLine("label ENDM");
    ostrel::RecordMacroLine(ostrel::ExpandTabs(end));
    EXPECT_FALSE(State.DefiningMacro) << end;
    EXPECT_TRUE(State.MacroClosed) << end;
    EXPECT_EQ(ostrel::FindMacro("m")->Body.size(), 3u) << end;
  }
}

// The listing shows the arguments; the comment keeps its column after a
// shorter argument and moves right after a longer one.
TEST_F(Substitution, ListedLinesKeepTheirColumns) {
  ostrel::BeginMacroDefinition("m", "longname,p");
  ostrel::RecordMacroLine("  movwf longname  ; note");
  ostrel::RecordMacroLine("  movwf p  ; note");
  ostrel::RecordMacroLine(" endm");
  ostrel::StartMacroCall("m", "x,yyyyyyyyyyyy");
  std::string source, statement;
  ostrel::FetchLine(source, statement);
  EXPECT_EQ(statement, "  movwf x");
  EXPECT_EQ(source, "  movwf x         ; note");
  ostrel::FetchLine(source, statement);
  EXPECT_EQ(statement, "  movwf yyyyyyyyyyyy");
  EXPECT_EQ(source, "  movwf yyyyyyyyyyyy ; note");
}

class RecordingUi : public ostrel::UserInterface {
 public:
  void ShowErrorBox(const std::string&) override {}
  void SetOperation(const std::string&) override {}
  void SetCurrentFile(const std::string& name) override { files.push_back(name); }
  void SetProgress(int percent) override { percents.push_back(percent); }
  void ShowCounts(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void ProcessMessages() override {}
  std::vector<std::string> files;
  std::vector<int> percents;
};

using Progress = SourceTest;

// The gauge moves with every line pass 2 reads from a file.
TEST_F(Progress, FollowsTheLinesOfPassTwo) {
  RecordingUi ui;
  ostrel::SetUserInterface(&ui);
  assemble(" processor brinx\n nop\n nop\n end\n");
  ostrel::SetUserInterface(nullptr);
  // Pass 1 counted five lines: the four and the end of the file read after END.
  EXPECT_EQ(ui.percents, (std::vector<int>{20, 40, 60, 80, 100}));
  EXPECT_EQ(ui.files, std::vector<std::string>(5, "src.asm"));
}

}  // namespace

// A hand-written program of two modules built and run through the harness:
// assembled by ostrelwin, linked by _bandor with the test start-up and the
// math library under the default command file, run to the stop label, and
// its results read by their symbols. The expected values are worked out by
// hand from what the program does.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/sim/harness.h"
#include "tests/support/sim/mathlib.h"

namespace {

using namespace sim;

// The 300-byte table's contents.
uint8_t bigByte(int i) { return static_cast<uint8_t>(7 * i + 3); }

// main: FXD1616S of -7 by 2; a call through a 16-bit function pointer (the
// compiler's trampoline: PCLATH, then a write of PCL, reached by an RCALL)
// with two arguments on the software stack; a table read of two bytes.
const char kMain[] =
    "        processor durnx\n"
    "        extern  addsub, romtab, FXD1616S, AARGB1, BARGB1, REMB1\n"
    "        extern  POSTINC1, POSTDEC1, PCLATH, PCL, TABLAT, TBLPTRL, TBLPTRH, TBLPTRU, WREG\n"
    "        global  main, quot, rem, tbl\n"
    "small   idata\n"
    "three   db      0x11, 0x22, 0x33\n"
    "results udata\n"
    "quot    res     2\n"
    "rem     res     2\n"
    "diff    res     1\n"
    "fptr    res     2\n"
    "tbl     res     2\n"
    "scratch res     1\n"
    "maincode code\n"
    "main    movlw   0xF9\n"
    "        movwf   AARGB1, 0\n"
    "        setf    AARGB1+1, 0\n"
    "        movlw   2\n"
    "        movwf   BARGB1, 0\n"
    "        clrf    BARGB1+1, 0\n"
    "        call    FXD1616S, 0\n"
    "        movff   AARGB1, quot\n"
    "        movff   AARGB1+1, quot+1\n"
    "        movff   REMB1, rem\n"
    "        movff   REMB1+1, rem+1\n"
    "        banksel fptr\n"
    "        movlw   low addsub\n"
    "        movwf   fptr, 1\n"
    "        movlw   high addsub\n"
    "        movwf   fptr+1, 1\n"
    "        movlw   9\n"
    "        movwf   POSTINC1, 0\n"
    "        movlw   4\n"
    "        movwf   POSTINC1, 0\n"
    "        bra     tcall\n"
    "tramp   movff   fptr+1, PCLATH\n"
    "        movf    fptr, W, 1\n"
    "        movwf   PCL, 0\n"
    "tcall   rcall   tramp\n"
    "        movf    POSTDEC1, F, 0\n"
    "        movf    POSTDEC1, F, 0\n"
    "        movff   WREG, diff\n"
    "        movlw   low romtab\n"
    "        movwf   TBLPTRL, 0\n"
    "        movlw   high romtab\n"
    "        movwf   TBLPTRH, 0\n"
    "        movlw   upper romtab\n"
    "        movwf   TBLPTRU, 0\n"
    "        tblrd   *+\n"
    "        movff   TABLAT, tbl\n"
    "        tblrd   *+\n"
    "        movff   TABLAT, tbl+1\n"
    "        return  0\n"
    "        end\n";

// addsub(a, b) returns a - b in W through a frame of one local byte: the
// arguments lie below the saved frame pointer at FSR2-3 and FSR2-2.
std::string helpers() {
  std::ostringstream s;
  s << "        processor durnx\n"
       "        extern  FSR1L, FSR2L, POSTINC1, POSTDEC1, PLUSW2, INDF2, INDF1\n"
       "        global  addsub, romtab\n"
       "subcode code\n"
       "addsub  movff   FSR2L, POSTINC1\n"
       "        movff   FSR1L, FSR2L\n"
       "        movf    POSTINC1, F, 0\n"
       "        movlw   -3\n"
       "        movff   PLUSW2, INDF2\n"
       "        movlw   -2\n"
       "        movf    PLUSW2, W, 0\n"
       "        subwf   INDF2, W, 0\n"
       "        movf    POSTDEC1, F, 0\n"
       "        movf    POSTDEC1, F, 0\n"
       "        movff   INDF1, FSR2L\n"
       "        return  0\n"
       "romtab  data    0x5AA5\n"
       "bigdata idata\n"
       "big\n";
  for (int line = 0; line < 30; ++line) {
    s << "        db      ";
    for (int k = 0; k < 10; ++k) s << (k ? ", " : "") << "0x" << std::hex << int(bigByte(10 * line + k)) << std::dec;
    s << "\n";
  }
  s << "stray   udata\n"
       "scratch res     1\n"  // a file-static of the same name as main's
       "        end\n";
  return s.str();
}

// One build and run serves every test of the suite.
class TwoModules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shared = new Harness();
    built = shared->build({{"main.asm", kMain}, {"helpers.asm", helpers()}});
    buildError = shared->error();
    if (built) result = shared->run();
  }
  static void TearDownTestSuite() {
    delete shared;
    shared = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(built) << buildError;
    ASSERT_TRUE(result.reachedStop()) << result.report;
  }
  static Harness* shared;
  static bool built;
  static std::string buildError;
  static RunResult result;
  Harness& harness = *shared;
};

Harness* TwoModules::shared = nullptr;
bool TwoModules::built = false;
std::string TwoModules::buildError;
RunResult TwoModules::result;

TEST_F(TwoModules, RunsToTheStopLabelWithTheValuesWorkedOutByHand) {
  std::vector<std::string> mismatches = harness.check({
      {"three", 3, 0x332211},  // the 3-byte section, copied by the start-up
      {"quot", 2, -3},         // -7 / 2
      {"rem", 2, 0xFFFF},      // remainder -1
      {"diff", 1, 5},          // addsub(9, 4) through the pointer
      {"tbl", 2, 0x5AA5},      // the two bytes read from romtab
      {"romtab", 2, 0x5AA5},   // program memory, by its section
  });
  EXPECT_TRUE(mismatches.empty()) << ::testing::PrintToString(mismatches);

  // The 300-byte section comes from an image at an odd address.
  SymbolPlace big;
  std::string error;
  uint32_t image = 0;
  ASSERT_TRUE(harness.program().find("big", big, error)) << error;
  ASSERT_TRUE(harness.program().sectionStart("bigdata_i", image));
  EXPECT_EQ(image % 2, 1u);
  for (int i = 0; i < 300; ++i)
    ASSERT_EQ(harness.machine().peek(static_cast<uint16_t>(big.address + i)), bigByte(i)) << "byte " << i;

  // The call left both stack pointers where the start-up put them.
  uint32_t stack = 0;
  ASSERT_TRUE(harness.program().sectionStart(".stack", stack));
  EXPECT_EQ(harness.machine().fsr(1), stack);
  EXPECT_EQ(harness.machine().fsr(2), stack);
  EXPECT_EQ(harness.machine().stackDepth(), 0u);
}

TEST_F(TwoModules, NamesEveryMismatchAndEveryAmbiguousOrMissingSymbol) {
  std::vector<std::string> mismatches = harness.check({
      {"quot", 2, 3},
      {"scratch", 1, 0},  // static in both modules
      {"nothing", 1, 0},
      {"rem", 2, 0x10000},
      {"rem", 2, -32769},
  });
  ASSERT_EQ(mismatches.size(), 5u);
  EXPECT_EQ(mismatches[0], "quot: expected 0x3, found 0xFFFD");
  EXPECT_EQ(mismatches[1], "scratch: the symbol 'scratch' names more than one place");
  EXPECT_EQ(mismatches[2], "nothing: no symbol 'nothing' in the linked program");
  EXPECT_EQ(mismatches[3], "rem: the expected 65536 does not fit in 2 bytes");
  EXPECT_EQ(mismatches[4], "rem: the expected -32769 does not fit in 2 bytes");
}

TEST_F(TwoModules, MathRegistersLieAsTheModelsExpect) {
  auto at = [&](const std::string& name) {
    SymbolPlace place;
    std::string error;
    EXPECT_TRUE(harness.program().find(name, place, error)) << error;
    EXPECT_FALSE(place.programMemory) << name;
    return place.address;
  };
  uint32_t base = at("AARGB7");
  for (int k = 0; k < 8; ++k) EXPECT_EQ(at("AARGB" + std::to_string(k)), base + 7 - k);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(at("REMB" + std::to_string(k)), at("AARGB" + std::to_string(4 + k)));
  EXPECT_EQ(at("AEXP"), base + 8);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(at("BARGB" + std::to_string(k)), base + 9 + 3 - k);
  EXPECT_EQ(at("BEXP"), base + 13);
  EXPECT_LE(at("BEXP"), harness.machine().accessLimit());
}

// Builds one assembly module under a command file and runs it to the stop label.
class CommandFiles : public ::testing::Test {
 protected:
  void buildAndRun(CommandFile file, const std::string& name, const std::string& source,
                   const std::string& commandFileText = "") {
    Harness::Options options;
    options.commandFile = file;
    options.commandFileText = commandFileText;
    harness = std::make_unique<Harness>(options);
    ASSERT_TRUE(harness->build({{name, source}})) << harness->error();
    RunResult result = harness->run();
    ASSERT_TRUE(result.reachedStop()) << result.report;
  }
  std::unique_ptr<Harness> harness;
};

// A device with 128 KB of program memory: a call and a table read past 64 KB,
// and the start-up's table walk with its 32-bit fields.
TEST_F(CommandFiles, LargeProgramMemoryReachesPast64K) {
  buildAndRun(CommandFile::LargeProgram, "far.asm",
              "        processor DRN137\n"
              "        extern  TBLPTRL, TBLPTRH, TBLPTRU, TABLAT\n"
              "        global  main\n"
              "vars    udata\n"
              "farw    res     1\n"
              "fart    res     1\n"
              "init    idata\n"
              "far3    db      0x0A, 0x0B, 0x0C\n"
              "maincode code\n"
              "main    call    farfunc, 0\n"
              "        banksel farw\n"
              "        movwf   farw, 1\n"
              "        movlw   low fartab\n"
              "        movwf   TBLPTRL, 0\n"
              "        movlw   high fartab\n"
              "        movwf   TBLPTRH, 0\n"
              "        movlw   upper fartab\n"
              "        movwf   TBLPTRU, 0\n"
              "        tblrd   *\n"
              "        movff   TABLAT, fart\n"
              "        return  0\n"
              "highcode code   0x10000\n"
              "farfunc retlw   0x77\n"
              "fartab  data    0x00C3\n"
              "        end\n");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(harness->machine().programSize(), 0x20000u);
  std::vector<std::string> mismatches = harness->check({{"farw", 1, 0x77}, {"fart", 1, 0xC3}, {"far3", 3, 0x0C0B0A}});
  EXPECT_TRUE(mismatches.empty()) << ::testing::PrintToString(mismatches);
}

// The stack for -ls starts below a bank boundary; pushes run over it.
TEST_F(CommandFiles, StackRunsOverABankBoundary) {
  buildAndRun(CommandFile::StackOverBoundary, "push.asm",
              "        processor durnx\n"
              "        extern  POSTINC1\n"
              "        global  main\n"
              "counter udata_acs\n"
              "n       res     1\n"
              "maincode code\n"
              "main    movlw   .17\n"
              "        movwf   n, 0\n"
              "again   movff   n, POSTINC1\n"
              "        decfsz  n, F, 0\n"
              "        bra     again\n"
              "        return  0\n"
              "        end\n");
  ASSERT_FALSE(HasFatalFailure());
  uint32_t stack = 0;
  ASSERT_TRUE(harness->program().sectionStart(".stack", stack));
  EXPECT_EQ(stack, 0x4F0u);
  EXPECT_EQ(harness->machine().fsr(1), 0x501);  // seventeen bytes on
  EXPECT_EQ(harness->machine().peek(0x4F0), 17);
  EXPECT_EQ(harness->machine().peek(0x500), 1);
}

// The start-up reads the initialised-data table byte by byte, so the table
// may lie at an odd address.
TEST_F(CommandFiles, InitialisedDataTableAtAnOddAddress) {
  std::string commands = testsupport::readFile(commandFilePath(CommandFile::DefaultDevice));
  const std::string page = "CODEPAGE   NAME=page      START=0x2A     END=0x7FFF";
  commands.replace(commands.find(page), page.size(),
                   "CODEPAGE   NAME=page      START=0x2A     END=0x7EFF\n"
                   "CODEPAGE   NAME=oddpage   START=0x7F01   END=0x7FFF   PROTECTED\n"
                   "SECTION    NAME=.cinit    ROM=oddpage");
  buildAndRun(CommandFile::DefaultDevice, "init.asm",
              "        processor durnx\n"
              "        global  main\n"
              "one     idata\n"
              "pair    db      0x12, 0x34\n"
              "two     idata\n"
              "word    db      0x56, 0x78, 0x9A\n"
              "maincode code\n"
              "main    return  0\n"
              "        end\n",
              commands);
  ASSERT_FALSE(HasFatalFailure());
  uint32_t table = 0;
  ASSERT_TRUE(harness->program().sectionStart(".cinit", table));
  EXPECT_EQ(table, 0x7F01u);
  std::vector<std::string> mismatches = harness->check({{"pair", 2, 0x3412}, {"word", 3, 0x9A7856}});
  EXPECT_TRUE(mismatches.empty()) << ::testing::PrintToString(mismatches);
}

TEST(MathLibrarySource, HasALabelForEveryModelAndAModelForEveryLabel) {
  std::ifstream in(supportSourceDirectory() + "/mathlib.asm");
  std::set<std::string> labels;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first, name;
    if (words >> first >> name && first == "ROUTINE" && name != "macro") labels.insert(name);
  }
  std::vector<std::string> models = mathRoutineNames();
  EXPECT_EQ(labels, std::set<std::string>(models.begin(), models.end()));
}

TEST(Harness, ReportsWhatTheToolsSaid) {
  Harness c;
  EXPECT_FALSE(c.build({{"broken.c", "int x = ;\n"}}));
  EXPECT_NE(c.error().find("tolvec"), std::string::npos) << c.error();

  Harness assembly;
  EXPECT_FALSE(assembly.build({{"bad.asm", "        processor durnx\n        code\n        bogus 1\n        end\n"}}));
  EXPECT_NE(assembly.error().find("ostrelwin"), std::string::npos) << assembly.error();

  EXPECT_EQ(c.run().report, "no program has been built");
  EXPECT_EQ(c.check({{"x", 1, 0}}), std::vector<std::string>{"x: no program has been built"});

  Harness unresolved;
  EXPECT_FALSE(unresolved.build({{"nomain.asm", "        processor durnx\n        end\n"}}));
  EXPECT_NE(unresolved.error().find("main"), std::string::npos) << unresolved.error();
}

}  // namespace

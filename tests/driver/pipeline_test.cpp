// The whole toolchain on a small program: two relocatable sources are
// assembled, one goes into a library, and the link driver links them under a
// command file and converts the result to a COD file, a listing and hex.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli.h"

namespace {

using testsupport::runTool;
using testsupport::TempDir;

const char kProgram[] =
    "        processor brinx\n"
    "        extern  delay\n"
    "PORTB   equ     6\n"
    "        code\n"
    "main    movlw   1\n"
    "loop    xorwf   PORTB, f\n"
    "        call    delay\n"
    "        goto    loop\n"
    "        global  main\n"
    "        end\n";

const char kDelay[] =
    "        processor brinx\n"
    "        udata\n"
    "count   res     1\n"
    "        code\n"
    "delay\n"
    "        banksel count\n"
    "        clrf    count\n"
    "wait    decfsz  count, f\n"
    "        goto    wait\n"
    "        return\n"
    "        global  delay\n"
    "        end\n";

const char kCommands[] =
    "CODEPAGE   NAME=page0   START=0x0    END=0x7FF\n"
    "DATABANK   NAME=gpr0    START=0x20   END=0x7F\n";

// A fresh directory where the tools run.
class ToolchainRun : public ::testing::Test {
 protected:
  testsupport::CliResult run(const std::string& tool, const std::vector<std::string>& args) {
    testsupport::CliOptions options;
    options.workingDirectory = dir.path();
    return runTool(tool, args, options);
  }

  TempDir dir;
};

class Toolchain : public ToolchainRun {
 protected:
  void SetUp() override {
    dir.write("prog.asm", kProgram);
    dir.write("delay.asm", kDelay);
    dir.write("dev.lkr", kCommands);
    ASSERT_EQ(run("ostrelwin", {"prog.asm", "/o", "/q"}).status, 0) << dir.read("prog.ERR");
    ASSERT_EQ(run("ostrelwin", {"delay.asm", "/o", "/q"}).status, 0) << dir.read("delay.ERR");
  }
};

TEST_F(Toolchain, LinksObjectAndLibraryMemberIntoHex) {
  ASSERT_EQ(run("varnis", {"/q", "/c", "delay.lib", "delay.O"}).status, 0);
  auto linked = run("bandor", {"dev.lkr", "prog.O", "delay.lib", "/l", ".", "/m", "prog.map",
                               "/o", "prog.out", "/a", "INHX8M", "/q"});
  ASSERT_EQ(linked.status, 0) << linked.out << linked.err;

  // The empty initialised-data table (two RETLW 0) takes words 0-1, the
  // program's code follows at word 2 and the library routine at word 6:
  //   2: MOVLW 1 (3001)   3: XORWF 6,f (0686)   4: CALL 6 (2006)   5: GOTO 3 (2803)
  //   6: BCF 3,5 (1283)   7: BCF 3,6 (1303)     8: CLRF 0x20 (01A0)
  //   9: DECFSZ 0x20,f (0BA0)   A: GOTO 9 (2809)   B: RETURN (0008)
  EXPECT_EQ(dir.read("prog.hex"),
            ":040000000034003494\n"
            ":0C00040001308606062003288312031337\n"
            ":08001000A001A00B0928080063\n"
            ":00000001FF\n");

  std::string map = dir.read("prog.map");
  EXPECT_NE(map.find("main   0x000002    program     extern"), std::string::npos) << map;
  EXPECT_NE(map.find("count   0x000020       data     static"), std::string::npos) << map;
  EXPECT_NE(map.find("12 out of 2048 program addresses used"), std::string::npos) << map;

  std::string listing = dir.read("prog.lst");
  EXPECT_NE(listing.find("000004   2006     CALL      0x6"), std::string::npos) << listing;
  EXPECT_TRUE(dir.exists("prog.cod"));
}

TEST_F(Toolchain, UndefinedExternalStopsBeforeTheConverters) {
  auto linked = run("bandor", {"dev.lkr", "prog.O", "/o", "prog.out"});
  EXPECT_EQ(linked.status, 1);
  EXPECT_NE(linked.out.find("Error - could not find definition of symbol 'delay' in file './prog.O'."),
            std::string::npos)
      << linked.out;
  EXPECT_FALSE(dir.exists("prog.out"));
  EXPECT_FALSE(dir.exists("prog.cod"));
  EXPECT_FALSE(dir.exists("prog.hex"));
}

// After a good build, a failed one under the same names shows its error
// (quiet or not) and leaves nothing of the good build that a user could
// take for its result: the map it leaves is its own partial one.
TEST_F(Toolchain, FailedLinkLeavesNoOlderOutputs) {
  ASSERT_EQ(run("varnis", {"/q", "/c", "delay.lib", "delay.O"}).status, 0);
  const std::vector<std::string> args{"dev.lkr", "prog.O", "/m", "prog.map", "/o", "prog.out", "/q"};
  std::vector<std::string> good = args;
  good.insert(good.end(), {"delay.lib", "/l", "."});
  ASSERT_EQ(run("bandor", good).status, 0);
  for (const char* name : {"prog.out", "prog.map", "prog.cod", "prog.lst", "prog.hex"}) ASSERT_TRUE(dir.exists(name));

  auto failed = run("bandor", args);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "Error - could not find definition of symbol 'delay' in file './prog.O'.\n");
  for (const char* name : {"prog.out", "prog.cod", "prog.lst", "prog.hex"}) EXPECT_FALSE(dir.exists(name)) << name;
  // The map is this link's own partial one.
  EXPECT_NE(dir.read("prog.map").find("This is only a partial map file due to a link time error."), std::string::npos);
}

// The enhanced core: two-word CALL and GOTO, an initialised variable whose
// values the start-up table points at, and the 32-bit table entries.
using ToolchainDurnx = ToolchainRun;

TEST_F(ToolchainDurnx, InitialisedDataAndTwoWordCallsLinkIntoHex) {
  dir.write("main.asm",
            "        processor durnx\n"
            "        extern  helper\n"
            "        idata\n"
            "table   db      1, 2, 3, 4\n"
            "        udata\n"
            "var     res     2\n"
            "        code\n"
            "main    movlw   5\n"
            "        movwf   var\n"
            "        call    helper\n"
            "        goto    main\n"
            "        global  main\n"
            "        end\n");
  dir.write("helper.asm",
            "        processor durnx\n"
            "        code\n"
            "helper  incf    WREG, f\n"
            "        return\n"
            "        global  helper\n"
            "WREG    equ     0xFE8\n"
            "        end\n");
  dir.write("d.lkr",
            "CODEPAGE   NAME=vectors  START=0x0    END=0x29   PROTECTED\n"
            "CODEPAGE   NAME=page     START=0x2A   END=0x7FFF\n"
            "ACCESSBANK NAME=accessram START=0x0   END=0x7F\n"
            "DATABANK   NAME=gpr0     START=0x80   END=0xFF\n"
            "ACCESSBANK NAME=accesssfr START=0xF80 END=0xFFF PROTECTED\n");
  ASSERT_EQ(run("ostrelwin", {"main.asm", "/o", "/q"}).status, 0) << dir.read("main.ERR");
  ASSERT_EQ(run("ostrelwin", {"helper.asm", "/o", "/q"}).status, 0) << dir.read("helper.ERR");
  auto linked = run("bandor", {"d.lkr", "main.O", "helper.O", "/o", "p.out", "/q"});
  ASSERT_EQ(linked.status, 0) << linked.out;

  // 0x2A .cinit: count 1, then image 0x48, data 0x80, size 4, each 32 bits.
  // 0x38 MOVLW 5 (0E05), MOVWF 0x84 banked (6F84), CALL 0x44 (EC22 F000),
  //      GOTO 0x38 (EF1C F000); 0x44 INCF 0xE8,f,access (2AE8), RETURN (0012);
  // 0x48 the image of .idata: 01 02 03 04.
  EXPECT_EQ(dir.read("p.hex"),
            ":020000040000FA\n"
            ":06002A0001004800000087\n"
            ":08003000800000000400000044\n"
            ":08003800050E846F22EC00F0BC\n"
            ":080040001CEF00F0E82A120099\n"
            ":0400480001020304AA\n"
            ":00000001FF\n");
}

// The bundled DURNX sample as a new user takes it: two modules assembled to
// objects, the library routine put into a library, and the link driver.
TEST_F(ToolchainDurnx, BundledSampleLinksIntoHex) {
  for (const char* name : {"main.asm", "show.asm", "bump.asm", "drn104.lkr"})
    dir.write(name, testsupport::readFile(std::string(EXAMPLES_DIR) + "/durnx/" + name));
  for (const char* source : {"main.asm", "show.asm", "bump.asm"})
    ASSERT_EQ(run("ostrelwin", {source, "/o", "/q"}).status, 0) << dir.read(std::string(source, 4) + ".ERR");
  ASSERT_EQ(run("varnis", {"/q", "/c", "bump.lib", "bump.O"}).status, 0);
  auto linked = run("bandor", {"drn104.lkr", "main.O", "show.O", "bump.lib", "/l", ".", "/m", "durnx.map",
                               "/o", "durnx.out", "/q"});
  ASSERT_EQ(linked.status, 0) << linked.out;

  // 0x00 GOTO 0x2C (EF16 F000); 0x2A the empty start-up table (count 0);
  // 0x2C main: CLRF 0x00,access (6A00), CALL 0x3E (EC1F F000), CALL 0x38
  // (EC1C F000), BRA 0x2E (D7FB); 0x38 show: MOVF 0x00,w,access (5000),
  // MOVWF 0x8A,access (6E8A), RETURN (0012); 0x3E bump: INCF 0x00,f,access
  // (2A00), RETURN (0012).
  EXPECT_EQ(dir.read("durnx.hex"),
            ":020000040000FA\n"
            ":0400000016EF00F007\n"
            ":02002A000000D4\n"
            ":04002C00006A1FEC5B\n"
            ":1000300000F01CEC00F0FBD700508A6E1200002A82\n"
            ":020040001200AC\n"
            ":00000001FF\n");
  // The STACK directive's 64 bytes in the last bank.
  std::string map = dir.read("durnx.map");
  EXPECT_NE(map.find(".stack      udata   0x000500       data   0x000040"), std::string::npos) << map;
}

// The linker's help (no arguments) ends it with -1: the driver passes that
// on and does not claim the linker could not be started.
using LinkDriverHelp = ToolchainRun;

TEST_F(LinkDriverHelp, LinkerHelpIsNoSpawnFailure) {
  auto r = run("bandor", {});
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out.find("Error spawning"), std::string::npos) << r.out;
  EXPECT_FALSE(dir.exists("a.out"));
}

}  // namespace

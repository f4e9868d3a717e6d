/*
 * Runs the pellam command-line tool from start to finish. SetUp and writeObject write small linked
 * objects into a temporary directory, and run starts the tool with the given arguments. Each test
 * then checks the exit status, the exact output (banner, message and error summary) and which hex
 * files exist afterwards. Quiet mode drops the banner and the summary but never an error. Exit
 * status is 0 on success, 1 for command-line and input errors, and 255 for the format errors shown
 * in FailedRuns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "objfile/version.h"
#include "tests/converters/hex/object_fixture.h"
#include "tests/support/cli.h"

namespace {

using hexfixture::makeObject;
using testsupport::TempDir;

// Printed before anything else unless quiet mode is on.
const std::string kBanner = std::string(Version::coff2hex()) + "\n" + Version::notice() + "\n";
// Compared exactly, including the space at the end of the second line.
const std::string kUsage =
    "Usage: pellam [/a <hexformat>] [/r 0xBBBB-0xEEEE]... [/q] <coffFile>\n"
    "   where, <hexformat> is {INHX32, INHX8S, INHX8M} \n"
    "          0xBBBB is the beginning program memory address of a range to include\n"
    "          0xEEEE is the ending program memory address of a range to include\n"
    "   If no /r option is present, all rom sections will be included.\n"
    "\n";
const std::string kRangeError = "/r requires 0xBBBB-0xEEEE where 0xEEEE >= 0xBBBB\n";
const std::string kFormatError = "-a switch requires {INHX32, INHX8S, INHX8M}\n";
// The summary after a successful run without /V; with /V a warnings line follows it.
const std::string kSummary = "Errors    : 0\n\n";

// The four program bytes FF 3F 8A 01 (two 14-bit words) at address 0.
class Pellam : public ::testing::Test {
 protected:
  // Every test starts from p.o: 14-bit words holding FF 3F 8A 01 at address 0.
  void SetUp() override { writeObject("p.o", 14, 0); }

  void writeObject(const std::string& name, uint32_t width, uint32_t address) {
    // The .idata byte 0x55 is there to show that data sections never reach the hex output.
    Coff coff = makeObject(dir.file(name), width,
                           {{".code", STYP_TEXT, address, {0xFF, 0x3F, 0x8A, 0x01}},
                            {".idata", STYP_DATA, 0, {0x55}}});
    // Because this is a void helper, a failed ASSERT leaves only the helper, not the test.
    ASSERT_TRUE(coff.write());
  }

  testsupport::CliResult run(const std::vector<std::string>& args) {
    return testsupport::runTool("pellam", args, {dir.path(), {}, {}, ""});
  }

  TempDir dir;
};

TEST_F(Pellam, CommandLineErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{}, kUsage},
      {{"/r"}, kUsage},
      {{"/r", "0x20", "p.o"}, kRangeError},
      {{"/r", "0x20-", "p.o"}, kRangeError},
      {{"/r", "0x1-0x2-0x3", "p.o"}, kRangeError},
      {{"/r", "0x21-0x20", "p.o"}, kRangeError},
      {{"/a", "inhx32", "p.o"}, kFormatError},
      {{"p.o", "/a"}, kFormatError},
      {{"/a", "p.o"}, kFormatError},
      {{"/x", "p.o"}, kUsage},
      {{"p.o", "q.o"}, kUsage},
      {{"p.o", "/r", "9-1", "q.o"}, kRangeError},  // the first error ends the run
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    auto r = run(c.args);
    EXPECT_EQ(r.status, 1) << shown;
    EXPECT_EQ(r.out, kBanner + c.message) << shown;
    // Quiet drops the banner, never the error.
    auto args = c.args;
    // The /Q switch is put first so that it applies before any other argument is read.
    args.insert(args.begin(), "/Q");
    r = run(args);
    EXPECT_EQ(r.status, 1) << shown;
    EXPECT_EQ(r.out, c.message) << shown;
  }
  // None of the failed command lines wrote output.
  EXPECT_FALSE(dir.exists("p.hex"));
}

// Asked for, the usage text is the help: no hex file, and no error.
TEST_F(Pellam, HelpRequests) {
  // A help switch works in any position, even after the file name, and ends the run with status 0
  // and no conversion.
  for (const char* ask : {"--help", "-h", "-?", "/?", "/H"}) {
    auto r = run({ask, "p.o"});
    EXPECT_EQ(r.status, 0) << ask;
    EXPECT_EQ(r.out, kBanner + kUsage) << ask;
    r = run({"p.o", "/q", ask});
    EXPECT_EQ(r.status, 0) << ask;
    EXPECT_EQ(r.out, kUsage) << ask;
  }
  EXPECT_FALSE(dir.exists("p.hex"));
}

TEST_F(Pellam, WritesTheChosenFormat) {
  const std::string inhx32 = ":020000040000FA\n:04000000FF3F8A0133\n:00000001FF\n";
  struct Case {
    std::vector<std::string> args;
    std::string file;
    std::string text;
  } cases[] = {
      {{"p.o"}, "p.hex", inhx32},
      {{"/a", "INHX8M", "/V", "p.o", "-A", "INHX32"}, "p.hex", inhx32},
      {{"-a", "INHX8M", "p.o"}, "p.hex", ":04000000FF3F8A0133\n:00000001FF\n"},
      {{"/a", "INHX8S", "p.o"}, "p.hxl", ":02000000FF8A75\n:00000001FF\n"},
      {{"/a", "INHX8S", "p.o"}, "p.hxh", ":020000003F01BE\n:00000001FF\n"},
      // Word 1 only: the bytes 8A 01 at byte address 2.
      {{"/R", "0x1-0x1", "p.o"}, "p.hex", ":020000040000FA\n:020002008A0171\n:00000001FF\n"},
      {{"/r", "1-1", "p.o"}, "p.hex", ":020000040000FA\n:020002008A0171\n:00000001FF\n"},
      {{"/r", "-0X1", "p.o"}, "p.hex", inhx32},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    auto r = run(c.args);
    EXPECT_EQ(r.status, 0) << shown;
    // /V adds a warnings count to the summary.
    bool verbose = shown.find("/V") != std::string::npos;
    EXPECT_EQ(r.out, kBanner + (verbose ? "Errors    : 0\nWarnings  : 0\n\n" : kSummary)) << shown;
    EXPECT_EQ(dir.read(c.file), c.text) << shown;
  }
  // A quiet run that succeeds prints nothing at all.
  auto quiet = run({"p.o", "-Q"});
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out, "");
}

TEST_F(Pellam, FailedRuns) {
  writeObject("byte.o", 8, 0);
  // 14-bit word 0x8000 is beyond what INHX8M can hold.
  writeObject("high.o", 14, 0x8000);  // byte address 0x10000
  // An object named like the output file, so that converting p.hex would overwrite itself.
  writeObject("p.hex", 14, 0);
  writeObject("zero.o", 0, 0);
  writeObject("wide.o", 0x8000000Eu, 0);  // a damaged width: no endless padding
  // Saved so that every case can check p.hex was either removed or left byte for byte as it was.
  std::string object = dir.read("p.hex");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
  } cases[] = {
      // First: the failed runs on p.o below remove p.hex, the name they would write.
      {{"p.hex"}, 1, kBanner + "Error - Hex file 'p.hex' would overwrite the Coff file 'p.hex'.\n"
                               "Errors    : 1\n\n"},
      {{"/r", "0x10-0x20", "p.o"}, 1,
       kBanner + "Error - No code or ROM data lies in the /r address ranges.\nErrors    : 1\n\n"},
      {{"/a", "INHX8S", "byte.o"}, 255,
       kBanner + "Error - split hex file format not supported for this family\n"
                 "Errors    : 1\n\n"},
      {{"/a", "INHX8M", "high.o"}, 255,
       kBanner +
           "Error - Selected hex format does not support byte addresses above 64kb; use INHX32 "
           "format!\nErrors    : 1\n\n"},
      {{"zero.o"}, 1, kBanner + "Error - Coff file 'zero.o' has a program memory width of 0 bits.\n"
                                "Errors    : 1\n\n"},
      {{"wide.o"}, 1,
       kBanner + "Error - Coff file 'wide.o' has a program memory width of 2147483662 bits.\n"
                 "Errors    : 1\n\n"},
  };
  for (const auto& c : cases) {
    auto r = run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_EQ(r.out, c.out) << c.args.back();
    // A case may delete p.hex, but it must never leave different contents in it.
    EXPECT_FALSE(dir.exists("p.hex") && dir.read("p.hex") != object) << c.args.back();
    EXPECT_FALSE(dir.exists("byte.hxl") || dir.exists("byte.hxh") || dir.exists("high.hex") ||
                 dir.exists("zero.hex") || dir.exists("wide.hex"))
        << c.args.back();
  }
  auto missing = run({"missing.o"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out,
            kBanner + "Error - Could not open Coff file 'missing.o' for reading.\nErrors    : 1\n\n");
}

// Only the linker's output converts: an object straight from the assembler
// or the compiler has relocatable sections that all begin at 0. A refused or
// failed run leaves no hex file of its names, an older one included.
TEST_F(Pellam, UnlinkedObjectsAreRefusedAndLeaveNoHexFile) {
  Coff unlinked = makeObject(dir.file("u.o"), 14, {{".code", STYP_TEXT, 0, {0xFF, 0x3F}}, {".more", STYP_TEXT, 0, {0x8A, 0x01}}});
  // Clearing F_EXEC marks the object as not linked.
  unlinked.cFileHdr.f_flags = 0;
  ASSERT_TRUE(unlinked.write());
  Coff relocated = makeObject(dir.file("r.o"), 14, {{".code", STYP_TEXT, 0, {0xFF, 0x3F}}});
  // A relocation left in .code; preWrite runs again before write so the file includes it.
  relocated.cRelocs[".code"].push_back(reloc{0, 0, 0, 1});
  relocated.preWrite();
  ASSERT_TRUE(relocated.write());
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> earlier;  // outputs of an earlier run under the same names
    std::string error;
  } cases[] = {
      {{"u.o", "/q"}, {"u.hex"}, "Error - Coff file 'u.o' is not a linked executable; link it with _bandor first.\n"},
      {{"/a", "INHX8S", "u.o", "/q"}, {"u.hxl", "u.hxh"},
       "Error - Coff file 'u.o' is not a linked executable; link it with _bandor first.\n"},
      {{"r.o", "/q"}, {"r.hex"},
       "Error - Coff file 'r.o' still holds relocations in section '.code'; link it with _bandor first.\n"},
      {{"missing.o", "/q"}, {"missing.hex"}, "Error - Could not open Coff file 'missing.o' for reading.\n"},
  };
  for (const auto& c : cases) {
    // Stale outputs are seeded first; each refused run, even on a missing object, must delete
    // them.
    for (const auto& name : c.earlier) dir.write(name, ":00000001FF\n");
    auto r = run(c.args);
    EXPECT_EQ(r.status, 1) << c.error;
    EXPECT_EQ(r.out, c.error);
    for (const auto& name : c.earlier) EXPECT_FALSE(dir.exists(name)) << name;
  }
}

TEST_F(Pellam, OutputNextToTheObject) {
  std::filesystem::create_directory(dir.file("obj"));
  writeObject("obj/prog.cof", 14, 0);
  // The hex file is written in the object's directory under its base name, not in the working
  // directory.
  auto r = run({"/q", "obj/prog.cof"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(dir.exists("obj/prog.hex"));
}

}  // namespace

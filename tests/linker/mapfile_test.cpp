// The map file and the error map file, compared whole with a fixed clock.
#include <gtest/gtest.h>

#include <sstream>

#include "linker/linker.h"
#include "linker/mapfile.h"
#include "objfile/error.h"
#include "tests/linker/recording_client.h"
#include "tests/support/cli.h"
#include "tests/support/objbuilder.h"

namespace {

using testsupport::ObjectBuilder;

// BRINX devices have 14-bit program words: two bytes a location.
constexpr uint32_t brinxDevice = testsupport::kBrinxDevice;

// Sections are listed with program memory first, in rising address order, then data, and
// /src/a.o:f appears without its directory. Usage rows count two bytes a location. .code's 5 bytes
// take 0x100-0x102 and .code2's 4 bytes take 0x103-0x104, so the two join in one row. .big's
// 0x20002 bytes take 0x10001 locations, ending at 0x1010000, and the empty .cinit adds no row. 3 +
// 2 + 65537 = 65542 of 0x20000 is 50%. Undefined, .file and .eof symbols are left out. The file
// column comes from the .file before a symbol, so tail, which follows .eof, has none.
const char* const goldenMap =
    "BANDOR 3.40, Linker\n"
    "Linker Map File - Created Thu Jan  1 00:00:00 1970\n"
    "\n"
    "                                 Section Info\n"
    "                  Section       Type    Address   Location Size(Bytes)\n"
    "                ---------  ---------  ---------  ---------  ---------\n"
    "                    .code       code   0x000100    program   0x000005\n"
    "                   .code2       code   0x000103    program   0x000004\n"
    "                   .cinit    romdata   0x000200    program   0x000000\n"
    "                     .big       code 0x01000000    program   0x020002\n"
    "                   .udata      udata   0x000020       data   0x000010\n"
    "                    a.o:f     actrec   0x000030       data   0x000004\n"
    "\n"
    "\n"
    "\n"
    "                              Program Memory Usage \n"
    "                               Start         End      \n"
    "                           ---------   ---------      \n"
    "                            0x000100    0x000104      \n"
    "                          0x01000000  0x01010000      \n"
    "            65542 out of 131072 program addresses used, program memory utilization is 50%\n"
    "\n"
    "\n"
    "\n"
    "                              Symbols - Sorted by Name\n"
    "                     Name    Address   Location    Storage File                     \n"
    "                ---------  ---------  ---------  --------- ---------                \n"
    "                    Alpha   0x000103    program     static a.c                      \n"
    "                     main   0x000100    program     extern a.c                      \n"
    "                     tail   0x000028       data     extern                          \n"
    "                     zeta   0x000020       data     static a.c                      \n"
    "\n"
    "\n"
    "\n"
    "                              Symbols - Sorted by Address\n"
    "                     Name    Address   Location    Storage File                     \n"
    "                ---------  ---------  ---------  --------- ---------                \n"
    "                     main   0x000100    program     extern a.c                      \n"
    "                    Alpha   0x000103    program     static a.c                      \n"
    "                     zeta   0x000020       data     static a.c                      \n"
    "                     tail   0x000028       data     extern                          \n"
    "\n"
    "\n"
    ;

TEST(MapFile, GoldenFile) {
  ObjectBuilder out(brinxDevice);
  out.describe(
      "section .code code 5 addr=0x100\n"
      "section .udata udata 0x10 addr=0x20\n"
      "section .code2 code 4 addr=0x103\n"
      "section .big code 0x20002 abs=0x1000000\n"
      "section .cinit romdata 0 addr=0x200\n"
      "section /src/a.o:f actrec 4 addr=0x30\n"
      "symbol .file file debug file=a.c\n"
      "symbol main ext .code value=0x100 fcn\n"
      "symbol zeta static .udata value=0x20\n"
      "symbol Alpha label .code2 value=0x103\n"
      "symbol undef ext undef\n"
      "symbol .eof eof debug\n"
      "symbol tail ext .udata value=0x28\n");
  // Pins the clock so the creation line of the header matches the golden text.
  linkertest::fixedClock();
  testsupport::TempDir dir;
  // 0x20000 is the program memory size in addresses, the 131072 in the summary line.
  ASSERT_TRUE(MapFile::write(dir.file("a.map"), out.coff, 0x20000));
  EXPECT_EQ(dir.read("a.map"), goldenMap);
}

// Each case gives its sections as address and byte count, then the expected rows joined by '|' and
// the used, total and percentage.
TEST(MapFile, UsageRowsAndUtilization) {
  struct Case {
    std::vector<std::pair<uint32_t, uint32_t>> sections;  // address, bytes
    uint64_t progMemSize;
    const char* rows;
  } cases[] = {
      // Two bytes a location: 5 bytes at 0x100 take 0x100-0x102.
      {{{0x100, 5}, {0x104, 2}}, 3, "0x000100 0x000102|0x000104 0x000104|4 of 3: 100%"},
      {{{0x100, 2}}, 3, "0x000100 0x000100|1 of 3: 33%"},
      {{{0x100, 4}}, 3, "0x000100 0x000101|2 of 3: 66%"},
      {{{0x100, 0}}, 0, "0 of 0: 100%"},
      {{{0x100, 4}, {0x100, 2}}, 100, "0x000100 0x000101|0x000100 0x000100|3 of 100: 3%"},
  };
  // 5 and 2 bytes give 3 + 1 = 4 locations of 3, shown as 100% and not above it. 1 of 3 is 33% and
  // 2 of 3 is 66%, so the percentage is rounded down. An empty section gives no row, and 0 of 0
  // reads 100%. Two sections at one address keep separate rows and both count, 2 + 1 = 3.
  for (const auto& c : cases) {
    ObjectBuilder out(brinxDevice);
    // Names run .s0, .s1 and so on from the count so far, so each section's name differs.
    for (const auto& s : c.sections)
      out.section(".s" + std::to_string(out.coff.cScnNum.size()), STYP_TEXT, s.first,
                  std::vector<uint8_t>(s.second));
    testsupport::TempDir dir;
    ASSERT_TRUE(MapFile::write(dir.file("a.map"), out.coff, c.progMemSize));
    std::istringstream text(dir.read("a.map"));
    std::string line, summary, start, end;
    bool inBlock = false;
    // Rows are the lines containing 0x after the usage heading; the first later line with ' out of
    // ' ends the scan.
    while (std::getline(text, line)) {
      if (line.find("Program Memory Usage") != std::string::npos) inBlock = true;
      if (!inBlock || line.find("0x") == std::string::npos) {
        if (inBlock && line.find(" out of ") != std::string::npos) {
          std::istringstream words(line);
          std::string used, of, total, rest;
          // The second read into of replaces 'out' with 'of', so total gets the fourth word, as in
          // 65542 out of 131072.
          words >> used >> of >> of >> total;
          summary += used + " of " + total + ": " + line.substr(line.rfind(' ') + 1);
          break;
        }
        continue;
      }
      std::istringstream words(line);
      words >> start >> end;
      summary += start + " " + end + "|";
    }
    EXPECT_EQ(summary, c.rows);
  }
}

// A directory cannot be opened as a file, while /dev/full opens but fails every write. The two
// calls therefore fail at different steps and print different messages, and each adds one to the
// error count.
TEST(MapFile, WriteFailuresAreReported) {
  ObjectBuilder out(brinxDevice);
  testsupport::TempDir dir;
  int errors = Error::errors();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(MapFile::write(dir.path(), out.coff, 0));
  EXPECT_FALSE(MapFile::write("/dev/full", out.coff, 0));
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "Error - Could not open map file '" + dir.path() + "' for writing.\n"
                     "Error - Could not write map file '/dev/full'.\n");
  EXPECT_EQ(Error::errors(), errors + 2);
}

}  // namespace

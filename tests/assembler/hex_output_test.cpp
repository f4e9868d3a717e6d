/*
 * Tests the hex and dump files made from the program image. The fixture's place() moves the
 * location counter and writes one byte per address, and write() picks a format, sets the base name
 * "prog" in a temporary directory, writes, and reads back the file named by its extension. The
 * cases cover Intel records split at rows and gaps, the word and split formats, S-records, a
 * second 64 K window, and paging of the ASCII dump. The last test runs the command-line tool on a
 * real source.
 */
#include "assembler/hex_output.h"

#include <cstdlib>
#include <ctime>

#include "assembler/cod_writer.h"
#include "tests/assembler/fixture.h"
#include "tests/support/cli.h"

namespace {

using asmtest::AssemblerTest;
using ostrel::ProgramImage;
using ostrel::State;

class HexOutput : public AssemblerTest {
 protected:
  // The byte goes where the counter stands, so the counter is stepped after each write; bytes {a,
  // b} at 5 land at 5 and 6.
  void place(uint32_t address, std::vector<uint8_t> bytes) {
    State.LocationCounter = static_cast<int32_t>(address);
    for (uint8_t b : bytes) {
      ostrel::WriteImageByte(b);
      ++State.LocationCounter;
    }
  }
  // The base name has no extension: the caller names the file the format is expected to make
  // (.HEX, .HXL or .ASC). EXPECT rather than ASSERT lets the file still be read on failure.
  std::string write(int format, const std::string& file) {
    ostrel::SetHexFormat(format);
    ostrel::SetHexFileName(dir.file("prog"));
    EXPECT_TRUE(ostrel::WriteHexFile());
    return dir.read(file);
  }
  // Words 0x3FFF and 0x018A at word addresses 0 and 1.
  void twoWords() { place(0, {0xFF, 0x3F, 0x8A, 0x01}); }

  testsupport::TempDir dir;
};

// With no data INHX32 still writes the linear address record of window 0 before the end record.
TEST_F(HexOutput, EmptyProgram) { EXPECT_EQ(write(ostrel::kInhx32, "prog.HEX"), ":020000040000FA\n:00000001FF\n"); }

TEST_F(HexOutput, RecordsFollowUsedRunsWithinRows) {
  std::vector<uint8_t> bytes;
  for (uint8_t i = 0; i < 16; ++i) bytes.push_back(i);
  place(5, bytes);      // 5..20: 11 bytes in the first row, 5 in the second
  place(0x40, {0xAA});  // two runs in one row
  place(0x44, {0xBB, 0xCC});
  // No record crosses a 16-byte row or a gap, so bytes 5..20 make 11 at 5 and 5 at 0x10. INHX8M
  // writes no linear address record.
  EXPECT_EQ(write(ostrel::kInhx8m, "prog.HEX"),
            ":0B000500000102030405060708090AB9\n"
            ":050010000B0C0D0E0FAA\n"
            ":01004000AA15\n"
            ":02004400BBCC33\n"
            ":00000001FF\n");
}

TEST_F(HexOutput, WordFormats) {
  twoWords();
  // INHX16 puts each word high byte first.
  EXPECT_EQ(write(ostrel::kInhx16, "prog.HEX"), ":020000003FFF018A35\n:00000001FF\n");
  EXPECT_EQ(write(ostrel::kInhx8sLow, "prog.HXL"), ":02000000FF8A75\n:00000001FF\n");
  // The split format writes both halves in one call: low bytes to .HXL and high bytes to .HXH.
  EXPECT_EQ(dir.read("prog.HXH"), ":020000003F01BE\n:00000001FF\n");
}

TEST_F(HexOutput, SRecords) {
  twoWords();
  // The S0 header record is built from the name given here.
  ostrel::SetCodSource("A.ASM");
  // The checksum is the ones' complement of the byte sum.
  EXPECT_EQ(write(ostrel::kS1, "prog.HEX"), "S0080000412E41534DA7\nS1070000FF3F8A012F\nS9030000FC\n");
}

TEST_F(HexOutput, SecondWindowGetsItsLinearAddress) {
  // Window 0 leads the directory chain even when it holds nothing.
  place(0x10000, {0x12, 0x34});
  // After window 0's record, window 1's linear address record precedes its data, which starts at
  // offset 0 within the window.
  EXPECT_EQ(write(ostrel::kInhx32, "prog.HEX"), ":020000040000FA\n:020000040001F9\n:020000001234B8\n:00000001FF\n");
  // The format is set without write() so that the failing result can be checked directly.
  ostrel::SetHexFormat(ostrel::kS1);
  EXPECT_FALSE(ostrel::WriteHexFile());  // S1 addresses stop at FFFF
}

TEST_F(HexOutput, AsciiDumpPages) {
  // A zero epoch in UTC fixes the date and time printed in the dump header.
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  setenv("TZ", "UTC", 1);
  tzset();
  // Fifty rows, one per dump line, run past the 49 lines a page holds, so page 2 appears.
  for (uint32_t row = 0; row < 50; ++row) place(row * 32, {'A', 0xC1, 0x07});
  std::string dump = write(ostrel::kAscii, "prog.ASC");
  EXPECT_NE(dump.find("Source File : "), std::string::npos);
  EXPECT_NE(dump.find("Date        : 01-Jan-70\nTime        : 0:00 a.m.\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\f\n"), std::string::npos);
  EXPECT_NE(dump.find("Page Number : 2\n"), std::string::npos);
  EXPECT_NE(dump.find("0000 0000  41 C1 07 00 "), std::string::npos) << dump.substr(0, 400);
  EXPECT_NE(dump.find(" 00   AA" + std::string(30, ' ') + "\n"), std::string::npos);
}

TEST_F(HexOutput, AsciiDumpEndLineAfterAFullPage) {
  for (uint32_t row = 0; row < 49; ++row) place(row * 32, {'B'});
  std::string dump = write(ostrel::kAscii, "prog.ASC");
  // 49 data lines fill the page: the closing empty line starts page 2.
  EXPECT_NE(dump.find("Page Number : 2\n\n\n"), std::string::npos) << dump.substr(dump.size() - 200);
  // The file ends with the closing empty line after the page header's blank lines.
  EXPECT_EQ(dump.substr(dump.size() - 3), "\n\n\n");
}

TEST(HexOutputCli, AbsoluteAssemblyWritesItsHexFile) {
  testsupport::TempDir dir;
  dir.write("prog.asm", "\tprocessor brinx\n\torg 0\n\tdw 0x3FFF, 0x018A\n\tend\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  auto r = testsupport::runTool("ostrelwin", {"prog.asm", "/q"}, options);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.read("prog.HEX"), ":020000040000FA\n:04000000FF3F8A0133\n:00000001FF\n");
  // /aINHX8S chooses the split format, so the high-byte file appears beside the source.
  r = testsupport::runTool("ostrelwin", {"prog.asm", "/q", "/aINHX8S"}, options);
  EXPECT_EQ(dir.read("prog.HXH"), ":020000003F01BE\n:00000001FF\n");
  // Errors: no hex file.
  dir.write("bad.asm", "\tprocessor brinx\n\tdw 1\n\tgoto nowhere\n\tend\n");
  r = testsupport::runTool("ostrelwin", {"bad.asm", "/q"}, options);
  // The undefined label makes an error, and the run ends with status 1 without a hex file.
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(dir.exists("bad.HEX"));
}

}  // namespace

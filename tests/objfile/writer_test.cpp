/*
 * Writes models to disk and checks the exact bytes: the file and optional headers, section headers
 * in number order, raw data, relocations, line numbers, symbols, then the string table. preWrite
 * computes every pointer and count, and write emits them. The tests trace each offset by hand.
 * They also cover sections that take no file space, zero pointers for empty regions, a second
 * layout giving the same result, the debug trace, and failures that must leave no file behind.
 */
#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "objfile/debug.h"
#include "platform/path.h"
#include "tests/objfile/helpers.h"
#include "tests/support/cli.h"

using namespace objtest;
using ::testing::ExitedWithCode;

namespace {

// The top byte is widened to uint32_t before its shift, so bit 31 is never shifted into a signed
// int.
uint32_t u32at(const std::string& b, size_t at) {
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16at(const std::string& b, size_t at) { return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8; }

// A model as a tool builds it: headers filled, layout fields left to preWrite.
Coff model(const std::string& name) {
  Coff c;
  c.cFileName = name;
  c.cFileHdr.f_opthdr = OPTHDR_SIZE;
  c.cFileHdr.f_flags = F_EXEC;
  c.cOptHdr.magic = 0x5678;
  c.cOptHdr.vstamp = 1;
  return c;
}

std::string written(Coff& c, const testsupport::TempDir& dir) {
  // The time stamp must not vary between writes, since the tests compare whole files byte for
  // byte, including two writes of one model.
  fixedClock();
  c.cFileName = dir.file("out.o");
  c.preWrite();
  EXPECT_TRUE(c.write());
  return dir.read("out.o");
}

TEST(Writer, EmptyModelIsFortyBytes) {
  testsupport::TempDir dir;
  Coff c = model("");
  // The first 20 bytes are the file header, with first field 0x1234, no sections, zero time and
  // zero symbol pointer and count, then size 16 and flags. The 16-byte optional header follows.
  // The string table is only its own length, 4.
  std::string expected = le16(0x1234) + le16(0) + le32(0) + le32(0) + le32(0) + le16(16) +
                         le16(F_EXEC) + le16(0x5678) + le16(1) + std::string(12, '\0') + le32(4);
  EXPECT_EQ(c.size(), 40u);
  EXPECT_EQ(written(c, dir), expected);
}

TEST(Writer, SectionsFollowTheHeadersInNumberOrder) {
  testsupport::TempDir dir;
  Coff c = model("");
  addSection(c, ".zdata", STYP_DATA, "0123456789");
  addSection(c, ".acode", STYP_TEXT, "abc");
  addSymbol(c, symbol("x", 0, 1, 0, C_EXT, 0));
  std::string bytes = written(c, dir);

  // Two 40-byte headers run from 36 to 116. Raw data fills 116 to 129, .zdata first because it was
  // added first. One 18-byte symbol and the 4-byte string table follow.
  ASSERT_EQ(bytes.size(), 129u + 18 + 4);
  EXPECT_EQ(u16at(bytes, 2), 2);      // f_nscns
  EXPECT_EQ(u32at(bytes, 8), 129u);   // f_symptr
  EXPECT_EQ(u32at(bytes, 12), 1u);    // f_nsyms
  const size_t first = 36, second = 76;
  EXPECT_EQ(bytes.substr(first, 8), std::string(".zdata\0\0", 8));
  EXPECT_EQ(u32at(bytes, first + 16), 10u);   // s_size
  EXPECT_EQ(u32at(bytes, first + 20), 116u);  // s_scnptr
  EXPECT_EQ(u32at(bytes, second + 20), 126u);
  EXPECT_EQ(u32at(bytes, first + 24), 0u);    // s_relptr
  EXPECT_EQ(u32at(bytes, first + 28), 0u);    // s_lnnoptr
  EXPECT_EQ(bytes.substr(116, 13), "0123456789abc");
  EXPECT_EQ(c.size(), bytes.size());
}

TEST(Writer, SectionsWithoutFileBytesTakeNoRoom) {
  testsupport::TempDir dir;
  Coff c = model("");
  addSection(c, ".a", STYP_DATA, "AAAA");
  addSection(c, ".bss", STYP_BSS, std::string(64, '\0'));
  addSection(c, ".frame", STYP_ACTREC, std::string(8, '\0'));
  addSection(c, ".c", STYP_DATA, "CC");
  std::string bytes = written(c, dir);
  // Raw data starts after four headers, at 196. The STYP_BSS and STYP_ACTREC sections keep their
  // s_size but get pointer 0 and write no bytes, so .c follows .a directly at 200.
  const size_t raw = 36 + 4 * 40;
  EXPECT_EQ(u32at(bytes, 36 + 20), raw);
  EXPECT_EQ(u32at(bytes, 76 + 16), 64u);  // s_size kept
  EXPECT_EQ(u32at(bytes, 76 + 20), 0u);   // s_scnptr 0
  EXPECT_EQ(u32at(bytes, 116 + 16), 8u);
  EXPECT_EQ(u32at(bytes, 116 + 20), 0u);
  EXPECT_EQ(u32at(bytes, 156 + 20), raw + 4);
  EXPECT_EQ(bytes.substr(raw, 6), "AAAACC");
  EXPECT_EQ(bytes.size(), raw + 6 + 4);
  EXPECT_EQ(c.size(), bytes.size());
}

TEST(Writer, RelocationAndLinePointersSkipSectionsWithoutEntries) {
  testsupport::TempDir dir;
  Coff c = model("");
  addSection(c, ".a", STYP_TEXT, "xy");
  addSection(c, ".b", STYP_TEXT, "zw");
  addSection(c, ".c", STYP_TEXT, "");
  c.cRelocs[".b"] = {reloc{0, 0, 0, RELOCT_CALL}, reloc{2, 0, -1, RELOCT_GOTO}};
  c.cRelocs[".c"] = {reloc{0, 0, 0, RELOCT_LOW}};
  c.cLineNums[".c"] = {coff_lineno{0, 1, 0, 0, 0}};
  addSymbol(c, symbol("s", 0, 1, 0, C_EXT, 0));
  std::string bytes = written(c, dir);
  // Three headers end at 156, and 4 raw bytes bring relocations to 160. At 12 bytes each, .b's two
  // entries end at 184, where .c's entry starts. Lines begin at 196, and .a gets pointer 0 because
  // it has no entries.
  const uint32_t relocStart = 36 + 120 + 4, lineStart = relocStart + 36;
  EXPECT_EQ(u32at(bytes, 36 + 24), 0u);
  EXPECT_EQ(u32at(bytes, 76 + 24), relocStart);
  EXPECT_EQ(u16at(bytes, 76 + 32), 2);
  EXPECT_EQ(u32at(bytes, 116 + 20), 0u);  // empty section: no raw pointer
  EXPECT_EQ(u32at(bytes, 116 + 24), relocStart + 24);
  EXPECT_EQ(u32at(bytes, 116 + 28), lineStart);
  EXPECT_EQ(u32at(bytes, 76 + 28), 0u);
  // In the second entry of .b, the first two fields are written as 32-bit words, -1 is stored as
  // 0xFFFF in 16 bits, and the type comes last.
  EXPECT_EQ(bytes.substr(relocStart + 12, 12), le32(2) + le32(0) + le16(0xFFFF) + le16(2));
  // The single 16-byte line entry puts the symbol table at 212.
  EXPECT_EQ(u32at(bytes, 8), lineStart + 16);

  // A second layout gives the same pointers.
  std::string again = written(c, dir);
  // preWrite can run again on a model it has already laid out, with identical results.
  EXPECT_EQ(again, bytes);
}

TEST(Writer, StringTableAndSymbolsWithoutSymbols) {
  testsupport::TempDir dir;
  Coff c = model("");
  addString(c, "ninechars");
  addSection(c, "ninechars", STYP_TEXT, "");
  std::string bytes = written(c, dir);
  EXPECT_EQ(u32at(bytes, 8), 0u);  // f_symptr without symbols
  EXPECT_EQ(bytes.substr(36, 8), le32(0) + le32(4));
  // A nine-character name does not fit in eight bytes. The header holds zero, then string offset
  // 4, and the table is its length 14 (4 + 9 + NUL) followed by the text.
  EXPECT_EQ(bytes.substr(76), le32(14) + std::string("ninechars\0", 10));
}

TEST(Writer, FunctionLinePointerTakesTheLastMatchingEntry) {
  Coff c = model("");
  addSection(c, ".a", STYP_TEXT, "xx");
  addSection(c, ".code", STYP_TEXT, "yyyy");
  c.cLineNums[".a"] = {coff_lineno{0, 1, 0, 1, 0}};
  c.cLineNums[".code"] = {coff_lineno{0, 1, 0, 0, 1}, coff_lineno{0, 2, 0, 1, 1},
                          coff_lineno{0, 3, 2, 1, 1}, coff_lineno{0, 4, 2, 1, 5}};
  addSymbol(c, symbol(".file", 0, -2, 0, C_FILE, 0));
  addSymbol(c, symbol("f", 0, 2, DT_FCN << 4, C_EXT, 1));
  addSymbol(c, auxSlot(), AUX_FCN);
  addSymbol(c, symbol("g", 0, 2, DT_FCN << 4, C_EXT, 1));  // only an unflagged entry
  addSymbol(c, auxSlot(), AUX_FCN);
  c.cSymbols[4].aux.x_fcn.x_lnnoptr = 0x77;
  addSymbol(c, symbol("h", 0, 0, DT_FCN << 4, C_EXT, 1));  // in no section
  addSymbol(c, auxSlot(), AUX_FCN);
  c.cLineNums[".code"].push_back(coff_lineno{0, 5, 0, 0, 3});
  c.preWrite();
  // The two headers and 6 raw bytes put lines at 122. The single line of .a takes 16 bytes, so the
  // lines of .code start at 138.
  uint32_t lineStart = 36 + 80 + 6;
  EXPECT_EQ(+c.cScnHdr[".code"].s_lnnoptr, lineStart + 16);
  // f has symbol index 1, and three .code entries carry 1 in the fifth field. Only two of those
  // have a nonzero fourth field, and the last of them, at index 2, gives the pointer.
  EXPECT_EQ(+c.cSymbols[2].aux.x_fcn.x_lnnoptr, lineStart + 16 + 2 * 16);
  // g, index 3, matches only an entry whose fourth field is 0, so its pointer keeps 0x77.
  EXPECT_EQ(+c.cSymbols[4].aux.x_fcn.x_lnnoptr, 0x77u);
  // h matches the flagged entry with index 5 but lies in section 0, so its pointer is 0.
  EXPECT_EQ(+c.cSymbols[6].aux.x_fcn.x_lnnoptr, 0u);
  EXPECT_EQ(c.cScnNum.size(), 2u);
}

TEST(Writer, LayoutTraceOnItsChannel) {
  Coff c = model("");
  addSection(c, ".a", STYP_TEXT, "xx");
  addSection(c, ".b", STYP_DATA, "y");
  c.cRelocs[".a"] = {reloc{}, reloc{}, reloc{}};
  CaptureStdout out;
  Debug on("Coff::preWrite", 1);
  c.preWrite();
  Debug off("Coff::preWrite", 0);
  // The hex values trace the layout: headers run 0x24 to 0x74, and 3 raw bytes put relocations at
  // 0x77. Three 12-byte entries (0x24) end at 0x9b. Every region after that is empty, so its
  // position stays 0x9b, and the trace prints that position even for empty regions.
  EXPECT_EQ(out.text(),
            "\nCoff::preWrite\n"
            "secHdrStart=0x0024, secHdrLength=0x0050\n"
            "rawDataStart=0x0074, rawDataLength=0x0003\n"
            "relocStart=0x0077, relocLength=0x0024\n"
            "lineStart=0x009b, lineLength=0x0000\n"
            "symbolStart=0x009b, symbolLength=0x0000\n"
            "stringStart=0x009b, stringLength=0x0004\n"
            "scnNum=1, secName=.a\nraw data: size=0x0002, ptr=0x0074\n"
            "reloc: num=3, ptr=0x0077\nline: num=0, ptr=0x009b\n"
            "scnNum=2, secName=.b\nraw data: size=0x0001, ptr=0x0076\n"
            "reloc: num=0, ptr=0x009b\nline: num=0, ptr=0x009b\n");
}

// An unopenable path gives one error line and leaves no file. /dev/full opens but refuses the
// header, and the device must still exist afterwards.
TEST(Writer, FailuresAreReportedAndLeaveNoFile) {
  testsupport::TempDir dir;
  Coff c = model(dir.file("missing/out.o"));
  {
    CaptureStdout out;
    EXPECT_FALSE(c.write());
    EXPECT_EQ(out.text(),
              "Error - Could not open Coff file '" + c.cFileName + "' for writing.\n");
  }
  EXPECT_FALSE(platform::pathExists(c.cFileName));

  // A full device: the first region is refused, and the device stays.
  c.cFileName = "/dev/full";
  {
    CaptureStdout out;
    EXPECT_FALSE(c.write());
    EXPECT_EQ(out.text(), "Error - Coff file '/dev/full' could not write file header.\n");
  }
  EXPECT_TRUE(platform::pathExists("/dev/full"));
}

TEST(WriterDeathTest, FileSizeLimitLeavesNoPartialFile) {
  testsupport::TempDir dir;
  std::string path = dir.file("big.o");
  // This runs in a child process. SIGXFSZ is ignored, so going past the 100-byte file-size limit
  // makes the write fail instead of killing the process. The child exits 0 only if write failed
  // and no partial file remains. stdout is sent to stderr so the error line can be matched.
  EXPECT_EXIT(
      {
        stdoutToStderr();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
        Coff c = model(path);
        addSection(c, ".data", STYP_DATA, std::string(200, 'd'));
        c.preWrite();
        bool ok = c.write();
        std::exit(!ok && !platform::pathExists(path) ? 0 : 1);
      },
      ExitedWithCode(0), literal("Error - Coff file '" + path + "' could not write raw data."));
}

TEST(Writer, CountsBeyondTheirFieldsAreRefused) {
  testsupport::TempDir dir;
  Coff c = model(dir.file("many.o"));
  addSection(c, ".code", STYP_TEXT, "xx");
  // The relocation count must fit in 16 bits, so 65536 entries are refused at write time, after a
  // preWrite that succeeded, and no file is left.
  c.cRelocs[".code"].resize(65536);
  c.cLineNums[".code"].resize(65535);  // fits
  c.preWrite();
  CaptureStdout out;
  EXPECT_FALSE(c.write());
  EXPECT_EQ(out.text(), "Error - Coff file '" + c.cFileName +
                            "', section '.code' has more than 65535 relocation entries.\n");
  EXPECT_FALSE(dir.exists("many.o"));
}

}  // namespace

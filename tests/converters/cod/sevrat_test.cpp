// The program sevrat: command line, exit statuses, the COD file and the
// listing it writes for a linked object.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "converters/cod/cod.h"
#include "objfile/version.h"
#include "tests/support/cli.h"
#include "tests/support/objbuilder.h"

namespace cod {
namespace {

using testsupport::CliResult;
using testsupport::kBrinxDevice;
using testsupport::kDurnxDevice;
using testsupport::ObjectBuilder;
using testsupport::TempDir;

constexpr uint32_t kCode = STYP_TEXT;

// The lines every run prints first, unless it is quiet.
std::string banner() {
  return std::string("SEVRAT 3.40, COFF to COD File Converter\n") + Version::notice() + "\n";
}
const char kUsage[] = "Usage: sevrat [-n, /n <listingPageLength>] [-d, /d] [-q, /q] <coffFile>\n";
const char kTotals[] = "Errors    : 0\n\n";

// The tool runs inside dir, so plain file names resolve there; epoch 0 in UTC makes the listing
// read "Thu Jan  1 00:00:00 1970" and the COD date "01Jan70" with time 0.
CliResult sevrat(const TempDir& dir, const std::vector<std::string>& args) {
  // A fixed clock, so that listings and COD files compare whole.
  return testsupport::runTool("sevrat", args,
                              {dir.path(), {{"SOURCE_DATE_EPOCH", "0"}, {"TZ", "UTC"}}, {}, ""});
}

// Written as the linker writes it: a linked executable (unless the test has
// set other flags).
void writeObject(const TempDir& dir, ObjectBuilder& b, const std::string& name = "prog.out") {
  // Flags left at 0 become F_EXEC, since the tool refuses objects not marked as linked; preWrite
  // runs before write.
  if (b.coff.cFileHdr.f_flags == 0) b.coff.cFileHdr.f_flags = F_EXEC;
  b.coff.cFileName = dir.file(name);
  b.coff.preWrite();
  ASSERT_TRUE(b.coff.write());
}

// main.c of four lines: MOVLW 5 for line 2, a two-word GOTO for line 3,
// an undefined word and a NOP for line 4.
ObjectBuilder sampleObject() {
  ObjectBuilder b(kDurnxDevice);
  b.section(".code", kCode, 0, {0x05, 0x0E, 0x00, 0xEF, 0x00, 0xF0, 0x02, 0x00, 0x00, 0x00});
  uint32_t file = b.file("main.c");
  b.symbol("main", 0, 1, C_EXT);
  b.eof();
  b.line(".code", file, 2, 0);
  b.line(".code", file, 3, 2);
  b.line(".code", file, 3, 4);
  b.line(".code", file, 4, 6);
  b.line(".code", file, 4, 8);
  return b;
}
const char kSampleSource[] = "int x;\nvoid main(void) {\n  x = 5;\n}\n";

std::string pad(const std::string& text, size_t width) {
  // Text at or beyond the width is kept whole, never cut.
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The listing's columns: address at 1, value at 10, disassembly at 19,
// source at 44 and file name at 125.
std::string row(const std::string& address, const std::string& value, const std::string& disasm,
                const std::string& source, const std::string& file) {
  // The widths 6 + 3 + 6 + 3 + 24 + 1 + 80 + 1 add up to 124, so the file name starts in column
  // 125.
  return pad(address, 6) + "   " + pad(value, 6) + "   " + pad(disasm, 24) + " " + pad(source, 80) +
         " " + file + "\n";
}

std::string listingBanner(bool first) {
  // Each page after the first opens with a form feed and a newline.
  return std::string(first ? "" : "\f\n") + banner() +
         "Listing File Generated: Thu Jan  1 00:00:00 1970\n\n\n"
         "Address  Value    Disassembly              Source" + std::string(75, ' ') + "File\n"
         "-------  -------  -----------------------  " + std::string(79, '-') + "  -----\n";
}

TEST(SevratListing, RowsWithCodeTwoWordInstructionsAndIllegalWords) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  dir.write("main.c", kSampleSource);

  CliResult r = sevrat(dir, {"prog.out"});
  EXPECT_EQ(r.out, banner() + kTotals);
  ASSERT_EQ(r.status, 0);

  // One row written out in full, to pin the columns.
  EXPECT_EQ(row("000000", "0e05", "MOVLW     0x5", "void main(void) {", "main.c"),
            "000000   0e05     MOVLW     0x5            void main(void) {" +
                std::string(63, ' ') + " main.c\n");
  EXPECT_EQ(dir.read("prog.lst"),
            listingBanner(true) + row("", "", "", "int x;", "main.c") +
                row("000000", "0e05", "MOVLW     0x5", "void main(void) {", "main.c") +
                row("000002", "ef00", "GOTO      0x0", "  x = 5;", "main.c") +
                row("000004", "f000", "", "", "") +
                row("000006", "0002", "??? Illegal Opcode", "}", "main.c") +
                row("000008", "0000", "NOP       ", "", ""));

  std::unique_ptr<Cod> cod(Cod::make(dir.file("prog.cod").c_str()));
  ASSERT_TRUE(cod);
  // The COD file is a whole number of 512-byte blocks, here 7.
  EXPECT_EQ(dir.read("prog.cod").size(), 7u * 512u);
  const Directory& d = cod->cDirectories.at(0);
  EXPECT_EQ(textOf(d.SourceLen, d.Source, 63), "prog.cod");
  EXPECT_EQ(textOf(d.ProcessorLen, d.Processor, 8), "DRN101");
  EXPECT_EQ(textOf(d.DateLen, d.Date, 7), "01Jan70");
  EXPECT_EQ(d.Time, 0);
  ASSERT_EQ(cod->cSourceNames.size(), 1u);
  EXPECT_EQ(cod->cSourceNames.front().name(), "main.c");
  ASSERT_EQ(cod->cShortSymbols.size(), 1u);
  EXPECT_EQ(cod->cShortSymbols.front().SymbolType, 46);
  EXPECT_EQ(cod->cMemoryMapList.at(0).front().Last, 9);

  std::vector<LineInfo> expected(8, LineInfo(0, 0x02, 1, 0));
  for (const LineInfo& l : {LineInfo(0, 0x90, 1, 0), LineInfo(0, 0x80, 2, 0),
                            LineInfo(0, 0x80, 3, 2), LineInfo(0, 0x00, 3, 4),
                            LineInfo(0, 0x80, 4, 6), LineInfo(0, 0x00, 4, 8)})
    expected.push_back(l);
  const auto& lines = cod->cLineInfoTable.at(0);
  ASSERT_EQ(lines.size(), expected.size());
  size_t i = 0;
  for (const LineInfo& l : lines) {
    EXPECT_EQ(l.Flags, expected[i].Flags) << i;
    EXPECT_EQ(l.Line, expected[i].Line) << i;
    EXPECT_EQ(l.CodeAddress, expected[i].CodeAddress) << i;
    ++i;
  }
}

// A zero byte is a character of its line like any other: the row keeps
// the rest of the line, its file name and its line end.
TEST(SevratListing, AZeroByteInASourceLineStaysInItsRow) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  // Six characters with a zero byte in the middle; the length argument keeps the text after the
  // zero.
  const std::string first("int\0x;", 6);
  dir.write("main.c", first + "\nvoid main(void) {\n  x = 5;\n}\n");

  CliResult r = sevrat(dir, {"prog.out"});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dir.read("prog.lst"),
            listingBanner(true) + row("", "", "", first, "main.c") +
                row("000000", "0e05", "MOVLW     0x5", "void main(void) {", "main.c") +
                row("000002", "ef00", "GOTO      0x0", "  x = 5;", "main.c") +
                row("000004", "f000", "", "", "") +
                row("000006", "0002", "??? Illegal Opcode", "}", "main.c") +
                row("000008", "0000", "NOP       ", "", ""));
}

TEST(SevratListing, PagesBreakAfterEveryNListingLines) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  dir.write("main.c", kSampleSource);
  // With a page length of 2, every two rows are followed by a new banner, including a closing one
  // after the last full page.
  CliResult r = sevrat(dir, {"-N", "2", "prog.out"});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dir.read("prog.lst"),
            listingBanner(true) + row("", "", "", "int x;", "main.c") +
                row("000000", "0e05", "MOVLW     0x5", "void main(void) {", "main.c") +
                listingBanner(false) + row("000002", "ef00", "GOTO      0x0", "  x = 5;", "main.c") +
                row("000004", "f000", "", "", "") + listingBanner(false) +
                row("000006", "0002", "??? Illegal Opcode", "}", "main.c") +
                row("000008", "0000", "NOP       ", "", "") + listingBanner(false));
  std::unique_ptr<Cod> cod(Cod::make(dir.file("prog.cod").c_str()));
  ASSERT_TRUE(cod);
  // Each of the 4 banners adds its 8 records, and the 6 rows add one each.
  EXPECT_EQ(cod->cLineInfoTable.at(0).size(), 8u * 4u + 6u);
}

TEST(SevratListing, IncludesListSwitchesAndLongLines) {
  TempDir dir;
  ObjectBuilder b(kDurnxDevice);
  b.section(".code", kCode, 0, {0x05, 0x0E});
  uint32_t main = b.file("main.c");
  b.file("inc.h", 2);
  b.eof();
  b.symbol(".nolist", 3, N_DEBUG, C_LIST);
  b.symbol(".list", 5, N_DEBUG, C_LIST);
  b.eof();
  b.symbol("main", 0, 1, C_EXT);
  b.line(".code", main, 7, 0);
  writeObject(dir, b);
  std::string longLine(2000, 'a');
  dir.write("main.c", "// main\n#include \"inc.h\"\nhidden 3\nhidden 4\nshown 5\n" + longLine +
                          "\r\nafter long");
  dir.write("inc.h", "#define A 1\n");

  CliResult r = sevrat(dir, {"prog.out"});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dir.read("prog.lst"),
            listingBanner(true) + row("", "", "", "// main", "main.c") +
                row("", "", "", "#include \"inc.h\"", "main.c") +
                row("", "", "", "#define A 1", "inc.h") + row("", "", "", "shown 5", "main.c") +
                row("", "", "", longLine, "main.c") +
                row("000000", "0e05", "MOVLW     0x5", "after long", "main.c"));

  std::unique_ptr<Cod> cod(Cod::make(dir.file("prog.cod").c_str()));
  ASSERT_TRUE(cod);
  const auto& lines = cod->cLineInfoTable.at(0);
  ASSERT_EQ(lines.size(), 8u + 6u);
  auto it = std::next(lines.begin(), 10);  // the included file's line
  EXPECT_EQ(it->FileNum, 1);
  EXPECT_EQ(it->Line, 1);
  EXPECT_EQ(lines.back().Line, 7);
  EXPECT_EQ(lines.back().Flags, 0x80);
}

TEST(SevratCommandLine, UsageAndStatuses) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  dir.write("main.c", kSampleSource);
  struct Case {
    std::vector<std::string> args;
    std::string out;
    int status;
  } cases[] = {
      {{}, banner() + kUsage, 1},
      {{"-q"}, kUsage, 1},  // quiet drops the banner, never the error
      {{"prog.out", "other.out"}, banner() + kUsage, 1},
      {{"prog.out", "-n"}, banner() + kUsage, 1},
      {{"-n", "prog.out"}, banner() + kUsage, 1},  // the name became the page length
      {{"-x", "prog.out"}, banner() + kUsage, 1},  // "-x" is a file name
      {{"-n", "-q", "prog.out"}, "", 0},
      {{"-q", "-Q", "prog.out"}, "", 0},
      {{"", "prog.out"}, banner() + kTotals, 0},
      {{"prog.out"}, banner() + kTotals, 0},
      {{"/V", "prog.out"}, banner() + "Errors    : 0\nWarnings  : 0\n\n", 0},
      {{"/D", "/N", "40", "prog.out"}, banner() + kTotals, 0},
      {{"/D", "/N", "40", "-v", "prog.out"},
       banner() + "Warning - no listing file generated: /n switch ignored\n"
                  "Errors    : 0\nWarnings  : 1\n\n",
       0},
      {{"missing.out"},
       banner() + "Error - Could not open Coff file 'missing.out' for reading.\n"
                  "Errors    : 1\n\n",
       1},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The brackets make an empty argument visible in a failure message.
    for (const auto& a : c.args) shown += "[" + a + "]";
    CliResult r = sevrat(dir, c.args);
    EXPECT_EQ(r.out, c.out) << shown;
    EXPECT_EQ(r.status, c.status) << shown;
  }
}

// Asked for, the usage line is the help: no conversion, and no error.
TEST(SevratCommandLine, HelpRequests) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  dir.write("main.c", kSampleSource);
  // A help request anywhere on the line, quiet or not, prints the usage and ends with status 0
  // before any output file is made.
  for (const char* ask : {"--help", "-h", "-?", "/?", "/H"}) {
    CliResult r = sevrat(dir, {ask, "prog.out"});
    EXPECT_EQ(r.out, banner() + kUsage) << ask;
    EXPECT_EQ(r.status, 0) << ask;
    r = sevrat(dir, {"prog.out", "/q", ask});
    EXPECT_EQ(r.out, kUsage) << ask;
    EXPECT_EQ(r.status, 0) << ask;
  }
  EXPECT_FALSE(dir.exists("prog.cod"));
  EXPECT_FALSE(dir.exists("prog.lst"));
}

TEST(SevratCommandLine, NoListingLeavesTheLineTableEmpty) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  CliResult r = sevrat(dir, {"-d", "prog.out"});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_FALSE(dir.exists("prog.lst"));
  std::unique_ptr<Cod> cod(Cod::make(dir.file("prog.cod").c_str()));
  ASSERT_TRUE(cod);
  EXPECT_TRUE(cod->cLineInfoTable.at(0).empty());
}

TEST(SevratCommandLine, AMissingSourceIsAWarningAndTheCodFileIsWritten) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  // A source that cannot be opened is a warning: the COD file is still written, and the listing
  // holds only its opening banner.
  CliResult r = sevrat(dir, {"-v", "prog.out"});
  EXPECT_EQ(r.out, banner() +
                       "Warning - Could not open source file 'main.c'.\n"
                       "This file will not be present in the list file.\n"
                       "Errors    : 0\nWarnings  : 1\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(dir.exists("prog.cod"));
  EXPECT_EQ(dir.read("prog.lst"), listingBanner(true));
}

// A source that is a FIFO or a device could deliver lines without end: the
// conversion fails, and neither the listing begun nor a COD file stays.
TEST(SevratCommandLine, ASourceThatIsNoRegularFileFailsTheConversion) {
  for (bool fifo : {true, false}) {
    TempDir dir;
    ObjectBuilder b = sampleObject();
    writeObject(dir, b);
    // A FIFO or a link to /dev/zero stands in for the source; either way the run fails and removes
    // both outputs.
    if (fifo)
      ASSERT_EQ(mkfifo(dir.file("main.c").c_str(), 0600), 0);
    else
      ASSERT_EQ(symlink("/dev/zero", dir.file("main.c").c_str()), 0);
    CliResult r = sevrat(dir, {"prog.out"});
    EXPECT_EQ(r.out, banner() + "Error - Source file 'main.c' is not a regular file.\nErrors    : 1\n\n") << fifo;
    EXPECT_EQ(r.status, 1) << fifo;
    EXPECT_FALSE(dir.exists("prog.lst")) << fifo;
    EXPECT_FALSE(dir.exists("prog.cod")) << fifo;
  }
}

TEST(SevratCommandLine, FailedConversionsWriteNoCodFile) {
  TempDir dir;
  ObjectBuilder data(kDurnxDevice);
  data.section(".data", STYP_DATA, 0, {1, 2});
  writeObject(dir, data, "data.out");
  ObjectBuilder unknown(0x0001);
  unknown.section(".code", kCode, 0, {1, 2});
  writeObject(dir, unknown, "unknown.out");
  ObjectBuilder self = sampleObject();
  // An input named self.cod has the same name as its own output, so the run refuses to convert it,
  // and the input must survive.
  writeObject(dir, self, "self.cod");
  ObjectBuilder longName = sampleObject();
  longName.file(std::string(63, 'n') + ".c");
  writeObject(dir, longName, "long.out");
  ObjectBuilder longSymbol = sampleObject();
  longSymbol.symbol(std::string(128, 's'), 0, 1, C_EXT);
  writeObject(dir, longSymbol, "symbol.out");

  struct Case {
    const char* input;
    std::string error;
    const char* unwritten;
  } cases[] = {
      {"data.out", "Coff file 'data.out' must contain at least one 'code' or 'romdata' section.",
       "data.cod"},
      {"unknown.out", "Coff file 'unknown.out' is made for an unknown processor type 0x0001.",
       "unknown.cod"},
      {"self.cod", "Output file 'self.cod' would overwrite the input file.", nullptr},
      {"long.out",
       "Source file '" + std::string(63, 'n') + ".c' name exceeds file format maximum of 62 "
       "characters.",
       "long.cod"},
      {"symbol.out",
       "Symbol '" + std::string(128, 's') + "' name exceeds file format maximum of 127 characters.",
       "symbol.cod"},
  };
  for (const Case& c : cases) {
    CliResult r = sevrat(dir, {c.input});
    EXPECT_EQ(r.out, banner() + "Error - " + c.error + "\nErrors    : 1\n\n") << c.input;
    EXPECT_EQ(r.status, 1) << c.input;
    if (c.unwritten) {
      EXPECT_FALSE(dir.exists(c.unwritten)) << c.input;
    }
  }
  EXPECT_TRUE(dir.exists("self.cod"));
}

TEST(SevratCommandLine, TheDumpToolShowsTheWrittenFile) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  ASSERT_EQ(sevrat(dir, {"-d", "-q", "prog.out"}).status, 0);
  CliResult dump =
      testsupport::runProgram(testsupport::testProgramPath("coddump"), {dir.file("prog.cod")});
  EXPECT_EQ(dump.status, 0);
  EXPECT_NE(dump.out.find("   Processor=DRN101\n"), std::string::npos);
  EXPECT_NE(dump.out.find("LongSymbol:    NameLen=  4,  Type= 46,  Value=0x00000000,  Name= main, "
                          "<address>\n"),
            std::string::npos);
  EXPECT_NE(dump.out.find("MemoryMap:    Start=0x0000,  Last=0x0009\n"), std::string::npos);
}

}  // namespace
}  // namespace cod

namespace cod {
namespace {

TEST(SevratCommandLine, WriteFailuresEndWithAnError) {
  struct Case {
    const char* fullOutput;  // the output that lands on a full device
    std::string error;
    const char* other;  // the run's other output, which must not stay either
  } cases[] = {
      {"prog.lst", "Could not write list file 'prog.lst'.", "prog.cod"},
      {"prog.cod", "Could not write Cod file 'prog.cod'.", "prog.lst"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ObjectBuilder b = sampleObject();
    writeObject(dir, b);
    dir.write("main.c", kSampleSource);
    // Writes to /dev/full fail with a full-device error, so whichever output is routed there fails
    // and the other output of the run must be gone as well.
    ASSERT_EQ(symlink("/dev/full", dir.file(c.fullOutput).c_str()), 0);
    CliResult r = sevrat(dir, {"prog.out"});
    EXPECT_EQ(r.out, banner() + "Error - " + c.error + "\nErrors    : 1\n\n") << c.fullOutput;
    EXPECT_EQ(r.status, 1) << c.fullOutput;
    EXPECT_FALSE(dir.exists(c.other)) << c.fullOutput;
  }
}

}  // namespace
}  // namespace cod

namespace cod {
namespace {

// The whole COD file of the sample, every table and field, against a dump
// written by hand.
TEST(SevratListing, TheCodFileOfTheSampleMatchesItsGoldenDump) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  writeObject(dir, b);
  dir.write("main.c", kSampleSource);
  ASSERT_EQ(sevrat(dir, {"-q", "prog.out"}).status, 0);
  CliResult dump =
      testsupport::runProgram(testsupport::testProgramPath("coddump"), {dir.file("prog.cod")});
  ASSERT_EQ(dump.status, 0);
  // The dump is compared whole against the golden file, so any changed field or table shows up.
  EXPECT_EQ(dump.out, testsupport::readFile(std::string(COD_GOLDEN_DIR) + "/sample.dump"));
}

}  // namespace
}  // namespace cod

namespace cod {
namespace {

// Only the linker's output converts; a refused or failed run leaves no COD
// file or listing of its names, older ones included.
TEST(SevratCommandLine, UnlinkedObjectsAreRefusedAndLeaveNoOutputs) {
  TempDir dir;
  ObjectBuilder unlinked = sampleObject();
  unlinked.coff.cFileHdr.f_flags = F_GENERIC;  // as the assembler marks a family object
  writeObject(dir, unlinked, "u.o");
  ObjectBuilder relocated = sampleObject();
  // A relocation left in .code marks an object the linker has not finished with.
  relocated.coff.cRelocs[".code"].push_back(reloc{0, 0, 0, 1});
  writeObject(dir, relocated, "r.o");
  struct Case {
    const char* input;
    std::string error;
  } cases[] = {
      {"u.o", "Coff file 'u.o' is not a linked executable; link it with _bandor first."},
      {"r.o", "Coff file 'r.o' still holds relocations in section '.code'; link it with _bandor first."},
      {"missing.o", "Could not open Coff file 'missing.o' for reading."},
  };
  for (const Case& c : cases) {
    // The output base is the input name up to its first dot; older outputs of that base are
    // planted to check that a failed run removes them.
    std::string base = std::string(c.input).substr(0, std::string(c.input).find('.'));
    dir.write(base + ".cod", "an earlier program");
    dir.write(base + ".lst", "an earlier listing");
    CliResult r = sevrat(dir, {"/q", c.input});
    EXPECT_EQ(r.out, "Error - " + c.error + "\n") << c.input;
    EXPECT_EQ(r.status, 1) << c.input;
    EXPECT_FALSE(dir.exists(base + ".cod")) << c.input;
    EXPECT_FALSE(dir.exists(base + ".lst")) << c.input;
  }
  // Without a listing, only the COD file is this run's to remove.
  dir.write("u.cod", "an earlier program");
  dir.write("u.lst", "an earlier listing");
  EXPECT_EQ(sevrat(dir, {"/q", "/d", "u.o"}).status, 1);
  EXPECT_FALSE(dir.exists("u.cod"));
  EXPECT_TRUE(dir.exists("u.lst"));
}

// A fatal report ends the program from inside the listing; the listing
// begun by then is removed with every other output of the run.
TEST(SevratCommandLine, AFatalErrorLeavesNoOutputBehind) {
  TempDir dir;
  ObjectBuilder b = sampleObject();
  uint32_t lost = b.symbol("lost", 0, N_DEBUG, C_AUTO);
  b.coff.cSymbols[lost]._n_zeroes = 0;
  // The name offset points past the string table, so looking the name up is a fatal error that
  // ends the run with status 255.
  b.coff.cSymbols[lost]._n_offset = 0x7FFF;  // beyond the string table
  // A trailing entry keeps "lost" out of the last slot, so the scans reach it.
  b.symbol("last", 0, N_DEBUG, C_AUTO);       // the listing's scans stop before the last slot
  writeObject(dir, b);
  dir.write("main.c", kSampleSource);

  CliResult r = sevrat(dir, {"prog.out"});
  EXPECT_EQ(r.out, banner() + "Error - Unable to find symbol name in string table.\n"
                              "Errors    : 1\n\n");
  EXPECT_EQ(r.status, 255);
  EXPECT_FALSE(dir.exists("prog.lst"));
  EXPECT_FALSE(dir.exists("prog.cod"));
}

}  // namespace
}  // namespace cod

namespace cod {
namespace {

// Which ".list" and ".nolist" entries decide a line: the first one for that
// line from the file's entries on, and none behind the next ".file" entry,
// even one that is never listed.
TEST(SevratListing, TheFirstListSwitchBeforeTheNextFileEntryDecides) {
  // Cases are built in order: a ".nolist" and a ".list" for the same line leave the line hidden
  // when ".nolist" comes first and listed when ".list" comes first, and a switch placed after a
  // never-listed ".file" entry has no effect on main.c.
  struct Switch {
    const char* name;  // ".list", ".nolist", or "hidden" for a never-listed ".file"
    uint32_t line;
  };
  struct Case {
    const char* what;
    std::vector<Switch> switches;
    std::vector<int> listed;
  } cases[] = {
      {"off at 2, on at 3", {{".nolist", 2}, {".list", 3}}, {1, 3}},
      {"off then on for line 2", {{".nolist", 2}, {".list", 2}}, {1}},
      {"on then off for line 2", {{".list", 2}, {".nolist", 2}}, {1, 2, 3}},
      {"behind a hidden file entry", {{"hidden", 0}, {".nolist", 2}}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ObjectBuilder b(kDurnxDevice);
    b.section(".code", kCode, 0, {0x05, 0x0E});
    b.file("main.c");
    bool hidden = false;
    for (const Switch& s : c.switches) {
      if (std::string(s.name) == "hidden") {
        b.file("hidden.h", 0, 1);
        hidden = true;
      } else {
        b.symbol(s.name, s.line, N_DEBUG, C_LIST);
      }
    }
    // A hidden ".file" entry needs its own ".eof" before main.c's one.
    if (hidden) b.eof();
    b.eof();
    b.symbol("main", 0, 1, C_EXT);
    writeObject(dir, b);
    dir.write("main.c", "line 1\nline 2\nline 3\n");

    CliResult r = sevrat(dir, {"-q", "prog.out"});
    ASSERT_EQ(r.status, 0) << c.what;
    std::string expected = listingBanner(true);
    for (int line : c.listed)
      expected += row("", "", "", "line " + std::to_string(line), "main.c");
    EXPECT_EQ(dir.read("prog.lst"), expected) << c.what;
  }
}

}  // namespace
}  // namespace cod

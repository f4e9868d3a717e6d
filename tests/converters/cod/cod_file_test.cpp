// Writing, reading back and dumping COD files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "converters/cod/cod.h"
#include "tests/converters/cod/codtest.h"
#include "objfile/error.h"
#include "tests/support/cli.h"

namespace cod {
namespace {

using testsupport::TempDir;

// Prints the whole model through Cod::print into a string, so two models can be compared as text;
// the round-trip test treats equal dumps as equal models.
std::string dump(Cod& cod) {
  std::ostringstream out;
  cod.print(out);
  return out.str();
}

// Same as dump but for a single record; works for any type with a const print taking an output
// stream.
template <class Record>
std::string dumpOf(const Record& record) {
  std::ostringstream out;
  record.print(out);
  return out.str();
}

// Reads a file and gives its model together with what was printed.
std::unique_ptr<Cod> readCod(const std::string& path, std::string* printed = nullptr) {
  // Cod::make reports its faults on stdout, so capture starts before the call and stops right
  // after it; the text reaches the caller only when printed is given. A failed read gives a null
  // pointer, which the fault tests check.
  testing::internal::CaptureStdout();
  std::unique_ptr<Cod> cod(Cod::make(path.c_str()));
  std::string out = testing::internal::GetCapturedStdout();
  if (printed) *printed = out;
  return cod;
}

// A model with a record in every table and two directories.
void fillModel(Cod& cod) {
  // Each addDirectory call adds one directory, and the per-directory tables (raw data, line info,
  // memory maps) are then used at indexes 0 and 1.
  addDirectory(cod);
  addDirectory(cod);
  Directory& d = cod.cDirectories[0];
  // The third argument is the field's capacity; the name test shows Source clipped at its 63.
  storeText(d.VersionLen, d.Version, 19, "SEVRAT 3.40");
  storeText(d.ProcessorLen, d.Processor, 8, "DEV18");
  Block code;
  // The cast wraps, so the pattern is not a plain count: i = 40 gives 280, stored as 24. The block
  // compare at the end of the round trip then checks real content.
  for (int i = 0; i < 512; ++i) code.bytes[i] = static_cast<uint8_t>(i * 7);
  cod.cRawDataMap[0][0] = code;
  // An all-zero block under key 9 must come back as a present entry, not be dropped.
  cod.cRawDataMap[0][9] = Block();
  cod.cRawDataMap[1][2] = code;
  // Thirty-three 16-byte symbols are one more than the 32 that fill a block, so the symbol table
  // needs two blocks.
  for (int i = 0; i < 33; ++i)
    cod.cShortSymbols.emplace_back("sym" + std::to_string(i), SymbolTypes::address, i * 3);
  cod.cSourceNames.emplace_back("main.c");
  cod.cSourceNames.emplace_back("inc/defs.h");
  // Ninety 6-byte records pass the 85 that fit one block, so directory 0 needs two line blocks.
  for (int i = 1; i <= 90; ++i) cod.cLineInfoTable[0].emplace_back(1, 0x80, i, i * 2);
  // A negative code address checks that the sign survives the 16-bit field.
  cod.cLineInfoTable[1].emplace_back(0, 0x00, 7, -2);
  cod.cMemoryMapList[0].emplace_back(0, 0x1FF);
  cod.cMemoryMapList[1].emplace_back(0x400, 0x5FF);
  // NameLen is set by hand to the length of Name; the two are kept separately.
  LongSymbol ls;
  ls.NameLen = 20;
  ls.Name = "a_rather_long_symbol";
  ls.Type = 47;
  ls.Value = 0x12345;
  cod.cLongSymbols.push_back(ls);
  cod.cLocalGroups.emplace_back(0x10, 0x20,
                                std::list<Symbol>{Symbol("i", SymbolTypes::local, 1),
                                                  Symbol("j", SymbolTypes::local, 2)});
  cod.cDebugMsgs.emplace_back(0x40, 'a', 5, "hello");
}

// The order setFileName, preWrite, write is needed: preWrite fills the block numbers and stamps
// that write stores, and the dump of the written model includes them, so the reread model must
// match them exactly.
TEST(CodFile, WriteReadDumpRoundTrips) {
  TempDir dir;
  Cod cod;
  fillModel(cod);
  // setFileName also fills the directory's Source field, as the name test shows.
  cod.setFileName(dir.file("round.cod"));
  ASSERT_TRUE(cod.preWrite());
  ASSERT_TRUE(cod.write());

  std::unique_ptr<Cod> back = readCod(dir.file("round.cod"));
  ASSERT_TRUE(back);
  EXPECT_EQ(dump(*back), dump(cod));
  // Sanity of the comparison itself: the tables really came back.
  EXPECT_EQ(back->cShortSymbols.size(), 33u);
  EXPECT_EQ(back->cLineInfoTable[0].size(), 90u);
  // Compares the bytes of one code block directly, beyond the hex dump.
  EXPECT_EQ(back->cRawDataMap[1].at(2), cod.cRawDataMap[1].at(2));
  EXPECT_EQ(back->cLocalGroups.front().Symbols.size(), 2u);
}

// An existing longer file must be cut to the new size, and a name longer than the directory field
// still names the file it writes to.
TEST(CodFile, WriteReplacesAnExistingFileAndNamesItWhole) {
  TempDir dir;
  // A name longer than the directory's 63 characters.
  std::string name = dir.file(std::string(70, 'n') + ".cod");
  // 5000 bytes of filler, far more than the result, so a result of 512 bytes shows the old content
  // was truncated and not just overwritten at the start.
  testsupport::writeFile(name, std::string(5000, 'x'));
  Cod cod;
  addDirectory(cod);
  cod.setFileName(name);
  // setFileName stores only 63 characters of the name in the directory.
  EXPECT_EQ(cod.cDirectories[0].SourceLen, 63);
  ASSERT_TRUE(cod.preWrite());
  ASSERT_TRUE(cod.write());
  // A model with one directory and no tables is just the directory block.
  EXPECT_EQ(testsupport::readFile(name).size(), 512u);
}

// Each failed write prints a message naming the file and returns false.
TEST(CodFile, WriteFailuresAreReported) {
  TempDir dir;
  Cod cod;
  addDirectory(cod);
  // preWrite needs no file name; the name is first used when write opens the file.
  ASSERT_TRUE(cod.preWrite());

  testing::internal::CaptureStdout();
  // With no name set the open fails and the name prints as empty quotes.
  EXPECT_FALSE(cod.write());  // no name at all
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error - Could not open Cod file '' for writing.\n");

  // A path under a directory that does not exist fails at the open, not at the write.
  cod.setFileName(dir.file("missing/dir.cod"));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(cod.write());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error - Could not open Cod file '" + dir.file("missing/dir.cod") + "' for writing.\n");

  // A full device takes the bytes into its buffer and fails on the flush.
  cod.setFileName("/dev/full");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(cod.write());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error - Could not write Cod file '/dev/full'.\n");
}

// preWrite checks that names and block counts fit the file format before anything is written.
TEST(CodFile, ModelsThatDoNotFitTheFormatAreRefused) {
  Cod names;
  addDirectory(names);
  LongSymbol ls;
  ls.Name = std::string(128, 'x');
  // 128 does not fit int8_t, so NameLen holds -128; the message is built from the Name string,
  // which keeps all 128 characters.
  ls.NameLen = static_cast<int8_t>(128);
  names.cLongSymbols.push_back(ls);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(names.preWrite());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error - Symbol '" + std::string(128, 'x') +
                "' name exceeds file format maximum of 127 characters.\n");

  Cod big;
  addDirectory(big);
  // The name is set so that the block-count message can quote it.
  big.setFileName("big.cod");
  // 250 directories with 128 code blocks each and 33,000 symbols (1032
  // blocks) pass the 32,768 blocks that 16-bit block numbers can reach.
  for (int d = 1; d < 250; ++d) addDirectory(big);
  // Keys 0 to 127 are the highest code keys a directory may hold; key 128 trips an assertion in
  // the layout death test.
  for (auto& image : big.cRawDataMap)
    for (int k = 0; k < 128; ++k) image[k] = Block();
  big.cShortSymbols.assign(33000, Symbol("s", SymbolTypes::address, 0));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(big.preWrite());
  // 250 directory blocks plus 250 × 128 = 32000 code blocks plus 1032 symbol blocks give 33282.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error - Cod file 'big.cod' would need 33282 blocks; the file format holds at most "
            "32768.\n");
}

// Raw files for the reader: blocks given as (number, directory or bytes).
class RawCod {
 public:
  // The file starts all zero, so every field and table not set reads as 0; directory and byte
  // write through operator[], so block and offset must lie inside the size given here.
  explicit RawCod(size_t blocks) : bytes_(blocks * BLOCK_SIZE, '\0') {}
  void directory(size_t block, const Directory& dir) {
    // encode writes the directory's on-disk form over that whole block.
    dir.encode(reinterpret_cast<uint8_t*>(&bytes_[block * BLOCK_SIZE]));
  }
  void byte(size_t block, size_t offset, uint8_t value) {
    bytes_[block * BLOCK_SIZE + offset] = static_cast<char>(value);
  }
  // Lets a case cut the file below one block to test the first-directory check.
  void truncate(size_t size) { bytes_.resize(size); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// An all-zero first block is taken as one directory with CodType 0: NextDir 0 ends the chain and
// every table start of 0 means absent, so the reader still gives one entry in each per-directory
// table.
TEST(CodReader, AZeroBlockIsAnEmptyModel) {
  TempDir dir;
  dir.write("zero.cod", std::string(512, '\0'));
  std::unique_ptr<Cod> cod = readCod(dir.file("zero.cod"));
  ASSERT_TRUE(cod);
  ASSERT_EQ(cod->cDirectories.size(), 1u);
  EXPECT_EQ(cod->cDirectories[0].CodType, 0);
  EXPECT_TRUE(cod->cShortSymbols.empty());
  ASSERT_EQ(cod->cLineInfoTable.size(), 1u);
  EXPECT_TRUE(cod->cLineInfoTable[0].empty());
  ASSERT_EQ(cod->cMemoryMapList.size(), 1u);
  ASSERT_EQ(cod->cRawDataMap.size(), 1u);
  EXPECT_TRUE(cod->cRawDataMap[0].empty());
}

// Each case spoils the first directory or the file; the reader must return null and print the file
// name followed by the table that failed.
TEST(CodReader, FaultsNameTheFileAndTheTable) {
  struct Case {
    const char* what;
    std::function<void(Directory& first, RawCod& file)> make;
    const char* after;
  } cases[] = {
      {"empty file", [](Directory&, RawCod& f) { f.truncate(0); },
       "' does not have a properly formed first directory."},
      {"short file", [](Directory&, RawCod& f) { f.truncate(300); },
       "' does not have a properly formed first directory."},
      {"next directory past the end", [](Directory& d, RawCod&) { d.NextDir = 9; },
       "' does not have a properly formed linked directory."},
      {"directory chain that loops",
       [](Directory& d, RawCod& f) {
         // Directory 1 points at itself, so following NextDir would never end; the reader must
         // detect it.
         d.NextDir = 1;
         Directory loop;
         loop.NextDir = 1;
         f.directory(1, loop);
       },
       "' does not have a properly formed linked directory."},
      {"symbols past the end", [](Directory& d, RawCod&) { d.SymTab = 2; d.SymEnd = 4; },
       "' does not have a proper symbol table."},
      {"names", [](Directory& d, RawCod&) { d.NamTab = d.NamEnd = 7; },
       "' does not have a proper name table."},
      {"lines", [](Directory& d, RawCod&) { d.LineTab = d.LineEnd = 7; },
       "' does not have a proper line info table."},
      {"memory map", [](Directory& d, RawCod&) { d.MemMapOfs = d.MemMapEnd = 7; },
       "' does not have a proper memory map table."},
      {"long symbols", [](Directory& d, RawCod&) { d.LSymTab = d.LSymEnd = 7; },
       "' does not have a proper long symbol table."},
      {"local vars", [](Directory& d, RawCod&) { d.LocalVars = d.LocalEnd = 7; },
       "' does not have a proper local vars table."},
      {"debug messages", [](Directory& d, RawCod&) { d.MessTab = d.MessEnd = 7; },
       "' does not have a proper debug message table."},
      {"index", [](Directory& d, RawCod&) { d.Index[4] = 7; },
       "' does not have a proper Index."},
  };
  // Three blocks, numbered 0 to 2, so pointers such as 4, 7 or 9 in the cases lie past the end.
  TempDir dir;
  for (const Case& c : cases) {
    RawCod file(3);
    Directory first;
    c.make(first, file);
    // The directory is written only while the file still holds a full block, so the truncated
    // cases stay short.
    if (file.bytes().size() >= 512) file.directory(0, first);
    // The quotes and spaces in the name show that the message quotes the path exactly as given.
    std::string name = dir.file(std::string("bad '") + c.what + "'.cod");
    testsupport::writeFile(name, file.bytes());
    std::string printed;
    // Streaming c.what labels the failing case in the test output.
    EXPECT_FALSE(readCod(name, &printed)) << c.what;
    EXPECT_EQ(printed, "Error - Cod file '" + name + c.after + "\n") << c.what;
  }
  std::string printed;
  // A path that does not exist fails at the open with its own message.
  EXPECT_FALSE(readCod(dir.file("none.cod"), &printed));
  EXPECT_EQ(printed, "Error - Could not open Cod file '" + dir.file("none.cod") + "' for reading.\n");
}

// A start of 0 means the table is absent whatever its end says, and an end below the start reads
// nothing; two Index entries naming one block each get a copy of it.
TEST(CodReader, TablesWithoutStartOrRunningBackwardsReadNothing) {
  TempDir dir;
  RawCod file(3);
  Directory first;
  first.SymTab = 0;
  first.SymEnd = 2;  // no start: absent
  first.NamTab = 2;
  first.NamEnd = 1;  // end below start: nothing
  first.Index[3] = 1;
  first.Index[5] = 1;  // the same block twice
  file.directory(0, first);
  file.byte(1, 0, 0xAB);
  // A 5 at block 2 would be read as a symbol name length if the symbol or name table were read;
  // neither is.
  file.byte(2, 0, 5);  // a symbol record that must not be read
  testsupport::writeFile(dir.file("t.cod"), file.bytes());
  std::unique_ptr<Cod> cod = readCod(dir.file("t.cod"));
  ASSERT_TRUE(cod);
  EXPECT_TRUE(cod->cShortSymbols.empty());
  EXPECT_TRUE(cod->cSourceNames.empty());
  // Keys 3 and 5 both came from block 1.
  ASSERT_EQ(cod->cRawDataMap[0].size(), 2u);
  EXPECT_EQ(cod->cRawDataMap[0].at(3).bytes[0], 0xAB);
  EXPECT_EQ(cod->cRawDataMap[0].at(5).bytes[0], 0xAB);
}

// Each record prints one line in a fixed layout; symbol-like records add their type name and a
// blank line.
TEST(CodDump, RecordLines) {
  LongSymbol ls;
  ls.NameLen = 4;
  ls.Name = "main";
  ls.Type = 46;
  ls.Value = 0x12345;
  LongSymbol bad = ls;
  // A type outside the name table prints as bad type.
  bad.Type = -1;
  Symbol odd("x", SymbolTypes::address, -1);
  // 152 is one past 151, the last type symbolTypeName names.
  odd.SymbolType = 152;
  SourceName high("h.c");
  // 200 stored in int8_t reads back as -56; the negative length prints no characters of the name.
  high.FileNameLen = static_cast<int8_t>(200);

  // The value 0x124 prints in decimal as 292.
  EXPECT_EQ(dumpOf(Symbol("main", SymbolTypes::address, 0x124)),
            "Symbol:    NameLen=  4,  Name=         main,  SymbolType= 46,  SymbolValue= 292, "
            "<address>\n\n");
  EXPECT_EQ(dumpOf(Symbol("abcdefghijkl", SymbolTypes::constant, 5)),
            "Symbol:    NameLen= 12,  Name= abcdefghijkl,  SymbolType= 47,  SymbolValue=   5, "
            "<constant>\n\n");
  EXPECT_EQ(dumpOf(odd),
            "Symbol:    NameLen=  1,  Name=            x,  SymbolType=152,  SymbolValue=  -1, "
            "<bad type>\n\n");
  EXPECT_EQ(dumpOf(SourceName("f.c")), "SourceName:    FileNameLen=  3,  FileName=f.c\n");
  EXPECT_EQ(dumpOf(high), "SourceName:    FileNameLen=-56,  FileName=\n");
  EXPECT_EQ(dumpOf(LineInfo(1, 0x80, 12, 0x124)),
            "LineInfo:    FileNum=  1,  Flags=0x80,  Line=   12,  CodeAddress=0x0124\n");
  // A 16-bit code address of -25536 prints unsigned: -25536 + 65536 = 40000 = 0x9c40.
  EXPECT_EQ(dumpOf(LineInfo(-100, 0x02, -25536, -25536)),
            "LineInfo:    FileNum=-100,  Flags=0x02,  Line=-25536,  CodeAddress=0x9c40\n");
  EXPECT_EQ(dumpOf(MemoryMap(0x100, 0x108)), "MemoryMap:    Start=0x0100,  Last=0x0108\n");
  EXPECT_EQ(dumpOf(ls),
            "LongSymbol:    NameLen=  4,  Type= 46,  Value=0x00012345,  Name= main, <address>\n\n");
  EXPECT_EQ(dumpOf(bad),
            "LongSymbol:    NameLen=  4,  Type= -1,  Value=0x00012345,  Name= main, <bad type>\n\n");
  EXPECT_EQ(dumpOf(DebugMsg(0x1234, 'e', 2, "hi")),
            "DebugMsg:    Address=0x00001234,  Type=  e,  MsgLen=  2,  Msg= hi\n");
  EXPECT_EQ(dumpOf(LocalGroup(0x10, 0x20, {})),
            "LocalGroup----{\n   StartAddr=0x00000010,  EndAddr=0x00000020\n}----LocalGroup\n\n");
  EXPECT_EQ(dumpOf(LocalGroup(0, 1, {Symbol("i", SymbolTypes::local, 1)})),
            "LocalGroup----{\n   StartAddr=0x00000000,  EndAddr=0x00000001\n"
            "Symbol:    NameLen=  1,  Name=            i,  SymbolType=137,  SymbolValue=   1, "
            "<local>\n\n}----LocalGroup\n\n");
}

// 512 bytes print as 16 lines of 8 groups, each group 8 hex digits for 4 bytes: 16 × 8 × 4 = 512.
TEST(CodDump, ZeroBlockIsSixteenLinesOfEightGroups) {
  std::string line = "";
  for (int g = 0; g < 8; ++g) line += "00000000 ";
  std::string expected = "Block: --sizeof(Block)=512\n";
  for (int i = 0; i < 15; ++i) expected += line + "\n";
  // Only the last line drops its trailing space and gets a blank line after it.
  expected += line.substr(0, line.size() - 1) + "\n\n";
  EXPECT_EQ(dumpOf(Block()), expected);
}

// Only non-zero Index entries print, and every Spare entry prints, including the one kept only in
// memory.
TEST(CodDump, DirectoryAndModel) {
  Cod cod;
  addDirectory(cod);
  Directory& d = cod.cDirectories[0];
  d.Index[2] = 3;
  storeText(d.SourceLen, d.Source, 63, "p.cod");
  storeText(d.DateLen, d.Date, 7, "05Mar03");
  d.Time = 907;
  storeText(d.VersionLen, d.Version, 19, "SEVRAT 3.40");
  d.Spare[0] = -1;
  cod.cMemoryMapList[0].emplace_back(1, 2);
  std::string spare = "-1 ";
  // 43 Spare values in all: the -1 and 42 zeros.
  for (int i = 1; i < 43; ++i) spare += "0 ";
  // CodType prints 1 because a new Directory starts with CodType 1.
  EXPECT_EQ(dump(cod),
            "Directory[0]=\n"
            "Directory: \n"
            "   Index[2]=3\n"
            "   SourceLen=5\n   Source=p.cod\n"
            "   DateLen=7\n   Date=05Mar03\n   Time=907\n"
            "   VersionLen=11\n   Version=SEVRAT 3.40\n"
            "   CompilerLen=0\n   Compiler=\n"
            "   NoticeLen=0\n   Notice=\n"
            "   SymTab=0\n   SymEnd=0\n   NamTab=0\n   NamEnd=0\n   LineTab=0\n   LineEnd=0\n"
            "   AddrSize=0\n"
            "   HighAddr=0\n   NextDir=0\n   MemMapOfs=0\n   MemMapEnd=0\n   LocalVars=0\n"
            "   LocalEnd=0\n   CodType=1\n"
            "   ProcessorLen=0\n   Processor=\n"
            "   LSymTab=0\n   LSymEnd=0\n   MessTab=0\n   MessEnd=0\n"
            "   Spare=" + spare + "\n"
            "LineInfoTable[0]=\n"
            "MemoryMapList[0]=\n"
            "MemoryMap:    Start=0x0001,  Last=0x0002\n"
            "RawDataMap[0]=\n");
}

}  // namespace
}  // namespace cod

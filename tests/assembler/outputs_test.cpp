// The files of an absolute assembly: listing, cross-reference file and COD
// file, read back whole (TZ=UTC, SOURCE_DATE_EPOCH=0 fix the time stamps).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "converters/cod/cod.h"
#include "tests/assembler/program_run.h"
#include "tests/support/cli.h"

namespace {

using testsupport::TempDir;

testsupport::CliResult assemble(const TempDir& dir, const std::vector<std::string>& args) {
  return asmtest::runAssembler(dir, args);
}

std::string blanks(size_t n) { return std::string(n, ' '); }

// The first header line of a page for the main file T.ASM.
std::string header(int page) {
  return "OSTREL 03.30 Released" + blanks(7) + blanks(2) + blanks(27) + "T.ASM" + blanks(3) + "1-1-1970" + blanks(2) +
         "0:00:00" + blanks(9) + "PAGE  " + std::to_string(page) + "\n";
}

const char* const kSmallProgram =
    "        processor brinx\n"
    "val     equ     5\n"
    "        org     2\n"
    "go      movlw   val\n"
    "        goto    go\n"
    "        end\n";

std::unique_ptr<cod::Cod> readCod(const TempDir& dir, const std::string& name) {
  return std::unique_ptr<cod::Cod>(cod::Cod::make(dir.file(name).c_str()));
}

TEST(AssemblerOutputs, ListingOfASmallProgram) {
  TempDir dir;
  dir.write("t.asm", kSmallProgram);
  auto r = assemble(dir, {"t.asm", "/q"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::string firstHeaders = "\n\nLOC  OBJECT CODE     LINE SOURCE TEXT\n  VALUE\n\n";
  std::string expected =
      header(1) + firstHeaders +
      blanks(22) + "00001         processor brinx\n" +
      "  00000005" + blanks(12) + "00002 val     equ     5\n" +
      "0002" + blanks(18) + "00003         org     2\n" +
      "0002   3005" + blanks(11) + "00004 go      movlw   val\n" +
      "0003   2802" + blanks(11) + "00005         goto    go\n" +
      blanks(22) + "00006         end\n" +
      "\f" + header(2) + "\n\nSYMBOL TABLE\n  LABEL" + blanks(27) + "  VALUE \n\n" +
      "__BRINX" + blanks(27) + "00000001\n" +
      "go" + blanks(32) + "00000002\n" +
      "val" + blanks(31) + "00000005\n" +
      "\n\nMEMORY USAGE MAP ('X' = Used,  '-' = Unused)\n\n" +
      "0000 : --XX------------ ---------------- ---------------- ----------------\n" +
      "\nAll other memory blocks unused.\n\n" +
      "Program Memory Words Used:     2\n" +
      "Program Memory Words Free:  8190\n\n" +
      "\nErrors   :     0\n" +
      "Warnings :     0 reported,     0 suppressed\n" +
      "Messages :     0 reported,     0 suppressed\n\n\f";
  EXPECT_EQ(dir.read("t.LST"), expected);
  EXPECT_EQ(dir.read("t.HEX"), ":020000040000FA\n:040004000530022899\n:00000001FF\n");
}

// One word at location 4 on every family: how the listing shows addresses
// and code, how the map counts, and where the hex file puts the bytes.
TEST(AssemblerOutputs, EachFamilyListsAndCountsItsOwnWay) {
  struct Case {
    const char* processor;
    const char* codeLine;
    const char* mapCells;
    const char* counts;
    const char* record;
  };
  const std::vector<Case> cases = {
      // Word-addressed: ORG 4 is byte 8; the map has a cell per word.
      {"arlox", "0004   0012 ", "----X-----------",
       "Program Memory Words Used:     1\nProgram Memory Words Free:  2047\n", ":020008001200E4"},
      // The older 16-bit family has no free count.
      {"cadex", "0004   0012 ", "----X-----------", "Program Memory Words Used:     1\n", ":020008001200E4"},
      // Byte-addressed with six-digit addresses; a count wider than its field.
      {"durnx", "000004 0012 ", "----XX----------",
       "Program Memory Bytes Used:     2\nProgram Memory Bytes Free: 2097150\n", ":020004001200E8"},
      // Serial EEPROM data: one byte per word, or two high byte first.
      {"sermem8", "0004 12 ", "----X-----------", "Memory Bytes Used:     1\nMemory Bytes Free:   127\n",
       ":0100040012E9"},
      {"sermem16", "0004 0012 ", "----XX----------", "Memory Bytes Used:     2\nMemory Bytes Free:   126\n",
       ":020004000012E8"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("t.asm", std::string(" processor ") + c.processor + "\n org 4\n dw 0x12\n end\n");
    ASSERT_EQ(assemble(dir, {"t.asm", "/q"}).status, 0) << c.processor;
    std::string lst = dir.read("t.LST");
    std::string code = c.codeLine;
    EXPECT_NE(lst.find("\n" + code + blanks(22 - code.size()) + "00003  dw 0x12\n"), std::string::npos)
        << c.processor << "\n" << lst;
    std::string map = std::string("0000 : ") + c.mapCells + " " + std::string(16, '-') + " " + std::string(16, '-') +
                      " " + std::string(16, '-') + "\n";
    EXPECT_NE(lst.find(map), std::string::npos) << c.processor;
    EXPECT_NE(lst.find("\n\n" + std::string(c.counts) + "\n\nErrors"), std::string::npos) << c.processor << "\n" << lst;
    EXPECT_EQ(dir.read("t.HEX"), ":020000040000FA\n" + std::string(c.record) + "\n:00000001FF\n") << c.processor;
  }
}

TEST(AssemblerOutputs, CrossReferenceFile) {
  TempDir dir;
  dir.write("t.asm", kSmallProgram);
  auto r = assemble(dir, {"t.asm", "/q", "/x"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::string file = "T.ASM" + blanks(28);
  std::string expected =
      header(1) + "\n" + blanks(26) + "OSTREL Cross Reference File\n\n" +
      "LABEL" + blanks(27) + " TYPE FILE NAME" + blanks(18) + "SOURCE FILE REFERENCES\n" +
      "-----" + blanks(27) + " ---- ---------" + blanks(18) + "----------------------\n\n" +
      "__BRINX" + blanks(26) + " V   " + file + "    1*\n" +
      "go" + blanks(31) + " A   " + file + "    4*    5.\n" +
      "val" + blanks(30) + " C   " + file + "    2*    4.\n" +
      "\n\nLABEL TYPES\n-----------\nA  Address \nC  Constant\nE  External\nM  Macro   \n"
      "S  Segment \nU  Unknown \nV  Variable\nX  Other   \n";
  EXPECT_EQ(dir.read("t.XRF"), expected);
  // Without /x there is no cross-reference file.
  TempDir plain;
  plain.write("t.asm", kSmallProgram);
  ASSERT_EQ(assemble(plain, {"t.asm", "/q"}).status, 0);
  EXPECT_FALSE(plain.exists("t.XRF"));
}

TEST(AssemblerOutputs, CrossReferencesAcrossFilesAndWideLines) {
  TempDir dir;
  dir.write("inc.inc", " movlw k\n movlw k\n");
  std::string source = " processor brinx\nk equ 1\n include \"inc.inc\"\n";
  for (int i = 0; i < 11; ++i) source += " movlw k\n";
  source += " end\n";
  dir.write("t.asm", source);
  auto r = assemble(dir, {"t.asm", "/q", "/x"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::string xrf = dir.read("t.XRF");
  std::string main = "T.ASM" + blanks(28);
  std::string inc = "INC.INC" + blanks(26);
  // Ten references fit a line at width 132; the eleventh wraps under the first;
  // the second file starts a new line indented by 38 blanks.
  std::string expected = "k" + blanks(32) + " C   " + main + "    2*    4.    5.    6.    7.    8.    9.   10.   11." +
                         "   12.\n" + blanks(71) + "   13.   14.\n" + blanks(38) + inc + "    1.    2.\n";
  EXPECT_NE(xrf.find(expected), std::string::npos) << xrf;
}

TEST(AssemblerOutputs, SymbolTableColumns) {
  TempDir dir;
  std::string longName(32, 'n');
  dir.write("t.asm", " processor brinx\n" + longName + " equ 0x1234\n end\n");
  auto r = assemble(dir, {"t.asm", "/q", "/x", "/dspeed=fast"});
  ASSERT_EQ(r.status, 0) << dir.read("t.ERR");
  std::string lst = dir.read("t.LST");
  // A name of 32 characters keeps two blanks before its value; a #define
  // shows its replacement text.
  EXPECT_NE(lst.find("\n" + longName + "  00001234\n"), std::string::npos) << lst;
  EXPECT_NE(lst.find("\nspeed" + blanks(29) + "fast\n"), std::string::npos) << lst;
  // One blank before the kind field in the cross-reference file. A
  // command-line #define is defined at the start of pass 2, line 0.
  std::string xrf = dir.read("t.XRF");
  EXPECT_NE(xrf.find("\n" + longName + "  C   T.ASM"), std::string::npos) << xrf;
  EXPECT_NE(xrf.find("\nspeed" + blanks(28) + " M   T.ASM" + blanks(28) + "    0*\n"), std::string::npos) << xrf;
  // The COD tables leave #defines out.
  auto model = readCod(dir, "t.COD");
  ASSERT_TRUE(model);
  std::vector<std::string> shortNames, longNames;
  for (const cod::Symbol& s : model->cShortSymbols) shortNames.push_back(s.name());
  for (const cod::LongSymbol& s : model->cLongSymbols) longNames.push_back(s.Name);
  EXPECT_EQ(shortNames, (std::vector<std::string>{"__BRINX", longName.substr(0, 12)}));
  EXPECT_EQ(longNames, (std::vector<std::string>{"__BRINX", longName}));
}

TEST(AssemblerOutputs, CrossReferencePages) {
  TempDir dir;
  std::string source = " list n=12\n processor brinx\n";
  for (int i = 0; i < 6; ++i) source += "k" + std::to_string(i) + " equ " + std::to_string(i) + "\n";
  dir.write("t.asm", source + " end\n");
  ASSERT_EQ(assemble(dir, {"t.asm", "/q", "/x"}).status, 0);
  std::string xrf = dir.read("t.XRF");
  // Seven header lines and five entries (__BRINX, k0 to k3) fill a page of
  // 12; k4 and then the legend (14 lines) each start a page.
  size_t second = xrf.find("\f" + header(2));
  ASSERT_NE(second, std::string::npos) << xrf;
  EXPECT_LT(xrf.find("\nk3 "), second);
  EXPECT_GT(xrf.find("\nk4 "), second);
  size_t third = xrf.find("\f" + header(3));
  ASSERT_NE(third, std::string::npos);
  EXPECT_GT(xrf.find("LABEL TYPES"), third);
  EXPECT_EQ(xrf.find(header(4)), std::string::npos);
}

// Outputs that cannot be written end the run with a failure, with the
// system's reason; a device named as an output is left in place.
TEST(AssemblerOutputs, FailedWritesAreFailures) {
  struct Case {
    const char* option;
    const char* source;
    const char* box;
  };
  const char* absolute = " processor durnx\n nop\n end\n";
  const char* relocatable = " processor durnx\n code\n nop\n end\n";
  for (const Case& c : std::vector<Case>{
           {"/l=/dev/full", absolute, "Couldn't write list file \"/dev/full\" (No space left on device)."},
           {"/x=/dev/full", absolute, "Couldn't write cross reference file \"/dev/full\" (No space left on device)."},
           {"/o=/dev/full", relocatable, "Couldn't write object file \"/dev/full\" (No space left on device)."}}) {
    TempDir dir;
    dir.write("t.asm", c.source);
    auto r = assemble(dir, {"t.asm", "/q", c.option});
    EXPECT_EQ(r.status, 1) << c.option;
    EXPECT_NE(r.err.find(c.box), std::string::npos) << c.option << ": " << r.err;
    EXPECT_FALSE(dir.exists("t.HEX")) << c.option;
  }
  struct stat info;
  ASSERT_EQ(stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// An output that cannot be created stops the run; the box names the file
// that was opened and why. An object assembly opens no COD file at all, so
// a place where one cannot be made does not stop it.
TEST(AssemblerOutputs, OutputsThatCannotBeOpened) {
  struct Case {
    std::vector<std::string> options;
    std::string box;  // "" for a run that succeeds; %D stands for the directory
  };
  const Case cases[] = {
      {{"/o"}, ""},
      {{}, "Couldn't open code file \"%D/t.COD\" (Is a directory)."},
      {{"/o=none/t.O"}, "Couldn't open object file \"none/t.O\" (No such file or directory)."},
      {{"/o", "/e=none/t.ERR"}, "Couldn't open error file \"none/t.ERR\" (No such file or directory)."},
      {{"/o", "/l=none/t.LST"}, "Couldn't open list file \"none/t.LST\" (No such file or directory)."},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("t.asm", " processor durnx\n code\n nop\n end\n");
    // Nothing can be made under the COD file's name.
    ASSERT_EQ(mkdir(dir.file("t.COD").c_str(), 0755), 0);
    std::vector<std::string> args{"t.asm", "/q"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    auto r = assemble(dir, args);
    std::string box = c.box;
    if (box.find("%D") != std::string::npos) box.replace(box.find("%D"), 2, dir.path());
    if (box.empty()) {
      EXPECT_EQ(r.status, 0) << r.err << dir.read("t.ERR");
      EXPECT_TRUE(dir.exists("t.O"));
    } else {
      EXPECT_EQ(r.status, 1) << box;
      EXPECT_NE(r.err.find(box), std::string::npos) << r.err;
    }
  }
}

TEST(AssemblerOutputs, CodFileReadsBack) {
  TempDir dir;
  dir.write("t.asm", kSmallProgram);
  ASSERT_EQ(assemble(dir, {"t.asm", "/q"}).status, 0);
  auto model = readCod(dir, "t.COD");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->cDirectories.size(), 1u);
  const cod::Directory& d = model->cDirectories[0];
  EXPECT_EQ(std::string(d.Source, static_cast<size_t>(d.SourceLen)), dir.file("t.asm"));
  EXPECT_EQ(std::string(d.Date, 7), "01Jan70");
  EXPECT_EQ(d.Time, 0);
  EXPECT_EQ(std::string(d.Version, 19), "03.30 Released     ");
  EXPECT_EQ(std::string(d.Compiler, static_cast<size_t>(d.CompilerLen)), "OSTREL");
  EXPECT_EQ(std::string(d.Processor, static_cast<size_t>(d.ProcessorLen)), "BRINX");
  EXPECT_EQ(d.AddrSize, 4);
  // Directory, image block, memory map, then the tables in finish order.
  EXPECT_EQ(d.Index[0], 1);
  EXPECT_EQ(d.Index[1], 0);
  EXPECT_EQ(d.MemMapOfs, 2);
  EXPECT_EQ(d.MemMapEnd, 2);
  EXPECT_EQ(d.SymTab, 3);
  EXPECT_EQ(d.LSymTab, 4);
  EXPECT_EQ(d.NamTab, 5);
  EXPECT_EQ(d.LineTab, 6);
  EXPECT_EQ(d.MessTab, 0);
  EXPECT_EQ(d.NextDir, 0);
  ASSERT_EQ(model->cMemoryMapList.size(), 1u);
  ASSERT_EQ(model->cMemoryMapList[0].size(), 1u);
  EXPECT_EQ(model->cMemoryMapList[0].front().Start, 4);
  EXPECT_EQ(model->cMemoryMapList[0].front().Last, 7);
  const cod::Block& image = model->cRawDataMap[0].begin()->second;
  EXPECT_EQ(image.bytes[4], 0x05);
  EXPECT_EQ(image.bytes[5], 0x30);
  EXPECT_EQ(image.bytes[6], 0x02);
  EXPECT_EQ(image.bytes[7], 0x28);
  ASSERT_EQ(model->cShortSymbols.size(), 3u);
  EXPECT_EQ(model->cShortSymbols.front().name(), "__BRINX");
  EXPECT_EQ(model->cShortSymbols.back().name(), "val");
  EXPECT_EQ(model->cShortSymbols.back().SymbolType, 47);
  EXPECT_EQ(model->cShortSymbols.back().SymbolValue, 5);
  ASSERT_EQ(model->cLongSymbols.size(), 3u);
  EXPECT_EQ(model->cLongSymbols.front().Name, "__BRINX");
  EXPECT_EQ(model->cLongSymbols.front().Type, 139);
  EXPECT_EQ(model->cLongSymbols.front().Value, 1);
  ASSERT_EQ(model->cSourceNames.size(), 1u);
  EXPECT_EQ(model->cSourceNames.front().name(), dir.file("t.asm"));
  // The line table: the first page header, then one record per source line.
  ASSERT_FALSE(model->cLineInfoTable.empty());
  auto line = model->cLineInfoTable[0].begin();
  EXPECT_EQ(line->Flags, 0xFF);
  EXPECT_EQ(line->CodeAddress, 6);
  ++line;
  EXPECT_EQ(line->Flags, 0x90);
  EXPECT_EQ(line->Line, 1);
  std::advance(line, 3);
  // Line 4 placed a word: bit 0x10 is cleared; the address is the word address.
  EXPECT_EQ(line->Line, 4);
  EXPECT_EQ(line->Flags, 0x80);
  EXPECT_EQ(line->CodeAddress, 2);
}

TEST(AssemblerOutputs, LongSourcePathNamesOnlyTheFileInTheDirectory) {
  TempDir dir;
  std::string sub = std::string(70, 'd');
  ASSERT_EQ(mkdir(dir.file(sub).c_str(), 0755), 0);
  dir.write(sub + "/t.asm", kSmallProgram);
  auto r = assemble(dir, {sub + "/t.asm", "/q"});
  ASSERT_EQ(r.status, 0);
  auto model = readCod(dir, sub + "/t.COD");
  ASSERT_TRUE(model);
  const cod::Directory& d = model->cDirectories[0];
  EXPECT_EQ(std::string(d.Source, static_cast<size_t>(d.SourceLen)), "t.asm");
  // The name table keeps the path's first 63 characters, and says so.
  EXPECT_EQ(model->cSourceNames.front().name(), dir.file(sub + "/t.asm").substr(0, 63));
  EXPECT_NE(r.err.find("by its first 63 characters only."), std::string::npos) << r.err;

  // An object file keeps no COD file, so there is nothing to say.
  dir.write(sub + "/o.asm", "        processor brinx\n        code\n        nop\n        end\n");
  auto object = assemble(dir, {sub + "/o.asm", "/q", "/o"});
  ASSERT_EQ(object.status, 0) << object.err << dir.read(sub + "/o.ERR");
  EXPECT_EQ(object.err.find("63 characters"), std::string::npos) << object.err;
  EXPECT_TRUE(dir.exists(sub + "/o.O"));
  EXPECT_FALSE(dir.exists(sub + "/o.COD"));
}

TEST(AssemblerOutputs, CodTablesSpanBlocks) {
  TempDir dir;
  std::string source = " processor brinx\n";
  for (int i = 0; i < 40; ++i) source += "s" + std::to_string(10 + i) + " equ " + std::to_string(i) + "\n";
  for (int i = 0; i < 50; ++i) source += " nop\n";
  source += " end\n";
  dir.write("t.asm", source);
  ASSERT_EQ(assemble(dir, {"t.asm", "/q", "/l-"}).status, 0);
  auto model = readCod(dir, "t.COD");
  ASSERT_TRUE(model);
  const cod::Directory& d = model->cDirectories[0];
  // 41 symbols: 32 in the first short-table block, 9 in the second; the
  // long entries (10 and 14 bytes) fit one block.
  EXPECT_EQ(d.SymEnd - d.SymTab, 1);
  EXPECT_EQ(model->cShortSymbols.size(), 41u);
  EXPECT_EQ(d.LSymEnd, d.LSymTab);
  EXPECT_EQ(model->cLongSymbols.size(), 41u);
  // Without a listing no line references are made.
  EXPECT_EQ(d.LineEnd, 0);
}

TEST(AssemblerOutputs, DebugMessagesInTheCodFile) {
  TempDir dir;
  std::string text(100, 't');
  std::string source = " processor brinx\n org 4\n bcdirect a, \"hello\"\n nop\n";
  source += " bcdirect z, '" + std::string(127, 'z') + "'\n";
  for (int i = 0; i < 5; ++i) source += " bcdirect " + std::string(1, static_cast<char>('b' + i)) + ",  " + text + "\n";
  dir.write("t.asm", source + " end\n");
  auto r = assemble(dir, {"t.asm", "/q"});
  ASSERT_EQ(r.status, 0) << dir.read("t.ERR");
  auto model = readCod(dir, "t.COD");
  ASSERT_TRUE(model);
  const cod::Directory& d = model->cDirectories[0];
  // Records of 6 + 5 and 6 + 127, then five of 6 + 100: the fourth of those
  // would pass byte 511 of the first block (462 + 106) and opens a second.
  EXPECT_EQ(d.MessEnd - d.MessTab, 1);
  ASSERT_EQ(model->cDebugMsgs.size(), 7u);
  EXPECT_EQ(std::next(model->cDebugMsgs.begin())->Msg, std::string(127, 'z'));
  const cod::DebugMsg& first = model->cDebugMsgs.front();
  EXPECT_EQ(first.Address, 4);  // the word address
  EXPECT_EQ(first.Type, 'a');
  EXPECT_EQ(first.Msg, "hello");
  EXPECT_EQ(model->cDebugMsgs.back().Address, 5);
  EXPECT_EQ(model->cDebugMsgs.back().Type, 'f');
  EXPECT_EQ(model->cDebugMsgs.back().Msg, text);

  // A length byte that COD readers take as signed holds at most 127.
  std::string tooLong = "a, '" + std::string(128, 'x') + "'";
  struct Bad {
    const char* operands;
    const char* report;
  };
  for (const Bad& bad : std::vector<Bad>{{"ab, x", "Expected (single character rather than ab)"},
                                         {", x", "Expected (single character)"},
                                         {"a,", "Expected (string)"},
                                         {tooLong.c_str(), "Expected (string of at most 127 characters)"}}) {
    dir.write("bad.asm", std::string(" processor brinx\n bcdirect ") + bad.operands + "\n end\n");
    EXPECT_EQ(assemble(dir, {"bad.asm", "/q"}).status, 1);
    EXPECT_NE(dir.read("bad.ERR").find(bad.report), std::string::npos) << bad.operands << ": " << dir.read("bad.ERR");
  }
}

TEST(AssemblerOutputs, CodeInTwoWindows) {
  TempDir dir;
  dir.write("t.asm", " processor durnx\n org 0x10000\n nop\n org 0\n nop\n end\n");
  ASSERT_EQ(assemble(dir, {"t.asm", "/q"}).status, 0);
  auto model = readCod(dir, "t.COD");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->cDirectories.size(), 2u);
  // Window 0 was left empty (map block 1), window 1's directory took block 2
  // and its image block 3, its map block 4; back in window 0 the image took
  // block 5 and the map of window 0 was rewritten in place.
  const cod::Directory& d0 = model->cDirectories[0];
  const cod::Directory& d1 = model->cDirectories[1];
  EXPECT_EQ(d0.HighAddr, 0);
  EXPECT_EQ(d0.NextDir, 2);
  EXPECT_EQ(d0.MemMapOfs, 1);
  EXPECT_EQ(d0.Index[0], 5);
  EXPECT_EQ(d1.HighAddr, 1);
  EXPECT_EQ(d1.NextDir, 0);
  EXPECT_EQ(d1.Index[0], 3);
  EXPECT_EQ(d1.MemMapOfs, 4);
  EXPECT_EQ(dir.read("t.HEX"),
            ":020000040000FA\n:020000000000FE\n:020000040001F9\n:020000000000FE\n:00000001FF\n");
  // The memory map shows a block above 64 K by its whole address.
  std::string rest = " " + std::string(16, '-') + " " + std::string(16, '-') + " " + std::string(16, '-') + "\n";
  std::string cells = "XX" + std::string(14, '-');
  std::string lst = dir.read("t.LST");
  EXPECT_NE(lst.find("\n0000 : " + cells + rest + "010000 : " + cells + rest), std::string::npos) << lst;
  EXPECT_NE(lst.find("Program Memory Bytes Used:     4\n"), std::string::npos);
}

TEST(AssemblerOutputs, ListingPagesAndLongLines) {
  TempDir dir;
  std::string comment(180, 'c');
  dir.write("t.asm", " list n=0\n processor brinx\n;" + comment + "\n page\n space 2\n end\n");
  ASSERT_EQ(assemble(dir, {"t.asm", "/q"}).status, 0);
  std::string lst = dir.read("t.LST");
  // A 209-character line (22 + 6 + 181) wraps into 132, then 77 more under
  // the source column.
  std::string text = "00003 ;" + comment;
  std::string wrapped = blanks(22) + text.substr(0, 110) + "\n" + blanks(28) + text.substr(110) + "\n";
  EXPECT_NE(lst.find(wrapped), std::string::npos) << lst;
  // Without paging only PAGE and the symbol table start pages; the listing
  // ends with a form feed.
  EXPECT_EQ(std::count(lst.begin(), lst.end(), '\f'), 3);
  // PAGE acts before its own line is listed.
  EXPECT_NE(lst.find("\f" + header(2) + "\n\nLOC  OBJECT CODE     LINE SOURCE TEXT\n  VALUE\n\n" + blanks(22) +
                     "00004  page\n"),
            std::string::npos);
  EXPECT_NE(lst.find("00006  end\n\f" + header(3)), std::string::npos);
  // SPACE lists its blank lines even without paging.
  EXPECT_NE(lst.find("00004  page\n\n\n" + blanks(22) + "00005  space 2\n"), std::string::npos);
  EXPECT_EQ(lst.find(header(4)), std::string::npos);
}

TEST(AssemblerOutputs, CodeColumnSlicesAndMacroLines) {
  TempDir dir;
  dir.write("t.asm",
            " processor brinx\n"
            "mac macro v\n"
            " movlw v\n"
            " endm\n"
            " dw 1,2,3,4,5,6,7\n"
            " mac 3\n"
            " noexpand\n"
            " mac 4\n"
            " end\n");
  ASSERT_EQ(assemble(dir, {"t.asm", "/q"}).status, 0) << dir.read("t.ERR");
  std::string lst = dir.read("t.LST");
  // 42 characters of code: 22 beside the source, then 15 and 5 more, each
  // under seven blanks. An expanded line is marked M; with NOEXPAND only
  // the call is listed.
  std::string expected = "0000   0001 0002 0003 00005  dw 1,2,3,4,5,6,7\n" + blanks(7) + "0004 0005 0006 \n" + blanks(7) +
                         "0007 \n" + blanks(22) + "00006  mac 3\n" + "0007   3003" + blanks(11) + "    M  movlw 3\n" +
                         blanks(22) + "00007  noexpand\n" + blanks(22) + "00008  mac 4\n" + blanks(22) + "00009  end\n";
  EXPECT_NE(lst.find(expected), std::string::npos) << lst;
  // A macro shows nothing after its name in the symbol table.
  EXPECT_NE(lst.find("\nmac" + blanks(31) + "\n"), std::string::npos);
}

TEST(AssemblerOutputs, ErrorsLeaveNoHexButCompleteListing) {
  TempDir dir;
  dir.write("t.asm", " processor brinx\n movlw undefined_name\n end\n");
  auto r = assemble(dir, {"t.asm", "/q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(dir.exists("t.HEX"));
  std::string lst = dir.read("t.LST");
  EXPECT_NE(lst.find("Error[113]  : Symbol not previously defined (undefined_name)\n"), std::string::npos) << lst;
  EXPECT_NE(lst.find("Errors   :     1\n"), std::string::npos);
  EXPECT_TRUE(readCod(dir, "t.COD"));
}

// Nothing an assembly keeps while it runs lives under a fixed name in the
// working directory, so two assemblies side by side do not meet.
TEST(AssemblerOutputs, TwoAssembliesInOneDirectory) {
  TempDir dir;
  std::string a = " processor brinx\n", b = " processor cadex\n";
  for (int i = 0; i < 3000; ++i) {
    a += " nop\n";
    b += " retlw " + std::to_string(i % 200) + "\n";
  }
  dir.write("a.asm", a + " end\n");
  dir.write("b.asm", b + " end\n");
  TempDir alone;
  alone.write("a.asm", a + " end\n");
  alone.write("b.asm", b + " end\n");
  ASSERT_EQ(assemble(alone, {"a.asm", "/q", "/x"}).status, 0);
  ASSERT_EQ(assemble(alone, {"b.asm", "/q", "/x"}).status, 0);
  testsupport::CliResult ra, rb;
  std::thread first([&] { ra = assemble(dir, {"a.asm", "/q", "/x"}); });
  std::thread second([&] { rb = assemble(dir, {"b.asm", "/q", "/x"}); });
  first.join();
  second.join();
  EXPECT_EQ(ra.status, 0) << ra.out;
  EXPECT_EQ(rb.status, 0) << rb.out;
  ASSERT_EQ(dir.path().size(), alone.path().size());
  for (const char* name : {"a.COD", "a.LST", "a.HEX", "a.XRF", "b.COD", "b.LST", "b.HEX", "b.XRF"}) {
    // The COD file names the source by its full path.
    std::string together = dir.read(name);
    for (size_t at = together.find(dir.path()); at != std::string::npos; at = together.find(dir.path(), at))
      together.replace(at, dir.path().size(), alone.path());
    EXPECT_TRUE(together == alone.read(name)) << name;
  }
}

}  // namespace

// Whole links through the program: objects and a library under a command
// file, the linked object read back and verified, and its map file.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "objfile/archive.h"
#include "tests/linker/placedlink.h"
#include "tests/support/objbuilder.h"
#include "tests/support/cli.h"

namespace {

using linkertest::relocation;
using testsupport::buildObject;

// Names the object after its destination before preWrite and write. A failed gtest ASSERT inside a
// helper returns from this function only, so the caller carries on after a failed write.
void write(Coff coff, const std::string& path) {
  coff.cFileName = path;
  coff.preWrite();
  ASSERT_TRUE(coff.write()) << path;
}

// main.o calls helper in util.o, which calls libfn from the library; main
// branches back to itself and its data holds the address of counter.
void writeInputs(const testsupport::TempDir& dir) {
  // Symbol slots count auxiliary entries: .file and main take two each. That makes main slot 2,
  // helper slot 4 and counter slot 5, which are the numbers the relocations below use.
  Coff main = buildObject(
      "section main_code code 8 abs=0x0 bytes=00EC00F000D0FFFF\n"
      "section .idata idata 2 bytes=3412\n"
      "symbol .file file debug file=main.c\n"  // slots 0 and 1
      "symbol main ext main_code fcn\n"         // 2 and 3
      "symbol helper ext undef\n"               // 4
      "symbol counter ext undef\n"              // 5
      "symbol init static .idata\n"             // 6
      "symbol .eof eof debug\n",                // 7
      "main.o");
  // The CALL and CALL2 pair at offsets 0 and 2 both target helper (slot 4), and the BRA at offset
  // 4 targets main (slot 2). In kSections the call's first byte becomes 0x04, half of helper's
  // address 0x08, just as util's call to libfn at 0x1A becomes 0x0d.
  main.cRelocs["main_code"] = {relocation(0, 4, 0, RELOCT_CALL), relocation(2, 4, 0, RELOCT_CALL2),
                               relocation(4, 2, 0, RELOCT_BRA)};
  // The whole-word relocation writes counter's final address into init's data. counter lands at
  // 0x68, so both .idata and its copy .idata_i are expected to read 68 00.
  main.cRelocs[".idata"] = {relocation(0, 5, 0, RELOCT_ALL)};
  // The output must carry these two entries unchanged; the first, flagged LINENO_HASFCN, holds 2,
  // which matches main's slot.
  main.cLineNums["main_code"] = {{0, 10, 0, LINENO_HASFCN, 2}, {0, 11, 4, 0, 0}};
  write(main, dir.file("main.o"));

  // util's own slots are helper 0, counter 1 and libfn 2; in the linked table they follow main.o's
  // eight, as slots 8, 9 and 10. helper's value=0x8 matches util_code's absolute address.
  Coff util = buildObject(
      "section util_code code 4 abs=0x8 bytes=00EC00F0\n"
      "section .udata udata 4\n"
      "symbol helper ext util_code value=0x8\n"
      "symbol counter ext .udata\n"
      "symbol libfn ext undef\n",
      "util.o");
  // Both halves of the call refer to slot 2, libfn, which only the library member libf.o defines.
  util.cRelocs["util_code"] = {relocation(0, 2, 0, RELOCT_CALL), relocation(2, 2, 0, RELOCT_CALL2)};
  write(util, dir.file("util.o"));

  Archive archive;
  archive.cName = dir.file("m.lib");
  archive.cObjects.push_back(new Coff(buildObject(
      "section lib_code code 2 bytes=1200\nsymbol libfn ext lib_code\n", "libf.o")));
  // No input references unused. The expected section list therefore has no section named unused,
  // and none of that member's symbols are in the linked table.
  archive.cObjects.push_back(new Coff(buildObject(
      "section unused code 2\nsymbol unused ext unused\n", "unused.o")));
  ASSERT_TRUE(archive.makeSymbols());
  ASSERT_TRUE(archive.write());
}

// The page spans 0x00 to 0x3F, 64 bytes, and the placed sections end at 0x1E. .fill_1 takes the
// remaining 0x22 bytes, repeating 0x1234 as the byte pairs 34 12. In the bank, .stack takes 0x60
// to 0x67, .udata 0x68 to 0x6B and .idata 0x6C to 0x6D.
const char* const commandFile =
    "CODEPAGE NAME=page START=0 END=0x3F FILL=0x1234\n"
    "DATABANK NAME=gpr START=0x60 END=0x7F\n"
    "STACK SIZE=0x8\n"
    "LIBPATH .\n"
    "FILES main.o util.o m.lib\n";

// Placement: the absolute sections at 0 and 8; then the stack and .cinit
// (2 + 12 bytes: DURNX tables have 32-bit entries); then the rest largest
// first, later names first among equals: .udata, lib_code, .idata, .idata_i;
// the free end of the page is filled.
const char* const goldenMap =
    "BANDOR 3.40, Linker\n"
    "Linker Map File - Created Thu Jan  1 00:00:00 1970\n"
    "\n"
    "                                 Section Info\n"
    "                  Section       Type    Address   Location Size(Bytes)\n"
    "                ---------  ---------  ---------  ---------  ---------\n"
    "                main_code       code   0x000000    program   0x000008\n"
    "                util_code       code   0x000008    program   0x000004\n"
    "                   .cinit    romdata   0x00000c    program   0x00000e\n"
    "                 lib_code       code   0x00001a    program   0x000002\n"
    "                 .idata_i    romdata   0x00001c    program   0x000002\n"
    "                  .fill_1       code   0x00001e    program   0x000022\n"
    "                   .stack      udata   0x000060       data   0x000008\n"
    "                   .udata      udata   0x000068       data   0x000004\n"
    "                   .idata      idata   0x00006c       data   0x000002\n"
    "\n"
    "\n"
    "\n"
    "                              Program Memory Usage \n"
    "                               Start         End      \n"
    "                           ---------   ---------      \n"
    "                            0x000000    0x00003f      \n"
    "            64 out of 64 program addresses used, program memory utilization is 100%\n"
    "\n"
    "\n"
    "\n"
    "                              Symbols - Sorted by Name\n"
    "                     Name    Address   Location    Storage File                     \n"
    "                ---------  ---------  ---------  --------- ---------                \n"
    "                   helper   0x000008    program     extern                          \n"
    "                    libfn   0x00001a    program     extern                          \n"
    "                     main   0x000000    program     extern main.c                   \n"
    "                  counter   0x000068       data     extern                          \n"
    "                     init   0x00006c       data     static main.c                   \n"
    "\n"
    "\n"
    "\n"
    "                              Symbols - Sorted by Address\n"
    "                     Name    Address   Location    Storage File                     \n"
    "                ---------  ---------  ---------  --------- ---------                \n"
    "                     main   0x000000    program     extern main.c                   \n"
    "                   helper   0x000008    program     extern                          \n"
    "                    libfn   0x00001a    program     extern                          \n"
    "                  counter   0x000068       data     extern                          \n"
    "                     init   0x00006c       data     static main.c                   \n"
    "\n"
    "\n";

// Links the inputs under the command file with the switches `args`.
testsupport::CliResult linkInputs(const testsupport::TempDir& dir, std::vector<std::string> args) {
  // A failed assertion in writeInputs returns from writeInputs alone, and the link below still
  // runs.
  writeInputs(dir);
  dir.write("t.lkr", commandFile);
  // Callers pass only switches; the command file's name goes in front of them.
  args.insert(args.begin(), "t.lkr");
  testsupport::CliOptions options;
  // Relative names in FILES and LIBPATH, and the names given to /o and /m, resolve against the
  // temporary directory.
  options.workingDirectory = dir.path();
  return testsupport::runTool("_bandor", args, options);
}

// Prints each byte as two lower-case hex digits with one space between bytes, so {0x12, 0x00}
// gives "12 00" and empty data gives an empty string. int() makes the stream print a number rather
// than a character.
std::string hex(const Data& data) {
  std::ostringstream text;
  text << std::hex;
  for (uint32_t i = 0; i < data.size(); ++i)
    text << (i ? " " : "") << (data.bytes()[i] < 16 ? "0" : "") << int(data.bytes()[i]);
  return text.str();
}

// One expected output section; paddr, size and flags are compared with its header as 32-bit
// values.
struct SectionExpect {
  const char* name;
  uint32_t paddr, size, flags;
  const char* bytes;  // null: not compared (no bytes in the file)
};

// Listed in the output's numbering, which starts at 1: the input sections in file order with
// .idata followed by .idata_i, then .cinit, .stack and .fill_1. .cinit's 14 bytes read as a 16-bit
// count of 1 and three 32-bit fields: .idata_i's address 0x1C, .idata's address 0x6C and the size
// 2.
const SectionExpect kSections[] = {
    {"main_code", 0x00, 8, STYP_TEXT | STYP_ABS, "04 ec 00 f0 fd d7 ff ff"},
    {".idata", 0x6C, 2, STYP_DATA, "68 00"},
    {".idata_i", 0x1C, 2, STYP_DATA_ROM, "68 00"},
    {"util_code", 0x08, 4, STYP_TEXT | STYP_ABS, "0d ec 00 f0"},
    {".udata", 0x68, 4, STYP_BSS, nullptr},
    {"lib_code", 0x1A, 2, STYP_TEXT, "12 00"},
    {".cinit", 0x0C, 14, STYP_DATA_ROM, "01 00 1c 00 00 00 6c 00 00 00 02 00 00 00"},
    {".stack", 0x60, 8, STYP_BSS, nullptr},
    {".fill_1", 0x1E, 0x22, STYP_TEXT,
     "34 12 34 12 34 12 34 12 34 12 34 12 34 12 34 12 34 12 34 12 34 12 34 12 34 12 34 12 34 12 "
     "34 12 34 12"},
};

// The merged table: the long section names and the source file's name.
const StringTable kStrings = {{4, "main.c"}, {11, "main_code"}, {21, "util_code"}};

TEST(Link, ObjectsAndALibraryGiveAVerifiedObjectAndItsMap) {
  testsupport::TempDir dir;
  auto r = linkInputs(dir, {"/o", "t.out", "/m", "t.map"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(dir.read("t.map"), goldenMap);

  // Reads the linked file back; the unique_ptr owns what Coff::make returns.
  std::unique_ptr<Coff> out(Coff::make(dir.file("t.out")));
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->verify());
  // cScnNum is keyed from 1, so the loop checks numbers 1 to 9 against kSections in order.
  ASSERT_EQ(out->cScnNum.size(), std::size(kSections));
  int number = 1;
  for (const SectionExpect& e : kSections) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(out->cScnNum[number++], e.name);
    const scnhdr& h = out->cScnHdr[e.name];
    EXPECT_EQ(uint32_t(h.s_paddr), e.paddr);
    EXPECT_EQ(uint32_t(h.s_size), e.size);
    EXPECT_EQ(uint32_t(h.s_flags), e.flags);
    // No relocation is left in the output; each one has been applied to the bytes compared below.
    EXPECT_EQ(uint32_t(h.s_nreloc), 0u);
    if (e.bytes) {
      EXPECT_EQ(hex(out->cRawData[e.name]), e.bytes);
    }
  }
  EXPECT_EQ(uint32_t(out->cFileHdr.f_flags), uint32_t(F_EXEC));
  EXPECT_EQ(uint32_t(out->cOptHdr.proc_type), 0x844Fu);

  // main.o's 8 slots, util.o's 3, the member's 1; values final, references
  // resolved, sections numbered in the output.
  struct SymbolExpect {
    std::size_t slot;
    uint32_t value;
    int scnum;
  } symbols[] = {{2, 0x00, 1}, {4, 0x08, 0}, {5, 0x68, 0}, {6, 0x6C, 2},
                 {8, 0x08, 4}, {9, 0x68, 5}, {10, 0x1A, 0}, {11, 0x1A, 6}};
  // 8 + 3 + 1 slots; the unused member contributes none.
  ASSERT_EQ(out->cSymbols.size(), 12u);
  // References keep section number 0 but take the definition's value. helper at slot 4 reads 0x08
  // like its definition at slot 8 in util_code (section 4). libfn at slot 10 reads 0x1A like slot
  // 11 in lib_code (section 6).
  for (const SymbolExpect& s : symbols) {
    EXPECT_EQ(uint32_t(out->cSymbols[s.slot].n_value), s.value) << s.slot;
    EXPECT_EQ(int(out->cSymbols[s.slot].n_scnum), s.scnum) << s.slot;
  }
  // Offsets count past the table's 4-byte size field. main.c with its terminator takes bytes 4 to
  // 10 and main_code bytes 11 to 20, so util_code starts at 21. .idata_i has 8 characters, fits in
  // its header and needs no entry.
  EXPECT_EQ(out->cStrings, kStrings);
  EXPECT_EQ(out->cLineNums["main_code"],
            (LineNumbers{{0, 10, 0, LINENO_HASFCN, 2}, {0, 11, 4, 0, 0}}));
}

TEST(Link, StrippedOutputHasNoSymbolsOrLinesAndStillReadsBack) {
  testsupport::TempDir dir;
  auto r = linkInputs(dir, {"/o", "s.out", "/s"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::unique_ptr<Coff> out(Coff::make(dir.file("s.out")));
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->verify());
  EXPECT_TRUE(out->cSymbols.empty());
  EXPECT_EQ(uint32_t(out->cFileHdr.f_nsyms), 0u);
  EXPECT_EQ(uint32_t(out->cFileHdr.f_flags), 0x86u);
  // The right side runs only when cLineNums is not empty, so operator[] never adds an entry to an
  // empty map before the check.
  EXPECT_TRUE(out->cLineNums.empty() || out->cLineNums["main_code"].empty());
  // Stripping drops symbols and line numbers but keeps the string table with the long section
  // names and main.c.
  EXPECT_EQ(out->cStrings, kStrings);
  // Relocations are applied just as in the full link.
  EXPECT_EQ(hex(out->cRawData["main_code"]), "04 ec 00 f0 fd d7 ff ff");
  EXPECT_EQ(out->cScnNum.size(), std::size(kSections));
}

TEST(Link, RefusalsNameTheFileAndSectionAndLeaveNoOutput) {
  struct Case {
    const char* object;
    uint32_t vaddr;  // of a BRA relocation in .code
    const char* error;
  } cases[] = {
      {"section .code code 2 bytes=00D0\nsymbol far ext .code value=0x1000\n", 0,
       "Error - file './x.o', section '.code', Symbol 'far' out of range of relative branch instruction.\n"},
      {"section .cinit code 2\n", 0,
       "Error - section '.cinit' in file './x.o' has a name that the linker gives to a section of its own.\n"},
      {"section .code code 2\nsymbol s static .code\n", 2,
       "Error - file './x.o', section '.code', relocation at offset 0x2 lies outside the section's data of 0x2 bytes.\n"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    Coff x = buildObject(c.object, "x.o");
    // cScnNum.begin() is section 1. Only objects whose first section is .code get a BRA against
    // slot 0, at offset vaddr; slot 0 is far in the first case and s in the third. In the third
    // case, offset 2 is one past the 2-byte section. The .cinit case is refused for its name
    // alone.
    if (x.cScnNum.begin()->second == ".code") x.cRelocs[".code"] = {relocation(c.vaddr, 0, 0, RELOCT_BRA)};
    write(x, dir.file("x.o"));
    // No FILL, STACK or LIBPATH, so each refusal comes from the object alone.
    dir.write("t.lkr", "CODEPAGE NAME=page START=0 END=0x3F\nDATABANK NAME=gpr START=0x60 END=0x7F\nFILES x.o\n");
    testsupport::CliOptions options;
    options.workingDirectory = dir.path();
    auto r = testsupport::runTool("_bandor", {"t.lkr", "/o", "x.out"}, options);
    EXPECT_EQ(r.status, 1) << r.out;
    // The expected message may appear anywhere in the output; it is not compared with the whole
    // output.
    EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
    EXPECT_FALSE(dir.exists("x.out"));
  }
}

// A symbol names its section by a signed 16-bit number, so a linked object
// holds at most 32767 sections: the input sections, ".cinit" and the fill
// sections of free program memory here. One more is refused, with one
// error, before anything is written.
TEST(Link, OutputSectionCountIsLimitedToWhatSymbolsCanNumber) {
  const std::string tooMany =
      "Error - The linked output would hold 32768 sections; an object file holds at most 32767.\n";
  struct Case {
    int inputSections;  // spread over four objects, 2 bytes each
    const char* fill;   // of the code page, whose last 4 or 2 bytes stay free
    int status;
    std::string errors;
  } cases[] = {
      {32766, "", 0, ""},
      {32767, "", 1, tooMany},
      {32766, " FILL=0x1234", 1, tooMany},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.inputSections) + c.fill);
    testsupport::TempDir dir;
    std::vector<std::string> args{"t.lkr", "/o", "x.out"};
    // first carries each object's end into the next, and last = n(k+1)/4 rounds down, so 32766
    // sections split as 8191, 8192, 8191 and 8192. The names .s0 onward stay unique across the
    // four objects, and n(k+1) stays below 131072, well inside int.
    for (int k = 0, first = 0; k < 4; ++k) {
      int last = c.inputSections * (k + 1) / 4;
      std::string text = "proc 0x844F\n";
      for (int i = first; i < last; ++i) text += "section .s" + std::to_string(i) + " code 2\n";
      first = last;
      std::string name = "o" + std::to_string(k) + ".o";
      testsupport::writeObject(dir.file(name), text);
      // The objects go on the command line, so the command file lists no FILES.
      args.push_back(name);
    }
    // The fill is appended to the CODEPAGE line. 32766 inputs plus .cinit make 32767 and link.
    // 32767 inputs plus .cinit make 32768. With FILL, the free end of the page adds a fill section
    // to 32766 inputs and .cinit, again 32768.
    dir.write("t.lkr", std::string("CODEPAGE NAME=page START=0 END=0xFFFF") + c.fill +
                           "\nDATABANK NAME=gpr START=0x60 END=0x7F\n");
    testsupport::CliOptions options;
    options.workingDirectory = dir.path();
    auto r = testsupport::runTool("_bandor", args, options);
    EXPECT_EQ(r.status, c.status);
    std::string errors;
    // Gathers every "Error - " line through its newline. The exact comparison below then also
    // shows one error for each refused case and none for the case that links.
    for (std::size_t at = r.out.find("Error - "); at != std::string::npos; at = r.out.find("Error - ", at + 1))
      errors += r.out.substr(at, r.out.find('\n', at) + 1 - at);
    EXPECT_EQ(errors, c.errors);
    if (c.status != 0) {
      EXPECT_FALSE(dir.exists("x.out"));
      continue;
    }
    std::unique_ptr<Coff> linked(Coff::make(dir.file("x.out")));
    ASSERT_TRUE(linked);
    // 32766 inputs plus .cinit. With no FILL there is no fill section, so .cinit takes the highest
    // number.
    EXPECT_EQ(linked->cFileHdr.f_nscns, 32767);
    EXPECT_EQ(linked->cScnNum.rbegin()->second, ".cinit");
  }
}

}  // namespace

// The output object: section numbers, symbol table, raw data, line
// numbers, headers, fill sections, and the names the linker keeps for
// sections of its own.
#include <gtest/gtest.h>

#include <cstring>

#include "objfile/error.h"
#include "tests/linker/placedlink.h"

namespace {

using Access = LinkerTestAccess;
using linkertest::PlacedLink;

// Views a Data buffer as a string of its raw bytes.
std::string bytesOf(const Data& data) {
  return std::string(reinterpret_cast<const char*>(data.bytes()), data.size());
}

std::string hex(const std::string& bytes) {
  // Gives upper-case hex bytes separated by spaces, so a byte 0x1A reads 1A.
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    if (!text.empty()) text += ' ';
    text += {digits[c >> 4], digits[c & 15]};
  }
  return text;
}

using Numbers = std::map<int32_t, std::string>;

TEST(OutputScnNum, OneNumberPerNameImagesFollowTheirDataSection) {
  PlacedLink link(PlacedLink::device(_DURNX));
  link.stackSize = 8;
  link.add("section C code 2\nsection D idata 2\n", "a.o");
  link.add("section U udata 2\nsection C code 2\nsection E idata 0\n", "b.o");
  link.place();
  std::string error;
  ASSERT_TRUE(link.linker.buildOutputScnNum(error));
  EXPECT_EQ(Access::output(link.linker).cScnNum,
            (Numbers{{1, "C"}, {2, "D"}, {3, "D_i"}, {4, "U"}, {5, "E"}, {6, "E_i"},
                     {7, ".cinit"}, {8, ".stack"}}));

  PlacedLink single(PlacedLink::device(_DURNX));
  single.add("section C code 2\n", "a.o");
  single.add("", "empty.o");
  single.place();
  ASSERT_TRUE(single.linker.buildOutputScnNum(error));
  EXPECT_EQ(Access::output(single.linker).cScnNum, (Numbers{{1, "C"}, {2, ".cinit"}}));
}

// A function symbol followed by its function aux entry and two call entries.
void addFunctionWithCalls(Coff& coff, const char* name, int16_t section) {
  syment fcn{};
  std::strncpy(fcn._n_name, name, 8);
  fcn.n_sclass = C_EXT;
  fcn.n_scnum = section;
  fcn.n_type = DT_FCN << 4;
  fcn.n_numaux = 3;
  syment aux{}, call1{}, call2{};
  // x_tagndx and x_endndx are indices in b.o's own table, which the output shifts by b.o's base.
  aux.aux.x_fcn.x_tagndx = 1;
  aux.aux.x_fcn.x_endndx = 6;
  call1.aux.x_fcn_calls.x_calleendx = 2;
  call2.aux.x_fcn_calls.x_calleendx = 3;
  // All four entries are marked AUX_NONE here, yet the output expects AUX_FCN and AUX_FCN_CALLS at
  // slots 13 to 15, so the output kinds are not copied from these input kinds.
  for (const syment& s : {fcn, aux, call1, call2}) {
    coff.cSymbols.push_back(s);
    coff.cAuxKinds.push_back(AUX_NONE);
  }
}

TEST(OutputSymbolTable, InputsLaidEndToEndWithSectionsAndIndicesMoved) {
  PlacedLink link(PlacedLink::device(_DURNX));
  Coff& a = link.add("section .code code 2\nsection .data idata 2\nsection .bss udata 2\n"
                     "symbol .file file debug file=a.c\n"
                     "symbol main ext .code fcn\n"
                     "symbol v1 static .data\nsymbol v2 static .bss\nsymbol v3 ext undef\n"
                     "symbol v4 static abs\nsymbol v5 label .code\nsymbol v6 static debug\n",
                     "a.o");
  Coff& b = link.add("section .bss udata 2\nsection other code 2\n"
                     "symbol g ext other fcn\n",
                     "b.o");
  b.cSymbols[1].aux.x_fcn.x_endndx = 4;
  b.cSymbols[1].aux.x_fcn.x_tagndx = 1;
  addFunctionWithCalls(b, "h", 1);
  b.cSymbols.push_back(syment{});  // a last plain symbol
  b.cAuxKinds.push_back(AUX_NONE);
  // a.o has .file and its aux, main and its aux, and v1 to v6, for 10 slots; b.o has g with its
  // aux, h with three aux entries and the plain symbol, for 7. That makes 17 in all and gives b.o
  // a base of 10.
  ASSERT_EQ(a.cSymbols.size(), 10u);
  ASSERT_EQ(b.cSymbols.size(), 7u);
  link.place();
  std::string error;
  ASSERT_TRUE(link.linker.buildOutputScnNum(error) && link.linker.buildOutputSymbolTbl(error));

  const Coff& out = Access::output(link.linker);
  ASSERT_EQ(out.cSymbols.size(), 17u);
  EXPECT_EQ(Access::symBase(link.linker), (std::map<std::string, int>{{"a.o", 0}, {"b.o", 10}}));
  EXPECT_EQ(out.cAuxKinds, (std::vector<int>{0, AUX_FILE, 0, AUX_FCN, 0, 0, 0, 0, 0, 0,
                                             0, AUX_FCN, 0, AUX_FCN, AUX_FCN_CALLS, AUX_FCN_CALLS, 0}));
  // Output numbers: .code 1, .data 2, .data_i 3, .bss 4, other 5.
  const int scnums[] = {N_DEBUG, -1, 1, -1, 2, 4, 0, N_ABS, 1, N_DEBUG, 5, -1, 4, -1, -1, -1, 0};
  // Undefined v3 keeps 0, abs and debug numbers stay, b.o's section 1 (.bss) becomes 4, and the
  // plain symbol's 0 stays 0; -1 marks aux slots, which are skipped.
  for (std::size_t i = 0; i < 17; ++i) {
    if (out.cAuxKinds[i] == 0) {
      EXPECT_EQ(int(out.cSymbols[i].n_scnum), scnums[i]) << "slot " << i;
    }
  }
  // b.o's indices move by its base of 10: endndx 4 becomes 14, tagndx 1 becomes 11 and h's endndx
  // 6 becomes 16, while call entries keep their callee indices.
  EXPECT_EQ(uint32_t(out.cSymbols[11].aux.x_fcn.x_endndx), 14u);
  EXPECT_EQ(uint32_t(out.cSymbols[11].aux.x_fcn.x_tagndx), 11u);
  EXPECT_EQ(uint32_t(out.cSymbols[13].aux.x_fcn.x_endndx), 16u);
  EXPECT_EQ(uint32_t(out.cSymbols[14].aux.x_fcn_calls.x_calleendx), 2u);  // unchanged
  EXPECT_EQ(uint32_t(out.cSymbols[15].aux.x_fcn_calls.x_calleendx), 3u);
  // The .file aux entry is copied byte for byte.
  EXPECT_EQ(std::memcmp(&out.cSymbols[1], &a.cSymbols[1], sizeof(syment)), 0);  // file aux

  PlacedLink stripped(PlacedLink::device(_DURNX));
  stripped.add("section .code code 2\nsymbol main ext .code fcn\n", "a.o");
  stripped.place();
  // With stripping on, no symbols are written and no bases are recorded.
  Access::setStrip(stripped.linker);
  ASSERT_TRUE(stripped.linker.buildOutputScnNum(error) && stripped.linker.buildOutputSymbolTbl(error));
  EXPECT_TRUE(Access::output(stripped.linker).cSymbols.empty());
  EXPECT_TRUE(Access::symBase(stripped.linker).empty());
}

TEST(OutputLineNumbers, CodeLinesWithIndicesOfTheOutputTable) {
  // Runs once plain and once stripped; stripping drops every line number.
  for (bool strip : {false, true}) {
    PlacedLink link(PlacedLink::device(_DURNX));
    Coff& a = link.add("section .code code 8\nsection .idata idata 2\n"
                       "symbol .file file debug file=a.c\nsymbol x static .code\n",
                       "a.o");
    Coff& b = link.add("section .code code 8\nsymbol y static .code\n", "b.o");
    Coff& c = link.add("section .code code 8\nsymbol z static .code\n", "c.o");
    a.cLineNums[".code"] = {{0, 1, 0, 1, 2}, {0, 2, 2, 0, 0}};
    a.cLineNums[".idata"] = {{0, 3, 0, 0, 0}};
    b.cLineNums[".code"] = {{0, 7, 4, 0, 0}};
    c.cLineNums[".code"] = {{0, 9, 6, 1, 0}};
    link.place();
    if (strip) Access::setStrip(link.linker);
    std::string error;
    ASSERT_TRUE(link.linker.buildOutputScnNum(error) && link.linker.buildOutputSymbolTbl(error) &&
                link.linker.buildOutputLineInfo(error));
    const auto& lines = Access::output(link.linker).cLineNums;
    if (strip) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    // Only code sections keep their lines, so the .idata entry is gone. The first and last fields
    // of each entry move by the file's symbol base, and the other fields are copied.
    EXPECT_EQ(lines.size(), 1u);
    // a.o has 3 slots and the first b.o one: bases 0, 3 and 4.
    EXPECT_EQ(lines.at(".code"), (LineNumbers{{0, 1, 0, 1, 2}, {0, 2, 2, 0, 0},
                                                         {3, 7, 4, 0, 3}, {4, 9, 6, 1, 4}}));
  }
}

TEST(OutputRawData, PiecesImagesInitTableAndStack) {
  PlacedLink link(PlacedLink::device(_BRINX));
  link.stackSize = 4;
  link.add("section pad code 0x200\nsection .code code 6 bytes=A1A2A3A4A5A6\n"
           "section .d idata 3 bytes=0180FF\nsection .u udata 2\n",
           "a.o");
  Coff& b = link.add("section .code code 4 bytes=B1B2B3B4\nsection .u udata 3\n", "b.o");
  b.cRawData[".u"] = Data(3, "\x01\x02\x03");  // uninitialised: never copied
  link.place();
  // pad's 0x200 bytes take 0x100 two-byte locations, so .code starts at 0x100. a.o's six bytes
  // fill 0x100-0x102, and b.o's piece starts at 0x103.
  ASSERT_EQ(Access::scnMem(link.linker)[".code"]->getLoadedStart("b.o", ".code"), 0x103u);
  std::string error;
  ASSERT_TRUE(link.linker.buildOutputRawData(error));
  auto& raw = Access::output(link.linker).cRawData;
  EXPECT_EQ(hex(bytesOf(raw[".code"])), "A1 A2 A3 A4 A5 A6 B1 B2 B3 B4");
  EXPECT_EQ(hex(bytesOf(raw[".d"])), "01 80 FF");
  // The _i image pairs each data byte with 34 to make a program word, and .cinit holds two zero
  // words built the same way. The udata section gets 2 + 3 zero bytes and no image, and .stack
  // gets four zero bytes for stackSize 4.
  EXPECT_EQ(hex(bytesOf(raw[".d_i"])), "01 34 80 34 FF 34");
  EXPECT_EQ(hex(bytesOf(raw[".u"])), "00 00 00 00 00");
  EXPECT_EQ(hex(bytesOf(raw[".cinit"])), "00 34 00 34");
  EXPECT_EQ(hex(bytesOf(raw[".stack"])), "00 00 00 00");
  EXPECT_EQ(raw.count(".u_i"), 0u);
}

TEST(OutputRawData, InitTableAndImagesPerFamily) {
  struct Case {
    InstSet set;
    const char* image;
    const char* cinit;
  } cases[] = {{_DURNX, "01 80 FF", "00 00"},
               {_CADEX, "01 80 FF", "00 00"},
               {_ARLOX, "01 08 80 08 FF 08", "00 08 00 08"},
               {_BRINX, "01 34 80 34 FF 34", "00 34 00 34"}};
  // DURNX and CADEX images copy the bytes as they are, with a two-byte zero .cinit. ARLOX pairs
  // each byte with 08 and BRINX with 34. An empty idata section gives an empty image.
  for (const Case& c : cases) {
    PlacedLink link(PlacedLink::device(c.set));
    link.add("section .d idata 3 bytes=0180FF\nsection .z idata 0\n", "a.o");
    link.place();
    std::string error;
    ASSERT_TRUE(link.linker.buildOutputRawData(error));
    auto& raw = Access::output(link.linker).cRawData;
    EXPECT_EQ(hex(bytesOf(raw[".d_i"])), c.image) << c.set;
    EXPECT_EQ(hex(bytesOf(raw[".cinit"])), c.cinit) << c.set;
    EXPECT_EQ(raw[".z_i"].size(), 0u);
  }
}

TEST(OutputRawData, APieceAfterOneOfOddLengthDoesNotRunPastTheBuffer) {
  PlacedLink link(PlacedLink::device(_BRINX));
  link.add("section .odd code 3 bytes=A1A2A3\n", "a.o");
  link.add("section .odd code 2 bytes=B1B2\n", "b.o");
  link.place();
  // Five bytes in all, but the second piece starts at the second location.
  ASSERT_EQ(Access::scnMem(link.linker)[".odd"]->getLoadedStart("b.o", ".odd"), 2u);
  std::string error;
  ASSERT_TRUE(link.linker.buildOutputRawData(error));
  // a.o's three bytes need locations 0 and 1, so b.o starts at location 2, byte offset 4. Byte 3
  // stays 00, and the buffer grows to six bytes.
  EXPECT_EQ(hex(bytesOf(Access::output(link.linker).cRawData[".odd"])), "A1 A2 A3 00 B1 B2");
}

// The phases from section numbering to the headers.
void buildHeaders(PlacedLink& link) {
  // String tables are merged before placement and numbering; the section headers need the numbers
  // and init names, and the file headers come last.
  link.linker.mergeStringTbls();
  link.place();
  std::string error;
  ASSERT_TRUE(link.linker.buildOutputScnNum(error) && link.linker.addInitScnNames(error) &&
              link.linker.buildOutputScnHdrs(error) && link.linker.buildOutputHdrs(error));
}

TEST(OutputHeaders, NamesAddressesAndFlags) {
  PlacedLink link(PlacedLink::device(_DURNX), 0x7FFF, 0x20, 0xFF);
  link.stackSize = 8;
  Coff& a = link.add("section .idata idata 2\nsection abcdefg idata 2\n"
                     "section averylongname code 4\nsection fixed code 2 abs=0x400\n"
                     "section sh udata 2 shared\nsection acc udata 2 access\n"
                     "section ov code 2 overlay\n"
                     "symbol abcdefg_i static debug\n",
                     "a.o");
  a.cOptHdr.magic = 0x5678;
  a.cOptHdr.vstamp = 1;
  a.cFileHdr.f_magic = 0x1234;
  a.cFileHdr.f_flags = F_GENERIC;
  Coff& b = link.add("section .code code 2\n", "b.o");
  b.cOptHdr.magic = 0x1111;
  Access::setOutputFile(link.linker, "out.o");
  buildHeaders(link);
  Coff& out = Access::output(link.linker);
  // The merged table holds abcdefg_i (4) and averylongname (14); the image
  // name comes once more after them.
  EXPECT_EQ(out.cStrings, (StringTable{{4, "abcdefg_i"}, {14, "averylongname"}, {28, "abcdefg_i"}}));
  // .idata_i is exactly eight characters and fits in _s_name; the offsets run 4 + 9 + 1 = 14 and
  // 14 + 13 + 1 = 28.
  EXPECT_EQ(std::string(out.cScnHdr[".idata_i"]._s_name, 8), ".idata_i");
  EXPECT_EQ(uint32_t(out.cScnHdr["abcdefg_i"]._s_offset), 4u);
  EXPECT_EQ(uint32_t(out.cScnHdr["averylongname"]._s_offset), 14u);
  struct Expect {
    const char* name;
    uint32_t flags;
  } expects[] = {{".idata", STYP_DATA},      {".idata_i", STYP_DATA_ROM}, {"abcdefg_i", STYP_DATA_ROM},
                 {"averylongname", STYP_TEXT}, {"fixed", STYP_TEXT | STYP_ABS},
                 {"sh", STYP_BSS | STYP_SHARED}, {"acc", STYP_BSS | STYP_ACCESS},
                 {"ov", STYP_TEXT},           {".cinit", STYP_DATA_ROM}, {".stack", STYP_BSS},
                 {".code", STYP_TEXT}};
  // Images are ROM data, and the overlay flag is dropped while abs, shared and access stay. Every
  // header has vaddr 0 and a paddr equal to the allocated start.
  for (const Expect& e : expects) {
    const scnhdr& h = out.cScnHdr[e.name];
    EXPECT_EQ(uint32_t(h.s_flags), e.flags) << e.name;
    EXPECT_EQ(uint32_t(h.s_vaddr), 0u) << e.name;
    EXPECT_EQ(uint32_t(h.s_paddr), Access::scnMem(link.linker)[e.name]->getAllocatedStart(e.name)) << e.name;
  }
  EXPECT_EQ(uint32_t(out.cScnHdr["fixed"].s_paddr), 0x400u);
  EXPECT_EQ(out.cScnHdr.size(), out.cScnNum.size());
  // The file and optional header fields come from a.o, the first input; b.o's magic 0x1111 is not
  // used, and F_GENERIC gives way to F_EXEC.
  EXPECT_EQ(uint32_t(out.cFileHdr.f_magic), 0x1234u);
  EXPECT_EQ(uint32_t(out.cFileHdr.f_flags), uint32_t(F_EXEC));
  EXPECT_EQ(uint32_t(out.cFileHdr.f_opthdr), 16u);
  EXPECT_EQ(uint32_t(out.cOptHdr.magic), 0x5678u);
  EXPECT_EQ(uint32_t(out.cOptHdr.vstamp), 1u);
  // proc_type comes from the device, not from the inputs.
  EXPECT_EQ(uint32_t(out.cOptHdr.proc_type), uint32_t(getDvsProcType(PlacedLink::device(_DURNX))));
  EXPECT_EQ(uint32_t(out.cOptHdr.rom_width_bits), 8u);
  EXPECT_EQ(uint32_t(out.cOptHdr.ram_width_bits), 8u);
  EXPECT_EQ(out.cFileName, "out.o");

  PlacedLink stripped(PlacedLink::device(_BRINX));
  stripped.add("section .code code 2\n", "a.o");
  Access::setStrip(stripped.linker);
  buildHeaders(stripped);
  EXPECT_EQ(uint32_t(Access::output(stripped.linker).cFileHdr.f_flags), 0x86u);
  // BRINX reports a 14-bit ROM width.
  EXPECT_EQ(uint32_t(Access::output(stripped.linker).cOptHdr.rom_width_bits), 14u);
}

// One fill case: device family, fill text, first and last location, expected bytes, and whether a
// truncation warning is due.
struct FillCase {
  InstSet set;
  const char* fill;
  uint32_t first, last;
  const char* bytes;
  bool warns;
};

TEST(ProgramMemoryFill, PatternsPerFamilyAndTheUnevenWarning) {
  // Patterns are stored low byte first. BRINX has two bytes a location, so 0x100-0x103 take eight
  // bytes, four copies. ARLOX needs six bytes for three locations and cuts the 32-bit pattern
  // after 34 12, so it warns. DURNX has one byte a location, so five bytes stop inside a pattern
  // and warn. Decimal 291 is 0x123, and -1 fills with FF.
  const FillCase cases[] = {
      {_BRINX, "0x1234", 0x100, 0x103, "34 12 34 12 34 12 34 12", false},
      {_ARLOX, "0x12345678", 0x10, 0x12, "34 12 78 56 34 12", true},
      {_CADEX, "0x12345678", 0x10, 0x11, "34 12 78 56", false},
      {_DURNX, "0x1234", 0x200, 0x204, "34 12 34 12 34", true},
      {_DURNX, "0x1234", 0x200, 0x200, "34", true},
      {_BRINX, "291", 0, 1, "23 01 23 01", false},
      {_BRINX, "0x0123", 0, 0, "23 01", false},
      {_BRINX, "65827", 0, 0, "23 01", false},  // 0x10123: the low 16 bits
      {_BRINX, "-1", 0, 0, "FF FF", false},
      {_BRINX, "0x", 0, 0, "00 00", false},
      {_BRINX, "0x12G4", 0, 0, "12 00", false},  // a group ends at its first non-digit
  };
  for (const FillCase& c : cases) {
    for (bool verbose : {false, true}) {
      PlacedLink link(PlacedLink::device(c.set));
      link.add("section .code code 2\n", "a.o");
      link.place();
      std::string error;
      ASSERT_TRUE(link.linker.buildOutputScnNum(error));
      Error::verbose(verbose);
      int warnings = Error::warnings();
      testing::internal::CaptureStdout();
      // Each fill makes the next numbered section, here .fill_1 after .cinit, as a code section
      // whose paddr is the hole's first location.
      link.linker.buildOutputHole("page", c.first, c.last, c.fill);
      std::string printed = testing::internal::GetCapturedStdout();
      Error::verbose(false);
      SCOPED_TRACE(c.fill);
      Coff& out = Access::output(link.linker);
      EXPECT_EQ(out.cScnNum, (Numbers{{1, ".code"}, {2, ".cinit"}, {3, ".fill_1"}}));
      EXPECT_EQ(hex(bytesOf(out.cRawData[".fill_1"])), c.bytes);
      const scnhdr& h = out.cScnHdr[".fill_1"];
      EXPECT_EQ(std::string(h._s_name, 7), ".fill_1");
      EXPECT_EQ(uint32_t(h.s_paddr), c.first);
      EXPECT_EQ(uint32_t(h.s_flags), STYP_TEXT);
      // The warning is counted whether or not verbose is set; its text is printed only when
      // verbose is set.
      EXPECT_EQ(Error::warnings() - warnings, c.warns ? 1 : 0);
      EXPECT_EQ(printed, c.warns && verbose
                             ? "Warning - Fill pattern for memory 'page' doesn't divide evenly into\n"
                               "          unused program locations.  Last value was truncated.\n"
                             : "");
    }
  }
}

TEST(ProgramMemoryFill, HolesOfTheCodePagesBecomeNumberedSections) {
  PlacedLink link(PlacedLink::device(_BRINX), 0x7FF, 0x20, 0xFF, "0x1234");
  link.add("section .code code 0x20\n", "a.o");
  link.place();
  std::string error;
  ASSERT_TRUE(link.linker.buildOutputScnNum(error));
  link.linker.buildOutputHoles();
  Coff& out = Access::output(link.linker);
  // .code takes locations 0 to 0xF and .cinit 0x10 to 0x11.
  EXPECT_EQ(out.cScnNum, (Numbers{{1, ".code"}, {2, ".cinit"}, {3, ".fill_1"}}));
  EXPECT_EQ(uint32_t(out.cScnHdr[".fill_1"].s_paddr), 0x12u);
  // The hole runs from 0x12 to 0x7FF, 0x7EE locations of two bytes each, 4060 bytes.
  EXPECT_EQ(out.cRawData[".fill_1"].size(), (0x7FFu - 0x12 + 1) * 2);

  PlacedLink plain(PlacedLink::device(_BRINX));
  plain.add("section .code code 0x20\n", "a.o");
  plain.place();
  ASSERT_TRUE(plain.linker.buildOutputScnNum(error));
  plain.linker.buildOutputHoles();
  // Without a fill text the holes stay empty and no fill section is made.
  EXPECT_EQ(Access::output(plain.linker).cScnNum.size(), 2u);
  EXPECT_EQ(Access::fillCount(plain.linker), 0);
}

TEST(ProgramMemoryFill, TheHundredthFillSectionIsNamedThroughTheStringTable) {
  PlacedLink link(PlacedLink::device(_BRINX));
  link.add("section .code code 2\n", "a.o");
  link.place();
  std::string error;
  ASSERT_TRUE(link.linker.buildOutputScnNum(error));
  // 101 one-location holes make .fill_1 to .fill_101, numbered 3 to 103.
  for (uint32_t n = 0; n < 101; ++n) link.linker.buildOutputHole("page", 0x100 + n, 0x100 + n, "0x1234");
  Coff& out = Access::output(link.linker);
  EXPECT_EQ(Access::fillCount(link.linker), 101);
  EXPECT_EQ(out.cScnNum.at(102), ".fill_100");
  // .fill_99 fits the eight-byte inline name; .fill_100 and .fill_101 have nine characters and go
  // to the string table at 4 and at 4 + 9 + 1 = 14.
  EXPECT_EQ(out.cStrings, (StringTable{{4, ".fill_100"}, {14, ".fill_101"}}));
  EXPECT_EQ(uint32_t(out.cScnHdr[".fill_100"]._s_offset), 4u);
  EXPECT_EQ(Coff::getName(out.cScnHdr[".fill_101"], out.cStrings), ".fill_101");
  EXPECT_EQ(std::string(out.cScnHdr[".fill_99"]._s_name, 8), ".fill_99");
}

TEST(ProgramMemoryFill, AHoleBeyondWhatASectionHoldsEndsTheLink) {
  PlacedLink link(PlacedLink::device(_BRINX));
  struct Ended {
    int status;
  };
  // The handler throws, so the test regains control where the process would otherwise end; it is
  // reset afterward.
  Error::setTerminateHandler([](int status) { throw Ended{status}; });
  testing::internal::CaptureStdout();
  int status = 0;
  try {
    link.linker.buildOutputHole("huge", 0, 0xFFFFFFFF, "0x1234");
  } catch (const Ended& ended) {
    status = ended.status;
  }
  std::string printed = testing::internal::GetCapturedStdout();
  Error::setTerminateHandler(nullptr);
  EXPECT_EQ(status, -1);
  // 0 to 0xFFFFFFFF is 0x100000000 locations at two bytes each, 8589934592 bytes.
  EXPECT_NE(printed.find("Error - Fill section '.fill_1' of memory 'huge' would hold 8589934592 "
                         "bytes, more than a section can.\n"),
            std::string::npos)
      << printed;
}

struct ReservedCase {
  const char* sections;
  bool stack;
  const char* fill;
  const char* refused;  // the refused name, or null
};

TEST(ReservedNames, InputSectionsMayNotTakeTheNamesOfTheLinkersOwn) {
  // .cinit is always refused. name_i is refused when name is an idata section, in either order,
  // but not when name is udata. .stack is refused only when there is a stack, and .fill_N only
  // with a fill text, while .fill_03, .fill_x and .fill_ pass even with one.
  const ReservedCase cases[] = {
      {"section .cinit romdata 2", false, "", ".cinit"},
      {"section data idata 2\nsection data_i romdata 2", false, "", "data_i"},
      {"section data_i romdata 2\nsection data idata 2", false, "", "data_i"},
      {"section data udata 2\nsection data_i romdata 2", false, "", nullptr},
      {"section .stack udata 2", true, "", ".stack"},
      {"section .stack udata 2", false, "", nullptr},
      {"section .fill_3 code 2", false, "0x1234", ".fill_3"},
      {"section .fill_3 code 2", false, "", nullptr},
      {"section .fill_03 code 2\nsection .fill_x code 2\nsection .fill_ code 2", false, "0x1234", nullptr},
  };
  for (const ReservedCase& c : cases) {
    PlacedLink link(PlacedLink::device(_BRINX), 0x7FFF, 0x20, 0xFF, c.fill);
    link.add("section .code code 2\n", "a.o");
    link.add(c.sections, "b.o");
    if (c.stack) Access::setStack(link.linker, 4);
    // Records each input section's type from its header; the data_i cases differ only in whether
    // data is idata or udata.
    for (Coff* coff : Access::inputs(link.linker))
      for (const auto& scn : coff->cScnNum)
        Access::scnType(link.linker)[scn.second] = Coff::getScnType(coff->cScnHdr[scn.second]);
    std::string error;
    EXPECT_EQ(link.linker.verifyReservedNames(error), c.refused == nullptr) << c.sections;
    if (c.refused) {
      // The message names the refused section and its file, which here is always b.o.
      EXPECT_EQ(error, std::string("section '") + c.refused +
                           "' in file 'b.o' has a name that the linker gives to a section of its own.");
    }
  }
}

}  // namespace

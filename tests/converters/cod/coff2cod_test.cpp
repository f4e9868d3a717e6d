// The conversion of a linked object model into a COD model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/cod/coff2cod.h"
#include "objfile/debug.h"
#include "tests/support/cli.h"
#include "tests/support/objbuilder.h"

namespace cod {
namespace {

using testsupport::kBrinxDevice;
using testsupport::kDurnxDevice;
using testsupport::ObjectBuilder;

// The section flags under the names the converter's messages use; the tests below show that code
// and romdata sections fill the program image, and idata and udata sections never do.
constexpr uint32_t kCode = STYP_TEXT;
constexpr uint32_t kIdata = STYP_DATA;
constexpr uint32_t kUdata = STYP_BSS;
constexpr uint32_t kRomdata = STYP_DATA_ROM;

// Byte i holds from + i, wrapping modulo 256, so every byte shows which offset it came from:
// counting(3) gives 1, 2, 3 and counting(2, 0x50) gives 0x50, 0x51.
std::vector<uint8_t> counting(size_t n, uint8_t from = 1) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(from + i);
  return bytes;
}

// Runs the image step alone after directory 0, as the conversion does.
bool image(Coff2Cod& cod, const Coff& coff, std::string* printed = nullptr) {
  testing::internal::CaptureStdout();
  // The && skips the image step when the directory step fails, so the image step only ever runs
  // with directory 0 in place; stdout is captured either way so that printed errors can be
  // compared.
  bool ok = cod.createDirectory(coff) && cod.createRawDataAndMemoryMap(coff);
  std::string out = testing::internal::GetCapturedStdout();
  if (printed) *printed = out;
  return ok;
}

// Each memory map entry becomes a (Start, Last) pair read through uint16_t, so offsets of 0x8000
// and above within a 64 KB window compare as positive numbers.
std::vector<std::pair<int, int>> ranges(const std::list<MemoryMap>& map) {
  std::vector<std::pair<int, int>> out;
  for (const MemoryMap& m : map) out.emplace_back(static_cast<uint16_t>(m.Start),
                                                  static_cast<uint16_t>(m.Last));
  return out;
}

using Ranges = std::vector<std::pair<int, int>>;

// On the word-addressed device, the 10-byte and the 9-byte section both map to bytes 0..9: an odd
// length is rounded up to a whole word in the map, while the block holds only the section's own
// bytes and zeros after them.
TEST(Coff2CodImage, WordAddressedSectionsEndOnAWordBoundary) {
  for (size_t length : {10, 9}) {
    ObjectBuilder b(kBrinxDevice);
    b.section(".code", kCode, 0, counting(length));
    Coff2Cod cod;
    ASSERT_TRUE(image(cod, b.coff));
    ASSERT_EQ(cod.cDirectories.size(), 1u);
    EXPECT_EQ(ranges(cod.cMemoryMapList[0]), (Ranges{{0, 9}})) << length;
    const Block& block = cod.cRawDataMap[0].at(0);
    // A raw-data block holds 512 bytes, so block 0 covers bytes 0..511 of its window.
    for (size_t i = 0; i < 512; ++i)
      EXPECT_EQ(block.bytes[i], i < length ? i + 1 : 0) << length << " byte " << i;
  }
}

// On the byte-addressed device the section address is a byte address as it stands: 9 bytes from
// 0x100 end at 0x108 with no rounding, and the ninth byte (value 9) sits at offset 0x108 of block
// 0.
TEST(Coff2CodImage, ByteAddressedRomData) {
  ObjectBuilder b(kDurnxDevice);
  b.section(".rom", kRomdata, 0x100, counting(9));
  Coff2Cod cod;
  ASSERT_TRUE(image(cod, b.coff));
  EXPECT_EQ(ranges(cod.cMemoryMapList[0]), (Ranges{{0x100, 0x108}}));
  EXPECT_EQ(cod.cRawDataMap[0].at(0).bytes[0x108], 9);
}

// Word address 0x8000 doubles to byte 0x10000, the first byte of window 1, so directory 1 is added
// with HighAddr 1 and its range starts at 0, while directory 0's map and data stay empty; each
// directory also gets its own line table.
TEST(Coff2CodImage, WindowsGetDirectoriesUpToTheHighestOne) {
  ObjectBuilder b(kBrinxDevice);
  b.section(".high", kCode, 0x8000, counting(4));  // byte address 0x10000
  Coff2Cod cod;
  ASSERT_TRUE(image(cod, b.coff));
  ASSERT_EQ(cod.cDirectories.size(), 2u);
  EXPECT_EQ(cod.cDirectories[1].HighAddr, 1);
  EXPECT_TRUE(cod.cMemoryMapList[0].empty());
  EXPECT_TRUE(cod.cRawDataMap[0].empty());
  EXPECT_EQ(ranges(cod.cMemoryMapList[1]), (Ranges{{0, 3}}));
  EXPECT_EQ(cod.cLineInfoTable.size(), 2u);

  // Byte address 0x30000 lies in window 3, so directories 0 to 3 all exist even though windows 1
  // and 2 hold nothing.
  ObjectBuilder far(kDurnxDevice);
  far.section(".far", kCode, 0x30000, counting(2));
  Coff2Cod four;
  ASSERT_TRUE(image(four, far.coff));
  ASSERT_EQ(four.cDirectories.size(), 4u);
  EXPECT_EQ(four.cDirectories[3].HighAddr, 3);
  EXPECT_TRUE(four.cMemoryMapList[1].empty() && four.cMemoryMapList[2].empty());
}

// 0x20 bytes from 0xFFF0 split at the window boundary: 0xFFF0 is offset 0x1F0 of block 127 (127 *
// 512 = 0xFE00), which takes bytes 1..16, and bytes 17..32 start block 0 of window 1.
TEST(Coff2CodImage, SectionsCrossingBlockAndWindowBoundaries) {
  ObjectBuilder b(kDurnxDevice);
  b.section(".cross", kCode, 0xFFF0, counting(0x20));
  Coff2Cod cod;
  ASSERT_TRUE(image(cod, b.coff));
  EXPECT_EQ(ranges(cod.cMemoryMapList[0]), (Ranges{{0xFFF0, 0xFFFF}}));
  EXPECT_EQ(ranges(cod.cMemoryMapList[1]), (Ranges{{0, 0xF}}));
  EXPECT_EQ(cod.cRawDataMap[0].at(127).bytes[0x1F0], 1);
  EXPECT_EQ(cod.cRawDataMap[0].at(127).bytes[0x1FF], 16);
  EXPECT_EQ(cod.cRawDataMap[1].at(0).bytes[0], 17);
  EXPECT_EQ(cod.cRawDataMap[1].at(0).bytes[0xF], 32);

  // .a spans 0x1FE..0x201 across blocks 0 and 1, and .b starts right after it; each section keeps
  // its own map range even when the two touch.
  ObjectBuilder two(kDurnxDevice);
  two.section(".a", kCode, 0x1FE, counting(4));      // blocks 0 and 1
  two.section(".b", kCode, 0x202, counting(2, 0x50));  // meets .a inside block 1
  Coff2Cod meet;
  ASSERT_TRUE(image(meet, two.coff));
  EXPECT_EQ(ranges(meet.cMemoryMapList[0]), (Ranges{{0x1FE, 0x201}, {0x202, 0x203}}));
  EXPECT_EQ(meet.cRawDataMap[0].at(0).bytes[0x1FF], 2);
  EXPECT_EQ(meet.cRawDataMap[0].at(1).bytes[1], 4);
  EXPECT_EQ(meet.cRawDataMap[0].at(1).bytes[2], 0x50);
}

// .z_low covers 0x10..0x17 and .a_high covers 0x14..0x1B; where they overlap the bytes come from
// the section at the higher address even though its name sorts first, and the overlapping ranges
// are both kept in address order; the data, bss and empty sections add neither range nor bytes.
TEST(Coff2CodImage, OverlapsKeepTheHigherSectionsBytes) {
  ObjectBuilder b(kDurnxDevice);
  b.section(".z_low", kCode, 0x10, counting(8, 1));
  b.section(".a_high", kCode, 0x14, counting(8, 0x81));
  b.section(".data", kIdata, 0x0, counting(4));
  b.section(".bss", kUdata, 0x40, counting(4));
  b.section(".empty", kCode, 0x80, {});
  Coff2Cod cod;
  ASSERT_TRUE(image(cod, b.coff));
  EXPECT_EQ(ranges(cod.cMemoryMapList[0]), (Ranges{{0x10, 0x17}, {0x14, 0x1B}}));
  EXPECT_EQ(cod.cRawDataMap[0].at(0).bytes[0x13], 4);
  EXPECT_EQ(cod.cRawDataMap[0].at(0).bytes[0x14], 0x81);
  EXPECT_EQ(cod.cRawDataMap[0].at(0).bytes[0], 0);  // data sections stay out
}

// A code section with no bytes does not count as program memory, so an object whose only bytes are
// in idata is refused with the message below.
TEST(Coff2CodImage, ProgramMemoryIsRequiredAndMustFitTheFormat) {
  ObjectBuilder data(kDurnxDevice);
  data.section(".data", kIdata, 0, counting(4));
  data.section(".code", kCode, 0, {});
  Coff2Cod cod;
  std::string printed;
  EXPECT_FALSE(image(cod, data.coff, &printed));
  EXPECT_EQ(printed,
            "Error - Coff file 'prog.out' must contain at least one 'code' or 'romdata' section.\n");

  // A word address whose byte address needs 33 bits.
  ObjectBuilder far(kBrinxDevice);
  // Word address 0xFFFFFFF0 doubles to byte address 0x1FFFFFFE0, which needs 33 bits.
  far.section(".far", kCode, 0xFFFFFFF0, counting(2));
  Coff2Cod beyond;
  EXPECT_FALSE(image(beyond, far.coff, &printed));
  EXPECT_EQ(printed, "Error - Section '.far' of Coff file 'prog.out' lies beyond the program "
                     "memory a Cod file can describe.\n");
}

// The cases show the names are made by replacing the text after the last dot, or by appending when
// there is no dot, with any directory part kept: "a.b.out" gives "a.b.cod" and "prog" gives
// "prog.cod".
TEST(Coff2CodDirectory, NamesAndTexts) {
  struct Case {
    const char* input;
    const char* cod;
    const char* lst;
  } cases[] = {
      {"proj/out/prog.out", "proj/out/prog.cod", "proj/out/prog.lst"},
      {"prog.out", "prog.cod", "prog.lst"},
      {"prog", "prog.cod", "prog.lst"},
      {"a.b.out", "a.b.cod", "a.b.lst"},
      {"/prog.out", "/prog.cod", "/prog.lst"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Coff2Cod::codName(c.input), c.cod);
    EXPECT_EQ(Coff2Cod::listName(c.input), c.lst);
  }

  // createDirectory alone fills directory 0: Source holds the COD name of the whole input path,
  // Version the converter's name and version, and Processor the device name for the processor
  // type.
  ObjectBuilder b(kDurnxDevice, "proj/out/prog.out");
  Coff2Cod cod;
  ASSERT_TRUE(cod.createDirectory(b.coff));
  const Directory& d = cod.cDirectories[0];
  EXPECT_EQ(textOf(d.SourceLen, d.Source, 63), "proj/out/prog.cod");
  EXPECT_EQ(textOf(d.VersionLen, d.Version, 19), "SEVRAT 3.40");
  EXPECT_EQ(d.VersionLen, 11);
  EXPECT_EQ(textOf(d.ProcessorLen, d.Processor, 8), "DRN101");
  EXPECT_EQ(d.CodType, 1);
  EXPECT_EQ(d.CompilerLen, 0);
  EXPECT_EQ(d.AddrSize, 0);

  // A processor type missing from the device list fails createDirectory, and the message shows the
  // type as four hex digits.
  ObjectBuilder unknown(0x0001);
  Coff2Cod none;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(none.createDirectory(unknown.coff));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error - Coff file 'prog.out' is made for an unknown processor type 0x0001.\n");
}

// The file numbers are keyed by each counted ".file" entry's symbol index: a.c at 0 with its aux
// at 1, pads at 2..14, hidden.c at 15 with its aux at 16, pads at 17..39, and the last file at 40;
// the entry with flags 1 gets no number, so 40 maps to 1.
TEST(Coff2CodSources, FileNumbersFollowTheListableFileEntries) {
  ObjectBuilder b(kDurnxDevice);
  b.file("a.c");                     // index 0
  for (int i = 0; i < 13; ++i) b.symbol("pad", 0, 1, C_STAT);
  uint32_t hidden = b.file("hidden.c", 0, 1);
  ASSERT_EQ(hidden, 15u);
  for (int i = 0; i < 23; ++i) b.symbol("pad", 0, 1, C_STAT);
  uint32_t last = b.file(std::string(62, 'c'));
  ASSERT_EQ(last, 40u);
  Coff2Cod cod;
  ASSERT_TRUE(cod.createSourceFileInfo(b.coff));
  ASSERT_EQ(cod.cSourceNames.size(), 2u);
  EXPECT_EQ(cod.cSourceNames.back().name(), std::string(62, 'c'));
  EXPECT_EQ(cod.cFileNumbers, (std::map<int32_t, int32_t>{{0, 0}, {40, 1}}));

  // A 62-character name is the longest accepted; at 63 the step fails and prints the limit.
  ObjectBuilder tooLong(kDurnxDevice);
  tooLong.file(std::string(63, 'd'));
  Coff2Cod refused;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(refused.createSourceFileInfo(tooLong.coff));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error - Source file '" + std::string(63, 'd') +
                "' name exceeds file format maximum of 62 characters.\n");
}

// Undefined, absolute, section and ".file" entries and aux slots are left out, while a symbol in
// an unknown section number is kept; of the kept ones, the code and romdata symbols are expected
// to get type 46 and the bss and unknown-section symbols type 47.
TEST(Coff2CodSymbols, SelectionTypesAndValues) {
  ObjectBuilder b(kDurnxDevice);
  int16_t code = b.section(".code", kCode, 0, counting(2));
  int16_t bss = b.section(".bss", kUdata, 0x80, {});
  int16_t rom = b.section(".rom", kRomdata, 0x100, counting(2));
  b.file("a.c");
  // numaux 1 makes the next symbol table slot an aux entry, which must not be read as a symbol.
  b.symbol("main1", 0x0124, code, C_EXT, 1);  // its function aux entry is never a symbol
  b.symbol("counter", 0x12345, bss, C_STAT);
  b.symbol("table", 0x100, rom, C_LABEL);
  b.symbol("a_name_of_twenty_chs", 2, code, C_EXT);
  b.symbol("extern", 0, N_UNDEF, C_EXT);
  b.symbol("absolute", 5, N_ABS, C_EXT);
  b.symbol(".code", 0, code, C_SECTION);
  b.symbol("nowhere", 7, 99, C_EXT);  // a section the object does not define
  Coff2Cod cod;
  cod.createSymbolTables(b.coff);

  // The short list truncates the name to 12 characters and the value to 16 bits (0x12345 becomes
  // 0x2345); the long list keeps the whole name, its length and the 32-bit value.
  struct Expected {
    const char* shortName;
    const char* longName;
    int type;
    int16_t shortValue;
    int32_t value;
  } expected[] = {
      {"main1", "main1", 46, 0x0124, 0x124},
      {"counter", "counter", 47, 0x2345, 0x12345},
      {"table", "table", 46, 0x100, 0x100},
      {"a_name_of_tw", "a_name_of_twenty_chs", 46, 2, 2},
      {"nowhere", "nowhere", 47, 7, 7},
  };
  ASSERT_EQ(cod.cShortSymbols.size(), std::size(expected));
  ASSERT_EQ(cod.cLongSymbols.size(), std::size(expected));
  // Both lists are expected in symbol table order, so they are walked in step.
  auto s = cod.cShortSymbols.begin();
  auto l = cod.cLongSymbols.begin();
  for (const Expected& e : expected) {
    EXPECT_EQ(s->name(), e.shortName);
    EXPECT_EQ(s->SymbolType, e.type);
    EXPECT_EQ(s->SymbolValue, e.shortValue);
    EXPECT_EQ(l->Name, e.longName);
    EXPECT_EQ(l->NameLen, static_cast<int>(std::string(e.longName).size()));
    EXPECT_EQ(l->Type, e.type);
    EXPECT_EQ(l->Value, e.value);
    ++s;
    ++l;
  }
}

TEST(Coff2CodLineMap, EntriesByFileAndLineInSectionNameOrder) {
  ObjectBuilder b(kDurnxDevice);
  b.section(".z", kCode, 0x10, counting(4));
  b.section(".a", kCode, 0x20, counting(4));
  b.section(".rom", kRomdata, 0x30, counting(2));
  b.line(".z", 0, 7, 0x10);
  b.line(".a", 0, 7, 0x20);
  b.line(".a", 0, 7, 0x20);
  b.line(".a", 0, 65535, 0x22);
  b.line(".rom", 0, 8, 0x30);
  Coff2Cod cod;
  cod.buildLineMap(b.coff);
  LineMap::Range seven = cod.cLine.find(0, 7);
  ASSERT_EQ(seven.size(), 3u);
  auto it = seven.begin();
  EXPECT_EQ(cod.sectionName(*it), ".a");
  EXPECT_EQ(cod.sectionName(*++it), ".a");
  EXPECT_EQ(cod.sectionName(*++it), ".z");
  LineMap::Range last = cod.cLine.find(0, 65535);
  ASSERT_EQ(last.size(), 1u);
  // The packed field is copied into a local first, because gtest takes its arguments by reference
  // and a packed member cannot bind to one.
  uint32_t paddr = last.front().lineno.l_paddr;  // a packed field
  EXPECT_EQ(paddr, 0x22u);
  EXPECT_TRUE(cod.cLine.find(0, 8).empty());
  EXPECT_TRUE(cod.cLine.find(1, 7).empty());
  EXPECT_TRUE(cod.cLine.find(0, 65536 + 7).empty());  // beyond the entries' 16-bit line field
}

// The listing asks line after line, but also goes back to a file after an
// include and asks for lines that have no entries: every answer is the same
// as a search from scratch would give.
TEST(Coff2CodLineMap, AnswersDoNotDependOnTheQuestionBefore) {
  // Entries are added in scrambled order and sort() runs once, after the last add and before the
  // first find.
  LineMap map;
  // file 0: lines 1 (two entries), 2, 5; file 3: lines 1 and 4; and a file
  // whose index reads as -1, which comes first.
  auto entry = [](uint32_t file, uint16_t line, uint32_t paddr) {
    // The fields in order are the file index, the line, the address and two zero fields.
    return coff_lineno{file, line, paddr, 0, 0};
  };
  map.add(0, entry(3, 4, 40));
  // 0xFFFFFFFF read as a signed file index is -1, so this entry sorts before every other.
  map.add(1, entry(0xFFFFFFFFu, 65535, 60));
  map.add(0, entry(0, 5, 50));
  map.add(0, entry(0, 1, 10));
  map.add(0, entry(3, 1, 30));
  map.add(0, entry(0, 2, 20));
  map.add(0, entry(0, 1, 11));
  map.sort();
  struct Ask {
    int32_t file;
    uint32_t line;
    std::vector<uint32_t> paddrs;
  } asks[] = {
      {0, 1, {10, 11}}, {0, 2, {20}}, {0, 3, {}},   {0, 4, {}},   {0, 5, {50}},
      {3, 1, {30}},     {0, 1, {10, 11}},           {0, 1, {10, 11}},
      {3, 4, {40}},     {3, 5, {}},   {0, 0, {}},   {3, 1, {30}}, {0, 2, {20}},
      {-1, 1, {}},      {4, 1, {}},   {3, 4, {40}}, {0, 5, {50}},
      {-1, 65535, {60}}, {0, 1, {10, 11}},
  };
  for (const Ask& ask : asks) {
    std::vector<uint32_t> found;
    // Unary + turns the packed field into a plain value before push_back binds a reference to it.
    for (const LstLine& l : map.find(ask.file, ask.line)) found.push_back(+l.lineno.l_paddr);
    EXPECT_EQ(found, ask.paddrs) << ask.file << ":" << ask.line;
  }
  std::vector<uint32_t> order;
  for (const LstLine& l : map.entries()) order.push_back(+l.lineno.l_paddr);  // packed: copied
  // The whole map is ordered by signed file index (-1 first), then by line, and equal keys keep
  // the order they were added in (10 before 11).
  EXPECT_EQ(order, (std::vector<uint32_t>{60, 10, 11, 20, 50, 30, 40}));
}

}  // namespace
}  // namespace cod

namespace cod {
namespace {

// Converts with a listing; the source files are named by absolute paths.
std::string convert(Coff2Cod& cod, ObjectBuilder& b, const testsupport::TempDir& dir) {
  // The input is named inside the temporary directory so that p.lst is written there; a false last
  // argument asks for a listing, and success is signalled by transform returning the converter
  // itself.
  b.coff.cFileName = dir.file("p.out");
  testing::internal::CaptureStdout();
  EXPECT_EQ(cod.transform(b.coff, 0, false), &cod);
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "");
  return dir.read("p.lst");
}

TEST(Coff2CodListing, LineRecordsGoToTheDirectoryOfTheirAddress) {
  testsupport::TempDir dir;
  dir.write("w.c", "one\n");
  ObjectBuilder b(kBrinxDevice);
  // Word address 40000 is byte address 80000, which lies in window 1 (65536 to 131071).
  b.section(".code", kCode, 40000, {0x00, 0x00});  // byte address 80000: directory 1
  uint32_t file = b.file(dir.file("w.c"));
  b.eof();
  b.line(".code", file, 1, 40000);
  Coff2Cod cod;
  convert(cod, b, dir);
  ASSERT_EQ(cod.cLineInfoTable.size(), 2u);
  // Directory 0 keeps only the records written for the listing's opening lines, and the one code
  // line goes to directory 1.
  EXPECT_EQ(cod.cLineInfoTable[0].size(), 8u);  // the banner alone
  ASSERT_EQ(cod.cLineInfoTable[1].size(), 1u);
  // CodeAddress holds the word address 40000 in a signed 16-bit field, which reads as 40000 -
  // 65536 = -25536.
  EXPECT_EQ(cod.cLineInfoTable[1].front().CodeAddress, -25536);
  EXPECT_EQ(cod.cLineInfoTable[1].front().Flags, 0x80);
}

// The section holds 3 bytes, so address 2 has only one byte: the row shows it as 00cc with a blank
// disassembly column, while address 0 still decodes the whole word 0x0E05 (bytes 05 0E, low byte
// first) as MOVLW.
TEST(Coff2CodListing, AnAddressWithoutAWholeWordShowsItsByteAndNoDisassembly) {
  testsupport::TempDir dir;
  dir.write("w.c", "one\ntwo\n");
  ObjectBuilder b(kDurnxDevice);
  b.section(".code", kCode, 0, {0x05, 0x0E, 0xCC});
  uint32_t file = b.file(dir.file("w.c"));
  b.eof();
  b.line(".code", file, 1, 2);   // one byte left in the section
  b.line(".code", file, 2, 0);   // decoded afresh
  Coff2Cod cod;
  std::string listing = convert(cod, b, dir);
  std::string name = dir.file("w.c");
  // 24 blanks fill the empty disassembly column before the source text.
  std::string blanks24(24, ' ');
  EXPECT_NE(listing.find("000002   00cc     " + blanks24 + " one"), std::string::npos) << listing;
  EXPECT_NE(listing.find("000000   0e05     MOVLW     0x5"), std::string::npos) << listing;
}

TEST(Coff2CodListing, TooManySourceFilesForTheLineTableAreRefused) {
  testsupport::TempDir dir;
  ObjectBuilder b(kDurnxDevice);
  b.section(".code", kCode, 0, {0, 0});
  // 129 ".file" entries are one more than the 128 the line table can number, so transform returns
  // nullptr before any listing is written.
  for (int i = 0; i < 129; ++i) b.file("f" + std::to_string(i) + ".c");
  b.coff.cFileName = dir.file("p.out");
  Coff2Cod cod;
  testing::internal::CaptureStdout();
  EXPECT_EQ(cod.transform(b.coff, 0, false), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error - Coff file '" + dir.file("p.out") +
                "' names 129 source files; the line table can number at most 128.\n");
  EXPECT_FALSE(dir.exists("p.lst"));

  Coff2Cod noListing;  // without a listing there are no line records to number
  // The same object converts when the last argument turns the listing off.
  EXPECT_EQ(noListing.transform(b.coff, 0, true), &noListing);
}

}  // namespace
}  // namespace cod

namespace cod {
namespace {

TEST(Coff2CodTraces, ChannelsSwitchedOnPrintTheirDumps) {
  // Debug(name, 1) switches a trace channel on; each channel here adds its own dump to the
  // captured output.
  Debug("Coff2Cod::buildLineMap", 1);
  Debug("Coff2Cod::createRawDataAndMemoryMap", 1);
  Debug("Cod::preWrite", 1);
  ObjectBuilder b(kDurnxDevice);
  b.section(".z", kCode, 0x10, counting(4));
  b.line(".z", 0, 7, 0x10);
  Coff2Cod cod;
  testing::internal::CaptureStdout();
  cod.buildLineMap(b.coff);
  cod.createDirectory(b.coff);
  cod.createRawDataAndMemoryMap(b.coff);
  cod.preWrite();
  std::string out = testing::internal::GetCapturedStdout();
  // The channels are switched off before the check, so that a failed expectation cannot leave
  // traces on for later tests in the process.
  Debug("Coff2Cod::buildLineMap", 0);
  Debug("Coff2Cod::createRawDataAndMemoryMap", 0);
  Debug("Cod::preWrite", 0);
  // Only directory, raw data and memory map blocks are counted, one each, since neither source
  // names, symbols nor line records were made.
  EXPECT_EQ(out,
            "Coff2Cod::buildLineMap() - Dumping contents of cLine: \n"
            "   srcndx=0,  linenum=7,  paddr=16,  secName=.z\n"
            "Coff2Cod::createRawDataAndMemoryMap: \n"
            "  scnName=.z, addr=0x00000010\n"
            "Cod::preWrite()- dump of block mappings:\n"
            "  numDirectoryBlock=1\n  numRawDataBlock=1\n  numSymbolBlock=0\n"
            "  numSourceNameBlock=0\n  numLineInfoBlock=0\n  numLocalGroupBlock=0\n"
            "  numMemMapBlock=1\n  numLongBlock=0\n  numDebugBlock=0\n\n");
}

}  // namespace
}  // namespace cod

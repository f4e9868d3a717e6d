// COD records: construction, copying, comparison and parsing one block.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "converters/cod/codrecords.h"

namespace cod {
namespace {

// Record::maker parses one block and hands each record it finds to the callback with the context
// pointer; the lambda captures nothing so it can pass as a plain function, and the vector travels
// through the void pointer.
template <class Record>
std::vector<Record> parse(Block& block) {
  std::vector<Record> out;
  Record::maker(
      block, [](void* ctx, Record& r) { static_cast<std::vector<Record>*>(ctx)->push_back(r); },
      &out);
  return out;
}

// encode writes all 512 bytes over the 0xAA fill; only byte 451, the low byte of CodType, is
// non-zero.
TEST(CodRecords, DefaultDirectoryIsZeroButCodType) {
  Directory dir;
  uint8_t bytes[BLOCK_SIZE];
  std::memset(bytes, 0xAA, sizeof bytes);
  dir.encode(bytes);
  for (size_t i = 0; i < BLOCK_SIZE; ++i) {
    if (i == 451)
      EXPECT_EQ(bytes[i], 1) << "CodType low byte";
    else
      EXPECT_EQ(bytes[i], 0) << "offset " << i;
  }
}

// Two-byte fields are stored low byte first: Index[1] at bytes 2 and 3, Time at 328, NextDir at
// 441. Text fields are a length byte followed by the characters, and Spare[41] takes the last byte
// of the block.
TEST(CodRecords, DirectoryFieldsStandAtTheirOffsets) {
  Directory dir;
  dir.Index[1] = 0x0102;
  storeText(dir.SourceLen, dir.Source, 63, "a.cod");
  dir.Time = 907;
  dir.HighAddr = 3;
  dir.NextDir = 0x0405;
  dir.CodType = 1;
  storeText(dir.ProcessorLen, dir.Processor, 8, "DEV18");
  dir.MessEnd = 0x0607;
  dir.Spare[41] = 9;
  dir.Spare[42] = 7;  // exists only in memory
  uint8_t b[BLOCK_SIZE] = {};
  dir.encode(b);
  EXPECT_EQ(b[2], 0x02);
  EXPECT_EQ(b[3], 0x01);
  EXPECT_EQ(b[256], 5);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b + 257), 5), "a.cod");
  EXPECT_EQ(b[328] | b[329] << 8, 907);
  EXPECT_EQ(b[439], 3);
  EXPECT_EQ(b[441], 0x05);
  EXPECT_EQ(b[442], 0x04);
  EXPECT_EQ(b[453], 5);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b + 454), 5), "DEV18");
  EXPECT_EQ(b[468], 0x07);
  EXPECT_EQ(b[511], 9);

  // Copying keeps Spare[42], while decode has no byte for it and leaves it 0.
  Directory copy = dir;
  EXPECT_EQ(copy.Spare[42], 7);
  Directory back;
  back.decode(b);
  EXPECT_EQ(back.NextDir, 0x0405);
  EXPECT_EQ(back.Spare[42], 0);
}

// A symbol is 16 bytes: length, 12 name bytes, type at 13 and value at 14 and 15, low byte first.
TEST(CodRecords, SymbolNameOfTwelveCharactersAndCopyClearsTheRest) {
  Symbol full("abcdefghijkl", SymbolTypes::address, 0x124);
  uint8_t b[Symbol::SIZE];
  full.encode(b);
  EXPECT_EQ(b[0], 12);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b + 1), 12), "abcdefghijkl");
  EXPECT_EQ(b[13], 46);
  EXPECT_EQ(b[14], 0x24);
  EXPECT_EQ(b[15], 0x01);
  EXPECT_EQ(full.name(), "abcdefghijkl");

  Symbol dirty;
  dirty.NameLen = 2;
  std::memcpy(dirty.Name, "abcdef", 6);
  // The copy takes only NameLen characters and zeroes the rest of Name, so stale bytes never reach
  // the file.
  Symbol copy(dirty);
  EXPECT_EQ(std::string(copy.Name, 6), std::string("ab\0\0\0\0", 6));
}

// LineInfo compares by file and line, ignoring flags and address, and orders by file before line;
// MemoryMap compares by Start, Symbol by name, DebugMsg by address and text but not type.
TEST(CodRecords, ComparisonsLookOnlyAtTheirKeys) {
  EXPECT_TRUE(LineInfo(1, 0x80, 5, 10) == LineInfo(1, 0x00, 5, 99));
  EXPECT_TRUE(LineInfo(1, 0, 4, 0) < LineInfo(1, 0, 5, 0));
  EXPECT_TRUE(LineInfo(0, 0, 9, 0) < LineInfo(1, 0, 1, 0));
  EXPECT_TRUE(MemoryMap(3, 4) == MemoryMap(3, 9));
  EXPECT_TRUE(Symbol("ab", SymbolTypes::address, 1) == Symbol("ab", SymbolTypes::constant, 2));
  EXPECT_TRUE(Symbol("ab", SymbolTypes::address, 1) < Symbol("abc", SymbolTypes::address, 1));
  EXPECT_TRUE(DebugMsg(1, 'a', 1, "x") == DebugMsg(1, 'b', 1, "x"));
  EXPECT_FALSE(DebugMsg(1, 'a', 1, "x") == DebugMsg(1, 'a', 1, "y"));
}

// Fixed-size makers skip slots that count as empty: a line record with only flags set, a memory
// map of 0 to 0, or an all-zero name slot.
TEST(CodRecords, FixedMakersSkipEmptySlots) {
  Block lines;
  LineInfo(0, 0x02, 0, 0).encode(lines.bytes);       // flags alone: empty
  LineInfo(0, 0, 0, 7).encode(lines.bytes + 6);      // an address: taken
  LineInfo(2, 0x80, 3, 0).encode(lines.bytes + 84 * 6);
  auto taken = parse<LineInfo>(lines);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].CodeAddress, 7);
  EXPECT_EQ(taken[1].Line, 3);

  Block maps;
  MemoryMap(0, 0).encode(maps.bytes);
  MemoryMap(0, 1).encode(maps.bytes + 4);
  MemoryMap(0x100, 0x108).encode(maps.bytes + 127 * 4);
  auto ranges = parse<MemoryMap>(maps);
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].Last, 1);
  EXPECT_EQ(ranges[1].Start, 0x100);

  Block names;
  SourceName("b.c").encode(names.bytes + 7 * 64);
  auto files = parse<SourceName>(names);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name(), "b.c");
}

TEST(CodRecords, LongSymbolLayoutAndParsing) {
  LongSymbol symbol;
  symbol.NameLen = 12;
  symbol.Name = "twelve_chars";
  symbol.Type = 46;
  symbol.Value = 0x1234;
  ASSERT_EQ(symbol.recordSize(), 19u);
  Block block;
  symbol.encode(block.bytes);
  // Type 46 is written as 0x2E 0x00 and Value as four bytes high byte first, making 1 + 12 + 2 + 4
  // = 19.
  const uint8_t expected[] = {12,  't', 'w', 'e', 'l', 'v', 'e', '_', 'c', 'h',
                              'a', 'r', 's', 0x2E, 0x00, 0x00, 0x00, 0x12, 0x34};
  EXPECT_EQ(std::memcmp(block.bytes, expected, sizeof expected), 0);

  auto parsed = parse<LongSymbol>(block);
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].Name, "twelve_chars");
  EXPECT_EQ(parsed[0].Type, 46);
  EXPECT_EQ(parsed[0].Value, 0x1234);

  Block empty;
  // A zero length at the start ends parsing, so an all-zero block yields nothing.
  EXPECT_TRUE(parse<LongSymbol>(empty).empty());
}

TEST(CodRecords, LongSymbolsEndingExactlyAtTheBlockEndAreAllRead) {
  // Four records of 127 + 7 bytes fill 536 bytes, too many; three of 134
  // and one of 110 (a 103-character name) end exactly at byte 512.
  Block block;
  size_t offset = 0;
  for (int length : {127, 127, 127, 103}) {
    LongSymbol s;
    s.NameLen = static_cast<int8_t>(length);
    s.Name = std::string(static_cast<size_t>(length), 'x');
    s.encode(block.bytes + offset);
    offset += s.recordSize();
  }
  ASSERT_EQ(offset, BLOCK_SIZE);
  EXPECT_EQ(parse<LongSymbol>(block).size(), 4u);
}

// Parsing stops at the first record that would run past the block: the records at 0 (10 bytes),
// 10, 137 and 271 are read, the one at 405 is not.
TEST(CodRecords, LongSymbolRunningPastTheBlockEndsTheRecords) {
  Block block;
  block.bytes[0] = 3;
  std::memcpy(block.bytes + 1, "abc", 3);
  block.bytes[10] = 120;  // a record at offset 10 of 127 bytes fits
  block.bytes[137] = 127;  // 137 + 134 = 271 fits
  block.bytes[271] = 127;  // 271 + 134 = 405
  block.bytes[405] = 127;  // 405 + 134 = 539: past the end
  EXPECT_EQ(parse<LongSymbol>(block).size(), 4u);
  // A length byte of 0x80 is negative as a signed byte and ends the block at once.
  block.bytes[0] = 0x80;  // negative length: nothing
  EXPECT_TRUE(parse<LongSymbol>(block).empty());
}

TEST(CodRecords, DebugMessageLayoutAndParsing) {
  DebugMsg msg(0x1234, 'e', 2, "hi");
  Block block;
  msg.encode(block.bytes);
  // The address is four bytes high byte first, then the type character, the length and the text.
  const uint8_t expected[] = {0x00, 0x00, 0x12, 0x34, 'e', 2, 'h', 'i'};
  EXPECT_EQ(std::memcmp(block.bytes, expected, sizeof expected), 0);
  auto parsed = parse<DebugMsg>(block);
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].Address, 0x1234);
  EXPECT_EQ(parsed[0].Type, 'e');
  EXPECT_EQ(parsed[0].Msg, "hi");
}

// The marker is copied over the header's name bytes, up to 15 of them, so a marker longer than
// seven characters spills into the StartAddr bytes.
void putLocalHeader(Block& block, size_t slot, int32_t start, int32_t end, const char* mark) {
  LocalGroup group(start, end, {});
  group.encodeHeader(block.bytes + slot * 16);
  std::memcpy(block.bytes + slot * 16 + 1, mark, std::strlen(mark) > 15 ? 15 : std::strlen(mark));
}

// Symbols before any header form a group with start and end 0; each header slot starts a new
// group.
TEST(CodRecords, LocalGroupsAreGatheredPerBlock) {
  Block block;
  Symbol("lead1", SymbolTypes::local, 1).encode(block.bytes);
  Symbol("lead2", SymbolTypes::local, 2).encode(block.bytes + 16);
  putLocalHeader(block, 2, 0x10, 0x20, "__LOCAL");
  for (int i = 0; i < 3; ++i) Symbol("v", SymbolTypes::local, 0).encode(block.bytes + (3 + i) * 16);
  // A name running on past seven characters: only those seven are compared
  // (the eighth is already the low byte of StartAddr).
  putLocalHeader(block, 6, 0x30, 0x40, "__LOCALX");

  auto groups = parse<LocalGroup>(block);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].StartAddr, 0);
  EXPECT_EQ(groups[0].EndAddr, 0);
  EXPECT_EQ(groups[0].Symbols.size(), 2u);
  EXPECT_EQ(groups[1].StartAddr, 0x10);
  EXPECT_EQ(groups[1].EndAddr, 0x20);
  EXPECT_EQ(groups[1].Symbols.size(), 3u);
  // The 'X' overwrote the low byte of 0x30, and the marker still matched on its first seven
  // characters.
  EXPECT_EQ(groups[2].StartAddr, 'X');
  EXPECT_EQ(groups[2].EndAddr, 0x40);
  EXPECT_TRUE(groups[2].Symbols.empty());
}

// Type codes 0 to 151 have names; anything outside gives null.
TEST(CodRecords, SymbolTypeNames) {
  EXPECT_STREQ(symbolTypeName(0), "a_reg");
  EXPECT_STREQ(symbolTypeName(46), "address");
  EXPECT_STREQ(symbolTypeName(47), "constant");
  EXPECT_STREQ(symbolTypeName(151), "bit_7");
  EXPECT_EQ(symbolTypeName(152), nullptr);
  EXPECT_EQ(symbolTypeName(-1), nullptr);
}

}  // namespace
}  // namespace cod

// Block counting, numbering and packing of the COD model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "converters/cod/cod.h"
#include "tests/converters/cod/codtest.h"
#include "tests/support/cli.h"

namespace cod {
namespace {

// NameLen is an int8_t, so lengths above 127 wrap; Type 46 is the address type. A record takes the
// name plus 7 bytes, 134 for 127 characters.
LongSymbol longSymbol(size_t length, char fill = 's') {
  LongSymbol s;
  s.NameLen = static_cast<int8_t>(length);
  s.Name = std::string(length, fill);
  s.Type = 46;
  return s;
}

// Block 0 holds the directory; preWrite numbers the rest in this order: code blocks by key, short
// symbols, names, line info, local vars, memory maps, long symbols, debug messages. An absent
// table stays at 0, and each End is the last block it uses, so a table of one block has start and
// end equal.
TEST(CodLayout, NumbersTheBlocksOfEveryTableInFileOrder) {
  Cod cod;
  addDirectory(cod);
  for (int key : {0, 1, 5}) cod.cRawDataMap[0][key] = Block();
  for (int i = 0; i < 40; ++i) cod.cShortSymbols.emplace_back("s", SymbolTypes::address, i);
  for (int i = 0; i < 3; ++i) cod.cSourceNames.emplace_back("f.c");
  for (int i = 0; i < 100; ++i) cod.cLineInfoTable[0].emplace_back(0, 0x80, i + 1, i);
  for (int i = 0; i < 4; ++i) cod.cMemoryMapList[0].emplace_back(i * 16, i * 16 + 1);
  // Three records of 134 bytes and one of 109 use 511 bytes: one block.
  for (size_t length : {127, 127, 127, 102}) cod.cLongSymbols.push_back(longSymbol(length));

  ASSERT_TRUE(cod.preWrite());
  const Directory& d = cod.cDirectories[0];
  // Keys 0, 1 and 5 take blocks 1, 2 and 3; key 2 has no block.
  EXPECT_EQ(d.Index[0], 1);
  EXPECT_EQ(d.Index[1], 2);
  EXPECT_EQ(d.Index[5], 3);
  EXPECT_EQ(d.Index[2], 0);
  // 40 symbols at 32 per block take blocks 4 and 5.
  EXPECT_EQ(d.SymTab, 4);
  EXPECT_EQ(d.SymEnd, 5);
  EXPECT_EQ(d.NamTab, 6);
  EXPECT_EQ(d.NamEnd, 6);
  // 100 line records at 85 per block take blocks 7 and 8.
  EXPECT_EQ(d.LineTab, 7);
  EXPECT_EQ(d.LineEnd, 8);
  EXPECT_EQ(d.LocalVars, 0);
  EXPECT_EQ(d.LocalEnd, 0);
  EXPECT_EQ(d.MemMapOfs, 9);
  EXPECT_EQ(d.MemMapEnd, 9);
  EXPECT_EQ(d.LSymTab, 10);
  EXPECT_EQ(d.LSymEnd, 10);
  EXPECT_EQ(d.MessTab, 0);
  EXPECT_EQ(d.MessEnd, 0);
  EXPECT_EQ(d.NextDir, 0);
  // The count agrees with the numbering: 10 table blocks plus the directory.
  EXPECT_EQ(cod.countBlocks().total(), 11);

  testsupport::TempDir dir;
  cod.setFileName(dir.file("layout.cod"));
  ASSERT_TRUE(cod.write());
  // write emits exactly the counted blocks, 512 bytes each.
  EXPECT_EQ(dir.read("layout.cod").size(), 11u * 512u);
}

// Directories take blocks 0, 1 and 2 and chain through NextDir, the last ending with 0; each kind
// of table is laid out for every directory before the next kind starts, so directory 2's lines (6)
// come before directory 0's memory map (7).
TEST(CodLayout, DirectoriesChainAndKeepTheirOwnTables) {
  Cod cod;
  addDirectory(cod);
  addDirectory(cod);
  addDirectory(cod);
  cod.cRawDataMap[0][3] = Block();
  cod.cRawDataMap[2][0] = Block();
  cod.cRawDataMap[2][127] = Block();
  cod.cLineInfoTable[2].emplace_back(0, 0x80, 1, 0);
  cod.cMemoryMapList[0].emplace_back(0x600, 0x601);
  cod.cMemoryMapList[2].emplace_back(0, 1);

  ASSERT_TRUE(cod.preWrite());
  const auto& dirs = cod.cDirectories;
  EXPECT_EQ(dirs[0].NextDir, 1);
  EXPECT_EQ(dirs[1].NextDir, 2);
  EXPECT_EQ(dirs[2].NextDir, 0);
  EXPECT_EQ(dirs[0].Index[3], 3);    // code of directory 0 before directory 2
  EXPECT_EQ(dirs[2].Index[0], 4);
  EXPECT_EQ(dirs[2].Index[127], 5);
  EXPECT_EQ(dirs[0].LineTab, 0);      // empty line lists take no block
  EXPECT_EQ(dirs[1].LineTab, 0);
  EXPECT_EQ(dirs[2].LineTab, 6);
  EXPECT_EQ(dirs[2].LineEnd, 6);
  EXPECT_EQ(dirs[0].MemMapOfs, 7);
  EXPECT_EQ(dirs[1].MemMapOfs, 0);
  EXPECT_EQ(dirs[1].MemMapEnd, 0);
  EXPECT_EQ(dirs[2].MemMapOfs, 8);
  EXPECT_EQ(dirs[0].SymTab, 0);       // empty file-wide tables stay 0
  EXPECT_EQ(dirs[0].NamTab, 0);
  EXPECT_EQ(dirs[0].LSymTab, 0);
}

TEST(CodLayout, FixedRecordsFillWholeBlocks) {
  std::list<Block> blocks;

  // 32 symbols of 16 bytes fill 512 bytes exactly; slot 31 starts at 496 with its NameLen of 3.
  std::list<Symbol> symbols(32, Symbol("sym", SymbolTypes::constant, 1));
  Cod::makeBlockList(symbols, blocks);
  EXPECT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks.front().bytes[31 * 16], 3);
  symbols.emplace_back("s33", SymbolTypes::constant, 1);
  // Each call replaces what blocks held, so its size is the count of this table alone.
  Cod::makeBlockList(symbols, blocks);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks.back().bytes[0], 3);
  // The 33rd symbol alone in the second block leaves slot 1 zero.
  EXPECT_EQ(blocks.back().bytes[16], 0);

  // 85 records of 6 bytes use 510 bytes, leaving the last two zero.
  std::list<LineInfo> lines(85, LineInfo(1, 0x80, 1, 1));
  Cod::makeBlockList(lines, blocks);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks.front().bytes[84 * 6], 1);
  EXPECT_EQ(blocks.front().bytes[510], 0);
  EXPECT_EQ(blocks.front().bytes[511], 0);
  lines.emplace_back(2, 0x80, 1, 1);
  Cod::makeBlockList(lines, blocks);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks.back().bytes[0], 2);

  // Memory maps take 4 bytes, 128 per block; source names take 64, 8 per block, so 9 need two.
  Cod::makeBlockList(std::list<MemoryMap>(128, MemoryMap(1, 2)), blocks);
  EXPECT_EQ(blocks.size(), 1u);
  Cod::makeBlockList(std::list<SourceName>(8, SourceName("x.c")), blocks);
  EXPECT_EQ(blocks.size(), 1u);
  Cod::makeBlockList(std::list<SourceName>(9, SourceName("x.c")), blocks);
  EXPECT_EQ(blocks.size(), 2u);

  // A maker empties the list it is given, also for an empty table.
  Cod::makeBlockList(std::list<Symbol>(), blocks);
  EXPECT_TRUE(blocks.empty());
}

// A group starts with a 16-byte header slot: length 7, the seven-character marker, StartAddr at 8
// and EndAddr at 12. Header plus 30 symbols fill slots 0 to 30; the last slot, bytes 496 to 511,
// stays zero and a 31st symbol moves to a new block.
TEST(CodLayout, LocalGroupsKeepTheLastRecordOfABlockFree) {
  Cod cod;
  addDirectory(cod);
  cod.cLocalGroups.emplace_back(0x10, 0x20,
                                std::list<Symbol>(30, Symbol("v", SymbolTypes::local, 1)));
  std::list<Block> blocks;
  Cod::makeLocalGroupBlockList(cod.cLocalGroups, blocks);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks.front().bytes[0], 7);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(blocks.front().bytes + 1), 7), "__LOCAL");
  EXPECT_EQ(blocks.front().bytes[8], 0x10);
  EXPECT_EQ(blocks.front().bytes[12], 0x20);
  EXPECT_EQ(blocks.front().bytes[30 * 16], 1);
  for (size_t i = 31 * 16; i < 512; ++i) EXPECT_EQ(blocks.front().bytes[i], 0);
  EXPECT_EQ(cod.countBlocks().numLocalGroupBlock, 1);

  cod.cLocalGroups.back().Symbols.emplace_back("w", SymbolTypes::local, 2);
  Cod::makeLocalGroupBlockList(cod.cLocalGroups, blocks);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks.back().bytes[1], 'w');  // the group goes on without a header
  EXPECT_EQ(cod.countBlocks().numLocalGroupBlock, 2);
}

// Long symbols and debug messages are packed until a record would reach the last byte of the
// block; that record then starts a new block. countBlocks must agree with the maker for each case.
TEST(CodLayout, VariableRecordsLeaveAByteFree) {
  struct Case {
    std::vector<size_t> lengths;
    int blocks;
  } cases[] = {
      {{127, 127, 127, 102}, 1},  // 402 + 109 = 511: fits with one byte free
      {{127, 127, 127, 103}, 2},  // 402 + 110 = 512: would end at the last byte
      {{}, 0},
  };
  for (const Case& c : cases) {
    Cod cod;
    addDirectory(cod);
    for (size_t length : c.lengths) cod.cLongSymbols.push_back(longSymbol(length));
    std::list<Block> blocks;
    Cod::makeLongSymbolBlockList(cod.cLongSymbols, blocks);
    EXPECT_EQ(static_cast<int>(blocks.size()), c.blocks);
    EXPECT_EQ(cod.countBlocks().numLongBlock, c.blocks);

    Cod msgs;
    addDirectory(msgs);
    // A message of n characters takes n + 6 bytes; n + 1 gives the same
    // record size as a long symbol of n.
    for (size_t length : c.lengths)
      msgs.cDebugMsgs.emplace_back(1, 'x', static_cast<int8_t>(length + 1),
                                   std::string(length + 1, 'm'));
    Cod::makeDebugMsgBlockList(msgs.cDebugMsgs, blocks);
    EXPECT_EQ(static_cast<int>(blocks.size()), c.blocks);
    EXPECT_EQ(msgs.countBlocks().numDebugBlock, c.blocks);
  }
}

// Builds the time_t of a UTC moment with timegm, which takes month 0-based and year from 1900.
std::time_t utc(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  return timegm(&tm);
}

// preWrite stamps the directory from SOURCE_DATE_EPOCH: a seven-character date of day, short month
// and two-digit year, and Time as hour × 100 + minute, so 9:07 gives 907 and 23:59 gives 2359.
TEST(CodLayout, DateAndTimeOfWriting) {
  struct Case {
    std::time_t when;
    const char* date;
    int time;
  } cases[] = {
      {utc(2003, 3, 5, 9, 7), "05Mar03", 907},
      {utc(2001, 3, 5, 23, 59), "05Mar01", 2359},
  };
  for (const Case& c : cases) {
    setenv("SOURCE_DATE_EPOCH", std::to_string(c.when).c_str(), 1);
    Cod cod;
    addDirectory(cod);
    ASSERT_TRUE(cod.preWrite());
    EXPECT_EQ(cod.cDirectories[0].DateLen, 7);
    EXPECT_EQ(std::string(cod.cDirectories[0].Date, 7), c.date);
    EXPECT_EQ(cod.cDirectories[0].Time, c.time);
  }
  // Left at 0 instead of unset, so later writes in this process still get a fixed stamp.
  setenv("SOURCE_DATE_EPOCH", "0", 1);
}

}  // namespace
}  // namespace cod

namespace cod {
namespace {

// preWrite asserts that the model has a directory and that every code key is below 128.
TEST(CodLayoutDeathTest, ModelsWithoutPlaceForTheirTablesAreABug) {
  // The parentheses are escaped because the expected text is a regular expression.
  EXPECT_DEATH({ Cod().preWrite(); }, "Assertion failed: !cDirectories.empty\\(\\), file converters/cod/cod");
  EXPECT_DEATH(
      {
        Cod cod;
        addDirectory(cod);
        cod.cRawDataMap[0][128] = Block();
        cod.preWrite();
      },
      "Assertion failed: .*< 128");
}

}  // namespace
}  // namespace cod

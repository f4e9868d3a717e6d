// The COD model's block layout: counting, numbering and packing of tables.
#include "converters/cod/cod.h"

#include <iostream>
#include <sstream>

#include "objfile/debug.h"
#include "objfile/error.h"
#include "platform/assert.h"
#include "platform/clock.h"

namespace cod {

// The first count is widened to long, so the whole sum is taken in long and compares with
// MAX_BLOCKS without int overflow.
long BlockCounts::total() const {
  return static_cast<long>(numDirectoryBlock) + numRawDataBlock + numSymbolBlock +
         numSourceNameBlock + numLineInfoBlock + numLocalGroupBlock + numMemMapBlock +
         numLongBlock + numDebugBlock;
}

namespace {

// Blocks for fixed-size records: whole blocks, rounded up.
int blocksFor(size_t records, size_t perBlock) {
  // Ceiling division, so a partial last block still counts: 10 records at 4 per block give
  // (10+3)/4 = 3 blocks, and 0 records give 0. perBlock must not be 0.
  return static_cast<int>((records + perBlock - 1) / perBlock);
}

size_t localGroupRecords(const std::list<LocalGroup>& groups) {
  size_t n = 0;
  // Each group takes one header record plus one record per symbol; groups with 2 and 0 symbols
  // give 3 + 1 = 4.
  for (const LocalGroup& group : groups) n += 1 + group.Symbols.size();
  return n;
}

template <class Record>
int countVariable(const std::list<Record>& records) {
  // A dry run of the packer: with no output list it only counts. It uses the same reserve as the
  // block-list makers, so the count agrees with the blocks they will build.
  BlockPacker packer(nullptr, VARIABLE_RESERVE);
  for (const Record& record : records) packer.add(record.recordSize());
  return packer.finish();
}

// One table's first and last block numbers, or 0 and 0 when it has none.
void placeTable(int blocks, int& next, int16_t& first, int16_t& last) {
  // With no blocks, first and last keep whatever they held and next does not move. Otherwise, with
  // next = 5 and blocks = 3, first is 5, last is 7 and next becomes 8.
  if (blocks == 0) return;
  first = static_cast<int16_t>(next);
  last = static_cast<int16_t>(next + blocks - 1);
  next += blocks;
}

// A per-directory table: each directory's part gets its own blocks, and a
// directory without records gets 0 and 0.
template <class Table>
void placeEachDirectory(const std::vector<Table>& tables, std::vector<Directory>& dirs,
                        int& next, int16_t Directory::*first, int16_t Directory::*last) {
  for (size_t d = 0; d < tables.size(); ++d) {
    // Both fields are cleared before placing, so a directory whose part has no records reads 0 and
    // 0. Directories past tables.size() are not touched.
    dirs[d].*first = dirs[d].*last = 0;
    placeTable(blocksFor(tables[d].size(), BLOCK_SIZE / Table::value_type::SIZE), next,
               dirs[d].*first, dirs[d].*last);
  }
}

}  // namespace

void Cod::setFileName(const std::string& name) {
  cFileName = name;
  // Directory 0 is created if needed, because the name is also stored in its Source field.
  if (cDirectories.empty()) cDirectories.emplace_back();
  // Source keeps at most 63 characters of the name; cFileName keeps the whole name.
  storeText(cDirectories[0].SourceLen, cDirectories[0].Source, 63, name);
}

std::string Cod::fileName() const {
  // The whole name is preferred; the 63-character Source text of directory 0 is only the fallback.
  // With no directories, the result is empty.
  if (!cFileName.empty()) return cFileName;
  if (cDirectories.empty()) return std::string();
  return textOf(cDirectories[0].SourceLen, cDirectories[0].Source, 63);
}

BlockCounts Cod::countBlocks() const {
  BlockCounts c;
  // Each directory takes one block. Directories fill blocks 0 to n-1, which is why block numbering
  // in preWrite starts at this count.
  c.numDirectoryBlock = static_cast<int>(cDirectories.size());
  // Each entry of a directory's raw data map is exactly one block.
  for (const auto& image : cRawDataMap) c.numRawDataBlock += static_cast<int>(image.size());
  c.numSymbolBlock = blocksFor(cShortSymbols.size(), BLOCK_SIZE / Symbol::SIZE);
  c.numSourceNameBlock = blocksFor(cSourceNames.size(), BLOCK_SIZE / SourceName::SIZE);
  // Each directory's line records are rounded up on their own, as placeEachDirectory places them.
  // Two directories with 1 record each take 2 blocks, not 1.
  for (const auto& lines : cLineInfoTable)
    c.numLineInfoBlock += blocksFor(lines.size(), BLOCK_SIZE / LineInfo::SIZE);
  c.numLocalGroupBlock = blocksFor(localGroupRecords(cLocalGroups),
                                   (BLOCK_SIZE - VARIABLE_RESERVE) / LocalGroup::RECORD_SIZE);
  for (const auto& map : cMemoryMapList)
    c.numMemMapBlock += blocksFor(map.size(), BLOCK_SIZE / MemoryMap::SIZE);
  // Variable-size records are counted by packing them.
  c.numLongBlock = countVariable(cLongSymbols);
  c.numDebugBlock = countVariable(cDebugMsgs);
  return c;
}

bool Cod::checkFits(const BlockCounts& counts) const {
  std::ostringstream message;
  for (const LongSymbol& symbol : cLongSymbols) {
    // A name is refused if it is longer than MAX_VARIABLE_TEXT, or if its stored length byte
    // disagrees with its actual size.
    if (symbol.Name.size() > MAX_VARIABLE_TEXT ||
        static_cast<size_t>(symbol.NameLen) != symbol.Name.size()) {
      message << "Symbol '" << symbol.Name << "' name exceeds file format maximum of "
              << MAX_VARIABLE_TEXT << " characters.";
      // Only the first misfit is reported and checking stops there, so a caller sees one error.
      Error::report(Error::error, "Cod::preWrite()", message.str(), false);
      return false;
    }
  }
  for (const DebugMsg& msg : cDebugMsgs) {
    if (msg.Msg.size() > MAX_VARIABLE_TEXT || static_cast<size_t>(msg.MsgLen) != msg.Msg.size()) {
      message << "Debug message '" << msg.Msg << "' exceeds file format maximum of "
              << MAX_VARIABLE_TEXT << " characters.";
      Error::report(Error::error, "Cod::preWrite()", message.str(), false);
      return false;
    }
  }
  if (counts.total() > MAX_BLOCKS) {
    message << "Cod file '" << fileName() << "' would need " << counts.total()
            << " blocks; the file format holds at most " << MAX_BLOCKS << ".";
    Error::report(Error::error, "Cod::preWrite()", message.str(), false);
    return false;
  }
  return true;
}

bool Cod::preWrite() {
  // The layout has a place only for tables that belong to a directory.
  TC_ASSERT(!cDirectories.empty());
  TC_ASSERT(cRawDataMap.size() <= cDirectories.size());
  TC_ASSERT(cLineInfoTable.size() <= cDirectories.size());
  TC_ASSERT(cMemoryMapList.size() <= cDirectories.size());
  for (const auto& image : cRawDataMap)
    TC_ASSERT(image.empty() || (image.begin()->first >= 0 && image.rbegin()->first < 128));
  BlockCounts counts = countBlocks();
  // The fit is checked before anything is written to the model, so a false result leaves the model
  // unchanged.
  if (!checkFits(counts)) return false;

  if (Debug("Cod::preWrite")) {
    std::cout << "Cod::preWrite()- dump of block mappings:\n"
              << "  numDirectoryBlock=" << counts.numDirectoryBlock << "\n"
              << "  numRawDataBlock=" << counts.numRawDataBlock << "\n"
              << "  numSymbolBlock=" << counts.numSymbolBlock << "\n"
              << "  numSourceNameBlock=" << counts.numSourceNameBlock << "\n"
              << "  numLineInfoBlock=" << counts.numLineInfoBlock << "\n"
              << "  numLocalGroupBlock=" << counts.numLocalGroupBlock << "\n"
              << "  numMemMapBlock=" << counts.numMemMapBlock << "\n"
              << "  numLongBlock=" << counts.numLongBlock << "\n"
              << "  numDebugBlock=" << counts.numDebugBlock << "\n\n";
  }

  Directory& first = cDirectories[0];
  // Block numbers are handed out in BlockCounts' order. Raw data comes first, directory by
  // directory, each map in ascending key order. With 2 directories, the first raw data block is 2.
  int next = counts.numDirectoryBlock;
  for (size_t d = 0; d < cRawDataMap.size(); ++d)
    for (const auto& entry : cRawDataMap[d])
      cDirectories[d].Index[entry.first] = static_cast<int16_t>(next++);
  // Each directory points to the one after it. The last directory's NextDir is left as it was.
  for (size_t d = 0; d + 1 < cDirectories.size(); ++d)
    cDirectories[d].NextDir = static_cast<int16_t>(d + 1);
  // Symbols and source names each form one table whose bounds are stored only in directory 0. Each
  // table's numbers start where the previous table's end.
  placeTable(counts.numSymbolBlock, next, first.SymTab, first.SymEnd);
  placeTable(counts.numSourceNameBlock, next, first.NamTab, first.NamEnd);
  placeEachDirectory(cLineInfoTable, cDirectories, next, &Directory::LineTab, &Directory::LineEnd);
  placeTable(counts.numLocalGroupBlock, next, first.LocalVars, first.LocalEnd);
  placeEachDirectory(cMemoryMapList, cDirectories, next, &Directory::MemMapOfs,
                     &Directory::MemMapEnd);
  placeTable(counts.numLongBlock, next, first.LSymTab, first.LSymEnd);
  placeTable(counts.numDebugBlock, next, first.MessTab, first.MessEnd);

  // One timestamp feeds both the date and the time fields, so the two always agree.
  std::time_t now = platform::now();
  storeText(first.DateLen, first.Date, 7, platform::formatLocalTime("%d%b%y", now));
  // The time is stored as the decimal number HHMM: 14:05 gives "1405", which becomes 1405.
  first.Time = static_cast<int16_t>(std::stoi(platform::formatLocalTime("%H%M", now)));
  return true;
}

// Block-list makers ------------------------------------------------------------

void Cod::makeLocalGroupBlockList(const std::list<LocalGroup>& groups, std::list<Block>& blocks) {
  // The output list is cleared first, so earlier contents never mix with the new blocks.
  blocks.clear();
  BlockPacker packer(&blocks, VARIABLE_RESERVE);
  for (const LocalGroup& group : groups) {
    // Each group's header is followed directly by its symbols, in list order.
    group.encodeHeader(packer.add(LocalGroup::RECORD_SIZE));
    for (const Symbol& symbol : group.Symbols) symbol.encode(packer.add(Symbol::SIZE));
  }
  packer.finish();
}

void Cod::makeLongSymbolBlockList(const std::list<LongSymbol>& symbols, std::list<Block>& blocks) {
  blocks.clear();
  BlockPacker packer(&blocks, VARIABLE_RESERVE);
  for (const LongSymbol& symbol : symbols) symbol.encode(packer.add(symbol.recordSize()));
  packer.finish();
}

void Cod::makeDebugMsgBlockList(const std::list<DebugMsg>& msgs, std::list<Block>& blocks) {
  blocks.clear();
  BlockPacker packer(&blocks, VARIABLE_RESERVE);
  for (const DebugMsg& msg : msgs) msg.encode(packer.add(msg.recordSize()));
  packer.finish();
}

void Cod::makeRawDataBlockList(const std::map<int, Block>& image, std::list<Block>& blocks) {
  blocks.clear();
  // Blocks come out in ascending key order, the same order preWrite numbers them in.
  for (const auto& entry : image) blocks.push_back(entry.second);
}

// Reader hooks -----------------------------------------------------------------

void Cod::makeSymbolHook(void* cod, Symbol& record) {
  // The reader passes the model itself as the context, and the record is appended to the matching
  // table.
  static_cast<Cod*>(cod)->cShortSymbols.push_back(record);
}
void Cod::makeSourceNameHook(void* cod, SourceName& record) {
  static_cast<Cod*>(cod)->cSourceNames.push_back(record);
}
void Cod::makeLineInfoHook(void* list, LineInfo& record) {
  // Here the context is one directory's line table rather than the model.
  static_cast<std::vector<LineInfo>*>(list)->push_back(record);
}
void Cod::makeMemoryMapHook(void* list, MemoryMap& record) {
  static_cast<std::list<MemoryMap>*>(list)->push_back(record);
}
void Cod::makeLongSymbolHook(void* cod, LongSymbol& record) {
  static_cast<Cod*>(cod)->cLongSymbols.push_back(record);
}
void Cod::makeLocalGroupHook(void* cod, LocalGroup& record) {
  static_cast<Cod*>(cod)->cLocalGroups.push_back(record);
}
void Cod::makeDebugMsgHook(void* cod, DebugMsg& record) {
  static_cast<Cod*>(cod)->cDebugMsgs.push_back(record);
}

}  // namespace cod

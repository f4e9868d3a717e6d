#pragma once
// The in-memory form of one COD debug file: directories, record tables and
// the program memory image, per 64 KB window of program memory.
//
// Writing: fill the model, call preWrite() (numbers every block and fills
// the directories' table pointers, date and time), then write().
// Reading: Cod::make(path) gives a new model (the caller deletes it) or null
// after one reported error. print() dumps a model as text.
#include <cstdio>
#include <list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "converters/cod/codrecords.h"

namespace cod {

// The number of blocks each table takes in the file, in file order.
struct BlockCounts {
  int numDirectoryBlock = 0;
  int numRawDataBlock = 0;
  int numSymbolBlock = 0;
  int numSourceNameBlock = 0;
  int numLineInfoBlock = 0;
  int numLocalGroupBlock = 0;
  int numMemMapBlock = 0;
  int numLongBlock = 0;
  int numDebugBlock = 0;

  long total() const;
};

// Block numbers are 16-bit fields that readers take as signed, so a file
// holds at most this many blocks (numbered 0 to 32767).
constexpr long MAX_BLOCKS = 32768;

class Cod {
 public:
  Cod() = default;
  Cod(const Cod&) = delete;
  Cod& operator=(const Cod&) = delete;

  // The name under which write() creates the file. Directory 0's Source
  // field holds it cut to its 63 characters; the file itself always gets the
  // whole name. Without a call, write() takes the name from Source.
  void setFileName(const std::string& name);
  std::string fileName() const;

  BlockCounts countBlocks() const;
  // Lays the model out. False, after one reported error, when the model
  // does not fit the format (too many blocks, a long-symbol name or debug
  // message whose length byte cannot hold it); nothing is changed then.
  bool preWrite();
  // Writes the file front to back. False after one reported error; the
  // partly written file is removed.
  bool write();
  static bool writeBlockList(FILE* file, const std::string& name, const std::list<Block>& blocks,
                             const std::string& kind);

  static Cod* make(const char* path);
  void print(std::ostream& out);

  template <class Records>
  static void makeBlockList(const Records& records, std::list<Block>& blocks);
  static void makeLocalGroupBlockList(const std::list<LocalGroup>& groups, std::list<Block>& blocks);
  static void makeLongSymbolBlockList(const std::list<LongSymbol>& symbols,
                                      std::list<Block>& blocks);
  static void makeDebugMsgBlockList(const std::list<DebugMsg>& msgs, std::list<Block>& blocks);
  static void makeRawDataBlockList(const std::map<int, Block>& image, std::list<Block>& blocks);

  static void makeSymbolHook(void* cod, Symbol& record);
  static void makeSourceNameHook(void* cod, SourceName& record);
  static void makeLineInfoHook(void* list, LineInfo& record);
  static void makeMemoryMapHook(void* list, MemoryMap& record);
  static void makeLongSymbolHook(void* cod, LongSymbol& record);
  static void makeLocalGroupHook(void* cod, LocalGroup& record);
  static void makeDebugMsgHook(void* cod, DebugMsg& record);

  std::vector<Directory> cDirectories;
  std::list<Symbol> cShortSymbols;
  std::list<SourceName> cSourceNames;
  std::vector<std::vector<LineInfo>> cLineInfoTable;  // a record per listing row
  std::vector<std::list<MemoryMap>> cMemoryMapList;
  std::list<LongSymbol> cLongSymbols;
  std::list<LocalGroup> cLocalGroups;
  std::list<DebugMsg> cDebugMsgs;
  std::vector<std::map<int, Block>> cRawDataMap;

 private:
  bool checkFits(const BlockCounts& counts) const;

  std::string cFileName;
};

template <class Records>
void Cod::makeBlockList(const Records& records, std::list<Block>& blocks) {
  using Record = typename Records::value_type;
  blocks.clear();
  BlockPacker packer(&blocks, 0);
  for (const Record& record : records) record.encode(packer.add(Record::SIZE));
  packer.finish();
}

}  // namespace cod

// Reading a COD file back into a model. The reader follows block numbers
// and checks only that every block it needs can be read whole; what a
// block holds is left to the record makers.
#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "converters/cod/cod.h"
#include "objfile/error.h"

namespace cod {

namespace {

class CodFile {
 public:
  explicit CodFile(const char* path) : file_(std::fopen(path, "rb")) {}
  ~CodFile() {
    if (file_) std::fclose(file_);
  }
  bool isOpen() const { return file_ != nullptr; }

  // Block numbers are taken as unsigned 16-bit values, so none of them
  // can point before the start of the file.
  bool read(uint16_t number, uint8_t* bytes) {
    long offset = static_cast<long>(number) * static_cast<long>(BLOCK_SIZE);
    return std::fseek(file_, offset, SEEK_SET) == 0 &&
           std::fread(bytes, BLOCK_SIZE, 1, file_) == 1;
  }

 private:
  FILE* file_;
};

// A table of one directory: blocks start to end; start 0 means none.
template <class Record>
bool readTable(CodFile& file, int16_t startField, int16_t endField,
               void (*hook)(void*, Record&), void* context) {
  uint16_t start = static_cast<uint16_t>(startField);
  uint16_t end = static_cast<uint16_t>(endField);
  if (start == 0) return true;
  for (uint32_t n = start; n <= end; ++n) {
    Block block;
    if (!file.read(static_cast<uint16_t>(n), block.bytes)) return false;
    Record::maker(block, hook, context);
  }
  return true;
}

std::string fault(const char* path, const char* after) {
  return std::string("Cod file '") + path + after;
}

// Reads the whole file into `cod`; on a fault gives its message.
bool readAll(CodFile& file, const char* path, Cod& cod, std::string& message) {
  uint8_t bytes[BLOCK_SIZE];
  if (!file.read(0, bytes)) {
    message = fault(path, "' does not have a properly formed first directory.");
    return false;
  }
  Directory first;
  first.decode(bytes);
  cod.cDirectories.push_back(first);

  // A chain that comes back to a block already read would never end.
  std::set<uint16_t> seen{0};
  for (uint16_t next = static_cast<uint16_t>(first.NextDir); next != 0;) {
    Directory linked;
    if (!seen.insert(next).second || !file.read(next, bytes)) {
      message = fault(path, "' does not have a properly formed linked directory.");
      return false;
    }
    linked.decode(bytes);
    cod.cDirectories.push_back(linked);
    next = static_cast<uint16_t>(linked.NextDir);
  }

  if (!readTable<Symbol>(file, first.SymTab, first.SymEnd, Cod::makeSymbolHook, &cod)) {
    message = fault(path, "' does not have a proper symbol table.");
    return false;
  }
  if (!readTable<SourceName>(file, first.NamTab, first.NamEnd, Cod::makeSourceNameHook, &cod)) {
    message = fault(path, "' does not have a proper name table.");
    return false;
  }
  for (const Directory& dir : cod.cDirectories) {
    std::vector<LineInfo> lines;
    if (!readTable<LineInfo>(file, dir.LineTab, dir.LineEnd, Cod::makeLineInfoHook, &lines)) {
      message = fault(path, "' does not have a proper line info table.");
      return false;
    }
    cod.cLineInfoTable.push_back(std::move(lines));
  }
  for (const Directory& dir : cod.cDirectories) {
    std::list<MemoryMap> map;
    if (!readTable<MemoryMap>(file, dir.MemMapOfs, dir.MemMapEnd, Cod::makeMemoryMapHook, &map)) {
      message = fault(path, "' does not have a proper memory map table.");
      return false;
    }
    cod.cMemoryMapList.push_back(map);
  }
  if (!readTable<LongSymbol>(file, first.LSymTab, first.LSymEnd, Cod::makeLongSymbolHook, &cod)) {
    message = fault(path, "' does not have a proper long symbol table.");
    return false;
  }
  if (!readTable<LocalGroup>(file, first.LocalVars, first.LocalEnd, Cod::makeLocalGroupHook,
                             &cod)) {
    message = fault(path, "' does not have a proper local vars table.");
    return false;
  }
  if (!readTable<DebugMsg>(file, first.MessTab, first.MessEnd, Cod::makeDebugMsgHook, &cod)) {
    message = fault(path, "' does not have a proper debug message table.");
    return false;
  }
  for (const Directory& dir : cod.cDirectories) {
    std::map<int, Block> image;
    for (int slot = 0; slot < 128; ++slot) {
      if (dir.Index[slot] <= 0) continue;
      Block block;
      if (!file.read(static_cast<uint16_t>(dir.Index[slot]), block.bytes)) {
        message = fault(path, "' does not have a proper Index.");
        return false;
      }
      image[slot] = block;
    }
    cod.cRawDataMap.push_back(image);
  }
  return true;
}

}  // namespace

Cod* Cod::make(const char* path) {
  CodFile file(path);
  if (!file.isOpen()) {
    Error::report(Error::error, "Cod::make()",
                  std::string("Could not open Cod file '") + path + "' for reading.", false);
    return nullptr;
  }
  std::unique_ptr<Cod> cod(new Cod);
  std::string message;
  if (!readAll(file, path, *cod, message)) {
    Error::report(Error::error, "Cod::make()", message, false);
    return nullptr;
  }
  return cod.release();
}

}  // namespace cod

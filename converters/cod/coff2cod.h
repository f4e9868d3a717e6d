#pragma once
// The converter: a COD model that fills itself from one linked object file
// and writes the listing with disassembly on the way.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LanguageToolShared/mgproc.h"
#include "converters/cod/cod.h"
#include "converters/cod/listingindex.h"
#include "converters/cod/lstline.h"
#include "objfile/cofffile.h"

namespace cod {

class Coff2Cod : public Cod {
 public:
  Coff2Cod() = default;

  // Runs every conversion step; the object itself, or null after a step
  // reported why it failed.
  Cod* transform(const Coff& coff, int32_t pageLength, bool noListing);

  // The names of the outputs next to an object file.
  static std::string codName(const std::string& objectName);
  static std::string listName(const std::string& objectName);

  bool createDirectory(const Coff& coff);
  bool createSourceFileInfo(const Coff& coff);
  bool createRawDataAndMemoryMap(const Coff& coff);
  void createSymbolTables(const Coff& coff);
  void buildLineMap(const Coff& coff);
  // The name of the code section that a line-map entry belongs to.
  std::string_view sectionName(const LstLine& entry) const {
    return cCodeSections[entry.section].name;
  }

  bool createListFile(const Coff& coff);
  bool doNextFile(const Coff& coff, uint32_t& index);
  bool getNextFileIndex(const Coff& coff, uint32_t& index);
  bool getEofIndex(const Coff& coff, uint32_t& index);
  bool hasInclude(const Coff& coff, uint32_t index, uint32_t line);
  void updateListOn(const Coff& coff, uint32_t index, uint32_t line);
  void lstBanner(bool first);
  void doBanner();

  bool cListOn = true;
  // A source named by the object could not be listed safely (not a regular
  // file): the listing is abandoned.
  bool cListFailed = false;
  int32_t cPageLength = 0;
  int32_t cLineCount = 0;
  FILE* cListFile = nullptr;
  std::map<int32_t, int32_t> cFileNumbers;
  LineMap cLine;

 private:
  struct Device {
    ProcessorId id;
    InstSet instSet;
    uint32_t bytesPerAddress;
  };
  static Device deviceOf(const Coff& coff);
  // A code section that has line numbers, as the listing reads it: its
  // address and bytes, found once rather than by name for every row.
  struct CodeSection {
    std::string_view name;
    uint32_t start = 0;
    const uint8_t* bytes = nullptr;
    uint64_t size = 0;
  };
  void writeRows(const Device& device, uint32_t fileIndex, int32_t fileNumber,
                 uint32_t line, const std::string& source, const std::string& fileName,
                 uint8_t& wordCounter);
  void endListLine();
  void flushList();
  void addBannerRecord();
  ListingIndex& indexOf(const Coff& coff);

  std::time_t cBannerTime = 0;
  std::unique_ptr<ListingIndex> cIndex;
  std::string cListText;     // listing text not yet handed to the file
  std::string cDisassembly;  // its disassembly column
  std::vector<CodeSection> cCodeSections;  // numbered as LstLine::section counts
};

}  // namespace cod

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

  bool createListFile(const Coff& coff);
  bool doNextFile(const Coff& coff, uint32_t& index);
  bool getNextFileIndex(const Coff& coff, uint32_t& index);
  bool getEofIndex(const Coff& coff, uint32_t& index);
  bool hasInclude(const Coff& coff, uint32_t index, uint32_t line);
  void updateListOn(const Coff& coff, uint32_t index, uint32_t line);
  void lstBanner(bool first);
  void doBanner();

  bool cListOn = true;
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
  struct SectionView {
    bool valid = false;
    std::string_view name;
    uint32_t start = 0;
    const uint8_t* bytes = nullptr;
    uint64_t size = 0;
  };
  const SectionView& sectionView(const Coff& coff, std::string_view name);
  void writeRows(const Coff& coff, const Device& device, uint32_t fileIndex, int32_t fileNumber,
                 uint32_t line, const std::string& source, const std::string& fileName,
                 uint8_t& wordCounter);
  void writeListLine(const std::string& text);
  void addBannerRecord();
  ListingIndex& indexOf(const Coff& coff);

  std::time_t cBannerTime = 0;
  std::unique_ptr<ListingIndex> cIndex;
  std::string cRow;          // the listing row being written
  std::string cDisassembly;  // its disassembly column
  SectionView cSection;
};

}  // namespace cod

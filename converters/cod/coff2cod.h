#pragma once
// The converter: a COD model that fills itself from one linked object file
// and writes the listing with disassembly on the way.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <list>
#include <map>
#include <string>

#include "LanguageToolShared/mgproc.h"
#include "converters/cod/cod.h"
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
  std::map<long, std::map<long, std::list<LstLine>>> cLine;

 private:
  struct Device {
    ProcessorId id;
    InstSet instSet;
    uint32_t bytesPerAddress;
  };
  static Device deviceOf(const Coff& coff);
  void writeRows(const Coff& coff, const Device& device, uint32_t fileIndex, int32_t fileNumber,
                 uint32_t line, const std::string& source, const std::string& fileName,
                 uint8_t& wordCounter);
  void writeListLine(const std::string& text);
  void addBannerRecord();

  std::time_t cBannerTime = 0;
};

}  // namespace cod

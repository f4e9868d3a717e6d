#pragma once
// The link in memory: the settings the parser hands over, the device's
// memories, and the state of the link pipeline.
#include <cstdint>
#include <list>
#include <ostream>
#include <string>

#include "linker/memtarg.h"
#include "linker/parserclient.h"
#include "linker/secdesc.h"

class Linker : public ParserClient {
 public:
  Linker();

  bool AddMinHeapSize(uint32_t size, std::string& error) override;
  bool AddMapFile(const std::string& file, std::string& error) override;
  bool AddOutputFile(const std::string& file, std::string& error) override;
  bool AddObjectFile(const std::string& file, std::string& error) override;
  bool AddLibraryFile(const std::string& file, std::string& error) override;
  bool AddCodePage(const Memory& memory, std::string& error) override;
  bool AddDataBank(const Memory& memory, std::string& error) override;
  bool AddShareBank(const Memory& memory, std::string& error) override;
  bool AddAccessBank(const Memory& memory, std::string& error) override;
  bool AddSectionDesc(const SectionDesc& desc, std::string& error) override;
  bool AddStackDesc(const StackDesc& desc, std::string& error) override;
  bool AddLibPath(const std::string& directory, std::string& error) override;
  bool AddStrip(bool strip, std::string& error) override;

  // Runs the whole link; false at the first failing step, with `error` set
  // or left empty when the step has reported its errors itself.
  bool run(std::string& error);

  // Writes the memories and the sections placed in them so far under the
  // map file name, for a link that fails after placement began.
  void writeErrorMapFile();

  // The developers' dump of the settings and the link's tables.
  void print(std::ostream& os);

  // The number of program-memory locations of all code pages.
  uint64_t calcProgMemSize() const;

 private:
  bool verifyUnique(const Memory& memory, bool isShareBank, std::string& error) const;
  bool verifyCodeNonoverlap(const Memory& memory, std::string& error) const;
  bool verifyDataNonoverlap(const Memory& memory, std::string& error) const;
  bool hasDataMemory(const std::string& name) const;

  bool cHasMinHeapSize = false;
  bool cHasStackDesc = false;
  uint32_t cMinHeapSize = 0x20;
  StackDesc cStackDesc{0, ""};
  std::string cStackName = ".stack";
  std::string cMapFile;
  std::string cOutputFile;
  std::list<std::string> cObjectFile;
  std::list<std::string> cLibraryFile;
  // Lists, so that pointers to their memories stay valid as they grow.
  std::list<Memory> cCodePage;
  std::list<Memory> cDataBanks;
  std::list<Memory> cShareBanks;
  std::list<Memory> cAccessBanks;
  std::list<SectionDesc> cSectionDescs;
  std::list<std::string> cLibPath;
  bool cStrip = false;
};

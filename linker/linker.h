#pragma once
// The link in memory: the settings the parser hands over, the device's
// memories, and the state of the link pipeline.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LanguageToolShared/mgproc.h"
#include "linker/memtarg.h"
#include "linker/parserclient.h"
#include "linker/secdesc.h"
#include "objfile/cofffile.h"

class Archive;

// Pairs of (section name, size in bytes) ordered by the size alone; pairs
// of equal size keep their insertion order.
struct ScnSizeLess {
  bool operator()(const std::pair<std::string, uint32_t>& a,
                  const std::pair<std::string, uint32_t>& b) const {
    return a.second < b.second;
  }
};
using ScnSizeSet = std::multiset<std::pair<std::string, uint32_t>, ScnSizeLess>;

// A function is known by its defining symbol record inside its input object.
using FuncGraph = std::map<const syment*, std::set<const syment*>>;

class Linker : public ParserClient {
 public:
  // A node of the call graph: one function defined in the inputs.
  struct Func {
    const syment* sym = nullptr;
    std::string name;
    bool hasActRec = false;
    uint32_t isInterrupt = 0;  // 0, or the value of the function's marker entry
  };

  Linker();
  ~Linker();
  Linker(const Linker&) = delete;
  Linker& operator=(const Linker&) = delete;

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
  // map file name, for a link that fails after placement began. False when
  // the file could not be written (reported).
  bool writeErrorMapFile();

  // After a failed run: removes every file of the given names that this link
  // would have written, an older one included, so that no earlier link's
  // output passes for this one's. A map written on failure stays; a file
  // that is one of the link's inputs, or is not what the linker writes under
  // that name, is never touched.
  void removeFailedOutputs(const std::list<std::string>& objects, const std::list<std::string>& maps) const;

  // The developers' dump of the settings and the link's tables.
  void print(std::ostream& os);

  // The number of program-memory locations of all code pages.
  uint64_t calcProgMemSize() const;

  // The phases of the link, in the order run calls them. Each returns
  // false at a failure, with `error` set or, when the reason has already
  // been reported, left as it was.
  bool buildCoffs(std::string& error);
  bool buildLibs(std::string& error);
  bool verifyOutputNames(std::string& error) const;
  bool importLibraryMembers(std::string& error);
  bool verifyProcessor(std::string& error);
  bool buildSectionAttribs(std::string& error);
  bool verifySectionDesc(std::string& error);

  // Symbols (their own files).
  void mergeStringTbls();
  bool buildExtSymDef(std::string& error);
  bool buildExtRefDef(std::string& error);

  // The overlay analysis of activation records, run only when some
  // function owns one. Their errors end the program with status 1.
  void buildCallGraph();
  void propagateInterruptCalls(std::set<const syment*>& visited, const FuncGraph& graph,
                               const syment* fcn, const syment* isr);
  void buildInterferenceGraph();
  void buildScnActivationRecordMap();

  // Placement, loading and the initialised-data table.
  bool mapSections(std::string& error);
  bool loadSections(std::string& error);
  bool buildInitTable(std::string& error);

  // Relocation and output (their own files).
  bool relocateSymbols(std::string& error);
  bool relocateLineInfo(std::string& error);
  bool resolveExternals(std::string& error);
  bool verifyRelocations(std::string& error);
  bool patchSections(std::string& error);
  bool buildOutputScnNum(std::string& error);
  // Refuses an output with more sections than its symbols can number.
  bool verifyOutputScnCount(std::string& error) const;
  bool buildOutputSymbolTbl(std::string& error);
  bool buildOutputRawData(std::string& error);
  bool buildOutputLineInfo(std::string& error);
  bool addInitScnNames(std::string& error);
  bool buildOutputScnHdrs(std::string& error);
  bool buildOutputHdrs(std::string& error);
  void buildOutputHoles();
  void buildOutputHole(const std::string& memName, uint32_t first, uint32_t last,
                       const std::string& fill);

  // Refuses an input section whose name is one the linker gives a section
  // of its own (an image, ".cinit", ".stack", a fill section).
  bool verifyReservedNames(std::string& error) const;

  // Bytes one location of program (rom) or data (ram) memory takes.
  uint16_t bytesPerLocation(MemType type) const;

  // Relocation patching, one relocation at a time. The family patchers
  // refuse with their whole message in `error`.
  bool doPatch(uint32_t loadedStart, Data& data, const reloc& r, const std::vector<syment>& syms,
               const StringTable& strings, std::string& error);
  bool doPatchDURNX(uint32_t loadedStart, Data& data, const reloc& r,
                    const std::vector<syment>& syms, const StringTable& strings,
                    std::string& error);
  bool doPatchCADEX(Data& data, const reloc& r, const std::vector<syment>& syms,
                    std::string& error);
  bool doPatchARLOX(Data& data, const reloc& r, const std::vector<syment>& syms,
                    std::string& error);
  bool doPatchBRINX(Data& data, const reloc& r, const std::vector<syment>& syms,
                    std::string& error);

  // Copies bits srcBegin.. of `value` into bits dstBegin.. of the 16-bit unit
  // at byte `rawOffset`; the caller keeps the field inside the data.
  static void patch(Data& data, uint32_t rawOffset, uint32_t value, uint16_t srcBegin,
                    uint16_t dstBegin, uint16_t width);
  static void bitToggle(Data& data, uint32_t bitPos, bool flag);

  // Whether some input function owns an activation-record section, which
  // calls for the overlay analysis.
  bool actRecScnExists() const;

  // An initialised-data section's program-memory image: its name, the
  // section behind an image name, and its size in bytes.
  std::string getInitImageName(const std::string& name) const;
  std::string getInitRamName(const std::string& name) const;
  uint32_t getInitImageSize(uint32_t size) const;

  // Places a relocatable section into the memory of `memories` that a
  // directive names, or best fit into one that is not protected.
  bool allocateRelAssigned(std::list<Memory>& memories, const std::string& memName,
                           const std::string& secName, uint32_t length, bool isOverlay,
                           std::string& error);
  bool allocateRelUnassigned(std::list<Memory>& memories, const std::string& secName,
                             uint32_t length, bool isOverlay, std::string& error);

  // Places an absolute section at `start`: in the memory a directive
  // names, or in the first memory of `memories` that holds it.
  bool allocateAbsAssigned(std::list<Memory>& memories, const std::string& memName,
                           const std::string& secName, uint32_t start, uint32_t length,
                           bool isOverlay, std::string& error);
  bool allocateAbsUnassigned(std::list<Memory>& memories, const std::string& secName,
                             uint32_t start, uint32_t length, bool isOverlay, std::string& error);

  // The ".stack" section of a STACK directive: whether RAM= names its
  // memory, and its placement (nothing to do without the directive).
  bool isStackAssigned() const;
  bool allocateStack(std::string& error);

  // The initialised-data table ".cinit": whether a SECTION directive names
  // it, the room it needs in bytes, its placement, and its contents.
  bool isInitTableAssigned() const;
  uint32_t getInitTableSize() const;
  bool allocateInitTable(std::string& error);

  // Places the program-memory image `name` of an initialised-data section.
  bool allocateInitSection(const std::string& name, std::string& error);

  // Packs the activation records of `records` into the free space of
  // `memories`, records of functions that never interfere sharing bytes.
  bool allocateActUnassigned(ScnSizeSet& records, std::list<Memory>& memories,
                             std::string& error);

 private:
  bool verifyUnique(const Memory& memory, bool isShareBank, std::string& error) const;
  bool verifyCodeNonoverlap(const Memory& memory, std::string& error) const;
  bool verifyDataNonoverlap(const Memory& memory, std::string& error) const;
  bool hasDataMemory(const std::string& name) const;
  uint16_t alignmentOf(const std::string& secName) const;
  bool isWordAligned(const std::string& secName, uint32_t start, std::string& error) const;
  void placeAbs(Memory& memory, const std::string& secName, uint32_t start, uint32_t length,
                bool isOverlay);
  std::list<Memory>* memoriesFor(const std::string& secName);
  uint32_t placementSize(const std::string& secName) const;
  bool placeAbsolute(const std::string& secName, std::string& error);
  bool placeNamed(const std::string& secName, std::string& error);
  bool placeByName(const std::string& secName, std::string& error);
  bool hasWideInitEntries() const;
  uint32_t blockOffset(const std::vector<std::pair<std::string, uint32_t>>& block,
                       const std::string& secName, uint32_t size);
  bool interfere(const std::string& a, const std::string& b);

  friend struct LinkerTestAccess;

  bool cHasMinHeapSize = false;
  bool cHasStackDesc = false;
  uint32_t cMinHeapSize = 0x20;
  StackDesc cStackDesc{0, ""};
  std::string cStackName = ".stack";
  std::string cMapFile;
  bool cErrorMapWritten = false;  // the map file holds this link's partial map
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

  std::list<Archive*> cArchives;  // owned
  std::list<Coff*> cCoff;         // owned: the objects, then the imported members
  Coff cOutput;
  uint16_t cRomWidthBits = 0;
  uint16_t cRamWidthBits = 0;
  ProcessorId cProcType = 0;
  InstSet cInstSet = InstSet(0);

  // Per section name over all inputs. Sizes are in bytes; 64 bits, so that
  // the pieces of a section never wrap when they are added up.
  std::map<std::string, int64_t> cScnSize;
  std::map<std::string, Coff::ScnType> cScnType;
  std::map<std::string, bool> cScnAbs;
  std::map<std::string, bool> cScnShare;
  std::map<std::string, bool> cScnOverlay;
  std::map<std::string, bool> cScnAccess;
  std::map<std::string, int64_t> cScnAbsStart;
  std::map<std::string, int64_t> cScnAbsSize;
  std::map<std::string, Memory*> cScnMem;  // where each section was placed

  // Symbols: every external definition by name, and each external
  // reference record to its definition's record.
  std::map<std::string, syment*> cExtSymDef;
  std::map<syment*, syment*> cExtRefDef;

  // The overlay analysis. The nodes are owned and kept in creation order.
  std::vector<std::unique_ptr<Func>> cFuncs;
  FuncGraph cCallGraph;
  FuncGraph cInterferenceGraph;
  std::map<std::string, const syment*> cActRecFcn;

  // Output: each input's first index in the output symbol table.
  std::map<std::string, int> cSymBase;

  std::string cInitTableName = ".cinit";
  Data cInitTable;
  syment cInitTableSym{};
  syment cStackSym{};
  syment cStackSizeSym{};
  int cFillCount = 0;
};

// Finds the element of `list` named `name`; `at` is left on it, or at the
// end when there is none.
template <typename List, typename Iterator>
bool hasName(List& list, Iterator& at, const std::string& name) {
  for (at = list.begin(); at != list.end(); ++at)
    if (at->getName() == name) return true;
  return false;
}

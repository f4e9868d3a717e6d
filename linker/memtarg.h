#pragma once
// The model of the target's memories: a Memory is one CODEPAGE, DATABANK,
// SHAREBANK or ACCESSBANK of the command file; its free space is a list of
// holes and its used space a map of ranges filed by section name.
//
// Units: every start, end, offset and load pointer counts locations of the
// memory; every length handed in counts bytes. A location holds
// (width + 7) / 8 bytes. Sizes are kept in 64 bits so that a memory
// spanning the whole 32-bit address space, or its size in bytes, does not
// wrap to 0.
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

enum MemType { rom = 0, ram = 1 };

// One contiguous run of locations: a hole, the space of one section, or a
// block of overlaid activation records.
class Range {
 public:
  Range();
  Range(uint32_t start, uint64_t size, MemType type, uint16_t widthBits);

  uint32_t getStart() const { return cStart; }
  uint64_t getEnd() const;  // 64 bits so that one past it never wraps
  uint32_t getStart(const std::string& name) const;
  uint32_t getStart(const std::string& file, const std::string& name) const;
  uint64_t size() const;
  uint64_t size(const std::string& file) const;
  uint16_t getWidth() const;
  void setWidth(uint16_t width) { cWidthBits = width; }
  uint16_t bytesPerLocation() const;
  uint64_t locs(uint64_t bytes) const;

  bool isAllocated() const { return !cAllocName.empty() || !cActRecs.empty(); }
  bool isLoaded(const std::string& file) const;
  bool loadComplete() const { return cLoadComplete; }

  bool canFit(uint32_t length, uint16_t alignment) const;
  bool canFit(uint32_t start, uint32_t length) const;

  void allocate(const std::string& name, uint32_t start, uint32_t length,
                std::vector<Range>& newHoles, bool overlay);
  void allocateActRecs(const std::multiset<std::pair<std::string, uint32_t>>& records,
                       uint32_t start, uint32_t length, std::vector<Range>& newHoles);

  bool load(const std::string& file, uint32_t length);
  bool load(const std::string& file, uint32_t start, uint32_t length);

  void print(std::ostream& os) const;

 private:
  void split(uint32_t start, uint32_t length, std::vector<Range>& newHoles);

  std::string cAllocName;
  std::map<std::string, uint32_t> cActRecs;
  uint32_t cStart = 0;
  uint64_t cSize = 0;
  uint64_t cPc = 0;
  MemType cType = ram;
  uint16_t cWidthBits = 8;
  bool cIsOverlay = false;
  bool cLoadComplete = false;
  std::vector<std::string> cLoadedFiles;
  std::map<std::string, uint64_t> cLoadStart;
  std::map<std::string, uint64_t> cLoadSize;
};

// Called once per free hole of a memory with a fill pattern.
using FillHoleCallback = std::function<void(const std::string& memory, uint32_t start,
                                            uint32_t end, const std::string& fill)>;

class Memory {
 public:
  Memory();
  Memory(const std::string& name, uint32_t start, uint32_t end, MemType type,
         bool isProtected, bool hasFill, const std::string& fill);

  std::string getName() const { return cName; }
  uint32_t getPhysicalStart() const { return cStart; }
  uint32_t getPhysicalEnd() const { return cEnd; }
  uint64_t size() const { return uint64_t(cEnd) - cStart + 1; }
  MemType type() const { return cType; }
  bool isProtected() const { return cProtected; }
  bool hasFill() const { return cHasFill; }
  const std::string& getFill() const { return cFill; }
  bool overlap(const Memory& other) const;

  void setRangeWidths(uint16_t widthBits);

  bool canFit(uint32_t length, uint16_t alignment) const;
  bool canFit(uint32_t start, uint32_t length) const;
  uint64_t largestHole() const;

  void allocateSection(const std::string& secName, uint32_t length, bool isOverlay,
                       uint16_t alignment);
  void allocateAbsSection(const std::string& secName, uint32_t start, uint32_t length,
                          bool isOverlay);
  void allocateActRecs(std::multiset<std::pair<std::string, uint32_t>> records,
                       uint32_t length);

  bool loadSection(const std::string& file, const std::string& secName, uint32_t length);
  bool loadAbsSection(const std::string& file, const std::string& secName, uint32_t start,
                      uint32_t length);

  bool isAllocated(const std::string& secName) const;
  bool isLoaded(const std::string& file, const std::string& secName) const;
  uint32_t getAllocatedStart(const std::string& secName) const;
  uint64_t getAllocatedSize(const std::string& secName) const;
  uint32_t getLoadedStart(const std::string& file, const std::string& secName) const;
  uint64_t getLoadedSize(const std::string& file, const std::string& secName) const;
  bool loadComplete() const;

  void fillHoles(const FillHoleCallback& callback) const;

  void print(std::ostream& os) const;
  void display(std::ostream& os, bool heading) const;

  // The free holes in their current order (for the error map and tests).
  const std::vector<Range>& holes() const { return cHoles; }

 private:
  void sortHoles();
  const Range& allocated(const std::string& secName) const;
  void fileRange(const std::string& name, const Range& range, std::vector<Range>& pieces);

  std::string cName;
  MemType cType = ram;
  bool cProtected = false;
  bool cHasFill = false;
  std::string cFill;
  uint32_t cStart = 0;
  uint32_t cEnd = 0;
  // The width given to setRangeWidths, kept for a zero-length placement
  // that finds no hole left to carry it.
  uint16_t cWidthBits = 0;
  std::vector<Range> cHoles;
  std::map<std::string, Range> cAllocated;
};

// Orders pairs of (memory, largest hole) by the hole size alone.
bool memsize_less(const std::pair<Memory*, uint64_t>& a, const std::pair<Memory*, uint64_t>& b);
bool memsize_greater(const std::pair<Memory*, uint64_t>& a, const std::pair<Memory*, uint64_t>& b);

// Memory: best-fit placement of sections and activation records in the
// holes of one declared memory, and the bookkeeping by section name.
#include <algorithm>

#include "linker/memtarg.h"
#include "platform/assert.h"

// The default memory is a nameless ram of one location at address 0, since the end is inclusive.
Memory::Memory() : Memory("", 0, 0, ram, false, false, "") {}

Memory::Memory(const std::string& name, uint32_t start, uint32_t end, MemType type,
               bool isProtected, bool hasFill, const std::string& fill)
    : cName(name), cType(type), cProtected(isProtected), cHasFill(hasFill), cFill(fill),
      cStart(start), cEnd(end) {
  // One hole covers the whole range; the size is computed in 64 bits, so 0..0xFFFFFFFF gives 2^32
  // without wrapping. Its width stays 0 until setRangeWidths.
  cHoles.emplace_back(start, uint64_t(end) - start + 1, type, 0);
}

bool Memory::overlap(const Memory& other) const {
  // Both ends are inclusive, so [0,9] and [9,20] overlap at 9.
  return std::max(cStart, other.cStart) <= std::min(cEnd, other.cEnd);
}

void Memory::setRangeWidths(uint16_t widthBits) {
  // The width is kept for ranges created later, such as empty ranges and activation-record blocks,
  // and is applied to every current hole.
  cWidthBits = widthBits;
  for (auto& hole : cHoles) hole.setWidth(widthBits);
}

bool Memory::canFit(uint32_t length, uint16_t alignment) const {
  // A zero length always fits, even with no holes left; the allocators handle that case
  // separately.
  if (length == 0) return true;
  for (const auto& hole : cHoles)
    if (hole.canFit(length, alignment)) return true;
  return false;
}

bool Memory::canFit(uint32_t start, uint32_t length) const {
  if (length == 0) return true;
  for (const auto& hole : cHoles)
    if (hole.canFit(start, length)) return true;
  return false;
}

uint64_t Memory::largestHole() const {
  uint64_t largest = 0;
  for (const auto& hole : cHoles) largest = std::max(largest, hole.size());
  return largest;
}

// Smallest first; holes of equal size keep their order.
void Memory::sortHoles() {
  // Sorting before each search makes the first hole that fits the smallest one, which gives
  // best-fit placement.
  std::stable_sort(cHoles.begin(), cHoles.end(),
                   [](const Range& a, const Range& b) { return a.size() < b.size(); });
}

void Memory::fileRange(const std::string& name, const Range& range, std::vector<Range>& pieces) {
  // The caller has already erased the used hole; the leftover pieces are appended unsorted, and
  // the next allocation sorts them again.
  cAllocated[name] = range;
  cHoles.insert(cHoles.end(), pieces.begin(), pieces.end());
}

static uint32_t alignUp(uint32_t start, uint16_t alignment) {
  // For example, alignUp(0x101, 4) computes next as 0x105 and subtracts 1, giving 0x104. The
  // 64-bit sum avoids a wrap near the top of the address space.
  if (alignment <= 1 || start % alignment == 0) return start;
  uint64_t next = uint64_t(start) + alignment;
  return uint32_t(next - next % alignment);
}

void Memory::allocateSection(const std::string& secName, uint32_t length, bool isOverlay,
                             uint16_t alignment) {
  TC_ASSERT(!isAllocated (secName));
  TC_ASSERT(canFit (length, alignment));
  sortHoles();
  std::vector<Range> pieces;
  auto hole = std::find_if(cHoles.begin(), cHoles.end(),
                           [&](const Range& r) { return r.canFit(length, alignment); });
  if (hole == cHoles.end()) {
    // Only an empty section gets here, in a memory with no hole left: it
    // is recorded as an empty range at the memory's first aligned location.
    Range empty(alignUp(cStart, alignment), 0, cType, cWidthBits);
    empty.allocate(secName, empty.getStart(), 0, pieces, isOverlay);
    cAllocated[secName] = empty;
    return;
  }
  Range range = *hole;
  // The hole is copied and split by allocate; the copy is filed under the section name, and the
  // leftover pieces go back as holes.
  range.allocate(secName, alignUp(hole->getStart(), alignment), length, pieces, isOverlay);
  cHoles.erase(hole);
  fileRange(secName, range, pieces);
}

void Memory::allocateAbsSection(const std::string& secName, uint32_t start, uint32_t length,
                                bool isOverlay) {
  TC_ASSERT(!isAllocated (secName));
  TC_ASSERT(canFit (start, length));
  sortHoles();
  std::vector<Range> pieces;
  // A hole that canFit(start, length) contains that exact span, so the absolute address is kept.
  auto hole = std::find_if(cHoles.begin(), cHoles.end(),
                           [&](const Range& r) { return r.canFit(start, length); });
  if (hole == cHoles.end()) {
    // An empty section in a memory with no hole left keeps its address.
    Range empty(start, 0, cType, cWidthBits);
    empty.allocate(secName, start, 0, pieces, isOverlay);
    cAllocated[secName] = empty;
    return;
  }
  Range range = *hole;
  range.allocate(secName, start, length, pieces, isOverlay);
  cHoles.erase(hole);
  fileRange(secName, range, pieces);
}

void Memory::allocateActRecs(std::multiset<std::pair<std::string, uint32_t>> records,
                             uint32_t length) {
  // All records share one block of `length` locations, and every record name is filed with a copy
  // of that same block.
  TC_ASSERT(canFit (length, (unsigned short)1));
  sortHoles();
  std::vector<Range> pieces;
  auto hole = std::find_if(cHoles.begin(), cHoles.end(),
                           [&](const Range& r) { return r.canFit(length, uint16_t(1)); });
  // Past the assertion, only a zero length finds no hole; an empty block at cStart is used
  // instead.
  Range block = hole == cHoles.end() ? Range(cStart, 0, cType, cWidthBits) : *hole;
  block.allocateActRecs(records, block.getStart(), length, pieces);
  if (hole != cHoles.end()) cHoles.erase(hole);
  for (const auto& record : records) cAllocated[record.first] = block;
  cHoles.insert(cHoles.end(), pieces.begin(), pieces.end());
}

bool Memory::loadSection(const std::string& file, const std::string& secName, uint32_t length) {
  TC_ASSERT(isAllocated (secName));
  TC_ASSERT(!isLoaded (file, secName));
  // A section must be allocated first, and each file loads into its range only once.
  return cAllocated[secName].load(file, length);
}

bool Memory::loadAbsSection(const std::string& file, const std::string& secName,
                            uint32_t start, uint32_t length) {
  TC_ASSERT(isAllocated (secName));
  TC_ASSERT(!isLoaded (file, secName));
  return cAllocated[secName].load(file, start, length);
}

bool Memory::isAllocated(const std::string& secName) const {
  auto it = cAllocated.find(secName);
  // A name that is filed but whose range reports itself unallocated counts as not allocated.
  return it != cAllocated.end() && it->second.isAllocated();
}

bool Memory::isLoaded(const std::string& file, const std::string& secName) const {
  auto it = cAllocated.find(secName);
  return it != cAllocated.end() && it->second.isLoaded(file);
}

const Range& Memory::allocated(const std::string& secName) const {
  // Callers must first make sure the name is filed, as the getters below assert.
  return cAllocated.find(secName)->second;
}

uint32_t Memory::getAllocatedStart(const std::string& secName) const {
  TC_ASSERT(isAllocated (secName));
  // The start is asked by section name, because a block shared by activation records holds several
  // names.
  return allocated(secName).getStart(secName);
}

uint64_t Memory::getAllocatedSize(const std::string& secName) const {
  TC_ASSERT(isAllocated (secName));
  return allocated(secName).size();
}

uint32_t Memory::getLoadedStart(const std::string& file, const std::string& secName) const {
  TC_ASSERT(isLoaded (file, secName));
  return allocated(secName).getStart(file, secName);
}

uint64_t Memory::getLoadedSize(const std::string& file, const std::string& secName) const {
  TC_ASSERT(isLoaded (file, secName));
  return allocated(secName).size(file);
}

bool Memory::loadComplete() const {
  // True only when every filed range reports a complete load; with nothing filed, it is true.
  for (const auto& entry : cAllocated)
    if (!entry.second.loadComplete()) return false;
  return true;
}

void Memory::fillHoles(const FillHoleCallback& callback) const {
  // Holes are reported only for memories declared with a fill. Each call gets the memory's name,
  // the hole's inclusive start and end, and the fill text.
  if (!cHasFill) return;
  for (const auto& hole : cHoles)
    callback(cName, hole.getStart(), uint32_t(hole.getEnd()), cFill);
}

// Both comparators order memory/size pairs by their size alone.
bool memsize_less(const std::pair<Memory*, uint64_t>& a, const std::pair<Memory*, uint64_t>& b) {
  return a.second < b.second;
}

bool memsize_greater(const std::pair<Memory*, uint64_t>& a,
                     const std::pair<Memory*, uint64_t>& b) {
  return a.second > b.second;
}

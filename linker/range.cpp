// Range: fitting, splitting and loading one run of locations.
#include "linker/memtarg.h"
#include "platform/assert.h"

Range::Range() = default;

// The load counter cPc starts at the range's first location.
Range::Range(uint32_t start, uint64_t size, MemType type, uint16_t widthBits)
    : cStart(start), cSize(size), cPc(start), cType(type), cWidthBits(widthBits) {}

uint64_t Range::getEnd() const {
  TC_ASSERT(cSize > 0);
  // The last location is inclusive: start 0x100 and size 0x20 give 0x11F.
  return cStart + cSize - 1;
}

uint32_t Range::getStart(const std::string& name) const {
  auto it = cActRecs.find(name);
  // A name with an activation-record offset starts that many locations into the range; any other
  // name starts at cStart.
  return cStart + (it == cActRecs.end() ? 0 : it->second);
}

uint32_t Range::getStart(const std::string& file, const std::string& name) const {
  TC_ASSERT(isLoaded (file));
  auto it = cActRecs.find(name);
  return uint32_t(cLoadStart.at(file)) + (it == cActRecs.end() ? 0 : it->second);
}

// Capacity in bytes: 14-bit locations take 2 bytes each, so 0x20 locations hold 64 bytes.
uint64_t Range::size() const { return bytesPerLocation() * cSize; }

uint64_t Range::size(const std::string& file) const {
  TC_ASSERT(isLoaded (file));
  return cLoadSize.at(file);
}

uint16_t Range::getWidth() const {
  TC_ASSERT(cWidthBits);
  return cWidthBits;
}

uint16_t Range::bytesPerLocation() const {
  TC_ASSERT(cWidthBits);
  return uint16_t((cWidthBits + 7) / 8);
}

uint64_t Range::locs(uint64_t bytes) const {
  uint16_t per = bytesPerLocation();
  // Rounds up, so 5 bytes at 2 bytes per location need 3 locations.
  return bytes / per + (bytes % per ? 1 : 0);
}

bool Range::isLoaded(const std::string& file) const {
  // cLoadStart holds the same files as cLoadedFiles, keyed for lookup.
  return cLoadStart.count(file) != 0;
}

// length is in bytes and alignment in locations. A zero length always fits, and an empty range
// fits nothing else.
bool Range::canFit(uint32_t length, uint16_t alignment) const {
  uint64_t bytes = size();
  if (length == 0) return true;
  if (bytes == 0) return false;
  // For example, start 0x103 with alignment 4 skips one location, which is 2 bytes at a 16-bit
  // width, before the length is compared.
  if (alignment > 1 && cStart % alignment != 0) {
    // The skipped locations cost whole locations' worth of bytes.
    uint64_t gap = uint64_t(alignment - cStart % alignment) * bytesPerLocation();
    if (gap >= bytes) return false;
    bytes -= gap;
  }
  return length <= bytes;
}

bool Range::canFit(uint32_t start, uint32_t length) const {
  uint64_t bytes = size();
  if (length == 0) return true;
  if (bytes == 0) return false;
  // Here start is a location and length is in bytes; the last location covered must not pass
  // getEnd.
  return start >= cStart && uint64_t(start) + locs(length) - 1 <= getEnd();
}

void Range::split(uint32_t start, uint32_t length, std::vector<Range>& newHoles) {
  // An empty allocation leaves the whole old run as a hole and shrinks this range to nothing at
  // start.
  if (length == 0) {
    newHoles.emplace_back(cStart, cSize, cType, cWidthBits);
    cStart = start;
    cSize = 0;
    cPc = start;
    return;
  }
  uint64_t n = locs(length);
  uint32_t oldStart = cStart;
  uint64_t oldEnd = getEnd();
  cStart = start;
  cSize = n;
  cPc = start;
  // For example, an old run of 0x100..0x1FF with start 0x120 and 64 bytes at 2 bytes per location
  // keeps 0x120..0x13F. It leaves two holes: one at 0x100 of size 0x20, one at 0x140 of size 0xC0.
  if (start != oldStart) newHoles.emplace_back(oldStart, start - oldStart, cType, cWidthBits);
  uint64_t last = uint64_t(start) + n - 1;
  if (last != oldEnd)
    newHoles.emplace_back(uint32_t(last + 1), oldEnd - last, cType, cWidthBits);
}

void Range::allocate(const std::string& name, uint32_t start, uint32_t length,
                     std::vector<Range>& newHoles, bool overlay) {
  TC_ASSERT(!isAllocated ());
  TC_ASSERT(canFit (start, length));
  cAllocName = name;
  cIsOverlay = overlay;
  split(start, length, newHoles);
}

void Range::allocateActRecs(const std::multiset<std::pair<std::string, uint32_t>>& records,
                            uint32_t start, uint32_t length, std::vector<Range>& newHoles) {
  TC_ASSERT(!isAllocated ());
  TC_ASSERT(canFit (start, length));
  // The multiset is ordered by name, then offset, so a repeated name keeps
  // its largest offset.
  for (const auto& record : records) cActRecs[record.first] = record.second;
  cIsOverlay = false;
  split(start, length, newHoles);
}

bool Range::load(const std::string& file, uint32_t length) {
  TC_ASSERT(isAllocated ());
  TC_ASSERT(!isLoaded (file));
  // Files of zero length may still be recorded after the range is full.
  if (length != 0) TC_ASSERT(!loadComplete ());
  cLoadedFiles.push_back(file);
  cLoadStart[file] = cPc;
  cLoadSize[file] = length;
  // A zero-size range counts as fully loaded at once, unless it is an overlay.
  if (cSize == 0) {
    if (!cIsOverlay) cLoadComplete = true;
    return true;
  }
  uint64_t newPc = cPc + locs(length);
  TC_ASSERT(newPc <= (getEnd () + 1));
  // Outside an overlay, files are packed one after another. In an overlay every file starts at the
  // same cPc, and the counter does not move.
  if (!cIsOverlay) {
    cPc = newPc;
    if (cPc > getEnd()) cLoadComplete = true;
  }
  return true;
}

bool Range::load(const std::string& file, uint32_t start, uint32_t length) {
  TC_ASSERT(isAllocated ());
  TC_ASSERT(!isLoaded (file));
  TC_ASSERT(!loadComplete ());
  // Absolute placement puts the file at cStart. Outside an overlay it must fill the range exactly,
  // after which the range is complete.
  TC_ASSERT(start == cStart);
  if (!cIsOverlay) TC_ASSERT(locs (length) == cSize);
  cLoadedFiles.push_back(file);
  cLoadStart[file] = cStart;
  // The piece's own length: an overlaid piece may be shorter than the
  // range, and the output copies this many bytes of the file's piece.
  cLoadSize[file] = length;
  if (!cIsOverlay) {
    cLoadComplete = true;
    if (cSize > 0) cPc = getEnd() + 1;
  }
  return true;
}

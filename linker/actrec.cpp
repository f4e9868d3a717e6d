// Packing activation records into the free space of the data banks. The
// largest free range left is filled as one block with the largest records
// left, each at the lowest offset where it overlaps no record of a function
// it interferes with; the finished block goes to its memory, and the next
// largest range takes the next block.
#include <algorithm>
#include <iterator>

#include "linker/linker.h"
#include "objfile/utmisc.h"

namespace {

std::string cannotFit(const std::string& name, uint32_t size) {
  return "section '" + name + "' can not fit the section. Section '" + name +
         "' length=" + hexPrint(size, 4);
}

}  // namespace

// Interference counts in either direction.
bool Linker::interfere(const std::string& a, const std::string& b) {
  const syment* fa = cActRecFcn[a];
  const syment* fb = cActRecFcn[b];
  return cInterferenceGraph[fb].count(fa) || cInterferenceGraph[fa].count(fb);
}

// The lowest offset at which a record of `size` bytes overlaps no record of
// `block` whose function interferes with its own. The records in the block
// are at least as large as this one, so testing its first and last byte
// finds every overlap.
uint32_t Linker::blockOffset(const std::vector<std::pair<std::string, uint32_t>>& block,
                             const std::string& secName, uint32_t size) {
  uint64_t candidate = 0;
  for (auto it = block.begin(); it != block.end();) {
    uint64_t offset = it->second;
    uint64_t other = uint64_t(cScnSize[it->first]);
    auto within = [&](uint64_t byte) { return offset <= byte && byte < offset + other; };
    if (other != 0 && size != 0 && (within(candidate) || within(candidate + size - 1)) &&
        interfere(secName, it->first)) {
      candidate = offset + other;
      it = block.begin();
    } else {
      ++it;
    }
  }
  return uint32_t(std::min<uint64_t>(candidate, 0xFFFFFFFFu));
}

bool Linker::allocateActUnassigned(ScnSizeSet& records, std::list<Memory>& memories,
                                   std::string& error) {
  using Hole = std::pair<Memory*, uint64_t>;
  std::multiset<Hole, bool (*)(const Hole&, const Hole&)> holes(memsize_less);
  for (auto& memory : memories)
    if (!memory.isProtected() && memory.largestHole() != 0)
      holes.emplace(&memory, memory.largestHole());

  while (!records.empty() && !holes.empty()) {
    auto current = std::prev(holes.end());
    Memory* memory = current->first;
    uint64_t holeSize = current->second;
    // Ordered by offset; an equal offset goes after those present.
    std::vector<std::pair<std::string, uint32_t>> block;
    uint64_t blockLength = 0;
    while (!records.empty()) {
      auto record = std::prev(records.end());
      std::string name = record->first;
      uint32_t size = record->second;
      uint32_t offset = blockOffset(block, name, size);
      if (uint64_t(offset) + size > holeSize) {
        if (blockLength == 0) {
          error = cannotFit(name, size);
          return false;
        }
        break;
      }
      blockLength = std::max(blockLength, uint64_t(offset) + size);
      auto at = std::upper_bound(block.begin(), block.end(), offset,
                                 [](uint32_t o, const auto& entry) { return o < entry.second; });
      block.emplace(at, name, offset);
      records.erase(record);
      cScnMem[name] = memory;
    }
    memory->allocateActRecs(std::multiset<std::pair<std::string, uint32_t>>(block.begin(),
                                                                            block.end()),
                            uint32_t(blockLength));
    holes.erase(current);
    if (memory->largestHole() != 0) holes.emplace(memory, memory->largestHole());
  }
  if (!records.empty()) {
    error = cannotFit(records.begin()->first, records.begin()->second);
    return false;
  }
  return true;
}

#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
// The allocator refuses a mapping threshold above this on 64-bit systems.
constexpr int kLargestMappingThreshold = 32 << 20;
// Tables of a linked program take a few times the file's bytes.
constexpr size_t kTablesPerInputByte = 16;
constexpr size_t kLeastHeap = size_t(16) << 20;
constexpr size_t kMostHeap = size_t(1) << 30;

}  // namespace

void prepareHeapFor(size_t bytes) {
  if (bytes == 0) return;
  bytes = std::min(bytes, kMostHeap);
  // Freed blocks stay in the heap for the next tables, and blocks up to the
  // largest threshold come from the heap rather than from mappings of their
  // own, so they share its large pages.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_MMAP_THRESHOLD, kLargestMappingThreshold);
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  // One block larger than what is left on top makes the heap grow by the
  // whole reserve now; the grown part is then marked for large pages.
  auto* before = static_cast<char*>(sbrk(0));
  // (Through a volatile pointer, so that the block is really taken.)
  void* volatile probe = std::malloc(kLargePage);
  auto* after = static_cast<char*>(sbrk(0));
  std::free(probe);
  if (before == reinterpret_cast<char*>(-1) || after == reinterpret_cast<char*>(-1)) return;
  const uintptr_t from = (reinterpret_cast<uintptr_t>(before) + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t to = reinterpret_cast<uintptr_t>(after) & ~(kLargePage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

size_t heapForInputs(const std::vector<std::string>& paths) {
  size_t bytes = 0;
  for (const std::string& path : paths) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      bytes += static_cast<size_t>(st.st_size);
  }
  if (bytes == 0) return 0;
  return std::max(kLeastHeap, std::min(bytes, kMostHeap) * kTablesPerInputByte);
}

}  // namespace platform

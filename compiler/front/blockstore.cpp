#include "compiler/front/blockstore.h"

#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr uint32_t kLive = 0x4c495645;
constexpr uint32_t kGiven = 0x46524545;

size_t s_round_up(size_t size, size_t to) { return (size + to - 1) / to * to; }

// A chunk of fresh pages, aligned to its size. The system hands out pages
// zero-filled, so a block carved from a chunk for the first time needs no
// clearing: only a block given back and handed out again is cleared.
void* s_new_chunk(size_t size) {
  const size_t span = 2 * size;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  char* raw = static_cast<char*>(mapped);
  char* chunk = reinterpret_cast<char*>(s_round_up(reinterpret_cast<uintptr_t>(raw), size));
  if (chunk > raw) munmap(raw, static_cast<size_t>(chunk - raw));
  if (chunk + size < raw + span) munmap(chunk + size, static_cast<size_t>(raw + span - (chunk + size)));
  return chunk;
}

}  // namespace

size_t chunk_set_t::slot_of(uintptr_t chunk) const {
  // Chunk addresses differ in their high bits only: a multiplicative hash
  // spreads them over the table.
  const uint64_t mixed = static_cast<uint64_t>(chunk) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(mixed >> 32) & (slots_.size() - 1);
}

bool chunk_set_t::contains(uintptr_t chunk) const {
  if (slots_.empty() || chunk == 0) return false;
  for (size_t i = slot_of(chunk);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i] == chunk) return true;
    if (slots_[i] == 0) return false;
  }
}

void chunk_set_t::insert(uintptr_t chunk) {
  if (contains(chunk)) return;
  // At most half full, so that every probe ends soon at an empty slot.
  if (2 * (count_ + 1) > slots_.size()) {
    const std::vector<uintptr_t> old = members();
    slots_.assign(slots_.empty() ? 64 : 2 * slots_.size(), 0);
    count_ = 0;
    for (uintptr_t member : old) insert(member);
  }
  size_t i = slot_of(chunk);
  while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
  slots_[i] = chunk;
  ++count_;
}

void chunk_set_t::clear() {
  std::vector<uintptr_t>().swap(slots_);
  count_ = 0;
}

std::vector<uintptr_t> chunk_set_t::members() const {
  std::vector<uintptr_t> all;
  all.reserve(count_);
  for (uintptr_t slot : slots_)
    if (slot != 0) all.push_back(slot);
  return all;
}

struct block_store_t::header_t {
  uint64_t size;   // usable bytes
  uint32_t state;  // kLive or kGiven
  uint32_t unused;
};

block_store_t::layout_t block_store_t::default_layout() {
  return kAddressSanitizer ? layout_t::each_block_alone : layout_t::chunks;
}

void* block_store_t::allocate(size_t size) {
  static_assert(sizeof(header_t) == kAlign, "a header keeps the block aligned");
  if (layout_ == layout_t::each_block_alone || size > kLargestSmall) return allocate_large(size);
  const size_t usable = s_round_up(size ? size : 1, kAlign);
  std::vector<void*>& reuse = free_[usable / kAlign - 1];
  char* block;
  if (!reuse.empty()) {
    block = static_cast<char*>(reuse.back());
    reuse.pop_back();
    std::memset(block, 0, usable);
  } else {
    // Each size has chunks of its own: records of one kind, made one after
    // another, lie side by side, and a walk along a list of them reads
    // memory in order.
    const size_t whole = sizeof(header_t) + usable;
    char*& next = next_[usable / kAlign - 1];
    char*& end = end_[usable / kAlign - 1];
    if (static_cast<size_t>(end - next) < whole) {
      void* chunk = s_new_chunk(kChunk);
      if (!chunk) return nullptr;
      chunks_.insert(reinterpret_cast<uintptr_t>(chunk));
      next = static_cast<char*>(chunk);
      end = next + kChunk;
    }
    block = next + sizeof(header_t);
    next += whole;
  }
  auto* header = reinterpret_cast<header_t*>(block - sizeof(header_t));
  header->size = usable;
  header->state = kLive;
  return block;
}

void* block_store_t::allocate_large(size_t size) {
  auto* header = static_cast<header_t*>(std::calloc(1, sizeof(header_t) + size));
  if (!header) return nullptr;
  header->size = size;
  header->state = kLive;
  void* block = header + 1;
  large_.insert(block);
  return block;
}

bool block_store_t::holds_small(const void* block) const {
  return chunks_.contains(reinterpret_cast<uintptr_t>(block) & ~(kChunk - 1));
}

bool block_store_t::release(void* block) {
  if (!block) return false;
  auto* header = reinterpret_cast<header_t*>(static_cast<char*>(block) - sizeof(header_t));
  if (holds_small(block)) {
    if (header->state != kLive) return false;
    header->state = kGiven;
    free_[header->size / kAlign - 1].push_back(block);
    return true;
  }
  if (!large_.erase(block)) return false;
  std::free(header);
  return true;
}

size_t block_store_t::size_of(const void* block) const {
  return reinterpret_cast<const header_t*>(static_cast<const char*>(block) - sizeof(header_t))->size;
}

void block_store_t::release_all() {
  for (uintptr_t chunk : chunks_.members()) munmap(reinterpret_cast<void*>(chunk), kChunk);
  chunks_.clear();
  for (void* block : large_) std::free(static_cast<header_t*>(block) - 1);
  large_.clear();
  for (std::vector<void*>& blocks : free_) std::vector<void*>().swap(blocks);
  for (size_t k = 0; k < kClasses; ++k) next_[k] = end_[k] = nullptr;
}

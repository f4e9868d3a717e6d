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

size_t s_round_up(size_t size, size_t to) { return (size + to - 1) / to * to; }

// A region of fresh pages, aligned to its size. The system hands out pages
// zero-filled, so a block carved from a region for the first time needs no
// clearing: only memory given back and handed out again is cleared.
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

// Before each large block; the block after it stays aligned.
struct block_store_t::header_t {
  uint64_t size;  // usable bytes
  uint64_t unused;
};

// A slab's header, at its start; its blocks follow. A live bit per block
// tells a block given back (or never handed out) from a live one, so that a
// second release of a block does nothing.
struct block_store_t::slab_t {
  static constexpr size_t kMaxBlocks = kSlab / kAlign;

  uint32_t block_size;  // 0 while the slab is empty and belongs to no size
  uint32_t live;        // blocks handed out and not given back
  char* next;           // where the next block is carved
  char* end;            // the end of the last whole block
  void* given;          // blocks given back, linked through their first word
  slab_t* prev;         // in the list of its size's partial slabs, or of empty slabs
  slab_t* after;
  bool partial;         // on its size's list of partial slabs
  bool fresh;           // its pages come straight from the system: still zero
  uint64_t live_bits[kMaxBlocks / 64];

  char* first() { return reinterpret_cast<char*>(this) + s_round_up(sizeof(slab_t), kAlign); }
  size_t index_of(const char* block) { return static_cast<size_t>(block - first()) / block_size; }
  bool is_live(size_t index) const { return (live_bits[index / 64] >> (index % 64)) & 1; }
  void set_live(size_t index, bool on) {
    const uint64_t bit = uint64_t{1} << (index % 64);
    live_bits[index / 64] = on ? (live_bits[index / 64] | bit) : (live_bits[index / 64] & ~bit);
  }
};

block_store_t::layout_t block_store_t::default_layout() {
  return kAddressSanitizer ? layout_t::each_block_alone : layout_t::chunks;
}

void* block_store_t::allocate(size_t size) {
  if (layout_ == layout_t::each_block_alone || size > kLargestSmall) return allocate_large(size);
  const size_t usable = s_round_up(size ? size : 1, kAlign);
  const size_t size_class = usable / kAlign - 1;
  char* block;
  slab_t* slab = partial_[size_class];
  if (slab) {
    block = static_cast<char*>(slab->given);
    slab->given = *reinterpret_cast<void**>(block);
    if (!slab->given) unlink_partial(slab);
    std::memset(block, 0, usable);
  } else {
    slab = current_[size_class];
    if (!slab || static_cast<size_t>(slab->end - slab->next) < usable) {
      slab = take_slab(usable);
      if (!slab) return nullptr;
      current_[size_class] = slab;
    }
    block = slab->next;
    slab->next += usable;
    if (!slab->fresh) std::memset(block, 0, usable);
  }
  slab->set_live(slab->index_of(block), true);
  ++slab->live;
  return block;
}

block_store_t::slab_t* block_store_t::take_slab(size_t block_size) {
  slab_t* slab = empty_;
  if (slab) {
    empty_ = slab->after;
    if (empty_) empty_->prev = nullptr;
    std::memset(static_cast<void*>(slab), 0, sizeof(slab_t));
  } else {
    if (fresh_ == fresh_end_) {
      void* region = s_new_chunk(kRegion);
      if (!region) return nullptr;
      regions_.insert(reinterpret_cast<uintptr_t>(region));
      fresh_ = static_cast<char*>(region);
      fresh_end_ = fresh_ + kRegion;
    }
    slab = reinterpret_cast<slab_t*>(fresh_);
    fresh_ += kSlab;
    slab->fresh = true;
  }
  static_assert(kSlab / kAlign <= slab_t::kMaxBlocks, "a live bit for every block");
  slab->block_size = static_cast<uint32_t>(block_size);
  slab->next = slab->first();
  const size_t room = static_cast<size_t>(reinterpret_cast<char*>(slab) + kSlab - slab->first());
  slab->end = slab->next + room / block_size * block_size;
  return slab;
}

void* block_store_t::allocate_large(size_t size) {
  auto* header = static_cast<header_t*>(std::calloc(1, sizeof(header_t) + size));
  if (!header) return nullptr;
  static_assert(sizeof(header_t) == kAlign, "a header keeps the block aligned");
  header->size = size;
  void* block = header + 1;
  large_.insert(block);
  return block;
}

block_store_t::slab_t* block_store_t::slab_of(const void* block) const {
  const auto address = reinterpret_cast<uintptr_t>(block);
  if (!regions_.contains(address & ~(kRegion - 1))) return nullptr;
  return reinterpret_cast<slab_t*>(address & ~(kSlab - 1));
}

void block_store_t::link_partial(slab_t* slab) {
  slab_t*& head = partial_[slab->block_size / kAlign - 1];
  slab->prev = nullptr;
  slab->after = head;
  if (head) head->prev = slab;
  head = slab;
  slab->partial = true;
}

void block_store_t::unlink_partial(slab_t* slab) {
  slab_t*& head = partial_[slab->block_size / kAlign - 1];
  if (slab->prev) slab->prev->after = slab->after;
  else head = slab->after;
  if (slab->after) slab->after->prev = slab->prev;
  slab->prev = slab->after = nullptr;
  slab->partial = false;
}

// A slab without a live block: the slab blocks of its size are carved from
// starts over; any other goes to the empty slabs, for blocks of any size.
void block_store_t::retire(slab_t* slab) {
  if (slab->partial) unlink_partial(slab);
  slab->given = nullptr;
  slab->next = slab->first();
  slab->fresh = false;
  slab_t*& current = current_[slab->block_size / kAlign - 1];
  if (current == slab) return;
  slab->block_size = 0;
  slab->after = empty_;
  if (empty_) empty_->prev = slab;
  empty_ = slab;
}

bool block_store_t::release(void* block) {
  if (!block) return false;
  if (slab_t* slab = slab_of(block)) {
    char* at = static_cast<char*>(block);
    if (slab->block_size == 0 || at < slab->first() || at >= slab->next) return false;
    if (static_cast<size_t>(at - slab->first()) % slab->block_size != 0) return false;
    const size_t index = slab->index_of(at);
    if (!slab->is_live(index)) return false;
    slab->set_live(index, false);
    *reinterpret_cast<void**>(at) = slab->given;
    slab->given = at;
    if (--slab->live == 0) retire(slab);
    else if (!slab->partial) link_partial(slab);
    return true;
  }
  if (!large_.erase(block)) return false;
  std::free(static_cast<header_t*>(block) - 1);
  return true;
}

size_t block_store_t::size_of(const void* block) const {
  if (const slab_t* slab = slab_of(block)) return slab->block_size;
  return (static_cast<const header_t*>(block) - 1)->size;
}

void block_store_t::release_all() {
  for (uintptr_t region : regions_.members()) munmap(reinterpret_cast<void*>(region), kRegion);
  regions_.clear();
  for (void* block : large_) std::free(static_cast<header_t*>(block) - 1);
  large_.clear();
  for (size_t k = 0; k < kClasses; ++k) current_[k] = partial_[k] = nullptr;
  empty_ = nullptr;
  fresh_ = fresh_end_ = nullptr;
}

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

  block_store_t* owner;  // null while the slab is in the pool
  uint32_t block_size;
  uint32_t live;         // blocks handed out and not given back
  char* next;            // where the next block is carved
  char* end;             // the end of the last whole block
  void* given;           // blocks given back, linked through their first word
  slab_t* prev;          // in its size's list of partial slabs, or the pool's list
  slab_t* after;
  slab_t* owned_prev;    // in the owner's list of its slabs
  slab_t* owned_after;
  bool partial;          // on its size's list of partial slabs
  bool fresh;            // its pages come straight from the system: still zero
  uint64_t live_bits[kMaxBlocks / 64];

  char* first() { return reinterpret_cast<char*>(this) + s_round_up(sizeof(slab_t), kAlign); }
  size_t index_of(const char* block) { return static_cast<size_t>(block - first()) / block_size; }
  bool is_live(size_t index) const { return (live_bits[index / 64] >> (index % 64)) & 1; }
  void set_live(size_t index, bool on) {
    const uint64_t bit = uint64_t{1} << (index % 64);
    live_bits[index / 64] = on ? (live_bits[index / 64] | bit) : (live_bits[index / 64] & ~bit);
  }
};

// The slabs of every store: mapped a region at a time, kept for the life of
// the process, and handed from a store that has emptied one to whichever
// store needs one next.
class block_store_t::slab_pool_t {
 public:
  static slab_pool_t& shared() {
    static auto* pool = new slab_pool_t;
    return *pool;
  }

  // An empty slab with a cleared header; null when memory is exhausted.
  slab_t* take() {
    slab_t* slab = empty_;
    if (slab) {
      empty_ = slab->after;
      std::memset(static_cast<void*>(slab), 0, sizeof(slab_t));
      return slab;
    }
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
    return slab;
  }

  void put(slab_t* slab) {
    slab->owner = nullptr;
    slab->block_size = 0;
    slab->after = empty_;
    empty_ = slab;
  }

  bool holds(const void* address) const {
    return regions_.contains(reinterpret_cast<uintptr_t>(address) & ~(kRegion - 1));
  }

 private:
  static constexpr size_t kRegion = size_t{1} << 20;  // mapped at once, aligned to its size

  chunk_set_t regions_;
  slab_t* empty_ = nullptr;
  char* fresh_ = nullptr;  // the newest region's slabs not handed out yet
  char* fresh_end_ = nullptr;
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
  static_assert(kSlab / kAlign <= slab_t::kMaxBlocks, "a live bit for every block");
  slab_t* slab = slab_pool_t::shared().take();
  if (!slab) return nullptr;
  slab->owner = this;
  slab->owned_after = owned_;
  if (owned_) owned_->owned_prev = slab;
  owned_ = slab;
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
  if (!slab_pool_t::shared().holds(block)) return nullptr;
  auto* slab = reinterpret_cast<slab_t*>(reinterpret_cast<uintptr_t>(block) & ~(kSlab - 1));
  return slab->owner == this ? slab : nullptr;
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
// starts over; any other goes back to the pool, for blocks of any size.
void block_store_t::retire(slab_t* slab) {
  if (slab->partial) unlink_partial(slab);
  if (current_[slab->block_size / kAlign - 1] != slab) {
    give_back(slab);
    return;
  }
  slab->given = nullptr;
  slab->next = slab->first();
  slab->fresh = false;
}

void block_store_t::give_back(slab_t* slab) {
  if (slab->owned_prev) slab->owned_prev->owned_after = slab->owned_after;
  else owned_ = slab->owned_after;
  if (slab->owned_after) slab->owned_after->owned_prev = slab->owned_prev;
  slab_pool_t::shared().put(slab);
}

bool block_store_t::release(void* block) {
  if (!block) return false;
  if (slab_t* slab = slab_of(block)) {
    char* at = static_cast<char*>(block);
    if (at < slab->first() || at >= slab->next) return false;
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
  while (owned_) {
    slab_t* slab = owned_;
    owned_ = slab->owned_after;
    slab_pool_t::shared().put(slab);
  }
  for (void* block : large_) std::free(static_cast<header_t*>(block) - 1);
  large_.clear();
  for (size_t k = 0; k < kClasses; ++k) current_[k] = partial_[k] = nullptr;
}

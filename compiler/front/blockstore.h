#pragma once
// The storage under the compiler's stores (the parser's and the
// compilation's): zero-filled blocks carved from slabs, each slab holding
// blocks of one size. A block can go back early: it is reused by the next
// block of its size, and a slab whose blocks have all gone back is reused by
// blocks of any size and of any store, so that memory freed by one stage of
// the compilation (the syntax tree once translated, the statement trees once
// their code is made) serves the next (the code lists). Whatever a store
// still holds goes back at once when it is released. A compilation makes
// millions of small records; one allocation and one table entry for each
// cost more than the work on them.
//
// Under the address sanitizer every block is, by default, its own
// allocation, so that the sanitizer still sees each block's bounds.
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

// A set of chunk addresses (non-zero, aligned) in one open-addressed table:
// whether a block given back belongs to the store is asked at every
// release, and a node-based set costs a walk through memory for each.
class chunk_set_t {
 public:
  bool contains(uintptr_t chunk) const;
  void insert(uintptr_t chunk);
  void clear();
  // The chunks, in no particular order.
  std::vector<uintptr_t> members() const;

 private:
  size_t slot_of(uintptr_t chunk) const;
  std::vector<uintptr_t> slots_;  // 0: empty; the size is a power of two
  size_t count_ = 0;
};

class block_store_t {
 public:
  enum class layout_t { chunks, each_block_alone };
  static layout_t default_layout();

  explicit block_store_t(layout_t layout = default_layout()) : layout_(layout) {}
  block_store_t(const block_store_t&) = delete;
  block_store_t& operator=(const block_store_t&) = delete;
  ~block_store_t() { release_all(); }

  // Zero-filled storage of at least `size` bytes, aligned for any record;
  // null when memory is exhausted.
  void* allocate(size_t size);
  // Gives a live block back. False, and nothing done, for null, for a block
  // the store does not hold and for one already given back.
  bool release(void* block);
  // The usable bytes of a live block of the store.
  size_t size_of(const void* block) const;
  // Frees every block.
  void release_all();

 private:
  struct header_t;
  struct slab_t;
  class slab_pool_t;
  static constexpr size_t kAlign = 16;
  static constexpr size_t kLargestSmall = 1024;  // larger blocks are allocations of their own
  static constexpr size_t kSlab = size_t{64} << 10;  // aligned to its size
  static constexpr size_t kClasses = kLargestSmall / kAlign;

  void* allocate_large(size_t size);
  slab_t* take_slab(size_t block_size);
  // The slab of a block of this store's slabs; null for any other.
  slab_t* slab_of(const void* block) const;
  void link_partial(slab_t* slab);
  void unlink_partial(slab_t* slab);
  void retire(slab_t* slab);
  void give_back(slab_t* slab);

  std::unordered_set<void*> large_;  // live large blocks
  layout_t layout_;
  slab_t* current_[kClasses] = {};  // per size class, the slab blocks are carved from
  slab_t* partial_[kClasses] = {};  // per size class, slabs holding blocks given back
  slab_t* owned_ = nullptr;         // every slab the store holds
};

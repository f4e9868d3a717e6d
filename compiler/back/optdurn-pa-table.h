#pragma once
// The hash table of procedural abstraction's passes.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pa {

// An open-addressing table from 64-bit keys to values. A pass makes
// hundreds of thousands of small entries, which a node per entry would
// allocate, scatter over the heap and free one by one. Values stay in place
// until the table grows: reserve what a caller keeps pointers into.
template <typename V>
class key_table_t {
 public:
  explicit key_table_t(size_t expected = 8) { s_rebuild(expected); }

  // The value of the key, and whether it was added now with `value`.
  std::pair<V*, bool> try_emplace(uint64_t key, const V& value) {
    if (2 * (size_ + 1) > slots_.size()) s_rebuild(size_ + 1);
    slot_t& slot = slots_[s_slot(key)];
    if (slot.used) return {&slot.value, false};
    slot.used = true;
    slot.key = key;
    slot.value = value;
    ++size_;
    return {&slot.value, true};
  }
  V& operator[](uint64_t key) { return *try_emplace(key, V()).first; }
  const V* find(uint64_t key) const {
    const slot_t& slot = slots_[s_slot(key)];
    return slot.used ? &slot.value : nullptr;
  }
  V* find(uint64_t key) {
    slot_t& slot = slots_[s_slot(key)];
    return slot.used ? &slot.value : nullptr;
  }

 private:
  // Key, value and mark side by side: a probe reads one place.
  struct slot_t {
    uint64_t key = 0;
    V value = V();
    bool used = false;
  };
  std::vector<slot_t> slots_;
  size_t size_ = 0;
  int shift_ = 64;

  // The key's slot, or the free slot where it would go.
  size_t s_slot(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t i = static_cast<size_t>((key * 0x9e3779b97f4a7c15ULL) >> shift_);
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & mask;
    return i;
  }

  // Room for `expected` entries at most half full.
  void s_rebuild(size_t expected) {
    size_t count = 16;
    int shift = 60;
    while (count < 2 * expected) {
      count *= 2;
      --shift;
    }
    if (count <= slots_.size()) return;
    std::vector<slot_t> old(count);
    old.swap(slots_);
    shift_ = shift;
    for (slot_t& slot : old)
      if (slot.used) slots_[s_slot(slot.key)] = std::move(slot);
  }
};

inline uint64_t pair_key(uint32_t high, uint32_t low) { return static_cast<uint64_t>(high) << 32 | low; }

}  // namespace pa

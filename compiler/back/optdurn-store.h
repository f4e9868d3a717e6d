#pragma once
// The storage of one function's data-flow analysis: reference records,
// chain cells, sets and their words are handed out one after another and
// taken back all at once, then handed out again for the next iteration
// or function, so that an analysis allocates next to nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "compiler/back/optdurn-passes.h"

// Records of one type at stable addresses, in chunks kept across resets.
template <typename T>
class opt_pool_t {
 public:
  // A value-initialized record.
  T* make() {
    if (at_ == kChunk) {
      ++chunk_;
      at_ = 0;
    }
    if (chunk_ == chunks_.size()) chunks_.push_back(std::make_unique<T[]>(kChunk));
    T* t = &chunks_[chunk_][at_++];
    *t = T{};
    return t;
  }
  void reset() { chunk_ = at_ = 0; }

 private:
  static constexpr size_t kChunk = 512;
  std::vector<std::unique_ptr<T[]>> chunks_;
  size_t chunk_ = 0;
  size_t at_ = 0;
};

// Runs of zeroed set words, in chunks kept across resets.
class opt_word_arena_t {
 public:
  uint32_t* zeroed(uint32_t n) {
    if (n == 0) return nullptr;
    while (chunk_ < chunks_.size() && at_ + n > chunks_[chunk_].size) {
      ++chunk_;
      at_ = 0;
    }
    if (chunk_ == chunks_.size()) {
      const size_t size = std::max<size_t>(n, kChunkWords);
      chunks_.push_back({std::make_unique<uint32_t[]>(size), size});
      at_ = 0;
    }
    uint32_t* words = chunks_[chunk_].words.get() + at_;
    at_ += n;
    std::memset(words, 0, n * sizeof(uint32_t));
    return words;
  }
  void reset() { chunk_ = at_ = 0; }

 private:
  static constexpr size_t kChunkWords = 16384;
  struct chunk_t {
    std::unique_ptr<uint32_t[]> words;
    size_t size;
  };
  std::vector<chunk_t> chunks_;
  size_t chunk_ = 0;
  size_t at_ = 0;
};

// Dense numbers for the bytes (symbol, offset) an analysis meets, in the
// order it meets them. Lookups do not depend on where the records lie.
class opt_byte_index_t {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  uint32_t find(const sym_t* sym, int32_t offset) const {
    if (slots_.empty()) return kNone;
    for (size_t i = s_hash(sym, offset) & mask(); slots_[i].stamp == stamp_; i = (i + 1) & mask())
      if (slots_[i].sym == sym && slots_[i].offset == offset) return slots_[i].number;
    return kNone;
  }
  // The byte's number, given the next one when it is new.
  uint32_t number(const sym_t* sym, int32_t offset) {
    if ((count_ + 1) * 2 > slots_.size()) s_grow();
    size_t i = s_hash(sym, offset) & mask();
    for (; slots_[i].stamp == stamp_; i = (i + 1) & mask())
      if (slots_[i].sym == sym && slots_[i].offset == offset) return slots_[i].number;
    slots_[i] = {sym, offset, count_, stamp_};
    return count_++;
  }
  uint32_t count() const { return count_; }
  void clear() {
    count_ = 0;
    if (++stamp_ == 0) {  // the stamps wrapped: no slot may look current
      for (slot_t& s : slots_) s.stamp = 0;
      stamp_ = 1;
    }
  }

 private:
  struct slot_t {
    const sym_t* sym;
    int32_t offset;
    uint32_t number;
    uint32_t stamp;  // the slot is taken when it equals stamp_
  };
  static size_t s_hash(const sym_t* sym, int32_t offset) {
    const auto h = reinterpret_cast<uintptr_t>(sym) * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(offset);
    return static_cast<size_t>(h ^ (h >> 29));
  }
  size_t mask() const { return slots_.size() - 1; }
  void s_grow() {
    std::vector<slot_t> old;
    old.swap(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), slot_t{nullptr, 0, 0, 0});
    const uint32_t live = stamp_;
    stamp_ = 1;
    for (const slot_t& s : old) {
      if (s.stamp != live) continue;
      size_t i = s_hash(s.sym, s.offset) & mask();
      while (slots_[i].stamp == stamp_) i = (i + 1) & mask();
      slots_[i] = {s.sym, s.offset, s.number, stamp_};
    }
  }
  std::vector<slot_t> slots_;
  uint32_t count_ = 0;
  uint32_t stamp_ = 1;
};

// What a map (definitions or uses) and the analysis built on it hold. A
// reference's class is what a definition of it kills: its flag, its byte,
// or, for a pointer or a call, nothing.
struct opt_map_store_t {
  static constexpr uint32_t kPointerClass = CC_FLAGS;
  static constexpr uint32_t kCallClass = CC_FLAGS + 1;
  static constexpr uint32_t kFirstByteClass = CC_FLAGS + 2;

  bitset_map_t map;
  opt_pool_t<ref_t> refs;
  opt_pool_t<chain_t> chains;
  opt_pool_t<bitset_t> sets;
  opt_word_arena_t words;
  std::vector<ref_t*> ref_slots;      // what map.ref points into
  opt_byte_index_t bytes;             // the bytes named, numbered from kFirstByteClass
  std::vector<uint32_t> class_of;     // by reference number
  std::vector<bitset_t*> class_sets;  // the references of each class
  std::vector<uint32_t> class_last;   // scratch of one class each
  // The references of class c in increasing order: members[start[c] .. start[c + 1]).
  std::vector<uint32_t> class_start;
  std::vector<uint32_t> class_members;

  // A set of the given words, all clear; it never grows.
  bitset_t* set(uint32_t nwords) {
    bitset_t* s = sets.make();
    s->nwords = nwords;
    s->bits = words.zeroed(nwords);
    return s;
  }
  bitset_t* copy(const bitset_t* from) {
    bitset_t* s = set(from->nwords);
    if (from->nwords) std::memcpy(s->bits, from->bits, from->nwords * sizeof(uint32_t));
    return s;
  }
  static bool kills(uint32_t cls) { return cls < kPointerClass || cls >= kFirstByteClass; }
  // The class of a byte, or kNone when the map has no reference to it.
  uint32_t byte_class(const sym_t* sym, int32_t offset) const {
    const uint32_t n = bytes.find(sym, offset);
    return n == opt_byte_index_t::kNone ? n : kFirstByteClass + n;
  }
};

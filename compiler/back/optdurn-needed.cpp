// Which elements of a function dead-code removal keeps: those needed in
// themselves, and every element that defines something a kept element
// reads. A definition is read by a use when it reaches the use: along some
// path no other definition of its class (its flag or byte) comes between.
// Read backwards, that is the liveness of the classes the kept elements
// read, where an element is kept when a class it defines is live after it
// and only a kept element's reads make classes live. Its least solution,
// reached from empty sets, keeps exactly the closure over the
// use-definition chains, with sets of the function's few classes instead
// of its many definitions.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "compiler/back/optdurn-passes.h"
#include "compiler/back/optdurn-store.h"
#include "platform/assert.h"

namespace {

constexpr uint32_t kWordBits = 32;
constexpr uint32_t kPointerClass = opt_map_store_t::kPointerClass;
constexpr uint32_t kCallClass = opt_map_store_t::kCallClass;
constexpr uint32_t kFirstByteClass = opt_map_store_t::kFirstByteClass;

// Bits of live_element_t::bits.
enum : uint8_t {
  NEEDED = 1,
  DEFINES_POINTER = 2,  // a write through a pointer: it kills nothing
  DEFINES_CALL = 4,     // what a callee writes: it kills nothing
  READS_MUTABLE = 8,    // a read through a pointer: every class but the pointer-free bytes
  READS_ALL = 16,       // a callee's reads, or a register given by number: every class
};

// Bits of a class.
enum : uint8_t {
  POINTER_FREE = 1,  // a byte no pointer read depends on
  VOLATILE = 2,      // a byte of a volatile object: each touch is needed
  LIVE_AT_END = 4,   // a definition that reaches the function's end is needed
};

struct live_element_t {
  ocode_t* oc;
  uint32_t first_def, end_def;  // the flags and bytes it defines, in def_classes
  uint32_t first_use, end_use;  // those it reads, in use_classes
  uint8_t bits;
};

struct live_block_t {
  uint32_t first, end;            // its elements
  uint32_t first_succ, end_succ;  // its successors' numbers, in succs
  uint32_t first_pred, end_pred;  // its predecessors' numbers, in preds
};

// One function's analysis; kept from one function to the next, so that
// its arrays keep their room.
struct live_scratch_t {
  opt_byte_index_t bytes;
  std::array<opt_byte_span_t, OPT_POINTER_FREE_SPANS> pointer_free;
  std::vector<uint8_t> class_bits;
  std::vector<uint32_t> def_classes, use_classes;
  std::vector<live_element_t> elements;
  std::vector<live_block_t> blocks;
  std::vector<std::pair<const block_t*, uint32_t>> block_numbers;  // by address
  std::vector<uint32_t> succs, preds;
  std::vector<char> pending;      // by block: a successor's live set grew
  std::vector<uint32_t> live_in;  // words per block
  std::vector<uint32_t> all, mut, at_end, live;

  void clear() {
    bytes.clear();
    pointer_free = opt_pointer_free_spans();
    class_bits.assign(kFirstByteClass, 0);
    // A definition through a pointer or by a callee reaching the end is
    // kept; the flags are not.
    class_bits[kPointerClass] = class_bits[kCallClass] = LIVE_AT_END;
    def_classes.clear();
    use_classes.clear();
    elements.clear();
    blocks.clear();
    block_numbers.clear();
    succs.clear();
  }
};

live_scratch_t& s_scratch() {
  static live_scratch_t scratch;
  return scratch;
}

bool s_is_pointer_free(const live_scratch_t& s, const sym_t* sym, int32_t offset) {
  for (const opt_byte_span_t& span : s.pointer_free)
    if (span.sym && span.sym == sym && offset >= 0 && offset < span.bytes) return true;
  return false;
}

// Takes what one element defines, then what it reads.
struct live_recorder_t final : opt_ref_sink_t {
  live_scratch_t& s;
  const type_t* result;
  live_element_t* element = nullptr;
  bool defs = true;
  live_recorder_t(live_scratch_t& scratch, const type_t* r) : s(scratch), result(r) {}

  uint32_t byte_class(sym_t* sym, int32_t offset) {
    const uint32_t cls = kFirstByteClass + s.bytes.number(sym, offset);
    if (cls < s.class_bits.size()) return cls;
    ref_t def{};
    def.type = SYM_REF;
    def.sym = sym;
    def.offset = offset;
    uint8_t bits = 0;
    if (s_is_pointer_free(s, sym, offset)) bits |= POINTER_FREE;
    if (opt_is_volatile_sym(sym)) bits |= VOLATILE;
    if (!sym || s_is_def_essential(result, &def)) bits |= LIVE_AT_END;
    s.class_bits.push_back(bits);
    return cls;
  }
  void add(uint32_t cls) { (defs ? s.def_classes : s.use_classes).push_back(cls); }
  void byte(sym_t* sym, int32_t offset) override {
    const uint32_t cls = byte_class(sym, offset);
    if (s.class_bits[cls] & VOLATILE) element->bits |= NEEDED;
    add(cls);
  }
  void flag(int32_t cc) override { add(static_cast<uint32_t>(cc)); }
  void all_flags() override {
    for (uint32_t cc = 0; cc < CC_FLAGS; ++cc) add(cc);
  }
  void pointer(int32_t) override { element->bits |= defs ? DEFINES_POINTER : READS_MUTABLE; }
  void call() override { element->bits |= defs ? DEFINES_CALL : READS_ALL; }
};

bool s_has(const uint32_t* set, uint32_t cls) { return set[cls / kWordBits] >> (cls % kWordBits) & 1u; }
void s_add(uint32_t* set, uint32_t cls) { set[cls / kWordBits] |= 1u << (cls % kWordBits); }
void s_remove(uint32_t* set, uint32_t cls) { set[cls / kWordBits] &= ~(1u << (cls % kWordBits)); }

// Notes each element's classes and whether it is needed in itself, and
// each block's successors by number.
void s_gather(live_scratch_t& s, const type_t* result, block_t* first) {
  live_recorder_t recorder(s, result);
  for (block_t* b = first; b; b = b->next) {
    s.block_numbers.emplace_back(b, static_cast<uint32_t>(s.blocks.size()));
    live_block_t span{static_cast<uint32_t>(s.elements.size()), 0, 0, 0, 0, 0};
    for (ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) {
      s.elements.push_back({oc, 0, 0, 0, 0, 0});
      live_element_t& e = s.elements.back();
      if ((oc->dead_marks & DEAD_ESSENTIAL) || opt_is_needed_in_itself(b, oc)) e.bits |= NEEDED;
      recorder.element = &e;
      recorder.defs = true;
      e.first_def = static_cast<uint32_t>(s.def_classes.size());
      opt_element_defs(oc, recorder);
      e.end_def = static_cast<uint32_t>(s.def_classes.size());
      recorder.defs = false;
      e.first_use = static_cast<uint32_t>(s.use_classes.size());
      opt_element_uses(oc, recorder);
      e.end_use = static_cast<uint32_t>(s.use_classes.size());
    }
    span.end = static_cast<uint32_t>(s.elements.size());
    s.blocks.push_back(span);
  }
  std::sort(s.block_numbers.begin(), s.block_numbers.end());
  uint32_t number = 0;
  for (const block_t* b = first; b; b = b->next, ++number) {
    live_block_t& span = s.blocks[number];
    span.first_succ = static_cast<uint32_t>(s.succs.size());
    for (const blockset_t* c = b->succ; c; c = c->next) {
      const std::pair<const block_t*, uint32_t> key{c->node, 0};
      auto at = std::lower_bound(s.block_numbers.begin(), s.block_numbers.end(), key);
      TC_ASSERT(at != s.block_numbers.end() && at->first == c->node);  // a block of the function
      s.succs.push_back(at->second);
    }
    span.end_succ = static_cast<uint32_t>(s.succs.size());
  }
  // The predecessors, from the successors: counted, then placed.
  for (live_block_t& span : s.blocks) span.first_pred = span.end_pred = 0;
  for (const uint32_t to : s.succs) ++s.blocks[to].end_pred;
  uint32_t at = 0;
  for (live_block_t& span : s.blocks) {
    span.first_pred = at;
    at += span.end_pred;
    span.end_pred = span.first_pred;
  }
  s.preds.resize(s.succs.size());
  for (uint32_t from = 0; from < s.blocks.size(); ++from)
    for (uint32_t i = s.blocks[from].first_succ; i < s.blocks[from].end_succ; ++i)
      s.preds[s.blocks[s.succs[i]].end_pred++] = from;
}

// The classes as sets: all of them, those a pointer read depends on, and
// those whose definitions are kept when they reach the end.
void s_class_sets(live_scratch_t& s, uint32_t words) {
  s.all.assign(words, 0);
  s.mut.assign(words, 0);
  s.at_end.assign(words, 0);
  for (uint32_t cls = 0; cls < s.class_bits.size(); ++cls) {
    s_add(s.all.data(), cls);
    if (!(s.class_bits[cls] & POINTER_FREE)) s_add(s.mut.data(), cls);
    if (s.class_bits[cls] & LIVE_AT_END) s_add(s.at_end.data(), cls);
  }
}

void s_union(uint32_t* to, const uint32_t* from, uint32_t words) {
  for (uint32_t w = 0; w < words; ++w) to[w] |= from[w];
}

// What is live before the element, from what is live after it; the element
// becomes needed when it defines something live after it.
void s_step_back(live_scratch_t& s, live_element_t& e, uint32_t* live, uint32_t words) {
  if (!(e.bits & NEEDED)) {
    bool read = ((e.bits & DEFINES_POINTER) && s_has(live, kPointerClass)) ||
                ((e.bits & DEFINES_CALL) && s_has(live, kCallClass));
    for (uint32_t i = e.first_def; i < e.end_def && !read; ++i) read = s_has(live, s.def_classes[i]);
    if (read) e.bits |= NEEDED;
  }
  for (uint32_t i = e.first_def; i < e.end_def; ++i) s_remove(live, s.def_classes[i]);
  if (!(e.bits & NEEDED)) return;
  for (uint32_t i = e.first_use; i < e.end_use; ++i) s_add(live, s.use_classes[i]);
  if (e.bits & READS_ALL) s_union(live, s.all.data(), words);
  if (e.bits & READS_MUTABLE) s_union(live, s.mut.data(), words);
}

// The blocks are swept from the last to the first, each computed again
// only when the live set of a successor grew, until none grows; what is
// live at the last block's entry includes what the end keeps.
void s_solve(live_scratch_t& s, uint32_t words) {
  const size_t nblocks = s.blocks.size();
  s.live_in.assign(nblocks * words, 0);
  s.live.assign(words, 0);
  s.pending.assign(nblocks, 1);
  uint32_t* live = s.live.data();
  for (bool again = true; again;) {
    again = false;
    for (size_t k = nblocks; k-- > 0;) {
      if (!s.pending[k]) continue;
      s.pending[k] = 0;
      const live_block_t& span = s.blocks[k];
      std::fill(live, live + words, 0u);
      for (uint32_t i = span.first_succ; i < span.end_succ; ++i)
        s_union(live, &s.live_in[static_cast<size_t>(s.succs[i]) * words], words);
      for (uint32_t i = span.end; i-- > span.first;) s_step_back(s, s.elements[i], live, words);
      if (k + 1 == nblocks) s_union(live, s.at_end.data(), words);
      uint32_t* in = &s.live_in[k * words];
      if (std::equal(live, live + words, in)) continue;
      std::copy(live, live + words, in);
      for (uint32_t i = span.first_pred; i < span.end_pred; ++i) {
        s.pending[s.preds[i]] = 1;
        if (s.preds[i] >= k) again = true;
      }
    }
  }
}

}  // namespace

void opt_mark_needed_elements(const type_t* result, block_t* first) {
  live_scratch_t& s = s_scratch();
  s.clear();
  s_gather(s, result, first);
  const uint32_t words = static_cast<uint32_t>((s.class_bits.size() + kWordBits - 1) / kWordBits);
  s_class_sets(s, words);
  s_solve(s, words);
  for (const live_element_t& e : s.elements)
    if (e.bits & NEEDED) opt_mark_essential(e.oc);
}

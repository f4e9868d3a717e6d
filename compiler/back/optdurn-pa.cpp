// Procedural abstraction: instruction sequences that occur several times in
// a code section move into one new procedure at the section's end, and each
// occurrence becomes a call of it (or, for a sequence that leaves by a
// return or a jump, a branch to it).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compiler/back/olayer.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

struct pa_match_t {
  block_t* block;
  ocode_t* first;
  ocode_t* last;
  bool overlaps;
};

struct pa_item_t {
  int32_t length;
  int32_t count;
  std::vector<pa_match_t> matches;  // most recently added first
};

// Keys and procedure numbers run across the compilation.
int32_t s_key = 1;
unsigned long s_procedure_number = 0;
bool s_reset_registered = false;

void s_reset_counters() {
  s_key = 1;
  s_procedure_number = 0;
  s_reset_registered = false;
}

struct pass_t {
  sym_t* section;
  ocode_t* tail = nullptr;          // the section list's last element
  std::vector<block_t*> blocks;     // the blocks found by the walk, in list order
  std::vector<block_t*> made;       // the new procedures' blocks, in the order made
  std::vector<std::vector<ocode_t*>> elements;  // of each block found by the walk
  std::vector<std::vector<int32_t>> keys;       // their keys, side by side: read far more often
  std::vector<pa_item_t> dictionary;
  int32_t block_id = 0;
};

bool s_is_pseudo_branch(const ocode_t* oc) {
  return oc && oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH;
}
bool s_is_code(const ocode_t* oc) { return oc->type == OC_INST || s_is_pseudo_branch(oc); }

// A function whose body the pass must not look into: the user's assembly,
// or branch instructions that are not pseudo-branches.
bool s_is_opaque(const ocode_t* bfunct) {
  if (bfunct->data.funct.sym && bfunct->data.funct.sym->has_asm) return true;
  for (const ocode_t* oc = bfunct->next; oc && oc->type != OC_EFUNCT; oc = oc->next)
    if (oc->type == OC_INST && is_branch(oc)) return true;
  return false;
}

ocode_t* s_pa_get_real_instruction(ocode_t* e) {
  for (; e; e = e->next)
    if (s_is_code(e) || e->type == OC_EFUNCT) return e;
  return nullptr;
}

const ocode_t* s_branch_target_element(const ocode_t* br) {
  return br->data.branch.type == BLOCK_BRANCH ? (br->data.branch.block ? br->data.branch.block->bblock : nullptr)
                                              : s_get_branch_target(br);
}

// Bit tests must also test the same bit to be the same.
bool s_pa_compare_instructions(const ocode_t* a, const ocode_t* b) {
  if (a->type != b->type) return false;
  if (a->type == OC_INST)
    return a->data.inst.ins->opcode == b->data.inst.ins->opcode && opt_same_operands(a->data.inst.ins, b->data.inst.ins);
  if (a->type == OC_BTFBS || a->type == OC_BTFBC) {
    const auto& x = a->data.branch;
    const auto& y = b->data.branch;
    if (x.file != y.file || x.file_offset != y.file_offset || x.bit != y.bit || x.access != y.access) return false;
  }
  return s_branch_target_element(a) == s_branch_target_element(b);
}

// An element takes the key of the nearest equal element before it, or a new
// one. Used for the few elements a pass makes; the first pass over a section
// keys all of its elements at once (below).
void s_pa_assign_key(ocode_t* e) {
  if (s_is_code(e))
    for (const ocode_t* b = e->prev; b; b = b->prev)
      if (s_is_code(b) && b->match_key && s_pa_compare_instructions(b, e)) {
        e->match_key = b->match_key;
        return;
      }
  e->match_key = s_key++;
}

// A hash of every field that s_pa_compare_instructions looks at, so that
// equal elements always land in one bucket.
size_t s_signature(const ocode_t* e) {
  size_t h = static_cast<size_t>(e->type);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  if (e->type == OC_INST) {
    const inst_t* ins = e->data.inst.ins;
    mix(static_cast<size_t>(ins->opcode));
    for (const inst_operand_t& x : ins->operand) {
      mix(static_cast<size_t>(x.type));
      if (x.type == SYMBOL_OP) {
        mix(reinterpret_cast<size_t>(x.data.symbol.sym));
        mix(static_cast<size_t>(x.data.symbol.offset));
        mix(static_cast<size_t>(x.reloc_type));
      } else if (x.type == LITERAL_OP) {
        mix(static_cast<size_t>(x.data.literal));
      }
    }
    return h;
  }
  if (e->type == OC_BTFBS || e->type == OC_BTFBC) {
    const auto& x = e->data.branch;
    mix(reinterpret_cast<size_t>(x.file));
    mix(static_cast<size_t>(x.file_offset));
    mix(static_cast<size_t>(x.bit));
    mix(static_cast<size_t>(x.access));
  }
  mix(reinterpret_cast<size_t>(s_branch_target_element(e)));
  return h;
}

// Keys every element of a section in list order. Equality of elements is an
// equivalence, so "the nearest equal element before it" always has the key
// of the first element of its class: one representative per class is enough.
void s_pa_assign_keys(ocode_t* list) {
  std::unordered_map<size_t, std::vector<const ocode_t*>> classes;
  for (ocode_t* e = list; e; e = e->next) {
    if (!s_is_code(e)) {
      e->match_key = s_key++;
      continue;
    }
    std::vector<const ocode_t*>& bucket = classes[s_signature(e)];
    auto same = std::find_if(bucket.begin(), bucket.end(),
                             [e](const ocode_t* r) { return s_pa_compare_instructions(r, e); });
    if (same != bucket.end()) {
      e->match_key = (*same)->match_key;
    } else {
      e->match_key = s_key++;
      bucket.push_back(e);
    }
  }
}

void s_print_elements(const ocode_t* oc) {
  for (; oc; oc = oc->next) printOcode(oc, true);
}

void s_print_block(const block_t* b) {
  const std::string rule(56, '=');
  std::printf("BLOCK %d\n%s\n", b->number, rule.c_str());
  for (const ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) printOcode(oc, true);
  std::printf("%s\n\n", rule.c_str());
}

// The leaders of one pass: a table from element to block instead of a walk
// along the chain for each leader. Block numbers come from the pass's counter
// in the order the leaders are found, a repeated leader spending one as well.
struct leaders_t {
  int32_t* counter;
  std::unordered_map<const ocode_t*, block_t*> by_element;
  std::vector<block_t*> blocks;

  block_t* add(ocode_t* element) {
    const int32_t number = (*counter)++;
    block_t*& b = by_element[element];
    if (b) return b;
    b = unit_new<block_t>();
    b->number = number;
    b->bblock = element;
    blocks.push_back(b);
    return b;
  }
  // Chains the blocks in list order and returns the first.
  block_t* chain() {
    std::sort(blocks.begin(), blocks.end(),
              [](const block_t* x, const block_t* y) { return x->bblock->number < y->bblock->number; });
    for (size_t i = 0; i < blocks.size(); ++i) {
      blocks[i]->prev = i > 0 ? blocks[i - 1] : nullptr;
      blocks[i]->next = i + 1 < blocks.size() ? blocks[i + 1] : nullptr;
    }
    return blocks.front();
  }
};

bool s_pa_calculate_basic_blocks(pass_t& p, ocode_t* list) {
  if (dump_procedural_abstraction) {
    std::printf("\n\nBEFORE PROCEDURAL ABSTRACTION\n\n");
    s_print_elements(list);
    std::printf("\n\n");
  }
  ocode_enumerate(list);
  leaders_t leaders{&p.block_id, {}, {}};
  leaders.add(list);
  std::vector<block_t*> opaque;
  for (ocode_t* oc = list; oc; oc = oc->next) {
    p.tail = oc;
    if (oc->type == OC_BFUNCT) {
      block_t* b = leaders.add(oc);
      if (s_is_opaque(oc)) {
        opaque.push_back(b);
        while (oc->next && oc->type != OC_EFUNCT) oc = oc->next;
        p.tail = oc;
        if (oc->type == OC_EFUNCT) leaders.add(oc);
        continue;
      }
      if (ocode_t* r = s_pa_get_real_instruction(oc->next)) leaders.add(r);
    } else if (is_branch(oc)) {
      TC_ASSERT(s_is_pseudo_branch(oc));
      ocode_t* target = s_pa_get_real_instruction(s_get_branch_target(oc));
      TC_ASSERT(target);
      block_t* tb = leaders.add(target);
      if (ocode_t* r = s_pa_get_real_instruction(oc->next)) leaders.add(r);
      oc->data.branch.type = BLOCK_BRANCH;
      oc->data.branch.block = tb;
    } else if (is_return(oc)) {
      if (ocode_t* r = s_pa_get_real_instruction(oc->next)) leaders.add(r);
    } else if (oc->type == OC_EFUNCT) {
      leaders.add(oc);
    }
  }
  block_t* first = leaders.chain();
  for (block_t* b = first; b; b = b->next) {
    ocode_t* end = b->next ? b->next->bblock->prev : nullptr;
    if (!end) end = p.tail;
    b->eblock = end;
  }
  for (block_t* b : opaque) {
    if (b->prev) b->prev->next = b->next;
    if (b->next) b->next->prev = b->prev;
    if (b == first) first = b->next;
  }
  for (block_t* b = first; b; b = b->next) {
    b->length = 0;
    for (ocode_t* oc = b->bblock, *next; oc; oc = next) {
      const bool last = oc == b->eblock;
      next = last ? nullptr : oc->next;
      if (oc->type == OC_LABEL && !oc->immutable && oc != b->bblock) {
        if (last) b->eblock = oc->prev;
        if (oc == p.tail) p.tail = oc->prev;
        remove_instruction(oc);
        continue;
      }
      ++b->length;
      if (oc->immutable || (oc->type == OC_INST && oc->data.inst.ins->from_asm)) b->isImmutable = 1;
    }
  }
  for (block_t* b = first; b; b = b->next) {
    p.blocks.push_back(b);
    if (dump_procedural_abstraction) s_print_block(b);
  }
  return !p.blocks.empty();
}

std::vector<ocode_t*> s_elements_of(const block_t* b) {
  std::vector<ocode_t*> out;
  out.reserve(static_cast<size_t>(std::max(b->length, 0)));
  for (ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) out.push_back(oc);
  return out;
}

bool s_is_word2(const ocode_t* oc) { return oc && oc->type == OC_INST && oc->data.inst.ins->opcode == WORD2; }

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

uint64_t s_pair_key(uint32_t high, uint32_t low) { return static_cast<uint64_t>(high) << 32 | low; }

// The dictionary while it is built. Items stay in the order made; the
// finished dictionary's order (longest first, then in the order made) comes
// at the end. A pair joins the earliest item of its length that holds an
// occurrence at either of the pair's first elements, as a walk along that
// order would find it; an element's occurrences are found through tables.
struct dictionary_builder_t {
  struct growing_t {
    int32_t length;
    int32_t count;
    std::vector<pa_match_t> added;    // oldest first
    std::map<int32_t, int32_t> spans;  // first element's number -> last's, of each occurrence
  };
  static constexpr size_t NONE = SIZE_MAX;
  std::vector<growing_t> items;
  // Elements by their number, which is unique within a pass.
  key_table_t<size_t> earliest;  // (length, first) -> item
  key_table_t<char> held;        // (item, first)
  // Told when the earliest item holding an element at a length changes.
  std::function<void(const ocode_t* first, int32_t length, size_t before, size_t now)> moved;

  size_t earliest_of(const ocode_t* first, int32_t length) const {
    const size_t* at = earliest.find(s_place(length, first));
    return at ? *at : NONE;
  }

  static uint64_t s_place(size_t at, const ocode_t* first) {
    return s_pair_key(static_cast<uint32_t>(at), static_cast<uint32_t>(first->number));
  }

  void note(size_t k, const pa_match_t& m) {
    held[s_place(k, m.first)] = 1;
    const int32_t n = items[k].length;
    auto [at, made] = earliest.try_emplace(s_place(static_cast<size_t>(n), m.first), k);
    if (made || k < *at) {
      const size_t before = made ? NONE : *at;
      *at = k;
      if (moved) moved(m.first, n, before, k);
    }
    items[k].spans[m.first->number] = m.last->number;
  }

  // Whether e lies in an occurrence of the item. Sharing even the other's
  // first element is overlapping: replacing both would remove an element of
  // one while the other still needs it. The occurrences are runs of the
  // same number of elements, so the one that starts last at or before e
  // also ends last.
  static bool inside(const growing_t& item, const ocode_t* e) {
    auto after = item.spans.upper_bound(e->number);
    return after != item.spans.begin() && e->number <= std::prev(after)->second;
  }

  void add(const pa_match_t& a, const pa_match_t& b, int32_t n) {
    size_t found = items.size();
    for (const pa_match_t* m : {&a, &b}) {
      if (const size_t* at = earliest.find(s_place(static_cast<size_t>(n), m->first))) found = std::min(found, *at);
    }
    if (found == items.size()) {
      items.push_back({n, 2, {b, a}, {}});
      note(found, a);
      note(found, b);
      return;
    }
    growing_t& item = items[found];
    for (pa_match_t fresh : {a, b}) {
      if (held.find(s_place(found, fresh.first))) continue;
      fresh.overlaps = inside(item, fresh.first) || inside(item, fresh.last);
      item.added.push_back(fresh);
      if (!fresh.overlaps) ++item.count;
      note(found, fresh);
    }
  }

  std::vector<pa_item_t> finish() {
    std::vector<size_t> order(items.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return items[x].length > items[y].length; });
    std::vector<pa_item_t> out;
    out.reserve(order.size());
    for (size_t k : order) {
      growing_t& item = items[k];
      out.push_back({item.length, item.count, {item.added.rbegin(), item.added.rend()}});
    }
    return out;
  }
};

void s_pa_find_match(pass_t& p, dictionary_builder_t& dictionary, size_t ia, size_t i, size_t ib, size_t j) {
  const std::vector<ocode_t*>& A = p.elements[ia];
  const std::vector<ocode_t*>& B = p.elements[ib];
  const std::vector<int32_t>& keys_a = p.keys[ia];
  const std::vector<int32_t>& keys_b = p.keys[ib];
  if (keys_a[i] != keys_b[j]) return;
  size_t n = 0;
  while (i + n < A.size() && j + n < B.size() && keys_a[i + n] == keys_b[j + n]) {
    if (n > 0 && (A[i + n] == B[j] || B[j + n] == A[i])) break;
    ++n;
  }
  while (n > 0) {
    const ocode_t* last = A[i + n - 1];
    const ocode_t* after = last->next;
    if (s_is_word2(after) || (is_branch(last) && !is_unconditional_branch(last))) {
      --n;
      continue;
    }
    break;
  }
  if (n <= 2) return;
  dictionary.add({p.blocks[ia], A[i], A[i + n - 1], false}, {p.blocks[ib], B[j], B[j + n - 1], false},
                 static_cast<int32_t>(n));
}

bool s_takes_part(const block_t* b) { return !b->isImmutable && b->length > 2; }

// A start position: a block of the pass and an element of it.
struct start_t {
  uint32_t block;
  uint32_t index;
};

// A pair to try: A's start i and B's start j.
struct pair_t {
  uint32_t b, i, j;
  bool operator<(const pair_t& o) const { return b != o.b ? b < o.b : i != o.i ? i < o.i : j < o.j; }
};

// Whether a sequence may end with this element: not with a conditional
// branch, nor with the first word of a two-word instruction.
bool s_may_end(const ocode_t* oc) { return !s_is_word2(oc->next) && !(is_branch(oc) && !is_unconditional_branch(oc)); }

// Finds the pairs of start positions that may change the dictionary.
//
// A pair's length is n when its starts share their first n keys, n is a
// length at which a sequence may end, and they part before the next such
// length n'. So the starts that share their first n keys form a node, each
// node's starts fall into children by their first n' keys, and the pairs of
// length n are the pairs of one node from different children. Such a pair
// changes nothing when one item of length n already holds both starts. Once
// the node's starts from the current block A onward all lie in one child, or
// are all held by one item of length n, no later pair of the node changes
// anything (only pairs of the node ever change its starts' items), and the
// node is passed over. The rest are tried in the order of the full walk.
// This holds when whether a sequence may end at an element follows from its
// key, as it does for compiled code; otherwise every pair of equal first
// three keys is tried.
class pair_finder_t {
 public:
  pair_finder_t(const pass_t& p, dictionary_builder_t& dictionary) : p_(p), dictionary_(dictionary) {
    for (size_t a = 0; a < p.blocks.size(); ++a) {
      block_first_.push_back(static_cast<uint32_t>(starts_.size()));
      if (!s_takes_part(p.blocks[a])) continue;
      const auto& A = p.elements[a];
      for (size_t i = 0; i + 3 < A.size(); ++i)
        if (!s_is_word2(A[i])) starts_.push_back({static_cast<uint32_t>(a), static_cast<uint32_t>(i)});
    }
    block_first_.push_back(static_cast<uint32_t>(starts_.size()));
    by_keys_ = s_end_follows_key();
    s_prefixes();
    if (!by_keys_) return;
    for (uint32_t x = 0; x < starts_.size(); ++x) {
      const size_t number = static_cast<size_t>(element(x, 0)->number);
      if (number >= start_of_.size()) start_of_.resize(number + 1, kNoStart);
      start_of_[number] = x;
    }
    s_nodes();
    dictionary.moved = [this](const ocode_t* first, int32_t n, size_t before, size_t now) {
      s_moved(first, n, before, now);
    };
  }

  // The pairs of block a to try, in the walk's order.
  void collect(uint32_t a, std::vector<pair_t>& pairs) {
    pairs.clear();
    // Within the block: every two starts of equal first three keys.
    for (uint32_t x = block_first_[a]; x < block_first_[a + 1]; ++x)
      for (uint32_t y = block_first_[a]; y < block_first_[a + 1]; ++y)
        if (x != y && gram_[x] == gram_[y]) pairs.push_back({a, starts_[x].index, starts_[y].index});
    for (uint32_t x = block_first_[a]; x < block_first_[a + 1]; ++x) {
      if (by_keys_) {
        s_collect_by_nodes(a, x, pairs);
      } else {
        const std::vector<uint32_t>& same = by_gram_[gram_[x]];
        for (auto y = std::upper_bound(same.begin(), same.end(), block_first_[a + 1] - 1); y != same.end(); ++y)
          pairs.push_back({starts_[*y].block, starts_[x].index, starts_[*y].index});
      }
    }
    std::sort(pairs.begin(), pairs.end());
  }

  // Block a's starts take part in no later pair as the second start.
  void retire(uint32_t a) {
    retired_ = a + 1;
    if (!by_keys_) return;
    for (uint32_t x = block_first_[a]; x < block_first_[a + 1]; ++x)
      for (uint32_t d = 0; d < slots_[x]; ++d) {
        const int32_t v = node_[base_[x] + d];
        if (v < 0) continue;
        node_t& node = nodes_[v];
        if (--child_live_[child_of_slot_[base_[x] + d]] == 0) --node.live_children;
        const size_t held = dictionary_.earliest_of(element(x, 0), static_cast<int32_t>(d + kShortest));
        if (held == dictionary_builder_t::NONE)
          --node.unheld;
        else
          s_count_holder(v, held, -1);
      }
  }

 private:
  static constexpr uint32_t kShortest = 3;  // the shortest length that can save words
  struct node_t {
    int32_t live_children = 0;  // children with starts from the current block on
    int32_t unheld = 0;         // such starts that no item of the node's length holds
    int32_t holders = 0;        // items that hold such starts
  };

  const pass_t& p_;
  dictionary_builder_t& dictionary_;
  std::vector<start_t> starts_;        // every start, in walk order
  std::vector<uint32_t> block_first_;  // each block's first start
  uint32_t retired_ = 0;               // blocks before this one are done
  bool by_keys_ = false;
  std::vector<int32_t> gram_;          // each start's first three keys, as a prefix number
  std::unordered_map<int32_t, std::vector<uint32_t>> by_gram_;
  std::vector<std::vector<char>> may_end_;  // per block and element
  std::vector<uint32_t> base_;         // each start's first slot: lengths kShortest up to what others share
  std::vector<uint32_t> slots_;        // each start's number of slots
  std::vector<int32_t> node_;          // per slot: the node, or -1 where no sequence may end
  std::vector<int64_t> child_;         // per slot: the child within the node
  static constexpr uint32_t kNoStart = UINT32_MAX;
  std::vector<uint32_t> start_of_;     // by element number
  key_table_t<int32_t> node_of_prefix_;
  std::vector<node_t> nodes_;
  // The children, numbered in the order first met; each node's children and
  // each child's starts (ascending) lie in one array, by offsets.
  std::vector<int32_t> child_live_;          // per child: its starts from the current block on
  std::vector<uint32_t> child_first_start_;  // per child, and one past the last
  std::vector<uint32_t> child_starts_;
  std::vector<uint32_t> node_first_child_;   // per node, and one past the last
  std::vector<uint32_t> node_children_;
  std::vector<uint32_t> child_of_slot_;      // per slot with a node: its child
  key_table_t<int32_t> held_by_;       // (node, item) -> starts held

  ocode_t* element(uint32_t x, uint32_t d) const { return p_.elements[starts_[x].block][starts_[x].index + d]; }
  int32_t key(uint32_t x, uint32_t d) const { return p_.keys[starts_[x].block][starts_[x].index + d]; }
  bool may_end(uint32_t x, uint32_t d) const { return may_end_[starts_[x].block][starts_[x].index + d]; }
  // Elements from a start to its block's end.
  uint32_t length(uint32_t x) const {
    return static_cast<uint32_t>(p_.elements[starts_[x].block].size() - starts_[x].index);
  }

  // Marks where sequences may end; whether that follows from the keys.
  bool s_end_follows_key() {
    key_table_t<char> by_key;
    bool follows = true;
    may_end_.resize(p_.blocks.size());
    for (size_t a = 0; a < p_.blocks.size(); ++a) {
      if (!s_takes_part(p_.blocks[a])) continue;
      may_end_[a].reserve(p_.elements[a].size());
      for (const ocode_t* oc : p_.elements[a]) {
        may_end_[a].push_back(s_may_end(oc));
        auto [at, made] = by_key.try_emplace(static_cast<uint32_t>(oc->match_key), may_end_[a].back());
        if (!made && *at != may_end_[a].back()) follows = false;
      }
    }
    return follows;
  }

  // Numbers the prefixes of keys that the starts begin, level by level, as
  // far as another start shares them; with keys ending sequences, each
  // start's nodes and children up to there.
  void s_prefixes() {
    // Each level's active starts (ascending) and their prefixes; each
    // start's chain of prefixes is laid out from them at the end.
    std::vector<std::vector<uint32_t>> level_starts;
    std::vector<std::vector<int32_t>> level_prefixes;
    std::vector<uint32_t> active(starts_.size());
    for (uint32_t x = 0; x < starts_.size(); ++x) active[x] = x;
    std::vector<int32_t> parents(starts_.size(), 0);  // each active start's prefix one level up
    std::vector<int32_t> of;     // each active start's prefix at this level
    std::vector<int32_t> count;  // how many starts begin each prefix of this level
    std::vector<uint32_t> sharing;
    std::vector<int32_t> sharing_parents;
    int32_t next = 1;
    for (uint32_t m = 0; !active.empty(); ++m) {
      size_t kept = 0;
      for (size_t k = 0; k < active.size(); ++k)
        if (m < length(active[k])) {
          active[kept] = active[k];
          parents[kept++] = parents[k];
        }
      active.resize(kept);
      parents.resize(kept);
      // A table of this level's prefixes: one kept across levels would be
      // cleared slot by slot at each of them. Their numbers run from `first`.
      key_table_t<int32_t> level;  // (prefix, key) -> prefix
      const int32_t first = next;
      of.clear();
      count.clear();
      for (size_t k = 0; k < active.size(); ++k) {
        auto [at, made] = level.try_emplace(
            s_pair_key(static_cast<uint32_t>(parents[k]), static_cast<uint32_t>(key(active[k], m))), next);
        if (made) {
          ++next;
          count.push_back(0);
        }
        ++count[static_cast<size_t>(*at - first)];
        of.push_back(*at);
      }
      level_starts.push_back(active);
      level_prefixes.emplace_back();
      level_prefixes.back().reserve(active.size());
      sharing.clear();
      sharing_parents.clear();
      for (size_t k = 0; k < active.size(); ++k) {
        level_prefixes.back().push_back(of[k]);
        if (m + 1 < kShortest || count[static_cast<size_t>(of[k] - first)] > 1) {
          sharing.push_back(active[k]);
          sharing_parents.push_back(of[k]);
        }
      }
      active.swap(sharing);
      parents.swap(sharing_parents);
    }
    // Start x's prefix at level m is chains[first[x] + m], for m below its reach.
    std::vector<uint32_t> reach(starts_.size(), 0);
    for (const std::vector<uint32_t>& starts : level_starts)
      for (uint32_t x : starts) ++reach[x];
    std::vector<size_t> first(starts_.size() + 1, 0);
    for (uint32_t x = 0; x < starts_.size(); ++x) first[x + 1] = first[x] + reach[x];
    std::vector<int32_t> chains(first.back());
    for (size_t m = 0; m < level_starts.size(); ++m)
      for (size_t k = 0; k < level_starts[m].size(); ++k) chains[first[level_starts[m][k]] + m] = level_prefixes[m][k];
    level_starts.clear();
    level_prefixes.clear();
    auto chain = [&](uint32_t x, uint32_t m) { return chains[first[x] + m]; };
    for (uint32_t x = 0; x < starts_.size(); ++x) {
      gram_.push_back(chain(x, kShortest - 1));
      if (!by_keys_) {
        by_gram_[gram_.back()].push_back(x);
        continue;
      }
      base_.push_back(static_cast<uint32_t>(node_.size()));
      slots_.push_back(reach[x] - kShortest + 1);
      int64_t child = -static_cast<int64_t>(x) - 1;  // no start shares a longer sequence: a child of its own
      const size_t first_slot = node_.size();
      node_.resize(first_slot + slots_.back(), -1);
      child_.resize(first_slot + slots_.back());
      for (uint32_t m = reach[x]; m-- > kShortest - 1;) {
        const size_t slot = first_slot + m - (kShortest - 1);
        child_[slot] = child;
        if (!may_end(x, m)) continue;
        int32_t& v = *node_of_prefix_.try_emplace(static_cast<uint32_t>(chain(x, m)), static_cast<int32_t>(nodes_.size())).first;
        if (v == static_cast<int32_t>(nodes_.size())) nodes_.emplace_back();
        node_[slot] = v;
        child = chain(x, m);
      }
    }
  }

  void s_nodes() {
    // Number the children and count their starts, then lay the starts out.
    key_table_t<uint32_t> child_of(node_.size());  // (node, child) -> child
    child_of_slot_.resize(node_.size());
    std::vector<uint32_t> node_of_child;
    node_first_child_.assign(nodes_.size() + 1, 0);
    for (uint32_t x = 0; x < starts_.size(); ++x)
      for (uint32_t d = 0; d < slots_[x]; ++d) {
        const int32_t v = node_[base_[x] + d];
        if (v < 0) continue;
        node_t& node = nodes_[v];
        const uint64_t key = s_pair_key(static_cast<uint32_t>(v), static_cast<uint32_t>(child_[base_[x] + d]));
        auto [at, made] = child_of.try_emplace(key, static_cast<uint32_t>(child_live_.size()));
        if (made) {
          child_live_.push_back(0);
          node_of_child.push_back(static_cast<uint32_t>(v));
          ++node_first_child_[static_cast<size_t>(v) + 1];
        }
        child_of_slot_[base_[x] + d] = *at;
        if (child_live_[*at]++ == 0) ++node.live_children;
        ++node.unheld;
      }
    child_first_start_.assign(child_live_.size() + 1, 0);
    for (size_t c = 0; c < child_live_.size(); ++c)
      child_first_start_[c + 1] = child_first_start_[c] + static_cast<uint32_t>(child_live_[c]);
    child_starts_.resize(child_first_start_.back());
    std::vector<uint32_t> filled(child_first_start_.begin(), child_first_start_.end() - 1);
    for (uint32_t x = 0; x < starts_.size(); ++x)
      for (uint32_t d = 0; d < slots_[x]; ++d)
        if (node_[base_[x] + d] >= 0) child_starts_[filled[child_of_slot_[base_[x] + d]]++] = x;
    for (size_t v = 0; v < nodes_.size(); ++v) node_first_child_[v + 1] += node_first_child_[v];
    node_children_.resize(node_first_child_.back());
    filled.assign(node_first_child_.begin(), node_first_child_.end() - 1);
    for (uint32_t c = 0; c < node_of_child.size(); ++c) node_children_[filled[node_of_child[c]]++] = c;
  }

  void s_count_holder(int32_t v, size_t item, int32_t by) {
    int32_t& count = held_by_[s_pair_key(static_cast<uint32_t>(v), static_cast<uint32_t>(item))];
    if (count == 0) ++nodes_[v].holders;
    count += by;
    if (count == 0) --nodes_[v].holders;
  }

  void s_moved(const ocode_t* first, int32_t n, size_t before, size_t now) {
    const size_t number = static_cast<size_t>(first->number);
    TC_ASSERT(number < start_of_.size() && start_of_[number] != kNoStart);
    const uint32_t x = start_of_[number];
    if (starts_[x].block < retired_ || n < static_cast<int32_t>(kShortest)) return;
    const uint32_t d = static_cast<uint32_t>(n) - kShortest;
    TC_ASSERT(d < slots_[x] && node_[base_[x] + d] >= 0);
    const int32_t v = node_[base_[x] + d];
    if (before == dictionary_builder_t::NONE)
      --nodes_[v].unheld;
    else
      s_count_holder(v, before, -1);
    s_count_holder(v, now, 1);
  }

  bool s_settled(const node_t& node) const {
    return node.live_children <= 1 || (node.unheld == 0 && node.holders == 1);
  }

  void s_collect_by_nodes(uint32_t a, uint32_t x, std::vector<pair_t>& pairs) {
    for (uint32_t d = 0; d < slots_[x]; ++d) {
      const int32_t v = node_[base_[x] + d];
      if (v < 0 || s_settled(nodes_[v])) continue;
      for (uint32_t k = node_first_child_[static_cast<size_t>(v)]; k < node_first_child_[static_cast<size_t>(v) + 1]; ++k) {
        const uint32_t c = node_children_[k];
        if (c == child_of_slot_[base_[x] + d] || child_live_[c] == 0) continue;
        const auto begin = child_starts_.begin() + child_first_start_[c];
        const auto end = child_starts_.begin() + child_first_start_[c + 1];
        for (auto y = std::upper_bound(begin, end, block_first_[a + 1] - 1); y != end; ++y)
          pairs.push_back({starts_[*y].block, starts_[x].index, starts_[*y].index});
      }
    }
  }
};

// The pairs are tried in the order of a walk over every block A, every block
// B from A onward, every start of A and every start of B, so that the items
// grow in the same order.
void s_pa_create_dictionary(pass_t& p) {
  p.elements.clear();
  p.keys.clear();
  for (const block_t* b : p.blocks) {
    p.elements.push_back(s_elements_of(b));
    p.keys.emplace_back();
    p.keys.back().reserve(p.elements.back().size());
    for (const ocode_t* oc : p.elements.back()) p.keys.back().push_back(oc->match_key);
  }
  dictionary_builder_t dictionary;
  pair_finder_t finder(p, dictionary);
  std::vector<pair_t> pairs;
  for (uint32_t a = 0; a < p.blocks.size(); ++a) {
    finder.collect(a, pairs);
    for (const pair_t& pr : pairs) s_pa_find_match(p, dictionary, a, pr.i, pr.b, pr.j);
    finder.retire(a);
  }
  p.dictionary = dictionary.finish();
}

int32_t s_savings(const pa_item_t& item) { return (item.count - 1) * item.length - 1 - 2 * item.count; }

void s_pa_sort_dictionary_by_instructions_saved(pass_t& p) {
  std::stable_sort(p.dictionary.begin(), p.dictionary.end(), [](const pa_item_t& a, const pa_item_t& b) {
    if (s_savings(a) != s_savings(b)) return s_savings(a) > s_savings(b);
    return a.length > b.length;
  });
  auto cut = std::find_if(p.dictionary.begin(), p.dictionary.end(), [](const pa_item_t& i) { return s_savings(i) < 1; });
  p.dictionary.erase(cut, p.dictionary.end());
}

void s_pa_print_match(const pa_item_t& item) {
  std::printf("%ld Matching instructions (Blocks", static_cast<long>(item.length));
  for (const pa_match_t& m : item.matches)
    if (!m.overlaps) std::printf(" #%d", m.block->number);
  std::printf(")\n");
  int n = 0;
  for (const pa_match_t& m : item.matches) {
    if (m.overlaps) continue;
    std::printf("********** MATCH %d\n", n++);
    for (const ocode_t* oc = m.first; oc; oc = oc == m.last ? nullptr : oc->next) {
      std::printf("%5ld: ", static_cast<long>(oc->match_key));
      printOcode(oc, true);
    }
  }
  std::printf("\n");
}

ocode_t* s_append(ocode_t*& tail, ocode_t* oc, const ocode_t* like) {
  oc->line = like->line;
  oc->file = like->file;
  tail->next = oc;
  oc->prev = tail;
  tail = oc;
  return oc;
}

block_t* s_new_block(pass_t& p, ocode_t* first, ocode_t* last) {
  auto* b = unit_new<block_t>();
  b->number = p.block_id++;
  b->bblock = first;
  b->eblock = last;
  b->isImmutable = 1;
  return b;
}

bool s_leaves(const ocode_t* last) {
  return is_unconditional_branch(last) ||
         (last->type == OC_INST && (last->data.inst.ins->opcode == RETFIE || last->data.inst.ins->opcode == RETLW ||
                                    last->data.inst.ins->opcode == RETURN));
}

// Makes the procedure from the model and returns its body block.
block_t* s_pa_create_procedure(pass_t& p, const pa_match_t& model, int32_t length, bool tail_seq, sym_t** procedure) {
  const std::string name = "__pa_" + std::to_string(s_procedure_number++);
  sym_t* sym = sym_create_symbol(name.c_str(), default_function_type ? type_copy(default_function_type) : nullptr,
                                 LINKAGE_INTERNAL, SCLASS_STATIC);
  sym->locate_flags |= LOCATE_SECTION;
  sym->locate_section = unit_strdup(p.section->data.scn->name);
  sym_begin_function(sym, model.first->line, model.first->file);
  ocode_t*& tail = p.tail;
  ocode_t* begin = s_append(tail, ocodeBFunct(sym, 0, nullptr), model.first);
  ocode_t* body = nullptr;
  const ocode_t* from = model.first;
  for (int32_t i = 0; i < length; ++i, from = from->next) {
    ocode_t* copy;
    if (from->type == OC_INST) {
      copy = ocodeInst(from->data.inst.ins, 0, nullptr);
    } else {
      copy = ocodeBranchBlock(from->data.branch.block, 0, nullptr);
      copy->type = from->type;
      copy->data.branch = from->data.branch;
    }
    copy->match_key = from->match_key;
    s_append(tail, copy, from);
    if (!body) body = copy;
  }
  if (!tail_seq) s_pa_assign_key(s_append(tail, ocodeInst(idurn_RETURN(0), 0, nullptr), tail));
  ocode_t* last = tail;
  ocode_t* end = s_append(tail, ocodeEFunct(sym, 0, nullptr), last);
  sym_end_function(sym, last->line, last->file);
  block_t* bb = s_new_block(p, begin, begin);
  block_t* body_block = s_new_block(p, body, last);
  block_t* eb = s_new_block(p, end, end);
  p.made.insert(p.made.end(), {bb, eb, body_block});
  if (dump_procedural_abstraction)
    for (const block_t* b : {bb, body_block, eb}) s_print_block(b);
  *procedure = sym;
  return body_block;
}

// Every occurrence that counts, of every item, by its first element's
// number, to find the items that a chosen item's occurrences clash with. Two
// occurrences overlap (the first or the last element of the shorter lies
// within the longer) exactly when they share an element, as both are runs of
// whole elements of the list; so the clashing occurrences are those that
// start at most the widest occurrence's span before one of the chosen
// item's and no later than its end. Numbers are read before any occurrence
// is replaced; a pass never numbers its elements anew.
struct span_index_t {
  struct span_t {
    int32_t first;
    int32_t last;
    size_t item;
  };
  std::vector<span_t> spans;
  int32_t widest = 0;

  explicit span_index_t(const std::vector<pa_item_t>& dictionary) {
    for (size_t k = 0; k < dictionary.size(); ++k)
      for (const pa_match_t& m : dictionary[k].matches)
        if (!m.overlaps) {
          spans.push_back({m.first->number, m.last->number, k});
          widest = std::max(widest, m.last->number - m.first->number);
        }
    std::stable_sort(spans.begin(), spans.end(), [](const span_t& x, const span_t& y) { return x.first < y.first; });
  }

  template <typename Visit>
  void sharing(int32_t first, int32_t last, Visit visit) const {
    auto from = std::lower_bound(spans.begin(), spans.end(), first - widest,
                                 [](const span_t& s, int32_t n) { return s.first < n; });
    for (; from != spans.end() && from->first <= last; ++from)
      if (from->last >= first) visit(from->item);
  }
};

// Drops every later item with an occurrence that overlaps one of this item's.
void s_pa_remove_overlaps(const pa_item_t& item, size_t done, const span_index_t& index, std::vector<char>& dropped) {
  for (const pa_match_t& n : item.matches)
    if (!n.overlaps)
      index.sharing(n.first->number, n.last->number, [&](size_t k) {
        if (k > done) dropped[k] = 1;
      });
}

void s_pa_replace_instructions(const pa_item_t& item, bool tail_seq, sym_t* procedure, block_t* body) {
  int32_t call_key = 0;
  int32_t call2_key = 0;
  bool first_done = false;
  for (const pa_match_t& m : item.matches) {
    if (m.overlaps) continue;
    ocode_t* first = m.first;
    TC_ASSERT(first->next && (tail_seq || first->next->next));
    ocode_t* rest = first->next;
    int32_t remove = item.length - 1;
    const int32_t line = first->line;
    const char* file = first->file;
    first->data = {};
    if (tail_seq) {
      first->type = OC_BRANCH;
      first->data.branch.type = BLOCK_BRANCH;
      first->data.branch.block = body;
    } else {
      first->type = OC_INST;
      first->data.inst.ins = idurn_CALL(procedure, 0, 0);
      rest->type = OC_INST;
      rest->data = {};
      rest->data.inst.ins = idurn_CALL2(procedure, 0);
      rest = rest->next;
      --remove;
    }
    first->line = line;
    first->file = file;
    for (; remove > 0; --remove) {
      ocode_t* next = rest->next;
      remove_instruction_from_block(m.block, rest);
      rest = next;
    }
    if (!first_done) {
      // Calls of (or a branch into) the procedure just made have no equal
      // element before them: each takes a new key.
      first->match_key = s_key++;
      if (!tail_seq) first->next->match_key = s_key++;
      call_key = first->match_key;
      call2_key = tail_seq ? 0 : first->next->match_key;
      first_done = true;
    } else {
      first->match_key = call_key;
      if (!tail_seq) first->next->match_key = call2_key;
    }
  }
}

// The procedures go after p.tail, the list's last element since the blocks
// were found.
bool s_pa_perform_abstraction(pass_t& p) {
  TC_ASSERT(p.tail && !p.tail->next);
  const span_index_t index(p.dictionary);
  std::vector<char> dropped(p.dictionary.size());
  bool abstracted = false;
  for (size_t k = 0; k < p.dictionary.size(); ++k) {
    if (dropped[k]) continue;
    const pa_item_t& item = p.dictionary[k];
    if (dump_procedural_abstraction) s_pa_print_match(item);
    const pa_match_t* model = nullptr;
    for (const pa_match_t& m : item.matches)
      if (!m.overlaps && !model) model = &m;
    TC_ASSERT(model);
    const bool tail_seq = s_leaves(model->last);
    sym_t* procedure = nullptr;
    block_t* body = s_pa_create_procedure(p, *model, item.length, tail_seq, &procedure);
    s_pa_remove_overlaps(item, k, index, dropped);
    s_pa_replace_instructions(item, tail_seq, procedure, body);
    abstracted = true;
  }
  return abstracted;
}

// The new procedures' blocks come first, the latest procedure's first.
std::vector<block_t*> s_all_blocks(const pass_t& p) {
  std::vector<block_t*> all(p.made.rbegin(), p.made.rend());
  all.insert(all.end(), p.blocks.begin(), p.blocks.end());
  return all;
}

void s_pa_convert_block_branches(const pass_t& p) {
  for (block_t* b : s_all_blocks(p)) {
    ocode_t* end = b->eblock;
    if (!s_is_pseudo_branch(end) || end->data.branch.type != BLOCK_BRANCH) continue;
    TC_ASSERT(end->data.branch.block);
    ocode_t* label = objInsertLabel(end->data.branch.block->bblock);
    end->data.branch.type = LABEL_BRANCH;
    end->data.branch.label = label;
    end->data.branch.block = nullptr;
  }
}

}  // namespace

bool perform_procedural_abstraction(sym_t* section_entry, ocode_t* list) {
  if (!s_reset_registered) {
    unit_at_release(s_reset_counters);
    s_reset_registered = true;
  }
  pass_t p;
  p.section = section_entry;
  if (!list || !s_pa_calculate_basic_blocks(p, list)) return false;
  if (list->match_key == 0) s_pa_assign_keys(list);
  s_pa_create_dictionary(p);
  s_pa_sort_dictionary_by_instructions_saved(p);
  const bool abstracted = s_pa_perform_abstraction(p);
  if (dump_procedural_abstraction) {
    std::printf("\n\nAFTER PROCEDURAL ABSTRACTION\n\n");
    s_print_elements(list);
    std::printf("\n\n");
  }
  s_pa_convert_block_branches(p);
  for (block_t* b : s_all_blocks(p)) unit_release(b);
  return abstracted;
}

// Procedural abstraction: instruction sequences that occur several times in
// a code section move into one new procedure at the section's end, and each
// occurrence becomes a call of it (or, for a sequence that leaves by a
// return or a jump, a branch to it).
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "compiler/back/olayer.h"
#include "compiler/back/optdurn-pa-table.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

using pa::key_table_t;
using pa::pair_key;

// An occurrence: its block's place among the pass's blocks and the numbers
// of its first and last element, which stay the pass's numbers until the
// pass is done (pass_t finds the block and the elements). A dictionary holds
// tens of thousands of occurrences: they are kept small.
struct pa_match_t {
  uint32_t block;
  int32_t first_at;
  int32_t last_at;
  bool overlaps;
};

// Occurrences as the dictionary keeps them: every item's in one array, each
// item's a chain through it, newest first.
struct pa_link_t {
  pa_match_t match;
  int32_t next;   // -1: the item's oldest
  uint32_t item;  // the item's number while the dictionary grows
};

// An item's occurrences, most recently added first, read along its chain.
class pa_matches_t {
 public:
  class iterator {
   public:
    iterator(const pa_link_t* links, int32_t at) : links_(links), at_(at) {}
    const pa_match_t& operator*() const { return links_[at_].match; }
    const pa_match_t* operator->() const { return &links_[at_].match; }
    iterator& operator++() {
      at_ = links_[at_].next;
      return *this;
    }
    bool operator!=(const iterator& other) const { return at_ != other.at_; }

   private:
    const pa_link_t* links_;
    int32_t at_;
  };
  pa_matches_t(const pa_link_t* links, int32_t newest) : links_(links), newest_(newest) {}
  iterator begin() const { return {links_, newest_}; }
  iterator end() const { return {links_, -1}; }

 private:
  const pa_link_t* links_;
  int32_t newest_;
};

// An item of the finished dictionary. Its occurrences stay where the
// dictionary's builder put them, which keeps them until its next pass.
struct pa_item_t {
  int32_t length;
  int32_t count;
  const pa_link_t* links;
  int32_t newest;
  uint32_t grown;  // its number while the dictionary grew (pa_link_t::item)
  pa_matches_t matches() const { return {links, newest}; }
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

class key_classes_t;

struct pass_t {
  sym_t* section = nullptr;
  ocode_t* tail = nullptr;          // the section list's last element
  std::vector<block_t*> blocks;     // the blocks found by the walk, in list order
  std::vector<block_t*> made;       // the new procedures' blocks, in the order made
  // The places of the elements of the blocks found by the walk, block after
  // block, each block followed by an empty place: per place the element's
  // number, and its key side by side (read far more often), an empty place
  // holding a key of its own below zero, so that no run of equal keys crosses
  // the end of a block.
  std::vector<uint32_t> numbers;
  std::vector<int32_t> keys;
  std::vector<uint32_t> first;     // each block's first place, and one past the end
  // Per place: whether a sequence may end there: not with a conditional
  // branch, nor with the first word of a two-word instruction.
  std::vector<char> may_end;
  // The list's elements by their number, with what the walks ask of each
  // (trait_t) and their keys, noted in one walk: the elements lie spread
  // over memory, and reaching one costs more than any of the questions.
  std::vector<ocode_t*> by_number;
  std::vector<uint16_t> traits;
  std::vector<int32_t> key_of;
  ocode_t* first_of(const pa_match_t& m) const { return by_number[static_cast<size_t>(m.first_at)]; }
  ocode_t* last_of(const pa_match_t& m) const { return by_number[static_cast<size_t>(m.last_at)]; }
  // Per number: the traits that follow from the element alone, before the
  // walk marks the opaque functions; and whether the pass changes the
  // element in place or removes it.
  std::vector<uint16_t> own;
  std::vector<char> touched;
  // While a section's elements get their keys: the classes of equal
  // elements, and per number the class of an instruction.
  key_classes_t* classes = nullptr;
  std::vector<uint32_t> class_of;
  // The previous pass's by_number, own and touched, while the list is that
  // pass's list with only its own changes: an element it left alone keeps
  // its traits, which the next walk then need not ask it for.
  bool follows = false;
  std::vector<ocode_t*> before;
  std::vector<uint16_t> own_before;
  std::vector<char> touched_before;
  std::vector<pa_item_t> dictionary;
  // Every occurrence the dictionary's builder noted, of kept items and cut
  // ones, in the order noted.
  const pa_link_t* links = nullptr;
  size_t link_count = 0;
  size_t grown_count = 0;  // the items the dictionary grew, kept or cut
  int32_t block_id = 0;

  // Readies the pass for a section, after the previous pass over the same
  // list when `again`; the arrays keep their room, as a unit's passes walk
  // lists of much the same length.
  void start(sym_t* scn, bool again) {
    follows = again;
    before.swap(by_number);
    own_before.swap(own);
    touched_before.swap(touched);
    if (!again) before.clear();
    own.clear();
    class_of.clear();
    classes = nullptr;
    section = scn;
    tail = nullptr;
    blocks.clear();
    made.clear();
    keys.clear();
    first.clear();
    numbers.clear();
    may_end.clear();
    by_number.clear();
    traits.clear();
    key_of.clear();
    dictionary.clear();
    links = nullptr;
    link_count = 0;
    grown_count = 0;
    block_id = 0;
  }
};

enum trait_t : uint16_t {
  kCode = 1 << 0,         // an instruction or a pseudo-branch
  kBranch = 1 << 1,       // is_branch holds
  kConditional = 1 << 2,  // a branch other than an unconditional one
  kReturn = 1 << 3,       // an instruction for which is_return holds
  kWord2 = 1 << 4,        // the second word of a two-word instruction
  kBegin = 1 << 5,        // OC_BFUNCT
  kEnd = 1 << 6,          // OC_EFUNCT
  kOpaque = 1 << 7,       // on an OC_BFUNCT: the pass does not look into the function
  kLabel = 1 << 8,        // a label that the pass removes from within a block
  kFixed = 1 << 9,        // immutable, or an instruction written in inline assembly
};

bool s_is_pseudo_branch(const ocode_t* oc) {
  return oc && oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH;
}
bool s_is_code(const ocode_t* oc) { return oc->type == OC_INST || s_is_pseudo_branch(oc); }

// The branch and return traits of instructions, which follow from the
// opcode: asked once per opcode in a pass.
class opcode_traits_t {
 public:
  uint16_t of(const inst_t* ins, const ocode_t* oc) {
    const size_t opcode = static_cast<size_t>(ins->opcode);
    if (opcode >= known_.size()) known_.resize(opcode + 1, kUnknown);
    uint16_t& t = known_[opcode];
    if (t == kUnknown) {
      t = 0;
      if (is_branch(oc)) t |= is_unconditional_branch(oc) ? kBranch : kBranch | kConditional;
      if (is_return(oc)) t |= kReturn;
    }
    return t;
  }

 private:
  static constexpr uint16_t kUnknown = UINT16_MAX;
  std::vector<uint16_t> known_;
};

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

// The classes of equal elements, each with one representative: equality of
// elements is an equivalence, so "the nearest equal element before it"
// always has the key of the first element of its class.
class key_classes_t {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The element's class, a new one if no element before it is equal to it.
  uint32_t of(const ocode_t* e) {
    auto [latest, made] = first_of_.try_emplace(s_signature(e), kNone);
    uint32_t r = *latest;
    while (r != kNone && !s_pa_compare_instructions(classes_[r], e)) r = same_signature_[r];
    if (r != kNone) return r;
    same_signature_.push_back(*latest);
    *latest = static_cast<uint32_t>(classes_.size());
    classes_.push_back(e);
    keys_.push_back(0);
    return *latest;
  }
  // The class's key: a new one for its first element.
  int32_t key(uint32_t c) {
    if (keys_[c] == 0) keys_[c] = s_key++;
    return keys_[c];
  }

 private:
  key_table_t<uint32_t> first_of_;       // signature -> its latest representative
  std::vector<const ocode_t*> classes_;  // one representative per class
  std::vector<uint32_t> same_signature_; // per representative: the one before it with its signature
  std::vector<int32_t> keys_;            // per class: its key, 0 until its first element has one
};

// Asks the processor to bring the memory at `at` into its cache, where the
// compiler has a way to ask.
inline void s_read_ahead(const void* at) {
#if defined(__GNUC__)
  __builtin_prefetch(at);
#else
  (void)at;
#endif
}

// The traits that follow from the element alone.
uint16_t s_own_traits(const ocode_t* oc, opcode_traits_t& opcodes) {
  uint16_t t = 0;
  if (oc->type == OC_INST) {
    const inst_t* ins = oc->data.inst.ins;
    t = kCode | opcodes.of(ins, oc);
    if (ins->opcode == WORD2) t |= kWord2;
    if (ins->from_asm) t |= kFixed;
  } else if (s_is_pseudo_branch(oc)) {
    t = kCode | (is_unconditional_branch(oc) ? kBranch : kBranch | kConditional);
  } else if (oc->type == OC_BFUNCT) {
    t = kBegin;
    if (oc->data.funct.sym && oc->data.funct.sym->has_asm) t |= kOpaque;
  } else if (oc->type == OC_EFUNCT) {
    t = kEnd;
  } else if (oc->type == OC_LABEL && !oc->immutable) {
    t = kLabel;
  }
  if (oc->immutable) t |= kFixed;
  return t;
}

// The traits the previous pass noted for the element, if it left the
// element alone; else kUnnoted.
constexpr uint32_t kUnnoted = UINT32_MAX;
uint32_t s_noted_traits(const pass_t& p, const ocode_t* oc) {
  const size_t was = static_cast<size_t>(static_cast<uint32_t>(oc->number));
  if (!p.follows || was >= p.before.size() || p.before[was] != oc || p.touched_before[was]) return kUnnoted;
  return p.own_before[was];
}

// Numbers the list's elements from 0, as ocode_enumerate does, and notes
// their traits and keys in the same walk. A function is opaque, its body not
// looked into, when it holds the user's assembly or branch instructions that
// are not pseudo-branches; its body runs to the first OC_EFUNCT after its
// OC_BFUNCT. After a pass over the same list, the walk takes the traits of
// the elements that pass left alone from its notes, and reads ahead of
// itself along that pass's order, which is mostly this one's: the elements
// lie spread over memory.
void s_note_traits(pass_t& p, ocode_t* list) {
  constexpr size_t kAhead = 32;  // elements read ahead
  opcode_traits_t opcodes;
  std::vector<size_t> open;  // the OC_BFUNCTs since the last OC_EFUNCT
  size_t reached = 0;        // the previous pass's number of the latest element it noted
  int32_t number = 0;
  for (ocode_t* oc = list; oc; oc = oc->next, ++number) {
    if (oc->prev) TC_ASSERT(oc->prev->next == oc);
    if (oc->next) TC_ASSERT(oc->next->prev == oc);
    uint16_t t;
    const uint32_t noted = s_noted_traits(p, oc);
    if (noted != kUnnoted) {
      t = static_cast<uint16_t>(noted);
      reached = static_cast<size_t>(oc->number);
#ifndef NDEBUG
      TC_ASSERT(t == s_own_traits(oc, opcodes));
#endif
    } else {
      t = s_own_traits(oc, opcodes);
    }
    if (reached + kAhead < p.before.size()) {
      const char* ahead = reinterpret_cast<const char*>(p.before[reached + kAhead]);
      s_read_ahead(ahead);
      s_read_ahead(ahead + offsetof(ocode_t, next));
    }
    oc->number = number;
    p.by_number.push_back(oc);
    p.own.push_back(t);
    if (p.classes) p.class_of.push_back(oc->type == OC_INST ? p.classes->of(oc) : key_classes_t::kNone);
    if ((t & kBranch) && oc->type == OC_INST)
      for (size_t f : open) p.traits[f] |= kOpaque;
    if (t & kBegin) open.push_back(p.by_number.size() - 1);
    if (t & kEnd) open.clear();
    p.traits.push_back(t);
    p.key_of.push_back(oc->match_key);
  }
  p.touched.assign(p.by_number.size(), 0);
}

// Keys every element of a section in list order, once the labels within
// blocks are gone. The instructions' classes were found by the walk that
// numbered them; the pseudo-branches' are found now, as an element's branch
// target is the first instruction of the block it branches to.
void s_pa_assign_keys(pass_t& p) {
  for (size_t n = 0; n < p.by_number.size(); ++n) {
    if (p.touched[n]) continue;  // a label removed
    ocode_t* e = p.by_number[n];
    if (!(p.traits[n] & kCode)) {
      e->match_key = s_key++;
    } else {
      const uint32_t c = p.class_of[n] != key_classes_t::kNone ? p.class_of[n] : p.classes->of(e);
      e->match_key = p.classes->key(c);
    }
    p.key_of[n] = e->match_key;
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

// The leaders of one pass, by their element's number, instead of a walk
// along the chain for each leader. Block numbers come from the pass's
// counter in the order the leaders are found, a repeated leader spending one
// as well.
struct leaders_t {
  int32_t* counter;
  const std::vector<ocode_t*>& elements;  // by number
  std::vector<block_t*> by_number;

  block_t* add(size_t at) {
    const int32_t number = (*counter)++;
    if (by_number.empty()) by_number.resize(elements.size());
    block_t*& b = by_number[at];
    if (b) return b;
    b = unit_new<block_t>();
    b->number = number;
    b->bblock = elements[at];
    return b;
  }
  // Chains the blocks in list order; gives each with its first element's
  // number.
  std::vector<std::pair<block_t*, size_t>> chain() {
    std::vector<std::pair<block_t*, size_t>> out;
    for (size_t at = 0; at < by_number.size(); ++at) {
      block_t* b = by_number[at];
      if (!b) continue;
      b->prev = out.empty() ? nullptr : out.back().first;
      b->next = nullptr;
      if (b->prev) b->prev->next = b;
      out.push_back({b, at});
    }
    return out;
  }
};

constexpr size_t kNoElement = SIZE_MAX;

// The number of the first instruction, pseudo-branch or OC_EFUNCT from
// `at` on.
size_t s_pa_get_real_instruction(const pass_t& p, size_t at) {
  for (; at < p.traits.size(); ++at)
    if (p.traits[at] & (kCode | kEnd)) return at;
  return kNoElement;
}

// Lays a block's elements out in the pass's flat arrays, removing the
// labels within it, and notes where sequences may end.
void s_lay_out_block(pass_t& p, block_t* b, size_t first, size_t end) {
  p.first.push_back(static_cast<uint32_t>(p.numbers.size()));
  b->length = 0;
  size_t kept = first;
  for (size_t at = first; at <= end; ++at) {
    if ((p.traits[at] & kLabel) && at != first) {
      if (p.by_number[at] == p.tail) p.tail = p.by_number[kept];
      p.touched[at] = 1;
      remove_instruction(p.by_number[at]);
      continue;
    }
    ++b->length;
    if (p.traits[at] & kFixed) b->isImmutable = 1;
    kept = at;
    p.numbers.push_back(static_cast<uint32_t>(at));
  }
  b->eblock = p.by_number[kept];
  // The element after the block's last is the first of the next block, or
  // of an opaque function, as nothing there was removed.
  for (size_t place = p.first.back(); place < p.numbers.size(); ++place) {
    const size_t next = place + 1 < p.numbers.size() ? p.numbers[place + 1] : end + 1;
    const bool next_is_word2 = next < p.traits.size() && (p.traits[next] & kWord2);
    p.may_end.push_back(!next_is_word2 && !(p.traits[p.numbers[place]] & kConditional));
  }
  p.numbers.push_back(UINT32_MAX);
  p.may_end.push_back(0);
}

bool s_pa_calculate_basic_blocks(pass_t& p, ocode_t* list) {
  if (dump_procedural_abstraction) {
    std::printf("\n\nBEFORE PROCEDURAL ABSTRACTION\n\n");
    s_print_elements(list);
    std::printf("\n\n");
  }
  s_note_traits(p, list);
  const size_t count = p.by_number.size();
  p.tail = p.by_number.back();
  leaders_t leaders{&p.block_id, p.by_number, {}};
  auto add_real = [&](size_t at) {
    const size_t r = s_pa_get_real_instruction(p, at);
    if (r != kNoElement) leaders.add(r);
  };
  leaders.add(0);
  std::vector<block_t*> opaque;
  std::vector<char> dropped(count);  // by the number of an opaque function's OC_BFUNCT
  for (size_t at = 0; at < count; ++at) {
    const uint16_t t = p.traits[at];
    if (t & kBegin) {
      block_t* b = leaders.add(at);
      if (t & kOpaque) {
        opaque.push_back(b);
        dropped[at] = 1;
        while (at + 1 < count && !(p.traits[at] & kEnd)) ++at;
        if (p.traits[at] & kEnd) leaders.add(at);
        continue;
      }
      add_real(at + 1);
    } else if (t & kBranch) {
      ocode_t* oc = p.by_number[at];
      TC_ASSERT(s_is_pseudo_branch(oc));
      const ocode_t* to = s_get_branch_target(oc);
      const size_t to_number = to ? static_cast<size_t>(to->number) : kNoElement;
      TC_ASSERT(!to || (to_number < count && p.by_number[to_number] == to));
      const size_t target = to ? s_pa_get_real_instruction(p, to_number) : kNoElement;
      TC_ASSERT(target != kNoElement);
      block_t* tb = leaders.add(target);
      add_real(at + 1);
      oc->data.branch.type = BLOCK_BRANCH;
      oc->data.branch.block = tb;
    } else if (t & kReturn) {
      add_real(at + 1);
    } else if (t & kEnd) {
      leaders.add(at);
    }
  }
  const std::vector<std::pair<block_t*, size_t>> chain = leaders.chain();
  for (block_t* b : opaque) {
    if (b->prev) b->prev->next = b->next;
    if (b->next) b->next->prev = b->prev;
  }
  p.numbers.clear();
  p.may_end.clear();
  p.first.clear();
  p.numbers.reserve(count + chain.size());
  p.may_end.reserve(count + chain.size());
  p.first.reserve(chain.size() + 1);
  for (size_t k = 0; k < chain.size(); ++k) {
    block_t* b = chain[k].first;
    if (dropped[chain[k].second]) continue;
    s_lay_out_block(p, b, chain[k].second, k + 1 < chain.size() ? chain[k + 1].second - 1 : count - 1);
    p.blocks.push_back(b);
  }
  p.first.push_back(static_cast<uint32_t>(p.numbers.size()));
  if (dump_procedural_abstraction)
    for (const block_t* b : p.blocks) s_print_block(b);
  return !p.blocks.empty();
}

// The words that replacing `count` occurrences of `length` words saves.
int32_t s_savings(int32_t count, int32_t length) { return (count - 1) * length - 1 - 2 * count; }

// The dictionary while it is built. Items stay in the order made; the
// finished dictionary's order (longest first, then in the order made) comes
// at the end. A pair joins the earliest item of its length that holds an
// occurrence at either of the pair's first elements, as a walk along that
// order would find it; an element's occurrences are found through tables.
struct dictionary_builder_t {
  struct growing_t {
    int32_t length;
    int32_t count;
    int32_t newest;  // its occurrences: a chain through `added`, newest first
    size_t size;     // their number, overlapping ones too
    // The first and last element's numbers of each occurrence, by first:
    // kept once the item has more occurrences than a look along its chain
    // reads quickly. Most items never get there.
    std::vector<std::pair<int32_t, int32_t>> spans;
  };
  // Every item's occurrences in one array, each item's a chain: an item has
  // two or three as a rule, which a vector each would allocate and grow.
  std::vector<pa_link_t> added;
  static constexpr size_t kFewOccurrences = 16;
  static constexpr size_t NONE = SIZE_MAX;
  std::vector<growing_t> items;
  // The items holding an occurrence that starts at an element, by the
  // element's number (unique within a pass): a chain through `holdings`,
  // newest first. An element starts few occurrences, and the chain's head
  // sits in a plain array, where a table keyed by item or length would be
  // read at a random place for every pair.
  struct holding_t {
    uint32_t item;
    int32_t length;
    int32_t next;
  };
  std::vector<int32_t> first_holding;  // -1: none
  std::vector<holding_t> holdings;
  // Told when the earliest item holding an element at a length changes.
  std::function<void(int32_t first, int32_t length, size_t before, size_t now)> moved;

  // Empties the builder for another pass; its arrays keep their room.
  void clear() {
    items.clear();
    added.clear();
    holdings.clear();
    first_holding.clear();
    moved = nullptr;
  }

  int32_t s_head(int32_t first) const {
    const size_t n = static_cast<size_t>(first);
    return n < first_holding.size() ? first_holding[n] : -1;
  }

  size_t earliest_of(int32_t first, int32_t length) const {
    size_t earliest = NONE;
    for (int32_t h = s_head(first); h >= 0; h = holdings[static_cast<size_t>(h)].next)
      if (holdings[static_cast<size_t>(h)].length == length)
        earliest = std::min(earliest, static_cast<size_t>(holdings[static_cast<size_t>(h)].item));
    return earliest;
  }

  // Notes that item k holds m, `before` being the earliest item of its
  // length that held m's first element until now.
  void note(size_t k, const pa_match_t& m, size_t before) {
    const int32_t n = items[k].length;
    const size_t number = static_cast<size_t>(m.first_at);
    if (number >= first_holding.size()) first_holding.resize(std::max(number + 1, 2 * first_holding.size()), -1);
    holdings.push_back({static_cast<uint32_t>(k), n, first_holding[number]});
    first_holding[number] = static_cast<int32_t>(holdings.size() - 1);
    if (k < before && moved) moved(m.first_at, n, before, k);
    // `m` is the item's newest occurrence, and no two occurrences of an
    // item start at one element.
    growing_t& item = items[k];
    auto by_first = [](const auto& x, const auto& y) { return x.first < y.first; };
    if (item.size <= kFewOccurrences) return;
    if (item.spans.empty()) {
      for (int32_t o = item.newest; o >= 0; o = added[static_cast<size_t>(o)].next)
        item.spans.push_back({added[static_cast<size_t>(o)].match.first_at, added[static_cast<size_t>(o)].match.last_at});
      std::sort(item.spans.begin(), item.spans.end(), by_first);
      return;
    }
    const std::pair<int32_t, int32_t> span{m.first_at, m.last_at};
    item.spans.insert(std::lower_bound(item.spans.begin(), item.spans.end(), span, by_first), span);
  }

  // Whether e lies in an occurrence of the item. Sharing even the other's
  // first element is overlapping: replacing both would remove an element of
  // one while the other still needs it. The occurrences are runs of the
  // same number of elements, so the one that starts last at or before e
  // also ends last.
  bool inside(const growing_t& item, int32_t e) const {
    if (item.spans.empty()) {
      const pa_match_t* latest = nullptr;
      for (int32_t o = item.newest; o >= 0; o = added[static_cast<size_t>(o)].next) {
        const pa_match_t& m = added[static_cast<size_t>(o)].match;
        if (m.first_at <= e && (!latest || m.first_at > latest->first_at)) latest = &m;
      }
      return latest && e <= latest->last_at;
    }
    auto after = std::upper_bound(item.spans.begin(), item.spans.end(), e,
                                  [](int32_t n, const auto& span) { return n < span.first; });
    return after != item.spans.begin() && e <= std::prev(after)->second;
  }

  // The two first elements differ, so noting one leaves the other's
  // earliest item as it was; and as every item holding an element at the
  // pair's length counts towards its earliest, the item found holds an
  // element exactly when it is that element's earliest.
  void add(const pa_match_t& a, const pa_match_t& b, int32_t n) {
    const size_t earliest[2] = {earliest_of(a.first_at, n), earliest_of(b.first_at, n)};
    const size_t found = std::min({items.size(), earliest[0], earliest[1]});
    if (found == items.size()) {
      items.push_back({n, 2, -1, 0, {}});
      s_chain(items.back(), b);
      s_chain(items.back(), a);
      note(found, a, NONE);
      note(found, b, NONE);
      return;
    }
    growing_t& item = items[found];
    const pa_match_t* pair[2] = {&a, &b};
    for (int x = 0; x < 2; ++x) {
      if (earliest[x] == found) continue;
      pa_match_t fresh = *pair[x];
      fresh.overlaps = inside(item, fresh.first_at) || inside(item, fresh.last_at);
      s_chain(item, fresh);
      if (!fresh.overlaps) ++item.count;
      note(found, fresh, earliest[x]);
    }
  }

  void s_chain(growing_t& item, const pa_match_t& m) {
    added.push_back({m, item.newest, static_cast<uint32_t>(&item - items.data())});
    item.newest = static_cast<int32_t>(added.size() - 1);
    ++item.size;
  }

  // The items that save words: the others would only be cut from the
  // dictionary once it is sorted.
  void finish(std::vector<pa_item_t>& out) {
    std::vector<size_t> order;
    for (size_t k = 0; k < items.size(); ++k)
      if (s_savings(items[k].count, items[k].length) >= 1) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return items[x].length > items[y].length; });
    out.clear();
    for (size_t k : order)
      out.push_back({items[k].length, items[k].count, added.data(), items[k].newest, static_cast<uint32_t>(k)});
  }
};

void s_pa_find_match(pass_t& p, dictionary_builder_t& dictionary, size_t ia, size_t i, size_t ib, size_t j) {
  const int32_t* keys_a = p.keys.data() + p.first[ia];
  const int32_t* keys_b = p.keys.data() + p.first[ib];
  if (keys_a[i] != keys_b[j]) return;
  // Each block's empty place ends the run of equal keys. Within one block
  // the two runs stop where one reaches the other's first element.
  const size_t apart = ia != ib ? SIZE_MAX : i < j ? j - i : i - j;
  size_t n = 0;
  while (n < apart && keys_a[i + n] == keys_b[j + n]) ++n;
  const char* may_end = p.may_end.data() + p.first[ia];
  while (n > 0 && !may_end[i + n - 1]) --n;
  if (n <= 2) return;
  const uint32_t* numbers_a = p.numbers.data() + p.first[ia];
  const uint32_t* numbers_b = p.numbers.data() + p.first[ib];
  auto at = [](uint32_t number) { return static_cast<int32_t>(number); };
  dictionary.add({static_cast<uint32_t>(ia), at(numbers_a[i]), at(numbers_a[i + n - 1]), false},
                 {static_cast<uint32_t>(ib), at(numbers_b[j]), at(numbers_b[j + n - 1]), false}, static_cast<int32_t>(n));
}

bool s_takes_part(const block_t* b) { return !b->isImmutable && b->length > 2; }

// A start position: a block of the pass, an element of it, and the
// element's place in the pass's flat arrays.
struct start_t {
  uint32_t block;
  uint32_t index;
  uint32_t place;
};

// A pair to try: A's start i and B's start j.
struct pair_t {
  uint32_t b, i, j;
  bool operator<(const pair_t& o) const { return b != o.b ? b < o.b : i != o.i ? i < o.i : j < o.j; }
};

// Sorts starts by their keys, read through key(start, depth) from `depth`
// on: a three-way radix quicksort, which reads a beginning that many starts
// share once per start rather than once per comparison. A run of keys ends
// at its block's empty place, whose key belongs to that place alone, so no
// two starts compare equal and no read passes an empty place.
template <typename Key>
void s_sort_by_keys(uint32_t* v, size_t n, uint32_t depth, const Key& key) {
  constexpr size_t kFew = 8;
  while (n > 1) {
    if (n < kFew) {
      auto before = [&](uint32_t x, uint32_t y) {
        uint32_t d = depth;
        while (key(x, d) == key(y, d)) ++d;
        return key(x, d) < key(y, d);
      };
      for (size_t i = 1; i < n; ++i)
        for (size_t j = i; j > 0 && before(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
      return;
    }
    const int32_t a = key(v[0], depth);
    const int32_t b = key(v[n / 2], depth);
    const int32_t c = key(v[n - 1], depth);
    const int32_t pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
    size_t lt = 0;
    size_t i = 0;
    size_t gt = n;
    while (i < gt) {
      const int32_t k = key(v[i], depth);
      if (k < pivot)
        std::swap(v[lt++], v[i++]);
      else if (k > pivot)
        std::swap(v[i], v[--gt]);
      else
        ++i;
    }
    s_sort_by_keys(v, lt, depth, key);
    s_sort_by_keys(v + gt, n - gt, depth, key);
    if (pivot < 0) return;  // an empty place: one start at most
    v += lt;
    n = gt - lt;
    ++depth;
  }
}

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
//
// The nodes come from the starts sorted by their keys: the length of two
// starts' pair is then the smallest length of the neighbouring pairs between
// them, so a node is a run of neighbours whose pairs are at least its length
// long, and its children are the pieces between the neighbours whose pair is
// exactly that long. Only nodes of two children or more are kept: a node of
// one child never has a pair.
class pair_finder_t {
 public:
  pair_finder_t(const pass_t& p, dictionary_builder_t& dictionary) : p_(p), dictionary_(dictionary) {
    for (uint32_t a = 0; a < p.blocks.size(); ++a) {
      block_first_.push_back(static_cast<uint32_t>(starts_.size()));
      if (!s_takes_part(p.blocks[a])) continue;
      const uint32_t first = p.first[a];
      for (uint32_t i = 0; i + 3 < p.first[a + 1] - 1 - first; ++i)
        if (!(p.traits[p.numbers[first + i]] & kWord2)) starts_.push_back({a, i, first + i});
    }
    block_first_.push_back(static_cast<uint32_t>(starts_.size()));
    by_keys_ = s_end_follows_key();
    s_sort_starts();
    if (!by_keys_) {
      s_grams();
      return;
    }
    for (uint32_t x = 0; x < starts_.size(); ++x) {
      const size_t number = p.numbers[starts_[x].place];
      if (number >= start_of_.size()) start_of_.resize(number + 1, kNoStart);
      start_of_[number] = x;
    }
    s_nodes();
    dictionary.moved = [this](int32_t first, int32_t n, size_t before, size_t now) {
      s_moved(first, n, before, now);
    };
  }

  // The pairs of block a to try, in the walk's order.
  void collect(uint32_t a, std::vector<pair_t>& pairs) {
    pairs.clear();
    // Within the block: every two starts of equal first three keys, found
    // among the block's starts ordered by those keys.
    same_.clear();
    for (uint32_t x = block_first_[a]; x < block_first_[a + 1]; ++x) same_.push_back(x);
    std::sort(same_.begin(), same_.end(), [&](uint32_t x, uint32_t y) { return gram_[x] < gram_[y]; });
    for (size_t from = 0, to; from < same_.size(); from = to) {
      for (to = from + 1; to < same_.size() && gram_[same_[to]] == gram_[same_[from]];) ++to;
      for (size_t x = from; x < to; ++x)
        for (size_t y = from; y < to; ++y)
          if (x != y) pairs.push_back({a, starts_[same_[x]].index, starts_[same_[y]].index});
    }
    for (uint32_t x = block_first_[a]; x < block_first_[a + 1]; ++x) {
      if (by_keys_) {
        s_collect_by_nodes(a, x, pairs);
      } else {
        const uint32_t g = static_cast<uint32_t>(gram_[x]);
        s_later(a, gram_starts_.data() + gram_first_[g], gram_starts_.data() + gram_first_[g + 1], x, pairs);
      }
    }
    std::sort(pairs.begin(), pairs.end());
  }

  // Block a's starts take part in no later pair as the second start.
  void retire(uint32_t a) {
    retired_ = a + 1;
    if (!by_keys_) return;
    for (uint32_t x = block_first_[a]; x < block_first_[a + 1]; ++x)
      for (uint32_t s = slot_first_[x]; s < slot_first_[x + 1]; ++s) {
        const slot_t& slot = slots_[s];
        node_t& node = nodes_[slot.node];
        if (--child_live_[slot.child] == 0) --node.live_children;
        const size_t held = dictionary_.earliest_of(number(x), node.length);
        if (held == dictionary_builder_t::NONE)
          --node.unheld;
        else
          s_count_holder(slot.node, held, -1);
      }
  }

 private:
  static constexpr uint32_t kShortest = 3;  // the shortest length that can save words
  static constexpr uint32_t kNone = UINT32_MAX;
  struct node_t {
    int32_t length;             // of its pairs
    uint32_t first_child;       // its children are numbered from here
    uint32_t end_child;         // to before here
    int32_t live_children = 0;  // children with starts from the current block on
    int32_t unheld = 0;         // such starts that no item of the node's length holds
    int32_t holders = 0;        // items that hold such starts
  };
  // A node that a start lies in, and the start's child there.
  struct slot_t {
    uint32_t node;
    uint32_t child;
  };

  const pass_t& p_;
  dictionary_builder_t& dictionary_;
  std::vector<start_t> starts_;        // every start, in walk order
  std::vector<uint32_t> block_first_;  // each block's first start
  uint32_t retired_ = 0;               // blocks before this one are done
  bool by_keys_ = false;
  std::vector<uint32_t> last_end_;     // per place: the last place at or before it where a sequence may end
  std::vector<uint32_t> sorted_;       // the starts by their keys
  std::vector<uint32_t> neighbour_;    // per sorted start: its pair's length with the one before, or 0
  std::vector<int32_t> gram_;          // per start: its first three keys, as a number
  std::vector<uint32_t> gram_first_;   // per number: its first start in gram_starts_
  std::vector<uint32_t> gram_starts_;  // the starts of each number, ascending
  std::vector<uint32_t> same_;         // the current block's starts, by number
  static constexpr uint32_t kNoStart = UINT32_MAX;
  std::vector<uint32_t> start_of_;     // by element number
  std::vector<node_t> nodes_;
  std::vector<uint32_t> slot_first_;   // per start: its first slot
  std::vector<slot_t> slots_;
  // Each child's starts (ascending) lie in one array, by offsets.
  std::vector<int32_t> child_live_;          // per child: its starts from the current block on
  std::vector<uint32_t> child_first_start_;  // per child, and one past the last
  std::vector<uint32_t> child_starts_;
  key_table_t<int32_t> held_by_;       // (node, item) -> starts held

  int32_t number(uint32_t x) const { return static_cast<int32_t>(p_.numbers[starts_[x].place]); }

  // Marks where sequences may end; whether that follows from the keys.
  bool s_end_follows_key() {
    // Per key (keys are numbers below s_key): kUnseen, or whether a
    // sequence may end at the places seen with it. Its room stays for the
    // next pass.
    constexpr signed char kUnseen = -1;
    static std::vector<signed char> by_key;
    by_key.assign(static_cast<size_t>(s_key), kUnseen);
    bool follows = true;
    last_end_.assign(p_.numbers.size(), kNone);
    for (uint32_t a = 0; a < p_.blocks.size(); ++a) {
      if (!s_takes_part(p_.blocks[a])) continue;
      uint32_t last = kNone;
      for (uint32_t place = p_.first[a]; place + 1 < p_.first[a + 1]; ++place) {
        const bool may_end = p_.may_end[place] != 0;
        if (may_end) last = place;
        last_end_[place] = last;
        const size_t key = static_cast<size_t>(p_.keys[place]);
        TC_ASSERT(key < by_key.size());
        signed char& seen = by_key[key];
        if (seen == kUnseen)
          seen = may_end;
        else if (seen != may_end)
          follows = false;
      }
    }
    return follows;
  }

  // The length of the pair of a start at `place` with one that shares its
  // first `common` keys: the longest that may end there, if it may save.
  uint32_t s_pair_length(uint32_t place, uint32_t common) const {
    if (common < kShortest) return 0;
    const uint32_t last = last_end_[place + common - 1];
    return last == kNone || last < place + kShortest - 1 ? 0 : last - place + 1;
  }

  // Sorts the starts by their keys (each block's empty place ends the
  // comparison), numbers their first three keys and measures the pairs of
  // neighbours.
  void s_sort_starts() {
    const int32_t* keys = p_.keys.data();
    // The places are sorted, for one read fewer per key, then mapped back.
    sorted_.resize(starts_.size());
    std::vector<uint32_t> start_at(p_.numbers.size());
    for (uint32_t x = 0; x < starts_.size(); ++x) {
      sorted_[x] = starts_[x].place;
      start_at[starts_[x].place] = x;
    }
    s_sort_by_keys(sorted_.data(), sorted_.size(), 0, [&](uint32_t place, uint32_t d) { return keys[place + d]; });
    for (uint32_t& x : sorted_) x = start_at[x];
    gram_.assign(starts_.size(), 0);
    neighbour_.assign(starts_.size(), 0);
    int32_t gram = -1;
    for (uint32_t k = 0; k < sorted_.size(); ++k) {
      uint32_t common = 0;
      if (k > 0) {
        const int32_t* u = keys + starts_[sorted_[k - 1]].place;
        const int32_t* v = keys + starts_[sorted_[k]].place;
        while (u[common] == v[common]) ++common;
      }
      if (k == 0 || common < kShortest) ++gram;
      gram_[sorted_[k]] = gram;
      neighbour_[k] = s_pair_length(starts_[sorted_[k]].place, common);
    }
  }

  // Each number's starts, for the walk without nodes.
  void s_grams() {
    gram_starts_.reserve(sorted_.size());
    for (uint32_t k = 0; k < sorted_.size(); ++k) {
      if (k == 0 || gram_[sorted_[k]] != gram_[sorted_[k - 1]]) {
        std::sort(gram_starts_.begin() + (gram_first_.empty() ? 0 : gram_first_.back()), gram_starts_.end());
        gram_first_.push_back(static_cast<uint32_t>(gram_starts_.size()));
      }
      gram_starts_.push_back(sorted_[k]);
    }
    std::sort(gram_starts_.begin() + (gram_first_.empty() ? 0 : gram_first_.back()), gram_starts_.end());
    gram_first_.push_back(static_cast<uint32_t>(gram_starts_.size()));
  }

  // The nodes from the runs of neighbours, innermost first, then each
  // node's children and each start's slots.
  void s_nodes() {
    struct run_t {
      uint32_t length;
      uint32_t left;   // the run's first sorted start
      uint32_t right;  // its last
    };
    std::vector<run_t> runs;
    std::vector<run_t> open{{0, 0, 0}};
    const uint32_t count = static_cast<uint32_t>(sorted_.size());
    for (uint32_t k = 1; k <= count; ++k) {
      const uint32_t n = k < count ? neighbour_[k] : 0;
      uint32_t left = k - 1;
      while (open.back().length > n) {
        left = open.back().left;
        runs.push_back({open.back().length, left, k - 1});
        open.pop_back();
      }
      if (open.back().length < n) open.push_back({n, left, 0});
    }
    struct placed_t {
      uint32_t start;
      slot_t slot;
    };
    std::vector<placed_t> placed;
    child_first_start_.push_back(0);
    for (const run_t& run : runs) {
      const uint32_t v = static_cast<uint32_t>(nodes_.size());
      node_t node{static_cast<int32_t>(run.length), static_cast<uint32_t>(child_live_.size()), 0};
      for (uint32_t left = run.left, k = run.left + 1; k <= run.right + 1; ++k) {
        if (k <= run.right && neighbour_[k] != run.length) continue;
        const uint32_t c = static_cast<uint32_t>(child_live_.size());
        const size_t from = child_starts_.size();
        for (uint32_t r = left; r < k; ++r) {
          child_starts_.push_back(sorted_[r]);
          placed.push_back({sorted_[r], {v, c}});
        }
        std::sort(child_starts_.begin() + static_cast<std::ptrdiff_t>(from), child_starts_.end());
        child_first_start_.push_back(static_cast<uint32_t>(child_starts_.size()));
        child_live_.push_back(static_cast<int32_t>(k - left));
        left = k;
      }
      node.end_child = static_cast<uint32_t>(child_live_.size());
      node.live_children = static_cast<int32_t>(node.end_child - node.first_child);
      node.unheld = static_cast<int32_t>(run.right - run.left + 1);
      nodes_.push_back(node);
    }
    slot_first_.assign(starts_.size() + 1, 0);
    for (const placed_t& at : placed) ++slot_first_[at.start + 1];
    for (size_t x = 0; x < starts_.size(); ++x) slot_first_[x + 1] += slot_first_[x];
    slots_.resize(placed.size());
    std::vector<uint32_t> filled(slot_first_.begin(), slot_first_.end() - 1);
    for (const placed_t& at : placed) slots_[filled[at.start]++] = at.slot;
  }

  void s_count_holder(uint32_t v, size_t item, int32_t by) {
    int32_t& count = held_by_[pair_key(v, static_cast<uint32_t>(item))];
    if (count == 0) ++nodes_[v].holders;
    count += by;
    if (count == 0) --nodes_[v].holders;
  }

  // A start's item at a length changed: the node of that length counts it
  // (a length without a node is that of a node of one child).
  void s_moved(int32_t first, int32_t n, size_t before, size_t now) {
    const size_t number = static_cast<size_t>(first);
    TC_ASSERT(number < start_of_.size() && start_of_[number] != kNoStart);
    const uint32_t x = start_of_[number];
    if (starts_[x].block < retired_) return;
    for (uint32_t s = slot_first_[x]; s < slot_first_[x + 1]; ++s) {
      const uint32_t v = slots_[s].node;
      if (nodes_[v].length != n) continue;
      if (before == dictionary_builder_t::NONE)
        --nodes_[v].unheld;
      else
        s_count_holder(v, before, -1);
      s_count_holder(v, now, 1);
      return;
    }
  }

  bool s_settled(const node_t& node) const {
    return node.live_children <= 1 || (node.unheld == 0 && node.holders == 1);
  }

  // Pairs of start x with the starts of a list (ascending) after block a.
  void s_later(uint32_t a, const uint32_t* begin, const uint32_t* end, uint32_t x, std::vector<pair_t>& pairs) const {
    for (const uint32_t* y = std::upper_bound(begin, end, block_first_[a + 1] - 1); y != end; ++y)
      pairs.push_back({starts_[*y].block, starts_[x].index, starts_[*y].index});
  }

  void s_collect_by_nodes(uint32_t a, uint32_t x, std::vector<pair_t>& pairs) {
    for (uint32_t s = slot_first_[x]; s < slot_first_[x + 1]; ++s) {
      const slot_t& slot = slots_[s];
      const node_t& node = nodes_[slot.node];
      if (s_settled(node)) continue;
      for (uint32_t c = node.first_child; c < node.end_child; ++c) {
        if (c == slot.child || child_live_[c] == 0) continue;
        s_later(a, child_starts_.data() + child_first_start_[c], child_starts_.data() + child_first_start_[c + 1], x,
                pairs);
      }
    }
  }
};

// The pairs are tried in the order of a walk over every block A, every block
// B from A onward, every start of A and every start of B, so that the items
// grow in the same order.
void s_pa_create_dictionary(pass_t& p) {
  p.keys.resize(p.numbers.size());
  for (uint32_t a = 0; a < p.blocks.size(); ++a) {
    const uint32_t end = p.first[a + 1] - 1;
    for (uint32_t place = p.first[a]; place < end; ++place) p.keys[place] = p.key_of[p.numbers[place]];
    p.keys[end] = -static_cast<int32_t>(a) - 1;
  }
  // A unit's passes build dictionaries of much the same size: one builder
  // serves them all, without allocating its arrays anew each time.
  static dictionary_builder_t dictionary;
  dictionary.clear();
  pair_finder_t finder(p, dictionary);
  std::vector<pair_t> pairs;
  for (uint32_t a = 0; a < p.blocks.size(); ++a) {
    finder.collect(a, pairs);
    for (const pair_t& pr : pairs) s_pa_find_match(p, dictionary, a, pr.i, pr.b, pr.j);
    finder.retire(a);
  }
  dictionary.finish(p.dictionary);
  p.links = dictionary.added.data();
  p.link_count = dictionary.added.size();
  p.grown_count = dictionary.items.size();
  dictionary.moved = nullptr;
}

int32_t s_savings(const pa_item_t& item) { return s_savings(item.count, item.length); }

void s_pa_sort_dictionary_by_instructions_saved(pass_t& p) {
  std::stable_sort(p.dictionary.begin(), p.dictionary.end(), [](const pa_item_t& a, const pa_item_t& b) {
    if (s_savings(a) != s_savings(b)) return s_savings(a) > s_savings(b);
    return a.length > b.length;
  });
  auto cut = std::find_if(p.dictionary.begin(), p.dictionary.end(), [](const pa_item_t& i) { return s_savings(i) < 1; });
  p.dictionary.erase(cut, p.dictionary.end());
}

void s_pa_print_match(const pass_t& p, const pa_item_t& item) {
  std::printf("%ld Matching instructions (Blocks", static_cast<long>(item.length));
  for (const pa_match_t& m : item.matches())
    if (!m.overlaps) std::printf(" #%d", p.blocks[m.block]->number);
  std::printf(")\n");
  int n = 0;
  for (const pa_match_t& m : item.matches()) {
    if (m.overlaps) continue;
    std::printf("********** MATCH %d\n", n++);
    const ocode_t* last = p.last_of(m);
    for (const ocode_t* oc = p.first_of(m); oc; oc = oc == last ? nullptr : oc->next) {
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
  const ocode_t* first = p.first_of(model);
  sym_begin_function(sym, first->line, first->file);
  ocode_t*& tail = p.tail;
  ocode_t* begin = s_append(tail, ocodeBFunct(sym, 0, nullptr), first);
  ocode_t* body = nullptr;
  const ocode_t* from = first;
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
    uint32_t item;
  };
  std::vector<span_t> spans;
  int32_t widest = 0;
  std::vector<uint32_t> rank;  // per item the dictionary grew: its place in the dictionary
  std::vector<uint32_t> at;    // per first element's number: its first place in spans

  // Sorted by first element: a counting sort, as the numbers are those of
  // the list's elements. The occurrences are read in the order noted, one
  // array from end to end, rather than item by item along their chains.
  void build(const pass_t& p) {
    constexpr uint32_t kCut = UINT32_MAX;
    rank.assign(p.grown_count, kCut);
    for (size_t k = 0; k < p.dictionary.size(); ++k) rank[p.dictionary[k].grown] = static_cast<uint32_t>(k);
    auto counts = [&](const pa_link_t& l) { return !l.match.overlaps && rank[l.item] != kCut; };
    at.assign(p.by_number.size() + 1, 0);
    widest = 0;
    size_t count = 0;
    for (size_t x = 0; x < p.link_count; ++x) {
      const pa_link_t& l = p.links[x];
      if (!counts(l)) continue;
      ++at[static_cast<size_t>(l.match.first_at) + 1];
      ++count;
      widest = std::max(widest, l.match.last_at - l.match.first_at);
    }
    for (size_t n = 1; n < at.size(); ++n) at[n] += at[n - 1];
    spans.resize(count);
    for (size_t x = 0; x < p.link_count; ++x) {
      const pa_link_t& l = p.links[x];
      if (counts(l)) spans[at[static_cast<size_t>(l.match.first_at)]++] = {l.match.first_at, l.match.last_at, rank[l.item]};
    }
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
  for (const pa_match_t& n : item.matches())
    if (!n.overlaps)
      index.sharing(n.first_at, n.last_at, [&](size_t k) {
        if (k > done) dropped[k] = 1;
      });
}

// Asks for the elements of an occurrence ahead of their replacement: they
// lie spread over memory, and each is reached from the one before it.
void s_read_ahead(const pass_t& p, const pa_match_t& m) {
  for (int32_t n = m.first_at; n <= m.last_at; ++n) {
    const char* e = reinterpret_cast<const char*>(p.by_number[static_cast<size_t>(n)]);
    s_read_ahead(e);
    s_read_ahead(e + offsetof(ocode_t, next));
  }
}

void s_pa_replace_instructions(pass_t& p, const pa_item_t& item, bool tail_seq, sym_t* procedure, block_t* body) {
  int32_t call_key = 0;
  int32_t call2_key = 0;
  bool first_done = false;
  const pa_matches_t matches = item.matches();
  auto replaced = [&](pa_matches_t::iterator at) {  // the next occurrence to replace from `at` on
    while (at != matches.end() && at->overlaps) ++at;
    return at;
  };
  pa_matches_t::iterator ahead = replaced(matches.begin());
  for (const pa_match_t& m : matches) {
    if (m.overlaps) continue;
    if (ahead != matches.end()) ahead = replaced(++ahead);
    if (ahead != matches.end()) s_read_ahead(p, *ahead);
    ocode_t* first = p.first_of(m);
    TC_ASSERT(first->next && (tail_seq || first->next->next));
    ocode_t* rest = first->next;
    int32_t remove = item.length - 1;
    const int32_t line = first->line;
    const char* file = first->file;
    p.touched[static_cast<size_t>(first->number)] = 1;
    first->data = {};
    if (tail_seq) {
      first->type = OC_BRANCH;
      first->data.branch.type = BLOCK_BRANCH;
      first->data.branch.block = body;
    } else {
      first->type = OC_INST;
      first->data.inst.ins = idurn_CALL(procedure, 0, 0);
      p.touched[static_cast<size_t>(rest->number)] = 1;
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
      p.touched[static_cast<size_t>(rest->number)] = 1;
      remove_instruction_from_block(p.blocks[m.block], rest);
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
// The occurrence the procedure is made from: the item's newest that counts.
const pa_match_t& s_model(const pa_item_t& item) {
  for (const pa_match_t& m : item.matches())
    if (!m.overlaps) return m;
  TC_ASSERT(!"an item without an occurrence that counts");
  return *item.matches().begin();
}

bool s_pa_perform_abstraction(pass_t& p) {
  TC_ASSERT(p.tail && !p.tail->next);
  span_index_t index;
  index.build(p);
  std::vector<char> dropped(p.dictionary.size());
  bool abstracted = false;
  for (size_t k = 0; k < p.dictionary.size(); ++k) {
    if (dropped[k]) continue;
    const pa_item_t& item = p.dictionary[k];
    if (dump_procedural_abstraction) s_pa_print_match(p, item);
    const pa_match_t& model = s_model(item);
    const bool tail_seq = s_leaves(p.last_of(model));
    sym_t* procedure = nullptr;
    block_t* body = s_pa_create_procedure(p, model, item.length, tail_seq, &procedure);
    s_pa_remove_overlaps(item, k, index, dropped);
    // The next item's model is read while this item's occurrences are replaced.
    size_t next = k + 1;
    while (next < p.dictionary.size() && dropped[next]) ++next;
    if (next < p.dictionary.size()) s_read_ahead(p, s_model(p.dictionary[next]));
    s_pa_replace_instructions(p, item, tail_seq, procedure, body);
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

namespace {

// One pass; `again` when it follows a pass over the same list that nothing
// else has changed since.
bool s_pass(sym_t* section_entry, ocode_t* list, bool again) {
  if (!s_reset_registered) {
    unit_at_release(s_reset_counters);
    s_reset_registered = true;
  }
  static pass_t p;
  p.start(section_entry, again);
  // The first pass over a section keys its elements, and the walk that
  // numbers them finds their classes, as it reads them anyway.
  key_classes_t classes;
  p.classes = list && list->match_key == 0 ? &classes : nullptr;
  if (!list || !s_pa_calculate_basic_blocks(p, list)) return false;
  if (p.classes) s_pa_assign_keys(p);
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

}  // namespace

bool perform_procedural_abstraction(sym_t* section_entry, ocode_t* list) { return s_pass(section_entry, list, false); }

void perform_procedural_abstraction_passes(sym_t* section_entry, ocode_t* list, uint32_t passes) {
  for (uint32_t i = 0; i < passes; ++i)
    if (!s_pass(section_entry, list, i > 0)) return;
}

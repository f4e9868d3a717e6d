#include "compiler/back/gendurntmp.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

// One tmp_alloc of the statement under way: its bytes at offset, and where
// packing puts them.
struct tmp_block_t {
  uint32_t offset;
  uint32_t size;
  uint32_t packed = 0;
  // The first and last element of the statement's code that needs the bytes.
  size_t first = 0;
  size_t last = 0;
  bool used = false;
};

struct context_t {
  sym_t* sym = nullptr;
  uint32_t next_off = 0;
  uint32_t scn_sz = 0;
  std::vector<tmp_block_t> blocks;
};

bool s_in_int;
context_t s_main;
context_t s_int;

context_t& s_current() { return s_in_int ? s_int : s_main; }

constexpr uint32_t kWordBits = 32;
constexpr size_t kLiveWords = TMP_OFFSET_LIMIT / kWordBits;

// Bit b of word w: the temporary byte at offset 32w + b.
using live_set_t = std::array<uint32_t, kLiveWords>;

constexpr int32_t kTmpDataMessage = 1511;

// Posts the limit's message and ends the compilation with a failure.
size_t s_word_of(int32_t offset) {
  const uint32_t off = static_cast<uint32_t>(offset);
  if (offset < 0 || off >= TMP_OFFSET_LIMIT) {
    post_error(kTmpDataMessage);
    throw compilation_abort();
  }
  return off / kWordBits;
}

void s_gen_temp(int32_t offset, live_set_t& set) {
  set[s_word_of(offset)] |= 1u << (static_cast<uint32_t>(offset) % kWordBits);
}

void s_kill_temp(int32_t offset, live_set_t& set) {
  set[s_word_of(offset)] &= ~(1u << (static_cast<uint32_t>(offset) % kWordBits));
}

bool s_is_word2(const ocode_t* oc) {
  return oc && oc->type == OC_INST && oc->data.inst.ins->opcode == WORD2;
}

// The symbol an instruction reads, or null.
sym_t* s_get_inst_src(const ocode_t* oc, int32_t* off) {
  TC_ASSERT(off);
  TC_ASSERT(OC_INST == oc->type);
  *off = 0;
  const inst_t* ins = oc->data.inst.ins;
  if (ins->opcode == CLRF || ins->opcode == MOVWF || ins->opcode == SETF) return nullptr;
  const inst_operand_t& op = ins->operand[ins->opcode == LFSR ? 1 : 0];
  if (op.type != SYMBOL_OP) return nullptr;
  *off = op.data.symbol.offset;
  return op.data.symbol.sym;
}

// The symbol an instruction writes as a whole byte, or null.
sym_t* s_get_inst_dst(const ocode_t* oc, int32_t* off) {
  TC_ASSERT(off);
  TC_ASSERT(OC_INST == oc->type);
  *off = 0;
  const inst_t* ins = oc->data.inst.ins;
  const inst_operand_t* op = nullptr;
  if (ins->opcode == CLRF || ins->opcode == MOVWF || ins->opcode == SETF) {
    op = &ins->operand[0];
  } else if (ins->opcode == MOVFF) {
    TC_ASSERT(oc->next);
    op = &oc->next->data.inst.ins->operand[0];
  }
  if (!op || op->type != SYMBOL_OP) return nullptr;
  *off = op->data.symbol.offset;
  return op->data.symbol.sym;
}

// Visits the live offsets in rising or falling order, a word at a time.
template <typename Each>
void s_for_each_live(const live_set_t& set, bool rising, Each each) {
  for (size_t k = 0; k < kLiveWords; ++k) {
    const size_t w = rising ? k : kLiveWords - 1 - k;
    for (uint32_t bits = set[w]; bits != 0;) {
      const uint32_t b = rising ? static_cast<uint32_t>(__builtin_ctz(bits))
                                : kWordBits - 1 - static_cast<uint32_t>(__builtin_clz(bits));
      bits &= ~(1u << b);
      each(static_cast<int32_t>(w * kWordBits + b));
    }
  }
}

ocode_t* s_push_temps(const live_set_t& set, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  sym_t* tmp = tmp_get_sym();
  s_for_each_live(set, true, [&](int32_t off) { e.movff({tmp, off}, {POSTINC1sym}); });
  return e.head();
}

ocode_t* s_pop_temps(const live_set_t& set, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  sym_t* tmp = tmp_get_sym();
  s_for_each_live(set, false, [&](int32_t off) {
    e.wf(MOVF, POSTDEC1sym, 0, DEST_F);
    e.movff(INDF1sym, 0, tmp, off);
  });
  return e.head();
}

bool s_is_call(const ocode_t* oc) {
  return oc->type == OC_INST && (oc->data.inst.ins->opcode == CALL || oc->data.inst.ins->opcode == RCALL);
}

// The instruction head before the element at `at` in the statement's code
// (second words are stepped over), or -1 at the start.
ptrdiff_t s_prev_head(const std::vector<ocode_t*>& elements, ptrdiff_t at) {
  ptrdiff_t prev = at - 1;
  if (prev >= 0 && s_is_word2(elements[prev])) {
    TC_ASSERT(prev > 0);
    --prev;
  }
  return prev;
}

// The last instruction head of the statement's code (a second word ending
// it is stepped over), as a walk forward from its first element finds it.
ptrdiff_t s_last_head(const std::vector<ocode_t*>& elements) {
  const ptrdiff_t size = static_cast<ptrdiff_t>(elements.size());
  ptrdiff_t at = 0;
  for (ptrdiff_t next = 1; next < size;) {
    if (s_is_word2(elements[next])) ++next;
    if (next >= size) break;
    at = next++;
  }
  return at;
}

// The bytes to restore at a pop marker: those live after it, less those
// that the code between the call and the marker writes. Such a byte (an
// aggregate result copied out of the argument frame before the frame is
// dropped) holds a value the callee never saw; restoring it would undo it.
live_set_t s_live_across(const live_set_t& live, const std::vector<ocode_t*>& elements, ptrdiff_t marker) {
  live_set_t across = live;
  sym_t* const tmp = tmp_get_sym();
  if (!tmp) return across;
  for (ptrdiff_t at = s_prev_head(elements, marker); at >= 0 && !s_is_call(elements[at]);
       at = s_prev_head(elements, at)) {
    int32_t off;
    if (elements[at]->type == OC_INST && s_get_inst_dst(elements[at], &off) == tmp) s_kill_temp(off, across);
  }
  return across;
}

// Puts the sequence in the marker's place and frees the marker.
void s_replace(ocode_t*& head, ocode_t* marker, ocode_t* with) {
  ocode_t* before = marker->prev;
  ocode_t* after = marker->next;
  ocode_t* first = after;
  if (with) {
    ocode_t* last = with;
    while (last->next) last = last->next;
    last->next = after;
    if (after) after->prev = last;
    first = with;
  }
  if (before) before->next = first;
  if (first) first->prev = before;
  if (marker == head) head = first;
  ocodeFree(marker);
}

// Packing: a statement's code runs forward but for the count loops of its
// shift sequences, so a temporary's bytes are needed from the first element
// that names it to the last, widened over any loop it shares an element
// with. Temporaries whose spans do not meet may share bytes.

// An element's place in the statement's code, and one word of the temporary
// it names there.
struct tmp_ref_t {
  size_t at;
  int32_t* offset;
  // Its address is loaded (into an FSR, or W byte by byte): the bytes may be
  // reached through it anywhere after.
  bool address;
};

// A loop: a branch back from last to first.
struct loop_t {
  size_t first;
  size_t last;
};

// Instructions and pseudo-branches take at least one word each.
bool s_takes_words(const ocode_t* oc) { return oc->type == OC_INST || is_branch(oc); }

// Instructions that take a temporary's address as a value: a pointer
// register's load, or a literal (low, high or upper byte) into W.
constexpr InstType kAddressTakers[] = {LFSR, MOVLW, ADDLW, SUBLW, IORLW, ANDLW, XORLW, MULLW, RETLW};

bool s_loads_address(const inst_t* ins, const inst_operand_t& op) {
  // Second words: a MOVFF's names the destination byte; an LFSR's, the address.
  if (ins->opcode == WORD2) return op.reloc_type != RELOCT_FF2;
  return std::find(std::begin(kAddressTakers), std::end(kAddressTakers), ins->opcode) != std::end(kAddressTakers);
}

// The statement's code, element by element, with its references to the
// temporary and its backward branches. A branch back by a count of words
// is taken as reaching at least that many instruction words back, which
// covers the loop whatever size branch resolution gives the branches in it.
// One record serves every statement, so that its vectors keep their room.
struct stmt_code_t {
  std::vector<ocode_t*> elements;
  std::vector<tmp_ref_t> refs;
  std::vector<loop_t> loops;
  // Label records and symbols with the element where each stands; the last
  // one of a name is the branches' target.
  std::vector<std::pair<const void*, size_t>> labels;
  bool markers = false;
};

size_t s_words_back(const std::vector<ocode_t*>& elements, size_t from, int32_t words) {
  size_t at = from;
  for (int32_t n = 0; at > 0 && n <= words;) {
    --at;
    if (s_takes_words(elements[at])) ++n;
  }
  return at;
}

// Reads the list into code; references to the temporary and labels only
// when with_refs (there is something to pack).
void s_read_code(ocode_t* list, sym_t* tmp, bool with_refs, stmt_code_t& code) {
  code.elements.clear();
  code.refs.clear();
  code.loops.clear();
  code.labels.clear();
  code.markers = false;
  for (ocode_t* oc = list; oc; oc = oc->next) {
    const size_t at = code.elements.size();
    code.elements.push_back(oc);
    if (oc->type == OC_PUSH_TEMPS || oc->type == OC_POP_TEMPS) {
      code.markers = true;
    } else if (!with_refs) {
      continue;
    } else if (oc->type == OC_LABEL) {
      code.labels.emplace_back(oc, at);
      if (oc->data.label.sym) code.labels.emplace_back(oc->data.label.sym, at);
    } else if (oc->type == OC_INST) {
      inst_t* ins = oc->data.inst.ins;
      for (inst_operand_t& op : ins->operand)
        if (op.type == SYMBOL_OP && op.data.symbol.sym == tmp)
          code.refs.push_back({at, &op.data.symbol.offset, s_loads_address(ins, op)});
    } else if ((oc->type == OC_BTFBS || oc->type == OC_BTFBC) && oc->data.branch.file == tmp) {
      code.refs.push_back({at, &oc->data.branch.file_offset, false});
    }
  }
}

// Where the label of that name stands, if the statement has one.
const size_t* s_label_at(const stmt_code_t& code, const void* name) {
  auto after = std::upper_bound(code.labels.begin(), code.labels.end(), name,
                                [](const void* n, const std::pair<const void*, size_t>& l) {
                                  return std::less<const void*>()(n, l.first);
                                });
  if (after == code.labels.begin() || std::prev(after)->first != name) return nullptr;
  return &std::prev(after)->second;
}

void s_find_loops(stmt_code_t& code) {
  // In name order, each name's labels in list order: the last is the target.
  std::stable_sort(code.labels.begin(), code.labels.end(),
                   [](const std::pair<const void*, size_t>& a, const std::pair<const void*, size_t>& b) {
                     return std::less<const void*>()(a.first, b.first);
                   });
  const auto branch_back = [&](const void* target, size_t at) {
    const size_t* found = target ? s_label_at(code, target) : nullptr;
    if (found && *found <= at) code.loops.push_back({*found, at});
  };
  for (size_t at = 0; at < code.elements.size(); ++at) {
    const ocode_t* oc = code.elements[at];
    if (!is_branch(oc) || is_skip_conditional(oc)) continue;
    if (oc->type == OC_INST) {
      const inst_operand_t& op = oc->data.inst.ins->operand[0];
      if (op.type == LITERAL_OP && op.data.literal < 0) {
        code.loops.push_back({s_words_back(code.elements, at, -op.data.literal), at});
      } else if (op.type == SYMBOL_OP) {
        branch_back(op.data.symbol.sym, at);
      }
      continue;
    }
    switch (oc->data.branch.type) {
      case LITERAL_BRANCH:
        if (oc->data.branch.literal <= 0)
          code.loops.push_back({s_words_back(code.elements, at, -oc->data.branch.literal), at});
        break;
      case SYMBOL_BRANCH: branch_back(oc->data.branch.sym, at); break;
      case LABEL_BRANCH: branch_back(oc->data.branch.label, at); break;
      default: break;
    }
  }
}

// The block of the statement's temporaries that holds the byte at offset,
// or null. Blocks are in rising offsets and never overlap.
tmp_block_t* s_block_at(std::vector<tmp_block_t>& blocks, int32_t offset) {
  if (offset < 0) return nullptr;
  const uint32_t off = static_cast<uint32_t>(offset);
  auto it = std::upper_bound(blocks.begin(), blocks.end(), off,
                             [](uint32_t o, const tmp_block_t& b) { return o < b.offset; });
  if (it == blocks.begin()) return nullptr;
  --it;
  return off < it->offset + it->size ? &*it : nullptr;
}

// Widens every span that meets a loop to the whole loop, until none changes.
void s_widen_over_loops(std::vector<tmp_block_t>& blocks, const std::vector<loop_t>& loops) {
  for (bool changed = !loops.empty(); changed;) {
    changed = false;
    for (tmp_block_t& b : blocks) {
      if (!b.used) continue;
      for (const loop_t& loop : loops) {
        if (b.first > loop.last || b.last < loop.first) continue;
        if (b.first > loop.first || b.last < loop.last) {
          b.first = std::min(b.first, loop.first);
          b.last = std::max(b.last, loop.last);
          changed = true;
        }
      }
    }
  }
}

// Linear scan in the order the spans begin: each block takes the lowest
// offset where its bytes, kept together, meet none of the blocks still
// live. Returns the bytes the statement needs.
uint32_t s_pack(std::vector<tmp_block_t>& blocks) {
  static std::vector<tmp_block_t*> order;
  static std::vector<const tmp_block_t*> live;  // in rising packed offsets
  order.clear();
  live.clear();
  for (tmp_block_t& b : blocks)
    if (b.used) order.push_back(&b);
  // Blocks that begin together keep their allocation order (their places
  // in the vector).
  std::sort(order.begin(), order.end(), [](const tmp_block_t* a, const tmp_block_t* b) {
    return a->first != b->first ? a->first < b->first : a < b;
  });
  uint32_t extent = 0;
  for (tmp_block_t* b : order) {
    live.erase(std::remove_if(live.begin(), live.end(), [&](const tmp_block_t* l) { return l->last < b->first; }),
               live.end());
    uint32_t at = 0;
    auto place = live.begin();
    for (; place != live.end() && (*place)->packed < at + b->size; ++place)
      at = std::max(at, (*place)->packed + (*place)->size);
    b->packed = at;
    live.insert(place, b);
    extent = std::max(extent, at + b->size);
  }
  return extent;
}

void s_enter(context_t& context) {
  context.sym = sym_temp_symbol(0);
  context.next_off = 0;
  context.scn_sz = 0;
}

// Gives the array its size and places it in the section.
void s_place(context_t& context, const char* section, int overlay) {
  context.sym->data.var.type->data.array.count = context.scn_sz;
  sym_enter_section(SECTION_UDATA, unit_strdup(section), 0, overlay, 1, 0, 0);
  sym_declare_symbol(context.sym, 1, 0, "");
}

stmt_code_t& s_code() {
  static stmt_code_t code;
  return code;
}

// Moves the statement's temporaries to packed offsets, rewriting every
// reference in its code, and drops the statement's blocks.
void s_pack_code(stmt_code_t& code) {
  context_t& context = s_current();
  std::vector<tmp_block_t>& blocks = context.blocks;
  if (!context.sym || blocks.empty()) {
    blocks.clear();
    return;
  }
  for (const tmp_ref_t& ref : code.refs) {
    tmp_block_t* b = s_block_at(blocks, *ref.offset);
    // A byte no allocation of this statement gave: the statement keeps its
    // layout as allocated.
    if (!b) {
      blocks.clear();
      return;
    }
    const size_t last = ref.address ? code.elements.size() - 1 : ref.at;
    if (!b->used) {
      b->used = true;
      b->first = ref.at;
      b->last = last;
    } else {
      b->last = std::max(b->last, last);
    }
  }
  // A lone temporary goes to the start whatever loops widen its span.
  if (std::count_if(blocks.begin(), blocks.end(), [](const tmp_block_t& b) { return b.used; }) > 1) {
    s_find_loops(code);
    s_widen_over_loops(blocks, code.loops);
  }
  const uint32_t extent = s_pack(blocks);
  // An instruction record named twice in the list is rewritten once.
  static std::vector<int32_t*> offsets;
  offsets.clear();
  for (const tmp_ref_t& ref : code.refs) offsets.push_back(ref.offset);
  std::sort(offsets.begin(), offsets.end(), std::less<int32_t*>());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  for (int32_t* offset : offsets) {
    const tmp_block_t* b = s_block_at(blocks, *offset);
    *offset = static_cast<int32_t>(b->packed + (static_cast<uint32_t>(*offset) - b->offset));
  }
  context.next_off = extent;
  blocks.clear();
}

// Walks the statement's code backward from its last instruction head,
// keeping the set of live temporary bytes, and replaces each pop marker by
// the restores of the bytes live across its call and each push marker by
// the matching saves. Returns the list's head.
ocode_t* s_save_and_restore(const stmt_code_t& code) {
  const std::vector<ocode_t*>& elements = code.elements;
  if (elements.empty()) return nullptr;
  ocode_t* head = elements.front();
  sym_t* const tmp = tmp_get_sym();
  ptrdiff_t at = s_last_head(elements);
  if (!code.markers) {
    // Nothing to replace: only the offsets' limit is checked.
    for (; tmp && at >= 0; at = s_prev_head(elements, at)) {
      int32_t off;
      if (elements[at]->type != OC_INST) continue;
      if (s_get_inst_dst(elements[at], &off) == tmp) s_word_of(off);
      if (s_get_inst_src(elements[at], &off) == tmp) s_word_of(off);
    }
    return head;
  }
  live_set_t live{};
  // The live sets at the pop markers that wait for their push markers; calls
  // nested in another call's arguments nest their markers.
  static std::vector<live_set_t> popped;
  popped.clear();
  for (; at >= 0; at = s_prev_head(elements, at)) {
    ocode_t* oc = elements[at];
    if (oc->type == OC_INST) {
      int32_t off;
      if (tmp && s_get_inst_dst(oc, &off) == tmp) s_kill_temp(off, live);
      if (tmp && s_get_inst_src(oc, &off) == tmp) s_gen_temp(off, live);
    } else if (oc->type == OC_POP_TEMPS) {
      popped.push_back(s_live_across(live, elements, at));
      s_replace(head, oc, s_pop_temps(popped.back(), oc->line, oc->file));
    } else if (oc->type == OC_PUSH_TEMPS) {
      TC_ASSERT(!popped.empty());
      ocode_t* save = s_push_temps(popped.back(), oc->line, oc->file);
      popped.pop_back();
      s_replace(head, oc, save);
    }
  }
  TC_ASSERT(popped.empty());
  return head;
}

}  // namespace

void tmp_enter_main() {
  s_in_int = false;
  s_enter(s_main);
}

void tmp_enter_int() {
  s_in_int = true;
  s_enter(s_int);
}

void tmp_exit_int(const char* sname) {
  TC_ASSERT(sname);
  TC_ASSERT(s_int.sym);
  if (s_int.scn_sz != 0) s_place(s_int, sname, 0);
  s_int = context_t();
  s_in_int = false;
}

void tmp_exit_main() {
  TC_ASSERT(s_main.sym);
  if (s_main.scn_sz != 0) s_place(s_main, ".tmpdata", 1);
  s_main = context_t();
}

bool tmp_in_int() { return s_in_int; }

sym_t* tmp_get_sym() { return s_current().sym; }

uint32_t tmp_alloc(uint32_t n) {
  context_t& context = s_current();
  const uint32_t offset = context.next_off;
  context.next_off += n;
  if (n != 0) context.blocks.push_back({offset, n});
  return offset;
}

void tmp_pack(ocode_t* list) {
  const bool with_refs = s_current().sym && !s_current().blocks.empty();
  stmt_code_t& code = s_code();
  s_read_code(list, s_current().sym, with_refs, code);
  s_pack_code(code);
}

uint32_t tmp_clear() {
  context_t& context = s_current();
  context.scn_sz = std::max(context.scn_sz, context.next_off);
  context.next_off = 0;
  context.blocks.clear();
  return context.scn_sz;
}

ocode_t* tmp_save_and_restore(ocode_t* list) {
  stmt_code_t& code = s_code();
  s_read_code(list, tmp_get_sym(), false, code);
  return s_save_and_restore(code);
}

ocode_t* tmp_pack_and_save(ocode_t* list) {
  tmp_pack(list);
  // The packed offsets are rewritten in the code tmp_pack read, so saving
  // works from it without reading the list again.
  return s_save_and_restore(s_code());
}

#include "compiler/back/gendurntmp.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>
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

// Neighbouring instruction heads: second words are stepped over.
ocode_t* s_next_oc(ocode_t* oc) {
  TC_ASSERT(oc);
  ocode_t* next = oc->next;
  return s_is_word2(next) ? next->next : next;
}

ocode_t* s_prev_oc(ocode_t* oc) {
  TC_ASSERT(oc);
  ocode_t* prev_oc = oc->prev;
  if (s_is_word2(prev_oc)) {
    TC_ASSERT(prev_oc->prev);
    prev_oc = prev_oc->prev;
  }
  return prev_oc;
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

template <typename Each>
void s_for_each_live(const live_set_t& set, bool rising, Each each) {
  for (size_t k = 0; k < kLiveWords * kWordBits; ++k) {
    const size_t bit = rising ? k : kLiveWords * kWordBits - 1 - k;
    if (set[bit / kWordBits] & (1u << (bit % kWordBits))) each(static_cast<int32_t>(bit));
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

// The bytes to restore at a pop marker: those live after it, less those
// that the code between the call and the marker writes. Such a byte (an
// aggregate result copied out of the argument frame before the frame is
// dropped) holds a value the callee never saw; restoring it would undo it.
live_set_t s_live_across(const live_set_t& live, ocode_t* marker, ocode_t* head) {
  live_set_t across = live;
  sym_t* const tmp = tmp_get_sym();
  if (!tmp) return across;
  for (ocode_t* oc = marker == head ? nullptr : s_prev_oc(marker); oc && !s_is_call(oc);
       oc = oc == head ? nullptr : s_prev_oc(oc)) {
    int32_t off;
    if (oc->type == OC_INST && s_get_inst_dst(oc, &off) == tmp) s_kill_temp(off, across);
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
struct stmt_code_t {
  std::vector<ocode_t*> elements;
  std::vector<tmp_ref_t> refs;
  std::vector<loop_t> loops;
};

size_t s_words_back(const std::vector<ocode_t*>& elements, size_t from, int32_t words) {
  size_t at = from;
  for (int32_t n = 0; at > 0 && n <= words;) {
    --at;
    if (s_takes_words(elements[at])) ++n;
  }
  return at;
}

stmt_code_t s_read_code(ocode_t* list, sym_t* tmp) {
  stmt_code_t code;
  std::map<const void*, size_t> labels;
  for (ocode_t* oc = list; oc; oc = oc->next) {
    const size_t at = code.elements.size();
    code.elements.push_back(oc);
    if (oc->type == OC_LABEL) {
      labels[oc] = at;
      if (oc->data.label.sym) labels[oc->data.label.sym] = at;
    } else if (oc->type == OC_INST) {
      inst_t* ins = oc->data.inst.ins;
      for (inst_operand_t& op : ins->operand)
        if (op.type == SYMBOL_OP && op.data.symbol.sym == tmp)
          code.refs.push_back({at, &op.data.symbol.offset, s_loads_address(ins, op)});
    } else if ((oc->type == OC_BTFBS || oc->type == OC_BTFBC) && oc->data.branch.file == tmp) {
      code.refs.push_back({at, &oc->data.branch.file_offset, false});
    }
  }
  for (size_t at = 0; at < code.elements.size(); ++at) {
    const ocode_t* oc = code.elements[at];
    if (!is_branch(oc) || is_skip_conditional(oc)) continue;
    if (oc->type == OC_INST) {
      const inst_operand_t& op = oc->data.inst.ins->operand[0];
      if (op.type == LITERAL_OP && op.data.literal < 0) {
        code.loops.push_back({s_words_back(code.elements, at, -op.data.literal), at});
      } else if (op.type == SYMBOL_OP) {
        const auto target = labels.find(op.data.symbol.sym);
        if (target != labels.end() && target->second <= at) code.loops.push_back({target->second, at});
      }
      continue;
    }
    const void* target = nullptr;
    switch (oc->data.branch.type) {
      case LITERAL_BRANCH:
        if (oc->data.branch.literal <= 0)
          code.loops.push_back({s_words_back(code.elements, at, -oc->data.branch.literal), at});
        continue;
      case SYMBOL_BRANCH: target = oc->data.branch.sym; break;
      case LABEL_BRANCH: target = oc->data.branch.label; break;
      default: break;
    }
    const auto found = target ? labels.find(target) : labels.end();
    if (found != labels.end() && found->second <= at) code.loops.push_back({found->second, at});
  }
  return code;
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
  std::vector<tmp_block_t*> order;
  for (tmp_block_t& b : blocks)
    if (b.used) order.push_back(&b);
  std::stable_sort(order.begin(), order.end(),
                   [](const tmp_block_t* a, const tmp_block_t* b) { return a->first < b->first; });
  std::vector<const tmp_block_t*> live;  // in rising packed offsets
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
  context_t& context = s_current();
  std::vector<tmp_block_t> blocks;
  blocks.swap(context.blocks);
  if (!context.sym || blocks.empty()) return;
  stmt_code_t code = s_read_code(list, context.sym);
  for (const tmp_ref_t& ref : code.refs) {
    tmp_block_t* b = s_block_at(blocks, *ref.offset);
    // A byte no allocation of this statement gave: the statement keeps its
    // layout as allocated.
    if (!b) return;
    const size_t last = ref.address ? code.elements.size() - 1 : ref.at;
    if (!b->used) {
      b->used = true;
      b->first = ref.at;
      b->last = last;
    } else {
      b->last = std::max(b->last, last);
    }
  }
  s_widen_over_loops(blocks, code.loops);
  const uint32_t extent = s_pack(blocks);
  // An instruction record named twice in the list is rewritten once.
  std::vector<int32_t*> offsets;
  for (const tmp_ref_t& ref : code.refs) offsets.push_back(ref.offset);
  std::sort(offsets.begin(), offsets.end(), std::less<int32_t*>());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  for (int32_t* offset : offsets) {
    const tmp_block_t* b = s_block_at(blocks, *offset);
    *offset = static_cast<int32_t>(b->packed + (static_cast<uint32_t>(*offset) - b->offset));
  }
  context.next_off = extent;
}

uint32_t tmp_clear() {
  context_t& context = s_current();
  context.scn_sz = std::max(context.scn_sz, context.next_off);
  context.next_off = 0;
  context.blocks.clear();
  return context.scn_sz;
}

ocode_t* tmp_save_and_restore(ocode_t* list) {
  if (!list) return nullptr;
  sym_t* const tmp = tmp_get_sym();
  live_set_t live{};
  // The live sets at the pop markers that wait for their push markers; calls
  // nested in another call's arguments nest their markers.
  std::vector<live_set_t> popped;
  ocode_t* head = list;
  ocode_t* oc = list;
  for (ocode_t* next = s_next_oc(oc); next; next = s_next_oc(next)) oc = next;
  while (oc) {
    ocode_t* prev = oc == head ? nullptr : s_prev_oc(oc);
    if (oc->type == OC_INST) {
      int32_t off;
      if (tmp && s_get_inst_dst(oc, &off) == tmp) s_kill_temp(off, live);
      if (tmp && s_get_inst_src(oc, &off) == tmp) s_gen_temp(off, live);
    } else if (oc->type == OC_POP_TEMPS) {
      const live_set_t across = s_live_across(live, oc, head);
      ocode_t* restore = s_pop_temps(across, oc->line, oc->file);
      popped.push_back(across);
      s_replace(head, oc, restore);
    } else if (oc->type == OC_PUSH_TEMPS) {
      TC_ASSERT(!popped.empty());
      ocode_t* save = s_push_temps(popped.back(), oc->line, oc->file);
      popped.pop_back();
      s_replace(head, oc, save);
    }
    oc = prev;
  }
  TC_ASSERT(popped.empty());
  return head;
}

#include "compiler/back/gendurntmp.h"

#include <algorithm>
#include <array>
#include <vector>

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

struct context_t {
  sym_t* sym = nullptr;
  uint32_t next_off = 0;
  uint32_t scn_sz = 0;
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
  return offset;
}

uint32_t tmp_clear() {
  context_t& context = s_current();
  context.scn_sz = std::max(context.scn_sz, context.next_off);
  context.next_off = 0;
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
      ocode_t* restore = s_pop_temps(live, oc->line, oc->file);
      popped.push_back(live);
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

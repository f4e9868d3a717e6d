// Data-flow analysis over one function's blocks: sets of reference numbers,
// the definitions and uses each element makes (the one description every
// pass reads), reaching definitions and the use-definition chains built on
// them. Dead-code removal reads the descriptions only (optdurn-needed.cpp).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compiler/back/gendurn.h"
#include "compiler/back/gendurntmp.h"
#include "compiler/back/optdurn-local.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/back/optdurn-store.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/type.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

constexpr uint32_t kWordBits = 32;

uint32_t* s_grow_words(bitset_t* s, uint32_t nwords) {
  if (s->nwords >= nwords) return s->bits;
  auto* bits = static_cast<uint32_t*>(std::realloc(s->bits, nwords * sizeof(uint32_t)));
  TC_ASSERT(bits);  // set words
  std::memset(bits + s->nwords, 0, (nwords - s->nwords) * sizeof(uint32_t));
  s->bits = bits;
  s->nwords = nwords;
  return bits;
}

void s_empty(bitset_t* s) {
  std::free(s->bits);
  s->bits = nullptr;
  s->nwords = 0;
}

// Symbols in the order the analysis first meets them: the tree's order is
// the same from run to run, whatever addresses the records have.
std::unordered_map<const sym_t*, uint32_t>& s_ordinals() {
  static std::unordered_map<const sym_t*, uint32_t> ordinals;
  return ordinals;
}

void s_forget_ordinals() { s_ordinals().clear(); }

uint32_t s_ordinal(const sym_t* sym) {
  auto& ordinals = s_ordinals();
  if (ordinals.empty()) unit_at_release(s_forget_ordinals);
  auto it = ordinals.find(sym);
  if (it != ordinals.end()) return it->second;
  const uint32_t n = static_cast<uint32_t>(ordinals.size());
  ordinals.emplace(sym, n);
  return n;
}

// ---- What each element defines and uses.

using sink_t = opt_ref_sink_t;

void s_add_cc(sink_t& r, int32_t flag) {
  TC_ASSERT(flag >= 0 && flag < CC_FLAGS);
  r.flag(flag);
}

void s_add_pointer(sink_t& r, int32_t fsr) { r.pointer(fsr); }

void s_add_call(sink_t& r) { r.call(); }

void s_add_byte(sink_t& r, sym_t* sym, int32_t offset) { r.byte(sym, offset); }

void s_add_all_flags(sink_t& r) { r.all_flags(); }

void s_add_fsr(sink_t& r, int32_t n) {
  s_add_byte(r, opt_fsr_low(n), 0);
  s_add_byte(r, opt_fsr_low(n), 1);
}

void s_add_w(sink_t& r) { s_add_byte(r, WREGsym, 0); }

// The address registers an access through FSRn reads: FSR2, the frame
// pointer, goes with FSR1, the stack pointer.
void s_add_address_of(sink_t& r, int32_t n) {
  if (n == 2) s_add_fsr(r, 1);
  s_add_fsr(r, n);
}

bool s_is_auto_step(int32_t kind) { return kind == IND_POSTINC || kind == IND_POSTDEC || kind == IND_PREINC; }

// Writing a byte.
void s_add_symbol_def(sink_t& r, const inst_operand_t& op) {
  if (op.type != SYMBOL_OP) {
    // A file register by number: some byte, which nothing names.
    s_add_pointer(r, -1);
    return;
  }
  sym_t* sym = op.data.symbol.sym;
  const int32_t offset = op.data.symbol.offset;
  if (sym == STATUSsym) {
    TC_ASSERT(offset == 0);
    s_add_all_flags(r);
    return;
  }
  const indirect_t ind = opt_indirect_register(sym);
  if (s_is_auto_step(ind.kind)) {
    TC_ASSERT(offset == 0);
    s_add_fsr(r, ind.fsr);
  }
  if (ind.kind != IND_NONE) {
    s_add_pointer(r, ind.fsr);
    return;
  }
  s_add_byte(r, sym, offset);
}

// Reading through an auto-increment or auto-decrement register steps it.
void s_add_pointer_references(sink_t& r, const inst_operand_t& op) {
  if (op.type != SYMBOL_OP) return;
  const indirect_t ind = opt_indirect_register(op.data.symbol.sym);
  if (!s_is_auto_step(ind.kind)) return;
  TC_ASSERT(op.data.symbol.offset == 0);
  s_add_fsr(r, ind.fsr);
}

void s_add_movff_src_def(sink_t& r, const inst_operand_t& op) { s_add_pointer_references(r, op); }

// Reading a byte.
void s_add_symbol_use(sink_t& r, const inst_operand_t& op) {
  if (op.type != SYMBOL_OP) {
    // A file register by number may be any byte: whatever reaches it.
    s_add_call(r);
    return;
  }
  sym_t* sym = op.data.symbol.sym;
  const int32_t offset = op.data.symbol.offset;
  if (sym == STATUSsym) {
    TC_ASSERT(offset == 0);
    s_add_all_flags(r);
    return;
  }
  const indirect_t ind = opt_indirect_register(sym);
  switch (ind.kind) {
    case IND_NONE:
      s_add_byte(r, sym, offset);
      return;
    case IND_PLUSW:
      if (ind.fsr == 0) {
        s_add_fsr(r, 0);
        s_add_w(r);
        s_add_pointer(r, 0);
      } else {
        s_add_address_of(r, ind.fsr);
        s_add_address_of(r, ind.fsr);
        s_add_pointer(r, ind.fsr);
        s_add_w(r);
      }
      return;
    default:
      s_add_address_of(r, ind.fsr);
      s_add_pointer(r, ind.fsr);
  }
}

// The address registers that writing through X reads.
void s_add_indirect_use(sink_t& r, const inst_operand_t& op) {
  if (op.type != SYMBOL_OP) return;
  const indirect_t ind = opt_indirect_register(op.data.symbol.sym);
  if (ind.kind == IND_NONE) return;
  s_add_address_of(r, ind.fsr);
  if (ind.kind == IND_PLUSW) s_add_w(r);
}

bool s_is_literal(const inst_operand_t& op, int32_t value) {
  return op.type == LITERAL_OP && op.data.literal == value;
}

int32_t s_destination(const inst_t* ins) {
  TC_ASSERT(ins->operand[1].type == LITERAL_OP);
  return ins->operand[1].data.literal;
}

// The definitions of writing the destination of a file-register instruction.
void s_add_destination_def(sink_t& r, const inst_t* ins) {
  if (s_destination(ins) == 0) {
    s_add_w(r);
    s_add_pointer_references(r, ins->operand[0]);
  } else {
    s_add_symbol_def(r, ins->operand[0]);
  }
}

int32_t s_status_bit(const inst_operand_t& bit) {
  TC_ASSERT(bit.type == LITERAL_OP);
  TC_ASSERT(bit.data.literal >= 0 && bit.data.literal < CC_FLAGS);
  return bit.data.literal;
}

bool s_names_status(const inst_operand_t& op) {
  return op.type == SYMBOL_OP && op.data.symbol.sym == STATUSsym && op.data.symbol.offset == 0;
}

int32_t s_lfsr_number(const inst_t* ins) {
  TC_ASSERT(ins->operand[0].type == LITERAL_OP);
  const int32_t n = ins->operand[0].data.literal;
  TC_ASSERT(n >= 0 && n <= 2);
  return n;
}

void s_add_tblptr(sink_t& r) {
  for (int32_t i = 0; i < 3; ++i) s_add_byte(r, TBLPTRLsym, i);
}

void s_add_tos_and_stkptr(sink_t& r) {
  for (int32_t i = 0; i < 3; ++i) s_add_byte(r, TOSsym, i);
  s_add_byte(r, STKPTRsym, 0);
}

int32_t s_pseudo_branch_flag(int32_t type) {
  switch (type) {
    case OC_BZ:
    case OC_BNZ:
      return CC_Z;
    case OC_BC:
    case OC_BNC:
      return CC_C;
    case OC_BOV:
    case OC_BNOV:
      return CC_OV;
    case OC_BN:
    case OC_BNN:
      return CC_N;
    default:
      return -1;
  }
}

void s_build_definitions(const ocode_t* oc, sink_t& r) {
  if (oc->type != OC_INST) return;
  const inst_t* ins = oc->data.inst.ins;
  const inst_operand_t& f = ins->operand[0];
  switch (ins->opcode) {
    case ADDLW:
    case SUBLW:
      s_add_w(r);
      s_add_all_flags(r);
      break;
    // The logical operations set Z and N only: C, DC and OV keep what an
    // addition before them left, for a later ADDWFC or BC to read.
    case ANDLW:
    case IORLW:
    case XORLW:
      s_add_w(r);
      s_add_cc(r, CC_Z);
      s_add_cc(r, CC_N);
      break;
    case ADDWF:
    case ADDWFC:
    case DECF:
    case INCF:
    case SUBFWB:
    case SUBWF:
    case SUBWFB:
      s_add_destination_def(r, ins);
      s_add_all_flags(r);
      break;
    case ANDWF:
    case COMF:
    case IORWF:
    case XORWF:
    case RLNCF:
    case RRNCF:
      s_add_destination_def(r, ins);
      s_add_cc(r, CC_Z);
      s_add_cc(r, CC_N);
      break;
    case RLCF:
    case RRCF:
      s_add_cc(r, CC_C);
      s_add_destination_def(r, ins);
      s_add_cc(r, CC_Z);
      s_add_cc(r, CC_N);
      break;
    case DCFSNZ:
    case DECFSZ:
    case INCFSZ:
    case INFSNZ:
    case SWAPF:
      s_add_destination_def(r, ins);
      break;
    case MOVF:
      if (s_destination(ins) == 0) s_add_w(r);
      s_add_pointer_references(r, f);
      s_add_cc(r, CC_Z);
      s_add_cc(r, CC_N);
      break;
    case CLRF:
      TC_ASSERT(ins->operand[1].type == LITERAL_OP);
      s_add_symbol_def(r, f);
      s_add_cc(r, CC_Z);
      break;
    case NEGF:
      TC_ASSERT(ins->operand[1].type == LITERAL_OP);
      s_add_symbol_def(r, f);
      s_add_all_flags(r);
      break;
    case MOVWF:
    case SETF:
      s_add_symbol_def(r, f);
      break;
    case BCF:
    case BSF:
    case BTG:
      if (s_names_status(f))
        s_add_cc(r, s_status_bit(ins->operand[1]));
      else
        s_add_symbol_def(r, f);
      break;
    case MOVFF:
      TC_ASSERT(oc->next && oc->next->type == OC_INST);
      s_add_symbol_def(r, oc->next->data.inst.ins->operand[0]);
      s_add_movff_src_def(r, f);
      break;
    case LFSR:
      s_add_fsr(r, s_lfsr_number(ins));
      break;
    case MOVLB:
      s_add_byte(r, BSRsym, 0);
      break;
    case MOVLW:
    case RETLW:
      s_add_w(r);
      break;
    case DAW:
      s_add_w(r);
      s_add_cc(r, CC_C);
      break;
    case MULLW:
    case MULWF:
      s_add_byte(r, PRODLsym, 0);
      s_add_byte(r, PRODLsym, 1);
      break;
    case PUSH:
    case POP:
      s_add_tos_and_stkptr(r);
      break;
    case TBLRD:
      s_add_byte(r, TABLATsym, 0);
      break;
    case TBLRDPOSTINC:
    case TBLRDPOSTDEC:
    case TBLRDPREINC:
      s_add_tblptr(r);
      s_add_byte(r, TABLATsym, 0);
      break;
    case TBLWTPOSTINC:
    case TBLWTPOSTDEC:
    case TBLWTPREINC:
      s_add_tblptr(r);
      break;
    case CALL:
    case RCALL:
      s_add_call(r);
      break;
    case CLRWDT:
      TC_ASSERT(!"CLRWDT in an optimized function");
      break;
    default:
      break;
  }
}

// The BSR use of a banked access: the access operand is 1.
void s_add_bsr_if_banked(sink_t& r, const inst_t* ins, int32_t slot) {
  if (s_is_literal(ins->operand[slot], 1)) s_add_byte(r, BSRsym, 0);
}

bool s_is_wreg(const inst_operand_t& op) { return op.type == SYMBOL_OP && op.data.symbol.sym == WREGsym; }

void s_build_uses(const ocode_t* oc, sink_t& r) {
  if (oc->type >= OC_FIRST_CONDITIONAL_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH) {
    const int32_t flag = s_pseudo_branch_flag(oc->type);
    if (flag >= 0) {
      s_add_cc(r, flag);
      return;
    }
    inst_operand_t tested{};
    tested.type = SYMBOL_OP;
    tested.data.symbol.sym = oc->data.branch.file;
    tested.data.symbol.offset = oc->data.branch.file_offset;
    if (s_names_status(tested)) {
      TC_ASSERT(oc->data.branch.bit >= 0 && oc->data.branch.bit < CC_FLAGS);
      s_add_cc(r, oc->data.branch.bit);
      return;
    }
    s_add_symbol_use(r, tested);
    if (oc->data.branch.access == 1) s_add_byte(r, BSRsym, 0);
    return;
  }
  if (oc->type != OC_INST) return;
  const inst_t* ins = oc->data.inst.ins;
  const inst_operand_t& f = ins->operand[0];
  switch (ins->opcode) {
    case ADDLW:
    case ANDLW:
    case IORLW:
    case MULLW:
    case SUBLW:
    case XORLW:
      s_add_w(r);
      break;
    case ADDWF:
    case ANDWF:
    case IORWF:
    case SUBWF:
    case XORWF:
      s_add_bsr_if_banked(r, ins, 2);
      s_add_w(r);
      if (!s_is_wreg(f)) s_add_symbol_use(r, f);
      break;
    case ADDWFC:
    case SUBFWB:
    case SUBWFB:
      s_add_bsr_if_banked(r, ins, 2);
      s_add_w(r);
      s_add_cc(r, CC_C);
      if (!(s_is_wreg(f) && f.data.symbol.offset == 0)) s_add_symbol_use(r, f);
      break;
    case RLCF:
    case RRCF:
      s_add_bsr_if_banked(r, ins, 2);
      s_add_cc(r, CC_C);
      s_add_symbol_use(r, f);
      break;
    case COMF:
    case RLNCF:
    case RRNCF:
    case DCFSNZ:
    case DECF:
    case DECFSZ:
    case INCF:
    case INCFSZ:
    case INFSNZ:
    case MOVF:
    case SWAPF:
    case BCF:
    case BSF:
    case BTG:
      s_add_bsr_if_banked(r, ins, 2);
      s_add_symbol_use(r, f);
      break;
    case BTFSC:
    case BTFSS:
      if (s_names_status(f)) {
        s_add_cc(r, s_status_bit(ins->operand[1]));
      } else {
        s_add_bsr_if_banked(r, ins, 2);
        s_add_symbol_use(r, f);
      }
      break;
    case NEGF:
    case TSTFSZ:
      s_add_bsr_if_banked(r, ins, 1);
      s_add_symbol_use(r, f);
      break;
    // The compares skip by the byte against W.
    case CPFSEQ:
    case CPFSGT:
    case CPFSLT:
    case MULWF:
      s_add_bsr_if_banked(r, ins, 1);
      s_add_w(r);
      if (!s_is_wreg(f)) s_add_symbol_use(r, f);
      break;
    case MOVWF:
      s_add_bsr_if_banked(r, ins, 1);
      s_add_w(r);
      s_add_indirect_use(r, f);
      break;
    case CLRF:
    case SETF:
      s_add_bsr_if_banked(r, ins, 1);
      s_add_indirect_use(r, f);
      break;
    case MOVFF:
      TC_ASSERT(oc->next && oc->next->type == OC_INST);
      s_add_symbol_use(r, f);
      s_add_indirect_use(r, oc->next->data.inst.ins->operand[0]);
      break;
    case DAW:
      s_add_w(r);
      s_add_cc(r, CC_C);
      s_add_cc(r, CC_DC);
      break;
    case TBLRD:
    case TBLRDPOSTINC:
    case TBLRDPOSTDEC:
    case TBLRDPREINC:
      s_add_tblptr(r);
      break;
    case TBLWT:
    case TBLWTPOSTINC:
    case TBLWTPOSTDEC:
    case TBLWTPREINC:
      s_add_byte(r, TABLATsym, 0);
      s_add_tblptr(r);
      break;
    case CALL:
    case RCALL:
      s_add_call(r);
      break;
    default:
      break;
  }
}

// Numbers the references an element reports in a map; uses also go on the
// element's list.
struct recorder_t final : sink_t {
  opt_map_store_t* store;
  block_t* block;
  ocode_t* oc;
  bool uses;
  recorder_t(opt_map_store_t* s, block_t* b, ocode_t* e, bool u) : store(s), block(b), oc(e), uses(u) {}

  ref_t* add(int32_t type, uint32_t cls) {
    ref_t* ref = store->refs.make();
    ref->stored = true;
    ref->type = type;
    ref->block = block;
    ref->oc = oc;
    if (uses) {
      ref->next = oc->uses;
      oc->uses = ref;
    }
    s_add_to_map(&store->map, ref);
    store->class_of.push_back(cls);
    return ref;
  }
  void byte(sym_t* sym, int32_t offset) override {
    ref_t* ref = add(SYM_REF, opt_map_store_t::kFirstByteClass + store->bytes.number(sym, offset));
    ref->sym = sym;
    ref->offset = offset;
  }
  void flag(int32_t cc) override { add(CC_REF, static_cast<uint32_t>(cc))->cc = cc; }
  void pointer(int32_t) override { add(PTR_REF, opt_map_store_t::kPointerClass); }
  void call() override { add(CALL_REF, opt_map_store_t::kCallClass); }
};

// Stores given back, kept for the next maps: a function's analysis needs
// two at a time.
constexpr size_t kSpareStores = 4;

std::vector<std::unique_ptr<opt_map_store_t>>& s_spare_stores() {
  static std::vector<std::unique_ptr<opt_map_store_t>> spare;
  return spare;
}

bitset_map_t* s_alloc_map() {
  auto& spare = s_spare_stores();
  std::unique_ptr<opt_map_store_t> store;
  if (spare.empty()) {
    store = std::make_unique<opt_map_store_t>();
  } else {
    store = std::move(spare.back());
    spare.pop_back();
  }
  store->refs.reset();
  store->chains.reset();
  store->sets.reset();
  store->words.reset();
  store->bytes.clear();
  store->class_of.clear();
  store->class_sets.clear();
  store->map = bitset_map_t{};
  store->map.store = store.get();
  return &store.release()->map;
}

uint32_t s_words(uint32_t count) { return (count + kWordBits - 1) / kWordBits; }

void s_add_member(bitset_t* s, uint32_t i) { s->bits[i / kWordBits] |= 1u << (i % kWordBits); }

// Once every reference is numbered: the references of each class, a set
// as long as its last member needs.
void s_complete_map(opt_map_store_t* store) {
  bitset_map_t& map = store->map;
  TC_ASSERT(store->class_of.size() == map.count);
  std::vector<uint32_t>& last = store->class_last;
  last.assign(opt_map_store_t::kFirstByteClass + store->bytes.count(), 0);
  for (uint32_t i = 0; i < map.count; ++i) last[store->class_of[i]] = i + 1;
  store->class_sets.resize(last.size());
  for (size_t c = 0; c < last.size(); ++c) store->class_sets[c] = store->set(last[c] ? (last[c] - 1) / kWordBits + 1 : 0);
  for (uint32_t i = 0; i < map.count; ++i) s_add_member(store->class_sets[store->class_of[i]], i);
  for (int32_t f = 0; f < CC_FLAGS; ++f) map.cc_refs[f] = store->class_sets[static_cast<size_t>(f)];
  map.ptr_refs = store->class_sets[opt_map_store_t::kPointerClass];
  map.call_refs = store->class_sets[opt_map_store_t::kCallClass];
}

// Walks a block's elements; the second word of a two-word instruction is
// stepped over.
template <typename Each>
void s_for_each_element(block_t* b, Each each) {
  for (ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) {
    each(oc);
    if (opt_is_first_word(oc) && oc != b->eblock && oc->next && oc->next->type == OC_INST &&
        oc->next->data.inst.ins->opcode == WORD2)
      oc = oc->next;
  }
}

template <typename Each>
void s_for_each_element_all(block_t* b, Each each) {
  for (ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) each(oc);
}

// Numbers each block's elements from its first, on to the next block's
// first or the end of the list.
void s_number_elements_by_block(block_t* first) {
  for (block_t* b = first; b; b = b->next) {
    const ocode_t* stop = b->next ? b->next->bblock : nullptr;
    int32_t number = 0;
    for (ocode_t* oc = b->bblock; oc && oc != stop; oc = oc->next) oc->number = number++;
  }
}

// ---- Reaching definitions.
//
// Every set of one analysis has the words of all definition numbers from
// the start, so that no operation reallocates. An element's definitions
// are numbered one after another, in block and element order; what a
// definition kills is its class: every definition of the same byte or
// flag (a pointer or call definition kills nothing).

// The definitions [lo, hi) of one element: what reaches past it is what
// reached it, minus what it kills, plus what it defines. The running set
// has no member below word `from`.
void s_pass_element(bitset_t* running, const opt_map_store_t* store, uint32_t lo, uint32_t hi, uint32_t from = 0) {
  for (uint32_t i = lo; i < hi; ++i) {
    const uint32_t cls = store->class_of[i];
    if (!opt_map_store_t::kills(cls) || (i > lo && cls == store->class_of[i - 1])) continue;
    const bitset_t* k = store->class_sets[cls];
    const uint32_t n = std::min(running->nwords, k->nwords);
    for (uint32_t w = from; w < n; ++w) running->bits[w] &= ~k->bits[w];
  }
  for (uint32_t i = lo; i < hi; ++i) s_add_member(running, i);
}

// The numbers [lo, hi) of the element's definitions; *next is where the
// next element's begin.
void s_element_definitions(const bitset_map_t* map, const ocode_t* oc, uint32_t* next, uint32_t* lo, uint32_t* hi) {
  *lo = *next;
  while (*next < map->count && map->ref[*next]->oc == oc) ++*next;
  *hi = *next;
}

void s_annotate_blocks(block_t* first, opt_map_store_t* store, uint32_t words) {
  const bitset_map_t* map = &store->map;
  uint32_t next = 0;
  // The last block whose kill set took each class in, by block count.
  std::vector<uint32_t>& killed_by = store->class_last;
  killed_by.assign(store->class_sets.size(), 0);
  uint32_t block_count = 0;
  for (block_t* b = first; b; b = b->next) {
    ++block_count;
    b->reach_gen = store->set(words);
    b->reach_kill = store->set(words);
    b->reach_in = store->set(words);
    b->reach_out = store->set(words);
    // reach_gen holds only the block's own definitions, numbered from here.
    const uint32_t from = next / kWordBits;
    s_for_each_element_all(b, [&](ocode_t* oc) {
      uint32_t lo, hi;
      s_element_definitions(map, oc, &next, &lo, &hi);
      s_pass_element(b->reach_gen, store, lo, hi, from);
      for (uint32_t i = lo; i < hi; ++i) {
        const uint32_t cls = store->class_of[i];
        if (!opt_map_store_t::kills(cls) || killed_by[cls] == block_count) continue;
        killed_by[cls] = block_count;
        const bitset_t* k = store->class_sets[cls];
        for (uint32_t w = 0; w < k->nwords; ++w) b->reach_kill->bits[w] |= k->bits[w];
      }
    });
  }
  TC_ASSERT(next == map->count);  // every definition belongs to an element of the blocks
}

// The members of each class in increasing order, for the chains.
void s_list_class_members(opt_map_store_t* store) {
  const size_t classes = store->class_sets.size();
  std::vector<uint32_t>& start = store->class_start;
  start.assign(classes + 1, 0);
  for (const uint32_t cls : store->class_of) ++start[cls + 1];
  for (size_t c = 0; c < classes; ++c) start[c + 1] += start[c];
  store->class_members.resize(store->class_of.size());
  std::vector<uint32_t>& at = store->class_last;  // where the next member of each class goes
  at.assign(start.begin(), start.end() - 1);
  for (uint32_t i = 0; i < store->class_of.size(); ++i) store->class_members[at[store->class_of[i]]++] = i;
}

bool s_same_bitsets(const bitset_t* a, const bitset_t* b) {
  return a->nwords == b->nwords && (a->nwords == 0 || !std::memcmp(a->bits, b->bits, a->nwords * sizeof(uint32_t)));
}

// reach_in is the union of the predecessors' reach_out, reach_out is
// reach_gen and what of reach_in the block does not kill. The blocks are
// swept in list order, each taking the newest sets of its predecessors,
// and a block is computed again only when the reach_out of a predecessor
// changed: the sets reached are the least solution, the same whatever the
// order of the work.
void s_compute_block_reaching_refs(block_t* first, opt_map_store_t* store, uint32_t words) {
  std::vector<block_t*> order;
  std::vector<std::pair<const block_t*, size_t>> position;  // by address, for lookups
  for (block_t* b = first; b; b = b->next) {
    position.emplace_back(b, order.size());
    order.push_back(b);
  }
  std::sort(position.begin(), position.end());
  std::vector<char> pending(order.size(), 1);
  bitset_t* out = store->set(words);
  for (bool again = true; again;) {
    again = false;
    for (size_t k = 0; k < order.size(); ++k) {
      if (!pending[k]) continue;
      pending[k] = 0;
      block_t* b = order[k];
      uint32_t* in = b->reach_in->bits;
      if (words) std::memset(in, 0, words * sizeof(uint32_t));
      for (const blockset_t* p = b->pred; p; p = p->next) {
        const bitset_t* pout = p->node->reach_out;
        const uint32_t n = std::min(words, pout->nwords);
        for (uint32_t w = 0; w < n; ++w) in[w] |= pout->bits[w];
      }
      for (uint32_t w = 0; w < words; ++w)
        out->bits[w] = b->reach_gen->bits[w] | (in[w] & ~b->reach_kill->bits[w]);
      if (s_same_bitsets(out, b->reach_out)) continue;
      std::swap(out, b->reach_out);
      for (const blockset_t* s = b->succ; s; s = s->next) {
        const std::pair<const block_t*, size_t> key{s->node, 0};
        auto at = std::lower_bound(position.begin(), position.end(), key);
        if (at == position.end() || at->first != s->node) continue;
        pending[at->second] = 1;
        if (at->second <= k) again = true;
      }
    }
  }
}

void s_compute_instruction_reaching_refs(block_t* first, opt_map_store_t* store, uint32_t words) {
  const bitset_map_t* map = &store->map;
  uint32_t next = 0;
  bitset_t* running = store->set(words);
  for (block_t* b = first; b; b = b->next) {
    if (words) std::memcpy(running->bits, b->reach_in->bits, words * sizeof(uint32_t));
    s_for_each_element_all(b, [&](ocode_t* oc) {
      oc->reaching = store->copy(running);
      uint32_t lo, hi;
      s_element_definitions(map, oc, &next, &lo, &hi);
      s_pass_element(running, store, lo, hi);
    });
  }
}

}  // namespace

// ---- Sets.

bitset_t* alloc_bitset() {
  auto* s = static_cast<bitset_t*>(std::calloc(1, sizeof(bitset_t)));
  TC_ASSERT(s);  // set
  return s;
}

bitset_t* s_copy_bitset(const bitset_t* s) {
  bitset_t* copy = alloc_bitset();
  if (!s || !s->nwords) return copy;
  s_grow_words(copy, s->nwords);
  std::memcpy(copy->bits, s->bits, s->nwords * sizeof(uint32_t));
  return copy;
}

void s_set_bit(bitset_t* s, uint32_t i) { s_grow_words(s, i / kWordBits + 1)[i / kWordBits] |= 1u << (i % kWordBits); }

bool s_test_bit(const bitset_t* s, uint32_t i) {
  return s && i / kWordBits < s->nwords && (s->bits[i / kWordBits] >> (i % kWordBits) & 1u);
}

void s_union_bitsets(bitset_t* dst, const bitset_t* src) {
  if (!src || !src->nwords) return;
  s_grow_words(dst, src->nwords);
  for (uint32_t i = 0; i < src->nwords; ++i) dst->bits[i] |= src->bits[i];
}

void s_intersect_bitsets(bitset_t* dst, const bitset_t* src) {
  if (!src || !src->nwords) {
    s_empty(dst);
    return;
  }
  s_grow_words(dst, src->nwords);
  for (uint32_t i = 0; i < dst->nwords; ++i) dst->bits[i] &= i < src->nwords ? src->bits[i] : 0;
}

void s_intersect_not_bitsets(bitset_t* dst, const bitset_t* src) {
  if (!src) return;
  const uint32_t n = std::min(dst->nwords, src->nwords);
  for (uint32_t i = 0; i < n; ++i) dst->bits[i] &= ~src->bits[i];
}

void s_complement_bitset(bitset_t* s, uint32_t n) {
  if (!s) return;
  if (n == 0) {
    s_empty(s);
    return;
  }
  s_grow_words(s, n / kWordBits + 1);
  for (uint32_t i = 0; i < s->nwords; ++i) s->bits[i] = ~s->bits[i];
  s->bits[n / kWordBits] &= (1u << (n % kWordBits)) - 1u;
  for (uint32_t i = n / kWordBits + 1; i < s->nwords; ++i) s->bits[i] = 0;
}

void free_bitset(bitset_t* s) {
  if (!s) return;
  std::free(s->bits);
  std::free(s);
}

void s_print_bitset(const bitset_t* s, uint32_t n) {
  uint32_t words = 0;
  if (s) {
    for (; words < s->nwords; ++words) {
      for (uint32_t b = 0; b < kWordBits; ++b) std::putchar((s->bits[words] >> b & 1u) ? '1' : '0');
      std::putchar(' ');
    }
  }
  for (; words < n; ++words) std::printf("%0*d ", static_cast<int>(kWordBits), 0);
  std::printf("\n");
}

// ---- The symbol-reference tree.

int symrefkeycmp(const symref_key_t& a, const symref_key_t& b) {
  if (a.sym != b.sym) {
    const uint32_t x = s_ordinal(a.sym);
    const uint32_t y = s_ordinal(b.sym);
    return x < y ? -1 : 1;
  }
  return a.offset < b.offset ? -1 : a.offset > b.offset ? 1 : 0;
}

namespace {

// symrefkeycmp of a node's key and a key whose symbol has the given rank,
// without looking the node's rank up again.
int s_compare_node(const symref_node_t* node, uint32_t rank, int32_t offset) {
  if (node->rank != rank) return node->rank < rank ? -1 : 1;
  return node->key.offset < offset ? -1 : node->key.offset > offset ? 1 : 0;
}

}  // namespace

bitset_t* symref_btree_find(const symref_node_t* tree, const symref_key_t& key) {
  if (!tree) return nullptr;
  const uint32_t rank = s_ordinal(key.sym);
  while (tree) {
    const int c = s_compare_node(tree, rank, key.offset);
    if (c == 0) return tree->value;
    tree = c > 0 ? tree->left : tree->right;
  }
  return nullptr;
}

symref_node_t* symref_btree_add(symref_node_t* tree, const symref_key_t& key, bitset_t* value) {
  auto* node = static_cast<symref_node_t*>(std::calloc(1, sizeof(symref_node_t)));
  TC_ASSERT(node);  // tree node
  node->key = key;
  node->value = value;
  node->rank = s_ordinal(key.sym);
  if (!tree) return node;
  symref_node_t* at = tree;
  for (;;) {
    symref_node_t*& next = s_compare_node(at, node->rank, key.offset) > 0 ? at->left : at->right;
    if (!next) {
      next = node;
      return tree;
    }
    at = next;
  }
}

void symref_btree_free(symref_node_t* tree) {
  // Iteratively: an unbalanced tree can be as deep as it is large.
  while (tree) {
    if (tree->left) {
      symref_node_t* left = tree->left;
      tree->left = left->right;
      left->right = tree;
      tree = left;
      continue;
    }
    symref_node_t* right = tree->right;
    free_bitset(tree->value);
    std::free(tree);
    tree = right;
  }
}

// ---- Maps.

uint32_t s_add_to_map(bitset_map_t* map, ref_t* ref) {
  if (map->count == map->capacity) {
    map->capacity += MAP_GROWTH;
    std::vector<ref_t*>& slots = map->store->ref_slots;
    if (slots.size() < map->capacity) slots.resize(map->capacity);
    map->ref = slots.data();
  }
  map->ref[map->count] = ref;
  return map->count++;
}

void free_bitset_map(bitset_map_t* map) {
  if (!map) return;
  for (uint32_t i = 0; i < map->count; ++i)
    if (!map->ref[i]->stored) std::free(map->ref[i]);
  std::unique_ptr<opt_map_store_t> store(map->store);
  auto& spare = s_spare_stores();
  if (spare.size() < kSpareStores) spare.push_back(std::move(store));
}

// ---- Registers.

namespace {

// Where the pointer registers' symbols are kept, by FSR number and access
// kind: a lookup reads only the symbols it compares.
constexpr int32_t kIndirectKinds = IND_PLUSW - IND_INDF + 1;
sym_t* const* const kIndirectSymbols[3][kIndirectKinds] = {
    {&INDF0sym, &POSTINC0sym, &POSTDEC0sym, &PREINC0sym, &PLUSW0sym},
    {&INDF1sym, &POSTINC1sym, &POSTDEC1sym, &PREINC1sym, &PLUSW1sym},
    {&INDF2sym, &POSTINC2sym, &POSTDEC2sym, &PREINC2sym, &PLUSW2sym},
};

}  // namespace

indirect_t opt_indirect_register(const sym_t* sym) {
  if (!sym) return {IND_NONE, 0};
  for (int32_t n = 0; n < 3; ++n)
    for (int32_t k = IND_INDF; k <= IND_PLUSW; ++k)
      if (*kIndirectSymbols[n][k - IND_INDF] == sym) return {k, n};
  return {IND_NONE, 0};
}

sym_t* opt_fsr_low(int32_t n) {
  TC_ASSERT(n >= 0 && n <= 2);
  sym_t* const low[] = {FSR0Lsym, FSR1Lsym, FSR2Lsym};
  return low[n];
}

bool opt_is_volatile_sym(const sym_t* sym) {
  if (!sym || sym->type != VARIABLE) return false;
  for (const type_t* t = sym->data.var.type; t; t = t->type == ARRAY_TYPE ? t->next : nullptr)
    if (t->is_volatile) return true;
  return false;
}

// ---- Definitions and uses.

// STATUS stands for its five flags, in this order.
void opt_ref_sink_t::all_flags() {
  for (int32_t cc : {CC_Z, CC_C, CC_DC, CC_OV, CC_N}) flag(cc);
}

void opt_element_defs(const ocode_t* oc, opt_ref_sink_t& sink) { s_build_definitions(oc, sink); }

void opt_element_uses(const ocode_t* oc, opt_ref_sink_t& sink) { s_build_uses(oc, sink); }

namespace {

// What an element reports, gathered: the bytes it names, its flags, and
// whether it reaches memory through a pointer or calls.
struct gather_t final : sink_t {
  // The most an element names: a MOVFF from PLUSW2 to PLUSW2 reads 14.
  static constexpr size_t kMostBytes = 24;
  symref_key_t bytes[kMostBytes];
  size_t nbytes = 0;
  uint32_t flags = 0;
  bool unnamed = false;
  void byte(sym_t* sym, int32_t offset) override {
    TC_ASSERT(nbytes < kMostBytes);
    bytes[nbytes++] = {sym, offset};
  }
  void flag(int32_t cc) override { flags |= opt_flag_bit(cc); }
  void all_flags() override { flags |= CC_ALL; }
  void pointer(int32_t) override { unnamed = true; }
  void call() override { unnamed = true; }
  bool names(const sym_t* sym, int32_t offset) const {
    for (size_t i = 0; i < nbytes; ++i)
      if (bytes[i].sym == sym && bytes[i].offset == offset) return true;
    return false;
  }
};

gather_t s_defs_of(const ocode_t* oc) {
  gather_t g;
  opt_element_defs(oc, g);
  return g;
}

gather_t s_uses_of(const ocode_t* oc) {
  gather_t g;
  opt_element_uses(oc, g);
  return g;
}

}  // namespace

uint32_t opt_flags_defined(const ocode_t* oc) { return s_defs_of(oc).flags; }

// A read through a pointer register may reach STATUS, and a callee may
// read anything.
uint32_t opt_flags_used(const ocode_t* oc) {
  const gather_t uses = s_uses_of(oc);
  return uses.unnamed ? CC_ALL : uses.flags;
}


// A callee, or a write through a pointer, may change anything; a read
// through a pointer may see any byte written.
bool opt_may_change_what_is_read(const ocode_t* writer, const ocode_t* reader) {
  const gather_t defs = s_defs_of(writer);
  if (defs.unnamed) return true;
  const gather_t uses = s_uses_of(reader);
  if (uses.unnamed) return defs.flags || defs.nbytes;
  if (defs.flags & uses.flags) return true;
  for (size_t i = 0; i < defs.nbytes; ++i)
    if (uses.names(defs.bytes[i].sym, defs.bytes[i].offset)) return true;
  return false;
}

bitset_map_t* opt_bitmap_defs(block_t* first) {
  bitset_map_t* map = s_alloc_map();
  s_number_elements_by_block(first);
  for (block_t* b = first; b; b = b->next)
    s_for_each_element(b, [&](ocode_t* oc) {
      recorder_t r(map->store, b, oc, false);
      s_build_definitions(oc, r);
    });
  s_complete_map(map->store);
  return map;
}

bitset_map_t* opt_bitmap_uses(block_t* first) {
  bitset_map_t* map = s_alloc_map();
  for (block_t* b = first; b; b = b->next)
    s_for_each_element(b, [&](ocode_t* oc) {
      oc->uses = nullptr;
      recorder_t r(map->store, b, oc, true);
      s_build_uses(oc, r);
    });
  s_complete_map(map->store);
  return map;
}

void opt_reaching_defs(block_t* first, bitset_map_t* defs) {
  const uint32_t words = s_words(defs->count);
  s_annotate_blocks(first, defs->store, words);
  s_compute_block_reaching_refs(first, defs->store, words);
  s_compute_instruction_reaching_refs(first, defs->store, words);
}

namespace {

constexpr int32_t kTemporaryBytes = 256;

}  // namespace

std::array<opt_byte_span_t, OPT_POINTER_FREE_SPANS> opt_pointer_free_spans() {
  return {{
      {tmp_get_sym(), kTemporaryBytes}, {BSRsym, 1}, {WREGsym, 1},  {PRODLsym, 2},  {FSR0Lsym, 2}, {FSR1Lsym, 2},
      {FSR2Lsym, 2},                    {TBLPTRLsym, 3}, {PCLATHsym, 1}, {PCLATUsym, 1}, {PCLsym, 1},
  }};
}

void opt_build_chains(const bitset_map_t* defs, bitset_map_t* uses) {
  s_list_class_members(defs->store);
  const opt_map_store_t* store = defs->store;
  const uint32_t words = s_words(defs->count);
  std::vector<uint32_t> pointer(words, 0);
  for (const opt_byte_span_t& row : opt_pointer_free_spans()) {
    if (!row.sym) continue;  // no temporaries in this unit
    for (int32_t off = 0; off < row.bytes; ++off) {
      const uint32_t cls = store->byte_class(row.sym, off);
      if (cls == opt_byte_index_t::kNone) continue;
      const bitset_t* s = store->class_sets[cls];
      for (uint32_t w = 0; w < s->nwords; ++w) pointer[w] |= s->bits[w];
    }
  }
  // Every definition, and every one a pointer read may depend on.
  std::vector<uint32_t> call(words, ~0u);
  if (defs->count % kWordBits) call[words - 1] = (1u << (defs->count % kWordBits)) - 1u;
  for (uint32_t w = 0; w < words; ++w) pointer[w] = ~pointer[w] & call[w];
  opt_map_store_t* cells = uses->store;
  // The candidates that reach the element, in increasing number order,
  // each put at the front of the chain.
  const auto link = [&](ref_t* use, uint32_t def) {
    chain_t* cell = cells->chains.make();
    cell->def = defs->ref[def];
    cell->next = use->chain;
    use->chain = cell;
  };
  for (uint32_t i = 0; i < uses->count; ++i) {
    ref_t* use = uses->ref[i];
    const bitset_t* reaching = use->oc->reaching;
    if (!reaching) continue;
    uint32_t cls = opt_byte_index_t::kNone;
    const uint32_t* candidates = nullptr;
    switch (use->type) {
      case SYM_REF:
        cls = store->byte_class(use->sym, use->offset);
        break;
      case CC_REF:
        cls = static_cast<uint32_t>(use->cc);
        break;
      case PTR_REF:
        candidates = pointer.data();
        break;
      default:
        candidates = call.data();
    }
    uint32_t n = words;
    if (cls != opt_byte_index_t::kNone) {
      // A class with few members is walked by its members, one with many
      // by the words of its set.
      const uint32_t from = store->class_start[cls], to = store->class_start[cls + 1];
      const bitset_t* set = store->class_sets[cls];
      if (to - from <= set->nwords) {
        const uint32_t* member = store->class_members.data();
        for (uint32_t m = from; m < to; ++m)
          if (s_test_bit(reaching, member[m])) link(use, member[m]);
        continue;
      }
      candidates = set->bits;
      n = set->nwords;
    }
    if (!candidates) continue;  // a byte nothing defines
    n = std::min(n, reaching->nwords);
    for (uint32_t w = 0; w < n; ++w)
      for (uint32_t bits = candidates[w] & reaching->bits[w]; bits; bits &= bits - 1)
        link(use, w * kWordBits + static_cast<uint32_t>(__builtin_ctz(bits)));
  }
}

void opt_free_analysis(block_t* first) {
  for (block_t* b = first; b; b = b->next) {
    b->reach_gen = b->reach_kill = b->reach_in = b->reach_out = nullptr;
    s_for_each_element_all(b, [](ocode_t* oc) {
      oc->defs = oc->kills = oc->reaching = nullptr;
      oc->uses = nullptr;
    });
  }
}

sym_t* opt_indirect_symbol(int32_t kind, int32_t n) {
  TC_ASSERT(kind >= IND_INDF && kind <= IND_PLUSW && n >= 0 && n <= 2);
  return *kIndirectSymbols[n][kind - IND_INDF];
}


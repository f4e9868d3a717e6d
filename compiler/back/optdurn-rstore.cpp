// Redundant store elimination inside each block: a load of W, BSR or an
// FSR, or a byte copy, that would store what its destination already
// holds goes.
#include <algorithm>
#include <vector>

#include "compiler/back/gendurn.h"
#include "compiler/back/optdurn-local.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/symtbl.h"
#include "platform/assert.h"

namespace {

enum { ASP_CONSTANT = 0, ASP_ADDRESS = 1, ASP_COPY = 2 };

constexpr int32_t kByteMax = 255;

// What the byte dst is known to hold.
struct asp_t {
  opt_byte_t dst;
  int32_t kind;
  uint8_t constant;
  opt_byte_t addr;  // ASP_ADDRESS: the address; ASP_COPY: the source byte
  int16_t addr_part;

  bool same_value(const asp_t& o) const {
    if (kind != o.kind) return false;
    if (kind == ASP_CONSTANT) return constant == o.constant;
    if (kind == ASP_ADDRESS) return addr == o.addr && addr_part == o.addr_part;
    return addr == o.addr;
  }
};

// Newest last; the walks go newest first.
using asp_list_t = std::vector<asp_t>;

// Forgets the cells of any of the bytes: what each holds, and the copies
// of each.
template <size_t N>
void s_remove_from_asp(asp_list_t& list, const opt_byte_t (&bytes)[N]) {
  const auto of = [&](const opt_byte_t& b) { return std::find(bytes, bytes + N, b) != bytes + N; };
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const asp_t& c) { return of(c.dst) || (c.kind == ASP_COPY && of(c.addr)); }),
             list.end());
}

// Killing W kills what the PLUSW registers stand for too.
void s_kill(asp_list_t& list, sym_t* sym, int32_t offset) {
  if (list.empty()) return;
  if (sym != WREGsym || offset != 0) {
    s_remove_from_asp(list, {opt_byte_t{sym, offset}});
    return;
  }
  const opt_byte_t w_and_plusw[] = {{sym, offset},
                                    {opt_indirect_symbol(IND_PLUSW, 0), 0},
                                    {opt_indirect_symbol(IND_PLUSW, 1), 0},
                                    {opt_indirect_symbol(IND_PLUSW, 2), 0}};
  s_remove_from_asp(list, w_and_plusw);
}

opt_byte_t s_byte_of(const inst_operand_t& op) { return {op.data.symbol.sym, op.data.symbol.offset}; }

void s_add_constant_to_asp(asp_list_t& list, const opt_byte_t& dst, int32_t value) {
  if (opt_is_volatile_sym(dst.sym)) return;
  asp_t c{};
  c.dst = dst;
  c.kind = ASP_CONSTANT;
  c.constant = static_cast<uint8_t>(value);
  list.push_back(c);
}

void s_add_address_to_asp(asp_list_t& list, const opt_byte_t& dst, const opt_byte_t& addr, int16_t part) {
  if (opt_is_volatile_sym(dst.sym)) return;
  asp_t c{};
  c.dst = dst;
  c.kind = ASP_ADDRESS;
  c.addr = addr;
  c.addr_part = part;
  list.push_back(c);
}

// dst holds a copy of src, and so whatever src is known to hold.
void s_add_copy_to_asp(asp_list_t& list, const opt_byte_t& dst, const opt_byte_t& src) {
  if (dst == src || opt_is_volatile_sym(dst.sym) || opt_is_volatile_sym(src.sym)) return;
  if (opt_indirect_register(dst.sym).kind != IND_NONE || opt_indirect_register(src.sym).kind != IND_NONE) return;
  const size_t known = list.size();
  asp_t c{};
  c.dst = dst;
  c.kind = ASP_COPY;
  c.addr = src;
  list.push_back(c);
  for (size_t i = known; i-- > 0;)
    if (list[i].dst == src) {
      asp_t copy = list[i];
      copy.dst = dst;
      list.push_back(copy);
    }
}

bool s_holds(const asp_list_t& list, const asp_t& wanted) {
  for (auto c = list.rbegin(); c != list.rend(); ++c)
    if (c->dst == wanted.dst && c->same_value(wanted)) return true;
  return false;
}

bool s_is_constant_store_redundant(const asp_list_t& list, const opt_byte_t& dst, int32_t literal) {
  if (literal < 0 || literal > kByteMax) return false;
  asp_t c{};
  c.dst = dst;
  c.kind = ASP_CONSTANT;
  c.constant = static_cast<uint8_t>(literal);
  return s_holds(list, c);
}

bool s_is_address_store_redundant(const asp_list_t& list, const opt_byte_t& dst, const opt_byte_t& addr,
                                  int16_t part) {
  asp_t c{};
  c.dst = dst;
  c.kind = ASP_ADDRESS;
  c.addr = addr;
  c.addr_part = part;
  return s_holds(list, c);
}

bool s_is_copy_store_redundant(const asp_list_t& list, const opt_byte_t& dst, const opt_byte_t& src) {
  asp_t c{};
  c.dst = dst;
  c.kind = ASP_COPY;
  c.addr = src;
  return s_holds(list, c);
}

using asp_tracker_t = opt_list_tracker_t<asp_list_t, s_kill>;

int32_t s_destination(const inst_t* ins) {
  TC_ASSERT(ins->operand[1].type == LITERAL_OP);
  return ins->operand[1].data.literal;
}

bool s_is_word2(const ocode_t* oc) {
  return oc && oc->type == OC_INST && oc->data.inst.ins->opcode == WORD2;
}

// Removes the element (both words of a two-word instruction); returns the
// element the walk goes on with, or null at the block's end.
ocode_t* s_remove(block_t* block, ocode_t* oc) {
  const bool two_words = oc != block->eblock && s_is_word2(oc->next);
  ocode_t* last = two_words ? oc->next : oc;
  ocode_t* after = last == block->eblock ? nullptr : last->next;
  if (two_words) {
    if (block->eblock == last) block->eblock = oc;
    remove_instruction(last);
  }
  remove_instruction_from_block(block, oc);
  return after;
}

// Whether a load of a constant or an address part (operand one of MOVLW or
// MOVLB) into dst stores what dst holds already.
bool s_load_is_redundant(const asp_list_t& list, const inst_operand_t& op, const opt_byte_t& dst) {
  if (op.type == LITERAL_OP) return s_is_constant_store_redundant(list, dst, op.data.literal);
  TC_ASSERT(op.type == SYMBOL_OP);
  return s_is_address_store_redundant(list, dst, s_byte_of(op), op.reloc_type);
}

void s_record_load(asp_list_t& list, const inst_operand_t& op, const opt_byte_t& dst) {
  if (op.type == LITERAL_OP)
    s_add_constant_to_asp(list, dst, op.data.literal);
  else
    s_add_address_to_asp(list, dst, s_byte_of(op), op.reloc_type);
}

int32_t s_lfsr_number(const inst_t* ins) {
  TC_ASSERT(ins->operand[0].type == LITERAL_OP);
  const int32_t n = ins->operand[0].data.literal;
  TC_ASSERT(n >= 0 && n <= 2);
  return n;
}

// An LFSR is redundant when both bytes of its FSR hold the address parts
// it loads.
bool s_lfsr_is_redundant(const asp_list_t& list, const inst_t* ins) {
  const int32_t n = s_lfsr_number(ins);
  const inst_operand_t& a = ins->operand[1];
  if (a.type != SYMBOL_OP) return false;
  const opt_byte_t addr = s_byte_of(a);
  return s_is_address_store_redundant(list, {opt_fsr_low(n), 0}, addr, a.reloc_type) &&
         s_is_address_store_redundant(list, {opt_fsr_low(n), 1}, {addr.sym, addr.offset + 1}, a.reloc_type);
}

void s_record_lfsr(asp_list_t& list, const inst_t* ins) {
  const int32_t n = s_lfsr_number(ins);
  const inst_operand_t& a = ins->operand[1];
  if (a.type != SYMBOL_OP) return;
  const opt_byte_t addr = s_byte_of(a);
  s_add_address_to_asp(list, {opt_fsr_low(n), 0}, addr, a.reloc_type);
  s_add_address_to_asp(list, {opt_fsr_low(n), 1}, {addr.sym, addr.offset + 1}, a.reloc_type);
}

// Whether the element stores what its destination holds already. Only
// loads and moves are looked at.
bool s_is_redundant(const asp_list_t& list, const ocode_t* oc) {
  const inst_t* ins = oc->data.inst.ins;
  const inst_operand_t& f = ins->operand[0];
  switch (ins->opcode) {
    case MOVLW:
      return s_load_is_redundant(list, f, {WREGsym, 0});
    case MOVLB:
      return s_load_is_redundant(list, f, {BSRsym, 0});
    case LFSR:
      return s_lfsr_is_redundant(list, ins);
    case MOVWF:
      return f.type == SYMBOL_OP && s_is_copy_store_redundant(list, s_byte_of(f), {WREGsym, 0});
    case MOVFF: {
      TC_ASSERT(s_is_word2(oc->next));
      const inst_operand_t& dst = oc->next->data.inst.ins->operand[0];
      return f.type == SYMBOL_OP && dst.type == SYMBOL_OP &&
             s_is_copy_store_redundant(list, s_byte_of(dst), s_byte_of(f));
    }
    default:
      return false;
  }
}

// What the element is known to have stored, once what it writes is
// forgotten.
void s_record(asp_list_t& list, const ocode_t* oc) {
  const inst_t* ins = oc->data.inst.ins;
  const inst_operand_t& f = ins->operand[0];
  const opt_byte_t w{WREGsym, 0};
  switch (ins->opcode) {
    case MOVLW:
      s_record_load(list, f, w);
      break;
    case MOVLB:
      s_record_load(list, f, {BSRsym, 0});
      break;
    case LFSR:
      s_record_lfsr(list, ins);
      break;
    case MOVWF:
      if (f.type == SYMBOL_OP) s_add_copy_to_asp(list, s_byte_of(f), w);
      break;
    case MOVFF: {
      const inst_operand_t& dst = oc->next->data.inst.ins->operand[0];
      if (f.type == SYMBOL_OP && dst.type == SYMBOL_OP) s_add_copy_to_asp(list, s_byte_of(dst), s_byte_of(f));
      break;
    }
    case CLRF:
    case SETF:
      if (f.type == SYMBOL_OP) s_add_constant_to_asp(list, s_byte_of(f), ins->opcode == CLRF ? 0 : kByteMax);
      break;
    case MOVF:
      if (s_destination(ins) == 0 && f.type == SYMBOL_OP) s_add_copy_to_asp(list, w, s_byte_of(f));
      break;
    default:
      break;
  }
}

bool s_local_redundant_store_elimination(block_t* block, asp_list_t& list) {
  bool changed = false;
  list.clear();
  asp_tracker_t tracker(list);
  for (ocode_t* oc = block->bblock, *next; oc; oc = next) {
    next = oc == block->eblock ? nullptr : oc->next;
    if (oc->type != OC_INST || oc->data.inst.ins->opcode == WORD2) continue;
    const bool redundant = s_is_redundant(list, oc);
    if (redundant && !oc->immutable) {
      next = s_remove(block, oc);
      changed = true;
      continue;
    }
    // A redundant store that must stay changes nothing either.
    if (!redundant) {
      tracker.forget_what_is_written(oc);
      s_record(list, oc);
    }
    if (opt_is_first_word(oc) && next && s_is_word2(next)) next = next == block->eblock ? nullptr : next->next;
  }
  return changed;
}

}  // namespace

bool opt_redundant_store_elimination(block_t* block_list) {
  bool changed = false;
  // A block that loses its last element goes: its successor is taken first.
  asp_list_t list;  // one block's at a time
  for (block_t* b = block_list, *next; b; b = next) {
    next = b->next;
    changed |= s_local_redundant_store_elimination(b, list);
  }
  return changed;
}

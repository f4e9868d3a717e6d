// Dead code removal: a few kinds of element are needed by themselves; what
// they read is needed too (optdurn-needed.cpp finds which); everything
// else goes.
#include <cstdio>
#include <cstring>

#include "compiler/back/gendurn.h"
#include "compiler/back/optdurn-local.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/type.h"
#include "platform/assert.h"

namespace {

// Compiler temporaries are statics whose names begin so.
constexpr const char kTemporaryPrefix[] = "__tmp";

template <typename Each>
void s_for_each(block_t* first, Each each) {
  for (block_t* b = first; b; b = b->next)
    for (ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) each(b, oc);
}

block_t* s_last_block(block_t* first) {
  while (first->next) first = first->next;
  return first;
}

// Calls and table writes are needed by themselves.
bool s_is_call_or_table_write(const ocode_t* oc) {
  if (oc->type != OC_INST) return false;
  switch (oc->data.inst.ins->opcode) {
    case CALL:
    case RCALL:
    case TBLWT:
    case TBLWTPOSTINC:
    case TBLWTPOSTDEC:
    case TBLWTPREINC:
      return true;
    default:
      return false;
  }
}

bool s_is_pseudo_branch(const ocode_t* oc) {
  return oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH;
}

// The sets belong to the analysis's store.
void s_clear_block_sets(block_t* b) { b->reach_gen = b->reach_kill = b->reach_in = b->reach_out = nullptr; }

}  // namespace

void opt_mark_essential(ocode_t* oc) {
  oc->dead_marks |= DEAD_ESSENTIAL;
  ocode_t* next = oc->next;
  if (next && next->type == OC_INST && next->data.inst.ins->opcode == WORD2 && opt_is_first_word(oc))
    next->dead_marks |= DEAD_ESSENTIAL;
}

bool opt_is_needed_in_itself(const block_t* b, const ocode_t* oc) {
  if (s_is_call_or_table_write(oc)) return true;
  if (oc->immutable && oc->type != OC_BFUNCT && oc->type != OC_EFUNCT) return true;
  return oc == b->eblock && (s_is_pseudo_branch(oc) || is_skip_conditional(oc) || is_return(oc));
}

bool s_is_def_essential(const type_t* result, const ref_t* def) {
  if (def->type == CC_REF) return false;
  if (def->type != SYM_REF) return true;
  const sym_t* sym = def->sym;
  if (sym->sclass == SCLASS_OVERLAY) return false;
  if (sym == TBLPTRLsym || sym == TABLATsym || sym == BSRsym) return false;
  // W matters at the end only when it holds a one-byte result; a function
  // whose type is not known may return one.
  if (sym == WREGsym) return !result || ll_sizeof_type(result) == 1;
  if (sym->sclass == SCLASS_STATIC) return std::strncmp(sym->name, kTemporaryPrefix, sizeof kTemporaryPrefix - 1) != 0;
  // Extern objects, and file-scope objects declared without a storage
  // class, outlive the function; so may anything else a symbol names.
  return true;
}

void s_initialize_essential(const type_t* result, block_t* first, const bitset_map_t* defs) {
  const bitset_t* at_end = s_last_block(first)->reach_in;
  for (uint32_t i = 0; i < defs->count; ++i) {
    const ref_t* def = defs->ref[i];
    const bool reaches_end = i / 32 < at_end->nwords && (at_end->bits[i / 32] >> (i % 32) & 1u);
    if ((reaches_end && s_is_def_essential(result, def)) || (def->type == SYM_REF && opt_is_volatile_sym(def->sym)))
      opt_mark_essential(def->oc);
  }
  s_for_each(first, [](block_t* b, ocode_t* oc) {
    if (opt_is_needed_in_itself(b, oc)) opt_mark_essential(oc);
  });
}

void s_print_defs(const block_t* first) {
  std::printf("'y' marks essential defs\n");
  for (const block_t* b = first; b; b = b->next) {
    std::printf("block %d:\n", b->number);
    for (const ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) {
      std::printf("%c ", (oc->dead_marks & DEAD_ESSENTIAL) ? 'y' : ' ');
      printOcode(oc, true);
    }
  }
}

bool opt_may_remove_dead_code(const block_t* first) {
  for (const block_t* b = first; b; b = b->next)
    for (const ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next)
      if (!(oc->dead_marks & DEAD_ESSENTIAL) && !oc->immutable) return true;
  return false;
}

bool opt_may_remove_dead_code_in(const ocode_t* bfunct) {
  for (const ocode_t* oc = bfunct; oc; oc = oc->type == OC_EFUNCT ? nullptr : oc->next) {
    if (oc->type == OC_LABEL) {
      if (oc->immutable) return true;  // the blocks' build reports it
      continue;
    }
    if (!oc->immutable && !(oc->dead_marks & DEAD_ESSENTIAL)) return true;
  }
  return false;
}

bool opt_dead_code_removal(const type_t* result, block_t* first, bitset_map_t*, bitset_map_t*) {
  return opt_dead_code_removal(result, first);
}

bool opt_dead_code_removal(const type_t* result, block_t* first) {
  opt_mark_needed_elements(result, first);
  bool removed = false;
  for (block_t* b = first, *next_block; b; b = next_block) {
    next_block = b->next;
    for (ocode_t* oc = b->bblock, *next; oc; oc = next) {
      next = oc == b->eblock ? nullptr : oc->next;
      if ((oc->dead_marks & DEAD_ESSENTIAL) || oc->immutable) continue;
      oc->reaching = nullptr;
      // A block that loses its last element goes with it.
      if (b->bblock == oc && b->eblock == oc) s_clear_block_sets(b);
      remove_instruction_from_block(b, oc);
      removed = true;
    }
  }
  return removed;
}

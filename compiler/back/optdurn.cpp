// The optimizer's driver: varlocate records, the pass order per code
// section, and the iterations over each function.
#include "compiler/back/optdurn.h"

#include <cstdio>
#include <vector>

#include "compiler/back/optdurn-passes.h"
#include "compiler/front/cerror.h"
#include "compiler/front/pragma.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/type.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

enum { VARLOCATE_BANK = 0, VARLOCATE_SECTION = 1 };

struct var_locate_t {
  int32_t kind;
  union {
    int32_t bank;
    char* sname;
  } data;
  char* name;
  var_locate_t* next;
};

// Newest first; the records live in the compilation's store.
var_locate_t* s_var_locate_list = nullptr;

constexpr int MAX_ITERATIONS = 10;

void s_forget_records() { s_var_locate_list = nullptr; }

var_locate_t* s_push_record(const char* name) {
  if (!s_var_locate_list) unit_at_release(s_forget_records);
  auto* record = unit_new<var_locate_t>();
  record->name = unit_strdup(name);
  TC_ASSERT(record->name);
  record->next = s_var_locate_list;
  s_var_locate_list = record;
  return record;
}

// Applied oldest last, so the older pragma's value stays.
void s_apply_varlocate_records() {
  for (var_locate_t* record = s_var_locate_list; record; record = record->next) {
    sym_t* sym = sym_lookup_sym(record->name, LOOKUP_ALL);
    if (!sym) {
      yywarning("symbol '%s' unknown in varlocate", record->name);
      continue;
    }
    if (record->kind == VARLOCATE_BANK) {
      sym->locate_flags |= LOCATE_BANK;
      sym->locate_bank = record->data.bank;
    } else {
      TC_ASSERT(record->kind == VARLOCATE_SECTION);
      sym->locate_flags |= LOCATE_SECTION;
      sym->locate_section = record->data.sname;
    }
  }
}

struct function_entry_t {
  sym_t* sym;
  ocode_t* bfunct;
  ocode_t* efunct;  // immutable: it stays the list's last element
  bool has_branch_instruction;
};

// The first walk over code: register references in their one form, and
// literal branches given label targets. To the list's end, or only through
// the first OC_EFUNCT.
void s_prepare(ocode_t* oc, bool through_efunct) {
  while (oc) {
    ocode_t* last = s_normalize_element(oc);
    s_convert_literal_branch(oc);
    if (through_efunct && oc->type == OC_EFUNCT) return;
    // A GOTO made a pseudo-branch has given up the second word it covered.
    oc = last == oc || oc->type != OC_INST ? oc->next : last->next;
  }
}

// Cuts the section's list into one list per function, each from its
// OC_BFUNCT to its OC_EFUNCT. Each function is prepared first; elements
// that are not code (markers, nops) are left out on the way, and the
// branch and skip instructions are noted. Each function is handed to
// `visit` as soon as it is cut, while its elements are still in the cache;
// what lies outside the functions is dropped.
template <typename Visit>
std::vector<function_entry_t> s_build_function_list(ocode_t* list, Visit visit) {
  std::vector<function_entry_t> flist;
  ocode_t* oc = list;
  while (oc) {
    if (oc->type != OC_BFUNCT) {
      oc = oc->next;
      continue;
    }
    s_prepare(oc, true);
    function_entry_t f = {oc->data.funct.sym, oc, nullptr, false};
    if (oc->prev) oc->prev->next = nullptr;
    oc->prev = nullptr;
    ocode_t* e = oc->next;
    while (e && e->type != OC_EFUNCT) {
      ocode_t* next = e->next;
      const bool code = e->type == OC_LABEL || e->type == OC_BFUNCT || e->type == OC_INST ||
                        (e->type >= OC_FIRST_PSEUDO_BRANCH && e->type <= OC_LAST_PSEUDO_BRANCH);
      if (!code) {
        if (e->prev) e->prev->next = e->next;
        if (e->next) e->next->prev = e->prev;
        e->prev = e->next = nullptr;
      } else if (e->type == OC_INST && is_branch(e)) {
        f.has_branch_instruction = true;
      }
      e = next;
    }
    TC_ASSERT(e);
    f.efunct = e;
    flist.push_back(f);
    oc = e->next;
    e->next = nullptr;
    if (oc) oc->prev = nullptr;
    visit(f);
  }
  return flist;
}

template <typename Pass>
bool s_repeat(Pass pass) {
  bool changed = false;
  while (pass()) changed = true;
  return changed;
}

void s_dump_blocks(const block_t* first) {
  if (!dump_assembly_level_basic_blocks) return;
  std::printf("\n\n++++++++++ Dump of assembly level basic blocks\n");
  dumpBasicBlocks(first);
  std::printf("\n++++++++++ end of assembly level basic block dump\n");
}

// The removal of what nothing needs.
bool s_remove_dead_code(const ocode_t* bfunct, block_t* first) {
  if (!opt_may_remove_dead_code(first)) return false;
  const type_t* fn = bfunct->data.funct.sym->data.var.type;
  type_t* result = fn && is_type_function(fn) ? type_function_return_type(fn) : nullptr;
  const bool changed = opt_dead_code_removal(result, first);
  if (result) type_free(result);
  return changed;
}

bool s_optimize_iteration(ocode_t* bfunct, int32_t* counter) {
  bool changed = false;
  if (do_branch_optimizations) changed |= s_repeat([&] { return s_branch_optimizations(bfunct); });
  block_t* first = s_calculate_basic_blocks(bfunct, counter);
  s_dump_blocks(first);
  for (block_t* b = first; b; b = b->next) s_peephole_optimizations(b);
  if (do_banking_optimizations || do_wreg_tracking) s_optimize_banking(first);
  if (do_code_straightening) changed |= s_repeat([&] { return s_straighten(first, counter); });
  if (do_tail_merging) changed |= s_repeat([&] { return s_tail_merging(first, counter); });
  if (do_conditional_invariant_code_motion)
    changed |= s_repeat([&] { return s_conditional_invariant_code_motion(first); });
  if (do_branch_optimizations) changed |= s_repeat([&] { return s_block_branch_optimizations(first); });
  if (do_unreachable_code_removal) changed |= s_repeat([&] { return s_unreachable_code_removal(first); });
  if (do_copy_propagation) changed |= opt_copy_propagation(first);
  if (do_redundant_store_elimination) changed |= opt_redundant_store_elimination(first);
  s_join_blocks(first);
  // Blocks made again for a removal that can find nothing would give the
  // same code back: only their numbers are used up.
  if (!do_dead_code_removal || !opt_may_remove_dead_code_in(bfunct)) {
    s_label_block_branches(first);
    s_free_blocks(first);
    if (do_dead_code_removal) s_skip_basic_blocks(bfunct, counter);
    return changed;
  }
  // The new blocks are found through the old ones, which the branches
  // still name.
  block_t* again = s_calculate_basic_blocks(bfunct, counter);
  s_free_blocks(first);
  changed |= s_remove_dead_code(bfunct, again);
  s_convert_block_branches(again);
  s_free_blocks(again);
  return changed;
}

// The block passes see only pseudo-branches; a function that still holds a
// branch or skip instruction is left as it is.
bool s_can_optimize(const function_entry_t& f) { return !f.sym->has_asm && !f.has_branch_instruction; }

void s_optimize_function(const function_entry_t& f) {
  int32_t counter = 1;
  for (int i = 0; i < MAX_ITERATIONS; ++i)
    if (!s_optimize_iteration(f.bfunct, &counter)) break;
}

void s_optimize_section(section_t* scn) {
  ocode_t* list = scn->ocode_list;
  if (!global_optimize_flag) {
    s_prepare(list, false);
  } else {
    std::vector<function_entry_t> flist = s_build_function_list(list, [](const function_entry_t& f) {
      if (s_can_optimize(f)) s_optimize_function(f);
    });
    TC_ASSERT(!flist.empty());
    for (size_t i = 0; i + 1 < flist.size(); ++i) {
      ocode_t* end = flist[i].efunct;
      TC_ASSERT(end->type == OC_EFUNCT && !end->next);
      end->next = flist[i + 1].bfunct;
      flist[i + 1].bfunct->prev = end;
    }
    list = flist.front().bfunct;
    if (do_procedural_abstraction) {
      // A negative count was read as unsigned: it repeats until a pass
      // abstracts nothing.
      perform_procedural_abstraction_passes(scn->entry, list, static_cast<uint32_t>(procedural_abstraction_count));
    }
    scn->ocode_list = s_post_process_and_resolve_branches(list);
    return;
  }
  scn->ocode_list = s_resolve_branches(list);
}

}  // namespace

// The flag of the one transformation no option selects.
int do_conditional_invariant_code_motion = 0;

void opt_init() { set_varlocate_receivers(opt_varlocate_bank, opt_varlocate_section); }

void opt_varlocate_bank(const char* name, int bank) {
  var_locate_t* record = s_push_record(name);
  record->kind = VARLOCATE_BANK;
  record->data.bank = bank;
}

void opt_varlocate_section(const char* name, const char* section) {
  var_locate_t* record = s_push_record(name);
  record->kind = VARLOCATE_SECTION;
  record->data.sname = unit_strdup(section);
  TC_ASSERT(record->data.sname);
}

void optimize_assembly() {
  s_apply_varlocate_records();
  if (!master_symbol_list) return;
  for (void* e = list_first(master_symbol_list); e; e = list_next(e)) {
    sym_t* entry = *static_cast<sym_t**>(e);
    if (entry->type != SYM_SECTION) continue;
    section_t* scn = entry->data.scn;
    if (scn->type != SECTION_CODE || scn->entry != entry || !scn->ocode_list) continue;
    s_optimize_section(scn);
  }
}

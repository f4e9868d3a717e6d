#pragma once
// The passes of the optimizer, shared between its files (and its tests).
// Each works on one function's blocks or on one code section's list.
#include <cstdint>

#include "compiler/back/block.h"
#include "compiler/back/ocode.h"

struct sym_t;

// Hoisting of what both arms of a conditional branch begin with; no option
// selects it.
extern int do_conditional_invariant_code_motion;

// Register references that can be named in two ways get one name.
void s_normalize_symref(sym_t*& sym, int32_t& offset);
void s_normalize_all_symrefs();

// Literal pseudo-branches (and branch instructions the selector wrote) get
// label targets, before any optimization.
void s_convert_literal_branches(ocode_t* list);
ocode_t* s_find_literal_branch_target(ocode_t* branch);

// An upper bound of the words between a pseudo-branch (or a CALL) and its
// target; 65535 when the target is not in a list.
int32_t s_max_distance_to_branch_target(const ocode_t* oc);
// Picks the form of every pseudo-branch, shortens near calls to RCALL and
// drops the labels nothing names any more. Returns the list's head.
ocode_t* s_resolve_branches(ocode_t* list);

// Basic blocks of one function.
block_t* s_calculate_basic_blocks(ocode_t* bfunct, int32_t* counter);
block_t* s_add_leader(block_t* first, ocode_t* element, int32_t* counter);
void s_add_adjacency(block_t* from, block_t* to);
void s_remove_adjacency(block_t* from, block_t* to);
blockset_t* add_to_blockset(blockset_t* set, block_t* block);
// The cell naming from names to instead; when to is there already, the
// cell goes.
blockset_t* s_replace_in_blockset(blockset_t* set, const block_t* from, block_t* to);
bool s_is_adjacency(const blockset_t* set, const block_t* block);
int s_number_of_predecessors(const block_t* block);
ocode_t* s_get_branch_target(const ocode_t* branch);
ocode_t* s_get_real_instruction(ocode_t* element);
void remove_instruction(ocode_t* element);
void remove_instruction_from_block(block_t* block, ocode_t* element);
void s_remove_block(block_t* block);
bool s_can_remove_block(const block_t* block);
// Joins the blocks into one list again; the blocks stay allocated.
void s_convert_block_branches(block_t* first);
void s_free_blocks(block_t* first);
void dumpBasicBlocks(const block_t* first);

// Branch and block transformations; each returns whether it changed code.
bool s_branch_optimizations(ocode_t* bfunct);
bool s_block_branch_optimizations(block_t* first);
bool s_unreachable_code_removal(block_t* first);
bool s_straighten(block_t* first, int32_t* counter);
bool s_tail_merging(block_t* first, int32_t* counter);
bool s_conditional_invariant_code_motion(block_t* first);
int s_compare_instructions(const ocode_t* a, const ocode_t* b);
// Same operands in every slot, relocations included.
bool opt_same_operands(const inst_t* a, const inst_t* b);

// Whether nothing after the element in its block can read the Z and N
// flags before they are set again.
bool opt_zn_dead_after(const block_t* block, const ocode_t* oc);

// Peephole rewrites; neither counts as a change.
bool s_peephole_optimizations(block_t* block);
bool s_post_process_peephole_optimizations(ocode_t* list);

// Bank selection and W tracking over one function's blocks.
void s_optimize_banking(block_t* first);
bool s_is_sym_in_bank(sym_t* sym, const bank_state_t& state);
bool s_is_in_bank(int32_t bank, const bank_state_t& state);
bool s_does_clobber_w(const ocode_t* oc);

// One pass of procedural abstraction over a code section.
bool perform_procedural_abstraction(sym_t* section_entry, ocode_t* list);

#pragma once
// The passes of the optimizer, shared between its files (and its tests).
// Each works on one function's blocks or on one code section's list.
#include <array>
#include <cstddef>
#include <cstdint>

#include "compiler/back/block.h"
#include "compiler/back/ocode.h"

struct sym_t;

// Hoisting of what both arms of a conditional branch begin with; no option
// selects it.
extern int do_conditional_invariant_code_motion;

// Register references that can be named in two ways get one name.
void s_normalize_symref(sym_t*& sym, int32_t& offset);
// Those of one element; returns the last element it covered: the second
// word of a two-word instruction it took along, else the element itself.
ocode_t* s_normalize_element(ocode_t* oc);

// A literal pseudo-branch (or a branch instruction the selector wrote) gets
// a label target, before any optimization. A GOTO that becomes a
// pseudo-branch gives up its second word.
void s_convert_literal_branch(ocode_t* oc);
ocode_t* s_find_literal_branch_target(ocode_t* branch);

// An upper bound of the words between a pseudo-branch (or a CALL) and its
// target; 65535 when the target is not in a list.
int32_t s_max_distance_to_branch_target(const ocode_t* oc);
// Picks the form of every pseudo-branch, shortens near calls to RCALL and
// drops the labels nothing names any more. Returns the list's head.
ocode_t* s_resolve_branches(ocode_t* list);
// The same, with the post-process peephole rewrites made in the same walk
// over the section: as s_post_process_peephole_optimizations and then
// s_resolve_branches.
ocode_t* s_post_process_and_resolve_branches(ocode_t* list);

// Basic blocks of one function.
block_t* s_calculate_basic_blocks(ocode_t* bfunct, int32_t* counter);
// Uses up the block numbers s_calculate_basic_blocks would, without making
// the blocks: for a build found unneeded, so that later blocks keep their
// numbers.
void s_skip_basic_blocks(ocode_t* bfunct, int32_t* counter);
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
// Its two steps: the blocks' elements linked into one list, and each
// branch given a label before its target block's first element. Between
// them the branches still name their blocks, so the blocks of the joined
// list can be made again while the old ones are kept: no label is made
// only to be taken out again.
void s_join_blocks(block_t* first);
void s_label_block_branches(block_t* first);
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
// The post-process rewrite of one element outside inline assembly: a CALL
// followed by a RETURN becomes a GOTO.
void s_tail_call_to_goto(ocode_t* oc);

// Bank selection and W tracking over one function's blocks.
void s_optimize_banking(block_t* first);
bool s_is_sym_in_bank(sym_t* sym, const bank_state_t& state);
bool s_is_in_bank(int32_t bank, const bank_state_t& state);
bool s_does_clobber_w(const ocode_t* oc);

// One pass of procedural abstraction over a code section.
bool perform_procedural_abstraction(sym_t* section_entry, ocode_t* list);
// Up to `passes` passes over a code section, until one abstracts nothing.
void perform_procedural_abstraction_passes(sym_t* section_entry, ocode_t* list, uint32_t passes);

// ---- Data-flow analysis of one function's blocks.

// A growable set of reference numbers: member i is bit i % 32 of word i / 32.
struct bitset_t {
  uint32_t nwords;
  uint32_t* bits;  // null when nwords is 0
};

bitset_t* alloc_bitset();
bitset_t* s_copy_bitset(const bitset_t* s);
void s_set_bit(bitset_t* s, uint32_t i);
bool s_test_bit(const bitset_t* s, uint32_t i);
void s_union_bitsets(bitset_t* dst, const bitset_t* src);
void s_intersect_bitsets(bitset_t* dst, const bitset_t* src);
void s_intersect_not_bitsets(bitset_t* dst, const bitset_t* src);
// dst becomes {0 .. n-1} minus dst.
void s_complement_bitset(bitset_t* s, uint32_t n);
void free_bitset(bitset_t* s);
void s_print_bitset(const bitset_t* s, uint32_t n);

// Condition flags, numbered by their bit in STATUS.
enum { CC_C = 0, CC_DC = 1, CC_Z = 2, CC_OV = 3, CC_N = 4 };
constexpr int32_t CC_FLAGS = 5;

// Kinds of reference.
enum { SYM_REF = 0, CC_REF = 1, PTR_REF = 2, CALL_REF = 3 };

struct ref_t;
struct chain_t {
  ref_t* def;
  chain_t* next;
};

// One definition or use: a byte, a flag, memory through a pointer register,
// or a call.
struct ref_t {
  int32_t type;
  block_t* block;
  ocode_t* oc;  // a two-word instruction's first word
  union {
    sym_t* sym;  // SYM_REF
    int32_t cc;  // CC_REF
  };
  int32_t offset;
  chain_t* chain;  // uses: the definitions that reach them, newest number first
  ref_t* next;     // uses: the next use of the same element
  bool stored;     // made by the analysis, in its map's store; others are freed one by one
};

struct symref_key_t {
  sym_t* sym;
  int32_t offset;
};

struct symref_node_t {
  symref_key_t key;
  bitset_t* value;
  symref_node_t* left;
  symref_node_t* right;
  uint32_t rank;  // where the key's symbol stands in the order, kept for the walks
};

int symrefkeycmp(const symref_key_t& a, const symref_key_t& b);
bitset_t* symref_btree_find(const symref_node_t* tree, const symref_key_t& key);
// Adds a node where the search ends (equal keys go right); callers look the
// key up first. Returns the root.
symref_node_t* symref_btree_add(symref_node_t* tree, const symref_key_t& key, bitset_t* value);
void symref_btree_free(symref_node_t* tree);

struct opt_map_store_t;

// The numbering of one kind of reference (definitions or uses). The sets
// of a map, and those the reaching analysis hangs on the blocks and
// elements, live in the map's store: they have the words of every number
// from the start, never grow and are never freed one by one.
struct bitset_map_t {
  uint32_t count;
  uint32_t capacity;
  ref_t** ref;
  bitset_t* cc_refs[CC_FLAGS];  // by flag number: C, DC, Z, OV, N
  bitset_t* ptr_refs;
  bitset_t* call_refs;
  opt_map_store_t* store;
};

constexpr uint32_t MAP_GROWTH = 128;

uint32_t s_add_to_map(bitset_map_t* map, ref_t* ref);
void free_bitset_map(bitset_map_t* map);

// Bits of ocode_t::dead_marks.
enum { DEAD_ESSENTIAL = 1 };

// The pointer registers: the kind of access a register symbol stands for
// and its FSR number.
enum { IND_NONE = 0, IND_INDF, IND_POSTINC, IND_POSTDEC, IND_PREINC, IND_PLUSW };
struct indirect_t {
  int32_t kind;
  int32_t fsr;
};
indirect_t opt_indirect_register(const sym_t* sym);
// The low byte's symbol of FSR0 to FSR2.
sym_t* opt_fsr_low(int32_t n);
// Bytes that a read through a pointer register never depends on: the
// compiler's temporaries (a null symbol in a unit without them) and the
// core registers no pointer reaches.
struct opt_byte_span_t {
  sym_t* sym;
  int32_t bytes;  // from offset 0
};
constexpr size_t OPT_POINTER_FREE_SPANS = 11;
std::array<opt_byte_span_t, OPT_POINTER_FREE_SPANS> opt_pointer_free_spans();
// The type of an object symbol, or of an element of an array of them, is
// volatile.
bool opt_is_volatile_sym(const sym_t* sym);

// What one element defines and uses, reported a reference at a time in the
// order the analysis numbers them: the one description of each
// instruction's effects on W, the flags and the registers that every pass
// reads. A two-word instruction's references belong to its first word;
// its WORD2 reports none.
struct opt_ref_sink_t {
  virtual void byte(sym_t* sym, int32_t offset) = 0;  // a named byte; STATUS comes as its flags
  virtual void flag(int32_t cc) = 0;
  // All five flags (STATUS, or an arithmetic result), as flag() would have
  // them one by one in the order Z, C, DC, OV, N; a sink that treats them
  // alike takes them in one call.
  virtual void all_flags();
  // Data memory through FSRn (INDFn and its kin); -1: a file register
  // given by number, which may be any byte.
  virtual void pointer(int32_t fsr) = 0;
  virtual void call() = 0;  // whatever a callee writes, or reads

 protected:
  ~opt_ref_sink_t() = default;
};
void opt_element_defs(const ocode_t* oc, opt_ref_sink_t& sink);
void opt_element_uses(const ocode_t* oc, opt_ref_sink_t& sink);

// Flags as a mask: bit CC_x.
constexpr uint32_t opt_flag_bit(int32_t cc) { return 1u << cc; }
constexpr uint32_t CC_ALL = (1u << CC_FLAGS) - 1;
// The flags the element certainly writes (a callee's writes are not known).
uint32_t opt_flags_defined(const ocode_t* oc);
// The flags the element may read; a callee, or a read through a pointer
// register, may read any.
uint32_t opt_flags_used(const ocode_t* oc);
// Whether running the writer may change a flag or a byte the reader reads.
bool opt_may_change_what_is_read(const ocode_t* writer, const ocode_t* reader);

bitset_map_t* opt_bitmap_defs(block_t* first);
bitset_map_t* opt_bitmap_uses(block_t* first);
// The sets it hangs on the blocks and elements belong to the map of defs.
void opt_reaching_defs(block_t* first, bitset_map_t* defs);
void opt_build_chains(const bitset_map_t* defs, bitset_map_t* uses);
// Clears what the analysis left on the blocks and elements, dead_marks
// apart; its storage goes with the maps.
void opt_free_analysis(block_t* first);

struct type_t;
// Removes what no essential element needs; the result type tells whether W
// holds the function's value at its end (null: it may).
bool opt_dead_code_removal(const type_t* result, block_t* first);
// The same after a data-flow analysis of the blocks, whose maps it does
// not need.
bool opt_dead_code_removal(const type_t* result, block_t* first, bitset_map_t* defs, bitset_map_t* uses);
// Whether a removal may find anything: an element it left stays marked
// essential, so only an element not marked so, and not immutable, can go.
bool opt_may_remove_dead_code(const block_t* first);
// The same over the function's list, before its blocks are made: over the
// elements they would hold, all but the labels the blocks do without. A
// label that must stay, which the blocks' build reports, also answers yes.
bool opt_may_remove_dead_code_in(const ocode_t* bfunct);
void s_print_defs(const block_t* first);
bool s_is_def_essential(const type_t* result, const ref_t* def);
// Marks the elements needed by themselves.
void s_initialize_essential(const type_t* result, block_t* first, const bitset_map_t* defs);
// Needed whatever reads what it defines: a call or a table write, what the
// optimizer must keep (and so what it reads), and the branch, skip or
// return that ends a block.
bool opt_is_needed_in_itself(const block_t* b, const ocode_t* oc);
// Marks the element essential, with the second word of a two-word
// instruction.
void opt_mark_essential(ocode_t* oc);
// Marks essential every element that removal keeps: those marked so
// before, those needed in themselves, those that touch a volatile object,
// those whose definitions reach the end and matter there, and every
// element that defines something one of them reads.
void opt_mark_needed_elements(const type_t* result, block_t* first);

// Local passes over each block; each returns whether it changed code.
bool opt_copy_propagation(block_t* first);
bool opt_redundant_store_elimination(block_t* first);

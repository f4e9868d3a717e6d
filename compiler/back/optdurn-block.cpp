// Basic blocks of one function and the flow graph between them, with the
// primitives the passes edit them with.
#include <cstdio>
#include <memory>
#include <vector>

#include "compiler/back/olayer.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

bool s_is_pseudo_branch(const ocode_t* oc) {
  return oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH;
}

block_t* s_new_block(int32_t* counter) {
  auto* block = unit_new<block_t>();
  block->number = (*counter)++;
  return block;
}

// The cells of the successor and predecessor sets. Each iteration over a
// function builds its flow graph again: cells given back are handed out
// again instead of going back to the compilation's store one by one.
class cell_pool_t {
 public:
  // Reuses a cell given back by release() before taking a fresh one, and opens a new chunk of 1024
  // only when the last one is full; chunks are never freed, so every cell stays valid. Each cell
  // is reset on the way out, so stale node, prev or next links from its last use never leak into a
  // set.
  blockset_t* make() {
    blockset_t* cell = free_;
    if (cell) {
      free_ = cell->next;
    } else {
      if (chunks_.empty() || at_ == kChunk) {
        chunks_.push_back(std::make_unique<blockset_t[]>(kChunk));
        at_ = 0;
      }
      cell = &chunks_.back()[at_++];
    }
    *cell = blockset_t{};
    return cell;
  }
  // Only next is set, to chain the free list; make() clears the rest.
  void release(blockset_t* cell) {
    cell->next = free_;
    free_ = cell;
  }

 private:
  static constexpr size_t kChunk = 1024;
  std::vector<std::unique_ptr<blockset_t[]>> chunks_;
  size_t at_ = 0;
  blockset_t* free_ = nullptr;
};

cell_pool_t& s_cells() {
  static cell_pool_t pool;
  return pool;
}

// Returns the set's new head, which is the removed cell's successor when the head itself goes.
// Removing a block that is not in the set trips the assertion and leaves the set unchanged.
blockset_t* s_remove_from_blockset(blockset_t* set, const block_t* block) {
  for (blockset_t* cell = set; cell; cell = cell->next) {
    if (cell->node != block) continue;
    if (cell->prev) cell->prev->next = cell->next;
    if (cell->next) cell->next->prev = cell->prev;
    blockset_t* head = cell == set ? cell->next : set;
    s_cells().release(cell);
    return head;
  }
  TC_ASSERT(!"the cell to remove");
  return set;
}

void s_free_blockset(blockset_t* set) {
  for (blockset_t* next; set; set = next) {
    next = set->next;
    s_cells().release(set);
  }
}

block_t* s_last_block(block_t* first) {
  while (first->next) first = first->next;
  return first;
}

void s_post_leftover_label(const ocode_t* label) {
  const sym_t* sym = label->data.label.sym;
  char text[512];
  if (sym)
    std::snprintf(text, sizeof text, "%s:%ld:OC_LABEL '%s' found in basic block.\n", label->file ? label->file : "",
                  static_cast<long>(label->line), sym->name);
  else
    std::snprintf(text, sizeof text, "%s:%ld:OC_LABEL found in basic block.\n", label->file ? label->file : "",
                  static_cast<long>(label->line));
  post_error(100, text);
}

// Splits the function's single element list into one list per block. Each block's end is read from
// the next block's first element's prev link, which is still intact at that point because that
// link is only cut when the loop reaches the next block. The last block runs to the end of the
// list.
void s_cut_blocks(block_t* first) {
  for (block_t* b = first; b; b = b->next) {
    if (b->bblock->prev) b->bblock->prev->next = nullptr;
    b->bblock->prev = nullptr;
    if (b->next) {
      TC_ASSERT(b->next->bblock->prev);
      b->eblock = b->next->bblock->prev;
    } else {
      ocode_t* oc = b->bblock;
      while (oc->next) oc = oc->next;
      b->eblock = oc;
    }
  }
}

// One walk over the cut blocks: a block holding an element the optimizer
// must keep is immutable (the function's closing element apart); labels
// go, as the branches name blocks now; a label that must stay is an error.
void s_sweep_blocks(block_t* first) {
  // The OC_EFUNCT that closes the list is immutable, but it does not make its block immutable.
  for (block_t* b = first; b; b = b->next) {
    for (ocode_t* oc = b->bblock, *next; oc; oc = next) {
      next = oc->next;
      if (oc->immutable && !(oc->type == OC_EFUNCT && !oc->next)) b->isImmutable = 1;
      if (oc->type != OC_LABEL) continue;
      if (oc->immutable) {
        s_post_leftover_label(oc);
        continue;
      }
      // Leaders are real instructions, pseudo-branches or the function's bounds, never labels, so
      // a label always has an element before it in its block.
      TC_ASSERT(oc != b->bblock);
      if (oc == b->eblock) b->eblock = oc->prev;
      remove_instruction(oc);
    }
  }
}

// A conditional pseudo-branch has two successors, its target and the fall-through; OC_BRANCH has
// only its target. A return goes to the last block, which holds the OC_EFUNCT. add_to_blockset
// drops duplicates, so a conditional branch to the next block gives one edge, not two.
void s_build_edges(block_t* first) {
  block_t* last = s_last_block(first);
  for (block_t* b = first; b; b = b->next) {
    ocode_t* end = b->eblock;
    if (s_is_pseudo_branch(end)) {
      s_add_adjacency(b, end->data.branch.block);
      if (end->type != OC_BRANCH && b->next) s_add_adjacency(b, b->next);
    } else if (is_return(end)) {
      s_add_adjacency(b, last);
    } else if (b->next) {
      s_add_adjacency(b, b->next);
    }
  }
}

}  // namespace

// Keeps the list sorted by each block's first element number. For blocks at elements 0, 5 and 9,
// element 7 is linked between 5 and 9. A leader already present returns its block; the new block
// is released, but the counter has still moved on by one.
block_t* s_add_leader(block_t* first, ocode_t* element, int32_t* counter) {
  block_t* block = s_new_block(counter);
  block->bblock = element;
  if (!first) return block;
  block_t* at = first;
  block_t* last = nullptr;
  for (; at; last = at, at = at->next) {
    if (at->bblock == element) {
      unit_release(block);
      return at;
    }
    if (at->bblock->number >= element->number) break;
  }
  if (!at) {
    last->next = block;
    block->prev = last;
    return block;
  }
  block->next = at;
  block->prev = at->prev;
  if (at->prev) at->prev->next = block;
  at->prev = block;
  return block;
}

namespace {

// The blocks made so far, by the number of their first element: a leader
// is found without walking the list, and the blocks are linked in the
// order of their first elements once all are made.
using leader_index_t = std::vector<block_t*>;

leader_index_t& s_leader_index() {
  static leader_index_t index;  // reused from one function to the next
  return index;
}

// As s_add_leader, numbering the blocks alike: a leader met again counts
// as a block made and dropped.
block_t* s_add_indexed_leader(leader_index_t& index, ocode_t* element, int32_t* counter) {
  // On a repeat leader the counter still advances, so blocks are numbered as s_add_leader would
  // number them.
  TC_ASSERT(element->number >= 0 && static_cast<size_t>(element->number) < index.size());  // an element of the function
  block_t*& at = index[static_cast<size_t>(element->number)];
  if (at) {
    ++*counter;
    return at;
  }
  at = s_new_block(counter);
  at->bblock = element;
  return at;
}

// The index is in element order, so linking its non-null entries in turn gives the layout order.
void s_link_leaders(const leader_index_t& index) {
  block_t* last = nullptr;
  for (block_t* b : index) {
    if (!b) continue;
    b->prev = last;
    if (last) last->next = b;
    last = b;
  }
}

}  // namespace

namespace {

// Hands each leader to `leader` in the order the blocks are numbered: the
// OC_BFUNCT, the first instruction, the target of each branch and the
// instruction after it, the instruction after each return, the OC_EFUNCT;
// a branch's target comes with the branch. Without kFind, only the count
// matters: each leader is handed over as null. Returns the OC_EFUNCT.
template <bool kFind, typename Leader>
ocode_t* s_walk_leaders(ocode_t* bfunct, Leader leader) {
  // With kFind, a leader at a label or other non-instruction moves to the first real element at or
  // after it.
  const auto real = [](ocode_t* element) { return kFind ? s_get_real_instruction(element) : nullptr; };
  leader(bfunct, nullptr);
  leader(real(bfunct->next), nullptr);
  ocode_t* oc = bfunct;
  for (; oc->type != OC_EFUNCT; oc = oc->next) {
    TC_ASSERT(oc->next);
    if (is_branch(oc)) {
      TC_ASSERT(s_is_pseudo_branch(oc));
      // The branch goes with its target, so that the caller can point the branch at the target's
      // block.
      leader(kFind ? real(s_get_branch_target(oc)) : nullptr, oc);
      leader(real(oc->next), nullptr);
    } else if (is_return(oc)) {
      leader(real(oc->next), nullptr);
    }
  }
  leader(oc, nullptr);
  return oc;
}

}  // namespace

// Numbers the elements and sizes the index to match. Each branch then becomes a BLOCK_BRANCH to
// its target's block. Linking, cutting, sweeping and edge building must run in that order: cutting
// needs the blocks in layout order, sweeping needs each block's end, and edges read the final
// element of each block. The first and last blocks are made immutable, so the passes never remove
// them.
block_t* s_calculate_basic_blocks(ocode_t* bfunct, int32_t* counter) {
  TC_ASSERT(bfunct && bfunct->type == OC_BFUNCT);
  const int32_t length = ocode_enumerate(bfunct);
  leader_index_t& index = s_leader_index();
  index.assign(static_cast<size_t>(length), nullptr);
  s_walk_leaders<true>(bfunct, [&](ocode_t* element, ocode_t* branch) {
    block_t* block = s_add_indexed_leader(index, element, counter);
    if (!branch) return;
    branch->data.branch.type = BLOCK_BRANCH;
    branch->data.branch.block = block;
  });
  block_t* first = index[static_cast<size_t>(bfunct->number)];
  // The OC_BFUNCT's block, numbered lowest, comes first.
  s_link_leaders(index);
  s_cut_blocks(first);
  s_sweep_blocks(first);
  s_build_edges(first);
  first->isImmutable = 1;
  s_last_block(first)->isImmutable = 1;
  return first;
}

// Moves the counter on by exactly as many leaders as s_calculate_basic_blocks would count, so
// later functions number their blocks alike.
void s_skip_basic_blocks(ocode_t* bfunct, int32_t* counter) {
  TC_ASSERT(bfunct && bfunct->type == OC_BFUNCT);
  s_walk_leaders<false>(bfunct, [&](ocode_t*, ocode_t*) { ++*counter; });
}

// Adds the new cell at the front and returns it as the new head; a block already in the set is not
// added twice.
blockset_t* add_to_blockset(blockset_t* set, block_t* block) {
  if (s_is_adjacency(set, block)) return set;
  blockset_t* cell = s_cells().make();
  cell->node = block;
  cell->next = set;
  if (set) set->prev = cell;
  return cell;
}

// If `to` is already in the set, `from` is just dropped, so the set never holds a block twice.
blockset_t* s_replace_in_blockset(blockset_t* set, const block_t* from, block_t* to) {
  if (s_is_adjacency(set, to)) return s_remove_from_blockset(set, from);
  for (blockset_t* cell = set; cell; cell = cell->next)
    if (cell->node == from) {
      cell->node = to;
      return set;
    }
  TC_ASSERT(!"the cell to rename");
  return set;
}

bool s_is_adjacency(const blockset_t* set, const block_t* block) {
  for (; set; set = set->next)
    if (set->node == block) return true;
  return false;
}

// The successor and predecessor sets are always changed together, so each edge is seen from both
// ends.
void s_add_adjacency(block_t* from, block_t* to) {
  from->succ = add_to_blockset(from->succ, to);
  to->pred = add_to_blockset(to->pred, from);
}

void s_remove_adjacency(block_t* from, block_t* to) {
  from->succ = s_remove_from_blockset(from->succ, to);
  to->pred = s_remove_from_blockset(to->pred, from);
}

int s_number_of_predecessors(const block_t* block) {
  TC_ASSERT(block);
  int n = 0;
  for (const blockset_t* cell = block->pred; cell; cell = cell->next) ++n;
  return n;
}

// A symbol target goes through the label's element, and a block target through the block's first
// element. A missing target is printed before the assertion fires.
ocode_t* s_get_branch_target(const ocode_t* branch) {
  TC_ASSERT(s_is_pseudo_branch(branch));
  ocode_t* target = nullptr;
  switch (branch->data.branch.type) {
    case SYMBOL_BRANCH:
      target = branch->data.branch.sym->data.label_element;
      break;
    case LABEL_BRANCH:
      target = branch->data.branch.label;
      break;
    case BLOCK_BRANCH:
      target = branch->data.branch.block ? branch->data.branch.block->bblock : nullptr;
      break;
    default:
      TC_ASSERT(!"a branch with a target element");
  }
  if (!target) printOcode(branch, true);
  TC_ASSERT(target);
  return target;
}

// Returns null only when the list runs out before an instruction, a pseudo-branch or an OC_EFUNCT
// is found.
ocode_t* s_get_real_instruction(ocode_t* element) {
  TC_ASSERT(element);
  for (; element; element = element->next)
    if (element->type == OC_INST || s_is_pseudo_branch(element) || element->type == OC_EFUNCT) return element;
  return nullptr;
}

// An immutable element stays linked and is not freed.
void remove_instruction(ocode_t* element) {
  if (element->immutable) return;
  if (element->prev) element->prev->next = element->next;
  if (element->next) element->next->prev = element->prev;
  ocodeFree(element);
}

// The block's bounds are moved before the element is freed, because they read its next and prev
// links. If this was the block's only element, the block goes too. Each predecessor is sent on to
// the block that follows in layout, where an empty block would have fallen through: its successor
// cell is renamed, and any BLOCK_BRANCH at its end that named the emptied block is pointed at the
// following block.
void remove_instruction_from_block(block_t* block, ocode_t* element) {
  if (element->immutable) return;
  const bool only = block->bblock == element && block->eblock == element;
  if (block->bblock == element) block->bblock = element->next;
  if (block->eblock == element) block->eblock = element->prev;
  remove_instruction(element);
  if (!only) return;
  TC_ASSERT(!block->isImmutable);
  block_t* after = block->next;
  TC_ASSERT(after);
  while (block->succ) s_remove_adjacency(block, block->succ->node);
  while (block->pred) {
    block_t* p = block->pred->node;
    // Removed by hand, not with s_remove_adjacency, because the predecessor's successor cell is
    // renamed rather than removed.
    block->pred = s_remove_from_blockset(block->pred, p);
    p->succ = s_replace_in_blockset(p->succ, block, after);
    after->pred = add_to_blockset(after->pred, p);
    ocode_t* end = p->eblock;
    if (end && s_is_pseudo_branch(end) && end->data.branch.type == BLOCK_BRANCH && end->data.branch.block == block)
      end->data.branch.block = after;
  }
  // The emptied block has no elements left to remove.
  block->bblock = block->eblock = nullptr;
  s_remove_block(block);
}

bool s_can_remove_block(const block_t* block) { return !block->isImmutable; }

// NOPs, labels and a function bound that ends the block are kept; every other element is removed.
// The block must have neighbours on both sides, so the first and last blocks can never come here.
void s_remove_block(block_t* block) {
  if (block->bblock) {
    TC_ASSERT(block->bblock->type != OC_BFUNCT);
    for (ocode_t* oc = block->bblock, *next; oc; oc = next) {
      next = oc == block->eblock ? nullptr : oc->next;
      if (oc == block->eblock && (oc->type == OC_BFUNCT || oc->type == OC_EFUNCT)) break;
      if (oc->type == OC_NOP || oc->type == OC_LABEL) continue;
      remove_instruction(oc);
    }
  }
  TC_ASSERT(block->prev && block->next);
  block->prev->next = block->next;
  block->next->prev = block->prev;
  s_free_blockset(block->succ);
  s_free_blockset(block->pred);
  unit_release(block);
}

// The blocks are joined back into one list before any label is inserted.
void s_convert_block_branches(block_t* first) {
  s_join_blocks(first);
  s_label_block_branches(first);
}

// The assertion checks that each pair of adjacent blocks is still cut apart before it is linked
// again.
void s_join_blocks(block_t* first) {
  for (block_t* b = first; b && b->next; b = b->next) {
    TC_ASSERT(!b->eblock->next && !b->next->bblock->prev);
    b->eblock->next = b->next->bblock;
    b->next->bblock->prev = b->eblock;
  }
}

// Each block branch gets a label at its target block's first element and becomes a LABEL_BRANCH.
// The check walks the joined list from the first element, so it sees every pseudo-branch,
// including those not at a block's end.
void s_label_block_branches(block_t* first) {
  for (block_t* b = first; b; b = b->next) {
    ocode_t* end = b->eblock;
    if (!is_branch(end)) continue;
    TC_ASSERT(s_is_pseudo_branch(end) && end->data.branch.type == BLOCK_BRANCH);
    ocode_t* label = objInsertLabel(end->data.branch.block->bblock);
    end->data.branch.type = LABEL_BRANCH;
    end->data.branch.label = label;
    end->data.branch.block = nullptr;
  }
  for (ocode_t* oc = first->bblock; oc; oc = oc->next)
    if (s_is_pseudo_branch(oc)) TC_ASSERT(oc->data.branch.type != BLOCK_BRANCH);
}

// The set cells go back to the pool, to be handed out again when the next flow graph is built.
void s_free_blocks(block_t* first) {
  for (block_t* b = first, *next; b; b = next) {
    next = b->next;
    s_free_blockset(b->succ);
    s_free_blockset(b->pred);
    unit_release(b);
  }
}

void dumpBasicBlocks(const block_t* first) {
  for (const block_t* b = first; b; b = b->next) {
    std::printf("\nBLOCK #%d:\n", b->number);
    std::printf("    predecessors: ");
    if (!b->pred) std::printf("none\n");
    for (const blockset_t* c = b->pred; c; c = c->next) std::printf("#%d ", c->node->number);
    std::printf("\n    successors: ");
    if (!b->succ) std::printf("none\n");
    for (const blockset_t* c = b->succ; c; c = c->next) std::printf("#%d ", c->node->number);
    std::printf("\n");
    for (const ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) printOcode(oc, true);
  }
}

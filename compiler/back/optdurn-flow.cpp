// Control-flow transformations of one function: branch threading over the
// element list, then, on the blocks, straightening, tail merging, the
// inversion of a conditional branch over a branch, and the removal of
// blocks nothing reaches.
#include <unordered_set>
#include <vector>

#include "compiler/back/gendurn.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

bool s_is_pseudo_branch(const ocode_t* oc) {
  return oc && oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH;
}
bool s_is_conditional(const ocode_t* oc) {
  return oc && oc->type >= OC_FIRST_CONDITIONAL_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH;
}
bool s_is_jump(const ocode_t* oc) { return oc && oc->type == OC_BRANCH; }

ocode_t* s_real_target(const ocode_t* br) { return s_get_real_instruction(s_get_branch_target(br)); }

void s_take_target(ocode_t* to, const ocode_t* from) {
  to->data.branch.type = from->data.branch.type;
  to->data.branch.literal = from->data.branch.literal;
  to->data.branch.sym = from->data.branch.sym;
  to->data.branch.label = from->data.branch.label;
  to->data.branch.block = from->data.branch.block;
  to->data.branch.resolved = from->data.branch.resolved;
}

bool s_same_test(const ocode_t* a, const ocode_t* b) {
  if (a->type != b->type) return false;
  if (a->type != OC_BTFBS && a->type != OC_BTFBC) return true;
  const auto& x = a->data.branch;
  const auto& y = b->data.branch;
  return x.file == y.file && x.file_offset == y.file_offset && x.bit == y.bit && x.access == y.access;
}

int32_t s_inverse(int32_t kind) {
  static const int32_t pairs[][2] = {{OC_BZ, OC_BNZ},   {OC_BC, OC_BNC}, {OC_BOV, OC_BNOV},
                                     {OC_BN, OC_BNN},   {OC_BTFBS, OC_BTFBC}};
  for (const auto& p : pairs) {
    if (p[0] == kind) return p[1];
    if (p[1] == kind) return p[0];
  }
  TC_ASSERT(!"a conditional kind");
  return kind;
}

void s_make_block_branch(ocode_t* oc, block_t* target) {
  oc->type = OC_BRANCH;
  oc->data = {};
  oc->data.branch.type = BLOCK_BRANCH;
  oc->data.branch.block = target;
}

bool s_single_element(const block_t* b) { return b->bblock == b->eblock; }

int s_count(const blockset_t* set) {
  int n = 0;
  for (; set; set = set->next) ++n;
  return n;
}

// Takes tgt out of the layout and appends its elements to b, whose final
// branch goes.
void s_absorb(block_t* b, block_t* tgt) {
  tgt->prev->next = tgt->next;
  if (tgt->next) tgt->next->prev = tgt->prev;
  ocode_t* branch = b->eblock;
  ocode_t* before = branch == b->bblock ? nullptr : branch->prev;
  remove_instruction(branch);
  if (before) {
    before->next = tgt->bblock;
    tgt->bblock->prev = before;
  } else {
    b->bblock = tgt->bblock;
  }
  b->eblock = tgt->eblock;
  // tgt's edges become b's.
  while (b->succ) s_remove_adjacency(b, b->succ->node);
  while (tgt->pred) s_remove_adjacency(tgt->pred->node, tgt);
  while (tgt->succ) {
    block_t* s = tgt->succ->node;
    s_remove_adjacency(tgt, s);
    s_add_adjacency(b, s == tgt ? b : s);
  }
}

void s_insert_after(block_t* at, block_t* nb) {
  nb->prev = at;
  nb->next = at->next;
  if (at->next) at->next->prev = nb;
  at->next = nb;
}

// The common tail of two blocks, walking back from a and b; returns its
// length and leaves a and b at its first elements.
int s_common_tail(ocode_t*& a, ocode_t*& b, const block_t* ba, const block_t* bb) {
  int k = 0;
  ocode_t* x = a;
  ocode_t* y = b;
  ocode_t* fa = nullptr;
  ocode_t* fb = nullptr;
  while (x && y && !x->immutable && !y->immutable && s_compare_instructions(x, y) == 0) {
    ++k;
    fa = x;
    fb = y;
    if (x == ba->bblock || y == bb->bblock) break;
    x = x->prev;
    y = y->prev;
  }
  a = fa;
  b = fb;
  return k;
}

bool s_is_word2(const ocode_t* oc) { return oc->type == OC_INST && oc->data.inst.ins->opcode == WORD2; }

enum end_kind_t { END_JUMP, END_RETURN, END_FALL, END_OTHER };
end_kind_t s_end_kind(const block_t* b) {
  if (s_is_jump(b->eblock)) return END_JUMP;
  if (is_return(b->eblock)) return END_RETURN;
  if (is_branch(b->eblock)) return END_OTHER;
  return END_FALL;
}

// Merges the common tail of b and b2, which share their only successor s.
// Returns 1 when merged, 0 to try the next b2, -1 when b is done.
int s_merge_tails(block_t* b, block_t* b2, block_t* s, int32_t* counter) {
  if (s_single_element(b) || s_single_element(b2)) return -1;
  const end_kind_t eb = s_end_kind(b);
  const end_kind_t eb2 = s_end_kind(b2);
  block_t* branch;
  block_t* straight;
  ocode_t* x;
  ocode_t* y;
  if (eb == END_JUMP && eb2 == END_JUMP) {
    branch = b, straight = b2;
    x = b->eblock->prev, y = b2->eblock->prev;
  } else if (eb == END_RETURN || eb2 == END_RETURN) {
    if (eb != END_RETURN || eb2 != END_RETURN) return 0;
    branch = b, straight = b2;
    x = b->eblock, y = b2->eblock;
  } else if (eb == END_JUMP && eb2 == END_FALL) {
    branch = b, straight = b2;
    x = b->eblock->prev, y = b2->eblock;
  } else if (eb == END_FALL && eb2 == END_JUMP) {
    branch = b2, straight = b;
    x = b2->eblock->prev, y = b->eblock;
  } else {
    return 0;
  }
  int k = s_common_tail(x, y, branch, straight);
  if (k == 0) return eb == END_RETURN ? -1 : 0;
  if (s_is_word2(x)) {
    if (x == branch->eblock || y == straight->eblock) return 0;
    x = x->next, y = y->next;
  }
  if (x == branch->eblock) return 0;
  // The tail leaves branch, whose last element jumps to it instead.
  if (branch->bblock == x) branch->bblock = branch->eblock;
  for (ocode_t* oc = x, *next; oc != branch->eblock; oc = next) {
    next = oc->next;
    remove_instruction(oc);
  }
  block_t* target = straight;
  if (y != straight->bblock) {
    block_t* nb = unit_new<block_t>();
    nb->number = (*counter)++;
    nb->bblock = y;
    nb->eblock = straight->eblock;
    straight->eblock = y->prev;
    straight->eblock->next = nullptr;
    y->prev = nullptr;
    s_insert_after(straight, nb);
    s_remove_adjacency(straight, s);
    s_add_adjacency(straight, nb);
    s_add_adjacency(nb, s);
    target = nb;
  }
  s_remove_adjacency(branch, s);
  s_add_adjacency(branch, target);
  s_make_block_branch(branch->eblock, target);
  return 1;
}

}  // namespace

// Every slot is compared, so that two second words differ by their
// operand whatever the instruction table says of them.
bool opt_same_operands(const inst_t* a, const inst_t* b) {
  for (int slot = 0; slot < INST_OPERAND_SLOTS; ++slot) {
    const inst_operand_t& x = a->operand[slot];
    const inst_operand_t& y = b->operand[slot];
    if (x.type != y.type) return false;
    if (x.type == SYMBOL_OP && (x.data.symbol.sym != y.data.symbol.sym || x.data.symbol.offset != y.data.symbol.offset ||
                                x.reloc_type != y.reloc_type))
      return false;
    if (x.type == LITERAL_OP && x.data.literal != y.data.literal) return false;
  }
  return true;
}

int s_compare_instructions(const ocode_t* a, const ocode_t* b) {
  TC_ASSERT(a->type == OC_INST || s_is_pseudo_branch(a));
  TC_ASSERT(b->type == OC_INST || s_is_pseudo_branch(b));
  if (a->type != b->type) return 1;
  if (a->type == OC_INST) {
    const inst_t* x = a->data.inst.ins;
    const inst_t* y = b->data.inst.ins;
    return x->opcode == y->opcode && opt_same_operands(x, y) ? 0 : 1;
  }
  // Bit tests are never set side by side; they count as different.
  if (a->type == OC_BTFBS || a->type == OC_BTFBC) return 1;
  return s_get_branch_target(a) == s_get_branch_target(b) ? 0 : 1;
}

bool s_branch_optimizations(ocode_t* bfunct) {
  bool changed = false;
  // Removals keep the order of the numbers, which is all rule 3 asks.
  ocode_enumerate(bfunct);
  for (ocode_t* oc = bfunct, *next; oc && oc->type != OC_EFUNCT; oc = next) {
    next = oc->next;
    if (!s_is_pseudo_branch(oc) || oc->immutable) continue;
    ocode_t* t = s_real_target(oc);
    // 1: a conditional branch to where the jump after it goes anyway.
    if (s_is_conditional(oc) && s_is_jump(oc->next) && s_real_target(oc->next) == t) {
      remove_instruction(oc);
      continue;
    }
    // 2: the target tests the same again.
    if (s_is_conditional(oc) && t != oc && s_is_pseudo_branch(t) && s_same_test(oc, t) && s_real_target(t) != t) {
      s_take_target(oc, t);
      changed = true;
      continue;
    }
    // 3: a branch over nothing that takes space.
    if (s_max_distance_to_branch_target(oc) == 1 && t->number > oc->number) {
      remove_instruction(oc);
      changed = true;
      continue;
    }
    // 4: to a jump: straight to where it goes.
    if (s_is_jump(t) && t != oc && s_real_target(t) != t) {
      s_take_target(oc, t);
      changed = true;
      continue;
    }
    // 5: a jump to a return returns.
    if (s_is_jump(oc) && is_return(t)) {
      oc->type = OC_INST;
      oc->data = {};
      oc->data.inst.ins = inst_copy(t->data.inst.ins);
      changed = true;
    }
  }
  return changed;
}

bool s_block_branch_optimizations(block_t* first) {
  bool changed = false;
  for (block_t* b = first; b; b = b->next) {
    ocode_t* c = b->eblock;
    block_t* n = b->next;
    if (!s_is_conditional(c) || c->immutable || !n || !s_single_element(n) || !s_is_jump(n->bblock)) continue;
    if (s_number_of_predecessors(n) != 1 || n->pred->node != b || c->data.branch.block != n->next) continue;
    if (n->isImmutable) continue;
    ocode_t* u = n->bblock;
    block_t* target = u->data.branch.block;
    c->type = s_inverse(c->type);
    c->data.branch.block = target;
    s_remove_adjacency(b, n);
    s_remove_adjacency(n, target);
    s_add_adjacency(b, target);
    n->bblock = n->eblock = nullptr;
    u->prev = u->next = nullptr;
    remove_instruction(u);
    n->prev->next = n->next;
    if (n->next) n->next->prev = n->prev;
    unit_release(n);
    changed = true;
  }
  return changed;
}

bool s_unreachable_code_removal(block_t* first) {
  bool changed = false;
  for (block_t* b = first, *next; b; b = next) {
    next = b->next;
    if (b->pred || !s_can_remove_block(b)) continue;
    while (b->succ) s_remove_adjacency(b, b->succ->node);
    s_remove_block(b);
    changed = true;
  }
  return changed;
}

// The blocks the function's entry reaches along its successor sets.
std::unordered_set<const block_t*> s_reachable_blocks(block_t* first) {
  std::unordered_set<const block_t*> seen{first};
  std::vector<const block_t*> work{first};
  while (!work.empty()) {
    const block_t* b = work.back();
    work.pop_back();
    for (const blockset_t* s = b->succ; s; s = s->next)
      if (seen.insert(s->node).second) work.push_back(s->node);
  }
  return seen;
}

// Only code the entry reaches is straightened: in a loop nothing enters
// (code after a return), every block has the one predecessor before it, so
// pulling each target up behind its jump would go round that loop forever.
bool s_straighten(block_t* first, int32_t* counter) {
  const std::unordered_set<const block_t*> reachable = s_reachable_blocks(first);
  for (block_t* b = first; b; b = b->next) {
    if (!s_is_jump(b->eblock) || b->eblock->immutable) continue;
    if (!reachable.count(b)) continue;
    block_t* tgt = b->eblock->data.branch.block;
    if (tgt == b || s_number_of_predecessors(tgt) != 1 || tgt->isImmutable) continue;
    if (s_single_element(b) && b->prev && is_skip_conditional(b->prev->eblock)) continue;
    if (s_is_jump(tgt->eblock)) {
      s_absorb(b, tgt);
      unit_release(tgt);
      return true;
    }
    if (!s_is_conditional(tgt->eblock) || s_is_adjacency(b->pred, tgt)) return false;
    block_t* m = tgt->next;
    TC_ASSERT(m);
    const ocode_t* last = tgt->eblock;
    const block_t* taken = last->data.branch.block;
    s_absorb(b, tgt);
    // The test's fall-through was the block after tgt: a jump keeps it.
    auto* nb = unit_new<block_t>();
    nb->number = (*counter)++;
    nb->bblock = nb->eblock = ocodeBranchBlock(m, last->line, last->file);
    s_insert_after(b, nb);
    if (taken != m) s_remove_adjacency(b, m);
    s_add_adjacency(b, nb);
    s_add_adjacency(nb, m);
    unit_release(tgt);
    return true;
  }
  return false;
}

bool s_tail_merging(block_t* first, int32_t* counter) {
  bool changed = false;
  for (block_t* b = first->next; b; b = b->next) {
    if (s_count(b->succ) != 1) continue;
    block_t* s = b->succ->node;
    for (block_t* b2 = b->next; b2; b2 = b2->next) {
      if (s_count(b2->succ) != 1 || b2->succ->node != s) continue;
      const int merged = s_merge_tails(b, b2, s, counter);
      if (merged == 0) continue;
      changed |= merged > 0;
      break;
    }
  }
  return changed;
}

// Moving e above c must not change what c tests: a flag, or the byte a
// bit test reads.
bool s_does_intefere_with_conditional_branch(const ocode_t* e, const ocode_t* c) {
  return e->type == OC_INST && opt_may_change_what_is_read(e, c);
}

bool s_conditional_invariant_code_motion(block_t* first) {
  bool changed = false;
  for (block_t* b = first; b; b = b->next) {
    ocode_t* c = b->eblock;
    if (!s_is_conditional(c) || c->immutable || !b->succ) continue;
    block_t* s1 = b->succ->node;
    block_t* s2 = b->succ->next ? b->succ->next->node : s1;
    if (s_number_of_predecessors(s1) != 1 || s_number_of_predecessors(s2) != 1) continue;
    while (!s_single_element(s1) && !s_single_element(s2)) {
      ocode_t* e1 = s1->bblock;
      ocode_t* e2 = s2->bblock;
      if (e1->immutable || e2->immutable || s_is_pseudo_branch(e1) || s_compare_instructions(e1, e2) != 0) break;
      if (s_does_intefere_with_conditional_branch(e1, c)) break;
      // A two-word instruction moves only with its second word, which
      // must agree too; such pairs stay.
      if (s_is_word2(e1->next)) break;
      s1->bblock = e1->next;
      e1->next->prev = nullptr;
      e1->prev = c->prev;
      e1->next = c;
      if (c->prev) c->prev->next = e1;
      c->prev = e1;
      if (b->bblock == c) b->bblock = e1;
      if (s2 != s1) {
        s2->bblock = e2->next;
        e2->next->prev = nullptr;
        e2->prev = e2->next = nullptr;
        remove_instruction(e2);
      }
      changed = true;
    }
  }
  return changed;
}

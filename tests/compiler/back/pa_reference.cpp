// The first, quadratic procedural abstraction, kept as the oracle of the
// differential test: it compares every start position with every other and
// walks the whole list for keys and leaders. Same results, element for
// element, as the pass the compiler runs; nothing but the tests calls it.
// It has the one mend the pass has: a new occurrence that shares an element
// with an item's occurrence counts as overlapping it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "compiler/back/olayer.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"
#include "tests/compiler/back/pa_reference.h"

namespace pa_reference {
namespace {

// One occurrence of a sequence, from first to last inclusive, inside block. An occurrence with
// overlaps set shares elements with another occurrence of the same item. It stays in the list but
// is never counted, printed or replaced.
struct pa_match_t {
  block_t* block;
  ocode_t* first;
  ocode_t* last;
  bool overlaps;
};

// length is the number of elements in the sequence. count is the number of non-overlapping
// occurrences, and an item is created from a pair with count 2.
struct pa_item_t {
  int32_t length;
  int32_t count;
  std::vector<pa_match_t> matches;  // most recently added first
};

// Keys and procedure numbers run across the compilation.
int32_t s_key = 1;
// Gives each made procedure the next name, __pa_0, __pa_1 and so on. Because it is not reset
// between calls of perform, names stay distinct across sections until the unit is released.
unsigned long s_procedure_number = 0;
// Makes perform register s_reset_counters with unit_at_release only once per unit. The reset
// clears it, so the next unit registers again.
bool s_reset_registered = false;

void s_reset_counters() {
  s_key = 1;
  s_procedure_number = 0;
  s_reset_registered = false;
}

// State for one call of perform. elements[k] holds the elements of blocks[k], and the two share
// indices only while the dictionary is built, because made procedures later insert their blocks at
// the front. block_id numbers every block made.
struct pass_t {
  sym_t* section;
  std::vector<block_t*> blocks;  // the pass's blocks, new procedures' first
  std::vector<std::vector<ocode_t*>> elements;  // of each block found by the walk
  std::vector<pa_item_t> dictionary;
  int32_t block_id = 0;
};

// A null element counts as no pseudo-branch, which lets callers pass a possibly missing successor.
bool s_is_pseudo_branch(const ocode_t* oc) {
  return oc && oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH;
}
// Only instructions and pseudo-branches are compared for keys; labels and function markers always
// get a fresh key, so no sequence runs across them.
bool s_is_code(const ocode_t* oc) { return oc->type == OC_INST || s_is_pseudo_branch(oc); }

// A function whose body the pass must not look into: the user's assembly,
// or branch instructions that are not pseudo-branches.
bool s_is_opaque(const ocode_t* bfunct) {
  // A function is opaque when it is marked as holding the user's assembly or when it contains a
  // real branch instruction up to its OC_EFUNCT.
  if (bfunct->data.funct.sym && bfunct->data.funct.sym->has_asm) return true;
  for (const ocode_t* oc = bfunct->next; oc && oc->type != OC_EFUNCT; oc = oc->next)
    if (oc->type == OC_INST && is_branch(oc)) return true;
  return false;
}

// Skips labels and other non-code elements and stops at the first instruction, pseudo-branch or
// function end. It returns null only when the list runs out.
ocode_t* s_pa_get_real_instruction(ocode_t* e) {
  for (; e; e = e->next)
    if (s_is_code(e) || e->type == OC_EFUNCT) return e;
  return nullptr;
}

// Once a branch has been turned into a block branch, its target is the block's first element. Two
// branches therefore compare equal when they reach the same element, whichever form each is in.
const ocode_t* s_branch_target_element(const ocode_t* br) {
  return br->data.branch.type == BLOCK_BRANCH ? (br->data.branch.block ? br->data.branch.block->bblock : nullptr)
                                              : s_get_branch_target(br);
}

// Bit tests must also test the same bit to be the same.
bool s_pa_compare_instructions(const ocode_t* a, const ocode_t* b) {
  if (a->type != b->type) return false;
  if (a->type == OC_INST)
    return a->data.inst.ins->opcode == b->data.inst.ins->opcode && opt_same_operands(a->data.inst.ins, b->data.inst.ins);
  if (a->type == OC_BTFBS || a->type == OC_BTFBC) {
    const auto& x = a->data.branch;
    const auto& y = b->data.branch;
    if (x.file != y.file || x.file_offset != y.file_offset || x.bit != y.bit || x.access != y.access) return false;
  }
  return s_branch_target_element(a) == s_branch_target_element(b);
}

// Searches backwards for an earlier code element that already has a key and compares equal, and
// reuses that key. For example, a second movlw 7 gets the first one's key. Unkeyed elements (key
// 0) are passed over. Anything else takes a fresh key.
void s_pa_assign_key(ocode_t* e) {
  if (s_is_code(e))
    for (const ocode_t* b = e->prev; b; b = b->prev)
      if (s_is_code(b) && b->match_key && s_pa_compare_instructions(b, e)) {
        e->match_key = b->match_key;
        return;
      }
  e->match_key = s_key++;
}

void s_print_elements(const ocode_t* oc) {
  for (; oc; oc = oc->next) printOcode(oc, true);
}

void s_print_block(const block_t* b) {
  const std::string rule(56, '=');
  std::printf("BLOCK %d\n%s\n", b->number, rule.c_str());
  for (const ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) printOcode(oc, true);
  std::printf("%s\n\n", rule.c_str());
}

// Leaders are each function's start, its first real instruction, each branch target, the first
// real instruction after a branch or return, and each function end. Each block runs up to the next
// leader. An opaque function's body is one block that is later unlinked.
bool s_pa_calculate_basic_blocks(pass_t& p, ocode_t* list) {
  if (dump_procedural_abstraction) {
    std::printf("\n\nBEFORE PROCEDURAL ABSTRACTION\n\n");
    s_print_elements(list);
    std::printf("\n\n");
  }
  ocode_enumerate(list);
  block_t* first = s_add_leader(nullptr, list, &p.block_id);
  std::vector<block_t*> opaque;
  for (ocode_t* oc = list; oc; oc = oc->next) {
    if (oc->type == OC_BFUNCT) {
      block_t* b = s_add_leader(first, oc, &p.block_id);
      if (s_is_opaque(oc)) {
        opaque.push_back(b);
        while (oc->next && oc->type != OC_EFUNCT) oc = oc->next;
        if (oc->type == OC_EFUNCT) s_add_leader(first, oc, &p.block_id);
        continue;
      }
      if (ocode_t* r = s_pa_get_real_instruction(oc->next)) s_add_leader(first, r, &p.block_id);
    } else if (is_branch(oc)) {
      // Functions with real branch instructions were skipped as opaque, so any branch reached here
      // must be a pseudo-branch.
      TC_ASSERT(s_is_pseudo_branch(oc));
      ocode_t* target = s_pa_get_real_instruction(s_get_branch_target(oc));
      TC_ASSERT(target);
      block_t* tb = s_add_leader(first, target, &p.block_id);
      if (ocode_t* r = s_pa_get_real_instruction(oc->next)) s_add_leader(first, r, &p.block_id);
      // The branch now names its target block. Comparison and copying work with blocks, and
      // s_pa_convert_block_branches restores a label at the end.
      oc->data.branch.type = BLOCK_BRANCH;
      oc->data.branch.block = tb;
    } else if (is_return(oc)) {
      if (ocode_t* r = s_pa_get_real_instruction(oc->next)) s_add_leader(first, r, &p.block_id);
    } else if (oc->type == OC_EFUNCT) {
      s_add_leader(first, oc, &p.block_id);
    }
  }
  // The last block has no following leader, so it runs to the end of the list.
  for (block_t* b = first; b; b = b->next) {
    ocode_t* end = b->next ? b->next->bblock->prev : nullptr;
    if (!end) {
      end = b->bblock;
      while (end->next) end = end->next;
    }
    b->eblock = end;
  }
  // Unlinked blocks are never compared or released by the pass; their elements stay in the list
  // untouched.
  for (block_t* b : opaque) {
    if (b->prev) b->prev->next = b->next;
    if (b->next) b->next->prev = b->prev;
    if (b == first) first = b->next;
  }
  // Labels that are not immutable and not a block's first element are removed, since branches now
  // name blocks. If such a label was the block's last element, eblock moves back one. An immutable
  // element or an instruction from assembly makes the whole block immutable.
  for (block_t* b = first; b; b = b->next) {
    b->length = 0;
    for (ocode_t* oc = b->bblock, *next; oc; oc = next) {
      const bool last = oc == b->eblock;
      next = last ? nullptr : oc->next;
      if (oc->type == OC_LABEL && !oc->immutable && oc != b->bblock) {
        if (last) b->eblock = oc->prev;
        remove_instruction(oc);
        continue;
      }
      ++b->length;
      if (oc->immutable || (oc->type == OC_INST && oc->data.inst.ins->from_asm)) b->isImmutable = 1;
    }
  }
  for (block_t* b = first; b; b = b->next) {
    p.blocks.push_back(b);
    if (dump_procedural_abstraction) s_print_block(b);
  }
  return !p.blocks.empty();
}

std::vector<ocode_t*> s_elements_of(const block_t* b) {
  std::vector<ocode_t*> out;
  for (ocode_t* oc = b->bblock; oc; oc = oc == b->eblock ? nullptr : oc->next) out.push_back(oc);
  return out;
}

// A WORD2 is the second word of a two-word instruction, so no sequence may start on one or stop
// just before one.
bool s_is_word2(const ocode_t* oc) { return oc && oc->type == OC_INST && oc->data.inst.ins->opcode == WORD2; }

// Sharing the other's first element is overlapping too: two occurrences
// that share one element must not both be replaced.
bool s_inside(const ocode_t* e, const pa_match_t& m) { return e->number >= m.first->number && e->number <= m.last->number; }

// Joins the pair to the first item of equal length that already has an occurrence starting at
// a.first or b.first. A newcomer already present by its first element is skipped. One whose first
// or last lies inside a present occurrence is kept but marked overlapping. With no such item, a
// new one goes before the first shorter item, keeping lengths in falling order.
void s_pa_add_match_to_dictionary(pass_t& p, const pa_match_t& a, const pa_match_t& b, int32_t n) {
  for (pa_item_t& item : p.dictionary) {
    if (item.length != n) continue;
    bool takes = false;
    for (const pa_match_t& m : item.matches)
      if (m.first == a.first || m.first == b.first) takes = true;
    if (!takes) continue;
    for (pa_match_t fresh : {a, b}) {
      bool there = false;
      for (const pa_match_t& m : item.matches) {
        if (m.first == fresh.first) there = true;
        if (s_inside(fresh.first, m) || s_inside(fresh.last, m)) fresh.overlaps = true;
      }
      if (there) continue;
      item.matches.insert(item.matches.begin(), fresh);
      if (!fresh.overlaps) ++item.count;
    }
    return;
  }
  auto at = std::find_if(p.dictionary.begin(), p.dictionary.end(), [&](const pa_item_t& i) { return i.length < n; });
  p.dictionary.insert(at, pa_item_t{n, 2, {a, b}});
}

// Extends the run while keys agree. It stops if either run reaches the other's start, so the two
// never share an element. Then it drops trailing elements while the next element is a WORD2 or the
// last is a conditional branch. For example, keys 5 6 7 8 ending in bz trim to 3 elements, which
// is kept, since only runs longer than 2 are.
void s_pa_find_match(pass_t& p, size_t ia, size_t i, size_t ib, size_t j) {
  const std::vector<ocode_t*>& A = p.elements[ia];
  const std::vector<ocode_t*>& B = p.elements[ib];
  if (A[i]->match_key != B[j]->match_key) return;
  size_t n = 0;
  while (i + n < A.size() && j + n < B.size() && A[i + n]->match_key == B[j + n]->match_key) {
    if (n > 0 && (A[i + n] == B[j] || B[j + n] == A[i])) break;
    ++n;
  }
  while (n > 0) {
    const ocode_t* last = A[i + n - 1];
    const ocode_t* after = last->next;
    if (s_is_word2(after) || (is_branch(last) && !is_unconditional_branch(last))) {
      --n;
      continue;
    }
    break;
  }
  if (n <= 2) return;
  s_pa_add_match_to_dictionary(p, {p.blocks[ia], A[i], A[i + n - 1], false},
                               {p.blocks[ib], B[j], B[j + n - 1], false}, static_cast<int32_t>(n));
}

// Immutable blocks and blocks of two or fewer elements are never compared.
bool s_takes_part(const block_t* b) { return !b->isImmutable && b->length > 2; }

// Compares every pair of taking-part blocks, a block with itself included. It tries start
// positions with at least four elements left, never starts on a WORD2 and never compares a start
// with itself. Within one block both orders of a pair are tried, and the duplicate is dropped on
// adding.
void s_pa_create_dictionary(pass_t& p) {
  p.elements.clear();
  for (const block_t* b : p.blocks) p.elements.push_back(s_elements_of(b));
  for (size_t a = 0; a < p.blocks.size(); ++a) {
    if (!s_takes_part(p.blocks[a])) continue;
    const auto& A = p.elements[a];
    for (size_t b = a; b < p.blocks.size(); ++b) {
      if (!s_takes_part(p.blocks[b])) continue;
      const auto& B = p.elements[b];
      for (size_t i = 0; i + 3 < A.size(); ++i) {
        if (s_is_word2(A[i])) continue;
        for (size_t j = 0; j + 3 < B.size(); ++j)
          if (!s_is_word2(B[j]) && B[j] != A[i]) s_pa_find_match(p, a, i, b, j);
      }
    }
  }
}

// Worked numbers: count 3 and length 4 give 2*4-1-6 = 1, which is kept. Count 2 and length 5 give
// 5-1-4 = 0, which is cut.
int32_t s_savings(const pa_item_t& item) { return (item.count - 1) * item.length - 1 - 2 * item.count; }

// The stable sort keeps dictionary order among equal savings and lengths. Items saving less than 1
// are dropped, so an empty result means nothing is abstracted.
void s_pa_sort_dictionary_by_instructions_saved(pass_t& p) {
  std::stable_sort(p.dictionary.begin(), p.dictionary.end(), [](const pa_item_t& a, const pa_item_t& b) {
    if (s_savings(a) != s_savings(b)) return s_savings(a) > s_savings(b);
    return a.length > b.length;
  });
  auto cut = std::find_if(p.dictionary.begin(), p.dictionary.end(), [](const pa_item_t& i) { return s_savings(i) < 1; });
  p.dictionary.erase(cut, p.dictionary.end());
}

void s_pa_print_match(const pa_item_t& item) {
  std::printf("%ld Matching instructions (Blocks", static_cast<long>(item.length));
  for (const pa_match_t& m : item.matches)
    if (!m.overlaps) std::printf(" #%d", m.block->number);
  std::printf(")\n");
  int n = 0;
  for (const pa_match_t& m : item.matches) {
    if (m.overlaps) continue;
    std::printf("********** MATCH %d\n", n++);
    for (const ocode_t* oc = m.first; oc; oc = oc == m.last ? nullptr : oc->next) {
      std::printf("%5ld: ", static_cast<long>(oc->match_key));
      printOcode(oc, true);
    }
  }
  std::printf("\n");
}

// Links oc after tail and advances tail. The new element takes its source line and file from like.
ocode_t* s_append(ocode_t*& tail, ocode_t* oc, const ocode_t* like) {
  oc->line = like->line;
  oc->file = like->file;
  tail->next = oc;
  oc->prev = tail;
  tail = oc;
  return oc;
}

// Blocks of made procedures are immutable, so s_takes_part keeps them out of any later comparison.
block_t* s_new_block(pass_t& p, ocode_t* first, ocode_t* last) {
  auto* b = unit_new<block_t>();
  b->number = p.block_id++;
  b->bblock = first;
  b->eblock = last;
  b->isImmutable = 1;
  return b;
}

// A sequence that ends leaving the code (an unconditional branch or a return) becomes a tail
// sequence. Each occurrence then turns into a branch, and the procedure needs no return of its
// own.
bool s_leaves(const ocode_t* last) {
  return is_unconditional_branch(last) ||
         (last->type == OC_INST && (last->data.inst.ins->opcode == RETFIE || last->data.inst.ins->opcode == RETLW ||
                                    last->data.inst.ins->opcode == RETURN));
}

// Makes the procedure from the model and returns its body block.
block_t* s_pa_create_procedure(pass_t& p, ocode_t* list, const pa_match_t& model, int32_t length, bool tail_seq,
                               sym_t** procedure) {
  const std::string name = "__pa_" + std::to_string(s_procedure_number++);
  sym_t* sym = sym_create_symbol(name.c_str(), default_function_type ? type_copy(default_function_type) : nullptr,
                                 LINKAGE_INTERNAL, SCLASS_STATIC);
  // The procedure is located in the section this pass works on.
  sym->locate_flags |= LOCATE_SECTION;
  sym->locate_section = unit_strdup(p.section->data.scn->name);
  sym_begin_function(sym, model.first->line, model.first->file);
  // The procedure is appended at the end of the whole list.
  ocode_t* tail = list;
  while (tail->next) tail = tail->next;
  ocode_t* begin = s_append(tail, ocodeBFunct(sym, 0, nullptr), model.first);
  ocode_t* body = nullptr;
  const ocode_t* from = model.first;
  // Copies length elements from the model. Copied pseudo-branches keep the model's branch data and
  // so still name their target block. Each copy keeps its source's key.
  for (int32_t i = 0; i < length; ++i, from = from->next) {
    ocode_t* copy;
    if (from->type == OC_INST) {
      copy = ocodeInst(from->data.inst.ins, 0, nullptr);
    } else {
      copy = ocodeBranchBlock(from->data.branch.block, 0, nullptr);
      copy->type = from->type;
      copy->data.branch = from->data.branch;
    }
    copy->match_key = from->match_key;
    s_append(tail, copy, from);
    if (!body) body = copy;
  }
  // A non-tail procedure ends in a RETURN, which is keyed like any new element.
  if (!tail_seq) s_pa_assign_key(s_append(tail, ocodeInst(idurn_RETURN(0), 0, nullptr), tail));
  ocode_t* last = tail;
  ocode_t* end = s_append(tail, ocodeEFunct(sym, 0, nullptr), last);
  sym_end_function(sym, last->line, last->file);
  block_t* bb = s_new_block(p, begin, begin);
  block_t* body_block = s_new_block(p, body, last);
  block_t* eb = s_new_block(p, end, end);
  // The three new blocks go in front of p.blocks. This lets s_pa_convert_block_branches reach a
  // copied branch at the body's end and lets perform release them.
  p.blocks.insert(p.blocks.begin(), {body_block, eb, bb});
  if (dump_procedural_abstraction)
    for (const block_t* b : {bb, body_block, eb}) s_print_block(b);
  *procedure = sym;
  return body_block;
}

// For example, a shorter occurrence numbered 10 to 12 overlaps a longer one numbered 8 to 11,
// because 10 lies within 8 to 11.
bool s_overlap(const pa_match_t& x, int32_t lx, const pa_match_t& y, int32_t ly) {
  const pa_match_t& shorter = lx <= ly ? x : y;
  const pa_match_t& longer = lx <= ly ? y : x;
  auto within = [&](const ocode_t* e) { return e->number >= longer.first->number && e->number <= longer.last->number; };
  return within(shorter.first) || within(shorter.last);
}

// Later items rank lower after sorting. Any of them whose counted occurrence overlaps a counted
// occurrence of the done item is erased, so the higher-ranking item keeps those elements.
void s_pa_remove_overlaps(pass_t& p, size_t done) {
  const pa_item_t& item = p.dictionary[done];
  for (size_t k = done + 1; k < p.dictionary.size();) {
    bool clash = false;
    for (const pa_match_t& m : p.dictionary[k].matches)
      for (const pa_match_t& n : item.matches)
        if (!m.overlaps && !n.overlaps && s_overlap(m, p.dictionary[k].length, n, item.length)) clash = true;
    if (clash)
      p.dictionary.erase(p.dictionary.begin() + static_cast<long>(k));
    else
      ++k;
  }
}

// Each counted occurrence is rewritten in place. Its first element becomes a branch to the body
// (tail sequences), or CALL and CALL2 over its first two elements. The remaining length-1 or
// length-2 elements are removed from the block. The run-length rule of more than 2 meets the
// assertion's need for enough elements.
void s_pa_replace_instructions(const pa_item_t& item, bool tail_seq, sym_t* procedure, block_t* body) {
  int32_t call_key = 0;
  int32_t call2_key = 0;
  bool first_done = false;
  for (const pa_match_t& m : item.matches) {
    if (m.overlaps) continue;
    ocode_t* first = m.first;
    TC_ASSERT(first->next && (tail_seq || first->next->next));
    ocode_t* rest = first->next;
    int32_t remove = item.length - 1;
    const int32_t line = first->line;
    const char* file = first->file;
    // Clears the old operand data before the element is reused as another type.
    first->data = {};
    if (tail_seq) {
      first->type = OC_BRANCH;
      first->data.branch.type = BLOCK_BRANCH;
      first->data.branch.block = body;
    } else {
      first->type = OC_INST;
      first->data.inst.ins = idurn_CALL(procedure, 0, 0);
      rest->type = OC_INST;
      rest->data = {};
      rest->data.inst.ins = idurn_CALL2(procedure, 0);
      rest = rest->next;
      --remove;
    }
    first->line = line;
    first->file = file;
    for (; remove > 0; --remove) {
      ocode_t* next = rest->next;
      remove_instruction_from_block(m.block, rest);
      rest = next;
    }
    // The first rewritten occurrence gets keys by search, and the others copy them. All calls to
    // one procedure then share keys and can take part in later matches.
    if (!first_done) {
      s_pa_assign_key(first);
      if (!tail_seq) s_pa_assign_key(first->next);
      call_key = first->match_key;
      call2_key = tail_seq ? 0 : first->next->match_key;
      first_done = true;
    } else {
      first->match_key = call_key;
      if (!tail_seq) first->next->match_key = call2_key;
    }
  }
}

// Handles items in ranked order. The procedure is made from the model before the replacement
// overwrites the model's elements. Overlaps are removed first, while the old occurrences are still
// whole.
bool s_pa_perform_abstraction(pass_t& p, ocode_t* list) {
  bool abstracted = false;
  for (size_t k = 0; k < p.dictionary.size(); ++k) {
    pa_item_t item = p.dictionary[k];
    if (dump_procedural_abstraction) s_pa_print_match(item);
    const pa_match_t* model = nullptr;
    // The model is the first counted occurrence, that is, the most recently added one.
    for (const pa_match_t& m : item.matches)
      if (!m.overlaps && !model) model = &m;
    TC_ASSERT(model);
    const bool tail_seq = s_leaves(model->last);
    sym_t* procedure = nullptr;
    block_t* body = s_pa_create_procedure(p, list, *model, item.length, tail_seq, &procedure);
    s_pa_remove_overlaps(p, k);
    s_pa_replace_instructions(item, tail_seq, procedure, body);
    abstracted = true;
  }
  return abstracted;
}

// Each block ending in a pseudo-branch that still names a block gets a label inserted at that
// block's first element and is pointed at it. This is needed because the blocks are released next.
void s_pa_convert_block_branches(pass_t& p) {
  for (block_t* b : p.blocks) {
    ocode_t* end = b->eblock;
    if (!s_is_pseudo_branch(end) || end->data.branch.type != BLOCK_BRANCH) continue;
    TC_ASSERT(end->data.branch.block);
    ocode_t* label = objInsertLabel(end->data.branch.block->bblock);
    end->data.branch.type = LABEL_BRANCH;
    end->data.branch.label = label;
    end->data.branch.block = nullptr;
  }
}

}  // namespace

bool perform(sym_t* section_entry, ocode_t* list) {
  if (!s_reset_registered) {
    unit_at_release(s_reset_counters);
    s_reset_registered = true;
  }
  pass_t p;
  p.section = section_entry;
  if (!list || !s_pa_calculate_basic_blocks(p, list)) return false;
  // Keys are assigned only when the head has none. A list keyed by an earlier call keeps those
  // keys, including the ones given to calls and procedure copies.
  if (list->match_key == 0)
    for (ocode_t* oc = list; oc; oc = oc->next) s_pa_assign_key(oc);
  s_pa_create_dictionary(p);
  s_pa_sort_dictionary_by_instructions_saved(p);
  const bool abstracted = s_pa_perform_abstraction(p, list);
  if (dump_procedural_abstraction) {
    std::printf("\n\nAFTER PROCEDURAL ABSTRACTION\n\n");
    s_print_elements(list);
    std::printf("\n\n");
  }
  s_pa_convert_block_branches(p);
  // Released only after branches name labels again, so no element still refers to a freed block.
  for (block_t* b : p.blocks) unit_release(b);
  return abstracted;
}

}  // namespace pa_reference

// Literal branches and branch resolution. Before optimization every
// pseudo-branch is given a label target; after it, each one takes the
// shortest form that certainly reaches, and calls to near functions of the
// same section become RCALL.
#include <vector>

#include "compiler/back/olayer.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/symtbl.h"
#include "platform/assert.h"

namespace {

// The reach of the relative forms, in words, with room for the linker's
// rounding: BRA and RCALL reach 1023 back and forward, a conditional
// branch 127.
constexpr int32_t BRA_REACH = 1019;
constexpr int32_t BCOND_REACH = 119;
// A skip jumps over exactly one one-word instruction.
constexpr int32_t SKIP_DISTANCE = 2;
constexpr int32_t UNKNOWN_DISTANCE = 65535;

bool s_is_pseudo_branch(const ocode_t* oc) {
  return oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH;
}
bool s_is_bit_test(const ocode_t* oc) { return oc->type == OC_BTFBS || oc->type == OC_BTFBC; }
bool s_counts_as_word(const ocode_t* oc) { return oc->type == OC_INST || s_is_pseudo_branch(oc); }

// A branch instruction written by the code generator and its pseudo-branch.
struct branch_kind_t {
  InstType opcode;
  int32_t kind;
};
constexpr branch_kind_t BRANCH_KINDS[] = {
    {BC, OC_BC},   {BN, OC_BN},     {BNC, OC_BNC}, {BNN, OC_BNN},   {BNOV, OC_BNOV},
    {BNZ, OC_BNZ}, {BOV, OC_BOV},   {BRA, OC_BRANCH}, {BZ, OC_BZ}, {GOTO, OC_BRANCH},
};

// The builders of a conditional kind: the test itself, and the opposite
// test that skips the branch or GOTO which follows it.
typedef inst_t* (*relative_builder_t)(int32_t);
struct condition_t {
  int32_t kind;
  relative_builder_t test;
  relative_builder_t inverted;
};
constexpr condition_t CONDITIONS[] = {
    {OC_BZ, idurn_BZ, idurn_BNZ},       {OC_BNZ, idurn_BNZ, idurn_BZ},  {OC_BC, idurn_BC, idurn_BNC},
    {OC_BNC, idurn_BNC, idurn_BC},      {OC_BOV, idurn_BOV, idurn_BNOV}, {OC_BNOV, idurn_BNOV, idurn_BOV},
    {OC_BN, idurn_BN, idurn_BNN},       {OC_BNN, idurn_BNN, idurn_BN},
};

const condition_t& s_condition(int32_t kind) {
  for (const condition_t& c : CONDITIONS)
    if (c.kind == kind) return c;
  TC_ASSERT(!"a conditional pseudo-branch");
  return CONDITIONS[0];
}

// The bit test whose skip takes the branch: BTFSS skips when the bit is set.
inst_t* s_bit_skip(const ocode_t* br, bool when_set) {
  const auto& b = br->data.branch;
  return when_set ? idurn_BTFSS(b.file, b.file_offset, b.bit, b.access)
                  : idurn_BTFSC(b.file, b.file_offset, b.bit, b.access);
}

void s_do_convert_literal_branch(ocode_t* br) {
  ocode_t* target = s_find_literal_branch_target(br);
  TC_ASSERT(target);
  br->data.branch.type = LABEL_BRANCH;
  br->data.branch.label = objInsertLabel(target);
}

// A relative branch instruction of the code generator becomes the
// pseudo-branch of its kind, so that resolution can pick its form.
void s_convert_branch_instruction(ocode_t* oc) {
  inst_t* ins = oc->data.inst.ins;
  // RESET ends the program; it has no target to resolve.
  if (ins->opcode == RESET) return;
  int32_t kind = -1;
  for (const branch_kind_t& k : BRANCH_KINDS)
    if (k.opcode == ins->opcode) kind = k.kind;
  TC_ASSERT(kind >= 0);
  const inst_operand_t target = ins->operand[0];
  // A GOTO to an absolute address has no distance to take over.
  if (ins->opcode == GOTO && target.type != SYMBOL_OP) return;
  if (ins->opcode == GOTO) {
    ocode_t* word2 = oc->next;
    TC_ASSERT(word2 && word2->type == OC_INST && word2->data.inst.ins->opcode == WORD2);
    remove_instruction(word2);
  }
  oc->type = kind;
  oc->data.branch = {};
  if (target.type == SYMBOL_OP) {
    TC_ASSERT(target.data.symbol.offset == 0);
    oc->data.branch.type = SYMBOL_BRANCH;
    oc->data.branch.sym = target.data.symbol.sym;
    return;
  }
  TC_ASSERT(target.type == LITERAL_OP);
  oc->data.branch.type = LITERAL_BRANCH;
  oc->data.branch.literal = target.data.literal + 1;
  s_do_convert_literal_branch(oc);
}

int32_t s_word_size(const ocode_t* oc) {
  if (oc->type == OC_INST) return 1;
  if (!s_is_pseudo_branch(oc)) return 0;
  switch (oc->data.branch.resolved) {
    case NOT_RESOLVED: return oc->type == OC_BRANCH ? 2 : 3;
    case RESOLVED_BRA:
    case RESOLVED_CONDITIONAL: return 1;
    case RESOLVED_INVERTED_OVER_BRA:
    case RESOLVED_GOTO: return 2;
    case RESOLVED_INVERTED_OVER_GOTO: return 3;
  }
  TC_ASSERT(!"a known resolution");
  return 0;
}

const ocode_t* s_distance_target(const ocode_t* oc) {
  if (oc->type == OC_INST) {
    const inst_operand_t& callee = oc->data.inst.ins->operand[0];
    return callee.type == SYMBOL_OP ? callee.data.symbol.sym->bfunct : nullptr;
  }
  if (oc->data.branch.type == LABEL_BRANCH) return oc->data.branch.label;
  if (oc->data.branch.type == SYMBOL_BRANCH) {
    const sym_t* sym = oc->data.branch.sym;
    return sym->type == SYM_LABEL ? sym->data.label_element : nullptr;
  }
  TC_ASSERT(!"a label or symbol target");
  return nullptr;
}

bool s_is_forward(const ocode_t* br) {
  const ocode_t* target = s_distance_target(br);
  return target && target->number > br->number;
}

// The label symbol that a GOTO names; its label survives resolution.
sym_t* s_goto_symbol(ocode_t* br) {
  auto& b = br->data.branch;
  if (b.type == SYMBOL_BRANCH) {
    if (b.sym->type == SYM_LABEL && b.sym->data.label_element)
      b.sym->data.label_element->data.label.used_in_relocation = 1;
    return b.sym;
  }
  TC_ASSERT(b.type == LABEL_BRANCH);
  ocode_t* label = b.label;
  // Several GOTOs may name one label: they share its symbol, which the
  // object writer defines at the label.
  if (!label->data.label.sym) {
    sym_t* sym = sym_temp_label(label->line, label->file);
    label->data.label.sym = sym;
    sym->data.label_element = label;
  }
  label->data.label.used_in_relocation = 1;
  return label->data.label.sym;
}

ocode_t* s_add_after(ocode_t* at, inst_t* ins) {
  ocode_t* added = ocodeInst(ins, at->line, at->file);
  added->prev = at;
  added->next = at->next;
  if (at->next) at->next->prev = added;
  at->next = added;
  return added;
}

void s_become(ocode_t* oc, inst_t* ins) {
  oc->type = OC_INST;
  oc->data = {};
  oc->data.inst.ins = ins;
}

// The word offsets of a section's elements while its branches are
// resolved: a Fenwick tree over the elements' sizes in list order, so that
// a distance costs a logarithm of the section's length instead of a walk
// to the target, and a choice that shrinks one element updates it as
// cheaply. Distances are those of s_max_distance_to_branch_target.
class word_map_t {
 public:
  // Numbers the next element of the list and takes its size; finish()
  // follows the last.
  void add(ocode_t* oc) {
    oc->number = static_cast<int32_t>(elements_.size());
    elements_.push_back(oc);
    sizes_.push_back(s_word_size(oc));
  }

  void finish() {
    tree_.assign(sizes_.size() + 1, 0);
    for (size_t i = 1; i < tree_.size(); ++i) {
      tree_[i] += sizes_[i - 1];
      const size_t up = i + (i & (~i + 1));
      if (up < tree_.size()) tree_[up] += tree_[i];
    }
  }

  // A pseudo-branch takes its chosen form.
  void resolve(ocode_t* br, int32_t form) {
    br->data.branch.resolved = form;
    s_set(br->number, s_word_size(br));
  }

  // The element leaves the list, or stops counting.
  void remove(const ocode_t* oc) {
    s_set(oc->number, 0);
    elements_[static_cast<size_t>(oc->number)] = nullptr;
  }

  int32_t distance(const ocode_t* oc) const {
    const ocode_t* target = s_distance_target(oc);
    if (!target) return UNKNOWN_DISTANCE;
    if (target == oc) return 0;
    if (!holds(target)) return UNKNOWN_DISTANCE;
    const int32_t t = target->number, o = oc->number;
    const int32_t d = t > o ? 1 + s_prefix(t) - s_prefix(o) : s_prefix(o - 1) - s_prefix(t - 1);
    // The walk of s_max_distance_to_branch_target stops past the longest reach.
    return d - sizes_[static_cast<size_t>(t)] <= BRA_REACH ? d : UNKNOWN_DISTANCE;
  }

  bool holds(const ocode_t* oc) const {
    return oc->number >= 0 && static_cast<size_t>(oc->number) < elements_.size() &&
           elements_[static_cast<size_t>(oc->number)] == oc;
  }

 private:
  std::vector<const ocode_t*> elements_;  // by number
  std::vector<int32_t> sizes_;            // by number
  std::vector<int32_t> tree_;             // Fenwick tree over sizes_, from 1

  void s_set(int32_t number, int32_t words) {
    const int32_t change = words - sizes_[static_cast<size_t>(number)];
    sizes_[static_cast<size_t>(number)] = words;
    for (size_t i = static_cast<size_t>(number) + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += change;
  }

  // Words of the elements numbered 0 to `number`.
  int32_t s_prefix(int32_t number) const {
    int32_t sum = 0;
    for (size_t i = static_cast<size_t>(number + 1); i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }
};

// Rewrites one pseudo-branch by its chosen form.
void s_rewrite(ocode_t* br, const word_map_t& words) {
  const int32_t d = words.distance(br);
  const bool forward = s_is_forward(br);
  const bool bit = s_is_bit_test(br);
  const bool when_set = br->type == OC_BTFBS;
  switch (br->data.branch.resolved) {
    case RESOLVED_BRA:
      TC_ASSERT(br->type == OC_BRANCH);
      s_become(br, idurn_BRA(forward ? d - 1 : -d - 1));
      return;
    case RESOLVED_CONDITIONAL:
      if (bit) {
        TC_ASSERT(forward && d == SKIP_DISTANCE);
        s_become(br, s_bit_skip(br, when_set));
      } else {
        s_become(br, s_condition(br->type).test(forward ? d - 1 : -d - 1));
      }
      return;
    case RESOLVED_INVERTED_OVER_BRA: {
      const int32_t n = forward ? d - 1 : -d - 2;
      s_become(br, bit ? s_bit_skip(br, !when_set) : s_condition(br->type).inverted(1));
      s_add_after(br, idurn_BRA(n));
      return;
    }
    case RESOLVED_GOTO: {
      TC_ASSERT(br->type == OC_BRANCH);
      sym_t* sym = s_goto_symbol(br);
      s_become(br, idurn_GOTO(sym, 0));
      s_add_after(br, idurn_GOTO2(sym, 0));
      return;
    }
    case RESOLVED_INVERTED_OVER_GOTO: {
      sym_t* sym = s_goto_symbol(br);
      s_become(br, bit ? s_bit_skip(br, !when_set) : s_condition(br->type).inverted(2));
      ocode_t* go = s_add_after(br, idurn_GOTO(sym, 0));
      s_add_after(go, idurn_GOTO2(sym, 0));
      return;
    }
  }
  TC_ASSERT(!"a resolved pseudo-branch");
}

bool s_is_unresolved(const ocode_t* oc) { return s_is_pseudo_branch(oc) && oc->data.branch.resolved == NOT_RESOLVED; }

bool s_same_locate_section(const sym_t* a, const sym_t* b) {
  return a && b && (a->locate_flags & LOCATE_SECTION) && (b->locate_flags & LOCATE_SECTION) && a->locate_section &&
         b->locate_section && std::string(a->locate_section) == b->locate_section;
}

// A CALL to a function of the same code section near enough becomes RCALL.
// A callee that only a "varlocate" places in this section has no element
// here, and keeps its CALL. A fast CALL stays: RCALL does not save W,
// STATUS and BSR for the callee's fast return.
bool s_shorten_call(ocode_t* oc, const sym_t* function, word_map_t& words) {
  inst_t* ins = oc->data.inst.ins;
  if (ins->from_asm) return false;
  TC_ASSERT(function);
  const inst_operand_t& callee = ins->operand[0];
  if (callee.type != SYMBOL_OP || !s_same_locate_section(callee.data.symbol.sym, function)) return false;
  const ocode_t* bfunct = callee.data.symbol.sym->bfunct;
  if (!bfunct || bfunct->type != OC_BFUNCT || !words.holds(bfunct)) return false;
  if (ins->operand[1].type == LITERAL_OP && ins->operand[1].data.literal != 0) return false;
  if (words.distance(oc) > BRA_REACH) return false;
  ins->opcode = RCALL;
  ins->operand[0].reloc_type = RELOCT_BRA;
  ins->operand[1] = {};
  ocode_t* word2 = oc->next;
  TC_ASSERT(word2 && word2->type == OC_INST && word2->data.inst.ins->opcode == WORD2);
  words.remove(word2);
  remove_instruction(word2);
  return true;
}

// What the passes look at: the pseudo-branches and the CALLs, in list order,
// each CALL with the function it is in. The passes walk these alone, not
// the whole section.
struct candidate_t {
  ocode_t* oc;
  const sym_t* function;
};

// A label of the section, and whether it is in a function with inline
// assembly.
struct label_t {
  ocode_t* oc;
  bool in_asm;
};

// One walk of the section: the word map, the candidates and the labels.
struct section_scan_t {
  word_map_t words;
  std::vector<candidate_t> candidates;
  std::vector<label_t> labels;

  // With `post_process`, each element outside inline assembly takes the
  // post-process peephole rewrite before it is counted.
  section_scan_t(ocode_t* list, bool post_process) {
    const sym_t* function = nullptr;
    bool in_asm = false;
    for (ocode_t* oc = list; oc; oc = oc->next) {
      if (post_process && !in_asm) s_tail_call_to_goto(oc);
      words.add(oc);
      if (oc->type == OC_BFUNCT) {
        function = oc->data.funct.sym;
        in_asm = function && function->has_asm;
      } else if (oc->type == OC_EFUNCT) {
        function = nullptr;
        in_asm = false;
      } else if (oc->type == OC_LABEL) {
        labels.push_back({oc, in_asm});
      } else if (s_is_pseudo_branch(oc) || (oc->type == OC_INST && oc->data.inst.ins->opcode == CALL)) {
        candidates.push_back({oc, function});
      }
    }
    words.finish();
  }
};

// The first passes: the one-word forms, and RCALL.
bool s_resolve_short_forms(const std::vector<candidate_t>& candidates, word_map_t& words) {
  bool chose = false;
  for (const candidate_t& c : candidates) {
    ocode_t* oc = c.oc;
    if (oc->type == OC_INST) {
      if (oc->data.inst.ins->opcode == CALL) chose |= s_shorten_call(oc, c.function, words);
      continue;
    }
    if (!s_is_unresolved(oc)) continue;
    const int32_t d = words.distance(oc);
    if (oc->type == OC_BRANCH) {
      if (d > BRA_REACH) continue;
      words.resolve(oc, RESOLVED_BRA);
    } else if (s_is_bit_test(oc)) {
      if (d != SKIP_DISTANCE || !s_is_forward(oc)) continue;
      words.resolve(oc, RESOLVED_CONDITIONAL);
    } else {
      if (d > BCOND_REACH) continue;
      words.resolve(oc, RESOLVED_CONDITIONAL);
    }
    chose = true;
  }
  return chose;
}

bool s_resolve_inverted_over_bra(const std::vector<candidate_t>& candidates, word_map_t& words) {
  bool chose = false;
  for (const candidate_t& c : candidates) {
    ocode_t* oc = c.oc;
    if (!s_is_unresolved(oc) || oc->type == OC_BRANCH) continue;
    if (words.distance(oc) > BRA_REACH) continue;
    words.resolve(oc, RESOLVED_INVERTED_OVER_BRA);
    chose = true;
  }
  return chose;
}

// Labels nothing names any more go; in a function with inline assembly the
// user's named labels stay, as the assembly may refer to them.
ocode_t* s_remove_unused_labels(ocode_t* list, const std::vector<label_t>& labels) {
  ocode_t* head = list;
  for (const label_t& label : labels) {
    ocode_t* oc = label.oc;
    if (label.in_asm && oc->data.label.sym) {
      oc->data.label.used_in_relocation = 1;
      continue;
    }
    if (oc->data.label.used_in_relocation || oc->immutable) continue;
    if (oc == head) head = oc->next;
    remove_instruction(oc);
  }
  return head;
}

}  // namespace

ocode_t* s_find_literal_branch_target(ocode_t* br) {
  const int32_t d = br->data.branch.literal;
  int32_t count = d < 0 ? -d : d;
  ocode_t* oc = br;
  while (count > 0) {
    if (s_counts_as_word(oc)) --count;
    oc = d > 0 ? oc->next : oc->prev;
    TC_ASSERT(oc);
    if (count > 0) TC_ASSERT(oc->type != (d > 0 ? OC_EFUNCT : OC_BFUNCT));
  }
  return oc;
}

void s_convert_literal_branch(ocode_t* oc) {
  if (s_is_pseudo_branch(oc)) {
    if (oc->data.branch.type == LITERAL_BRANCH) s_do_convert_literal_branch(oc);
    return;
  }
  if (oc->type == OC_INST && !oc->data.inst.ins->from_asm && is_branch(oc) && !is_skip_conditional(oc))
    s_convert_branch_instruction(oc);
}

// Every caller only tells the reaches of the relative forms apart, so the
// walk stops once it has passed the longest of them: a branch or call to a
// far end of a large section costs no more than one to a near target.
int32_t s_max_distance_to_branch_target(const ocode_t* oc) {
  const ocode_t* target = s_distance_target(oc);
  if (!target) return UNKNOWN_DISTANCE;
  if (target == oc) return 0;
  int32_t words = 0;
  if (target->number > oc->number) {
    words = 1;
    for (const ocode_t* e = oc->next; e && words <= BRA_REACH; e = e->next) {
      words += s_word_size(e);
      if (e == target) return words;
    }
  } else {
    for (const ocode_t* e = oc->prev; e && words <= BRA_REACH; e = e->prev) {
      words += s_word_size(e);
      if (e == target) return words;
    }
  }
  // Beyond every reach, or not in this list (numbers of another list).
  return UNKNOWN_DISTANCE;
}

namespace {

// The elements keep the numbers of the first walk: a removed second word
// leaves a gap that counts no words, and only the order of numbers matters.
ocode_t* s_resolve_scanned_branches(ocode_t* list, bool post_process) {
  section_scan_t scan(list, post_process);
  word_map_t& words = scan.words;
  const std::vector<candidate_t>& candidates = scan.candidates;
  while (s_resolve_short_forms(candidates, words)) {
  }
  while (s_resolve_inverted_over_bra(candidates, words)) {
  }
  for (const candidate_t& c : candidates) {
    ocode_t* oc = c.oc;
    if (!s_is_unresolved(oc)) continue;
    words.resolve(oc, oc->type == OC_BRANCH ? RESOLVED_GOTO : RESOLVED_INVERTED_OVER_GOTO);
  }
  // The forms' words are counted already: the elements a rewrite adds
  // after a branch make up its size.
  for (const candidate_t& c : candidates) {
    ocode_t* oc = c.oc;
    if (!s_is_pseudo_branch(oc)) continue;
    TC_ASSERT(oc->data.branch.type == LABEL_BRANCH || oc->data.branch.type == SYMBOL_BRANCH);
    s_rewrite(oc, words);
  }
  return s_remove_unused_labels(list, scan.labels);
}

}  // namespace

ocode_t* s_resolve_branches(ocode_t* list) { return s_resolve_scanned_branches(list, false); }

ocode_t* s_post_process_and_resolve_branches(ocode_t* list) { return s_resolve_scanned_branches(list, true); }

// The reducer: walks a labelled tree along the chosen derivation and runs
// each rule's actions in three passes around the reduction of its leaves,
// with one attribute record per node on the attribute stack.
#include "compiler/select/selector.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "compiler/back/gendurntmp.h"
#include "compiler/front/cerror.h"
#include "compiler/front/settings.h"
#include "gendurn.h"
#include "platform/assert.h"

attrib_t s_attrib_stack[sATTRIBSTACKSIZE];
attrib_t* s_attrib_stack_tos = s_attrib_stack;

namespace {

// Trace depth: 1 at a statement root's line.
int level = 1;

// The grammar's patterns have at most three leaves.
const int kMaxLeaves = 3;

void s_trace(const pcodell_t* node, int rule) {
  std::printf("%4ld: <%5d>", static_cast<long>(node->line), rule);
  std::printf("%*s", level * 4, "");
  std::printf("%s\n", _string[rule]);
}

// Rule coverage: with TOLVEC_RULE_TRACE naming a file, the number of every
// rule this process reduces is appended to it once, a line each, so that
// the runs of a whole test suite add up to the rules it reaches.
// The file, read once by the reduction; null: no coverage.
const char* s_cover_path() {
  const char* path = std::getenv("TOLVEC_RULE_TRACE");
  return path && *path ? path : nullptr;
}

void s_cover(const char* path, int rule) {
  static std::vector<bool> seen;
  const size_t n = static_cast<size_t>(rule);
  if (n >= seen.size()) seen.resize(n + 1);
  if (seen[n]) return;
  seen[n] = true;
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  const std::string line = std::to_string(rule) + "\n";
  const ssize_t written = ::write(fd, line.data(), line.size());
  (void)written;  // a lost line only makes the coverage look smaller
  ::close(fd);
}

// Every element that no reduction below stamped is this rule's.
void s_stamp(ocode_t* list, int rule) {
  for (ocode_t* oc = list; oc; oc = oc->next)
    if (oc->rule == 0) oc->rule = rule;
}

// The push: a record for the node, never cleared, since it holds what the
// parent's pass-0 or pass-1 action handed down. A tree whose derivation
// needs more records than the stack holds is an internal error of the
// compiler, reported before the record is used.
void s_push() {
  if (s_attrib_stack_tos - s_attrib_stack >= sATTRIBSTACKSIZE - 1)
    post_error(100, "expression too complex: more than 1023 attribute records");
  ++s_attrib_stack_tos;
}

void s_reduce(pcodell_t* node, int goal) {
  if (!node) fatal("sReduce", "Null tree\n", 0);
  const int rule = _rule(node->state, goal);
  if (rule == 0) {
    pcodell_dbg_dump_tree(node);
    post_error(100, "unable to reduce tree:");
  }
  const int16_t* leaves = _nts[rule];
  if (debug_code_gen_flag) s_trace(node, rule);
  static const char* const cover = s_cover_path();
  if (cover) s_cover(cover, rule);
  ++level;

  s_push();
  attrib_t* const mark = s_attrib_stack_tos;
  pcodell_t* kids[kMaxLeaves] = {};
  _kids(node, rule, kids);

  _action_0(rule, node);
  int count = 0;
  if (leaves[0]) {
    s_reduce(kids[0], leaves[0]);
    attrib_t* const afterFirst = s_attrib_stack_tos;
    s_attrib_stack_tos = mark;
    _action_1(rule, node);
    s_attrib_stack_tos = afterFirst;
    for (count = 1; leaves[count]; ++count) s_reduce(kids[count], leaves[count]);
  }
  s_attrib_stack_tos -= count;
  TC_ASSERT_IN("compiler/select/gendurn-main", s_attrib_stack_tos > s_attrib_stack);

  _action_2(rule, node);
  attrib_t& self = s_attrib_stack_tos[-1];
  // The temporaries live across each call are saved once the whole
  // statement is reduced: a statement inside an expression (the left side
  // of a sequence) does not see what the enclosing expression still holds
  // in them, and would drop its calls' markers with nothing saved.
  const bool outermost = &self == s_attrib_stack;
  if (goal == stmt_NT && outermost) {
    self.ilist = tmp_pack_and_save(self.ilist);
  }
  s_stamp(self.ilist, rule);
  --level;

  if (outermost) {
    if (goal == stmt_NT) tmp_clear();
    s_attrib_stack_tos = s_attrib_stack;
  }
}

}  // namespace

void sReduce(pcodell_t* node, int goal) {
  if (s_attrib_stack_tos != s_attrib_stack) {
    s_reduce(node, goal);
    return;
  }
  // A fatal diagnostic leaves the reduction from anywhere inside; the next
  // statement starts again with an empty stack.
  try {
    s_reduce(node, goal);
  } catch (...) {
    s_attrib_stack_tos = s_attrib_stack;
    level = 1;
    throw;
  }
}

void _action_0(int rule, pcodell_t* node) {
  if (_action_0_tbl[rule]) _action_0_tbl[rule](node);
}

void _action_1(int rule, pcodell_t* node) {
  if (_action_1_tbl[rule]) _action_1_tbl[rule](node);
}

void _action_2(int rule, pcodell_t* node) {
  if (_action_2_tbl[rule]) _action_2_tbl[rule](node);
}

void sAllocTempStorage(attrib_t* record, uint32_t count) {
  record->LOC.sym = tmp_get_sym();
  record->LOC.offset = static_cast<int32_t>(tmp_alloc(count));
}

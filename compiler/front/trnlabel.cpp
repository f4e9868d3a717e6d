// The break and continue targets, and the labels a
// function uses before it places them.
#include <cstring>
#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trnstate.h"
#include "compiler/front/unitmem.h"

namespace {

// Per-unit stacks of break and continue targets and a list of labels used before being placed.
// Popping an empty stack is ignored, and an empty stack reads as null. Resolving searches from the
// newest entry back and removes only the first match, so a name added twice stays pending once.
// Reporting posts 1111 for each entry left, newest first, then empties the list.
struct labels_t {
  std::vector<sym_t*> breaks;
  std::vector<sym_t*> continues;
  std::vector<sym_t*> forward;  // newest last
};

labels_t& s_state() { return trn_unit_state<labels_t>(); }

}  // namespace

void trn_push_break_target(sym_t* label) { s_state().breaks.push_back(label); }
void trn_pop_break_target() {
  if (!s_state().breaks.empty()) s_state().breaks.pop_back();
}
sym_t* trn_break_target() { return s_state().breaks.empty() ? nullptr : s_state().breaks.back(); }

void trn_push_continue_target(sym_t* label) { s_state().continues.push_back(label); }
void trn_pop_continue_target() {
  if (!s_state().continues.empty()) s_state().continues.pop_back();
}
sym_t* trn_continue_target() {
  return s_state().continues.empty() ? nullptr : s_state().continues.back();
}

void trn_add_forward_label(sym_t* label) { s_state().forward.push_back(label); }

bool trn_resolve_forward_label(const char* name) {
  auto& forward = s_state().forward;
  for (auto it = forward.rbegin(); it != forward.rend(); ++it) {
    if (std::strcmp((*it)->name, name) == 0) {
      // std::next(it).base() is the forward iterator to the element it points at.
      forward.erase(std::next(it).base());
      return true;
    }
  }
  return false;
}

void trn_report_forward_labels(const sym_t* function) {
  auto& forward = s_state().forward;
  for (auto it = forward.rbegin(); it != forward.rend(); ++it)
    post_error(1111, (*it)->name, function ? function->name : "");
  forward.clear();
}

bool trn_forward_labels_empty() { return s_state().forward.empty(); }

// The selector's entry for a translation unit: each statement tree is
// labelled and reduced in list order; a function's statements are collected
// between its begin and end statements and wrapped in its frame; the code
// goes to the code section in force.
#include "compiler/select/selector.h"

#include <map>

#include "compiler/back/gendurn.h"
#include "compiler/back/gendurntmp.h"
#include "compiler/back/genlayer.h"
#include "compiler/back/olayer.h"
#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trnrecords.h"
#include "compiler/front/unitmem.h"
#include "gendurn.h"
#include "platform/assert.h"

namespace {

// A list built by appending at its end, which it keeps, so that a unit of
// many functions or a function of many statements is joined in time linear
// in its code rather than walked from the head at every append.
class ListEnd {
 public:
  explicit ListEnd(ocode_t*& head) : head_(head), tail_(head) {}
  void append(ocode_t* list) {
    if (!list) return;
    if (!head_) {
      head_ = list;
    } else {
      while (tail_->next) tail_ = tail_->next;
      TC_ASSERT_IN("compiler/select/gendurn-main", tail_ != list);
      tail_->next = list;
      list->prev = tail_;
    }
    tail_ = list;
  }

 private:
  ocode_t*& head_;
  ocode_t* tail_;
};

// The statement's code, as its root record holds it.
ocode_t* s_select(pcodell_t* tree) {
  _label(tree);
  sReduce(tree, stmt_NT);
  return s_attrib_stack[0].ilist;
}

// A statement's tree and its state records are done with once its code is
// made: freed then, a unit's trees never all live at once, and the next
// statement's nodes and records reuse the same memory.
ocode_t* s_select_and_release(stmt_t* cell) {
  ocode_t* code = s_select(cell->tree);
  stmtReleaseTree(cell);
  return code;
}

// The function's begin statement goes straight to the section; the body up
// to its end statement is wrapped in the frame; then the end statement.
// Returns the end statement's cell.
stmt_t* s_function(stmt_t* begin, section_t* section, ListEnd& code) {
  pcodell_t* bfunct = begin->tree;
  sym_t* function = bfunct->data.funct.sym;
  // Branch resolution shortens calls between functions of one code section.
  function->locate_flags |= LOCATE_SECTION;
  function->locate_section = unit_strdup(section->name);
  const bool interrupt = function->isr_info != nullptr;
  if (interrupt) tmp_enter_int();

  code.append(s_select(bfunct));
  ocode_t* body = nullptr;
  ListEnd body_end(body);
  stmt_t* cell = begin->next;
  for (; cell && cell->tree->opcode != I_EFUNCT; cell = cell->next) body_end.append(s_select_and_release(cell));
  if (!cell) post_error(100, "function without its end statement");

  pcodell_t* efunct = cell->tree;
  code.append(odurnProcessFunction(body, efunct->data.funct.stack_size, efunct->data.funct.param_size, function,
                                   bfunct->line, bfunct->file, efunct->line, efunct->file));
  code.append(s_select_and_release(cell));
  stmtReleaseTree(begin);
  if (interrupt) tmp_exit_int(function->isr_info->tmp_section);
  return cell;
}

}  // namespace

void gen_init() {
  gen_set_code_generator(generate_code);
  // Freeing a tree gives its state records back to the labeller.
  pcodell_set_state_release(brg_state_free);
}

void generate_code(stmt_t* list) {
  section_t* section = sym_get_default_code_section();
  // Each code section's list with where its end was last seen.
  std::map<section_t*, ListEnd> ends;
  tmp_enter_main();
  for (stmt_t* cell = list; cell; cell = cell->next) {
    pcodell_t* tree = cell->tree;
    if (tree->opcode == I_SECTION) {
      if (tree->data.section->type == SECTION_CODE) section = tree->data.section;
    } else if (tree->opcode == I_BFUNCT) {
      cell = s_function(cell, section, ends.try_emplace(section, section->ocode_list).first->second);
    } else {
      // Only statements without code (empty ones) stand outside functions.
      s_select_and_release(cell);
      TC_ASSERT_IN("compiler/select/gendurn-main", s_attrib_stack[0].ilist == NULL);
    }
  }
  tmp_exit_main();
}

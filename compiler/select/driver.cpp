// The selector's entry for a translation unit: each statement tree is
// labelled and reduced in list order; a function's statements are collected
// between its begin and end statements and wrapped in its frame; the code
// goes to the code section in force.
#include "compiler/select/selector.h"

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

// The statement's code, as its root record holds it.
ocode_t* s_select(pcodell_t* tree) {
  _label(tree);
  sReduce(tree, stmt_NT);
  return s_attrib_stack[0].ilist;
}

// The function's begin statement goes straight to the section; the body up
// to its end statement is wrapped in the frame; then the end statement.
// Returns the end statement's cell.
stmt_t* s_function(stmt_t* begin, section_t* section) {
  pcodell_t* bfunct = begin->tree;
  sym_t* function = bfunct->data.funct.sym;
  // Branch resolution shortens calls between functions of one code section.
  function->locate_flags |= LOCATE_SECTION;
  function->locate_section = unit_strdup(section->name);
  const bool interrupt = function->isr_info != nullptr;
  if (interrupt) tmp_enter_int();

  section->ocode_list = objAppend(section->ocode_list, s_select(bfunct));
  ocode_t* body = nullptr;
  stmt_t* cell = begin->next;
  for (; cell && cell->tree->opcode != I_EFUNCT; cell = cell->next) body = objAppend(body, s_select(cell->tree));
  if (!cell) post_error(100, "function without its end statement");

  pcodell_t* efunct = cell->tree;
  section->ocode_list =
      objAppend(section->ocode_list,
                odurnProcessFunction(body, efunct->data.funct.stack_size, efunct->data.funct.param_size, function,
                                     bfunct->line, bfunct->file, efunct->line, efunct->file));
  section->ocode_list = objAppend(section->ocode_list, s_select(efunct));
  if (interrupt) tmp_exit_int(function->isr_info->tmp_section);
  return cell;
}

}  // namespace

void gen_init() {
  gen_set_code_generator(generate_code);
  // The front end frees the trees, with the state records labelling hangs on them.
  pcodell_set_state_release(brg_state_free);
}

void generate_code(stmt_t* list) {
  section_t* section = sym_get_default_code_section();
  tmp_enter_main();
  for (stmt_t* cell = list; cell; cell = cell->next) {
    pcodell_t* tree = cell->tree;
    if (tree->opcode == I_SECTION) {
      if (tree->data.section->type == SECTION_CODE) section = tree->data.section;
    } else if (tree->opcode == I_BFUNCT) {
      cell = s_function(cell, section);
    } else {
      // Only statements without code (empty ones) stand outside functions.
      s_select(tree);
      TC_ASSERT_IN("compiler/select/gendurn-main", s_attrib_stack[0].ilist == NULL);
    }
  }
  tmp_exit_main();
}

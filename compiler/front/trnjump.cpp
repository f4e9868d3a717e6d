// Statements without conditions: blocks, labels and gotos, break and
// continue, the opening of loops, and inline assembly.
#include <cstring>

#include "compiler/front/asm.h"
#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/trnstate.h"
#include "platform/assert.h"

// Turns statements without conditions and inline assembly into statement lists, keeping the label
// bookkeeping of trnlabel consistent. A label used before it is placed is recorded as forward and
// struck off when placed, and placing a label twice is an error. Loop entry makes a break and a
// continue label and pushes them as the current targets; break and continue jump to whichever is
// on top.
#define JUMP_ASSERT(expr) TC_ASSERT_IN("trnjump", expr)

namespace {

// The label of this name in the function, made when it is new; 'created'
// tells which.
sym_t* s_function_label(const char* name, bool* created) {
  sym_t* label = sym_lookup_label(name);
  *created = !label;
  return label ? label : sym_create_label(name);
}

// Either list may be null; the result is null only when both are.
stmt_t* s_then(stmt_t* first, stmt_t* rest) {
  if (!first) return rest;
  if (rest) stmtAppend(first, rest);
  return first;
}

stmt_t* s_jump_to(sym_t* target, unsigned missing, int32_t line,
                  const char* file) {
  // Outside any loop the error is posted and a no-op keeps the statement list well-formed.
  if (!target) {
    post_error(missing);
    return stmtCreate(ll_nop_statement(line, file));
  }
  return stmtCreate(ll_jump_statement(target, line, file));
}

// An operand name binds to an ordinary symbol first, then to a label; otherwise it becomes a new
// forward label that must be placed before the function ends.
void s_resolve_operand(asm_operand_t* operand) {
  if (!operand->name) return;
  sym_t* sym = sym_lookup_sym(operand->name, LOOKUP_ALL);
  if (!sym) sym = sym_lookup_label(operand->name);
  if (!sym) {
    sym = sym_create_label(operand->name);
    trn_add_forward_label(sym);
  }
  operand->symbol = sym;
}

}  // namespace

pcodell_t* trnNop(int32_t line, const char* file) { return ll_nop_statement(line, file); }

stmt_t* trnCompoundStatement(stmt_t* statements, stmt_t* declarations) {
  return s_then(declarations, statements);
}

stmt_t* trnJumpStatement(const char* label, int32_t line, const char* file) {
  bool created;
  sym_t* target = s_function_label(label, &created);
  if (created) trn_add_forward_label(target);
  return stmtCreate(ll_jump_statement(target, line, file));
}

stmt_t* trnLabel(const char* name, stmt_t* statements, int32_t line, const char* file) {
  bool created;
  sym_t* label = s_function_label(name, &created);
  // A new label, or one a goto made earlier, is accepted; an existing label that is no longer
  // pending was already placed, so 1512 is posted.
  if (!trn_resolve_forward_label(name) && !created) post_error(1512, name);
  return s_then(stmtCreate(ll_label(label, line, file)), statements);
}

stmt_t* trnBreakStatement(int32_t line, const char* file) {
  return s_jump_to(trn_break_target(), 1125, line, file);
}

stmt_t* trnContinueStatement(int32_t line, const char* file) {
  return s_jump_to(trn_continue_target(), 1126, line, file);
}

void trnEnterLoopStatement(const char* kind, sym_t** continue_label, sym_t** break_label) {
  *continue_label = trnInternalLabel(kind);
  *break_label = trnInternalLabel(kind);
  // Both labels share the kind prefix and are told apart by the unit's label counter.
  trn_push_break_target(*break_label);
  trn_push_continue_target(*continue_label);
}

stmt_t* trnAssembly(hinst_t* block) {
  if (sym_t* function = trnCurrentFunction()) function->has_asm = 1;
  for (hinst_t* item = block; item; item = item->next) {
    if (item->type == LABEL_HINST) {
      bool created;
      item->label = s_function_label(item->text, &created);
      // An assembly label makes no duplicate check; it only clears a pending forward use.
      trn_resolve_forward_label(item->text);
      continue;
    }
    JUMP_ASSERT(item->type == INST_HINST);
    for (asm_operand_t* operand = item->operands; operand; operand = operand->next)
      s_resolve_operand(operand);
  }
  return stmtCreate(ll_assembly(block));
}

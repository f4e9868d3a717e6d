// Statements with a controlling expression: if, switch and its labels, the
// three loops and return. Each is built from labels, jumps, conditional
// jumps and the switch node; a constant condition leaves out the test it
// makes pointless.
#include <cstdio>
#include <cstring>
#include <string>

#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/trnrecords.h"
#include "compiler/front/trnstate.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

// Assertions from this file are tagged "trnstmt".
#define STMT_ASSERT(expr) TC_ASSERT_IN("trnstmt", expr)

namespace {

// The innermost open switch, with the enclosing ones chained through next.
switch_info_t* s_top_switch = nullptr;

void s_reset_switches() { s_top_switch = nullptr; }

// Every access registers the reset, so a released store leaves no switch open. The pointer is
// returned by reference so that callers can push and pop through it.
switch_info_t*& s_switch_stack() {
  unit_at_release(s_reset_switches);
  return s_top_switch;
}

// Appends each list in turn; null lists are skipped.
stmt_t* s_join(std::initializer_list<stmt_t*> lists) {
  // Joining {a, nullptr, b} gives a followed by b. When every list is null, the result is null.
  stmt_t* head = nullptr;
  for (stmt_t* list : lists) {
    if (!list) continue;
    head = head ? stmtAppend(head, list) : list;
  }
  return head;
}

stmt_t* s_label(sym_t* label, int32_t line, const char* file) {
  return stmtCreate(ll_label(label, line, file));
}
stmt_t* s_goto(sym_t* label, int32_t line, const char* file) {
  return stmtCreate(ll_jump_statement(label, line, file));
}
stmt_t* s_nop(int32_t line, const char* file) { return stmtCreate(ll_nop_statement(line, file)); }

bool s_scalar(const pcodell_t* tree) { return tree->type && is_type_scalar(tree->type); }

// The jump to 'target' taken when the test holds: a conditional jump, or
// for a constant test an unconditional jump or nothing at all.
stmt_t* s_test_jump(pcodell_t* test, sym_t* target, int32_t line, const char* file) {
  // A constant test is freed here. A nonzero value becomes a plain jump and zero becomes a nop, so
  // no test is left in the code.
  if (!is_pcodell_constant(test)) return stmtCreate(ll_if_statement(test, target, line, file));
  const bool always = !isPcodellZero(test);
  pcodellFreeTree(test);
  return always ? s_goto(target, line, file) : s_nop(line, file);
}

bool s_same_file(const char* a, const char* b) {
  // A null file name compares as empty, so two null names count as the same file.
  return std::strcmp(a ? a : "", b ? b : "") == 0;
}

// Each loop action calls this first, before any early return, so the break and continue stacks
// stay balanced even when the loop is refused.
void s_leave_loop() {
  trn_pop_break_target();
  trn_pop_continue_target();
}

// Returns true for arithmetic to arithmetic, for compatible structures or unions, and for a
// pointer result given a zero constant or a compatible target. A void pointer on either side is
// accepted only when qualifiers, location and range all match, so a void pointer to RAM is refused
// for a pointer to ROM.
bool s_return_accepts(const type_t* result, const pcodell_t* value) {
  const type_t* type = value->type;
  if (is_type_arithmetic(result) && is_type_arithmetic(type)) return true;
  if (result->type == SUE_TYPE && type->type == SUE_TYPE) return are_types_compatible(result, type, 0);
  if (!is_type_pointer(result)) return false;
  if (isPcodellZero(value)) return true;
  if (!is_type_pointer(type)) return false;
  const type_t* to = result->next;
  const type_t* from = type->next;
  if (are_types_compatible(to, from, 0)) return true;
  if (!is_type_basic(to, BT_VOID) && !is_type_basic(from, BT_VOID)) return false;
  return to->is_const == from->is_const && to->is_volatile == from->is_volatile &&
         to->location == from->location && to->range == from->range;
}

}  // namespace

// A non-scalar condition draws 1117 and leaves the body unguarded. A constant true condition keeps
// only the body, and a constant false one jumps straight over it. Otherwise a jump on the negated
// condition skips to the end label, which is followed by a nop.
stmt_t* trnIfStatement(pcodell_t* condition, stmt_t* body, int32_t line, const char* file) {
  if (!s_scalar(condition)) {
    post_error(1117);
    pcodellFreeTree(condition);
    return body;
  }
  if (is_pcodell_constant(condition) && !isPcodellZero(condition)) {
    pcodellFreeTree(condition);
    return body;
  }
  sym_t* end = trnInternalLabel("if");
  stmt_t* skip = is_pcodell_constant(condition)
                     ? (pcodellFreeTree(condition), s_goto(end, line, file))
                     : stmtCreate(ll_if_statement(
                           trnTest(trnLogicalNot(condition, line, file), line, file), end, line,
                           file));
  return s_join({skip, body, s_label(end, line, file), s_nop(line, file)});
}

stmt_t* trnIfElseStatement(pcodell_t* condition, stmt_t* then_part, stmt_t* else_part,
                           int32_t line, const char* file, int32_t else_line,
                           const char* else_file) {
  sym_t* end = trnInternalLabel("if");
  sym_t* other = trnInternalLabel("else");
  if (!s_scalar(condition)) {
    post_error(1117);
    pcodellFreeTree(condition);
    stmtFreeList(else_part);
    return then_part;
  }
  // The jump over the else part belongs to the then part's last line.
  const int32_t jump_line =
      s_same_file(file, else_file) && else_line > line ? else_line - 1 : else_line;
  stmt_t* skip_else = s_goto(end, jump_line, else_file);
  stmt_t* end_label = s_label(end, else_line, else_file);
  // A constant condition draws 2056 when it is always true and 2055 when it is always false. Both
  // parts stay in the code: true runs the then part and jumps over the else part, while false
  // jumps straight to the else label.
  if (is_pcodell_constant(condition)) {
    const bool always = !isPcodellZero(condition);
    pcodellFreeTree(condition);
    post_error(always ? 2056 : 2055);
    if (always) return s_join({then_part, skip_else, else_part, end_label});
    return s_join({s_goto(other, line, file), then_part, skip_else,
                   s_label(other, else_line, else_file), else_part, end_label});
  }
  pcodell_t* test = trnTest(trnLogicalNot(condition, line, file), line, file);
  return s_join({stmtCreate(ll_if_statement(test, other, line, file)), then_part, skip_else,
                 s_label(other, else_line, else_file), else_part, end_label});
}

// The table is pushed before the value is checked, so trnSwitchStatementEnd always has one to pop.
// A non-integer value draws 1112 and is replaced by a signed char 0. The table's type is the
// promoted type, which the back end uses to read each case value.
pcodell_t* trnSwitchStatementBegin(pcodell_t* value, int32_t line, const char* file) {
  auto* table = unit_new<switch_info_t>();
  table->next = s_switch_stack();
  s_switch_stack() = table;
  if (!value->type || !is_type_integer(value->type)) {
    post_error(1112);
    pcodellFreeTree(value);
    value = trnConstant(SIGNED_CHAR_TYPE, constant_cell_t{0}, line, file);
  }
  value = trnIntegerPromotion(value);
  table->end_label = trnInternalLabel("switchexit");
  trn_push_break_target(table->end_label);
  table->type = type_copy(value->type);
  return value;
}

// Outside a switch this draws 1114; a value that is not an integer constant draws 1113, and the
// statements are kept without a label. A signed value is stored by its bits, so -1 becomes
// 0xFFFFFFFF with the label prefix "case_-1". New cases go to the front of the list.
stmt_t* trnCaseStatement(pcodell_t* value, stmt_t* statements, int32_t line, const char* file) {
  const bool integer_constant =
      value->type && is_type_integer(value->type) && is_pcodell_constant(value);
  if (integer_constant) value = trnIntegerPromotion(value);
  switch_info_t* table = s_switch_stack();
  if (!table || !integer_constant) {
    post_error(table ? 1113 : 1114);
    pcodellFreeTree(value);
    return statements;
  }
  const constant_t constant = ll_get_constant_value(value);
  const uint32_t number = is_type_signed(value->type)
                              ? static_cast<uint32_t>(get_signed_constant_value(constant))
                              : get_unsigned_constant_value(constant);
  pcodellFreeTree(value);
  const std::string prefix = "case_" + std::to_string(static_cast<int32_t>(number));
  auto* entry = unit_new<case_info_t>();
  entry->value = number;
  entry->label = trnInternalLabel(prefix.c_str());
  entry->next = table->cases;
  table->cases = entry;
  return s_join({s_label(entry->label, line, file), statements});
}

// A second default in the same switch draws 1115 and is given no label.
stmt_t* trnDefaultStatement(stmt_t* statements, int32_t line, const char* file) {
  switch_info_t* table = s_switch_stack();
  if (!table || table->default_label) {
    post_error(table ? 1115 : 1114);
    return statements;
  }
  table->default_label = trnInternalLabel("default");
  return s_join({s_label(table->default_label, line, file), statements});
}

// Pops the switch and its break target, then lays out the switch node, the body and the end label,
// which is the break target.
stmt_t* trnSwitchStatementEnd(pcodell_t* value, stmt_t* body, int32_t line, const char* file) {
  switch_info_t* table = s_switch_stack();
  STMT_ASSERT(table);
  s_switch_stack() = table->next;
  trn_pop_break_target();
  return s_join({stmtCreate(ll_switch_statement(value, table, line, file)), body,
                 s_label(table->end_label, line, file)});
}

// The layout is: continue label, jump to break when the condition fails, body, jump back to
// continue, break label. When the negated test folds to a constant, s_test_jump leaves either no
// test or a plain jump out.
stmt_t* trnWhileStatement(pcodell_t* condition, stmt_t* body, sym_t* continue_label,
                          sym_t* break_label, int32_t line, const char* file) {
  s_leave_loop();
  STMT_ASSERT(continue_label && break_label);
  if (!s_scalar(condition)) {
    post_error(1118);
    pcodellFreeTree(condition);
    return body;
  }
  pcodell_t* test = trnTest(trnLogicalNot(condition, line, file), line, file);
  return s_join({s_label(continue_label, line, file), s_test_jump(test, break_label, line, file),
                 body, s_goto(continue_label, line, file), s_label(break_label, line, file)});
}

// The condition is tested as it is, without negation, and jumps back to the top while it holds.
// The continue label sits just before the test, so continue still checks the condition.
stmt_t* trnDoWhileStatement(pcodell_t* condition, stmt_t* body, sym_t* continue_label,
                            sym_t* break_label, int32_t line, const char* file) {
  s_leave_loop();
  STMT_ASSERT(continue_label && break_label);
  if (!s_scalar(condition)) {
    post_error(1119);
    pcodellFreeTree(condition);
    return body;
  }
  sym_t* top = trnInternalLabel("do");
  pcodell_t* test = trnTest(condition, line, file);
  return s_join({s_label(top, line, file), body, s_label(continue_label, line, file),
                 s_test_jump(test, top, line, file), s_label(break_label, line, file)});
}

// A missing condition becomes the constant 1. When the condition is refused (1120), the initial
// and step trees are freed with it. A constant true condition leaves no test, and a constant false
// one jumps straight to the break label after the initial statement.
stmt_t* trnForStatement(pcodell_t* initial, pcodell_t* condition, pcodell_t* step, stmt_t* body,
                        sym_t* continue_label, sym_t* break_label, int32_t line,
                        const char* file) {
  s_leave_loop();
  STMT_ASSERT(continue_label && break_label);
  if (!condition) condition = trnConstant(SIGNED_CHAR_TYPE, constant_cell_t{1}, line, file);
  if (!s_scalar(condition)) {
    post_error(1120);
    pcodellFreeTree(condition);
    if (initial) pcodellFreeTree(initial);
    if (step) pcodellFreeTree(step);
    return body;
  }
  sym_t* top = trnInternalLabel("for");
  if (!initial) initial = ll_nop_statement(line, file);
  stmt_t* test = nullptr;
  if (!is_pcodell_constant(condition))
    test = stmtCreate(ll_if_statement(trnTest(trnLogicalNot(condition, line, file), line, file),
                                      break_label, line, file));
  else if (isPcodellZero(condition))
    test = (pcodellFreeTree(condition), s_goto(break_label, line, file));
  else
    pcodellFreeTree(condition);
  return s_join({stmtCreate(initial), s_label(top, line, file), test, body,
                 s_label(continue_label, line, file), step ? stmtCreate(step) : nullptr,
                 s_goto(top, line, file), s_label(break_label, line, file)});
}

// A bare return in a non-void function draws 2053. A value returned from a void function draws
// 2052 and is dropped, and so is a value with no type, which draws no error. An unaccepted value
// draws 1116 and is dropped when either type is non-scalar; otherwise it draws 2054 and is cast to
// the result type like any scalar return.
stmt_t* trnReturnStatement(pcodell_t* value, int32_t line, const char* file) {
  type_t* result = trn_return_type();
  sym_t* label = trn_return_label();
  STMT_ASSERT(result && label);
  const bool returns_void = is_type_basic(result, BT_VOID);
  if (!value) {
    if (!returns_void) post_error(2053);
    return s_goto(label, line, file);
  }
  if (returns_void || !value->type) {
    if (returns_void) post_error(2052);
    pcodellFreeTree(value);
    return s_goto(label, line, file);
  }
  if (!s_return_accepts(result, value)) {
    if (!is_type_scalar(result) || !is_type_scalar(value->type)) {
      post_error(1116);
      pcodellFreeTree(value);
      return s_goto(label, line, file);
    }
    post_error(2054);
  }
  if (is_type_scalar(result)) value = trnCast(value, result, line, file);
  return stmtCreate(ll_return_statement(value, label, line, file));
}

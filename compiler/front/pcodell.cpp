/*
 * Builds, copies, frees and dumps low-level code trees and the doubly linked statement cells that
 * hold them, all in the compilation's store. A node's state goes back through the hook set with
 * pcodell_set_state_release, which must be in place before any tree whose nodes carry state is
 * freed. The opcode predicates test inclusive ranges of the iopcodes.def numbering, so they depend
 * on the order of its rows.
 */
#include "compiler/front/pcodell.h"

#include "compiler/front/symtbl.h"
#include "compiler/front/type.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

#define PCODELL_ASSERT(expr) TC_ASSERT_IN("pcodell", expr)

// One row per iopcodes.def entry with its number, spelling and kid count, closed by a row whose
// null name ends lookups.
const opcodename_t opcodenames[] = {
#define I_OPCODE(name, number, kids, width, kind, relation) {name, #name, kids},
#include "compiler/front/iopcodes.def"
    {0, nullptr, 0},
};

namespace {

// Null until pcodell_set_state_release runs; pcodellFreeTree asserts it for each node that has
// state.
pcodell_state_release_t s_release_state = nullptr;

// Nesting of the node being dumped; the kids of a node print one deeper.
int s_dump_depth = 0;

bool s_in(int32_t opcode, int32_t first, int32_t last) { return opcode >= first && opcode <= last; }

// Nodes and statement cells live in the compilation's store: a statement's
// nodes go back once its code is made, and the code lists made after them
// take the same memory.
pcodell_t* s_new_node() { return unit_new<pcodell_t>(); }

// Only these four operations have names; for any other the dump ends the line with no annotation.
const char* s_cop_name(uint32_t cop) {
  switch (cop) {
    case B_ADD: return "B_ADD";
    case B_AND: return "B_AND";
    case B_OR: return "B_OR";
    case B_XOR: return "B_XOR";
  }
  return nullptr;
}

bool s_has_basic_base(const pcodell_t* p, int32_t base) { return p->type && is_type_basic(p->type, base); }
bool s_is_integer_typed(const pcodell_t* p) { return p->type && is_type_integer(p->type); }
bool s_is_float_typed(const pcodell_t* p) { return p->type && is_type_float(p->type); }

// Finishes the line the dump began: the first matching case prints its annotation in parentheses,
// and every case ends with the newline.
void s_dump_annotation(FILE* stream, const pcodell_t* p) {
  if (p->opcode == I_JMP || p->opcode == I_IF) {
    if (p->data.branch.type == LABEL_TARGET)
      std::fprintf(stream, "(%s)\n", p->data.branch.label->name);
    else
      std::fprintf(stream, "(BLOCK_BRANCH)\n");
  } else if (p->opcode == I_LABEL) {
    std::fprintf(stream, "(%s)\n", p->data.label.sym->name);
  } else if (is_pcodell_constant(p) && s_is_integer_typed(p)) {
    std::fprintf(stream, "(%ld)\n", static_cast<long>(get_signed_constant_value(p->data.expr.cnst.value)));
  } else if (is_pcodell_constant(p) && s_is_float_typed(p)) {
    std::fprintf(stream, "(%f)\n", static_cast<double>(p->data.expr.cnst.value.value.flt()));
  } else if (is_identifier(p)) {
    std::fprintf(stream, "(%s)\n", p->data.expr.sym->name);
  } else if (is_pcodell_commutativeOperator(p) && s_cop_name(p->data.expr.cop)) {
    std::fprintf(stream, "(%s)\n", s_cop_name(p->data.expr.cop));
  } else {
    std::fprintf(stream, "\n");
  }
}

}  // namespace

void pcodell_set_state_release(pcodell_state_release_t release) { s_release_state = release; }

// The file pointer is stored as given, not copied or interned.
pcodell_t* pcodell_create(int32_t opcode, pcodell_t* left, pcodell_t* right, int32_t line,
                          const char* file) {
  pcodell_t* node = s_new_node();
  node->opcode = opcode;
  node->LEFT_CHILD = left;
  node->RIGHT_CHILD = right;
  node->line = line;
  node->file = file;
  return node;
}

// Children are copied recursively; every other field comes from the struct assignment, so pointers
// in it refer to the same objects as the source's.
pcodell_t* pcodell_copy(const pcodell_t* p) {
  if (!p) return nullptr;
  pcodell_t* copy = s_new_node();
  *copy = *p;
  copy->LEFT_CHILD = pcodell_copy(p->LEFT_CHILD);
  copy->RIGHT_CHILD = pcodell_copy(p->RIGHT_CHILD);
  return copy;
}

// Post-order, so children go back before their parent; each node's state is handed to the hook
// before the node is released.
void pcodellFreeTree(pcodell_t* p) {
  if (!p) return;
  pcodellFreeTree(p->LEFT_CHILD);
  pcodellFreeTree(p->RIGHT_CHILD);
  if (p->state) {
    PCODELL_ASSERT(s_release_state);
    s_release_state(p->state);
  }
  unit_release(p);
}

stmt_t* stmtCreate(pcodell_t* tree) {
  auto* cell = unit_new<stmt_t>();
  cell->tree = tree;
  return cell;
}

// The cell stays in its list; clearing the tree makes a later stmtFreeList skip it instead of
// freeing it again.
void stmtReleaseTree(stmt_t* cell) {
  pcodellFreeTree(cell->tree);
  cell->tree = nullptr;
}

// Walks to the last cell, so each call is linear in the list. The cell's own next is kept, so a
// whole list can be joined; a null cell leaves the list as it was.
stmt_t* stmtAppend(stmt_t* list, stmt_t* cell) {
  PCODELL_ASSERT(list);
  stmt_t* last = list;
  while (last->next) last = last->next;
  last->next = cell;
  if (cell) cell->prev = last;
  return list;
}

// A null list gives a span with null head and tail.
stmt_span_t stmtSpan(stmt_t* list) {
  stmt_span_t span{list, list};
  if (span.tail)
    while (span.tail->next) span.tail = span.tail->next;
  return span;
}

// The span keeps its tail, so only the added list is walked; an empty span takes the list as its
// head.
void stmtSpanAppend(stmt_span_t* span, stmt_t* list) {
  if (!list) return;
  const stmt_span_t added = stmtSpan(list);
  if (span->tail) {
    span->tail->next = list;
    list->prev = span->tail;
  } else {
    span->head = list;
  }
  span->tail = added.tail;
}

// Returns the cell inserted after, not the new one.
stmt_t* stmtInsertAfter(stmt_t* cell, stmt_t* new_cell) {
  new_cell->next = cell->next;
  if (cell->next) cell->next->prev = new_cell;
  cell->next = new_cell;
  new_cell->prev = cell;
  return cell;
}

void stmtFreeList(stmt_t* list) {
  while (list) {
    stmt_t* next = list->next;
    pcodellFreeTree(list->tree);
    unit_release(list);
    list = next;
  }
}

// Yields the terminator's null name when no row matches.
const char* pcodell_get_opcode_name(int32_t opcode) {
  const opcodename_t* entry = opcodenames;
  while (entry->name && entry->opcode != opcode) ++entry;
  return entry->name;
}

void pcodell_dbg_dump_tree(const pcodell_t* p) { pcodell_dbg_dump_tree_to(stdout, p); }

void pcodell_dbg_dump_tree_to(FILE* stream, const pcodell_t* p) {
  if (!p) return;
  // Four blanks per level: at depth 2 the " " argument is padded to a width of 8, and at depth 0
  // the precision of 0 prints nothing.
  const int indent = 4 * s_dump_depth;
  std::fprintf(stream, "%4ld: ", static_cast<long>(p->line));
  std::fprintf(stream, "%*.*s", indent, indent, " ");
  const char* name = pcodell_get_opcode_name(p->opcode);
  std::fprintf(stream, "%s", name ? name : "--ERROR--");
  s_dump_annotation(stream, p);
  // Raised around the kids and lowered after, so a sibling prints at the same depth as this node.
  ++s_dump_depth;
  pcodell_dbg_dump_tree_to(stream, p->LEFT_CHILD);
  pcodell_dbg_dump_tree_to(stream, p->RIGHT_CHILD);
  --s_dump_depth;
}

sym_t* pcodell_get_identifier(const pcodell_t* p) {
  PCODELL_ASSERT(is_identifier(p));
  return p->data.expr.sym;
}

// The result of a call, an assignment, a conditional or a comma expression
// is a temporary: a member of it is no object the program can modify.
void set_pcodell_lvalue(pcodell_t* p) {
  // Only bit 0 of lvalue is set; the other bits are kept. A member or bit-field of an indirection
  // takes that indirection's bit, so the status passes down nested accesses.
  PCODELL_ASSERT(isPcodellIndirection(p));
  const pcodell_t* k = p->LEFT_CHILD;
  uint8_t lvalue = 1;
  if (k && (isPcodellBitfield(k) || isPcodellMember(k))) {
    const pcodell_t* s = k->LEFT_CHILD;
    if (isPcodellCall(s) || isPcodellSimpleAssignment(s) || isPcodellConditional(s) ||
        s->opcode == I_RIGHT) {
      lvalue = 0;
    } else {
      PCODELL_ASSERT(isPcodellIndirection(s));
      lvalue = s->data.expr.lvalue & 1;
    }
  }
  p->data.expr.lvalue = static_cast<uint8_t>((p->data.expr.lvalue & ~1u) | lvalue);
}

bool is_opcode_cast(int32_t opcode) { return s_in(opcode, I_C8TO16S, I_C32TO24); }

bool isPcodellNop(const pcodell_t* p) { return p->opcode == I_NOP; }
bool is_pcodell_commutativeOperator(const pcodell_t* p) { return s_in(p->opcode, I_cop8, I_copFA); }
bool isPcodellSimpleAssignment(const pcodell_t* p) { return s_in(p->opcode, I_MOV8, I_MOVX); }
bool isPcodellIdentifier(const pcodell_t* p) { return s_in(p->opcode, I_IDROM16, I_IDSTK); }
bool is_identifier(const pcodell_t* p) { return isPcodellIdentifier(p); }
bool isPcodellIndirection(const pcodell_t* p) { return s_in(p->opcode, I_IND8RAM8, I_INDXROM24); }
bool isPcodellBitfield(const pcodell_t* p) { return s_in(p->opcode, I_BITFROM16, I_BITFRAM16); }
bool isPcodellMember(const pcodell_t* p) { return s_in(p->opcode, I_MEMBERRAM8, I_MEMBERROM24); }
bool isPcodellCall(const pcodell_t* p) { return s_in(p->opcode, I_CALL, I_CALLX); }
bool isPcodellConditional(const pcodell_t* p) { return s_in(p->opcode, I_COND, I_CONDX); }
bool is_pcodell_constant(const pcodell_t* p) { return s_in(p->opcode, I_CNST8, I_CNSTF); }

// Zero only for arithmetic types: a null pointer constant is not "zero"
// for the folding that asks.
bool isPcodellZero(const pcodell_t* p) {
  // A float constant counts only when its base type is float and the constant holds a float; -0.0f
  // compares equal to 0.0f and is zero too.
  if (!is_pcodell_constant(p)) return false;
  if (s_is_integer_typed(p)) return get_unsigned_constant_value(p->data.expr.cnst.value) == 0;
  if (s_has_basic_base(p, BT_FLOAT) && p->data.expr.cnst.value.type == FLOAT_TYPE)
    return get_float_constant_value(p->data.expr.cnst.value) == 0.0f;
  return false;
}

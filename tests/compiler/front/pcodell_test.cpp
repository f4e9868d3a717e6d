/*
 * Exercises the low-level tree layer: the opcode name table, copying and freeing trees, selector
 * state release, statement list links, the debug dump format, lvalue marking of member
 * indirections, zero detection and the opcode family predicates. The LowLevelCode fixture builds
 * nodes, symbols, types and typed constants, and each test frees the trees it builds with
 * pcodellFreeTree or stmtFreeList before it ends.
 */
#include "compiler/front/pcodell.h"

#include <cstdlib>
#include <set>
#include <string>

#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/type.h"
#include "unit_fixture.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class LowLevelCode : public Unit {
 protected:
  pcodell_t* node(int32_t opcode, pcodell_t* left = nullptr, pcodell_t* right = nullptr,
                  int32_t line = 12) {
    return pcodell_create(opcode, left, right, line, "t.c");
  }
  sym_t* named(const char* name) {
    auto* sym = unit_new<sym_t>();
    sym->name = unit_strdup(name);
    return sym;
  }
  type_t* basic(int32_t base, bool is_signed) {
    type_t* type = type_create();
    type->data.basic.base = base;
    type->data.basic.is_signed = is_signed;
    return type;
  }
  pcodell_t* constant(int32_t kind, uint32_t bits, type_t* type) {
    // The bits go into the cell as given, and the kind chooses the node: the dump shows a
    // SIGNED_INT_TYPE constant as I_CNST16, a FLOAT_TYPE one as I_CNSTF and an UNSIGNED_CHAR_TYPE
    // one as I_CNST8.
    pcodell_t* c = ll_constant(kind, constant_cell_t{bits}, 12, "t.c");
    c->type = type;
    return c;
  }
};

// Every number from I_FIRST_OPCODE to I_LAST_OPCODE must have a name, and the set must hold 278
// different names, so no name is used twice in that range. The numbers 99, 378 and 0 lie outside
// the range and give null.
TEST_F(LowLevelCode, OpcodeNamesCoverExactlyTheNumbersOneHundredToThreeSeventySeven) {
  std::set<std::string> names;
  for (int32_t op = I_FIRST_OPCODE; op <= I_LAST_OPCODE; ++op) {
    const char* name = pcodell_get_opcode_name(op);
    ASSERT_NE(name, nullptr) << op;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 278u);
  EXPECT_EQ(pcodell_get_opcode_name(99), nullptr);
  EXPECT_EQ(pcodell_get_opcode_name(378), nullptr);
  EXPECT_EQ(pcodell_get_opcode_name(0), nullptr);

  // Spot checks spread over the table: each row gives an opcode number, the name it must print and
  // the number of children the table records for it.
  const struct {
    int32_t number;
    const char* name;
    int32_t kids;
  } rows[] = {{100, "I_NOP", 0},         {105, "I_PREINCFRAM", 1},  {141, "I_cop8", 2},
              {150, "I_copFA", 2},       {181, "I_DIVF", 2},        {212, "I_DIVFA", 2},
              {217, "I_MOVX", 2},        {224, "I_CONDSEP", 2},     {229, "I_IDSTK", 0},
              {249, "I_INDXROM24", 1},   {257, "I_MEMBERROM24", 1}, {273, "I_SHL32A", 2},
              {305, "I_TSTF", 1},        {308, "I_LNOT", 1},        {309, "I_JMP", 0},
              {315, "I_CALLX", 2},       {320, "I_ARGNOP", 2},      {338, "I_C8UTOF", 1},
              {355, "I_C32TO24", 1},     {360, "I_CNSTF", 0},       {361, "I_INITX", 1},
              {367, "I_GOTO", 0},        {373, "I_RETX", 1},        {377, "I_SECTION", 0}};
  for (const auto& row : rows) {
    EXPECT_STREQ(pcodell_get_opcode_name(row.number), row.name);
    // opcodenames is scanned in order until the matching opcode or the closing entry with a null
    // name. If nothing matches, the closing entry's kids is what gets compared.
    const opcodename_t* entry = opcodenames;
    while (entry->name && entry->opcode != row.number) ++entry;
    EXPECT_EQ(entry->kids, row.kids) << row.name;
  }
  // The commutative operators stand after the member accesses in the table.
  const opcodename_t* entry = opcodenames;
  while (entry->opcode != I_MEMBERROM24) ++entry;
  // Entries 1 through 10 after I_MEMBERROM24 run from I_cop8 to I_copFA, and entry 11 is I_SHR8,
  // so the commutative block is exactly ten entries long.
  EXPECT_EQ(entry[1].opcode, I_cop8);
  EXPECT_EQ(entry[10].opcode, I_copFA);
  EXPECT_EQ(entry[11].opcode, I_SHR8);
}

// pcodell_copy makes new nodes at every level but keeps the same type and symbol pointers. Freeing
// the copy must therefore leave the source's symbol and type readable. A null tree copies to null,
// and both free functions accept null.
TEST_F(LowLevelCode, CopySharesThePayloadAndFreeingTheCopyLeavesTheSource) {
  type_t* type = basic(BT_INT, true);
  sym_t* x = named("x");
  pcodell_t* leaf = node(I_IDRAM16);
  leaf->data.expr.sym = x;
  leaf->type = type;
  pcodell_t* tree = node(I_MOV16, node(I_IND16RAM16, leaf), constant(SIGNED_INT_TYPE, 7, type));
  tree->type = type;

  pcodell_t* copy = pcodell_copy(tree);
  ASSERT_NE(copy, tree);
  ASSERT_NE(copy->LEFT_CHILD, tree->LEFT_CHILD);
  ASSERT_NE(copy->LEFT_CHILD->LEFT_CHILD, leaf);
  EXPECT_EQ(copy->type, type);
  EXPECT_EQ(copy->LEFT_CHILD->LEFT_CHILD->data.expr.sym, x);
  // 7 was stored as raw cell bits and reads back through int16().
  EXPECT_EQ(copy->RIGHT_CHILD->data.expr.cnst.value.value.int16(), 7);
  pcodellFreeTree(copy);
  EXPECT_EQ(tree->LEFT_CHILD->LEFT_CHILD->data.expr.sym, x);
  EXPECT_EQ(tree->type->data.basic.base, BT_INT);
  pcodellFreeTree(tree);

  EXPECT_EQ(pcodell_copy(nullptr), nullptr);
  pcodellFreeTree(nullptr);
  stmtFreeList(nullptr);
}

// Counts the calls to the release hook installed in the next test.
int s_released = 0;

// Freeing a statement list frees its tree, and each node that holds a state hands it to the
// installed hook, so two nodes with state give two calls. The hook is set back to null at the end
// so that later frees don't count or free through it.
TEST_F(LowLevelCode, FreeingReleasesTheSelectorStateOfEveryNode) {
  pcodell_set_state_release([](brg_state_t* state) {
    ++s_released;
    std::free(state);
  });
  pcodell_t* tree = node(I_COM8, node(I_CNST8));
  // malloc matches the std::free in the hook; the contents of the state are never read here.
  tree->state = static_cast<brg_state_t*>(std::malloc(8));
  tree->LEFT_CHILD->state = static_cast<brg_state_t*>(std::malloc(8));
  stmtFreeList(stmtCreate(tree));
  EXPECT_EQ(s_released, 2);
  pcodell_set_state_release(nullptr);
}

// stmtAppend links the second list after the first and returns the first; appending b, which
// already holds c, to a gives a, b, c with prev links set at each join. stmtInsertAfter splices a
// statement in after the given one and returns that one. Inserting e after a gives the line order
// 1, 5, 2, 3, 4, and b's prev becomes e.
TEST_F(LowLevelCode, StatementListsJoinWithTheirLinksAtTheSeam) {
  stmt_t* a = stmtCreate(node(I_NOP, nullptr, nullptr, 1));
  stmt_t* b = stmtCreate(node(I_NOP, nullptr, nullptr, 2));
  stmt_t* c = stmtCreate(node(I_NOP, nullptr, nullptr, 3));
  stmtAppend(b, c);
  EXPECT_EQ(stmtAppend(a, b), a);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->prev, a);
  EXPECT_EQ(b->next, c);
  EXPECT_EQ(c->prev, b);
  EXPECT_EQ(c->next, nullptr);

  stmt_t* d = stmtCreate(node(I_NOP, nullptr, nullptr, 4));
  EXPECT_EQ(stmtInsertAfter(c, d), c);
  EXPECT_EQ(c->next, d);
  EXPECT_EQ(d->prev, c);
  EXPECT_EQ(d->next, nullptr);
  stmt_t* e = stmtCreate(node(I_NOP, nullptr, nullptr, 5));
  stmtInsertAfter(a, e);
  int32_t order[5], n = 0;
  // Each statement carries its number as its tree's line, so walking the next links spells out the
  // order.
  for (stmt_t* s = a; s; s = s->next) order[n++] = s->tree->line;
  ASSERT_EQ(n, 5);
  EXPECT_EQ(order[1], 5);
  EXPECT_EQ(order[2], 2);
  EXPECT_EQ(b->prev, e);
  stmtFreeList(a);
}

// Each dumped line is the node's source line right-aligned in four columns, a colon, one blank,
// four more blanks per depth level, then the opcode name. Some nodes add a detail in parentheses:
// the symbol for identifiers, jumps and labels, the operator for cop nodes, the value for typed
// constants, and BLOCK_BRANCH for a branch type of 1.
TEST_F(LowLevelCode, DumpPrintsOneNodeALineFourBlanksDeeperPerLevel) {
  type_t* int_t = basic(BT_INT, true);
  type_t* float_t = basic(BT_FLOAT, false);
  sym_t* x = named("x");
  sym_t* label = named("__tmplbl_3");

  pcodell_t* address = node(I_IDRAM16);
  address->data.expr.sym = x;
  // 0xFFFB is 65531; read as a signed 16-bit value it is -5, which is what the dump prints.
  pcodell_t* sum = node(I_cop16, constant(SIGNED_INT_TYPE, 0xFFFB, int_t), nullptr);
  sum->data.expr.cop = B_XOR;
  constant_cell_t half{0};
  half.set_flt(2.5f);
  pcodell_t* f = ll_constant(FLOAT_TYPE, half, 12, "t.c");
  f->type = float_t;
  sum->RIGHT_CHILD = f;
  pcodell_t* tree = node(I_MOV16, node(I_IND16RAM16, address), sum, 1234);
  pcodell_t* jump = node(I_JMP, nullptr, nullptr, 7);
  jump->data.branch.label = label;
  // 999 lies outside the opcode range, so the dump prints --ERROR-- for that node.
  pcodell_t* block = node(I_IF, node(I_TST8, node(999)), nullptr, 7);
  block->data.branch.type = 1;
  pcodell_t* place = node(I_LABEL, nullptr, nullptr, 8);
  place->data.label.sym = label;
  // No type is set on this constant, so the dump shows I_CNST8 with no value.
  pcodell_t* untyped = ll_constant(UNSIGNED_CHAR_TYPE, constant_cell_t{9}, 9, "t.c");

  CaptureStdout();
  for (pcodell_t* t : {tree, jump, block, place, untyped}) pcodell_dbg_dump_tree(t);
  EXPECT_EQ(GetCapturedStdout(),
            "1234: I_MOV16\n"
            "  12:     I_IND16RAM16\n"
            "  12:         I_IDRAM16(x)\n"
            "  12:     I_cop16(B_XOR)\n"
            "  12:         I_CNST16(-5)\n"
            "  12:         I_CNSTF(2.500000)\n"
            "   7: I_JMP(__tmplbl_3)\n"
            "   7: I_IF(BLOCK_BRANCH)\n"
            "  12:     I_TST8\n"
            "  12:         --ERROR--\n"
            "   8: I_LABEL(__tmplbl_3)\n"
            "   9: I_CNST8\n");
  for (pcodell_t* t : {tree, jump, block, place, untyped}) pcodellFreeTree(t);
}

// set_pcodell_lvalue sets the low bit of the indirection from the object's own lvalue bit, for
// both a plain member and a bit-field member. The preset 0x80 must survive next to that bit.
TEST_F(LowLevelCode, MembersOfTemporariesAreNoLvalues) {
  // f().m, p->m and (*q).m: the indirection over the member takes its
  // lvalue bit from the structure object.
  struct Case {
    const char* what;
    int32_t object;
    uint8_t object_lvalue;
    uint8_t lvalue;
  } cases[] = {
      {"f().m", I_CALL16, 0, 0},         {"(s = t).m", I_MOVX, 0, 0},
      {"(c ? s : t).m", I_CONDX, 0, 0},  {"(a, s).m", I_RIGHT, 0, 0},
      {"p->m", I_IND16RAM16, 1, 1},       {"(*q).m, *q not modifiable", I_INDXRAM16, 0, 0},
  };
  // Each member node wraps a fresh copy of the object, so the original can serve both member
  // opcodes and be freed once at the end.
  for (const Case& c : cases) {
    pcodell_t* object = node(c.object);
    object->data.expr.lvalue = c.object_lvalue;
    for (int32_t member : {I_MEMBERRAM16, I_BITFRAM8}) {
      pcodell_t* indirection = node(I_IND8RAM16, node(member, pcodell_copy(object)));
      indirection->data.expr.lvalue = 0x80;  // the other bits stay
      set_pcodell_lvalue(indirection);
      EXPECT_EQ(indirection->data.expr.lvalue, 0x80 | c.lvalue) << c.what;
      pcodellFreeTree(indirection);
    }
    pcodellFreeTree(object);
  }
  // When the indirection sits over a plain identifier, it becomes an lvalue, giving 1.
  pcodell_t* plain = node(I_IND8RAM16, node(I_IDRAM16));
  set_pcodell_lvalue(plain);
  EXPECT_EQ(plain->data.expr.lvalue, 1);
  pcodellFreeTree(plain);
}

// A node counts as zero only if it is a constant with an arithmetic type whose value is zero at
// that type's width. 0x10000 has zero in its low 16 bits, so it is zero for int, and -0.0 counts
// as zero too. A pointer-typed zero, an untyped constant and a non-constant node all give false.
TEST_F(LowLevelCode, ZeroIsAnArithmeticConstantOfValueZero) {
  type_t* int_t = basic(BT_INT, true);
  type_t* unsigned_t = basic(BT_INT, false);
  type_t* pointer = type_reference(basic(BT_CHAR, true));
  constant_cell_t minus_zero{0};
  minus_zero.set_flt(-0.0f);
  struct Case {
    const char* what;
    pcodell_t* node;
    bool zero;
  } cases[] = {
      {"0", constant(SIGNED_INT_TYPE, 0, int_t), true},
      {"0U", constant(UNSIGNED_INT_TYPE, 0, unsigned_t), true},
      {"0.0", constant(FLOAT_TYPE, 0, basic(BT_FLOAT, false)), true},
      {"-0.0", constant(FLOAT_TYPE, minus_zero.bits, basic(BT_FLOAT, false)), true},
      {"bits above the width", constant(SIGNED_INT_TYPE, 0x10000, int_t), true},
      {"1", constant(SIGNED_INT_TYPE, 1, int_t), false},
      {"null pointer", constant(UNSIGNED_INT_TYPE, 0, pointer), false},
      {"untyped", constant(SIGNED_INT_TYPE, 0, nullptr), false},
      {"no constant", node(I_IND16RAM16), false},
  };
  // Only the non-constant node needs a type set here, so that it is rejected for not being a
  // constant rather than for having no type. The others got their types from constant.
  cases[8].node->type = int_t;
  for (const Case& c : cases) {
    EXPECT_EQ(isPcodellZero(c.node), c.zero) << c.what;
    pcodellFreeTree(c.node);
  }
}

// The nodes are built bare, so the predicates can only read the opcode. Several rows pair an
// opcode inside a family with a neighbour outside it: a subtraction is not commutative, a
// bit-field access is not an indirection, a member access is not a bit-field, and I_INITX is not a
// constant.
TEST_F(LowLevelCode, PredicatesFollowTheOpcodeFamilies) {
  EXPECT_FALSE(is_opcode_cast(I_ARGX));
  EXPECT_TRUE(is_opcode_cast(I_C8TO16S));
  EXPECT_TRUE(is_opcode_cast(I_C32TO24));
  EXPECT_FALSE(is_opcode_cast(I_CNST8));
  const struct {
    int32_t opcode;
    bool (*test)(const pcodell_t*);
    bool expected;
  } rows[] = {
      {I_NOP, isPcodellNop, true},          {I_cop8, is_pcodell_commutativeOperator, true},
      {I_copFA, is_pcodell_commutativeOperator, true}, {I_SUB8, is_pcodell_commutativeOperator, false},
      {I_MOVX, isPcodellSimpleAssignment, true},       {I_COND, isPcodellSimpleAssignment, false},
      {I_IDROM16, isPcodellIdentifier, true},          {I_IDSTK, is_identifier, true},
      {I_IND8RAM8, isPcodellIndirection, true},        {I_BITFROM16, isPcodellIndirection, false},
      {I_BITFRAM16, isPcodellBitfield, true},          {I_MEMBERRAM8, isPcodellBitfield, false},
      {I_CNSTF, is_pcodell_constant, true},            {I_INITX, is_pcodell_constant, false},
  };
  for (const auto& row : rows) {
    pcodell_t* n = node(row.opcode);
    EXPECT_EQ(row.test(n), row.expected) << pcodell_get_opcode_name(row.opcode);
    pcodellFreeTree(n);
  }
  // pcodell_get_identifier returns the symbol attached to an identifier leaf.
  pcodell_t* leaf = node(I_IDROM24);
  leaf->data.expr.sym = named("f");
  EXPECT_STREQ(pcodell_get_identifier(leaf)->name, "f");
  pcodellFreeTree(leaf);
}

}  // namespace

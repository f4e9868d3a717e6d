// The operators of expressions: arithmetic, shifts, bitwise operations,
// comparisons, tests, the logical operators, the conditional operator and
// the sequencing nodes. The left operand's type decides the opcode: the
// callers have brought both operands to one type.
#include "compiler/front/llfold.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trndurn.h"

namespace {

// The commutative operators; data.expr.cop tells them apart.
const sized_ops_t COMMUTATIVES = {{I_cop8, I_cop16, I_cop24, I_cop32}};
// Subtraction is not commutative, so it has its own opcodes and no cop value.
const sized_ops_t SUBTRACTIONS = {{I_SUB8, I_SUB16, I_SUB24, I_SUB32}};
// A pointer plus or minus an offset of the pointer's size.
const sized_ops_t ADDRESS_ADDS = {{I_cop8, I_cop16, I_cop24, 0}};
// The zero in the 32-bit slot marks a missing form; s_additive_opcode asserts that it is never
// chosen.
const sized_ops_t ADDRESS_SUBTRACTIONS = {{I_SUB8, I_SUB16, I_SUB24, 0}};
// The first row is signed and the second unsigned; ll_sized_signed chooses between them.
const signed_ops_t MULTIPLICATIONS = {{{I_MUL8S, I_MUL16S, I_MUL24S, I_MUL32S}},
                                      {{I_MUL8U, I_MUL16U, I_MUL24U, I_MUL32U}}};
const signed_ops_t DIVISIONS = {{{I_DIV8S, I_DIV16S, I_DIV24S, I_DIV32S}},
                                {{I_DIV8U, I_DIV16U, I_DIV24U, I_DIV32U}}};
const signed_ops_t REMAINDERS = {{{I_MOD8S, I_MOD16S, I_MOD24S, I_MOD32S}},
                                 {{I_MOD8U, I_MOD16U, I_MOD24U, I_MOD32U}}};
// Shift opcodes are sized by the left operand only; the count's width plays no part.
const sized_ops_t LEFT_SHIFTS = {{I_SHL8, I_SHL16, I_SHL24, I_SHL32}};
const sized_ops_t RIGHT_SHIFTS = {{I_SHR8, I_SHR16, I_SHR24, I_SHR32}};
// Complements are used for non-constants only; ll_bitwise_not folds constants in place.
const sized_ops_t COMPLEMENTS = {{I_COM8, I_COM16, I_COM24, I_COM32}};
const signed_ops_t LESS_THANS = {{{I_LT8S, I_LT16S, I_LT24S, I_LT32S}},
                                 {{I_LT8U, I_LT16U, I_LT24U, I_LT32U}}};
const signed_ops_t GREATER_THANS = {{{I_GT8S, I_GT16S, I_GT24S, I_GT32S}},
                                    {{I_GT8U, I_GT16U, I_GT24U, I_GT32U}}};
// Equality has no signed forms, because equal bit patterns are equal either way.
const sized_ops_t EQUALS = {{I_EQ8, I_EQ16, I_EQ24, I_EQ32}};
const sized_ops_t TESTS = {{I_TST8, I_TST16, I_TST24, I_TST32}};
// ll_conditional uses I_COND for void and I_CONDX for sizes outside 1 to 4 bytes.
const sized_ops_t CONDITIONALS = {{I_COND8, I_COND16, I_COND24, I_COND32}};

bool s_both_arithmetic(const pcodell_t* left, const pcodell_t* right) {
  // This is false when either operand is a pointer, which sends addition and subtraction to the
  // address forms.
  return is_type_arithmetic(left->type) && is_type_arithmetic(right->type);
}

pcodell_t* s_commutative(int32_t opcode, uint32_t cop, pcodell_t* left, pcodell_t* right,
                         int32_t line, const char* file) {
  pcodell_t* node = pcodell_create(opcode, left, right, line, file);
  // cop tells which commutative operator the shared opcode performs.
  node->data.expr.cop = cop;
  return node;
}

// An addition or subtraction: the arithmetic forms, or the address forms
// for a pointer and its offset.
int32_t s_additive_opcode(const pcodell_t* left, const pcodell_t* right, const sized_ops_t& sized,
                          int32_t floating, const sized_ops_t& address) {
  // For example, a 2-byte pointer plus its offset takes ADDRESS_ADDS op[1], I_cop16.
  if (!s_both_arithmetic(left, right)) {
    const int32_t opcode = ll_sized(address, ll_node_size(left));
    TRNDURN_ASSERT(opcode != 0);
    return opcode;
  }
  // Only the left type is checked for float, since both operands share one type.
  if (is_type_float(left->type)) return floating;
  TRNDURN_ASSERT(is_type_integer(left->type));
  return ll_sized(sized, ll_node_size(left));
}

// Integer forms by the left type, the float form for any other.
int32_t s_multiplicative_opcode(const pcodell_t* left, const signed_ops_t& ops, int32_t floating) {
  // Any non-integer left operand takes the float form.
  return is_type_integer(left->type) ? ll_sized_signed(ops, left->type) : floating;
}

int32_t s_relation_opcode(const pcodell_t* left, const pcodell_t* right, const signed_ops_t& ops,
                          int32_t floating) {
  // Pointer comparisons take the sized rows, with signedness from is_type_signed on the left type.
  if (s_both_arithmetic(left, right) && is_type_float(left->type)) return floating;
  return ll_sized_signed(ops, left->type);
}

pcodell_t* s_bitwise(ll_fold_op_t fold, uint32_t cop, pcodell_t* left, pcodell_t* right,
                     int32_t line, const char* file) {
  // Two constants are folded, and the fold frees both operand nodes.
  if (ll_both_constant(left, right)) return ll_fold(fold, left, right, line, file);
  return s_commutative(ll_sized(COMMUTATIVES, ll_node_size(left)), cop, left, right, line, file);
}

pcodell_t* s_shift(ll_fold_op_t fold, const sized_ops_t& ops, pcodell_t* left, pcodell_t* right,
                   int32_t line, const char* file) {
  if (ll_both_constant(left, right)) return ll_fold(fold, left, right, line, file);
  return pcodell_create(ll_sized(ops, ll_node_size(left)), left, right, line, file);
}

pcodell_t* s_logical(int32_t opcode, pcodell_t* left, pcodell_t* right, sym_t* label, int32_t line,
                     const char* file) {
  pcodell_t* node = pcodell_create(opcode, left, right, line, file);
  // The label is the short-circuit target stored on the node.
  node->data.expr.logic.label = label;
  return node;
}

pcodell_t* s_conditional_node(int32_t opcode, pcodell_t* left, pcodell_t* right,
                              sym_t* false_label, sym_t* end_label, int32_t line,
                              const char* file) {
  pcodell_t* node = pcodell_create(opcode, left, right, line, file);
  node->data.expr.cond.false_label = false_label;
  node->data.expr.cond.end_label = end_label;
  return node;
}

}  // namespace

pcodell_t* ll_add(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // Constants fold before any opcode is chosen, so two constant operands never build a node.
  if (ll_both_constant(left, right)) return ll_fold(FOLD_ADD, left, right, line, file);
  const int32_t opcode = s_additive_opcode(left, right, COMMUTATIVES, I_copF, ADDRESS_ADDS);
  return s_commutative(opcode, B_ADD, left, right, line, file);
}

pcodell_t* ll_sub(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (ll_both_constant(left, right)) return ll_fold(FOLD_SUB, left, right, line, file);
  const int32_t opcode = s_additive_opcode(left, right, SUBTRACTIONS, I_SUBF, ADDRESS_SUBTRACTIONS);
  return pcodell_create(opcode, left, right, line, file);
}

pcodell_t* ll_mul(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // The product's kind and width come from const_multiplicative_expr, not from the tables.
  if (ll_both_constant(left, right)) return ll_fold_mul(left, right, line, file);
  return pcodell_create(s_multiplicative_opcode(left, MULTIPLICATIONS, I_MULF), left, right, line,
                        file);
}

pcodell_t* ll_div(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // A zero divisor is reported inside the fold, and the dividend node comes back.
  if (ll_both_constant(left, right)) return ll_fold_div(left, right, line, file);
  return pcodell_create(s_multiplicative_opcode(left, DIVISIONS, I_DIVF), left, right, line, file);
}

pcodell_t* ll_mod(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (ll_both_constant(left, right)) return ll_fold_mod(left, right, line, file);
  // There is no float form, so the left type must be an integer of 1 to 4 bytes.
  return pcodell_create(ll_sized_signed(REMAINDERS, left->type), left, right, line, file);
}

pcodell_t* ll_shift_left(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_shift(FOLD_SHL, LEFT_SHIFTS, left, right, line, file);
}

pcodell_t* ll_shift_right(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_shift(FOLD_SHR, RIGHT_SHIFTS, left, right, line, file);
}

pcodell_t* ll_bitwise_and(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_bitwise(FOLD_AND, B_AND, left, right, line, file);
}

pcodell_t* ll_bitwise_or(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_bitwise(FOLD_OR, B_OR, left, right, line, file);
}

pcodell_t* ll_bitwise_xor(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_bitwise(FOLD_XOR, B_XOR, left, right, line, file);
}

// A constant is complemented where it stands; its types stay.
pcodell_t* ll_bitwise_not(pcodell_t* operand, int32_t line, const char* file) {
  // The size is taken first because both paths need it.
  const uint32_t size = ll_node_size(operand);
  if (!is_pcodell_constant(operand))
    return pcodell_create(ll_sized(COMPLEMENTS, size), operand, nullptr, line, file);
  TRNDURN_ASSERT(size >= 1 && size <= 4);
  constant_cell_t& cell = operand->data.expr.cnst.value.value;
  // Only the low bytes of the size count; for example, an 8-bit 0x0F complements to 0xF0.
  store_constant_cell(&cell, ~cell.bits, static_cast<int>(size * BITS_PER_BYTE), is_type_signed(operand->type));
  return operand;
}

// Pointer constants are ordered only at run time; they compare equal or not
// here.
pcodell_t* ll_less_than(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // Pointer constants fall through to a run-time node instead of being folded.
  if (ll_both_constant(left, right) && s_both_arithmetic(left, right))
    return ll_fold_relation(RELATION_LESS, left, right, line, file);
  return pcodell_create(s_relation_opcode(left, right, LESS_THANS, I_LTF), left, right, line, file);
}

pcodell_t* ll_greater_than(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (ll_both_constant(left, right) && s_both_arithmetic(left, right))
    return ll_fold_relation(RELATION_GREATER, left, right, line, file);
  return pcodell_create(s_relation_opcode(left, right, GREATER_THANS, I_GTF), left, right, line,
                        file);
}

pcodell_t* ll_equal(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // Equality folds any two constants, pointers included, so equal addresses fold to 1.
  if (ll_both_constant(left, right)) return ll_fold_relation(RELATION_EQUAL, left, right, line, file);
  const int32_t opcode = is_type_float(left->type) ? I_EQF : ll_sized(EQUALS, ll_node_size(left));
  return pcodell_create(opcode, left, right, line, file);
}

pcodell_t* ll_test(pcodell_t* operand, int32_t line, const char* file) {
  const type_t* type = operand->type;
  const bool sized = is_type_integer(type) || is_type_pointer(type);
  // Integers and pointers use the sized test, and other types use I_TSTF.
  const int32_t opcode = sized ? ll_sized(TESTS, ll_node_size(operand)) : I_TSTF;
  return pcodell_create(opcode, operand, nullptr, line, file);
}

pcodell_t* ll_logical_not(pcodell_t* operand, int32_t line, const char* file) {
  // One opcode serves every operand width.
  return pcodell_create(I_LNOT, operand, nullptr, line, file);
}

pcodell_t* ll_logical_or(pcodell_t* left, pcodell_t* right, sym_t* label, int32_t line,
                         const char* file) {
  return s_logical(I_LOR, left, right, label, line, file);
}

pcodell_t* ll_logical_and(pcodell_t* left, pcodell_t* right, sym_t* label, int32_t line,
                          const char* file) {
  return s_logical(I_LAND, left, right, label, line, file);
}

// COND(test, LEFT(CONDSEP(first, RIGHT(LABEL false, second)), LABEL end)):
// the selector evaluates the first value or, from the false label on, the
// second, and meets both paths at the end label.
pcodell_t* ll_conditional(pcodell_t* test, pcodell_t* first, pcodell_t* second, sym_t* false_label,
                          sym_t* end_label, int32_t line, const char* file) {
  // The false path is built first: the false label, then the second value.
  pcodell_t* false_branch = ll_right(ll_label(false_label, line, file), second, line, file);
  pcodell_t* branches =
      s_conditional_node(I_CONDSEP, first, false_branch, false_label, end_label, line, file);
  // The end label follows both paths, so either branch reaches it.
  pcodell_t* joined = ll_left(branches, ll_label(end_label, line, file), line, file);
  const type_t* type = first->type;
  // A void conditional takes I_COND, and a value of 1 to 4 bytes takes the sized form.
  const int32_t opcode = is_type_basic(type, BT_VOID)
                             ? I_COND
                             : ll_sized_or(CONDITIONALS, I_CONDX, ll_sizeof_type(type));
  // Both labels are stored on the outer node as well as on I_CONDSEP.
  return s_conditional_node(opcode, test, joined, false_label, end_label, line, file);
}

pcodell_t* ll_right(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // ll_conditional uses this node to place the false label before the second value.
  return pcodell_create(I_RIGHT, left, right, line, file);
}

pcodell_t* ll_left(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // ll_conditional uses this node to put the end label after both branches.
  return pcodell_create(I_LEFT, left, right, line, file);
}

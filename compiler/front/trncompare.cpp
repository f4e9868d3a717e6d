// Comparisons, the truth test, the logical operators and the conditional
// operator. Results have the truth type; less-or-equal, greater-or-equal
// and not-equal are the logical not of the opposite comparison, in the
// nested forms the instruction selector expects.
#include "compiler/front/cerror.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"

namespace {

// Signature of ll_less_than and ll_greater_than, so s_ordered checks and converts the operands
// once for both relations and only the builder differs.
typedef pcodell_t* (*relation_builder_t)(pcodell_t*, pcodell_t*, int32_t, const char*);

bool s_scalar(const pcodell_t* node) { return is_type_scalar(node->type) != 0; }
bool s_both_arithmetic(const pcodell_t* a, const pcodell_t* b) {
  return is_type_arithmetic(a->type) && is_type_arithmetic(b->type);
}
bool s_both_pointers(const pcodell_t* a, const pcodell_t* b) {
  return is_type_pointer(a->type) && is_type_pointer(b->type);
}
// True when two types sit in the same memory location and range; the pointer rules below apply it
// to pointed-to types, so two pointers into different memory spaces are not joined through void.
bool s_same_memory(const type_t* a, const type_t* b) {
  return a->location == b->location && a->range == b->range;
}

// A truth constant 0 or 1.
pcodell_t* s_truth(bool holds, int32_t line, const char* file) {
  // The constant is built as a signed integer and then cast, so it carries the truth type like
  // every comparison result; holds false gives 0 of that type.
  return trnCast(ll_new_signed_const(holds ? 1 : 0, line, file), trnTruthType(), line, file);
}

// Posts the error and returns trnKeep(kept, dropped) in place of the expression, so translation
// goes on with no comparison node built.
pcodell_t* s_refuse(unsigned number, pcodell_t* kept, pcodell_t* dropped) {
  post_error(number);
  return trnKeep(kept, dropped);
}

// Warns only when both operands are integers and exactly one is signed: int against unsigned int
// posts 3002, while a float against an unsigned int does not.
void s_warn_mixed_signedness(const pcodell_t* left, const pcodell_t* right) {
  if (is_type_integer(left->type) && is_type_integer(right->type) &&
      is_type_signed(left->type) != is_type_signed(right->type))
    post_error(3002);
}

// Arithmetic pairs are checked for signedness and brought to one type; a pointer pair is taken
// only when the pointed-to types are compatible. Anything else posts 1128 and leaves the left
// operand. Whatever the builder returns is retyped to the truth type.
pcodell_t* s_ordered(relation_builder_t build, pcodell_t* left, pcodell_t* right, int32_t line,
                     const char* file) {
  if (s_both_arithmetic(left, right)) {
    s_warn_mixed_signedness(left, right);
    trnUsualArithmeticConversions(&left, &right);
  } else if (!s_both_pointers(left, right) ||
             !are_types_compatible(left->type->next, right->type->next, 0)) {
    return s_refuse(1128, left, right);
  }
  return trnSetType(build(left, right, line, file), trnTruthType());
}

// Accepts arithmetic pairs, pointers to compatible types, a pointer beside a null pointer constant
// on either side, and a void pointer beside any pointer whose pointed-to type shares its location
// and range.
bool s_equality_accepts(const pcodell_t* left, const pcodell_t* right) {
  if (s_both_arithmetic(left, right)) return true;
  if (s_both_pointers(left, right)) {
    const type_t* l = left->type->next;
    const type_t* r = right->type->next;
    if (are_types_compatible(l, r, 0)) return true;
    // For example, a pointer to ROM_LOC data against a void pointer to RAM_LOC is refused even
    // though one side points to void.
    const bool to_void = is_type_basic(l, BT_VOID) || is_type_basic(r, BT_VOID);
    return to_void && s_same_memory(l, r);
  }
  return (is_type_pointer(left->type) && trnIsNullPointerConstant(right)) ||
         (trnIsNullPointerConstant(left) && is_type_pointer(right->type));
}

// Only an unsigned 1-bit field holds exactly 0 or 1.
bool s_is_flag(const pcodell_t* node) {
  const type_t* type = node->type;
  return is_type_integer(type) && type->data.basic.is_bitfield && type->data.basic.bit_size == 1 &&
         !type->data.basic.is_signed;
}

bool s_is_constant_one(const pcodell_t* node) {
  return is_pcodell_constant(node) && is_type_integer(node->type) &&
         get_unsigned_constant_value(node->data.expr.cnst.value) == 1;
}

// The deciding value is true for || and false for &&. A constant left operand equal to it folds
// the whole expression to that truth constant and frees both sides; one that does not decide
// leaves the test of the right operand. Non-scalar operands post 1123 for || and 1124 for &&.
pcodell_t* s_logical(bool is_or, pcodell_t* left, pcodell_t* right, int32_t line,
                     const char* file) {
  if (!s_scalar(left) || !s_scalar(right)) return s_refuse(is_or ? 1123 : 1124, left, right);
  // The value that decides the result without the other operand.
  const bool deciding = is_or;
  if (is_pcodell_constant(left)) {
    if (trnConstantIsTrue(left) == deciding) {
      pcodellFreeTree(right);
      pcodellFreeTree(left);
      return s_truth(deciding, line, file);
    }
    return trnTest(trnKeep(right, left), line, file);
  }
  if (is_pcodell_constant(right)) {
    if (trnConstantIsTrue(right) == deciding) {
      pcodellFreeTree(right);
      // The left operand is not constant and is not dropped, so ll_right keeps it ahead of the
      // truth constant: f() || 1 becomes ll_right(f(), 1), typed as truth.
      pcodell_t* node = ll_right(left, s_truth(deciding, line, file), line, file);
      return trnSetType(node, trnTruthType());
    }
    // A right constant that does not decide drops out: x && 1 is the test of x.
    return trnTest(trnKeep(left, right), line, file);
  }
  // Each operator takes its own label from the unit's counter; if the first label made in a unit
  // is for ||, it is named "___||_lbl00000".
  sym_t* label = trnInternalLabel(is_or ? "||" : "&&");
  pcodell_t* right_test = trnTest(right, line, file);
  pcodell_t* left_test = trnTest(left, line, file);
  pcodell_t* node = is_or ? ll_logical_or(left_test, right_test, label, line, file)
                          : ll_logical_and(left_test, right_test, label, line, file);
  return trnSetType(node, trnTruthType());
}

// The type of a ? b : c, with both arms converted to it; null when the
// pair is refused.
type_t* s_conditional_type(pcodell_t** a, pcodell_t** b) {
  const type_t* A = (*a)->type;
  const type_t* B = (*b)->type;
  if (s_both_arithmetic(*a, *b)) {
    trnUsualArithmeticConversions(a, b);
    return type_copy((*a)->type);
  }
  const bool both_aggregates = (trnIsStructOrUnion(A) && trnIsStructOrUnion(B) &&
                                are_types_compatible(A, B, 0)) ||
                               (is_type_basic(A, BT_VOID) && is_type_basic(B, BT_VOID));
  if (both_aggregates) {
    type_t* type = type_copy(A);
    // A conditional's value is not an object, so the arm's qualifiers do not carry into its type.
    type->is_const = 0;
    type->is_volatile = 0;
    return type;
  }
  bool accepted = false;
  if (is_type_pointer(A) && is_type_pointer(B)) {
    const type_t* to_a = A->next;
    const type_t* to_b = B->next;
    accepted = (are_types_compatible(to_a, to_b, 0) && s_same_memory(to_a, to_b)) ||
               is_type_basic(to_a, BT_VOID) || is_type_basic(to_b, BT_VOID);
  } else {
    accepted = (is_type_pointer(A) && trnIsNullPointerConstant(*b)) ||
               (is_type_pointer(B) && trnIsNullPointerConstant(*a));
  }
  if (!accepted) return nullptr;
  // The joined type is A's when A is a pointer, else B's: for c ? 0 : p, A is the int 0, so the
  // type is p's.
  type_t* type = type_copy(is_type_pointer(A) ? A : B);
  // The arms' top-level qualifiers are merged: a const arm and a volatile arm give a const
  // volatile result.
  type->is_const = A->is_const | B->is_const;
  type->is_volatile = A->is_volatile | B->is_volatile;
  *a = trnConvert(*a, type, (*a)->line, (*a)->file);
  *b = trnConvert(*b, type, (*b)->line, (*b)->file);
  return type;
}

}  // namespace

// A non-scalar posts 1128 and comes back unchanged. A constant is folded into a truth constant by
// trnConstantIsTrue and freed; anything else is wrapped in ll_test and given the truth type.
pcodell_t* trnTest(pcodell_t* expr, int32_t line, const char* file) {
  if (!s_scalar(expr)) {
    post_error(1128);
    return expr;
  }
  if (is_pcodell_constant(expr)) {
    const bool holds = trnConstantIsTrue(expr);
    pcodellFreeTree(expr);
    return s_truth(holds, line, file);
  }
  return trnSetType(ll_test(expr, line, file), trnTruthType());
}

// A non-scalar posts 1122. A constant folds to the opposite truth constant; otherwise the operand
// first passes through trnTest, so ll_logical_not always receives a truth-typed test.
pcodell_t* trnLogicalNot(pcodell_t* operand, int32_t line, const char* file) {
  if (!s_scalar(operand)) {
    post_error(1122);
    return operand;
  }
  if (is_pcodell_constant(operand)) {
    const bool holds = !trnConstantIsTrue(operand);
    pcodellFreeTree(operand);
    return s_truth(holds, line, file);
  }
  pcodell_t* node = ll_logical_not(trnTest(operand, line, file), line, file);
  return trnSetType(node, trnTruthType());
}

pcodell_t* trn_logical_or(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_logical(true, left, right, line, file);
}

pcodell_t* trnLogicalAnd(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_logical(false, left, right, line, file);
}

pcodell_t* trnLessThan(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_ordered(ll_less_than, left, right, line, file);
}

pcodell_t* trnGreaterThan(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_ordered(ll_greater_than, left, right, line, file);
}

// a <= b becomes ll_logical_not(ll_test(ll_greater_than(a, b))), since trnLogicalNot tests the
// comparison before negating it.
pcodell_t* trnLessThanEqual(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return trnLogicalNot(trnGreaterThan(left, right, line, file), line, file);
}

pcodell_t* trnGreaterThanEqual(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return trnLogicalNot(trnLessThan(left, right, line, file), line, file);
}

// Floating operands warn 3000 before the conversions. In a pointer comparison, the side other than
// the left pointer, or the left side when only the right is a pointer, is converted to the integer
// type sGetPtrdiff_t gives for the pointer's size.
pcodell_t* trnEqual(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (!s_equality_accepts(left, right)) return s_refuse(1128, left, right);
  if (s_both_arithmetic(left, right)) {
    if (is_type_float(left->type) || is_type_float(right->type)) post_error(3000);
    s_warn_mixed_signedness(left, right);
    trnUsualArithmeticConversions(&left, &right);
  } else if (is_type_pointer(left->type)) {
    right = trnConvert(right, sGetPtrdiff_t(ll_node_size(left)), line, file);
  } else {
    left = trnConvert(left, sGetPtrdiff_t(ll_node_size(right)), line, file);
  }
  // A comparison with zero becomes a negated test of the other operand: x == 0 is
  // ll_logical_not(ll_test(x)), and the zero is dropped.
  if (isPcodellZero(left))
    return trnLogicalNot(trnTest(trnKeep(right, left), line, file), line, file);
  if (isPcodellZero(right))
    return trnLogicalNot(trnTest(trnKeep(left, right), line, file), line, file);
  // An unsigned 1-bit field already holds 0 or 1, so flag == 1 is the field itself retyped. The
  // constant is looked for only on the right, so 1 == flag reaches ll_equal.
  if (s_is_constant_one(right) && s_is_flag(left))
    return trnSetType(trnKeep(left, right), trnTruthType());
  return trnSetType(ll_equal(left, right, line, file), trnTruthType());
}

// The result of trnEqual is wrapped in another not: a != 0 gives
// ll_logical_not(ll_test(ll_logical_not(ll_test(a)))).
pcodell_t* trnNotEqual(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return trnLogicalNot(trnEqual(left, right, line, file), line, file);
}

// A non-scalar condition posts 1121 and incompatible arms post 1127; both free the condition and
// leave the first arm. The arms are joined before a constant condition is folded, so incompatible
// arms are reported even when one arm is chosen at compile time.
pcodell_t* trnConditional(pcodell_t* condition, pcodell_t* first, pcodell_t* second, int32_t line,
                          const char* file) {
  if (!s_scalar(condition)) {
    post_error(1121);
    pcodellFreeTree(condition);
    return trnKeep(first, second);
  }
  type_t* type = s_conditional_type(&first, &second);
  if (!type) {
    post_error(1127);
    pcodellFreeTree(condition);
    return trnKeep(first, second);
  }
  if (is_pcodell_constant(condition)) {
    const bool holds = trnConstantIsTrue(condition);
    pcodellFreeTree(condition);
    return holds ? trnKeep(first, second) : trnKeep(second, first);
  }
  // The end label is made first and so takes the lower number; the second label is passed to
  // ll_conditional as its false label.
  sym_t* end_label = trnInternalLabel("?:");
  sym_t* else_label = trnInternalLabel("?:");
  pcodell_t* test = trnTest(condition, line, file);
  return trnSetType(ll_conditional(test, first, second, else_label, end_label, line, file), type);
}

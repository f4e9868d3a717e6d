// Assignment, compound assignment, increment and decrement. The right
// operand is converted to the left operand's type (no usual arithmetic
// conversions: the operation is done at the object's own type), and
// operations without effect on a non-volatile object are dropped.
#include "compiler/front/cerror.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"

namespace {

typedef pcodell_t* (*compound_builder_t)(pcodell_t*, pcodell_t*, int32_t, const char*);
typedef pcodell_t* (*step_builder_t)(pcodell_t*, int32_t, int32_t, const char*);


bool s_arithmetic(const pcodell_t* a, const pcodell_t* b) {
  return is_type_arithmetic(a->type) && is_type_arithmetic(b->type);
}
bool s_integers(const pcodell_t* a, const pcodell_t* b) {
  return is_type_integer(a->type) && is_type_integer(b->type);
}
bool s_volatile(const pcodell_t* node) { return node->type->is_volatile; }

void s_check_const(const pcodell_t* target) {
  if (target->type->is_const) post_error(1102);
}

pcodell_t* s_refuse(unsigned number, pcodell_t* target, pcodell_t* value) {
  post_error(number);
  return trnKeep(target, value);
}

pcodell_t* s_build(compound_builder_t build, pcodell_t* target, pcodell_t* value, int32_t line,
                   const char* file) {
  type_t* type = type_copy(target->type);
  return trnSetType(build(target, value, line, file), type);
}

pcodell_t* s_to_target(pcodell_t* value, const pcodell_t* target, int32_t line, const char* file) {
  return trnConvert(value, target->type, line, file);
}

// The right operand of p += n or p -= n: an offset of the pointer's size in bytes.
pcodell_t* s_pointer_offset(pcodell_t* value, const type_t* pointer, bool through_cast,
                            int32_t line, const char* file) {
  type_t* difference = sGetPtrdiff_t(ll_sizeof_type(pointer));
  value = through_cast ? trnCast(value, difference, line, file) : trnConvert(value, difference, line, file);
  const uint32_t element = ll_sizeof_type(pointer->next);
  if (element > 1) value = trnMul(value, ll_new_unsigned_const(element, line, file), line, file);
  return value;
}


// A signed object divided by an unsigned integer at least as wide divides
// unsigned, as C's conversions would; the result keeps the object's type.
pcodell_t* s_divide(compound_builder_t build, pcodell_t* target, pcodell_t* value, int32_t line,
                    const char* file) {
  type_t* left = target->type;
  const bool unsigned_division = is_type_signed(left) && is_type_integer(value->type) &&
                                 !is_type_signed(value->type) &&
                                 ll_node_size(value) >= ll_sizeof_type(left);
  type_t* type = type_copy(left);
  if (!unsigned_division) return trnSetType(build(target, s_to_target(value, target, line, file), line, file), type);
  left->data.basic.is_signed = 0;
  value = s_to_target(value, target, line, file);
  pcodell_t* node = build(target, value, line, file);
  left->data.basic.is_signed = 1;
  return trnSetType(node, type);
}

pcodell_t* s_shift(compound_builder_t build, pcodell_t* target, pcodell_t* value, int32_t line,
                   const char* file) {
  s_check_const(target);
  if (!s_integers(target, value)) return s_refuse(1136, target, value);
  if (isPcodellZero(value) && !s_volatile(target)) {
    post_error(2060);
    return trnForgetLvalue(trnKeep(target, value));
  }
  value = trnCast(value, type_copy(unsigned_char_type), line, file);
  return s_build(build, target, value, line, file);
}

pcodell_t* s_bitwise(unsigned number, compound_builder_t build, pcodell_t* target,
                     pcodell_t* value, int32_t line, const char* file) {
  s_check_const(target);
  if (!s_integers(target, value)) return s_refuse(number, target, value);
  return s_build(build, target, s_to_target(value, target, line, file), line, file);
}

// Increments and decrements: a pointer moves by its element's size (a void
// pointer by 0), anything else by 1.
pcodell_t* s_step(step_builder_t build, unsigned number, pcodell_t* object, int32_t line,
                  const char* file) {
  if (!is_type_scalar(object->type)) {
    post_error(number);
    return object;
  }
  s_check_const(object);
  if (trnRefusesIncompletePointer(object->type)) return object;
  const int32_t step = is_type_pointer(object->type)
                           ? static_cast<int32_t>(ll_sizeof_type(object->type->next))
                           : 1;
  type_t* type = type_copy(object->type);
  return trnSetType(build(object, step, line, file), type);
}

bool s_pointers_accepted(const type_t* target, const type_t* value) {
  const type_t* to = target->next;
  const type_t* from = value->next;
  if (are_types_compatible(to, from, 0)) {
    if (!are_types_compatible(to, from, 1) && !trnOnlyAddsQualifiers(target, value))
      post_error(2066);
    return true;
  }
  const bool to_void = is_type_basic(to, BT_VOID) || is_type_basic(from, BT_VOID);
  return to_void && to->is_const == from->is_const && to->is_volatile == from->is_volatile &&
         to->location == from->location && to->range == from->range;
}

bool s_assignment_accepted(const pcodell_t* target, const pcodell_t* value) {
  const type_t* l = target->type;
  const type_t* r = value->type;
  if (s_arithmetic(target, value)) return true;
  if (trnIsStructOrUnion(l) && trnIsStructOrUnion(r)) return are_types_compatible(l, r, 0) != 0;
  if (is_type_pointer(l) && is_type_pointer(r)) return s_pointers_accepted(l, r);
  return is_type_pointer(l) && trnIsNullPointerConstant(value);
}

}  // namespace

pcodell_t* trnAssign(pcodell_t* target, pcodell_t* value, int check_const, int32_t line,
                     const char* file) {
  if (target->type->type == ARRAY_TYPE) post_error(1153);
  if (check_const) s_check_const(target);
  if (!s_assignment_accepted(target, value)) {
    post_error(1131);
    return trnKeep(value, target);
  }
  if (!trnIsStructOrUnion(target->type)) value = s_to_target(value, target, line, file);
  type_t* type = type_copy(target->type);
  const int32_t size = static_cast<int32_t>(ll_sizeof_type(type));
  return trnSetType(ll_assign(target, value, size, line, file), type);
}

pcodell_t* trnAddAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  s_check_const(target);
  const bool pointer = is_type_pointer(target->type) && is_type_integer(value->type);
  if (!pointer && !s_arithmetic(target, value)) return s_refuse(1131, target, value);
  if (pointer) {
    if (trnRefusesIncompletePointer(target->type)) return trnKeep(target, value);
    value = s_pointer_offset(value, target->type, false, line, file);
  } else {
    value = s_to_target(value, target, line, file);
  }
  if (isPcodellZero(value) && !s_volatile(target)) return trnKeep(target, value);
  return s_build(ll_add_assign, target, value, line, file);
}

pcodell_t* trnSubAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  s_check_const(target);
  if (is_type_pointer(target->type)) {
    if (!is_type_integer(value->type)) return s_refuse(1132, target, value);
    if (trnRefusesIncompletePointer(target->type)) return trnKeep(target, value);
    value = s_pointer_offset(value, target->type, true, line, file);
  } else {
    if (!s_arithmetic(target, value)) return s_refuse(1133, target, value);
    value = s_to_target(value, target, line, file);
  }
  // A volatile object is still read and written.
  if (isPcodellZero(value) && !s_volatile(target)) return trnKeep(target, value);
  return s_build(ll_sub_assign, target, value, line, file);
}

pcodell_t* trnMulAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  s_check_const(target);
  if (!s_arithmetic(target, value)) return s_refuse(1134, target, value);
  value = s_to_target(value, target, line, file);
  if (trnIsOne(value)) return trnForgetLvalue(trnKeep(target, value));
  const bool named = target->LEFT_CHILD && isPcodellIdentifier(target->LEFT_CHILD);
  if (named && isPcodellZero(value) && !s_volatile(target))
    return trnAssign(target, value, 0, line, file);
  return s_build(ll_mul_assign, target, value, line, file);
}

pcodell_t* trnDivAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  s_check_const(target);
  if (!s_arithmetic(target, value)) {
    post_error_variant(1134, DIVISION_WORDING);
    return trnKeep(target, value);
  }
  if (trnIsOne(value)) return trnKeep(target, value);
  return s_divide(ll_div_assign, target, value, line, file);
}

pcodell_t* trnModAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  s_check_const(target);
  if (!s_integers(target, value)) return s_refuse(1135, target, value);
  return s_divide(ll_mod_assign, target, value, line, file);
}

pcodell_t* trnShiftLeft_assign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  return s_shift(ll_shift_left_assign, target, value, line, file);
}

pcodell_t* trnShiftRight_assign(pcodell_t* target, pcodell_t* value, int32_t line,
                                const char* file) {
  return s_shift(ll_shift_right_assign, target, value, line, file);
}

pcodell_t* trnAndAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  return s_bitwise(1137, ll_and_assign, target, value, line, file);
}

pcodell_t* trnOrAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  return s_bitwise(1138, ll_or_assign, target, value, line, file);
}

pcodell_t* trnXorAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  s_check_const(target);
  if (!s_integers(target, value)) return s_refuse(1139, target, value);
  if (isPcodellZero(value) && !s_volatile(target)) return trnForgetLvalue(trnKeep(target, value));
  return s_build(ll_xor_assign, target, s_to_target(value, target, line, file), line, file);
}

pcodell_t* trnPreIncrement(pcodell_t* object, int32_t line, const char* file) {
  return s_step(ll_pre_increment, 1147, object, line, file);
}

pcodell_t* trnPostIncrement(pcodell_t* object, int32_t line, const char* file) {
  return s_step(ll_post_increment, 1147, object, line, file);
}

pcodell_t* trnPreDecrement(pcodell_t* object, int32_t line, const char* file) {
  return s_step(ll_pre_decrement, 1148, object, line, file);
}

pcodell_t* trnPostDecrement(pcodell_t* object, int32_t line, const char* file) {
  return s_step(ll_post_decrement, 1148, object, line, file);
}

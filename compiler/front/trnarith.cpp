// Arithmetic, bitwise and shift operators, unary plus and minus. Results
// known from one operand (adding zero, multiplying by one, and-ing with all
// ones, shifting by zero) are that operand; pointer arithmetic is scaled by
// the element size.
#include <utility>

#include "compiler/front/cerror.h"
#include "compiler/front/llfold.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"

namespace {

// Element sizes from here on take a signed divisor, so that a pointer
// difference stays a signed division.
const uint32_t FIRST_SIGNED_DIVISOR = 255;

// These test a tree's type as it stands, before any promotion or conversion.
bool s_arithmetic(const pcodell_t* node) { return is_type_arithmetic(node->type); }
bool s_integer(const pcodell_t* node) { return is_type_integer(node->type); }
bool s_pointer(const pcodell_t* node) { return is_type_pointer(node->type); }


// A read of a named object whose value nothing else depends on.
bool s_is_plain_read(const pcodell_t* node) {
  // Only trnMul asks this, to drop the other side of a product with zero; a volatile type, or a
  // node whose left child is missing or is not an identifier, keeps the multiplication.
  return node->LEFT_CHILD && isPcodellIdentifier(node->LEFT_CHILD) && !node->type->is_volatile;
}

bool s_all_ones(const pcodell_t* node, uint32_t size) {
  // Non-constants and widths outside 1 to 4 bytes never count as all ones.
  if (!is_pcodell_constant(node) || size < 1 || size > 4) return false;
  // Size 4 is handled on its own because shifting 1u by 32 is undefined; size 2 gives (1 << 16) -
  // 1 = 0xFFFF, so a constant whose low bits are 0xFFFF counts and one with 0x7FFF does not.
  const uint32_t mask = size == 4 ? 0xFFFFFFFFu : (1u << (size * BITS_PER_BYTE)) - 1u;
  return (node->data.expr.cnst.value.value.bits & mask) == mask;
}

// The size of what the pointer reaches, through the type's next link.
uint32_t s_element_size(const type_t* pointer) { return ll_sizeof_type(pointer->next); }

pcodell_t* s_element_size_constant(uint32_t size, int32_t line, const char* file) {
  return ll_new_unsigned_const(size, line, file);
}

// The integer operand of pointer arithmetic as an offset of the pointer's
// size, scaled to bytes.
pcodell_t* s_offset(pcodell_t* integer, const type_t* pointer, bool scale, bool through_cast,
                    int32_t line, const char* file) {
  const uint32_t pointer_size = ll_sizeof_type(pointer);
  type_t* difference = sGetPtrdiff_t(pointer_size);
  // Subtraction asks for a cast every time; addition converts only when the integer's size differs
  // from the pointer's.
  if (through_cast)
    integer = trnCast(integer, difference, line, file);
  else if (ll_node_size(integer) != pointer_size)
    integer = trnConvert(integer, difference, line, file);
  const uint32_t element = s_element_size(pointer);
  // Elements of 0 or 1 bytes leave the offset as it is; with 4-byte elements an index of 5 becomes
  // 5 * 4 through trnMul.
  if (scale && element > 1)
    integer = trnMul(integer, s_element_size_constant(element, line, file), line, file);
  return integer;
}

// Posts the diagnostic and still returns a tree built by trnKeep from both operands, so the
// calling action can go on.
pcodell_t* s_refuse(unsigned number, pcodell_t* left, pcodell_t* right) {
  post_error(number);
  return trnKeep(left, right);
}

pcodell_t* s_shift(pcodell_t* (*build)(pcodell_t*, pcodell_t*, int32_t, const char*),
                   pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (!s_integer(left) || !s_integer(right)) return s_refuse(1136, left, right);
  // Each side is promoted on its own rather than through the usual conversions, so the result
  // keeps the promoted left type whatever the count's type.
  left = trnIntegerPromotion(left);
  right = trnIntegerPromotion(right);
  // A constant zero count shifts nothing: 2060 is posted and the left value comes back as a
  // non-lvalue. A volatile left still gets its shift built.
  if (isPcodellZero(right) && !left->type->is_volatile) {
    post_error(2060);
    return trnForgetLvalue(trnKeep(left, right));
  }
  right = trnCast(right, type_copy(unsigned_char_type), line, file);
  type_t* type = type_copy(left->type);
  return trnSetType(build(left, right, line, file), type);
}

// Shared by or and xor, which differ only in the diagnostic number and the builder.
pcodell_t* s_bitwise(unsigned number, pcodell_t* (*build)(pcodell_t*, pcodell_t*, int32_t, const char*),
                     pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (!s_integer(left) || !s_integer(right)) return s_refuse(number, left, right);
  trnUsualArithmeticConversions(&left, &right);
  type_t* type = type_copy(left->type);
  return trnSetType(build(left, right, line, file), type);
}

}  // namespace

pcodell_t* trnAdd(pcodell_t* left, pcodell_t* right, int scale, int32_t line, const char* file) {
  // Either side may hold the pointer; two pointers set neither flag.
  const bool pointer_left = s_pointer(left) && s_integer(right);
  const bool pointer_right = s_pointer(right) && s_integer(left);
  if (!pointer_left && !pointer_right && !(s_arithmetic(left) && s_arithmetic(right)))
    return s_refuse(s_pointer(left) || s_pointer(right) ? 1141 : 1142, left, right);
  type_t* type;
  if (pointer_left || pointer_right) {
    // These are references into left and right, so the offset from s_offset replaces the operand
    // itself and the zero checks below see it.
    pcodell_t*& pointer = pointer_left ? left : right;
    pcodell_t*& integer = pointer_left ? right : left;
    // An incomplete pointee gives no element size to scale by.
    if (trnRefusesIncompletePointer(pointer->type)) return trnKeep(left, right);
    type = type_copy(pointer->type);
    integer = s_offset(integer, pointer->type, scale != 0, false, line, file);
  } else {
    trnUsualArithmeticConversions(&left, &right);
    type = type_copy(left->type);
  }
  // The zero checks run after scaling and conversion, so p + 0 yields p and 0 + x yields x,
  // neither as an lvalue.
  if (isPcodellZero(right)) return trnForgetLvalue(trnKeep(left, right));
  if (isPcodellZero(left)) return trnForgetLvalue(trnKeep(right, left));
  // Two constants fold at the pointer's kind, whichever side it stands.
  if (pointer_right && ll_both_constant(left, right)) std::swap(left, right);
  return trnSetType(ll_add(left, right, line, file), type);
}

pcodell_t* trnSub(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // Three cases follow: arithmetic operands, pointer minus pointer, and pointer minus integer.
  if (!s_pointer(left)) {
    if (!s_arithmetic(left) || !s_arithmetic(right)) return s_refuse(1145, left, right);
    trnUsualArithmeticConversions(&left, &right);
    type_t* type = type_copy(left->type);
    if (isPcodellZero(right)) return trnKeep(left, right);
    // 0 - x becomes x * -1 through trnMul rather than a subtraction node.
    if (isPcodellZero(left))
      return trnMul(trnKeep(right, left), ll_new_signed_const(-1, line, file), line, file);
    return trnSetType(ll_sub(left, right, line, file), type);
  }
  const type_t* lt = left->type;
  if (s_pointer(right)) {
    const type_t* rt = right->type;
    // Both pointers, and the objects they reach, in one memory and range.
    const bool same_memory = lt->location == rt->location && lt->range == rt->range &&
                             lt->next->location == rt->next->location &&
                             lt->next->range == rt->next->range;
    // Incompatible pointees or different memories post two diagnostics, 1143 and then 1144.
    if (!are_types_compatible(lt->next, rt->next, 0) || !same_memory) {
      post_error(1143);
      return s_refuse(1144, left, right);
    }
    if (trnRefusesIncompletePointer(lt)) return trnKeep(left, right);
    const uint32_t element = s_element_size(lt);
    // The difference takes the difference type that belongs to the pointer's size.
    type_t* type = sGetPtrdiff_t(ll_sizeof_type(lt));
    pcodell_t* difference = trnSetType(ll_sub(left, right, line, file), type);
    // Elements of 0 or 1 bytes need no division.
    if (element <= 1) return difference;
    // Elements of 4 bytes divide by an unsigned constant 4; elements of 300 bytes, at or past 255,
    // divide by a signed constant 300.
    pcodell_t* divisor = element < FIRST_SIGNED_DIVISOR
                             ? s_element_size_constant(element, line, file)
                             : ll_new_signed_const(static_cast<int32_t>(element), line, file);
    return trnDiv(difference, divisor, line, file);
  }
  // Pointer minus integer: the integer is always scaled and cast to the difference type before the
  // zero check.
  if (!s_integer(right)) return s_refuse(1144, left, right);
  if (trnRefusesIncompletePointer(lt)) return trnKeep(left, right);
  type_t* type = type_copy(lt);
  right = s_offset(right, lt, true, true, line, file);
  if (isPcodellZero(right)) return trnKeep(left, right);
  return trnSetType(ll_sub(left, right, line, file), type);
}

pcodell_t* trnMul(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (!s_arithmetic(left) || !s_arithmetic(right)) return s_refuse(1134, left, right);
  trnUsualArithmeticConversions(&left, &right);
  if (trnIsOne(right)) return trnKeep(left, right);
  if (trnIsOne(left)) return trnKeep(right, left);
  // A volatile object is still read.
  if (s_is_plain_read(left) && isPcodellZero(right)) return trnKeep(right, left);
  if (s_is_plain_read(right) && isPcodellZero(left)) return trnKeep(left, right);
  type_t* type = type_copy(left->type);
  return trnSetType(ll_mul(left, right, line, file), type);
}

pcodell_t* trnDiv(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (!s_arithmetic(left) || !s_arithmetic(right)) {
    // The multiplication diagnostic 1134 is reused with the division wording.
    post_error_variant(1134, DIVISION_WORDING);
    return trnKeep(left, right);
  }
  trnUsualArithmeticConversions(&left, &right);
  // Only x / 1 is dropped; there is no zero shortcut as in trnMul.
  if (trnIsOne(right)) return trnKeep(left, right);
  type_t* type = type_copy(left->type);
  return trnSetType(ll_div(left, right, line, file), type);
}

pcodell_t* trnMod(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // Both sides must be integers, and neither operand is ever dropped.
  if (!s_integer(left) || !s_integer(right)) return s_refuse(1135, left, right);
  trnUsualArithmeticConversions(&left, &right);
  type_t* type = type_copy(left->type);
  return trnSetType(ll_mod(left, right, line, file), type);
}

pcodell_t* trnBitwiseAnd(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  if (!s_integer(left) || !s_integer(right)) return s_refuse(1137, left, right);
  trnUsualArithmeticConversions(&left, &right);
  // The width is read after conversion, so the constant is judged at the common size: with two
  // 2-byte operands, x & 0xFFFF gives x.
  const uint32_t size = ll_node_size(left);
  if (s_all_ones(left, size)) return trnKeep(right, left);
  if (s_all_ones(right, size)) return trnKeep(left, right);
  type_t* type = type_copy(left->type);
  return trnSetType(ll_bitwise_and(left, right, line, file), type);
}

pcodell_t* trnBitwiseOr(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_bitwise(1138, ll_bitwise_or, left, right, line, file);
}

pcodell_t* trnBitwiseXor(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_bitwise(1139, ll_bitwise_xor, left, right, line, file);
}

pcodell_t* trnShiftLeft(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_shift(ll_shift_left, left, right, line, file);
}

pcodell_t* trnShiftRight(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_shift(ll_shift_right, left, right, line, file);
}

pcodell_t* trnBitwiseNot(pcodell_t* operand, int32_t line, const char* file) {
  // On a non-integer operand the diagnostic is posted and the operand returns as it is, without
  // trnKeep.
  if (!s_integer(operand)) {
    post_error(1140);
    return operand;
  }
  operand = trnIntegerPromotion(operand);
  type_t* type = type_copy(operand->type);
  return trnSetType(ll_bitwise_not(operand, line, file), type);
}

pcodell_t* trnUnaryPlus(pcodell_t* operand, int32_t, const char*) {
  if (!s_arithmetic(operand)) {
    post_error(1149);
    return operand;
  }
  // No node is built: the result is the promoted operand itself.
  return trnIntegerPromotion(operand);
}

// A constant is negated at its promoted type's width and keeps that type,
// as the same negation computes at run time.
pcodell_t* trnUnaryMinus(pcodell_t* operand, int32_t line, const char* file) {
  if (!s_arithmetic(operand)) {
    post_error(1150);
    return operand;
  }
  // A floating constant is replaced: its tree is freed and a new float constant carries the
  // negated value at the operator's position.
  if (is_pcodell_constant(operand) && is_type_float(operand->type)) {
    const float value = get_float_constant_value(operand->data.expr.cnst.value);
    pcodellFreeTree(operand);
    return ll_new_float_const(-value, line, file);
  }
  if (is_pcodell_constant(operand)) {
    operand = trnIntegerPromotion(operand);
    constant_cell_t& cell = operand->data.expr.cnst.value.value;
    const int bits = static_cast<int>(ll_node_size(operand) * BITS_PER_BYTE);
    // Promotion comes first, so the wrap happens at the promoted width: a 2-byte signed 5 gives 0u
    // - 5 = 0xFFFFFFFB, stored with 16 bits and the signed flag.
    store_constant_cell(&cell, 0u - cell.bits, bits, is_type_signed(operand->type));
    // The constant takes the position of the minus sign.
    operand->line = line;
    operand->file = file;
    return trnForgetLvalue(operand);
  }
  // This checks the type before promotion, so an unsigned operand posts 2059 even when it promotes
  // to a signed type.
  if (!is_type_signed(operand->type) && !is_type_float(operand->type)) post_error(2059);
  operand = trnIntegerPromotion(operand);
  // Non-constants are negated as a multiplication by -1, which goes through trnMul's shortcuts.
  return trnMul(operand, ll_new_signed_const(-1, line, file), line, file);
}

/*
 * Folds a binary operator whose operands are both constant leaves into one new constant leaf,
 * freeing both operand trees. ll_fold handles the additive, bitwise and shift operators at the
 * left operand's width, reading cells zero-extended, and s_integer_result stores the result into a
 * copy of the left constant. Multiplication goes to const_multiplicative_expr. Division and
 * remainder report zero divisors and a signed 32-bit quotient overflow through post_error, then
 * keep the dividend node. Relations compare as float, signed or unsigned by the left type and
 * yield 0 or 1.
 */
#include "compiler/front/llfold.h"

#include <cstdint>

#include "compiler/front/cerror.h"
#include "compiler/front/constant.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trndurn.h"

namespace {

// s_shift gives 0 for counts at or past this width, because shifting a uint32_t that far is
// undefined in C++.
const uint32_t CELL_BITS = 32;

// A cell read at a size of 1 to 4 bytes: sign-extended or zero-extended.
uint32_t s_at(uint32_t cell, uint32_t size, bool is_signed) {
  TRNDURN_ASSERT(size >= 1 && size <= 4);
  // The whole cell is returned as it is, because 1u << 32 would be undefined.
  if (size == 4) return cell;
  const uint32_t bits = size * BITS_PER_BYTE;
  const uint32_t mask = (1u << bits) - 1u;
  const uint32_t sign = 1u << (bits - 1);
  cell &= mask;
  // For example, at size 1 the signed cell 0x1F0 masks to 0xF0; its sign bit 0x80 is set, so the
  // result is 0xFFFFFFF0, while unsigned gives 0xF0.
  return is_signed && (cell & sign) ? cell | ~mask : cell;
}

uint32_t s_cell(const pcodell_t* node) { return node->data.expr.cnst.value.value.bits; }

float s_float_of(constant_t c) {
  // An integer constant is converted on this local copy; the node's own constant is left
  // unchanged.
  if (c.type != FLOAT_TYPE) do_convert_constant_type(&c, FLOAT_TYPE);
  return c.value.flt();
}

float s_float(const pcodell_t* node) { return s_float_of(node->data.expr.cnst.value); }

// A new constant of the left operand's kind whose cell is the left cell
// with the bits of the left size replaced by the value.
pcodell_t* s_integer_result(pcodell_t* left, pcodell_t* right, uint32_t value, int32_t line,
                            const char* file) {
  // The left constant is copied before both trees are freed, so its kind survives into the result.
  constant_t c = left->data.expr.cnst.value;
  // The width comes from the left node's type size; ll_fold_mod instead takes its width from the
  // constant kind.
  store_constant_cell(&c.value, value, static_cast<int>(ll_node_size(left) * BITS_PER_BYTE),
                      is_type_signed(left->type));
  pcodellFreeTree(left);
  pcodellFreeTree(right);
  return ll_constant(c.type, c.value, line, file);
}

pcodell_t* s_float_result(pcodell_t* left, pcodell_t* right, float value, int32_t line,
                          const char* file) {
  constant_t c = left->data.expr.cnst.value;
  // The result keeps the left constant's kind, so adding two float constants yields FLOAT_TYPE.
  c.value.set_flt(value);
  pcodellFreeTree(left);
  pcodellFreeTree(right);
  return ll_constant(c.type, c.value, line, file);
}

// The division is not folded: the dividend stands for the whole expression
// after the diagnostic.
pcodell_t* s_keep_dividend(pcodell_t* left, pcodell_t* right) {
  // The dividend node is handed back untouched, and the caller now owns it.
  pcodellFreeTree(right);
  return left;
}

pcodell_t* s_division_by_zero(pcodell_t* left, pcodell_t* right) {
  post_error(1104);
  return s_keep_dividend(left, right);
}

pcodell_t* s_quotient_overflow(pcodell_t* left, pcodell_t* right) {
  post_error(1000, "integer overflow in constant division");
  return s_keep_dividend(left, right);
}

uint32_t s_shift(ll_fold_op_t op, uint32_t value, uint32_t count) {
  // For example, 1 << 40 folds to 0 rather than wrapping the count.
  if (count >= CELL_BITS) return 0;
  return op == FOLD_SHL ? value << count : value >> count;
}

}  // namespace

bool ll_both_constant(const pcodell_t* left, const pcodell_t* right) {
  return is_pcodell_constant(left) && is_pcodell_constant(right);
}

pcodell_t* ll_fold(ll_fold_op_t op, pcodell_t* left, pcodell_t* right, int32_t line,
                   const char* file) {
  if (op == FOLD_SHL || op == FOLD_SHR) {
    // A shift never takes a float, and its count must be a one-byte node.
    TRNDURN_ASSERT_AS(!is_type_float(left->type), "!is_type_float (pcodellType (op1))");
    TRNDURN_ASSERT_AS(ll_node_size(right) == 1, "ll_sizeof_type (pcodellType (op2)) == 1");
  } else if (is_type_float(left->type)) {
    // Only addition and subtraction are folded for floats; an integer right operand is converted
    // by s_float_of.
    TRNDURN_ASSERT(op == FOLD_ADD || op == FOLD_SUB);
    const float x = s_float(left), y = s_float(right);
    return s_float_result(left, right, op == FOLD_ADD ? x + y : x - y, line, file);
  }
  const uint32_t size = ll_node_size(left);
  // Cells are read zero-extended at the left width. Add, subtract and the bitwise operators give
  // the same low bits either way, and signedness is applied when the result is stored.
  const uint32_t x = s_at(s_cell(left), size, false);
  uint32_t value = 0;
  switch (op) {
    case FOLD_SHL:
    // Only the low byte of the count's cell is used, which matches the one-byte count asserted
    // above.
    case FOLD_SHR: value = s_shift(op, x, s_cell(right) & 0xFFu); break;
    // The right operand is read at the left width, since callers bring both operands to one type.
    case FOLD_ADD: value = x + s_at(s_cell(right), size, false); break;
    case FOLD_SUB: value = x - s_at(s_cell(right), size, false); break;
    case FOLD_AND: value = x & s_at(s_cell(right), size, false); break;
    case FOLD_OR: value = x | s_at(s_cell(right), size, false); break;
    case FOLD_XOR: value = x ^ s_at(s_cell(right), size, false); break;
  }
  return s_integer_result(left, right, value, line, file);
}

pcodell_t* ll_fold_mul(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  constant_t product = left->data.expr.cnst.value;
  constant_t factor = right->data.expr.cnst.value;
  // The fold runs on the local copies, and the result lands in product with its kind.
  const_multiplicative_expr(&product, &factor, '*');
  pcodellFreeTree(left);
  pcodellFreeTree(right);
  return ll_constant(product.type, product.value, line, file);
}

pcodell_t* ll_fold_div(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // The divisor is compared after conversion to float, so -0.0f also counts as zero.
  if (is_type_float(left->type)) {
    const float y = s_float(right);
    if (y == 0.0f) return s_division_by_zero(left, right);
    return s_float_result(left, right, s_float(left) / y, line, file);
  }
  const uint32_t size = ll_node_size(left);
  // The division is signed if either type is signed, whereas ll_fold goes by the left operand
  // alone.
  const bool is_signed = is_type_signed(left->type) || is_type_signed(right->type);
  const uint32_t x = s_at(s_cell(left), size, is_signed);
  const uint32_t y = s_at(s_cell(right), size, is_signed);
  // For example, a 16-bit divisor cell of 0x10000 reads as 0 at size 2 and is reported; the second
  // test checks the constant's own value.
  if (y == 0 || get_unsigned_constant_value(right->data.expr.cnst.value) == 0)
    return s_division_by_zero(left, right);
  if (!is_signed) return s_integer_result(left, right, x / y, line, file);
  const int32_t sx = static_cast<int32_t>(x), sy = static_cast<int32_t>(y);
  // INT32_MIN can only appear at size 4, and dividing it by -1 is undefined in C++.
  if (sx == INT32_MIN && sy == -1) return s_quotient_overflow(left, right);
  // C++ division truncates toward zero, so -7 / 2 folds to -3.
  return s_integer_result(left, right, static_cast<uint32_t>(sx / sy), line, file);
}

// The remainder goes by the left constant's own type, not by its C type.
pcodell_t* ll_fold_mod(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  constant_t c = left->data.expr.cnst.value;
  TRNDURN_ASSERT(c.type != FLOAT_TYPE);
  // The width comes from the constant kind, so a 24-bit kind gives a size of 3.
  const int bits = nbits_in_type(c.type);
  const uint32_t size = static_cast<uint32_t>(bits) / BITS_PER_BYTE;
  const bool is_signed = is_signed_constant_type(c.type);
  const uint32_t x = s_at(s_cell(left), size, is_signed);
  const uint32_t y = s_at(s_cell(right), size, is_signed);
  if (y == 0 || get_unsigned_constant_value(right->data.expr.cnst.value) == 0)
    return s_division_by_zero(left, right);
  uint32_t value;
  if (is_signed) {
    const int32_t sx = static_cast<int32_t>(x), sy = static_cast<int32_t>(y);
    if (sx == INT32_MIN && sy == -1) return s_quotient_overflow(left, right);
    // The remainder takes the dividend's sign, so -7 % 2 folds to -1.
    value = static_cast<uint32_t>(sx % sy);
  } else {
    value = x % y;
  }
  store_constant_cell(&c.value, value, bits, is_signed);
  pcodellFreeTree(left);
  pcodellFreeTree(right);
  return ll_constant(c.type, c.value, line, file);
}

pcodell_t* ll_fold_relation(ll_relation_t relation, pcodell_t* left, pcodell_t* right,
                            int32_t line, const char* file) {
  bool holds;
  if (is_type_float(left->type)) {
    const float x = s_float(left), y = s_float(right);  // an unordered pair is unequal
    holds = relation == RELATION_LESS ? x < y : relation == RELATION_GREATER ? x > y : x == y;
  } else if (is_type_signed(left->type)) {
    const int32_t x = get_signed_constant_value(left->data.expr.cnst.value);
    const int32_t y = get_signed_constant_value(right->data.expr.cnst.value);
    holds = relation == RELATION_LESS ? x < y : relation == RELATION_GREATER ? x > y : x == y;
  } else {
    const uint32_t x = get_unsigned_constant_value(left->data.expr.cnst.value);
    const uint32_t y = get_unsigned_constant_value(right->data.expr.cnst.value);
    holds = relation == RELATION_LESS ? x < y : relation == RELATION_GREATER ? x > y : x == y;
  }
  pcodellFreeTree(left);
  pcodellFreeTree(right);
  // The result kind is unsigned char whatever the operand kinds were.
  return ll_constant(UNSIGNED_CHAR_TYPE, constant_cell_t{holds ? 1u : 0u}, line, file);
}

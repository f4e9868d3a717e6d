/*
 * Folds constant expressions in place. Most routines first balance both operands to the
 * higher-ranked type and reject types they cannot fold with error 100. They then compute either in
 * float or, for integers, on unsigned values masked to the type's width. The result is stored back
 * through store_constant_cell, so 24-bit results stay extended across the cell. Conversion reads
 * the old value as a 32-bit integer or a float and stores it under the new type.
 */
#include <cstdint>

#include "compiler/front/cerror.h"
#include "compiler/front/constant.h"
#include "compiler/front/tokens.h"
#include "platform/assert.h"

#define CONEXPR_ASSERT(expr) TC_ASSERT_IN("conexpr", expr)

namespace {

bool s_is_arithmetic(int32_t type) { return type >= SIGNED_CHAR_TYPE && type <= FLOAT_TYPE; }
bool s_is_integral(int32_t type) { return type >= SIGNED_CHAR_TYPE && type < FLOAT_TYPE; }

// An unknown type, which nbits_in_type counts as 8, masks to 0xFF; the float and both 32-bit types
// keep all 32 bits.
uint32_t s_width_mask(int32_t type) {
  switch (nbits_in_type(type)) {
    case 8: return 0xFFu;
    case 16: return 0xFFFFu;
    case 24: return 0xFFFFFFu;
    default: return 0xFFFFFFFFu;
  }
}

// The value at the type's width, as an unsigned number.
uint32_t s_at_width(const constant_t* c) { return c->value.int32() & s_width_mask(c->type); }

void s_store(constant_t* c, uint32_t value) {
  store_constant_cell(&c->value, value, nbits_in_type(c->type), is_signed_constant_type(c->type));
}

// The constant as a 32-bit integer: sign- or zero-extended from its width, a
// float truncated through a 64-bit integer. A float out of that range is 0,
// with error 1000.
uint32_t s_as_integer(const constant_t* c) {
  // An integer reads sign- or zero-extended by its own type: signed char 0xFF gives -1, that is
  // 0xFFFFFFFF, which a later store to unsigned int keeps as 0xFFFF.
  if (c->type != FLOAT_TYPE) return static_cast<uint32_t>(get_signed_constant_value(*c));
  int64_t whole;
  if (!float_to_int64(c->value.flt(), &whole)) {
    post_error(1000, "floating-point constant out of range in conversion to an integer type");
    return 0;
  }
  return static_cast<uint32_t>(static_cast<uint64_t>(whole));
}

float s_as_float(const constant_t* c) {
  switch (c->type) {
    case SIGNED_CHAR_TYPE:
    case SIGNED_INT_TYPE:
    case SIGNED_SHORT_LONG_TYPE:
    case SIGNED_LONG_TYPE: return static_cast<float>(get_signed_constant_value(*c));
    case FLOAT_TYPE: return c->value.flt();
    default: return static_cast<float>(get_unsigned_constant_value(*c));
  }
}

void s_store_truth(constant_t* c, bool truth) { s_store(c, truth ? 1u : 0u); }

// Balances the operands and checks the type the routine accepts; false
// after the internal message (which is fatal and does not return).
bool s_balance(constant_t* a, constant_t* b, bool (*accepts)(int32_t), const char* message) {
  convert_constant_arithmetic_operands(a, b);
  if (accepts(a->type)) return true;
  post_error(100, message);
  return false;
}

}  // namespace

void do_convert_constant_type(constant_t* c, int32_t type) {
  CONEXPR_ASSERT(s_is_arithmetic(c->type));
  CONEXPR_ASSERT(s_is_arithmetic(type));
  if (type == FLOAT_TYPE) {
    c->value.set_flt(s_as_float(c));
    c->type = type;
    return;
  }
  // The value is read under the old type and then stored under the new one: unsigned int 0x1234 to
  // signed char keeps 0x34.
  const uint32_t value = s_as_integer(c);
  c->type = type;  // the target decides how the value is stored
  s_store(c, value);
}

void convert_constant_operand(constant_t* c, int32_t type) {
  if (!s_is_arithmetic(c->type) || !s_is_arithmetic(type)) {
    post_error(100, "Conversion of non-arithmetic types not supported yet");
    return;
  }
  do_convert_constant_type(c, type);
}

// The type numbers are ranks, so the smaller one converts: signed int with unsigned char makes
// both signed int, and anything with a float makes both float.
void convert_constant_arithmetic_operands(constant_t* a, constant_t* b) {
  if (a->type == b->type) return;
  if (a->type < b->type)
    convert_constant_operand(a, b->type);
  else
    convert_constant_operand(b, a->type);
}

void const_multiplicative_expr(constant_t* a, constant_t* b, int op) {
  if (!s_balance(a, b, s_is_arithmetic, "Arithmetic type required in const_multiplicative_expr()"))
    return;
  if (a->type == FLOAT_TYPE) {
    const float x = a->value.flt(), y = b->value.flt();
    if (op == '*') {
      a->value.set_flt(x * y);
    } else if (op == '/') {
      // A zero float divisor posts 1104 and leaves a unchanged; '%' has no float fold and posts
      // 1135.
      if (y == 0.0f)
        post_error(1104);
      else
        a->value.set_flt(x / y);
    } else {
      post_error(1135);
    }
    return;
  }
  const uint32_t x = s_at_width(a), y = s_at_width(b);
  if (op == '*') {
    s_store(a, x * y);
  } else if (y == 0) {
    post_error(1104);
  } else {
    s_store(a, op == '/' ? x / y : x % y);
  }
}

void const_additive_expr(constant_t* a, constant_t* b, int op) {
  if (!s_balance(a, b, s_is_arithmetic, "Arithmetic type required in const_additive_expr()")) return;
  if (a->type == FLOAT_TYPE) {
    const float x = a->value.flt(), y = b->value.flt();
    a->value.set_flt(op == '+' ? x + y : x - y);
    return;
  }
  const uint32_t x = s_at_width(a), y = s_at_width(b);
  // The sum wraps as unsigned and the store keeps the width: signed short long 0x7FFFFF + 1 stores
  // 0xFF800000, which reads as -8388608.
  s_store(a, op == '+' ? x + y : x - y);
}

void const_AND_expr(constant_t* a, constant_t* b) {
  if (s_balance(a, b, s_is_integral, "Integral type required in const_AND_expr()"))
    s_store(a, s_at_width(a) & s_at_width(b));
}

void const_exclusive_OR_expr(constant_t* a, constant_t* b) {
  if (s_balance(a, b, s_is_integral, "Integral type required in const_exclusive_OR_expr()"))
    s_store(a, s_at_width(a) ^ s_at_width(b));
}

void const_inclusive_OR_expr(constant_t* a, constant_t* b) {
  if (s_balance(a, b, s_is_integral, "Integral type required in const_inclusive_OR_expr()"))
    s_store(a, s_at_width(a) | s_at_width(b));
}

void const_logical_AND_expr(constant_t* a, constant_t* b) {
  if (s_balance(a, b, s_is_integral, "Integral type required in const_logical_AND_expr()"))
    s_store_truth(a, s_at_width(a) != 0 && s_at_width(b) != 0);
}

void const_logical_OR_expr(constant_t* a, constant_t* b) {
  if (s_balance(a, b, s_is_integral, "Integral type required in const_logical_OR_expr()"))
    s_store_truth(a, s_at_width(a) != 0 || s_at_width(b) != 0);
}

void const_equality_expr(constant_t* a, constant_t* b, int op) {
  if (!s_balance(a, b, s_is_arithmetic, "Arithmetic type required in const_equality_expr()")) return;
  if (a->type == FLOAT_TYPE) {
    const bool equal = a->value.flt() == b->value.flt();
    a->value.set_flt((op == EQ_OP) == equal ? 1.0f : 0.0f);
    post_error(3000);
    return;
  }
  const bool equal = s_at_width(a) == s_at_width(b);
  s_store_truth(a, (op == EQ_OP) == equal);
}

void const_relational_expr(constant_t* a, constant_t* b, int op) {
  if (!s_balance(a, b, s_is_arithmetic, "Arithmetic type required in const_relational_expr()"))
    return;
  bool truth;
  if (a->type == FLOAT_TYPE) {
    const float x = a->value.flt(), y = b->value.flt();
    truth = op == '<' ? x < y : op == '>' ? x > y : op == LE_OP ? x <= y : x >= y;
  } else {
    const uint32_t x = s_at_width(a), y = s_at_width(b);
    truth = op == '<' ? x < y : op == '>' ? x > y : op == LE_OP ? x <= y : x >= y;
  }
  // The width is taken before a becomes signed int. A 24-bit operand type rewrites the whole cell;
  // any other type writes only the low 16 bits and leaves the rest as it was.
  const bool whole_cell = nbits_in_type(a->type) == 24;
  a->type = SIGNED_INT_TYPE;
  if (whole_cell)
    a->value.set_int32(truth ? 1u : 0u);
  else
    a->value.set_int16(truth ? 1u : 0u);
}

// Counts at or past the width give 0 on the host as on the target.
void const_shift_expr(constant_t* a, constant_t* b, int op) {
  // A float count reads as 0 and so takes the zero-count branch; an integer count reads unsigned
  // at b's width.
  const uint32_t count = get_integral_constant_value(b);
  const uint32_t bits = static_cast<uint32_t>(nbits_in_type(a->type));
  if (count == 0) {
    post_error(2060);
  } else if (count > bits) {
    post_error(2061);
    a->value.set_int32(0);
    return;
  }
  if (!s_is_integral(a->type)) {
    post_error(100, "Integral type required in const_shift_expr()");
    return;
  }
  CONEXPR_ASSERT(op == LEFT_OP || op == RIGHT_OP);
  const uint32_t x = s_at_width(a);
  uint32_t result = 0;
  // A count equal to the width shifts every bit out once s_store cuts to the width, so unsigned
  // char 0x80 << 8 = 0x8000 stores a zero byte. The test below 32 keeps a 32-bit type from
  // shifting by 32, which C++ leaves undefined.
  if (count < 32) result = op == LEFT_OP ? x << count : x >> count;
  s_store(a, result);
}

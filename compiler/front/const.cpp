/*
 * Provides the primitives that folding builds on. A constant is a type rank plus a 32-bit cell
 * whose views read unsigned, so the readers give the cell its meaning by type. store_constant_cell
 * writes a value back at a given width. Floats reach integers only through float_to_int64, and
 * const_inc promotes a constant that stands at its type's largest value.
 */
#include <cmath>

#include "compiler/front/constant.h"
#include "platform/assert.h"

#define CONST_ASSERT(expr) TC_ASSERT_IN("const", expr)

bool float_to_int64(float value, int64_t* result) {
  if (!std::isfinite(value)) return false;
  double whole = std::trunc(static_cast<double>(value));
  // 2^63: the first value a 64-bit integer cannot hold.
  const double limit = 9223372036854775808.0;
  // The test comes before the cast because converting an out-of-range double to int64_t is
  // undefined in C++; -2^63 itself fits and passes.
  if (whole < -limit || whole >= limit) return false;
  *result = static_cast<int64_t>(whole);
  return true;
}

void store_constant_cell(constant_cell_t* cell, uint32_t value, int bits, bool is_signed) {
  switch (bits) {
    case 8: cell->set_int8(value); break;
    case 16: cell->set_int16(value); break;
    // The 24-bit case fills all 32 bits so that whole-cell reads agree: signed 0x800000 becomes
    // 0xFF800000, and unsigned 0x1000000 becomes 0.
    case 24:
      if (is_signed)
        cell->set_int32((value & 0x800000u) ? (value | 0xFF000000u) : (value & 0xFFFFFFu));
      else
        cell->set_int32(value & 0xFFFFFFu);
      break;
    default: cell->set_int32(value);
  }
}

int32_t get_signed_constant_value(constant_t c) {
  switch (c.type) {
    case SIGNED_CHAR_TYPE: return static_cast<int8_t>(c.value.int8());
    case UNSIGNED_CHAR_TYPE: return c.value.int8();
    case SIGNED_INT_TYPE: return static_cast<int16_t>(c.value.int16());
    case UNSIGNED_INT_TYPE: return c.value.int16();
    case SIGNED_SHORT_LONG_TYPE:
    case UNSIGNED_SHORT_LONG_TYPE:
    case SIGNED_LONG_TYPE:
    // These types read the whole cell and rely on the 24-bit store's extension; unsigned long
    // 0xFFFFFFFF reads as -1.
    case UNSIGNED_LONG_TYPE: return static_cast<int32_t>(c.value.int32());
    case FLOAT_TYPE: {
      int64_t whole;
      // Here a float outside the int32 range reads as 0 rather than wrapping, unlike the unsigned
      // reader.
      if (!float_to_int64(c.value.flt(), &whole) || whole < INT32_MIN || whole > INT32_MAX) return 0;
      return static_cast<int32_t>(whole);
    }
  }
  CONST_ASSERT(c.type >= SIGNED_CHAR_TYPE && c.type <= FLOAT_TYPE);
  return 0;
}

uint32_t get_unsigned_constant_value(constant_t c) {
  switch (c.type) {
    case SIGNED_CHAR_TYPE:
    // Signed narrow types read without extension here, so signed char -1 gives 255.
    case UNSIGNED_CHAR_TYPE: return c.value.int8();
    case SIGNED_INT_TYPE:
    case UNSIGNED_INT_TYPE: return c.value.int16();
    case SIGNED_SHORT_LONG_TYPE:
    case UNSIGNED_SHORT_LONG_TYPE:
    case SIGNED_LONG_TYPE:
    case UNSIGNED_LONG_TYPE: return c.value.int32();
    case FLOAT_TYPE: {
      int64_t whole;
      if (!float_to_int64(c.value.flt(), &whole)) return 0;
      // Only the low 32 bits of the truncated float stay, so -1.5f gives 0xFFFFFFFF.
      return static_cast<uint32_t>(static_cast<uint64_t>(whole));
    }
  }
  CONST_ASSERT(c.type >= SIGNED_CHAR_TYPE && c.type <= FLOAT_TYPE);
  return 0;
}

float get_float_constant_value(constant_t c) {
  CONST_ASSERT(c.type == FLOAT_TYPE);
  return c.value.flt();
}

uint32_t get_integral_constant_value(const constant_t* c) {
  if (!is_integral_constant(c)) return 0;
  return get_unsigned_constant_value(*c);
}

bool is_integral_constant(const constant_t* c) { return c->type >= 0 && c->type < FLOAT_TYPE; }

bool const_is_true(const constant_t* c) {
  if (c->type == FLOAT_TYPE) return !(c->value.flt() == 0.0f);  // a NaN is true
  if (!is_integral_constant(c)) return false;
  return get_unsigned_constant_value(*c) != 0;
}

int nbits_in_type(int32_t type) {
  switch (type) {
    case SIGNED_INT_TYPE:
    case UNSIGNED_INT_TYPE: return 16;
    case SIGNED_SHORT_LONG_TYPE:
    case UNSIGNED_SHORT_LONG_TYPE: return 24;
    case SIGNED_LONG_TYPE:
    case UNSIGNED_LONG_TYPE:
    case FLOAT_TYPE: return 32;
    default: return 8;
  }
}

namespace {

// The type that a constant moves to when it stands at its type's largest
// value, or its own type.
int32_t s_type_after_largest(const constant_t* c) {
  const uint32_t bits = c->value.int32();
  switch (c->type) {
    case SIGNED_CHAR_TYPE: return c->value.int8() == 0x7F ? UNSIGNED_CHAR_TYPE : c->type;
    case UNSIGNED_CHAR_TYPE: return c->value.int8() == 0xFF ? SIGNED_INT_TYPE : c->type;
    case SIGNED_INT_TYPE: return c->value.int16() == 0x7FFF ? UNSIGNED_INT_TYPE : c->type;
    case UNSIGNED_INT_TYPE: return c->value.int16() == 0xFFFF ? SIGNED_SHORT_LONG_TYPE : c->type;
    case SIGNED_SHORT_LONG_TYPE: return bits == 0x7FFFFF ? UNSIGNED_SHORT_LONG_TYPE : c->type;
    case UNSIGNED_SHORT_LONG_TYPE: return bits == 0xFFFFFF ? SIGNED_LONG_TYPE : c->type;
    case SIGNED_LONG_TYPE: return bits == 0x7FFFFFFF ? UNSIGNED_LONG_TYPE : c->type;
    default: return c->type;
  }
}

}  // namespace

// The addition follows the old type: the unsigned 8- and 16-bit types write
// into the next width, so the step into the wider type keeps the exact value.
void const_inc(constant_t* c) {
  // The next type is chosen from the value before the increment, because after it the largest
  // value would be gone.
  const int32_t next_type = s_type_after_largest(c);
  switch (c->type) {
    // Signed char 127 stores 0x80, which the unsigned char it becomes reads as 128.
    case SIGNED_CHAR_TYPE: c->value.set_int8(c->value.int8() + 1u); break;
    // Writing 16 bits makes room for the carry: 255 + 1 stores 256, which the signed int it
    // becomes reads exactly.
    case UNSIGNED_CHAR_TYPE: c->value.set_int16(c->value.int8() + 1u); break;
    case SIGNED_INT_TYPE: c->value.set_int16(c->value.int16() + 1u); break;
    case UNSIGNED_INT_TYPE: c->value.set_int32(c->value.int16() + 1u); break;
    case FLOAT_TYPE: c->value.set_flt(c->value.flt() + 1.0f); break;
    default:
      CONST_ASSERT(c->type >= 0 && c->type < FLOAT_TYPE);
      // The 24- and 32-bit types add over the whole cell. Unsigned short long 0xFFFFFF gives
      // 0x1000000 as signed long, while unsigned long 0xFFFFFFFF, having no wider type, wraps to
      // 0.
      c->value.set_int32(c->value.int32() + 1u);
  }
  c->type = next_type;
}

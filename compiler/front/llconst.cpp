/*
 * Builds constant leaf nodes for the lowered code. The constant kind selects the opcode, and the
 * kind and its 32-bit cell are stored together on the node. The ll_new_* entry points also attach
 * a freshly built basic type for that kind. Integer values take the narrowest kind whose strict
 * bounds hold, and floats are stored as their bit pattern in the cell. ll_get_constant_type
 * derives the base type, signedness and short/long flags from the kind's bit count.
 */
#include "compiler/front/constant.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trndurn.h"

// Char kinds give the 8-bit opcode, int kinds 16, short long 24, long 32, and float has its own;
// any other kind trips the assertion and, if the run goes on, yields I_NOP.
int32_t ll_constant_opcode(int32_t kind) {
  switch (kind) {
    case SIGNED_CHAR_TYPE:
    case UNSIGNED_CHAR_TYPE: return I_CNST8;
    case SIGNED_INT_TYPE:
    case UNSIGNED_INT_TYPE: return I_CNST16;
    case SIGNED_SHORT_LONG_TYPE:
    case UNSIGNED_SHORT_LONG_TYPE: return I_CNST24;
    case SIGNED_LONG_TYPE:
    case UNSIGNED_LONG_TYPE: return I_CNST32;
    case FLOAT_TYPE: return I_CNSTF;
  }
  TRNDURN_ASSERT(0);
  return I_NOP;
}

namespace {

pcodell_t* s_typed_constant(int32_t kind, uint32_t bits, int32_t line, const char* file) {
  // The cell is built straight from the raw bits, so for a float it must already hold the float's
  // bit pattern.
  pcodell_t* node = ll_constant(kind, constant_cell_t{bits}, line, file);
  node->type = ll_get_constant_type(kind);
  return node;
}

}  // namespace

pcodell_t* ll_constant(int32_t kind, constant_cell_t value, int32_t line, const char* file) {
  pcodell_t* node = pcodell_create(ll_constant_opcode(kind), nullptr, nullptr, line, file);
  // Kind and cell travel together as one constant_t, which ll_get_constant_value and the folds
  // read back.
  node->data.expr.cnst.value = constant_t{kind, value};
  return node;
}

// The bounds are strict: the largest value of each width takes the next
// one, so 255 is a 16-bit constant and 127 a 16-bit signed one.
pcodell_t* ll_new_unsigned_const(uint32_t value, int32_t line, const char* file) {
  int32_t kind = UNSIGNED_LONG_TYPE;
  // For example, 254 gives unsigned char, 65535 gives short long, and 0xFFFFFF or more gives
  // unsigned long.
  if (value < 0xFFu)
    kind = UNSIGNED_CHAR_TYPE;
  else if (value < 0xFFFFu)
    kind = UNSIGNED_INT_TYPE;
  else if (value < 0xFFFFFFu)
    kind = UNSIGNED_SHORT_LONG_TYPE;
  return s_typed_constant(kind, value, line, file);
}

pcodell_t* ll_new_signed_const(int32_t value, int32_t line, const char* file) {
  // The char and int kinds keep only their low bytes, so -1 becomes 0xFF as a signed char; the 24-
  // and 32-bit kinds keep the whole two's-complement pattern.
  const uint32_t bits = static_cast<uint32_t>(value);
  if (value > -128 && value < 127) return s_typed_constant(SIGNED_CHAR_TYPE, bits & 0xFFu, line, file);
  // For example, -200 misses the char bounds and becomes a signed int with cell 0xFF38.
  if (value > -32768 && value < 32767)
    return s_typed_constant(SIGNED_INT_TYPE, bits & 0xFFFFu, line, file);
  if (value > -8388608 && value < 8388607)
    return s_typed_constant(SIGNED_SHORT_LONG_TYPE, bits, line, file);
  return s_typed_constant(SIGNED_LONG_TYPE, bits, line, file);
}

pcodell_t* ll_new_float_const(float value, int32_t line, const char* file) {
  constant_cell_t cell{0};
  cell.set_flt(value);
  return s_typed_constant(FLOAT_TYPE, cell.bits, line, file);
}

constant_t ll_get_constant_value(const pcodell_t* node) { return node->data.expr.cnst.value; }

type_t* ll_get_constant_type(int32_t kind) {
  // The assertion treats the kinds as one contiguous range of values ending in FLOAT_TYPE.
  TRNDURN_ASSERT(kind >= SIGNED_CHAR_TYPE && kind <= FLOAT_TYPE);
  type_t* type = type_create();
  type->type = BASIC_TYPE;
  if (kind == FLOAT_TYPE) {
    type->data.basic.base = BT_FLOAT;
    return type;
  }
  // Bit counts map as follows: 8 gives char, 16 gives short int, 24 sets both short and long, and
  // 32 gives long int.
  const int bits = nbits_in_type(kind);
  type->data.basic.base = bits == 8 ? BT_CHAR : BT_INT;
  type->data.basic.is_signed = is_signed_constant_type(kind) ? 1 : 0;
  type->data.basic.is_short = (bits == 16 || bits == 24) ? 1 : 0;
  type->data.basic.is_long = (bits == 24 || bits == 32) ? 1 : 0;
  return type;
}

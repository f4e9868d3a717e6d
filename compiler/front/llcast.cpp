/*
 * Converts a low-level expression node to another integer, pointer or floating type. A constant is
 * converted in place and relabelled with a constant opcode; an operand whose size does not change
 * is only retyped; any other operand is wrapped in a conversion node of the target type. Integers
 * span 1 to 4 bytes and pointers 2 or 3, and other sizes or pairs of types trip an assertion.
 */
#include "compiler/front/cerror.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trndurn.h"

// The integer constant type of a size in bytes.
int32_t ll_integer_kind(uint32_t size, bool is_signed) {
  // For example size 3 signed gives SIGNED_SHORT_LONG_TYPE; any other size than 1 to 4 asserts and
  // falls back to UNSIGNED_LONG_TYPE.
  switch (size) {
    case 1: return is_signed ? SIGNED_CHAR_TYPE : UNSIGNED_CHAR_TYPE;
    case 2: return is_signed ? SIGNED_INT_TYPE : UNSIGNED_INT_TYPE;
    case 3: return is_signed ? SIGNED_SHORT_LONG_TYPE : UNSIGNED_SHORT_LONG_TYPE;
    case 4: return is_signed ? SIGNED_LONG_TYPE : UNSIGNED_LONG_TYPE;
  }
  TRNDURN_ASSERT(0);
  return UNSIGNED_LONG_TYPE;
}

namespace {

// The conversion between two integer sizes: widening by the source's
// signedness, narrowing without; 0 for sizes no conversion joins.
int32_t s_resize_opcode(uint32_t from, uint32_t to, bool is_signed) {
  // Widening rows have signed and unsigned forms; narrowing rows repeat one opcode, since dropping
  // high bytes does not depend on sign. For example (2, 4) signed gives I_C16TO32S.
  static const struct {
    uint32_t from, to;
    int32_t when_signed, when_unsigned;
  } rows[] = {
      {1, 2, I_C8TO16S, I_C8TO16U},   {1, 3, I_C8TO24S, I_C8TO24U},   {1, 4, I_C8TO32S, I_C8TO32U},
      {2, 3, I_C16TO24S, I_C16TO24U}, {2, 4, I_C16TO32S, I_C16TO32U}, {3, 4, I_C24TO32S, I_C24TO32U},
      {2, 1, I_C16TO8, I_C16TO8},     {3, 1, I_C24TO8, I_C24TO8},     {4, 1, I_C32TO8, I_C32TO8},
      {3, 2, I_C24TO16, I_C24TO16},   {4, 2, I_C32TO16, I_C32TO16},   {4, 3, I_C32TO24, I_C32TO24},
  };
  for (const auto& row : rows)
    if (row.from == from && row.to == to) return is_signed ? row.when_signed : row.when_unsigned;
  // Equal sizes have no row and give 0; ll_cast retypes those before any lookup.
  return 0;
}

int32_t s_float_to_integer_opcode(uint32_t size) {
  switch (size) {
    case 1: return I_CFTO8;
    case 2: return I_CFTO16;
    case 3: return I_CFTO24;
    case 4: return I_CFTO32;
  }
  TRNDURN_ASSERT(0);
  return 0;
}

int32_t s_integer_to_float_opcode(uint32_t size, bool is_signed) {
  switch (size) {
    case 1: return is_signed ? I_C8STOF : I_C8UTOF;
    case 2: return is_signed ? I_C16STOF : I_C16UTOF;
    case 3: return is_signed ? I_C24STOF : I_C24UTOF;
    case 4: return is_signed ? I_C32STOF : I_C32UTOF;
  }
  TRNDURN_ASSERT(0);
  return 0;
}

pcodell_t* s_retype(pcodell_t* node, const type_t* type) {
  // The node gets its own copy of the type.
  node->type = type_copy(type);
  return node;
}

// A constant converted in place; no conversion node has a constant operand.
pcodell_t* s_fold(pcodell_t* node, int32_t kind, const type_t* type) {
  // The value is converted first, then the opcode is set to the constant opcode of the new kind.
  do_convert_constant_type(&node->data.expr.cnst.value, kind);
  node->opcode = ll_constant_opcode(kind);
  return s_retype(node, type);
}

pcodell_t* s_convert(pcodell_t* node, int32_t opcode, const type_t* type, int32_t line,
                     const char* file) {
  TRNDURN_ASSERT(opcode != 0);
  // The operand becomes the conversion's only, left, kid.
  pcodell_t* conversion = pcodell_create(opcode, node, nullptr, line, file);
  conversion->type = type_copy(type);
  return conversion;
}

// The address kinds of pointer constants: 2 or 3 bytes, unsigned.
int32_t s_address_kind(uint32_t size) {
  TRNDURN_ASSERT(size == 2 || size == 3);
  return ll_integer_kind(size, false);
}

}  // namespace

pcodell_t* ll_cast(pcodell_t* node, const type_t* type, int32_t line, const char* file) {
  const type_t* from = node->type;
  const uint32_t osize = ll_sizeof_type(from);
  const uint32_t tsize = ll_sizeof_type(type);
  const bool constant = is_pcodell_constant(node);

  if (is_type_integer(from) && is_type_integer(type)) {
    // An integer constant takes the kind of the target's size and signedness.
    if (constant) return s_fold(node, ll_integer_kind(tsize, is_type_signed(type)), type);
    if (osize == tsize) return s_retype(node, type);
    // The source's signedness decides the widening: an unsigned char 200 stays 200, a signed char
    // -56 stays -56.
    const int32_t opcode = s_resize_opcode(osize, tsize, is_type_signed(from));
    TRNDURN_ASSERT(opcode != 0);
    return s_convert(node, opcode, type, line, file);
  }
  if (is_type_pointer(from) && is_type_pointer(type)) {
    if (osize == tsize) return s_retype(node, type);
    if (constant) return s_fold(node, s_address_kind(tsize), type);
    // With two pointer sizes, a 2 byte target means a 3 byte source and a 3 byte target a 2 byte
    // source; widening to 3 bytes is unsigned.
    if (tsize == 2) return s_convert(node, I_C24TO16, type, line, file);
    if (tsize == 3) return s_convert(node, I_C16TO24U, type, line, file);
    post_error(100, "invalid pointer size detected");
    return node;
  }
  // Every widening from or to a pointer zero-extends.
  if (is_type_pointer(from)) {
    TRNDURN_ASSERT(is_type_integer(type));
    if (osize == tsize) return s_retype(node, type);
    TRNDURN_ASSERT(osize == 2 || osize == 3);
    if (constant) return s_fold(node, ll_integer_kind(tsize, false), type);
    // Widening goes through the unsigned forms, so a 2 byte pointer 0xFFFF becomes 65535 as a 4
    // byte integer.
    return s_convert(node, s_resize_opcode(osize, tsize, false), type, line, file);
  }
  if (is_type_integer(from) && is_type_pointer(type)) {
    TRNDURN_ASSERT(tsize == 2 || tsize == 3);
    if (osize == tsize) return s_retype(node, type);
    if (constant) {
      // Folded as the conversion node computes it: zero-extended.
      do_convert_constant_type(&node->data.expr.cnst.value, ll_integer_kind(osize, false));
      return s_fold(node, s_address_kind(tsize), type);
    }
    return s_convert(node, s_resize_opcode(osize, tsize, false), type, line, file);
  }
  // Float to float returns the node unchanged; its type is not replaced.
  if (is_type_float(from) && is_type_float(type)) return node;
  // A float constant takes the target's signedness, so that (int)-1.0 is -1
  // to every later fold.
  if (is_type_float(from) && is_type_integer(type)) {
    if (constant) return s_fold(node, ll_integer_kind(tsize, is_type_signed(type)), type);
    return s_convert(node, s_float_to_integer_opcode(tsize), type, line, file);
  }
  if (is_type_integer(from) && is_type_float(type)) {
    // An integer constant becomes a FLOAT_TYPE constant in place.
    if (constant) return s_fold(node, FLOAT_TYPE, type);
    // The source's size and signedness pick the form, e.g. a 2 byte unsigned 65535 takes
    // I_C16UTOF.
    return s_convert(node, s_integer_to_float_opcode(osize, is_type_signed(from)), type, line, file);
  }
  // Any other pair of types trips the assertion and the node comes back unchanged.
  TRNDURN_ASSERT(0);
  return node;
}

/*
 * Renders low-level trees and C types as one line of text for comparison in tests. expr_text walks
 * a node recursively and emits, in order, the opcode name, a payload chosen by s_payload from the
 * node's kind, the type from type_text and then the children in parentheses. mismatched_constants
 * walks the same tree and collects, through expr_text, the constants whose kind disagrees with
 * their type.
 */
#include "expr_text.h"

#include <cstdio>

#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnrecords.h"

namespace {

// Void, char and floating bases return early; every other base falls through to a width code. For
// example, short and long both set give sl, long alone gives l, and an unsigned long gives ul.
std::string s_basic_text(const type_t* type) {
  const auto& basic = type->data.basic;
  switch (basic.base) {
    case BT_VOID: return "v";
    case BT_CHAR: return basic.is_signed ? "c" : "uc";
    case BT_FLOAT:
    case BT_DOUBLE: return "f";
  }
  std::string width = basic.is_short && basic.is_long ? "sl"
                      : basic.is_long                 ? "l"
                      : basic.is_short                ? "si"
                                                      : "i";
  return basic.is_signed ? width : "u" + width;
}

// The table is indexed by the operator code, so its names must stay in that code's order up to
// B_XOR; any higher code prints ?.
const char* s_cop_text(uint32_t cop) {
  static const char* const names[] = {"ADD", "AND", "OR", "XOR"};
  return cop <= B_XOR ? names[cop] : "?";
}

// Relies on the increment and decrement opcodes forming one contiguous range.
bool s_is_step(int32_t opcode) { return opcode >= I_PREINC8RAM && opcode <= I_PSTDECFROM; }

// The tests run in order and the first match wins; a node matching none of them gets no payload. A
// constant of float kind prints with %g; any other constant prints signed or unsigned according to
// the node's type, so an untyped constant prints unsigned.
std::string s_payload(const pcodell_t* node) {
  char text[64] = "";
  if (is_pcodell_constant(node)) {
    const constant_t value = node->data.expr.cnst.value;
    if (value.type == FLOAT_TYPE)
      std::snprintf(text, sizeof text, " %g", static_cast<double>(value.value.flt()));
    else if (node->type && is_type_signed(node->type))
      std::snprintf(text, sizeof text, " %ld", static_cast<long>(get_signed_constant_value(value)));
    else
      std::snprintf(text, sizeof text, " %lu", static_cast<unsigned long>(get_unsigned_constant_value(value)));
    return text;
  }
  if (isPcodellIdentifier(node)) return std::string(" ") + node->data.expr.sym->name;
  if (is_pcodell_commutativeOperator(node)) return std::string(".") + s_cop_text(node->data.expr.cop);
  if (isPcodellMember(node)) return "+" + std::to_string(node->data.expr.member.offset);
  if (isPcodellBitfield(node))
    return "+" + std::to_string(node->data.expr.member.offset) + "." +
           std::to_string(node->data.expr.member.bit_offset) + ":" +
           std::to_string(node->data.expr.member.bit_size);
  if (s_is_step(node->opcode)) return "/" + std::to_string(node->data.expr.step);
  if (node->opcode == I_LABEL) return std::string(" ") + node->data.label.sym->name;
  if (node->opcode == I_LOR || node->opcode == I_LAND)
    return std::string(" ") + node->data.expr.logic.label->name;
  if (isPcodellCall(node)) return "[" + std::to_string(node->data.call.arg_bytes) + "]";
  if (node->opcode == I_INITX) return "{" + initializer_text(node->data.expr.init) + "}";
  return "";
}

}  // namespace

// Items are joined by single spaces. For example, a value 10 followed by the address of x at
// offset 2, index 0, gives 0A &x+2.0. Any other item kind prints as stmt.
std::string initializer_text(const initializer_t* items) {
  std::string text;
  char byte[64];
  for (; items; items = items->next) {
    if (items->type == VALUE_INITIALIZER)
      std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned>(items->data.value));
    else if (items->type == ADDRESS_INITIALIZER)
      std::snprintf(byte, sizeof byte, "&%s%+d.%d", items->data.sym->name, static_cast<int>(items->offset),
                    static_cast<int>(items->index));
    else
      std::snprintf(byte, sizeof byte, "stmt");
    text += (text.empty() ? "" : " ") + std::string(byte);
  }
  return text;
}

// const is printed only on basic and structure types, never from a pointer's own flag. A pointer
// prints * and then its target, so a pointer to const char gives *const c, and an array of ten
// ints gives [10]i.
std::string type_text(const type_t* type) {
  if (!type) return "?";
  std::string qualifiers = type->is_const && type->type != POINTER_TYPE ? "const " : "";
  switch (type->type) {
    case BASIC_TYPE: return qualifiers + s_basic_text(type);
    case POINTER_TYPE: return "*" + type_text(type->next);
    case ARRAY_TYPE: return "[" + std::to_string(type->data.array.count) + "]" + type_text(type->next);
    // A tag without a name prints as sue.
    case SUE_TYPE: return qualifiers + (type->data.sue.tag->name ? type->data.sue.tag->name : "sue");
    case FUNCTION_TYPE: return "fn";
  }
  return "?";
}

std::string expr_text(const pcodell_t* node) {
  if (!node) return "null";
  const char* name = pcodell_get_opcode_name(node->opcode);
  // name + 2 skips the first two characters of the opcode name.
  std::string text = std::string(name ? name + 2 : "?") + s_payload(node);
  // Identifier leaves stop after the symbol name and show no type or children.
  if (isPcodellIdentifier(node)) return text;
  if (node->type) text += ":" + type_text(node->type);
  // A node that has only a right child still prints null for its missing left child.
  if (node->LEFT_CHILD || node->RIGHT_CHILD) {
    text += "(" + expr_text(node->LEFT_CHILD);
    if (node->RIGHT_CHILD) text += ", " + expr_text(node->RIGHT_CHILD);
    text += ")";
  }
  return text;
}

// Both subtrees are searched before the node itself, so reports list deeper constants first and
// the left subtree before the right. Floating types expect the float kind; integer and pointer
// types expect the kind ll_integer_kind gives for their size and signedness. A constant of any
// other type, or one without a type, is never reported.
std::string mismatched_constants(const pcodell_t* node) {
  if (!node) return "";
  std::string found = mismatched_constants(node->LEFT_CHILD) + mismatched_constants(node->RIGHT_CHILD);
  const type_t* type = node->type;
  if (!is_pcodell_constant(node) || !type) return found;
  const int32_t kind = node->data.expr.cnst.value.type;
  int32_t expected = kind;
  if (is_type_float(type))
    expected = FLOAT_TYPE;
  else if (is_type_integer(type) || is_type_pointer(type))
    expected = ll_integer_kind(ll_sizeof_type(type), is_type_signed(type));
  if (expected != kind) found += " " + expr_text(node) + " of kind " + std::to_string(kind);
  return found;
}

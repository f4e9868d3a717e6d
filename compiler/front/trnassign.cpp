// Assignment, compound assignment, increment and decrement. The right
// operand is converted to the left operand's type (no usual arithmetic
// conversions: the operation is done at the object's own type), and
// operations without effect on a non-volatile object are dropped.
#include <cstring>
#include <string>

#include "compiler/front/cerror.h"
#include "compiler/front/lllower.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/trnstate.h"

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


constexpr int32_t kBitsPerByte = 8;

// The value before the conversions that widened it (an integer promotion
// among them): its own type says which values it can have.
const pcodell_t* s_unwidened(const pcodell_t* value) {
  while (value->opcode >= I_C8TO16S && value->opcode <= I_C24TO32U && value->LEFT_CHILD &&
         is_type_integer(value->LEFT_CHILD->type))
    value = value->LEFT_CHILD;
  return value;
}

// Every value the integer operand can have is one of an integer type of
// `bytes` bytes and that signedness.
bool s_operand_fits(const pcodell_t* value, uint32_t bytes, bool is_signed) {
  const int32_t bits = static_cast<int32_t>(bytes) * kBitsPerByte;
  const int64_t lowest = is_signed ? -(int64_t{1} << (bits - 1)) : 0;
  const int64_t highest = (int64_t{1} << (is_signed ? bits - 1 : bits)) - 1;
  const pcodell_t* source = s_unwidened(value);
  const uint32_t source_bytes = ll_sizeof_type(source->type);
  const bool source_signed = is_type_signed(source->type);
  if (is_pcodell_constant(source)) {
    const int32_t source_bits = static_cast<int32_t>(source_bytes) * kBitsPerByte;
    const uint64_t raw = source->data.expr.cnst.value.value.int32();
    const uint64_t mask = source_bits >= 32 ? 0xFFFFFFFFu : (uint64_t{1} << source_bits) - 1;
    int64_t v = static_cast<int64_t>(raw & mask);
    if (source_signed && source_bits < 64 && (v >> (source_bits - 1)) & 1) v -= int64_t{1} << source_bits;
    return v >= lowest && v <= highest;
  }
  if (source_signed) return is_signed && source_bytes <= bytes;
  return is_signed ? source_bytes < bytes : source_bytes <= bytes;
}

// Reaching the object has no effect of its own: its tree holds addresses,
// constants, indirections, members and operators without side effects
// only, so that it can be evaluated twice.
bool s_effect_free(const pcodell_t* p) {
  if (!p) return true;
  const int32_t op = p->opcode;
  const bool pure = (op >= I_cop8 && op <= I_cop32) || (op >= I_SUB8 && op <= I_MOD32U) ||
                    (op >= I_IDROM16 && op <= I_MEMBERROM24) || (op >= I_SHR8 && op <= I_SHR32) ||
                    (op >= I_SHL8 && op <= I_SHL32) || (op >= I_COM8 && op <= I_COM32) ||
                    (op >= I_C8TO16S && op <= I_C32TO24) || (op >= I_CNST8 && op <= I_CNSTF);
  return pure && s_effect_free(p->LEFT_CHILD) && s_effect_free(p->RIGHT_CHILD);
}

// A signed object divided by an unsigned integer at least as wide divides
// unsigned, as C's conversions would; the result keeps the object's type.
// An integer operand with values the operation's type cannot hold (c /= 300
// on an unsigned char, i %= 0x10001L on an int, c /= -1 on an unsigned
// char) is divided at the wider type, as C does: x = (T)(x op y). Converting
// it to the object's type first would divide by another number.
pcodell_t* s_divide(compound_builder_t build, pcodell_t* target, pcodell_t* value, int32_t line,
                    const char* file) {
  type_t* left = target->type;
  const bool unsigned_division = is_type_signed(left) && is_type_integer(value->type) &&
                                 !is_type_signed(value->type) &&
                                 ll_node_size(value) >= ll_sizeof_type(left);
  if (is_type_integer(left) && is_type_integer(value->type) &&
      !s_operand_fits(value, ll_sizeof_type(left), is_type_signed(left) && !unsigned_division) &&
      s_effect_free(target)) {
    pcodell_t* object = trnLvalueToRvalue(pcodell_copy(target), line, file);
    pcodell_t* result = build == ll_div_assign ? trnDiv(object, value, line, file) : trnMod(object, value, line, file);
    return trnAssign(target, result, 0, line, file);
  }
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

// An address the selector knows at compile time: an object's own address,
// moved by constant offsets and members.
bool s_fixed_address(const pcodell_t* a) {
  if (isPcodellIdentifier(a) || is_pcodell_constant(a)) return true;
  switch (a->opcode) {
    case I_MEMBERRAM8:
    case I_MEMBERRAM16:
    case I_INDXRAM8:
    case I_INDXRAM16:
      return s_fixed_address(a->LEFT_CHILD);
    case I_cop8:
    case I_cop16:
      return a->data.expr.cop == B_ADD && s_fixed_address(a->LEFT_CHILD) && s_fixed_address(a->RIGHT_CHILD);
    default:
      return false;
  }
}

// The hidden locals of the unit, numbered from 0 in each unit so that its
// object does not depend on what was compiled before it.
struct hidden_locals_t {
  int32_t count = 0;
};

// A local of the function that only the compiler names; its name.
std::string s_hidden_local(type_t* type, int32_t line, const char* file) {
  std::string name = "__step_" + std::to_string(trn_unit_state<hidden_locals_t>().count++);
  sym_t* symbol = trn_declare_sym(name.c_str(), type, SCLASS_NONE, 0, 0, line, file);
  // Without an initializer it has no statements to run.
  stmtFreeList(trnProcessInitializers(symbol, nullptr));
  return name;
}

// A float in data memory read and then stepped through an address computed
// at run time. The selector steps such a float only before its value is
// read, so the step is written out: the address is taken once into a
// hidden local, the old value read once into another, the object written
// once with that value plus or minus 1.0, and the old value is the result:
// (a = &object, t = *a, *a = t + 1.0, t).
pcodell_t* s_float_post_step(pcodell_t* object, bool up, int32_t line, const char* file) {
  pcodell_t* address = trnReference(object, line, file);
  const type_t* pointer = address->type;
  auto read = [&](pcodell_t* lvalue) { return trnLvalueToRvalue(lvalue, line, file); };
  const std::string a = s_hidden_local(type_copy(pointer), line, file);
  const std::string t = s_hidden_local(type_copy(pointer->next), line, file);
  auto named = [&](const std::string& name) { return trnIdent(name.c_str(), 1, 0, line, file); };
  auto through = [&]() { return trnIndir(read(named(a)), line, file); };
  const float one_value = 1.0f;
  constant_cell_t one_bits{0};
  std::memcpy(&one_bits.bits, &one_value, sizeof one_value);
  pcodell_t* one = trnConstant(FLOAT_TYPE, one_bits, line, file);
  pcodell_t* t_value = read(named(t));
  pcodell_t* stepped = up ? trnAdd(t_value, one, 0, line, file) : trnSub(t_value, one, line, file);
  pcodell_t* sequence = trnCommaExpression(trnAssign(named(a), address, 0, line, file),
                                           trnAssign(named(t), read(through()), 0, line, file), line, file);
  sequence = trnCommaExpression(sequence, trnAssign(through(), stepped, 0, line, file), line, file);
  return trnCommaExpression(sequence, read(named(t)), line, file);
}

bool s_float_post_step_written_out(const pcodell_t* object) {
  return trnInFunctionBody() && is_type_float(object->type) && object->type->location == RAM_LOC &&
         isPcodellIndirection(object) && !s_fixed_address(object->LEFT_CHILD);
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
  if (s_float_post_step_written_out(object)) {
    s_check_const(object);
    return s_float_post_step(object, true, line, file);
  }
  return s_step(ll_post_increment, 1147, object, line, file);
}

pcodell_t* trnPreDecrement(pcodell_t* object, int32_t line, const char* file) {
  return s_step(ll_pre_decrement, 1148, object, line, file);
}

pcodell_t* trnPostDecrement(pcodell_t* object, int32_t line, const char* file) {
  if (s_float_post_step_written_out(object)) {
    s_check_const(object);
    return s_float_post_step(object, false, line, file);
  }
  return s_step(ll_post_decrement, 1148, object, line, file);
}

// Assignments, compound assignments, increments and decrements. The
// destination's type decides the opcode; the callers have converted the
// source to it.
#include "compiler/front/lllower.h"
#include "compiler/front/trndurn.h"

namespace {

// Each sized table holds the 8, 16, 24 and 32 bit forms, picked by the destination's size.
const sized_ops_t MOVES = {{I_MOV8, I_MOV16, I_MOV24, I_MOV32}};
// Add, and, or and xor share one opcode family per size; the operation itself is stored in the
// node's cop field.
const sized_ops_t COMMUTATIVE_ASSIGNMENTS = {{I_cop8A, I_cop16A, I_cop24A, I_cop32A}};
const sized_ops_t SUBTRACT_ASSIGNMENTS = {{I_SUB8A, I_SUB16A, I_SUB24A, I_SUB32A}};
// Multiply, divide and remainder have a signed row and an unsigned row; the destination's type
// picks the row before its size picks the form.
const signed_ops_t MULTIPLY_ASSIGNMENTS = {{{I_MUL8AS, I_MUL16AS, I_MUL24AS, I_MUL32AS}},
                                           {{I_MUL8AU, I_MUL16AU, I_MUL24AU, I_MUL32AU}}};
const signed_ops_t DIVIDE_ASSIGNMENTS = {{{I_DIV8AS, I_DIV16AS, I_DIV24AS, I_DIV32AS}},
                                         {{I_DIV8AU, I_DIV16AU, I_DIV24AU, I_DIV32AU}}};
const signed_ops_t REMAINDER_ASSIGNMENTS = {{{I_MOD8AS, I_MOD16AS, I_MOD24AS, I_MOD32AS}},
                                            {{I_MOD8AU, I_MOD16AU, I_MOD24AU, I_MOD32AU}}};
// Shifts have only sized forms, with no signed or floating variant.
const sized_ops_t LEFT_SHIFT_ASSIGNMENTS = {{I_SHL8A, I_SHL16A, I_SHL24A, I_SHL32A}};
const sized_ops_t RIGHT_SHIFT_ASSIGNMENTS = {{I_SHR8A, I_SHR16A, I_SHR24A, I_SHR32A}};

// The forms of one increment or decrement: 8 to 32 bits and float, in data
// memory and in program memory.
struct step_ops_t {
  // The ram forms serve destinations in data memory, the rom forms every other location.
  sized_ops_t ram;
  int32_t float_ram;
  sized_ops_t rom;
  int32_t float_rom;
};

const step_ops_t PRE_INCREMENTS = {{{I_PREINC8RAM, I_PREINC16RAM, I_PREINC24RAM, I_PREINC32RAM}},
                                   I_PREINCFRAM,
                                   {{I_PREINC8ROM, I_PREINC16ROM, I_PREINC24ROM, I_PREINC32ROM}},
                                   I_PREINCFROM};
const step_ops_t POST_INCREMENTS = {{{I_PSTINC8RAM, I_PSTINC16RAM, I_PSTINC24RAM, I_PSTINC32RAM}},
                                    I_PSTINCFRAM,
                                    {{I_PSTINC8ROM, I_PSTINC16ROM, I_PSTINC24ROM, I_PSTINC32ROM}},
                                    I_PSTINCFROM};
const step_ops_t PRE_DECREMENTS = {{{I_PREDEC8RAM, I_PREDEC16RAM, I_PREDEC24RAM, I_PREDEC32RAM}},
                                   I_PREDECFRAM,
                                   {{I_PREDEC8ROM, I_PREDEC16ROM, I_PREDEC24ROM, I_PREDEC32ROM}},
                                   I_PREDECFROM};
const step_ops_t POST_DECREMENTS = {{{I_PSTDEC8RAM, I_PSTDEC16RAM, I_PSTDEC24RAM, I_PSTDEC32RAM}},
                                    I_PSTDECFRAM,
                                    {{I_PSTDEC8ROM, I_PSTDEC16ROM, I_PSTDEC24ROM, I_PSTDEC32ROM}},
                                    I_PSTDECFROM};

// A scalar destination that is not floating takes the sized forms.
bool s_has_sized_form(const type_t* destination) {
  // A floating or non-scalar destination gets the floating opcode from the callers.
  return is_type_scalar(destination) && !is_type_float(destination);
}

pcodell_t* s_compound(int32_t opcode, pcodell_t* left, pcodell_t* right, int32_t line,
                      const char* file) {
  return pcodell_create(opcode, left, right, line, file);
}

pcodell_t* s_commutative(uint32_t cop, pcodell_t* left, pcodell_t* right, int32_t line,
                         const char* file) {
  // Sized by the destination node; cop records which of the shared operations the node performs.
  pcodell_t* node = s_compound(ll_sized(COMMUTATIVE_ASSIGNMENTS, ll_node_size(left)), left, right,
                               line, file);
  node->data.expr.cop = cop;
  return node;
}

int32_t s_sized_or_float(const pcodell_t* destination, const sized_ops_t& sized, int32_t floating) {
  // For example a 2 byte integer destination takes the 16 bit form of the sized table, and a float
  // destination the floating opcode.
  return s_has_sized_form(destination->type) ? ll_sized(sized, ll_node_size(destination))
                                             : floating;
}

int32_t s_signed_or_float(const pcodell_t* destination, const signed_ops_t& ops,
                          int32_t floating) {
  // Signedness and size both come from the destination's type, not from the source.
  return s_has_sized_form(destination->type) ? ll_sized_signed(ops, destination->type) : floating;
}

pcodell_t* s_step(const step_ops_t& ops, pcodell_t* object, int32_t step, int32_t line,
                  const char* file) {
  const type_t* type = object->type;
  // Any location other than RAM_LOC takes the program memory forms.
  const bool in_data_memory = type->location == RAM_LOC;
  int32_t opcode;
  // Integers and pointers step by size; every other type takes the float form of its memory.
  if (is_type_integer(type) || is_type_pointer(type))
    opcode = ll_sized(in_data_memory ? ops.ram : ops.rom, ll_node_size(object));
  else
    opcode = in_data_memory ? ops.float_ram : ops.float_rom;
  pcodell_t* node = pcodell_create(opcode, object, nullptr, line, file);
  // The step amount is stored on the node; the object is its only kid.
  node->data.expr.step = step;
  return node;
}

}  // namespace

pcodell_t* ll_assign(pcodell_t* left, pcodell_t* right, int32_t size, int32_t line,
                     const char* file) {
  // The move is chosen by the size argument, not by the destination's type, with I_MOVX passed as
  // the alternative to the sized moves; the size is recorded both as the move's size and as the
  // node's value size.
  pcodell_t* node = pcodell_create(ll_sized_or(MOVES, I_MOVX, static_cast<uint32_t>(size)), left,
                                   right, line, file);
  node->data.expr.size = size;
  node->value_size = size;
  return node;
}

pcodell_t* ll_add_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // A floating or non-scalar destination takes the floating commutative form, with B_ADD as its
  // operation.
  if (!s_has_sized_form(left->type)) {
    pcodell_t* node = s_compound(I_copFA, left, right, line, file);
    node->data.expr.cop = B_ADD;
    return node;
  }
  return s_commutative(B_ADD, left, right, line, file);
}

pcodell_t* ll_sub_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_compound(s_sized_or_float(left, SUBTRACT_ASSIGNMENTS, I_SUBFA), left, right, line, file);
}

pcodell_t* ll_mul_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_compound(s_signed_or_float(left, MULTIPLY_ASSIGNMENTS, I_MULFA), left, right, line,
                    file);
}

pcodell_t* ll_div_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_compound(s_signed_or_float(left, DIVIDE_ASSIGNMENTS, I_DIVFA), left, right, line, file);
}

pcodell_t* ll_mod_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // Remainder picks from the signed table by the destination's type; it has no floating form.
  return s_compound(ll_sized_signed(REMAINDER_ASSIGNMENTS, left->type), left, right, line, file);
}

pcodell_t* ll_shift_left_assign(pcodell_t* left, pcodell_t* right, int32_t line,
                                const char* file) {
  // The shift form depends only on the destination's size.
  return s_compound(ll_sized(LEFT_SHIFT_ASSIGNMENTS, ll_node_size(left)), left, right, line, file);
}

pcodell_t* ll_shift_right_assign(pcodell_t* left, pcodell_t* right, int32_t line,
                                 const char* file) {
  return s_compound(ll_sized(RIGHT_SHIFT_ASSIGNMENTS, ll_node_size(left)), left, right, line, file);
}

pcodell_t* ll_and_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  // And, or and xor always take the sized commutative forms; they have no floating path.
  return s_commutative(B_AND, left, right, line, file);
}

pcodell_t* ll_or_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_commutative(B_OR, left, right, line, file);
}

pcodell_t* ll_xor_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file) {
  return s_commutative(B_XOR, left, right, line, file);
}

pcodell_t* ll_pre_increment(pcodell_t* object, int32_t step, int32_t line, const char* file) {
  // The caller's step is passed on unchanged and stored on the node.
  return s_step(PRE_INCREMENTS, object, step, line, file);
}

pcodell_t* ll_post_increment(pcodell_t* object, int32_t step, int32_t line, const char* file) {
  return s_step(POST_INCREMENTS, object, step, line, file);
}

pcodell_t* ll_pre_decrement(pcodell_t* object, int32_t step, int32_t line, const char* file) {
  return s_step(PRE_DECREMENTS, object, step, line, file);
}

pcodell_t* ll_post_decrement(pcodell_t* object, int32_t step, int32_t line, const char* file) {
  return s_step(POST_DECREMENTS, object, step, line, file);
}

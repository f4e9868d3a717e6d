/*
 * Declares the low-level builders that the front end's translation actions call and combine.
 * Values pass as pcodell_t trees together with the source line and file, and types pass as type_t.
 * Control constructs take sym_t labels, so the caller makes each label, as with trnInternalLabel,
 * before calling the builder. The comparison actions show the path: trnTest wraps an operand in
 * ll_test, and trnConditional hands ll_conditional a test, both arms and two labels. Initializer
 * processing builds a stmt_t rather than a node.
 */
#pragma once
// The builders of the low-level code that the translation actions call:
// leaves, operators, conversions, statements and markers, initializers,
// and the size of every type. Each returns the node it builds; an
// expression builder's caller sets the result's type unless the builder
// says it does. A builder takes over the nodes it is given: those it folds
// away or drops are freed, so the caller keeps no pointer to an operand.
#include <cstdint>

#include "compiler/front/constant.h"
#include "compiler/front/pcodell.h"
#include "compiler/front/pragma.h"
#include "compiler/front/type.h"

// These types are only pointed to here, so their declarations are enough.
struct hinst_t;
struct init_list_item_t;
struct su_member_t;
struct switch_info_t;
struct sym_t;

// Constants, conversions and sizes.
pcodell_t* ll_constant(int32_t kind, constant_cell_t value, int32_t line, const char* file);
// Integer constants are made from 32-bit signed or unsigned values; s_truth builds its 0 or 1 with
// ll_new_signed_const and then casts it.
pcodell_t* ll_new_unsigned_const(uint32_t value, int32_t line, const char* file);
pcodell_t* ll_new_signed_const(int32_t value, int32_t line, const char* file);
pcodell_t* ll_new_float_const(float value, int32_t line, const char* file);
constant_t ll_get_constant_value(const pcodell_t* node);
int32_t ll_constant_opcode(int32_t kind);  // I_CNST8 .. I_CNSTF
// Picks the constant kind for an integer of the given byte size and signedness.
int32_t ll_integer_kind(uint32_t size, bool is_signed);  // of 1 to 4 bytes
type_t* ll_get_constant_type(int32_t kind);
pcodell_t* ll_cast(pcodell_t* node, const type_t* type, int32_t line, const char* file);
uint32_t ll_sizeof_type(const type_t* type);  // 0 for a structure or union not yet defined
int ll_get_frame_pointer_size();

// Leaves, indirection and members.
pcodell_t* ll_ident(sym_t* symbol, int32_t line, const char* file);
sym_t* ll_get_function_sym(const pcodell_t* node);
// Reads through an address with an explicit size, location and range, the memory fields that
// type_t records for each type.
pcodell_t* ll_indir(pcodell_t* address, int32_t size, int location, int range);
pcodell_t* ll_reference(pcodell_t* node, int location, int range);
pcodell_t* ll_member_access(pcodell_t* object, const su_member_t* member, int32_t line,
                            const char* file);

// Operators.
pcodell_t* ll_add(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_sub(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_mul(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_div(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_mod(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_bitwise_and(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_bitwise_or(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_bitwise_xor(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_shift_left(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_shift_right(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_bitwise_not(pcodell_t* operand, int32_t line, const char* file);
pcodell_t* ll_less_than(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_greater_than(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_equal(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_test(pcodell_t* operand, int32_t line, const char* file);
pcodell_t* ll_logical_not(pcodell_t* operand, int32_t line, const char* file);
// The label comes from the caller: s_logical makes one per operator with trnInternalLabel.
pcodell_t* ll_logical_or(pcodell_t* left, pcodell_t* right, sym_t* label, int32_t line,
                         const char* file);
pcodell_t* ll_logical_and(pcodell_t* left, pcodell_t* right, sym_t* label, int32_t line,
                          const char* file);
// trnConditional passes a test already built by trnTest, with the second label it made as
// false_label.
pcodell_t* ll_conditional(pcodell_t* test, pcodell_t* first, pcodell_t* second, sym_t* false_label,
                          sym_t* end_label, int32_t line, const char* file);
// Joins two nodes in one tree; s_logical uses ll_right to keep a non-constant left operand in
// front of a truth constant.
pcodell_t* ll_right(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_left(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);

// Assignments, increments and decrements.
pcodell_t* ll_assign(pcodell_t* left, pcodell_t* right, int32_t size, int32_t line, const char* file);
pcodell_t* ll_add_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_sub_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_mul_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_div_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_mod_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_shift_left_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_shift_right_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_and_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_or_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_xor_assign(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* ll_pre_increment(pcodell_t* object, int32_t step, int32_t line, const char* file);
pcodell_t* ll_post_increment(pcodell_t* object, int32_t step, int32_t line, const char* file);
pcodell_t* ll_pre_decrement(pcodell_t* object, int32_t step, int32_t line, const char* file);
pcodell_t* ll_post_decrement(pcodell_t* object, int32_t step, int32_t line, const char* file);

// Calls.
pcodell_t* ll_arg(pcodell_t* value, int is_static, int32_t line, const char* file);
pcodell_t* ll_call(pcodell_t* function, pcodell_t* first_argument, int32_t line, const char* file);

// Statements and markers.
pcodell_t* ll_nop_statement(int32_t line, const char* file);
pcodell_t* ll_label(sym_t* label, int32_t line, const char* file);
pcodell_t* ll_jump_statement(sym_t* label, int32_t line, const char* file);
// A conditional statement takes a label rather than a statement body.
pcodell_t* ll_if_statement(pcodell_t* test, sym_t* label, int32_t line, const char* file);
pcodell_t* ll_switch_statement(pcodell_t* value, switch_info_t* table, int32_t line,
                               const char* file);
pcodell_t* ll_return_statement(pcodell_t* value, sym_t* return_label, int32_t line,
                               const char* file);
// A function's opening and closing markers both carry its parameter and stack sizes.
pcodell_t* ll_function_begin(sym_t* function, uint32_t param_size, uint32_t stack_size,
                             int32_t line, const char* file);
pcodell_t* ll_function_end(sym_t* function, uint32_t param_size, uint32_t stack_size, int32_t line,
                           const char* file);
pcodell_t* ll_assembly(hinst_t* block);
pcodell_t* ll_pragma(pragma_t record, int32_t line, const char* file);

// Initializers.
void ll_initialize_string_literal(sym_t* string);
// Returns a stmt_t rather than a pcodell_t node, unlike the builders above.
stmt_t* ll_process_initializers(sym_t* symbol, init_list_item_t* list);

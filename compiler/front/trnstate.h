#pragma once
// The translator's own state shared by its declaration, statement, type and
// pragma actions: the function being defined, its frames and return label,
// compiler-made labels, the break and continue targets and the labels
// referred to before they are placed. Everything resets with the
// compilation's store.
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/front/unitmem.h"

struct enumhl_t;
struct pcodehl_t;
struct pcodell_t;
struct sue_def_t;
struct typehl_t;
struct stmt_t;
struct sym_t;
struct type_t;

// One module's state for the unit being translated, back to its start when
// the compilation's store is released.
template <typename State>
State& trn_stored_state() {
  static auto* state = new State;
  return *state;
}
template <typename State>
void trn_reset_state() {
  trn_stored_state<State>() = State();
}
template <typename State>
State& trn_unit_state() {
  unit_at_release(trn_reset_state<State>);
  return trn_stored_state<State>();
}

// The definition being translated is trnCurrentFunction (trnexpr.h).
sym_t* trn_return_label();
type_t* trn_return_type();
uint32_t trn_param_frame_size();
uint32_t trn_stack_frame_size();
// Locals and temporaries of the body widen the local frame.
void trn_grow_stack_frame(uint32_t bytes);
// Auto objects of one function beyond this are more than the frame reaches.
const uint32_t MAX_STACK_FRAME = 120;

void trn_push_break_target(sym_t* label);
void trn_pop_break_target();
sym_t* trn_break_target();  // null outside loops and switches
void trn_push_continue_target(sym_t* label);
void trn_pop_continue_target();
sym_t* trn_continue_target();  // null outside loops

// Labels of the current function referred to before they are placed.
void trn_add_forward_label(sym_t* label);
// Drops the first entry of that name; false when there was none.
bool trn_resolve_forward_label(const char* name);
// Posts 1111 for every label left, naming the function, and empties the list.
void trn_report_forward_labels(const sym_t* function);
bool trn_forward_labels_empty();

// Definitions of tags: an enumeration from its enumerators, a structure or
// union (STRUCT_TAG, UNION_TAG) from its member items.
sue_def_t* trn_define_enum(enumhl_t* enumerators);
sue_def_t* trn_define_aggregate(int32_t kind, typehl_t* members, int32_t line, const char* file);

// The constant value of a declaration's expression, or null after 1219.
pcodell_t* trn_constant_or_null(pcodehl_t* tree);

// Whether a declaration sits at file scope: no definition open and no
// prototype being resolved.
bool trn_in_prototype();
void trn_set_in_prototype(bool on);

// Every declaration of a function adds it once to one of these, by its
// linkage; both are in declaration order (oldest first).
const std::vector<sym_t*>& trn_static_functions();
const std::vector<sym_t*>& trn_non_static_functions();

// The parameter frame of the definition: each auto parameter widens it and
// takes its place below the frame pointer. False after 1301.
bool trn_place_parameter(sym_t* parameter);
// The alias of the definition's next static or overlay parameter.
sym_t* trn_next_parameter_alias(type_t* type, int32_t sclass);
void trn_count_parameter();

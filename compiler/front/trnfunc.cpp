// Function definitions: the state of the definition being translated, its
// parameter frame, and the statements that bracket its body.
#include "compiler/front/cerror.h"
#include "compiler/front/objectsize.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/trnstate.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

// Keeps one per-unit record of the function definition being translated and turns its pieces into
// a statement list. trnBeginFunction resets the record, makes the return label and names the
// current function. Parameters are then placed with trn_place_parameter and counted with
// trn_count_parameter. trnBeginFunctionBody reserves room for a wide return value, and auto
// objects grow the local frame through trn_grow_stack_frame. trnFunction wraps everything in begin
// and end markers, reports labels never placed and clears the record.
#define FUNC_ASSERT(expr) TC_ASSERT_IN("trnfunc", expr)

namespace {

// Parameters and a return value wider than two bytes travel in this frame;
// the instruction selector reaches all of it with one-byte offsets.
const uint32_t MAX_PARAM_FRAME = 120;
// Return values up to this size come back in registers.
const uint32_t REGISTER_RETURN_SIZE = 2;

// param_number is the zero-based position of the parameter being declared; param_frame and
// stack_frame are byte counts of the parameter frame and of the body's locals.
struct definition_t {
  bool in_function = false;
  bool in_body = false;
  bool in_prototype = false;
  int32_t param_number = 0;
  uint32_t param_frame = 0;
  uint32_t stack_frame = 0;
  sym_t* return_label = nullptr;
  type_t* return_type = nullptr;
};

definition_t& s_definition() { return trn_unit_state<definition_t>(); }

// Records the new size even when it is too large, so later offsets keep growing; only the false
// result and error 1301 report the overflow.
bool s_widen_param_frame(uint32_t size) {
  definition_t& d = s_definition();
  d.param_frame = size;
  if (size <= MAX_PARAM_FRAME) return true;
  post_error(1301);
  return false;
}

}  // namespace

sym_t* trn_return_label() { return s_definition().return_label; }
type_t* trn_return_type() { return s_definition().return_type; }
uint32_t trn_param_frame_size() { return s_definition().param_frame; }
uint32_t trn_stack_frame_size() { return s_definition().stack_frame; }
void trn_grow_stack_frame(uint32_t bytes) {
  uint32_t& frame = s_definition().stack_frame;
  frame = saturated_size(uint64_t{frame} + bytes);
}
bool trn_in_prototype() { return s_definition().in_prototype; }
void trn_set_in_prototype(bool on) { s_definition().in_prototype = on; }
bool trnInFunction() { return s_definition().in_function; }
bool trnInFunctionBody() { return s_definition().in_body; }

// Parameters lie below the frame pointer in declaration order.
bool trn_place_parameter(sym_t* parameter) {
  definition_t& d = s_definition();
  const uint32_t frame = saturated_size(uint64_t{d.param_frame} + ll_sizeof_type(parameter->data.var.type));
  // Each parameter extends the frame by its size and sits that far below the frame pointer: with a
  // frame pointer of F bytes, a 2-byte parameter then a 1-byte one give frames 2 and 3 and offsets
  // -(F+2) and -(F+3).
  parameter->frame_offset = -static_cast<int32_t>(ll_get_frame_pointer_size() + frame);
  return s_widen_param_frame(frame);
}

// param_number is only right if trn_count_parameter was called once for each earlier parameter.
sym_t* trn_next_parameter_alias(type_t* type, int32_t sclass) {
  definition_t& d = s_definition();
  FUNC_ASSERT(trnCurrentFunction());
  return trnParamAlias(trnCurrentFunction(), type, sclass, d.param_number);
}

void trn_count_parameter() { ++s_definition().param_number; }

sym_t* trnBeginFunction(const char* name, int32_t line, const char* file) {
  definition_t& d = s_definition();
  // Definitions do not nest; each one starts with empty frames and parameter count 0.
  FUNC_ASSERT(!d.in_function);
  d.param_number = 0;
  d.stack_frame = 0;
  d.param_frame = 0;
  d.in_function = true;
  d.return_label = trnInternalLabel("return");
  sym_t* function = sym_lookup_sym(name, LOOKUP_ALL);
  if (!function || !function->data.var.type || !is_type_function(function->data.var.type)) {
    // The declarator was refused: translate the body against a stand-alone
    // int function so that its statements are still checked.
    type_t* type = type_create();
    type->type = FUNCTION_TYPE;
    type->location = ROM_LOC;
    type->range = FAR_RANGE;
    type->next = type_create();
    type->next->data.basic.base = BT_INT;
    type->next->data.basic.is_signed = 1;
    type->next->location = RAM_LOC;
    type->next->range = FAR_RANGE;
    function = sym_create_symbol(name, type, LINKAGE_NONE, SCLASS_STATIC);
    function->line = line;
    function->file = file;
  }
  if (function->is_defined)
    post_error(1504, name);
  else
    function->is_defined = 1;
  trnSetCurrentFunction(function);
  d.return_type = type_function_return_type(function->data.var.type);
  // trnFunction reports and clears the previous function's unplaced labels, so none may remain
  // here.
  FUNC_ASSERT(trn_forward_labels_empty());
  return function;
}

void trnBeginFunctionBody() {
  definition_t& d = s_definition();
  const type_t* result = d.return_type;
  if (result && !is_type_basic(result, BT_VOID)) {
    const uint32_t size = ll_sizeof_type(result);
    // The return value shares the parameter frame once it is too wide for registers: parameters of
    // 4 bytes and a 6-byte result widen the frame to 6, while a 3-byte result leaves it at 4.
    if (size > d.param_frame && size > REGISTER_RETURN_SIZE) s_widen_param_frame(size);
  }
  d.in_body = true;
  d.stack_frame = 0;
}

stmt_t* trnFunction(sym_t* function, stmt_t* parameters, stmt_t* body, int32_t line,
                    const char* file, int32_t end_line, const char* end_file) {
  definition_t& d = s_definition();
  // The list runs begin, parameters, body, return label, end; the return label just before the end
  // marker gives every return one place to jump to.
  stmt_t* list = stmtCreate(ll_function_begin(function, d.param_frame, d.stack_frame, line, file));
  if (parameters) stmtAppend(list, parameters);
  if (body) stmtAppend(list, body);
  stmtAppend(list, stmtCreate(ll_label(d.return_label, end_line, end_file)));
  stmtAppend(list, stmtCreate(ll_function_end(function, d.param_frame, d.stack_frame, end_line,
                                              end_file)));
  d.in_function = false;
  d.in_body = false;
  // Each goto target still unplaced gets error 1111 now, and the list is emptied for the next
  // function.
  trn_report_forward_labels(function);
  trnSetCurrentFunction(nullptr);
  return list;
}

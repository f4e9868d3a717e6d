// Calls and their arguments. The arguments hang from the call's right kid
// along the left kids of the argument nodes, down to an I_NOP.
#include "compiler/front/lllower.h"
#include "compiler/front/trndurn.h"

namespace {

const sized_ops_t ARGUMENTS = {{I_ARG8, I_ARG16, I_ARG24, I_ARG32}};
const sized_ops_t CALLS = {{I_CALL8, I_CALL16, I_CALL24, I_CALL32}};

// The bytes the caller pushes: an argument of a static or overlay parameter
// is assigned to the parameter's variable instead.
int32_t s_pushed_bytes(const pcodell_t* argument) {
  uint32_t bytes = 0;
  for (; argument && !isPcodellNop(argument); argument = argument->LEFT_CHILD)
    if (argument->opcode != I_ARGNOP) bytes += ll_node_size(argument->RIGHT_CHILD);
  return static_cast<int32_t>(bytes);
}

}  // namespace

pcodell_t* ll_arg(pcodell_t* value, int is_static, int32_t line, const char* file) {
  const uint32_t size = ll_node_size(value);
  int32_t opcode = I_ARGNOP;
  if (!is_static) {
    TRNDURN_ASSERT(size != 0);
    opcode = ll_sized_or(ARGUMENTS, I_ARGX, size);
  }
  pcodell_t* node = pcodell_create(opcode, nullptr, value, line, file);
  node->value_size = static_cast<int32_t>(size);
  return node;
}

pcodell_t* ll_call(pcodell_t* function, pcodell_t* first_argument, int32_t line, const char* file) {
  const uint32_t size = ll_sizeof_type(type_function_return_type(function->type->next));
  const int32_t opcode = size == 0 ? I_CALL : ll_sized_or(CALLS, I_CALLX, size);
  pcodell_t* node = pcodell_create(opcode, function, first_argument, line, file);
  node->data.call.arg_bytes = s_pushed_bytes(first_argument);
  node->value_size = static_cast<int32_t>(size);
  return node;
}

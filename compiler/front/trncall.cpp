// Calls and their arguments. Arguments are matched against the prototype
// and converted to the parameter's type; an argument of a static or overlay
// parameter is stored into the parameter's own storage instead of pushed.
#include "compiler/front/cerror.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"

namespace {

bool s_is_static_class(int32_t sclass) { return sclass == SCLASS_STATIC || sclass == SCLASS_OVERLAY; }

pcodell_t* s_dropped(pcodell_t* value, int32_t line, const char* file) {
  pcodellFreeTree(value);
  return ll_nop_statement(line, file);
}

pcodell_t* s_mismatch(pcodell_t* value, int32_t number, int32_t line, const char* file) {
  post_error(1146, number);
  return s_dropped(value, line, file);
}

// The value stored into a parameter's static storage; nothing is pushed.
pcodell_t* s_store_into(sym_t* alias, pcodell_t* value, int32_t line, const char* file) {
  pcodell_t* target = trnIdent(alias->name, 1, 0, line, file);
  return ll_arg(trnAssign(target, value, 0, line, file), 1, line, file);
}

// Pointer arguments: true when accepted, with 2067 where the parameter
// differs by more than added qualifiers.
bool s_pointers_accepted(const type_t* parameter, const type_t* argument, int32_t number) {
  const type_t* to = parameter->next;
  const type_t* from = argument->next;
  if (are_types_compatible(to, from, 1)) return true;
  if (are_types_compatible(to, from, 0)) {
    if (!trnOnlyAddsQualifiers(parameter, argument)) post_error(2067, number);
    return true;
  }
  const bool to_void = is_type_basic(to, BT_VOID) || is_type_basic(from, BT_VOID);
  return to_void && to->is_const == from->is_const && to->is_volatile == from->is_volatile &&
         to->location == from->location && to->range == from->range;
}

bool s_accepted(const type_t* parameter, const pcodell_t* value, int32_t number) {
  const type_t* argument = value->type;
  if (is_type_arithmetic(parameter) && is_type_arithmetic(argument)) return true;
  if (trnIsStructOrUnion(parameter) && trnIsStructOrUnion(argument))
    return are_types_compatible(parameter, argument, 0) != 0;
  if (is_type_pointer(parameter) && is_type_pointer(argument))
    return s_pointers_accepted(parameter, argument, number);
  return is_type_pointer(parameter) && trnIsNullPointerConstant(value);
}

// Pushed, unless a direct call without prototype meets static locals:
// then the value goes into the callee's parameter alias for its position.
pcodell_t* s_unprototyped(pcodell_t* value, pcodell_t* called, int32_t number, int32_t line,
                          const char* file) {
  value = trnIntegerPromotion(value);
  sym_t* function = ll_get_function_sym(called);
  if (s_is_static_class(default_local_storage_class) && function &&
      is_type_function(function->data.var.type)) {
    sym_t* alias = trnParamAlias(function, value->type, default_local_storage_class, number - 1);
    alias->data.var.type->location = RAM_LOC;
    alias->data.var.type->range = get_default_range(RAM_LOC);
    return s_store_into(alias, value, line, file);
  }
  return ll_arg(value, 0, line, file);
}

}  // namespace

pcodell_t* trn_call(pcodell_t* function, pcodell_t* first_argument, int32_t line,
                    const char* file) {
  const type_t* type = function->type;
  if (!is_type_pointer(type) || !is_type_function(type->next)) {
    post_error(1202);
    return trnKeep(function, first_argument);
  }
  if (!type->next->data.fn.is_prototype) post_error(2058);
  // A direct call names a function; an object's address cast to a function
  // pointer is called through the pointer.
  sym_t* callee = isPcodellIdentifier(function) ? function->data.expr.sym : nullptr;
  if (callee && (callee->type != VARIABLE || !is_type_function(callee->data.var.type))) callee = nullptr;
  type_t* result = type_function_return_type(type->next);
  pcodell_t* node = trnSetType(ll_call(function, first_argument, line, file), result);
  if (sym_t* caller = trnCurrentFunction()) sym_add_call(caller, callee);
  return node;
}

pcodell_t* trnArg(pcodell_t* value, param_t* parameter, pcodell_t* called, int32_t number,
                  int extra_arguments, int32_t line, const char* file) {
  if (!called) return s_dropped(value, line, file);
  value->type = trnIntegerOfEnum(value->type);
  if (!parameter || !parameter->type) {
    if (!extra_arguments) {
      post_error(1204);
      return s_dropped(value, line, file);
    }
    // Nothing of no size can be pushed.
    if (ll_node_size(value) == 0) return s_mismatch(value, number, line, file);
    return s_unprototyped(value, called, number, line, file);
  }
  type_t* wanted = trnIntegerOfEnum(parameter->type);
  if (!s_accepted(wanted, value, number)) {
    const bool scalars = is_type_scalar(wanted) && is_type_scalar(value->type);
    if (!scalars || is_type_float(wanted) || is_type_float(value->type))
      return s_mismatch(value, number, line, file);
    post_error(2054);
  }
  if (is_type_scalar(wanted)) value = trnCast(value, type_copy(wanted), line, file);
  if (ll_node_size(value) == 0) return s_mismatch(value, number, line, file);
  if (s_is_static_class(parameter->sclass)) {
    if (!parameter->alias) {
      post_error(100, "parameter without its static storage");
      return s_dropped(value, line, file);
    }
    return s_store_into(parameter->alias, value, line, file);
  }
  return ll_arg(value, 0, line, file);
}

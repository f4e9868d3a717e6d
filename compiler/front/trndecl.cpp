// Declarators: storage classes, linkage, redeclarations, the checks of each
// declaration and the function lists read at the end of the unit.
#include <string>
#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/pcodehl.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/trnstate.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

// Assertions in this file are reported under the "trndecl" name.
#define DECL_ASSERT(expr) TC_ASSERT_IN("trndecl", expr)

namespace {

// Functions declared in the unit, split by linkage: internal ones in statics and all others in
// others, in declaration order. s_function_bookkeeping fills the lists, and trn_static_functions
// and trn_non_static_functions hand them out.
struct functions_t {
  std::vector<sym_t*> statics;
  std::vector<sym_t*> others;
};

// One instance per unit, kept by trn_unit_state.
functions_t& s_functions() { return trn_unit_state<functions_t>(); }

bool s_is_parameter_class(int32_t sclass) {
  return sclass == SCLASS_STATIC || sclass == SCLASS_OVERLAY || sclass == SCLASS_AUTO;
}

// A parameter's array or function type as the callee sees it: a pointer.
type_t* s_parameter_type(type_t* type) {
  if (type->type == ARRAY_TYPE) {
    // The elements keep their memory space; the pointer lives in data memory.
    type_t* pointer = type_reference(type_copy(type->next));
    pointer->is_const = 0;
    return pointer;
  }
  // A function parameter becomes a far pointer in RAM_LOC. Const is cleared on both kinds of
  // pointer so the parameter itself can be assigned.
  if (type->type == FUNCTION_TYPE) {
    type_t* pointer = type_reference(type);
    pointer->location = RAM_LOC;
    pointer->range = FAR_RANGE;
    pointer->is_const = 0;
    return pointer;
  }
  // Other types come back as the same object, so the second pass that a prototype parameter gets
  // in s_process_parameter leaves its pointer unchanged.
  return type;
}

// A local object with no class takes default_local_storage_class, which becomes static for a
// parameter when that default is overlay; an explicit overlay parameter posts 2071 and becomes
// static. Static on a block-scope function and auto at file scope post 2072. A function left
// without a class becomes extern, so static void f(); inside a block ends as extern.
int32_t s_settle_sclass(const char* name, const type_t* type, int32_t sclass, bool parameter,
                        bool file_scope) {
  const bool function = is_type_function(type);
  if (sclass == SCLASS_NONE && !file_scope && !function) {
    sclass = default_local_storage_class;
    if (parameter && sclass == SCLASS_OVERLAY) sclass = SCLASS_STATIC;
  }
  if (parameter && sclass == SCLASS_OVERLAY) {
    post_error(2071, name);
    sclass = SCLASS_STATIC;
  }
  if (!file_scope) {
    if (function && sclass == SCLASS_STATIC) {
      post_error(2072, name);
      sclass = SCLASS_NONE;
    }
    if (!function) return sclass;
  }
  if (sclass == SCLASS_AUTO) {
    post_error(2072, name);
    sclass = SCLASS_NONE;
  }
  if (function && sclass == SCLASS_NONE) sclass = SCLASS_EXTERN;
  return sclass;
}

// File-scope static gives internal linkage. Extern copies internal linkage from an earlier
// internal declaration and is otherwise external. A file-scope int x; is external, and a
// block-scope int x; has none.
int32_t s_linkage(const sym_t* earlier, const type_t* type, int32_t sclass, bool file_scope) {
  if (file_scope && sclass == SCLASS_STATIC) return LINKAGE_INTERNAL;
  if (sclass == SCLASS_EXTERN)
    return earlier && earlier->linkage == LINKAGE_INTERNAL ? LINKAGE_INTERNAL : LINKAGE_EXTERNAL;
  if (is_type_function(type) || !file_scope || sclass != SCLASS_NONE) return LINKAGE_NONE;
  return LINKAGE_EXTERNAL;
}

// False when the new declaration may not stand beside the earlier one.
bool s_redeclaration_ok(const char* name, int32_t linkage, const sym_t* earlier) {
  if (linkage == LINKAGE_NONE) {
    if (earlier->level != sym_get_nesting_level()) return true;
    post_error(1505, name);
    return false;
  }
  if (earlier->linkage == LINKAGE_NONE) {
    post_error(1505, name);
    return false;
  }
  if (earlier->linkage != linkage) {
    post_error(1508, name);
    return false;
  }
  return true;
}

// The earlier declaration takes what the new one completes. A type that
// does not match is refused and the earlier declaration stays as it was:
// what was recorded under it (a function among the unit's functions) must
// keep the type it was recorded with.
bool s_redeclare(sym_t* earlier, type_t* type) {
  // An array of unknown size takes the new count: extern int a[]; then int a[10]; leaves a count
  // of 10. A function declared without a prototype takes the new parameter list and ellipsis flag.
  type_t* old = earlier->data.var.type;
  if (!are_types_compatible(type, old, 1)) {
    post_error(1109, earlier->name);
    return false;
  }
  if (type->type == ARRAY_TYPE && old->type == ARRAY_TYPE && old->data.array.count == 0)
    old->data.array.count = type->data.array.count;
  if (type->type == FUNCTION_TYPE && old->type == FUNCTION_TYPE && !old->data.fn.is_prototype) {
    old->data.fn.is_prototype = type->data.fn.is_prototype;
    old->data.fn.params = type->data.fn.params;
    old->data.fn.is_ellipsis = type->data.fn.is_ellipsis;
  }
  return true;
}

// Every check runs, so one declaration can post several of 1506, 1509, 1507, 1173 and 1174. A
// local overlay object sets has_act_rec on the function being translated.
bool s_checks_pass(sym_t* sym, bool parameter, bool file_scope) {
  const type_t* type = sym->data.var.type;
  const bool function = is_type_function(type);
  bool ok = true;
  if (function && sym->sclass == SCLASS_OVERLAY) ok = (post_error(1506, sym->name), false);
  if (parameter && sym->sclass == SCLASS_EXTERN) ok = (post_error(1509, sym->name), false);
  if (sym->sclass == SCLASS_OVERLAY && type->range == NEAR_RANGE)
    ok = (post_error(1507, sym->name), false);
  if (parameter && type->location == ROM_LOC) ok = (post_error(1173, sym->name), false);
  if (!file_scope && !function && type->location == ROM_LOC && sym->sclass != SCLASS_STATIC)
    ok = (post_error(1174, sym->name), false);
  if (!file_scope && sym->sclass == SCLASS_OVERLAY && trnCurrentFunction())
    trnCurrentFunction()->has_act_rec = 1;
  return ok;
}

// The parameter list of a function, or of a pointer to function, is read. A function's static or
// overlay parameters get an alias from trnParamAlias; index counts every parameter, so the second
// parameter of f is named "__f:1". On a pointer to function, such parameters post 1175 and fall
// back to auto.
bool s_function_bookkeeping(sym_t* sym) {
  type_t* type = sym->data.var.type;
  const bool function = is_type_function(type);
  if (function)
    (sym->linkage == LINKAGE_INTERNAL ? s_functions().statics : s_functions().others).push_back(sym);
  type_t* node = type;
  if (!function) node = is_type_pointer(type) && type->next && is_type_function(type->next) ? type->next : nullptr;
  if (!node) return true;
  bool ok = true;
  int32_t index = 0;
  for (param_t* param = node->data.fn.params; param; param = param->next, ++index) {
    if (param->sclass != SCLASS_STATIC && param->sclass != SCLASS_OVERLAY) continue;
    if (function) {
      if (!param->alias) param->alias = trnParamAlias(sym, param->type, param->sclass, index);
      continue;
    }
    post_error(1175, sym->name);
    param->sclass = SCLASS_AUTO;
    ok = false;
  }
  return ok;
}

// Only auto parameters are placed by trn_place_parameter. Static and overlay ones take the next
// alias unless one is already set, and every parameter of a definition is counted.
bool s_process_parameter(sym_t* sym, bool prototype) {
  sym->is_proto_param = prototype ? 1 : 0;
  sym->data.var.type = s_parameter_type(sym->data.var.type);
  DECL_ASSERT(s_is_parameter_class(sym->sclass));
  // Only a definition's own parameters are numbered and placed; those of a
  // prototype inside it (a function-pointer parameter's) are not.
  if (prototype) return true;
  bool ok = true;
  if (sym->sclass == SCLASS_AUTO)
    ok = trn_place_parameter(sym);
  else if (!sym->param_alias)
    sym->param_alias = trn_next_parameter_alias(sym->data.var.type, sym->sclass);
  trn_count_parameter();
  return ok;
}

}  // namespace

const std::vector<sym_t*>& trn_static_functions() { return s_functions().statics; }
const std::vector<sym_t*>& trn_non_static_functions() { return s_functions().others; }

// Register is read as auto, and typedef posts 100 without counting as a class. A second class
// posts 1160 and the last one read wins, so static extern ends as extern.
int32_t trnResolveSclass(typehl_t* chain) {
  int32_t sclass = SCLASS_NONE;
  bool seen = false;
  for (typenodehl_t* node = chain ? chain->head : nullptr; node; node = node->next) {
    int32_t next;
    switch (node->kind) {
      case HL_EXTERN: next = SCLASS_EXTERN; break;
      case HL_STATIC: next = SCLASS_STATIC; break;
      case HL_REGISTER:
      case HL_AUTO: next = SCLASS_AUTO; break;
      case HL_OVERLAY: next = SCLASS_OVERLAY; break;
      case HL_TYPEDEF: post_error(100, "unhandled typedef declaration"); continue;
      default: continue;
    }
    if (seen) post_error(1160);
    seen = true;
    sclass = next;
  }
  return sclass;
}

// A parameter is any declaration inside a function before its body. The type is adjusted before
// the class is settled, so a function-typed parameter, now a pointer, is not treated as a
// function. Returns null as soon as a step refuses, possibly after the symbol is already declared.
sym_t* trn_declare_sym(const char* name, type_t* type, int32_t sclass, int is_proto_param,
                       int is_param, int32_t line, const char* file) {
  DECL_ASSERT(name && type);
  const bool parameter = is_param || (trnInFunction() && !trnInFunctionBody());
  const bool file_scope = !trnInFunction() && !is_proto_param && !trn_in_prototype();
  if (parameter || is_proto_param) type = s_parameter_type(type);
  sclass = s_settle_sclass(name, type, sclass, parameter || is_proto_param, file_scope);

  // The lookup spans every scope, so an outer declaration is found for the linkage and
  // redeclaration rules.
  sym_t* earlier = sym_lookup_sym(name, LOOKUP_ALL);
  const int32_t linkage = s_linkage(earlier, type, sclass, file_scope);
  sym_t* sym;
  if (earlier && !s_redeclaration_ok(name, linkage, earlier)) return nullptr;
  // A declaration with linkage is merged into the earlier symbol instead of making a new one; an
  // extern redeclaration does not pass through sym_declare_symbol again.
  if (earlier && linkage != LINKAGE_NONE) {
    if (!s_redeclare(earlier, type)) return nullptr;
    sym = earlier;
    sym->data.var.type = type;
    sym->linkage = linkage;
    sym->sclass = sclass;
    if (sclass != SCLASS_EXTERN) sym_declare_symbol(sym, 0, line, file);
  } else {
    sym = sym_create_symbol(name, type, linkage, sclass);
    sym_declare_symbol(sym, 0, line, file);
  }
  if (!s_checks_pass(sym, parameter || is_proto_param, file_scope)) return nullptr;
  if (!s_function_bookkeeping(sym)) return nullptr;
  if ((parameter || is_proto_param) && !s_process_parameter(sym, is_proto_param)) return nullptr;
  return sym;
}

sym_t* trnDeclareType(type_t*, int32_t, const char*) {
  // The tag was defined while the specifiers were resolved.
  return nullptr;
}

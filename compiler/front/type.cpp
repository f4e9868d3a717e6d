/*
 * Type records are made from the compilation's store by type_create, which also arranges for the
 * predefined type globals to be cleared when that store is released. Chains are copied and freed
 * record by record along 'next', while tags, definitions and parameter lists are shared.
 * are_types_compatible compares two chains kind by kind, through helpers for tagged types and
 * functions that call back into it for members, parameters and return types. Qualifiers and memory
 * are compared at the top only when asked, but always below it. Member lookup by name goes through
 * type_find_su_member, which also searches unnamed members and the parent.
 */
#include "compiler/front/type.h"

#include <cstring>

#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

#define TYPE_ASSERT(expr) TC_ASSERT_IN("type", expr)

type_t* char_type;
type_t* unsigned_char_type;
type_t* short_int_type;
type_t* int_type;
type_t* short_long_int_type;
type_t* long_int_type;
type_t* float_type;
type_t* double_type;
type_t* long_double_type;
type_t* void_type;
type_t* default_function_type;
type_t* interrupt_function_type;

namespace {

// This is registered on every type_create, so no global is left pointing into a released store.
void s_forget_predefined() {
  type_t** all[] = {&char_type, &unsigned_char_type, &short_int_type, &int_type,
                    &short_long_int_type, &long_int_type, &float_type, &double_type,
                    &long_double_type, &void_type, &default_function_type,
                    &interrupt_function_type};
  for (type_t** predefined : all) *predefined = nullptr;
}

// A null name equals an empty one, so two unnamed members match.
bool s_same_name(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

bool s_members_compatible(const su_member_t* a, const su_member_t* b) {
  // The walk ends with the shorter list: lengths and offsets do not count.
  for (; a && b; a = a->next, b = b->next) {
    if (!s_same_name(a->name, b->name)) return false;
    if (!are_types_compatible(a->type, b->type, 1)) return false;
    if (a->is_bitfield != b->is_bitfield) return false;
    // Bit fields must also agree on position and width.
    if (a->is_bitfield && (a->bit_offset != b->bit_offset || a->bit_size != b->bit_size))
      return false;
  }
  return true;
}

bool s_sue_compatible(const type_t* a, const type_t* b) {
  const tag_t* tag_a = a->data.sue.tag;
  const tag_t* tag_b = b->data.sue.tag;
  const sue_def_t* def_a = tag_a->type;
  const sue_def_t* def_b = tag_b->type;
  // If either side has no definition, only the very same tag matches.
  if (!def_a || !def_b) return tag_a == tag_b;
  if (def_a->type != def_b->type) return false;
  // Enumerations compare their integer types without qualifiers.
  if (def_a->type == ENUM_TAG)
    return are_types_compatible(def_a->data.en.int_type, def_b->data.en.int_type, 0);
  const type_t* parent_a = def_a->data.su.parent;
  const type_t* parent_b = def_b->data.su.parent;
  if ((parent_a == nullptr) != (parent_b == nullptr)) return false;
  if (parent_a && !are_types_compatible(parent_a, parent_b, 0)) return false;
  // The tags may differ, so two structures defined apart with the same member names and types are
  // compatible.
  return s_members_compatible(def_a->data.su.members, def_b->data.su.members);
}

bool s_functions_compatible(const type_t* a, const type_t* b) {
  if (!are_types_compatible(a->next, b->next, 1)) return false;
  // Parameters count only when both types are prototypes; otherwise matching return types are
  // enough.
  if (!a->data.fn.is_prototype || !b->data.fn.is_prototype) return true;
  const param_t* pa = a->data.fn.params;
  const param_t* pb = b->data.fn.params;
  for (; pa && pb; pa = pa->next, pb = pb->next)
    if (!are_types_compatible(pa->type, pb->type, 1) || pa->sclass != pb->sclass) return false;
  // The lists must end together and agree on the ellipsis, so f(int) and f(int, ...) differ.
  return !pa && !pb && a->data.fn.is_ellipsis == b->data.fn.is_ellipsis;
}

}  // namespace

type_t* type_create() {
  unit_at_release(s_forget_predefined);
  return unit_new<type_t>();
}

type_t* type_copy(const type_t* type) {
  if (!type) return nullptr;
  type_t* copy = type_create();
  *copy = *type;
  // The recursion copies every record of the chain.
  copy->next = type_copy(type->next);
  return copy;
}

void type_free(type_t* type) {
  while (type) {
    type_t* next = type->next;
    unit_release(type);
    type = next;
  }
}

// The new pointer's next is the given record itself, not a copy.
type_t* type_reference(type_t* type) {
  type_t* pointer = type_create();
  pointer->type = POINTER_TYPE;
  pointer->next = type;
  pointer->is_const = 1;
  pointer->is_volatile = 0;
  pointer->location = RAM_LOC;
  pointer->range = FAR_RANGE;
  return pointer;
}

su_member_t* type_find_su_member(const sue_def_t* definition, su_member_visit_t visit, void* context) {
  // An unnamed structure or union member that has a definition is searched depth-first before the
  // next member is tried. Unnamed enumerations are passed over.
  for (su_member_t* member = definition->data.su.members; member; member = member->next) {
    if (member->name) {
      if (visit(member, context)) return member;
      continue;
    }
    const type_t* type = member->type;
    if (type && type->type == SUE_TYPE && type->data.sue.tag->kind != ENUM_TAG &&
        type->data.sue.tag->type)
      if (su_member_t* found = type_find_su_member(type->data.sue.tag->type, visit, context))
        return found;
  }
  const type_t* parent = definition->data.su.parent;
  if (parent && parent->type == SUE_TYPE && parent->data.sue.tag->kind != ENUM_TAG &&
      parent->data.sue.tag->type)
    return type_find_su_member(parent->data.sue.tag->type, visit, context);
  return nullptr;
}

su_member_t* type_lookup_su_member(const sue_def_t* definition, const char* name) {
  // The lambda captures nothing, so it converts to su_member_visit_t. The name travels in the
  // context pointer, and the const_cast only fits it to void*.
  auto named = [](const su_member_t* member, void* wanted) {
    return std::strcmp(member->name, static_cast<const char*>(wanted)) == 0;
  };
  return type_find_su_member(definition, named, const_cast<char*>(name));
}

int are_types_compatible(const type_t* a, const type_t* b, int check_qualifiers) {
  // Identical pointers, two nulls among them, match at once; a single null does not.
  if (a == b) return 1;
  if (!a || !b || a->type != b->type) return 0;
  bool compatible;
  switch (a->type) {
    case BASIC_TYPE:
      compatible = a->data.basic.base == b->data.basic.base &&
                   a->data.basic.is_long == b->data.basic.is_long &&
                   a->data.basic.is_short == b->data.basic.is_short &&
                   a->data.basic.is_signed == b->data.basic.is_signed;
      break;
    case SUE_TYPE: compatible = s_sue_compatible(a, b); break;
    case POINTER_TYPE:
    // Pointed-to and element types are compared with qualifiers even when the top is not, so int*
    // and const int* differ. Array counts are not compared.
    case ARRAY_TYPE: compatible = are_types_compatible(a->next, b->next, 1); break;
    case FUNCTION_TYPE: compatible = s_functions_compatible(a, b); break;
    default: TYPE_ASSERT(a->type >= BASIC_TYPE && a->type <= FUNCTION_TYPE); return 0;
  }
  // Memory, range, const and volatile count only when asked.
  if (compatible && check_qualifiers)
    compatible = a->location == b->location && a->range == b->range &&
                 a->is_const == b->is_const && a->is_volatile == b->is_volatile;
  return compatible ? 1 : 0;
}

int is_type_scalar(const type_t* type) {
  // Only pointers and char, int, float or double basics are scalar; void, structures, arrays and
  // functions are not.
  if (type->type == POINTER_TYPE) return 1;
  if (type->type != BASIC_TYPE) return 0;
  switch (type->data.basic.base) {
    case BT_CHAR:
    case BT_INT:
    case BT_FLOAT:
    case BT_DOUBLE: return 1;
    default: return 0;
  }
}

type_t* type_function_return_type(const type_t* type) {
  TYPE_ASSERT(is_type_function(type));
  TYPE_ASSERT(type->next);
  // The caller gets its own copy of the return type chain.
  return type_copy(type->next);
}

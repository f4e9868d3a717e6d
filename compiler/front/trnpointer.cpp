// Indirection, address-of, indexing and member access. The memory and
// address range of the object reached travel with every pointer, so that
// each load and store is built for the right memory.
#include <string>

#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"

namespace {

// A member takes the memory of its structure; an array member's elements too.
type_t* s_member_type(const type_t* declared, int location, int range) {
  // The member's type is copied, and the location and range are then written onto that copy.
  type_t* type = type_copy(declared);
  // The walk follows next only while a level is an array. For an int[2][3] member, the outer
  // array, the inner array and the int element all take the structure's memory. A pointer member
  // is marked only on its own level, so the object it points to keeps its declared memory.
  for (type_t* level = type; level; level = level->type == ARRAY_TYPE ? level->next : nullptr) {
    level->location = location;
    level->range = range;
  }
  return type;
}

}  // namespace

// A non-pointer (1130) or a void pointer (1201) is reported, and the operand is returned
// unchanged, so the caller still holds a tree to build on.
pcodell_t* trnIndir(pcodell_t* pointer, int32_t, const char*) {
  if (!is_type_pointer(pointer->type)) {
    post_error(1130);
    return pointer;
  }
  if (is_type_basic(pointer->type->next, BT_VOID)) {
    post_error(1201);
    return pointer;
  }
  // When the pointed-to type is refused as incomplete, the operand comes back as it is.
  if (trnRefusesIncompletePointer(pointer->type)) return pointer;
  type_t* object = type_copy(pointer->type->next);
  // The load is sized by the pointed-to type and built for the location and range carried on that
  // type, not on the pointer.
  pcodell_t* node = ll_indir(pointer, static_cast<int32_t>(ll_sizeof_type(object)),
                             object->location, object->range);
  node->type = object;
  return node;
}

// A bit field has no address of its own: 1200 is posted and the operand comes back as it is.
pcodell_t* trnReference(pcodell_t* lvalue, int32_t, const char*) {
  if (is_type_integer(lvalue->type) && lvalue->type->data.basic.is_bitfield) {
    post_error(1200);
    return lvalue;
  }
  type_t* object = type_copy(lvalue->type);
  pcodell_t* address = ll_reference(lvalue, object->location, object->range);
  // The pointer level takes the object's location, range and qualifiers. trnIndex and trnIndir
  // later read the memory from the level below, so both levels describe the same memory.
  type_t* pointer = type_reference(object);
  pointer->location = object->location;
  pointer->range = object->range;
  pointer->is_const = object->is_const;
  pointer->is_volatile = object->is_volatile;
  return trnSetType(address, pointer);
}

// Arrays on either side are converted first, so both a[i] and i[a] are accepted. Whichever operand
// is a pointer serves as the base, and the other must be an integer, or 1129 is posted.
pcodell_t* trnIndex(pcodell_t* array, pcodell_t* index, int32_t line, const char* file) {
  if (array->type->type == ARRAY_TYPE) array = sConvertArrayToRvalue(array, line, file);
  if (index->type->type == ARRAY_TYPE) index = sConvertArrayToRvalue(index, line, file);
  pcodell_t* pointer = is_type_pointer(array->type) ? array : index;
  pcodell_t* integer = pointer == array ? index : array;
  if (!is_type_pointer(pointer->type) || !is_type_integer(integer->type)) {
    post_error(1129);
    return trnKeep(array, index);
  }
  if (trnRefusesIncompletePointer(pointer->type)) return trnKeep(pointer, integer);
  // The element is reached as *(array + index), with the operands passed to trnAdd in the order
  // they were written.
  return trnIndir(trnAdd(array, index, 1, line, file), line, file);
}

// direct set means the access was written with '.', and clear means '->'. Either an aggregate or a
// pointer to one is accepted; anything else draws 1151.
pcodell_t* trnMemberAccess(pcodell_t* object, const char* member_name, int direct, int32_t line,
                           const char* file) {
  const type_t* type = object->type;
  const bool through_pointer = is_type_pointer(type) && trnIsStructOrUnion(type->next);
  if (!through_pointer && !trnIsStructOrUnion(type)) {
    post_error(1151);
    return object;
  }
  const type_t* aggregate = through_pointer ? type->next : type;
  if (!trnIsCompleteAggregate(aggregate)) {
    post_error(1207, trnTagName(aggregate));
    return object;
  }
  // Members are looked up in the definition the tag points to. An unknown member draws 1205 naming
  // the tag, or 1206 when the aggregate has no tag.
  const su_member_t* member = type_lookup_su_member(aggregate->data.sue.tag->type, member_name);
  if (!member) {
    if (aggregate->data.sue.tag->name)
      post_error(1205, member_name, aggregate->data.sue.tag->name);
    else
      post_error(1206, member_name);
    return object;
  }
  // A named field of no bits takes its place in the layout, but holds no
  // value to read or write. The access keeps the member's type, so that
  // the expression around it draws no further errors.
  if (member->is_bitfield && member->bit_size == 0) {
    const std::string text = std::string("bit field '") + member_name + "' has no bits to read or write";
    post_error(1000, text.c_str());
  }
  // A mismatch between the operator written and the operand only draws 2062 or 2063. The access
  // still goes through the pointer whenever the operand is one.
  if (through_pointer && direct) post_error(2062);
  if (!through_pointer && !direct) post_error(2063);
  if (through_pointer) object = trnIndir(object, line, file);
  return trnMemberOf(object, member, line, file);
}

// The member's address is typed as a pointer to the member type and then loaded. Both the address
// and the load use the containing object's location and range, so the member's load is built for
// the memory of its structure.
pcodell_t* trnMemberOf(pcodell_t* object, const su_member_t* member, int32_t line, const char* file) {
  const int location = object->type->location;
  const int range = object->type->range;
  type_t* member_type = s_member_type(member->type, location, range);
  pcodell_t* address = trnSetType(ll_member_access(object, member, line, file),
                                  type_reference(member_type));
  pcodell_t* node = ll_indir(address, static_cast<int32_t>(ll_sizeof_type(member_type)), location,
                             range);
  node->type = type_copy(member_type);
  return node;
}

/*
 * Computes target sizes in bytes: basic types from a fixed table, pointers by the memory they
 * point into, structs and unions from their definitions, and arrays as element size times count.
 */
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/lllower.h"
#include "compiler/front/objectsize.h"
#include "compiler/front/trndurn.h"

namespace {

// Target sizes in bytes.
const uint32_t CHAR_SIZE = 1;
const uint32_t INT_SIZE = 2;
const uint32_t SHORT_LONG_SIZE = 3;
const uint32_t LONG_SIZE = 4;
const uint32_t FLOAT_SIZE = 4;
const uint32_t NEAR_ADDRESS_SIZE = 2;
const uint32_t FAR_CODE_ADDRESS_SIZE = 3;

uint32_t s_basic_size(const type_t* type) {
  switch (type->data.basic.base) {
    case BT_VOID: return 0;
    case BT_CHAR: return CHAR_SIZE;
    case BT_INT:
      // An int both short and long is 3 bytes.
      if (type->data.basic.is_short && type->data.basic.is_long) return SHORT_LONG_SIZE;
      return type->data.basic.is_long ? LONG_SIZE : INT_SIZE;
    case BT_FLOAT:
    // A double has the same 4 bytes as a float.
    case BT_DOUBLE: return FLOAT_SIZE;
  }
  TRNDURN_ASSERT(0);
  return 0;
}

}  // namespace

// A pointer's size follows where it points: data addresses are 2 bytes,
// program-memory addresses 2 when near and 3 when far.
uint32_t ll_sizeof_type(const type_t* type) {
  switch (type->type) {
    case BASIC_TYPE: return s_basic_size(type);
    case POINTER_TYPE:
      TRNDURN_ASSERT(type->next->location != NO_LOC);
      TRNDURN_ASSERT(type->next->range != NO_RANGE);
      if (type->next->location == RAM_LOC) return NEAR_ADDRESS_SIZE;
      return type->next->range == NEAR_RANGE ? NEAR_ADDRESS_SIZE : FAR_CODE_ADDRESS_SIZE;
    case SUE_TYPE: {
      // Not yet defined: no size; the callers report the incomplete type.
      const sue_def_t* definition = type->data.sue.tag->type;
      return definition ? definition->size : 0;
    }
    case ARRAY_TYPE: {
      const uint32_t count = type->data.array.count;
      // An unsized array counts as one element; int[10] is 20 bytes. The product is saturated, not
      // wrapped.
      return saturated_size(uint64_t{ll_sizeof_type(type->next)} * (count ? count : 1));
    }
    // A function is sized as a code address.
    case FUNCTION_TYPE: return type->range == NEAR_RANGE ? NEAR_ADDRESS_SIZE : FAR_CODE_ADDRESS_SIZE;
  }
  TRNDURN_ASSERT(0);
  return 0;
}

// The frame pointer is 2 bytes with a multi-bank stack, and 1 byte otherwise.
int ll_get_frame_pointer_size() { return stack_multi_bank_flag ? 2 : 1; }

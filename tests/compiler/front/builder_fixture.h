#pragma once
// Operands for the code builders: types of every width, signedness and
// memory space, and nodes of those types.
#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/unitmem.h"
#include "unit_fixture.h"

class Builders : public Unit {
 protected:
  // Forwards to basic_type in data memory with far range unless told otherwise; setting both
  // is_short and is_long, as sshortlong does, selects the short-long width.
  static type_t* basic(int32_t base, bool is_signed, bool is_short = false, bool is_long = false,
                       int location = RAM_LOC, int range = FAR_RANGE) {
    return basic_type(base, is_signed, is_short, is_long, location, range);
  }
  static type_t* schar() { return basic(BT_CHAR, true); }
  static type_t* uchar() { return basic(BT_CHAR, false); }
  static type_t* sint() { return basic(BT_INT, true); }
  static type_t* uint() { return basic(BT_INT, false); }
  static type_t* sshortlong() { return basic(BT_INT, true, true, true); }
  static type_t* ushortlong() { return basic(BT_INT, false, true, true); }
  static type_t* slong() { return basic(BT_INT, true, false, true); }
  static type_t* ulong() { return basic(BT_INT, false, false, true); }
  static type_t* flt() { return basic(BT_FLOAT, false); }
  static type_t* void_() { return basic(BT_VOID, false); }
  // Changes the given type in place and returns that same object, so any other holder of the
  // pointer sees the new location and range.
  static type_t* in(type_t* type, int location, int range = FAR_RANGE) {
    type->location = location;
    type->range = range;
    return type;
  }
  // A pointer to a char in that memory space: 2 bytes, or 3 for far
  // program memory.
  static type_t* pointer(int location, int range) { return type_reference(in(schar(), location, range)); }
  // A structure of that size in data memory, with the given members.
  static type_t* aggregate(uint32_t size, su_member_t* members = nullptr) {
    // The structure's size lives only on the definition; the tag links definition to type, and the
    // type itself is fixed to far data memory.
    auto* definition = unit_new<sue_def_t>();
    definition->type = STRUCT_TAG;
    definition->size = size;
    definition->data.su.members = members;
    auto* tag = unit_new<tag_t>();
    tag->kind = STRUCT_TAG;
    tag->type = definition;
    type_t* type = type_create();
    type->type = SUE_TYPE;
    type->location = RAM_LOC;
    type->range = FAR_RANGE;
    type->data.sue.tag = tag;
    return type;
  }
  // The function type sits in far program memory and reaches its result type through next.
  static type_t* function_returning(type_t* result) {
    type_t* type = type_create();
    type->type = FUNCTION_TYPE;
    type->location = ROM_LOC;
    type->range = FAR_RANGE;
    type->next = result;
    return type;
  }

  // A value that is not a constant.
  static pcodell_t* value(type_t* type) {
    // A node with no operands whose type is replaced by the one given, so it can stand for a
    // non-constant operand of any type.
    pcodell_t* node = pcodell_create(I_IDRAM16, nullptr, nullptr, 3, "t.c");
    node->type = type;
    return node;
  }
  static pcodell_t* constant(int32_t kind, uint32_t bits, type_t* type) {
    // The raw bits are wrapped in a constant cell and then given the caller's type, so the same
    // bits can be read at any width.
    pcodell_t* node = ll_constant(kind, constant_cell_t{bits}, 3, "t.c");
    node->type = type;
    return node;
  }
  static pcodell_t* float_constant(float value) { return ll_new_float_const(value, 3, "t.c"); }
  static sym_t* label(const char* name) {
    auto* symbol = unit_new<sym_t>();
    symbol->type = SYM_LABEL;
    symbol->name = unit_strdup(name);
    return symbol;
  }
};

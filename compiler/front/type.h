#pragma once
// C types: chains of type records with the memory space and address range
// of each object, the definitions of structures, unions and enumerations,
// the parameters of function types, and the operations on them. Records
// come from the compilation's store (unitmem.h) and live to its end.
#include <cstdint>

#include "compiler/front/settings.h"  // NO_LOC .. ROM_LOC, NO_RANGE .. NEAR_RANGE

struct tag_t;
struct sym_t;
struct type_t;

// Kinds of type records.
enum { BASIC_TYPE = 0, SUE_TYPE = 1, POINTER_TYPE = 2, ARRAY_TYPE = 3, FUNCTION_TYPE = 4 };

// Base types of basic records. No declaration makes BT_DOUBLE; sizes and
// the scalar test accept it as the float type.
enum { BT_NONE = 0, BT_VOID = 1, BT_CHAR = 2, BT_INT = 3, BT_FLOAT = 4, BT_DOUBLE = 5 };

// Kinds of tags and of their definitions.
enum { STRUCT_TAG = 0, UNION_TAG = 1, ENUM_TAG = 2 };

struct param_t {
  type_t* type;  // as declared
  int32_t sclass;  // 101 static, 102 overlay, 103 auto
  sym_t* alias;  // the storage of a static or overlay parameter
  param_t* next;
};

struct su_member_t {
  char* name;  // null for an unnamed member
  type_t* type;
  int32_t offset;  // bytes from the start of the aggregate
  int32_t is_bitfield;
  int32_t bit_offset;
  int32_t bit_size;
  su_member_t* next;
};

struct enum_member_t {
  sym_t* sym;  // the enumerator, holding its constant
  enum_member_t* next;
};

struct sue_def_t {
  int32_t type;  // STRUCT_TAG, UNION_TAG or ENUM_TAG
  uint32_t size;  // bytes
  union {
    struct {
      type_t* parent;  // always null: inheritance is refused
      type_t* init_type;  // a union's first declared member
      su_member_t* members;
    } su;
    struct {
      enum_member_t* members;
      type_t* int_type;  // the enumerators' integer type
    } en;
  } data;
};

struct type_t {
  int32_t type;  // BASIC_TYPE .. FUNCTION_TYPE
  int32_t location;  // where an object of this type lives
  int32_t range;
  uint8_t is_const : 1;
  uint8_t is_volatile : 1;
  union {
    struct {
      int32_t base;  // BT_...
      uint8_t is_signed : 1;
      uint8_t is_short : 1;
      uint8_t is_long : 1;
      int32_t is_bitfield;  // the three bit-field words: a member's type only
      int32_t bit_offset;
      int32_t bit_size;
    } basic;
    struct {
      tag_t* tag;
    } sue;
    struct {
      uint32_t count;  // 0: no size was given
    } array;
    struct {
      param_t* params;
      uint8_t is_prototype : 1;
      uint8_t is_ellipsis : 1;
    } fn;
  } data;
  type_t* next;  // pointed-to, element or return type
};

type_t* type_create();
type_t* type_copy(const type_t* type);  // shares tags, definitions and parameters
void type_free(type_t* type);  // the chain; tags and definitions stay
type_t* type_reference(type_t* type);  // a const far data pointer to the very record
su_member_t* type_lookup_su_member(const sue_def_t* definition, const char* name);
// Offers 'visit' each named member that a lookup by name searches, in the
// lookup's order: unnamed structure and union members stand for their own
// members, and the definition's parent comes last. The first member that
// 'visit' accepts is the result.
typedef bool (*su_member_visit_t)(const su_member_t* member, void* context);
su_member_t* type_find_su_member(const sue_def_t* definition, su_member_visit_t visit, void* context);
int are_types_compatible(const type_t* a, const type_t* b, int check_qualifiers);
int is_type_scalar(const type_t* type);
type_t* type_function_return_type(const type_t* type);

inline int type_location(const type_t* type) { return type->location; }
inline bool is_type_function(const type_t* type) { return type->type == FUNCTION_TYPE; }
inline bool is_type_pointer(const type_t* type) { return type->type == POINTER_TYPE; }
inline bool is_type_basic(const type_t* type, int32_t base) {
  return type->type == BASIC_TYPE && type->data.basic.base == base;
}
// Enumerations and bit fields reach the code builders as their integer types.
inline bool is_type_integer(const type_t* type) {
  return is_type_basic(type, BT_CHAR) || is_type_basic(type, BT_INT);
}
inline bool is_type_float(const type_t* type) {
  return is_type_basic(type, BT_FLOAT) || is_type_basic(type, BT_DOUBLE);
}
inline bool is_type_arithmetic(const type_t* type) {
  return is_type_integer(type) || is_type_float(type);
}
// Pointers count as unsigned.
inline bool is_type_signed(const type_t* type) {
  return type->type == BASIC_TYPE && type->data.basic.is_signed;
}

// The predefined types, made once per unit by the translator's start and
// forgotten when the compilation's store is released.
extern type_t* char_type;
extern type_t* unsigned_char_type;
extern type_t* short_int_type;
extern type_t* int_type;
extern type_t* short_long_int_type;
extern type_t* long_int_type;
extern type_t* float_type;
extern type_t* double_type;
extern type_t* long_double_type;
extern type_t* void_type;
extern type_t* default_function_type;
extern type_t* interrupt_function_type;

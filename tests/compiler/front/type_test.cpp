/*
 * Checks the front end's type records: when two types are compatible, how references and copies
 * are built, how member lookup reaches through unnamed members, which types count as scalar, and
 * that predefined types are cleared with the store. The fixture builds each record by hand in the
 * unit's store and sets only the fields a check reads. It can build basic records, derived links
 * (pointer, array, function) and struct, union or enum records behind a tag. The tests free
 * nothing themselves apart from one copy; Unit's TearDown releases the store after each test.
 */
#include "compiler/front/type.h"

#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "unit_fixture.h"

namespace {

class Types : public Unit {
 protected:
  // Defaults to a signed, plain-width type in far data memory, so basic(BT_CHAR) is a signed char
  // and basic(BT_INT, true, true) is a short.
  static type_t* basic(int32_t base, bool is_signed = true, bool is_short = false,
                       bool is_long = false) {
    return basic_type(base, is_signed, is_short, is_long);
  }
  // One link of a type chain: kind says what the link is, and next is the type pointed to, held or
  // returned, so a chain reads from the outside in.
  static type_t* derived(int32_t kind, type_t* next, int location = RAM_LOC, int range = FAR_RANGE) {
    type_t* type = type_create();
    type->type = kind;
    type->location = location;
    type->range = range;
    type->next = next;
    return type;
  }
  // The element type hangs off next, and the count is stored as given, with no size computed.
  static type_t* array(type_t* element, uint32_t count) {
    type_t* type = derived(ARRAY_TYPE, element);
    type->data.array.count = count;
    return type;
  }
  // Members form a list through next, so nested calls list them in declaration order. A null name
  // makes an unnamed member, and the offset is stored as given.
  static su_member_t* member(const char* name, type_t* type, int32_t offset, su_member_t* next) {
    auto* m = unit_new<su_member_t>();
    m->name = name ? unit_strdup(name) : nullptr;
    m->type = type;
    m->offset = offset;
    m->next = next;
    return m;
  }
  // Each call makes a new tag, so two records built with the same name still have different tags.
  // A definition is attached only when members or a size are given; otherwise the type stays
  // incomplete.
  static type_t* aggregate(int32_t kind, const char* tag_name, su_member_t* members, uint32_t size) {
    auto* tag = unit_new<tag_t>();
    tag->name = unit_strdup(tag_name);
    tag->kind = kind;
    if (members || size) {
      tag->type = unit_new<sue_def_t>();
      tag->type->type = kind;
      tag->type->size = size;
      tag->type->data.su.members = members;
    }
    type_t* type = type_create();
    type->type = SUE_TYPE;
    type->data.sue.tag = tag;
    return type;
  }
  // Parameters are chained in vector order, each with auto storage class; function records are
  // placed in program memory with near range.
  static type_t* function(type_t* returns, bool prototype, std::vector<type_t*> params,
                          bool ellipsis = false) {
    type_t* type = derived(FUNCTION_TYPE, returns, ROM_LOC, NEAR_RANGE);
    type->data.fn.is_prototype = prototype;
    type->data.fn.is_ellipsis = ellipsis;
    // link always points at the slot to fill next, so the first parameter needs no special case,
    // and an empty list leaves params as created.
    param_t** link = &type->data.fn.params;
    for (type_t* p : params) {
      *link = unit_new<param_t>();
      (*link)->type = p;
      (*link)->sclass = SCLASS_AUTO;
      link = &(*link)->next;
    }
    return type;
  }
};

TEST_F(Types, CompatibilityAsTheRulesSay) {
  type_t* int_t = basic(BT_INT);
  type_t* signed_int = basic(BT_INT);
  type_t* short_t = basic(BT_INT, true, true);
  // Stands for plain char when plain char is signed.
  type_t* plain_char = basic(BT_CHAR, true);
  type_t* signed_char = basic(BT_CHAR, true);
  type_t* unsigned_char = basic(BT_CHAR, false);
  type_t* const_char = basic(BT_CHAR);
  const_char->is_const = 1;
  type_t* rom_char = basic(BT_CHAR);
  rom_char->location = ROM_LOC;

  // s1 and s2 differ only in their tag names and are expected compatible. longer adds a trailing
  // member, renamed changes a member's name and as_union changes the kind.
  type_t* s1 = aggregate(STRUCT_TAG, "a", member("x", basic(BT_INT), 0, member("y", basic(BT_CHAR), 2, nullptr)), 3);
  type_t* s2 = aggregate(STRUCT_TAG, "b", member("x", basic(BT_INT), 0, member("y", basic(BT_CHAR), 2, nullptr)), 3);
  type_t* longer = aggregate(STRUCT_TAG, "c",
                             member("x", basic(BT_INT), 0,
                                    member("y", basic(BT_CHAR), 2, member("z", basic(BT_INT), 3, nullptr))),
                             5);
  type_t* renamed = aggregate(STRUCT_TAG, "d", member("x", basic(BT_INT), 0, member("w", basic(BT_CHAR), 2, nullptr)), 3);
  type_t* as_union = aggregate(UNION_TAG, "e", member("x", basic(BT_INT), 0, member("y", basic(BT_CHAR), 0, nullptr)), 2);
  // Built by separate calls, incomplete and incomplete_other have separate tags of the same name
  // and are expected incompatible. same_tag shares incomplete's tag through type_copy and is
  // expected compatible.
  type_t* incomplete = aggregate(STRUCT_TAG, "f", nullptr, 0);
  type_t* incomplete_other = aggregate(STRUCT_TAG, "f", nullptr, 0);
  type_t* same_tag = type_copy(incomplete);

  type_t* proto_int = function(basic(BT_INT), true, {basic(BT_INT)});
  type_t* proto_int_ellipsis = function(basic(BT_INT), true, {basic(BT_INT)}, true);
  type_t* proto_two = function(basic(BT_INT), true, {basic(BT_INT), basic(BT_INT)});
  type_t* no_proto = function(basic(BT_INT), false, {});
  type_t* no_proto_char = function(basic(BT_CHAR), false, {});
  type_t* proto_static = function(basic(BT_INT), true, {basic(BT_INT)});
  // Differs from proto_int only in its parameter's storage class.
  proto_static->data.fn.params->sclass = SCLASS_STATIC;

  // check is passed as the third argument. The cases with 0 show that a top-level qualifier or
  // memory location is then ignored, while a pointer target's qualifier or memory still counts.
  const struct {
    const char* what;
    const type_t* a;
    const type_t* b;
    int check;
    int compatible;
  } cases[] = {
      {"int, short", int_t, short_t, 1, 0},
      {"int, signed int", int_t, signed_int, 1, 1},
      {"plain char signed, signed char", plain_char, signed_char, 1, 1},
      {"signed char, unsigned char", signed_char, unsigned_char, 1, 0},
      {"char *, const char *", derived(POINTER_TYPE, signed_char), derived(POINTER_TYPE, const_char), 0, 0},
      {"data char *, program char *", derived(POINTER_TYPE, signed_char), derived(POINTER_TYPE, rom_char), 0, 0},
      {"int[3], int[5]", array(basic(BT_INT), 3), array(basic(BT_INT), 5), 1, 1},
      {"struct a, struct b with the same members", s1, s2, 1, 1},
      {"a longer copy", s1, longer, 1, 1},
      {"a member named otherwise", s1, renamed, 1, 0},
      {"struct, union", s1, as_union, 1, 0},
      {"incomplete, the same tag", incomplete, same_tag, 1, 1},
      {"incomplete, another tag of the name", incomplete, incomplete_other, 1, 0},
      {"incomplete, complete", incomplete, s1, 1, 0},
      {"f(int), f(int, ...)", proto_int, proto_int_ellipsis, 1, 0},
      {"f(int), f(int, int)", proto_int, proto_two, 1, 0},
      {"f(), f(int)", no_proto, proto_int, 1, 1},
      {"f() int, f() char", no_proto, no_proto_char, 1, 0},
      {"auto and static parameter", proto_int, proto_static, 1, 0},
      {"one record", const_char, const_char, 1, 1},
      {"qualifiers unchecked", signed_char, const_char, 0, 1},
      {"qualifiers checked", signed_char, const_char, 1, 0},
      {"memory unchecked", signed_char, rom_char, 0, 1},
      {"basic, pointer", int_t, derived(POINTER_TYPE, int_t), 0, 0},
  };
  // The label is printed with any failed expectation, naming the case.
  for (const auto& c : cases) EXPECT_EQ(are_types_compatible(c.a, c.b, c.check), c.compatible) << c.what;

  // Under -k plain char is unsigned.
  type_t* plain_unsigned = basic(BT_CHAR, false);
  EXPECT_EQ(are_types_compatible(plain_unsigned, unsigned_char, 1), 1);
}

TEST_F(Types, EnumerationsCompareTheirIntegerTypes) {
  auto enumeration = [](type_t* int_type) {
    // A size of 1 forces a definition, so the next line has a record to set the integer type on.
    // The two results show that enumerations compare by that integer type.
    type_t* type = aggregate(ENUM_TAG, "e", nullptr, 1);
    type->data.sue.tag->type->data.en.int_type = int_type;
    return type;
  };
  EXPECT_EQ(are_types_compatible(enumeration(basic(BT_CHAR)), enumeration(basic(BT_CHAR)), 1), 1);
  EXPECT_EQ(are_types_compatible(enumeration(basic(BT_CHAR)), enumeration(basic(BT_INT)), 1), 0);
}

TEST_F(Types, ReferenceIsAConstFarDataPointerToTheRecordItself) {
  type_t* target = basic(BT_INT);
  // The pointer's next is the target record itself, not a copy. The pointer is const, not
  // volatile, sits in far data memory and is two bytes wide.
  type_t* pointer = type_reference(target);
  EXPECT_EQ(pointer->type, POINTER_TYPE);
  EXPECT_EQ(pointer->next, target);
  EXPECT_EQ(pointer->is_const, 1);
  EXPECT_EQ(pointer->is_volatile, 0);
  EXPECT_EQ(pointer->location, RAM_LOC);
  EXPECT_EQ(pointer->range, FAR_RANGE);
  EXPECT_EQ(ll_sizeof_type(pointer), 2u);
}

TEST_F(Types, CopyDuplicatesTheChainAndSharesTagsAndParameters) {
  type_t* s = aggregate(STRUCT_TAG, "s", member("x", basic(BT_INT), 0, nullptr), 2);
  type_t* fn = function(derived(POINTER_TYPE, s), true, {basic(BT_INT)});
  // The copy duplicates each link of the chain (function, pointer and struct record) but shares
  // the tag and the parameter list with the original. A null chain copies to null.
  type_t* copy = type_copy(fn);
  ASSERT_NE(copy, fn);
  ASSERT_NE(copy->next, fn->next);
  ASSERT_NE(copy->next->next, s);
  EXPECT_EQ(copy->next->next->data.sue.tag, s->data.sue.tag);
  EXPECT_EQ(copy->data.fn.params, fn->data.fn.params);
  EXPECT_EQ(type_copy(nullptr), nullptr);

  // The return type comes back as a fresh chain of its own, sharing only the tag.
  type_t* returned = type_function_return_type(fn);
  ASSERT_NE(returned, fn->next);
  EXPECT_EQ(returned->type, POINTER_TYPE);
  EXPECT_EQ(returned->next->data.sue.tag, s->data.sue.tag);
  // Freeing the copy leaves the original chain still linked to s.
  type_free(copy);
  EXPECT_EQ(fn->next->next, s);
}

TEST_F(Types, MemberLookupReachesIntoUnnamedMembers) {
  // union { int a; struct { char b; char c; }; }
  type_t* inner = aggregate(STRUCT_TAG, "__tag_0",
                            member("b", basic(BT_CHAR), 0, member("c", basic(BT_CHAR), 1, nullptr)), 2);
  // The union's first member is unnamed and of struct type, so looking up c finds it inside that
  // struct, with the offset stored there, 1. Names match case-sensitively, so A is not found.
  type_t* outer = aggregate(UNION_TAG, "u", member(nullptr, inner, 0, member("a", basic(BT_INT), 0, nullptr)), 2);
  const sue_def_t* definition = outer->data.sue.tag->type;
  su_member_t* c = type_lookup_su_member(definition, "c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->offset, 1);
  ASSERT_NE(type_lookup_su_member(definition, "a"), nullptr);
  EXPECT_EQ(type_lookup_su_member(definition, "A"), nullptr);
  EXPECT_EQ(type_lookup_su_member(definition, "d"), nullptr);
}

TEST_F(Types, ScalarsAreArithmeticBasicsAndPointers) {
  const struct {
    type_t* type;
    int scalar;
  } cases[] = {
      {basic(BT_CHAR), 1},  {basic(BT_INT), 1}, {basic(BT_FLOAT), 1}, {basic(BT_DOUBLE), 1},
      {basic(BT_VOID), 0},  {derived(POINTER_TYPE, basic(BT_VOID)), 1},
      {array(basic(BT_INT), 2), 0}, {aggregate(STRUCT_TAG, "s", nullptr, 0), 0},
      {function(basic(BT_INT), false, {}), 0},
  };
  // Arithmetic basics and pointers, even pointers to void, are scalar; void, arrays, structs and
  // functions are not.
  for (const auto& c : cases) EXPECT_EQ(is_type_scalar(c.type), c.scalar);
}

TEST_F(Types, PredefinedTypesAreForgottenWithTheStore) {
  int_type = basic(BT_INT);
  // Releasing the store sets int_type back to null, so it does not point into a released store.
  unit_release_all();
  EXPECT_EQ(int_type, nullptr);
}

}  // namespace

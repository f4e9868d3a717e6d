/*
 * Tests the low-level constant and cast helpers: the opcode and kind a new constant gets, the
 * basic type behind each constant kind, how ll_cast folds constants in place or retypes or wraps
 * other values, the sizes of types, and the frame pointer size under an option. The Casts fixture
 * builds basic and pointer types and typed leaves. s_made reduces a constant node to its opcode,
 * its kind and its value at the kind's width, so tables can compare them. Each table-driven test
 * frees every tree it builds.
 */
#include <limits>

#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "unit_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;

class Casts : public Unit {
 protected:
  static type_t* integer(int32_t base, bool is_signed, bool is_short = false, bool is_long = false) {
    return basic_type(base, is_signed, is_short, is_long);
  }
  static type_t* schar() { return integer(BT_CHAR, true); }
  static type_t* uchar() { return integer(BT_CHAR, false); }
  static type_t* sint() { return integer(BT_INT, true); }
  static type_t* uint() { return integer(BT_INT, false); }
  static type_t* sshortlong() { return integer(BT_INT, true, true, true); }
  static type_t* slong() { return integer(BT_INT, true, false, true); }
  static type_t* ulong() { return integer(BT_INT, false, false, true); }
  static type_t* flt() { return integer(BT_FLOAT, false); }
  // Every pointer here points at signed char; only the target's location and range vary. They
  // decide the pointer's size: two bytes, except three for a far program pointer, as
  // SizesOfTheTarget shows.
  static type_t* pointer(int location, int range) {
    type_t* target = schar();
    target->location = location;
    target->range = range;
    return type_reference(target);
  }
  static type_t* data_pointer() { return pointer(RAM_LOC, FAR_RANGE); }
  static type_t* near_data_pointer() { return pointer(RAM_LOC, NEAR_RANGE); }
  static type_t* far_rom_pointer() { return pointer(ROM_LOC, FAR_RANGE); }
  static type_t* near_rom_pointer() { return pointer(ROM_LOC, NEAR_RANGE); }

  // A childless I_IND8RAM16 node carrying the given type, so that ll_cast receives a value that is
  // not a constant.
  static pcodell_t* variable(type_t* type) {
    pcodell_t* leaf = pcodell_create(I_IND8RAM16, nullptr, nullptr, 3, "t.c");
    leaf->type = type;
    return leaf;
  }
  static pcodell_t* float_constant(float value) { return ll_new_float_const(value, 3, "t.c"); }
  // Lets a constant's kind and type be chosen apart from what the ll_new functions would pick, for
  // example a constant with pointer type.
  static pcodell_t* typed_constant(int32_t kind, uint32_t bits, type_t* type) {
    pcodell_t* c = ll_constant(kind, constant_cell_t{bits}, 3, "t.c");
    c->type = type;
    return c;
  }
};

struct Made {
  int32_t opcode;
  int32_t kind;
  uint32_t low_bits;  // the value at the kind's width
};

// Char kinds keep only the low 8 bits and int kinds the low 16, so a sign-extended cell compares
// at its own width; for example, (int)(signed char)-1 compares as 0xFFFF. Other kinds use the
// whole cell.
Made s_made(const pcodell_t* p) {
  const constant_t c = p->data.expr.cnst.value;
  uint32_t bits = c.value.bits;
  if (c.type == SIGNED_CHAR_TYPE || c.type == UNSIGNED_CHAR_TYPE) bits = c.value.int8();
  if (c.type == SIGNED_INT_TYPE || c.type == UNSIGNED_INT_TYPE) bits = c.value.int16();
  return {p->opcode, c.type, bits};
}

// The bounds are strict. A value equal to a kind's maximum moves up to the next kind, so 255 is an
// unsigned int. Signed values exclude both ends of the range, so -128 and 127 become ints.
TEST_F(Casts, NewConstantsTakeTheSmallestKindWithStrictBounds) {
  const struct {
    uint32_t value;
    Made made;
  } unsigned_cases[] = {
      {0, {I_CNST8, UNSIGNED_CHAR_TYPE, 0}},
      {254, {I_CNST8, UNSIGNED_CHAR_TYPE, 254}},
      {255, {I_CNST16, UNSIGNED_INT_TYPE, 255}},
      {65534, {I_CNST16, UNSIGNED_INT_TYPE, 65534}},
      {65535, {I_CNST24, UNSIGNED_SHORT_LONG_TYPE, 65535}},
      {16777214, {I_CNST24, UNSIGNED_SHORT_LONG_TYPE, 16777214}},
      {16777215, {I_CNST32, UNSIGNED_LONG_TYPE, 16777215}},
      {0xFFFFFFFF, {I_CNST32, UNSIGNED_LONG_TYPE, 0xFFFFFFFF}},
  };
  for (const auto& c : unsigned_cases) {
    pcodell_t* node = ll_new_unsigned_const(c.value, 3, "t.c");
    const Made made = s_made(node);
    EXPECT_EQ(made.opcode, c.made.opcode) << c.value;
    EXPECT_EQ(made.kind, c.made.kind) << c.value;
    // The whole cell is compared here; for these unsigned values it equals the value itself.
    EXPECT_EQ(node->data.expr.cnst.value.value.bits, c.made.low_bits) << c.value;
    pcodellFreeTree(node);
  }
  const struct {
    int32_t value;
    Made made;  // low_bits: the whole cell
  } signed_cases[] = {
      {-1, {I_CNST8, SIGNED_CHAR_TYPE, 0xFF}},
      {-127, {I_CNST8, SIGNED_CHAR_TYPE, 0x81}},
      {126, {I_CNST8, SIGNED_CHAR_TYPE, 126}},
      {-128, {I_CNST16, SIGNED_INT_TYPE, 0xFF80}},
      {127, {I_CNST16, SIGNED_INT_TYPE, 127}},
      {-32767, {I_CNST16, SIGNED_INT_TYPE, 0x8001}},
      {-32768, {I_CNST24, SIGNED_SHORT_LONG_TYPE, 0xFFFF8000}},
      {32767, {I_CNST24, SIGNED_SHORT_LONG_TYPE, 32767}},
      {-8388607, {I_CNST24, SIGNED_SHORT_LONG_TYPE, 0xFF800001}},
      {8388607, {I_CNST32, SIGNED_LONG_TYPE, 8388607}},
      {-8388608, {I_CNST32, SIGNED_LONG_TYPE, 0xFF800000}},
  };
  for (const auto& c : signed_cases) {
    pcodell_t* node = ll_new_signed_const(c.value, 3, "t.c");
    EXPECT_EQ(node->opcode, c.made.opcode) << c.value;
    EXPECT_EQ(node->data.expr.cnst.value.type, c.made.kind) << c.value;
    // The cell holds char values at 8 bits and int values at 16, but short long values are
    // sign-extended across all 32 bits, for example -32768 as 0xFFFF8000.
    EXPECT_EQ(node->data.expr.cnst.value.value.bits, c.made.low_bits) << c.value;
    EXPECT_EQ(node->type->type, BASIC_TYPE);
    pcodellFreeTree(node);
  }
}

// Each constant kind maps to a basic type with no storage location whose size matches the kind's
// width. The int kinds are marked short, and both take 2 bytes.
TEST_F(Casts, ConstantKindsHaveTheirBasicTypes) {
  const struct {
    int32_t kind;
    int32_t base;
    int is_signed, is_short, is_long;
    uint32_t size;
  } rows[] = {
      {SIGNED_CHAR_TYPE, BT_CHAR, 1, 0, 0, 1},       {UNSIGNED_CHAR_TYPE, BT_CHAR, 0, 0, 0, 1},
      {SIGNED_INT_TYPE, BT_INT, 1, 1, 0, 2},         {UNSIGNED_INT_TYPE, BT_INT, 0, 1, 0, 2},
      {SIGNED_SHORT_LONG_TYPE, BT_INT, 1, 1, 1, 3},  {UNSIGNED_SHORT_LONG_TYPE, BT_INT, 0, 1, 1, 3},
      {SIGNED_LONG_TYPE, BT_INT, 1, 0, 1, 4},        {UNSIGNED_LONG_TYPE, BT_INT, 0, 0, 1, 4},
      {FLOAT_TYPE, BT_FLOAT, 0, 0, 0, 4},
  };
  for (const auto& row : rows) {
    const type_t* type = ll_get_constant_type(row.kind);
    EXPECT_EQ(type->data.basic.base, row.base) << row.kind;
    EXPECT_EQ(type->data.basic.is_signed, row.is_signed) << row.kind;
    EXPECT_EQ(type->data.basic.is_short, row.is_short) << row.kind;
    EXPECT_EQ(type->data.basic.is_long, row.is_long) << row.kind;
    EXPECT_EQ(type->location, NO_LOC);
    EXPECT_EQ(ll_sizeof_type(type), row.size) << row.kind;
  }
}

// Casting a constant returns the same node, changed to the target's opcode and kind. Integers
// truncate to the target width, so 300 to char keeps 300 - 256 = 44. Floats truncate toward zero,
// so 2.7 gives 2 and -2.7 gives -2, which is 0xFFFFFFFE as a long. NaN, infinity and out-of-range
// values give 0 and post 1000. Pointer constants take the unsigned kind of their size.
TEST_F(Casts, ConstantsFoldInPlace) {
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    pcodell_t* node;
    type_t* to;
    Made made;
    Numbers numbers;
  } cases[] = {
      {"(unsigned char)300", ll_new_signed_const(300, 3, "t.c"), uchar(), {I_CNST8, UNSIGNED_CHAR_TYPE, 44}, {}},
      {"(signed char)300", ll_new_signed_const(300, 3, "t.c"), schar(), {I_CNST8, SIGNED_CHAR_TYPE, 44}, {}},
      {"(int)(signed char)-1", typed_constant(SIGNED_CHAR_TYPE, 0xFF, schar()), sint(), {I_CNST16, SIGNED_INT_TYPE, 0xFFFF}, {}},
      {"(unsigned)-1", ll_new_signed_const(-1, 3, "t.c"), uint(), {I_CNST16, UNSIGNED_INT_TYPE, 0xFFFF}, {}},
      {"(unsigned char)-1.0", float_constant(-1.0f), uchar(), {I_CNST8, UNSIGNED_CHAR_TYPE, 255}, {}},
      // A signed target gives a signed constant: (signed char)-1.0 is -1.
      {"(signed char)-1.0", float_constant(-1.0f), schar(), {I_CNST8, SIGNED_CHAR_TYPE, 0xFF}, {}},
      {"(int)2.7", float_constant(2.7f), sint(), {I_CNST16, SIGNED_INT_TYPE, 2}, {}},
      {"(long)-2.7", float_constant(-2.7f), slong(), {I_CNST32, SIGNED_LONG_TYPE, 0xFFFFFFFE}, {}},
      {"(int)NaN", float_constant(NaN), sint(), {I_CNST16, SIGNED_INT_TYPE, 0}, {1000}},
      {"(unsigned long)inf", float_constant(std::numeric_limits<float>::infinity()), ulong(), {I_CNST32, UNSIGNED_LONG_TYPE, 0}, {1000}},
      {"(long)1e30", float_constant(1e30f), slong(), {I_CNST32, SIGNED_LONG_TYPE, 0}, {1000}},
      {"(float)3", ll_new_signed_const(3, 3, "t.c"), flt(), {I_CNSTF, FLOAT_TYPE, 0x40400000}, {}},
      {"(float)65535U", ll_new_unsigned_const(65535, 3, "t.c"), flt(), {I_CNSTF, FLOAT_TYPE, 0x477FFF00}, {}},
      {"3-byte pointer constant to 2 bytes", typed_constant(UNSIGNED_SHORT_LONG_TYPE, 0x12345, far_rom_pointer()), data_pointer(), {I_CNST16, UNSIGNED_INT_TYPE, 0x2345}, {}},
      {"2-byte pointer constant to 3 bytes", typed_constant(UNSIGNED_INT_TYPE, 0x1234, data_pointer()), far_rom_pointer(), {I_CNST24, UNSIGNED_SHORT_LONG_TYPE, 0x1234}, {}},
      {"pointer constant to char", typed_constant(UNSIGNED_INT_TYPE, 0x1234, data_pointer()), schar(), {I_CNST8, UNSIGNED_CHAR_TYPE, 0x34}, {}},
      // Zero-extended, as I_C8TO24U extends a variable.
      {"signed char constant to a far pointer", typed_constant(SIGNED_CHAR_TYPE, 0xFF, schar()), far_rom_pointer(), {I_CNST24, UNSIGNED_SHORT_LONG_TYPE, 0xFF}, {}},
      {"long constant to a data pointer", typed_constant(SIGNED_LONG_TYPE, 0xFFFF1234, slong()), data_pointer(), {I_CNST16, UNSIGNED_INT_TYPE, 0x1234}, {}},
  };
  for (const auto& c : cases) {
    pcodell_t* result = nullptr;
    // Only the diagnostics posted by this cast are captured and compared.
    EXPECT_EQ(posted([&] { result = ll_cast(c.node, c.to, 9, "u.c"); }), c.numbers) << c.what;
    // The remaining checks read result as the original node, so a different node ends the test.
    ASSERT_EQ(result, c.node) << c.what;
    const Made made = s_made(result);
    EXPECT_EQ(made.opcode, c.made.opcode) << c.what;
    EXPECT_EQ(made.kind, c.made.kind) << c.what;
    EXPECT_EQ(made.low_bits, c.made.low_bits) << c.what;
    // result carries a type compatible with the target, never the very object that was passed in.
    EXPECT_NE(result->type, c.to) << c.what;  // a copy
    EXPECT_EQ(are_types_compatible(result->type, c.to, 1), 1) << c.what;
    pcodellFreeTree(result);
  }
}

// After the first cast the kind is signed int, so the second cast sign-extends: -1.0 becomes int
// -1 and then long -1, rather than 65535.
TEST_F(Casts, FoldedSignedConstantsStaySignedForLaterFolds) {
  pcodell_t* c = ll_cast(ll_cast(float_constant(-1.0f), sint(), 3, "t.c"), slong(), 3, "t.c");
  EXPECT_EQ(c->data.expr.cnst.value.type, SIGNED_LONG_TYPE);
  EXPECT_EQ(get_signed_constant_value(c->data.expr.cnst.value), -1);
  pcodellFreeTree(c);
}

// Casts between types of the same size, including any between a 2-byte pointer and int, only
// retype the operand. All others wrap it in a single conversion node named by the source and
// target widths. Extensions end in S or U according to the source's signedness, and an extension
// into a pointer always ends in U. Truncations have no suffix.
TEST_F(Casts, ConversionsOfValuesMakeOneNodeOrNone) {
  // 0 marks a case in the table where ll_cast returns the operand itself.
  const int32_t RETYPED = 0;
  const struct {
    const char* what;
    type_t* from;
    type_t* to;
    int32_t opcode;  // RETYPED: the node itself, retyped
  } cases[] = {
      {"int to unsigned int", sint(), uint(), RETYPED},
      {"long to unsigned long", slong(), ulong(), RETYPED},
      {"near to far data pointer", near_data_pointer(), data_pointer(), RETYPED},
      {"data pointer to near program pointer", data_pointer(), near_rom_pointer(), RETYPED},
      {"data pointer to int", data_pointer(), sint(), RETYPED},
      {"int to data pointer", sint(), data_pointer(), RETYPED},
      {"signed char to long", schar(), slong(), I_C8TO32S},
      {"unsigned char to long", uchar(), slong(), I_C8TO32U},
      {"signed char to short long", schar(), sshortlong(), I_C8TO24S},
      {"unsigned int to long", uint(), slong(), I_C16TO32U},
      {"short long to long", sshortlong(), ulong(), I_C24TO32S},
      {"int to char", sint(), schar(), I_C16TO8},
      {"long to short long", slong(), sshortlong(), I_C32TO24},
      {"short long to int", sshortlong(), sint(), I_C24TO16},
      {"long to char", slong(), uchar(), I_C32TO8},
      {"far to near pointer", far_rom_pointer(), data_pointer(), I_C24TO16},
      {"near to far pointer", data_pointer(), far_rom_pointer(), I_C16TO24U},
      {"far pointer to long", far_rom_pointer(), slong(), I_C24TO32U},
      {"far pointer to char", far_rom_pointer(), schar(), I_C24TO8},
      {"data pointer to long", data_pointer(), slong(), I_C16TO32U},
      {"data pointer to short long", data_pointer(), sshortlong(), I_C16TO24U},
      {"signed char to far pointer", schar(), far_rom_pointer(), I_C8TO24U},
      {"signed char to data pointer", schar(), data_pointer(), I_C8TO16U},
      {"int to far pointer", sint(), far_rom_pointer(), I_C16TO24U},
      {"long to data pointer", slong(), data_pointer(), I_C32TO16},
      {"long to far pointer", slong(), far_rom_pointer(), I_C32TO24},
      {"float to char", flt(), schar(), I_CFTO8},
      {"float to int", flt(), uint(), I_CFTO16},
      {"float to short long", flt(), sshortlong(), I_CFTO24},
      {"float to long", flt(), slong(), I_CFTO32},
      {"signed char to float", schar(), flt(), I_C8STOF},
      {"unsigned int to float", uint(), flt(), I_C16UTOF},
      {"short long to float", sshortlong(), flt(), I_C24STOF},
      {"unsigned long to float", ulong(), flt(), I_C32UTOF},
  };
  for (const auto& c : cases) {
    pcodell_t* value = variable(c.from);
    pcodell_t* result = ll_cast(value, c.to, 9, "u.c");
    if (c.opcode == RETYPED) {
      EXPECT_EQ(result, value) << c.what;
    } else {
      ASSERT_NE(result, value) << c.what;
      EXPECT_STREQ(pcodell_get_opcode_name(result->opcode), pcodell_get_opcode_name(c.opcode)) << c.what;
      // The new node holds the operand as its only child, takes the line and file passed to
      // ll_cast and leaves the operand's own type unchanged.
      EXPECT_EQ(result->LEFT_CHILD, value) << c.what;
      EXPECT_EQ(result->RIGHT_CHILD, nullptr) << c.what;
      EXPECT_EQ(result->line, 9) << c.what;
      EXPECT_STREQ(result->file, "u.c") << c.what;
      EXPECT_EQ(value->type, c.from) << c.what;
    }
    // This holds in both branches: the resulting type is compatible with the target but is not the
    // target object.
    EXPECT_NE(result->type, c.to) << c.what;
    EXPECT_EQ(are_types_compatible(result->type, c.to, 1), 1) << c.what;
    pcodellFreeTree(result);
  }
}

// A cast from float to a long-double float does not even retype: the same node comes back, still
// holding its original type object.
TEST_F(Casts, FloatToFloatReturnsTheVeryNode) {
  type_t* from = flt();
  pcodell_t* value = variable(from);
  type_t* to = integer(BT_FLOAT, false, false, true);  // long double
  EXPECT_EQ(ll_cast(value, to, 9, "u.c"), value);
  EXPECT_EQ(value->type, from);
  pcodellFreeTree(value);
}

// Sizes are in bytes. int and short take 2, short long 3, and long, float and double 4. A long
// array with no count counts as one element. A structure without a definition counts as 0. A near
// function takes 2 and a far function 3.
TEST_F(Casts, SizesOfTheTarget) {
  // The undefined structure's tag has no definition; its copy gets a fresh tag whose definition
  // has size 5.
  type_t* undefined = type_create();
  undefined->type = SUE_TYPE;
  undefined->data.sue.tag = unit_new<tag_t>();
  type_t* defined = type_copy(undefined);
  defined->data.sue.tag = unit_new<tag_t>();
  defined->data.sue.tag->type = unit_new<sue_def_t>();
  defined->data.sue.tag->type->size = 5;
  type_t* arr10 = type_create();
  arr10->type = ARRAY_TYPE;
  arr10->data.array.count = 10;
  arr10->next = slong();
  type_t* unsized = type_copy(arr10);
  unsized->data.array.count = 0;
  type_t* near_fn = type_create();
  near_fn->type = FUNCTION_TYPE;
  near_fn->range = NEAR_RANGE;
  type_t* far_fn = type_copy(near_fn);
  far_fn->range = FAR_RANGE;
  const struct {
    const char* what;
    const type_t* type;
    uint32_t size;
  } cases[] = {
      {"void", integer(BT_VOID, false), 0},
      {"char", schar(), 1},
      {"int", sint(), 2},
      {"short", integer(BT_INT, true, true), 2},
      {"short long", sshortlong(), 3},
      {"long", slong(), 4},
      {"float", flt(), 4},
      {"double", integer(BT_DOUBLE, false), 4},
      {"data pointer", data_pointer(), 2},
      {"near data pointer", near_data_pointer(), 2},
      {"near program pointer", near_rom_pointer(), 2},
      {"far program pointer", far_rom_pointer(), 3},
      {"long[10]", arr10, 40},
      {"long[]", unsized, 4},
      {"defined struct", defined, 5},
      {"struct without definition", undefined, 0},
      {"near function", near_fn, 2},
      {"far function", far_fn, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(ll_sizeof_type(c.type), c.size) << c.what;
}

// options changes later queries within the same test, so it must run before the second check.
TEST_F(Casts, FramePointerIsTwoBytesWithAMultiBankStack) {
  EXPECT_EQ(ll_get_frame_pointer_size(), 1);
  options({"-ls"});
  EXPECT_EQ(ll_get_frame_pointer_size(), 2);
}

}  // namespace
